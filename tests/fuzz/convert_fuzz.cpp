// Conversions, reorderings and sorts.
#include <algorithm>
#include <string_view>

#include "fuzz/driver.h"

namespace {

vrks::fuzz::Row rows[] = {
#include "fuzz/convert_rows.inc"
};

}  // namespace

using vrks::fuzz::Buffer;
using vrks::fuzz::Input;

/// A radix index sort over keys `stride` bytes apart, from the start of the buffer or, for a negative stride, from
/// its last key.
template <class T>
void RadixIndex(Input& in, StatusCode(VRKS_CALL* sort)(const T*, int, int*, int*, int)) {
  const int len = in.Length(300);
  const int size = int(sizeof(T));
  const int stride = int(in.Below(unsigned(6 * size + 1))) - 3 * size;
  const int step = stride < 0 ? -stride : stride;
  const int count = len < 1 ? 1 : len;
  Buffer<UInt8> keys(in, size_t((count - 1) * step + size));
  Buffer<int> index(in, size_t(count)), work(in, size_t(count));
  const UInt8* first = stride < 0 ? keys.Get() + (count - 1) * step : keys.Get();
  const StatusCode status = sort(reinterpret_cast<const T*>(first), stride, index.Get(), work.Get(), len);
  if (status == StatusOk) {
    std::vector<bool> seen(static_cast<size_t>(count));
    for (int k = 0; k < len; ++k) {
      const int i = index.Get()[k];
      if (i < 0 || i >= len || seen[size_t(i)]) vrks::fuzz::Finding("radix index sort", "not a permutation", i);
      seen[size_t(i)] = true;
    }
  }
}

/// The nearest entries of a table of its own length.
void Nearest(Input& in) {
  const int len = in.Length(300), tblLen = in.Length(64);
  Buffer<UInt16> src(in, size_t(len < 1 ? 1 : len)), table(in, size_t(tblLen < 1 ? 1 : tblLen));
  Buffer<UInt16> values(in, size_t(len < 1 ? 1 : len));
  Buffer<int> indices(in, size_t(len < 1 ? 1 : len));
  if (in.Below(2) == 0) {
    vrksFindNearestOne_16u(in.Value<UInt16>(), values.Get(), indices.Get(), table.Get(), tblLen);
  } else {
    vrksFindNearest_16u(src.Get(), values.Get(), indices.Get(), len, table.Get(), tblLen);
  }
}

/// Bit packing into exactly the bytes that the clamped widths and the offset need.
void PackBits(Input& in) {
  const int len = in.Length(300);
  const int count = len < 1 ? 1 : len;
  Buffer<UInt32> src(in, size_t(count));
  Buffer<Int32> widths(in, size_t(count));
  const int offset = in.Value<int>();
  long long bits = offset < 0 ? 0 : offset & 7;
  for (int i = 0; i < len; ++i) bits += std::clamp(widths.Get()[i], 0, 32);
  Buffer<UInt8> dst(in, size_t(std::max<long long>((bits + 7) / 8, 1)));
  int written = -1;
  const StatusCode status = vrksPackBits_32u8u(src.Get(), widths.Get(), len, dst.Get(), offset, &written);
  if (status >= 0 && written != bits - (offset & 7))
    vrks::fuzz::Finding("vrksPackBits_32u8u", "a wrong count", written);
}

/// Channel join and split over nChannels arrays of chanLen samples.
void Channels(Input& in) {
  const int channels = in.Length(8), chanLen = in.Length(64);
  const size_t n = size_t(channels < 1 ? 1 : channels), m = size_t(chanLen < 1 ? 1 : chanLen);
  std::vector<std::unique_ptr<Buffer<Float32>>> planes;
  std::vector<Float32*> pointers;
  for (size_t c = 0; c < n; ++c) {
    planes.push_back(std::make_unique<Buffer<Float32>>(in, m));
    pointers.push_back(planes.back()->Get());
  }
  if (in.Below(8) == 0) pointers[in.Below(unsigned(n))] = nullptr;
  Buffer<Int16> narrow(in, n * m);
  Buffer<UInt8> wide(in, 3 * n * m);
  auto** ppDst = pointers.data();
  const auto** ppSrc = const_cast<const Float32**>(ppDst);
  switch (in.Below(4)) {
    case 0: vrksJoinScaled_32f16s_D2L(ppSrc, channels, chanLen, narrow.Get()); break;
    case 1: vrksJoinScaled_32f24s_D2L(ppSrc, channels, chanLen, wide.Get()); break;
    case 2: vrksSplitScaled_16s32f_D2L(narrow.Get(), ppDst, channels, chanLen); break;
    default: vrksSplitScaled_24s32f_D2L(wide.Get(), ppDst, channels, chanLen); break;
  }
}

/// The exports whose sizes the generic driver cannot relate: strides, tables, bit widths, channel arrays.
void Special(Input& in) {
  switch (in.Below(15)) {
    case 0: return RadixIndex(in, vrksSortRadixIndexAscend_8u);
    case 1: return RadixIndex(in, vrksSortRadixIndexAscend_16s);
    case 2: return RadixIndex(in, vrksSortRadixIndexAscend_16u);
    case 3: return RadixIndex(in, vrksSortRadixIndexAscend_32s);
    case 4: return RadixIndex(in, vrksSortRadixIndexAscend_32u);
    case 5: return RadixIndex(in, vrksSortRadixIndexAscend_32f);
    case 6: return RadixIndex(in, vrksSortRadixIndexDescend_8u);
    case 7: return RadixIndex(in, vrksSortRadixIndexDescend_16s);
    case 8: return RadixIndex(in, vrksSortRadixIndexDescend_16u);
    case 9: return RadixIndex(in, vrksSortRadixIndexDescend_32s);
    case 10: return RadixIndex(in, vrksSortRadixIndexDescend_32u);
    case 11: return RadixIndex(in, vrksSortRadixIndexDescend_32f);
    case 12: return Nearest(in);
    case 13: return PackBits(in);
    default: return Channels(in);
  }
}

/// Where a buffer is not len elements: three bytes an element in the 24-bit forms, the source of a CCS expansion, the
/// byte buffer of a radix sort, which holds len elements of its type.
void SetLayouts() {
  for (auto& row : rows) {
    const std::string_view name = row.name;
    const auto multiply = [&](int index, int factor) { row.layout.factor[index] = factor; };
    if (name.starts_with("vrksConvert_24") || name.starts_with("vrksSwapBytes_24")) multiply(0, 3);
    if (name.starts_with("vrksSwapBytes_24u") && !name.ends_with("_I")) multiply(1, 3);
    if (name.starts_with("vrksConvert_") && name.find("24", 14) != std::string_view::npos) multiply(1, 3);
    // A half spectrum in CCS holds two values more than its length.
    if (name.starts_with("vrksConjCcs_") && !name.ends_with("_I")) row.layout.extra[0] = 2;
    if (name.starts_with("vrksSortRadixAscend_") || name.starts_with("vrksSortRadixDescend_")) {
      multiply(1, name.find("16") != std::string_view::npos   ? 2
                  : name.find("64") != std::string_view::npos ? 8
                  : name.find("32") != std::string_view::npos ? 4
                                                              : 1);
    }
  }
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLayouts();
  vrks::fuzz::Report("convert", rows, std::size(rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  if (in.Below(8) == 0) {
    Special(in);
  } else {
    vrks::fuzz::Run(in, rows, std::size(rows));
  }
  return 0;
}

// The element-wise forms of the vector basics, arithmetic and the elementary functions, with every scale factor and
// rounding mode.
#include <algorithm>

#include "fuzz/driver.h"

namespace {

vrks::fuzz::Row rows[] = {
#include "fuzz/elementwise_rows.inc"
};

using vrks::fuzz::Buffer;

/// A bit copy between buffers of exactly the bytes that the runs touch; every destination bit outside the run stays.
void BitCopy(vrks::fuzz::Input& in) {
  const int len = in.Length(2000), srcOffset = in.Value<int>(), dstOffset = in.Value<int>();
  const unsigned kind = in.Below(3);
  const auto bytes = [&](int offset) { return size_t(std::max(((offset & 7) + std::max(len, 0) + 7) / 8, 1)); };
  Buffer<UInt8> src(in, bytes(srcOffset)), dst(in, bytes(dstOffset));
  const std::vector<UInt8> before(dst.Get(), dst.Get() + dst.Count());
  const auto copy = kind == 0 ? vrksCopy_1u : kind == 1 ? vrksCopyLE_1u : vrksCopyBE_1u;
  if (copy(src.Get(), srcOffset, dst.Get(), dstOffset, len) != StatusOk) return;
  for (size_t bit = 0; bit < 8 * dst.Count(); ++bit) {
    if (bit >= size_t(dstOffset & 7) && bit < size_t((dstOffset & 7) + len)) continue;
    const int mask = kind == 2 ? 1 << (bit % 8) : 0x80 >> (bit % 8);
    if ((dst.Get()[bit / 8] ^ before[bit / 8]) & mask)
      vrks::fuzz::Finding("a bit copy", "a bit outside the run", int(bit));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vrks::fuzz::Report("elementwise", rows, std::size(rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  if (in.Below(32) == 0) {
    BitCopy(in);
  } else {
    vrks::fuzz::Run(in, rows, std::size(rows));
  }
  return 0;
}

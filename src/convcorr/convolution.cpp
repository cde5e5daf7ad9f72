// Linear convolution, windowed convolution and the short cyclic convolutions.
#include <algorithm>
#include <cstring>
#include <utility>

#include "common/algorithm.h"
#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "common/simd.h"
#include "convcorr/direct.h"
#include "convcorr/engine.h"
#include "convert/convert.h"
#include "convert/nearest.h"
#include "vrks/convcorr.h"

namespace vrks {
namespace {

using namespace convcorr;

/// The longer input plays L (pSrc1 when the lengths are equal).
template <class T>
struct Operands {
  const T* l;
  Int64 L;
  const T* s;
  Int64 S;
};

template <class T>
Operands<T> Order(const T* src1, int len1, const T* src2, int len2) {
  if (len1 >= len2) return {src1, len1, src2, len2};
  return {src2, len2, src1, len1};
}

template <class T>
StatusCode Conv(const T* src1, int len1, const T* src2, int len2, T* dst) {
  if (AnyNull(src1, src2, dst)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1) return StatusBadLength;
  const Operands<T> in = Order(src1, len1, src2, len2);
  if (!ConvBySizeFFT(in.L, in.S)) {
    DirectConvolution<false>(in.l, in.L, in.s, in.S, dst);
    return StatusOk;
  }
  return ConvolveFFTAllocating(in.l, in.L, in.s, in.S, dst);
}

/// The first count values at src (at most a register's) in the lanes of a register, the other lanes 0, read in whole
/// words of 64 bits and pieces of 4 and 2 bytes: nothing past src + count is read.
simd::Shorts LoadFirst(const Int16* src, Int64 count) {
  constexpr Int64 Words = Int64(simd::Lanes<UInt64>), PerWord = 4;
  simd::Vector<UInt64> words{};
  for (Int64 w = 0; w < Words; ++w) {
    const Int64 have = std::clamp<Int64>(count - w * PerWord, 0, PerWord);
    const Int16* from = src + std::min(w * PerWord, count);
    UInt64 word = 0;
    if (have == PerWord) {
      std::memcpy(&word, from, 8);
    } else {
      UInt32 pair = 0;
      UInt16 single = 0;
      if (have & 2) std::memcpy(&pair, from, 4);
      if (have & 1) std::memcpy(&single, from + (have & 2), 2);
      word = (have & 2) ? pair | UInt64(single) << 32 : single;
    }
    words[w] = word;
  }
  return simd::Shorts(words);
}

/// The first count lanes of v, fewer than a register, at dst.
void StoreFirst(Int16* dst, simd::Shorts v, Int64 count) {
  alignas(simd::RegisterBytes) Int16 lanes[simd::Lanes<Int16>];
  simd::Store(lanes, v);
  CopyShort(dst, lanes, size_t(count) * sizeof(Int16));
}

/// The 16-bit direct sums of a result of at most a register of Int16, or half of one, all in registers from the
/// samples to the rounding: tap m meets the samples moved up by m lanes (zeros below and past them), and each register
/// of doubles that holds an output that meets it adds the exact products to its sums, rounded to single precision at
/// once, so that each output takes its products by increasing tap. A product with a zero leaves a sum of integers that
/// starts from +0 as it is. The sums leave together, rounded as the conversion rounds. Halves is 2 for a whole
/// register of outputs and 1 for its first half.
template <int Halves>
void ShortConvolution(const Int16* l, Int64 L, const Int16* s, Int64 S, Int16* dst, Float32 factor) {
  using simd::Doubles, simd::Shorts;
  using Rounded = simd::Vector<Float32, simd::Lanes<Float64>>;
  constexpr Int64 W = Int64(simd::Lanes<Float64>);
  static_assert(simd::Lanes<Int16> == 4 * simd::Lanes<Float64>);
  Shorts x = LoadFirst(l, L);
  Doubles sum[4] = {};
  for (Int64 m = 0; m < S; ++m) {
    const Shorts tap = simd::Broadcast<Shorts>(s[m]);
    const Shorts low = x * tap, high = simd::MultiplyHigh(x, tap);
    for (int h = 0; h < Halves; ++h) {
      const auto exact =
          simd::ToDoubles(simd::Ints(h == 0 ? simd::InterleaveLow(low, high) : simd::InterleaveHigh(low, high)));
      for (int k = 0; k < 2; ++k) {
        // Outputs n = first ... first + W - 1 meet tap m where 0 <= n - m < L.
        const Int64 first = (2 * h + k) * W;
        if (m > first + W - 1 || m < first - (L - 1)) continue;
        Doubles& acc = sum[2 * h + k];
        acc += k == 0 ? exact.low : exact.high;
        acc = __builtin_convertvector(__builtin_convertvector(acc, Rounded), Doubles);
      }
    }
    x = simd::Shuffle(Shorts{}, x, [](size_t i, size_t n) { return i + n - 1; });
  }
  const Shorts out = simd::PackSaturated<Int16>(
      NearestInts<Int16>(simd::ToFloats(sum[0], sum[1]), factor),
      Halves == 2 ? NearestInts<Int16>(simd::ToFloats(sum[2], sum[3]), factor) : simd::Ints{});
  const Int64 dstLen = L + S - 1;
  if (dstLen == Int64(simd::Lanes<Int16>)) {
    simd::Store(dst, out);
  } else {
    StoreFirst(dst, out, dstLen);
  }
}

/// A single product costs less by itself than in a register.
constexpr Int64 OneByOne = 1;

StatusCode Conv16s(const Int16* src1, int len1, const Int16* src2, int len2, Int16* dst, int scaleFactor) {
  if (AnyNull(src1, src2, dst)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1) return StatusBadLength;
  const Operands<Int16> in = Order(src1, len1, src2, len2);
  if (ConvBySizeFFT(in.L, in.S)) return ConvolveFFTAllocating16s(in.l, in.L, in.s, in.S, dst, scaleFactor);
  // The direct sums in single precision, each product exact, then scaled into dst. A result of up to a register of
  // Int16 with more than one product stays in registers from its first product to its rounding. Up to 150 sums are
  // one block, whose sums may fill whole registers past its end; its temporary is on the stack, with room for them,
  // and cannot fail.
  const Int64 dstLen = in.L + in.S - 1;
  constexpr Int64 Short = 150;
  if (in.L * in.S > OneByOne && dstLen <= Int64(simd::Lanes<Int16>)) {
    if (dstLen <= Int64(simd::Lanes<Int16>) / 2) {
      ShortConvolution<1>(in.l, in.L, in.s, in.S, dst, NearestFactor(scaleFactor));
    } else {
      ShortConvolution<2>(in.l, in.L, in.s, in.S, dst, NearestFactor(scaleFactor));
    }
    return StatusOk;
  }
  // A few products go tap by tap, each tap into every sum it meets, so that each sum still takes them by increasing
  // tap, and each sum is rounded as the conversion rounds it, from its register.
  if (in.L * in.S <= FewProducts) {
    Float32 acc[FewProducts] = {};  // L + S - 1 <= L·S
    for (Int64 m = 0; m < in.S; ++m) {
      const Int32 tap = in.s[m];
      for (Int64 j = 0; j < in.L; ++j) acc[m + j] = Float32(Float64(acc[m + j]) + Float64(tap * in.l[j]));
    }
    const Float32 factor = NearestFactor(scaleFactor);
    for (Int64 n = 0; n < dstLen; ++n) dst[n] = NearestNarrowed<Int16>(acc[n], factor);
    return StatusOk;
  }
  if (dstLen <= Short) {
    alignas(64) Float32 sums[AlignUp(Short, Int64(simd::Lanes<Float32>))];
    AccumulateBlock<true>(in.l, in.L, in.s, in.S, sums, true, true);
    ConvertNearest(sums, dst, size_t(dstLen), scaleFactor);
    return StatusOk;
  }
  const Owned<Float32> sums(dstLen);
  if (!sums) return StatusNoMemory;
  DirectConvolution<true>(in.l, in.L, in.s, in.S, sums.Get());
  ConvertNearest(sums.Get(), dst, size_t(dstLen), scaleFactor);
  return StatusOk;
}

StatusCode ConvolveGetBufferSize(int len1, int len2, int dataType, int algType, int* size) {
  if (!size) return StatusNullPointer;
  if (len1 < 1 || len2 < 1) return StatusBadLength;
  if (!IsAlgorithm(algType)) return StatusBadAlgorithm;
  if (!IsDataTypeCode(dataType, true)) {
    *size = 0;
    return StatusBadDataType;
  }
  const Int64 L = std::max(len1, len2), S = std::min(len1, len2);
  if (!TakesFFT(algType, ConvBySizeFFT(L, S))) {
    *size = 64;
    return StatusOk;
  }
  *size = 0;
  const int order = ConvOrder(L, S);
  return dataType == DataType32f ? ConvolveBufferBytes<Float32>(order, size)
                                 : ConvolveBufferBytes<Float64>(order, size);
}

template <class T>
StatusCode Convolve(const T* src1, int len1, const T* src2, int len2, T* dst, int algType, UInt8* buffer) {
  if (AnyNull(src1, src2, dst, buffer)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1) return StatusBadLength;
  if (!IsAlgorithm(algType)) return StatusBadAlgorithm;
  const Operands<T> in = Order(src1, len1, src2, len2);
  if (!TakesFFT(algType, ConvBySizeFFT(in.L, in.S))) {
    DirectConvolution<false>(in.l, in.L, in.s, in.S, dst);
    return StatusOk;
  }
  return ConvolveFFTInBuffer(in.l, in.L, in.s, in.S, dst, buffer);
}

/// Element n+bias of the convolution of src1 with x, x[i] = src2[i-bias] for 0 <= i < len2; bounds in 64 bits.
StatusCode ConvBiased(const Float32* src1, int len1, const Float32* src2, int len2, Float32* dst, int dstLen,
                      int bias) {
  if (AnyNull(src1, src2, dst)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1 || dstLen < 1) return StatusBadLength;
  // Output n adds src1[m]·src2[n-m] for the m with 0 <= n+bias-m < len2, by increasing m.
  const auto bounds = [=](Int64 n) {
    const Int64 i = n + bias;  // the index in x of the term with m = 0
    return std::pair{std::max<Int64>(0, i - len2 + 1), std::min<Int64>(len1, i + 1)};
  };
  LagSums<Float64, -1>(src1, src2, bounds, dst, dstLen, 0);
  return StatusOk;
}

template <int M, class A, class B>
void Cyclic(const A* a, const B* b, B* dst) {
  for (int n = 0; n < M; ++n) {
    WithPart<B, Float64> sum{};
    for (int k = 0; k < M; ++k) {
      const B y = b[(n - k + M) % M];
      if constexpr (IsComplex<B>) {
        sum.re += Float64(a[k]) * Float64(y.re);
        sum.im += Float64(a[k]) * Float64(y.im);
      } else {
        sum += Float64(a[k]) * Float64(y);
      }
    }
    if constexpr (IsComplex<B>) {
      dst[n] = {Float32(sum.re), Float32(sum.im)};
    } else {
      dst[n] = Float32(sum);
    }
  }
}

StatusCode ConvCyclic4x4(const Float32* a, const ComplexFloat32* b, ComplexFloat32* dst) {
  if (AnyNull(a, b, dst)) return StatusNullPointer;
  Cyclic<4>(a, b, dst);
  return StatusOk;
}

StatusCode ConvCyclic8x8(const Float32* a, const Float32* b, Float32* dst) {
  if (AnyNull(a, b, dst)) return StatusNullPointer;
  Cyclic<8>(a, b, dst);
  return StatusOk;
}

/// The sum is exact in 64 bits, then scaled with rounding toward minus infinity and saturated.
StatusCode ConvCyclic8x8_16s(const Int16* a, const Int16* b, Int16* dst, int scaleFactor) {
  if (AnyNull(a, b, dst)) return StatusNullPointer;
  for (int n = 0; n < 8; ++n) {
    Int64 sum = 0;
    for (int k = 0; k < 8; ++k) sum += Int64{a[k]} * b[(n - k + 8) % 8];
    dst[n] = Scale<Int16, Floor>(sum, scaleFactor);
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksConv_32f, Conv);
VRKS_ENTRY(vrksConv_64f, Conv);
VRKS_ENTRY(vrksConv_16s_Sfs, Conv16s);
VRKS_ENTRY(vrksConvolve_32f, Convolve);
VRKS_ENTRY(vrksConvolve_64f, Convolve);
VRKS_ENTRY(vrksConvolveGetBufferSize, ConvolveGetBufferSize);
VRKS_ENTRY(vrksConvBiased_32f, ConvBiased);
VRKS_ENTRY(vrksConvCyclic4x4_32f32fc, ConvCyclic4x4);
VRKS_ENTRY(vrksConvCyclic8x8_32f, ConvCyclic8x8);
VRKS_ENTRY(vrksConvCyclic8x8_16s_Sfs, ConvCyclic8x8_16s);

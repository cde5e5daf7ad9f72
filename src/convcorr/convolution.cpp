// Linear convolution, windowed convolution and the short cyclic convolutions.
#include <algorithm>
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

StatusCode Conv16s(const Int16* src1, int len1, const Int16* src2, int len2, Int16* dst, int scaleFactor) {
  if (AnyNull(src1, src2, dst)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1) return StatusBadLength;
  const Operands<Int16> in = Order(src1, len1, src2, len2);
  if (ConvBySizeFFT(in.L, in.S)) return ConvolveFFTAllocating16s(in.l, in.L, in.s, in.S, dst, scaleFactor);
  // The direct sums in single precision, each product exact, in a temporary of the call, then scaled into dst. A
  // short one is one block, whose sums may fill whole registers past its end; its temporary is on the stack, with
  // room for them, and cannot fail. A few products go tap by tap, each tap into every sum it meets, so that each sum
  // still takes them by increasing tap, and each sum is rounded as the conversion rounds it, from its register.
  const Int64 dstLen = in.L + in.S - 1;
  constexpr Int64 Short = 150;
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

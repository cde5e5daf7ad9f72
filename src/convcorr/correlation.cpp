// Auto-correlation, normalised cross-correlation and cross-correlation.
#include <algorithm>

#include "common/algorithm.h"
#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "convcorr/direct.h"
#include "convcorr/engine.h"
#include "convert/convert.h"
#include "vrks/convcorr.h"

namespace vrks {
namespace {

using namespace convcorr;

/// Every part of out[0 .. count-1] times `factor`, rounded to the part type.
template <class T>
void ScaleBy(T* out, Int64 count, Part<T> factor) {
  // Complex values are treated as a flat run of their parts, so one real factor covers both cases:
  // 3 complex values give 6 parts to multiply.
  Part<T>* parts = AsParts(out);
  for (Int64 i = 0; i < count * Int64(PartCount<T>); ++i) parts[i] = parts[i] * factor;
}

/// out[i] divided by divisor(i), each part once, the quotient rounded to the part type.
template <class T, class Divisor>
void DivideBy(T* out, Int64 count, Divisor divisor) {
  // The division is done in Float64 even for Float32 data and is rounded once, in the conversion
  // back to the part type. For complex values the same divisor applies to each part.
  for (Int64 i = 0; i < count; ++i) {
    const Float64 d = Float64(divisor(i));
    out[i] = EachPart([&](auto part) { return decltype(part)(Float64(part) / d); }, out[i]);
  }
}

// Auto-correlation.

enum class Norm { None, A, B };

/// The m = min(srcLen, dstLen) lags with products, raw: direct or through the FFT as the choice says.
template <class T>
StatusCode AutoCorrLags(const T* src, int srcLen, T* dst, Int64 m, bool fft, UInt8* buffer) {
  if (!fft) {
    CorrelateLags<Float64>(src, srcLen, src, srcLen, dst, m, 0);
    return StatusOk;
  }
  // The buffer goes straight to the FFT routine; AutoCorr passes null here because its callers
  // supply no workspace, while AutoCorrNorm passes the caller's.
  return AutoCorrFFT(src, srcLen, dst, m, buffer);
}

// Expects raw sums in dst[0 .. m-1], where the index is the lag. Norm::None matches neither test
// and leaves them as they are.
template <class T>
void NormaliseAuto(T* dst, int srcLen, Int64 m, Norm norm) {
  // The reciprocal is rounded to the part type before it multiplies, so for Float32 the result can
  // differ in the last bit from a true division by srcLen.
  if (norm == Norm::A) ScaleBy(dst, m, Part<T>(1.0 / srcLen));
  // Lag k has srcLen - k products: with srcLen 5, lag 3 is divided by 2. Since k < m <= srcLen,
  // the divisor is at least 1.
  if (norm == Norm::B) DivideBy(dst, m, [&](Int64 k) { return Part<T>(Float64(srcLen - k)); });
}

// The norm is fixed at compile time. Lags from srcLen upward have no products, so only the first m
// outputs are computed and normalised, and the rest become zero.
template <Norm norm, class T>
StatusCode AutoCorr(const T* src, int srcLen, T* dst, int dstLen) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (srcLen < 1 || dstLen < 1) return StatusBadLength;
  const Int64 m = std::min(srcLen, dstLen);
  // The choice between direct sums and FFT depends on m, the lags actually computed, not on
  // dstLen. A nonzero status leaves before the tail is zeroed or anything is normalised.
  if (StatusCode status = AutoCorrLags(src, srcLen, dst, m, AutoCorrBySizeFFT(m, IsComplex<T>), nullptr)) {
    return status;
  }
  Zero(dst + m, size_t(dstLen - m));
  NormaliseAuto(dst, srcLen, m, norm);
  return StatusOk;
}

/// Through Float32: the sums, their normalisation, then rounding half to even with the scale factor.
template <Norm norm>
StatusCode AutoCorr16s(const Int16* src, int srcLen, Int16* dst, int dstLen, int scaleFactor) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (srcLen < 1 || dstLen < 1) return StatusBadLength;
  const Int64 m = std::min(srcLen, dstLen);
  // The sums need a Float32 temporary because normalisation comes before the rounding to 16 bits;
  // normalising Int16 values instead would round twice and saturate too early.
  Owned<Float32> sums(m);
  if (!sums) return StatusNoMemory;
  if (!AutoCorrBySizeFFT(m, false)) {
    CorrelateLags<Float64>(src, srcLen, src, srcLen, sums.Get(), m, 0);
  } else if (StatusCode status = AutoCorrFFT(src, srcLen, sums.Get(), m, nullptr)) {
    return status;
  }
  NormaliseAuto(sums.Get(), srcLen, m, norm);
  ConvertNearest(sums.Get(), dst, size_t(m), scaleFactor);
  Zero(dst + m, size_t(dstLen - m));
  return StatusOk;
}

// Here the norm arrives at run time inside algType, next to the algorithm choice. The buffer must
// be non-null even when the direct sums are taken and leave it unused.
template <class T>
StatusCode AutoCorrNorm(const T* src, int srcLen, T* dst, int dstLen, int algType, UInt8* buffer) {
  if (AnyNull(src, dst, buffer)) return StatusNullPointer;
  if (srcLen < 1 || dstLen < 1) return StatusBadLength;
  if (!IsAlgorithm(algType)) return StatusBadAlgorithm;
  const Int64 m = std::min(srcLen, dstLen);
  const bool fft = TakesFFT(algType, AutoCorrBySizeFFT(m, IsComplex<T>));
  if (StatusCode status = AutoCorrLags(src, srcLen, dst, m, fft, buffer)) return status;
  Zero(dst + m, size_t(dstLen - m));
  switch (NormByte(algType)) {
    case CorrNormNone: return StatusOk;
    case CorrNormA: NormaliseAuto(dst, srcLen, m, Norm::A); return StatusOk;
    case CorrNormB: NormaliseAuto(dst, srcLen, m, Norm::B); return StatusOk;
    default: return StatusBadAlgorithm;
  }
}

StatusCode AutoCorrNormGetBufferSize(int srcLen, int dstLen, int dataType, int algType, int* size) {
  if (!size) return StatusNullPointer;
  if (srcLen < 1 || dstLen < 1) return StatusBadLength;
  // A bad length or algorithm leaves *size untouched, whereas a bad data type is reported after it
  // has been set to 0.
  if (!IsCorrNorm(algType) || !IsAlgorithm(algType)) return StatusBadAlgorithm;
  *size = 0;
  if (!IsDataTypeCode(dataType)) return StatusBadDataType;
  // This test has to stay the same as the one in AutoCorrNorm, or the size would describe a
  // different route from the one taken. The direct route still reports a nonzero size, since
  // AutoCorrNorm refuses a null buffer.
  if (!TakesFFT(algType, AutoCorrBySizeFFT(std::min(srcLen, dstLen), IsComplexDataType(dataType)))) {
    *size = 64;
    return StatusOk;
  }
  // The transform order follows from srcLen alone: dstLen influences whether the FFT is used, not
  // how large it is.
  return AutoCorrBufferBytes(dataType, AutoCorrOrder(srcLen), size);
}

// Cross-correlation.

/// The lags with products, and zeros in the outputs before and after them.
template <class T>
LagWindow ZeroOutsideProducts(T* dst, int len1, int len2, int dstLen, int lowLag) {
  // With len1 4, len2 3, lowLag -5 and dstLen 10, the outputs are lags -5 to 4 and products exist
  // for lags -3 to 2. So z is 2, n is 6, k0 is -3, and two zeros go at each end. When n is 0 the
  // two fills together cover all of dst.
  const LagWindow w = LagsWithProducts(len1, len2, dstLen, lowLag);
  Zero(dst, size_t(w.z));
  Zero(dst + w.z + w.n, size_t(dstLen - w.z - w.n));
  return w;
}

/// Whether "by size" takes the FFT for the lags of w.
bool CrossCorrBySizeFFT(const LagWindow& w, int len1, int len2, bool complex, bool isDouble) {
  // The comparison is strict: a measure equal to the limit stays with the direct sums.
  return CrossCorrMeasure(w.n, len1, len2) > CrossCorrLimit(complex, isDouble);
}

template <class T>
StatusCode CrossCorrNorm(const T* src1, int len1, const T* src2, int len2, T* dst, int dstLen, int lowLag, int algType,
                         UInt8* buffer) {
  // The buffer is not part of this check, because the direct route never touches it and
  // CrossCorrNormGetBufferSize reports 0 bytes for that route.
  if (AnyNull(src1, src2, dst)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1 || dstLen < 1) return StatusBadLength;
  if (!IsAlgorithm(algType)) return StatusBadAlgorithm;
  const LagWindow w = ZeroOutsideProducts(dst, len1, len2, dstLen, lowLag);
  // Nothing is left to compute or normalise, as dst is already all zeros.
  if (w.n == 0) return StatusOk;
  T* out = dst + w.z;
  const bool fft = TakesFFT(algType, CrossCorrBySizeFFT(w, len1, len2, IsComplex<T>, sizeof(Part<T>) == 8));
  if (!fft) {
    CorrelateLags<Float64>(src1, len1, src2, len2, out, w.n, w.k0);
  } else if (StatusCode status = CrossCorrNormFFT(src1, len1, src2, len2, out, w.n, w.k0, buffer)) {
    return status;
  }
  const Int64 shorter = std::min(len1, len2), longer = std::max(len1, len2), full = Int64{len1} + len2 - 1;
  switch (NormByte(algType)) {
    case CorrNormNone: return StatusOk;
    case CorrNormA: ScaleBy(out, w.n, Part<T>(1.0 / Float64(shorter))); return StatusOk;
    case CorrNormB: {
      // Lag position p = k + len1 - 1 has min(p + 1, shorter, full - p) products.
      const Int64 p0 = w.k0 + len1 - 1;
      const Float64 reciprocal = 1.0 / Float64(shorter);
      // With len1 4 and len2 3, shorter is 3, longer 4 and full 6, so positions 0 to 5 have 1, 2,
      // 3, 3, 2, 1 products. Positions 0 and 1 take the first branch, 2 and 3 the middle one, 4
      // and 5 the last. No divisor reaches 0, since p stays between 0 and full - 1.
      for (Int64 i = 0; i < w.n; ++i) {
        const Int64 p = p0 + i;
        if (p < shorter - 1) {
          DivideBy(out + i, 1, [&](Int64) { return p + 1; });
        } else if (p < longer) {
          // The reciprocal stays in Float64 here, unlike the factor of CorrNormA, which is rounded
          // to the part type first.
          out[i] = EachPart([&](auto part) { return decltype(part)(Float64(part) * reciprocal); }, out[i]);
        } else {
          DivideBy(out + i, 1, [&](Int64) { return full - p; });
        }
      }
      return StatusOk;
    }
    default: return StatusBadAlgorithm;
  }
}

StatusCode CrossCorrNormGetBufferSize(int len1, int len2, int dstLen, int lowLag, int dataType, int algType,
                                      int* size) {
  if (!size) return StatusNullPointer;
  if (len1 < 1 || len2 < 1 || dstLen < 1) return StatusBadLength;
  if (!IsCorrNorm(algType) || !IsAlgorithm(algType)) return StatusBadAlgorithm;
  *size = 0;
  if (!IsDataTypeCode(dataType)) return StatusBadDataType;
  // The window and the choice are derived as in CrossCorrNorm, so a query must use the same
  // lengths, lowLag and algType as the later call.
  const LagWindow w = LagsWithProducts(len1, len2, dstLen, lowLag);
  const bool bySize = CrossCorrBySizeFFT(w, len1, len2, IsComplexDataType(dataType), IsDoubleDataType(dataType));
  if (!TakesFFT(algType, bySize)) return StatusOk;
  return CrossCorrNormBufferBytes(dataType, CrossCorrNormOrder(len1, len2), size);
}

template <class T>
StatusCode CrossCorr(const T* src1, int len1, const T* src2, int len2, T* dst, int dstLen, int lowLag) {
  if (AnyNull(src1, src2, dst)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1 || dstLen < 1) return StatusBadLength;
  const LagWindow w = ZeroOutsideProducts(dst, len1, len2, dstLen, lowLag);
  if (w.n == 0) return StatusOk;
  if (!CrossCorrBySizeFFT(w, len1, len2, IsComplex<T>, sizeof(Part<T>) == 8)) {
    CorrelateLags<Float64>(src1, len1, src2, len2, dst + w.z, w.n, w.k0);
    return StatusOk;
  }
  return CrossCorrFFT(src1, len1, src2, len2, dst + w.z, w.n, w.k0);
}

StatusCode CrossCorr16s(const Int16* src1, int len1, const Int16* src2, int len2, Int16* dst, int dstLen, int lowLag,
                        int scaleFactor) {
  if (AnyNull(src1, src2, dst)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1 || dstLen < 1) return StatusBadLength;
  const LagWindow w = ZeroOutsideProducts(dst, len1, len2, dstLen, lowLag);
  if (w.n == 0) return StatusOk;
  // Only the lags with products need a temporary; the zeros around them are already in dst, even
  // if this allocation fails.
  Owned<Float32> sums(w.n);
  if (!sums) return StatusNoMemory;
  if (!CrossCorrBySizeFFT(w, len1, len2, false, false)) {
    CorrelateLags<Float64>(src1, len1, src2, len2, sums.Get(), w.n, w.k0);
  } else if (StatusCode status = CrossCorrFFT(src1, len1, src2, len2, sums.Get(), w.n, w.k0)) {
    return status;
  }
  ConvertNearest(sums.Get(), dst + w.z, size_t(w.n), scaleFactor);
  return StatusOk;
}

/// Exact: each product in 32 bits, the sums in 64.
StatusCode CrossCorr16s64s(const Int16* src1, int len1, const Int16* src2, int len2, Int64* dst, int dstLen,
                           int lowLag) {
  if (AnyNull(src1, src2, dst)) return StatusNullPointer;
  if (len1 < 1 || len2 < 1 || dstLen < 1) return StatusBadLength;
  const LagWindow w = ZeroOutsideProducts(dst, len1, len2, dstLen, lowLag);
  // A product of two Int16 values is at most 2^30 in magnitude and a lag has fewer than 2^31 of
  // them, so a sum stays below 2^61 and cannot overflow. No FFT is offered here, as its rounding
  // would lose that exactness.
  CorrelateLags<Int64>(src1, len1, src2, len2, dst + w.z, w.n, w.k0);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

// Only the norm is given as a template argument; the element type is left to deduction, so one
// template serves the four floating-point entries of each norm.
VRKS_ENTRY(vrksAutoCorr_32f, AutoCorr<Norm::None>);
VRKS_ENTRY(vrksAutoCorr_32fc, AutoCorr<Norm::None>);
VRKS_ENTRY(vrksAutoCorr_64f, AutoCorr<Norm::None>);
VRKS_ENTRY(vrksAutoCorr_64fc, AutoCorr<Norm::None>);
VRKS_ENTRY(vrksAutoCorr_16s_Sfs, AutoCorr16s<Norm::None>);
VRKS_ENTRY(vrksAutoCorr_NormA_32f, AutoCorr<Norm::A>);
VRKS_ENTRY(vrksAutoCorr_NormA_32fc, AutoCorr<Norm::A>);
VRKS_ENTRY(vrksAutoCorr_NormA_64f, AutoCorr<Norm::A>);
VRKS_ENTRY(vrksAutoCorr_NormA_64fc, AutoCorr<Norm::A>);
VRKS_ENTRY(vrksAutoCorr_NormA_16s_Sfs, AutoCorr16s<Norm::A>);
VRKS_ENTRY(vrksAutoCorr_NormB_32f, AutoCorr<Norm::B>);
VRKS_ENTRY(vrksAutoCorr_NormB_32fc, AutoCorr<Norm::B>);
VRKS_ENTRY(vrksAutoCorr_NormB_64f, AutoCorr<Norm::B>);
VRKS_ENTRY(vrksAutoCorr_NormB_64fc, AutoCorr<Norm::B>);
VRKS_ENTRY(vrksAutoCorr_NormB_16s_Sfs, AutoCorr16s<Norm::B>);
VRKS_ENTRY(vrksAutoCorrNorm_32f, AutoCorrNorm);
VRKS_ENTRY(vrksAutoCorrNorm_32fc, AutoCorrNorm);
VRKS_ENTRY(vrksAutoCorrNorm_64f, AutoCorrNorm);
VRKS_ENTRY(vrksAutoCorrNorm_64fc, AutoCorrNorm);
VRKS_ENTRY(vrksAutoCorrNormGetBufferSize, AutoCorrNormGetBufferSize);
VRKS_ENTRY(vrksCrossCorrNorm_32f, CrossCorrNorm);
VRKS_ENTRY(vrksCrossCorrNorm_32fc, CrossCorrNorm);
VRKS_ENTRY(vrksCrossCorrNorm_64f, CrossCorrNorm);
VRKS_ENTRY(vrksCrossCorrNorm_64fc, CrossCorrNorm);
VRKS_ENTRY(vrksCrossCorrNormGetBufferSize, CrossCorrNormGetBufferSize);
VRKS_ENTRY(vrksCrossCorr_32f, CrossCorr);
VRKS_ENTRY(vrksCrossCorr_32fc, CrossCorr);
VRKS_ENTRY(vrksCrossCorr_64f, CrossCorr);
VRKS_ENTRY(vrksCrossCorr_64fc, CrossCorr);
VRKS_ENTRY(vrksCrossCorr_16s_Sfs, CrossCorr16s);
VRKS_ENTRY(vrksCrossCorr_16s64s, CrossCorr16s64s);

// The algType argument of convolution, correlation and the newer FIR calls, the element-type codes of their size
// queries, and the size rules by which "by size" decides between direct sums and the FFT.
#pragma once

#include <bit>

#include "vrks/status.h"
#include "vrks/types.h"

namespace vrks {

/// The low byte of algType, read as unsigned: AlgorithmBySize, AlgorithmDirect, AlgorithmFFT, or above 2 for none.
constexpr unsigned AlgorithmByte(int algType) { return unsigned(algType) & 0xFFu; }
constexpr bool IsAlgorithm(int algType) { return AlgorithmByte(algType) <= AlgorithmFFT; }

/// The normalisation field of algType (its second byte, in place): CorrNormNone, CorrNormA, CorrNormB, or another
/// value for none.
constexpr int NormByte(int algType) { return algType & 0xFF00; }
constexpr bool IsCorrNorm(int algType) {
  const int norm = NormByte(algType);
  return norm == CorrNormNone || norm == CorrNormA || norm == CorrNormB;
}

/// The newer FIR set-up calls take the whole word, which must be one of the three choices.
constexpr bool IsWholeAlgorithm(int algType) { return algType >= AlgorithmBySize && algType <= AlgorithmFFT; }

/// True for a DataTypeCode; the convolution query accepts only the real ones.
constexpr bool IsDataTypeCode(int code, bool realOnly = false) {
  if (code == DataType32f || code == DataType64f) return true;
  return !realOnly && (code == DataType32fc || code == DataType64fc);
}
constexpr bool IsComplexDataType(int code) { return code == DataType32fc || code == DataType64fc; }
constexpr bool IsDoubleDataType(int code) { return code == DataType64f || code == DataType64fc; }

/// The smallest k >= 0 with 2^k >= x, for x >= 1.
constexpr int CeilLog2(Int64 x) { return x <= 1 ? 0 : 64 - std::countl_zero(UInt64(x - 1)); }

/// Whether a choice takes the FFT: AlgorithmFFT always, AlgorithmBySize when the size rule says so.
constexpr bool TakesFFT(int algType, bool fftBySize) {
  const unsigned choice = AlgorithmByte(algType);
  return choice == AlgorithmFFT || (choice == AlgorithmBySize && fftBySize);
}

/// Convolution of inputs of lengths `longer` >= `shorter`: direct when the result is short or the shorter input is.
constexpr bool ConvBySizeFFT(Int64 longer, Int64 shorter) { return longer + shorter - 1 >= 150 && shorter >= 32; }

/// The order of the convolution's transform: one transform of the whole result, or blocks when the longer input is
/// at least three times the shorter.
constexpr bool ConvBlocked(Int64 longer, Int64 shorter) { return longer >= 3 * shorter; }
constexpr int ConvOrder(Int64 longer, Int64 shorter) {
  return ConvBlocked(longer, shorter) ? CeilLog2(2 * shorter) + 1 : CeilLog2(longer + shorter - 1);
}

/// Auto-correlation of `lags` = min(srcLen, dstLen) lags with products.
constexpr bool AutoCorrBySizeFFT(Int64 lags, bool complex) { return lags >= (complex ? 96 : 600); }
constexpr int AutoCorrOrder(Int64 srcLen) { return CeilLog2(2 * srcLen); }

/// The limit T of cross-correlation: the FFT is taken when t > T.
constexpr int CrossCorrLimit(bool complex, bool isDouble) { return isDouble ? 511 : complex ? 255 : 383; }

/// t = trunc(lags · min / max), in floating point, for the `lags` outputs that have products.
constexpr Int64 CrossCorrMeasure(Int64 lags, Int64 len1, Int64 len2) {
  const Int64 shorter = len1 < len2 ? len1 : len2, longer = len1 < len2 ? len2 : len1;
  return Int64(Float64(lags) * Float64(shorter) / Float64(longer));
}

}  // namespace vrks

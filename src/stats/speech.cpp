// Small functions of speech and modem front ends: robust errors, running averages, pre-emphasis, FM demodulation.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/checks.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "vrks/stats.h"

namespace vrks {
namespace {

StatusCode CheckCauchy(int len, Float32 c, const Float32* srcDst, const Float32* second = nullptr, bool both = false) {
  if (AnyNull(srcDst) || (both && AnyNull(second))) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  return c <= 0 ? StatusBadCauchyParam : StatusOk;  // A NaN passes.
}

/// 0.5·ln((x/c)² + 1), the argument of the logarithm rounded to single as it is stored between the two steps.
StatusCode Cauchy(Float32* srcDst, int len, Float32 c) {
  if (StatusCode status = CheckCauchy(len, c, srcDst)) return status;
  const Float64 reciprocal = 1.0 / Float64(c);
  for (size_t i = 0; i < size_t(len); ++i) {
    const Float64 ratio = srcDst[i] * reciprocal;
    const Float32 argument = Float32(ratio * ratio + 1.0);
    // The argument is at least 1 or NaN, so no logarithm of zero or of a negative value arises.
    srcDst[i] = 0.5f * Float32(std::log(Float64(argument)));
  }
  return StatusOk;
}

StatusCode CauchyD(Float32* srcDst, int len, Float32 c) {
  if (StatusCode status = CheckCauchy(len, c, srcDst)) return status;
  const Float64 c2 = Float64(c) * Float64(c);
  for (size_t i = 0; i < size_t(len); ++i) {
    const Float64 x = srcDst[i];
    srcDst[i] = Float32(x / (x * x + c2));
  }
  return StatusOk;
}

StatusCode CauchyDD2(Float32* srcDst, Float32* d2F, int len, Float32 c) {
  if (StatusCode status = CheckCauchy(len, c, srcDst, d2F, true)) return status;
  const Float64 c2 = Float64(c) * Float64(c);
  for (size_t i = 0; i < size_t(len); ++i) {
    const Float64 x = srcDst[i];
    const Float64 r = 1.0 / (c2 + x * x);
    srcDst[i] = Float32(x * r);
    d2F[i] = Float32((c2 - x * x) * r * r);
  }
  return StatusOk;
}

/// What a running average takes of an element.
struct Level {
  static constexpr int MaxShift = 15;
  static Int32 Of(Int16 x, int shift) { return Int32(x) >> shift; }
};
struct Power {
  static constexpr int MaxShift = 31;
  static Int32 Of(Int16 x, int shift) { return (Int32(x) * Int32(x)) >> shift; }
};

/// D = alpha·D + (1 - alpha)·u in double over the whole vector, alpha an integer, converted once at the end.
template <class Input>
StatusCode Update(const Int16* src, int len, Int32* accumulator, int shift, Int16 alpha, int /*hint*/) {
  if (StatusCode status = CheckVectors(len, src, accumulator)) return status;
  const int bits = std::clamp(shift, 0, Input::MaxShift);
  const Float64 a = alpha, b = 1.0 - a;
  Float64 d = *accumulator;
  for (size_t i = 0; i < size_t(len); ++i) d = a * d + b * Input::Of(src[i], bits);
  *accumulator = RoundSaturate<Int32, TowardZero>(d);
  return StatusOk;
}

// Pre-emphasis works from the end, so that every x[n-1] is still the input when it is used.

StatusCode Preemphasize(Float32* srcDst, int len, Float32 val) {
  if (StatusCode status = CheckVectors(len, srcDst)) return status;
  for (size_t n = size_t(len) - 1; n > 0; --n) srcDst[n] = Float32(srcDst[n] - Float64(val) * srcDst[n - 1]);
  return StatusOk;
}

/// At odd n the product is rounded to single (unless len is 2), at even n the difference.
StatusCode Preemphasize(Int16* srcDst, int len, Float32 val) {
  if (StatusCode status = CheckVectors(len, srcDst)) return status;
  for (size_t n = size_t(len) - 1; n > 0; --n) {
    const Float64 product = Float64(val) * srcDst[n - 1];
    Float64 y;
    if (n % 2 == 0) {
      y = Float32(srcDst[n] - product);
    } else {
      y = srcDst[n] - (len == 2 ? product : Float64(Float32(product)));
    }
    srcDst[n] = RoundSaturate<Int16, TowardZero>(y);
  }
  return StatusOk;
}

/// atan(t) for 0 <= t <= 1 by a rational approximation with single-precision coefficients, within 2e-9.
Float64 Arctangent(Float64 t) {
  const Float64 t2 = t * t;
  const Float64 numerator =
      t * (1.0 + t2 * (1.1202340126037598 + t2 * (0.2805045545101166 + t2 * 0.008561189286410809)));
  const Float64 denominator = 1.0 + t2 * (1.4535671472549438 + t2 * (0.5650309920310974 + t2 * 0.049017589539289474));
  return numerator / denominator;
}

/// The angle of c·conj(p), with pi at 32768 in single-precision constants.
Int16 PhaseStep(Int32 pre, Int32 pim, Int32 cre, Int32 cim) {
  constexpr Float64 HalfPi = 1.5707963705062866, Pi = 3.1415927410125732, Scale = 10430.3779296875;
  // 2^31 when all four are -32768, which is meant as a positive value.
  const Int64 r = Int64(pre) * cre + Int64(pim) * cim;
  const Int64 i = Int64(pre) * cim - Int64(pim) * cre;
  const Float64 a = Float64(i < 0 ? -i : i), b = Float64(r < 0 ? -r : r);
  const bool swapped = b < a;
  Float64 theta = swapped ? HalfPi - Arctangent(b / a) : Arctangent(a / (b == 0 ? 1.0 : b));
  if (r < 0) {
    theta = i >= 0 ? Pi - theta : theta - Pi;
  } else if (i < 0) {
    theta = -theta;
  }
  const Float64 v = theta * Scale;
  // |theta| <= Pi keeps |v| below 32768, so only values near +pi saturate.
  return RoundSaturate<Int16, AddHalfAndTruncate>(v);
}

StatusCode DemodulateFM(const Int16* srcRe, const Int16* srcIm, Int16* dst, int len, ComplexInt16* delayPoint) {
  if (StatusCode status = CheckVectors(len, srcRe, srcIm, dst, delayPoint)) return status;
  Int32 pre = delayPoint->re, pim = delayPoint->im;
  for (size_t n = 0; n < size_t(len); ++n) {
    const Int32 cre = srcRe[n], cim = srcIm[n];
    dst[n] = PhaseStep(pre, pim, cre, cim);
    pre = cre;
    pim = cim;
  }
  *delayPoint = {Int16(pre), Int16(pim)};
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksCauchy_32f_I, Cauchy);
VRKS_ENTRY(vrksCauchyD_32f_I, CauchyD);
VRKS_ENTRY(vrksCauchyDD2_32f_I, CauchyDD2);
VRKS_ENTRY(vrksUpdateLinear_16s32s_I, Update<Level>);
VRKS_ENTRY(vrksUpdatePower_16s32s_I, Update<Power>);
VRKS_ENTRY(vrksPreemphasize_32f, Preemphasize);
VRKS_ENTRY(vrksPreemphasize_16s, Preemphasize);
VRKS_ENTRY(vrksDemodulateFM_CToR_16s, DemodulateFM);

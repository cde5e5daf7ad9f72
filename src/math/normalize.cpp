// Normalisation, (x - vSub) / vDiv: floats by a reciprocal formed once, integers by one single-precision factor that
// also carries the scale factor, with truncation.
#include <algorithm>
#include <bit>
#include <cmath>

#include "common/checks.h"
#include "common/complex.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/extended.h"
#include "common/rounding.h"
#include "vrks/math.h"

namespace vrks {
namespace {

/// The reciprocal of vDiv, in double precision and, for doubles, in the extended range as well.
struct Reciprocal {
  explicit Reciprocal(Float64 vDiv) : exact(ExtendedFloat(1.0) / vDiv), rounded(1 / vDiv) {
    ordinary = !(std::fabs(rounded) < std::numeric_limits<Float64>::min()) || rounded == 0;
  }

  ExtendedFloat exact;
  Float64 rounded;
  bool ordinary;  // whether rounded is exact: not subnormal
};

/// (x - sub)·r in double precision. For doubles the steps keep the exponent range of the extended format: an element
/// whose difference overflows or whose product is subnormal, or every element where 1/vDiv is, is redone in
/// ExtendedFloat.
template <class T>
T Normalized(T x, T sub, const Reciprocal& r) {
  const Float64 difference = Float64(x) - Float64(sub);
  const Float64 y = difference * r.rounded;
  if constexpr (std::is_same_v<T, Float64>) {
    const bool overflowed = std::isinf(difference) && std::isfinite(x) && std::isfinite(sub);
    const bool tiny = std::fabs(y) < std::numeric_limits<Float64>::min() && difference != 0;
    if (!r.ordinary || overflowed || tiny) [[unlikely]]
      return Float64((ExtendedFloat(x) - sub) * r.exact);
  }
  return T(y);
}

template <class C, class P>
StatusCode FloatNormalize(const C* src, C* dst, int len, C vSub, P vDiv) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // A NaN divisor passes: the test is whether the smallest normal number exceeds |vDiv|.
  if (std::numeric_limits<P>::min() > std::fabs(vDiv)) return StatusZeroDivisor;
  const Reciprocal r(vDiv);
  Transform(
      dst, len, [&r](C x, C sub) { return EachPart([&r](P a, P b) { return Normalized(a, b, r); }, x, sub); }, src,
      Constant{vSub});
  return StatusOk;
}

/// 2^-scaleFactor / vDiv, rounded to single precision. The power is made in the exponent field of 1.0, exact from
/// -127 to 126 and 0 at 127; beyond, the scale factor acts as ±127.
Float64 IntegerFactor(int vDiv, int scaleFactor) {
  const Int32 s = std::clamp(scaleFactor, -127, 127);
  const Float32 power = std::bit_cast<Float32>(UInt32(0x3F80'0000 - s * (1 << 23)));
  return Float32(Float64(power) / Float64(vDiv));
}

/// Saturated and truncated toward zero; a NaN gives 0.
Int16 Truncated(Float64 p) { return RoundSaturate<Int16, TowardZero>(p); }

template <class T>
StatusCode IntegerNormalize(const T* src, T* dst, int len, T vSub, int vDiv, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (vDiv == 0) return StatusZeroDivisor;
  const Float64 f = IntegerFactor(vDiv, scaleFactor);
  if constexpr (IsComplex<T>) {
    // The imaginary product is rounded to single precision before it is truncated, the real one not.
    Transform(
        dst, len,
        [=](T x) {
          return T{Truncated(Float64(Int32(x.re) - vSub.re) * f),
                   Truncated(Float32(Float64(Int32(x.im) - vSub.im) * f))};
        },
        src);
  } else {
    Transform(
        dst, len, [=](T x) { return Truncated(Float64(Int32(x) - vSub) * f); }, src);
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksNormalize_16s_Sfs, IntegerNormalize);
VRKS_ENTRY(vrksNormalize_16sc_Sfs, IntegerNormalize);
VRKS_ENTRY(vrksNormalize_32f, FloatNormalize);
VRKS_ENTRY(vrksNormalize_32fc, FloatNormalize);
VRKS_ENTRY(vrksNormalize_64f, FloatNormalize);
VRKS_ENTRY(vrksNormalize_64fc, FloatNormalize);

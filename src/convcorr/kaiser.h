// The Kaiser-windowed sinc from which both resamplers take their taps.
#pragma once

#include <cfloat>
#include <cmath>

#include "common/memory.h"
#include "common/rounding.h"
#include "vrks/types.h"

namespace vrks::convcorr {

/// I0(x), the modified Bessel function of order 0, by its power series, which stops after the first term below 1e-21
/// of the sum. Infinite when the sum overflows (from x of about 714 on) or x is a NaN.
inline Float64 BesselI0(Float64 x) {
  const Float64 half = x / 2;
  Float64 term = 1, sum = 1;
  for (int k = 1;; ++k) {
    const Float64 ratio = half / k;
    term *= ratio * ratio;
    sum += term;
    if (!(sum <= DBL_MAX)) return HUGE_VAL;
    if (term < 1e-21 * sum) return sum;
  }
}

/// Parameters of the prototype that the checks accept: 0 < rollf <= 1, alpha >= 1 with I0(alpha) finite.
inline bool ValidPrototype(Float32 rollf, Float32 alpha) {
  return rollf > 0 && rollf <= 1 && alpha >= 1 && std::isfinite(BesselI0(alpha));
}

/// Doubles at any address, as the scratch region of an unaligned state holds them.
struct UnalignedDoubles {
  UInt8* at;
  Float64 operator[](Int64 i) const { return ReadUnaligned<Float64>(at + 8 * i); }
  void Set(Int64 i, Float64 v) const { WriteUnaligned(at + 8 * i, v); }
};

/// h[0 .. last]: rollf·sinc(rollf·pos/spacing), zero crossings `spacing` positions apart, times the Kaiser window
/// I0(alpha·sqrt(1 - (pos/last)²)) / I0(alpha); then scaled so that h[0] + 2·(h[spacing] + h[2·spacing] + ...) = 1.
inline void KaiserSinc(UnalignedDoubles h, Int64 last, Int64 spacing, Float32 rollf, Float32 alpha) {
  const Float64 step = 3.141592653589793 / Float64(spacing), rolled = Float64(rollf) * step;
  const Float64 i0 = BesselI0(alpha), toUnit = 1.0 / Float64(last);
  h.Set(0, rollf);
  for (Int64 pos = 1; pos <= last; ++pos) {
    const Float64 x = Float64(pos) * toUnit, inside = std::max(1 - x * x, 0.0);
    h.Set(pos, std::sin(rolled * Float64(pos)) / (step * Float64(pos)) * (BesselI0(alpha * std::sqrt(inside)) / i0));
  }
  Float64 sum = 0;
  for (Int64 pos = spacing; pos <= last; pos += spacing) sum += h[pos];
  const Float64 scale = 1.0 / (h[0] + 2 * sum);
  for (Int64 pos = 0; pos <= last; ++pos) h.Set(pos, h[pos] * scale);
}

/// Floor of a double in the Int64 range, without a call.
inline Int64 FloorToInt64(Float64 t) {
  const Int64 n = Int64(t);
  return Float64(n) > t ? n - 1 : n;
}

/// Rounded half away from zero (±0.5, then truncation) and saturated to 16 bits, as the resamplers store; a NaN
/// gives 0.
inline Int16 ToInt16(Float64 v) { return RoundSaturate<Int16, AddHalfAndTruncate>(v); }

}  // namespace vrks::convcorr

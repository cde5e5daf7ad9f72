// The rounding of Float32 values to the narrow integer types in rounding mode 1, on a register: what the library's
// conversions store, for callers that hold their values in registers.
#pragma once

#include <algorithm>

#include "common/rounding.h"
#include "common/simd.h"

namespace vrks {

/// The factor of a scale factor: 2^-scaleFactor rounded to single precision, 0 and infinity beyond its range.
inline Float32 NearestFactor(Int64 scaleFactor) { return Float32(PowerOfTwo(-scaleFactor)); }

/// y = x·factor with NaNs cleared and the top limited to T's largest value, rounded to Int32 lanes, ties to even: the
/// conversion gives INT32_MIN below -2^31, which narrowing with saturation takes to T's lowest value.
template <class T>
[[gnu::always_inline]] inline simd::Ints NearestInts(simd::Floats x, Float32 factor) {
  const simd::Floats y = x * factor;
  const simd::Floats ordered = simd::Floats(simd::Ints(y) & simd::Ints(y == y));
  return simd::RoundToInts(simd::Min(ordered, simd::Broadcast<simd::Floats>(Float32(Highest<T>))));
}

/// One value as NearestInts and the narrowing give it.
template <class T>
[[gnu::always_inline]] inline T NearestNarrowed(Float32 x, Float32 factor) {
  const Int32 r = NearestInts<T>(simd::Broadcast<simd::Floats>(x), factor)[0];
  return T(std::max<Int32>(r, Lowest<T>));
}

}  // namespace vrks

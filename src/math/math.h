// What the elementary functions lend to later folders: the vector sine, cosine and atan2 kernels (the last also for
// one pair) and the nearest integer square root. The kernels check their arguments as their callers expect (the
// count first, then the pointers); SingleAtan2 and NearestRoot check nothing.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/rounding.h"
#include "vrks/status.h"

namespace vrks {

/// dst[i] = sin src[i] (or cos src[i]) for 0 <= i < n, in ascending order; src may be dst. T is Float32 or Float64.
/// Double results lie within 0.51 units in the last place for every finite argument, single results are the
/// correctly rounded value but for a tiny double-rounding margin. An infinity gives the negative default NaN and the
/// status StatusWarnInfiniteArgument once all n outputs are written; a NaN comes back quiet. n < 1 gives
/// StatusBadLength before the pointers are looked at, then a null pointer StatusNullPointer.
template <class T>
StatusCode VecSin(const T* src, T* dst, int n);
template <class T>
StatusCode VecCos(const T* src, T* dst, int n);

/// For a finite |x| >= 2^17: x = (4m + q)·π/2 + out[0] + out[1] for some integer m, with q in 0..3 returned and
/// |out[0]| at most about π/4, out[0] the rounded sum of the two. Accurate to better than 2^-100 absolute below 2^30
/// and to about 2^-77 above.
Int32 VecTrigReduce(Float64 x, Float64 out[2]);

/// dst[i] = atan2(y[i], x[i]) in [-π, π] with the signs and special values of IEEE 754-2008, each the correctly
/// rounded single value unless the exact one lies within about 2^-59 (relative) of a rounding boundary. n < 1 gives
/// StatusBadLength before the pointers are looked at, then a null pointer StatusNullPointer.
StatusCode VecAtan2(const Float32* y, const Float32* x, Float32* dst, int n);

inline int BiasedExponent(Float64 x) { return int(std::bit_cast<UInt64>(x) >> 52 & 0x7FF); }

/// The atan2 of one pair in double-double arithmetic, rounded once to single precision: what VecAtan2 gives.
Float32 Atan2Evaluated(Float64 y, Float64 x);

/// Whether every double within 2^12 units in the last place of d rounds to the same single as d: the 29 bits that
/// the rounding drops lie at least that far from a half.
inline bool RoundsAsItsNeighbours(Float64 d) {
  constexpr UInt64 Dropped = (UInt64{1} << 29) - 1, Half = UInt64{1} << 28, Margin = 4096;
  const UInt64 dropped = std::bit_cast<UInt64>(d) & Dropped;
  return (dropped > Half ? dropped - Half : Half - dropped) > Margin;
}

/// atan2(y, x) of one pair, as VecAtan2 gives it, mostly by way of the math library's double atan2. That lies within
/// a few units in the last place of the exact value, far inside the margin, so wherever it rounds as its neighbours
/// do, the exact value rounds the same way, and so does the double-double evaluation, which is correctly rounded
/// except within about 2^-59 of a rounding boundary. The rare other values, and every pair that is not two finite
/// non-zero values with exponents less than 54 apart, are evaluated.
inline Float32 SingleAtan2(Float32 y, Float32 x) {
  const Float64 d = std::atan2(Float64(y), Float64(x));
  // Exponent fields from 1 to 0x7FE (a single subnormal is a normal double), less than 54 apart.
  const UInt32 ey = UInt32(BiasedExponent(y)), ex = UInt32(BiasedExponent(x));
  const bool general = (ey - 1 < 0x7FE) & (ex - 1 < 0x7FE) & (ey - ex + 53 < 107);
  if (general & RoundsAsItsNeighbours(d)) [[likely]]
    return Float32(d);
  return Atan2Evaluated(y, x);
}

/// The integer nearest to sqrt(value)·2^-scaleFactor, ties to even, limited to Highest<T>. Exact for every value
/// below 2^34 and every scale factor: the double root is correctly rounded, a tie needs a perfect square, whose root
/// is exact, and every other result lies at least 2^-19 away from a half. The root of 0 is 0 at every scale factor.
template <class T>
T NearestRoot(UInt64 value, Int64 scaleFactor) {
  constexpr Float64 Limit = Float64(Highest<T>);
  // Any root but 0 is at least 1, so 2^64 already saturates it; a factor limited there stays finite, and 0 stays 0.
  const Float64 root = std::sqrt(Float64(value)) * PowerOfTwo(-std::clamp<Int64>(scaleFactor, -64, 1100));
  if (!(root < Limit)) return Highest<T>;
  // Below 2^52, adding and taking away 2^52 rounds to an integer, ties to even.
  constexpr Float64 Shift = 4503599627370496.0;
  return T((root + Shift) - Shift);
}

}  // namespace vrks

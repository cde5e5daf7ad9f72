// What the divisions by vectors and by constants share: the loop that notes zero divisors, and the rounding of a
// quotient held in double precision.
#pragma once

#include "arith/forms.h"
#include "common/rounding.h"

namespace vrks {

template <class T>
constexpr bool IsZeroDivisor(T d) {
  if constexpr (IsComplex<T>) {
    return d.re == 0 && d.im == 0;
  } else {
    return d == 0;
  }
}

/// dst[i] = quotient(divisors[i], dividends[i]), each source a pointer or a Constant; the quotient also handles a
/// zero divisor. Returns the status: the warning if a divisor was zero. The divisors are read before anything is
/// written, since the destination may be one of them.
template <class SD, class SA, class D, class Quotient>
StatusCode DivideEach(SD divisors, SA dividends, D* dst, size_t count, Quotient quotient) {
  bool zero = false;
  for (size_t i = 0; i < count; ++i) zero |= IsZeroDivisor(divisors[i]);
  Transform(dst, count, quotient, divisors, dividends);
  return zero ? StatusWarnZeroDivisor : StatusOk;
}

/// The result for a zero divisor: the extreme of the dividend's sign, or 0.
template <class T, class W>
constexpr T SaturatedBySign(W dividend) {
  return dividend > 0 ? Highest<T> : dividend < 0 ? Lowest<T> : T{0};
}

/// A quotient rounded through an offset that makes it positive: (q + offset) + 0.5 truncated, less one where that is
/// odd and the sum was an integer, which makes a half go to even. With SingleTie the sum is compared in single
/// precision, so that a value a little above an odd integer also counts as a tie.
template <bool SingleTie>
Int32 BiasedRound(Float64 q, Int32 offset) {
  const Float64 y = (q + offset) + 0.5;
  const Int32 n = TruncateToInt32(y);
  const Float64 compared = SingleTie ? Float64(Float32(y)) : y;
  return n - offset - Int32((n & 1) != 0 && compared == n);
}

/// The Int16 offset: 32768, and 0 for unsigned types.
template <class T>
inline constexpr Int32 OffsetOf = std::is_signed_v<T> ? 32768 : 0;

/// 2^-scaleFactor in single precision: 0 from 150 on and infinite from -128 down.
inline Float32 SinglePowerOfTwo(int scaleFactor) { return std::ldexp(1.0F, -std::clamp(scaleFactor, -200, 200)); }

}  // namespace vrks

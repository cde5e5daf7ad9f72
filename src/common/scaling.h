// The scaling rule of the _Sfs forms: an exact integer result is multiplied by 2^-scaleFactor, rounded and saturated.
// The exact result is held in a signed integer W, which is Int32, Int64 or Int128.
#pragma once

#include <algorithm>
#include <limits>

#include "common/int128.h"
#include "common/rounding.h"
#include "common/simd.h"

namespace vrks {

/// `value` limited to the range of T.
template <class T, class W>
constexpr T Saturate(W value) {
  if constexpr (std::integral<W>) {
    constexpr W Low = std::cmp_less(Lowest<W>, Lowest<T>) ? W(Lowest<T>) : Lowest<W>;
    constexpr W High = std::cmp_greater(Highest<W>, Highest<T>) ? W(Highest<T>) : Highest<W>;
    return T(std::min(std::max(value, Low), High));
  } else {
    return T(std::clamp<W>(value, Lowest<T>, Highest<T>));
  }
}

/// The bits of a signed integer, or of each lane of a vector.
template <class W>
inline constexpr int BitWidth = 8 * sizeof(W);
template <simd::IsVector V>
inline constexpr int BitWidth<V> = BitWidth<simd::Lane<V>>;

/// value / 2^bits, rounded, for a signed integer or a vector of them. `bits` is 1 to BitWidth<W>. Nothing overflows.
template <class Rounding = HalfToEven, class W>
[[gnu::always_inline]] constexpr W ShiftRightRounded(W value, int bits) {
  const W halves = value >> (bits - 1);
  const W floor = halves >> 1;
  const W rest = W((halves << (bits - 1)) != value);
  return floor + (Rounding::Carry(floor, halves, rest, value >> (BitWidth<W> - 1)) & 1);
}

/// value · 2^bits, saturated to T. `bits` is not negative.
template <class T, class W>
constexpr T ShiftLeftSaturated(W value, int bits) {
  const T x = Saturate<T>(value);
  if (bits >= std::numeric_limits<T>::digits) return x > 0 ? Highest<T> : x == 0 ? T{0} : Lowest<T>;
  return x > (Highest<T> >> bits) ? Highest<T> : x < (Lowest<T> >> bits) ? Lowest<T> : T(x << bits);
}

/// The whole rule, for any scale factor.
template <class T, class Rounding = HalfToEven, class W>
constexpr T Scale(W exact, Int64 scaleFactor) {
  static_assert(W(-1) < W(0) && sizeof(W) >= sizeof(Int32));
  if (scaleFactor <= 0) return ShiftLeftSaturated<T>(exact, int(-std::max<Int64>(scaleFactor, -64)));
  // Less than a half remains, and every rule rounds that as it rounds a quarter.
  if (scaleFactor > BitWidth<W>) return Saturate<T>(ShiftRightRounded<Rounding>(exact < 0 ? -1 : exact > 0, 2));
  return Saturate<T>(ShiftRightRounded<Rounding>(exact, int(scaleFactor)));
}

/// The rule for a loop: calls `body` with a function from W to T that has no branch on the scale factor left in it.
template <class T, class W, class Rounding = HalfToEven, class Body>
void WithScaling(Int64 scaleFactor, Body body) {
  if (scaleFactor == 0) {
    body([](W exact) { return Saturate<T>(exact); });
  } else if (scaleFactor < 0 && -scaleFactor < std::numeric_limits<T>::digits) {
    // ShiftLeftSaturated with its limits set once, which leaves selections that vectorise.
    const int bits = int(-scaleFactor);
    body([bits, high = W(Highest<T> >> bits), low = W(Lowest<T> >> bits)](W exact) {
      return exact > high ? Highest<T> : exact < low ? Lowest<T> : T(exact << bits);
    });
  } else if (scaleFactor < 0) {
    body([](W exact) { return exact > 0 ? Highest<T> : exact < 0 ? Lowest<T> : T{0}; });
  } else if (scaleFactor <= BitWidth<W>) {
    body([bits = int(scaleFactor)](W exact) { return Saturate<T>(ShiftRightRounded<Rounding>(exact, bits)); });
  } else {
    body([scaleFactor](W exact) { return Scale<T, Rounding>(exact, scaleFactor); });
  }
}

}  // namespace vrks

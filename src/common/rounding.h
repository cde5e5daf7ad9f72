// Rounding to integers: of a floating-point value, and of an integer divided by a power of two.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "common/simd.h"

namespace vrks {

template <class T>
inline constexpr T Lowest = std::numeric_limits<T>::lowest();
template <class T>
inline constexpr T Highest = std::numeric_limits<T>::max();

/// The result of an invalid operation: the quiet NaN with its sign bit set.
template <std::floating_point T>
inline constexpr T DefaultNaN = std::bit_cast<Float64>(0xFFF8'0000'0000'0000);
template <>
inline constexpr Float32 DefaultNaN<Float32> = std::bit_cast<Float32>(0xFFC0'0000);

constexpr bool IsNaN64(Float64 x) { return x != x; }

/// Toward zero. Unlike a cast it is defined everywhere: INT32_MIN out of range, on either side, and for a NaN.
inline Int32 TruncateToInt32(Float64 x) { return _mm_cvttsd_si32(_mm_set_sd(x)); }

/// 2^exponent, which is 0 below -1074 and infinite above 1023.
constexpr Float64 PowerOfTwo(Int64 exponent) {
  if (exponent < -1022) return std::bit_cast<Float64>(exponent < -1074 ? 0 : Int64{1} << (exponent + 1074));
  return std::bit_cast<Float64>((std::min<Int64>(exponent, 1024) + 1023) << 52);
}

// A rounding rule has one or both of:
//
//   ToInt32(x): a double rounded, with TruncateToInt32's result out of range.
//   Carry(floor, half, rest, negative): in its lowest bit, whether to add one to a quotient that was rounded down. The
//     lowest bits of the operands say whether that quotient is odd, whether the first bit shifted out was set, whether
//     any later one was, and whether the value is negative.

struct HalfToEven {
  static Int32 ToInt32(Float64 x) { return _mm_cvtsd_si32(_mm_set_sd(x)); }
  static constexpr auto Carry(auto floor, auto half, auto rest, auto /*negative*/) { return half & (rest | floor); }
};

struct HalfAway {
  /// The bias is the double just below a half: with 0.5 itself, the sum would round 0.49999999999999994 up to 1.
  static Int32 ToInt32(Float64 x) { return TruncateToInt32(x + std::copysign(0.49999999999999994, x)); }
  /// The same bias on a register: its lanes' truncation then rounds each as ToInt32 does.
  [[gnu::always_inline]] static simd::Doubles Biased(simd::Doubles v) {
    using Bits = simd::Vector<UInt64>;
    const Bits sign = std::bit_cast<Bits>(v) & std::bit_cast<Bits>(simd::Broadcast<simd::Doubles>(-0.0));
    return v + std::bit_cast<simd::Doubles>(sign |
                                            std::bit_cast<Bits>(simd::Broadcast<simd::Doubles>(0.49999999999999994)));
  }
  static constexpr auto Carry(auto /*floor*/, auto half, auto rest, auto negative) { return half & (rest | ~negative); }
};

/// ±0.5 added in double, then truncation: HalfAway but for 0.49999999999999994, which goes to 1.
struct AddHalfAndTruncate {
  static Int32 ToInt32(Float64 x) { return TruncateToInt32(x + std::copysign(0.5, x)); }
};

struct HalfUp {
  static constexpr auto Carry(auto /*floor*/, auto half, auto /*rest*/, auto /*negative*/) { return half; }
};

struct TowardZero {
  static Int32 ToInt32(Float64 x) { return TruncateToInt32(x); }
  static constexpr auto Carry(auto /*floor*/, auto half, auto rest, auto negative) { return negative & (half | rest); }
};

struct Floor {
  static constexpr auto Carry(auto floor, auto /*half*/, auto /*rest*/, auto /*negative*/) { return floor & 0; }
};

/// Calls `body` with the rule of a RoundMode. Any value but the first two reads as RoundHalfAway.
template <class Body>
auto WithRoundMode(int mode, Body body) {
  if (mode == RoundTowardZero) return body(TowardZero{});
  if (mode == RoundNearestEven) return body(HalfToEven{});
  return body(HalfAway{});
}

/// x saturated to T and rounded. A NaN gives the low bits of INT32_MIN, so 0 unless T is Int32.
template <class T, class Rounding>
T RoundSaturate(Float64 x) {
  static_assert(Highest<T> <= Highest<Int32>);
  return T(Rounding::ToInt32(std::clamp<Float64>(x, Lowest<T>, Highest<T>)));
}

}  // namespace vrks

#pragma once

#include <compare>
#include <concepts>

#include "vrks/types.h"

namespace vrks {

/// A signed 128-bit integer for the exact sums and products of 64-bit elements; the 32-bit targets have no built-in
/// one. It behaves like the other integers, wrapping on overflow. Shift counts are 0 to 127.
class Int128 {
 public:
  constexpr Int128() = default;
  template <std::integral T>
  constexpr Int128(T value) : high(value < T{1} && value != T{0} ? -1 : 0), low(UInt64(value)) {}

  /// The low bits.
  template <std::integral T>
  explicit constexpr operator T() const {
    return T(low);
  }

  friend constexpr auto operator<=>(const Int128&, const Int128&) = default;

  friend constexpr Int128 operator~(Int128 a) { return {~UInt64(a.high), ~a.low}; }
  friend constexpr Int128 operator&(Int128 a, Int128 b) { return {UInt64(a.high & b.high), a.low & b.low}; }
  friend constexpr Int128 operator|(Int128 a, Int128 b) { return {UInt64(a.high | b.high), a.low | b.low}; }

  friend constexpr Int128 operator+(Int128 a, Int128 b) {
    const UInt64 sum = a.low + b.low;
    return {UInt64(a.high) + UInt64(b.high) + (sum < a.low), sum};
  }
  friend constexpr Int128 operator-(Int128 a) { return ~a + 1; }
  friend constexpr Int128 operator-(Int128 a, Int128 b) { return a + -b; }
  friend constexpr Int128 operator*(Int128 a, Int128 b) {
    return Product(a.low, b.low) + Int128{UInt64(a.high) * b.low + a.low * UInt64(b.high), 0};
  }

  friend constexpr Int128 operator<<(Int128 a, int bits) {
    if (bits >= 64) return {a.low << (bits - 64), 0};
    return {UInt64(a.high) << bits | a.low >> 1 >> (63 - bits), a.low << bits};
  }
  friend constexpr Int128 operator>>(Int128 a, int bits) {
    if (bits >= 64) return a.high >> (bits - 64);
    return {UInt64(a.high >> bits), a.low >> bits | UInt64(a.high) << 1 << (63 - bits)};
  }

 private:
  constexpr Int128(UInt64 highWord, UInt64 lowWord) : high(Int64(highWord)), low(lowWord) {}

  /// Long multiplication in 32-bit digits.
  static constexpr Int128 Product(UInt64 a, UInt64 b) {
    const UInt64 a0 = UInt32(a), a1 = a >> 32, b0 = UInt32(b), b1 = b >> 32;
    const UInt64 middle = a1 * b0 + (a0 * b0 >> 32);
    return {a1 * b1 + (middle >> 32) + ((a0 * b1 + UInt32(middle)) >> 32), a * b};
  }

  Int64 high = 0;  // First, so that the default comparison is the numeric one.
  UInt64 low = 0;
};

}  // namespace vrks

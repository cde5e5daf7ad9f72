// A double with an unbounded exponent, for the rare element whose intermediates leave the range of a double. Every
// operation rounds to 53 bits as a double would; only the conversion back can overflow or become subnormal.
#pragma once

#include <algorithm>
#include <cmath>

#include "vrks/types.h"

namespace vrks {

class ExtendedFloat {
 public:
  constexpr ExtendedFloat() = default;
  ExtendedFloat(Float64 x) { significand = std::frexp(x, &exponent); }  // NOLINT(google-explicit-constructor)

  explicit operator Float64() const { return std::ldexp(significand, Clamped(exponent)); }

  friend ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b) {
    return Normal(a.significand * b.significand, Int64{a.exponent} + b.exponent);
  }
  friend ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b) {
    return Normal(a.significand / b.significand, Int64{a.exponent} - b.exponent);
  }
  friend ExtendedFloat operator-(ExtendedFloat a) { return {-a.significand, a.exponent}; }
  friend ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b) {
    // A zero, an infinity or a NaN has exponent 0 and no exponent to align: its significand is its value, and that of
    // any finite value lies in [0.5, 1), which cannot change an infinite sum.
    if (b.significand == 0) return a.significand == 0 ? ExtendedFloat{a.significand + b.significand, 0} : a;
    if (a.significand == 0) return b;
    if (!std::isfinite(a.significand) || !std::isfinite(b.significand)) return {a.significand + b.significand, 0};
    const int top = std::max(a.exponent, b.exponent);
    return Normal(std::ldexp(a.significand, Clamped(Int64{a.exponent} - top)) +
                      std::ldexp(b.significand, Clamped(Int64{b.exponent} - top)),
                  top);
  }
  friend ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b) { return a + -b; }

 private:
  constexpr ExtendedFloat(Float64 s, int e) : significand(s), exponent(e) {}

  /// Beyond this, ldexp gives 0 or infinity for any significand in [0.5, 1).
  static int Clamped(Int64 exponent) { return int(std::clamp<Int64>(exponent, -1200, 1200)); }

  static ExtendedFloat Normal(Float64 s, Int64 e) {
    int more = 0;
    const Float64 normal = std::frexp(s, &more);
    if (normal == 0 || !std::isfinite(normal)) return {normal, 0};
    return {normal, int(std::clamp<Int64>(e + more, -(Int64{1} << 30), Int64{1} << 30))};
  }

  Float64 significand = 0;
  int exponent = 0;
};

}  // namespace vrks

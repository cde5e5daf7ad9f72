// Float64 arithmetic as the extended format does it, the definition that the Float64 paths are held to: every step
// rounded to 53 bits with no limit on the exponent, and one rounding into the range of a double when a value is
// stored. Written with ilogb and ldexp, apart from the library's own ExtendedFloat and its scaling in registers.
#pragma once

#include <algorithm>
#include <cmath>

#include "vrks/types.h"

namespace vrks::test {

class Wide {
 public:
  Wide(Float64 x) : Wide(x, 0) {}  // NOLINT(google-explicit-constructor)

  /// The stored double: ldexp rounds once, to a subnormal number or to an infinity where it must.
  Float64 Stored() const { return std::ldexp(m_, int(std::clamp<Int64>(e_, -5000, 5000))); }

  friend Wide operator*(Wide a, Wide b) { return {a.m_ * b.m_, a.e_ + b.e_}; }
  friend Wide operator/(Wide a, Wide b) { return {a.m_ / b.m_, a.e_ - b.e_}; }
  friend Wide operator-(Wide a) { return {-a.m_, a.e_}; }
  friend Wide operator-(Wide a, Wide b) { return a + -b; }
  friend Wide operator+(Wide a, Wide b) {
    if (a.m_ == 0 && b.m_ == 0) return a.m_ + b.m_;  // the signs of zeros as IEEE adds them
    if (b.m_ == 0) return a;
    if (a.m_ == 0) return b;
    if (!std::isfinite(a.m_) || !std::isfinite(b.m_)) return a.m_ + b.m_;
    // A term below 2^-1022 of the other, whose m is at least 1, is less than a quarter of its last place.
    const Int64 top = std::max(a.e_, b.e_);
    return {std::ldexp(a.m_, int(std::max<Int64>(a.e_ - top, -1200))) +
                std::ldexp(b.m_, int(std::max<Int64>(b.e_ - top, -1200))),
            top};
  }
  friend Wide Sqrt(Wide a) {
    if (a.m_ <= 0 || !std::isfinite(a.m_)) return std::sqrt(a.m_);
    const bool odd = a.e_ % 2 != 0;
    return {std::sqrt(odd ? 2 * a.m_ : a.m_), (a.e_ - (odd ? 1 : 0)) / 2};
  }
  friend Wide Abs(Wide a) { return {std::fabs(a.m_), a.e_}; }
  friend bool IsZero(Wide a) { return a.m_ == 0; }
  friend bool IsNegative(Wide a) { return a.m_ < 0; }

 private:
  Wide(Float64 m, Int64 e) : m_(m), e_(e) {
    if (m_ == 0 || !std::isfinite(m_)) {
      e_ = 0;
      return;
    }
    const int k = std::ilogb(m_);
    m_ = std::ldexp(m_, -k);
    e_ += k;
  }

  Float64 m_;  // in [1, 2), unless the value is 0, infinite or a NaN
  Int64 e_;
};

/// The complex product, (a·b re, a·b im) with each product and sum rounded as above.
inline ComplexFloat64 WideProduct(ComplexFloat64 a, ComplexFloat64 b, ComplexFloat64 acc = {0, 0}, bool add = false) {
  const Wide re = Wide(a.re) * b.re - Wide(a.im) * b.im, im = Wide(a.re) * b.im + Wide(a.im) * b.re;
  if (!add) return {re.Stored(), im.Stored()};
  return {(re + acc.re).Stored(), (im + acc.im).Stored()};
}

}  // namespace vrks::test

// Float64 data in the regimes where a product, quotient or square leaves the range of a double: the same noise with
// each part's exponent moved by a seeded amount.
#pragma once

#include <cmath>
#include <random>
#include <string>

#include "harness.h"

namespace vrks::bench {

struct Regime {
  const char* name;
  int lowest, highest;  // the range of the added exponent
};

/// Ordinary; products that overflow (parts near 1e150 to 1e300); products that underflow (1e-150 to 1e-300);
/// subnormal parts.
inline constexpr Regime Regimes[] = {
    {"ordinary", 0, 0}, {"large", 500, 1000}, {"tiny", -1000, -500}, {"subnormal", -1070, -1025}};

template <class T>
T* RegimeArray(const Regime& regime, size_t count = Len, unsigned seed = 1) {
  T* array = Array<T>(count, seed);
  std::mt19937 exponents(seed + 100);
  std::uniform_int_distribution<int> shift(regime.lowest, regime.highest);
  for (size_t i = 0; i < count * PartCount<T>; ++i) {
    Part<T>& part = AsParts(array)[i];
    part = std::ldexp(part, shift(exponents));
  }
  return array;
}

inline std::string Named(const char* what, const Regime& regime) { return std::string(what) + ", " + regime.name; }

}  // namespace vrks::bench

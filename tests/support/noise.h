#pragma once

#include <random>
#include <vector>

#include "common/complex.h"

namespace vrks::test {

/// Reproducible noise, the same on every target. Floating parts lie in [-1, 1); integer parts cover their type.
template <class T>
std::vector<T> Noise(size_t count, unsigned seed = 1) {
  std::mt19937_64 bits(seed);
  std::vector<T> noise(count);
  for (size_t i = 0; i < count * PartCount<T>; ++i) {
    const auto word = Int64(bits());
    AsParts(noise.data())[i] = std::floating_point<Part<T>> ? Part<T>(Float64(word >> 11) * 0x1p-52) : Part<T>(word);
  }
  return noise;
}

}  // namespace vrks::test

// A reference transform in long double and the contexts of the tests, built in memory of exactly the queried size.
#pragma once

#include <cmath>
#include <complex>
#include <vector>

#include "support/support.h"

namespace vrks::test {

using Exact = std::complex<long double>;

/// The unnormalised DFT of 2^order points by radix-2 passes, each factor from its own angle.
inline std::vector<Exact> ReferenceDft(std::vector<Exact> x, bool inverse) {
  const size_t n = x.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  const long double pi = 3.141592653589793238462643383279502884L;
  std::vector<Exact> w(n / 2 + 1);
  for (size_t k = 0; k < n / 2; ++k) {
    const long double angle = 2 * pi * (long double)k / (long double)n;
    w[k] = Exact(std::cos(angle), inverse ? std::sin(angle) : -std::sin(angle));
  }
  for (size_t len = 2; len <= n; len *= 2) {
    const size_t stride = n / len;
    for (size_t g = 0; g < n; g += len) {
      for (size_t k = 0; k < len / 2; ++k) {
        const Exact a = x[g + k], b = x[g + k + len / 2] * w[k * stride];
        x[g + k] = a + b;
        x[g + k + len / 2] = a - b;
      }
    }
  }
  return x;
}

/// sqrt(sum |a - b|^2 / sum |b|^2) in units of the epsilon of P.
template <class P>
double RelativeRmsError(const std::vector<Exact>& actual, const std::vector<Exact>& expected) {
  long double error = 0, norm = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    error += std::norm(actual[i] - expected[i]);
    norm += std::norm(expected[i]);
  }
  if (norm == 0) return error == 0 ? 0 : INFINITY;
  return double(std::sqrt(error / norm) / (long double)std::numeric_limits<P>::epsilon());
}

/// A context of kind K built by Init in memory of exactly the sizes that its GetSize reports.
template <class Context>
struct Built {
  std::vector<UInt8> spec, init;
  Context* context = nullptr;
  int workBytes = 0;

  template <class GetSize, class Init>
  Built(GetSize getSize, Init init_, int order, int flag, int hint = 0) {
    int specBytes = 0, initBytes = 0;
    EXPECT_EQ(getSize(order, flag, hint, &specBytes, &initBytes, &workBytes), StatusOk);
    spec.resize(size_t(specBytes));
    init.resize(size_t(initBytes));
    EXPECT_EQ(init_(&context, order, flag, hint, spec.data(), initBytes ? init.data() : nullptr), StatusOk);
    init.clear();
  }
};

}  // namespace vrks::test

// References in long double for the convolution and correlation tests.
#pragma once

#include <complex>

#include "support/support.h"

namespace vrks::test {

using Exact = std::complex<long double>;

template <class T>
Exact AsExact(T x) {
  if constexpr (IsComplex<T>) {
    return {(long double)x.re, (long double)x.im};
  } else {
    return {(long double)x, 0};
  }
}

/// The linear convolution.
template <class T>
std::vector<Exact> Convolution(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<Exact> y(a.size() + b.size() - 1);
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) y[i + j] += AsExact(a[i]) * AsExact(b[j]);
  }
  return y;
}

/// The lags lowLag ... lowLag + dstLen - 1 of the cross-correlation, the first input conjugated.
template <class T>
std::vector<Exact> CorrelationOf(const std::vector<T>& a, const std::vector<T>& b, int dstLen, Int64 lowLag) {
  std::vector<Exact> y(static_cast<size_t>(dstLen));
  for (int i = 0; i < dstLen; ++i) {
    const Int64 lag = lowLag + i;
    for (Int64 m = 0; m < Int64(a.size()); ++m) {
      if (m + lag >= 0 && m + lag < Int64(b.size()))
        y[size_t(i)] += std::conj(AsExact(a[size_t(m)])) * AsExact(b[size_t(m + lag)]);
    }
  }
  return y;
}

/// The normalisation field of an algType.
inline int NormOf(int algType) { return algType & 0xFF00; }

/// Every element within `tolerance` times the largest magnitude of the reference.
template <class T>
testing::AssertionResult Near(const std::vector<T>& actual, const std::vector<Exact>& expected, long double tolerance) {
  if (actual.size() != expected.size()) return testing::AssertionFailure() << "the lengths differ";
  long double scale = 1;
  for (const Exact& e : expected) scale = std::max(scale, std::abs(e));
  for (size_t i = 0; i < actual.size(); ++i) {
    if (std::abs(AsExact(actual[i]) - expected[i]) <= tolerance * scale) continue;
    return testing::AssertionFailure() << "element " << i << " is " << testing::PrintToString(actual[i]) << ", not ("
                                       << double(expected[i].real()) << ", " << double(expected[i].imag()) << ")";
  }
  return testing::AssertionSuccess();
}

/// The tolerance of a result type: a few hundred units of its precision in the largest term.
template <class T>
inline constexpr long double Tolerance = sizeof(Part<T>) == 4 ? 2e-5L : 1e-12L;

}  // namespace vrks::test

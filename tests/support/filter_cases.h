// Filter test cases shared by the FIR folders: taps and signals of small integers, the convolution in long double,
// and the tolerance of each data type.
#pragma once

#include <complex>

#include "support/support.h"

namespace vrks::test {

using LongComplex = std::complex<long double>;

template <class T>
LongComplex ToLong(T v) {
  if constexpr (IsComplex<T>) {
    return {static_cast<long double>(v.re), static_cast<long double>(v.im)};
  } else {
    return {static_cast<long double>(v), 0};
  }
}

template <class T>
T Make(Part<T> re, Part<T> im) {
  if constexpr (IsComplex<T>) {
    return {re, im};
  } else {
    return re;
  }
}

/// N taps: integers k within ±4000 for integer taps, k·2^-12 for float taps.
template <class Tap>
std::vector<Tap> Taps(int n, unsigned seed) {
  std::vector<Tap> taps;
  for (int j = 0; j < n; ++j) {
    const int re = int((j * 1237 + seed * 311) % 8001) - 4000, im = int((j * 611 + seed * 97) % 8001) - 4000;
    if constexpr (std::integral<Part<Tap>>) {
      taps.push_back(Make<Tap>(Part<Tap>(re), Part<Tap>(im)));
    } else {
      taps.push_back(Make<Tap>(Part<Tap>(re) / 4096, Part<Tap>(im) / 4096));
    }
  }
  return taps;
}

/// The value of a tap: an integer tap k stands for k·2^factor.
template <class Tap>
LongComplex TapValue(Tap tap, int factor) {
  return std::integral<Part<Tap>> ? ToLong(tap) * std::ldexp(1.0L, factor) : ToLong(tap);
}

/// Integers within ±200, which every data type holds exactly.
template <class Data>
std::vector<Data> Signal(int len) {
  std::vector<Data> x;
  for (int i = 0; i < len; ++i)
    x.push_back(Make<Data>(Part<Data>((i * 7919) % 401 - 200), Part<Data>((i * 31) % 401 - 200)));
  return x;
}

/// y[i] = sum of h[j]·x[i-j] over the samples since a cleared history, times 2^-scaleFactor.
template <class Tap, class Data>
std::vector<LongComplex> Reference(const std::vector<Tap>& h, int factor, const std::vector<Data>& x, int scaleFactor) {
  std::vector<LongComplex> y(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    for (size_t j = 0; j < h.size() && j <= i; ++j) y[i] += TapValue(h[j], factor) * ToLong(x[i - j]);
    y[i] *= std::ldexp(1.0L, -scaleFactor);
  }
  return y;
}

/// The multi-rate filter from a cleared history: y[m] = sum over s of h[m·D + Pd - Pu - s·U]·x[s], times
/// 2^-scaleFactor, for the outputs of all whole input blocks of D samples.
template <class Tap, class Data>
std::vector<LongComplex> MultiRateReference(const std::vector<Tap>& h, int factor, int up, int upPhase, int down,
                                            int downPhase, const std::vector<Data>& x, int scaleFactor) {
  const long n = long(h.size()), outputs = long(x.size()) / down * up;
  std::vector<LongComplex> y(static_cast<size_t>(outputs));
  for (long m = 0; m < outputs; ++m) {
    for (long s = 0; s < long(x.size()); ++s) {
      const long t = m * down + downPhase - upPhase - s * up;
      if (t >= 0 && t < n) y[size_t(m)] += TapValue(h[size_t(t)], factor) * ToLong(x[size_t(s)]);
    }
    y[size_t(m)] *= std::ldexp(1.0L, -scaleFactor);
  }
  return y;
}

/// Integer outputs within one unit of the definition (its rounding), float outputs within their precision.
template <class Data>
void ExpectNear(const std::vector<Data>& y, const std::vector<LongComplex>& expected, const char* form) {
  const long double tolerance = std::integral<Part<Data>> ? 1 : std::is_same_v<Part<Data>, Float32> ? 1e-3L : 1e-9L;
  for (size_t i = 0; i < y.size(); ++i) {
    const LongComplex got = ToLong(y[i]);
    ASSERT_LE(std::fabs(got.real() - expected[i].real()), tolerance) << form << " at " << i;
    ASSERT_LE(std::fabs(got.imag() - expected[i].imag()), tolerance) << form << " at " << i;
  }
}

}  // namespace vrks::test

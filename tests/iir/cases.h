// The thirty kinds of state seen through their exports, stable random filters, and a reference filter: the difference
// equation of the whole transfer function in long double, a structure other than the library's.
#pragma once

#include <complex>
#include <functional>
#include <string>

#include "common/memory.h"
#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {

using LongComplex = std::complex<long double>;

template <class T>
LongComplex ToLong(T x) {
  if constexpr (IsComplex<T>) {
    return {static_cast<long double>(x.re), static_cast<long double>(x.im)};
  } else {
    return {static_cast<long double>(x), 0};
  }
}

template <class T>
T FromLong(LongComplex z) {
  if constexpr (IsComplex<T>) {
    return {Part<T>(z.real()), Part<T>(z.imag())};
  } else {
    return T(z.real());
  }
}

/// A kind's set-up and filtering calls. Taps and delay values are of type Tap; samples of type Data. The filters take
/// a scale factor, which the float forms ignore.
template <class Tap, class Data, class Ex = Tap>
struct KindApi {
  using TapType = Tap;
  using DataType = Data;
  using Exchanged = Ex;
  std::string name;
  bool biquad;
  bool df1;
  StatusCode (*size)(int, int*);
  StatusCode (*init)(IIRState**, const Tap*, int, const Ex*, UInt8*);
  StatusCode (*initAlloc)(IIRState**, const Tap*, int, const Ex*);
  std::function<StatusCode(const Data*, Data*, int, IIRState*, int)> filter;
  std::function<StatusCode(Data*, int, IIRState*, int)> filterInPlace;
  std::function<StatusCode(Data, Data*, IIRState*, int)> one;  // empty for the DF1 kinds
  StatusCode (*getDelay)(const IIRState*, Ex*);
  StatusCode (*setDelay)(IIRState*, const Ex*);
  StatusCode (*free)(IIRState*);
  /// Whether integer outputs are rounded half to even (R1) rather than half away from zero (R2).
  bool halfToEven;
  StatusCode (*setTaps)(const Tap*, IIRState*);
};

/// The coefficients of Π (1 - p·z^-1), from z^0 up.
inline std::vector<LongComplex> FromRoots(const std::vector<LongComplex>& roots) {
  std::vector<LongComplex> c{1};
  for (const LongComplex& p : roots) {
    c.push_back(0);
    for (size_t j = c.size() - 1; j > 0; --j) c[j] -= p * c[j - 1];
  }
  return c;
}

/// Poles inside radius 0.9: conjugate pairs (and one real pole for an odd count) for real taps, free for complex ones.
inline std::vector<LongComplex> StablePoles(int count, bool complexTaps, unsigned seed) {
  std::mt19937 bits(seed);
  std::uniform_real_distribution<double> radius(0.1, 0.9), angle(0.2, 2.9);
  std::vector<LongComplex> poles;
  while (int(poles.size()) < count) {
    const LongComplex p = std::polar<long double>(radius(bits), angle(bits));
    if (complexTaps) {
      poles.push_back(p);
    } else if (int(poles.size()) + 1 == count) {
      poles.push_back(p.real());
    } else {
      poles.push_back(p);
      poles.push_back(std::conj(p));
    }
  }
  return poles;
}

/// Caller taps of a stable filter: arbitrary order `count`, or `count` sections. a0 is not 1, so normalisation shows.
template <class Tap>
std::vector<Tap> StableTaps(int count, bool biquad, unsigned seed) {
  std::mt19937 bits(seed);
  std::uniform_real_distribution<double> value(-1, 1);
  const auto tap = [&](LongComplex z) {
    if constexpr (!IsComplex<Tap>) z = z.real();
    return FromLong<Tap>(z);
  };
  const auto random = [&] { return LongComplex(value(bits), IsComplex<Tap> ? value(bits) : 0); };
  std::vector<Tap> taps;
  const int sections = biquad ? count : 1;
  const int order = biquad ? 2 : count;
  for (int s = 0; s < sections; ++s) {
    const LongComplex a0 = LongComplex(2) + random() * 0.5L;
    const std::vector<LongComplex> a = FromRoots(StablePoles(order, IsComplex<Tap>, seed * 31 + s));
    for (int k = 0; k <= order; ++k) taps.push_back(tap((k ? random() : LongComplex(1) + random() * 0.25L) * a0));
    for (int k = 0; k <= order; ++k) taps.push_back(tap(a[k] * a0));
  }
  return taps;
}

/// The filter of caller taps (as stored: each divided by a0 and rounded to Tap) on a whole signal, from rest.
template <class Tap>
std::vector<LongComplex> Reference(const std::vector<Tap>& taps, bool biquad, const std::vector<LongComplex>& x) {
  const int order = biquad ? 2 : int(taps.size()) / 2 - 1;
  const int sections = biquad ? int(taps.size()) / 6 : 1;
  std::vector<LongComplex> signal = x;
  for (int s = 0; s < sections; ++s) {
    const Tap* t = taps.data() + s * 2 * (order + 1);
    std::vector<LongComplex> b(order + 1), a(order + 1);
    const LongComplex a0 = ToLong(t[order + 1]);
    for (int k = 0; k <= order; ++k) {
      b[k] = ToLong(FromLong<Tap>(ToLong(t[k]) / a0));
      a[k] = k ? ToLong(FromLong<Tap>(ToLong(t[order + 1 + k]) / a0)) : 1;
    }
    std::vector<LongComplex> y(signal.size());
    for (size_t n = 0; n < signal.size(); ++n) {
      LongComplex sum = 0;
      for (int k = 0; k <= order && k <= int(n); ++k) sum += b[k] * signal[n - k] - (k ? a[k] * y[n - k] : 0);
      y[n] = sum;
    }
    signal = y;
  }
  return signal;
}

}  // namespace vrks::test

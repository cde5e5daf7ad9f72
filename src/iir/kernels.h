// The filter loops: TDF-II of arbitrary order, the TDF-II biquad cascade and the DF1 cascade, each taking a load policy
// (sample to double precision) and a store policy (double precision to sample). Taps are stored in Float32 or Float64
// (complex or not); arithmetic is always in double precision, and a Float32 delay value is rounded where it is stored.
// Products go through Times: the vectoriser would otherwise fuse some of them into the sums where the target has FMA.
#pragma once

#include <algorithm>
#include <cmath>

#include "common/complex.h"
#include "common/rounding.h"

namespace vrks::iir {

/// The double-precision type of the arithmetic on taps of type Tap.
template <class Tap>
using WideOf = WithPart<Tap, Float64>;

/// a·b, rounded before it is added: real or complex.
template <class W>
[[gnu::always_inline]] inline W Times(W a, W b) {
  if constexpr (IsComplex<W>) {
    return a * b;
  } else {
    return Unfused(a, b);
  }
}

template <class Tap>
[[gnu::always_inline]] inline WideOf<Tap> Widen(Tap x) {
  return PartsTo<Float64>(x);
}

/// A value as a delay element of type Tap holds it: rounded to Float32 for the single-precision taps.
template <class Tap>
[[gnu::always_inline]] inline WideOf<Tap> Kept(WideOf<Tap> x) {
  if constexpr (std::is_same_v<Part<Tap>, Float32>) {
    return EachPart([](Float64 part) { return Float64(Float32(part)); }, x);
  } else {
    return x;
  }
}

template <class Tap>
[[gnu::always_inline]] inline Tap Stored(WideOf<Tap> x) {
  return EachPart([](Float64 part) { return Part<Tap>(part); }, x);
}

// Load and store policies.

struct LoadWide {
  template <class T>
  [[gnu::always_inline]] auto operator()(T x) const {
    return PartsTo<Float64>(x);
  }
};

/// Rounds to the nearest Float32 (each part), or stores a double as it is.
struct StoreAsIs {
  template <class T, class W>
  [[gnu::always_inline]] void operator()(T* dst, W y) const {
    *dst = EachPart([](Float64 part) { return Part<T>(part); }, y);
  }
};

/// y · 2^-scaleFactor, exactly, as two factors that are never infinite, so that a zero output stays zero.
struct OutputScale {
  Float64 first, second;

  explicit OutputScale(int scaleFactor) {
    const int e = -std::clamp(scaleFactor, -2046, 2046);
    const int half = e >= -1022 && e <= 1022 ? e : e / 2;
    first = PowerOfTwo(half);
    second = PowerOfTwo(e - half);
  }
  [[gnu::always_inline]] Float64 operator()(Float64 y) const { return y * first * second; }
};

/// The output rules: R1 (ties to even) for the Float32-taps kinds, R2 (±0.5, then truncation: ties away from zero) for
/// the Float64-taps kinds. Out of range saturates; NaN gives INT32_MIN, so 0 in an Int16 output.
template <class Rounding>
struct StoreScaled {
  OutputScale scale;

  explicit StoreScaled(int scaleFactor) : scale(scaleFactor) {}
  template <class T, class W>
  [[gnu::always_inline]] void operator()(T* dst, W y) const {
    *dst = EachPart([this](Float64 part) { return RoundSaturate<Part<T>, Rounding>(scale(part)); }, y);
  }
};
using StoreR1 = StoreScaled<HalfToEven>;
using StoreR2 = StoreScaled<AddHalfAndTruncate>;

// Arbitrary order. Taps: b0..bN, then a1..aN. Delay: d0..d(N-1) and the spare element d(N), which is 0.

/// One sample. For N == 1 the spare element plays no part.
template <class Tap>
[[gnu::always_inline]] inline WideOf<Tap> ArbitraryStep(const Tap* taps, Tap* delay, int order, WideOf<Tap> x) {
  const Tap* a = taps + order;
  const WideOf<Tap> y = Times(Widen(taps[0]), x) + Widen(delay[0]);
  for (int k = 0; k < order - 1; ++k) {
    delay[k] = Stored<Tap>(Times(Widen(taps[k + 1]), x) - Times(Widen(a[k + 1]), y) + Widen(delay[k + 1]));
  }
  WideOf<Tap> last = Times(Widen(taps[order]), x) - Times(Widen(a[order]), y);
  if (order > 1) last = last + Widen(delay[order]);
  delay[order - 1] = Stored<Tap>(last);
  return y;
}

/// Two samples in the exact two-step form: the delay line is read and written once, for N >= 2.
template <class Tap>
inline void ArbitraryPair(const Tap* taps, Tap* delay, int order, WideOf<Tap> x0, WideOf<Tap> x1, WideOf<Tap>& y0,
                          WideOf<Tap>& y1) {
  const Tap* a = taps + order;
  const WideOf<Tap> b0 = Widen(taps[0]);
  y0 = Times(b0, x0) + Widen(delay[0]);
  y1 = Times(b0, x1) + (Times(Widen(taps[1]), x0) - Times(Widen(a[1]), y0) + Widen(delay[1]));
  for (int k = 0; k < order - 1; ++k) {
    delay[k] = Stored<Tap>(Times(Widen(taps[k + 1]), x1) - Times(Widen(a[k + 1]), y1) + Times(Widen(taps[k + 2]), x0) -
                           Times(Widen(a[k + 2]), y0) + Widen(delay[k + 2]));
  }
  delay[order - 1] = Stored<Tap>(Times(Widen(taps[order]), x1) - Times(Widen(a[order]), y1));
}

/// Orders 1 to 4 with taps and delay values in registers.
template <int N, class Tap, class Load, class Store, class Src, class Dst>
void ArbitrarySmall(const Tap* taps, Tap* delay, const Src* src, Dst* dst, int len, Load load, Store store) {
  using W = WideOf<Tap>;
  W b[N + 1], a[N + 1], d[N + 1];
  for (int k = 0; k <= N; ++k) {
    b[k] = Widen(taps[k]);
    a[k] = k ? Widen(taps[N + k]) : W{};
    d[k] = Widen(delay[k]);
  }
  int i = 0;
  if constexpr (N == 1) {
    for (; i < len; ++i) {
      const W x = load(src[i]);
      const W y = Times(b[0], x) + d[0];
      d[0] = Kept<Tap>(Times(b[1], x) - Times(a[1], y));
      store(dst + i, y);
    }
  } else {
    for (; i + 1 < len; i += 2) {
      const W x0 = load(src[i]), x1 = load(src[i + 1]);
      const W y0 = Times(b[0], x0) + d[0];
      const W y1 = Times(b[0], x1) + (Times(b[1], x0) - Times(a[1], y0) + d[1]);
      for (int k = 0; k < N - 1; ++k)
        d[k] =
            Kept<Tap>(Times(b[k + 1], x1) - Times(a[k + 1], y1) + Times(b[k + 2], x0) - Times(a[k + 2], y0) + d[k + 2]);
      d[N - 1] = Kept<Tap>(Times(b[N], x1) - Times(a[N], y1));
      store(dst + i, y0);
      store(dst + i + 1, y1);
    }
    if (i < len) {
      const W x = load(src[i]);
      const W y = Times(b[0], x) + d[0];
      for (int k = 0; k < N; ++k) d[k] = Kept<Tap>(Times(b[k + 1], x) - Times(a[k + 1], y) + d[k + 1]);
      store(dst + i, y);
    }
  }
  for (int k = 0; k < N; ++k) delay[k] = Stored<Tap>(d[k]);
}

template <class Tap, class Load, class Store, class Src, class Dst>
void ArbitraryOrder(const Tap* taps, Tap* delay, int order, const Src* src, Dst* dst, int len, Load load, Store store) {
  switch (order) {
    case 1: return ArbitrarySmall<1>(taps, delay, src, dst, len, load, store);
    case 2: return ArbitrarySmall<2>(taps, delay, src, dst, len, load, store);
    case 3: return ArbitrarySmall<3>(taps, delay, src, dst, len, load, store);
    case 4: return ArbitrarySmall<4>(taps, delay, src, dst, len, load, store);
    default: break;
  }
  int i = 0;
  for (; i + 1 < len; i += 2) {
    WideOf<Tap> y0, y1;
    ArbitraryPair(taps, delay, order, load(src[i]), load(src[i + 1]), y0, y1);
    store(dst + i, y0);
    store(dst + i + 1, y1);
  }
  if (i < len) store(dst + i, ArbitraryStep(taps, delay, order, load(src[i])));
}

// TDF-II biquad cascade. Taps: b0, b1, b2, a1, a2 per section. Delay: d0, d1 per section.

/// One sample through all sections; `record(section, input, output)` sees each section's signal.
template <class Tap, class Record>
[[gnu::always_inline]] inline WideOf<Tap> BiQuadStep(const Tap* taps, Tap* delay, int numBq, WideOf<Tap> x,
                                                     Record record) {
  for (int s = 0; s < numBq; ++s, taps += 5, delay += 2) {
    const WideOf<Tap> b0 = Widen(taps[0]), b1 = Widen(taps[1]), b2 = Widen(taps[2]);
    const WideOf<Tap> a1 = Widen(taps[3]), a2 = Widen(taps[4]);
    const WideOf<Tap> y = Times(b0, x) + Widen(delay[0]);
    delay[0] = Stored<Tap>(Times(b1, x) - Times(a1, y) + Widen(delay[1]));
    delay[1] = Stored<Tap>(Times(b2, x) - Times(a2, y));
    record(s, x, y);
    x = y;
  }
  return x;
}

inline constexpr auto RecordNothing = [](int, auto, auto) {};

/// G sections, taps and delay values in registers, over a chunk of double-precision samples in place.
template <int G, class Tap>
void BiQuadGroup(const Tap* taps, Tap* delay, WideOf<Tap>* signal, int len) {
  using W = WideOf<Tap>;
  W b0[G], b1[G], b2[G], a1[G], a2[G], d0[G], d1[G];
  for (int s = 0; s < G; ++s) {
    b0[s] = Widen(taps[5 * s]);
    b1[s] = Widen(taps[5 * s + 1]);
    b2[s] = Widen(taps[5 * s + 2]);
    a1[s] = Widen(taps[5 * s + 3]);
    a2[s] = Widen(taps[5 * s + 4]);
    d0[s] = Widen(delay[2 * s]);
    d1[s] = Widen(delay[2 * s + 1]);
  }
  for (int i = 0; i < len; ++i) {
    W x = signal[i];
    for (int s = 0; s < G; ++s) {
      const W y = Times(b0[s], x) + d0[s];
      d0[s] = Kept<Tap>(Times(b1[s], x) - Times(a1[s], y) + d1[s]);
      d1[s] = Kept<Tap>(Times(b2[s], x) - Times(a2[s], y));
      x = y;
    }
    signal[i] = x;
  }
  for (int s = 0; s < G; ++s) {
    delay[2 * s] = Stored<Tap>(d0[s]);
    delay[2 * s + 1] = Stored<Tap>(d1[s]);
  }
}

/// The cascade over a block: chunks of samples in double precision, each run through groups of up to four sections.
/// Every section sees exactly the values that it would see sample by sample.
template <class Tap, class Load, class Store, class Src, class Dst>
void BiQuadCascade(const Tap* taps, Tap* delay, int numBq, const Src* src, Dst* dst, int len, Load load, Store store) {
  constexpr int Chunk = 256;
  WideOf<Tap> signal[Chunk];
  for (int start = 0; start < len; start += Chunk) {
    const int n = std::min(Chunk, len - start);
    for (int i = 0; i < n; ++i) signal[i] = load(src[start + i]);
    for (int s = 0; s < numBq; s += 4) {
      const Tap* groupTaps = taps + 5 * s;
      Tap* groupDelay = delay + 2 * s;
      switch (std::min(4, numBq - s)) {
        case 1: BiQuadGroup<1>(groupTaps, groupDelay, signal, n); break;
        case 2: BiQuadGroup<2>(groupTaps, groupDelay, signal, n); break;
        case 3: BiQuadGroup<3>(groupTaps, groupDelay, signal, n); break;
        default: BiQuadGroup<4>(groupTaps, groupDelay, signal, n); break;
      }
    }
    for (int i = 0; i < n; ++i) store(dst + start + i, signal[i]);
  }
}

// DF1 cascade of Float32 taps and data. History per section: x(n-2), x(n-1), y(n-2), y(n-1).

/// One section over a block; src may be dst. The fed-back outputs keep double precision within the block.
inline void DF1Section(const Float32* taps, Float32* history, const Float32* src, Float32* dst, int len) {
  const Float64 b0 = taps[0], b1 = taps[1], b2 = taps[2], a1 = taps[3], a2 = taps[4];
  Float64 x2 = history[0], x1 = history[1], y2 = history[2], y1 = history[3];
  for (int i = 0; i < len; ++i) {
    const Float64 x = src[i];
    const Float64 y = Times(b0, x) + Times(b1, x1) + Times(b2, x2) - Times(a1, y1) - Times(a2, y2);
    dst[i] = Float32(y);
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
  }
  history[0] = Float32(x2);
  history[1] = Float32(x1);
  history[2] = Float32(y2);
  history[3] = Float32(y1);
}

inline void DF1Cascade(const Float32* taps, Float32* history, int numBq, const Float32* src, Float32* dst, int len) {
  for (int s = 0; s < numBq; ++s) DF1Section(taps + 5 * s, history + 4 * s, s ? dst : src, dst, len);
}

/// II30 on Int32 data: the TDF-II working values come from the DF1 history, the cascade runs, and the history is taken
/// from the last two samples.
template <class Store>
void DF1FromHistory(const Float64* taps, Float64* work, Float64* history, int numBq, const Int32* src, Int32* dst,
                    int len, Store store) {
  for (int s = 0; s < numBq; ++s) {
    const Float64* t = taps + 5 * s;
    const Float64* h = history + 4 * s;
    work[2 * s] = Times(t[1], h[1]) + Times(t[2], h[0]) - Times(t[3], h[3]) - Times(t[4], h[2]);
    work[2 * s + 1] = Times(t[2], h[1]) - Times(t[4], h[3]);
  }
  const auto last = [&](int i, int slot) {
    store(dst + i, BiQuadStep(taps, work, numBq, Float64(src[i]), [&](int s, Float64 x, Float64 y) {
            history[4 * s + slot] = x;
            history[4 * s + 2 + slot] = y;
          }));
  };
  if (len == 1) {
    for (int s = 0; s < numBq; ++s) {
      history[4 * s] = history[4 * s + 1];
      history[4 * s + 2] = history[4 * s + 3];
    }
    last(0, 1);
    return;
  }
  BiQuadCascade(taps, work, numBq, src, dst, len - 2, LoadWide{}, store);
  last(len - 2, 0);
  last(len - 1, 1);
}

}  // namespace vrks::iir

// The arithmetic of the complex power-of-two transforms: bit reversal, the in-cache radix-4 kernel and the short
// transforms. An inverse transform is the forward one of the data with real and imaginary parts exchanged, exchanged
// back: the access policies do the exchange as they load and store, so every kernel is written once, forward.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <utility>

#include "common/complex.h"
#include "common/memory.h"
#include "common/simd.h"
#include "dftkernels/dftkernels.h"
#include "fft/tables.h"

namespace vrks::fft {

/// Whether a direction exchanges the parts on load and store.
template <class Dir>
inline constexpr bool Swaps = std::same_as<Dir, Inverse>;

template <class P>
using Vec = simd::Vector<P>;

template <class P>
inline constexpr size_t Width = simd::Lanes<P>;

/// Interleaved complex data: point j at data[2j], data[2j + 1].
template <class P, class Dir>
struct Interleaved {
  using Direction = Dir;
  P* data;

  [[gnu::always_inline]] void Get(size_t j, P& re, P& im) const {
    re = data[2 * j];
    im = data[2 * j + 1];
    if constexpr (Swaps<Dir>) std::swap(re, im);
  }
  [[gnu::always_inline]] void Put(size_t j, P re, P im) const {
    if constexpr (Swaps<Dir>) std::swap(re, im);
    data[2 * j] = re;
    data[2 * j + 1] = im;
  }
  /// As many points from j on as V has lanes.
  template <simd::IsVector V>
  [[gnu::always_inline]] void Get(size_t j, V& re, V& im) const {
    constexpr size_t n = simd::LaneCount<V>;
    const V a = simd::LoadAs<V>(data + 2 * j), b = simd::LoadAs<V>(data + 2 * j + n);
    re = simd::Evens(a, b);
    im = simd::Odds(a, b);
    if constexpr (Swaps<Dir>) std::swap(re, im);
  }
  template <simd::IsVector V>
  [[gnu::always_inline]] void Put(size_t j, V re, V im) const {
    constexpr size_t n = simd::LaneCount<V>;
    if constexpr (Swaps<Dir>) std::swap(re, im);
    simd::Store(data + 2 * j, simd::InterleaveLow(re, im));
    simd::Store(data + 2 * j + n, simd::InterleaveHigh(re, im));
  }
  Interleaved At(size_t j) const { return {data + 2 * j}; }
};

/// Split complex data: point j at re[j], im[j].
template <class P, class Dir>
struct Split {
  P* re;
  P* im;

  [[gnu::always_inline]] void Get(size_t j, P& r, P& i) const {
    r = re[j];
    i = im[j];
    if constexpr (Swaps<Dir>) std::swap(r, i);
  }
  [[gnu::always_inline]] void Put(size_t j, P r, P i) const {
    if constexpr (Swaps<Dir>) std::swap(r, i);
    re[j] = r;
    im[j] = i;
  }
  template <simd::IsVector V>
  [[gnu::always_inline]] void Get(size_t j, V& r, V& i) const {
    r = simd::LoadAs<V>(re + j);
    i = simd::LoadAs<V>(im + j);
    if constexpr (Swaps<Dir>) std::swap(r, i);
  }
  template <simd::IsVector V>
  [[gnu::always_inline]] void Put(size_t j, V r, V i) const {
    if constexpr (Swaps<Dir>) std::swap(r, i);
    simd::Store(re + j, r);
    simd::Store(im + j, i);
  }
  Split At(size_t j) const { return {re + j, im + j}; }
};

/// Interleaved data laid out in strips while the passes between the first and the last run: each run of W points (W
/// the lanes of a register) as W real parts, then W imaginary parts, so that those passes load and store whole
/// registers without a shuffle. A run of points occupies the same memory in both layouts.
template <class P>
struct Strips {
  static constexpr size_t W = Width<P>;
  P* data;

  /// Where the real part of point j lies.
  static size_t Real(size_t j) { return j + j / W * W; }

  [[gnu::always_inline]] void Get(size_t j, P& re, P& im) const {
    re = data[Real(j)];
    im = data[Real(j) + W];
  }
  [[gnu::always_inline]] void Put(size_t j, P re, P im) const {
    data[Real(j)] = re;
    data[Real(j) + W] = im;
  }
  /// As many points from j on as V has lanes, which must lie in one run (a whole run when V is a register).
  template <simd::IsVector V>
  [[gnu::always_inline]] void Get(size_t j, V& re, V& im) const {
    const size_t at = At<V>(j);
    re = simd::LoadAs<V>(data + at);
    im = simd::LoadAs<V>(data + at + W);
  }
  template <simd::IsVector V>
  [[gnu::always_inline]] void Put(size_t j, V re, V im) const {
    const size_t at = At<V>(j);
    simd::Store(data + at, re);
    simd::Store(data + at + W, im);
  }
  template <class V>
  static size_t At(size_t j) {
    if constexpr (simd::LaneCount<V> == W) {
      return 2 * j;
    } else {
      return Real(j);
    }
  }
  /// j is a multiple of W.
  Strips At(size_t j) const { return {data + 2 * j}; }
};

// Bit reversal by the pair table (order p >= 2, N = 2^p, h = N/2). Index i = f·h + 2j + e reverses to
// e·h + 2·rev(j) + f, where rev(j) is the (p-2)-bit reversal that the table lists; a word holds 4 times its index.

template <class E>
void BitRevInplace(E* x, size_t n, const Int32* pairs) {
  if (n < 4) return;
  const size_t h = n / 2;
  const Int32* word = pairs;
  for (; *word != 0; word += 2) {
    const size_t j = size_t(word[0]) / 2, k = size_t(word[1]) / 2;
    std::swap(x[j], x[k]);
    std::swap(x[j + 1], x[h + k]);
    std::swap(x[h + j], x[k + 1]);
    std::swap(x[h + j + 1], x[h + k + 1]);
  }
  std::swap(x[1], x[h]);
  for (const Int32* fixed = pairs + n / 4 - 1; *fixed != 0; --fixed) {
    const size_t j = size_t(*fixed) / 2;
    std::swap(x[j + 1], x[h + j]);
  }
}

/// Source and destination must not overlap.
template <class E>
void BitRevCopy(const E* x, E* y, size_t n, const Int32* pairs) {
  if (n < 8) {
    for (size_t i = 0; i < n; ++i) y[i] = x[i];
    if (n == 4) std::swap(y[1], y[2]);
    return;
  }
  const size_t h = n / 2;
  const auto place = [&](size_t j, size_t k) {
    y[k] = x[j];
    y[k + 1] = x[h + j];
    y[h + k] = x[j + 1];
    y[h + k + 1] = x[h + j + 1];
  };
  const Int32* word = pairs;
  for (; *word != 0; word += 2) {
    const size_t j = size_t(word[0]) / 2, k = size_t(word[1]) / 2;
    place(j, k);
    place(k, j);
  }
  place(0, 0);
  for (const Int32* fixed = pairs + n / 4 - 1; *fixed != 0; --fixed) place(size_t(*fixed) / 2, size_t(*fixed) / 2);
}

// Butterflies on any number type: a scalar or a vector with one point per lane.

template <class T>
[[gnu::always_inline]] inline void Rotate(T& re, T& im, T wr, T wi) {
  const T r = Unfused(re, wr) - Unfused(im, wi);
  im = Unfused(re, wi) + Unfused(im, wr);
  re = r;
}

/// The radix-4 butterfly on the transforms of the residues 0, 2, 1 and 3 of one group (the bit reversal puts residue 2
/// before residue 1), already multiplied by their factors.
template <class T>
[[gnu::always_inline]] inline void Radix4(T& r0, T& i0, T& r1, T& i1, T& r2, T& i2, T& r3, T& i3) {
  const T sr = r0 + r1, si = i0 + i1, tr = r0 - r1, ti = i0 - i1;
  const T ur = r2 + r3, ui = i2 + i3, vr = r2 - r3, vi = i2 - i3;
  r0 = sr + ur;
  i0 = si + ui;
  r2 = sr - ur;
  i2 = si - ui;
  r1 = tr + vi;
  i1 = ti - vr;
  r3 = tr - vi;
  i3 = ti + vr;
}

template <class T>
[[gnu::always_inline]] inline void Scale(T& re, T& im, T scale) {
  re = re * scale;
  im = im * scale;
}

/// How many neighbouring points a V holds: a vector one per lane, a scalar one.
template <class V>
constexpr size_t LanesOf() {
  if constexpr (simd::IsVector<V>) {
    return simd::LaneCount<V>;
  } else {
    return 1;
  }
}

template <class V, class P>
[[gnu::always_inline]] inline V LoadLanes(const P* at) {
  if constexpr (simd::IsVector<V>) {
    return simd::LoadAs<V>(at);
  } else {
    return *at;
  }
}

template <class V, class P>
[[gnu::always_inline]] inline V BroadcastLanes(P value) {
  if constexpr (simd::IsVector<V>) {
    return simd::Broadcast<V>(value);
  } else {
    return value;
  }
}

/// The butterflies of one group of a radix-4 pass of span S, from `x` into `y`, as many neighbouring k at once as V has
/// lanes (V may be the scalar P). All four inputs of a butterfly are read before its outputs are stored.
template <bool scaled, class V, class X, class Y, class P>
[[gnu::always_inline]] inline void Radix4Group(X x, Y y, size_t span, const P* w, P scale) {
  constexpr size_t L = LanesOf<V>();
  const V vscale = BroadcastLanes<V>(scale);
  const auto load = [](const P* at) { return LoadLanes<V>(at); };
  for (size_t k = 0; k < span; k += L) {
    V r0, i0, r1, i1, r2, i2, r3, i3;
    x.Get(k, r0, i0);
    x.Get(span + k, r1, i1);
    x.Get(2 * span + k, r2, i2);
    x.Get(3 * span + k, r3, i3);
    Rotate(r1, i1, load(w + 2 * span + k), load(w + 3 * span + k));
    Rotate(r2, i2, load(w + k), load(w + span + k));
    Rotate(r3, i3, load(w + 4 * span + k), load(w + 5 * span + k));
    Radix4(r0, i0, r1, i1, r2, i2, r3, i3);
    if constexpr (scaled) Scale(r0, i0, vscale), Scale(r1, i1, vscale), Scale(r2, i2, vscale), Scale(r3, i3, vscale);
    y.Put(k, r0, i0);
    y.Put(span + k, r1, i1);
    y.Put(2 * span + k, r2, i2);
    y.Put(3 * span + k, r3, i3);
  }
}

/// One radix-4 pass of span S >= 2 over n points with factors `w` (six runs of S values), from `x` into `y`, which
/// may be the same memory in another layout. With `scaled`, every output is multiplied by `scale` as it is stored.
template <bool scaled, class X, class Y, class P>
void Radix4Pass(X x, Y y, size_t n, size_t span, const P* w, P scale) {
  constexpr size_t W = Width<P>;
  for (size_t g = 0; g < n; g += 4 * span) {
    if (span >= W) {
      Radix4Group<scaled, Vec<P>>(x.At(g), y.At(g), span, w, scale);
    } else if (span < 4) {
      Radix4Group<scaled, P>(x.At(g), y.At(g), span, w, scale);
    } else if constexpr (W > 4) {
      // A span of 4 in registers of 8 or 16 lanes: a register of 4.
      Radix4Group<scaled, simd::Vector<P, 4>>(x.At(g), y.At(g), span, w, scale);
    }
  }
}

// The first radix-4 pass on interleaved data without scaling, a group of four neighbouring points at a time, in
// 16-byte registers: two points per register in single precision, one in double. The parts are exchanged on load
// and store for the inverse.

template <class P>
using FirstPassVector = simd::Vector<P, 16 / sizeof(P)>;

template <class Dir, class V>
[[gnu::always_inline]] inline V Exchanged(V v) {
  if constexpr (Swaps<Dir>) return simd::SwapPairs(v);
  return v;
}

/// Points 0 and 1 of a group in `a`, points 2 and 3 in `b`, as loaded; the group is stored at `to`.
template <class Dir, class V, class P>
[[gnu::always_inline]] inline void FirstPassGroup(V a, V b, P* to) {
  // -i·v is (v.im, -v.re).
  const V flip{1, 1, 1, -1};
  a = Exchanged<Dir>(a), b = Exchanged<Dir>(b);
  const V p = simd::Shuffle(a, b, [](size_t i, size_t) { return i < 2 ? i : i + 2; });             // a0 a2
  const V q = simd::Shuffle(a, b, [](size_t i, size_t) { return i < 2 ? i + 2 : i + 4; });         // a1 a3
  const V sum = p + q, difference = p - q;                                                         // s u, t v
  const V e = simd::Shuffle(sum, difference, [](size_t i, size_t) { return i < 2 ? i : i + 2; });  // s t
  const V f = simd::Shuffle(sum, difference, [](size_t i, size_t) { return i < 2 ? i + 2 : 9 - i; });
  const V rotated = f * flip;  // u, (v.im, -v.re)
  simd::Store(to, Exchanged<Dir>(e + rotated));
  simd::Store(to + 4, Exchanged<Dir>(e - rotated));
}

/// Points 0 to 3 of a group, one per register, as loaded.
template <class Dir, class V, class P>
[[gnu::always_inline]] inline void FirstPassGroup(V a0, V a1, V a2, V a3, P* to) {
  const V flip{1, -1};
  a0 = Exchanged<Dir>(a0), a1 = Exchanged<Dir>(a1), a2 = Exchanged<Dir>(a2), a3 = Exchanged<Dir>(a3);
  const V s = a0 + a1, t = a0 - a1, u = a2 + a3, v = a2 - a3;
  const V rotated = simd::SwapPairs(v) * flip;
  simd::Store(to, Exchanged<Dir>(s + u));
  simd::Store(to + 2, Exchanged<Dir>(t + rotated));
  simd::Store(to + 4, Exchanged<Dir>(s - u));
  simd::Store(to + 6, Exchanged<Dir>(t - rotated));
}

template <class P, class Dir>
void FirstPassInterleaved(P* data, size_t n) {
  using V = FirstPassVector<P>;
  const auto load = [data](size_t at) { return simd::LoadAs<V>(data + at); };
  for (size_t g = 0; g < 2 * n; g += 8) {
    if constexpr (sizeof(P) == 4) {
      FirstPassGroup<Dir>(load(g), load(g + 4), data + g);
    } else {
      FirstPassGroup<Dir>(load(g), load(g + 2), load(g + 4), load(g + 6), data + g);
    }
  }
}

/// The copying bit reversal and the first radix-4 pass at once, for interleaved data of n >= 64 points. Group g of the
/// pass takes the points rev(g) + m·n/4 of `src`, for m = 0, 2, 1, 3, where rev reverses the bits of an index below
/// n/4, and holds the same values as after BitRevCopy. The groups run K at a time, K being the points a register
/// holds: the source points b·K to b·K + K - 1 are those of the groups rev(b·K) + rev(k)·n/(4K), where rev(k) reverses
/// the bits of an index below K, so each of the four points of a group comes from one contiguous load, every lane
/// does what FirstPassGroup does to one point, and a transposition gives each group its four points in a row.
/// `src` and `dst` must not overlap.
template <class P, class Dir>
void BitRevFirstPass(const P* src, P* dst, size_t n) {
  // At most four points to a register, so that a transposition gives whole registers to each group.
  using V = simd::Vector<P, std::min<size_t>(simd::Lanes<P>, 8)>;
  constexpr size_t K = simd::LaneCount<V> / 2, PerGroup = 4 / K;
  // -i·v is (v.im, -v.re); for the inverse, i·v is (-v.im, v.re), which gives the bits that exchanging the parts
  // of every point around the forward butterfly gives.
  V flip;
  for (size_t i = 0; i < 2 * K; ++i) flip[i] = (i % 2 == 0) == Swaps<Dir> ? P(-1) : P(1);
  const size_t quarter = n / 4, blocks = quarter / K;
  size_t base = 0;  // rev(b·K), the reversal of b over the bits of an index below `blocks`
  for (size_t b = 0; b < blocks; ++b) {
    const P* x = src + 2 * K * b;
    const auto load = [x, quarter](size_t m) { return simd::LoadAs<V>(x + 2 * m * quarter); };
    const V a0 = load(0), a2 = load(1), a1 = load(2), a3 = load(3);
    const V s = a0 + a1, t = a0 - a1, u = a2 + a3, v = a2 - a3;
    const V rotated = simd::SwapPairs(v) * flip;
    V y[4] = {s + u, t + rotated, s - u, t - rotated};
    simd::TransposeRuns<2>(y[0], y[1], y[2], y[3]);
    P* to = dst + 8 * base;
    [&]<size_t... k>(std::index_sequence<k...>) {
      // Lane k's group lies rev(k)·blocks groups on, rev reversing the bits of an index below K.
      constexpr size_t reversed[4] = {0, K / 2, K / 4, 3 * K / 4};
      ((simd::Store(to + 8 * reversed[k / PerGroup] * blocks + 2 * K * (k % PerGroup), y[k])), ...);
    }
    (std::make_index_sequence<4>{});
    size_t bit = blocks / 2;
    while (bit != 0 && (base & bit) != 0) {
      base ^= bit;
      bit /= 2;
    }
    base |= bit;
  }
}

/// The first pass: radix 4 without factors (even orders) or radix 2 (odd orders), over groups of 4 or 2 points.
template <bool scaled, class A, class P>
void FirstPass(A a, size_t n, bool radix2, P scale) {
  if constexpr (!scaled && requires { a.data; }) {
    if (n >= 4) return FirstPassInterleaved<P, typename A::Direction>(a.data, n);
  }
  if (radix2) {
    for (size_t g = 0; g < n; g += 2) {
      P r0, i0, r1, i1;
      a.Get(g, r0, i0);
      a.Get(g + 1, r1, i1);
      P sr = r0 + r1, si = i0 + i1, dr = r0 - r1, di = i0 - i1;
      if constexpr (scaled) Scale(sr, si, scale), Scale(dr, di, scale);
      a.Put(g, sr, si);
      a.Put(g + 1, dr, di);
    }
    return;
  }
  for (size_t g = 0; g < n; g += 4) {
    P r0, i0, r1, i1, r2, i2, r3, i3;
    a.Get(g, r0, i0);
    a.Get(g + 1, r1, i1);
    a.Get(g + 2, r2, i2);
    a.Get(g + 3, r3, i3);
    Radix4(r0, i0, r1, i1, r2, i2, r3, i3);
    if constexpr (scaled) Scale(r0, i0, scale), Scale(r1, i1, scale), Scale(r2, i2, scale), Scale(r3, i3, scale);
    a.Put(g, r0, i0);
    a.Put(g + 1, r1, i1);
    a.Put(g + 2, r2, i2);
    a.Put(g + 3, r3, i3);
  }
}

/// The last pass of an odd order: radix 2 of span n/2 with factors w_n^k (two runs of n/2 values), from `x` into `y`.
template <bool scaled, class V, class X, class Y, class P>
void Radix2Pass(X x, Y y, size_t n, const P* w, P scale) {
  constexpr size_t L = LanesOf<V>();
  const size_t half = n / 2;
  const V vscale = BroadcastLanes<V>(scale);
  for (size_t k = 0; k < half; k += L) {
    V r0, i0, r1, i1;
    x.Get(k, r0, i0);
    x.Get(half + k, r1, i1);
    Rotate(r1, i1, LoadLanes<V>(w + k), LoadLanes<V>(w + half + k));
    V sr = r0 + r1, si = i0 + i1, dr = r0 - r1, di = i0 - i1;
    if constexpr (scaled) Scale(sr, si, vscale), Scale(dr, di, vscale);
    y.Put(k, sr, si);
    y.Put(half + k, dr, di);
  }
}

/// The passes after the first: the first of them reads `a`, they work in `s` (which may be `a`), and the last writes
/// `d` (`a` or `s`), multiplied by `scale` when `scaled`. When `s` is another layout, the order is at least 6: there
/// are two radix-4 passes at least, and every pass's groups span whole runs of points.
template <class A, class S, class D, class P>
void LaterPasses(A a, S s, D d, int p, const P* table, bool scaled, P scale) {
  const size_t n = size_t{1} << p;
  const bool radix2Pass = EndsWithRadix2(p);
  const auto pass = [&](auto x, auto y, size_t span, bool last) {
    (scaled && last) ? Radix4Pass<true>(x, y, n, span, table, scale) : Radix4Pass<false>(x, y, n, span, table, scale);
  };
  for (size_t span = 4; 4 * span <= Radix4End(p); span *= 4) {
    const bool last = !radix2Pass && 16 * span > Radix4End(p);
    if (span == 4) {
      pass(a, s, span, last);
    } else if (last) {
      pass(s, d, span, last);
    } else {
      pass(s, s, span, last);
    }
    table += 6 * span;
  }
  if (radix2Pass) {
    constexpr size_t W = Width<P>;
    if (n / 2 >= W) {
      scaled ? Radix2Pass<true, Vec<P>>(s, d, n, table, scale) : Radix2Pass<false, Vec<P>>(s, d, n, table, scale);
    } else {
      scaled ? Radix2Pass<true, P>(s, d, n, table, scale) : Radix2Pass<false, P>(s, d, n, table, scale);
    }
  }
}

/// Whether the in-cache kernel of order p works on `a` in strips.
template <class A>
constexpr bool InStrips(int p) {
  constexpr bool interleaved = requires(A a) { a.data; };
  return interleaved && p >= 6;
}

/// The in-cache kernel after its first pass. With `toStrips`, where InStrips holds, it leaves its result in strips.
template <bool toStrips = false, class A, class P>
void BlockAfterFirstPass(A a, int p, const P* table, bool scaled, P scale) {
  if constexpr (requires { a.data; }) {
    const Strips<P> s{a.data};
    if (p >= 6) {
      if constexpr (toStrips) return LaterPasses(a, s, s, p, table, scaled, scale);
      return LaterPasses(a, s, a, p, table, scaled, scale);
    }
  }
  LaterPasses(a, a, a, p, table, scaled, scale);
}

/// The in-cache kernel: n = 2^p points (2 to 1024) in bit-reversed order become their transform in natural order, in
/// place, multiplied by `scale` when `scaled` (once, in the last pass). `table` is the radix-4 table of order p.
template <class A, class P>
void Block(A a, int p, const P* table, bool scaled = false, P scale = 1) {
  const size_t n = size_t{1} << p;
  const bool radix4Passes = 16 <= Radix4End(p), radix2Pass = EndsWithRadix2(p);
  if (scaled && !radix4Passes && !radix2Pass) {
    FirstPass<true>(a, n, p == 1, scale);
    return;
  }
  FirstPass<false>(a, n, p == 1, scale);
  BlockAfterFirstPass(a, p, table, scaled, scale);
}

/// The magnitudes of the 32-point factors: cos(2πe/32) for e = 0 to 8. The double sin(π/16) is one unit below the
/// nearest double, as every 32-point kernel uses it.
template <class P>
inline constexpr P Cos32[9] = {1,           0.98078525f, 0.9238795f,  0.8314696f, 0.70710677f,
                               0.55557024f, 0.38268343f, 0.19509032f, 0};
template <>
inline constexpr Float64 Cos32<Float64>[9] = {1,
                                              0.9807852804032304,
                                              0.9238795325112867,
                                              0.8314696123025452,
                                              0.7071067811865476,
                                              0.5555702330196022,
                                              0.3826834323650898,
                                              0.19509032201612825,
                                              0};

/// W^e = (cos, -sin) of 2πe/32 for e = 0 to 31, by quarter turns from the magnitudes.
template <class P>
inline constexpr auto W32 = [] {
  std::array<Complex<P>, 32> w{};
  for (int e = 0; e < 32; ++e) {
    Complex<P> v{Cos32<P>[e % 8], -Cos32<P>[8 - e % 8]};
    for (int turn = 0; turn < e / 8; ++turn) v = {v.im, -v.re};  // times -i
    w[size_t(e)] = v;
  }
  return w;
}();

/// The 32-point transform as 4 × 8: a radix-4 step over quadruples eight apart (where a scale multiplies the
/// first-stage values), the factors W^(m·k), and four 8-point transforms of three radix-2 steps, each output stored
/// at its natural place. It reads all its input before it stores, so the source may be the destination.
template <bool scaled, class P, class Src, class Dst>
void Order32(Src src, Dst dst, P scale) {
  using C = Complex<P>;
  const auto minusI = [](C v) { return C{v.im, -v.re}; };
  C y[4][8];
#pragma GCC unroll 8
  for (size_t k = 0; k < 8; ++k) {
    C a[4];
    for (size_t q = 0; q < 4; ++q) src.Get(k + 8 * q, a[q].re, a[q].im);
    C p = a[0] + a[2], q = a[0] - a[2], r = a[1] + a[3], t = a[1] - a[3];
    if constexpr (scaled) p = p * scale, q = q * scale, r = r * scale, t = t * scale;
    y[0][k] = p + r;
    y[2][k] = p - r;
    y[1][k] = q + minusI(t);
    y[3][k] = q - minusI(t);
  }
  for (size_t m = 1; m < 4; ++m) {
    for (size_t k = 1; k < 8; ++k) {
      const size_t e = m * k;
      y[m][k] = e == 8 ? minusI(y[m][k]) : y[m][k] * W32<P>[e];
    }
  }
  C x[32];
  for (size_t m = 0; m < 4; ++m) {
    const C* z = y[m];
    C a[4], b[4];
    for (size_t k = 0; k < 4; ++k) a[k] = z[k] + z[k + 4], b[k] = z[k] - z[k + 4];
    const C e[4] = {a[0] + a[2], b[0] + minusI(b[2]), a[0] - a[2], b[0] - minusI(b[2])};
    const C o[4] = {a[1] + a[3], b[1] + minusI(b[3]), a[1] - a[3], b[1] - minusI(b[3])};
    for (size_t j = 0; j < 4; ++j) {
      const C rotated = j == 0 ? o[0] : j == 2 ? minusI(o[2]) : o[j] * W32<P>[4 * j];
      x[4 * j + m] = e[j] + rotated;
      x[4 * j + 16 + m] = e[j] - rotated;
    }
  }
  for (size_t i = 0; i < 32; ++i) dst.Put(i, x[i].re, x[i].im);
}

}  // namespace vrks::fft

// The fixed-point path of the 16-bit transforms on four 32-bit lanes: the same butterflies, factors, splits and
// roundings as fixed.h, in the same order, so the same bits. The 64-bit working values of fixed.h are needed only
// where a value leaves 32 bits, which a loud real spectrum on its way back can make happen. Before every stage this
// path therefore bounds the values it holds, by bounds carried through the stages or, where those are too loose, by
// the values themselves; where the stage could carry one beyond 32 bits it gives up, and the caller runs fixed.h from
// the source instead. Where every value stays within 32 bits, the wrapping 32-bit sums and
// the split products below give exactly the 64-bit results.
//
// Data are held as separate real and imaginary arrays of Int32, of at least n + 4 values for 8 <= n <= 256 points, and
// of 2n values for 64 and 128 points, whose stages in lanes take the second half.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "common/simd.h"
#include "fft/fixed.h"

namespace vrks::fft::quad {

using Quad = simd::Vector<Int32, 4>;
using UQuad = simd::Vector<UInt32, 4>;
using Pairs = simd::Vector<Int16, 8>;

using simd::MultiplyAddPairs;

[[gnu::always_inline]] inline Quad Load(const Int32* p) { return simd::LoadAs<Quad>(p); }
[[gnu::always_inline]] inline void Store(Int32* p, Quad v) { simd::Store(p, v); }

/// A complex quad: four points.
struct Points {
  Quad re, im;
};

[[gnu::always_inline]] inline Points LoadPoints(const Int32* re, const Int32* im, size_t at) {
  return {Load(re + at), Load(im + at)};
}
[[gnu::always_inline]] inline void StorePoints(Int32* re, Int32* im, size_t at, Points p) {
  Store(re + at, p.re), Store(im + at, p.im);
}

[[gnu::always_inline]] inline Points operator+(Points a, Points b) { return {a.re + b.re, a.im + b.im}; }
[[gnu::always_inline]] inline Points operator-(Points a, Points b) { return {a.re - b.re, a.im - b.im}; }

/// The halves of two values u and w that the Q14 product multiplies: (lo(u), lo(w)) and (hi(u), hi(w)) as Int16 pairs
/// in each lane, as Lo and Hi of fixed.h give them for values of 32 bits.
struct Halved {
  Pairs lo, hi;
};

[[gnu::always_inline]] inline Halved Halve(Quad u, Quad w) {
  // The 16-bit halves of u and w side by side: (lo, hi) pairs of points 0 and 1, then of points 2 and 3.
  const Quad first = Quad(simd::InterleaveLow(Pairs(u), Pairs(w))),
             second = Quad(simd::InterleaveHigh(Pairs(u), Pairs(w)));
  const Quad low = simd::Evens(first, second), high = simd::Odds(first, second);
  return {Pairs(simd::Vector<UInt16, 8>(low) >> 1), Pairs(high)};
}

/// The same by masks and shifts in place of shuffles: more operations, but fewer of them on the units that shuffle
/// and shift, which is what bounds the loops of the real post- and pre-processing.
[[gnu::always_inline]] inline Halved HalveByMasks(Quad u, Quad w) {
  const UQuad low = (UQuad(u) & 0xffff) | (UQuad(w) << 16), high = (UQuad(u) >> 16) | (UQuad(w) & 0xffff0000);
  return {Pairs(simd::Vector<UInt16, 8>(low) >> 1), Pairs(high)};
}

/// Q14 of fixed.h with the coefficient pair (a, b) of each lane: the low halves rounded, the high ones exact. The sum
/// wraps as 32-bit arithmetic does, which is exact whenever the result fits.
[[gnu::always_inline]] inline Quad Q14(Pairs coefficients, Halved h) {
  const Quad low = (MultiplyAddPairs(h.lo, coefficients) + 4096) >> 13;
  return Quad(UQuad(low) + (UQuad(MultiplyAddPairs(h.hi, coefficients)) << 2));
}

/// The same with `twice` the coefficients for the high halves, as Int16 (so wrapping where a coefficient is 16384):
/// one shift fewer, for loops whose shift units are the busy ones. Exact wherever no coefficient of `twice` wrapped.
[[gnu::always_inline]] inline Quad Q14(Pairs coefficients, Pairs twice, Halved h) {
  const Quad low = (MultiplyAddPairs(h.lo, coefficients) + 4096) >> 13;
  const UQuad high = UQuad(MultiplyAddPairs(h.hi, twice));
  return Quad(UQuad(low) + high + high);
}

/// RotateQ14 with (C, S) and (-S, C) of each lane.
[[gnu::always_inline]] inline Points Rotate(Points y, Pairs cs, Pairs ns) {
  const Halved h = Halve(y.re, y.im);
  return {Q14(cs, h), Q14(ns, h)};
}

/// The coefficient pair (a, b) in every lane.
constexpr Pairs Coefficients(Int16 a, Int16 b) { return Pairs{a, b, a, b, a, b, a, b}; }

/// The sums of one radix-4 butterfly, before any factor.
struct Butterfly {
  Points y0, y1, y2, y3, u1, w1;
};

[[gnu::always_inline]] inline Butterfly Combine(Points a0, Points a1, Points a2, Points a3) {
  const Points u0 = a0 + a2, u1 = a0 - a2, w0 = a1 + a3, w1 = a1 - a3;
  return {u0 + w0, {u1.re + w1.im, u1.im - w1.re}, u0 - w0, {u1.re - w1.im, u1.im + w1.re}, u1, w1};
}

/// Outputs 1 to 3 of a butterfly at an eighth of a turn (j = L/8 of FixedRadix4).
struct Outputs {
  Points p1, p2, p3;
};

[[gnu::always_inline]] inline Outputs EighthTurn(const Butterfly& f) {
  constexpr Pairs Plus = Coefficients(11585, 11585), Minus = Coefficients(-11585, 11585);
  const Quad a = f.u1.re - f.w1.re, b = f.u1.im + f.w1.im, c = f.u1.im - f.w1.im, d = -(f.u1.re + f.w1.re);
  const Halved ab = Halve(a, b), cd = Halve(c, d);
  return {{f.y2.im, -f.y2.re}, {Q14(Plus, ab), Q14(Plus, cd)}, {Q14(Minus, ab), Q14(Minus, cd)}};
}

// The factors of the stages that rotate, at compile time: for a block of L points and j < L/4, in groups of four j,
// the pairs (C, S) then (-S, C) of the factors at j, 2j and 3j, as FillTwiddleQ14 gives them for any order.

/// The Q14 sine of k/1024 turns, 0 <= k <= 256.
constexpr Int16 SineQ14(size_t k) { return k == 256 ? Int16(16384) : StaticQ14::values[k]; }

/// (C, S) of the factor k/n turns, n a power of two from 4 to 1024.
constexpr std::array<Int16, 2> FactorQ14(size_t k, size_t n) {
  const size_t turn = k * (1024 / n), r = turn % 256;
  const Int16 c = SineQ14(256 - r), s = SineQ14(r);
  switch (turn / 256) {
    case 0: return {c, s};
    case 1: return {Int16(-s), c};
    case 2: return {Int16(-c), Int16(-s)};
    default: return {s, Int16(-c)};
  }
}

template <size_t L>
struct StageFactors {
  static constexpr size_t Groups = L / 16;
  alignas(16) static constexpr std::array<Int16, 48 * Groups> values = [] {
    std::array<Int16, 48 * Groups> table{};
    for (size_t g = 0; g < Groups; ++g) {
      for (size_t r = 1; r <= 3; ++r) {
        for (size_t lane = 0; lane < 4; ++lane) {
          const auto [c, s] = FactorQ14(r * (4 * g + lane), L);
          Int16* e = table.data() + 48 * g + 16 * (r - 1) + 2 * lane;
          e[0] = c, e[1] = s, e[8] = Int16(-s), e[9] = c;
        }
      }
    }
    return table;
  }();
};

inline const Int16* FactorsOf(size_t l) {
  switch (l) {
    case 16: return StageFactors<16>::values.data();
    case 32: return StageFactors<32>::values.data();
    case 64: return StageFactors<64>::values.data();
    case 128: return StageFactors<128>::values.data();
    default: return StageFactors<256>::values.data();
  }
}

/// Lanes of `mask` (all ones) from `from`, the others from `to`.
[[gnu::always_inline]] inline Points Select(Quad mask, Points from, Points to) {
  return {mask ? from.re : to.re, mask ? from.im : to.im};
}

/// Which lanes of four butterflies take no factor (j = 0) or the products of an eighth of a turn (j = L/8).
enum class Special { None, First, Eighth, Both };

/// Where four butterflies of a radix-4 stage leave output k, the points p + k·q: in place.
struct InPlace {
  Int32 *re, *im;
  size_t p, q;

  [[gnu::always_inline]] void operator()(size_t k, Points o) const { StorePoints(re, im, p + k * q, o); }
  [[gnu::always_inline]] void Finish() const {}
};

/// Four quads as columns: lane k of column c is value c of quad k. By pairs of unpacks, Int32 then Int64, which take
/// one shuffle each: eight for four quads.
[[gnu::always_inline]] inline void Transpose(Quad& a, Quad& b, Quad& c, Quad& d) {
  using Longs = simd::Vector<Int64, 2>;
  const Longs ab0 = Longs(simd::InterleaveLow(a, b)), ab1 = Longs(simd::InterleaveHigh(a, b));
  const Longs cd0 = Longs(simd::InterleaveLow(c, d)), cd1 = Longs(simd::InterleaveHigh(c, d));
  a = Quad(simd::InterleaveLow(ab0, cd0)), b = Quad(simd::InterleaveHigh(ab0, cd0));
  c = Quad(simd::InterleaveLow(ab1, cd1)), d = Quad(simd::InterleaveHigh(ab1, cd1));
}

/// Points at, at + stride, ... of four quads as columns: lane k of column c is value c of quad k.
[[gnu::always_inline]] inline void Transpose(Points& a, Points& b, Points& c, Points& d) {
  Transpose(a.re, b.re, c.re, d.re);
  Transpose(a.im, b.im, c.im, d.im);
}

/// Or, in the stage of a single block of 64 or 128 points, into lanes: its outputs k = 0 to 3 are points p to p + 3 of
/// its four blocks, and quad i at 4i of `re` and `im` takes point i of blocks 0, 2, 1 and 3 in lanes 0 to 3, the
/// order in which the last stages take them.
struct IntoLanes {
  Int32 *re, *im;
  size_t p;
  Points o[4];

  [[gnu::always_inline]] void operator()(size_t k, Points v) { o[k] = v; }
  [[gnu::always_inline]] void Finish() {
    Transpose(o[0], o[2], o[1], o[3]);
    StorePoints(re, im, 4 * p, o[0]), StorePoints(re, im, 4 * p + 4, o[2]);
    StorePoints(re, im, 4 * p + 8, o[1]), StorePoints(re, im, 4 * p + 12, o[3]);
  }
};

/// Or, in the first stage of a single block of 32 or 64 points, into registers: its outputs k = 0 to 3 are points p
/// to p + 3 of its four blocks, and row i of `rows` takes point p + i of blocks 0, 2, 1 and 3 in lanes 0 to 3, the
/// order in which the last stages take them.
struct IntoRows {
  Points* rows;
  Points o[4];

  [[gnu::always_inline]] void operator()(size_t k, Points v) { o[k] = v; }
  [[gnu::always_inline]] void Finish() {
    Transpose(o[0], o[2], o[1], o[3]);
    rows[0] = o[0], rows[1] = o[2], rows[2] = o[1], rows[3] = o[3];
  }
};

/// Four butterflies of a radix-4 stage, at p, p + q, p + 2q and p + 3q, t their factors (on 16 bytes), their outputs
/// given to `out`. Each output is given as soon as it is known, so that few values are held at a time. The lanes of
/// `first` take no factor and those of `eighth` the products of an eighth of a turn, where `special` says that there
/// are such lanes.
template <Special special, class Out>
[[gnu::always_inline]] inline void WideButterflies(const Int32* re, const Int32* im, size_t p, size_t q, const Int16* t,
                                                   Quad first, Quad eighth, Out& out) {
  constexpr bool hasFirst = special == Special::First || special == Special::Both;
  constexpr bool hasEighth = special == Special::Eighth || special == Special::Both;
  // Every group of factors starts on 16 bytes, so that the products can take them from memory as they are.
  t = static_cast<const Int16*>(__builtin_assume_aligned(t, 16));
  const Points a0 = LoadPoints(re, im, p), a2 = LoadPoints(re, im, p + 2 * q);
  const Points u0 = a0 + a2, u1 = a0 - a2;
  const Points a1 = LoadPoints(re, im, p + q), a3 = LoadPoints(re, im, p + 3 * q);
  const Points w0 = a1 + a3, w1 = a1 - a3;
  out(0, u0 + w0);
  const Points y2 = u0 - w0;
  Points o = Rotate(y2, simd::LoadAs<Pairs>(t + 16), simd::LoadAs<Pairs>(t + 24));
  if constexpr (hasFirst) o = Select(first, y2, o);
  if constexpr (hasEighth) o = Select(eighth, {y2.im, -y2.re}, o);
  out(1, o);
  Outputs e{};
  if constexpr (hasEighth) e = EighthTurn(Butterfly{{}, {}, {}, {}, u1, w1});
  const Points y1{u1.re + w1.im, u1.im - w1.re};
  o = Rotate(y1, simd::LoadAs<Pairs>(t), simd::LoadAs<Pairs>(t + 8));
  if constexpr (hasFirst) o = Select(first, y1, o);
  if constexpr (hasEighth) o = Select(eighth, e.p2, o);
  out(2, o);
  const Points y3{u1.re - w1.im, u1.im + w1.re};
  o = Rotate(y3, simd::LoadAs<Pairs>(t + 32), simd::LoadAs<Pairs>(t + 40));
  if constexpr (hasFirst) o = Select(first, y3, o);
  if constexpr (hasEighth) o = Select(eighth, e.p3, o);
  out(3, o);
  out.Finish();
}

/// One radix-4 stage of blocks of l >= 16 points in place, four values of j at a time. The stage loops start on a
/// cache line, so that their speed does not follow the size of the code before them.
[[gnu::aligned(64)]] inline void WideStage(Int32* re, Int32* im, size_t n, size_t l) {
  const size_t q = l / 4, eighth = q / 2, eighthGroup = eighth / 4 * 4;
  const Int16* factors = FactorsOf(l);
  const Quad lane{0, 1, 2, 3}, none{}, first = lane == 0, eighthInGroup = lane == Int32(eighth % 4);
  for (size_t b = 0; b < n; b += l) {
    if (eighthGroup == 0) {
      const InPlace out{re, im, b, q};
      WideButterflies<Special::Both>(re, im, b, q, factors, first, eighthInGroup, out);
      continue;
    }
    const InPlace out{re, im, b, q};
    WideButterflies<Special::First>(re, im, b, q, factors, first, none, out);
    for (size_t j = 4; j < q; j += 4) {
      const Int16* t = factors + 12 * j;
      const InPlace at{re, im, b + j, q};
      if (j == eighthGroup) {
        WideButterflies<Special::Eighth>(re, im, b + j, q, t, none, eighthInGroup, at);
      } else {
        WideButterflies<Special::None>(re, im, b + j, q, t, none, none, at);
      }
    }
  }
}

/// Lane 0 of a, b, c and d.
[[gnu::always_inline]] inline Quad FirstLanes(Quad a, Quad b, Quad c, Quad d) {
  using Longs = simd::Vector<Int64, 2>;
  return Quad(simd::InterleaveLow(Longs(simd::InterleaveLow(a, b)), Longs(simd::InterleaveLow(c, d))));
}

/// Row j of the lanes (see IntoLanes) from lane 0 of outputs 0 to 3 of four butterflies.
[[gnu::always_inline]] inline void StoreRow(Int32* lanesRe, Int32* lanesIm, size_t j, Points o0, Points o1, Points o2,
                                            Points o3) {
  StorePoints(lanesRe, lanesIm, 4 * j,
              {FirstLanes(o0.re, o2.re, o1.re, o3.re), FirstLanes(o0.im, o2.im, o1.im, o3.im)});
}

/// The rows of j = 0, which takes no factor, and j = l/8, at an eighth of a turn, of the single block of l points in
/// lanes (see IntoLanes): lane 0 of the butterflies at 0 and l/8, whole rows stored, so that the next stage's loads
/// take them from the stores as they are.
inline void SpecialRows(const Int32* re, const Int32* im, size_t l, Int32* lanesRe, Int32* lanesIm) {
  const size_t q = l / 4, eighth = q / 2;
  const auto load = [&](size_t j) {
    return Combine(LoadPoints(re, im, j), LoadPoints(re, im, j + q), LoadPoints(re, im, j + 2 * q),
                   LoadPoints(re, im, j + 3 * q));
  };
  const Butterfly f = load(0);
  StoreRow(lanesRe, lanesIm, 0, f.y0, f.y2, f.y1, f.y3);
  const Butterfly g = load(eighth);
  const Outputs e = EighthTurn(g);
  StoreRow(lanesRe, lanesIm, eighth, g.y0, e.p1, e.p2, e.p3);
}

/// The radix-4 stage of a single block of l = 64 or 128 points, into lanes at lanesRe and lanesIm (see IntoLanes):
/// every group of four butterflies by one loop, then the rows of j = 0 and l/8, whose first lanes take other factors,
/// again.
[[gnu::aligned(64)]] inline void StageIntoLanes(const Int32* re, const Int32* im, size_t l, Int32* lanesRe,
                                                Int32* lanesIm) {
  const size_t q = l / 4;
  const Int16* factors = FactorsOf(l);
  const Quad none{};
#pragma GCC unroll 1
  for (size_t j = 0; j < q; j += 4) {
    IntoLanes out{lanesRe, lanesIm, j, {}};
    WideButterflies<Special::None>(re, im, j, q, factors + 12 * j, none, none, out);
  }
  SpecialRows(re, im, l, lanesRe, lanesIm);
}

// The stages of blocks of fewer than 16 points, and of 16 points where there are four blocks or more, run on four
// blocks at a time, held in lanes: quad c[i] holds point i of each block.

/// Blocks of B points that start at `starts`, into lanes.
template <size_t B>
[[gnu::always_inline]] inline void LoadInLanes(const Int32* re, const Int32* im, const size_t (&starts)[4], Points* c) {
  for (size_t t = 0; t < B; t += 4) {
    for (size_t k = 0; k < 4; ++k) c[t + k] = LoadPoints(re, im, starts[k] + t);
    Transpose(c[t], c[t + 1], c[t + 2], c[t + 3]);
  }
}

/// The radix-2 stage of a block of 2 points.
[[gnu::always_inline]] inline void TwoInLanes(Points* c) {
  const Points a = c[0], b = c[1];
  c[0] = a + b, c[1] = a - b;
}

/// The radix-4 stage of a block of 4 points: no factors.
[[gnu::always_inline]] inline void FourInLanes(Points* c) {
  const Butterfly f = Combine(c[0], c[1], c[2], c[3]);
  c[0] = f.y0, c[1] = f.y2, c[2] = f.y1, c[3] = f.y3;
}

/// The radix-4 stage of a block of 8 points: j = 0 without factors, j = 1 at an eighth of a turn.
[[gnu::always_inline]] inline void EightInLanes(Points* c) {
  const Butterfly f = Combine(c[0], c[2], c[4], c[6]), g = Combine(c[1], c[3], c[5], c[7]);
  const Outputs e = EighthTurn(g);
  c[0] = f.y0, c[2] = f.y2, c[4] = f.y1, c[6] = f.y3;
  c[1] = g.y0, c[3] = e.p1, c[5] = e.p2, c[7] = e.p3;
}

/// The butterfly of j = 0 in a block of 16 points: no factors.
[[gnu::always_inline]] inline void FourInLanes4(Points* c, size_t j) {
  const Butterfly f = Combine(c[j], c[j + 4], c[j + 8], c[j + 12]);
  c[j] = f.y0, c[j + 4] = f.y2, c[j + 8] = f.y1, c[j + 12] = f.y3;
}

/// The radix-4 stage of a block of 16 points: one butterfly at a time, so that few values are held at once.
[[gnu::always_inline]] inline void SixteenInLanes(Points* c) {
  // The factors of j = 1 and 3: (C, S) then (-S, C) at j, 2j and 3j.
  constexpr auto Factors = [](size_t k) {
    const auto [cosine, sine] = FactorQ14(k, 16);
    return std::array<Pairs, 2>{Coefficients(cosine, sine), Coefficients(Int16(-sine), cosine)};
  };
  constexpr std::array<Pairs, 2> F1 = Factors(1), F2 = Factors(2), F3 = Factors(3), F6 = Factors(6), F9 = Factors(9);
  FourInLanes4(c, 0);
  const auto turned = [c](size_t j, const std::array<Pairs, 2>& f1, const std::array<Pairs, 2>& f2,
                          const std::array<Pairs, 2>& f3) {
    const Butterfly f = Combine(c[j], c[j + 4], c[j + 8], c[j + 12]);
    c[j] = f.y0, c[j + 4] = Rotate(f.y2, f2[0], f2[1]);
    c[j + 8] = Rotate(f.y1, f1[0], f1[1]), c[j + 12] = Rotate(f.y3, f3[0], f3[1]);
  };
  turned(1, F1, F2, F3);
  {
    const Butterfly f = Combine(c[2], c[6], c[10], c[14]);
    const Outputs e = EighthTurn(f);
    c[2] = f.y0, c[6] = e.p1, c[10] = e.p2, c[14] = e.p3;
  }
  turned(3, F3, F6, F9);
}

/// The factors of the radix-4 stage of four blocks of L points held in rows of lanes: for each j < L/4, laid out as a
/// group of StageFactors, with the factors of j, 2j and 3j in every lane.
template <size_t L>
struct RowFactors {
  alignas(16) static constexpr std::array<Int16, 48 * (L / 4)> values = [] {
    std::array<Int16, 48 * (L / 4)> table{};
    for (size_t j = 0; j < L / 4; ++j) {
      for (size_t r = 1; r <= 3; ++r) {
        const auto [c, s] = FactorQ14(r * j, L);
        for (size_t lane = 0; lane < 4; ++lane) {
          Int16* e = table.data() + 48 * j + 16 * (r - 1) + 2 * lane;
          e[0] = c, e[1] = s, e[8] = Int16(-s), e[9] = c;
        }
      }
    }
    return table;
  }();
};

/// The radix-4 stage of four blocks of L = 16 or 32 points in rows of lanes, in place, row i at 4i holding point i of
/// each block: the factors are the same in every lane, j = 0 takes none and j = L/8 an eighth of a turn, and the
/// other butterflies share one loop.
template <size_t L>
[[gnu::aligned(64)]] inline void StageOfRows(Int32* re, Int32* im) {
  const auto load = [&](size_t j) {
    return Combine(LoadPoints(re, im, 4 * j), LoadPoints(re, im, 4 * j + L), LoadPoints(re, im, 4 * j + 2 * L),
                   LoadPoints(re, im, 4 * j + 3 * L));
  };
  const Butterfly f = load(0);
  StorePoints(re, im, 0, f.y0), StorePoints(re, im, L, f.y2);
  StorePoints(re, im, 2 * L, f.y1), StorePoints(re, im, 3 * L, f.y3);
  constexpr size_t eighth = L / 8;
  const Butterfly g = load(eighth);
  const Outputs e = EighthTurn(g);
  StorePoints(re, im, 4 * eighth, g.y0), StorePoints(re, im, 4 * eighth + L, e.p1);
  StorePoints(re, im, 4 * eighth + 2 * L, e.p2), StorePoints(re, im, 4 * eighth + 3 * L, e.p3);
  const Quad none{};
#pragma GCC unroll 1
  for (size_t j = 1; j < L / 4; ++j) {
    if (j == eighth) continue;
    const InPlace out{re, im, 4 * j, L};
    WideButterflies<Special::None>(re, im, 4 * j, L, RowFactors<L>::values.data() + 48 * j, none, none, out);
  }
}

/// The bits of k < 256 in reverse order.
inline constexpr std::array<UInt8, 256> Reversed8 = [] {
  std::array<UInt8, 256> table{};
  for (size_t k = 0; k < 256; ++k) {
    size_t r = 0;
    for (size_t bit = 0; bit < 8; ++bit) r |= (k >> bit & 1) << (7 - bit);
    table[k] = UInt8(r);
  }
  return table;
}();

/// k < 2^bits with its bits reversed.
inline size_t Reverse(size_t k, int bits) { return Reversed8[k] >> (8 - bits); }

/// |v| - 1 for negative v, v otherwise.
[[gnu::always_inline]] inline Quad Magnitude(Quad v) { return v ^ (v >> 31); }

/// The largest magnitude of the parts, count a multiple of 8. Out of line, so that the passes that measure, which run
/// only where the bounds carried through the stages are too loose, stay out of the stages' code; by four running
/// maxima, so that each waits for one comparison in four: where the measure decides a stage, the code after it waits
/// for the last of them.
[[gnu::noinline]] inline Int64 LargestPart(const Int32* re, const Int32* im, size_t count) {
  Quad largest[4]{};
  for (size_t i = 0; i < count; i += 8) {
    for (size_t k = 0; k < 4; ++k) {
      largest[k] = simd::Max(largest[k], Magnitude(Load((k % 2 == 0 ? re : im) + i + 4 * (k / 2))));
    }
  }
  const Quad all = simd::Max(simd::Max(largest[0], largest[1]), simd::Max(largest[2], largest[3]));
  return std::max({all[0], all[1], all[2], all[3]}) + Int64{1};
}

/// The bound of points whose parts are 16-bit values times 2^shift: √2·2^(15 + shift).
constexpr Int64 InputBound(int shift) { return Int64{46341} << shift; }

/// The bound of FixedRealPreInverse's results from such parts Y = 2^(15 + shift): the sums are within 2√2·Y and the
/// turned differences within (1 + 2^-14)·2√2·Y + 4, so the points within 5.66·Y + 8.
constexpr Int64 PreInverseBound(int shift) { return (Int64{5796} << (5 + shift)) + 8; }

/// Bounds of the points' magnitudes and of their parts, carried from stage to stage. A stage that turns by Q14
/// factors, whose magnitudes are at most 1 + 2^-14, adds at most 2.5 to each part for the rounding of the split
/// product: four points within B give at most 4·B + B/4096 + 4, or, by the parts, 4·√2·(1 + 2^-14)·P + 3. The stages
/// without factors give 4·P and 2·P. Every value within a stage is within its result's bounds, so while these stay
/// below 2^31, 32 bits hold everything.
struct Bounds {
  Int64 magnitude, part;

  static constexpr Int64 Limit = (Int64{1} << 31) - 1;

  /// Whether a stage of blocks of l points keeps every value within 32 bits.
  constexpr bool Keep(size_t l) const { return After(l).part <= Limit; }

  constexpr Bounds After(size_t l) const {
    if (l <= 4) return {Int64(l) * magnitude, Int64(l) * part};
    const Int64 turned = 4 * magnitude + (magnitude >> 12) + 4;
    return {turned, std::min(turned, ((part * 23172) >> 12) + 3)};  // 23172/4096 > 4·√2·(1 + 2^-14)
  }
};

/// The largest magnitude of the parts of points in lanes.
inline Int64 LargestPart(const Points* c, size_t count) {
  Quad largest{};
  for (size_t i = 0; i < count; ++i) {
    for (const Quad v : {c[i].re, c[i].im}) {
      largest = simd::Max(largest, Magnitude(v));
    }
  }
  return std::max({largest[0], largest[1], largest[2], largest[3]}) + Int64{1};
}

/// Whether a stage of blocks of l <= 4 points, which takes no factors, keeps points in lanes within 32 bits: whether
/// l·LargestPart(c, count) <= Bounds::Limit, compared lane by lane.
inline bool KeepInLanes(const Points* c, size_t count, size_t l) {
  const Quad limit = simd::Broadcast<Quad>(Int32(Bounds::Limit / Int64(l) - 1));
  Quad above{};
  for (size_t i = 0; i < count; ++i) {
    for (const Quad v : {c[i].re, c[i].im}) above = above | (Magnitude(v) > limit);
  }
  above = above | simd::Shuffle(above, above, [](size_t i, size_t) { return i ^ 2; });
  above = above | simd::Shuffle(above, above, [](size_t i, size_t) { return i ^ 1; });
  return above[0] == 0;
}

/// The last stages of n = 2^p points and the bit-reversal permutation: out holds the transform in natural order. On
/// four or more blocks of B = 16 (radix 4 twice) or 8 (radix 4, then 2) points. Point i of block b
/// goes to rev(i)·n/B + rev(b), so the blocks taken together are those whose reversed numbers follow each other.
/// With `measure`, the values between two stages bound the second; false where a value could leave 32 bits.
/// With `fromLanes`, of 128 points whose four blocks of 32 are in lanes already (see IntoLanes), which are the blocks
/// of 8 that each pass takes together.
template <size_t B, bool fromLanes = false>
[[gnu::aligned(64)]] bool LastStages(const Int32* re, const Int32* im, Int32* outRe, Int32* outIm, size_t n, int p,
                                     bool measure) {
  constexpr int PointBits = B == 16 ? 4 : 3;
  const size_t blocks = n / B;
  for (size_t r = 0; r < blocks; r += 4) {
    Points c[B];
    if constexpr (fromLanes) {
      const size_t at = 32 * Reverse(r / 4, 2);
      for (size_t i = 0; i < B; ++i) c[i] = LoadPoints(re, im, at + 4 * i);
    } else {
      size_t starts[4];
      for (size_t k = 0; k < 4; ++k) starts[k] = B * Reverse(r + k, p - PointBits);
      LoadInLanes<B>(re, im, starts, c);
    }
    if constexpr (B == 16) {
      SixteenInLanes(c);
    } else {
      EightInLanes(c);
    }
    if (measure && !KeepInLanes(c, B, B / 4)) return false;
    if constexpr (B == 16) {
      for (size_t t = 0; t < B; t += 4) FourInLanes(c + t);
    } else {
      for (size_t t = 0; t < B; t += 2) TwoInLanes(c + t);
    }
    for (size_t i = 0; i < B; ++i) StorePoints(outRe, outIm, Reverse(i, PointBits) * blocks + r, c[i]);
  }
  return true;
}

/// Where EightPoints leaves its results: four points from `at`.
struct ToArrays {
  Int32 *re, *im;
  [[gnu::always_inline]] void operator()(size_t at, Points p) const { StorePoints(re, im, at, p); }
};

/// Lanes a0, b0, a2, b2 of a followed by b.
[[gnu::always_inline]] inline Quad EvenLanes(Quad a, Quad b) {
  return simd::Shuffle(a, b, [](size_t i, size_t n) { return i % 2 * n + i / 2 * 2; });
}
[[gnu::always_inline]] inline Quad OddLanes(Quad a, Quad b) {
  return simd::Shuffle(a, b, [](size_t i, size_t n) { return i % 2 * n + i / 2 * 2 + 1; });
}

/// The low or the high half of v in both halves.
[[gnu::always_inline]] inline Quad LowTwice(Quad v) {
  return simd::Shuffle(v, v, [](size_t i, size_t) { return i % 2; });
}
[[gnu::always_inline]] inline Quad HighTwice(Quad v) {
  return simd::Shuffle(v, v, [](size_t i, size_t) { return 2 + i % 2; });
}

/// v with the lanes of `negated` (all ones) negated, wrapping.
[[gnu::always_inline]] inline Quad Negated(Quad v, Quad negated) { return (v ^ negated) - negated; }

/// The two stages and the bit-reversal permutation of a single block of 8 points, points 0 to 3 in x0 and 4 to 7 in
/// x1. The radix-4 stage combines points j, j + 2, j + 4 and j + 6 for j = 0 and 1, the radix-2 stage neighbours.
template <class Out>
[[gnu::always_inline]] inline bool EightPoints(Points x0, Points x1, bool measure, const Out& out) {
  const Quad lane{0, 1, 2, 3}, upper = lane >= 2, last = lane == 3, odd = (lane & 1) == 1;
  // (u0, w0) of j = 0 and 1, then (u1, w1).
  const Points s = x0 + x1, d = x0 - x1;
  const Points u1{LowTwice(d.re), LowTwice(d.im)}, w1{HighTwice(d.re), HighTwice(d.im)};
  // Y0 and Y2, the last turned by a quarter; Y1 and Y3.
  const Points y02{LowTwice(s.re) + Negated(HighTwice(s.re), upper), LowTwice(s.im) + Negated(HighTwice(s.im), upper)};
  Points a{last ? y02.im : y02.re, last ? -y02.re : y02.im};
  const Points y13{u1.re + Negated(w1.im, upper), u1.im - Negated(w1.re, upper)};
  // j = 1 at an eighth of a turn: lane 1 gives point 5, lane 3 point 7.
  constexpr Pairs Factors{11585, 11585, 11585, 11585, 11585, 11585, -11585, 11585};
  const Quad ea = u1.re - w1.re, eb = u1.im + w1.im, ec = u1.im - w1.im, ed = -(u1.re + w1.re);
  const Points e{Q14(Factors, Halve(ea, eb)), Q14(Factors, Halve(ec, ed))};
  Points b{odd ? e.re : y13.re, odd ? e.im : y13.im};
  if (measure) {
    const Points both[2] = {a, b};
    if (!KeepInLanes(both, 2, 2)) return false;
  }
  // The sums of neighbours 0 and 1, 4 and 5, 2 and 3, 6 and 7 are points 0 to 3 of the result, their differences
  // points 4 to 7.
  const Points evens{EvenLanes(a.re, b.re), EvenLanes(a.im, b.im)}, odds{OddLanes(a.re, b.re), OddLanes(a.im, b.im)};
  out(0, evens + odds);
  out(4, evens - odds);
  return true;
}

/// Whether a stage of blocks of l points keeps every value within 32 bits, `bounds` tightened first where they are
/// too loose by `largest()`, the largest magnitude of the parts that the stage takes.
template <class Largest>
[[gnu::always_inline]] constexpr bool Tighten(Bounds& bounds, size_t l, const Largest& largest) {
  if (bounds.Keep(l)) return true;
  // Bounds from the values themselves are tighter than those carried through the stages; 27146/65536 > √2 - 1.
  const Int64 part = largest();
  bounds = {std::min(bounds.magnitude, part + ((part * 27146) >> 16) + 1), std::min(bounds.part, part)};
  return bounds.Keep(l);
}

/// Transform of a single block of 8 points held in registers, points 0 to 3 in x0 and 4 to 7 in x1, given to `out`
/// four at a time.
template <class Out>
[[gnu::always_inline]] inline bool EightInRegisters(Points x0, Points x1, Int64 magnitude, Int64 largest,
                                                    const Out& out) {
  Bounds bounds{magnitude, magnitude};
  const auto measured = [&] {
    const Points both[2] = {x0, x1};
    return largest > 0 ? largest : LargestPart(both, 2);
  };
  if (!Tighten(bounds, 8, measured)) return false;
  return EightPoints(x0, x1, !bounds.After(8).Keep(2), out);
}

/// Transform of 32 points in registers: the stage of 32, then its four blocks of 8 in lanes for the last stages.
/// Out of line, as InLanes128.
[[gnu::noinline]] inline bool InRegisters32(const Int32* re, const Int32* im, Int32* outRe, Int32* outIm,
                                            Int64 magnitude, Int64 largest) {
  Bounds bounds{magnitude, magnitude};
  if (!Tighten(bounds, 32, [&] { return largest > 0 ? largest : LargestPart(re, im, 32); })) return false;
  const Quad lane{0, 1, 2, 3}, none{}, first = lane == 0;
  Points c[8];
  IntoRows low{c, {}}, high{c + 4, {}};
  WideButterflies<Special::First>(re, im, 0, 8, StageFactors<32>::values.data(), first, none, low);
  WideButterflies<Special::Eighth>(re, im, 4, 8, StageFactors<32>::values.data() + 48, none, first, high);
  bounds = bounds.After(32);
  if (!Tighten(bounds, 8, [&] { return LargestPart(c, 8); })) return false;
  EightInLanes(c);
  if (!bounds.After(8).Keep(2) && !KeepInLanes(c, 8, 2)) return false;
  for (size_t t = 0; t < 8; t += 2) TwoInLanes(c + t);
  for (size_t i = 0; i < 8; ++i) StorePoints(outRe, outIm, 4 * Reverse(i, 3), c[i]);
  return true;
}

/// Transform of 128 points: the first stage leaves its four blocks of 32 in lanes after the points, where the stage of
/// 32 takes no factor that differs from lane to lane and the last stages need no transposition. Out of line, so that
/// the transforms of the other sizes keep their stack frames.
[[gnu::noinline, gnu::aligned(64)]] inline bool InLanes128(Int32* re, Int32* im, Int32* outRe, Int32* outIm,
                                                           Int64 magnitude, Int64 largest) {
  Bounds bounds{magnitude, magnitude};
  Int32 *lanesRe = re + 128, *lanesIm = im + 128;
  if (!Tighten(bounds, 128, [&] { return largest > 0 ? largest : LargestPart(re, im, 128); })) return false;
  StageIntoLanes(re, im, 128, lanesRe, lanesIm);
  bounds = bounds.After(128);
  if (!Tighten(bounds, 32, [&] { return LargestPart(lanesRe, lanesIm, 128); })) return false;
  StageOfRows<32>(lanesRe, lanesIm);
  bounds = bounds.After(32);
  if (!Tighten(bounds, 8, [&] { return LargestPart(lanesRe, lanesIm, 128); })) return false;
  return LastStages<8, true>(lanesRe, lanesIm, outRe, outIm, 128, 7, !bounds.After(8).Keep(2));
}

/// Transform of 64 points: the first stage leaves its four blocks of 16 in rows of lanes after the points, row i at
/// 64 + 4i holding point i of blocks 0, 2, 1 and 3, where the stage of 16 takes the same factors in every lane and the
/// last stage's results come in natural order without a transposition. Out of line, as InLanes128.
[[gnu::noinline, gnu::aligned(64)]] inline bool InLanes64(Int32* re, Int32* im, Int32* outRe, Int32* outIm,
                                                          Int64 magnitude, Int64 largest) {
  Bounds bounds{magnitude, magnitude};
  Int32 *lanesRe = re + 64, *lanesIm = im + 64;
  if (!Tighten(bounds, 64, [&] { return largest > 0 ? largest : LargestPart(re, im, 64); })) return false;
  StageIntoLanes(re, im, 64, lanesRe, lanesIm);
  bounds = bounds.After(64);
  if (!Tighten(bounds, 16, [&] { return LargestPart(lanesRe, lanesIm, 64); })) return false;
  StageOfRows<16>(lanesRe, lanesIm);
  // 4·LargestPart <= Bounds::Limit, as KeepInLanes compares it.
  if (!bounds.After(16).Keep(4) && 4 * LargestPart(lanesRe, lanesIm, 64) > Bounds::Limit) return false;
#pragma GCC unroll 1
  // Rows 4s to 4s + 3 are points rev(s)·4 + 16·rev(i) of the result, in the order of FourInLanes's outputs.
  for (size_t s = 0; s < 4; ++s) {
    Points c[4];
    for (size_t i = 0; i < 4; ++i) c[i] = LoadPoints(lanesRe, lanesIm, 16 * s + 4 * i);
    FourInLanes(c);
    const size_t at = 4 * Reverse(s, 2);
    StorePoints(outRe, outIm, at, c[0]), StorePoints(outRe, outIm, at + 32, c[1]);
    StorePoints(outRe, outIm, at + 16, c[2]), StorePoints(outRe, outIm, at + 48, c[3]);
  }
  return true;
}

/// FixedRadix4 forward and the bit-reversal permutation on n = 2^p points, 8 <= n <= 256 but 16, whose magnitudes are
/// within `magnitude` and, where `largest` is not 0, whose parts are within it: from re and im, which it spoils, into
/// out in natural order. False where a value could leave 32 bits.
[[gnu::always_inline]] inline bool Transform(Int32* re, Int32* im, Int32* outRe, Int32* outIm, size_t n, int p,
                                             Int64 magnitude, Int64 largest = 0) {
  if (n == 8) {
    return EightInRegisters(LoadPoints(re, im, 0), LoadPoints(re, im, 4), magnitude, largest, ToArrays{outRe, outIm});
  }
  if (n == 32) return InRegisters32(re, im, outRe, outIm, magnitude, largest);
  if (n == 64) return InLanes64(re, im, outRe, outIm, magnitude, largest);
  if (n == 128) return InLanes128(re, im, outRe, outIm, magnitude, largest);
  // 256 points: the stages of blocks of 256 and 64 in place, then the blocks of 16 in lanes.
  Bounds bounds{magnitude, magnitude};
  for (size_t l = n; l > 16; l /= 4) {
    if (!Tighten(bounds, l, [&] { return l == n && largest > 0 ? largest : LargestPart(re, im, n); })) return false;
    WideStage(re, im, n, l);
    bounds = bounds.After(l);
  }
  if (!Tighten(bounds, 16, [&] { return LargestPart(re, im, n); })) return false;
  return LastStages<16>(re, im, outRe, outIm, n, p, !bounds.After(16).Keep(4));
}

/// MulInvSqrt2 of fixed.h.
[[gnu::always_inline]] inline Quad MulInvSqrt2(Quad v) {
  return Quad(((UQuad(v) & 0xffff) * 23170) >> 15) + 46340 * (v >> 16);
}

/// StoreRoundedUp of fixed.h for values of 32 bits: v·2^-shift, halves rounded up, saturated, for any shift.
class Rounding {
 public:
  Rounding(Int64 shift, bool invSqrt2) : invSqrt2_(invSqrt2) {
    shift = std::clamp<Int64>(shift, -16, 32);
    right_ = int(std::max<Int64>(shift, 0)), left_ = int(std::max<Int64>(-shift, 0));
  }

  /// Eight values, saturated.
  [[gnu::always_inline]] Pairs operator()(Quad a, Quad b) const {
    if (invSqrt2_) a = MulInvSqrt2(a), b = MulInvSqrt2(b);
    if (right_ > 0) {
      a = ShiftRightRounded<HalfUp>(a, right_), b = ShiftRightRounded<HalfUp>(b, right_);
    } else if (left_ > 0) {
      // Saturated first, so that the shift cannot overflow.
      const auto widen = [this](Pairs v, bool high) {
        const Pairs spread = high ? simd::InterleaveHigh(v, v) : simd::InterleaveLow(v, v);
        return Quad(UQuad(Quad(spread) >> 16) << left_);
      };
      const Pairs v = simd::PackSaturated<Int16>(a, b);
      a = widen(v, false), b = widen(v, true);
    }
    return simd::PackSaturated<Int16>(a, b);
  }

 private:
  bool invSqrt2_;
  int right_ = 0, left_ = 0;
};

/// The parts of interleaved Int16 pairs, lanes (re, im) as one Int32 each, times 2^shift for shift <= 16: each half
/// brought to the top and shifted back by 16 - shift, which is exact.
[[gnu::always_inline]] inline Points Widened(Quad pairs, int shift) {
  return {(pairs << 16) >> (16 - shift), (pairs & Int32(0xffff0000)) >> (16 - shift)};
}

/// n >= 8 points of interleaved Int16 pairs, times 2^shift; with `reversed`, points 1 to n - 1 in reverse order.
inline void LoadInterleaved(const Int16* src, size_t n, int shift, bool reversed, Int32* re, Int32* im) {
  for (size_t i = 0; i < n; i += 4) {
    const Points p = Widened(simd::LoadAs<Quad>(src + 2 * i), shift);
    if (!reversed) {
      StorePoints(re, im, i, p);
    } else {
      StorePoints(re, im, n - i - 3, {simd::Reverse(p.re), simd::Reverse(p.im)});
      if (i == 0) re[0] = p.re[0], im[0] = p.im[0];
    }
  }
}

/// The same from separate arrays.
inline void LoadSplit(const Int16* srcRe, const Int16* srcIm, size_t n, int shift, bool reversed, Int32* re,
                      Int32* im) {
  for (size_t i = 0; i < n; i += 8) {
    const Pairs r = simd::LoadAs<Pairs>(srcRe + i), m = simd::LoadAs<Pairs>(srcIm + i);
    for (size_t half = 0; half < 2; ++half) {
      const Quad pairs = Quad(half == 0 ? simd::InterleaveLow(r, m) : simd::InterleaveHigh(r, m));
      const Points p = Widened(pairs, shift);
      const size_t at = i + 4 * half;
      if (!reversed) {
        StorePoints(re, im, at, p);
      } else {
        StorePoints(re, im, n - at - 3, {simd::Reverse(p.re), simd::Reverse(p.im)});
        if (at == 0) re[0] = p.re[0], im[0] = p.im[0];
      }
    }
  }
}

/// Where a transform leaves four points from `at`: rounded, as interleaved Int16 pairs.
struct ToInterleaved {
  const Rounding& round;
  Int16* dst;

  [[gnu::always_inline]] void operator()(size_t at, Points p) const {
    const Pairs v = round(p.re, p.im);
    const Pairs imaginary = simd::Shuffle(v, v, [](size_t k, size_t) { return (k + 4) % 8; });
    simd::Store(dst + 2 * at, simd::InterleaveLow(v, imaginary));
  }
};

/// n >= 8 points, rounded, as interleaved Int16 pairs.
inline void StoreInterleaved(const Int32* re, const Int32* im, size_t n, const Rounding& round, Int16* dst) {
  const ToInterleaved to{round, dst};
  for (size_t i = 0; i < n; i += 4) to(i, LoadPoints(re, im, i));
}

/// The same into separate arrays.
inline void StoreSplit(const Int32* re, const Int32* im, size_t n, const Rounding& round, Int16* dstRe, Int16* dstIm) {
  for (size_t i = 0; i < n; i += 8) {
    simd::Store(dstRe + i, round(Load(re + i), Load(re + i + 4)));
    simd::Store(dstIm + i, round(Load(im + i), Load(im + i + 4)));
  }
}

/// The points k and m - k for k = from to from + 3, the second four in reverse order.
struct Mirrored {
  Points a, b;
};

[[gnu::always_inline]] inline Mirrored LoadMirrored(const Int32* re, const Int32* im, size_t m, size_t from) {
  const Points b = LoadPoints(re, im, m - from - 3);
  return {LoadPoints(re, im, from), {simd::Reverse(b.re), simd::Reverse(b.im)}};
}

[[gnu::always_inline]] inline void StoreMirrored(Int32* re, Int32* im, size_t m, size_t from, Points a, Points b) {
  StorePoints(re, im, from, a);
  StorePoints(re, im, m - from - 3, {simd::Reverse(b.re), simd::Reverse(b.im)});
}

/// The points 1 to m - 1 of a real spectrum as Int16 pairs: point k at values + first + 2(k - 1), where `first` is 2
/// for Perm and CCS and 1 for Pack.
struct SpectrumPoints {
  Int16* values;
  size_t first;

  [[gnu::always_inline]] Int16* At(size_t k) const { return values + first + 2 * (k - 1); }

  /// Points from to from + 3 from a and, from `mirror` on, those of b in reverse order, rounded.
  [[gnu::always_inline]] void Store(size_t from, Points a, size_t mirror, Points b, const Rounding& round) const {
    const Pairs re = round(a.re, b.re), im = round(a.im, b.im);
    simd::Store(At(from), simd::InterleaveLow(re, im));
    simd::Store(At(mirror), simd::Reverse(Quad(simd::InterleaveHigh(re, im))));
  }
};

/// The same, read: points from to from + 3 times 2^shift.
struct SourcePoints {
  const Int16* values;
  size_t first;

  [[gnu::always_inline]] Points Load(size_t from, int shift, bool reversed = false) const {
    const Quad pairs = simd::LoadAs<Quad>(values + first + 2 * (from - 1));
    return Widened(reversed ? simd::Reverse(pairs) : pairs, shift);
  }
};

/// The factors of the real post- and pre-processing of m points (those of 2m points), for each group of k = 4g + 1 to
/// 4g + 4: the (C, S) and (-S, C) pairs of k to k + 3, as the post-processing takes them, then (S, C) and (C, -S) of
/// k + 3 down to k, as the pre-processing does, then each of them twice over (only the lane of k = m/2, which the
/// callers replace, wraps).
template <size_t m>
struct RealFactors {
  static constexpr std::array<std::array<Pairs, 8>, m / 8> values = [] {
    std::array<std::array<Pairs, 8>, m / 8> table{};
    for (size_t g = 0; g < m / 8; ++g) {
      std::array<Int16, 64> e{};
      for (size_t lane = 0; lane < 4; ++lane) {
        const auto [c, s] = FactorQ14(4 * g + 1 + lane, 2 * m);
        const size_t back = 2 * (3 - lane);
        e[2 * lane] = c, e[2 * lane + 1] = s, e[8 + 2 * lane] = Int16(-s), e[9 + 2 * lane] = c;
        e[16 + back] = s, e[17 + back] = c, e[24 + back] = c, e[25 + back] = Int16(-s);
      }
      for (size_t i = 0; i < 32; ++i) e[32 + i] = Int16(2 * e[i]);
      for (size_t r = 0; r < 8; ++r) {
        const Int16* f = e.data() + 8 * r;
        table[g][r] = Pairs{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
      }
    }
    return table;
  }();
};

/// The factors of RealFactors<m>, 16 <= m <= 128.
inline const std::array<Pairs, 8>* RealFactorsOf(size_t m) {
  switch (m) {
    case 16: return RealFactors<16>::values.data();
    case 32: return RealFactors<32>::values.data();
    case 64: return RealFactors<64>::values.data();
    default: return RealFactors<128>::values.data();
  }
}

/// floor((a + b) / 2) and floor((a - b) / 2) without overflow, from a + b = (a ^ b) + 2(a & b) and
/// a - b = (a ^ b) - 2(~a & b): one shift each.
[[gnu::always_inline]] inline Quad HalfSum(Quad a, Quad b) { return Quad(UQuad(a & b) + UQuad((a ^ b) >> 1)); }
[[gnu::always_inline]] inline Quad HalfDifference(Quad a, Quad b) { return Quad(UQuad((a ^ b) >> 1) - UQuad(~a & b)); }

/// Lane `lane` of both parts of p replaced by (re, im).
template <Int32 lane>
[[gnu::always_inline]] inline Points WithLane(Points p, Int32 re, Int32 im) {
  const Quad mask = Quad{0, 1, 2, 3} == lane;
  return Select(mask, {simd::Broadcast<Quad>(re), simd::Broadcast<Quad>(im)}, p);
}

/// One group of RealPostForward: points k to k + 3 and m - k - 3 to m - k (the second four in reverse order) from x,
/// rounded into the spectrum. The lane of k = m/2, the last one of the last group, takes `half`, point m/2, as it is,
/// conjugated.
[[gnu::always_inline]] inline void PostForwardGroup(const Mirrored& x, size_t k, size_t m,
                                                    const std::array<Pairs, 8>& factors, Int32 halfRe, Int32 halfIm,
                                                    const Rounding& round, const SpectrumPoints& out) {
  const Quad er = HalfSum(x.a.re, x.b.re), ei = HalfDifference(x.a.im, x.b.im), d = HalfDifference(x.a.re, x.b.re);
  const Quad e = -HalfSum(x.a.im, x.b.im);
  const Halved h = HalveByMasks(e, d);
  const Quad p = Q14(factors[0], factors[4], h), q = Q14(factors[1], factors[5], h);
  Points a{er - p, ei - q}, b{er + p, -(ei + q)};
  if (k + 3 == m / 2) a = WithLane<3>(a, halfRe, -halfIm), b = WithLane<3>(b, halfRe, -halfIm);
  out.Store(k, a, m - k - 3, b, round);
}

/// FixedRealPostForward of 16 <= m <= 128 points from x, rounded into points 1 to m - 1 of the spectrum. The points are
/// the transform of a real signal of 2m values within 2^31/2m, taken as m complex ones, so that nothing here leaves 32
/// bits: the sums and halved differences are parts of the transforms of the even and the odd values, and the results
/// parts of the signal's own, and for no k but 0 and m can the parts of a transform of n real values within v exceed
/// n·v·max|cos| averaged over the points, which is n·v/√2; the roundings on the way add far less than the rest.
inline void RealPostForward(const Int32* xr, const Int32* xi, size_t m, const Rounding& round,
                            const SpectrumPoints& out) {
  const std::array<Pairs, 8>* factors = RealFactorsOf(m);
  for (size_t k = 1; k < m / 2; k += 4, ++factors) {
    PostForwardGroup(LoadMirrored(xr, xi, m, k), k, m, *factors, xr[m / 2], xi[m / 2], round, out);
  }
}

/// The same for m = 8 points held in registers, 0 to 3 in y0 and 4 to 7 in y1: a single group, whose factors are
/// known.
[[gnu::always_inline]] inline void RealPostForwardEight(Points y0, Points y1, const Rounding& round,
                                                        const SpectrumPoints& out) {
  constexpr auto FromOne = [](size_t i, size_t n) { return i == 3 ? n : i + 1; };
  const Mirrored x{{simd::Shuffle(y0.re, y1.re, FromOne), simd::Shuffle(y0.im, y1.im, FromOne)},
                   {simd::Reverse(y1.re), simd::Reverse(y1.im)}};
  PostForwardGroup(x, 1, 8, RealFactors<8>::values[0], y1.re[0], y1.im[0], round, out);
}

/// The largest magnitude of the parts of two quads of points and of `largest`: the four parts compared in pairs first,
/// so that a loop that carries `largest` waits for one comparison a step, not four.
[[gnu::always_inline]] inline Quad Largest(Quad largest, Points a, Points b) {
  const Quad first = simd::Max(Magnitude(a.re), Magnitude(a.im)), second = simd::Max(Magnitude(b.re), Magnitude(b.im));
  return simd::Max(largest, simd::Max(first, second));
}

/// Point m/2 of FixedRealPreInverse's results, (2·re, -2·im) of the spectrum's point m/2 times 2^shift.
[[gnu::always_inline]] inline std::array<Int32, 2> PreInverseHalf(const SourcePoints& in, int shift, size_t m) {
  const Points half = in.Load(m / 2 - 3, shift);
  return {2 * half.re[3], -2 * half.im[3]};
}

/// One group of RealPreInverse: the results k + 3 down to k and m - k - 3 up to m - k, from the spectrum's points of
/// the same numbers, with the factors of RealFactors. The lane of k = m/2, the first one of both halves of the last
/// group, is left to the caller.
[[gnu::always_inline]] inline Mirrored PreInverseGroup(const SourcePoints& in, int shift, size_t k, size_t m,
                                                       const std::array<Pairs, 8>& factors) {
  const Mirrored x{in.Load(k, shift, true), in.Load(m - k - 3, shift)};
  const Quad d = x.a.re - x.b.re, e = x.a.im + x.b.im;
  // g = Q14(S, -d, C, -e) and h = Q14(C, d, -S, e).
  const Quad g = Q14(factors[2], factors[6], HalveByMasks(-d, -e)), h = Q14(factors[3], factors[7], HalveByMasks(d, e));
  const Quad sr = x.a.re + x.b.re, di = x.a.im - x.b.im;
  return {{sr - g, h - di}, {sr + g, di + h}};
}

/// Lane 0 of `before`, then lanes 3 to 1 of `next`: of points in reverse order, the four that end before `next`'s
/// last one, in order.
[[gnu::always_inline]] inline Points Following(Points before, Points next) {
  // A selection, then a shuffle of one register: a shuffle that takes three lanes of one register and one of
  // another costs several.
  const Quad first = Quad{0, 1, 2, 3} == 0;
  const auto turn = [](Quad v) { return simd::Shuffle(v, v, [](size_t i, size_t) { return (4 - i) % 4; }); };
  return {turn(first ? before.re : next.re), turn(first ? before.im : next.im)};
}

/// FixedRealPreInverse of 16 <= m <= 128 points, from the spectrum's points 1 to m - 1 times 2^shift and point 0 given
/// in lane 0 of `zero` as (R0 + R(N/2), R0 - R(N/2)), the other lanes 0, into y. The values come from 16-bit ones
/// shifted by 16 - log2(2m), so that nothing here leaves 32 bits. With `measure`, gives the largest magnitude of the
/// parts it writes, and otherwise 0.
inline Int64 RealPreInverse(const SourcePoints& in, int shift, Points zero, Int32* yr, Int32* yi, size_t m,
                            bool measure) {
  const std::array<Int32, 2> half = PreInverseHalf(in, shift, m);
  Quad largest = Largest(Quad{}, zero, zero);
  // The point before the next four, in lane 0; the last one, m/2, is written with the points after it.
  Points before = zero;
  const std::array<Pairs, 8>* factors = RealFactorsOf(m);
  for (size_t k = 1; k < m / 2; k += 4, ++factors) {
    Mirrored y = PreInverseGroup(in, shift, k, m, *factors);
    if (k + 3 == m / 2) y = {WithLane<0>(y.a, half[0], half[1]), WithLane<0>(y.b, half[0], half[1])};
    // Points k - 1 to k + 2, so that every store is of four whole points that a later load takes as they are.
    StorePoints(yr, yi, k - 1, Following(before, y.a));
    before = y.a;
    StorePoints(yr, yi, m - k - 3, y.b);
    if (measure) largest = Largest(largest, y.a, y.b);
  }
  return measure ? std::max({largest[0], largest[1], largest[2], largest[3]}) + Int64{1} : 0;
}

/// The same for m = 8 points into registers, results 0 to 3 in y0 and 4 to 7 in y1: a single group, whose factors are
/// known; point m/2 is the first lane of its second half only.
[[gnu::always_inline]] inline void RealPreInverseEight(const SourcePoints& in, int shift, Points zero, Points& y0,
                                                       Points& y1) {
  const Mirrored y = PreInverseGroup(in, shift, 1, 8, RealFactors<8>::values[0]);
  const std::array<Int32, 2> half = PreInverseHalf(in, shift, 8);
  y0 = Following(zero, y.a), y1 = WithLane<0>(y.b, half[0], half[1]);
}

}  // namespace vrks::fft::quad

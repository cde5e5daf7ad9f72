// The sliding dot products of the block filters: y[i] = sum over j of r[j]·x[i+j], j increasing, for the reversed
// taps r. The order of each sum is fixed, so the vector paths run several outputs side by side, never one sum in
// pieces.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "common/complex.h"
#include "common/simd.h"
#include "fir/terms.h"

namespace vrks::fir {

/// Outputs i .. i + Count·lanes − 1 of SlideReal, in Count registers of doubles; their samples are widened to
/// double once per tile of taps. Padded, the block is the last one, of which only the outputs below m are stored,
/// and the samples past the m + n − 1 of x are taken as zeros: the lanes that they reach are not stored.
template <size_t Count, bool Padded = false, class R, class X, class Store>
[[gnu::always_inline]] inline void SlideRealBlock(R r, const X* x, size_t i, size_t n, Store store, size_t m = 0) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>, Tile = 256;
  V a[Count] = {};
  for (size_t j0 = 0; j0 < n; j0 += Tile) {
    const size_t len = std::min(Tile, n - j0);
    Float64 wide[Tile + Count * L];
    const Float64* w;
    // The samples that this tile reads, and those of them that x holds.
    const size_t reads = len + Count * L - 1, held = Padded ? std::min(reads, m + n - 1 - (i + j0)) : reads;
    if (std::is_same_v<X, Float64> && held == reads) {
      w = reinterpret_cast<const Float64*>(x + i + j0);
    } else {
      for (size_t k = 0; k < held; ++k) wide[k] = Float64(x[i + j0 + k]);
      for (size_t k = held; k < reads; ++k) wide[k] = 0;
      w = wide;
    }
    for (size_t j = 0; j < len; ++j) {
      const V t = simd::Broadcast<V>(Float64(r[j0 + j]));
      for (size_t c = 0; c < Count; ++c) a[c] += t * simd::LoadAs<V>(w + j + c * L);
    }
  }
  for (size_t c = 0; c < Count; ++c)
    for (size_t k = 0; k < L; ++k)
      if (!Padded || i + c * L + k < m) store(i + c * L + k, a[c][k]);
}

/// Real taps on real samples: products and running sums in double precision. Calls store(i, sum) for i = 0 .. m-1;
/// x holds m + n - 1 samples. Four registers of outputs at a time, the last few as one block of up to four registers
/// padded with zeros, whose independent sums cost no more than one output's chain of additions; a single last output
/// alone. r is an array of the reversed taps or a view of them.
template <class R, class X, class Store>
void SlideReal(R r, const X* x, size_t m, size_t n, Store store) {
  constexpr size_t L = simd::Lanes<Float64>;
  size_t i = 0;
  for (; i + 4 * L <= m; i += 4 * L) SlideRealBlock<4>(r, x, i, n, store);
  switch ((m - i + L - 1) / L) {
    case 0: return;
    case 1:
      if (m - i == 1) {
        Float64 sum = 0;
        for (size_t j = 0; j < n; ++j) sum += Float64(r[j]) * Float64(x[i + j]);
        return store(i, sum);
      }
      return SlideRealBlock<1, true>(r, x, i, n, store, m);
    case 2: return SlideRealBlock<2, true>(r, x, i, n, store, m);
    case 3: return SlideRealBlock<3, true>(r, x, i, n, store, m);
    default: return SlideRealBlock<4, true>(r, x, i, n, store, m);
  }
}

/// One complex term t·w in double precision, real part w.re·t.re - t.im·w.im and imaginary part w.re·t.im +
/// w.im·t.re, as one register (re, im).
using Pair = simd::Vector<Float64, 2>;

template <class Tap, class X>
[[gnu::always_inline]] inline Pair Term(Tap t, X w) {
  const Pair wide{Float64(w.re), Float64(w.im)};
  const Pair swapped{Float64(w.im), Float64(w.re)};
  const Pair p1 = wide * simd::Broadcast<Pair>(Float64(t.re));     // w.re·t.re, w.im·t.re
  const Pair p2 = swapped * simd::Broadcast<Pair>(Float64(t.im));  // w.im·t.im, w.re·t.im
  return p1 + p2 * Pair{-1.0, 1.0};
}

/// Complex taps, double-precision running sums.
template <class R, class X, class Store>
void SlideComplex(R r, const X* x, size_t m, size_t n, Store store) {
  size_t i = 0;
  for (; i + 4 <= m; i += 4) {
    Pair a0{}, a1{}, a2{}, a3{};
    for (size_t j = 0; j < n; ++j) {
      const auto t = r[j];
      a0 += Term(t, x[i + j]);
      a1 += Term(t, x[i + j + 1]);
      a2 += Term(t, x[i + j + 2]);
      a3 += Term(t, x[i + j + 3]);
    }
    store(i, ComplexFloat64{a0[0], a0[1]}), store(i + 1, ComplexFloat64{a1[0], a1[1]});
    store(i + 2, ComplexFloat64{a2[0], a2[1]}), store(i + 3, ComplexFloat64{a3[0], a3[1]});
  }
  for (; i < m; ++i) {
    Pair a{};
    for (size_t j = 0; j < n; ++j) a += Term(r[j], x[i + j]);
    store(i, ComplexFloat64{a[0], a[1]});
  }
}

/// The taps tr, ti (each broadcast) of SlideTerms over the running sums of `regs` registers of outputs, whose samples'
/// parts are wr and wi from the first of those taps on. Each sum takes the terms in increasing j. One copy serves
/// every data type, so that all of them get the same code. The first pass of a block starts the sums at 0. Two
/// registers of sums go through the loop together, so that the chains of their sums overlap.
template <size_t Taps, bool First, class V>
[[gnu::noinline]] inline void SlideTermsPass(const V* tr, const V* ti, const Float64* wr, const Float64* wi, V* sumRe,
                                             V* sumIm, size_t regs) {
  constexpr size_t L = simd::LaneCount<V>;
  V a[Taps], b[Taps];
  for (size_t t = 0; t < Taps; ++t) a[t] = tr[t], b[t] = ti[t];
#pragma GCC unroll 2
  for (size_t k = 0; k < regs; ++k) {
    // The sums are whole registers of the kernel's own, so each is read as an operand of its first sum.
    V re{}, im{};
    if constexpr (!First) re = sumRe[k], im = sumIm[k];
    for (size_t t = 0; t < Taps; ++t) {
      const V xr = simd::LoadAs<V>(wr + k * L + t), xi = simd::LoadAs<V>(wi + k * L + t);
      re += xr * a[t] - xi * b[t];
      im += xr * b[t] + xi * a[t];
    }
    sumRe[k] = re, sumIm[k] = im;
  }
}

/// Complex taps in double-precision sums with the terms of Dot, re += x.re·t.re - x.im·t.im and im += x.re·t.im +
/// x.im·t.re, written the same way so that even the NaNs come out alike. The outputs go a block at a time: the
/// block's running sums stay in memory, real and imaginary parts apart, and the taps, broadcast once per tile, run
/// over them a few at a time, so that registers hold only those taps, two registers of sums and their terms. The
/// samples' parts are widened and split once per block and tile of taps; the lanes past the block's last output read
/// zeros and are not stored. A store that takes a block, store(i, re, im, count), gets the sums apart.
template <class R, class X, class Store>
void SlideTerms(R r, const X* x, size_t m, size_t n, Store store) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>, Block = 256, Tile = 128, Taps = 4;
  V tr[Tile], ti[Tile];
  alignas(64) V sumRe[Block / L], sumIm[Block / L];
  alignas(64) Float64 wr[Block + Tile], wi[Block + Tile];
  const auto broadcast = [&](size_t j0, size_t len) {
    for (size_t j = 0; j < len; ++j) {
      const auto tap = r[j0 + j];
      tr[j] = simd::Broadcast<V>(Float64(tap.re)), ti[j] = simd::Broadcast<V>(Float64(tap.im));
    }
  };
  if (n <= Tile) broadcast(0, n);
  for (size_t i = 0; i < m; i += Block) {
    const size_t count = std::min(Block, m - i), regs = (count + L - 1) / L;
    for (size_t j0 = 0; j0 < n; j0 += Tile) {
      const size_t len = std::min(Tile, n - j0), have = count + len - 1, end = regs * L + len - 1;
      if (n > Tile) broadcast(j0, len);
      const X* w = x + i + j0;
      for (size_t k = 0; k < have; ++k) wr[k] = Float64(w[k].re), wi[k] = Float64(w[k].im);
      std::fill(wr + have, wr + end, 0.0), std::fill(wi + have, wi + end, 0.0);
      const auto pass = [&]<size_t Count>(size_t j) {
        if (j0 + j == 0) {
          SlideTermsPass<Count, true>(tr + j, ti + j, wr + j, wi + j, sumRe, sumIm, regs);
        } else {
          SlideTermsPass<Count, false>(tr + j, ti + j, wr + j, wi + j, sumRe, sumIm, regs);
        }
      };
      size_t j = 0;
      for (; j + Taps <= len; j += Taps) pass.template operator()<Taps>(j);
      static_assert(Taps == 4, "the rest of a tile is two taps and one");
      if (j + 2 <= len) pass.template operator()<2>(j), j += 2;
      if (j < len) pass.template operator()<1>(j);
    }
    const Float64* re = reinterpret_cast<const Float64*>(sumRe);
    const Float64* im = reinterpret_cast<const Float64*>(sumIm);
    if constexpr (std::is_invocable_v<Store, size_t, const Float64*, const Float64*, size_t>) {
      store(i, re, im, count);
    } else {
      for (size_t k = 0; k < count; ++k) store(i + k, ComplexFloat64{re[k], im[k]});
    }
  }
}

/// Complex taps with single-precision running sums: each term is formed in double precision and added to the sum
/// widened, and the sum is rounded back to single precision after every tap.
template <class Tap, class X, class Store>
void SlideComplexSingle(const Tap* r, const X* x, size_t m, size_t n, Store store) {
  using Narrow = simd::Vector<Float32, 2>;
  const auto step = [](Pair acc, Pair term) {
    return __builtin_convertvector(__builtin_convertvector(acc + term, Narrow), Pair);
  };
  size_t i = 0;
  for (; i + 4 <= m; i += 4) {
    Pair a0{}, a1{}, a2{}, a3{};
    for (size_t j = 0; j < n; ++j) {
      const Tap t = r[j];
      a0 = step(a0, Term(t, x[i + j]));
      a1 = step(a1, Term(t, x[i + j + 1]));
      a2 = step(a2, Term(t, x[i + j + 2]));
      a3 = step(a3, Term(t, x[i + j + 3]));
    }
    store(i, ComplexFloat64{a0[0], a0[1]}), store(i + 1, ComplexFloat64{a1[0], a1[1]});
    store(i + 2, ComplexFloat64{a2[0], a2[1]}), store(i + 3, ComplexFloat64{a3[0], a3[1]});
  }
  for (; i < m; ++i) {
    Pair a{};
    for (size_t j = 0; j < n; ++j) a = step(a, Term(r[j], x[i + j]));
    store(i, ComplexFloat64{a[0], a[1]});
  }
}

}  // namespace vrks::fir

namespace vrks::fir {

/// Int16 taps on Int16 samples: 32-bit sums that wrap, so any order gives the same sum; pairs of products are added
/// along the taps. A pair sum wraps only when all four factors are -32768, and then to the same sum modulo 2^32. The
/// taps after the last whole register are one more register, zero-padded, wherever its load stays inside x.
template <class Store>
void SlideInt16(const Int16* r, const Int16* x, size_t m, size_t n, Store store) {
  using U = simd::Vector<UInt32>;
  constexpr size_t Step = simd::Lanes<Int16>;
  const auto total = [](U v) {
    UInt32 sum = 0;
    for (size_t k = 0; k < simd::LaneCount<U>; ++k) sum += v[k];
    return sum;
  };
  const auto pairs = [](simd::Shorts a, const Int16* b) { return U(simd::MultiplyAddPairs(a, simd::Load(b))); };
  const size_t whole = n - n % Step;
  simd::Shorts tail{};
  for (size_t j = whole; j < n; ++j) tail[j - whole] = r[j];
  // Output i + 3 loads x[i + 3 + whole .. i + 2 + whole + Step], and x holds m + n - 1 samples.
  const size_t padded = whole < n && m + n >= whole + Step + 4 ? m + n - (whole + Step + 3) : 0;
  size_t i = 0;
  for (; i + 4 <= m; i += 4) {
    U a0{}, a1{}, a2{}, a3{};
    for (size_t j = 0; j < whole; j += Step) {
      const simd::Shorts t = simd::Load(r + j);
      a0 += pairs(t, x + i + j);
      a1 += pairs(t, x + i + j + 1);
      a2 += pairs(t, x + i + j + 2);
      a3 += pairs(t, x + i + j + 3);
    }
    if (i < padded) {
      a0 += pairs(tail, x + i + whole);
      a1 += pairs(tail, x + i + whole + 1);
      a2 += pairs(tail, x + i + whole + 2);
      a3 += pairs(tail, x + i + whole + 3);
    }
    UInt32 s0 = total(a0), s1 = total(a1), s2 = total(a2), s3 = total(a3);
    for (size_t j = i < padded ? n : whole; j < n; ++j) {
      const UInt32 t = UInt32(Int32(r[j]));
      s0 += t * UInt32(Int32(x[i + j])), s1 += t * UInt32(Int32(x[i + j + 1]));
      s2 += t * UInt32(Int32(x[i + j + 2])), s3 += t * UInt32(Int32(x[i + j + 3]));
    }
    store(i, Int32(s0)), store(i + 1, Int32(s1)), store(i + 2, Int32(s2)), store(i + 3, Int32(s3));
  }
  for (; i < m; ++i) store(i, Dot<Int16>(r, x + i, Int64(n)));
}

/// A 32-bit tap t = lo + 2^16·hi: lo its low 16 bits taken as signed, hi the rest modulo 2^16. Modulo 2^32, t·x is
/// lo·x + 2^16·(hi·x), so sums of 16-bit products in two halves give every wrapping 32-bit sum.
inline UInt16 TapLow(Int32 t) { return UInt16(UInt32(t)); }
inline UInt16 TapHigh(Int32 t) { return UInt16((UInt32(t) - UInt32(Int32(Int16(TapLow(t))))) >> 16); }
/// Two 16-bit halves as the word of a pair of lanes, `first` in the lower one.
inline UInt32 TapWord(UInt16 first, UInt16 second) { return UInt32(first) | UInt32(second) << 16; }

/// 32-bit tap words on Int16 samples, each sum wrapping, two taps at a time: the word of x at i + j holds the samples
/// j and j + 1 of output i, so one load serves the even outputs of a register and the next one the odd outputs. The
/// sums of the high halves of the taps are needed only when some tap does not fit in 16 bits. A pair sum of products
/// wraps, if at all, modulo 2^32 as well.
template <class R, class Store>
void SlideInt16Words(R r, const Int16* x, size_t m, size_t n, Store store) {
  using U = simd::Vector<UInt32>;
  constexpr size_t Group = simd::Lanes<Int32>, Tile = 128;
  bool wide = false;
  for (size_t j = 0; j < n; ++j) wide = wide || TapHigh(r[j]) != 0;
  const auto pairs = [](U a, const Int16* b) { return U(simd::MultiplyAddPairs(simd::Shorts(a), simd::Load(b))); };
  const size_t words = (n + 1) / 2;
  UInt32 lows[Tile], highs[Tile];
  const auto fill = [&](size_t k0, size_t len) {
    for (size_t k = 0; k < len; ++k) {
      const size_t j = 2 * (k0 + k);
      const Int32 t0 = r[j], t1 = j + 1 < n ? Int32(r[j + 1]) : 0;
      lows[k] = TapWord(TapLow(t0), TapLow(t1));
      highs[k] = TapWord(TapHigh(t0), TapHigh(t1));
    }
  };
  if (words <= Tile) fill(0, words);
  size_t i = 0;
  // With an odd tap count the last word also loads the sample after the window of the last odd output.
  for (; i + 2 * Group + n % 2 <= m; i += 2 * Group) {
    U even{}, odd{}, evenHigh{}, oddHigh{};
    for (size_t k0 = 0; k0 < words; k0 += Tile) {
      const size_t len = std::min(Tile, words - k0);
      if (words > Tile) fill(k0, len);
      const Int16* w = x + i + 2 * k0;
      for (size_t k = 0; k < len; ++k) {
        const U t = simd::Broadcast<U>(lows[k]);
        even += pairs(t, w + 2 * k), odd += pairs(t, w + 2 * k + 1);
      }
      if (wide) {
        for (size_t k = 0; k < len; ++k) {
          const U t = simd::Broadcast<U>(highs[k]);
          evenHigh += pairs(t, w + 2 * k), oddHigh += pairs(t, w + 2 * k + 1);
        }
      }
    }
    even += evenHigh << 16, odd += oddHigh << 16;
    for (size_t c = 0; c < Group; ++c) store(i + 2 * c, Int32(even[c])), store(i + 2 * c + 1, Int32(odd[c]));
  }
  for (; i < m; ++i) store(i, Dot<Int32>(r, x + i, Int64(n)));
}

/// Complex 16-bit values on pairs of tap words: re = xr·tr - xi·ti and im = xr·ti + xi·tr, each sum wrapping, one
/// register of outputs at a time: the samples' interleaved parts times the pair (tr, -ti), and times (ti, tr), added
/// in pairs, give the real and imaginary terms of each output. The tap words are split as in SlideInt16Words, -ti
/// formed modulo 2^32 first.
template <class R, class Store>
void SlideIntComplex(R r, const ComplexInt16* x, size_t m, size_t n, Store store) {
  using U = simd::Vector<UInt32>;
  constexpr size_t Group = simd::Lanes<Int32>, Tile = 128;
  const auto minus = [](Int32 t) { return Int32(0u - UInt32(t)); };
  bool wide = false;
  for (size_t j = 0; j < n; ++j) {
    wide = wide || TapHigh(r[j].re) != 0 || TapHigh(r[j].im) != 0 || TapHigh(minus(r[j].im)) != 0;
  }
  const auto pairs = [](U a, const ComplexInt16* b) {
    return U(simd::MultiplyAddPairs(simd::Shorts(a), simd::LoadAs<simd::Shorts>(b)));
  };
  // The words of the real and the imaginary terms: low halves, then high halves.
  UInt32 words[4][Tile];
  const auto fill = [&](size_t j0, size_t len) {
    for (size_t j = 0; j < len; ++j) {
      const Int32 tr = r[j0 + j].re, ti = r[j0 + j].im;
      words[0][j] = TapWord(TapLow(tr), TapLow(minus(ti))), words[1][j] = TapWord(TapLow(ti), TapLow(tr));
      words[2][j] = TapWord(TapHigh(tr), TapHigh(minus(ti))), words[3][j] = TapWord(TapHigh(ti), TapHigh(tr));
    }
  };
  if (n <= Tile) fill(0, n);
  // Adds the terms of len taps from w on, for one or two registers of outputs.
  const auto add = [pairs](const UInt32* forRe, const UInt32* forIm, const ComplexInt16* w, size_t len, bool two,
                           U& re0, U& im0, U& re1, U& im1) __attribute__((always_inline)) {
    if (two) {
      for (size_t j = 0; j < len; ++j) {
        const U tr = simd::Broadcast<U>(forRe[j]), ti = simd::Broadcast<U>(forIm[j]);
        re0 += pairs(tr, w + j), im0 += pairs(ti, w + j);
        re1 += pairs(tr, w + j + Group), im1 += pairs(ti, w + j + Group);
      }
    } else {
      for (size_t j = 0; j < len; ++j) {
        re0 += pairs(simd::Broadcast<U>(forRe[j]), w + j), im0 += pairs(simd::Broadcast<U>(forIm[j]), w + j);
      }
    }
  };
  size_t i = 0;
  // Two registers of outputs at a time, then one.
  for (; i + Group <= m; i += Group) {
    const bool two = i + 2 * Group <= m;
    U re0{}, im0{}, re1{}, im1{}, highRe0{}, highIm0{}, highRe1{}, highIm1{};
    for (size_t j0 = 0; j0 < n; j0 += Tile) {
      const size_t len = std::min(Tile, n - j0);
      if (n > Tile) fill(j0, len);
      add(words[0], words[1], x + i + j0, len, two, re0, im0, re1, im1);
      if (wide) add(words[2], words[3], x + i + j0, len, two, highRe0, highIm0, highRe1, highIm1);
    }
    re0 += highRe0 << 16, im0 += highIm0 << 16, re1 += highRe1 << 16, im1 += highIm1 << 16;
    for (size_t c = 0; c < Group; ++c) store(i + c, ComplexInt32{Int32(re0[c]), Int32(im0[c])});
    if (two) {
      i += Group;
      for (size_t c = 0; c < Group; ++c) store(i + c, ComplexInt32{Int32(re1[c]), Int32(im1[c])});
    }
  }
  for (; i < m; ++i) store(i, Dot<ComplexInt32>(r, x + i, Int64(n)));
}

}  // namespace vrks::fir

// The butterflies of radix 2, 3, 4, 5 and of any odd prime, and the mixed-radix drivers built on them: the ordinary
// decimation in time (natural order in and out) and the out-of-order one (natural order in, digit-reversed out, and
// back), for any load and store policy of the first and last steps.
#pragma once

#include <concepts>

#include "common/simd.h"
#include "dft/context.h"
#include "dftkernels/steps.h"

namespace vrks::dft {

template <class Dir>
inline constexpr bool IsInverse = std::same_as<Dir, Inverse>;

/// The constants of the 3- and 5-point butterflies: −1/2, −sin(π/3), cos(2π/5), cos(4π/5), −sin(2π/5), −sin(4π/5).
/// The double values of cos(4π/5) and −sin(4π/5) are one unit in the last place from the nearest doubles, as the
/// library has always used them.
template <class P>
struct Constants;
template <>
struct Constants<Float32> {
  static constexpr Float32 h3 = -0.5f, c3 = -0.8660254f, c1 = 0.309017f, c2 = -0.809017f, s1 = -0.95105654f,
                           s2 = -0.58778524f;
};
template <>
struct Constants<Float64> {
  static constexpr Float64 h3 = -0.5, c3 = -0.8660254037844386, c1 = 0.30901699437494745, c2 = -0.8090169943749473,
                           s1 = -0.9510565162951535, s2 = -0.5877852522924732;
};

/// i·v.
template <class C>
[[gnu::always_inline]] inline C TimesI(C v) {
  return {-v.im, v.re};
}

/// u + i·v forward, u − i·v inverse; and the other one.
template <class Dir, class C>
[[gnu::always_inline]] inline C PlusI(C u, C v) {
  return IsInverse<Dir> ? u - TimesI(v) : u + TimesI(v);
}
template <class Dir, class C>
[[gnu::always_inline]] inline C MinusI(C u, C v) {
  return IsInverse<Dir> ? u + TimesI(v) : u - TimesI(v);
}

/// x·w forward, x·conj(w) inverse.
template <class Dir, class C>
[[gnu::always_inline]] inline C Twiddled(C x, C w) {
  return IsInverse<Dir> ? x * Conj(w) : x * w;
}

template <class T>
struct ScalarOfT {
  using Type = T;
};
template <simd::IsVector V>
struct ScalarOfT<V> {
  using Type = simd::Lane<V>;
};
/// The lane type of a vector, or the type itself.
template <class T>
using ScalarOf = typename ScalarOfT<T>::Type;

/// A constant as a part of C: a scalar, or the same value in every lane.
template <class C, class P>
[[gnu::always_inline]] inline Part<C> Splat(P value) {
  if constexpr (simd::IsVector<Part<C>>) {
    return simd::Broadcast<Part<C>>(value);
  } else {
    return value;
  }
}

/// The most points of one butterfly: the largest prime of a plan.
inline constexpr int MaxPrime = 73;

/// A scalar complex value as C: itself, or the same value in every lane.
template <class C, class W>
[[gnu::always_inline]] inline C SplatComplex(W w) {
  if constexpr (simd::IsVector<Part<C>>) {
    return {Splat<C>(w.re), Splat<C>(w.im)};
  } else {
    return w;
  }
}

/// The scalar complex type under C.
template <class C>
using ScalarComplex = Complex<ScalarOf<Part<C>>>;

/// y = the p-point DFT of t, for R = 2, 3, 4, 5, or R = 0 for an odd prime p >= 7 with its roots R[u] = W_p^u.
template <class Dir, int R, class C>
[[gnu::always_inline]] inline void Butterfly(const C* t, C* y, int p, const ScalarComplex<C>* roots) {
  using K = Constants<ScalarOf<Part<C>>>;
  if constexpr (R == 2) {
    y[0] = t[0] + t[1];
    y[1] = t[0] - t[1];
  } else if constexpr (R == 3) {
    const C s = t[1] + t[2], d = t[1] - t[2];
    const C u = s * Splat<C>(K::h3) + t[0], v = d * Splat<C>(K::c3);
    y[0] = s + t[0];
    y[1] = PlusI<Dir>(u, v);
    y[2] = MinusI<Dir>(u, v);
  } else if constexpr (R == 4) {
    const C a = t[0] + t[2], b = t[0] - t[2], s = t[1] + t[3], d = t[1] - t[3];
    y[0] = a + s;
    y[2] = a - s;
    y[1] = MinusI<Dir>(b, d);
    y[3] = PlusI<Dir>(b, d);
  } else if constexpr (R == 5) {
    const C s1 = t[1] + t[4], d1 = t[1] - t[4], s2 = t[2] + t[3], d2 = t[2] - t[3];
    const Part<C> c1 = Splat<C>(K::c1), c2 = Splat<C>(K::c2), e1 = Splat<C>(K::s1), e2 = Splat<C>(K::s2);
    const C a1 = t[0] + s1 * c1 + s2 * c2, a2 = t[0] + s1 * c2 + s2 * c1;
    const C b1 = d1 * e1 + d2 * e2, b2 = d1 * e2 - d2 * e1;
    y[0] = t[0] + s1 + s2;
    y[1] = PlusI<Dir>(a1, b1);
    y[4] = MinusI<Dir>(a1, b1);
    y[2] = PlusI<Dir>(a2, b2);
    y[3] = MinusI<Dir>(a2, b2);
  } else {
    const int h = (p + 1) / 2;
    C s[MaxPrime / 2 + 1], d[MaxPrime / 2 + 1];
    C y0 = t[0];
    for (int j = 1; j < h; ++j) {
      s[j] = t[j] + t[p - j];
      d[j] = t[j] - t[p - j];
      y0 += s[j];
    }
    for (int k = 1; k < h; ++k) {
      C a = t[0], b{Part<C>{}, Part<C>{}};
      int u = k;
      for (int j = 1; j < h; ++j) {
        a += s[j] * Splat<C>(roots[u].re);
        b += d[j] * Splat<C>(roots[u].im);
        u += k;
        if (u >= p) u -= p;
      }
      y[k] = PlusI<Dir>(a, b);
      y[p - k] = MinusI<Dir>(a, b);
    }
    y[0] = y0;
  }
}

/// Entries per row of a stage twiddle table: radices up to 5 leave out the trivial j = 0.
constexpr int RowLength(int r) { return r <= 5 ? r - 1 : r; }
constexpr int FirstEntry(int r) { return r <= 5 ? 1 : 0; }

/// Complex values of a vector's lanes, as separate real and imaginary registers.
template <class P>
using Lanes = Parts<simd::Vector<P>>;
template <class P>
inline constexpr Int64 LaneCount = Int64(simd::Lanes<P>);

// The parts of interleaved values are sorted into registers of real and imaginary parts within each 16 bytes
// (simd::SplitParts), which costs no shuffle across them. A pass treats its columns alike, so the order matters only
// where lanes leave for a layout other than the interleaved one.

/// The lane that holds value k.
template <class P>
constexpr size_t LaneOfValue(size_t k, size_t n) {
  constexpr size_t Block = simd::BlockLanes<P>, half = Block / 2;
  const size_t low = k < n / 2 ? k : k - n / 2;
  return low / half * Block + low % half + (k < n / 2 ? 0 : half);
}

template <class C, class P = Part<C>>
[[gnu::always_inline]] inline Lanes<P> LoadLanes(const C* src) {
  const P* parts = AsParts(src);
  Lanes<P> v;
  simd::SplitParts(simd::Load(parts), simd::Load(parts + LaneCount<P>), v.re, v.im);
  return v;
}

template <class C, class P = Part<C>>
[[gnu::always_inline]] inline void StoreLanes(C* dst, Lanes<P> v) {
  P* parts = AsParts(dst);
  simd::Vector<P> a, b;
  simd::JoinParts(v.re, v.im, a, b);
  simd::Store(parts, a);
  simd::Store(parts + LaneCount<P>, b);
}

/// Lanes in the order of their values.
template <class P>
[[gnu::always_inline]] inline Lanes<P> InOrder(Lanes<P> v) {
  const auto pick = [](size_t k, size_t n) { return LaneOfValue<P>(k, n); };
  return {simd::Shuffle(v.re, v.re, pick), simd::Shuffle(v.im, v.im, pick)};
}

/// Stores into an interleaved array: the intermediate one, or an interleaved destination.
template <class C>
struct InPlace {
  C* data;
  void Put(Int64 i, C v) const { data[i] = v; }
  template <class V>
  void PutLanes(Int64 i, V v) const {
    StoreLanes(data + i, v);
  }
};

/// The butterflies of the columns n to n + lanes − 1 of the block at `base`, in the lanes of registers.
template <class Dir, int R, class C, class P = Part<C>>
[[gnu::always_inline]] inline void PassColumns(const C* in, Int64 base, Int64 m, Int64 n, const C* tw, Lanes<P>* v) {
  constexpr int first = FirstEntry(R);
  Lanes<P> u[R];
  u[0] = LoadLanes(in + base + n);
  for (int j = 1; j < R; ++j) {
    const Lanes<P> x = LoadLanes(in + base + j * m + n);
    u[j] = Twiddled<Dir>(x, LoadLanes(tw + (j - first) * m + n));
    // Column 0, in lane 0, is taken as it stands, as on the point-by-point path: a product by the twiddle 1 would
    // turn an infinite part into a NaN in the other part.
    if (n == 0) u[j].re[0] = x.re[0], u[j].im[0] = x.im[0];
  }
  Butterfly<Dir, R>(u, v, R, static_cast<const C*>(nullptr));
}

/// A pass of a stage: `count` blocks of r·m points, each the r sub-transforms of m points laid end to end, combined
/// with the twiddles of the stage into one transform of r·m points. `in` may be the array behind `out`. The twiddles
/// are stored leg by leg, w(n, j) at (j − first)·m + n, so that neighbouring columns run in the lanes of a register;
/// where more than a few columns remain past the last whole register, one more register ends at column m, overlapping
/// the one before it, and is formed first, since the others are stored over its points. C may itself hold one value per
/// lane (the twiddles are then the same in every lane). Column 0, whose twiddles are 1, is taken as it stands on every
/// path.
template <class Dir, int R, class C, class Out>
void Pass(const C* in, Out out, Int64 m, Int64 count, const ScalarComplex<C>* tw, int r,
          const ScalarComplex<C>* roots) {
  using P = Part<C>;
  const int p = R == 0 ? r : R;
  const int first = FirstEntry(p);
  constexpr bool byColumns = R != 0 && !simd::IsVector<P>;
  C x[MaxPrime] = {}, y[MaxPrime] = {};
  for (Int64 b = 0; b < count; ++b) {
    const Int64 base = b * p * m;
    Int64 rest = 0;  // the first column left to the point-by-point loop
    if constexpr (byColumns) {
      if (m >= LaneCount<P>) {
        // A few last columns are cheaper one by one than as a register formed twice.
        const Int64 last = m - LaneCount<P>;
        const bool overlap = m % LaneCount<P> > std::max<Int64>(1, LaneCount<P> / 4);
        Lanes<P> tail[R > 0 ? R : 1] = {}, v[R > 0 ? R : 1];
        if (overlap) PassColumns<Dir, R>(in, base, m, last, tw, tail);
        for (; rest + LaneCount<P> <= m; rest += LaneCount<P>) {
          PassColumns<Dir, R>(in, base, m, rest, tw, v);
          for (int c = 0; c < R; ++c) out.PutLanes(base + c * m + rest, v[c]);
        }
        if (overlap) {
          for (int c = 0; c < R; ++c) out.PutLanes(base + c * m + last, tail[c]);
          rest = m;
        }
      }
    }
    for (Int64 n = rest; n < m; ++n) {
      x[0] = in[base + n];
      for (int j = 1; j < p; ++j)
        x[j] =
            n == 0 ? in[base + j * m] : Twiddled<Dir>(in[base + j * m + n], SplatComplex<C>(tw[(j - first) * m + n]));
      Butterfly<Dir, R>(x, y, p, roots);
      for (int c = 0; c < p; ++c) out.Put(base + c * m + n, y[c]);
    }
  }
}

template <class Dir, class C, class Out>
void PassOf(int r, const C* in, Out out, Int64 m, Int64 count, const ScalarComplex<C>* tw,
            const ScalarComplex<C>* roots) {
  switch (r) {
    case 2: return Pass<Dir, 2>(in, out, m, count, tw, r, roots);
    case 3: return Pass<Dir, 3>(in, out, m, count, tw, r, roots);
    case 4: return Pass<Dir, 4>(in, out, m, count, tw, r, roots);
    case 5: return Pass<Dir, 5>(in, out, m, count, tw, r, roots);
    default: return Pass<Dir, 0>(in, out, m, count, tw, r, roots);
  }
}

/// Points in the lanes of the first stage and the passes that run with it.
inline constexpr Int64 MaxLanePoints = 128;

/// The first stage: the q-point transforms of the points x[o + t·M], t < q, for every group G < M = n/q, whose
/// source offset o is G with its mixed-radix digits (r_0 .. r_K, r_K least significant) weighted by the strides.
/// Returns the stage whose pass comes next: K, or fewer where passes ran here.
template <class Dir, int Q, class C, class Load>
int FirstStage(const Context<Part<C>>& ctx, Load load, C* out, Int64 n, int level, Int64 base) {
  using P = Part<C>;
  const int K = ctx.lastRadixStage;
  const int q = Q == 0 ? ctx.stages[K + 1].radix : Q;
  const C* roots = Q == 0 ? ctx.stages[K + 1].roots.Get() : nullptr;
  const Int64 stride = n / q, groups = stride / ctx.stages[level].stride;
  Int32 digit[MaxRecords] = {};
  Int64 offset = base;
  auto advance = [&] {
    for (int k = K; k >= level; --k) {
      const Stage<P>& s = ctx.stages[k];
      offset += s.stride;
      if (++digit[k] < s.radix) break;
      digit[k] = 0;
      offset -= Int64(s.radix) * s.stride;
    }
  };
  int next = K;
  if constexpr (LaneCount<P> >= 4) {
    // Neighbouring sub-transforms of S points in the lanes of registers, gathered and scattered point by point:
    // the q-point transforms, and the passes whose columns are fewer than the lanes, which as columns would run
    // point by point. Two lanes do not repay the gathering.
    Int64 S = q;
    while (next >= std::max(level, 1) && ctx.stages[next].subLength < LaneCount<P> &&
           S * ctx.stages[next].radix <= MaxLanePoints)
      S *= ctx.stages[next--].radix;
    const Int64 perSub = S / q, subs = groups / perSub;
    if (Q != 0 && perSub == 1) {
      // The q-point transforms alone: straight from registers into place.
      for (Int64 g = 0; g + LaneCount<P> <= groups; g += LaneCount<P>) {
        Lanes<P> u[Q > 0 ? Q : 1], v[Q > 0 ? Q : 1];
        for (Int64 l = 0; l < LaneCount<P>; ++l) {
          for (int t = 0; t < Q; ++t) {
            const C x = load.Get(offset + t * stride);
            u[t].re[l] = x.re, u[t].im[l] = x.im;
          }
          advance();
        }
        Butterfly<Dir, Q>(u, v, Q, static_cast<const C*>(nullptr));
        for (Int64 l = 0; l < LaneCount<P>; ++l)
          for (int f = 0; f < Q; ++f) out[(g + l) * Q + f] = C{v[f].re[l], v[f].im[l]};
      }
      for (Int64 g = groups - groups % LaneCount<P>; g < groups; ++g) {
        C x[Q > 0 ? Q : 1];
        for (int t = 0; t < Q; ++t) x[t] = load.Get(offset + t * stride);
        Butterfly<Dir, Q>(x, out + g * Q, Q, roots);
        advance();
      }
      return next;
    }
    Int64 offsets[LaneCount<P> * (MaxLanePoints / 3)];
    Lanes<P> gathered[Q == 0 ? MaxPrime : Q] = {}, lanes[MaxLanePoints];
    for (Int64 t0 = 0; t0 < subs; t0 += LaneCount<P>) {
      // The offsets of the groups of each lane's sub-transform; lanes past the last sub-transform repeat the first.
      const Int64 count = std::min(subs - t0, LaneCount<P>);
      for (Int64 i = 0; i < count * perSub; ++i) offsets[i] = offset, advance();
      for (Int64 i = count * perSub; i < LaneCount<P> * perSub; ++i) offsets[i] = offsets[i % perSub];
      for (Int64 g = 0; g < perSub; ++g) {
        for (int t = 0; t < q; ++t) {
          C row[LaneCount<P>];
          for (Int64 l = 0; l < LaneCount<P>; ++l) row[l] = load.Get(offsets[l * perSub + g] + t * stride);
          gathered[t] = LoadLanes(row);
        }
        Butterfly<Dir, Q>(gathered, lanes + g * q, q, roots);
      }
      for (int k = K; k > next; --k) {
        const Stage<P>& s = ctx.stages[k];
        PassOf<Dir>(s.radix, lanes, InPlace<Lanes<P>>{lanes}, s.subLength, S / (Int64(s.radix) * s.subLength),
                    s.twiddles.Get(), s.roots ? s.roots.Get() : nullptr);
      }
      for (Int64 f = 0; f < S; ++f) {
        C row[LaneCount<P>];
        StoreLanes(row, lanes[f]);
        for (Int64 l = 0; l < count; ++l) out[(t0 + l) * S + f] = row[l];
      }
    }
    return next;
  }
  C x[MaxPrime] = {};
  for (Int64 g = 0; g < groups; ++g) {
    for (int t = 0; t < q; ++t) x[t] = load.Get(offset + t * stride);
    Butterfly<Dir, Q>(x, out + g * q, q, roots);
    advance();
  }
  return next;
}

/// The sub-transform of level L, the points x[base + s_L·i], into n/s_L consecutive points at `out`: split depth first
/// while it is longer than the threshold, then its first stage and the passes of the stages K to L breadth first.
template <class Dir, class P, class Load>
void FactorLevel(const Context<P>& ctx, Load load, Complex<P>* out, Int64 n, int level, Int64 base) {
  using C = Complex<P>;
  const int K = ctx.lastRadixStage;
  const Stage<P>& s = ctx.stages[level];
  const Int64 length = n / s.stride;
  int last = K;
  if (length > Threshold<P> && level < K && level > 0) {
    for (int i = 0; i < s.radix; ++i)
      FactorLevel<Dir>(ctx, load, out + i * s.subLength, n, level + 1, base + i * Int64(s.stride));
    last = level;
  } else {
    switch (ctx.stages[K + 1].radix) {
      case 3: last = FirstStage<Dir, 3>(ctx, load, out, n, level, base); break;
      case 5: last = FirstStage<Dir, 5>(ctx, load, out, n, level, base); break;
      default: last = FirstStage<Dir, 0>(ctx, load, out, n, level, base); break;
    }
  }
  for (int k = last; k >= std::max(level, 1); --k) {
    const Stage<P>& t = ctx.stages[k];
    PassOf<Dir>(t.radix, out, InPlace<C>{out}, t.subLength, t.stride / s.stride, t.twiddles.Get(),
                t.roots ? t.roots.Get() : nullptr);
  }
}

/// The mixed-radix transform of a factorised context: the sub-transforms of stage 0 into the intermediate array at
/// the start of the work buffer, then the pass of stage 0 into `store`. The source is read completely before the
/// first store.
template <class Dir, class P, class Load, class Store>
void Factor(const Context<P>& ctx, Load load, Store store, UInt8* work) {
  using C = Complex<P>;
  const int K = ctx.lastRadixStage;
  const Stage<P>& s = ctx.stages[0];
  const Int64 n = Int64(s.radix) * s.subLength;
  C* inter = AlignedAs<C>(work, 64);
  if (n > Threshold<P> && K > 0) {
    for (int i = 0; i < s.radix; ++i) FactorLevel<Dir>(ctx, load, inter + i * s.subLength, n, 1, i);
  } else {
    FactorLevel<Dir>(ctx, load, inter, n, 0, 0);
  }
  PassOf<Dir>(s.radix, inter, store, s.subLength, 1, s.twiddles.Get(), s.roots ? s.roots.Get() : nullptr);
}

// Out-of-order passes: block b of stage k holds r·L points (L = s_k), butterflies of r points L apart, and one row of
// twiddles per block.

template <class Dir, int R, class C>
void OutOrdPass(C* data, Int64 L, Int64 blocks, const C* tw, int r, const C* roots) {
  const int p = R == 0 ? r : R;
  const int rowLength = RowLength(p), first = FirstEntry(p);
  C x[MaxPrime] = {}, y[MaxPrime] = {};
  for (Int64 b = 0; b < blocks; ++b) {
    C* block = data + b * p * L;
    const C* row = tw + b * rowLength - first;
    for (Int64 i = 0; i < L; ++i) {
      if constexpr (!IsInverse<Dir>) {
        x[0] = block[i];
        for (int j = 1; j < p; ++j) x[j] = b == 0 ? block[i + j * L] : block[i + j * L] * row[j];
        Butterfly<Dir, R>(x, y, p, roots);
        for (int c = 0; c < p; ++c) block[i + c * L] = y[c];
      } else {
        for (int j = 0; j < p; ++j) x[j] = block[i + j * L];
        Butterfly<Dir, R>(x, y, p, roots);
        block[i] = y[0];
        for (int c = 1; c < p; ++c) block[i + c * L] = b == 0 ? y[c] : y[c] * Conj(row[c]);
      }
    }
  }
}

template <class Dir, class C>
void OutOrdPassOf(int r, C* data, Int64 L, Int64 blocks, const C* tw, const C* roots) {
  switch (r) {
    case 2: return OutOrdPass<Dir, 2>(data, L, blocks, tw, r, roots);
    case 3: return OutOrdPass<Dir, 3>(data, L, blocks, tw, r, roots);
    case 4: return OutOrdPass<Dir, 4>(data, L, blocks, tw, r, roots);
    case 5: return OutOrdPass<Dir, 5>(data, L, blocks, tw, r, roots);
    default: return OutOrdPass<Dir, 0>(data, L, blocks, tw, r, roots);
  }
}

/// The q-point transforms across the rows: dst[m + M·f] = Σ_t src[m + M·t]·W_q^(±t·f), in place when src = dst.
template <class Dir, int Q, class C>
void OutOrdRows(const C* src, C* dst, Int64 M, int q, const C* roots) {
  const int p = Q == 0 ? q : Q;
  C x[MaxPrime] = {}, y[MaxPrime] = {};
  for (Int64 m = 0; m < M; ++m) {
    for (int t = 0; t < p; ++t) x[t] = src[m + M * t];
    Butterfly<Dir, Q>(x, y, p, roots);
    for (int f = 0; f < p; ++f) dst[m + M * f] = y[f];
  }
}

template <class Dir, class C>
void OutOrdRowsOf(const C* src, C* dst, Int64 M, int q, const C* roots) {
  switch (q) {
    case 3: return OutOrdRows<Dir, 3>(src, dst, M, q, roots);
    case 5: return OutOrdRows<Dir, 5>(src, dst, M, q, roots);
    default: return OutOrdRows<Dir, 0>(src, dst, M, q, roots);
  }
}

/// Forward: natural order in, the digit-reversed order of the plan out. Inverse: that order in, natural order out.
/// Both work in place on dst.
template <class Dir, class P>
void OutOrdFactor(const Context<P>& ctx, const Complex<P>* src, Complex<P>* dst) {
  using C = Complex<P>;
  const int K = ctx.lastRadixStage;
  const int q = ctx.stages[K + 1].radix;
  const Int64 n = Int64(ctx.stages[0].radix) * ctx.stages[0].subLength;
  const C* qRoots = ctx.stages[K + 1].roots ? ctx.stages[K + 1].roots.Get() : nullptr;
  if constexpr (!IsInverse<Dir>) {
    OutOrdRowsOf<Dir>(src, dst, n / q, q, qRoots);
    for (int k = K; k >= 0; --k) {
      const Stage<P>& s = ctx.stages[k];
      OutOrdPassOf<Dir>(s.radix, dst, s.stride, s.subLength, s.twiddles.Get(), s.roots ? s.roots.Get() : nullptr);
    }
  } else {
    Copy(src, dst, size_t(n));
    for (int k = 0; k <= K; ++k) {
      const Stage<P>& s = ctx.stages[k];
      OutOrdPassOf<Dir>(s.radix, dst, s.stride, s.subLength, s.twiddles.Get(), s.roots ? s.roots.Get() : nullptr);
    }
    OutOrdRowsOf<Dir>(dst, dst, n / q, q, qRoots);
  }
}

}  // namespace vrks::dft

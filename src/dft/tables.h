// The tables of a context, built at set-up: the n-point twiddle table from which every other table is sampled, the
// mixed-radix plan, the chirp-z tables and the tables of even real lengths. Each builder lays its tables at `at`,
// every table at the next 64-byte boundary, and advances `at` behind them.
#pragma once

#include "dft/context.h"

namespace vrks::dft {

template <class T>
T* TableAt(UInt8*& at, Int64 count) {
  T* table = AlignedAs<T>(at, 64);
  at = AsBytes(table + count);
  return table;
}

/// T[k] = W_n^k = (cos 2πk/n, −sin 2πk/n). Only the first octant (quadrant, half) is evaluated; the rest follows from
/// it by sign changes, bit for bit.
template <class P>
void FillTwiddles(Int64 n, Complex<P>* t) {
  const Float64 w = 6.283185307179586 / Float64(n);
  const Int64 evaluated = n % 2 == 1 ? (n - 1) / 2 : n % 4 == 2 ? n / 4 : n / 8;
  for (Int64 k = 0; k <= evaluated; ++k) {
    const Float64 angle = Float64(k) * w;
    t[k] = {P(std::cos(angle)), P(-std::sin(angle))};
  }
  if (n % 4 == 0)
    for (Int64 k = n / 8 + 1; k <= n / 4; ++k) t[k] = {-t[n / 4 - k].im, -t[n / 4 - k].re};
  if (n % 2 == 0)
    for (Int64 k = n / 4 + 1; k <= n / 2; ++k) t[k] = {-t[n / 2 - k].re, t[n / 2 - k].im};
  for (Int64 k = n / 2 + 1; k < n; ++k) t[k] = {t[n - k].re, -t[n - k].im};
}

/// S[i] = T[i·(Nt/L)], i < L.
template <class P>
Complex<P>* SubTable(Int64 L, const Complex<P>* t, Int64 nt, UInt8*& at) {
  Complex<P>* s = TableAt<Complex<P>>(at, L);
  const Int64 step = nt / L;
  for (Int64 i = 0; i < L; ++i) s[i] = t[i * step];
  return s;
}

/// The mixed-radix plan of length n from the table T of Nt entries: the stage records, roots tables, stage
/// twiddles and the digit-reversal table of the ordinary plan; the out-of-order plan indexes its twiddle rows by the
/// digit-reversed block number instead and has no digit-reversal table.
template <class P>
void BuildFactor(Context<P>& ctx, Int64 n, const Factors& f, const Complex<P>* t, Int64 nt, bool outOfOrder,
                 UInt8*& at) {
  using C = Complex<P>;
  const Records rec = RecordsOf<P>(n, f);
  const int K = f.count - 1;
  const Int64 u = nt / n;
  ctx.isFactorized = 1;
  ctx.lastRadixStage = K;
  const C* lastRoots = nullptr;
  int lastRadix = 0;
  for (int k = 0; k <= K; ++k) {
    Stage<P>& s = ctx.stages[k];
    const int r = f.radix[k];
    s.radix = r;
    s.subLength = Int32(rec.len[k]);
    s.stride = Int32(rec.stride[k]);
    s.blockCount = Int32(rec.blocks[k]);
    if (r >= 7) {
      if (r != lastRadix) lastRoots = SubTable<P>(r, t, nt, at), lastRadix = r;
      s.roots.Set(lastRoots);
    }
    if (k == K) {
      Stage<P>& last = ctx.stages[K + 1];
      last.radix = f.q;
      if (f.q >= 7) {
        if (f.q != lastRadix) lastRoots = SubTable<P>(f.q, t, nt, at), lastRadix = f.q;
        last.roots.Set(lastRoots);
      }
    }
    const Int64 len = rec.len[k], sk = rec.stride[k];
    C* tw = TableAt<C>(at, r * len);
    s.twiddles.Set(tw);
    const int rowLength = r <= 5 ? r - 1 : r, first = r <= 5 ? 1 : 0;
    for (Int64 m = 0; m < len; ++m) {
      Int64 x = m;
      if (outOfOrder) {
        // Row m belongs to the block whose frequencies start at x: m's digits of the later records, reversed.
        Int64 rest = m;
        x = 0;
        for (int j = k + 1; j <= K; ++j) {
          x += (rest % f.radix[j]) * rec.len[j];
          rest /= f.radix[j];
        }
        x += rest;
      }
      // The ordinary plan stores leg by leg, the out-of-order plan row by row (one row a block).
      for (int j = first; j < r; ++j)
        tw[outOfOrder ? m * rowLength + j - first : (j - first) * len + m] = t[(j * x * sk * u) % nt];
    }
  }
  if (!outOfOrder) {
    const Int64 count = rec.blocks[K];
    Int32* list = TableAt<Int32>(at, count);
    Int64 length = 1;
    list[0] = 0;
    for (int k = K - 1; k >= 0; --k) {
      const int r = f.radix[k];
      if (length == count) {
        for (Int64 i = 0; i < length; ++i) list[i] *= r;
      } else {
        for (int d = r - 1; d >= 0; --d)
          for (Int64 i = length - 1; i >= 0; --i) list[d * length + i] = Int32(list[i] * r + d);
        length *= r;
      }
    }
    ctx.digitRevTable.Set(list);
  }
}

/// The two tables of an even real length N, ceil(N/4) entries each, from the N-point table.
template <class P>
void BuildRealTables(Context<P>& ctx, Int64 N, const Complex<P>* t, UInt8*& at) {
  using C = Complex<P>;
  const Int64 L = (N + 3) / 4;
  C* fwd = TableAt<C>(at, L);
  for (Int64 k = 0; k < L; ++k) fwd[k] = {P(0.5 * Float64(t[k].re)), P(0.5 + 0.5 * Float64(t[k].im))};
  C* inv = TableAt<C>(at, L);
  for (Int64 k = 0; k < L; ++k) inv[k] = t[k];
  ctx.realFwdTable.Set(fwd);
  ctx.realInvTable.Set(inv);
}

}  // namespace vrks::dft

// Transforms longer than the in-cache kernel: 1024-point blocks merged by radix-2 passes (2048 and 4096 points), or
// the four-step scheme, M rows of Q points and then Q columns of M points, recursively.
#pragma once

#include <algorithm>
#include <cstddef>

#include "fft/context.h"
#include "fft/kernels.h"

namespace vrks::fft {

/// C transforms side by side, one per lane: point j of all of them is C real parts, then C imaginary parts.
template <class P, size_t C>
struct Lanes {
  using V = simd::Vector<P, C>;
  P* data;

  [[gnu::always_inline]] void Get(size_t j, V& re, V& im) const {
    re = simd::LoadAs<V>(data + 2 * C * j);
    im = simd::LoadAs<V>(data + 2 * C * j + C);
  }
  [[gnu::always_inline]] void Put(size_t j, V re, V im) const {
    simd::Store(data + 2 * C * j, re);
    simd::Store(data + 2 * C * j + C, im);
  }
};

/// The in-cache kernel on C transforms of 2^p points side by side, with the same passes and factors as Block.
template <class P, size_t C>
void LanesBlock(Lanes<P, C> x, int p, const P* table) {
  using V = simd::Vector<P, C>;
  const size_t n = size_t{1} << p;
  // Columns have at least 16 points.
  for (size_t g = 0; g < n; g += 4) {
    V r0, i0, r1, i1, r2, i2, r3, i3;
    x.Get(g, r0, i0), x.Get(g + 1, r1, i1), x.Get(g + 2, r2, i2), x.Get(g + 3, r3, i3);
    Radix4(r0, i0, r1, i1, r2, i2, r3, i3);
    x.Put(g, r0, i0), x.Put(g + 1, r1, i1), x.Put(g + 2, r2, i2), x.Put(g + 3, r3, i3);
  }
  for (size_t span = 4; 4 * span <= Radix4End(p); span *= 4) {
    const P* w = table;
    for (size_t g = 0; g < n; g += 4 * span) {
      for (size_t k = 0; k < span; ++k) {
        const size_t j = g + k;
        V r0, i0, r1, i1, r2, i2, r3, i3;
        x.Get(j, r0, i0), x.Get(j + span, r1, i1), x.Get(j + 2 * span, r2, i2), x.Get(j + 3 * span, r3, i3);
        if (k != 0) {
          const auto b = [](P value) { return simd::Broadcast<V>(value); };
          Rotate(r1, i1, b(w[2 * span + k]), b(w[3 * span + k]));
          Rotate(r2, i2, b(w[k]), b(w[span + k]));
          Rotate(r3, i3, b(w[4 * span + k]), b(w[5 * span + k]));
        }
        Radix4(r0, i0, r1, i1, r2, i2, r3, i3);
        x.Put(j, r0, i0), x.Put(j + span, r1, i1), x.Put(j + 2 * span, r2, i2), x.Put(j + 3 * span, r3, i3);
      }
    }
    table += 6 * span;
  }
  if (EndsWithRadix2(p)) {
    const size_t half = n / 2;
    for (size_t k = 0; k < half; ++k) {
      V r0, i0, r1, i1;
      x.Get(k, r0, i0);
      x.Get(half + k, r1, i1);
      Rotate(r1, i1, simd::Broadcast<V>(table[k]), simd::Broadcast<V>(table[half + k]));
      x.Put(k, r0 + r1, i0 + i1);
      x.Put(half + k, r0 - r1, i0 - i1);
    }
  }
}

/// Radix-2 passes that merge the n/L0 transforms of length L0 in `s` into one of n points in `a`, which may be the same
/// memory in another layout. `t` holds w_n^k for k < n/4.
template <class S, class A, class P>
void Combine(S s, A a, size_t n, size_t l0, const P* t) {
  constexpr size_t Strip = sizeof(P) == 4 ? 128 : 64;
  constexpr size_t W = Width<P>;
  alignas(64) P ur[Strip], ui[Strip];
  for (size_t half = l0; half < n; half *= 2) {
    const size_t stride = n / (2 * half), quarter = half / 2;
    for (size_t j0 = 0; j0 < quarter; j0 += Strip) {
      const size_t count = std::min(Strip, quarter - j0);
      for (size_t j = 0; j < count; ++j) {
        ur[j] = t[2 * (j0 + j) * stride];
        ui[j] = t[2 * (j0 + j) * stride + 1];
      }
      const auto merge = [&](auto x, auto y) {
        for (size_t j = 0; j < count; j += W) {
          const Vec<P> wr = simd::Load(ur + j), wi = simd::Load(ui + j);
          Vec<P> ar, ai, br, bi;
          x.Get(j, ar, ai);
          x.Get(half + j, br, bi);
          Rotate(br, bi, wr, wi);
          y.Put(j, ar + br, ai + bi);
          y.Put(half + j, ar - br, ai - bi);
          // The second quarter's factor is -i times the first's.
          x.Get(quarter + j, ar, ai);
          x.Get(quarter + half + j, br, bi);
          Rotate(br, bi, wi, -wr);
          y.Put(quarter + j, ar + br, ai + bi);
          y.Put(quarter + half + j, ar - br, ai - bi);
        }
      };
      for (size_t g = 0; g < n; g += 2 * half) {
        if (2 * half < n) {
          merge(s.At(g + j0), s.At(g + j0));
        } else {
          merge(s.At(g + j0), a.At(g + j0));
        }
      }
    }
  }
}

/// The in-cache kernel of order p >= 6 on a row, its first pass done already when `firstPassDone`.
/// With `toStrips`, where InStrips holds, the row is left in strips.
template <bool toStrips = false, class A, class P>
void Row(const Spec<P>& spec, A a, int p, bool firstPassDone, bool scaled, P scale) {
  if (!firstPassDone) FirstPass<false>(a, size_t{1} << p, false, scale);
  BlockAfterFirstPass<toStrips>(a, p, spec.radix4Twiddles.Get(), scaled, scale);
}

/// Blocks of 1024 points, merged in strips when the data is interleaved.
template <class A, class P>
void Blocked(const Spec<P>& spec, A a, int p, bool firstPassDone, bool scaled, P scale) {
  const size_t n = size_t{1} << p;
  for (size_t b = 0; b < n; b += 1024) Row<true>(spec, a.At(b), 10, firstPassDone, scaled, scale);
  if constexpr (InStrips<A>(10)) {
    Combine(Strips<P>{a.data}, a, n, 1024, spec.combineTwiddles.Get());
  } else {
    Combine(a, a, n, 1024, spec.combineTwiddles.Get());
  }
}

template <class A, class P>
void FourStep(const Spec<P>& spec, A a, int p, int level, P* buffer, bool firstPassDone, bool scaled, P scale) {
  const int m = FourStepSplit<P>(p), q = p - m;
  const size_t rows = size_t{1} << m, columns = size_t{1} << q;
  for (size_t r = 0; r < rows; ++r) {
    const A row = a.At(r * columns);
    if (q <= 10) {
      Row(spec, row, q, firstPassDone, scaled, scale);
    } else if (FourStepSplit<P>(q) != 0) {
      FourStep(spec, row, q, level + 1, buffer, firstPassDone, scaled, scale);
    } else {
      Blocked(spec, row, q, firstPassDone, scaled, scale);
    }
  }
  // Four columns at a time, one per lane: each row access touches four neighbouring points, and the column
  // transforms run side by side without a shuffle.
  constexpr size_t C = std::min<size_t>(4, Width<P>);
  using V = simd::Vector<P, C>;
  const P* multiplier = spec.stepMultipliers[std::min(level, 2)].Get();
  const P* twiddles = spec.columnTwiddles[std::min(level, 2)].Get();
  for (size_t c0 = 0; c0 < columns; c0 += 4) {
    const Interleaved<P, Forward> factors{const_cast<P*>(multiplier + 2 * c0 * rows)};
    for (size_t r = 0; r < rows; ++r) {
      for (size_t c = 0; c < 4; c += C) {
        V re, im, wr, wi;
        a.Get(r * columns + c0 + c, re, im);
        factors.Get(4 * r + c, wr, wi);
        Rotate(re, im, wr, wi);
        Lanes<P, C>{buffer + 2 * c * rows}.Put(r, re, im);
      }
    }
    for (size_t c = 0; c < 4; c += C) LanesBlock(Lanes<P, C>{buffer + 2 * c * rows}, m, twiddles);
    for (size_t l = 0; l < rows; ++l) {
      for (size_t c = 0; c < 4; c += C) {
        V re, im;
        Lanes<P, C>{buffer + 2 * c * rows}.Get(l, re, im);
        a.Put(l * columns + c0 + c, re, im);
      }
    }
  }
}

/// The kernels of a complex transform of order p >= 6 on data already in bit-reversed order, and already through the
/// first radix-4 pass when `firstPassDone` (which every row of every scheme begins with).
template <class A, class P>
void Kernels(const Spec<P>& spec, A a, int p, P* buffer, bool scaled, P scale, bool firstPassDone = false) {
  if (p <= 10) {
    Row(spec, a, p, firstPassDone, scaled, scale);
  } else if (FourStepSplit<P>(p) != 0) {
    FourStep(spec, a, p, 0, buffer, firstPassDone, scaled, scale);
  } else {
    Blocked(spec, a, p, firstPassDone, scaled, scale);
  }
}

/// Bit reversal and the kernels of a complex transform of order p >= 6 on interleaved data, from `src` into `dst`.
template <class Dir, class P>
void BitRevAndKernels(const Spec<P>& spec, const P* src, P* dst, int p, P* buffer, bool scaled) {
  const size_t n = size_t{1} << p;
  const Interleaved<P, Dir> out{dst};
  using C = Complex<P>;
  if (src == dst) {
    BitRevInplace(reinterpret_cast<C*>(dst), n, spec.bitRevPairs.Get());
    Kernels(spec, out, p, buffer, scaled, spec.scale);
  } else {
    BitRevFirstPass<P, Dir>(src, dst, n);
    Kernels(spec, out, p, buffer, scaled, spec.scale, true);
  }
}

}  // namespace vrks::fft

// Transforms longer than the in-cache kernel: 1024-point blocks merged by radix-2 passes (2048 and 4096 points), or
// the four-step scheme, M rows of Q points and then Q columns of M points, recursively.
#pragma once

#include <algorithm>
#include <cstddef>

#include "fft/context.h"
#include "fft/kernels.h"

namespace vrks::fft {

/// Radix-2 passes that merge the n/L0 transforms of length L0 into one of n points. `t` holds w_n^k for k < n/4.
template <class A, class P>
void Combine(A a, size_t n, size_t l0, const P* t) {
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
      for (size_t g = 0; g < n; g += 2 * half) {
        const A x = a.At(g + j0);
        for (size_t j = 0; j < count; j += W) {
          const Vec<P> wr = simd::Load(ur + j), wi = simd::Load(ui + j);
          Vec<P> ar, ai, br, bi;
          x.Get(j, ar, ai);
          x.Get(half + j, br, bi);
          Rotate(br, bi, wr, wi);
          x.Put(j, ar + br, ai + bi);
          x.Put(half + j, ar - br, ai - bi);
          // The second quarter's factor is -i times the first's.
          x.Get(quarter + j, ar, ai);
          x.Get(quarter + half + j, br, bi);
          Rotate(br, bi, wi, -wr);
          x.Put(quarter + j, ar + br, ai + bi);
          x.Put(quarter + half + j, ar - br, ai - bi);
        }
      }
    }
  }
}

template <class A, class P>
void Blocked(const Spec<P>& spec, A a, int p, bool scaled, P scale) {
  const size_t n = size_t{1} << p;
  for (size_t b = 0; b < n; b += 1024) Block(a.At(b), 10, spec.radix4Twiddles.Get(), scaled, scale);
  Combine(a, n, 1024, spec.combineTwiddles.Get());
}

template <class A, class P>
void FourStep(const Spec<P>& spec, A a, int p, int level, P* buffer, bool scaled, P scale) {
  const int m = FourStepSplit<P>(p), q = p - m;
  const size_t rows = size_t{1} << m, columns = size_t{1} << q;
  for (size_t r = 0; r < rows; ++r) {
    const A row = a.At(r * columns);
    if (q <= 10) {
      Block(row, q, spec.radix4Twiddles.Get(), scaled, scale);
    } else if (FourStepSplit<P>(q) != 0) {
      FourStep(spec, row, q, level + 1, buffer, scaled, scale);
    } else {
      Blocked(spec, row, q, scaled, scale);
    }
  }
  // Four columns at a time, one per lane: each row access touches four neighbouring points.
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
        for (size_t lane = 0; lane < C; ++lane) {
          buffer[2 * ((c + lane) * rows + r)] = re[lane];
          buffer[2 * ((c + lane) * rows + r) + 1] = im[lane];
        }
      }
    }
    for (size_t c = 0; c < 4; ++c) Block(Interleaved<P, Forward>{buffer + 2 * c * rows}, m, twiddles);
    for (size_t l = 0; l < rows; ++l) {
      for (size_t c = 0; c < 4; c += C) {
        V re, im;
        for (size_t lane = 0; lane < C; ++lane) {
          re[lane] = buffer[2 * ((c + lane) * rows + l)];
          im[lane] = buffer[2 * ((c + lane) * rows + l) + 1];
        }
        a.Put(l * columns + c0 + c, re, im);
      }
    }
  }
}

/// The kernels of a complex transform of order p >= 6 on data already in bit-reversed order.
template <class A, class P>
void Kernels(const Spec<P>& spec, A a, int p, P* buffer, bool scaled, P scale) {
  if (p <= 10) {
    Block(a, p, spec.radix4Twiddles.Get(), scaled, scale);
  } else if (FourStepSplit<P>(p) != 0) {
    FourStep(spec, a, p, 0, buffer, scaled, scale);
  } else {
    Blocked(spec, a, p, scaled, scale);
  }
}

}  // namespace vrks::fft

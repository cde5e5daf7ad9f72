// The transforms of a built context, unchecked: the direct and chirp-z algorithms, the dispatch by length class, and
// the steps of the real transforms. Data come in and go out through small views, so that one algorithm serves
// interleaved, split and real data.
#pragma once

#include "dft/context.h"
#include "dft/engine.h"
#include "dftkernels/dftkernels.h"

namespace vrks::dft {

template <class P>
struct InterleavedView {
  Complex<P>* data;
  Complex<P> Get(Int64 i) const { return data[i]; }
  void Put(Int64 i, Complex<P> v) const { data[i] = v; }
  void PutLanes(Int64 i, Lanes<P> v) const { StoreLanes(data + i, v); }
};

template <class P>
struct SplitView {
  P* re;
  P* im;
  Complex<P> Get(Int64 i) const { return {re[i], im[i]}; }
  void Put(Int64 i, Complex<P> v) const { re[i] = v.re, im[i] = v.im; }
  void PutLanes(Int64 i, Lanes<P> v) const {
    const Lanes<P> w = InOrder<P>(v);
    simd::Store(re + i, w.re), simd::Store(im + i, w.im);
  }
};

/// Stores the lanes one by one.
template <class P, class Self>
void PutEach(const Self& self, Int64 i, Lanes<P> v) {
  const Lanes<P> w = InOrder<P>(v);
  for (Int64 k = 0; k < LaneCount<P>; ++k) self.Put(i + k, Complex<P>{w.re[k], w.im[k]});
}

/// Reals read as complex values with zero imaginary parts.
template <class P>
struct RealIn {
  const P* x;
  Complex<P> Get(Int64 i) const { return {x[i], P(0)}; }
};

/// The conjugate-symmetric spectrum of an odd length n from its Perm values.
template <class P>
struct PermIn {
  const P* x;
  Int64 n;
  Complex<P> Get(Int64 i) const {
    if (i == 0) return {x[0], P(0)};
    if (2 * i < n) return {x[2 * i - 1], x[2 * i]};
    return {x[2 * (n - i) - 1], -x[2 * (n - i)]};
  }
};

/// The non-redundant half of the spectrum of an odd length n, into Perm order.
template <class P>
struct PermOut {
  P* x;
  Int64 n;
  void Put(Int64 i, Complex<P> v) const {
    if (i == 0) {
      x[0] = v.re;
    } else if (2 * i < n) {
      x[2 * i - 1] = v.re;
      x[2 * i] = v.im;
    }
  }
  void PutLanes(Int64 i, Lanes<P> v) const { PutEach<P>(*this, i, v); }
};

/// The real parts.
template <class P>
struct RealOut {
  P* x;
  void Put(Int64 i, Complex<P> v) const { x[i] = v.re; }
  void PutLanes(Int64 i, Lanes<P> v) const { simd::Store(x + i, InOrder<P>(v).re); }
};

/// The definition, with each input paired with its mirror so that one walk over the table gives X[k] and X[n−k].
/// Sums run in double precision; the pairs are held in the work buffer, so the source may be the destination.
template <class Dir, class P, class Load, class Store>
void Direct(Load load, Store store, Int64 n, const Complex<P>* table, UInt8* work) {
  const Int64 pairs = (n - 1) / 2;
  P* rec = AlignedAs<P>(work, 64);  // record j at rec + 4(j − 1)
  const Complex<P> x0 = load.Get(0);
  Float64 sumRe = x0.re, sumIm = x0.im;
  for (Int64 j = 1; j <= pairs; ++j) {
    const Complex<P> a = load.Get(j), b = load.Get(n - j);
    P* r = rec + 4 * (j - 1);
    r[0] = a.re + b.re, r[1] = a.im + b.im, r[2] = a.re - b.re, r[3] = a.im - b.im;
    sumRe += r[0], sumIm += r[1];
  }
  store.Put(0, {P(sumRe), P(sumIm)});
  for (Int64 k = 1; k <= pairs; ++k) {
    Float64 ar = x0.re, ai = x0.im, s1 = 0, s2 = 0;
    Int64 t = k;
    for (Int64 j = 1; j <= pairs; ++j) {
      const P* r = rec + 4 * (j - 1);
      const Float64 c = table[t].re, s = table[t].im;
      ar += Float64(r[0]) * c, ai += Float64(r[1]) * c;
      s1 += Float64(r[3]) * s, s2 += Float64(r[2]) * s;
      t += k;
      if (t >= n) t -= n;
    }
    const Complex<P> plus{P(ar - s1), P(ai + s2)}, minus{P(ar + s1), P(ai - s2)};
    store.Put(k, IsInverse<Dir> ? minus : plus);
    store.Put(n - k, IsInverse<Dir> ? plus : minus);
  }
}

template <class Dir, class P>
StatusCode ComplexTransform(const Context<P>& ctx, const Complex<P>* src, Complex<P>* dst, UInt8* work);

/// x[i]·scale, the normalisation that the paths other than the FFT leave to their caller.
template <class P>
void ScaleBy(P scale, P* x, Int64 count) {
  for (Int64 i = 0; i < count; ++i) x[i] = x[i] * scale;
}

/// X[k] = w[k]·Σ_j (w[j]·x[j])·conj(w[k−j]): the convolution with the chirp's conjugate runs as two transforms of
/// length M on the inner context, the 1/M folded into its spectrum. The inverse is the forward of the reversed output.
/// `n` is the context's length, or half of it on the even real path.
template <class Dir, class P, class Load, class Store>
StatusCode ChirpZ(const Context<P>& ctx, Load load, Store store, Int64 n, UInt8* work) {
  using C = Complex<P>;
  const Int64 M = ctx.chirpLength;
  const C* w = ctx.chirp.Get();
  const C* h = ctx.chirpSpectrum.Get();
  const Context<P>& inner = *ctx.innerDFT.Get();
  C* y = AlignedAs<C>(work, 64);
  UInt8* innerWork = AsBytes(y + M);
  for (Int64 i = 0; i < n; ++i) y[i] = w[i] * load.Get(i);
  Zero(y + n, size_t(M - n));
  if (StatusCode status = ComplexTransform<Forward>(inner, y, y, innerWork)) return status;
  for (Int64 i = 0; i < M; ++i) y[i] = h[i] * y[i];
  if (StatusCode status = ComplexTransform<Inverse>(inner, y, y, innerWork)) return status;
  for (Int64 k = 0; k < n; ++k) store.Put(IsInverse<Dir> && k > 0 ? n - k : k, w[k] * y[k]);
  return StatusOk;
}

/// The classes beyond the straight-line kernels and the FFT, on length n (the context's, or half of it).
template <class Dir, class P, class Load, class Store>
StatusCode RunClass(const Context<P>& ctx, Int64 n, Load load, Store store, UInt8* work) {
  if (ctx.isFactorized) {
    Factor<Dir>(ctx, load, store, work);
    return StatusOk;
  }
  if (ctx.directTable) {
    Direct<Dir, P>(load, store, n, ctx.directTable.Get(), work);
    return StatusOk;
  }
  return ChirpZ<Dir>(ctx, load, store, n, work);
}

/// An interleaved complex context (also the inner context of the chirp-z class), unscaled but as the FFT scales.
template <class Dir, class P>
StatusCode ComplexTransform(const Context<P>& ctx, const Complex<P>* src, Complex<P>* dst, UInt8* work) {
  const Int64 n = ctx.length;
  if (n <= 16) {
    DFTSmallKernelFor<Dir, Complex<P>>(int(n))(src, dst);
    return StatusOk;
  }
  if (ctx.isPow2) {
    fft::TransformComplex<Dir>(*ctx.innerFFT.Get(), src, dst, AlignedAs<P>(work, 64));
    return StatusOk;
  }
  return RunClass<Dir, P>(ctx, n, InterleavedView<P>{const_cast<Complex<P>*>(src)}, InterleavedView<P>{dst}, work);
}

// Even real lengths N = 2h: the h complex values z[m] = x[2m] + i·x[2m+1] and their transform Z.

/// Z into the Perm spectrum of x, in place: X[k] = E[k] + W_N^k·O[k], E and O the halves of Z[k] and conj Z[h−k].
template <class P>
void RealPostForward(P* x, Int64 h, const Complex<P>* table) {
  const P r = x[0], i = x[1];
  x[0] = r + i;
  x[1] = r - i;
  for (Int64 k = 1; k < h - k; ++k) {
    P* a = x + 2 * k;
    P* b = x + 2 * (h - k);
    const P ar = a[0], ai = a[1], br = b[0], bi = b[1];
    const P t0 = table[k].re, t1 = table[k].im;
    const P p = Unfused(t0, ai + bi) + Unfused(t1, ar - br), q = Unfused(t1, ai + bi) - Unfused(t0, ar - br);
    a[0] = br + p, a[1] = q - bi;
    b[0] = ar - p, b[1] = q - ai;
  }
  if (h % 2 == 0) x[h + 1] = -x[h + 1];
}

/// The Perm spectrum into the h complex values whose inverse transform is z; src may be dst.
template <class P>
void RealPreInverse(const P* src, P* dst, Int64 h, const Complex<P>* table) {
  const P x0 = src[0], xh = src[1];
  for (Int64 k = 1; k < h - k; ++k) {
    const P* a = src + 2 * k;
    const P* b = src + 2 * (h - k);
    const P ar = a[0], ai = a[1], br = b[0], bi = b[1];
    const P c = table[k].re, s = table[k].im;
    const P u = Unfused(s, ar - br) - Unfused(c, ai + bi), v = Unfused(c, ar - br) + Unfused(s, ai + bi);
    dst[2 * k] = ar + br + u, dst[2 * k + 1] = ai - bi + v;
    dst[2 * (h - k)] = ar + br - u, dst[2 * (h - k) + 1] = v - (ai - bi);
  }
  if (h % 2 == 0) {
    const P re = src[h], im = src[h + 1];
    dst[h] = P(2) * re, dst[h + 1] = P(-2) * im;
  }
  dst[0] = x0 + xh;
  dst[1] = x0 - xh;
}

/// The odd-length real transforms by the definition. With records (a_j, b_j) for j = 1 .. (n-1)/2, built by
/// `record(j, r)` into r[0], r[1]: dst[0] = x0 + Σ a_j, and for k = 1 .. (n-1)/2, `emit(k, re, im)` receives
/// re = x0 + Σ a_j·table[jk mod n].re and im = Σ b_j·table[jk mod n].im, summed in double in increasing j. The
/// source is read only by the records, so dst may be it.
template <class P, class Record, class Emit>
void RealDirect(P x0, Int64 n, const Complex<P>* table, UInt8* work, P* dst, Record record, Emit emit) {
  const Int64 pairs = (n - 1) / 2;
  P* rec = AlignedAs<P>(work, 64);  // record j at rec + 2(j − 1)
  Float64 sum = x0;
  for (Int64 j = 1; j <= pairs; ++j) {
    record(j, rec + 2 * j - 2);
    sum += rec[2 * j - 2];
  }
  dst[0] = P(sum);
  for (Int64 k = 1; k <= pairs; ++k) {
    Float64 re = x0, im = 0;
    Int64 t = k;
    for (Int64 j = 1; j <= pairs; ++j) {
      re += Float64(rec[2 * j - 2]) * table[t].re;
      im += Float64(rec[2 * j - 1]) * table[t].im;
      t += k;
      if (t >= n) t -= n;
    }
    emit(k, re, im);
  }
}

/// The real forward transform of an odd length by the definition, into Perm order.
template <class P>
void RealDirectForward(const P* src, P* dst, Int64 n, const Complex<P>* table, UInt8* work) {
  const auto record = [src, n](Int64 j, P* r) {
    r[0] = src[j] + src[n - j];
    r[1] = src[j] - src[n - j];
  };
  const auto emit = [dst](Int64 k, Float64 re, Float64 im) {
    dst[2 * k - 1] = P(re);
    dst[2 * k] = P(im);
  };
  RealDirect(src[0], n, table, work, dst, record, emit);
}

/// The real inverse transform of an odd length by the definition, from Perm order.
template <class P>
void RealDirectInverse(const P* src, P* dst, Int64 n, const Complex<P>* table, UInt8* work) {
  const auto record = [src](Int64 j, P* r) {
    r[0] = P(2) * src[2 * j - 1];
    r[1] = P(2) * src[2 * j];
  };
  const auto emit = [dst, n](Int64 m, Float64 re, Float64 im) {
    dst[m] = P(re + im);
    dst[n - m] = P(re - im);
  };
  RealDirect(src[0], n, table, work, dst, record, emit);
}

}  // namespace vrks::dft

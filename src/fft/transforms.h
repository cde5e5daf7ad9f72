// The complex and real transforms of the float kinds, unchecked, and the spectrum layouts of real signals.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "fft/context.h"
#include "fft/kernels.h"
#include "fft/large.h"

namespace vrks::fft {

// The orders up to 5, through one indirect call: the small kernels of 1 to 16 points, and the 32-point transforms.

/// Real data read as complex points with zero imaginary parts, for the short real transforms.
template <class P>
struct RealIn {
  const P* x;
  void Get(size_t j, P& re, P& im) const {
    re = x[j];
    im = 0;
  }
};

template <class P>
struct Local {
  P* data;
  void Get(size_t j, P& re, P& im) const {
    re = data[2 * j];
    im = data[2 * j + 1];
  }
  void Put(size_t j, P re, P im) const {
    data[2 * j] = re;
    data[2 * j + 1] = im;
  }
};

/// 32 reals into Perm order, by the complex 32-point transform of the signal with zero imaginary parts.
template <class P>
void Real32Forward(const P* src, P* dst, bool scaled, P scale) {
  P spectrum[64];
  scaled ? Order32<true>(RealIn<P>{src}, Local<P>{spectrum}, scale)
         : Order32<false>(RealIn<P>{src}, Local<P>{spectrum}, scale);
  dst[0] = spectrum[0];
  dst[1] = spectrum[32];
  for (size_t i = 2; i < 32; ++i) dst[i] = spectrum[i];
}

/// 32 reals from Perm order, by the inverse complex transform of the conjugate-symmetric spectrum; `src` may be `dst`.
template <class P>
void Real32Inverse(const P* src, P* dst, bool scaled, P scale) {
  P spectrum[64], signal[64];
  spectrum[0] = src[0], spectrum[1] = 0;
  spectrum[32] = src[1], spectrum[33] = 0;
  for (size_t k = 1; k < 16; ++k) {
    spectrum[2 * k] = spectrum[2 * (32 - k)] = src[2 * k];
    spectrum[2 * k + 1] = src[2 * k + 1];
    spectrum[2 * (32 - k) + 1] = -src[2 * k + 1];
  }
  const Interleaved<P, Inverse> from{spectrum}, to{signal};
  scaled ? Order32<true>(from, to, scale) : Order32<false>(from, to, scale);
  for (size_t i = 0; i < 32; ++i) dst[i] = signal[2 * i];
}

template <class Dir, class C>
void Order5(const C* src, C* dst) {
  using P = Part<C>;
  Order32<false>(Interleaved<P, Dir>{const_cast<P*>(AsParts(src))}, Interleaved<P, Dir>{AsParts(dst)}, P(1));
}
template <class Dir, class C>
void Order5Scaled(const C* src, C* dst, Part<C> scale) {
  using P = Part<C>;
  Order32<true>(Interleaved<P, Dir>{const_cast<P*>(AsParts(src))}, Interleaved<P, Dir>{AsParts(dst)}, scale);
}
template <class Dir, std::floating_point P>
void Order5(const P* srcRe, const P* srcIm, P* dstRe, P* dstIm) {
  Order32<false>(Split<P, Dir>{const_cast<P*>(srcRe), const_cast<P*>(srcIm)}, Split<P, Dir>{dstRe, dstIm}, P(1));
}
template <class Dir, std::floating_point P>
void Order5Scaled(const P* srcRe, const P* srcIm, P* dstRe, P* dstIm, P scale) {
  Order32<true>(Split<P, Dir>{const_cast<P*>(srcRe), const_cast<P*>(srcIm)}, Split<P, Dir>{dstRe, dstIm}, scale);
}
template <class Dir, class P>
void RealOrder5(const P* src, P* dst) {
  if constexpr (Swaps<Dir>) {
    Real32Inverse(src, dst, false, P(1));
  } else {
    Real32Forward(src, dst, false, P(1));
  }
}
template <class Dir, class P>
void RealOrder5Scaled(const P* src, P* dst, P scale) {
  if constexpr (Swaps<Dir>) {
    Real32Inverse(src, dst, true, scale);
  } else {
    Real32Forward(src, dst, true, scale);
  }
}

/// Entry i transforms 2^i points; E is a complex type (interleaved) or a real one (split).
template <class Dir, class E>
struct OrderKernels {
  static constexpr std::array<DFTSmallKernel<E>, 6> plain{&DFTSmall<1, Forward, E>, &DFTSmall<2, Forward, E>,
                                                          &DFTSmall<4, Dir, E>,     &DFTSmall<8, Dir, E>,
                                                          &DFTSmall<16, Dir, E>,    &Order5<Dir, E>};
  static constexpr std::array<DFTSmallScaledKernel<E>, 6> scaled{
      &DFTSmallScaled<1, Forward, E>, &DFTSmallScaled<2, Forward, E>, &DFTSmallScaled<4, Dir, E>,
      &DFTSmallScaled<8, Dir, E>,     &DFTSmallScaled<16, Dir, E>,    &Order5Scaled<Dir, E>};
};

/// Entry i transforms 2^i reals into Perm order (forward) or from it (inverse).
template <class Dir, class P>
struct RealOrderKernels {
  static constexpr std::array<DFTSmallRealKernel<P>, 6> plain{&CopyOne<P>,
                                                              &DFTSmallReal<2, Forward, P>,
                                                              &DFTSmallReal<4, Dir, P>,
                                                              &DFTSmallReal<8, Dir, P>,
                                                              &DFTSmallReal<16, Dir, P>,
                                                              &RealOrder5<Dir, P>};
  static constexpr std::array<DFTSmallRealScaledKernel<P>, 6> scaled{
      &DFTSmallRealScaled<1, Forward, P>, &DFTSmallRealScaled<2, Forward, P>, &DFTSmallRealScaled<4, Dir, P>,
      &DFTSmallRealScaled<8, Dir, P>,     &DFTSmallRealScaled<16, Dir, P>,    &RealOrder5Scaled<Dir, P>};
};

/// A complex transform of interleaved data; `buffer` is the aligned work buffer (only the four-step orders read it).
template <class Dir, class P>
void TransformComplex(const Spec<P>& spec, const Complex<P>* src, Complex<P>* dst, P* buffer) {
  const int p = spec.order;
  const bool scaled = spec.Scaled(Swaps<Dir>);
  if (p <= 5) {
    using Kernels = OrderKernels<Dir, Complex<P>>;
    scaled ? Kernels::scaled[p](src, dst, spec.scale) : Kernels::plain[p](src, dst);
    return;
  }
  BitRevAndKernels<Dir>(spec, AsParts(src), AsParts(dst), p, buffer, scaled);
}

/// A complex transform of split data. Either array may be in place while the other is not.
template <class Dir, class P>
void TransformSplit(const Spec<P>& spec, const P* srcRe, const P* srcIm, P* dstRe, P* dstIm, P* buffer) {
  const int p = spec.order;
  const bool scaled = spec.Scaled(Swaps<Dir>);
  const Split<P, Dir> out{dstRe, dstIm};
  if (p <= 5) {
    using Kernels = OrderKernels<Dir, P>;
    scaled ? Kernels::scaled[p](srcRe, srcIm, dstRe, dstIm, spec.scale) : Kernels::plain[p](srcRe, srcIm, dstRe, dstIm);
    return;
  }
  const size_t n = size_t{1} << p;
  for (int part = 0; part < 2; ++part) {
    const P* src = part ? srcIm : srcRe;
    P* dst = part ? dstIm : dstRe;
    if (src == dst) {
      BitRevInplace(dst, n, spec.bitRevPairs.Get());
    } else {
      BitRevCopy(src, dst, n, spec.bitRevPairs.Get());
    }
  }
  Kernels(spec, out, p, buffer, scaled, spec.scale);
}

// Real transforms. N reals are N/2 complex points z[n] = x[2n] + i·x[2n+1]; the half-length spectrum Z is separated
// into X[k] = E[k] + w^k·O[k] with E[k] = (Z[k] + conj Z[M-k])/2 and O[k] = (Z[k] - conj Z[M-k])/(2i).

/// The twiddle w_N^k of a real table of order p, for 1 <= k < N/4.
template <class P>
[[gnu::always_inline]] inline Complex<P> RealTwiddle(const P* table, int p, size_t k) {
  if (p < TwoLevelOrder<P>) return {table[2 * k], table[2 * k + 1]};
  const size_t f = k % size_t(FineEntries<P>), g = k / size_t(FineEntries<P>);
  const P* coarse = table + 2 * FineEntries<P>;
  const Complex<P> fine{table[2 * f], table[2 * f + 1]}, step{coarse[2 * g], coarse[2 * g + 1]};
  return step * fine;
}

/// The pairs (k, M-k) for k from `first` on, below M/2, W points at a time: the partners are loaded with their lanes
/// reversed, so lane i of both holds one pair. Returns where the scalar loop continues.
template <class P, class Pair>
size_t PairsByVector(P* x, const P* from, size_t m, Pair pair) {
  constexpr size_t W = Width<P>;
  using V = Vec<P>;
  const Interleaved<P, Forward> out{x}, in{const_cast<P*>(from)};
  // Scalar up to a multiple of W, then whole vectors while all of a vector's partners lie above M/2.
  size_t k = W;
  if (m < 4 * W) return 1;
  for (; k + W <= m / 2; k += W) {
    V ar, ai, br, bi;
    in.Get(k, ar, ai);
    in.Get(m - k - (W - 1), br, bi);
    br = simd::Reverse(br), bi = simd::Reverse(bi);
    pair(k, ar, ai, br, bi);
    out.Put(k, ar, ai);
    out.Put(m - k - (W - 1), simd::Reverse(br), simd::Reverse(bi));
  }
  return k;
}

/// Turns points 1 to M-1 of the half-length spectrum into X[1] to X[M-1] in place (Perm order).
template <class P>
void RealPostForward(P* x, size_t m, const P* table, int p) {
  const bool twoLevel = p >= TwoLevelOrder<P>;
  const auto single = [table](size_t k, auto& ar, auto& ai, auto& br, auto& bi) {
    using T = std::remove_reference_t<decltype(ar)>;
    T c, s;
    if constexpr (std::is_same_v<T, P>) {
      c = table[2 * k], s = table[2 * k + 1];
    } else {
      Interleaved<P, Forward>{const_cast<P*>(table)}.Get(k, c, s);
    }
    const T d = ar - br, e = ai + bi;
    const T u = c * e + s * d, v = s * e - c * d;
    const T newAr = br + u, newAi = v - bi;
    br = ar - u, bi = v - ai;
    ar = newAr, ai = newAi;
  };
  size_t vectorFrom = m, vectorTo = m;
  if (!twoLevel) {
    // The vectors cover [W, end); the scalar loop takes the rest.
    vectorTo = PairsByVector(x, x, m, single);
    vectorFrom = vectorTo > 1 ? Width<P> : m;
  }
  for (size_t k = 1; 2 * k < m; ++k) {
    if (k == vectorFrom) k = vectorTo;
    if (2 * k >= m) break;
    P* a = x + 2 * k;
    P* b = x + 2 * (m - k);
    P ar = a[0], ai = a[1], br = b[0], bi = b[1];
    if (!twoLevel) {
      single(k, ar, ai, br, bi);
      a[0] = ar, a[1] = ai, b[0] = br, b[1] = bi;
    } else {
      const Complex<P> w = RealTwiddle(table, p, k);
      const P d = (ar - br) / 2, e = (ai + bi) / 2, er = (ar + br) / 2, ei = (ai - bi) / 2;
      const P u = w.re * e + w.im * d, v = w.im * e - w.re * d;
      a[0] = er + u, a[1] = v + ei;
      b[0] = er - u, b[1] = v - ei;
    }
  }
  if (m >= 2) x[m + 1] = -x[m + 1];
}

/// Writes 2·Z[k] for k = 1 to M-1 from the spectrum points 1 to M-1 of `src`, which may be `dst`.
template <class P>
void RealPreInverse(const P* src, P* dst, size_t m, const P* table, int p) {
  const auto pair = [table, p](size_t k, auto& ar, auto& ai, auto& br, auto& bi) {
    using T = std::remove_reference_t<decltype(ar)>;
    T wr, wi;
    if constexpr (std::is_same_v<T, P>) {
      const Complex<P> w = RealTwiddle(table, p, k);
      wr = w.re, wi = w.im;
    } else {
      Interleaved<P, Forward>{const_cast<P*>(table)}.Get(k, wr, wi);
    }
    const T d = ar - br, e = ai + bi;
    const T g = wi * d - wr * e, h = wr * d + wi * e;
    const T sr = ar + br, di = ai - bi;
    ar = sr + g, ai = di + h;
    br = sr - g, bi = h - di;
  };
  size_t vectorFrom = m, vectorTo = m;
  if (p < TwoLevelOrder<P>) {
    vectorTo = PairsByVector(dst, src, m, pair);
    vectorFrom = vectorTo > 1 ? Width<P> : m;
  }
  for (size_t k = 1; 2 * k < m; ++k) {
    if (k == vectorFrom) k = vectorTo;
    if (2 * k >= m) break;
    P ar = src[2 * k], ai = src[2 * k + 1], br = src[2 * (m - k)], bi = src[2 * (m - k) + 1];
    pair(k, ar, ai, br, bi);
    dst[2 * k] = ar, dst[2 * k + 1] = ai;
    dst[2 * (m - k)] = br, dst[2 * (m - k) + 1] = bi;
  }
  if (m >= 2) {
    const P re = src[m], im = src[m + 1];
    dst[m] = 2 * re, dst[m + 1] = -2 * im;
  }
}

/// The half-length complex transform of order q >= 5 of a real transform, into `dst`, scaled as the context says.
template <class Dir, class P>
void HalfLength(const Spec<P>& spec, const P* src, P* dst, P* buffer) {
  const int q = spec.order - 1;
  const bool scaled = spec.Scaled(Swaps<Dir>);
  if (q == 5) {
    using Kernels = OrderKernels<Dir, Complex<P>>;
    const auto* from = reinterpret_cast<const Complex<P>*>(src);
    auto* to = reinterpret_cast<Complex<P>*>(dst);
    scaled ? Kernels::scaled[5](from, to, spec.scale) : Kernels::plain[5](from, to);
    return;
  }
  BitRevAndKernels<Dir>(spec, src, dst, q, buffer, scaled);
}

/// The forward real transform into Perm order.
template <class P>
void RealForward(const Spec<P>& spec, const P* src, P* dst, P* buffer) {
  const int p = spec.order;
  if (p <= 5) {
    using Kernels = RealOrderKernels<Forward, P>;
    spec.Scaled(false) ? Kernels::scaled[p](src, dst, spec.scale) : Kernels::plain[p](src, dst);
    return;
  }
  HalfLength<Forward>(spec, src, dst, buffer);
  const P a = dst[0], b = dst[1];
  dst[0] = a + b;
  dst[1] = a - b;
  RealPostForward(dst, size_t{1} << (p - 1), spec.realForwardTwiddles.Get(), p);
}

/// The inverse real transform from Perm order. `dc` and `nyquist` are R0 and R(N/2), which the layouts keep apart.
template <class P>
void RealInverseFrom(const Spec<P>& spec, P dc, P nyquist, const P* src, P* dst, P* buffer) {
  const int p = spec.order;
  dst[0] = dc + nyquist;
  dst[1] = dc - nyquist;
  RealPreInverse(src, dst, size_t{1} << (p - 1), spec.realInverseTwiddles.Get(), p);
  HalfLength<Inverse>(spec, dst, dst, buffer);
}

template <class P>
void RealInverse(const Spec<P>& spec, const P* src, P* dst, P* buffer) {
  if (spec.order <= 5) {
    using Kernels = RealOrderKernels<Inverse, P>;
    spec.Scaled(true) ? Kernels::scaled[spec.order](src, dst, spec.scale) : Kernels::plain[spec.order](src, dst);
    return;
  }
  RealInverseFrom(spec, src[0], src[1], src, dst, buffer);
}

// The three layouts of a real spectrum of n values, n >= 1, rearranged in place; for an odd n (the DFT's lengths)
// there is no R(N/2), Pack and Perm are the same, and CCS holds n + 1 values.

/// Perm (R0, R(N/2), R1, I1, ...) to Pack (R0, R1, I1, ..., R(N/2)).
template <class T>
void PermToPack(T* x, size_t n) {
  if (n <= 2 || n % 2 == 1) return;
  const T nyquist = x[1];
  for (size_t i = 1; i + 1 < n; ++i) x[i] = x[i + 1];
  x[n - 1] = nyquist;
}

/// Pack to Perm, from `src` (which may be `dst`) into `dst`.
template <class T>
void PackToPerm(const T* src, T* dst, size_t n) {
  if (n % 2 == 1) {
    Copy(src, dst, n);
    return;
  }
  dst[0] = src[0];
  if (n <= 1) return;
  const T nyquist = src[n - 1];
  for (size_t i = n - 1; i >= 2; --i) dst[i] = src[i - 1];
  dst[1] = nyquist;
}

/// Perm to CCS (R0, 0, R1, I1, ..., R(N/2), 0); the array holds n + 2 values (n + 1 for an odd n).
template <class T>
void PermToCCS(T* x, size_t n) {
  if (n % 2 == 1) {
    for (size_t i = n; i >= 2; --i) x[i] = x[i - 1];
    x[1] = 0;
    return;
  }
  x[n] = x[1];
  x[n + 1] = 0;
  x[1] = 0;
}

/// CCS to Perm, from `src` (which may be `dst`) into `dst`; the places of I0 and I(N/2) are not read.
template <class T>
void CCSToPerm(const T* src, T* dst, size_t n) {
  dst[0] = src[0];
  if (n % 2 == 1) {
    for (size_t i = 1; i < n; ++i) dst[i] = src[i + 1];
    return;
  }
  if (n > 1) dst[1] = src[n];
  for (size_t i = 2; i < n; ++i) dst[i] = src[i];
}

enum class Layout { Perm, Pack, CCS };

template <Layout layout, class P>
void RealForwardTo(const Spec<P>& spec, const P* src, P* dst, P* buffer) {
  RealForward(spec, src, dst, buffer);
  const size_t n = size_t{1} << spec.order;
  if constexpr (layout == Layout::Pack) PermToPack(dst, n);
  if constexpr (layout == Layout::CCS) PermToCCS(dst, n);
}

template <Layout layout, class P>
void RealInverseFromLayout(const Spec<P>& spec, const P* src, P* dst, P* buffer) {
  const size_t n = size_t{1} << spec.order;
  if constexpr (layout == Layout::Perm) {
    RealInverse(spec, src, dst, buffer);
  } else if constexpr (layout == Layout::Pack) {
    PackToPerm(src, dst, n);
    RealInverse(spec, dst, dst, buffer);
  } else if (spec.order <= 5) {
    CCSToPerm(src, dst, n);
    RealInverse(spec, dst, dst, buffer);
  } else {
    RealInverseFrom(spec, src[0], src[n], src, dst, buffer);
  }
}

}  // namespace vrks::fft

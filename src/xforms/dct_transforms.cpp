// DCT transforms: straight-line kernels, direct sums, the real-FFT method and the chirp-z method.
#include <cmath>

#include "common/checks.h"
#include "common/entry.h"
#include "convert/convert.h"
#include "dftkernels/dftkernels.h"
#include "vrks/xforms.h"
#include "xforms/dct.h"

namespace vrks::dct {
namespace {

// ---- Kernels of lengths 2, 4 and 8, with the constants in the element's precision ----

template <class P>
struct Constants {
  // The orthonormal scaling is part of these values, which is why the kernels never call Scale.
  static constexpr P r = P(0.7071067811865476), a = P(0.6532814824381883), b = P(0.2705980500730985);
  static constexpr P q = P(0.3535533905932738), p = P(0.46193976625564337), r8 = P(0.1913417161825449);
  static constexpr P sqrt2 = P(1.4142135623730951), c1 = P(0.3467599613305369), s1 = P(0.06897484482073576);
  static constexpr P c3 = P(0.2939689006048397), s3 = P(0.1964237395967756);
};

/// Both directions of length 2 are the same.
template <class P>
void Kernel2(const P* x, P* y) {
  constexpr P r = Constants<P>::r;
  // Both inputs are read before y[0] is stored, so that y may be x.
  const P x0 = x[0], x1 = x[1];
  y[0] = x0 * r + r * x1;
  y[1] = x0 * r - r * x1;
}

// Folds the input about its middle: the sums of mirrored samples give outputs 0 and 2, the
// differences give 1 and 3. For 1, 2, 3, 4 the sums are 5 and 5, so y[0] = 5 and y[2] = 0.
template <class P>
void FwdKernel4(const P* x, P* y) {
  using K = Constants<P>;
  const P s = x[0] + x[3], d = x[0] - x[3], e = x[1] + x[2], f = x[1] - x[2];
  y[0] = (s + e) * P(0.5);
  y[2] = (s - e) * P(0.5);
  y[1] = K::a * d + K::b * f;
  y[3] = K::b * d - K::a * f;
}

// Undoes the fold: even coefficients give e0 and e1, odd ones o0 and o1, and mirrored outputs are
// their sum and difference. The input 2, 0, 0, 0 gives e0 = e1 = 1 and so four ones.
template <class P>
void InvKernel4(const P* x, P* y) {
  using K = Constants<P>;
  const P e0 = (x[0] + x[2]) * P(0.5), e1 = (x[0] - x[2]) * P(0.5);
  const P o0 = x[1] * K::a + x[3] * K::b, o1 = x[1] * K::b - x[3] * K::a;
  y[0] = o0 + e0;
  y[3] = e0 - o0;
  y[1] = o1 + e1;
  y[2] = e1 - o1;
}

// The sums a go through the folding of length 4 and give the even outputs; the differences b give
// the odd ones. Eight ones make s = e = 4, so y[0] is 8 * q, about 2.83, and the other outputs are
// 0.
template <class P>
void FwdKernel8(const P* x, P* y) {
  using K = Constants<P>;
  P a[4], b[4];
  for (int i = 0; i < 4; ++i) a[i] = x[i] + x[7 - i], b[i] = x[i] - x[7 - i];
  const P s = a[0] + a[3], d = a[0] - a[3], e = a[1] + a[2], f = a[1] - a[2];
  // Combining the differences first leaves two rotations for the four odd outputs: g1 with g3 for
  // 1 and 7, g2 with g4 for 3 and 5.
  const P m3 = K::sqrt2 * b[3], m0 = K::sqrt2 * b[0], u = b[2] + b[1], w = b[1] - b[2];
  const P g1 = u + m0, g2 = m0 - u, g3 = w + m3, g4 = m3 - w;
  y[0] = (s + e) * K::q;
  y[4] = (s - e) * K::q;
  y[2] = K::r8 * f + K::p * d;
  y[6] = K::r8 * d - K::p * f;
  y[1] = K::c1 * g1 + K::s1 * g3;
  y[7] = K::s1 * g1 - K::c1 * g3;
  y[5] = K::c3 * g4 + K::s3 * g2;
  y[3] = K::c3 * g2 - K::s3 * g4;
}

// Takes the steps of FwdKernel8 backwards: the o values undo the rotations, the f values rebuild
// the even half, and outputs i and 7 - i are f + g and f - g. All of x is in locals before the
// first store, which in-place use needs.
template <class P>
void InvKernel8(const P* x, P* y) {
  using K = Constants<P>;
  const P o1 = x[1] * K::c1 + K::s1 * x[7], o2 = x[1] * K::s1 - K::c1 * x[7];
  const P o3 = x[5] * K::s3 + x[3] * K::c3, o4 = x[5] * K::c3 - x[3] * K::s3;
  const P m1 = o1 - o3, m2 = o2 - o4;
  const P e1 = (x[0] + x[4]) * K::q, e2 = (x[0] - x[4]) * K::q;
  const P e3 = x[2] * K::p + x[6] * K::r8, e4 = x[2] * K::r8 - x[6] * K::p;
  const P f1 = e3 + e1, f2 = e4 + e2, f3 = e1 - e3, f4 = e2 - e4;
  const P g1 = (o1 + o3) * K::sqrt2, g2 = m1 + m2, g3 = m1 - m2, g4 = K::sqrt2 * (o2 + o4);
  y[0] = f1 + g1;
  y[7] = f1 - g1;
  y[1] = g2 + f2;
  y[6] = f2 - g2;
  y[2] = g3 + f4;
  y[5] = f4 - g3;
  y[3] = f3 + g4;
  y[4] = f3 - g4;
}

template <bool Inverse, class P>
void RunKernel(Int32 len, const P* x, P* y) {
  switch (len) {
    case 1: CopyOne(x, y); return;
    case 2: Kernel2(x, y); return;
    case 4: Inverse ? InvKernel4(x, y) : FwdKernel4(x, y); return;
    // MethodOf sends only lengths 1, 2, 4 and 8 to the kernels, so this case is 8.
    default: Inverse ? InvKernel8(x, y) : FwdKernel8(x, y); return;
  }
}

// ---- Direct sums over the cosine table t[i] = cos(iπ/2N), indices modulo 4N ----

template <class P>
void Scale(const Context<P>& c, P* x) {
  // Coefficient 0 has the factor 1/√N and the others √2/√N. FwdDirect applies them to its outputs,
  // InvDirect to its copied inputs.
  x[0] = x[0] * c.scale0;
  for (Int32 k = 1; k < c.len; ++k) x[k] = x[k] * c.scale1;
}

/// Σ d[j]·t[k(2j+1)] and Σ s[j]·t[(k+1)(2j+1)] over j < count, in double, in one walk: w holds the pairs (s, d).
template <class P>
void CosineSums(const P* t, Int64 wrap, const P* w, Int64 count, Int64 k, Float64& odd, Float64& even) {
  Float64 sumD = 0, sumS = 0;
  // Starts and steps are below wrap, so one subtraction keeps an index in range. For n = 7 (wrap
  // 28) and k = 5, iD runs 5, 15, 25 and iS runs 6, 18, 30 - 28 = 2.
  const Int64 stepD = (2 * k) % wrap, stepS = (2 * k + 2) % wrap;
  for (Int64 j = 0, iD = k % wrap, iS = (k + 1) % wrap; j < count; ++j) {
    sumD += Float64(w[2 * j + 1]) * Float64(t[iD]);
    sumS += Float64(w[2 * j]) * Float64(t[iS]);
    iD += stepD;
    if (iD >= wrap) iD -= wrap;
    iS += stepS;
    if (iS >= wrap) iS -= wrap;
  }
  odd = sumD;
  even = sumS;
}

/// Outputs k (from the differences) and k + 1 (from the sums) share a walk; X0 is the plain sum.
template <class P>
void FwdDirect(const Context<P>& c, const P* x, P* y, P* w) {
  const Int64 n = c.len, wrap = 4 * n, m = n / 2;
  const P* t = c.cosines.Get();
  // Mirrored samples meet equal cosines for even k and opposite ones for odd k, so n/2 sums and
  // differences suffice. They and the middle sample are taken before y is written, as y may be x.
  for (Int64 j = 0; j < m; ++j) {
    w[2 * j] = x[j] + x[n - 1 - j];
    w[2 * j + 1] = x[j] - x[n - 1 - j];
  }
  const bool odd = n % 2 == 1;
  const P middle = odd ? x[m] : P(0);
  Float64 sum = odd ? Float64(middle) : 0.0;
  for (Int64 j = 0; j < m; ++j) sum += Float64(w[2 * j]);
  y[0] = P(sum);
  for (Int64 k = 1; k < n; k += 2) {
    Float64 oddSum, evenSum;
    CosineSums(t, wrap, w, m, k, oddSum, evenSum);
    y[k] = P(oddSum);
    // With even n the last odd k has no partner: n = 6 stops at k = 5.
    if (k + 1 == n) break;
    if (odd) {
      // The middle sample meets cos(π(k+1)/2) = ∓1.
      const Float64 mid = k % 4 == 1 ? -Float64(middle) : Float64(middle);
      y[k + 1] = P(mid + evenSum);
    } else {
      y[k + 1] = P(evenSum);
    }
  }
  Scale(c, y);
}

template <class P>
void InvDirect(const Context<P>& c, const P* x, P* y, P* w) {
  const Int64 n = c.len, wrap = 4 * n;
  const P* t = c.cosines.Get();
  // Scaling a copy leaves the caller's input unchanged and lets y be x.
  Copy(x, w, size_t(n));
  Scale(c, w);
  for (Int64 i = 0; i < n / 2; ++i) {
    Float64 even = 0, odd = 0;
    const Int64 step = 2 * i + 1;
    // The index at follows k(2i + 1) modulo 4n. Terms of odd k change sign at the mirrored output,
    // so one walk yields both y[i] and y[n - 1 - i].
    for (Int64 k = 0, at = 0; k < n; ++k) {
      (k % 2 ? odd : even) += Float64(w[k]) * Float64(t[at]);
      at += step;
      if (at >= wrap) at -= wrap;
    }
    y[i] = P(even + odd);
    y[n - 1 - i] = P(even - odd);
  }
  // At the middle output the cosines are 1, 0, -1, 0 in turn, so no table is needed. For n = 7,
  // coefficients 0 and 4 are added, 2 and 6 subtracted.
  if (n % 2 == 1) {
    Float64 plus = 0, minus = 0;
    for (Int64 k = 0; k < n; k += 4) plus += Float64(w[k]);
    for (Int64 k = 2; k < n; k += 4) minus += Float64(w[k]);
    y[n / 2] = P(plus - minus);
  }
}

// ---- Powers of two: one real FFT of the reordered input ----

template <class P>
void FwdPow2(const Context<P>& c, const P* x, P* y, P* w) {
  const Int64 n = c.len;
  // Even-indexed samples go in order to the front, odd-indexed ones backwards to the end: for n =
  // 16, x0, x2 .. x14, x15, x13 .. x1. In this order each output is a part of one DFT bin turned
  // by kπ/2N.
  for (Int64 i = 0; i < n / 2; ++i) {
    w[i] = x[2 * i];
    w[n - 1 - i] = x[2 * i + 1];
  }
  fft::RealForward(InnerFFT(c), w, w, w + n);
  const Complex<P>* t = c.twiddles.Get();
  // The FFT leaves the real bins 0 and n/2 in w[0] and w[1], followed by real and imaginary pairs.
  y[0] = w[0] * t[0].re;
  y[n / 2] = w[1] * t[0].re;
  // Bin k gives two outputs, its turned real part at k and its negated turned imaginary part at n
  // - k. For n = 16, k = 1..7 fills 1..7 and 9..15.
  for (Int64 k = 1; k < n / 2; ++k) {
    const P a = w[2 * k], b = w[2 * k + 1];
    y[k] = b * t[k].im - a * t[k].re;
    y[n - k] = b * t[k].re + a * t[k].im;
  }
}

template <class P>
void InvPow2(const Context<P>& c, const P* x, P* y, P* w) {
  const Int64 n = c.len;
  const Complex<P>* t = c.twiddles.Get();
  w[0] = x[0] * t[0].re;
  w[1] = t[0].re * x[n / 2];
  // Turns each pair x[k], x[n - k] back into bin k of the reordered signal, in the packed layout
  // that FwdPow2 reads.
  for (Int64 k = 1; k < n / 2; ++k) {
    w[2 * k] = t[k].im * x[n - k] - x[k] * t[k].re;
    w[2 * k + 1] = t[k].im * x[k] + t[k].re * x[n - k];
  }
  fft::RealInverse(InnerFFT(c), w, w, w + n);
  for (Int64 i = 0; i < n / 2; ++i) {
    y[2 * i] = w[i];
    y[2 * i + 1] = w[n - 1 - i];
  }
}

// ---- Chirp-z: an h-point DFT of packed values as a convolution of length M ----

/// w_0 .. w_(h-1) become their h-point DFT: times A, convolved with the chirp through B, times A.
template <class P>
void Convolve(const Context<P>& c, Complex<P>* w, Int64 h) {
  // The callers have already multiplied the h values by A and must have cleared w from h to m.
  // Without those zeros the cyclic convolution would fold stray values into the first h results.
  // The FFT's work area begins right behind the m values.
  const Int64 m = c.chirpLen;
  const Complex<P>* a = c.chirpA.Get();
  const Complex<P>* b = c.filter.Get();
  const auto& inner = InnerFFT(c);
  P* work = reinterpret_cast<P*>(w + m);
  fft::TransformComplex<Forward>(inner, w, w, work);
  for (Int64 j = 0; j < m; ++j) w[j] = b[j] * w[j];
  fft::TransformComplex<Inverse>(inner, w, w, work);
  for (Int64 j = 0; j < h; ++j) w[j] = a[j] * w[j];
}

template <class P>
void FwdChirpZ(const Context<P>& c, const P* x, P* y, P* buffer) {
  const Int64 n = c.len, m = c.chirpLen;
  const ChirpLengths lengths = ChirpOf(n);
  const Int64 h = lengths.h;
  auto* w = reinterpret_cast<Complex<P>*>(buffer);
  const Complex<P>* a = c.chirpA.Get();
  // With odd n the samples keep their order and count as the first half of 2n reals, the rest
  // being zero. For n = 87, w[0..42] hold pairs, w[43] holds x[86] alone and zeros follow.
  if (n % 2 == 1) {
    for (Int64 j = 0; j < (n - 1) / 2; ++j) w[j] = a[j] * Complex<P>{x[2 * j], x[2 * j + 1]};
    w[(n - 1) / 2] = a[(n - 1) / 2] * x[n - 1];
    Zero(buffer + n + 1, size_t(2 * m - n - 1));
  } else {
    // Even n uses the order of FwdPow2, so n reals pack into h = n/2 complex values.
    for (Int64 i = 0; i < n / 2; ++i) {
      buffer[i] = x[2 * i];
      buffer[n - 1 - i] = x[2 * i + 1];
    }
    for (Int64 j = 0; j < h; ++j) w[j] = a[j] * w[j];
    Zero(buffer + n, size_t(2 * m - n));
  }
  Convolve(c, w, h);
  // The spectrum Y of the 2h real values from the h-point DFT Z of their pairs.
  const Complex<P>* split = c.split.Get();
  const Complex<P> z0 = w[0];
  // Bins 0 and h are both real and share w[0].
  w[0] = {z0.re + z0.im, z0.re - z0.im};
  // Bins k and h - k are computed together from the copies za and zb, because each needs both old
  // values.
  for (Int64 k = 1; 2 * k < h; ++k) {
    const Complex<P> za = w[k], zb = w[h - k];
    const P cr = split[k].re, ci = split[k].im;
    const P sumIm = za.im + zb.im, diffRe = za.re - zb.re;
    const P t = Unfused(cr, sumIm) + Unfused(ci, diffRe), u = Unfused(ci, sumIm) - Unfused(cr, diffRe);
    w[k] = {zb.re + t, u - zb.im};
    w[h - k] = {za.re - t, u - za.im};
  }
  // With even h the middle bin is its own partner, and the split comes down to a conjugate.
  if (h % 2 == 0) w[h / 2] = Conj(w[h / 2]);
  const Complex<P>* d = c.twiddles.Get();
  if (n % 2 == 1) {
    // h equals n here, so each output has its own bin. Bin h, held in w[0].im, drops out because
    // d[0].im is 0.
    for (Int64 k = 0; k < n; ++k) y[k] = Unfused(w[k].re, d[k].re) + Unfused(w[k].im, d[k].im);
  } else {
    y[0] = w[0].re * d[0].re;
    y[n / 2] = w[0].im * d[0].re;
    for (Int64 k = 1; k < h; ++k) {
      y[k] = Unfused(w[k].re, d[k].re) + Unfused(w[k].im, d[k].im);
      y[n - k] = Unfused(w[k].re, d[k].im) - Unfused(w[k].im, d[k].re);
    }
  }
}

template <class P>
void InvChirpZ(const Context<P>& c, const P* x, P* y, P* buffer) {
  const Int64 n = c.len, m = c.chirpLen;
  const Int64 h = ChirpOf(n).h;
  auto* w = reinterpret_cast<Complex<P>*>(buffer);
  const Complex<P>* d = c.twiddles.Get();
  if (n % 2 == 1) {
    // Each coefficient becomes one bin of a 2n-point spectrum. As d[0].im is 0, bin h in w[0].im
    // is 0 too.
    for (Int64 j = 0; j < n; ++j) w[j] = d[j] * x[j];
  } else {
    w[0] = {x[0] * d[0].re, x[n / 2] * d[0].re};
    for (Int64 j = 1; j < h; ++j)
      w[j] = {Unfused(x[j], d[j].re) + Unfused(x[n - j], d[j].im), Unfused(x[j], d[j].im) - Unfused(x[n - j], d[j].re)};
  }
  const Complex<P>* split = c.split.Get();
  w[0] = {w[0].re + w[0].im, w[0].re - w[0].im};
  for (Int64 k = 1; 2 * k < h; ++k) {
    const Complex<P> za = w[k], zb = w[h - k];
    const P cr = split[k].re, ci = split[k].im;
    const P diffRe = za.re - zb.re, sumIm = za.im + zb.im;
    const P t = Unfused(ci, diffRe) - Unfused(cr, sumIm), u = Unfused(cr, diffRe) + Unfused(ci, sumIm);
    // The value for index k is stored at h - k and the other way round. This reversal makes the
    // forward DFT in Convolve act as an inverse one, so no second chirp is needed.
    w[h - k] = {za.re + zb.re + t, za.im - zb.im + u};
    w[k] = {za.re + zb.re - t, u - (za.im - zb.im)};
  }
  if (h % 2 == 0) w[h / 2] = {2 * w[h / 2].re, -2 * w[h / 2].im};
  const Complex<P>* a = c.chirpA.Get();
  for (Int64 j = 0; j < h; ++j) w[j] = a[j] * w[j];
  // The buffer still has old contents above the h values, and Convolve relies on zeros there.
  Zero(buffer + 2 * h, size_t(2 * (m - h)));
  Convolve(c, w, h);
  if (n % 2 == 1) {
    // The convolution yields 2n reals in natural order, and the first n are the result.
    Copy(buffer, y, size_t(n));
  } else {
    for (Int64 i = 0; i < n / 2; ++i) {
      y[2 * i] = buffer[i];
      y[2 * i + 1] = buffer[n - 1 - i];
    }
  }
}

// ---- Entries ----

template <bool Inverse, class P>
constexpr Int32 KindOf = sizeof(P) == 4 ? (Inverse ? Inv32f : Fwd32f) : (Inverse ? Inv64f : Fwd64f);

/// Every method reads its whole input before it writes, so src may be dst.
template <bool Inverse, class P>
StatusCode Transform(const Context<P>& c, const P* src, P* dst, UInt8* given) {
  if (c.kernel) {
    RunKernel<Inverse>(c.len, src, dst);
    return StatusOk;
  }
  // The buffer is obtained before anything is stored in dst, so a failure leaves dst as it was.
  const WorkBuffer buffer(given, c.workBytes);
  if (!buffer) return StatusNoMemory;
  P* w = buffer.Get<P>();
  if (c.fft) {
    Inverse ? InvPow2(c, src, dst, w) : FwdPow2(c, src, dst, w);
  } else if (c.chirp) {
    Inverse ? InvChirpZ(c, src, dst, w) : FwdChirpZ(c, src, dst, w);
  } else {
    Inverse ? InvDirect(c, src, dst, w) : FwdDirect(c, src, dst, w);
  }
  return StatusOk;
}

template <bool Inverse, class P>
StatusCode FloatEntry(const P* src, P* dst, const DCTContext* spec, UInt8* buffer) {
  if (spec == nullptr || AnyNull(src, dst)) return StatusNullPointer;
  const auto& c = *reinterpret_cast<const Context<P>*>(spec);
  // The kind is the first member for both element types, so it can be read before the type is
  // confirmed.
  if (c.kind != KindOf<Inverse, P>) return StatusWrongContextKind;
  return Transform<Inverse>(c, src, dst, buffer);
}

template <bool Inverse, class P>
StatusCode FloatInPlace(P* srcDst, const DCTContext* spec, UInt8* buffer) {
  return FloatEntry<Inverse>(srcDst, srcDst, spec, buffer);
}

/// Through single precision: the 32f transform of the inner context, then rounding to even with the scale factor.
template <bool Inverse>
StatusCode Entry16s(const Int16* src, Int16* dst, const DCTContext16s* spec, int scaleFactor, UInt8* given) {
  if (spec == nullptr) return StatusNullPointer;
  const auto& c = *reinterpret_cast<const Context16s*>(spec);
  if (c.kind != (Inverse ? Inv16s : Fwd16s)) return StatusWrongContextKind;
  if (AnyNull(src, dst)) return StatusNullPointer;
  // This has to come before c.inner is used, because Init16s sets it only for lengths above 1.
  if (c.len == 1) {
    // Length 1 is the value itself, scaled with halves rounded up.
    const Int32 value = src[0];
    fft::StoreSfs_32s16s(&value, dst, 1, scaleFactor);
    return StatusOk;
  }
  const WorkBuffer buffer(given, c.workBytes);
  if (!buffer) return StatusNoMemory;
  // The buffer starts with the len samples as floats, and the rest goes to the inner transform.
  // That one runs in place on x, so src is no longer needed after Convert and may be dst.
  Float32* x = buffer.Get<Float32>();
  Convert(src, x, size_t(c.len));
  if (StatusCode status = Transform<Inverse>(*c.inner.Get(), x, x, AsBytes(x + c.len))) return status;
  ConvertNearest(x, dst, size_t(c.len), scaleFactor);
  return StatusOk;
}

template <bool Inverse>
StatusCode InPlace16s(Int16* srcDst, const DCTContext16s* spec, int scaleFactor, UInt8* buffer) {
  return Entry16s<Inverse>(srcDst, srcDst, spec, scaleFactor, buffer);
}

}  // namespace
}  // namespace vrks::dct

using vrks::dct::Entry16s, vrks::dct::InPlace16s, vrks::dct::FloatEntry, vrks::dct::FloatInPlace;

VRKS_ENTRY(vrksDCTFwd_16s_Sfs, Entry16s<false>);
VRKS_ENTRY(vrksDCTFwd_16s_ISfs, InPlace16s<false>);
VRKS_ENTRY(vrksDCTFwd_32f, FloatEntry<false, Float32>);
VRKS_ENTRY(vrksDCTFwd_32f_I, FloatInPlace<false, Float32>);
VRKS_ENTRY(vrksDCTFwd_64f, FloatEntry<false, Float64>);
VRKS_ENTRY(vrksDCTFwd_64f_I, FloatInPlace<false, Float64>);
VRKS_ENTRY(vrksDCTInv_16s_Sfs, Entry16s<true>);
VRKS_ENTRY(vrksDCTInv_16s_ISfs, InPlace16s<true>);
VRKS_ENTRY(vrksDCTInv_32f, FloatEntry<true, Float32>);
VRKS_ENTRY(vrksDCTInv_32f_I, FloatInPlace<true, Float32>);
VRKS_ENTRY(vrksDCTInv_64f, FloatEntry<true, Float64>);
VRKS_ENTRY(vrksDCTInv_64f_I, FloatInPlace<true, Float64>);

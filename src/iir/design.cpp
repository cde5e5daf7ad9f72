// Butterworth and Chebyshev type I low- and high-pass design in the state-space domain: prototype poles, a real
// realisation, the frequency transformation of its state matrix, the bilinear transform, and the eigenvalues of the
// result as the digital poles.
#include "iir/design.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "common/complex.h"
#include "common/entry.h"
#include "vrks/iir.h"

namespace vrks::iir {

namespace {

// The absolute threshold, 2^-52, below which a pivot or determinant counts as zero. It does not
// scale with the matrix.
constexpr Float64 Epsilon = 2.220446049250313e-16;
constexpr Float64 Pi = std::numbers::pi;

/// θ of the i-th prototype pole: the upper half plane first, then the mirrored conjugates.
Float64 PoleAngle(int i, int n) { return (2 * i + 1) * Pi / (2 * n) + Pi / 2; }

Float64 Magnitude(ComplexFloat64 z) { return std::sqrt(z.re * z.re + z.im * z.im); }

}  // namespace

// Computes only the upper half plane and mirrors it, so each pair is exactly conjugate. For n = 5
// the angles 108° and 144° give {108, 144, -108, -144}, which interleaves to {108, -108, 144,
// -144}, followed by -1.
void ButterworthPrototype(ComplexFloat64* poles, ComplexFloat64* work, int n) {
  const int half = n / 2;
  for (int i = 0; i < half; ++i) {
    poles[i] = {std::cos(PoleAngle(i, n)), std::sin(PoleAngle(i, n))};
    poles[half + i] = Conj(poles[i]);
  }
  // Interleaving in place would overwrite poles[1] before it has been moved, so it reads from a
  // copy.
  for (int i = 0; i < 2 * half; ++i) work[i] = poles[i];
  for (int i = 0; i < half; ++i) {
    poles[2 * i] = work[i];
    poles[2 * i + 1] = work[half + i];
  }
  if (n % 2) poles[n - 1] = {-1.0, 0.0};
}

// Puts the poles on an ellipse with half axes sinh(a) and cosh(a). The cosine is negative at each
// angle, so all lie in the left half plane. For 3 dB and n = 2, epsilon is about 0.998 and a about
// 0.442, giving -0.322 ± 0.777i. Poles i and n - 1 - i are conjugates, so unlike the Butterworth
// ones they are not adjacent; PolesToStateSpace pairs them.
void ChebyshevIPrototype(ComplexFloat64* poles, Float64 ripple, int n) {
  // 10^(r/10) - 1 without cancellation, and never 0: a tiny deviation must not divide by zero.
  const Float64 epsilon = std::sqrt(std::max(std::expm1(ripple * std::numbers::ln10 / 10), DBL_MIN));
  const Float64 a = std::asinh(1 / epsilon) / n;
  for (int i = 0; i < n; ++i) {
    const Float64 theta = PoleAngle(i, n);
    poles[i] = {std::cos(theta) * std::sinh(a), std::sin(theta) * std::cosh(a)};
  }
}

void PolesToStateSpace(ComplexFloat64* poles, Float64* a, int n) {
  Float64 sum = 0;
  for (int k = 0; k < n; ++k) sum += poles[k].re * poles[k].re + poles[k].im * poles[k].im;
  // For odd n the middle Chebyshev angle is π, whose computed sine is about 1e-16 rather than 0.
  // The tolerance lets such a pole count as real; taken as complex, it would have no partner in
  // the pairing below.
  const Float64 tol = n * 2.220446049250313e-10 * std::sqrt(sum) + Epsilon;

  Float64 reals[MaxDesignOrder];
  ComplexFloat64 complex[MaxDesignOrder];
  int nr = 0, nc = 0;
  for (int k = 0; k < n; ++k) {
    if (std::fabs(poles[k].im) <= tol * Magnitude(poles[k])) {
      // Reals fill the array from its end, so they already sit at the indices n - nr to n - 1 that
      // they take in poles.
      reals[n - 1 - nr++] = poles[k].re;
    } else {
      complex[nc++] = poles[k];
    }
  }
  for (int k = 0; k + 1 < nr; ++k) {
    if (reals[n - 1 - k] < reals[n - 2 - k]) std::swap(reals[n - 1 - k], reals[n - 2 - k]);
  }
  // Sorting by real part brings conjugates next to each other, as the section loop takes
  // neighbours as pairs.
  for (int pass = 0; pass < nc; ++pass) {
    for (int k = 0; k + 1 < nc; ++k) {
      if (complex[k + 1].re < complex[k].re) std::swap(complex[k], complex[k + 1]);
    }
  }
  for (int k = 0; k + 1 < nc; k += 2) {
    if (complex[k + 1].im < complex[k].im) std::swap(complex[k], complex[k + 1]);
  }
  for (int k = 0; k < nc; ++k) poles[k] = complex[k];
  for (int k = n - nr; k < n; ++k) poles[k] = {reals[k], 0.0};

  for (int i = 0; i < n * n; ++i) a[i] = 0;
  int state = 0;
  Float64 c = 1.0;
  // An odd order leaves one pole without a partner: the last one becomes a first-order section in
  // the top left corner, and the pairs start at state 1.
  if (n % 2) {
    a[0] = poles[n - 1].re;
    state = 1;
  }
  for (int k = 0; state + 1 < n; k += 2, state += 2) {
    const ComplexFloat64 p = poles[k], q = poles[k + 1];
    // The pair's section is s² + d1·s + d2, and for conjugates d2 is |p|². Its block [-d1, -d2/wn;
    // wn, 0] has that characteristic polynomial, and wn = sqrt(|d2|) gives both off-diagonal
    // entries the same size. Butterworth n = 3 yields the rows (-1, 0, 0), (1, -1, -1), (0, 1, 0).
    const Float64 d1 = -(p.re + q.re);
    const Float64 d2 = p.re * q.re - p.im * q.im;
    Float64 wn = std::sqrt(std::fabs(d2));
    if (wn == 0) wn = 1.0;
    a[state * n + state] = -d1;
    a[state * n + state + 1] = -d2 / wn;
    a[(state + 1) * n + state] = wn;
    // Feeds the previous section's output into this one. The entry lies below the diagonal blocks,
    // so it leaves the eigenvalues, and hence the poles, unchanged.
    if (state > 0) a[state * n + state - 1] = c;
    c = 1 / wn;
  }
}

StatusCode MatrixInvert(const Float64* pSrc, int srcStride1, int srcStride2, Float64* pBuffer, Float64* pDst,
                        int dstStride1, int dstStride2, int n) {
  if (!pSrc || !pDst || !pBuffer) return StatusNullPointer;
  if (n < 1) return StatusBadLength;
  // Strides are in bytes, so each must be a positive multiple of the 8 bytes of a Float64.
  for (const int stride : {srcStride1, srcStride2, dstStride1, dstStride2}) {
    if (stride < 1 || stride % 8) return StatusBadMatrixStride;
  }
  const auto src = [&](int i, int j) {
    return *reinterpret_cast<const Float64*>(reinterpret_cast<const UInt8*>(pSrc) + Int64{i} * srcStride1 +
                                             Int64{j} * srcStride2);
  };
  const auto dst = [&](int i, int j) -> Float64& {
    return *reinterpret_cast<Float64*>(reinterpret_cast<UInt8*>(pDst) + Int64{i} * dstStride1 + Int64{j} * dstStride2);
  };
  if (n == 1) {
    const Float64 x = src(0, 0);
    if (std::fabs(x) <= Epsilon) return StatusSingularMatrix;
    dst(0, 0) = 1 / x;
    return StatusOk;
  }
  Float64* m = pBuffer;
  const auto copy = [&] {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) m[i * n + j] = src(i, j);
    }
  };

  // The determinant, by elimination with column exchanges: a pivot or a determinant this small means singular.
  copy();
  // Each column exchange flips the sign and each pivot is a factor. For [0, 2; 3, 4] the first
  // pivot is 2 after an exchange, det becomes -2, the remaining pivot is 3 and det ends at -6.
  Float64 det = 1;
  for (int k = 0; k < n; ++k) {
    int best = k;
    for (int j = k + 1; j < n; ++j) {
      if (std::fabs(m[k * n + j]) > std::fabs(m[k * n + best])) best = j;
    }
    const Float64 pivot = m[k * n + best];
    // The negated comparison turns away a NaN pivot as well.
    if (!(std::fabs(pivot) > Epsilon)) return StatusSingularMatrix;
    if (best != k) {
      for (int i = k; i < n; ++i) std::swap(m[i * n + k], m[i * n + best]);
      det = -det;
    }
    det *= pivot;
    for (int j = k; j < n; ++j) m[k * n + j] /= pivot;
    for (int i = k + 1; i < n; ++i) {
      const Float64 factor = m[i * n + k];
      for (int j = k; j < n; ++j) m[i * n + j] -= factor * m[k * n + j];
    }
  }
  if (!(std::fabs(det) > Epsilon)) return StatusSingularMatrix;

  // The inverse, by Gauss-Jordan elimination with row exchanges on [M | I], so that no leading zero can mislead it.
  copy();
  // The first write to pDst. The source is wholly in the buffer by now, so the result may go over
  // it.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) dst(i, j) = i == j;
  }
  for (int k = 0; k < n; ++k) {
    int best = k;
    for (int i = k + 1; i < n; ++i) {
      if (std::fabs(m[i * n + k]) > std::fabs(m[best * n + k])) best = i;
    }
    if (best != k) {
      for (int j = 0; j < n; ++j) {
        std::swap(m[k * n + j], m[best * n + j]);
        std::swap(dst(k, j), dst(best, j));
      }
    }
    const Float64 pivot = m[k * n + k];
    for (int j = 0; j < n; ++j) {
      m[k * n + j] /= pivot;
      dst(k, j) /= pivot;
    }
    for (int i = 0; i < n; ++i) {
      // Read before the inner loop, which clears this very element when j reaches k.
      const Float64 factor = m[i * n + k];
      if (i == k || factor == 0) continue;
      for (int j = 0; j < n; ++j) {
        m[i * n + j] -= factor * m[k * n + j];
        dst(i, j) -= factor * dst(k, j);
      }
    }
  }
  return StatusOk;
}

void BilinearStateSpace(Float64* a, Float64 fs, int n) {
  // An eigenvalue s of A becomes (1 + s/(2·fs)) / (1 - s/(2·fs)), so the left half plane lands
  // inside the unit circle. With fs = 2, s = -4 goes to 0.
  const Float64 half = 0.5 * (1 / fs);
  Float64 plus[MaxDesignOrder * MaxDesignOrder] = {}, minus[MaxDesignOrder * MaxDesignOrder] = {};
  Float64 inverse[MaxDesignOrder * MaxDesignOrder] = {}, buffer[MaxDesignOrder * MaxDesignOrder];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const Float64 x = a[i * n + j] * half;
      plus[i * n + j] = i == j ? 1.0 + x : x;
      minus[i * n + j] = i == j ? 1.0 - x : -x;
    }
  }
  // I - A/(2·fs) is regular for every pole in the left half plane.
  (void)MatrixInvert(minus, 8 * n, 8, buffer, inverse, 8 * n, 8, n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      Float64 sum = 0;
      for (int k = 0; k < n; ++k) sum += inverse[i * n + k] * plus[k * n + j];
      a[i * n + j] = sum;
    }
  }
}

void MatrixEigenvalues(Float64* matrix, int n, Float64* re, Float64* im) {
  if (n < 1) return;
  // Positions from 1, as (row, column).
  const auto A = [=](int i, int j) -> Float64& { return matrix[(i - 1) * n + (j - 1)]; };

  // Upper Hessenberg form by stabilised elementary similarity transformations.
  for (int m = 2; m < n; ++m) {
    Float64 x = 0;
    int pivot = m;
    for (int j = m; j <= n; ++j) {
      if (std::fabs(A(j, m - 1)) > std::fabs(x)) {
        x = A(j, m - 1);
        pivot = j;
      }
    }
    if (pivot != m) {
      // Exchanging rows alone would change the eigenvalues; the matching column exchange on the
      // next line makes it a similarity. Taking the largest pivot keeps every multiplier y at
      // magnitude 1 or less.
      for (int j = m - 1; j <= n; ++j) std::swap(A(pivot, j), A(m, j));
      for (int j = 1; j <= n; ++j) std::swap(A(j, pivot), A(j, m));
    }
    if (x != 0) {
      for (int i = m + 1; i <= n; ++i) {
        Float64 y = A(i, m - 1);
        if (y == 0) continue;
        y /= x;
        // The multiplier is kept in the place of the eliminated element, so entries below the
        // subdiagonal are not zero after the reduction. The QR step clears those it would
        // otherwise read.
        A(i, m - 1) = y;
        for (int j = m; j <= n; ++j) A(i, j) -= y * A(m, j);
        // The inverse of the row operation, applied to the columns, which completes the
        // similarity.
        for (int j = 1; j <= n; ++j) A(j, m) += y * A(j, i);
      }
    }
  }

  Float64 anorm = std::fabs(A(1, 1));
  for (int i = 2; i <= n; ++i) {
    for (int j = i - 1; j <= n; ++j) anorm += std::fabs(A(i, j));
  }

  const auto put = [&](int k, Float64 r, Float64 i) {
    re[k - 1] = r;
    im[k - 1] = i;
  };
  int nn = n;
  int steps = 0;
  while (nn >= 1) {
    // Finds the first row of the trailing block that a negligible subdiagonal entry cuts off from
    // the rest. A block of one or two rows yields its eigenvalues directly; a larger one gets
    // another QR step.
    int l = nn;
    for (; l >= 2; --l) {
      Float64 s = std::fabs(A(l - 1, l - 1)) + std::fabs(A(l, l));
      if (s == 0) s = anorm;
      if (std::fabs(A(l, l - 1)) <= 5e-14 * s) break;
    }
    if (l < 1) l = 1;
    // Past the bound, the trailing block is taken as it stands.
    if (steps >= 30 && l < nn - 1) l = nn - 1;
    Float64 x = A(nn, nn);
    if (l == nn) {
      put(nn--, x, 0);
      steps = 0;
      continue;
    }
    Float64 y = A(nn - 1, nn - 1);
    Float64 w = A(nn, nn - 1) * A(nn - 1, nn);
    if (l == nn - 1) {
      Float64 p = 0.5 * (y - x);
      Float64 q = p * p + w;
      Float64 z = std::sqrt(std::fabs(q));
      if (q >= 0) {
        // Giving the root the sign of p avoids cancellation, and the second eigenvalue follows
        // from the product of the roots. For [4, 1; 2, 3], p = 0.5, w = 2 and z = 2, giving 5 and
        // 3 - 2/2 = 2.
        z = p >= 0 ? p + z : p - z;
        put(nn - 1, x + z, 0);
        put(nn, z != 0 ? x - w / z : x + z, 0);
      } else {
        put(nn - 1, x + p, -z);
        put(nn, x + p, z);
      }
      nn -= 2;
      steps = 0;
      continue;
    }

    // One double-shift QR step on rows and columns l..nn.
    ++steps;
    // The shifts are the two eigenvalues of the trailing 2×2 block. They enter only through x, y
    // and w, so a complex pair needs no complex arithmetic.
    Float64 p = 0, q = 0, r = 0, z = 0, s = 0;
    int m = nn - 2;
    for (; m >= l; --m) {
      z = A(m, m);
      r = x - z;
      s = y - z;
      p = (r * s - w) / A(m + 1, m) + A(m, m + 1);
      q = A(m + 1, m + 1) - z - r - s;
      r = A(m + 2, m + 1);
      s = std::fabs(p) + std::fabs(q) + std::fabs(r);
      p /= s;
      q /= s;
      r /= s;
      // Must come before the test below, which reads column m - 1: for m = 1 that lies outside the
      // matrix.
      if (m == l) break;
      const Float64 u = std::fabs(A(m, m - 1)) * (std::fabs(q) + std::fabs(r));
      const Float64 v = std::fabs(p) * (std::fabs(A(m - 1, m - 1)) + std::fabs(z) + std::fabs(A(m + 1, m + 1)));
      if (u <= 5e-14 * v) break;
    }
    // Clears the leftovers of the reduction and of earlier steps before the reflections bring
    // these places into play.
    for (int i = m + 2; i <= nn; ++i) {
      A(i, i - 2) = 0;
      if (i != m + 2) A(i, i - 3) = 0;
    }
    for (int k = m; k <= nn - 1; ++k) {
      if (k != m) {
        p = A(k, k - 1);
        q = A(k + 1, k - 1);
        r = k != nn - 1 ? A(k + 2, k - 1) : 0;
        x = std::fabs(p) + std::fabs(q) + std::fabs(r);
        if (x != 0) {
          p /= x;
          q /= x;
          r /= x;
        }
      }
      // With the sign of p, the sum p + s cannot cancel. For a column (3, 4, 0), scaled by x = 7,
      // s is 5/7, the new subdiagonal entry is -s·x = -5, and the reflection has x = 1.6, y = 0.8
      // and q = 0.5.
      s = std::copysign(std::sqrt(p * p + q * q + r * r), p < 0 ? -1.0 : 1.0);
      if (s == 0) continue;
      if (k == m) {
        if (l != m) A(k, k - 1) = -A(k, k - 1);
      } else {
        A(k, k - 1) = -s * x;
      }
      p += s;
      x = p / s;
      y = q / s;
      z = r / s;
      q /= p;
      r /= p;
      for (int j = k; j <= nn; ++j) {
        p = A(k, j) + q * A(k + 1, j);
        if (k != nn - 1) {
          p += r * A(k + 2, j);
          A(k + 2, j) -= p * z;
        }
        A(k + 1, j) -= p * y;
        A(k, j) -= p * x;
      }
      // The bulge reaches no further than row k + 3, so lower rows hold nothing in these columns.
      const int last = std::min(nn, k + 3);
      for (int i = l; i <= last; ++i) {
        p = x * A(i, k) + y * A(i, k + 1);
        if (k != nn - 1) {
          p += z * A(i, k + 2);
          A(i, k + 2) -= p * r;
        }
        A(i, k + 1) -= p * q;
        A(i, k) -= p;
      }
    }
  }
}

namespace {

enum DesignType { Butterworth = 0, ChebyshevI = 1 };

template <bool HighPass>
StatusCode Design(Float64 rFreq, Float64 ripple, int order, Float64* taps, int type) {
  if (!taps) return StatusNullPointer;
  // Written so that a NaN fails each range.
  if (!(rFreq > 0 && rFreq < 0.5)) return StatusBadCutoff;
  if (order < 1 || order > MaxDesignOrder) return StatusBadDesignOrder;
  if (type != Butterworth && type != ChebyshevI) return StatusBadArgument;
  if (type == ChebyshevI && !(ripple > 0 && ripple <= 29.0)) return StatusBadPassbandDeviation;

  const int n = order;
  // Prewarps the cutoff. The 4 is 2·fs for the fs = 2 passed to BilinearStateSpace, so the two
  // must change together; rFreq = 0.25 gives wc = 4, which maps to a quarter of the sampling rate
  // exactly.
  const Float64 wc = 4.0 * std::tan(2 * Pi * rFreq / 2.0);
  ComplexFloat64 poles[MaxDesignOrder], work[MaxDesignOrder];
  if (type == Butterworth) {
    ButterworthPrototype(poles, work, n);
  } else {
    ChebyshevIPrototype(poles, ripple, n);
  }
  Float64 a[MaxDesignOrder * MaxDesignOrder];
  PolesToStateSpace(poles, a, n);
  // High-pass replaces s by wc/s, so each pole p becomes wc/p: the matrix is inverted here and
  // scaled by wc below, as for low-pass.
  if constexpr (HighPass) {
    Float64 inverse[MaxDesignOrder * MaxDesignOrder] = {}, buffer[MaxDesignOrder * MaxDesignOrder];
    // A prototype's state matrix is never singular.
    (void)MatrixInvert(a, 8 * n, 8, buffer, inverse, 8 * n, 8, n);
    for (int i = 0; i < n * n; ++i) a[i] = inverse[i];
  }
  for (int i = 0; i < n * n; ++i) a[i] *= wc;
  BilinearStateSpace(a, 2.0, n);
  Float64 re[MaxDesignOrder], im[MaxDesignOrder];
  MatrixEigenvalues(a, n, re, im);

  // Coefficients of powers of z^-1, multiplied up one root at a time. The zeros beyond index 0
  // matter, since each round subtracts from an element not yet set.
  ComplexFloat64 d[MaxDesignOrder + 1] = {{1, 0}};
  Float64 num[MaxDesignOrder + 1] = {1};
  for (int k = 0; k < n; ++k) {
    const ComplexFloat64 pole = {re[n - 1 - k], im[n - 1 - k]};
    ComplexFloat64 t[MaxDesignOrder + 1];
    // The products are taken from the old coefficients first; updating in place in rising order
    // would feed new values into the next product.
    for (int j = 0; j <= k; ++j) t[j] = pole * d[j];
    for (int j = 0; j <= k; ++j) d[j + 1] = d[j + 1] - t[j];
    // All n zeros sit at z = -1 for low-pass and z = 1 for high-pass.
    const Float64 zero = HighPass ? 1.0 : -1.0;
    Float64 u[MaxDesignOrder + 1];
    for (int j = 0; j <= k; ++j) u[j] = zero * num[j];
    for (int j = 0; j <= k; ++j) num[j + 1] -= u[j];
  }
  Float64 sd = 0, sn = 0;
  for (int j = 0; j <= n; ++j) {
    // Evaluates both polynomials at the middle of the passband edge, z = 1 for low-pass and z = -1
    // for high-pass, where the powers alternate in sign.
    const Float64 kernel = HighPass ? std::cos(j * Pi) : 1.0;
    sd += kernel * d[j].re;
    sn += kernel * num[j];
  }
  // An even-order Chebyshev response is at the bottom of its ripple there, so 3 dB asks for a gain
  // of about 0.708 instead of 1.
  const Float64 gain = type == ChebyshevI && n % 2 == 0 ? std::pow(10.0, -ripple / 20) : 1.0;
  for (int j = 0; j <= n; ++j) taps[j] = type == ChebyshevI ? num[j] * (gain * sd) / sn : num[j] * sd / sn;
  // The layout is b0..bn, then a0 = 1 and a1..an, so taps needs 2·(n + 1) elements. Order 1
  // low-pass at rFreq = 0.25 gives 0.5, 0.5, 1 and about 0.
  taps[n + 1] = 1.0;
  for (int m = 1; m <= n; ++m) taps[n + 1 + m] = d[m].re;
  return StatusOk;
}

}  // namespace
}  // namespace vrks::iir

VRKS_ENTRY(vrksIIRGenLowpass_64f, iir::Design<false>);
VRKS_ENTRY(vrksIIRGenHighpass_64f, iir::Design<true>);

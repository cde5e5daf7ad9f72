// The fixed-point path of the 16-bit transforms: input widened with a headroom shift, radix-4 stages with Q14 factors,
// integer real post- and pre-processing, and one store that divides by a power of two, rounds halves up and
// saturates. The working values are held in 64 bits: the formulas are those of 32-bit arithmetic, and every result
// that fits 32 bits is the same, but a loud real spectrum no longer wraps on its way back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

#include "common/complex.h"
#include "common/scaling.h"
#include "fft/kernels.h"
#include "fft/tables.h"

namespace vrks::fft {

/// v·2^-shift with halves rounded up (toward plus infinity) and saturated, for any shift. v is first limited to
/// ±2^40, which no working value of the fixed-point path leaves.
inline Int16 StoreRoundedUp(Int64 v, Int64 shift) {
  return vrks::Scale<Int16, HalfUp>(std::clamp<Int64>(v, -(Int64{1} << 40), Int64{1} << 40), shift);
}

/// dst[i] = src[i]·2^-shift, halves rounded up and saturated: the final store of the 16-bit transforms. Any shift.
inline void StoreSfs_32s16s(const Int32* src, Int16* dst, size_t count, Int64 shift) {
  for (size_t i = 0; i < count; ++i) dst[i] = StoreRoundedUp(src[i], shift);
}

/// A complex working value.
using Fixed = Parts<Int64>;

/// The Q14 quarter-wave sine of order 10, at compile time: round(16384·sin(2πk/1024)) for k = 0 to 255.
struct StaticQ14 {
  static constexpr std::array<Int16, 256> values = [] {
    std::array<Int16, 256> table{};
    for (size_t k = 0; k < 256; ++k) table[k] = Int16(Int32(QuarterSine1024[k] * 16384 + 0.5));
    return table;
  }();
};

/// The Q14 quarter-wave sine table of order p <= 10.
inline void FillSineQ14(int p, Int16* s) {
  const size_t quarter = (size_t{1} << p) / 4;
  for (size_t k = 0; k < quarter; ++k) s[k] = StaticQ14::values[k << (10 - p)];
  s[quarter] = 16384;
}

/// The Q14 factors of n = 2^p >= 4 points: (C_k, S_k, -S_k, C_k) for k < n, from the sine table of order L.
inline void FillTwiddleQ14(int p, const Int16* s, int order, Int16* table) {
  const size_t n = size_t{1} << p, quarter = n / 4, d = size_t(order - p);
  for (size_t k = 0; k < quarter; ++k) {
    const Int16 x = s[(quarter - k) << d], y = s[k << d];
    Int16* e = table + 4 * k;
    e[0] = x, e[1] = y, e[2] = Int16(-y), e[3] = x;
  }
  for (size_t k = quarter; k < 2 * quarter; ++k) {
    const Int16* f = table + 4 * (k - quarter);
    Int16* e = table + 4 * k;
    e[0] = Int16(-f[1]), e[1] = f[0], e[2] = Int16(-f[0]), e[3] = Int16(-f[1]);
  }
  for (size_t k = 2 * quarter; k < n; ++k) {
    const Int16* f = table + 4 * (k - 2 * quarter);
    Int16* e = table + 4 * k;
    e[0] = Int16(-f[0]), e[1] = Int16(-f[1]), e[2] = f[1], e[3] = Int16(-f[0]);
  }
}

constexpr Int64 Hi(Int64 v) { return v >> 16; }
constexpr Int64 Lo(Int64 v) { return (v & 0xffff) >> 1; }

/// (a·u + b·w)/16384 for Q14 coefficients, the low halves rounded.
constexpr Int64 Q14(Int64 a, Int64 u, Int64 b, Int64 w) {
  return ShiftRightRounded<HalfUp>(a * Lo(u) + b * Lo(w), 13) + 4 * (a * Hi(u) + b * Hi(w));
}

/// (A ± B)/√2 with the split product: `sign` is +1 or -1.
constexpr Int64 InvSqrt2(Int64 a, Int64 b, int sign) {
  return ShiftRightRounded<HalfUp>((Lo(a) + sign * Lo(b)) * 11585, 13) + 46340 * (Hi(a) + sign * Hi(b));
}

/// Y rotated by table entry k: (C·re + S·im, -S·re + C·im) in Q14.
inline Fixed RotateQ14(Fixed y, const Int16* entry) {
  return {Q14(entry[0], y.re, entry[1], y.im), Q14(entry[2], y.re, entry[3], y.im)};
}

/// In place: the DFT of n >= 2 points in bit-reversed order of the output; dir < 0 the unnormalised inverse.
inline void FixedRadix4(Fixed* x, size_t n, int dir, const Int16* tw) {
  if (n == 2) {
    const Fixed a = x[0], b = x[1];
    x[0] = a + b;
    x[1] = a - b;
    return;
  }
  if (dir < 0) std::reverse(x + 1, x + n);
  size_t l = n, g = 1;
  for (; l > 2; l /= 4, g *= 4) {
    const size_t q = l / 4;
    for (size_t b = 0; b < n; b += l) {
      for (size_t j = 0; j < q; ++j) {
        Fixed* p = x + b + j;
        const Fixed a0 = p[0], a1 = p[q], a2 = p[2 * q], a3 = p[3 * q];
        const Fixed u0 = a0 + a2, u1 = a0 - a2, w0 = a1 + a3, w1 = a1 - a3;
        const Fixed y0 = u0 + w0, y2 = u0 - w0;
        const Fixed y1{u1.re + w1.im, u1.im - w1.re}, y3{u1.re - w1.im, u1.im + w1.re};
        p[0] = y0;
        if (j == 0) {
          p[q] = y2, p[2 * q] = y1, p[3 * q] = y3;
        } else if (l >= 8 && j == l / 8) {
          p[q] = {y2.im, -y2.re};
          const Int64 a = u1.re - w1.re, bb = u1.im + w1.im, c = u1.im - w1.im, d = -(u1.re + w1.re);
          p[2 * q] = {InvSqrt2(a, bb, 1), InvSqrt2(c, d, 1)};
          p[3 * q] = {InvSqrt2(bb, a, -1), InvSqrt2(d, c, -1)};
        } else {
          p[q] = RotateQ14(y2, tw + 4 * (2 * j * g));
          p[2 * q] = RotateQ14(y1, tw + 4 * (j * g));
          p[3 * q] = RotateQ14(y3, tw + 4 * (3 * j * g));
        }
      }
    }
  }
  if (l == 2) {
    for (size_t i = 0; i < n; i += 2) {
      const Fixed a = x[i], b = x[i + 1];
      x[i] = a + b;
      x[i + 1] = a - b;
    }
  }
}

/// Multiplies by 23170/32768, about 1/√2, the low half truncated.
inline Int64 MulInvSqrt2(Int64 v) { return (((v & 0xffff) * 23170) >> 15) + 46340 * (v >> 16); }

/// Forward real post-processing of m points in place; tw holds the factors of 2m points.
inline void FixedRealPostForward(Fixed* x, size_t m, const Int16* tw) {
  for (size_t k = 1; 2 * k < m; ++k) {
    const Fixed a = x[k], b = x[m - k];
    const Int64 er = (a.re + b.re) >> 1, ei = (a.im - b.im) >> 1, d = (a.re - b.re) >> 1, e = -((a.im + b.im) >> 1);
    const Int16* t = tw + 4 * k;
    const Int64 p = Q14(t[0], e, t[1], d), q = Q14(t[2], e, t[3], d);
    x[k] = {er - p, ei - q};
    x[m - k] = {er + p, -(ei + q)};
  }
  if (m >= 2) x[m / 2].im = -x[m / 2].im;
}

/// Inverse real pre-processing of m points in place, into index-reversed order so that a forward transform inverts.
inline void FixedRealPreInverse(Fixed* x, size_t m, const Int16* tw) {
  for (size_t k = 1; 2 * k < m; ++k) {
    const Fixed a = x[k], b = x[m - k];
    const Int64 d = a.re - b.re, e = a.im + b.im;
    const Int16* t = tw + 4 * k;
    const Int64 g = Q14(t[1], -d, t[0], -e), h = Q14(t[0], d, t[2], e);
    const Int64 sr = a.re + b.re, di = a.im - b.im;
    x[m - k] = {sr + g, di + h};
    x[k] = {sr - g, h - di};
  }
  if (m >= 2) x[m / 2] = {2 * x[m / 2].re, -2 * x[m / 2].im};
}

}  // namespace vrks::fft

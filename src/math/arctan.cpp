// The arctangent: t - t·N(t^2)/D(t^2) for |t| < 1, and π/2 less that of 1/x above. Vectors of four or more share
// one division among four elements.
#include <bit>
#include <cmath>

#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "common/simd.h"
#include "math/grouped_scan.h"
#include "vrks/math.h"

namespace vrks {
namespace {

constexpr Float64 HalfPi = 1.5707963267948966;

/// The coefficients of N and D, highest power first.
template <class T>
struct ArctanCoefficients;

template <>
struct ArctanCoefficients<Float32> {
  static constexpr Float64 N[] = {0.020972123400173, 0.14563069811407553, 0.16929808076717057, 1.1139321843993106e-09};
  // With every coefficient positive and z = t² in 0..1, D is never below its last coefficient, so
  // the divisions by D can't meet a zero. For x = 1, N = 0.33590 and D = 1.56523, and 1 -
  // 0.33590/1.56523 = 0.78540, which is π/4.
  static constexpr Float64 D[] = {0.025449373192319054, 0.2902606865063184, 0.7416239113090943, 0.5078944990310164};
};

template <>
struct ArctanCoefficients<Float64> {
  static constexpr Float64 N[] = {3.2828074051574014e-05, 0.001443255490489221, 0.016666208496175557,
                                  0.07740968919218316,    0.1665219024781521,   0.16562803159089803,
                                  0.06152589308173906,    2.949220131364055e-20};
  static constexpr Float64 D[] = {3.5869490790335996e-05, 0.0019179513216930214, 0.027756313845352945,
                                  0.16837663361034763,    0.5043654480105728,    0.7850394091498596,
                                  0.6076307023198234,     0.18457767924521717};
};

template <size_t K>
Float64 Horner(const Float64 (&c)[K], Float64 z) {
  Float64 sum = c[0];
  for (size_t i = 1; i < K; ++i) sum = sum * z + c[i];
  return sum;
}

template <size_t K, class V>
V HornerOf(const Float64 (&c)[K], V z) {
  // Adding the scalar to a zero vector copies it into each lane. The steps that follow are those
  // of Horner, so a change to one belongs in the other.
  V sum = c[0] + V{};
  for (size_t i = 1; i < K; ++i) sum = sum * z + c[i];
  return sum;
}

/// The reduced argument of a finite element: x itself below 1 in magnitude, else 1/x.
struct Reduced {
  // N(t²) and D(t²) stay undivided here, which lets Group merge four divisions into one.
  Float64 t, n, d;
  bool reciprocal;
  Float64 sign;
};

template <class T>
Reduced Reduce(T value) {
  const Float64 x = value;
  // A magnitude of exactly 1 takes the reciprocal path, as does a NaN, because the comparison is
  // negated.
  const bool reciprocal = !(std::fabs(x) < 1);
  const Float64 t = reciprocal ? 1 / x : x;
  const Float64 z = t * t;
  return {t, Horner(ArctanCoefficients<T>::N, z), Horner(ArctanCoefficients<T>::D, z), reciprocal,
          std::signbit(x) ? -1.0 : 1.0};
}

template <class T>
struct Arctan {
  /// Infinities and NaNs.
  bool Special(T x, T& result) const {
    if (std::isfinite(x)) return false;
    using Bits = std::conditional_t<sizeof(T) == 4, UInt32, UInt64>;
    const Bits bits = std::bit_cast<Bits>(x);
    // The top bit of the stored significand, set in a quiet NaN: bit 22 for Float32, bit 51 for
    // Float64.
    constexpr Bits Quiet = Bits(1) << (std::numeric_limits<T>::digits - 2);
    if (std::isnan(x) && (bits & Quiet) != 0) {
      if constexpr (sizeof(T) == 4) {
        result = std::signbit(x) ? DefaultNaN<T> : std::bit_cast<T>(Bits(0x7FC0'0000));
      } else {
        result = std::bit_cast<T>(bits & ~Bits(0xFFFF'FFFF));  // the upper payload bits kept
      }
    } else {
      // Both infinities end here, and so does a NaN whose quiet bit is clear; the sign bit alone
      // picks the result.
      result = T(std::signbit(x) ? -HalfPi : HalfPi);
    }
    return true;
  }

  // The elements must be free of NaNs: all four results depend on the shared r, so one NaN would
  // spread to the other three.
  void Group(const T (&x)[4], T (&result)[4]) const {
    const Reduced a = Reduce(x[0]), b = Reduce(x[1]), c = Reduce(x[2]), d = Reduce(x[3]);
    const Float64 d12 = a.d * b.d;
    const Float64 r = 1 / ((c.d * d12) * d.d);
    // r is 1/(D1·D2·D3·D4). Multiplying by D3·D4 leaves 1/(D1·D2), and a further factor D2 leaves
    // 1/D1, the quotient that element 1 needs. Elements 3 and 4 get theirs from r12 in the same
    // way.
    const Float64 r34 = r * (c.d * d.d), r12 = d12 * r;
    const Float64 arctan[4] = {a.t - ((b.d * a.t) * a.n) * r34, b.t - r34 * ((b.n * b.t) * a.d),
                               c.t - ((c.n * c.t) * d.d) * r12, d.t - ((d.n * d.t) * c.d) * r12};
    const Reduced* members[4] = {&a, &b, &c, &d};
    for (int i = 0; i < 4; ++i) {
      result[i] = T(members[i]->reciprocal ? members[i]->sign * HalfPi - arctan[i] : arctan[i]);
    }
  }

  /// The group of x[3], x[2], x[1], x[0] on vectors of two, in the same association.
  bool Four(const T* x, T* result) const {
    // On false nothing has been written to result, so the caller still has to handle these four
    // elements.
    if (!(std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]) && std::isfinite(x[3]))) return false;
    using V = simd::Vector<Float64, 2>;
    V t[2], n[2], d[2], sign[2];
    decltype(V{} < V{}) reciprocal[2];
    for (int h = 0; h < 2; ++h) {
      const V v = {Float64(x[2 * h]), Float64(x[2 * h + 1])};
      const V magnitude = std::bit_cast<V>(std::bit_cast<simd::Vector<UInt64, 2>>(v) & 0x7FFF'FFFF'FFFF'FFFF);
      reciprocal[h] = !(magnitude < 1.0);
      // Both sides are computed for every lane and the mask selects one. A zero lane yields an
      // infinite 1 / v that is then dropped.
      t[h] = reciprocal[h] ? 1 / v : v;
      const V z = t[h] * t[h];
      n[h] = HornerOf(ArctanCoefficients<T>::N, z);
      d[h] = HornerOf(ArctanCoefficients<T>::D, z);
      sign[h] = v < 0 ? V{-HalfPi, -HalfPi} : V{HalfPi, HalfPi};  // read for |x| >= 1 only
    }
    // Lanes hold (member 4, member 3) and (member 2, member 1).
    const Float64 d12 = d[1][1] * d[1][0], d3 = d[0][1], d4 = d[0][0];
    // The products follow Group's order with x[3] as member 1 and x[0] as member 4. Regrouping
    // them could change the last bit of a result.
    const Float64 r = 1 / ((d3 * d12) * d4);
    const V r34 = simd::Broadcast<V>(r * (d3 * d4)), r12 = simd::Broadcast<V>(d12 * r);
    const V other[2] = {simd::SwapPairs(d[0]), simd::SwapPairs(d[1])};
    const V low = t[0] - (((n[0] * t[0]) * other[0]) * r12);
    // Member 1 takes (D2·t1)·N1, member 2 (N2·t2)·D1.
    const V first = (other[1] * t[1]) * n[1], second = (n[1] * t[1]) * other[1];
    const V high = t[1] - V{second[0], first[1]} * r34;
    const V arctan[2] = {low, high};
    for (int h = 0; h < 2; ++h) {
      const V y = reciprocal[h] ? sign[h] - arctan[h] : arctan[h];
      result[2 * h] = T(y[0]);
      result[2 * h + 1] = T(y[1]);
    }
    return true;
  }

  T Single(T x) const { return T(std::atan(Float64(x))); }

  /// One element of a vector shorter than 4, with its own division.
  T Short(T x) const {
    T result;
    if (Special(x, result)) return result;
    const Reduced r = Reduce(x);
    if (!r.reciprocal) return T(r.t - (r.t * r.n) / r.d);
    // Here t leaves ±π/2 before the quotient is added, whereas Group first forms t minus the
    // quotient, so the rounding can differ. For x = -2, t = -0.5 and the result is about -1.1071.
    return T((r.sign * HalfPi - r.t) + (r.t * r.n) / r.d);
  }
};

template <class T>
StatusCode ArctanOf(const T* src, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  constexpr Arctan<T> policy;
  // The length selects the formula, so an element's last bit may depend on whether its vector has
  // fewer than four elements.
  if (len < 4) {
    for (int i = 0; i < len; ++i) dst[i] = policy.Short(src[i]);
  } else {
    GroupedScan(src, dst, len, policy);
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksArctan_32f, ArctanOf);
VRKS_ENTRY(vrksArctan_32f_I, InPlace<ArctanOf<Float32>>);
VRKS_ENTRY(vrksArctan_64f, ArctanOf);
VRKS_ENTRY(vrksArctan_64f_I, InPlace<ArctanOf<Float64>>);

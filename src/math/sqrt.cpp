// Square roots: of floats, correctly rounded, and of integers, the nearest integer to the scaled root.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

#include "common/complex.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/extended.h"
#include "common/int128.h"
#include "common/simd.h"
#include "math/math.h"
#include "vrks/math.h"

namespace vrks {
namespace {

/// sqrtps and sqrtpd are correctly rounded; an element that is not >= 0 gets the negative default NaN.
template <class T>
StatusCode RealRoot(const T* src, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  using V = simd::Vector<T>;
  decltype(V{} < V{}) invalid{};
  // Whole registers, then the last few elements one at a time, which costs less than a padded register.
  const size_t whole = size_t(len) - size_t(len) % simd::LaneCount<V>;
  TransformBlocks<simd::LaneCount<V>>(
      dst, whole,
      [&invalid](T* out, const T* in) {
        const V x = simd::Load(in);
        const auto good = x >= V{};  // false for a NaN
        invalid |= ~good;
        simd::Store(out, good ? simd::Sqrt(x) : simd::Broadcast<V>(DefaultNaN<T>));
      },
      src);
  bool negative = simd::Any(invalid);
  for (size_t i = whole; i < size_t(len); ++i) {
    const bool good = src[i] >= 0;
    negative |= !good;
    dst[i] = good ? std::sqrt(src[i]) : DefaultNaN<T>;
  }
  return negative ? StatusWarnSqrtNegative : StatusOk;
}

// The operations of the root on doubles; ExtendedFloat has its own.
Float64 Sqrt(Float64 x) { return std::sqrt(x); }
Float64 Abs(Float64 x) { return std::fabs(x); }
bool IsZero(Float64 x) { return x == 0; }
bool IsNegative(Float64 x) { return x < 0; }

/// The principal root from the halves of the parts; the sign of the imaginary part is taken from the whole one.
template <class N>
Parts<N> RootOfHalves(N ah, N bh, bool imaginaryNegative) {
  if (IsZero(ah)) {
    const N t = Sqrt(Abs(bh));
    return {t, imaginaryNegative ? -t : t};
  }
  const N m = Sqrt(ah * ah + bh * bh);
  N t = Sqrt(m + Abs(ah));
  if (!IsNegative(ah)) return {t, bh / t};
  if (IsNegative(bh)) t = -t;
  return {bh / t, t};
}

/// The principal root, in double precision. The 32-bit parts are halved in single precision.
template <class C>
C PrincipalRoot(C z) {
  using P = Part<C>;
  const Parts<Float64> root = RootOfHalves<Float64>(P(z.re * P(0.5)), P(z.im * P(0.5)), z.im < 0);
  return {P(root.re), P(root.im)};
}

/// Double precision keeps every intermediate normal for parts that are 0 or within 2^±500. Other finite elements are
/// first scaled by an even power of two, 4^-k, that brings the larger part to [1, 4): each step of the formula then
/// rounds as in the extended range, and the root is the scaled one times 2^k, exactly, wherever the smaller part
/// stays at least 2^-510 (so that its square is normal) and no part of the root falls below 2^-1022. The others are
/// taken in the extended range.
ComplexFloat64 PrincipalRootExtended(ComplexFloat64 z) {
  const auto ordinary = [](Float64 x) { return x == 0 || (std::fabs(x) >= 0x1p-500 && std::fabs(x) <= 0x1p500); };
  if (ordinary(z.re) && ordinary(z.im)) [[likely]]
    return PrincipalRoot(z);
  const Float64 larger = std::max(std::fabs(z.re), std::fabs(z.im)),
                smaller = std::min(std::fabs(z.re), std::fabs(z.im));
  if (std::isfinite(larger)) {
    // Where the larger part is subnormal, both parts are read from their bits as integers times 2^-1074: a product
    // of a subnormal number costs some processors a microcode assist. The product with 4^-k is exact where normal.
    const bool lifted = larger < DBL_MIN;
    const auto lift = [lifted](Float64 x) { return lifted ? std::copysign(Integral(x), x) : x; };
    const int k = lifted ? (int(std::bit_cast<UInt64>(lift(larger)) >> 52) - 1023 - 1074) >> 1
                         : (int(std::bit_cast<UInt64>(larger) >> 52) - 1023) >> 1;
    const Float64 down = PowerOfTwo(-2 * k - (lifted ? 1074 : 0));
    const ComplexFloat64 scaled = {lift(z.re) * down, lift(z.im) * down};
    if (smaller == 0 || lift(smaller) * down >= 0x1p-510) {
      const Float64 up = PowerOfTwo(k);
      const ComplexFloat64 root = PrincipalRoot(scaled);
      const ComplexFloat64 r = {root.re * up, root.im * up};
      const auto normal = [](Float64 x) { return x == 0 || std::fabs(x) >= DBL_MIN; };
      if (normal(r.re) && normal(r.im)) return r;
    }
  }
  const Parts<ExtendedFloat> root =
      RootOfHalves<ExtendedFloat>(ExtendedFloat(z.re) * 0.5, ExtendedFloat(z.im) * 0.5, z.im < 0);
  return {Float64(root.re), Float64(root.im)};
}

StatusCode ComplexRoot32(const ComplexFloat32* src, ComplexFloat32* dst, int len) {
  return CheckedTransform(dst, len, PrincipalRoot<ComplexFloat32>, src);
}

StatusCode ComplexRoot64(const ComplexFloat64* src, ComplexFloat64* dst, int len) {
  return CheckedTransform(dst, len, PrincipalRootExtended, src);
}

// Integer roots.

/// Sources of up to 32 bits into destinations of up to 16: NearestRoot, and 0 with the warning for a negative element.
/// A long vector of bytes looks its roots up in a table of all 256, made once a call.
template <class S, class D>
StatusCode IntegerRoot(const S* src, D* dst, int len, int scaleFactor) {
  if constexpr (std::same_as<S, UInt8>) {
    constexpr int Long = 512;  // about where the table costs what it saves
    if (src && dst && len >= Long) {
      D roots[256];
      for (int x = 0; x < 256; ++x) roots[x] = NearestRoot<D>(UInt64(x), scaleFactor);
      for (size_t i = 0; i < size_t(len); ++i) dst[i] = roots[src[i]];
      return StatusOk;
    }
  }
  return CheckedTransformWithWarning(
      dst, len,
      [scaleFactor](FirstWarning& warning, S x) {
        if (warning.NoteIf(x < 0, StatusWarnSqrtNegative)) return D{0};
        return NearestRoot<D>(UInt64(x), scaleFactor);
      },
      src);
}

/// ⌊sqrt(x)⌋, from the double root corrected by exact squares.
UInt64 FloorRoot(UInt64 x, Float64 root) {
  UInt64 r = UInt64(root);
  while (r * r > x) --r;
  while ((r + 1) * (r + 1) <= x) ++r;
  return r;
}

/// The nearest root of a 63-bit x at any scale factor, exact, saturated to 2^63 - 1.
Int64 NearestRoot64(UInt64 x, int scaleFactor) {
  if (x == 0) return 0;
  if (scaleFactor > 32) return 0;  // sqrt(2^63)·2^-33 is below one half
  const Float64 root = std::sqrt(Float64(x));
  const UInt64 floorRoot = FloorRoot(x, root);
  if (scaleFactor > 0) {
    // q = ⌊sqrt(x)·2^-s⌋; one more when x lies above the square of the half-way point, or on it with q odd.
    const int s = scaleFactor;
    const UInt64 q = floorRoot >> s;
    const Int128 half = Int128((q << s) + (UInt64{1} << (s - 1)));
    const Int128 square = half * half;
    return Int64(q + (Int128(x) > square || (Int128(x) == square && (q & 1) != 0)));
  }
  // No tie is possible here: the result is the largest n with n·(n - 1) < x·4^k, the nearest to sqrt(x)·2^k.
  const int k = -std::max(scaleFactor, -64);
  if (k >= 63 || floorRoot >> (63 - k) != 0) return Highest<Int64>;  // ⌊sqrt(x)⌋·2^k already reaches 2^63
  // sqrt(x) = ⌊sqrt(x)⌋ + f, f = (x - ⌊sqrt(x)⌋²) / (sqrt(x) + ⌊sqrt(x)⌋) in [0, 1), and the result is
  // ⌊sqrt(x)⌋·2^k + f·2^k rounded. Each step of t = f·2^k in double precision (the remainder below 2^33 is exact)
  // keeps a relative error below 2^-51, so t lies within 2^(k-51) of f·2^k, and wherever it lies further than
  // 2^(k-49) from a half, it rounds as f·2^k does. Nearer, ⌊t⌋ is still ⌊f·2^k⌋, and n = ⌊sqrt(x)·2^k⌋ goes up
  // where (n + 1/2)² < x·4^k, that is n·(n + 1) < x·4^k.
  if (k <= 40) {
    const UInt64 remainder = x - floorRoot * floorRoot;
    const Float64 t = Float64(remainder) / (root + Float64(floorRoot)) * PowerOfTwo(k);
    const UInt64 whole = UInt64(Int64(t));  // t is below 2^41
    const Float64 below = Float64(whole);
    const UInt64 n = (floorRoot << k) + whole;
    const bool up = std::fabs(t - below - 0.5) > PowerOfTwo(k - 49) ? t - below > 0.5
                                                                    : Int128(n) * Int128(n + 1) < Int128(x) << (2 * k);
    return n + up > UInt64(Highest<Int64>) ? Highest<Int64> : Int64(n + up);
  }
  const Int128 scaled = Int128(x) << (2 * k);
  UInt64 n = std::min<UInt64>(UInt64(root * PowerOfTwo(k) + 0.5), UInt64{1} << 63);
  while (n > 0 && Int128(n) * Int128(n - 1) >= scaled) --n;
  while (Int128(n + 1) * Int128(n) < scaled) ++n;
  return n > UInt64(Highest<Int64>) ? Highest<Int64> : Int64(n);
}

StatusCode Root64(const Int64* src, Int64* dst, int len, int scaleFactor) {
  return CheckedTransformWithWarning(
      dst, len,
      [scaleFactor](FirstWarning& warning, Int64 x) {
        if (warning.NoteIf(x < 0, StatusWarnSqrtNegative)) return Int64{0};
        return NearestRoot64(UInt64(x), scaleFactor);
      },
      src);
}

/// 64s into 16s works in double precision: elements above 2^53 are rounded first.
Int16 Root64To16(Int64 x, int scaleFactor) {
  constexpr Float64 Max = 32767;
  const Float64 value = Float64(x);
  if (scaleFactor == 0) return x > 32767 * 32767 ? Int16{32767} : Int16(TruncateToInt32(std::sqrt(value) + 0.5));
  if (scaleFactor > 0) {
    const Float64 r = std::sqrt(value * PowerOfTwo(-2 * scaleFactor));
    if (scaleFactor <= 16 && r > Max) return 32767;
    const Float64 up = r + 0.5;
    const Int32 d = TruncateToInt32(up);
    return Int16((d & 1) != 0 && up == Float64(d) ? d - 1 : d);
  }
  if (scaleFactor <= -15) return x > 0 ? Int16{32767} : Int16{0};
  const Float64 r = std::sqrt(value * PowerOfTwo(-2 * scaleFactor));
  return r > Max ? Int16{32767} : Int16(TruncateToInt32(r + 0.5));
}

StatusCode Root64To16s(const Int64* src, Int16* dst, int len, int scaleFactor) {
  const int s = std::clamp(scaleFactor, -15, 33);  // 33 and above give 0
  return CheckedTransformWithWarning(
      dst, len,
      [s](FirstWarning& warning, Int64 x) {
        if (warning.NoteIf(x < 0, StatusWarnSqrtNegative)) return Int16{0};
        return s > 32 ? Int16{0} : Root64To16(x, s);
      },
      src);
}

/// The principal root of a complex integer: each part sqrt((|z| ± a)/2)·2^-s, to nearest with ties to even.
ComplexInt16 ComplexIntegerRoot(ComplexInt16 z, int scaleFactor) {
  if (scaleFactor > 8) return {0, 0};  // no part reaches 256
  const Float64 a = z.re, b = z.im;
  const Float64 magnitude = std::sqrt(a * a + b * b);
  // The part that would cancel is formed as |b| / (2·other).
  Float64 re, im;
  if (a >= 0) {
    re = std::sqrt((magnitude + a) * 0.5);
    im = re == 0 ? 0 : std::fabs(b) / (2 * re);
  } else {
    im = std::sqrt((magnitude - a) * 0.5);
    re = std::fabs(b) / (2 * im);
  }
  // Limited to -30, a nonzero part still saturates and a zero one stays 0.
  const Float64 scale = PowerOfTwo(-std::max(scaleFactor, -30));
  constexpr Float64 Shift = 4503599627370496.0;  // rounds below 2^52 to an integer, ties to even
  const auto nearest = [&](Float64 part) { return std::min((part * scale + Shift) - Shift, 32768.0); };
  const Float64 r = nearest(re), i = nearest(im);
  return {Int16(std::min(r, 32767.0)), Int16(b < 0 ? -i : std::min(i, 32767.0))};
}

StatusCode ComplexIntegerRoots(const ComplexInt16* src, ComplexInt16* dst, int len, int scaleFactor) {
  return CheckedTransform(
      dst, len, [scaleFactor](ComplexInt16 z) { return ComplexIntegerRoot(z, scaleFactor); }, src);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksSqrt_32f, RealRoot);
VRKS_ENTRY(vrksSqrt_32f_I, InPlace<RealRoot<Float32>>);
VRKS_ENTRY(vrksSqrt_64f, RealRoot);
VRKS_ENTRY(vrksSqrt_64f_I, InPlace<RealRoot<Float64>>);
VRKS_ENTRY(vrksSqrt_32fc, ComplexRoot32);
VRKS_ENTRY(vrksSqrt_32fc_I, InPlace<ComplexRoot32>);
VRKS_ENTRY(vrksSqrt_64fc, ComplexRoot64);
VRKS_ENTRY(vrksSqrt_64fc_I, InPlace<ComplexRoot64>);

VRKS_ENTRY(vrksSqrt_8u_Sfs, IntegerRoot);
VRKS_ENTRY(vrksSqrt_8u_ISfs, InPlace<IntegerRoot<UInt8, UInt8>>);
VRKS_ENTRY(vrksSqrt_16u_Sfs, IntegerRoot);
VRKS_ENTRY(vrksSqrt_16u_ISfs, InPlace<IntegerRoot<UInt16, UInt16>>);
VRKS_ENTRY(vrksSqrt_16s_Sfs, IntegerRoot);
VRKS_ENTRY(vrksSqrt_16s_ISfs, InPlace<IntegerRoot<Int16, Int16>>);
VRKS_ENTRY(vrksSqrt_32s16s_Sfs, IntegerRoot);
VRKS_ENTRY(vrksSqrt_64s16s_Sfs, Root64To16s);
VRKS_ENTRY(vrksSqrt_64s_Sfs, Root64);
VRKS_ENTRY(vrksSqrt_64s_ISfs, InPlace<Root64>);
VRKS_ENTRY(vrksSqrt_16sc_Sfs, ComplexIntegerRoots);
VRKS_ENTRY(vrksSqrt_16sc_ISfs, InPlace<ComplexIntegerRoots>);

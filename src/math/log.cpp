// Natural logarithms, sums of logarithms and decibels. Zero and negative elements give fixed values, and the first
// of them in index order names the warning.
#include <algorithm>
#include <bit>
#include <cmath>

#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "vrks/math.h"

namespace vrks {
namespace {

constexpr Float64 Ln2 = 0.6931471805599453;

template <class T>
inline constexpr T PositiveNaN =
    std::bit_cast<T>(std::bit_cast<std::conditional_t<sizeof(T) == 4, UInt32, UInt64>>(DefaultNaN<T>) &
                     ~(std::conditional_t<sizeof(T) == 4, UInt32, UInt64>(1) << (8 * sizeof(T) - 1)));

/// The number of `bounds`, in ascending order, that x exceeds.
template <class T, size_t N>
int CountExceeded(T x, const T (&bounds)[N]) {
  return int(std::lower_bound(bounds, bounds + N, x) - bounds);
}

/// ln x rounded to the nearest integer (there are no ties) is the count of floor(e^(k + 1/2)) that x exceeds.
constexpr Int32 LnThresholds[] = {1,       4,       12,       33,       90,        244,       665,
                                  1808,    4914,    13359,    36315,    98715,     268337,    729416,
                                  1982759, 5389698, 14650719, 39824784, 108254987, 294267566, 799902177};

// Float logarithms.

template <class T>
bool IsQuietNaN(T x) {
  using Bits = std::conditional_t<sizeof(T) == 4, UInt32, UInt64>;
  constexpr Bits Quiet = sizeof(T) == 4 ? Bits(0x7FC0'0000) : Bits(0x7FF8'0000'0000'0000);
  return (std::bit_cast<Bits>(x) & Quiet) == Quiet;
}

/// The value of the classes that log does not answer, or nothing for "other".
template <class T, class D>
bool LnSpecial(FirstWarning& warning, T x, D& result) {
  if (std::signbit(x)) {
    warning.Note(StatusWarnLogOfNegative);
    result = DefaultNaN<D>;
  } else if (IsQuietNaN(x)) {
    result = PositiveNaN<D>;
  } else if (x == 0) {
    warning.Note(StatusWarnLogOfZero);
    result = -std::numeric_limits<D>::infinity();
  } else {
    return false;
  }
  return true;
}

template <class T>
StatusCode FloatLn(const T* src, T* dst, int len) {
  return CheckedTransformWithWarning(
      dst, len,
      [](FirstWarning& warning, T x) {
        T result;
        return LnSpecial(warning, x, result) ? result : T(std::log(Float64(x)));
      },
      src);
}

/// 64f32f on its own: subnormal sources count as zero.
Float32 LnToSingle(FirstWarning& warning, Float64 x) {
  if (std::signbit(x)) {
    warning.Note(StatusWarnLogOfNegative);
    return DefaultNaN<Float32>;
  }
  if (IsQuietNaN(x)) return PositiveNaN<Float32>;
  if (x < 2.2250738585072014e-308) {
    warning.Note(StatusWarnLogOfZero);
    return -__builtin_inff();
  }
  return Float32(std::log(x));
}

/// Four consecutive elements through the series of ln m, m the mantissa in [0.7071, 1.4142), with one division.
void LnGroup(FirstWarning& warning, const Float64* x, Float32* dst) {
  constexpr Float64 C1 = 0.2376245609, C2 = 0.28525381498, C3 = 0.4000059794795, C4 = 0.666666635059382,
                    C5 = 2.000000000046727;
  Float64 m[4], e[4];
  bool normal[4];
  Float32 special[4];
  for (int i = 0; i < 4; ++i) {
    const UInt64 bits = std::bit_cast<UInt64>(x[i]);
    const UInt32 h = UInt32(bits >> 32);
    normal[i] = false;
    if (h >> 31 != 0) {
      warning.Note(StatusWarnLogOfNegative);
      special[i] = DefaultNaN<Float32>;
    } else if (h < 0x0010'0000) {
      warning.Note(StatusWarnLogOfZero);
      special[i] = -__builtin_inff();
    } else if (h >= 0x7FF0'0000) {
      special[i] = (h & 0x0008'0000) != 0 ? PositiveNaN<Float32> : __builtin_inff();
    } else {
      normal[i] = true;
    }
    if (!normal[i]) {
      // Takes part in the division with a mantissa just below 1; its value is not used.
      m[i] = std::bit_cast<Float64>(UInt64{0x3FEF'FFFF} << 32 | (bits & 0xFFFF'FFFF));
      e[i] = 0;
      continue;
    }
    m[i] = std::bit_cast<Float64>((bits & 0x000F'FFFF'FFFF'FFFF) | 0x3FE0'0000'0000'0000);
    e[i] = Float64(Int32(h >> 20) - 1022);
    if (UInt32(std::bit_cast<UInt64>(m[i]) >> 32) < 0x3FE6'A09E) {
      m[i] *= 2;
      e[i] -= 1;
    }
  }
  const Float64 a[4] = {m[0] + 1, m[1] + 1, m[2] + 1, m[3] + 1};
  const Float64 a12 = a[0] * a[1], a34 = a[2] * a[3];
  const Float64 inverse = 1 / (a12 * a34);
  const Float64 reciprocal[4] = {(a[1] * a34) * inverse, (a[0] * a34) * inverse, (a[3] * a12) * inverse,
                                 (a[2] * a12) * inverse};
  for (int i = 0; i < 4; ++i) {
    if (!normal[i]) {
      dst[i] = special[i];
      continue;
    }
    const Float64 s = (m[i] - 1) * reciprocal[i];
    const Float64 z = s * s;
    const Float64 lnM = s * (z * (((C1 * z + C2) * z + C3) * z + C4) + C5);
    dst[i] = Float32(Ln2 * e[i] + lnM);
  }
}

StatusCode LnDoubleToSingle(const Float64* src, Float32* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  FirstWarning warning;
  size_t i = 0;
  if (len >= 4) {
    for (; i + 4 <= size_t(len); i += 4) LnGroup(warning, src + i, dst + i);
  }
  for (; i < size_t(len); ++i) dst[i] = LnToSingle(warning, src[i]);
  return warning.Status();
}

// Integer logarithms.

template <class D>
D LnOfNonPositive(FirstWarning& warning, Int32 x) {
  warning.Note(x == 0 ? StatusWarnLogOfZero : StatusWarnLogOfNegative);
  return Lowest<D>;
}

/// ln(x)·f, rounded half up and saturated to D, for x >= 2.
template <class D>
D EvaluatedLn(Int32 x, Float64 factor) {
  const Float64 y = std::log(Float64(x)) * factor + 0.5;
  return y > Float64(Highest<D>) ? Highest<D> : D(TruncateToInt32(y));
}

/// 2·ln x rounded, by integers only: large elements are halved until they are at most 181, and the halvings added
/// back as 2·ln of their power of two, found the same way. Dropping bits can make this one below: 191 gives 10.
Int16 TwiceLn(Int32 x) {
  const auto t = [](Int32 y) { return CountExceeded(y * y, LnThresholds); };
  if (x <= 181) return Int16(t(x));
  int halvings = 0;
  while ((x >> halvings) > 181) ++halvings;
  return Int16(t(x >> halvings) + TwiceLn(Int32{1} << halvings));
}

template <class S, class D>
StatusCode IntegerLn(const S* src, D* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  const Float64 factor = PowerOfTwo(-std::max<Int64>(scaleFactor, -1100));
  const int shift = std::min(scaleFactor, 31);
  FirstWarning warning;
  // 16s results are round(ln x·2^-s) but at scale factor -1; those of 32s sources at scale factors of 0 and above
  // are the rounded ln x shifted right, which truncates.
  const auto ln = [&](S x) -> D {
    if (x <= 0) return LnOfNonPositive<D>(warning, x);
    if (x == 1) return 0;
    if constexpr (std::is_same_v<S, Int16>) {
      if (scaleFactor == -1) return TwiceLn(x);
    } else {
      if (scaleFactor >= 0) return D(CountExceeded(Int32(x), LnThresholds) >> shift);
    }
    return EvaluatedLn<D>(x, factor);
  };
  for (size_t i = 0; i < size_t(len); ++i) dst[i] = ln(src[i]);
  return warning.Status();
}

// Sums.

/// x = m·2^e exactly, with m in [0.5, 1) for Float32 and in [1, 2) for Float64; subnormals by their true value.
template <class T>
Float64 SplitMantissa(T x, Int32& exponent) {
  if constexpr (sizeof(T) == 4) {
    UInt32 bits = std::bit_cast<UInt32>(x);
    Int32 e = Int32(bits >> 23);
    if (e == 0) {  // subnormal: normalise
      const int shift = std::countl_zero(bits) - 8;
      bits <<= shift;
      e = 1 - shift;
    }
    exponent += e - 126;
    return std::bit_cast<Float32>((bits & 0x007F'FFFF) | 0x3F00'0000);
  } else {
    UInt64 bits = std::bit_cast<UInt64>(x);
    Int32 e = Int32(bits >> 52);
    if (e == 0) {
      const int shift = std::countl_zero(bits) - 11;
      bits <<= shift;
      e = 1 - shift;
    }
    exponent += e - 1023;
    return std::bit_cast<Float64>((bits & 0x000F'FFFF'FFFF'FFFF) | 0x3FF0'0000'0000'0000);
  }
}

template <class S, class D>
StatusCode SumOfLn(const S* src, int len, D* pSum) {
  if (StatusCode status = CheckVectors(len, src, pSum)) return status;
  using F = std::conditional_t<std::is_same_v<S, Int16>, Float32, S>;
  Float64 sum = 0;
  for (size_t first = 0; first < size_t(len); first += 512) {
    const size_t end = std::min<size_t>(first + 512, len);
    Float64 product = 1;
    Int32 exponent = 0;
    for (size_t i = first; i < end; ++i) {
      const F x = F(src[i]);
      if (std::signbit(x)) {
        *pSum = DefaultNaN<D>;
        return StatusWarnLogOfNegative;
      }
      if (x == 0) {
        *pSum = -std::numeric_limits<D>::infinity();
        return StatusWarnLogOfZero;
      }
      if (std::isnan(x)) {
        *pSum = PositiveNaN<D>;
        return StatusOk;
      }
      product = std::isinf(x) ? x : product * SplitMantissa(x, exponent);
    }
    sum = (std::log(product) + Float64(exponent) * Ln2) + sum;
  }
  *pSum = D(sum);
  return StatusOk;
}

// Decibels.

/// 10·log10 x of the integers up to each bound, rounded, with the lowest bit cleared from 12 to 90 dB.
constexpr Int32 DecibelBounds[] = {
    1,        2,        3,        4,         5,         7,         8,         11,        14,         22,
    35,       56,       89,       141,       223,       354,       562,       891,       1412,       2238,
    3548,     5623,     8912,     14125,     22387,     35481,     56234,     89125,     141253,     223872,
    354813,   562341,   891250,   1412537,   2238721,   3548133,   5623413,   8912509,   14125375,   22387211,
    35481338, 56234132, 89125093, 141253754, 223872113, 354813389, 562341325, 891250938, 1412537544, 1778279410};

constexpr Int32 DecibelValue(int exceeded) {
  constexpr Int32 Low[] = {0, 3, 5, 6, 7, 8, 9, 10, 11};
  if (exceeded < 9) return Low[exceeded];
  if (exceeded < 49) return 12 + 2 * (exceeded - 9);
  return exceeded == 49 ? 92 : 93;
}

StatusCode Decibels(const Int32* src, Int32* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  const int shift = std::min(scaleFactor, 31);
  const Float64 factor = 4.342944819032518 * PowerOfTwo(-std::max<Int64>(scaleFactor, -1100));
  return CheckedTransformWithWarning(
      dst, len,
      [&](FirstWarning& warning, Int32 x) -> Int32 {
        if (x <= 0) return LnOfNonPositive<Int32>(warning, x);
        if (scaleFactor >= 0) return DecibelValue(CountExceeded(x, DecibelBounds)) >> shift;
        if (x == 1) return 0;
        const Float64 v = factor * std::log(Float64(x)) + 0.5;
        return RoundSaturate<Int32, TowardZero>(v);
      },
      src);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksLn_32f, FloatLn);
VRKS_ENTRY(vrksLn_32f_I, InPlace<FloatLn<Float32>>);
VRKS_ENTRY(vrksLn_64f, FloatLn);
VRKS_ENTRY(vrksLn_64f_I, InPlace<FloatLn<Float64>>);
VRKS_ENTRY(vrksLn_64f32f, LnDoubleToSingle);
VRKS_ENTRY(vrksLn_16s_Sfs, IntegerLn);
VRKS_ENTRY(vrksLn_16s_ISfs, InPlace<IntegerLn<Int16, Int16>>);
VRKS_ENTRY(vrksLn_32s_Sfs, IntegerLn);
VRKS_ENTRY(vrksLn_32s_ISfs, InPlace<IntegerLn<Int32, Int32>>);
VRKS_ENTRY(vrksLn_32s16s_Sfs, IntegerLn);
VRKS_ENTRY(vrksSumLn_16s32f, SumOfLn);
VRKS_ENTRY(vrksSumLn_32f, SumOfLn);
VRKS_ENTRY(vrksSumLn_32f64f, SumOfLn);
VRKS_ENTRY(vrksSumLn_64f, SumOfLn);
VRKS_ENTRY(vrks10Log10_32s_Sfs, Decibels);
VRKS_ENTRY(vrks10Log10_32s_ISfs, InPlace<Decibels>);

// The exponential. Float vectors of four or more share one division among four elements; integer results are
// e^x·2^-scaleFactor rounded half up.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "common/simd.h"
#include "math/grouped_scan.h"
#include "vrks/math.h"

namespace vrks {
namespace {

constexpr Float64 InverseLn2 = 1.4426950408889634;
/// 2^52: added and taken away with the sign of x, it rounds x to an integer, ties to even.
constexpr Float64 RoundingShift = 4503599627370496.0;
constexpr Float64 Ln2 = 0.6931471805599453;

/// The integer nearest to x/ln 2.
Float64 PowerOfTwoNear(Float64 x) {
  const Float64 shift = std::signbit(x) ? -RoundingShift : RoundingShift;
  return (x * InverseLn2 + shift) - shift;
}

Float64 TimesPowerOfTwo(Float64 y, Float64 k) {
  return std::bit_cast<Float64>(std::bit_cast<UInt64>(y) + (UInt64(Int64(k)) << 52));
}

/// The double forms. Wide selects the association of the 32f64f form.
template <bool Wide>
struct DoubleExp {
  // ln 2 = LnHigh + LnLow, with k·LnHigh exact.
  static constexpr Float64 LnHigh = 0.6931471803691238, LnLow = 1.9082149292705877e-10;
  static constexpr Float64 P1 = 0.16666666666666602, P2 = -0.0027777777777015593, P3 = 6.613756321437934e-05,
                           P4 = -1.6533902205465252e-06, P5 = 4.1381367970572385e-08;

  template <class S>
  bool Special(S value, Float64& result) const {
    const UInt32 h = UInt32(std::bit_cast<UInt64>(Float64(value)) >> 32);
    if ((h & 0x7FFF'FFFF) < 0x4086'232B || h < 0x4086'2E42) return false;
    const bool quietNaN = (h & 0x7FF8'0000) == 0x7FF8'0000;
    if (h >> 31 != 0) {
      result = quietNaN ? DefaultNaN<Float64> : 0.0;
    } else {
      result = quietNaN ? std::bit_cast<Float64>(0x7FF8'0000'0000'0000) : Infinity;
    }
    return true;
  }

  template <class S>
  void Group(const S (&x)[4], Float64 (&result)[4]) const {
    Float64 k[4], hi[4], lo[4], r[4], g[4], d[4];
    for (int i = 0; i < 4; ++i) {
      k[i] = PowerOfTwoNear(x[i]);
      hi[i] = Float64(x[i]) - k[i] * LnHigh;
      lo[i] = k[i] * LnLow;
      r[i] = hi[i] - lo[i];
      const Float64 t = r[i] * r[i];
      g[i] = r[i] - t * ((((P5 * t + P4) * t + P3) * t + P2) * t + P1);
      d[i] = 2 - g[i];
    }
    const Float64 d12 = d[0] * d[1], d34 = d[2] * d[3];
    const Float64 inverse = 1 / (d34 * d12);
    const Float64 u12 = inverse * d34, u34 = d12 * inverse;
    const Float64 q[4] = {((r[0] * d[1]) * g[0]) * u12, ((r[1] * d[0]) * g[1]) * u12, ((r[2] * d[3]) * g[2]) * u34,
                          ((r[3] * d[2]) * g[3]) * u34};
    for (int i = 0; i < 4; ++i) {
      const Float64 y = Wide ? ((1 - lo[i]) + hi[i]) + q[i] : ((hi[i] + 1) - lo[i]) + q[i];
      result[i] = TimesPowerOfTwo(y, k[i]);
    }
  }

  /// The group of x[3], x[2], x[1], x[0] on vectors of two: the same operations in the same association.
  bool Four(const Float64* x, Float64* result) const requires(!Wide) {
    Float64 unused;
    if (Special(x[0], unused) || Special(x[1], unused) || Special(x[2], unused) || Special(x[3], unused)) return false;
    using V = simd::Vector<Float64, 2>;
    using I = simd::Vector<Int64, 2>;
    const V shift = {RoundingShift, RoundingShift}, toInteger = {6755399441055744.0, 6755399441055744.0};
    V k[2], hi[2], lo[2], r[2], g[2], d[2];
    for (int h = 0; h < 2; ++h) {
      const V v = simd::LoadAs<V>(x + 2 * h);
      const V signedShift = v < 0 ? -shift : shift;
      k[h] = (v * InverseLn2 + signedShift) - signedShift;
      hi[h] = v - k[h] * LnHigh;
      lo[h] = k[h] * LnLow;
      r[h] = hi[h] - lo[h];
      const V t = r[h] * r[h];
      g[h] = r[h] - t * ((((P5 * t + P4) * t + P3) * t + P2) * t + P1);
      d[h] = 2 - g[h];
    }
    // Lanes hold (x[0], x[1]) and (x[2], x[3]); a product of two does not depend on their order.
    const Float64 d12 = d[1][0] * d[1][1], d34 = d[0][0] * d[0][1];
    const Float64 inverse = 1 / (d34 * d12);
    const V u[2] = {simd::Broadcast<V>(d12 * inverse), simd::Broadcast<V>(inverse * d34)};
    for (int h = 0; h < 2; ++h) {
      const V q = ((r[h] * simd::SwapPairs(d[h])) * g[h]) * u[h];
      const V y = ((hi[h] + 1) - lo[h]) + q;
      const I exponent = (std::bit_cast<I>(k[h] + toInteger) - std::bit_cast<I>(toInteger)) << 52;
      simd::Store(result + 2 * h, std::bit_cast<V>(std::bit_cast<I>(y) + exponent));
    }
    return true;
  }

  template <class S>
  Float64 Single(S x) const {
    return std::exp(Float64(x));
  }

  static constexpr Float64 Infinity = __builtin_inf();
};

struct FloatExp {
  /// 32f elements that need no evaluation, at any length.
  bool Special(Float32 value, Float32& result) const {
    const UInt32 b = std::bit_cast<UInt32>(value);
    const bool quietNaN = (b & 0x7FC0'0000) == 0x7FC0'0000;
    if ((b & 0x7FFF'FFFF) < 0x0080'0000) {
      result = 1;
    } else if (b >= 0xC2AE'AC50) {
      result = quietNaN ? DefaultNaN<Float32> : 0.0f;
    } else if (b < 0x8000'0000 && b >= 0x42B1'7218) {
      result = quietNaN ? std::bit_cast<Float32>(0x7FC0'0000) : __builtin_inff();
    } else {
      return false;
    }
    return true;
  }

  /// The (3,3) Padé approximant of e^r, r = x - k·ln 2.
  void Group(const Float32 (&x)[4], Float32 (&result)[4]) const {
    Float64 k[4], n[4], d[4];
    for (int i = 0; i < 4; ++i) {
      k[i] = PowerOfTwoNear(x[i]);
      const Float64 r = Float64(x[i]) - k[i] * Ln2;
      const Float64 s = r * r;
      const Float64 a = (s + 10) * 12, b = r * (s + 60);
      d[i] = a - b;
      n[i] = a + b;
    }
    const Float64 d12 = d[0] * d[1], d34 = d[2] * d[3];
    const Float64 inverse = 1 / (d12 * d34);
    const Float64 w12 = d34 * inverse, w34 = d12 * inverse;
    const Float64 y[4] = {n[0] * (d[1] * w12), n[1] * (d[0] * w12), n[2] * (d[3] * w34), n[3] * (d[2] * w34)};
    for (int i = 0; i < 4; ++i) {
      const UInt32 bits = std::bit_cast<UInt32>(Float32(y[i])) + (UInt32(Int32(k[i])) << 23);
      result[i] = std::bit_cast<Float32>(bits);
    }
  }

  Float32 Single(Float32 x) const { return Float32(std::exp(Float64(x))); }
};

template <class S, class D>
StatusCode DoubleExponential(const S* src, D* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  constexpr DoubleExp<std::is_same_v<S, Float32>> policy;
  if (len < 4) {
    for (int i = 0; i < len; ++i) dst[i] = policy.Single(src[i]);
  } else {
    GroupedScan(src, dst, len, policy);
  }
  return StatusOk;
}

StatusCode FloatExponential(const Float32* src, Float32* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  constexpr FloatExp policy;
  if (len < 4) {
    for (int i = 0; i < len; ++i) {
      if (!policy.Special(src[i], dst[i])) dst[i] = policy.Single(src[i]);
    }
  } else {
    GroupedScan(src, dst, len, policy);
  }
  return StatusOk;
}

/// e^x·2^-s in double precision. Where e^x or 2^-s alone leaves the double range, the scaling goes into the
/// exponent instead, so that their product is not lost to an infinity or a zero.
Float64 ScaledExp(Float64 x, Int64 scaleFactor, Float64 factor) {
  const Float64 e = std::exp(x);
  const bool outside = e == 0 || std::isinf(e) || factor == 0 || std::isinf(factor);
  return outside ? std::exp(x - Float64(scaleFactor) * Ln2) : e * factor;
}

/// e^x rounded to the nearest integer, x = 0 … 43; e^44 exceeds the range.
constexpr Int64 ExpTable64[44] = {
    1,
    3,
    7,
    20,
    55,
    148,
    403,
    1097,
    2981,
    8103,
    22026,
    59874,
    162755,
    442413,
    1202604,
    3269017,
    8886111,
    24154953,
    65659969,
    178482301,
    485165195,
    1318815734,
    3584912846,
    9744803446,
    26489122130,
    72004899337,
    195729609429,
    532048240602,
    1446257064291,
    3931334297144,
    10686474581524,
    29048849665247,
    78962960182681,
    214643579785916,
    583461742527455,
    1586013452313431,
    4311231547115195,
    11719142372802611,
    31855931757113756,
    86593400423993747,
    235385266837019985,
    639843493530054949,
    1739274941520501047,
    4727839468229346561,
};

Int64 Exp64(Int64 x, int scaleFactor, Float64 factor) {
  constexpr Int64 Max = Highest<Int64>;
  switch (scaleFactor) {
    case 0: return x > 43 ? Max : x < 0 ? 0 : ExpTable64[x];
    case 1:  // halves the rounded table value, so 1 gives 2
      return x > 44 ? Max : x == 44 ? 6425800057179654138 : x < 0 ? 0 : ShiftRightRounded<HalfUp>(ExpTable64[x], 1);
    case -1: return x > 42 ? Max : x == -1 ? 1 : x < 0 ? 0 : 2 * ExpTable64[x];
  }
  const Float64 y = ScaledExp(Float64(x), scaleFactor, factor);
  if (!(y < 0x1p63)) return Max;
  // From 2^52 on y is an integer, and y + 0.5 would round.
  return y < 0x1p52 ? Int64(y + 0.5) : Int64(y);
}

/// The rule of one element: e^x·2^-s rounded half up and saturated. For Int16 and Int32, at the scale factors
/// that other forms tabulate (|s| up to 16 or 31), this evaluation gives every table entry.
template <class T>
T ElementExp(Int64 x, int scaleFactor, Float64 factor) {
  if constexpr (std::is_same_v<T, Int64>) {
    return Exp64(x, scaleFactor, factor);
  } else {
    constexpr Float64 Max = Highest<T>;
    const Float64 y = ScaledExp(Float64(x), scaleFactor, factor);
    return y < Max ? T(TruncateToInt32(y + 0.5)) : Highest<T>;
  }
}

/// The results of one call at one scale factor s. e^x·2^-s = e^(x - s·ln 2) is below e^-2 for every x <= Low and
/// above e^2·MAX for every x >= High (Low and High computed once a call), far enough from a half and from MAX for any
/// rounding of the evaluation to give 0 and MAX there. The few elements in between (fewer than 8 plus ln MAX) are
/// evaluated the first time each is met, so that a call costs at most that many evaluations whatever its length and its
/// data.
template <class T>
class ExpWindow {
 public:
  explicit ExpWindow(int scaleFactor)
      : scaleFactor_(scaleFactor),
        factor_(PowerOfTwo(-Int64(scaleFactor))),
        low_(Int64(std::floor(Float64(scaleFactor) * Ln2)) - 2),
        high_(Int64(std::ceil(Float64(scaleFactor) * Ln2 + std::numeric_limits<T>::digits * Ln2)) + 2) {
    // The first entry stands for every element up to Low, the last for every element from High on.
    std::fill_n(known_, high_ - low_, T{-1});
    known_[0] = 0;
    known_[high_ - low_] = Highest<T>;
  }

  T operator()(Int64 x) {
    const Int64 i = std::clamp(x, low_, high_) - low_;
    T y = known_[i];
    if (y < 0) [[unlikely]]
      y = known_[i] = ElementExp<T>(low_ + i, scaleFactor_, factor_);
    return y;
  }

 private:
  int scaleFactor_;
  Float64 factor_;
  Int64 low_, high_;
  T known_[std::numeric_limits<T>::digits + 8];  // High - Low is at most ln MAX + 6
};

template <class T>
StatusCode IntegerExponential(const T* src, T* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  ExpWindow<T> window(scaleFactor);
  Transform(
      dst, len, [&](T x) { return window(x); }, src);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksExp_32f, FloatExponential);
VRKS_ENTRY(vrksExp_32f_I, InPlace<FloatExponential>);
VRKS_ENTRY(vrksExp_64f, DoubleExponential);
VRKS_ENTRY(vrksExp_64f_I, InPlace<DoubleExponential<Float64, Float64>>);
VRKS_ENTRY(vrksExp_32f64f, DoubleExponential);
VRKS_ENTRY(vrksExp_16s_Sfs, IntegerExponential);
VRKS_ENTRY(vrksExp_16s_ISfs, InPlace<IntegerExponential<Int16>>);
VRKS_ENTRY(vrksExp_32s_Sfs, IntegerExponential);
VRKS_ENTRY(vrksExp_32s_ISfs, InPlace<IntegerExponential<Int32>>);
VRKS_ENTRY(vrksExp_64s_Sfs, IntegerExponential<Int64>);
VRKS_ENTRY(vrksExp_64s_ISfs, InPlace<IntegerExponential<Int64>>);

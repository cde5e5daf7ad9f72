// The vector atan2: the arctangent of the ratio, less that of the nearest breakpoint, by a short odd polynomial, all
// in double-double arithmetic, then rounded once to single precision. Most pairs never get here: SingleAtan2 (in
// math.h) rounds the math library's double atan2 wherever that provably gives the same bits.
#include <bit>
#include <cmath>

#include "math/math.h"

namespace vrks {
namespace {

/// A value held as the unevaluated sum of two doubles.
struct DoubleDouble {
  Float64 head, tail;
};

/// a + b, with the exact rounding error of the sum as the tail. No branch.
DoubleDouble TwoSum(Float64 a, Float64 b) {
  const Float64 s = a + b;
  const Float64 bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

/// a as a head of at most 26 significant bits and the rest, so that the product of two heads, or of a head and a
/// value of at most 27 bits, is exact.
DoubleDouble Split(Float64 a) {
  const Float64 s = a * 134217729.0;
  const Float64 head = s - (s - a);
  return {head, a - head};
}

/// Entry i is atan(b_i) for b_i = 2^(i/2 - 3)·(1.25 for even i, 1.75 for odd i), the middle of the i-th half-binade
/// from 0.125 up: a head rounded to 26 significant bits and the rest.
constexpr DoubleDouble Atan2Table[114] = {
    {0x1.3d6eee8000000p-3, 0x1.8cc4d8b0d1d86p-32},   // 0
    {0x1.b90d750000000p-3, 0x1.493051022f622p-30},   // 1
    {0x1.3627738000000p-2, -0x1.f02868658e951p-31},  // 2
    {0x1.a64eec0000000p-2, 0x1.e611fe5b6427dp-29},   // 3
    {0x1.1e00ba8000000p-1, 0x1.ef7f59f9b5c83p-28},   // 4
    {0x1.700a7c8000000p-1, -0x1.43dce618c34d2p-28},  // 5
    {0x1.cac7c58000000p-1, -0x1.ee4186f251ec5p-31},  // 6
    {0x1.0d38f30000000p+0, -0x1.d22fb0b7a1b84p-27},  // 7
    {0x1.30b6d78000000p+0, 0x1.6a4da8589532cp-28},   // 8
    {0x1.4ae1100000000p+0, -0x1.cd3b2da7607d1p-27},  // 9
    {0x1.5f97318000000p+0, -0x1.6d5bd4931151ap-27},  // 10
    {0x1.6dcc578000000p+0, 0x1.dab2fe5ac6f37p-27},   // 11
    {0x1.789bd30000000p+0, -0x1.f4ffd63e8aa08p-27},  // 12
    {0x1.7fde808000000p+0, 0x1.c30a7ffbfdca2p-30},   // 13
    {0x1.8555a28000000p+0, -0x1.e19f83b43dc6cp-30},  // 14
    {0x1.88fc218000000p+0, 0x1.59d3b6ff107d4p-29},   // 15
    {0x1.8bb9a60000000p+0, 0x1.b8c7a27f43144p-27},   // 16
    {0x1.8d8d8c0000000p+0, -0x1.359d22931c287p-29},  // 17
    {0x1.8eec8d0000000p+0, -0x1.7fccd607fd6f0p-31},  // 18
    {0x1.8fd6948000000p+0, 0x1.679b58310236bp-27},   // 19
    {0x1.90861d0000000p+0, 0x1.05b369cff61afp-29},   // 20
    {0x1.90fb238000000p+0, -0x1.605763f24ab6ap-30},  // 21
    {0x1.9152e88000000p+0, 0x1.19361bc43465dp-27},   // 22
    {0x1.918d6c0000000p+0, 0x1.7ce4f1114e411p-27},   // 23
    {0x1.91b94f0000000p+0, -0x1.cad7b773951dfp-28},  // 24
    {0x1.91d6908000000p+0, 0x1.9fb97faa44ce6p-27},   // 25
    {0x1.91ec820000000p+0, 0x1.1be618b23ffa5p-28},   // 26
    {0x1.91fb230000000p+0, -0x1.2884187fc4a01p-30},  // 27
    {0x1.92061b8000000p+0, 0x1.55f8829392773p-27},   // 28
    {0x1.920d6c0000000p+0, 0x1.fb87e6c4176aep-28},   // 29
    {0x1.9212e88000000p+0, -0x1.10e8076d7a426p-29},  // 30
    {0x1.9216908000000p+0, 0x1.8fd55d9d720c0p-27},   // 31
    {0x1.92194f0000000p+0, -0x1.1119ec02eeac5p-27},  // 32
    {0x1.921b230000000p+0, -0x1.38683b22521f8p-30},  // 33
    {0x1.921c820000000p+0, 0x1.10fa93d6a380dp-28},   // 34
    {0x1.921d6c0000000p+0, 0x1.fb08c5add7895p-28},   // 35
    {0x1.921e1b8000000p+0, 0x1.5549ca42b3618p-27},   // 36
    {0x1.921e908000000p+0, 0x1.8fcd6b8c09601p-27},   // 37
    {0x1.921ee88000000p+0, -0x1.113f63964e770p-29},  // 38
    {0x1.921f230000000p+0, -0x1.38702d33bbf6ep-30},  // 39
    {0x1.921f4f0000000p+0, -0x1.111ca6e436174p-27},  // 40
    {0x1.921f6c0000000p+0, 0x1.fb08861d4c384p-28},   // 41
    {0x1.921f820000000p+0, 0x1.10f9e51e51998p-28},   // 42
    {0x1.921f908000000p+0, 0x1.8fcd679300aafp-27},   // 43
    {0x1.921f9b8000000p+0, 0x1.5549bf572e42dp-27},   // 44
    {0x1.921fa30000000p+0, -0x1.3870312cc4ac0p-30},  // 45
    {0x1.921fa88000000p+0, -0x1.113f690c11066p-29},  // 46
    {0x1.921fac0000000p+0, 0x1.fb0885fd83f2ap-28},   // 47
    {0x1.921faf0000000p+0, -0x1.111ca70fe42bcp-27},  // 48
    {0x1.921fb08000000p+0, 0x1.8fcd679104269p-27},   // 49
    {0x1.921fb20000000p+0, 0x1.10f9e51366146p-28},   // 50
    {0x1.921fb30000000p+0, -0x1.3870312ec1305p-30},  // 51
    {0x1.921fb38000000p+0, 0x1.5549bf567f8a8p-27},   // 52
    {0x1.921fb40000000p+0, 0x1.fb0885fd740e8p-28},   // 53
    {0x1.921fb48000000p+0, -0x1.113f690c68629p-29},  // 54
    {0x1.921fb48000000p+0, 0x1.8fcd679103285p-27},   // 55
    {0x1.921fb50000000p+0, -0x1.111ca70fe6e6ap-27},  // 56
    {0x1.921fb50000000p+0, -0x1.3870312ec22eap-30},  // 57
    {0x1.921fb50000000p+0, 0x1.10f9e5136565ap-28},   // 58
    {0x1.921fb50000000p+0, 0x1.fb0885fd74068p-28},   // 59
    {0x1.921fb50000000p+0, 0x1.5549bf567f7fap-27},   // 60
    {0x1.921fb50000000p+0, 0x1.8fcd67910327dp-27},   // 61
    {0x1.921fb50000000p+0, 0x1.bbb025bce5e60p-27},   // 62
    {0x1.921fb50000000p+0, 0x1.d8f1f9da27ba2p-27},   // 63
    {0x1.921fb50000000p+0, 0x1.eee358f019193p-27},   // 64
    {0x1.921fb50000000p+0, 0x1.fd8442feba034p-27},   // 65
    {0x1.921fb58000000p+0, -0x1.f7830d764d4d3p-27},  // 66
    {0x1.921fb58000000p+0, -0x1.f032986efcd83p-27},  // 67
    {0x1.921fb58000000p+0, -0x1.eab640a980806p-27},  // 68
    {0x1.921fb58000000p+0, -0x1.e70e0625d845ep-27},  // 69
    {0x1.921fb58000000p+0, -0x1.e44fda431a1a0p-27},  // 70
    {0x1.921fb58000000p+0, -0x1.e27bbd0145fccp-27},  // 71
    {0x1.921fb58000000p+0, -0x1.e11ca70fe6e6dp-27},  // 72
    {0x1.921fb58000000p+0, -0x1.e032986efcd83p-27},  // 73
    {0x1.921fb58000000p+0, -0x1.df830d764d4d3p-27},  // 74
    {0x1.921fb58000000p+0, -0x1.df0e0625d845ep-27},  // 75
    {0x1.921fb58000000p+0, -0x1.deb640a980806p-27},  // 76
    {0x1.921fb58000000p+0, -0x1.de7bbd0145fccp-27},  // 77
    {0x1.921fb58000000p+0, -0x1.de4fda431a1a0p-27},  // 78
    {0x1.921fb58000000p+0, -0x1.de32986efcd83p-27},  // 79
    {0x1.921fb58000000p+0, -0x1.de1ca70fe6e6dp-27},  // 80
    {0x1.921fb58000000p+0, -0x1.de0e0625d845ep-27},  // 81
    {0x1.921fb58000000p+0, -0x1.de030d764d4d3p-27},  // 82
    {0x1.921fb58000000p+0, -0x1.ddfbbd0145fccp-27},  // 83
    {0x1.921fb58000000p+0, -0x1.ddf640a980806p-27},  // 84
    {0x1.921fb58000000p+0, -0x1.ddf2986efcd83p-27},  // 85
    {0x1.921fb58000000p+0, -0x1.ddefda431a1a0p-27},  // 86
    {0x1.921fb58000000p+0, -0x1.ddee0625d845ep-27},  // 87
    {0x1.921fb58000000p+0, -0x1.ddeca70fe6e6dp-27},  // 88
    {0x1.921fb58000000p+0, -0x1.ddebbd0145fccp-27},  // 89
    {0x1.921fb58000000p+0, -0x1.ddeb0d764d4d3p-27},  // 90
    {0x1.921fb58000000p+0, -0x1.ddea986efcd83p-27},  // 91
    {0x1.921fb58000000p+0, -0x1.ddea40a980806p-27},  // 92
    {0x1.921fb58000000p+0, -0x1.ddea0625d845ep-27},  // 93
    {0x1.921fb58000000p+0, -0x1.dde9da431a1a0p-27},  // 94
    {0x1.921fb58000000p+0, -0x1.dde9bd0145fccp-27},  // 95
    {0x1.921fb58000000p+0, -0x1.dde9a70fe6e6dp-27},  // 96
    {0x1.921fb58000000p+0, -0x1.dde9986efcd83p-27},  // 97
    {0x1.921fb58000000p+0, -0x1.dde98d764d4d3p-27},  // 98
    {0x1.921fb58000000p+0, -0x1.dde98625d845ep-27},  // 99
    {0x1.921fb58000000p+0, -0x1.dde980a980806p-27},  // 100
    {0x1.921fb58000000p+0, -0x1.dde97d0145fccp-27},  // 101
    {0x1.921fb58000000p+0, -0x1.dde97a431a1a0p-27},  // 102
    {0x1.921fb58000000p+0, -0x1.dde9786efcd83p-27},  // 103
    {0x1.921fb58000000p+0, -0x1.dde9770fe6e6dp-27},  // 104
    {0x1.921fb58000000p+0, -0x1.dde97625d845ep-27},  // 105
    {0x1.921fb58000000p+0, -0x1.dde975764d4d3p-27},  // 106
    {0x1.921fb58000000p+0, -0x1.dde9750145fccp-27},  // 107
    {0x1.921fb58000000p+0, -0x1.dde974a980806p-27},  // 108
    {0x1.921fb58000000p+0, -0x1.dde9746efcd83p-27},  // 109
    {0x1.921fb58000000p+0, -0x1.dde974431a1a0p-27},  // 110
    {0x1.921fb58000000p+0, -0x1.dde97425d845ep-27},  // 111
    {0x1.921fb58000000p+0, -0x1.dde9740fe6e6dp-27},  // 112
    {0x1.921fb58000000p+0, -0x1.dde9740145fccp-27},  // 113
};

constexpr DoubleDouble QuarterPi = {0.7853981633974483, 3.061616997868383e-17};
constexpr DoubleDouble HalfPi = {1.5707963267948966, 6.123233995736766e-17};
constexpr DoubleDouble Pi = {3.141592653589793, 1.2246467991473532e-16};
constexpr DoubleDouble ThreeQuarterPi = {2.356194490192345, 9.184850993605148e-17};

constexpr Float64 C1 = -0.3333333333333333, C2 = 0.19999999999994408, C3 = -0.1428571428262597,
                  C4 = 0.11111110301985087, C5 = -0.0909079559611586, C6 = 0.07683539769703819,
                  C7 = -0.06313688776899645;

/// |value| with the sign of y, rounded to single precision.
Float32 WithSignOf(Float64 value, Float64 y) { return Float32(std::copysign(value, y)); }

/// numerator / denominator as a double-double, from the split head of the denominator (its rest in `rest`) and the
/// split numerator, by a reciprocal corrected once.
DoubleDouble Quotient(Float64 numeratorHead, Float64 numeratorRest, Float64 denominatorHead, Float64 rest) {
  const Float64 r = 1.0 / denominatorHead;
  const Float64 rh = Split(r).head;
  const Float64 e = (1.0 - rh * denominatorHead) - rh * rest;
  const Float64 rl = ((e + 1.0) * e) * rh;
  const Float64 tl0 = (numeratorHead * rl + numeratorRest * rl) + rh * numeratorRest;
  const Float64 th = rh * numeratorHead + tl0;
  return {th, (rh * numeratorHead - th) + tl0};
}

/// a + b·c for a b of 3 significant bits, c split: the rounded sum and its error.
DoubleDouble SumWithProduct(Float64 a, Float64 b, DoubleDouble c, Float64 cValue, Float64 sign) {
  const Float64 product = b * cValue;
  const Float64 productError = (b * c.head - product) + b * c.tail;
  const DoubleDouble sum = TwoSum(a, sign * product);
  return {sum.head, sum.tail + sign * productError};
}

/// atan2 of two finite nonzero values whose exponents differ by less than 54.
Float32 GeneralCase(Float64 y, Float64 x) {
  const bool negative = std::signbit(x);
  const DoubleDouble base = negative ? Pi : DoubleDouble{0, 0};
  const Float64 ay = std::fabs(y), ax = std::fabs(x);
  const Float64 q = ay / ax;
  // Both scaled by the same power of two, so that 1 <= Y < 2.
  const int p = BiasedExponent(y) - 1023;
  const Float64 scale = PowerOfTwo(-p);
  const Float64 yy = ay * scale, xx = ax * scale;
  const DoubleDouble ys = Split(yy), xs = Split(xx);

  DoubleDouble t, table{0, 0};
  Float64 z;
  if (q < 0.125) {
    t = Quotient(ys.head, ys.tail, xs.head, xs.tail);
    z = q * q;
  } else {
    const UInt64 bits = std::bit_cast<UInt64>(q);
    const int e = int(bits >> 52);
    const int m1 = int(bits >> 51 & 1);
    table = Atan2Table[std::min(113, 2 * (e - 1020) + m1)];
    // q's own breakpoint: its top significand bit kept, the next one set.
    const Float64 b = std::bit_cast<Float64>((bits & 0xFFF8'0000'0000'0000) | 0x0004'0000'0000'0000);
    // tan(atan(Y/X) - atan b) = (Y - b·X) / (X + b·Y).
    const DoubleDouble n = SumWithProduct(yy, b, xs, xx, -1.0);
    const DoubleDouble d = SumWithProduct(xx, b, ys, yy, 1.0);
    const DoubleDouble ns = Split(n.head), ds = Split(d.head);
    t = Quotient(ns.head, ns.tail + n.tail, ds.head, ds.tail + d.tail);
    z = t.head * t.head;
  }
  const Float64 poly = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * (C6 + z * C7))))));

  // atan t = t + t·poly.
  const DoubleDouble th = Split(t.head);
  const Float64 tl = th.tail + t.tail;
  const DoubleDouble ps = Split(poly);
  const DoubleDouble s = TwoSum(th.head, ps.head * th.head);
  const Float64 tail = s.tail + tl + ps.head * tl + ps.tail * tl + ps.tail * th.head;

  DoubleDouble s2 = TwoSum(s.head, table.head);
  Float64 tail2 = s2.tail + tail + table.tail;
  if (negative) {
    s2.head = -s2.head;
    tail2 = -tail2;
  }
  const DoubleDouble r = TwoSum(base.head, s2.head);
  return WithSignOf(std::fabs(r.head + ((r.tail + tail2) + base.tail)), y);
}

/// The NaN that a sum of y and x gives: the one NaN made quiet, or of two the one whose quieted significand is larger.
Float32 NaNOf(Float64 y, Float64 x) {
  constexpr UInt64 Significand = 0x000F'FFFF'FFFF'FFFF, Quiet = 0x0008'0000'0000'0000;
  const auto quieted = [](Float64 v) { return (std::bit_cast<UInt64>(v) | Quiet) & Significand; };
  const Float64 nan = !std::isnan(x) || (std::isnan(y) && quieted(y) >= quieted(x)) ? y : x;
  return Float32(std::bit_cast<Float64>(std::bit_cast<UInt64>(nan) | Quiet));
}

Float32 Atan2Of(Float64 y, Float64 x) {
  if (std::isnan(y) || std::isnan(x)) return NaNOf(y, x);
  if (std::isinf(x)) {
    if (std::isinf(y)) return WithSignOf(std::signbit(x) ? ThreeQuarterPi.head : QuarterPi.head, y);
    return WithSignOf(std::signbit(x) ? Pi.head : 0.0, y);
  }
  if (std::isinf(y)) return WithSignOf(HalfPi.head, y);
  if (y == 0) return WithSignOf(std::signbit(x) ? Pi.head : 0.0, y);
  if (x == 0) return WithSignOf(HalfPi.head, y);

  const int d = BiasedExponent(y) - BiasedExponent(x);
  if (d <= -54) {
    if (std::signbit(x)) return WithSignOf(Pi.head, y);
    // (1 + q)·q is q here; only its rounding to single remains.
    return WithSignOf(std::fabs(y) / std::fabs(x), y);
  }
  if (d >= 74) return WithSignOf(HalfPi.head, y);
  if (d >= 54) return WithSignOf((HalfPi.tail - x / std::fabs(y)) + HalfPi.head, y);
  return GeneralCase(y, x);
}

}  // namespace

Float32 Atan2Evaluated(Float64 y, Float64 x) { return Atan2Of(y, x); }

StatusCode VecAtan2(const Float32* y, const Float32* x, Float32* dst, int n) {
  if (n < 1) return StatusBadLength;
  if (y == nullptr || x == nullptr || dst == nullptr) return StatusNullPointer;
  for (int i = 0; i < n; ++i) dst[i] = SingleAtan2(y[i], x[i]);
  return StatusOk;
}

}  // namespace vrks

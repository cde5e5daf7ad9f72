// The vector sine and cosine: the argument less the nearest multiple of π/32, a short polynomial in the remainder, and
// a table of sines and cosines of the multiples held to more than double precision.
#include <bit>
#include <cmath>
#include <type_traits>

#include "common/rounding.h"
#include "math/math.h"

namespace vrks {
namespace {

/// Row j is for a = j·π/32: cos a = cosLead + cosRest to about 60 bits, sin a = sinHigh + sinLow to about 77 bits.
/// cosLead is cos a rounded to one significant bit, so that its product with any double is exact.
struct SinCosRow {
  // The table's initialisers follow this member order, with the two halves of the cosine at either
  // end. Row 8 holds cos(π/4) as 0.5 in cosLead and about 0.2071 in cosRest.
  Float64 cosRest, sinHigh, sinLow, cosLead;
};

// The 64 rows cover one full turn, so an index is taken modulo 64. Row j + 16 is a quarter turn
// further on, which is how SinCosOf gets a cosine from the sine formula, and row j + 32 is row j
// negated.
constexpr SinCosRow SinCosTable[64] = {
    {0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x1.0000000000000p+0},                                           // 0
    {-0x1.3b92e176d6d31p-8, 0x1.917a6bc29b42cp-4, -0x1.e2718e0000000p-60, 0x1.0000000000000p+0},    // 1
    {-0x1.3ad06011469fbp-6, 0x1.8f8b83c69a60bp-3, -0x1.26d19c0000000p-57, 0x1.0000000000000p+0},    // 2
    {-0x1.60bea939d225ap-5, 0x1.294062ed59f06p-2, -0x1.5d28da0000000p-56, 0x1.0000000000000p+0},    // 3
    {-0x1.37ca1866b95cfp-4, 0x1.87de2a6aea963p-2, -0x1.72cede0000000p-57, 0x1.0000000000000p+0},    // 4
    {-0x1.e3a6873fa1279p-4, 0x1.e2b5d3806f63bp-2, 0x1.e0d8920000000p-58, 0x1.0000000000000p+0},     // 5
    {-0x1.592675bc57974p-3, 0x1.1c73b39ae68c8p-1, 0x1.b25dd20000000p-55, 0x1.0000000000000p+0},     // 6
    {-0x1.d0dfe53aba2fdp-3, 0x1.44cf325091dd6p-1, 0x1.8076a20000000p-57, 0x1.0000000000000p+0},     // 7
    {0x1.a827999fcef32p-3, 0x1.6a09e667f3bcdp-1, -0x1.bdd3420000000p-55, 0x1.0000000000000p-1},     // 8
    {0x1.133cc94247758p-3, 0x1.8bc806b151741p-1, -0x1.2c5e120000000p-55, 0x1.0000000000000p-1},     // 9
    {0x1.c73b39ae68c87p-5, 0x1.a9b66290ea1a3p-1, 0x1.9f630e0000000p-60, 0x1.0000000000000p-1},      // 10
    {-0x1.d4a2c7f909c4ep-6, 0x1.c38b2f180bdb1p-1, -0x1.6e0b180000000p-56, 0x1.0000000000000p-1},    // 11
    {-0x1.e087565455a75p-4, 0x1.d906bcf328d46p-1, 0x1.457e620000000p-56, 0x1.0000000000000p-1},     // 12
    {0x1.4a03176acf82dp-5, 0x1.e9f4156c62ddap-1, 0x1.760b1e0000000p-55, 0x1.0000000000000p-2},      // 13
    {-0x1.c1d1f0e5967d5p-5, 0x1.f6297cff75cb0p-1, 0x1.5621720000000p-56, 0x1.0000000000000p-2},     // 14
    {-0x1.ba1650f592f50p-6, 0x1.fd88da3d12526p-1, -0x1.87df640000000p-55, 0x1.0000000000000p-3},    // 15
    {0x0.0p+0, 0x1.0000000000000p+0, 0x0.0p+0, -0x0p+0},                                            // 16
    {0x1.ba1650f592f50p-6, 0x1.fd88da3d12526p-1, -0x1.87df640000000p-55, -0x1.0000000000000p-3},    // 17
    {0x1.c1d1f0e5967d5p-5, 0x1.f6297cff75cb0p-1, 0x1.5621720000000p-56, -0x1.0000000000000p-2},     // 18
    {-0x1.4a03176acf82dp-5, 0x1.e9f4156c62ddap-1, 0x1.760b1e0000000p-55, -0x1.0000000000000p-2},    // 19
    {0x1.e087565455a75p-4, 0x1.d906bcf328d46p-1, 0x1.457e620000000p-56, -0x1.0000000000000p-1},     // 20
    {0x1.d4a2c7f909c4ep-6, 0x1.c38b2f180bdb1p-1, -0x1.6e0b180000000p-56, -0x1.0000000000000p-1},    // 21
    {-0x1.c73b39ae68c87p-5, 0x1.a9b66290ea1a3p-1, 0x1.9f630e0000000p-60, -0x1.0000000000000p-1},    // 22
    {-0x1.133cc94247758p-3, 0x1.8bc806b151741p-1, -0x1.2c5e120000000p-55, -0x1.0000000000000p-1},   // 23
    {-0x1.a827999fcef32p-3, 0x1.6a09e667f3bcdp-1, -0x1.bdd3420000000p-55, -0x1.0000000000000p-1},   // 24
    {0x1.d0dfe53aba2fdp-3, 0x1.44cf325091dd6p-1, 0x1.8076a20000000p-57, -0x1.0000000000000p+0},     // 25
    {0x1.592675bc57974p-3, 0x1.1c73b39ae68c8p-1, 0x1.b25dd20000000p-55, -0x1.0000000000000p+0},     // 26
    {0x1.e3a6873fa1279p-4, 0x1.e2b5d3806f63bp-2, 0x1.e0d8920000000p-58, -0x1.0000000000000p+0},     // 27
    {0x1.37ca1866b95cfp-4, 0x1.87de2a6aea963p-2, -0x1.72cede0000000p-57, -0x1.0000000000000p+0},    // 28
    {0x1.60bea939d225ap-5, 0x1.294062ed59f06p-2, -0x1.5d28da0000000p-56, -0x1.0000000000000p+0},    // 29
    {0x1.3ad06011469fbp-6, 0x1.8f8b83c69a60bp-3, -0x1.26d19c0000000p-57, -0x1.0000000000000p+0},    // 30
    {0x1.3b92e176d6d31p-8, 0x1.917a6bc29b42cp-4, -0x1.e2718e0000000p-60, -0x1.0000000000000p+0},    // 31
    {0x0.0p+0, 0x0.0p+0, 0x0.0p+0, -0x1.0000000000000p+0},                                          // 32
    {0x1.3b92e176d6d31p-8, -0x1.917a6bc29b42cp-4, 0x1.e2718e0000000p-60, -0x1.0000000000000p+0},    // 33
    {0x1.3ad06011469fbp-6, -0x1.8f8b83c69a60bp-3, 0x1.26d19c0000000p-57, -0x1.0000000000000p+0},    // 34
    {0x1.60bea939d225ap-5, -0x1.294062ed59f06p-2, 0x1.5d28da0000000p-56, -0x1.0000000000000p+0},    // 35
    {0x1.37ca1866b95cfp-4, -0x1.87de2a6aea963p-2, 0x1.72cede0000000p-57, -0x1.0000000000000p+0},    // 36
    {0x1.e3a6873fa1279p-4, -0x1.e2b5d3806f63bp-2, -0x1.e0d8920000000p-58, -0x1.0000000000000p+0},   // 37
    {0x1.592675bc57974p-3, -0x1.1c73b39ae68c8p-1, -0x1.b25dd20000000p-55, -0x1.0000000000000p+0},   // 38
    {0x1.d0dfe53aba2fdp-3, -0x1.44cf325091dd6p-1, -0x1.8076a20000000p-57, -0x1.0000000000000p+0},   // 39
    {-0x1.a827999fcef32p-3, -0x1.6a09e667f3bcdp-1, 0x1.bdd3420000000p-55, -0x1.0000000000000p-1},   // 40
    {-0x1.133cc94247758p-3, -0x1.8bc806b151741p-1, 0x1.2c5e120000000p-55, -0x1.0000000000000p-1},   // 41
    {-0x1.c73b39ae68c87p-5, -0x1.a9b66290ea1a3p-1, -0x1.9f630e0000000p-60, -0x1.0000000000000p-1},  // 42
    {0x1.d4a2c7f909c4ep-6, -0x1.c38b2f180bdb1p-1, 0x1.6e0b180000000p-56, -0x1.0000000000000p-1},    // 43
    {0x1.e087565455a75p-4, -0x1.d906bcf328d46p-1, -0x1.457e620000000p-56, -0x1.0000000000000p-1},   // 44
    {-0x1.4a03176acf82dp-5, -0x1.e9f4156c62ddap-1, -0x1.760b1e0000000p-55, -0x1.0000000000000p-2},  // 45
    {0x1.c1d1f0e5967d5p-5, -0x1.f6297cff75cb0p-1, -0x1.5621720000000p-56, -0x1.0000000000000p-2},   // 46
    {0x1.ba1650f592f50p-6, -0x1.fd88da3d12526p-1, 0x1.87df640000000p-55, -0x1.0000000000000p-3},    // 47
    {-0x0p+0, -0x1.0000000000000p+0, 0x0.0p+0, -0x0p+0},                                            // 48
    {-0x1.ba1650f592f50p-6, -0x1.fd88da3d12526p-1, 0x1.87df640000000p-55, 0x1.0000000000000p-3},    // 49
    {-0x1.c1d1f0e5967d5p-5, -0x1.f6297cff75cb0p-1, -0x1.5621720000000p-56, 0x1.0000000000000p-2},   // 50
    {0x1.4a03176acf82dp-5, -0x1.e9f4156c62ddap-1, -0x1.760b1e0000000p-55, 0x1.0000000000000p-2},    // 51
    {-0x1.e087565455a75p-4, -0x1.d906bcf328d46p-1, -0x1.457e620000000p-56, 0x1.0000000000000p-1},   // 52
    {-0x1.d4a2c7f909c4ep-6, -0x1.c38b2f180bdb1p-1, 0x1.6e0b180000000p-56, 0x1.0000000000000p-1},    // 53
    {0x1.c73b39ae68c87p-5, -0x1.a9b66290ea1a3p-1, -0x1.9f630e0000000p-60, 0x1.0000000000000p-1},    // 54
    {0x1.133cc94247758p-3, -0x1.8bc806b151741p-1, 0x1.2c5e120000000p-55, 0x1.0000000000000p-1},     // 55
    {0x1.a827999fcef32p-3, -0x1.6a09e667f3bcdp-1, 0x1.bdd3420000000p-55, 0x1.0000000000000p-1},     // 56
    {-0x1.d0dfe53aba2fdp-3, -0x1.44cf325091dd6p-1, -0x1.8076a20000000p-57, 0x1.0000000000000p+0},   // 57
    {-0x1.592675bc57974p-3, -0x1.1c73b39ae68c8p-1, -0x1.b25dd20000000p-55, 0x1.0000000000000p+0},   // 58
    {-0x1.e3a6873fa1279p-4, -0x1.e2b5d3806f63bp-2, -0x1.e0d8920000000p-58, 0x1.0000000000000p+0},   // 59
    {-0x1.37ca1866b95cfp-4, -0x1.87de2a6aea963p-2, 0x1.72cede0000000p-57, 0x1.0000000000000p+0},    // 60
    {-0x1.60bea939d225ap-5, -0x1.294062ed59f06p-2, 0x1.5d28da0000000p-56, 0x1.0000000000000p+0},    // 61
    {-0x1.3ad06011469fbp-6, -0x1.8f8b83c69a60bp-3, 0x1.26d19c0000000p-57, 0x1.0000000000000p+0},    // 62
    {-0x1.3b92e176d6d31p-8, -0x1.917a6bc29b42cp-4, 0x1.e2718e0000000p-60, 0x1.0000000000000p+0},    // 63
};

// 32/π, which turns an angle into a count of table steps.
constexpr Float64 ThirtyTwoOverPi = 10.185916357881302;
/// 1.5·2^52: added and taken away, it rounds a double below 2^51 to an integer, ties to even.
constexpr Float64 RoundingShift = 6755399441055744.0;
/// π/32 in three parts; n·PiOver32High is exact for every n that occurs.
constexpr Float64 PiOver32High = 0.09817477042088285;
// The product of n with this part is subtracted with a rounding error that SinCosOf recovers; the
// product with the last part goes straight into the correction term.
constexpr Float64 PiOver32Middle = 3.798187816439979e-12;
constexpr Float64 PiOver32Low = 1.2639164054974691e-22;
// Taylor coefficients. The remainder is at most about π/64 = 0.049, so the first sine term left
// out, x^11/11!, is about 2e-21 of x, and the first cosine term left out, x^10/10!, is about
// 2e-20.
constexpr Float64 S1 = -1.0 / 6, S2 = 1.0 / 120, S3 = -1.0 / 5040, S4 = 1.0 / 362880;
// The leading 1 of the cosine series is left out here, since the sum is used as cos x - 1, which
// keeps its small value at full precision.
constexpr Float64 C1 = -1.0 / 2, C2 = 1.0 / 24, C3 = -1.0 / 720, C4 = 1.0 / 40320;

/// T[i] is the i-th group of 25 bits of 4/π·2^200 at its own weight, so that the product of one with a double of at
/// most 27 significant bits is exact. Together they hold 4/π to 1,225 bits.
constexpr Float64 FourOverPiBits[52] = {
    0x0.0p+0,
    0x1.45f3060000000p+200,
    0x1.b939100000000p+175,
    0x1.529fc20000000p+149,
    0x1.d5f47c0000000p+123,
    0x1.4d37700000000p+99,
    0x1.b6c5280000000p+72,
    0x1.993c420000000p+49,
    0x1.9041fe0000000p+25,
    0x1.458eae0000000p-1,
    0x1.7aef150000000p-25,
    0x1.0db9230000000p-50,
    0x1.c748480000000p-76,
    0x1.ba5c000000000p-100,
    0x1.924bba0000000p-125,
    0x1.04e8c90000000p-150,
    0x1.cfe1d00000000p-179,
    0x1.d639620000000p-200,
    0x1.4d39f60000000p-226,
    0x1.4411af0000000p-250,
    0x1.52ebb40000000p-275,
    0x1.213a660000000p-301,
    0x1.1c09ad0000000p-325,
    0x1.7df9000000000p-353,
    0x1.3991d60000000p-375,
    0x1.cc1a980000000p-402,
    0x1.cfa4e40000000p-426,
    0x1.17e2e80000000p-453,
    0x1.df92830000000p-475,
    0x1.63ff120000000p-500,
    0x1.fff7810000000p-525,
    0x1.980fee0000000p-551,
    0x1.2f118b0000000p-575,
    0x1.6829b40000000p-601,
    0x1.f6d3640000000p-627,
    0x1.f6793e0000000p-650,
    0x1.6136e80000000p-676,
    0x1.e8c7ec0000000p-700,
    0x1.a797fa0000000p-725,
    0x1.16ba930000000p-750,
    0x1.bac7eb0000000p-775,
    0x1.cbe2f60000000p-800,
    0x1.e839ce0000000p-826,
    0x1.bc52940000000p-850,
    0x1.2ea6bf0000000p-875,
    0x1.6bf6230000000p-900,
    0x1.e357420000000p-925,
    0x1.580cc00000000p-953,
    0x1.1bf1ec0000000p-977,
    0x1.aeafc20000000p-1001,
    0x0.0p+0,
    0x0.0p+0,
};

// Gives x·2^-by exactly by subtracting from the exponent field. The field must be larger than by,
// or the borrow runs into the sign; ReduceLarge calls it with a field of at least 1053 and by =
// 200.
Float64 WithExponentLowered(Float64 x, int by) {
  return std::bit_cast<Float64>(std::bit_cast<UInt64>(x) - (UInt64(by) << 52));
}

// Truncates the significand toward zero. With 27 bits cleared, 26 significant bits remain and the
// part cut off has at most 27, so both halves give exact products with the entries of
// FourOverPiBits.
Float64 WithLowBitsCleared(Float64 x, int bits) {
  return std::bit_cast<Float64>(std::bit_cast<UInt64>(x) & ~((UInt64{1} << bits) - 1));
}

/// (f + 1) div 2, times the sign, modulo 4.
Int32 Quadrant(Int64 f, Float64 sign) {
  // f counts whole eighths of a turn, and octants 1 and 2 share quadrant 1, 3 and 4 quadrant 2,
  // and so on, matching the rounding of f up to an even N. For f = 5, N is 6 and q is 3; a
  // negative argument turns that into (4 - 3) & 3 = 1.
  const Int32 q = Int32(((f + 1) >> 1) & 3);
  return sign < 0 ? (4 - q) & 3 : q;
}

/// |x| < 2^30: |x| less N·π/4, with N the even integer nearest to |x|·4/π, π/4 being split so that N times each
/// part but the last is exact.
Int32 ReduceMedium(Float64 magnitude, int exponent, Float64 sign, Float64 out[2]) {
  // The constant is 4/π, so y counts octants. For |x| = 200000, y is about 254647.9, f is 254647
  // and n is 254648; the remainder is then about -0.09 octants, or -0.072 radians.
  const Float64 y = magnitude * 1.2732395447351628;
  const Int64 f = Int64(y);
  const Float64 n = Float64(f + (f & 1));
  Float64 head, tail;
  // A field below 1046 means |x| < 2^23, where n has few enough bits for a longer c1, within 5e-10
  // of π/4. Larger arguments need shorter parts to keep the products exact, and therefore one more
  // of them.
  if (exponent < 1046) {
    constexpr Float64 c1 = 0.7853981629014015, c2 = 4.960467904491228e-10, c3 = -6.088525906594782e-19,
                      c4 = 1.7607799325916e-27;
    // n·c1 is exact and close to magnitude, so this subtraction loses nothing. The later ones
    // round, and e2 and e3 pick up what a2 and a3 lost.
    const Float64 a1 = magnitude - n * c1;
    const Float64 a2 = a1 - n * c2;
    const Float64 e2 = (a1 - a2) - n * c2;
    const Float64 a3 = a2 - n * c3;
    const Float64 e3 = (a2 - a3) - n * c3;
    head = a3;
    tail = (e2 + e3) - n * c4;
  } else {
    constexpr Float64 c1 = 0.7853975296020508, c2 = 6.337954800983425e-07, c3 = -8.256991011063031e-14,
                      c4 = -6.675151087907452e-20, c5 = 8.223128468162129e-27;
    const Float64 a1 = magnitude - n * c1;
    const Float64 a2 = a1 - n * c2;
    const Float64 e2 = (a1 - a2) - n * c2;
    const Float64 a3 = a2 - n * c3;
    const Float64 e3 = (a2 - a3) - n * c3;
    // The errors so far are folded back into the head before the fourth part is subtracted, and eg
    // keeps what that addition rounds away.
    const Float64 u = e2 + e3;
    const Float64 g = a3 + u;
    const Float64 eg = (a3 - g) + u;
    const Float64 f4 = g - n * c4;
    const Float64 ef = (g - f4) - n * c4;
    head = f4;
    tail = (eg + ef) - n * c5;
  }
  // Sine is odd, so a negative x negates both parts here while Quadrant negates q. The two lines
  // below renormalise the pair: out[0] is the rounded sum and out[1] its rounding error, which
  // relies on l being small beside h.
  const Float64 h = head * sign, l = tail * sign;
  out[0] = h + l;
  out[1] = (h - out[0]) + l;
  return Quadrant(f, sign);
}

/// |x| >= 2^30: |x|·4/π from the bits of 4/π that matter at this exponent, dropping the multiples of 8 above them.
Int32 ReduceLarge(Float64 magnitude, int exponent, Float64 sign, Float64 out[2]) {
  const Float64* const t = FourOverPiBits;
  // This cancels the factor 2^200 held in the table. Without that factor the last groups of 4/π
  // would fall below the smallest double.
  const Float64 xs = WithExponentLowered(magnitude, 200);
  const Float64 xh = WithLowBitsCleared(xs, 27);
  const Float64 xl = xs - xh;
  // k picks the first group of 25 bits that matters and m, from 1 to 25, is the position within
  // it. A field of 1103 gives k = 2 and m = 1. The largest finite field, 2046, gives k = 39, so
  // the highest entry read is t[47].
  const int k = (exponent - 1053) / 25;
  const int m = exponent - 1052 - 25 * k;

  // The value counts octants, so multiples of 8 are full turns. xh·t[k] and all products with
  // earlier groups are such multiples and are never formed.
  const Float64 a = t[k] * xl;
  const Float64 b = xh * t[k + 1];
  const Float64 s1 = a + b;
  const Float64 e1 = (a - s1) + b;
  // The leading bits of the sum, also a multiple of 8, are removed so that the bits near the
  // binary point get the full precision. Whole turns left in u1 do no harm, since Quadrant masks
  // them away.
  const Float64 high = WithLowBitsCleared(s1 + e1, 38 - m);

  const Float64 u1 = s1 - high;
  const Float64 c2 = t[k + 1] * xl;
  const Float64 u2 = u1 + c2;
  // r2 and r3 carry the rounding errors of the running sum, including e1 from the first addition.
  const Float64 r2 = ((u1 - u2) + c2) + e1;
  const Float64 d3 = xh * t[k + 2];
  const Float64 u3 = u2 + d3;
  const Float64 r3 = ((u2 - u3) + d3) + r2;
  const Float64 c3 = t[k + 2] * xl;
  const Float64 d4 = xh * t[k + 3];
  const Float64 v = ((u3 + r3) + c3) + d4;

  // v serves only to find the integer part. p is 1 in an odd octant, and taking it off the
  // fraction measures the remainder from the next even multiple of π/4.
  const Int64 f = Int64(v);
  const Float64 p = Float64(f & 1);
  // The fraction, in [-1, 1), summed term by term with the error of each addition carried along.
  Float64 w = u3 - Float64(f);
  Float64 error = 0;
  const auto add = [&](Float64 term) {
    const Float64 sum = w + term;
    error = ((w - sum) + term) + error;
    w = sum;
  };
  // The terms follow in falling order of weight, so that each reaches the sum after cancellation
  // has made room for it.
  add(r3);
  w = w - p;
  add(c3);
  add(d4);
  add(t[k + 3] * xl);
  add(xh * t[k + 4]);
  add(t[k + 4] * xl);
  add(xh * t[k + 5]);
  // From here on the products are below about 2^-68, so they can be added in pairs: the rounding
  // of such a sum is no more than 2^-121.
  add(t[k + 5] * xl + xh * t[k + 6]);
  add(t[k + 6] * xl + xh * t[k + 7]);
  const Float64 last = xl * t[k + 7] + xh * t[k + 8];
  const Float64 w12 = w + last;

  // The factor is 1.5·2^26. Adding and subtracting the scaled value leaves wh with only the upper
  // half of the bits of w12, so that its product with QuarterPiHead is exact; lo takes the rest
  // together with the collected errors.
  const Float64 split = w12 * 100663296.0;
  const Float64 wh = (w12 + split) - split;
  const Float64 lo = ((w - wh) + last) + error;

  // The fraction is in units of π/4; multiplying by π/4 in two parts turns it into radians.
  constexpr Float64 QuarterPiHead = 0.7853981256484985, QuarterPiTail = 3.774894977445941e-08;
  const Float64 z = QuarterPiHead * lo + (lo + wh) * QuarterPiTail;
  const Float64 hh = wh * QuarterPiHead;
  out[0] = (hh + z) * sign;
  out[1] = ((hh - (hh + z)) + z) * sign;
  return Quadrant(f, sign);
}

/// sin x, or cos x as the sine of x + π/2, for one element. `infinite` is set by an infinity.
template <bool Cosine, class T>
Float64 SinCosOf(Float64 x, bool& infinite) {
  const UInt64 bits = std::bit_cast<UInt64>(x);
  const int exponent = int(bits >> 52 & 0x7FF);
  if (exponent == 0x7FF) {
    // The shift drops the sign and the exponent, so zero means an infinity of either sign and
    // anything else a NaN.
    if (bits << 12 == 0) {
      infinite = true;
      return DefaultNaN<Float64>;
    }
    // Multiplying makes a signalling NaN quiet and leaves the status alone.
    return x * x;
  }
  // Below 2^-252 the sine is x and the cosine 1.
  if (exponent < 0x303) return Cosine ? 1.0 - std::fabs(x) : x;

  Float64 h = x, l = 0;
  Int32 q = 0;
  // The field 0x410 stands for 2^17. Below it, n stays under 2^21 and the argument is used as it
  // is; from there on, VecTrigReduce brings h to about π/4 at most, so that |n| is no more than
  // about 8.
  if (exponent >= 0x410) {
    Float64 reduced[2];
    q = VecTrigReduce(x, reduced);
    h = reduced[0];
    l = reduced[1];
  }
  // For x = 1, h·32/π is about 10.19 and n is 10, which selects row 10 for the sine and row 26 for
  // the cosine. For x = -1, n is -10 and the mask gives row 54. Each quadrant in q is worth 16
  // rows.
  const Float64 n = (h * ThirtyTwoOverPi + RoundingShift) - RoundingShift;
  const SinCosRow& row = SinCosTable[(16 * q + Int32(n) + (Cosine ? 16 : 0)) & 63];

  // x2 + d is h + l less n·π/32.
  const Float64 x1 = h - n * PiOver32High;
  // x2 is rounded, and e1 recovers the error. d gathers it with the last part of π/32 and the low
  // word of the reduced argument, all too small to change x2.
  const Float64 p = n * PiOver32Middle;
  const Float64 x2 = x1 - p;
  const Float64 e1 = (x1 - x2) - p;
  const Float64 d = (e1 - n * PiOver32Low) + l;

  const Float64 z = x2 * x2;
  const Float64 sinRest = ((((S4 * z + S3) * z + S2) * z + S1) * z) * x2;  // sin x2 - x2
  const Float64 cosRest = (((C4 * z + C3) * z + C2) * z + C1) * z;         // cos x2 - 1

  // sin(a + x2 + d) = sin a·(1 + cosRest) + cos a·(x2 + sinRest) + cos a·d - sin a·x2·d, with the large part
  // sinHigh + cos a·x2 summed with its rounding errors carried in the tail.
  const Float64 a0 = row.cosRest, a1 = row.sinHigh, a2 = row.sinLow, a3 = row.cosLead;
  // cosine is cos a to double precision. slope is the derivative of the sine near a + x2, to first
  // order, and weights the correction d.
  const Float64 cosine = a0 + a3;
  const Float64 slope = cosine - a1 * x2;
  // Both branches add the same terms, but in a different order, so the last bits of their results
  // may differ. Differences such as (a1 - b) + a3·x2 vanish in exact algebra and hold only
  // rounding error; a build that lets the compiler reassociate floating-point sums would lose
  // them.
  if constexpr (std::is_same_v<T, Float32>) {
    const Float64 b = a1 + a3 * x2;
    const Float64 head = a0 * x2 + b;
    Float64 tail = ((sinRest * cosine + cosRest * a1) + (slope * d + a2)) + ((a1 - b) + a3 * x2);
    tail = tail + ((b - head) + a0 * x2);
    return head + tail;
  }
  const Float64 b = a3 * x2 + a1;
  const Float64 head = a0 * x2 + b;
  Float64 tail = (((a1 - b) + a3 * x2) + (d * slope + a2)) + ((b - head) + a0 * x2);
  tail = tail + sinRest * cosine;
  tail = tail + cosRest * a1;
  return head + tail;
}

// Single elements are widened to double exactly, evaluated there and narrowed once at the end.
template <bool Cosine, class T>
StatusCode SinCos(const T* src, T* dst, int n) {
  if (n < 1) return StatusBadLength;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  // Once set, the flag stays set, so one infinity anywhere yields the warning while the remaining
  // elements are still computed.
  bool infinite = false;
  for (int i = 0; i < n; ++i) dst[i] = T(SinCosOf<Cosine, T>(src[i], infinite));
  return infinite ? StatusWarnInfiniteArgument : StatusOk;
}

}  // namespace

Int32 VecTrigReduce(Float64 x, Float64 out[2]) {
  const int exponent = int(std::bit_cast<UInt64>(x) >> 52 & 0x7FF);
  const Float64 sign = std::signbit(x) ? -1.0 : 1.0;
  const Float64 magnitude = std::fabs(x);
  // The field 1053 stands for 2^30, the limit up to which ReduceMedium's split of π/4 gives exact
  // products.
  if (exponent < 1053) return ReduceMedium(magnitude, exponent, sign, out);
  return ReduceLarge(magnitude, exponent, sign, out);
}

template <class T>
StatusCode VecSin(const T* src, T* dst, int n) {
  return SinCos<false>(src, dst, n);
}

template <class T>
StatusCode VecCos(const T* src, T* dst, int n) {
  return SinCos<true>(src, dst, n);
}

// The header only declares the templates, so these instantiations are what other source files link
// against; another element type would need its own line here.
template StatusCode VecSin(const Float32*, Float32*, int);
template StatusCode VecSin(const Float64*, Float64*, int);
template StatusCode VecCos(const Float32*, Float32*, int);
template StatusCode VecCos(const Float64*, Float64*, int);

}  // namespace vrks

/*
 * Checks the array functions for arctangent, cube root and normalizing against hand-worked
 * numbers, exact bit patterns and independently computed references. Floating-point accuracy is
 * measured in units in the last place against the long double C functions, and the scaled integer
 * cube root is compared with a bisection in 64-bit integers. Many expectations pin the exact last
 * bit, the sign of a zero or the payload of a NaN, so a change that is just as accurate can still
 * fail here. The tests share no state, and the random inputs come from generators with fixed
 * seeds.
 */
#include <bit>
#include <random>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

// Distance of a result from the reference, in units in the last place of T at the size of the
// reference. For Float32 and an exact value of 1 the exponent is 0 and the unit is 2^-23.
template <class T>
long double UlpError(T actual, long double exact) {
  // The lower bound keeps the unit at the subnormal spacing for tiny references, 2^-149 for
  // Float32. It also covers an exact zero, for which ilogbl returns a huge negative number.
  const int exponent = std::max(std::ilogbl(exact), std::numeric_limits<T>::min_exponent - 1);
  return std::fabs(static_cast<long double>(actual) - exact) /
         std::ldexp(1.0L, exponent - std::numeric_limits<T>::digits + 1);
}

TEST(Arctan, WorkedValues) {
  Float32 single = 1;
  Float64 wide = 1;
  ASSERT_EQ(vrksArctan_32f_I(&single, 1), StatusOk);
  ASSERT_EQ(vrksArctan_64f_I(&wide, 1), StatusOk);
  EXPECT_EQ(single, Float32(0.7853981852531433));
  EXPECT_EQ(wide, 0.7853981633974483);

  // The 64-bit results depend on the path. Here 0.5 gives ...0061 among three elements but
  // ...00615 in a group of four, and 1 gives ...4483 alone but ...4482 in the group. Expected
  // values therefore can't be moved between array lengths.
  std::vector<Float64> shortOne = {0.5, 2.0, -3.0}, group = {-3.0, 2.0, 0.5, 1.0};
  ASSERT_EQ(vrksArctan_64f_I(shortOne.data(), 3), StatusOk);
  EXPECT_EQ(shortOne, (std::vector<Float64>{0.4636476090008061, 1.1071487177940904, -1.2490457723982544}));
  std::vector<Float64> out(4);
  ASSERT_EQ(vrksArctan_64f(group.data(), out.data(), 4), StatusOk);
  EXPECT_EQ(out,
            (std::vector<Float64>{-1.2490457723982544, 1.1071487177940904, 0.46364760900080615, 0.7853981633974482}));
}

// Puts one special element at each index among ordinary ones, for lengths below, at and above a
// group of four, so that its result may not depend on where it lies.
TEST(Arctan, SpecialElementsInEveryPosition) {
  const Float64 quiet = std::bit_cast<Float64>(0xFFF8'1234'5678'9ABCu);
  // With its low 32 bits cleared this pattern is that of positive infinity, which fits the
  // expected pi/2. The quiet NaN above likewise comes back with its low 32 bits zero and its upper
  // half kept.
  const Float64 signalling = std::bit_cast<Float64>(0x7FF0'0000'0000'0001u);
  const Float64 halfPi = 1.5707963267948966;
  for (const int len : {1, 3, 4, 9}) {
    for (int where = 0; where < len; ++where) {
      for (const auto& [x, y] :
           std::vector<std::pair<Float64, Float64>>{{quiet, std::bit_cast<Float64>(0xFFF8'1234'0000'0000u)},
                                                    {signalling, halfPi},
                                                    {-Infinity<Float64>, -halfPi},
                                                    {Infinity<Float64>, halfPi}}) {
        std::vector<Float64> v(len, 0.25);
        v[where] = x;
        ASSERT_EQ(vrksArctan_64f_I(v.data(), len), StatusOk);
        EXPECT_TRUE(SameBits(std::vector{v[where]}, std::vector{y})) << len << " " << where;
      }
    }
  }
  // The two ones at the end only lengthen the array; the comparison below covers the first four
  // elements.
  std::vector<Float32> singles = {std::bit_cast<Float32>(0x7FC0'1234u),
                                  std::bit_cast<Float32>(0xFFC0'0001u),
                                  -Infinity<Float32>,
                                  std::bit_cast<Float32>(0x7F80'0001u),
                                  1,
                                  1};
  ASSERT_EQ(vrksArctan_32f_I(singles.data(), Length(singles)), StatusOk);
  EXPECT_TRUE(
      SameBits(std::vector(singles.begin(), singles.begin() + 4),
               {std::bit_cast<Float32>(0x7FC0'0000u), DefaultNaN<Float32>, -1.5707963705062866f, 1.5707963705062866f}));
}

TEST(Arctan, LeftoversTakeTheCLibrary) {
  // Five to seven finite elements: the lowest one to three are the C library's, the rest one group.
  for (const int len : {4, 5, 6, 7}) {
    std::vector<Float64> x(len, -0.0);
    std::vector<Float64> y(len);
    ASSERT_EQ(vrksArctan_64f(x.data(), y.data(), len), StatusOk);
    // The sign of zero reveals the path: the C library keeps -0.0, while a group returns +0.0.
    // With six elements, 6 % 4 = 2, so indices 0 and 1 stay negative and 2 to 5 do not.
    for (int i = 0; i < len; ++i) EXPECT_EQ(std::signbit(y[i]), i < len % 4) << len << " " << i;
  }
  // One infinity among four: the three finite ones have no group.
  std::vector<Float64> x = {-0.0, Infinity<Float64>, -0.0, -0.0}, y(4);
  ASSERT_EQ(vrksArctan_64f(x.data(), y.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(y, {-0.0, 1.5707963267948966, -0.0, -0.0}));
  Float32 z[2] = {-0.0f, -0.0f};
  ASSERT_EQ(vrksArctan_32f_I(z, 2), StatusOk);
  // In single precision even two elements lose the sign of -0.0, so the leftover rule above holds
  // for the 64-bit form alone.
  EXPECT_FALSE(std::signbit(z[0]));
}

template <class T>
void ExpectGroupsAlike(StatusCode (*arctan)(const T*, T*, int)) {
  // Four neighbours, and the same four spread around special elements, in the same order.
  std::mt19937_64 random(43);
  for (int i = 0; i < 2000; ++i) {
    std::vector<T> x(4);
    // Magnitudes run from 2^-10 up to just under 2^10, with either sign.
    for (T& v : x) v = T(std::exp2(Float64(random() % 2000) / 100 - 10) * (random() % 2 ? -1 : 1));
    // Five elements are finite. The leading 0.5 is the lowest, so in the 64-bit form it becomes
    // the leftover and the four values of x still make up one group. Without it the case of a
    // leftover beside a group would go untested.
    const std::vector<T> spread = {T(0.5), x[0], Infinity<T>, x[1], x[2], NaN<T>, x[3]};
    std::vector<T> together(4), apart(7);
    arctan(x.data(), together.data(), 4);
    arctan(spread.data(), apart.data(), 7);
    ASSERT_TRUE(SameBits({apart[1], apart[3], apart[4], apart[6]}, together)) << i;
  }
}

TEST(Arctan, AGroupGivesTheSameBitsWhereverItsMembersLie) {
  ExpectGroupsAlike(vrksArctan_32f);
  ExpectGroupsAlike(vrksArctan_64f);
}

// Compares both forms with atanl for magnitudes from 2^-20 to just under 2^20, and requires the
// in-place form to give the same bits as the one with a separate destination. The limit is in
// units in the last place.
template <class T>
void ExpectAccurate(long double limit, int len) {
  std::mt19937_64 random(41);
  std::vector<T> src(len);
  for (T& x : src) x = T(std::exp2(Float64(random() % 4000) / 100 - 20) * (random() % 2 ? -1 : 1));
  std::vector<T> dst(src.size()), inPlace = src;
  // A null pointer is reported ahead of the zero length, which would be an error as well.
  ASSERT_EQ(vrksArctan_32f(nullptr, nullptr, 0), StatusNullPointer);
  if constexpr (std::is_same_v<T, Float32>) {
    ASSERT_EQ(vrksArctan_32f(src.data(), dst.data(), len), StatusOk);
    ASSERT_EQ(vrksArctan_32f_I(inPlace.data(), len), StatusOk);
  } else {
    ASSERT_EQ(vrksArctan_64f(src.data(), dst.data(), len), StatusOk);
    ASSERT_EQ(vrksArctan_64f_I(inPlace.data(), len), StatusOk);
  }
  EXPECT_TRUE(SameBits(inPlace, dst));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_LE(UlpError(dst[i], atanl(src[i])), limit) << src[i];
}

TEST(Arctan, StaysWithinItsBounds) {
  // Three elements stay below one group of four; the long arrays are 7500 groups plus one or two
  // leftovers.
  ExpectAccurate<Float32>(0.54L, 3);
  ExpectAccurate<Float32>(0.54L, 30001);
  ExpectAccurate<Float64>(1.7L, 3);
  ExpectAccurate<Float64>(1.7L, 30002);
}

// An empty array is an error, not a call that does nothing.
TEST(Arctan, ChecksPointersThenLength) {
  Float64 x = 0;
  EXPECT_EQ(vrksArctan_64f(&x, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(vrksArctan_64f(&x, &x, 0), StatusBadLength);
  EXPECT_EQ(vrksArctan_64f_I(&x, -1), StatusBadLength);
}

TEST(Cubrt, FloatRoots) {
  const std::vector<Float32> src = {1,     8,      -27,       1000,           2,      29,    0,
                                    -0.0f, 1e-39f, 0x1p-126f, 1.1754945e-38f, -1e-3f, 3e38f, 1e-30f};
  std::vector<Float32> dst(src.size());
  ASSERT_EQ(vrksCubrt_32f(src.data(), dst.data(), Length(src)), StatusOk);
  // The negative zero loses its sign. The subnormal 1e-39 and even the smallest normal number,
  // 2^-126, give zero.
  EXPECT_TRUE(SameBits(std::vector(dst.begin(), dst.begin() + 10),
                       {1.0f, 2.0f, -3.0f, 10.0f, 1.2599211f, 3.0723166f, 0.0f, 0.0f, 0.0f, 0.0f}));
  // The input is the next float above 2^-126 and the first that is not flushed, so its root is
  // about 2^-42.
  EXPECT_NEAR(dst[10], 2.273737e-13f, 1e-19f);
  for (size_t i = 10; i < src.size(); ++i) EXPECT_LE(UlpError(dst[i], cbrtl(src[i])), 1.0L) << src[i];
}

// The NaN keeps its payload 0x42, unlike in the arctangent.
TEST(Cubrt, InfinitiesAndNaNsPassThrough) {
  std::vector<Float32> src = {Infinity<Float32>, -Infinity<Float32>, std::bit_cast<Float32>(0xFFC0'0042u)};
  std::vector<Float32> dst(3);
  ASSERT_EQ(vrksCubrt_32f(src.data(), dst.data(), 3), StatusOk);
  EXPECT_TRUE(SameBits(dst, src));
}

Int16 IntegerCubrt(Int32 x, int s) {
  Int16 y;
  EXPECT_EQ(vrksCubrt_32s16s_Sfs(&x, &y, 1, s), StatusOk);
  return y;
}

// For s > 0 the root is truncated toward zero and then shifted, which rounds down: -27 at 1 gives
// -3, then -2. For s < 0 the root is scaled before truncation, so 1 at -5 gives 32. Results
// saturate to 16 bits. At -14 the element 4194304 = 2^22 has the radicand 2^22 * 2^42 = 2^64, just
// past 64 bits, while 4194303 still fits.
TEST(Cubrt, IntegerRootsTruncateThenShift) {
  struct Case {
    Int32 x;
    int s;
    Int16 y;
  };
  for (const Case& c : {Case{8, 0, 2},
                        Case{26, 0, 2},
                        Case{27, 0, 3},
                        Case{-9, 0, -2},
                        Case{INT_MAX, 0, 1290},
                        Case{INT_MIN, 0, -1290},
                        Case{27, 1, 1},
                        Case{-27, 1, -2},
                        Case{-8, 1, -1},
                        Case{5, 32, 0},
                        Case{-5, 32, -1},
                        Case{-5, INT_MAX, -1},
                        Case{1, -1, 2},
                        Case{2, -1, 2},
                        Case{1, -5, 32},
                        Case{INT_MAX, -5, 32767},
                        Case{4194304, -14, 32767},
                        Case{-4194304, -14, -32768},
                        Case{4194303, -14, 32767},
                        Case{1, -14, 16384},
                        Case{1, -15, 32767},
                        Case{-1, INT_MIN, -32768},
                        Case{0, INT_MIN, 0}}) {
    EXPECT_EQ(IntegerCubrt(c.x, c.s), c.y) << c.x << " at " << c.s;
  }
  std::mt19937 random(42);
  for (int i = 0; i < 20000; ++i) {
    const Int32 x = Int32(random());
    const int s = int(random() % 12) - 4;
    // The conversion comes before fabs because the magnitude of INT_MIN does not fit in 32 bits.
    const long double root = std::floor(cbrtl(std::fabs(static_cast<long double>(x))) * std::exp2l(-std::min(s, 0)));
    long double y = x < 0 ? -root : root;
    // Floor, not truncation, matches an arithmetic right shift of a negative root.
    if (s > 0) y = std::floor(y / (1 << s));
    ASSERT_EQ(IntegerCubrt(x, s), Int16(std::clamp(y, -32768.0L, 32767.0L))) << x << " at " << s;
  }
}

/// ⌊cbrt(|x|·8^-s)⌋ with the sign of x for s < 0, saturated, or the root of |x| with its sign shifted right by s: in
/// exact integers, the root by bisection.
Int16 ExactIntegerCubrt(Int32 x, int s) {
  if (x == 0) return 0;
  const Int16 saturated = x > 0 ? Int16{32767} : Int16{-32768};
  // Widened before negation, since -INT_MIN overflows an int.
  const Int64 k = std::max(-Int64{s}, Int64{0});
  // For a nonzero x the scaled root is at least 2^15 here, so it saturates. Returning now also
  // keeps the shift counts below positive.
  if (k >= 15) return saturated;
  const Int64 v = std::abs(Int64{x});
  // True exactly when v * 8^k reaches 2^45 = 32768³. Past this point the radicand is below 2^45,
  // which establishes the upper bound of the bisection and keeps every cube within 64 bits.
  if (v >= Int64{1} << (45 - 3 * k)) return saturated;
  const Int64 radicand = v << (3 * k);
  Int64 low = 0, high = 32768;  // low³ <= radicand < high³
  while (high - low > 1) {
    const Int64 middle = (low + high) / 2;
    (middle * middle * middle <= radicand ? low : high) = middle;
  }
  const Int64 root = x < 0 ? -low : low;
  // The root has at most 15 bits, so a shift by 31 already leaves 0 or -1; larger counts would be
  // undefined for 64 or more. A negative s was used up in the radicand and shifts by 0.
  return Int16(root >> std::clamp(s, 0, 31));
}

TEST(Cubrt, IntegerRootsAreExactBesideEveryCubeAndAtEveryScaleFactor) {
  for (const int s : {INT_MIN, -31, -15, -14, -13, -8, -5, -2, -1, 0, 1, 5, 10, 31, 32, 100, INT_MAX}) {
    // Elements whose radicand |x|·8^-s lies beside a cube, beside a power of two, or beside 2^45 (a root of 32768).
    const int k = int(std::clamp(-Int64{s}, Int64{0}, Int64{14}));
    // INT_MIN is listed by hand because the loops mirror positive values and so reach no lower
    // than -INT_MAX.
    std::vector<Int32> src = {0, 1, -1, INT_MAX, INT_MIN, INT_MIN + 1};
    for (Int64 r = 1; r <= 32768; ++r) {
      // Dividing the cube by 8^k gives the element whose radicand lies next to r³. At k = 14 the
      // last r gives 2^45 >> 42 = 8, the smallest element that saturates.
      const Int64 x = r * r * r >> (3 * k);
      for (Int64 d = -1; d <= 1; ++d) {
        if (x + d > 0 && x + d <= INT_MAX) src.insert(src.end(), {Int32(x + d), Int32(-(x + d))});
      }
    }
    for (int e = 0; e <= 31; ++e) {
      for (Int64 d = -1; d <= 1; ++d) {
        const Int64 x = (Int64{1} << e) + d;
        if (x > 0 && x <= INT_MAX) src.insert(src.end(), {Int32(x), Int32(-x)});
      }
    }
    std::vector<Int16> dst(src.size());
    ASSERT_EQ(vrksCubrt_32s16s_Sfs(src.data(), dst.data(), Length(src), s), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(dst[i], ExactIntegerCubrt(src[i], s)) << src[i] << " at " << s;
  }
}

Int16 Normalize16(Int16 x, Int16 sub, int div, int s) {
  Int16 y;
  EXPECT_EQ(vrksNormalize_16s_Sfs(&x, &y, 1, sub, div, s), StatusOk);
  return y;
}

// The factor is a single-precision reciprocal. As a float, 1/100 is slightly below 0.01, so 100
// becomes 0.99999998 and truncates to 0, while 1/3 is rounded up and 3 gives 1. Truncation is
// toward zero, so -3 at scale 1 gives -1, and a difference outside 16 bits saturates.
TEST(Normalize, IntegersMultiplyByOneSingleFactorAndTruncate) {
  EXPECT_EQ(Normalize16(100, 0, 100, 0), 0);
  EXPECT_EQ(Normalize16(200, 0, 100, 0), 1);
  EXPECT_EQ(Normalize16(-100, 0, 100, 0), 0);
  EXPECT_EQ(Normalize16(3, 0, 3, 0), 1);
  EXPECT_EQ(Normalize16(-3, 0, 3, 0), -1);
  EXPECT_EQ(Normalize16(32767, -1, 1, 0), 32767);
  EXPECT_EQ(Normalize16(-32768, 1, 1, 0), -32768);
  EXPECT_EQ(Normalize16(3, 0, 1, 1), 1);
  EXPECT_EQ(Normalize16(-3, 0, 1, 1), -1);
  EXPECT_EQ(Normalize16(20000, 0, 1, -1), 32767);
  EXPECT_EQ(Normalize16(32767, 0, 1, 16), 0);
  EXPECT_EQ(Normalize16(7, 2, -1, 0), -5);
  // Beyond ±127 the scale factor acts as ±127.
  for (const auto& [x, s, y] : std::vector<std::tuple<Int16, int, Int16>>{{5, 128, 0},
                                                                          {-5, 128, 0},
                                                                          {5, INT_MAX, 0},
                                                                          {32767, -129, 32767},
                                                                          {0, -129, 0},
                                                                          {-32768, -129, -32768},
                                                                          {1, INT_MIN, 32767},
                                                                          {1, 127, 0},
                                                                          {1, -126, 32767}}) {
    EXPECT_EQ(Normalize16(x, 0, 1, s), y) << x << " at " << s;
  }
  // The imaginary product is rounded to single precision first: 0.99999998 stays below 1 only in the real part.
  ComplexInt16 z = {100, 100}, w;
  ASSERT_EQ(vrksNormalize_16sc_Sfs(&z, &w, 1, ComplexInt16{0, 0}, 100, 0), StatusOk);
  EXPECT_EQ(w, (ComplexInt16{0, 1}));
  // Each part has its own subtrahend and both share the divisor: (100 - 50) / 2 = 25 and (100 +
  // 50) / 2 = 75.
  ASSERT_EQ(vrksNormalize_16sc_Sfs(&z, &w, 1, ComplexInt16{50, -50}, 2, 0), StatusOk);
  EXPECT_EQ(w, (ComplexInt16{25, 75}));
}

TEST(Normalize, ChecksInOrder) {
  Int16 x = 0;
  Float32 f = 0;
  // Each call also breaks the later rules, so the status shows which check comes first.
  EXPECT_EQ(vrksNormalize_16s_Sfs(nullptr, &x, 1, 0, 0, 0), StatusNullPointer);
  EXPECT_EQ(vrksNormalize_16s_Sfs(&x, &x, 0, 0, 0, 0), StatusBadLength);
  EXPECT_EQ(vrksNormalize_16s_Sfs(&x, &x, 1, 0, 0, 0), StatusZeroDivisor);
  // A subnormal divisor counts as zero; the smallest normal one, 2^-126, is accepted below.
  for (const Float32 div : {0x1p-127f, -0.0f, 0.0f}) EXPECT_EQ(vrksNormalize_32f(&f, &f, 1, 0, div), StatusZeroDivisor);
  EXPECT_EQ(vrksNormalize_32f(&f, &f, 1, 0, 0x1p-126f), StatusOk);
  Float64 d = 0;
  EXPECT_EQ(vrksNormalize_64f(&d, &d, 1, 0, 0x1p-1023), StatusZeroDivisor);
  EXPECT_EQ(vrksNormalize_64f(&d, &d, 1, 0, 0x1p-1022), StatusOk);
  f = 1;
  // A NaN divisor is not refused but carried into the result.
  EXPECT_EQ(vrksNormalize_32f(&f, &f, 1, 0, NaN<Float32>), StatusOk);
  EXPECT_TRUE(std::isnan(f));
}

TEST(Normalize, FloatsKeepTheRangeOfTheirResult) {
  const Float32 big = 3.4028235e38f;
  Float32 f = big;
  // The difference is twice the largest float and would be infinite in single precision, yet
  // halving it must give the largest float back. The 64-bit calls below demand the same where no
  // wider standard format may be at hand.
  ASSERT_EQ(vrksNormalize_32f(&f, &f, 1, -big, 2), StatusOk);
  EXPECT_EQ(f, big);
  Float64 d = 1.7976931348623157e308;
  ASSERT_EQ(vrksNormalize_64f(&d, &d, 1, -1.7976931348623157e308, 2), StatusOk);
  EXPECT_EQ(d, 1.7976931348623157e308);
  ComplexFloat64 z = {d, -d};
  ASSERT_EQ(vrksNormalize_64fc(&z, &z, 1, ComplexFloat64{-d, d}, 4), StatusOk);
  EXPECT_EQ(z, (ComplexFloat64{d / 2, -d / 2}));
  const std::vector<ComplexFloat32> src = {{3, 5}, {-1, 0.5f}};
  std::vector<ComplexFloat32> dst(2);
  ASSERT_EQ(vrksNormalize_32fc(src.data(), dst.data(), 2, ComplexFloat32{1, -1}, 0.5f), StatusOk);
  EXPECT_EQ(dst, (std::vector<ComplexFloat32>{{4, 12}, {-4, 3}}));
  // The reciprocal is formed once: the product can differ from the quotient in the last place.
  const std::vector<Float64> x = {1, 2, 3, 10};
  std::vector<Float64> y(4);
  ASSERT_EQ(vrksNormalize_64f(x.data(), y.data(), 4, 0, 3), StatusOk);
  // The last element tells the two apart: 10.0 / 3 rounds to 3.3333333333333335, while 10 * (1.0 /
  // 3) comes out one place lower.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(y[i], x[i] * (1.0 / 3)) << i;
}

}  // namespace
}  // namespace vrks::test

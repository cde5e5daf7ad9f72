/*
 * Checks the exponential of vectors, in floating point and as scaled integers, against long double
 * references, std::exp and listed constants. The floating-point tests tell the elements evaluated
 * in groups from the leftovers at the low indices, which must equal std::exp, and pin special
 * elements down to their bits. The integer tests expect e^x·2^-s rounded half up and saturated,
 * sweeping the elements where the result leaves 0 and where it reaches the maximum. Shared helpers
 * take the function under test as a pointer, so one body serves several element types. Random
 * inputs come from fixed seeds.
 */
#include <bit>
#include <random>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

// Error of a result in units in the last place of T, taken at the exact value rather than at the
// result. For double and an exact value of 3 the exponent is 1, so the unit is 2^(1-53+1) = 2^-51.
template <class T>
long double UlpError(T actual, long double exact) {
  // min_exponent is one more than ilogb of the smallest normal number (-1021 against -1022 for
  // double), hence the -1. The maximum keeps the unit at the spacing of the subnormals when the
  // exact value lies below the normal range.
  const int exponent = std::max(std::ilogbl(exact), std::numeric_limits<T>::min_exponent - 1);
  return std::fabs(static_cast<long double>(actual) - exact) /
         std::ldexp(1.0L, exponent - std::numeric_limits<T>::digits + 1);
}

// Both bounds lie slightly inside the range where the true exponential is still finite and normal:
// ln(DBL_MAX) is about 709.7827 and ln(DBL_MIN) about -708.3964. A grouped evaluation already
// returns infinity at TO and 0 at -TU, which is how the test below tells the two paths apart.
constexpr Float64 TO = 709.7822265625, TU = 708.39599609375;

TEST(Exp, DoubleBoundsApplyFromLengthFourOn) {
  const std::vector<Float64> src = {TO, -TU, -708.3959960937499, 0};
  std::vector<Float64> dst(4);
  ASSERT_EQ(vrksExp_64f(src.data(), dst.data(), 4), StatusOk);
  EXPECT_EQ(dst[0], Infinity<Float64>);
  EXPECT_EQ(dst[1], 0);
  // The element just inside the lower bound is evaluated. Near DBL_MIN doubles are 2^-1074 apart,
  // about 4.9e-324, so the tolerance allows some 20 steps.
  EXPECT_NEAR(dst[2], 2.226014013966975e-308, 1e-322);
  EXPECT_EQ(dst[3], 1);
  // Three elements do not fill a group, so the same inputs now take the library path: TO gives a
  // large finite number and -TU a tiny non-zero one.
  ASSERT_EQ(vrksExp_64f(src.data(), dst.data(), 3), StatusOk);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[i], std::exp(src[i])) << i;
}

TEST(Exp, DoubleSpecialValues) {
  const Float64 quiet = std::bit_cast<Float64>(0x7FF8'0000'0000'1234);
  const Float64 negativeQuiet = std::bit_cast<Float64>(0xFFF8'0000'0000'1234);
  const Float64 signalling = std::bit_cast<Float64>(0xFFF0'0000'0000'0001);
  // e^-720 is about 2e-313, which a subnormal could hold, yet the expected result is 0 because
  // -720 lies below the lower bound.
  const std::vector<Float64> src = {-720,  800,           1000, 1e300, -800,       -Infinity<Float64>,
                                    quiet, negativeQuiet, 0,    -0.0,  signalling, Infinity<Float64>};
  std::vector<Float64> dst(src.size());
  ASSERT_EQ(vrksExp_64f(src.data(), dst.data(), Length(src)), StatusOk);
  const Float64 inf = Infinity<Float64>;
  // The comparison is by bits because a NaN never equals itself. The positive quiet NaN keeps its
  // sign but loses its payload 0x1234, the negative one becomes the default NaN, and both zeros
  // give exactly 1.
  EXPECT_TRUE(SameBits(dst, {0.0, inf, inf, inf, 0.0, 0.0, std::bit_cast<Float64>(0x7FF8'0000'0000'0000),
                             DefaultNaN<Float64>, 1.0, 1.0, 0.0, inf}));
  Float64 one = -2.5;
  EXPECT_EQ(vrksExp_64f_I(&one, 1), StatusOk);
  EXPECT_EQ(one, std::exp(-2.5));
}

// Runs one function over random elements, holds each result to the limit in units in the last
// place, and then checks the leftovers separately. S and D differ for the widening variant.
template <class S, class D>
void ExpectGroupedAccuracy(StatusCode (*exponential)(const S*, D*, int), long double limit) {
  std::mt19937_64 random(21);
  std::uniform_real_distribution<Float64> uniform(-700, 700);
  // 40003 is 3 more than a multiple of 4, so exactly three elements remain outside the groups.
  std::vector<S> src(40003);
  // Odd elements spread over ±700 and even ones over about ±2.33, so neighbours within a group
  // differ widely in magnitude. Neither range reaches the bounds for doubles, so no element is
  // special and the grouping stays predictable.
  for (size_t i = 0; i < src.size(); ++i) src[i] = S(i % 2 ? uniform(random) : uniform(random) / 300);
  if constexpr (std::is_same_v<S, Float32>) {
    // Singles need a narrower range: e^88 is about 1.65e38 and e^-87 about 1.6e-38, both finite
    // and normal. An element outside the bounds would drop out of its group and change which ones
    // are left over.
    for (S& x : src) x = std::max(std::min(x, 88.0f), -87.0f);
  }
  std::vector<D> dst(src.size());
  ASSERT_EQ(exponential(src.data(), dst.data(), Length(src)), StatusOk);
  long double worst = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    const long double error = UlpError(dst[i], expl(static_cast<long double>(src[i])));
    ASSERT_LE(error, limit) << src[i];
    worst = std::max(worst, error);
  }
  // The three elements of lowest index are the leftovers: the C library's exp.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[i], D(std::exp(Float64(src[i])))) << i;
  EXPECT_GT(worst, 0.5L);  // the grouped evaluation is not always correctly rounded
}

TEST(Exp, GroupedResultsStayWithinTheirBounds) {
  ExpectGroupedAccuracy(vrksExp_64f, 1.5L);  // the stated steps reach 1.46 in groups that mix magnitudes
  ExpectGroupedAccuracy(vrksExp_32f64f, 1.7L);
  ExpectGroupedAccuracy(vrksExp_32f, 0.57L);
}

TEST(Exp, GroupsFormFromTheEndAroundSpecialElements) {
  // Special elements do not join a group, so a group can gather elements far apart; the lowest finite ones are
  // left over. Each path computed alone must give the same bits as the mixed vector.
  std::vector<Float64> src = {0.25, 1.5, NaN<Float64>, -3, 2, 800, 0.75, 4, -1, 10};
  std::vector<Float64> dst(src.size());
  ASSERT_EQ(vrksExp_64f(src.data(), dst.data(), Length(src)), StatusOk);
  // The last four elements, 0.75 to 10 at indices 6 to 9, contain no special one and form the
  // first group from the end. Computed alone as a vector of four, they must give the same bits.
  const std::vector<Float64> group1 = {0.75, 4, -1, 10}, group2 = {1.5, -3, 2, 10};
  std::vector<Float64> out1(4), out2(4);
  vrksExp_64f(group1.data(), out1.data(), 4);
  vrksExp_64f(group2.data(), out2.data(), 4);  // the same group of four in the same positions
  EXPECT_EQ(dst[9], out1[3]);
  EXPECT_EQ(dst[8], out1[2]);
  EXPECT_EQ(dst[7], out1[1]);
  EXPECT_EQ(dst[6], out1[0]);
  EXPECT_EQ(dst[0], std::exp(0.25));
  EXPECT_EQ(dst[5], Infinity<Float64>);
  // Running on a copy keeps src intact and shows that overwriting the elements does not disturb
  // the grouping. SameBits also covers the NaN at index 2.
  std::vector<Float64> inPlace = src;
  ASSERT_EQ(vrksExp_64f_I(inPlace.data(), Length(inPlace)), StatusOk);
  EXPECT_TRUE(SameBits(inPlace, dst));
}

TEST(Exp, AGroupGivesTheSameBitsWhereverItsMembersLie) {
  // Four neighbours, and the same four spread around special elements, in the same order.
  std::mt19937_64 random(22);
  std::uniform_real_distribution<Float64> uniform(-700, 700);
  for (int i = 0; i < 2000; ++i) {
    const std::vector<Float64> x = {uniform(random), uniform(random) / 500, uniform(random), uniform(random) / 50};
    // 800 and -infinity are special and stay out of the group, so counting from the end gathers
    // x[3], x[2], x[1] and x[0]; 0.5 is left over. The group therefore lies at indices 6, 4, 3 and
    // 1.
    const std::vector<Float64> spread = {0.5, x[0], 800, x[1], x[2], -Infinity<Float64>, x[3]};
    std::vector<Float64> together(4), apart(7);
    vrksExp_64f(x.data(), together.data(), 4);
    vrksExp_64f(spread.data(), apart.data(), 7);
    ASSERT_TRUE(SameBits({apart[1], apart[3], apart[4], apart[6]}, together)) << i;
  }
}

TEST(Exp, SingleBoundsAndWorkedValues) {
  // The first two elements are adjacent floats, 2^-17 apart, on either side of the upper bound,
  // and the next two are adjacent floats around the lower one. At the lower bound the result drops
  // from 1.1754997e-38, just above FLT_MIN, straight to 0 without passing through subnormals.
  const std::vector<Float32> src = {
      88.72283935546875f, 88.72283172607422f, -87.3365478515625f, -87.33654022216797f, 1e-40f, -0.0f, 1.0f, 2.0f};
  std::vector<Float32> dst(src.size());
  ASSERT_EQ(vrksExp_32f(src.data(), dst.data(), Length(src)), StatusOk);
  EXPECT_EQ(dst[0], Infinity<Float32>);
  EXPECT_EQ(dst[1], 3.4027985e38f);
  EXPECT_EQ(dst[2], 0);
  EXPECT_EQ(dst[3], 1.1754997e-38f);
  EXPECT_EQ(dst[4], 1);
  EXPECT_EQ(dst[5], 1);
  EXPECT_EQ(dst[6], 2.7182817f);
  EXPECT_EQ(dst[7], 7.389056f);
  // The classification holds in short vectors too.
  std::vector<Float32> shortOne = {-0.0f, std::bit_cast<Float32>(0xFFC0'0001u), 100};
  ASSERT_EQ(vrksExp_32f_I(shortOne.data(), 3), StatusOk);
  EXPECT_TRUE(SameBits(shortOne, {1.0f, DefaultNaN<Float32>, Infinity<Float32>}));
}

// Evaluates a single element at scale factor s. Calls with literal arguments name T explicitly,
// because a literal 0 would deduce int where the pointer deduces Int16.
template <class T>
T Exp(StatusCode (*exponential)(const T*, T*, int, int), T x, int s) {
  T y;
  EXPECT_EQ(exponential(&x, &y, 1, s), StatusOk);
  return y;
}

TEST(Exp, IntegersAreRoundedHalfUpAndSaturated) {
  for (const int s : {-31, -17, -16, -3, -1, 0, 1, 2, 16, 17, 31, 40}) {
    for (int x = -40; x <= 50; ++x) {
      // Adding 0.5 and taking the floor rounds halves upwards: e^0·2^-1 = 0.5 becomes 1. The value
      // is clamped to the maximum of the type before the cast, since converting an out-of-range
      // long double to an integer is undefined.
      const long double exact = std::floor(std::ldexp(expl(x), -s) + 0.5L);
      EXPECT_EQ(Exp(vrksExp_16s_Sfs, Int16(x), s), Int16(std::min(exact, 32767.0L))) << x << " at " << s;
      EXPECT_EQ(Exp(vrksExp_32s_Sfs, x, s), Int32(std::min(exact, 2147483647.0L))) << x << " at " << s;
    }
  }
  EXPECT_EQ(Exp<Int16>(vrksExp_16s_Sfs, 0, 1), 1);
  // e^21 is about 1318815734.5, and divided by 65536 it is 20123.53, hence 20124. In the next line
  // e^-1·65536 is 24109.3.
  EXPECT_EQ(Exp<Int16>(vrksExp_16s_Sfs, 21, 16), 20124);
  EXPECT_EQ(Exp<Int16>(vrksExp_16s_Sfs, -1, -16), 24109);
  EXPECT_EQ(Exp<Int16>(vrksExp_16s_Sfs, 0, INT_MIN), 32767);
  EXPECT_EQ(Exp<Int16>(vrksExp_16s_Sfs, -32768, INT_MIN), 32767);
  EXPECT_EQ(Exp<Int32>(vrksExp_32s_Sfs, 21, 0), 1318815734);
  EXPECT_EQ(Exp<Int32>(vrksExp_32s_Sfs, 23, 32), 2);
  // With s = 17 the divisor is 131072: e^11 gives 0.457 and rounds to 0, while e^12 gives 1.24 and
  // rounds to 1.
  Int16 inPlace[2] = {11, 12};
  vrksExp_16s_ISfs(inPlace, 2, 17);
  EXPECT_EQ(inPlace[0], 0);
  EXPECT_EQ(inPlace[1], 1);
  Int32 wide[2] = {21, -1};
  ASSERT_EQ(vrksExp_32s_ISfs(wide, 2, -16), StatusOk);
  EXPECT_EQ(wide[0], INT_MAX);
  EXPECT_EQ(wide[1], 24109);
}

/// e^x·2^-s rounded half up, from long double. Where e^x or 2^-s leaves the double range, the library's exponent
/// carries s·ln 2 rounded to a double, and so does this one.
long double ExactScaledExp(Int64 x, int s) {
  // These limits mark where a factor stops being a usable double: 2^-s overflows below s = -1023
  // and vanishes above 1074, e^x overflows from x = 710 and vanishes from -746.
  const bool outside = s < -1023 || s > 1074 || x >= 710 || x <= -746;
  const long double shift =
      outside ? static_cast<long double>(s * 0.6931471805599453) : s * 0.693147180559945309417232121458176568L;
  // Subtracting the shift inside the exponent avoids forming either factor. At x = 710 and s =
  // 1020 it leaves e^2.99, about 19.9, although e^710 alone exceeds DBL_MAX.
  return std::floor(expl(static_cast<long double>(x) - shift) + 0.5L);
}

template <class T>
void ExpectExactAroundEveryWindow(StatusCode (*exponential)(const T*, T*, int, int)) {
  constexpr long double Ln2 = 0.693147180559945309417232121458176568L, Max = Highest<T>;
  for (const int s : {INT_MIN, -2000, -1024, -1023, -100, -32, -31, -17, -16, -8,   -2,   -1,   0,
                      1,       2,     8,     16,    17,   31,  32,  63,  100, 1074, 1075, 2000, INT_MAX}) {
    // Every element from a few below the first that can give more than 0 to a few above the last that can give
    // less than MAX, each twice (the second meets a result already found), and the extremes of the type.
    const long double centre = s * Ln2;
    const long double from = std::max<long double>(std::floor(centre) - 6, Lowest<T>),
                      to = std::min<long double>(std::ceil(centre + std::numeric_limits<T>::digits * Ln2) + 6, Max);
    // Where the window lies wholly outside the type, as for Int16 at INT_MIN, the loop adds
    // nothing and these two extremes are the only elements.
    std::vector<T> src = {Lowest<T>, Highest<T>};
    for (long double x = from; x <= to; ++x) src.insert(src.end(), 2, T(x));
    std::vector<T> dst(src.size());
    ASSERT_EQ(exponential(src.data(), dst.data(), Length(src), s), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) {
      const Int64 x = src[i];
      // The 64-bit tables at 1 and -1 halve and double rounded entries (Int64TablesAndTheirNeighbours).
      if (sizeof(T) == 8 && (s == 1 || s == -1) && x >= -1 && x <= 44) continue;
      const long double exact = ExactScaledExp(x, s);
      // Int16 and Int32 use only this branch and the next, because their maxima lie far below
      // 2^40. The last branch serves Int64, where a double can no longer hold the result to the
      // nearest integer.
      if (exact < 0x1p40L) {  // the double evaluation lies within 2^-12 of it
        ASSERT_EQ(dst[i], T(std::min(exact, Max))) << x << " at " << s;
      } else if (exact >= Max * (1 + 0x1p-40L)) {
        ASSERT_EQ(dst[i], Highest<T>) << x << " at " << s;
      } else {  // evaluated in double precision
        ASSERT_NEAR(static_cast<long double>(dst[i]), exact, 1 + exact * 0x1p-48L) << x << " at " << s;
      }
    }
  }
}

TEST(Exp, EveryTypeIsExactOnBothSidesOfTheElementsWorthEvaluating) {
  ExpectExactAroundEveryWindow<Int16>(vrksExp_16s_Sfs);
  ExpectExactAroundEveryWindow<Int32>(vrksExp_32s_Sfs);
  ExpectExactAroundEveryWindow<Int64>(vrksExp_64s_Sfs);
}

TEST(Exp, ScaleFactorsBeyondTheDoubleRangeKeepTheProduct) {
  // Separate factors would fail here: for x = -2000 at s = -1024 they would be 0 and infinity,
  // whose product is NaN. Combined, -710 at -1030 gives e^3.94, about 51.5007, hence 52.
  EXPECT_EQ(Exp<Int32>(vrksExp_32s_Sfs, 710, 1030), 0);
  EXPECT_EQ(Exp<Int32>(vrksExp_32s_Sfs, 710, 1020), 20);
  EXPECT_EQ(Exp<Int32>(vrksExp_32s_Sfs, -2000, -1024), 0);
  EXPECT_EQ(Exp<Int32>(vrksExp_32s_Sfs, -710, -1030), 52);
  EXPECT_EQ(Exp<Int16>(vrksExp_16s_Sfs, -710, -1030), 52);
  EXPECT_EQ(Exp<Int64>(vrksExp_64s_Sfs, 710, 1020), 20);
  EXPECT_EQ(Exp<Int64>(vrksExp_64s_Sfs, -710, -1030), 52);
  EXPECT_EQ(Exp<Int32>(vrksExp_32s_Sfs, INT_MAX, INT_MAX), INT_MAX);  // e^(x·(1 - ln 2))
  EXPECT_EQ(Exp<Int32>(vrksExp_32s_Sfs, INT_MIN, INT_MIN), 0);
}

TEST(Exp, Int64TablesAndTheirNeighbours) {
  constexpr Int64 Max = Highest<Int64>;
  struct Case {
    Int64 x;
    int s;
    Int64 y;
  };
  // At s = 1 and s = -1 the expected values come from entries already rounded to integers. e
  // rounds to 3, so x = 1 gives 1.5, rounded to 2, at s = 1 and 6 at s = -1, where direct rounding
  // would give 1 and 5. At s = -2 the product is rounded once: 4e = 10.87 gives 11.
  for (const Case& c : {Case{43, 0, 4727839468229346561},
                        Case{44, 0, Max},
                        Case{45, 0, Max},
                        Case{-1, 0, 0},
                        Case{Lowest<Int64>, 0, 0},
                        Case{0, 1, 1},
                        Case{1, 1, 2},
                        Case{2, 1, 4},
                        Case{44, 1, 6425800057179654138},
                        Case{45, 1, Max},
                        Case{-1, -1, 1},
                        Case{-2, -1, 0},
                        Case{0, -1, 2},
                        Case{1, -1, 6},
                        Case{42, -1, 2 * 1739274941520501047},
                        Case{43, -1, Max},
                        Case{2, 2, 2},
                        Case{10, 2, 5507},
                        Case{1, -2, 11},
                        Case{2, -2, 30},
                        Case{43, -2, Max},
                        Case{40, -4, 3766164269392320000},
                        Case{Max, 5, Max}}) {
    EXPECT_EQ(Exp(vrksExp_64s_Sfs, c.x, c.s), c.y) << c.x << " at " << c.s;
  }
  Int64 v[2] = {1, 44};
  vrksExp_64s_ISfs(v, 2, 1);
  EXPECT_EQ(v[0], 2);
  EXPECT_EQ(v[1], 6425800057179654138);
}

}  // namespace
}  // namespace vrks::test

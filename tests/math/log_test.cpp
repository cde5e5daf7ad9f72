/*
 * Checks natural logarithms, sums of logarithms and decibels against worked values and long double
 * references. A zero or negative element gives a fixed result and a warning, and the warning names
 * whichever kind came first in the vector, so several tests swap two bad elements and expect the
 * status to change. SameBits compares vectors that hold NaN, because NaN does not equal itself.
 * The integer functions also take a scale factor s, which divides the logarithm by 2^s, or
 * multiplies it when s is negative.
 */
#include <bit>
#include <random>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

const Float32 PositiveNaN32 = std::bit_cast<Float32>(0x7FC0'0000u);
const Float64 PositiveNaN64 = std::bit_cast<Float64>(0x7FF8'0000'0000'0000u);

TEST(Ln, FloatClassesAndTheFirstWarning) {
  // The NaN carries payload bits 0x1234 and must come out as the plain positive NaN, without a
  // warning. 1e-45f is stored as 2^-149, the smallest subnormal, so its logarithm is -149·ln 2 =
  // -103.27893 and not minus infinity.
  const std::vector<Float32> src = {1, 2, std::bit_cast<Float32>(0x7FC0'1234u), Infinity<Float32>, 1e-45f};
  std::vector<Float32> dst(src.size());
  ASSERT_EQ(vrksLn_32f(src.data(), dst.data(), Length(src)), StatusOk);
  EXPECT_TRUE(SameBits(dst, {0.0f, 0.6931472f, PositiveNaN32, Infinity<Float32>, -103.27893f}));

  // Takes the vector by value, so the in-place call can overwrite it and the results travel back
  // beside the status.
  const auto status = [](std::vector<Float32> x) {
    const StatusCode s = vrksLn_32f_I(x.data(), Length(x));
    return std::tuple{s, x};
  };
  const auto [zeroStatus, zeroValues] = status({0.0f, -1});
  EXPECT_EQ(zeroStatus, StatusWarnLogOfZero);
  EXPECT_TRUE(SameBits(zeroValues, {-Infinity<Float32>, DefaultNaN<Float32>}));
  EXPECT_EQ(std::get<0>(status({-1, 0.0f})), StatusWarnLogOfNegative);
  // Negative zero counts as a negative element here, not as a zero.
  EXPECT_EQ(std::get<0>(status({2, -0.0f})), StatusWarnLogOfNegative);
  EXPECT_EQ(std::get<0>(status({-Infinity<Float32>})), StatusWarnLogOfNegative);
  // The sign bit decides before the NaN does: this NaN has it set and warns as a negative, while
  // the positive NaN above passes with StatusOk.
  EXPECT_EQ(std::get<0>(status({std::bit_cast<Float32>(0xFFC0'0000u)})), StatusWarnLogOfNegative);

  std::vector<Float64> wide = {0x1p-1074, 0.0, 1, -2, std::bit_cast<Float64>(0x7FF8'0000'0000'0042u)};
  std::vector<Float64> out(5);
  EXPECT_EQ(vrksLn_64f(wide.data(), out.data(), 5), StatusWarnLogOfZero);
  // The out-of-place call has to come first, since this one replaces the inputs in wide.
  // Afterwards wide holds results, which is why it can be compared with out and then with the
  // expected values.
  EXPECT_EQ(vrksLn_64f_I(wide.data(), 5), StatusWarnLogOfZero);
  EXPECT_TRUE(SameBits(out, wide));
  EXPECT_TRUE(SameBits(wide, {-744.4400719213812, -Infinity<Float64>, 0.0, DefaultNaN<Float64>, PositiveNaN64}));
}

TEST(Ln, DoubleToSingleSeriesIsAlmostAlwaysCorrectlyRounded) {
  std::mt19937_64 random(31);
  std::vector<Float64> src(40001);
  // The shifted draw is below 2^62, so the bit patterns run from 0x0010'0000'0000'0000, the
  // smallest normal 2^-1022, to just below 0x4010'0000'0000'0000, which is 4. All are positive, so
  // the call must return StatusOk.
  for (Float64& x : src) x = std::bit_cast<Float64>((random() >> 2) + 0x0010'0000'0000'0000);  // every normal
  std::vector<Float32> dst(src.size());
  ASSERT_EQ(vrksLn_64f32f(src.data(), dst.data(), Length(src)), StatusOk);
  int off = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    const Float32 exact = Float32(logl(static_cast<long double>(src[i])));
    // The bound is about 2^-23 of the value, wide enough for a miss of one unit in the last place.
    // Such misses are then counted, and fewer than ten of the 40001 elements may have one.
    ASSERT_LE(std::fabs(dst[i] - exact), std::fabs(exact) * 1.2e-7f) << src[i];
    off += dst[i] != exact;
  }
  EXPECT_LT(off, 10);
}

TEST(Ln, DoubleToSingleSpecialsInGroupsAndTail) {
  for (const int len : {2, 8, 9}) {
    std::vector<Float64> src(len, 1.0);
    // This variant treats a subnormal double as zero and returns minus infinity with a warning,
    // whereas vrksLn_64f gives -744.44 for the same element. The last element is the smallest
    // normal double and must still get its true logarithm.
    src[0] = 0x1p-1074;
    src[len - 1] = 2.2250738585072014e-308;
    // With two elements, index 1 is also the last one, so writing the infinity there would replace
    // the smallest normal.
    if (len > 2) src[1] = Infinity<Float64>;
    std::vector<Float32> dst(len);
    EXPECT_EQ(vrksLn_64f32f(src.data(), dst.data(), len), StatusWarnLogOfZero) << len;
    EXPECT_EQ(dst[0], -Infinity<Float32>);
    EXPECT_EQ(dst[len - 1], -708.3964f);
    if (len > 2) {
      EXPECT_EQ(dst[1], Infinity<Float32>);
    }
  }
  std::vector<Float64> mixed = {0.0, -1, 3, 4, 5, 6, 7, 8};
  std::vector<Float32> out(8);
  EXPECT_EQ(vrksLn_64f32f(mixed.data(), out.data(), 8), StatusWarnLogOfZero);
  std::swap(mixed[0], mixed[1]);
  EXPECT_EQ(vrksLn_64f32f(mixed.data(), out.data(), 8), StatusWarnLogOfNegative);
  // The status tells only of the first bad element, yet each bad element still gets the result of
  // its own kind.
  EXPECT_TRUE(SameBits(std::vector(out.begin(), out.begin() + 2), {DefaultNaN<Float32>, -Infinity<Float32>}));
  mixed = {std::bit_cast<Float64>(0x7FF8'0000'0000'0001u), 1, 1, 1, std::bit_cast<Float64>(0x7FF0'0000'0000'0001u)};
  EXPECT_EQ(vrksLn_64f32f(mixed.data(), out.data(), 5), StatusOk);
  EXPECT_TRUE(std::bit_cast<UInt32>(out[0]) == 0x7FC0'0000u);
  EXPECT_TRUE(std::isnan(out[4]));
}

// Runs a single element and drops the status, so it suits positive elements, where only the value
// is in question.
Int32 Ln32(Int32 x, int s) {
  Int32 y;
  vrksLn_32s_Sfs(&x, &y, 1, s);
  return y;
}

Int16 Ln16(Int16 x, int s) {
  Int16 y;
  vrksLn_16s_Sfs(&x, &y, 1, s);
  return y;
}

TEST(Ln, IntegersAreRoundedLogarithms) {
  // Every element and every scale factor but -1 against the definition.
  for (const int s : {INT_MIN, -17, -16, -15, -14, -13, -5, -2, 0, 1, 2, 3, 4, 5, 40}) {
    std::vector<Int16> src(32767), dst(32767);
    for (int x = 1; x <= 32767; ++x) src[x - 1] = Int16(x);
    ASSERT_EQ(vrksLn_16s_Sfs(src.data(), dst.data(), 32767, s), StatusOk);
    for (int x = 1; x <= 32767; ++x) {
      // Adding a half and taking the floor rounds to nearest. The clamp keeps the negation defined
      // for INT_MIN, and 2^64 is already enough to saturate the logarithm of anything above 1,
      // while ln 1 stays 0.
      const long double exact = std::floor(std::ldexp(logl(x), -std::clamp(s, -64, 64)) + 0.5L);
      ASSERT_EQ(dst[x - 1], Int16(std::min(exact, 32767.0L))) << x << " at " << s;
    }
  }
  // The step from 9 to 10 lies at e^9.5, about 13359.7, so 13359 and 13360 fall on either side of
  // it.
  EXPECT_EQ(Ln16(13359, 0), 9);
  Int16 inPlace[2] = {13359, 1};
  ASSERT_EQ(vrksLn_16s_ISfs(inPlace, 2, 0), StatusOk);
  EXPECT_EQ(inPlace[0], 9);
  EXPECT_EQ(inPlace[1], 0);
  EXPECT_EQ(Ln16(13360, 0), 10);
  EXPECT_EQ(Ln16(8104, 1), 5);
  EXPECT_EQ(Ln16(2, -14), 11357);
  EXPECT_EQ(Ln16(7, -14), 31882);
  EXPECT_EQ(Ln16(2, -15), 22713);
}

TEST(Ln, Int16AtScaleFactorMinusOneHalvesLargeElements) {
  // Above 181 the results fit halving the element as an integer and adding 2·ln 2 back. 191
  // becomes 95, and 2·ln 95 + 1.386 = 10.494 gives 10, although 2·ln 191 = 10.505 would round to
  // 11.
  for (const auto& [x, y] : std::vector<std::pair<Int16, Int16>>{
           {1, 0}, {181, 10}, {182, 10}, {191, 10}, {255, 11}, {256, 11}, {32767, 21}}) {
    EXPECT_EQ(Ln16(x, -1), y) << x;
  }
  for (int x = 1; x <= 181; ++x) EXPECT_EQ(Ln16(Int16(x), -1), Int16(std::lround(2 * std::log(x)))) << x;
}

TEST(Ln, Int32Logarithms) {
  EXPECT_EQ(Ln32(2147483647, 0), 21);
  EXPECT_EQ(Ln32(799902177, 0), 20);
  EXPECT_EQ(Ln32(799902178, 0), 21);
  // For a positive scale factor the logarithm is rounded to an integer first and then shifted
  // right. ln 3 = 1.0986 rounds to 1, and 1 >> 1 is 0, although 0.549 would round to 1. Likewise
  // 1808 and 1809 round to 7 and 8, which >> 3 turns into 0 and 1.
  EXPECT_EQ(Ln32(3, 1), 0);
  EXPECT_EQ(Ln32(5, 1), 1);
  EXPECT_EQ(Ln32(13, 1), 1);
  EXPECT_EQ(Ln32(2147483647, 1), 10);
  EXPECT_EQ(Ln32(1808, 3), 0);
  EXPECT_EQ(Ln32(1809, 3), 1);
  EXPECT_EQ(Ln32(2147483647, 32), 0);
  EXPECT_EQ(Ln32(2, -16), Int32(std::floor(std::log(2.0) * 65536 + 0.5)));
  EXPECT_EQ(Ln32(3, -16), Int32(std::floor(std::log(3.0) * 65536 + 0.5)));
  EXPECT_EQ(Ln32(2, -30), Int32(std::floor(std::log(2.0) * 0x1p30 + 0.5)));
  EXPECT_EQ(Ln32(2147483647, -30), 2147483647);
  for (const int s : {INT_MIN, -1024, -30, -1, 0, 1, 31, INT_MAX}) EXPECT_EQ(Ln32(1, s), 0) << s;
  std::vector<Int32> values = {5, 0, -3};
  EXPECT_EQ(vrksLn_32s_ISfs(values.data(), 3, 0), StatusWarnLogOfZero);
  // Zero and negative elements both store INT_MIN, so only the status tells them apart.
  EXPECT_EQ(values, (std::vector<Int32>{2, INT_MIN, INT_MIN}));

  const auto ln16 = [](Int32 x, int s) {
    Int16 y;
    vrksLn_32s16s_Sfs(&x, &y, 1, s);
    return y;
  };
  EXPECT_EQ(ln16(2147483647, 0), 21);
  EXPECT_EQ(ln16(2147483647, -1), 43);
  EXPECT_EQ(ln16(3, -14), 18000);
  EXPECT_EQ(ln16(8, -14), 32767);
  EXPECT_EQ(ln16(2, -15), 22713);
  EXPECT_EQ(ln16(2, -16), 32767);
  EXPECT_EQ(ln16(0, 3), -32768);
}

TEST(SumLn, AddsTheLogarithmsOfBlocksOfProducts) {
  const std::vector<Int16> small = {1, 2, 3};
  Float32 sum = 0;
  EXPECT_EQ(vrksSumLn_16s32f(small.data(), 3, &sum), StatusOk);
  EXPECT_EQ(sum, 1.7917595f);
  // A double overflows at the 69th factor of 32767, so 1500 of them cannot be gathered in one
  // plain product.
  const std::vector<Int16> many(1500, 32767);
  EXPECT_EQ(vrksSumLn_16s32f(many.data(), 1500, &sum), StatusOk);
  EXPECT_NEAR(sum, Float32(1500 * std::log(32767.0)), 1e-3);

  std::mt19937_64 random(32);
  std::vector<Float64> values(2000);
  long double exact = 0;
  for (Float64& v : values) {
    // Exponents run from -1000.5 to 998.5, so even two neighbours can multiply to something
    // outside the range of a double.
    v = std::exp2(Float64(random() % 2000) - 1000.5);
    exact += logl(v);
  }
  Float64 total = 0;
  EXPECT_EQ(vrksSumLn_64f(values.data(), Length(values), &total), StatusOk);
  EXPECT_NEAR(total, Float64(exact), 1e-9);
  std::vector<Float32> singles(values.size());
  for (size_t i = 0; i < values.size(); ++i) singles[i] = Float32(1 + i % 7) * 1e-40f;  // subnormals
  exact = 0;
  for (const Float32 v : singles) exact += logl(v);
  EXPECT_EQ(vrksSumLn_32f64f(singles.data(), Length(singles), &total), StatusOk);
  EXPECT_NEAR(total, Float64(exact), 1e-9);
}

TEST(SumLn, StopsAtTheFirstIrregularElement) {
  Float32 sum = 0;
  const std::vector<Int16> zeroFirst = {0, -1}, negativeFirst = {-1, 0};
  EXPECT_EQ(vrksSumLn_16s32f(zeroFirst.data(), 2, &sum), StatusWarnLogOfZero);
  EXPECT_EQ(sum, -Infinity<Float32>);
  EXPECT_EQ(vrksSumLn_16s32f(negativeFirst.data(), 2, &sum), StatusWarnLogOfNegative);
  EXPECT_TRUE(SameBits(std::vector{sum}, std::vector{DefaultNaN<Float32>}));

  const Float32 signalling = std::bit_cast<Float32>(0x7F80'0001u);
  struct Case {
    std::vector<Float32> x;
    StatusCode status;
    Float32 sum;
  };
  // Whatever follows the first NaN, zero or negative has no effect on sum or status: a zero after
  // a NaN still leaves StatusOk. The signalling NaN comes out as the quiet positive one.
  for (const Case& c :
       {Case{{2, NaN<Float32>, 0.0f}, StatusOk, PositiveNaN32}, Case{{2, signalling, -1}, StatusOk, PositiveNaN32},
        Case{{2, 0.0f, 3}, StatusWarnLogOfZero, -Infinity<Float32>},
        Case{{2, -0.0f, 3}, StatusWarnLogOfNegative, DefaultNaN<Float32>},
        Case{{2, Infinity<Float32>, 3}, StatusOk, Infinity<Float32>}, Case{{1e-45f}, StatusOk, -103.27893f}}) {
    EXPECT_EQ(vrksSumLn_32f(c.x.data(), Length(c.x), &sum), c.status);
    EXPECT_TRUE(SameBits(std::vector{sum}, std::vector{c.sum}));
  }
  Float64 wide = 0;
  const std::vector<Float64> w = {2, -0.0};
  EXPECT_EQ(vrksSumLn_64f(w.data(), 2, &wide), StatusWarnLogOfNegative);
  EXPECT_TRUE(SameBits(std::vector{wide}, std::vector{DefaultNaN<Float64>}));
  EXPECT_EQ(vrksSumLn_64f(w.data(), 2, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksSumLn_64f(w.data(), 0, &wide), StatusBadLength);
}

Int32 Decibels(Int32 x, int s) {
  Int32 y;
  EXPECT_EQ(vrks10Log10_32s_Sfs(&x, &y, 1, s), StatusOk);
  return y;
}

TEST(Decibels, MoveInTwoDecibelStepsAtNonNegativeScaleFactors) {
  const std::vector<std::pair<Int32, Int32>> atZero = {
      {1, 0},   {2, 3},   {3, 5},   {6, 8},           {7, 8},           {8, 9},          {14, 11},
      {15, 12}, {22, 12}, {23, 14}, {2147483647, 93}, {1412537544, 90}, {1412537545, 92}};
  for (const auto& [x, y] : atZero) EXPECT_EQ(Decibels(x, 0), y) << x;
  // Between 14 and 1412537545 the value is the rounded one with its lowest bit cleared.
  std::mt19937 random(33);
  for (int i = 0; i < 20000; ++i) {
    const Int32 x = Int32(random() >> (1 + random() % 31)) + 1;
    const long double db = 10 * log10l(x);
    const Int32 rounded = Int32(std::lround(db));
    // Halving, flooring and doubling clears the lowest bit of the rounded value. For 22, db is
    // 13.42, and floor(13.92 / 2)·2 gives 12 where plain rounding gives 13.
    const Int32 expected = x <= 14 || x >= 1412537545 ? rounded : Int32(std::floor((db + 0.5L) / 2)) * 2;
    ASSERT_EQ(Decibels(x, 0), expected) << x;
    // Positive scale factors shift the result for scale factor 0, even steps included: 22 gives
    // 12, and 12 >> 3 is 1.
    ASSERT_EQ(Decibels(x, 3), expected >> 3) << x;
  }
  EXPECT_EQ(Decibels(8, 1), 4);
  EXPECT_EQ(Decibels(100, 1), 10);
  EXPECT_EQ(Decibels(2147483647, 1), 46);
  EXPECT_EQ(Decibels(2147483647, 6), 1);
  EXPECT_EQ(Decibels(2147483647, 7), 0);
  EXPECT_EQ(Decibels(2147483647, INT_MAX), 0);
}

TEST(Decibels, NegativeScaleFactorsAreEvaluated) {
  const std::vector<Int32> x = {2, 7, 10, 100, 2147483647};
  // Negative scale factors round the scaled value directly, without the even steps: 7 at -1 is
  // 16.9, giving 17.
  for (const auto& [s, expected] :
       std::vector<std::pair<int, std::vector<Int32>>>{{-1, {6, 17, 20, 40, 187}}, {-5, {96, 270, 320, 640, 2986}}}) {
    std::vector<Int32> y = x;
    EXPECT_EQ(vrks10Log10_32s_ISfs(y.data(), Length(y), s), StatusOk);
    EXPECT_EQ(y, expected) << s;
  }
  EXPECT_EQ(Decibels(2, -29), Int32(std::floor(10 * std::log10(2.0) * 0x1p29 + 0.5)));
  EXPECT_EQ(Decibels(7, -29), INT_MAX);
  for (const int s : {INT_MIN, -1100, -30, -1, 0, 5, INT_MAX}) EXPECT_EQ(Decibels(1, s), 0) << s;
  EXPECT_EQ(Decibels(2, INT_MIN), INT_MAX);
  // The marker INT_MIN is stored unscaled, even at 40, where a regular element would shrink to 0.
  for (const int s : {INT_MIN, -3, 0, 40}) {
    std::vector<Int32> a = {5, 0, -3}, b = {5, -3, 0};
    EXPECT_EQ(vrks10Log10_32s_ISfs(a.data(), 3, s), StatusWarnLogOfZero);
    EXPECT_EQ(vrks10Log10_32s_ISfs(b.data(), 3, s), StatusWarnLogOfNegative);
    EXPECT_EQ(a[1], INT_MIN);
    EXPECT_EQ(a[2], INT_MIN);
    EXPECT_EQ(b[1], INT_MIN);
  }
}

}  // namespace
}  // namespace vrks::test

/*
 * Checks the conversions from wide or floating values to narrower integers: truncation, the
 * rounding rules, saturation and scaling by a power of two. Scale is compared with a long double
 * reference over a grid of values, factors and types, and the form handed out by WithScaling is
 * then compared with Scale, so both rest on the same reference.
 */
#include "common/scaling.h"

#include "support/support.h"

namespace vrks::test {
namespace {

TEST(TruncateToInt32, DropsTheFractionAndMarksWhatDoesNotFit) {
  // INT_MIN is both a real result and the marker: -2147483648.9 truncates to it, while
  // 2147483648.0, infinity and NaN have no Int32 value.
  const std::pair<Float64, Int32> cases[] = {{2.9, 2},
                                             {-2.9, -2},
                                             {2147483647.9, INT_MAX},
                                             {-2147483648.9, INT_MIN},
                                             {2147483648.0, INT_MIN},
                                             {Infinity<Float64>, INT_MIN},
                                             {NaN<Float64>, INT_MIN}};
  // Through a volatile, since a compiler that folds the instruction need not do as the processor does.
  for (const auto& [x, expected] : cases) {
    const volatile Float64 operand = x;
    EXPECT_EQ(TruncateToInt32(operand), expected) << x;
  }
}

TEST(RoundSaturate, FollowsItsRule) {
  EXPECT_EQ((RoundSaturate<Int16, HalfToEven>(2.5)), 2);
  EXPECT_EQ((RoundSaturate<Int16, HalfAway>(-2.5)), -3);
  // This is the largest double below one half: adding 0.5 to it rounds to 1.0, so the
  // add-and-truncate rule gives 1 where HalfAway gives 0.
  EXPECT_EQ((RoundSaturate<Int16, HalfAway>(0.49999999999999994)), 0);
  EXPECT_EQ((RoundSaturate<Int16, AddHalfAndTruncate>(0.49999999999999994)), 1);
  EXPECT_EQ((RoundSaturate<Int32, HalfAway>(1e300)), INT_MAX);
  EXPECT_EQ((RoundSaturate<Int32, AddHalfAndTruncate>(-1e300)), INT_MIN);
  EXPECT_EQ((RoundSaturate<UInt8, TowardZero>(-7.0)), 0);
}

TEST(PowerOfTwo, AgreesWithLdexp) {
  // The exponents run past both ends of Float64, where the result is 0 below and infinity above.
  for (int e = -1100; e <= 1100; ++e) ASSERT_EQ(PowerOfTwo(e), std::ldexp(1.0, e)) << e;
}

/// Holds Scale against long double, which has the 64 bits to do the same exactly.
template <class T, class W, class Rounding>
void ExpectScalesLike(long double (*round)(long double)) {
  using Exact = std::conditional_t<sizeof(W) == 4, Int32, Int64>;
  std::vector<Exact> values = Noise<Exact>(40);
  values.insert(values.end(), {Lowest<Exact>, Highest<Exact>, Lowest<Exact> / 2, 32767, 32768, -32769});
  for (int small = -12; small <= 12; ++small) values.push_back(small);

  for (int scaleFactor = -140; scaleFactor <= 140; ++scaleFactor) {
    for (const Exact value : values) {
      const long double exact = round(std::ldexp(static_cast<long double>(value), -scaleFactor));
      // Clamping comes before the cast, since converting a floating value outside the range of T
      // is undefined.
      const T expected = T(std::clamp<long double>(exact, Lowest<T>, Highest<T>));
      ASSERT_EQ((Scale<T, Rounding>(W(value), scaleFactor)), expected) << value << " at " << scaleFactor;
    }
    // The loops' form of the rule, with its limits set once per call, gives the same.
    WithScaling<T, W, Rounding>(scaleFactor, [&](auto scale) {
      for (const Exact value : values)
        ASSERT_EQ(scale(W(value)), (Scale<T, Rounding>(W(value), scaleFactor))) << value << " at " << scaleFactor;
    });
  }
}

template <class T, class W>
void ExpectEveryRule() {
  ExpectScalesLike<T, W, HalfToEven>(nearbyintl);
  ExpectScalesLike<T, W, HalfAway>(roundl);
  ExpectScalesLike<T, W, TowardZero>(truncl);
  ExpectScalesLike<T, W, Floor>(floorl);
  // Ties go towards positive infinity: -2.5 has floor -3 and fraction 0.5, which gives -2.
  ExpectScalesLike<T, W, HalfUp>([](long double x) { return floorl(x) + (x - floorl(x) >= 0.5L); });
}

TEST(Scale, IsExactForEveryRuleAndWidth) {
  ExpectEveryRule<UInt8, Int32>();
  ExpectEveryRule<Int8, Int32>();
  ExpectEveryRule<Int16, Int32>();
  ExpectEveryRule<UInt32, Int64>();
  ExpectEveryRule<Int64, Int64>();
  ExpectEveryRule<Int64, Int128>();
  ExpectEveryRule<UInt64, Int128>();
  // INT_MIN has no positive counterpart in Int32, so this factor cannot simply be negated; the
  // huge product saturates.
  EXPECT_EQ(Scale<Int16>(-1, INT_MIN), -32768);
  EXPECT_EQ(Scale<Int16>(INT_MIN, INT_MAX), 0);
}

TEST(Int128, HoldsEveryProductOfTwo64BitValues) {
  EXPECT_TRUE(Int128(INT64_MIN) * INT64_MIN == Int128(1) << 126);
  // (2^64 - 1) * -3 = 3 - 3 * 2^64, which needs the sign carried into the upper half.
  EXPECT_TRUE(Int128(UINT64_MAX) * -3 == 3 - (Int128(3) << 64));
  const Int128 product = Int128(0x123456789ABCDEF0) * 0x7EDCBA9876543210;
  EXPECT_EQ(UInt64(product >> 64), 0x090574CE8A1F04AAu);
  EXPECT_EQ(UInt64(product), 0x236D88FE5618CF00u);
}

}  // namespace
}  // namespace vrks::test

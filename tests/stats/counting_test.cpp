/*
 * Pins down how zero crossings are counted under three definitions, and how many elements lie
 * strictly between two bounds. Crossings turns a measuring call into a plain value, so that a test
 * line reads as data, definition and expected count. The remaining tests call the functions
 * directly, because they look at status codes and at whether a result was written.
 */
#include "support/support.h"

namespace vrks::test {
namespace {

template <class T>
Float32 Crossings(StatusCode (*measure)(const T*, int, Float32*, int), std::vector<T> x, int type) {
  // No count can be -1, so a call that reports success without writing is noticed.
  Float32 result = -1;
  EXPECT_EQ(measure(x.data(), Length(x), &result, type), StatusOk);
  return result;
}

TEST(ZeroCrossing, CountsByEachDefinition) {
  const std::vector<Int16> x = {1, -1, 1, 0, -1};
  // The product form counts negative products of neighbours, here the first two pairs. The sign
  // bits are 0, 1, 0, 0, 1, which change three times. The signs 1, -1, 1, 0, -1 differ by 2, 2, 1
  // and 1, and half of that total of 6 is 3.
  EXPECT_EQ(Crossings(vrksZeroCrossing_16s32f, x, ZeroCrossingProduct), 2);
  EXPECT_EQ(Crossings(vrksZeroCrossing_16s32f, x, ZeroCrossingSignBit), 3);
  EXPECT_EQ(Crossings(vrksZeroCrossing_16s32f, x, ZeroCrossingSignDiff), 3);
  // For the sign difference the total is 1, and the integer version drops the half that the float
  // version below returns as 0.5.
  for (int type : {0, 1, 2}) EXPECT_EQ(Crossings(vrksZeroCrossing_16s32f, {1, 0}, type), 0);
  // The product of the extremes needs all 32 bits.
  EXPECT_EQ(Crossings(vrksZeroCrossing_16s32f, {-32768, 32767, -32768}, ZeroCrossingProduct), 2);

  EXPECT_EQ(Crossings(vrksZeroCrossing_32f, {1.0f, 0.0f}, ZeroCrossingSignDiff), 0.5f);
  EXPECT_EQ(Crossings(vrksZeroCrossing_32f, {1.0f, -0.0f}, ZeroCrossingProduct), 0);
  EXPECT_EQ(Crossings(vrksZeroCrossing_32f, {1.0f, -0.0f}, ZeroCrossingSignBit), 1);
  EXPECT_EQ(Crossings(vrksZeroCrossing_32f, {1.0f, -0.0f}, ZeroCrossingSignDiff), 0.5f);
  const Float32 negativeNaN = -NaN<Float32>;
  // A product with NaN is not below zero and counts nothing. The sign bit of a NaN counts like
  // that of a number, and in the sign difference NaN acts as a zero: (1 + 1)/2 = 1.
  EXPECT_EQ(Crossings(vrksZeroCrossing_32f, {-1.0f, NaN<Float32>, 1.0f}, ZeroCrossingProduct), 0);
  EXPECT_EQ(Crossings(vrksZeroCrossing_32f, {1.0f, negativeNaN, 1.0f}, ZeroCrossingSignBit), 2);
  EXPECT_EQ(Crossings(vrksZeroCrossing_32f, {-1.0f, NaN<Float32>, 1.0f}, ZeroCrossingSignDiff), 1);
  // 1e-30 squared is below the smallest single, but not below the smallest double.
  EXPECT_EQ(Crossings(vrksZeroCrossing_32f, {1e-30f, -1e-30f}, ZeroCrossingProduct), 1);

  // A long alternating signal, each position adding 2 to the type 2 total.
  std::vector<Int16> alternating(100001);
  for (size_t i = 0; i < alternating.size(); ++i) alternating[i] = i % 2 ? -5 : 5;
  EXPECT_EQ(Crossings(vrksZeroCrossing_16s32f, alternating, ZeroCrossingSignDiff), 100000);
}

TEST(ZeroCrossing, RefusesOnlyZeroLengthsAndUnknownTypes) {
  const Int16 x[4] = {1, -1, 1, -1};
  Float32 result = -1;
  // With one element there are no neighbours to compare, and negative lengths behave the same; 0
  // alone is refused.
  for (int len : {1, -5, INT_MIN}) {
    result = -1;
    EXPECT_EQ(vrksZeroCrossing_16s32f(x, len, &result, 0), StatusOk);
    EXPECT_EQ(result, 0);
  }
  result = -1;
  EXPECT_EQ(vrksZeroCrossing_16s32f(x, 0, &result, 0), StatusBadLength);
  EXPECT_EQ(vrksZeroCrossing_16s32f(x, 4, &result, 3), StatusBadCrossingType);
  EXPECT_EQ(vrksZeroCrossing_16s32f(x, 4, &result, -1), StatusBadCrossingType);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(vrksZeroCrossing_16s32f(nullptr, 0, &result, 3), StatusNullPointer);
  const Float32 y = 1;
  ExpectRefusesNulls(vrksZeroCrossing_32f, &y, 1, &result, 0);
}

TEST(CountInRange, ExcludesBothBounds) {
  const Int32 x[] = {1, 2, 3, 4, 5};
  int count = -1;
  // Only 3 and 4 lie strictly between 2 and 5. Swapped bounds give an empty range, not an error.
  ASSERT_EQ(vrksCountInRange_32s(x, 5, &count, 2, 5), StatusOk);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(vrksCountInRange_32s(x, 5, &count, 5, 2), StatusOk);
  EXPECT_EQ(count, 0);
  ASSERT_EQ(vrksCountInRange_32s(x, 5, &count, INT_MIN, INT_MAX), StatusOk);
  EXPECT_EQ(count, 5);
  const Int32 extremes[] = {INT_MIN, INT_MAX, -1};
  ASSERT_EQ(vrksCountInRange_32s(extremes, 3, &count, INT_MIN, INT_MAX), StatusOk);
  EXPECT_EQ(count, 1);
  ExpectRefusesNulls(vrksCountInRange_32s, x, 5, &count, 0, 1);
  EXPECT_EQ(vrksCountInRange_32s(x, 0, &count, 0, 1), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

/*
 * Checks three generators of test signals: the Jaehne vector, a sine whose phase grows with n²,
 * and the straight lines of Ramp and Slope. Jaehne is compared with worked values and with the
 * extremes of each type. For the lines, ExpectLines sends one table of offsets and slopes through
 * each element type and compares the output with Line, which computes every element on its own in
 * long double. Further tests fix single Slope results near the bounds and the order of argument
 * errors.
 */
#include <algorithm>

#include "support/support.h"

namespace vrks::test {
namespace {

// Element n is magn · sin(π · n² / (2 · len)): for n = 5 of 10 the angle is 225 degrees, which
// gives -707.107.
TEST(Jaehne, GivesTheWorkedValues) {
  std::vector<Float32> single(10);
  ASSERT_EQ(vrksVectorJaehne_32f(single.data(), 10, 1000), StatusOk);
  const std::vector<Float64> expected = {0,        156.434,  587.785, 987.688,  587.785,
                                         -707.107, -587.785, 987.688, -587.785, 156.434};
  for (int n = 0; n < 10; ++n) EXPECT_NEAR(single[n], expected[n], 5e-4) << n;

  std::vector<Int16> signed16(10);
  ASSERT_EQ(vrksVectorJaehne_16s(signed16.data(), 10, 1000), StatusOk);
  EXPECT_EQ(signed16, (std::vector<Int16>{0, 156, 588, 988, 588, -707, -588, 988, -588, 156}));
  // The unsigned values match a sine of half the magnitude, rounded and then raised by its lowest
  // value. For n = 2, 500 · 0.5878 rounds to 294, and 294 + 354 = 648; the lowest element, -354,
  // becomes 0.
  std::vector<UInt16> unsigned16(10);
  ASSERT_EQ(vrksVectorJaehne_16u(unsigned16.data(), 10, 1000), StatusOk);
  EXPECT_EQ(unsigned16, (std::vector<UInt16>{354, 432, 648, 848, 648, 0, 60, 848, 60, 432}));
}

template <class T>
void ExpectJaehneEdges(StatusCode (*jaehne)(T*, int, T)) {
  // The only element has sin 0, and the start value 7 proves that it was written.
  T one = T(7);
  ASSERT_EQ(jaehne(&one, 1, T(100)), StatusOk);
  EXPECT_EQ(one, T(0));
  EXPECT_EQ(jaehne(nullptr, 1, T(1)), StatusNullPointer);
  EXPECT_EQ(jaehne(&one, 0, T(1)), StatusBadLength);
  // Only signed types can hold a negative magnitude. A null pointer is reported ahead of it.
  if constexpr (std::is_signed_v<T>) {
    EXPECT_EQ(jaehne(&one, 1, T(-1)), StatusBadJaehneMagnitude);
    EXPECT_EQ(jaehne(nullptr, 0, T(-1)), StatusNullPointer);
  }
  // Exact symmetric values where the sine is exact: n² / (2·len) = 1/2 at n = 4 of 16.
  std::vector<T> dst(16);
  ASSERT_EQ(jaehne(dst.data(), 16, std::numeric_limits<T>::max()), StatusOk);
  if constexpr (std::is_unsigned_v<T>) {
    // The peak is one above the signed range before the lowest value is subtracted; it must not wrap.
    EXPECT_EQ(dst[4], *std::max_element(dst.begin(), dst.end()));
    EXPECT_EQ(*std::min_element(dst.begin(), dst.end()), T(0));
    if constexpr (sizeof(T) == 1) {
      EXPECT_EQ(dst[4], 255);
    }
  } else {
    EXPECT_EQ(dst[4], std::numeric_limits<T>::max());
  }
}

TEST(Jaehne, HandlesTheEdgesOfEveryType) {
  ExpectJaehneEdges(vrksVectorJaehne_8u);
  ExpectJaehneEdges(vrksVectorJaehne_8s);
  ExpectJaehneEdges(vrksVectorJaehne_16u);
  ExpectJaehneEdges(vrksVectorJaehne_16s);
  ExpectJaehneEdges(vrksVectorJaehne_32u);
  ExpectJaehneEdges(vrksVectorJaehne_32s);
  ExpectJaehneEdges(vrksVectorJaehne_32f);
  ExpectJaehneEdges(vrksVectorJaehne_64f);
  Float64 zero[3];
  // Negative zero is not less than zero, so it counts as a valid magnitude.
  EXPECT_EQ(vrksVectorJaehne_64f(zero, 3, -0.0), StatusOk);
  EXPECT_EQ(zero[2], 0);
}

/// offset + slope·n rounded half away from zero and saturated, in long double.
template <class T>
T Line(long double offset, long double slope, int n) {
  const long double v = offset + slope * n;
  if constexpr (std::floating_point<T>) {
    return T(v);
  } else {
    // Adding or subtracting a half by sign rounds ties away from zero: -10.5 becomes ceil(-11) =
    // -11, and 10.3 becomes floor(10.8) = 10.
    const long double rounded = v < 0 ? std::ceil(v - 0.5L) : std::floor(v + 0.5L);
    // The clamp comes before the conversion, because converting a value outside the range of T is
    // undefined.
    return T(std::clamp<long double>(rounded, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
  }
}

template <class T, class P>
void ExpectLines(StatusCode (*line)(T*, int, P, P), int tolerance) {
  const long double top = std::numeric_limits<T>::max(), bottom = std::numeric_limits<T>::lowest();
  const long double span = top - bottom;
  // The cases cover ties, lines that start at or beyond a bound, and lines that cross the range.
  // With a slope of span / 37 the line reaches the other bound at element 37, so the last of the
  // 60 elements are saturated. With span · 1e4 everything after element 0 is.
  const std::vector<std::pair<long double, long double>> cases = {{0, 1},
                                                                  {0.5, 0},
                                                                  {-0.5, 0},
                                                                  {10.3, 0},
                                                                  {-10.5, 0},
                                                                  {3.25, 0.5},
                                                                  {top, 1},
                                                                  {bottom, -1},
                                                                  {top + 1e3, 7},
                                                                  {bottom - 1e3, -7},
                                                                  {bottom, span / 37},
                                                                  {top, -span / 37},
                                                                  {0, span * 1e4},
                                                                  {0, -span * 1e4},
                                                                  {bottom / 2, 1},
                                                                  {top / 3, -span / 1e3}};
  for (const auto& [offset, slope] : cases) {
    // For floating-point types each case built from top, bottom or span is beyond 1e30 and is
    // skipped, which leaves the first six.
    if (std::floating_point<T> && std::fabs(offset) + std::fabs(slope) > 1e30L) continue;
    constexpr int Len = 60;
    std::vector<T> dst(Len);
    ASSERT_EQ(line(dst.data(), Len, P(offset), P(slope)), StatusOk);
    for (int n = 0; n < Len; ++n) {
      // The offset and slope pass through P first, so the reference works from the same rounded
      // parameters as the function under test.
      const T expected = Line<T>(P(offset), P(slope), n);
      if constexpr (std::floating_point<T>) {
        ASSERT_NEAR(dst[n], expected, std::fabs(expected) * 1e-6) << offset << " " << slope << " " << n;
      } else {
        // The difference is taken in Float64, since subtracting unsigned values would wrap when
        // the result is one too low.
        ASSERT_LE(std::abs(Float64(dst[n]) - Float64(expected)), tolerance) << offset << " " << slope << " " << n;
      }
    }
  }
}

// Ramp must match the reference exactly for integers, while Slope below may differ by one. For
// floating-point types the tolerance argument is not used; they are held to a relative 1e-6.
TEST(Ramp, RoundsAndSaturatesEachElement) {
  ExpectLines(vrksVectorRamp_8u, 0);
  ExpectLines(vrksVectorRamp_8s, 0);
  ExpectLines(vrksVectorRamp_16u, 0);
  ExpectLines(vrksVectorRamp_16s, 0);
  ExpectLines(vrksVectorRamp_32u, 0);
  ExpectLines(vrksVectorRamp_32s, 0);
  ExpectLines(vrksVectorRamp_32f, 0);
  ExpectLines(vrksVectorRamp_64f, 0);
}

TEST(Slope, FillsTheSaturatedStretchesAndRoundsTheMiddle) {
  ExpectLines(vrksVectorSlope_8u, 1);
  ExpectLines(vrksVectorSlope_8s, 1);
  ExpectLines(vrksVectorSlope_16u, 1);
  ExpectLines(vrksVectorSlope_16s, 1);
  ExpectLines(vrksVectorSlope_32u, 1);
  ExpectLines(vrksVectorSlope_32s, 1);
  ExpectLines(vrksVectorSlope_32f, 0);
  ExpectLines(vrksVectorSlope_64f, 0);
}

TEST(Slope, GivesTheWorkedValues) {
  std::vector<Int16> dst(40);
  ASSERT_EQ(vrksVectorSlope_16s(dst.data(), 40, 0, 1000), StatusOk);
  // 32 · 1000 = 32000 still fits in Int16, while 33000 does not, so saturation begins at element
  // 33.
  for (int k = 0; k < 40; ++k) EXPECT_EQ(dst[k], k <= 32 ? 1000 * k : 32767) << k;
  ASSERT_EQ(vrksVectorSlope_16s(dst.data(), 40, 40000, 1), StatusOk);
  EXPECT_EQ(dst, std::vector<Int16>(40, 32767));
  ASSERT_EQ(vrksVectorSlope_16s(dst.data(), 40, -40000, -1), StatusOk);
  EXPECT_EQ(dst, std::vector<Int16>(40, -32768));
  for (const auto& [offset, value] : {std::pair{10.3f, 10}, {-10.5f, -11}, {99999.0f, 32767}}) {
    ASSERT_EQ(vrksVectorSlope_16s(dst.data(), 40, offset, 0), StatusOk);
    EXPECT_EQ(dst, std::vector<Int16>(40, Int16(value)));
  }
}

// With a steep line the counts of the saturated stretches used to be rounded, so that an element beyond a bound
// wrapped, or one inside it was filled with the bound.
TEST(Slope, SteepLinesSaturateFromTheFirstElement) {
  std::vector<Int16> dst(4);
  // The line starts one above the largest Int16 and rises by 1e8 a step, so no element is inside
  // the range.
  ASSERT_EQ(vrksVectorSlope_16s(dst.data(), 4, 32768, 1e8f), StatusOk);
  EXPECT_EQ(dst, std::vector<Int16>(4, 32767));
  ASSERT_EQ(vrksVectorSlope_16s(dst.data(), 4, 0, -1e13f), StatusOk);
  EXPECT_EQ(dst, (std::vector<Int16>{0, -32768, -32768, -32768}));
  std::vector<UInt8> bytes(3);
  // 254.6, 254.601 and 254.602 are below the bound, and reach 255 by rounding alone.
  ASSERT_EQ(vrksVectorSlope_8u(bytes.data(), 3, 254.6f, 1e-3f), StatusOk);
  EXPECT_EQ(bytes, std::vector<UInt8>(3, 255));
  std::vector<Int32> words(3);
  // The first element rounds to exactly INT32_MIN, and the next is already near 1e12, so a single
  // step crosses the whole range.
  ASSERT_EQ(vrksVectorSlope_32s(words.data(), 3, -2147483648.4, 1e12), StatusOk);
  EXPECT_EQ(words, (std::vector<Int32>{INT32_MIN, INT32_MAX, INT32_MAX}));
}

TEST(RampAndSlope, RefuseNullsAndLengths) {
  Int16 x;
  EXPECT_EQ(vrksVectorRamp_16s(nullptr, 1, 0, 1), StatusNullPointer);
  EXPECT_EQ(vrksVectorRamp_16s(&x, 0, 0, 1), StatusBadLength);
  // With a null pointer and a zero length together, the pointer is reported.
  EXPECT_EQ(vrksVectorSlope_16s(nullptr, 0, 0, 1), StatusNullPointer);
  EXPECT_EQ(vrksVectorSlope_16s(&x, -5, 0, 1), StatusBadLength);
  Float64 y;
  EXPECT_EQ(vrksVectorSlope_64f(&y, 0, 0, 1), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

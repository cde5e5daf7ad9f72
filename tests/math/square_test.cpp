/*
 * Compares the squaring functions with results computed in long double or worked out by hand. For
 * integers the square is multiplied by 2^-s, rounded half to even and saturated, and Scaled
 * supplies that rule to the real and the complex tests alike. Where both forms run on the same
 * data, the out-of-place one goes first, because the in-place one overwrites its source. The
 * floating-point tests take no scale factor and look at rounding, overflow and cancellation.
 */
#include <random>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

/// value·2^-s rounded half to even and saturated, in long double, which holds every value here exactly.
template <class T>
T Scaled(long double value, int s) {
  // The clamp keeps -s from overflowing at INT_MIN and loses nothing: the values passed in are at
  // most 2^32 in magnitude, so 2^-100 already takes them to 0, and 2^100 takes a non-zero one past
  // the limits of T.
  const long double scaled = std::ldexp(value, -std::clamp(s, -100, 100));
  return T(
      std::clamp<long double>(std::nearbyint(scaled), std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

template <class T>
void ExpectIntegerSquares(StatusCode (*square)(const T*, T*, int, int), StatusCode (*inPlace)(T*, int, int)) {
  std::vector<T> src = Noise<T>(600, 3);
  // The limits, and the values around those whose squares leave 8 and 16 bits.
  for (const T x : {std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), T(0), T(1), T(15), T(16), T(181),
                    T(182), T(255)})
    src.push_back(x);
  std::vector<int> scaleFactors = {INT_MIN, INT_MAX};
  // 65535² is just below 2^32, so from s = 33 on even the largest square rounds to 0, while at s =
  // -16 a square of 1 becomes 65536 and saturates in 16 bits.
  for (int s = -40; s <= 40; ++s) scaleFactors.push_back(s);
  for (const int s : scaleFactors) {
    std::vector<T> dst(src.size()), expected(src.size());
    // The cast comes before the multiplication because 16-bit operands are promoted to int, where
    // 65535² = 4294836225 would overflow.
    for (size_t i = 0; i < src.size(); ++i) expected[i] = Scaled<T>(static_cast<long double>(src[i]) * src[i], s);
    ASSERT_EQ(square(src.data(), dst.data(), Length(src), s), StatusOk);
    EXPECT_EQ(dst, expected) << "scale factor " << s;
    dst = src;
    ASSERT_EQ(inPlace(dst.data(), Length(dst), s), StatusOk);
    EXPECT_EQ(dst, expected) << "in place, scale factor " << s;
  }
}

TEST(Sqr, IntegerSquaresFollowTheScalingRule) {
  ExpectIntegerSquares(vrksSqr_8u_Sfs, vrksSqr_8u_ISfs);
  ExpectIntegerSquares(vrksSqr_16u_Sfs, vrksSqr_16u_ISfs);
  ExpectIntegerSquares(vrksSqr_16s_Sfs, vrksSqr_16s_ISfs);
}

TEST(Sqr, WorkedIntegerValues) {
  const auto sqr16s = [](Int16 x, int s) {
    Int16 y;
    vrksSqr_16s_Sfs(&x, &y, 1, s);
    return y;
  };
  EXPECT_EQ(sqr16s(181, 0), 32761);
  EXPECT_EQ(sqr16s(182, 0), 32767);
  EXPECT_EQ(sqr16s(3, 1), 4);
  EXPECT_EQ(sqr16s(5, 1), 12);
  EXPECT_EQ(sqr16s(6, 2), 9);
  EXPECT_EQ(sqr16s(1, INT_MIN), 32767);
  EXPECT_EQ(sqr16s(-32768, 30), 1);
  EXPECT_EQ(sqr16s(-32768, 31), 0);
  // The two squares lie on either side of 2^31, half of the divisor 2^32: 2147395600 rounds to 0
  // and 2147488281 to 1.
  UInt16 big[2] = {46340, 46341};
  vrksSqr_16u_ISfs(big, 2, 32);
  EXPECT_EQ(big[0], 0);
  EXPECT_EQ(big[1], 1);
}

TEST(Sqr, ComplexIntegerSquares) {
  std::vector<ComplexInt16> src = Noise<ComplexInt16>(500, 4);
  src.insert(src.end(), {{-32768, -32768}, {3, 4}, {0, 1}, {1, 1}, {-32768, 32767}});
  for (const int s : {INT_MIN, -16, -15, -1, 0, 1, 2, 16, 17, 31, 32, INT_MAX}) {
    std::vector<ComplexInt16> dst(src.size());
    ASSERT_EQ(vrksSqr_16sc_Sfs(src.data(), dst.data(), Length(src), s), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) {
      const long double a = src[i].re, b = src[i].im;
      const ComplexInt16 expected = {Scaled<Int16>(a * a - b * b, s), Scaled<Int16>(2 * a * b, s)};
      ASSERT_EQ(dst[i], expected) << src[i] << " at " << s;
    }
    std::vector<ComplexInt16> inPlace = src;
    vrksSqr_16sc_ISfs(inPlace.data(), Length(inPlace), s);
    EXPECT_EQ(inPlace, dst);
  }
  ComplexInt16 z[3] = {{-32768, -32768}, {0, 1}, {1, 1}};
  // Length 1 leaves z[1] and z[2] untouched for the next call. There (0, 1)² = (-1, 0) times 2^15
  // just fits as -32768, while (1, 1)² = (0, 2) becomes 65536 and saturates.
  vrksSqr_16sc_ISfs(z, 1, 31);
  EXPECT_EQ(z[0], (ComplexInt16{0, 1}));
  vrksSqr_16sc_ISfs(z + 1, 2, -15);
  EXPECT_EQ(z[1], (ComplexInt16{-32768, 0}));
  EXPECT_EQ(z[2], (ComplexInt16{0, 32767}));
}

TEST(Sqr, FloatSquaresRoundOnce) {
  const std::vector<Float32> x = {3, -1.5f, 1e20f, 1.1f};
  std::vector<Float32> y(4);
  EXPECT_EQ(vrksSqr_32f(x.data(), y.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(y, {9, 2.25f, Infinity<Float32>, 1.1f * 1.1f}));
  std::vector<Float32> inPlace = x;
  EXPECT_EQ(vrksSqr_32f_I(inPlace.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(inPlace, y));
  const std::vector<Float64> d = {3, -1.5, 1e200, 1.1};
  std::vector<Float64> e(4), f = d;
  EXPECT_EQ(vrksSqr_64f(d.data(), e.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(e, {9, 2.25, Infinity<Float64>, 1.1 * 1.1}));
  EXPECT_EQ(vrksSqr_64f_I(f.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(f, e));

  // Single parts whose squares nearly cancel: the real part is exact in double before its one rounding.
  const Float32 a = 1.0000001f, b = 1.0f;
  // a is 1 + 2^-23, so the real part is 2^-22 + 2^-46. Double holds a² exactly, which leaves the
  // conversion to single as the one rounding.
  ComplexFloat32 z[2] = {{a, b}, {3, 4}};
  ComplexFloat32 w[2];
  EXPECT_EQ(vrksSqr_32fc(z, w, 2), StatusOk);
  EXPECT_EQ(vrksSqr_32fc_I(z, 2), StatusOk);
  EXPECT_EQ(z[0], (ComplexFloat32{Float32(Float64(a) * a - 1), Float32(2.0 * a)}));
  EXPECT_EQ(z[1], (ComplexFloat32{-7, 24}));
  EXPECT_EQ(w[0], z[0]);
  EXPECT_EQ(w[1], z[1]);
}

TEST(Sqr, ComplexDoublesKeepTheRangeOfTheirResult) {
  // The parts of a result must survive overflowing squares. For the first value a² - b² would be
  // infinity minus infinity, a NaN, where 0 is expected. For the second, 25·2^1020 and 16·2^1020
  // both overflow, yet their difference 9·2^1020 is a finite double.
  const std::vector<ComplexFloat64> src = {{1e200, 1e200}, {5 * 0x1p510, 4 * 0x1p510}, {3, 4}, {Infinity<Float64>, 1}};
  std::vector<ComplexFloat64> dst(src.size());
  ASSERT_EQ(vrksSqr_64fc(src.data(), dst.data(), Length(src)), StatusOk);
  EXPECT_EQ(dst[0], (ComplexFloat64{0, Infinity<Float64>}));
  EXPECT_EQ(dst[1].re, 9 * 0x1p1020);
  EXPECT_EQ(dst[1].im, Infinity<Float64>);
  EXPECT_EQ(dst[2], (ComplexFloat64{-7, 24}));
  EXPECT_EQ(dst[3].re, Infinity<Float64>);
}

TEST(Sqr, RefusesNullsAndShortVectors) {
  Int16 x = 0;
  EXPECT_EQ(vrksSqr_16s_Sfs(nullptr, &x, 1, 0), StatusNullPointer);
  EXPECT_EQ(vrksSqr_16s_Sfs(&x, &x, 0, 40), StatusBadLength);
  // Both arguments are bad here, and the null pointer is the one reported.
  EXPECT_EQ(vrksSqr_64fc_I(nullptr, 0), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

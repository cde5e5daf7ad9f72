/*
 * Checks the Kaiser window functions against weights computed in long double from a power series.
 * ExpectKaiser runs the out-of-place and in-place forms of one element type over a list of
 * lengths, compares each result with the input times KaiserWeight, then tries null pointers and a
 * zero length. The other tests pin exact bits for a zero or negated alpha, the results for an
 * infinite or NaN alpha, the largest alpha accepted and the order in which bad arguments are
 * reported.
 */
#include "support/support.h"

namespace vrks::test {
namespace {

/// I0 by its power series.
long double I0(long double x) {
  // Each term is the one before times (x / 2k)². For x = 2 the terms run 1, 1, 0.25, 0.0278 and
  // the sum tends to 2.2796. Only squares of x enter, so its sign has no effect.
  long double sum = 1, term = 1;
  for (int k = 1; k < 500; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
    if (term < sum * 1e-21L) break;
  }
  return sum;
}

// At both ends the root is 0 and the weight is 1 / I0(alpha · (len - 1) / 2). In the middle of an
// odd length the root equals (len - 1) / 2 and the weight is 1.
long double KaiserWeight(int n, int len, long double alpha) {
  return I0(alpha * std::sqrt((long double)n * (len - 1 - n))) / I0(alpha * (len - 1) / 2);
}

template <class T, class A>
void ExpectKaiser(StatusCode (*out)(const T*, T*, int, A), StatusCode (*in)(T*, int, A), A alpha, long double relative,
                  long double slack) {
  // An integer alpha is in Q15. The reference uses the integer actually passed, so 0.05, cut to
  // 1638, is checked as 1638 / 32768 and not as 0.05.
  const long double a = std::is_integral_v<A> ? alpha / 32768.0L : alpha;
  for (const int len : {1, 2, 3, 4, 5, 16, 257, 300}) {
    const std::vector<T> src = Noise<T>(len, len);
    std::vector<T> dst(len), inPlace = src;
    ASSERT_EQ(out(src.data(), dst.data(), len, alpha), StatusOk);
    for (int n = 0; n < len; ++n) {
      const long double w = len % 2 != 0 && n == len / 2 ? 1 : KaiserWeight(n, len, a);
      for (size_t part = 0; part < PartCount<T>; ++part) {
        const long double x = AsParts(src.data())[n * PartCount<T> + part];
        const long double y = AsParts(dst.data())[n * PartCount<T> + part];
        // The Int16 forms pass a slack of 0.51: half a unit for rounding to the nearest integer
        // and a little for the error of the weight.
        ASSERT_NEAR(y, x * w, std::fabs(x * w) * relative + slack) << "len " << len << ", element " << n;
      }
    }
    ASSERT_EQ(in(inPlace.data(), len, alpha), StatusOk);
    ASSERT_TRUE(SameBits(inPlace, dst)) << len;
    // The middle element must come through bit for bit, not merely within the tolerance.
    if (len % 2 != 0) {
      ASSERT_TRUE(SameBits(std::vector<T>{dst[len / 2]}, std::vector<T>{src[len / 2]}));
    }
  }
  T x[2]{};
  EXPECT_EQ(out(nullptr, x, 1, alpha), StatusNullPointer);
  EXPECT_EQ(in(nullptr, 1, alpha), StatusNullPointer);
  EXPECT_EQ(in(x, 0, alpha), StatusBadLength);
}

TEST(Kaiser, FollowsTheDefinitionForEveryType) {
  for (const Float32 alpha : {0.0f, 0.05f, -0.1f, 0.25f}) {
    ExpectKaiser(vrksWinKaiser_32f, vrksWinKaiser_32f_I, alpha, 2e-5, 0);
    ExpectKaiser(vrksWinKaiser_32fc, vrksWinKaiser_32fc_I, alpha, 2e-5, 0);
    ExpectKaiser(vrksWinKaiser_64f, vrksWinKaiser_64f_I, Float64(alpha), 2e-5, 0);
    ExpectKaiser(vrksWinKaiser_64fc, vrksWinKaiser_64fc_I, Float64(alpha), 2e-5, 0);
    ExpectKaiser(vrksWinKaiser_16s, vrksWinKaiser_16s_I, alpha, 2e-5, 0.51);
    ExpectKaiser(vrksWinKaiser_16sc, vrksWinKaiser_16sc_I, alpha, 2e-5, 0.51);
    const Int32 q15 = Int32(alpha * 32768);
    ExpectKaiser(vrksWinKaiserQ15_16s, vrksWinKaiserQ15_16s_I, q15, 2e-5, 0.51);
    ExpectKaiser(vrksWinKaiserQ15_16sc, vrksWinKaiserQ15_16sc_I, q15, 2e-5, 0.51);
  }
}

TEST(Kaiser, AZeroAlphaLeavesTheDataAndTheSignOfAlphaDoesNotMatter) {
  const std::vector<Float64> src = Noise<Float64>(20);
  std::vector<Float64> dst(20), negative(20);
  ASSERT_EQ(vrksWinKaiser_64f(src.data(), dst.data(), 20, 0), StatusOk);
  EXPECT_TRUE(SameBits(dst, src));
  ASSERT_EQ(vrksWinKaiser_64f(src.data(), dst.data(), 20, 1.5), StatusOk);
  ASSERT_EQ(vrksWinKaiser_64f(src.data(), negative.data(), 20, -1.5), StatusOk);
  EXPECT_TRUE(SameBits(negative, dst));
  // 32768 is 1.0 in Q15, so the integer and the Float32 alpha must give identical samples.
  std::vector<Int16> a(20), b(20);
  const std::vector<Int16> ints = Noise<Int16>(20);
  ASSERT_EQ(vrksWinKaiserQ15_16s(ints.data(), a.data(), 20, 32768), StatusOk);
  ASSERT_EQ(vrksWinKaiser_16s(ints.data(), b.data(), 20, 1.0f), StatusOk);
  EXPECT_EQ(a, b);
}

TEST(Kaiser, LengthOneCopiesAndLengthTwoScalesByTheEndWeight) {
  // With one element (len - 1) / 2 is 0, so even an infinite alpha is accepted and the value is
  // kept.
  Float32 one = 3;
  EXPECT_EQ(vrksWinKaiser_32f_I(&one, 1, Infinity<Float32>), StatusOk);
  EXPECT_EQ(one, 3);
  std::vector<Float64> two = {1, 1};
  ASSERT_EQ(vrksWinKaiser_64f_I(two.data(), 2, 4.0), StatusOk);
  EXPECT_NEAR(two[0], 1 / I0(2), 1e-9);
  EXPECT_EQ(two[0], two[1]);
}

TEST(Kaiser, LimitsTheShapeParameterByType) {
  std::vector<Float32> single(77);
  std::vector<Float64> dual(77);
  std::vector<Int16> ints(77);
  // (len - 1)/2 = 38: alpha 1 reaches the Float32 limit, 1.01 passes it.
  EXPECT_EQ(vrksWinKaiser_32f_I(single.data(), 77, 1.0f), StatusOk);
  // The limit applies to the magnitude of alpha, so a negative one is refused too.
  EXPECT_EQ(vrksWinKaiser_32f_I(single.data(), 77, -1.01f), StatusKaiserAlphaTooLarge);
  EXPECT_EQ(vrksWinKaiser_32fc_I(reinterpret_cast<ComplexFloat32*>(dual.data()), 77, 1.01f), StatusKaiserAlphaTooLarge);
  // The Float64 limit on alpha · (len - 1) / 2 lies between 308 and 8.11 · 38 = 308.18. The Int16
  // forms accept 8 · 38 = 304, far beyond the 38 of Float32.
  EXPECT_EQ(vrksWinKaiser_64f_I(dual.data(), 77, 308.0 / 38), StatusOk);
  EXPECT_EQ(vrksWinKaiser_64f_I(dual.data(), 77, 8.11), StatusKaiserAlphaTooLarge);
  EXPECT_EQ(vrksWinKaiser_16s_I(ints.data(), 77, 8.0f), StatusOk);
  EXPECT_EQ(vrksWinKaiserQ15_16s_I(ints.data(), 77, 9 * 32768), StatusKaiserAlphaTooLarge);
  // A null pointer is reported before a bad length, and a bad length before an alpha that is too
  // large.
  EXPECT_EQ(vrksWinKaiser_16s_I(nullptr, 0, 100.0f), StatusNullPointer);
  EXPECT_EQ(vrksWinKaiser_16s_I(ints.data(), 0, 100.0f), StatusBadLength);
}

// NaN is not refused as too large. It spoils the weighted ends, which become 0 in Int16, while the
// middle keeps its value.
TEST(Kaiser, ANaNAlphaGivesNaNOrZero) {
  std::vector<Float64> dual = {1, 2, 3};
  ASSERT_EQ(vrksWinKaiser_64f_I(dual.data(), 3, NaN<Float64>), StatusOk);
  EXPECT_TRUE(std::isnan(dual[0]) && std::isnan(dual[2]));
  EXPECT_EQ(dual[1], 2);
  std::vector<Int16> ints = {1, 2, 3};
  ASSERT_EQ(vrksWinKaiser_16s_I(ints.data(), 3, NaN<Float32>), StatusOk);
  EXPECT_EQ(ints, (std::vector<Int16>{0, 2, 0}));
}

}  // namespace
}  // namespace vrks::test

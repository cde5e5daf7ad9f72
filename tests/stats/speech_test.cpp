/*
 * Pins the Cauchy functions, the running averages, pre-emphasis and FM demodulation to results
 * worked out by hand, including rounding, saturation and refused arguments. Several of the
 * functions work in place or carry state, so the tests also check what a call leaves in the
 * buffer, the accumulator or the delay. Demodulation is compared with atan2 as well, over a run of
 * random samples.
 */
#include <numbers>
#include <random>

#include "support/support.h"

namespace vrks::test {
namespace {

TEST(Cauchy, WorkedValues) {
  std::vector<Float32> x = {0, 1, 1e-4f, NaN<Float32>};
  ASSERT_EQ(vrksCauchy_32f_I(x.data(), 4, 1.0f), StatusOk);
  EXPECT_EQ(x[0], 0);
  EXPECT_EQ(x[1], 0.34657359f);
  EXPECT_EQ(x[2], 0);  // 1 + 1e-8 is 1 in single precision, before the logarithm.
  EXPECT_TRUE(std::isnan(x[3]));

  // The expected values fit x / (c*c + x*x): 2 / 8 = 0.25 and, further down, 4 / 20 = 0.2. Those
  // in second fit (c*c - x*x) / (c*c + x*x)^2: 0 at x = 2, -12 / 400 at 4 and 4 / 16 at 0.
  std::vector<Float32> y = {2, -2, 0};
  std::vector<Float32> second(3);
  ASSERT_EQ(vrksCauchyD_32f_I(y.data(), 3, 2.0f), StatusOk);
  EXPECT_EQ(y, (std::vector<Float32>{0.25f, -0.25f, 0}));
  y = {2, 4, 0};
  ASSERT_EQ(vrksCauchyDD2_32f_I(y.data(), second.data(), 3, 2.0f), StatusOk);
  EXPECT_EQ(y, (std::vector<Float32>{0.25f, 0.2f, 0}));
  EXPECT_EQ(second, (std::vector<Float32>{0, Float32(-12.0 / 400), 0.25f}));
}

TEST(Cauchy, RefusesWithoutWriting) {
  std::vector<Float32> x = {1, 2}, d2 = {3, 4};
  for (const Float32 c : {0.0f, -1.0f, -0.0f, -Infinity<Float32>}) {
    EXPECT_EQ(vrksCauchy_32f_I(x.data(), 2, c), StatusBadCauchyParam);
    EXPECT_EQ(vrksCauchyD_32f_I(x.data(), 2, c), StatusBadCauchyParam);
    EXPECT_EQ(vrksCauchyDD2_32f_I(x.data(), d2.data(), 2, c), StatusBadCauchyParam);
  }
  EXPECT_EQ(vrksCauchy_32f_I(x.data(), 0, 1.0f), StatusBadLength);
  // A null pointer is reported ahead of a bad length or parameter.
  EXPECT_EQ(vrksCauchyDD2_32f_I(x.data(), nullptr, 2, 0.0f), StatusNullPointer);
  EXPECT_EQ(vrksCauchyD_32f_I(nullptr, 0, 0.0f), StatusNullPointer);
  // These checks come before the NaN call, which is accepted and works on x in place.
  EXPECT_EQ(x, (std::vector<Float32>{1, 2}));
  EXPECT_EQ(d2, (std::vector<Float32>{3, 4}));
  EXPECT_EQ(vrksCauchy_32f_I(x.data(), 2, NaN<Float32>), StatusOk);  // A NaN parameter is not refused.
}

TEST(RunningAverage, UpdatesOneAccumulator) {
  const auto linear = [](std::vector<Int16> src, Int32 start, int shift, Int16 alpha) {
    Int32 acc = start;
    EXPECT_EQ(vrksUpdateLinear_16s32s_I(src.data(), Length(src), &acc, shift, alpha, 0), StatusOk);
    return acc;
  };
  const auto power = [](std::vector<Int16> src, Int32 start, int shift, Int16 alpha) {
    Int32 acc = start;
    EXPECT_EQ(vrksUpdatePower_16s32s_I(src.data(), Length(src), &acc, shift, alpha, 0), StatusOk);
    return acc;
  };
  // The results fit acc = alpha * acc + (1 - alpha) * (x >> shift), element after element: alpha 0
  // leaves the last one, -40 >> 2 = -10, and alpha 1 keeps 77.
  EXPECT_EQ(linear({5, -9, -40}, 77, 2, 0), -10);
  EXPECT_EQ(linear({5, -9, -40}, 77, 2, 1), 77);
  EXPECT_EQ(linear({1}, 1, 0, 2), 1);
  // A negative shift does nothing, and a large one leaves the sign: -32768 >> 20 is -1.
  EXPECT_EQ(linear({-8}, 0, -3, 0), -8);
  EXPECT_EQ(linear({-32768}, 0, 20, 0), -1);
  EXPECT_EQ(linear({0, 0}, 1 << 30, 0, 3), INT_MAX);  // 9·2^30
  EXPECT_EQ(linear({0}, INT_MIN, 0, 3), INT_MIN);
  // 2·(2·1 - 3) - 5 = -7: alpha is an integer throughout.
  EXPECT_EQ(linear({3, 5}, 1, 0, 2), -7);
  // Here the square is shifted: 2^30 becomes 0 at 40 and 1 at 30, and 9 stays 9 at -1.
  EXPECT_EQ(power({-32768}, 0, 0, 0), 1073741824);
  EXPECT_EQ(power({-32768}, 0, 40, 0), 0);
  EXPECT_EQ(power({-32768}, 0, 30, 0), 1);
  EXPECT_EQ(power({3}, 0, -1, 0), 9);

  Int32 acc = 0;
  const Int16 x = 1;
  ExpectRefusesNulls(vrksUpdatePower_16s32s_I, &x, 1, &acc, 0, Int16{0}, 0);
  EXPECT_EQ(vrksUpdateLinear_16s32s_I(&x, 0, &acc, 0, 0, 0), StatusBadLength);
}

TEST(Preemphasize, UsesTheInputOfThePreviousElement) {
  std::vector<Float32> f = {1, 2, 3};
  ASSERT_EQ(vrksPreemphasize_32f(f.data(), 3, 0.5f), StatusOk);
  // Element 2 is 3 - 0.5 * 2 = 2; with the already changed 1.5 it would be 2.25. Element 0 has no
  // predecessor and stays.
  EXPECT_EQ(f, (std::vector<Float32>{1, 1.5f, 2}));
  ASSERT_EQ(vrksPreemphasize_32f(f.data(), 1, 0.5f), StatusOk);
  EXPECT_EQ(f[0], 1);

  const auto emphasised = [](std::vector<Int16> x, Float32 val) {
    EXPECT_EQ(vrksPreemphasize_16s(x.data(), Length(x), val), StatusOk);
    return x;
  };
  EXPECT_EQ(emphasised({100, 100}, 0.9f), (std::vector<Int16>{100, 10}));
  // 32767 + 32768 = 65535 saturates, as does -65535 in the next line.
  EXPECT_EQ(emphasised({-32768, 32767}, 1), (std::vector<Int16>{-32768, 32767}));
  EXPECT_EQ(emphasised({32767, -32768}, 1), (std::vector<Int16>{32767, -32768}));
  EXPECT_EQ(emphasised({3, 0, 0}, 1), (std::vector<Int16>{3, -3, 0}));
  // 0.1·-10440 is 1043.99998... in double but 1044 once rounded to single, at odd positions (from len 3) as
  // a product and at even ones as the difference.
  EXPECT_EQ(emphasised({-10440, -10671}, 0.1f), (std::vector<Int16>{-10440, -9626}));
  // The fraction is dropped, so -9626.99998 gives -9626, while a value already rounded to -9627
  // stays.
  EXPECT_EQ(emphasised({-10440, -10671, 0}, 0.1f)[1], -9627);
  EXPECT_EQ(emphasised({0, -10440, -10671}, 0.1f)[2], -9627);

  Int16 x = 1;
  EXPECT_EQ(vrksPreemphasize_16s(nullptr, 1, 0.5f), StatusNullPointer);
  EXPECT_EQ(vrksPreemphasize_16s(&x, 0, 0.5f), StatusBadLength);
  EXPECT_EQ(vrksPreemphasize_32f(nullptr, 1, 0.5f), StatusNullPointer);
}

Int16 Demodulated(ComplexInt16 delay, ComplexInt16 sample) {
  // Starting from 1 exposes a call that writes nothing where 0 is expected.
  Int16 out = 1;
  EXPECT_EQ(vrksDemodulateFM_CToR_16s(&sample.re, &sample.im, &out, 1, &delay), StatusOk);
  EXPECT_EQ(delay, sample);
  return out;
}

TEST(DemodulateFM, GivesThePhaseStep) {
  // Half a turn is 32768, so a quarter is 16384 and the half turn itself saturates to 32767. Two
  // samples of (-32768, -32768) have a dot product of 2^31, past Int32. A zero sample has no angle
  // and gives 0.
  EXPECT_EQ(Demodulated({1000, 0}, {0, 1000}), 16384);
  EXPECT_EQ(Demodulated({1000, 0}, {0, -1000}), -16384);
  EXPECT_EQ(Demodulated({1000, 0}, {-1000, 0}), 32767);
  EXPECT_EQ(Demodulated({1000, 0}, {1000, 0}), 0);
  EXPECT_EQ(Demodulated({-32768, -32768}, {-32768, -32768}), 0);
  EXPECT_EQ(Demodulated({0, 0}, {5, 7}), 0);
  EXPECT_EQ(Demodulated({5, 7}, {0, 0}), 0);

  // A run, each step against the sample before it, within a step of the true angle.
  constexpr int Len = 5000;
  std::mt19937 bits(3);
  std::vector<Int16> re(Len), im(Len), out(Len);
  for (int i = 0; i < Len; ++i) {
    re[i] = Int16(bits());
    im[i] = Int16(bits());
  }
  ComplexInt16 delay = {-32768, 32767};
  const ComplexInt16 first = delay;
  ASSERT_EQ(vrksDemodulateFM_CToR_16s(re.data(), im.data(), out.data(), Len, &delay), StatusOk);
  EXPECT_EQ(delay, (ComplexInt16{re[Len - 1], im[Len - 1]}));
  for (int i = 0; i < Len; ++i) {
    const Float64 pre = i ? re[i - 1] : first.re, pim = i ? im[i - 1] : first.im;
    // The cross and dot products of the previous and current sample are the sine and cosine of the
    // step times one common factor, which atan2 ignores.
    const Float64 angle = std::atan2(pre * im[i] - pim * re[i], pre * re[i] + pim * im[i]);
    ASSERT_NEAR(out[i], std::min(std::round(angle * 32768 / std::numbers::pi), 32767.0), 1) << i;
  }

  Int16 x = 0;
  ComplexInt16 point = {1, 2};
  ExpectRefusesNulls(vrksDemodulateFM_CToR_16s, &x, &x, &x, 1, &point);
  EXPECT_EQ(vrksDemodulateFM_CToR_16s(&x, &x, &x, 0, &point), StatusBadLength);
  EXPECT_EQ(point, (ComplexInt16{1, 2}));
}

}  // namespace
}  // namespace vrks::test

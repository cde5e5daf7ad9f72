/*
 * Checks the window functions, which multiply a vector by weights that depend only on position,
 * length and, for Blackman, alpha. The weight formulas at the top are the reference, and
 * ExpectWindow runs an out-of-place and an in-place form against one of them over several lengths,
 * with Bind fixing alpha where a form takes it. Later tests pin exact values through WeightsOf and
 * small run helpers, covering rounding, saturation, length three, the order of checks and extreme
 * parameters. The last test compares the functions in gen with the exported ones bit for bit.
 */
#include <numbers>

#include "gen/gen.h"
#include "support/support.h"

namespace vrks::test {
namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Rises from 0 to 1 at the middle and falls back. For len 4, m is 3 and the weights are 0, 2/3,
// 2/3, 0. A len of 1 would divide by zero, so callers must pass at least 2.
long double BartlettWeight(int n, int len) {
  const long double m = len - 1;
  return n <= m / 2 ? 2 * n / m : 2 - 2 * n / m;
}
long double HannWeight(int n, int len) { return (1 - std::cos(2 * Pi * n / (len - 1))) / 2; }
long double HammingWeight(int n, int len) { return 0.54L - 0.46L * std::cos(2 * Pi * n / (len - 1)); }
// The ends are 0 and the middle is 1 whatever alpha is, because the alpha terms cancel there.
// Alpha 0 leaves the Hann window, and a large alpha lifts weights above 1: alpha 1 gives 1.5 a
// quarter of the way along.
long double BlackmanWeight(int n, int len, long double alpha) {
  const long double angle = 2 * Pi * n / (len - 1);
  return (alpha + 1) / 2 - std::cos(angle) / 2 - alpha / 2 * std::cos(2 * angle);
}

/// Checks a window against its definition on noise, for lengths around the block size too; then that the in-place
/// form and an out-of-place call on one array give the same bits, that the middle element is copied, and the errors.
/// Integer results may be `slack` units off the exact product.
template <class T, class Out, class In, class Ideal>
void ExpectWindow(Out out, In in, Ideal ideal, long double slack, int shortest = 3) {
  for (const int len : {shortest, shortest + 1, 5, 10, 11, 256, 257, 258, 1001}) {
    const std::vector<T> src = Noise<T>(len, len);
    std::vector<T> dst(len), inPlace = src, same = src;
    ASSERT_EQ(out(src.data(), dst.data(), len), StatusOk);
    for (int n = 0; n < len; ++n) {
      // Odd lengths have a middle element that must come through unchanged, so its weight is taken
      // as exactly 1 and not as a computed value near 1. Even lengths have no such element.
      const long double w = len % 2 != 0 && n == len / 2 ? 1 : ideal(n, len);
      for (size_t part = 0; part < PartCount<T>; ++part) {
        // Complex vectors are read as a flat run of parts, two per element, so both parts are held
        // to the same weight. Element 2 of a complex vector has its imaginary part at index 5.
        const long double x = AsParts(src.data())[n * PartCount<T> + part];
        const long double y = AsParts(dst.data())[n * PartCount<T> + part];
        // Some Blackman weights exceed 1, about 1.06 at the peak for alpha 0.4, so a large Int16
        // sample can leave the range and is expected to saturate. Floating results are not
        // clamped.
        const long double exact = std::is_integral_v<Part<T>> ? std::clamp<long double>(x * w, -32768, 32767) : x * w;
        ASSERT_NEAR(y, exact, slack) << "len " << len << ", element " << n;
      }
    }
    ASSERT_EQ(in(inPlace.data(), len), StatusOk);
    ASSERT_TRUE(SameBits(inPlace, dst)) << len;
    ASSERT_EQ(out(same.data(), same.data(), len), StatusOk);
    ASSERT_TRUE(SameBits(same, dst)) << len;
    if (len % 2 != 0) {
      // This bitwise check is stricter than the tolerance above: the middle element must be a
      // copy, not a product that happens to be close.
      ASSERT_TRUE(SameBits(std::vector<T>{dst[len / 2]}, std::vector<T>{src[len / 2]}));
    }
  }
  T x[4]{};
  EXPECT_EQ(out(nullptr, x, shortest), StatusNullPointer);
  EXPECT_EQ(out(x, nullptr, shortest), StatusNullPointer);
  EXPECT_EQ(in(nullptr, shortest), StatusNullPointer);
  // One below the shortest length must fail, which is 2 for most windows and 3 for the Opt forms.
  // Four elements in x are enough for every length used here.
  EXPECT_EQ(out(x, x, shortest - 1), StatusBadLength);
  EXPECT_EQ(in(x, 0), StatusBadLength);
  EXPECT_EQ(in(x, INT_MIN), StatusBadLength);
}

/// An export as a callable: out-of-place or in-place, with the window's further arguments bound.
template <class F, class... Bound>
auto Bind(F function, Bound... bound) {
  // The bound values go after the call's own arguments, so Bind(f, 0.7f)(src, dst, len) calls
  // f(src, dst, len, 0.7f). One bound callable can thus stand for either form in ExpectWindow.
  return [=](auto... args) { return function(args..., bound...); };
}

TEST(Windows, FloatingFormsFollowTheirDefinitions) {
  ExpectWindow<Float32>(vrksWinBartlett_32f, vrksWinBartlett_32f_I, BartlettWeight, 1e-6);
  ExpectWindow<ComplexFloat32>(vrksWinBartlett_32fc, vrksWinBartlett_32fc_I, BartlettWeight, 1e-6);
  ExpectWindow<Float64>(vrksWinBartlett_64f, vrksWinBartlett_64f_I, BartlettWeight, 1e-11);
  ExpectWindow<ComplexFloat64>(vrksWinBartlett_64fc, vrksWinBartlett_64fc_I, BartlettWeight, 1e-11);
  ExpectWindow<Float32>(vrksWinHann_32f, vrksWinHann_32f_I, HannWeight, 1e-6);
  ExpectWindow<ComplexFloat32>(vrksWinHann_32fc, vrksWinHann_32fc_I, HannWeight, 1e-6);
  ExpectWindow<Float64>(vrksWinHann_64f, vrksWinHann_64f_I, HannWeight, 1e-11);
  ExpectWindow<ComplexFloat64>(vrksWinHann_64fc, vrksWinHann_64fc_I, HannWeight, 1e-11);
  ExpectWindow<Float32>(vrksWinHamming_32f, vrksWinHamming_32f_I, HammingWeight, 1e-6);
  ExpectWindow<ComplexFloat32>(vrksWinHamming_32fc, vrksWinHamming_32fc_I, HammingWeight, 1e-6);
  ExpectWindow<Float64>(vrksWinHamming_64f, vrksWinHamming_64f_I, HammingWeight, 1e-11);
  ExpectWindow<ComplexFloat64>(vrksWinHamming_64fc, vrksWinHamming_64fc_I, HammingWeight, 1e-11);
  for (const Float32 alpha : {-0.16f, 0.0f, 0.7f, -1.9f}) {
    const auto ideal = [alpha](int n, int len) { return BlackmanWeight(n, len, alpha); };
    ExpectWindow<Float32>(Bind(vrksWinBlackman_32f, alpha), Bind(vrksWinBlackman_32f_I, alpha), ideal, 1e-6);
    ExpectWindow<ComplexFloat32>(Bind(vrksWinBlackman_32fc, alpha), Bind(vrksWinBlackman_32fc_I, alpha), ideal, 1e-6);
    // Alpha is widened from Float32 instead of written as a Float64 literal, so the function and
    // the ideal use the same number. With -0.16 in place of -0.16f the two would differ by more
    // than the 1e-11 slack allows for large samples.
    ExpectWindow<Float64>(Bind(vrksWinBlackman_64f, Float64(alpha)), Bind(vrksWinBlackman_64f_I, Float64(alpha)), ideal,
                          1e-11);
    ExpectWindow<ComplexFloat64>(Bind(vrksWinBlackman_64fc, Float64(alpha)),
                                 Bind(vrksWinBlackman_64fc_I, Float64(alpha)), ideal, 1e-11);
  }
  const auto standard = [](int n, int len) { return BlackmanWeight(n, len, -0.16L); };
  ExpectWindow<Float32>(vrksWinBlackmanStd_32f, vrksWinBlackmanStd_32f_I, standard, 1e-6);
  ExpectWindow<ComplexFloat32>(vrksWinBlackmanStd_32fc, vrksWinBlackmanStd_32fc_I, standard, 1e-6);
  ExpectWindow<Float64>(vrksWinBlackmanStd_64f, vrksWinBlackmanStd_64f_I, standard, 1e-11);
  ExpectWindow<ComplexFloat64>(vrksWinBlackmanStd_64fc, vrksWinBlackmanStd_64fc_I, standard, 1e-11);
  const auto optimal = [](int n, int len) {
    // This alpha makes the weights next to the ends zero as well. For len 4, q is 0.5 / cos(π/3) =
    // 1 and alpha is -1, so all four weights vanish. For len 3 the cosine is 0 and q has no finite
    // value, hence the shortest length of 4 below.
    const long double q = 0.5L / std::cos(Pi / (len - 1));
    return BlackmanWeight(n, len, -q * q);
  };
  ExpectWindow<Float32>(vrksWinBlackmanOpt_32f, vrksWinBlackmanOpt_32f_I, optimal, 1e-6, 4);
  ExpectWindow<ComplexFloat32>(vrksWinBlackmanOpt_32fc, vrksWinBlackmanOpt_32fc_I, optimal, 1e-6, 4);
  ExpectWindow<Float64>(vrksWinBlackmanOpt_64f, vrksWinBlackmanOpt_64f_I, optimal, 1e-11, 4);
  ExpectWindow<ComplexFloat64>(vrksWinBlackmanOpt_64fc, vrksWinBlackmanOpt_64fc_I, optimal, 1e-11, 4);
}

TEST(Windows, Int16FormsFollowTheirDefinitions) {
  ExpectWindow<Int16>(vrksWinBartlett_16s, vrksWinBartlett_16s_I, BartlettWeight, 1.01);
  ExpectWindow<ComplexInt16>(vrksWinBartlett_16sc, vrksWinBartlett_16sc_I, BartlettWeight, 1.01);
  ExpectWindow<Int16>(vrksWinHann_16s, vrksWinHann_16s_I, HannWeight, 1.01);
  ExpectWindow<ComplexInt16>(vrksWinHann_16sc, vrksWinHann_16sc_I, HannWeight, 1.01);
  ExpectWindow<Int16>(vrksWinHamming_16s, vrksWinHamming_16s_I, HammingWeight, 1.01);
  ExpectWindow<ComplexInt16>(vrksWinHamming_16sc, vrksWinHamming_16sc_I, HammingWeight, 1.01);
  for (const Float32 alpha : {-0.16f, 0.0f, 0.4f, -1.9f}) {
    const auto ideal = [alpha](int n, int len) { return BlackmanWeight(n, len, alpha); };
    ExpectWindow<Int16>(Bind(vrksWinBlackman_16s, alpha), Bind(vrksWinBlackman_16s_I, alpha), ideal, 1.01);
    ExpectWindow<ComplexInt16>(Bind(vrksWinBlackman_16sc, alpha), Bind(vrksWinBlackman_16sc_I, alpha), ideal, 1.01);
    // The conversion drops the fraction: -0.16 · 32768 = -5242.88 becomes -5242. The ideal is
    // therefore built from q15 / 32768 and not from alpha, or the lost fraction would count as an
    // error of the window.
    const Int32 q15 = Int32(alpha * 32768);
    const auto idealQ15 = [q15](int n, int len) { return BlackmanWeight(n, len, q15 / 32768.0L); };
    ExpectWindow<Int16>(Bind(vrksWinBlackmanQ15_16s, q15), Bind(vrksWinBlackmanQ15_16s_I, q15), idealQ15, 1.01);
    ExpectWindow<ComplexInt16>(Bind(vrksWinBlackmanQ15_16sc, q15), Bind(vrksWinBlackmanQ15_16sc_I, q15), idealQ15,
                               1.01);
  }
  const auto standard = [](int n, int len) { return BlackmanWeight(n, len, -0.16L); };
  ExpectWindow<Int16>(vrksWinBlackmanStd_16s, vrksWinBlackmanStd_16s_I, standard, 1.01);
  ExpectWindow<ComplexInt16>(vrksWinBlackmanStd_16sc, vrksWinBlackmanStd_16sc_I, standard, 1.01);
  const auto optimal = [](int n, int len) {
    const long double q = 0.5L / std::cos(Pi / (len - 1));
    return BlackmanWeight(n, len, -q * q);
  };
  ExpectWindow<Int16>(vrksWinBlackmanOpt_16s, vrksWinBlackmanOpt_16s_I, optimal, 1.01, 4);
  ExpectWindow<ComplexInt16>(vrksWinBlackmanOpt_16sc, vrksWinBlackmanOpt_16sc_I, optimal, 1.01, 4);
}

/// The weights of a Float64 window, as it leaves a vector of ones.
template <class F, class... A>
std::vector<Float64> WeightsOf(F window, int len, A... args) {
  std::vector<Float64> ones(len, 1.0);
  EXPECT_EQ(window(ones.data(), len, args...), StatusOk);
  return ones;
}

TEST(Windows, GiveTheWorkedWeights) {
  EXPECT_EQ(WeightsOf(vrksWinBartlett_64f_I, 4), (std::vector<Float64>{0, 0.6666666666666666, 0.6666666666666666, 0}));
  EXPECT_EQ(WeightsOf(vrksWinHann_64f_I, 4), (std::vector<Float64>{0, 0.7499999999999999, 0.7499999999999999, 0}));
  EXPECT_EQ(WeightsOf(vrksWinHann_64f_I, 5)[1], 0.49999999999999994);
  EXPECT_EQ(WeightsOf(vrksWinHamming_64f_I, 5)[1], 0.54);
  EXPECT_EQ(WeightsOf(vrksWinHamming_64f_I, 5)[0], 0.08000000000000002);
  // The exact weight is 0.6, but the expected value is what 3 · 0.2 gives in Float64, while 6 / 10
  // gives 0.6. Reordering the arithmetic in the window can break this line without being less
  // accurate.
  EXPECT_EQ(WeightsOf(vrksWinBartlett_64f_I, 11)[3], 0.6000000000000001);
  // The ends are a rounding residue and not 0, since (1 + alpha)/2 - 1/2 - alpha/2 does not cancel
  // exactly in Float64. The second weight is 0.42 - 0.08 = 0.34.
  EXPECT_EQ(WeightsOf(vrksWinBlackmanStd_64f_I, 5),
            (std::vector<Float64>{-1.3877787807814457e-17, 0.3399999999999999, 1, 0.3399999999999999,
                                  -1.3877787807814457e-17}));
  EXPECT_EQ(WeightsOf(vrksWinBlackmanOpt_64f_I, 4), std::vector<Float64>(4, 0));
  EXPECT_EQ(WeightsOf(vrksWinBlackmanOpt_64f_I, 9),
            (std::vector<Float64>{-2.7755575615628914e-17, -2.2993471702930925e-17, 0.20710678118654738,
                                  0.7071067811865474, 1, 0.7071067811865474, 0.20710678118654738,
                                  -2.2993471702930925e-17, -2.7755575615628914e-17}));
  EXPECT_EQ(WeightsOf(vrksWinBlackman_64f_I, 9, 0.0), WeightsOf(vrksWinHann_64f_I, 9));

  std::vector<Float32> single(5, 1.0f);
  ASSERT_EQ(vrksWinBlackmanStd_32f_I(single.data(), 5), StatusOk);
  // Here the ends are exactly 0, unlike in the Float64 form above.
  EXPECT_EQ(single, (std::vector<Float32>{0, Float32(0.34000000357627863), 1, Float32(0.34000000357627863), 0}));
  std::vector<Float32> four(4, 1.0f);
  ASSERT_EQ(vrksWinBlackmanOpt_32f_I(four.data(), 4), StatusOk);
  EXPECT_EQ(four, (std::vector<Float32>{0, Float32(-3.3306690738754696e-16), Float32(-3.3306690738754696e-16), 0}));
}

TEST(Windows, LengthThreeSetsOrMultipliesTheEnds) {
  // The values tell a stored zero from a product: -2 · 0 is -0, and -∞ · 0 is NaN, while storing
  // zero gives +0 for both.
  const std::vector<Float64> x = {-2, Infinity<Float64>, -Infinity<Float64>};
  const auto run = [&](auto window) {
    std::vector<Float64> v = x;
    EXPECT_EQ(window(v.data(), 3), StatusOk);
    return v;
  };
  EXPECT_TRUE(SameBits(run(vrksWinBartlett_64f_I), {0.0, x[1], 0.0}));
  // The Float64 Hann form multiplies its ends, so -0 and NaN appear. The sign of a NaN made by 0 ·
  // ∞ depends on the platform, so either is accepted.
  EXPECT_TRUE(SameBits(run(vrksWinHann_64f_I), {-0.0, x[1], NaN<Float64>}) ||
              SameBits(run(vrksWinHann_64f_I), {-0.0, x[1], -NaN<Float64>}));
  EXPECT_TRUE(SameBits(run(vrksWinHamming_64f_I), {-2 * 0.08000000000000002, x[1], -Infinity<Float64>}));
  EXPECT_TRUE(SameBits(run(Bind(vrksWinBlackman_64f_I, 0.3)), {0.0, x[1], 0.0}));
  // Even a NaN alpha leaves the ends at +0, which shows that they do not depend on alpha at this
  // length.
  EXPECT_TRUE(SameBits(run(Bind(vrksWinBlackman_64f_I, NaN<Float64>)), {0.0, x[1], 0.0}));
  EXPECT_EQ(vrksWinBlackmanStd_64f_I(std::vector<Float64>(x).data(), 3), StatusOk);
  std::vector<Float32> single = {-2, 5, -Infinity<Float32>};
  ASSERT_EQ(vrksWinHann_32f_I(single.data(), 3), StatusOk);
  // The Float32 Hann form stores zeros at the ends, in contrast to the Float64 form tested above.
  EXPECT_TRUE(SameBits(single, {0.0f, 5.0f, 0.0f}));
}

TEST(Windows, OptFormsCheckTheLengthFirst) {
  Float64 x[4] = {};
  Int16 y[4] = {};
  // Both the pointers and the length are bad, so the status reveals the order: the Opt forms
  // report the length. With a valid length of 4 the null pointer is reported instead.
  EXPECT_EQ(vrksWinBlackmanOpt_64f(nullptr, nullptr, 3), StatusBadLength);
  EXPECT_EQ(vrksWinBlackmanOpt_16s_I(nullptr, 3), StatusBadLength);
  EXPECT_EQ(vrksWinBlackmanOpt_64f(x, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(vrksWinBlackmanStd_64f(nullptr, x, 3), StatusNullPointer);
  EXPECT_EQ(vrksWinBlackmanStd_64f(x, x, 3), StatusOk);
  EXPECT_EQ(vrksWinBlackman_16s_I(nullptr, 3, 0), StatusNullPointer);
  EXPECT_EQ(vrksWinBlackmanOpt_16s_I(y, 4), StatusOk);
}

TEST(Windows, Int16FormsGiveTheWorkedValues) {
  const auto run = [](auto window, std::vector<Int16> v) {
    EXPECT_EQ(window(v.data(), Length(v)), StatusOk);
    return v;
  };
  // The exact products are 21844.67 and -21845.33. The first comes out as 21844 and not as the
  // nearest integer, which is why ExpectWindow allows a slack of about one unit for Int16.
  EXPECT_EQ(run(vrksWinBartlett_16s_I, {32767, 32767, -32768, 3}), (std::vector<Int16>{0, 21844, -21845, 0}));
  // The weight 0.5 makes ties: 1.5 becomes 2 and -1.5 becomes -1, so both go upwards here.
  EXPECT_EQ(run(vrksWinBartlett_16s_I, {1, 3, 7, -3, -1}), (std::vector<Int16>{0, 2, 7, -1, 0}));
  EXPECT_EQ(run(vrksWinHann_16s_I, {1, 3, 7, -3, -1}), (std::vector<Int16>{0, 2, 7, -1, 0}));
  EXPECT_EQ(run(vrksWinHann_16s_I, {9, 100, -100, 9}), (std::vector<Int16>{0, 75, -75, 0}));
  EXPECT_EQ(run(vrksWinHamming_16s_I, {100, 1001, 5, -1001, -100}), (std::vector<Int16>{8, 540, 5, -540, -8}));
  EXPECT_EQ(run(Bind(vrksWinBlackman_16s_I, 0.5f), {100, 7, -100}), (std::vector<Int16>{0, 7, 0}));
  // A scale factor of 1 halves the result, and the middle element is scaled too and not just
  // copied. Here 1.5 becomes 2, and -1.5 becomes -2 in the next line.
  EXPECT_EQ(run(Bind(vrksWinBlackmanQ15_16s_ISfs, 0, 1), {100, 3, -100}), (std::vector<Int16>{0, 2, 0}));
  EXPECT_EQ(run(Bind(vrksWinBlackmanQ15_16s_ISfs, 0, 1), {100, -3, -100}), (std::vector<Int16>{0, -2, 0}));
  // The tie 2.5 goes to 3, so this form rounds half away from zero; half to even would give 2.
  EXPECT_EQ(run(Bind(vrksWinBlackmanQ15_16s_ISfs, 0, 1), {0, 0, 5, 0, 0})[2], 3);
  EXPECT_EQ(run(Bind(vrksWinBlackmanQ15_16s_ISfs, 0, -1), {0, 0, 5, 0, 0})[2], 10);
  // A weight above 1 saturates: alpha = 1 gives 1.5 + cos(2πn/m)/2·... = 1.125 at the quarter point.
  EXPECT_EQ(run(Bind(vrksWinBlackman_16s_I, 1.0f), std::vector<Int16>(9, 32767))[2], 32767);
  // Alpha 32768 is 1.0 in Q15, and BlackmanWeight is then 1.5 at element 2 of 9. The product
  // -49152 is below the Int16 range and must stop at -32768.
  EXPECT_EQ(run(Bind(vrksWinBlackmanQ15_16s_I, 32768), std::vector<Int16>(9, -32768))[2], -32768);
}

TEST(Windows, ScaledBlackmanRoundsTheDoubleWeights) {
  const std::vector<Int16> src = Noise<Int16>(101);
  for (const int scaleFactor : {0, 1, -1, 3}) {
    std::vector<Int16> dst = src;
    ASSERT_EQ(vrksWinBlackmanQ15_16s_ISfs(dst.data(), 101, -5243, scaleFactor), StatusOk);
    for (int n = 0; n < 101; ++n) {
      const long double w = n == 50 ? 1 : BlackmanWeight(n, 101, -5243 / 32768.0L);
      // The result is divided by 2^scaleFactor before it is clamped, so factor -1 doubles the
      // values and can saturate them, while 3 divides by 8.
      const long double v = std::clamp<long double>(std::ldexp(src[n] * w, -scaleFactor), -32768, 32767);
      // Both sides are integers, so a tolerance of 0.51 demands equality.
      EXPECT_NEAR(dst[n], std::round(v), 0.51) << scaleFactor << " " << n;
    }
  }
  std::vector<Int16> dst = src;
  // Dividing by 2^2000 must flush every element to 0, the middle one included.
  ASSERT_EQ(vrksWinBlackmanQ15_16s_ISfs(dst.data(), 101, -5243, 2000), StatusOk);
  EXPECT_EQ(dst, std::vector<Int16>(101, 0));
  dst = {0, 3, 0, -3, 0};
  // The other extreme scales up without limit: any nonzero product saturates by its sign, so 3 and
  // -3 go to the two ends of the range.
  ASSERT_EQ(vrksWinBlackmanQ15_16s_ISfs(dst.data(), 5, 0, INT_MIN), StatusOk);
  EXPECT_EQ(dst, (std::vector<Int16>{0, 32767, 0, -32768, 0}));  // 0·∞ is NaN, which gives 0.
  EXPECT_EQ(vrksWinBlackmanQ15_16s_ISfs(nullptr, 5, 0, INT_MIN), StatusNullPointer);
  EXPECT_EQ(vrksWinBlackmanQ15_16s_ISfs(dst.data(), 2, 0, 0), StatusBadLength);
}

// Where Q30 cannot hold alpha or the weights, the Q30 forms round the double weights.
TEST(Windows, Int16BlackmanOutsideTheQ30RangeRoundsDoubleWeights) {
  const std::vector<Int16> src = Noise<Int16>(33);
  // For alpha 3 the weight reaches 3.5 a quarter of the way along, so saturation is exercised
  // together with the rounding.
  for (const Float32 alpha : {-2.5f, 1.6f, 3.0f}) {
    std::vector<Int16> dst(33), scaled = src;
    ASSERT_EQ(vrksWinBlackman_16s(src.data(), dst.data(), 33, alpha), StatusOk);
    for (int n = 0; n < 33; ++n) {
      const long double w = n == 16 ? 1 : BlackmanWeight(n, 33, alpha);
      EXPECT_NEAR(dst[n], std::clamp<long double>(std::round(src[n] * w), -32768, 32767), 0.51) << alpha << " " << n;
    }
  }
  std::vector<Int16> dst(5);
  const std::vector<Int16> five = {1, 2, 3, 4, 5};
  ASSERT_EQ(vrksWinBlackman_16s(five.data(), dst.data(), 5, NaN<Float32>), StatusOk);
  // A NaN alpha makes the computed weights NaN and their products are stored as 0; the middle
  // element 3 survives because it is copied.
  EXPECT_EQ(dst, (std::vector<Int16>{0, 0, 3, 0, 0}));
}

TEST(Windows, LongInt16BartlettWeightsStayInRange) {
  // With this length an index times a full-scale sample reaches 70000 · 32767 = 2293690000, which
  // no longer fits in Int32. The test would show wrapped or drifting weights towards the end of
  // the vector.
  constexpr int Len = 70001;
  std::vector<Int16> dst(Len, 32767);
  ASSERT_EQ(vrksWinBartlett_16s_I(dst.data(), Len), StatusOk);
  for (int n = 0; n < Len; ++n) ASSERT_NEAR(dst[n], 32767 * BartlettWeight(n, Len), 2) << n;
}

// What FIR design calls: the same bits as the exports.
TEST(Windows, TheLentFormsAreTheExports) {
  const std::vector<Float64> src = Noise<Float64>(101);
  // The first form writes from src into a separate vector and the exported one works in place on a
  // copy, so equal bits also show that neither depends on where its output goes.
  const auto expectSame = [&](auto lent, auto exported) {
    std::vector<Float64> a(101), b = src;
    lent(src.data(), a.data(), 101);
    ASSERT_EQ(exported(b.data(), 101), StatusOk);
    EXPECT_TRUE(SameBits(a, b));
  };
  expectSame([](auto... args) { gen::WinBartlett(args...); }, vrksWinBartlett_64f_I);
  expectSame([](auto... args) { gen::WinHann(args...); }, vrksWinHann_64f_I);
  expectSame([](auto... args) { gen::WinHamming(args...); }, vrksWinHamming_64f_I);
  expectSame([](auto... args) { gen::WinBlackmanOpt(args...); }, vrksWinBlackmanOpt_64f_I);
  // Alpha comes last in both calls, and the same Float64 value must be used on both sides for the
  // bits to agree.
  expectSame([](auto... args) { gen::WinBlackman(args..., 0.3); }, Bind(vrksWinBlackman_64f_I, 0.3));

  std::vector<Float64> lent(77), exported(77);
  Float64 lentPhase = 1, exportedPhase = 1;
  gen::Tone(lent.data(), 77, 1.0, 0.2, &lentPhase);
  ASSERT_EQ(vrksTone_Direct_64f(exported.data(), 77, 1.0, 0.2, &exportedPhase, 2), StatusOk);
  EXPECT_TRUE(SameBits(lent, exported));
  // The phase handed back must match as well, or a tone continued in a second call would differ
  // although the first 77 samples agree.
  EXPECT_EQ(lentPhase, exportedPhase);
}

}  // namespace
}  // namespace vrks::test

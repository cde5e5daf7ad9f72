/*
 * Runs the scaled 16-bit convolutions and correlations at extreme scale factors, where a nonzero
 * sum must saturate to Max or Min or vanish, and a zero sum must stay zero. Each case is a
 * callable from the scale factor to the widened output, handed to ExpectZerosStayZero with the
 * results expected at either extreme.
 */
#include "support/extreme_scales.h"

namespace vrks::test {
namespace {

constexpr Int64 Max = 32767, Min = -32768;

TEST(ExtremeScaleFactors, ZeroSumsOfProductsStayZero) {
  // (1, -1) * (1, 1) = (1, 0, -1); the autocorrelation of (1, 0, -1) is (2, 0, -1) over the lags 0 to 2.
  const auto conv = [](int s) {
    const Int16 a[] = {1, -1}, b[] = {1, 1};
    std::vector<Int16> dst(3, 7);
    EXPECT_EQ(vrksConv_16s_Sfs(a, 2, b, 2, dst.data(), s), StatusOk);
    return Widened(dst);
  };
  const auto cyclic = [](int s) {
    // A unit at 0 convolved with a unit at 1 gives a single 1 at index 1, hence cyclicBelow. The
    // 7s in dst show an output left unwritten.
    const Int16 a[8] = {1}, b[8] = {0, 1};
    std::vector<Int16> dst(8, 7);
    EXPECT_EQ(vrksConvCyclic8x8_16s_Sfs(a, b, dst.data(), s), StatusOk);
    return Widened(dst);
  };
  const auto autocorr = [](auto f) {
    return [f](int s) {
      const Int16 src[] = {1, 0, -1};
      std::vector<Int16> dst(3, 7);
      EXPECT_EQ(f(src, 3, dst.data(), 3, s), StatusOk);
      return Widened(dst);
    };
  };
  const auto crosscorr = [](int s) {
    const Int16 a[] = {1}, b[] = {1, 0};
    std::vector<Int16> dst(2, 7);
    EXPECT_EQ(vrksCrossCorr_16s_Sfs(a, 1, b, 2, dst.data(), 2, 0, s), StatusOk);
    return Widened(dst);
  };
  std::vector<Int64> cyclicBelow(8, 0);
  cyclicBelow[1] = Max;
  ExpectZerosStayZero({
      {"Conv_16s_Sfs", conv, {Max, 0, Min}, {0, 0, 0}},
      {"ConvCyclic8x8_16s_Sfs", cyclic, cyclicBelow, std::vector<Int64>(8, 0)},
      {"AutoCorr_16s_Sfs", autocorr(vrksAutoCorr_16s_Sfs), {Max, 0, Min}, {0, 0, 0}},
      {"AutoCorr_NormA_16s_Sfs", autocorr(vrksAutoCorr_NormA_16s_Sfs), {Max, 0, Min}, {0, 0, 0}},
      {"AutoCorr_NormB_16s_Sfs", autocorr(vrksAutoCorr_NormB_16s_Sfs), {Max, 0, Min}, {0, 0, 0}},
      {"CrossCorr_16s_Sfs", crosscorr, {Max, 0}, {0, 0}},
  });
}

}  // namespace
}  // namespace vrks::test

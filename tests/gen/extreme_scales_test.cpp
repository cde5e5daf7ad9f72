#include "support/extreme_scales.h"

namespace vrks::test {
namespace {

/// The window of zeros around one middle element: every weight meets a huge or tiny factor.
TEST(ExtremeScaleFactors, WindowedZerosStayZero) {
  const auto window = [](int s) {
    std::vector<Int16> x = {0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(vrksWinBlackmanQ15_16s_ISfs(x.data(), 7, -5243, s), StatusOk);
    return Widened(x);
  };
  ExpectZerosStayZero({{"WinBlackmanQ15_16s_ISfs", window, {0, 0, 0, 32767, 0, 0, 0}, std::vector<Int64>(7, 0)}});
}

}  // namespace
}  // namespace vrks::test

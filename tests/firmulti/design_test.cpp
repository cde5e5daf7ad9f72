/*
 * Checks the four windowed FIR design calls against the textbook taps, computed separately in long
 * double. IdealTap gives the unwindowed reference, Design sends each shape to its library call
 * under one signature, and Response measures the gain of the finished taps at one frequency. The
 * tests build on each other: plain taps first, then the window weights, then the scaling to gain
 * 1, and last the edge cases and refused arguments. Frequencies are fractions of the sampling
 * rate, strictly between 0 and 0.5.
 */
#include <numbers>

#include "support/support.h"

namespace vrks::test {
namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Low and High use the edge f1 alone, Pass and Stop both f1 and f2. Failure messages print the
// numeric value.
enum class Shape { Low, High, Pass, Stop };

/// The ideal tap at index n of an N-tap design, from its definition in long double.
long double IdealTap(Shape shape, long double f1, long double f2, int len, int n) {
  // m is the distance from the centre of the filter. For odd N it is a whole number and reaches 0
  // at the middle tap; for even N it is 0.5, 1.5 and so on, never 0.
  const long double m = std::fabs(n - (len - 1) / 2.0L);
  const bool odd = len % 2 != 0;
  const auto s = [&](long double f) { return std::sin(2 * Pi * f * m); };
  const bool left = n < (len - 1) / 2.0L;
  // The formulas below divide by m, so the middle tap takes their limit: sin(2πfm)/(πm) tends to
  // 2f, which makes a low-pass at 0.1 have 0.2 there.
  if (m == 0) {
    switch (shape) {
      case Shape::Low: return 2 * f1;
      case Shape::High: return 1 - 2 * f1;
      case Shape::Pass: return 2 * (f2 - f1);
      case Shape::Stop: return 1 - 2 * (f2 - f1);
    }
  }
  switch (shape) {
    case Shape::Low: return s(f1) / (Pi * m);
    case Shape::High:
      if (odd) return -s(f1) / (Pi * m);
      // Even N has no middle tap, so the high-pass is antisymmetric instead. With N = 6 and f1 =
      // 0.2, taps 2 and 3 both have m = 0.5 and come out near 0.515 and -0.515.
      return (left ? 1 : -1) * std::cos(2 * Pi * f1 * m) / (Pi * m);
    case Shape::Pass: return (s(f2) - s(f1)) / (Pi * m);
    // For odd N, sin(πm) is 0 at every whole m, and writing 0 keeps rounding noise out. For even N
    // it alternates between 1 and -1.
    case Shape::Stop: return ((odd ? 0 : std::sin(Pi * m)) + s(f1) - s(f2)) / (Pi * m);
  }
  return 0;
}

StatusCode Design(Shape shape, double f1, double f2, double* taps, int len, int window, int normalise) {
  switch (shape) {
    case Shape::Low: return vrksFIRGenLowpass_64f(f1, taps, len, window, normalise);
    case Shape::High: return vrksFIRGenHighpass_64f(f1, taps, len, window, normalise);
    case Shape::Pass: return vrksFIRGenBandpass_64f(f1, f2, taps, len, window, normalise);
    case Shape::Stop: return vrksFIRGenBandstop_64f(f1, f2, taps, len, window, normalise);
  }
  return StatusOk;
}

/// |Σ t[n]·exp(-2πi·f·n)| in long double.
long double Response(const std::vector<double>& taps, long double f) {
  long double re = 0, im = 0;
  for (size_t n = 0; n < taps.size(); ++n) {
    re += taps[n] * std::cos(2 * Pi * f * n);
    im -= taps[n] * std::sin(2 * Pi * f * n);
  }
  // Only the magnitude is returned, so a linear phase or a flipped sign does not disturb the gain
  // checks. At f = 0 this is the absolute sum of the taps.
  return std::hypot(re, im);
}

struct Case {
  Shape shape;
  double f1, f2;
};
constexpr Case Cases[] = {{Shape::Low, 0.1, 0},   {Shape::Low, 0.3, 0},    {Shape::High, 0.2, 0},
                          {Shape::High, 0.35, 0}, {Shape::Pass, 0.1, 0.3}, {Shape::Stop, 0.15, 0.4}};

TEST(Design, UnwindowedTapsFollowTheIdealResponse) {
  for (const Case& c : Cases) {
    for (const int len : {5, 6, 7, 8, 31, 64}) {
      std::vector<double> taps(len);
      // Window codes outside 0 to 3 leave the taps unweighted, whether negative or too large.
      for (const int window : {-1, 4, 99}) {
        ASSERT_EQ(Design(c.shape, c.f1, c.f2, taps.data(), len, window, 0), StatusOk);
        for (int n = 0; n < len; ++n) {
          ASSERT_NEAR(taps[n], IdealTap(c.shape, c.f1, c.f2, len, n), 1e-14)
              << "shape " << int(c.shape) << ", N " << len << ", tap " << n;
        }
      }
    }
  }
}

TEST(Design, WorkedLowpassAndTheEdgeBelowAQuarter) {
  const double invPi = 1 / std::numbers::pi;
  // In double, 0.35 - 0.1 falls just below 0.25, so both sides of that edge must give the same
  // taps. The centre is 2·0.25 = 0.5, its neighbours are sin(π/2)/π = 1/π, and the ends are
  // sin(π)/(2π) = 0.
  for (const double f : {0.25, 0.35 - 0.1}) {
    std::vector<double> taps(5);
    ASSERT_EQ(vrksFIRGenLowpass_64f(f, taps.data(), 5, -1, 0), StatusOk);
    const double expected[] = {0, invPi, 0.5, invPi, 0};
    for (int n = 0; n < 5; ++n) EXPECT_NEAR(taps[n], expected[n], 1e-15) << n;
  }
  // The same edge for even N, just below 0.5.
  std::vector<double> taps(6);
  ASSERT_EQ(vrksFIRGenLowpass_64f(std::nextafter(0.5, 0.0), taps.data(), 6, -1, 0), StatusOk);
  for (int n = 0; n < 6; ++n) EXPECT_NEAR(taps[n], IdealTap(Shape::Low, 0.5, 0, 6, n), 1e-14);
}

TEST(Design, WindowsWeighTheTapsAtTheirOwnIndexes) {
  const auto hamming = [](int n, int len) { return 0.54L - 0.46L * std::cos(2 * Pi * n / (len - 1)); };
  const auto hann = [](int n, int len) { return 0.5L - 0.5L * std::cos(2 * Pi * n / (len - 1)); };
  const auto bartlett = [](int n, int len) { return 1 - std::fabs(2.0L * n / (len - 1) - 1); };
  for (const Case& c : Cases) {
    for (const int len : {7, 12}) {
      std::vector<double> taps(len);
      // The unary plus turns each lambda into the function pointer that weight holds. At the ends
      // the Hann and Bartlett weights are 0 and the Hamming weight is 0.08.
      const struct {
        int code;
        long double (*weight)(int, int);
      } windows[] = {{0, +bartlett}, {2, +hamming}, {3, +hann}};
      for (const auto& w : windows) {
        ASSERT_EQ(Design(c.shape, c.f1, c.f2, taps.data(), len, w.code, 0), StatusOk);
        for (int n = 0; n < len; ++n) {
          ASSERT_NEAR(taps[n], IdealTap(c.shape, c.f1, c.f2, len, n) * w.weight(n, len), 1e-14)
              << "window " << w.code << ", N " << len << ", tap " << n;
        }
      }
      // The optimal Blackman window is symmetric and weighs the centre of odd N by 1.
      ASSERT_EQ(Design(c.shape, c.f1, c.f2, taps.data(), len, 1, 0), StatusOk);
      if (len % 2 != 0) {
        EXPECT_NEAR(taps[len / 2], IdealTap(c.shape, c.f1, c.f2, len, len / 2), 1e-14);
      }
      // The comparison is exact, so the two ends must be computed alike; only the even high-pass
      // flips the sign.
      EXPECT_EQ(taps[0], (c.shape == Shape::High && len % 2 == 0 ? -1 : 1) * taps[len - 1]);
    }
  }
}

TEST(Design, NormalisedGainIsOneAtTheReferenceFrequency) {
  for (const Case& c : Cases) {
    // Gain is measured where each shape should pass: half the rate for High, the middle of the
    // band for Pass (0.2 for 0.1 to 0.3), and 0 for Low and Stop.
    const long double reference = c.shape == Shape::High ? 0.5L : c.shape == Shape::Pass ? (c.f1 + c.f2) / 2.0L : 0.0L;
    for (const int len : {5, 6, 21, 40}) {
      for (const int window : {-1, 0, 1, 2, 3}) {
        std::vector<double> taps(len);
        ASSERT_EQ(Design(c.shape, c.f1, c.f2, taps.data(), len, window, 1), StatusOk);
        EXPECT_NEAR(Response(taps, reference), 1, 1e-13)
            << "shape " << int(c.shape) << ", N " << len << ", window " << window;
      }
    }
  }
  // The even high-pass stays antisymmetric when scaled: its taps sum to 0.
  std::vector<double> taps(10);
  ASSERT_EQ(vrksFIRGenHighpass_64f(0.3, taps.data(), 10, 3, 1), StatusOk);
  // A divisor taken as the plain sum of these taps would be 0, which is why the high-pass is
  // scaled by its gain at half the rate.
  for (int n = 0; n < 10; ++n) EXPECT_EQ(taps[n], -taps[9 - n]);
}

TEST(Design, EvenBandstopHasAZeroAtHalfTheRate) {
  for (const int window : {-1, 2}) {
    std::vector<double> taps(16);
    ASSERT_EQ(vrksFIRGenBandstop_64f(0.1, 0.2, taps.data(), 16, window, 1), StatusOk);
    // Taps n and 15 - n are equal but meet opposite signs at half the rate, so they cancel
    // whatever the edges are.
    EXPECT_NEAR(Response(taps, 0.5L), 0, 1e-15);
    EXPECT_NEAR(Response(taps, 0), 1, 1e-13);
  }
}

TEST(Design, AZeroGainLeavesTheTapsUnscaled) {
  // Two edges one unit apart whose band-pass taps all vanish: its gain is exactly 0.
  int found = 0;
  for (double f1 = 0.4; f1 < 0.41 && found < 3; f1 = std::nextafter(f1, 1.0)) {
    const double f2 = std::nextafter(f1, 1.0);
    std::vector<double> plain(6), scaled(6);
    ASSERT_EQ(vrksFIRGenBandpass_64f(f1, f2, plain.data(), 6, 3, 0), StatusOk);
    // Pairs with any nonzero tap are skipped. Window 3 already zeroes the end taps, so the inner
    // four decide.
    if (plain != std::vector<double>(6, 0.0)) continue;
    ++found;
    ASSERT_EQ(vrksFIRGenBandpass_64f(f1, f2, scaled.data(), 6, 3, 1), StatusOk);
    EXPECT_TRUE(SameBits(scaled, plain)) << f1;
  }
  // Without this check the test would pass even if the search met no vanishing pair.
  EXPECT_GT(found, 0);
  // A tiny but nonzero gain still scales.
  std::vector<double> taps(6);
  ASSERT_EQ(vrksFIRGenBandpass_64f(0.4, 0.4000000000000001, taps.data(), 6, 3, 1), StatusOk);
  for (const double t : taps) EXPECT_TRUE(std::isfinite(t));
}

TEST(Design, RefusesBadArgumentsWritingNothing) {
  const double nan = NaN<double>;
  struct Bad {
    Shape shape;
    double f1, f2;
    int len;
    StatusCode status;
  } bad[] = {
      {Shape::Low, 0.2, 0, 4, StatusBadLength},    {Shape::Low, 0, 0, 9, StatusBadLength},
      {Shape::Low, 0.5, 0, 9, StatusBadLength},    {Shape::High, nan, 0, 9, StatusBadLength},
      {Shape::High, -0.1, 0, 9, StatusBadLength},  {Shape::Pass, 0.2, 0.2, 9, StatusBadLength},
      {Shape::Pass, 0.3, 0.2, 9, StatusBadLength}, {Shape::Stop, 0.1, 0.5, 9, StatusBadLength},
      {Shape::Stop, nan, 0.3, 9, StatusBadLength}, {Shape::Stop, 0.1, nan, 9, StatusBadLength},
      {Shape::Pass, 0, 0.3, 9, StatusBadLength},   {Shape::Stop, 0.1, 0.3, -1, StatusBadLength},
  };
  // A NaN edge fails every comparison, so it must be refused like an edge out of range. The sevens
  // show that nothing was written.
  for (const Bad& b : bad) {
    std::vector<double> taps(9, 7.0);
    EXPECT_EQ(Design(b.shape, b.f1, b.f2, taps.data(), b.len, 0, 1), b.status)
        << "shape " << int(b.shape) << ", " << b.f1 << ", " << b.f2 << ", N " << b.len;
    EXPECT_EQ(taps, std::vector<double>(9, 7.0));
  }
  // Length 4 is too short as well, but the null pointer is reported first.
  for (const Shape shape : {Shape::Low, Shape::High, Shape::Pass, Shape::Stop})
    EXPECT_EQ(Design(shape, 0.1, 0.2, nullptr, 4, 0, 0), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

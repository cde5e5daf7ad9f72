/*
 * Checks the direct multi-rate filter against Stepped, a plain simulation that walks through time
 * one tick at a time. The main test feeds the same noise to both, splits the library's work into
 * uneven calls that share one delay line, and compares outputs and final line bit by bit. Further
 * tests cover factors whose product outgrows 32 bits, integer scaling and rounding, and which
 * status wins when several arguments are bad.
 */
#include <algorithm>

#include "support/support.h"

namespace vrks::test {
namespace {

/// The time-stepped definition: the line shifts in each input at its time, and each output sums its phase's taps
/// over the line, newest first.
std::vector<Float64> Stepped(const std::vector<Float64>& h, int up, int upPhase, int down, int downPhase,
                             std::vector<Float64>& line, const std::vector<Float64>& x, int numIters) {
  const int n = Length(h);
  std::vector<Float64> y;
  // Counters of ticks since the last input and output, set so the first input falls at time
  // upPhase: with up 6 and phase 2, u runs 4, 5, 0.
  int u = (up - upPhase) % up, d = (down - downPhase) % down;
  size_t next = 0;
  for (Int64 t = 0; t < Int64{numIters} * up * down; ++t) {
    // Input comes before output, so a sample arriving on the same tick already counts.
    if (u == 0) {
      // Moves every sample one place back; the oldest lands in front and is overwritten.
      std::rotate(line.rbegin(), line.rbegin() + 1, line.rend());
      line[0] = x[next++];
    }
    if (d == 0) {
      Float64 sum = 0;
      // Adds in a fixed order because rounding depends on it and the results are compared by bits.
      for (int i = 0; u + i * up < n; ++i) sum += line[size_t(i)] * h[size_t(u + i * up)];
      y.push_back(sum);
    }
    u = (u + 1) % up;
    d = (d + 1) % down;
  }
  return y;
}

TEST(FirMultiRateDirect, EqualsTheTimeSteppedFilterInAnySplit) {
  struct Case {
    int n, up, upPhase, down, downPhase;
  };
  const Case cases[] = {{5, 1, 0, 1, 0},  {8, 1, 0, 2, 1},  {2, 3, 0, 1, 0}, {7, 6, 2, 1, 0},
                        {31, 3, 1, 4, 3}, {12, 5, 4, 3, 0}, {9, 2, 1, 7, 6}, {64, 1, 0, 4, 0}};
  for (const Case& c : cases) {
    const std::vector<Float64> h = Noise<Float64>(size_t(c.n), 40);
    // Taps per phase, rounded up: 7 taps at up 6 need 2 samples.
    const int history = (c.n + c.up - 1) / c.up, iters = 100;
    const std::vector<Float64> x = Noise<Float64>(size_t(iters * c.down), 41),
                               start = Noise<Float64>(size_t(history), 42);
    std::vector<Float64> expectedLine = start;
    const std::vector<Float64> expected = Stepped(h, c.up, c.upPhase, c.down, c.downPhase, expectedLine, x, iters);
    std::vector<Float64> line = start, y(size_t(iters * c.up));
    for (int done = 0, k = 0; done < iters; ++k) {
      // Splits the 100 iterations into 45, 1, 45, 1 and 8.
      const int part = std::min(k % 2 ? 1 : 45, iters - done);
      ASSERT_EQ(vrksFIRMR_Direct_64f(x.data() + done * c.down, y.data() + done * c.up, part, h.data(), c.n, c.up,
                                     c.upPhase, c.down, c.downPhase, line.data()),
                StatusOk);
      done += part;
    }
    EXPECT_TRUE(SameBits(y, expected)) << c.n << " " << c.up << " " << c.down;
    EXPECT_TRUE(SameBits(line, expectedLine));
    // In place, where the outputs may outrun the inputs.
    std::vector<Float64> data(size_t(iters * std::max(c.up, c.down)));
    std::copy(x.begin(), x.end(), data.begin());
    line = start;
    ASSERT_EQ(
        vrksFIRMR_Direct_64f_I(data.data(), iters, h.data(), c.n, c.up, c.upPhase, c.down, c.downPhase, line.data()),
        StatusOk);
    data.resize(size_t(iters * c.up));
    EXPECT_TRUE(SameBits(data, expected));
  }
}

// Six iterations span 6·20000·20000 = 2.4e9 ticks, beyond a 32-bit int. Equal factors and a single
// tap of 1 make the output equal the input.
TEST(FirMultiRateDirect, LargeFactorsCountInSixtyFourBits) {
  const int factor = 20000, iters = 6;
  const Float32 tap = 1;
  const std::vector<Float32> x = Noise<Float32>(size_t(iters * factor), 43);
  std::vector<Float32> y(x.size()), line(1);
  ASSERT_EQ(vrksFIRMR_Direct_32f(x.data(), y.data(), iters, &tap, 1, factor, 0, factor, 0, line.data()), StatusOk);
  EXPECT_TRUE(SameBits(y, x));
  EXPECT_EQ(line[0], x.back());
}

TEST(FirMultiRateDirect, TypedRulesAndChecks) {
  const Int32 words[] = {1, 1};
  const Int16 x[] = {3, 5, 7, 9};
  Int16 y[2], line[2] = {1, 0};
  // Down by 2: (3 + 1)·2^-1, (7 + 5)·2^-1.
  ASSERT_EQ(vrksFIRMR32s_Direct_16s_Sfs(x, y, 2, words, 2, 0, 1, 0, 2, 0, line, 1), StatusOk);
  EXPECT_EQ(y[0], 2);
  EXPECT_EQ(y[1], 6);
  // The last input enters the line although no output follows it.
  EXPECT_EQ(line[0], 9);
  const Float32 half = 0.5f;
  Int16 one[1], shortLine[1] = {0};
  const Int16 five = 5;
  ASSERT_EQ(vrksFIRMR32f_Direct_16s_Sfs(&five, one, 1, &half, 1, 1, 0, 1, 0, shortLine, 0), StatusOk);
  // 5·0.5 = 2.5 rounds up to 3, not to the even 2.
  EXPECT_EQ(one[0], 3);
  ASSERT_EQ(vrksFIRMR32f_Direct_16s_Sfs(&five, one, 1, &half, 1, 1, 0, 1, 0, shortLine, 127), StatusOk);
  EXPECT_EQ(one[0], 0);

  Float32 data[4] = {};
  Float32 tap = 1, fline[1] = {};
  // A phase must be below its factor.
  EXPECT_EQ(vrksFIRMR_Direct_32f(data, data, 1, &tap, 1, 2, 2, 1, 0, fline), StatusBadMRPhase);
  // The bad factor is reported ahead of the bad phase and the null line.
  EXPECT_EQ(vrksFIRMR_Direct_32f(data, data, 1, &tap, 1, 2, 5, 0, 0, nullptr), StatusBadMRFactor);
  EXPECT_EQ(vrksFIRMR_Direct_32f(data, data, 1, &tap, 1, 2, 1, 1, 0, nullptr), StatusNullPointer);
  // The tap count is reported ahead of the factors.
  EXPECT_EQ(vrksFIRMR_Direct_32f(data, data, 1, &tap, 0, 0, 0, 0, 0, nullptr), StatusTapsLengthBelowOne);
  EXPECT_EQ(vrksFIRMR_Direct_32f_I(data, 0, &tap, 1, 1, 0, 1, 0, fline), StatusBadLength);
  EXPECT_EQ(
      ExpectSurvivesFailedAllocations([&] { return vrksFIRMR_Direct_32f_I(data, 2, &tap, 1, 2, 0, 2, 1, fline); }), 1);
}

}  // namespace
}  // namespace vrks::test

/*
 * Checks polyphase resampling in two families, one that takes its factor with the call and one
 * built for a fixed ratio of rates, each in 16-bit and single-precision forms. A test builds a
 * state through GetSize and then Init, filters input with readable samples on both sides, and
 * compares the outputs with a sine at their times or with fixed values. A successful call advances
 * the time argument, so tests reset it before they use it again. The helpers place a state one
 * byte into its vector, and the accessors must use the same offset.
 */
#include <cmath>

#include "support/support.h"

namespace vrks::test {
namespace {

/// A sine of `omega` radians per sample with `margin` samples readable before and after `len` samples.
template <class T>
struct Signal {
  // Index margin holds sample 0, so values[i] is the sine at i - margin, and a filter centred near
  // either end reads true signal, not padding. An Int16 signal drops the fraction of each value.
  Signal(int len, int margin, Float64 omega, Float64 amplitude = 1) : values(size_t(len + 2 * margin)), first(margin) {
    for (size_t i = 0; i < values.size(); ++i) values[i] = T(amplitude * std::sin(omega * (Float64(i) - margin)));
  }
  const T* Start() const { return values.data() + first; }
  std::vector<T> values;
  int first;
};

// Follows the order a state needs: size query, allocation, then Init with the same window, nStep
// and hint. The returned vector owns the state, and AsArbitrary finds it again.
std::vector<UInt8> ArbitraryState(Float32 window, int nStep, Float32 rollf, Float32 alpha, int hint, bool sixteen) {
  int size = 0;
  EXPECT_EQ((sixteen ? vrksResamplePolyphaseGetSize_16s : vrksResamplePolyphaseGetSize_32f)(window, nStep, &size, hint),
            StatusOk);
  std::vector<UInt8> state(static_cast<size_t>(size) + 1);
  auto* s = reinterpret_cast<ResamplePolyphaseState*>(state.data() + 1);  // no alignment is needed
  EXPECT_EQ(
      (sixteen ? vrksResamplePolyphaseInit_16s : vrksResamplePolyphaseInit_32f)(window, nStep, rollf, alpha, s, hint),
      StatusOk);
  return state;
}

const ResamplePolyphaseState* AsArbitrary(const std::vector<UInt8>& state) {
  return reinterpret_cast<const ResamplePolyphaseState*>(state.data() + 1);
}

TEST(ResamplePolyphase, SizesAndChecks) {
  int size = -1;
  EXPECT_EQ(vrksResamplePolyphaseGetSize_32f(0.5f, 4, &size, 0), StatusOk);  // L = 2
  EXPECT_EQ(size, 64 + 64 + 64);
  // The sizes fit L = window·nStep/2 + 1 = 64·100/2 + 1 = 3201 entries. At 2 and 8 bytes an entry,
  // each table rounded up to a multiple of 64, 6402 becomes 6464 and 25608 becomes 25664, plus 64
  // bytes. With HintPrecision the first table takes 4 bytes an entry: 12804 becomes 12864.
  EXPECT_EQ(vrksResamplePolyphaseGetSize_16s(64, 100, &size, 0), StatusOk);  // L = 3201
  EXPECT_EQ(size, 64 + 6464 + 25664);
  EXPECT_EQ(vrksResamplePolyphaseGetSize_16s(64, 100, &size, HintPrecision), StatusOk);
  EXPECT_EQ(size, 64 + 12864 + 25664);
  EXPECT_EQ(vrksResamplePolyphaseGetSize_32f(0.49f, 4, &size, 0), StatusBadArgument);
  // That total is above INT32_MAX, 2,147,483,647, so the int behind size could not hold it.
  EXPECT_EQ(vrksResamplePolyphaseGetSize_32f(4e8f, 1, &size, 0), StatusBadArgument);  // 2,400,000,192 bytes
  EXPECT_EQ(vrksResamplePolyphaseGetSize_32f(NaN<Float32>, 1, &size, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseGetSize_32f(Infinity<Float32>, 1, &size, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseGetSize_32f(1, 0, &size, 0), StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphaseGetSize_32f(1, 1, nullptr, 0), StatusNullPointer);
  // The known fill shows, after the refused calls, that Init checks its arguments before it writes
  // to the state.
  std::vector<UInt8> state(4096, 0xAB);
  auto* s = reinterpret_cast<ResamplePolyphaseState*>(state.data());
  struct Bad {
    Float32 window, rollf, alpha;
    StatusCode status;
  };
  // Several values sit just outside a limit: rollf must be above 0 and at most 1, alpha at least
  // 1. The calls after the loop take the inclusive ends, and an alpha of 700 where 800 is refused.
  for (const Bad& bad : {Bad{8, 0, 8, StatusBadArgument}, Bad{8, 1.0000001f, 8, StatusBadArgument},
                         Bad{8, 0.9f, 0.999f, StatusBadArgument}, Bad{8, 0.9f, 800, StatusBadArgument},
                         Bad{8, NaN<Float32>, 8, StatusBadArgument}, Bad{8, 0.9f, NaN<Float32>, StatusBadArgument},
                         Bad{8, 0.9f, Infinity<Float32>, StatusBadArgument}, Bad{0.1f, 0.9f, 8, StatusBadArgument}}) {
    EXPECT_EQ(vrksResamplePolyphaseInit_32f(bad.window, 10, bad.rollf, bad.alpha, s, 0), bad.status);
  }
  EXPECT_EQ(state, std::vector<UInt8>(4096, 0xAB));
  EXPECT_EQ(vrksResamplePolyphaseInit_32f(8, 10, 1, 1, s, 0), StatusOk);
  EXPECT_EQ(vrksResamplePolyphaseInit_32f(8, 10, 0.9f, 700, s, 0), StatusOk);
  EXPECT_EQ(vrksResamplePolyphaseInit_32f(8, 10, 0.9f, 8, nullptr, 0), StatusNullPointer);
}

TEST(ResamplePolyphase, ProcessChecksAndRunawayCalls) {
  const std::vector<UInt8> state = ArbitraryState(8, 16, 0.9f, 8, 0, false);
  const Signal<Float32> x(4, 8, 0.1);
  std::vector<Float32> y(16);
  Float64 time = 0;
  int outLen = -1;
  // Length 0 is bad too, but the null time is reported first; the same length with a valid time
  // gives StatusBadLength below.
  EXPECT_EQ(vrksResamplePolyphase_32f(x.Start(), 0, y.data(), 1, 1, nullptr, &outLen, AsArbitrary(state)),
            StatusNullPointer);
  EXPECT_EQ(vrksResamplePolyphase_32f(x.Start(), 1, y.data(), 0, 1, &time, &outLen, AsArbitrary(state)),
            StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphase_32f(x.Start(), 1, y.data(), NaN<Float64>, 1, &time, &outLen, AsArbitrary(state)),
            StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphase_32f(x.Start(), 0, y.data(), 1, 1, &time, &outLen, AsArbitrary(state)),
            StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphase_32f(x.Start(), 1, y.data(), 1e30, 1, &time, &outLen, AsArbitrary(state)),
            StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphase_32f(x.Start(), 1, y.data(), Infinity<Float64>, 1, &time, &outLen, AsArbitrary(state)),
            StatusBadLength);
  // 3e9 and -3e9 lie outside the range of a 32-bit int. A NaN compares false with both bounds, so
  // a check that only looks for values beyond them would let it through.
  for (Float64 bad : {NaN<Float64>, 3e9, -3e9, Infinity<Float64>}) {
    time = bad;
    EXPECT_EQ(vrksResamplePolyphase_32f(x.Start(), 1, y.data(), 1, 1, &time, &outLen, AsArbitrary(state)),
              StatusBadArgument);
  }
  EXPECT_EQ(outLen, -1);
}

TEST(ResamplePolyphase, EndsAtLenPlusTheWholeStartTime) {
  const std::vector<UInt8> state = ArbitraryState(8, 16, 0.9f, 8, 0, false);
  const Signal<Float32> x(4, 16, 0.1);
  std::vector<Float32> y(4);
  // The end is len plus the whole part of the start time, here 1 + 1 = 2. The output at 1.5 is
  // made and the next, at 2.5, is past the end. From 1.0 at factor 2, outputs at 1.0 and 1.5 are
  // made and time stops at 2.0.
  Float64 time = 1.5;
  int outLen = 0;
  ASSERT_EQ(vrksResamplePolyphase_32f(x.Start(), 1, y.data(), 1, 1, &time, &outLen, AsArbitrary(state)), StatusOk);
  EXPECT_EQ(outLen, 1);
  EXPECT_EQ(time, 2.5);
  time = 1.0;
  ASSERT_EQ(vrksResamplePolyphase_32f(x.Start(), 1, y.data(), 2, 1, &time, &outLen, AsArbitrary(state)), StatusOk);
  EXPECT_EQ(outLen, 2);
  EXPECT_EQ(time, 2.0);
}

/// The outputs follow the sine at their times, in every form, stretched or not, from a negative time on.
TEST(ResamplePolyphase, InterpolatesABandLimitedSignal) {
  const Float64 omega = 0.2;
  for (bool sixteen : {false, true}) {
    for (int hint : {0, 2}) {
      const std::vector<UInt8> state = ArbitraryState(24, 64, 0.95f, 9, hint, sixteen);
      for (Float64 factor : {1.0, 2.5, 0.7, 1 / 3.0}) {
        // Half the window of 24 is 12, with 1 to spare, and below factor 1 the filter is stretched
        // by 1 / factor. For 0.7, 13 / 0.7 = 18.6 goes up to 19, and 2 more give 21 readable
        // samples on each side.
        const int len = 200, margin = int(std::ceil(13 / std::min(factor, 1.0))) + 2;
        const Float64 amplitude = sixteen ? 10000 : 1;
        const Signal<Float32> xf(len, margin, omega, amplitude);
        const Signal<Int16> xs(len, margin, omega, amplitude);
        const Float64 t0 = -0.25;
        Float64 time = t0;
        int outLen = 0;
        std::vector<Float32> yf(size_t(len * factor + 4));
        std::vector<Int16> ys(yf.size());
        const StatusCode status = sixteen ? vrksResamplePolyphase_16s(xs.Start(), len, ys.data(), factor, 0.5f, &time,
                                                                      &outLen, AsArbitrary(state))
                                          : vrksResamplePolyphase_32f(xf.Start(), len, yf.data(), factor, 0.5f, &time,
                                                                      &outLen, AsArbitrary(state));
        ASSERT_EQ(status, StatusOk);
        Float64 t = t0;
        for (int k = 0; k < outLen; ++k, t += 1 / factor) {
          const Float64 y = sixteen ? ys[size_t(k)] : yf[size_t(k)];
          // A stretched filter keeps the sine's gain only where its band passes it.
          EXPECT_NEAR(y, 0.5 * amplitude * std::sin(omega * t), 5e-3 * amplitude)
              << sixteen << " " << hint << " " << factor << " " << k;
        }
        // The whole part of -0.25 is 0, so the end stays at sample 200. Factor 2.5 gives
        // ceil(200.25·2.5) = 501 outputs, which fit the 504 elements of yf.
        EXPECT_EQ(outLen, int(std::ceil((len - t0) * factor)));
        EXPECT_NEAR(time, t, 1e-9);
      }
    }
  }
}

TEST(ResamplePolyphase, SixteenBitOutputsSaturate) {
  const std::vector<UInt8> state = ArbitraryState(8, 16, 0.9f, 8, 0, true);
  const std::vector<Int16> high(40, 30000), low(40, -30000);
  std::vector<Int16> y(8);
  Float64 time = 0;
  int outLen = 0;
  // A norm of 2 takes 30000 to about 60000, past the Int16 range. The input starts 10 samples in,
  // which leaves the filter constant samples on both sides.
  ASSERT_EQ(vrksResamplePolyphase_16s(high.data() + 10, 8, y.data(), 1, 2, &time, &outLen, AsArbitrary(state)),
            StatusOk);
  EXPECT_EQ(y, std::vector<Int16>(8, 32767));
  time = 0;
  ASSERT_EQ(vrksResamplePolyphase_16s(low.data() + 10, 8, y.data(), 1, 2, &time, &outLen, AsArbitrary(state)),
            StatusOk);
  EXPECT_EQ(y, std::vector<Int16>(8, -32768));
}

// Fixed factors.

struct Fixed {
  // Owns a fixed-ratio state together with the filter length and row count that GetSize reported.
  // State() works the address out anew from memory, so it still holds after the struct is moved.
  std::vector<UInt8> memory;
  int filterLen = 0, height = 0;
  ResamplePolyphaseFixedState* State() { return reinterpret_cast<ResamplePolyphaseFixedState*>(memory.data() + 1); }
};

Fixed FixedState(int inRate, int outRate, int len, Float32 rollf, Float32 alpha, int hint, bool sixteen) {
  Fixed f;
  int size = 0;
  EXPECT_EQ((sixteen ? vrksResamplePolyphaseFixedGetSize_16s : vrksResamplePolyphaseFixedGetSize_32f)(
                inRate, outRate, len, &size, &f.filterLen, &f.height, hint),
            StatusOk);
  f.memory.assign(static_cast<size_t>(size) + 1, 0xCD);
  EXPECT_EQ((sixteen ? vrksResamplePolyphaseFixedInit_16s : vrksResamplePolyphaseFixedInit_32f)(
                inRate, outRate, len, rollf, alpha, f.State(), hint),
            StatusOk);
  return f;
}

TEST(ResamplePolyphaseFixed, SizesAndChecks) {
  int size = 0, filterLen = 0, height = 0;
  // 6:4 reduces to 3:2, which gives 2 rows, and the requested length of 5 is raised to 8.
  ASSERT_EQ(vrksResamplePolyphaseFixedGetSize_32f(6, 4, 5, &size, &filterLen, &height, 0), StatusOk);
  EXPECT_EQ(filterLen, 8);
  EXPECT_EQ(height, 2);
  // 36 + 2·8 + 4·4 + 4·2·12 + 8·(8 + 1)
  EXPECT_EQ(size, 36 + 16 + 16 + 96 + 72);
  ASSERT_EQ(vrksResamplePolyphaseFixedGetSize_16s(6, 4, 5, &size, &filterLen, &height, 0), StatusOk);
  EXPECT_EQ(size, 42 + 16 + 16 + 2 * 2 * 16 + 10 * 9);
  EXPECT_EQ(vrksResamplePolyphaseFixedGetSize_32f(1, 1, INT32_MAX, &size, &filterLen, &height, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixedGetSize_32f(1, INT32_MAX, INT32_MAX - 3, &size, &filterLen, &height, 0),
            StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixedGetSize_32f(1, 1, 0, &size, &filterLen, &height, 0), StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphaseFixedGetSize_32f(1, 1, 4, &size, nullptr, &height, 0), StatusNullPointer);
  std::vector<UInt8> memory(4096, 0xAB);
  auto* s = reinterpret_cast<ResamplePolyphaseFixedState*>(memory.data());
  EXPECT_EQ(vrksResamplePolyphaseFixedInit_32f(1, 1, INT32_MAX, 0.9f, 8, s, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixedInit_16s(1, INT32_MAX, INT32_MAX - 3, 0.9f, 8, s, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixedInit_32f(2, 3, 8, 0, 8, s, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixedInit_32f(2, 3, 8, 0.9f, 0.5f, s, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixedInit_32f(2, 3, 8, 0.9f, 800, s, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixedInit_32f(2, 3, 8, NaN<Float32>, 8, s, 0), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixedInit_32f(0, 3, 8, 0.9f, 8, s, 0), StatusBadLength);
  EXPECT_EQ(memory, std::vector<UInt8>(4096, 0xAB));
}

TEST(ResamplePolyphaseFixed, EqualRatesGiveOneSymmetricRowOfUnitSum) {
  Fixed f = FixedState(5, 5, 13, 0.9f, 8, 0, false);
  ASSERT_EQ(f.height, 1);
  ASSERT_EQ(f.filterLen, 16);
  std::vector<Float32> row(20);
  // The filter length is 16, yet a row has 17 taps, 0 to 16, mirrored about tap 8. Their unit sum
  // keeps a constant input at its level.
  ASSERT_EQ(vrksResamplePolyphaseGetFixedFilter_32f(row.data(), 20, 1, f.State()), StatusOk);
  Float64 sum = 0;
  for (int i = 0; i <= 16; ++i) sum += row[size_t(i)];
  EXPECT_NEAR(sum, 1.0, 1e-6);
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(row[size_t(i)], row[size_t(16 - i)]);
  EXPECT_EQ(row[17], 0.0f);  // beyond the taps
  std::vector<Float32> two(40);
  EXPECT_EQ(vrksResamplePolyphaseGetFixedFilter_32f(two.data(), 20, 2, f.State()), StatusBadLength);
  Fixed g = FixedState(2, 3, 8, 0.9f, 8, 0, false);
  EXPECT_EQ(vrksResamplePolyphaseGetFixedFilter_32f(two.data(), 10, 4, g.State()), StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphaseGetFixedFilter_32f(two.data(), 0, 1, g.State()), StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphaseGetFixedFilter_32f(nullptr, 10, 1, g.State()), StatusNullPointer);
}

TEST(ResamplePolyphaseFixed, InterpolatesABandLimitedSignal) {
  const Float64 omega = 0.15;
  struct Rates {
    int in, out;
  };
  for (bool sixteen : {false, true}) {
    for (int hint : {0, 2}) {
      for (Rates rates : {Rates{1, 2}, Rates{3, 2}, Rates{2, 5}, Rates{1, 1}, Rates{5, 3}}) {
        Fixed f = FixedState(rates.in, rates.out, 40, 0.95f, 10, hint, sixteen);
        const int len = 150, margin = 32;
        const Float64 amplitude = sixteen ? 10000 : 1;
        const Signal<Float32> xf(len, margin, omega, amplitude);
        const Signal<Int16> xs(len, margin, omega, amplitude);
        std::vector<Float32> yf(size_t(len * 3));
        std::vector<Int16> ys(yf.size());
        for (Float64 t0 : {0.3, -0.2, 7.0}) {
          Float64 time = t0;
          int outLen = 0;
          const StatusCode status =
              sixteen ? vrksResamplePolyphaseFixed_16s(xs.Start(), len, ys.data(), 2, &time, &outLen, f.State())
                      : vrksResamplePolyphaseFixed_32f(xf.Start(), len, yf.data(), 2, &time, &outLen, f.State());
          ASSERT_EQ(status, StatusOk);
          // The start splits into a whole sample n, cut toward zero, and the nearest row j. With 2
          // rows, 0.3 gives n = 0 and j = floor(1.1) = 1, so the first output lies at 0.5. With 5
          // rows, -0.2 gives n = 0 and j = -1, one row before sample 0.
          const Int64 n = Int64(t0), j = Int64(std::floor((t0 - Float64(n)) * f.height + 0.5));
          // The outputs lie on the grid of 1/up samples; rows of a decimation are scaled by r, so the gain is norm.
          const Int64 down = rates.in * f.height / rates.out;
          for (int k = 0; k < outLen; ++k) {
            // down is the advance in rows: 3:2 has height 2 and down 3·2/2 = 3, so from j = 1 the
            // outputs lie on rows 1, 4 and 7, at 0.5, 2.0 and 3.5 samples.
            const Float64 t = Float64(n) + Float64(j + Int64(k) * down) / f.height;
            const Float64 y = sixteen ? ys[size_t(k)] : yf[size_t(k)];
            EXPECT_NEAR(y, 2 * amplitude * std::sin(omega * t), 5e-3 * amplitude)
                << sixteen << hint << " " << rates.in << "/" << rates.out << " t0 " << t0 << " k " << k;
          }
          // The rows from the start to the end, divided by the advance and rounded up: for 3:2
          // from 0.3 that is (300 - 1 + 2) / 3 = 100.
          EXPECT_EQ(outLen, (Int64(len + n) * f.height - (n * f.height + j) + down - 1) / down);
          // time moves on from t0 as given, not from the row it was rounded to: for 3:2, 0.3
          // becomes 150.3, though the first output was taken at 0.5.
          EXPECT_NEAR(time, t0 + Float64(outLen) * Float64(down) / f.height, 1e-9);
        }
      }
    }
  }
}

// A 16s state holds Q14 rows; the 32f call on it sums those rows in double (it once cast each float sample to an
// integer, which a NaN or a large value made undefined). On integer samples both calls then agree to the rounding.
TEST(ResamplePolyphaseFixed, SingleSamplesOnQ14Rows) {
  Fixed f = FixedState(2, 3, 16, 0.9f, 8, 0, true);
  const int len = 60, margin = 16;
  const Signal<Int16> xs(len, margin, 0.2, 10000);
  std::vector<Float32> xf(xs.values.begin(), xs.values.end());
  std::vector<Int16> ys(size_t(len * 2));
  std::vector<Float32> yf(ys.size());
  Float64 timeS = 0.25, timeF = 0.25;
  int lenS = 0, lenF = 0;
  ASSERT_EQ(vrksResamplePolyphaseFixed_16s(xs.Start(), len, ys.data(), 1, &timeS, &lenS, f.State()), StatusOk);
  // Integer-valued floats on the same rows leave only the 16-bit form's final rounding between the
  // two results, hence the bound of 0.5 below.
  ASSERT_EQ(vrksResamplePolyphaseFixed_32f(xf.data() + margin, len, yf.data(), 1, &timeF, &lenF, f.State()), StatusOk);
  ASSERT_EQ(lenF, lenS);
  EXPECT_EQ(timeF, timeS);
  for (int k = 0; k < lenS; ++k) EXPECT_NEAR(yf[size_t(k)], ys[size_t(k)], 0.5) << k;
  // From 0.25 the first row is 1 and each output advances 2 rows of a third of a sample, so of the
  // 90 outputs number 45 lies at 91 / 3 = 30.3, next to the NaN in sample 30.
  xf[size_t(margin + 30)] = std::nanf("");
  xf[size_t(margin + 40)] = 3e38f;
  timeF = 0.25;
  EXPECT_EQ(vrksResamplePolyphaseFixed_32f(xf.data() + margin, len, yf.data(), 1, &timeF, &lenF, f.State()), StatusOk);
  EXPECT_TRUE(std::isnan(yf[size_t(lenF / 2)]));
}

TEST(ResamplePolyphaseFixed, TimeAndRowsAtTheEdges) {
  Fixed f = FixedState(1, 1, 4, 0.9f, 8, 0, false);
  const Signal<Float32> x(1, 8, 0.1);
  Float32 y[2];
  // With one row to a sample, 0.9 rounds to row 1, already the end of a one-sample input: no
  // output is due, and time is left as it was.
  Float64 time = 0.9;
  int outLen = -1;
  ASSERT_EQ(vrksResamplePolyphaseFixed_32f(x.Start(), 1, y, 1, &time, &outLen, f.State()), StatusOk);
  EXPECT_EQ(outLen, 0);
  EXPECT_EQ(time, 0.9);
  time = NaN<Float64>;
  EXPECT_EQ(vrksResamplePolyphaseFixed_32f(x.Start(), 1, y, 1, &time, &outLen, f.State()), StatusBadArgument);
  EXPECT_EQ(vrksResamplePolyphaseFixed_32f(x.Start(), 0, y, 1, &time, &outLen, f.State()), StatusBadLength);
  EXPECT_EQ(vrksResamplePolyphaseFixed_32f(x.Start(), 1, y, 1, nullptr, &outLen, f.State()), StatusNullPointer);
  // Zero taps give zero outputs; a Q14 state exchanges Q14 values, a single-precision one converts.
  Fixed g = FixedState(2, 3, 8, 0.9f, 8, 0, true);
  std::vector<Int16> rows(size_t(3 * 12)), again(rows.size());
  ASSERT_EQ(vrksResamplePolyphaseGetFixedFilter_16s(rows.data(), 12, 3, g.State()), StatusOk);
  // With HintPrecision the 16-bit state holds single-precision rows. Its float read gives them as
  // they are, and its Int16 read scales by 2^14 = 16384 and rounds, which must reproduce the rows
  // that g stores as Q14.
  Fixed p = FixedState(2, 3, 8, 0.9f, 8, HintPrecision, true);
  std::vector<Float32> floats(rows.size());
  ASSERT_EQ(vrksResamplePolyphaseGetFixedFilter_32f(floats.data(), 12, 3, p.State()), StatusOk);
  ASSERT_EQ(vrksResamplePolyphaseGetFixedFilter_16s(again.data(), 12, 3, p.State()), StatusOk);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i], Int16(std::lround(Float64(floats[i]) * 16384))) << i;
    EXPECT_EQ(again[i], rows[i]) << i;
  }
  std::fill(rows.begin(), rows.end(), Int16(0));
  ASSERT_EQ(vrksResamplePolyphaseSetFixedFilter_16s(rows.data(), 12, 3, g.State()), StatusOk);
  const Signal<Int16> xs(30, 10, 0.1, 1000);
  std::vector<Int16> out(60, 7);
  time = 0;
  // 30 samples of 3 rows at 2 rows an output make 45 outputs; the 7s in out tell a written zero
  // from an untouched element.
  ASSERT_EQ(vrksResamplePolyphaseFixed_16s(xs.Start(), 30, out.data(), 1, &time, &outLen, g.State()), StatusOk);
  EXPECT_EQ(outLen, 45);
  EXPECT_EQ(std::vector<Int16>(out.begin(), out.begin() + 45), std::vector<Int16>(45, 0));
  EXPECT_EQ(vrksResamplePolyphaseSetFixedFilter_16s(rows.data(), 12, 4, g.State()), StatusBadLength);

  // A single-precision state takes its rows back as they were set.
  Fixed h = FixedState(2, 3, 8, 0.9f, 8, 0, false);
  ASSERT_EQ(h.height, 3);
  ASSERT_LE(h.filterLen, 12);
  std::vector<Float32> set(rows.size()), got(rows.size());
  // Multiples of 1/8 from -0.5 to 0.875 are exact in a float, so the rows can be compared for
  // equality. Columns from filterLen on are not compared.
  for (size_t i = 0; i < set.size(); ++i) set[i] = Float32(i % 12) * 0.125f - 0.5f;
  ASSERT_EQ(vrksResamplePolyphaseSetFixedFilter_32f(set.data(), 12, 3, h.State()), StatusOk);
  ASSERT_EQ(vrksResamplePolyphaseGetFixedFilter_32f(got.data(), 12, 3, h.State()), StatusOk);
  for (size_t i = 0; i < set.size(); ++i) {
    if (int(i % 12) < h.filterLen) {
      EXPECT_EQ(got[i], set[i]) << i;
    }
  }
  std::fill(set.begin(), set.end(), 0.0f);
  ASSERT_EQ(vrksResamplePolyphaseSetFixedFilter_32f(set.data(), 12, 3, h.State()), StatusOk);
  const Signal<Float32> xf(30, 10, 0.1);
  std::vector<Float32> outf(60, 7);
  time = 0;
  ASSERT_EQ(vrksResamplePolyphaseFixed_32f(xf.Start(), 30, outf.data(), 1, &time, &outLen, h.State()), StatusOk);
  EXPECT_EQ(outLen, 45);
  EXPECT_EQ(std::vector<Float32>(outf.begin(), outf.begin() + 45), std::vector<Float32>(45, 0));
}

TEST(ResamplePolyphaseFixed, LargeAdvancesWork) {
  // One output advances 40000 samples, more than an Int16 can hold. 80000 samples give outputs at
  // 0 and 40000, and x keeps 4 readable samples before the start and 6 after the end.
  Fixed f = FixedState(40000, 1, 4, 0.9f, 8, 0, false);
  ASSERT_EQ(f.height, 1);
  const std::vector<Float32> x(80010, 1.0f);
  Float32 y[3];
  Float64 time = 0;
  int outLen = 0;
  ASSERT_EQ(vrksResamplePolyphaseFixed_32f(x.data() + 4, 80000, y, 1, &time, &outLen, f.State()), StatusOk);
  EXPECT_EQ(outLen, 2);
  EXPECT_EQ(time, 80000.0);
}

}  // namespace
}  // namespace vrks::test

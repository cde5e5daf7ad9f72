/*
 * Exercises the direct FIR forms, in which the caller, not a state object, holds the taps, the
 * delay line and the position in it. Block, single-sample and in-place calls are compared with a
 * state-based filter or with hand-worked numbers, followed by the rounding, scaling and saturation
 * of integer output and the order of the argument checks. Line and index carry over from call to
 * call, so calls that share them continue one signal. Sums of floating-point taps round ties away
 * from zero, those of integer taps to even.
 */
#include <algorithm>

#include "support/support.h"

namespace vrks::test {
namespace {

TEST(FirDirect, RingBlocksEqualOneCallAndTheState) {
  const int n = 7;
  const std::vector<Float32> h = Noise<Float32>(n, 30), x = Noise<Float32>(300, 31);
  // The state-based filter is the reference for the same taps.
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc_32f(&state, h.data(), n, nullptr), StatusOk);
  std::vector<Float32> expected(x.size());
  ASSERT_EQ(vrksFIR_32f(x.data(), expected.data(), Length(x), state), StatusOk);
  vrksFIRFree_32f(state);

  // The ring holds two copies of the n-sample history, hence 2 * n elements. It starts as zeros,
  // so beginning at index 3 instead of 0 must not change the output. Each sample moves the index
  // on by one modulo n: 103 % 7 = 5 after the first block.
  std::vector<Float32> ring(2 * n), y(x.size());
  int index = 3;
  ASSERT_EQ(vrksFIR_Direct_32f(x.data(), y.data(), 100, h.data(), n, ring.data(), &index), StatusOk);
  EXPECT_EQ(index, (3 + 100) % n);
  for (int i = 100; i < 150; ++i) {
    ASSERT_EQ(vrksFIROne_Direct_32f(x[size_t(i)], &y[size_t(i)], h.data(), n, ring.data(), &index), StatusOk);
  }
  // The in-place form reads its input from y, so the last 150 samples have to be copied there
  // before the call.
  std::copy(x.begin() + 150, x.end(), y.begin() + 150);
  ASSERT_EQ(vrksFIR_Direct_32f_I(y.data() + 150, 150, h.data(), n, ring.data(), &index), StatusOk);
  EXPECT_TRUE(SameBits(y, expected));
  for (int p = 0; p < n; ++p) EXPECT_EQ(ring[size_t(p)], ring[size_t(p + n)]);
}

TEST(FirDirect, ScaledAndIntegerRules) {
  // With one tap the sum depends on the newest sample alone, so the calls below can share this
  // ring without disturbing each other. The index must stay below the tap count and therefore
  // remains 0.
  std::vector<Int16> ring(2);
  int index = 0;
  Int16 out = 99;
  const Float32 tap = 2.5f;
  // 1·2.5 is a tie and goes to 3, and -2.5 goes to -3: ties move away from zero here, unlike with
  // the Q15 taps further down.
  EXPECT_EQ(vrksFIROne32f_Direct_16s_Sfs(1, &out, &tap, 1, ring.data(), &index, 0), StatusOk);
  EXPECT_EQ(out, 3);
  EXPECT_EQ(vrksFIROne32f_Direct_16s_Sfs(-1, &out, &tap, 1, ring.data(), &index, 0), StatusOk);
  EXPECT_EQ(out, -3);
  // The scale factor divides by a power of two, so 75000·2^-127 rounds to 0. At -128 the sum 2·2.5
  // is expected back as a plain 5, neither scaled up nor saturated.
  EXPECT_EQ(vrksFIROne32f_Direct_16s_Sfs(30000, &out, &tap, 1, ring.data(), &index, 127), StatusOk);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(vrksFIROne32f_Direct_16s_Sfs(2, &out, &tap, 1, ring.data(), &index, -128), StatusOk);
  EXPECT_EQ(out, 5);
  // Float64 taps keep sums beyond the Float32 range: 8·2^100 is still finite and a scale factor of
  // 100 brings it back to exactly 8.
  const Float64 wideTap = 0x1p100;
  EXPECT_EQ(vrksFIROne64f_Direct_16s_Sfs(1, &out, &wideTap, 1, ring.data(), &index, 127), StatusOk);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(vrksFIROne64f_Direct_16s_Sfs(8, &out, &wideTap, 1, ring.data(), &index, 100), StatusOk);
  EXPECT_EQ(out, 8);
  std::vector<Int32> ring32(2);
  Int32 out32 = 0;
  EXPECT_EQ(vrksFIROne64f_Direct_32s_Sfs(INT32_MAX, &out32, &wideTap, 1, ring32.data(), &index, 0), StatusOk);
  EXPECT_EQ(out32, INT32_MAX);

  // Q15 taps: ties to even after dividing by 2^15; a scale factor of -15 leaves the sum unshifted.
  const Int16 q15 = 16384;
  EXPECT_EQ(vrksFIROne_Direct_16s_Sfs(1, &out, &q15, 1, ring.data(), &index, 0), StatusOk);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(vrksFIROne_Direct_16s_Sfs(3, &out, &q15, 1, ring.data(), &index, 0), StatusOk);
  EXPECT_EQ(out, 2);
  EXPECT_EQ(vrksFIROne_Direct_16s_Sfs(3, &out, &q15, 1, ring.data(), &index, -15), StatusOk);
  EXPECT_EQ(out, 32767);
  // The left shift is done in 64 bits: 16384·3·2^31 saturates.
  EXPECT_EQ(vrksFIROne_Direct_16s_Sfs(-3, &out, &q15, 1, ring.data(), &index, -100), StatusOk);
  EXPECT_EQ(out, -32768);

  const Int32 words[] = {3, -1};
  std::vector<Int16> ring2(4);
  int index2 = 1;
  std::vector<Int16> data = {2, 4, 6};
  EXPECT_EQ(vrksFIR32s_Direct_16s_ISfs(data.data(), 3, words, 2, 1, ring2.data(), &index2, 2), StatusOk);
  // (3·2, 3·4 - 2, 3·6 - 4) · 2^-1, ties to even.
  EXPECT_EQ(data, (std::vector<Int16>{3, 5, 7}));
  EXPECT_EQ(index2, 0);

  // Only the single-sample complex 16-bit form rounds its imaginary sum to single precision first.
  const ComplexFloat32 taps[] = {{0.5f, 0.5f}, {-0x1p-30f, -0x1p-30f}};
  std::vector<ComplexInt16> ringA(4), ringB(4);
  int a = 0, b = 0;
  ComplexInt16 one{}, block[2];
  const ComplexInt16 in[] = {{1, 0}, {1, 0}};
  ASSERT_EQ(vrksFIROne32fc_Direct_16sc_Sfs(in[0], &one, taps, 2, ringA.data(), &a, 0), StatusOk);
  // The second output is 0.5 - 2^-30 in both parts. Rounding that to single precision gives 0.5, a
  // tie that becomes 1, while the unrounded value goes to 0; hence {0, 1} here and {0, 0} from the
  // block form.
  ASSERT_EQ(vrksFIROne32fc_Direct_16sc_Sfs(in[1], &one, taps, 2, ringA.data(), &a, 0), StatusOk);
  EXPECT_EQ(one, (ComplexInt16{0, 1}));
  ASSERT_EQ(vrksFIR32fc_Direct_16sc_Sfs(in, block, 2, taps, 2, ringB.data(), &b, 0), StatusOk);
  EXPECT_EQ(block[1], (ComplexInt16{0, 0}));
}

/// The block forms with floating-point taps on integer data round many sums at once: every output of a call, real
/// or complex, in the body and the tail of the rounding loop, as the rule of the single sample. One tap, so that
/// every sum is tap·sample.
TEST(FirDirect, BlockRoundingOfFloatTapsOnIntegerData) {
  struct Row {
    Float64 tap;
    Int32 sample;
    int scaleFactor;
    Int32 to16, to32;
  };
  const Row rows[] = {
      {0.5, 5, 0, 3, 3},
      {0.5, -5, 0, -3, -3},
      {0.5, 1, 0, 1, 1},
      {0.5, -1, 0, -1, -1},
      {0.25, -1, 0, 0, 0},
      {1, 5, 1, 3, 3},
      {1, -3, 1, -2, -2},
      {2, 20000, 0, 32767, 40000},
      {2, -20000, 0, -32768, -40000},
      {0.5, -32768, -1, -32768, -32768},
      {1, 7, 127, 0, 0},
      {NaN<Float64>, 3, 0, 0, 0},
      {4, 1 << 30, 0, 32767, INT32_MAX},
      {4, -(1 << 30), 0, -32768, INT32_MIN},
      {131072, 32767, 0, 32767, INT32_MAX},  // beyond the Int32 range for the 16-bit forms too
      {131072, -32768, 0, -32768, INT32_MIN},
  };
  constexpr int Count = 9;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.tap << " " << row.sample << " " << row.scaleFactor);
    // Samples outside the Int16 range, the ±2^30 rows, go to the 32-bit forms alone; comparing the
    // clamped value with the original tells them apart.
    const Int16 s16 = Int16(std::clamp(row.sample, -32768, 32767));
    // Runs one block form on Count equal samples with a fresh ring and index, so no form sees the
    // history of another. A complex sample {s, s} with a real tap gives tap·s in both parts, which
    // lets one expected number serve for both.
    const auto check = [&](auto form, auto sample, auto tap, auto expected) {
      using D = decltype(sample);
      std::vector<D> x(Count, sample), y(Count), ring(2);
      int index = 0;
      ASSERT_EQ(form(x.data(), y.data(), Count, &tap, 1, ring.data(), &index, row.scaleFactor), StatusOk);
      for (const D& v : y) EXPECT_EQ(v, expected);
    };
    if (s16 == row.sample) {
      check(vrksFIR32f_Direct_16s_Sfs, s16, Float32(row.tap), Int16(row.to16));
      check(vrksFIR64f_Direct_16s_Sfs, s16, row.tap, Int16(row.to16));
      check(vrksFIR32fc_Direct_16sc_Sfs, ComplexInt16{s16, s16}, ComplexFloat32{Float32(row.tap), 0},
            ComplexInt16{Int16(row.to16), Int16(row.to16)});
      check(vrksFIR64fc_Direct_16sc_Sfs, ComplexInt16{s16, s16}, ComplexFloat64{row.tap, 0},
            ComplexInt16{Int16(row.to16), Int16(row.to16)});
    }
    check(vrksFIR64f_Direct_32s_Sfs, row.sample, row.tap, row.to32);
    check(vrksFIR64fc_Direct_32sc_Sfs, ComplexInt32{row.sample, row.sample}, ComplexFloat64{row.tap, 0},
          ComplexInt32{row.to32, row.to32});
  }
}

TEST(FirDirect, Q15BlockKeepsItsLineNewestFirst) {
  const std::vector<Int16> taps = {-32768, 16384, 8192};
  // Newest first from index 2: the history is 3 (newest), 2, 1.
  std::vector<Int16> line = {9, 9, 3, 2, 1, 9};
  int index = 2;
  const std::vector<Int16> x = {4, 5, 6, 7};
  std::vector<Int16> y(4);
  ASSERT_EQ(vrksFIR_Direct_16s_Sfs(x.data(), y.data(), 4, taps.data(), 3, line.data(), &index, -1), StatusOk);
  // y[n] = -2·x[n] + x[n-1] + x[n-2]/2, ties to even: -8 + 3 + 1, -10 + 4 + 1.5, -12 + 5 + 2, -14 + 6 + 2.5.
  EXPECT_EQ(y, (std::vector<Int16>{-4, -4, -5, -6}));
  EXPECT_EQ(index, 0);
  // The Q15 block form leaves its line differently from the ring above: the index returns to 0 and
  // the last three samples lie newest first in the first half, 7, 6, 5. The second half keeps its
  // old 2, 1, 9 and is no mirror of the first.
  EXPECT_EQ(line, (std::vector<Int16>{7, 6, 5, 2, 1, 9}));
  std::vector<Int16> inPlace = x;
  // The first call changed both line and index, so they are restored to give the in-place form the
  // same history.
  line = {9, 9, 3, 2, 1, 9};
  index = 2;
  ASSERT_EQ(vrksFIR_Direct_16s_ISfs(inPlace.data(), 4, taps.data(), 3, line.data(), &index, -1), StatusOk);
  EXPECT_EQ(inPlace, y);
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] {
              // The index is set inside the callback so that each run of it starts from a valid
              // position.
              index = 0;
              return vrksFIR_Direct_16s_Sfs(x.data(), y.data(), 4, taps.data(), 3, line.data(), &index, 0);
            }),
            1);
}

TEST(FirDirect, Checks) {
  const Float64 taps[] = {1, 2};
  std::vector<Float64> ring(4), data(3);
  int index = 2;
  Float64 out = 0;
  // A valid index lies in 0 to tapsLen - 1, so with two taps both 2 and -1 are refused.
  EXPECT_EQ(vrksFIROne_Direct_64f(1, &out, taps, 2, ring.data(), &index), StatusBadDelayIndex);
  index = -1;
  EXPECT_EQ(vrksFIR_Direct_64f(data.data(), data.data(), 3, taps, 2, ring.data(), &index), StatusBadDelayIndex);
  // The index is still -1 here, which shows that the block length is checked before it.
  EXPECT_EQ(vrksFIR_Direct_64f(data.data(), data.data(), 0, taps, 2, ring.data(), &index), StatusBadLength);
  // The tap count is checked before the null ring and index, but after the null output pointer of
  // the next call.
  EXPECT_EQ(vrksFIROne_Direct_64f(1, &out, taps, 0, nullptr, nullptr), StatusTapsLengthBelowOne);
  EXPECT_EQ(vrksFIROne_Direct_64f(1, nullptr, taps, 0, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksFIROne_Direct_64f_I(nullptr, taps, 2, ring.data(), &index), StatusNullPointer);
  // The refused calls must not have written to the delay line.
  EXPECT_EQ(ring, std::vector<Float64>(4));
  const Int16 q15[] = {1};
  Int16 q = 0;
  // The Q15 forms use another order: a null delay line is reported ahead of a tap count of 0.
  EXPECT_EQ(vrksFIROne_Direct_16s_Sfs(1, &q, q15, 0, nullptr, &index, 0), StatusNullPointer);
  EXPECT_EQ(vrksFIR_Direct_16s_Sfs(&q, &q, 1, q15, 0, nullptr, &index, 0), StatusNullPointer);
  Int16 line[2] = {};
  index = 1;
  EXPECT_EQ(vrksFIR_Direct_16s_ISfs(&q, 1, q15, 1, line, &index, 0), StatusBadDelayIndex);
}

}  // namespace
}  // namespace vrks::test

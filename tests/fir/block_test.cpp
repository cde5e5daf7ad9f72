/*
 * Checks the FIR filters against plain sums written out here, against hand-computed outputs and
 * against overlap-save built from the public FFT calls. A state is allocated with taps and an
 * optional delay line, carries past samples from call to call, and is released once its checks are
 * done, so a signal can be cut into pieces of differing lengths. Direct filtering is compared to
 * the bit. Runs through the transform get a tolerance, unless the expected values come from the
 * same transform blocks. The later tests pin rounding, saturation and the chunk length of in-place
 * calls.
 */
#include <algorithm>
#include <functional>

#include "support/support.h"

namespace vrks::test {
namespace {

/// The definition: y[i] = sum of h[j]·x[i-j], from the oldest sample (j = N-1) to the newest, in double precision,
/// x[-k] being history[k-1].
template <class T>
std::vector<Float64> Reference(const std::vector<T>& h, const std::vector<T>& history, const std::vector<T>& x) {
  const size_t n = h.size();
  std::vector<Float64> y(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    Float64 sum = 0;
    // The test-then-decrement form visits n - 1 down to 0 without the unsigned index wrapping. The
    // order of the additions matters, because callers compare the rounded sums bit for bit.
    for (size_t k = n; k-- > 0;) {
      // For n = 3 and i = 0 the terms read history[1], history[0] and x[0]. The deepest index is n
      // - 2, so a history of n values has one that no sum uses.
      const Float64 sample = i >= k ? Float64(x[i - k]) : Float64(history[k - i - 1]);
      sum += Float64(h[k]) * sample;
    }
    y[i] = sum;
  }
  return y;
}

/// The complex definition with running sums in double, or rounded to single precision after every term.
template <class T>
std::vector<ComplexFloat64> ComplexReference(const std::vector<T>& h, const std::vector<T>& x, bool single) {
  const size_t n = h.size();
  std::vector<ComplexFloat64> y(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    Float64 re = 0, im = 0;
    for (size_t k = n; k-- > 0;) {
      // Samples before the start count as zero, so their terms are left out. This matches a state
      // allocated with a null delay line.
      if (i < k) continue;
      const Float64 wr = x[i - k].re, wi = x[i - k].im, tr = h[k].re, ti = h[k].im;
      const Float64 termRe = wr * tr - ti * wi, termIm = wr * ti + wi * tr;
      re += termRe, im += termIm;
      // Rounding the running sums at each step mimics a single precision accumulator. Rounding
      // once at the end would give other bits.
      if (single) re = Float32(re), im = Float32(im);
    }
    y[i] = {re, im};
  }
  return y;
}

/// Runs `filter` over x in pieces of the given lengths, cycling through them; in place when asked.
template <class T, class Filter>
std::vector<T> InPieces(const std::vector<T>& x, std::initializer_list<int> pieces, bool inPlace, Filter filter) {
  // Both buffers exist in either mode; in place, the filter works on the copy and x stays intact
  // for the caller.
  std::vector<T> y(x.size()), data = x;
  size_t done = 0;
  for (size_t k = 0; done < x.size(); ++k) {
    // The last piece is cut to what remains. The lengths must be positive, or the loop would not
    // advance.
    const int len = std::min<int>(pieces.begin()[k % pieces.size()], int(x.size() - done));
    EXPECT_EQ(
        inPlace ? filter(data.data() + done, data.data() + done, len) : filter(x.data() + done, y.data() + done, len),
        StatusOk);
    done += size_t(len);
  }
  // In place, a piece overwrites just its own samples, so the pieces after it still read original
  // input.
  return inPlace ? data : y;
}

TEST(FirBlock, RealSumsInAnySplitEqualTheDefinition) {
  for (int n : {1, 3, 4, 5, 8, 31, 32, 257}) {
    // The delay line is noise rather than zeros, so the first n - 1 outputs also check that the
    // initial history is used in the right order.
    const std::vector<Float32> h = Noise<Float32>(size_t(n), 3), dly = Noise<Float32>(size_t(n), 4);
    const std::vector<Float32> x = Noise<Float32>(9000, 5);
    std::vector<Float32> expected(x.size());
    const std::vector<Float64> sums = Reference(h, dly, x);
    // The sum stays in double and is rounded to Float32 once, which is what the bit comparison
    // below demands of the filter.
    std::transform(sums.begin(), sums.end(), expected.begin(), [](Float64 s) { return Float32(s); });
    // The tap count rounded up to a multiple of 4, plus one: 9 for n = 5, 33 for n = 32, 261 for n
    // = 257. Pieces of this length and one more are mixed with very short and very long ones.
    const int limit = ((n + 3) & ~3) + 1;
    for (bool inPlace : {false, true}) {
      // Filtering changes the history inside the state, so the in-place round needs a new one.
      FIRState* state = nullptr;
      ASSERT_EQ(vrksFIRInitAlloc_32f(&state, h.data(), n, dly.data()), StatusOk);
      const auto filter = [state](const Float32* src, Float32* dst, int len) {
        return vrksFIR_32f(src, dst, len, state);
      };
      const std::vector<Float32> y = InPieces(x, {1, limit, limit + 1, 7, 5000}, inPlace, filter);
      if (n < 64) {
        EXPECT_TRUE(SameBits(y, expected)) << n;
      } else {
        // From 64 taps the pieces of 5000 samples go through the transform: equal up to its rounding.
        for (size_t i = 0; i < y.size(); ++i) ASSERT_NEAR(y[i], expected[i], 2e-5) << n << " " << i;
      }
      // The delay line must come back newest first: element 0 is x[8999], element 1 is x[8998],
      // and so on for n values.
      std::vector<Float32> last(static_cast<size_t>(n)), newest(x.end() - n, x.end());
      std::reverse(newest.begin(), newest.end());
      EXPECT_EQ(vrksFIRGetDlyLine_32f(state, last.data()), StatusOk);
      EXPECT_TRUE(SameBits(last, newest));
      vrksFIRFree_32f(state);
    }
  }
}

TEST(FirBlock, OverlapSaveFromTheCountThreshold) {
  const int n = 100;
  const std::vector<Float64> h = Noise<Float64>(n, 12), x = Noise<Float64>(9000, 13);
  // A zero history stands for the null delay line passed to the allocation below.
  const std::vector<Float64> expected = Reference(h, std::vector<Float64>(n), x);
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc_64f(&state, h.data(), n, nullptr), StatusOk);
  std::vector<Float64> y(x.size());
  // 511 samples are filtered directly, to the bit; 512 and more by the transform.
  ASSERT_EQ(vrksFIR_64f(x.data(), y.data(), 511, state), StatusOk);
  EXPECT_TRUE(SameBits(std::vector<Float64>(y.begin(), y.begin() + 511),
                       std::vector<Float64>(expected.begin(), expected.begin() + 511)));
  ASSERT_EQ(vrksFIR_64f(x.data() + 511, y.data() + 511, 512, state), StatusOk);
  // The rest of the input is placed in y and filtered there, so the in-place form continues from
  // the history left by the two calls before it.
  std::copy(x.begin() + 1023, x.end(), y.begin() + 1023);
  ASSERT_EQ(vrksFIR_64f_I(y.data() + 1023, 9000 - 1023, state), StatusOk);
  for (size_t i = 511; i < y.size(); ++i) ASSERT_NEAR(y[i], expected[i], 1e-12) << i;
  // Direct filtering would equal the reference to the bit, as the first 511 samples do. Some
  // difference here shows that the transform was really used, which the tolerance alone would not
  // reveal.
  EXPECT_NE(std::vector<Float64>(y.begin() + 511, y.end()),
            std::vector<Float64>(expected.begin() + 511, expected.end()));

  // New taps: the spectrum follows them.
  const std::vector<Float64> g = Noise<Float64>(n, 14);
  ASSERT_EQ(vrksFIRSetTaps_64f(g.data(), state), StatusOk);
  // A null delay line resets the history to zero. Without it the first outputs would still contain
  // samples from the end of the previous run and miss the new reference.
  ASSERT_EQ(vrksFIRSetDlyLine_64f(state, nullptr), StatusOk);
  const std::vector<Float64> again = Reference(g, std::vector<Float64>(n), x);
  // 2000 samples are above the threshold, so this run goes through the spectrum and would fail if
  // that still belonged to the old taps.
  ASSERT_EQ(vrksFIR_64f(x.data(), y.data(), 2000, state), StatusOk);
  for (size_t i = 0; i < 2000; ++i) ASSERT_NEAR(y[i], again[i], 1e-12) << i;
  vrksFIRFree_64f(state);

  // Complex data from 256 samples, and Int16 data through Float64 taps.
  const std::vector<ComplexFloat32> ch = Noise<ComplexFloat32>(20, 15), cx = Noise<ComplexFloat32>(700, 16);
  const std::vector<ComplexFloat64> cref = ComplexReference(ch, cx, false);
  ASSERT_EQ(vrksFIRInitAlloc_32fc(&state, ch.data(), 20, nullptr), StatusOk);
  std::vector<ComplexFloat32> cy(cx.size());
  ASSERT_EQ(vrksFIR_32fc(cx.data(), cy.data(), 700, state), StatusOk);
  for (size_t i = 0; i < cy.size(); ++i) {
    ASSERT_NEAR(cy[i].re, cref[i].re, 1e-5) << i;
    ASSERT_NEAR(cy[i].im, cref[i].im, 1e-5) << i;
  }
  vrksFIRFree_32fc(state);
  // With just two taps different from zero, the expected output can be written as two terms while
  // the filter still has 40 taps.
  std::vector<Float64> taps16(40, 0.0);
  taps16[0] = 0.5;
  taps16[39] = 0.25;
  std::vector<Int16> sx(1000), sy(1000);
  // The samples lie between -10000 and 9999, so a sum is at most 7500 in magnitude and cannot
  // saturate Int16.
  for (size_t i = 0; i < sx.size(); ++i) sx[i] = Int16(Int32(i * 7919 % 20000) - 10000);
  ASSERT_EQ(vrksFIRInitAlloc64f_16s(&state, taps16.data(), 40, nullptr), StatusOk);
  ASSERT_EQ(vrksFIR64f_16s_Sfs(sx.data(), sy.data(), 1000, state, 0), StatusOk);
  for (size_t i = 0; i < sy.size(); ++i) {
    const Float64 v = 0.5 * sx[i] + (i >= 39 ? 0.25 * sx[i - 39] : 0.0);
    // The exact sum is often a tie, such as 2.5, and the rounding of the transform can tip it
    // either way. Both neighbours are therefore accepted, with a little slack for the comparison
    // itself.
    ASSERT_LE(std::fabs(sy[i] - v), 0.5 + 1e-9) << i;
  }
  vrksFIRFree64f_16s(state);
}

TEST(FirBlock, Float64DataAndTypedOutputs) {
  const int n = 13;
  const std::vector<Float64> h = Noise<Float64>(n, 6);
  const std::vector<Float64> x = Noise<Float64>(700, 7);
  const std::vector<Float64> expected = Reference(h, std::vector<Float64>(n), x);
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc_64f(&state, h.data(), n, nullptr), StatusOk);
  const auto filter = [state](const Float64* src, Float64* dst, int len) { return vrksFIR_64f(src, dst, len, state); };
  // The bits must match although the pieces are filtered over their own input, where a sample
  // overwritten too early would spoil later sums.
  EXPECT_TRUE(SameBits(InPieces(x, {3, 17, 100}, true, filter), expected));
  vrksFIRFree_64f(state);

  // Float32 data through Float64 taps: the sum limited to the finite range.
  const Float64 big[] = {1e30, 0.5};
  const std::vector<Float32> in = {1e9f, 2e9f, -4e9f, 3.0f, NaN<Float32>};
  ASSERT_EQ(vrksFIRInitAlloc64f_32f(&state, big, 2, nullptr), StatusOk);
  std::vector<Float32> out(in.size());
  ASSERT_EQ(vrksFIR64f_32f(in.data(), out.data(), 5, state), StatusOk);
  // The first sum is 1e30 * 1e9 = 1e39, beyond the Float32 range of about 3.4e38. It must become
  // the largest finite value, not infinity; the third, about -4e39, mirrors it.
  EXPECT_EQ(out[0], std::numeric_limits<Float32>::max());
  EXPECT_EQ(out[2], -std::numeric_limits<Float32>::max());
  // The previous sample takes part through the second tap: 1e30 * 3 + 0.5 * (-4e9).
  EXPECT_EQ(out[3], Float32(3e30 - 2e9));
  // The limiting must let a NaN through rather than turn it into one of the range ends.
  EXPECT_TRUE(std::isnan(out[4]));
  vrksFIRFree64f_32f(state);
}

TEST(FirBlock, Int16OutputsRoundHalfAwayWithExponentFieldFactor) {
  // One tap and one sample, so the expected value is tap * sample / 2^scaleFactor, rounded and
  // saturated, with no history involved.
  struct Case {
    Float64 tap;
    Int16 sample;
    int scaleFactor;
    Int16 expected;
  };
  // Ties go away from zero: 0.5 * 5 = 2.5 gives 3 and -2.5 gives -3. Multiples of 128 drop out of
  // the scale factor: 129 acts as 1 (3 / 2 = 1.5 gives 2), -129 acts as -1 (3 * 2 = 6), and 128
  // and INT32_MIN act as 0. A NaN sum gives 0.
  const Case cases[] = {
      {0.5, 5, 0, 3},         {0.5, -5, 0, -3}, {0.5, 1, 0, 1},          {2, 20000, 0, 32767},
      {2, -20000, 0, -32768}, {1, 3, 1, 2},     {1, 3, 129, 2},          {1, 3, -1, 6},
      {1, 3, 128, 3},         {1, 3, -129, 6},  {NaN<Float64>, 1, 0, 0}, {1, 1, INT32_MIN, 1},
  };
  for (const Case& c : cases) {
    FIRState* state = nullptr;
    ASSERT_EQ(vrksFIRInitAlloc64f_16s(&state, &c.tap, 1, nullptr), StatusOk);
    // 99 is not an expected result in the table, so an output left unwritten is noticed.
    Int16 out = 99;
    EXPECT_EQ(vrksFIR64f_16s_Sfs(&c.sample, &out, 1, state, c.scaleFactor), StatusOk);
    EXPECT_EQ(out, c.expected) << c.tap << " " << c.sample << " " << c.scaleFactor;
    vrksFIRFree64f_16s(state);
  }
}

TEST(FirBlock, ComplexSumsSingleAndDouble) {
  const int n = 9;
  const std::vector<ComplexFloat32> h = Noise<ComplexFloat32>(n, 8), x = Noise<ComplexFloat32>(600, 9);
  // The single precision form accumulates in Float32, so its reference rounds after each term; the
  // two double precision forms below use plain double sums instead.
  const std::vector<ComplexFloat64> single = ComplexReference(h, x, true);
  std::vector<ComplexFloat32> expected(x.size());
  std::transform(single.begin(), single.end(), expected.begin(), [](ComplexFloat64 s) {
    return ComplexFloat32{Float32(s.re), Float32(s.im)};
  });
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc_32fc(&state, h.data(), n, nullptr), StatusOk);
  const auto filter = [state](const ComplexFloat32* s, ComplexFloat32* d, int len) {
    return vrksFIR_32fc(s, d, len, state);
  };
  EXPECT_TRUE(SameBits(InPieces(x, {5, 12, 13, 64}, false, filter), expected));
  vrksFIRFree_32fc(state);

  // Widening Float32 to Float64 is exact, so h64 and x64 hold the same values as h and x. That
  // lets one reference serve both the Float64 filter and the filter that takes Float32 data.
  std::vector<ComplexFloat64> h64(n), x64(x.size());
  std::transform(h.begin(), h.end(), h64.begin(), [](ComplexFloat32 z) { return ComplexFloat64{z.re, z.im}; });
  std::transform(x.begin(), x.end(), x64.begin(), [](ComplexFloat32 z) { return ComplexFloat64{z.re, z.im}; });
  const std::vector<ComplexFloat64> wide = ComplexReference(h64, x64, false);
  ASSERT_EQ(vrksFIRInitAlloc_64fc(&state, h64.data(), n, nullptr), StatusOk);
  const auto filter64 = [state](const ComplexFloat64* s, ComplexFloat64* d, int len) {
    return vrksFIR_64fc(s, d, len, state);
  };
  EXPECT_TRUE(SameBits(InPieces(x64, {1, 2, 40}, true, filter64), wide));
  vrksFIRFree_64fc(state);

  // Complex Float32 data through Float64 taps: the double sums rounded once.
  ASSERT_EQ(vrksFIRInitAlloc64fc_32fc(&state, h64.data(), n, nullptr), StatusOk);
  std::vector<ComplexFloat32> out(x.size()), rounded(x.size());
  std::transform(wide.begin(), wide.end(), rounded.begin(), [](ComplexFloat64 s) {
    return ComplexFloat32{Float32(s.re), Float32(s.im)};
  });
  // The input is the Float32 original, not x64, and goes through in one call.
  ASSERT_EQ(vrksFIR64fc_32fc(x.data(), out.data(), Length(x), state), StatusOk);
  EXPECT_TRUE(SameBits(out, rounded));
  vrksFIRFree64fc_32fc(state);
}

TEST(FirBlock, ComplexInt16Outputs) {
  const ComplexFloat64 tap{0.5, -0.5};
  const ComplexInt16 in[] = {{5, 1}, {32767, -32768}};
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc64fc_16sc(&state, &tap, 1, nullptr), StatusOk);
  ComplexInt16 out[2];
  ASSERT_EQ(vrksFIR64fc_16sc_Sfs(in, out, 2, state, 0), StatusOk);
  // (5 + i)(0.5 - 0.5i) = 3 - 2i; (32767 - 32768i)(0.5 - 0.5i) = -0.5 - 32767.5i.
  EXPECT_EQ(out[0], (ComplexInt16{3, -2}));
  // Both parts are ties and move away from zero, -0.5 to -1 and -32767.5 to -32768, which is still
  // just inside the Int16 range.
  EXPECT_EQ(out[1], (ComplexInt16{-1, -32768}));
  vrksFIRFree64fc_16sc(state);
}

TEST(FirBlock, Checks) {
  const Float32 tap = 1;
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc_32f(&state, &tap, 1, nullptr), StatusOk);
  Float32 data[2] = {1, 2};
  ExpectRefusesNulls(vrksFIR_32f, data, data + 1, 1, state);
  EXPECT_EQ(vrksFIR_32f(data, data + 1, 0, state), StatusBadLength);
  EXPECT_EQ(vrksFIR_32f_I(data, 0, state), StatusBadLength);
  // The state was made for Float32, and the cast exists just to reach the Float64 entry point with
  // it. The kind recorded in the state must stop the call.
  EXPECT_EQ(vrksFIR_64f_I(reinterpret_cast<Float64*>(data), 1, state), StatusWrongContextKind);
  EXPECT_EQ(vrksFIR64f_32f(data, data + 1, 1, state), StatusWrongContextKind);
  // This element is the destination of the refused calls. A filter that had run would have stored
  // 1 there, the tap 1 times the sample 1.
  EXPECT_EQ(data[1], 2);
  vrksFIRFree_32f(state);
}

}  // namespace
}  // namespace vrks::test

namespace vrks::test {
namespace {

// Samples 0 to 8 go one at a time, 9 to 18 as a block, 19 to 22 one at a time and 23 to 39 as a
// block. The outputs must match one uninterrupted run, so both forms have to leave the history
// where the other expects it.
TEST(FirOne, MixesWithBlocksAndKeepsTheRing) {
  const int n = 6;
  const std::vector<Float64> h = Noise<Float64>(n, 10), x = Noise<Float64>(40, 11);
  const std::vector<Float64> expected = Reference(h, std::vector<Float64>(n), x);
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc_64f(&state, h.data(), n, nullptr), StatusOk);
  std::vector<Float64> y(x.size());
  for (int i = 0; i < 9; ++i) ASSERT_EQ(vrksFIROne_64f(x[size_t(i)], &y[size_t(i)], state), StatusOk);
  ASSERT_EQ(vrksFIR_64f(x.data() + 9, y.data() + 9, 10, state), StatusOk);
  for (int i = 19; i < 23; ++i) ASSERT_EQ(vrksFIROne_64f(x[size_t(i)], &y[size_t(i)], state), StatusOk);
  // The history read at the moved index, newest first.
  std::vector<Float64> dly(n), newest(x.begin() + 23 - n, x.begin() + 23);
  std::reverse(newest.begin(), newest.end());
  // After 23 samples the line must read x[22], x[21] down to x[17]. Reading it must not disturb
  // the state, because filtering goes on from here.
  ASSERT_EQ(vrksFIRGetDlyLine_64f(state, dly.data()), StatusOk);
  EXPECT_TRUE(SameBits(dly, newest));
  ASSERT_EQ(vrksFIR_64f(x.data() + 23, y.data() + 23, 17, state), StatusOk);
  EXPECT_TRUE(SameBits(y, expected));
  vrksFIRFree_64f(state);
}

TEST(FirOne, ScaledOutputs) {
  struct Case {
    Float64 tap;
    Int32 sample;
    int scaleFactor;
    Int16 expected;
  };
  // The single-sample form follows the block form: 2.5 gives 3, 40000 saturates to 32767, and 0.25
  // * 6 / 2 = 0.75 gives 1. A factor of 127 is still a real shift and reduces 1000 to 0, while 128
  // and -128 change nothing.
  const Case cases[] = {{2.5, 1, 0, 3}, {-2.5, 1, 0, -3}, {4, 10000, 0, 32767}, {1, 1000, 127, 0},
                        {1, 7, 128, 7}, {1, 7, -128, 7},  {1, 3, -1, 6},        {0.25, 6, 1, 1}};
  for (const Case& c : cases) {
    FIRState* state = nullptr;
    ASSERT_EQ(vrksFIRInitAlloc64f_16s(&state, &c.tap, 1, nullptr), StatusOk);
    Int16 out = 99;
    EXPECT_EQ(vrksFIROne64f_16s_Sfs(Int16(c.sample), &out, state, c.scaleFactor), StatusOk);
    EXPECT_EQ(out, c.expected) << c.tap << " " << c.scaleFactor;
    vrksFIRFree64f_16s(state);
  }
  // Int32 outputs saturate at the Int32 limits.
  const Float64 big = 4.0;
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc64f_32s(&state, &big, 1, nullptr), StatusOk);
  Int32 wide = 0;
  // The state comes from the 64f_32s allocation, yet both the 32s and the 64f_32s calls accept it.
  // INT32_MIN * 4 saturates at INT32_MIN.
  EXPECT_EQ(vrksFIROne_32s_Sfs(INT32_MIN, &wide, state, 0), StatusOk);
  EXPECT_EQ(wide, INT32_MIN);
  // 1000 * 4 / 2^2 = 1000: the tap and the scale factor cancel.
  EXPECT_EQ(vrksFIROne64f_32s_Sfs(1000, &wide, state, 2), StatusOk);
  EXPECT_EQ(wide, 1000);
  vrksFIRFree_32s(state);

  // Both sums are 0.5 - 2^-30; only the imaginary one is rounded to single precision, to 0.5, before rounding.
  const ComplexFloat32 taps[] = {{0.5f, 0.5f}, {-0x1p-30f, -0x1p-30f}};
  ASSERT_EQ(vrksFIRInitAlloc32fc_16sc(&state, taps, 2, nullptr), StatusOk);
  ComplexInt16 out{};
  // With no history yet, the sum is the first tap alone, 0.5 + 0.5i, and both ties go away from
  // zero to 1.
  EXPECT_EQ(vrksFIROne32fc_16sc_Sfs(ComplexInt16{1, 0}, &out, state, 0), StatusOk);
  EXPECT_EQ(out, (ComplexInt16{1, 1}));
  // Now the second tap takes part. The real sum 0.5 - 2^-30 stays below the tie and gives 0, while
  // the imaginary one has become 0.5 and gives 1.
  EXPECT_EQ(vrksFIROne32fc_16sc_Sfs(ComplexInt16{1, 0}, &out, state, 0), StatusOk);
  EXPECT_EQ(out, (ComplexInt16{0, 1}));
  // The state is also of the wrong kind here, but the null destination is reported first. The call
  // below repeats this with a valid destination and gets the kind error.
  EXPECT_EQ(vrksFIROne_32fc(ComplexFloat32{1, 1}, nullptr, state), StatusNullPointer);
  ComplexFloat32 wrong;
  EXPECT_EQ(vrksFIROne_32fc(ComplexFloat32{1, 1}, &wrong, state), StatusWrongContextKind);
  vrksFIRFree32fc_16sc(state);
}

}  // namespace
}  // namespace vrks::test

namespace vrks::test {
namespace {

TEST(FirBlock, NearestEvenRoutes) {
  FIRState* state = nullptr;
  // Int32 data: ties to even after the whole scale factor.
  const Int32 intTaps[] = {1, 1};
  ASSERT_EQ(vrksFIRInitAlloc_32s(&state, intTaps, 2, nullptr), StatusOk);
  // With taps {1, 1} the sums are 3, 3, 5, 5, INT32_MAX and twice INT32_MAX. Halved, 1.5 and 2.5
  // both give 2, 1073741823.5 gives 1073741824, and the last is INT32_MAX again, so the scaling
  // has to come before any saturation.
  const std::vector<Int32> in = {3, 0, 5, 0, INT32_MAX, INT32_MAX};
  std::vector<Int32> out(in.size());
  ASSERT_EQ(vrksFIR_32s_Sfs(in.data(), out.data(), Length(in), state, 1), StatusOk);
  EXPECT_EQ(out, (std::vector<Int32>{2, 2, 2, 2, 1073741824, INT32_MAX}));
  std::vector<Int32> again = in;
  vrksFIRFree_32s(state);
  const Float64 wideTaps[] = {1, 1};
  ASSERT_EQ(vrksFIRInitAlloc64f_32s(&state, wideTaps, 2, nullptr), StatusOk);
  ASSERT_EQ(vrksFIR64f_32s_ISfs(again.data(), Length(again), state, 1), StatusOk);
  // The in-place form with Float64 taps must agree with the Int32 taps value for value.
  EXPECT_EQ(again, out);
  vrksFIRFree64f_32s(state);

  // Float32 taps on Int16 data: the sum 0.5 + 2^-25 is rounded to Float32 (0.5) before it is rounded to 0.
  const Float32 taps[] = {0.5f, 0x1p-25f};
  const Int16 ones[] = {1, 1, 1};
  ASSERT_EQ(vrksFIRInitAlloc32f_16s(&state, taps, 2, nullptr), StatusOk);
  Int16 shorts[3];
  ASSERT_EQ(vrksFIR32f_16s_Sfs(ones, shorts, 3, state, 0), StatusOk);
  EXPECT_EQ(std::vector<Int16>(shorts, shorts + 3), (std::vector<Int16>{0, 0, 0}));
  // The factor -1 doubles the sum. The previous sample is still in the history, so the sum is
  // again 0.5 after rounding to Float32, and doubling gives exactly 1.
  ASSERT_EQ(vrksFIR32f_16s_Sfs(ones, shorts, 1, state, -1), StatusOk);
  EXPECT_EQ(shorts[0], 1);
  vrksFIRFree32f_16s(state);

  const ComplexFloat32 complexTap{0.5f, 0.5f};
  ComplexInt16 samples[] = {{3, 5}, {1, 2}, {32767, 32767}};
  ASSERT_EQ(vrksFIRInitAlloc32fc_16sc(&state, &complexTap, 1, nullptr), StatusOk);
  ASSERT_EQ(vrksFIR32fc_16sc_ISfs(samples, 3, state, 0), StatusOk);
  // (1 + 2i)(0.5 + 0.5i) = -0.5 + 1.5i: ties to even.
  EXPECT_EQ(samples[0], (ComplexInt16{-1, 4}));
  EXPECT_EQ(samples[1], (ComplexInt16{0, 2}));
  EXPECT_EQ(samples[2], (ComplexInt16{0, 32767}));
  vrksFIRFree32fc_16sc(state);

  const ComplexFloat64 wideTap{4, 0};
  const ComplexInt32 big[] = {{INT32_MAX, INT32_MIN}, {3, -5}};
  ComplexInt32 bigOut[2];
  ASSERT_EQ(vrksFIRInitAlloc64fc_32sc(&state, &wideTap, 1, nullptr), StatusOk);
  ASSERT_EQ(vrksFIR64fc_32sc_Sfs(big, bigOut, 2, state, 3), StatusOk);
  // 4 * INT32_MAX / 8 = 1073741823.5 goes to the even 1073741824. The product exceeds Int32 before
  // the scaling, so it must not be limited early.
  EXPECT_EQ(bigOut[0], (ComplexInt32{1073741824, -1073741824}));
  // 3 * 4 / 8 = 1.5 gives 2 and -5 * 4 / 8 = -2.5 gives -2, both to the even neighbour.
  EXPECT_EQ(bigOut[1], (ComplexInt32{2, -2}));
  vrksFIRFree64fc_32sc(state);
}

/// An in-place form against its out-of-place form, and how many samples an in-place overlap-save chunk holds.
template <class Tap, class D>
struct InPlaceForm {
  const char* name;
  // Either 4096 or 8192; the check takes the one not named here as the length that must fail to
  // match.
  size_t chunk;
  Tap tap;
  int scaleFactor;
  StatusCode (*initAlloc)(FIRState**, const Tap*, int, const D*);
  // A wrapper rather than a plain function pointer, because the floating-point filters take no
  // scale factor and are adapted by lambdas that ignore the last argument.
  std::function<StatusCode(const D*, D*, int, FIRState*, int)> filter;
  std::function<StatusCode(D*, int, FIRState*, int)> inPlace;
  StatusCode (*release)(FIRState*);
};

/// Out-of-place calls on consecutive pieces of `chunk` samples through a new state.
template <class Tap, class D>
std::vector<D> InChunks(const InPlaceForm<Tap, D>& form, const std::vector<Tap>& taps, const std::vector<D>& x,
                        size_t chunk) {
  // One state serves the whole signal, so the history crosses the piece borders. The chunk length
  // then affects the transform's rounding and not the mathematical result.
  FIRState* state = nullptr;
  EXPECT_EQ(form.initAlloc(&state, taps.data(), Length(taps), nullptr), StatusOk);
  std::vector<D> y(x.size());
  for (size_t done = 0; done < x.size(); done += chunk) {
    // 20,000 samples make two full pieces of 8192 or four of 4096, and in both cases a last piece
    // of 3616.
    const int len = int(std::min(chunk, x.size() - done));
    EXPECT_EQ(form.filter(x.data() + done, y.data() + done, len, state, form.scaleFactor), StatusOk);
  }
  form.release(state);
  return y;
}

/// 64 equal taps, long enough for the transform of every kind, on 20,000 samples of moderate size (integer samples
/// divided by 64, so that no sum saturates): in place gives the out-of-place calls on each chunk, 8192 samples for
/// the states whose data type is narrower than their sums, 4096 for the others. The other chunk length would give
/// other outputs, so the test tells them apart.
template <class Tap, class D>
void ExpectInPlaceChunks(const InPlaceForm<Tap, D>& form) {
  const std::vector<Tap> taps(64, form.tap);
  std::vector<D> x = Noise<D>(20000, 31);
  // Complex samples are handled as a flat run of parts. For Int16 a part is then at most 512 in
  // magnitude, and 64 taps of 0.5 give at most 16384. For Int32 the bound is 2^25 per part and
  // 2^30 per output.
  if constexpr (std::integral<Part<D>>) {
    for (size_t i = 0; i < x.size() * PartCount<D>; ++i) AsParts(x.data())[i] /= 64;
  }
  FIRState* state = nullptr;
  ASSERT_EQ(form.initAlloc(&state, taps.data(), Length(taps), nullptr), StatusOk);
  // x must survive the in-place call, because the comparisons below filter it again.
  std::vector<D> y = x;
  ASSERT_EQ(form.inPlace(y.data(), Length(y), state, form.scaleFactor), StatusOk);
  form.release(state);
  EXPECT_TRUE(SameBits(y, InChunks(form, taps, x, form.chunk))) << form.name;
  // A tap of 0.5 makes an odd window sum an exact tie for integer outputs, so tiny transform
  // errors can decide the rounding. Those errors depend on where the blocks begin, which is how
  // the chunk length becomes visible.
  EXPECT_FALSE(SameBits(y, InChunks(form, taps, x, form.chunk == 8192 ? 4096 : 8192))) << form.name;
}

TEST(FirBlock, InPlaceOverlapSaveChunks) {
  ExpectInPlaceChunks(InPlaceForm<Float32, Int16>{"32f_16s", 8192, 0.5f, 0, vrksFIRInitAlloc32f_16s, vrksFIR32f_16s_Sfs,
                                                  vrksFIR32f_16s_ISfs, vrksFIRFree32f_16s});
  ExpectInPlaceChunks(InPlaceForm<ComplexFloat32, ComplexInt16>{"32fc_16sc",
                                                                8192,
                                                                {0.5f, 0},
                                                                0,
                                                                vrksFIRInitAlloc32fc_16sc,
                                                                vrksFIR32fc_16sc_Sfs,
                                                                vrksFIR32fc_16sc_ISfs,
                                                                vrksFIRFree32fc_16sc});
  ExpectInPlaceChunks(InPlaceForm<Float64, Int16>{"64f_16s", 8192, 0.5, 0, vrksFIRInitAlloc64f_16s, vrksFIR64f_16s_Sfs,
                                                  vrksFIR64f_16s_ISfs, vrksFIRFree64f_16s});
  ExpectInPlaceChunks(InPlaceForm<Float64, Int32>{"64f_32s", 8192, 0.5, 0, vrksFIRInitAlloc64f_32s, vrksFIR64f_32s_Sfs,
                                                  vrksFIR64f_32s_ISfs, vrksFIRFree64f_32s});
  // An Int32 tap cannot be 0.5, so a tap of 1 with a scale factor of 1 halves the sum instead and
  // produces the same ties.
  ExpectInPlaceChunks(InPlaceForm<Int32, Int32>{"32s", 8192, 1, 1, vrksFIRInitAlloc_32s, vrksFIR_32s_Sfs,
                                                vrksFIR_32s_ISfs, vrksFIRFree_32s});
  // The lambdas drop the scale factor, which these Float32 outputs do not have.
  ExpectInPlaceChunks(InPlaceForm<Float64, Float32>{
      "64f_32f", 8192, 0.5, 0, vrksFIRInitAlloc64f_32f,
      [](const Float32* x, Float32* y, int n, FIRState* s, int) { return vrksFIR64f_32f(x, y, n, s); },
      [](Float32* x, int n, FIRState* s, int) { return vrksFIR64f_32f_I(x, n, s); }, vrksFIRFree64f_32f});
  ExpectInPlaceChunks(InPlaceForm<ComplexFloat64, ComplexInt16>{"64fc_16sc",
                                                                8192,
                                                                {0.5, 0},
                                                                0,
                                                                vrksFIRInitAlloc64fc_16sc,
                                                                vrksFIR64fc_16sc_Sfs,
                                                                vrksFIR64fc_16sc_ISfs,
                                                                vrksFIRFree64fc_16sc});
  ExpectInPlaceChunks(InPlaceForm<ComplexFloat64, ComplexInt32>{"64fc_32sc",
                                                                8192,
                                                                {0.5, 0},
                                                                0,
                                                                vrksFIRInitAlloc64fc_32sc,
                                                                vrksFIR64fc_32sc_Sfs,
                                                                vrksFIR64fc_32sc_ISfs,
                                                                vrksFIRFree64fc_32sc});
  ExpectInPlaceChunks(InPlaceForm<ComplexFloat64, ComplexFloat32>{
      "64fc_32fc",
      8192,
      {0.5, 0},
      0,
      vrksFIRInitAlloc64fc_32fc,
      [](const ComplexFloat32* x, ComplexFloat32* y, int n, FIRState* s, int) { return vrksFIR64fc_32fc(x, y, n, s); },
      [](ComplexFloat32* x, int n, FIRState* s, int) { return vrksFIR64fc_32fc_I(x, n, s); },
      vrksFIRFree64fc_32fc});
  // The states of one type filter in place in blocks of 4096, direct or transformed.
  ExpectInPlaceChunks(InPlaceForm<Float32, Float32>{
      "32f", 4096, 0.5f, 0, vrksFIRInitAlloc_32f,
      [](const Float32* x, Float32* y, int n, FIRState* s, int) { return vrksFIR_32f(x, y, n, s); },
      [](Float32* x, int n, FIRState* s, int) { return vrksFIR_32f_I(x, n, s); }, vrksFIRFree_32f});
  ExpectInPlaceChunks(InPlaceForm<ComplexFloat64, ComplexFloat64>{
      "64fc",
      4096,
      {0.5, 0},
      0,
      vrksFIRInitAlloc_64fc,
      [](const ComplexFloat64* x, ComplexFloat64* y, int n, FIRState* s, int) { return vrksFIR_64fc(x, y, n, s); },
      [](ComplexFloat64* x, int n, FIRState* s, int) { return vrksFIR_64fc_I(x, n, s); },
      vrksFIRFree_64fc});
}

/// Overlap-save by the public calls, from a zero history: block b is X[b·M .. b·M + L - 1] of X = N - 1 zeros and the
/// data (zeros after its end), transformed, multiplied by the taps' transform and transformed back; its values from
/// N - 1 on are the outputs b·M ...
template <class T, class Convolve>
std::vector<T> PublicOverlapSave(size_t taps, size_t length, const std::vector<T>& x, Convolve convolve) {
  // Of the outputs of a block the first taps - 1 are wrapped around by the circular convolution
  // and unusable. With 32 taps and length 128, m is 97 and the blocks start at 0, 97, 194 and so
  // on.
  const size_t m = length - taps + 1;
  // The extra `length` zeros at the end let the last block, which starts before x.size(), be
  // copied whole without reading past the buffer.
  std::vector<T> padded(taps - 1 + x.size() + length), y(x.size()), block(length);
  std::copy(x.begin(), x.end(), padded.begin() + ptrdiff_t(taps - 1));
  for (size_t b = 0; b < x.size(); b += m) {
    std::copy_n(padded.begin() + ptrdiff_t(b), length, block.begin());
    convolve(block.data());
    // The wrapped values are skipped by starting at taps - 1, and the second condition trims the
    // last block. For 1000 samples and m = 97 that block starts at 970 and supplies 30 outputs.
    for (size_t i = 0; i < m && b + i < x.size(); ++i) y[b + i] = block[taps - 1 + i];
  }
  return y;
}

/// Data with NaNs and infinities of both signs, alone and together in a block, filtered by overlap-save: the bits
/// of the transforms and products of the public calls, the signs and payloads of the NaNs included.
TEST(FirBlock, OverlapSaveOfNaNsAndInfinities) {
  constexpr int N = 32, Order = 7, L = 128, Count = 1000;
  const std::vector<Float64> h = Noise<Float64>(N, 51);
  std::vector<Float64> x = Noise<Float64>(Count, 52);
  // Negation flips the sign bit, giving a NaN that differs from NaN<Float64> in its bits although
  // neither compares equal to anything.
  const Float64 signedNaN = -NaN<Float64>;
  // Block b covers samples 97b - 31 to 97b + 96, so the values fall into separate blocks: a lone
  // NaN in block 0, two opposite infinities in block 1, two NaNs of opposite sign in block 4, and
  // an infinity with a negative NaN in block 7.
  for (const auto& [at, value] : std::initializer_list<std::pair<int, Float64>>{{5, NaN<Float64>},
                                                                                {150, Infinity<Float64>},
                                                                                {152, -Infinity<Float64>},
                                                                                {400, signedNaN},
                                                                                {401, NaN<Float64>},
                                                                                {700, Infinity<Float64>},
                                                                                {705, signedNaN}}) {
    x[size_t(at)] = value;
  }
  FFTContext_R_64f* real = nullptr;
  // The forward transform is left unscaled and the inverse divides by N, so the product of two
  // spectra comes back as the convolution with no further factor.
  ASSERT_EQ(vrksFFTInitAlloc_R_64f(&real, Order, NormInverseByN, 0), StatusOk);
  std::vector<Float64> spectrum(L);
  // The taps fill the first 32 places and the zeros behind them pad to the block length, as the
  // convolution by spectra needs.
  std::copy(h.begin(), h.end(), spectrum.begin());
  ASSERT_EQ(vrksFFTFwd_RToPerm_64f_I(spectrum.data(), real, nullptr), StatusOk);
  const std::vector<Float64> expected = PublicOverlapSave(N, L, x, [&](Float64* block) {
    vrksFFTFwd_RToPerm_64f_I(block, real, nullptr);
    vrksMulPerm_64f_I(spectrum.data(), block, L);
    vrksFFTInv_PermToR_64f_I(block, real, nullptr);
  });
  // The lambda uses the context by reference, so it may be freed just after the expected outputs
  // have been computed.
  vrksFFTFree_R_64f(real);
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc_64f(&state, h.data(), N, nullptr), StatusOk);
  std::vector<Float64> y(x.size());
  // The signal goes through in one call: cutting it would move the block borders and change which
  // outputs a NaN or an infinity reaches.
  ASSERT_EQ(vrksFIR_64f(x.data(), y.data(), Count, state), StatusOk);
  // Bits are compared because a NaN is unequal even to itself under ==.
  EXPECT_TRUE(SameBits(y, expected));
  vrksFIRFree_64f(state);

  const std::vector<ComplexFloat64> ch = Noise<ComplexFloat64>(N, 53);
  std::vector<ComplexFloat64> cx = Noise<ComplexFloat64>(Count, 54);
  // The same scheme with special values in the two parts of one number as well: samples 200 and
  // 201 share block 2, while 3, 500 and 800 are alone in blocks 0, 5 and 8.
  cx[3] = {NaN<Float64>, 1}, cx[200] = {Infinity<Float64>, -Infinity<Float64>}, cx[201] = {signedNaN, NaN<Float64>};
  cx[500] = {0, -Infinity<Float64>}, cx[800] = {signedNaN, Infinity<Float64>};
  FFTContext_C_64fc* complex = nullptr;
  ASSERT_EQ(vrksFFTInitAlloc_C_64fc(&complex, Order, NormInverseByN, 0), StatusOk);
  std::vector<ComplexFloat64> complexSpectrum(L);
  std::copy(ch.begin(), ch.end(), complexSpectrum.begin());
  ASSERT_EQ(vrksFFTFwd_CToC_64fc_I(complexSpectrum.data(), complex, nullptr), StatusOk);
  const std::vector<ComplexFloat64> complexExpected = PublicOverlapSave(N, L, cx, [&](ComplexFloat64* block) {
    vrksFFTFwd_CToC_64fc_I(block, complex, nullptr);
    // The full complex product replaces the Perm product of the real case, since a complex
    // spectrum has no packed half.
    vrksMul_64fc_I(complexSpectrum.data(), block, L);
    vrksFFTInv_CToC_64fc_I(block, complex, nullptr);
  });
  vrksFFTFree_C_64fc(complex);
  ASSERT_EQ(vrksFIRInitAlloc_64fc(&state, ch.data(), N, nullptr), StatusOk);
  std::vector<ComplexFloat64> cy(cx.size());
  ASSERT_EQ(vrksFIR_64fc(cx.data(), cy.data(), Count, state), StatusOk);
  EXPECT_TRUE(SameBits(cy, complexExpected));
  vrksFIRFree_64fc(state);
}

}  // namespace
}  // namespace vrks::test

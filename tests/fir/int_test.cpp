/*
 * Tests FIR filters with integer taps on 16-bit samples, together with the stream variant, which
 * finds its history in the input instead of storing it. Initialization may reduce the taps and
 * raise their factor; filtering then sums modulo 2^32, shifts by the stored factor minus the scale
 * factor, rounds and saturates to 16 bits. The tests follow that path: stored taps first, then
 * state sizes and argument checks, then blocks in varying splits against exact references, and
 * last single samples. A state works only with functions of its own kind.
 */
#include <algorithm>

#include "support/support.h"

namespace vrks::test {
namespace {

TEST(FirIntTaps, ReductionRules) {
  FIRState* state = nullptr;
  int factor = 0;
  // A single -32768 makes the state halve the whole set by an arithmetic shift, so 3 becomes 1,
  // and the factor rises from 4 to 5 to make up for it.
  const Int16 shorts[] = {-32768, 100, 3};
  ASSERT_EQ(vrksFIRInitAlloc_16s(&state, shorts, 3, 4, nullptr), StatusOk);
  Int16 gotShorts[3];
  EXPECT_EQ(vrksFIRGetTaps_16s(state, gotShorts, &factor), StatusOk);
  EXPECT_EQ(std::vector<Int16>(gotShorts, gotShorts + 3), (std::vector<Int16>{-16384, 50, 1}));
  EXPECT_EQ(factor, 5);
  // -32767 needs no halving, so the taps and the factor INT32_MAX come back unchanged.
  const Int16 plain[] = {-32767, 100, 3};
  EXPECT_EQ(vrksFIRSetTaps_16s(plain, state, INT32_MAX), StatusOk);
  EXPECT_EQ(vrksFIRGetTaps_16s(state, gotShorts, &factor), StatusOk);
  EXPECT_EQ(gotShorts[0], -32767);
  EXPECT_EQ(factor, INT32_MAX);
  vrksFIRFree_16s(state);

  struct IntCase {
    std::vector<Int32> taps;
    std::vector<Int32> stored;
    int exponent;
  };
  // Int32 taps are shifted right together until they fit, rounding down. 70000 needs two shifts to
  // become 17500, and -5 becomes -2. 32767 is already too large while ±32766 stays. INT32_MIN
  // would be -32768 after 16 shifts, which is not accepted, so it takes 17 and ends at -16384.
  const IntCase intCases[] = {{{70000, -5}, {17500, -2}, 2},
                              {{32767, 1}, {16383, 0}, 1},
                              {{32766, -32766}, {32766, -32766}, 0},
                              {{INT32_MIN, 1}, {-32768 / 2, 0}, 17}};
  for (const IntCase& c : intCases) {
    ASSERT_EQ(vrksFIRInitAlloc32s_16s(&state, c.taps.data(), 2, 0, nullptr), StatusOk);
    std::vector<Int32> got(2);
    EXPECT_EQ(vrksFIRGetTaps32s_16s(state, got.data(), &factor), StatusOk);
    EXPECT_EQ(got, c.stored);
    EXPECT_EQ(factor, c.exponent);
    vrksFIRFree32s_16s(state);
  }

  struct FloatCase {
    std::vector<Float32> taps;
    std::vector<Int32> stored;
    int exponent;
  };
  // Floating-point taps are scaled by one power of two, picked from the finite taps, and then
  // rounded to nearest. 65535 / 2 = 32767.5 would be too large, so the exponent is 2 and 16383.75
  // is stored as 16384. NaN becomes 0 and an infinity the limit ±32767; neither affects the
  // exponent, which is -14 for the tap 1.0. An all-zero set has the fixed exponent -33.
  const FloatCase floatCases[] = {
      {{0.5f, -0.25f}, {16384, -8192}, -15},
      {{65535.0f}, {16384}, 2},
      {{0.0f, 0.0f}, {0, 0}, -33},
      {{0x1p60f, -0x1p59f}, {16384, -8192}, 46},
      {{1.0f, NaN<Float32>, -Infinity<Float32>}, {16384, 0, -32767}, -14},
  };
  for (const FloatCase& c : floatCases) {
    const int n = Length(c.taps);
    ASSERT_EQ(vrksFIRInitAlloc32s_16s32f(&state, c.taps.data(), n, nullptr), StatusOk);
    std::vector<Int32> got(c.taps.size());
    EXPECT_EQ(vrksFIRGetTaps32s_16s(state, got.data(), &factor), StatusOk);
    EXPECT_EQ(got, c.stored) << c.taps[0];
    EXPECT_EQ(factor, c.exponent) << c.taps[0];
    vrksFIRFree32s_16s(state);
  }

  // These parts are exact multiples of 2^-15 (16384, -8192 and 4096), so converting them to
  // integers and back loses nothing.
  const ComplexFloat32 complexTaps[] = {{0.5f, -0.25f}, {0.125f, 0}};
  ASSERT_EQ(vrksFIRInitAlloc32sc_16sc32fc(&state, complexTaps, 2, nullptr), StatusOk);
  ComplexFloat32 back[2];
  EXPECT_EQ(vrksFIRGetTaps32sc_16sc32fc(state, back), StatusOk);
  EXPECT_EQ(back[0], complexTaps[0]);
  EXPECT_EQ(back[1], complexTaps[1]);
  ComplexInt32 words[2];
  EXPECT_EQ(vrksFIRGetTaps32sc_16sc(state, words, &factor), StatusOk);
  EXPECT_EQ(words[0], (ComplexInt32{16384, -8192}));
  EXPECT_EQ(factor, -15);
  // A complex state refuses the getter for real taps, even though the buffer would be large
  // enough.
  EXPECT_EQ(vrksFIRGetTaps32s_16s(state, reinterpret_cast<Int32*>(words), &factor), StatusWrongContextKind);
  vrksFIRFree32sc_16sc(state);
}

TEST(FirIntTaps, SizesAndChecks) {
  int size = 0;
  EXPECT_EQ(vrksFIRGetStateSize_16s(1, &size), StatusOk);
  EXPECT_EQ(size, 16 + 16 + 16 + 16480);
  EXPECT_EQ(vrksFIRGetStateSize32s_16s32f(5, &size), StatusOk);
  EXPECT_EQ(size, 48 + 48 + 32 + 16480);
  EXPECT_EQ(vrksFIRGetStateSize32sc_16sc(3, &size), StatusOk);
  EXPECT_EQ(size, 64 + 32 + 16480);
  EXPECT_EQ(vrksFIRStreamGetStateSize_16s(3, &size), StatusOk);
  EXPECT_EQ(size, 16 + 96);
  // 2^30 complex taps of two Int32 each take 2^33 bytes, a size that an int cannot report.
  EXPECT_EQ(vrksFIRGetStateSize32sc_16sc(1 << 30, &size), StatusNoMemory);
  EXPECT_EQ(vrksFIRStreamGetStateSize_16s(0, nullptr), StatusNullPointer);
  const Int16 tap = 1;
  FIRState* state = nullptr;
  std::vector<UInt8> buffer(200, 0xAB);
  // Round modes run from 0 to 2. A refused call must leave the buffer alone, so the 200 marker
  // bytes are counted afterwards.
  EXPECT_EQ(vrksFIRStreamInit_16s(&state, &tap, 1, 0, 3, buffer.data()), StatusBadRoundMode);
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xAB), 200);
  // The round mode 3 is still wrong here, so the tap count is checked first.
  EXPECT_EQ(vrksFIRStreamInit_16s(&state, &tap, 0, 0, 3, buffer.data()), StatusTapsLengthBelowOne);
  // An exact-size buffer at an odd address holds the state.
  ASSERT_EQ(vrksFIRGetStateSize_16s(7, &size), StatusOk);
  std::vector<UInt8> exact(size_t(size) + 1);
  const std::vector<Int16> taps(7, 3), dly = {1, 2, 3, 4, 5, 6, 7};
  ASSERT_EQ(vrksFIRInit_16s(&state, taps.data(), 7, 0, dly.data(), exact.data() + 1), StatusOk);
  std::vector<Int16> data(9000, 5), back(7);
  EXPECT_EQ(vrksFIRGetDlyLine_16s(state, back.data()), StatusOk);
  EXPECT_EQ(back, dly);
  EXPECT_EQ(vrksFIR_16s_ISfs(data.data(), 9000, state, 0), StatusOk);
  // By the last sample the initial history has long left the filter: seven taps of 3 times samples
  // of 5 give 105.
  EXPECT_EQ(data[8999], 7 * 15);
  EXPECT_EQ(vrksFIRSetDlyLine32s_16s(state, nullptr), StatusWrongContextKind);
  // This state lives inside the vector, which releases the memory itself; the free call has to
  // accept such a state and return StatusOk.
  EXPECT_EQ(vrksFIRFree_16s(state), StatusOk);
}

/// The wrapping sums and the integer rule, as exact integers.
std::vector<Int16> IntReference(const std::vector<Int16>& h, const std::vector<Int16>& x, Int64 shift) {
  std::vector<Int16> y(x.size());
  // The shift is the taps factor minus the scale factor, positive to the left. Beyond ±31 nothing
  // changes for a 16-bit result, and within it s·2^31 stays inside Int64.
  shift = std::clamp<Int64>(shift, -31, 31);
  for (size_t i = 0; i < x.size(); ++i) {
    UInt32 sum = 0;
    // Unsigned addition wraps modulo 2^32 without undefined behaviour. Stopping at k <= i treats
    // the samples before x[0] as zeros.
    for (size_t k = 0; k < h.size() && k <= i; ++k) sum += UInt32(Int32(h[k]) * Int32(x[i - k]));
    const Int64 s = Int32(sum);
    Int64 v;
    if (shift >= 0) {
      v = s * (Int64{1} << shift);
    } else {
      const Int64 unit = Int64{1} << -shift;
      // Integer division truncates toward zero, so negative sums are first lowered by unit - 1 to
      // get the floor. For s = -3 and unit = 2 the floor is -2 and rest is 1, a tie; -2 is even
      // and stays. For s = 3 the floor 1 is odd, so the result is 2.
      const Int64 floor = (s >= 0 ? s : s - unit + 1) / unit, rest = s - floor * unit;
      v = floor + (2 * rest > unit || (2 * rest == unit && (floor & 1) != 0));
    }
    y[i] = Int16(std::clamp<Int64>(v, -32768, 32767));
  }
  return y;
}

/// x filtered in calls of `shorter` and `longer` samples in turn, every third call in place (src equal to dst).
template <class T, class Filter>
std::vector<T> InSplits(const std::vector<T>& x, int shorter, int longer, Filter filter) {
  // y starts as a copy of x so that in-place calls find their input there; earlier calls have
  // overwritten only positions before done.
  std::vector<T> y = x;
  size_t done = 0;
  for (int k = 0; done < x.size(); ++k) {
    const int len = std::min<int>(k % 2 ? longer : shorter, int(x.size() - done));
    EXPECT_EQ(
        k % 3 == 0 ? filter(y.data() + done, y.data() + done, len) : filter(x.data() + done, y.data() + done, len),
        StatusOk);
    done += size_t(len);
  }
  return y;
}

TEST(FirIntBlock, WrappingSumsAndTheShiftRule) {
  struct Case {
    std::vector<Int16> taps;
    int tapsFactor, scaleFactor;
    std::vector<Int16> in, expected;
  };
  // Outputs are sum·2^(tapsFactor - scaleFactor). In the second row 3/2 goes to 2, 5/2 to 2 and
  // -3/2 to -2. With INT32_MAX as scale factor the difference no longer fits an Int32, yet the
  // result must be 0. In the last row three products make 2359260000, which wraps to -1935707296
  // and gives -14768 after 17 shifts.
  const Case cases[] = {
      {{1}, 0, 0, {1, -7, 32767}, {1, -7, 32767}},
      {{1}, 0, 1, {3, 5, -3}, {2, 2, -2}},
      // The left shift is done in 64 bits and then saturated.
      {{1}, -15, -32, {20000, -20000, 16384}, {32767, -32768, 32767}},
      // So is the rounding bias: 32767·65536 / 2^18.
      {{32766, 32766, 4}, -15, 3, {32767, 32767, 32767}, {4096, 8191, 8192}},
      {{1}, -15, INT32_MAX, {1, 32767}, {0, 0}},
      {{1}, 40, 0, {1, -1}, {32767, -32768}},
      // Headroom is the caller's: five products of 26214·30000 wrap.
      {{26214, 26214, 26214, 26214, 26214},
       0,
       17,
       {30000, 30000, 30000, 30000, 30000},
       {6000, 12000, -14768, -8768, -2768}},
  };
  for (const Case& c : cases) {
    FIRState* state = nullptr;
    ASSERT_EQ(vrksFIRInitAlloc_16s(&state, c.taps.data(), Length(c.taps), c.tapsFactor, nullptr), StatusOk);
    std::vector<Int16> out(c.in.size());
    ASSERT_EQ(vrksFIR_16s_Sfs(c.in.data(), out.data(), Length(c.in), state, c.scaleFactor), StatusOk);
    EXPECT_EQ(out, c.expected) << c.tapsFactor << " " << c.scaleFactor;
    vrksFIRFree_16s(state);
  }

  // Any split, in place or not, through the Int32-tap state too.
  for (int n : {1, 3, 7, 8, 9, 15, 17, 31, 32, 33}) {
    const std::vector<Int16> h = Noise<Int16>(size_t(n), 20), x = Noise<Int16>(9000, 21);
    std::vector<Int32> words(h.begin(), h.end());
    // The state would reduce a set containing -32768, whereas the reference uses the taps as they
    // are, so that value is replaced and the same set goes to both.
    std::replace(words.begin(), words.end(), -32768, -32767);
    std::vector<Int16> taps(words.begin(), words.end());
    FIRState* state = nullptr;
    ASSERT_EQ(vrksFIRInitAlloc32s_16s(&state, words.data(), n, 0, nullptr), StatusOk);
    const std::vector<Int16> expected = IntReference(taps, x, -16);
    // This makes four calls: n + 4 samples, 4500, n + 4 and the rest, the first and fourth in
    // place. The scale factor 16 with taps factor 0 matches the shift of -16 in the reference.
    const std::vector<Int16> y = InSplits(x, n + 4, 4500, [state](const Int16* src, Int16* dst, int len) {
      return src == dst ? vrksFIR32s_16s_ISfs(dst, len, state, 16) : vrksFIR32s_16s_Sfs(src, dst, len, state, 16);
    });
    EXPECT_EQ(y, expected) << n;
    vrksFIRFree32s_16s(state);
  }
}

TEST(FirIntBlock, ComplexSumsWrapInAnySplit) {
  // Taps within ±32766 are stored as they are (exponent 0); the parts of each sum wrap modulo 2^32.
  for (int n : {1, 3, 4, 5, 9, 17, 130, 300}) {
    std::vector<ComplexInt32> taps(static_cast<size_t>(n));
    const std::vector<ComplexInt16> h = Noise<ComplexInt16>(size_t(n), 22), x = Noise<ComplexInt16>(6000, 23);
    for (size_t j = 0; j < taps.size(); ++j) {
      taps[j] = {std::clamp<Int32>(h[j].re, -32766, 32766), std::clamp<Int32>(h[j].im, -32766, 32766)};
    }
    std::vector<ComplexInt16> expected(x.size());
    // The rule of IntReference for a fixed right shift of 16: floor, then round to nearest with
    // ties to even, then saturate.
    const auto rounded = [](UInt32 sum) {
      const Int64 s = Int32(sum), floor = (s >= 0 ? s : s - 65535) / 65536, rest = s - floor * 65536;
      return Int16(
          std::clamp<Int64>(floor + (2 * rest > 65536 || (2 * rest == 65536 && (floor & 1) != 0)), -32768, 32767));
    };
    for (size_t i = 0; i < x.size(); ++i) {
      UInt32 re = 0, im = 0;
      for (size_t k = 0; k < taps.size() && k <= i; ++k) {
        const Int64 xr = x[i - k].re, xi = x[i - k].im, tr = taps[k].re, ti = taps[k].im;
        // The products are formed in 64 bits and cut to their low 32 bits, which gives the same
        // residue modulo 2^32 as wrapping at each step.
        re += UInt32(UInt64(xr * tr - xi * ti)), im += UInt32(UInt64(xr * ti + xi * tr));
      }
      expected[i] = {rounded(re), rounded(im)};
    }
    FIRState* state = nullptr;
    ASSERT_EQ(vrksFIRInitAlloc32sc_16sc(&state, taps.data(), n, 0, nullptr), StatusOk);
    const std::vector<ComplexInt16> y =
        InSplits(x, n + 5, 2500, [state](const ComplexInt16* src, ComplexInt16* dst, int len) {
          return src == dst ? vrksFIR32sc_16sc_ISfs(dst, len, state, 16)
                            : vrksFIR32sc_16sc_Sfs(src, dst, len, state, 16);
        });
    EXPECT_EQ(y, expected) << n;
    vrksFIRFree32sc_16sc(state);
  }
}

TEST(FirIntBlock, StreamsAndComplex) {
  struct Case {
    int mode;
    int shift;
    Int16 sample, expected;
  };
  // Mode 0 rounds down (-3/2 to -2, 3/2 to 1), mode 1 takes ties to even (5/2 to 2), and mode 2
  // takes ties away from zero (-3/2 to -2). With a shift of 31 the tiny negative quotient still
  // becomes -1 in mode 0 but 0 in mode 2.
  const Case cases[] = {{0, 1, -3, -2}, {0, 1, 3, 1},   {1, 1, 3, 2},   {1, 1, 5, 2},
                        {2, 1, 3, 2},   {2, 1, -3, -2}, {2, 31, -3, 0}, {0, 31, -3, -1}};
  for (const Case& c : cases) {
    const Int16 taps[] = {1, 0};
    FIRState* state = nullptr;
    ASSERT_EQ(vrksFIRStreamInitAlloc_16s(&state, taps, 2, 0, c.mode), StatusOk);
    // The history sample comes first; the output is h[0]·newest + h[1]·older.
    const Int16 in[] = {9, c.sample};
    Int16 out = 99;
    ASSERT_EQ(vrksFIR_16s_Sfs(in, &out, 1, state, c.shift), StatusOk);
    EXPECT_EQ(out, c.expected) << c.mode << " " << c.sample;
    Int16 data[2] = {1, 2};
    // Streams refuse the in-place form, whatever the length.
    EXPECT_EQ(vrksFIR_16s_ISfs(data, 1, state, 0), StatusWrongContextKind);
    vrksFIRFree_16s(state);
  }

  const Float32 floatTaps[] = {2, 0.5f};
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRStreamInitAlloc_32f(&state, floatTaps, 2), StatusOk);
  // A stream call reads tapsLen - 1 samples more than it writes: here three for two outputs, 2·1 +
  // 0.5·4 = 4 and 2·3 + 0.5·1 = 6.5.
  const Float32 in[] = {4, 1, 3};
  Float32 out[2];
  ASSERT_EQ(vrksFIR_32f(in, out, 2, state), StatusOk);
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(out[1], 6.5f);
  EXPECT_EQ(vrksFIRGetTaps_32f(state, out), StatusWrongContextKind);
  EXPECT_EQ(vrksFIR_32f_I(out, 2, state), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRFree_32f(state), StatusOk);
  // The same stream in a buffer of exactly the queried size.
  int size = 0;
  ASSERT_EQ(vrksFIRStreamGetStateSize_32f(2, &size), StatusOk);
  std::vector<UInt8> exact(static_cast<size_t>(size) + 1);
  ASSERT_EQ(vrksFIRStreamInit_32f(&state, floatTaps, 2, exact.data() + 1), StatusOk);
  ASSERT_EQ(vrksFIR_32f(in, out, 2, state), StatusOk);
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(out[1], 6.5f);

  const ComplexInt32 taps[] = {{2, 1}, {0, -1}};
  const ComplexInt16 dly[] = {{3, 0}, {0, 0}};
  ASSERT_EQ(vrksFIRInitAlloc32sc_16sc(&state, taps, 2, 0, dly), StatusOk);
  const ComplexInt16 x[] = {{1, 1}, {-32768, 0}};
  ComplexInt16 y[2];
  ASSERT_EQ(vrksFIR32sc_16sc_Sfs(x, y, 2, state, 0), StatusOk);
  // (1 + i)(2 + i) + 3·(-i) = 1 + 3i - 3i; then (-32768)(2 + i) + (1 + i)(-i) saturates.
  EXPECT_EQ(y[0], (ComplexInt16{1, 0}));
  // The real sum is -65535 and the imaginary sum -32769, just one below the range; wrapping
  // instead of saturating would turn the latter into 32767.
  EXPECT_EQ(y[1], (ComplexInt16{-32768, -32768}));
  vrksFIRFree32sc_16sc(state);
}

TEST(FirIntOne, ImpulseAndMixing) {
  const Int16 taps[] = {5, -6, 7};
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc_16s(&state, taps, 3, 0, nullptr), StatusOk);
  const Int16 x[] = {1, 0, 0, 0, 2, 3};
  Int16 y[6];
  // An impulse returns the taps in order and then 0. The block call that follows continues from
  // the same stored history, so its second output is 3·5 - 2·6 = 3.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(vrksFIROne_16s_Sfs(x[i], &y[i], state, 0), StatusOk);
  ASSERT_EQ(vrksFIR_16s_Sfs(x + 4, y + 4, 2, state, 0), StatusOk);
  EXPECT_EQ(std::vector<Int16>(y, y + 6), (std::vector<Int16>{5, -6, 7, 0, 10, 3}));
  Int16 wrong;
  EXPECT_EQ(vrksFIROne32s_16s_Sfs(1, &wrong, state, 0), StatusWrongContextKind);
  vrksFIRFree_16s(state);

  const Int32 words[] = {32766, 32766, 4};
  ASSERT_EQ(vrksFIRInitAlloc32s_16s(&state, words, 3, -15, nullptr), StatusOk);
  // The same taps and shift as in the block test: after the third sample the sum is 32767·65536,
  // and 2^-18 of it rounds to 8192.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(vrksFIROne32s_16s_Sfs(32767, &y[i], state, 3), StatusOk);
  EXPECT_EQ(y[2], 8192);
  vrksFIRFree32s_16s(state);

  const ComplexInt32 complexTaps[] = {{0, 2}};
  ASSERT_EQ(vrksFIRInitAlloc32sc_16sc(&state, complexTaps, 1, 0, nullptr), StatusOk);
  ComplexInt16 out;
  // (3 - 5i)·2i = 10 + 6i, halved by the scale factor of 1.
  ASSERT_EQ(vrksFIROne32sc_16sc_Sfs(ComplexInt16{3, -5}, &out, state, 1), StatusOk);
  EXPECT_EQ(out, (ComplexInt16{5, 3}));
  vrksFIRFree32sc_16sc(state);
}

}  // namespace
}  // namespace vrks::test

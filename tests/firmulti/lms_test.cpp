/*
 * Tests the adaptive LMS filters by running them beside Model, a plain version of the same rule,
 * and comparing outputs and adapted taps bit for bit or against worked numbers. Block calls keep
 * taps, ring and index in a context that lives from InitAlloc to Free, while the One_Direct calls
 * work on arrays owned by the caller: taps in reversed order, a ring stored twice, and an index
 * that moves on with each sample. The Q15 form has its own integer arithmetic and is checked by
 * hand-computed steps. The last test fixes the order in which bad arguments are reported.
 */
#include <algorithm>

#include "support/support.h"

namespace vrks::test {
namespace {

// The three forms share the filter but round at different points, in the output and in the error,
// so Model needs to know which one it imitates. Float serves both the block and the direct Float32
// calls.
enum class Form { Float, Int16Block, Int16Direct };

/// The filter by its definition, on natural-order taps h and a history x(n - j), j = 0 .. N-1.
struct Model {
  Form form;
  // h has to stay declared before history: the constructor sizes history from h, and members are
  // initialised in declaration order.
  std::vector<Float32> h;
  std::vector<Float64> history;  // newest first

  /// Builds the history from a ring in position order and its index (the oldest sample).
  Model(Form f, std::vector<Float32> taps, const std::vector<Float64>& ring, int index)
      : form(f), h(std::move(taps)), history(h.size()) {
    const int len = int(h.size());
    // The newest sample sits just before the index, so the walk goes backwards: N = 4 with index 3
    // reads positions 2, 1, 0, 3. Adding 2·len keeps the dividend positive even for index 0 and
    // the last j.
    for (int j = 0; j < len; ++j) history[j] = ring[(index - 1 - j + 2 * len) % len];
  }

  /// One step; returns the output as a double (the 16-bit forms' truncated value).
  Float64 Step(Float64 x, Float64 d, Float32 mu) {
    // Rotating through reverse iterators shifts everything one place later: {a, b, c} becomes {c,
    // a, b}, and the oldest sample c is then overwritten by x.
    std::rotate(history.rbegin(), history.rbegin() + 1, history.rend());
    history[0] = x;
    Float64 y = 0;
    // The sum runs from the oldest sample to the newest. Floating-point addition depends on order
    // and the results are compared by bits, so this direction is part of the rule.
    for (int j = int(h.size()) - 1; j >= 0; --j) y += Float64(h[j]) * history[j];
    Float64 out = 0, e = 0;
    // NaN is handled first because clamp would pass it through, and converting it to Int16 is
    // undefined. Clamping before truncation keeps the result in the 16-bit range.
    const auto limit = [](Float64 v) { return std::isnan(v) ? 0.0 : std::trunc(std::clamp(v, -32768.0, 32767.0)); };
    switch (form) {
      case Form::Float:
        out = Float32(y);
        // The error uses the unrounded double sum, although the output was rounded to Float32.
        e = (d - y) * (2.0 * mu);
        break;
      case Form::Int16Block: {
        // Here the sum is rounded to Float32 first, and both the output and the error start from
        // that value. The limited output does not enter the error.
        const Float32 single = Float32(y);
        out = limit(single);
        e = (d - single) * Float32(2.0 * mu);
        break;
      }
      case Form::Int16Direct:
        out = limit(y);
        // Unlike the block form, the direct form takes its error from the double sum.
        e = (d - y) * Float32(mu + mu);
        break;
    }
    // All taps move by the same error, computed before any of them changed, and each is rounded to
    // Float32 once. The new sample already takes part as history[0].
    for (size_t j = 0; j < h.size(); ++j) h[j] = Float32(h[j] + history[j] * e);
    return out;
  }
};

std::vector<Float64> Widened(const auto& v) { return std::vector<Float64>(v.begin(), v.end()); }

std::vector<Int16> Small16(size_t count, unsigned seed) {
  std::vector<Int16> v = Noise<Int16>(count, seed);
  // Dividing by 64 brings the samples into -512 to 511, which keeps the products in the filter and
  // in the update small.
  for (Int16& x : v) x = Int16(x / 64);
  return v;
}

// The caller owns the returned context and must release it with vrksFIRLMSFree_32f. The check is
// an EXPECT because ASSERT cannot be used in a function that returns a value.
FIRLMSContext* Make(const std::vector<Float32>& taps, const std::vector<Float32>& line, int index) {
  FIRLMSContext* state = nullptr;
  EXPECT_EQ(vrksFIRLMSInitAlloc_32f(&state, taps.data(), Length(taps), line.data(), index), StatusOk);
  return state;
}

TEST(Lms, FloatBlocksFollowTheDefinitionHoweverCut) {
  for (const int len : {1, 3, 16, 33}) {
    const std::vector<Float32> taps = Noise<Float32>(len, 1), line = Noise<Float32>(len, 2);
    const std::vector<Float32> src = Noise<Float32>(200, 3), ref = Noise<Float32>(200, 4);
    const int index = len / 2;
    const Float32 mu = 0.01f;
    Model model(Form::Float, taps, Widened(line), index);
    std::vector<Float32> expected(200);
    for (int n = 0; n < 200; ++n) expected[n] = Float32(model.Step(src[n], ref[n], mu));

    // Both lists add up to 200 samples. The second one only matches if taps, history and index
    // carry over from call to call.
    for (const std::vector<int>& cuts : {std::vector<int>{200}, {1, 7, 64, 128}}) {
      FIRLMSContext* state = Make(taps, line, index);
      std::vector<Float32> dst(200);
      int at = 0;
      for (const int count : cuts) {
        ASSERT_EQ(vrksFIRLMS_32f(src.data() + at, ref.data() + at, dst.data() + at, count, mu, state), StatusOk);
        at += count;
      }
      EXPECT_TRUE(SameBits(dst, expected)) << "N " << len;
      std::vector<Float32> got(len);
      ASSERT_EQ(vrksFIRLMSGetTaps_32f(state, got.data()), StatusOk);
      EXPECT_TRUE(SameBits(got, model.h)) << "N " << len;
      // The line holds the last N samples, the oldest at the index.
      int p = -1;
      ASSERT_EQ(vrksFIRLMSGetDlyLine_32f(state, got.data(), &p), StatusOk);
      // The index moves one place per sample: with N = 3 it starts at 1 and ends at 201 mod 3 = 0.
      EXPECT_EQ(p, (index + 200) % len);
      for (int j = 0; j < len; ++j) EXPECT_EQ(got[(p - 1 - j + 2 * len) % len], src[199 - j]);
      EXPECT_EQ(vrksFIRLMSFree_32f(state), StatusOk);
    }

    // The direct form on a doubled ring gives the same samples and taps.
    std::vector<Float32> reversed(taps.rbegin(), taps.rend()), ring(2 * len);
    // Each sample is stored at j and j + len, so the len samples from any valid index lie side by
    // side, oldest first. That is why the taps are reversed: the oldest sample meets the last
    // natural tap.
    for (int j = 0; j < len; ++j) ring[j] = ring[j + len] = line[j];
    int p = index;
    std::vector<Float32> dst(200);
    for (int n = 0; n < 200; ++n) {
      ASSERT_EQ(vrksFIRLMSOne_Direct_32f(src[n], ref[n], &dst[n], reversed.data(), len, mu, ring.data(), &p), StatusOk);
    }
    EXPECT_TRUE(SameBits(dst, expected));
    // The adapted taps are turned back to natural order before they are compared.
    EXPECT_TRUE(SameBits(std::vector<Float32>(reversed.rbegin(), reversed.rend()), model.h));
  }
}

TEST(Lms, SixteenBitFormsRoundAsStated) {
  for (const int len : {1, 5, 20}) {
    const std::vector<Float32> taps = Noise<Float32>(len, 5);
    const std::vector<Int16> line = Small16(len, 6), src = Small16(300, 7), ref = Small16(300, 8);
    const Float32 mu = 1e-6f;
    const int index = len - 1;

    Model block(Form::Int16Block, taps, Widened(line), index);
    std::vector<Int16> expected(300), dst(300);
    for (int n = 0; n < 300; ++n) expected[n] = Int16(block.Step(src[n], ref[n], mu));
    FIRLMSContext* state = nullptr;
    ASSERT_EQ(vrksFIRLMSInitAlloc32f_16s(&state, taps.data(), len, line.data(), index), StatusOk);
    ASSERT_EQ(vrksFIRLMS32f_16s(src.data(), ref.data(), dst.data(), 100, mu, state), StatusOk);
    // The second call continues where the first stopped, so the model runs through all 300 samples
    // without a restart.
    ASSERT_EQ(vrksFIRLMS32f_16s(src.data() + 100, ref.data() + 100, dst.data() + 100, 200, mu, state), StatusOk);
    EXPECT_EQ(dst, expected) << "N " << len;
    std::vector<Float32> got(len);
    ASSERT_EQ(vrksFIRLMSGetTaps32f_16s(state, got.data()), StatusOk);
    EXPECT_TRUE(SameBits(got, block.h));
    ASSERT_EQ(vrksFIRLMSFree32f_16s(state), StatusOk);

    // A fresh model is needed here, since the block model's taps have already adapted and its
    // error is rounded differently.
    Model direct(Form::Int16Direct, taps, Widened(line), index);
    std::vector<Float32> reversed(taps.rbegin(), taps.rend());
    std::vector<Int16> ring(2 * len);
    for (int j = 0; j < len; ++j) ring[j] = ring[j + len] = line[j];
    int p = index;
    for (int n = 0; n < 300; ++n) {
      Int16 out = 0;
      ASSERT_EQ(vrksFIRLMSOne_Direct32f_16s(src[n], ref[n], &out, reversed.data(), len, mu, ring.data(), &p), StatusOk);
      ASSERT_EQ(out, Int16(direct.Step(src[n], ref[n], mu))) << "N " << len << ", sample " << n;
    }
    EXPECT_TRUE(SameBits(std::vector<Float32>(reversed.rbegin(), reversed.rend()), direct.h));
  }
}

// The rows cover both limits, truncation toward zero on either side, and a value exactly at the
// lower bound: 2.5·16001 = 40002.5 gives 32767, while 0.3·-9 is about -2.7 and gives -2.
TEST(Lms, SixteenBitOutputsLimitAndTruncateWhileTheErrorDoesNot) {
  // One tap: y = t·x, and the tap then moves by x·(d - y)·2·mu.
  struct Case {
    Float32 tap;
    Int16 x;
    Int16 out;
  } cases[] = {{2.5f, 16001, 32767}, {-2.5f, 16000, -32768}, {0.3f, -9, -2}, {0.3f, 9, 2}, {1, -32768, -32768}};
  for (const Case& c : cases) {
    const Float32 mu = 0.25f;  // 2·mu = 0.5
    const Float64 y = Float64(c.tap) * c.x;
    // With d = 0 the tap moves by -x·y/2, using the full y. For the first row that is
    // 16001·40002.5/2, about 3.2e8; an error taken from the limited 32767 would move it by only
    // about 2.6e8.
    const Float32 tap = Float32(c.tap + c.x * ((0 - Float64(Float32(y))) * 0.5));
    FIRLMSContext* state = nullptr;
    ASSERT_EQ(vrksFIRLMSInitAlloc32f_16s(&state, &c.tap, 1, nullptr, 0), StatusOk);
    Int16 zero = 0, out = 0;
    ASSERT_EQ(vrksFIRLMS32f_16s(&c.x, &zero, &out, 1, mu, state), StatusOk);
    EXPECT_EQ(out, c.out) << c.tap << "·" << c.x;
    Float32 got = 0;
    ASSERT_EQ(vrksFIRLMSGetTaps32f_16s(state, &got), StatusOk);
    EXPECT_EQ(got, tap);
    ASSERT_EQ(vrksFIRLMSFree32f_16s(state), StatusOk);

    Float32 directTap = c.tap;
    Int16 ring[2] = {};
    int p = 0;
    ASSERT_EQ(vrksFIRLMSOne_Direct32f_16s(c.x, 0, &out, &directTap, 1, mu, ring, &p), StatusOk);
    EXPECT_EQ(out, c.out);
    // The direct form skips the rounding of y to Float32, so its expected tap is computed
    // separately.
    EXPECT_EQ(directTap, Float32(c.tap + c.x * ((0 - y) * 0.5)));
  }
}

TEST(Lms, ANaNSumGivesTheSixteenBitOutputZero) {
  const Float32 tap = NaN<Float32>;
  FIRLMSContext* state = nullptr;
  ASSERT_EQ(vrksFIRLMSInitAlloc32f_16s(&state, &tap, 1, nullptr, 0), StatusOk);
  const Int16 x = 5;
  // Starting at 1 proves that the 0 below was written by the call.
  Int16 out = 1;
  ASSERT_EQ(vrksFIRLMS32f_16s(&x, &x, &out, 1, 0.5f, state), StatusOk);
  EXPECT_EQ(out, 0);
  ASSERT_EQ(vrksFIRLMSFree32f_16s(state), StatusOk);
  Float32 directTap = tap;
  Int16 ring[2] = {};
  int p = 0;
  out = 1;
  ASSERT_EQ(vrksFIRLMSOne_Direct32f_16s(x, x, &out, &directTap, 1, 0.5f, ring, &p), StatusOk);
  EXPECT_EQ(out, 0);
}

TEST(Lms, FixedFilterWithoutStepAndTheFirstUpdateFromZeroTaps) {
  const std::vector<Float32> h = {0.5f, -0.25f, 2};
  FIRLMSContext* state = Make(h, {0, 0, 0}, 0);
  const std::vector<Float32> src = {1, 2, 3, 4, 5}, ref(5, 9);
  std::vector<Float32> dst(5);
  ASSERT_EQ(vrksFIRLMS_32f(src.data(), ref.data(), dst.data(), 5, 0, state), StatusOk);
  // With a step of 0 the reference samples have no effect and the taps stay fixed. The third
  // output is 0.5·3 - 0.25·2 + 2·1 = 3.
  EXPECT_EQ(dst, (std::vector<Float32>{0.5f, 0.75f, 3, 5.25f, 7.5f}));
  ASSERT_EQ(vrksFIRLMSFree_32f(state), StatusOk);

  // Null taps start at 0: the first output is 0 and the first update is 2·mu·d times the window.
  ASSERT_EQ(vrksFIRLMSInitAlloc_32f(&state, nullptr, 3, nullptr, 2), StatusOk);
  ASSERT_EQ(vrksFIRLMS_32f(src.data(), ref.data(), dst.data(), 1, 0.5f, state), StatusOk);
  EXPECT_EQ(dst[0], 0);
  std::vector<Float32> taps(3);
  ASSERT_EQ(vrksFIRLMSGetTaps_32f(state, taps.data()), StatusOk);
  EXPECT_EQ(taps, (std::vector<Float32>{9, 0, 0}));  // tap 0 met the new sample 1
  ASSERT_EQ(vrksFIRLMSFree_32f(state), StatusOk);
}

TEST(Lms, DelayLinesAndTaps) {
  const std::vector<Float32> taps = {1, 2, 3, 4}, line = {5, 6, 7, 8};
  FIRLMSContext* state = Make(taps, line, 3);
  std::vector<Float32> got(4);
  int index = -1;
  ASSERT_EQ(vrksFIRLMSGetTaps_32f(state, got.data()), StatusOk);
  EXPECT_EQ(got, taps);
  ASSERT_EQ(vrksFIRLMSGetDlyLine_32f(state, got.data(), &index), StatusOk);
  EXPECT_EQ(got, line);
  EXPECT_EQ(index, 3);
  // A null line clears the ring but still sets the index.
  ASSERT_EQ(vrksFIRLMSSetDlyLine_32f(state, nullptr, 1), StatusOk);
  ASSERT_EQ(vrksFIRLMSGetDlyLine_32f(state, got.data(), &index), StatusOk);
  EXPECT_EQ(got, std::vector<Float32>(4, 0));
  EXPECT_EQ(index, 1);
  // An index outside the ring is refused and changes nothing.
  for (const int bad : {-1, 4, INT_MAX})
    EXPECT_EQ(vrksFIRLMSSetDlyLine_32f(state, line.data(), bad), StatusBadDelayIndex);
  ASSERT_EQ(vrksFIRLMSGetDlyLine_32f(state, got.data(), &index), StatusOk);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(got, std::vector<Float32>(4, 0));
  // A line set later filters like one given to InitAlloc.
  ASSERT_EQ(vrksFIRLMSSetDlyLine_32f(state, line.data(), 2), StatusOk);
  FIRLMSContext* fresh = Make(taps, line, 2);
  Float32 x = 1, d = 0, a = 0, b = 0;
  // The step is 0, so neither call adapts its taps and the outputs depend on the delay lines
  // alone.
  ASSERT_EQ(vrksFIRLMS_32f(&x, &d, &a, 1, 0, state), StatusOk);
  ASSERT_EQ(vrksFIRLMS_32f(&x, &d, &b, 1, 0, fresh), StatusOk);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, 1 * 1 + 2 * 6 + 3 * 5 + 4 * 8);  // newest first: 1, then 6 (just before index 2), 5, 8
  vrksFIRLMSFree_32f(fresh);
  vrksFIRLMSFree_32f(state);

  const std::vector<Int16> line16 = {-3, 0, 32767, -32768};
  ASSERT_EQ(vrksFIRLMSInitAlloc32f_16s(&state, nullptr, 4, line16.data(), 0), StatusOk);
  std::vector<Int16> got16(4);
  ASSERT_EQ(vrksFIRLMSGetDlyLine32f_16s(state, got16.data(), &index), StatusOk);
  EXPECT_EQ(got16, line16);
  ASSERT_EQ(vrksFIRLMSGetTaps32f_16s(state, got.data()), StatusOk);
  EXPECT_EQ(got, std::vector<Float32>(4, 0));
  const std::vector<Int16> later = {1, 2, 3, 4};
  ASSERT_EQ(vrksFIRLMSSetDlyLine32f_16s(state, later.data(), 3), StatusOk);
  ASSERT_EQ(vrksFIRLMSGetDlyLine32f_16s(state, got16.data(), &index), StatusOk);
  EXPECT_EQ(got16, later);
  EXPECT_EQ(index, 3);
  vrksFIRLMSFree32f_16s(state);
}

TEST(Lms, Q15StepIsTheNormalisedRuleInIntegers) {
  // 64-bit products: tap 3.0 on 30000 gives 90000, saturated to 32767, and the tap falls by mu·e·w/Σw².
  Int32 tap = 98304;
  Int16 ring[2] = {}, out = 0;
  int p = 0;
  // The tap 98304 is 3·2^15 and the step 16384 is one half. The error is taken from the
  // unsaturated 90000, so the tap falls by half of 3.0, from 98304 to 49152; an error from 32767
  // would leave it near 80409.
  ASSERT_EQ(vrksFIRLMSOne_DirectQ15_16s(30000, 0, &out, &tap, 1, 16384, ring, &p), StatusOk);
  EXPECT_EQ(out, 32767);
  EXPECT_EQ(tap, 49152);
  EXPECT_EQ(p, 0);

  // y = acc / 2^15 rounded half to even: 0.5 gives 0, 1.5 gives 2, -0.5 gives 0, -1.5 gives -2.
  for (const auto& [x, y] : {std::pair<Int16, Int16>{1, 0}, {3, 2}, {-1, 0}, {-3, -2}, {5, 2}}) {
    // 16384 stands for 0.5, so x = 5 gives 2.5 and rounds to the even 2. The step 0 leaves the tap
    // alone.
    Int32 half = 16384;
    ASSERT_EQ(vrksFIRLMSOne_DirectQ15_16s(x, 0, &out, &half, 1, 0, ring, &p), StatusOk);
    EXPECT_EQ(out, y) << x;
  }

  // Three taps against the definition, with a history.
  std::vector<Int32> taps = {40000, -70000, 123456};
  std::vector<Int16> ring3 = {100, -200, 300, 100, -200, 300};
  int index = 1;
  ASSERT_EQ(vrksFIRLMSOne_DirectQ15_16s(-400, 50, &out, taps.data(), 3, 20000, ring3.data(), &index), StatusOk);
  // -400 goes to positions 1 and 4; the window from index 2 is 300, 100, -400.
  const Int64 acc = Int64{40000} * 300 - Int64{70000} * 100 + Int64{123456} * -400;
  // Adding the lowest bit of the quotient and 0x3FFF before the shift rounds half to even: for acc
  // = 49152, or 1.5, it gives (49152 + 1 + 16383) >> 15 = 2. Here acc is -44382400 and y is -1354.
  const Int64 y = (acc + ((acc >> 15) & 1) + 0x3FFF) >> 15;
  EXPECT_EQ(out, y);
  EXPECT_EQ(index, 2);
  // The energy is 260000 and g is 20000·1404 = 28080000, a ratio of 108. The taps therefore move
  // by 108 times their sample, the first from 40000 to 72400.
  const Int64 energy = 300 * 300 + 100 * 100 + 400 * 400, g = 20000 * (50 - y);
  EXPECT_EQ(taps, (std::vector<Int32>{Int32(40000 + g * 300 / energy), Int32(-70000 + g * 100 / energy),
                                      Int32(123456 + g * -400 / energy)}));
  EXPECT_EQ(ring3, (std::vector<Int16>{100, -400, 300, 100, -400, 300}));

  // An all-zero window outputs 0 and keeps the taps; a large update stops at the 32-bit bounds.
  Int32 kept[2] = {5, -5};
  Int16 zeros[4] = {};
  index = 0;
  // The reference and step are both large, yet the energy Σw² is 0 and cannot serve as a divisor,
  // so no update may take place.
  ASSERT_EQ(vrksFIRLMSOne_DirectQ15_16s(0, 1000, &out, kept, 2, 32767, zeros, &index), StatusOk);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(kept[0], 5);
  EXPECT_EQ(kept[1], -5);
  Int32 big[2] = {INT32_MAX - 10, INT32_MIN + 10};
  Int16 line[4] = {1, -1, 1, -1};
  index = 0;
  ASSERT_EQ(vrksFIRLMSOne_DirectQ15_16s(-1, 32767, &out, big, 2, INT32_MAX, line, &index), StatusOk);
  EXPECT_EQ(big[0], INT32_MIN);  // window (-1, -1): both taps move down
  EXPECT_EQ(big[1], INT32_MIN);
}

TEST(Lms, RefusalsInOrder) {
  FIRLMSContext* state = nullptr;
  const Float32 taps[4] = {};
  EXPECT_EQ(vrksFIRLMSInitAlloc_32f(nullptr, taps, 4, nullptr, 0), StatusNullPointer);
  // The length is checked before the index, which is out of range here too.
  EXPECT_EQ(vrksFIRLMSInitAlloc_32f(&state, taps, 0, nullptr, 9), StatusBadLength);
  EXPECT_EQ(vrksFIRLMSInitAlloc32f_16s(&state, taps, 4, nullptr, 4), StatusBadDelayIndex);
  EXPECT_EQ(vrksFIRLMSInitAlloc_32f(&state, taps, 4, nullptr, -1), StatusBadDelayIndex);
  EXPECT_EQ(vrksFIRLMSInitAlloc_32f(&state, nullptr, 1 << 30, nullptr, 0), StatusNoMemory);
  const int blocks = core.liveBlocks;
  // The next allocation is made to fail. The call must then report it, leave the pointer null and
  // keep the count of live blocks as it was.
  FailAllocation(1);
  EXPECT_EQ(vrksFIRLMSInitAlloc32f_16s(&state, taps, 4, nullptr, 0), StatusNoMemory);
  EXPECT_EQ(state, nullptr);
  EXPECT_EQ(core.liveBlocks, blocks);

  ASSERT_EQ(vrksFIRLMSInitAlloc_32f(&state, taps, 4, nullptr, 0), StatusOk);
  // A context takes exactly one block, whatever it holds.
  EXPECT_EQ(core.liveBlocks, blocks + 1);
  FIRLMSContext* other = nullptr;
  ASSERT_EQ(vrksFIRLMSInitAlloc32f_16s(&other, taps, 4, nullptr, 0), StatusOk);
  Float32 f[4] = {};
  Int16 s[4] = {};
  int index = 0;
  // Each family takes only its own states.
  EXPECT_EQ(vrksFIRLMS32f_16s(s, s, s, 4, 0, state), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRLMS_32f(f, f, f, 4, 0, other), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRLMSGetTaps32f_16s(state, f), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRLMSGetDlyLine_32f(other, f, &index), StatusWrongContextKind);
  // The kind is checked before the index 9, which would be refused as well.
  EXPECT_EQ(vrksFIRLMSSetDlyLine32f_16s(state, s, 9), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRLMSFree_32f(other), StatusWrongContextKind);
  // For the filter call the length comes before the kind, and the next line shows null pointers
  // coming before the length.
  EXPECT_EQ(vrksFIRLMS_32f(f, f, f, 0, 0, other), StatusBadLength);
  EXPECT_EQ(vrksFIRLMS_32f(f, nullptr, f, 0, 0, state), StatusNullPointer);
  ExpectRefusesNulls(vrksFIRLMS_32f, f, f, f, 4, 0.f, state);
  ExpectRefusesNulls(vrksFIRLMS32f_16s, s, s, s, 4, 0.f, other);
  ExpectRefusesNulls(vrksFIRLMSGetTaps_32f, state, f);
  ExpectRefusesNulls(vrksFIRLMSGetDlyLine32f_16s, other, s, &index);
  EXPECT_EQ(vrksFIRLMSSetDlyLine_32f(nullptr, f, 0), StatusNullPointer);
  EXPECT_EQ(vrksFIRLMSFree32f_16s(nullptr), StatusNullPointer);
  EXPECT_EQ(vrksFIRLMSFree_32f(state), StatusOk);
  EXPECT_EQ(vrksFIRLMSFree32f_16s(other), StatusOk);
  EXPECT_EQ(core.liveBlocks, blocks);

  Float32 ring[8] = {};
  Int16 ring16[8] = {};
  Int32 taps32[4] = {};
  Float32 out = 0;
  Int16 out16 = 0;
  ExpectRefusesNulls(vrksFIRLMSOne_Direct_32f, 0.f, 0.f, &out, f, 4, 0.f, ring, &index);
  ExpectRefusesNulls(vrksFIRLMSOne_Direct32f_16s, Int16{0}, Int16{0}, &out16, f, 4, 0.f, ring16, &index);
  ExpectRefusesNulls(vrksFIRLMSOne_DirectQ15_16s, Int16{0}, Int16{0}, &out16, taps32, 4, 0, ring16, &index);
  for (const int bad : {-1, 4}) {
    index = bad;
    EXPECT_EQ(vrksFIRLMSOne_Direct_32f(1, 1, &out, f, 4, 1, ring, &index), StatusBadDelayIndex);
    EXPECT_EQ(vrksFIRLMSOne_Direct32f_16s(1, 1, &out16, f, 4, 1, ring16, &index), StatusBadDelayIndex);
    EXPECT_EQ(vrksFIRLMSOne_DirectQ15_16s(1, 1, &out16, taps32, 4, 1, ring16, &index), StatusBadDelayIndex);
    // A refused call leaves the index as it was given.
    EXPECT_EQ(index, bad);
  }
  index = 9;
  // Length 0 is reported ahead of the index 9.
  EXPECT_EQ(vrksFIRLMSOne_Direct_32f(1, 1, &out, f, 0, 1, ring, &index), StatusBadLength);
  // All eight entries are still 0, so none of the refused calls stored its sample in the ring.
  EXPECT_EQ(std::count(ring16, ring16 + 8, 0), 8);
}

}  // namespace
}  // namespace vrks::test

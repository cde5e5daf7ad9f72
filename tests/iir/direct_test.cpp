// The stateless 16-bit forms.
#include <cmath>
#include <random>
#include <tuple>

#include "common/scaling.h"
#include "support/support.h"

namespace vrks::test {
namespace {

/// The single-sample recurrence with 64-bit integers, reduced to 32 bits where the library wraps.
Int32 Wrap(Int64 x) { return Int32(UInt32(UInt64(x))); }

TEST(IIRDirect, FirstOrderQ14WorkedValue) {
  const Int16 taps[] = {16384, 0, 14, -8192};  // 1.0, 0 and -0.5 in Q14
  const Int16 x[] = {1000, 0, 0, 0};
  const std::vector<Int16> expected = {1000, 500, 250, 125};
  Int32 blockDelay[1] = {0}, singleDelay[1] = {0};
  std::vector<Int16> y(4), z(4);
  ASSERT_EQ(vrksIIR_Direct_16s(x, y.data(), 4, taps, 1, blockDelay), StatusOk);
  EXPECT_EQ(y, expected);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(vrksIIROne_Direct_16s(x[i], &z[i], taps, 1, singleDelay), StatusOk);
  EXPECT_EQ(z, expected);
  EXPECT_EQ(blockDelay[0], singleDelay[0]);
  EXPECT_EQ(blockDelay[0], 62 * 16384 + 8192);  // 62.5 in units of 2^-14

  std::vector<Int16> w = {1000, 0, 0, 0};
  Int32 inPlaceDelay[1] = {0};
  ASSERT_EQ(vrksIIR_Direct_16s_I(w.data(), 4, taps, 1, inPlaceDelay), StatusOk);
  EXPECT_EQ(w, expected);
  Int16 sample = 1000;
  inPlaceDelay[0] = 0;
  ASSERT_EQ(vrksIIROne_Direct_16s_I(&sample, taps, 1, inPlaceDelay), StatusOk);
  EXPECT_EQ(sample, 1000);
}

TEST(IIRDirect, BlockAndSingleSampleFormsContinueEachOther) {
  // Second-order sections in Q12 whose words stay within 24 bits, so the block forms lose nothing.
  const Int16 taps[] = {2048, 1024, 512, 12, -2048, 1024, 4096, -4096, 0, 12, 1024, 0};
  const Int16 order2[] = {2048, 1024, 512, 12, -2048, 1024};
  const std::vector<Int16> x = {300, -200, 100, 50, 0, -77, 12, 9, 1000, -1000};
  for (const bool biquad : {true, false}) {
    Int32 blockDelay[4] = {}, singleDelay[4] = {};
    std::vector<Int16> y(10), z(10);
    for (int i = 0; i < 10; i += 5) {
      if (biquad) {
        ASSERT_EQ(vrksIIR_BiQuadDirect_16s(x.data() + i, y.data() + i, 5, taps, 2, blockDelay), StatusOk);
      } else {
        ASSERT_EQ(vrksIIR_Direct_16s(x.data() + i, y.data() + i, 5, order2, 2, blockDelay), StatusOk);
      }
      for (int j = i; j < i + 5; ++j) {
        ASSERT_EQ(biquad ? vrksIIROne_BiQuadDirect_16s(x[j], &z[j], taps, 2, singleDelay)
                         : vrksIIROne_Direct_16s(x[j], &z[j], order2, 2, singleDelay),
                  StatusOk);
      }
      // The block form continues from the single-sample form's words, and the reverse.
      std::swap(blockDelay, singleDelay);
    }
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(y[i], z[i], 1) << i;
  }
}

TEST(IIRDirect, SingleSampleFormsWrapAndRoundHalfToEven) {
  struct Case {
    Int16 b0, sh;
    Int32 d0;
    Int16 x;
    Int16 expected;
  };
  const Case cases[] = {
      {3, 1, 0, 1, 2},           {5, 1, 0, 1, 2},
      {-3, 1, 0, 1, -2},         {-5, 1, 0, 1, -2},
      {7, 2, 0, 1, 2},           {6, 2, 0, 1, 2},
      {2, 2, 0, 1, 0},           {1, 0, 5, 9, 14},
      {1, 40, 1 << 30, 9, 0},    {32767, 0, INT32_MAX, 32767, Saturate<Int16>(Wrap(Int64{32767} * 32767 + INT32_MAX))},
      {1, 31, INT32_MIN, 0, -1}, {1, 31, INT32_MAX - 1, 1, -1},  // the bias wraps
  };
  for (const Case& c : cases) {
    const Int16 taps[] = {c.b0, 0, c.sh, 0};
    Int32 delay[1] = {c.d0};
    Int16 y = 0;
    ASSERT_EQ(vrksIIROne_Direct_16s(c.x, &y, taps, 1, delay), StatusOk);
    EXPECT_EQ(y, c.expected) << c.b0 << " " << c.sh << " " << c.d0;
  }
  // The feedback product and the delay update wrap too.
  const Int16 taps[] = {1, 32767, 0, -32768};
  Int32 delay[1] = {INT32_MAX};
  Int16 y = 0;
  ASSERT_EQ(vrksIIROne_Direct_16s(32767, &y, taps, 1, delay), StatusOk);
  const Int32 v = Wrap(Int64{32767} + INT32_MAX);
  EXPECT_EQ(y, Saturate<Int16>(v));
  EXPECT_EQ(delay[0], Wrap(Int64{32767} * 32767 + Int64{32768} * v));
}

/// The block forms as the header describes them, with ldexp for the scaling: taps and words by 2^-sh to Float32, a
/// TDF-II filter in double precision whose delay values are kept in Float32, the output rounded half to even and the
/// words back by 2^sh, rounded (half away from zero for arbitrary order, half to even for cascades) and saturated.
struct BlockModel {
  static Float32 Down(Int32 v, int sh) { return Float32(std::ldexp(Float64(v), -sh)); }
  template <bool Even>
  static Int32 Word(Float32 d, int sh) {
    const Float64 v = std::ldexp(Float64(d), sh);
    if (std::isnan(v)) return 0;
    const Float64 r = Even ? std::nearbyint(v) : std::trunc(v + (v < 0 ? -0.5 : 0.5));
    return Int32(std::clamp(r, -2147483648.0, 2147483647.0));
  }
  static Int16 Out(Float64 y) { return Int16(std::clamp(std::nearbyint(y), -32768.0, 32767.0)); }

  /// One section of order n: b[0..n], a[1..n], delay d[0..n-1]; returns y.
  static Float64 Step(const Float32* b, const Float32* a, Float32* d, int n, Float64 x) {
    const Float64 y = Float64(b[0]) * x + d[0];
    for (int k = 0; k < n - 1; ++k) d[k] = Float32(Float64(b[k + 1]) * x - Float64(a[k + 1]) * y + d[k + 1]);
    Float64 last = Float64(b[n]) * x - Float64(a[n]) * y;
    if (n > 1) last = last + 0.0;
    d[n - 1] = Float32(last);
    return y;
  }
};

// One sample a call, where the filter is one step: random taps and words over a range of shifts, huge ones included.
// (Longer blocks run two samples at a time in the exact two-step form, as the Float32 states do.)
TEST(IIRDirect, BlockFormsFollowTheirModel) {
  std::mt19937 random(5);
  const auto any = [&](int bits) { return Int32(random() % (2u << bits)) - (1 << bits); };
  for (int sh : {0, 3, 14, 20, 60, 124, 125, 127, 150, 1022, 1023, 1100, 32767}) {
    for (int order : {1, 2, 3, 5}) {
      {
        constexpr int len = 1;
        std::vector<Int16> taps(size_t(2 * order + 2)), x(static_cast<size_t>(len)), y(static_cast<size_t>(len));
        for (Int16& t : taps) t = Int16(any(13));
        taps[size_t(order) + 1] = Int16(sh);
        for (Int16& v : x) v = Int16(any(12));
        std::vector<Int32> words(static_cast<size_t>(order));
        for (Int32& w : words) w = any(std::min(sh + 10, 30));
        std::vector<Float32> b(static_cast<size_t>(order) + 1), a(b.size()), d(static_cast<size_t>(order));
        for (int i = 0; i <= order; ++i) b[size_t(i)] = BlockModel::Down(taps[size_t(i)], sh);
        for (int i = 1; i <= order; ++i) a[size_t(i)] = BlockModel::Down(taps[size_t(order + 1 + i)], sh);
        for (int i = 0; i < order; ++i) d[size_t(i)] = BlockModel::Down(words[size_t(i)], sh);
        std::vector<Int16> expected;
        for (Int16 v : x) expected.push_back(BlockModel::Out(BlockModel::Step(b.data(), a.data(), d.data(), order, v)));
        std::vector<Int32> expectedWords;
        for (Float32 v : d) expectedWords.push_back(BlockModel::Word<false>(v, sh));
        ASSERT_EQ(vrksIIR_Direct_16s(x.data(), y.data(), len, taps.data(), order, words.data()), StatusOk);
        EXPECT_EQ(y, expected) << sh << " " << order << " " << len;
        EXPECT_EQ(words, expectedWords) << sh << " " << order << " " << len;
      }
    }
    // Two sections, each with its own shift.
    {
      constexpr int len = 1;
      std::vector<Int16> taps(12), x(static_cast<size_t>(len)), y(static_cast<size_t>(len));
      for (Int16& t : taps) t = Int16(any(13));
      taps[3] = Int16(sh);
      taps[9] = Int16(sh / 2);
      for (Int16& v : x) v = Int16(any(12));
      std::vector<Int32> words(4);
      for (Int32& w : words) w = any(std::min(sh + 10, 30));
      std::vector<Float32> d(4);
      for (int i = 0; i < 4; ++i) d[size_t(i)] = BlockModel::Down(words[size_t(i)], taps[size_t(i / 2 * 6 + 3)]);
      std::vector<Int16> expected;
      for (Int16 v : x) {
        Float64 signal = v;
        for (int s = 0; s < 2; ++s) {
          const Int16* t = taps.data() + 6 * s;
          const Float32 b[3] = {BlockModel::Down(t[0], t[3]), BlockModel::Down(t[1], t[3]),
                                BlockModel::Down(t[2], t[3])};
          const Float32 a[3] = {0, BlockModel::Down(t[4], t[3]), BlockModel::Down(t[5], t[3])};
          signal = BlockModel::Step(b, a, d.data() + 2 * s, 2, signal);
        }
        expected.push_back(BlockModel::Out(signal));
      }
      std::vector<Int32> expectedWords;
      for (int i = 0; i < 4; ++i)
        expectedWords.push_back(BlockModel::Word<true>(d[size_t(i)], taps[size_t(i / 2 * 6 + 3)]));
      ASSERT_EQ(vrksIIR_BiQuadDirect_16s(x.data(), y.data(), len, taps.data(), 2, words.data()), StatusOk);
      EXPECT_EQ(y, expected) << sh << " " << len;
      EXPECT_EQ(words, expectedWords) << sh << " " << len;
    }
  }
}

/// A cascade on one sample by the model, section by section: the output, and the words it leaves.
Int16 ModelCascade(Int16 x, const std::vector<Int16>& taps, std::vector<Int32>& words) {
  Float64 signal = x;
  for (size_t s = 0; s < words.size() / 2; ++s) {
    const Int16* t = taps.data() + 6 * s;
    const int sh = t[3];
    const Float32 b[3] = {BlockModel::Down(t[0], sh), BlockModel::Down(t[1], sh), BlockModel::Down(t[2], sh)};
    const Float32 a[3] = {0, BlockModel::Down(t[4], sh), BlockModel::Down(t[5], sh)};
    Float32 d[2] = {BlockModel::Down(words[2 * s], sh), BlockModel::Down(words[2 * s + 1], sh)};
    signal = BlockModel::Step(b, a, d, 2, signal);
    for (size_t i = 0; i < 2; ++i) words[2 * s + i] = BlockModel::Word<true>(d[i], sh);
  }
  return BlockModel::Out(signal);
}

// Cascades on one sample at the edges of the words' range and of the shifts, where the one-sample form sums the new
// words in units of the shift: words that saturate at both ends or round from Float32 at 2^31, shifts on either side
// of 124, and long cascades whose signal shrinks by up to 2^-124 a section until its products leave the range.
TEST(IIRDirect, CascadesOnOneSampleFollowTheModelAtTheirEdges) {
  std::mt19937 random(11);
  const Int16 tapValues[] = {0, 1, -1, 2, 255, -256, 16384, -16385, 32767, -32768};
  const Int32 wordValues[] = {0, 1, -1, 3, 1 << 24, (1 << 24) + 1, INT32_MAX - 64, INT32_MAX, INT32_MIN, INT32_MIN + 1};
  const int shifts[] = {0, 1, 15, 31, 60, 123, 124, 125, 126, 300, 1100};
  const auto pick = [&](const auto& values) { return values[random() % std::size(values)]; };
  for (int numBq : {1, 2, 5, 12}) {
    for (int trial = 0; trial < 400; ++trial) {
      std::vector<Int16> taps(size_t(6 * numBq));
      std::vector<Int32> words(size_t(2 * numBq));
      // A third of the trials use one shift throughout with b0 = ±1 and zero words, which shrinks the signal.
      const bool shrinking = trial % 3 == 0;
      const int common = pick(shifts);
      for (int s = 0; s < numBq; ++s) {
        Int16* t = taps.data() + 6 * s;
        for (int i = 0; i < 6; ++i) t[i] = random() % 4 ? pick(tapValues) : Int16(random());
        t[3] = Int16(shrinking ? common : pick(shifts));
        if (shrinking) t[0] = random() % 2 ? 1 : -1;
      }
      for (Int32& w : words) w = shrinking && random() % 4 ? 0 : random() % 4 ? pick(wordValues) : Int32(random());
      const Int16 x = random() % 2 ? pick(tapValues) : Int16(random());
      std::vector<Int32> expectedWords = words;
      const Int16 expected = ModelCascade(x, taps, expectedWords);
      Int16 y = 0;
      ASSERT_EQ(vrksIIR_BiQuadDirect_16s(&x, &y, 1, taps.data(), numBq, words.data()), StatusOk);
      ASSERT_EQ(y, expected) << numBq << " " << trial;
      ASSERT_EQ(words, expectedWords) << numBq << " " << trial;
    }
  }
  // Twelve sections of shift 124 and b0 = 1 from a sample of 1: the signal is 2^-1488 at the end. Feedback and
  // forward taps leave words where a section's word was not zero.
  std::vector<Int16> taps;
  for (int s = 0; s < 12; ++s) taps.insert(taps.end(), {1, -32768, 32767, 124, 32767, -32768});
  for (const Int32 word : {0, 1, -1, INT32_MAX, INT32_MIN}) {
    std::vector<Int32> words(24, 0);
    words[22] = word;
    words[5] = word == INT32_MIN ? INT32_MAX : -word;
    std::vector<Int32> expectedWords = words;
    const Int16 x = 1;
    const Int16 expected = ModelCascade(x, taps, expectedWords);
    Int16 y = 5;
    ASSERT_EQ(vrksIIR_BiQuadDirect_16s(&x, &y, 1, taps.data(), 12, words.data()), StatusOk);
    EXPECT_EQ(y, expected);
    EXPECT_EQ(words, expectedWords) << word;
  }
}

TEST(IIRDirect, BlockFormsRoundTheWordsBack) {
  // sh = 1: y = 0.5, then d1 = b2·x - a2·y is ±0.25 + b2/2, which is a half in units of 2^-1.
  struct Case {
    Int16 b2, a2;
    Int32 arbitraryWord, biquadWord;
  };
  const Case cases[] = {{0, 1, -1, 0}, {0, -1, 1, 0}, {2, -1, 3, 2}, {2, 1, 2, 2}, {4, -1, 5, 4}};
  for (const Case& c : cases) {
    const Int16 taps[] = {1, 0, c.b2, 1, 0, c.a2};
    const Int16 x = 1;
    Int16 y = 0;
    Int32 arbitrary[2] = {}, biquad[2] = {};
    ASSERT_EQ(vrksIIR_Direct_16s(&x, &y, 1, taps, 2, arbitrary), StatusOk);
    EXPECT_EQ(arbitrary[1], c.arbitraryWord) << c.b2 << " " << c.a2;
    ASSERT_EQ(vrksIIR_BiQuadDirect_16s(&x, &y, 1, taps, 1, biquad), StatusOk);
    EXPECT_EQ(biquad[1], c.biquadWord) << c.b2 << " " << c.a2;
    EXPECT_EQ(y, 0);  // 0.5 to even
  }
  // A value whose word would be 2^31 saturates, and so does one beyond any shift.
  const Int16 zero[] = {0, 0, 0, 0, 0, 0};
  Int32 words[2] = {0, INT32_MAX};
  Int16 x = 0, y = 5;
  ASSERT_EQ(vrksIIR_Direct_16s(&x, &y, 1, zero, 2, words), StatusOk);
  EXPECT_EQ(words[0], INT32_MAX);  // Float32(2^31 - 1) is 2^31
  EXPECT_EQ(y, 0);
  // Words beyond the range at either end saturate in both block forms: d0 = b1·x + d1 with y = 0.
  const Int16 wide[] = {0, -32768, 0, 0, 0, 0};
  for (const auto& [input, d1, word] :
       {std::tuple{Int16(32767), INT32_MIN, INT32_MIN}, std::tuple{Int16(-32768), INT32_MAX, INT32_MAX}}) {
    Int32 arbitrary[2] = {0, d1}, biquad[2] = {0, d1};
    ASSERT_EQ(vrksIIR_Direct_16s(&input, &y, 1, wide, 2, arbitrary), StatusOk);
    ASSERT_EQ(vrksIIR_BiQuadDirect_16s(&input, &y, 1, wide, 1, biquad), StatusOk);
    EXPECT_EQ(arbitrary[0], word);
    EXPECT_EQ(biquad[0], word);
  }
  for (const Int16 sh : {Int16(40), Int16(200), Int16(32767)}) {
    const Int16 shifted[] = {32767, 32767, sh, 32767};
    Int32 d[1] = {123456};
    ASSERT_EQ(vrksIIR_Direct_16s(&x, &y, 1, shifted, 1, d), StatusOk);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(d[0], 0);
  }
}

TEST(IIRDirect, IntegerTapsWithoutShiftNeedNoRounding) {
  const Int16 taps[] = {2, 1, 0, 0, -1, 0};
  const std::vector<Int16> x = {3, -1, 4, 1, -5, 9};
  std::vector<Int16> y(6), z(6);
  Int32 blockDelay[2] = {}, singleDelay[2] = {};
  ASSERT_EQ(vrksIIR_BiQuadDirect_16s(x.data(), y.data(), 6, taps, 1, blockDelay), StatusOk);
  for (int i = 0; i < 6; ++i) ASSERT_EQ(vrksIIROne_BiQuadDirect_16s(x[i], &z[i], taps, 1, singleDelay), StatusOk);
  EXPECT_EQ(y, z);
  EXPECT_EQ(std::vector<Int32>(blockDelay, blockDelay + 2), std::vector<Int32>(singleDelay, singleDelay + 2));
  // y = 2x + x1 + y1
  EXPECT_EQ(z, (std::vector<Int16>{6, 7, 14, 20, 11, 24}));
}

TEST(IIRDirect, RefuseBadArguments) {
  Int16 x = 1, y = 9;
  Int32 delay[4] = {1, 2, 3, 4};
  const Int16 taps[] = {1, 0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0};
  EXPECT_EQ(vrksIIR_Direct_16s(nullptr, nullptr, 0, nullptr, 0, nullptr), StatusIIROrderBelowOne);
  EXPECT_EQ(vrksIIR_BiQuadDirect_16s(nullptr, nullptr, 0, nullptr, 0, nullptr), StatusIIROrderBelowOne);
  EXPECT_EQ(vrksIIROne_Direct_16s(0, nullptr, nullptr, 0, nullptr), StatusIIROrderBelowOne);
  EXPECT_EQ(vrksIIROne_BiQuadDirect_16s(0, nullptr, nullptr, -1, nullptr), StatusIIROrderBelowOne);
  EXPECT_EQ(vrksIIROne_Direct_16s_I(nullptr, taps, 0, delay), StatusNullPointer);
  EXPECT_EQ(vrksIIROne_BiQuadDirect_16s_I(nullptr, taps, 0, delay), StatusNullPointer);
  ExpectRefusesNulls(vrksIIR_Direct_16s, &x, &y, 1, taps, 1, delay);
  ExpectRefusesNulls(vrksIIR_BiQuadDirect_16s, &x, &y, 1, taps, 1, delay);
  ExpectRefusesNulls(vrksIIROne_Direct_16s, x, &y, taps, 1, delay);
  ExpectRefusesNulls(vrksIIROne_BiQuadDirect_16s, x, &y, taps, 1, delay);
  EXPECT_EQ(vrksIIR_Direct_16s(&x, &y, 0, taps, 1, delay), StatusBadLength);
  EXPECT_EQ(vrksIIR_BiQuadDirect_16s_I(&x, -2, taps, 1, delay), StatusBadLength);
  // A negative shift: before the length for arbitrary order, after it for cascades.
  const Int16 negative[] = {1, 0, -1, 0};
  EXPECT_EQ(vrksIIR_Direct_16s(&x, &y, 0, negative, 1, delay), StatusNegativeTapsScale);
  EXPECT_EQ(vrksIIROne_Direct_16s(x, &y, negative, 1, delay), StatusNegativeTapsScale);
  // Sizes beyond 2^31 - 1 bytes, refused before any tap is read.
  EXPECT_EQ(vrksIIR_Direct_16s(&x, &y, 1, taps, 1 << 30, delay), StatusNoMemory);
  EXPECT_EQ(vrksIIR_BiQuadDirect_16s(&x, &y, 1, taps, 1 << 28, delay), StatusNoMemory);
  EXPECT_EQ(y, 9);
  EXPECT_EQ(std::vector<Int32>(delay, delay + 4), (std::vector<Int32>{1, 2, 3, 4}));

  // A negative shift in section 1 of 2: the block form changes nothing, the single-sample form advances section 0.
  EXPECT_EQ(vrksIIR_BiQuadDirect_16s(&x, &y, 1, taps, 2, delay), StatusNegativeTapsScale);
  EXPECT_EQ(std::vector<Int32>(delay, delay + 4), (std::vector<Int32>{1, 2, 3, 4}));
  EXPECT_EQ(vrksIIROne_BiQuadDirect_16s(x, &y, taps, 2, delay), StatusNegativeTapsScale);
  EXPECT_EQ(y, 9);
  // Section 0 (1, 0, 0, sh 1): v = x + d0 = 2, y = 1; d0 = 0·x + d1 - 0 = 2, d1 = 0.
  EXPECT_EQ(std::vector<Int32>(delay, delay + 4), (std::vector<Int32>{2, 0, 3, 4}));
}

TEST(IIRDirect, LargeOrdersUseATemporaryBlock) {
  const int order = 300;
  std::vector<Int16> taps(2 * order + 2, 0);
  taps[0] = 1 << 12;
  taps[order + 1] = 12;
  taps[2 * order + 1] = -(1 << 11);  // y(n) = x(n) + 0.5·y(n - order)
  std::vector<Int32> delay(order);
  std::vector<Int16> x(2 * order + 1, 0), y(2 * order + 1);
  x[0] = 1000;
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] {
              std::fill(delay.begin(), delay.end(), 0);
              return vrksIIR_Direct_16s(x.data(), y.data(), Length(x), taps.data(), order, delay.data());
            }),
            1);
  EXPECT_EQ(y[0], 1000);
  EXPECT_EQ(y[order], 500);
  EXPECT_EQ(y[2 * order], 250);
  EXPECT_EQ(y[1], 0);
}

}  // namespace
}  // namespace vrks::test

// Filtering: the recurrences and their rounding points, the output rules, several channels.
#include "iir/cases.h"

namespace vrks::test {
namespace {

/// A state built by Init in a vector of its own.
struct Owned {
  // Init places the state inside this buffer, so an Owned must stay alive for as long as its state
  // is used, and a copy would still point into the first one's buffer.
  std::vector<UInt8> block;
  IIRState* state = nullptr;

  template <class T, class D = T>
  Owned(StatusCode (*size)(int, int*), StatusCode (*init)(IIRState**, const T*, int, const D*, UInt8*),
        const std::vector<T>& taps, int count, const D* delay = nullptr) {
    int bytes = 0;
    // EXPECT, not ASSERT: a fatal googletest assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_EQ(size(count, &bytes), StatusOk);
    block.resize(size_t(bytes));
    EXPECT_EQ(init(&state, taps.data(), count, delay, block.data()), StatusOk);
  }
};

// The taps run b0, b1, a0, a1, so these give y(n) = x(n) + 0.5·y(n-1): an impulse comes out as 1,
// 0.5, 0.25, 0.125, values that Float32 holds exactly.
TEST(IIRFilter, FirstOrderWorkedValue) {
  const std::vector<Float32> taps = {1, 0, 1, -0.5f};
  // Two states, because the block call leaves its delay value behind; the sample-by-sample run has
  // to start from a fresh one.
  Owned block(vrksIIRGetStateSize_32f, vrksIIRInit_32f, taps, 1),
      single(vrksIIRGetStateSize_32f, vrksIIRInit_32f, taps, 1);
  std::vector<Float32> y(4);
  const std::vector<Float32> x = {1, 0, 0, 0}, expected = {1, 0.5f, 0.25f, 0.125f};
  ASSERT_EQ(vrksIIR_32f(x.data(), y.data(), 4, block.state), StatusOk);
  EXPECT_EQ(y, expected);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(vrksIIROne_32f(x[i], &y[i], single.state), StatusOk);
  EXPECT_EQ(y, expected);
}

/// The recurrences of the arbitrary order as defined, with Float32 delay values stored once per pair: the library's
/// block calls must give exactly these bits.
std::vector<Float32> PairReference(const std::vector<Float32>& taps, int n, const std::vector<Float32>& x) {
  // The taps are divided by a0, rounded to Float32 and then kept in Float64, so the recurrences
  // below run in double precision on single-precision coefficients.
  std::vector<Float64> b(n + 1), a(n + 1);
  // a0 follows the n + 1 feed-forward taps; for n = 2 the order is b0 b1 b2 a0 a1 a2 and a0 sits
  // at index 3.
  const Float64 r = 1.0 / Float64(taps[n + 1]);
  for (int k = 0; k <= n; ++k) {
    b[k] = Float32(taps[k] * r);
    a[k] = k ? Float32(taps[n + 1 + k] * r) : 0;
  }
  std::vector<Float64> d(n + 1, 0.0);  // d[n] is the spare element
  std::vector<Float32> y(x.size());
  size_t i = 0;
  // Orders from 2 up go two samples at a time; order 1 skips this loop. With 9 samples the pairs
  // are (0,1) to (6,7) and sample 8 is left to the next loop. Writing i + 1 < size keeps the
  // unsigned test right for an empty x, where size - 1 would wrap.
  for (; n >= 2 && i + 1 < x.size(); i += 2) {
    const Float64 x0 = x[i], x1 = x[i + 1];
    const Float64 y0 = b[0] * x0 + d[0];
    // The bracket is what d[0] would become after x0, used here in full Float64 precision and not
    // stored; rounding it to Float32 first could change the last bits of y1.
    const Float64 y1 = b[0] * x1 + (b[1] * x0 - a[1] * y0 + d[1]);
    // Two delay updates folded into one: the first sample's result for element k + 1 is put into
    // the second sample's update of element k, and the sum is rounded once. Ascending k matters,
    // since d[k + 2] must still hold its value from before the pair. At k = n - 2 it reads the
    // spare d[n], which stays 0.
    for (int k = 0; k <= n - 2; ++k)
      d[k] = Float32(b[k + 1] * x1 - a[k + 1] * y1 + b[k + 2] * x0 - a[k + 2] * y0 + d[k + 2]);
    d[n - 1] = Float32(b[n] * x1 - a[n] * y1);
    y[i] = Float32(y0);
    y[i + 1] = Float32(y1);
  }
  for (; i < x.size(); ++i) {
    const Float64 y0 = b[0] * x[i] + d[0];
    for (int k = 0; k < n; ++k) d[k] = Float32(b[k + 1] * x[i] - a[k + 1] * y0 + (n > 1 ? d[k + 1] : 0.0));
    y[i] = Float32(y0);
  }
  return y;
}

TEST(IIRFilter, ArbitraryOrderStoresItsDelayValuesOncePerPair) {
  for (int n = 1; n <= 9; ++n) {
    const std::vector<Float32> taps = StableTaps<Float32>(n, false, n);
    // Length 1 has no pair, 2 is one pair, 3 and 9 end in a single sample, and 301 gives 150 pairs
    // and a tail.
    for (const int len : {1, 2, 3, 8, 9, 301}) {
      const std::vector<Float32> x = Noise<Float32>(len, len);
      Owned state(vrksIIRGetStateSize_32f, vrksIIRInit_32f, taps, n);
      std::vector<Float32> y(len);
      ASSERT_EQ(vrksIIR_32f(x.data(), y.data(), len, state.state), StatusOk);
      EXPECT_TRUE(SameBits(y, PairReference(taps, n, x))) << "order " << n << ", len " << len;
    }
  }
}

TEST(IIRFilter, CascadesAreTheirSectionsInTurn) {
  // In double precision every section's output passes unrounded, so separate states give the same bits.
  for (const int sections : {2, 4, 5, 9}) {
    const std::vector<Float64> taps = StableTaps<Float64>(sections, true, 3);
    const std::vector<Float64> x = Noise<Float64>(700, 4);
    Owned whole(vrksIIRGetStateSize_BiQuad_64f, vrksIIRInit_BiQuad_64f, taps, sections);
    // y begins as the input and is filtered in place, so the output of section s is the input of
    // section s + 1.
    std::vector<Float64> expected(700), y = x;
    ASSERT_EQ(vrksIIR_64f(x.data(), expected.data(), 700, whole.state), StatusOk);
    for (int s = 0; s < sections; ++s) {
      // The vector of six taps is a temporary that dies with this declaration, so Init must take
      // what it needs from the taps before it returns.
      Owned one(vrksIIRGetStateSize_BiQuad_64f, vrksIIRInit_BiQuad_64f,
                std::vector<Float64>(taps.begin() + 6 * s, taps.begin() + 6 * s + 6), 1);
      ASSERT_EQ(vrksIIR_64f_I(y.data(), 700, one.state), StatusOk);
    }
    EXPECT_TRUE(SameBits(y, expected)) << sections << " sections";
  }
}

// With taps whose imaginary parts are 0, a complex filter splits into two real filters with the
// same taps, one on the real parts and one on the imaginary parts.
TEST(IIRFilter, RealTapsOnComplexDataFilterEachPart) {
  for (const bool biquad : {false, true}) {
    for (const int count : {1, 2, 3, 6}) {
      const std::vector<Float32> real = StableTaps<Float32>(count, biquad, count);
      std::vector<ComplexFloat32> taps(real.size());
      for (size_t i = 0; i < real.size(); ++i) taps[i] = {real[i], 0};
      const std::vector<ComplexFloat32> x = Noise<ComplexFloat32>(333, 2);
      std::vector<Float32> re(333), im(333);
      for (int i = 0; i < 333; ++i) re[i] = x[i].re, im[i] = x[i].im;
      auto size = biquad ? vrksIIRGetStateSize_BiQuad_32fc : vrksIIRGetStateSize_32fc;
      auto init = biquad ? vrksIIRInit_BiQuad_32fc : vrksIIRInit_32fc;
      auto realSize = biquad ? vrksIIRGetStateSize_BiQuad_32f : vrksIIRGetStateSize_32f;
      auto realInit = biquad ? vrksIIRInit_BiQuad_32f : vrksIIRInit_32f;
      Owned complex(size, init, taps, count), first(realSize, realInit, real, count),
          second(realSize, realInit, real, count);
      std::vector<ComplexFloat32> y(333);
      ASSERT_EQ(vrksIIR_32fc(x.data(), y.data(), 333, complex.state), StatusOk);
      ASSERT_EQ(vrksIIR_32f_I(re.data(), 333, first.state), StatusOk);
      ASSERT_EQ(vrksIIR_32f_I(im.data(), 333, second.state), StatusOk);
      for (int i = 0; i < 333; ++i) {
        ASSERT_EQ(y[i].re, re[i]) << i;
        ASSERT_EQ(y[i].im, im[i]) << i;
      }
    }
  }
}

TEST(IIRFilter, DF1CascadesCarryTheirHistoryAcrossCalls) {
  // Taps and signal whose products are exact, so that rounding the history between calls changes nothing.
  const std::vector<Float32> taps = {1, 0.5f, 0.25f, 1, -0.5f, 0.25f, 0.5f, 1, 0, 2, 0, -0.5f};
  const std::vector<Float32> x = {1, 0, 0, 2, 0, -1, 0, 0};
  Owned whole(vrksIIRGetStateSize_BiQuad_DF1_32f, vrksIIRInit_BiQuad_DF1_32f, taps, 2),
      pieces(vrksIIRGetStateSize_BiQuad_DF1_32f, vrksIIRInit_BiQuad_DF1_32f, taps, 2);
  std::vector<Float32> expected(8), y(8);
  ASSERT_EQ(vrksIIR_32f(x.data(), expected.data(), 8, whole.state), StatusOk);
  ASSERT_EQ(vrksIIR_32f(x.data(), y.data(), 3, pieces.state), StatusOk);
  ASSERT_EQ(vrksIIR_32f(x.data() + 3, y.data() + 3, 5, pieces.state), StatusOk);
  EXPECT_EQ(y, expected);
  // Section 0: y = x + 0.5x1 + 0.25x2 + 0.5y1 - 0.25y2 (1, 1, 0.5 ...); section 1: 0.25x + 0.5x1 + 0.25y2.
  EXPECT_EQ(expected[0], 0.25f);
  // Section 0 gives 1 and then 0.5·1 + 0.5·1 = 1, so section 1 gives 0.25·1 + 0.5·1 = 0.75; its
  // y(n-2) term is still 0.
  EXPECT_EQ(expected[1], 0.25f * 1 + 0.5f * 1);
  Float32 history[8];
  ASSERT_EQ(vrksIIRGetDlyLine_32f(whole.state, history), StatusOk);
  EXPECT_EQ(history[0], 0);  // x(n-2) of section 0
  EXPECT_EQ(history[1], 0);
  EXPECT_EQ(history[6], expected[6]);  // y(n-2) and y(n-1) of the last section: the outputs
  EXPECT_EQ(history[7], expected[7]);
  std::vector<Float32> again(8);
  // A null delay line clears the history. Without this the last inputs and outputs of the earlier
  // calls would leak into the repeat.
  ASSERT_EQ(vrksIIRSetDlyLine_32f(pieces.state, nullptr), StatusOk);
  ASSERT_EQ(vrksIIR_32f(x.data(), again.data(), 8, pieces.state), StatusOk);
  EXPECT_EQ(again, expected);

  // The Int32 DF1 kind: one call per sample equals one call over the block.
  const std::vector<Float64> taps64 = {1, 0.5, 0.25, 1, -0.5, 0.25, 0.5, 1, 0, 2, 0, -0.5};
  const std::vector<Int32> xi = {1000, 0, 0, 2000, 0, -1000, 0, 0, 4000};
  Owned block(vrksIIRGetStateSize64f_BiQuad_DF1_32s, vrksIIRInit64f_BiQuad_DF1_32s, taps64, 2),
      samples(vrksIIRGetStateSize64f_BiQuad_DF1_32s, vrksIIRInit64f_BiQuad_DF1_32s, taps64, 2);
  std::vector<Int32> yi(9), zi(9);
  ASSERT_EQ(vrksIIR64f_32s_Sfs(xi.data(), yi.data(), 9, block.state, 1), StatusOk);
  for (int i = 0; i < 9; ++i) ASSERT_EQ(vrksIIR64f_32s_Sfs(&xi[i], &zi[i], 1, samples.state, 1), StatusOk);
  EXPECT_EQ(zi, yi);
  Int32 h1[8], h2[8];
  ASSERT_EQ(vrksIIRGetDlyLine64f_DF1_32s(block.state, h1), StatusOk);
  ASSERT_EQ(vrksIIRGetDlyLine64f_DF1_32s(samples.state, h2), StatusOk);
  EXPECT_EQ(std::vector<Int32>(h1, h1 + 8), std::vector<Int32>(h2, h2 + 8));
  EXPECT_EQ(h1[0], 0);     // section 0's x(n-2) and x(n-1): the last two inputs
  EXPECT_EQ(h1[1], 4000);  // the outputs are unscaled, the scale factor acts on the output only
  EXPECT_EQ(yi[0], 125);   // 1000 · 0.25 · 2^-1
}

// The identity taps make y = x, so the results show only how the output is scaled by
// 2^-scaleFactor, rounded and saturated. Float32 taps round halves to even, Float64 taps round
// them away from zero.
TEST(IIRFilter, IntegerOutputsRoundByTheirTapsType) {
  const std::vector<Float32> identity32 = {1, 0, 1, 0};
  const std::vector<Float64> identity64 = {1, 0, 1, 0};
  Owned r1(vrksIIRGetStateSize32f_16s, vrksIIRInit32f_16s, identity32, 1);
  Owned r2(vrksIIRGetStateSize64f_16s, vrksIIRInit64f_16s, identity64, 1);
  Owned r2wide(vrksIIRGetStateSize64f_32s, vrksIIRInit64f_32s, identity64, 1);
  struct Case {
    std::vector<Int16> x;
    int scaleFactor;
    std::vector<Int16> halfToEven, halfAway;
  };
  // 5 at scale factor 1 is 2.5: 2 to even, 3 away from zero; 7 gives 3.5 and so 4 under both
  // rules. 20000 at -1 is 40000 and saturates to 32767. INT_MIN is a case of its own because int
  // cannot hold its negation.
  const Case cases[] = {
      {{5, 7, -5, -7, 3, -3}, 1, {2, 4, -2, -4, 2, -2}, {3, 4, -3, -4, 2, -2}},
      {{20000, -20000, 100}, -1, {32767, -32768, 200}, {32767, -32768, 200}},
      {{32767, -32768, 1}, 128, {0, 0, 0}, {0, 0, 0}},
      {{1, -1, 0}, -128, {32767, -32768, 0}, {32767, -32768, 0}},
      {{1, -1, 0}, INT_MIN, {32767, -32768, 0}, {32767, -32768, 0}},
      {{32767, -1, 0}, INT_MAX, {0, 0, 0}, {0, 0, 0}},
      {{3, 0, -3}, 2, {1, 0, -1}, {1, 0, -1}},
  };
  // The states are reused from case to case without a reset: b1 = a1 = 0 keeps the delay value at
  // 0, so nothing carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scaleFactor);
    std::vector<Int16> y(c.x.size()), one(c.x.size());
    ASSERT_EQ(vrksIIR32f_16s_Sfs(c.x.data(), y.data(), Length(y), r1.state, c.scaleFactor), StatusOk);
    EXPECT_EQ(y, c.halfToEven);
    for (size_t i = 0; i < y.size(); ++i) ASSERT_EQ(vrksIIROne32f_16s_Sfs(c.x[i], &one[i], r1.state, c.scaleFactor), 0);
    EXPECT_EQ(one, c.halfToEven);
    ASSERT_EQ(vrksIIR64f_16s_Sfs(c.x.data(), y.data(), Length(y), r2.state, c.scaleFactor), StatusOk);
    EXPECT_EQ(y, c.halfAway);
    for (size_t i = 0; i < y.size(); ++i) ASSERT_EQ(vrksIIROne64f_16s_Sfs(c.x[i], &one[i], r2.state, c.scaleFactor), 0);
    EXPECT_EQ(one, c.halfAway);
  }
  // Int32: a zero output stays zero at any scale factor, and the range is Int32's.
  const std::vector<Int32> x = {0, 1, -1, INT32_MAX};
  std::vector<Int32> y(4);
  // Even the largest possible upscaling must leave 0 at 0, while 1 and -1 saturate to the ends of
  // Int32.
  ASSERT_EQ(vrksIIR64f_32s_Sfs(x.data(), y.data(), 4, r2wide.state, INT_MIN), StatusOk);
  EXPECT_EQ(y, (std::vector<Int32>{0, INT32_MAX, INT32_MIN, INT32_MAX}));
  // INT32_MAX · 2^-31 is just under 1 and rounds to 1; 1 · 2^-31 rounds to 0.
  ASSERT_EQ(vrksIIR64f_32s_Sfs(x.data(), y.data(), 4, r2wide.state, 31), StatusOk);
  EXPECT_EQ(y, (std::vector<Int32>{0, 0, 0, 1}));
  ASSERT_EQ(vrksIIR64f_32s_Sfs(x.data(), y.data(), 4, r2wide.state, 1074 + 31), StatusOk);
  EXPECT_EQ(y, (std::vector<Int32>{0, 0, 0, 0}));

  // A complex output saturates each part on its own.
  const std::vector<ComplexFloat32> c32 = {{1, 0}, {0, 0}, {1, 0}, {0, 0}};
  Owned complex(vrksIIRGetStateSize32fc_16sc, vrksIIRInit32fc_16sc, c32, 1);
  const ComplexInt16 in = {30000, -30000};
  ComplexInt16 out{};
  ASSERT_EQ(vrksIIR32fc_16sc_Sfs(&in, &out, 1, complex.state, -1), StatusOk);
  EXPECT_EQ(out, (ComplexInt16{32767, -32768}));
}

// An infinite b0 times a zero sample is NaN, which has no place in the integer range and so is not
// saturated like other outputs.
TEST(IIRFilter, NaNOutputsBecomeTheLowBitsOfInt32Min) {
  const Float64 inf = Infinity<Float64>;
  const std::vector<Float64> taps = {inf, 0, 1, 0};
  Owned wide(vrksIIRGetStateSize64f_32s, vrksIIRInit64f_32s, taps, 1);
  Owned narrow(vrksIIRGetStateSize64f_16s, vrksIIRInit64f_16s, taps, 1);
  const std::vector<Float32> taps32 = {Infinity<Float32>, 0, 1, 0};
  Owned single(vrksIIRGetStateSize32f_16s, vrksIIRInit32f_16s, taps32, 1);
  const Int32 zero32 = 0;
  const Int16 zero16 = 0;
  Int32 y32 = 1;
  Int16 y16 = 1;
  ASSERT_EQ(vrksIIR64f_32s_Sfs(&zero32, &y32, 1, wide.state, 0), StatusOk);  // inf · 0
  EXPECT_EQ(y32, INT32_MIN);
  ASSERT_EQ(vrksIIR64f_16s_Sfs(&zero16, &y16, 1, narrow.state, 0), StatusOk);
  // INT32_MIN is 0x80000000 and its low 16 bits are 0, so the Int16 result is 0 and not the lower
  // end, -32768.
  EXPECT_EQ(y16, 0);
  y16 = 1;
  ASSERT_EQ(vrksIIR32f_16s_Sfs(&zero16, &y16, 1, single.state, 0), StatusOk);
  EXPECT_EQ(y16, 0);
}

TEST(IIRFilter, TheDelayLineHoldsUnscaledValues) {
  const std::vector<Float32> taps = StableTaps<Float32>(3, false, 8);
  const std::vector<Int16> x = {1000, -2000, 3000, 50, 7};
  Owned a(vrksIIRGetStateSize32f_16s, vrksIIRInit32f_16s, taps, 3),
      b(vrksIIRGetStateSize32f_16s, vrksIIRInit32f_16s, taps, 3);
  std::vector<Int16> y(5);
  // Scale factor 3 divides the output of a by 8. Were that output fed back, the delay lines of a
  // and b would part.
  ASSERT_EQ(vrksIIR32f_16s_Sfs(x.data(), y.data(), 5, a.state, 3), StatusOk);
  ASSERT_EQ(vrksIIR32f_16s_Sfs(x.data(), y.data(), 5, b.state, 0), StatusOk);
  std::vector<Float32> da(3), db(3);
  ASSERT_EQ(vrksIIRGetDlyLine32f_16s(a.state, da.data()), StatusOk);
  ASSERT_EQ(vrksIIRGetDlyLine32f_16s(b.state, db.data()), StatusOk);
  EXPECT_TRUE(SameBits(da, db));
}

TEST(IIRFilter, SeveralChannels) {
  const std::vector<Float32> taps = StableTaps<Float32>(2, true, 6);
  const std::vector<Float32> x0 = Noise<Float32>(40, 1), x1 = Noise<Float32>(40, 2);
  Owned c0(vrksIIRGetStateSize_BiQuad_32f, vrksIIRInit_BiQuad_32f, taps, 2),
      c1(vrksIIRGetStateSize_BiQuad_32f, vrksIIRInit_BiQuad_32f, taps, 2),
      r0(vrksIIRGetStateSize_BiQuad_32f, vrksIIRInit_BiQuad_32f, taps, 2),
      r1(vrksIIRGetStateSize_BiQuad_32f, vrksIIRInit_BiQuad_32f, taps, 2),
      df1(vrksIIRGetStateSize_BiQuad_DF1_32f, vrksIIRInit_BiQuad_DF1_32f, taps, 2),
      arbitrary(vrksIIRGetStateSize_32f, vrksIIRInit_32f, std::vector<Float32>{1, 0, 1, 0}, 1);
  std::vector<Float32> y0(40), y1(40), e0(40), e1(40);
  const Float32* src[] = {x0.data(), x1.data()};
  Float32* dst[] = {y0.data(), y1.data()};
  IIRState* states[] = {c0.state, c1.state};
  ASSERT_EQ(vrksIIR_32f_P(src, dst, 40, 2, states), StatusOk);
  ASSERT_EQ(vrksIIR_32f(x0.data(), e0.data(), 40, r0.state), StatusOk);
  ASSERT_EQ(vrksIIR_32f(x1.data(), e1.data(), 40, r1.state), StatusOk);
  EXPECT_TRUE(SameBits(y0, e0));
  EXPECT_TRUE(SameBits(y1, e1));

  // None of the refusals up to firstArbitrary may advance c0: the comparison after the mixed call
  // relies on c0 and r0 having filtered x0 equally often.
  EXPECT_EQ(vrksIIR_32f_P(src, dst, 40, 0, states), StatusChannelsBelowOne_P);
  EXPECT_EQ(vrksIIR_32f_P(src, dst, 0, 2, states), StatusBadLength);
  EXPECT_EQ(vrksIIR_32f_P(nullptr, dst, 40, 2, states), StatusNullPointer);
  IIRState* firstArbitrary[] = {arbitrary.state, c1.state};
  EXPECT_EQ(vrksIIR_32f_P(src, dst, 40, 2, firstArbitrary), StatusWrongContextKind);
  IIRState* mixed[] = {c0.state, df1.state};
  // Overwrites the first run's output, so that y0 matches e0 afterwards only if channel 0 was
  // really filtered again. Both vectors have 40 elements, so the copy reuses y0's storage and dst
  // stays valid.
  y0 = x0;
  EXPECT_EQ(vrksIIR_32f_P(src, dst, 40, 2, mixed), StatusWrongContextKind);
  ASSERT_EQ(vrksIIR_32f(x0.data(), e0.data(), 40, r0.state), StatusOk);
  EXPECT_TRUE(SameBits(y0, e0)) << "channel 0 is filtered before channel 1 is refused";
  IIRState* secondNull[] = {c0.state, nullptr};
  EXPECT_EQ(vrksIIR_32f_P(src, dst, 40, 2, secondNull), StatusNullPointer);
  IIRState* firstNull[] = {nullptr, c1.state};
  EXPECT_EQ(vrksIIR_32f_P(src, dst, 40, 2, firstNull), StatusNullPointer);

  // In place, and the Int32 form with a scale factor per channel.
  Float32* both[] = {y0.data(), y1.data()};
  y0 = x0, y1 = x1;
  IIRState* fresh[] = {r0.state, r1.state};
  // The states have run before: clear r0 and r1 for the in-place call, and c0, which now serves as
  // the reference.
  ASSERT_EQ(vrksIIRSetDlyLine_32f(r0.state, nullptr), 0);
  ASSERT_EQ(vrksIIRSetDlyLine_32f(r1.state, nullptr), 0);
  ASSERT_EQ(vrksIIRSetDlyLine_32f(c0.state, nullptr), 0);
  ASSERT_EQ(vrksIIR_32f_IP(both, 40, 2, fresh), StatusOk);
  ASSERT_EQ(vrksIIR_32f(x0.data(), e0.data(), 40, c0.state), StatusOk);
  EXPECT_TRUE(SameBits(y0, e0));
  EXPECT_EQ(vrksIIR_32f_IP(both, 40, -1, fresh), StatusChannelsBelowOne_P);

  const std::vector<Float64> identity = {1, 0, 1, 0};
  Owned i0(vrksIIRGetStateSize64f_32s, vrksIIRInit64f_32s, identity, 1),
      i1(vrksIIRGetStateSize64f_32s, vrksIIRInit64f_32s, identity, 1);
  std::vector<Int32> a = {100, 101}, b = {100, 101};
  Int32* channels[] = {a.data(), b.data()};
  IIRState* integerStates[] = {i0.state, i1.state};
  // Factor 1 halves channel a and factor -1 doubles channel b: 101 gives 50.5, rounded away from
  // zero to 51, and 202.
  const int scales[] = {1, -1};
  ASSERT_EQ(vrksIIR64f_32s_IPSfs(channels, 2, 2, integerStates, scales), StatusOk);
  EXPECT_EQ(a, (std::vector<Int32>{50, 51}));
  EXPECT_EQ(b, (std::vector<Int32>{200, 202}));
  EXPECT_EQ(vrksIIR64f_32s_IPSfs(channels, 2, 0, integerStates, scales), StatusChannelsBelowOne_PSfs);
  EXPECT_EQ(vrksIIR64f_32s_IPSfs(channels, 2, 2, integerStates, nullptr), StatusNullPointer);
  const Int32* constChannels[] = {a.data(), b.data()};
  EXPECT_EQ(vrksIIR64f_32s_PSfs(constChannels, channels, 2, 0, integerStates, scales), StatusChannelsBelowOne_PSfs);
  IIRState* notInteger[] = {c0.state, i1.state};
  EXPECT_EQ(vrksIIR64f_32s_PSfs(constChannels, channels, 2, 2, notInteger, scales), StatusWrongContextKind);
}

TEST(IIRFilter, ABlockOfNoSamplesLeavesTheStateAlone) {
  const std::vector<Float64> taps = StableTaps<Float64>(2, false, 1);
  // Order 2 has two delay values; 0.5 and -0.25 are exact, so they come back unchanged unless a
  // call touches the state.
  const Float64 start[] = {0.5, -0.25};
  Owned state(vrksIIRGetStateSize_64f, vrksIIRInit_64f, taps, 2, start);
  // y = 7 is a marker that shows whether a refused call wrote its output.
  Float64 x = 1, y = 7;
  EXPECT_EQ(vrksIIR_64f(&x, &y, 0, state.state), StatusBadLength);
  EXPECT_EQ(vrksIIROne_64f(x, nullptr, state.state), StatusNullPointer);
  Float64 delay[2];
  ASSERT_EQ(vrksIIRGetDlyLine_64f(state.state, delay), StatusOk);
  EXPECT_EQ(delay[0], 0.5);
  EXPECT_EQ(delay[1], -0.25);
  EXPECT_EQ(y, 7);
}

}  // namespace
}  // namespace vrks::test

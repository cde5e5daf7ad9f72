/*
 * Checks the two-channel wavelet filter banks, forward and inverse, against direct sums and across
 * sample types. Analysis and Synthesis compute the expected result from the whole stream at once,
 * while several tests feed the library in pieces, which exercises the delay lines kept in the
 * context. A forward call turns 2n samples into n low and n high values, and an inverse call does
 * the reverse. Integer kinds are compared with the Float32 kind. Contexts held in FwdState or
 * InvState are freed at scope exit, the others by an explicit call.
 */
#include <random>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

/// Taps that are multiples of 1/8 and small integer samples keep every sum exact, so the definition can be compared
/// bit for bit.
std::vector<Float32> DyadicTaps(int len, unsigned seed) {
  std::mt19937 bits(seed);
  std::vector<Float32> taps(len);
  // The remainder 0 to 16 becomes -8 to 8 and then -1 to 1 in steps of 1/8, so 3 gives -0.625. The
  // cast to int comes before the subtraction because unsigned arithmetic would wrap.
  for (auto& t : taps) t = Float32(int(bits() % 17) - 8) / 8;
  return taps;
}

std::vector<Float32> SmallIntegers(size_t count, unsigned seed) {
  std::mt19937 bits(seed);
  std::vector<Float32> x(count);
  // Values run from -100 to 100. With the longest filter, 70 taps, a sum stays within 7000, or
  // 56000 eighths, far below the 2^24 up to which Float32 holds integers exactly.
  for (auto& v : x) v = Float32(int(bits() % 201) - 100);
  return x;
}

/// y[m] = Σ h[j]·x[2m - d - j], zero before the stream.
std::vector<Float32> Analysis(const std::vector<Float32>& h, int d, const std::vector<Float32>& x) {
  std::vector<Float32> y(x.size() / 2);
  for (size_t m = 0; m < y.size(); ++m) {
    long double sum = 0;
    for (size_t j = 0; j < h.size(); ++j) {
      // The index is signed because it falls below zero at the start of the stream. With d = -1
      // and m = 0 the first tap meets x[1] and the second x[0]; the highest index, 2m + 1, is
      // still inside x.
      const long long i = 2 * (long long)m - d - (long long)j;
      if (i >= 0) sum += (long double)h[j] * x[i];
    }
    y[m] = Float32(sum);
  }
  return y;
}

/// z[i] = Σ g[i - e - 2m]·a[m], e the effective delay.
std::vector<long double> Synthesis(const std::vector<Float32>& g, int offset, const std::vector<Float32>& a) {
  // Offset -1 delays the output by one sample, just as offset 1 does.
  const long long e = offset < 0 ? 1 : offset;
  std::vector<long double> z(2 * a.size());
  for (size_t i = 0; i < z.size(); ++i)
    for (size_t m = 0; m < a.size(); ++m) {
      // With e = 1, output 5 takes g[2]·a[1], since 5 - 1 - 2 = 2. A negative j belongs to an
      // input that has not arrived yet, and a j past the taps to one too old to matter.
      const long long j = (long long)i - e - 2 * (long long)m;
      if (j >= 0 && j < (long long)g.size()) z[i] += (long double)g[j] * a[m];
    }
  return z;
}

struct Bank {
  int lenLow, offsLow, lenHigh, offsHigh;
};
// The table covers one-tap filters, the offset -1, offsets beyond the filter length such as 9 with
// 4 taps, and bands of very unequal length such as 70 and 7.
const Bank Banks[] = {{1, -1, 2, 0}, {2, -1, 2, 2}, {8, 0, 8, -1},  {5, 1, 3, 4},
                      {70, 3, 7, 0}, {4, 9, 1, 0},  {20, -1, 33, 2}};

// Frees the context when the scope ends, including when a failed ASSERT returns early from the
// test.
struct FwdState {
  WTFwdContext* ctx = nullptr;
  ~FwdState() { vrksWTFwdFree_32f(ctx); }
};
struct InvState {
  WTInvContext* ctx = nullptr;
  ~InvState() { vrksWTInvFree_32f(ctx); }
};

TEST(WaveletForward, MatchesTheDefinitionInCallsOfAnyLength) {
  for (const Bank b : Banks) {
    SCOPED_TRACE(testing::Message() << b.lenLow << "/" << b.offsLow << ", " << b.lenHigh << "/" << b.offsHigh);
    const auto hl = DyadicTaps(b.lenLow, 1), hh = DyadicTaps(b.lenHigh, 2);
    const auto x = SmallIntegers(2 * 700, 3);
    FwdState s;
    ASSERT_EQ(vrksWTFwdInitAlloc_32f(&s.ctx, hl.data(), b.lenLow, b.offsLow, hh.data(), b.lenHigh, b.offsHigh), 0);
    std::vector<Float32> low(700), high(700);
    size_t done = 0;
    // The cuts add up to 700 and include a single pair, so the longer filters reach back over
    // several calls into the delay line.
    for (const size_t cut : {1, 3, 300, 2, 394}) {
      ASSERT_EQ(vrksWTFwd_32f(x.data() + 2 * done, low.data() + done, high.data() + done, int(cut), s.ctx), 0);
      done += cut;
    }
    EXPECT_TRUE(SameBits(low, Analysis(hl, b.offsLow, x)));
    EXPECT_TRUE(SameBits(high, Analysis(hh, b.offsHigh, x)));
    // The delay line is the last L - 1 + d samples, oldest first (L - 2 for d = -1).
    const size_t dl = std::max(0, b.lenLow - 1 + b.offsLow), dh = std::max(0, b.lenHigh - 1 + b.offsHigh);
    // One slot more than the line needs serves two ends: it shows a write past the low line, and
    // it keeps data() non-null when a length is 0, as for one tap with offset -1.
    std::vector<Float32> lineLow(dl + 1, -1), lineHigh(dh + 1, -1);
    ASSERT_EQ(vrksWTFwdGetDlyLine_32f(s.ctx, lineLow.data(), lineHigh.data()), 0);
    EXPECT_EQ(lineLow.back(), -1);
    lineLow.pop_back(), lineHigh.pop_back();
    EXPECT_EQ(lineLow, std::vector<Float32>(x.end() - dl, x.end()));
    EXPECT_EQ(lineHigh, std::vector<Float32>(x.end() - dh, x.end()));
  }
}

TEST(WaveletForward, CutsAndDelayLinesChangeNoBit) {
  // Sums of this noise can round, so equal bits mean that the result does not depend on where the
  // stream is cut.
  const auto hl = Noise<Float32>(9, 4), hh = Noise<Float32>(6, 5);
  const auto x = Noise<Float32>(2 * 1500, 6);
  FwdState whole, cut, resumed;
  for (FwdState* s : {&whole, &cut, &resumed})
    ASSERT_EQ(vrksWTFwdInitAlloc_32f(&s->ctx, hl.data(), 9, 2, hh.data(), 6, -1), 0);
  std::vector<Float32> low(1500), high(1500), low2(1500), high2(1500);
  ASSERT_EQ(vrksWTFwd_32f(x.data(), low.data(), high.data(), 1500, whole.ctx), 0);
  std::mt19937 bits(7);
  for (size_t done = 0, n; done < 1500; done += n) {
    n = std::min<size_t>(1 + bits() % 40, 1500 - done);
    ASSERT_EQ(vrksWTFwd_32f(x.data() + 2 * done, low2.data() + done, high2.data() + done, int(n), cut.ctx), 0);
  }
  EXPECT_TRUE(SameBits(low2, low));
  EXPECT_TRUE(SameBits(high2, high));
  // Loading the last samples of the first 1000 and continuing gives the rest of the stream.
  std::vector<Float32> lineLow(10), lineHigh(4);
  // The lines hold 9 - 1 + 2 = 10 and 6 - 1 - 1 = 4 samples, oldest first, ending just before
  // sample 2000.
  std::copy(x.begin() + 2000 - 10, x.begin() + 2000, lineLow.begin());
  std::copy(x.begin() + 2000 - 4, x.begin() + 2000, lineHigh.begin());
  ASSERT_EQ(vrksWTFwdSetDlyLine_32f(resumed.ctx, lineLow.data(), lineHigh.data()), 0);
  ASSERT_EQ(vrksWTFwd_32f(x.data() + 2000, low2.data(), high2.data(), 500, resumed.ctx), 0);
  // Sample 2000 belongs to output 1000. low2 and high2 still hold older results after their first
  // 500 values, so the comparison stops there.
  EXPECT_TRUE(SameBits(std::vector<Float32>(low2.begin(), low2.begin() + 500),
                       std::vector<Float32>(low.begin() + 1000, low.end())));
  EXPECT_TRUE(SameBits(std::vector<Float32>(high2.begin(), high2.begin() + 500),
                       std::vector<Float32>(high.begin() + 1000, high.end())));
}

// The five function pointers must belong to one integer kind, because a context of another kind is
// refused at run time.
template <class T>
void ExpectIntegerInputLikeFloat(StatusCode (*init)(WTFwdContext**, const Float32*, int, int, const Float32*, int, int),
                                 StatusCode (*run)(const T*, Float32*, Float32*, int, WTFwdContext*),
                                 StatusCode (*get)(const WTFwdContext*, Float32*, Float32*),
                                 StatusCode (*set)(WTFwdContext*, const Float32*, const Float32*),
                                 StatusCode (*release)(WTFwdContext*)) {
  const auto hl = Noise<Float32>(4, 8), hh = Noise<Float32>(4, 9);
  const auto x = Noise<T>(2 * 1000 + 2, 10);
  // 8-bit and 16-bit integers convert to Float32 without loss, so the reference sees identical
  // samples.
  std::vector<Float32> wide(x.begin(), x.end());
  WTFwdContext* ctx = nullptr;
  FwdState ref;
  ASSERT_EQ(init(&ctx, hl.data(), 4, 1, hh.data(), 4, -1), 0);
  ASSERT_EQ(vrksWTFwdInitAlloc_32f(&ref.ctx, hl.data(), 4, 1, hh.data(), 4, -1), 0);
  std::vector<Float32> low(1001), high(1001), low2(1001), high2(1001);
  ASSERT_EQ(run(x.data(), low.data(), high.data(), 1000, ctx), 0);
  // The last pair goes in by a second call, while the reference takes all 1001 at once; the
  // results agree only if the delay line carried over.
  ASSERT_EQ(run(x.data() + 2000, low.data() + 1000, high.data() + 1000, 1, ctx), 0);
  ASSERT_EQ(vrksWTFwd_32f(wide.data(), low2.data(), high2.data(), 1001, ref.ctx), 0);
  EXPECT_TRUE(SameBits(low, low2));
  EXPECT_TRUE(SameBits(high, high2));
  // The delay lines (4 and 2 samples) are the last inputs, as in the Float32 kind; one set on both continues alike.
  std::vector<Float32> lineLow(4), lineHigh(2);
  ASSERT_EQ(get(ctx, lineLow.data(), lineHigh.data()), 0);
  EXPECT_EQ(lineLow, std::vector<Float32>(wide.end() - 4, wide.end()));
  EXPECT_EQ(lineHigh, std::vector<Float32>(wide.end() - 2, wide.end()));
  // The fraction 0.5 shows that the line stores Float32 values even though the inputs are
  // integers.
  const std::vector<Float32> newLow = {3, -1, 0.5f, 7}, newHigh = {-2, 9};
  ASSERT_EQ(set(ctx, newLow.data(), newHigh.data()), 0);
  ASSERT_EQ(vrksWTFwdSetDlyLine_32f(ref.ctx, newLow.data(), newHigh.data()), 0);
  // This rewrites only the first 10 values. The rest are still equal from the comparison above, so
  // whole vectors can be compared again.
  ASSERT_EQ(run(x.data(), low.data(), high.data(), 10, ctx), 0);
  ASSERT_EQ(vrksWTFwd_32f(wide.data(), low2.data(), high2.data(), 10, ref.ctx), 0);
  EXPECT_TRUE(SameBits(low, low2));
  EXPECT_TRUE(SameBits(high, high2));
  EXPECT_EQ(vrksWTFwd_32f(wide.data(), low2.data(), high2.data(), 1, reinterpret_cast<WTFwdContext*>(ctx)),
            StatusWrongContextKind);
  EXPECT_EQ(get(ref.ctx, lineLow.data(), lineHigh.data()), StatusWrongContextKind);
  EXPECT_EQ(release(ctx), 0);
}

TEST(WaveletForward, IntegerInputsConvertExactly) {
  ExpectIntegerInputLikeFloat<UInt8>(vrksWTFwdInitAlloc_8u32f, vrksWTFwd_8u32f, vrksWTFwdGetDlyLine_8u32f,
                                     vrksWTFwdSetDlyLine_8u32f, vrksWTFwdFree_8u32f);
  ExpectIntegerInputLikeFloat<Int8>(vrksWTFwdInitAlloc_8s32f, vrksWTFwd_8s32f, vrksWTFwdGetDlyLine_8s32f,
                                    vrksWTFwdSetDlyLine_8s32f, vrksWTFwdFree_8s32f);
  ExpectIntegerInputLikeFloat<UInt16>(vrksWTFwdInitAlloc_16u32f, vrksWTFwd_16u32f, vrksWTFwdGetDlyLine_16u32f,
                                      vrksWTFwdSetDlyLine_16u32f, vrksWTFwdFree_16u32f);
  ExpectIntegerInputLikeFloat<Int16>(vrksWTFwdInitAlloc_16s32f, vrksWTFwd_16s32f, vrksWTFwdGetDlyLine_16s32f,
                                     vrksWTFwdSetDlyLine_16s32f, vrksWTFwdFree_16s32f);
}

TEST(WaveletInverse, MatchesTheDefinitionInCallsOfAnyLength) {
  for (const Bank b : Banks) {
    SCOPED_TRACE(testing::Message() << b.lenLow << "/" << b.offsLow << ", " << b.lenHigh << "/" << b.offsHigh);
    const auto gl = DyadicTaps(b.lenLow, 11), gh = DyadicTaps(b.lenHigh, 12);
    const auto al = SmallIntegers(600, 13), ah = SmallIntegers(600, 14);
    InvState s;
    ASSERT_EQ(vrksWTInvInitAlloc_32f(&s.ctx, gl.data(), b.lenLow, b.offsLow, gh.data(), b.lenHigh, b.offsHigh), 0);
    std::vector<Float32> out(1200);
    size_t done = 0;
    for (const size_t cut : {1, 2, 250, 3, 344}) {
      ASSERT_EQ(vrksWTInv_32f(al.data() + done, ah.data() + done, int(cut), out.data() + 2 * done, s.ctx), 0);
      done += cut;
    }
    const auto zl = Synthesis(gl, b.offsLow, al), zh = Synthesis(gh, b.offsHigh, ah);
    std::vector<Float32> want(1200);
    // The two sums are added in long double and rounded once. With the dyadic data a sum that is
    // rounded between the bands comes out the same.
    for (size_t i = 0; i < want.size(); ++i) want[i] = Float32(zl[i] + zh[i]);
    EXPECT_TRUE(SameBits(out, want));
    // Counts band values rather than samples, and each value covers two samples, hence the
    // halving. Length 8 gives (8 + 0 - 1) / 2 = 3 for offset 0 and 4 for offset -1; a single tap
    // with either offset gives 0.
    const auto lineLen = [](int len, int offset) { return size_t(len + (offset < 0 ? 1 : offset) - 1) / 2; };
    const size_t dl = lineLen(b.lenLow, b.offsLow), dh = lineLen(b.lenHigh, b.offsHigh);
    std::vector<Float32> lineLow(dl + 1), lineHigh(dh + 1);  // never empty, since the pointers must be set
    ASSERT_EQ(vrksWTInvGetDlyLine_32f(s.ctx, lineLow.data(), lineHigh.data()), 0);
    lineLow.pop_back(), lineHigh.pop_back();
    EXPECT_EQ(lineLow, std::vector<Float32>(al.end() - dl, al.end()));
    EXPECT_EQ(lineHigh, std::vector<Float32>(ah.end() - dh, ah.end()));
  }
}

TEST(WaveletInverse, DelayLineLengthsAndLowBandRounding) {
  // L = 4: 1 value for offset 0, 2 for -1 and 1, 2 for 2, 3 for 3; ones written past them stay.
  const std::vector<Float32> g = {1, 2, 3, 4};
  for (const auto& [offset, count] : {std::pair{0, 1}, {-1, 2}, {1, 2}, {2, 2}, {3, 3}}) {
    InvState s;
    ASSERT_EQ(vrksWTInvInitAlloc_32f(&s.ctx, g.data(), 4, offset, g.data(), 4, offset), 0);
    // Four slots exceed the longest line of 3, so the mark 9 survives in at least one. The line
    // itself starts as zeros in a new context.
    std::vector<Float32> lineLow(4, 9), lineHigh(4, 9);
    ASSERT_EQ(vrksWTInvGetDlyLine_32f(s.ctx, lineLow.data(), lineHigh.data()), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lineLow[i], i < count ? 0 : 9) << offset << " " << i;
  }
  // The low band is rounded to Float32 before the high band is added.
  const Float32 one = 1, tiny = 0x1p-30f, big = 0x1p24f;
  InvState s;
  ASSERT_EQ(vrksWTInvInitAlloc_32f(&s.ctx, &one, 1, 0, &one, 1, 0), 0);
  const Float32 lowIn = big, highIn = 1.0f + tiny;
  Float32 out[2];
  ASSERT_EQ(vrksWTInv_32f(&lowIn, &highIn, 1, out, s.ctx), 0);
  EXPECT_EQ(out[0], Float32(Float64(big) + Float64(highIn)));
  EXPECT_EQ(out[1], 0.0f);
}

TEST(Wavelets, AnalysisThenSynthesisDelaysTheInput) {
  // These are the four Daubechies taps, 1 ± √3 and 3 ± √3 over 4√2. Their squares add up to 1,
  // which keeps the round trip at unit gain.
  const Float64 r3 = std::sqrt(3.0), n = 4 * std::sqrt(2.0);
  const std::vector<Float32> hl = {Float32((1 + r3) / n), Float32((3 + r3) / n), Float32((3 - r3) / n),
                                   Float32((1 - r3) / n)};
  std::vector<Float32> hh(4), gl(4), gh(4);
  // Reversing the low taps and flipping alternate signs makes the high filter orthogonal to the
  // low one: h0·h3 - h1·h2 + h2·h1 - h3·h0 cancels.
  for (int i = 0; i < 4; ++i) hh[i] = (i % 2 ? -1.0f : 1.0f) * hl[3 - i];
  for (int i = 0; i < 4; ++i) gl[i] = hl[3 - i], gh[i] = hh[3 - i];
  const auto x = Noise<Float32>(400, 15);
  // The total delay is 3 for the four-tap pair, plus the forward offset, plus the effective
  // inverse delay. An offset of -1 takes one sample off in the forward call but adds one in the
  // inverse: -1 and 0 give 2, while 0 and -1 give 4.
  for (const auto& [fwdOffset, invOffset, delay] : {std::tuple{0, 0, 3}, {-1, 0, 2}, {0, -1, 4}, {2, 1, 6}}) {
    FwdState f;
    InvState i;
    ASSERT_EQ(vrksWTFwdInitAlloc_32f(&f.ctx, hl.data(), 4, fwdOffset, hh.data(), 4, fwdOffset), 0);
    ASSERT_EQ(vrksWTInvInitAlloc_32f(&i.ctx, gl.data(), 4, invOffset, gh.data(), 4, invOffset), 0);
    std::vector<Float32> low(200), high(200), y(400);
    ASSERT_EQ(vrksWTFwd_32f(x.data(), low.data(), high.data(), 200, f.ctx), 0);
    ASSERT_EQ(vrksWTInv_32f(low.data(), high.data(), 200, y.data(), i.ctx), 0);
    for (int k = delay; k < 400; ++k) ASSERT_NEAR(y[k], x[k - delay], 1e-6) << k << " delay " << delay;
  }
}

TEST(WaveletInverse, IntegerOutputsRoundToEvenAndSaturate) {
  const Float32 one = 1, zero = 0;
  const std::vector<Float32> a = {2.5f, -3.5f, 40000.0f, -40000.0f, 300.0f, -1.0f};
  const std::vector<Float32> none(6, 0.0f);
  WTInvContext* s16 = nullptr;
  // A low tap of 1 and a high tap of 0 copy each low value to an even output and leave the odd one
  // 0, so rounding and saturation are the sole effects.
  ASSERT_EQ(vrksWTInvInitAlloc_32f16s(&s16, &one, 1, 0, &zero, 1, 0), 0);
  std::vector<Int16> o16(12);
  ASSERT_EQ(vrksWTInv_32f16s(a.data(), none.data(), 6, o16.data(), s16), 0);
  // 2.5 goes to 2 and -3.5 to -4, the even neighbours; 40000 and -40000 stop at the ends of Int16.
  EXPECT_EQ(o16, (std::vector<Int16>{2, 0, -4, 0, 32767, 0, -32768, 0, 300, 0, -1, 0}));
  WTInvContext* s8 = nullptr;
  ASSERT_EQ(vrksWTInvInitAlloc_32f8u(&s8, &one, 1, 0, &zero, 1, 0), 0);
  std::vector<UInt8> o8(12);
  ASSERT_EQ(vrksWTInv_32f8u(a.data(), none.data(), 6, o8.data(), s8), 0);
  // Unsigned bytes stop at 0 and 255, so -3.5 becomes 0 and 300 becomes 255.
  EXPECT_EQ(o8, (std::vector<UInt8>{2, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}));
  EXPECT_EQ(vrksWTInvFree_32f16s(s16), 0);
  EXPECT_EQ(vrksWTInvFree_32f8u(s8), 0);
  // The other integer kinds equal the Float32 kind, rounded, over several chunks.
  const auto gl = Noise<Float32>(5, 16), gh = Noise<Float32>(3, 17);
  auto al = Noise<Float32>(1100, 18), ah = Noise<Float32>(1100, 19);
  for (auto& v : al) v *= 100;
  InvState ref;
  WTInvContext *s8s = nullptr, *s16u = nullptr;
  ASSERT_EQ(vrksWTInvInitAlloc_32f(&ref.ctx, gl.data(), 5, 2, gh.data(), 3, -1), 0);
  ASSERT_EQ(vrksWTInvInitAlloc_32f8s(&s8s, gl.data(), 5, 2, gh.data(), 3, -1), 0);
  ASSERT_EQ(vrksWTInvInitAlloc_32f16u(&s16u, gl.data(), 5, 2, gh.data(), 3, -1), 0);
  std::vector<Float32> y(2200);
  std::vector<Int8> y8(2200);
  std::vector<UInt16> y16(2200);
  ASSERT_EQ(vrksWTInv_32f(al.data(), ah.data(), 1100, y.data(), ref.ctx), 0);
  ASSERT_EQ(vrksWTInv_32f8s(al.data(), ah.data(), 1100, y8.data(), s8s), 0);
  ASSERT_EQ(vrksWTInv_32f16u(al.data(), ah.data(), 1100, y16.data(), s16u), 0);
  for (size_t i = 0; i < y.size(); ++i) {
    // The clamp comes before the cast because converting an out-of-range float to an integer type
    // is undefined. 300.4 rounds to 300 and becomes 127.
    ASSERT_EQ(y8[i], Int8(std::clamp(std::nearbyint(y[i]), -128.0f, 127.0f))) << i;
    ASSERT_EQ(y16[i], UInt16(std::clamp(std::nearbyint(y[i]), 0.0f, 65535.0f))) << i;
  }
  EXPECT_EQ(vrksWTInvFree_32f8s(s8s), 0);
  EXPECT_EQ(vrksWTInvFree_32f16u(s16u), 0);
}

/// An integer inverse kind keeps the Float32 kind's delay lines, and one set on both continues alike, rounded.
template <class T>
void ExpectDelayLinesLikeFloat(StatusCode (*init)(WTInvContext**, const Float32*, int, int, const Float32*, int, int),
                               StatusCode (*run)(const Float32*, const Float32*, int, T*, WTInvContext*),
                               StatusCode (*get)(const WTInvContext*, Float32*, Float32*),
                               StatusCode (*set)(WTInvContext*, const Float32*, const Float32*),
                               StatusCode (*release)(WTInvContext*)) {
  const auto gl = Noise<Float32>(5, 20), gh = Noise<Float32>(3, 21);
  auto al = Noise<Float32>(100, 22), ah = Noise<Float32>(100, 23);
  for (auto& v : al) v *= 50;
  InvState ref;
  WTInvContext* ctx = nullptr;
  ASSERT_EQ(vrksWTInvInitAlloc_32f(&ref.ctx, gl.data(), 5, 2, gh.data(), 3, -1), 0);
  ASSERT_EQ(init(&ctx, gl.data(), 5, 2, gh.data(), 3, -1), 0);
  std::vector<Float32> y(200);
  std::vector<T> z(200);
  ASSERT_EQ(vrksWTInv_32f(al.data(), ah.data(), 100, y.data(), ref.ctx), 0);
  ASSERT_EQ(run(al.data(), ah.data(), 100, z.data(), ctx), 0);
  // (5 + 2 - 1) div 2 = 3 low values and (3 + 1 - 1) div 2 = 1 high value, the last inputs.
  std::vector<Float32> lineLow(3), lineHigh(1);
  ASSERT_EQ(get(ctx, lineLow.data(), lineHigh.data()), 0);
  EXPECT_EQ(lineLow, std::vector<Float32>(al.end() - 3, al.end()));
  EXPECT_EQ(lineHigh, std::vector<Float32>(ah.end() - 1, ah.end()));
  const std::vector<Float32> newLow = {40, -20, 7}, newHigh = {-3};
  ASSERT_EQ(set(ctx, newLow.data(), newHigh.data()), 0);
  ASSERT_EQ(vrksWTInvSetDlyLine_32f(ref.ctx, newLow.data(), newHigh.data()), 0);
  ASSERT_EQ(vrksWTInv_32f(al.data(), ah.data(), 20, y.data(), ref.ctx), 0);
  ASSERT_EQ(run(al.data(), ah.data(), 20, z.data(), ctx), 0);
  // 20 band values make 40 samples; beyond them y and z hold the older output.
  for (size_t i = 0; i < 40; ++i) {
    const Float32 rounded = std::clamp(std::nearbyint(y[i]), Float32(Lowest<T>), Float32(Highest<T>));
    ASSERT_EQ(z[i], T(rounded)) << i;
  }
  EXPECT_EQ(set(ref.ctx, newLow.data(), newHigh.data()), StatusWrongContextKind);
  EXPECT_EQ(release(ctx), 0);
}

TEST(WaveletInverse, DelayLinesOfEveryKind) {
  ExpectDelayLinesLikeFloat<UInt8>(vrksWTInvInitAlloc_32f8u, vrksWTInv_32f8u, vrksWTInvGetDlyLine_32f8u,
                                   vrksWTInvSetDlyLine_32f8u, vrksWTInvFree_32f8u);
  ExpectDelayLinesLikeFloat<Int8>(vrksWTInvInitAlloc_32f8s, vrksWTInv_32f8s, vrksWTInvGetDlyLine_32f8s,
                                  vrksWTInvSetDlyLine_32f8s, vrksWTInvFree_32f8s);
  ExpectDelayLinesLikeFloat<UInt16>(vrksWTInvInitAlloc_32f16u, vrksWTInv_32f16u, vrksWTInvGetDlyLine_32f16u,
                                    vrksWTInvSetDlyLine_32f16u, vrksWTInvFree_32f16u);
  ExpectDelayLinesLikeFloat<Int16>(vrksWTInvInitAlloc_32f16s, vrksWTInv_32f16s, vrksWTInvGetDlyLine_32f16s,
                                   vrksWTInvSetDlyLine_32f16s, vrksWTInvFree_32f16s);
}

TEST(WaveletInverse, ASetDelayLineContinuesTheStream) {
  // Loading the last inputs of the first 100 and going on gives the rest of the whole stream's output.
  const auto gl = Noise<Float32>(7, 24), gh = Noise<Float32>(4, 25);
  const auto al = Noise<Float32>(150, 26), ah = Noise<Float32>(150, 27);
  InvState whole, resumed;
  ASSERT_EQ(vrksWTInvInitAlloc_32f(&whole.ctx, gl.data(), 7, 1, gh.data(), 4, -1), 0);
  ASSERT_EQ(vrksWTInvInitAlloc_32f(&resumed.ctx, gl.data(), 7, 1, gh.data(), 4, -1), 0);
  std::vector<Float32> y(300), rest(100);
  ASSERT_EQ(vrksWTInv_32f(al.data(), ah.data(), 150, y.data(), whole.ctx), 0);
  // (7 + 1 - 1) div 2 = 3 and (4 + 1 - 1) div 2 = 2 values.
  ASSERT_EQ(vrksWTInvSetDlyLine_32f(resumed.ctx, al.data() + 97, ah.data() + 98), 0);
  // The loaded values were 97 to 99 of the low band and 98 to 99 of the high band. Continuing at
  // value 100 produces samples 200 to 299 of the whole run.
  ASSERT_EQ(vrksWTInv_32f(al.data() + 100, ah.data() + 100, 50, rest.data(), resumed.ctx), 0);
  EXPECT_TRUE(SameBits(rest, std::vector<Float32>(y.begin() + 200, y.end())));
}

TEST(Wavelets, Checks) {
  const std::vector<Float32> h = {1, 2}, x(4, 1.0f);
  std::vector<Float32> a(2), b(2);
  WTFwdContext* f = nullptr;
  EXPECT_EQ(vrksWTFwdInitAlloc_32f(nullptr, h.data(), 2, 0, h.data(), 2, 0), StatusNullPointer);
  EXPECT_EQ(vrksWTFwdInitAlloc_32f(&f, nullptr, 2, 0, h.data(), 2, 0), StatusNullPointer);
  // Calls that combine several faults fix the order of the checks: low length, high pointer, high
  // length, offsets. Here the zero low length wins over the bad offset and the missing high taps.
  EXPECT_EQ(vrksWTFwdInitAlloc_32f(&f, h.data(), 0, -5, nullptr, 2, 0), StatusBadLength);
  EXPECT_EQ(vrksWTFwdInitAlloc_32f(&f, h.data(), 2, -5, nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(vrksWTFwdInitAlloc_32f(&f, h.data(), 2, -5, h.data(), 0, 0), StatusBadLength);
  EXPECT_EQ(vrksWTFwdInitAlloc_32f(&f, h.data(), 2, 0, h.data(), 2, -2), StatusBadFilterOffset);
  EXPECT_EQ(f, nullptr);
  ASSERT_EQ(vrksWTFwdInitAlloc_32f(&f, h.data(), 2, 0, h.data(), 2, 0), 0);
  EXPECT_EQ(vrksWTFwd_32f(x.data(), a.data(), b.data(), 2, nullptr), StatusNullPointer);
  // The null source is reported before the zero length, and in the 16-bit call below the context
  // kind comes before either.
  EXPECT_EQ(vrksWTFwd_32f(nullptr, a.data(), b.data(), 0, f), StatusNullPointer);
  EXPECT_EQ(vrksWTFwd_32f(x.data(), a.data(), b.data(), 0, f), StatusBadLength);
  EXPECT_EQ(vrksWTFwd_16s32f(nullptr, nullptr, nullptr, 0, f), StatusWrongContextKind);
  EXPECT_EQ(vrksWTFwdFree_16s32f(f), StatusWrongContextKind);
  EXPECT_EQ(vrksWTFwdGetDlyLine_32f(f, a.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(vrksWTFwdSetDlyLine_32f(f, nullptr, a.data()), StatusNullPointer);
  // Inverse and forward contexts are told apart.
  EXPECT_EQ(vrksWTInvFree_32f(reinterpret_cast<WTInvContext*>(f)), StatusWrongContextKind);
  WTInvContext* i = nullptr;
  ASSERT_EQ(vrksWTInvInitAlloc_32f(&i, h.data(), 2, 0, h.data(), 2, 0), 0);
  // The cast is needed because the two directions use separate types; the kind is still found from
  // the context itself.
  EXPECT_EQ(vrksWTFwd_32f(x.data(), a.data(), b.data(), 1, reinterpret_cast<WTFwdContext*>(i)), StatusWrongContextKind);
  // The destination is tested after the length.
  EXPECT_EQ(vrksWTInv_32f(a.data(), b.data(), 0, nullptr, i), StatusBadLength);
  EXPECT_EQ(vrksWTInv_32f(a.data(), b.data(), 1, nullptr, i), StatusNullPointer);
  EXPECT_EQ(vrksWTInv_32f(nullptr, b.data(), 1, a.data(), i), StatusNullPointer);
  EXPECT_EQ(vrksWTInv_32f8u(a.data(), b.data(), 1, nullptr, i), StatusWrongContextKind);
  EXPECT_EQ(vrksWTFwdFree_32f(f), 0);
  EXPECT_EQ(vrksWTInvFree_32f(i), 0);
}

TEST(Wavelets, SizesBeyondTheLimitFailCleanly) {
  const std::vector<Float32> h = {1, 2};
  const int live = core.liveBlocks;
  // A non-null start value shows that a failed InitAlloc stores null in the caller's pointer.
  int marker = 0;
  struct Case {
    bool inverse;
    // This goes to the low band in the inverse call and to the high band in the forward one.
    int offsLow;
  };
  // By the line lengths used above, 2^29 + 1 forward needs 2^29 + 2 values and 2^30 + 2 inverse
  // needs 2^29 + 1, just past 2^31 bytes of Float32. With INT32_MAX, adding the filter length no
  // longer fits in a signed 32-bit integer.
  for (const Case c : {Case{false, (1 << 29) + 1}, {true, (1 << 30) + 2}, {false, INT32_MAX}, {true, INT32_MAX}}) {
    WTFwdContext* f = reinterpret_cast<WTFwdContext*>(&marker);
    WTInvContext* i = reinterpret_cast<WTInvContext*>(&marker);
    if (c.inverse) {
      EXPECT_EQ(vrksWTInvInitAlloc_32f(&i, h.data(), 2, c.offsLow, h.data(), 2, 0), StatusNoMemory);
      EXPECT_EQ(i, nullptr);
    } else {
      EXPECT_EQ(vrksWTFwdInitAlloc_32f(&f, h.data(), 2, 0, h.data(), 2, c.offsLow), StatusNoMemory);
      EXPECT_EQ(f, nullptr);
    }
    EXPECT_EQ(core.liveBlocks, live);
  }
  // Every allocation that fails leaves nothing behind.
  for (int n = 1; n <= 4; ++n) {
    WTFwdContext* f = nullptr;
    // The first four requests are refused in turn, so this InitAlloc has to make at least four for
    // the test to pass.
    FailAllocation(n);
    // The status is kept aside so that the injected failure is switched off before the checks run.
    const StatusCode status = vrksWTFwdInitAlloc_16s32f(&f, h.data(), 2, 3, h.data(), 2, -1);
    core.failingRequest = 0;
    EXPECT_EQ(status, StatusNoMemory) << n;
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(core.liveBlocks, live);
  }
}

}  // namespace
}  // namespace vrks::test

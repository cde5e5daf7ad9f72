/*
 * Checks the tone generators in two families: direct calls with a frequency in cycles per sample
 * and a phase in radians, and Q15 forms that take both as integers scaled by 32768. The direct
 * calls write the phase of the next sample back through a pointer, so a following call continues
 * the tone; the Q15 family keeps its position in a state object instead. ExpectTones compares each
 * type with a long double cosine, and the other tests cover rounding, saturation, continuation and
 * argument errors.
 */
#include <algorithm>
#include <numbers>

#include "support/support.h"

namespace vrks::test {
namespace {

constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;

/// magn·cos(2π·f·n + φ) (complex: and the sine), exactly enough.
template <class T>
void ExpectTone(const std::vector<T>& tone, long double magn, long double f, long double phase, long double tolerance) {
  for (size_t n = 0; n < tone.size(); ++n) {
    const long double angle = TwoPi * f * n + phase;
    if constexpr (IsComplex<T>) {
      ASSERT_NEAR(tone[n].re, magn * std::cos(angle), tolerance) << n;
      ASSERT_NEAR(tone[n].im, magn * std::sin(angle), tolerance) << n;
    } else {
      ASSERT_NEAR(tone[n], magn * std::cos(angle), tolerance) << n;
    }
  }
}

template <class T, class M, class P>
void ExpectTones(StatusCode (*tone)(T*, int, M, P, P*, int), long double tolerance) {
  constexpr bool Complex = IsComplex<T>;
  // A real tone needs a frequency below 0.5 and a complex one below 1, so each kind is tried just
  // under its own limit.
  const P maxFreq = Complex ? 0.99f : 0.49f;
  for (const int len : {1, 2, 3, 4, 5, 6, 7, 1000}) {
    for (const P f : {P(0), P(0.01), P(0.25), maxFreq}) {
      std::vector<T> dst(len);
      // 1.25 is exact in binary, so the phase passed equals the 1.25L of the reference for every
      // P.
      P phase = P(1.25);
      ASSERT_EQ(tone(dst.data(), len, M(1000), f, &phase, 0), StatusOk);
      ExpectTone(dst, 1000, f, 1.25L, tolerance);
      // The phase of sample len.
      const long double expected = std::fmod(TwoPi * f * len + 1.25L, TwoPi);
      EXPECT_NEAR(phase, expected, 1e-5) << len << " " << f;
    }
  }
}

TEST(ToneDirect, FollowsTheCosineForEveryTypeAndEarlyStop) {
  ExpectTones(vrksTone_Direct_64f, 1e-9);
  ExpectTones(vrksTone_Direct_64fc, 1e-9);
  ExpectTones(vrksTone_Direct_32f, 1e-3);
  ExpectTones(vrksTone_Direct_32fc, 1e-3);
  ExpectTones(vrksTone_Direct_16s, 1.0);  // Truncated.
  ExpectTones(vrksTone_Direct_16sc, 1.0);
}

// A frequency of 0 repeats a single value, 1000 · cos(phase). For 0.5 that is 877.58, cut to 877
// by one form and rounded to 878 by the other. For 2.0 it is -416.15, where both agree. The phase
// must come back unchanged.
TEST(ToneDirect, TruncatesInt16WhereTheQ15FormRounds) {
  std::vector<Int16> dst(3);
  for (const auto& [phase, truncated, rounded] : {std::tuple{2.0f, -416, -416}, std::tuple{0.5f, 877, 878}}) {
    Float32 p = phase;
    ASSERT_EQ(vrksTone_Direct_16s(dst.data(), 3, 1000, 0, &p, 0), StatusOk);
    EXPECT_EQ(dst, std::vector<Int16>(3, Int16(truncated)));
    EXPECT_EQ(p, phase);
    ASSERT_EQ(vrksToneQ15_Direct_16s(dst.data(), 3, 1000, 0, Int32(phase * 32768)), StatusOk);
    EXPECT_EQ(dst, std::vector<Int16>(3, Int16(rounded)));
  }
}

TEST(ToneDirect, TwoCallsContinueOneTone) {
  std::vector<Float64> whole(300), parts(300);
  Float64 phase = 0.5;
  ASSERT_EQ(vrksTone_Direct_64f(whole.data(), 300, 2.0, 0.123, &phase, 0), StatusOk);
  // The second call relies on the phase written by the first, so the two must run in this order
  // with the same variable.
  phase = 0.5;
  ASSERT_EQ(vrksTone_Direct_64f(parts.data(), 100, 2.0, 0.123, &phase, 0), StatusOk);
  ASSERT_EQ(vrksTone_Direct_64f(parts.data() + 100, 200, 2.0, 0.123, &phase, 0), StatusOk);
  for (int n = 0; n < 300; ++n) EXPECT_NEAR(parts[n], whole[n], 1e-11) << n;
}

// A phase a hair below 2π used to round up to the Float32 6.2831855, which every later call refused.
TEST(ToneDirect, APhaseThatRoundsUpToTwoPiBecomesZero) {
  std::vector<Float32> dst(120);
  Float32 phase = 0;
  // 120 · 0.375 = 45 whole turns, so the true end phase is 0 and a tiny error below it lands just
  // under 2π.
  ASSERT_EQ(vrksTone_Direct_32f(dst.data(), 120, 1, 0.375f, &phase, 0), StatusOk);
  EXPECT_EQ(phase, 0.0f);
  EXPECT_EQ(vrksTone_Direct_32f(dst.data(), 120, 1, 0.375f, &phase, 0), StatusOk);

  std::vector<ComplexInt16> complex(120);
  Float32 complexPhase = 0;
  ASSERT_EQ(vrksTriangle_Direct_16sc(complex.data(), 120, 1, 0.375f, 0, &complexPhase), StatusOk);
  EXPECT_EQ(complexPhase, 0.0f);
}

// The recurrence drifts past full scale near a peak; such samples used to wrap to -32768.
TEST(ToneDirect, Int16SaturatesWhereTheRecurrenceOvershoots) {
  constexpr int Len = 1'700'000;
  std::vector<Int16> dst(Len);
  // The tone starts at 3π/2, where the cosine is 0, and covers 0.255 of a turn. It climbs to its
  // peak near sample 1,666,667 and hardly falls after that, so any negative sample would be a
  // wrapped one.
  Float32 phase = 4.712389f;
  ASSERT_EQ(vrksTone_Direct_16s(dst.data(), Len, 32767, 1.5e-7f, &phase, 0), StatusOk);
  EXPECT_GE(*std::min_element(dst.begin(), dst.end()), 0);
  EXPECT_GT(std::count(dst.begin() + 1'660'396, dst.end(), Int16(32767)), 10'000);
}

TEST(ToneDirect, ChecksTheParametersBeforeTheDestination) {
  Float32 x[4];
  const auto call = [&](Float32* dst, int len, Float32 magn, Float32 f, Float32 phase, bool complex = false) {
    Float32 p = phase;
    const StatusCode status = complex
                                  ? vrksTone_Direct_32fc(reinterpret_cast<ComplexFloat32*>(dst), len, magn, f, &p, 0)
                                  : vrksTone_Direct_32f(dst, len, magn, f, &p, 0);
    // The phase is compared by its bytes because NaN does not equal itself. The check runs after
    // successful calls as well, so those calls must be chosen to leave the phase as it was.
    EXPECT_EQ(std::memcmp(&p, &phase, sizeof p), 0) << "the phase changed on an error";
    return status;
  };
  EXPECT_EQ(vrksTone_Direct_32f(x, 4, 1, 0.1f, nullptr, 0), StatusNullPointer);
  // The magnitude, the frequency and the phase are each reported ahead of the null destination and
  // the zero length passed with them.
  EXPECT_EQ(call(nullptr, 0, 0, 0.1f, 0), StatusBadToneMagnitude);
  EXPECT_EQ(call(nullptr, 0, 1, 0.5f, 0), StatusBadToneFreq);
  EXPECT_EQ(call(nullptr, 0, 1, -0.1f, 0), StatusBadToneFreq);
  // Two samples at 0.5 make one full turn, so the phase returns to 0 and passes the check in the
  // helper.
  EXPECT_EQ(call(x, 2, 1, 0.5f, 0, true), StatusOk);
  EXPECT_EQ(call(x, 2, 1, 1.0f, 0, true), StatusBadToneFreq);
  // 6.2831855 is the Float32 nearest to 2π and lies just above it, so it is already out of range.
  EXPECT_EQ(call(nullptr, 0, 1, 0.1f, 6.2831855f), StatusBadTonePhase);
  EXPECT_EQ(call(nullptr, 0, 1, 0.1f, -1e-9f), StatusBadTonePhase);
  EXPECT_EQ(call(nullptr, 4, 1, 0.1f, 0), StatusNullPointer);
  EXPECT_EQ(call(x, 0, 1, 0.1f, 0), StatusBadLength);
  // NaN parameters are not refused as out of range, and the call succeeds.
  EXPECT_EQ(call(x, 4, NaN<Float32>, NaN<Float32>, NaN<Float32>), StatusOk);
}

TEST(ToneQ15, RoundsTheCosineOfEverySample) {
  std::vector<Int16> dst(500);
  ASSERT_EQ(vrksToneQ15_Direct_16s(dst.data(), 500, 30000, 1234, 100000), StatusOk);
  // The frequency counts 1/32768 of a turn per sample, whereas the phase counts 1/32768 of a
  // radian, so only the frequency is multiplied by 2π: 100000 stands for about 3.05 radians.
  const long double w = TwoPi * 1234 / 32768, phase = 100000.0L / 32768;
  for (int n = 0; n < 500; ++n) EXPECT_NEAR(dst[n], std::round(30000 * std::cos(n * w + phase)), 1) << n;
}

TEST(ToneQ15, TheStateContinuesAcrossCallsAndRestartsOnInit) {
  std::vector<Int16> whole(8), parts(8);
  ASSERT_EQ(vrksToneQ15_Direct_16s(whole.data(), 8, 20000, 3000, 5000), StatusOk);
  int size = 0;
  ASSERT_EQ(vrksToneGetStateSizeQ15_16s(&size), StatusOk);
  ASSERT_EQ(size, 48);
  std::vector<UInt8> memory(size + 1);  // At an odd address.
  auto* state = reinterpret_cast<ToneStateQ15*>(memory.data() + 1);
  // The second round sets up the same memory again after eight samples and must give the same tone
  // from its start.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(vrksToneInitQ15_16s(state, 20000, 3000, 5000), StatusOk);
    ASSERT_EQ(vrksToneQ15_16s(parts.data(), 3, state), StatusOk);
    ASSERT_EQ(vrksToneQ15_16s(parts.data() + 3, 5, state), StatusOk);
    EXPECT_EQ(parts, whole);
  }
  EXPECT_EQ(vrksToneFree(state), StatusOk);  // Made by Init: nothing to release.
  // The state stays usable after the free, because its memory belongs to the caller.
  EXPECT_EQ(vrksToneQ15_16s(parts.data(), 8, state), StatusOk);

  ToneStateQ15* allocated = nullptr;
  ASSERT_EQ(vrksToneInitAllocQ15_16s(&allocated, 20000, 3000, 5000), StatusOk);
  ASSERT_EQ(vrksToneQ15_16s(parts.data(), 8, allocated), StatusOk);
  EXPECT_EQ(parts, whole);
  EXPECT_EQ(vrksToneFree(allocated), StatusOk);
}

TEST(ToneQ15, RefusesBadArguments) {
  Int16 x[2];
  ToneStateQ15* state = nullptr;
  // Magnitude 0 is refused, frequencies run from 0 to 16383, since 16384 would be half a turn per
  // sample, and phases run from 0 to 205886. The direct form and Init must agree on each case.
  for (const auto& [magn, freq, phase, expected] :
       {std::tuple{0, 0, 0, StatusBadToneMagnitude}, std::tuple{1, -1, 0, StatusBadToneFreq},
        std::tuple{1, 16384, 0, StatusBadToneFreq}, std::tuple{1, 16383, -1, StatusBadTonePhase},
        std::tuple{1, 16383, 205887, StatusBadTonePhase}, std::tuple{1, 16383, 205886, StatusOk}}) {
    EXPECT_EQ(vrksToneQ15_Direct_16s(x, 2, Int16(magn), Int16(freq), phase), expected);
    UInt8 memory[48];
    EXPECT_EQ(vrksToneInitQ15_16s(reinterpret_cast<ToneStateQ15*>(memory), Int16(magn), Int16(freq), phase), expected);
  }
  // The order differs from the floating-point forms: here the pointer comes first, then the
  // length, and only then the tone parameters.
  EXPECT_EQ(vrksToneQ15_Direct_16s(x, 0, 0, -1, -1), StatusBadLength);
  EXPECT_EQ(vrksToneQ15_Direct_16s(nullptr, 0, 0, -1, -1), StatusNullPointer);
  EXPECT_EQ(vrksToneInitAllocQ15_16s(nullptr, 1, 0, 0), StatusNullPointer);
  EXPECT_EQ(vrksToneGetStateSizeQ15_16s(nullptr), StatusNullPointer);

  FailAllocation(1);
  EXPECT_EQ(vrksToneInitAllocQ15_16s(&state, 1, 0, 0), StatusNoMemory);
  EXPECT_EQ(state, nullptr);

  // Twelve words make up the 48 bytes of a state, but these were never set up by Init, so both
  // generating and freeing must refuse them.
  UInt32 wrong[12] = {0x434D4149};
  EXPECT_EQ(vrksToneQ15_16s(x, 2, reinterpret_cast<ToneStateQ15*>(wrong)), StatusWrongContextKind);
  EXPECT_EQ(vrksToneFree(reinterpret_cast<ToneStateQ15*>(wrong)), StatusWrongContextKind);
  EXPECT_EQ(vrksToneFree(nullptr), StatusNullPointer);
  // A bad length or a null destination is reported even though the state is of the wrong kind too.
  EXPECT_EQ(vrksToneQ15_16s(x, 0, reinterpret_cast<ToneStateQ15*>(wrong)), StatusBadLength);
  EXPECT_EQ(vrksToneQ15_16s(nullptr, 2, reinterpret_cast<ToneStateQ15*>(wrong)), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

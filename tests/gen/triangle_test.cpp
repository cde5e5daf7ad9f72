/*
 * Checks the triangle-wave generators against a closed formula and against fixed values. Triangle
 * gives the ideal wave in long double, and the first direct-form tests compare samples with it or
 * with the Float64 output. Each direct call reads its start phase through a pointer and writes
 * back the phase for the next sample, so tests give every call its own phase variable. The Q15
 * tests instead keep the position in a state, which must be initialised before it generates and
 * initialised again to restart.
 */
#include <algorithm>
#include <numbers>

#include "support/support.h"

namespace vrks::test {
namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

/// The wave at phase θ: from +A at 0 down to -A at π + h and back up to +A at 2π.
long double Triangle(long double a, long double h, long double theta) {
  // The remainder lies in [0, 2π) only for theta of zero or more, which holds for every caller
  // here. A negative theta would take the falling branch and give a value above a.
  theta = std::fmod(theta, 2 * Pi);
  const long double bottom = Pi + h;
  // Neither division can hit zero at the extremes: with h = -π the bottom is 0 and no theta is
  // below it, so only the rising branch runs. Example: a = 1, h = 0, theta = 3π/2 gives -1 + 2 ·
  // 0.5 = 0.
  return theta < bottom ? a * (1 - 2 * theta / bottom) : a * (-1 + 2 * (theta - bottom) / (Pi - h));
}

TEST(TriangleDirect, WritesThePeriodOfEightOfTheExample) {
  std::vector<Float64> dst(9);
  Float64 phase = 0;
  ASSERT_EQ(vrksTriangle_Direct_64f(dst.data(), 9, 1, 0.125, 0, &phase), StatusOk);
  EXPECT_EQ(dst, (std::vector<Float64>{1, 0.5, 0, -0.5, -1, -0.5, 0, 0.5, 1}));
  // Nine steps of π/4 make 2.25π, and the phase is handed back reduced by a whole turn, as 0.25π.
  EXPECT_NEAR(phase, 9 * 2 * Pi * 0.125 - 2 * Pi, 1e-12);
}

TEST(TriangleDirect, FollowsTheWaveForAnyAsymmetryAndFrequency) {
  for (const Float64 h : {-3.0, -1.0, 0.0, 0.7, 3.1}) {
    for (const Float64 f : {0.001, 0.07, 0.3, 0.49}) {
      for (const Float64 phase : {0.0, 2.5, 6.2}) {
        std::vector<ComplexFloat64> dst(300);
        Float64 p = phase;
        ASSERT_EQ(vrksTriangle_Direct_64fc(dst.data(), 300, 3, f, h, &p), StatusOk);
        // The imaginary part starts halfway through the rising slope... a quarter period on for h = 0.
        const long double imagStart = (2 * Pi + Pi + h) / 2 + phase;
        for (int n = 0; n < 300; ++n) {
          ASSERT_NEAR(dst[n].re, Triangle(3, h, 2 * Pi * f * n + phase), 1e-9) << h << " " << f << " " << n;
          // With phase 0 the imaginary part starts at 0 and rising for every h, since the middle
          // of the rising slope is always halfway from -A to +A.
          ASSERT_NEAR(dst[n].im, Triangle(3, h, 2 * Pi * f * n + imagStart), 1e-9) << h << " " << f << " " << n;
        }
      }
    }
  }
}

TEST(TriangleDirect, OtherTypesRoundOrTruncateTheSameWave) {
  std::vector<Float64> wave(200);
  std::vector<Float32> single(200);
  std::vector<Int16> integer(200);
  std::vector<ComplexInt16> complex(200);
  Float64 p64 = 1;
  Float32 p32 = 1, p16 = 1, p16c = 1;
  ASSERT_EQ(vrksTriangle_Direct_64f(wave.data(), 200, 1000, 0.03, 0.5, &p64), StatusOk);
  ASSERT_EQ(vrksTriangle_Direct_32f(single.data(), 200, 1000, 0.03f, 0.5f, &p32), StatusOk);
  ASSERT_EQ(vrksTriangle_Direct_16s(integer.data(), 200, 1000, 0.03f, 0.5f, &p16), StatusOk);
  ASSERT_EQ(vrksTriangle_Direct_16sc(complex.data(), 200, 1000, 0.03f, 0.5f, &p16c), StatusOk);
  for (int n = 0; n < 200; ++n) {
    EXPECT_NEAR(single[n], wave[n], 1e-2) << n;  // The Float32 parameters differ a little.
    // The reference is the Float32 wave and not the Float64 one, because both calls get the same
    // rounded parameters; one unit covers a value lying close to an integer.
    EXPECT_NEAR(integer[n], std::trunc(Float64(single[n])), 1) << n;
    EXPECT_EQ(complex[n].re, integer[n]) << n;
  }
  EXPECT_EQ(p16, p32);
}

TEST(TriangleDirect, ZeroFrequencyIsConstantAndAPhaseAtTheBottomStartsThere) {
  std::vector<Float64> dst(5);
  Float64 phase = 2.0;
  ASSERT_EQ(vrksTriangle_Direct_64f(dst.data(), 5, 2, 0, 1.0, &phase), StatusOk);
  EXPECT_EQ(dst, std::vector<Float64>(5, dst[0]));
  EXPECT_EQ(phase, 2.0);
  // For h = 1 the bottom is at π + 1, so the first sample must be exactly -2. The next lies 0.0628
  // rad up the rising slope, near -1.88.
  phase = 3.141592653589793 + 1.0;
  ASSERT_EQ(vrksTriangle_Direct_64f(dst.data(), 2, 2, 0.01, 1.0, &phase), StatusOk);
  EXPECT_EQ(dst[0], -2);
  EXPECT_GT(dst[1], -2);
}

TEST(TriangleDirect, LongStepsStayWithinTheMagnitude) {
  // One slope is then only about 0.0000027 rad wide while a step is about 3.141 rad. A step can
  // jump over the whole slope, and a wrong turn there would show as a value beyond 5.
  for (const Float64 h : {-3.14159, 3.14159}) {
    std::vector<Float64> dst(1000);
    Float64 phase = 1;
    ASSERT_EQ(vrksTriangle_Direct_64f(dst.data(), 1000, 5, 0.4999, h, &phase), StatusOk);
    for (const Float64 v : dst) ASSERT_LE(std::fabs(v), 5 + 1e-9);
  }
}

TEST(TriangleDirect, AnAsymmetryOfMinusPiGivesARisingSawtooth) {
  std::vector<Float64> dst(100);
  Float64 phase = 0;
  ASSERT_EQ(vrksTriangle_Direct_64f(dst.data(), 100, 1, 0.0123, -3.141592653589793, &phase), StatusOk);
  // The formula wraps between n = 81 (0.9963 of a turn) and n = 82 (1.0086), so the jump from the
  // top back to -1 is covered as well.
  for (int n = 0; n < 100; ++n) EXPECT_NEAR(dst[n], -1 + 2 * std::fmod(0.0123L * n, 1.0L), 1e-9) << n;
}

TEST(TriangleDirect, ChecksInTheOrderOfTheArguments) {
  Float32 x[2];
  const auto call = [&](Float32 magn, Float32 f, Float32 h, Float32 phase) {
    return vrksTriangle_Direct_32f(x, 2, magn, f, h, &phase);
  };
  EXPECT_EQ(vrksTriangle_Direct_32f(x, 2, 1, 0, 0, nullptr), StatusNullPointer);
  // Each of these calls is also wrong in a later argument where it can be, so the status shows
  // which check comes first: magnitude, frequency, asymmetry, phase.
  EXPECT_EQ(call(0, 0.7f, 0, 0), StatusBadTriangleMagnitude);
  EXPECT_EQ(call(1, 0.7f, 9, 0), StatusBadTriangleFreq);
  EXPECT_EQ(call(1, 0.1f, 9, -1), StatusBadTriangleAsymmetry);
  EXPECT_EQ(call(1, 0.1f, 0, -1), StatusBadTrianglePhase);
  // The Float32 nearest to π is slightly above π and is refused, while its neighbour towards zero
  // is accepted.
  EXPECT_EQ(call(1, 0.1f, -3.1415927f, 0), StatusBadTriangleAsymmetry);
  EXPECT_EQ(call(1, 0.1f, -3.1415925f, 0), StatusOk);
  EXPECT_EQ(call(1, 0.1f, 3.1415925f, 0), StatusOk);
  ComplexFloat32 z[2];
  Float32 phase = 0;
  EXPECT_EQ(vrksTriangle_Direct_32fc(z, 2, 1, 0.5f, 0, &phase), StatusBadTriangleFreq);
  EXPECT_EQ(vrksTriangle_Direct_32fc(nullptr, 2, 1, 0.1f, 0, &phase), StatusNullPointer);
  EXPECT_EQ(vrksTriangle_Direct_32fc(z, 0, 1, 0.1f, 0, &phase), StatusBadLength);
  Float64 y[2], phase64 = 0;
  // The Float64 nearest to π lies just below π, so here the same limit lets it through.
  EXPECT_EQ(vrksTriangle_Direct_64f(y, 2, 1, 0.1, -3.141592653589793, &phase64), StatusOk);
}

TEST(TriangleQ15, TheStateContinuesAndRoundsWhereTheDirectFormTruncates) {
  std::vector<Int16> direct(8), whole(8), parts(8);
  ASSERT_EQ(vrksTriangleQ15_Direct_16s(direct.data(), 8, 10000, 2000, 70000, -30000), StatusOk);
  int size = 0;
  ASSERT_EQ(vrksTriangleGetStateSizeQ15_16s(&size), StatusOk);
  ASSERT_EQ(size, 136);
  std::vector<UInt8> memory(size + 3);
  // The offset of 3 makes the address odd, so initialisation and generation must cope with memory
  // of any alignment.
  auto* state = reinterpret_cast<TriangleStateQ15*>(memory.data() + 3);
  ASSERT_EQ(vrksTriangleInitQ15_16s(state, 10000, 2000, 70000, -30000), StatusOk);
  ASSERT_EQ(vrksTriangleQ15_16s(whole.data(), 8, state), StatusOk);
  // Initialising again goes back to sample 0; without it the parts would carry on from sample 8
  // and differ from whole.
  ASSERT_EQ(vrksTriangleInitQ15_16s(state, 10000, 2000, 70000, -30000), StatusOk);
  ASSERT_EQ(vrksTriangleQ15_16s(parts.data(), 3, state), StatusOk);
  ASSERT_EQ(vrksTriangleQ15_16s(parts.data() + 3, 5, state), StatusOk);
  EXPECT_EQ(parts, whole);
  for (int n = 0; n < 8; ++n) EXPECT_LE(std::abs(whole[n] - direct[n]), 1) << n;
  EXPECT_EQ(vrksTriangleFree(state), StatusOk);

  TriangleStateQ15* allocated = nullptr;
  ASSERT_EQ(vrksTriangleInitAllocQ15_16s(&allocated, 10000, 2000, 70000, -30000), StatusOk);
  ASSERT_EQ(vrksTriangleQ15_16s(parts.data(), 8, allocated), StatusOk);
  EXPECT_EQ(parts, whole);
  EXPECT_EQ(vrksTriangleFree(allocated), StatusOk);
}

TEST(TriangleQ15, RefusesBadArguments) {
  Int16 x[2];
  for (const auto& [magn, freq, phase, asym, expected] :
       {std::tuple{0, 0, 0, 0, StatusBadTriangleMagnitude}, std::tuple{1, 16384, 0, 0, StatusBadTriangleFreq},
        std::tuple{1, 0, 205887, 0, StatusBadTrianglePhase}, std::tuple{1, 0, 0, 102944, StatusBadTriangleAsymmetry},
        std::tuple{1, 0, 0, -102944, StatusBadTriangleAsymmetry}, std::tuple{1, 16383, 205886, -102943, StatusOk}}) {
    EXPECT_EQ(vrksTriangleQ15_Direct_16s(x, 2, Int16(magn), Int16(freq), phase, asym), expected);
    UInt8 memory[136];
    EXPECT_EQ(
        vrksTriangleInitQ15_16s(reinterpret_cast<TriangleStateQ15*>(memory), Int16(magn), Int16(freq), phase, asym),
        expected);
  }
  TriangleStateQ15* state = nullptr;
  FailAllocation(1);
  EXPECT_EQ(vrksTriangleInitAllocQ15_16s(&state, 1, 0, 0, 0), StatusNoMemory);
  EXPECT_EQ(state, nullptr);
  // Thirty-four words fill the 136 bytes of a state, but the first word is not that of a triangle
  // state, so both calls must refuse the block.
  UInt32 wrong[34] = {0x434D4148};
  EXPECT_EQ(vrksTriangleQ15_16s(x, 2, reinterpret_cast<TriangleStateQ15*>(wrong)), StatusWrongContextKind);
  EXPECT_EQ(vrksTriangleFree(reinterpret_cast<TriangleStateQ15*>(wrong)), StatusWrongContextKind);
  EXPECT_EQ(vrksTriangleFree(nullptr), StatusNullPointer);
  EXPECT_EQ(vrksTriangleGetStateSizeQ15_16s(nullptr), StatusNullPointer);
  // The magnitude is 0 too, so this shows that the length is checked before it.
  EXPECT_EQ(vrksTriangleQ15_Direct_16s(x, 0, 0, 0, 0, 0), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

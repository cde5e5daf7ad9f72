#include "support/support.h"

namespace vrks::test {
namespace {

std::vector<Float32> Ramp(int n) {
  std::vector<Float32> x(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) x[size_t(i)] = Float32(i);
  return x;
}

/// v as an element of T; a complex element carries -v in its imaginary part.
template <class T>
std::vector<T> As(const std::vector<Float32>& values) {
  std::vector<T> out;
  for (const Float32 v : values) {
    if constexpr (IsComplex<T>) {
      out.push_back({Part<T>(v), Part<T>(-v)});
    } else {
      out.push_back(T(v));
    }
  }
  return out;
}

/// The element type of a sampling call.
template <class T, class... A>
T ElementOf(StatusCode (*)(const T*, A...));

struct DownCase {
  int srcLen, factor, phase;
  std::vector<Float32> expected;
  int nextPhase;
};

TEST(SampleDown, KeepsTheGridAndCarriesThePhase) {
  const DownCase cases[] = {
      {10, 3, 1, {1, 4, 7}, 0},
      {10, 4, 3, {3, 7}, 1},
      {10, 4, 1, {1, 5, 9}, 3},
      {2, 5, 3, {}, 1},
      {10, 1, 0, Ramp(10), 0},
      {10, INT32_MAX, 0, {0}, INT32_MAX - 10},
      {10, INT32_MAX, 5, {5}, INT32_MAX - 5},  // the next position lies past 2^31
  };
  const auto expectEvery = [&](auto down) {
    using T = decltype(ElementOf(down));
    for (const DownCase& c : cases) {
      const std::vector<T> src = As<T>(Ramp(c.srcLen));
      std::vector<T> dst(c.expected.size() + 1);
      int dstLen = -1, phase = c.phase;
      ASSERT_EQ(down(src.data(), c.srcLen, dst.data(), &dstLen, c.factor, &phase), StatusOk);
      ASSERT_EQ(dstLen, Length(c.expected));
      dst.resize(c.expected.size());
      EXPECT_EQ(dst, As<T>(c.expected)) << c.factor << " " << c.phase;
      EXPECT_EQ(phase, c.nextPhase);
    }
  };
  expectEvery(vrksSampleDown_16s);
  expectEvery(vrksSampleDown_16sc);
  expectEvery(vrksSampleDown_32f);
  expectEvery(vrksSampleDown_32fc);
  expectEvery(vrksSampleDown_64f);
  expectEvery(vrksSampleDown_64fc);
}

TEST(SampleDown, ChecksInOrderAndWritesNothingOnFailure) {
  ComplexFloat64 src[4] = {}, dst[4] = {};
  int dstLen = 7, phase = 0;
  ExpectRefusesNulls(vrksSampleDown_64fc, src, 4, dst, &dstLen, 2, &phase);
  EXPECT_EQ(vrksSampleDown_64fc(src, 0, dst, &dstLen, 2, &phase), StatusBadLength);
  EXPECT_EQ(vrksSampleDown_64fc(src, 4, dst, &dstLen, 0, &phase), StatusBadSampleFactor);
  phase = 3;
  EXPECT_EQ(vrksSampleDown_64fc(src, 4, dst, &dstLen, 3, &phase), StatusBadSamplePhase);
  phase = -1;
  EXPECT_EQ(vrksSampleDown_64fc(src, 4, dst, &dstLen, 3, &phase), StatusBadSamplePhase);
  EXPECT_EQ(dstLen, 7);
  EXPECT_EQ(phase, -1);
}

TEST(SampleUp, StuffsZerosAroundThePhase) {
  const Float32 src[2] = {5, 6};
  std::vector<Float32> dst(6, -1.0f);
  int dstLen = 0;
  const int phase1 = 1, phase2 = 2;
  ASSERT_EQ(vrksSampleUp_32f(src, 2, dst.data(), &dstLen, 3, &phase1), StatusOk);
  EXPECT_EQ(dst, (std::vector<Float32>{0, 5, 0, 0, 6, 0}));
  EXPECT_EQ(dstLen, 6);
  ASSERT_EQ(vrksSampleUp_32f(src, 2, dst.data(), &dstLen, 3, &phase2), StatusOk);
  EXPECT_EQ(dst, (std::vector<Float32>{0, 0, 5, 0, 0, 6}));
  std::vector<ComplexInt16> z = {{1, -2}, {3, 4}}, out(2);
  const int phase0 = 0;
  ASSERT_EQ(vrksSampleUp_16sc(z.data(), 2, out.data(), &dstLen, 1, &phase0), StatusOk);
  EXPECT_EQ(out, z);
  const auto expectUp = [&](auto up) {
    using T = decltype(ElementOf(up));
    const std::vector<T> x = As<T>({5, 6});
    std::vector<T> y(6, As<T>({-1})[0]);
    ASSERT_EQ(up(x.data(), 2, y.data(), &dstLen, 3, &phase1), StatusOk);
    EXPECT_EQ(dstLen, 6);
    EXPECT_EQ(y, As<T>({0, 5, 0, 0, 6, 0}));
  };
  expectUp(vrksSampleUp_32fc);
  expectUp(vrksSampleUp_64f);
  expectUp(vrksSampleUp_64fc);
}

TEST(SampleUp, RefusesACountBeyondTheInt32Range) {
  Int16 src[4] = {1, 2, 3, 4}, dst[1] = {9};
  int dstLen = 7;
  const int phase = 0, badPhase = 4;
  EXPECT_EQ(vrksSampleUp_16s(src, 4, dst, &dstLen, 1 << 30, &phase), StatusBadLength);
  EXPECT_EQ(dstLen, 7);
  EXPECT_EQ(dst[0], 9);
  EXPECT_EQ(vrksSampleUp_16s(src, 4, dst, &dstLen, 0, &phase), StatusBadSampleFactor);
  EXPECT_EQ(vrksSampleUp_16s(src, 4, dst, &dstLen, 4, &badPhase), StatusBadSamplePhase);
  EXPECT_EQ(vrksSampleUp_16s(src, 4, dst, &dstLen, 2, nullptr), StatusNullPointer);
}

TEST(SumWindow, SumsExactlyAndReadsOnlyTheWindows) {
  const std::vector<Int16> x = {1, 2, 3, 4, 5};
  std::vector<Float32> dst(3);
  ASSERT_EQ(vrksSumWindow_16s32f(x.data(), dst.data(), 3, 3), StatusOk);
  EXPECT_EQ(dst, (std::vector<Float32>{6, 9, 12}));
  ASSERT_EQ(vrksSumWindow_16s32f(x.data(), dst.data(), 3, 1), StatusOk);
  EXPECT_EQ(dst, (std::vector<Float32>{1, 2, 3}));
  const std::vector<UInt8> bytes = {255, 255};
  ASSERT_EQ(vrksSumWindow_8u32f(bytes.data(), dst.data(), 1, 2), StatusOk);
  EXPECT_EQ(dst[0], 510.0f);
  const std::vector<Int16> low(size_t(1) << 20, -32768);
  ASSERT_EQ(vrksSumWindow_16s32f(low.data(), dst.data(), 1, 1 << 20), StatusOk);
  EXPECT_EQ(dst[0], -34359738368.0f);
  EXPECT_EQ(vrksSumWindow_16s32f(x.data(), dst.data(), 1, 0), StatusBadWindowLength);
  EXPECT_EQ(vrksSumWindow_16s32f(x.data(), dst.data(), 0, 1), StatusBadLength);
  EXPECT_EQ(vrksSumWindow_16s32f(nullptr, dst.data(), 1, 1), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

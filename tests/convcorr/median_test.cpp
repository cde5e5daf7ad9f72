#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

#include "support/support.h"

namespace vrks::test {
namespace {

/// The definition: the median of the window under the edge rule, from a sorted copy.
template <class T>
std::vector<T> Medians(const std::vector<T>& x, int mask) {
  const int w = mask % 2 ? mask : mask - 1, half = (w - 1) / 2, len = Length(x);
  std::vector<T> out = x;
  if (w == 1 || len < 3) return out;
  for (int i = 1; i < len - 1; ++i) {
    std::vector<T> window;
    for (int k = i - half; k <= i + half; ++k) window.push_back(x[size_t(std::clamp(k, 0, len - 1))]);
    std::nth_element(window.begin(), window.begin() + half, window.end());
    out[size_t(i)] = window[size_t(half)];
  }
  return out;
}

template <class T>
class Median : public testing::Test {};
using Types = testing::Types<UInt8, Int16, Int32, Float32, Float64>;
TYPED_TEST_SUITE(Median, Types);

template <class T>
StatusCode FilterInPlace(T* x, int len, int mask) {
  if constexpr (std::same_as<T, UInt8>) return vrksFilterMedian_8u_I(x, len, mask);
  if constexpr (std::same_as<T, Int16>) return vrksFilterMedian_16s_I(x, len, mask);
  if constexpr (std::same_as<T, Int32>) return vrksFilterMedian_32s_I(x, len, mask);
  if constexpr (std::same_as<T, Float32>) return vrksFilterMedian_32f_I(x, len, mask);
  if constexpr (std::same_as<T, Float64>) return vrksFilterMedian_64f_I(x, len, mask);
}

template <class T>
StatusCode Filter(const T* src, T* dst, int len, int mask) {
  if constexpr (std::same_as<T, UInt8>) return vrksFilterMedian_8u(src, dst, len, mask);
  if constexpr (std::same_as<T, Int16>) return vrksFilterMedian_16s(src, dst, len, mask);
  if constexpr (std::same_as<T, Int32>) return vrksFilterMedian_32s(src, dst, len, mask);
  if constexpr (std::same_as<T, Float32>) return vrksFilterMedian_32f(src, dst, len, mask);
  if constexpr (std::same_as<T, Float64>) return vrksFilterMedian_64f(src, dst, len, mask);
}

TYPED_TEST(Median, MatchesTheDefinitionForEveryMask) {
  using T = TypeParam;
  std::mt19937 random(7);
  // Few distinct values, so that windows hold ties, and many, so that a median one rank off shows.
  for (const int spread : {23, 251}) {
    for (int len : {1, 2, 3, 4, 5, 9, 40, 700, 2100}) {
      std::vector<T> x(static_cast<size_t>(len));
      for (T& v : x) v = T(int(random() % unsigned(spread)) - (std::is_signed_v<T> ? spread / 2 : 0));
      for (int mask : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 31, 64, 1001}) {
        std::vector<T> y = x;
        EXPECT_EQ(FilterInPlace(y.data(), len, mask), mask % 2 ? StatusOk : StatusWarnEvenMask);
        EXPECT_EQ(y, Medians(x, mask)) << "spread " << spread << " len " << len << " mask " << mask;
        std::vector<T> z(static_cast<size_t>(len));
        EXPECT_EQ(Filter(x.data(), z.data(), len, mask), mask % 2 ? StatusOk : StatusWarnEvenMask);
        EXPECT_EQ(z, y);
      }
    }
  }
}

// The networks deal a chunk's outputs to the lanes in runs of whole groups of up to eight outputs: every count of
// outputs left over in a run, in the first chunk and after a whole one.
TYPED_TEST(Median, EveryLengthAroundTheGroupsOfOutputs) {
  using T = TypeParam;
  std::mt19937 random(11);
  for (int len = 1; len < 300; ++len) {
    std::vector<T> x(static_cast<size_t>(len));
    for (T& v : x) v = T(int(random() % 41u));
    for (int mask : {7, 9, 11, 13, 15}) {
      std::vector<T> y(static_cast<size_t>(len));
      ASSERT_EQ(Filter(x.data(), y.data(), len, mask), StatusOk);
      EXPECT_EQ(y, Medians(x, mask)) << "len " << len << " mask " << mask;
    }
  }
}

// The out-of-place forms read a source apart from the destination where it lies, in chunks of hundreds of outputs,
// and filter the copy where the two overlap, either way round.
TYPED_TEST(Median, ArraysApartOrOverlapping) {
  using T = TypeParam;
  constexpr int Len = 3000;
  std::mt19937 random(5);
  std::vector<T> buffer(Len + 700);
  for (T& v : buffer) v = T(int(random() % 97u));
  for (const int mask : {5, 7, 15, 31}) {
    for (const int shift : {-600, -1, 0, 1, 600}) {
      std::vector<T> y = buffer;
      const int from = shift < 0 ? -shift : 0;
      const std::vector<T> x(y.begin() + from, y.begin() + from + Len);
      ASSERT_EQ(Filter(y.data() + from, y.data() + from + shift, Len, mask), StatusOk);
      const std::vector<T> z(y.begin() + from + shift, y.begin() + from + shift + Len);
      EXPECT_EQ(z, Medians(x, mask)) << "mask " << mask << " shift " << shift;
    }
    // Exactly as long as they say, so that a read past the source shows.
    const std::vector<T> source(buffer.begin(), buffer.begin() + Len);
    std::vector<T> apart(Len);
    ASSERT_EQ(Filter(source.data(), apart.data(), Len, mask), StatusOk);
    EXPECT_EQ(apart, Medians(source, mask)) << "mask " << mask;
  }
}

TYPED_TEST(Median, RefusesBadArgumentsAndFailsCleanly) {
  using T = TypeParam;
  std::vector<T> x = {9, 1, 8, 2, 7, 7, 3, 4}, y(8);
  EXPECT_EQ(FilterInPlace<T>(nullptr, 8, 3), StatusNullPointer);
  EXPECT_EQ(FilterInPlace(x.data(), 0, 3), StatusBadLength);
  EXPECT_EQ(FilterInPlace(x.data(), 8, 0), StatusBadLength);
  EXPECT_EQ(Filter<T>(x.data(), nullptr, 8, 3), StatusNullPointer);
  const std::vector<T> kept = x;
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] {
              y = kept;
              const StatusCode status = FilterInPlace(y.data(), 8, 7);
              if (status == StatusNoMemory) {
                EXPECT_EQ(y, kept);
              }
              return status;
            }),
            1);
  // The out-of-place form has then copied the source.
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] {
              std::fill(y.begin(), y.end(), T(5));
              const StatusCode status = Filter(kept.data(), y.data(), 8, 7);
              if (status == StatusNoMemory) {
                EXPECT_EQ(y, kept);
              }
              return status;
            }),
            1);
  // Small windows allocate nothing.
  const int requests = core.requests;
  EXPECT_EQ(FilterInPlace(x.data(), 8, 5), StatusOk);
  EXPECT_EQ(core.requests, requests);
}

TEST(Median, WorkedValuesAndAHugeMask) {
  std::vector<Int32> x = {9, 1, 8, 2, 7};
  EXPECT_EQ(vrksFilterMedian_32s_I(x.data(), 5, 3), StatusOk);
  EXPECT_EQ(x, (std::vector<Int32>{9, 8, 2, 7, 7}));
  // Half the mask is limited to len - 1: at once, and with no allocation beyond the window of 2·len - 1.
  x = {9, 1, 8, 2, 7};
  EXPECT_EQ(vrksFilterMedian_32s_I(x.data(), 5, INT32_MAX), StatusOk);
  EXPECT_EQ(x, (std::vector<Int32>{9, 8, 7, 7, 7}));
  EXPECT_LE(core.lastBytes, 16 * sizeof(Int32) * 2);
}

/// The sorted window's order: by value, NaNs above every number, values that compare equal in the order they came.
template <class T>
std::vector<T> StableMedians(const std::vector<T>& x, int w) {
  const int half = (w - 1) / 2, len = Length(x);
  std::vector<T> out = x;
  for (int i = 1; i < len - 1; ++i) {
    std::vector<T> window;
    for (int k = i - half; k <= i + half; ++k) window.push_back(x[size_t(std::clamp(k, 0, len - 1))]);
    std::stable_sort(window.begin(), window.end(), [](T a, T b) { return !std::isnan(a) && (std::isnan(b) || a < b); });
    out[size_t(i)] = window[size_t(half)];
  }
  return out;
}

template <class T>
std::vector<UInt64> Bits(const std::vector<T>& x) {
  std::vector<UInt64> bits;
  for (T v : x)
    bits.push_back(std::same_as<T, Float32> ? std::bit_cast<UInt32>(Float32(v)) : std::bit_cast<UInt64>(Float64(v)));
  return bits;
}

// Zeros of both signs and NaNs in some stretches only, so that one call meets windows of every kind: the bits of each
// median are those of the sorted window.
TYPED_TEST(Median, SignedZerosAndNaNsKeepTheOrderOfTheSortedWindow) {
  using T = TypeParam;
  if constexpr (std::floating_point<T>) {
    std::mt19937 random(11);
    std::vector<T> x(1500);
    for (size_t i = 0; i < x.size(); ++i) {
      const int r = int(random() % 9) - 4;
      x[i] = T(r);
      if (r == 0 && i >= 300 && i < 900) x[i] = random() % 2 ? T(-0.0) : T(0);
      if (i >= 1100 && i < 1200 && random() % 40 == 0) x[i] = NaN<T>;
    }
    for (int mask : {7, 8, 9, 11, 13, 15}) {
      std::vector<T> y(x.size());
      ASSERT_EQ(Filter(x.data(), y.data(), Length(x), mask), mask % 2 ? StatusOk : StatusWarnEvenMask);
      EXPECT_EQ(Bits(y), Bits(StableMedians(x, mask % 2 ? mask : mask - 1))) << "mask " << mask;
    }
  }
}

TEST(Median, ANaNSpoilsOnlyTheWindowsThatHoldIt) {
  const Float32 nan = NaN<Float32>;
  std::vector<Float32> x = {8, nan, 2, 8, 2, 4, 6, 5, 0, 0};
  ASSERT_EQ(vrksFilterMedian_32f_I(x.data(), 10, 7), StatusOk);
  EXPECT_EQ(std::vector<Float32>(x.begin() + 5, x.end() - 1), (std::vector<Float32>{4, 4, 2, 0}));
  std::vector<Float64> y(300);
  std::mt19937 random(3);
  for (Float64& v : y) v = Float64(random() % 1000) - 500;
  for (size_t i = 40; i < 300; i += 53) y[i] = NaN<Float64>;
  std::vector<Float64> z = y;
  ASSERT_EQ(vrksFilterMedian_64f_I(z.data(), 300, 9), StatusOk);
  for (int i = 1; i < 299; ++i) {
    bool clean = true;
    for (int k = std::max(0, i - 4); k <= std::min(299, i + 4); ++k) clean = clean && !std::isnan(y[size_t(k)]);
    if (clean) {
      EXPECT_EQ(z[size_t(i)], Medians(y, 9)[size_t(i)]) << i;
    }
  }
}

}  // namespace
}  // namespace vrks::test

#include <cfloat>

#include "common/int128.h"
#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

/// x·2^-shift rounded half to even and saturated to T, from exact integers.
template <class T>
T Rhe(long double x, int shift) {
  const long double v = std::ldexp(x, -shift);
  long double r = std::nearbyint(v);  // the default rounding mode is to nearest even
  r = std::min<long double>(std::max<long double>(r, Lowest<T>), Highest<T>);
  return T(r);
}

template <class T>
class HaarInt : public testing::Test {};
using IntTypes = testing::Types<Int8, Int16, Int32, Int64>;
TYPED_TEST_SUITE(HaarInt, IntTypes);

template <class T>
StatusCode Fwd(const T* src, int len, T* low, T* high, int sf);
template <class T>
StatusCode Inv(const T* low, const T* high, T* dst, int len, int sf);
/// The plain forms, which scale by nothing.
template <class T>
StatusCode FwdPlain(const T* src, int len, T* low, T* high);
template <class T>
StatusCode InvPlain(const T* low, const T* high, T* dst, int len);
#define VRKS_HAAR(T, s)                                                     \
  template <>                                                               \
  StatusCode Fwd<T>(const T* src, int len, T* low, T* high, int sf) {       \
    return vrksWTHaarFwd_##s##_Sfs(src, len, low, high, sf);                \
  }                                                                         \
  template <>                                                               \
  StatusCode Inv<T>(const T* low, const T* high, T* dst, int len, int sf) { \
    return vrksWTHaarInv_##s##_Sfs(low, high, dst, len, sf);                \
  }                                                                         \
  template <>                                                               \
  StatusCode FwdPlain<T>(const T* src, int len, T* low, T* high) {          \
    return vrksWTHaarFwd_##s(src, len, low, high);                          \
  }                                                                         \
  template <>                                                               \
  StatusCode InvPlain<T>(const T* low, const T* high, T* dst, int len) {    \
    return vrksWTHaarInv_##s(low, high, dst, len);                          \
  }
VRKS_HAAR(Int8, 8s)
VRKS_HAAR(Int16, 16s)
VRKS_HAAR(Int32, 32s)
VRKS_HAAR(Int64, 64s)
#undef VRKS_HAAR

// Against the rule in exact arithmetic (long double holds every 65-bit sum of Int64 values only approximately, so the
// 64-bit type uses inputs of at most 62 bits there).
TYPED_TEST(HaarInt, MatchesTheExactRuleAtEveryScaleFactor) {
  using T = TypeParam;
  auto src = Noise<T>(9, 11);
  if constexpr (sizeof(T) == 8)
    for (auto& v : src) v >>= 2;
  src[0] = Lowest<T> >> (sizeof(T) == 8 ? 2 : 0);
  src[1] = Highest<T> >> (sizeof(T) == 8 ? 2 : 0);
  for (const int sf : {0, 1, 2, 5, -1, -3, 7, 15, 31, 40, 63, 66, -40, -70, 1000, -1000}) {
    std::vector<T> low(5), high(4), back(9);
    ASSERT_EQ(Fwd<T>(src.data(), 9, low.data(), high.data(), sf), 0);
    for (int k = 0; k < 4; ++k) {
      const long double x0 = src[2 * k], x1 = src[2 * k + 1];
      EXPECT_EQ(low[k], Rhe<T>(x0 + x1, std::clamp(sf, -80, 80) + 1)) << "sf " << sf << " k " << k;
      EXPECT_EQ(high[k], Rhe<T>(x1 - x0, std::clamp(sf, -80, 80) + 1)) << "sf " << sf << " k " << k;
    }
    EXPECT_EQ(low[4], Rhe<T>(src[8], std::clamp(sf, -80, 80)));
    ASSERT_EQ(Inv<T>(src.data(), src.data() + 5, back.data(), 9, sf), 0);
    for (int k = 0; k < 4; ++k) {
      const long double l = src[k], h = src[5 + k];
      EXPECT_EQ(back[2 * k], Rhe<T>(l - h, std::clamp(sf, -80, 80))) << "sf " << sf << " k " << k;
      EXPECT_EQ(back[2 * k + 1], Rhe<T>(l + h, std::clamp(sf, -80, 80))) << "sf " << sf << " k " << k;
    }
    EXPECT_EQ(back[8], Rhe<T>(src[4], std::clamp(sf, -80, 80)));
    if (sf == 0) {
      // The plain forms are the scaled ones at 0.
      std::vector<T> plainLow(5), plainHigh(4), plainBack(9);
      ASSERT_EQ(FwdPlain<T>(src.data(), 9, plainLow.data(), plainHigh.data()), 0);
      ASSERT_EQ(InvPlain<T>(src.data(), src.data() + 5, plainBack.data(), 9), 0);
      EXPECT_EQ(plainLow, low);
      EXPECT_EQ(plainHigh, high);
      EXPECT_EQ(plainBack, back);
    }
  }
}

/// The rule written out: v·2^-bits for an exact v (|v| ≤ 2^65), rounded half to even and saturated to T.
template <class T>
T Rule(Int128 v, Int64 bits) {
  const Int128 low = Lowest<T>, high = Highest<T>;
  const auto saturated = [&](Int128 x) { return T(x < low ? low : x > high ? high : x); };
  if (bits <= 0) {
    // Beyond 62 every value but 0 leaves every type.
    if (-bits > 62) return saturated(v > 0 ? high : v < 0 ? low : Int128(0));
    return saturated(v << int(-bits));
  }
  if (bits > 67) return 0;  // less than a quarter
  const int b = int(bits);
  const Int128 floor = v >> b, rest = v - (floor << b), half = Int128(1) << (b - 1);
  const bool up = rest > half || (rest == half && (floor & 1) != 0);
  return saturated(up ? floor + 1 : floor);
}

/// Both directions on src at sf against the rule: the forward of src, and the inverse of src read as its low values
/// followed by its high ones.
template <class T>
void ExpectRule(const std::vector<T>& src, int sf) {
  const int len = int(src.size()), pairs = len / 2;
  const Int64 s = std::clamp(sf, -80, 80);
  std::vector<T> low((len + 1) / 2), high(pairs), back(len);
  T none;  // the high values of one sample, of which there are none
  ASSERT_EQ(Fwd<T>(src.data(), len, low.data(), pairs != 0 ? high.data() : &none, sf), 0);
  for (int k = 0; k < pairs; ++k) {
    const Int128 x0 = src[2 * k], x1 = src[2 * k + 1];
    ASSERT_EQ(low[k], Rule<T>(x0 + x1, s + 1)) << "forward len " << len << " sf " << sf << " k " << k;
    ASSERT_EQ(high[k], Rule<T>(x1 - x0, s + 1)) << "forward len " << len << " sf " << sf << " k " << k;
  }
  if (len % 2 != 0) {
    ASSERT_EQ(low[pairs], Rule<T>(src[len - 1], s)) << "forward odd, len " << len << " sf " << sf;
  }
  const T* l = src.data();
  const T* h = src.data() + (len + 1) / 2;
  ASSERT_EQ(Inv<T>(l, h, back.data(), len, sf), 0);
  for (int k = 0; k < pairs; ++k) {
    ASSERT_EQ(back[2 * k], Rule<T>(Int128(l[k]) - h[k], s)) << "inverse len " << len << " sf " << sf << " k " << k;
    ASSERT_EQ(back[2 * k + 1], Rule<T>(Int128(l[k]) + h[k], s)) << "inverse len " << len << " sf " << sf << " k " << k;
  }
  if (len % 2 != 0) {
    ASSERT_EQ(back[len - 1], Rule<T>(l[pairs], s)) << "inverse odd, len " << len << " sf " << sf;
  }
}

/// The scale factors on both sides of every bound of the regions, for both directions: the scale bits b, which are
/// s + 1 forward and s inverse, change region at -Digits, 0, 1, the width and one more; and the extremes.
template <class T>
std::vector<int> RegionBounds() {
  constexpr int W = 8 * sizeof(T), Digits = W - 1;
  std::vector<int> scaleFactors = {INT32_MIN, -1000, 1000, INT32_MAX};
  for (const int b : {-Digits - 2, -Digits - 1, -Digits, -Digits + 1, -2, -1, 0, 1, 2, W - 1, W, W + 1, W + 2})
    scaleFactors.push_back(b - 1), scaleFactors.push_back(b);
  return scaleFactors;
}

// Every pair of extremes (and their neighbours, -1, 0 and 1) in both directions at every region's bounds.
TYPED_TEST(HaarInt, ExtremePairsAtEveryRegion) {
  using T = TypeParam;
  constexpr T Min = Lowest<T>, Max = Highest<T>;
  const T values[] = {Min, T(Min + 1), -1, 0, 1, T(Max - 1), Max};
  std::vector<T> src;
  for (const T a : values)
    for (const T b : values) src.push_back(a), src.push_back(b);
  for (const int sf : RegionBounds<T>()) ExpectRule(src, sf);
}

// Noise, large and near 0, over lengths around the register widths of every build: whole registers, the padded last
// one, and the lone last sample.
TYPED_TEST(HaarInt, LengthsAroundTheRegisters) {
  using T = TypeParam;
  auto noise = Noise<T>(257, 5);
  for (size_t i = 0; i < noise.size(); i += 3) noise[i] = T(noise[i] >> (4 * sizeof(T)));
  noise[3] = Lowest<T>, noise[4] = Highest<T>;
  for (const int len : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 128, 129, 255, 257}) {
    const std::vector<T> src(noise.begin(), noise.begin() + len);
    for (const int sf : RegionBounds<T>()) ExpectRule(src, sf);
  }
}

TEST(Haar, WorkedIntegerValues) {
  struct Case16 {
    Int16 x0, x1;
    int sf;
    Int16 low, high;
  };
  for (const Case16 c : {Case16{0, 3, 0, 2, 2},
                         {1, 2, 0, 2, 0},
                         {0, 1, 0, 0, 0},
                         {-1, 0, 0, 0, 0},
                         {-32768, 32767, 0, 0, 32767},
                         {1, 2, 1, 1, 0},
                         {20000, 20000, -1, 32767, 0}}) {
    const Int16 src[2] = {c.x0, c.x1};
    Int16 low, high;
    ASSERT_EQ(vrksWTHaarFwd_16s_Sfs(src, 2, &low, &high, c.sf), 0);
    EXPECT_EQ(low, c.low) << c.x0 << ", " << c.x1 << " at " << c.sf;
    EXPECT_EQ(high, c.high) << c.x0 << ", " << c.x1 << " at " << c.sf;
    if (c.sf == 0) {
      ASSERT_EQ(vrksWTHaarFwd_16s(src, 2, &low, &high), 0);
      EXPECT_EQ(low, c.low);
      EXPECT_EQ(high, c.high);
    }
  }
  const Int16 odd[3] = {0, 0, 5};
  Int16 low[2], high[1];
  ASSERT_EQ(vrksWTHaarFwd_16s_Sfs(odd, 3, low, high, 1), 0);
  EXPECT_EQ(low[1], 2);
  const Int16 l = 32767, h = -32768;
  Int16 pair[2];
  ASSERT_EQ(vrksWTHaarInv_16s(&l, &h, pair, 2), 0);
  EXPECT_EQ(pair[0], 32767);
  EXPECT_EQ(pair[1], -1);

  struct Case32 {
    Int32 x0, x1;
    int sf;
    Int32 low, high;
  };
  for (const Case32 c : {Case32{INT32_MIN, 2147483646, 0, -1, INT32_MAX},
                         {INT32_MIN, INT32_MAX, 0, 0, INT32_MAX},
                         {1073741824, 1073741824, 31, 0, 0},
                         {5, 5, -33, INT32_MAX, 0},
                         {1, -1, -33, 0, INT32_MIN},
                         {(1 << 30) - 1, 0, -2, INT32_MAX - 1, -(INT32_MAX - 1)}}) {
    const Int32 src[2] = {c.x0, c.x1};
    Int32 lo, hi;
    ASSERT_EQ(vrksWTHaarFwd_32s_Sfs(src, 2, &lo, &hi, c.sf), 0);
    EXPECT_EQ(lo, c.low) << c.x0 << ", " << c.x1 << " at " << c.sf;
    EXPECT_EQ(hi, c.high) << c.x0 << ", " << c.x1 << " at " << c.sf;
  }
  const Int32 one = 1, zero = 0;
  Int32 out[2];
  ASSERT_EQ(vrksWTHaarInv_32s_Sfs(&one, &zero, out, 2, INT32_MIN), 0);
  EXPECT_EQ(out[0], INT32_MAX);
  EXPECT_EQ(out[1], INT32_MAX);
  // Int64 extremes need the 65-bit sum.
  const Int64 wide[2] = {INT64_MIN, INT64_MAX};
  Int64 lo64, hi64;
  ASSERT_EQ(vrksWTHaarFwd_64s(wide, 2, &lo64, &hi64), 0);
  EXPECT_EQ(lo64, 0);
  EXPECT_EQ(hi64, INT64_MAX);
}

TEST(Haar, FloatForms) {
  const std::vector<Float32> x = {1.0f, 4.0f, -2.5f, 0.25f, 7.0f};
  std::vector<Float32> low(3), high(2), back(5);
  ASSERT_EQ(vrksWTHaarFwd_32f(x.data(), 5, low.data(), high.data()), 0);
  EXPECT_EQ(low, (std::vector<Float32>{2.5f, -1.125f, 7.0f}));
  EXPECT_EQ(high, (std::vector<Float32>{1.5f, 1.375f}));
  ASSERT_EQ(vrksWTHaarInv_32f(low.data(), high.data(), back.data(), 5), 0);
  EXPECT_EQ(back, x);
  // Low is x0 + (x1 - x0)/2 from the unrounded half-difference.
  const Float32 pair[2] = {1.0f, 1.0f + 0x1p-23f};
  Float32 lo, hi;
  ASSERT_EQ(vrksWTHaarFwd_32f(pair, 2, &lo, &hi), 0);
  EXPECT_EQ(hi, 0x1p-24f);
  EXPECT_EQ(lo, Float32(1.0 + 0x1p-24));
  const std::vector<Float64> lowWide(low.begin(), low.end()), highWide(high.begin(), high.end());
  std::vector<Float64> backWide(5);
  ASSERT_EQ(vrksWTHaarInv_64f(lowWide.data(), highWide.data(), backWide.data(), 5), 0);
  EXPECT_EQ(backWide, (std::vector<Float64>{1.0, 4.0, -2.5, 0.25, 7.0}));
  // A difference that overflows a double although both results are finite.
  const Float64 extremes[2] = {-DBL_MAX, DBL_MAX};
  Float64 lo64, hi64;
  ASSERT_EQ(vrksWTHaarFwd_64f(extremes, 2, &lo64, &hi64), 0);
  EXPECT_EQ(lo64, 0.0);
  EXPECT_EQ(hi64, DBL_MAX);
  const Float64 infinite[2] = {0.0, Infinity<Float64>};
  ASSERT_EQ(vrksWTHaarFwd_64f(infinite, 2, &lo64, &hi64), 0);
  EXPECT_EQ(hi64, Infinity<Float64>);
  const Float64 single = 3.5;
  ASSERT_EQ(vrksWTHaarFwd_64f(&single, 1, &lo64, nullptr), StatusNullPointer);
  ASSERT_EQ(vrksWTHaarFwd_64f(&single, 1, &lo64, &hi64), 0);
  EXPECT_EQ(lo64, 3.5);
}

TEST(Haar, Checks) {
  Int32 a[2] = {1, 2}, b[2];
  EXPECT_EQ(vrksWTHaarFwd_32s(nullptr, 2, b, b + 1), StatusNullPointer);
  EXPECT_EQ(vrksWTHaarFwd_32s(a, 2, nullptr, b + 1), StatusNullPointer);
  EXPECT_EQ(vrksWTHaarFwd_32s(a, 0, b, b + 1), StatusBadLength);
  EXPECT_EQ(vrksWTHaarInv_32s_Sfs(a, a + 1, nullptr, 2, 0), StatusNullPointer);
  EXPECT_EQ(vrksWTHaarInv_32s_Sfs(a, a + 1, b, -1, 0), StatusBadLength);
  Float32 f[2] = {1, 2};
  EXPECT_EQ(vrksWTHaarInv_32f(f, nullptr, f, 2), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

/*
 * Holds minimum, maximum and magnitude searches to the outcome of a simple left-to-right scan,
 * including which of several equal elements is reported. Awkward produces data full of ties, zeros
 * of both signs and NaNs, Scan derives the expected value and index, and the Expect helpers
 * compare the functions with it over many lengths. Element-wise maxima and minima follow a
 * different tie rule and have their own helper. The order of the largest magnitude is tested with
 * worked values only.
 */
#include <random>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

/// Data that hit the rules: repeated extremes, both zeros, NaNs, and the ends of the integer range.
template <class T>
std::vector<T> Awkward(int len, unsigned seed) {
  std::mt19937 bits(seed);
  std::vector<T> data = Noise<T>(len, seed);
  std::vector<T> specials = {T(1), T(2), Lowest<T>, Highest<T>, T(0)};
  // For integers, Highest, -Highest and Lowest have the same saturated magnitude, so these entries
  // create ties for the magnitude searches.
  if constexpr (std::is_signed_v<T>) specials.insert(specials.end(), {T(-1), T(-2), T(-Highest<T>)});
  if constexpr (std::floating_point<T>) specials.insert(specials.end(), {T(-0.0), NaN<T>, Infinity<T>});
  for (T& x : data) {
    // About half of the elements are replaced from a short list, so nearly all but the shortest
    // vectors contain repeated extremes, and the reported index depends on the tie rule.
    if (bits() % 2) x = specials[bits() % specials.size()];
  }
  return data;
}

template <std::integral T>
Int64 SaturatedMagnitude(T x) {
  // Negating in 64 bits avoids the overflow of -INT_MIN. The limit then brings the magnitude of
  // Lowest back into T: -32768 gives 32768, then 32767.
  return std::min<Int64>(x < 0 ? -Int64(x) : Int64(x), Highest<T>);
}

/// The sequential scan of the definition: the first element whose key is strictly better than all before it.
template <class T, class Key>
std::pair<T, int> Scan(const std::vector<T>& data, bool greatest, Key key) {
  // Starting from the first element settles the NaN rule. Comparisons with NaN are false, so a
  // leading NaN is never replaced and a later one never chosen.
  auto best = key(data[0]);
  int index = 0;
  for (int i = 1; i < Length(data); ++i) {
    // Strict comparison keeps the first of equal keys. As +0 and -0 compare equal, the sign of a
    // zero result is that of the first zero.
    if (greatest ? key(data[i]) > best : key(data[i]) < best) {
      best = key(data[i]);
      index = i;
    }
  }
  return {T(best), index};
}

const auto Itself = [](auto x) { return x; };

// Checks a value-only function and its indexed partner against the same scan, over four data sets
// per length. With magnitudes set, the expected value is the saturated magnitude and not the
// element itself.
template <class T>
void ExpectFinds(StatusCode (*value)(const T*, int, T*), StatusCode (*indexed)(const T*, int, T*, int*), bool greatest,
                 bool magnitudes = false) {
  std::vector<int> lengths;
  for (int len = 1; len <= 80; ++len) lengths.push_back(len);
  lengths.insert(lengths.end(), {127, 128, 129, 255, 256, 257, 1000});
  for (int len : lengths) {
    for (unsigned seed = 0; seed < 4; ++seed) {
      const std::vector<T> data = Awkward<T>(len, 100 * len + seed);
      auto [best, index] = Scan(data, greatest, Itself);
      if constexpr (std::integral<T>) {
        // This has to be a compile-time branch, as SaturatedMagnitude accepts integers only. It
        // replaces both expectations, since the largest magnitude may lie elsewhere than the
        // largest value.
        if (magnitudes) std::tie(best, index) = Scan(data, greatest, [](T x) { return T(SaturatedMagnitude(x)); });
      }
      T found, foundByIndex;
      int position = -1;
      ASSERT_EQ(value(data.data(), len, &found), StatusOk);
      ASSERT_EQ(indexed(data.data(), len, &foundByIndex, &position), StatusOk);
      // Compared by bits because == would fail for two NaNs and would accept a zero of the wrong
      // sign.
      ASSERT_TRUE(SameBits(std::vector<T>{found, foundByIndex}, std::vector<T>{best, best})) << len << "/" << seed;
      ASSERT_EQ(position, index) << len << "/" << seed;
      // The index is optional here: a null pointer for it is accepted. That is why the null checks
      // below are written out for the source and the value alone.
      ASSERT_EQ(indexed(data.data(), len, &found, nullptr), StatusOk);
    }
  }
  T x{};
  int i;
  ExpectRefusesNulls(value, &x, 1, &x);
  EXPECT_EQ(indexed(nullptr, 1, &x, &i), StatusNullPointer);
  EXPECT_EQ(indexed(&x, 1, nullptr, &i), StatusNullPointer);
  EXPECT_EQ(value(&x, 0, &x), StatusBadLength);
  EXPECT_EQ(indexed(&x, -1, &x, &i), StatusBadLength);
}

template <class T>
void ExpectFindsBoth(StatusCode (*both)(const T*, int, T*, T*),
                     StatusCode (*indexed)(const T*, int, T*, int*, T*, int*)) {
  for (int len = 1; len <= 80; ++len) {
    const std::vector<T> data = Awkward<T>(len, len);
    const auto [min, minIndex] = Scan(data, false, Itself);
    const auto [max, maxIndex] = Scan(data, true, Itself);
    // Slots 0 and 1 belong to the plain function, slots 2 and 3 to the indexed one, with the
    // minimum first in each pair. One comparison thus covers both.
    T values[4];
    int indices[2];
    ASSERT_EQ(both(data.data(), len, &values[0], &values[1]), StatusOk);
    ASSERT_EQ(indexed(data.data(), len, &values[2], &indices[0], &values[3], &indices[1]), StatusOk);
    ASSERT_TRUE(SameBits(std::vector<T>(values, values + 4), std::vector<T>{min, max, min, max})) << len;
    ASSERT_EQ(indices[0], minIndex) << len;
    ASSERT_EQ(indices[1], maxIndex) << len;
  }
  T x{};
  int i;
  ExpectRefusesNulls(both, &x, 1, &x, &x);
  ExpectRefusesNulls(indexed, &x, 1, &x, &i, &x, &i);
  EXPECT_EQ(both(&x, 0, &x, &x), StatusBadLength);
}

TEST(Extremes, AreThoseOfTheSequentialScan) {
  ExpectFinds(vrksMax_16s, vrksMaxIndx_16s, true);
  ExpectFinds(vrksMax_32s, vrksMaxIndx_32s, true);
  ExpectFinds(vrksMax_32f, vrksMaxIndx_32f, true);
  ExpectFinds(vrksMax_64f, vrksMaxIndx_64f, true);
  ExpectFinds(vrksMin_16s, vrksMinIndx_16s, false);
  ExpectFinds(vrksMin_32s, vrksMinIndx_32s, false);
  ExpectFinds(vrksMin_32f, vrksMinIndx_32f, false);
  ExpectFinds(vrksMin_64f, vrksMinIndx_64f, false);
  ExpectFinds(vrksMaxAbs_16s, vrksMaxAbsIndx_16s, true, true);
  ExpectFinds(vrksMaxAbs_32s, vrksMaxAbsIndx_32s, true, true);
  ExpectFinds(vrksMinAbs_16s, vrksMinAbsIndx_16s, false, true);
  ExpectFinds(vrksMinAbs_32s, vrksMinAbsIndx_32s, false, true);
  ExpectFindsBoth(vrksMinMax_8u, vrksMinMaxIndx_8u);
  ExpectFindsBoth(vrksMinMax_16s, vrksMinMaxIndx_16s);
  ExpectFindsBoth(vrksMinMax_16u, vrksMinMaxIndx_16u);
  ExpectFindsBoth(vrksMinMax_32s, vrksMinMaxIndx_32s);
  ExpectFindsBoth(vrksMinMax_32u, vrksMinMaxIndx_32u);
  ExpectFindsBoth(vrksMinMax_32f, vrksMinMaxIndx_32f);
  ExpectFindsBoth(vrksMinMax_64f, vrksMinMaxIndx_64f);
}

TEST(Extremes, WorkedValues) {
  Float64 d;
  const Float64 nanFirst[] = {NaN<Float64>, 5.0}, nanInside[] = {1.0, NaN<Float64>, 3.0};
  ASSERT_EQ(vrksMax_64f(nanFirst, 2, &d), StatusOk);
  EXPECT_TRUE(std::isnan(d));
  ASSERT_EQ(vrksMax_64f(nanInside, 3, &d), StatusOk);
  EXPECT_EQ(d, 3.0);

  // The zero result is the first zero, also where the lanes of a register would meet in another order.
  std::vector<Float32> zeros(40, -1.0f);
  // The two zeros are equal, so the first one wins and brings its positive sign with it.
  zeros[13] = +0.0f;
  zeros[14] = -0.0f;
  Float32 f;
  int index;
  ASSERT_EQ(vrksMaxIndx_32f(zeros.data(), 40, &f, &index), StatusOk);
  EXPECT_FALSE(std::signbit(f));
  EXPECT_EQ(index, 13);

  // Both magnitudes end at 32767, the second only by saturation, so this is a tie and index 0
  // wins.
  const Int16 saturating[] = {32767, -32768};
  Int16 s;
  ASSERT_EQ(vrksMaxAbsIndx_16s(saturating, 2, &s, &index), StatusOk);
  EXPECT_EQ(s, 32767);
  EXPECT_EQ(index, 0);
  ASSERT_EQ(vrksMaxAbs_16s(&saturating[1], 1, &s), StatusOk);
  EXPECT_EQ(s, 32767);

  // Read as signed, 2147483648 would be the lowest 32-bit value, and minimum and maximum would
  // change places.
  const UInt32 unsigned32[] = {2147483648u, 1};
  UInt32 min, max;
  ASSERT_EQ(vrksMinMax_32u(unsigned32, 2, &min, &max), StatusOk);
  EXPECT_EQ(min, 1u);
  EXPECT_EQ(max, 2147483648u);
}

// The template parameter Length hides the helper function of that name, so Length(len) in this
// body is a conversion to the function's own length type. The two forms may use different length
// types, which is why they are deduced separately.
template <class T, class Length, class InPlaceLength>
void ExpectEvery(StatusCode (*every)(const T*, const T*, T*, Length),
                 StatusCode (*inPlace)(const T*, T*, InPlaceLength), bool greatest) {
  for (int len = 1; len <= 70; ++len) {
    const std::vector<T> a = Awkward<T>(len, len), b = Awkward<T>(len, len + 500);
    std::vector<T> expected(len), dst(len), srcDst = b;
    // Takes a only if it is strictly better and b otherwise. Ties, and pairs with a NaN on either
    // side, therefore yield the second operand, unlike in the scan above, where the first of
    // equals stays.
    for (int i = 0; i < len; ++i) expected[i] = (greatest ? a[i] > b[i] : a[i] < b[i]) ? a[i] : b[i];
    // A null pointer stands for a type that is tested in its in-place form alone.
    if (every) {
      ASSERT_EQ(every(a.data(), b.data(), dst.data(), Length(len)), StatusOk);
      ASSERT_TRUE(SameBits(dst, expected)) << len;
    }
    ASSERT_EQ(inPlace(a.data(), srcDst.data(), InPlaceLength(len)), StatusOk);
    ASSERT_TRUE(SameBits(srcDst, expected)) << len;
  }
  T x{};
  if (every) {
    ExpectRefusesNulls(every, &x, &x, &x, 1);
    EXPECT_EQ(every(&x, &x, &x, 0), StatusBadLength);
  }
  ExpectRefusesNulls(inPlace, &x, &x, 1);
  EXPECT_EQ(inPlace(&x, &x, 0), StatusBadLength);
  // For an unsigned length type -1 would turn into a huge length, and the call would run far
  // beyond the single element x.
  if (std::is_signed_v<InPlaceLength>) {
    EXPECT_EQ(inPlace(&x, &x, InPlaceLength(-1)), StatusBadLength);
  }
}

TEST(MaxEvery, TakesTheFirstOnlyWhenStrictlyBetter) {
  using Inplace16s = StatusCode (*)(const Int16*, const Int16*, Int16*, int);
  using Inplace32s = StatusCode (*)(const Int32*, const Int32*, Int32*, int);
  ExpectEvery(vrksMaxEvery_8u, vrksMaxEvery_8u_I, true);
  ExpectEvery(vrksMaxEvery_16u, vrksMaxEvery_16u_I, true);
  ExpectEvery(vrksMaxEvery_32f, vrksMaxEvery_32f_I, true);
  ExpectEvery(vrksMaxEvery_64f, vrksMaxEvery_64f_I, true);
  // The empty value is a typed null pointer: it skips the out-of-place checks but still lets the
  // compiler deduce the element and length types.
  ExpectEvery(Inplace16s{}, vrksMaxEvery_16s_I, true);
  ExpectEvery(Inplace32s{}, vrksMaxEvery_32s_I, true);
  ExpectEvery(vrksMinEvery_8u, vrksMinEvery_8u_I, false);
  ExpectEvery(vrksMinEvery_16u, vrksMinEvery_16u_I, false);
  ExpectEvery(vrksMinEvery_32f, vrksMinEvery_32f_I, false);
  ExpectEvery(vrksMinEvery_64f, vrksMinEvery_64f_I, false);
  ExpectEvery(Inplace16s{}, vrksMinEvery_16s_I, false);
  ExpectEvery(Inplace32s{}, vrksMinEvery_32s_I, false);

  const Float32 nan = NaN<Float32>, one = 1, plus = 0.0f, minus = -0.0f;
  Float32 out;
  // NaN > 1 and 1 > NaN are both false, so the second operand is returned each time: first 1, then
  // NaN. For the zeros the same rule returns -0.
  ASSERT_EQ(vrksMaxEvery_32f(&nan, &one, &out, 1), StatusOk);
  EXPECT_EQ(out, 1.0f);
  ASSERT_EQ(vrksMaxEvery_32f(&one, &nan, &out, 1), StatusOk);
  EXPECT_TRUE(std::isnan(out));
  ASSERT_EQ(vrksMaxEvery_32f(&plus, &minus, &out, 1), StatusOk);
  EXPECT_TRUE(std::signbit(out));
}

TEST(MaxOrder, IsTheBitLengthOfTheLargestMagnitude) {
  int order = 99;
  const auto order16 = [&](std::vector<Int16> v) {
    EXPECT_EQ(vrksMaxOrder_16s(v.data(), Length(v), &order), StatusOk);
    return order;
  };
  // 4 is binary 100 and needs three bits. The magnitude is not saturated here, so -32768 counts as
  // 2^15 with 16 bits, while 32767 has 15.
  EXPECT_EQ(order16({0, 0}), 0);
  EXPECT_EQ(order16({3, -4}), 3);
  EXPECT_EQ(order16({-32768}), 16);
  EXPECT_EQ(order16({32767}), 15);
  const Int32 min32 = INT_MIN, one = 1;
  ASSERT_EQ(vrksMaxOrder_32s(&min32, 1, &order), StatusOk);
  EXPECT_EQ(order, 32);
  ASSERT_EQ(vrksMaxOrder_32s(&one, 1, &order), StatusOk);
  EXPECT_EQ(order, 1);

  // For floating point the order is the exponent e that writes the magnitude as m·2^e with m in
  // [0.5, 1), so 3 = 0.75·2^2 has order 2. A subnormal value gives -126 with a warning. Infinity
  // and NaN also warn but do not take part: 2 = 0.5·2^2 decides beside an infinity, and a lone NaN
  // leaves 0.
  const std::tuple<std::vector<Float32>, int, StatusCode> cases32[] = {
      {{0.5f, -3.0f}, 2, StatusOk},
      {{1e-40f}, -126, StatusWarnBelowNormal},
      {{Infinity<Float32>, 2.0f}, 2, StatusWarnBelowNormal},
      {{NaN<Float32>}, 0, StatusWarnBelowNormal},
      {{0.75f, -0.0f}, 0, StatusOk},
  };
  for (const auto& [v, expected, status] : cases32) {
    EXPECT_EQ(vrksMaxOrder_32f(v.data(), Length(v), &order), status);
    EXPECT_EQ(order, expected);
  }
  const Float64 eighth = 0.125, tiny = 1e-310;
  // 0.125 = 0.5·2^-2, hence -2. The subnormal 1e-310 is reported as -1022, the double counterpart
  // of -126.
  ASSERT_EQ(vrksMaxOrder_64f(&eighth, 1, &order), StatusOk);
  EXPECT_EQ(order, -2);
  EXPECT_EQ(vrksMaxOrder_64f(&tiny, 1, &order), StatusWarnBelowNormal);
  EXPECT_EQ(order, -1022);

  // The length comes first.
  EXPECT_EQ(vrksMaxOrder_16s(nullptr, 0, &order), StatusBadLength);
  EXPECT_EQ(vrksMaxOrder_64f(&eighth, 1, nullptr), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

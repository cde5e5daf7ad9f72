/*
 * Checks the conversions between number types in two ways. Sweeps over noise, edge values and many
 * scale factors are compared with a reference that scales in long double, limits to the
 * destination's range and rounds by the mode. Lists of hand-worked results then pin down halves,
 * NaN, infinities and scale factors beyond the limits. Small wrappers size the destination from
 * the source, check the status and return the output, so a test line reads as input and expected
 * result. The tests share no mutable state and can run in any order.
 */
#include <algorithm>
#include <bit>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

// Modes 0, 1 and 2 truncate, round halves to even and round halves away from zero. The values 3, 7
// and -1 reach the last branch of Expected, so they have to give the same results as 2.
constexpr int Modes[] = {0, 1, 2, 3, 7, -1};

/// The definition: x·2^-scaleFactor with the factor as the export holds it, limited, then rounded by the mode.
template <class T>
T Expected(long double y, int mode) {
  // NaN has to be caught first, because it fails both range comparisons below and would reach the
  // cast. Signed destinations of four bytes or more get their lowest value, so Int32 gives
  // INT32_MIN; Int16, Int8 and the unsigned types give 0.
  if (std::isnan(y)) return std::numeric_limits<T>::is_signed && sizeof(T) >= 4 ? Lowest<T> : T{0};
  const long double low = Lowest<T>, high = Highest<T>;
  // Limiting before rounding keeps infinities away from the cast and settles values just past the
  // range: 32767.5 for Int16 returns 32767 in every mode and is never rounded to 32768.
  if (y <= low) return Lowest<T>;
  if (y >= high) return Highest<T>;
  // nearbyintl follows the current floating-point rounding mode, which is to nearest even unless
  // something changes it, while roundl takes halves away from zero. So 2.5 gives 2, 2, 3 and -2.5
  // gives -2, -2, -3 for modes 0, 1, 2.
  const long double r = mode == 0 ? truncl(y) : mode == 1 ? nearbyintl(y) : roundl(y);
  return T(std::clamp(r, low, high));
}

// The last three arguments are length, mode and scale factor, in that order. They are all int, so
// swapping two of them would compile without complaint.
template <class S, class T>
using ConvertFunction = StatusCode (*)(const S*, T*, int, int, int);

/// Every mode and many scale factors on noise that covers the destination's range, at lengths that leave tails.
template <class S, class T, class FactorOf>
void ExpectMatchesDefinition(ConvertFunction<S, T> convert, FactorOf factorOf) {
  // In single precision 149 is the largest scale factor whose power 2^-149 is not yet zero. It is
  // a subnormal number, so a conversion that flushes subnormals would fail here.
  for (const int scaleFactor : {0, 1, -1, 3, -7, 15, 20, -20, 31, -31, 126, -126, 149}) {
    for (const int mode : Modes) {
      for (const int len : {1, 7, 67}) {
        // The seed changes with length and scale factor, so the runs see different noise. A
        // negative sum such as 1 - 7 wraps to a large unsigned seed, which is well defined.
        std::vector<S> src = Noise<S>(len, unsigned(len + scaleFactor));
        for (S& x : src) x *= S(1 << 18);
        // Plants an exact half: after scaling, the first element is 2.5 again, which tells all
        // three rounding rules apart. It must follow the multiplication above, which would
        // otherwise spoil it. For Float32 at 149 the power is too large and becomes infinity, so
        // there the element tests saturation instead.
        src[0] = S(2.5) * S(std::ldexp(1.0, scaleFactor));
        std::vector<T> dst(len);
        ASSERT_EQ(convert(src.data(), dst.data(), len, mode, scaleFactor), StatusOk);
        for (int i = 0; i < len; ++i) {
          // The factor is a power of two, so the product in long double is exact and Expected
          // rounds just once.
          const long double y = (long double)src[i] * factorOf(scaleFactor);
          ASSERT_EQ(dst[i], Expected<T>(y, mode)) << src[i] << " mode " << mode << " scale " << scaleFactor;
        }
      }
    }
  }
}

// The cast applies the limits of single precision: 2^-150 would become 0 and 2^128 infinity. The
// scale factors in the sweep stay inside, from 2^-149 to 2^126.
long double FloatFactor(int scaleFactor) { return Float32(std::ldexp(1.0, -scaleFactor)); }
long double DoubleFactor(int scaleFactor) { return std::ldexp(1.0, -scaleFactor); }

TEST(FloatToInteger, MatchesTheDefinitionInEveryMode) {
  ExpectMatchesDefinition<Float32, UInt8>(vrksConvert_32f8u_Sfs, FloatFactor);
  ExpectMatchesDefinition<Float32, Int8>(vrksConvert_32f8s_Sfs, FloatFactor);
  ExpectMatchesDefinition<Float32, UInt16>(vrksConvert_32f16u_Sfs, FloatFactor);
  ExpectMatchesDefinition<Float32, Int16>(vrksConvert_32f16s_Sfs, FloatFactor);
  ExpectMatchesDefinition<Float32, Int32>(vrksConvert_32f32s_Sfs, FloatFactor);
  ExpectMatchesDefinition<Float64, Int16>(vrksConvert_64f16s_Sfs, DoubleFactor);
  ExpectMatchesDefinition<Float64, Int32>(vrksConvert_64f32s_Sfs, DoubleFactor);
}

// S and T are deduced from the function pointer, so callers can pass the source as a bare braced
// list. The status is tested with EXPECT because ASSERT needs a function that returns void.
template <class S, class T>
std::vector<T> Converted(ConvertFunction<S, T> convert, std::vector<S> src, int mode, int scaleFactor = 0) {
  std::vector<T> dst(src.size());
  EXPECT_EQ(convert(src.data(), dst.data(), Length(src), mode, scaleFactor), StatusOk);
  return dst;
}

TEST(FloatToInteger, RoundsHalvesByTheMode) {
  // 32767.5 lies past the top of Int16 and saturates in every mode, and -0.3 goes to 0 in every
  // mode. The other four values separate the modes.
  const std::vector<Float32> halves = {0.5f, 1.5f, 2.5f, -2.5f, 32767.5f, -0.3f};
  EXPECT_EQ(Converted(vrksConvert_32f16s_Sfs, halves, 0), (std::vector<Int16>{0, 1, 2, -2, 32767, 0}));
  EXPECT_EQ(Converted(vrksConvert_32f16s_Sfs, halves, 1), (std::vector<Int16>{0, 2, 2, -2, 32767, 0}));
  for (const int mode : {2, 3, 7, -1}) {
    EXPECT_EQ(Converted(vrksConvert_32f16s_Sfs, halves, mode), (std::vector<Int16>{1, 2, 3, -3, 32767, 0}));
  }
  EXPECT_EQ(Converted(vrksConvert_32f8u_Sfs, {255.5f, -0.3f, 1e10f}, 2), (std::vector<UInt8>{255, 0, 255}));
  // 3/2 = 1.5 and 5/2 = 2.5 both go to the even neighbour 2.
  EXPECT_EQ(Converted(vrksConvert_32f16s_Sfs, {3.0f, 5.0f}, 1, 1), (std::vector<Int16>{2, 2}));
  // Half away in double: the double below a half goes to 0, and 2^52 + 1 stays.
  const std::vector<Float64> near = {0.49999999999999994, 0x1p52 + 1, -2.5, 4503599627370497.0};
  // Adding 0.5 and truncating would fail on this list: 0.49999999999999994 + 0.5 rounds to 1.0 in
  // double, and 2^52 + 1 + 0.5 rounds to the even 2^52 + 2.
  EXPECT_EQ(Converted(vrksConvert_64f64s_Sfs, near, 2),
            (std::vector<Int64>{0, 4503599627370497, -3, 4503599627370497}));
  EXPECT_EQ(Converted(vrksConvert_64f32s_Sfs, {0.49999999999999994, -1.5}, 2), (std::vector<Int32>{0, -2}));
  for (const int scaleFactor : {0, 2, -3}) {
    const Float64 f = std::ldexp(1.0, scaleFactor);
    // Each input carries the factor that the scale factor removes again, so one expected list
    // serves all three: -2.5 goes to the even -2 and -3.5 to the even -4.
    EXPECT_EQ(Converted(vrksConvert_64f64s_Sfs, {-2.3 * f, -2.5 * f, -2.7 * f, -3.5 * f}, 1, scaleFactor),
              (std::vector<Int64>{-2, -2, -3, -4}));
  }
}

TEST(FloatToInteger, GivesTheStatedSpecialResults) {
  constexpr Float32 Inf = Infinity<Float32>;
  // 2147483648 is one more than INT32_MAX and has to saturate, while -2147483648 is exactly
  // INT32_MIN and is in range.
  const std::vector<Float32> special = {NaN<Float32>, Inf, -Inf, -0.0f, 2147483648.0f, -2147483648.0f};
  for (const int mode : Modes) {
    EXPECT_EQ(Converted(vrksConvert_32f16s_Sfs, special, mode),
              (std::vector<Int16>{0, 32767, -32768, 0, 32767, -32768}));
    EXPECT_EQ(Converted(vrksConvert_32f8s_Sfs, special, mode), (std::vector<Int8>{0, 127, -128, 0, 127, -128}));
    EXPECT_EQ(Converted(vrksConvert_32f32s_Sfs, special, mode),
              (std::vector<Int32>{INT32_MIN, INT32_MAX, INT32_MIN, 0, INT32_MAX, INT32_MIN}));
    // 2^63 is the first double above INT64_MAX, since INT64_MAX itself has no exact double; -2^63
    // is exactly INT64_MIN.
    EXPECT_EQ(Converted(vrksConvert_64f64s_Sfs, {NaN<Float64>, 0x1p63, -0x1p63, 1e19}, mode),
              (std::vector<Int64>{INT64_MIN, INT64_MAX, INT64_MIN, INT64_MAX}));
  }
  // From a factor of 0 or infinity in single precision: 0·inf is a NaN in the narrow destinations.
  for (const int mode : {0, 1, 2}) {
    // 2^-150 rounds to 0 in single precision, so infinity times the factor is a NaN and gives 0
    // instead of 32767.
    EXPECT_EQ(Converted(vrksConvert_32f16s_Sfs, {Inf, 1e30f, 0.0f}, mode, 150), (std::vector<Int16>{0, 0, 0}));
    // At -128 the factor is infinity. Zero gives a NaN and so 0, while even the smallest subnormal
    // becomes infinite and saturates, although the exact product 2^-149 · 2^128 = 2^-21 would
    // round to 0.
    EXPECT_EQ(Converted(vrksConvert_32f16u_Sfs, {0.0f, 0x1p-149f, -0x1p-149f}, mode, -128),
              (std::vector<UInt16>{0, 65535, 0}));
  }
  // Mode 1 of 32f32s takes the exact factor.
  EXPECT_EQ(Converted(vrksConvert_32f32s_Sfs, {0x1p-149f, Inf, 0.0f}, 1, -128), (std::vector<Int32>{0, INT32_MAX, 0}));
  // With the exact factor 2^-149 · 2^160 = 2^11 = 2048, although 2^160 is beyond single precision.
  EXPECT_EQ(Converted(vrksConvert_32f32s_Sfs, {0x1p-149f}, 1, -160), (std::vector<Int32>{2048}));
  EXPECT_EQ(Converted(vrksConvert_32f32s_Sfs, {1e38f, -Inf}, 1, 200), (std::vector<Int32>{0, INT32_MIN}));
  // 64f16s limits its scale factor to -1008..1022.
  EXPECT_EQ(Converted(vrksConvert_64f16s_Sfs, {0x1p1023, 0x1p-994}, 1, 2000), (std::vector<Int16>{2, 0}));
  // The limit shows in the numbers: 2^-1000 · 2^1008 = 2^8 = 256, where the unlimited factor would
  // saturate. On the line above, 2^1023 / 2^1022 = 2, where the unlimited factor would give 0.
  EXPECT_EQ(Converted(vrksConvert_64f16s_Sfs, {0x1p-1000, 0x1p-1020}, 1, -2000), (std::vector<Int16>{256, 0}));
}

TEST(FloatToInteger, GivesZeroForZeroAndSaturatesInfinitiesAtEveryScaleFactor) {
  constexpr Float32 Inf = Infinity<Float32>;
  for (const int mode : {0, 2}) {
    // -128 and 150 are the first scale factors whose power leaves single precision, as infinity
    // and as 0. A plain product would then turn zero or infinity into a NaN, which comes out as
    // INT32_MIN. INT_MIN has no negative in int, so it must be limited before it is negated.
    for (const int scaleFactor : {-128, -1000, 150, 1000, INT_MIN, INT_MAX}) {
      EXPECT_EQ(Converted(vrksConvert_32f32s_Sfs, {0.0f, -0.0f, Inf, -Inf}, mode, scaleFactor),
                (std::vector<Int32>{0, 0, INT32_MAX, INT32_MIN}));
    }
  }
  for (const int mode : {0, 1, 2}) {
    // The same borders for double: 2^1024 overflows and 2^-1075 rounds to 0.
    for (const int scaleFactor : {-1024, 1075, INT_MIN, INT_MAX}) {
      EXPECT_EQ(
          Converted(vrksConvert_64f32s_Sfs, {0.0, -0.0, Infinity<Float64>, -Infinity<Float64>}, mode, scaleFactor),
          (std::vector<Int32>{0, 0, INT32_MAX, INT32_MIN}));
      EXPECT_EQ(Converted(vrksConvert_64f64s_Sfs, {0.0, Infinity<Float64>, -Infinity<Float64>}, mode, scaleFactor),
                (std::vector<Int64>{0, INT64_MAX, INT64_MIN}));
    }
  }
  // The most extreme scale factors take no more time than any other.
  for (const int mode : {0, 1, 2}) {
    EXPECT_EQ(Converted(vrksConvert_32f16s_Sfs, {1.0f}, mode, INT_MAX), std::vector<Int16>{0});
    EXPECT_EQ(Converted(vrksConvert_32f16s_Sfs, {1.0f}, mode, INT_MIN), std::vector<Int16>{32767});
    EXPECT_EQ(Converted(vrksConvert_32f32s_Sfs, {1.0f}, mode, INT_MIN), std::vector<Int32>{INT32_MAX});
    EXPECT_EQ(Converted(vrksConvert_64f16s_Sfs, {1.0}, mode, INT_MAX), std::vector<Int16>{0});
    EXPECT_EQ(Converted(vrksConvert_64f32s_Sfs, {1.0}, mode, INT_MIN), std::vector<Int32>{INT32_MAX});
    EXPECT_EQ(Converted(vrksConvert_64f64s_Sfs, {1.0}, mode, INT_MIN), std::vector<Int64>{INT64_MAX});
  }
}

TEST(FloatToInteger, ChecksPointersThenLength) {
  Float32 f = 1;
  Float64 d = 1;
  // The 7 is a marker: it must still be there at the end, so the refused calls may not write to
  // the destination.
  Int16 s = 7;
  ExpectRefusesNulls(vrksConvert_32f16s_Sfs, &f, &s, 1, 1, 0);
  ExpectRefusesNulls(vrksConvert_64f16s_Sfs, &d, &s, 1, 0, 0);
  EXPECT_EQ(vrksConvert_32f16s_Sfs(&f, &s, 0, 1, 0), StatusBadLength);
  EXPECT_EQ(vrksConvert_64f64s_Sfs(&d, reinterpret_cast<Int64*>(&d), -1, 0, 0), StatusBadLength);
  EXPECT_EQ(s, 7);
}

/// Noise and the values at the ends of S and around zero, at a length that leaves a tail at every register width.
template <class S>
std::vector<S> NarrowingSources() {
  // The last loop adds about 1.5 · 2^bit with alternating sign: 1, -3, 6, -12 and so on. From bit
  // 1 on, such a value is exactly halfway at the scale factor equal to bit, as 6/2^2 = 1.5. The
  // bound of two bits below the width keeps the value within S and the shift within Int64: 3 << 61
  // fits, 3 << 62 would not.
  std::vector<S> src = Noise<S>(150, 3);
  // The edges are listed as Int64 for every S, and the range test below drops those S cannot hold,
  // such as 32768 for Int16. Without it the cast would wrap them to other values.
  for (const Int64 edge : {Int64{Lowest<S>}, Int64{Highest<S>}, Int64{Lowest<S>} + 1,
                           Int64{0},         Int64{1},          Int64{-1},
                           Int64{2},         Int64{-2},         Int64{3},
                           Int64{-3},        Int64{127},        Int64{128},
                           Int64{-128},      Int64{-129},       Int64{32767},
                           Int64{32768},     Int64{-32768},     Int64{-32769},
                           Int64{1} << 30,   -(Int64{1} << 30)})
    if (edge >= Lowest<S> && edge <= Highest<S>) src.push_back(S(edge));
  // Halves at several positions, for the rounding.
  for (int bit = 0; bit < 8 * int(sizeof(S)) - 2; ++bit) src.push_back(S((Int64{3} << bit) / 2 * (bit % 2 ? -1 : 1)));
  return src;
}

TEST(IntegerConversion, NarrowingFollowsTheRuleInEveryRegionOfTheScaleFactor) {
  std::vector<int> scaleFactors = {INT_MIN, INT_MIN + 1, -1000, 1000, INT_MAX - 1, INT_MAX};
  for (int sf = -40; sf <= 40; ++sf) scaleFactors.push_back(sf);
  const std::vector<Int32> words = NarrowingSources<Int32>();
  const std::vector<Int16> shorts = NarrowingSources<Int16>();
  std::vector<Int16> narrowedWords(words.size());
  std::vector<Int8> narrowedShorts(shorts.size());
  for (const int sf : scaleFactors) {
    // The scale factor of the words is limited to 31.
    ASSERT_EQ(vrksConvert_32s16s_Sfs(words.data(), narrowedWords.data(), Length(words), sf), StatusOk);
    // The lower bound of -200 belongs to the reference alone. At 2^200 any word except 0 is
    // already saturated, so the result is the same as for INT_MIN, whose negation would overflow.
    // The upper bound of 31 is the conversion's own limit and changes results.
    for (size_t i = 0; i < words.size(); ++i)
      ASSERT_EQ(narrowedWords[i], Expected<Int16>(ldexpl(words[i], -std::clamp(sf, -200, 31)), 1))
          << words[i] << " at " << sf;
    for (const int mode : Modes) {
      ASSERT_EQ(vrksConvert_16s8s_Sfs(shorts.data(), narrowedShorts.data(), Length(shorts), mode, sf), StatusOk);
      // Here both bounds serve only the reference: a 16-bit value divided by 2^200 rounds to 0 in
      // every mode, just as it does for larger scale factors.
      for (size_t i = 0; i < shorts.size(); ++i)
        ASSERT_EQ(narrowedShorts[i], Expected<Int8>(ldexpl(shorts[i], -std::clamp(sf, -200, 200)), mode))
            << shorts[i] << " at " << sf << " in mode " << mode;
    }
  }
  // Int64 with scale factors up to 63 in every mode, at every length up to 33 and at an offset of one element.
  std::vector<Int64> longs = NarrowingSources<Int64>();
  // 2^62 + 1 needs 63 bits, so a path through double would lose the 1. At scale factor 63 in mode
  // 1 it is just over a half and gives 1, while 2^62 itself is a tie and gives 0.
  for (const Int64 edge : {INT64_MIN + 1, INT64_MAX - 1, Int64{INT32_MAX}, Int64{INT32_MAX} + 1, Int64{INT32_MIN},
                           Int64{INT32_MIN} - 1, (Int64{1} << 62) + 1, -(Int64{1} << 62) - 1})
    longs.push_back(edge);
  std::vector<Int32> narrowedLongs(longs.size() + 1);
  for (int sf = -34; sf <= 70; ++sf) {
    for (const int mode : Modes) {
      // The second count runs from 1 to 33 and starts again as sf grows: -34 gives 1, -2 gives 33,
      // -1 gives 1. Only these short runs use the offset, so offset + count stays within the
      // source.
      for (const size_t count : {longs.size(), size_t(1 + (sf + 34) % 33)}) {
        const size_t offset = count == longs.size() ? 0 : 1;
        ASSERT_EQ(vrksConvert_64s32s_Sfs(longs.data() + offset, narrowedLongs.data() + offset, int(count), mode, sf),
                  StatusOk);
        for (size_t i = offset; i < offset + count; ++i)
          ASSERT_EQ(narrowedLongs[i], Expected<Int32>(ldexpl(longs[i], -std::min(sf, 63)), mode))
              << longs[i] << " at " << sf << " in mode " << mode << ", " << count << " elements";
      }
    }
  }
}

TEST(IntegerConversion, NarrowsWithTheStatedRounding) {
  // This conversion takes no mode, so it does not fit ConvertFunction and needs its own wrapper.
  const auto narrowed = [](std::vector<Int32> src, int scaleFactor) {
    std::vector<Int16> dst(src.size());
    EXPECT_EQ(vrksConvert_32s16s_Sfs(src.data(), dst.data(), Length(src), scaleFactor), StatusOk);
    return dst;
  };
  // 65535/2 = 32767.5 is a tie that goes to 32768 and then saturates; 3/2 and 5/2 both go to 2.
  EXPECT_EQ(narrowed({3, 5, -3, 65535, 40000, -40000}, 1), (std::vector<Int16>{2, 2, -2, 32767, 20000, -20000}));
  EXPECT_EQ(narrowed({40000, -40000, 0}, 0), (std::vector<Int16>{32767, -32768, 0}));
  // 40 is limited to 31, so 2^30 is exactly a half and goes to the even 0, and one more tips it to
  // 1. Without the limit all three would be 0.
  EXPECT_EQ(narrowed({1 << 30, (1 << 30) + 1, -(1 << 30) - 1}, 40), (std::vector<Int16>{0, 1, -1}));
  EXPECT_EQ(narrowed({1, -1, 0}, -15), (std::vector<Int16>{32767, -32768, 0}));
  EXPECT_EQ(narrowed({1, -1}, INT_MIN), (std::vector<Int16>{32767, -32768}));
  const std::vector<Int32> words = {INT_MIN, -32769, -32768, 0, 32767, 32768, INT_MAX};
  std::vector<Int16> saturated(words.size());
  ASSERT_EQ(vrksConvert_32s16s(words.data(), saturated.data(), Length(words)), StatusOk);
  EXPECT_EQ(saturated, (std::vector<Int16>{-32768, -32768, -32768, 0, 32767, 32767, 32767}));

  const std::vector<Int16> bytes = {6, -6, 10, -32768, 0, 32767};
  // One row per mode at scale factor 2: 6/4 = 1.5 and 10/4 = 2.5 give 1 and 2, then 2 and 2, then
  // 2 and 3.
  const std::vector<std::vector<Int8>> byMode = {
      {1, -1, 2, -128, 0, 127}, {2, -2, 2, -128, 0, 127}, {2, -2, 3, -128, 0, 127}};
  for (int mode = 0; mode < 3; ++mode) {
    EXPECT_EQ(Converted(vrksConvert_16s8s_Sfs, bytes, mode, 2), byMode[mode]);
    // -32768/2^16 = -0.5 reaches -1 only when halves go away from zero; one step further, at 17,
    // it is -0.25 and gives 0 in every mode.
    EXPECT_EQ(Converted(vrksConvert_16s8s_Sfs, {0, -32768}, mode, 16),
              (std::vector<Int8>{0, Int8(mode == 2 ? -1 : 0)}));
    EXPECT_EQ(Converted(vrksConvert_16s8s_Sfs, {0, 32767, -32768}, mode, 17), (std::vector<Int8>{0, 0, 0}));
    // 1 · 2^7 = 128 is one too many for Int8 and saturates, while -128 fits exactly.
    EXPECT_EQ(Converted(vrksConvert_16s8s_Sfs, {0, 1, -1}, mode, -7), (std::vector<Int8>{0, 127, -128}));
    EXPECT_EQ(Converted(vrksConvert_16s8s_Sfs, {1, -2, 200}, mode, -6), (std::vector<Int8>{64, -128, 127}));
  }

  // Divided by 2^32 these are 1, 1.5 and -1.5.
  const std::vector<Int64> wide = {Int64{1} << 32, 3 * (Int64{1} << 31), -3 * (Int64{1} << 31)};
  EXPECT_EQ(Converted(vrksConvert_64s32s_Sfs, wide, 0, 32), (std::vector<Int32>{1, 1, -1}));
  EXPECT_EQ(Converted(vrksConvert_64s32s_Sfs, wide, 1, 32), (std::vector<Int32>{1, 2, -2}));
  EXPECT_EQ(Converted(vrksConvert_64s32s_Sfs, wide, 2, 32), (std::vector<Int32>{1, 2, -2}));
  // 100 and INT_MAX must act like 63. There 2^62 is exactly a half, giving 0 in mode 1 and 1 in
  // mode 2, and INT64_MIN is exactly -1.
  for (const int scaleFactor : {63, 100, INT_MAX}) {
    EXPECT_EQ(Converted(vrksConvert_64s32s_Sfs, {-1, Int64{1} << 62, INT64_MIN}, 1, scaleFactor),
              (std::vector<Int32>{0, 0, -1}));
    EXPECT_EQ(Converted(vrksConvert_64s32s_Sfs, {-1, Int64{1} << 62, INT64_MIN}, 2, scaleFactor),
              (std::vector<Int32>{0, 1, -1}));
  }
  EXPECT_EQ(Converted(vrksConvert_64s32s_Sfs, {1, -1, Int64{1} << 40}, 0, -31),
            (std::vector<Int32>{INT32_MAX, INT32_MIN, INT32_MAX}));
  EXPECT_EQ(Converted(vrksConvert_64s32s_Sfs, {3, -3}, 0, INT_MIN), (std::vector<Int32>{INT32_MAX, INT32_MIN}));
}

// Serves any conversion without mode and scale factor, including the narrowing vrksConvert_64f32f.
template <class S, class T>
std::vector<T> Widened(StatusCode (*convert)(const S*, T*, int), std::vector<S> src) {
  std::vector<T> dst(src.size());
  EXPECT_EQ(convert(src.data(), dst.data(), Length(src)), StatusOk);
  return dst;
}

template <class S, class T>
std::vector<T> Scaled(StatusCode (*convert)(const S*, T*, int, int), std::vector<S> src, int scaleFactor) {
  std::vector<T> dst(src.size());
  EXPECT_EQ(convert(src.data(), dst.data(), Length(src), scaleFactor), StatusOk);
  return dst;
}

TEST(IntegerConversion, WidensAndConvertsToFloatingPoint) {
  EXPECT_EQ(Widened(vrksConvert_8s16s, {-128, 127}), (std::vector<Int16>{-128, 127}));
  EXPECT_EQ(Widened(vrksConvert_16s32s, {-32768, 5}), (std::vector<Int32>{-32768, 5}));
  EXPECT_EQ(Widened(vrksConvert_8u32f, {255, 0}), (std::vector<Float32>{255, 0}));
  EXPECT_EQ(Widened(vrksConvert_8s32f, {-128, 1}), (std::vector<Float32>{-128, 1}));
  EXPECT_EQ(Widened(vrksConvert_16u32f, {65535}), (std::vector<Float32>{65535}));
  // Float32 holds 24 significant bits, so both odd values are ties: 2^24 + 1 goes down to 2^24 and
  // 2^24 + 3 up to 2^24 + 4. The double case below does the same at 2^53.
  EXPECT_EQ(Widened(vrksConvert_32s32f, {(1 << 24) + 1, (1 << 24) + 3, INT32_MIN}),
            (std::vector<Float32>{0x1p24f, 0x1p24f + 4, -0x1p31f}));
  EXPECT_EQ(Widened(vrksConvert_32s64f, {INT32_MIN, INT32_MAX}), (std::vector<Float64>{-0x1p31, 2147483647.0}));
  EXPECT_EQ(Widened(vrksConvert_64s64f, {(Int64{1} << 53) + 1, (Int64{1} << 53) + 3, INT64_MAX}),
            (std::vector<Float64>{0x1p53, 0x1p53 + 4, 0x1p63}));
  // Compared by bits, because == would accept 0.0 for -0.0.
  EXPECT_TRUE(SameBits(Widened(vrksConvert_32f64f, {-0.0f, Infinity<Float32>}), {-0.0, Infinity<Float64>}));
  const std::vector<Float32> narrowed =
      Widened(vrksConvert_64f32f, {1e39, Infinity<Float64>, -1e39, 1e-50, -1e-50, NaN<Float64>});
  // Values too large, infinities included, become the largest finite Float32, and values too small
  // keep their sign as zero. The NaN is left out and tested by itself, since its bits are not
  // fixed.
  EXPECT_TRUE(SameBits(std::vector<Float32>(narrowed.begin(), narrowed.end() - 1),
                       {Highest<Float32>, Highest<Float32>, -Highest<Float32>, 0.0f, -0.0f}));
  EXPECT_TRUE(std::isnan(narrowed.back()));

  // Random lengths through the vectorised loop, against a plain conversion.
  const std::vector<Int16> noise = Noise<Int16>(1001);
  const std::vector<Float32> floats = Widened(vrksConvert_16s32f, noise);
  // Float32 holds every Int16 exactly, so equality is the right test.
  for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(floats[i], Float32(noise[i]));

  // 130 has to act like the upper limit 126. The lower limit is -112: -2^15 · 2^112 = -2^127 is
  // still finite in single precision. For 32-bit sources it is -96, by the same sum.
  EXPECT_EQ(Scaled(vrksConvert_16s32f_Sfs, {-32768, 3}, 130), Scaled(vrksConvert_16s32f_Sfs, {-32768, 3}, 126));
  EXPECT_EQ(Scaled(vrksConvert_16s32f_Sfs, {-32768, 3}, -120), (std::vector<Float32>{-0x1p127f, 3 * 0x1p112f}));
  EXPECT_EQ(Scaled(vrksConvert_16s32f_Sfs, {-32768, 3}, 2), (std::vector<Float32>{-8192, 0.75f}));
  EXPECT_EQ(Scaled(vrksConvert_32s32f_Sfs, {INT32_MAX, 1}, -120), Scaled(vrksConvert_32s32f_Sfs, {INT32_MAX, 1}, -96));
  // One rounding: (2^25 + 3)/2 = 2^24 + 1.5 goes to 2^24 + 2.
  EXPECT_EQ(Scaled(vrksConvert_32s32f_Sfs, {(1 << 25) + 3}, 1), (std::vector<Float32>{0x1p24f + 2}));
  EXPECT_EQ(Scaled(vrksConvert_16s64f_Sfs, {-32768, 1}, 1100), Scaled(vrksConvert_16s64f_Sfs, {-32768, 1}, 1022));
  EXPECT_EQ(Scaled(vrksConvert_16s64f_Sfs, {-32768}, INT_MIN), (std::vector<Float64>{-0x1p1023}));
  // The lower limit here is -992, as -2^31 · 2^992 = -2^1023; for 16-bit sources it is -1008. The
  // upper limit is 1022 for both.
  EXPECT_EQ(Scaled(vrksConvert_32s64f_Sfs, {INT32_MIN, 1}, INT_MIN), (std::vector<Float64>{-0x1p1023, 0x1p992}));
  EXPECT_EQ(Scaled(vrksConvert_32s64f_Sfs, {INT32_MIN}, INT_MAX), (std::vector<Float64>{-0x1p-991}));
}

TEST(IntegerConversion, ChecksPointersThenLength) {
  Int64 x = 0;
  Int32 y = 0;
  ExpectRefusesNulls(vrksConvert_64s32s_Sfs, &x, &y, 1, 0, 0);
  ExpectRefusesNulls(vrksConvert_32s16s_Sfs, &y, reinterpret_cast<Int16*>(&x), 1, 0);
  // The casts only provide non-null pointers of the right type; a length of 0 has to be refused.
  EXPECT_EQ(vrksConvert_16s8s_Sfs(reinterpret_cast<Int16*>(&x), reinterpret_cast<Int8*>(&y), 0, 0, 0), StatusBadLength);
  EXPECT_EQ(vrksConvert_64s64f(&x, reinterpret_cast<Float64*>(&x), -5), StatusBadLength);
  EXPECT_EQ(vrksConvert_32s32f_Sfs(&y, reinterpret_cast<Float32*>(&x), 0, 3), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

/*
 * Checks conversions between 16-bit floats, held as their bit patterns, and Float32 or Int16, and
 * between packed three-byte integers and Int32, UInt32 or Float32. Hand-picked values fix
 * rounding, saturation, the handling of NaN and the order of the argument checks, while wide
 * sweeps compare element by element with a slow reference worked out in long double or from single
 * bytes. Small helpers run one conversion, expect StatusOk and hand back the results, so that a
 * test can compare whole vectors.
 */
#include <algorithm>
#include <bit>
#include <cmath>

#include "support/support.h"

namespace vrks::test {
namespace {

// The results compare as bit patterns, which tells -0 (0x8000) from 0 and one NaN from another.
// The status goes through EXPECT because ASSERT cannot stand in a function that returns a value.
std::vector<Float16> Halves(std::vector<Float32> src, int mode) {
  std::vector<Float16> dst(src.size());
  EXPECT_EQ(vrksConvert_32f16f(src.data(), dst.data(), Length(src), mode), StatusOk);
  return dst;
}

TEST(HalfPrecision, RoundsFloatsByTheMode) {
  const Float32 nan = NaN<Float32>, inf = Infinity<Float32>;
  // The inputs sit on the steps of a half. Below 65536 the steps are 32, so 65520 is the midpoint
  // above 65504; from 2048 they are 2, so 2049 and 2051 are ties; near zero they are 2^-24, so
  // 2^-25 and 1.5·2^-24 are ties.
  const std::vector<Float32> src = {65504,        65519, 65520, 2049, 2051,  0x1p-24f, 1.5f * 0x1p-24f, 0x1p-25f,
                                    3 * 0x1p-26f, nan,   -nan,  inf,  -0.0f, 1e-40f,   -1e10f};
  // Mode 1 sends ties to the even pattern: 2049 falls to 2048 (0x6800) but 2051 rises to 2052
  // (0x6802), and 65520 rises out of range to infinity. A NaN keeps its sign and becomes 0x7DFF or
  // 0xFDFF.
  EXPECT_EQ(Halves(src, 1), (std::vector<Float16>{0x7BFF, 0x7BFF, 0x7C00, 0x6800, 0x6802, 0x0001, 0x0002, 0x0000,
                                                  0x0001, 0x7DFF, 0xFDFF, 0x7C00, 0x8000, 0x0000, 0xFC00}));
  // Modes 0, 3 and -1 all cut toward zero. A finite value too large then stops at 65504 (0x7BFF or
  // 0xFBFF), while an infinite input stays infinite.
  for (const int mode : {0, 3, -1}) {
    EXPECT_EQ(Halves(src, mode), (std::vector<Float16>{0x7BFF, 0x7BFF, 0x7BFF, 0x6800, 0x6801, 0x0001, 0x0001, 0x0000,
                                                       0x0000, 0x7DFF, 0xFDFF, 0x7C00, 0x8000, 0x0000, 0xFBFF}));
  }
  // Every half survives the trip through Float32 and back, in both modes.
  std::vector<Float16> all(0x10000);
  for (UInt32 h = 0; h < 0x10000; ++h) all[h] = Float16(h);
  std::vector<Float32> widened(all.size());
  ASSERT_EQ(vrksConvert_16f32f(all.data(), widened.data(), Length(all)), StatusOk);
  for (const int mode : {0, 1}) {
    const std::vector<Float16> back = Halves(widened, mode);
    for (UInt32 h = 0; h < 0x10000; ++h) {
      // A NaN loses its payload on the way back, so only its sign bit and the fixed pattern 0x7DFF
      // are expected; any other half must return bit for bit.
      const bool isNaN = (h & 0x7C00) == 0x7C00 && (h & 0x3FF);
      ASSERT_EQ(back[h], isNaN ? (h & 0x8000) | 0x7DFF : h) << std::hex << h;
    }
  }
}

TEST(HalfPrecision, WidensExactly) {
  const std::vector<Float16> src = {0x0001, 0x8000, 0x7BFF, 0xFC00, 0x3C00, 0x03FF, 0x7E01};
  std::vector<Float32> dst(src.size());
  ASSERT_EQ(vrksConvert_16f32f(src.data(), dst.data(), Length(src)), StatusOk);
  EXPECT_TRUE(SameBits(std::vector<Float32>(dst.begin(), dst.end() - 1),
                       {0x1p-24f, -0.0f, 65504, -Infinity<Float32>, 1, 1023 * 0x1p-24f}));
  // Widening keeps the payload of a NaN: the fraction 0x201 of 0x7E01 moves up 13 bits to 0x402000
  // under the exponent 0x7F800000. A NaN equals nothing, itself included, hence the comparison of
  // bits.
  EXPECT_EQ(std::bit_cast<UInt32>(dst.back()), 0x7FC02000u);
}

TEST(HalfPrecision, ConvertsIntegers) {
  const std::vector<Int16> src = {32767, -32768, 0, 2049};
  std::vector<Float16> dst(4);
  ASSERT_EQ(vrksConvert_16s16f(src.data(), dst.data(), 4, 1), StatusOk);
  // Halves from 16384 to 32768 are 16 apart, so 32767 rounds up to 32768 (0x7800) here and is cut
  // to 32752 (0x77FF) by mode 0 below.
  EXPECT_EQ(dst, (std::vector<Float16>{0x7800, 0xF800, 0x0000, 0x6800}));
  ASSERT_EQ(vrksConvert_16s16f(src.data(), dst.data(), 4, 0), StatusOk);
  EXPECT_EQ(dst, (std::vector<Float16>{0x77FF, 0xF800, 0x0000, 0x6800}));

  const auto scaled = [](std::vector<Float16> h, int mode, int scaleFactor) {
    std::vector<Int16> out(h.size());
    EXPECT_EQ(vrksConvert_16f16s_Sfs(h.data(), out.data(), Length(h), mode, scaleFactor), StatusOk);
    return out;
  };
  // In order: 0.5, 1.5, 2.5, 65504, a NaN, minus infinity, -1.5 and 2^-24. The first three are
  // ties, so mode 1 gives 0, 2, 2 and mode 0 gives 0, 1, 2.
  const std::vector<Float16> values = {0x3800, 0x3E00, 0x4100, 0x7BFF, 0x7E00, 0xFC00, 0xBE00, 0x0001};
  EXPECT_EQ(scaled(values, 1, 0), (std::vector<Int16>{0, 2, 2, 32767, 0, -32768, -2, 0}));
  EXPECT_EQ(scaled(values, 0, 0), (std::vector<Int16>{0, 1, 2, 32767, 0, -32768, -1, 0}));
  EXPECT_EQ(scaled({0x3800, 0x0001, 0x8001}, 1, -1), (std::vector<Int16>{1, 0, 0}));
  // 0x0001 is 2^-24, the smallest positive half, so factor -24 brings it to exactly 1.
  EXPECT_EQ(scaled({0x0001, 0x8001, 0x0000}, 1, -24), (std::vector<Int16>{1, -1, 0}));
  EXPECT_EQ(scaled({0x7BFF, 0xFBFF, 0x0001}, 0, 40), (std::vector<Int16>{0, 0, 0}));
  EXPECT_EQ(scaled({0x0001, 0x8001, 0x0000}, 0, -40), (std::vector<Int16>{32767, -32768, 0}));
  // INT_MIN has no positive counterpart in int, so a plain negation of the factor would overflow.
  // The results still have to be the limits of the scale: saturation here, zero for INT_MAX.
  EXPECT_EQ(scaled({0x7BFF, 0x0001}, 1, INT_MIN), (std::vector<Int16>{32767, 32767}));
  EXPECT_EQ(scaled({0x7BFF, 0x0001}, 1, INT_MAX), (std::vector<Int16>{0, 0}));
}

/// h·2^-s by the mode (1 nearest even, 0 toward zero), saturated, a NaN 0: from the fields of h in long double.
Int16 ExactScaledHalf(UInt32 h, int mode, int s) {
  const UInt32 exponent = h >> 10 & 0x1F, fraction = h & 0x3FF;
  const bool negative = (h & 0x8000) != 0;
  if (exponent == 0x1F && fraction != 0) return 0;
  // A subnormal half has no hidden bit and uses exponent 1. For 0x3E00 the exponent is 15 and the
  // fraction 0x200, giving 1536·2^-10 = 1.5. Infinity becomes 1e30 without scaling, so it
  // saturates at any factor. Clamping s to ±100 avoids integer overflow and changes no result,
  // since finite nonzero halves lie between 2^-24 and 2^16.
  long double v = exponent == 0x1F ? 1e30L
                                   : std::ldexp(static_cast<long double>(exponent ? fraction | 0x400 : fraction),
                                                int(exponent ? exponent : 1) - 25 - std::clamp(s, -100, 100));
  v = mode == 1 ? std::nearbyint(v) : std::trunc(v);
  v = negative ? -v : v;
  return Int16(std::clamp(v, -32768.0L, 32767.0L));
}

TEST(HalfPrecision, EveryHalfToInt16AtEveryScaleFactor) {
  std::vector<Float16> all(0x10000);
  for (UInt32 h = 0; h < 0x10000; ++h) all[h] = Float16(h);
  // Every region, and both sides of the limits of the factor (2^-40 to 2^41) and of the Int16 range.
  std::vector<int> scaleFactors = {INT_MIN, INT_MIN + 1, -1000, -30, -24, -16, -15, -14, -8, -1,   0,      1,
                                   2,       8,           14,    15,  16,  17,  24,  25,  30, 1000, INT_MAX};
  // At -39 even the smallest half reaches the Int16 limit, as 2^-24·2^39 = 32768, while -38 leaves
  // it at 16384.
  for (int s = 38; s <= 45; ++s) scaleFactors.insert(scaleFactors.end(), {s, -s});
  for (const int mode : {0, 1}) {
    for (const int s : scaleFactors) {
      std::vector<Int16> dst(all.size());
      ASSERT_EQ(vrksConvert_16f16s_Sfs(all.data(), dst.data(), Length(all), mode, s), StatusOk);
      for (UInt32 h = 0; h < 0x10000; ++h) {
        ASSERT_EQ(dst[h], ExactScaledHalf(h, mode, s)) << std::hex << h << std::dec << " at " << s << ", mode " << mode;
      }
    }
  }
}

TEST(HalfPrecision, RefusesModeTwoAfterTheOtherChecks) {
  Float32 f = 1;
  Float16 h = 7;
  Int16 s = 9;
  for (const int mode : {0, 1}) EXPECT_EQ(vrksConvert_32f16f(&f, &h, 1, mode), StatusOk);
  EXPECT_EQ(vrksConvert_32f16f(&f, &h, 1, 2), StatusBadRoundMode);
  EXPECT_EQ(vrksConvert_16s16f(&s, &h, 1, 2), StatusBadRoundMode);
  // This is 1.0, so a conversion done in spite of the refusal would change s from 9 to 1.
  h = 0x3C00;
  EXPECT_EQ(vrksConvert_16f16s_Sfs(&h, &s, 1, 2, 0), StatusBadRoundMode);
  EXPECT_EQ(s, 9);
  // A null pointer is reported before a bad length, and a bad length before a bad mode; this call
  // and the next break several rules at once to show it.
  EXPECT_EQ(vrksConvert_16f16s_Sfs(&h, &s, 0, 2, 0), StatusBadLength);
  EXPECT_EQ(vrksConvert_16f16s_Sfs(nullptr, &s, 0, 2, 0), StatusNullPointer);
  ExpectRefusesNulls(vrksConvert_16f32f, &h, &f, 1);
}

TEST(ThreeByteIntegers, ReadLittleEndian) {
  const std::vector<UInt8> bytes = {0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80};
  std::vector<Int32> s(3);
  ASSERT_EQ(vrksConvert_24s32s(bytes.data(), s.data(), 3), StatusOk);
  EXPECT_EQ(s, (std::vector<Int32>{0x123456, -1, -8388608}));
  std::vector<UInt32> u(3);
  ASSERT_EQ(vrksConvert_24u32u(bytes.data(), u.data(), 3), StatusOk);
  EXPECT_EQ(u, (std::vector<UInt32>{0x123456, 16777215, 0x800000}));
  std::vector<Float32> f(3);
  ASSERT_EQ(vrksConvert_24s32f(bytes.data(), f.data(), 3), StatusOk);
  // Each 24-bit integer fits the 24-bit significand of a Float32, so the comparison can be exact.
  EXPECT_EQ(f, (std::vector<Float32>{0x123456, -1, -8388608}));
  ASSERT_EQ(vrksConvert_24u32f(bytes.data(), f.data(), 3), StatusOk);
  EXPECT_EQ(f, (std::vector<Float32>{0x123456, 16777215, 0x800000}));
  ExpectRefusesNulls(vrksConvert_24s32s, bytes.data(), s.data(), 1);
  EXPECT_EQ(vrksConvert_24u32f(bytes.data(), f.data(), 0), StatusBadLength);
}

/// Every length up to 40 and an offset of one element, where the loop's blocks of 16 leave every remainder, against
/// the bytes read one by one and the values written by the definition, in long double.
TEST(ThreeByteIntegers, ReadAndWriteEveryLengthAndOffset) {
  // 41 elements of three bytes cover the longest case, 40 elements after an offset of one.
  const std::vector<UInt8> noise = Noise<UInt8>(3 * 41, 5);
  std::vector<Int32> ints = Noise<Int32>(41, 6);
  std::vector<Float32> floats(41);
  for (size_t i = 0; i < floats.size(); ++i) floats[i] = Float32(ints[i]) * 0x1p-12f;
  const Int32 edges[] = {INT32_MIN, INT32_MAX, -1, 1, 0x7FFFFF, 0x800000, -0x800000, -0x800001, 3, -3};
  // The edge values start at index 17, so they take part only once the length exceeds 17.
  std::copy(std::begin(edges), std::end(edges), ints.begin() + 17);
  floats[20] = NaN<Float32>, floats[21] = -Infinity<Float32>, floats[22] = 2.5f, floats[23] = -8388608.5f;
  const auto rule = [](long double x, int scaleFactor, bool isSigned) {
    const long double low = isSigned ? -8388608 : 0, high = isSigned ? 8388607 : 16777215;
    // A NaN is the one value unequal to itself and gives 0. The clamp comes before the cast, which
    // could not hold a value such as 2^31·2^31.
    return x != x ? 0 : Int32(std::clamp(nearbyintl(ldexpl(x, -scaleFactor)), low, high));
  };
  const auto value = [](const UInt8* b, bool isSigned) {
    // The bytes promote to int, so the shifts lose nothing. Signed values from 0x800000 up wrap by
    // 2^24: the bytes FF FF FF are 16777215, less 16777216 is -1.
    const Int32 v = b[0] | b[1] << 8 | b[2] << 16;
    return isSigned && v >= 0x800000 ? v - 0x1000000 : v;
  };
  for (const size_t offset : {0, 1}) {
    for (size_t len = 1; len <= 40; ++len) {
      std::vector<Int32> s(offset + len);
      std::vector<UInt32> u(offset + len);
      std::vector<Float32> f(offset + len), g(offset + len);
      const UInt8* bytes = noise.data() + 3 * offset;
      ASSERT_EQ(vrksConvert_24s32s(bytes, s.data() + offset, int(len)), StatusOk);
      ASSERT_EQ(vrksConvert_24u32u(bytes, u.data() + offset, int(len)), StatusOk);
      ASSERT_EQ(vrksConvert_24s32f(bytes, f.data() + offset, int(len)), StatusOk);
      ASSERT_EQ(vrksConvert_24u32f(bytes, g.data() + offset, int(len)), StatusOk);
      for (size_t i = 0; i < len; ++i) {
        ASSERT_EQ(s[offset + i], value(bytes + 3 * i, true)) << len << " at " << i;
        ASSERT_EQ(u[offset + i], UInt32(value(bytes + 3 * i, false))) << len << " at " << i;
        ASSERT_EQ(f[offset + i], Float32(value(bytes + 3 * i, true))) << len << " at " << i;
        ASSERT_EQ(g[offset + i], Float32(value(bytes + 3 * i, false))) << len << " at " << i;
      }
      // One byte past the end shows a write too many.
      std::vector<UInt8> written(3 * (offset + len) + 1, 0xA5);
      UInt8* out = written.data() + 3 * offset;
      for (const int sf : {-31, -24, -23, -5, 0, 1, 8, 23, 31}) {
        // A failed ASSERT leaves only this lambda, not the test, so later conversions still run.
        const auto expect = [&](const char* name, auto source, bool isSigned, auto rounded) {
          for (size_t i = 0; i < len; ++i)
            ASSERT_EQ(value(out + 3 * i, isSigned), rounded(source[i]))
                << name << ", " << len << " at " << i << ", " << sf;
          ASSERT_EQ(written.back(), 0xA5) << name;
        };
        ASSERT_EQ(vrksConvert_32s24s_Sfs(ints.data(), out, int(len), sf), StatusOk);
        expect("32s24s", ints, true, [&](Int32 x) { return rule(x, sf, true); });
        // The same bits are read as unsigned, so the edge value -1 becomes UINT32_MAX.
        const UInt32* unsignedInts = reinterpret_cast<const UInt32*>(ints.data());
        ASSERT_EQ(vrksConvert_32u24u_Sfs(unsignedInts, out, int(len), sf), StatusOk);
        expect("32u24u", unsignedInts, false, [&](UInt32 x) { return rule(x, sf, false); });
        ASSERT_EQ(vrksConvert_32f24s_Sfs(floats.data(), out, int(len), sf), StatusOk);
        expect("32f24s", floats, true, [&](Float32 x) { return rule(x, sf, true); });
        ASSERT_EQ(vrksConvert_32f24u_Sfs(floats.data(), out, int(len), sf), StatusOk);
        expect("32f24u", floats, false, [&](Float32 x) { return rule(x, sf, false); });
      }
    }
  }
}

/// The written elements as numbers.
template <class S>
std::vector<Int32> Written(StatusCode (*convert)(const S*, UInt8*, int, int), std::vector<S> src, int scaleFactor,
                           bool isSigned) {
  // S is deduced from the function alone when the source is a braced list, which is why callers
  // can pass plain values.
  std::vector<UInt8> bytes(3 * src.size());
  EXPECT_EQ(convert(src.data(), bytes.data(), Length(src), scaleFactor), StatusOk);
  std::vector<Int32> values(src.size());
  for (size_t i = 0; i < src.size(); ++i) {
    const Int32 v = bytes[3 * i] | bytes[3 * i + 1] << 8 | bytes[3 * i + 2] << 16;
    values[i] = isSigned && v >= 0x800000 ? v - 0x1000000 : v;
  }
  return values;
}

TEST(ThreeByteIntegers, WriteRoundedToEvenAndSaturated) {
  const std::vector<Float32> floats = {2.5f, 3.5f, -2.5f, 8388606.5f, 8388608.0f, -8388609.0f, NaN<Float32>};
  EXPECT_EQ(Written(vrksConvert_32f24s_Sfs, floats, 0, true),
            (std::vector<Int32>{2, 4, -2, 8388606, 8388607, -8388608, 0}));
  // 3e38 / 2^126 is about 3.53, which rounds to 4.
  EXPECT_EQ(Written(vrksConvert_32f24s_Sfs, {3e38f}, 126, true), (std::vector<Int32>{4}));
  for (const int scaleFactor : {127, 200, INT_MAX}) {
    EXPECT_EQ(Written(vrksConvert_32f24s_Sfs, {3e38f, Infinity<Float32>, -1}, scaleFactor, true),
              (std::vector<Int32>{0, 0, 0}));
  }
  // Factors below -127 act as -127: 2^-117·2^127 is 1024, whereas the full factor would saturate.
  EXPECT_EQ(Written(vrksConvert_32f24s_Sfs, {0x1p-117f, 0}, INT_MIN, true),
            Written(vrksConvert_32f24s_Sfs, {0x1p-117f, 0}, -127, true));
  EXPECT_EQ(Written(vrksConvert_32f24s_Sfs, {0x1p-117f}, -127, true), (std::vector<Int32>{1 << 10}));
  EXPECT_EQ(Written(vrksConvert_32f24u_Sfs, {-1.0f, 16777214.5f, 16777216.0f, 6.0f}, 0, false),
            (std::vector<Int32>{0, 16777214, 16777215, 6}));
  EXPECT_EQ(Written(vrksConvert_32f24u_Sfs, {6.0f}, 2, false), (std::vector<Int32>{2}));

  EXPECT_EQ(Written(vrksConvert_32s24s_Sfs, {5, 7, -5, INT32_MIN}, 1, true), (std::vector<Int32>{2, 4, -2, -8388608}));
  // Factor 40 acts as 31 in the integer forms: INT32_MAX / 2^31 is just below 1 and rounds to 1,
  // and 2^30 / 2^31 is a tie that goes to 0.
  EXPECT_EQ(Written(vrksConvert_32s24s_Sfs, {INT32_MAX, INT32_MIN, 1 << 30}, 40, true), (std::vector<Int32>{1, -1, 0}));
  EXPECT_EQ(Written(vrksConvert_32s24s_Sfs, {1, -1, 0}, INT_MIN, true), (std::vector<Int32>{8388607, -8388608, 0}));
  EXPECT_EQ(Written(vrksConvert_32s24s_Sfs, {9000000, -9000000}, 0, true), (std::vector<Int32>{8388607, -8388608}));
  EXPECT_EQ(Written(vrksConvert_32u24u_Sfs, {UINT32_MAX, 5, 3}, 1, false), (std::vector<Int32>{16777215, 2, 2}));
  EXPECT_EQ(Written(vrksConvert_32u24u_Sfs, {UINT32_MAX}, 40, false), (std::vector<Int32>{2}));
  EXPECT_EQ(Written(vrksConvert_32u24u_Sfs, {3, 0}, -2, false), (std::vector<Int32>{12, 0}));
  Int32 x = 0;
  UInt8 b[3];
  ExpectRefusesNulls(vrksConvert_32s24s_Sfs, &x, b, 1, 0);
  EXPECT_EQ(vrksConvert_32s24s_Sfs(&x, b, 0, 0), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

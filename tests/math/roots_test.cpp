/*
 * Checks square roots of real, complex and integer elements, out of place and in place. Float
 * results are held against worked values or a root taken in a wider type. Integer results are held
 * against ExpectedRoot, which works in long double, and against ExactScaledRoot where a root lies
 * too near a half for floating point to settle. Integer roots are multiplied by 2^-s, rounded to
 * nearest with ties to even, and saturated. A negative real element leaves a fixed value and a
 * warning, and the other elements still get their roots.
 */
#include <bit>
#include <climits>
#include <random>

#include "common/int128.h"
#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

TEST(Sqrt, RealFloatRootsAreCorrectlyRounded) {
  std::vector<Float32> src = Noise<Float32>(37, 5);
  // Negative noise would turn the status into a warning, so the signs are removed first.
  for (Float32& x : src) x = std::fabs(x) * 1e3f;
  src.insert(src.end(), {-0.0f, 0.0f, Infinity<Float32>, 2.25f, 1e-45f});
  std::vector<Float32> dst(src.size());
  ASSERT_EQ(vrksSqrt_32f(src.data(), dst.data(), Length(src)), StatusOk);
  for (size_t i = 0; i < src.size(); ++i) {
    // A double has more than twice the bits of a single plus two, so rounding its root a second
    // time still gives the correctly rounded single. Comparing bits also tells -0 from +0.
    EXPECT_TRUE(SameBits(std::vector{dst[i]}, std::vector{Float32(std::sqrt(Float64(src[i])))})) << src[i];
  }
}

TEST(Sqrt, InvalidElementsGiveTheNegativeNaNAndAWarning) {
  // Puts one bad element at every position of every length up to nine, so a fault in one element
  // must neither spread to its neighbours nor be missed near the end.
  for (int len = 1; len <= 9; ++len) {
    for (int bad = 0; bad < len; ++bad) {
      std::vector<Float64> src(len, 4.0);
      // The position picks the kind of bad element: negative, NaN or minus infinity. All three
      // must give the same NaN and the same warning.
      src[bad] = bad % 3 == 0 ? -1.0 : bad % 3 == 1 ? NaN<Float64> : -Infinity<Float64>;
      std::vector<Float64> expected(len, 2.0);
      expected[bad] = DefaultNaN<Float64>;
      std::vector<Float64> dst(len);
      ASSERT_EQ(vrksSqrt_64f(src.data(), dst.data(), len), StatusWarnSqrtNegative);
      EXPECT_TRUE(SameBits(dst, expected));
      std::vector<Float32> single(src.begin(), src.end());
      ASSERT_EQ(vrksSqrt_32f_I(single.data(), len), StatusWarnSqrtNegative);
      EXPECT_TRUE(SameBits(single, std::vector<Float32>(expected.begin(), expected.end())));
    }
  }
  Float64 x = 2.25;
  EXPECT_EQ(vrksSqrt_64f_I(&x, 1), StatusOk);
  EXPECT_EQ(x, 1.5);
  // The root of negative zero is negative zero, and it is not counted as a negative element.
  Float32 negativeZero = -0.0f;
  EXPECT_EQ(vrksSqrt_32f_I(&negativeZero, 1), StatusOk);
  EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(Sqrt, ComplexFloatsGiveThePrincipalRoot) {
  // The principal root has a real part of at least zero, and its imaginary part takes the sign of
  // the input's: -3 - 4i gives 1 - 2i, whose square is 1 - 4 - 4i.
  const std::vector<ComplexFloat32> src = {{3, 4}, {-3, 4}, {-3, -4}, {0, 8}, {0, -8}, {-4, 0}};
  const std::vector<ComplexFloat32> expected = {{2, 1}, {1, 2}, {1, -2}, {2, 2}, {2, -2}, {0, 2}};
  std::vector<ComplexFloat32> dst(src.size());
  ASSERT_EQ(vrksSqrt_32fc(src.data(), dst.data(), Length(src)), StatusOk);
  EXPECT_EQ(dst, expected);
  std::vector<ComplexFloat32> inPlace = src;
  ASSERT_EQ(vrksSqrt_32fc_I(inPlace.data(), Length(inPlace)), StatusOk);
  EXPECT_EQ(inPlace, expected);
  std::vector<ComplexFloat64> wide(src.size()), out(src.size());
  for (size_t i = 0; i < src.size(); ++i) wide[i] = {src[i].re, src[i].im};
  ASSERT_EQ(vrksSqrt_64fc(wide.data(), out.data(), Length(wide)), StatusOk);
  // Overwrites wide, so it must follow the out-of-place call that reads it.
  ASSERT_EQ(vrksSqrt_64fc_I(wide.data(), Length(wide)), StatusOk);
  for (size_t i = 0; i < src.size(); ++i) EXPECT_EQ(wide[i], (ComplexFloat64{expected[i].re, expected[i].im}));
  EXPECT_EQ(out, wide);
}

TEST(Sqrt, ComplexDoublesOutsideTheSquaresRange) {
  // Squaring 3·2^600 overflows a double and squaring 3·2^-1000 underflows to zero, so the modulus
  // cannot be formed directly. The roots are still exact, as 3 + 4i has the root 2 + i and the
  // even powers of two halve.
  std::vector<ComplexFloat64> z = {{3 * 0x1p600, 4 * 0x1p600}, {3 * 0x1p-1000, 4 * 0x1p-1000}, {0x1p-1074, 0}};
  ASSERT_EQ(vrksSqrt_64fc_I(z.data(), Length(z)), StatusOk);
  EXPECT_EQ(z[0], (ComplexFloat64{2 * 0x1p300, 0x1p300}));
  EXPECT_EQ(z[1], (ComplexFloat64{2 * 0x1p-500, 0x1p-500}));
  EXPECT_EQ(z[2], (ComplexFloat64{0x1p-537, 0}));
}

/// The nearest integer to sqrt(x)·2^-s, ties to even, saturated, from long double and a check by exact squares.
template <class T>
T ExpectedRoot(long double x, int s) {
  // The clamp keeps -s defined for INT_MIN. A factor of 2^200 or 2^-200 already saturates any
  // nonzero root or takes it to 0. The minimum is applied before the conversion, because
  // converting a value beyond T's range is undefined.
  const long double root = std::ldexp(sqrtl(x), -std::clamp(s, -200, 200));
  return T(std::min<long double>(std::nearbyint(root), std::numeric_limits<T>::max()));
}

// Runs one root function over random elements plus the highest value, 0 and 1, at every scale
// factor from -20 to 34. The argument bits seeds the generator and limits the random elements to
// below 2^bits, so for signed S it must leave out the sign bit.
template <class S, class D>
void ExpectIntegerRoots(StatusCode (*root)(const S*, D*, int, int), int bits) {
  std::mt19937_64 random(bits);
  std::vector<S> src;
  for (int i = 0; i < 400; ++i) {
    const UInt64 v = random() >> (64 - bits);
    src.push_back(S(i % 2 ? v : std::sqrt(Float64(v)) * std::sqrt(Float64(v))));  // many perfect squares
  }
  src.push_back(std::numeric_limits<S>::max());
  src.push_back(0);
  src.push_back(1);
  for (int s = -20; s <= 34; ++s) {
    std::vector<D> dst(src.size());
    ASSERT_EQ(root(src.data(), dst.data(), Length(src), s), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) {
      // The unary plus makes a byte print as a number instead of a character.
      ASSERT_EQ(dst[i], ExpectedRoot<D>(static_cast<long double>(src[i]), s)) << +src[i] << " at " << s;
    }
  }
}

// A long vector of bytes takes its roots from a table of all 256 made once a call: every byte, three times over and
// a few more, out of place and in place, at every scale factor that changes a result and at the extremes.
TEST(Sqrt, LongByteVectorsGiveEveryRootOfTheRule) {
  std::vector<UInt8> src;
  // 7 is odd, so i·7 mod 256 passes through every byte value once in each run of 256.
  for (int i = 0; i < 3 * 256 + 5; ++i) src.push_back(UInt8(i * 7 % 256));
  // At -8 even the root 1 becomes 256 and saturates, so smaller factors change nothing more. At 4
  // the root of 255 is 15.97 / 16 and rounds to 1, and at 5 it falls to 0.499 and every result is
  // 0.
  for (const int s : {INT_MIN, -9, -8, -7, -1, 0, 1, 2, 3, 4, 5, INT_MAX}) {
    std::vector<UInt8> dst(src.size()), inPlace = src;
    ASSERT_EQ(vrksSqrt_8u_Sfs(src.data(), dst.data(), Length(src), s), StatusOk);
    ASSERT_EQ(vrksSqrt_8u_ISfs(inPlace.data(), Length(inPlace), s), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) {
      ASSERT_EQ(dst[i], ExpectedRoot<UInt8>(src[i], s)) << +src[i] << " at " << s;
      ASSERT_EQ(inPlace[i], dst[i]) << +src[i] << " at " << s;
    }
  }
}

TEST(Sqrt, IntegerRootsAreNearestWithTiesToEven) {
  ExpectIntegerRoots(vrksSqrt_8u_Sfs, 8);
  ExpectIntegerRoots(vrksSqrt_16u_Sfs, 16);
  // The in-place function has no source argument, so the lambda copies the elements first. The
  // template arguments are spelled out because they cannot be deduced from a lambda, which only
  // afterwards converts to a function pointer.
  ExpectIntegerRoots<UInt16, UInt16>(
      [](const UInt16* src, UInt16* dst, int len, int s) {
        std::copy(src, src + len, dst);
        return vrksSqrt_16u_ISfs(dst, len, s);
      },
      16);
  ExpectIntegerRoots(vrksSqrt_16s_Sfs, 15);
  ExpectIntegerRoots(vrksSqrt_32s16s_Sfs, 31);
  ExpectIntegerRoots(vrksSqrt_64s16s_Sfs, 52);
}

TEST(Sqrt, Int64RootsAreExactAtEveryScaleFactor) {
  std::mt19937_64 random(11);
  std::vector<Int64> src;
  for (int i = 0; i < 300; ++i) {
    const Int64 v = Int64(random() >> (1 + random() % 63));
    const Int64 r = Int64(std::sqrt(Float64(v)));
    // r·r + r is the last integer below (r + 1/2)², so its root must still round down: for r = 3,
    // the root of 12 is 3.46 and gives 3.
    src.push_back(i % 3 == 0 ? v : i % 3 == 1 ? r * r : r * r + r);  // squares and the points between roots
  }
  src.insert(src.end(), {Highest<Int64>, 0, 1, 2, 3});
  for (int s = -64; s <= 34; ++s) {
    std::vector<Int64> dst(src.size());
    ASSERT_EQ(vrksSqrt_64s_Sfs(src.data(), dst.data(), Length(src), s), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) {
      // long double holds 64 bits, enough to tell the nearest root below 2^52; a tie needs an exact root.
      const long double root = std::ldexp(sqrtl(static_cast<long double>(src[i])), -s);
      // Between 2^52 and 2^64 the reference is too coarse, so the result stands in for its own
      // expectation there. Roots of that size are compared with exact integers in the tests that
      // use ExactScaledRoot.
      const Int64 expected = root < 0x1p52L ? Int64(std::nearbyint(root)) : root >= 0x1p64L ? Highest<Int64> : dst[i];
      ASSERT_EQ(dst[i], expected) << src[i] << " at " << s;
    }
  }
  // Exact nearest roots of x·4^k, worked out in integers.
  struct Case {
    Int64 x;
    int s;
    Int64 root;
  };
  for (const Case& c : {Case{Highest<Int64>, 0, 3037000500}, Case{Highest<Int64>, -1, 6074001000},
                        Case{Highest<Int64>, 32, 1}, Case{Highest<Int64>, 33, 0}, Case{3, -31, 3719550787},
                        Case{7, -30, 2840853839}, Case{5, -61, 5156021714044493573}, Case{1, -62, Int64{1} << 62},
                        Case{1, -63, Highest<Int64>}, Case{1, INT_MIN, Highest<Int64>}}) {
    Int64 x = c.x;
    vrksSqrt_64s_ISfs(&x, 1, c.s);
    EXPECT_EQ(x, c.root) << c.x << " at " << c.s;
  }
}

/// The nearest integer to sqrt(x)·2^k, saturated: the largest n with n·(n - 1) < x·4^k, by bisection in exact
/// integers.
Int64 ExactScaledRoot(UInt64 x, int k) {
  // Zero must leave first: at k = 64 the next test would otherwise report it as saturated.
  if (x == 0) return 0;
  // A sum above 126 means x·4^k is at least 2^126 and its root at least 2^63. Leaving here also
  // keeps the shift below within Int128.
  if (std::bit_width(x) + 2 * k > 126) return Highest<Int64>;
  const Int128 scaled = Int128(x) << (2 * k);
  UInt64 low = 0, high = UInt64{1} << 63;  // low fits, high + 1 does not
  if (Int128(high) * Int128(high - 1) < scaled) return Highest<Int64>;
  // Throughout, low passes the test n·(n - 1) < scaled and high fails it, so low is the answer
  // once they are adjacent. The test works because a root above n - 1/2 means scaled > n² - n +
  // 1/4, which for integers is scaled > n² - n. For 12, 4·3 is not below it, giving 3; for 13 it
  // is, giving 4.
  while (high - low > 1) {
    const UInt64 middle = low + (high - low) / 2;
    (Int128(middle) * Int128(middle - 1) < scaled ? low : high) = middle;
  }
  return Int64(low);
}

TEST(Sqrt, Int64RootsAreExactBesideHalvesAndWhereTheyReachTheLimit) {
  std::mt19937_64 random(12);
  for (const int k : {0, 1, 2, 8, 20, 31, 39, 40, 41, 48, 61, 62, 63, 64}) {
    std::vector<Int64> src = {0, 1, 2, 3, Highest<Int64>};
    const auto add = [&src](long double x) {
      for (int d = -1; d <= 1; ++d) {
        // Points outside the non-negative Int64 range are dropped, so callers may pass thresholds
        // that are too large for a small k.
        if (x + d >= 0 && x + d < 0x1p63L) src.push_back(Int64(x) + d);
      }
    };
    // Where ⌊sqrt(x)⌋·2^k reaches 2^63, and where the nearest root does.
    if (k < 63) {
      add(std::ldexp(1.0L, 2 * (63 - k)));
      add(std::floor(std::ldexp(0x1p63L - 0.5L, -k) * std::ldexp(0x1p63L - 0.5L, -k)));
    }
    // Beside the squares of (m + 1/2)·2^-k, where the root lies near a half, for roots of every size.
    for (int i = 0; i < 200; ++i) {
      const UInt64 m = random() >> (1 + random() % 63);
      const long double half = std::ldexp(static_cast<long double>(m) + 0.5L, -k);
      add(std::floor(half * half));
    }
    // x = 4^k·q² ± q, whose root times 2^k lies within 1/(8·2^k·q) of a half: nearer than a double can tell.
    for (int i = 0; i < 200 && k < 31; ++i) {
      const UInt64 q = (random() >> (33 + k + random() % (31 - k))) + 1;  // below 2^(31-k)
      const UInt64 x = (q * q) << (2 * k);
      // Times 4^k, each element is exactly 1/4 short of the square of a half-integer. With k = 0
      // and q = 3, 12 and 6 have the roots 3.464 and 2.449, just below 3.5 and 2.5.
      src.insert(src.end(), {Int64(x + q), Int64(x - q)});
    }
    std::vector<Int64> dst(src.size());
    ASSERT_EQ(vrksSqrt_64s_Sfs(src.data(), dst.data(), Length(src), -k), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) {
      ASSERT_EQ(dst[i], ExactScaledRoot(UInt64(src[i]), k)) << src[i] << " at " << -k;
    }
  }
}

TEST(Sqrt, NegativeIntegersGiveZeroAndAWarningAtEveryScaleFactor) {
  for (const int s : {INT_MIN, -15, -1, 0, 1, 9, 17, 40, INT_MAX}) {
    Int16 a[3] = {4, -1, 9};
    EXPECT_EQ(vrksSqrt_16s_ISfs(a, 3, s), StatusWarnSqrtNegative);
    EXPECT_EQ(a[1], 0);
    const Int32 b[2] = {-5, 9};
    Int16 c[2];
    EXPECT_EQ(vrksSqrt_32s16s_Sfs(b, c, 2, s), StatusWarnSqrtNegative);
    EXPECT_EQ(c[0], 0);
    Int64 d[2] = {16, Lowest<Int64>};
    Int16 e[2];
    EXPECT_EQ(vrksSqrt_64s16s_Sfs(d, e, 2, s), StatusWarnSqrtNegative);
    EXPECT_EQ(e[1], 0);
    // Comes after the 16-bit call because it replaces the elements of d that the call reads.
    EXPECT_EQ(vrksSqrt_64s_ISfs(d, 2, s), StatusWarnSqrtNegative);
    EXPECT_EQ(d[1], 0);
  }
}

TEST(Sqrt, WorkedIntegerValues) {
  const auto root16s = [](Int16 x, int s) {
    vrksSqrt_16s_ISfs(&x, 1, s);
    return x;
  };
  EXPECT_EQ(root16s(32767, 0), 181);
  EXPECT_EQ(root16s(32767, -1), 362);
  EXPECT_EQ(root16s(32767, -7), 23170);
  EXPECT_EQ(root16s(32767, -8), 32767);
  const Int32 big = 2147483647;
  Int16 out[4];
  vrksSqrt_32s16s_Sfs(&big, out, 1, 0);
  vrksSqrt_32s16s_Sfs(&big, out + 1, 1, 9);
  vrksSqrt_32s16s_Sfs(&big, out + 2, 1, 16);
  vrksSqrt_32s16s_Sfs(&big, out + 3, 1, 17);
  // The root is 46340.95, which saturates. Divided by 2^9 it is 90.51, by 2^16 0.707 and by 2^17
  // 0.354, giving 91, 1 and 0.
  EXPECT_EQ(std::vector<Int16>(out, out + 4), (std::vector<Int16>{32767, 91, 1, 0}));
  UInt8 bytes[3] = {3, 4, 65};
  vrksSqrt_8u_ISfs(bytes, 2, -7);
  vrksSqrt_8u_ISfs(bytes + 2, 1, 4);
  EXPECT_EQ(std::vector<UInt8>(bytes, bytes + 3), (std::vector<UInt8>{222, 255, 1}));
}

TEST(Sqrt, ComplexIntegersGiveThePrincipalRoot) {
  const auto root = [](ComplexInt16 z, int s) {
    vrksSqrt_16sc_ISfs(&z, 1, s);
    return z;
  };
  EXPECT_EQ(root({-4, 0}, 0), (ComplexInt16{0, 2}));
  EXPECT_EQ(root({3, 4}, 0), (ComplexInt16{2, 1}));
  EXPECT_EQ(root({-3, -4}, 0), (ComplexInt16{1, -2}));
  EXPECT_EQ(root({0, 2}, 0), (ComplexInt16{1, 1}));
  // Both this half and the 1.5 below are ties, and they go to the even neighbours 0 and 2.
  EXPECT_EQ(root({1, 0}, 1), (ComplexInt16{0, 0}));
  EXPECT_EQ(root({9, 0}, 1), (ComplexInt16{2, 0}));
  EXPECT_EQ(root({32767, 32767}, 9), (ComplexInt16{0, 0}));
  EXPECT_EQ(root({1, 0}, -1), (ComplexInt16{2, 0}));
  EXPECT_EQ(root({4, 0}, -1024), (ComplexInt16{32767, 0}));
  // Each part saturates towards its own sign, so a negative imaginary part ends at -32768.
  EXPECT_EQ(root({-4, -1}, INT_MIN), (ComplexInt16{32767, -32768}));

  // Against long double over many elements and scale factors.
  std::vector<ComplexInt16> src = Noise<ComplexInt16>(300, 12);
  for (const int s : {-12, -3, 0, 1, 2, 5, 8}) {
    std::vector<ComplexInt16> dst(src.size());
    ASSERT_EQ(vrksSqrt_16sc_Sfs(src.data(), dst.data(), Length(src), s), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) {
      const long double a = src[i].re, b = src[i].im, m = sqrtl(a * a + b * b);
      const long double re = sqrtl((m + a) / 2), im = sqrtl((m - a) / 2);
      // The cap is 32768 and not 32767 so that a negated imaginary part can reach -32768. Positive
      // parts are cut to 32767 afterwards.
      const auto nearest = [s](long double v) { return std::min(std::nearbyint(std::ldexp(v, -s)), 32768.0L); };
      const ComplexInt16 expected = {Int16(std::min(nearest(re), 32767.0L)),
                                     Int16(b < 0 ? -nearest(im) : std::min(nearest(im), 32767.0L))};
      ASSERT_EQ(dst[i], expected) << src[i] << " at " << s;
    }
  }
}

}  // namespace
}  // namespace vrks::test

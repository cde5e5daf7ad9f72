// Worked values of the integer forms that the rule alone does not pin down: 64-bit data, rounding modes, the low
// product, the packed products, the conversions into Int16, the unscaled saturating forms, and the checks.
#include "common/int128.h"

#include "support/support.h"

namespace vrks::test {
namespace {

// Calls the fixed-point vector arithmetic through its exported functions and compares each result
// with values worked out by hand. A scale factor sf multiplies the exact result by 2^-sf, so
// positive factors shrink it and negative ones enlarge it until it saturates. Most tests walk a
// table of operands, check the returned status first and then the stored value. The sweep over
// 64-bit sums takes its expectations from ScaledSum instead, which recomputes the rule in 128
// bits. The tests share only the constants and that helper, so they can run in any order.
constexpr Int64 Min64 = INT64_MIN, Max64 = INT64_MAX;

TEST(ScaledCases, SumsOfInt64VectorsUseAllSixtyFiveBits) {
  struct Case {
    Int64 a, b;
    int scaleFactor;
    Int64 expected;
  };
  // Ties go to the even neighbour: 6 / 4 = 1.5 gives 2, while 2 / 4 = 0.5 gives 0. Max64 + Max64 =
  // 2^64 - 2 halves to exactly Max64, which a sum wrapped to 64 bits would miss. At 64 this
  // function returns 0 even for Min64 + Min64, whose exact quotient is -1.
  const Case cases[] = {{Max64, 0, 1, Int64{1} << 62},
                        {Max64, Max64, 1, Max64},
                        {Min64, Min64, 1, Min64},
                        {Min64, 0, 1, -(Int64{1} << 62)},
                        {6, 0, 2, 2},
                        {10, -4, 2, 2},
                        {-6, 0, 2, -2},
                        {2, 0, 2, 0},
                        {3 * (Int64{1} << 61), 0, 62, 2},
                        {Min64, Min64, 63, -2},
                        {Min64, Min64, 64, 0},
                        {Max64, Max64, 64, 0},
                        {Max64, 1, -1, Max64},
                        {Min64, -1, -1, Min64},
                        {-1, 0, -63, Min64},
                        {1, 0, INT_MIN, Max64},
                        {5, 6, 0, 11}};
  for (const auto& [a, b, scaleFactor, expected] : cases) {
    Int64 sum = 0;
    ASSERT_EQ(vrksAdd_64s_Sfs(&a, &b, &sum, 1, scaleFactor), StatusOk);
    EXPECT_EQ(sum, expected) << a << " + " << b << " at " << scaleFactor;
  }
}

TEST(ScaledCases, Int64ConstantSumsRoundByTheirMode) {
  struct Case {
    Int64 x, val;
    int scaleFactor;
    Int64 towardZero, nearestEven, halfAway;
  };
  // The three expectations part only on fractions: -5 / 2 = -2.5 gives -2, -2, -3, whereas -57 +
  // 37 = -20 over 4 is exact and gives -5 in each mode. Min64 + Min64 at 65 is exactly -0.5, so
  // only half-away leaves zero. Max64 + Max64 at 64 lies just under 1 and rounds to 1 here, unlike
  // in the two-vector sum above.
  const Case cases[] = {{5, 0, 1, 2, 2, 3},
                        {-5, 0, 1, -2, -2, -3},
                        {7, 0, 1, 3, 4, 4},
                        {-57, 37, 2, -5, -5, -5},
                        {46, -36, 3, 1, 1, 1},
                        {Min64, Min64, 65, 0, 0, -1},
                        {Max64, Max64, 64, 0, 1, 1},
                        {Max64, Max64, 66, 0, 0, 0},
                        {1, 0, -62, Int64{1} << 62, Int64{1} << 62, Int64{1} << 62},
                        {18, -17, -62, Int64{1} << 62, Int64{1} << 62, Int64{1} << 62},
                        {2, 0, -62, Max64, Max64, Max64},
                        {-3, 0, -62, Min64, Min64, Min64},
                        {Max64, 1, 0, Max64, Max64, Max64}};
  for (const auto& c : cases) {
    // Indexed by the mode number: 0 truncates, 1 rounds ties to even, 2 rounds ties away from
    // zero. Mode 3 has no rounding of its own and must match 2, hence the repeated entry.
    const Int64 expected[] = {c.towardZero, c.nearestEven, c.halfAway, c.halfAway};
    for (int mode = 0; mode <= 3; ++mode) {
      Int64 sum = 0;
      ASSERT_EQ(vrksAddC_64s_Sfs(&c.x, c.val, &sum, 1, c.scaleFactor, mode), StatusOk);
      EXPECT_EQ(sum, expected[mode]) << c.x << " + " << c.val << " at " << c.scaleFactor << ", mode " << mode;
    }
  }
}

TEST(ScaledCases, UInt64ConstantSumsReadAnUnknownModeAsHalfAway) {
  constexpr UInt64 Max = UINT64_MAX;
  struct Case {
    UInt64 x, val;
    int scaleFactor, mode;
    UInt64 expected;
  };
  // Modes 3, 1000 and -1 all turn 5 / 2 = 2.5 into 3, while mode 0 gives 2. Max + Max at 65 is
  // (2^65 - 2) / 2^65, just under 1, so truncation gives 0 and both nearest modes give 1; a carry
  // lost from bit 64 would make that quotient fall below a half.
  const Case cases[] = {{Max, 1, -1, 1, Max},
                        {Max, Max, 65, 0, 0},
                        {Max, Max, 65, 1, 1},
                        {Max, Max, 65, 2, 1},
                        {1, 0, -63, 1, UInt64{1} << 63},
                        {3, 0, -63, 1, Max},
                        {5, 0, 1, 3, 3},
                        {5, 0, 1, 1000, 3},
                        {5, 0, 1, -1, 3},
                        {5, 0, 1, 0, 2},
                        {Max, 2, 0, 1, Max},
                        {4, 0, INT_MIN, 7, Max}};
  for (const auto& [x, val, scaleFactor, mode, expected] : cases) {
    // Starts at a value that no case expects, so a call that returned StatusOk without writing
    // would fail even where the expected sum is 0.
    UInt64 sum = 7;
    ASSERT_EQ(vrksAddC_64u_Sfs(&x, val, &sum, 1, scaleFactor, mode), StatusOk);
    EXPECT_EQ(sum, expected) << x << " + " << val << " at " << scaleFactor << ", mode " << mode;
  }
}

/// The 65-bit sum x + y times 2^-scaleFactor by the definition, in exact 128-bit arithmetic: the quotient rounded
/// down and its remainder, then the rounding mode, then saturation to T (first, for a negative scale factor).
template <class T>
T ScaledSum(T x, T y, int scaleFactor, int mode) {
  constexpr T High = std::numeric_limits<T>::max(), Low = std::numeric_limits<T>::min();
  // Compares in 128 bits before narrowing to T, so the cast never sees a value outside T's range.
  const auto saturated = [](Int128 v) { return v > Int128(High) ? High : v < Int128(Low) ? Low : T(v); };
  const Int128 t = Int128(x) + Int128(y);
  if (scaleFactor <= 0) {
    // Saturating before the shift does not change the answer, because enlarging an out-of-range
    // sum keeps it out of range. It does keep the shift representable: the saturated value stays
    // below 2^64 in magnitude, so shifting by at most 63 stays within 127 bits, while a raw 65-bit
    // sum could overflow.
    const Int128 s = saturated(t);
    // 2^64 takes every value but 0 beyond the limits.
    if (scaleFactor > -64) return saturated(s << -scaleFactor);
    // Also reached by INT_MIN, whose negation would overflow an int; only the sign of the sum
    // matters here, so the factor is not negated.
    return s > 0 ? High : s < 0 ? Low : T{0};
  }
  // The cap also keeps the shifts below the 128-bit width, where a factor such as INT_MAX would be
  // undefined.
  const int bits = std::min(scaleFactor, 70);  // |t| < 2^65: beyond, every quotient is below a quarter
  // The right shift rounds toward minus infinity, so r lies in [0, 2^bits) for negative sums too.
  // For t = -5 and bits = 1, q is -3, r is 1 and half is 1.
  const Int128 q = t >> bits, r = t - (q << bits), half = Int128(1) << (bits - 1);
  // q is the floor, so the only choice is whether to step up by one. Continuing with t = -5:
  // truncation steps up to -2 because a negative q with a remainder lies below the true value;
  // ties-to-even steps up to -2 because -3 is odd; half-away stays at -3, already the neighbour
  // farther from zero.
  const bool up = mode == RoundTowardZero    ? q < 0 && r != 0
                  : mode == RoundNearestEven ? r > half || (r == half && (q & 1) != 0)
                                             : r > half || (r == half && q >= 0);
  // With a positive factor the rounded quotient always fits, since even the largest sum, twice T's
  // maximum, halves to that maximum. Here the call only narrows the result to T.
  return saturated(up ? q + 1 : q);
}

/// Every pair of edge values of the 64-bit sums at each position of a register, in every region of the scale
/// factor and in each rounding mode: sums beyond 64 bits, exact halves, the limits, and the quarter beyond 65 bits.
TEST(ScaledCases, SixtyFourBitSumsFollowTheRuleInEveryRegion) {
  // The factors sit on both sides of each change of behaviour: -64 and -63 where every nonzero sum
  // begins to saturate, 0 and 1 where enlarging turns into rounding, 63 to 66 where the quotient
  // dwindles to a half and then a quarter, and the int limits.
  const int scaleFactors[] = {INT_MIN, -100, -64, -63, -62, -40, -1, 0,  1,   2,
                              3,       31,   32,  62,  63,  64,  65, 66, 100, INT_MAX};
  // Builds the full cross product, 256 pairs for the 16 signed edges and 144 for the 12 unsigned
  // ones. x holds each edge as a run while y cycles through all of them, so in the constant forms
  // each edge meets the constant at many consecutive positions.
  const auto pairs = [](const auto& edges) {
    using T = std::remove_cvref_t<decltype(edges[0])>;
    std::vector<T> x, y;
    for (const T a : edges) {
      for (const T b : edges) x.push_back(a), y.push_back(b);
    }
    return std::pair{x, y};
  };
  // The large edges create ties and carries at high factors: 2^62 + 0 at 63 is exactly 0.5, 3 ·
  // 2^61 + 0 at 62 is exactly 1.5, and doubling 0x5555555555555555 exceeds Max64.
  const Int64 signedEdges[] = {Min64,
                               Min64 + 1,
                               Max64,
                               Max64 - 1,
                               0,
                               1,
                               -1,
                               2,
                               -2,
                               3,
                               Int64{1} << 62,
                               -(Int64{1} << 62),
                               3 * (Int64{1} << 61),
                               -3 * (Int64{1} << 61),
                               0x5555555555555555,
                               -0x5555555555555555};
  const auto [x, y] = pairs(signedEdges);
  std::vector<Int64> d(x.size());
  for (const int sf : scaleFactors) {
    ASSERT_EQ(vrksAdd_64s_Sfs(x.data(), y.data(), d.data(), Length(d), sf), StatusOk);
    for (size_t i = 0; i < x.size(); ++i) {
      // 0 from 64 on, where the rule would still give ±1 for a few.
      ASSERT_EQ(d[i], sf >= 64 ? 0 : ScaledSum(x[i], y[i], sf, RoundNearestEven))
          << x[i] << " + " << y[i] << " at " << sf;
    }
    // The constant form takes a mode and is held to the rule at every factor, with no cut-off to
    // zero at 64 as in the two-vector form checked just before.
    for (const int mode : {RoundTowardZero, RoundNearestEven, RoundHalfAway}) {
      for (const Int64 c : signedEdges) {
        ASSERT_EQ(vrksAddC_64s_Sfs(x.data(), c, d.data(), UInt32(d.size()), sf, mode), StatusOk);
        for (size_t i = 0; i < x.size(); ++i) {
          ASSERT_EQ(d[i], ScaledSum(x[i], c, sf, mode)) << x[i] << " + " << c << " at " << sf << ", mode " << mode;
        }
      }
    }
  }
  // Top is 2^63, so Top + Top is the first sum that needs bit 64, while Top + (Top - 1) is exactly
  // MaxU and must not count as saturated.
  constexpr UInt64 MaxU = UINT64_MAX, Top = UInt64{1} << 63;
  const UInt64 unsignedEdges[] = {0,   1,       2,       3,        MaxU,           MaxU - 1,
                                  Top, Top - 1, Top + 1, Top >> 1, 3 * (Top >> 2), 0x5555555555555555};
  const auto [u, v] = pairs(unsignedEdges);
  std::vector<UInt64> e(u.size());
  for (const int sf : scaleFactors) {
    for (const int mode : {RoundTowardZero, RoundNearestEven, RoundHalfAway}) {
      for (const UInt64 c : unsignedEdges) {
        ASSERT_EQ(vrksAddC_64u_Sfs(u.data(), c, e.data(), UInt32(e.size()), sf, mode), StatusOk);
        for (size_t i = 0; i < u.size(); ++i) {
          ASSERT_EQ(e[i], ScaledSum(u[i], c, sf, mode)) << u[i] << " + " << c << " at " << sf << ", mode " << mode;
        }
      }
    }
  }
}

TEST(ScaledCases, Int64ProductsAreExactTo128Bits) {
  struct Case {
    Int64 x, val;
    int scaleFactor;
    Int64 expected;
  };
  // Ties again go to even: 20 · 2^62 at 65 is 2.5 and gives 2. The last product exceeds that same
  // tie by a single low bit out of 2^65 and must give 3, so dropping low bits before rounding
  // would show. Min64 · Min64 = 2^126 is exactly 1 at 126 and a half at 127, which goes to 0.
  const Case cases[] = {{3, 1, 1, 2},
                        {0, 1, -100, 0},
                        {-1, 1, -100, Min64},
                        {Min64, -1, 0, Max64},
                        {7, -1, 0, -7},
                        {Min64, Min64, 126, 1},
                        {Min64, Min64, 127, 0},
                        {20, Int64{1} << 62, 65, 2},
                        {4041, 22824479180536441, 65, 3}};  // 5 · 2^64 + 1
  for (const auto& [x, val, scaleFactor, expected] : cases) {
    Int64 y = x;
    ASSERT_EQ(vrksMulC_64s_ISfs(val, &y, 1, scaleFactor), StatusOk);
    EXPECT_EQ(y, expected) << x << " * " << val << " at " << scaleFactor;
  }
}

TEST(ScaledCases, Int64TimesFloat64IsExact) {
  std::vector<Int64> x = {3, 5, -3};
  // The products 1.5, 2.5 and -1.5 are ties and go to 2, 2 and -2.
  ASSERT_EQ(vrksMulC_64f64s_ISfs(0.5, x.data(), 3, 0), StatusOk);
  EXPECT_EQ(x, (std::vector<Int64>{2, 2, -2}));
  x = {3, -7, Max64};
  // The smallest subnormal double, 2^-1074, is cancelled by the factor -1074, so each element must
  // come back unchanged. Max64 needs 63 significant bits and would not survive a product formed in
  // double precision.
  ASSERT_EQ(vrksMulC_64f64s_ISfs(0x1p-1074, x.data(), 3, -1074), StatusOk);
  EXPECT_EQ(x, (std::vector<Int64>{3, -7, Max64}));
  x = {9, 1};
  // A zero factor, even a negative one, clears the elements although the scale factor alone would
  // saturate any nonzero product.
  ASSERT_EQ(vrksMulC_64f64s_ISfs(-0.0, x.data(), 2, INT_MIN), StatusOk);
  EXPECT_EQ(x, (std::vector<Int64>{0, 0}));
  // sf - E formed in 64 bits: 3 is 3 · 2^0, and 2147483647 is still a scale factor that clears everything.
  x = {9};
  ASSERT_EQ(vrksMulC_64f64s_ISfs(3.0, x.data(), 1, INT_MAX), StatusOk);
  EXPECT_EQ(x[0], 0);
  x = {9};
  ASSERT_EQ(vrksMulC_64f64s_ISfs(0x1p-1074, x.data(), 1, INT_MIN), StatusOk);
  EXPECT_EQ(x[0], Max64);
  // An infinity splits as 2^52 · 2^972: any nonzero element saturates at scale factor 0.
  x = {1, -1, 0};
  ASSERT_EQ(vrksMulC_64f64s_ISfs(Infinity<Float64>, x.data(), 3, 0), StatusOk);
  EXPECT_EQ(x, (std::vector<Int64>{Max64, Min64, 0}));
}

TEST(ScaledCases, Int64DivisionGoesThroughARoundedReciprocal) {
  struct Case {
    Int64 x, val;
    int scaleFactor;
    Int64 expected;
  };
  // 9 / 6 is 1.5, which ties-to-even would turn into 2, but 1 is expected: the reciprocal of 6 is
  // rounded, and the product falls just short of the tie. Replacing this by an exact division
  // would change results. 15 / 6 and 10 / 4, both 2.5, give 2.
  const Case cases[] = {
      {9, 3, 0, 3},          {9, 6, 0, 1},       {15, 6, 0, 2},          {10, 4, 0, 2},   {7, -1, 0, -7},
      {Min64, -1, 0, Max64}, {9, 3, INT_MAX, 0}, {9, 3, INT_MIN, Max64}, {-9, 3, -1, -6}, {100, Min64, -63, -100},
      {Max64, Max64, 0, 1},  {1, 3, -2, 1}};
  for (const auto& [x, val, scaleFactor, expected] : cases) {
    Int64 y = x;
    ASSERT_EQ(vrksDivC_64s_ISfs(val, &y, 1, scaleFactor), StatusOk);
    EXPECT_EQ(y, expected) << x << " / " << val << " at " << scaleFactor;
  }
  std::vector<Int64> y = {5, 0, -5};
  // A zero divisor yields a warning, not a refusal: the data is still written, with each element
  // going to the limit of its sign, zero staying zero, and the scale factor 7 having no effect.
  EXPECT_EQ(vrksDivC_64s_ISfs(0, y.data(), 3, 7), StatusWarnZeroDivisor);
  EXPECT_EQ(y, (std::vector<Int64>{Max64, 0, Min64}));
  y = {0};
  // The warning depends on the divisor alone; it is returned even when the only element is 0.
  EXPECT_EQ(vrksDivC_64s_ISfs(0, y.data(), 1, 0), StatusWarnZeroDivisor);
}

TEST(ScaledCases, UnsignedCountsRefuseOnlyZero) {
  Int64 x = 0;
  UInt64 u = 0;
  EXPECT_EQ(vrksAddC_64s_Sfs(&x, 0, &x, 0, 0, 0), StatusBadLength);
  // The pointer is null and the count is 0, so this fixes the order: null pointers are reported
  // before a bad length.
  EXPECT_EQ(vrksAddC_64s_Sfs(nullptr, 0, &x, 0, 0, 0), StatusNullPointer);
  EXPECT_EQ(vrksAddC_64u_Sfs(&u, 0, nullptr, 1, 0, 0), StatusNullPointer);
  EXPECT_EQ(vrksMulC_64s_ISfs(1, &x, 0, 0), StatusBadLength);
  EXPECT_EQ(vrksMulC_64f64s_ISfs(1, nullptr, 0, 0), StatusNullPointer);
  // The length is checked before the divisor, so an empty call gets an error rather than the
  // zero-divisor warning.
  EXPECT_EQ(vrksDivC_64s_ISfs(0, &x, 0, 0), StatusBadLength);
  EXPECT_EQ(vrksDivC_64s_ISfs(0, nullptr, 1, 0), StatusNullPointer);
}

TEST(ScaledCases, TheLowProductKeepsTheLowBits) {
  struct Case {
    Int32 a, b;
    int scaleFactor;
    UInt32 expected;
  };
  // From -30 upward the result is the low 32 bits of the shifted product: 15 · 2^30 = 0x3C0000000
  // leaves 0xC0000000. At -32 and INT_MIN nonzero products saturate by sign instead. Right shifts
  // round down, so -1 stays -1 up to factor 62, and 63 clears it.
  const Case cases[] = {{65536, 65536, 0, 0},
                        {65536, 65536, 1, 0x80000000},
                        {-1, 1, 1, 0xFFFFFFFF},
                        {-1, 1, 62, 0xFFFFFFFF},
                        {-1, 1, 63, 0},
                        {3, 5, -30, 0xC0000000},
                        {-3, 5, -32, 0x80000000},
                        {3, 5, INT_MIN, 0x7FFFFFFF},
                        {0, 5, -40, 0},
                        {INT_MIN, INT_MIN, 32, 0x40000000},
                        {7, 3, 1, 10}};
  for (const auto& [a, b, scaleFactor, expected] : cases) {
    Int32 p = 0;
    ASSERT_EQ(vrksMul_Low_32s_Sfs(&a, &b, &p, 1, scaleFactor), StatusOk);
    // Compared as unsigned so that wrapped results such as 0x80000000 can be written as bit
    // patterns.
    EXPECT_EQ(UInt32(p), expected) << a << " * " << b << " at " << scaleFactor;
  }
}

TEST(ScaledCases, Int32AccumulationClearsFromScaleFactor63) {
  const Int32 a = INT_MIN;
  struct Case {
    Int32 acc;
    int scaleFactor;
    Int32 expected;
  };
  // The product is 2^62. With accumulator 1 at 62 the result is 1, not 2, which shows that the
  // accumulator is scaled along with the product. At 63 the exact value is just above a half and
  // would round to 1, yet this form returns 0.
  for (const auto& [acc, scaleFactor, expected] :
       {Case{1, 62, 1}, Case{1, 63, 0}, Case{1, 0, INT_MAX}, Case{-1, -40, INT_MAX}, Case{0, 1000, 0}}) {
    Int32 sum = acc;
    ASSERT_EQ(vrksAddProduct_32s_Sfs(&a, &a, &sum, 1, scaleFactor), StatusOk);
    EXPECT_EQ(sum, expected) << acc << " at " << scaleFactor;
  }
  // Other sums follow the rule: the accumulator is scaled with the product.
  const Int16 three = 3, one = 1, two = 2, low = -32768;
  // low · low is 2^30, exactly half at 31, so it goes to 0; an accumulator of 1 lifts it past the
  // tie to 1. At 32 the value is about a quarter and vanishes.
  for (const auto& [x, y, acc, scaleFactor, expected] :
       {std::tuple{three, one, 0, 1, 2}, std::tuple{one, one, 1, 1, 1}, std::tuple{two, one, 1, 1, 2},
        std::tuple{low, low, 0, 31, 0}, std::tuple{low, low, 1, 31, 1}, std::tuple{low, low, 1, 32, 0}}) {
    Int16 sum = Int16(acc);
    ASSERT_EQ(vrksAddProduct_16s_Sfs(&x, &y, &sum, 1, scaleFactor), StatusOk);
    EXPECT_EQ(sum, expected) << x << " * " << y << " + " << acc << " at " << scaleFactor;
  }
}

TEST(ScaledCases, PackedInt16ProductsRoundDown) {
  // Perm of 4: real bins 0 and 1, then one pair.
  const auto perm = [](std::vector<Int16> a, std::vector<Int16> b, int scaleFactor) {
    std::vector<Int16> d(a.size());
    EXPECT_EQ(vrksMulPerm_16s_Sfs(a.data(), b.data(), d.data(), Length(d), scaleFactor), StatusOk);
    return d;
  };
  // Halving 3 and -3 gives 1 and -2: the shift floors, with no rounding to nearest.
  EXPECT_EQ(perm({3, -3, 0, 0}, {1, 1, 0, 0}, 1), (std::vector<Int16>{1, -2, 0, 0}));
  EXPECT_EQ(perm({1, -1, 0, 0}, {1, 1, 0, 0}, 1), (std::vector<Int16>{0, -1, 0, 0}));
  // The pair multiplies as complex numbers: the real part is 2^31 - 2^15, which over 2^15 is 65535
  // and saturates, and the imaginary part is 2^15, giving 1.
  EXPECT_EQ(perm({0, 0, -32768, 32767}, {0, 0, -32768, -32768}, 15), (std::vector<Int16>{0, 0, 32767, 1}));
  EXPECT_EQ(perm({32767, -1, 0, 0}, {1, 1, 0, 0}, -20), (std::vector<Int16>{32767, -32768, 0, 0}));
  // A large factor does not clear negatives: -1 and the real part 0 · 0 - 3 · 5 = -15 both floor
  // to -1.
  EXPECT_EQ(perm({1, -1, 0, 3}, {1, 1, 0, 5}, 40), (std::vector<Int16>{0, -1, -1, 0}));
  EXPECT_EQ(perm({1, -1, 0, 1}, {1, 1, 0, 1}, INT_MIN), (std::vector<Int16>{32767, -32768, -32768, 0}));
  // Pack order puts the pair at indices 1 and 2, between the two real bins. Squaring (-32768,
  // -32768) gives real part 0 and imaginary part 2^31, one more than an Int32 can hold; at 31 it
  // must come out as 1, not -1.
  for (const auto& [scaleFactor, im] : {std::pair{16, 32767}, std::pair{17, 16384}, std::pair{31, 1}}) {
    std::vector<Int16> x = {1, -32768, -32768, 1};
    ASSERT_EQ(vrksMulPack_16s_ISfs(x.data(), x.data(), 4, scaleFactor), StatusOk);
    EXPECT_EQ(x[1], 0) << scaleFactor;
    EXPECT_EQ(x[2], im) << scaleFactor;
  }
}

TEST(ScaledCases, Float32IntoInt16RoundsHalfAwayWithItsOwnBias) {
  const auto convert = [](std::vector<Float32> x, Float32 val, int scaleFactor) {
    std::vector<Int16> d(x.size());
    EXPECT_EQ(vrksMulC_32f16s_Sfs(x.data(), val, d.data(), Length(d), scaleFactor), StatusOk);
    return d;
  };
  // The float one step below 1.5 already rounds to 2, while the one just below 2.5 stays at 2, so
  // this conversion is not a plain half-away rounding near 1.5. NaN becomes 32767 here.
  EXPECT_EQ(convert({0.5F, 1.5F, 2.5F, -0.5F, 1.5F - 0x1p-23F, -(1.5F - 0x1p-23F), 2.4999998F, 40000, NaN<Float32>,
                     -1e10F, 0},
                    1, 0),
            (std::vector<Int16>{1, 2, 3, -1, 2, -2, 2, 32767, 32767, -32768, 0}));
  EXPECT_EQ(convert({5}, 1, 1), (std::vector<Int16>{3}));
  // A factor beyond single precision stays in double, so that zeros stay zeros.
  EXPECT_EQ(convert({0, 1, -1}, 1, -128), (std::vector<Int16>{0, 32767, -32768}));
  // The input is subnormal in single precision and must not be flushed to zero: 2^-140 enlarged by
  // 2^140 is 1.
  EXPECT_EQ(convert({0x1p-140F}, 1, -140), (std::vector<Int16>{1}));
  EXPECT_EQ(convert({0x1p-140F, 0}, 1, INT_MIN), (std::vector<Int16>{32767, 0}));
  EXPECT_EQ(convert({3}, 1, INT_MAX), (std::vector<Int16>{0}));

  const std::vector<Float32> x = {1e10F, -1e10F, Infinity<Float32>, NaN<Float32>, 2.5F, 1.5F - 0x1p-23F};
  std::vector<Int16> d(x.size());
  // The low form shares the half-away results but sends NaN to -32768, where the scaled form gives
  // 32767; infinity still saturates at the top.
  ASSERT_EQ(vrksMulC_Low_32f16s(x.data(), 1, d.data(), Length(d)), StatusOk);
  EXPECT_EQ(d, (std::vector<Int16>{32767, -32768, 32767, -32768, 3, 2}));
}

TEST(ScaledCases, UnscaledFormsSaturateOrAreExact) {
  // The type of the expected value selects the destination type, so each call site must spell it
  // exactly. The unary plus promotes byte operands so that a failure prints numbers, not
  // characters.
  const auto one = [](auto f, auto a, auto b, auto expected) {
    decltype(expected) d{};
    EXPECT_EQ(f(&a, &b, &d, 1), StatusOk);
    EXPECT_EQ(d, expected) << +a << ", " << +b;
  };
  one(vrksAdd_16s, Int16{32767}, Int16{1}, Int16{32767});
  one(vrksAdd_16s, Int16{-32768}, Int16{-1}, Int16{-32768});
  one(vrksAdd_16u, UInt16{65535}, UInt16{1}, UInt16{65535});
  one(vrksAdd_32u, UInt32{UINT32_MAX}, UInt32{UINT32_MAX}, UInt32{UINT32_MAX});
  one(vrksAdd_8u16u, UInt8{255}, UInt8{255}, UInt16{510});
  one(vrksAdd_16s32f, Int16{-32768}, Int16{-32768}, Float32{-65536});
  one(vrksSub_16s, Int16{1}, Int16{-32768}, Int16{-32768});
  one(vrksSub_16s32f, Int16{-32768}, Int16{32767}, Float32{65535});
  one(vrksSub_16s32f, Int16{32767}, Int16{-32768}, Float32{-65535});
  one(vrksMul_16s, Int16{-32768}, Int16{-32768}, Int16{32767});
  one(vrksMul_8u16u, UInt8{255}, UInt8{255}, UInt16{65025});
  // 32767 squared is 2^30 - 2^16 + 1, which needs 30 bits; single precision rounds off the final
  // 1.
  one(vrksMul_16s32f, Int16{32767}, Int16{32767}, Float32{0x1p30F - 0x1p16F});
  // The second operand is both input and destination, and the lambda holds it by value, so the
  // result is read back from b.
  const auto inPlace = [](auto f, auto a, auto b, auto expected) {
    EXPECT_EQ(f(&a, &b, 1), StatusOk);
    EXPECT_EQ(b, expected) << +a;
  };
  inPlace(vrksAdd_16s_I, Int16{32767}, Int16{1}, Int16{32767});
  inPlace(vrksAdd_16s_I, Int16{-32768}, Int16{-1}, Int16{-32768});
  inPlace(vrksSub_16s_I, Int16{1}, Int16{-32768}, Int16{-32768});
  inPlace(vrksSub_16s_I, Int16{-1}, Int16{32767}, Int16{32767});
  inPlace(vrksMul_16s_I, Int16{-32768}, Int16{-32768}, Int16{32767});
  inPlace(vrksMul_16s_I, Int16{-300}, Int16{7}, Int16{-2100});

  Int32 wide[] = {INT_MAX, INT_MIN};
  const Int16 add[] = {1, -1};
  ASSERT_EQ(vrksAdd_16s32s_I(add, wide, 2), StatusOk);
  EXPECT_EQ(wide[0], INT_MAX);
  EXPECT_EQ(wide[1], INT_MIN);
  // The three calls chain on the same vector, each starting from the previous result: 32767 drops
  // to 32766, then 32766 + 2 saturates back to 32767, and times -2 it saturates at -32768.
  // Reordering them changes the expectations.
  std::vector<Int16> x = {32767, -32768, 5};
  ASSERT_EQ(vrksAddC_16s_I(-1, x.data(), 3), StatusOk);
  EXPECT_EQ(x, (std::vector<Int16>{32766, -32768, 4}));
  ASSERT_EQ(vrksSubC_16s_I(-2, x.data(), 3), StatusOk);
  EXPECT_EQ(x, (std::vector<Int16>{32767, -32766, 6}));
  ASSERT_EQ(vrksMulC_16s_I(-2, x.data(), 3), StatusOk);
  EXPECT_EQ(x, (std::vector<Int16>{-32768, 32767, -12}));
  const std::vector<Float32> reals = {2, -1};
  std::vector<ComplexFloat32> z = {{1, 3}, {0.5F, -0.0F}};
  std::vector<ComplexFloat32> w(2);
  // The out-of-place product must run first, because the in-place call then overwrites z, which
  // both results are compared with.
  ASSERT_EQ(vrksMul_32f32fc(reals.data(), z.data(), w.data(), 2), StatusOk);
  ASSERT_EQ(vrksMul_32f32fc_I(reals.data(), z.data(), 2), StatusOk);
  EXPECT_EQ(z, (std::vector<ComplexFloat32>{{2, 6}, {-0.5F, 0}}));
  EXPECT_EQ(w, z);
}

// Every pair of bytes, at every length to 40 and at an offset of 0 or 1, so that each pair meets every position of
// the loop's blocks and tails.
TEST(ScaledCases, WideningByteFormsAreExactForEveryPair) {
  std::vector<UInt8> x(1 << 16), y(1 << 16);
  // The low byte of i goes to x and the high byte to y, so the 65536 indices enumerate each byte
  // pair exactly once.
  for (size_t i = 0; i < x.size(); ++i) x[i] = UInt8(i), y[i] = UInt8(i >> 8);
  std::vector<UInt16> sums(x.size()), products(x.size());
  ASSERT_EQ(vrksAdd_8u16u(x.data(), y.data(), sums.data(), Length(sums)), StatusOk);
  ASSERT_EQ(vrksMul_8u16u(x.data(), y.data(), products.data(), Length(products)), StatusOk);
  for (size_t i = 0; i < x.size(); ++i) {
    // Both operands promote to int, so the expected values cannot wrap; the largest, 510 and
    // 65025, also fit in UInt16.
    ASSERT_EQ(sums[i], x[i] + y[i]) << +x[i] << " + " << +y[i];
    ASSERT_EQ(products[i], x[i] * y[i]) << +x[i] << " · " << +y[i];
  }
  for (const size_t offset : {0, 1}) {
    for (size_t len = 1; len <= 40; ++len) {
      // Each length takes a different slice of the pair table. The last starts at 10040, so the
      // slices cover only part of the table; the single long call above is what covers all pairs.
      const size_t first = 251 * len % 65000;
      std::vector<UInt8> a(x.begin() + first, x.begin() + first + offset + len);
      std::vector<UInt8> b(y.begin() + first, y.begin() + first + offset + len);
      std::vector<UInt16> d(offset + len), e(offset + len);
      ASSERT_EQ(vrksAdd_8u16u(a.data() + offset, b.data() + offset, d.data() + offset, int(len)), StatusOk);
      ASSERT_EQ(vrksMul_8u16u(a.data() + offset, b.data() + offset, e.data() + offset, int(len)), StatusOk);
      for (size_t i = offset; i < offset + len; ++i) {
        ASSERT_EQ(d[i], a[i] + b[i]) << len << " elements at offset " << offset;
        ASSERT_EQ(e[i], a[i] * b[i]) << len << " elements at offset " << offset;
      }
    }
  }
}

TEST(ScaledCases, ComplexSumsTestTheLengthFirst) {
  // Two-vector complex sums report a zero length ahead of null pointers, while the real sums and
  // the complex constant form report the null first.
  EXPECT_EQ(vrksAdd_16sc_Sfs(nullptr, nullptr, nullptr, 0, 0), StatusBadLength);
  EXPECT_EQ(vrksSub_32sc_ISfs(nullptr, nullptr, 0, 0), StatusBadLength);
  EXPECT_EQ(vrksAdd_16s_Sfs(nullptr, nullptr, nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(vrksAddC_16sc_Sfs(nullptr, {}, nullptr, 0, 0), StatusNullPointer);
  ComplexInt16 z{};
  // 2^30 complex values are 2^31 Int16 parts, one more than an int can count, so the length is
  // refused. The next line shows that a null pointer is reported ahead of this limit.
  EXPECT_EQ(vrksAdd_16sc_ISfs(&z, &z, 1 << 30, 0), StatusBadLength);
  EXPECT_EQ(vrksAdd_16sc_ISfs(&z, nullptr, 1 << 30, 0), StatusNullPointer);
  Int16 x = 0;
  ExpectRefusesNulls(vrksMul_16s_Sfs, &x, &x, &x, 1, 0);
  ExpectRefusesNulls(vrksSubCRev_16u_Sfs, reinterpret_cast<UInt16*>(&x), UInt16{0}, reinterpret_cast<UInt16*>(&x), 1,
                     0);
  EXPECT_EQ(vrksMulC_16u_Sfs(reinterpret_cast<UInt16*>(&x), 0, nullptr, 1, 40), StatusNullPointer);
  // At 18 even the largest sum, 131070, is under half of 2^18 and would round to 0, but a result
  // that needs no arithmetic does not excuse the zero length.
  EXPECT_EQ(vrksAdd_16u_ISfs(reinterpret_cast<UInt16*>(&x), reinterpret_cast<UInt16*>(&x), 0, 18), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

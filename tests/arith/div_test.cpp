// The divisions by vectors and by constants: exact roundings against integer arithmetic, the stated roundings near
// the half-way points, zero divisors, and the checks.
#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

/// a · 2^-scaleFactor / d rounded by `mode` and saturated to T, in integer arithmetic.
template <class T>
T ExactQuotient(Int64 a, Int64 d, int scaleFactor, int mode) {
  // The dividend's sign decides: for Int16, -3 / 0 gives -32768, 3 / 0 gives 32767 and 0 / 0 gives
  // 0.
  if (d == 0) return a > 0 ? Highest<T> : a < 0 ? Lowest<T> : T{0};
  // One of the two factors is 1, so scaling loses no bits. 16-bit operands at ±46 stay below 65536
  // · 2^46 = 2^62, so that even 2 * r below fits Int64.
  Int64 num = a * (Int64{1} << std::max(0, -scaleFactor)), den = d * (Int64{1} << std::max(0, scaleFactor));
  if (den < 0) num = -num, den = -den;
  Int64 q = num / den, r = num % den;
  // Division truncates towards zero: -5 / 2 gives q = -2 and r = -1, which become -3 and 1, so 0
  // <= r < den for either sign.
  if (r < 0) q -= 1, r += den;  // q = floor
  const bool negative = num < 0;
  if (mode == RoundTowardZero) {
    q += negative && r != 0;
  } else if (2 * r > den || (2 * r == den && (mode == RoundHalfAway ? !negative : q % 2 != 0))) {
    // On a tie, 5 / 2 has q = 2, which half-even keeps and half-away raises to 3. -5 / 2 has q =
    // -3, which half-even raises to -2 and half-away keeps, the floor being farther from zero
    // already.
    q += 1;
  }
  return T(std::clamp<Int64>(q, Lowest<T>, Highest<T>));
}

// Checks one division against ExactQuotient over noise and edge pairs, from scale factor `lowest`
// to `highest`. `divide` takes the divisors before the dividends; the adapters in the test below
// bring functions of other shapes to this form.
template <class T, class Divide>
void ExpectExactDivisions(Divide divide, int mode, int lowest, int highest, const char* name) {
  std::vector<T> a = Noise<T>(40, 3), d = Noise<T>(40, 4);
  // For unsigned T the negative edges wrap to the top of the range. For Int16 the pairs include
  // -32768 / -1, whose quotient 32768 must saturate.
  for (const T edge : {Lowest<T>, Highest<T>, T(0), T(1), T(2), T(3), T(5), T(7), T(-1), T(-2)}) {
    for (const T other : {Lowest<T>, Highest<T>, T(0), T(1), T(2), T(3), T(-1), T(-3)}) {
      a.push_back(edge);
      d.push_back(other);
    }
  }
  std::vector<T> q(a.size());
  for (int sf = lowest; sf <= highest; ++sf) {
    const StatusCode status = divide(d.data(), a.data(), q.data(), Length(q), mode, sf);
    // T(0) is among the divisors, so the warning is due at each scale factor, while the other
    // quotients must still be right.
    ASSERT_EQ(status, StatusWarnZeroDivisor) << name;
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(q[i], ExactQuotient<T>(a[i], d[i], sf, mode)) << name << ' ' << +a[i] << " / " << +d[i] << " at " << sf;
    }
  }
}

TEST(Division, ExactDivisionsRoundAsTheirModeSays) {
  for (int mode = 0; mode <= 2; ++mode) {
    ExpectExactDivisions<Int16>(vrksDiv_Round_16s_Sfs, mode, -46, 46, "Round_16s");
    ExpectExactDivisions<UInt16>(vrksDiv_Round_16u_Sfs, mode, -46, 46, "Round_16u");
    ExpectExactDivisions<UInt8>(vrksDiv_Round_8u_Sfs, mode, -46, 46, "Round_8u");
    ExpectExactDivisions<UInt8>(
        [](auto d, auto a, auto q, int len, int m, int sf) {
          // The in-place form overwrites its dividends, so they are copied to q and a stays intact
          // for the comparison.
          std::copy(a, a + len, q);
          return vrksDiv_Round_8u_ISfs(d, q, len, m, sf);
        },
        mode, -20, 20, "Round_8u_I");
    ExpectExactDivisions<UInt16>(
        [](auto d, auto a, auto q, int len, int m, int sf) {
          std::copy(a, a + len, q);
          return vrksDiv_Round_16u_ISfs(d, q, len, m, sf);
        },
        mode, -20, 20, "Round_16u_I");
  }
  // Drops the mode for functions that take none; ExpectExactDivisions still needs it to compute
  // the expected value.
  const auto plain = [](auto f) {
    return [f](auto d, auto a, auto q, int len, int, int sf) { return f(d, a, q, len, sf); };
  };
  ExpectExactDivisions<UInt8>(plain(vrksDiv_8u_Sfs), RoundNearestEven, -46, 46, "Div_8u");
  const auto inPlace = [](auto f) {
    return [f](auto d, auto a, auto q, int len, int, int sf) {
      std::copy(a, a + len, q);
      return f(d, q, len, sf);
    };
  };
  ExpectExactDivisions<UInt8>(inPlace(vrksDiv_8u_ISfs), RoundNearestEven, -20, 20, "Div_8u_I");
  // Int32 dividends by Int16 divisors.
  const std::vector<Int32> a = {3, 5, -5, INT_MIN, 1, 7, INT_MAX, -2147483647, 0, 65535};
  const std::vector<Int16> d = {2, 2, 2, 1, 1, -2, 3, -32768, 0, -2};
  for (int sf = -31; sf <= 40; ++sf) {
    std::vector<Int16> q(a.size());
    ASSERT_EQ(vrksDiv_32s16s_Sfs(d.data(), a.data(), q.data(), Length(q), sf), StatusWarnZeroDivisor);
    for (size_t i = 0; i < a.size(); ++i) {
      // A negative scale factor is applied here, and ExactQuotient gets 0 in its place. At -30 the
      // largest magnitude, 2^31, becomes 2^61. At -31 even the quotient 1 / 1 is 2^31, so the sign
      // alone gives the saturated result.
      const Int64 num = sf < 0 ? Int64{a[i]} << -sf : a[i];
      // Beyond 2^62 the sign decides.
      ASSERT_EQ(q[i], sf < -30 && a[i] != 0 && d[i] != 0 ? ((a[i] > 0) == (d[i] > 0) ? 32767 : -32768)
                                                         : ExactQuotient<Int16>(num, d[i], std::max(sf, 0), 1))
          << a[i] << " / " << d[i] << " at " << sf;
    }
  }
}

/// The UInt16 quotient with 16 fraction bits, rounded half to even on those bits.
UInt16 FractionBitsQuotient(UInt64 a, UInt64 d, int sf) {
  if (d == 0) return a == 0 ? 0 : 65535;
  if (a == 0) return 0;
  // At the lowest scale factor used, -31, the dividend moves up by 47 bits and stays below 2^63.
  // The division cuts off what lies below the 16 fraction bits.
  const UInt64 q = sf <= 0 ? (a << (16 - sf)) / d : (a << 16) / (d << sf);
  // A fraction of exactly 0x8000 carries into the integer part when that part is odd. 32768 /
  // 65535 is slightly above a half, but its q is 0x8000, so it counts as a tie and gives 0.
  return UInt16(std::min<UInt64>((q + 0x7FFF + ((q >> 16) & 1)) >> 16, 65535));
}

/// The Int32 quotient in double precision, a · 2^-sf being exact, rounded half to even on the double.
Int32 DoubleQuotient(Int32 a, Int32 d, int sf) {
  if (d == 0) return a > 0 ? INT_MAX : a < 0 ? INT_MIN : 0;
  const Float64 q = std::ldexp(Float64(a), -sf) / d;
  if (q > INT_MAX) return INT_MAX;
  if (q < INT_MIN) return INT_MIN;
  const Float64 y = q >= 0 ? q + 0.5 : q - 0.5;
  const Int64 n = Int64(y);
  // Adding a half and truncating sends ties away from zero, so an odd n equal to y steps back: 2.5
  // gives y = 3 and then 2, while 3.5 gives 4 and stays. A whole quotient of 3 has y = 3.5, which
  // differs from n, and stays too.
  return Int32(n % 2 != 0 && Float64(n) == y ? n - (q >= 0 ? 1 : -1) : n);
}

TEST(Division, InPlaceVectorQuotientsFollowTheirDefinitions) {
  // Takes a by value, so the call overwrites a copy and the operands can serve again at the next
  // scale factor.
  const auto run = [](auto f, auto a, auto d, int sf) {
    f(d.data(), a.data(), Length(a), sf);
    return a;
  };
  std::vector<UInt16> ua = Noise<UInt16>(40, 5), ud = Noise<UInt16>(40, 6);
  for (const UInt16 edge : {0, 1, 2, 3, 32768, 65534, 65535}) {
    for (const UInt16 other : {0, 1, 2, 3, 65535}) ua.push_back(edge), ud.push_back(other);
  }
  for (int sf = -31; sf <= 16; ++sf) {
    const std::vector<UInt16> q = run(vrksDiv_16u_ISfs, ua, ud, sf);
    for (size_t i = 0; i < ua.size(); ++i) {
      ASSERT_EQ(q[i], FractionBitsQuotient(ua[i], ud[i], sf)) << ua[i] << " / " << ud[i] << " at " << sf;
    }
  }
  std::vector<Int32> sa = Noise<Int32>(40, 7), sd = Noise<Int32>(40, 8);
  for (const Int32 edge : {INT_MIN, INT_MAX, 0, 1, -1, 3, 5, -7}) {
    for (const Int32 other : {INT_MIN, INT_MAX, 0, 1, -1, 2, -2, 4}) sa.push_back(edge), sd.push_back(other);
  }
  for (int sf = -31; sf <= 31; ++sf) {
    const std::vector<Int32> q = run(vrksDiv_32s_ISfs, sa, sd, sf);
    for (size_t i = 0; i < sa.size(); ++i) {
      ASSERT_EQ(q[i], DoubleQuotient(sa[i], sd[i], sf)) << sa[i] << " / " << sd[i] << " at " << sf;
    }
  }
}

// With a null pointer or a length of 0, the bad mode 3 gives way to the other status.
TEST(Division, RoundModesAreCheckedAfterPointersAndLength) {
  Int16 x = 5;
  EXPECT_EQ(vrksDiv_Round_16s_Sfs(&x, &x, &x, 1, 3, 0), StatusBadRoundMode);
  EXPECT_EQ(vrksDiv_Round_16s_ISfs(&x, &x, 1, -1, 0), StatusBadRoundMode);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(vrksDiv_Round_16s_Sfs(&x, nullptr, &x, 1, 3, 0), StatusNullPointer);
  EXPECT_EQ(vrksDiv_Round_16s_ISfs(&x, &x, 0, 3, 0), StatusBadLength);
  const Int16 two = 2, minusFive = -5;
  // -5 / 2 is a tie at -2.5: truncation and half-even give -2, half-away gives -3.
  for (const auto& [mode, expected] : {std::pair{0, -2}, std::pair{1, -2}, std::pair{2, -3}}) {
    Int16 q = 0;
    ASSERT_EQ(vrksDiv_Round_16s_Sfs(&two, &minusFive, &q, 1, mode, 0), StatusOk);
    EXPECT_EQ(q, expected) << mode;
  }
}

// Ties are recognised in single precision after adding an offset of 32768. 643 / 257 is about
// 2.50195; with the offset and a half it is 32771.00195, which rounds to 32771 in single
// precision, where the steps are 1/256. That passes for a tie at an odd value, so 2 is expected,
// not 3.
TEST(Division, Int16QuotientsUseTheSingleTieTest) {
  struct Case {
    Int16 a, d;
    int scaleFactor;
    Int16 expected;
  };
  const Case cases[] = {
      {5, 2, 0, 2},           {7, 2, 0, 4},    {-5, 2, 0, -2},      {643, 257, 0, 2},       {32767, -1, 0, -32767},
      {-32768, -1, 0, 32767}, {0, 5, -200, 0}, {3, 5, -200, 32767}, {9, 3, INT_MIN, 32767}, {-9, 3, INT_MIN, -32768},
      {9, 3, INT_MAX, 0},     {5, 1, 1, 2},    {7, 1, 1, 4},        {1, 3, -2, 1}};
  for (const auto& [a, d, scaleFactor, expected] : cases) {
    Int16 q = 0;
    ASSERT_EQ(vrksDiv_16s_Sfs(&d, &a, &q, 1, scaleFactor), StatusOk);
    EXPECT_EQ(q, expected) << a << " / " << d << " at " << scaleFactor;
  }
  std::vector<Int16> a = {1, -1, 0, 6}, d = {0, 0, 0, 3};
  ASSERT_EQ(vrksDiv_16s_ISfs(d.data(), a.data(), 4, 0), StatusWarnZeroDivisor);
  EXPECT_EQ(a, (std::vector<Int16>{32767, -32768, 0, 2}));
}

TEST(Division, OtherVectorQuotients) {
  // A wrong status becomes 12345, which no expectation below uses, so the comparison of values
  // fails for it too.
  const auto u16 = [](UInt16 a, UInt16 d, int sf) {
    UInt16 q = 1;
    const StatusCode status = vrksDiv_16u_Sfs(&d, &a, &q, 1, sf);
    return status == (d == 0 ? StatusWarnZeroDivisor : StatusOk) ? q : UInt16(12345);
  };
  EXPECT_EQ(u16(3, 2, 0), 2);
  EXPECT_EQ(u16(5, 2, 0), 2);
  EXPECT_EQ(u16(32768, 65535, 0), 0);
  EXPECT_EQ(u16(65535, 0, 0), 65535);
  EXPECT_EQ(u16(0, 0, 0), 0);
  EXPECT_EQ(u16(0, 7, -40), 0);
  EXPECT_EQ(u16(1, 7, -40), 65535);
  EXPECT_EQ(u16(1, 7, -3), 1);
  EXPECT_EQ(u16(65535, 1, -31), 65535);
  // 65535 / 2^17 lies just below a half and gives 0; 65535 / 2^16 in the next case rounds up to 1.
  EXPECT_EQ(u16(65535, 2, 16), 0);
  EXPECT_EQ(u16(65535, 1, 16), 1);
  EXPECT_EQ(u16(65535, 1, INT_MAX), 0);

  const auto s32 = [](Int32 a, Int32 d, int sf) {
    Int32 q = 1;
    EXPECT_EQ(vrksDiv_32s_Sfs(&d, &a, &q, 1, sf), d == 0 ? StatusWarnZeroDivisor : StatusOk);
    return q;
  };
  EXPECT_EQ(s32(5, 2, 0), 2);
  EXPECT_EQ(s32(-7, 2, 0), -4);
  EXPECT_EQ(s32(INT_MIN, -1, 0), INT_MAX);
  EXPECT_EQ(s32(3, 4, -1), 2);
  EXPECT_EQ(s32(1, 1, -62), INT_MAX);
  EXPECT_EQ(s32(-1, 1, INT_MIN), INT_MIN);
  EXPECT_EQ(s32(0, 1, INT_MIN), 0);
  EXPECT_EQ(s32(INT_MIN, 1, 33), 0);
  // -2^31 / 2^32 is -0.5, a tie that goes to 0.
  EXPECT_EQ(s32(INT_MIN, 1, 32), 0);
  EXPECT_EQ(s32(INT_MIN, -1, 31), 1);
  EXPECT_EQ(s32(-3, 0, 5), INT_MIN);

  std::vector<ComplexInt16> a = {{3, 7}, {1, 1}, {-32768, -32768}, {4, 0}};
  // A complex zero divisor gives {0, 0}, where the real divisions saturate by sign. The last pair
  // is 4 / 2i = -2i.
  const std::vector<ComplexInt16> d = {{3, 7}, {0, 0}, {-1, 0}, {0, 2}};
  ASSERT_EQ(vrksDiv_16sc_ISfs(d.data(), a.data(), 4, 0), StatusWarnZeroDivisor);
  EXPECT_EQ(a, (std::vector<ComplexInt16>{{1, 0}, {0, 0}, {32767, 32767}, {0, -2}}));
  a = {{9, 3}};
  ASSERT_EQ(vrksDiv_16sc_Sfs(std::vector<ComplexInt16>{{3, 0}}.data(), a.data(), a.data(), 1, INT_MIN), StatusOk);
  EXPECT_EQ(a[0], (ComplexInt16{32767, 32767}));

  std::vector<UInt16> x = {0, 2, 3, 65535};
  // The constant is the dividend here: 3 / 0 saturates, 3 / 2 goes to 2, and 3 / 65535 gives 0.
  ASSERT_EQ(vrksDivCRev_16u_I(3, x.data(), 4), StatusWarnZeroDivisor);
  EXPECT_EQ(x, (std::vector<UInt16>{65535, 2, 1, 0}));
  x = {0, 5};
  ASSERT_EQ(vrksDivCRev_16u(x.data(), 0, x.data(), 2), StatusWarnZeroDivisor);
  EXPECT_EQ(x, (std::vector<UInt16>{0, 0}));
}

TEST(Division, ConstantDivisorsGoThroughTheirReciprocal) {
  // Runs both forms and demands equal results; x is a copy, which the in-place call overwrites
  // after the first call has read it.
  const auto s16 = [](Int16 x, Int16 val, int sf) {
    Int16 q = 1;
    EXPECT_EQ(vrksDivC_16s_Sfs(&x, val, &q, 1, sf), StatusOk);
    EXPECT_EQ(vrksDivC_16s_ISfs(val, &x, 1, sf), StatusOk);
    EXPECT_EQ(x, q) << "in place";
    return q;
  };
  // 75 / 50 is exactly 1.5, but 1 / 50 in single precision lies slightly below 0.02, so the
  // product misses the tie and gives 1, not 2.
  EXPECT_EQ(s16(75, 50, 0), 1);
  EXPECT_EQ(s16(5, 2, 0), 2);
  EXPECT_EQ(s16(7, 2, 0), 4);
  EXPECT_EQ(s16(-5, 2, 0), -2);
  EXPECT_EQ(s16(-32768, -1, 0), 32767);
  EXPECT_EQ(s16(9, 3, INT_MIN), 32767);
  EXPECT_EQ(s16(-9, 3, INT_MIN), -32768);
  EXPECT_EQ(s16(0, 3, INT_MIN), 0);
  EXPECT_EQ(s16(9, 3, INT_MAX), 0);
  EXPECT_EQ(s16(3, 1, -14), 32767);

  const auto u16 = [](UInt16 x, UInt16 val, int sf) {
    UInt16 q = 1;
    EXPECT_EQ(vrksDivC_16u_Sfs(&x, val, &q, 1, sf), StatusOk);
    return q;
  };
  EXPECT_EQ(u16(0, 3, -32), 0);
  EXPECT_EQ(u16(1, 3, -32), 65535);
  EXPECT_EQ(u16(65535, 3, 17), 0);
  EXPECT_EQ(u16(3, 1, 1), 2);
  EXPECT_EQ(u16(5, 1, 1), 2);
  EXPECT_EQ(u16(7, 1, 0), 7);
  EXPECT_EQ(u16(9, 2, 0), 4);
  EXPECT_EQ(u16(65535, 2, -1), 65535);
  EXPECT_EQ(u16(65535, 1, INT_MIN), 65535);

  const auto u8 = [](UInt8 x, UInt8 val, int sf) {
    UInt8 q = 1;
    EXPECT_EQ(vrksDivC_8u_Sfs(&x, val, &q, 1, sf), StatusOk);
    EXPECT_EQ(vrksDivC_8u_ISfs(val, &x, 1, sf), StatusOk);
    EXPECT_EQ(x, q) << "in place";
    return q;
  };
  EXPECT_EQ(u8(203, 14, 0), 14);
  // A scale factor of 1 doubles the divisor, so this is the tie 91 / 14 = 6.5, which goes to the
  // even 6.
  EXPECT_EQ(u8(91, 7, 1), 6);
  EXPECT_EQ(u8(183, 122, 0), 2);
  EXPECT_EQ(u8(183, 61, 1), 2);
  EXPECT_EQ(u8(7, 2, 0), 4);
  EXPECT_EQ(u8(0, 14, INT_MIN), 0);
  EXPECT_EQ(u8(75, 50, 0), 1);
  EXPECT_EQ(u8(255, 1, -1), 255);
  EXPECT_EQ(u8(1, 255, -8), 1);
  EXPECT_EQ(u8(2, 1, INT_MIN), 255);
  EXPECT_EQ(u8(255, 1, 9), 0);

  const auto s16c = [](ComplexInt16 x, ComplexInt16 val, int sf) {
    ComplexInt16 q{1, 1};
    EXPECT_EQ(vrksDivC_16sc_Sfs(&x, val, &q, 1, sf), StatusOk);
    return q;
  };
  // The real part is about 3.99999994 · 2^13 = 32767.9995, which rounds to 32768 and must
  // saturate.
  EXPECT_EQ(s16c({-32768, -32768}, {-8193, -8191}, -13).re, 32767);
  // The imaginary part is exactly 0 and must stay so however far the real part is scaled.
  EXPECT_EQ(s16c({3, 7}, {3, 7}, -70), (ComplexInt16{32767, 0}));
  EXPECT_EQ(s16c({3, 7}, {3, 7}, INT_MIN), (ComplexInt16{32767, 0}));
  EXPECT_EQ(s16c({3, 7}, {3, 7}, 0), (ComplexInt16{1, 0}));
  EXPECT_EQ(s16c({4, 2}, {0, 2}, 0), (ComplexInt16{1, -2}));
  EXPECT_EQ(s16c({5, -5}, {2, 0}, 0), (ComplexInt16{2, -2}));
  EXPECT_EQ(s16c({5, -5}, {2, 0}, INT_MAX), (ComplexInt16{0, 0}));
}

TEST(Division, ComplexConstantDivisorsTakeTheWholeRange) {
  // The exact numerators of these quotients are 2^31, beyond a 32-bit sum.
  const ComplexInt16 corner{-32768, -32768};
  // Numerator and denominator are both 32768² + 32768², so the quotient is 1, and 2 at a scale
  // factor of -1.
  ComplexInt16 q{7, 7};
  EXPECT_EQ(vrksDivC_16sc_Sfs(&corner, corner, &q, 1, 0), StatusOk);
  EXPECT_EQ(q, (ComplexInt16{1, 0}));
  ComplexInt16 z = corner;
  EXPECT_EQ(vrksDivC_16sc_ISfs(corner, &z, 1, -1), StatusOk);
  EXPECT_EQ(z, (ComplexInt16{2, 0}));
}

TEST(Division, FloatConstantDivisors) {
  std::vector<Float32> x = {5, Infinity<Float32>, -0.0F};
  std::vector<Float32> q(3);
  ASSERT_EQ(vrksDivC_32f(x.data(), 3, q.data(), 3), StatusOk);
  // The product with the rounded reciprocal and the direct quotient differ for 5 / 3, so these two
  // checks tell the methods apart.
  EXPECT_EQ(q[0], 5 * (1.0F / 3));
  EXPECT_NE(q[0], 5.0F / 3);
  ASSERT_EQ(vrksDivC_32f(x.data(), 1, q.data(), 3), StatusOk);
  EXPECT_TRUE(SameBits(q, x));
  // The expected bits are +0 throughout. Plain multiplication by the reciprocal -0 would give -0
  // for 5 and NaN for the infinity.
  ASSERT_EQ(vrksDivC_32f(x.data(), -Infinity<Float32>, q.data(), 3), StatusOk);
  EXPECT_TRUE(SameBits(q, std::vector<Float32>(3)));
  // A reciprocal that overflows: each element is divided instead.
  x = {0x1p-140F, 0, -3 * 0x1p-140F};
  // 1 / 2^-140 exceeds the largest float, and multiplying by an infinite reciprocal would turn the
  // 0 into NaN.
  ASSERT_EQ(vrksDivC_32f_I(0x1p-140F, x.data(), 3), StatusOk);
  EXPECT_EQ(x, (std::vector<Float32>{1, 0, -3}));
  std::vector<Float64> y = {0x1p-1060, 1};
  ASSERT_EQ(vrksDivC_64f_I(0x1p-1060, y.data(), 2), StatusOk);
  EXPECT_EQ(y, (std::vector<Float64>{1, Infinity<Float64>}));

  std::vector<ComplexFloat32> z = {{0x1p-140F, 0x1p-140F}, {2, 0}};
  ASSERT_EQ(vrksDivC_32fc_I({0x1p-140F, 0}, z.data(), 2), StatusOk);
  EXPECT_EQ(z[0], (ComplexFloat32{1, 1}));
  EXPECT_EQ(z[1].re, Infinity<Float32>);
  z = {{3, 4}};
  ASSERT_EQ(vrksDivC_32fc(z.data(), {0, 1}, z.data(), 1), StatusOk);
  EXPECT_EQ(z[0], (ComplexFloat32{4, -3}));
  // In double, 1e-200 squared underflows to 0 and 1e200 squared, further down, overflows, so the
  // squared magnitude of these divisors cannot be used as it stands.
  std::vector<ComplexFloat64> w = {{1e-200, 1e-200}, {1e200, 0}};
  ASSERT_EQ(vrksDivC_64fc_I({1e-200, 0}, w.data(), 2), StatusOk);
  // Through the rounded reciprocal 1e200, not exactly 1.
  EXPECT_NEAR(w[0].re, 1, 1e-15);
  EXPECT_NEAR(w[0].im, 1, 1e-15);
  EXPECT_EQ(w[1].re, Infinity<Float64>);
  w = {{1e200, 1e200}};
  ASSERT_EQ(vrksDivC_64fc(w.data(), {1e200, 0}, w.data(), 1), StatusOk);
  EXPECT_NEAR(w[0].re, 1, 1e-15);
  EXPECT_NEAR(w[0].im, 1, 1e-15);
}

// A zero constant is an error, not the warning that a zero in a divisor vector gives, and the
// operands must stay untouched. -0.0 counts as zero too.
TEST(Division, ZeroConstantsAreRefused) {
  Float32 f = 1;
  ComplexFloat32 c{1, 1};
  Int16 s = 1;
  UInt16 u = 1;
  UInt8 b = 1;
  ComplexInt16 z{1, 1};
  Float64 d = 1;
  ComplexFloat64 w{1, 1};
  for (const StatusCode status :
       {vrksDivC_32f(&f, -0.0F, &f, 1), vrksDivC_32f_I(0, &f, 1), vrksDivC_32fc(&c, {0, 0}, &c, 1),
        vrksDivC_64f_I(0, &d, 1), vrksDivC_64fc_I({0, -0.0}, &w, 1), vrksDivC_16s_Sfs(&s, 0, &s, 1, 0),
        vrksDivC_16u_ISfs(0, &u, 1, 20), vrksDivC_8u_Sfs(&b, 0, &b, 1, 0), vrksDivC_16sc_ISfs({0, 0}, &z, 1, 0)}) {
    EXPECT_EQ(status, StatusZeroDivisor);
  }
  // Eight values that started as 1, real parts for the complex ones, still sum to 8.
  EXPECT_EQ(f + d + s + u + b + z.re + c.re + w.re, 8);
  EXPECT_EQ(vrksDivC_16u_Sfs(nullptr, 3, &u, 1, 20), StatusNullPointer);
  EXPECT_EQ(vrksDivC_16u_Sfs(&u, 3, &u, 0, 20), StatusBadLength);
  // The length is checked before the zero constant.
  EXPECT_EQ(vrksDivC_32fc(&c, {0, 0}, &c, 0), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

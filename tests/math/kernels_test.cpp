// The kernels that other folders borrow, held against long double and exact integers.
#include <bit>
#include <cfloat>
#include <random>

#include "math/math.h"
#include "support/support.h"

namespace vrks::test {
namespace {

/// |actual - exact| in units in the last place of T at the exact value.
template <class T>
long double UlpError(T actual, long double exact) {
  // sinl(0) is 0, for which ilogbl returns a hugely negative number. The maximum turns that into
  // the smallest normal exponent, so for Float32 the unit becomes 2^(-126-24+1) = 2^-149 and the
  // division stays defined.
  const int exponent = std::max(std::ilogbl(exact), std::numeric_limits<T>::min_exponent - 1);
  return std::fabs(static_cast<long double>(actual) - exact) /
         std::ldexp(1.0L, exponent - std::numeric_limits<T>::digits + 1);
}

/// Doubles of every magnitude from 2^lowest to 2^highest, both signs.
std::vector<Float64> Spread(Float64 lowest, Float64 highest, int count, unsigned seed) {
  std::mt19937_64 random(seed);
  // Drawing the exponent uniformly gives each power of two the same share. Drawing the values
  // themselves would put nearly all of them close to the top of the range.
  std::uniform_real_distribution<Float64> exponent(lowest, highest);
  std::vector<Float64> values(count);
  for (Float64& v : values) v = std::exp2(exponent(random)) * (random() % 2 ? -1 : 1);
  return values;
}

TEST(VecSinCos, CheckTheCountBeforeThePointers) {
  Float64 x = 1;
  Float32 y = 1;
  // Null pointers come with a bad length here, and the length error must win. The later calls pass
  // one null pointer each and check that the other argument keeps its value.
  EXPECT_EQ(VecSin<Float64>(nullptr, nullptr, 0), StatusBadLength);
  EXPECT_EQ(VecCos<Float32>(nullptr, nullptr, -1), StatusBadLength);
  EXPECT_EQ(VecSin<Float64>(&x, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(VecCos<Float32>(nullptr, &y, 1), StatusNullPointer);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
}

TEST(VecSinCos, SpecialValues) {
  std::vector<Float64> x = {0.0,
                            -0.0,
                            1e-300,
                            -0x1p-253,
                            Infinity<Float64>,
                            1.0,
                            -Infinity<Float64>,
                            std::bit_cast<Float64>(0x7FF0'0000'0000'1234),
                            std::bit_cast<Float64>(0xFFF8'0000'0000'0042)};
  std::vector<Float64> sines(x.size()), cosines(x.size());
  // An infinite element yields a warning, not an abort: the elements after it, such as 1.0 at
  // index 5, are still computed.
  EXPECT_EQ(VecSin(x.data(), sines.data(), Length(x)), StatusWarnInfiniteArgument);
  EXPECT_EQ(VecCos(x.data(), cosines.data(), Length(x)), StatusWarnInfiniteArgument);
  const Float64 nan = DefaultNaN<Float64>;
  // Quieting sets the top mantissa bit and keeps the payload, so 0x7FF0…1234 becomes 0x7FF8…1234.
  // The NaN that is already quiet returns unchanged.
  const Float64 quieted = std::bit_cast<Float64>(0x7FF8'0000'0000'1234);
  EXPECT_TRUE(SameBits(sines, {0.0, -0.0, 1e-300, -0x1p-253, nan, 0.8414709848078965, nan, quieted, x[8]}));
  EXPECT_TRUE(SameBits(cosines, {1.0, 1.0, 1.0, 1.0, nan, 0.5403023058681398, nan, quieted, x[8]}));

  std::vector<Float32> small = {-0.0f, 1e-45f, -1e-40f, 1.0f};
  std::vector<Float32> smallSines(small.size());
  EXPECT_EQ(VecSin(small.data(), smallSines.data(), Length(small)), StatusOk);
  // For tiny arguments the sine must be the argument itself, subnormals and the sign of zero
  // included.
  EXPECT_TRUE(SameBits(smallSines, {-0.0f, 1e-45f, -1e-40f, 0.84147096f}));
}

TEST(VecSinCos, WorkedValuesOnEveryReductionPath) {
  struct Case {
    Float64 x, sine, cosine;
  };
  // A NaN in the table means that the value is not checked. The sine of the double nearest to π is
  // the difference between π and that double, about 1.22e-16, so any bits lost in the reduction
  // would show in it at once.
  for (const Case& c :
       {Case{3.141592653589793, 1.2246467991473532e-16, -1}, Case{0x1p30, -0.6173264150460421, NaN<Float64>},
        Case{1e22, -0.8522008497671888, NaN<Float64>}, Case{DBL_MAX, NaN<Float64>, -0.9999876894265599},
        Case{2.464956095612191e+114, 0.17574024334582264, -0.9844365733091955}}) {
    Float64 sine, cosine;
    VecSin(&c.x, &sine, 1);
    VecCos(&c.x, &cosine, 1);
    if (!std::isnan(c.sine)) {
      EXPECT_EQ(sine, c.sine) << c.x;
    }
    if (!std::isnan(c.cosine)) {
      EXPECT_EQ(cosine, c.cosine) << c.x;
    }
  }
}

// Measures sine and cosine against long double references. The arguments are converted to T first
// and the references use the converted values, so the conversion itself does not count as an
// error.
template <class T>
void ExpectAccurate(const std::vector<Float64>& arguments, long double limit) {
  std::vector<T> x(arguments.begin(), arguments.end());
  std::vector<T> sines(x.size()), cosines = x;
  ASSERT_EQ(VecSin(x.data(), sines.data(), Length(x)), StatusOk);
  // The cosines vector starts as a copy of x and serves as source and destination, which leaves x
  // intact for the references.
  ASSERT_EQ(VecCos(cosines.data(), cosines.data(), Length(x)), StatusOk);  // in place
  long double worst = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const long double s = UlpError(sines[i], sinl(x[i])), c = UlpError(cosines[i], cosl(x[i]));
    EXPECT_LE(s, limit) << "sin " << x[i];
    EXPECT_LE(c, limit) << "cos " << x[i];
    worst = std::max({worst, s, c});
  }
  // The worst error goes into the test report, so a loss of accuracy within the limit can still be
  // seen.
  testing::Test::RecordProperty("worst_ulp", std::to_string(double(worst)));
}

TEST(VecSinCos, DoublesLieWithinHalfAUnitAndABit) {
  ExpectAccurate<Float64>(Spread(-30, 2, 20000, 1), 0.51L);
  ExpectAccurate<Float64>(Spread(2, 17, 20000, 2), 0.51L);
  ExpectAccurate<Float64>(Spread(16.9, 30.1, 20000, 3), 0.51L);  // both sides of 2^17, 2^23 and 2^30
  ExpectAccurate<Float64>(Spread(30, 1023.9, 20000, 4), 0.51L);
}

TEST(VecSinCos, SinglesAreRoundedOnce) {
  // The lowest exponent reaches the smallest subnormal float, 2^-149. The upper limit of 127.9 in
  // the next line keeps the conversion to Float32 from overflowing.
  ExpectAccurate<Float32>(Spread(-149, 2, 20000, 5), 0.501L);
  ExpectAccurate<Float32>(Spread(2, 127.9, 20000, 6), 0.501L);
  // The FFT's use: angles of [0, π/4] converted in place.
  std::vector<Float64> angles(4097);
  for (size_t k = 0; k < angles.size(); ++k) angles[k] = 2 * 3.141592653589793 * Float64(k) / 131072;
  ExpectAccurate<Float32>(angles, 0.501L);
}

TEST(VecTrigReduce, LeavesTheRemainderOfTheRightQuadrant) {
  for (const Float64 x : Spread(17, 1023.9, 20000, 7)) {
    Float64 out[2];
    // The reduction returns the quadrant q and leaves the remainder as two doubles, the larger
    // part first, so that x = r + q·π/2 up to whole turns.
    const Int32 q = VecTrigReduce(x, out);
    ASSERT_GE(q, 0);
    ASSERT_LE(q, 3);
    // The remainder may not exceed π/4, about 0.785398, and the limit leaves a little room for
    // rounding.
    EXPECT_LE(std::fabs(out[0]), 0.7854) << x;
    // Adding the low part must not change the high part, so the pair is normalised: the high part
    // is already the rounded sum.
    EXPECT_EQ(out[0], out[0] + out[1]) << x;
    const long double r = static_cast<long double>(out[0]) + out[1];
    // Quarter turns cycle the sine through sin r, cos r, -sin r and -cos r, and q picks the entry.
    const long double sine[4] = {sinl(r), cosl(r), -sinl(r), -cosl(r)};
    // Just below 1, half a unit of a double is 2^-54, about 5.6e-17. The tolerance is far smaller,
    // so the high part alone would not pass in general and the low part must be right as well.
    EXPECT_NEAR(sinl(x), sine[q], 2e-18L) << x;
  }
}

TEST(VecAtan2, ChecksTheCountBeforeThePointers) {
  Float32 v = 1;
  EXPECT_EQ(VecAtan2(nullptr, nullptr, nullptr, 0), StatusBadLength);
  EXPECT_EQ(VecAtan2(&v, nullptr, &v, 1), StatusNullPointer);
  EXPECT_EQ(VecAtan2(&v, &v, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(VecAtan2(nullptr, &v, &v, 1), StatusNullPointer);
}

TEST(VecAtan2, WorkedAndSpecialValues) {
  constexpr Float32 Inf = Infinity<Float32>;
  // These are the floats nearest to π, π/2 and π/4, written out as doubles, so converting them
  // back to Float32 is exact.
  constexpr Float64 Pi = 3.1415927410125732, HalfPi = 1.5707963705062866, QuarterPi = 0.7853981852531433;
  struct Case {
    Float32 y, x;
    Float64 expected;
  };
  // Each case gives y before x, as the function does. A ratio of 1e-60 is too small for a float
  // and becomes a zero with the sign of y when x is positive, but π with the sign of y when x is
  // negative.
  const Case cases[] = {
      {1, 1, QuarterPi},
      {1, -1, 2.356194496154785},
      {-1, -1, -2.356194496154785},
      {1, 0.1f, 1.4711276292800903},
      {0.1f, 1, 0.09966865181922913},
      {1, 0, HalfPi},
      {1, -0.0f, HalfPi},
      {0, -1, Pi},
      {-0.0f, -1, -Pi},
      {0, 0, 0},
      {-0.0f, 0, -0.0},
      {0, -0.0f, Pi},
      {-0.0f, -0.0f, -Pi},
      {Inf, Inf, QuarterPi},
      {Inf, -Inf, 2.356194496154785},
      {-Inf, 5, -HalfPi},
      {3, Inf, 0},
      {-3, Inf, -0.0},
      {3, -Inf, Pi},
      {-3, -Inf, -Pi},
      {1e-30f, 1e30f, 0},
      {-1e-30f, 1e30f, -0.0},
      {1e-30f, -1e30f, Pi},
      {1e20f, 1, HalfPi},
      {1e20f, -1, HalfPi},
      {1e-20f, 1, 1e-20f},
      {1e-40f, 1, 1e-40f},
  };
  for (const Case& c : cases) {
    Float32 result;
    ASSERT_EQ(VecAtan2(&c.y, &c.x, &result, 1), StatusOk);
    // Comparing bits distinguishes 0 from -0, which == would accept as equal.
    EXPECT_TRUE(SameBits(std::vector{result}, std::vector{Float32(c.expected)})) << c.y << ", " << c.x;
  }
}

TEST(VecAtan2, NaNsComeBackQuiet) {
  const Float32 signalling = std::bit_cast<Float32>(0xFF80'0123), quiet = std::bit_cast<Float32>(0x7FC0'0042);
  // A signalling NaN takes precedence over a quiet one in either argument, so the payload 0x42
  // never appears in a result. The expected value is 0xFF800123 with the quiet bit set: sign and
  // payload survive.
  const std::vector<Float32> y = {signalling, 1, quiet, signalling};
  const std::vector<Float32> x = {1, signalling, signalling, quiet};
  std::vector<Float32> dst(4);
  ASSERT_EQ(VecAtan2(y.data(), x.data(), dst.data(), 4), StatusOk);
  const Float32 quieted = std::bit_cast<Float32>(0xFFC0'0123);
  EXPECT_TRUE(SameBits(dst, {quieted, quieted, quieted, quieted}));
}

TEST(VecAtan2, IsCorrectlyRoundedForEveryRatio) {
  std::mt19937 random(8);
  std::uniform_real_distribution<Float64> exponent(-80, 80);
  std::vector<Float32> y(40000), x(40000), dst(40000);
  for (size_t i = 0; i < y.size(); ++i) {
    // Halving the exponent keeps y and x within 2^±40, while their ratio reaches 2^±80.
    y[i] = Float32(std::exp2(exponent(random) / 2) * (random() % 2 ? -1 : 1));
    x[i] = Float32(std::exp2(exponent(random) / 2) * (random() % 2 ? -1 : 1));
  }
  // Ratios on both sides of every breakpoint boundary and beyond 2^53, where the table index stays at its last.
  for (int e = -4; e < 60; ++e) {
    for (const Float32 m : {1.0f, 1.5f}) {
      y.push_back(std::ldexp(m, e));
      x.push_back(1.0f);
      // The float just below the boundary falls into the preceding interval, so both sides of each
      // one are tested.
      y.push_back(std::nextafter(std::ldexp(m, e), 0.0f));
      x.push_back(1.0f);
      dst.resize(y.size(), 0.0f);
      dst.push_back(0);
    }
  }
  // The call takes its length from y, so dst must have exactly as many elements: 40000 random ones
  // plus 64·2·2 at the boundaries, 40256 in all.
  dst.resize(y.size());
  ASSERT_EQ(VecAtan2(y.data(), x.data(), dst.data(), Length(y)), StatusOk);
  for (size_t i = 0; i < y.size(); ++i) {
    // The reference is rounded to Float32 in one step from long double, and equality leaves no
    // tolerance.
    EXPECT_EQ(dst[i], Float32(atan2l(y[i], x[i]))) << y[i] << ", " << x[i];
  }
}

/// The kernel mostly rounds the math library's double atan2; it must give the bits of the double-double evaluation
/// everywhere, also where that double lies near a rounding boundary and the evaluation takes over.
TEST(VecAtan2, TheDoublePathGivesTheBitsOfTheEvaluation) {
  std::mt19937 random(9);
  std::uniform_real_distribution<Float32> unit(-1, 1);
  std::uniform_real_distribution<Float64> exponent(-60, 60);
  constexpr size_t Count = size_t{1} << 19;
  std::vector<Float32> y, x;
  for (size_t i = 0; i < Count; ++i) {
    if (i % 3 == 0) {  // any bits: every magnitude, subnormals, infinities and NaNs
      y.push_back(std::bit_cast<Float32>(UInt32(random())));
      x.push_back(std::bit_cast<Float32>(UInt32(random())));
    } else if (i % 3 == 1) {
      y.push_back(unit(random));
      x.push_back(unit(random));
    } else {
      // Magnitudes up to 2^60 in both arguments give ratios far from 1, which the pairs drawn from
      // [-1, 1) rarely do.
      y.push_back(Float32(std::exp2(exponent(random)) * unit(random)));
      x.push_back(Float32(std::exp2(exponent(random)) * unit(random)));
    }
  }
  std::vector<Float32> dst(Count);
  ASSERT_EQ(VecAtan2(y.data(), x.data(), dst.data(), int(Count)), StatusOk);
  size_t nearBoundary = 0;
  for (size_t i = 0; i < Count; ++i) {
    // Counts the pairs whose double atan2 cannot simply be rounded. Without at least one, the
    // comparison below would say nothing about the switch to the evaluation.
    nearBoundary += !RoundsAsItsNeighbours(std::atan2(Float64(y[i]), Float64(x[i])));
    ASSERT_TRUE(SameBits(std::vector{dst[i]}, std::vector{Atan2Evaluated(y[i], x[i])})) << y[i] << ", " << x[i];
  }
  EXPECT_GT(nearBoundary, 0u);  // the evaluation took over somewhere
}

/// The nearest root by its definition: c is it when (c - 1/2)·2^s <= sqrt(v) <= (c + 1/2)·2^s, an even c at a tie.
UInt64 ExactNearestRoot(UInt64 v, int s) {
  // The floating-point estimate only selects three candidates; the decision is made in integers,
  // so a rounding error in the estimate does no harm.
  const long double estimate = std::round(sqrtl(static_cast<long double>(v)) * std::ldexp(1.0L, -s));
  UInt64 best = 0;
  bool tie = false;
  for (Int64 c = std::max<Int64>(0, Int64(estimate) - 1); c <= Int64(estimate) + 1; ++c) {
    const UInt64 low = c == 0 ? 0 : UInt64(2 * c - 1) * UInt64(2 * c - 1), high = UInt64(2 * c + 1) * (2 * c + 1);
    // Doubling and squaring the definition gives (2c-1)²·4^s <= 4v <= (2c+1)²·4^s. For negative s
    // the power of four moves to the side of v, so every shift is to the left and no bits are
    // lost.
    const UInt64 four = s >= 0 ? 4 * v : 4 * v << (-2 * s);
    const UInt64 lowScaled = s >= 0 ? low << 2 * s : low, highScaled = s >= 0 ? high << 2 * s : high;
    if (lowScaled <= four && four <= highScaled) {
      // At a tie two neighbouring candidates pass, and the second replaces the first only if it is
      // even. For v = 9 and s = 1, 4v = 36 equals both the upper bound of 1 and the lower bound of
      // 2, so 2 wins.
      if (!tie || c % 2 == 0) best = UInt64(c);
      tie = true;
    }
  }
  return best;
}

TEST(NearestRoot, IsExactWithTiesToEven) {
  std::mt19937_64 random(9);
  for (int s = -16; s <= 17; ++s) {
    for (int i = 0; i < 3000; ++i) {
      const int bits = int(random() % 35);
      UInt64 v = random() & ((UInt64{1} << bits) - 1);
      // Ties occur only for positive s, when the root is an odd multiple of 2^(s-1). Random values
      // would seldom hit one.
      if (i % 3 == 0) v = (v >> (bits / 2 + 1)) * (v >> (bits / 2 + 1));  // perfect squares, for the ties
      // The shift also protects the reference: v has at most 34 bits, so 4v·2^(-2s) stays within
      // 2^36 and cannot overflow 64 bits.
      if (s < 0 && v > (UInt64{1} << 31 >> (-2 * s))) v >>= -2 * s;       // keep the root below 2^16
      // The reference does not saturate, so the limit of UInt16 is applied here.
      const UInt64 expected = std::min<UInt64>(ExactNearestRoot(v, s), 65535);
      ASSERT_EQ(NearestRoot<UInt16>(v, s), expected) << v << " at " << s;
    }
  }
  EXPECT_EQ(NearestRoot<Int16>(9, 1), 2);   // 1.5
  EXPECT_EQ(NearestRoot<Int16>(25, 1), 2);  // 2.5
  EXPECT_EQ(NearestRoot<Int16>(49, 1), 4);  // 3.5
  // The root is about 46341, above the Int16 maximum, so it saturates. The last two calls pass the
  // extreme 64-bit scale factors, which must saturate and vanish respectively.
  EXPECT_EQ(NearestRoot<Int16>(2147483647, 0), 32767);
  EXPECT_EQ(NearestRoot<Int16>(1, INT64_MIN), 32767);
  EXPECT_EQ(NearestRoot<Int16>(1u << 30, INT64_MAX), 0);
}

}  // namespace
}  // namespace vrks::test

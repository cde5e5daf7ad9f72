/*
 * Checks magnitudes, power spectra, phases and the conversions between Cartesian and polar form,
 * for interleaved complex arrays and for separate real and imaginary ones. Most expectations are
 * either literal values at a tie or a limit, or come from a reference rule beside the test,
 * written in double, long double or plain integers. The sweeps feed inputs chosen next to the
 * points where a result changes, over many scale factors, lengths and starts. Positive scale
 * factors divide by a power of two and negative ones multiply.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "support/support.h"

namespace vrks::test {
namespace {

template <class C, class T, class... A>
std::vector<T> OfInterleaved(StatusCode (*f)(const C*, T*, int, A...), std::vector<C> src, A... args) {
  std::vector<T> dst(src.size());
  EXPECT_EQ(f(src.data(), dst.data(), Length(src), args...), StatusOk);
  return dst;
}

template <class P, class T, class... A>
std::vector<T> OfSplit(StatusCode (*f)(const P*, const P*, T*, int, A...), std::vector<P> re, std::vector<P> im,
                       A... args) {
  std::vector<T> dst(re.size());
  EXPECT_EQ(f(re.data(), im.data(), dst.data(), Length(re), args...), StatusOk);
  return dst;
}

TEST(Magnitude, RoundsOnceFromDouble) {
  const std::vector<ComplexFloat32> z = Noise<ComplexFloat32>(101);
  const std::vector<Float32> magnitude = OfInterleaved(vrksMagnitude_32fc, z);
  const std::vector<Float32> power = OfInterleaved(vrksPowerSpectr_32fc, z);
  const std::vector<Float64> squared = OfInterleaved(vrksMagSquared_32fc64f, z);
  for (size_t i = 0; i < z.size(); ++i) {
    // The square of a Float32 needs at most 48 bits and is exact in Float64. Only the sum, the
    // root and the final narrowing can round, and the tests below expect exactly that sequence.
    const Float64 sum = Float64(z[i].re) * z[i].re + Float64(z[i].im) * z[i].im;
    ASSERT_EQ(magnitude[i], Float32(std::sqrt(sum)));
    ASSERT_EQ(power[i], Float32(sum));
    ASSERT_EQ(squared[i], sum);
  }
  // The squares are not rescaled: 1e200 squared overflows, so the magnitude is infinite although
  // the true one would fit.
  EXPECT_EQ(OfSplit(vrksMagnitude_64f, {1e200, 3}, {0, 4}), (std::vector<Float64>{Infinity<Float64>, 5}));
  // The NaN wins over the infinity, unlike in std::hypot, which would return infinity here.
  EXPECT_TRUE(std::isnan(OfSplit(vrksMagnitude_32f, {Infinity<Float32>}, {NaN<Float32>})[0]));
  EXPECT_TRUE(SameBits(OfSplit(vrksPowerSpectr_64f, {-0.0, 3}, {-0.0, 4}), {0.0, 25}));
  EXPECT_EQ(OfInterleaved(vrksMagnitude_64fc, {{3, 4}}), std::vector<Float64>{5});
  EXPECT_EQ(OfInterleaved(vrksPowerSpectr_64fc, {{3, 4}}), std::vector<Float64>{25});
  EXPECT_EQ(OfSplit(vrksPowerSpectr_32f, {3}, {4}), std::vector<Float32>{25});
  // The largest sum of two 16-bit squares is 2^31, which no longer fits a signed 32-bit integer.
  EXPECT_EQ(OfSplit(vrksMagnitude_16s32f, {-32768}, {-32768}), std::vector<Float32>{Float32(std::sqrt(0x1p31))});
  EXPECT_EQ(OfInterleaved(vrksMagnitude_16sc32f, {{3, -4}}), std::vector<Float32>{5});
  EXPECT_EQ(OfSplit(vrksPowerSpectr_16s32f, {-32768}, {-32768}), std::vector<Float32>{0x1p31f});
  EXPECT_EQ(OfInterleaved(vrksPowerSpectr_16sc32f, {{32767, 1}}), std::vector<Float32>{Float32(32767 * 32767 + 1)});
}

// The sum of squares times 2^-scaleFactor, the bits below the unit dropped and the result saturated, at every scale
// factor: each region of the rule, and the shifts up to which a sum still fits below the limit.
TEST(PowerSpectrum, TruncatedSquaresAtEveryScaleFactor) {
  std::vector<ComplexInt16> z = {{0, 0}, {1, 0}, {0, -1}, {1, 1}, {3, 4}, {-32768, -32768}, {181, 181}, {-128, 127}};
  const std::vector<ComplexInt16> noise = Noise<ComplexInt16>(40, 9);
  z.insert(z.end(), noise.begin(), noise.end());
  std::vector<Int16> re, im;
  for (const ComplexInt16 c : z) re.push_back(c.re), im.push_back(c.im);
  std::vector<ComplexInt32> wide;
  // The real part stays within Int32, as 32767·65536 + 7 is below 2^31. The added 7 puts low bits
  // into the sum, so the truncation has something to drop.
  for (const ComplexInt16 c : z) wide.push_back({Int32{c.re} * 65536 + 7, Int32{c.im} * 65536});
  const auto rule = [](UInt64 sum, int scaleFactor, long double high) {
    // The limit is applied before the cast, since at factor -70 the scaled sum can lie far beyond
    // Int64. A sum of 25 at factor 1 is 12.5 and gives 12.
    return Int64(std::min(std::floor(std::ldexp(static_cast<long double>(sum), -scaleFactor)), high));
  };
  for (int scaleFactor = -70; scaleFactor <= 70; ++scaleFactor) {
    const std::vector<Int16> split = OfSplit(vrksPowerSpectr_16s_Sfs, re, im, scaleFactor);
    const std::vector<Int16> interleaved = OfInterleaved(vrksPowerSpectr_16sc_Sfs, z, scaleFactor);
    const std::vector<Int32> squared = OfInterleaved(vrksMagSquared_32sc32s_Sfs, wide, scaleFactor);
    for (size_t i = 0; i < z.size(); ++i) {
      const UInt64 sum = UInt64(Int64{z[i].re} * z[i].re + Int64{z[i].im} * z[i].im);
      // Each square can reach 2^62 and fits Int64, but two of them can add up to 2^63, so the
      // addition is unsigned.
      const UInt64 wideSum = UInt64(Int64{wide[i].re} * wide[i].re) + UInt64(Int64{wide[i].im} * wide[i].im);
      ASSERT_EQ(split[i], rule(sum, scaleFactor, 32767)) << i << " at " << scaleFactor;
      ASSERT_EQ(interleaved[i], rule(sum, scaleFactor, 32767)) << i << " at " << scaleFactor;
      ASSERT_EQ(squared[i], rule(wideSum, scaleFactor, INT32_MAX)) << i << " at " << scaleFactor;
    }
  }
}

// Above scale factor 0 the 32-bit magnitude rounds v·2^-scaleFactor to nearest, ties to even, from v + 0.5 in
// double: exact halves (odd and even k at 2^scaleFactor·(k + 1/2)), perfect squares, the extremes and noise, at every
// scale factor of the region and on every count up to a few registers, so that the last partial one is taken too.
TEST(Magnitude, Int32MagnitudesRoundHalvesToEvenAboveScaleFactorZero) {
  std::vector<ComplexInt32> z = {{0, 0},
                                 {1, 0},
                                 {0, -3},
                                 {3, 4},
                                 {-5, 12},
                                 {INT32_MIN, 0},
                                 {INT32_MIN, INT32_MIN},
                                 {INT32_MAX, INT32_MAX},
                                 {INT32_MIN, -1},
                                 {46341, 46340}};
  for (const Int32 k : {0, 1, 2, 3, 6, 7, 1000, 1001}) {
    // The value is 2^shift·(k + 1/2), a tie at factor shift. It is built in Int64 because large k
    // pass the Int32 range; the cast then keeps the low 32 bits, and the result is simply one more
    // input, as the rule reads it back from z.
    for (const int shift : {1, 2, 5, 20, 29}) z.push_back({Int32((2 * Int64{k} + 1) << (shift - 1)), 0});
  }
  const std::vector<ComplexInt32> noise = Noise<ComplexInt32>(23, 4);
  z.insert(z.end(), noise.begin(), noise.end());
  const auto rule = [](ComplexInt32 c, int scaleFactor) {
    // A whole t means that the scaled root was a half, and an odd one is then stepped down. With
    // {5, 0} at factor 1, t is 2.5 + 0.5 = 3, so the result is 2; with {7, 0} it is 4 and stays.
    const Float64 t = std::sqrt(Float64(c.re) * c.re + Float64(c.im) * c.im) * std::ldexp(1.0, -scaleFactor) + 0.5;
    const Int64 r = Int64(t);
    return Int32(r % 2 == 1 && t == Float64(r) ? r - 1 : r);
  };
  // From factor 1 on no saturation is needed in the rule: the largest root, 2^31·√2, is already
  // about 1.52·10^9 after halving.
  for (int scaleFactor = 1; scaleFactor <= 32; ++scaleFactor) {
    for (const size_t count : {size_t{1}, size_t{3}, size_t{5}, size_t{9}, z.size()}) {
      const std::vector<ComplexInt32> part(z.begin(), z.begin() + ptrdiff_t(count));
      const std::vector<Int32> out = OfInterleaved(vrksMagnitude_32sc_Sfs, part, scaleFactor);
      for (size_t i = 0; i < count; ++i) ASSERT_EQ(out[i], rule(part[i], scaleFactor)) << i << " at " << scaleFactor;
    }
  }
}

TEST(Magnitude, IntegerFormsRoundOrTruncateAsStated) {
  using C32 = ComplexInt32;
  EXPECT_EQ(OfInterleaved(vrksMagnitude_32sc_Sfs, {{3, 0}, {5, 0}, {7, 0}}, 1), (std::vector<Int32>{2, 2, 4}));
  EXPECT_EQ(OfInterleaved(vrksMagnitude_32sc_Sfs, {{INT32_MIN, INT32_MIN}, {3, 4}}, 0),
            (std::vector<Int32>{INT32_MAX, 5}));
  // 2^31·√2 is about 0.35 at factor 33 and rounds to 0, but about 0.71 at factor 32 and rounds to
  // 1.
  EXPECT_EQ(OfInterleaved(vrksMagnitude_32sc_Sfs, {{INT32_MIN, INT32_MIN}}, 33), std::vector<Int32>{0});
  EXPECT_EQ(OfInterleaved(vrksMagnitude_32sc_Sfs, {{INT32_MIN, INT32_MIN}}, 32), std::vector<Int32>{1});
  EXPECT_EQ(OfInterleaved(vrksMagnitude_32sc_Sfs, {{3, 4}, {1, 0}}, -3), (std::vector<Int32>{40, 8}));
  // Saturation must not touch a zero element, which stays 0 at any factor, even when its neighbour
  // hits the limit.
  EXPECT_EQ(OfInterleaved(vrksMagnitude_32sc_Sfs, {{1, 0}, {0, 0}}, -31), (std::vector<Int32>{INT32_MAX, 0}));
  EXPECT_EQ(OfInterleaved(vrksMagnitude_32sc_Sfs, {{1, 0}, {0, 0}}, INT_MIN), (std::vector<Int32>{INT32_MAX, 0}));

  // The squared forms truncate where the magnitudes round: 9 / 2 is 4.5 and gives 4.
  EXPECT_EQ(OfInterleaved(vrksMagSquared_32sc32s_Sfs, {C32{3, 0}}, 1), std::vector<Int32>{4});
  // The sum is exactly 2^63, the largest possible, so factor 63 leaves 1 and factor 64 leaves
  // nothing.
  EXPECT_EQ(OfInterleaved(vrksMagSquared_32sc32s_Sfs, {C32{INT32_MIN, INT32_MIN}}, 63), std::vector<Int32>{1});
  EXPECT_EQ(OfInterleaved(vrksMagSquared_32sc32s_Sfs, {C32{INT32_MIN, INT32_MIN}, C32{1, 0}}, 64),
            (std::vector<Int32>{0, 0}));
  EXPECT_EQ(OfInterleaved(vrksMagSquared_32sc32s_Sfs, {C32{INT32_MIN, 0}, C32{1, 1}}, 0),
            (std::vector<Int32>{INT32_MAX, 2}));
  // 2·2^30 is one above INT32_MAX and saturates, while 1·2^30 in the next check still fits.
  EXPECT_EQ(OfInterleaved(vrksMagSquared_32sc32s_Sfs, {C32{1, 1}, C32{0, 0}}, -30), (std::vector<Int32>{INT32_MAX, 0}));
  EXPECT_EQ(OfInterleaved(vrksMagSquared_32sc32s_Sfs, {C32{1, 0}, C32{0, 0}}, -30), (std::vector<Int32>{1 << 30, 0}));
  EXPECT_EQ(OfInterleaved(vrksMagSquared_32sc32s_Sfs, {C32{1, 0}}, INT_MIN), std::vector<Int32>{INT32_MAX});

  EXPECT_EQ(OfSplit(vrksPowerSpectr_16s_Sfs, {1, 1, 1, 3}, {0, 0, 0, 0}, 1), (std::vector<Int16>{0, 0, 0, 4}));
  // The last factor at which a sum of 1 fits Int16 is -14, giving 16384; at -15 it would be 32768.
  EXPECT_EQ(OfSplit(vrksPowerSpectr_16s_Sfs, {1, 0}, {0, 0}, -14), (std::vector<Int16>{16384, 0}));
  EXPECT_EQ(OfSplit(vrksPowerSpectr_16s_Sfs, {1, 0}, {0, 0}, -15), (std::vector<Int16>{32767, 0}));
  EXPECT_EQ(OfSplit(vrksPowerSpectr_16s_Sfs, {-32768}, {-32768}, 31), std::vector<Int16>{1});
  EXPECT_EQ(OfSplit(vrksPowerSpectr_16s_Sfs, {-32768}, {-32768}, 32), std::vector<Int16>{0});
  EXPECT_EQ(OfInterleaved(vrksPowerSpectr_16sc_Sfs, {{-32768, -32768}, {100, 100}}, 0),
            (std::vector<Int16>{32767, 20000}));
  EXPECT_EQ(OfInterleaved(vrksPowerSpectr_16sc_Sfs, {{1, 0}}, INT_MIN), std::vector<Int16>{32767});
  // The results do not depend on the alignment of the arrays.
  std::vector<Int16> parts = Noise<Int16>(41);
  // Parts from -128 to 127 keep the sum at or below 32768, so after the shift by 2 no result
  // saturates and the low bits of every sum matter.
  for (Int16& p : parts) p = Int16(p / 256);
  const std::vector<Int16> aligned =
      OfSplit(vrksPowerSpectr_16s_Sfs, std::vector<Int16>(parts.begin(), parts.begin() + 20),
              std::vector<Int16>(parts.begin() + 20, parts.begin() + 40), 2);
  std::vector<Int16> shifted(21);
  // The sources and the destination all start one element into their buffers, two bytes off the
  // start of the allocation.
  ASSERT_EQ(vrksPowerSpectr_16s_Sfs(parts.data() + 1, parts.data() + 21, shifted.data() + 1, 20, 2), StatusOk);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(shifted[i + 1], std::min((parts[i + 1] * parts[i + 1] + parts[i + 21] * parts[i + 21]) >> 2, 32767));
    EXPECT_EQ(aligned[i], std::min((parts[i] * parts[i] + parts[i + 20] * parts[i + 20]) >> 2, 32767));
  }
}

TEST(Magnitude, SixteenBitFormsRoundTheExactRoot) {
  EXPECT_EQ(OfInterleaved(vrksMagnitude_16sc_Sfs, {{3, 0}, {5, 0}, {7, 0}}, 1), (std::vector<Int16>{2, 2, 4}));
  EXPECT_EQ(OfSplit(vrksMagnitude_16s_Sfs, {-32768, 3}, {-32768, 4}, 0), (std::vector<Int16>{32767, 5}));
  // 32768 / 65536 is a tie and goes to 0, but one more in the sum, 2^30 + 1, lifts the root above
  // the half and must give 1. A sum held in Float32 would lose that one.
  EXPECT_EQ(OfSplit(vrksMagnitude_16s_Sfs, {-32768, -32768}, {0, 1}, 16), (std::vector<Int16>{0, 1}));
  EXPECT_EQ(OfSplit(vrksMagnitude_16s_Sfs, {1, 0}, {0, 0}, -15), (std::vector<Int16>{32767, 0}));
  EXPECT_EQ(OfSplit(vrksMagnitude_16s_Sfs, {-32768, 1}, {-32768, 0}, 17), (std::vector<Int16>{0, 0}));
  // Against the root in long double over noise and every scale factor that leaves results unsaturated.
  const std::vector<ComplexInt16> z = Noise<ComplexInt16>(200);
  for (int scaleFactor = -14; scaleFactor <= 16; ++scaleFactor) {
    const std::vector<Int16> magnitude = OfInterleaved(vrksMagnitude_16sc_Sfs, z, scaleFactor);
    for (size_t i = 0; i < z.size(); ++i) {
      const long double exact =
          sqrtl((long double)z[i].re * z[i].re + (long double)z[i].im * z[i].im) * ldexpl(1, -scaleFactor);
      ASSERT_EQ(magnitude[i], Int16(std::min(nearbyintl(exact), 32767.0L))) << z[i] << " " << scaleFactor;
    }
  }
}

/// The 16-bit magnitude rule in integers alone: the nearest root of s times 2^-scaleFactor, ties to even, limited.
Int16 NearestScaledRoot(Int64 s, int scaleFactor) {
  const auto root = [](Int64 t) {  // truncated
    // The double root may be off by one after the cast, so the two loops settle it with integer
    // products.
    Int64 r = Int64(std::sqrt(double(t)));
    while (r * r > t) --r;
    while ((r + 1) * (r + 1) <= t) ++r;
    return r;
  };
  // Any nonzero root is at least 1, and 2^15 already exceeds 32767. At the other end the largest
  // root, about 46341, is below 0.36 at factor 17.
  if (scaleFactor <= -15) return s == 0 ? 0 : 32767;
  if (scaleFactor >= 17) return 0;
  // The scaled root is above 1/2 exactly when s is above 2^30; equality is a tie and goes to the
  // even 0.
  if (scaleFactor == 16) return s > (Int64{1} << 30) ? 1 : 0;
  if (scaleFactor <= 0) {
    const int n = -scaleFactor;
    // A sum past this bound has a scaled square of at least 32767², so the answer is the limit and
    // the root need not be taken.
    if (s > (32767 * 32767 - 1) >> 2 * n) return 32767;
    const Int64 t = s << 2 * n, r = root(t);
    // The root of t rounds up when t > (r + 1/2)² = r² + r + 1/4, which for integers means t ≥ r²
    // + r + 1, so no tie can occur. With s = 2 at factor -1, t is 8 and r is 2; 8 ≥ 7 gives 3, the
    // nearest to 2.83.
    return Int16(std::min<Int64>(t >= r * r + r + 1 ? r + 1 : r, 32767));
  }
  // Here m is the midpoint (q + 1/2)·2^scaleFactor, a whole number because the factor is at least
  // 1. For s = 25 at factor 1, q is 2 and m is 5: a tie with q even, so 2. For s = 9, q is 1 and m
  // is 3, so the odd q rises to 2.
  const Int64 q = root(s) >> scaleFactor, m = (q << scaleFactor) + (Int64{1} << (scaleFactor - 1));
  return Int16(s > m * m || (s == m * m && q % 2 == 1) ? q + 1 : q);
}

TEST(Magnitude, SixteenBitFormsMatchTheIntegerRuleAtEveryRegion) {
  // A grid over both parts, with the extremes, at the sums in question.
  std::vector<ComplexInt16> z;
  std::vector<Int16> grid = {-32768, -32767, -1, 0, 1, 32767};
  for (int v = -32768; v < 32768; v += 257) grid.push_back(Int16(v));
  for (const Int16 re : grid)
    for (const Int16 im : grid) z.push_back({re, im});
  // Sums of two squares next to each square and each midpoint of the roots, (k + 1/2)²·4^scaleFactor, at every scale
  // factor that rounds, and next to each bound of saturation.
  std::vector<Int64> targets;
  for (int scaleFactor = -14; scaleFactor <= 16; ++scaleFactor) {
    // 46341 is the largest root rounded up, so k runs over every result possible at this factor,
    // plus one, and stops soon after the Int16 limit.
    const Int64 last = std::min<Int64>(32767, Int64(46341 * std::ldexp(1.0, -scaleFactor))) + 1;
    for (Int64 k = 0; k <= last; ++k) {
      const Int64 square = k * k, midpoint = (2 * k + 1) * (2 * k + 1);
      targets.push_back(scaleFactor >= 0 ? square << 2 * scaleFactor : square >> -2 * scaleFactor);
      // The midpoint is kept as (2k + 1)², four times its value, to stay whole; the further shift
      // by 2 removes the 4. Right shifts round down, which the neighbours added below make up for.
      targets.push_back(scaleFactor >= 0 ? midpoint << 2 * scaleFactor >> 2 : midpoint >> (2 - 2 * scaleFactor));
    }
    if (scaleFactor < 0) targets.push_back((32767 * 32767 - 1) >> -2 * scaleFactor);
  }
  std::sort(targets.begin(), targets.end());
  // Different scale factors share many targets, and std::unique removes only adjacent repeats,
  // hence the sort.
  targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
  for (const Int64 target : targets) {
    // No pair of Int16 parts has a sum of squares above 2^31.
    if (target > Int64{1} << 31) continue;
    for (Int64 re = 0; re < 3 && re * re <= target; ++re) {
      const Int64 rest = target - re * re;
      Int64 root = Int64(std::sqrt(double(rest)));
      while (root * root > rest) --root;
      // One step to either side of the root puts sums below and above the target. The size 32768
      // exists in Int16 only as -32768, and the square is the same. For a root above 32769 the
      // loop is empty, so sums that large come from the grid and the extremes.
      for (Int64 i = std::max<Int64>(root - 1, 0); i <= std::min<Int64>(root + 1, 32768); ++i)
        if (re * re + i * i <= Int64{1} << 31) z.push_back({Int16(i == 32768 ? -32768 : i), Int16(re)});
    }
  }
  // These sums are 2^30, 2^30 + 1 and 2^30 + 4, on and just above the tie of factor 16, with the
  // large part in either place.
  for (const Int16 im : {0, 1, 2}) z.push_back({-32768, im}), z.push_back({im, -32768});
  z.push_back({-32768, -32768});
  std::vector<Int16> re(z.size()), im(z.size()), split(z.size()), interleaved(z.size());
  for (size_t i = 0; i < z.size(); ++i) re[i] = z[i].re, im[i] = z[i].im;
  const int len = Length(z);
  std::vector<int> scaleFactors = {INT_MIN, -1100, -64, -40, -20, 20, 40, 1100, INT_MAX};
  // The range passes both ends, -15 and 17, beyond which the result no longer depends on the
  // factor.
  for (int scaleFactor = -16; scaleFactor <= 18; ++scaleFactor) scaleFactors.push_back(scaleFactor);
  for (const int scaleFactor : scaleFactors) {
    ASSERT_EQ(vrksMagnitude_16sc_Sfs(z.data(), interleaved.data(), len, scaleFactor), StatusOk);
    ASSERT_EQ(vrksMagnitude_16s_Sfs(re.data(), im.data(), split.data(), len, scaleFactor), StatusOk);
    for (size_t i = 0; i < z.size(); ++i) {
      const Int16 expected = NearestScaledRoot(Int64{z[i].re} * z[i].re + Int64{z[i].im} * z[i].im, scaleFactor);
      ASSERT_EQ(interleaved[i], expected) << z[i] << " " << scaleFactor;
      ASSERT_EQ(split[i], expected) << z[i] << " " << scaleFactor;
    }
  }
  // Every length up to a few registers, from an odd start, in place over the real parts and over the pairs.
  for (const int scaleFactor : {INT_MIN, -15, -3, 0, 4, 16, 17, INT_MAX}) {
    for (int n = 1; n <= 70; ++n) {
      std::vector<Int16> inPlace(re.begin() + 1, re.begin() + 1 + n);
      std::vector<ComplexInt16> pairs(z.begin() + 1, z.begin() + 1 + n);
      ASSERT_EQ(vrksMagnitude_16s_Sfs(inPlace.data(), im.data() + 1, inPlace.data(), n, scaleFactor), StatusOk);
      // The results overwrite the pairs they come from. Result i lands at Int16 index i while its
      // pair lies at 2i and 2i + 1, so a forward pass that reads before it writes never destroys
      // unread input.
      ASSERT_EQ(vrksMagnitude_16sc_Sfs(pairs.data(), reinterpret_cast<Int16*>(pairs.data()), n, scaleFactor), StatusOk);
      for (int i = 0; i < n; ++i) {
        // The expectation reads z, as pairs and inPlace have been overwritten. Clamping the factor
        // states that INT_MIN acts like -15 and INT_MAX like 17.
        const Int16 expected = NearestScaledRoot(Int64{z[i + 1].re} * z[i + 1].re + Int64{z[i + 1].im} * z[i + 1].im,
                                                 std::clamp(scaleFactor, -15, 17));
        ASSERT_EQ(inPlace[i], expected) << n << " " << scaleFactor;
        ASSERT_EQ(reinterpret_cast<Int16*>(pairs.data())[i], expected) << n << " " << scaleFactor;
      }
    }
  }
}

TEST(Phase, FloatFormsGiveAtan2WithZeroForZero) {
  // The interleaved Float32 form follows the signs of zero as atan2 does: with a real part of -0
  // the phase is π or -π, not 0.
  EXPECT_TRUE(SameBits(OfInterleaved(vrksPhase_32fc, {{-0.0f, 0.0f}, {-0.0f, -0.0f}, {0.0f, -0.0f}, {0.0f, 0.0f}}),
                       {Float32(M_PI), -Float32(M_PI), -0.0f, 0.0f}));
  // Blocks of 128 and a remainder.
  const std::vector<ComplexFloat32> z = Noise<ComplexFloat32>(300);
  const std::vector<Float32> phase = OfInterleaved(vrksPhase_32fc, z);
  for (size_t i = 0; i < z.size(); ++i) ASSERT_NEAR(phase[i], std::atan2(z[i].im, z[i].re), 3e-7) << i;
  // In the split form a real part of -0 with a zero imaginary part gives 0 instead of π, unlike
  // the interleaved form above.
  EXPECT_EQ(OfSplit(vrksPhase_32f, {-1, 0, -0.0f, 1}, {0, 0, 0, 1}),
            (std::vector<Float32>{Float32(M_PI), 0, 0, Float32(M_PI / 4)}));
  // The Float64 split form likewise gives positive zero whatever the signs of the two zeros.
  EXPECT_TRUE(SameBits(OfSplit(vrksPhase_64f, {-0.0, 0.0}, {-0.0, -0.0}), {0.0, 0.0}));
  EXPECT_EQ(OfInterleaved(vrksPhase_64fc, {{-1, -1}}), std::vector<Float64>{std::atan2(-1.0, -1.0)});
  EXPECT_EQ(OfSplit(vrksPhase_16s32f, {-3}, {4}), std::vector<Float32>{Float32(std::atan2(4.0, -3.0))});
  EXPECT_EQ(OfInterleaved(vrksPhase_16sc32f, {{0, -5}}), std::vector<Float32>{Float32(-M_PI / 2)});
  EXPECT_TRUE(std::isnan(OfSplit(vrksPhase_32f, {NaN<Float32>}, {1})[0]));
}

TEST(Phase, IntegerFormsRoundHalfAwayAndSaturate) {
  EXPECT_EQ(OfSplit(vrksPhase_16s_Sfs, {-1, 0, 0}, {0, 1, 0}, 0), (std::vector<Int16>{3, 2, 0}));
  EXPECT_EQ(OfSplit(vrksPhase_16s_Sfs, {-1}, {0}, 1), std::vector<Int16>{2});
  EXPECT_EQ(OfSplit(vrksPhase_16s_Sfs, {-1, 1}, {0, 1}, 2), (std::vector<Int16>{0, 0}));
  // π·8192 is about 25735.93, so 25736 is π as an Int16 with 13 fraction bits; one more bit no
  // longer fits.
  EXPECT_EQ(OfSplit(vrksPhase_16s_Sfs, {-1}, {0}, -13), std::vector<Int16>{25736});
  EXPECT_EQ(OfSplit(vrksPhase_16s_Sfs, {-1, 1, -1}, {0, 1, -1}, -14), (std::vector<Int16>{32767, 12868, -32768}));
  EXPECT_EQ(OfInterleaved(vrksPhase_16sc_Sfs, {{-1, 0}, {1, -1}}, -3), (std::vector<Int16>{25, -6}));
  EXPECT_EQ(OfInterleaved(vrksPhase_32sc_Sfs, {{-1, 0}}, -30), std::vector<Int32>{INT32_MAX});
  // -π/4·2^20 is about -823549.7 and -π/2·2^20 about -1647099.3, so the first rounds away from
  // zero and the second toward it.
  EXPECT_EQ(OfInterleaved(vrksPhase_32sc_Sfs, {{1, -1}, {0, -1}}, -20), (std::vector<Int32>{-823550, -1647099}));
  // A zero phase stays 0 at every scale factor, and any other saturates.
  for (const int scaleFactor : {-1023, -1024, -5000, INT_MIN}) {
    EXPECT_EQ(OfInterleaved(vrksPhase_16sc_Sfs, {{1, 0}, {0, 0}, {0, 1}, {-1, -1}}, scaleFactor),
              (std::vector<Int16>{0, 0, 32767, -32768}));
    EXPECT_EQ(OfInterleaved(vrksPhase_32sc_Sfs, {{1, 0}, {0, 0}, {0, -1}}, scaleFactor),
              (std::vector<Int32>{0, 0, INT32_MIN}));
    EXPECT_EQ(OfSplit(vrksPhase_16s_Sfs, {5, 0}, {0, 0}, scaleFactor), (std::vector<Int16>{0, 0}));
  }
}

TEST(CartToPolar, WritesBothAndReportsTheMagnitudeStatus) {
  const std::vector<Float32> re = {3, -1}, im = {4, 0};
  std::vector<Float32> magnitude(2), phase(2, -7);
  ASSERT_EQ(vrksCartToPolar_32f(re.data(), im.data(), magnitude.data(), phase.data(), 2), StatusOk);
  EXPECT_EQ(magnitude, (std::vector<Float32>{5, 1}));
  EXPECT_EQ(phase, (std::vector<Float32>{Float32(std::atan2(4.0, 3.0)), Float32(M_PI)}));
  phase.assign(2, -7);
  // A null magnitude is reported, yet this form still writes the phase; refilling it with -7
  // beforehand proves that the value is new.
  EXPECT_EQ(vrksCartToPolar_32f(re.data(), im.data(), nullptr, phase.data(), 2), StatusNullPointer);
  EXPECT_EQ(phase[0], Float32(std::atan2(4.0, 3.0)));
  const std::vector<ComplexFloat64> z = {{0, 2}};
  std::vector<Float64> m(1), p(1);
  ASSERT_EQ(vrksCartToPolar_64fc(z.data(), m.data(), p.data(), 1), StatusOk);
  EXPECT_EQ(m[0], 2);
  EXPECT_EQ(p[0], M_PI / 2);
  EXPECT_EQ(vrksCartToPolar_64fc(z.data(), m.data(), nullptr, 1), StatusNullPointer);
  const std::vector<ComplexFloat32> f = {{0, -2}};
  std::vector<Float32> fm(1), fp(1);
  ASSERT_EQ(vrksCartToPolar_32fc(f.data(), fm.data(), fp.data(), 1), StatusOk);
  EXPECT_EQ(fm[0], 2);
  EXPECT_EQ(fp[0], -Float32(M_PI / 2));
  const std::vector<ComplexInt16> s = {{-1, 0}, {0, 0}};
  std::vector<Int16> sm(2, 9), sp(2, 9);
  ASSERT_EQ(vrksCartToPolar_16sc_Sfs(s.data(), sm.data(), sp.data(), 2, 0, -13), StatusOk);
  EXPECT_EQ(sm, (std::vector<Int16>{1, 0}));
  EXPECT_EQ(sp, (std::vector<Int16>{25736, 0}));
  sp.assign(2, 9);
  EXPECT_EQ(vrksCartToPolar_16sc_Sfs(s.data(), nullptr, sp.data(), 2, 0, 0), StatusNullPointer);
  // The scaled 16-bit form differs: with a null magnitude it leaves the phase untouched.
  EXPECT_EQ(sp, (std::vector<Int16>{9, 9}));
  EXPECT_EQ(vrksCartToPolar_16sc_Sfs(s.data(), sm.data(), nullptr, 2, 0, 0), StatusNullPointer);
  EXPECT_EQ(vrksCartToPolar_16sc_Sfs(s.data(), sm.data(), sp.data(), 0, 0, 0), StatusBadLength);
  // With both faults present the null pointer is reported ahead of the length of 0.
  EXPECT_EQ(vrksCartToPolar_64f(nullptr, nullptr, m.data(), p.data(), 0), StatusNullPointer);
  EXPECT_EQ(vrksCartToPolar_64f(m.data(), m.data(), m.data(), p.data(), 0), StatusBadLength);
}

TEST(PolarToCart, PairsUseThePolynomial) {
  // Elements 0 and 1 go by the pair polynomial, element 2 by the standard functions.
  std::vector<Float32> magnitude = {2, 3, 4, 1}, phase = {0, 2, 4, -0.5f};
  std::vector<Float32> re(3), im(3);
  ASSERT_EQ(vrksPolarToCart_32f(magnitude.data(), phase.data(), re.data(), im.data(), 3), StatusOk);
  EXPECT_EQ(re[0], 2);
  EXPECT_EQ(im[0], 0);
  // The standard functions are taken in double and the product is narrowed once, so equality can
  // be exact; element 1 is only held to a tolerance.
  EXPECT_EQ(re[2], Float32(std::cos(4.0) * 4));
  EXPECT_EQ(im[2], Float32(std::sin(4.0) * 4));
  EXPECT_NEAR(re[1], 3 * std::cos(2.0), 2e-7);
  EXPECT_NEAR(im[1], 3 * std::sin(2.0), 2e-7);
  // The polynomial over many phases, against the standard functions.
  std::vector<Float32> phases = Noise<Float32>(2000);
  for (size_t i = 0; i < phases.size(); ++i) phases[i] *= Float32(i % 3 == 0 ? 100 : 4);
  phases[6] = 0x1p31f * 3.1415927f;
  phases[8] = Infinity<Float32>;
  // Unit magnitudes make the outputs the plain cosine and sine, so one absolute tolerance serves
  // for every phase.
  const std::vector<Float32> ones(phases.size(), 1);
  std::vector<ComplexFloat32> z(phases.size());
  ASSERT_EQ(vrksPolarToCart_32fc(ones.data(), phases.data(), z.data(), Length(phases)), StatusOk);
  for (size_t i = 0; i < phases.size(); ++i) {
    if (i == 8) {
      // An infinite phase has no angle, so both parts are NaN, and as NaN fails any tolerance
      // check the element is handled apart.
      EXPECT_TRUE(std::isnan(z[i].re) && std::isnan(z[i].im));
      continue;
    }
    ASSERT_NEAR(z[i].re, std::cos(Float64(phases[i])), 1e-7) << phases[i];
    ASSERT_NEAR(z[i].im, std::sin(Float64(phases[i])), 1e-7) << phases[i];
  }
  std::vector<ComplexFloat64> w(2);
  const std::vector<Float64> m64 = {2, 1}, p64 = {1, -3};
  ASSERT_EQ(vrksPolarToCart_64fc(m64.data(), p64.data(), w.data(), 2), StatusOk);
  EXPECT_EQ(w[1], (ComplexFloat64{std::cos(-3.0), std::sin(-3.0)}));
  std::vector<Float64> x(2), y(2);
  ASSERT_EQ(vrksPolarToCart_64f(m64.data(), p64.data(), x.data(), y.data(), 2), StatusOk);
  EXPECT_EQ(x[0], 2 * std::cos(1.0));
  EXPECT_EQ(y[0], 2 * std::sin(1.0));
  ExpectRefusesNulls(vrksPolarToCart_32f, magnitude.data(), phase.data(), re.data(), im.data(), 1);
}

TEST(PolarToCart, ProductsRoundOnceIntoTheSubnormalRange) {
  // Every phase with every magnitude: products that round to zero, to ties between subnormals, to the smallest normal
  // from below, and the normal ones on either side, in both signs. A unit magnitude gives the sine and cosine of the
  // pairs, whose products with m the processor rounds once; the last, odd, element has the standard functions'.
  const Float32 tiny = 0x1p-30f, sub = std::numeric_limits<Float32>::denorm_min();
  // A sine of 2^-75 times a magnitude of 2^-75 is 2^-150, half the smallest subnormal, and goes to
  // 0; 1.5·2^-74 times 2^-75 is 1.5 subnormal units and goes to 2.
  const std::vector<Float32> phases = {0,       -0.0f, tiny, -tiny, 0x1p-75f,   0x1.8p-74f, 0x1p-100f, -0x1p-126f,
                                       3 * sub, -sub,  1,    -2,    1.5707964f, 3.1415927f, 1e10f,     -3e38f};
  const std::vector<Float32> magnitudes = {
      0x1p-75f, 0x1p-74f, 0x1.fffffep-97f, -0x1.fffffep-97f, 0x1p-126f, 0x1.fffffcp-127f, 7 * sub, -sub, 0x1p-100f,
      1e-20f,   -3,       0x1p-149f,       0x1.000002p-96f};
  std::vector<Float32> phase, magnitude;
  for (const Float32 p : phases) {
    for (const Float32 m : magnitudes) {
      phase.push_back(p);
      magnitude.push_back(m);
    }
  }
  // Seeded tiny and subnormal parts, and an odd count.
  std::vector<Float32> noise = Noise<Float32>(2 * 801);
  // The exponents run from -40 to -129, so the products fall on both sides of the smallest
  // Float32.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = std::ldexp(noise[i], -int(i * 37 % 90) - 40);
  phase.insert(phase.end(), noise.begin(), noise.begin() + 801);
  magnitude.insert(magnitude.end(), noise.begin() + 801, noise.end());
  const int n = Length(phase);
  // The 16·13 = 208 combinations and 801 noise elements make 1009. The last element has no
  // partner, and the expectation below relies on that.
  ASSERT_EQ(n % 2, 1);
  const std::vector<Float32> ones(phase.size(), 1);
  std::vector<Float32> unitRe(phase.size()), unitIm(phase.size()), re(phase.size()), im(phase.size());
  std::vector<ComplexFloat32> z(phase.size());
  ASSERT_EQ(vrksPolarToCart_32f(ones.data(), phase.data(), unitRe.data(), unitIm.data(), n), StatusOk);
  ASSERT_EQ(vrksPolarToCart_32f(magnitude.data(), phase.data(), re.data(), im.data(), n), StatusOk);
  ASSERT_EQ(vrksPolarToCart_32fc(magnitude.data(), phase.data(), z.data(), n), StatusOk);
  std::vector<Float32> expectedRe(phase.size()), expectedIm(phase.size()), zRe(phase.size()), zIm(phase.size());
  for (size_t i = 0; i < phase.size(); ++i) {
    const bool last = i + 1 == phase.size();
    const Float64 m = magnitude[i], p = phase[i];
    // Two Float32 factors multiply exactly in Float64, so the cast is the only rounding. A result
    // rounded first to normal precision and then again to a subnormal could differ.
    expectedRe[i] = Float32((last ? std::cos(p) : Float64(unitRe[i])) * m);
    expectedIm[i] = Float32((last ? std::sin(p) : Float64(unitIm[i])) * m);
    zRe[i] = z[i].re;
    zIm[i] = z[i].im;
  }
  EXPECT_TRUE(SameBits(re, expectedRe));
  EXPECT_TRUE(SameBits(im, expectedIm));
  EXPECT_TRUE(SameBits(zRe, expectedRe));
  EXPECT_TRUE(SameBits(zIm, expectedIm));
}

TEST(PolarToCart, LongCallsGiveThePairsOfShortOnes) {
  // Phases of both signs over many multiples of π, so that the quotient is odd and even and the rest passes π/2, the
  // bounds of the reduction, zeros, infinities and a NaN; magnitudes from subnormal to huge. A long call against calls
  // of two elements each, and of one for the last, odd, element.
  const int n = 1001;
  std::vector<Float32> phase = Noise<Float32>(n), magnitude = Noise<Float32>(n, 2);
  for (int i = 0; i < n; ++i) {
    phase[i] *= std::array{1.0f, -4.0f, 100.0f, -3e4f, 1e9f}[i % 5];
    // The exponents spread from -145 to 124, and the shift changes from element to element, so
    // neighbours in a block differ widely in size.
    magnitude[i] = std::ldexp(magnitude[i], i * 37 % 270 - 145);
  }
  // 6746519040 is 2^31 times the Float32 nearest to π, and 6746518528 is the next Float32 below
  // it.
  const std::vector<Float32> special = {0,
                                        -0.0f,
                                        3.1415927f,
                                        -3.1415927f,
                                        1.5707964f,
                                        -1.5707963f,
                                        6746518528.0f,
                                        -6746518528.0f,
                                        6746519040.0f,
                                        Infinity<Float32>,
                                        -Infinity<Float32>,
                                        std::numeric_limits<Float32>::quiet_NaN()};
  // A step of 41 alternates odd and even indices, so the special phases fall on both members of a
  // pair.
  for (size_t i = 0; i < special.size(); ++i) phase[41 * i + 3] = special[i];
  magnitude[100] = -0.0f;
  magnitude[202] = Infinity<Float32>;
  std::vector<Float32> re(n), im(n), pairRe(n), pairIm(n), zRe(n), zIm(n);
  std::vector<ComplexFloat32> z(n);
  ASSERT_EQ(vrksPolarToCart_32f(magnitude.data(), phase.data(), re.data(), im.data(), n), StatusOk);
  ASSERT_EQ(vrksPolarToCart_32fc(magnitude.data(), phase.data(), z.data(), n), StatusOk);
  // Each short call starts at an even index, so an element has the same place in its pair as in
  // the long call. With n odd the last call has a count of 1.
  for (int i = 0; i < n; i += 2) {
    const int count = std::min(2, n - i);
    ASSERT_EQ(vrksPolarToCart_32f(&magnitude[i], &phase[i], &pairRe[i], &pairIm[i], count), StatusOk);
  }
  for (int i = 0; i < n; ++i) {
    zRe[i] = z[i].re;
    zIm[i] = z[i].im;
  }
  EXPECT_TRUE(SameBits(re, pairRe));
  EXPECT_TRUE(SameBits(im, pairIm));
  EXPECT_TRUE(SameBits(zRe, pairRe));
  EXPECT_TRUE(SameBits(zIm, pairIm));
}

TEST(PolarToCart, FixedPointFormsTruncateAndSaturate) {
  using S = ComplexInt16;
  const auto fixed16 = [](std::vector<Int16> magnitude, std::vector<Int16> phase, int fractionBits) {
    std::vector<S> out(magnitude.size());
    EXPECT_EQ(vrksPolarToCart_16sc(magnitude.data(), phase.data(), fractionBits, out.data(), Length(magnitude)),
              StatusOk);
    return out;
  };
  // The results are cut, not rounded: 3·cos 1 is about 1.62 and gives 1, and 3·sin 1 about 2.52
  // and gives 2.
  EXPECT_EQ(fixed16({100, 3, 3}, {0, 1, 1}, 0), (std::vector<S>{{100, 0}, {1, 2}, {1, 2}}));
  // 25736 with 13 fraction bits is close to π, so -32768 turns to nearly +32768 and must end at
  // 32767. The same element is tried in a call of two and alone.
  EXPECT_EQ(fixed16({-32768, -32768}, {25736, 25736}, 13), (std::vector<S>{{32767, 0}, {32767, 0}}));
  EXPECT_EQ(fixed16({-32768}, {25736}, 13), (std::vector<S>{{32767, 0}}));
  Int16 m = 1, p = 0;
  S out{};
  // A count of fraction bits outside the range is reported as StatusBadLength, and a null pointer
  // comes before it.
  EXPECT_EQ(vrksPolarToCart_16sc(&m, &p, 16, &out, 1), StatusBadLength);
  EXPECT_EQ(vrksPolarToCart_16sc(&m, &p, -1, &out, 1), StatusBadLength);
  EXPECT_EQ(vrksPolarToCart_16sc(&m, &p, 16, nullptr, 1), StatusNullPointer);

  // With 29 fraction bits the phases are about π and exactly 2; with 31 bits, 2^30 becomes 0.5 and
  // INT32_MIN becomes -1.
  const std::vector<Int32> m32 = {INT32_MIN, 1000, 1000}, p32 = {1686629713, 1 << 30, INT32_MIN};
  std::vector<ComplexInt32> z(3);
  ASSERT_EQ(vrksPolarToCart_32sc(m32.data(), p32.data(), 29, z.data(), 3), StatusOk);
  EXPECT_EQ(z[0], (ComplexInt32{INT32_MAX, 0}));
  EXPECT_EQ(z[1], (ComplexInt32{Int32(1000 * std::cos(2.0)), Int32(1000 * std::sin(2.0))}));
  ASSERT_EQ(vrksPolarToCart_32sc(m32.data(), p32.data(), 31, z.data(), 3), StatusOk);
  EXPECT_EQ(z[1], (ComplexInt32{Int32(1000 * std::cos(0.5)), Int32(1000 * std::sin(0.5))}));
  EXPECT_EQ(z[2], (ComplexInt32{Int32(1000 * std::cos(-1.0)), Int32(1000 * std::sin(-1.0))}));
  EXPECT_EQ(vrksPolarToCart_32sc(m32.data(), p32.data(), 32, z.data(), 1), StatusBadLength);

  const auto scaled = [](std::vector<Int16> magnitude, std::vector<Int16> phase, int ms, int ps) {
    std::vector<S> result(magnitude.size());
    EXPECT_EQ(vrksPolarToCart_16sc_Sfs(magnitude.data(), phase.data(), result.data(), Length(magnitude), ms, ps),
              StatusOk);
    return result;
  };
  EXPECT_EQ(scaled({1, -1}, {0, 0}, -31, 0), (std::vector<S>{{32767, 0}, {-32768, 0}}));
  EXPECT_EQ(scaled({1, -1}, {0, 0}, INT_MIN, 0), (std::vector<S>{{32767, 0}, {-32768, 0}}));
  // Both factors are limited to 31, so 40 must give the same as 31.
  EXPECT_EQ(scaled({30000, 5}, {3, 3}, 40, 40), scaled({30000, 5}, {3, 3}, 31, 31));
  EXPECT_EQ(scaled({5, 5}, {1, 3}, 1, 0), (std::vector<S>{{1, 2}, {-2, 0}}));
}

/// One part of PolarToCart_16sc_Sfs by its definition: m·cos p or m·sin p from the standard functions, rounded half
/// away from zero and saturated.
Int16 ScaledPolarPart(Float64 v) {
  // The limits apply before the truncation and the cast: 32767.4 becomes 32767.9, then 32767. The
  // half is added away from zero, so 2.5 gives 3 and -2.5 gives -3.
  return Int16(v > 0 ? std::trunc(std::min(v + 0.5, 32767.0)) : std::trunc(std::max(v - 0.5, -32768.0)));
}

TEST(PolarToCart, ScaledPartsSaturateExactlyWhereTheStandardFunctionsSay) {
  // Every phase, with magnitudes whose parts cross ±32768 at every angle, in the regions of both scale factors.
  std::vector<Int16> phase, magnitude;
  for (const Int16 m : {Int16{0}, Int16{1}, Int16{-1}, Int16{2}, Int16{3}, Int16{5}, Int16{-9}, Int16{127}, Int16{128},
                        Int16{-129}, Int16{16384}, Int16{32767}, Int16{-32768}}) {
    // The counter is an int because an Int16 could never pass 32767, and the loop would not end.
    for (int x = -32768; x <= 32767; ++x) {
      phase.push_back(Int16(x));
      magnitude.push_back(m);
    }
  }
  struct Region {
    int magnitude, phase;
  };
  // At magnitude factor -13 a magnitude of 3 stays at 24576, while 5 becomes 40960 and crosses the
  // limit at some angles. A phase factor of 12 spans ±8 radians, more than a full turn.
  for (const Region r : {Region{0, 0}, Region{-8, -8}, Region{-16, 12}, Region{-13, 12}, Region{-12, 13},
                         Region{-16, -16}, Region{-15, 14}, Region{-17, 15}, Region{-31, -31}, Region{-100, -100},
                         Region{-31, 13}, Region{-31, 0}, Region{-20, -31}, Region{8, -31}, Region{-1, -1}}) {
    std::vector<ComplexInt16> dst(phase.size());
    ASSERT_EQ(vrksPolarToCart_16sc_Sfs(magnitude.data(), phase.data(), dst.data(), Length(phase), r.magnitude, r.phase),
              StatusOk);
    // The clamp to ±31 mirrors the limit of the function, so the region with -100 has to match the
    // one with -31.
    const Float64 mf = std::ldexp(1.0, -std::clamp(r.magnitude, -31, 31));
    const Float64 pf = std::ldexp(1.0, -std::clamp(r.phase, -31, 31));
    for (size_t i = 0; i < phase.size(); ++i) {
      const Float64 m = magnitude[i] * mf, p = phase[i] * pf;
      // The comparison is exact, so the reference must multiply in Float64 and round only once, at
      // the end.
      const ComplexInt16 expected = {ScaledPolarPart(std::cos(p) * m), ScaledPolarPart(std::sin(p) * m)};
      ASSERT_EQ(dst[i], expected) << magnitude[i] << ", " << phase[i] << " at " << r.magnitude << ", " << r.phase;
    }
  }
}

}  // namespace
}  // namespace vrks::test

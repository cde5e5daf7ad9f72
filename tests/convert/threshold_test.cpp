/*
 * Checks the threshold functions, which compare each element, or its magnitude, with a level and
 * then clamp it, replace it by a given value, or clamp and invert it. Most tests run the form with
 * a destination and the _I form on equal input, because the two differ on purpose for NaNs and
 * some zeros. Early tests use small numbers worked by hand; later ones take complex Float64
 * elements whose squares overflow or underflow. Those compare whole vectors bit by bit with the
 * same elements passed one at a time, so the single-element results serve as the reference.
 */
#include <bit>
#include <cmath>

#include "support/support.h"
#include "support/wide.h"

namespace vrks::test {
namespace {

/// The form with a destination, and the _I form on a copy.
template <class T, class... A>
std::pair<std::vector<T>, std::vector<T>> BothForms(StatusCode (*withDst)(const T*, T*, int, A...),
                                                    StatusCode (*inPlace)(T*, int, A...), std::vector<T> src,
                                                    std::type_identity_t<A>... args) {
  // The form with a destination has to run first, because the _I form overwrites src. The types of
  // the trailing arguments come from the function pointers alone, so a caller can write a plain 5
  // where the level is an Int16.
  std::vector<T> dst(src.size());
  EXPECT_EQ(withDst(src.data(), dst.data(), Length(src), args...), StatusOk);
  EXPECT_EQ(inPlace(src.data(), Length(src), args...), StatusOk);
  return {dst, src};
}

// The comparison is by ==, under which a NaN fails and zeros of either sign are equal. Cases that
// turn on those use std::isnan or SameBits instead.
template <class T>
void ExpectBoth(const std::pair<std::vector<T>, std::vector<T>>& forms, const std::vector<T>& expected) {
  EXPECT_EQ(forms.first, expected);
  EXPECT_EQ(forms.second, expected) << "in place";
}

TEST(Threshold, EveryTypeOfEachRelation) {
  // ThresholdLess raises what lies below the level to the level: 1 becomes 5, while 5 and 9 stay.
  ExpectBoth(BothForms(vrksThreshold_32f, vrksThreshold_32f_I, {1, 5, 9}, 5.0f, ThresholdLess), {5, 5, 9});
  ExpectBoth(BothForms(vrksThreshold_LT_16s, vrksThreshold_LT_16s_I, {-32768, 5, 9}, 6), {6, 6, 9});
  ExpectBoth(BothForms(vrksThreshold_GT_16s, vrksThreshold_GT_16s_I, {1, 5, 32767}, 5), {1, 5, 5});
  ExpectBoth(BothForms(vrksThreshold_GT_32f, vrksThreshold_GT_32f_I, {1, -0.5f, 3}, 2.0f), {1, -0.5f, 2});
  ExpectBoth(BothForms(vrksThreshold_GT_64f, vrksThreshold_GT_64f_I, {1, -0.5, 1e300}, 2.0), {1, -0.5, 2});
  ExpectBoth(BothForms(vrksThreshold_LT_64f, vrksThreshold_LT_64f_I, {-1, 3, -1e300}, 0.5), {0.5, 3, 0.5});
  // The relation is strict, so the 2 equal to the level stays and only the 3 is replaced by 9.
  ExpectBoth(BothForms(vrksThreshold_GTVal_32f, vrksThreshold_GTVal_32f_I, {1, 2, 3}, 2.0f, 9.0f), {1, 2, 9});
  ExpectBoth(BothForms(vrksThreshold_LTVal_64f, vrksThreshold_LTVal_64f_I, {1, 2, 3}, 2.0, -5.0), {-5, 2, 3});
  // A complex element is measured by its magnitude and scaled as a whole: {3, 4} has magnitude 5
  // and doubles to {6, 8} to reach 10. Zero has no direction and becomes {10, 0}, and {30, -40},
  // of magnitude 50, stays.
  ExpectBoth(BothForms(vrksThreshold_LT_64fc, vrksThreshold_LT_64fc_I, {{3, 4}, {0, 0}, {30, -40}}, 10.0),
             {{6, 8}, {10, 0}, {30, -40}});
}

TEST(Threshold, ClampsRealElements) {
  EXPECT_EQ(BothForms(vrksThreshold_16s, vrksThreshold_16s_I, {1, 5, 9}, 5, ThresholdLess).first,
            (std::vector<Int16>{5, 5, 9}));
  EXPECT_EQ(BothForms(vrksThreshold_16s, vrksThreshold_16s_I, {1, 5, 9}, 5, ThresholdGreater).second,
            (std::vector<Int16>{1, 5, 5}));
  EXPECT_EQ(BothForms(vrksThreshold_LT_32s, vrksThreshold_LT_32s_I, {INT32_MIN, 3}, -7).first,
            (std::vector<Int32>{-7, 3}));
  EXPECT_EQ(BothForms(vrksThreshold_GT_32s, vrksThreshold_GT_32s_I, {INT32_MAX, 3}, -7).second,
            (std::vector<Int32>{-7, -7}));
  // NaNs and zeros of the other sign: replaced by the form with a destination, kept by the _I form.
  const auto [lt, ltInPlace] = BothForms(vrksThreshold_LT_32f, vrksThreshold_LT_32f_I, {NaN<Float32>, 0.5f, 2}, 1.0f);
  EXPECT_EQ(lt, (std::vector<Float32>{1, 1, 2}));
  EXPECT_TRUE(std::isnan(ltInPlace[0]));
  // The level 0.0 equals -0.0, so == could not tell whether the element was replaced; the sign bit
  // does.
  const auto [zero, zeroInPlace] = BothForms(vrksThreshold_LT_32f, vrksThreshold_LT_32f_I, {-0.0f}, 0.0f);
  EXPECT_TRUE(SameBits(zero, {0.0f}));
  EXPECT_TRUE(SameBits(zeroInPlace, {-0.0f}));
  // The relation is given as the plain number 4 here, and it clamps from above: 3 comes down to 2.
  const auto [gt, gtInPlace] = BothForms(vrksThreshold_64f, vrksThreshold_64f_I, {NaN<Float64>, 3, -1}, 2.0, 4);
  EXPECT_EQ(gt, (std::vector<Float64>{2, 2, -1}));
  EXPECT_TRUE(std::isnan(gtInPlace[0]));
  EXPECT_EQ(gtInPlace[1], 2);
}

TEST(Threshold, ClampsComplexElementsKeepingTheirPhase) {
  using S = ComplexInt16;
  // Integer parts are rounded away from zero when raised: {1, 1} would need 10 / sqrt(2) = 7.07 in
  // each part and gets 8, so the result does not fall short of the level.
  EXPECT_EQ(BothForms(vrksThreshold_LT_16sc, vrksThreshold_LT_16sc_I, {{3, 4}, {1, 1}, {0, 0}, {30, -40}}, 10).first,
            (std::vector<S>{{6, 8}, {8, 8}, {10, 0}, {30, -40}}));
  // The rounding goes away from zero for negative parts too: the factor 3 / sqrt(5) gives -1.34
  // and 2.68, which become -2 and 3.
  EXPECT_EQ(BothForms(vrksThreshold_LT_16sc, vrksThreshold_LT_16sc_I, {{-1, 2}}, 3).second, (std::vector<S>{{-2, 3}}));
  EXPECT_EQ(BothForms(vrksThreshold_16sc, vrksThreshold_16sc_I, {{6, 8}, {1, 1}}, 5, ThresholdGreater).first,
            (std::vector<S>{{3, 4}, {1, 1}}));
  // Lowered parts are rounded toward zero, so 7.07 becomes 7 and the magnitude stays within the
  // level. For {-32768, -32768} the squares add up to 2^31, one more than an Int32 holds.
  EXPECT_EQ(
      BothForms(vrksThreshold_GT_16sc, vrksThreshold_GT_16sc_I, {{10, 10}, {0, -50}, {-32768, -32768}}, 10).second,
      (std::vector<S>{{7, 7}, {0, -10}, {-7, -7}}));
  EXPECT_EQ(BothForms(vrksThreshold_GT_16sc, vrksThreshold_GT_16sc_I, {{1, -1}, {0, 0}}, 0).first,
            (std::vector<S>{{0, 0}, {0, 0}}));
  // The exact rule against a brute-force search over every element with parts up to 12 in magnitude.
  for (const Int16 level : {Int16{0}, Int16{5}, Int16{13}}) {
    // The loops give 25 times 25 = 625 elements, with zero and every combination of signs among
    // them.
    std::vector<S> all;
    for (int re = -12; re <= 12; ++re)
      for (int im = -12; im <= 12; ++im) all.push_back({Int16(re), Int16(im)});
    for (const bool less : {true, false}) {
      std::vector<S> out(all.size());
      ASSERT_EQ((less ? vrksThreshold_LT_16sc : vrksThreshold_GT_16sc)(all.data(), out.data(), Length(all), level),
                StatusOk);
      for (size_t i = 0; i < all.size(); ++i) {
        // The products are formed in int, where they are exact: m2 is at most 144 + 144 = 288 and
        // l2 at most 169. Comparing squares avoids a rounded root at the border.
        const long double m2 = all[i].re * all[i].re + all[i].im * all[i].im, l2 = level * level;
        // An element that does not meet the relation must come back unchanged, and one whose
        // magnitude equals the level is such an element.
        if (less ? !(m2 < l2) : !(m2 > l2)) {
          ASSERT_EQ(out[i], all[i]);
          continue;
        }
        // Zero gets here only in the less relation, since its square cannot exceed that of a
        // level. It must be handled before the division by sqrtl(m2) below.
        if (m2 == 0) {
          ASSERT_EQ(out[i], (S{level, 0}));
          continue;
        }
        for (const auto& [part, c] : {std::pair{out[i].re, all[i].re}, std::pair{out[i].im, all[i].im}}) {
          // For {3, 4} raised to 13 the parts are 7.8 and 10.4, which must round up to 8 and 11. A
          // nonzero quotient is a whole number only if m2 is a perfect square, and is irrational
          // if m2 is not.
          const long double exact = level * std::fabs((long double)c) / sqrtl(m2);
          ASSERT_EQ(std::abs(part), less ? ceill(exact) : floorl(exact)) << all[i] << " level " << level;
          // The magnitudes were compared without signs, so the sign is checked separately; a part
          // of zero passes for either sign of c.
          ASSERT_TRUE(c >= 0 ? part >= 0 : part <= 0);
        }
      }
    }
  }

  using C = ComplexFloat32;
  // {1.5, 2} has magnitude 2.5 and doubles to reach 5; zero again takes the level as its real
  // part.
  EXPECT_EQ(BothForms(vrksThreshold_LT_32fc, vrksThreshold_LT_32fc_I, {{1.5f, 2}, {0, 0}}, 5.0f).first,
            (std::vector<C>{{3, 4}, {5, 0}}));
  const auto [gt, gtInPlace] =
      BothForms(vrksThreshold_GT_32fc, vrksThreshold_GT_32fc_I, {{3, 4}, {1, 0}, {NaN<Float32>, 0}}, 1.0f);
  EXPECT_EQ(gt[0], (C{0.6f, 0.8f}));
  EXPECT_EQ(gt[1], (C{1, 0}));
  // The form with a destination turns both parts into NaNs, because scaling by a NaN magnitude
  // spreads it. The _I form keeps the element, so its imaginary part is still 0.
  EXPECT_TRUE(std::isnan(gt[2].re) && std::isnan(gt[2].im));
  EXPECT_TRUE(std::isnan(gtInPlace[2].re) && gtInPlace[2].im == 0);
  // The in-place LT form leaves the sign of a zero imaginary part.
  EXPECT_TRUE(
      SameBits(BothForms(vrksThreshold_32fc, vrksThreshold_32fc_I, {{0, -0.0f}}, 2.0f, 0).second, {{2, -0.0f}}));

  // Squares beyond the range of a double are handled by scaling.
  using D = ComplexFloat64;
  // At 2^600 the squares would be near 2^1200, past the largest double, and at 2^-600 they would
  // underflow to zero. The scale is a power of two, so dividing a result by it adds no rounding of
  // its own.
  for (const Float64 scale : {0x1p600, 0x1p-600}) {
    const auto [big, bigInPlace] =
        BothForms(vrksThreshold_GT_64fc, vrksThreshold_GT_64fc_I, {{30 * scale, 40 * scale}}, 10 * scale);
    EXPECT_NEAR(big[0].re / scale, 6, 1e-14);
    EXPECT_NEAR(big[0].im / scale, 8, 1e-14);
    EXPECT_EQ(bigInPlace, big);
    // The relation is the plain number 0 here, which clamps from below: {3, 4} times the scale is
    // raised to {6, 8}.
    const auto [small, smallInPlace] = BothForms(vrksThreshold_64fc, vrksThreshold_64fc_I,
                                                 {{3 * scale, 4 * scale}, {6 * scale, 8 * scale}}, 10 * scale, 0);
    EXPECT_NEAR(small[0].re / scale, 6, 1e-14);
    EXPECT_NEAR(small[0].im / scale, 8, 1e-14);
    // The magnitude of {6, 8} times the scale is exactly the level, so the element must come back
    // unchanged and not merely close.
    EXPECT_EQ(small[1], (D{6 * scale, 8 * scale}));
  }
}

TEST(Threshold, ReplacesByAValue) {
  const auto [gt, gtInPlace] =
      BothForms(vrksThreshold_GTVal_64f, vrksThreshold_GTVal_64f_I, {1, 2, 3, NaN<Float64>}, 2.0, 9.0);
  // The NaN is replaced by the value in the form with a destination, though it is not greater than
  // 2.
  EXPECT_EQ(gt, (std::vector<Float64>{1, 2, 9, 9}));
  // The last element is left out of the comparison, because the _I form keeps the NaN and a NaN
  // never equals itself.
  EXPECT_EQ(std::vector<Float64>(gtInPlace.begin(), gtInPlace.end() - 1), (std::vector<Float64>{1, 2, 9}));
  EXPECT_TRUE(std::isnan(gtInPlace.back()));
  EXPECT_EQ(BothForms(vrksThreshold_LTVal_16s, vrksThreshold_LTVal_16s_I, {1, 2, 3}, 2, -5).second,
            (std::vector<Int16>{-5, 2, 3}));
  const auto [lt32, lt32InPlace] =
      BothForms(vrksThreshold_LTVal_32f, vrksThreshold_LTVal_32f_I, {1, NaN<Float32>}, 2.0f, 7.0f);
  // The form with a destination replaces a NaN in the less relation as well as in the greater one.
  EXPECT_EQ(lt32, (std::vector<Float32>{7, 7}));
  EXPECT_TRUE(std::isnan(lt32InPlace[1]));
  EXPECT_EQ(BothForms(vrksThreshold_GTVal_16s, vrksThreshold_GTVal_16s_I, {1, 2, 3}, 2, 0).first,
            (std::vector<Int16>{1, 2, 0}));

  using S = ComplexInt16;
  // {3, 4} has magnitude 5, equal to the level, and stays. {3, 3} has 4.24 and is replaced as a
  // whole by the value, with no regard to its phase.
  EXPECT_EQ(BothForms(vrksThreshold_LTVal_16sc, vrksThreshold_LTVal_16sc_I, {{3, 4}, {3, 3}}, 5, S{1, 1}).first,
            (std::vector<S>{{3, 4}, {1, 1}}));
  EXPECT_EQ(
      BothForms(vrksThreshold_GTVal_16sc, vrksThreshold_GTVal_16sc_I, {{3, 4}, {-32768, -32768}}, 4, S{1, 1}).second,
      (std::vector<S>{{1, 1}, {1, 1}}));
  using C = ComplexFloat32;
  const auto [c, cInPlace] =
      BothForms(vrksThreshold_GTVal_32fc, vrksThreshold_GTVal_32fc_I, {{3, 4}, {NaN<Float32>, 0}}, 5.0f, C{1, 2});
  EXPECT_EQ(c, (std::vector<C>{{3, 4}, {1, 2}}));
  EXPECT_TRUE(std::isnan(cInPlace[1].re));
  using D = ComplexFloat64;
  // In Float64 the squares of 2^-600 and 2^-599 both underflow to zero, so a plain comparison of
  // squares would find them equal and miss the replacement.
  EXPECT_EQ(
      BothForms(vrksThreshold_LTVal_64fc, vrksThreshold_LTVal_64fc_I, {{0x1p-600, 0}, {1, 0}}, 0x1p-599, D{7, 7}).first,
      (std::vector<D>{{7, 7}, {1, 0}}));
  // The opposite end: both squares would be infinite, and infinity is not greater than infinity.
  EXPECT_EQ(
      BothForms(vrksThreshold_GTVal_64fc, vrksThreshold_GTVal_64fc_I, {{0x1p600, 0}, {1, 0}}, 0x1p599, D{7, 7}).first,
      (std::vector<D>{{7, 7}, {1, 0}}));
  // Nothing has a magnitude below 0, so at level 0 even a zero element stays.
  EXPECT_EQ(BothForms(vrksThreshold_LTVal_32fc, vrksThreshold_LTVal_32fc_I, {{0, 0}}, 0.0f, C{7, 7}).second,
            (std::vector<C>{{0, 0}}));

  // The arguments are the lower level with its value, then the upper level with its value. Both
  // levels are 3 here, which is allowed: 2 becomes -1, 4 becomes 7, and 3 itself stays.
  EXPECT_EQ(BothForms(vrksThreshold_LTValGTVal_16s, vrksThreshold_LTValGTVal_16s_I, {2, 3, 4}, 3, -1, 3, 7).first,
            (std::vector<Int16>{-1, 3, 7}));
  EXPECT_EQ(BothForms(vrksThreshold_LTValGTVal_32s, vrksThreshold_LTValGTVal_32s_I, {2, 3, 4}, 3, -1, 3, 7).second,
            (std::vector<Int32>{-1, 3, 7}));
  const auto [both, bothInPlace] = BothForms(vrksThreshold_LTValGTVal_32f, vrksThreshold_LTValGTVal_32f_I,
                                             {NaN<Float32>, 0, 5, 10}, 1.0f, -1.0f, 9.0f, 99.0f);
  // A NaN takes the value of the upper level, 99, in the form with a destination.
  EXPECT_EQ(both, (std::vector<Float32>{99, -1, 5, 99}));
  EXPECT_TRUE(std::isnan(bothInPlace[0]));
  EXPECT_EQ(
      BothForms(vrksThreshold_LTValGTVal_64f, vrksThreshold_LTValGTVal_64f_I, {0, 5, 10}, 1.0, -1.0, 9.0, 99.0).first,
      (std::vector<Float64>{-1, 5, 99}));
  Int16 x = 0;
  // A lower level of 5 with an upper level of 3 is refused, as some elements would be beyond both.
  EXPECT_EQ(vrksThreshold_LTValGTVal_16s(&x, &x, 1, 5, 0, 3, 0), StatusLevelsOutOfOrder);
  // The levels are out of order here too, but the length is checked first and decides the status.
  EXPECT_EQ(vrksThreshold_LTValGTVal_64f_I(reinterpret_cast<Float64*>(&x), 0, 5, 0, 3, 0), StatusBadLength);
}

TEST(Threshold, ClampsMagnitudesKeepingTheSign) {
  // -32768 has a magnitude that Int16 cannot hold, so simply negating it in 16 bits would not do;
  // the result must be -100.
  EXPECT_EQ(BothForms(vrksThreshold_GTAbs_16s, vrksThreshold_GTAbs_16s_I, {-32768, 50, 150}, 100).first,
            (std::vector<Int16>{-100, 50, 100}));
  // Elements are pushed away from zero to the level with their sign kept, and 0 counts as
  // positive: 0 becomes 10 and -3 becomes -10.
  EXPECT_EQ(BothForms(vrksThreshold_LTAbs_32s, vrksThreshold_LTAbs_32s_I, {0, -3, 10, -10, 20}, 10).second,
            (std::vector<Int32>{10, -10, 10, -10, 20}));
  EXPECT_EQ(BothForms(vrksThreshold_LTAbs_16s, vrksThreshold_LTAbs_16s_I, {0, -3, 7}, 0).first,
            (std::vector<Int16>{0, -3, 7}));
  // The magnitude of INT32_MIN is one more than INT32_MAX, so even the highest level clamps it, to
  // -INT32_MAX.
  EXPECT_EQ(BothForms(vrksThreshold_GTAbs_32s, vrksThreshold_GTAbs_32s_I, {INT32_MIN, INT32_MAX}, INT32_MAX).first,
            (std::vector<Int32>{-INT32_MAX, INT32_MAX}));
  const auto [f, fInPlace] = BothForms(vrksThreshold_GTAbs_32f, vrksThreshold_GTAbs_32f_I, {3, -3, 0.0f}, 0.0f);
  // At level 0.0 the Float32 form gives -0.0 for each of these, the positive 3 included, whereas
  // the Float64 form below keeps the sign of each element. Only the bits show the difference.
  EXPECT_TRUE(SameBits(f, {-0.0f, -0.0f, -0.0f}));
  EXPECT_EQ(f, fInPlace);
  const auto [d, dInPlace] = BothForms(vrksThreshold_GTAbs_64f, vrksThreshold_GTAbs_64f_I, {3, -3, 0.0, -0.0}, 0.0);
  EXPECT_TRUE(SameBits(d, {0.0, -0.0, 0.0, -0.0}));
  // The types differ for NaNs as well: with a destination, Float32 gives the level and Float64
  // passes the NaN on.
  EXPECT_EQ(BothForms(vrksThreshold_GTAbs_32f, vrksThreshold_GTAbs_32f_I, {NaN<Float32>}, 1.0f).first,
            std::vector<Float32>{1});
  EXPECT_TRUE(std::isnan(BothForms(vrksThreshold_GTAbs_64f, vrksThreshold_GTAbs_64f_I, {NaN<Float64>}, 1.0).first[0]));
  const auto [l, lInPlace] =
      BothForms(vrksThreshold_LTAbs_64f, vrksThreshold_LTAbs_64f_I, {0.5, -0.5, -0.0, NaN<Float64>, 2}, 1.0);
  EXPECT_EQ(l[0], 1);
  EXPECT_EQ(l[1], -1);
  // -0.0 counts as zero and not as negative, so it is raised to 1 and not to -1.
  EXPECT_EQ(l[2], 1);
  EXPECT_TRUE(std::isnan(l[3]));
  EXPECT_EQ(l[4], 2);
  // SameBits, because == would fail on the NaN at position 3 even if both forms kept it.
  EXPECT_TRUE(SameBits(l, lInPlace));
  EXPECT_EQ(BothForms(vrksThreshold_LTAbs_32f, vrksThreshold_LTAbs_32f_I, {-0.25f}, 1.0f).second,
            std::vector<Float32>{-1});
}

TEST(Threshold, InvertsWithClampedMagnitudes) {
  std::vector<Float32> src = {2, 0, -0.0f, -4}, dst(4);
  // At level 0 nothing is raised and a zero is inverted to infinity. The status is then a warning,
  // but the whole destination is still written: 2 gives 0.5 and -4 gives -0.25. Both zeros give
  // positive infinity.
  EXPECT_EQ(vrksThreshold_LTInv_32f(src.data(), dst.data(), 4, 0.0f), StatusWarnInverseOfZero);
  EXPECT_EQ(dst, (std::vector<Float32>{0.5f, Infinity<Float32>, Infinity<Float32>, -0.25f}));
  // A level of -0.0 is not below zero, so it is accepted and acts as 0.0.
  EXPECT_EQ(vrksThreshold_LTInv_32f_I(src.data(), 4, -0.0f), StatusWarnInverseOfZero);
  EXPECT_EQ(src, dst);
  src = {0.25f, -0.25f, 4, 0.5f, NaN<Float32>};
  dst.resize(5);
  EXPECT_EQ(vrksThreshold_LTInv_32f(src.data(), dst.data(), 5, 0.5f), StatusOk);
  // The magnitude is raised to the level before inverting: 0.25 becomes 0.5 and gives 2, and -0.25
  // gives -2. The NaN comes out as -2, as an element clamped to -0.5 would.
  EXPECT_EQ(dst, (std::vector<Float32>{2, -2, 0.25f, 2, -2}));
  std::vector<Float64> e = {2, 0, -0.0, -4}, f(4);
  EXPECT_EQ(vrksThreshold_LTInv_64f(e.data(), f.data(), 4, 0.0), StatusWarnInverseOfZero);
  EXPECT_EQ(f, (std::vector<Float64>{0.5, Infinity<Float64>, Infinity<Float64>, -0.25}));
  std::vector<Float64> d = {3, 0.1};
  EXPECT_EQ(vrksThreshold_LTInv_64f_I(d.data(), 2, 1.0), StatusOk);
  EXPECT_EQ(d, (std::vector<Float64>{1.0 / 3, 1}));

  using C = ComplexFloat32;
  std::vector<C> z = {{0, 0}, {1, 1}}, w(2);
  EXPECT_EQ(vrksThreshold_LTInv_32fc(z.data(), w.data(), 2, 0.0f), StatusWarnInverseOfZero);
  // The inverse of {1, 1} is its conjugate over its squared magnitude, {1, -1} / 2. The zero
  // element becomes infinity in the real part with an imaginary part of 0.
  EXPECT_EQ(w, (std::vector<C>{{Infinity<Float32>, 0}, {0.5f, -0.5f}}));
  z = {{0, 0}, {0, 1}, {0, 4}};
  EXPECT_EQ(vrksThreshold_LTInv_32fc_I(z.data(), 3, 2.0f), StatusOk);
  // With a level above 0, zero is raised to {2, 0} and inverts to {0.5, 0} without a warning. {0,
  // 1} is raised to {0, 2} and gives -0.5 in the imaginary part, while {0, 4} is inverted as it
  // stands.
  EXPECT_TRUE(SameBits(z, {{0.5f, 0.0f}, {0, -0.5f}, {0, -0.25f}}));
  using D = ComplexFloat64;
  for (const Float64 scale : {0x1p600, 0x1p-600}) {
    std::vector<D> v = {{3 * scale, 4 * scale}, {0.3 * scale, 0.4 * scale}}, u(2);
    // In units of the scale, {3, 4} lies above the level and gives {3, -4} / 25 = {0.12, -0.16}.
    // {0.3, 0.4} has magnitude 0.5, is doubled to reach the level and gives {0.6, -0.8}. The
    // results are of the order of 1 / scale, so multiplying by the scale brings them back.
    EXPECT_EQ(vrksThreshold_LTInv_64fc(v.data(), u.data(), 2, scale), StatusOk);
    EXPECT_NEAR(u[0].re * scale, 0.12, 1e-15);
    EXPECT_NEAR(u[0].im * scale, -0.16, 1e-15);
    EXPECT_NEAR(u[1].re * scale, 0.6, 1e-15);
    EXPECT_NEAR(u[1].im * scale, -0.8, 1e-15);
    EXPECT_EQ(vrksThreshold_LTInv_64fc_I(v.data(), 2, 0.0), StatusOk);
    // At level 0 nothing is raised, so the same element now inverts to 0.3 / 0.25 = 1.2.
    EXPECT_NEAR(v[1].re * scale, 1.2, 1e-15);
  }
}

TEST(Threshold, ChecksInOrder) {
  Int16 s = 0;
  ComplexInt16 c{};
  Float32 f = 0;
  ComplexFloat64 z{};
  // Pointers come first, then the length, then the relation, then the sign of the level. Where a
  // call has two errors, the status shows which check runs earlier.
  EXPECT_EQ(vrksThreshold_16s(nullptr, &s, 1, 0, 1), StatusNullPointer);
  EXPECT_EQ(vrksThreshold_16s(&s, &s, 0, 0, 1), StatusBadLength);
  // The relation is the last argument here, and 1 is not one of the accepted numbers; 0 and 4 are.
  EXPECT_EQ(vrksThreshold_16s(&s, &s, 1, 0, 1), StatusBadArgument);
  // A real element may be compared with a negative level. Only the functions that measure a
  // magnitude refuse one.
  EXPECT_EQ(vrksThreshold_16s_I(&s, 1, -3, 4), StatusOk);
  // Both the relation and the level are bad here, and the relation is reported.
  EXPECT_EQ(vrksThreshold_16sc(&c, &c, 1, -1, 7), StatusBadArgument);
  EXPECT_EQ(vrksThreshold_16sc_I(&c, 1, -1, 0), StatusNegativeLevel);
  EXPECT_EQ(vrksThreshold_LT_16sc(&c, &c, 1, -1), StatusNegativeLevel);
  EXPECT_EQ(vrksThreshold_GTVal_16sc_I(&c, 1, -1, c), StatusNegativeLevel);
  EXPECT_EQ(vrksThreshold_LTAbs_32f(&f, &f, 1, -1.0f), StatusNegativeLevel);
  EXPECT_EQ(vrksThreshold_LTInv_64fc_I(&z, 1, -1.0), StatusNegativeLevel);
  // The level of -1 is refused in the line above, but the length of 0 is reported before it.
  EXPECT_EQ(vrksThreshold_LTInv_64fc_I(&z, 0, -1.0), StatusBadLength);
  EXPECT_EQ(vrksThreshold_LT_32f(&f, &f, 1, -1.0f), StatusOk);
  // A NaN is not below zero, so as a level it passes the check for negative levels.
  EXPECT_EQ(vrksThreshold_GTAbs_32f_I(&f, 1, NaN<Float32>), StatusOk);
  ExpectRefusesNulls(vrksThreshold_LTValGTVal_32f, &f, &f, 1, 0.0f, 0.0f, 0.0f, 0.0f);
  ExpectRefusesNulls(vrksThreshold_LTInv_32fc, reinterpret_cast<ComplexFloat32*>(&z),
                     reinterpret_cast<ComplexFloat32*>(&z), 1, 0.0f);
}

/// Complex Float64 elements against levels at every scale: the magnitude compares with the level as in an unbounded
/// exponent range, and whole vectors come out as one element at a time does, in each relation, form and place.
TEST(Threshold, ComplexDoublesCompareAtEveryScale) {
  using D = ComplexFloat64;
  constexpr Float64 Max = std::numeric_limits<Float64>::max(), Tiny = std::numeric_limits<Float64>::denorm_min();
  constexpr Float64 Inf = Infinity<Float64>;
  // The elements include exact ties with a level: {3, 4} with 5, {5, 12} times Tiny with 13 times
  // Tiny, and {Tiny, 0} with Tiny.
  const std::vector<D> elements = {{3, 4},
                                   {0x1p600, 0x1p600},
                                   {0x1p-600, -0x1p-601},
                                   {5 * Tiny, 12 * Tiny},
                                   {0, 0},
                                   {-0.0, 0},
                                   {Max, Max},
                                   {0x1p-1022, Tiny},
                                   {1e300, 1e-300},
                                   {Inf, 1},
                                   {NaN<Float64>, 0},
                                   {0x1.8p511, 0x1p511},
                                   {0x1p-512, 0},
                                   {-7, 0x1p-1060},
                                   {Tiny, 0},
                                   {0x1p1000, -0x1p-1000}};
  // The third level is 2^600 times the double nearest to sqrt(2), which lies just above the root.
  // The element {2^600, 2^600} is therefore below it, by less than one part in 10^15.
  const Float64 levels[] = {0, 5, 0x1p600 * 1.4142135623730951, 0x1p-600, 13 * Tiny, Tiny, Max, 0x1p-1000, 0x1p1023};
  // The relation as each form states it, in the extended range.
  const auto relation = [](D z, Float64 level, bool less, bool inPlace) {
    // Squares are subtracted rather than roots compared. In units of Tiny squared, {5, 12} against
    // 13 is 25 + 144 - 169 = 0, so neither relation holds, while in Float64 each of these squares
    // would be zero.
    const Wide m2 = Wide(z.re) * z.re + Wide(z.im) * z.im, l2 = Wide(level) * level;
    const Wide d = m2 - l2;
    if (std::isnan(z.re) || std::isnan(z.im)) return !inPlace;  // only the forms with a destination replace a NaN
    // A difference of zero is excluded from both sides, which makes the relations strict whatever
    // sign that zero has.
    const bool below = IsNegative(d) && !IsZero(d), above = !IsNegative(d) && !IsZero(d);
    return less ? below : above;
  };
  const D value = {7, -7};
  // Compared as bits, a NaN that is kept equals itself and -0.0 differs from 0.0, so a kept
  // element must come back exactly as it went in.
  const auto Bits = [](D z) { return std::make_pair(std::bit_cast<UInt64>(z.re), std::bit_cast<UInt64>(z.im)); };
  for (const Float64 level : levels) {
    using ValForm = StatusCode (*)(const D*, D*, int, Float64, D);
    using ValInPlace = StatusCode (*)(D*, int, Float64, D);
    const std::tuple<ValForm, ValInPlace, bool> valForms[] = {
        {vrksThreshold_LTVal_64fc, vrksThreshold_LTVal_64fc_I, true},
        {vrksThreshold_GTVal_64fc, vrksThreshold_GTVal_64fc_I, false}};
    for (const auto& [withDst, inPlace, less] : valForms) {
      const auto [out, outInPlace] = BothForms(withDst, inPlace, elements, level, value);
      for (size_t i = 0; i < elements.size(); ++i) {
        const auto [one, oneInPlace] = BothForms(withDst, inPlace, {elements[i]}, level, value);
        for (const bool place : {false, true}) {
          const D expected = relation(elements[i], level, less, place) ? value : elements[i];
          // The result from the whole vector and the one from a call with that element alone are
          // both held to the expected bits.
          for (const D got : {place ? outInPlace[i] : out[i], place ? oneInPlace[0] : one[0]}) {
            EXPECT_EQ(Bits(got), Bits(expected))
                << "element " << i << " level " << level << (less ? " LT" : " GT") << (place ? " in place" : "");
          }
        }
      }
    }
    using ClampForm = StatusCode (*)(const D*, D*, int, Float64);
    using ClampInPlace = StatusCode (*)(D*, int, Float64);
    // The inversions note zeros at level 0, and are held there by the test of their warning.
    const std::pair<ClampForm, ClampInPlace> clampForms[] = {{vrksThreshold_LT_64fc, vrksThreshold_LT_64fc_I},
                                                             {vrksThreshold_GT_64fc, vrksThreshold_GT_64fc_I},
                                                             {vrksThreshold_LTInv_64fc, vrksThreshold_LTInv_64fc_I}};
    for (const auto& [withDst, inPlace] : clampForms) {
      // The elements include zeros, whose inversion at level 0 returns a warning, and BothForms
      // expects StatusOk.
      if (level == 0 && withDst == vrksThreshold_LTInv_64fc) continue;
      const auto [out, outInPlace] = BothForms(withDst, inPlace, elements, level);
      for (size_t i = 0; i < elements.size(); ++i) {
        const auto [one, oneInPlace] = BothForms(withDst, inPlace, {elements[i]}, level);
        EXPECT_EQ(Bits(out[i]), Bits(one[0])) << "element " << i << " level " << level;
        EXPECT_EQ(Bits(outInPlace[i]), Bits(oneInPlace[0])) << "element " << i << " level " << level << " in place";
      }
    }
  }
}

/// Each complex Float64 element in every pairing within a register, in runs and in vectors longer than a block, at
/// each level, as one element at a time measures it, in every clamp, inversion and replacement, in each place.
void ExpectRegistersAsSingleElements(const std::vector<ComplexFloat64>& elements, const std::vector<Float64>& levels) {
  using D = ComplexFloat64;
  // The value is a plain number pair that is not among the elements passed in, so a replacement
  // can be told from an element that was kept.
  const D value = {7, -7};
  // The bits of each part, a NaN's sign and payload aside: which NaN an operation passes on is the compiler's choice.
  const auto Bits = [](D z) {
    const auto bits = [](Float64 x) {
      return std::isnan(x) ? UInt64{0x7FF8'0000'0000'0000} : std::bit_cast<UInt64>(x);
    };
    return std::make_pair(bits(z.re), bits(z.im));
  };
  using ClampForm = StatusCode (*)(const D*, D*, int, Float64);
  using ClampInPlace = StatusCode (*)(D*, int, Float64);
  using ValForm = StatusCode (*)(const D*, D*, int, Float64, D);
  using ValInPlace = StatusCode (*)(D*, int, Float64, D);
  const std::pair<ClampForm, ClampInPlace> clampForms[] = {{vrksThreshold_LT_64fc, vrksThreshold_LT_64fc_I},
                                                           {vrksThreshold_GT_64fc, vrksThreshold_GT_64fc_I},
                                                           {vrksThreshold_LTInv_64fc, vrksThreshold_LTInv_64fc_I}};
  const std::pair<ValForm, ValInPlace> valForms[] = {{vrksThreshold_LTVal_64fc, vrksThreshold_LTVal_64fc_I},
                                                     {vrksThreshold_GTVal_64fc, vrksThreshold_GTVal_64fc_I}};
  for (const Float64 level : levels) {
    // Each element alone, which is measured one at a time.
    std::vector<std::vector<std::pair<std::vector<D>, std::vector<D>>>> single(elements.size());
    for (size_t k = 0; k < elements.size(); ++k) {
      for (const auto& [withDst, inPlace] : clampForms) {
        if (level == 0 && withDst == vrksThreshold_LTInv_64fc) continue;
        single[k].push_back(BothForms(withDst, inPlace, {elements[k]}, level));
      }
      for (const auto& [withDst, inPlace] : valForms)
        single[k].push_back(BothForms(withDst, inPlace, {elements[k]}, level, value));
    }
    // A vector longer than the blocks in which replaced elements are gathered, of an odd length.
    std::vector<size_t> cycle;
    for (size_t i = 0; i < 601; ++i) cycle.push_back(i * 7 % elements.size());
    std::vector<std::vector<size_t>> patterns = {cycle};
    // Long runs of one element before the cycle, so that whole blocks are replaced or kept at every level.
    for (size_t a = 0; a < elements.size(); ++a) {
      // 280 copies of one element and 241 steps of the cycle make 521, an odd length like the 601
      // of the cycle alone.
      std::vector<size_t> runThenCycle(280, a);
      runThenCycle.insert(runThenCycle.end(), cycle.begin(), cycle.begin() + 241);
      patterns.push_back(runThenCycle);
    }
    // Both loops run over all elements, so a pair occurs in both orders and an element is also
    // paired with itself. The number of short patterns grows with the square of the list: 32
    // elements give 3 times 1024 = 3072 at each level.
    for (size_t a = 0; a < elements.size(); ++a) {
      for (size_t b = 0; b < elements.size(); ++b) {
        // Runs and alternations of the two, so that registers of 2, 4 or 8 lanes hold each mixture; calls too short
        // for gathering, whose last elements are left over from whole registers, as well as one long enough.
        const std::vector<size_t> run = {a, b, b, a, a, a, b, b, a, a, a, a, b, b, b, b};
        for (const size_t length : {size_t{7}, size_t{15}, run.size()})
          patterns.emplace_back(run.begin(), run.begin() + std::ptrdiff_t(length));
      }
    }
    for (const std::vector<size_t>& pattern : patterns) {
      std::vector<D> src;
      for (const size_t k : pattern) src.push_back(elements[k]);
      std::vector<std::pair<std::vector<D>, std::vector<D>>> whole;
      for (const auto& [withDst, inPlace] : clampForms) {
        // The same skip as for the single elements. If it were made in one place only, form f
        // would stand for different functions in the two lists.
        if (level == 0 && withDst == vrksThreshold_LTInv_64fc) continue;
        whole.push_back(BothForms(withDst, inPlace, src, level));
      }
      for (const auto& [withDst, inPlace] : valForms) whole.push_back(BothForms(withDst, inPlace, src, level, value));
      // f counts positions in the list and not functions: at level 0 the replacing forms are 2 and
      // 3, at other levels 3 and 4. The messages print this number together with the level.
      for (size_t f = 0; f < whole.size(); ++f) {
        for (size_t i = 0; i < src.size(); ++i) {
          // pattern[i] names the element that was placed at position i, so the result is compared
          // with that of the same element measured alone.
          const auto& one = single[pattern[i]][f];
          ASSERT_EQ(Bits(whole[f].first[i]), Bits(one.first[0]))
              << "form " << f << " level " << level << " element " << pattern[i] << " at " << i;
          ASSERT_EQ(Bits(whole[f].second[i]), Bits(one.second[0]))
              << "form " << f << " level " << level << " element " << pattern[i] << " at " << i << " in place";
        }
      }
    }
  }
}

/// Complex Float64 elements about each bound at which whole registers change how they measure an element, in every
/// pairing within a register, as one element at a time measures them: larger parts just inside and outside 2^-512,
/// 2^-511, 2^511 and 2^512, smaller parts about 2^500 below the larger, zeros, infinities, NaNs, subnormal parts, and
/// levels whose squares just are or are not normal, or under 2^-900.
TEST(Threshold, ComplexDoubleRegistersAsSingleElements) {
  using D = ComplexFloat64;
  constexpr Float64 Max = std::numeric_limits<Float64>::max(), Min = std::numeric_limits<Float64>::min();
  constexpr Float64 Tiny = std::numeric_limits<Float64>::denorm_min(), Inf = Infinity<Float64>;
  // The neighbouring double toward zero; above gives the neighbour toward infinity. With a value x
  // they put elements and levels on both sides of a bound, one step apart.
  const auto below = [](Float64 x) { return std::nextafter(x, 0.0); };
  const auto above = [](Float64 x) { return std::nextafter(x, Inf); };
  const std::vector<D> elements = {{3, -4},
                                   {0.3, 0.1},
                                   {1.5, 0.5},
                                   {0x1p-511, -0x1.3p-512},
                                   {below(0x1p-511), 0x1p-520},
                                   {0x1p-512, 0x1p-513},
                                   {-below(0x1p-512), 0x1p-600},
                                   {0x1p511, 0x1.8p510},
                                   {above(0x1p511), -1},
                                   {0x1p512, 0x1p400},
                                   {above(0x1p512), 0x1p100},
                                   {0x1.3p900, -0x1.7p650},
                                   {0x1.3p-900, 0x1.1p-700},
                                   {0x1p700, 0x1p200},
                                   {-0x1p700, below(0x1p200)},
                                   {0x1.8p700, 0x1p199},
                                   {0x1p-300, -0x1p-801},
                                   {0x1p575, -0x1.8p75},
                                   {0x1.8p1023, 0x1.5555555555555p-40},
                                   {0, 0},
                                   {-0.0, 0},
                                   {Inf, 1},
                                   {1, -Inf},
                                   {0x1p600, Inf},
                                   {NaN<Float64>, 1},
                                   {0x1p600, NaN<Float64>},
                                   {5 * Tiny, -12 * Tiny},
                                   {Tiny, 0},
                                   {0x1p-1000, 3 * Tiny},
                                   {Min, below(Min)},
                                   {Max, Max},
                                   {-Max, 1}};
  // 2^-511 squares to 2^-1022, the smallest normal double, and its lower neighbour to a subnormal.
  // At the other end 2^512 squares to 2^1024 and overflows, while the level one step under it
  // still has a finite square. 2^749 and 2^-750 have squares far outside the range on either side.
  const std::vector<Float64> levels = {
      0,       0.5,     1.25,     0x1p-511, below(0x1p-511), 0x1p-512,  0x1.fffffffffffffp511,
      0x1p512, 0x1p749, 0x1p-750, 0x1p-900, below(0x1p-900), 0x1p-1048, Tiny,
      Max};
  ExpectRegistersAsSingleElements(elements, levels);
}

/// Complex Float64 elements whose parts are subnormal, about the bounds of their inverse (parts near 2^-1024, where
/// it overflows) and of their clamped inverse (a smaller part 2^-24 to 2^-28 below the larger at a level of 2^-1048),
/// beside parts just normal, large and tiny ones, zeros, infinities, NaNs and plain elements, at levels about 2^-1024,
/// under which registers of subnormal parts are inverted apart: whole vectors as one element at a time measures them.
TEST(Threshold, ComplexDoubleRegistersOfSubnormalParts) {
  using D = ComplexFloat64;
  constexpr Float64 Tiny = std::numeric_limits<Float64>::denorm_min(), Inf = Infinity<Float64>;
  const auto below = [](Float64 x) { return std::nextafter(x, 0.0); };
  // An element such as {2^-1030, -2^-1030} has an inverse near 2^1029 in each part, beyond the
  // largest double, which is just under 2^1024. Larger parts such as 2^700 keep the same
  // proportions without being subnormal, and mixing both kinds in a register shows whether one
  // disturbs the other.
  const std::vector<D> elements = {{0x1p700, 0x1p672},
                                   {-0x1p700, below(0x1p672)},
                                   {0x1.8p700, -0x1.8p672},
                                   {0x1.6a09e667f3bcdp700, -below(0x1.6a09e667f3bcdp672)},
                                   {0x1.3p-700, -0x1.3p-728},
                                   {-below(0x1.3p-728), -0x1.3p-700},
                                   {0x1.8p-1000, 0x1.8p-1028},
                                   {0x1.8p-1000, -below(0x1.8p-1028)},
                                   {0x1p-1030, 0x1p-1058},
                                   {-below(0x1p-1058), 0x1p-1030},
                                   {0x1p-1040, Tiny},
                                   {0x1p-1030, 0x1p-1056},
                                   {0x1p-1030, 0x1p-1054},
                                   {0x1.00002p-1054, -0x1p-1030},
                                   {-0x1p-1030, 0x1.fffcp-1055},
                                   {0x1.fffffffffffffp-1025, -0x1.fffcp-1049},
                                   {0x1p-1030, -0x1p-1030},
                                   {0x1.8p-1023, -0x1.3p-1040},
                                   {-0x1.1p-1024, 0x1.7p-1025},
                                   {0x1.5p-1050, 0x1.7p-1060},
                                   {0, 0},
                                   {-0.0, -0.0},
                                   {0, 0x1p-1050},
                                   {-0x1p-1050, 0},
                                   {Inf, 0x1p-1050},
                                   {-Inf, -Inf},
                                   {NaN<Float64>, 0x1p-1050},
                                   {0.75, -0.5}};
  // The level 2^-1024 is itself subnormal, as is its lower neighbour, which is smaller by one
  // Tiny. An element raised to either one has an inverse whose magnitude is at the overflow bound.
  const std::vector<Float64> levels = {0.5,       0x1p749,   0x1p-750,  0x1p-1030, below(0x1p-1024),
                                       0x1p-1024, 0x1p-1048, 0x1p-1060, Tiny};
  ExpectRegistersAsSingleElements(elements, levels);
}

/// Complex Float64 elements of parts between 2^-1000 and 2^-500 at levels under 2^-521, where a part brought to the
/// level may be subnormal or underflow to a zero of its sign, beside elements whose results are normal, zeros and
/// plain elements: whole vectors, whose clamps form the products with the level apart, as one element at a time.
TEST(Threshold, ComplexDoubleRegistersOfTinyParts) {
  using D = ComplexFloat64;
  const auto below = [](Float64 x) { return std::nextafter(x, 0.0); };
  // Lowering {0x1.3p-600, -0x1.7p-880} to 2^-751 multiplies it by about 2^-151, which leaves a
  // smaller part near 1.21 times 2^-1031, a subnormal. At 2^-950 the same part would be near
  // 2^-1230, under the smallest subnormal of 2^-1074, and only its sign is left. Elements come
  // with opposite signs to show that sign.
  const std::vector<D> elements = {{0x1.3p-600, -0x1.7p-880},
                                   {-0x1.3p-600, 0x1.7p-880},
                                   {0x1.5p-520, 0x1.9p-1000},
                                   {-0x1.5p-520, -0x1.9p-1000},
                                   {0x1.1p-990, -0x1.dp-700},
                                   {-0x1p-500, 0x1.8p-990},
                                   {0x1.6p-760, -0x1.2p-770},
                                   {-0x1.6p-740, 0x1.2p-745},
                                   {0x1p-751, below(0x1p-1022)},
                                   {0x1.fp-800, 0x1.fp-800},
                                   {0, 0},
                                   {-0.0, 0x1.3p-900},
                                   {0.75, -0.5}};
  // below(2^-521) is the largest level here, one step under the bound, and 2^-751 is also the
  // larger part of one of the elements.
  ExpectRegistersAsSingleElements(elements, {0x1p-751, 0x1.37p-800, below(0x1p-521), 0x1p-950, 0x1.8p-1010});
}

/// An element in [1, 2) clamped to a level whose square leaves the range is brought to the level, not to infinity.
TEST(Threshold, ComplexDoubleInUnitBinadeReachesAFarLevel) {
  using D = ComplexFloat64;
  // One element is measured alone, and four are enough to fill registers, so both ways are tested.
  for (const size_t n : {size_t{1}, size_t{4}}) {
    const std::vector<D> src(n, D{1.5, 0});
    // The square of 2^749 is 2^1498, which overflows, yet the level itself is an ordinary double.
    // The element lies on the real axis, so the result is exactly the level and can be compared
    // with ==.
    ExpectBoth(BothForms(vrksThreshold_LT_64fc, vrksThreshold_LT_64fc_I, src, 0x1p749),
               std::vector<D>(n, {0x1p749, 0}));
    // The mirror case: the square of 2^-749 underflows to zero, and the element must still come
    // down to the level, not to zero.
    ExpectBoth(BothForms(vrksThreshold_GT_64fc, vrksThreshold_GT_64fc_I, src, 0x1p-749),
               std::vector<D>(n, {0x1p-749, 0}));
  }
}

}  // namespace
}  // namespace vrks::test

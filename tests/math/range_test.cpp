// The Float64 square, square root and normalisation where their intermediates leave the range of a double, held
// against the extended format's arithmetic (support/wide.h), each rare value also among ordinary ones.
#include <vector>

#include "support/noise.h"
#include "support/support.h"
#include "support/wide.h"

namespace vrks::test {
namespace {

constexpr Float64 Max = std::numeric_limits<Float64>::max();
constexpr Float64 Tiny = std::numeric_limits<Float64>::denorm_min();
constexpr Float64 Inf = Infinity<Float64>;

/// Parts that overflow or underflow when squared, parts further apart than 2^500, subnormal and infinite ones.
const std::vector<ComplexFloat64> Rare = {
    {0x1p1000, 0x1p-500},
    {-0x1p1000, 0x1p-500},
    {0x1p1000, -0x1p-500},
    {1.0000000000000002e-160, 9e-161},
    {1e200, 1e200},
    {3 * Tiny, 5 * Tiny},
    {-3 * Tiny, -Tiny},
    {1e300, -1e300},
    {0, -Max},
    {1e-310, -1e-300},
    {Max, Max},
    {3 * Tiny, 1.5},
    {0x1p-537, -0x1.8p-538},
    {-Inf, 2},
    {0, 0x1.8p-1073},
    {-0x1p-1060, 0},
    // Scaled by 4^-350, the smaller part just above and just below 2^-510; subnormal parts with either sign.
    {0x1.8p700, -0x1.1p190},
    {-0x1.8p700, 0x1.fp188},
    {-0x1p-1030, 0x1.3p-1050},
    {-1e-320, -0.0},
    {3e-320, -5e-321},
};

std::vector<ComplexFloat64> Mixed() {
  std::vector<ComplexFloat64> z = Noise<ComplexFloat64>(9 * Rare.size() + 6, 7);
  for (size_t k = 0; k < Rare.size(); ++k) z[9 * k] = Rare[k];
  return z;
}

/// The principal root as the algorithm takes it, in the extended format.
ComplexFloat64 WideRoot(ComplexFloat64 z) {
  const Wide ah = Wide(z.re) * 0.5, bh = Wide(z.im) * 0.5;
  if (IsZero(ah)) {
    const Wide t = Sqrt(Abs(bh));
    return {t.Stored(), (z.im < 0 ? -t : t).Stored()};
  }
  Wide t = Sqrt(Sqrt(ah * ah + bh * bh) + Abs(ah));
  if (!IsNegative(ah)) return {t.Stored(), (bh / t).Stored()};
  if (IsNegative(bh)) t = -t;
  return {(bh / t).Stored(), t.Stored()};
}

template <class F>
std::vector<ComplexFloat64> Each(const std::vector<ComplexFloat64>& z, F f) {
  std::vector<ComplexFloat64> out(z.size());
  for (size_t i = 0; i < z.size(); ++i) out[i] = f(z[i]);
  return out;
}

TEST(ExtendedRange, ComplexSquaresAndRootsRoundAsTheExtendedFormat) {
  const std::vector<ComplexFloat64> z = Mixed();
  const int len = int(z.size());
  std::vector<ComplexFloat64> out(z.size()), inPlace = z;
  const std::vector<ComplexFloat64> squares = Each(z, [](ComplexFloat64 x) { return WideProduct(x, x); });
  ASSERT_EQ(vrksSqr_64fc(z.data(), out.data(), len), StatusOk);
  EXPECT_TRUE(SameBits(out, squares));
  ASSERT_EQ(vrksSqr_64fc_I(inPlace.data(), len), StatusOk);
  EXPECT_TRUE(SameBits(inPlace, squares));
  EXPECT_EQ(squares[27].im,
            0x0.0000000000e3bp-1022);  // a double rounds a·b before doubling it: 0x0.0000000000e3cp-1022

  const std::vector<ComplexFloat64> roots = Each(z, WideRoot);
  EXPECT_TRUE(SameBits(std::vector(roots.begin(), roots.begin() + 1), {{0x1p500, 0x1p-1001}}));
  ASSERT_EQ(vrksSqrt_64fc(z.data(), out.data(), len), StatusOk);
  EXPECT_TRUE(SameBits(out, roots));
  inPlace = z;
  ASSERT_EQ(vrksSqrt_64fc_I(inPlace.data(), len), StatusOk);
  EXPECT_TRUE(SameBits(inPlace, roots));
}

TEST(ExtendedRange, NormalisationRoundsAsTheExtendedFormat) {
  struct Case {
    Float64 sub, div;
  };
  // A reciprocal that is subnormal in a double, a difference that overflows, quotients that are subnormal.
  const Case cases[] = {{0, Max}, {-Max, 2}, {0, 0.75}, {0x1p-1060, 3}, {1e300, 0x1p-1022}, {0.25, 1e-300}};
  std::vector<Float64> x = Noise<Float64>(150, 8);
  const Float64 rare[] = {Max, -Max, 3 * Tiny, 0x1p-1070, 1e-300, 0.25 + 0x1p-54, -Tiny, 1e308};
  for (size_t k = 0; k < std::size(rare); ++k) x[17 * k] = rare[k];
  const std::vector<ComplexFloat64> z = Mixed();
  std::vector<Float64> out(x.size());
  std::vector<ComplexFloat64> complexOut(z.size());
  for (const Case& c : cases) {
    const Wide r = Wide(1) / c.div;
    std::vector<Float64> expected(x.size());
    for (size_t i = 0; i < x.size(); ++i) expected[i] = ((Wide(x[i]) - c.sub) * r).Stored();
    ASSERT_EQ(vrksNormalize_64f(x.data(), out.data(), int(x.size()), c.sub, c.div), StatusOk);
    EXPECT_TRUE(SameBits(out, expected)) << c.sub << " " << c.div;

    const ComplexFloat64 sub = {c.sub, -c.sub};
    ASSERT_EQ(vrksNormalize_64fc(z.data(), complexOut.data(), int(z.size()), sub, c.div), StatusOk);
    EXPECT_TRUE(SameBits(
        complexOut,
        Each(z,
             [&](ComplexFloat64 v) {
               return ComplexFloat64{((Wide(v.re) - sub.re) * r).Stored(), ((Wide(v.im) - sub.im) * r).Stored()};
             })))
        << c.sub << " " << c.div;
  }
  Float64 one = Max;
  ASSERT_EQ(vrksNormalize_64f(&one, &one, 1, 0, Max), StatusOk);
  EXPECT_EQ(one, 1);
}

}  // namespace
}  // namespace vrks::test

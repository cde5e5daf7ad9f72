// Float64 products, sums of products and quotients whose intermediates leave the range of a double, held against the
// extended format's arithmetic (support/wide.h): a table of rare operands, each also among ordinary ones on both sides
// of the blocks in which the library decides between its ordinary and its scaled loop.
#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "common/rounding.h"
#include "support/noise.h"
#include "support/support.h"
#include "support/wide.h"

namespace vrks::test {
namespace {

constexpr Float64 Max = std::numeric_limits<Float64>::max();
constexpr Float64 Tiny = std::numeric_limits<Float64>::denorm_min();
constexpr Float64 Inf = Infinity<Float64>;

using Pair = std::pair<ComplexFloat64, ComplexFloat64>;

/// Products that overflow and cancel, underflow into subnormal numbers or to zeros of either sign, parts further
/// apart than 2^500 in one operand, subnormal and infinite parts.
const std::vector<Pair> RarePairs = {
    {{0x1.8p600, 0x1p600}, {0x1p600, -0x1.4p600}},
    {{1e200, 1e200}, {1e200, 1e200}},
    {{0x1p-601, 0x1p-600}, {0x1p-600, 0x1p-600}},  // re is -2^-1201, stored as -0
    {{0x1.8p-537, 0x1.8p-538}, {0x1.4p-537, 0x1p-537}},
    {{3 * Tiny, 1.5}, {1.5, 3 * Tiny}},
    {{Max, Max}, {0.75, -0.5}},
    {{0x1.4p-1022, 0x1p-1030}, {0x1p1000, 0x1p1010}},
    {{1e300, 1e-300}, {1e-300, 1e300}},
    {{1.0000000000000002e-160, 9e-161}, {1.0000000000000002e-160, 9e-161}},
    {{Tiny, -Tiny}, {0x1p1000, 0x1p1000}},
    {{Inf, 1e300}, {1e300, 2}},
    {{0x1.0000000000001p-520, 0x1.fffffffffffffp-520}, {0x1.fffffffffffffp-540, -0x1.0000000000001p-540}},
    {{3 * Tiny, -5 * Tiny}, {-7 * Tiny, Tiny}},  // products far below 2^-1074: zeros of the exact signs
};

/// Where the rare operands go among ordinary ones: both sides of the edges of the library's blocks of 256, none in the
/// second block, and the last, padded, element.
constexpr size_t Positions[] = {0, 1, 100, 200, 254, 255, 512, 513, 520, 600, 650, 698, 699};
constexpr size_t MixedLength = 700;

std::pair<std::vector<ComplexFloat64>, std::vector<ComplexFloat64>> Mixed() {
  std::vector<ComplexFloat64> a = Noise<ComplexFloat64>(MixedLength, 1), b = Noise<ComplexFloat64>(MixedLength, 2);
  for (size_t k = 0; k < RarePairs.size(); ++k) {
    a[Positions[k]] = RarePairs[k].first;
    b[Positions[k]] = RarePairs[k].second;
  }
  return {a, b};
}

ComplexFloat64 WideConjugateProduct(ComplexFloat64 a, ComplexFloat64 b) { return WideProduct(a, {b.re, -b.im}); }

ComplexFloat64 WideQuotient(ComplexFloat64 d, ComplexFloat64 a) {
  if (d.re == 0 && d.im == 0) return {DefaultNaN<Float64>, DefaultNaN<Float64>};
  const Wide r = Wide(1) / (Wide(d.re) * d.re + Wide(d.im) * d.im);
  return {((Wide(d.re) * a.re + Wide(d.im) * a.im) * r).Stored(),
          ((Wide(d.re) * a.im - Wide(d.im) * a.re) * r).Stored()};
}

template <class F>
std::vector<ComplexFloat64> Each(const std::vector<ComplexFloat64>& a, const std::vector<ComplexFloat64>& b, F f) {
  std::vector<ComplexFloat64> out(a.size());
  for (size_t i = 0; i < a.size(); ++i) out[i] = f(a[i], b[i]);
  return out;
}

TEST(ExtendedRange, ComplexProductsRoundAsTheExtendedFormat) {
  const auto [a, b] = Mixed();
  const std::vector<ComplexFloat64> expected = Each(a, b, [](auto x, auto y) { return WideProduct(x, y); });
  std::vector<ComplexFloat64> out(MixedLength), inPlace = b;
  ASSERT_EQ(vrksMul_64fc(a.data(), b.data(), out.data(), int(MixedLength)), StatusOk);
  EXPECT_TRUE(SameBits(out, expected));
  ASSERT_EQ(vrksMul_64fc_I(a.data(), inPlace.data(), int(MixedLength)), StatusOk);
  EXPECT_TRUE(SameBits(inPlace, expected));
  for (const Pair& pair : RarePairs) {
    ASSERT_EQ(vrksMulC_64fc(b.data(), pair.first, out.data(), int(MixedLength)), StatusOk);
    EXPECT_TRUE(SameBits(out, Each(b, b, [&](auto x, auto) { return WideProduct(pair.first, x); })));
  }
}

TEST(ExtendedRange, PackedPairsRoundAsTheExtendedFormat) {
  const auto [a, b] = Mixed();
  // Perm keeps its real bins at 0 and 1, Pack at 0 and the end; the pairs follow in Perm and lie between in Pack.
  const size_t len = 2 * MixedLength + 2;
  std::vector<Float64> x(len, 1.5), y(len, 0.5), out(len);
  for (const bool perm : {true, false}) {
    const size_t first = perm ? 2 : 1;
    for (size_t i = 0; i < MixedLength; ++i) {
      x[first + 2 * i] = a[i].re, x[first + 2 * i + 1] = a[i].im;
      y[first + 2 * i] = b[i].re, y[first + 2 * i + 1] = b[i].im;
    }
    ASSERT_EQ((perm ? vrksMulPerm_64f : vrksMulPack_64f)(x.data(), y.data(), out.data(), int(len)), StatusOk);
    const auto* pairs = reinterpret_cast<const ComplexFloat64*>(out.data() + first);
    EXPECT_TRUE(SameBits(std::vector(pairs, pairs + MixedLength),
                         Each(a, b, [](auto p, auto q) { return WideProduct(p, q); })));
    if (!perm) {
      std::vector<Float64> conjugated = y;
      ASSERT_EQ(vrksMulPackConj_64f_I(x.data(), conjugated.data(), int(len)), StatusOk);
      pairs = reinterpret_cast<const ComplexFloat64*>(conjugated.data() + first);
      EXPECT_TRUE(SameBits(std::vector(pairs, pairs + MixedLength), Each(a, b, WideConjugateProduct)));
    }
  }
}

TEST(ExtendedRange, SumsOfProductsRoundAsTheExtendedFormat) {
  const auto [a, b] = Mixed();
  std::vector<ComplexFloat64> acc = Noise<ComplexFloat64>(MixedLength, 3);
  const ComplexFloat64 accumulators[] = {{-Max, Max}, {Tiny, 0}, {-0.0, 3 * Tiny}, {Inf, 1}, {1e300, -1e-300}};
  for (size_t k = 0; k < std::size(Positions); ++k) acc[Positions[k]] = accumulators[k % std::size(accumulators)];
  std::vector<ComplexFloat64> expected(MixedLength), sum = acc;
  for (size_t i = 0; i < MixedLength; ++i) expected[i] = WideProduct(a[i], b[i], acc[i], true);
  ASSERT_EQ(vrksAddProduct_64fc(a.data(), b.data(), sum.data(), int(MixedLength)), StatusOk);
  EXPECT_TRUE(SameBits(sum, expected));

  // Complex sums whose product, stored as a double, would give another sum: one that overflows by less than twice
  // beside -Max, one of half the smallest subnormal step beside an odd accumulator, one just above half the last place
  // of an even accumulator of 2^-1010, and a subnormal one beside an odd accumulator just above 2^-1022.
  struct Triple {
    ComplexFloat64 x, y, acc;
  };
  const Triple triples[] = {{{0x1.fp512, 0}, {0x1p512, 0}, {-Max, 0}},
                            {{0x1.fffffffffffffp-538, 0}, {0x1.fffffffffffffp-539, 0}, {3 * Tiny, 0}},
                            {{0x1.001p-532, 0}, {0x1p-531, 0}, {0x1p-1010, 0}},
                            {{0x1.0000000000001p-512, 0}, {0x1p-511, 0}, {0x1.0000000000001p-1022, 0}}};
  std::vector<ComplexFloat64> p = Noise<ComplexFloat64>(MixedLength, 7), q = Noise<ComplexFloat64>(MixedLength, 8),
                              sums = Noise<ComplexFloat64>(MixedLength, 9);
  // Each apart from the others, so that no register holds two.
  constexpr size_t Apart[] = {0, 100, 200, 512};
  for (size_t k = 0; k < std::size(triples); ++k) {
    p[Apart[k]] = triples[k].x, q[Apart[k]] = triples[k].y, sums[Apart[k]] = triples[k].acc;
    const ComplexFloat64 product = WideProduct(triples[k].x, triples[k].y);
    EXPECT_NE(std::bit_cast<UInt64>(WideProduct(triples[k].x, triples[k].y, triples[k].acc, true).re),
              std::bit_cast<UInt64>(product.re + triples[k].acc.re))
        << "case " << k << " does not tell the sums apart";
  }
  std::vector<ComplexFloat64> expectedSums(MixedLength);
  for (size_t i = 0; i < MixedLength; ++i) expectedSums[i] = WideProduct(p[i], q[i], sums[i], true);
  ASSERT_EQ(vrksAddProduct_64fc(p.data(), q.data(), sums.data(), int(MixedLength)), StatusOk);
  EXPECT_TRUE(SameBits(sums, expectedSums));

  // Real: a subnormal product rounded to 53 bits before the sum, an overflowing product that the accumulator brings
  // back, products that underflow onto zeros of either sign, and the same among ordinary values.
  struct Real {
    Float64 x, y, acc;
  };
  const std::vector<Real> rare = {{3 * (0x1p27 + 1) * 0x1p-564, (0x1p27 - 1) * 0x1p-565, 0},
                                  {0x1p512, 0x1p512, -Max},
                                  {0x1p-600, 0x1p-600, Tiny},
                                  {-0x1p-600, 0x1p-600, 0},
                                  {3 * Tiny, 0.5, 0},
                                  {1e300, 1e300, -Inf},
                                  {Tiny, 0x1p1000, 0x1p-100},
                                  {0, 1e300, -0.0},
                                  {1e-300, 1e-300, 1e300},
                                  {0x1.8p-1000, 0x1.8p-74, -0x1p-1074},
                                  {Max, 2, -Max},
                                  {0x1p-1022, 0x1p-52, 0x1p-1074}};
  // A product that overflows by less than twice, which the accumulator brings back; one that overflows by twice,
  // which no accumulator can; a product of half the smallest subnormal step beside an odd accumulator, whose sum is a
  // tie; and ones just outside the bounds the library judges harmless.
  const std::vector<Real> edges = {{0x1.fp512, 0x1p512, -Max},
                                   {0x1p512, 0x1p513, -Max},
                                   {0x1p-537, 0x1p-538, 3 * Tiny},
                                   {0x1p-537, 0x1p-539, 3 * Tiny},
                                   {0x1.fffffffffffffp-538, 0x1.fffffffffffffp-539, 3 * Tiny},
                                   {0x1p-600, 0x1p-423, 0x1p-969},
                                   {0x1p-600, 0x1p-422, -0x1p-968},
                                   {0x1.fffffffffffffp511, 0x1p512, 0x1p1023}};
  std::vector<Real> cases = rare;
  cases.insert(cases.end(), edges.begin(), edges.end());
  for (size_t first = 0; first < cases.size(); first += std::size(Positions)) {
    std::vector<Float64> x = Noise<Float64>(MixedLength, 4), y = Noise<Float64>(MixedLength, 5),
                         z = Noise<Float64>(MixedLength, 6);
    for (size_t k = 0; first + k < cases.size() && k < std::size(Positions); ++k)
      x[Positions[k]] = cases[first + k].x, y[Positions[k]] = cases[first + k].y,
      z[Positions[k]] = cases[first + k].acc;
    std::vector<Float64> expectedReal(MixedLength);
    for (size_t i = 0; i < MixedLength; ++i) expectedReal[i] = (Wide(x[i]) * y[i] + z[i]).Stored();
    if (first == 0) {
      EXPECT_EQ(expectedReal[Positions[0]], 2 * Tiny);
      EXPECT_EQ(expectedReal[Positions[1]], 0x1p971);
    } else {
      EXPECT_EQ(expectedReal[Positions[rare.size() + 2 - first]], 4 * Tiny);  // the tie goes to even
    }
    ASSERT_EQ(vrksAddProduct_64f(x.data(), y.data(), z.data(), int(MixedLength)), StatusOk);
    EXPECT_TRUE(SameBits(z, expectedReal)) << "from case " << first;
  }
}

TEST(ExtendedRange, ComplexQuotientsRoundAsTheExtendedFormat) {
  auto [d, a] = Mixed();
  d[5] = {0, 0};
  const std::vector<ComplexFloat64> expected = Each(d, a, WideQuotient);
  std::vector<ComplexFloat64> out(MixedLength), inPlace = a;
  ASSERT_EQ(vrksDiv_64fc(d.data(), a.data(), out.data(), int(MixedLength)), StatusWarnZeroDivisor);
  EXPECT_TRUE(SameBits(out, expected));
  ASSERT_EQ(vrksDiv_64fc_I(d.data(), inPlace.data(), int(MixedLength)), StatusWarnZeroDivisor);
  EXPECT_TRUE(SameBits(inPlace, expected));

  // By a constant: the reciprocal's parts, formed in the extended range, are rounded to doubles as a constant
  // product's are; then each element is multiplied by them.
  for (const ComplexFloat64 val :
       {ComplexFloat64{1e200, 1e200}, ComplexFloat64{0x1p-600, -0x1p-700}, ComplexFloat64{3, -4}}) {
    const Wide r = Wide(1) / (Wide(val.re) * val.re + Wide(val.im) * val.im);
    const ComplexFloat64 factor = {(Wide(val.re) * r).Stored(), (-(Wide(val.im) * r)).Stored()};
    ASSERT_EQ(vrksDivC_64fc(a.data(), val, out.data(), int(MixedLength)), StatusOk);
    EXPECT_TRUE(SameBits(out, Each(a, a, [&](auto x, auto) { return WideProduct(factor, x); })));
  }
}

/// Binades [low, high] for the parts of one operand of a block.
struct Window {
  int low, high;
};

/// Parts at the two ends of a window, half at each, with random significands and signs: a block then holds the
/// extremes that decide whether one scaling by a power of two may serve all its elements.
std::vector<ComplexFloat64> AtEnds(Window window, unsigned seed, size_t count = 512) {
  std::vector<ComplexFloat64> z = Noise<ComplexFloat64>(count, seed);
  std::mt19937 ends(seed + 50);
  for (Float64& part : std::span(AsParts(z.data()), 2 * count)) {
    const int binade = (ends() & 1) != 0 ? window.high : window.low;
    part = std::ldexp(std::copysign(1 + std::fabs(part), part), binade);  // rounded where subnormal
  }
  return z;
}

// Whole blocks of operands from windows of binades on both sides of the bounds within which a block runs on parts
// scaled by one power of two for each operand: half-widths of 509 (the widest for both factors of a product), 510
// and 511 (where sums of products of the largest parts would overflow), a subnormal factor beside one 970 binades
// wide (whose smallest products are normal) and 971, products about the smallest subnormal number, blocks whose
// products are all far below it, and factors in the ordinary range (for the sums, beside accumulators out of it). Each
// element must round as the extended format does, whatever loop served it.
TEST(ExtendedRange, BlocksAtTheBoundsOfACommonScaling) {
  const std::pair<Window, Window> products[] = {
      {{-9, 1009}, {-9, 1009}},      {{-10, 1010}, {-10, 1010}},    {{-11, 1011}, {-11, 1011}},
      {{-1009, 9}, {-1009, 9}},      {{-1011, 11}, {-1011, 11}},    {{-9, 1009}, {-1009, 9}},
      {{-1074, -1023}, {-970, 970}}, {{-1074, -1023}, {-971, 971}}, {{-1074, -1023}, {-1074, -1023}},
      {{-600, -598}, {-476, -474}},  {{-540, -520}, {-560, -530}},  {{-1074, -1023}, {-50, -30}},
      {{1000, 1023}, {1000, 1023}},  {{-1074, 1023}, {0, 0}},       {{0, 0}, {0, 0}},
      {{-508, 510}, {-508, 510}},
  };
  for (size_t c = 0; c < std::size(products); ++c) {
    const auto [xw, yw] = products[c];
    std::vector<ComplexFloat64> a = AtEnds(xw, unsigned(2 * c + 1));
    const std::vector<ComplexFloat64> b = AtEnds(yw, unsigned(2 * c + 2));
    // Some zero factors, whose sums are the accumulators as the scaling leaves them.
    for (size_t i = 5; i < a.size(); i += 16) a[i] = {0, 0};
    std::vector<ComplexFloat64> out(a.size());
    ASSERT_EQ(vrksMul_64fc(a.data(), b.data(), out.data(), int(a.size())), StatusOk);
    EXPECT_TRUE(SameBits(out, Each(a, b, [](auto x, auto y) { return WideProduct(x, y); }))) << "products " << c;

    // Accumulators at the bounds of the block's scaling too: the products' factors in the windows above scale by
    // 2^-e, e the sum of their centres, and accumulators from 2^(e-1022) up then stay normal; 2^(e-1023) does not.
    const int e = (xw.low + xw.high + 1) / 2 + (yw.low + yw.high + 1) / 2;
    for (const Window accw : {Window{e - 1022, e + 1021}, Window{e - 1023, e + 1022}, Window{e - 10, e + 10}}) {
      const Window clipped = {std::clamp(accw.low, -1074, 1023), std::clamp(accw.high, -1074, 1023)};
      std::vector<ComplexFloat64> sum = AtEnds(clipped, unsigned(100 + c));
      std::vector<ComplexFloat64> expected(a.size());
      for (size_t i = 0; i < a.size(); ++i) expected[i] = WideProduct(a[i], b[i], sum[i], true);
      ASSERT_EQ(vrksAddProduct_64fc(a.data(), b.data(), sum.data(), int(a.size())), StatusOk);
      EXPECT_TRUE(SameBits(sum, expected)) << "sums of products " << c << " from " << clipped.low;

      std::vector<Float64> x(AsParts(a.data()), AsParts(a.data()) + 2 * a.size()),
          y(AsParts(b.data()), AsParts(b.data()) + 2 * b.size()), z = x;
      const std::vector<ComplexFloat64> zs = AtEnds(clipped, unsigned(200 + c));
      z.assign(AsParts(zs.data()), AsParts(zs.data()) + 2 * zs.size());
      std::vector<Float64> expectedReal(z.size());
      for (size_t i = 0; i < z.size(); ++i) expectedReal[i] = (Wide(x[i]) * y[i] + z[i]).Stored();
      ASSERT_EQ(vrksAddProduct_64f(x.data(), y.data(), z.data(), int(z.size())), StatusOk);
      EXPECT_TRUE(SameBits(z, expectedReal)) << "real sums of products " << c << " from " << clipped.low;
    }
  }

  // Quotients: divisors up to a half-width of 509, whose squares stay normal, 510, and 511 beside a narrow dividend
  // (where the sum of squares would overflow); a narrow divisor beside
  // dividends 1019 binades each side (the widest), and 1020; subnormal divisors and dividends.
  const std::pair<Window, Window> quotients[] = {
      {{-9, 1009}, {-9, 1009}},    {{-10, 1010}, {-10, 1010}},    {{-1009, 9}, {-1009, 9}},
      {{0, 0}, {-1019, 1019}},     {{0, 0}, {-1020, 1020}},       {{-1074, -1023}, {-1074, -1023}},
      {{-10, -10}, {-1019, 1019}}, {{-1074, -1023}, {500, 1000}}, {{500, 1000}, {-1074, -1023}},
      {{-11, 1011}, {0, 0}},
  };
  for (size_t c = 0; c < std::size(quotients); ++c) {
    const auto [dw, aw] = quotients[c];
    std::vector<ComplexFloat64> d = AtEnds(dw, unsigned(300 + c)), a = AtEnds(aw, unsigned(400 + c));
    if (c == 6) {
      // A real part that cancels to 2^-1071 among scaled parts, which as a scaled quotient would be subnormal and
      // rounded to fewer bits than the result 2^9 above it has.
      d[7] = {0x1p-10, 0x1.0000000000001p-10};
      a[7] = {-0x1.0000000000002p-1019, 0x1p-1019};
    }
    std::vector<ComplexFloat64> out(d.size());
    ASSERT_EQ(vrksDiv_64fc(d.data(), a.data(), out.data(), int(d.size())), StatusOk);
    EXPECT_TRUE(SameBits(out, Each(d, a, WideQuotient))) << "quotients " << c;
  }
}

// Infinities and NaNs among ordinary values meet nothing that leaves the range of a double: the ordinary loop gives
// what the extended format gives (which NaN survives is not fixed).
TEST(ExtendedRange, InfinitiesAndNaNsAmongOrdinaryValues) {
  std::vector<ComplexFloat64> a = Noise<ComplexFloat64>(MixedLength, 4), b = Noise<ComplexFloat64>(MixedLength, 5);
  const ComplexFloat64 specials[] = {{Inf, 0.5}, {-Inf, Inf}, {NaN<Float64>, 1}, {0, -Inf}, {Inf, 0}};
  for (size_t k = 0; k < std::size(specials); ++k) {
    a[3 + 97 * k] = specials[k];
    b[40 + 101 * k] = specials[std::size(specials) - 1 - k];
  }
  b[3] = {0, 0};  // infinity times zero
  const auto same = [](const std::vector<ComplexFloat64>& x, const std::vector<ComplexFloat64>& y) {
    const auto part = [](Float64 p, Float64 q) {
      return std::isnan(p) ? std::isnan(q) : std::bit_cast<UInt64>(p) == std::bit_cast<UInt64>(q);
    };
    for (size_t i = 0; i < x.size(); ++i) {
      if (!part(x[i].re, y[i].re) || !part(x[i].im, y[i].im)) return testing::AssertionFailure() << "element " << i;
    }
    return testing::AssertionSuccess();
  };
  std::vector<ComplexFloat64> out(MixedLength);
  ASSERT_EQ(vrksMul_64fc(a.data(), b.data(), out.data(), int(MixedLength)), StatusOk);
  EXPECT_TRUE(same(out, Each(a, b, [](auto x, auto y) { return WideProduct(x, y); })));

  std::vector<ComplexFloat64> acc = Noise<ComplexFloat64>(MixedLength, 6);
  acc[7] = {Inf, -Inf};
  std::vector<ComplexFloat64> expected(MixedLength);
  for (size_t i = 0; i < MixedLength; ++i) expected[i] = WideProduct(a[i], b[i], acc[i], true);
  ASSERT_EQ(vrksAddProduct_64fc(a.data(), b.data(), acc.data(), int(MixedLength)), StatusOk);
  EXPECT_TRUE(same(acc, expected));

  b[3] = {2, 1};
  ASSERT_EQ(vrksDiv_64fc(b.data(), a.data(), out.data(), int(MixedLength)), StatusOk);
  EXPECT_TRUE(same(out, Each(b, a, WideQuotient)));
}

}  // namespace
}  // namespace vrks::test

// The float forms, and the unchecked functions that other folders use.
#include <bit>
#include <memory>

#include "arith/arith.h"
#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

// Checks the real and complex float arithmetic through two routes: the vrks exports, which return
// a status, and the unchecked functions, which take the same operands without one. Expected values
// are written by hand or computed beside the call, and SameBits is used where the sign of a zero
// or a NaN's bits matter. For subtraction and division the first pointer is the subtrahend or
// divisor, and an in-place form overwrites its last pointer operand. The closing Wiring table runs
// each basic operation over four element types with small exact values, so the earlier tests can
// concentrate on rounding, range, aliasing and special values.
constexpr Float32 Inf32 = Infinity<Float32>;
constexpr Float64 Inf64 = Infinity<Float64>;

// Both pointers are the same array, so each element must be read before it is overwritten.
// Doubling 3e38 passes the largest Float32, about 3.4e38, and gives infinity; -0 + -0 stays -0;
// the smallest subnormal, 0x1p-149, doubles to 0x1p-148, which would be lost if subnormals were
// flushed to zero.
TEST(FloatArithmetic, AddingAComplexVectorToItselfDoublesIt) {
  std::vector<ComplexFloat32> x = {{1.5F, -2}, {3e38F, -0.0F}, {-0.0F, 0x1p-149F}};
  ASSERT_EQ(vrksAdd_32fc_I(x.data(), x.data(), Length(x)), StatusOk);
  EXPECT_TRUE(SameBits(x, {{3, -4}, {Inf32, -0.0F}, {-0.0F, 0x1p-148F}}));
}

TEST(FloatArithmetic, ComplexAddAndSubTestTheLengthFirst) {
  EXPECT_EQ(vrksAdd_32fc(nullptr, nullptr, nullptr, 0), StatusBadLength);
  EXPECT_EQ(vrksSub_64fc_I(nullptr, nullptr, 0), StatusBadLength);
  // The real form tests in the opposite order: with null pointers and length 0 together it reports
  // the pointer, where the complex forms above report the length.
  EXPECT_EQ(vrksAdd_32f(nullptr, nullptr, nullptr, 0), StatusNullPointer);
  ComplexFloat32 z{};
  EXPECT_EQ(vrksAdd_32fc(&z, &z, nullptr, 1), StatusNullPointer);
  // 1 << 30 complex elements hold 2^31 real parts, one more than an int can count. The refusal has
  // to come before any element is touched, since z is a single element.
  EXPECT_EQ(vrksAdd_32fc(&z, &z, &z, 1 << 30), StatusBadLength);
  EXPECT_EQ(vrksSub_32fc_I(&z, &z, 1 << 30), StatusBadLength);
}

TEST(FloatArithmetic, SumsAndDifferencesAreIEEE) {
  // Each position is one case: an ordinary pair, two infinities, two negative zeros, two smallest
  // subnormals. Since a and b agree from position 1 on, the differences there are inf - inf = NaN
  // and then x - x = +0, even for -0 - -0, while the sum of the two negative zeros keeps its sign.
  const std::vector<Float32> a = {1, Inf32, -0.0F, 0x1p-149F}, b = {2, Inf32, -0.0F, 0x1p-149F};
  std::vector<Float32> sum(4), difference(4);
  ASSERT_EQ(vrksAdd_32f(a.data(), b.data(), sum.data(), 4), StatusOk);
  ASSERT_EQ(vrksSub_32f(a.data(), b.data(), difference.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(sum, {3, Inf32, -0.0F, 0x1p-148F}));
  EXPECT_EQ(difference[0], 1);
  // Only NaN-ness is tested, because the sign and payload of the NaN from inf - inf depend on the
  // processor. The bitwise comparison below therefore starts at element 2.
  EXPECT_TRUE(std::isnan(difference[1]));
  EXPECT_TRUE(SameBits(std::vector(difference.begin() + 2, difference.end()), {0.0F, 0.0F}));
}

TEST(FloatArithmetic, AZeroConstantPassesRealElementsThrough) {
  // The bits 0x7FC01234 are a quiet NaN with a recognisable payload, so SameBits can tell an
  // element passed through from a NaN made afresh.
  const std::vector<Float32> x = {-0.0F, std::bit_cast<Float32>(0x7FC01234), 5};
  std::vector<Float32> y(3);
  // The zero's sign matches the operation: x + -0 and x - +0 both leave -0 as it is, whereas -0 +
  // +0 would compute to +0.
  ASSERT_EQ(vrksAddC_32f(x.data(), -0.0F, y.data(), 3), StatusOk);
  EXPECT_TRUE(SameBits(y, x));
  ASSERT_EQ(vrksSubC_32f(x.data(), 0.0F, y.data(), 3), StatusOk);
  EXPECT_TRUE(SameBits(y, x));
  // The complex forms compute: -0 - -0 is +0.
  std::vector<ComplexFloat32> z = {{-0.0F, -0.0F}};
  ASSERT_EQ(vrksSubC_32fc_I({-0.0F, -0.0F}, z.data(), 1), StatusOk);
  EXPECT_TRUE(SameBits(z, {{0.0F, 0.0F}}));
  // inf - inf yields a NaN, yet the status stays StatusOk: an invalid operation is not reported.
  // The temporary vector lives until the end of the full expression, so the in-place write has
  // valid storage.
  ASSERT_EQ(vrksSubCRev_64f_I(Inf64, std::vector<Float64>{Inf64}.data(), 1), StatusOk);
}

TEST(FloatArithmetic, MulCByOneKeepsBitsAndByZeroWritesPositiveZeros) {
  // The inputs are those that plain multiplication by zero would not turn into +0: a NaN stays
  // NaN, -inf * 0 is NaN, and -0 or -3 times +0 is -0.
  const std::vector<Float32> x = {-0.0F, std::bit_cast<Float32>(0xFFC05678), -Inf32, -3};
  std::vector<Float32> y = x;
  ASSERT_EQ(vrksMulC_32f_I(1.0F, y.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(y, x));
  // A constant of -0 counts as zero too, and the result is still +0 for each element, the NaN and
  // the infinity included.
  ASSERT_EQ(vrksMulC_32f_I(-0.0F, y.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(y, std::vector<Float32>(4)));
  std::vector<Float64> d = {2, -Inf64, NaN<Float64>};
  ASSERT_EQ(vrksMulC_64f(d.data(), 0.0, d.data(), 3), StatusOk);
  EXPECT_TRUE(SameBits(d, std::vector<Float64>(3)));
  // A NaN constant takes no shortcut.
  std::vector<Float64> e = {0};
  ASSERT_EQ(vrksMulC_64f_I(NaN<Float64>, e.data(), 1), StatusOk);
  EXPECT_TRUE(std::isnan(e[0]));
  // The unchecked form keeps the contract.
  MulC(x.data(), 0.5F, y.data(), 4);
  EXPECT_EQ(y[3], -1.5F);
}

TEST(FloatArithmetic, MulCByZeroClearsMoreThanTwoGibibytes) {
#if SIZE_MAX == UINT32_MAX
  GTEST_SKIP() << "no room for the array";
#else
  // 2^28 + 1 elements of 8 bytes are 2^31 + 8 bytes, just past what a signed 32-bit byte count can
  // hold, while the element count still fits an int.
  constexpr int Len = 268435457;
  // new Float64[Len] without parentheses leaves the elements uninitialised, which spares a pass
  // over two gibibytes. Only the three elements set on the next line may be read before the call.
  const std::unique_ptr<Float64[]> x(new Float64[Len]);
  x[0] = x[Len / 2] = x[Len - 1] = 1;
  ASSERT_EQ(vrksMulC_64f_I(0.0, x.get(), Len), StatusOk);
  // The first, middle and last elements each held 1, so a clear that stopped short at any of them
  // would leave a positive sum.
  EXPECT_EQ(x[0] + x[Len / 2] + x[Len - 1], 0);
#endif
}

TEST(FloatArithmetic, ComplexFloat32ProductsRoundOnce) {
  // The real part is (1 + 2^-12)² - 1 = 2^-11 + 2^-24. In Float32 the square alone would round to
  // 1 + 2^-11, and the subtraction would then lose the 2^-24. The imaginary part is 2(1 + 2^-12) =
  // 2 + 2^-11.
  const ComplexFloat32 a = {1 + 0x1p-12F, 1};
  std::vector<ComplexFloat32> p(1);
  ASSERT_EQ(vrksMul_32fc(&a, &a, p.data(), 1), StatusOk);
  EXPECT_TRUE(SameBits(p, {{0x1p-11F + 0x1p-24F, 2 + 0x1p-11F}}));
  ASSERT_EQ(vrksMulC_32fc(&a, a, p.data(), 1), StatusOk);
  EXPECT_TRUE(SameBits(p, {{0x1p-11F + 0x1p-24F, 2 + 0x1p-11F}}));

  // Against the definition, on every length that the vector loop and its remainder see, at any register width.
  for (int len = 1; len < 136; ++len) {
    const std::vector<ComplexFloat32> x = Noise<ComplexFloat32>(len, 1), y = Noise<ComplexFloat32>(len, 2);
    std::vector<ComplexFloat32> expected(len), actual = y;
    for (int i = 0; i < len; ++i) {
      // A product of two 24-bit significands needs at most 48 bits, so it is exact in Float64.
      // Rounding is left to the one sum and the narrowing to Float32, and a fused multiply-add
      // gives the same bits, which is why a bitwise comparison is fair.
      expected[i] = {Float32(Float64{x[i].re} * y[i].re - Float64{x[i].im} * y[i].im),
                     Float32(Float64{x[i].re} * y[i].im + Float64{x[i].im} * y[i].re)};
    }
    ASSERT_EQ(vrksMul_32fc_I(x.data(), actual.data(), len), StatusOk);
    ASSERT_TRUE(SameBits(actual, expected)) << len;
    Mul(x.data(), y.data(), actual.data(), size_t(len));
    ASSERT_TRUE(SameBits(actual, expected)) << len;
    for (int i = 0; i < len; ++i) {
      // The constant form is the same definition with y[0] in place of y[i]. y is const and the
      // in-place call above wrote to its copy, so y[0] still holds the original value.
      expected[i] = {Float32(Float64{x[i].re} * y[0].re - Float64{x[i].im} * y[0].im),
                     Float32(Float64{x[i].re} * y[0].im + Float64{x[i].im} * y[0].re)};
    }
    ASSERT_EQ(vrksMulC_32fc(x.data(), y[0], actual.data(), len), StatusOk);
    ASSERT_TRUE(SameBits(actual, expected)) << len;

    // The same pairs after a real bin, with the second operand conjugated.
    std::vector<Float32> packed = {0.5F}, conjugated = {3};
    for (int i = 0; i < len; ++i) {
      packed.insert(packed.end(), {x[i].re, x[i].im});
      conjugated.insert(conjugated.end(), {y[i].re, y[i].im});
      // This is x·conj(y): against the plain product, the sign of each term with y.im is flipped.
      // The in-place operand is the one conjugated, so swapping the roles would negate the
      // imaginary part.
      expected[i] = {Float32(Float64{x[i].re} * y[i].re + Float64{x[i].im} * y[i].im),
                     Float32(Float64{x[i].im} * y[i].re - Float64{x[i].re} * y[i].im)};
    }
    // The packed length is 1 + 2·len, always odd, so there is one real bin at the front, 0.5 · 3 =
    // 1.5, and none at the end.
    ASSERT_EQ(vrksMulPackConj_32f_I(packed.data(), conjugated.data(), Length(packed)), StatusOk);
    ASSERT_EQ(conjugated[0], 1.5F);
    // The pairs start at index 1 and lie as re, im, re, im, the layout of a ComplexFloat32 array,
    // so the raw bytes can be compared directly.
    ASSERT_EQ(std::memcmp(&conjugated[1], expected.data(), expected.size() * sizeof(ComplexFloat32)), 0) << len;
  }
}

// Intermediate products may leave the Float64 range while the result does not. (1e200 + 1e200i)²
// has the real part 1e400 - 1e400, which must be 0 and not inf - inf = NaN; its imaginary part
// 2e400 does overflow to infinity.
TEST(FloatArithmetic, ComplexFloat64ProductsHaveTheExponentRangeTheyNeed) {
  std::vector<ComplexFloat64> x = {{1e200, 1e200}, {1e-200, 1e-200}, {Inf64, 0}, {3, 4}};
  std::vector<ComplexFloat64> y = {{1e200, 1e200}, {1e300, -1e300}, {1, 1}, {1e308, 1e308}};
  ASSERT_EQ(vrksMul_64fc_I(x.data(), y.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(std::vector(y.begin(), y.begin() + 2), {{0, Inf64}, {2e100, 0}}));
  EXPECT_EQ(y[2].re, Inf64);
  EXPECT_EQ(y[2].im, Inf64);
  EXPECT_EQ(y[3].re, -1e308);  // Where the double product would have been inf - inf.
  // 3e308 + 4e308 = 7e308 is beyond the largest Float64, about 1.8e308, so here the true result
  // itself overflows.
  EXPECT_EQ(y[3].im, Inf64);
  ComplexFloat64 z = {1e200, 1e200};
  // Multiplying by the conjugate swaps the roles: the real part 2e400 overflows, and the imaginary
  // part is 1e400 - 1e400 = 0.
  ASSERT_EQ(vrksMulC_64fc_I({1e200, -1e200}, &z, 1), StatusOk);
  EXPECT_EQ(z.re, Inf64);
  EXPECT_EQ(z.im, 0);
}

TEST(FloatArithmetic, PackedProductsFindTheirBins) {
  // Real bins hold 2, pairs (0, 1); the product of a bin with itself is 4, of a pair -1 + 0i.
  const auto product = [](auto function, std::vector<Float32> x) {
    // Both sources and the destination are one array, so this also tests full aliasing. A failed
    // call returns an empty vector, which matches none of the expected values.
    if (function(x.data(), x.data(), x.data(), Length(x)) != StatusOk) return std::vector<Float32>{};
    return x;
  };
  EXPECT_EQ(product(vrksMulPack_32f, {2}), (std::vector<Float32>{4}));
  EXPECT_EQ(product(vrksMulPerm_32f, {2, 2}), (std::vector<Float32>{4, 4}));
  // With an even length there are two real bins. Pack puts them at the two ends and the pairs
  // between; Perm puts both in front, as the next line shows.
  EXPECT_EQ(product(vrksMulPack_32f, {2, 0, 1, 2}), (std::vector<Float32>{4, -1, 0, 4}));
  EXPECT_EQ(product(vrksMulPerm_32f, {2, 2, 0, 1}), (std::vector<Float32>{4, 4, -1, 0}));
  // An odd length has a single real bin, at the front, so Pack and Perm describe the same layout
  // and must agree.
  EXPECT_EQ(product(vrksMulPack_32f, {2, 0, 1, 0, 1}), (std::vector<Float32>{4, -1, 0, -1, 0}));
  EXPECT_EQ(product(vrksMulPerm_32f, {2, 0, 1, 0, 1}), (std::vector<Float32>{4, -1, 0, -1, 0}));

  std::vector<Float64> d = {2, 2, 0, 1};
  MulPerm(d.data(), d.data(), d.data(), 4);
  EXPECT_EQ(d, (std::vector<Float64>{4, 4, -1, 0}));
  const std::vector<Float64> s = {3, 1e200, 1e200, 5};
  std::vector<Float64> t = s;
  ASSERT_EQ(vrksMulPack_64f_I(s.data(), t.data(), 4), StatusOk);
  // The pair squares to 0 + 2e400i, so packed Float64 products need the same wide intermediate
  // range as the complex ones. The bins at the ends are 3² and 5².
  EXPECT_TRUE(SameBits(t, {9, 0, Inf64, 25}));
}

/// a = (2, 3, 1, 4) and b = (5, 1, 2, 3): Pack multiplies 2·5 and 4·3 and (3 + i)(1 + 2i) = 1 + 7i; Perm multiplies
/// 2·5 and 3·1 and (1 + 4i)(2 + 3i) = -10 + 11i.
const std::vector<Float64> PackProducts = {10, 1, 7, 12}, PermProducts = {10, 3, -10, 11};

// Runs the out-of-place form first, which leaves a and b intact, then the in-place form, which
// replaces b. The values are small integers, so the results are exact in each T used and can be
// compared with ==.
template <class T, class Out, class In>
void ExpectPacked(Out out, In in, const std::vector<Float64>& expected, const char* name) {
  std::vector<T> a = {2, 3, 1, 4}, b = {5, 1, 2, 3}, d(4);
  ASSERT_EQ(out(a.data(), b.data(), d.data(), 4), StatusOk) << name;
  EXPECT_EQ(d, std::vector<T>(expected.begin(), expected.end())) << name;
  ASSERT_EQ(in(a.data(), b.data(), 4), StatusOk) << name;
  EXPECT_EQ(b, std::vector<T>(expected.begin(), expected.end())) << name << " in place";
}

TEST(FloatArithmetic, EveryPackedFormFindsItsLayout) {
  ExpectPacked<Float32>(vrksMulPack_32f, vrksMulPack_32f_I, PackProducts, "MulPack_32f");
  ExpectPacked<Float32>(vrksMulPerm_32f, vrksMulPerm_32f_I, PermProducts, "MulPerm_32f");
  ExpectPacked<Float64>(vrksMulPack_64f, vrksMulPack_64f_I, PackProducts, "MulPack_64f");
  ExpectPacked<Float64>(vrksMulPerm_64f, vrksMulPerm_64f_I, PermProducts, "MulPerm_64f");
  // At scale factor 0 the Int16 products are the same.
  const auto unscaled = [](auto f) { return [f](auto... args) { return f(args..., 0); }; };
  // The scaled exports take a scale factor as their last argument. The wrapper appends 0, giving
  // them the call shape that ExpectPacked uses for the float forms.
  ExpectPacked<Int16>(unscaled(vrksMulPack_16s_Sfs), unscaled(vrksMulPack_16s_ISfs), PackProducts, "MulPack_16s");
  ExpectPacked<Int16>(unscaled(vrksMulPerm_16s_Sfs), unscaled(vrksMulPerm_16s_ISfs), PermProducts, "MulPerm_16s");
}

TEST(FloatArithmetic, MulPackConjConjugatesTheInPlaceOperand) {
  std::vector<Float32> x = {3, 0, 1, 2, -2};
  // x·conj(x) is |x|² with a zero imaginary part: the pair (0, 1) gives 1 and (2, -2) gives 4 + 4
  // = 8. SameBits also requires that zero to be +0.
  const std::vector<Float32> power = {9, 1, 0, 4 + 4, 0};
  ASSERT_EQ(vrksMulPackConj_32f_I(x.data(), x.data(), 5), StatusOk);
  EXPECT_TRUE(SameBits(x, power));
  // Length 4 adds a real bin at the end, which must be multiplied as a real number: i·conj(i) = 1
  // + 0i in the middle, 1·1 at either end.
  const std::vector<Float32> s = {1, 0, 1, 1};
  std::vector<Float32> d = {1, 0, 1, 1};
  ASSERT_EQ(vrksMulPackConj_32f_I(s.data(), d.data(), 4), StatusOk);
  EXPECT_EQ(d, (std::vector<Float32>{1, 1, 0, 1}));
  std::vector<Float64> e = {1, 3, 4, 1, 2};
  // Unequal operands show which one is conjugated: i·conj(3 + 4i) = 4 + 3i, while conj(i)·(3 + 4i)
  // would be 4 - 3i.
  MulPackConj(std::vector<Float64>{1, 0, 1, 0, 1}.data(), e.data(), 5);
  EXPECT_EQ(e, (std::vector<Float64>{1, 4, 3, 2, 1}));
  std::vector<Float64> y = {3, 0, 1, 2, -2};
  ASSERT_EQ(vrksMulPackConj_64f_I(y.data(), y.data(), 5), StatusOk);
  EXPECT_TRUE(SameBits(y, std::vector<Float64>(power.begin(), power.end())));
}

TEST(FloatArithmetic, AddProductFormsTheSumInDoublePrecision) {
  // -1 + (1 + 2^-12)² is 2^-11 + 2^-24. Rounding the product to Float32 before adding would drop
  // the 2^-24.
  const std::vector<Float32> a = {1 + 0x1p-12F, Inf32};
  std::vector<Float32> acc = {-1, 0};
  ASSERT_EQ(vrksAddProduct_32f(a.data(), a.data(), acc.data(), 1), StatusOk);
  EXPECT_EQ(acc[0], 0x1p-11F + 0x1p-24F);
  acc = {-1, 0};
  // Unlike MulC, a zero constant does not clear or skip anything: inf · 0 is NaN and must reach
  // the accumulator, while the finite element leaves -1 unchanged.
  ASSERT_EQ(vrksAddProductC_32f(a.data(), 0.0F, acc.data(), 2), StatusOk);
  EXPECT_EQ(acc[0], -1);
  EXPECT_TRUE(std::isnan(acc[1]));
  acc = {-1, 0};
  AddProductC(a.data(), 1 + 0x1p-12F, acc.data(), 1);
  EXPECT_EQ(acc[0], 0x1p-11F + 0x1p-24F);

  std::vector<Float64> big = {1e300, 1e-300};
  std::vector<Float64> sum = {-Inf64, 0};
  ASSERT_EQ(vrksAddProduct_64f(big.data(), big.data(), sum.data(), 2), StatusOk);
  EXPECT_EQ(sum[0], -Inf64);  // 1e600 - inf, not inf - inf.
  std::vector<ComplexFloat64> z = {{1e200, 1e200}}, w = {{1, 0}};
  // The square is 0 + 2e400i. Its real part must cancel to 0 before 1 is added, and only the
  // imaginary part overflows.
  ASSERT_EQ(vrksAddProduct_64fc(z.data(), z.data(), w.data(), 1), StatusOk);
  EXPECT_TRUE(SameBits(w, {{1, Inf64}}));
  std::vector<ComplexFloat32> c = {{1 + 0x1p-12F, 1}}, cw = {{-1, 1}};
  ASSERT_EQ(vrksAddProduct_32fc(c.data(), c.data(), cw.data(), 1), StatusOk);
  EXPECT_TRUE(SameBits(cw, {{-1 + 0x1p-11F + 0x1p-24F, 3 + 0x1p-11F}}));
}

TEST(FloatArithmetic, ZeroDivisorsGiveFixedValuesAndAWarning) {
  const std::vector<Float32> divisors = {0, -0.0F, 0, 0, NaN<Float32>, 4};
  const std::vector<Float32> dividends = {1, 1, -1, 0, 1, 2};
  // The sign of a zero divisor is ignored: 1 / -0 gives +inf, not the IEEE -inf, and the dividend
  // alone sets the sign. 0 / 0 gives DefaultNaN. A NaN divisor is not a zero divisor and yields
  // NaN.
  const std::vector<Float32> expected = {Inf32, Inf32, -Inf32, DefaultNaN<Float32>, NaN<Float32>, 0.5F};
  std::vector<Float32> q(6);
  // The zero divisors bring a warning, not a refusal: the whole output is still written, including
  // the ordinary 2 / 4 after them.
  ASSERT_EQ(vrksDiv_32f(divisors.data(), dividends.data(), q.data(), 6), StatusWarnZeroDivisor);
  EXPECT_TRUE(SameBits(q, expected));
  // In place on the divisors: they are all read first.
  q = divisors;
  // The unchecked form has no status; its return value tells whether a zero divisor was met. The
  // call below divides 1 by 1 and returns false.
  EXPECT_TRUE(Div(q.data(), dividends.data(), q.data(), 6));
  EXPECT_TRUE(SameBits(q, expected));
  EXPECT_FALSE(Div(dividends.data(), dividends.data(), q.data(), 1));

  std::vector<Float64> d = {2, 0};
  ASSERT_EQ(vrksDiv_64f_I(std::vector<Float64>{4, 0}.data(), d.data(), 2), StatusWarnZeroDivisor);
  EXPECT_TRUE(SameBits(d, {0.5, DefaultNaN<Float64>}));
  ASSERT_EQ(vrksDiv_64f_I(std::vector<Float64>{4}.data(), d.data(), 1), StatusOk);

  std::vector<ComplexFloat32> z = {{1, 1}};
  ASSERT_EQ(vrksDiv_32fc_I(std::vector<ComplexFloat32>{{0, 0}}.data(), z.data(), 1), StatusWarnZeroDivisor);
  // A complex zero divisor gives DefaultNaN in both parts even for a nonzero dividend, where the
  // real form would give an infinity.
  EXPECT_TRUE(SameBits(z, {{DefaultNaN<Float32>, DefaultNaN<Float32>}}));
}

TEST(FloatArithmetic, ComplexQuotientsHaveTheExponentRangeTheyNeed) {
  // The squared magnitude of a divisor can leave the Float64 range though the quotient is
  // ordinary: 1e-200 squared underflows to 0 and 1e200 squared overflows. The third pair checks
  // the direction: (2 + 4i) / 2i = 2 - i.
  const std::vector<ComplexFloat64> divisors = {{1e-200, 0}, {1e200, 0}, {0, 2}, {1e300, 1e300}};
  const std::vector<ComplexFloat64> dividends = {{1e-200, 1e-200}, {1e200, 0}, {2, 4}, {1e300, -1e300}};
  std::vector<ComplexFloat64> q(4);
  ASSERT_EQ(vrksDiv_64fc(divisors.data(), dividends.data(), q.data(), 4), StatusOk);
  EXPECT_TRUE(SameBits(q, {{1, 1}, {1, 0}, {2, -1}, {0, -1}}));
  std::vector<ComplexFloat32> z = {{3, 4}};
  // The destination is the dividend here, so both parts of z must be read before either is
  // written: (3 + 4i) / i = 4 - 3i.
  ASSERT_EQ(vrksDiv_32fc(std::vector<ComplexFloat32>{{0, 1}}.data(), z.data(), z.data(), 1), StatusOk);
  EXPECT_TRUE(SameBits(z, {{4, -3}}));
}

TEST(FloatArithmetic, DivCRevDividesTheConstant) {
  std::vector<Float32> x = {2, -2, 0};
  // The constant -0 acts as +0, so the divisor alone sets the sign of the result: 2 gives +0 and
  // -2 gives -0. The third element is 0 / 0.
  ASSERT_EQ(vrksDivCRev_32f_I(-0.0F, x.data(), 3), StatusWarnZeroDivisor);
  EXPECT_TRUE(SameBits(x, {0.0F, -0.0F, DefaultNaN<Float32>}));
  x = {0, 4};
  ASSERT_EQ(vrksDivCRev_32f(x.data(), -3.0F, x.data(), 2), StatusWarnZeroDivisor);
  EXPECT_TRUE(SameBits(x, {-Inf32, -0.75F}));
}

/// Every float export on values whose results are exact, against the same operation written here.
template <class T>
struct Wiring {
  using P = Part<T>;
  // Drops the imaginary part for real types, so one table of values serves all four element types.
  static T Of(P re, P im) {
    if constexpr (IsComplex<T>)
      return T{re, im};
    else
      return re;
  }
  static T Add(T a, T b) {
    return EachPart([](P p, P q) { return P(p + q); }, a, b);
  }
  static T Sub(T a, T b) {
    return EachPart([](P p, P q) { return P(p - q); }, a, b);
  }
  // Plain arithmetic in T's own precision is enough as a reference, because the operands below are
  // small and have few significant bits, so nothing rounds.
  static T Mul(T a, T b) {
    if constexpr (IsComplex<T>)
      return T{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
    else
      return a * b;
  }
  static T Div(T a, T d) {  // |d|² is a power of two
    if constexpr (IsComplex<T>) {
      // With y = 3 + 2i and d = -4 + 4i, n is 32 and the quotient is -4/32 - 20/32 i = -0.125 -
      // 0.625i, exact in binary. A value of n that is not a power of two could round differently
      // from the export.
      const P n = d.re * d.re + d.im * d.im;
      return T{(a.re * d.re + a.im * d.im) / n, (a.im * d.re - a.re * d.im) / n};
    } else {
      return a / d;
    }
  }

  const std::vector<T> x = {Of(2, 1), Of(-4, 3), Of(8, -2), Of(0.5, 6), Of(3, 0)};
  const std::vector<T> y = {Of(1, -1), Of(3, 2), Of(-2, 4), Of(6, 0.25), Of(-1, 5)};
  // None of these is zero, since Expect demands StatusOk and a zero divisor would return the
  // warning. The real parts are powers of two up to sign, which keeps the real quotients exact as
  // well.
  const std::vector<T> divisors = {Of(2, 0), Of(-4, 4), Of(-0.5, 0), Of(2, -2), Of(8, 0)};
  const T c = Of(1.5, -2), d = IsComplex<T> ? Of(0, 2) : Of(4, 0);
  std::vector<T> out = std::vector<T>(5);

  template <class F>
  void Expect(const char* name, F expected, StatusCode status) {
    // The export has already run when Expect is entered, because its status is an argument, so out
    // holds the results. A failed ASSERT leaves only this function, and the remaining forms are
    // still tested.
    ASSERT_EQ(status, StatusOk) << name;
    for (size_t i = 0; i < x.size(); ++i) EXPECT_EQ(out[i], expected(i)) << name << " element " << i;
  }
  /// out = y, then the in-place form.
  std::vector<T>& Y() { return out = y; }
  // Refills out with the inputs and returns out itself, so an in-place export starts from fresh
  // operands and leaves its results where Expect reads them. Y does the same for the two-vector
  // forms.
  std::vector<T>& X() { return out = x; }
};

// A macro because the suffix s must be pasted into the export names and the failure messages. The
// lambdas fix the operand order: Sub is y - x and Div is y / dv, with the first pointer on the
// right-hand side. Constants come second in the out-of-place forms and first in the in-place ones.
// The braces give each expansion its own w.
#define VRKS_EXPECT_WIRING(T, s)                                                                                      \
  {                                                                                                                   \
    Wiring<T> w;                                                                                                      \
    using W = Wiring<T>;                                                                                              \
    const auto& x = w.x;                                                                                              \
    const auto& y = w.y;                                                                                              \
    const auto& dv = w.divisors;                                                                                      \
    const int n = Length(x);                                                                                          \
    w.Expect(                                                                                                         \
        "Add_" #s, [&](size_t i) { return W::Add(y[i], x[i]); }, vrksAdd_##s(x.data(), y.data(), w.out.data(), n));   \
    w.Expect(                                                                                                         \
        "Add_" #s "_I", [&](size_t i) { return W::Add(y[i], x[i]); }, vrksAdd_##s##_I(x.data(), w.Y().data(), n));    \
    w.Expect(                                                                                                         \
        "Sub_" #s, [&](size_t i) { return W::Sub(y[i], x[i]); }, vrksSub_##s(x.data(), y.data(), w.out.data(), n));   \
    w.Expect(                                                                                                         \
        "Sub_" #s "_I", [&](size_t i) { return W::Sub(y[i], x[i]); }, vrksSub_##s##_I(x.data(), w.Y().data(), n));    \
    w.Expect(                                                                                                         \
        "Mul_" #s, [&](size_t i) { return W::Mul(x[i], y[i]); }, vrksMul_##s(x.data(), y.data(), w.out.data(), n));   \
    w.Expect(                                                                                                         \
        "Mul_" #s "_I", [&](size_t i) { return W::Mul(x[i], y[i]); }, vrksMul_##s##_I(x.data(), w.Y().data(), n));    \
    w.Expect(                                                                                                         \
        "Div_" #s, [&](size_t i) { return W::Div(y[i], dv[i]); }, vrksDiv_##s(dv.data(), y.data(), w.out.data(), n)); \
    w.Expect(                                                                                                         \
        "Div_" #s "_I", [&](size_t i) { return W::Div(y[i], dv[i]); }, vrksDiv_##s##_I(dv.data(), w.Y().data(), n));  \
    w.Expect(                                                                                                         \
        "AddC_" #s, [&](size_t i) { return W::Add(x[i], w.c); }, vrksAddC_##s(x.data(), w.c, w.out.data(), n));       \
    w.Expect(                                                                                                         \
        "AddC_" #s "_I", [&](size_t i) { return W::Add(x[i], w.c); }, vrksAddC_##s##_I(w.c, w.X().data(), n));        \
    w.Expect(                                                                                                         \
        "SubC_" #s, [&](size_t i) { return W::Sub(x[i], w.c); }, vrksSubC_##s(x.data(), w.c, w.out.data(), n));       \
    w.Expect(                                                                                                         \
        "SubC_" #s "_I", [&](size_t i) { return W::Sub(x[i], w.c); }, vrksSubC_##s##_I(w.c, w.X().data(), n));        \
    w.Expect(                                                                                                         \
        "SubCRev_" #s, [&](size_t i) { return W::Sub(w.c, x[i]); }, vrksSubCRev_##s(x.data(), w.c, w.out.data(), n)); \
    w.Expect(                                                                                                         \
        "SubCRev_" #s "_I", [&](size_t i) { return W::Sub(w.c, x[i]); }, vrksSubCRev_##s##_I(w.c, w.X().data(), n));  \
    w.Expect(                                                                                                         \
        "MulC_" #s, [&](size_t i) { return W::Mul(x[i], w.c); }, vrksMulC_##s(x.data(), w.c, w.out.data(), n));       \
    w.Expect(                                                                                                         \
        "MulC_" #s "_I", [&](size_t i) { return W::Mul(x[i], w.c); }, vrksMulC_##s##_I(w.c, w.X().data(), n));        \
    w.Expect(                                                                                                         \
        "DivC_" #s, [&](size_t i) { return W::Div(x[i], w.d); }, vrksDivC_##s(x.data(), w.d, w.out.data(), n));       \
    w.Expect(                                                                                                         \
        "DivC_" #s "_I", [&](size_t i) { return W::Div(x[i], w.d); }, vrksDivC_##s##_I(w.d, w.X().data(), n));        \
  }

TEST(FloatArithmetic, EveryFormIsWiredToItsOperation){VRKS_EXPECT_WIRING(Float32, 32f) VRKS_EXPECT_WIRING(Float64, 64f)
                                                          VRKS_EXPECT_WIRING(ComplexFloat32, 32fc)
                                                              VRKS_EXPECT_WIRING(ComplexFloat64, 64fc)}

TEST(FloatArithmetic, RefusesNullsAndEmptyVectors) {
  Float32 f = 1;
  ComplexFloat32 c{};
  ExpectRefusesNulls(vrksMulC_32f, &f, 2.0F, &f, 1);
  ExpectRefusesNulls(vrksMul_32fc, &c, &c, &c, 1);
  ExpectRefusesNulls(vrksMulPerm_32f, &f, &f, &f, 1);
  ExpectRefusesNulls(vrksMulPackConj_32f_I, &f, &f, 1);
  ExpectRefusesNulls(vrksAddProductC_32f, &f, 1.0F, &f, 1);
  ExpectRefusesNulls(vrksDiv_32f_I, &f, &f, 1);
  ExpectRefusesNulls(vrksDivCRev_32f, &f, 1.0F, &f, 1);
  // The pointers are valid, so the length alone must cause the refusal. Zero, -1 and INT_MIN are
  // covered; INT_MIN has no positive counterpart in an int, so a check that negated the length
  // would overflow.
  for (const StatusCode status :
       {vrksMulC_32f_I(1, &f, 0), vrksMul_32fc_I(&c, &c, -1), vrksMulPerm_32f_I(&f, &f, 0),
        vrksAddProductC_32f(&f, 1, &f, 0), vrksDiv_32f(&f, &f, &f, 0), vrksAdd_32f_I(&f, &f, INT_MIN)}) {
    EXPECT_EQ(status, StatusBadLength);
  }
}

}  // namespace
}  // namespace vrks::test

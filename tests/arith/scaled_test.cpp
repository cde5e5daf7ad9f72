// The integer forms with a scale factor, held against the definition: the exact result, computed here in long
// double (whose 64-bit significand holds every such result of 32-bit data), scaled, rounded and saturated.
#include <algorithm>

#include "common/rounding.h"

#include "support/support.h"

namespace vrks::test {
namespace {

// Holds one unrounded value per part, so a real type has one entry and a complex type has the real
// part first and the imaginary part second. The type depends on T just through its part count:
// Exact<Int16> and Exact<Int32> are the same type, which lets a definition written for 16-bit
// operands feed an Expected with a 32-bit destination.
template <class T>
using Exact = std::array<long double, PartCount<T>>;

/// exact · 2^-scaleFactor rounded half to even (the default rounding) and saturated to T.
template <class T>
T Rule(long double exact, int scaleFactor) {
  // The clamp comes before the negation because -INT_MIN overflows int. It changes no result: the
  // nonzero values tested here lie between 1 and 2^63 in magnitude, so at 200 they round to 0 and
  // at -200 they saturate. ldexpl changes just the exponent, so the one rounding is nearbyintl's:
  // 5 at scale factor 1 is 2.5 and gives 2, while 7 is 3.5 and gives 4.
  const long double rounded = nearbyintl(ldexpl(exact, -std::clamp(scaleFactor, -200, 200)));
  // Saturation must happen while the value is still a long double, since converting a floating
  // value outside T's range to an integer is undefined. For UInt8, 255 + 255 = 510 gives 255 at
  // scale factor 0 and also at 1, and -3 gives 0.
  return T(std::clamp<long double>(rounded, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// Turns an exact result into what the export must store. The parts of a complex value are rounded
// and saturated independently, so one may sit at its limit while the other is an ordinary number.
// D is the destination type, which may be wider than the operands.
template <class D>
D Expected(const Exact<D>& exact, int scaleFactor) {
  D d{};
  if constexpr (IsComplex<D>) {
    d = {Rule<Part<D>>(exact[0], scaleFactor), Rule<Part<D>>(exact[1], scaleFactor)};
  } else {
    d = Rule<D>(exact[0], scaleFactor);
  }
  return d;
}

/// Noise, then the values at the ends of the type and around zero in every combination of parts.
template <class T>
std::vector<T> Operands(unsigned seed) {
  // The noise fills indices 0 to 23, and the edge values follow as 100 entries from index 24.
  // ExpectRule picks its constants by that layout, so a change of the 24 here has to be made there
  // too.
  std::vector<T> values = Noise<T>(24, seed);
  using P = Part<T>;
  // For an unsigned P some entries coincide: Lowest is 0, P(-1) wraps to Highest and P(-2) to
  // Highest - 1. The repeats cost time but do no harm, and keeping ten entries keeps the index
  // arithmetic of ExpectRule the same for each type.
  const P edges[] = {Lowest<P>, Highest<P>, P(Lowest<P> + 1), P(Highest<P> - 1), 0, 1, P(-1), 2, P(-2), 3};
  for (const P a : edges) {
    for (const P b : edges) {
      if constexpr (IsComplex<T>) {
        values.push_back({a, b});
      } else {
        // For real types an odd seed stores the outer value and an even seed the inner one. Lists
        // made with an odd and an even seed therefore meet in every pair of edge values: index 24
        // + 10i + j holds edges[i] in one and edges[j] in the other. Two seeds of the same parity
        // would pair each edge value just with itself. Complex lists hold {a, b} at that index for
        // either seed.
        values.push_back(seed % 2 ? a : b);
      }
    }
  }
  return values;
}

/// run(x, y, dst, len, scaleFactor) against exact(x[i], y[i]) at every scale factor that matters and some that do
/// not. For a form with a constant, x holds one value, and the check runs for several.
template <class A, class B, class D, bool Constant = false, class Run, class Definition>
void ExpectRule(Run run, Definition exact, const char* name) {
  // Seeds 1 and 2 differ in parity, which Operands needs to pair real edge values in all
  // combinations.
  const std::vector<A> operands = Operands<A>(1);
  std::vector<B> y = Operands<B>(2);
  // The export and the check both read y at each index of x, so the two lengths must agree.
  y.resize(operands.size());
  std::vector<D> dst(operands.size());
  // Far outside the range of shifts that any result needs. INT_MIN and INT_MAX catch an
  // implementation that negates the scale factor or adds to it in int, and ±1000 one that shifts
  // by it without a bound.
  std::vector<int> scaleFactors = {INT_MIN, -1000, 1000, INT_MAX};
  // Runs from factors where even 1 saturates a 32-bit result to factors where 2^63 rounds to 0,
  // with each step between them.
  for (int sf = -70; sf <= 130; ++sf) scaleFactors.push_back(sf);
  std::vector<std::vector<A>> xs = {operands};
  // Filling a whole array with the constant lets the same loop serve both kinds of form: the
  // export receives x[0] and the definition reads x[i], which are equal.
  if (Constant) {
    // The first noise value and each edge value, alone and (for complex data) with itself.
    xs = {std::vector<A>(operands.size(), operands[0])};
    // A step of 10 moves the outer edge value and keeps the inner one at edges[0]. A real constant
    // thus takes each edge value once, and a complex one has an edge value as its real part beside
    // Lowest as its imaginary part.
    for (size_t i = 24; i < operands.size(); i += 10) xs.emplace_back(operands.size(), operands[i]);
    // A step of 11 moves both edge values together, from index 24 to 123, so a complex constant
    // becomes {a, a}. For real types these are the same constants as in the loop above.
    for (size_t i = 24; i < operands.size(); i += 11) xs.emplace_back(operands.size(), operands[i]);
  }
  for (const std::vector<A>& x : xs) {
    for (const int sf : scaleFactors) {
      // One dst serves all scale factors, so a form that also reads its destination has to have it
      // refilled inside run. A failed ASSERT returns from this function alone: the remaining forms
      // listed in the calling test still run.
      ASSERT_EQ(run(x.data(), y.data(), dst.data(), Length(dst), sf), StatusOk) << name;
      for (size_t i = 0; i < x.size(); ++i) {
        ASSERT_EQ(dst[i], Expected<D>(exact(x[i], y[i]), sf))
            << name << " of " << testing::PrintToString(x[i]) << " and " << testing::PrintToString(y[i]) << " at "
            << sf;
      }
    }
  }
}

// Widening each operand before the arithmetic is what makes the definitions exact. In Int32 the
// sum 2147483647 + 2147483647 would overflow, while here it is 4294967294.
long double L(auto x) { return static_cast<long double>(x); }

template <class T>
Exact<T> SumOf(T x, T y) {
  if constexpr (IsComplex<T>)
    return {L(y.re) + L(x.re), L(y.im) + L(x.im)};
  else
    return {L(y) + L(x)};
}
// Subtracts the first operand from the second, as the exports under test do: x = 3 and y = 10 give
// 7. Swapping the operands here would break each subtraction check whose result is not symmetric.
template <class T>
Exact<T> DifferenceOf(T x, T y) {
  if constexpr (IsComplex<T>)
    return {L(y.re) - L(x.re), L(y.im) - L(x.im)};
  else
    return {L(y) - L(x)};
}
// The branch order matters: a complex x implies a complex y, and a real x may still meet a complex
// y, whose two parts it then scales. With 32-bit parts each partial product is at most 2^62 in
// magnitude and their sum at most 2^63, so nothing is rounded here.
template <class A, class B>
Exact<B> ProductOf(A x, B y) {
  if constexpr (IsComplex<A>)
    return {L(x.re) * L(y.re) - L(x.im) * L(y.im), L(x.re) * L(y.im) + L(x.im) * L(y.re)};
  else if constexpr (IsComplex<B>)
    return {L(x) * L(y.re), L(x) * L(y.im)};
  else
    return {L(x) * L(y)};
}

// Each form as run(x, y, dst, len, scaleFactor), x being the first operand; the constant forms take x[0].
#define VECTORS(f) [](auto x, auto y, auto d, int n, int sf) { return f(x, y, d, n, sf); }
// The in-place form reads its second operand from d and overwrites it. Working on a copy keeps y
// intact for the definition, which reads it after the call, and for the calls at the next scale
// factors.
#define IN_PLACE(f)                           \
  [](auto x, auto y, auto d, int n, int sf) { \
    std::copy(y, y + n, d);                   \
    return f(x, d, n, sf);                    \
  }
// Here y is the array and x[0] the constant, which matches the order of the definitions: the
// constant is their first operand.
#define CONSTANT(f) [](auto x, auto y, auto d, int n, int sf) { return f(y, x[0], d, n, sf); }
// Copies y into d on each call, since the previous call left its results there. The constant comes
// first in these exports, ahead of the array.
#define CONSTANT_IN_PLACE(f)                  \
  [](auto x, auto y, auto d, int n, int sf) { \
    std::copy(y, y + n, d);                   \
    return f(x[0], d, n, sf);                 \
  }

// Covers each element type in the two-array placements. Of the constant forms some placements are
// missing here, such as the in-place AddC_32s, and are checked in
// EveryOtherPlacementIsWiredToItsOperation.
TEST(ScaledArithmetic, SumsFollowTheRule) {
  ExpectRule<UInt8, UInt8, UInt8>(VECTORS(vrksAdd_8u_Sfs), SumOf<UInt8>, "Add_8u");
  ExpectRule<UInt8, UInt8, UInt8>(IN_PLACE(vrksAdd_8u_ISfs), SumOf<UInt8>, "Add_8u_I");
  ExpectRule<Int16, Int16, Int16>(VECTORS(vrksAdd_16s_Sfs), SumOf<Int16>, "Add_16s");
  ExpectRule<Int16, Int16, Int16>(IN_PLACE(vrksAdd_16s_ISfs), SumOf<Int16>, "Add_16s_I");
  ExpectRule<UInt16, UInt16, UInt16>(VECTORS(vrksAdd_16u_Sfs), SumOf<UInt16>, "Add_16u");
  ExpectRule<UInt16, UInt16, UInt16>(IN_PLACE(vrksAdd_16u_ISfs), SumOf<UInt16>, "Add_16u_I");
  ExpectRule<Int32, Int32, Int32>(VECTORS(vrksAdd_32s_Sfs), SumOf<Int32>, "Add_32s");
  ExpectRule<Int32, Int32, Int32>(IN_PLACE(vrksAdd_32s_ISfs), SumOf<Int32>, "Add_32s_I");
  ExpectRule<ComplexInt16, ComplexInt16, ComplexInt16>(VECTORS(vrksAdd_16sc_Sfs), SumOf<ComplexInt16>, "Add_16sc");
  ExpectRule<ComplexInt16, ComplexInt16, ComplexInt16>(IN_PLACE(vrksAdd_16sc_ISfs), SumOf<ComplexInt16>, "16sc_I");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32>(VECTORS(vrksAdd_32sc_Sfs), SumOf<ComplexInt32>, "Add_32sc");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32>(IN_PLACE(vrksAdd_32sc_ISfs), SumOf<ComplexInt32>, "32sc_I");

  // The fourth template argument selects the constant mode. Without it x would vary along the
  // array while the export saw just x[0], and the comparison would fail.
  ExpectRule<UInt8, UInt8, UInt8, true>(CONSTANT(vrksAddC_8u_Sfs), SumOf<UInt8>, "AddC_8u");
  ExpectRule<UInt8, UInt8, UInt8, true>(CONSTANT_IN_PLACE(vrksAddC_8u_ISfs), SumOf<UInt8>, "AddC_8u_I");
  ExpectRule<Int16, Int16, Int16, true>(CONSTANT(vrksAddC_16s_Sfs), SumOf<Int16>, "AddC_16s");
  ExpectRule<Int16, Int16, Int16, true>(CONSTANT_IN_PLACE(vrksAddC_16s_ISfs), SumOf<Int16>, "AddC_16s_I");
  ExpectRule<UInt16, UInt16, UInt16, true>(CONSTANT(vrksAddC_16u_Sfs), SumOf<UInt16>, "AddC_16u");
  ExpectRule<UInt16, UInt16, UInt16, true>(CONSTANT_IN_PLACE(vrksAddC_16u_ISfs), SumOf<UInt16>, "AddC_16u_I");
  ExpectRule<Int32, Int32, Int32, true>(CONSTANT(vrksAddC_32s_Sfs), SumOf<Int32>, "AddC_32s");
  ExpectRule<ComplexInt16, ComplexInt16, ComplexInt16, true>(CONSTANT(vrksAddC_16sc_Sfs), SumOf<ComplexInt16>,
                                                             "AddC_16sc");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32, true>(CONSTANT_IN_PLACE(vrksAddC_32sc_ISfs), SumOf<ComplexInt32>,
                                                             "AddC_32sc_I");
}

TEST(ScaledArithmetic, DifferencesFollowTheRule) {
  ExpectRule<UInt8, UInt8, UInt8>(VECTORS(vrksSub_8u_Sfs), DifferenceOf<UInt8>, "Sub_8u");
  ExpectRule<Int16, Int16, Int16>(IN_PLACE(vrksSub_16s_ISfs), DifferenceOf<Int16>, "Sub_16s_I");
  ExpectRule<UInt16, UInt16, UInt16>(VECTORS(vrksSub_16u_Sfs), DifferenceOf<UInt16>, "Sub_16u");
  ExpectRule<UInt16, UInt16, UInt16>(IN_PLACE(vrksSub_16u_ISfs), DifferenceOf<UInt16>, "Sub_16u_I");
  ExpectRule<Int32, Int32, Int32>(VECTORS(vrksSub_32s_Sfs), DifferenceOf<Int32>, "Sub_32s");
  ExpectRule<ComplexInt16, ComplexInt16, ComplexInt16>(IN_PLACE(vrksSub_16sc_ISfs), DifferenceOf<ComplexInt16>,
                                                       "Sub_16sc_I");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32>(VECTORS(vrksSub_32sc_Sfs), DifferenceOf<ComplexInt32>,
                                                       "Sub_32sc");

  // x - val is the difference with val as the first operand; val - x swaps them.
  ExpectRule<UInt8, UInt8, UInt8, true>(CONSTANT(vrksSubC_8u_Sfs), DifferenceOf<UInt8>, "SubC_8u");
  ExpectRule<Int16, Int16, Int16, true>(CONSTANT_IN_PLACE(vrksSubC_16s_ISfs), DifferenceOf<Int16>, "SubC_16s_I");
  ExpectRule<UInt16, UInt16, UInt16, true>(CONSTANT(vrksSubC_16u_Sfs), DifferenceOf<UInt16>, "SubC_16u");
  ExpectRule<Int32, Int32, Int32, true>(CONSTANT(vrksSubC_32s_Sfs), DifferenceOf<Int32>, "SubC_32s");
  ExpectRule<ComplexInt16, ComplexInt16, ComplexInt16, true>(CONSTANT(vrksSubC_16sc_Sfs), DifferenceOf<ComplexInt16>,
                                                             "SubC_16sc");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32, true>(CONSTANT_IN_PLACE(vrksSubC_32sc_ISfs),
                                                             DifferenceOf<ComplexInt32>, "SubC_32sc_I");
  // Wraps a definition so that it gets its operands swapped, which turns element minus constant
  // into constant minus element. With constant 10 and element 3, DifferenceOf gives -7, which is 0
  // in UInt8, and the reversed one gives 7.
  const auto reversed = [](auto difference) { return [difference](auto x, auto y) { return difference(y, x); }; };
  ExpectRule<UInt8, UInt8, UInt8, true>(CONSTANT(vrksSubCRev_8u_Sfs), reversed(DifferenceOf<UInt8>), "SubCRev_8u");
  ExpectRule<Int16, Int16, Int16, true>(CONSTANT(vrksSubCRev_16s_Sfs), reversed(DifferenceOf<Int16>), "SubCRev_16s");
  ExpectRule<UInt16, UInt16, UInt16, true>(CONSTANT_IN_PLACE(vrksSubCRev_16u_ISfs), reversed(DifferenceOf<UInt16>),
                                           "SubCRev_16u_I");
  ExpectRule<Int32, Int32, Int32, true>(CONSTANT_IN_PLACE(vrksSubCRev_32s_ISfs), reversed(DifferenceOf<Int32>),
                                        "SubCRev_32s_I");
  ExpectRule<ComplexInt16, ComplexInt16, ComplexInt16, true>(CONSTANT(vrksSubCRev_16sc_Sfs),
                                                             reversed(DifferenceOf<ComplexInt16>), "SubCRev_16sc");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32, true>(CONSTANT(vrksSubCRev_32sc_Sfs),
                                                             reversed(DifferenceOf<ComplexInt32>), "SubCRev_32sc");
}

TEST(ScaledArithmetic, ProductsFollowTheRule) {
  ExpectRule<UInt8, UInt8, UInt8>(VECTORS(vrksMul_8u_Sfs), ProductOf<UInt8, UInt8>, "Mul_8u");
  ExpectRule<Int16, Int16, Int16>(VECTORS(vrksMul_16s_Sfs), ProductOf<Int16, Int16>, "Mul_16s");
  ExpectRule<Int16, Int16, Int16>(IN_PLACE(vrksMul_16s_ISfs), ProductOf<Int16, Int16>, "Mul_16s_I");
  ExpectRule<UInt16, UInt16, UInt16>(IN_PLACE(vrksMul_16u_ISfs), ProductOf<UInt16, UInt16>, "Mul_16u_I");
  ExpectRule<Int32, Int32, Int32>(VECTORS(vrksMul_32s_Sfs), ProductOf<Int32, Int32>, "Mul_32s");
  // The destination is wider than the operands: -32768 · -32768 = 2^30 fits Int32 at scale factor
  // 0, where the Int16 form saturates.
  ExpectRule<Int16, Int16, Int32>(VECTORS(vrksMul_16s32s_Sfs), ProductOf<Int16, Int16>, "Mul_16s32s");
  // Mixes an unsigned first operand with a signed second one, so treating both alike shows up.
  // 65535 · -32768 at scale factor 16 is -32767.5, which rounds to the even -32768 and still fits
  // Int16.
  ExpectRule<UInt16, Int16, Int16>(VECTORS(vrksMul_16u16s_Sfs), ProductOf<UInt16, Int16>, "Mul_16u16s");
  ExpectRule<ComplexInt16, ComplexInt16, ComplexInt16>(VECTORS(vrksMul_16sc_Sfs), ProductOf<ComplexInt16, ComplexInt16>,
                                                       "Mul_16sc");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32>(VECTORS(vrksMul_32sc_Sfs), ProductOf<ComplexInt32, ComplexInt32>,
                                                       "Mul_32sc");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32>(IN_PLACE(vrksMul_32sc_ISfs),
                                                       ProductOf<ComplexInt32, ComplexInt32>, "Mul_32sc_I");
  // A real array times a complex one: each x scales both parts of its y, through the second branch
  // of ProductOf.
  ExpectRule<Int32, ComplexInt32, ComplexInt32>(VECTORS(vrksMul_32s32sc_Sfs), ProductOf<Int32, ComplexInt32>,
                                                "Mul_32s32sc");
  ExpectRule<Int32, ComplexInt32, ComplexInt32>(IN_PLACE(vrksMul_32s32sc_ISfs), ProductOf<Int32, ComplexInt32>,
                                                "Mul_32s32sc_I");

  ExpectRule<UInt8, UInt8, UInt8, true>(CONSTANT_IN_PLACE(vrksMulC_8u_ISfs), ProductOf<UInt8, UInt8>, "MulC_8u_I");
  ExpectRule<Int16, Int16, Int16, true>(CONSTANT(vrksMulC_16s_Sfs), ProductOf<Int16, Int16>, "MulC_16s");
  ExpectRule<UInt16, UInt16, UInt16, true>(CONSTANT(vrksMulC_16u_Sfs), ProductOf<UInt16, UInt16>, "MulC_16u");
  ExpectRule<Int32, Int32, Int32, true>(CONSTANT_IN_PLACE(vrksMulC_32s_ISfs), ProductOf<Int32, Int32>, "MulC_32s_I");
  ExpectRule<ComplexInt16, ComplexInt16, ComplexInt16, true>(CONSTANT(vrksMulC_16sc_Sfs),
                                                             ProductOf<ComplexInt16, ComplexInt16>, "MulC_16sc");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32, true>(CONSTANT(vrksMulC_32sc_Sfs),
                                                             ProductOf<ComplexInt32, ComplexInt32>, "MulC_32sc");
  ExpectRule<ComplexInt32, ComplexInt32, ComplexInt32, true>(CONSTANT_IN_PLACE(vrksMulC_32sc_ISfs),
                                                             ProductOf<ComplexInt32, ComplexInt32>, "MulC_32sc_I");
}

// Every pair of complex Int32 values whose parts are edge values, in every region of the scale factor: products of
// the extremes, parts of -2^31, and the one imaginary part that needs the 65th bit, 2^63.
TEST(ScaledArithmetic, ComplexInt32ProductsAtTheirBounds) {
  using C32 = ComplexInt32;
  // Eight values for each part give 64 complex values, and thus 4,096 pairs. ExpectRule pairs a
  // complex edge value with its equal alone, so the mixed pairs are met here.
  const Int32 edges[] = {Lowest<Int32>, Highest<Int32>, Lowest<Int32> + 1, Highest<Int32> - 1, 0, 1, -1, 3};
  std::vector<C32> values;
  for (const Int32 re : edges)
    for (const Int32 im : edges) values.push_back({re, im});
  std::vector<C32> x, y;
  for (const C32 a : values) {
    for (const C32 b : values) x.push_back(a), y.push_back(b);
  }
  std::vector<C32> dst(x.size());
  // The factors stand on both sides of each change in the result. The part 2^63 saturates at 32,
  // where it is 2^31, fits at 33 as 2^30, is 1 at 63, and is a tie of 0.5 at 64 that goes to the
  // even 0. On the other side, at -31 the part -1 becomes exactly -2^31 while 1 saturates, and at
  // -30 both fit.
  const int scaleFactors[] = {INT_MIN, -64, -32, -31, -30, -1, 0, 1, 3, 31, 32, 33, 40, 62, 63, 64, 65, INT_MAX};
  for (const int sf : scaleFactors) {
    ASSERT_EQ(vrksMul_32sc_Sfs(x.data(), y.data(), dst.data(), Length(dst), sf), StatusOk);
    for (size_t i = 0; i < x.size(); ++i) {
      ASSERT_EQ(dst[i], Expected<C32>(ProductOf(x[i], y[i]), sf))
          << testing::PrintToString(x[i]) << " times " << testing::PrintToString(y[i]) << " at " << sf;
    }
    // Each of the 64 values also serves as the constant against all 64. The calls reuse dst, which
    // is longer than needed, so the length has to come from values.
    for (const C32 c : values) {
      ASSERT_EQ(vrksMulC_32sc_Sfs(values.data(), c, dst.data(), Length(values), sf), StatusOk);
      for (size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(dst[i], Expected<C32>(ProductOf(c, values[i]), sf))
            << testing::PrintToString(values[i]) << " times the constant " << testing::PrintToString(c) << " at " << sf;
      }
    }
  }
}

// Checks placements that the tests above mostly leave out, so that an export connected to the
// wrong operation or operand order is found. A subtraction with its operands swapped, for
// instance, differs from its definition on nearly all of the data.
TEST(ScaledArithmetic, EveryOtherPlacementIsWiredToItsOperation) {
  using C16 = ComplexInt16;
  using C32 = ComplexInt32;
  const auto reversed = [](auto difference) { return [difference](auto x, auto y) { return difference(y, x); }; };
  ExpectRule<UInt8, UInt8, UInt8>(IN_PLACE(vrksSub_8u_ISfs), DifferenceOf<UInt8>, "Sub_8u_I");
  ExpectRule<Int16, Int16, Int16>(VECTORS(vrksSub_16s_Sfs), DifferenceOf<Int16>, "Sub_16s");
  ExpectRule<Int32, Int32, Int32>(IN_PLACE(vrksSub_32s_ISfs), DifferenceOf<Int32>, "Sub_32s_I");
  ExpectRule<C16, C16, C16>(VECTORS(vrksSub_16sc_Sfs), DifferenceOf<C16>, "Sub_16sc");
  ExpectRule<C32, C32, C32>(IN_PLACE(vrksSub_32sc_ISfs), DifferenceOf<C32>, "Sub_32sc_I");
  ExpectRule<UInt8, UInt8, UInt8>(IN_PLACE(vrksMul_8u_ISfs), ProductOf<UInt8, UInt8>, "Mul_8u_I");
  ExpectRule<UInt16, UInt16, UInt16>(VECTORS(vrksMul_16u_Sfs), ProductOf<UInt16, UInt16>, "Mul_16u");
  ExpectRule<Int32, Int32, Int32>(IN_PLACE(vrksMul_32s_ISfs), ProductOf<Int32, Int32>, "Mul_32s_I");
  ExpectRule<C16, C16, C16>(IN_PLACE(vrksMul_16sc_ISfs), ProductOf<C16, C16>, "Mul_16sc_I");
  ExpectRule<C32, C32, C32>(VECTORS(vrksMul_32sc_Sfs), ProductOf<C32, C32>, "Mul_32sc");

  ExpectRule<Int32, Int32, Int32, true>(CONSTANT_IN_PLACE(vrksAddC_32s_ISfs), SumOf<Int32>, "AddC_32s_I");
  ExpectRule<C16, C16, C16, true>(CONSTANT_IN_PLACE(vrksAddC_16sc_ISfs), SumOf<C16>, "AddC_16sc_I");
  ExpectRule<C32, C32, C32, true>(CONSTANT(vrksAddC_32sc_Sfs), SumOf<C32>, "AddC_32sc");
  ExpectRule<UInt8, UInt8, UInt8, true>(CONSTANT_IN_PLACE(vrksSubC_8u_ISfs), DifferenceOf<UInt8>, "SubC_8u_I");
  ExpectRule<Int16, Int16, Int16, true>(CONSTANT(vrksSubC_16s_Sfs), DifferenceOf<Int16>, "SubC_16s");
  ExpectRule<UInt16, UInt16, UInt16, true>(CONSTANT_IN_PLACE(vrksSubC_16u_ISfs), DifferenceOf<UInt16>, "SubC_16u_I");
  ExpectRule<Int32, Int32, Int32, true>(CONSTANT_IN_PLACE(vrksSubC_32s_ISfs), DifferenceOf<Int32>, "SubC_32s_I");
  ExpectRule<C16, C16, C16, true>(CONSTANT_IN_PLACE(vrksSubC_16sc_ISfs), DifferenceOf<C16>, "SubC_16sc_I");
  ExpectRule<C32, C32, C32, true>(CONSTANT(vrksSubC_32sc_Sfs), DifferenceOf<C32>, "SubC_32sc");
  ExpectRule<UInt8, UInt8, UInt8, true>(CONSTANT_IN_PLACE(vrksSubCRev_8u_ISfs), reversed(DifferenceOf<UInt8>),
                                        "SubCRev_8u_I");
  ExpectRule<Int16, Int16, Int16, true>(CONSTANT_IN_PLACE(vrksSubCRev_16s_ISfs), reversed(DifferenceOf<Int16>),
                                        "SubCRev_16s_I");
  ExpectRule<UInt16, UInt16, UInt16, true>(CONSTANT(vrksSubCRev_16u_Sfs), reversed(DifferenceOf<UInt16>),
                                           "SubCRev_16u");
  ExpectRule<Int32, Int32, Int32, true>(CONSTANT(vrksSubCRev_32s_Sfs), reversed(DifferenceOf<Int32>), "SubCRev_32s");
  ExpectRule<C16, C16, C16, true>(CONSTANT_IN_PLACE(vrksSubCRev_16sc_ISfs), reversed(DifferenceOf<C16>),
                                  "SubCRev_16sc_I");
  ExpectRule<C32, C32, C32, true>(CONSTANT_IN_PLACE(vrksSubCRev_32sc_ISfs), reversed(DifferenceOf<C32>),
                                  "SubCRev_32sc_I");
  ExpectRule<UInt8, UInt8, UInt8, true>(CONSTANT(vrksMulC_8u_Sfs), ProductOf<UInt8, UInt8>, "MulC_8u");
  ExpectRule<Int16, Int16, Int16, true>(CONSTANT_IN_PLACE(vrksMulC_16s_ISfs), ProductOf<Int16, Int16>, "MulC_16s_I");
  ExpectRule<UInt16, UInt16, UInt16, true>(CONSTANT_IN_PLACE(vrksMulC_16u_ISfs), ProductOf<UInt16, UInt16>,
                                           "MulC_16u_I");
  ExpectRule<Int32, Int32, Int32, true>(CONSTANT(vrksMulC_32s_Sfs), ProductOf<Int32, Int32>, "MulC_32s");
  ExpectRule<C16, C16, C16, true>(CONSTANT_IN_PLACE(vrksMulC_16sc_ISfs), ProductOf<C16, C16>, "MulC_16sc_I");
  ExpectRule<C32, C32, C32, true>(CONSTANT(vrksMulC_32sc_Sfs), ProductOf<C32, C32>, "MulC_32sc");
}

/// The accumulator of element i: 3 - x[i] saturated, so that the sum differs from the product.
template <class D>
D Accumulator(Int64 x) {
  // The subtraction is done in Int64 because 3 - x can leave the range of D: x = -32768 gives
  // 32771, which becomes 32767 for Int16 and stays 32771 for Int32. Being a function of x alone,
  // the starting value can be computed again for the check after the export has overwritten it.
  return D(std::clamp<Int64>(3 - x, Lowest<D>, Highest<D>));
}

TEST(ScaledArithmetic, AccumulationScalesTheWholeSum) {
  const auto accumulate = [](auto f) {
    return [f](auto x, auto y, auto d, int n, int sf) {
      // The destination is an input as well, so it is set anew before each call; otherwise the
      // results at one scale factor would become the accumulators of the next. The element type is
      // taken from d, as the clamp depends on it.
      for (int i = 0; i < n; ++i) d[i] = Accumulator<std::remove_reference_t<decltype(d[0])>>(x[i]);
      return f(x, y, d, n, sf);
    };
  };
  // The accumulator enters unscaled and the scale factor applies to the total. With x = 1, y = 4
  // and accumulator 2 at scale factor 1, the result is 6 / 2 = 3; scaling the product alone would
  // give 2 + 2 = 4.
  const auto exact = [](auto x, auto y, auto acc) { return Exact<decltype(acc)>{L(acc) + L(x) * L(y)}; };
  ExpectRule<Int16, Int16, Int16>(
      accumulate(vrksAddProduct_16s_Sfs), [&](Int16 x, Int16 y) { return exact(x, y, Accumulator<Int16>(x)); },
      "AddProduct_16s");
  ExpectRule<Int16, Int16, Int32>(
      accumulate(vrksAddProduct_16s32s_Sfs), [&](Int16 x, Int16 y) { return exact(x, y, Accumulator<Int32>(x)); },
      "AddProduct_16s32s");
}

/// run against exact at every length from 1 to 33, which leaves every remainder of the loop's blocks at every width,
/// with arrays at an offset of 0 or 1 element from the allocation, at scale factors of each region. For a form with a
/// constant, x holds one value.
template <class A, class B, class D, bool Constant = false, class Run, class Definition>
void ExpectEveryTail(Run run, Definition exact, const char* name) {
  // Seeds 3 and 4 again differ in parity, for the pairing described in Operands.
  const std::vector<A> xs = Operands<A>(3);
  const std::vector<B> ys = Operands<B>(4);
  for (const size_t offset : {0, 1}) {
    for (size_t len = 1; len <= 33; ++len) {
      // Windows of the operands that move with the length, so that the edge values meet every position.
      const size_t first = 20 + 3 * len % 60;
      // Buffers of exactly offset + len elements, so that a loop which runs past its tail leaves
      // the allocation, where a memory checker can see it.
      std::vector<A> x(offset + len);
      std::vector<B> y(offset + len);
      std::vector<D> dst(offset + len);
      std::copy_n(xs.begin() + first, len, x.begin() + offset);
      // The shift of len % 7 varies which values of the two lists meet: at length 10 the x window
      // starts at 50 and the y window at 53. The furthest end is reached at length 19, at 77 + 5 +
      // 19 = 101, within the 124 operands; longer lengths or larger steps need that bound worked
      // out again.
      std::copy_n(ys.begin() + first + len % 7, len, y.begin() + offset);
      // The constant is read through x.data() + offset, so it is the element at offset that fills
      // the array.
      if (Constant) std::fill(x.begin(), x.end(), x[offset]);
      // Left shifts, no shift and right shifts on both sides of 16 and 32 are all met, because a
      // vector loop may treat each region by a path of its own. The largest is 62, which the
      // AddProduct_32s check relies on.
      for (const int sf : {0, 1, 2, 16, 17, 31, 33, 45, 62, -1, -15, -31, -40}) {
        ASSERT_EQ(run(x.data() + offset, y.data() + offset, dst.data() + offset, int(len), sf), StatusOk) << name;
        for (size_t i = offset; i < offset + len; ++i) {
          ASSERT_EQ(dst[i], Expected<D>(exact(x[i], y[i]), sf))
              << name << " of " << testing::PrintToString(x[i]) << " and " << testing::PrintToString(y[i]) << " at "
              << sf << ", " << len << " elements at offset " << offset;
        }
      }
    }
  }
}

// Takes the forms whose operands, products or results differ in width, or that combine partial
// products, in a mix of the four placements.
TEST(ScaledArithmetic, ProductsHandleEveryTailAndAlignment) {
  using C16 = ComplexInt16;
  ExpectEveryTail<Int32, Int32, Int32>(VECTORS(vrksMul_32s_Sfs), ProductOf<Int32, Int32>, "Mul_32s");
  ExpectEveryTail<Int32, Int32, Int32, true>(CONSTANT(vrksMulC_32s_Sfs), ProductOf<Int32, Int32>, "MulC_32s");
  ExpectEveryTail<UInt16, Int16, Int16>(VECTORS(vrksMul_16u16s_Sfs), ProductOf<UInt16, Int16>, "Mul_16u16s");
  ExpectEveryTail<Int16, Int16, Int32>(VECTORS(vrksMul_16s32s_Sfs), ProductOf<Int16, Int16>, "Mul_16s32s");
  ExpectEveryTail<Int32, ComplexInt32, ComplexInt32>(IN_PLACE(vrksMul_32s32sc_ISfs), ProductOf<Int32, ComplexInt32>,
                                                     "Mul_32s32sc_I");
  using C32 = ComplexInt32;
  ExpectEveryTail<C32, C32, C32>(VECTORS(vrksMul_32sc_Sfs), ProductOf<C32, C32>, "Mul_32sc");
  ExpectEveryTail<C32, C32, C32, true>(CONSTANT_IN_PLACE(vrksMulC_32sc_ISfs), ProductOf<C32, C32>, "MulC_32sc_I");
  ExpectEveryTail<C16, C16, C16>(IN_PLACE(vrksMul_16sc_ISfs), ProductOf<C16, C16>, "Mul_16sc_I");
  ExpectEveryTail<C16, C16, C16, true>(CONSTANT_IN_PLACE(vrksMulC_16sc_ISfs), ProductOf<C16, C16>, "MulC_16sc_I");
  // Below scale factor 63, where the sums of Int32 products are cleared.
  ExpectEveryTail<Int32, Int32, Int32>(
      [](auto x, auto y, auto d, int n, int sf) {
        // Both pointers already include the offset, so index 0 is the first element checked. The
        // exact total stays below 2^63 in magnitude, as the product is at most 2^62 and the
        // accumulator at most 2^31.
        for (int i = 0; i < n; ++i) d[i] = Accumulator<Int32>(x[i]);
        return vrksAddProduct_32s_Sfs(x, y, d, n, sf);
      },
      [](Int32 x, Int32 y) { return Exact<Int32>{L(Accumulator<Int32>(x)) + L(x) * L(y)}; }, "AddProduct_32s");
  ExpectEveryTail<Int16, Int16, Int32>(
      [](auto x, auto y, auto d, int n, int sf) {
        // With Int16 operands and an Int32 destination, 3 - x is never cut off, so here the
        // accumulator is exactly that value.
        for (int i = 0; i < n; ++i) d[i] = Accumulator<Int32>(x[i]);
        return vrksAddProduct_16s32s_Sfs(x, y, d, n, sf);
      },
      [](Int16 x, Int16 y) { return Exact<Int32>{L(Accumulator<Int32>(x)) + L(x) * L(y)}; }, "AddProduct_16s32s");
}

}  // namespace
}  // namespace vrks::test

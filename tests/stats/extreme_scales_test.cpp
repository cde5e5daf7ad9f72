/*
 * Runs the scaled statistics functions on data whose exact result is zero, and on data whose
 * result is small but not zero, for extreme scale factors. Differing signatures are first wrapped
 * into one shape, a function from a scale factor to a list of 64-bit integers. Each table row then
 * joins a name, such a function and two expected lists: one where the non-zero result has
 * saturated, and one where it has vanished. ExpectZerosStayZero receives the whole table, so
 * another function is covered by adding a row.
 */
#include "support/extreme_scales.h"

namespace vrks::test {
namespace {

// Kept as Int64 because the results are compared after widening, whatever their own type is. They
// are the values at which a positive result saturates in 16, 32 and 64 bits.
constexpr Int64 Max16s = 32767, Max32s = INT_MAX, Max64s = Highest<Int64>;

/// A reduction f(src, len, &result, scaleFactor) of a source whose result is exactly 0, then of one whose result is 1
/// (or, for the complex sources, (1, 0)).
template <class T, class R>
std::function<std::vector<Int64>(int)> Reduction(StatusCode (*f)(const T*, int, R*, int), std::vector<T> zero,
                                                 std::vector<T> unit) {
  // The vectors are captured by copy. The returned function is called after Reduction has
  // returned, when references to its parameters would dangle.
  return [=](int s) {
    std::vector<R> results(2);
    // The zero source goes first and the unit source second, and the expected lists rely on that
    // order.
    EXPECT_EQ(f(zero.data(), Length(zero), &results[0], s), StatusOk);
    EXPECT_EQ(f(unit.data(), Length(unit), &results[1], s), StatusOk);
    // A complex result contributes two numbers, real part first, so two complex results compare
    // with a list of four.
    return Widened(results);
  };
}

/// The same for two sources, f(a, b, len, &result, scaleFactor).
template <class A, class B, class R>
std::function<std::vector<Int64>(int)> Reduction(StatusCode (*f)(const A*, const B*, int, R*, int),
                                                 std::vector<A> zeroA, std::vector<B> zeroB, std::vector<A> unitA,
                                                 std::vector<B> unitB) {
  return [=](int s) {
    std::vector<R> results(2);
    // The length is taken from the first source alone, so the second vector of a pair must have at
    // least as many elements.
    EXPECT_EQ(f(zeroA.data(), zeroB.data(), Length(zeroA), &results[0], s), StatusOk);
    EXPECT_EQ(f(unitA.data(), unitB.data(), Length(unitA), &results[1], s), StatusOk);
    return Widened(results);
  };
}

/// The mean and deviation of (0, 0), then of (-1, 1): both exactly 0, then a zero mean and a deviation of sqrt(2).
template <class R>
std::function<std::vector<Int64>(int)> MeanAndDeviation(StatusCode (*f)(const Int16*, int, R*, R*, int)) {
  // The pointer is all that needs capturing, as the two sources are fixed and built inside the
  // call.
  return [f](int s) {
    const Int16 zero[] = {0, 0}, unit[] = {-1, 1};
    std::vector<R> results(4);
    // The results alternate between mean and deviation. For (-1, 1) the mean is 0 and the squared
    // distances add up to 2, so the last of the four numbers is the one that can saturate.
    EXPECT_EQ(f(zero, 2, &results[0], &results[1], s), StatusOk);
    EXPECT_EQ(f(unit, 2, &results[2], &results[3], s), StatusOk);
    return Widened(results);
  };
}

// Zero needs its own test because a huge power of two can overflow to infinity in floating point,
// and 0 times infinity is NaN, not 0. The non-zero result beside it shows that the scale factor is
// applied at all.
TEST(ExtremeScaleFactors, ZeroResultsOfTheStatisticsStayZero) {
  using V16 = std::vector<Int16>;
  using V32 = std::vector<Int32>;
  using C16 = std::vector<ComplexInt16>;
  using C32 = std::vector<ComplexInt32>;
  // Dot products: (1, 0)·(0, 1) = 0 and (1, 0)·(1, 0) = 1.
  const V16 a16 = {1, 0}, b16 = {0, 1};
  const V32 a32 = {1, 0}, b32 = {0, 1};
  // The complex sources carry the same numbers in their real parts: the ones stand at different
  // indices in ac16 and bc16, so each term of their product is 0, while ac16 with itself gives (1,
  // 0).
  const C16 ac16 = {{1, 0}, {0, 0}}, bc16 = {{0, 0}, {1, 0}};
  const C32 ac32 = {{1, 0}, {0, 0}}, bc32 = {{0, 0}, {1, 0}};
  // Sums and means of (1, -1) and (1, 0) or (1, 1).
  const V16 cancel16 = {1, -1}, one16 = {1, 0}, ones16 = {1, 1};
  // Sums use (1, 0), which adds up to 1. Means need (1, 1), because the mean of (1, 0) is 0.5 and
  // not 1.
  const V32 cancel32 = {1, -1}, one32 = {1, 0}, ones32 = {1, 1};
  const C16 cancelc = {{1, 0}, {-1, 0}}, onec = {{1, 0}, {0, 0}}, onesc = {{1, 0}, {1, 0}};
  // same has no spread and no difference from itself, though its elements are not 0, so the zero
  // has to come out of the calculation. step has 1 as its largest magnitude, its sum of magnitudes
  // and its sum of squares, which serves the different norms alike.
  const V16 zeros = {0, 0}, same = {3, 3}, step = {0, 1};
  const auto real = [](Int64 max) { return std::vector<Int64>{0, max}; };
  // Two zeros for the first result, then a saturated real part with an imaginary part that must
  // stay 0.
  const auto complex = [](Int64 max) { return std::vector<Int64>{0, 0, max, 0}; };
  // At the other extreme the unit result rounds to 0 too. The mean and deviation rows borrow
  // complexZeros because they also yield four numbers.
  const std::vector<Int64> realZeros(2, 0), complexZeros(4, 0);
  // The third entry of a row follows the result type and not the source: the same 16-bit data
  // saturate at Max16s, Max32s or Max64s depending on the function.
  ExpectZerosStayZero({
      {"DotProd_16s32s_Sfs", Reduction(vrksDotProd_16s32s_Sfs, a16, b16, a16, a16), real(Max32s), realZeros},
      {"DotProd_16s_Sfs", Reduction(vrksDotProd_16s_Sfs, a16, b16, a16, a16), real(Max16s), realZeros},
      {"DotProd_16s16sc32sc_Sfs", Reduction(vrksDotProd_16s16sc32sc_Sfs, a16, bc16, a16, ac16), complex(Max32s),
       complexZeros},
      {"DotProd_16s16sc_Sfs", Reduction(vrksDotProd_16s16sc_Sfs, a16, bc16, a16, ac16), complex(Max16s), complexZeros},
      {"DotProd_16sc32sc_Sfs", Reduction(vrksDotProd_16sc32sc_Sfs, ac16, bc16, ac16, ac16), complex(Max32s),
       complexZeros},
      {"DotProd_16sc_Sfs", Reduction(vrksDotProd_16sc_Sfs, ac16, bc16, ac16, ac16), complex(Max16s), complexZeros},
      {"DotProd_16s32s32s_Sfs", Reduction(vrksDotProd_16s32s32s_Sfs, a16, b32, a16, a32), real(Max32s), realZeros},
      {"DotProd_32s_Sfs", Reduction(vrksDotProd_32s_Sfs, a32, b32, a32, a32), real(Max32s), realZeros},
      {"DotProd_32s32sc_Sfs", Reduction(vrksDotProd_32s32sc_Sfs, a32, bc32, a32, ac32), complex(Max32s), complexZeros},
      {"DotProd_32sc_Sfs", Reduction(vrksDotProd_32sc_Sfs, ac32, bc32, ac32, ac32), complex(Max32s), complexZeros},
      {"Sum_16s32s_Sfs", Reduction(vrksSum_16s32s_Sfs, cancel16, one16), real(Max32s), realZeros},
      {"Sum_16s_Sfs", Reduction(vrksSum_16s_Sfs, cancel16, one16), real(Max16s), realZeros},
      {"Sum_16sc32sc_Sfs", Reduction(vrksSum_16sc32sc_Sfs, cancelc, onec), complex(Max32s), complexZeros},
      {"Sum_16sc_Sfs", Reduction(vrksSum_16sc_Sfs, cancelc, onec), complex(Max16s), complexZeros},
      {"Sum_32s_Sfs", Reduction(vrksSum_32s_Sfs, cancel32, one32), real(Max32s), realZeros},
      {"Mean_16s_Sfs", Reduction(vrksMean_16s_Sfs, cancel16, ones16), real(Max16s), realZeros},
      {"Mean_16sc_Sfs", Reduction(vrksMean_16sc_Sfs, cancelc, onesc), complex(Max16s), complexZeros},
      {"Mean_32s_Sfs", Reduction(vrksMean_32s_Sfs, cancel32, ones32), real(Max32s), realZeros},
      {"StdDev_16s32s_Sfs", Reduction(vrksStdDev_16s32s_Sfs, same, step), real(Max32s), realZeros},
      {"StdDev_16s_Sfs", Reduction(vrksStdDev_16s_Sfs, same, step), real(Max16s), realZeros},
      {"MeanStdDev_16s32s_Sfs", MeanAndDeviation(vrksMeanStdDev_16s32s_Sfs), {0, 0, 0, Max32s}, complexZeros},
      {"MeanStdDev_16s_Sfs", MeanAndDeviation(vrksMeanStdDev_16s_Sfs), {0, 0, 0, Max16s}, complexZeros},
      {"Norm_Inf_16s32s_Sfs", Reduction(vrksNorm_Inf_16s32s_Sfs, zeros, step), real(Max32s), realZeros},
      {"Norm_L1_16s32s_Sfs", Reduction(vrksNorm_L1_16s32s_Sfs, zeros, step), real(Max32s), realZeros},
      {"Norm_L1_16s64s_Sfs", Reduction(vrksNorm_L1_16s64s_Sfs, zeros, step), real(Max64s), realZeros},
      {"Norm_L2_16s32s_Sfs", Reduction(vrksNorm_L2_16s32s_Sfs, zeros, step), real(Max32s), realZeros},
      {"Norm_L2Sqr_16s64s_Sfs", Reduction(vrksNorm_L2Sqr_16s64s_Sfs, zeros, step), real(Max64s), realZeros},
      {"NormDiff_Inf_16s32s_Sfs", Reduction(vrksNormDiff_Inf_16s32s_Sfs, same, same, step, zeros), real(Max32s),
       realZeros},
      {"NormDiff_L1_16s32s_Sfs", Reduction(vrksNormDiff_L1_16s32s_Sfs, same, same, step, zeros), real(Max32s),
       realZeros},
      {"NormDiff_L1_16s64s_Sfs", Reduction(vrksNormDiff_L1_16s64s_Sfs, same, same, step, zeros), real(Max64s),
       realZeros},
      {"NormDiff_L2_16s32s_Sfs", Reduction(vrksNormDiff_L2_16s32s_Sfs, same, same, step, zeros), real(Max32s),
       realZeros},
      {"NormDiff_L2Sqr_16s64s_Sfs", Reduction(vrksNormDiff_L2Sqr_16s64s_Sfs, same, same, step, zeros), real(Max64s),
       realZeros},
  });
}

}  // namespace
}  // namespace vrks::test

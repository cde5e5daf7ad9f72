/*
 * Checks that elements whose true result is zero stay zero when the scale factor is extreme, while
 * a non-zero neighbour saturates or vanishes. Each table row names a function, wraps it as a
 * callable of the scale factor, and gives two expected vectors: one with the maximum of the
 * destination type where the result is non-zero, and one of zeros. ExpectZerosStayZero takes the
 * whole table, so covering another function means adding a row. The hazard is the factor 2^-s: as
 * a double it can overflow to infinity, and 0 times infinity is NaN.
 */
#include "support/extreme_scales.h"

namespace vrks::test {
namespace {

// The maxima are held as Int64 because results of every element type are compared in that width.
constexpr Int64 Max8u = 255, Max16u = 65535, Max16s = 32767, Max32s = INT_MAX, Max64s = Highest<Int64>;

TEST(ExtremeScaleFactors, ZeroResultsOfTheElementaryFunctionsStayZero) {
  // A non-zero element sits between two zeros, so a zero is tested on each side of a neighbour
  // that saturates.
  const std::vector<UInt8> bytes = {0, 1, 0};
  const std::vector<UInt16> words = {0, 1, 0};
  const std::vector<Int16> shorts = {0, 1, 0};
  const std::vector<Int32> ints = {0, 1, 0};
  const std::vector<Int64> longs = {0, 1, 0};
  const std::vector<ComplexInt16> pairs = {{0, 0}, {1, 0}, {0, 0}};
  // ln 1 = 0 exactly, ln 2 is not.
  const std::vector<Int16> shortOnes = {1, 2, 1};
  const std::vector<Int32> intOnes = {1, 2, 1};
  const std::vector<Int64> zeros(3, 0), pairZeros(6, 0);
  const std::vector<Int16> zeroShorts(3, 0);
  const std::vector<Int32> zeroInts(3, 0);
  // The maximum follows the destination, not the source: the row for Sqrt_32s16s reads Int32
  // elements but expects Max16s.
  const auto unit = [](Int64 max) { return std::vector<Int64>{0, max, 0}; };
  const auto ones = [](Int64 max) { return std::vector<Int64>(3, max); };
  // Complex results are laid out as real, imaginary, real and so on. The middle element is 1 + 0i,
  // whose square and square root are both 1, so only its real part at index 2 saturates.
  const std::vector<Int64> pairUnit = {0, 0, Max16s, 0, 0, 0};
  // x - vSub is 0 for the first and last elements.
  const auto normalize16s = [](int s) {
    const std::vector<Int16> src = {-7, -6, -7};
    std::vector<Int16> dst(3);
    // EXPECT is required in this lambda, since the fatal ASSERT macros work only in functions that
    // return void.
    EXPECT_EQ(vrksNormalize_16s_Sfs(src.data(), dst.data(), 3, -7, 3, s), StatusOk);
    return Widened(dst);
  };
  const auto normalize16sc = [](int s) {
    // All imaginary parts equal the 4 that is subtracted, so they come out as zero, and only the
    // middle real part differs.
    const std::vector<ComplexInt16> src = {{-7, 4}, {-6, 4}, {-7, 4}};
    std::vector<ComplexInt16> dst(3);
    EXPECT_EQ(vrksNormalize_16sc_Sfs(src.data(), dst.data(), 3, {-7, 4}, 3, s), StatusOk);
    return Widened(dst);
  };
  // Exp is the exception in this table: its zero elements give a non-zero result, so its rows
  // expect the maximum in all three places. The Exp_64s rows use the vector zeros both as source
  // and as the second expectation.
  ExpectZerosStayZero({
      {"Sqrt_8u_Sfs", OutOfPlace(vrksSqrt_8u_Sfs, bytes), unit(Max8u), zeros},
      {"Sqrt_8u_ISfs", InPlace(vrksSqrt_8u_ISfs, bytes), unit(Max8u), zeros},
      {"Sqrt_16u_Sfs", OutOfPlace(vrksSqrt_16u_Sfs, words), unit(Max16u), zeros},
      {"Sqrt_16u_ISfs", InPlace(vrksSqrt_16u_ISfs, words), unit(Max16u), zeros},
      {"Sqrt_16s_Sfs", OutOfPlace(vrksSqrt_16s_Sfs, shorts), unit(Max16s), zeros},
      {"Sqrt_16s_ISfs", InPlace(vrksSqrt_16s_ISfs, shorts), unit(Max16s), zeros},
      {"Sqrt_32s16s_Sfs", OutOfPlace(vrksSqrt_32s16s_Sfs, ints), unit(Max16s), zeros},
      {"Sqrt_64s16s_Sfs", OutOfPlace(vrksSqrt_64s16s_Sfs, longs), unit(Max16s), zeros},
      {"Sqrt_64s_Sfs", OutOfPlace(vrksSqrt_64s_Sfs, longs), unit(Max64s), zeros},
      {"Sqrt_64s_ISfs", InPlace(vrksSqrt_64s_ISfs, longs), unit(Max64s), zeros},
      {"Sqrt_16sc_Sfs", OutOfPlace(vrksSqrt_16sc_Sfs, pairs), pairUnit, pairZeros},
      {"Sqrt_16sc_ISfs", InPlace(vrksSqrt_16sc_ISfs, pairs), pairUnit, pairZeros},
      {"Cubrt_32s16s_Sfs", OutOfPlace(vrksCubrt_32s16s_Sfs, ints), unit(Max16s), zeros},
      {"Sqr_8u_Sfs", OutOfPlace(vrksSqr_8u_Sfs, bytes), unit(Max8u), zeros},
      {"Sqr_8u_ISfs", InPlace(vrksSqr_8u_ISfs, bytes), unit(Max8u), zeros},
      {"Sqr_16u_Sfs", OutOfPlace(vrksSqr_16u_Sfs, words), unit(Max16u), zeros},
      {"Sqr_16u_ISfs", InPlace(vrksSqr_16u_ISfs, words), unit(Max16u), zeros},
      {"Sqr_16s_Sfs", OutOfPlace(vrksSqr_16s_Sfs, shorts), unit(Max16s), zeros},
      {"Sqr_16s_ISfs", InPlace(vrksSqr_16s_ISfs, shorts), unit(Max16s), zeros},
      {"Sqr_16sc_Sfs", OutOfPlace(vrksSqr_16sc_Sfs, pairs), pairUnit, pairZeros},
      {"Sqr_16sc_ISfs", InPlace(vrksSqr_16sc_ISfs, pairs), pairUnit, pairZeros},
      {"Ln_16s_Sfs", OutOfPlace(vrksLn_16s_Sfs, shortOnes), unit(Max16s), zeros},
      {"Ln_16s_ISfs", InPlace(vrksLn_16s_ISfs, shortOnes), unit(Max16s), zeros},
      {"Ln_32s_Sfs", OutOfPlace(vrksLn_32s_Sfs, intOnes), unit(Max32s), zeros},
      {"Ln_32s_ISfs", InPlace(vrksLn_32s_ISfs, intOnes), unit(Max32s), zeros},
      {"Ln_32s16s_Sfs", OutOfPlace(vrksLn_32s16s_Sfs, intOnes), unit(Max16s), zeros},
      {"10Log10_32s_Sfs", OutOfPlace(vrks10Log10_32s_Sfs, intOnes), unit(Max32s), zeros},
      {"10Log10_32s_ISfs", InPlace(vrks10Log10_32s_ISfs, intOnes), unit(Max32s), zeros},
      // e^0 = 1: a zero element gives the unit, saturated or gone.
      {"Exp_16s_Sfs", OutOfPlace(vrksExp_16s_Sfs, zeroShorts), ones(Max16s), zeros},
      {"Exp_16s_ISfs", InPlace(vrksExp_16s_ISfs, zeroShorts), ones(Max16s), zeros},
      {"Exp_32s_Sfs", OutOfPlace(vrksExp_32s_Sfs, zeroInts), ones(Max32s), zeros},
      {"Exp_32s_ISfs", InPlace(vrksExp_32s_ISfs, zeroInts), ones(Max32s), zeros},
      {"Exp_64s_Sfs", OutOfPlace(vrksExp_64s_Sfs, zeros), ones(Max64s), zeros},
      {"Exp_64s_ISfs", InPlace(vrksExp_64s_ISfs, zeros), ones(Max64s), zeros},
      {"Normalize_16s_Sfs", normalize16s, unit(Max16s), zeros},
      {"Normalize_16sc_Sfs", normalize16sc, pairUnit, pairZeros},
  });
}

}  // namespace
}  // namespace vrks::test

/*
 * Runs 16-bit transforms and the integer Haar steps at extreme scale factors, where a zero must
 * stay zero however far it is scaled. The tests build closures that take a scale factor, run one
 * function and return its output widened to Int64, then hand them with two expected results to
 * ExpectZerosStayZero. The closures refer to local inputs and contexts, so the contexts are freed
 * after that call returns.
 */
#include "support/extreme_scales.h"

namespace vrks::test {
namespace {

constexpr int N = 8;

/// A transform of zeros gives zeros at every scale factor.
ZeroCase Zeros(std::string name, std::function<std::vector<Int64>(int)> run, size_t parts) {
  // Both expected vectors are zero, one for each end of the scale range. parts counts widened
  // values, so a complex output counts twice.
  return {std::move(name), std::move(run), std::vector<Int64>(parts, 0), std::vector<Int64>(parts, 0)};
}

TEST(ExtremeScaleFactors, TransformsOfZerosStayZero) {
  DCTContext16s *forward = nullptr, *inverse = nullptr;
  ASSERT_EQ(vrksDCTFwdInitAlloc_16s(&forward, N, 0), StatusOk);
  ASSERT_EQ(vrksDCTInvInitAlloc_16s(&inverse, N, 0), StatusOk);
  HilbertContext* hilbert = nullptr;
  ASSERT_EQ(vrksHilbertInitAlloc_16s16sc(&hilbert, N, 0), StatusOk);
  const std::vector<Int16> zeros(N, 0);
  const std::vector<ComplexInt16> pairs(N, ComplexInt16{0, 0});
  // f and spec are captured by value because they are parameters that end with the outer call;
  // zeros outlives the returned closure.
  const auto dct = [&zeros](auto f, const DCTContext16s* spec) {
    return [f, spec, &zeros](int s) {
      // Ones make an element that the transform leaves unwritten show up as a failure.
      std::vector<Int16> dst(N, 1);
      EXPECT_EQ(f(zeros.data(), dst.data(), spec, s, nullptr), StatusOk);
      return Widened(dst);
    };
  };
  const auto dctInPlace = [&zeros](auto f, const DCTContext16s* spec) {
    return [f, spec, &zeros](int s) {
      // A fresh copy for each run, since the transform overwrites its input and the closure can be
      // called again.
      std::vector<Int16> srcDst = zeros;
      EXPECT_EQ(f(srcDst.data(), spec, s, nullptr), StatusOk);
      return Widened(srcDst);
    };
  };
  // One output per frequency.
  const auto goertzel = [](auto f, const auto& src, auto frequency) {
    return [f, &src, frequency](int s) {
      // A pointer stands for two frequencies and gets two outputs, which widen to four values; a
      // plain value gets one output.
      std::vector<ComplexInt16> dst(std::is_pointer_v<decltype(frequency)> ? 2 : 1, ComplexInt16{1, 1});
      EXPECT_EQ(f(src.data(), N, dst.data(), frequency, s), StatusOk);
      return Widened(dst);
    };
  };
  const Float32 twoFrequencies[2] = {0.125f, 0.25f};
  // The same two frequencies in Q15: 4096 / 32768 = 0.125 and 8192 / 32768 = 0.25.
  const Int16 twoFrequenciesQ15[2] = {4096, 8192};
  ExpectZerosStayZero({
      Zeros("DCTFwd_16s_Sfs", dct(vrksDCTFwd_16s_Sfs, forward), N),
      Zeros("DCTInv_16s_Sfs", dct(vrksDCTInv_16s_Sfs, inverse), N),
      Zeros("DCTFwd_16s_ISfs", dctInPlace(vrksDCTFwd_16s_ISfs, forward), N),
      Zeros("DCTInv_16s_ISfs", dctInPlace(vrksDCTInv_16s_ISfs, inverse), N),
      Zeros(
          "Hilbert_16s16sc_Sfs",
          [&](int s) {
            std::vector<ComplexInt16> dst(N, ComplexInt16{1, 1});
            EXPECT_EQ(vrksHilbert_16s16sc_Sfs(zeros.data(), dst.data(), hilbert, s), StatusOk);
            return Widened(dst);
          },
          2 * N),
      Zeros(
          "Goertz_16s_Sfs",
          [&](int s) {
            std::vector<ComplexInt16> dst(1, ComplexInt16{1, 1});
            EXPECT_EQ(vrksGoertz_16s_Sfs(zeros.data(), N, dst.data(), 0.125f, s), StatusOk);
            return Widened(dst);
          },
          2),
      Zeros("Goertz_16sc_Sfs", goertzel(vrksGoertz_16sc_Sfs, pairs, 0.125f), 2),
      Zeros("GoertzQ15_16sc_Sfs", goertzel(vrksGoertzQ15_16sc_Sfs, pairs, Int16{4096}), 2),
      Zeros("GoertzTwo_16sc_Sfs", goertzel(vrksGoertzTwo_16sc_Sfs, pairs, +twoFrequencies), 4),
      Zeros("GoertzTwoQ15_16sc_Sfs", goertzel(vrksGoertzTwoQ15_16sc_Sfs, pairs, +twoFrequenciesQ15), 4),
  });
  EXPECT_EQ(vrksDCTFwdFree_16s(forward), StatusOk);
  EXPECT_EQ(vrksDCTInvFree_16s(inverse), StatusOk);
  EXPECT_EQ(vrksHilbertFree_16s16sc(hilbert), StatusOk);
}

/// Haar steps of (0, 0, 1, 1): the low band (0, 1)·k and the high band 0, each scaled.
TEST(ExtremeScaleFactors, HaarBandsKeepTheirZeros) {
  // zero is passed for its type alone, which selects the element type of the buffers.
  const auto forward = [](auto f, auto zero) {
    using T = decltype(zero);
    return [f](int s) {
      const std::vector<T> src = {0, 0, 1, 1};
      std::vector<T> low(2, 7), high(2, 7);
      EXPECT_EQ(f(src.data(), 4, low.data(), high.data(), s), StatusOk);
      // Joined, the four values are the two low ones followed by the two high ones, the order that
      // low(max) expects.
      low.insert(low.end(), high.begin(), high.end());
      return Widened(low);
    };
  };
  const auto inverse = [](auto f, auto zero) {
    using T = decltype(zero);
    return [f](int s) {
      const std::vector<T> low = {0, 1}, high = {0, 0};
      std::vector<T> dst(4, 7);
      EXPECT_EQ(f(low.data(), high.data(), dst.data(), 4, s), StatusOk);
      return Widened(dst);
    };
  };
  // Scaled up far enough, the 1 saturates at the type's maximum while its zero neighbours stay 0.
  // Scaled down it vanishes, hence zeros as the second expectation.
  const auto low = [](Int64 max) { return std::vector<Int64>{0, max, 0, 0}; };
  const auto pairs = [](Int64 max) { return std::vector<Int64>{0, 0, max, max}; };
  const std::vector<Int64> zeros(4, 0);
  ExpectZerosStayZero({
      {"WTHaarFwd_8s_Sfs", forward(vrksWTHaarFwd_8s_Sfs, Int8{}), low(127), zeros},
      {"WTHaarFwd_16s_Sfs", forward(vrksWTHaarFwd_16s_Sfs, Int16{}), low(32767), zeros},
      {"WTHaarFwd_32s_Sfs", forward(vrksWTHaarFwd_32s_Sfs, Int32{}), low(INT_MAX), zeros},
      {"WTHaarFwd_64s_Sfs", forward(vrksWTHaarFwd_64s_Sfs, Int64{}), low(Highest<Int64>), zeros},
      {"WTHaarInv_8s_Sfs", inverse(vrksWTHaarInv_8s_Sfs, Int8{}), pairs(127), zeros},
      {"WTHaarInv_16s_Sfs", inverse(vrksWTHaarInv_16s_Sfs, Int16{}), pairs(32767), zeros},
      {"WTHaarInv_32s_Sfs", inverse(vrksWTHaarInv_32s_Sfs, Int32{}), pairs(INT_MAX), zeros},
      {"WTHaarInv_64s_Sfs", inverse(vrksWTHaarInv_64s_Sfs, Int64{}), pairs(Highest<Int64>), zeros},
  });
}

}  // namespace
}  // namespace vrks::test

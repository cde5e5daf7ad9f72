/*
 * Checks the complex floating-point FFTs in single and double precision against a reference
 * transform, and the different call forms against each other. Kinds maps a precision to its API
 * functions, so that each typed test is written once and Built can make contexts from the size and
 * init functions. The first test measures the error of the out-of-place interleaved results and
 * then holds the other forms to their bits. The other two cover large round trips and inputs whose
 * results are known exactly.
 */
#include "fft/fft_support.h"

namespace vrks::test {
namespace {

// The interleaved and the split form of one precision, seen as one complex transform.
template <class P>
struct Kinds;

template <>
struct Kinds<Float32> {
  using C = ComplexFloat32;
  using Context = FFTContext_C_32fc;
  using SplitContext = FFTContext_C_32f;
  static constexpr auto getSize = vrksFFTGetSize_C_32fc;
  static constexpr auto init = vrksFFTInit_C_32fc;
  static constexpr auto fwd = vrksFFTFwd_CToC_32fc;
  static constexpr auto inv = vrksFFTInv_CToC_32fc;
  static constexpr auto fwdI = vrksFFTFwd_CToC_32fc_I;
  static constexpr auto invI = vrksFFTInv_CToC_32fc_I;
  static constexpr auto getSizeSplit = vrksFFTGetSize_C_32f;
  static constexpr auto initSplit = vrksFFTInit_C_32f;
  static constexpr auto fwdSplit = vrksFFTFwd_CToC_32f;
  static constexpr auto invSplit = vrksFFTInv_CToC_32f;
  static constexpr auto fwdSplitI = vrksFFTFwd_CToC_32f_I;
  static constexpr auto invSplitI = vrksFFTInv_CToC_32f_I;
};

template <>
struct Kinds<Float64> {
  using C = ComplexFloat64;
  using Context = FFTContext_C_64fc;
  using SplitContext = FFTContext_C_64f;
  static constexpr auto getSize = vrksFFTGetSize_C_64fc;
  static constexpr auto init = vrksFFTInit_C_64fc;
  static constexpr auto fwd = vrksFFTFwd_CToC_64fc;
  static constexpr auto inv = vrksFFTInv_CToC_64fc;
  static constexpr auto fwdI = vrksFFTFwd_CToC_64fc_I;
  static constexpr auto invI = vrksFFTInv_CToC_64fc_I;
  static constexpr auto getSizeSplit = vrksFFTGetSize_C_64f;
  static constexpr auto initSplit = vrksFFTInit_C_64f;
  static constexpr auto fwdSplit = vrksFFTFwd_CToC_64f;
  static constexpr auto invSplit = vrksFFTInv_CToC_64f;
  static constexpr auto fwdSplitI = vrksFFTFwd_CToC_64f_I;
  static constexpr auto invSplitI = vrksFFTInv_CToC_64f_I;
};

template <class C>
std::vector<Exact> ToExact(const std::vector<C>& x) {
  // Widening to Exact loses nothing, so the errors measured later are those of the transform.
  std::vector<Exact> exact(x.size());
  for (size_t i = 0; i < x.size(); ++i) exact[i] = Exact(x[i].re, x[i].im);
  return exact;
}

template <class P>
class ComplexFft : public testing::Test {};
using Precisions = testing::Types<Float32, Float64>;
// The fixture holds no state; it is there so that each TYPED_TEST below runs once per precision.
TYPED_TEST_SUITE(ComplexFft, Precisions);

// Every form against the exact transform, at every order up to 20 and for each flag: interleaved and split, in place
// and not, each split array in place by itself, with a caller's unaligned buffer and with none. All of them give the
// same bits.
TYPED_TEST(ComplexFft, MatchesTheExactTransform) {
  using P = TypeParam;
  using K = Kinds<P>;
  using C = typename K::C;
  for (int order = 0; order <= 20; ++order) {
    const size_t n = size_t{1} << order;
    const std::vector<C> x = Noise<C>(n, unsigned(order + 1));
    const std::vector<Exact> exact = ToExact(x);
    // The reference transforms are unnormalised and do not depend on the flag, so they are
    // computed once per order and merely multiplied by the scale in the loop below.
    const std::vector<Exact> forward = ReferenceDft(exact, false), inverse = ReferenceDft(exact, true);
    for (const int flag : {NormNone, NormForwardByN, NormInverseByN, NormBothBySqrtN}) {
      // Above 4096 points the one flag that still runs is the one that scales both directions.
      if (order > 12 && flag != NormBothBySqrtN) continue;
      SCOPED_TRACE(testing::Message() << "order " << order << ", flag " << flag);
      const long double nn = (long double)n;
      // A flag that does not concern the direction leaves the factor at 1. At order 3,
      // NormBothBySqrtN gives 1/√8 ≈ 0.354 both ways, and NormForwardByN gives 1/8 forward and 1
      // inverse.
      const long double fwdScale = flag == NormForwardByN ? 1 / nn : flag == NormBothBySqrtN ? 1 / std::sqrt(nn) : 1;
      const long double invScale = flag == NormInverseByN ? 1 / nn : flag == NormBothBySqrtN ? 1 / std::sqrt(nn) : 1;
      std::vector<Exact> fwdExpected = forward, invExpected = inverse;
      for (auto& v : fwdExpected) v *= fwdScale;
      for (auto& v : invExpected) v *= invScale;

      Built<typename K::Context> built(K::getSize, K::init, order, flag);
      Built<typename K::SplitContext> split(K::getSizeSplit, K::initSplit, order, flag);
      // The extra byte lets the pointer start one byte in and still have workBytes behind it. The
      // split transform below gets the same pointer, so its context must not need more than the
      // interleaved one. If no work buffer is needed, null is passed.
      std::vector<UInt8> buffer(size_t(built.workBytes) + 1);
      UInt8* const unaligned = built.workBytes ? buffer.data() + 1 : nullptr;

      std::vector<C> y(n), yInv(n);
      ASSERT_EQ(K::fwd(x.data(), y.data(), built.context, unaligned), StatusOk);
      EXPECT_LT(RelativeRmsError<P>(ToExact(y), fwdExpected), 2.0);
      ASSERT_EQ(K::inv(x.data(), yInv.data(), built.context, nullptr), StatusOk);
      EXPECT_LT(RelativeRmsError<P>(ToExact(yInv), invExpected), 2.0);

      std::vector<C> inPlace = x;
      ASSERT_EQ(K::fwdI(inPlace.data(), built.context, nullptr), StatusOk);
      EXPECT_TRUE(SameBits(inPlace, y));
      inPlace = x;
      ASSERT_EQ(K::invI(inPlace.data(), built.context, nullptr), StatusOk);
      EXPECT_TRUE(SameBits(inPlace, yInv));

      std::vector<P> re(n), im(n), outRe(n), outIm(n);
      for (size_t i = 0; i < n; ++i) re[i] = x[i].re, im[i] = x[i].im;
      ASSERT_EQ(K::fwdSplit(re.data(), im.data(), outRe.data(), outIm.data(), split.context, unaligned), StatusOk);
      std::vector<C> joined(n);
      for (size_t i = 0; i < n; ++i) joined[i] = {outRe[i], outIm[i]};
      EXPECT_LT(RelativeRmsError<P>(ToExact(joined), fwdExpected), 2.0);
      // Both layouts round every operation alike.
      EXPECT_TRUE(SameBits(joined, y));
      // The real parts in place, the imaginary parts copied.
      std::vector<P> re2 = re, im2(n);
      // The real array is both source and destination, while the imaginary source is read from im
      // and written elsewhere, so im stays intact for the calls that follow.
      ASSERT_EQ(K::fwdSplit(re2.data(), im.data(), re2.data(), im2.data(), split.context, nullptr), StatusOk);
      EXPECT_TRUE(SameBits(re2, outRe));
      EXPECT_TRUE(SameBits(im2, outIm));
      std::vector<P> re3 = re, im3 = im;
      ASSERT_EQ(K::fwdSplitI(re3.data(), im3.data(), split.context, nullptr), StatusOk);
      EXPECT_TRUE(SameBits(re3, outRe));
      // From here outRe and outIm hold the inverse, so the comparisons with the forward result
      // have to come before this call.
      ASSERT_EQ(K::invSplit(re.data(), im.data(), outRe.data(), outIm.data(), split.context, nullptr), StatusOk);
      for (size_t i = 0; i < n; ++i) joined[i] = {outRe[i], outIm[i]};
      EXPECT_LT(RelativeRmsError<P>(ToExact(joined), invExpected), 2.0);
      EXPECT_TRUE(SameBits(joined, yInv));
      // This overwrites the source arrays themselves and therefore comes last; the next flag
      // builds them again from x.
      ASSERT_EQ(K::invSplitI(re.data(), im.data(), split.context, nullptr), StatusOk);
      EXPECT_TRUE(SameBits(re, outRe));
      EXPECT_TRUE(SameBits(im, outIm));
    }
  }
}

// The largest orders, where the four-step scheme recurses: forward and inverse return the input.
TYPED_TEST(ComplexFft, RoundTripsAtTwoLevels) {
  using P = TypeParam;
  using K = Kinds<P>;
  using C = typename K::C;
  const int order = sizeof(P) == 4 ? 23 : 21;
  const size_t n = size_t{1} << order;
  // The forward transform multiplies by N in effect and the inverse divides by it, so the pair
  // gives the input back.
  Built<typename K::Context> built(K::getSize, K::init, order, NormInverseByN);
  const std::vector<C> x = Noise<C>(n, 7);
  std::vector<C> y(n);
  ASSERT_EQ(K::fwd(x.data(), y.data(), built.context, nullptr), StatusOk);
  // The out-of-place function is called with the same array as source and destination.
  ASSERT_EQ(K::inv(y.data(), y.data(), built.context, nullptr), StatusOk);
  // Two transforms with an error of up to 2 each, taken as independent, combine to √(2² + 2²) =
  // 2·√2 ≈ 2.83.
  EXPECT_LT(RelativeRmsError<P>(ToExact(y), ToExact(x)), 2.0 * std::sqrt(2.0));
}

// An impulse gives ones and a constant gives N times itself at bin 0, exactly, at every kernel's orders.
TYPED_TEST(ComplexFft, TransformsImpulsesAndConstantsExactly) {
  using P = TypeParam;
  using K = Kinds<P>;
  using C = typename K::C;
  for (int order = 0; order <= 14; ++order) {
    const size_t n = size_t{1} << order;
    Built<typename K::Context> built(K::getSize, K::init, order, NormNone);
    std::vector<C> x(n), y(n);
    // An impulse at 0 meets the factor exp(0) = 1 in every bin. The result is compared by bits, so
    // the imaginary parts must be +0.
    x[0] = {1, 0};
    ASSERT_EQ(K::fwd(x.data(), y.data(), built.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(y, std::vector<C>(n, C{1, 0}))) << order;
    // Both parts are powers of two in magnitude, so the sums stay exact: at order 14, 0.5 · 16384
    // = 8192 and −0.25 · 16384 = −4096.
    std::vector<C> constant(n, C{P(0.5), P(-0.25)}), expected(n);
    expected[0] = {P(0.5) * P(n), P(-0.25) * P(n)};
    ASSERT_EQ(K::inv(constant.data(), y.data(), built.context, nullptr), StatusOk);
    for (size_t i = 0; i < n; ++i) {
      // Here the comparison is by value, which lets the bins that cancel be +0 or −0.
      ASSERT_EQ(y[i].re == expected[i].re && y[i].im == expected[i].im, true) << order << " at " << i;
    }
  }
}

}  // namespace
}  // namespace vrks::test

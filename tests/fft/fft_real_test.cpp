/*
 * Checks the real-input FFT in both precisions against a long double reference and against itself.
 * The typed test builds a context per order, runs the forward transform into the Perm, Pack and
 * CCS layouts, then feeds those spectra to the inverses. CCS alone meets the reference; the other
 * layouts and the in-place forms are tied to it by exact comparison. Smaller tests pin
 * hand-computed values, the refusal of bad arguments, and the helpers that rearrange layouts or
 * fill the bit reversal tables.
 */
#include "fft/fft.h"
#include "fft/fft_support.h"

namespace vrks::test {
namespace {

// Maps a precision to its context type and functions, so that a typed test is written once in
// terms of K. A precision without a specialisation does not compile.
template <class P>
struct RealKind;

template <>
struct RealKind<Float32> {
  using Context = FFTContext_R_32f;
  static constexpr auto getSize = vrksFFTGetSize_R_32f;
  static constexpr auto init = vrksFFTInit_R_32f;
  static constexpr auto toPerm = vrksFFTFwd_RToPerm_32f;
  static constexpr auto toPack = vrksFFTFwd_RToPack_32f;
  static constexpr auto toCCS = vrksFFTFwd_RToCCS_32f;
  static constexpr auto toPermI = vrksFFTFwd_RToPerm_32f_I;
  static constexpr auto toCCSI = vrksFFTFwd_RToCCS_32f_I;
  static constexpr auto toPackI = vrksFFTFwd_RToPack_32f_I;
  static constexpr auto fromPerm = vrksFFTInv_PermToR_32f;
  static constexpr auto fromPack = vrksFFTInv_PackToR_32f;
  static constexpr auto fromCCS = vrksFFTInv_CCSToR_32f;
  static constexpr auto fromPackI = vrksFFTInv_PackToR_32f_I;
  static constexpr auto fromCCSI = vrksFFTInv_CCSToR_32f_I;
  static constexpr auto fromPermI = vrksFFTInv_PermToR_32f_I;
};

template <>
struct RealKind<Float64> {
  using Context = FFTContext_R_64f;
  static constexpr auto getSize = vrksFFTGetSize_R_64f;
  static constexpr auto init = vrksFFTInit_R_64f;
  static constexpr auto toPerm = vrksFFTFwd_RToPerm_64f;
  static constexpr auto toPack = vrksFFTFwd_RToPack_64f;
  static constexpr auto toCCS = vrksFFTFwd_RToCCS_64f;
  static constexpr auto toPermI = vrksFFTFwd_RToPerm_64f_I;
  static constexpr auto toCCSI = vrksFFTFwd_RToCCS_64f_I;
  static constexpr auto toPackI = vrksFFTFwd_RToPack_64f_I;
  static constexpr auto fromPerm = vrksFFTInv_PermToR_64f;
  static constexpr auto fromPack = vrksFFTInv_PackToR_64f;
  static constexpr auto fromCCS = vrksFFTInv_CCSToR_64f;
  static constexpr auto fromPackI = vrksFFTInv_PackToR_64f_I;
  static constexpr auto fromCCSI = vrksFFTInv_CCSToR_64f_I;
  static constexpr auto fromPermI = vrksFFTInv_PermToR_64f_I;
};

/// X[0] .. X[N/2] from a CCS array.
template <class P>
std::vector<Exact> FromCCS(const std::vector<P>& ccs, size_t n) {
  // For n = 1 this is one bin, from ccs[0] and ccs[1]; for n = 8 it is five bins, from ten values.
  std::vector<Exact> half(n / 2 + 1);
  for (size_t k = 0; k <= n / 2; ++k) half[k] = Exact(ccs[2 * k], ccs[2 * k + 1]);
  return half;
}

template <class P>
class RealFft : public testing::Test {};
using Precisions = testing::Types<Float32, Float64>;
TYPED_TEST_SUITE(RealFft, Precisions);

// Every order across each switch of path (the short kernels, the 32-point half, the block kernel, the large orders,
// the two-level twiddles): the forward against the exact spectrum, the three layouts against each other, and the
// inverse from each layout back to the signal.
TYPED_TEST(RealFft, MatchesTheExactTransformInEveryLayout) {
  using P = TypeParam;
  using K = RealKind<P>;
  const int top = sizeof(P) == 4 ? 20 : 19;
  for (int order = 0; order <= top; ++order) {
    SCOPED_TRACE(testing::Message() << "order " << order);
    const size_t n = size_t{1} << order;
    const std::vector<P> x = Noise<P>(n, unsigned(order + 3));
    std::vector<Exact> exact(n);
    for (size_t i = 0; i < n; ++i) exact[i] = x[i];
    std::vector<Exact> spectrum = ReferenceDft(exact, false);
    // Real input gives X[N-k] = conj X[k], so the bins past N/2 add nothing and CCS does not store
    // them.
    spectrum.resize(n / 2 + 1);
    for (auto& v : spectrum) v /= (long double)n;  // NormForwardByN

    Built<typename K::Context> built(K::getSize, K::init, order, NormForwardByN);
    // The three spare bytes let the work pointer start off alignment and still have workBytes
    // behind it. A context that needs no work memory gets null instead.
    std::vector<UInt8> buffer(size_t(built.workBytes) + 3);
    UInt8* const unaligned = built.workBytes ? buffer.data() + 3 : nullptr;
    // CCS takes N/2 + 1 pairs, which is n + 2 values for even n. For n = 1 one pair is enough and
    // ccs[2] is a spare that starts as zero.
    std::vector<P> perm(n), pack(n), ccs(n + 2);
    ASSERT_EQ(K::toPerm(x.data(), perm.data(), built.context, unaligned), StatusOk);
    ASSERT_EQ(K::toPack(x.data(), pack.data(), built.context, nullptr), StatusOk);
    ASSERT_EQ(K::toCCS(x.data(), ccs.data(), built.context, nullptr), StatusOk);
    EXPECT_LT(RelativeRmsError<P>(FromCCS(ccs, n), spectrum), 2.0);
    EXPECT_EQ(ccs[1], 0);
    EXPECT_EQ(ccs[n + 1], 0);
    EXPECT_EQ(perm[0], ccs[0]);
    EXPECT_EQ(pack[0], ccs[0]);
    if (n > 1) {
      EXPECT_EQ(perm[1], ccs[n]);
      EXPECT_EQ(pack[n - 1], ccs[n]);
    }
    // From index 2 on, Perm and CCS coincide, while Pack has the same values one place earlier:
    // for N = 8, R1 is perm[2], ccs[2] and pack[1].
    for (size_t i = 2; i < n; ++i) ASSERT_EQ(perm[i], ccs[i]) << i;
    for (size_t i = 1; i + 1 < n; ++i) ASSERT_EQ(pack[i], ccs[i + 1]) << i;

    std::vector<P> inPlace(x);
    ASSERT_EQ(K::toPermI(inPlace.data(), built.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(inPlace, perm));
    std::vector<P> ccsInPlace(x);
    // The output is two values longer than the input, so the array must grow before the call.
    ccsInPlace.resize(n + 2);
    ASSERT_EQ(K::toCCSI(ccsInPlace.data(), built.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(ccsInPlace, ccs));
    std::vector<P> packInPlace(x);
    ASSERT_EQ(K::toPackI(packInPlace.data(), built.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(packInPlace, pack));

    // The inverse is not scaled, so the spectrum divided by N returns the signal.
    std::vector<Exact> signal(exact);
    // The other five inverse forms below must reproduce the bits of y.
    std::vector<P> y(n);
    ASSERT_EQ(K::fromPerm(perm.data(), y.data(), built.context, unaligned), StatusOk);
    std::vector<Exact> got(n);
    for (size_t i = 0; i < n; ++i) got[i] = y[i];
    // y carries the rounding of both directions, hence a wider bound than the forward's 2.0.
    EXPECT_LT(RelativeRmsError<P>(got, signal), 4.0);
    // This overwrites perm with the signal, so it must follow the last use of perm as a spectrum.
    ASSERT_EQ(K::fromPermI(perm.data(), built.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(perm, y));
    std::vector<P> y2(n);
    ASSERT_EQ(K::fromPack(pack.data(), y2.data(), built.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(y2, y));
    // These are the imaginary parts of X[0] and X[N/2]; junk there would show in the output of
    // either CCS inverse if it were used.
    ccs[1] = 123, ccs[n + 1] = -7;  // never read
    ASSERT_EQ(K::fromCCS(ccs.data(), y2.data(), built.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(y2, y));
    ASSERT_EQ(K::fromCCSI(ccs.data(), built.context, nullptr), StatusOk);
    ccs.resize(n);
    EXPECT_TRUE(SameBits(ccs, y));
    ASSERT_EQ(K::fromPackI(pack.data(), built.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(pack, y));
  }
}

TYPED_TEST(RealFft, GivesTheWorkedValues) {
  using P = TypeParam;
  using K = RealKind<P>;
  Built<typename K::Context> built(K::getSize, K::init, 2, NormNone);
  const std::vector<P> x{1, 2, 3, 4};
  std::vector<P> perm(4), pack(4), ccs(6);
  ASSERT_EQ(K::toPerm(x.data(), perm.data(), built.context, nullptr), StatusOk);
  ASSERT_EQ(K::toPack(x.data(), pack.data(), built.context, nullptr), StatusOk);
  ASSERT_EQ(K::toCCS(x.data(), ccs.data(), built.context, nullptr), StatusOk);
  // X0 = 1 + 2 + 3 + 4 = 10, X1 = (1 - 3) + (4 - 2)i = -2 + 2i and X2 = 1 - 2 + 3 - 4 = -2. Perm
  // puts R2 second, Pack puts it last, and CCS gives it a pair with a zero imaginary part.
  EXPECT_EQ(perm, (std::vector<P>{10, -2, -2, 2}));
  EXPECT_EQ(pack, (std::vector<P>{10, -2, 2, -2}));
  EXPECT_EQ(ccs, (std::vector<P>{10, 0, -2, 2, -2, 0}));

  Built<typename K::Context> one(K::getSize, K::init, 0, NormBothBySqrtN);
  std::vector<P> single{P(1.5)}, two(2);
  ASSERT_EQ(K::toCCS(single.data(), two.data(), one.context, nullptr), StatusOk);
  EXPECT_EQ(two, (std::vector<P>{P(1.5), 0}));
  Built<typename K::Context> pair(K::getSize, K::init, 1, NormNone);
  // For N = 2 Perm is just R0 R1, and the unscaled inverse gives 3 + 5 = 8 and 3 - 5 = -2.
  std::vector<P> ab{3, 5}, out(2);
  ASSERT_EQ(K::fromPerm(ab.data(), out.data(), pair.context, nullptr), StatusOk);
  EXPECT_EQ(out, (std::vector<P>{8, -2}));
}

TEST(RealFft, RefusesForeignContextsBeforeTheData) {
  Built<FFTContext_C_32fc> complex(vrksFFTGetSize_C_32fc, vrksFFTInit_C_32fc, 4, NormNone);
  Float32 x[16] = {};
  const auto* foreign = reinterpret_cast<const FFTContext_R_32f*>(complex.context);
  // The source is null too, yet the wrong kind is reported, so the context must be examined before
  // the data pointers.
  EXPECT_EQ(vrksFFTFwd_RToPerm_32f(nullptr, x, foreign, nullptr), StatusWrongContextKind);
  EXPECT_EQ(vrksFFTFwd_RToPerm_32f(x, x, nullptr, nullptr), StatusNullPointer);
  Built<FFTContext_R_32f> real(vrksFFTGetSize_R_32f, vrksFFTInit_R_32f, 4, NormNone);
  // The work buffer may be null.
  ExpectRefusesNulls(
      +[](const Float32* s, Float32* d, const FFTContext_R_32f* c) { return vrksFFTFwd_RToPerm_32f(s, d, c, nullptr); },
      x, x, real.context);
  ExpectRefusesNulls(
      +[](const Float32* s, Float32* d, const FFTContext_R_32f* c) { return vrksFFTInv_CCSToR_32f(s, d, c, nullptr); },
      x, x, real.context);
}

}  // namespace
}  // namespace vrks::test

namespace vrks::test {
namespace {

// The layouts as the DFT lends them for any length: odd lengths have no R(N/2), so Pack is Perm.
TEST(SpectrumLayouts, RearrangeEveryLength) {
  using namespace fft;
  // Perm of N = 6: R0 R3 R1 I1 R2 I2.
  std::vector<int> x{0, 3, 11, 12, 21, 22};
  // The values name their places: 11 is R1, 12 is I1, 21 is R2. R3 moves from index 1 to the end
  // and the values between shift down by one.
  PermToPack(x.data(), 6);
  EXPECT_EQ(x, (std::vector<int>{0, 11, 12, 21, 22, 3}));
  PackToPerm(x.data(), x.data(), 6);
  EXPECT_EQ(x, (std::vector<int>{0, 3, 11, 12, 21, 22}));
  x.resize(8);
  PermToCCS(x.data(), 6);
  EXPECT_EQ(x, (std::vector<int>{0, 0, 11, 12, 21, 22, 3, 0}));
  // Junk in both imaginary slots must be gone after the conversion back.
  x[1] = x[7] = 99;
  CCSToPerm(x.data(), x.data(), 6);
  x.resize(6);
  EXPECT_EQ(x, (std::vector<int>{0, 3, 11, 12, 21, 22}));
  // N = 5: R0 R1 I1 R2 I2.
  std::vector<int> odd{0, 11, 12, 21, 22};
  PermToPack(odd.data(), 5);
  EXPECT_EQ(odd, (std::vector<int>{0, 11, 12, 21, 22}));
  odd.resize(6);
  PermToCCS(odd.data(), 5);
  EXPECT_EQ(odd, (std::vector<int>{0, 0, 11, 12, 21, 22}));
  CCSToPerm(odd.data(), odd.data(), 5);
  odd.resize(5);
  EXPECT_EQ(odd, (std::vector<int>{0, 11, 12, 21, 22}));
  std::vector<int> one{7, 5};
  // A single point still fills a whole pair: the 5 must be replaced by the zero imaginary part.
  PermToCCS(one.data(), 1);
  EXPECT_EQ(one, (std::vector<int>{7, 0}));
}

// The pair tables of the bit reversal: pairs from the front, fixed points from the back.
TEST(SpectrumLayouts, BitReversalPairTables) {
  // The -1 fill exposes entries left unwritten. The tables hold multiples of 4 with the bits above
  // the lowest two reversed: 4 (01|00) pairs with 8 (10|00), while 0 and 12 map to themselves. The
  // length is 2^(order-2) + 1, the extra entry being a zero between the pairs and the fixed
  // points.
  std::vector<Int32> order4(5, -1), order6(17, -1);
  fft::FillBitRevPairs(4, order4.data());
  EXPECT_EQ(order4, (std::vector<Int32>{4, 8, 0, 12, 0}));
  fft::FillBitRevPairs(6, order6.data());
  EXPECT_EQ(order6, (std::vector<Int32>{4, 32, 8, 16, 12, 48, 20, 40, 28, 56, 44, 52, 0, 60, 36, 24, 0}));
}

}  // namespace
}  // namespace vrks::test

/*
 * Compares the direct and FFT correlations with their definition: output i is the sum over m of
 * the first input at m, conjugated when complex, times the second at m + lowLag + i. Typed tests
 * reach the functions through Forms, so one body serves four element types, and take their
 * reference from CorrelationOf; the rest use loops written out here or values worked by hand.
 * Several tests read core.requests before and after a call to see that the library asked for no
 * memory.
 */
#include "convcorr_support.h"

namespace vrks::test {
namespace {

// Maps an element type to its entry points and to the data type code the size queries take. The
// primary template is only declared, so a type added to Types without a specialisation here stops
// at compile time.
template <class T>
struct Forms;
template <>
struct Forms<Float32> {
  static constexpr auto cross = vrksCrossCorr_32f;
  static constexpr auto norm = vrksCrossCorrNorm_32f;
  static constexpr auto autoCorr = vrksAutoCorr_32f;
  static constexpr auto autoA = vrksAutoCorr_NormA_32f;
  static constexpr auto autoB = vrksAutoCorr_NormB_32f;
  static constexpr auto autoNorm = vrksAutoCorrNorm_32f;
  static constexpr int code = DataType32f;
};
template <>
struct Forms<Float64> {
  static constexpr auto cross = vrksCrossCorr_64f;
  static constexpr auto norm = vrksCrossCorrNorm_64f;
  static constexpr auto autoCorr = vrksAutoCorr_64f;
  static constexpr auto autoA = vrksAutoCorr_NormA_64f;
  static constexpr auto autoB = vrksAutoCorr_NormB_64f;
  static constexpr auto autoNorm = vrksAutoCorrNorm_64f;
  static constexpr int code = DataType64f;
};
template <>
struct Forms<ComplexFloat32> {
  static constexpr auto cross = vrksCrossCorr_32fc;
  static constexpr auto norm = vrksCrossCorrNorm_32fc;
  static constexpr auto autoCorr = vrksAutoCorr_32fc;
  static constexpr auto autoA = vrksAutoCorr_NormA_32fc;
  static constexpr auto autoB = vrksAutoCorr_NormB_32fc;
  static constexpr auto autoNorm = vrksAutoCorrNorm_32fc;
  static constexpr int code = DataType32fc;
};
template <>
struct Forms<ComplexFloat64> {
  static constexpr auto cross = vrksCrossCorr_64fc;
  static constexpr auto norm = vrksCrossCorrNorm_64fc;
  static constexpr auto autoCorr = vrksAutoCorr_64fc;
  static constexpr auto autoA = vrksAutoCorr_NormA_64fc;
  static constexpr auto autoB = vrksAutoCorr_NormB_64fc;
  static constexpr auto autoNorm = vrksAutoCorrNorm_64fc;
  static constexpr int code = DataType64fc;
};

template <class T>
class Correlation : public testing::Test {};
using Types = testing::Types<Float32, Float64, ComplexFloat32, ComplexFloat64>;
TYPED_TEST_SUITE(Correlation, Types);

// The shape of one call: output i is for lag lowLag + i, and products exist only for lags from
// -(len1 - 1) to len2 - 1. For {2, 3, 4, -1} that is -1 to 2, exactly the four outputs.
struct Window {
  int len1, len2, dstLen, lowLag;
};

// Direct and FFT, one transform and blocks in either orientation, windows cut on either side, a second input shorter
// than a group of lags.
const Window windows[] = {
    {2, 3, 4, -1},           {500, 500, 383, 0},     {500, 500, 600, -100},  {4000, 400, 4399, -3999},
    {400, 4000, 4399, -399}, {400, 4000, 4000, 100}, {1000, 100, 700, -950}, {7, 3000, 50, 2990},
    {300, 20, 400, -50},     {13, 3, 13, -5},        {20, 5, 20, -5}};

TYPED_TEST(Correlation, CrossCorrelationAgreesWithTheDefinition) {
  using T = TypeParam;
  for (const Window& w : windows) {
    const std::vector<T> a = Noise<T>(size_t(w.len1), 1), b = Noise<T>(size_t(w.len2), 2);
    std::vector<T> y(static_cast<size_t>(w.dstLen));
    ASSERT_EQ(Forms<T>::cross(a.data(), w.len1, b.data(), w.len2, y.data(), w.dstLen, w.lowLag), StatusOk);
    EXPECT_TRUE(Near(y, CorrelationOf(a, b, w.dstLen, w.lowLag), Tolerance<T>)) << w.len1 << " " << w.lowLag;
  }
}

TYPED_TEST(Correlation, NormalisedCrossCorrelationInExactlyTheQueriedBuffer) {
  using T = TypeParam;
  for (const Window& w : windows) {
    for (int algType : {0, 1, 2, 0x102, 0x200}) {
      int bytes = -1;
      ASSERT_EQ(vrksCrossCorrNormGetBufferSize(w.len1, w.len2, w.dstLen, w.lowLag, Forms<T>::code, algType, &bytes),
                StatusOk);
      // The extra byte lets the call take data() + 1, an address without useful alignment whose
      // bytes end exactly at the vector's end. A query that answers too small a size then leads to
      // an access past the allocation.
      std::vector<UInt8> buffer(static_cast<size_t>(bytes) + 1);
      const std::vector<T> a = Noise<T>(size_t(w.len1), 3), b = Noise<T>(size_t(w.len2), 4);
      std::vector<T> y(static_cast<size_t>(w.dstLen));
      const int requests = core.requests;
      ASSERT_EQ(Forms<T>::norm(a.data(), w.len1, b.data(), w.len2, y.data(), w.dstLen, w.lowLag, algType,
                               bytes ? buffer.data() + 1 : nullptr),
                StatusOk);
      EXPECT_EQ(core.requests, requests);
      std::vector<Exact> expected = CorrelationOf(a, b, w.dstLen, w.lowLag);
      const Int64 shorter = std::min(w.len1, w.len2), full = Int64{w.len1} + w.len2 - 1;
      for (size_t i = 0; i < expected.size(); ++i) {
        // p counts from the first lag that has a product, so such lags are 0 to full - 1. For {7,
        // 3000, 50, 2990}, p starts at 2996 and full is 3006: outputs 0 to 9 have products. The
        // other 40 stay undivided, since count would be zero or less.
        const Int64 p = w.lowLag + Int64(i) + w.len1 - 1;
        if (p < 0 || p >= full) continue;
        // The overlap grows by one a lag, stays at the shorter length, then shrinks. For {13, 3,
        // 13, -5} full is 15, and p = 12, 13, 14 give counts 3, 2, 1.
        const Int64 count = std::min({p + 1, shorter, full - p});
        if (NormOf(algType) == CorrNormA) expected[i] /= (long double)shorter;
        if (NormOf(algType) == CorrNormB) expected[i] /= (long double)count;
      }
      // NormB scales small lags up, so the tolerance holds per element.
      for (size_t i = 0; i < y.size(); ++i) {
        EXPECT_TRUE(Near(std::vector<T>{y[i]}, {expected[i]}, Tolerance<T> * (algType == 0x200 ? 1e3L : 1)))
            << w.len1 << " " << w.lowLag << " " << algType << " at " << i;
      }
    }
  }
}

TYPED_TEST(Correlation, AutoCorrelationAgreesWithTheDefinition) {
  using T = TypeParam;
  // A source of 1000 is run with one output fewer than this and with exactly this many, which
  // covers both sides of the length: 599 and 600 for real types, 95 and 96 for complex ones. {1,
  // 3} and {50, 80} ask for lags past the source's end.
  const int threshold = IsComplex<T> ? 96 : 600;
  for (auto [srcLen, dstLen] : {std::pair{1, 3}, {1000, threshold - 1}, {1000, threshold}, {50, 80}, {700, 700}}) {
    const std::vector<T> x = Noise<T>(size_t(srcLen), 5);
    std::vector<Exact> expected = CorrelationOf(x, x, dstLen, 0);
    std::vector<T> y(static_cast<size_t>(dstLen));
    ASSERT_EQ(Forms<T>::autoCorr(x.data(), srcLen, y.data(), dstLen), StatusOk);
    EXPECT_TRUE(Near(y, expected, Tolerance<T>)) << srcLen << " " << dstLen;
    for (int algType : {0, 1, 0x102, 0x200}) {
      int bytes = -1;
      ASSERT_EQ(vrksAutoCorrNormGetBufferSize(srcLen, dstLen, Forms<T>::code, algType, &bytes), StatusOk);
      std::vector<UInt8> buffer(static_cast<size_t>(bytes));
      std::vector<Exact> normalised = expected;
      for (size_t k = 0; k < normalised.size(); ++k) {
        if (NormOf(algType) == CorrNormA) normalised[k] /= (long double)srcLen;
        // Lag k has srcLen - k products. With 50 samples, lag 49 divides by 1; from lag 50 on the
        // divisor would be zero or negative, so the expected zero is left as it is.
        if (NormOf(algType) == CorrNormB && Int64(k) < srcLen) normalised[k] /= (long double)(srcLen - Int64(k));
      }
      const int requests = core.requests;
      ASSERT_EQ(Forms<T>::autoNorm(x.data(), srcLen, y.data(), dstLen, algType, buffer.data()), StatusOk);
      EXPECT_EQ(core.requests, requests);
      for (size_t k = 0; k < y.size(); ++k) {
        EXPECT_TRUE(Near(std::vector<T>{y[k]}, {normalised[k]}, Tolerance<T> * (algType == 0x200 ? 1e3L : 1)))
            << srcLen << " " << algType << " at " << k;
      }
      if (NormOf(algType) == 0) continue;
      const auto plain = NormOf(algType) == CorrNormA ? Forms<T>::autoA : Forms<T>::autoB;
      ASSERT_EQ(plain(x.data(), srcLen, y.data(), dstLen), StatusOk);
      for (size_t k = 0; k < y.size(); ++k) {
        EXPECT_TRUE(Near(std::vector<T>{y[k]}, {normalised[k]}, Tolerance<T> * (algType == 0x200 ? 1e3L : 1)));
      }
    }
  }
}

// Inputs of 3 and 5 samples have products at lags -2 to 4 only. The low lags lie outside that
// range, -7 covering -7 to -4 and 5 covering 5 to 8, or at the ends of int, where lowLag + i or a
// negated lag may not fit in 32 bits.
TYPED_TEST(Correlation, LagsWithoutProductsAreZeroForAnyLowLag) {
  using T = TypeParam;
  const std::vector<T> a = Noise<T>(3, 6), b = Noise<T>(5, 7);
  std::vector<T> y(4, Noise<T>(1, 8)[0]);
  const int requests = core.requests;
  for (int lowLag : {INT32_MIN, INT32_MIN + 1, -3 - 4, 5, INT32_MAX - 3, INT32_MAX}) {
    ASSERT_EQ(Forms<T>::cross(a.data(), 3, b.data(), 5, y.data(), 4, lowLag), StatusOk);
    EXPECT_EQ(y, std::vector<T>(4, T{})) << lowLag;
    y.assign(4, Noise<T>(1, 8)[0]);
    // 0x300 is refused when the window holds products, but here there is nothing to sum or divide,
    // and the call must succeed with zeros and without a buffer.
    ASSERT_EQ(Forms<T>::norm(a.data(), 3, b.data(), 5, y.data(), 4, lowLag, 0x300, nullptr), StatusOk);
    EXPECT_EQ(y, std::vector<T>(4, T{})) << lowLag;
  }
  EXPECT_EQ(core.requests, requests);
}

// A second source shorter than a group of lags taken together, with lags before the full overlap: only its len2
// samples may enter a sum, whatever follows them in memory.
TYPED_TEST(Correlation, AShortSecondSourceEndsEveryLagsSum) {
  using T = TypeParam;
  const std::vector<T> a = Noise<T>(35, 9), b = Noise<T>(3, 10);
  // The lags run from -60 to -25 and products begin at -34, so the first 26 outputs are zero and
  // the others use up to three samples of b. The large values behind those would swamp a sum that
  // read one sample too far.
  std::vector<T> guarded = b;
  if constexpr (IsComplex<T>) {
    guarded.resize(16, T{1e6, -1e6});
  } else {
    guarded.resize(16, T(1e6));
  }
  std::vector<T> y(36), z(36);
  ASSERT_EQ(Forms<T>::cross(a.data(), 35, guarded.data(), 3, y.data(), 36, -60), StatusOk);
  EXPECT_TRUE(Near(y, CorrelationOf(a, b, 36, -60), Tolerance<T>));
  ASSERT_EQ(Forms<T>::norm(a.data(), 35, guarded.data(), 3, z.data(), 36, -60, 0, nullptr), StatusOk);
  EXPECT_EQ(z, y);
}

// The sums are written before the normalisation is judged, so a call refused for 0x300 still
// leaves the raw correlation in y: an error status here does not mean an untouched output.
TYPED_TEST(Correlation, ABadNormalisationIsReportedAfterTheRawSums) {
  using T = TypeParam;
  const std::vector<T> a = Noise<T>(20, 9), b = Noise<T>(30, 10);
  std::vector<T> y(10), raw(10);
  ASSERT_EQ(Forms<T>::norm(a.data(), 20, b.data(), 30, raw.data(), 10, -5, 0, nullptr), StatusOk);
  EXPECT_EQ(Forms<T>::norm(a.data(), 20, b.data(), 30, y.data(), 10, -5, 0x300, nullptr), StatusBadAlgorithm);
  EXPECT_EQ(y, raw);
  EXPECT_EQ(Forms<T>::norm(a.data(), 20, b.data(), 30, y.data(), 10, -5, 0x3, nullptr), StatusBadAlgorithm);
  UInt8 buffer[64];
  ASSERT_EQ(Forms<T>::autoNorm(a.data(), 20, raw.data(), 10, 0, buffer), StatusOk);
  EXPECT_EQ(Forms<T>::autoNorm(a.data(), 20, y.data(), 10, 0x300, buffer), StatusBadAlgorithm);
  EXPECT_EQ(y, raw);
  // The autocorrelation insists on a buffer even for raw sums, while the cross-correlation above
  // ran with null and algType 0.
  EXPECT_EQ(Forms<T>::autoNorm(a.data(), 20, y.data(), 10, 0, nullptr), StatusNullPointer);
  // The FFT path needs its buffer.
  EXPECT_EQ(Forms<T>::norm(a.data(), 20, b.data(), 30, y.data(), 10, -5, AlgorithmFFT, nullptr), StatusNullPointer);
}

TYPED_TEST(Correlation, FFTPathsReleaseEverythingWhenAllocationsFail) {
  using T = TypeParam;
  const std::vector<T> a = Noise<T>(1000, 11), b = Noise<T>(900, 12);
  std::vector<T> y(1000);
  // At these lengths the plain calls request memory themselves. A result of at least 1 shows that
  // a failure was really provoked, so the test cannot pass by not allocating.
  EXPECT_GE(ExpectSurvivesFailedAllocations(
                [&] { return Forms<T>::cross(a.data(), 1000, b.data(), 900, y.data(), 1000, -500); }),
            1);
  EXPECT_GE(ExpectSurvivesFailedAllocations([&] { return Forms<T>::autoCorr(a.data(), 1000, y.data(), 1000); }), 1);
}

/// Direct sums run in double by increasing index and are rounded once: the bits are fixed, in every lane of a group.
TEST(Correlation, DirectSumsRunByIncreasingIndex) {
  const std::vector<Float32> a = Noise<Float32>(300, 13), b = Noise<Float32>(170, 14);
  for (auto [dstLen, lowLag] : {std::pair{469, -299}, {37, -5}, {9, 160}}) {
    std::vector<Float32> y(static_cast<size_t>(dstLen)), expected(y.size());
    for (int i = 0; i < dstLen; ++i) {
      Float64 sum = 0;
      for (int m = 0; m < 300; ++m) {
        const int j = m + lowLag + i;
        // The product of two floats is exact in double, so rounding happens only in the additions,
        // whose order therefore decides the bits, and in the final cast.
        if (j >= 0 && j < 170) sum += Float64(a[size_t(m)]) * Float64(b[size_t(j)]);
      }
      expected[size_t(i)] = Float32(sum);
    }
    ASSERT_EQ(vrksCrossCorr_32f(a.data(), 300, b.data(), 170, y.data(), dstLen, lowLag), StatusOk);
    EXPECT_TRUE(SameBits(y, expected)) << lowLag;
  }
}

/// The complex direct sums add each term's two parts, xr·yr + xi·yi and xr·yi - xi·yr, in that order.
TEST(Correlation, ComplexDirectSumsRunByIncreasingIndex) {
  const std::vector<ComplexFloat64> a = Noise<ComplexFloat64>(300, 15), b = Noise<ComplexFloat64>(170, 16);
  for (auto [dstLen, lowLag] : {std::pair{469, -299}, {37, -5}, {9, 160}, {70, 100}}) {
    std::vector<ComplexFloat64> y(static_cast<size_t>(dstLen)), expected(y.size());
    for (int i = 0; i < dstLen; ++i) {
      Float64 re = 0, im = 0;
      for (int m = 0; m < 300; ++m) {
        const int j = m + lowLag + i;
        if (j < 0 || j >= 170) continue;
        const ComplexFloat64 x = a[size_t(m)], z = b[size_t(j)];
        // Both products are added to each other before they join the sum; adding them to re one by
        // one could round differently.
        re += x.re * z.re + x.im * z.im;
        im += x.re * z.im - x.im * z.re;
      }
      expected[size_t(i)] = {re, im};
    }
    ASSERT_EQ(vrksCrossCorr_64fc(a.data(), 300, b.data(), 170, y.data(), dstLen, lowLag), StatusOk);
    EXPECT_TRUE(SameBits(y, expected)) << lowLag;
  }
}

TEST(Correlation, WorkedValues) {
  const std::vector<Float32> a = {1, 2}, b = {1, 1, 1};
  std::vector<Float32> y(4);
  // Lag -1 pairs only a[1] with b[0], giving 2; lags 0 and 1 give 1 + 2 = 3; lag 2 pairs a[0] with
  // b[2], giving 1.
  ASSERT_EQ(vrksCrossCorr_32f(a.data(), 2, b.data(), 3, y.data(), 4, -1), StatusOk);
  EXPECT_EQ(y, (std::vector<Float32>{2, 3, 3, 1}));
  std::vector<Float32> z(7);
  ASSERT_EQ(vrksCrossCorr_32f(a.data(), 2, b.data(), 3, z.data(), 7, -3), StatusOk);
  EXPECT_EQ(z, (std::vector<Float32>{0, 0, 2, 3, 3, 1, 0}));
  // The overlaps are 1, 2, 2 and 1, so NormB halves only the middle sums, while NormA below
  // divides all four by the shorter length, 2.
  ASSERT_EQ(vrksCrossCorrNorm_32f(a.data(), 2, b.data(), 3, y.data(), 4, -1, CorrNormB, nullptr), StatusOk);
  EXPECT_EQ(y, (std::vector<Float32>{2, 1.5f, 1.5f, 1}));
  ASSERT_EQ(vrksCrossCorrNorm_32f(a.data(), 2, b.data(), 3, y.data(), 4, -1, CorrNormA, nullptr), StatusOk);
  EXPECT_EQ(y, (std::vector<Float32>{1, 1.5f, 1.5f, 0.5f}));
  const ComplexFloat32 i = {0, 1}, one = {1, 0};
  ComplexFloat32 w;
  // The first input is the conjugated one: conj(i)·1 = -i. With the arguments swapped the result
  // would be +i.
  ASSERT_EQ(vrksCrossCorr_32fc(&i, 1, &one, 1, &w, 1, 0), StatusOk);
  EXPECT_EQ(w, (ComplexFloat32{0, -1}));
  const std::vector<ComplexFloat64> x = {{1, 0}, {0, 1}};
  std::vector<ComplexFloat64> r(3);
  ASSERT_EQ(vrksAutoCorr_64fc(x.data(), 2, r.data(), 3), StatusOk);
  EXPECT_EQ(r, (std::vector<ComplexFloat64>{{2, 0}, {0, 1}, {0, 0}}));
  const Float32 three = 3, five = 5;
  Float32 two[2] = {7, 7};
  ASSERT_EQ(vrksCrossCorrNorm_32f(&three, 1, &five, 1, two, 2, INT32_MIN, 0, nullptr), StatusOk);
  EXPECT_EQ(two[0], 0);
  EXPECT_EQ(two[1], 0);
}

TEST(Correlation, SixteenBitForms) {
  const std::vector<Int16> a = {1, 1}, b = {1, 2, 3};
  std::vector<Int16> y(2);
  ASSERT_EQ(vrksCrossCorr_16s_Sfs(a.data(), 2, b.data(), 3, y.data(), 2, 0, 1), StatusOk);
  EXPECT_EQ(y, (std::vector<Int16>{2, 2}));  // 3 and 5 halved, ties to even
  const std::vector<Int16> low(300, -32768);
  Int64 exact = 0;
  // Each product is 2^30 and 300 of them need 39 bits, so the sum cannot be gathered in 32.
  ASSERT_EQ(vrksCrossCorr_16s64s(low.data(), 300, low.data(), 300, &exact, 1, 0), StatusOk);
  EXPECT_EQ(exact, 300 * (Int64{1} << 30));
  const std::vector<Int16> c(8, 1000);
  std::vector<Int16> r(10);
  ASSERT_EQ(vrksAutoCorr_NormA_16s_Sfs(c.data(), 8, r.data(), 10, 5), StatusOk);
  EXPECT_EQ(r[0], 31250);  // 10^6 / 32
  EXPECT_EQ(r[9], 0);
  // Lag 7 has a single product, so NormB divides by 1 and 10^6 / 2^10 = 976.56 remains to be
  // rounded.
  ASSERT_EQ(vrksAutoCorr_NormB_16s_Sfs(c.data(), 8, r.data(), 10, 10), StatusOk);
  EXPECT_EQ(r[7], 977);  // 10^6 / 1024, rounded
  // Through the FFT: 800 small integers correlate exactly.
  std::vector<Int16> d(800), e(800);
  // Values from -4 to 4 and from -1 to 2 bound a cross sum by 800·4·2 = 6400 and an
  // autocorrelation sum by 800·16 = 12800, so nothing saturates at scale factor 0 and the casts to
  // Int16 below lose nothing.
  for (size_t k = 0; k < d.size(); ++k) d[k] = Int16(int(k % 9) - 4);
  for (size_t k = 0; k < e.size(); ++k) e[k] = Int16(int(k % 4) - 1);
  std::vector<Int16> f(1599), g(800);
  ASSERT_EQ(vrksCrossCorr_16s_Sfs(d.data(), 800, e.data(), 800, f.data(), 1599, -799, 0), StatusOk);
  const std::vector<Exact> expected = CorrelationOf(d, e, 1599, -799);
  for (size_t k = 0; k < f.size(); ++k) EXPECT_EQ(f[k], Int16(expected[k].real())) << k;
  ASSERT_EQ(vrksAutoCorr_16s_Sfs(d.data(), 800, g.data(), 800, 0), StatusOk);
  const std::vector<Exact> own = CorrelationOf(d, d, 800, 0);
  for (size_t k = 0; k < g.size(); ++k) EXPECT_EQ(g[k], Int16(own[k].real())) << k;
}

TEST(Correlation, AShortSecondSourceEndsEverySixteenBitSum) {
  const std::vector<Int16> a(7, 1), guarded = {1, 2, 1000, 1000, 1000, 1000};
  std::vector<Int64> exact(8);
  // Seven ones against 1, 2: lag -6 meets only the 1, lags -5 to 0 meet both, lag 1 meets only the
  // 2. The 1000s lie beyond the stated length.
  ASSERT_EQ(vrksCrossCorr_16s64s(a.data(), 7, guarded.data(), 2, exact.data(), 8, -6), StatusOk);
  EXPECT_EQ(exact, (std::vector<Int64>{1, 3, 3, 3, 3, 3, 3, 2}));
  std::vector<Int16> y(8);
  ASSERT_EQ(vrksCrossCorr_16s_Sfs(a.data(), 7, guarded.data(), 2, y.data(), 8, -6, 0), StatusOk);
  EXPECT_EQ(y, (std::vector<Int16>{1, 3, 3, 3, 3, 3, 3, 2}));
}

TEST(Correlation, SizeQueries) {
  int bytes = -1;
  EXPECT_EQ(vrksAutoCorrNormGetBufferSize(1000, 10, DataType32f, 0, &bytes), StatusOk);
  EXPECT_EQ(bytes, 64);
  // A raw cross-correlation of this size needs no workspace, which is why such calls may pass a
  // null buffer; the autocorrelation query above answers 64 bytes even for raw sums.
  EXPECT_EQ(vrksCrossCorrNormGetBufferSize(100, 100, 10, 0, DataType32f, 0, &bytes), StatusOk);
  EXPECT_EQ(bytes, 0);
  EXPECT_EQ(vrksAutoCorrNormGetBufferSize(10, 10, 15, 0, &bytes), StatusBadDataType);
  EXPECT_EQ(bytes, 0);
  EXPECT_EQ(vrksAutoCorrNormGetBufferSize(10, 10, 15, 0x303, &bytes), StatusBadAlgorithm);  // normalisation first
  EXPECT_EQ(vrksCrossCorrNormGetBufferSize(10, 10, 10, 0, DataType32f, 0x0302, &bytes), StatusBadAlgorithm);
  EXPECT_EQ(vrksCrossCorrNormGetBufferSize(10, 10, 10, 0, DataType32f, 0x10002, &bytes), StatusOk);
  EXPECT_EQ(vrksCrossCorrNormGetBufferSize(10, 0, 10, 0, DataType32f, 0, &bytes), StatusBadLength);
  EXPECT_EQ(vrksCrossCorrNormGetBufferSize(10, 10, 10, 0, DataType32f, 0, nullptr), StatusNullPointer);
  bytes = -1;
  EXPECT_EQ(vrksCrossCorrNormGetBufferSize(INT32_MAX, INT32_MAX, 10, 0, DataType32f, AlgorithmFFT, &bytes),
            StatusOrderOutOfRange);
  EXPECT_EQ(bytes, 0);
  bytes = -1;
  // Two limits apply: 2^27 complex samples are refused for the transform's order, while 2^26 real
  // ones get past that and end in StatusNoMemory. Both set the size to 0.
  EXPECT_EQ(vrksAutoCorrNormGetBufferSize(1 << 27, 10, DataType64fc, AlgorithmFFT, &bytes), StatusOrderOutOfRange);
  EXPECT_EQ(bytes, 0);
  bytes = -1;
  EXPECT_EQ(vrksAutoCorrNormGetBufferSize(1 << 26, 10, DataType64f, AlgorithmFFT, &bytes), StatusNoMemory);
  EXPECT_EQ(bytes, 0);
}

}  // namespace
}  // namespace vrks::test

#include "convcorr_support.h"

namespace vrks::test {
namespace {

std::vector<Float32> Integers(size_t n, unsigned seed) {
  std::vector<Float32> x = Noise<Float32>(n, seed);
  for (Float32& v : x) v = std::round(v * 8);
  return x;
}

TEST(Conv, DirectSumsAreExactOnSmallIntegersAcrossTheBlocks) {
  for (auto [l, s] : {std::pair{1, 1}, {100, 50}, {4096, 20}, {4097, 20}, {9000, 31}, {20, 4097}}) {
    const std::vector<Float32> a = Integers(size_t(l), 1), b = Integers(size_t(s), 2);
    std::vector<Float32> y(static_cast<size_t>(l + s - 1));
    ASSERT_EQ(vrksConv_32f(a.data(), l, b.data(), s, y.data()), StatusOk);
    EXPECT_TRUE(Near(y, Convolution(a, b), 0)) << l << " " << s;
  }
}

TEST(Conv, FFTPathsAgreeWithTheDefinition) {
  for (auto [length1, length2] : {std::pair{200, 100}, {119, 32}, {3000, 40}, {40, 3000}, {5000, 1000}}) {
    const int l = length1, s = length2;  // a lambda cannot capture a binding under Clang 14
    const std::vector<Float64> a = Noise<Float64>(size_t(l), 3), b = Noise<Float64>(size_t(s), 4);
    std::vector<Float64> y(static_cast<size_t>(l + s - 1));
    ASSERT_EQ(vrksConv_64f(a.data(), l, b.data(), s, y.data()), StatusOk);
    EXPECT_TRUE(Near(y, Convolution(a, b), Tolerance<Float64>)) << l << " " << s;
    const std::vector<Float32> c(a.begin(), a.end()), d(b.begin(), b.end());
    std::vector<Float32> z(y.size());
    EXPECT_GE(ExpectSurvivesFailedAllocations([&] { return vrksConv_32f(c.data(), l, d.data(), s, z.data()); }), 2);
    EXPECT_TRUE(Near(z, Convolution(c, d), Tolerance<Float32>));
  }
}

TEST(Convolve, WorksInExactlyTheQueriedBufferForEveryChoice) {
  for (auto [l, s] : {std::pair{1, 1}, {100, 50}, {200, 100}, {3000, 40}}) {
    for (int algType : {0, 1, 2, 0x0302}) {
      int bytes = -1;
      ASSERT_EQ(vrksConvolveGetBufferSize(l, s, DataType32f, algType, &bytes), StatusOk);
      const std::vector<Float32> a = Noise<Float32>(size_t(l), 5), b = Noise<Float32>(size_t(s), 6);
      std::vector<Float32> y(static_cast<size_t>(l + s - 1));
      std::vector<UInt8> buffer(static_cast<size_t>(bytes));
      const int requests = core.requests;
      ASSERT_EQ(vrksConvolve_32f(a.data(), l, b.data(), s, y.data(), algType, buffer.data() + 1), StatusOk);
      EXPECT_EQ(core.requests, requests);
      EXPECT_TRUE(Near(y, Convolution(a, b), Tolerance<Float32>)) << l << " " << s << " " << algType;
      ASSERT_EQ(vrksConvolveGetBufferSize(l, s, DataType64f, algType, &bytes), StatusOk);
      const std::vector<Float64> c(a.begin(), a.end()), d(b.begin(), b.end());
      std::vector<Float64> z(y.size());
      buffer.assign(size_t(bytes), 0);
      ASSERT_EQ(vrksConvolve_64f(c.data(), l, d.data(), s, z.data(), algType, buffer.data() + 1), StatusOk);
      EXPECT_TRUE(Near(z, Convolution(c, d), Tolerance<Float64>));
    }
  }
}

TEST(Convolve, ChecksAndSizeLimits) {
  Float32 a[2] = {1, 2}, y[3];
  UInt8 buffer[64];
  EXPECT_EQ(vrksConvolve_32f(a, 2, a, 2, y, AlgorithmDirect, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksConvolve_32f(a, 0, a, 2, y, AlgorithmDirect, buffer), StatusBadLength);
  EXPECT_EQ(vrksConvolve_32f(a, 2, a, 2, y, 3, buffer), StatusBadAlgorithm);
  int bytes = -1;
  EXPECT_EQ(vrksConvolveGetBufferSize(100, 50, DataType32f, 0, &bytes), StatusOk);
  EXPECT_EQ(bytes, 64);
  EXPECT_EQ(vrksConvolveGetBufferSize(100, 50, DataType32fc, 0, &bytes), StatusBadDataType);
  EXPECT_EQ(bytes, 0);
  EXPECT_EQ(vrksConvolveGetBufferSize(100, 50, DataType32f, 0x103, &bytes), StatusBadAlgorithm);
  EXPECT_EQ(vrksConvolveGetBufferSize(0, 50, DataType32f, 0, &bytes), StatusBadLength);
  EXPECT_EQ(vrksConvolveGetBufferSize(1, 1, DataType32f, 0, nullptr), StatusNullPointer);
  // The two arrays alone are 2^31 bytes; the lengths sum past the Int32 range.
  bytes = -1;
  EXPECT_EQ(vrksConvolveGetBufferSize(1 << 27, 1 << 27, DataType32f, AlgorithmFFT, &bytes), StatusNoMemory);
  EXPECT_EQ(bytes, 0);
  bytes = -1;
  EXPECT_EQ(vrksConvolveGetBufferSize(INT32_MAX, INT32_MAX, DataType32f, AlgorithmFFT, &bytes), StatusOrderOutOfRange);
  EXPECT_EQ(bytes, 0);
}

TEST(Conv16s, RoundsHalfToEvenAndSaturates) {
  const std::vector<Int16> a = {1, 2}, b = {3, 1};
  std::vector<Int16> y(3);
  ASSERT_EQ(vrksConv_16s_Sfs(a.data(), 2, b.data(), 2, y.data(), 1), StatusOk);
  EXPECT_EQ(y, (std::vector<Int16>{2, 4, 1}));  // 3, 7, 2 halved
  const std::vector<Int16> big = {32767, 32767};
  ASSERT_EQ(vrksConv_16s_Sfs(big.data(), 2, big.data(), 2, y.data(), 0), StatusOk);
  EXPECT_EQ(y, (std::vector<Int16>{32767, 32767, 32767}));
  // The FFT path: integers small enough to come back exactly.
  std::vector<Int16> c(300), d(100);
  for (size_t i = 0; i < c.size(); ++i) c[i] = Int16(int(i % 7) - 3);
  for (size_t i = 0; i < d.size(); ++i) d[i] = Int16(int(i % 5) - 2);
  std::vector<Int16> z(399);
  ASSERT_EQ(vrksConv_16s_Sfs(c.data(), 300, d.data(), 100, z.data(), 0), StatusOk);
  const std::vector<Exact> exact = Convolution(c, d);
  for (size_t i = 0; i < z.size(); ++i) EXPECT_EQ(z[i], Int16(exact[i].real())) << i;
}

TEST(Conv16s, DirectSumsFailCleanlyWithoutTheirTemporary) {
  const std::vector<Int16> a = Noise<Int16>(4200, 5), b = Noise<Int16>(75, 6);
  std::vector<Int16> y(4219);
  // Short sums, up to 150 of them, need no allocation; long ones allocate their temporary once.
  struct Case {
    int first, second, allocations;
  };
  for (const Case c : {Case{1, 1, 0}, {5, 5, 0}, {75, 75, 0}, {4200, 20, 1}}) {
    EXPECT_EQ(ExpectSurvivesFailedAllocations(
                  [&] { return vrksConv_16s_Sfs(a.data(), c.first, b.data(), c.second, y.data(), 3); }),
              c.allocations)
        << c.first << " by " << c.second;
  }
}

/// The direct 16-bit path as written out: blocks of 4,096 samples of the longer input, and in each block every product
/// exact, added to its output in single precision by increasing index of the shorter input; then the scale factor,
/// rounded half to even and saturated.
std::vector<Int16> DirectConv16s(const std::vector<Int16>& x, const std::vector<Int16>& y, int scaleFactor) {
  const std::vector<Int16>& l = x.size() >= y.size() ? x : y;
  const std::vector<Int16>& s = x.size() >= y.size() ? y : x;
  std::vector<Float32> sums(l.size() + s.size() - 1, 0.0f);
  for (size_t start = 0; start < l.size(); start += 4096) {
    const size_t end = std::min(l.size(), start + 4096);
    for (size_t m = 0; m < s.size(); ++m) {
      for (size_t j = start; j < end; ++j) {
        sums[m + j] = Float32(Float64(sums[m + j]) + Float64(s[m]) * Float64(l[j]));
      }
    }
  }
  std::vector<Int16> out;
  for (Float32 v : sums)
    out.push_back(Int16(std::clamp(std::nearbyint(std::ldexp(Float64(v), -scaleFactor)), -32768.0, 32767.0)));
  return out;
}

// Full-range samples, whose sums pass 2^24 and so round after every product.
TEST(Conv16s, DirectSumsRoundInSinglePrecisionAfterEveryProduct) {
  for (auto [n1, n2] : {std::pair{1, 1},
                        {4, 4},
                        {5, 4},
                        {6, 6},
                        {7, 7},
                        {8, 8},
                        {5, 31},
                        {20, 31},
                        {64, 64},
                        {75, 75},
                        {3, 200},
                        {4200, 20},
                        {9000, 31}}) {
    const std::vector<Int16> a = Noise<Int16>(size_t(n1), 3), b = Noise<Int16>(size_t(n2), 4);
    for (int scaleFactor : {0, 16, 21}) {
      std::vector<Int16> y(size_t(n1 + n2 - 1));
      ASSERT_EQ(vrksConv_16s_Sfs(a.data(), n1, b.data(), n2, y.data(), scaleFactor), StatusOk);
      EXPECT_EQ(y, DirectConv16s(a, b, scaleFactor)) << n1 << " by " << n2 << " at " << scaleFactor;
    }
  }
}

// One product, and up to 16 where the result is longer than a register of Int16, the sums are rounded one by one, a
// result of up to a register (or half of one) in registers, other short results a register at a time, long ones by
// the conversion: the sizes on both sides of those bounds and of a register, with sums of 0 and past the Int32 range
// and scale factors from a factor of infinity to one of 0.
TEST(Conv16s, ShortAndLongResultsScaleAndSaturateAlike) {
  const std::vector<Int16> noise = Noise<Int16>(141, 9);
  const std::vector<Int16> highs(141, 32767), lows(141, -32768), zeros(141, 0);
  for (auto [n1, n2] : {std::pair{1, 1},
                        {2, 1},
                        {2, 2},
                        {3, 2},
                        {3, 3},
                        {4, 4},
                        {5, 1},
                        {6, 3},
                        {7, 2},
                        {8, 1},
                        {8, 2},
                        {16, 1},
                        {17, 1},
                        {5, 4},
                        {7, 3},
                        {9, 9},
                        {140, 11},
                        {141, 11}}) {
    for (const auto& [a, b] : {std::pair{&noise, &highs}, {&highs, &highs}, {&highs, &lows}, {&zeros, &lows}}) {
      const std::vector<Int16> x(a->begin(), a->begin() + n1), y(b->begin(), b->begin() + n2);
      for (int scaleFactor : {-200, -40, -1, 0, 1, 15, 31, 40, 200}) {
        // Guards past the end: a register of results must not be stored whole past it.
        const size_t len = size_t(n1 + n2 - 1);
        std::vector<Int16> z(len + 16, 7);
        ASSERT_EQ(vrksConv_16s_Sfs(x.data(), n1, y.data(), n2, z.data(), scaleFactor), StatusOk);
        EXPECT_EQ(std::vector<Int16>(z.begin(), z.begin() + ptrdiff_t(len)), DirectConv16s(x, y, scaleFactor))
            << n1 << " by " << n2 << " at " << scaleFactor;
        EXPECT_EQ(std::vector<Int16>(z.begin() + ptrdiff_t(len), z.end()), std::vector<Int16>(16, 7));
      }
    }
  }
}

// Each sum adds its products by increasing index of the shorter input, rounding after every one: 5·2^27 and two
// halves of its unit in the last place give 5·2^27 in that order, which scale factor 28 rounds to 2 (a tie, to
// even), and 5·2^27 + 64 in the other, which rounds to 3. The same output in each path of the direct sums.
TEST(Conv16s, ProductsAddInOrderOfTheShorterInput) {
  for (const size_t longer : {3, 6, 8, 200}) {
    std::vector<Int16> l(longer, 0), s = {-20480, 1, 1};
    l[0] = 32, l[1] = 32, l[2] = -32768;
    std::vector<Int16> y(longer + 2);
    ASSERT_EQ(vrksConv_16s_Sfs(l.data(), int(longer), s.data(), 3, y.data(), 28), StatusOk);
    EXPECT_EQ(y[2], 2) << longer;
    EXPECT_EQ(y, DirectConv16s(l, s, 28)) << longer;
  }
}

/// n samples of noise in [-range, range - 1], with `big` at `at` where n reaches it.
std::vector<Int16> Ranged(size_t n, Int32 range, unsigned seed, size_t at, Int16 big) {
  std::vector<Int16> v = Noise<Int16>(n, seed);
  for (Int16& x : v) x = Int16(Int32(x) * range / 32768);
  if (at < n) v[at] = big;
  return v;
}

// Where every product is at most 2^24 the sums run in single precision, and must give the bits of the double steps:
// products of 2^24 itself and one bit more, sums far past 2^24, blocks of 4,096 samples that each choose for
// themselves, and one large sample in the part of an input past its whole registers.
TEST(Conv16s, SinglePrecisionSumsOfExactProductsKeepTheirBits) {
  constexpr size_t None = SIZE_MAX;
  struct Case {
    Int32 rangeA, rangeB;
    size_t atA;
    Int16 bigA;
    size_t atB;
    Int16 bigB;
  };
  const Case cases[] = {
      {2048, 2048, None, 0, None, 0},    // 12-bit data
      {4096, 4096, 2, -4096, 3, -4096},  // products of 2^24, the bound
      {8192, 4096, None, 0, 3, -4096},   // one bit beyond it
      {8192, 8192, None, 0, None, 0},    // products that single precision rounds
      {32768, 16, 0, -32768, 0, -16},    // one full-scale input, one narrow
      {4096, 64, None, 0, 19, 32767},    // one full-scale tap past the whole registers of 20
      {4096, 64, None, 0, 30, 32767},    // and of 31
  };
  for (const Case& c : cases) {
    for (auto [n1, n2] : {std::pair{1, 1}, {4, 4}, {8, 8}, {9, 7}, {16, 16}, {75, 75}, {4200, 20}, {9000, 31}}) {
      const std::vector<Int16> a = Ranged(size_t(n1), c.rangeA, 11, c.atA, c.bigA);
      const std::vector<Int16> b = Ranged(size_t(n2), c.rangeB, 12, c.atB, c.bigB);
      for (int scaleFactor : {0, 9, 12, 20}) {
        std::vector<Int16> y(size_t(n1 + n2 - 1));
        ASSERT_EQ(vrksConv_16s_Sfs(a.data(), n1, b.data(), n2, y.data(), scaleFactor), StatusOk);
        EXPECT_EQ(y, DirectConv16s(a, b, scaleFactor))
            << c.rangeA << " by " << c.rangeB << ", " << n1 << " by " << n2 << " at " << scaleFactor;
      }
    }
  }
}

// 4084·32422 is 4041·32767 rounded to single precision, so where the one product follows the other the output is
// their difference of 1, and 0 had the second been rounded first: full-scale samples, negative ones, and ones past
// the whole registers of the input must keep the double steps.
TEST(Conv16s, SinglePrecisionLanesTakeNoProductThatRounds) {
  struct Case {
    size_t at;
    Int16 first, second, tap;
    Int16 out;
  };
  for (const Case& c : {Case{74, -32422, 32767, 4084, -1}, Case{10, -32422, -32767, -4084, 1}}) {
    std::vector<Int16> a(75, 0);
    a[c.at] = c.first, a[c.at - 1] = c.second;
    const std::vector<Int16> b = {c.tap, 4041};
    std::vector<Int16> y(76);
    ASSERT_EQ(vrksConv_16s_Sfs(a.data(), 75, b.data(), 2, y.data(), 0), StatusOk);
    EXPECT_EQ(y[c.at], c.out) << c.at;
    EXPECT_EQ(y, DirectConv16s(a, b, 0)) << c.at;
  }
}

TEST(ConvBiased, GivesAWindowOfTheConvolution) {
  const std::vector<Float32> a = Noise<Float32>(4, 7), x = Noise<Float32>(45, 8);
  std::vector<Float32> y(41);
  ASSERT_EQ(vrksConvBiased_32f(a.data(), 4, x.data() + 4, 45, y.data(), 41, 4), StatusOk);
  const std::vector<Exact> full = Convolution(a, x);
  EXPECT_TRUE(Near(y, std::vector<Exact>(full.begin() + 4, full.begin() + 45), 1e-7L));
  // Outputs past the end of the convolution are 0, and nothing outside x is read.
  std::vector<Float32> z(8);
  ASSERT_EQ(vrksConvBiased_32f(a.data(), 4, x.data() + 44, 45, z.data(), 8, 44), StatusOk);
  EXPECT_TRUE(Near(z, {full[44], full[45], full[46], full[47], 0, 0, 0, 0}, 1e-7L));
  const std::vector<Float32> s = {1, 2, 3}, nine(9, 1.0f);
  std::vector<Float32> w(4, -1.0f);
  ASSERT_EQ(vrksConvBiased_32f(s.data(), 3, nine.data(), 9, w.data(), 4, INT32_MAX), StatusOk);
  EXPECT_EQ(w, std::vector<Float32>(4, 0.0f));
  EXPECT_EQ(vrksConvBiased_32f(s.data(), 3, nine.data(), 9, w.data(), 0, 0), StatusBadLength);
  EXPECT_EQ(vrksConvBiased_32f(s.data(), 3, nullptr, 9, w.data(), 1, 0), StatusNullPointer);
}

/// Each output is summed in double by increasing index of pSrc1 and rounded once, so its bits are fixed wherever the
/// window starts and however long the inputs are.
TEST(ConvBiased, SumsRunByIncreasingIndex) {
  const std::vector<Float32> a = Noise<Float32>(300, 17), x = Noise<Float32>(170, 18);
  struct Shape {
    int len1, len2, dstLen, bias;
  };
  for (const Shape& c : {Shape{300, 170, 469, 0},
                         {300, 170, 100, 150},
                         {300, 170, 37, 169},
                         {5, 170, 180, 3},
                         {300, 3, 310, 2},
                         {170, 170, 170, 0},
                         {300, 170, 40, 100}}) {
    std::vector<Float32> y(static_cast<size_t>(c.dstLen)), expected(y.size());
    for (int n = 0; n < c.dstLen; ++n) {
      Float64 sum = 0;
      for (int k = 0; k < c.len1; ++k) {
        const int j = n + c.bias - k;
        if (j >= 0 && j < c.len2) sum += Float64(a[size_t(k)]) * Float64(x[size_t(j)]);
      }
      expected[size_t(n)] = Float32(sum);
    }
    ASSERT_EQ(vrksConvBiased_32f(a.data(), c.len1, x.data() + c.bias, c.len2, y.data(), c.dstLen, c.bias), StatusOk);
    EXPECT_TRUE(SameBits(y, expected)) << c.len1 << " " << c.len2 << " " << c.bias;
  }
}

TEST(ConvCyclic, WrapsAroundTheBlock) {
  const Float32 unit[8] = {1, 0, 0, 0, 0, 0, 0, 0}, shift[8] = {0, 1, 0, 0, 0, 0, 0, 0};
  const Float32 x[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  Float32 y[8];
  ASSERT_EQ(vrksConvCyclic8x8_32f(unit, x, y), StatusOk);
  EXPECT_EQ(std::vector<Float32>(y, y + 8), std::vector<Float32>(x, x + 8));
  ASSERT_EQ(vrksConvCyclic8x8_32f(shift, x, y), StatusOk);
  EXPECT_EQ(std::vector<Float32>(y, y + 8), (std::vector<Float32>{8, 1, 2, 3, 4, 5, 6, 7}));
  const ComplexFloat32 z[4] = {{1, -1}, {2, 0}, {0, 3}, {4, 4}};
  ComplexFloat32 w[4];
  ASSERT_EQ(vrksConvCyclic4x4_32f32fc(shift, z, w), StatusOk);
  EXPECT_EQ(w[0], z[3]);
  EXPECT_EQ(w[1], z[0]);
  EXPECT_EQ(vrksConvCyclic4x4_32f32fc(shift, nullptr, w), StatusNullPointer);
}

TEST(ConvCyclic, SixteenBitSumsAreExactThenShifted) {
  const Int16 unit[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  Int16 y[8];
  const Int16 sums[8] = {-3, 3, 10000, -10000, 1, -1, 0, 7};
  ASSERT_EQ(vrksConvCyclic8x8_16s_Sfs(unit, sums, y, 1), StatusOk);
  EXPECT_EQ(std::vector<Int16>(y, y + 8), (std::vector<Int16>{-2, 1, 5000, -5000, 0, -1, 0, 3}));
  ASSERT_EQ(vrksConvCyclic8x8_16s_Sfs(unit, sums, y, 40), StatusOk);
  EXPECT_EQ(std::vector<Int16>(y, y + 8), (std::vector<Int16>{-1, 0, 0, -1, 0, -1, 0, 0}));
  ASSERT_EQ(vrksConvCyclic8x8_16s_Sfs(unit, sums, y, -2), StatusOk);
  EXPECT_EQ(std::vector<Int16>(y, y + 8), (std::vector<Int16>{-12, 12, 32767, -32768, 4, -4, 0, 28}));
  ASSERT_EQ(vrksConvCyclic8x8_16s_Sfs(unit, sums, y, -40), StatusOk);
  EXPECT_EQ(y[4], 32767);
  EXPECT_EQ(y[6], 0);
  const Int16 low[8] = {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768};
  ASSERT_EQ(vrksConvCyclic8x8_16s_Sfs(low, low, y, 20), StatusOk);  // 2^33 in all
  EXPECT_EQ(y[0], 8192);
  const Int16 ten[8] = {10, 10, 10, 10, 10, 10, 10, 10}, big[8] = {1250, 1250, 1250, 1250, 1250, 1250, 1250, 1250};
  ASSERT_EQ(vrksConvCyclic8x8_16s_Sfs(ten, big, y, 0), StatusOk);
  EXPECT_EQ(y[0], 32767);
}

}  // namespace
}  // namespace vrks::test

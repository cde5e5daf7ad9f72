/*
 * Checks the Hilbert calls, which turn a real signal into its analytic signal, against a slow long
 * double DFT and a cosine whose partner is known. A context is made for one length and one pair of
 * sample types, passed to the matching transform and released by the matching free. The last test
 * drives the allocation counters in the shared core object, so it must clear failingRequest after
 * each forced failure.
 */
#include <complex>

#include "support/support.h"

namespace vrks::test {
namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

/// The analytic signal by the definition: DFT, bins 1 .. ceil(N/2)-1 doubled, the rest above N/2 cleared, inverse.
std::vector<std::complex<long double>> Analytic(const std::vector<long double>& x) {
  const size_t n = x.size();
  std::vector<std::complex<long double>> spectrum(n), z(n);
  // Reducing j·k modulo n in integers keeps the angle within one turn, so large products cost no
  // precision.
  for (size_t k = 0; k < n; ++k)
    for (size_t j = 0; j < n; ++j) spectrum[k] += x[j] * std::polar(1.0L, -2 * Pi * ((j * k) % n) / n);
  // Bin 0, and bin N/2 when N is even, keep their weight. For N = 4 bin 1 is doubled and bin 3
  // cleared; for N = 5 bins 1 and 2 are doubled and 3 and 4 cleared.
  for (size_t k = 1; k < (n + 1) / 2; ++k) spectrum[k] *= 2;
  for (size_t k = n / 2 + 1; k < n; ++k) spectrum[k] = 0;
  for (size_t j = 0; j < n; ++j) {
    for (size_t k = 0; k < n; ++k) z[j] += spectrum[k] * std::polar(1.0L, 2 * Pi * ((j * k) % n) / n);
    z[j] /= (long double)n;
  }
  return z;
}

TEST(Hilbert, MatchesTheDefinition) {
  for (const int n : {1, 2, 3, 4, 5, 16, 17, 30, 64, 97, 100}) {
    SCOPED_TRACE(n);
    const auto x = Noise<Float32>(n, unsigned(n));
    HilbertContext* ctx = nullptr;
    ASSERT_EQ(vrksHilbertInitAlloc_32f32fc(&ctx, n, 0), 0);
    std::vector<ComplexFloat32> z(n);
    ASSERT_EQ(vrksHilbert_32f32fc(x.data(), z.data(), ctx), 0);
    const auto want = Analytic(std::vector<long double>(x.begin(), x.end()));
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(z[i].re, want[i].real(), 1e-5) << i;
      EXPECT_NEAR(z[i].im, want[i].imag(), 1e-5) << i;
    }
    // With one or two samples no bin is doubled or cleared, so the signal must come back exactly,
    // with a zero imaginary part.
    if (n <= 2) {
      for (int i = 0; i < n; ++i) EXPECT_EQ(z[i], (ComplexFloat32{x[i], 0.0f}));
    }
    // A refused free must leave the context intact, since the matching free that follows has to
    // succeed.
    EXPECT_EQ(vrksHilbertFree_16s32fc(ctx), StatusWrongContextKind);
    EXPECT_EQ(vrksHilbertFree_32f32fc(ctx), 0);
  }
}

TEST(Hilbert, CosineGivesSine) {
  constexpr int N = 64;
  std::vector<Int16> x(N);
  for (int i = 0; i < N; ++i) x[i] = Int16(std::lround(10000 * std::cos(2 * M_PI * 5 * i / N)));
  HilbertContext *wide = nullptr, *narrow = nullptr;
  ASSERT_EQ(vrksHilbertInitAlloc_16s32fc(&wide, N, 0), 0);
  ASSERT_EQ(vrksHilbertInitAlloc_16s16sc(&narrow, N, 0), 0);
  std::vector<ComplexFloat32> z(N);
  std::vector<ComplexInt16> zs(N);
  ASSERT_EQ(vrksHilbert_16s32fc(x.data(), z.data(), wide), 0);
  ASSERT_EQ(vrksHilbert_16s16sc_Sfs(x.data(), zs.data(), narrow, 1), 0);
  for (int i = 0; i < N; ++i) {
    EXPECT_NEAR(z[i].re, x[i], 1e-2);
    EXPECT_NEAR(z[i].im, 10000 * std::sin(2 * M_PI * 5 * i / N), 1.0) << i;
    EXPECT_EQ(zs[i].re, Int16(std::nearbyint(z[i].re / 2))) << i;
    // Half a unit for rounding to an integer, plus a little for the difference between the two
    // computations.
    EXPECT_NEAR(zs[i].im, z[i].im / 2, 0.51) << i;
  }
  EXPECT_EQ(vrksHilbert_32f32fc(reinterpret_cast<const Float32*>(x.data()), z.data(), wide), StatusWrongContextKind);
  EXPECT_EQ(vrksHilbertFree_16s32fc(wide), 0);
  EXPECT_EQ(vrksHilbertFree_16s16sc(narrow), 0);
}

TEST(Hilbert, ShortSixteenBitFormsSaturateThenTruncate) {
  struct Case {
    Int16 x0, x1;
    int sf;
    Int16 y0, y1;
  };
  HilbertContext* ctx = nullptr;
  ASSERT_EQ(vrksHilbertInitAlloc_16s16sc(&ctx, 2, 0), 0);
  // At length 2 the output is the scaled input: 3 at 1 is 1.5 and gives 1, and -3 gives -1, so the
  // fraction is dropped toward zero. At -17 both samples pass the 16-bit range and stop at its
  // ends.
  for (const Case c : {Case{3, -3, 1, 1, -1},
                       {32767, -32768, -17, 32767, -32768},
                       {0, 1, -200, 0, 32767},
                       {5, -7, 0, 5, -7},
                       {5, -7, 300, 0, 0}}) {
    const Int16 x[2] = {c.x0, c.x1};
    ComplexInt16 z[2];
    ASSERT_EQ(vrksHilbert_16s16sc_Sfs(x, z, ctx, c.sf), 0);
    EXPECT_EQ(z[0], (ComplexInt16{c.y0, 0})) << c.x0 << " at " << c.sf;
    EXPECT_EQ(z[1], (ComplexInt16{c.y1, 0})) << c.x1 << " at " << c.sf;
  }
  EXPECT_EQ(vrksHilbertFree_16s16sc(ctx), 0);
}

TEST(Hilbert, Checks) {
  HilbertContext* ctx = nullptr;
  const int requests = core.requests;
  EXPECT_EQ(vrksHilbertInitAlloc_32f32fc(&ctx, 0, 0), StatusBadLength);
  EXPECT_EQ(core.requests, requests);
  EXPECT_EQ(vrksHilbertInitAlloc_32f32fc(nullptr, 4, 0), StatusNullPointer);
  const int live = core.liveBlocks;
  // Each pass makes a later request fail until the setup succeeds. After a failure the live block
  // count must be back at its start, so a partly built context is released.
  for (int n = 1; n <= 3; ++n) {
    FailAllocation(n);
    const StatusCode status = vrksHilbertInitAlloc_32f32fc(&ctx, 1000, 0);
    core.failingRequest = 0;
    if (status == StatusOk) {
      EXPECT_EQ(vrksHilbertFree_32f32fc(ctx), 0);
      break;
    }
    EXPECT_EQ(status, StatusNoMemory);
    EXPECT_EQ(core.liveBlocks, live);
  }
  ASSERT_EQ(vrksHilbertInitAlloc_32f32fc(&ctx, 8, 0), 0);
  std::vector<Float32> x(8, 1.0f);
  std::vector<ComplexFloat32> z(8);
  EXPECT_EQ(vrksHilbert_32f32fc(nullptr, z.data(), ctx), StatusNullPointer);
  EXPECT_EQ(vrksHilbert_32f32fc(x.data(), z.data(), nullptr), StatusNullPointer);
  // The transform needs scratch memory of its own; when that request fails the context must stay
  // usable, as the repeated call shows.
  FailAllocation(1);
  EXPECT_EQ(vrksHilbert_32f32fc(x.data(), z.data(), ctx), StatusNoMemory);
  core.failingRequest = 0;
  EXPECT_EQ(vrksHilbert_32f32fc(x.data(), z.data(), ctx), 0);
  for (const auto& v : z) EXPECT_NEAR(v.im, 0.0f, 1e-6);  // a constant has no Hilbert part
  EXPECT_EQ(core.liveBlocks, live + 2);                   // the context and its DFT, no scratch left
  EXPECT_EQ(vrksHilbertFree_32f32fc(ctx), 0);
  EXPECT_EQ(vrksHilbertFree_32f32fc(nullptr), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

/*
 * Checks the DCT entry points for Float32, Float64 and Int16 against a direct long double sum and
 * against one another. Definition supplies the reference, and Api maps a sample type to its
 * functions so that one typed test body serves both floating types. A context goes through size
 * query and Init, or through InitAlloc, then transform and free, in that order. The other tests
 * pin reported sizes, the order of argument checks, the allocation counts in the shared core
 * object and the rounding of the 16-bit forms.
 */
#include "support/support.h"

namespace vrks::test {
namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

/// The orthonormal DCT-II, or with `inverse` the DCT-III, in long double.
template <class T>
std::vector<long double> Definition(const std::vector<T>& x, bool inverse) {
  const size_t n = x.size();
  std::vector<long double> y(n);
  const auto c = [n](size_t k) { return std::sqrt((k == 0 ? 1.0L : 2.0L) / n); };
  std::vector<long double> cosines(4 * n);  // cos(πm/2N), m modulo 4N
  for (size_t m = 0; m < 4 * n; ++m) cosines[m] = std::cos(Pi * m / (2 * n));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      // k is the frequency and t the time whichever way the sum runs. Swapping their roles reads
      // the same matrix transposed, which is how one loop serves both directions.
      const size_t k = inverse ? j : i, t = inverse ? i : j;
      // The reduction modulo 4N keeps the index inside the table, where the cosine has gone
      // through one full period. For n = 4, t = 3, k = 3 the product 21 becomes 5, and cos(21π/8)
      // equals cos(5π/8).
      y[i] += c(k) * x[j] * cosines[(2 * t + 1) * k % (4 * n)];
    }
  return y;
}

// The primary template has no definition, so a sample type without its own specialization below
// fails to compile.
template <class P>
struct Api;
template <>
struct Api<Float32> {
  static constexpr auto getSize = vrksDCTFwdGetSize_32f;
  static constexpr auto initFwd = vrksDCTFwdInit_32f;
  static constexpr auto allocInv = vrksDCTInvInitAlloc_32f;
  static constexpr auto getSizeInv = vrksDCTInvGetSize_32f;
  static constexpr auto initInv = vrksDCTInvInit_32f;
  static constexpr auto bufInv = vrksDCTInvGetBufSize_32f;
  static constexpr auto freeFwd = vrksDCTFwdFree_32f, freeInv = vrksDCTInvFree_32f;
  static constexpr auto fwd = vrksDCTFwd_32f, inv = vrksDCTInv_32f;
  static constexpr auto fwdI = vrksDCTFwd_32f_I, invI = vrksDCTInv_32f_I;
  static constexpr auto bufFwd = vrksDCTFwdGetBufSize_32f;
  // Error allowance before scaling. The test multiplies it by 4·sqrt(n), so 4096 points may differ
  // by 2e-6 · 64 · 4 = 5.12e-4.
  static constexpr long double tolerance = 2e-6L;
};
template <>
struct Api<Float64> {
  static constexpr auto getSize = vrksDCTFwdGetSize_64f;
  static constexpr auto initFwd = vrksDCTFwdInit_64f;
  static constexpr auto allocInv = vrksDCTInvInitAlloc_64f;
  static constexpr auto getSizeInv = vrksDCTInvGetSize_64f;
  static constexpr auto initInv = vrksDCTInvInit_64f;
  static constexpr auto bufInv = vrksDCTInvGetBufSize_64f;
  static constexpr auto freeFwd = vrksDCTFwdFree_64f, freeInv = vrksDCTInvFree_64f;
  static constexpr auto fwd = vrksDCTFwd_64f, inv = vrksDCTInv_64f;
  static constexpr auto fwdI = vrksDCTFwd_64f_I, invI = vrksDCTInv_64f_I;
  static constexpr auto bufFwd = vrksDCTFwdGetBufSize_64f;
  static constexpr long double tolerance = 1e-13L;
};

template <class P>
class DctFloat : public testing::Test {};
using FloatTypes = testing::Types<Float32, Float64>;
TYPED_TEST_SUITE(DctFloat, FloatTypes);

const int Lengths[] = {1, 2, 3, 4, 5, 8, 12, 16, 32, 64, 85, 86, 87, 100, 128, 255, 256, 1024, 2048, 3001, 4096};

// Every method, both directions, out of place through Init into exactly the queried memory and in place through
// InitAlloc with no work buffer.
TYPED_TEST(DctFloat, MatchesTheDefinitionForEveryMethod) {
  using P = TypeParam;
  using A = Api<P>;
  for (const int n : Lengths) {
    SCOPED_TRACE(n);
    const auto x = Noise<P>(n, unsigned(n));
    int specBytes, setupBytes, workBytes;
    ASSERT_EQ(A::getSize(n, 0, &specBytes, &setupBytes, &workBytes), 0);
    // The blocks have no spare bytes, so a query that reports too little makes Init or the
    // transform run past the end of a vector.
    std::vector<UInt8> specMem(specBytes), setup(setupBytes), work(workBytes);
    DCTContext* fwd = nullptr;
    ASSERT_EQ(A::initFwd(&fwd, n, 0, specMem.data(), setup.data()), 0);
    int bufBytes;
    ASSERT_EQ(A::bufFwd(fwd, &bufBytes), 0);
    EXPECT_LE(bufBytes, workBytes);
    std::vector<P> y(n), z(n);
    ASSERT_EQ(A::fwd(x.data(), y.data(), fwd, work.data()), 0);
    const auto want = Definition(x, false);
    const long double scale = A::tolerance * std::sqrt((long double)n) * 4;
    for (int k = 0; k < n; ++k) ASSERT_NEAR(y[k], want[k], scale) << k;
    DCTContext* inv = nullptr;
    ASSERT_EQ(A::allocInv(&inv, n, 0), 0);
    // The copy keeps y intact, because the reference below and the later out-of-place inverses
    // read the same spectrum.
    z = y;
    ASSERT_EQ(A::invI(z.data(), inv, nullptr), 0);
    // The reference starts from the computed y and not from want, so this comparison measures the
    // inverse's error without the forward one's.
    const auto back = Definition(y, true);
    for (int k = 0; k < n; ++k) ASSERT_NEAR(z[k], back[k], scale) << k;
    for (int k = 0; k < n; ++k) ASSERT_NEAR(z[k], x[k], 2 * scale) << k;
    // In place equals out of place, bit for bit.
    std::vector<P> same = x;
    ASSERT_EQ(A::fwdI(same.data(), fwd, nullptr), 0);
    EXPECT_TRUE(SameBits(same, y));
    std::vector<P> out(n);
    ASSERT_EQ(A::inv(y.data(), out.data(), inv, nullptr), 0);
    EXPECT_TRUE(SameBits(out, z));
    // An inverse built by Init in the queried memory, with a buffer of the size it reports, gives the same bits.
    ASSERT_EQ(A::getSizeInv(n, 0, &specBytes, &setupBytes, &workBytes), 0);
    std::vector<UInt8> invMem(specBytes), invSetup(std::max(setupBytes, 1));
    DCTContext* built = nullptr;
    ASSERT_EQ(A::initInv(&built, n, 0, invMem.data(), invSetup.data()), 0);
    ASSERT_EQ(A::bufInv(built, &bufBytes), 0);
    EXPECT_LE(bufBytes, workBytes);
    std::vector<UInt8> invWork(std::max(bufBytes, 1));
    std::vector<P> again(n);
    ASSERT_EQ(A::inv(y.data(), again.data(), built, invWork.data()), 0);
    EXPECT_TRUE(SameBits(again, z));
    EXPECT_EQ(A::freeInv(built), 0);
    EXPECT_EQ(A::freeFwd(fwd), 0);
    // The first free succeeded, so the context in specMem no longer passes for a forward one.
    // Asking again is possible because specMem still owns the bytes; a context from InitAlloc
    // could not be examined after its release.
    EXPECT_EQ(A::freeFwd(fwd), StatusWrongContextKind);
    EXPECT_EQ(A::freeInv(inv), 0);
  }
}

TEST(Dct, SizesAndLimits) {
  struct Case {
    int n, spec32, setup32, work32, spec64;
  };
  for (const Case c : {Case{1, 132, 0, 0, 144},
                       {8, 132, 0, 0, 144},
                       {85, 1552, 0, 4 * 85 + 64, 32 * 85 + 192},
                       {3, 240, 0, 76, 288}}) {
    int spec, setup, work;
    ASSERT_EQ(vrksDCTFwdGetSize_32f(c.n, 0, &spec, &setup, &work), 0);
    EXPECT_EQ(spec, c.spec32) << c.n;
    EXPECT_EQ(setup, c.setup32) << c.n;
    EXPECT_EQ(work, c.work32) << c.n;
    // This query overwrites setup and work, so their Float32 values have to be compared before it.
    ASSERT_EQ(vrksDCTInvGetSize_64f(c.n, 0, &spec, &setup, &work), 0);
    EXPECT_EQ(spec, c.spec64) << c.n;
  }
  int spec, setup, work;
  ASSERT_EQ(vrksDCTFwdGetSize_16s(1, 0, &spec, &setup, &work), 0);
  EXPECT_EQ(std::tuple(spec, setup, work), std::tuple(88, 0, 0));
  int spec32, work32;
  ASSERT_EQ(vrksDCTInvGetSize_32f(100, 1, &spec32, &setup, &work32), 0);
  ASSERT_EQ(vrksDCTInvGetSize_16s(100, 0, &spec, &setup, &work), 0);
  // The 16-bit context takes 88 bytes more than the Float32 one, the same 88 that length 1 takes
  // in total above, and its work buffer takes 464 bytes more at 100 points.
  EXPECT_EQ(spec, spec32 + 88);
  EXPECT_EQ(work, work32 + 4 * 100 + 64);
  // Lengths are tested before pointers; powers of two and chirp-z lengths have limits.
  EXPECT_EQ(vrksDCTFwdGetSize_32f(0, 0, nullptr, nullptr, nullptr), StatusBadLength);
  EXPECT_EQ(vrksDCTFwdGetSize_16s(-1, 0, nullptr, nullptr, nullptr), StatusBadLength);
  EXPECT_EQ(vrksDCTFwdGetSize_32f(5, 0, &spec, nullptr, &work), StatusNullPointer);
  // Refused here are 2^28 and 2^25 + 1 for Float32, and 2^27 and 2^24 + 1 for Float64. The odd
  // lengths lie well under the powers of two, so they meet a separate, lower limit.
  EXPECT_EQ(vrksDCTFwdGetSize_32f(0x10000000, 0, &spec, &setup, &work), StatusBadLength);
  EXPECT_EQ(vrksDCTFwdGetSize_64f(0x8000000, 0, &spec, &setup, &work), StatusBadLength);
  EXPECT_EQ(vrksDCTFwdGetSize_32f(0x2000001, 0, &spec, &setup, &work), StatusBadLength);
  EXPECT_EQ(vrksDCTFwdGetSize_64f(0x1000001, 0, &spec, &setup, &work), StatusBadLength);
  // Init refuses what the query refuses, before any table is written.
  alignas(64) UInt8 memory[256];
  DCTContext* ctx = nullptr;
  // memory holds 256 bytes while 85 points already take a context of 1552, so an Init that wrote
  // before checking would overrun it.
  EXPECT_EQ(vrksDCTFwdInit_32f(&ctx, 0x2000001, 0, memory, nullptr), StatusBadLength);
  EXPECT_EQ(vrksDCTInvInit_64f(&ctx, 0x1000001, 0, memory, nullptr), StatusBadLength);
  EXPECT_EQ(vrksDCTFwdInit_32f(&ctx, 0x10000000, 0, memory, nullptr), StatusBadLength);
  EXPECT_EQ(vrksDCTFwdInit_32f(nullptr, 0, 0, nullptr, nullptr), StatusBadLength);
  EXPECT_EQ(vrksDCTFwdInit_32f(&ctx, 5, 0, nullptr, nullptr), StatusNullPointer);
  DCTContext16s* ctx16 = nullptr;
  // The 16-bit Init looks at the context address before the length, unlike the Float32 one above,
  // which reports the zero length first. The next line shows that the length still comes before
  // the memory pointer.
  EXPECT_EQ(vrksDCTFwdInit_16s(nullptr, 0, 0, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksDCTFwdInit_16s(&ctx16, 0, 0, nullptr, nullptr), StatusBadLength);
  EXPECT_EQ(ctx, nullptr);
  EXPECT_EQ(ctx16, nullptr);
  // A refused InitAlloc allocates nothing.
  const int requests = core.requests;
  // Comparing the request counter rather than the live blocks also catches a block that was taken
  // and given back.
  EXPECT_EQ(vrksDCTFwdInitAlloc_64f(&ctx, 0x8000000, 0), StatusBadLength);
  EXPECT_EQ(core.requests, requests);
}

TEST(Dct, ContextsAndBuffers) {
  const std::vector<Float32> x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::vector<Float32> y(16);
  DCTContext *fwd32 = nullptr, *fwd64 = nullptr;
  const int live = core.liveBlocks;
  ASSERT_EQ(vrksDCTFwdInitAlloc_32f(&fwd32, 16, 0), 0);
  ASSERT_EQ(vrksDCTFwdInitAlloc_64f(&fwd64, 16, 0), 0);
  EXPECT_EQ(core.liveBlocks, live + 2);
  EXPECT_EQ(vrksDCTInv_32f(x.data(), y.data(), fwd32, nullptr), StatusWrongContextKind);
  EXPECT_EQ(vrksDCTFwd_32f(x.data(), y.data(), fwd64, nullptr), StatusWrongContextKind);
  EXPECT_EQ(vrksDCTFwd_32f(x.data(), y.data(), nullptr, nullptr), StatusNullPointer);
  // The context is of the wrong kind as well, so this fixes that the null source is reported
  // first.
  EXPECT_EQ(vrksDCTFwd_32f(nullptr, y.data(), fwd64, nullptr), StatusNullPointer);
  // The refused free must leave fwd32 whole, since it is used and released further down.
  EXPECT_EQ(vrksDCTInvFree_32f(fwd32), StatusWrongContextKind);
  // A transform that allocates its buffer releases it, and reports a failed allocation.
  const int before = core.liveBlocks;
  FailAllocation(1);
  EXPECT_EQ(vrksDCTFwd_32f(x.data(), y.data(), fwd32, nullptr), StatusNoMemory);
  core.failingRequest = 0;
  EXPECT_EQ(vrksDCTFwd_32f(x.data(), y.data(), fwd32, nullptr), 0);
  EXPECT_EQ(core.liveBlocks, before);
  int bytes = -1;
  DCTContext* small = nullptr;
  ASSERT_EQ(vrksDCTFwdInitAlloc_32f(&small, 8, 0), 0);
  EXPECT_EQ(vrksDCTFwdGetBufSize_32f(small, &bytes), 0);
  EXPECT_EQ(bytes, 0);
  EXPECT_EQ(vrksDCTFwdGetBufSize_32f(small, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksDCTFwdFree_32f(small), 0);
  EXPECT_EQ(vrksDCTFwdFree_32f(fwd32), 0);
  EXPECT_EQ(vrksDCTFwdFree_64f(fwd64), 0);
  EXPECT_EQ(core.liveBlocks, live);
  // Every failed allocation of InitAlloc leaves nothing behind (2048 points need a set-up block).
  for (int n = 1; n <= 2; ++n) {
    // The second pass refuses request 2, after the first block was already taken, so it tests that
    // this block is given back.
    FailAllocation(n);
    EXPECT_EQ(vrksDCTInvInitAlloc_32f(&small, 2048, 0), StatusNoMemory);
    core.failingRequest = 0;
    EXPECT_EQ(core.liveBlocks, live);
  }
}

TEST(Dct, SixteenBitForms) {
  // Length 1 rounds halves up; longer lengths round to even through single precision.
  struct Case {
    Int16 x;
    int sf;
    Int16 y;
  };
  DCTContext16s* one = nullptr;
  ASSERT_EQ(vrksDCTFwdInitAlloc_16s(&one, 1, 0), 0);
  int bytes = -1;
  ASSERT_EQ(vrksDCTFwdGetBufSize_16s(one, &bytes), 0);
  EXPECT_EQ(bytes, 0);
  // Halves decide here: 0.5 gives 1, -0.5 gives 0 and -1.5 gives -1, where rounding to even would
  // give 0, 0 and -2. 20000 at scale -1 is 40000 and saturates.
  for (const Case c : {Case{1, 1, 1}, {-1, 1, 0}, {3, 1, 2}, {-3, 1, -1}, {20000, -1, 32767}, {5, 0, 5}}) {
    Int16 y;
    ASSERT_EQ(vrksDCTFwd_16s_Sfs(&c.x, &y, one, c.sf, nullptr), 0);
    EXPECT_EQ(y, c.y) << c.x << " at " << c.sf;
  }
  EXPECT_EQ(vrksDCTFwdFree_16s(one), 0);
  for (const int n : {2, 8, 16, 20, 90}) {
    SCOPED_TRACE(n);
    auto x = Noise<Int16>(n, 20);
    // Samples shrink to at most 4096 in magnitude. An orthonormal transform of 90 of them stays
    // within 4096 · sqrt(90), about 38860, and half of that fits Int16, so the expected values
    // need no clamp.
    for (auto& v : x) v = Int16(v / 8);
    DCTContext16s *fwd = nullptr, *inv = nullptr;
    ASSERT_EQ(vrksDCTFwdInitAlloc_16s(&fwd, n, 0), 0);
    ASSERT_EQ(vrksDCTInvInitAlloc_16s(&inv, n, 0), 0);
    std::vector<Float32> wide(x.begin(), x.end()), spectrum(n);
    DCTContext* ref = nullptr;
    ASSERT_EQ(vrksDCTFwdInitAlloc_32f(&ref, n, 1), 0);
    ASSERT_EQ(vrksDCTFwd_32f(wide.data(), spectrum.data(), ref, nullptr), 0);
    std::vector<Int16> y(n), want(n);
    ASSERT_EQ(vrksDCTFwd_16s_Sfs(x.data(), y.data(), fwd, 1, nullptr), 0);
    for (int k = 0; k < n; ++k) want[k] = Int16(std::nearbyint(spectrum[k] / 2));
    EXPECT_EQ(y, want);
    std::vector<Int16> inPlace = x;
    ASSERT_EQ(vrksDCTFwd_16s_ISfs(inPlace.data(), fwd, 1, nullptr), 0);
    EXPECT_EQ(inPlace, y);
    // An inverse built by Init in the queried memory, out of place, equals the in-place one below.
    int specBytes, setupBytes, queriedWork;
    ASSERT_EQ(vrksDCTInvGetSize_16s(n, 0, &specBytes, &setupBytes, &queriedWork), 0);
    std::vector<UInt8> specMem(specBytes), setup(std::max(setupBytes, 1)), queried(std::max(queriedWork, 1));
    DCTContext16s* built = nullptr;
    ASSERT_EQ(vrksDCTInvInit_16s(&built, n, 0, specMem.data(), setup.data()), 0);
    std::vector<Int16> back(n);
    // Scale -1 doubles and so undoes the halving of the forward call. This has to run before the
    // in-place inverse, which overwrites y.
    ASSERT_EQ(vrksDCTInv_16s_Sfs(y.data(), back.data(), built, -1, queried.data()), 0);
    // The in-place inverse with a buffer of the reported size brings back half the input.
    int workBytes;
    ASSERT_EQ(vrksDCTInvGetBufSize_16s(inv, &workBytes), 0);
    std::vector<UInt8> work(workBytes);
    ASSERT_EQ(vrksDCTInv_16s_ISfs(y.data(), inv, -1, work.data()), 0);
    // The forward rounding error is doubled on the way back, and the 2.5 has to cover it together
    // with the final rounding.
    for (int k = 0; k < n; ++k) EXPECT_NEAR(y[k], x[k], 2.5) << k;
    EXPECT_EQ(back, y);
    EXPECT_EQ(vrksDCTInvFree_16s(built), 0);
    EXPECT_EQ(vrksDCTFwd_16s_Sfs(x.data(), y.data(), inv, 0, nullptr), StatusWrongContextKind);
    EXPECT_EQ(vrksDCTFwd_16s_Sfs(nullptr, y.data(), nullptr, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(vrksDCTFwd_16s_Sfs(nullptr, y.data(), fwd, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(vrksDCTFwdFree_16s(fwd), 0);
    EXPECT_EQ(vrksDCTInvFree_16s(inv), 0);
    EXPECT_EQ(vrksDCTFwdFree_32f(ref), 0);
  }
}

}  // namespace
}  // namespace vrks::test

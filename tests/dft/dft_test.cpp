// Transforms of every length class against the definition in long double, the exact size counts, the life cycle
// with its repaired failure paths, and the out-of-order order.
#include <functional>
#include <numbers>

#include "support/support.h"

namespace vrks::test {
namespace {

using Exact = long double;

/// Σ_n x[n]·exp(sign·2πi·nk/N), interleaved pairs in and out.
std::vector<Exact> Definition(const std::vector<Exact>& x, int sign) {
  // The N roots are tabulated once, since exp(sign·2πi·jk/N) depends only on jk mod N. The angles
  // stay below 2π, so sine and cosine never see a large argument, and the direction enters only
  // through the sign of the sine table.
  const size_t n = x.size() / 2;
  std::vector<Exact> c(n), s(n), out(2 * n);
  for (size_t j = 0; j < n; ++j) {
    const Exact angle = 2 * std::numbers::pi_v<Exact> * Exact(j) / Exact(n);
    c[j] = std::cos(angle), s[j] = sign * std::sin(angle);
  }
  for (size_t k = 0; k < n; ++k) {
    Exact re = 0, im = 0;
    // t is jk mod n, kept by adding k and subtracting n at most once, which is enough because both
    // t and k are below n. For n = 5 and k = 3 it runs 0, 3, 1, 4, 2. The product j·k is never
    // formed.
    for (size_t j = 0, t = 0; j < n; ++j, t = t + k >= n ? t + k - n : t + k) {
      re += x[2 * j] * c[t] - x[2 * j + 1] * s[t];
      im += x[2 * j] * s[t] + x[2 * j + 1] * c[t];
    }
    out[2 * k] = re, out[2 * k + 1] = im;
  }
  return out;
}

// Here count is a number of scalars, not of complex points: an interleaved signal of N points
// passes 2N. Widening float or double to long double is exact, so the reference starts from the
// very values the library receives.
template <class T>
std::vector<Exact> Widen(const T* x, size_t count) {
  return std::vector<Exact>(x, x + count);
}

/// The largest error against the exact values, relative to their largest magnitude.
template <class T>
double Error(const T* got, const std::vector<Exact>& want) {
  // The floor of 1e-30 keeps the division defined when all the wanted values are zero. The loop
  // runs over want, so got must hold at least as many scalars.
  Exact worst = 0, scale = 1e-30L;
  for (size_t i = 0; i < want.size(); ++i) {
    worst = std::max(worst, std::fabs(Exact(got[i]) - want[i]));
    scale = std::max(scale, std::fabs(want[i]));
  }
  return double(worst / scale);
}

// The bound grows with log2 N, not with N. For N = 1024 the factor is 8 + 2·10 = 28, which gives
// 1.68e-5 for float and 3.36e-14 for double.
template <class T>
double Tolerance(int n) {
  return (sizeof(T) == 4 ? 6e-7 : 1.2e-15) * (8 + 2 * std::log2(double(n)));
}

// All lengths up to 320, then a sample, because the definition costs N² steps per length. The
// sample mixes primes (479, 1021, 1999, 4099), smooth lengths (480, 1920, 2187 = 3^7) and products
// of larger primes (5183 = 71·73, 5329 = 73², 6241 = 79²).
std::vector<int> Lengths() {
  std::vector<int> lengths;
  for (int n = 1; n <= 320; ++n) lengths.push_back(n);
  for (int n : {479, 480, 481, 1000, 1021, 1920, 1999, 2000, 2016, 2100, 2187, 4099, 5183, 5329, 5402, 6241})
    lengths.push_back(n);
  return lengths;
}

// Maps a precision to its context types and entry points, so that each typed test is written once.
// The primary template has no body: a precision without a specialisation fails to compile.
template <class T>
struct Kinds;
template <>
struct Kinds<Float32> {
  using C = ComplexFloat32;
  using Spec = DFTContext_C_32fc;
  using SplitSpec = DFTContext_C_32f;
  using RealSpec = DFTContext_R_32f;
  // The entries are function pointers held as constants, so a test can call them directly or pass
  // them on as values, as BuiltIn and ImpulseRun need. Names with Split take separate real and
  // imaginary arrays, names with Real take real signals, and the bare names take interleaved
  // pairs.
  static constexpr auto InitAlloc = vrksDFTInitAlloc_C_32fc;
  static constexpr auto GetSize = vrksDFTGetSize_C_32fc;
  static constexpr auto Init = vrksDFTInit_C_32fc;
  static constexpr auto GetBufSize = vrksDFTGetBufSize_C_32fc;
  static constexpr auto Fwd = vrksDFTFwd_CToC_32fc;
  static constexpr auto Inv = vrksDFTInv_CToC_32fc;
  static constexpr auto Free = vrksDFTFree_C_32fc;
  static constexpr auto InitAllocSplit = vrksDFTInitAlloc_C_32f;
  static constexpr auto GetSizeSplit = vrksDFTGetSize_C_32f;
  static constexpr auto InitSplit = vrksDFTInit_C_32f;
  static constexpr auto GetBufSizeSplit = vrksDFTGetBufSize_C_32f;
  static constexpr auto FwdSplit = vrksDFTFwd_CToC_32f;
  static constexpr auto InvSplit = vrksDFTInv_CToC_32f;
  static constexpr auto FreeSplit = vrksDFTFree_C_32f;
  static constexpr auto InitAllocReal = vrksDFTInitAlloc_R_32f;
  static constexpr auto GetSizeReal = vrksDFTGetSize_R_32f;
  static constexpr auto InitReal = vrksDFTInit_R_32f;
  static constexpr auto GetBufSizeReal = vrksDFTGetBufSize_R_32f;
  static constexpr auto FwdPerm = vrksDFTFwd_RToPerm_32f;
  static constexpr auto FwdCCS = vrksDFTFwd_RToCCS_32f;
  static constexpr auto FwdPack = vrksDFTFwd_RToPack_32f;
  static constexpr auto InvPerm = vrksDFTInv_PermToR_32f;
  static constexpr auto InvCCS = vrksDFTInv_CCSToR_32f;
  static constexpr auto InvPack = vrksDFTInv_PackToR_32f;
  static constexpr auto FreeReal = vrksDFTFree_R_32f;
  using OutOrdSpec = DFTOutOrdContext_C_32fc;
  static constexpr auto OutOrdInitAlloc = vrksDFTOutOrdInitAlloc_C_32fc;
  static constexpr auto OutOrdFwd = vrksDFTOutOrdFwd_CToC_32fc;
  static constexpr auto OutOrdInv = vrksDFTOutOrdInv_CToC_32fc;
  static constexpr auto OutOrdFree = vrksDFTOutOrdFree_C_32fc;
};
template <>
struct Kinds<Float64> {
  using C = ComplexFloat64;
  using Spec = DFTContext_C_64fc;
  using SplitSpec = DFTContext_C_64f;
  using RealSpec = DFTContext_R_64f;
  // The member names must match those of the Float32 specialisation, since each typed test is
  // instantiated for both.
  static constexpr auto InitAlloc = vrksDFTInitAlloc_C_64fc;
  static constexpr auto GetSize = vrksDFTGetSize_C_64fc;
  static constexpr auto Init = vrksDFTInit_C_64fc;
  static constexpr auto GetBufSize = vrksDFTGetBufSize_C_64fc;
  static constexpr auto Fwd = vrksDFTFwd_CToC_64fc;
  static constexpr auto Inv = vrksDFTInv_CToC_64fc;
  static constexpr auto Free = vrksDFTFree_C_64fc;
  static constexpr auto InitAllocSplit = vrksDFTInitAlloc_C_64f;
  static constexpr auto GetSizeSplit = vrksDFTGetSize_C_64f;
  static constexpr auto InitSplit = vrksDFTInit_C_64f;
  static constexpr auto GetBufSizeSplit = vrksDFTGetBufSize_C_64f;
  static constexpr auto FwdSplit = vrksDFTFwd_CToC_64f;
  static constexpr auto InvSplit = vrksDFTInv_CToC_64f;
  static constexpr auto FreeSplit = vrksDFTFree_C_64f;
  static constexpr auto InitAllocReal = vrksDFTInitAlloc_R_64f;
  static constexpr auto GetSizeReal = vrksDFTGetSize_R_64f;
  static constexpr auto InitReal = vrksDFTInit_R_64f;
  static constexpr auto GetBufSizeReal = vrksDFTGetBufSize_R_64f;
  static constexpr auto FwdPerm = vrksDFTFwd_RToPerm_64f;
  static constexpr auto FwdCCS = vrksDFTFwd_RToCCS_64f;
  static constexpr auto FwdPack = vrksDFTFwd_RToPack_64f;
  static constexpr auto InvPerm = vrksDFTInv_PermToR_64f;
  static constexpr auto InvCCS = vrksDFTInv_CCSToR_64f;
  static constexpr auto InvPack = vrksDFTInv_PackToR_64f;
  static constexpr auto FreeReal = vrksDFTFree_R_64f;
  using OutOrdSpec = DFTOutOrdContext_C_64fc;
  static constexpr auto OutOrdInitAlloc = vrksDFTOutOrdInitAlloc_C_64fc;
  static constexpr auto OutOrdFwd = vrksDFTOutOrdFwd_CToC_64fc;
  static constexpr auto OutOrdInv = vrksDFTOutOrdInv_CToC_64fc;
  static constexpr auto OutOrdFree = vrksDFTOutOrdFree_C_64fc;
};

template <class T>
class DFTAccuracy : public ::testing::Test {};
using Precisions = ::testing::Types<Float32, Float64>;
TYPED_TEST_SUITE(DFTAccuracy, Precisions);

// A repeatable signal within ±3. The quadratic index is reduced mod 97, which keeps the sine's
// argument small at any length. With seed 3, element 10 has (100 + 3) mod 97 = 6, so it is
// 3·sin(4.2 + 0.9), about -2.78. The seed shifts both the index and the phase.
template <class T>
std::vector<T> Signal(size_t count, int seed) {
  std::vector<T> x(count);
  for (size_t i = 0; i < count; ++i) x[i] = T(3 * std::sin(0.7 * double((i * i + seed) % 97) + 0.3 * seed));
  return x;
}

/// Interleaved and split, both directions, out of place and in place, the inverse scaled by 1/N.
TYPED_TEST(DFTAccuracy, ComplexMatchesTheDefinition) {
  using T = TypeParam;
  using K = Kinds<T>;
  using C = typename K::C;
  for (int n : Lengths()) {
    SCOPED_TRACE(n);
    const size_t count = 2 * static_cast<size_t>(n);
    const std::vector<T> x = Signal<T>(count, n);
    const std::vector<Exact> want = Definition(Widen(x.data(), count), -1);
    // Definition applies no scale, so the inverse reference is divided by N here to match
    // NormInverseByN. The forward reference stays as it is, because that flag leaves the forward
    // transform unscaled.
    std::vector<Exact> back = Definition(Widen(x.data(), count), +1);
    for (Exact& v : back) v /= n;
    typename K::Spec* spec = nullptr;
    ASSERT_EQ(K::InitAlloc(&spec, n, NormInverseByN, 0), 0);
    // z starts as a copy of the input and is then transformed onto itself, while x stays intact
    // for the later inverse and split checks.
    std::vector<T> y(count), z = x;
    const auto* src = reinterpret_cast<const C*>(x.data());
    ASSERT_EQ(K::Fwd(src, reinterpret_cast<C*>(y.data()), spec, nullptr), 0);
    EXPECT_LT(Error(y.data(), want), Tolerance<T>(n));
    ASSERT_EQ(K::Fwd(reinterpret_cast<C*>(z.data()), reinterpret_cast<C*>(z.data()), spec, nullptr), 0);
    // In place must give the same values as out of place, not merely close ones, so this is an
    // exact comparison without a tolerance.
    EXPECT_EQ(y, z);
    ASSERT_EQ(K::Inv(src, reinterpret_cast<C*>(y.data()), spec, nullptr), 0);
    EXPECT_LT(Error(y.data(), back), Tolerance<T>(n));
    EXPECT_EQ(K::Free(spec), 0);

    typename K::SplitSpec* split = nullptr;
    // With NormNone neither direction scales, so forward followed by inverse returns N times the
    // input. The test divides by N itself before it compares with x.
    ASSERT_EQ(K::InitAllocSplit(&split, n, NormNone, 0), 0);
    std::vector<T> re(static_cast<size_t>(n)), im(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) re[i] = x[2 * i], im[i] = x[2 * i + 1];
    ASSERT_EQ(K::FwdSplit(re.data(), im.data(), re.data(), im.data(), split, nullptr), 0);
    for (int i = 0; i < n; ++i) z[2 * i] = re[i], z[2 * i + 1] = im[i];
    EXPECT_LT(Error(z.data(), want), Tolerance<T>(n));
    // The input is the spectrum that the forward call left in re and im, so this is a round trip
    // and not a comparison with the inverse reference.
    ASSERT_EQ(K::InvSplit(re.data(), im.data(), re.data(), im.data(), split, nullptr), 0);
    for (int i = 0; i < n; ++i) z[2 * i] = re[i] / T(n), z[2 * i + 1] = im[i] / T(n);
    EXPECT_LT(Error(z.data(), Widen(x.data(), count)), Tolerance<T>(n));
    EXPECT_EQ(K::FreeSplit(split), 0);
  }
}

/// Every layout both ways; the inverse reads the layout's spectrum and must not read the places that hold zeros.
TYPED_TEST(DFTAccuracy, RealMatchesTheDefinition) {
  using T = TypeParam;
  using K = Kinds<T>;
  for (int n : Lengths()) {
    SCOPED_TRACE(n);
    const std::vector<T> x = Signal<T>(static_cast<size_t>(n), 2 * n);
    std::vector<Exact> wide(2 * static_cast<size_t>(n));
    // Only the even places are written. The imaginary parts keep the zero that the vector was
    // created with, which makes the complex definition serve a real signal.
    for (int i = 0; i < n; ++i) wide[2 * i] = x[i];
    const std::vector<Exact> spectrum = Definition(wide, -1);
    const int half = n / 2;
    // CCS: R0, 0, R1, I1, ..., in order.
    std::vector<Exact> ccs(size_t(2 * half + 2));
    // A real signal has X[N-k] equal to the conjugate of X[k], so bins 0 to N/2 hold everything. N
    // = 5 stores bins 0 to 2 in 6 values, N = 6 stores bins 0 to 3 in 8.
    for (int k = 0; k <= half; ++k) ccs[2 * k] = spectrum[2 * k], ccs[2 * k + 1] = spectrum[2 * k + 1];
    // The imaginary parts of X0 and, for even N, of X[N/2] vanish in theory, but the summed
    // definition can leave a rounding residue there. They are set to exact zeros.
    ccs[1] = 0;
    if (n % 2 == 0) ccs[size_t(n + 1)] = 0;
    ccs.resize(size_t(n % 2 == 0 ? n + 2 : n + 1));
    std::vector<Exact> perm(static_cast<size_t>(n)), pack(static_cast<size_t>(n));
    perm[0] = pack[0] = ccs[0];
    // Pack is CCS without the zero after R0 and, for even N, without the last zero, which leaves N
    // values. N = 6 gives R0, R1, I1, R2, I2, R3.
    for (int i = 1; i < n; ++i) pack[i] = ccs[size_t(i + 1)];
    // Perm differs from Pack only for even N, where the real bin N/2 moves up to place 1. N = 6
    // gives R0, R3, R1, I1, R2, I2, and with that each remaining pair starts at an even place. For
    // odd N the two layouts are the same.
    for (int i = 1; i < n; ++i)
      perm[i] = n % 2 == 0 ? (i == 1 ? ccs[static_cast<size_t>(n)] : ccs[static_cast<size_t>(i)]) : ccs[size_t(i + 1)];
    typename K::RealSpec* spec = nullptr;
    ASSERT_EQ(K::InitAllocReal(&spec, n, NormForwardByN, 0), 0);
    // NormForwardByN puts the factor 1/N on the forward side, so all three references are divided
    // by N. The inverse is then unscaled and must return x directly.
    for (Exact& v : ccs) v /= n;
    for (Exact& v : perm) v /= n;
    for (Exact& v : pack) v /= n;
    std::vector<T> y(ccs.size()), r(static_cast<size_t>(n));
    ASSERT_EQ(K::FwdCCS(x.data(), y.data(), spec, nullptr), 0);
    EXPECT_LT(Error(y.data(), ccs), Tolerance<T>(n));
    std::vector<T> in = y;
    in[1] = NaN<T>;
    if (n % 2 == 0) in.back() = NaN<T>;
    ASSERT_EQ(K::InvCCS(in.data(), r.data(), spec, nullptr), 0);
    EXPECT_LT(Error(r.data(), Widen(x.data(), static_cast<size_t>(n))), Tolerance<T>(n));
    // Perm runs in place in both directions, while CCS and Pack write to a second array. p is a
    // copy because the Pack check below still needs x.
    std::vector<T> p = x;
    ASSERT_EQ(K::FwdPerm(p.data(), p.data(), spec, nullptr), 0);
    EXPECT_LT(Error(p.data(), perm), Tolerance<T>(n));
    ASSERT_EQ(K::InvPerm(p.data(), p.data(), spec, nullptr), 0);
    EXPECT_LT(Error(p.data(), Widen(x.data(), static_cast<size_t>(n))), Tolerance<T>(n));
    ASSERT_EQ(K::FwdPack(x.data(), p.data(), spec, nullptr), 0);
    EXPECT_LT(Error(p.data(), pack), Tolerance<T>(n));
    ASSERT_EQ(K::InvPack(p.data(), r.data(), spec, nullptr), 0);
    EXPECT_LT(Error(r.data(), Widen(x.data(), static_cast<size_t>(n))), Tolerance<T>(n));
    EXPECT_EQ(K::FreeReal(spec), 0);
  }
}

/// A context built by Init in memory of exactly the queried size, at an odd address, from an init buffer of the
/// queried size.
template <class Spec, class GetSize, class Init>
Spec* BuiltIn(std::vector<UInt8>& memory, std::vector<UInt8>& init, GetSize getSize, Init initialise, int n) {
  // The returned context lies inside memory, so it lives only as long as that vector is neither
  // reassigned nor destroyed. Nobody frees it through the library. The checks are EXPECT and not
  // ASSERT because an ASSERT can only return from a function without a result.
  int s = 0, i = 0, w = 0;
  EXPECT_EQ(getSize(n, NormForwardByN, 0, &s, &i, &w), 0);
  // Three extra bytes make up for the shift, so that exactly s bytes follow the shifted address.
  memory.assign(static_cast<size_t>(s) + 3, 0);
  // At least one byte is reserved, since the data pointer of an empty vector may be null.
  init.assign(static_cast<size_t>(std::max(i, 1)), 0);
  auto* spec = reinterpret_cast<Spec*>(memory.data() + 3);
  EXPECT_EQ(initialise(n, NormForwardByN, 0, spec, init.data()), 0);
  return spec;
}

// Every kind built by Init gives the bits and the work size of one from InitAlloc.
TYPED_TEST(DFTAccuracy, InitInCallerMemoryEqualsInitAlloc) {
  using T = TypeParam;
  using K = Kinds<T>;
  using C = typename K::C;
  // These lengths take two different paths: 18 is mixed-radix and 79 goes through chirp-z.
  for (const int n : {18, 79}) {
    SCOPED_TRACE(n);
    const std::vector<T> x = Signal<T>(2 * static_cast<size_t>(n), n);
    const auto* z = reinterpret_cast<const C*>(x.data());
    std::vector<UInt8> memory, init;
    // The two start values differ, so the comparison of work sizes cannot pass just because
    // neither call wrote its result.
    int built = -1, allocated = -2;

    auto* spec = BuiltIn<typename K::Spec>(memory, init, K::GetSize, K::Init, n);
    typename K::Spec* alloc = nullptr;
    ASSERT_EQ(K::InitAlloc(&alloc, n, NormForwardByN, 0), 0);
    std::vector<C> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
    ASSERT_EQ(K::Fwd(z, a.data(), spec, nullptr), 0);
    ASSERT_EQ(K::Fwd(z, b.data(), alloc, nullptr), 0);
    EXPECT_EQ(a, b);
    ASSERT_EQ(K::GetBufSize(spec, &built), 0);
    ASSERT_EQ(K::GetBufSize(alloc, &allocated), 0);
    EXPECT_EQ(built, allocated);
    EXPECT_EQ(K::Free(alloc), 0);

    // BuiltIn reassigns memory and init, which ends the life of the interleaved context above. It
    // must not be used from here on.
    auto* split = BuiltIn<typename K::SplitSpec>(memory, init, K::GetSizeSplit, K::InitSplit, n);
    typename K::SplitSpec* splitAlloc = nullptr;
    ASSERT_EQ(K::InitAllocSplit(&splitAlloc, n, NormForwardByN, 0), 0);
    // The 2N values are cut into halves: the first N serve as real parts and the last N as
    // imaginary parts. This is not the interleaved signal of the block above, but both contexts
    // receive the same one, which is all the comparison needs.
    std::vector<T> re(x.begin(), x.begin() + n), im(x.begin() + n, x.end()), ar(re.size()), ai(re.size()),
        br(re.size()), bi(re.size());
    ASSERT_EQ(K::FwdSplit(re.data(), im.data(), ar.data(), ai.data(), split, nullptr), 0);
    ASSERT_EQ(K::FwdSplit(re.data(), im.data(), br.data(), bi.data(), splitAlloc, nullptr), 0);
    EXPECT_EQ(ar, br);
    EXPECT_EQ(ai, bi);
    ASSERT_EQ(K::GetBufSizeSplit(split, &built), 0);
    ASSERT_EQ(K::GetBufSizeSplit(splitAlloc, &allocated), 0);
    EXPECT_EQ(built, allocated);
    EXPECT_EQ(K::FreeSplit(splitAlloc), 0);

    auto* real = BuiltIn<typename K::RealSpec>(memory, init, K::GetSizeReal, K::InitReal, n);
    typename K::RealSpec* realAlloc = nullptr;
    ASSERT_EQ(K::InitAllocReal(&realAlloc, n, NormForwardByN, 0), 0);
    std::vector<T> pa(static_cast<size_t>(n)), pb(static_cast<size_t>(n));
    // The real transform reads only the first N of the 2N values in x.
    ASSERT_EQ(K::FwdPack(x.data(), pa.data(), real, nullptr), 0);
    ASSERT_EQ(K::FwdPack(x.data(), pb.data(), realAlloc, nullptr), 0);
    EXPECT_EQ(pa, pb);
    ASSERT_EQ(K::GetBufSizeReal(real, &built), 0);
    ASSERT_EQ(K::GetBufSizeReal(realAlloc, &allocated), 0);
    EXPECT_EQ(built, allocated);
    EXPECT_EQ(K::FreeReal(realAlloc), 0);
  }
}

// One expected row, in bytes. The fields spec, init and work are the three results of the size
// query, and bufSize is what a finished context reports. The last two can differ: length 79 has
// 4352 from the query and 2752 from the context.
struct Counts {
  int n, spec, init, work, bufSize;
};

TEST(DFTSizes, WorkedCounts) {
  for (const Counts& c :
       {Counts{5, 640, 0, 0, 0}, Counts{17, 832, 256, 256, 200}, Counts{18, 1024, 256, 384, 272},
        Counts{32, 832, 0, 0, 0}, Counts{77, 1536, 704, 896, 832}, Counts{79, 5376, 6144, 4352, 2752}}) {
    SCOPED_TRACE(c.n);
    // Starting from -1 shows that a count of zero was really written, as for lengths 5 and 32,
    // where init and work are both 0.
    int s = -1, i = -1, w = -1;
    ASSERT_EQ(vrksDFTGetSize_C_32fc(c.n, NormInverseByN, 0, &s, &i, &w), 0);
    EXPECT_EQ(std::make_tuple(s, i, w), std::make_tuple(c.spec, c.init, c.work));
    std::vector<UInt8> memory(static_cast<size_t>(s)), init(static_cast<size_t>(std::max(i, 1)));
    auto* spec = reinterpret_cast<DFTContext_C_32fc*>(memory.data());
    ASSERT_EQ(vrksDFTInit_C_32fc(c.n, NormInverseByN, 0, spec, init.data()), 0);
    int bytes = -1;
    ASSERT_EQ(vrksDFTGetBufSize_C_32fc(spec, &bytes), 0);
    EXPECT_EQ(bytes, c.bufSize);
  }
  int s, i, w;
  ASSERT_EQ(vrksDFTGetSize_C_64fc(18, 8, 0, &s, &i, &w), 0);
  EXPECT_EQ(std::make_tuple(s, i, w), std::make_tuple(1216, 384, 512));
  ASSERT_EQ(vrksDFTGetSize_R_32f(34, 8, 0, &s, &i, &w), 0);
  EXPECT_EQ(std::make_tuple(s, i, w), std::make_tuple(1088, 384, 256));
  // Stored work bytes: the plan with a shared roots table, the odd real direct class, real tables alone.
  for (const auto& [n, real, bytes] : {std::tuple{5329, false, 43344}, std::tuple{97, true, 452},
                                       std::tuple{30, true, 0}, std::tuple{34, true, 200}}) {
    SCOPED_TRACE(n);
    // Each row picks the real or the complex entry points, but both store their answer here, so
    // the comparison after the branch serves both.
    int got = -1;
    if (real) {
      DFTContext_R_32f* spec = nullptr;
      ASSERT_EQ(vrksDFTInitAlloc_R_32f(&spec, n, 8, 0), 0);
      ASSERT_EQ(vrksDFTGetBufSize_R_32f(spec, &got), 0);
      vrksDFTFree_R_32f(spec);
    } else {
      DFTContext_C_32fc* spec = nullptr;
      ASSERT_EQ(vrksDFTInitAlloc_C_32fc(&spec, n, 8, 0), 0);
      ASSERT_EQ(vrksDFTGetBufSize_C_32fc(spec, &got), 0);
      vrksDFTFree_C_32fc(spec);
    }
    EXPECT_EQ(got, bytes);
  }
  // InitAlloc takes one block of the spec bytes, and the init bytes only while it runs.
  ASSERT_EQ(vrksDFTGetSize_C_32fc(79, 8, 0, &s, &i, &w), 0);
  // Taken just before InitAlloc, so that the checks below measure only what that call leaves
  // behind.
  const int live = core.liveBlocks;
  DFTContext_C_32fc* spec = nullptr;
  ASSERT_EQ(vrksDFTInitAlloc_C_32fc(&spec, 79, 8, 0), 0);
  EXPECT_EQ(core.liveBlocks, live + 1);
  // lastBytes holds the size of the latest request. That it equals the init bytes also fixes the
  // order: the context's block is requested first and the temporary init buffer after it.
  EXPECT_EQ(core.lastBytes, size_t(i));
  vrksDFTFree_C_32fc(spec);
  EXPECT_EQ(core.liveBlocks, live);
  // A refused flag still writes the counts. The variables held the counts of length 79 before this
  // call, and afterwards they read 640, 0, 0. A caller must therefore look at the status and not
  // at the numbers.
  EXPECT_EQ(vrksDFTGetSize_C_32fc(18, 3, 0, &s, &i, &w), StatusBadNormFlag);
  EXPECT_EQ(std::make_tuple(s, i, w), std::make_tuple(640, 0, 0));
  // The status depends on the class of the length. 2^28 is a power of two and is refused for its
  // order, while 134217729 = 2^27 + 1 is not one and is refused as a length.
  EXPECT_EQ(vrksDFTGetSize_C_32fc(1 << 28, 8, 0, &s, &i, &w), StatusOrderOutOfRange);
  EXPECT_EQ(vrksDFTGetSize_C_32fc(134217729, 8, 0, &s, &i, &w), StatusBadLength);
  // The top octave of chirp-z lengths would overflow its counts.
  EXPECT_EQ(vrksDFTGetSize_C_32fc(33554433, 8, 0, &s, &i, &w), StatusBadLength);
  // 67108866 is twice 33554433, the complex length refused just above.
  EXPECT_EQ(vrksDFTGetSize_R_32f(67108866, 8, 0, &s, &i, &w), StatusBadLength);
  // 2^25 - 1 is accepted, and its counts show how near the limit is: twice the 1409824448 context
  // bytes would exceed the largest 32-bit int, 2147483647. Only the sizes are asked for, and
  // nothing of that size is allocated.
  ASSERT_EQ(vrksDFTGetSize_C_32fc(33554431, 8, 0, &s, &i, &w), 0);
  EXPECT_EQ(std::make_tuple(s, i, w), std::make_tuple(1409824448, 1409361728, 536936832));
}

/// A transform allocates exactly its work bytes, and a caller's buffer of that size serves at any address.
TEST(DFTSizes, WorkBufferIsExact) {
  for (int n : {17, 18, 79, 97, 158, 5329}) {
    SCOPED_TRACE(n);
    DFTContext_C_32fc* spec = nullptr;
    ASSERT_EQ(vrksDFTInitAlloc_C_32fc(&spec, n, NormNone, 0), 0);
    int bytes = 0;
    ASSERT_EQ(vrksDFTGetBufSize_C_32fc(spec, &bytes), 0);
    std::vector<ComplexFloat32> x(static_cast<size_t>(n), {1, 2}), y(static_cast<size_t>(n)), z(static_cast<size_t>(n));
    // With a null buffer the transform allocates its own work memory. The check of lastBytes must
    // follow at once, because any later request to the library's allocator would overwrite it.
    ASSERT_EQ(vrksDFTFwd_CToC_32fc(x.data(), y.data(), spec, nullptr), 0);
    EXPECT_EQ(core.lastBytes, static_cast<size_t>(bytes));
    // Each buffer is longer by exactly its offset, so the reported number of bytes remains after
    // the shift. The offsets 1, 13 and 63 all lie off a 64-byte boundary.
    for (size_t offset : {1, 13, 63}) {
      std::vector<UInt8> buffer(static_cast<size_t>(bytes) + offset);
      ASSERT_EQ(vrksDFTFwd_CToC_32fc(x.data(), z.data(), spec, buffer.data() + offset), 0);
      EXPECT_EQ(y, z);
    }
    EXPECT_EQ(vrksDFTFree_C_32fc(spec), 0);
  }
}

TEST(DFTLifeCycle, FailedInitLeavesNoContext) {
  int s, i, w;
  ASSERT_EQ(vrksDFTGetSize_C_32fc(18, 8, 0, &s, &i, &w), 0);
  UInt8* memory = vrksMalloc_8u(s);
  auto* spec = reinterpret_cast<DFTContext_C_32fc*>(memory);
  // Length 18 needs init bytes, so a null init buffer is an error here. The calls below then check
  // that the memory does not pass for a context.
  ASSERT_EQ(vrksDFTInit_C_32fc(18, 8, 0, spec, nullptr), StatusNullPointer);
  int bytes;
  EXPECT_EQ(vrksDFTGetBufSize_C_32fc(spec, &bytes), StatusWrongContextKind);
  // Both arrays are valid, so the refusal below can come only from the context.
  ComplexFloat32 x[18] = {}, y[18];
  EXPECT_EQ(vrksDFTFwd_CToC_32fc(x, y, spec, nullptr), StatusWrongContextKind);
  // Free on a context from Init releases nothing and refuses a second time.
  std::vector<UInt8> init(static_cast<size_t>(i));
  ASSERT_EQ(vrksDFTInit_C_32fc(18, 8, 0, spec, init.data()), 0);
  const int live = core.liveBlocks;
  EXPECT_EQ(vrksDFTFree_C_32fc(spec), 0);
  EXPECT_EQ(core.liveBlocks, live);
  EXPECT_EQ(vrksDFTFree_C_32fc(spec), StatusWrongContextKind);
  // The block belongs to the test. Free on a context built by Init did not return it, so it has to
  // be released separately.
  vrksFree(memory);
}

TEST(DFTLifeCycle, FreeTakesOnlyTheContextsAddress) {
  // Memory off a 64-byte boundary: the context lies at the next one. Free reads nothing through the pointer that
  // Init was given, whatever its padding holds, and takes the rounded address.
  int s, i, w;
  ASSERT_EQ(vrksDFTGetSize_C_32fc(18, 8, 0, &s, &i, &w), 0);
  // 64 spare bytes leave room for the context to start at the next boundary after the shifted
  // pointer. The checks below rely on that boundary being memory + 64.
  UInt8* memory = vrksMalloc_8u(s + 64);
  std::vector<UInt8> init(static_cast<size_t>(i));
  UInt8* given = memory + 3;
  ASSERT_EQ(vrksDFTInit_C_32fc(18, 8, 0, reinterpret_cast<DFTContext_C_32fc*>(given), init.data()), 0);
  // The four bytes end at memory + 7, well before the context, so the copy leaves the context
  // itself untouched. It makes the unrounded address look like a context by its first word.
  std::memcpy(given, memory + 64, 4);  // The padding holds a copy of the kind word.
  EXPECT_EQ(vrksDFTFree_C_32fc(reinterpret_cast<DFTContext_C_32fc*>(given)), StatusWrongContextKind);
  int bytes;
  // GetBufSize accepts the pointer given to Init, unlike Free. A caller who built a context at an
  // unaligned address can go on using that address for queries, but must pass the rounded one to
  // Free.
  EXPECT_EQ(vrksDFTGetBufSize_C_32fc(reinterpret_cast<DFTContext_C_32fc*>(given), &bytes), 0);
  const int live = core.liveBlocks;
  EXPECT_EQ(vrksDFTFree_C_32fc(reinterpret_cast<DFTContext_C_32fc*>(memory + 64)), 0);
  EXPECT_EQ(core.liveBlocks, live);
  // The same query succeeded before Free, so the changed status shows that Free ended the context
  // although it released no memory.
  EXPECT_EQ(vrksDFTGetBufSize_C_32fc(reinterpret_cast<DFTContext_C_32fc*>(given), &bytes), StatusWrongContextKind);
  vrksFree(memory);
}

TEST(DFTLifeCycle, InitAllocFailsCleanly) {
  for (int n : {18, 79, 101}) {
    // Each round arms a different allocation request to fail. An init may need fewer requests than
    // that number, so success is also a valid outcome and has its own branch.
    for (int fail = 1; fail <= 3; ++fail) {
      const int live = core.liveBlocks;
      DFTContext_R_32f* spec = nullptr;
      FailAllocation(fail);
      const StatusCode status = vrksDFTInitAlloc_R_32f(&spec, n, 8, 0);
      // The armed failure is cleared before anything else runs. If it was not reached, it would
      // otherwise strike a later, unrelated request.
      core.failingRequest = 0;
      if (status == 0) {
        EXPECT_EQ(vrksDFTFree_R_32f(spec), 0);
      } else {
        EXPECT_EQ(status, StatusNoMemory);
        EXPECT_EQ(spec, nullptr);
      }
      // Holds on both branches: a successful init has been freed by now, and a failed one must
      // have given back whatever it had already taken.
      EXPECT_EQ(core.liveBlocks, live);
    }
  }
  DFTContext_C_32fc* spec = nullptr;
  EXPECT_EQ(vrksDFTInitAlloc_C_32fc(&spec, 18, 0, 0), StatusBadNormFlag);
  EXPECT_EQ(vrksDFTInitAlloc_C_32fc(nullptr, 18, 8, 0), StatusNullPointer);
  EXPECT_EQ(vrksDFTInitAlloc_C_32fc(&spec, 0, 8, 0), StatusBadLength);
}

TEST(DFTLifeCycle, KindsAreChecked) {
  DFTContext_C_32fc* spec = nullptr;
  ASSERT_EQ(vrksDFTInitAlloc_C_32fc(&spec, 18, 8, 0), 0);
  float re[18] = {}, im[18] = {};
  EXPECT_EQ(vrksDFTFwd_CToC_32f(re, im, re, im, reinterpret_cast<DFTContext_C_32f*>(spec), nullptr),
            StatusWrongContextKind);
  // Both data pointers are null too, yet the status names the context kind, so the kind is checked
  // before the pointers.
  EXPECT_EQ(vrksDFTOutOrdFwd_CToC_32fc(nullptr, nullptr, reinterpret_cast<DFTOutOrdContext_C_32fc*>(spec), nullptr),
            StatusWrongContextKind);
  EXPECT_EQ(vrksDFTFwd_CToC_32fc(nullptr, reinterpret_cast<ComplexFloat32*>(re), spec, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksDFTFree_C_64fc(reinterpret_cast<DFTContext_C_64fc*>(spec)), StatusWrongContextKind);
  // The refused Free of the wrong precision must leave the context usable, or this call could not
  // succeed.
  EXPECT_EQ(vrksDFTFree_C_32fc(spec), 0);
}

/// A unit impulse transforms to the scale in every bin, on the straight-line, mixed-radix, direct, chirp-z and
/// power-of-two paths.
TEST(DFTLifeCycle, ScaleBySquareRoot) {
  // With the input 1 at index 0 every exponential is 1, so both directions give the same flat
  // result and share one loop. For N = 64 each bin is 1/8.
  for (int n : {5, 18, 17, 79, 64}) {
    SCOPED_TRACE(n);
    DFTContext_C_64fc* spec = nullptr;
    ASSERT_EQ(vrksDFTInitAlloc_C_64fc(&spec, n, NormBothBySqrtN, 0), 0);
    std::vector<ComplexFloat64> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    x[0] = {1, 0};
    for (auto transform : {vrksDFTFwd_CToC_64fc, vrksDFTInv_CToC_64fc}) {
      ASSERT_EQ(transform(x.data(), y.data(), spec, nullptr), 0);
      for (const ComplexFloat64& v : y) {
        EXPECT_NEAR(v.re, 1 / std::sqrt(double(n)), 1e-15);
        EXPECT_NEAR(v.im, 0, 1e-15);
      }
    }
    EXPECT_EQ(vrksDFTFree_C_64fc(spec), 0);
  }
}

/// The forward transform of a unit impulse and the inverse of a unit DC spectrum, as one list of parts.
/// Layout 0 is interleaved, 1 split, 2 real with a CCS spectrum.
template <class T, class Spec, int Layout, class C = T, class Init, class Fwd, class Inv, class Release>
auto ImpulseRun(Init init, Fwd fwd, Inv inv, Release release) {
  // The lambda copies the function pointers, so it stays valid after ImpulseRun returns and can be
  // stored in the std::function that CheckSqrtScale takes.
  return [=](int n, int flag) {
    Spec* spec = nullptr;
    EXPECT_EQ(init(&spec, n, flag, 0), 0);
    // The real layout gets N + 2 parts for either parity. An odd N needs only N + 1, and the spare
    // zero does not disturb the comparison of scaled and unscaled results.
    const size_t count = static_cast<size_t>(n), parts = Layout == 2 ? count + 2 : 2 * count;
    std::vector<T> x(parts), y(parts), z(parts), zero(count);
    // One array plays both roles: as a signal it is the impulse at time 0, and as a spectrum it is
    // bin 0 alone. Place 0 holds that real part in all three layouts.
    x[0] = 1;
    // The choice must be made at compile time, since fwd and inv take different parameters in each
    // layout and the branches not chosen would not compile.
    if constexpr (Layout == 0) {
      EXPECT_EQ(fwd(reinterpret_cast<const C*>(x.data()), reinterpret_cast<C*>(y.data()), spec, nullptr), 0);
      EXPECT_EQ(inv(reinterpret_cast<const C*>(x.data()), reinterpret_cast<C*>(z.data()), spec, nullptr), 0);
    } else if constexpr (Layout == 1) {
      EXPECT_EQ(fwd(x.data(), zero.data(), y.data(), y.data() + count, spec, nullptr), 0);
      EXPECT_EQ(inv(x.data(), zero.data(), z.data(), z.data() + count, spec, nullptr), 0);
    } else {
      EXPECT_EQ(fwd(x.data(), y.data(), spec, nullptr), 0);
      EXPECT_EQ(inv(x.data(), z.data(), spec, nullptr), 0);
    }
    EXPECT_EQ(release(spec), 0);
    y.insert(y.end(), z.begin(), z.end());
    return y;
  };
}

/// NormBothBySqrtN scales by 1/sqrt(N) computed in double (then rounded to the kind's precision), whatever the
/// length class: every part of the scaled results is the unscaled part times that value, in every kind, both
/// directions. Powers of two from 32 on are the FFT's, which keeps its own rule.
template <class T>
void CheckSqrtScale(const char* kind, const std::function<std::vector<T>(int, int)>& run) {
  SCOPED_TRACE(kind);
  for (int n = 1; n <= 400; ++n) {
    // n & (n - 1) is zero only for powers of two. 32 & 31 = 0 is skipped, 33 & 32 = 32 is kept,
    // and 1 to 16 are still tested because they lie below 32.
    if (n >= 32 && (n & (n - 1)) == 0) continue;
    // The value is rounded to T once, after the square root and the division in double. Computing
    // it in float from the start could differ in the last bit, and the comparison below is exact.
    const T want = T(1.0 / std::sqrt(double(n)));
    const std::vector<T> plain = run(n, NormNone), scaled = run(n, NormBothBySqrtN);
    size_t wrong = 0;
    // Written as a negated equality so that a NaN counts as wrong. Counting gives one report per
    // length instead of one per element.
    for (size_t i = 0; i < plain.size(); ++i) wrong += !(scaled[i] == plain[i] * want);
    EXPECT_EQ(wrong, 0u) << "N = " << n;
  }
}

TYPED_TEST(DFTAccuracy, SqrtScaleIsComputedInDouble) {
  using T = TypeParam;
  using K = Kinds<T>;
  using C = typename K::C;
  CheckSqrtScale<T>("interleaved", ImpulseRun<T, typename K::Spec, 0, C>(K::InitAlloc, K::Fwd, K::Inv, K::Free));
  CheckSqrtScale<T>("split",
                    ImpulseRun<T, typename K::SplitSpec, 1>(K::InitAllocSplit, K::FwdSplit, K::InvSplit, K::FreeSplit));
  CheckSqrtScale<T>("real",
                    ImpulseRun<T, typename K::RealSpec, 2>(K::InitAllocReal, K::FwdCCS, K::InvCCS, K::FreeReal));
  // The out-of-order context can share this check because the impulse has the same value in every
  // bin, so a permutation cannot be seen, and position 0 holds frequency 0 in either order.
  CheckSqrtScale<T>("out of order", ImpulseRun<T, typename K::OutOrdSpec, 0, C>(K::OutOrdInitAlloc, K::OutOrdFwd,
                                                                                K::OutOrdInv, K::OutOrdFree));
  if constexpr (sizeof(T) == 4) return;
  // The worked value: 1/sqrt(21) in double, one unit above sqrt(1/21).
  DFTContext_C_64fc* spec = nullptr;
  ASSERT_EQ(vrksDFTInitAlloc_C_64fc(&spec, 21, NormBothBySqrtN, 0), 0);
  std::vector<ComplexFloat64> x(21), y(21);
  x[0] = {1, 0};
  ASSERT_EQ(vrksDFTFwd_CToC_64fc(x.data(), y.data(), spec, nullptr), 0);
  // Any bin of the impulse's transform holds the bare scale, so bin 3 shows it directly. The
  // comparison is exact, since a tolerance would hide a difference of one unit in the last place.
  EXPECT_EQ(y[3].re, 0.2182178902359924);
  EXPECT_EQ(vrksDFTFree_C_64fc(spec), 0);
}

/// Position p of the forward result holds X[P[p]], the plan's digit-reversed order, where it applies.
template <class C, class Spec>
void CheckOutOfOrder(int n, StatusCode (*init)(Spec**, int, int, int),
                     StatusCode (*fwd)(const C*, C*, const Spec*, UInt8*),
                     StatusCode (*inv)(const C*, C*, const Spec*, UInt8*), StatusCode (*release)(Spec*),
                     const std::vector<int>& expectFirst, int whereOne) {
  using T = decltype(C::re);
  SCOPED_TRACE(n);
  Spec* spec = nullptr;
  ASSERT_EQ(init(&spec, n, NormInverseByN, 0), 0);
  std::vector<T> x = Signal<T>(2 * static_cast<size_t>(n), n);
  const std::vector<Exact> want = Definition(Widen(x.data(), x.size()), -1);
  std::vector<C> y(static_cast<size_t>(n)), z(static_cast<size_t>(n));
  ASSERT_EQ(fwd(reinterpret_cast<const C*>(x.data()), y.data(), spec, nullptr), 0);
  // Tells whether the value at a position is that of a given frequency in the reference. The bound
  // of 1e-2 is absolute and coarse, as it only has to identify the bin; precision is judged by the
  // round trip below.
  auto close = [&](int position, int frequency) {
    return std::fabs(Exact(y[static_cast<size_t>(position)].re) - want[2 * static_cast<size_t>(frequency)]) < 1e-2L &&
           std::fabs(Exact(y[static_cast<size_t>(position)].im) - want[2 * static_cast<size_t>(frequency) + 1]) < 1e-2L;
  };
  for (size_t p = 0; p < expectFirst.size(); ++p) EXPECT_TRUE(close(int(p), expectFirst[p])) << p;
  // whereOne is the position at which frequency 1 must appear: 1 in natural order, and far from
  // the start where the plan permutes.
  EXPECT_TRUE(close(whereOne, 1));
  EXPECT_TRUE(close(n - 1, n - 1));
  // The inverse takes the spectrum in the order the forward call left it and returns the signal in
  // natural order, so no caller has to undo the permutation for a round trip.
  ASSERT_EQ(inv(y.data(), z.data(), spec, nullptr), 0);
  EXPECT_LT(Error(AsParts(z.data()), Widen(x.data(), x.size())), Tolerance<T>(n));
  EXPECT_EQ(release(spec), 0);
}

TEST(DFTOutOfOrder, PermutesOnlyWhereThePlanApplies) {
  // The first digit steps by 2000/4 = 500 and the next by 500/4 = 125. Position 5 = 1 + 1·4
  // therefore holds frequency 500 + 125 = 625. Frequency 1 comes from the last digit, at position
  // 2000/5 = 400.
  CheckOutOfOrder(2000, vrksDFTOutOrdInitAlloc_C_32fc, vrksDFTOutOrdFwd_CToC_32fc, vrksDFTOutOrdInv_CToC_32fc,
                  vrksDFTOutOrdFree_C_32fc, {0, 500, 1000, 1500, 125, 625, 1125, 1625, 250, 750}, 400);
  CheckOutOfOrder(2100, vrksDFTOutOrdInitAlloc_C_32fc, vrksDFTOutOrdFwd_CToC_32fc, vrksDFTOutOrdInv_CToC_32fc,
                  vrksDFTOutOrdFree_C_32fc, {0, 525, 1050, 1575}, 300);
  // Here the first digit has only two values: the steps are 5000/2 = 2500 and then 2500/4 = 625,
  // so position 3 = 1 + 1·2 holds 3125.
  CheckOutOfOrder(5000, vrksDFTOutOrdInitAlloc_C_64fc, vrksDFTOutOrdFwd_CToC_64fc, vrksDFTOutOrdInv_CToC_64fc,
                  vrksDFTOutOrdFree_C_64fc, {0, 2500, 625, 3125}, 1000);
  // These lengths come out in natural order, so position and frequency agree.
  for (int n : {1999, 1980, 2048, 5, 18})
    CheckOutOfOrder(n, vrksDFTOutOrdInitAlloc_C_32fc, vrksDFTOutOrdFwd_CToC_32fc, vrksDFTOutOrdInv_CToC_32fc,
                    vrksDFTOutOrdFree_C_32fc, {0, 1, 2, 3}, 1);
  // The same length 2000 that is permuted in single precision stays in natural order in double.
  // The order depends on the precision as well as on the length.
  CheckOutOfOrder(2000, vrksDFTOutOrdInitAlloc_C_64fc, vrksDFTOutOrdFwd_CToC_64fc, vrksDFTOutOrdInv_CToC_64fc,
                  vrksDFTOutOrdFree_C_64fc, {0, 1, 2, 3}, 1);
  DFTOutOrdContext_C_32fc* spec = nullptr;
  ASSERT_EQ(vrksDFTOutOrdInitAlloc_C_32fc(&spec, 2000, 8, 0), 0);
  int bytes = -1;
  EXPECT_EQ(vrksDFTOutOrdGetBufSize_C_32fc(spec, &bytes), 0);
  EXPECT_EQ(bytes, 0);
  ASSERT_EQ(vrksDFTOutOrdFree_C_32fc(spec), 0);
  ASSERT_EQ(vrksDFTOutOrdInitAlloc_C_32fc(&spec, 2100, 8, 0), 0);
  EXPECT_EQ(vrksDFTOutOrdGetBufSize_C_32fc(spec, &bytes), 0);
  EXPECT_EQ(bytes, 184);
  ASSERT_EQ(vrksDFTOutOrdFree_C_32fc(spec), 0);
  // A caller's buffer of the reported size gives the bits of the transform's own.
  DFTOutOrdContext_C_64fc* wide = nullptr;
  ASSERT_EQ(vrksDFTOutOrdInitAlloc_C_64fc(&wide, 2100, 8, 0), 0);
  EXPECT_EQ(vrksDFTOutOrdGetBufSize_C_64fc(wide, &bytes), 0);
  const std::vector<Float64> x = Signal<Float64>(4200, 3);
  std::vector<ComplexFloat64> own(2100), given(2100);
  // One extra byte lets the buffer start one byte in and still offer the full reported size.
  std::vector<UInt8> buffer(static_cast<size_t>(bytes) + 1);
  const auto* z = reinterpret_cast<const ComplexFloat64*>(x.data());
  ASSERT_EQ(vrksDFTOutOrdFwd_CToC_64fc(z, own.data(), wide, nullptr), 0);
  ASSERT_EQ(vrksDFTOutOrdFwd_CToC_64fc(z, given.data(), wide, buffer.data() + 1), 0);
  EXPECT_EQ(own, given);
  ASSERT_EQ(vrksDFTOutOrdFree_C_64fc(wide), 0);
}

/// Long plans, the chirp-z convolution of a power-of-two length and of a mixed one, and a context built by Init that
/// gives the bits of one from InitAlloc.
TEST(DFTLong, RoundTripsAndInitAgrees) {
  // These lengths are checked by a round trip, because the definition would need about 10^10 steps
  // for N = 100003.
  for (int n : {12288, 98304, 100003, 3 * 4099}) {
    SCOPED_TRACE(n);
    DFTContext_C_32fc* spec = nullptr;
    ASSERT_EQ(vrksDFTInitAlloc_C_32fc(&spec, n, NormInverseByN, 0), 0);
    const std::vector<Float32> x = Signal<Float32>(2 * static_cast<size_t>(n), 5);
    std::vector<ComplexFloat32> y(static_cast<size_t>(n)), z(static_cast<size_t>(n)), w(static_cast<size_t>(n));
    const auto* src = reinterpret_cast<const ComplexFloat32*>(x.data());
    ASSERT_EQ(vrksDFTFwd_CToC_32fc(src, y.data(), spec, nullptr), 0);
    ASSERT_EQ(vrksDFTInv_CToC_32fc(y.data(), z.data(), spec, nullptr), 0);
    // Four times the usual tolerance, since the errors of a forward and an inverse transform add
    // up here.
    EXPECT_LT(Error(AsParts(z.data()), Widen(x.data(), x.size())), Tolerance<Float32>(n) * 4);
    int s, i, b;
    ASSERT_EQ(vrksDFTGetSize_C_32fc(n, NormInverseByN, 0, &s, &i, &b), 0);
    std::vector<UInt8> memory(static_cast<size_t>(s) + 5), init(static_cast<size_t>(i));
    auto* built = reinterpret_cast<DFTContext_C_32fc*>(memory.data() + 5);
    ASSERT_EQ(vrksDFTInit_C_32fc(n, NormInverseByN, 0, built, init.data()), 0);
    ASSERT_EQ(vrksDFTFwd_CToC_32fc(src, w.data(), built, nullptr), 0);
    EXPECT_EQ(y, w);
    EXPECT_EQ(vrksDFTFree_C_32fc(spec), 0);
  }
}

TEST(DFT16s, RoundsAndScales) {
  DFTContext16s* spec = nullptr;
  ASSERT_EQ(vrksDFTInitAlloc_R_16s(&spec, 1, 77, 0), 0);
  // A single point transforms to itself, so only the scaling by 2^-1 remains. -1.5 becomes -1 and
  // 1.5 becomes 2: at this length a tie goes upward, unlike the ties to even of the longer
  // transforms below.
  Int16 x = -3, y = 0;
  ASSERT_EQ(vrksDFTFwd_RToPerm_16s_Sfs(&x, &y, spec, 1, nullptr), 0);
  EXPECT_EQ(y, -1);
  x = 3;
  ASSERT_EQ(vrksDFTFwd_RToPerm_16s_Sfs(&x, &y, spec, 1, nullptr), 0);
  EXPECT_EQ(y, 2);
  ASSERT_EQ(vrksDFTFree_R_16s(spec), 0);
  DFTContext16s* split = nullptr;
  ASSERT_EQ(vrksDFTInitAlloc_C_16s(&split, 2, 8, 0), 0);
  int bytes = 0;
  ASSERT_EQ(vrksDFTGetBufSize_C_16s(split, &bytes), 0);
  EXPECT_EQ(bytes, 80);
  ASSERT_EQ(vrksDFTFree_C_16s(split), 0);
  // 18 complex points: a constant gives 18·c at X0, halved by the scale factor with ties to even.
  DFTContext16s* c = nullptr;
  ASSERT_EQ(vrksDFTInitAlloc_C_16sc(&c, 18, 8, 0), 0);
  std::vector<ComplexInt16> in(18, {5, -3}), out(18);
  ASSERT_EQ(vrksDFTFwd_CToC_16sc_Sfs(in.data(), out.data(), c, 2, nullptr), 0);
  EXPECT_EQ(out[0], (ComplexInt16{22, -14}));  // 90/4 = 22.5 → 22, −54/4 = −13.5 → −14
  for (size_t k = 1; k < 18; ++k) EXPECT_EQ(out[k], (ComplexInt16{0, 0}));
  // Scale factor 0 means no scaling, and with flag 8 no 1/N appears either, so the inverse of the
  // constant is the plain sum 18·5 = 90 and 18·(-3) = -54.
  ASSERT_EQ(vrksDFTInv_CToC_16sc_Sfs(in.data(), out.data(), c, 0, nullptr), 0);
  EXPECT_EQ(out[0], (ComplexInt16{90, -54}));
  ASSERT_EQ(vrksDFTGetBufSize_C_16sc(c, &bytes), 0);
  std::vector<UInt8> work(static_cast<size_t>(bytes) + 1);
  ASSERT_EQ(vrksDFTFwd_CToC_16sc_Sfs(in.data(), out.data(), c, 2, work.data() + 1), 0);
  EXPECT_EQ(out[0], (ComplexInt16{22, -14}));
  ASSERT_EQ(vrksDFTFree_C_16sc(c), 0);
  // The same through split parts.
  ASSERT_EQ(vrksDFTInitAlloc_C_16s(&split, 18, 8, 0), 0);
  std::vector<Int16> re(18, 5), im(18, -3), outRe(18), outIm(18);
  ASSERT_EQ(vrksDFTFwd_CToC_16s_Sfs(re.data(), im.data(), outRe.data(), outIm.data(), split, 2, nullptr), 0);
  EXPECT_EQ(outRe[0], 22);
  EXPECT_EQ(outIm[0], -14);
  // The bitwise OR is zero only if both parts are zero, so one check covers the pair.
  for (size_t k = 1; k < 18; ++k) EXPECT_EQ(outRe[k] | outIm[k], 0) << k;
  ASSERT_EQ(vrksDFTInv_CToC_16s_Sfs(re.data(), im.data(), outRe.data(), outIm.data(), split, 0, nullptr), 0);
  EXPECT_EQ(outRe[0], 90);
  EXPECT_EQ(outIm[0], -54);
  ASSERT_EQ(vrksDFTFree_C_16s(split), 0);
  // 20 reals into CCS: X0 = 20·7 = 140, scaled by 2^-3 to 17.5 → 18 (ties to even), X10 = 0.
  DFTContext16s* r = nullptr;
  ASSERT_EQ(vrksDFTInitAlloc_R_16s(&r, 20, 8, 0), 0);
  // CCS needs 20 + 2 = 22 places. They start at 99, so each zero checked below must have been
  // written by the transform.
  std::vector<Int16> signal(20, 7), ccs(22, 99), back(20);
  ASSERT_EQ(vrksDFTFwd_RToCCS_16s_Sfs(signal.data(), ccs.data(), r, 3, nullptr), 0);
  EXPECT_EQ(ccs[0], 18);
  for (size_t k = 1; k < 22; ++k) EXPECT_EQ(ccs[k], 0) << k;
  // Replaces the rounded 18 by the unscaled X0. The other places are already zero, so the inverse
  // without scaling gives 140 at every point.
  ccs[0] = 140;
  ASSERT_EQ(vrksDFTInv_CCSToR_16s_Sfs(ccs.data(), back.data(), r, 0, nullptr), 0);
  for (Int16 v : back) EXPECT_EQ(v, 140);
  // Pack and Perm hold X0 first as CCS does; a constant has no other bin.
  std::vector<Int16> packed(20, 99);
  ASSERT_EQ(vrksDFTFwd_RToPack_16s_Sfs(signal.data(), packed.data(), r, 3, nullptr), 0);
  EXPECT_EQ(packed, (std::vector<Int16>{18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  packed[0] = 140;
  ASSERT_EQ(vrksDFTGetBufSize_R_16s(r, &bytes), 0);
  std::vector<UInt8> realWork(static_cast<size_t>(bytes) + 1);
  ASSERT_EQ(vrksDFTInv_PackToR_16s_Sfs(packed.data(), back.data(), r, 0, realWork.data() + 1), 0);
  for (Int16 v : back) EXPECT_EQ(v, 140);
  // The Pack array can be read as Perm because only X0 is not zero and both layouts keep it at
  // place 0. Scale factor 1 halves 140 to 70.
  ASSERT_EQ(vrksDFTInv_PermToR_16s_Sfs(packed.data(), back.data(), r, 1, nullptr), 0);
  for (Int16 v : back) EXPECT_EQ(v, 70);
  // All 16-bit kinds share one context type, so the compiler cannot catch this mix-up. The kind
  // stored in the context does, and it is checked before the null data pointers.
  EXPECT_EQ(vrksDFTFwd_CToC_16sc_Sfs(nullptr, nullptr, r, 0, nullptr), StatusWrongContextKind);
  ASSERT_EQ(vrksDFTFree_R_16s(r), 0);
}

}  // namespace
}  // namespace vrks::test

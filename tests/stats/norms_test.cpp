/*
 * Checks the norm and norm-of-difference functions against a slow reference built here. Elements
 * widens the input or the difference, Value reduces it to one unscaled number, and Delivered
 * scales, truncates and saturates that number into the result type. ExpectNorms runs this chain
 * beside the tested functions over several lengths and scale factors and compares the bits. A
 * second test pins values worked out by hand, which do not depend on the reference.
 */
#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

enum class Kind { Inf, L1, L2, L2Sqr };

/// The elements of a norm: x, or a - b, exact for 16-bit data and in double otherwise.
template <class T>
auto Elements(const std::vector<T>& a, const std::vector<T>* b) {
  using E = std::conditional_t<std::same_as<T, Int16>, Int64, WithPart<T, Float64>>;
  std::vector<E> e;
  for (size_t i = 0; i < a.size(); ++i) {
    if constexpr (IsComplex<T>) {
      e.push_back(b ? E{Float64(a[i].re) - Float64((*b)[i].re), Float64(a[i].im) - Float64((*b)[i].im)}
                    : E{Float64(a[i].re), Float64(a[i].im)});
    } else {
      e.push_back(b ? E(a[i]) - E((*b)[i]) : E(a[i]));
    }
  }
  return e;
}

/// The unscaled value: exact for 16-bit data (the sum of squares for L2), the double norm otherwise.
template <class E>
auto Value(const std::vector<E>& e, Kind kind) {
  if constexpr (std::same_as<E, Int64>) {
    UInt64 v = 0;
    for (Int64 x : e) {
      // Int64 can negate -32768. The largest square is 65535 * 65535 = 4294836225, and 70000 of
      // them come to about 3.0e14, far below the limit of UInt64.
      const UInt64 m = UInt64(x < 0 ? -x : x);
      // L2 and L2Sqr share a branch here; Delivered takes the root for L2, so the sum stays exact
      // until then.
      v = kind == Kind::Inf ? std::max(v, m) : kind == Kind::L1 ? v + m : v + m * m;
    }
    return v;
  } else {
    Float64 v = 0;
    for (const E& x : e) {
      Float64 square, magnitude;
      if constexpr (IsComplex<E>) {
        square = x.re * x.re + x.im * x.im;
        magnitude = std::sqrt(square);
      } else {
        square = x * x;
        magnitude = std::fabs(x);
      }
      if (kind == Kind::Inf) {
        // The comparison is false for a NaN, so Inf skips such elements, and an input of NaN alone
        // leaves 0. The sums below have no such filter and turn NaN. The complex case compares
        // squares and leaves one root for the end.
        if ((IsComplex<E> ? square : magnitude) > v) v = IsComplex<E> ? square : magnitude;
      } else {
        v += kind == Kind::L1 ? magnitude : square;
      }
    }
    return kind == Kind::L2 || (kind == Kind::Inf && IsComplex<E>) ? std::sqrt(v) : v;
  }
}

/// What an export writes for the value v.
template <class R>
R Delivered(auto v, Kind kind, int sf) {
  if constexpr (std::floating_point<R>) {
    if constexpr (std::integral<decltype(v)>) {
      if (kind == Kind::L2) return R(std::sqrt(Float64(v)));
    }
    return R(v);
  } else {
    if (kind == Kind::L2) {
      // Scaling comes after the root and before the truncation: 5 at scale factor 1 is 2.5 and
      // gives 2.
      const Float64 root = std::ldexp(std::sqrt(Float64(v)), -sf);
      return R(std::min(std::trunc(root), 2147483647.0));  // Only Int32 results have an L2 form.
    }
    // Norms are not negative, so an upper bound is enough. In Float64 the highest Int64 would
    // round up to 2^63, which Int64 cannot hold.
    return R(std::min<long double>(truncl(std::ldexp(static_cast<long double>(v), -sf)), Highest<R>));
  }
}

// Index 0 and every fifth element after it get an extreme chosen by the parity of seed, so
// neighbouring seeds put opposite extremes in the same places and their difference has magnitude
// 65535. Floating data gets a NaN once index 3 exists.
template <class T>
std::vector<T> Data(int len, unsigned seed) {
  std::vector<T> data = Noise<T>(len, seed);
  if constexpr (std::same_as<T, Int16>) {
    for (int i = 0; i < len; i += 5) data[i] = seed % 2 ? -32768 : 32767;
  } else if constexpr (std::floating_point<Part<T>>) {
    if (len > 3) AsParts(data.data())[3] = NaN<Part<T>>;
  }
  return data;
}

// S is empty for functions without a scale factor, so S(sf)... then adds no argument. T and R are
// deduced from both pointers, which must agree.
template <class T, class R, class... S>
void ExpectNorms(Kind kind, StatusCode (*norm)(const T*, int, R*, S...),
                 StatusCode (*diff)(const T*, const T*, int, R*, S...)) {
  std::vector<int> scaleFactors = {0};
  if constexpr (sizeof...(S) > 0) scaleFactors = {INT_MIN, -64, -63, -31, -16, -1, 0, 1, 2, 16, 40, 63, 64, INT_MAX};
  for (int len : {1, 2, 5, 16, 17, 1000, 70000}) {
    const std::vector<T> a = Data<T>(len, len), b = Data<T>(len, len + 1);
    for (const bool difference : {false, true}) {
      const auto value = Value(Elements(a, difference ? &b : nullptr), kind);
      for (const int sf : scaleFactors) {
        R result;
        const StatusCode status =
            difference ? diff(a.data(), b.data(), len, &result, S(sf)...) : norm(a.data(), len, &result, S(sf)...);
        ASSERT_EQ(status, StatusOk);
        // Delivered negates the factor, which would overflow for INT_MIN. The bounds change no
        // result: the integer values lie below 2^64, so 2^-100 truncates them to 0, and 2^100
        // saturates whatever is not 0.
        const int applied = std::clamp(sf, -100, 100);
        ASSERT_TRUE(SameBits(std::vector<R>{result}, std::vector<R>{Delivered<R>(value, kind, applied)}))
            << len << (difference ? " diff" : "") << " at " << sf;
      }
    }
  }
  T x{};
  R r{};
  ExpectRefusesNulls(norm, &x, 1, &r, S(0)...);
  ExpectRefusesNulls(diff, &x, &x, 1, &r, S(0)...);
  EXPECT_EQ(norm(&x, 0, &r, S(0)...), StatusBadLength);
  EXPECT_EQ(diff(&x, &x, -1, &r, S(0)...), StatusBadLength);
}

TEST(Norm, AgreesWithTheDefinitions) {
  ExpectNorms(Kind::Inf, vrksNorm_Inf_16s32f, vrksNormDiff_Inf_16s32f);
  ExpectNorms(Kind::Inf, vrksNorm_Inf_16s32s_Sfs, vrksNormDiff_Inf_16s32s_Sfs);
  ExpectNorms(Kind::Inf, vrksNorm_Inf_32f, vrksNormDiff_Inf_32f);
  ExpectNorms(Kind::Inf, vrksNorm_Inf_32fc32f, vrksNormDiff_Inf_32fc32f);
  ExpectNorms(Kind::Inf, vrksNorm_Inf_64f, vrksNormDiff_Inf_64f);
  ExpectNorms(Kind::Inf, vrksNorm_Inf_64fc64f, vrksNormDiff_Inf_64fc64f);
  ExpectNorms(Kind::L1, vrksNorm_L1_16s32f, vrksNormDiff_L1_16s32f);
  ExpectNorms(Kind::L1, vrksNorm_L1_16s32s_Sfs, vrksNormDiff_L1_16s32s_Sfs);
  ExpectNorms(Kind::L1, vrksNorm_L1_16s64s_Sfs, vrksNormDiff_L1_16s64s_Sfs);
  ExpectNorms(Kind::L1, vrksNorm_L1_32f, vrksNormDiff_L1_32f);
  ExpectNorms(Kind::L1, vrksNorm_L1_32fc64f, vrksNormDiff_L1_32fc64f);
  ExpectNorms(Kind::L1, vrksNorm_L1_64f, vrksNormDiff_L1_64f);
  ExpectNorms(Kind::L1, vrksNorm_L1_64fc64f, vrksNormDiff_L1_64fc64f);
  ExpectNorms(Kind::L2, vrksNorm_L2_16s32f, vrksNormDiff_L2_16s32f);
  ExpectNorms(Kind::L2, vrksNorm_L2_16s32s_Sfs, vrksNormDiff_L2_16s32s_Sfs);
  ExpectNorms(Kind::L2, vrksNorm_L2_32f, vrksNormDiff_L2_32f);
  ExpectNorms(Kind::L2, vrksNorm_L2_32fc64f, vrksNormDiff_L2_32fc64f);
  ExpectNorms(Kind::L2, vrksNorm_L2_64f, vrksNormDiff_L2_64f);
  ExpectNorms(Kind::L2, vrksNorm_L2_64fc64f, vrksNormDiff_L2_64fc64f);
  ExpectNorms(Kind::L2Sqr, vrksNorm_L2Sqr_16s64s_Sfs, vrksNormDiff_L2Sqr_16s64s_Sfs);
}

TEST(Norm, WorkedValues) {
  Int32 r;
  const Int16 pair[] = {-32768, 5}, seven = 7;
  // The magnitude 32768 halves to 16384, vanishes at 40, and at -16 becomes 2^31, one more than
  // Int32 holds.
  for (const auto& [sf, expected] : {std::pair{0, 32768}, {1, 16384}, {40, 0}, {-16, INT_MAX}}) {
    ASSERT_EQ(vrksNorm_Inf_16s32s_Sfs(pair, 2, &r, sf), StatusOk);
    EXPECT_EQ(r, expected);
  }
  ASSERT_EQ(vrksNorm_Inf_16s32s_Sfs(&seven, 1, &r, 1), StatusOk);
  EXPECT_EQ(r, 3);
  // The sum is 65536 * 32768 = 2^31, which saturates; halved before saturation it is 2^30 and
  // fits.
  const std::vector<Int16> mins(65536, -32768);
  ASSERT_EQ(vrksNorm_L1_16s32s_Sfs(mins.data(), 65536, &r, 0), StatusOk);
  EXPECT_EQ(r, INT_MAX);
  ASSERT_EQ(vrksNorm_L1_16s32s_Sfs(mins.data(), 65536, &r, 1), StatusOk);
  EXPECT_EQ(r, 1073741824);

  const Int16 high = 32767, low = -32768;
  Int64 wide;
  ASSERT_EQ(vrksNormDiff_L2Sqr_16s64s_Sfs(&high, &low, 1, &wide, 0), StatusOk);
  EXPECT_EQ(wide, 4294836225);
  ASSERT_EQ(vrksNormDiff_L2_16s32s_Sfs(&high, &low, 1, &r, 0), StatusOk);
  EXPECT_EQ(r, 65535);
  const Int16 threeFour[] = {3, 4}, one = 1;
  for (const auto& [sf, expected] : {std::pair{0, 5}, {1, 2}, {-31, INT_MAX}}) {
    ASSERT_EQ(vrksNorm_L2_16s32s_Sfs(threeFour, 2, &r, sf), StatusOk);
    EXPECT_EQ(r, expected);
  }
  const Int16 zeros[] = {0, 0};
  ASSERT_EQ(vrksNorm_L2_16s32s_Sfs(zeros, 2, &r, INT_MIN), StatusOk);
  EXPECT_EQ(r, 0);
  // 2^63 is one above INT64_MAX, 2^62 still fits, and 2^-64 truncates to 0.
  for (const auto& [sf, expected] : {std::pair{-63, INT64_MAX}, {-62, Int64{1} << 62}, {64, 0}}) {
    ASSERT_EQ(vrksNorm_L1_16s64s_Sfs(&one, 1, &wide, sf), StatusOk);
    EXPECT_EQ(wide, expected);
  }

  Float32 f;
  const Float32 nanFirst[] = {NaN<Float32>, -2.0f}, onlyNaN = NaN<Float32>, nanOne[] = {NaN<Float32>, 1.0f};
  ASSERT_EQ(vrksNorm_Inf_32f(nanFirst, 2, &f), StatusOk);
  EXPECT_EQ(f, 2.0f);
  ASSERT_EQ(vrksNorm_Inf_32f(&onlyNaN, 1, &f), StatusOk);
  EXPECT_EQ(f, 0);
  ASSERT_EQ(vrksNorm_L2_32f(nanOne, 2, &f), StatusOk);
  EXPECT_TRUE(std::isnan(f));
  // The moduli of z are 5 and 4.5, but its largest single part is 4.5, so a norm taken over parts
  // would fail. For w the sum is 5 + 10.
  const ComplexFloat32 z[] = {{3, 4}, {0, -4.5f}}, w[] = {{3, 4}, {6, 8}};
  ASSERT_EQ(vrksNorm_Inf_32fc32f(z, 2, &f), StatusOk);
  EXPECT_EQ(f, 5.0f);
  Float64 g;
  ASSERT_EQ(vrksNorm_L1_32fc64f(w, 2, &g), StatusOk);
  EXPECT_EQ(g, 15.0);
  const Float32 src1[] = {1, 2}, src2[] = {2, 0};
  ASSERT_EQ(vrksNormDiff_L1_32f(src1, src2, 2, &f), StatusOk);
  EXPECT_EQ(f, 3.0f);
}

}  // namespace
}  // namespace vrks::test

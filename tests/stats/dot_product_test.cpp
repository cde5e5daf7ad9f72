/*
 * Checks dot products against a plain scalar reference. Term multiplies one pair of elements,
 * Reference adds the terms from index 0 upwards, and ForParts hands the real and imaginary parts
 * of result and reference to a check. The accumulator type decides what is expected: Int64 when
 * both sources have 16-bit parts, which makes the sum exact, and double otherwise, where the order
 * of additions affects the last bits. The scaled variants start from the same reference and then
 * apply ScaledExactly.
 */
#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

/// x·2^-s rounded half to even and saturated to T, in long double, which holds any 64-bit sum exactly.
template <class T>
T ScaledExactly(long double x, int scaleFactor) {
  // scaleFactor is negated as it stands, so INT_MIN must not get here; ExpectScales limits it
  // first. The clamp precedes the cast because converting an out-of-range floating value to an
  // integer is undefined.
  return T(std::clamp<long double>(nearbyintl(std::ldexp(x, -scaleFactor)), Lowest<T>, Highest<T>));
}

// The definition: products summed per part in index order, exactly for 16-bit sources, in double otherwise.
template <class Acc>
Acc Product(auto x, auto y) {
  // Both factors are widened before they are multiplied. In Int64 the product of two 16-bit values
  // is exact, and in double so is the product of two singles.
  return Acc(x) * Acc(y);
}
// Handles real by real, real by complex and complex by complex; a complex first source with a real
// second one has no branch, so callers put the real source first. Each product is formed in Acc
// before the parts are combined, which fixes where a double result is rounded.
template <class Acc, class A, class B>
auto Term(A a, B b) {
  if constexpr (!IsComplex<A> && !IsComplex<B>) {
    return Product<Acc>(a, b);
  } else if constexpr (!IsComplex<A>) {
    return Parts<Acc>{Product<Acc>(a, b.re), Product<Acc>(a, b.im)};
  } else {
    return Parts<Acc>{Product<Acc>(a.re, b.re) - Product<Acc>(a.im, b.im),
                      Product<Acc>(a.re, b.im) + Product<Acc>(a.im, b.re)};
  }
}
template <class Acc, class A, class B>
auto Reference(const std::vector<A>& a, const std::vector<B>& b) {
  // The accumulator takes its type from Term, so it is a plain Acc for two real sources and a
  // Parts<Acc> as soon as one is complex.
  decltype(Term<Acc>(a[0], b[0])) sum{};
  for (size_t i = 0; i < a.size(); ++i) {
    const auto term = Term<Acc>(a[i], b[i]);
    if constexpr (IsComplex<decltype(sum)>) {
      sum.re += term.re;
      sum.im += term.im;
    } else {
      sum += term;
    }
  }
  return sum;
}

/// The first parts of a result and of a reference, and the second ones if complex.
template <class R, class S, class F>
void ForParts(const R& result, const S& reference, F check) {
  if constexpr (IsComplex<R>) {
    check(result.re, reference.re);
    check(result.im, reference.im);
  } else {
    check(result, reference);
  }
}

/// Noise with the extreme values mixed in, which the 16-bit kernel must not let wrap.
template <class T>
std::vector<T> Data(int len, unsigned seed) {
  std::vector<T> data = Noise<T>(len, seed);
  if constexpr (std::integral<Part<T>>) {
    // Two sources of the same length get their lowest values at the same indices, so with 16-bit
    // parts these pairs multiply to 2^30, and two such products already exceed a signed 32-bit
    // sum. Only the first part of a complex element is replaced.
    for (int i = 0; i < len; i += 3) AsParts(&data[i])[0] = Lowest<Part<T>>;
  }
  return data;
}

template <class A, class B, class R>
void ExpectSumsInOrder(StatusCode (*dot)(const A*, const B*, int, R*)) {
  using Acc = std::conditional_t<std::same_as<Part<A>, Int16> && std::same_as<Part<B>, Int16>, Int64, Float64>;
  // Lengths just below, at and just above 8, 16 and 64 exercise whole blocks as well as leftover
  // elements.
  for (int len : {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 33, 64, 65, 100, 1000}) {
    const std::vector<A> a = Data<A>(len, len);
    const std::vector<B> b = Data<B>(len, len + 1000);
    R result;
    ASSERT_EQ(dot(a.data(), b.data(), len, &result), StatusOk);
    // The reference is converted to the result type once, after the whole sum, so a
    // single-precision result may not be rounded at each step.
    ForParts(result, Reference<Acc>(a, b), [&](auto part, auto exact) {
      using P = decltype(part);
      ASSERT_TRUE(SameBits(std::vector<P>{part}, std::vector<P>{P(exact)})) << "len " << len;
    });
  }
}

template <class A, class B, class R>
void ExpectScales(StatusCode (*dot)(const A*, const B*, int, R*, int)) {
  using Acc = std::conditional_t<std::same_as<Part<A>, Int16> && std::same_as<Part<B>, Int16>, Int64, Float64>;
  for (int len : {1, 5, 16, 17, 200}) {
    const std::vector<A> a = Data<A>(len, len);
    const std::vector<B> b = Data<B>(len, len + 1000);
    const auto reference = Reference<Acc>(a, b);
    // The limits show at the outer values. A 16-bit sum of 2^36 at scale factor 40 is divided by
    // 2^31 and gives 32, where dividing by 2^40 would give 0.
    for (int scaleFactor : {-40, -31, -20, -15, -1, 0, 1, 2, 15, 16, 31, 32, 40, 93, 94, INT_MIN, INT_MAX}) {
      // Sums of 16-bit sources scale by at most 2^-31, sums of 32-bit ones by 2^-93 to 2^31.
      // (Beyond 2^64 every sum but 0 saturates alike.)
      const int applied =
          std::same_as<Acc, Int64> ? std::clamp(scaleFactor, -64, 31) : std::clamp(scaleFactor, -31, 93);
      R result;
      ASSERT_EQ(dot(a.data(), b.data(), len, &result, scaleFactor), StatusOk);
      ForParts(result, reference, [&](auto part, auto exact) {
        EXPECT_EQ(part, ScaledExactly<decltype(part)>(exact, applied)) << "len " << len << " at " << scaleFactor;
      });
    }
  }
}

TEST(DotProd, SumsInIndexOrderWithoutConjugating) {
  ExpectSumsInOrder(vrksDotProd_16s64s);
  ExpectSumsInOrder(vrksDotProd_16s32f);
  ExpectSumsInOrder(vrksDotProd_16s16sc64sc);
  ExpectSumsInOrder(vrksDotProd_16s16sc32fc);
  ExpectSumsInOrder(vrksDotProd_16sc64sc);
  ExpectSumsInOrder(vrksDotProd_16sc32fc);
  ExpectSumsInOrder(vrksDotProd_32f);
  ExpectSumsInOrder(vrksDotProd_32f64f);
  ExpectSumsInOrder(vrksDotProd_32f32fc);
  ExpectSumsInOrder(vrksDotProd_32f32fc64fc);
  ExpectSumsInOrder(vrksDotProd_32fc);
  ExpectSumsInOrder(vrksDotProd_32fc64fc);
  ExpectSumsInOrder(vrksDotProd_64f);
  ExpectSumsInOrder(vrksDotProd_64f64fc);
  ExpectSumsInOrder(vrksDotProd_64fc);
}

TEST(DotProd, ScalesRoundsAndSaturates) {
  ExpectScales(vrksDotProd_16s32s_Sfs);
  ExpectScales(vrksDotProd_16s_Sfs);
  ExpectScales(vrksDotProd_16s16sc32sc_Sfs);
  ExpectScales(vrksDotProd_16s16sc_Sfs);
  ExpectScales(vrksDotProd_16sc32sc_Sfs);
  ExpectScales(vrksDotProd_16sc_Sfs);
  // One 32-bit source is enough to switch the reference to double and the limits to -31 and 93.
  ExpectScales(vrksDotProd_16s32s32s_Sfs);
  ExpectScales(vrksDotProd_32s_Sfs);
  ExpectScales(vrksDotProd_32s32sc_Sfs);
  ExpectScales(vrksDotProd_32sc_Sfs);
}

TEST(DotProd, WorkedValues) {
  const Int16 min3[] = {-32768, -32768, -32768};
  Int64 wide;
  ASSERT_EQ(vrksDotProd_16s64s(min3, min3, 3, &wide), StatusOk);
  EXPECT_EQ(wide, 3221225472);

  // 16 pairs of -32768 products: every multiply-add lane would wrap.
  const std::vector<Int16> mins(16, -32768);
  ASSERT_EQ(vrksDotProd_16s64s(mins.data(), mins.data(), 16, &wide), StatusOk);
  EXPECT_EQ(wide, Int64{16} << 30);

  const Int16 one = 1, minusOne = -1;
  Int16 narrow;
  // 1·2^15 = 32768 is one too many for Int16 and saturates, while -32768 fits exactly.
  ASSERT_EQ(vrksDotProd_16s_Sfs(&one, &one, 1, &narrow, -15), StatusOk);
  EXPECT_EQ(narrow, 32767);
  ASSERT_EQ(vrksDotProd_16s_Sfs(&one, &minusOne, 1, &narrow, -15), StatusOk);
  EXPECT_EQ(narrow, -32768);
  // The halves 2.5, 3.5 and -2.5 go to the even neighbours 2, 4 and -2.
  for (const auto& [sum, expected] : {std::pair<Int16, Int16>{5, 2}, {7, 4}, {-5, -2}}) {
    ASSERT_EQ(vrksDotProd_16s_Sfs(&sum, &one, 1, &narrow, 1), StatusOk);
    EXPECT_EQ(narrow, expected);
  }

  const Int32 bigs[] = {1 << 20, 1 << 20};
  const Int16 twos[] = {512, 512};
  Int32 result;
  ASSERT_EQ(vrksDotProd_16s32s32s_Sfs(twos, bigs, 2, &result, 0), StatusOk);
  EXPECT_EQ(result, 1 << 30);
  // 2^40: the scale factor 40 acts as 31.
  const std::vector<Int16> power(1024, -32768);
  ASSERT_EQ(vrksDotProd_16s32s_Sfs(power.data(), power.data(), 1024, &result, 40), StatusOk);
  EXPECT_EQ(result, 512);

  // (1 + 2i)(3 + 4i) = 3 - 8 + (4 + 6)i. Conjugating the second factor would give (11, 2) instead.
  const ComplexFloat32 z1 = {1, 2}, z2 = {3, 4};
  ComplexFloat32 z;
  ASSERT_EQ(vrksDotProd_32fc(&z1, &z2, 1, &z), StatusOk);
  EXPECT_EQ(z, (ComplexFloat32{-5, 10}));
  // In single precision 1e8 + 1 rounds back to 1e8 and the sum would end at 0, so the expected 1
  // shows that the sum runs in double.
  const Float32 cancel[] = {1e8f, 1, -1e8f}, ones[] = {1, 1, 1};
  Float32 sum;
  ASSERT_EQ(vrksDotProd_32f(cancel, ones, 3, &sum), StatusOk);
  EXPECT_EQ(sum, 1);
  const Float64 withNaN[] = {1, NaN<Float64>};
  Float64 dot;
  ASSERT_EQ(vrksDotProd_64f(withNaN, withNaN, 2, &dot), StatusOk);
  EXPECT_TRUE(std::isnan(dot));
}

TEST(DotProd, RefusesNullsAndShortLengthsWithoutWriting) {
  const Float32 x = 1;
  Float32 result = 7;
  ExpectRefusesNulls(vrksDotProd_32f, &x, &x, 1, &result);
  // result still holds 7 after these refusals, as checked below.
  for (int len : {0, -1, INT_MIN}) EXPECT_EQ(vrksDotProd_32f(&x, &x, len, &result), StatusBadLength);
  EXPECT_EQ(vrksDotProd_32f(&x, nullptr, 0, &result), StatusNullPointer);
  EXPECT_EQ(result, 7);
  const Int32 i = 1;
  Int32 scaled = 7;
  ExpectRefusesNulls(vrksDotProd_32s_Sfs, &i, &i, 1, &scaled, 0);
  EXPECT_EQ(vrksDotProd_32s_Sfs(&i, &i, 0, &scaled, 0), StatusBadLength);
  EXPECT_EQ(scaled, 7);
}

}  // namespace
}  // namespace vrks::test

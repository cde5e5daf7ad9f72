/*
 * Checks the Goertzel calls, which evaluate a signal at one or two frequencies, against a direct
 * long double sum. Dtft gives the reference, Turn the extra phase that some double forms carry,
 * and ExpectNear compares the two parts. The later tests cover values worked by hand, integer
 * scaling and saturation, and the order in which bad arguments are reported.
 */
#include <complex>

#include "support/support.h"

namespace vrks::test {
namespace {

using Cx = std::complex<long double>;

/// X(f) = Σ x[n]·exp(-2πi·f·n), in long double.
template <class T>
Cx Dtft(const std::vector<T>& x, long double f) {
  // The phase is computed afresh from n for every sample, not by a recurrence, so no rounding
  // error builds up in it.
  Cx sum = 0;
  for (size_t n = 0; n < x.size(); ++n) {
    Cx v;
    if constexpr (IsComplex<T>) {
      v = Cx(x[n].re, x[n].im);
    } else {
      v = Cx(x[n], 0);
    }
    sum += v * std::polar(1.0L, -2 * 3.14159265358979323846264338327950288L * f * (long double)n);
  }
  return sum;
}

Cx Turn(long double f, size_t n) { return std::polar(1.0L, 2 * 3.14159265358979323846264338327950288L * f * n); }

template <class C>
void ExpectNear(const C& got, Cx want, long double tolerance) {
  EXPECT_NEAR(got.re, want.real(), tolerance) << "real part";
  EXPECT_NEAR(got.im, want.imag(), tolerance) << "imaginary part";
}

TEST(Goertzel, FloatFormsMatchTheDefinitionAndTheirRecurrence) {
  const auto real32 = Noise<Float32>(37, 3);
  const auto cx32 = Noise<ComplexFloat32>(37, 4);
  const auto real64 = Noise<Float64>(37, 5);
  const auto cx64 = Noise<ComplexFloat64>(37, 6);
  for (const double f : {0.0, 0.1, 0.25, 0.731, 0.99999}) {
    ComplexFloat32 a, b[2];
    ComplexFloat64 c, d[2];
    // The single-precision forms see f rounded to Float32, so their references take f32 and 0.3f
    // as well, which keeps the rounding of the frequency out of the measured error.
    const Float32 f32 = Float32(f), pair32[2] = {f32, 0.3f};
    const Float64 pair64[2] = {f, 0.3};
    ASSERT_EQ(vrksGoertz_32f(real32.data(), 37, &a, f32), 0);
    ExpectNear(a, Dtft(real32, f32), 1e-4);
    ASSERT_EQ(vrksGoertz_32fc(cx32.data(), 37, &a, f32), 0);
    ExpectNear(a, Dtft(cx32, f32), 1e-4);
    ASSERT_EQ(vrksGoertzTwo_32f(real32.data(), 37, b, pair32), 0);
    ExpectNear(b[0], Dtft(real32, f32), 1e-4);
    ExpectNear(b[1], Dtft(real32, 0.3f), 1e-4);
    ASSERT_EQ(vrksGoertzTwo_32fc(cx32.data(), 37, b, pair32), 0);
    ExpectNear(b[1], Dtft(cx32, 0.3f), 1e-4);
    ASSERT_EQ(vrksGoertz_64f(real64.data(), 37, &c, f), 0);
    // No Turn here: this form returns X(f) itself, unlike the three double forms checked after it.
    ExpectNear(c, Dtft(real64, f), 1e-12);
    // The second-order forms return exp(i·w·N)·X(f).
    ASSERT_EQ(vrksGoertz_64fc(cx64.data(), 37, &c, f), 0);
    ExpectNear(c, Turn(f, 37) * Dtft(cx64, f), 1e-10);
    ASSERT_EQ(vrksGoertzTwo_64f(real64.data(), 37, d, pair64), 0);
    ExpectNear(d[0], Turn(f, 37) * Dtft(real64, f), 1e-10);
    ExpectNear(d[1], Turn(0.3, 37) * Dtft(real64, 0.3), 1e-10);
    ASSERT_EQ(vrksGoertzTwo_64fc(cx64.data(), 37, d, pair64), 0);
    ExpectNear(d[0], Turn(f, 37) * Dtft(cx64, f), 1e-10);
  }
}

TEST(Goertzel, WorkedValues) {
  // f = 0.25, x = (0, 1, 0, 0): -i from both recurrences, since f·N is an integer.
  const std::vector<Float64> x = {0, 1, 0, 0};
  ComplexFloat64 z;
  ASSERT_EQ(vrksGoertz_64f(x.data(), 4, &z, 0.25), 0);
  ExpectNear(z, Cx(0, -1), 1e-15);
  ASSERT_EQ(vrksGoertz_64fc(reinterpret_cast<const ComplexFloat64*>(x.data()), 2, &z, 0.25), 0);
  // Complex samples (0, 1), (0, 0) at f = 0.25, N = 2: X = i, turned by exp(iπ) = -1.
  ExpectNear(z, Cx(0, -1), 1e-15);
  // N = 1: the second-order form returns x0·exp(iw).
  const ComplexFloat64 one = {2, 0};
  // 2π·0.125 is π/4, so the result is about (1.414, 1.414), where the plain X would be (2, 0).
  ASSERT_EQ(vrksGoertz_64fc(&one, 1, &z, 0.125), 0);
  ExpectNear(z, Cx(2 * std::cos(0.25 * M_PI), 2 * std::sin(0.25 * M_PI)), 1e-15);
}

TEST(Goertzel, IntegerFormsRoundHalfAwayAndSaturate) {
  struct Case {
    Int16 x;
    int scaleFactor;
    Int16 re;
  };
  // One sample at f = 0 makes X the sample itself, so only the scaling by 2^-scaleFactor shows: 3
  // at 1 is 1.5 and gives 2, while 32767 at -1 would be 65534 and stays at 32767. The factors of
  // ±1000000 must end in 0 or at the limit.
  for (const Case c : {Case{3, 1, 2},
                       {-3, 1, -2},
                       {32767, -1, 32767},
                       {-32768, -1, -32768},
                       {5, 0, 5},
                       {1, 1000000, 0},
                       {1, -1000000, 32767}}) {
    ComplexInt16 z = {9, 9};
    ASSERT_EQ(vrksGoertz_16s_Sfs(&c.x, 1, &z, 0.0f, c.scaleFactor), 0);
    EXPECT_EQ(z, (ComplexInt16{c.re, 0})) << c.x << " at " << c.scaleFactor;
  }
  const std::vector<ComplexInt16> x = {{1000, -2000}, {3000, 4000}, {-5000, 600}};
  const std::vector<ComplexFloat64> wide = {{1000, -2000}, {3000, 4000}, {-5000, 600}};
  ComplexInt16 z, two[2];
  ASSERT_EQ(vrksGoertz_16sc_Sfs(x.data(), 3, &z, 0.2f, 2), 0);
  const Cx want = Dtft(wide, 0.2f) / 4.0L;
  EXPECT_EQ(z, (ComplexInt16{Int16(std::lround(double(want.real()))), Int16(std::lround(double(want.imag())))}));
  const Float32 pair[2] = {0.2f, 0.0f};
  ASSERT_EQ(vrksGoertzTwo_16sc_Sfs(x.data(), 3, two, pair, 2), 0);
  EXPECT_EQ(two[0], z);
  // At frequency 0 the sum is (-1000, 2600), and scale factor 2 divides it by 4.
  EXPECT_EQ(two[1], (ComplexInt16{-250, 650}));
  // Q15: 6554·2^-15 held in single precision, as the float form.
  ComplexInt16 q;
  ASSERT_EQ(vrksGoertzQ15_16sc_Sfs(x.data(), 3, &q, 6554, 2), 0);
  // 6554 / 32768 is 0.20001220703125 and not 0.2f, so z is computed again at that frequency before
  // the comparison.
  ASSERT_EQ(vrksGoertz_16sc_Sfs(x.data(), 3, &z, Float32(6554 * 3.0517578125e-05), 2), 0);
  EXPECT_EQ(q, z);
  const Int16 qpair[2] = {6554, 0};
  ASSERT_EQ(vrksGoertzTwoQ15_16sc_Sfs(x.data(), 3, two, qpair, 2), 0);
  EXPECT_EQ(two[0], z);
}

TEST(Goertzel, Checks) {
  const std::vector<Float32> x = {1, 2};
  const std::vector<ComplexInt16> xs = {{1, 2}};
  ComplexFloat32 z;
  ComplexInt16 zs = {7, 7};
  EXPECT_EQ(vrksGoertz_32f(nullptr, 2, &z, 0.1f), StatusNullPointer);
  EXPECT_EQ(vrksGoertz_32f(x.data(), 2, nullptr, 0.1f), StatusNullPointer);
  EXPECT_EQ(vrksGoertz_32f(x.data(), 0, &z, 0.1f), StatusBadLength);
  for (const Float32 f : {1.0f, -0.0001f, NaN<Float32>, Infinity<Float32>})
    EXPECT_EQ(vrksGoertz_32f(x.data(), 2, &z, f), StatusBadRelFreq) << f;
  // Every argument but the type is bad here and the null pointer wins. The pair checks below add
  // that length is tested before frequency.
  EXPECT_EQ(vrksGoertz_64f(nullptr, 0, nullptr, NaN<Float64>), StatusNullPointer);
  EXPECT_EQ(vrksGoertz_64fc(reinterpret_cast<const ComplexFloat64*>(x.data()), 1, nullptr, 0.5), StatusNullPointer);
  // A NaN frequency is refused and nothing is written.
  const Int16 one = 1;
  EXPECT_EQ(vrksGoertz_16s_Sfs(&one, 1, &zs, NaN<Float32>, 0), StatusBadRelFreq);
  EXPECT_EQ(zs, (ComplexInt16{7, 7}));
  const Float32 pairs[][2] = {{0.1f, NaN<Float32>}, {NaN<Float32>, 0.1f}, {1.0f, 0.1f}};
  // Both slots must be checked before anything is written; z has room for one result only, which
  // is enough because these calls fail.
  for (const auto& pair : pairs) EXPECT_EQ(vrksGoertzTwo_32f(x.data(), 2, &z, pair), StatusBadRelFreq);
  EXPECT_EQ(vrksGoertzTwo_32f(x.data(), 0, &z, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksGoertzTwo_32f(x.data(), 0, &z, pairs[0]), StatusBadLength);
  // The Q15 forms test the frequency first.
  EXPECT_EQ(vrksGoertzQ15_16sc_Sfs(nullptr, 0, nullptr, -1, 0), StatusBadRelFreq);
  const Int16 badPair[2] = {1, -1};
  EXPECT_EQ(vrksGoertzTwoQ15_16sc_Sfs(nullptr, 0, nullptr, badPair, 0), StatusBadRelFreq);
  EXPECT_EQ(vrksGoertzTwoQ15_16sc_Sfs(xs.data(), 1, &zs, nullptr, 0), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

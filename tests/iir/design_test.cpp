// The IIR design and its numerics.
#include <complex>
#include <numbers>

#include "iir/design.h"
#include "support/support.h"

namespace vrks::test {
namespace {

using iir::MatrixEigenvalues;
using iir::MatrixInvert;

// The returned vector holds b0..bn in entries 0..n and a0..an in entries n+1..2n+1, so order 2
// gives six values. The fill of 99 makes an entry the library leaves unwritten show up in the
// comparisons.
std::vector<Float64> Design(bool highPass, Float64 rFreq, Float64 ripple, int order, int type, StatusCode* status) {
  std::vector<Float64> taps(2 * order + 2, 99);
  *status = (highPass ? vrksIIRGenHighpass_64f : vrksIIRGenLowpass_64f)(rFreq, ripple, order, taps.data(), type);
  return taps;
}

// At a cutoff of 0.25 the warped frequency tan(pi/4) is 1, so the results can be checked by hand.
// For order 1 the pole s = -1 maps to z = 0, which gives a1 = 0. For order 2, b0 = 1 / (2 + sqrt
// 2) = 0.29289 and a2 = (2 - sqrt 2) / (2 + sqrt 2) = 0.17157.
TEST(IIRDesign, WorkedValues) {
  struct Case {
    bool highPass;
    int order;
    std::vector<Float64> expected;
  };
  const Case cases[] = {
      {false, 1, {0.5, 0.5, 1, 0}},
      {true, 1, {0.5, -0.5, 1, 0}},
      {false, 2, {0.29289321881345, 0.58578643762690, 0.29289321881345, 1, 0, 0.17157287525381}},
  };
  for (const Case& c : cases) {
    StatusCode status;
    const std::vector<Float64> taps = Design(c.highPass, 0.25, 0, c.order, 0, &status);
    ASSERT_EQ(status, StatusOk);
    for (size_t i = 0; i < taps.size(); ++i) EXPECT_NEAR(taps[i], c.expected[i], 1e-12) << i;
    // a0 must be exactly 1, not merely within the tolerance of the loop above.
    EXPECT_EQ(taps[c.order + 1], 1.0);
  }
}

/// The digital denominator found independently: each prototype pole mapped by s = W·p (low-pass) or W/p (high-pass)
/// and z = (1 + s) / (1 - s), then multiplied out.
std::vector<long double> MappedDenominator(bool highPass, long double rFreq, long double ripple, int n, int type) {
  using C = std::complex<long double>;
  const long double pi = std::numbers::pi_v<long double>;
  // Prewarping: under z = (1 + s) / (1 - s) the point at frequency f corresponds to s =
  // j·tan(pi·f), so scaling by w puts the prototype's edge at 1 exactly on rFreq.
  const long double w = std::tan(pi * rFreq);
  const long double epsilon = std::sqrt(std::pow(10.0L, ripple / 10) - 1);
  // The Chebyshev poles lie on an ellipse with half-axes sinh(a) and cosh(a); a larger ripple
  // gives a smaller a and moves them closer to the imaginary axis. Type 0 takes its poles from the
  // unit circle and uses neither epsilon nor a.
  const long double a = std::asinh(1 / epsilon) / n;
  std::vector<C> d{1};
  for (int i = 0; i < n; ++i) {
    // The angles stay strictly between pi/2 and 3·pi/2, the left half-plane, so each mapped pole
    // lands inside the unit circle. For n = 2 they are 3·pi/4 and 5·pi/4.
    const long double theta = (2 * i + 1) * pi / (2 * n) + pi / 2;
    const C p = type == 0 ? std::polar(1.0L, theta) : C(std::cos(theta) * std::sinh(a), std::sin(theta) * std::cosh(a));
    // Complex operands only: a real one would meet the library's own complex operators first.
    const C s = highPass ? C(w) / p : C(w) * p;
    const C z = (C(1) + s) / (C(1) - s);
    d.push_back(0);
    // Multiplies the polynomial by (1 - z·x) in place, where x is one sample of delay. Running j
    // downwards keeps d[j - 1] at its old value until it has been used; d[0] stays 1.
    for (size_t j = d.size() - 1; j > 0; --j) d[j] -= z * d[j - 1];
  }
  std::vector<long double> real;
  // The poles are real or come in conjugate pairs, so the imaginary parts are only rounding
  // residue and can be dropped.
  for (const C& c : d) real.push_back(c.real());
  return real;
}

/// |H| at the relative frequency f.
long double Magnitude(const std::vector<Float64>& taps, int n, long double f) {
  using C = std::complex<long double>;
  // This is the inverse of the point on the unit circle, so its k-th power matches the k-sample
  // delay of taps[k] and taps[n + 1 + k].
  const C z = std::polar(1.0L, -2 * std::numbers::pi_v<long double> * f);
  C num = 0, den = 0, power = 1;
  for (int k = 0; k <= n; ++k, power *= z) {
    num += C(static_cast<long double>(taps[k])) * power;
    den += C(static_cast<long double>(taps[n + 1 + k])) * power;
  }
  return std::abs(num / den);
}

TEST(IIRDesign, PolesAgreeWithTheirDirectMapping) {
  for (const int type : {0, 1}) {
    for (const bool highPass : {false, true}) {
      for (int n = 1; n <= 12; ++n) {
        for (const Float64 rFreq : {0.05, 0.2, 0.31, 0.45}) {
          // The ripple grows with the order, from 0.75 at n = 1 to 3.5 at n = 12, which keeps it
          // inside the range the design accepts.
          const Float64 ripple = 0.5 + n / 4.0;
          SCOPED_TRACE(testing::Message()
                       << "type " << type << (highPass ? " high" : " low") << " order " << n << " at " << rFreq);
          StatusCode status;
          const std::vector<Float64> taps = Design(highPass, rFreq, ripple, n, type, &status);
          ASSERT_EQ(status, StatusOk);
          const std::vector<long double> expected = MappedDenominator(highPass, rFreq, ripple, n, type);
          long double largest = 0;
          for (const long double c : expected) largest = std::max(largest, std::fabs(c));
          // The tolerance is relative to the largest coefficient because high orders have widely
          // spread ones: with all poles near z = 1, order 12 approaches the binomial coefficients,
          // up to 924.
          for (int m = 0; m <= n; ++m) ASSERT_NEAR(taps[n + 1 + m], expected[m], 1e-9 * largest) << "a" << m;

          // The gain at the reference frequency, and at the edge of a Chebyshev passband.
          const long double gain = type == 1 && n % 2 == 0 ? std::pow(10.0L, -ripple / 20) : 1.0L;
          long double sumB = 0, sumA = 0;
          for (int j = 0; j <= n; ++j) {
            // The reference frequency is z = 1 for low-pass, where the response is the plain sum
            // of the taps, and z = -1 for high-pass, where the odd powers change sign.
            const int sign = highPass && j % 2 ? -1 : 1;
            sumB += sign * taps[j];
            sumA += sign * taps[n + 1 + j];
          }
          // Compares B with gain·A instead of the quotient B / A, because sumA is tiny when the
          // poles crowd around the reference point and dividing would magnify its rounding error.
          EXPECT_NEAR(sumB, gain * sumA, 1e-12 * std::max(1.0L, std::fabs(sumA)));
          if (type == 1 && n <= 8 && rFreq > 0.1) {
            // At the passband edge the Chebyshev polynomial is 1 for even and odd orders alike, so
            // both have the full ripple as loss there.
            EXPECT_NEAR(Magnitude(taps, n, rFreq), std::pow(10.0L, -ripple / 20), 1e-6);
          }
        }
      }
    }
  }
}

// Rows with two bad arguments fix the precedence: cutoff 0.6 with order 20 reports the cutoff, and
// order 14 with type 2 reports the order. The ripple matters for type 1 only, which is why a NaN
// ripple passes with type 0.
TEST(IIRDesign, ChecksInOrder) {
  struct Case {
    Float64 rFreq, ripple;
    int order, type;
    StatusCode expected;
  };
  const Float64 nan = NaN<Float64>;
  const Case cases[] = {
      {0.2, 1, 13, 0, StatusBadDesignOrder},
      {0.2, 1, 0, 0, StatusBadDesignOrder},
      {0.5, 1, 3, 0, StatusBadCutoff},
      {0.0, 1, 3, 0, StatusBadCutoff},
      {0.6, 1, 20, 0, StatusBadCutoff},
      {nan, 1, 3, 0, StatusBadCutoff},
      {0.2, 29.0, 3, 1, StatusOk},
      {0.2, 29.5, 3, 1, StatusBadPassbandDeviation},
      {0.2, 0, 3, 1, StatusBadPassbandDeviation},
      {0.2, nan, 3, 1, StatusBadPassbandDeviation},
      {0.2, nan, 3, 0, StatusOk},
      {0.2, 1.0, 2, 2, StatusBadArgument},
      {0.2, 30, 2, -1, StatusBadArgument},
      {0.2, 1, 14, 2, StatusBadDesignOrder},
      {0.2, 1e-16, 3, 1, StatusOk},
  };
  for (const Case& c : cases) {
    for (const bool highPass : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.rFreq << " " << c.ripple << " " << c.order << " " << c.type);
      // Refused orders such as 0 or 20 still get a buffer of a valid size, from 4 to 26 entries.
      const int room = std::clamp(c.order, 1, 12);
      std::vector<Float64> taps(2 * room + 2, 99);
      const auto design = highPass ? vrksIIRGenHighpass_64f : vrksIIRGenLowpass_64f;
      EXPECT_EQ(design(c.rFreq, c.ripple, c.order, taps.data(), c.type), c.expected);
      for (const Float64 t : taps) {
        if (c.expected) {
          // A refused design must leave the whole output untouched.
          ASSERT_EQ(t, 99);
        } else {
          // This matters for the ripple of 1e-16: 10^(ripple / 10) - 1 rounds to 0 in double
          // precision, and its reciprocal would be infinite.
          ASSERT_TRUE(std::isfinite(t));
        }
      }
    }
  }
  // The null pointer is reported ahead of the invalid type 7.
  EXPECT_EQ(vrksIIRGenLowpass_64f(0.2, 1, 3, nullptr, 7), StatusNullPointer);
}

TEST(IIRDesignNumerics, Prototypes) {
  ComplexFloat64 poles[2], work[2];
  iir::ButterworthPrototype(poles, work, 1);
  EXPECT_EQ(poles[0], (ComplexFloat64{-1, 0}));
  iir::ButterworthPrototype(poles, work, 2);
  EXPECT_NEAR(poles[0].re, -std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(poles[0].im, std::sqrt(0.5), 1e-15);
  EXPECT_EQ(poles[1], Conj(poles[0]));

  Float64 a[4];
  // Besides filling a, the call reorders the poles in place: the positive imaginary part came
  // first above and comes second afterwards. The matrix is the row-major companion of s^2 +
  // sqrt(2)·s + 1.
  iir::PolesToStateSpace(poles, a, 2);
  EXPECT_EQ(poles[0], Conj(poles[1]));
  EXPECT_LT(poles[0].im, 0);  // the smaller imaginary part first
  EXPECT_NEAR(a[0], -std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(a[1], -1, 1e-15);
  EXPECT_EQ(a[2], 1);
  EXPECT_EQ(a[3], 0);
  Float64 re[2], im[2];
  // The eigenvalues of the state matrix must be the poles again; the order within the pair is left
  // open, hence the fabs.
  MatrixEigenvalues(a, 2, re, im);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(re[k], -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(std::fabs(im[k]), std::sqrt(0.5), 1e-15);
  }
}

TEST(IIRDesignNumerics, MatrixInvert) {
  Float64 buffer[9], out[9];
  const Float64 swap[] = {0, 1, 1, 0};
  // Strides are in bytes, first from row to row and then from element to element. The zero in the
  // top left corner rules out using it as a divisor.
  ASSERT_EQ(MatrixInvert(swap, 16, 8, buffer, out, 16, 8, 2), StatusOk);
  EXPECT_EQ(std::vector<Float64>(out, out + 4), std::vector<Float64>(swap, swap + 4));
  // A leading zero in a minor must not count as a zero determinant: this permutation is its own inverse.
  const Float64 permutation[] = {1, 0, 0, 0, 0, 1, 0, 1, 0};
  ASSERT_EQ(MatrixInvert(permutation, 24, 8, buffer, out, 24, 8, 3), StatusOk);
  EXPECT_EQ(std::vector<Float64>(out, out + 9), std::vector<Float64>(permutation, permutation + 9));
  const Float64 singular[] = {1, 2, 2, 4};
  // The 7 shows that a singular matrix, here with determinant 1·4 - 2·2 = 0, leaves out[0] as it
  // was.
  std::fill(out, out + 9, 7.0);
  EXPECT_EQ(MatrixInvert(singular, 16, 8, buffer, out, 16, 8, 2), StatusSingularMatrix);
  EXPECT_EQ(out[0], 7);
  // A row stride of 12 is neither a multiple of the 8-byte element nor enough for a row of two.
  EXPECT_EQ(MatrixInvert(swap, 12, 8, buffer, out, 16, 8, 2), StatusBadMatrixStride);
  EXPECT_EQ(MatrixInvert(swap, 16, 8, buffer, out, 16, 0, 2), StatusBadMatrixStride);
  EXPECT_EQ(MatrixInvert(swap, 16, 8, buffer, out, 16, 8, 0), StatusBadLength);
  EXPECT_EQ(MatrixInvert(nullptr, 16, 8, buffer, out, 16, 8, 2), StatusNullPointer);
  const Float64 half = 0.5;
  ASSERT_EQ(MatrixInvert(&half, 8, 8, buffer, out, 8, 8, 1), StatusOk);
  EXPECT_EQ(out[0], 2);
  // With length 1 only the leading 0 of swap counts, so the matrix is singular.
  EXPECT_EQ(MatrixInvert(swap, 8, 8, buffer, out, 8, 8, 1), StatusSingularMatrix);

  // Transposed strides, and a general matrix: M · M^-1 = I.
  const std::vector<Float64> m = Noise<Float64>(25, 3);
  Float64 scratch[25], inverse[25];
  ASSERT_EQ(MatrixInvert(m.data(), 8, 40, scratch, inverse, 8, 40, 5), StatusOk);  // both transposed
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      Float64 sum = 0;
      // With the strides exchanged, element (i, k) of M is m[k * 5 + i], and element (k, j) of the
      // inverse is inverse[j * 5 + k].
      for (int k = 0; k < 5; ++k) sum += m[k * 5 + i] * inverse[j * 5 + k];
      EXPECT_NEAR(sum, i == j, 1e-12) << i << "," << j;
    }
  }
}

TEST(IIRDesignNumerics, MatrixEigenvalues) {
  Float64 diagonal[9] = {3, 0, 0, 0, -1, 0, 0, 0, 2}, re[3], im[3];
  MatrixEigenvalues(diagonal, 3, re, im);
  EXPECT_EQ(std::vector<Float64>(re, re + 3), (std::vector<Float64>{3, -1, 2}));
  EXPECT_EQ(std::vector<Float64>(im, im + 3), (std::vector<Float64>{0, 0, 0}));
  // The eigenvalues are ±j, and the negative imaginary part is expected first.
  Float64 rotation[4] = {0, -1, 1, 0};
  MatrixEigenvalues(rotation, 2, re, im);
  EXPECT_EQ(re[0], 0);
  EXPECT_EQ(im[0], -1);
  EXPECT_EQ(re[1], 0);
  EXPECT_EQ(im[1], 1);
  // A companion matrix of (x - 1)(x - 2)(x - 3)(x^2 + 1): the QR steps must find every root.
  Float64 companion[25] = {6, -12, 12, -11, 6, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  Float64 r5[5], i5[5];
  MatrixEigenvalues(companion, 5, r5, i5);
  std::vector<std::pair<Float64, Float64>> roots;
  // Rounding to six decimals allows the exact comparison and also fixes the sort: real parts of
  // the ±j pair that differed by a last bit could otherwise swap the two.
  for (int k = 0; k < 5; ++k) roots.emplace_back(std::round(r5[k] * 1e6) / 1e6, std::round(i5[k] * 1e6) / 1e6);
  std::sort(roots.begin(), roots.end());
  EXPECT_EQ(roots, (std::vector<std::pair<Float64, Float64>>{{0, -1}, {0, 1}, {1, 0}, {2, 0}, {3, 0}}));
  // A matrix on which QR steps without exceptional shifts stall still returns, with finite estimates.
  Float64 cycle[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  MatrixEigenvalues(cycle, 3, re, im);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(re[k]) && std::isfinite(im[k]));
}

}  // namespace
}  // namespace vrks::test

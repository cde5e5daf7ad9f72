// The small kernels against the transform summed directly in long double, through the tables by length.
#include "dftkernels/dftkernels.h"

#include <numbers>
#include <optional>
#include <string>

#include "support/support.h"

namespace vrks::test {
namespace {

using Exact = long double;
// Both parts start at zero, so a freshly sized vector can serve directly as the accumulator in
// DirectSum.
struct ExactComplex {
  Exact re = 0, im = 0;
};

/// Σ_n x[n]·exp(sign·2πi·nk/L), in long double.
std::vector<ExactComplex> DirectSum(const std::vector<ExactComplex>& x, int sign) {
  // The double loop takes L² terms and uses no symmetry or factorisation, so it shares no
  // structure with the kernels that it judges.
  const size_t length = x.size();
  std::vector<ExactComplex> out(length);
  for (size_t k = 0; k < length; ++k) {
    for (size_t n = 0; n < length; ++n) {
      // The product nk is reduced modulo L before it becomes an angle, which changes nothing since
      // the exponential has period L, but keeps the argument below 2π and its rounding small. With
      // L = 16 and n = k = 15, nk = 225 becomes 1, so the angle is 2π/16 rather than 225 times
      // that.
      const Exact angle = 2 * std::numbers::pi_v<Exact> * Exact(n * k % length) / Exact(length);
      const Exact c = std::cos(angle), s = sign * std::sin(angle);
      out[k].re += x[n].re * c - x[n].im * s;
      out[k].im += x[n].re * s + x[n].im * c;
    }
  }
  return out;
}

/// sqrt(Σ|actual − expected|² / Σ|expected|²) in units of the epsilon of P.
template <class P>
double RelativeRmsError(const std::vector<ExactComplex>& actual, const std::vector<ExactComplex>& expected) {
  // Both sums stay in long double, and the epsilon is divided out last, so a result of 1 means a
  // relative error of one epsilon of P. The expected vector must be at least as long as the actual
  // one and must not be all zero: a zero norm gives infinity or NaN, and neither is below a bound.
  Exact error = 0, norm = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    const Exact dr = actual[i].re - expected[i].re, di = actual[i].im - expected[i].im;
    error += dr * dr + di * di;
    norm += expected[i].re * expected[i].re + expected[i].im * expected[i].im;
  }
  return double(std::sqrt(error / norm) / Exact(std::numeric_limits<P>::epsilon()));
}

// Over 200 random sources for every kernel the largest error seen was 1.32 epsilon in single and 1.43 in double
// precision (where some constants lie a few units from the nearest double).
constexpr double ErrorBound = 2.0;

// This is the sign in the exponent that DirectSum takes: −1 for Forward and +1 for another
// direction type.
template <class Dir>
constexpr int Sign = std::same_as<Dir, Forward> ? -1 : 1;

template <class Dir>
std::string Name() {
  return std::same_as<Dir, Forward> ? "forward" : "inverse";
}

/// Where the destination lies: apart from the source, on it, or (split arrays) with only one part on it.
enum class Placement { Apart, InPlace, RealPartInPlace, ImaginaryPartInPlace };
constexpr Placement Placements[] = {Placement::Apart, Placement::InPlace, Placement::RealPartInPlace,
                                    Placement::ImaginaryPartInPlace};

template <class Dir, IsComplex C>
std::vector<C> RunInterleaved(const std::vector<C>& x, std::optional<Part<C>> scale, Placement where) {
  // The kernel works on a copy, so the caller's x survives an in-place run and can be reused for
  // the next one. Any placement other than Apart counts as in place here, because interleaved
  // parts cannot be placed separately.
  const int length = Length(x);
  std::vector<C> src = x, dst(x.size());
  C* out = where == Placement::Apart ? dst.data() : src.data();
  // A missing scale picks the kernel from the plain table instead of passing 1 to a scaled one, so
  // the two sets of kernels are tested separately.
  if (scale) {
    DFTSmallScaledKernelFor<Dir, C>(length)(src.data(), out, *scale);
  } else {
    DFTSmallKernelFor<Dir, C>(length)(src.data(), out);
  }
  return where == Placement::Apart ? dst : src;
}

template <class Dir, IsComplex C>
std::vector<C> RunSplit(const std::vector<C>& x, std::optional<Part<C>> scale, Placement where) {
  using P = Part<C>;
  const int length = Length(x);
  std::vector<P> re(x.size()), im(x.size()), dstRe(x.size()), dstIm(x.size());
  for (size_t i = 0; i < x.size(); ++i) re[i] = x[i].re, im[i] = x[i].im;
  // The two destinations are chosen independently. With RealPartInPlace, outRe is re while outIm
  // is dstIm, so a kernel that wrote a real output before it had read the real inputs it still
  // needs would give wrong results here.
  P* outRe = where == Placement::InPlace || where == Placement::RealPartInPlace ? re.data() : dstRe.data();
  P* outIm = where == Placement::InPlace || where == Placement::ImaginaryPartInPlace ? im.data() : dstIm.data();
  if (scale) {
    // The table is picked by the element type: P selects the kernels on split arrays, where
    // RunInterleaved passes C.
    DFTSmallScaledKernelFor<Dir, P>(length)(re.data(), im.data(), outRe, outIm, *scale);
  } else {
    DFTSmallKernelFor<Dir, P>(length)(re.data(), im.data(), outRe, outIm);
  }
  std::vector<C> out(x.size());
  // The result is read through outRe and outIm, since these may point into either the source or
  // the separate arrays.
  for (size_t i = 0; i < x.size(); ++i) out[i] = {outRe[i], outIm[i]};
  return out;
}

template <IsComplex C>
std::vector<ExactComplex> Widened(const std::vector<C>& x) {
  std::vector<ExactComplex> out(x.size());
  for (size_t i = 0; i < x.size(); ++i) out[i] = {x[i].re, x[i].im};
  return out;
}

template <IsComplex C>
std::vector<C> Conjugated(std::vector<C> x) {
  for (auto& z : x) z.im = -z.im;
  return x;
}

// The expected values are multiplied by the scale as already rounded to P, the same number the
// kernel receives, so that the rounding of 0.3 does not count as a kernel error. Without a scale
// the factor is 1.
template <class P>
std::vector<ExactComplex> Scaled(std::vector<ExactComplex> x, std::optional<P> scale) {
  for (auto& z : x) z.re *= scale.value_or(P(1)), z.im *= scale.value_or(P(1));
  return x;
}

/// Every length, both layouts, plain and scaled, in every placement; the layouts agree bit for bit, and the inverse
/// is the conjugated forward transform of the conjugated source.
template <class Dir, class P>
void CheckComplex() {
  for (int length = 1; length <= 16; ++length) {
    for (const std::optional<P> scale : {std::optional<P>(), std::optional<P>(P(0.3))}) {
      SCOPED_TRACE(Name<Dir>() + ", " + std::to_string(sizeof(P) * 8) + " bits, length " + std::to_string(length) +
                   (scale ? ", scaled" : ""));
      const auto x = Noise<Complex<P>>(size_t(length), unsigned(length));
      // This run is the reference for the other forms. It alone is measured against the direct
      // sum; the in-place and split runs must match its bits, so the error bound carries over to
      // them.
      const auto out = RunInterleaved<Dir>(x, scale, Placement::Apart);
      EXPECT_LT(RelativeRmsError<P>(Widened(out), Scaled(DirectSum(Widened(x), Sign<Dir>), scale)), ErrorBound);
      EXPECT_TRUE(SameBits(RunInterleaved<Dir>(x, scale, Placement::InPlace), out));
      for (const Placement where : Placements) {
        EXPECT_TRUE(SameBits(RunSplit<Dir>(x, scale, where), out)) << "split, placement " << int(where);
      }
      if constexpr (std::same_as<Dir, Inverse>) {
        // This holds because conjugating the source and the result turns exp(−iθ) into exp(+iθ).
        // The comparison is by value and not by bits, since a negated zero differs from zero in
        // its sign bit.
        EXPECT_EQ(Conjugated(RunInterleaved<Forward>(Conjugated(x), scale, Placement::Apart)), out);
      }
    }
  }
}

TEST(DFTSmallKernels, ComplexKernelsMatchTheDirectSum) {
  CheckComplex<Forward, Float32>();
  CheckComplex<Inverse, Float32>();
  CheckComplex<Forward, Float64>();
  CheckComplex<Inverse, Float64>();
}

/// The Perm values of a full spectrum X of L bins.
template <class T>
std::vector<T> PermOf(const std::vector<ExactComplex>& spectrum) {
  // The order is X0, then X(L/2) if L is even, then the real and imaginary parts of X1, X2 and so
  // on. For L = 8 that is X0, X4, Re X1, Im X1, Re X2, Im X2, Re X3, Im X3; for L = 5 it is X0, Re
  // X1, Im X1, Re X2, Im X2.
  const size_t length = spectrum.size();
  std::vector<T> out(length);
  out[0] = T(spectrum[0].re);
  const size_t first = length % 2 == 0 ? 2 : 1;
  if (length % 2 == 0) out[1] = T(spectrum[length / 2].re);
  // The condition tests the index of the imaginary part, the larger of the two. For L = 8 (first =
  // 2), k = 3 writes 6 and 7, and k = 4 would need index 9 and stops. Lengths 1 and 2 skip the
  // loop.
  for (size_t k = 1; first + 2 * k - 1 < length; ++k) {
    out[first + 2 * k - 2] = T(spectrum[k].re);
    out[first + 2 * k - 1] = T(spectrum[k].im);
  }
  return out;
}

/// The conjugate-symmetric spectrum that Perm values stand for.
template <class T>
std::vector<ExactComplex> SpectrumOf(const std::vector<T>& perm) {
  const size_t length = perm.size();
  std::vector<ExactComplex> out(length);
  // Bin 0, and bin L/2 for even L, get a zero imaginary part, as they are real in the spectrum of
  // a real signal and Perm stores one value for each.
  out[0] = {perm[0], 0};
  const size_t first = length % 2 == 0 ? 2 : 1;
  if (length % 2 == 0) out[length / 2] = {perm[1], 0};
  for (size_t k = 1; first + 2 * k - 1 < length; ++k) {
    out[k] = {perm[first + 2 * k - 2], perm[first + 2 * k - 1]};
    // The upper half follows from X(L−k) = conj X(k). For L = 5, k = 2 fills bins 2 and 3.
    out[length - k] = {out[k].re, -out[k].im};
  }
  return out;
}

// The type_identity_t keeps the scale out of template deduction, so T comes from x alone and
// callers may pass a plain number as well as an optional.
template <class Dir, class T>
std::vector<T> RunReal(std::vector<T> x, std::type_identity_t<std::optional<T>> scale, Placement where) {
  const int length = Length(x);
  std::vector<T> dst(x.size());
  // x is taken by value, so an in-place run overwrites this function's copy and leaves the
  // caller's data for the next run.
  T* out = where == Placement::Apart ? dst.data() : x.data();
  if (scale) {
    DFTSmallRealScaledKernelFor<Dir, T>(length)(x.data(), out, *scale);
  } else {
    DFTSmallRealKernelFor<Dir, T>(length)(x.data(), out);
  }
  return where == Placement::Apart ? dst : x;
}

template <class T>
std::vector<ExactComplex> AsComplex(const std::vector<T>& x) {
  std::vector<ExactComplex> out(x.size());
  for (size_t i = 0; i < x.size(); ++i) out[i] = {x[i], 0};
  return out;
}

/// Forward: L reals to the Perm values of their spectrum. Inverse: L Perm values to the real signal.
template <class Dir, class T>
void CheckReal() {
  for (int length = 1; length <= 16; ++length) {
    for (const std::optional<T> scale : {std::optional<T>(), std::optional<T>(T(0.3))}) {
      SCOPED_TRACE("real " + Name<Dir>() + ", " + std::to_string(sizeof(T) * 8) + " bits, length " +
                   std::to_string(length) + (scale ? ", scaled" : ""));
      const auto x = Noise<T>(size_t(length), unsigned(length + 100));
      const auto out = RunReal<Dir>(x, scale, Placement::Apart);
      std::vector<ExactComplex> expected;
      if constexpr (std::same_as<Dir, Forward>) {
        // PermOf keeps long double here, so the expected values are not rounded to T before the
        // comparison. The L packed reals are then widened to complex numbers with zero imaginary
        // parts, so that RelativeRmsError can be shared with the complex tests.
        expected = AsComplex(PermOf<Exact>(DirectSum(AsComplex(x), -1)));
      } else {
        // Any L reals are valid Perm values, so plain noise can serve as the source: SpectrumOf
        // expands it to a conjugate-symmetric spectrum, whose inverse transform is real.
        expected = DirectSum(SpectrumOf(x), +1);
        // The imaginary parts hold nothing but rounding residue of the long double sum. Clearing
        // them makes the expected values as real as the output.
        for (auto& z : expected) z.im = 0;
      }
      EXPECT_LT(RelativeRmsError<T>(AsComplex(out), Scaled(expected, scale)), ErrorBound);
      EXPECT_TRUE(SameBits(RunReal<Dir>(x, scale, Placement::InPlace), out));
    }
  }
}

TEST(DFTSmallKernels, RealKernelsMatchTheDirectSum) {
  CheckReal<Forward, Float32>();
  CheckReal<Inverse, Float32>();
  CheckReal<Forward, Float64>();
  CheckReal<Inverse, Float64>();
}

TEST(DFTSmallKernels, RealKernelsOfFourPoints) {
  // Worked by hand: X0 = 1+2+3+4 = 10, X2 = 1−2+3−4 = −2 and X1 = (1−3) + i(4−2) = −2+2i, which
  // gives {10, −2, −2, 2} in Perm order. The inverse then runs on that result and is not
  // normalised, so it returns four times the source.
  std::vector<Float64> x = {1, 2, 3, 4};
  DFTSmallReal<4, Forward, Float64>(x.data(), x.data());
  EXPECT_EQ(x, (std::vector<Float64>{10, -2, -2, 2}));
  DFTSmallReal<4, Inverse, Float64>(x.data(), x.data());
  EXPECT_EQ(x, (std::vector<Float64>{4, 8, 12, 16}));
}

template <class Dir, class E>
void ExpectSharedShortLengths() {
  using Table = DFTSmallKernelTable<Dir, E>;
  using ForwardTable = DFTSmallKernelTable<Forward, E>;
  // A table is indexed by length − 1, so entries 0 and 1 are lengths 1 and 2. The factors there
  // are 1 and −1, which are the same for both signs of the exponent, so the test asks for one
  // shared function by comparing addresses.
  EXPECT_EQ(Table::plain[0], ForwardTable::plain[0]);
  EXPECT_EQ(Table::plain[1], ForwardTable::plain[1]);
  EXPECT_EQ(Table::scaled[0], ForwardTable::scaled[0]);
  EXPECT_EQ(Table::scaled[1], ForwardTable::scaled[1]);
}

TEST(DFTSmallKernels, LengthsOneAndTwoServeBothDirections) {
  ExpectSharedShortLengths<Inverse, Float32>();
  ExpectSharedShortLengths<Inverse, Float64>();
  ExpectSharedShortLengths<Inverse, ComplexFloat32>();
  ExpectSharedShortLengths<Inverse, ComplexFloat64>();
  for (auto real :
       {DFTSmallRealKernelTable<Forward, Float32>::plain, DFTSmallRealKernelTable<Inverse, Float32>::plain}) {
    EXPECT_EQ(real[0], &CopyOne<Float32>);
    // The extra parentheses are needed because the commas in the template arguments would
    // otherwise split the macro's arguments.
    EXPECT_EQ(real[1], (&DFTSmallReal<2, Forward, Float32>));
  }
  EXPECT_EQ((DFTSmallRealKernelTable<Inverse, Float64>::plain[0]), &CopyOne<Float64>);
  EXPECT_EQ((DFTSmallRealKernelTable<Inverse, Float64>::scaled[1]),
            (DFTSmallRealKernelTable<Forward, Float64>::scaled[1]));
  // The plain one-point kernel copies the value as it is.
  const std::vector<Float64> special = {-0.0, Infinity<Float64>, NaN<Float64>};
  for (const Float64 value : special) {
    Float64 copy = 0;
    CopyOne(&value, &copy);
    // Bits are compared because == would reject an unchanged NaN and would accept +0 in place of
    // −0.
    EXPECT_TRUE(SameBits(std::vector<Float64>{copy}, std::vector<Float64>{value}));
  }
}

/// cos(2πk/L) and −sin(2πk/L), k = 1 .. (L − 1)/2, as single and as double precision numbers: the values that the
/// kernels must use, several of them a few units from the double nearest to the cosine or sine.
struct OddPrimeConstants {
  // Each vector holds (L − 1)/2 entries, with the value for k at index k − 1. The other bins need
  // no entries, as L − k has the same cosine and the negated sine.
  int length;
  std::vector<Float32> cos32, sin32;
  std::vector<Float64> cos64, sin64;
};
// The digits are compared for equality, so changing the last one of an entry can fail the test. As
// an example, L = 5 and k = 1 is the angle of 72 degrees: cosine 0.309017 and negated sine
// −0.95105654.
const OddPrimeConstants Constants[] = {
    {3, {-0.5f}, {-0.8660254f}, {-0.5}, {-0.8660254037844386}},
    {5,
     {0.309017f, -0.809017f},
     {-0.95105654f, -0.58778524f},
     {0.30901699437494745, -0.8090169943749473},
     {-0.9510565162951535, -0.5877852522924732}},
    {7,
     {0.6234898f, -0.22252093f, -0.90096885f},
     {-0.7818315f, -0.9749279f, -0.43388373f},
     {0.6234898018587336, -0.22252093395631434, -0.900968867902419},
     {-0.7818314824680298, -0.9749279121818236, -0.43388373911755823}},
    {11,
     {0.8412535f, 0.41541502f, -0.14231484f, -0.65486073f, -0.959493f},
     {-0.54064083f, -0.90963197f, -0.98982143f, -0.7557496f, -0.28173256f},
     {0.8412535328311812, 0.41541501300188644, -0.142314838273285, -0.654860733945285, -0.9594929736144974},
     {-0.5406408174555976, -0.9096319953545183, -0.9898214418809328, -0.7557495743542583, -0.28173255684142967}},
    {13,
     {0.885456f, 0.56806475f, 0.12053668f, -0.3546049f, -0.7485108f, -0.97094184f},
     {-0.46472317f, -0.82298386f, -0.99270886f, -0.9350162f, -0.66312265f, -0.23931566f},
     {0.8854560256532099, 0.5680647467311559, 0.120536680255323, -0.35460488704253545, -0.7485107481711012,
      -0.970941817426052},
     {-0.4647231720437685, -0.8229838658936564, -0.992708874098054, -0.9350162426854148, -0.6631226582407952,
      -0.23931566428755768}},
};

/// An impulse at x[1] brings out the constants of an odd prime length exactly.
template <class T>
void ExpectConstants(int length, const std::vector<T>& cos, const std::vector<T>& sin) {
  SCOPED_TRACE("length " + std::to_string(length) + ", " + std::to_string(sizeof(T) * 8) + " bits");
  const size_t h = cos.size(), n = size_t(length);
  std::vector<Complex<T>> forward(n), inverse(n), impulse(n);
  // With x[1] = 1 and zeros elsewhere, bin k of the forward transform is exp(−2πik/L) alone, so
  // the kernel's constants reach the output without a rounded sum.
  impulse[1] = {1, 0};
  DFTSmallKernelFor<Forward, Complex<T>>(length)(impulse.data(), forward.data());
  DFTSmallKernelFor<Inverse, Complex<T>>(length)(impulse.data(), inverse.data());
  std::vector<T> realImpulse(n), perm(n), signal(n);
  // The same array serves both real kernels. Forward reads it as a signal with an impulse at 1.
  // Inverse reads it as Perm values, where index 1 is Re X1 for odd L, so bins 1 and L − 1 are
  // both 1 and the signal is 2·cos(2πn/L), which is 2 at n = 0.
  realImpulse[1] = 1;
  DFTSmallRealKernelFor<Forward, T>(length)(realImpulse.data(), perm.data());
  DFTSmallRealKernelFor<Inverse, T>(length)(realImpulse.data(), signal.data());
  EXPECT_EQ(forward[0], (Complex<T>{1, 0}));
  EXPECT_EQ(perm[0], 1);
  EXPECT_EQ(signal[0], 2);
  for (size_t k = 1; k <= h; ++k) {
    EXPECT_EQ(forward[k], (Complex<T>{cos[k - 1], sin[k - 1]})) << k;
    EXPECT_EQ(forward[size_t(length) - k], (Complex<T>{cos[k - 1], -sin[k - 1]})) << k;
    EXPECT_EQ(inverse[k], (Complex<T>{cos[k - 1], -sin[k - 1]})) << k;
    // For odd L the pairs start at index 1, so bin k has its real part at 2k − 1 and its imaginary
    // part at 2k; bin 2 lies at 3 and 4. Doubling a constant is exact, so the inverse can be
    // checked for equality too.
    EXPECT_EQ(perm[2 * k - 1], cos[k - 1]) << k;
    EXPECT_EQ(perm[2 * k], sin[k - 1]) << k;
    EXPECT_EQ(signal[k], 2 * cos[k - 1]) << k;  // 2·cos(2πk/L)
    EXPECT_EQ(signal[size_t(length) - k], 2 * cos[k - 1]) << k;
  }
}

TEST(DFTSmallKernels, OddPrimeLengthsUseTheirConstantsAsListed) {
  for (const auto& constants : Constants) {
    ExpectConstants(constants.length, constants.cos32, constants.sin32);
    ExpectConstants(constants.length, constants.cos64, constants.sin64);
  }
}

/// A NaN in x0, or in x(L/2) for even L, reaches every real part of the real forward spectrum and no imaginary part.
template <class T>
void ExpectNaNStaysReal(std::optional<T> scale) {
  for (int length = 2; length <= 16; ++length) {
    // These two inputs are multiplied by 1 and by (−1)^k, both real, so they belong in no
    // imaginary part. A kernel that multiplied them by a zero sine, or added and subtracted them
    // again, would spread the NaN.
    for (const int position : {0, length / 2}) {
      if (position != 0 && length % 2 != 0) continue;
      SCOPED_TRACE("length " + std::to_string(length) + ", NaN at " + std::to_string(position) +
                   (scale ? ", scaled" : ""));
      auto x = Noise<T>(size_t(length));
      x[size_t(position)] = NaN<T>;
      const auto out = RunReal<Forward>(x, scale, Placement::Apart);
      const size_t first = length % 2 == 0 ? 2 : 1;
      EXPECT_TRUE(std::isnan(out[0]));
      if (length % 2 == 0) {
        EXPECT_TRUE(std::isnan(out[1]));
      }
      // After the one or two leading real values an even number remains, so i + 1 stays in range.
      for (size_t i = first; i < out.size(); i += 2) {
        EXPECT_TRUE(std::isnan(out[i])) << "real part at " << i;
        EXPECT_FALSE(std::isnan(out[i + 1])) << "imaginary part at " << i + 1;
      }
    }
  }
}

TEST(DFTSmallKernels, RealForwardKeepsNaNOutOfImaginaryParts) {
  ExpectNaNStaysReal<Float32>({});
  ExpectNaNStaysReal<Float32>(0.5f);
  ExpectNaNStaysReal<Float64>({});
  ExpectNaNStaysReal<Float64>(0.5);
}

/// The scale multiplies the first-stage values: with values near the largest number and a scale of 1/L no later sum
/// overflows, where scaling the outputs would overflow the first one.
template <class T>
void ExpectScaleInFirstStage() {
  // Two such values add up to 2/2.25 = 0.89 of the largest number and still fit, while three give
  // 1.33 of it and overflow.
  const T big = std::numeric_limits<T>::max() / T(2.25);
  for (int length = 1; length <= 16; ++length) {
    SCOPED_TRACE("length " + std::to_string(length));
    const T scale = T(1) / T(length);
    const auto finite = [](const auto& values) {
      for (const auto& value : values) {
        // The first and the last part are tested: indices 0 and 1 for a complex value, and index 0
        // twice for a real one.
        for (const T part : {AsParts(&value)[0], AsParts(&value)[PartCount<std::decay_t<decltype(value)>> - 1]}) {
          if (!std::isfinite(part)) return false;
        }
      }
      return true;
    };
    const std::vector<Complex<T>> x(size_t(length), Complex<T>{big, big});
    EXPECT_TRUE(finite(RunInterleaved<Forward>(x, scale, Placement::Apart)));
    EXPECT_TRUE(finite(RunSplit<Inverse>(x, scale, Placement::Apart)));
    EXPECT_TRUE(finite(RunReal<Forward>(std::vector<T>(size_t(length), big), scale, Placement::Apart)));
    EXPECT_TRUE(finite(RunReal<Inverse>(std::vector<T>(size_t(length), big), scale, Placement::Apart)));
    // This is the counter-check that the input is large enough to matter: from three points on,
    // the unscaled sum in bin 0 overflows, whereas with 1/L it comes back to about big.
    if (length >= 3) {
      EXPECT_FALSE(finite(RunInterleaved<Forward>(x, {}, Placement::Apart)));
    }
  }
}

TEST(DFTSmallKernels, ScaleEntersAtTheFirstStage) {
  ExpectScaleInFirstStage<Float32>();
  ExpectScaleInFirstStage<Float64>();
}

/// The steps lent to other transforms run one transform per lane on vectors, with the bits of the kernels.
TEST(DFTSmallSteps, RunOneTransformPerLane) {
  using V = simd::Floats;
  constexpr size_t lanes = simd::LaneCount<V>;
  const auto x = Noise<ComplexFloat32>(5 * lanes);
  std::array<Parts<V>, 5> y;
  for (size_t lane = 0; lane < lanes; ++lane) {
    // Point j of a lane's transform goes to that lane of y[j], so lane 2 takes x[10] to x[14], and
    // x[13] lands in y[3].
    for (size_t j = 0; j < 5; ++j) y[j].re[lane] = x[5 * lane + j].re, y[j].im[lane] = x[5 * lane + j].im;
  }
  const auto fivePoint = DFTOddPrimeStep<5, Inverse>(y, ScaleBy<Float32>{0.3f});
  const auto fourPoint = DFTStep4<Forward>(y[0], y[1], y[2], y[3]);
  for (size_t lane = 0; lane < lanes; ++lane) {
    std::vector<ComplexFloat32> expected5(5), expected4(4), actual5(5), actual4(4);
    DFTSmallScaled<5, Inverse, ComplexFloat32>(&x[5 * lane], expected5.data(), 0.3f);
    // The four-point step was given y[0] to y[3], so its scalar counterpart reads the first four
    // of the lane's five points; the stride between lanes stays 5.
    DFTSmall<4, Forward, ComplexFloat32>(&x[5 * lane], expected4.data());
    for (size_t k = 0; k < 5; ++k) actual5[k] = {fivePoint[k].re[lane], fivePoint[k].im[lane]};
    for (size_t k = 0; k < 4; ++k) actual4[k] = {fourPoint[k].re[lane], fourPoint[k].im[lane]};
    EXPECT_TRUE(SameBits(actual5, expected5)) << "lane " << lane;
    EXPECT_TRUE(SameBits(actual4, expected4)) << "lane " << lane;
  }
}

}  // namespace
}  // namespace vrks::test

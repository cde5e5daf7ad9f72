/*
 * Multiplies a vector by a Kaiser window, whose weights are ratios of the Bessel function I0. The
 * exported wrappers turn their shape parameter into a Float64, and the in-place ones pass one
 * buffer as both source and destination. Kaiser then checks the arguments, picks the I0
 * approximation and the product rule by element type, and gives ApplyWindow a weight sequence that
 * computes one weight per step.
 */
#include "common/checks.h"
#include "common/complex.h"
#include "common/entry.h"
#include "gen/generators.h"
#include "gen/window_frame.h"
#include "vrks/gen.h"

namespace vrks::gen {
namespace {

/// p(x) by Horner's rule, the coefficients highest first.
template <size_t N>
Float64 Horner(const Float64 (&coefficients)[N], Float64 x) {
  // Coefficients {2, 3, 4} at x = 2 run through 2, 7 and 18, which is 2·4 + 3·2 + 4.
  Float64 sum = coefficients[0];
  for (size_t i = 1; i < N; ++i) sum = sum * x + coefficients[i];
  return sum;
}

/// The modified Bessel function I0 by polynomials below a split point and, above it, by e^x/sqrt(x) times a polynomial
/// in split/x. A NaN takes the upper branch.
struct BesselI0 {
  /// Within 2e-7 of I0, relatively.
  struct Coarse {
    static Float64 Of(Float64 x) {
      static constexpr Float64 Low[] = {0.0045813, 0.0360768, 0.2659732, 1.2067492, 3.0899424, 3.5156229};
      static constexpr Float64 High[] = {0.00392377,  -0.01647633, 0.02635537, -0.02057706, 0.00916281,
                                         -0.00157565, 0.00225319,  0.01328592, 0.39894228};
      if (x < 3.75) {
        const Float64 t = x * (1 / 3.75);
        const Float64 y = t * t;
        // The constant term stands outside the table, so x = 0 gives exactly 1.
        return 1 + y * Horner(Low, y);
      }
      return (1 / std::sqrt(x)) * std::exp(x) * Horner(High, 3.75 / x);
    }
  };

  /// Within 6e-9 of I0, relatively, but 5.5e-6 just above 4: its coefficient 0.00026 leaves a step there.
  struct Fine {
    static Float64 Of(Float64 x) {
      static constexpr Float64 Low[] = {0.0008267816, 0.0075942968, 0.0713758187, 0.4443189384,
                                        1.777809969,  3.9999959541, 4.0000001935};
      static constexpr Float64 High[] = {0.0051246015,  -0.0366694767, 0.1113315511,  -0.1867783276, 0.1895476618,
                                         -0.1209940805, 0.0495811118,  -0.0128314822, 0.0022585672,  0.00026,
                                         0.0017623668,  0.0124667783,  0.3989422809};
      if (x < 4.0) {
        const Float64 t = x * 0.25;
        const Float64 y = t * t;
        return 0.9999999985 + y * Horner(Low, y);
      }
      // The exponential grows fastest here; the limit that Kaiser puts on the shape parameter
      // keeps it well inside the range of a double.
      return (1 / std::sqrt(x)) * std::exp(x) * Horner(High, 4.0 / x);
    }
  };
};

/// I0(alpha·sqrt(i·(len-1-i))) / I0(alpha·(len-1)/2) for i = 0, 1, ...
template <class I0>
struct KaiserWeights {
  // The divisor is I0 at the window's midpoint, where the root in Next peaks, so the largest
  // weight is 1. For len 5 and alpha 1 it is I0(2), and the weights are about 0.44, 0.83, 1, 0.83,
  // 0.44. The absolute value makes a negative alpha give the same window as its positive twin.
  KaiserWeights(int len, Float64 shape)
      : alpha(shape), last(Float64(len - 1)), inverse(1 / I0::Of(std::fabs(last * shape * 0.5))) {}
  // Stateful: the weights come in ascending order of i, for at most len calls. At i = len the
  // product under the root is negative and the weight would be a NaN.
  Float64 Next() {
    const Float64 x = std::fabs(std::sqrt(Float64(i) * (last - i)) * alpha);
    ++i;
    return I0::Of(x) * inverse;
  }
  // The declaration order matters, because members are initialised in it and the constructor reads
  // last to compute inverse.
  Float64 alpha, last, inverse;
  int i = 0;
};

/// Float32 data allow a shape parameter alpha·(len-1)/2 of 38, the others 308.
template <class T>
constexpr Float64 KaiserLimit = std::same_as<Part<T>, Float32> ? 38.0 : 308.0;

template <class T>
StatusCode Kaiser(const T* src, T* dst, int len, Float64 alpha) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // A Float32 vector of 1025 elements allows |alpha| up to 38/512, about 0.074. A NaN alpha
  // passes, since the comparison is false, and makes the weights NaN.
  if (std::fabs(alpha) * ((len - 1) * 0.5) > KaiserLimit<T>) return StatusKaiserAlphaTooLarge;
  if constexpr (std::same_as<Part<T>, Float64>) {
    ApplyWindow<FloatingProduct>(src, dst, len, KaiserWeights<BesselI0::Fine>(len, alpha));
  } else if constexpr (std::same_as<Part<T>, Float32>) {
    ApplyWindow<FloatingProduct>(src, dst, len, KaiserWeights<BesselI0::Coarse>(len, alpha));
  } else {
    // Integer data use the coarse polynomials as Float32 does, but keep the limit of 308, because
    // KaiserLimit is lower for Float32 alone.
    ApplyWindow<HalfAwayProduct>(src, dst, len, KaiserWeights<BesselI0::Coarse>(len, alpha));
  }
  return StatusOk;
}

template <class T, class A>
StatusCode KaiserOutOfPlace(const T* src, T* dst, int len, A alpha) {
  return Kaiser(src, dst, len, Float64(alpha));
}

template <class T, class A>
StatusCode KaiserInPlace(T* srcDst, int len, A alpha) {
  return Kaiser(srcDst, srcDst, len, Float64(alpha));
}

template <class T>
StatusCode KaiserQ15OutOfPlace(const T* src, T* dst, int len, Int32 alphaQ15) {
  // The scaling by 2^-15 is exact in a double: 16384 becomes 0.5.
  return Kaiser(src, dst, len, alphaQ15 * Q15Unit);
}

template <class T>
StatusCode KaiserQ15InPlace(T* srcDst, int len, Int32 alphaQ15) {
  return Kaiser(srcDst, srcDst, len, alphaQ15 * Q15Unit);
}

}  // namespace
}  // namespace vrks::gen

VRKS_ENTRY(vrksWinKaiser_16s, gen::KaiserOutOfPlace);
VRKS_ENTRY(vrksWinKaiser_16s_I, gen::KaiserInPlace);
VRKS_ENTRY(vrksWinKaiser_16sc, gen::KaiserOutOfPlace);
VRKS_ENTRY(vrksWinKaiser_16sc_I, gen::KaiserInPlace);
VRKS_ENTRY(vrksWinKaiser_32f, gen::KaiserOutOfPlace);
VRKS_ENTRY(vrksWinKaiser_32f_I, gen::KaiserInPlace);
VRKS_ENTRY(vrksWinKaiser_32fc, gen::KaiserOutOfPlace);
VRKS_ENTRY(vrksWinKaiser_32fc_I, gen::KaiserInPlace);
VRKS_ENTRY(vrksWinKaiser_64f, gen::KaiserOutOfPlace);
VRKS_ENTRY(vrksWinKaiser_64f_I, gen::KaiserInPlace);
VRKS_ENTRY(vrksWinKaiser_64fc, gen::KaiserOutOfPlace);
VRKS_ENTRY(vrksWinKaiser_64fc_I, gen::KaiserInPlace);
VRKS_ENTRY(vrksWinKaiserQ15_16s, gen::KaiserQ15OutOfPlace);
VRKS_ENTRY(vrksWinKaiserQ15_16s_I, gen::KaiserQ15InPlace);
VRKS_ENTRY(vrksWinKaiserQ15_16sc, gen::KaiserQ15OutOfPlace);
VRKS_ENTRY(vrksWinKaiserQ15_16sc_I, gen::KaiserQ15InPlace);

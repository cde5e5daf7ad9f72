/*
 * Multiplies a block by a Bartlett, Hann, Hamming or Blackman window, out of place or in place. An
 * export goes through OutOfPlace or InPlace to a window's Apply, which checks the arguments, then
 * picks a weight source and a product rule by sample type and, for Blackman, by alpha. ApplyWindow
 * draws the weights from the ends inwards and uses each for both mirrored samples. Sources are
 * running sums or rotations that change with every Next(), so each call builds a new one and must
 * draw in order. The centre of an odd length has weight 1 and is only copied, which the scaled
 * form has to make up for.
 */
#include "common/checks.h"
#include "common/complex.h"
#include "common/entry.h"
#include "gen/gen.h"
#include "gen/generators.h"
#include "gen/window_frame.h"
#include "vrks/gen.h"

namespace vrks::gen {
namespace {

// Weight sources. Next() gives the weight of pair n = 0, 1, ... in turn.

/// 2n/m as a running sum of 2/m. Its first weight, at the ends, is not used: the ends are set to zero.
struct BartlettWeights {
  // len must be at least 3, as CheckWindow ensures. For len = 5 the step is 0.5: the pairs get 0
  // and 0.5, and the centre is copied.
  explicit BartlettWeights(int len) : step(2.0 / (len - 1)) {}
  Float64 Next() {
    const Float64 w = sum;
    sum += step;
    return w;
  }
  Float64 step, sum = 0;
};

/// The Q15 rounding of n·step / 2^31 from a running sum, step being 2/m in Q31. The sum has 64 bits, so that no length
/// overflows it.
struct BartlettQ15Weights {
  // For len = 5 the step is 2^30, and the second weight is (2^30 + 32768) >> 16 = 16384, which is
  // 0.5 in Q15. Length 3 has a single pair, which takes the initial sum of 0, so its step never
  // reaches a weight.
  explicit BartlettQ15Weights(int len) : step(TruncateToInt32((2.0 / (len - 1)) * 2147483648.0)) {}
  Int32 Next() {
    const Int32 w = Int32((sum + 32768) >> 16);  // The sum stays far below 2^63: the add and shift of HalfUp.
    sum += step;
    return w;
  }
  Int64 step, sum = 0;
};

/// cos(n·θ), θ = 2π/m, by rotating (C, S) through θ: one cosine and one square root for the whole window.
struct CosRotation {
  // The positive root is the right sine because θ lies in (0, π] for len of at least 3.
  explicit CosRotation(int len) : cosStep(std::cos(TwoPi / (len - 1))), sinStep(std::sqrt(1 - cosStep * cosStep)) {}
  Float64 Next() {
    // Both old values are kept, since each new one needs the old pair; updating cos in place would
    // spoil sin.
    const Float64 c = cos, s = sin;
    cos = cosStep * c - sinStep * s;
    sin = sinStep * c + cosStep * s;
    return c;
  }
  // cosStep must stay declared before sinStep: members are initialised in declaration order, and
  // sinStep is computed from cosStep.
  Float64 cosStep, sinStep, cos = 1, sin = 0;
};

/// The same rotation in Q30, with the steps truncated toward zero and each product shifted down in 64 bits.
struct CosRotationQ30 {
  explicit CosRotationQ30(int len) {
    const CosRotation rotation(len);
    cosStep = TruncateToInt32(rotation.cosStep * 1073741824.0);
    sinStep = TruncateToInt32(rotation.sinStep * 1073741824.0);
  }
  Int32 Next() {
    const Int64 c = cos, s = sin;
    // The steps are Int64, so the products, up to about 2^60, are formed in 64 bits. The shift
    // brings Q60 back to Q30 and rounds downwards, also for negative values.
    cos = Int32((cosStep * c - sinStep * s) >> 30);
    sin = Int32((sinStep * c + cosStep * s) >> 30);
    return Int32(c);
  }
  Int64 cosStep, sinStep;
  Int32 cos = 1 << 30, sin = 0;
};

// (1 - cos)/2. The first cosine is exactly 1, so the end weight is exactly 0; for len = 5 the next
// one is 0.5.
struct HannWeights {
  Float64 Next() { return (1 - rotation.Next()) * 0.5; }
  CosRotation rotation;
};

struct HannQ15Weights {
  // The difference is taken in 64 bits because a cosine near -1 brings it close to 2^31. A cosine
  // of 0 gives 2^30, halved to 2^29, and the shift by 15 leaves 16384, or 0.5 in Q15.
  Int32 Next() { return Int32(ShiftRightRounded<HalfUp>(((Int64{1} << 30) - rotation.Next()) >> 1, 15)); }
  CosRotationQ30 rotation;
};

// The ends keep a weight of 0.54 - 0.46 = 0.08, so they are not zeroed as in the other windows.
struct HammingWeights {
  Float64 Next() { return 0.54 - rotation.Next() * 0.46; }
  CosRotation rotation;
};

/// a0 - cos(nθ)/2 - a2·cos(2nθ), the second cosine by the double-angle rule, times a scale factor (exactly 1 unless a
/// scaled form asks for another).
struct BlackmanWeights {
  BlackmanWeights(int len, Float64 alpha, Float64 scale = 1)
      : rotation(len), a0((alpha + 1) * 0.5), a2(0.5 * alpha), factor(scale) {}
  Float64 Next() {
    const Float64 c = rotation.Next();
    const Float64 d = (c + c) * c - 1;
    return ((a0 - c * 0.5) - d * a2) * factor;
  }
  CosRotation rotation;
  Float64 a0, a2, factor;
};

/// The same in Q30, rounded to Q15 halves upward. The 32-bit quantities hold for alpha in [-2, 1.457].
struct BlackmanQ15Weights {
  Int32 Next() {
    const Int64 c = rotation.Next();
    // cos² - 1/2 is half the double-angle cosine, so multiplying it by alpha gives a2·cos(2nθ)
    // directly. At the ends with alpha = -0.16, the term is -0.08 and the weight is 0.42 + 0.08 -
    // 0.5 = 0, all in Q30.
    const Int64 square = Int32((c * c) >> 30);
    const Int64 term = Int32((aQ * (square - 536870912)) >> 30);
    const Int32 w30 = Int32(a0Q - term - (c >> 1));
    return Int32(ShiftRightRounded<HalfUp>(Int64{w30}, 15));
  }
  CosRotationQ30 rotation;
  // (1 + alpha)/2 and alpha in Q30, filled in by the callers; 64 bits wide so that aQ times a Q30
  // value does not overflow.
  Int64 a0Q, aQ;
};

// In Q30, alpha = -2 is exactly -2^31, the lowest Int32. At the upper end the largest weight, 1/2
// + alpha + 1/(16·alpha), is about 1.9999 for 1.457, just under the 2 that would overflow w30. It
// also keeps the Q15 weight below the 2^16 that Q15Product relies on. A NaN fails the test.
constexpr bool FitsQ30(Float64 alpha) { return alpha >= -2 && alpha <= 1.457; }

// The windows. Each is a struct whose Apply runs one call; the exports are its out-of-place and in-place forms.

template <class... T>
StatusCode CheckWindow(int len, const T*... pointers) {
  // Null is reported before a bad length. From length 3 on, len - 1 is at least 2, which the
  // sources divide by.
  if (AnyNull(pointers...)) return StatusNullPointer;
  return len < 3 ? StatusBadLength : StatusOk;
}

// Looks at the part type, so complex floating samples count as floating too.
template <class T>
constexpr bool IsFloating = std::floating_point<Part<T>>;

struct Bartlett {
  template <class T>
  static StatusCode Apply(const T* src, T* dst, int len) {
    if (StatusCode status = CheckWindow(len, src, dst)) return status;
    if constexpr (IsFloating<T>) {
      ApplyWindow<FloatingProduct>(src, dst, len, BartlettWeights(len));
      // A weight of 0 would still turn a negative end into -0 and an infinite or NaN end into NaN;
      // this makes both ends plain zero. The Q15 branch needs no such step, as an integer times 0
      // is 0.
      ZeroEnds(dst, len);
    } else {
      ApplyWindow<Q15Product>(src, dst, len, BartlettQ15Weights(len));
    }
    return StatusOk;
  }
};

struct Hann {
  template <class T>
  static StatusCode Apply(const T* src, T* dst, int len) {
    if (StatusCode status = CheckWindow(len, src, dst)) return status;
    if constexpr (IsFloating<T>) {
      ApplyWindow<FloatingProduct>(src, dst, len, HannWeights{CosRotation(len)});
      // The end weight is 0 already, so this changes only ends that are negative, infinite or NaN.
      if (std::same_as<Part<T>, Float32> && len == 3) ZeroEnds(dst, len);
    } else {
      ApplyWindow<Q15Product>(src, dst, len, HannQ15Weights{CosRotationQ30(len)});
    }
    return StatusOk;
  }
};

struct Hamming {
  template <class T>
  static StatusCode Apply(const T* src, T* dst, int len) {
    if (StatusCode status = CheckWindow(len, src, dst)) return status;
    using Rule = std::conditional_t<IsFloating<T>, FloatingProduct, TruncatingProduct>;
    // Int16 samples also get double weights here and are cut toward zero: an end sample of 99
    // becomes 7.92 and is stored as 7.
    ApplyWindow<Rule>(src, dst, len, HammingWeights{CosRotation(len)});
    return StatusOk;
  }
};

/// Length 3 has only the ends, which become zero.
template <class T>
void BlackmanOfThree(const T* src, T* dst) {
  dst[1] = src[1];
  ZeroEnds(dst, 3);
}

struct Blackman {
  /// Floating data, and Int16 data with a Float32 alpha.
  template <class T, class A>
  static StatusCode Apply(const T* src, T* dst, int len, A alpha) {
    if (StatusCode status = CheckWindow(len, src, dst)) return status;
    // Length 3 is handled apart, so alpha has no influence on it.
    if (len == 3) {
      BlackmanOfThree(src, dst);
    } else if constexpr (IsFloating<T>) {
      ApplyWindow<FloatingProduct>(src, dst, len, BlackmanWeights(len, alpha));
    } else if (FitsQ30(alpha)) {
      // 2^29 scales 1 + alpha to half its value in Q30, and 2^30 scales alpha itself. FitsQ30 has
      // already made sure that both fit 32 bits.
      const Int64 a0Q = TruncateToInt32((1.0 + alpha) * 536870912.0), aQ = TruncateToInt32(alpha * 1073741824.0);
      ApplyWindow<Q15Product>(src, dst, len, BlackmanQ15Weights{CosRotationQ30(len), a0Q, aQ});
    } else {
      // An alpha outside the Q30 range, or a NaN, takes double weights, whose products are
      // saturated.
      ApplyWindow<HalfAwayProduct>(src, dst, len, BlackmanWeights(len, alpha));
    }
    return StatusOk;
  }
};

/// alpha of the data's precision: Float64 for Float64 data, else Float32.
template <class T>
using AlphaOf = std::conditional_t<std::same_as<Part<T>, Float64>, Float64, Float32>;

struct BlackmanStd {
  template <class T>
  static StatusCode Apply(const T* src, T* dst, int len) {
    // Gives the weights 0.42 - 0.5·cos(nθ) + 0.08·cos(2nθ).
    return Blackman::Apply(src, dst, len, AlphaOf<T>(-0.16));
  }
};

struct BlackmanOpt {
  template <class T>
  static StatusCode Apply(const T* src, T* dst, int len) {
    // Tested before the pointers, so a length of 3 gives a bad length even with a null pointer. At
    // 3 the cosine below would be that of π/2, and q would explode.
    if (len < 4) return StatusBadLength;
    const Float64 q = 0.5 / std::cos(Pi / (len - 1));
    // alpha is -1 for length 4, -0.5 for length 5, and tends to -0.25 for long windows. It stays
    // inside the Q30 range, so Int16 data longer than 3 is weighted in fixed point.
    return Blackman::Apply(src, dst, len, AlphaOf<T>(-(q * q)));
  }
};

struct BlackmanQ15 {
  template <class T>
  static StatusCode Apply(const T* src, T* dst, int len, Int32 alphaQ15) {
    if (StatusCode status = CheckWindow(len, src, dst)) return status;
    const Float64 alpha = alphaQ15 * Q15Unit;
    if (len == 3) {
      BlackmanOfThree(src, dst);
    } else if (FitsQ30(alpha)) {
      // alpha is alphaQ15 / 2^15, so alphaQ15·2^15 is alpha in Q30: -5243, about -0.16, gives
      // -171802624.
      const Int64 a0Q = TruncateToInt32((alpha + 1.0) * 536870912.0), aQ = TruncateToInt32(32768.0 * alphaQ15);
      ApplyWindow<Q15Product>(src, dst, len, BlackmanQ15Weights{CosRotationQ30(len), a0Q, aQ});
    } else {
      ApplyWindow<HalfAwayProduct>(src, dst, len, BlackmanWeights(len, alpha));
    }
    return StatusOk;
  }
};

/// Double weights times 2^-scaleFactor, rounded half away from zero; the middle element is scaled too.
StatusCode BlackmanQ15Scaled(Int16* srcDst, int len, Int32 alphaQ15, int scaleFactor) {
  // Widened before the negation, because the lowest int has no positive counterpart in 32 bits.
  const Float64 factor = PowerOfTwo(-Int64{scaleFactor});
  if (StatusCode status = CheckWindow(len, srcDst)) return status;
  if (len == 3) {
    srcDst[1] = HalfAwayProduct::Apply(srcDst[1], factor);
    ZeroEnds(srcDst, 3);
    return StatusOk;
  }
  // Takes double weights for every alpha, so even with a scale factor of 0 it can round
  // differently from BlackmanQ15.
  ApplyWindow<HalfAwayProduct>(srcDst, srcDst, len, BlackmanWeights(len, alphaQ15 * Q15Unit, factor));
  // ApplyWindow only copied the centre, so the factor is applied here. With scaleFactor = 1, a
  // centre of 101 becomes 50.5 and is stored as 51.
  if (len % 2 != 0) srcDst[len / 2] = HalfAwayProduct::Apply(srcDst[len / 2], factor);
  return StatusOk;
}

// The export names the window and the sample type follows from the pointers; extra arguments such
// as alpha pass straight through.
template <class Window, class T, class... A>
StatusCode OutOfPlace(const T* src, T* dst, int len, A... args) {
  return Window::Apply(src, dst, len, args...);
}

// Passes the same pointer as source and destination, which ApplyWindow allows.
template <class Window, class T, class... A>
StatusCode InPlace(T* srcDst, int len, A... args) {
  return Window::Apply(srcDst, srcDst, len, args...);
}

}  // namespace

// These wrappers drop the status: with a null pointer or too short a length they return without
// writing dst.
void WinBartlett(const Float64* src, Float64* dst, int len) { Bartlett::Apply(src, dst, len); }
void WinHann(const Float64* src, Float64* dst, int len) { Hann::Apply(src, dst, len); }
void WinHamming(const Float64* src, Float64* dst, int len) { Hamming::Apply(src, dst, len); }
void WinBlackman(const Float64* src, Float64* dst, int len, Float64 alpha) { Blackman::Apply(src, dst, len, alpha); }
void WinBlackmanOpt(const Float64* src, Float64* dst, int len) { BlackmanOpt::Apply(src, dst, len); }

}  // namespace vrks::gen

// The 16s and 16sc forms use Q15 weights, the others double weights; a complex sample has both its
// parts multiplied by the same weight.
VRKS_ENTRY(vrksWinBartlett_16s, gen::OutOfPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_16s_I, gen::InPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_16sc, gen::OutOfPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_16sc_I, gen::InPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_32f, gen::OutOfPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_32f_I, gen::InPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_32fc, gen::OutOfPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_32fc_I, gen::InPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_64f, gen::OutOfPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_64f_I, gen::InPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_64fc, gen::OutOfPlace<gen::Bartlett>);
VRKS_ENTRY(vrksWinBartlett_64fc_I, gen::InPlace<gen::Bartlett>);

VRKS_ENTRY(vrksWinHann_16s, gen::OutOfPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_16s_I, gen::InPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_16sc, gen::OutOfPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_16sc_I, gen::InPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_32f, gen::OutOfPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_32f_I, gen::InPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_32fc, gen::OutOfPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_32fc_I, gen::InPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_64f, gen::OutOfPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_64f_I, gen::InPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_64fc, gen::OutOfPlace<gen::Hann>);
VRKS_ENTRY(vrksWinHann_64fc_I, gen::InPlace<gen::Hann>);

// All sample types share the double weights here; only the product rule differs.
VRKS_ENTRY(vrksWinHamming_16s, gen::OutOfPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_16s_I, gen::InPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_16sc, gen::OutOfPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_16sc_I, gen::InPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_32f, gen::OutOfPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_32f_I, gen::InPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_32fc, gen::OutOfPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_32fc_I, gen::InPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_64f, gen::OutOfPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_64f_I, gen::InPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_64fc, gen::OutOfPlace<gen::Hamming>);
VRKS_ENTRY(vrksWinHamming_64fc_I, gen::InPlace<gen::Hamming>);

// These take alpha as an extra argument, while the Std and Opt forms below derive it themselves.
VRKS_ENTRY(vrksWinBlackman_16s, gen::OutOfPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_16s_I, gen::InPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_16sc, gen::OutOfPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_16sc_I, gen::InPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_32f, gen::OutOfPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_32f_I, gen::InPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_32fc, gen::OutOfPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_32fc_I, gen::InPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_64f, gen::OutOfPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_64f_I, gen::InPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_64fc, gen::OutOfPlace<gen::Blackman>);
VRKS_ENTRY(vrksWinBlackman_64fc_I, gen::InPlace<gen::Blackman>);

VRKS_ENTRY(vrksWinBlackmanStd_16s, gen::OutOfPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_16s_I, gen::InPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_16sc, gen::OutOfPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_16sc_I, gen::InPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_32f, gen::OutOfPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_32f_I, gen::InPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_32fc, gen::OutOfPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_32fc_I, gen::InPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_64f, gen::OutOfPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_64f_I, gen::InPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_64fc, gen::OutOfPlace<gen::BlackmanStd>);
VRKS_ENTRY(vrksWinBlackmanStd_64fc_I, gen::InPlace<gen::BlackmanStd>);

VRKS_ENTRY(vrksWinBlackmanOpt_16s, gen::OutOfPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_16s_I, gen::InPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_16sc, gen::OutOfPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_16sc_I, gen::InPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_32f, gen::OutOfPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_32f_I, gen::InPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_32fc, gen::OutOfPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_32fc_I, gen::InPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_64f, gen::OutOfPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_64f_I, gen::InPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_64fc, gen::OutOfPlace<gen::BlackmanOpt>);
VRKS_ENTRY(vrksWinBlackmanOpt_64fc_I, gen::InPlace<gen::BlackmanOpt>);

// Integer samples only, with alpha as a Q15 integer.
VRKS_ENTRY(vrksWinBlackmanQ15_16s, gen::OutOfPlace<gen::BlackmanQ15>);
VRKS_ENTRY(vrksWinBlackmanQ15_16s_I, gen::InPlace<gen::BlackmanQ15>);
VRKS_ENTRY(vrksWinBlackmanQ15_16sc, gen::OutOfPlace<gen::BlackmanQ15>);
VRKS_ENTRY(vrksWinBlackmanQ15_16sc_I, gen::InPlace<gen::BlackmanQ15>);
// Bound directly, without InPlace, because BlackmanQ15Scaled already takes a single srcDst
// pointer.
VRKS_ENTRY(vrksWinBlackmanQ15_16s_ISfs, gen::BlackmanQ15Scaled);

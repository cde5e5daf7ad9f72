// How the filters turn a sum into an output: one small policy per rounding rule. Complex outputs apply the rule to
// each part.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "common/complex.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "common/simd.h"
#include "convert/convert.h"

namespace vrks::fir {

/// 2^-scaleFactor built in the exponent field of 1.0 from the low seven bits of |scaleFactor|, so that scaleFactor
/// and scaleFactor ± 128 give the same factor.
inline Float64 ExponentFieldFactor64(int scaleFactor) {
  const UInt32 magnitude = (scaleFactor < 0 ? 0u - UInt32(scaleFactor) : UInt32(scaleFactor)) & 127;
  return PowerOfTwo(scaleFactor < 0 ? Int64(magnitude) : -Int64(magnitude));
}

/// The same factor in single precision, whose exponent field reaches 0 at 127: the factor is then 0.
inline Float32 ExponentFieldFactor32(int scaleFactor) {
  const UInt32 magnitude = (scaleFactor < 0 ? 0u - UInt32(scaleFactor) : UInt32(scaleFactor)) & 127;
  const UInt32 field = scaleFactor < 0 ? 127 + magnitude : 127 - magnitude;
  return std::bit_cast<Float32>(field << 23);
}

/// The sum rounded to T by the cast: to nearest, ties to even; beyond the Float32 range an infinity.
template <class T>
struct Narrow {
  template <class S>
  T operator()(S sum) const {
    return EachPart([](Float64 part) { return Part<T>(part); }, sum);
  }
};

/// The rule of a form whose output takes no argument: `Rule::Make(arguments after the line)` builds each rule.
template <class Out>
struct Unscaled {
  static Out Make() { return {}; }
};

/// To Float32, values beyond its range limited to the largest finite ones; a NaN stays a NaN.
struct ClampToFloat32 {
  template <class S>
  auto operator()(S sum) const {
    return EachPart(
        [](Float64 part) {
          constexpr Float64 Largest = Highest<Float32>;
          return Float32(part < -Largest ? -Largest : part > Largest ? Largest : part);
        },
        sum);
  }
};

}  // namespace vrks::fir

namespace vrks::fir {

/// sum·factor rounded half away from zero and saturated to T, the factor 2^-scaleFactor built in the exponent field
/// of a Float32 or Float64 F: the rule of the single-sample and direct forms with floating-point taps. A NaN gives 0.
template <class T, class F = Float32>
struct HalfAwayScaled {
  F factor;

  static HalfAwayScaled Make(int scaleFactor) {
    if constexpr (std::is_same_v<F, Float32>) {
      return {ExponentFieldFactor32(scaleFactor)};
    } else {
      return {ExponentFieldFactor64(scaleFactor)};
    }
  }

  static T Round(Float64 v) { return v != v ? T{0} : RoundSaturate<T, HalfAway>(v); }

  template <class S>
  auto operator()(S sum) const {
    return EachPart([f = Float64(factor)](Float64 part) { return Round(part * f); }, sum);
  }

  /// The rule on a register of parts, with the same bits: NaNs go to 0 first, the clamp and the bias of HalfAway
  /// follow, and the truncation of in-range values is the same in a vector. With no NaN left, the clamp at the top is
  /// a minimum, which gives the bound itself where a value equals it. The bottom needs none: below the Int32 range the
  /// truncation gives INT32_MIN, the lowest Int32, and StoreRounded's saturating pack takes any Int32 below the range
  /// of Int16 to its lowest value.
  [[gnu::always_inline]] simd::Doubles Scaled(simd::Doubles v) const {
    static_assert(std::is_same_v<T, Int16> || std::is_same_v<T, Int32>);
    using V = simd::Doubles;
    using Bits = simd::Vector<UInt64>;
    v *= Float64(factor);
    v = std::bit_cast<V>(std::bit_cast<Bits>(v) & Bits(v == v));
    v = simd::Min(v, simd::Broadcast<V>(Float64(Highest<T>)));
    return HalfAway::Biased(v);
  }

  /// Lanes<Int32> rounded parts at out.
  template <class P>
  [[gnu::always_inline]] static void StoreRounded(P* out, simd::Ints rounded) {
    if constexpr (std::is_same_v<P, Int32>) {
      simd::Store(out, rounded);
    } else {
      // The parts are in range: the saturating pack only narrows them.
      const auto packed = simd::PackSaturated<P>(rounded, rounded);
      std::memcpy(out, &packed, sizeof(P) * simd::LaneCount<simd::Ints>);
    }
  }

  /// The same rule on `count` sums at once, two registers of parts at a time.
  static constexpr bool Bulk = true;
  template <class S, class D>
  void Many(const S* sums, D* dst, size_t count) const {
    constexpr size_t L = simd::Lanes<Float64>;
    const Float64* parts = AsParts(sums);
    Part<D>* out = AsParts(dst);
    const size_t total = count * PartCount<S>;
    size_t k = 0;
    for (; k + 2 * L <= total; k += 2 * L) {
      StoreRounded(out + k, simd::TruncateToInts(Scaled(simd::Load(parts + k)), Scaled(simd::Load(parts + k + L))));
    }
    for (; k < total; ++k) out[k] = Round(parts[k] * Float64(factor));
  }

  /// The same on `count` complex sums whose real and imaginary parts lie apart, in re and im.
  template <class D>
  void ManyParts(const Float64* re, const Float64* im, D* dst, size_t count) const {
    constexpr size_t L = simd::Lanes<Float64>;
    Part<D>* out = AsParts(dst);
    size_t k = 0;
    for (; k + L <= count; k += L) {
      // The real parts, then the imaginary ones, put in the order of the parts.
      const simd::Ints parts = simd::TruncateToInts(Scaled(simd::Load(re + k)), Scaled(simd::Load(im + k)));
      StoreRounded(out + 2 * k, simd::Shuffle(parts, parts, [](size_t j, size_t n) { return j / 2 + j % 2 * n / 2; }));
    }
    for (; k < count; ++k) dst[k] = (*this)(ComplexFloat64{re[k], im[k]});
  }
};

/// As HalfAwayScaled, with the imaginary sum rounded to single precision before it is scaled.
struct HalfAwayScaledSingleImaginary : HalfAwayScaled<Int16> {
  static constexpr bool Bulk = false;
  static HalfAwayScaledSingleImaginary Make(int scaleFactor) { return {{ExponentFieldFactor32(scaleFactor)}}; }

  ComplexInt16 operator()(ComplexFloat64 sum) const {
    return HalfAwayScaled<Int16>::operator()(ComplexFloat64{sum.re, Float64(Float32(sum.im))});
  }
};

}  // namespace vrks::fir

namespace vrks::fir {

/// Through the conversions: sum·2^-scaleFactor rounded to nearest, ties to even, and saturated to T, the whole
/// scale factor counting. With Single the sum is first rounded to Float32, as the single-precision-tap kinds keep it.
template <class T, bool Single>
struct NearestScaled {
  int scaleFactor;

  static NearestScaled Make(int scaleFactor) { return {scaleFactor}; }

  T Round(Float64 part) const {
    T out;
    if constexpr (Single) {
      const Float32 narrow = Float32(part);
      ConvertNearest(&narrow, &out, 1, scaleFactor);
    } else {
      ConvertNearest(&part, &out, 1, scaleFactor);
    }
    return out;
  }

  template <class S>
  auto operator()(S sum) const {
    return EachPart([this](Float64 part) { return Round(part); }, sum);
  }

  /// The same rule on `count` sums at once, through the conversions' own loops.
  static constexpr bool Bulk = true;
  template <class S, class D>
  void Many(const S* sums, D* dst, size_t count) const {
    const auto* parts = AsParts(sums);
    Part<D>* out = AsParts(dst);
    const size_t total = count * PartCount<S>;
    if constexpr (Single && std::is_same_v<Part<S>, Float64>) {
      constexpr size_t Piece = 256;
      Float32 narrow[Piece];
      for (size_t k = 0; k < total; k += Piece) {
        const size_t len = std::min(Piece, total - k);
        for (size_t i = 0; i < len; ++i) narrow[i] = Float32(parts[k + i]);
        ConvertNearest(narrow, out + k, len, scaleFactor);
      }
    } else {
      ConvertNearest(parts, out, total, scaleFactor);
    }
  }
};

/// Whether a rule converts many sums at once.
template <class Out>
concept BulkRule = Out::Bulk;

}  // namespace vrks::fir

namespace vrks::fir {

/// The integer rule: a wrapping 32-bit sum times 2^(e - scaleFactor), the exponent formed in 64 bits and limited to
/// [-31, 31], the shift done in 64 bits (a right shift rounded by the rule), then saturated to Int16.
template <class Rounding>
struct IntShift {
  int shift;

  static IntShift Make(Int32 tapsExponent, int scaleFactor) {
    return {int(std::clamp<Int64>(Int64{tapsExponent} - scaleFactor, -31, 31))};
  }

  Int16 Round(Int32 sum) const {
    if (shift >= 0) return Saturate<Int16>(Int64{sum} << shift);
    return Saturate<Int16>(ShiftRightRounded<Rounding>(Int64{sum}, -shift));
  }

  template <class S>
  auto operator()(S sum) const {
    return EachPart([this](Int32 part) { return Round(part); }, sum);
  }
};

}  // namespace vrks::fir

// Magnitudes, power spectra, phases and the polar form of complex data, from interleaved or split parts.
#include <algorithm>
#include <bit>
#include <cmath>

#include "common/checks.h"
#include "common/complex.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "common/simd.h"
#include "math/math.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

// How an element is read: interleaved, or from two arrays of parts. An export is a reader times an element rule.

/// dst[i] = rule(re, im) over an interleaved source.
template <class C, class T, class Rule>
StatusCode OverInterleaved(const C* src, T* dst, int len, Rule rule) {
  return CheckedTransform(
      dst, len, [rule](C z) { return rule(z.re, z.im); }, src);
}

/// dst[i] = rule(re[i], im[i]).
template <class P, class T, class Rule>
StatusCode OverSplit(const P* re, const P* im, T* dst, int len, Rule rule) {
  return CheckedTransform(dst, len, rule, re, im);
}

template <class Rule, class C, class T>
StatusCode Interleaved(const C* src, T* dst, int len) {
  return OverInterleaved(src, dst, len, Rule{});
}

template <class Rule, class P, class T>
StatusCode Split(const P* re, const P* im, T* dst, int len) {
  return OverSplit(re, im, dst, len, Rule{});
}

template <class Rule, class C, class T>
StatusCode InterleavedScaled(const C* src, T* dst, int len, int scaleFactor) {
  return OverInterleaved(src, dst, len, Rule{scaleFactor});
}

template <class Rule, class P, class T>
StatusCode SplitScaled(const P* re, const P* im, T* dst, int len, int scaleFactor) {
  return OverSplit(re, im, dst, len, Rule{scaleFactor});
}

/// re² + im², exact for integers (at most 2^31 for 16-bit parts, 2^63 for 32-bit ones), in double for floats.
template <class P>
auto SumOfSquares(P re, P im) {
  if constexpr (std::floating_point<P>) {
    return Float64(re) * re + Float64(im) * im;
  } else if constexpr (sizeof(P) == 2) {
    return UInt32(re * re) + UInt32(im * im);
  } else {
    return UInt64(Int64{re} * re) + UInt64(Int64{im} * im);
  }
}

/// The root or the sum itself in double, rounded once to T.
template <class T, bool Root>
struct FloatMagnitude {
  template <class P>
  T operator()(P re, P im) const {
    const Float64 sum = Float64(SumOfSquares(re, im));
    return T(Root ? std::sqrt(sum) : sum);
  }
};

/// NearestRoot<Int16> of re² + im² on whole registers, a register of results a step, for scale factors -14 to 16:
/// the arithmetic of NearestRoot lane by lane, the double root of the exact sum, scaled, limited and rounded to
/// nearest even by adding and taking away 2^52, so every result is the scalar one.
struct Magnitudes16 {
  using Shorts = simd::Shorts;
  using Doubles = simd::Doubles;
  static constexpr size_t Count = simd::Lanes<Int16>;

  /// The sums of the squares of the pairs in a register of interleaved parts. The instruction wraps the one sum 2^31
  /// (both parts -32768) to -2^31, whose absolute value as a double is the sum again.
  simd::Ints Roots(Shorts pairs) const {
    const auto [low, high] = simd::ToDoubles(simd::MultiplyAddPairs(pairs, pairs));
    const auto root = [this](Doubles sum) {
      constexpr Float64 Shift = 4503599627370496.0;
      const Doubles scaled = simd::Min(simd::Sqrt(Doubles(simd::Bits(sum) & Magnitude)) * factor, Limit);
      return (scaled + Shift) - Shift;
    };
    return simd::TruncateToInts(root(low), root(high));
  }

  void Write(Int16* dst, Shorts first, Shorts second) const {
    simd::Store(dst, simd::PackSaturated<Int16>(Roots(first), Roots(second)));
  }

  void operator()(Int16* dst, const ComplexInt16* src) const {
    const auto* parts = reinterpret_cast<const Int16*>(src);
    Write(dst, simd::Load(parts), simd::Load(parts + Count));
  }

  void operator()(Int16* dst, const Int16* re, const Int16* im) const {
    const Shorts r = simd::Load(re), i = simd::Load(im);
    Write(dst, simd::InterleaveLow(r, i), simd::InterleaveHigh(r, i));
  }

  static constexpr Doubles Limit = Doubles{} + 32767.0;
  static constexpr simd::Bits Magnitude = simd::Bits{} + Highest<Int64>;
  Doubles factor;
};

/// Where the scale factor is -15 or below every root but 0 saturates: 32767 for a pair that is not (0, 0).
struct SaturatedMagnitudes16 {
  static constexpr size_t Count = simd::Lanes<Int16>;
  using Ints = simd::Ints;
  static Ints Limits(Ints pairs) { return Ints(pairs != 0) & 32767; }

  void operator()(Int16* dst, const ComplexInt16* src) const {
    const auto* parts = reinterpret_cast<const Int16*>(src);
    const Ints first = simd::LoadAs<Ints>(parts), second = simd::LoadAs<Ints>(parts + Count);
    simd::Store(dst, simd::PackSaturated<Int16>(Limits(first), Limits(second)));
  }

  void operator()(Int16* dst, const Int16* re, const Int16* im) const {
    const simd::Shorts any = simd::Load(re) | simd::Load(im);
    simd::Store(dst, simd::Shorts(any != 0) & 32767);
  }
};

/// The region of the scale factor chosen once: from 17 on every root is below a half, from -15 down it saturates,
/// and between them the factor scales it.
template <class... Sources>
StatusCode Magnitudes16Over(Int16* dst, int len, int scaleFactor, Sources... sources) {
  if (StatusCode status = CheckVectors(len, dst, sources...)) return status;
  if (scaleFactor >= 17) {
    std::fill_n(dst, len, Int16{0});
  } else if (scaleFactor <= -15) {
    TransformBlocks<SaturatedMagnitudes16::Count>(dst, size_t(len), SaturatedMagnitudes16{}, sources...);
  } else {
    const Magnitudes16 kernel{simd::Doubles{} + PowerOfTwo(-scaleFactor)};
    TransformBlocks<Magnitudes16::Count>(dst, size_t(len), kernel, sources...);
  }
  return StatusOk;
}

StatusCode Magnitude16Scaled(const ComplexInt16* src, Int16* dst, int len, int scaleFactor) {
  return Magnitudes16Over(dst, len, scaleFactor, src);
}

StatusCode Magnitude16ScaledSplit(const Int16* re, const Int16* im, Int16* dst, int len, int scaleFactor) {
  return Magnitudes16Over(dst, len, scaleFactor, re, im);
}

/// Above scale factor 0, on registers: t = v·2^-scaleFactor + 0.5 for the double root v of the double sum, truncated
/// to r, less 1 where r is odd and t equals it (ties to even). Every t lies below 2^31, so the conversions are plain.
struct EvenRoundedMagnitudes32 {
  using Doubles = simd::Doubles;
  using Ints = simd::Ints;
  static constexpr size_t Count = simd::Lanes<Int32>;

  void operator()(Int32* dst, const ComplexInt32* src) const {
    const auto* parts = reinterpret_cast<const Int32*>(src);
    const Ints a = simd::Load(parts), b = simd::Load(parts + Count);
    const auto re = simd::ToDoubles(simd::Evens(a, b)), im = simd::ToDoubles(simd::Odds(a, b));
    const auto shifted = [this](Doubles x, Doubles y) { return simd::Sqrt(x * x + y * y) * factor + 0.5; };
    const Doubles low = shifted(re.low, im.low), high = shifted(re.high, im.high);
    const Ints r = simd::TruncateToInts(low, high);
    const auto back = simd::ToDoubles(r);
    const Ints exact = simd::Evens(Ints(low == back.low), Ints(high == back.high));
    simd::Store(dst, r - (r & exact & 1));
  }

  Float64 factor;
};

/// The double root of the double sum times 2^-scaleFactor: rounded half up and limited to the Int32 range from scale
/// factor 0 down, rounded to nearest even above. The rule is chosen once, and each element's rounding is written
/// without a branch, so that the loop vectorises; the sums lie in range, so plain conversions truncate them.
StatusCode Magnitude32Scaled(const ComplexInt32* src, Int32* dst, int len, int scaleFactor) {
  const auto root = [](Int32 re, Int32 im) { return std::sqrt(Float64(re) * re + Float64(im) * im); };
  if (scaleFactor >= 33) return OverInterleaved(src, dst, len, [](Int32, Int32) { return Int32(0); });
  if (scaleFactor <= -31) {
    return OverInterleaved(src, dst, len, [](Int32 re, Int32 im) { return (re | im) == 0 ? 0 : Highest<Int32>; });
  }
  const Float64 factor = PowerOfTwo(-scaleFactor);
  if (scaleFactor <= 0) {
    return OverInterleaved(src, dst, len, [root, factor](Int32 re, Int32 im) {
      return Int32(std::min(root(re, im) * factor + 0.5, 2147483647.0));
    });
  }
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  TransformBlocks<EvenRoundedMagnitudes32::Count>(dst, size_t(len), EvenRoundedMagnitudes32{factor}, src);
  return StatusOk;
}

/// The exact sum shifted right, dropping the bits shifted out, or left, and saturated to T, through `over`: the
/// region of the scale factor is chosen once, and the sum stays in its own width, so that the loop vectorises.
template <class T, class P, class Over>
StatusCode TruncatedSquares(int scaleFactor, Over over) {
  using S = decltype(SumOfSquares(P{}, P{}));
  static constexpr S High = Highest<T>;
  if (scaleFactor >= int(8 * sizeof(S))) return over([](P, P) { return T{0}; });
  if (scaleFactor >= 0) {
    return over([n = scaleFactor](P re, P im) { return T(std::min(S(SumOfSquares(re, im) >> n), High)); });
  }
  const int n = -std::max(scaleFactor, -62);
  // Where no shifted sum but 0 stays below the limit.
  if (n >= int(std::bit_width(High)))
    return over([](P re, P im) { return SumOfSquares(re, im) == 0 ? T{0} : T(High); });
  return over([n](P re, P im) {
    const S sum = SumOfSquares(re, im);
    return sum > (High >> n) ? T(High) : T(sum << n);
  });
}

StatusCode MagSquared32Scaled(const ComplexInt32* src, Int32* dst, int len, int scaleFactor) {
  return TruncatedSquares<Int32, Int32>(scaleFactor, [&](auto rule) { return OverInterleaved(src, dst, len, rule); });
}

StatusCode PowerSpectrum16Scaled(const ComplexInt16* src, Int16* dst, int len, int scaleFactor) {
  return TruncatedSquares<Int16, Int16>(scaleFactor, [&](auto rule) { return OverInterleaved(src, dst, len, rule); });
}

StatusCode PowerSpectrum16ScaledSplit(const Int16* re, const Int16* im, Int16* dst, int len, int scaleFactor) {
  return TruncatedSquares<Int16, Int16>(scaleFactor, [&](auto rule) { return OverSplit(re, im, dst, len, rule); });
}

// Phases.

/// atan2(im, re) in double, rounded to T; +0 where both parts are zero, whatever their signs.
template <class T>
struct FloatPhase {
  template <class P>
  T operator()(P re, P im) const {
    if (re == 0 && im == 0) return 0;
    return T(std::atan2(Float64(im), Float64(re)));
  }
};

/// The phase times 2^-scaleFactor, rounded half away from zero. From scale factor 2 on every result is 0. A real part
/// of 0 gives way to a tiny positive one, so that a zero element has phase 0. Below -64 nothing changes any more but
/// the factor would overflow, so the scale factor is limited there.
template <class T>
struct ScaledPhase {
  template <class P>
  T operator()(P re, P im) const {
    if (scaleFactor >= 2) return 0;
    const int s = std::max(scaleFactor, -64);
    constexpr bool Wide = sizeof(T) == 4;
    const Float64 tiny = Wide && s <= -20 ? 1e-30 : Float64(Float32(1.0000000036274937e-15));
    const Float64 v = std::atan2(Float64(im), re == 0 ? tiny : Float64(re)) * PowerOfTwo(-s);
    Float64 biased = v >= 0 ? v + 0.5 : v - 0.5;
    if (s <= (Wide ? -20 : -14)) biased = std::clamp<Float64>(biased, Lowest<T>, Highest<T>);
    return T(TruncateToInt32(biased));
  }
  int scaleFactor;
};

/// The atan2 of the vector kernel, which keeps the signs of zeros, element by element.
StatusCode Phase32(const ComplexFloat32* src, Float32* dst, int len) {
  return CheckedTransform(
      dst, len, [](ComplexFloat32 z) { return SingleAtan2(z.im, z.re); }, src);
}

StatusCode CartToPolar32(const ComplexFloat32* src, Float32* magnitude, Float32* phase, int len) {
  const StatusCode magnitudeStatus = Interleaved<FloatMagnitude<Float32, true>>(src, magnitude, len);
  const StatusCode phaseStatus = Phase32(src, phase, len);
  return magnitudeStatus != StatusOk ? magnitudeStatus : phaseStatus;
}

/// The phase only once the magnitude has succeeded.
StatusCode CartToPolar16Scaled(const ComplexInt16* src, Int16* magnitude, Int16* phase, int len, int magnScaleFactor,
                               int phaseScaleFactor) {
  if (StatusCode status = Magnitude16Scaled(src, magnitude, len, magnScaleFactor)) return status;
  return InterleavedScaled<ScaledPhase<Int16>>(src, phase, len, phaseScaleFactor);
}

template <class P>
StatusCode CartToPolarSplit(const P* re, const P* im, P* magnitude, P* phase, int len) {
  // Both run, so a null magnitude array still lets the phases be written.
  const StatusCode magnitudeStatus = Split<FloatMagnitude<P, true>>(re, im, magnitude, len);
  const StatusCode phaseStatus = Split<FloatPhase<P>>(re, im, phase, len);
  return magnitudeStatus != StatusOk ? magnitudeStatus : phaseStatus;
}

StatusCode CartToPolar64(const ComplexFloat64* src, Float64* magnitude, Float64* phase, int len) {
  const StatusCode magnitudeStatus = Interleaved<FloatMagnitude<Float64, true>>(src, magnitude, len);
  const StatusCode phaseStatus = Interleaved<FloatPhase<Float64>>(src, phase, len);
  return magnitudeStatus != StatusOk ? magnitudeStatus : phaseStatus;
}

// Polar to Cartesian.

/// The odd polynomial of degree 9 that stands for the sine on [-π/2, π/2], on a double or a register of them.
template <class V>
V SinePolynomial(V x) {
  const V x2 = x * x;
  return x + x * x2 *
                 (-0.16666665094466732 +
                  x2 * (0.008333215738643764 + x2 * (-0.00019820663968799938 + x2 * 2.630033909762885e-06)));
}

template <class P>
struct SineCosine {
  P sine, cosine;
};

/// The sine and cosine that the pairs of elements take, through a reduction by whole multiples of π. Where the integer
/// quotient cannot hold the multiple, the standard functions stand in.
SineCosine<Float32> PairSineCosine(Float64 p) {
  constexpr Float64 Pi = 3.141592653589793, HalfPi = 1.5707963267948966, InversePi = 0.3183098861837907;
  if (!(std::fabs(p) < 0x1p31 * Pi)) return {Float32(std::sin(p)), Float32(std::cos(p))};
  const Int32 k = TruncateToInt32(p * InversePi);
  Float64 r = p - k * Pi;
  const Float64 s = std::signbit(p) ? -1 : 1;
  Float64 c = 1;
  if (std::fabs(r) > HalfPi) {
    r = s * Pi - r;
    c = -1;
  }
  Float32 sine = Float32(SinePolynomial(r)), cosine = Float32(SinePolynomial(std::fabs(s * HalfPi - r)));
  if (k % 2 != 0) {
    sine = -sine;
    cosine = -cosine;
  }
  return {sine, Float32(cosine * c)};
}

SineCosine<Float64> StandardSineCosine(Float64 p) { return {std::sin(p), std::cos(p)}; }

/// Calls write(i, sine, cosine) for each phase: pairs by the polynomial, a last odd element by the standard functions.
template <class Write>
void ForEachSineCosine(size_t count, auto phaseAt, Write write) {
  const size_t pairs = count - count % 2;
  for (size_t i = 0; i < pairs; ++i) {
    const auto [sine, cosine] = PairSineCosine(phaseAt(i));
    write(i, Float64(sine), Float64(cosine));
  }
  if (pairs != count) {
    const auto [sine, cosine] = StandardSineCosine(phaseAt(pairs));
    write(pairs, sine, cosine);
  }
}

/// a·b for two singles held in doubles, kept in double. GCC would make a single multiplication of it, which this
/// processor takes dozens of cycles over wherever the product falls below the normal range; the rounding of the
/// double to single does not. Clang makes the single multiplication whatever is written, with the same result.
[[gnu::always_inline]] inline Float64 DoubleProduct(Float64 a, Float64 b) {
#ifndef __clang__
  return __builtin_assoc_barrier(a * b);
#else
  return a * b;
#endif
}

/// PairSineCosine and the products with the magnitudes on whole registers, a register of singles a step: the same
/// operations lane by lane, the branches made selections. A block with a phase that the integer quotient cannot
/// reduce goes element by element.
struct PolarBlock32 {
  using Doubles = simd::Doubles;
  using Floats = simd::Floats;
  using Bits = simd::Bits;
  static constexpr size_t Count = simd::Lanes<Float32>;

  /// The products of both parts of each element with its magnitude, rounded once; false where a phase is
  /// too large or not a number.
  static bool Parts(const Float32* magnitude, const Float32* phase, Floats& x, Floats& y) {
    constexpr Float64 Pi = 3.141592653589793, HalfPi = 1.5707963267948966, InversePi = 0.3183098861837907;
    // The largest single below 2^31·π; the bits of a larger magnitude, an infinity or a NaN are larger.
    constexpr Float32 Largest = 6746518528.0f;
    static_assert(Largest < 0x1p31 * Pi && Float64(Largest) + 512 > 0x1p31 * Pi);
    const simd::Ints bits = simd::LoadAs<simd::Ints>(phase) & Highest<Int32>;
    if (simd::Any(bits > std::bit_cast<Int32>(Largest))) return false;
    const auto p = simd::ToDoubles(simd::Load(phase));
    const simd::Ints k = simd::TruncateToInts(p.low * InversePi, p.high * InversePi);
    const auto multiple = simd::ToDoubles(k);
    const Reduction low = Reduced(p.low, multiple.low * Pi, Pi, HalfPi);
    const Reduction high = Reduced(p.high, multiple.high * Pi, Pi, HalfPi);
    // An odd multiple turns both signs.
    const Floats odd = Floats(k << 31);
    const Floats sine = Floats(Bits(simd::ToFloats(low.sine, high.sine)) ^ Bits(odd));
    const Floats cosine = Floats(Bits(simd::ToFloats(low.cosine, high.cosine)) ^ Bits(odd));
    // The singles' products are exact in double, so each part is rounded once.
    const auto m = simd::ToDoubles(simd::Load(magnitude));
    const auto s = simd::ToDoubles(sine), c = simd::ToDoubles(cosine);
    x = simd::ToFloats(c.low * m.low, c.high * m.high);
    y = simd::ToFloats(s.low * m.low, s.high * m.high);
    return true;
  }

  struct Reduction {
    Doubles sine, cosine;
  };

  static Doubles Magnitude(Doubles v) { return Doubles(Bits(v) & ~SignBit); }

  /// The polynomials at the rest r = p - kπ, taken to sπ - r where |r| > π/2 (s the sign of p), when the cosine
  /// turns its sign, which commutes with the rounding to single.
  static Reduction Reduced(Doubles p, Doubles multiple, Float64 pi, Float64 halfPi) {
    const Bits sign = Bits(p) & SignBit;
    const Doubles r = p - multiple;
    const Bits beyond = Bits(Magnitude(r) > halfPi);
    const Doubles turned = Doubles(Bits(Doubles{} + pi) | sign) - r;
    const Doubles rest = Doubles((Bits(turned) & beyond) | (Bits(r) & ~beyond));
    const Doubles cosine = SinePolynomial(Magnitude(Doubles(Bits(Doubles{} + halfPi) | sign) - rest));
    return {SinePolynomial(rest), Doubles(Bits(cosine) ^ (beyond & SignBit))};
  }

  static constexpr Bits SignBit = Bits{} + Lowest<Int64>;
};

template <class Store>
void PolarFloat32(const Float32* magnitude, const Float32* phase, size_t count, Store store) {
  const auto scalar = [&](size_t from, size_t n) {
    ForEachSineCosine(
        n, [phase, from](size_t i) { return Float64(phase[from + i]); },
        [&](size_t i, Float64 sine, Float64 cosine) {
          // A pair's values are floats, so their products with a float magnitude are exact before the rounding.
          const Float64 m = magnitude[from + i];
          store(from + i, Float32(DoubleProduct(cosine, m)), Float32(DoubleProduct(sine, m)));
        });
  };
  constexpr size_t N = PolarBlock32::Count;
  size_t i = 0;
  for (; i + N <= count; i += N) {
    simd::Floats x, y;
    if (PolarBlock32::Parts(magnitude + i, phase + i, x, y)) {
      store.Block(i, x, y);
    } else {
      scalar(i, N);
    }
  }
  scalar(i, count - i);
}

/// Where PolarFloat32 writes an element's parts, or a register of each.
struct SplitParts {
  void operator()(size_t i, Float32 x, Float32 y) const {
    re[i] = x;
    im[i] = y;
  }
  void Block(size_t i, simd::Floats x, simd::Floats y) const {
    simd::Store(re + i, x);
    simd::Store(im + i, y);
  }
  Float32 *re, *im;
};

struct InterleavedParts {
  void operator()(size_t i, Float32 x, Float32 y) const { dst[i] = {x, y}; }
  void Block(size_t i, simd::Floats x, simd::Floats y) const {
    auto* parts = reinterpret_cast<Float32*>(dst + i);
    simd::Store(parts, simd::InterleaveLow(x, y));
    simd::Store(parts + PolarBlock32::Count, simd::InterleaveHigh(x, y));
  }
  ComplexFloat32* dst;
};

StatusCode PolarToCart32Split(const Float32* magnitude, const Float32* phase, Float32* re, Float32* im, int len) {
  if (StatusCode status = CheckVectors(len, magnitude, phase, re, im)) return status;
  PolarFloat32(magnitude, phase, len, SplitParts{re, im});
  return StatusOk;
}

StatusCode PolarToCart32(const Float32* magnitude, const Float32* phase, ComplexFloat32* dst, int len) {
  if (StatusCode status = CheckVectors(len, magnitude, phase, dst)) return status;
  PolarFloat32(magnitude, phase, len, InterleavedParts{dst});
  return StatusOk;
}

StatusCode PolarToCart64Split(const Float64* magnitude, const Float64* phase, Float64* re, Float64* im, int len) {
  if (StatusCode status = CheckVectors(len, magnitude, phase, re, im)) return status;
  for (int i = 0; i < len; ++i) {
    re[i] = std::cos(phase[i]) * magnitude[i];
    im[i] = std::sin(phase[i]) * magnitude[i];
  }
  return StatusOk;
}

StatusCode PolarToCart64(const Float64* magnitude, const Float64* phase, ComplexFloat64* dst, int len) {
  if (StatusCode status = CheckVectors(len, magnitude, phase, dst)) return status;
  for (int i = 0; i < len; ++i) dst[i] = {std::cos(phase[i]) * magnitude[i], std::sin(phase[i]) * magnitude[i]};
  return StatusOk;
}

StatusCode PolarToCart16Fixed(const Int16* magnitude, const Int16* phase, int phaseFixedPoint, ComplexInt16* dst,
                              int len) {
  if (StatusCode status = CheckVectors(len, magnitude, phase, dst)) return status;
  if (UInt32(phaseFixedPoint) > 15) return StatusBadLength;
  const Float64 factor = PowerOfTwo(-phaseFixedPoint);
  ForEachSineCosine(
      len, [phase, factor](size_t i) { return phase[i] * factor; },
      [&](size_t i, Float64 sine, Float64 cosine) {
        const Float64 m = magnitude[i];
        dst[i] = {RoundSaturate<Int16, TowardZero>(m * cosine), RoundSaturate<Int16, TowardZero>(m * sine)};
      });
  return StatusOk;
}

StatusCode PolarToCart32Fixed(const Int32* magnitude, const Int32* phase, int phaseFixedPoint, ComplexInt32* dst,
                              int len) {
  if (StatusCode status = CheckVectors(len, magnitude, phase, dst)) return status;
  if (UInt32(phaseFixedPoint) > 31) return StatusBadLength;
  const Float64 factor = PowerOfTwo(-phaseFixedPoint);
  for (int i = 0; i < len; ++i) {
    const Float64 p = phase[i] * factor, m = magnitude[i];
    dst[i] = {RoundSaturate<Int32, TowardZero>(m * std::cos(p)), RoundSaturate<Int32, TowardZero>(m * std::sin(p))};
  }
  return StatusOk;
}

/// The phase factor f = 2^-s reduced once a call: f = (4j + quadrant)·π/2 + rest, |rest| <= π/4, to better than
/// 2^-77. A phase x·f is then (x·quadrant) quarter turns and x·rest, with |x·rest| below 2^15.
struct ReducedFactor {
  explicit ReducedFactor(Float64 factor) {
    Float64 parts[2];
    quadrant = VecTrigReduce(factor, parts);
    rest = parts[0];
  }
  Int32 quadrant;
  Float64 rest;
};

/// Whether both parts of m·(cos p, sin p), p = x·f, lie beyond ±32768·(1 + 2^-20), and then the signs of the two,
/// +1 or -1. x·rest, rounded once (an error below 2^-38), is reduced by multiples of π/2 to r, |r| <= π/4, and the
/// parts are ±m·cos r and ±m·sin r by the quadrant, with |sin r| >= |r|·(1 - r²/6) and cos r >= 1 - r²/2. The bounds
/// give away 2^-32 for the errors of r, and the margin covers the error of the standard functions, whose products
/// then round beyond ±32767.5 as well.
bool BothSaturate(Int16 x, const ReducedFactor& factor, Float64 m, Float64& cosineSign, Float64& sineSign) {
  constexpr Float64 Slack = 0x1p-32;
  Float64 r[2];
  const Int32 q = (VecTrigReduce(x * factor.rest, r) + x * factor.quadrant) & 3;
  const Float64 square = r[0] * r[0];
  const Float64 sineBound = std::fabs(r[0]) * (1 - square / 6) - Slack, cosineBound = 1 - square / 2 - Slack;
  if (!(std::min(sineBound, cosineBound) * std::fabs(m) >= 32768 * (1 + 0x1p-20))) return false;
  // cos p is cos r, -sin r, -cos r, sin r in the quadrants 0 to 3, and sin p is sin r, cos r, -sin r, -cos r.
  const Float64 rSign = std::signbit(r[0]) ? -1 : 1, mSign = std::signbit(m) ? -1 : 1;
  cosineSign = mSign * (q == 0 ? 1 : q == 1 ? -rSign : q == 2 ? -1 : rSign);
  sineSign = mSign * (q == 0 ? rSign : q == 1 ? 1 : q == 2 ? -rSign : -1);
  return true;
}

StatusCode PolarToCart16Scaled(const Int16* magnitude, const Int16* phase, ComplexInt16* dst, int len,
                               int magnScaleFactor, int phaseScaleFactor) {
  if (StatusCode status = CheckVectors(len, magnitude, phase, dst)) return status;
  const Float64 magnitudeFactor = PowerOfTwo(-std::clamp(magnScaleFactor, -31, 31));
  const Float64 phaseFactor = PowerOfTwo(-std::clamp(phaseScaleFactor, -31, 31));
  const auto rounded = [](Float64 v) { return RoundSaturate<Int16, AddHalfAndTruncate>(v); };
  const auto standard = [&](Float64 m, Float64 p) {
    return ComplexInt16{rounded(std::cos(p) * m), rounded(std::sin(p) * m)};
  };
  // With a factor of 1 or less, |m| <= 32768: no element can take the shortcut below.
  if (!(magnitudeFactor > 1)) {
    for (int i = 0; i < len; ++i) dst[i] = standard(magnitude[i] * magnitudeFactor, phase[i] * phaseFactor);
    return StatusOk;
  }
  const ReducedFactor reducedFactor(phaseFactor);
  const auto saturated = [](Float64 sign) { return sign > 0 ? Int16{32767} : Int16{-32768}; };
  for (int i = 0; i < len; ++i) {
    const Float64 m = magnitude[i] * magnitudeFactor;
    // Where both parts saturate, the standard functions (slow for large phases) are not needed.
    Float64 cosineSign, sineSign;
    if (std::fabs(m) > 32768 && BothSaturate(phase[i], reducedFactor, m, cosineSign, sineSign)) {
      dst[i] = {saturated(cosineSign), saturated(sineSign)};
    } else {
      dst[i] = standard(m, phase[i] * phaseFactor);
    }
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksMagnitude_32f, Split<FloatMagnitude<Float32, true>>);
VRKS_ENTRY(vrksMagnitude_32fc, Interleaved<FloatMagnitude<Float32, true>>);
VRKS_ENTRY(vrksMagnitude_64f, Split<FloatMagnitude<Float64, true>>);
VRKS_ENTRY(vrksMagnitude_64fc, Interleaved<FloatMagnitude<Float64, true>>);
VRKS_ENTRY(vrksMagnitude_16s32f, Split<FloatMagnitude<Float32, true>>);
VRKS_ENTRY(vrksMagnitude_16sc32f, Interleaved<FloatMagnitude<Float32, true>>);
VRKS_ENTRY(vrksMagnitude_16s_Sfs, Magnitude16ScaledSplit);
VRKS_ENTRY(vrksMagnitude_16sc_Sfs, Magnitude16Scaled);
VRKS_ENTRY(vrksMagnitude_32sc_Sfs, Magnitude32Scaled);
VRKS_ENTRY(vrksMagSquared_32fc64f, Interleaved<FloatMagnitude<Float64, false>>);
VRKS_ENTRY(vrksMagSquared_32sc32s_Sfs, MagSquared32Scaled);
VRKS_ENTRY(vrksPowerSpectr_32f, Split<FloatMagnitude<Float32, false>>);
VRKS_ENTRY(vrksPowerSpectr_32fc, Interleaved<FloatMagnitude<Float32, false>>);
VRKS_ENTRY(vrksPowerSpectr_64f, Split<FloatMagnitude<Float64, false>>);
VRKS_ENTRY(vrksPowerSpectr_64fc, Interleaved<FloatMagnitude<Float64, false>>);
VRKS_ENTRY(vrksPowerSpectr_16s32f, Split<FloatMagnitude<Float32, false>>);
VRKS_ENTRY(vrksPowerSpectr_16sc32f, Interleaved<FloatMagnitude<Float32, false>>);
VRKS_ENTRY(vrksPowerSpectr_16s_Sfs, PowerSpectrum16ScaledSplit);
VRKS_ENTRY(vrksPowerSpectr_16sc_Sfs, PowerSpectrum16Scaled);

VRKS_ENTRY(vrksPhase_32f, Split<FloatPhase<Float32>>);
VRKS_ENTRY(vrksPhase_32fc, Phase32);
VRKS_ENTRY(vrksPhase_64f, Split<FloatPhase<Float64>>);
VRKS_ENTRY(vrksPhase_64fc, Interleaved<FloatPhase<Float64>>);
VRKS_ENTRY(vrksPhase_16s32f, Split<FloatPhase<Float32>>);
VRKS_ENTRY(vrksPhase_16sc32f, Interleaved<FloatPhase<Float32>>);
VRKS_ENTRY(vrksPhase_16s_Sfs, SplitScaled<ScaledPhase<Int16>>);
VRKS_ENTRY(vrksPhase_16sc_Sfs, InterleavedScaled<ScaledPhase<Int16>>);
VRKS_ENTRY(vrksPhase_32sc_Sfs, InterleavedScaled<ScaledPhase<Int32>>);
VRKS_ENTRY(vrksCartToPolar_32f, CartToPolarSplit);
VRKS_ENTRY(vrksCartToPolar_64f, CartToPolarSplit);
VRKS_ENTRY(vrksCartToPolar_32fc, CartToPolar32);
VRKS_ENTRY(vrksCartToPolar_64fc, CartToPolar64);
VRKS_ENTRY(vrksCartToPolar_16sc_Sfs, CartToPolar16Scaled);

VRKS_ENTRY(vrksPolarToCart_32f, PolarToCart32Split);
VRKS_ENTRY(vrksPolarToCart_64f, PolarToCart64Split);
VRKS_ENTRY(vrksPolarToCart_32fc, PolarToCart32);
VRKS_ENTRY(vrksPolarToCart_64fc, PolarToCart64);
VRKS_ENTRY(vrksPolarToCart_16sc_Sfs, PolarToCart16Scaled);
VRKS_ENTRY(vrksPolarToCart_16sc, PolarToCart16Fixed);
VRKS_ENTRY(vrksPolarToCart_32sc, PolarToCart32Fixed);

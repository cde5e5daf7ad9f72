// What the divisions by vectors and by constants share: the loop that notes zero divisors, and the rounding of a
// quotient held in double precision.
#pragma once

#include <array>
#include <tuple>

#include "arith/forms.h"
#include "common/rounding.h"

namespace vrks {

template <class T>
constexpr bool IsZeroDivisor(T d) {
  if constexpr (IsComplex<T>) {
    return d.re == 0 && d.im == 0;
  } else {
    return d == 0;
  }
}

/// Whether any of the integers is 0, a register at a time.
template <std::integral T>
bool AnyZero(const T* values, size_t count) {
  constexpr size_t N = simd::Lanes<T>;
  simd::Vector<T> zeros{};
  size_t i = 0;
  for (; i + N <= count; i += N) zeros |= simd::Vector<T>(simd::Load(values + i) == 0);
  bool zero = simd::Any(zeros);
  for (; i < count; ++i) zero |= values[i] == 0;
  return zero;
}

/// dst[i] = quotient(divisors[i], dividends[i]), each source a pointer or a Constant; the quotient also handles a
/// zero divisor. Returns the status: the warning if a divisor was zero. The divisors are read before anything is
/// written, since the destination may be one of them.
template <class SD, class SA, class D, class Quotient>
StatusCode DivideEach(SD divisors, SA dividends, D* dst, size_t count, Quotient quotient) {
  bool zero = false;
  if constexpr (std::is_pointer_v<SD> && std::integral<std::remove_cvref_t<decltype(divisors[0])>>) {
    zero = AnyZero(divisors, count);
  } else {
    for (size_t i = 0; i < count; ++i) zero |= IsZeroDivisor(divisors[i]);
  }
  if constexpr (requires { Quotient::Wide; }) {
    TransformInRange<simd::Lanes<Float64>, size_t(-1), typename Quotient::Scaled>(
        dst, count, Quotient::Low, Quotient::High, Quotient::Ordinary, Quotient::Wide, divisors, dividends);
  } else {
    Transform(dst, count, quotient, divisors, dividends);
  }
  return zero ? StatusWarnZeroDivisor : StatusOk;
}

/// The result for a zero divisor: the extreme of the dividend's sign, or 0.
template <class T, class W>
constexpr T SaturatedBySign(W dividend) {
  return dividend > 0 ? Highest<T> : dividend < 0 ? Lowest<T> : T{0};
}

/// A quotient rounded through an offset that makes it positive: (q + offset) + 0.5 truncated, less one where that is
/// odd and the sum was an integer, which makes a half go to even. With SingleTie the sum is compared in single
/// precision, so that a value a little above an odd integer also counts as a tie. Every caller has limited q so that
/// the sum lies in [0, 2^17]: a plain conversion truncates it, and the loops around it vectorise.
template <bool SingleTie>
Int32 BiasedRound(Float64 q, Int32 offset) {
  const Float64 y = (q + offset) + 0.5;
  const Int32 n = Int32(y);
  const Float64 compared = SingleTie ? Float64(Float32(y)) : y;
  return n - offset - (n & Int32(compared == n));
}

/// 2^-scaleFactor in single precision: 0 from 150 on and infinite from -128 down.
inline Float32 SinglePowerOfTwo(int scaleFactor) { return std::ldexp(1.0F, -std::clamp(scaleFactor, -200, 200)); }

// The divisions of 8-, 16- and 32-bit integers on whole registers. The elements go to Int32 lanes, a rule gives each
// result in Int32 lanes within the destination's range, and the results are packed back.

/// dst[i] = rule(sources[i]...), with `rule` taking and giving registers of simd::Ints; each source is a pointer to
/// elements of D's size, or a Constant. Everything is loaded before anything is stored, so the destination may be a
/// source.
template <class D, class Rule, class... Sources>
[[gnu::flatten]] void DivideLanes(D* dst, size_t count, Rule rule, Sources... sources) {
  static_assert(((sizeof(ElementOf<Sources>) == sizeof(D)) && ...) && sizeof(D) <= 4);
  TransformBlocks<simd::Lanes<D>>(
      dst, count,
      [rule](D* out, const auto*... in) {
        const auto lanes = std::tuple{detail::WidenTo<Int32>(simd::Load(in))...};
        constexpr size_t R = sizeof(Int32) / sizeof(D);
        std::array<simd::Ints, R> results;
        for (size_t r = 0; r < R; ++r) {
          results[r] = std::apply([&](const auto&... source) { return rule(source[r]...); }, lanes);
        }
        simd::Store(out, detail::Narrowed<D, false, true>(results));
      },
      sources...);
}

namespace lanes {

using simd::Doubles, simd::Floats, simd::Ints;

[[gnu::always_inline]] inline simd::Halves<Doubles> Times(simd::Halves<Doubles> v, Float64 factor) {
  return {v.low * factor, v.high * factor};
}

/// Single-precision values of doubles, and back: the rules that round a quotient to single precision first.
[[gnu::always_inline]] inline simd::Halves<Doubles> ThroughSingle(simd::Halves<Doubles> v, Float32 low, Float32 high) {
  const Floats single =
      simd::Min(simd::Max(simd::ToFloats(v.low, v.high), simd::Broadcast<Floats>(low)), simd::Broadcast<Floats>(high));
  return simd::ToDoubles(single);
}

/// BiasedRound<true> lane by lane. An offset of 0 adds nothing: q + 0 is q, or +0 for -0, which adds 0.5 alike.
template <Int32 Offset>
[[gnu::always_inline]] inline Ints BiasedRound(simd::Halves<Doubles> q) {
  if constexpr (Offset != 0) q = {q.low + Float64{Offset}, q.high + Float64{Offset}};
  const Doubles low = q.low + 0.5, high = q.high + 0.5;
  const Ints n = simd::TruncateToInts(low, high);
  const Ints tie = Ints(simd::ToFloats(low, high) == simd::ToFloats(n));
  return n - Offset - (n & tie & 1);
}

/// Doubles rounded to Int32 lanes as Rounding::ToInt32 rounds one.
template <class Rounding>
[[gnu::always_inline]] inline Ints Rounded(Doubles low, Doubles high) {
  if constexpr (std::same_as<Rounding, HalfToEven>) {
    return simd::RoundToInts(low, high);
  } else if constexpr (std::same_as<Rounding, TowardZero>) {
    return simd::TruncateToInts(low, high);
  } else {
    static_assert(std::same_as<Rounding, HalfAway>);
    return simd::TruncateToInts(HalfAway::Biased(low), HalfAway::Biased(high));
  }
}

/// The extreme of T of each lane's sign, or 0.
template <class T>
[[gnu::always_inline]] inline Ints SaturatedBySign(Ints v) {
  return (Ints(v > 0) & Int32{Highest<T>}) | (Ints(v < 0) & Int32{Lowest<T>});
}

/// The quotient, or the result for a zero divisor in every lane where the divisor is 0.
template <class T>
[[gnu::always_inline]] inline Ints ZeroDivisorsSaturated(Ints divisor, Ints dividend, Ints quotient) {
  return divisor == 0 ? SaturatedBySign<T>(dividend) : quotient;
}

}  // namespace lanes

/// a / d for floats: a zero divisor of either sign gives ±∞ by the dividend's sign, or the default NaN.
template <std::floating_point T>
T FloatQuotient(T d, T a) {
  if (d == 0)
    return a > 0 ? std::numeric_limits<T>::infinity() : a < 0 ? -std::numeric_limits<T>::infinity() : DefaultNaN<T>;
  return a / d;
}

/// (a · conj d) / |d|², written once for double precision and for the extended range.
template <class N>
Parts<N> ComplexQuotient(Parts<N> d, Parts<N> a) {
  const N r = 1.0 / (Unfused(d.re, d.re) + Unfused(d.im, d.im));
  return {(Unfused(d.re, a.re) + Unfused(d.im, a.im)) * r, (Unfused(d.re, a.im) - Unfused(d.im, a.re)) * r};
}

/// Whether a part is too large or too small for the quotient to stay in the range of a double.
inline bool OutOfRange(Float64 part) {
  const Float64 m = std::fabs(part);
  return m != 0 && (m < 0x1p-250 || m > 0x1p250);
}

/// The quotient in the extended range, out of line, so that the ordinary one stays in the loop.
[[gnu::noinline]] inline ComplexFloat64 ExtendedQuotient(ComplexFloat64 d, ComplexFloat64 a) {
  const Parts<ExtendedFloat> q = ComplexQuotient<ExtendedFloat>({d.re, d.im}, {a.re, a.im});
  return {Float64(q.re), Float64(q.im)};
}

template <IsComplex T>
[[gnu::always_inline]] inline T ComplexFloatQuotient(T d, T a) {
  if (IsZeroDivisor(d)) return {DefaultNaN<Part<T>>, DefaultNaN<Part<T>>};
  if constexpr (std::same_as<T, ComplexFloat64>) {
    if (OutOfRange(d.re) || OutOfRange(d.im) || OutOfRange(a.re) || OutOfRange(a.im)) [[unlikely]] {
      return ExtendedQuotient(d, a);
    }
  }
  const Parts<Float64> q = ComplexQuotient<Float64>({d.re, d.im}, {a.re, a.im});
  return {Part<T>(q.re), Part<T>(q.im)};
}

/// The Float64 complex quotient of Lanes<Float64> elements as registers of split parts, for DivideEach. Ordinary: in
/// double precision, for parts within 2^±250, where every intermediate is normal. Wide: divisor and dividend scaled
/// to the binade of 1, so that |d|² lies in [1, 8); doubtful where an operand is, or where a numerator cancels below
/// 2^-960, whose product with the reciprocal could be subnormal.
struct ComplexFloat64Quotient {
  using V = simd::Doubles;
  static constexpr Float64 Low = 0x1p-250, High = 0x1p250;

  [[gnu::always_inline]] static Parts<V> ZeroDivisorsNaN(Parts<V> d, Parts<V> q) {
    const auto zero = Both(d.re == V{}, d.im == V{});
    const V nan = simd::Broadcast<V>(DefaultNaN<Float64>);
    return {Select(zero, nan, q.re), Select(zero, nan, q.im)};
  }

  static constexpr auto Ordinary = [](ComplexFloat64* dst, const ComplexFloat64* d, const ComplexFloat64* a) {
    const Parts<V> x = LoadSplit(d);
    StoreSplit(dst, ZeroDivisorsNaN(x, ComplexQuotient<V>(x, LoadSplit(a))));
  };

  static constexpr auto Wide = [](ComplexFloat64* dst, const ComplexFloat64* d, const ComplexFloat64* a) {
    const Parts<V> x = LoadSplit(d);
    const ScaledOperand<V> divisor(x), dividend(LoadSplit(a));
    const Parts<V>& p = divisor.parts;
    const Parts<V>& q = dividend.parts;
    const Parts<V> numerator = {p.re * q.re + p.im * q.im, p.re * q.im - p.im * q.re};
    const auto cancelled = [](V n) { return Both(Magnitude(n) < V{} + 0x1p-960, n != V{}); };
    const auto doubtful =
        Either(Either(divisor.doubtful, dividend.doubtful), Either(cancelled(numerator.re), cancelled(numerator.im)));
    if (simd::Any(doubtful)) [[unlikely]] {
      for (size_t k = 0; k < simd::Lanes<Float64>; ++k) dst[k] = ComplexFloatQuotient(d[k], a[k]);
      return;
    }
    const V r = 1.0 / (p.re * p.re + p.im * p.im);
    const Rescaling<V> scale(dividend.exponent - divisor.exponent);
    StoreSplit(dst, ZeroDivisorsNaN(x, {scale.Times(numerator.re * r), scale.Times(numerator.im * r)}));
  };

  /// A block whose divisors and dividends each take one scaling (SpanScaling) under which the squares and products of
  /// parts are normal: the quotient of the scaled parts, rounded once into the range of a double. By Cauchy-Schwarz
  /// each part of the quotient is at most |a| / |d| but for rounding, which bounds it; a register in which one is
  /// subnormal, and so rounded to fewer bits, goes through Wide.
  struct Scaled {
    explicit Scaled(const std::array<Span, 2>& spans)
        : d(spans[0]),
          a(spans[1]),
          bound(a.high - a.k - (d.low - d.k) + 2),
          valid(d.Normal() && a.Normal() && ProductsNormal(d, a) && bound <= 1023 &&
                (d.empty || (2 * (d.low - d.k) >= -1022 && 2 * (d.high - d.k + 1) + 1 <= 1022))),
          dFactor(d.Factor()),
          aFactor(a.Factor()),
          scale(a.k - d.k, bound) {}

    [[gnu::always_inline]] void operator()(ComplexFloat64* dst, const ComplexFloat64* divisors,
                                           const ComplexFloat64* dividends) const {
      const Parts<V> x = LoadSplit(divisors), y = LoadSplit(dividends);
      const Parts<V> u = {d.Of<true>(x.re, dFactor), d.Of<true>(x.im, dFactor)};
      const Parts<V> q = ComplexQuotient<V>(u, {a.Of<true>(y.re, aFactor), a.Of<true>(y.im, aFactor)});
      const auto subnormal = [](V n) { return Both(Magnitude(n) < V{} + 0x1p-1022, n != V{}); };
      if (simd::Any(Either(subnormal(q.re), subnormal(q.im)))) [[unlikely]] {
        Wide(dst, divisors, dividends);
        return;
      }
      StoreSplit(dst, ZeroDivisorsNaN(u, {scale.Times(q.re), scale.Times(q.im)}));
    }

    SpanScaling d, a;
    int bound;
    bool valid;
    Float64 dFactor, aFactor;
    CommonRescaling scale;
  };

  ComplexFloat64 operator()(ComplexFloat64 d, ComplexFloat64 a) const { return ComplexFloatQuotient(d, a); }
};

template <class T>
auto QuotientOf() {
  if constexpr (std::same_as<T, ComplexFloat64>) {
    return ComplexFloat64Quotient{};
  } else if constexpr (IsComplex<T>) {
    return [](T d, T a) { return ComplexFloatQuotient(d, a); };
  } else {
    return [](T d, T a) { return FloatQuotient(d, a); };
  }
}

}  // namespace vrks

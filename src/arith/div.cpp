#include "arith/arith.h"
#include "arith/division.h"
#include "common/entry.h"
#include "vrks/arith.h"

namespace vrks {
namespace {

template <class T>
StatusCode DivFloat(const T* divisors, const T* dividends, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, divisors, dividends, dst)) return status;
  return DivideEach(divisors, dividends, dst, size_t(len), QuotientOf<T>());
}

template <class T>
StatusCode DivFloat(const T* divisors, T* srcDst, int len) {
  return DivFloat(divisors, srcDst, srcDst, len);
}

/// val / x; a val of -0 divides as +0.
StatusCode DivCRevFloat(const Float32* src, Float32 val, Float32* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  return DivideEach(src, Constant{val == 0 ? 0.0F : val}, dst, size_t(len), QuotientOf<Float32>());
}

StatusCode DivCRevFloat(Float32 val, Float32* srcDst, int len) { return DivCRevFloat(srcDst, val, srcDst, len); }

/// The scaled integer divisions: quotientFor(scaleFactor) gives the quotient of one element, zero divisors included.
template <auto QuotientFor, class T, class A, class D>
StatusCode DivInteger(const T* divisors, const A* dividends, D* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, divisors, dividends, dst)) return status;
  return DivideEach(divisors, dividends, dst, size_t(len), QuotientFor(scaleFactor));
}

template <auto QuotientFor, class T>
StatusCode DivInteger(const T* divisors, T* srcDst, int len, int scaleFactor) {
  return DivInteger<QuotientFor>(divisors, srcDst, srcDst, len, scaleFactor);
}

/// Exactly rounded by `Rounding`: no quotient of such operands lies nearer a rounding boundary than the error of its
/// double-precision value. Scale factors beyond ±64 give what ±64 gives.
template <class T, class Rounding = HalfToEven>
auto ExactQuotient(int scaleFactor) {
  const Float64 scale = PowerOfTwo(-std::clamp(scaleFactor, -64, 64));
  return [scale](auto d, auto a) {
    if (d == 0) return SaturatedBySign<T>(a);
    return RoundSaturate<T, Rounding>(a * scale / d);
  };
}

/// The same on whole registers.
template <class T, class Rounding>
auto ExactQuotientLanes(int scaleFactor) {
  const Float64 scale = PowerOfTwo(-std::clamp(scaleFactor, -64, 64));
  return [scale](simd::Ints d, simd::Ints a) {
    using simd::Doubles;
    const simd::Halves<Doubles> x = simd::ToDoubles(a), y = simd::ToDoubles(d);
    const auto limited = [scale](Doubles dividend, Doubles divisor) {
      return simd::Min(simd::Max(dividend * scale / divisor, simd::Broadcast<Doubles>(Lowest<T>)),
                       simd::Broadcast<Doubles>(Highest<T>));
    };
    return lanes::ZeroDivisorsSaturated<T>(d, a,
                                           lanes::Rounded<Rounding>(limited(x.low, y.low), limited(x.high, y.high)));
  };
}

/// Int16 quotients through the single-precision scale, rounded with the single tie test. From scale factor 1 on, the
/// double-precision quotient is rounded. Up to 0 it is rounded to single precision first, which gives the
/// single-precision quotient of a · 2^-sf and d: no quotient of such operands lies nearer a midpoint of single
/// precision than 2^-53 of it, so rounding it twice gives what rounding it once does.
template <bool Positive>
auto Int16QuotientWith(Float32 scale) {
  return [scale](simd::Ints d, simd::Ints a) {
    simd::Halves<simd::Doubles> q;
    if constexpr (Positive) {
      const simd::Halves<simd::Doubles> x = simd::ToDoubles(a), y = simd::ToDoubles(d);
      q = {x.low * Float64{scale} / y.low, x.high * Float64{scale} / y.high};
    } else {
      const simd::Floats single = simd::ToFloats(a) * scale / simd::ToFloats(d);
      q = simd::ToDoubles(simd::Min(simd::Max(single, simd::Broadcast<simd::Floats>(-32768.0F)),
                                    simd::Broadcast<simd::Floats>(32767.0F)));
    }
    return lanes::BiasedRound<32768>(q);
  };
}

/// UInt8 quotients in single precision, which round as the exact ones: a · 2^-sf is exact, and a quotient that is not
/// a tie lies at least 1 / (2^(sf + 1) · 255) from one, more than the rounding error of a single below 256. Scale
/// factors beyond ±64 give what ±64 gives.
auto UInt8Quotient(Float32 scale) {
  return [scale](simd::Ints d, simd::Ints a) {
    const simd::Floats q = simd::ToFloats(a) * scale / simd::ToFloats(d);
    const simd::Ints rounded = simd::RoundToInts(simd::Min(q, simd::Broadcast<simd::Floats>(255.0F)));
    return rounded;
  };
}

/// Int32 quotients in double precision, limited to Int32, then rounded half to even on the double: ±0.5 added and
/// the sum truncated, one less in magnitude where that is odd and the sum was an integer.
auto Int32Quotient(Float64 scale) {
  return [scale](simd::Ints d, simd::Ints a) {
    using simd::Doubles, simd::Ints;
    const simd::Halves<Doubles> x = simd::ToDoubles(a), y = simd::ToDoubles(d);
    const auto biased = [scale](Doubles dividend, Doubles divisor) {
      const Doubles q = simd::Min(simd::Max(dividend * scale / divisor, simd::Broadcast<Doubles>(-2147483648.0)),
                                  simd::Broadcast<Doubles>(2147483647.0));
      using Bits = simd::Vector<Int64>;
      const Doubles half =
          Doubles(Bits(simd::Broadcast<Doubles>(0.5)) | (Bits(q) & Bits(simd::Broadcast<Doubles>(-0.0))));
      return q + half;
    };
    const Doubles low = biased(x.low, y.low), high = biased(x.high, y.high);
    const Ints n = simd::TruncateToInts(low, high);
    const simd::Halves<Doubles> truncated = simd::ToDoubles(n);
    const Ints exact = simd::Evens(Ints(truncated.low == low), Ints(truncated.high == high));
    // One toward zero: -1 for the positive and +1 for the negative.
    const Ints step = (Ints(n < 0) & 2) - 1;
    const Ints rounded = n + (exact & -(n & 1) & step);
    return rounded;
  };
}

/// UInt16 quotients with 16 fraction bits, rounded half to even on those bits: Q = floor(a · 2^(16 - sf) / d), and
/// Q / 2^16 rounded by the conversion. Below 2^33 the double-precision quotient lies within 2^-20 of the exact one,
/// nearer than any fraction k / d, so that its floor is Q; above, the result is 65535. Scale factors beyond -32 … 17
/// give what those give: 65535, and 0.
auto UInt16Quotient(int scaleFactor) {
  const Float64 scale = PowerOfTwo(16 - std::clamp(scaleFactor, -32, 17));
  return [scale](simd::Ints d, simd::Ints a) {
    using simd::Doubles;
    using Bits = simd::Vector<Int64>;
    const simd::Halves<Doubles> x = simd::ToDoubles(a), y = simd::ToDoubles(d);
    const auto fraction = [scale](Doubles dividend, Doubles divisor) {
      const Doubles t = simd::Min(dividend * scale / divisor, simd::Broadcast<Doubles>(0x1p32));
      const Doubles nearest = (t + 0x1p52) - 0x1p52;
      const Doubles floor = nearest - Doubles(Bits(nearest > t) & Bits(simd::Broadcast<Doubles>(1.0)));
      return floor * 0x1p-16;
    };
    const simd::Ints rounded = simd::Min(simd::RoundToInts(fraction(x.low, y.low), fraction(x.high, y.high)),
                                         simd::Broadcast<simd::Ints>(65535));
    return rounded;
  };
}

/// dst[i] = quotient(divisors[i], dividends[i]) on whole registers, and the result of a zero divisor where one is 0:
/// a call without one leaves out the selection. Returns whether one was.
template <class D, class Quotient, class SA>
bool DivideLanesOrZero(const D* divisors, SA dividends, D* dst, size_t count, Quotient quotient) {
  const bool zero = AnyZero(divisors, count);
  if (zero) {
    DivideLanes(
        dst, count,
        [quotient](simd::Ints d, simd::Ints a) { return lanes::ZeroDivisorsSaturated<D>(d, a, quotient(d, a)); },
        divisors, dividends);
  } else {
    DivideLanes(dst, count, quotient, divisors, dividends);
  }
  return zero;
}

/// The scale factors for which a division is computed; beyond them a result depends only on the signs.
struct ComputedRange {
  int lowest, highest;
  bool Holds(int scaleFactor) const { return scaleFactor >= lowest && scaleFactor <= highest; }
};

/// Below the range the limit of the quotient's sign, 0 above it; a zero divisor gives its own result.
template <class T>
auto BeyondRange(int scaleFactor) {
  return [below = scaleFactor < 0](simd::Ints d, simd::Ints a) {
    using simd::Ints;
    const Ints nonzero = Ints(a != 0) & Int32{below ? -1 : 0};
    const Ints negative = Ints((a ^ d) < 0) & nonzero;
    const Ints bySign = (nonzero & ~negative & Int32{Highest<T>}) | (negative & Int32{Lowest<T>});
    return bySign;
  };
}

/// The divisions of 8-, 16- and 32-bit integers on whole registers.
template <class T>
StatusCode DivLanes(const T* divisors, const T* dividends, T* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, divisors, dividends, dst)) return status;
  const auto divide = [&](auto quotient) { return DivideLanesOrZero(divisors, dividends, dst, size_t(len), quotient); };
  constexpr ComputedRange Range = std::same_as<T, UInt8>   ? ComputedRange{-15, 8}
                                  : std::same_as<T, Int32> ? ComputedRange{-62, 32}
                                                           : ComputedRange{-31, 16};
  bool zero;
  if (!Range.Holds(scaleFactor)) {
    zero = divide(BeyondRange<T>(scaleFactor));
  } else if constexpr (std::same_as<T, UInt8>) {
    zero = divide(UInt8Quotient(SinglePowerOfTwo(scaleFactor)));
  } else if constexpr (std::same_as<T, UInt16>) {
    zero = divide(UInt16Quotient(scaleFactor));
  } else if constexpr (std::same_as<T, Int32>) {
    zero = divide(Int32Quotient(PowerOfTwo(-scaleFactor)));
  } else if (scaleFactor > 0) {
    zero = divide(Int16QuotientWith<true>(SinglePowerOfTwo(scaleFactor)));
  } else {
    zero = divide(Int16QuotientWith<false>(SinglePowerOfTwo(scaleFactor)));
  }
  return zero ? StatusWarnZeroDivisor : StatusOk;
}

template <class T>
StatusCode DivLanes(const T* divisors, T* srcDst, int len, int scaleFactor) {
  return DivLanes(divisors, srcDst, srcDst, len, scaleFactor);
}

StatusCode DivCRevUInt16(const UInt16* src, UInt16 val, UInt16* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  return DivideLanesOrZero(src, Constant{val}, dst, size_t(len), UInt16Quotient(0)) ? StatusWarnZeroDivisor : StatusOk;
}

StatusCode DivCRevUInt16(UInt16 val, UInt16* srcDst, int len) { return DivCRevUInt16(srcDst, val, srcDst, len); }

/// (a · conj d) / |d|² per part, with 2^-scaleFactor / |d|² formed once in double. A zero divisor gives (0, 0).
auto ComplexInt16Quotient(int scaleFactor) {
  const Float64 scale = PowerOfTwo(-std::clamp(scaleFactor, -64, 64));
  return [scale](ComplexInt16 d, ComplexInt16 a) -> ComplexInt16 {
    const Float64 norm = Float64(d.re) * d.re + Float64(d.im) * d.im;
    if (norm == 0) return {};
    const Float64 g = scale / norm;
    const auto part = [](Float64 q) {
      return Int16(q < -32768 ? -32768 : q > 32767 ? 32767 : BiasedRound<false>(q, 32768));
    };
    return {part((Float64(d.re) * a.re + Float64(d.im) * a.im) * g),
            part((Float64(d.re) * a.im - Float64(d.im) * a.re) * g)};
  };
}

/// With a RoundMode, which is checked after the pointers and the count.
template <class T>
StatusCode DivRound(const T* divisors, const T* dividends, T* dst, int len, int rndMode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, divisors, dividends, dst)) return status;
  if (rndMode != RoundTowardZero && rndMode != RoundNearestEven && rndMode != RoundHalfAway) return StatusBadRoundMode;
  const auto divide = [&](auto quotient) { return DivideLanesOrZero(divisors, dividends, dst, size_t(len), quotient); };
  constexpr ComputedRange Range = std::same_as<T, UInt8>   ? ComputedRange{-15, 8}
                                  : std::same_as<T, Int16> ? ComputedRange{-30, 16}
                                                           : ComputedRange{-31, 16};
  if (!Range.Holds(scaleFactor)) return divide(BeyondRange<T>(scaleFactor)) ? StatusWarnZeroDivisor : StatusOk;
  const bool zero = WithRoundMode(
      rndMode, [&](auto rounding) { return divide(ExactQuotientLanes<T, decltype(rounding)>(scaleFactor)); });
  return zero ? StatusWarnZeroDivisor : StatusOk;
}

template <class T>
StatusCode DivRound(const T* divisors, T* srcDst, int len, int rndMode, int scaleFactor) {
  return DivRound(divisors, srcDst, srcDst, len, rndMode, scaleFactor);
}

}  // namespace

bool Div(const Float32* divisors, const Float32* dividends, Float32* dst, size_t count) {
  return DivideEach(divisors, dividends, dst, count, QuotientOf<Float32>()) != StatusOk;
}
bool Div(const Float64* divisors, const Float64* dividends, Float64* dst, size_t count) {
  return DivideEach(divisors, dividends, dst, count, QuotientOf<Float64>()) != StatusOk;
}

}  // namespace vrks

VRKS_ENTRY(vrksDiv_8u_Sfs, DivLanes);
VRKS_ENTRY(vrksDiv_8u_ISfs, DivLanes);
VRKS_ENTRY(vrksDiv_16s_Sfs, DivLanes);
VRKS_ENTRY(vrksDiv_16s_ISfs, DivLanes);
VRKS_ENTRY(vrksDiv_16sc_Sfs, DivInteger<ComplexInt16Quotient>);
VRKS_ENTRY(vrksDiv_16sc_ISfs, DivInteger<ComplexInt16Quotient>);
VRKS_ENTRY(vrksDiv_16u_Sfs, DivLanes);
VRKS_ENTRY(vrksDiv_16u_ISfs, DivLanes);
VRKS_ENTRY(vrksDiv_32s_Sfs, DivLanes);
VRKS_ENTRY(vrksDiv_32s_ISfs, DivLanes);
VRKS_ENTRY(vrksDiv_32s16s_Sfs, DivInteger<ExactQuotient<Int16>>);
VRKS_ENTRY(vrksDiv_32f, DivFloat);
VRKS_ENTRY(vrksDiv_32f_I, DivFloat);
VRKS_ENTRY(vrksDiv_32fc, DivFloat);
VRKS_ENTRY(vrksDiv_32fc_I, DivFloat);
VRKS_ENTRY(vrksDiv_64f, DivFloat);
VRKS_ENTRY(vrksDiv_64f_I, DivFloat);
VRKS_ENTRY(vrksDiv_64fc, DivFloat);
VRKS_ENTRY(vrksDiv_64fc_I, DivFloat);
VRKS_ENTRY(vrksDivCRev_16u, DivCRevUInt16);
VRKS_ENTRY(vrksDivCRev_16u_I, DivCRevUInt16);
VRKS_ENTRY(vrksDivCRev_32f, DivCRevFloat);
VRKS_ENTRY(vrksDivCRev_32f_I, DivCRevFloat);
VRKS_ENTRY(vrksDiv_Round_8u_Sfs, DivRound);
VRKS_ENTRY(vrksDiv_Round_8u_ISfs, DivRound);
VRKS_ENTRY(vrksDiv_Round_16s_Sfs, DivRound);
VRKS_ENTRY(vrksDiv_Round_16s_ISfs, DivRound);
VRKS_ENTRY(vrksDiv_Round_16u_Sfs, DivRound);
VRKS_ENTRY(vrksDiv_Round_16u_ISfs, DivRound);

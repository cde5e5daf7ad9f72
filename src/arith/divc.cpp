#include <algorithm>
#include <array>
#include <bit>

#include "arith/arith.h"
#include "arith/division.h"
#include "common/entry.h"
#include "vrks/arith.h"

namespace vrks {
namespace {

/// x · (1 / val), the reciprocal rounded to T. Where it overflows, each element is divided instead.
template <std::floating_point T>
StatusCode DivCFloat(const T* src, T val, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (val == 0) return StatusZeroDivisor;
  const T factor = T(1) / val;
  if (std::isinf(factor)) {
    DivideEach(Constant{val}, src, dst, size_t(len), QuotientOf<T>());
  } else {
    MulC(src, factor, dst, size_t(len));
  }
  return StatusOk;
}

/// The reciprocal conj(val) / |val|², each part rounded to the element's part type.
template <IsComplex T>
T Reciprocal(T val) {
  if constexpr (std::same_as<T, ComplexFloat64>) {
    if (OutOfRange(val.re) || OutOfRange(val.im)) {
      const ExtendedFloat re = val.re, im = val.im;
      const ExtendedFloat r = ExtendedFloat(1.0) / (re * re + im * im);
      return {Float64(re * r), Float64(-(im * r))};
    }
  }
  const Float64 re = val.re, im = val.im;
  const Float64 r = 1.0 / (Unfused(re, re) + Unfused(im, im));
  return {Part<T>(re * r), Part<T>(-(im * r))};
}

template <IsComplex T>
StatusCode DivCFloat(const T* src, T val, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (IsZeroDivisor(val)) return StatusZeroDivisor;
  const T factor = Reciprocal(val);
  if (std::isinf(factor.re) || std::isinf(factor.im)) {
    DivideEach(Constant{val}, src, dst, size_t(len), QuotientOf<T>());
  } else {
    CombineUnchecked<Product>(Constant{factor}, src, dst, size_t(len));
  }
  return StatusOk;
}

/// The in-place forms of all but the Int64 division.
template <class T, class... Scaling>
StatusCode DivCFloat(T val, T* srcDst, int len) {
  return DivCFloat(srcDst, val, srcDst, len);
}

template <auto Body, class T>
StatusCode InPlace(T val, T* srcDst, int len, int scaleFactor) {
  return Body(srcDst, val, srcDst, len, scaleFactor);
}

/// Int16: by the single-precision reciprocal of val · 2^scaleFactor, with the single tie test.
StatusCode DivCInt16(const Int16* src, Int16 val, Int16* dst, int len, int scaleFactor) {
  using simd::Ints;
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (val == 0) return StatusZeroDivisor;
  const Int64 shift = Int64{scaleFactor} + std::countr_zero(UInt16(val));
  if (val > 0 && std::has_single_bit(UInt16(val)) && shift <= 8) {
    // x · 2^-shift, exact: a result that is not a tie lies at least 2^-8 from one, outside the single tie test's
    // reach (2^-9 at most), so the rule is the integer one.
    CombineUnchecked<Product>(Constant{Int16{1}}, src, dst, size_t(len), shift);
    return StatusOk;
  }
  const Float32 scale = SinglePowerOfTwo(scaleFactor);
  const Float64 f = Float64{scale} / val;
  const Float64 factor = Float32(f);
  const bool inRange = f >= Float64{-0.9999F} && factor <= 1;
  // The rule is chosen once; beyond the range a quotient is limited to it before it is rounded, which gives the
  // saturated value without a branch on the element.
  if (std::fabs(factor) < 0x1p-16) {
    // Every quotient lies within ±0.5, and every result is 0.
    Zero(dst, size_t(len));
    return StatusOk;
  }
  // From a factor of 2^15 on, every element but 0 saturates by its sign and val's.
  if (std::isinf(scale) || std::fabs(factor) >= 32768) {
    DivideLanes(
        dst, size_t(len), [val](Ints x) { return lanes::SaturatedBySign<Int16>(val > 0 ? x : -x); }, src);
  } else if (inRange) {
    DivideLanes(
        dst, size_t(len),
        [factor](Ints x) { return lanes::BiasedRound<32768>(lanes::Times(simd::ToDoubles(x), factor)); }, src);
  } else {
    DivideLanes(
        dst, size_t(len),
        [factor](Ints x) {
          const auto q = lanes::ThroughSingle(lanes::Times(simd::ToDoubles(x), factor), -32768.0F, 32767.0F);
          return lanes::BiasedRound<32768>(q);
        },
        src);
  }
  return StatusOk;
}

/// UInt16: by 1 / val times 2^-scaleFactor in single precision; a val of 1 follows the integer rule.
StatusCode DivCUInt16(const UInt16* src, UInt16 val, UInt16* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (val == 0) return StatusZeroDivisor;
  if (val == 1) {
    // The rounding shifts go through the integer loop; up to scale factor 0 the compiler vectorises the rule well.
    if (scaleFactor > 0) {
      CombineUnchecked<Product>(Constant{UInt16{1}}, src, dst, size_t(len), scaleFactor);
    } else {
      WithScaling<UInt16, Int32>(scaleFactor, [&](auto scale) {
        Transform(
            dst, size_t(len), [scale](UInt16 x) { return scale(Int32{x}); }, src);
      });
    }
    return StatusOk;
  }
  const Float64 factor = Float32(std::ldexp(1.0 / val, -std::clamp(scaleFactor, -64, 64)));
  // A quotient above 65535 is limited to it, which rounds to 65535; from scale factor 1 on none is.
  DivideLanes(
      dst, size_t(len),
      [factor](simd::Ints x) {
        const auto q = lanes::Times(simd::ToDoubles(x), factor);
        const simd::Doubles limit = simd::Broadcast<simd::Doubles>(65535);
        return lanes::BiasedRound<0>({simd::Min(q.low, limit), simd::Min(q.high, limit)});
      },
      src);
  return StatusOk;
}

/// The elements for which the single-precision reciprocal of an effective divisor rounds a tie away from the even
/// neighbour, and the step that brings them back.
struct Correction {
  UInt8 divisor, element;
  Int8 step;
};
constexpr Correction Corrections[] = {{14, 91, -1}, {14, 175, -1}, {14, 203, -1}, {26, 169, -1}, {28, 182, -1},
                                      {30, 75, -1}, {30, 195, -1}, {60, 150, -1}, {122, 183, 1}};
/// The most corrections that one divisor has.
constexpr size_t MostCorrections = 3;

StatusCode DivCUInt8(const UInt8* src, UInt8 val, UInt8* dst, int len, int scaleFactor) {
  using simd::Ints;
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (val == 0) return StatusZeroDivisor;
  if (std::has_single_bit(val)) {
    // x · 2^-shift, exact: below 256 a result that is not a tie lies farther from one than the single tie test
    // reaches, and no power of two has corrections, so the rule is the integer one.
    CombineUnchecked<Product>(Constant{UInt8{1}}, src, dst, size_t(len), Int64{scaleFactor} + std::countr_zero(val));
    return StatusOk;
  }
  // From ±64 on every element gives what it gives at ±64.
  const int sf = std::clamp(scaleFactor, -64, 64);
  const Float64 f = Float64{SinglePowerOfTwo(sf)} / val;
  const Float64 factor = Float32(f);
  const Float64 divisor = sf <= 2 ? std::ldexp(Float64(val), sf) : 0;
  // The corrections of this divisor; the unused ones match no element.
  std::array<Correction, MostCorrections> steps{};
  size_t listed = 0;
  for (const Correction& c : Corrections) {
    if (c.divisor == divisor) steps[listed++] = c;
  }
  const auto quotient = [factor](Ints x) { return lanes::BiasedRound<0>(lanes::Times(simd::ToDoubles(x), factor)); };
  // The rule is chosen once: the corrections are applied only for the few divisors that have them, and a quotient
  // above 255 is limited to it before it is rounded, which gives 255.
  if (factor < 0x1p-9) {
    // Every quotient lies below 0.5, and every result is 0.
    Zero(dst, size_t(len));
  } else if (factor >= 255) {
    // Every element but 0 gives 255.
    DivideLanes(
        dst, size_t(len), [](Ints x) { return (x != 0) & 255; }, src);
  } else if (f > 1) {
    DivideLanes(
        dst, size_t(len),
        [factor](Ints x) {
          return lanes::BiasedRound<0>(lanes::ThroughSingle(lanes::Times(simd::ToDoubles(x), factor), 0, 255));
        },
        src);
  } else if (listed != 0) {
    DivideLanes(
        dst, size_t(len),
        [quotient, steps, listed](Ints x) {
          Ints n = quotient(x);
          for (size_t k = 0; k < MostCorrections; ++k) {
            if (k < listed) n += Ints(x == Int32{steps[k].element}) & Int32{steps[k].step};
          }
          return n;
        },
        src);
  } else {
    DivideLanes(dst, size_t(len), quotient, src);
  }
  return StatusOk;
}

/// ComplexInt16: by w = conj(val) · 2^-scaleFactor / |val|² in double, with the exact tie test. A part whose exact
/// numerator is 0 is 0, whatever residue w leaves.
StatusCode DivCComplexInt16(const ComplexInt16* src, ComplexInt16 val, ComplexInt16* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  const Float64 vr = val.re, vi = val.im;
  const Float64 norm = vr * vr + vi * vi;
  if (norm == 0) return StatusZeroDivisor;
  const Float64 g = PowerOfTwo(-std::clamp(scaleFactor, -64, 64)) / norm;
  const Float64 wr = vr * g, wi = -(vi * g);
  // Limited to the range before rounding, which gives the saturated value, so that no branch depends on the data.
  const auto part = [](Float64 q, Int64 numerator) -> Int16 {
    const Int16 rounded = Int16(BiasedRound<false>(std::clamp(q, -32768.0, 32767.0), 32768));
    return numerator == 0 ? Int16(0) : rounded;
  };
  Transform(
      dst, size_t(len),
      [=](ComplexInt16 x) -> ComplexInt16 {
        const Float64 xr = x.re, xi = x.im;
        // The numerators reach 2^31 at (-32768, -32768): exact in 64 bits.
        return {part(Unfused(wr, xr) - Unfused(wi, xi), Int64{x.re} * val.re + Int64{x.im} * val.im),
                part(Unfused(wi, xr) + Unfused(wr, xi), Int64{x.im} * val.re - Int64{x.re} * val.im)};
      },
      src);
  return StatusOk;
}

/// Int64: by a 63-bit reciprocal of |val|, through the exact product by a constant.
StatusCode DivCInt64(Int64 val, Int64* srcDst, UInt32 len, int scaleFactor) {
  if (StatusCode status = CheckVectorsUnsigned(len, srcDst)) return status;
  if (val == 0) {
    Transform(
        srcDst, len, [](Int64 x) { return SaturatedBySign<Int64>(x); }, srcDst);
    return StatusWarnZeroDivisor;
  }
  if (val == 1 || val == -1) {
    MulCInt64(val, srcDst, len, scaleFactor);
    return StatusOk;
  }
  const UInt64 m = val < 0 ? 0 - UInt64(val) : UInt64(val);
  const int k = int(std::bit_width(m - 1)) - 1;  // the least k with 2^(k+1) >= m
  // floor(2^(k+64) / m) by restoring division; the remainder stays below m <= 2^63.
  UInt64 remainder = UInt64{1} << k, quotient = 0;
  for (int bit = 0; bit < 64; ++bit) {
    remainder <<= 1;
    quotient <<= 1;
    if (remainder >= m) {
      remainder -= m;
      quotient |= 1;
    }
  }
  const Int64 reciprocal = Int64((quotient >> 1) + (quotient & 1));
  MulCInt64(val < 0 ? -reciprocal : reciprocal, srcDst, len, Int64{scaleFactor} + k + 63);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksDivC_8u_Sfs, DivCUInt8);
VRKS_ENTRY(vrksDivC_8u_ISfs, InPlace<DivCUInt8>);
VRKS_ENTRY(vrksDivC_16s_Sfs, DivCInt16);
VRKS_ENTRY(vrksDivC_16s_ISfs, InPlace<DivCInt16>);
VRKS_ENTRY(vrksDivC_16sc_Sfs, DivCComplexInt16);
VRKS_ENTRY(vrksDivC_16sc_ISfs, InPlace<DivCComplexInt16>);
VRKS_ENTRY(vrksDivC_16u_Sfs, DivCUInt16);
VRKS_ENTRY(vrksDivC_16u_ISfs, InPlace<DivCUInt16>);
VRKS_ENTRY(vrksDivC_64s_ISfs, DivCInt64);
VRKS_ENTRY(vrksDivC_32f, DivCFloat);
VRKS_ENTRY(vrksDivC_32f_I, DivCFloat);
VRKS_ENTRY(vrksDivC_32fc, DivCFloat);
VRKS_ENTRY(vrksDivC_32fc_I, DivCFloat);
VRKS_ENTRY(vrksDivC_64f, DivCFloat);
VRKS_ENTRY(vrksDivC_64f_I, DivCFloat);
VRKS_ENTRY(vrksDivC_64fc, DivCFloat);
VRKS_ENTRY(vrksDivC_64fc_I, DivCFloat);

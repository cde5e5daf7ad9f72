/*
 * Multiplies vectors element by element, or by one constant, and binds the results to the exported
 * vrksMul names. The checked functions here test pointers and length, then run loops that check
 * nothing; Mul, MulC and MulCInt64 outside the anonymous namespace are such loops, so their
 * callers must vouch for the arguments. Most entries at the end go to the shared Combine
 * templates, while products with their own rounding, scaling or shortcuts are written out here.
 */
#include <bit>

#include "arith/arith.h"
#include "arith/forms.h"
#include "common/entry.h"
#include "vrks/arith.h"

namespace vrks {
namespace {

/// The real float products by a constant, with the shortcuts that callers rely on.
template <std::floating_point T>
void MulCFloat(const T* src, T val, T* dst, size_t count) {
  // A NaN val fails both comparisons and so reaches the general product.
  if (val == 1) {
    Copy(src, dst, count);
  } else if (val == 0) {
    // -0.0 also compares equal to 0. The source is not read here, so its infinities and NaNs give
    // 0, not the NaN that a real multiplication would produce.
    Zero(dst, count);
  } else {
    CombineUnchecked<Product>(Constant{val}, src, dst, count);
  }
}

template <std::floating_point T>
StatusCode CheckedMulC(const T* src, T val, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  MulC(src, val, dst, size_t(len));
  return StatusOk;
}

// In place: the constant comes first in the argument list, and srcDst serves as both source and
// destination of the form above.
template <std::floating_point T>
StatusCode CheckedMulC(T val, T* srcDst, int len) {
  return CheckedMulC(srcDst, val, srcDst, len);
}

/// The low 32 bits of the product shifted by the scale factor, with no rounding and no saturation in between.
StatusCode MulLow(const Int32* a, const Int32* b, Int32* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, a, b, dst)) return status;
  const auto apply = [&](auto shifted) {
    // The product of two Int32 values is at most 2^62 in magnitude, so Int64 holds it exactly.
    // Going through UInt32 keeps the low half: 65536 · 65536 = 2^32 gives 0 at scale factor 0, but
    // 2^28 at scale factor 4.
    Transform(
        dst, size_t(len), [shifted](Int32 x, Int32 y) { return Int32(UInt32(shifted(Int64{x} * y))); }, a, b);
  };
  // From 63 on the result is 0 for negative products too, although a shift by 62 still gives -1
  // for them. This branch also keeps shift counts of 64 and more, which are undefined, out of the
  // next one.
  if (scaleFactor > 62) {
    Zero(dst, size_t(len));
  } else if (scaleFactor >= 0) {
    // The arithmetic shift rounds toward minus infinity: -3 at scale factor 1 gives -2.
    apply([scaleFactor](Int64 p) { return p >> scaleFactor; });
  } else if (scaleFactor >= -31) {
    // The shift is done unsigned, as bits may be pushed out of the top; only the low 32 bits
    // matter.
    apply([scaleFactor](Int64 p) { return Int64(UInt64(p) << -scaleFactor); });
  } else {
    // A left shift by 32 or more would leave the low 32 bits all zero. Here the result is instead
    // the Int32 limit on the product's side, and 0 only for a zero product.
    apply([](Int64 p) { return p > 0 ? Int64{Highest<Int32>} : p < 0 ? Int64{Lowest<Int32>} : 0; });
  }
  return StatusOk;
}

StatusCode MulCInt64Checked(Int64 val, Int64* srcDst, UInt32 len, int scaleFactor) {
  if (StatusCode status = CheckVectorsUnsigned(len, srcDst)) return status;
  MulCInt64(val, srcDst, len, scaleFactor);
  return StatusOk;
}

/// The constant as ±M · 2^E with an integer M, exactly; infinities and NaNs are split like numbers.
StatusCode MulCByFloat64(Float64 val, Int64* srcDst, UInt32 len, int scaleFactor) {
  if (StatusCode status = CheckVectorsUnsigned(len, srcDst)) return status;
  const UInt64 bits = std::bit_cast<UInt64>(val);
  const Int64 biased = Int64(bits >> 52 & 0x7FF);
  const Int64 fraction = Int64(bits & ((UInt64{1} << 52) - 1));
  // Normal numbers have an implicit leading bit; zero and subnormals (biased == 0) have none and
  // share the exponent -1074.
  const Int64 significand = biased > 0 ? fraction + (Int64{1} << 52) : fraction;
  // 1075 is the exponent bias 1023 plus the 52 fraction bits. For val = 0.5, biased is 1022, so M
  // = 2^52 and E = -53, and x · 2^52 scaled down by 53 bits is x / 2.
  const Int64 exponent = biased > 0 ? biased - 1075 : -1074;
  // A NaN fails val > 0 and so takes the negative significand, whatever its sign bit. The
  // difference is formed in Int64, since an extreme scaleFactor less the exponent could leave the
  // range of int.
  MulCInt64(val > 0 ? significand : -significand, srcDst, len, scaleFactor - exponent);
  return StatusOk;
}

/// p rounded half away from zero, through a bias that is a little larger for odd integer parts, and saturated. Written
/// without a branch or a library call, so that it vectorises: y is a number within the Int16 range (a NaN is set aside
/// first), so plain conversions truncate it exactly.
Int16 RoundBiased(Float64 p, Int16 ifNaN) {
  const bool isNaN = p != p;
  const Float64 y = isNaN ? 0.0 : Float64(Float32(std::clamp(p, -32768.0, 32767.0)));
  // The Float32 just below 1.5 is 1.5 - 2^-23; its integer part is odd, so the larger bias lifts
  // it to exactly 2. Just below 2.5 the integer part is even and the result stays 2.
  const Float64 bias = (Int32(y) & 1) != 0 ? 0.5 + 0x1p-23 : 0.5;
  // No clamp is needed after the bias: 32767 + 0.5 + 2^-23 truncates to 32767, and -32768 - 0.5 to
  // -32768.
  const Int16 rounded = Int16(Int32(y > 0 ? y + bias : y - bias));
  return isNaN ? ifNaN : rounded;
}

// IfNaN is the result for a NaN product, which also arises from infinity times 0. A factor that
// fits single precision makes factor * x exact in Float64, so rounding begins in RoundBiased.
template <Int16 IfNaN>
void MulCToInt16(const Float32* src, Float64 factor, Int16* dst, size_t count) {
  Transform(
      dst, count, [factor](Float32 x) { return RoundBiased(factor * x, IfNaN); }, src);
}

/// The factor val · 2^-scaleFactor is rounded to single precision, unless that would make it infinite.
StatusCode MulCToInt16Scaled(const Float32* src, Float32 val, Int16* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // The clamp keeps the negation from overflowing and changes no result: 2^±400 already takes any
  // finite nonzero val far beyond the range of Float32, up or down.
  const Float64 exact = std::ldexp(Float64{val}, -std::clamp(scaleFactor, -400, 400));
  const Float64 rounded = Float32(exact);
  // With val = 1 and scaleFactor = -130 the factor 2^130 is infinite as a Float32, and x = 0 would
  // become NaN and then 32767. Keeping the exact factor gives 0.
  MulCToInt16<Highest<Int16>>(src, std::isinf(rounded) && !std::isinf(val) ? exact : rounded, dst, size_t(len));
  return StatusOk;
}

StatusCode MulCToInt16Low(const Float32* src, Float32 val, Int16* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  MulCToInt16<Lowest<Int16>>(src, val, dst, size_t(len));
  return StatusOk;
}

}  // namespace

// Int128 holds every product, the largest being 2^126. The scale factor is Int64 because
// MulCByFloat64 adds its exponent to it.
void MulCInt64(Int64 val, Int64* srcDst, UInt32 len, Int64 scaleFactor) {
  WithScaling<Int64, Int128>(scaleFactor, [&](auto scale) {
    Transform(
        srcDst, len, [scale](Int64 v, Int64 x) { return scale(Int128(v) * Int128(x)); }, Constant{val}, srcDst);
  });
}

void MulC(const Float32* src, Float32 val, Float32* dst, size_t count) { MulCFloat(src, val, dst, count); }
void MulC(const Float64* src, Float64 val, Float64* dst, size_t count) { MulCFloat(src, val, dst, count); }

void Mul(const ComplexFloat32* a, const ComplexFloat32* b, ComplexFloat32* dst, size_t count) {
  CombineUnchecked<Product>(a, b, dst, count);
}
void Mul(const ComplexFloat64* a, const ComplexFloat64* b, ComplexFloat64* dst, size_t count) {
  CombineUnchecked<Product>(a, b, dst, count);
}

}  // namespace vrks

// The entries repeat one template name: the arguments in each public declaration select the
// element types and whether the call is scaled or in place.
VRKS_ENTRY(vrksMul_8u_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_8u_ISfs, Combine<Product>);
VRKS_ENTRY(vrksMul_16s_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_16s_ISfs, Combine<Product>);
VRKS_ENTRY(vrksMul_16sc_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_16sc_ISfs, Combine<Product>);
VRKS_ENTRY(vrksMul_16u_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_16u_ISfs, Combine<Product>);
VRKS_ENTRY(vrksMul_32s_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_32s_ISfs, Combine<Product>);
VRKS_ENTRY(vrksMul_32sc_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_32sc_ISfs, Combine<Product>);
VRKS_ENTRY(vrksMul_8u16u, Combine<Product>);
VRKS_ENTRY(vrksMul_16s, Combine<Product>);
VRKS_ENTRY(vrksMul_16s_I, Combine<Product>);
VRKS_ENTRY(vrksMul_16s32s_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_16s32f, Combine<Product>);
VRKS_ENTRY(vrksMul_16u16s_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_32s32sc_Sfs, Combine<Product>);
VRKS_ENTRY(vrksMul_32s32sc_ISfs, Combine<Product>);
VRKS_ENTRY(vrksMul_32f32fc, Combine<Product>);
VRKS_ENTRY(vrksMul_32f32fc_I, Combine<Product>);
VRKS_ENTRY(vrksMul_32f, Combine<Product>);
VRKS_ENTRY(vrksMul_32f_I, Combine<Product>);
VRKS_ENTRY(vrksMul_32fc, Combine<Product>);
VRKS_ENTRY(vrksMul_32fc_I, Combine<Product>);
VRKS_ENTRY(vrksMul_64f, Combine<Product>);
VRKS_ENTRY(vrksMul_64f_I, Combine<Product>);
VRKS_ENTRY(vrksMul_64fc, Combine<Product>);
VRKS_ENTRY(vrksMul_64fc_I, Combine<Product>);
VRKS_ENTRY(vrksMul_Low_32s_Sfs, MulLow);

VRKS_ENTRY(vrksMulC_8u_Sfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_8u_ISfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_16s_Sfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_16s_ISfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_16sc_Sfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_16sc_ISfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_16u_Sfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_16u_ISfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_32s_Sfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_32s_ISfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_32sc_Sfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_32sc_ISfs, CombineC<Product>);
VRKS_ENTRY(vrksMulC_16s_I, CombineC<Product>);
VRKS_ENTRY(vrksMulC_64s_ISfs, MulCInt64Checked);
VRKS_ENTRY(vrksMulC_64f64s_ISfs, MulCByFloat64);
VRKS_ENTRY(vrksMulC_32f16s_Sfs, MulCToInt16Scaled);
// Four arguments select the out-of-place CheckedMulC, three the in-place one.
VRKS_ENTRY(vrksMulC_32f, CheckedMulC);
VRKS_ENTRY(vrksMulC_32f_I, CheckedMulC);
VRKS_ENTRY(vrksMulC_32fc, CombineC<Product>);
VRKS_ENTRY(vrksMulC_32fc_I, CombineC<Product>);
VRKS_ENTRY(vrksMulC_64f, CheckedMulC);
VRKS_ENTRY(vrksMulC_64f_I, CheckedMulC);
VRKS_ENTRY(vrksMulC_64fc, CombineC<Product>);
VRKS_ENTRY(vrksMulC_64fc_I, CombineC<Product>);
VRKS_ENTRY(vrksMulC_Low_32f16s, MulCToInt16Low);

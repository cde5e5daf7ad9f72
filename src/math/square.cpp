// Squares: integer ones by the scaling rule applied to the exact square, float ones rounded once.
#include "arith/forms.h"
#include "common/complex.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/integer_loop.h"
#include "common/scaling.h"
#include "vrks/math.h"

namespace vrks {
namespace {

/// The squares of a vector of UInt8, UInt16 or Int16, for TransformScaled: its products with itself, none negative.
template <class T>
struct SquareLanes : LikeLanes<Product, T> {
  using Base = LikeLanes<Product, T>;
  static constexpr bool NonNegative = true;

  [[gnu::always_inline]] auto Exact(const T* a) const { return Base::Exact(a, a); }
  [[gnu::always_inline]] auto Saturated(const T* a) const requires std::same_as<T, UInt16> {
    return Base::Saturated(a, a);
  }
};

/// Squares of bytes are exact in UInt16 lanes, the fewest that hold them, and from 16 on they saturate.
template <>
struct SquareLanes<UInt8> {
  using Wide = UInt16;
  static constexpr Int64 MaxMagnitude = 255 * 255;
  static constexpr bool NonNegative = true;
  using Lanes = simd::Vector<UInt8>;

  [[gnu::always_inline]] static std::array<simd::Vector<UInt16>, 2> Squared(Lanes x) {
    using U = simd::Vector<UInt16>;
    const auto halves = simd::Widen(x);
    const U low = U(halves.low), high = U(halves.high);
    return {low * low, high * high};
  }
  [[gnu::always_inline]] auto Exact(const UInt8* a) const { return Squared(simd::Load(a)); }
  [[gnu::always_inline]] Lanes Saturated(const UInt8* a) const {
    const auto squares = Squared(simd::Min(simd::Load(a), simd::Broadcast<Lanes>(UInt8{16})));
    using Signed = simd::Vector<Int16>;
    return simd::PackSaturated<UInt8>(Signed(squares[0]), Signed(squares[1]));
  }
};

template <class T>
StatusCode IntegerSquare(const T* src, T* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if constexpr (IsComplex<T>) {
    CombineUnchecked<Product>(src, src, dst, size_t(len), scaleFactor);
  } else {
    TransformScaled<T>(dst, size_t(len), scaleFactor, SquareLanes<T>{}, src);
  }
  return StatusOk;
}

template <class T>
StatusCode FloatSquare(const T* src, T* dst, int len) {
  return CheckedTransform(
      dst, len, [](T x) { return x * x; }, src);
}

StatusCode ComplexSquare32(const ComplexFloat32* src, ComplexFloat32* dst, int len) {
  // The products of single parts are exact in double precision; each part is rounded once.
  return CheckedTransform(
      dst, len,
      [](ComplexFloat32 z) {
        const Float64 a = z.re, b = z.im;
        return ComplexFloat32{Float32(a * a - b * b), Float32(2 * a * b)};
      },
      src);
}

/// a·a - b·b and a·b + a·b are the parts of the product of z with itself, which takes care of the exponent range.
StatusCode ComplexSquare64(const ComplexFloat64* src, ComplexFloat64* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  CombineUnchecked<Product>(src, src, dst, size_t(len));
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksSqr_8u_Sfs, IntegerSquare);
VRKS_ENTRY(vrksSqr_8u_ISfs, InPlace<IntegerSquare<UInt8>>);
VRKS_ENTRY(vrksSqr_16u_Sfs, IntegerSquare);
VRKS_ENTRY(vrksSqr_16u_ISfs, InPlace<IntegerSquare<UInt16>>);
VRKS_ENTRY(vrksSqr_16s_Sfs, IntegerSquare);
VRKS_ENTRY(vrksSqr_16s_ISfs, InPlace<IntegerSquare<Int16>>);
VRKS_ENTRY(vrksSqr_16sc_Sfs, IntegerSquare);
VRKS_ENTRY(vrksSqr_16sc_ISfs, InPlace<IntegerSquare<ComplexInt16>>);
VRKS_ENTRY(vrksSqr_32f, FloatSquare);
VRKS_ENTRY(vrksSqr_32f_I, InPlace<FloatSquare<Float32>>);
VRKS_ENTRY(vrksSqr_64f, FloatSquare);
VRKS_ENTRY(vrksSqr_64f_I, InPlace<FloatSquare<Float64>>);
VRKS_ENTRY(vrksSqr_32fc, ComplexSquare32);
VRKS_ENTRY(vrksSqr_32fc_I, InPlace<ComplexSquare32>);
VRKS_ENTRY(vrksSqr_64fc, ComplexSquare64);
VRKS_ENTRY(vrksSqr_64fc_I, InPlace<ComplexSquare64>);

/*
 * Backs the exported element-wise sums and differences of two vectors, or of a vector and a
 * constant, by binding each export to a form that validates its arguments and then runs a kernel.
 * Forms defined here cover the cases with a rule of their own: complex vectors handled as twice as
 * many real parts, real float constants of zero, and 64-bit integer sums. The remaining exports go
 * to the general Combine, CombineC and CombineCRev. In the forms defined here, arguments are
 * checked before anything is written, and the work ends in CombineUnchecked, Copy or Zero.
 * In-place overloads only forward, passing srcDst as both a source and the destination.
 */
#include "arith/arith.h"
#include "arith/forms.h"
#include "common/entry.h"
#include "vrks/arith.h"

namespace vrks {
namespace {

/// The complex sums and differences of two vectors, run on their parts. The count is tested first, and a count whose
/// parts would not fit an int is refused.
template <class Op, class T, class... Scaling>
StatusCode CombineParts(const T* a, const T* b, T* dst, int len, Scaling... scaleFactor) {
  // Zero and negative lengths end here, so a bad length is reported even when a pointer is null as
  // well.
  if (len < 1) return StatusBadLength;
  if (AnyNull(a, b, dst)) return StatusNullPointer;
  // 2^30 complex elements would be 2^31 parts, one more than the largest int; 2^30 - 1 elements
  // give 2^31 - 2, which still fits. Coming after the pointer test, this limit yields to a null
  // pointer when both apply.
  if (len >= 1 << 30) return StatusBadLength;
  // Real and imaginary parts never mix in a sum or difference, so one real loop serves both and
  // the same scale factor applies to each. The unscaled exports leave the pack empty.
  CombineUnchecked<Op>(AsParts(a), AsParts(b), AsParts(dst), 2 * size_t(len), scaleFactor...);
  return StatusOk;
}

// In place, a stays the first operand and srcDst becomes the second; the order matters for an Op
// that is not symmetric.
template <class Op, class T, class... Scaling>
StatusCode CombineParts(const T* a, T* srcDst, int len, Scaling... scaleFactor) {
  return CombineParts<Op>(a, srcDst, srcDst, len, scaleFactor...);
}

/// A real float constant of either zero passes the elements through bit for bit.
template <class Op, std::floating_point T>
StatusCode CombineCOrCopy(const T* src, T val, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // The comparison holds for -0 too and fails for a NaN, which therefore goes through the
  // arithmetic. The copy is needed for the sign of zero: -0 + +0 is +0 in the default rounding,
  // while the copy leaves -0.
  if (val == 0) {
    // From the in-place overload, src and dst are the same array here.
    Copy(src, dst, size_t(len));
  } else {
    // The constant is the first operand and src the second, the reverse of this function's own
    // parameter order.
    CombineUnchecked<Op>(Constant{val}, src, dst, size_t(len));
  }
  return StatusOk;
}

template <class Op, std::floating_point T>
StatusCode CombineCOrCopy(T val, T* srcDst, int len) {
  return CombineCOrCopy<Op>(srcDst, val, srcDst, len);
}

/// Sums of two Int64 vectors are 0 from scale factor 64 on, where the rule would still give ±1 for a few.
StatusCode AddInt64(const Int64* a, const Int64* b, Int64* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, a, b, dst)) return status;
  // At 64, two elements of -2^63 add up to -2^64, which scales to -1, yet 0 is stored. At 63 the
  // same pair still goes through the kernel and scales to -2.
  if (scaleFactor >= 64) {
    Zero(dst, size_t(len));
  } else {
    CombineUnchecked<Sum>(a, b, dst, size_t(len), scaleFactor);
  }
  return StatusOk;
}

/// The 65-bit sums of a 64-bit vector and a constant, rounded by a RoundMode.
template <class T>
StatusCode AddC64(const T* src, T val, T* dst, UInt32 len, int scaleFactor, int rndMode) {
  if (StatusCode status = CheckVectorsUnsigned(len, src, dst)) return status;
  // The run-time mode becomes a type here, so the rounding is a template argument of the kernel
  // and not an argument passed with the data.
  WithRoundMode(rndMode, [&](auto rounding) {
    // Two UInt64 values can add up to 2^65 - 2, so the sum has to be scaled before it is narrowed
    // to T. There is no cut-off at scale factor 64 as in AddInt64: each factor is handed on as it
    // is.
    CombineUnchecked<Sum, decltype(rounding)>(Constant{val}, src, dst, len, scaleFactor);
  });
  return StatusOk;
}

}  // namespace

// For callers inside the library: nothing is checked and no status is returned, so the pointers
// must be valid for count elements. The 2^30 limit of CombineParts does not apply, as count is a
// size_t.
void Add(const ComplexFloat32* a, const ComplexFloat32* b, ComplexFloat32* dst, size_t count) {
  CombineUnchecked<Sum>(AsParts(a), AsParts(b), AsParts(dst), 2 * count);
}

}  // namespace vrks

VRKS_ENTRY(vrksAdd_8u_Sfs, Combine<Sum>);
VRKS_ENTRY(vrksAdd_8u_ISfs, Combine<Sum>);
VRKS_ENTRY(vrksAdd_16s_Sfs, Combine<Sum>);
VRKS_ENTRY(vrksAdd_16s_ISfs, Combine<Sum>);
// Complex vectors take the route by parts; the complex constants further down go to CombineC,
// since val has two parts that may differ.
VRKS_ENTRY(vrksAdd_16sc_Sfs, CombineParts<Sum>);
VRKS_ENTRY(vrksAdd_16sc_ISfs, CombineParts<Sum>);
VRKS_ENTRY(vrksAdd_16u_Sfs, Combine<Sum>);
VRKS_ENTRY(vrksAdd_16u_ISfs, Combine<Sum>);
VRKS_ENTRY(vrksAdd_32s_Sfs, Combine<Sum>);
VRKS_ENTRY(vrksAdd_32s_ISfs, Combine<Sum>);
VRKS_ENTRY(vrksAdd_32sc_Sfs, CombineParts<Sum>);
VRKS_ENTRY(vrksAdd_32sc_ISfs, CombineParts<Sum>);
VRKS_ENTRY(vrksAdd_8u16u, Combine<Sum>);
VRKS_ENTRY(vrksAdd_16s, Combine<Sum>);
VRKS_ENTRY(vrksAdd_16s_I, Combine<Sum>);
VRKS_ENTRY(vrksAdd_16s32f, Combine<Sum>);
VRKS_ENTRY(vrksAdd_16s32s_I, Combine<Sum>);
VRKS_ENTRY(vrksAdd_16u, Combine<Sum>);
VRKS_ENTRY(vrksAdd_32u, Combine<Sum>);
VRKS_ENTRY(vrksAdd_64s_Sfs, AddInt64);
VRKS_ENTRY(vrksAdd_32f, Combine<Sum>);
VRKS_ENTRY(vrksAdd_32f_I, Combine<Sum>);
VRKS_ENTRY(vrksAdd_32fc, CombineParts<Sum>);
VRKS_ENTRY(vrksAdd_32fc_I, CombineParts<Sum>);
VRKS_ENTRY(vrksAdd_64f, Combine<Sum>);
VRKS_ENTRY(vrksAdd_64f_I, Combine<Sum>);
VRKS_ENTRY(vrksAdd_64fc, CombineParts<Sum>);
VRKS_ENTRY(vrksAdd_64fc_I, CombineParts<Sum>);

VRKS_ENTRY(vrksAddC_8u_Sfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_8u_ISfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_16s_Sfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_16s_ISfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_16sc_Sfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_16sc_ISfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_16u_Sfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_16u_ISfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_32s_Sfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_32s_ISfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_32sc_Sfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_32sc_ISfs, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_16s_I, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_64s_Sfs, AddC64);
VRKS_ENTRY(vrksAddC_64u_Sfs, AddC64);
// Just the real float constants get the copy for zero; integer and complex ones go to CombineC.
VRKS_ENTRY(vrksAddC_32f, CombineCOrCopy<Sum>);
VRKS_ENTRY(vrksAddC_32f_I, CombineCOrCopy<Sum>);
VRKS_ENTRY(vrksAddC_32fc, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_32fc_I, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_64f, CombineCOrCopy<Sum>);
VRKS_ENTRY(vrksAddC_64f_I, CombineCOrCopy<Sum>);
VRKS_ENTRY(vrksAddC_64fc, CombineC<Sum>);
VRKS_ENTRY(vrksAddC_64fc_I, CombineC<Sum>);

VRKS_ENTRY(vrksSub_8u_Sfs, Combine<Difference>);
VRKS_ENTRY(vrksSub_8u_ISfs, Combine<Difference>);
VRKS_ENTRY(vrksSub_16s_Sfs, Combine<Difference>);
VRKS_ENTRY(vrksSub_16s_ISfs, Combine<Difference>);
VRKS_ENTRY(vrksSub_16sc_Sfs, CombineParts<Difference>);
VRKS_ENTRY(vrksSub_16sc_ISfs, CombineParts<Difference>);
VRKS_ENTRY(vrksSub_16u_Sfs, Combine<Difference>);
VRKS_ENTRY(vrksSub_16u_ISfs, Combine<Difference>);
VRKS_ENTRY(vrksSub_32s_Sfs, Combine<Difference>);
VRKS_ENTRY(vrksSub_32s_ISfs, Combine<Difference>);
VRKS_ENTRY(vrksSub_32sc_Sfs, CombineParts<Difference>);
VRKS_ENTRY(vrksSub_32sc_ISfs, CombineParts<Difference>);
VRKS_ENTRY(vrksSub_16s, Combine<Difference>);
VRKS_ENTRY(vrksSub_16s_I, Combine<Difference>);
VRKS_ENTRY(vrksSub_16s32f, Combine<Difference>);
VRKS_ENTRY(vrksSub_32f, Combine<Difference>);
VRKS_ENTRY(vrksSub_32f_I, Combine<Difference>);
VRKS_ENTRY(vrksSub_32fc, CombineParts<Difference>);
VRKS_ENTRY(vrksSub_32fc_I, CombineParts<Difference>);
VRKS_ENTRY(vrksSub_64f, Combine<Difference>);
VRKS_ENTRY(vrksSub_64f_I, Combine<Difference>);
VRKS_ENTRY(vrksSub_64fc, CombineParts<Difference>);
VRKS_ENTRY(vrksSub_64fc_I, CombineParts<Difference>);

VRKS_ENTRY(vrksSubC_8u_Sfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_8u_ISfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_16s_Sfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_16s_ISfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_16sc_Sfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_16sc_ISfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_16u_Sfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_16u_ISfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_32s_Sfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_32s_ISfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_32sc_Sfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_32sc_ISfs, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_16s_I, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_32f, CombineCOrCopy<Difference>);
VRKS_ENTRY(vrksSubC_32f_I, CombineCOrCopy<Difference>);
VRKS_ENTRY(vrksSubC_32fc, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_32fc_I, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_64f, CombineCOrCopy<Difference>);
VRKS_ENTRY(vrksSubC_64f_I, CombineCOrCopy<Difference>);
VRKS_ENTRY(vrksSubC_64fc, CombineC<Difference>);
VRKS_ENTRY(vrksSubC_64fc_I, CombineC<Difference>);

VRKS_ENTRY(vrksSubCRev_8u_Sfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_8u_ISfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_16s_Sfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_16s_ISfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_16sc_Sfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_16sc_ISfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_16u_Sfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_16u_ISfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_32s_Sfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_32s_ISfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_32sc_Sfs, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_32sc_ISfs, CombineCRev<Difference>);
// No copy for a zero constant here: with the operands reversed, subtracting from zero negates the
// elements and does not leave them as they are.
VRKS_ENTRY(vrksSubCRev_32f, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_32f_I, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_32fc, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_32fc_I, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_64f, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_64f_I, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_64fc, CombineCRev<Difference>);
VRKS_ENTRY(vrksSubCRev_64fc_I, CombineCRev<Difference>);

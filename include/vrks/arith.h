/** @file
 *  Element-wise arithmetic and logic on vectors: sums, differences, products, quotients, accumulation, absolute
 *  values, bitwise logic and shifts.
 *
 *  The integer forms with a scale factor (`_Sfs`, `_ISfs`) compute each exact result, multiply it by
 *  2^-scaleFactor and saturate it to the destination type. Every scale factor is accepted: a large positive one
 *  gives zeros, a large negative one the saturated values by sign. Complex parts are scaled and saturated separately.
 */
#ifndef VRKS_ARITH_H
#define VRKS_ARITH_H

#include "status.h"

/** @name Addition
 *  pDst[i] = pSrc1[i] + pSrc2[i]; in place pSrcDst[i] += pSrc[i]. Float sums are IEEE sums in the element type.
 *  Integer sums are exact, then multiplied by 2^-scaleFactor, rounded half to even and saturated; without a scale
 *  factor they are saturated (vrksAdd_8u16u and vrksAdd_16s32f are exact). Complex parts are added separately.
 *  vrksAdd_64s_Sfs gives 0 for every scale factor of 64 and above. pDst may be either source.
 *  The real forms check the pointers first (#StatusNullPointer), then len < 1 (#StatusBadLength). The complex forms
 *  check len < 1 first (#StatusBadLength), then the pointers (#StatusNullPointer), and only then refuse
 *  len >= 2^30 with #StatusBadLength: a null pointer with len >= 2^30 gives #StatusNullPointer.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksAdd_8u_Sfs(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, int len,
                                             int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_8u_ISfs(const UInt8* pSrc, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_16s_ISfs(const Int16* pSrc, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_16sc_Sfs(const ComplexInt16* pSrc1, const ComplexInt16* pSrc2, ComplexInt16* pDst,
                                               int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_16sc_ISfs(const ComplexInt16* pSrc, ComplexInt16* pSrcDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_16u_Sfs(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_16u_ISfs(const UInt16* pSrc, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_32s_Sfs(const Int32* pSrc1, const Int32* pSrc2, Int32* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_32s_ISfs(const Int32* pSrc, Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_32sc_Sfs(const ComplexInt32* pSrc1, const ComplexInt32* pSrc2, ComplexInt32* pDst,
                                               int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_32sc_ISfs(const ComplexInt32* pSrc, ComplexInt32* pSrcDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_8u16u(const UInt8* pSrc1, const UInt8* pSrc2, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_16s(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_16s_I(const Int16* pSrc, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_16s32f(const Int16* pSrc1, const Int16* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_16s32s_I(const Int16* pSrc, Int32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_16u(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_32u(const UInt32* pSrc1, const UInt32* pSrc2, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_64s_Sfs(const Int64* pSrc1, const Int64* pSrc2, Int64* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAdd_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_32fc(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2,
                                           ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_32fc_I(const ComplexFloat32* pSrc, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_64f_I(const Float64* pSrc, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_64fc(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2,
                                           ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAdd_64fc_I(const ComplexFloat64* pSrc, ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Addition of a constant
 *  pDst[i] = pSrc[i] + val; in place pSrcDst[i] += val. Rounding and saturation as for vrksAdd. A real float val of
 *  +0 or -0 copies the source bit for bit (so -0 stays -0, and the in-place forms write nothing).
 *  vrksAddC_64s_Sfs and vrksAddC_64u_Sfs take the scale factor before rndMode, which chooses how the 65-bit exact sum
 *  is rounded: #RoundTowardZero, #RoundNearestEven, or #RoundHalfAway (any other value). Their count is unsigned and
 *  only 0 is refused.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksAddC_8u_Sfs(const UInt8* pSrc, UInt8 val, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_8u_ISfs(UInt8 val, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_16s_Sfs(const Int16* pSrc, Int16 val, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_16s_ISfs(Int16 val, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16 val, ComplexInt16* pDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_16sc_ISfs(ComplexInt16 val, ComplexInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_16u_Sfs(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_16u_ISfs(UInt16 val, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_32s_Sfs(const Int32* pSrc, Int32 val, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_32s_ISfs(Int32 val, Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32 val, ComplexInt32* pDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_32sc_ISfs(ComplexInt32 val, ComplexInt32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddC_16s_I(Int16 val, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddC_64s_Sfs(const Int64* pSrc, Int64 val, Int64* pDst, UInt32 len, int scaleFactor,
                                               int rndMode);
VRKS_API StatusCode VRKS_CALL vrksAddC_64u_Sfs(const UInt64* pSrc, UInt64 val, UInt64* pDst, UInt32 len,
                                               int scaleFactor, int rndMode);
VRKS_API StatusCode VRKS_CALL vrksAddC_32f(const Float32* pSrc, Float32 val, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddC_32f_I(Float32 val, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddC_32fc(const ComplexFloat32* pSrc, ComplexFloat32 val, ComplexFloat32* pDst,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksAddC_32fc_I(ComplexFloat32 val, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddC_64f(const Float64* pSrc, Float64 val, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddC_64f_I(Float64 val, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddC_64fc(const ComplexFloat64* pSrc, ComplexFloat64 val, ComplexFloat64* pDst,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksAddC_64fc_I(ComplexFloat64 val, ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Subtraction
 *  pDst[i] = pSrc2[i] - pSrc1[i]: the second source is the left operand; in place pSrcDst[i] -= pSrc[i]. Integer
 *  differences are exact, then multiplied by 2^-scaleFactor, rounded half to even and saturated (a negative
 *  difference of unsigned data gives 0). pDst may be either source. The checks are those of vrksAdd: the real forms
 *  test the pointers, then len < 1; the complex forms test len < 1 (#StatusBadLength), then the pointers
 *  (#StatusNullPointer), then refuse len >= 2^30 with #StatusBadLength, so that a null pointer with len >= 2^30 gives
 *  #StatusNullPointer.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSub_8u_Sfs(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, int len,
                                             int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_8u_ISfs(const UInt8* pSrc, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_16s_ISfs(const Int16* pSrc, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_16sc_Sfs(const ComplexInt16* pSrc1, const ComplexInt16* pSrc2, ComplexInt16* pDst,
                                               int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_16sc_ISfs(const ComplexInt16* pSrc, ComplexInt16* pSrcDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_16u_Sfs(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_16u_ISfs(const UInt16* pSrc, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_32s_Sfs(const Int32* pSrc1, const Int32* pSrc2, Int32* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_32s_ISfs(const Int32* pSrc, Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_32sc_Sfs(const ComplexInt32* pSrc1, const ComplexInt32* pSrc2, ComplexInt32* pDst,
                                               int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_32sc_ISfs(const ComplexInt32* pSrc, ComplexInt32* pSrcDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSub_16s(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_16s_I(const Int16* pSrc, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_16s32f(const Int16* pSrc1, const Int16* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_32fc(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2,
                                           ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_32fc_I(const ComplexFloat32* pSrc, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_64f_I(const Float64* pSrc, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_64fc(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2,
                                           ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSub_64fc_I(const ComplexFloat64* pSrc, ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Subtraction of a constant
 *  pDst[i] = pSrc[i] - val; in place pSrcDst[i] -= val. Rounding and saturation as for vrksSub. A real float val of
 *  +0 or -0 copies the source bit for bit.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSubC_8u_Sfs(const UInt8* pSrc, UInt8 val, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_8u_ISfs(UInt8 val, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_16s_Sfs(const Int16* pSrc, Int16 val, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_16s_ISfs(Int16 val, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16 val, ComplexInt16* pDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_16sc_ISfs(ComplexInt16 val, ComplexInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_16u_Sfs(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_16u_ISfs(UInt16 val, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_32s_Sfs(const Int32* pSrc, Int32 val, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_32s_ISfs(Int32 val, Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32 val, ComplexInt32* pDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_32sc_ISfs(ComplexInt32 val, ComplexInt32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubC_16s_I(Int16 val, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubC_32f(const Float32* pSrc, Float32 val, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubC_32f_I(Float32 val, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubC_32fc(const ComplexFloat32* pSrc, ComplexFloat32 val, ComplexFloat32* pDst,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksSubC_32fc_I(ComplexFloat32 val, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubC_64f(const Float64* pSrc, Float64 val, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubC_64f_I(Float64 val, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubC_64fc(const ComplexFloat64* pSrc, ComplexFloat64 val, ComplexFloat64* pDst,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksSubC_64fc_I(ComplexFloat64 val, ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Subtraction from a constant
 *  pDst[i] = val - pSrc[i]; in place pSrcDst[i] = val - pSrcDst[i]. Rounding and saturation as for vrksSub.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSubCRev_8u_Sfs(const UInt8* pSrc, UInt8 val, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_8u_ISfs(UInt8 val, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_16s_Sfs(const Int16* pSrc, Int16 val, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_16s_ISfs(Int16 val, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16 val, ComplexInt16* pDst,
                                                   int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_16sc_ISfs(ComplexInt16 val, ComplexInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_16u_Sfs(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len,
                                                  int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_16u_ISfs(UInt16 val, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_32s_Sfs(const Int32* pSrc, Int32 val, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_32s_ISfs(Int32 val, Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32 val, ComplexInt32* pDst,
                                                   int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_32sc_ISfs(ComplexInt32 val, ComplexInt32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_32f(const Float32* pSrc, Float32 val, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_32f_I(Float32 val, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_32fc(const ComplexFloat32* pSrc, ComplexFloat32 val, ComplexFloat32* pDst,
                                               int len);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_32fc_I(ComplexFloat32 val, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_64f(const Float64* pSrc, Float64 val, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_64f_I(Float64 val, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_64fc(const ComplexFloat64* pSrc, ComplexFloat64 val, ComplexFloat64* pDst,
                                               int len);
VRKS_API StatusCode VRKS_CALL vrksSubCRev_64fc_I(ComplexFloat64 val, ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Multiplication
 *  pDst[i] = pSrc1[i] * pSrc2[i]; in place pSrcDst[i] = pSrc[i] * pSrcDst[i]. Integer products are exact, then
 *  multiplied by 2^-scaleFactor, rounded half to even and saturated (without a scale factor saturated, or exact for
 *  the wider destinations of vrksMul_8u16u and vrksMul_16s32f, which rounds to the nearest Float32).
 *  Complex products are (ar br - ai bi, ar bi + ai br), with no conjugate. Float32 complex products are formed in
 *  double precision and rounded once. Float64 complex intermediates are rounded to 53 bits with no limit on the
 *  exponent, so only the stored result overflows or rounds to a subnormal number: (1e200, 1e200)^2 is (0, +inf), and
 *  a real part of -2^-1201 is stored as -0. The same holds for the pairs of the 64f packed products below. In the
 *  mixed real-times-complex forms the real vector comes first.
 *  vrksMul_Low_32s_Sfs keeps the low 32 bits of the product shifted right (arithmetically, without rounding) or left
 *  by the scale factor: 0 above 62, and saturated by sign below -31.
 *  pDst may be either source.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMul_8u_Sfs(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, int len,
                                             int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_8u_ISfs(const UInt8* pSrc, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_16s_ISfs(const Int16* pSrc, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_16sc_Sfs(const ComplexInt16* pSrc1, const ComplexInt16* pSrc2, ComplexInt16* pDst,
                                               int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_16sc_ISfs(const ComplexInt16* pSrc, ComplexInt16* pSrcDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_16u_Sfs(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_16u_ISfs(const UInt16* pSrc, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_32s_Sfs(const Int32* pSrc1, const Int32* pSrc2, Int32* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_32s_ISfs(const Int32* pSrc, Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_32sc_Sfs(const ComplexInt32* pSrc1, const ComplexInt32* pSrc2, ComplexInt32* pDst,
                                               int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_32sc_ISfs(const ComplexInt32* pSrc, ComplexInt32* pSrcDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_8u16u(const UInt8* pSrc1, const UInt8* pSrc2, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_16s(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_16s_I(const Int16* pSrc, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_16s32s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int32* pDst, int len,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_16s32f(const Int16* pSrc1, const Int16* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_16u16s_Sfs(const UInt16* pSrc1, const Int16* pSrc2, Int16* pDst, int len,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_32s32sc_Sfs(const Int32* pSrc1, const ComplexInt32* pSrc2, ComplexInt32* pDst,
                                                  int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_32s32sc_ISfs(const Int32* pSrc, ComplexInt32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMul_32f32fc(const Float32* pSrc1, const ComplexFloat32* pSrc2, ComplexFloat32* pDst,
                                              int len);
VRKS_API StatusCode VRKS_CALL vrksMul_32f32fc_I(const Float32* pSrc, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_32fc(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2,
                                           ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_32fc_I(const ComplexFloat32* pSrc, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_64f_I(const Float64* pSrc, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_64fc(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2,
                                           ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_64fc_I(const ComplexFloat64* pSrc, ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMul_Low_32s_Sfs(const Int32* pSrc1, const Int32* pSrc2, Int32* pDst, int len,
                                                  int scaleFactor);
/** @} */

/** @name Products of packed real spectra
 *  Bin-by-bin products of two spectra of real signals in the Pack or Perm layout of len values. In Pack the real bins
 *  are 0 and, for even len, len - 1; in Perm they are 0 and, for even len, 1 (for odd len Perm is Pack). The other
 *  values are (re, im) pairs, multiplied as complex numbers. The in-place forms compute pSrcDst = pSrc * pSrcDst, and
 *  vrksMulPackConj pSrcDst = pSrc * conj(pSrcDst). Float intermediates as for vrksMul's complex products.
 *  The 16s forms round toward minus infinity (1 * 1 at scale factor 1 gives 0, -1 * 1 gives -1) and saturate;
 *  scale factors above 31 give 0 or -1, below -31 the saturated value by sign. pDst and pSrc may be either operand.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMulPack_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len,
                                                  int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulPack_16s_ISfs(const Int16* pSrc, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulPack_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPack_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPack_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPack_64f_I(const Float64* pSrc, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPerm_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len,
                                                  int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulPerm_16s_ISfs(const Int16* pSrc, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulPerm_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPerm_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPerm_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPerm_64f_I(const Float64* pSrc, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPackConj_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulPackConj_64f_I(const Float64* pSrc, Float64* pSrcDst, int len);
/** @} */

/** @name Multiply-accumulate
 *  pSrcDst[i] += pSrc1[i] * pSrc2[i], and vrksAddProductC_32f: pSrcDst[i] += pSrc[i] * val. Float32 sums are formed
 *  in double precision from the exact product and rounded once. Float64 products and sums are rounded to 53 bits
 *  with no limit on the exponent, and only the stored sum into the range of a double: a subnormal product is rounded
 *  twice (3(2^27 + 1)2^-564 times (2^27 - 1)2^-565 onto 0 gives 2 * 2^-1074), and an overflowing one can be brought
 *  back by the accumulator. The integer
 *  forms scale the whole exact sum, accumulator included, by 2^-scaleFactor, round half to even and saturate;
 *  vrksAddProduct_32s_Sfs gives 0 for every scale factor of 63 and above. The arrays may be the same.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksAddProductC_32f(const Float32* pSrc, Float32 val, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddProduct_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddProduct_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddProduct_32fc(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2,
                                                  ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddProduct_64fc(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2,
                                                  ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAddProduct_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pSrcDst, int len,
                                                     int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddProduct_16s32s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int32* pSrcDst, int len,
                                                        int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAddProduct_32s_Sfs(const Int32* pSrc1, const Int32* pSrc2, Int32* pSrcDst, int len,
                                                     int scaleFactor);
/** @} */

/** @name Multiplication by a constant
 *  pDst[i] = pSrc[i] * val; in place pSrcDst[i] *= val. Integer results as for vrksMul. For real float data a val of
 *  exactly 1 copies the source bit for bit (in place: writes nothing), and a val of +0 or -0 writes +0 everywhere,
 *  even over infinities and NaNs. Complex float products as for vrksMul.
 *  vrksMulC_64s_ISfs forms the 128-bit exact product; vrksMulC_64f64s_ISfs multiplies exactly by the value of a
 *  Float64 constant (an infinity or a NaN counts as a number of the same bits). Both take an unsigned count, of which
 *  only 0 is refused.
 *  vrksMulC_32f16s_Sfs multiplies by val * 2^-scaleFactor rounded to single precision (kept in double where that
 *  would overflow), rounds half away from zero and saturates; a NaN gives 32767. Surprise: the Float32 just below
 *  1.5 gives 2. vrksMulC_Low_32f16s is the same with scale factor 0, but a NaN gives -32768.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMulC_8u_Sfs(const UInt8* pSrc, UInt8 val, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_8u_ISfs(UInt8 val, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_16s_Sfs(const Int16* pSrc, Int16 val, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_16s_ISfs(Int16 val, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16 val, ComplexInt16* pDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_16sc_ISfs(ComplexInt16 val, ComplexInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_16u_Sfs(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_16u_ISfs(UInt16 val, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_32s_Sfs(const Int32* pSrc, Int32 val, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_32s_ISfs(Int32 val, Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32 val, ComplexInt32* pDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_32sc_ISfs(ComplexInt32 val, ComplexInt32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_16s_I(Int16 val, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_64s_ISfs(Int64 val, Int64* pSrcDst, UInt32 len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_64f64s_ISfs(Float64 val, Int64* pSrcDst, UInt32 len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_32f16s_Sfs(const Float32* pSrc, Float32 val, Int16* pDst, int len,
                                                  int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMulC_32f(const Float32* pSrc, Float32 val, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_32f_I(Float32 val, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_32fc(const ComplexFloat32* pSrc, ComplexFloat32 val, ComplexFloat32* pDst,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_32fc_I(ComplexFloat32 val, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_64f(const Float64* pSrc, Float64 val, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_64f_I(Float64 val, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_64fc(const ComplexFloat64* pSrc, ComplexFloat64 val, ComplexFloat64* pDst,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_64fc_I(ComplexFloat64 val, ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMulC_Low_32f16s(const Float32* pSrc, Float32 val, Int16* pDst, int len);
/** @} */

/** @name Division
 *  pDst[i] = pSrc2[i] / pSrc1[i]: the second source is the dividend; in place pSrcDst[i] /= pSrc[i]. A zero divisor
 *  is no error: float data give +inf, -inf or the negative default NaN by the sign of the dividend (a zero of either
 *  sign counts), complex float data (NaN, NaN), integers the saturated value by the sign of the dividend or 0, and
 *  ComplexInt16 (0, 0); the call then returns #StatusWarnZeroDivisor after writing everything. Complex quotients are
 *  (a conj d) * (1 / |d|^2); for Float64 every step is rounded to 53 bits with no limit on the exponent, so only the
 *  stored parts overflow or round to subnormal numbers.
 *  Integer quotients are multiplied by 2^-scaleFactor, rounded half to even (computed through floating point, so a
 *  quotient very near a half may round as the half: 643 / 257 gives 2) and saturated. vrksDiv_16u_Sfs rounds a
 *  quotient of 16 fraction bits (32768 / 65535 gives 0).
 *  @retval StatusNullPointer, StatusBadLength, StatusWarnZeroDivisor
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDiv_8u_Sfs(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, int len,
                                             int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_8u_ISfs(const UInt8* pSrc, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_16s_ISfs(const Int16* pSrc, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_16sc_Sfs(const ComplexInt16* pSrc1, const ComplexInt16* pSrc2, ComplexInt16* pDst,
                                               int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_16sc_ISfs(const ComplexInt16* pSrc, ComplexInt16* pSrcDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_16u_Sfs(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_16u_ISfs(const UInt16* pSrc, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_32s_Sfs(const Int32* pSrc1, const Int32* pSrc2, Int32* pDst, int len,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_32s_ISfs(const Int32* pSrc, Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_32s16s_Sfs(const Int16* pSrc1, const Int32* pSrc2, Int16* pDst, int len,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDiv_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDiv_32fc(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2,
                                           ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDiv_32fc_I(const ComplexFloat32* pSrc, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDiv_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDiv_64f_I(const Float64* pSrc, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDiv_64fc(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2,
                                           ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDiv_64fc_I(const ComplexFloat64* pSrc, ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Division of a constant
 *  pDst[i] = val / pSrc[i]. Zero elements as for vrksDiv, with #StatusWarnZeroDivisor; for Float32 a val of -0 is
 *  read as +0. The UInt16 quotient is rounded from 16 fraction bits as in vrksDiv_16u_Sfs.
 *  @retval StatusNullPointer, StatusBadLength, StatusWarnZeroDivisor
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDivCRev_16u(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDivCRev_16u_I(UInt16 val, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDivCRev_32f(const Float32* pSrc, Float32 val, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDivCRev_32f_I(Float32 val, Float32* pSrcDst, int len);
/** @} */

/** @name Division with a rounding mode
 *  As vrksDiv, exactly rounded by rndMode (#RoundTowardZero, #RoundNearestEven or #RoundHalfAway). Note the order
 *  of the last two arguments: rndMode, then scaleFactor.
 *  @retval StatusNullPointer, StatusBadLength, StatusBadRoundMode (any other rndMode), StatusWarnZeroDivisor
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDiv_Round_8u_Sfs(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, int len,
                                                   int rndMode, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_Round_8u_ISfs(const UInt8* pSrc, UInt8* pSrcDst, int len, int rndMode,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_Round_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst, int len,
                                                    int rndMode, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_Round_16s_ISfs(const Int16* pSrc, Int16* pSrcDst, int len, int rndMode,
                                                     int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_Round_16u_Sfs(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len,
                                                    int rndMode, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDiv_Round_16u_ISfs(const UInt16* pSrc, UInt16* pSrcDst, int len, int rndMode,
                                                     int scaleFactor);
/** @} */

/** @name Division by a constant
 *  pDst[i] = pSrc[i] / val, computed as the product by one reciprocal factor rounded to the working precision, so a
 *  result may differ from the rounded quotient in the last place or near a half (75 / 50 gives 1 in Int16, and
 *  Float32 5 / 3 gives 1.66666675). Float data: val 1 copies, val +-inf gives +0 everywhere; where the reciprocal of
 *  a tiny val overflows, each element is divided instead. The 64fc reciprocal conj(val) / |val|^2 is formed without
 *  limits on the exponent, rounded to doubles, and multiplied as a 64fc constant product. Integer results are
 * multiplied by 2^-scaleFactor, rounded and saturated. vrksDivC_64s_ISfs takes an unsigned count, of which only 0 is
 * refused; a zero val saturates every nonzero element by its sign and returns #StatusWarnZeroDivisor.
 *  @retval StatusNullPointer, StatusBadLength, StatusZeroDivisor (val is 0, or re^2 + im^2 is 0)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDivC_8u_Sfs(const UInt8* pSrc, UInt8 val, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_8u_ISfs(UInt8 val, UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_16s_Sfs(const Int16* pSrc, Int16 val, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_16s_ISfs(Int16 val, Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16 val, ComplexInt16* pDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_16sc_ISfs(ComplexInt16 val, ComplexInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_16u_Sfs(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_16u_ISfs(UInt16 val, UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_64s_ISfs(Int64 val, Int64* pSrcDst, UInt32 len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDivC_32f(const Float32* pSrc, Float32 val, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDivC_32f_I(Float32 val, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDivC_32fc(const ComplexFloat32* pSrc, ComplexFloat32 val, ComplexFloat32* pDst,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksDivC_32fc_I(ComplexFloat32 val, ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDivC_64f(const Float64* pSrc, Float64 val, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDivC_64f_I(Float64 val, Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksDivC_64fc(const ComplexFloat64* pSrc, ComplexFloat64 val, ComplexFloat64* pDst,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksDivC_64fc_I(ComplexFloat64 val, ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Absolute value
 *  pDst[i] = |pSrc[i]|. The most negative integer gives the largest one. Floats lose their sign bit; a signalling NaN
 *  comes out quiet.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksAbs_16s(const Int16* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAbs_16s_I(Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAbs_32s(const Int32* pSrc, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAbs_32s_I(Int32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAbs_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAbs_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAbs_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAbs_64f_I(Float64* pSrcDst, int len);
/** @} */

/** @name Bitwise logic
 *  AND, OR and XOR of two vectors or of a vector and a constant, of which only the element's width counts, and the
 *  complement.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksAnd_8u(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAnd_8u_I(const UInt8* pSrc, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAnd_16u(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAnd_16u_I(const UInt16* pSrc, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAnd_32u(const UInt32* pSrc1, const UInt32* pSrc2, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAnd_32u_I(const UInt32* pSrc, UInt32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAndC_8u(const UInt8* pSrc, UInt8 val, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAndC_8u_I(UInt8 val, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAndC_16u(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAndC_16u_I(UInt16 val, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAndC_32u(const UInt32* pSrc, UInt32 val, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksAndC_32u_I(UInt32 val, UInt32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOr_8u(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOr_8u_I(const UInt8* pSrc, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOr_16u(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOr_16u_I(const UInt16* pSrc, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOr_32u(const UInt32* pSrc1, const UInt32* pSrc2, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOr_32u_I(const UInt32* pSrc, UInt32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOrC_8u(const UInt8* pSrc, UInt8 val, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOrC_8u_I(UInt8 val, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOrC_16u(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOrC_16u_I(UInt16 val, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOrC_32u(const UInt32* pSrc, UInt32 val, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksOrC_32u_I(UInt32 val, UInt32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXor_8u(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXor_8u_I(const UInt8* pSrc, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXor_16u(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXor_16u_I(const UInt16* pSrc, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXor_32u(const UInt32* pSrc1, const UInt32* pSrc2, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXor_32u_I(const UInt32* pSrc, UInt32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXorC_8u(const UInt8* pSrc, UInt8 val, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXorC_8u_I(UInt8 val, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXorC_16u(const UInt16* pSrc, UInt16 val, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXorC_16u_I(UInt16 val, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXorC_32u(const UInt32* pSrc, UInt32 val, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksXorC_32u_I(UInt32 val, UInt32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksNot_8u(const UInt8* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksNot_8u_I(UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksNot_16u(const UInt16* pSrc, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksNot_16u_I(UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksNot_32u(const UInt32* pSrc, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksNot_32u_I(UInt32* pSrcDst, int len);
/** @} */

/** @name Shifts
 *  Each element shifted by val bits: left, or right logically for unsigned and arithmetically for signed elements
 *  (so -5 >> 1 is -3). A count of the width or more gives 0, or -1 for a negative signed element shifted right.
 *  @retval StatusNullPointer, StatusBadLength, StatusNegativeShift (val < 0)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksLShiftC_8u(const UInt8* pSrc, int val, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLShiftC_8u_I(int val, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLShiftC_16u(const UInt16* pSrc, int val, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLShiftC_16u_I(int val, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLShiftC_16s(const Int16* pSrc, int val, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLShiftC_16s_I(int val, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLShiftC_32s(const Int32* pSrc, int val, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLShiftC_32s_I(int val, Int32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRShiftC_8u(const UInt8* pSrc, int val, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRShiftC_8u_I(int val, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRShiftC_16u(const UInt16* pSrc, int val, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRShiftC_16u_I(int val, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRShiftC_16s(const Int16* pSrc, int val, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRShiftC_16s_I(int val, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRShiftC_32s(const Int32* pSrc, int val, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRShiftC_32s_I(int val, Int32* pSrcDst, int len);
/** @} */

#endif

/** @file
 *  Elementary functions over vectors: exponential, logarithms, squares and roots, normalisation, decibels and the
 *  arctangent. In-place forms (_I, _ISfs) give what their two-pointer siblings give with the destination equal to the
 *  source. Warnings are returned once the whole output is written. */
#ifndef VRKS_MATH_H
#define VRKS_MATH_H

#include "status.h"

/** @name Exponential
 *  pDst[i] = e^pSrc[i]. The float forms group four elements per division and scan a vector of 4 or more from its end;
 *  the one to three ordinary elements of lowest index, and every element of a vector shorter than 4, take the C
 *  library's exp in double precision (so 32f results are rounded once more). From length 4 on, 64f and 32f64f give
 *  +0.0 for x <= -708.39599609375 and +inf for x >= 709.7822265625, 32f gives +0.0 below -87.33654 and +inf from
 *  88.72283935546875; a quiet NaN becomes the default NaN of its sign, and ±0 and 32f subnormals give exactly 1.
 *  Grouped results lie within about 1.5 units in the last place (64f), 1.7 (32f64f) and 0.57 (32f).
 *
 *  Integer forms: e^x·2^-scaleFactor rounded half up and saturated; never negative. Every scale factor is accepted.
 *  64s at scale factor 1 halves the rounded e^x (1 gives 2), at -1 doubles it (1 gives 6).
 *
 *  No warnings: overflow gives +inf or the largest integer, underflow 0.
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksExp_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksExp_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksExp_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksExp_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksExp_32f64f(const Float32* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksExp_16s_Sfs(const Int16* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksExp_16s_ISfs(Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksExp_32s_Sfs(const Int32* pSrc, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksExp_32s_ISfs(Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksExp_64s_Sfs(const Int64* pSrc, Int64* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksExp_64s_ISfs(Int64* pSrcDst, int len, int scaleFactor);
/** @} */

/** @name Natural logarithm
 *  pDst[i] = ln pSrc[i]. Every element is written. An element with its sign bit set (-0.0, -inf, negative NaNs
 *  included) gives the negative default NaN and #StatusWarnLogOfNegative; +0.0 gives -inf and #StatusWarnLogOfZero;
 *  the first such element decides the warning. A positive quiet NaN becomes the positive default NaN, unreported.
 *  32f and 64f use the C library's log in double precision. 64f32f evaluates its own series four elements at a time
 *  from length 4 on, and reads subnormal sources as zero (-inf, #StatusWarnLogOfZero).
 *
 *  Integer forms: ln(x)·2^-scaleFactor rounded to the nearest integer and saturated; x <= 0 gives the most negative
 *  value of the destination with the warning, x = 1 gives 0 at every scale factor. The 32s forms at scale factors
 *  above 0 truncate the rounded ln x (scale factor 1 turns 1 into 0); 16s at scale factor -1 halves large elements
 *  before looking them up, so 191 gives 10 where 2·ln 191 = 10.505.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksLn_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLn_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLn_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLn_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLn_64f32f(const Float64* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLn_16s_Sfs(const Int16* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksLn_16s_ISfs(Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksLn_32s_Sfs(const Int32* pSrc, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksLn_32s_ISfs(Int32* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksLn_32s16s_Sfs(const Int32* pSrc, Int16* pDst, int len, int scaleFactor);
/** @} */

/** @name Sum of logarithms
 *  *pSum = the sum of ln pSrc[i], as the logarithm of products of up to 512 mantissas plus the exponents. The first
 *  element that is negative (sign bit set) stores the negative default NaN and returns #StatusWarnLogOfNegative, the
 *  first zero stores -inf and returns #StatusWarnLogOfZero, the first quiet NaN stores the positive default NaN and
 *  returns #StatusOk; the later elements are not read. +inf gives +inf.
 *
 *  Errors: #StatusNullPointer (pSum included), #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSumLn_16s32f(const Int16* pSrc, int len, Float32* pSum);
VRKS_API StatusCode VRKS_CALL vrksSumLn_32f(const Float32* pSrc, int len, Float32* pSum);
VRKS_API StatusCode VRKS_CALL vrksSumLn_32f64f(const Float32* pSrc, int len, Float64* pSum);
VRKS_API StatusCode VRKS_CALL vrksSumLn_64f(const Float64* pSrc, int len, Float64* pSum);
/** @} */

/** @name Square
 *  pDst[i] = pSrc[i]^2. Integer forms: the exact square (re = a^2 - b^2, im = 2ab for complex elements) multiplied
 *  by 2^-scaleFactor, rounded half to even and saturated. 32fc forms its parts in double precision and rounds them
 *  once. 64fc is the complex product of the element with itself (a^2 - b^2, ab + ab), every step rounded to 53 bits
 *  with no limit on the exponent and only the stored parts into the range of a double, so (1e200, 1e200) gives
 *  (0, +inf).
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSqr_8u_Sfs(const UInt8* pSrc, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqr_8u_ISfs(UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqr_16u_Sfs(const UInt16* pSrc, UInt16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqr_16u_ISfs(UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqr_16s_Sfs(const Int16* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqr_16s_ISfs(Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqr_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqr_16sc_ISfs(ComplexInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqr_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqr_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqr_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqr_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqr_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqr_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqr_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqr_64fc_I(ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Square root
 *  pDst[i] = sqrt(pSrc[i]), correctly rounded. A real element that is not >= 0 (a negative number, -inf or any NaN)
 *  gives the negative default NaN and the call returns #StatusWarnSqrtNegative once all of pDst is written; -0.0
 *  gives -0.0, unreported. Complex forms give the principal root (real part >= 0, imaginary part with the sign of
 *  the source's) and no warning. 64fc keeps every step in the exponent range of the extended format, as for the
 *  square: (2^1000, 2^-500) gives (2^500, 2^-1001).
 *
 *  Integer forms: the integer nearest to sqrt(x)·2^-scaleFactor, ties to even, saturated; exact for every element
 *  and scale factor but in 64s16s, which works in double precision and may miss a tie above 2^53. A negative element
 *  of a signed real form gives 0 and #StatusWarnSqrtNegative. 16sc gives the principal root, each part rounded to
 *  nearest with ties to even and saturated; scale factors below -30 act as -30.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSqrt_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqrt_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqrt_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqrt_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqrt_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqrt_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqrt_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqrt_64fc_I(ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSqrt_8u_Sfs(const UInt8* pSrc, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_8u_ISfs(UInt8* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_16u_Sfs(const UInt16* pSrc, UInt16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_16u_ISfs(UInt16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_16s_Sfs(const Int16* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_16s_ISfs(Int16* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_32s16s_Sfs(const Int32* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_64s16s_Sfs(const Int64* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_64s_Sfs(const Int64* pSrc, Int64* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_64s_ISfs(Int64* pSrcDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSqrt_16sc_ISfs(ComplexInt16* pSrcDst, int len, int scaleFactor);
/** @} */

/** @name Cube root
 *  pDst[i] = cbrt(pSrc[i]). 32f: by a rational approximation, within about one unit in the last place (29 gives
 *  3.0723166, one below the correctly rounded root); |x| <= 2^-126 gives +0.0, an infinity comes back unchanged and
 *  a NaN as a NaN.
 *
 *  32s16s: the integer cube root of |x|, truncated (26 gives 2), times 2^-scaleFactor: a negative scale factor
 *  multiplies before the truncation and saturates, a positive one shifts the signed root right, rounding toward
 *  minus infinity (-3 gives -2 at scale factor 1, -5 gives -1 at 32).
 *
 *  No warnings. Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksCubrt_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCubrt_32s16s_Sfs(const Int32* pSrc, Int16* pDst, int len, int scaleFactor);
/** @} */

/** @name Normalisation
 *  pDst[i] = (pSrc[i] - vSub) / vDiv. Float forms multiply by 1/vDiv formed once in double precision, so a result
 *  can differ from the quotient by a unit in the last place; for 64f and 64fc the reciprocal, the difference and the
 *  product are rounded to 53 bits with no limit on the exponent, and only the store into the range of a double, so
 *  vDiv = x = DBL_MAX gives 1. Complex
 *  forms subtract each part of vSub from its own and divide both by the real vDiv.
 *
 *  Integer forms multiply the exact difference by one single-precision factor 2^-scaleFactor / vDiv and truncate
 *  toward zero, saturating: with vDiv 100, 100 gives 0. 16sc rounds the imaginary product to single precision
 *  before truncating, the real one not. A scale factor beyond ±127 acts as ±127.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength, #StatusZeroDivisor (vDiv 0 for the integer forms; |vDiv| below the
 *  smallest normal number for the float forms, whereas a NaN divisor is accepted).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksNormalize_16s_Sfs(const Int16* pSrc, Int16* pDst, int len, Int16 vSub, int vDiv,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNormalize_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                     ComplexInt16 vSub, int vDiv, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNormalize_32f(const Float32* pSrc, Float32* pDst, int len, Float32 vSub,
                                                Float32 vDiv);
VRKS_API StatusCode VRKS_CALL vrksNormalize_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                 ComplexFloat32 vSub, Float32 vDiv);
VRKS_API StatusCode VRKS_CALL vrksNormalize_64f(const Float64* pSrc, Float64* pDst, int len, Float64 vSub,
                                                Float64 vDiv);
VRKS_API StatusCode VRKS_CALL vrksNormalize_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                 ComplexFloat64 vSub, Float64 vDiv);
/** @} */

/** @name Decibels
 *  pDst[i] = 10·log10(pSrc[i])·2^-scaleFactor. At scale factors of 0 and above the decibel value moves in steps
 *  of 2 dB between 14 and 1412537544 (x = 15 to 22 give 12, 23 gives 14) and is then shifted right, truncating; below
 *  0 it is evaluated in double precision, rounded half up and saturated. x = 1 gives 0 at every scale factor; x <= 0
 *  gives -2147483648 and the first one decides #StatusWarnLogOfZero or #StatusWarnLogOfNegative.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrks10Log10_32s_Sfs(const Int32* pSrc, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrks10Log10_32s_ISfs(Int32* pSrcDst, int len, int scaleFactor);
/** @} */

/** @name Arctangent
 *  pDst[i] = atan(pSrc[i]) in [-π/2, π/2], by a rational approximation in double precision, four elements per division.
 *  A vector of 4 or more is scanned from its end; its one to three finite elements of lowest index take the C
 *  library's atan. ±inf, and NaNs without the quiet bit, give ±π/2; quiet NaNs stay NaNs. -0.0 gives +0.0 except
 *  through the C library. Results lie within about 0.54 units in the last place (32f) and 1.7 (64f).
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksArctan_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksArctan_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksArctan_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksArctan_64f_I(Float64* pSrcDst, int len);
/** @} */

#endif

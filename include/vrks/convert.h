/** @file
 *  Conversion between element types, complex forms, thresholds, companding and sorting. */
#ifndef VRKS_CONVERT_H
#define VRKS_CONVERT_H

#include "status.h"

/** The comparison of vrksThreshold and its siblings. */
enum ThresholdRelOp {
  ThresholdLess = 0,   /**< Replace what lies below the level. */
  ThresholdGreater = 4 /**< Replace what lies above it. */
};

/** @name Floating point to integer, with a rounding mode
 *  pDst[i] = pSrc[i]·2^-scaleFactor rounded by rndMode and saturated to the destination type. Modes: 0 toward zero, 1
 *  to nearest with ties to even, any other value half away from zero (neither is checked). A NaN gives 0, and the most
 *  negative value in Int32 and Int64 destinations; infinities saturate by their sign, and -0.0 gives 0.
 *
 *  The factor 2^-scaleFactor is that power of two rounded to the source's precision (from Float32 sources: exact from
 *  -127 to 149, 0 above and infinite below), and the product is formed without rounding. So from a Float32 source an
 *  infinity gives 0 in 8- and 16-bit destinations from scale factor 150 on (infinity times 0 is a NaN), and a zero
 *  gives 0 from -128 down while every other element saturates. Exceptions: vrksConvert_64f16s_Sfs limits the scale
 *  factor to -1008..1022 and uses the exact factor; mode 1 of vrksConvert_32f32s_Sfs uses the exact factor; in
 *  vrksConvert_32f32s_Sfs, vrksConvert_64f32s_Sfs and vrksConvert_64f64s_Sfs a zero gives 0 and an infinity saturates
 *  by its sign at every scale factor.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConvert_32f8u_Sfs(const Float32* pSrc, UInt8* pDst, int len, int rndMode,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32f8s_Sfs(const Float32* pSrc, Int8* pDst, int len, int rndMode,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32f16u_Sfs(const Float32* pSrc, UInt16* pDst, int len, int rndMode,
                                                     int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32f16s_Sfs(const Float32* pSrc, Int16* pDst, int len, int rndMode,
                                                     int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32f32s_Sfs(const Float32* pSrc, Int32* pDst, int len, int rndMode,
                                                     int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_64f16s_Sfs(const Float64* pSrc, Int16* pDst, int len, int rndMode,
                                                     int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_64f32s_Sfs(const Float64* pSrc, Int32* pDst, int len, int rndMode,
                                                     int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_64f64s_Sfs(const Float64* pSrc, Int64* pDst, int len, int rndMode,
                                                     int scaleFactor);
/** @} */

/** @name Integer narrowing and widening
 *  Widening sign-extends. vrksConvert_32s16s saturates. The scaled forms compute x·2^-scaleFactor exactly in integers,
 *  round it and saturate it: vrksConvert_32s16s_Sfs to nearest with ties to even, the scale factor limited to 31 (above
 *  it an element beyond ±2^30 still gives ±1); vrksConvert_16s8s_Sfs and vrksConvert_64s32s_Sfs by rndMode (0 toward
 *  zero, 1 nearest even, any other value half away from zero), the latter's scale factor limited to -31..63. A negative
 *  scale factor shifts left with saturation.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConvert_8s16s(const Int8* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_16s32s(const Int16* pSrc, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_32s16s(const Int32* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_32s16s_Sfs(const Int32* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_16s8s_Sfs(const Int16* pSrc, Int8* pDst, int len, int rndMode,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_64s32s_Sfs(const Int64* pSrc, Int32* pDst, int len, int rndMode,
                                                     int scaleFactor);
/** @} */

/** @name Integer to floating point, and between the floating-point types
 *  pDst[i] = pSrc[i], exact except vrksConvert_32s32f and vrksConvert_64s64f, which round to nearest with ties to even,
 *  and vrksConvert_64f32f, which first limits the value to the largest Float32 (so gives no infinity; a NaN stays a
 *  NaN) and rounds to nearest even. The _Sfs forms give pSrc[i]·2^-scaleFactor, exact but for vrksConvert_32s32f_Sfs
 *  (one rounding); the scale factor is limited so that the factor is normal and no product overflows: -112..126
 *  (16s32f), -96..126 (32s32f), -1008..1022 (16s64f), -992..1022 (32s64f).
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConvert_8u32f(const UInt8* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_8s32f(const Int8* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_16u32f(const UInt16* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_16s32f(const Int16* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_32s32f(const Int32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_32s64f(const Int32* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_64s64f(const Int64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_32f64f(const Float32* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_64f32f(const Float64* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_16s32f_Sfs(const Int16* pSrc, Float32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32s32f_Sfs(const Int32* pSrc, Float32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_16s64f_Sfs(const Int16* pSrc, Float64* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32s64f_Sfs(const Int32* pSrc, Float64* pDst, int len, int scaleFactor);
/** @} */

/** @name Half precision
 *  Float16 is IEEE binary16 in a 16-bit word. vrksConvert_16f32f is exact (a NaN comes out quiet). vrksConvert_32f16f
 *  and vrksConvert_16s16f round by rndMode: 1 to nearest with ties to even (65520 and above become infinite), 0 or any
 *  value but 2 toward zero (every finite magnitude from 65504 on becomes ±65504); Float32 subnormals become signed
 *  zeros; every NaN becomes 0x7DFF with the source's sign. vrksConvert_16f16s_Sfs rounds x·2^-scaleFactor exactly, to
 *  nearest even in mode 1 and toward zero otherwise, and saturates; a NaN gives 0.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength, then #StatusBadRoundMode for rndMode 2.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConvert_16f32f(const Float16* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_32f16f(const Float32* pSrc, Float16* pDst, int len, int rndMode);
VRKS_API StatusCode VRKS_CALL vrksConvert_16s16f(const Int16* pSrc, Float16* pDst, int len, int rndMode);
VRKS_API StatusCode VRKS_CALL vrksConvert_16f16s_Sfs(const Float16* pSrc, Int16* pDst, int len, int rndMode,
                                                     int scaleFactor);
/** @} */

/** @name 24-bit integers
 *  24s and 24u elements are three bytes each, least significant first, without gaps; len counts elements. Reading is
 *  exact. Writing rounds x·2^-scaleFactor to nearest with ties to even and saturates. For integer sources the scale
 *  factor is limited to -31..31. For Float32 sources it is limited to -127..127 and the factor is the Float32 with
 *  exponent field 127 - scaleFactor, which is 0 at 127: from scale factor 127 on every result is 0. A NaN gives 0.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConvert_24s32s(const UInt8* pSrc, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_24u32u(const UInt8* pSrc, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_24s32f(const UInt8* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_24u32f(const UInt8* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConvert_32s24s_Sfs(const Int32* pSrc, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32u24u_Sfs(const UInt32* pSrc, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32f24s_Sfs(const Float32* pSrc, UInt8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvert_32f24u_Sfs(const Float32* pSrc, UInt8* pDst, int len, int scaleFactor);
/** @} */

/** @name Complex parts
 *  Real and Imag take one part of each element, CplxToReal both. RealToCplx interleaves two arrays; either source (not
 *  both) may be null and then contributes +0.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength. RealToCplx checks pDst, then len, then that a source is given.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksReal_16sc(const ComplexInt16* pSrc, Int16* pDstRe, int len);
VRKS_API StatusCode VRKS_CALL vrksImag_16sc(const ComplexInt16* pSrc, Int16* pDstIm, int len);
VRKS_API StatusCode VRKS_CALL vrksCplxToReal_16sc(const ComplexInt16* pSrc, Int16* pDstRe, Int16* pDstIm, int len);
VRKS_API StatusCode VRKS_CALL vrksReal_32fc(const ComplexFloat32* pSrc, Float32* pDstRe, int len);
VRKS_API StatusCode VRKS_CALL vrksImag_32fc(const ComplexFloat32* pSrc, Float32* pDstIm, int len);
VRKS_API StatusCode VRKS_CALL vrksCplxToReal_32fc(const ComplexFloat32* pSrc, Float32* pDstRe, Float32* pDstIm,
                                                  int len);
VRKS_API StatusCode VRKS_CALL vrksReal_64fc(const ComplexFloat64* pSrc, Float64* pDstRe, int len);
VRKS_API StatusCode VRKS_CALL vrksImag_64fc(const ComplexFloat64* pSrc, Float64* pDstIm, int len);
VRKS_API StatusCode VRKS_CALL vrksCplxToReal_64fc(const ComplexFloat64* pSrc, Float64* pDstRe, Float64* pDstIm,
                                                  int len);
VRKS_API StatusCode VRKS_CALL vrksRealToCplx_16s(const Int16* pSrcRe, const Int16* pSrcIm, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksRealToCplx_32f(const Float32* pSrcRe, const Float32* pSrcIm, ComplexFloat32* pDst,
                                                 int len);
VRKS_API StatusCode VRKS_CALL vrksRealToCplx_64f(const Float64* pSrcRe, const Float64* pSrcIm, ComplexFloat64* pDst,
                                                 int len);
/** @} */

/** @name Conjugation
 *  pDst[i] = conj(pSrc[i]); vrksConj may be called with pDst equal to pSrc. vrksConjFlip writes pDst[len-1-i] =
 *  conj(pSrc[i]) and its arrays must not overlap. In 16sc an imaginary part of -32768 becomes 32767.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConj_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConj_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConj_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConj_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConj_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConj_64fc_I(ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjFlip_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjFlip_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjFlip_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
/** @} */

/** @name Expansion of half spectra
 *  Writes all len = N elements of the conjugate-symmetric spectrum whose first half the source holds in the CCS (N + 2
 *  values for even N, N + 1 for odd), Pack or Perm layout: pDst[k] = X[k] and pDst[N-k] = conj(X[k]). CCS passes the
 *  stored imaginary parts of elements 0 and N/2; Pack and Perm write +0 there. The _I forms take the layout at the
 *  start of an array of N elements. In 16sc a negated -32768 becomes 32767. Pack and Perm called with equal pointers
 *  act as their _I forms; CCS gives the same result that way.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConjCcs_16sc(const Int16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjCcs_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjCcs_32fc(const Float32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjCcs_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjCcs_64fc(const Float64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjCcs_64fc_I(ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPack_16sc(const Int16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPack_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPack_32fc(const Float32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPack_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPack_64fc(const Float64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPack_64fc_I(ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPerm_16sc(const Int16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPerm_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPerm_32fc(const Float32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPerm_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPerm_64fc(const Float64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksConjPerm_64fc_I(ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Reversal
 *  pDst[k] = pSrc[len-1-k]; complex elements move whole. Called with equal pointers it reverses in place, as the _I
 *  form does; other overlaps are not allowed.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFlip_8u(const UInt8* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_8u_I(UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_16u(const UInt16* pSrc, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_16u_I(UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksFlip_64fc_I(ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Byte swap
 *  Reverses the bytes of every element (for 24u, of every 3-byte element; len counts elements).
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSwapBytes_16u(const UInt16* pSrc, UInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSwapBytes_16u_I(UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSwapBytes_24u(const UInt8* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSwapBytes_24u_I(UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSwapBytes_32u(const UInt32* pSrc, UInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSwapBytes_32u_I(UInt32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSwapBytes_64u(const UInt64* pSrc, UInt64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSwapBytes_64u_I(UInt64* pSrcDst, int len);
/** @} */

/** @name Thresholds: clamping
 *  LT replaces what lies below the level by the level, GT what lies above it; vrksThreshold takes relOp #ThresholdLess
 *  or #ThresholdGreater. Complex elements compare by squared magnitude against level², in double precision for the
 *  float types, and a replaced element keeps its phase: it is scaled by sqrt(level²/|z|²), rounded once; an LT element
 *  of 0 becomes (level, +0). 16sc clamps exactly, every part keeping its sign: LT rounds the new parts up, GT down.
 *
 *  64fc: where a square would leave the range of a double, the element and the level are first scaled by a power of
 *  two, so that the squares compare as in an unbounded exponent range, wherever the element stands in the vector: a
 *  zero element lies below any level above 0, and an infinite one above any finite level (GT turns its infinite parts
 *  into NaNs and its finite part into a zero of that part's sign). The Val and Inv forms compare in the same way.
 *
 *  Float NaNs and signed zeros: the forms with a destination write the level for a NaN (or a complex element with a NaN
 *  part becomes NaN) and write the level for an element equal to it; the _I forms leave both unchanged.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength, #StatusBadArgument (relOp), then #StatusNegativeLevel (complex types).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksThreshold_16s(const Int16* pSrc, Int16* pDst, int len, Int16 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_16s_I(Int16* pSrcDst, int len, Int16 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len, Int16 level,
                                                 int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_16sc_I(ComplexInt16* pSrcDst, int len, Int16 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_32f(const Float32* pSrc, Float32* pDst, int len, Float32 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_32f_I(Float32* pSrcDst, int len, Float32 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                 Float32 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_32fc_I(ComplexFloat32* pSrcDst, int len, Float32 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_64f(const Float64* pSrc, Float64* pDst, int len, Float64 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_64f_I(Float64* pSrcDst, int len, Float64 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                 Float64 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_64fc_I(ComplexFloat64* pSrcDst, int len, Float64 level, int relOp);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_16s(const Int16* pSrc, Int16* pDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_16s_I(Int16* pSrcDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_16sc_I(ComplexInt16* pSrcDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_32f(const Float32* pSrc, Float32* pDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_32f_I(Float32* pSrcDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                    Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_32fc_I(ComplexFloat32* pSrcDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_64f(const Float64* pSrc, Float64* pDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_64f_I(Float64* pSrcDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                    Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_64fc_I(ComplexFloat64* pSrcDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_32s(const Int32* pSrc, Int32* pDst, int len, Int32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LT_32s_I(Int32* pSrcDst, int len, Int32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_16s(const Int16* pSrc, Int16* pDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_16s_I(Int16* pSrcDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_16sc_I(ComplexInt16* pSrcDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_32f(const Float32* pSrc, Float32* pDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_32f_I(Float32* pSrcDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                    Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_32fc_I(ComplexFloat32* pSrcDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_64f(const Float64* pSrc, Float64* pDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_64f_I(Float64* pSrcDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                    Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_64fc_I(ComplexFloat64* pSrcDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_32s(const Int32* pSrc, Int32* pDst, int len, Int32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GT_32s_I(Int32* pSrcDst, int len, Int32 level);
/** @} */

/** @name Thresholds: replacement by a value
 *  LTVal replaces elements below the level by value, GTVal those above it; complex elements compare by squared
 *  magnitude and are replaced whole. LTValGTVal replaces x < levelLT by valueLT and x > levelGT by valueGT. Float NaNs:
 *  the forms with a destination replace a NaN (by valueGT in LTValGTVal), the _I forms keep it.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength, #StatusNegativeLevel (complex types), #StatusLevelsOutOfOrder (levelGT
 *  below levelLT).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_16s(const Int16* pSrc, Int16* pDst, int len, Int16 level,
                                                      Int16 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_16s_I(Int16* pSrcDst, int len, Int16 level, Int16 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                       Int16 level, ComplexInt16 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_16sc_I(ComplexInt16* pSrcDst, int len, Int16 level,
                                                         ComplexInt16 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_32f(const Float32* pSrc, Float32* pDst, int len, Float32 level,
                                                      Float32 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_32f_I(Float32* pSrcDst, int len, Float32 level, Float32 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                       Float32 level, ComplexFloat32 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_32fc_I(ComplexFloat32* pSrcDst, int len, Float32 level,
                                                         ComplexFloat32 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_64f(const Float64* pSrc, Float64* pDst, int len, Float64 level,
                                                      Float64 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_64f_I(Float64* pSrcDst, int len, Float64 level, Float64 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                       Float64 level, ComplexFloat64 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTVal_64fc_I(ComplexFloat64* pSrcDst, int len, Float64 level,
                                                         ComplexFloat64 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_16s(const Int16* pSrc, Int16* pDst, int len, Int16 level,
                                                      Int16 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_16s_I(Int16* pSrcDst, int len, Int16 level, Int16 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                       Int16 level, ComplexInt16 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_16sc_I(ComplexInt16* pSrcDst, int len, Int16 level,
                                                         ComplexInt16 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_32f(const Float32* pSrc, Float32* pDst, int len, Float32 level,
                                                      Float32 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_32f_I(Float32* pSrcDst, int len, Float32 level, Float32 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                       Float32 level, ComplexFloat32 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_32fc_I(ComplexFloat32* pSrcDst, int len, Float32 level,
                                                         ComplexFloat32 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_64f(const Float64* pSrc, Float64* pDst, int len, Float64 level,
                                                      Float64 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_64f_I(Float64* pSrcDst, int len, Float64 level, Float64 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                       Float64 level, ComplexFloat64 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTVal_64fc_I(ComplexFloat64* pSrcDst, int len, Float64 level,
                                                         ComplexFloat64 value);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTValGTVal_16s(const Int16* pSrc, Int16* pDst, int len, Int16 levelLT,
                                                           Int16 valueLT, Int16 levelGT, Int16 valueGT);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTValGTVal_16s_I(Int16* pSrcDst, int len, Int16 levelLT, Int16 valueLT,
                                                             Int16 levelGT, Int16 valueGT);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTValGTVal_32f(const Float32* pSrc, Float32* pDst, int len, Float32 levelLT,
                                                           Float32 valueLT, Float32 levelGT, Float32 valueGT);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTValGTVal_32f_I(Float32* pSrcDst, int len, Float32 levelLT,
                                                             Float32 valueLT, Float32 levelGT, Float32 valueGT);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTValGTVal_32s(const Int32* pSrc, Int32* pDst, int len, Int32 levelLT,
                                                           Int32 valueLT, Int32 levelGT, Int32 valueGT);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTValGTVal_32s_I(Int32* pSrcDst, int len, Int32 levelLT, Int32 valueLT,
                                                             Int32 levelGT, Int32 valueGT);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTValGTVal_64f(const Float64* pSrc, Float64* pDst, int len, Float64 levelLT,
                                                           Float64 valueLT, Float64 levelGT, Float64 valueGT);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTValGTVal_64f_I(Float64* pSrcDst, int len, Float64 levelLT,
                                                             Float64 valueLT, Float64 levelGT, Float64 valueGT);
/** @} */

/** @name Thresholds on magnitudes
 *  LTAbs replaces -level < x < level by level with the element's sign (0 and -0.0 become +level); GTAbs replaces |x| >
 *  level by level with the element's sign. NaNs stay, except in vrksThreshold_GTAbs_32f, where a NaN becomes +level; at
 *  level 0 that form makes every element -0.0, while the 64f form keeps the sign of zeros.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength, #StatusNegativeLevel.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTAbs_16s(const Int16* pSrc, Int16* pDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTAbs_16s_I(Int16* pSrcDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTAbs_16s(const Int16* pSrc, Int16* pDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTAbs_16s_I(Int16* pSrcDst, int len, Int16 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTAbs_32f(const Float32* pSrc, Float32* pDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTAbs_32f_I(Float32* pSrcDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTAbs_32f(const Float32* pSrc, Float32* pDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTAbs_32f_I(Float32* pSrcDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTAbs_32s(const Int32* pSrc, Int32* pDst, int len, Int32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTAbs_32s_I(Int32* pSrcDst, int len, Int32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTAbs_32s(const Int32* pSrc, Int32* pDst, int len, Int32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTAbs_32s_I(Int32* pSrcDst, int len, Int32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTAbs_64f(const Float64* pSrc, Float64* pDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTAbs_64f_I(Float64* pSrcDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTAbs_64f(const Float64* pSrc, Float64* pDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_GTAbs_64f_I(Float64* pSrcDst, int len, Float64 level);
/** @} */

/** @name Thresholds: inversion
 *  pDst[i] = 1/x, with magnitudes below the level clamped to 1/level: real x with |x| <= level gives ±1/level (a NaN
 *  -1/level), a complex z with |z| < level gives conj(z)/(|z|·level) and a zero complex element (1/level, +0). At level
 *  0 a zero element gives +inf, or (+inf, +0), and the call returns #StatusWarnInverseOfZero after writing all of pDst.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength, #StatusNegativeLevel.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTInv_32f(const Float32* pSrc, Float32* pDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTInv_32f_I(Float32* pSrcDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTInv_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                       Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTInv_32fc_I(ComplexFloat32* pSrcDst, int len, Float32 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTInv_64f(const Float64* pSrc, Float64* pDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTInv_64f_I(Float64* pSrcDst, int len, Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTInv_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                       Float64 level);
VRKS_API StatusCode VRKS_CALL vrksThreshold_LTInv_64fc_I(ComplexFloat64* pSrcDst, int len, Float64 level);
/** @} */

/** @name Magnitude and power spectrum
 *  Magnitude gives sqrt(re² + im²), MagSquared and PowerSpectr re² + im². Float forms square and sum in double and
 *  round once; nothing guards against overflow (Magnitude_64f of 1e200 is +inf). Integer sums are exact.
 *  Magnitude_16s_Sfs and 16sc_Sfs round the exact root times 2^-scaleFactor to nearest even and saturate;
 *  Magnitude_32sc_Sfs rounds the double root; MagSquared_32sc32s_Sfs and the integer PowerSpectr forms truncate after
 *  the shift.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMagnitude_32f(const Float32* pSrcRe, const Float32* pSrcIm, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMagnitude_32fc(const ComplexFloat32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMagnitude_64f(const Float64* pSrcRe, const Float64* pSrcIm, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMagnitude_64fc(const ComplexFloat64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMagnitude_16s32f(const Int16* pSrcRe, const Int16* pSrcIm, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMagnitude_16sc32f(const ComplexInt16* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMagnitude_16s_Sfs(const Int16* pSrcRe, const Int16* pSrcIm, Int16* pDst, int len,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMagnitude_16sc_Sfs(const ComplexInt16* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMagnitude_32sc_Sfs(const ComplexInt32* pSrc, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMagSquared_32fc64f(const ComplexFloat32* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMagSquared_32sc32s_Sfs(const ComplexInt32* pSrc, Int32* pDst, int len,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksPowerSpectr_32f(const Float32* pSrcRe, const Float32* pSrcIm, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPowerSpectr_32fc(const ComplexFloat32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPowerSpectr_64f(const Float64* pSrcRe, const Float64* pSrcIm, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPowerSpectr_64fc(const ComplexFloat64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPowerSpectr_16s32f(const Int16* pSrcRe, const Int16* pSrcIm, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPowerSpectr_16sc32f(const ComplexInt16* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPowerSpectr_16s_Sfs(const Int16* pSrcRe, const Int16* pSrcIm, Int16* pDst, int len,
                                                      int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksPowerSpectr_16sc_Sfs(const ComplexInt16* pSrc, Int16* pDst, int len, int scaleFactor);
/** @} */

/** @name Phase and polar form
 *  Phase gives atan2(im, re) in [-π, π] in double, rounded, with +0 for (±0, ±0), except vrksPhase_32fc, which honours
 *  signed zeros. The integer forms give round(phase·2^-scaleFactor) half away from zero, saturated; from scale factor 2
 *  on every result is 0. CartToPolar gives both; the float forms write the phase even when pDstMagn is null, and return
 *  #StatusNullPointer. PolarToCart gives (magn·cos phase, magn·sin phase); 32f and 32fc evaluate sine and cosine of
 *  element pairs by a polynomial (about 5e-8 absolute); the fixed-point forms read phases as q·2^-phaseFixedPoint and
 *  truncate, saturated.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength (also for phaseFixedPoint outside 0..15 or 0..31).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksPhase_32f(const Float32* pSrcRe, const Float32* pSrcIm, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPhase_32fc(const ComplexFloat32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPhase_64f(const Float64* pSrcRe, const Float64* pSrcIm, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPhase_64fc(const ComplexFloat64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPhase_16s32f(const Int16* pSrcRe, const Int16* pSrcIm, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPhase_16sc32f(const ComplexInt16* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPhase_16s_Sfs(const Int16* pSrcRe, const Int16* pSrcIm, Int16* pDst, int len,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksPhase_16sc_Sfs(const ComplexInt16* pSrc, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksPhase_32sc_Sfs(const ComplexInt32* pSrc, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksCartToPolar_32f(const Float32* pSrcRe, const Float32* pSrcIm, Float32* pDstMagn,
                                                  Float32* pDstPhase, int len);
VRKS_API StatusCode VRKS_CALL vrksPolarToCart_32f(const Float32* pSrcMagn, const Float32* pSrcPhase, Float32* pDstRe,
                                                  Float32* pDstIm, int len);
VRKS_API StatusCode VRKS_CALL vrksCartToPolar_64f(const Float64* pSrcRe, const Float64* pSrcIm, Float64* pDstMagn,
                                                  Float64* pDstPhase, int len);
VRKS_API StatusCode VRKS_CALL vrksPolarToCart_64f(const Float64* pSrcMagn, const Float64* pSrcPhase, Float64* pDstRe,
                                                  Float64* pDstIm, int len);
VRKS_API StatusCode VRKS_CALL vrksCartToPolar_32fc(const ComplexFloat32* pSrc, Float32* pDstMagn, Float32* pDstPhase,
                                                   int len);
VRKS_API StatusCode VRKS_CALL vrksPolarToCart_32fc(const Float32* pSrcMagn, const Float32* pSrcPhase,
                                                   ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCartToPolar_64fc(const ComplexFloat64* pSrc, Float64* pDstMagn, Float64* pDstPhase,
                                                   int len);
VRKS_API StatusCode VRKS_CALL vrksPolarToCart_64fc(const Float64* pSrcMagn, const Float64* pSrcPhase,
                                                   ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCartToPolar_16sc_Sfs(const ComplexInt16* pSrc, Int16* pDstMagn, Int16* pDstPhase,
                                                       int len, int magnScaleFactor, int phaseScaleFactor);
VRKS_API StatusCode VRKS_CALL vrksPolarToCart_16sc_Sfs(const Int16* pSrcMagn, const Int16* pSrcPhase,
                                                       ComplexInt16* pDst, int len, int magnScaleFactor,
                                                       int phaseScaleFactor);
VRKS_API StatusCode VRKS_CALL vrksPolarToCart_16sc(const Int16* pSrcMagn, const Int16* pSrcPhase, int phaseFixedPoint,
                                                   ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksPolarToCart_32sc(const Int32* pSrcMagn, const Int32* pSrcPhase, int phaseFixedPoint,
                                                   ComplexInt32* pDst, int len);
/** @} */

/** @name G.711 companding
 *  A-law and µ-law codes of ITU-T G.711, bit 7 set for positive values. Decoding gives the reconstruction value on the
 *  16-bit scale, or that times 2^-15; transcoding follows the G.711 tables. Float encoders map x·32768, saturated and
 *  rounded half away from zero, to the 16-bit encoder; vrksLinToALaw_32f8u takes the sign from the rounded value,
 *  vrksLinToMuLaw_32f8u from the input.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksALawToLin_8u16s(const UInt8* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLinToALaw_16s8u(const Int16* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksALawToLin_8u32f(const UInt8* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLinToALaw_32f8u(const Float32* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMuLawToLin_8u16s(const UInt8* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLinToMuLaw_16s8u(const Int16* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMuLawToLin_8u32f(const UInt8* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksLinToMuLaw_32f8u(const Float32* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksALawToMuLaw_8u(const UInt8* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMuLawToALaw_8u(const UInt8* pSrc, UInt8* pDst, int len);
/** @} */

/** @name Scaled channel join and split
 *  Join interleaves nChannels channels of chanLen Float32 samples into Int16 or 24-bit integers: x·H - 0.5 rounded to
 *  nearest even (H = 32767.5 or 8388607.5), so that -1.0 and 1.0 reach the ends; beyond them it saturates; a NaN gives
 *  0. Split applies the inverse, (n + 0.5)/H.
 *
 *  Errors: #StatusNullPointer (the interleaved array), #StatusBadLength (nChannels, chanLen), then #StatusNullPointer
 *  (the channel array and each channel).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksJoinScaled_32f16s_D2L(const Float32** ppSrc, int nChannels, int chanLen, Int16* pDst);
VRKS_API StatusCode VRKS_CALL vrksSplitScaled_16s32f_D2L(const Int16* pSrc, Float32** ppDst, int nChannels,
                                                         int chanLen);
VRKS_API StatusCode VRKS_CALL vrksJoinScaled_32f24s_D2L(const Float32** ppSrc, int nChannels, int chanLen, UInt8* pDst);
VRKS_API StatusCode VRKS_CALL vrksSplitScaled_24s32f_D2L(const UInt8* pSrc, Float32** ppDst, int nChannels,
                                                         int chanLen);
/** @} */

/** @name Bit packing
 *  Writes the low pBitWidths[i] bits of each pSrc[i], most significant first, after the first (dstBitOffset & 7) bits
 *  of pDst[0]; other bits of the last byte stay. Widths are clamped to 0..32, and then the call returns
 *  #StatusWarnBitWidth. *pDstBitCount receives the number of bits written.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength (also for a negative offset).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksPackBits_32u8u(const UInt32* pSrc, const Int32* pBitWidths, int len, UInt8* pDst,
                                                 int dstBitOffset, int* pDstBitCount);
/** @} */

/** @name Comparison sorts
 *  Sort in place, ascending or descending, by value; -0.0 and +0.0 are equal. Not stable: the order of equal elements
 *  (and zeros of both signs) is fixed by the algorithm. The Index forms write in pDstIndex[k] the input position of the
 *  element that ends at position k. NaNs gather at the end.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSortAscend_8u_I(UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexAscend_8u_I(UInt8* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortAscend_16s_I(Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexAscend_16s_I(Int16* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortAscend_16u_I(UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexAscend_16u_I(UInt16* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortAscend_32s_I(Int32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexAscend_32s_I(Int32* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortAscend_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexAscend_32f_I(Float32* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortAscend_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexAscend_64f_I(Float64* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortDescend_8u_I(UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexDescend_8u_I(UInt8* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortDescend_16s_I(Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexDescend_16s_I(Int16* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortDescend_16u_I(UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexDescend_16u_I(UInt16* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortDescend_32s_I(Int32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexDescend_32s_I(Int32* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortDescend_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexDescend_32f_I(Float32* pSrcDst, int* pDstIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortDescend_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSortIndexDescend_64f_I(Float64* pSrcDst, int* pDstIndex, int len);
/** @} */

/** @name Radix sorts
 *  Stable sorts. The _I forms sort in place with pBuffer, len elements, as work space (not used, but required, for 8u).
 *  Floats order by their bits: -NaN, -inf, ..., -0.0, +0.0, ..., +inf, +NaN. The Index forms leave the keys alone and
 *  write the sorted order of the elements to pDstIndex, with pWorkIndex (len entries) as work space; key k is read at
 *  byte offset k·strideBytes, which must be at least the key size (a negative stride walks backwards).
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSortRadixAscend_8u_I(UInt8* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexAscend_8u(const UInt8* pSrc, int strideBytes, int* pDstIndex,
                                                          int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixAscend_16s_I(Int16* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexAscend_16s(const Int16* pSrc, int strideBytes, int* pDstIndex,
                                                           int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixAscend_16u_I(UInt16* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexAscend_16u(const UInt16* pSrc, int strideBytes, int* pDstIndex,
                                                           int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixAscend_32s_I(Int32* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexAscend_32s(const Int32* pSrc, int strideBytes, int* pDstIndex,
                                                           int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixAscend_32u_I(UInt32* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexAscend_32u(const UInt32* pSrc, int strideBytes, int* pDstIndex,
                                                           int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixAscend_32f_I(Float32* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexAscend_32f(const Float32* pSrc, int strideBytes, int* pDstIndex,
                                                           int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixAscend_64f_I(Float64* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixDescend_8u_I(UInt8* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexDescend_8u(const UInt8* pSrc, int strideBytes, int* pDstIndex,
                                                           int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixDescend_16s_I(Int16* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexDescend_16s(const Int16* pSrc, int strideBytes, int* pDstIndex,
                                                            int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixDescend_16u_I(UInt16* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexDescend_16u(const UInt16* pSrc, int strideBytes, int* pDstIndex,
                                                            int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixDescend_32s_I(Int32* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexDescend_32s(const Int32* pSrc, int strideBytes, int* pDstIndex,
                                                            int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixDescend_32u_I(UInt32* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexDescend_32u(const UInt32* pSrc, int strideBytes, int* pDstIndex,
                                                            int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixDescend_32f_I(Float32* pSrcDst, UInt8* pBuffer, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixIndexDescend_32f(const Float32* pSrc, int strideBytes, int* pDstIndex,
                                                            int* pWorkIndex, int len);
VRKS_API StatusCode VRKS_CALL vrksSortRadixDescend_64f_I(Float64* pSrcDst, UInt8* pBuffer, int len);
/** @} */

/** @name Nearest value in a table
 *  For each value, the entry of the ascending table nearest to it and its position; on equal distances the lower entry.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFindNearestOne_16u(UInt16 value, UInt16* pDstValue, int* pDstIndex,
                                                     const UInt16* pTable, int tblLen);
VRKS_API StatusCode VRKS_CALL vrksFindNearest_16u(const UInt16* pSrc, UInt16* pDstValues, int* pDstIndex, int len,
                                                  const UInt16* pTable, int tblLen);
/** @} */

#endif

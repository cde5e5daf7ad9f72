/** @file
 *  Statistics, norms and measures: dot products, extremes, sums, means, deviations, norms, zero crossings and counts;
 *  the steps of a trellis decoder; robust errors, running averages, pre-emphasis and FM demodulation.
 *
 *  Where a floating-point result is a sum, it is summed in double precision in the order that its family states and
 *  rounded once to the result type; that order fixes the last bit and is part of the contract. */
#ifndef VRKS_STATS_H
#define VRKS_STATS_H

#include "status.h"

/** @name Dot products
 *  *pDp = sum of pSrc1[i]·pSrc2[i] over i = 0 ... len-1. Complex products are plain products: neither source is
 *  conjugated. The first source is the one of the narrower type.
 *  - 16-bit sources are summed exactly in 64 bits. A 64-bit result is that sum; a floating result is it rounded once
 *    (to nearest, ties to even); an Int32 or Int16 result is it times 2^-scaleFactor, rounded half to even and
 *    saturated, a scale factor above 31 acting as 31 (so 2^40 at 40 gives 512).
 *  - Floating sources are summed in double precision, one sum per part, strictly in index order from 0 (no pairwise
 *    or blocked sum); a single-precision result is that sum rounded once. Overflow gives infinity; NaN propagates.
 *  - Int32 sources are converted to double and summed in the same order, so products of two Int32 values and large
 *    sums can lose low bits. Each sum is multiplied by 2^-s with s the scale factor clamped to [-31, 93], saturated
 *    and rounded half to even.
 *  No scale factor is refused.
 *  @retval StatusNullPointer, StatusBadLength (len < 1); *pDp is then left alone.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s64s(const Int16* pSrc1, const Int16* pSrc2, int len, Int64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s32f(const Int16* pSrc1, const Int16* pSrc2, int len, Float32* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s32s_Sfs(const Int16* pSrc1, const Int16* pSrc2, int len, Int32* pDp,
                                                     int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, int len, Int16* pDp,
                                                  int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s16sc64sc(const Int16* pSrc1, const ComplexInt16* pSrc2, int len,
                                                      ComplexInt64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s16sc32fc(const Int16* pSrc1, const ComplexInt16* pSrc2, int len,
                                                      ComplexFloat32* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s16sc32sc_Sfs(const Int16* pSrc1, const ComplexInt16* pSrc2, int len,
                                                          ComplexInt32* pDp, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s16sc_Sfs(const Int16* pSrc1, const ComplexInt16* pSrc2, int len,
                                                      ComplexInt16* pDp, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16sc64sc(const ComplexInt16* pSrc1, const ComplexInt16* pSrc2, int len,
                                                   ComplexInt64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16sc32fc(const ComplexInt16* pSrc1, const ComplexInt16* pSrc2, int len,
                                                   ComplexFloat32* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16sc32sc_Sfs(const ComplexInt16* pSrc1, const ComplexInt16* pSrc2, int len,
                                                       ComplexInt32* pDp, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16sc_Sfs(const ComplexInt16* pSrc1, const ComplexInt16* pSrc2, int len,
                                                   ComplexInt16* pDp, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32f(const Float32* pSrc1, const Float32* pSrc2, int len, Float32* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32f64f(const Float32* pSrc1, const Float32* pSrc2, int len, Float64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32f32fc(const Float32* pSrc1, const ComplexFloat32* pSrc2, int len,
                                                  ComplexFloat32* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32f32fc64fc(const Float32* pSrc1, const ComplexFloat32* pSrc2, int len,
                                                      ComplexFloat64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32fc(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2, int len,
                                               ComplexFloat32* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32fc64fc(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2, int len,
                                                   ComplexFloat64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_64f(const Float64* pSrc1, const Float64* pSrc2, int len, Float64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_64f64fc(const Float64* pSrc1, const ComplexFloat64* pSrc2, int len,
                                                  ComplexFloat64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_64fc(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2, int len,
                                               ComplexFloat64* pDp);
VRKS_API StatusCode VRKS_CALL vrksDotProd_16s32s32s_Sfs(const Int16* pSrc1, const Int32* pSrc2, int len, Int32* pDp,
                                                        int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32s_Sfs(const Int32* pSrc1, const Int32* pSrc2, int len, Int32* pDp,
                                                  int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32s32sc_Sfs(const Int32* pSrc1, const ComplexInt32* pSrc2, int len,
                                                      ComplexInt32* pDp, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksDotProd_32sc_Sfs(const ComplexInt32* pSrc1, const ComplexInt32* pSrc2, int len,
                                                   ComplexInt32* pDp, int scaleFactor);
/** @} */

/** @name Extremes and their indices
 *  The largest (Max) or smallest (Min) element, or both (MinMax, minimum first), optionally with the index of its
 *  first occurrence. The scan starts from element 0 and takes an element only when it compares strictly greater
 *  (smaller): integers by value (8u, 16u and 32u unsigned), floating values by ordered comparison. So a NaN is never
 *  chosen, unless it is element 0, which then stays the result with index 0; of equal values of different bits the
 *  first stays (the maximum of -0.0, +0.0 is -0.0).
 *
 *  MaxAbs and MinAbs compare magnitudes saturated to the type, |-32768| being 32767 and |-2^31| 2^31 - 1, and write
 *  the magnitude: an element -32768 after an element 32767 does not replace it. A null index pointer of the Indx forms
 *  is allowed and writes no index (not so for MinMaxIndx, which needs both).
 *  @retval StatusNullPointer, StatusBadLength (len < 1)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMax_16s(const Int16* pSrc, int len, Int16* pMax);
VRKS_API StatusCode VRKS_CALL vrksMaxIndx_16s(const Int16* pSrc, int len, Int16* pMax, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMax_32s(const Int32* pSrc, int len, Int32* pMax);
VRKS_API StatusCode VRKS_CALL vrksMaxIndx_32s(const Int32* pSrc, int len, Int32* pMax, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMax_32f(const Float32* pSrc, int len, Float32* pMax);
VRKS_API StatusCode VRKS_CALL vrksMaxIndx_32f(const Float32* pSrc, int len, Float32* pMax, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMax_64f(const Float64* pSrc, int len, Float64* pMax);
VRKS_API StatusCode VRKS_CALL vrksMaxIndx_64f(const Float64* pSrc, int len, Float64* pMax, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMin_16s(const Int16* pSrc, int len, Int16* pMin);
VRKS_API StatusCode VRKS_CALL vrksMinIndx_16s(const Int16* pSrc, int len, Int16* pMin, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMin_32s(const Int32* pSrc, int len, Int32* pMin);
VRKS_API StatusCode VRKS_CALL vrksMinIndx_32s(const Int32* pSrc, int len, Int32* pMin, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMin_32f(const Float32* pSrc, int len, Float32* pMin);
VRKS_API StatusCode VRKS_CALL vrksMinIndx_32f(const Float32* pSrc, int len, Float32* pMin, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMin_64f(const Float64* pSrc, int len, Float64* pMin);
VRKS_API StatusCode VRKS_CALL vrksMinIndx_64f(const Float64* pSrc, int len, Float64* pMin, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMaxAbs_16s(const Int16* pSrc, int len, Int16* pMaxAbs);
VRKS_API StatusCode VRKS_CALL vrksMaxAbsIndx_16s(const Int16* pSrc, int len, Int16* pMaxAbs, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMaxAbs_32s(const Int32* pSrc, int len, Int32* pMaxAbs);
VRKS_API StatusCode VRKS_CALL vrksMaxAbsIndx_32s(const Int32* pSrc, int len, Int32* pMaxAbs, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMinAbs_16s(const Int16* pSrc, int len, Int16* pMinAbs);
VRKS_API StatusCode VRKS_CALL vrksMinAbsIndx_16s(const Int16* pSrc, int len, Int16* pMinAbs, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMinAbs_32s(const Int32* pSrc, int len, Int32* pMinAbs);
VRKS_API StatusCode VRKS_CALL vrksMinAbsIndx_32s(const Int32* pSrc, int len, Int32* pMinAbs, int* pIndx);
VRKS_API StatusCode VRKS_CALL vrksMinMax_8u(const UInt8* pSrc, int len, UInt8* pMin, UInt8* pMax);
VRKS_API StatusCode VRKS_CALL vrksMinMaxIndx_8u(const UInt8* pSrc, int len, UInt8* pMin, int* pMinIndx, UInt8* pMax,
                                                int* pMaxIndx);
VRKS_API StatusCode VRKS_CALL vrksMinMax_16s(const Int16* pSrc, int len, Int16* pMin, Int16* pMax);
VRKS_API StatusCode VRKS_CALL vrksMinMaxIndx_16s(const Int16* pSrc, int len, Int16* pMin, int* pMinIndx, Int16* pMax,
                                                 int* pMaxIndx);
VRKS_API StatusCode VRKS_CALL vrksMinMax_16u(const UInt16* pSrc, int len, UInt16* pMin, UInt16* pMax);
VRKS_API StatusCode VRKS_CALL vrksMinMaxIndx_16u(const UInt16* pSrc, int len, UInt16* pMin, int* pMinIndx, UInt16* pMax,
                                                 int* pMaxIndx);
VRKS_API StatusCode VRKS_CALL vrksMinMax_32s(const Int32* pSrc, int len, Int32* pMin, Int32* pMax);
VRKS_API StatusCode VRKS_CALL vrksMinMaxIndx_32s(const Int32* pSrc, int len, Int32* pMin, int* pMinIndx, Int32* pMax,
                                                 int* pMaxIndx);
VRKS_API StatusCode VRKS_CALL vrksMinMax_32u(const UInt32* pSrc, int len, UInt32* pMin, UInt32* pMax);
VRKS_API StatusCode VRKS_CALL vrksMinMaxIndx_32u(const UInt32* pSrc, int len, UInt32* pMin, int* pMinIndx, UInt32* pMax,
                                                 int* pMaxIndx);
VRKS_API StatusCode VRKS_CALL vrksMinMax_32f(const Float32* pSrc, int len, Float32* pMin, Float32* pMax);
VRKS_API StatusCode VRKS_CALL vrksMinMaxIndx_32f(const Float32* pSrc, int len, Float32* pMin, int* pMinIndx,
                                                 Float32* pMax, int* pMaxIndx);
VRKS_API StatusCode VRKS_CALL vrksMinMax_64f(const Float64* pSrc, int len, Float64* pMin, Float64* pMax);
VRKS_API StatusCode VRKS_CALL vrksMinMaxIndx_64f(const Float64* pSrc, int len, Float64* pMin, int* pMinIndx,
                                                 Float64* pMax, int* pMaxIndx);
/** @} */

/** @name Element-wise maximum and minimum
 *  pDst[i] = pSrc1[i] if it compares strictly greater (MaxEvery) or smaller (MinEvery) than pSrc2[i], else pSrc2[i].
 *  In the in-place forms pSrcDst is the second source. So a NaN in either source, or equal values (-0.0 against
 *  +0.0), give the second source's element. The destination may be either source.
 *
 *  Note that the forms without _I and the 64f in-place forms take an unsigned length, of which only 0 is refused.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_8u(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_16u(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_8u_I(const UInt8* pSrc, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_16u_I(const UInt16* pSrc, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_16s_I(const Int16* pSrc, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_32s_I(const Int32* pSrc, Int32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMaxEvery_64f_I(const Float64* pSrc, Float64* pSrcDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_8u(const UInt8* pSrc1, const UInt8* pSrc2, UInt8* pDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_16u(const UInt16* pSrc1, const UInt16* pSrc2, UInt16* pDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_64f(const Float64* pSrc1, const Float64* pSrc2, Float64* pDst, UInt32 len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_8u_I(const UInt8* pSrc, UInt8* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_16u_I(const UInt16* pSrc, UInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_16s_I(const Int16* pSrc, Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_32s_I(const Int32* pSrc, Int32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_32f_I(const Float32* pSrc, Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMinEvery_64f_I(const Float64* pSrc, Float64* pSrcDst, UInt32 len);
/** @} */

/** @name Order of magnitude
 *  *pOrder = floor(log2(m)) + 1 for the largest magnitude m, 0 if all elements are 0: the bit length of the largest
 *  integer magnitude (|-32768| = 32768 gives 16, |-2^31| gives 32), or the exponent of frexp for floating values
 *  (1.0 gives 1, 0.75 gives 0, 0.125 gives -2). Infinite and NaN elements are left out.
 *
 *  The length is checked before the pointers.
 *  @retval StatusBadLength, StatusNullPointer
 *  @retval StatusWarnBelowNormal the largest magnitude is subnormal (the order is then -126 for 32f, -1022 for 64f),
 *          or an infinite or NaN element was left out.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMaxOrder_16s(const Int16* pSrc, int len, int* pOrder);
VRKS_API StatusCode VRKS_CALL vrksMaxOrder_32s(const Int32* pSrc, int len, int* pOrder);
VRKS_API StatusCode VRKS_CALL vrksMaxOrder_32f(const Float32* pSrc, int len, int* pOrder);
VRKS_API StatusCode VRKS_CALL vrksMaxOrder_64f(const Float64* pSrc, int len, int* pOrder);
/** @} */

/** @name Sums
 *  *pSum = the sum of the elements, one sum per part.
 *  - Integer sources are summed exactly; the result is that sum times 2^-scaleFactor, rounded half to even and
 *    saturated to 32 bits, for any scale factor. The 16-bit results are the 32-bit ones saturated again.
 *  - Floating sources are summed in double precision in index order and rounded once. vrksSum_32f with hint 1 (and
 *    only it) sums blocks of 1,024 elements separately, adds the block sums in order and the sum of the last
 *    len % 1,024 elements last; the other hints and forms ignore the hint.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSum_16s32s_Sfs(const Int16* pSrc, int len, Int32* pSum, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSum_16s_Sfs(const Int16* pSrc, int len, Int16* pSum, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSum_16sc32sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt32* pSum,
                                                   int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSum_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pSum, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSum_32s_Sfs(const Int32* pSrc, int len, Int32* pSum, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksSum_32f(const Float32* pSrc, int len, Float32* pSum, int hint);
VRKS_API StatusCode VRKS_CALL vrksSum_32fc(const ComplexFloat32* pSrc, int len, ComplexFloat32* pSum, int hint);
VRKS_API StatusCode VRKS_CALL vrksSum_64f(const Float64* pSrc, int len, Float64* pSum);
VRKS_API StatusCode VRKS_CALL vrksSum_64fc(const ComplexFloat64* pSrc, int len, ComplexFloat64* pSum);
/** @} */

/** @name Means
 *  *pMean = the sum of the elements divided by len, one mean per part.
 *  - vrksMean_16s_Sfs and vrksMean_16sc_Sfs: the exact mean times 2^-scaleFactor, rounded half to even and saturated,
 *    for any scale factor (a scale factor of 16 or more gives 0).
 *  - vrksMean_32s_Sfs rounds twice: the mean is rounded half to even to an integer first, and that is scaled with
 *    the same rounding (a scale factor above 31 gives 0). A negative scale factor n is applied exactly to the sum when
 *    the sum fits 32 bits or the rounded mean is 0; otherwise to the rounded mean, with saturation.
 *  - vrksMean_32f sums even and odd positions of the first 4·floor(len/4) elements separately, adds the two and then
 *    the rest one by one in order; vrksMean_64f adds the rest one by one in order to the even sum before adding the
 *    two. vrksMean_32fc sums in order.
 *    All divide the double sum by len. vrksMean_64fc multiplies the sums of vrksSum_64fc by the double 1/len.
 *  The hint is not read.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMean_16s_Sfs(const Int16* pSrc, int len, Int16* pMean, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMean_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pMean,
                                                int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMean_32s_Sfs(const Int32* pSrc, int len, Int32* pMean, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMean_32f(const Float32* pSrc, int len, Float32* pMean, int hint);
VRKS_API StatusCode VRKS_CALL vrksMean_32fc(const ComplexFloat32* pSrc, int len, ComplexFloat32* pMean, int hint);
VRKS_API StatusCode VRKS_CALL vrksMean_64f(const Float64* pSrc, int len, Float64* pMean);
VRKS_API StatusCode VRKS_CALL vrksMean_64fc(const ComplexFloat64* pSrc, int len, ComplexFloat64* pMean);
/** @} */

/** @name Standard deviation
 *  The sample deviation sqrt(D / (n·(n-1))) with D = n·Q - S², n = len, S the sum and Q the sum of squares, all in
 *  double precision in one pass; 0 when D <= 0 or D is NaN. The one-pass formula cancels: [1e9, 1e9+1, 1e9+2] gives 0,
 *  and a constant floating vector need not give exactly 0. NaN data give deviation 0 (with a NaN mean).
 *  - Summation orders: MeanStdDev_32f and _64f sum in index order. The others sum quadruples, an even sum of
 *    x[4j] + x[4j+2] and an odd sum of x[4j+1] + x[4j+3] (and likewise the squares), S and Q being odd + even; the
 *    remaining len % 4 elements are added to S and Q after (vrksStdDev_64f: to the even sums before).
 *  - Integer results are multiplied by 2^-scaleFactor. The deviation is rounded half to even (a value of
 *    2147483646.5 or more gives 2147483647); the mean of MeanStdDev is rounded half away from zero, unlike
 *    vrksMean_16s_Sfs, and saturated. The 16-bit forms saturate the 32-bit results again.
 *  The mean, where there is one, is written first. The hint is not read.
 *  @retval StatusNullPointer, StatusBadLength (len < 2)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksStdDev_32f(const Float32* pSrc, int len, Float32* pStdDev, int hint);
VRKS_API StatusCode VRKS_CALL vrksMeanStdDev_32f(const Float32* pSrc, int len, Float32* pMean, Float32* pStdDev,
                                                 int hint);
VRKS_API StatusCode VRKS_CALL vrksStdDev_64f(const Float64* pSrc, int len, Float64* pStdDev);
VRKS_API StatusCode VRKS_CALL vrksMeanStdDev_64f(const Float64* pSrc, int len, Float64* pMean, Float64* pStdDev);
VRKS_API StatusCode VRKS_CALL vrksStdDev_16s32s_Sfs(const Int16* pSrc, int len, Int32* pStdDev, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMeanStdDev_16s32s_Sfs(const Int16* pSrc, int len, Int32* pMean, Int32* pStdDev,
                                                        int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksStdDev_16s_Sfs(const Int16* pSrc, int len, Int16* pStdDev, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksMeanStdDev_16s_Sfs(const Int16* pSrc, int len, Int16* pMean, Int16* pStdDev,
                                                     int scaleFactor);
/** @} */

/** @name Norms
 *  The infinity norm (largest |e|), the L1 norm (sum of |e|), the L2 norm (square root of the sum of |e|²) and, for
 *  16-bit data, the squared L2 norm, of e = pSrc[i], or for NormDiff of e = pSrc1[i] - pSrc2[i] (exact for 16-bit
 *  data, in double precision for floating data). For complex data |e|² = re² + im²; L1 adds each magnitude
 *  sqrt(re² + im²).
 *  - 16-bit data are summed exactly. A Float32 result is the exact value rounded once (L2: the double square root of
 *    the sum). Scaled results truncate: Inf and L1 shift right by the scale factor (0 from 64 on), or left with
 *    saturation; L2 multiplies the double square root by 2^-scaleFactor and truncates toward zero.
 *  - Floating data are summed in double precision in index order. Infinity norms leave NaN elements out (all NaN gives
 *    0); L1 and L2 propagate them.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksNorm_Inf_16s32f(const Int16* pSrc, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_Inf_16s32f(const Int16* pSrc1, const Int16* pSrc2, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_Inf_16s32s_Sfs(const Int16* pSrc, int len, Int32* pNorm, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_Inf_16s32s_Sfs(const Int16* pSrc1, const Int16* pSrc2, int len, Int32* pNorm,
                                                          int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNorm_Inf_32f(const Float32* pSrc, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_Inf_32f(const Float32* pSrc1, const Float32* pSrc2, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_Inf_32fc32f(const ComplexFloat32* pSrc, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_Inf_32fc32f(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2,
                                                       int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_Inf_64f(const Float64* pSrc, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_Inf_64f(const Float64* pSrc1, const Float64* pSrc2, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_Inf_64fc64f(const ComplexFloat64* pSrc, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_Inf_64fc64f(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2,
                                                       int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L1_16s32f(const Int16* pSrc, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L1_16s32f(const Int16* pSrc1, const Int16* pSrc2, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L1_16s32s_Sfs(const Int16* pSrc, int len, Int32* pNorm, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L1_16s32s_Sfs(const Int16* pSrc1, const Int16* pSrc2, int len, Int32* pNorm,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNorm_L1_16s64s_Sfs(const Int16* pSrc, int len, Int64* pNorm, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L1_16s64s_Sfs(const Int16* pSrc1, const Int16* pSrc2, int len, Int64* pNorm,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNorm_L1_32f(const Float32* pSrc, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L1_32f(const Float32* pSrc1, const Float32* pSrc2, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L1_32fc64f(const ComplexFloat32* pSrc, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L1_32fc64f(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2, int len,
                                                      Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L1_64f(const Float64* pSrc, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L1_64f(const Float64* pSrc1, const Float64* pSrc2, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L1_64fc64f(const ComplexFloat64* pSrc, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L1_64fc64f(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2, int len,
                                                      Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L2_16s32f(const Int16* pSrc, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L2_16s32f(const Int16* pSrc1, const Int16* pSrc2, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L2_16s32s_Sfs(const Int16* pSrc, int len, Int32* pNorm, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L2_16s32s_Sfs(const Int16* pSrc1, const Int16* pSrc2, int len, Int32* pNorm,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNorm_L2_32f(const Float32* pSrc, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L2_32f(const Float32* pSrc1, const Float32* pSrc2, int len, Float32* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L2_32fc64f(const ComplexFloat32* pSrc, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L2_32fc64f(const ComplexFloat32* pSrc1, const ComplexFloat32* pSrc2, int len,
                                                      Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L2_64f(const Float64* pSrc, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L2_64f(const Float64* pSrc1, const Float64* pSrc2, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L2_64fc64f(const ComplexFloat64* pSrc, int len, Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L2_64fc64f(const ComplexFloat64* pSrc1, const ComplexFloat64* pSrc2, int len,
                                                      Float64* pNorm);
VRKS_API StatusCode VRKS_CALL vrksNorm_L2Sqr_16s64s_Sfs(const Int16* pSrc, int len, Int64* pNorm, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksNormDiff_L2Sqr_16s64s_Sfs(const Int16* pSrc1, const Int16* pSrc2, int len,
                                                            Int64* pNorm, int scaleFactor);
/** @} */

/** The measure of a zero-crossing call, over positions i = 1 ... len-1. */
enum ZeroCrossingType {
  ZeroCrossingProduct = 0, /**< The count of x[i-1]·x[i] < 0: a zero or a NaN never counts. */
  ZeroCrossingSignBit = 1, /**< The count of differing sign bits: -0.0 and a NaN with its sign bit set are negative. */
  ZeroCrossingSignDiff = 2 /**< Half the sum of |sgn(x[i]) - sgn(x[i-1])|, sgn being 0 for ±0 and NaN. */
};

/** @name Zero crossings
 *  *pMeasure = the #ZeroCrossingType measure zcType, as a float. For ZeroCrossingSignDiff the 16-bit form rounds the
 *  half down and the floating form can give a half.
 *  A len below 2 other than 0, negative ones included, gives 0.
 *  @retval StatusNullPointer, StatusBadLength (len = 0), StatusBadCrossingType
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksZeroCrossing_16s32f(const Int16* pSrc, int len, Float32* pMeasure, int zcType);
VRKS_API StatusCode VRKS_CALL vrksZeroCrossing_32f(const Float32* pSrc, int len, Float32* pMeasure, int zcType);
/** @} */

/** @name Counting in a range
 *  *pCount = the number of elements with lowerBound < x < upperBound (0 if lowerBound >= upperBound).
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksCountInRange_32s(const Int32* pSrc, int len, int* pCount, Int32 lowerBound,
                                                   Int32 upperBound);
/** @} */

/** @name Trellis decoding
 *  The inner steps of a Viterbi decoder for 4D trellis-coded modulation on a lattice of spacing 256 (points at odd
 *  multiples of 128), with 16, 32 or 64 states. Per received 4D symbol:
 *  1. vrksGetVarPointDV_16sc, once for each received 2D point, writes its base lattice point and, for each 2D subset,
 *     the nearest point as (squared distance / 16) | (tag << 16), tags 0-3 (16 states, 4 subsets) or 0-11 (8 subsets);
 *     the subset of a point comes from pLabels[4·(row % 4) + column % 4]. The two calls fill entries 0-7 and 8-15 of
 *     the pre-distance table.
 *  2. vrksBuildSymblTableDV4D_16sc writes, for each 4D subset (8, 16 or 32), the best pair: code word (tag of the
 *     first point | tag of the second << 8) and distance. The mask selects the subset assignment: 0 to 63 (0 to 47
 *     with 32 states); other masks return #StatusBadArgument and write nothing.
 *  3. vrksCalcStatesDV_16sc extends each state s along its branches k to t = pNextStates[B·s + k] (B = 4, 8 or 16
 *     bytes per state for 16, 32 or more states) with metric pPathMetrics[s] + distance, keeping it where strictly
 *     below pNewMetrics[t], and records pSurvivors[offset + t] = (s << 16) | code word. The next-state bytes and the
 *     survivor offset are not checked.
 *  4. vrksUpdatePathMetricsDV_16u finds the first smallest new metric, writes every metric minus that minimum to
 *     pPathMetrics and resets pNewMetrics to 65,535, as step 3 expects.
 *  Distances, code words and metrics are read as unsigned 16-bit values and compared in 32 bits.
 *  @retval StatusNullPointer
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksGetVarPointDV_16sc(const ComplexInt16* pReceived, ComplexInt16* pBase,
                                                     ComplexInt16* pVariantPoints, const UInt8* pLabels, int numStates);
VRKS_API StatusCode VRKS_CALL vrksBuildSymblTableDV4D_16sc(const ComplexInt16* pPreDistances, ComplexInt16* pSymbols,
                                                           int numStates, int mask);
VRKS_API StatusCode VRKS_CALL vrksCalcStatesDV_16sc(const UInt16* pPathMetrics, const UInt8* pNextStates,
                                                    UInt16* pNewMetrics, const ComplexInt16* pSymbols,
                                                    UInt32* pSurvivors, int numStates, int offset);
VRKS_API StatusCode VRKS_CALL vrksUpdatePathMetricsDV_16u(UInt16* pNewMetrics, UInt16* pMin, UInt8* pMinIndx,
                                                          UInt16* pPathMetrics, int numStates);
/** @} */

/** @name Cauchy robust error
 *  In place, per element x, computed in double precision and rounded to single:
 *  - vrksCauchy_32f_I: 0.5·ln(1 + (x/c)²), with (x/c)² + 1 rounded to single before the logarithm;
 *  - vrksCauchyD_32f_I: x / (x² + c²);
 *  - vrksCauchyDD2_32f_I: x / (c² + x²) in place, and (c² - x²) / (c² + x²)² to pD2F.
 *  A NaN c is not refused.
 *  @retval StatusNullPointer, StatusBadLength, StatusBadCauchyParam (c <= 0)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksCauchy_32f_I(Float32* pSrcDst, int len, Float32 c);
VRKS_API StatusCode VRKS_CALL vrksCauchyD_32f_I(Float32* pSrcDst, int len, Float32 c);
VRKS_API StatusCode VRKS_CALL vrksCauchyDD2_32f_I(Float32* pSrcDst, Float32* pD2F, int len, Float32 c);
/** @} */

/** @name Running averages
 *  D = alpha·D + (1 - alpha)·u for each element in order, in double precision, D starting at *pAccumulator and
 *  written back truncated toward zero and saturated. alpha is a plain integer, not a fraction. u is x >> shift
 *  (UpdateLinear, shift clamped to [0, 15]) or (x·x) >> shift (UpdatePower, shift clamped to [0, 31]). The hint is
 *  not read.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksUpdateLinear_16s32s_I(const Int16* pSrc, int len, Int32* pAccumulator,
                                                        int srcShiftRight, Int16 alpha, int hint);
VRKS_API StatusCode VRKS_CALL vrksUpdatePower_16s32s_I(const Int16* pSrc, int len, Int32* pAccumulator,
                                                       int srcShiftRight, Int16 alpha, int hint);
/** @} */

/** @name Pre-emphasis
 *  In place, y[n] = x[n] - val·x[n-1] for n >= 1 with the input x[n-1]; element 0 is left alone. The 32f form
 *  computes in double and rounds once. The 16s form truncates toward zero with saturation; its products round to
 *  single precision at odd n (except with len 2) and its differences at even n, so results can differ by one from a
 *  purely double computation.
 *  @retval StatusNullPointer, StatusBadLength
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksPreemphasize_32f(Float32* pSrcDst, int len, Float32 val);
VRKS_API StatusCode VRKS_CALL vrksPreemphasize_16s(Int16* pSrcDst, int len, Float32 val);
/** @} */

/** @name FM demodulation
 *  pDst[n] = the angle of c·conj(p), c = (pSrcRe[n], pSrcIm[n]) and p the sample before it, with pi mapped to 32768
 *  and rounded half away from zero, +pi saturating to 32767. *pDelayPoint holds the sample before the first one and
 *  receives the last. The angle comes from a rational approximation of the arctangent within 2e-9.
 *  @retval StatusNullPointer, StatusBadLength (nothing is written, the delay point included)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDemodulateFM_CToR_16s(const Int16* pSrcRe, const Int16* pSrcIm, Int16* pDst, int len,
                                                        ComplexInt16* pDelayPoint);
/** @} */

#endif

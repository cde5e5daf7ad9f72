/** @file
 *  Convolution, correlation and resampling: linear, windowed and cyclic convolution; auto- and cross-correlation with
 *  their normalisations; up- and down-sampling and sliding-window sums; polyphase resampling by an arbitrary or a
 *  fixed factor; median filtering.
 *
 *  Convolutions and correlations are computed by direct sums or through the FFT, as an #AlgorithmChoice says or, for
 *  the forms without one, as the lengths decide. Results of the FFT paths equal the definition only up to rounding;
 *  which path a call takes, and the sizes that the queries report, are fixed. */
#ifndef VRKS_CONVCORR_H
#define VRKS_CONVCORR_H

#include "status.h"

/** The state of the arbitrary-factor resampler, built by vrksResamplePolyphaseInit_32f or _16s in caller memory of
 *  the size that the matching GetSize reports. Read only after it is built; needs no alignment. */
typedef struct ResamplePolyphaseState ResamplePolyphaseState;
/** The state of the fixed-factor resampler, built by vrksResamplePolyphaseFixedInit_32f or _16s. Needs no
 *  alignment; only the SetFixedFilter calls change it. */
typedef struct ResamplePolyphaseFixedState ResamplePolyphaseFixedState;

/** @name Linear convolution
 *  pDst[n] = sum over k of pSrc1[k]·pSrc2[n-k], n = 0 ... src1Len+src2Len-2, the k running where both factors exist.
 *  With L the longer length (pSrc1 when equal) and S the shorter, the sums are direct when L+S-1 < 150 or S < 32 and
 *  through real FFTs otherwise (one transform of the whole result when L < 3·S, overlap-save blocks of the longer
 *  input when L >= 3·S); vrksConvolve_* follow the #AlgorithmChoice in the low byte of algType, whose other bytes
 *  they ignore.
 *  - Direct 32f and 16s sums accumulate in single precision, products added by increasing index of the shorter input
 *    into each output; a long input is taken in blocks of 4,096 samples, and an output that straddles two blocks takes
 *    the first block's products first. 64f sums accumulate in double precision.
 *  - vrksConv_16s_Sfs computes in single precision and rounds each output times 2^-scaleFactor half to even, with
 *    saturation. Its direct sums of a result of 150 values or fewer need no allocation, so only longer results and
 *    the FFT paths can return #StatusNoMemory.
 *  - vrksConv_* allocate what they need. vrksConvolve_* work in pBuffer, which they align to 64 bytes and whose size
 *    vrksConvolveGetBufferSize reports for the same lengths and choice (64 bytes for the direct path); a null pBuffer
 *    is refused even where the direct path would not use it.
 *  - vrksConvolveGetBufferSize accepts #DataType32f and #DataType64f only; it stores 0 before it fails with
 *    #StatusBadDataType, #StatusOrderOutOfRange (a transform longer than the FFT allows) or #StatusNoMemory (more than
 *    2^31-1 bytes).
 *  @retval StatusNullPointer, StatusBadLength (a length below 1), StatusBadAlgorithm (a low byte above 2),
 *          StatusNoMemory, StatusOrderOutOfRange
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConv_32f(const Float32* pSrc1, int src1Len, const Float32* pSrc2, int src2Len,
                                           Float32* pDst);
VRKS_API StatusCode VRKS_CALL vrksConv_64f(const Float64* pSrc1, int src1Len, const Float64* pSrc2, int src2Len,
                                           Float64* pDst);
VRKS_API StatusCode VRKS_CALL vrksConv_16s_Sfs(const Int16* pSrc1, int src1Len, const Int16* pSrc2, int src2Len,
                                               Int16* pDst, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksConvolve_32f(const Float32* pSrc1, int src1Len, const Float32* pSrc2, int src2Len,
                                               Float32* pDst, int algType, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksConvolve_64f(const Float64* pSrc1, int src1Len, const Float64* pSrc2, int src2Len,
                                               Float64* pDst, int algType, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksConvolveGetBufferSize(int src1Len, int src2Len, int dataType, int algType,
                                                        int* pBufferSize);
/** @} */

/** @name Windowed convolution
 *  pDst[n] = element n+bias of the full convolution of pSrc1 (len1 values) with x, where x[i] = pSrc2[i-bias] for
 *  i = 0 ... len2-1: so pSrc2 points at element bias of x. Terms outside x are left out (and not read), so outputs
 *  past the end of the convolution are 0. Each output is summed in double precision and rounded once. bias may be
 *  any value.
 *  @retval StatusNullPointer, StatusBadLength (len1, len2 or dstLen below 1)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConvBiased_32f(const Float32* pSrc1, int len1, const Float32* pSrc2, int len2,
                                                 Float32* pDst, int dstLen, int bias);
/** @} */

/** @name Cyclic convolution of short blocks
 *  pDst[n] = sum over k = 0 ... M-1 of pSrc1[k]·pSrc2[(n-k) mod M], M = 4 or 8. The float forms sum in double
 *  precision and round once; the real factor of the 4-point form scales both parts. The 16-bit form sums exactly,
 *  then shifts right by scaleFactor toward minus infinity (a shift beyond the sum's width gives 0 or -1) or left by
 *  -scaleFactor, and saturates. The output may not overlap an input.
 *  @retval StatusNullPointer
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksConvCyclic4x4_32f32fc(const Float32* pSrc1, const ComplexFloat32* pSrc2,
                                                        ComplexFloat32* pDst);
VRKS_API StatusCode VRKS_CALL vrksConvCyclic8x8_32f(const Float32* pSrc1, const Float32* pSrc2, Float32* pDst);
VRKS_API StatusCode VRKS_CALL vrksConvCyclic8x8_16s_Sfs(const Int16* pSrc1, const Int16* pSrc2, Int16* pDst,
                                                        int scaleFactor);
/** @} */

/** @name Auto-correlation
 *  pDst[k] = sum over i = 0 ... srcLen-1-k of conj(pSrc[i])·pSrc[i+k] for k < m = min(srcLen, dstLen); the outputs
 *  from m on are 0. NormA multiplies by 1/srcLen (rounded to the output's precision), NormB divides lag k by srcLen-k.
 *  - Direct when m < 600 (real data) or m < 96 (complex), through an FFT of 2^ceil(log2(2·srcLen)) points otherwise;
 *    vrksAutoCorrNorm_* follow the #AlgorithmChoice and #CorrNormMode of algType.
 *  - Direct sums are formed in double precision and rounded once. The 16-bit forms compute in single precision,
 *    normalise there, and round times 2^-scaleFactor half to even, with saturation.
 *  - vrksAutoCorrNorm_* work in pBuffer (aligned to 64 inside), sized by vrksAutoCorrNormGetBufferSize (64 bytes for
 *    the direct path). An unknown normalisation is reported only after the raw sums are written.
 *  - The query tests the normalisation before the algorithm, both before the data type, and stores 0 when the data
 *    type or the FFT size fails.
 *  @retval StatusNullPointer, StatusBadLength, StatusBadAlgorithm, StatusBadDataType, StatusNoMemory,
 *          StatusOrderOutOfRange
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_32f(const Float32* pSrc, int srcLen, Float32* pDst, int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_32fc(const ComplexFloat32* pSrc, int srcLen, ComplexFloat32* pDst,
                                                int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_64f(const Float64* pSrc, int srcLen, Float64* pDst, int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_64fc(const ComplexFloat64* pSrc, int srcLen, ComplexFloat64* pDst,
                                                int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_16s_Sfs(const Int16* pSrc, int srcLen, Int16* pDst, int dstLen,
                                                   int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormA_32f(const Float32* pSrc, int srcLen, Float32* pDst, int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormA_32fc(const ComplexFloat32* pSrc, int srcLen, ComplexFloat32* pDst,
                                                      int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormA_64f(const Float64* pSrc, int srcLen, Float64* pDst, int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormA_64fc(const ComplexFloat64* pSrc, int srcLen, ComplexFloat64* pDst,
                                                      int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormA_16s_Sfs(const Int16* pSrc, int srcLen, Int16* pDst, int dstLen,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormB_32f(const Float32* pSrc, int srcLen, Float32* pDst, int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormB_32fc(const ComplexFloat32* pSrc, int srcLen, ComplexFloat32* pDst,
                                                      int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormB_64f(const Float64* pSrc, int srcLen, Float64* pDst, int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormB_64fc(const ComplexFloat64* pSrc, int srcLen, ComplexFloat64* pDst,
                                                      int dstLen);
VRKS_API StatusCode VRKS_CALL vrksAutoCorr_NormB_16s_Sfs(const Int16* pSrc, int srcLen, Int16* pDst, int dstLen,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksAutoCorrNorm_32f(const Float32* pSrc, int srcLen, Float32* pDst, int dstLen,
                                                   int algType, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksAutoCorrNorm_32fc(const ComplexFloat32* pSrc, int srcLen, ComplexFloat32* pDst,
                                                    int dstLen, int algType, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksAutoCorrNorm_64f(const Float64* pSrc, int srcLen, Float64* pDst, int dstLen,
                                                   int algType, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksAutoCorrNorm_64fc(const ComplexFloat64* pSrc, int srcLen, ComplexFloat64* pDst,
                                                    int dstLen, int algType, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksAutoCorrNormGetBufferSize(int srcLen, int dstLen, int dataType, int algType,
                                                            int* pBufferSize);
/** @} */

/** @name Cross-correlation
 *  pDst[i] = sum over m of conj(pSrc1[m])·pSrc2[m+lowLag+i], the m running where both factors exist: the first
 *  source is the conjugated one, and a positive lag pairs pSrc1[m] with a later element of pSrc2. Lags without
 *  products (at most -src1Len, at least src2Len) are 0; lowLag may be any value.
 *  - With n the number of requested lags that have products and t = trunc(n·min(src1Len, src2Len) /
 *    max(src1Len, src2Len)), the sums are direct when t <= 383 (32f, 16s), 255 (32fc) or 511 (64f, 64fc), else
 *    through the FFT; vrksCrossCorrNorm_* follow algType. vrksCrossCorr_16s64s always sums directly and exactly.
 *  - Direct float sums are formed in double precision and rounded once; the 16-bit form computes in single
 *    precision and rounds times 2^-scaleFactor half to even, with saturation.
 *  - NormA multiplies by 1/min(src1Len, src2Len); NormB divides every lag by its number of products.
 *  - vrksCrossCorrNorm_* write the lags without products first, so later failures leave them written; the FFT path
 *    needs pBuffer, sized by vrksCrossCorrNormGetBufferSize (0 bytes for the direct path, which accepts a null
 *    pBuffer). An unknown normalisation is reported after the raw sums are written, and not at all when no lag has
 *    products.
 *  - vrksCrossCorr_* allocate what they need, after writing the lags without products.
 *  @retval StatusNullPointer, StatusBadLength, StatusBadAlgorithm, StatusBadDataType, StatusNoMemory,
 *          StatusOrderOutOfRange
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksCrossCorrNorm_32f(const Float32* pSrc1, int src1Len, const Float32* pSrc2,
                                                    int src2Len, Float32* pDst, int dstLen, int lowLag, int algType,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksCrossCorrNorm_32fc(const ComplexFloat32* pSrc1, int src1Len,
                                                     const ComplexFloat32* pSrc2, int src2Len, ComplexFloat32* pDst,
                                                     int dstLen, int lowLag, int algType, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksCrossCorrNorm_64f(const Float64* pSrc1, int src1Len, const Float64* pSrc2,
                                                    int src2Len, Float64* pDst, int dstLen, int lowLag, int algType,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksCrossCorrNorm_64fc(const ComplexFloat64* pSrc1, int src1Len,
                                                     const ComplexFloat64* pSrc2, int src2Len, ComplexFloat64* pDst,
                                                     int dstLen, int lowLag, int algType, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksCrossCorrNormGetBufferSize(int src1Len, int src2Len, int dstLen, int lowLag,
                                                             int dataType, int algType, int* pBufferSize);
VRKS_API StatusCode VRKS_CALL vrksCrossCorr_32f(const Float32* pSrc1, int src1Len, const Float32* pSrc2, int src2Len,
                                                Float32* pDst, int dstLen, int lowLag);
VRKS_API StatusCode VRKS_CALL vrksCrossCorr_32fc(const ComplexFloat32* pSrc1, int src1Len, const ComplexFloat32* pSrc2,
                                                 int src2Len, ComplexFloat32* pDst, int dstLen, int lowLag);
VRKS_API StatusCode VRKS_CALL vrksCrossCorr_64f(const Float64* pSrc1, int src1Len, const Float64* pSrc2, int src2Len,
                                                Float64* pDst, int dstLen, int lowLag);
VRKS_API StatusCode VRKS_CALL vrksCrossCorr_64fc(const ComplexFloat64* pSrc1, int src1Len, const ComplexFloat64* pSrc2,
                                                 int src2Len, ComplexFloat64* pDst, int dstLen, int lowLag);
VRKS_API StatusCode VRKS_CALL vrksCrossCorr_16s_Sfs(const Int16* pSrc1, int src1Len, const Int16* pSrc2, int src2Len,
                                                    Int16* pDst, int dstLen, int lowLag, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksCrossCorr_16s64s(const Int16* pSrc1, int src1Len, const Int16* pSrc2, int src2Len,
                                                   Int64* pDst, int dstLen, int lowLag);
/** @} */

/** @name Down- and up-sampling
 *  Down-sampling keeps pSrc[phase], pSrc[phase+factor], ... below srcLen, stores their count (0 when phase >= srcLen)
 *  and the phase of the next block, (phase-srcLen) mod factor. Up-sampling writes srcLen·factor elements, pSrc[j] at
 *  phase+j·factor and zeros elsewhere, and leaves the phase. Elements are moved whole, never looked at.
 *  @retval StatusNullPointer, StatusBadLength (srcLen below 1; for up-sampling also a count above 2^31-1, with nothing
 *          written), StatusBadSampleFactor (factor below 1), StatusBadSamplePhase (phase outside [0, factor))
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSampleDown_16s(const Int16* pSrc, int srcLen, Int16* pDst, int* pDstLen, int factor,
                                                 int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleDown_16sc(const ComplexInt16* pSrc, int srcLen, ComplexInt16* pDst,
                                                  int* pDstLen, int factor, int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleDown_32f(const Float32* pSrc, int srcLen, Float32* pDst, int* pDstLen,
                                                 int factor, int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleDown_32fc(const ComplexFloat32* pSrc, int srcLen, ComplexFloat32* pDst,
                                                  int* pDstLen, int factor, int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleDown_64f(const Float64* pSrc, int srcLen, Float64* pDst, int* pDstLen,
                                                 int factor, int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleDown_64fc(const ComplexFloat64* pSrc, int srcLen, ComplexFloat64* pDst,
                                                  int* pDstLen, int factor, int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleUp_16s(const Int16* pSrc, int srcLen, Int16* pDst, int* pDstLen, int factor,
                                               const int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleUp_16sc(const ComplexInt16* pSrc, int srcLen, ComplexInt16* pDst, int* pDstLen,
                                                int factor, const int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleUp_32f(const Float32* pSrc, int srcLen, Float32* pDst, int* pDstLen, int factor,
                                               const int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleUp_32fc(const ComplexFloat32* pSrc, int srcLen, ComplexFloat32* pDst,
                                                int* pDstLen, int factor, const int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleUp_64f(const Float64* pSrc, int srcLen, Float64* pDst, int* pDstLen, int factor,
                                               const int* pPhase);
VRKS_API StatusCode VRKS_CALL vrksSampleUp_64fc(const ComplexFloat64* pSrc, int srcLen, ComplexFloat64* pDst,
                                                int* pDstLen, int factor, const int* pPhase);
/** @} */

/** @name Sliding-window sums
 *  pDst[i] = pSrc[i] + ... + pSrc[i+maskSize-1] for i < len, exact and rounded once to single precision; reads
 *  exactly len+maskSize-1 samples. The 8u samples are unsigned.
 *  @retval StatusNullPointer, StatusBadLength, StatusBadWindowLength (maskSize below 1)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSumWindow_8u32f(const UInt8* pSrc, Float32* pDst, int len, int maskSize);
VRKS_API StatusCode VRKS_CALL vrksSumWindow_16s32f(const Int16* pSrc, Float32* pDst, int len, int maskSize);
/** @} */

/** @name Arbitrary-factor polyphase resampling
 *  The state holds one side of a Kaiser-windowed sinc (cut-off rollf of the input Nyquist frequency, Kaiser parameter
 *  alpha, window input samples wide) sampled nStep times per input sample; the taps on whole samples sum to 1.
 *  - A call writes one output for each time T = T0, T0+1/factor, ... below len+trunc(T0), where T0 = *pTime is a
 *    position in input samples from pSrc[0]; it stores the first time not produced in *pTime and the count in
 *    *pOutLen. Each output is the sum of the input samples around T weighted by the table, interpolated linearly,
 *    times norm (and times factor when factor < 1, where the filter is stretched by 1/factor). The source must be
 *    readable from floor(T)-K+1 to floor(T)+K for every T, K = ceil(L/nStep) (or ceil(L/(factor·nStep)) below 1),
 *    L = trunc(window·nStep/2)+1.
 *  - The 16s form rounds half away from zero and saturates; without hint 2 its table is 16-bit (largest magnitude
 *    16383). A 16s state must be built with the hint that sized it.
 *  @retval StatusNullPointer, StatusBadLength (nStep or len below 1; factor not above 0; more than 2^31-1 outputs, or
 *          a step too small to move the time), StatusBadArgument (window below 2/nStep, a table too large, rollf
 *          outside (0, 1], alpha below 1 or so large that its Bessel function overflows, NaN arguments, a time that
 *          is NaN or outside the Int32 range)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseGetSize_32f(Float32 window, int nStep, int* pSize, int hint);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseGetSize_16s(Float32 window, int nStep, int* pSize, int hint);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseInit_32f(Float32 window, int nStep, Float32 rollf, Float32 alpha,
                                                            ResamplePolyphaseState* pState, int hint);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseInit_16s(Float32 window, int nStep, Float32 rollf, Float32 alpha,
                                                            ResamplePolyphaseState* pState, int hint);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphase_32f(const Float32* pSrc, int len, Float32* pDst, Float64 factor,
                                                        Float32 norm, Float64* pTime, int* pOutLen,
                                                        const ResamplePolyphaseState* pState);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphase_16s(const Int16* pSrc, int len, Int16* pDst, Float64 factor,
                                                        Float32 norm, Float64* pTime, int* pOutLen,
                                                        const ResamplePolyphaseState* pState);
/** @} */

/** @name Fixed-factor polyphase resampling
 *  Resamples by outRate/inRate, reduced to up/down. The prototype, the same windowed sinc with its zero crossings at
 *  the lower of the two rates, is split into up rows (phases) of filterLen = (len+3)&~3 taps (filterLen+1 for row
 *  0), which GetFixedFilter and SetFixedFilter exchange as rows of filterLen+4 entries (16s: Q14 values).
 *  - With n = trunc(T0) and j = floor((T0-n)·up+0.5), a call produces the outputs at grid positions n·up+j,
 *    n·up+j+down, ... below (len+n)·up, in units of 1/up input sample, and stores T0 plus (number of outputs)·down/up
 *    in *pTime; the returned time is not snapped to the grid. An output at grid position pos, q = floor(pos/up),
 *    reads pSrc[q-filterLen/2] ... pSrc[q+filterLen/2]. A negative time works.
 *  - With hint 2 the 32f form keeps each dot product in double precision and the 16s form keeps single-precision
 *    rows; otherwise the 32f dot products are rounded to single precision and the 16s rows are Q14, summed exactly.
 *    Given a 16s state with Q14 rows, the 32f form sums those rows in double against its samples.
 *  - height must not exceed up.
 *  @retval StatusNullPointer, StatusBadLength (a rate, len, step or height below 1; height above up; more than
 *          2^31-1 outputs), StatusBadArgument (rollf outside (0, 1], alpha below 1 or too large, a state above
 *          2^31-2 bytes, a time that is NaN or outside the Int32 range)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseFixedGetSize_32f(int inRate, int outRate, int len, int* pSize,
                                                                    int* pFilterLen, int* pHeight, int hint);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseFixedGetSize_16s(int inRate, int outRate, int len, int* pSize,
                                                                    int* pFilterLen, int* pHeight, int hint);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseFixedInit_32f(int inRate, int outRate, int len, Float32 rollf,
                                                                 Float32 alpha, ResamplePolyphaseFixedState* pState,
                                                                 int hint);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseFixedInit_16s(int inRate, int outRate, int len, Float32 rollf,
                                                                 Float32 alpha, ResamplePolyphaseFixedState* pState,
                                                                 int hint);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseFixed_32f(const Float32* pSrc, int len, Float32* pDst, Float32 norm,
                                                             Float64* pTime, int* pOutLen,
                                                             const ResamplePolyphaseFixedState* pState);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseFixed_16s(const Int16* pSrc, int len, Int16* pDst, Float32 norm,
                                                             Float64* pTime, int* pOutLen,
                                                             const ResamplePolyphaseFixedState* pState);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseGetFixedFilter_32f(Float32* pDst, int step, int height,
                                                                      const ResamplePolyphaseFixedState* pState);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseGetFixedFilter_16s(Int16* pDst, int step, int height,
                                                                      const ResamplePolyphaseFixedState* pState);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseSetFixedFilter_32f(const Float32* pSrc, int step, int height,
                                                                      ResamplePolyphaseFixedState* pState);
VRKS_API StatusCode VRKS_CALL vrksResamplePolyphaseSetFixedFilter_16s(const Int16* pSrc, int step, int height,
                                                                      ResamplePolyphaseFixedState* pState);
/** @} */

/** @name Median filter
 *  Every element but the first and the last becomes the median of the w = mask (odd) or mask-1 (even) elements
 *  centred on it, taken from the values before the call; positions before the start stand for the first element and
 *  positions past the end for the last. A float window holding a NaN has an unspecified median; every window without
 *  one gives its true median. The out-of-place forms copy pSrc to pDst and filter there (pSrc is not changed).
 *  @retval StatusNullPointer, StatusBadLength (len or mask below 1), StatusNoMemory (w >= 7; an out-of-place form has
 *          then copied the source), StatusWarnEvenMask (after the work, for an even mask)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_8u_I(UInt8* pSrcDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_16s_I(Int16* pSrcDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_32s_I(Int32* pSrcDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_32f_I(Float32* pSrcDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_64f_I(Float64* pSrcDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_8u(const UInt8* pSrc, UInt8* pDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_16s(const Int16* pSrc, Int16* pDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_32s(const Int32* pSrc, Int32* pDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_32f(const Float32* pSrc, Float32* pDst, int len, int mask);
VRKS_API StatusCode VRKS_CALL vrksFilterMedian_64f(const Float64* pSrc, Float64* pDst, int len, int mask);
/** @} */

#endif

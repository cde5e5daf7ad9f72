/** @file
 *  Signal generation: tones, triangles, uniform and Gaussian noise, test vectors; and the Bartlett, Hann, Hamming,
 *  Blackman and Kaiser windows. */
#ifndef VRKS_GEN_H
#define VRKS_GEN_H

#include "status.h"

/** The state of a Q15 tone: 48 bytes at any address, from vrksToneGetStateSizeQ15_16s. */
typedef struct ToneStateQ15 ToneStateQ15;
/** The state of a Q15 triangle: 136 bytes at any address. */
typedef struct TriangleStateQ15 TriangleStateQ15;
/** The state of a uniform generator: 56 bytes at any address. */
typedef struct RandUniformContext RandUniformContext;
/** The state of a Gaussian generator: 64 bytes (8u, 16s) or 72 bytes (32f) at any address. */
typedef struct RandGaussContext RandGaussContext;

/** @name Tones
 *  pDst[n] = magn·cos(2π·rFreq·n + phase), or magn·(cos + j·sin) of the same angle for complex output, n = 0 .. len-1.
 *
 *  The caller keeps the phase: *pPhase is read as the start phase and replaced by the phase of sample len, reduced to
 *  [0, 2π) (a phase that would round up to 2π becomes 0). Consecutive calls thus continue one tone, up to the
 *  rounding of the phase. Only the first two samples use the cosine; the rest come from the recurrence
 *  s(n) = (2cos w)·s(n-1) - s(n-2), w = 2π·rFreq (real forms: even and odd samples as two chains of step two), all in
 *  double precision. Float32 output is rounded once; Int16 output is saturated and truncated toward zero (a NaN gives
 *  0). hint is accepted and ignored.
 *
 *  Checks, in this order: a null pPhase (#StatusNullPointer); magn <= 0 (#StatusBadToneMagnitude); rFreq outside
 *  [0, 0.5), complex forms [0, 1) (#StatusBadToneFreq); the phase outside [0, 2π) (#StatusBadTonePhase); a null pDst;
 *  len < 1. The parameters come before the destination, and a NaN parameter passes. On an error the phase is kept.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksTone_Direct_16s(Int16* pDst, int len, Int16 magn, Float32 rFreq, Float32* pPhase,
                                                  int hint);
VRKS_API StatusCode VRKS_CALL vrksTone_Direct_16sc(ComplexInt16* pDst, int len, Int16 magn, Float32 rFreq,
                                                   Float32* pPhase, int hint);
VRKS_API StatusCode VRKS_CALL vrksTone_Direct_32f(Float32* pDst, int len, Float32 magn, Float32 rFreq, Float32* pPhase,
                                                  int hint);
VRKS_API StatusCode VRKS_CALL vrksTone_Direct_32fc(ComplexFloat32* pDst, int len, Float32 magn, Float32 rFreq,
                                                   Float32* pPhase, int hint);
VRKS_API StatusCode VRKS_CALL vrksTone_Direct_64f(Float64* pDst, int len, Float64 magn, Float64 rFreq, Float64* pPhase,
                                                  int hint);
VRKS_API StatusCode VRKS_CALL vrksTone_Direct_64fc(ComplexFloat64* pDst, int len, Float64 magn, Float64 rFreq,
                                                   Float64* pPhase, int hint);
/** @} */

/** @name Q15 tones
 *  pDst[i] = round(magn·cos(n·w + φ)), w = 2π·rFreqQ15/32768, φ = phaseQ15/32768, every sample from the cosine and
 *  rounded half away from zero. vrksToneQ15_Direct_16s writes n = 0 .. len-1; vrksToneQ15_16s continues the state's
 *  tone where its last call ended (calls of 3 and 5 samples give the samples of one call of 8). The sample index
 *  counts modulo 2^31, a whole number of periods, so a long stream goes on without a jump.
 *
 *  Ranges: magn 1 to 32767 (#StatusBadToneMagnitude), rFreqQ15 0 to 16383 (#StatusBadToneFreq), phaseQ15 0 to 205886
 *  (#StatusBadTonePhase). The direct form checks pDst, len, then those; Init and InitAlloc the pointer, then those
 *  (InitAlloc: then #StatusNoMemory, with nothing stored). vrksToneQ15_16s checks pDst and pState, len, then the kind
 *  (#StatusWrongContextKind). vrksToneFree releases only a state that InitAlloc made; for one built by Init it succeeds
 *  and does nothing.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksToneQ15_Direct_16s(Int16* pDst, int len, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15);
VRKS_API StatusCode VRKS_CALL vrksToneGetStateSizeQ15_16s(int* pSize);
VRKS_API StatusCode VRKS_CALL vrksToneInitQ15_16s(ToneStateQ15* pState, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15);
VRKS_API StatusCode VRKS_CALL vrksToneInitAllocQ15_16s(ToneStateQ15** ppState, Int16 magn, Int16 rFreqQ15,
                                                       Int32 phaseQ15);
VRKS_API StatusCode VRKS_CALL vrksToneQ15_16s(Int16* pDst, int len, ToneStateQ15* pState);
VRKS_API StatusCode VRKS_CALL vrksToneFree(ToneStateQ15* pState);
/** @} */

/** @name Triangles
 *  A periodic triangle of magnitude magn and relative frequency rFreq: over a period, as the phase θ runs from 0 to
 *  2π, it falls linearly from +magn at θ = 0 to -magn at θ = π + asym and rises back to +magn at 2π. asym = 0 is the
 *  triangular counterpart of a cosine; asym = -π (double forms only) gives a rising sawtooth. A running value moves by
 *  a fixed step per sample and is folded back at ±magn; no trigonometry is used. The imaginary part of a complex form
 *  is the same wave started a quarter of the way round, at θ = (2π + π + asym)/2 + phase.
 *
 *  The phase is kept by the caller, as for the tones. Float32 output is rounded; Int16 output is truncated toward zero.
 *
 *  Checks, in this order: a null pPhase; magn <= 0 (#StatusBadTriangleMagnitude); rFreq outside [0, 0.5), for every
 *  form (#StatusBadTriangleFreq); asym outside [-π, π) (#StatusBadTriangleAsymmetry; the Float32 nearest -π lies
 *  below it); the phase outside [0, 2π) (#StatusBadTrianglePhase); a null pDst; len < 1. A NaN parameter passes.
 *  Note the order of the arguments: asym before the phase here, after it in the Q15 forms.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksTriangle_Direct_16s(Int16* pDst, int len, Int16 magn, Float32 rFreq, Float32 asym,
                                                      Float32* pPhase);
VRKS_API StatusCode VRKS_CALL vrksTriangle_Direct_16sc(ComplexInt16* pDst, int len, Int16 magn, Float32 rFreq,
                                                       Float32 asym, Float32* pPhase);
VRKS_API StatusCode VRKS_CALL vrksTriangle_Direct_32f(Float32* pDst, int len, Float32 magn, Float32 rFreq, Float32 asym,
                                                      Float32* pPhase);
VRKS_API StatusCode VRKS_CALL vrksTriangle_Direct_32fc(ComplexFloat32* pDst, int len, Float32 magn, Float32 rFreq,
                                                       Float32 asym, Float32* pPhase);
VRKS_API StatusCode VRKS_CALL vrksTriangle_Direct_64f(Float64* pDst, int len, Float64 magn, Float64 rFreq, Float64 asym,
                                                      Float64* pPhase);
VRKS_API StatusCode VRKS_CALL vrksTriangle_Direct_64fc(ComplexFloat64* pDst, int len, Float64 magn, Float64 rFreq,
                                                       Float64 asym, Float64* pPhase);
/** @} */

/** @name Q15 triangles
 *  The triangle with rFreq = rFreqQ15/32768, phase = phaseQ15/32768 and asym = asymQ15/32768. The direct form starts
 *  at the phase every call and truncates like vrksTriangle_Direct_16s; the state form continues one wave across calls
 *  and rounds half away from zero.
 *
 *  Ranges: magn 1 to 32767 (#StatusBadTriangleMagnitude), rFreqQ15 0 to 16383 (#StatusBadTriangleFreq), phaseQ15 0
 *  to 205886 (#StatusBadTrianglePhase), asymQ15 -102943 to 102943 (#StatusBadTriangleAsymmetry), checked in that
 *  order after the pointers (and, for the direct form, len). Otherwise as the Q15 tones.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksTriangleQ15_Direct_16s(Int16* pDst, int len, Int16 magn, Int16 rFreqQ15,
                                                         Int32 phaseQ15, Int32 asymQ15);
VRKS_API StatusCode VRKS_CALL vrksTriangleGetStateSizeQ15_16s(int* pSize);
VRKS_API StatusCode VRKS_CALL vrksTriangleInitQ15_16s(TriangleStateQ15* pState, Int16 magn, Int16 rFreqQ15,
                                                      Int32 phaseQ15, Int32 asymQ15);
VRKS_API StatusCode VRKS_CALL vrksTriangleInitAllocQ15_16s(TriangleStateQ15** ppState, Int16 magn, Int16 rFreqQ15,
                                                           Int32 phaseQ15, Int32 asymQ15);
VRKS_API StatusCode VRKS_CALL vrksTriangleQ15_16s(Int16* pDst, int len, TriangleStateQ15* pState);
VRKS_API StatusCode VRKS_CALL vrksTriangleFree(TriangleStateQ15* pState);
/** @} */

/** @name Uniform noise
 *  Values spread evenly between low and high (in either order), from a subtract-with-borrow generator over 32-bit
 *  words combined with a linear congruential one: each value is r·(high - low)·2^-32 + (low + high)/2 for the next
 *  signed 32-bit word r. Integer values are truncated toward zero, so 0 is about twice as likely as its neighbours.
 *
 *  A context continues one sequence across calls; initialising it again with the same seed restarts it. A direct
 *  form seeds a generator from *pSeed and leaves the generator's newest word in *pSeed; consecutive direct calls are
 *  reproducible but are not one sequence.
 *
 *  Errors: #StatusNullPointer; #StatusBadLength; #StatusWrongContextKind for a context of another type; #StatusNoMemory
 *  from InitAlloc. Free releases any context of its type, so give it only those that InitAlloc made.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksRandUniformGetSize_8u(int* pSize);
VRKS_API StatusCode VRKS_CALL vrksRandUniformInit_8u(RandUniformContext* pState, UInt8 low, UInt8 high, UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandUniformInitAlloc_8u(RandUniformContext** ppState, UInt8 low, UInt8 high,
                                                          UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandUniform_8u(UInt8* pDst, int len, RandUniformContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandUniformFree_8u(RandUniformContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandUniformGetSize_16s(int* pSize);
VRKS_API StatusCode VRKS_CALL vrksRandUniformInit_16s(RandUniformContext* pState, Int16 low, Int16 high, UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandUniformInitAlloc_16s(RandUniformContext** ppState, Int16 low, Int16 high,
                                                           UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandUniform_16s(Int16* pDst, int len, RandUniformContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandUniformFree_16s(RandUniformContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandUniformGetSize_32f(int* pSize);
VRKS_API StatusCode VRKS_CALL vrksRandUniformInit_32f(RandUniformContext* pState, Float32 low, Float32 high,
                                                      UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandUniformInitAlloc_32f(RandUniformContext** ppState, Float32 low, Float32 high,
                                                           UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandUniform_32f(Float32* pDst, int len, RandUniformContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandUniformFree_32f(RandUniformContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandUniform_Direct_16s(Int16* pDst, int len, Int16 low, Int16 high, UInt32* pSeed);
VRKS_API StatusCode VRKS_CALL vrksRandUniform_Direct_32f(Float32* pDst, int len, Float32 low, Float32 high,
                                                         UInt32* pSeed);
VRKS_API StatusCode VRKS_CALL vrksRandUniform_Direct_64f(Float64* pDst, int len, Float64 low, Float64 high,
                                                         UInt32* pSeed);
/** @} */

/** @name Gaussian noise
 *  Normal values of the given mean and standard deviation, by the polar method from the uniform generator: one
 *  logarithm and one square root give two values. Integer values are truncated toward zero and then saturated.
 *
 *  A context holds the second value of a pair over to its next call, so calls of 3 and 5 values give the values of one
 *  call of 8. A direct form drops the spare value of an odd count, and for an even count draws one pair more than it
 *  uses, which shows in the seed it leaves. The direct and the context forms multiply in a different order and may
 *  differ in the last bit. Errors as for uniform noise.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksRandGaussGetSize_8u(int* pSize);
VRKS_API StatusCode VRKS_CALL vrksRandGaussInit_8u(RandGaussContext* pState, UInt8 mean, UInt8 stdDev, UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandGaussInitAlloc_8u(RandGaussContext** ppState, UInt8 mean, UInt8 stdDev,
                                                        UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandGauss_8u(UInt8* pDst, int len, RandGaussContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandGaussFree_8u(RandGaussContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandGaussGetSize_16s(int* pSize);
VRKS_API StatusCode VRKS_CALL vrksRandGaussInit_16s(RandGaussContext* pState, Int16 mean, Int16 stdDev, UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandGaussInitAlloc_16s(RandGaussContext** ppState, Int16 mean, Int16 stdDev,
                                                         UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandGauss_16s(Int16* pDst, int len, RandGaussContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandGaussFree_16s(RandGaussContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandGaussGetSize_32f(int* pSize);
VRKS_API StatusCode VRKS_CALL vrksRandGaussInit_32f(RandGaussContext* pState, Float32 mean, Float32 stdDev,
                                                    UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandGaussInitAlloc_32f(RandGaussContext** ppState, Float32 mean, Float32 stdDev,
                                                         UInt32 seed);
VRKS_API StatusCode VRKS_CALL vrksRandGauss_32f(Float32* pDst, int len, RandGaussContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandGaussFree_32f(RandGaussContext* pState);
VRKS_API StatusCode VRKS_CALL vrksRandGauss_Direct_16s(Int16* pDst, int len, Int16 mean, Int16 stdDev, UInt32* pSeed);
VRKS_API StatusCode VRKS_CALL vrksRandGauss_Direct_32f(Float32* pDst, int len, Float32 mean, Float32 stdDev,
                                                       UInt32* pSeed);
VRKS_API StatusCode VRKS_CALL vrksRandGauss_Direct_64f(Float64* pDst, int len, Float64 mean, Float64 stdDev,
                                                       UInt32* pSeed);
/** @} */

/** @name Jaehne vectors
 *  pDst[n] = magn·sin(π·n²/(2·len)), a chirp whose frequency rises from 0; len = 1 gives 0. Signed integers are rounded
 *  half away from zero. Unsigned forms shift the chirp of half the magnitude up by its smallest value, so that they
 *  run from 0 to about magn (saturated at the top).
 *
 *  Errors: #StatusNullPointer, #StatusBadLength, then #StatusBadJaehneMagnitude for a negative magn (signed and float
 *  forms).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksVectorJaehne_8u(UInt8* pDst, int len, UInt8 magn);
VRKS_API StatusCode VRKS_CALL vrksVectorJaehne_8s(Int8* pDst, int len, Int8 magn);
VRKS_API StatusCode VRKS_CALL vrksVectorJaehne_16u(UInt16* pDst, int len, UInt16 magn);
VRKS_API StatusCode VRKS_CALL vrksVectorJaehne_16s(Int16* pDst, int len, Int16 magn);
VRKS_API StatusCode VRKS_CALL vrksVectorJaehne_32u(UInt32* pDst, int len, UInt32 magn);
VRKS_API StatusCode VRKS_CALL vrksVectorJaehne_32s(Int32* pDst, int len, Int32 magn);
VRKS_API StatusCode VRKS_CALL vrksVectorJaehne_32f(Float32* pDst, int len, Float32 magn);
VRKS_API StatusCode VRKS_CALL vrksVectorJaehne_64f(Float64* pDst, int len, Float64 magn);
/** @} */

/** @name Ramps and slopes
 *  pDst[n] = offset + slope·n in double precision, rounded half away from zero and saturated for integers (a NaN gives
 *  the low bits of INT32_MIN). vrksVectorRamp_64f takes Float32 parameters; vrksVectorSlope_32u, _32s and _64f take
 *  Float64 ones. The integer slopes fill the saturated stretches at once and compute the rest from the first unfilled
 *  element on, rounding its start value to the parameter type first, so next to a tie a slope can differ from a ramp
 *  by 1. vrksVectorSlope_32f is vrksVectorRamp_32f.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksVectorRamp_8u(UInt8* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorRamp_8s(Int8* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorRamp_16u(UInt16* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorRamp_16s(Int16* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorRamp_32u(UInt32* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorRamp_32s(Int32* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorRamp_32f(Float32* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorRamp_64f(Float64* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorSlope_8u(UInt8* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorSlope_8s(Int8* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorSlope_16u(UInt16* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorSlope_16s(Int16* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorSlope_32u(UInt32* pDst, int len, Float64 offset, Float64 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorSlope_32s(Int32* pDst, int len, Float64 offset, Float64 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorSlope_32f(Float32* pDst, int len, Float32 offset, Float32 slope);
VRKS_API StatusCode VRKS_CALL vrksVectorSlope_64f(Float64* pDst, int len, Float64 offset, Float64 slope);
/** @} */

/** @name Bartlett, Hann and Hamming windows
 *  pDst[n] = w[n]·pSrc[n] with m = len - 1 and
 *  - Bartlett: w[n] = 2n/m up to the centre and 2 - 2n/m after it;
 *  - Hann: w[n] = (1 - cos(2πn/m))/2;
 *  - Hamming: w[n] = 0.54 - 0.46·cos(2πn/m).
 *
 *  One weight serves element n and its mirror len-1-n, so the result is exactly symmetric for symmetric input; the
 *  middle element of an odd length is copied unchanged (a NaN included). The cosines come from a rotation recurrence
 *  in double precision (it drifts by about 1e-6 at len 10^6) and the Bartlett weights from a running sum of 2/m.
 *  Bartlett sets both ends to +0; so do the Float32 Hann forms at len 3, while elsewhere the Hann ends are
 *  multiplied by +0 (a negative end gives -0, an infinite one NaN). Float32 products are rounded once.
 *
 *  Int16 forms: Bartlett and Hann use Q15 weights and round each product as (x·w + 16384) >> 15; Hamming multiplies by
 *  the double weight and truncates toward zero.
 *
 *  pSrc may equal pDst, which gives the in-place result. Errors: #StatusNullPointer, then #StatusBadLength for len < 3.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_16s(const Int16* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_16s_I(Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBartlett_64fc_I(ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_16s(const Int16* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_16s_I(Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHann_64fc_I(ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_16s(const Int16* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_16s_I(Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinHamming_64fc_I(ComplexFloat64* pSrcDst, int len);
/** @} */

/** @name Blackman windows
 *  pDst[n] = w[n]·pSrc[n], w[n] = (alpha + 1)/2 - cos(2πn/m)/2 - (alpha/2)·cos(4πn/m), m = len - 1. The Std forms use
 *  alpha = -0.16 (in the precision of the data: Float32 for 32f, 32fc, 16s and 16sc), the Opt forms
 *  alpha = -(0.5/cos(π/m))², and the Q15 forms alpha = alphaQ15/32768. Pairs, middle element and rounding as for the
 *  Hann window; at len 3 both ends are set to 0, and for longer vectors the ends are multiplied by a weight that can
 *  be a few units of 2^-53 off 0.
 *
 *  Int16 forms work in Q30 and round each product as (x·w + 16384) >> 15 with saturation (a weight above 1 saturates).
 *  For alpha outside [-2, 1.457] or NaN, where Q30 cannot hold the weights, they multiply by the double weights and
 *  round half away from zero with saturation. vrksWinBlackmanQ15_16s_ISfs always does that, with every weight and the
 *  middle element multiplied by 2^-scaleFactor.
 *
 *  Errors: #StatusNullPointer, then #StatusBadLength for len < 3; the Opt forms give #StatusBadLength for len < 4
 *  before they look at the pointers. Any alpha is accepted.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_16s(const Int16* pSrc, Int16* pDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_16s_I(Int16* pSrcDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                   Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_16sc_I(ComplexInt16* pSrcDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_32f(const Float32* pSrc, Float32* pDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_32f_I(Float32* pSrcDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                   Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_32fc_I(ComplexFloat32* pSrcDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_64f(const Float64* pSrc, Float64* pDst, int len, Float64 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_64f_I(Float64* pSrcDst, int len, Float64 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                   Float64 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackman_64fc_I(ComplexFloat64* pSrcDst, int len, Float64 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_16s(const Int16* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_16s_I(Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanStd_64fc_I(ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_16s(const Int16* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_16s_I(Int16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_16sc_I(ComplexInt16* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_32f_I(Float32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_32fc_I(ComplexFloat32* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_64f_I(Float64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanOpt_64fc_I(ComplexFloat64* pSrcDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanQ15_16s(const Int16* pSrc, Int16* pDst, int len, Int32 alphaQ15);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanQ15_16s_I(Int16* pSrcDst, int len, Int32 alphaQ15);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanQ15_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                      Int32 alphaQ15);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanQ15_16sc_I(ComplexInt16* pSrcDst, int len, Int32 alphaQ15);
VRKS_API StatusCode VRKS_CALL vrksWinBlackmanQ15_16s_ISfs(Int16* pSrcDst, int len, Int32 alphaQ15, int scaleFactor);
/** @} */

/** @name Kaiser windows
 *  pDst[n] = pSrc[n]·I0(alpha·sqrt(n·(len-1-n)))/I0(alpha·(len-1)/2), I0 the modified Bessel function of order 0 by a
 *  polynomial approximation: for Float64 data one within 6e-9 relative error except just above 4, where it is 5.5e-6
 *  off; for the others one within 2e-7.
 *  The classical shape parameter is alpha·(len-1)/2; it may be at most 38 for Float32 data and 308 for the others
 *  (#StatusKaiserAlphaTooLarge; a NaN passes and makes every weight NaN). The Q15 forms take alpha = alphaQ15/32768.
 *  Pairs and the middle element as for the Hann window; Int16 products are rounded half away from zero and saturated.
 *  A length of 1 or 2 is accepted.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength (len < 1), #StatusKaiserAlphaTooLarge.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_16s(const Int16* pSrc, Int16* pDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_16s_I(Int16* pSrcDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_16sc_I(ComplexInt16* pSrcDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_32f(const Float32* pSrc, Float32* pDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_32f_I(Float32* pSrcDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                                 Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_32fc_I(ComplexFloat32* pSrcDst, int len, Float32 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_64f(const Float64* pSrc, Float64* pDst, int len, Float64 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_64f_I(Float64* pSrcDst, int len, Float64 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len,
                                                 Float64 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiser_64fc_I(ComplexFloat64* pSrcDst, int len, Float64 alpha);
VRKS_API StatusCode VRKS_CALL vrksWinKaiserQ15_16s(const Int16* pSrc, Int16* pDst, int len, Int32 alphaQ15);
VRKS_API StatusCode VRKS_CALL vrksWinKaiserQ15_16s_I(Int16* pSrcDst, int len, Int32 alphaQ15);
VRKS_API StatusCode VRKS_CALL vrksWinKaiserQ15_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                    Int32 alphaQ15);
VRKS_API StatusCode VRKS_CALL vrksWinKaiserQ15_16sc_I(ComplexInt16* pSrcDst, int len, Int32 alphaQ15);
/** @} */

#endif

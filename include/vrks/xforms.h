/** @file
 *  DCT, Hilbert, Goertzel and wavelet transforms. */
#ifndef VRKS_XFORMS_H
#define VRKS_XFORMS_H

#include "status.h"

/** @name Contexts
 *  Opaque. A DCT context lives in memory whose size vrksDCTFwdGetSize_32f and its siblings report, or in a block from
 *  an InitAlloc call; Hilbert and wavelet contexts come from InitAlloc only.
 *  @{ */
typedef struct DCTContext DCTContext;
typedef struct DCTContext16s DCTContext16s;
typedef struct HilbertContext HilbertContext;
typedef struct WTFwdContext WTFwdContext;
typedef struct WTInvContext WTInvContext;
/** @} */

/** @name DCT contexts
 *  One context serves one length N and one direction: forward (DCT-II) or inverse (DCT-III), for 16s, 32f or 64f data.
 *  GetSize reports, for Init, the bytes of the context memory, of a set-up buffer that is only used during Init, and of
 *  a transform's work buffer; all three include room for rounding the pointers up to 64 bytes, and the inverse sizes
 *  equal the forward ones. The 32f and 64f calls test N first (below 1: #StatusBadLength, even with null pointers);
 *  the 16-bit Init tests its destination pointer first. Accepted lengths: any N >= 1 up to 2^25 (32f, 16s) or 2^24
 *  (64f) that is not a power of two, and powers of two up to 2^27 (32f) or 2^26 (64f); others give #StatusBadLength.
 *  The hint is stored and never read.
 *
 *  Init builds the context in pSpecMem rounded up to 64 bytes; InitAlloc allocates exactly the reported context and
 *  set-up bytes and releases the latter before it returns. Free clears the kind word, so that a second Free or any use
 *  gives #StatusWrongContextKind, and releases the memory only when InitAlloc obtained it. GetBufSize gives the work
 *  bytes that a transform needs (0 when none).
 *
 *  Errors: #StatusNullPointer, #StatusBadLength, #StatusNoMemory, #StatusWrongContextKind, and the statuses of the
 *  FFT's set-up (for instance a null set-up buffer where one is needed).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetSize_16s(int len, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInit_16s(DCTContext16s** ppSpec, int len, int hint, UInt8* pSpecMem,
                                                 UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInitAlloc_16s(DCTContext16s** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdFree_16s(DCTContext16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetBufSize_16s(const DCTContext16s* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetSize_32f(int len, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInit_32f(DCTContext** ppSpec, int len, int hint, UInt8* pSpecMem,
                                                 UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInitAlloc_32f(DCTContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdFree_32f(DCTContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetBufSize_32f(const DCTContext* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetSize_64f(int len, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInit_64f(DCTContext** ppSpec, int len, int hint, UInt8* pSpecMem,
                                                 UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInitAlloc_64f(DCTContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdFree_64f(DCTContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetBufSize_64f(const DCTContext* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetSize_16s(int len, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInit_16s(DCTContext16s** ppSpec, int len, int hint, UInt8* pSpecMem,
                                                 UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInitAlloc_16s(DCTContext16s** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTInvFree_16s(DCTContext16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetBufSize_16s(const DCTContext16s* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetSize_32f(int len, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInit_32f(DCTContext** ppSpec, int len, int hint, UInt8* pSpecMem,
                                                 UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInitAlloc_32f(DCTContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTInvFree_32f(DCTContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetBufSize_32f(const DCTContext* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetSize_64f(int len, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInit_64f(DCTContext** ppSpec, int len, int hint, UInt8* pSpecMem,
                                                 UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInitAlloc_64f(DCTContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTInvFree_64f(DCTContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetBufSize_64f(const DCTContext* pSpec, int* pWorkBytes);
/** @} */

/** @name DCT transforms
 *  Forward: X[k] = c(k)·Σ x[n]·cos(π(2n+1)k/2N); inverse: x[n] = Σ c(k)·X[k]·cos(π(2n+1)k/2N), with c(0) = 1/√N and
 *  c(k) = √(2/N) otherwise, so the inverse undoes the forward. Lengths 1, 2, 4 and 8 run straight-line code; other
 *  powers of two one real FFT; other lengths up to 85 direct sums in double; longer ones a chirp-z convolution.
 *
 *  pBuffer is a work buffer of the size that GetBufSize reports, or null, in which case the call allocates one and
 *  releases it (#StatusNoMemory when it cannot). Source and destination may be the same array (the _I forms).
 *  The 16-bit forms transform in single precision and multiply by 2^-scaleFactor, round to nearest with ties to even
 *  and saturate; at N = 1 the value is scaled with ties rounded up instead.
 *
 *  Errors, in this order: #StatusNullPointer (context, then data; the 16-bit forms test the kind before the data),
 *  #StatusWrongContextKind for a context of another direction or type, #StatusNoMemory.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_16s_Sfs(const Int16* pSrc, Int16* pDst, const DCTContext16s* pSpec,
                                                 int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_16s_ISfs(Int16* pSrcDst, const DCTContext16s* pSpec, int scaleFactor,
                                                  UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_32f(const Float32* pSrc, Float32* pDst, const DCTContext* pSpec,
                                             UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_32f_I(Float32* pSrcDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_64f(const Float64* pSrc, Float64* pDst, const DCTContext* pSpec,
                                             UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_64f_I(Float64* pSrcDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_16s_Sfs(const Int16* pSrc, Int16* pDst, const DCTContext16s* pSpec,
                                                 int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_16s_ISfs(Int16* pSrcDst, const DCTContext16s* pSpec, int scaleFactor,
                                                  UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_32f(const Float32* pSrc, Float32* pDst, const DCTContext* pSpec,
                                             UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_32f_I(Float32* pSrcDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_64f(const Float64* pSrc, Float64* pDst, const DCTContext* pSpec,
                                             UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_64f_I(Float64* pSrcDst, const DCTContext* pSpec, UInt8* pBuffer);
/** @} */

/** @name Goertzel transforms
 *  The value of the DTFT at a relative frequency f (cycles per sample, 0 <= f < 1): X(f) = Σ x[n]·exp(-2πi·f·n),
 *  computed in double precision. vrksGoertz_64fc, vrksGoertzTwo_64f and vrksGoertzTwo_64fc return exp(2πi·f·N)·X(f)
 *  instead (a second-order recurrence, which equals X(f) when f·N is an integer; the magnitude is the same). The Two
 *  forms evaluate pRelFreq[0] and pRelFreq[1] in one pass and write two values.
 *
 *  The 16-bit forms multiply each part by 2^-scaleFactor, round half away from zero and saturate. The Q15 forms take
 *  f = q·2^-15 and test q first: a negative one gives #StatusBadRelFreq before any other check.
 *
 *  Errors, in this order: #StatusNullPointer (source, destination, then the frequency pointer), #StatusBadLength,
 *  #StatusBadRelFreq (also for a NaN). Nothing is written on error.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksGoertz_32f(const Float32* pSrc, int len, ComplexFloat32* pDst, Float32 relFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertz_32fc(const ComplexFloat32* pSrc, int len, ComplexFloat32* pDst,
                                              Float32 relFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertz_64f(const Float64* pSrc, int len, ComplexFloat64* pDst, Float64 relFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertz_64fc(const ComplexFloat64* pSrc, int len, ComplexFloat64* pDst,
                                              Float64 relFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertz_16s_Sfs(const Int16* pSrc, int len, ComplexInt16* pDst, Float32 relFreq,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksGoertz_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pDst,
                                                  Float32 relFreq, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksGoertzQ15_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pDst,
                                                     Int16 relFreqQ15, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_32f(const Float32* pSrc, int len, ComplexFloat32* pDst,
                                                const Float32* pRelFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_32fc(const ComplexFloat32* pSrc, int len, ComplexFloat32* pDst,
                                                 const Float32* pRelFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_64f(const Float64* pSrc, int len, ComplexFloat64* pDst,
                                                const Float64* pRelFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_64fc(const ComplexFloat64* pSrc, int len, ComplexFloat64* pDst,
                                                 const Float64* pRelFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pDst,
                                                     const Float32* pRelFreq, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwoQ15_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pDst,
                                                        const Int16* pRelFreqQ15, int scaleFactor);
/** @} */

/** @name Hilbert transform
 *  The analytic signal z = x + i·y of N real samples: the spectrum of x with bins 1 .. ceil(N/2) - 1 doubled and the
 *  negative frequencies removed, transformed back and divided by N, so the real part is x within rounding. N = 1 and
 *  N = 2 give (x, 0). vrksHilbert_16s16sc_Sfs multiplies by 2^-scaleFactor, rounds to nearest with ties to even and
 *  saturates; at N <= 2 it saturates and then truncates toward zero. Every call allocates its own scratch memory, so
 *  one context serves concurrent calls.
 *
 *  Errors: #StatusNullPointer (source, destination, context), #StatusWrongContextKind, #StatusBadLength (InitAlloc,
 *  N < 1), #StatusNoMemory.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksHilbertInitAlloc_32f32fc(HilbertContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksHilbertFree_32f32fc(HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbert_32f32fc(const Float32* pSrc, ComplexFloat32* pDst,
                                                  const HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbertInitAlloc_16s32fc(HilbertContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksHilbertFree_16s32fc(HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbert_16s32fc(const Int16* pSrc, ComplexFloat32* pDst, const HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbertInitAlloc_16s16sc(HilbertContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksHilbertFree_16s16sc(HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbert_16s16sc_Sfs(const Int16* pSrc, ComplexInt16* pDst,
                                                      const HilbertContext* pSpec, int scaleFactor);
/** @} */

/** @name Forward wavelet filter bank
 *  One level of two-band analysis over a stream. Each band has its own taps h[0..L-1] and offset d >= -1, and output m
 *  of a band, counted over all calls, is y[m] = Σ h[j]·x[2m - d - j], x being the whole input since InitAlloc (zero
 *  before it), converted exactly to Float32. Each output is summed in double precision, oldest sample first, and
 *  rounded once, so cutting a stream into calls changes no bit. A call consumes 2·dstLen samples and writes dstLen
 *  values to each band.
 *
 *  The delay line of a band holds its last max(0, L - 1 + d) input samples, oldest first; GetDlyLine copies it out and
 *  SetDlyLine loads it (both pointers must be valid even for an empty line). The taps are copied by InitAlloc.
 *
 *  Errors: InitAlloc tests, in this order, ppState and pTapsLow (#StatusNullPointer), lenLow (#StatusBadLength),
 *  pTapsHigh, lenHigh, then the offsets (#StatusBadFilterOffset); it gives #StatusNoMemory, with *ppState null and
 *  nothing allocated, when memory cannot be had or a delay line would pass 2^31 - 1 bytes. The other calls test
 *  pState (#StatusNullPointer), its kind (#StatusWrongContextKind: another input type or an inverse context), then
 *  their pointers and dstLen.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow,
                                                     int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_32f(const Float32* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen,
                                            WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_32f(const WTFwdContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_32f(WTFwdContext* pState, const Float32* pDlyLow,
                                                      const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_8u32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow,
                                                       int offsLow, const Float32* pTapsHigh, int lenHigh,
                                                       int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_8u32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_8u32f(const UInt8* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen,
                                              WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_8u32f(const WTFwdContext* pState, Float32* pDlyLow,
                                                        Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_8u32f(WTFwdContext* pState, const Float32* pDlyLow,
                                                        const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_8s32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow,
                                                       int offsLow, const Float32* pTapsHigh, int lenHigh,
                                                       int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_8s32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_8s32f(const Int8* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen,
                                              WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_8s32f(const WTFwdContext* pState, Float32* pDlyLow,
                                                        Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_8s32f(WTFwdContext* pState, const Float32* pDlyLow,
                                                        const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_16u32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow,
                                                        int offsLow, const Float32* pTapsHigh, int lenHigh,
                                                        int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_16u32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_16u32f(const UInt16* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen,
                                               WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_16u32f(const WTFwdContext* pState, Float32* pDlyLow,
                                                         Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_16u32f(WTFwdContext* pState, const Float32* pDlyLow,
                                                         const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_16s32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow,
                                                        int offsLow, const Float32* pTapsHigh, int lenHigh,
                                                        int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_16s32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_16s32f(const Int16* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen,
                                               WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_16s32f(const WTFwdContext* pState, Float32* pDlyLow,
                                                         Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_16s32f(WTFwdContext* pState, const Float32* pDlyLow,
                                                         const Float32* pDlyHigh);
/** @} */

/** @name Inverse wavelet filter bank
 *  One level of two-band synthesis over a stream. Each band's input a is up-sampled by two and filtered by its taps
 *  g[0..L-1] after a delay e (the offset, with -1 acting as +1): z[i] = Σ g[i - e - 2m]·a[m], summed in double
 *  precision. The low band's sum is rounded to Float32 first; the high band's sum is added to it in double and the
 *  total rounded to Float32. The integer kinds then round to nearest with ties to even and saturate. A call consumes
 *  srcLen values of each band and writes 2·srcLen outputs; cutting a stream into calls changes no bit.
 *
 *  The delay line of a band holds its last (L + e - 1) div 2 inputs, oldest first.
 *
 *  Errors: as the forward bank; the transform tests pSrcLow and pSrcHigh, then srcLen, then pDst.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f(WTInvContext** ppState, const Float32* pTapsLow, int lenLow,
                                                     int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, Float32* pDst,
                                            WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f(const WTInvContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f(WTInvContext* pState, const Float32* pDlyLow,
                                                      const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f8u(WTInvContext** ppState, const Float32* pTapsLow, int lenLow,
                                                       int offsLow, const Float32* pTapsHigh, int lenHigh,
                                                       int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f8u(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f8u(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, UInt8* pDst,
                                              WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f8u(const WTInvContext* pState, Float32* pDlyLow,
                                                        Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f8u(WTInvContext* pState, const Float32* pDlyLow,
                                                        const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f8s(WTInvContext** ppState, const Float32* pTapsLow, int lenLow,
                                                       int offsLow, const Float32* pTapsHigh, int lenHigh,
                                                       int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f8s(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f8s(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, Int8* pDst,
                                              WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f8s(const WTInvContext* pState, Float32* pDlyLow,
                                                        Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f8s(WTInvContext* pState, const Float32* pDlyLow,
                                                        const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f16u(WTInvContext** ppState, const Float32* pTapsLow, int lenLow,
                                                        int offsLow, const Float32* pTapsHigh, int lenHigh,
                                                        int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f16u(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f16u(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen,
                                               UInt16* pDst, WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f16u(const WTInvContext* pState, Float32* pDlyLow,
                                                         Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f16u(WTInvContext* pState, const Float32* pDlyLow,
                                                         const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f16s(WTInvContext** ppState, const Float32* pTapsLow, int lenLow,
                                                        int offsLow, const Float32* pTapsHigh, int lenHigh,
                                                        int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f16s(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f16s(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, Int16* pDst,
                                               WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f16s(const WTInvContext* pState, Float32* pDlyLow,
                                                         Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f16s(WTInvContext* pState, const Float32* pDlyLow,
                                                         const Float32* pDlyHigh);
/** @} */

/** @name Haar transforms
 *  One level, stateless. Forward: high[k] = (x[2k+1] - x[2k])/2 and low[k] = x[2k] + high[k] (the pairwise mean; no
 *  √2); for an odd len the last sample becomes low[len/2]. Inverse: x[2k] = low[k] - high[k], x[2k+1] = low[k] +
 *  high[k]. The float forms compute in double (a difference of finite Float64 values that overflows is taken as
 * halves). The integer forms compute exactly and multiply by 2^-(scaleFactor+1) (forward pairs) or 2^-scaleFactor
 * (inverse pairs and the odd sample), round half to even and saturate; the plain forms use scaleFactor 0. Any scale
 * factor is accepted.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_32f(const Float32* pSrc, int len, Float32* pDstLow, Float32* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_32f(const Float32* pSrcLow, const Float32* pSrcHigh, Float32* pDst,
                                                int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_64f(const Float64* pSrc, int len, Float64* pDstLow, Float64* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_64f(const Float64* pSrcLow, const Float64* pSrcHigh, Float64* pDst,
                                                int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_8s(const Int8* pSrc, int len, Int8* pDstLow, Int8* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_8s(const Int8* pSrcLow, const Int8* pSrcHigh, Int8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_8s_Sfs(const Int8* pSrc, int len, Int8* pDstLow, Int8* pDstHigh,
                                                   int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_8s_Sfs(const Int8* pSrcLow, const Int8* pSrcHigh, Int8* pDst, int len,
                                                   int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_16s(const Int16* pSrc, int len, Int16* pDstLow, Int16* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_16s(const Int16* pSrcLow, const Int16* pSrcHigh, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_16s_Sfs(const Int16* pSrc, int len, Int16* pDstLow, Int16* pDstHigh,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_16s_Sfs(const Int16* pSrcLow, const Int16* pSrcHigh, Int16* pDst, int len,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_32s(const Int32* pSrc, int len, Int32* pDstLow, Int32* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_32s(const Int32* pSrcLow, const Int32* pSrcHigh, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_32s_Sfs(const Int32* pSrc, int len, Int32* pDstLow, Int32* pDstHigh,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_32s_Sfs(const Int32* pSrcLow, const Int32* pSrcHigh, Int32* pDst, int len,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_64s(const Int64* pSrc, int len, Int64* pDstLow, Int64* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_64s(const Int64* pSrcLow, const Int64* pSrcHigh, Int64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_64s_Sfs(const Int64* pSrc, int len, Int64* pDstLow, Int64* pDstHigh,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_64s_Sfs(const Int64* pSrcLow, const Int64* pSrcHigh, Int64* pDst, int len,
                                                    int scaleFactor);
/** @} */

#endif

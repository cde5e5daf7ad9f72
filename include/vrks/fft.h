/** @file
 *  Fast Fourier transforms of N = 2^order points: complex data (interleaved or in two arrays), real data whose
 *  spectrum is stored in the CCS, Pack or Perm layout, in single and double precision, and integer forms that scale
 *  their results by 2^-scaleFactor.
 *
 *  A transform runs on a context, built once for one kind, one order and one #NormFlag: size it with the GetSize
 *  function of its kind, build it in your memory with Init or in memory that the library allocates with InitAlloc,
 *  and release it with Free. A context is only read by the transforms, so one context serves any number of calls, from
 *  several threads at once, each with its own work buffer.
 *
 *  The forward transform computes X[k] = sum over n of x[n]·e^(-2πi·nk/N), the inverse x[n] = sum over k of
 *  X[k]·e^(+2πi·nk/N); each is multiplied by 1/N, 1/sqrt(N) or 1 as the context's flag says for its direction.
 *  Results are in natural order and agree with the exact transform to the rounding of the element type.
 *
 *  Spectrum layouts of a real signal of N points (Rk = Re X[k], Ik = Im X[k]; X[N-k] is the conjugate of X[k]):
 *  - Perm, N values: R0, R(N/2), R1, I1, R2, I2, ..., R(N/2-1), I(N/2-1); for N = 2: R0, R1; for N = 1: R0.
 *  - Pack, N values: R0, R1, I1, ..., R(N/2-1), I(N/2-1), R(N/2); for N = 2: R0, R1; for N = 1: R0.
 *  - CCS, N + 2 values: R0, 0, R1, I1, ..., R(N/2-1), I(N/2-1), R(N/2), 0; for N = 1: R0, 0.
 *  The CCS inverse does not read the two places that hold 0 (positions 1 and N + 1).
 */
#ifndef VRKS_FFT_H
#define VRKS_FFT_H

#include "status.h"
#include "types.h"

/** @name FFT contexts
 *  Opaque. A context lies at a 64-byte boundary: Init builds it at specMem rounded up to 64 and returns that address.
 *  @{ */
typedef struct FFTContext_C_32fc FFTContext_C_32fc;
typedef struct FFTContext_C_32f FFTContext_C_32f;
typedef struct FFTContext_R_32f FFTContext_R_32f;
typedef struct FFTContext_C_64fc FFTContext_C_64fc;
typedef struct FFTContext_C_64f FFTContext_C_64f;
typedef struct FFTContext_R_64f FFTContext_R_64f;
typedef struct FFTContext_C_16sc FFTContext_C_16sc;
typedef struct FFTContext_C_16s FFTContext_C_16s;
typedef struct FFTContext_R_16s FFTContext_R_16s;
typedef struct FFTContext_C_32sc FFTContext_C_32sc;
typedef struct FFTContext_C_32s FFTContext_C_32s;
typedef struct FFTContext_R_32s FFTContext_R_32s;
typedef struct FFTContext_R_16s32s FFTContext_R_16s32s;
/** @} */

/** @name Floating-point FFT contexts
 *  Kinds and highest orders: C_32fc (interleaved ComplexFloat32) and C_32f (real and imaginary Float32 arrays) 27,
 *  R_32f 28, C_64fc and C_64f 26, R_64f 27. Order 0, one point, is valid for every kind.
 *
 *  GetSize writes the bytes of context memory, of the init buffer that Init needs as scratch (orders 11 and above
 *  only; it may be released as soon as Init returns), and of the work buffer that a transform needs, which is also
 *  what GetBufSize returns: 0 below the four-step orders (C_32fc from 13, C_64fc from 12, the real kinds one order
 *  later). The counts are generous and include 64 bytes for aligning each buffer. The hint is stored and ignored.
 *
 *  Init builds a context in specMem and writes its address through ppSpec; InitAlloc allocates the memory. Free takes
 *  a context from either: it clears the kind word and releases memory only if InitAlloc allocated it. A C_32f context
 *  is not a C_32fc one, though built alike: each kind's functions refuse the other's with #StatusWrongContextKind.
 *
 *  Checks, in order: GetSize: an order above 30 or negative (#StatusOrderOutOfRange, even with null pointers), a null
 *  result pointer, the flag (#StatusBadNormFlag), the order against the kind's limit. Init: ppSpec, the order, specMem,
 *  the flag, then initBuf from order 11. A refused flag or init buffer leaves the aligned memory with a zero kind word,
 *  which every later call refuses.
 *  @retval StatusNullPointer, StatusOrderOutOfRange, StatusBadNormFlag, StatusNoMemory, StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_C_32fc(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_C_32fc(FFTContext_C_32fc** ppSpec, int order, int flag, int hint,
                                                 UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_C_32fc(FFTContext_C_32fc** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_C_32fc(FFTContext_C_32fc* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_C_32fc(const FFTContext_C_32fc* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_C_32f(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_C_32f(FFTContext_C_32f** ppSpec, int order, int flag, int hint,
                                                UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_C_32f(FFTContext_C_32f** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_C_32f(FFTContext_C_32f* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_C_32f(const FFTContext_C_32f* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_R_32f(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_R_32f(FFTContext_R_32f** ppSpec, int order, int flag, int hint,
                                                UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_R_32f(FFTContext_R_32f** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_R_32f(FFTContext_R_32f* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_R_32f(const FFTContext_R_32f* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_C_64fc(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_C_64fc(FFTContext_C_64fc** ppSpec, int order, int flag, int hint,
                                                 UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_C_64fc(FFTContext_C_64fc** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_C_64fc(FFTContext_C_64fc* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_C_64fc(const FFTContext_C_64fc* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_C_64f(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_C_64f(FFTContext_C_64f** ppSpec, int order, int flag, int hint,
                                                UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_C_64f(FFTContext_C_64f** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_C_64f(FFTContext_C_64f* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_C_64f(const FFTContext_C_64f* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_R_64f(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_R_64f(FFTContext_R_64f** ppSpec, int order, int flag, int hint,
                                                UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_R_64f(FFTContext_R_64f** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_R_64f(FFTContext_R_64f* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_R_64f(const FFTContext_R_64f* pSpec, int* pBufBytes);
/** @} */

/** @name Complex transforms
 *  Forward (Fwd) and inverse (Inv) transforms of N complex points, interleaved (32fc, 64fc) or in separate arrays of
 *  real and imaginary parts (32f, 64f). The _I forms work in place. Source and destination are either the same array
 *  or disjoint; with split data each array may be in place by itself. pBuffer may be null, in which case a transform
 *  that needs a work buffer allocates one for the call; otherwise it must hold the bytes that GetBufSize returns, at
 *  any alignment, and is then the only scratch. The context is checked before the data pointers.
 *  @retval StatusNullPointer, StatusWrongContextKind, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst,
                                                   const FFTContext_C_32fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_32fc_I(ComplexFloat32* pSrcDst, const FFTContext_C_32fc* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst,
                                                   const FFTContext_C_32fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_32fc_I(ComplexFloat32* pSrcDst, const FFTContext_C_32fc* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_32f(const Float32* pSrcRe, const Float32* pSrcIm, Float32* pDstRe,
                                                  Float32* pDstIm, const FFTContext_C_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_32f_I(Float32* pSrcDstRe, Float32* pSrcDstIm,
                                                    const FFTContext_C_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_32f(const Float32* pSrcRe, const Float32* pSrcIm, Float32* pDstRe,
                                                  Float32* pDstIm, const FFTContext_C_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_32f_I(Float32* pSrcDstRe, Float32* pSrcDstIm,
                                                    const FFTContext_C_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst,
                                                   const FFTContext_C_64fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_64fc_I(ComplexFloat64* pSrcDst, const FFTContext_C_64fc* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst,
                                                   const FFTContext_C_64fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_64fc_I(ComplexFloat64* pSrcDst, const FFTContext_C_64fc* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_64f(const Float64* pSrcRe, const Float64* pSrcIm, Float64* pDstRe,
                                                  Float64* pDstIm, const FFTContext_C_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_64f_I(Float64* pSrcDstRe, Float64* pSrcDstIm,
                                                    const FFTContext_C_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_64f(const Float64* pSrcRe, const Float64* pSrcIm, Float64* pDstRe,
                                                  Float64* pDstIm, const FFTContext_C_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_64f_I(Float64* pSrcDstRe, Float64* pSrcDstIm,
                                                    const FFTContext_C_64f* pSpec, UInt8* pBuffer);
/** @} */

/** @name Real transforms
 *  The forward transform of N reals into the CCS, Pack or Perm layout, and the inverse from it (see the file comment).
 *  The CCS arrays, also those of the _I forms, hold N + 2 values. In-place forms, buffers and statuses as for the
 *  complex transforms. A real transform costs about half a complex one of the same length.
 *  @retval StatusNullPointer, StatusWrongContextKind, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_32f(const Float32* pSrc, Float32* pDst, const FFTContext_R_32f* pSpec,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_32f_I(Float32* pSrcDst, const FFTContext_R_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPack_32f(const Float32* pSrc, Float32* pDst, const FFTContext_R_32f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPack_32f_I(Float32* pSrcDst, const FFTContext_R_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPerm_32f(const Float32* pSrc, Float32* pDst, const FFTContext_R_32f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPerm_32f_I(Float32* pSrcDst, const FFTContext_R_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_32f(const Float32* pSrc, Float32* pDst, const FFTContext_R_32f* pSpec,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_32f_I(Float32* pSrcDst, const FFTContext_R_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PackToR_32f(const Float32* pSrc, Float32* pDst, const FFTContext_R_32f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PackToR_32f_I(Float32* pSrcDst, const FFTContext_R_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PermToR_32f(const Float32* pSrc, Float32* pDst, const FFTContext_R_32f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PermToR_32f_I(Float32* pSrcDst, const FFTContext_R_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_64f(const Float64* pSrc, Float64* pDst, const FFTContext_R_64f* pSpec,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_64f_I(Float64* pSrcDst, const FFTContext_R_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPack_64f(const Float64* pSrc, Float64* pDst, const FFTContext_R_64f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPack_64f_I(Float64* pSrcDst, const FFTContext_R_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPerm_64f(const Float64* pSrc, Float64* pDst, const FFTContext_R_64f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPerm_64f_I(Float64* pSrcDst, const FFTContext_R_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_64f(const Float64* pSrc, Float64* pDst, const FFTContext_R_64f* pSpec,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_64f_I(Float64* pSrcDst, const FFTContext_R_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PackToR_64f(const Float64* pSrc, Float64* pDst, const FFTContext_R_64f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PackToR_64f_I(Float64* pSrcDst, const FFTContext_R_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PermToR_64f(const Float64* pSrc, Float64* pDst, const FFTContext_R_64f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PermToR_64f_I(Float64* pSrcDst, const FFTContext_R_64f* pSpec, UInt8* pBuffer);
/** @} */

/** @name Integer FFT contexts
 *  Kinds, each with the highest order of the float kind it runs on: C_16sc, C_16s 27 (on C_32fc, C_32f), R_16s 28
 * (R_32f); C_32sc, C_32s 26 (C_64fc, C_64f), R_32s 27 (R_64f); R_16s32s 28 (R_32f), a 16-bit signal with a 32-bit CCS
 * spectrum.
 *
 *  The 16-bit kinds compute orders 1 to 8 with hint 0 or 1 in fixed point (Q14 factors, halves rounded up); any other
 *  hint, and every order from 9, converts to Float32, runs a float context held inside and converts back, rounding
 *  halves to even. The other kinds always take the float way. The 16-bit Init needs initBuf from order 1. Life cycle,
 *  checks and statuses otherwise as for the float kinds; a refused inner construction leaves a zero kind word.
 *  @retval StatusNullPointer, StatusOrderOutOfRange, StatusBadNormFlag, StatusNoMemory, StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_C_16sc(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_C_16sc(FFTContext_C_16sc** ppSpec, int order, int flag, int hint,
                                                 UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_C_16sc(FFTContext_C_16sc** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_C_16sc(FFTContext_C_16sc* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_C_16sc(const FFTContext_C_16sc* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_C_16s(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_C_16s(FFTContext_C_16s** ppSpec, int order, int flag, int hint,
                                                UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_C_16s(FFTContext_C_16s** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_C_16s(FFTContext_C_16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_C_16s(const FFTContext_C_16s* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_R_16s(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_R_16s(FFTContext_R_16s** ppSpec, int order, int flag, int hint,
                                                UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_R_16s(FFTContext_R_16s** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_R_16s(FFTContext_R_16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_R_16s(const FFTContext_R_16s* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_C_32sc(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_C_32sc(FFTContext_C_32sc** ppSpec, int order, int flag, int hint,
                                                 UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_C_32sc(FFTContext_C_32sc** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_C_32sc(FFTContext_C_32sc* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_C_32sc(const FFTContext_C_32sc* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_C_32s(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_C_32s(FFTContext_C_32s** ppSpec, int order, int flag, int hint,
                                                UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_C_32s(FFTContext_C_32s** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_C_32s(FFTContext_C_32s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_C_32s(const FFTContext_C_32s* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_R_32s(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_R_32s(FFTContext_R_32s** ppSpec, int order, int flag, int hint,
                                                UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_R_32s(FFTContext_R_32s** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_R_32s(FFTContext_R_32s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_R_32s(const FFTContext_R_32s* pSpec, int* pBufBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTGetSize_R_16s32s(int order, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                      int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksFFTInit_R_16s32s(FFTContext_R_16s32s** ppSpec, int order, int flag, int hint,
                                                   UInt8* specMem, UInt8* initBuf);
VRKS_API StatusCode VRKS_CALL vrksFFTInitAlloc_R_16s32s(FFTContext_R_16s32s** ppSpec, int order, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksFFTFree_R_16s32s(FFTContext_R_16s32s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFFTGetBufSize_R_16s32s(const FFTContext_R_16s32s* pSpec, int* pBufBytes);
/** @} */

/** @name Integer transforms
 *  The transform of the float kinds, normalised as the context's flag says, then multiplied by 2^-sf, rounded and
 *  saturated to the destination type. The scale factor is limited to -1000..1000, which changes no result.
 *  - Fixed point (16-bit kinds, orders 1 to 8, hint 0 or 1): the input is widened with a headroom shift, transformed
 *    with Q14 factors, and stored once with halves rounded up (toward plus infinity); the normalisation is a shift,
 *    with a multiplication by 23170/32768 for NormBothBySqrtN at odd orders. Results lie within 4 units of the exact
 *    transform.
 *  - Float way (every other case): converted exactly (Int32 to Float32 rounds, for R_16s32s), transformed in Float32
 *    (16-bit kinds, R_16s32s) or Float64 (C_32sc, C_32s, R_32s), and converted back with halves rounded to even.
 *  Order 0 of the 16-bit kinds stores the value times 2^-sf with halves rounded up, whatever the hint. The _ISfs forms
 *  work in place; CCS arrays hold N + 2 values, and the CCS inverse ignores positions 1 and N + 1. The work buffer is
 *  as for the float kinds (every order from 1 needs one; null allocates it for the call).
 *  @retval StatusNullPointer, StatusWrongContextKind, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst,
                                                       const FFTContext_C_16sc* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_16sc_ISfs(ComplexInt16* pSrcDst, const FFTContext_C_16sc* pSpec, int sf,
                                                        UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst,
                                                       const FFTContext_C_16sc* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_16sc_ISfs(ComplexInt16* pSrcDst, const FFTContext_C_16sc* pSpec, int sf,
                                                        UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_16s_Sfs(const Int16* pSrcRe, const Int16* pSrcIm, Int16* pDstRe,
                                                      Int16* pDstIm, const FFTContext_C_16s* pSpec, int sf,
                                                      UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_16s_ISfs(Int16* pSrcDstRe, Int16* pSrcDstIm,
                                                       const FFTContext_C_16s* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_16s_Sfs(const Int16* pSrcRe, const Int16* pSrcIm, Int16* pDstRe,
                                                      Int16* pDstIm, const FFTContext_C_16s* pSpec, int sf,
                                                      UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_16s_ISfs(Int16* pSrcDstRe, Int16* pSrcDstIm,
                                                       const FFTContext_C_16s* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_16s_Sfs(const Int16* pSrc, Int16* pDst, const FFTContext_R_16s* pSpec,
                                                        int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_16s_ISfs(Int16* pSrcDst, const FFTContext_R_16s* pSpec, int sf,
                                                         UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPack_16s_Sfs(const Int16* pSrc, Int16* pDst, const FFTContext_R_16s* pSpec,
                                                         int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPack_16s_ISfs(Int16* pSrcDst, const FFTContext_R_16s* pSpec, int sf,
                                                          UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPerm_16s_Sfs(const Int16* pSrc, Int16* pDst, const FFTContext_R_16s* pSpec,
                                                         int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPerm_16s_ISfs(Int16* pSrcDst, const FFTContext_R_16s* pSpec, int sf,
                                                          UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_16s_Sfs(const Int16* pSrc, Int16* pDst, const FFTContext_R_16s* pSpec,
                                                        int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_16s_ISfs(Int16* pSrcDst, const FFTContext_R_16s* pSpec, int sf,
                                                         UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PackToR_16s_Sfs(const Int16* pSrc, Int16* pDst, const FFTContext_R_16s* pSpec,
                                                         int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PackToR_16s_ISfs(Int16* pSrcDst, const FFTContext_R_16s* pSpec, int sf,
                                                          UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PermToR_16s_Sfs(const Int16* pSrc, Int16* pDst, const FFTContext_R_16s* pSpec,
                                                         int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PermToR_16s_ISfs(Int16* pSrcDst, const FFTContext_R_16s* pSpec, int sf,
                                                          UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32* pDst,
                                                       const FFTContext_C_32sc* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_32sc_ISfs(ComplexInt32* pSrcDst, const FFTContext_C_32sc* pSpec, int sf,
                                                        UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32* pDst,
                                                       const FFTContext_C_32sc* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_32sc_ISfs(ComplexInt32* pSrcDst, const FFTContext_C_32sc* pSpec, int sf,
                                                        UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_32s_Sfs(const Int32* pSrcRe, const Int32* pSrcIm, Int32* pDstRe,
                                                      Int32* pDstIm, const FFTContext_C_32s* pSpec, int sf,
                                                      UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_CToC_32s_ISfs(Int32* pSrcDstRe, Int32* pSrcDstIm,
                                                       const FFTContext_C_32s* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_32s_Sfs(const Int32* pSrcRe, const Int32* pSrcIm, Int32* pDstRe,
                                                      Int32* pDstIm, const FFTContext_C_32s* pSpec, int sf,
                                                      UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CToC_32s_ISfs(Int32* pSrcDstRe, Int32* pSrcDstIm,
                                                       const FFTContext_C_32s* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_32s_Sfs(const Int32* pSrc, Int32* pDst, const FFTContext_R_32s* pSpec,
                                                        int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_32s_ISfs(Int32* pSrcDst, const FFTContext_R_32s* pSpec, int sf,
                                                         UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPack_32s_Sfs(const Int32* pSrc, Int32* pDst, const FFTContext_R_32s* pSpec,
                                                         int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPack_32s_ISfs(Int32* pSrcDst, const FFTContext_R_32s* pSpec, int sf,
                                                          UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPerm_32s_Sfs(const Int32* pSrc, Int32* pDst, const FFTContext_R_32s* pSpec,
                                                         int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToPerm_32s_ISfs(Int32* pSrcDst, const FFTContext_R_32s* pSpec, int sf,
                                                          UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_32s_Sfs(const Int32* pSrc, Int32* pDst, const FFTContext_R_32s* pSpec,
                                                        int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_32s_ISfs(Int32* pSrcDst, const FFTContext_R_32s* pSpec, int sf,
                                                         UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PackToR_32s_Sfs(const Int32* pSrc, Int32* pDst, const FFTContext_R_32s* pSpec,
                                                         int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PackToR_32s_ISfs(Int32* pSrcDst, const FFTContext_R_32s* pSpec, int sf,
                                                          UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PermToR_32s_Sfs(const Int32* pSrc, Int32* pDst, const FFTContext_R_32s* pSpec,
                                                         int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_PermToR_32s_ISfs(Int32* pSrcDst, const FFTContext_R_32s* pSpec, int sf,
                                                          UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTFwd_RToCCS_16s32s_Sfs(const Int16* pSrc, Int32* pDst,
                                                           const FFTContext_R_16s32s* pSpec, int sf, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFFTInv_CCSToR_32s16s_Sfs(const Int32* pSrc, Int16* pDst,
                                                           const FFTContext_R_16s32s* pSpec, int sf, UInt8* pBuffer);
/** @} */

#endif

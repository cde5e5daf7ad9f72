/** @file
 *  Discrete Fourier transforms of any length N >= 1: complex data (interleaved or in two arrays), real data whose
 *  spectrum is stored in the CCS, Pack or Perm layout, in single and double precision, 16-bit integer forms that scale
 *  their results by 2^-scaleFactor, and an out-of-order complex variant.
 *
 *  The forward transform computes X[k] = sum over n of x[n]·e^(-2πi·nk/N), the inverse x[n] = sum over k of
 *  X[k]·e^(+2πi·nk/N); each is multiplied by 1/N, 1/sqrt(N) or 1 as the context's #NormFlag says for its direction.
 *  The factor is 1.0 / N or 1.0 / sqrt(N) in double precision, rounded to Float32 in the single-precision kinds; the
 *  powers of two from 32 points on are transformed by the FFT, which normalises by its own factor.
 *  Results agree with the exact transform to the rounding of the element type. Every transform accepts its destination
 *  equal to its source (the split forms: pDstRe = pSrcRe and pDstIm = pSrcIm); other overlaps are not allowed.
 *
 *  How a length is computed: up to 16 points by straight-line kernels; powers of two by the FFT; lengths whose prime
 *  factors are all at most 73 (and that are not primes) by a mixed-radix transform; the primes 17 to 73 (real kinds:
 *  odd lengths up to 97) by the definition; every other length by a chirp-z convolution of a length M = 2^a·3^b·5^c.
 *  All are O(N log N) but the direct lengths. Real transforms of even N run the complex transform of N/2 points.
 *
 *  Spectrum layouts of a real signal of N points (Rk = Re X[k], Ik = Im X[k]), as for the FFT:
 *  - Perm, N values: R0, R(N/2), R1, I1, ..., R(N/2-1), I(N/2-1); odd N: R0, R1, I1, ..., R((N-1)/2), I((N-1)/2).
 *  - Pack, N values: R0, R1, I1, ..., R(N/2-1), I(N/2-1), R(N/2); odd N: as Perm.
 *  - CCS, N + 2 values (N + 1 for odd N): R0, 0, R1, I1, ..., R(N/2), 0; odd N: R0, 0, R1, I1, ..., I((N-1)/2).
 *  The CCS inverse does not read positions 1 and N + 1.
 */
#ifndef VRKS_DFT_H
#define VRKS_DFT_H

#include "status.h"
#include "types.h"

/** @name DFT contexts
 *  Opaque. The float contexts lie at a 64-byte boundary: Init builds one at pSpec rounded up to 64, and every later
 *  call but Free rounds the pointer that it is given up to 64 again, so pass the pointer that Init was given. Free
 *  takes the context's own address (pSpec rounded up to 64) and refuses any pointer off a 64-byte boundary with
 *  #StatusWrongContextKind.
 *  @{ */
typedef struct DFTContext_C_32fc DFTContext_C_32fc;
typedef struct DFTContext_C_32f DFTContext_C_32f;
typedef struct DFTContext_R_32f DFTContext_R_32f;
typedef struct DFTContext_C_64fc DFTContext_C_64fc;
typedef struct DFTContext_C_64f DFTContext_C_64f;
typedef struct DFTContext_R_64f DFTContext_R_64f;
typedef struct DFTContext16s DFTContext16s;
typedef struct DFTOutOrdContext_C_32fc DFTOutOrdContext_C_32fc;
typedef struct DFTOutOrdContext_C_64fc DFTOutOrdContext_C_64fc;
/** @} */

/** @name Floating-point DFT contexts
 *  Kinds: C_32fc (interleaved ComplexFloat32), C_32f (Float32 arrays of real and imaginary parts), R_32f (Float32
 *  real signals), and the Float64 kinds C_64fc, C_64f, R_64f. The flag is a #NormFlag; the hint is stored and handed
 *  to the FFT of a power-of-two length.
 *
 *  GetSize writes the bytes of context memory, of the init buffer that Init needs as scratch (it may be released or
 *  reused once Init returns), and of a work buffer for the transforms; each count includes 64 bytes for aligning the
 *  memory. The work count may exceed what GetBufSize reports for the built context: either is enough. Then Init
 *  builds the context in pSpec (at least the spec bytes) with pInitBuf (at least the init bytes; none is needed up to
 *  16 points, and a power of two hands it to the FFT), or InitAlloc allocates one block and builds it there. Free
 *  releases a context from InitAlloc; on a context from Init it only clears the kind word, so that the memory stays
 *  the caller's and the context is no longer accepted. GetBufSize writes the work bytes that a transform needs
 *  (0 when it needs none).
 *
 *  Lengths: a power of two up to the FFT's highest order of the kind (C_32fc and C_32f 2^27, R_32f 2^28, the 64-bit
 *  complex kinds 2^26, R_64f 2^27; beyond, #StatusOrderOutOfRange); any other length up to 134,217,727 (64-bit kinds
 *  67,108,863) when its prime factors are at most 73, or when it is at most 75 (odd real lengths: 100); every other
 *  length up to 33,554,431 (64-bit kinds 16,777,215), and for real kinds of even N the half length N/2 within these
 *  rules. Outside them #StatusBadLength.
 *
 *  Checks, in order: GetSize: a null result pointer, N < 1 (#StatusBadLength); the counts are then written, and may be
 *  partial after a later refusal: the flag (#StatusBadNormFlag), the power-of-two limit, the length limits. Init:
 * pSpec, N, the flag, the power-of-two limit, the length limit, a null pInitBuf (from 17 points, not powers of two).
 * InitAlloc: ppSpec, N, the rules of Init, #StatusNoMemory; it writes ppSpec only on success. A failed Init leaves no
 * usable context (every call on it gives #StatusWrongContextKind). Free and GetBufSize: null pointers, then a context
 * of another kind or one already released (#StatusWrongContextKind).
 *  @retval StatusNullPointer, StatusBadLength, StatusBadNormFlag, StatusOrderOutOfRange, StatusNoMemory,
 *          StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDFTGetSize_C_32fc(int len, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetSize_C_32f(int len, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetSize_R_32f(int len, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetSize_C_64fc(int len, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                    int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetSize_C_64f(int len, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetSize_R_64f(int len, int flag, int hint, int* pSpecBytes, int* pInitBytes,
                                                   int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTInit_C_32fc(int len, int flag, int hint, DFTContext_C_32fc* pSpec,
                                                 UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDFTInit_C_32f(int len, int flag, int hint, DFTContext_C_32f* pSpec, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDFTInit_R_32f(int len, int flag, int hint, DFTContext_R_32f* pSpec, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDFTInit_C_64fc(int len, int flag, int hint, DFTContext_C_64fc* pSpec,
                                                 UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDFTInit_C_64f(int len, int flag, int hint, DFTContext_C_64f* pSpec, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDFTInit_R_64f(int len, int flag, int hint, DFTContext_R_64f* pSpec, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_C_32fc(DFTContext_C_32fc** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_C_32f(DFTContext_C_32f** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_R_32f(DFTContext_R_32f** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_C_64fc(DFTContext_C_64fc** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_C_64f(DFTContext_C_64f** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_R_64f(DFTContext_R_64f** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_C_32fc(DFTContext_C_32fc* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_C_32f(DFTContext_C_32f* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_R_32f(DFTContext_R_32f* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_C_64fc(DFTContext_C_64fc* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_C_64f(DFTContext_C_64f* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_R_64f(DFTContext_R_64f* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_C_32fc(const DFTContext_C_32fc* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_C_32f(const DFTContext_C_32f* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_R_32f(const DFTContext_R_32f* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_C_64fc(const DFTContext_C_64fc* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_C_64f(const DFTContext_C_64f* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_R_64f(const DFTContext_R_64f* pSpec, int* pWorkBytes);
/** @} */

/** @name 16-bit DFT contexts
 *  Kinds C_16sc (interleaved ComplexInt16), C_16s (Int16 arrays of real and imaginary parts) and R_16s (Int16 real
 *  signals), built only by InitAlloc, around a single-precision context of the same length, flag and layout. Their
 *  work buffer holds the data in Float32 and the inner context's work buffer. A length of 1 takes any flag and needs no
 *  work buffer. The pointer is used as given (not rounded up).
 *  @retval StatusNullPointer, StatusBadLength, StatusBadNormFlag, StatusOrderOutOfRange, StatusNoMemory,
 *          StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_C_16sc(DFTContext16s** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_C_16s(DFTContext16s** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTInitAlloc_R_16s(DFTContext16s** ppSpec, int len, int flag, int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_C_16sc(DFTContext16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_C_16s(DFTContext16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTFree_R_16s(DFTContext16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_C_16sc(const DFTContext16s* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_C_16s(const DFTContext16s* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDFTGetBufSize_R_16s(const DFTContext16s* pSpec, int* pWorkBytes);
/** @} */

/** @name Complex transforms
 *  N complex values from pSrc (or pSrcRe, pSrcIm) to pDst (pDstRe, pDstIm). pBuffer is null, so that the transform
 *  allocates what it needs, or holds the bytes that GetBufSize reports, at any address. Checks, in order: the
 *  context (null: #StatusNullPointer, another kind: #StatusWrongContextKind), then the sources and the destinations.
 *  The chirp-z lengths pass on a failure of their inner transforms, the powers of two one of the FFT.
 *  @retval StatusNullPointer, StatusWrongContextKind, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_CToC_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst,
                                                   const DFTContext_C_32fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_CToC_32f(const Float32* pSrcRe, const Float32* pSrcIm, Float32* pDstRe,
                                                  Float32* pDstIm, const DFTContext_C_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CToC_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst,
                                                   const DFTContext_C_32fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CToC_32f(const Float32* pSrcRe, const Float32* pSrcIm, Float32* pDstRe,
                                                  Float32* pDstIm, const DFTContext_C_32f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_CToC_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst,
                                                   const DFTContext_C_64fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_CToC_64f(const Float64* pSrcRe, const Float64* pSrcIm, Float64* pDstRe,
                                                  Float64* pDstIm, const DFTContext_C_64f* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CToC_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst,
                                                   const DFTContext_C_64fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CToC_64f(const Float64* pSrcRe, const Float64* pSrcIm, Float64* pDstRe,
                                                  Float64* pDstIm, const DFTContext_C_64f* pSpec, UInt8* pBuffer);
/** @} */

/** @name Real transforms
 *  Forward: N reals to the spectrum in the layout of the name (CCS needs N + 2 values, N + 1 for odd N). Inverse: the
 *  spectrum to N reals, from the conjugate-symmetric spectrum that the layout describes; the parts that must be zero
 *  for a real signal are not read. pBuffer and the checks as for the complex transforms.
 *  @retval StatusNullPointer, StatusWrongContextKind, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToCCS_32f(const Float32* pSrc, Float32* pDst, const DFTContext_R_32f* pSpec,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CCSToR_32f(const Float32* pSrc, Float32* pDst, const DFTContext_R_32f* pSpec,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToPack_32f(const Float32* pSrc, Float32* pDst, const DFTContext_R_32f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_PackToR_32f(const Float32* pSrc, Float32* pDst, const DFTContext_R_32f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToPerm_32f(const Float32* pSrc, Float32* pDst, const DFTContext_R_32f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_PermToR_32f(const Float32* pSrc, Float32* pDst, const DFTContext_R_32f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToCCS_64f(const Float64* pSrc, Float64* pDst, const DFTContext_R_64f* pSpec,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CCSToR_64f(const Float64* pSrc, Float64* pDst, const DFTContext_R_64f* pSpec,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToPack_64f(const Float64* pSrc, Float64* pDst, const DFTContext_R_64f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_PackToR_64f(const Float64* pSrc, Float64* pDst, const DFTContext_R_64f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToPerm_64f(const Float64* pSrc, Float64* pDst, const DFTContext_R_64f* pSpec,
                                                     UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_PermToR_64f(const Float64* pSrc, Float64* pDst, const DFTContext_R_64f* pSpec,
                                                     UInt8* pBuffer);
/** @} */

/** @name 16-bit transforms
 *  The data are converted to Float32, transformed by the inner context (which applies the #NormFlag), multiplied by
 *  2^-scaleFactor, rounded to nearest with ties to even and saturated to [-32768, 32767]. At N = 1 the value is
 *  shifted instead, with halves rounded up (-3 with scaleFactor 1 gives -1) and saturated. A failure of the inner
 *  transform leaves the destination untouched. pBuffer: null, or the bytes that GetBufSize reports.
 *  @retval StatusNullPointer, StatusWrongContextKind, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_CToC_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst,
                                                       const DFTContext16s* pSpec, int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_CToC_16s_Sfs(const Int16* pSrcRe, const Int16* pSrcIm, Int16* pDstRe,
                                                      Int16* pDstIm, const DFTContext16s* pSpec, int scaleFactor,
                                                      UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CToC_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst,
                                                       const DFTContext16s* pSpec, int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CToC_16s_Sfs(const Int16* pSrcRe, const Int16* pSrcIm, Int16* pDstRe,
                                                      Int16* pDstIm, const DFTContext16s* pSpec, int scaleFactor,
                                                      UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToCCS_16s_Sfs(const Int16* pSrc, Int16* pDst, const DFTContext16s* pSpec,
                                                        int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_CCSToR_16s_Sfs(const Int16* pSrc, Int16* pDst, const DFTContext16s* pSpec,
                                                        int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToPack_16s_Sfs(const Int16* pSrc, Int16* pDst, const DFTContext16s* pSpec,
                                                         int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_PackToR_16s_Sfs(const Int16* pSrc, Int16* pDst, const DFTContext16s* pSpec,
                                                         int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTFwd_RToPerm_16s_Sfs(const Int16* pSrc, Int16* pDst, const DFTContext16s* pSpec,
                                                         int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTInv_PermToR_16s_Sfs(const Int16* pSrc, Int16* pDst, const DFTContext16s* pSpec,
                                                         int scaleFactor, UInt8* pBuffer);
/** @} */

/** @name Out-of-order complex DFT
 *  A complex DFT whose forward transform may leave the spectrum permuted and whose inverse takes it in that order, so
 *  that neither reorders data and the work buffer is small. The permutation applies only where the length has a
 *  mixed-radix plan, is no power of two and is at least 2000 (C_32fc) or 5000 (C_64fc); every other length gives
 *  natural order. With the plan N = r0·r1·...·rK·q (a single 2 first, then the 4s, then the odd primes ascending, the
 *  largest odd prime q last), write a frequency f in mixed radix with the digits eq (base q, least significant), eK
 *  (base rK), ..., e0 (base r0); X[f] is then stored at position e0 + r0·(e1 + r1·(... + r(K-1)·(eK + rK·eq))). So
 *  X[0] stays first and X[N-1] last; for N = 2000 (4, 4, 5, 5, q = 5) positions 0 to 3 hold X[0], X[500], X[1000],
 *  X[1500].
 *
 *  InitAlloc builds a context (#StatusBadLength, #StatusBadNormFlag, #StatusOrderOutOfRange, #StatusNoMemory as for
 *  DFT contexts); Free releases it; GetBufSize writes the work bytes of a transform. The pointer is used as given.
 *  Transforms: as the complex transforms.
 *  @retval StatusNullPointer, StatusBadLength, StatusBadNormFlag, StatusOrderOutOfRange, StatusNoMemory,
 *          StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdInitAlloc_C_32fc(DFTOutOrdContext_C_32fc** ppSpec, int len, int flag,
                                                            int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdFree_C_32fc(DFTOutOrdContext_C_32fc* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdGetBufSize_C_32fc(const DFTOutOrdContext_C_32fc* pSpec, int* pBufSize);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdFwd_CToC_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst,
                                                         const DFTOutOrdContext_C_32fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdInv_CToC_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst,
                                                         const DFTOutOrdContext_C_32fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdInitAlloc_C_64fc(DFTOutOrdContext_C_64fc** ppSpec, int len, int flag,
                                                            int hint);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdFree_C_64fc(DFTOutOrdContext_C_64fc* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdGetBufSize_C_64fc(const DFTOutOrdContext_C_64fc* pSpec, int* pBufSize);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdFwd_CToC_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst,
                                                         const DFTOutOrdContext_C_64fc* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDFTOutOrdInv_CToC_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst,
                                                         const DFTOutOrdContext_C_64fc* pSpec, UInt8* pBuffer);
/** @} */

#endif

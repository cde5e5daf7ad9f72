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

/*@@DCT_SETUP@@*/
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetSize_16s(int len, int hint, int* pSpecBytes, int* pInitBytes, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInit_16s(DCTContext16s** ppSpec, int len, int hint, UInt8* pSpecMem, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInitAlloc_16s(DCTContext16s** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdFree_16s(DCTContext16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetBufSize_16s(const DCTContext16s* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetSize_32f(int len, int hint, int* pSpecBytes, int* pInitBytes, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInit_32f(DCTContext** ppSpec, int len, int hint, UInt8* pSpecMem, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInitAlloc_32f(DCTContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdFree_32f(DCTContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetBufSize_32f(const DCTContext* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetSize_64f(int len, int hint, int* pSpecBytes, int* pInitBytes, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInit_64f(DCTContext** ppSpec, int len, int hint, UInt8* pSpecMem, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdInitAlloc_64f(DCTContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdFree_64f(DCTContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTFwdGetBufSize_64f(const DCTContext* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetSize_16s(int len, int hint, int* pSpecBytes, int* pInitBytes, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInit_16s(DCTContext16s** ppSpec, int len, int hint, UInt8* pSpecMem, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInitAlloc_16s(DCTContext16s** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTInvFree_16s(DCTContext16s* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetBufSize_16s(const DCTContext16s* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetSize_32f(int len, int hint, int* pSpecBytes, int* pInitBytes, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInit_32f(DCTContext** ppSpec, int len, int hint, UInt8* pSpecMem, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInitAlloc_32f(DCTContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTInvFree_32f(DCTContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetBufSize_32f(const DCTContext* pSpec, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetSize_64f(int len, int hint, int* pSpecBytes, int* pInitBytes, int* pWorkBytes);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInit_64f(DCTContext** ppSpec, int len, int hint, UInt8* pSpecMem, UInt8* pInitBuf);
VRKS_API StatusCode VRKS_CALL vrksDCTInvInitAlloc_64f(DCTContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksDCTInvFree_64f(DCTContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksDCTInvGetBufSize_64f(const DCTContext* pSpec, int* pWorkBytes);
/** @} */

/*@@DCT@@*/
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_16s_Sfs(const Int16* pSrc, Int16* pDst, const DCTContext16s* pSpec, int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_16s_ISfs(Int16* pSrcDst, const DCTContext16s* pSpec, int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_32f(const Float32* pSrc, Float32* pDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_32f_I(Float32* pSrcDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_64f(const Float64* pSrc, Float64* pDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTFwd_64f_I(Float64* pSrcDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_16s_Sfs(const Int16* pSrc, Int16* pDst, const DCTContext16s* pSpec, int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_16s_ISfs(Int16* pSrcDst, const DCTContext16s* pSpec, int scaleFactor, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_32f(const Float32* pSrc, Float32* pDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_32f_I(Float32* pSrcDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_64f(const Float64* pSrc, Float64* pDst, const DCTContext* pSpec, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksDCTInv_64f_I(Float64* pSrcDst, const DCTContext* pSpec, UInt8* pBuffer);
/** @} */

/*@@GOERTZ@@*/
VRKS_API StatusCode VRKS_CALL vrksGoertz_32f(const Float32* pSrc, int len, ComplexFloat32* pDst, Float32 relFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertz_32fc(const ComplexFloat32* pSrc, int len, ComplexFloat32* pDst, Float32 relFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertz_64f(const Float64* pSrc, int len, ComplexFloat64* pDst, Float64 relFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertz_64fc(const ComplexFloat64* pSrc, int len, ComplexFloat64* pDst, Float64 relFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertz_16s_Sfs(const Int16* pSrc, int len, ComplexInt16* pDst, Float32 relFreq, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksGoertz_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pDst, Float32 relFreq, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksGoertzQ15_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pDst, Int16 relFreqQ15, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_32f(const Float32* pSrc, int len, ComplexFloat32* pDst, const Float32* pRelFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_32fc(const ComplexFloat32* pSrc, int len, ComplexFloat32* pDst, const Float32* pRelFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_64f(const Float64* pSrc, int len, ComplexFloat64* pDst, const Float64* pRelFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_64fc(const ComplexFloat64* pSrc, int len, ComplexFloat64* pDst, const Float64* pRelFreq);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwo_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pDst, const Float32* pRelFreq, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksGoertzTwoQ15_16sc_Sfs(const ComplexInt16* pSrc, int len, ComplexInt16* pDst, const Int16* pRelFreqQ15, int scaleFactor);
/** @} */

/*@@HILBERT@@*/
VRKS_API StatusCode VRKS_CALL vrksHilbertInitAlloc_32f32fc(HilbertContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksHilbertFree_32f32fc(HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbert_32f32fc(const Float32* pSrc, ComplexFloat32* pDst, const HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbertInitAlloc_16s32fc(HilbertContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksHilbertFree_16s32fc(HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbert_16s32fc(const Int16* pSrc, ComplexFloat32* pDst, const HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbertInitAlloc_16s16sc(HilbertContext** ppSpec, int len, int hint);
VRKS_API StatusCode VRKS_CALL vrksHilbertFree_16s16sc(HilbertContext* pSpec);
VRKS_API StatusCode VRKS_CALL vrksHilbert_16s16sc_Sfs(const Int16* pSrc, ComplexInt16* pDst, const HilbertContext* pSpec, int scaleFactor);
/** @} */

/*@@WTFWD@@*/
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_32f(const Float32* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen, WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_32f(const WTFwdContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_32f(WTFwdContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_8u32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_8u32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_8u32f(const UInt8* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen, WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_8u32f(const WTFwdContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_8u32f(WTFwdContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_8s32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_8s32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_8s32f(const Int8* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen, WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_8s32f(const WTFwdContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_8s32f(WTFwdContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_16u32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_16u32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_16u32f(const UInt16* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen, WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_16u32f(const WTFwdContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_16u32f(WTFwdContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdInitAlloc_16s32f(WTFwdContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdFree_16s32f(WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwd_16s32f(const Int16* pSrc, Float32* pDstLow, Float32* pDstHigh, int dstLen, WTFwdContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTFwdGetDlyLine_16s32f(const WTFwdContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTFwdSetDlyLine_16s32f(WTFwdContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
/** @} */

/*@@WTINV@@*/
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f(WTInvContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, Float32* pDst, WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f(const WTInvContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f(WTInvContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f8u(WTInvContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f8u(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f8u(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, UInt8* pDst, WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f8u(const WTInvContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f8u(WTInvContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f8s(WTInvContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f8s(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f8s(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, Int8* pDst, WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f8s(const WTInvContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f8s(WTInvContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f16u(WTInvContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f16u(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f16u(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, UInt16* pDst, WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f16u(const WTInvContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f16u(WTInvContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvInitAlloc_32f16s(WTInvContext** ppState, const Float32* pTapsLow, int lenLow, int offsLow, const Float32* pTapsHigh, int lenHigh, int offsHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvFree_32f16s(WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInv_32f16s(const Float32* pSrcLow, const Float32* pSrcHigh, int srcLen, Int16* pDst, WTInvContext* pState);
VRKS_API StatusCode VRKS_CALL vrksWTInvGetDlyLine_32f16s(const WTInvContext* pState, Float32* pDlyLow, Float32* pDlyHigh);
VRKS_API StatusCode VRKS_CALL vrksWTInvSetDlyLine_32f16s(WTInvContext* pState, const Float32* pDlyLow, const Float32* pDlyHigh);
/** @} */

/*@@HAAR@@*/
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_32f(const Float32* pSrc, int len, Float32* pDstLow, Float32* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_32f(const Float32* pSrcLow, const Float32* pSrcHigh, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_64f(const Float64* pSrc, int len, Float64* pDstLow, Float64* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_64f(const Float64* pSrcLow, const Float64* pSrcHigh, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_8s(const Int8* pSrc, int len, Int8* pDstLow, Int8* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_8s(const Int8* pSrcLow, const Int8* pSrcHigh, Int8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_8s_Sfs(const Int8* pSrc, int len, Int8* pDstLow, Int8* pDstHigh, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_8s_Sfs(const Int8* pSrcLow, const Int8* pSrcHigh, Int8* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_16s(const Int16* pSrc, int len, Int16* pDstLow, Int16* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_16s(const Int16* pSrcLow, const Int16* pSrcHigh, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_16s_Sfs(const Int16* pSrc, int len, Int16* pDstLow, Int16* pDstHigh, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_16s_Sfs(const Int16* pSrcLow, const Int16* pSrcHigh, Int16* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_32s(const Int32* pSrc, int len, Int32* pDstLow, Int32* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_32s(const Int32* pSrcLow, const Int32* pSrcHigh, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_32s_Sfs(const Int32* pSrc, int len, Int32* pDstLow, Int32* pDstHigh, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_32s_Sfs(const Int32* pSrcLow, const Int32* pSrcHigh, Int32* pDst, int len, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_64s(const Int64* pSrc, int len, Int64* pDstLow, Int64* pDstHigh);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_64s(const Int64* pSrcLow, const Int64* pSrcHigh, Int64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksWTHaarFwd_64s_Sfs(const Int64* pSrc, int len, Int64* pDstLow, Int64* pDstHigh, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksWTHaarInv_64s_Sfs(const Int64* pSrcLow, const Int64* pSrcHigh, Int64* pDst, int len, int scaleFactor);
/** @} */

#endif

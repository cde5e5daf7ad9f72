/** @file
 *  Single-rate FIR filters: the FIR state and its set-up, taps and history, and block filtering.
 *
 *  A state holds N taps and the last N input samples. pTaps[j] multiplies the sample j places before the newest, so
 *  output i of a block is y[i] = sum over j = 0 .. N-1 of pTaps[j]·x[i-j], x[-1], x[-2], ... being the history. The
 *  sums run from the oldest sample to the newest (j = N-1 down to 0) in double precision, except where a family says
 *  otherwise; that order fixes the last bit of every output. However a signal is cut into calls, the outputs are the
 *  same. Delay lines at the interface list the history newest first. */
#ifndef VRKS_FIR_H
#define VRKS_FIR_H

#include "status.h"

/** A filter state, built by the Init calls in memory of the size that the matching GetStateSize call gives (any
 *  alignment), or allocated by InitAlloc and released by the matching Free. Its first word names its kind; every call
 *  that takes a state refuses another kind with #StatusWrongContextKind. A state must not be used by two calls at
 *  once, and cannot be copied or moved. */
typedef struct FIRState FIRState;

/** @name Size and set-up of the floating-point-tap states
 *  GetStateSize stores the bytes of a state of tapsLen taps. Init builds the state in pBuffer (any alignment) and
 *  stores it through ppState; InitAlloc allocates the memory. pTaps holds the taps in natural order; pDlyLine is null
 *  (a zero history) or holds N samples of the data type, newest first. The names give the taps type first, then the
 *  data type: vrksFIRInit64f_16s takes Float64 taps and filters Int16 data. vrksFIRInit_32s stores its Int32 taps as
 *  Float64.
 *  Sizes are computed exactly: a size above 2^31 - 1 bytes is #StatusNoMemory, also from Init, before any tap is read.
 *  Free releases a state that InitAlloc made and leaves one that Init made intact and usable; each Free accepts the
 *  kinds of its types (vrksFIRFree_32f also the 32f stream states).
 *  @retval StatusNullPointer (pSize, ppState, pTaps, pBuffer), StatusTapsLengthBelowOne (tapsLen < 1),
 *  StatusNoMemory, StatusWrongContextKind (Free)
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize_32f(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize32f_16s(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize_32fc(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize32fc_16sc(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize_64f(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize64f_32f(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize64f_32s(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize64f_16s(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize_64fc(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize64fc_32fc(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize64fc_32sc(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize64fc_16sc(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize_32s(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRInit_32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                              const Float32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit32f_16s(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                 const Int16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit_32fc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                               const ComplexFloat32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit32fc_16sc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                   const ComplexInt16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit_64f(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                              const Float64* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit64f_32f(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                 const Float32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit64f_32s(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                 const Int32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit64f_16s(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                 const Int16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit_64fc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                               const ComplexFloat64* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit64fc_32fc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                   const ComplexFloat32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit64fc_32sc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                   const ComplexInt32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit64fc_16sc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                   const ComplexInt16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInit_32s(FIRState** ppState, const Int32* pTaps, int tapsLen,
                                              const Int32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc_32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                   const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc32f_16s(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                      const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc_32fc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                    const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc32fc_16sc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                        const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc_64f(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                   const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc64f_32f(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                      const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc64f_32s(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                      const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc64f_16s(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                      const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc_64fc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                    const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc64fc_32fc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                        const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc64fc_32sc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                        const ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc64fc_16sc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                        const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc_32s(FIRState** ppState, const Int32* pTaps, int tapsLen,
                                                   const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRFree_32f(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree32f_16s(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree_32fc(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree32fc_16sc(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree_64f(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree64f_32f(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree64f_32s(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree64f_16s(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree_64fc(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree64fc_32fc(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree64fc_32sc(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree64fc_16sc(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree_32s(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree32s_16s(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree32sc_16sc(FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRFree_16s(FIRState* pState);
/** @} */

/** @name Taps of a state
 *  GetTaps writes the N taps in natural order, exactly as they were given; vrksFIRGetTaps_32s truncates the stored
 *  Float64 taps toward zero. SetTaps replaces the taps and leaves the history alone. Each call accepts the states of
 *  its types. Pointers are checked first (SetTaps: the state, then the taps), then the kind.
 *  @retval StatusNullPointer, StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps_32f(const FIRState* pState, Float32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps32f_16s(const FIRState* pState, Float32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps_32fc(const FIRState* pState, ComplexFloat32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps32fc_16sc(const FIRState* pState, ComplexFloat32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps_64f(const FIRState* pState, Float64* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps64f_32f(const FIRState* pState, Float64* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps64f_32s(const FIRState* pState, Float64* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps64f_16s(const FIRState* pState, Float64* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps_64fc(const FIRState* pState, ComplexFloat64* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps64fc_32fc(const FIRState* pState, ComplexFloat64* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps64fc_32sc(const FIRState* pState, ComplexFloat64* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps64fc_16sc(const FIRState* pState, ComplexFloat64* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps_32s(const FIRState* pState, Int32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps_32f(const Float32* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps32f_16s(const Float32* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps_32fc(const ComplexFloat32* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps32fc_16sc(const ComplexFloat32* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps_64f(const Float64* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps64f_32f(const Float64* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps64f_32s(const Float64* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps64f_16s(const Float64* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps_64fc(const ComplexFloat64* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps64fc_32fc(const ComplexFloat64* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps64fc_32sc(const ComplexFloat64* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps64fc_16sc(const ComplexFloat64* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps_32s(const Int32* pTaps, FIRState* pState);
/** @} */

/** @name History of a state
 *  GetDlyLine writes the N history samples newest first, in the data type of the call (the history holds exact
 *  values, so they come back unchanged). SetDlyLine makes pDlyLine (newest first) the history, or zeroes it when
 *  pDlyLine is null. GetDlyLine checks the state, then pDlyLine; SetDlyLine only the state; then the kind.
 *  @retval StatusNullPointer, StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine_32f(const FIRState* pState, Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine32f_16s(const FIRState* pState, Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine_32fc(const FIRState* pState, ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine32fc_16sc(const FIRState* pState, ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine_64f(const FIRState* pState, Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine64f_32f(const FIRState* pState, Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine64f_32s(const FIRState* pState, Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine64f_16s(const FIRState* pState, Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine_64fc(const FIRState* pState, ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine64fc_32fc(const FIRState* pState, ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine64fc_32sc(const FIRState* pState, ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine64fc_16sc(const FIRState* pState, ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine_32f(FIRState* pState, const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine32f_16s(FIRState* pState, const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine_32fc(FIRState* pState, const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine32fc_16sc(FIRState* pState, const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine_64f(FIRState* pState, const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine64f_32f(FIRState* pState, const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine64f_32s(FIRState* pState, const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine64f_16s(FIRState* pState, const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine_64fc(FIRState* pState, const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine64fc_32fc(FIRState* pState, const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine64fc_32sc(FIRState* pState, const ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine64fc_16sc(FIRState* pState, const ComplexInt16* pDlyLine);
/** @} */

/** @name Integer-tap and stream states
 *  These states hold their taps as 16-bit integers r with a taps exponent e: the filter's tap is r·2^e. The caller's
 *  integer taps stand for pTaps[i]·2^tapsFactor.
 *  - Int16 taps (vrksFIRInit_16s, the 16s stream): all taps are halved (toward minus infinity) when one is -32768, and
 *    e = tapsFactor + 1; otherwise they are kept and e = tapsFactor.
 *  - Int32 taps (32s_16s, and the 2N parts of 32sc_16sc): shifted right (toward minus infinity) until the largest
 *    magnitude is at most 32766; e = tapsFactor plus the shift.
 *  - Float taps (32s_16s32f, 32sc_16sc32fc, no tapsFactor): scaled by a power of two so that the largest finite
 *    magnitude lies in [16383.5, 32767] and rounded half away from zero; tiny or zero taps stop at e = -33. A NaN tap
 *    is stored as 0 and an infinite one as ±32767.
 *  Exponents saturate to the Int32 range. GetTaps returns the stored taps and e, or for the float forms r·2^e
 *  rounded once to Float32. The stream states keep no history: each call takes it in front of its input.
 *  vrksFIRStreamInit_16s takes the rounding of its right shifts: 0 toward minus infinity, 1 half to even, 2 half away
 *  from zero; another value is #StatusBadRoundMode. The float stream state is sized by vrksFIRStreamGetStateSize_32f.
 *  Checks: pointers (-8), tapsLen (-26), rndMode (-213); sizes above 2^31 - 1 bytes give #StatusNoMemory.
 *  @retval StatusNullPointer, StatusTapsLengthBelowOne, StatusBadRoundMode, StatusNoMemory, StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize_16s(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize32s_16s(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize32s_16s32f(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize32sc_16sc(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRGetStateSize32sc_16sc32fc(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRStreamGetStateSize_16s(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRInit_16s(FIRState** ppState, const Int16* pTaps, int tapsLen, int tapsFactor,
                                              const Int16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc_16s(FIRState** ppState, const Int16* pTaps, int tapsLen, int tapsFactor,
                                                   const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInit32s_16s(FIRState** ppState, const Int32* pTaps, int tapsLen, int tapsFactor,
                                                 const Int16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc32s_16s(FIRState** ppState, const Int32* pTaps, int tapsLen,
                                                      int tapsFactor, const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInit32s_16s32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                    const Int16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc32s_16s32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                         const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInit32sc_16sc(FIRState** ppState, const ComplexInt32* pTaps, int tapsLen,
                                                   int tapsFactor, const ComplexInt16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc32sc_16sc(FIRState** ppState, const ComplexInt32* pTaps, int tapsLen,
                                                        int tapsFactor, const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRInit32sc_16sc32fc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                       const ComplexInt16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRInitAlloc32sc_16sc32fc(FIRState** ppState, const ComplexFloat32* pTaps,
                                                            int tapsLen, const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRStreamInit_16s(FIRState** ppState, const Int16* pTaps, int tapsLen, int tapsFactor,
                                                    int rndMode, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRStreamInitAlloc_16s(FIRState** ppState, const Int16* pTaps, int tapsLen,
                                                         int tapsFactor, int rndMode);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps_16s(const FIRState* pState, Int16* pTaps, int* pTapsFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps32s_16s(const FIRState* pState, Int32* pTaps, int* pTapsFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps32sc_16sc(const FIRState* pState, ComplexInt32* pTaps, int* pTapsFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps32s_16s32f(const FIRState* pState, Float32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRGetTaps32sc_16sc32fc(const FIRState* pState, ComplexFloat32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps_16s(const Int16* pTaps, FIRState* pState, int tapsFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps32s_16s(const Int32* pTaps, FIRState* pState, int tapsFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps32sc_16sc(const ComplexInt32* pTaps, FIRState* pState, int tapsFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps32s_16s32f(const Float32* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRSetTaps32sc_16sc32fc(const ComplexFloat32* pTaps, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine_16s(const FIRState* pState, Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine_16s(FIRState* pState, const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine32s_16s(const FIRState* pState, Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine32s_16s(FIRState* pState, const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRGetDlyLine32sc_16sc(const FIRState* pState, ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSetDlyLine32sc_16sc(FIRState* pState, const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRStreamGetStateSize_32f(int tapsLen, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRStreamInit_32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRStreamInitAlloc_32f(FIRState** ppState, const Float32* pTaps, int tapsLen);
/** @} */

/** @name Block filtering
 *  Filters numIters samples of pSrc into pDst through the state and keeps the last N samples as its history. pSrc
 *  equal to pDst filters in place (the _I and _ISfs forms); other overlaps are not allowed.
 *  - vrksFIR_32f, vrksFIR_64f: double-precision sums rounded once to the data type.
 *  - vrksFIR_32fc: each complex term t·x (re = x.re·t.re - t.im·x.im, im = x.re·t.im + x.im·t.re) is formed in
 *    double precision and added to a single-precision running sum, which is rounded after every tap.
 *  - vrksFIR_64fc, vrksFIR64fc_32fc, vrksFIR64fc_16sc_Sfs: the same terms in double-precision sums.
 *  - vrksFIR64f_32f: the sum rounded to Float32, values beyond its range limited to the largest finite Float32.
 *  - vrksFIR32f_16s_Sfs: the double sum rounded to Float32; vrksFIR32fc_16sc_Sfs: the single-precision running sums of
 *    vrksFIR_32fc. Then times 2^-scaleFactor, rounded to nearest (ties to even) and saturated.
 *  - vrksFIR_32s_Sfs, vrksFIR64f_32s_Sfs, vrksFIR64fc_32sc_Sfs: the double sums times 2^-scaleFactor, rounded to
 *    nearest (ties to even) and saturated to Int32.
 *  - vrksFIR64f_16s_Sfs, vrksFIR64fc_16sc_Sfs: each sum (part) times 2^-scaleFactor, rounded half away from zero and
 *    saturated; a NaN gives 0. The factor is built from the low seven bits of |scaleFactor|, so scaleFactor and
 *    scaleFactor ± 128 give the same outputs.
 *  - vrksFIR_16s_Sfs, vrksFIR32s_16s_Sfs, vrksFIR32sc_16sc_Sfs (integer taps r with exponent e): the sum of the
 *    products is 32 bits wide and wraps (headroom is the caller's; complex: re = xr·tr - xi·ti, im = xr·ti + xi·tr).
 *    It is multiplied by 2^(e - scaleFactor), the exponent limited to [-31, 31], a right shift rounded half to even,
 *    and saturated to Int16. The shift itself never wraps.
 *  - Stream states (vrksFIR_32f, vrksFIR_16s_Sfs, out of place only): pSrc holds numIters + N - 1 samples, the first
 *    N - 1 being the history, and the state is only read; the 16s stream rounds its right shifts by the mode given
 *    at set-up.
 *  Long filters: from 64 taps (Float32 taps), 16 (ComplexFloat32), 32 (Float64 taps, and states from
 *  vrksFIRInitAlloc_32s) or 16 (ComplexFloat64) a state keeps the transform of its taps, and a call of at least 512
 *  real or 256 complex samples filters by overlap-save: the same outputs up to the rounding of the transforms, then
 *  rounded by the rule of the call. An in-place call chooses once, from its whole count; by overlap-save it then
 *  filters chunks of 8192 samples for integer data and in vrksFIR64f_32f_I and vrksFIR64fc_32fc_I, of 4096 in the
 *  other forms, each chunk giving what an out-of-place call on it gives. States from vrksFIRInit_32s and the stream
 *  states always filter directly.
 *  Multi-rate states (firmulti.h) are accepted by the calls of their types.
 *  Checks: pState, pSrc, pDst (-8), then numIters (-6), then the kind.
 *  @retval StatusNullPointer, StatusBadLength, StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIR_32f(const Float32* pSrc, Float32* pDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR_32f_I(Float32* pSrcDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR_64f(const Float64* pSrc, Float64* pDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR_64f_I(Float64* pSrcDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int numIters,
                                           FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR_32fc_I(ComplexFloat32* pSrcDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int numIters,
                                           FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR_64fc_I(ComplexFloat64* pSrcDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_32f(const Float32* pSrc, Float32* pDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_32f_I(Float32* pSrcDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters, FIRState* pState,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_16s_ISfs(Int16* pSrcDst, int numIters, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int numIters,
                                               FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_32fc_I(ComplexFloat32* pSrcDst, int numIters, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                   FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_16sc_ISfs(ComplexInt16* pSrcDst, int numIters, FIRState* pState,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32f_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters, FIRState* pState,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32f_16s_ISfs(Int16* pSrcDst, int numIters, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32fc_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                   FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32fc_16sc_ISfs(ComplexInt16* pSrcDst, int numIters, FIRState* pState,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR_32s_Sfs(const Int32* pSrc, Int32* pDst, int numIters, FIRState* pState,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR_32s_ISfs(Int32* pSrcDst, int numIters, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_32s_Sfs(const Int32* pSrc, Int32* pDst, int numIters, FIRState* pState,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_32s_ISfs(Int32* pSrcDst, int numIters, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32* pDst, int numIters,
                                                   FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_32sc_ISfs(ComplexInt32* pSrcDst, int numIters, FIRState* pState,
                                                    int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters, FIRState* pState,
                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR_16s_ISfs(Int16* pSrcDst, int numIters, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32s_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters, FIRState* pState,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32s_16s_ISfs(Int16* pSrcDst, int numIters, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32sc_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                   FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32sc_16sc_ISfs(ComplexInt16* pSrcDst, int numIters, FIRState* pState,
                                                    int scaleFactor);
/** @} */

/** @name Single-sample filtering through a state
 *  Enters src into the state's history and stores one output at pDstVal: y = sum over k of h[k]·x[n-k], from the
 *  oldest sample to the newest, in double precision (complex: re = tr·xr - ti·xi, im = tr·xi + ti·xr). Calls may
 *  alternate with block calls on one state. Unscaled forms round the sum once to the output type. The _Sfs forms
 *  multiply by a single-precision 2^-scaleFactor built from the low seven bits of |scaleFactor| (so 127 gives 0 and
 *  128 acts as 0), round half away from zero and saturate; a NaN gives 0. vrksFIROne32fc_16sc_Sfs rounds the
 *  imaginary sum to single precision before scaling it, and the real sum not. The integer-tap forms (16s_Sfs,
 *  32s_16s_Sfs, 32sc_16sc_Sfs) apply the integer rule of block filtering to a wrapping 32-bit sum.
 *  Checks: pState, pDstVal (-8), then the kind: each call accepts the one single-rate kind of its types.
 *  @retval StatusNullPointer, StatusWrongContextKind
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIROne_32f(Float32 src, Float32* pDstVal, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIROne_32fc(ComplexFloat32 src, ComplexFloat32* pDstVal, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIROne_64f(Float64 src, Float64* pDstVal, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIROne_64fc(ComplexFloat64 src, ComplexFloat64* pDstVal, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_32f(Float32 src, Float32* pDstVal, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_32fc(ComplexFloat32 src, ComplexFloat32* pDstVal, FIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksFIROne32f_16s_Sfs(Int16 src, Int16* pDstVal, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32fc_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal, FIRState* pState,
                                                      int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_16s_Sfs(Int16 src, Int16* pDstVal, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal, FIRState* pState,
                                                      int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_32s_Sfs(Int32 src, Int32* pDstVal, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne_32s_Sfs(Int32 src, Int32* pDstVal, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_32sc_Sfs(ComplexInt32 src, ComplexInt32* pDstVal, FIRState* pState,
                                                      int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne_16s_Sfs(Int16 src, Int16* pDstVal, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32s_16s_Sfs(Int16 src, Int16* pDstVal, FIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32sc_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal, FIRState* pState,
                                                      int scaleFactor);
/** @} */

/** @name Direct forms: block filtering with the caller's taps and delay line
 *  y[n] = sum over k of pTaps[k]·x[n-k], summed from the oldest sample to the newest. The delay line is a ring of
 *  2·tapsLen samples of the data type with an index in [0, tapsLen): the last tapsLen samples, oldest first, stand at
 *  pDlyLine[index ..], each sample also tapsLen places further on. A line of zeros is a zero history. Block and
 *  single-sample direct forms of the same types may share a line.
 *  Floating taps sum in double precision (complex: re += tr·xr - ti·xi, im += tr·xi + ti·xr) and round once; integer
 *  outputs are the sum times 2^-scaleFactor with a factor built from the low seven bits of |scaleFactor| in the taps'
 *  precision (a Float32 factor is 0 at 127), rounded half away from zero and saturated; a NaN gives 0. Integer taps
 *  (32s, 32sc with tapsFactor) give the integer rule of block filtering with e = tapsFactor.
 *  vrksFIR_Direct_16s_Sfs and _ISfs take Q15 taps (e = -15) and a line of tapsLen samples newest first from the index;
 *  they leave the last tapsLen inputs newest first at pDlyLine[0 ..] with the index 0, and allocate one temporary
 *  block.
 *  Checks: the data pointers (-8), numIters (-6), pTaps (-8), tapsLen (-26), pDlyLine and pDlyLineIndex (-8), the
 *  index (#StatusBadDelayIndex); the Q15 forms test all pointers first.
 *  @retval StatusNullPointer, StatusBadLength, StatusTapsLengthBelowOne, StatusBadDelayIndex, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_32f(const Float32* pSrc, Float32* pDst, int numIters, const Float32* pTaps,
                                                 int tapsLen, Float32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_32f_I(Float32* pSrcDst, int numIters, const Float32* pTaps, int tapsLen,
                                                   Float32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int numIters,
                                                  const ComplexFloat32* pTaps, int tapsLen, ComplexFloat32* pDlyLine,
                                                  int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_32fc_I(ComplexFloat32* pSrcDst, int numIters, const ComplexFloat32* pTaps,
                                                    int tapsLen, ComplexFloat32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_64f(const Float64* pSrc, Float64* pDst, int numIters, const Float64* pTaps,
                                                 int tapsLen, Float64* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_64f_I(Float64* pSrcDst, int numIters, const Float64* pTaps, int tapsLen,
                                                   Float64* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int numIters,
                                                  const ComplexFloat64* pTaps, int tapsLen, ComplexFloat64* pDlyLine,
                                                  int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_64fc_I(ComplexFloat64* pSrcDst, int numIters, const ComplexFloat64* pTaps,
                                                    int tapsLen, ComplexFloat64* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_Direct_32f(const Float32* pSrc, Float32* pDst, int numIters,
                                                    const Float64* pTaps, int tapsLen, Float32* pDlyLine,
                                                    int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_Direct_32f_I(Float32* pSrcDst, int numIters, const Float64* pTaps, int tapsLen,
                                                      Float32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_Direct_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int numIters,
                                                      const ComplexFloat64* pTaps, int tapsLen,
                                                      ComplexFloat32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_Direct_32fc_I(ComplexFloat32* pSrcDst, int numIters,
                                                        const ComplexFloat64* pTaps, int tapsLen,
                                                        ComplexFloat32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIR32f_Direct_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters,
                                                        const Float32* pTaps, int tapsLen, Int16* pDlyLine,
                                                        int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32f_Direct_16s_ISfs(Int16* pSrcDst, int numIters, const Float32* pTaps,
                                                         int tapsLen, Int16* pDlyLine, int* pDlyLineIndex,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32fc_Direct_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                          const ComplexFloat32* pTaps, int tapsLen,
                                                          ComplexInt16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32fc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, int numIters,
                                                           const ComplexFloat32* pTaps, int tapsLen,
                                                           ComplexInt16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_Direct_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters,
                                                        const Float64* pTaps, int tapsLen, Int16* pDlyLine,
                                                        int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_Direct_16s_ISfs(Int16* pSrcDst, int numIters, const Float64* pTaps,
                                                         int tapsLen, Int16* pDlyLine, int* pDlyLineIndex,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_Direct_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                          const ComplexFloat64* pTaps, int tapsLen,
                                                          ComplexInt16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, int numIters,
                                                           const ComplexFloat64* pTaps, int tapsLen,
                                                           ComplexInt16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_Direct_32s_Sfs(const Int32* pSrc, Int32* pDst, int numIters,
                                                        const Float64* pTaps, int tapsLen, Int32* pDlyLine,
                                                        int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64f_Direct_32s_ISfs(Int32* pSrcDst, int numIters, const Float64* pTaps,
                                                         int tapsLen, Int32* pDlyLine, int* pDlyLineIndex,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_Direct_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32* pDst, int numIters,
                                                          const ComplexFloat64* pTaps, int tapsLen,
                                                          ComplexInt32* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR64fc_Direct_32sc_ISfs(ComplexInt32* pSrcDst, int numIters,
                                                           const ComplexFloat64* pTaps, int tapsLen,
                                                           ComplexInt32* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32s_Direct_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters,
                                                        const Int32* pTaps, int tapsLen, int tapsFactor,
                                                        Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32s_Direct_16s_ISfs(Int16* pSrcDst, int numIters, const Int32* pTaps, int tapsLen,
                                                         int tapsFactor, Int16* pDlyLine, int* pDlyLineIndex,
                                                         int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32sc_Direct_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                          const ComplexInt32* pTaps, int tapsLen, int tapsFactor,
                                                          ComplexInt16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR32sc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, int numIters,
                                                           const ComplexInt32* pTaps, int tapsLen, int tapsFactor,
                                                           ComplexInt16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters, const Int16* pTaps,
                                                     int tapsLen, Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIR_Direct_16s_ISfs(Int16* pSrcDst, int numIters, const Int16* pTaps, int tapsLen,
                                                      Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
/** @} */

/** @name Direct forms: one sample with the caller's taps and delay line
 *  The ring, sums and rules of the direct block forms, one sample at a time; the in-place forms write the output
 *  over the sample after it has entered the line. vrksFIROne32fc_Direct_16sc_Sfs rounds the imaginary sum to single
 *  precision before scaling it. The Q15 forms take the ring like the others.
 *  Checks: pDstVal, pTaps (-8), tapsLen (-26), pDlyLine, pDlyLineIndex (-8), the index (-24); the Q15 forms test all
 *  four pointers first.
 *  @retval StatusNullPointer, StatusTapsLengthBelowOne, StatusBadDelayIndex
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_32f(Float32 src, Float32* pDstVal, const Float32* pTaps, int tapsLen,
                                                    Float32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_32f_I(Float32* pSrcDst, const Float32* pTaps, int tapsLen,
                                                      Float32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_32fc(ComplexFloat32 src, ComplexFloat32* pDstVal,
                                                     const ComplexFloat32* pTaps, int tapsLen, ComplexFloat32* pDlyLine,
                                                     int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_32fc_I(ComplexFloat32* pSrcDst, const ComplexFloat32* pTaps,
                                                       int tapsLen, ComplexFloat32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_64f(Float64 src, Float64* pDstVal, const Float64* pTaps, int tapsLen,
                                                    Float64* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_64f_I(Float64* pSrcDst, const Float64* pTaps, int tapsLen,
                                                      Float64* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_64fc(ComplexFloat64 src, ComplexFloat64* pDstVal,
                                                     const ComplexFloat64* pTaps, int tapsLen, ComplexFloat64* pDlyLine,
                                                     int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_64fc_I(ComplexFloat64* pSrcDst, const ComplexFloat64* pTaps,
                                                       int tapsLen, ComplexFloat64* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_Direct_32f(Float32 src, Float32* pDstVal, const Float64* pTaps, int tapsLen,
                                                       Float32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_Direct_32f_I(Float32* pSrcDst, const Float64* pTaps, int tapsLen,
                                                         Float32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_Direct_32fc(ComplexFloat32 src, ComplexFloat32* pDstVal,
                                                         const ComplexFloat64* pTaps, int tapsLen,
                                                         ComplexFloat32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_Direct_32fc_I(ComplexFloat32* pSrcDst, const ComplexFloat64* pTaps,
                                                           int tapsLen, ComplexFloat32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIROne32f_Direct_16s_Sfs(Int16 src, Int16* pDstVal, const Float32* pTaps, int tapsLen,
                                                           Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32f_Direct_16s_ISfs(Int16* pSrcDst, const Float32* pTaps, int tapsLen,
                                                            Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32fc_Direct_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal,
                                                             const ComplexFloat32* pTaps, int tapsLen,
                                                             ComplexInt16* pDlyLine, int* pDlyLineIndex,
                                                             int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32fc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, const ComplexFloat32* pTaps,
                                                              int tapsLen, ComplexInt16* pDlyLine, int* pDlyLineIndex,
                                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_Direct_16s_Sfs(Int16 src, Int16* pDstVal, const Float64* pTaps, int tapsLen,
                                                           Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_Direct_16s_ISfs(Int16* pSrcDst, const Float64* pTaps, int tapsLen,
                                                            Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_Direct_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal,
                                                             const ComplexFloat64* pTaps, int tapsLen,
                                                             ComplexInt16* pDlyLine, int* pDlyLineIndex,
                                                             int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, const ComplexFloat64* pTaps,
                                                              int tapsLen, ComplexInt16* pDlyLine, int* pDlyLineIndex,
                                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_Direct_32s_Sfs(Int32 src, Int32* pDstVal, const Float64* pTaps, int tapsLen,
                                                           Int32* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64f_Direct_32s_ISfs(Int32* pSrcDst, const Float64* pTaps, int tapsLen,
                                                            Int32* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_Direct_32sc_Sfs(ComplexInt32 src, ComplexInt32* pDstVal,
                                                             const ComplexFloat64* pTaps, int tapsLen,
                                                             ComplexInt32* pDlyLine, int* pDlyLineIndex,
                                                             int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne64fc_Direct_32sc_ISfs(ComplexInt32* pSrcDst, const ComplexFloat64* pTaps,
                                                              int tapsLen, ComplexInt32* pDlyLine, int* pDlyLineIndex,
                                                              int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32s_Direct_16s_Sfs(Int16 src, Int16* pDstVal, const Int32* pTaps, int tapsLen,
                                                           int tapsFactor, Int16* pDlyLine, int* pDlyLineIndex,
                                                           int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32s_Direct_16s_ISfs(Int16* pSrcDst, const Int32* pTaps, int tapsLen,
                                                            int tapsFactor, Int16* pDlyLine, int* pDlyLineIndex,
                                                            int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32sc_Direct_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal,
                                                             const ComplexInt32* pTaps, int tapsLen, int tapsFactor,
                                                             ComplexInt16* pDlyLine, int* pDlyLineIndex,
                                                             int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne32sc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, const ComplexInt32* pTaps,
                                                              int tapsLen, int tapsFactor, ComplexInt16* pDlyLine,
                                                              int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_16s_Sfs(Int16 src, Int16* pDstVal, const Int16* pTaps, int tapsLen,
                                                        Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIROne_Direct_16s_ISfs(Int16* pSrcDst, const Int16* pTaps, int tapsLen,
                                                         Int16* pDlyLine, int* pDlyLineIndex, int scaleFactor);
/** @} */

/** @name Multi-rate direct forms
 *  numIters iterations: numIters·downFactor inputs of pSrc upsampled by U = upFactor (input s at time s·U + upPhase),
 *  filtered, and kept at the times o·D + downPhase (D = downFactor), numIters·U outputs in all:
 *  y[o] = sum over s of h[o·D + downPhase - s·U - upPhase]·x[s] over the taps in [0, N), added from the newest input
 *  to the oldest; an output whose phase owns no tap is 0. pDlyLine holds ceil(N/U) samples, newest first, and is
 *  left holding the last ones. Sums and output rules are those of the single-rate direct forms; integer taps use
 *  e = tapsFactor. Counts and positions are formed in 64 bits. The in-place forms copy the inputs first.
 *  Checks: the data pointers (-8), numIters (-6), pTaps (-8), tapsLen (-26), the factors (#StatusBadMRFactor), the
 *  phases (#StatusBadMRPhase), pDlyLine (-8); in place, a copy that cannot be allocated gives #StatusNoMemory.
 *  @retval StatusNullPointer, StatusBadLength, StatusTapsLengthBelowOne, StatusBadMRFactor, StatusBadMRPhase,
 *  StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Direct_32f(const Float32* pSrc, Float32* pDst, int numIters,
                                                   const Float32* pTaps, int tapsLen, int upFactor, int upPhase,
                                                   int downFactor, int downPhase, Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Direct_32f_I(Float32* pSrcDst, int numIters, const Float32* pTaps, int tapsLen,
                                                     int upFactor, int upPhase, int downFactor, int downPhase,
                                                     Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Direct_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int numIters,
                                                    const ComplexFloat32* pTaps, int tapsLen, int upFactor, int upPhase,
                                                    int downFactor, int downPhase, ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Direct_32fc_I(ComplexFloat32* pSrcDst, int numIters,
                                                      const ComplexFloat32* pTaps, int tapsLen, int upFactor,
                                                      int upPhase, int downFactor, int downPhase,
                                                      ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Direct_64f(const Float64* pSrc, Float64* pDst, int numIters,
                                                   const Float64* pTaps, int tapsLen, int upFactor, int upPhase,
                                                   int downFactor, int downPhase, Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Direct_64f_I(Float64* pSrcDst, int numIters, const Float64* pTaps, int tapsLen,
                                                     int upFactor, int upPhase, int downFactor, int downPhase,
                                                     Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Direct_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int numIters,
                                                    const ComplexFloat64* pTaps, int tapsLen, int upFactor, int upPhase,
                                                    int downFactor, int downPhase, ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Direct_64fc_I(ComplexFloat64* pSrcDst, int numIters,
                                                      const ComplexFloat64* pTaps, int tapsLen, int upFactor,
                                                      int upPhase, int downFactor, int downPhase,
                                                      ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64f_Direct_32f(const Float32* pSrc, Float32* pDst, int numIters,
                                                      const Float64* pTaps, int tapsLen, int upFactor, int upPhase,
                                                      int downFactor, int downPhase, Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64f_Direct_32f_I(Float32* pSrcDst, int numIters, const Float64* pTaps,
                                                        int tapsLen, int upFactor, int upPhase, int downFactor,
                                                        int downPhase, Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64fc_Direct_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int numIters,
                                                        const ComplexFloat64* pTaps, int tapsLen, int upFactor,
                                                        int upPhase, int downFactor, int downPhase,
                                                        ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64fc_Direct_32fc_I(ComplexFloat32* pSrcDst, int numIters,
                                                          const ComplexFloat64* pTaps, int tapsLen, int upFactor,
                                                          int upPhase, int downFactor, int downPhase,
                                                          ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMR32f_Direct_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters,
                                                          const Float32* pTaps, int tapsLen, int upFactor, int upPhase,
                                                          int downFactor, int downPhase, Int16* pDlyLine,
                                                          int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR32f_Direct_16s_ISfs(Int16* pSrcDst, int numIters, const Float32* pTaps,
                                                           int tapsLen, int upFactor, int upPhase, int downFactor,
                                                           int downPhase, Int16* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR32fc_Direct_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                            const ComplexFloat32* pTaps, int tapsLen, int upFactor,
                                                            int upPhase, int downFactor, int downPhase,
                                                            ComplexInt16* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR32fc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, int numIters,
                                                             const ComplexFloat32* pTaps, int tapsLen, int upFactor,
                                                             int upPhase, int downFactor, int downPhase,
                                                             ComplexInt16* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64f_Direct_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters,
                                                          const Float64* pTaps, int tapsLen, int upFactor, int upPhase,
                                                          int downFactor, int downPhase, Int16* pDlyLine,
                                                          int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64f_Direct_16s_ISfs(Int16* pSrcDst, int numIters, const Float64* pTaps,
                                                           int tapsLen, int upFactor, int upPhase, int downFactor,
                                                           int downPhase, Int16* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64f_Direct_32s_Sfs(const Int32* pSrc, Int32* pDst, int numIters,
                                                          const Float64* pTaps, int tapsLen, int upFactor, int upPhase,
                                                          int downFactor, int downPhase, Int32* pDlyLine,
                                                          int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64f_Direct_32s_ISfs(Int32* pSrcDst, int numIters, const Float64* pTaps,
                                                           int tapsLen, int upFactor, int upPhase, int downFactor,
                                                           int downPhase, Int32* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64fc_Direct_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                            const ComplexFloat64* pTaps, int tapsLen, int upFactor,
                                                            int upPhase, int downFactor, int downPhase,
                                                            ComplexInt16* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64fc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, int numIters,
                                                             const ComplexFloat64* pTaps, int tapsLen, int upFactor,
                                                             int upPhase, int downFactor, int downPhase,
                                                             ComplexInt16* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64fc_Direct_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32* pDst, int numIters,
                                                            const ComplexFloat64* pTaps, int tapsLen, int upFactor,
                                                            int upPhase, int downFactor, int downPhase,
                                                            ComplexInt32* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR64fc_Direct_32sc_ISfs(ComplexInt32* pSrcDst, int numIters,
                                                             const ComplexFloat64* pTaps, int tapsLen, int upFactor,
                                                             int upPhase, int downFactor, int downPhase,
                                                             ComplexInt32* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR32s_Direct_16s_Sfs(const Int16* pSrc, Int16* pDst, int numIters,
                                                          const Int32* pTaps, int tapsLen, int tapsFactor, int upFactor,
                                                          int upPhase, int downFactor, int downPhase, Int16* pDlyLine,
                                                          int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR32s_Direct_16s_ISfs(Int16* pSrcDst, int numIters, const Int32* pTaps,
                                                           int tapsLen, int tapsFactor, int upFactor, int upPhase,
                                                           int downFactor, int downPhase, Int16* pDlyLine,
                                                           int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR32sc_Direct_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                                            const ComplexInt32* pTaps, int tapsLen, int tapsFactor,
                                                            int upFactor, int upPhase, int downFactor, int downPhase,
                                                            ComplexInt16* pDlyLine, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksFIRMR32sc_Direct_16sc_ISfs(ComplexInt16* pSrcDst, int numIters,
                                                             const ComplexInt32* pTaps, int tapsLen, int tapsFactor,
                                                             int upFactor, int upPhase, int downFactor, int downPhase,
                                                             ComplexInt16* pDlyLine, int scaleFactor);
/** @} */

#endif

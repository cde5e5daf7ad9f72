/** @file
 *  IIR filters: states of arbitrary order and biquad cascades for every combination of tap and sample type, block and
 *  single-sample filtering, stateless 16-bit forms, and Butterworth and Chebyshev type I design.
 *
 *  A filter is given by its taps. Of arbitrary order N: 2N+2 values b0..bN, a0..aN for
 *  H(z) = (b0 + b1·z^-1 + ... + bN·z^-N) / (a0 + a1·z^-1 + ... + aN·z^-N). As a cascade of numBq second-order sections:
 *  6 values b0, b1, b2, a0, a1, a2 per section, the output of each section feeding the next.
 *
 *  A state holds the taps divided by a0 and the delay line. Arbitrary-order and biquad states run in transposed direct
 *  form II: per sample y = b0·x + d0, then d_k = b_(k+1)·x - a_(k+1)·y + d_(k+1), the last d without the added term.
 *  Their delay line holds these d values (N of them, or d0, d1 per section), not past samples. Two kinds run in direct
 *  form I, whose delay line holds x(n-2), x(n-1), y(n-2), y(n-1) per section.
 *
 *  Arithmetic is in double precision throughout. States with Float32 (ComplexFloat32) taps keep their delay values
 *  in Float32, rounded where they are stored: for arbitrary orders of 2 and more once per pair of samples, counted
 *  from the start of each call, so the split of a signal into calls can change the last bits. Outputs are rounded
 *  once. */
#ifndef VRKS_IIR_H
#define VRKS_IIR_H

#include "status.h"

/** A filter's set-up and history, built by an Init or InitAlloc call in one block. Use it only where it was built:
 *  moving its bytes elsewhere is not supported. One state must not be used by two calls at once. */
typedef struct IIRState IIRState;

/** @name Size and set-up
 *  The kind of a state, fixed at set-up, is named by the suffix of its set-up calls: the taps type, then the sample
 *  type; BiQuad for a cascade, BiQuad_DF1 for a cascade in direct form I. Without a taps type both are the sample type.
 *  count is the order (named order) or the number of sections (numBq).
 *
 *  GetStateSize writes the bytes that Init needs for that count; the block may start anywhere, since Init places the
 *  state at its first 32-byte boundary. InitAlloc allocates such a block itself (release it with the family's Free).
 *  Both store the state's address in *ppState. pDlyLine gives the initial delay line (see GetDlyLine) or is null for
 *  zeros.
 *
 *  The taps are divided by a0 in double precision and stored rounded to the state's taps type. For a complex a0 the
 *  reciprocal is formed after scaling a0 by a power of two, so that no extreme magnitude overflows. The names with
 *  32s_16s or 32sc_16sc and no further suffix take Int32 (ComplexInt32) taps and a tapsFactor: each value v stands for
 *  v·2^-tapsFactor (the factor limited to -96..126), rounded to Float32; those ending in 16s32f or 16sc32fc make the
 *  same kind from Float32 taps. The two names of a size query for such a kind are the same operation.
 *
 *  Surprises: a cascade section with b0 == 0 is refused (#StatusZeroDivisor), except by BiQuad_DF1_32f, which
 *  also keeps taps bit for bit when a0 is 1. When a later section is refused, the earlier ones are already stored.
 *  64f_BiQuad_DF1_32s takes its initial history as Int32 values, 4 per section.
 *
 *  Errors, in this order: #StatusNullPointer (ppState, pTaps, pBuf), #StatusIIROrderBelowOne (count below 1),
 *  #StatusNoMemory (the block would exceed 2^31 - 1 bytes, or cannot be allocated), #StatusZeroDivisor (a0 is 0;
 *  after Init the state must not be used; after InitAlloc the block is released and *ppState is null).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_32f(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_32f(IIRState** ppState, const Float32* pTaps, int order,
                                              const Float32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_32f(IIRState** ppState, const Float32* pTaps, int order,
                                                   const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_BiQuad_32f(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_BiQuad_32f(IIRState** ppState, const Float32* pTaps, int numBq,
                                                     const Float32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_BiQuad_32f(IIRState** ppState, const Float32* pTaps, int numBq,
                                                          const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_32fc(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_32fc(IIRState** ppState, const ComplexFloat32* pTaps, int order,
                                               const ComplexFloat32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_32fc(IIRState** ppState, const ComplexFloat32* pTaps, int order,
                                                    const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_BiQuad_32fc(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_BiQuad_32fc(IIRState** ppState, const ComplexFloat32* pTaps, int numBq,
                                                      const ComplexFloat32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_BiQuad_32fc(IIRState** ppState, const ComplexFloat32* pTaps, int numBq,
                                                           const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_64f(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_64f(IIRState** ppState, const Float64* pTaps, int order,
                                              const Float64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_64f(IIRState** ppState, const Float64* pTaps, int order,
                                                   const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_BiQuad_64f(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_BiQuad_64f(IIRState** ppState, const Float64* pTaps, int numBq,
                                                     const Float64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_BiQuad_64f(IIRState** ppState, const Float64* pTaps, int numBq,
                                                          const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_64fc(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_64fc(IIRState** ppState, const ComplexFloat64* pTaps, int order,
                                               const ComplexFloat64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_64fc(IIRState** ppState, const ComplexFloat64* pTaps, int order,
                                                    const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_BiQuad_64fc(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_BiQuad_64fc(IIRState** ppState, const ComplexFloat64* pTaps, int numBq,
                                                      const ComplexFloat64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_BiQuad_64fc(IIRState** ppState, const ComplexFloat64* pTaps, int numBq,
                                                           const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32f_16s(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32f_16s(IIRState** ppState, const Float32* pTaps, int order,
                                                 const Float32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32f_16s(IIRState** ppState, const Float32* pTaps, int order,
                                                      const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32f_BiQuad_16s(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32f_BiQuad_16s(IIRState** ppState, const Float32* pTaps, int numBq,
                                                        const Float32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32f_BiQuad_16s(IIRState** ppState, const Float32* pTaps, int numBq,
                                                             const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32fc_16sc(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32fc_16sc(IIRState** ppState, const ComplexFloat32* pTaps, int order,
                                                   const ComplexFloat32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32fc_16sc(IIRState** ppState, const ComplexFloat32* pTaps, int order,
                                                        const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32fc_BiQuad_16sc(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32fc_BiQuad_16sc(IIRState** ppState, const ComplexFloat32* pTaps, int numBq,
                                                          const ComplexFloat32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32fc_BiQuad_16sc(IIRState** ppState, const ComplexFloat32* pTaps,
                                                               int numBq, const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32s_16s(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32s_16s(IIRState** ppState, const Int32* pTaps, int order, int tapsFactor,
                                                 const Int32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32s_16s(IIRState** ppState, const Int32* pTaps, int order, int tapsFactor,
                                                      const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32s_16s32f(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32s_16s32f(IIRState** ppState, const Float32* pTaps, int order,
                                                    const Int32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32s_16s32f(IIRState** ppState, const Float32* pTaps, int order,
                                                         const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32s_BiQuad_16s(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32s_BiQuad_16s(IIRState** ppState, const Int32* pTaps, int numBq,
                                                        int tapsFactor, const Int32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32s_BiQuad_16s(IIRState** ppState, const Int32* pTaps, int numBq,
                                                             int tapsFactor, const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32s_BiQuad_16s32f(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32s_BiQuad_16s32f(IIRState** ppState, const Float32* pTaps, int numBq,
                                                           const Int32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32s_BiQuad_16s32f(IIRState** ppState, const Float32* pTaps, int numBq,
                                                                const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32sc_16sc(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32sc_16sc(IIRState** ppState, const ComplexInt32* pTaps, int order,
                                                   int tapsFactor, const ComplexInt32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32sc_16sc(IIRState** ppState, const ComplexInt32* pTaps, int order,
                                                        int tapsFactor, const ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32sc_16sc32fc(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32sc_16sc32fc(IIRState** ppState, const ComplexFloat32* pTaps, int order,
                                                       const ComplexInt32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32sc_16sc32fc(IIRState** ppState, const ComplexFloat32* pTaps, int order,
                                                            const ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32sc_BiQuad_16sc(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32sc_BiQuad_16sc(IIRState** ppState, const ComplexInt32* pTaps, int numBq,
                                                          int tapsFactor, const ComplexInt32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32sc_BiQuad_16sc(IIRState** ppState, const ComplexInt32* pTaps, int numBq,
                                                               int tapsFactor, const ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize32sc_BiQuad_16sc32fc(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit32sc_BiQuad_16sc32fc(IIRState** ppState, const ComplexFloat32* pTaps,
                                                              int numBq, const ComplexInt32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc32sc_BiQuad_16sc32fc(IIRState** ppState, const ComplexFloat32* pTaps,
                                                                   int numBq, const ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64f_16s(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64f_16s(IIRState** ppState, const Float64* pTaps, int order,
                                                 const Float64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64f_16s(IIRState** ppState, const Float64* pTaps, int order,
                                                      const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64f_BiQuad_16s(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64f_BiQuad_16s(IIRState** ppState, const Float64* pTaps, int numBq,
                                                        const Float64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64f_BiQuad_16s(IIRState** ppState, const Float64* pTaps, int numBq,
                                                             const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64f_32f(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64f_32f(IIRState** ppState, const Float64* pTaps, int order,
                                                 const Float64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64f_32f(IIRState** ppState, const Float64* pTaps, int order,
                                                      const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64f_BiQuad_32f(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64f_BiQuad_32f(IIRState** ppState, const Float64* pTaps, int numBq,
                                                        const Float64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64f_BiQuad_32f(IIRState** ppState, const Float64* pTaps, int numBq,
                                                             const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64f_32s(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64f_32s(IIRState** ppState, const Float64* pTaps, int order,
                                                 const Float64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64f_32s(IIRState** ppState, const Float64* pTaps, int order,
                                                      const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64f_BiQuad_32s(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64f_BiQuad_32s(IIRState** ppState, const Float64* pTaps, int numBq,
                                                        const Float64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64f_BiQuad_32s(IIRState** ppState, const Float64* pTaps, int numBq,
                                                             const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64fc_16sc(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64fc_16sc(IIRState** ppState, const ComplexFloat64* pTaps, int order,
                                                   const ComplexFloat64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64fc_16sc(IIRState** ppState, const ComplexFloat64* pTaps, int order,
                                                        const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64fc_BiQuad_16sc(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64fc_BiQuad_16sc(IIRState** ppState, const ComplexFloat64* pTaps, int numBq,
                                                          const ComplexFloat64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64fc_BiQuad_16sc(IIRState** ppState, const ComplexFloat64* pTaps,
                                                               int numBq, const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64fc_32fc(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64fc_32fc(IIRState** ppState, const ComplexFloat64* pTaps, int order,
                                                   const ComplexFloat64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64fc_32fc(IIRState** ppState, const ComplexFloat64* pTaps, int order,
                                                        const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64fc_BiQuad_32fc(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64fc_BiQuad_32fc(IIRState** ppState, const ComplexFloat64* pTaps, int numBq,
                                                          const ComplexFloat64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64fc_BiQuad_32fc(IIRState** ppState, const ComplexFloat64* pTaps,
                                                               int numBq, const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64fc_32sc(int order, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64fc_32sc(IIRState** ppState, const ComplexFloat64* pTaps, int order,
                                                   const ComplexFloat64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64fc_32sc(IIRState** ppState, const ComplexFloat64* pTaps, int order,
                                                        const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64fc_BiQuad_32sc(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64fc_BiQuad_32sc(IIRState** ppState, const ComplexFloat64* pTaps, int numBq,
                                                          const ComplexFloat64* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64fc_BiQuad_32sc(IIRState** ppState, const ComplexFloat64* pTaps,
                                                               int numBq, const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize_BiQuad_DF1_32f(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit_BiQuad_DF1_32f(IIRState** ppState, const Float32* pTaps, int numBq,
                                                         const Float32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc_BiQuad_DF1_32f(IIRState** ppState, const Float32* pTaps, int numBq,
                                                              const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRGetStateSize64f_BiQuad_DF1_32s(int numBq, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksIIRInit64f_BiQuad_DF1_32s(IIRState** ppState, const Float64* pTaps, int numBq,
                                                            const Int32* pDlyLine, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksIIRInitAlloc64f_BiQuad_DF1_32s(IIRState** ppState, const Float64* pTaps, int numBq,
                                                                 const Int32* pDlyLine);
/** @} */

/** @name Release and inspection
 *  The family ending of these calls names the kinds they accept: _32f the arbitrary, BiQuad and BiQuad_DF1
 *  kinds of Float32, _32fc, _64f, _64fc, 32f_16s, 32fc_16sc, 32s_16s, 32sc_16sc, 64f_16s, 64f_32f, 64f_32s (Free and
 *  SetTaps also BiQuad_DF1_32s), 64fc_16sc, 64fc_32fc and 64fc_32sc each the arbitrary and BiQuad kinds of that
 *  name, and 64f_DF1_32s the history of 64f_BiQuad_DF1_32s. Any other state gives #StatusWrongContextKind.
 *
 *  Free releases a state made by InitAlloc, and leaves one made by Init alone. GetDlyLine copies the delay line out and
 *  SetDlyLine in (null: zeros): N values for arbitrary order, 2 per section for the TDF-II cascades, 4 per section for
 *  the DF1 cascades. The 32s_16s and 32sc_16sc kinds exchange the Float32 delay values as their bits in Int32 words;
 *  64f_DF1_32s exchanges the DF1 history as Int32, rounded half to even and saturated on the way out. SetTaps
 *  replaces the taps, normalised as by Init, for the structure and count that the state has, and keeps the delay line.
 *
 *  Errors: #StatusNullPointer, #StatusWrongContextKind, #StatusZeroDivisor (from SetTaps: arbitrary-order taps
 *  then stay unchanged; cascade taps are replaced up to the refused section).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksIIRFree_32f(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine_32f(const IIRState* pState, Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine_32f(IIRState* pState, const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps_32f(const Float32* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree_32fc(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine_32fc(const IIRState* pState, ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine_32fc(IIRState* pState, const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps_32fc(const ComplexFloat32* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree_64f(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine_64f(const IIRState* pState, Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine_64f(IIRState* pState, const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps_64f(const Float64* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree_64fc(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine_64fc(const IIRState* pState, ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine_64fc(IIRState* pState, const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps_64fc(const ComplexFloat64* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree32f_16s(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine32f_16s(const IIRState* pState, Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine32f_16s(IIRState* pState, const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps32f_16s(const Float32* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree32fc_16sc(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine32fc_16sc(const IIRState* pState, ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine32fc_16sc(IIRState* pState, const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps32fc_16sc(const ComplexFloat32* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree32s_16s(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine32s_16s(const IIRState* pState, Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine32s_16s(IIRState* pState, const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps32s_16s(const Int32* pTaps, IIRState* pState, int tapsFactor);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps32s_16s32f(const Float32* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree32sc_16sc(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine32sc_16sc(const IIRState* pState, ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine32sc_16sc(IIRState* pState, const ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps32sc_16sc(const ComplexInt32* pTaps, IIRState* pState, int tapsFactor);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps32sc_16sc32fc(const ComplexFloat32* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree64f_16s(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine64f_16s(const IIRState* pState, Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine64f_16s(IIRState* pState, const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps64f_16s(const Float64* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree64f_32f(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine64f_32f(const IIRState* pState, Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine64f_32f(IIRState* pState, const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps64f_32f(const Float64* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree64f_32s(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine64f_32s(const IIRState* pState, Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine64f_32s(IIRState* pState, const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps64f_32s(const Float64* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree64fc_16sc(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine64fc_16sc(const IIRState* pState, ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine64fc_16sc(IIRState* pState, const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps64fc_16sc(const ComplexFloat64* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree64fc_32fc(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine64fc_32fc(const IIRState* pState, ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine64fc_32fc(IIRState* pState, const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps64fc_32fc(const ComplexFloat64* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRFree64fc_32sc(IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine64fc_32sc(const IIRState* pState, ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine64fc_32sc(IIRState* pState, const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetTaps64fc_32sc(const ComplexFloat64* pTaps, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRGetDlyLine64f_DF1_32s(const IIRState* pState, Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIRSetDlyLine64f_DF1_32s(IIRState* pState, const Int32* pDlyLine);
/** @} */

/** @name Block filtering
 *  Filters len samples through the state, whose delay line is carried on; the _I forms work in place. Each form
 *  accepts the kinds of its own name (the arbitrary-order and BiQuad kinds; also BiQuad_DF1 for _32f and 64f_32s).
 *  Float outputs are rounded once, to the output type. Integer outputs are y·2^-scaleFactor (exact for every
 *  scaleFactor) saturated to the output range and rounded: half to even for the states with Float32 taps, half away
 *  from zero for those with Float64 taps. A NaN becomes 0 in Int16 outputs and INT32_MIN in Int32 outputs. The delay
 *  line holds unscaled values. Infinities and NaNs pass through the arithmetic silently.
 *
 *  The DF1 cascade of Float32 runs one section at a time over the block, so the signal between sections is rounded to
 *  Float32. The DF1 cascade of Int32 keeps only its history between calls and rebuilds its working values from it.
 *
 *  Errors, in this order: #StatusNullPointer, #StatusBadLength, #StatusWrongContextKind.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksIIR_32f(const Float32* pSrc, Float32* pDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR_32f_I(Float32* pSrcDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR_32fc_I(ComplexFloat32* pSrcDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR_64f(const Float64* pSrc, Float64* pDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR_64f_I(Float64* pSrcDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR_64fc_I(ComplexFloat64* pSrcDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR32f_16s_Sfs(const Int16* pSrc, Int16* pDst, int len, IIRState* pState,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR32f_16s_ISfs(Int16* pSrcDst, int len, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR32fc_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                   IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR32fc_16sc_ISfs(ComplexInt16* pSrcDst, int len, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR32s_16s_Sfs(const Int16* pSrc, Int16* pDst, int len, IIRState* pState,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR32s_16s_ISfs(Int16* pSrcDst, int len, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR32sc_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                   IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR32sc_16sc_ISfs(ComplexInt16* pSrcDst, int len, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64f_16s_Sfs(const Int16* pSrc, Int16* pDst, int len, IIRState* pState,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64f_16s_ISfs(Int16* pSrcDst, int len, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64f_32f(const Float32* pSrc, Float32* pDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR64f_32f_I(Float32* pSrcDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR64f_32s_Sfs(const Int32* pSrc, Int32* pDst, int len, IIRState* pState,
                                                 int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64f_32s_ISfs(Int32* pSrcDst, int len, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64fc_16sc_Sfs(const ComplexInt16* pSrc, ComplexInt16* pDst, int len,
                                                   IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64fc_16sc_ISfs(ComplexInt16* pSrcDst, int len, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64fc_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len,
                                               IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR64fc_32fc_I(ComplexFloat32* pSrcDst, int len, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIR64fc_32sc_Sfs(const ComplexInt32* pSrc, ComplexInt32* pDst, int len,
                                                   IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64fc_32sc_ISfs(ComplexInt32* pSrcDst, int len, IIRState* pState, int scaleFactor);
/** @} */

/** @name Several channels
 *  Filters channel c of nChannels through ppState[c], with pScaleFactor[c] for the scaled forms. The kind of
 *  ppState[0] must be BiQuad_32f or BiQuad_DF1_32f (_P forms) or an arbitrary, BiQuad or BiQuad_DF1 kind of 64f_32s,
 *  and every channel's state must be of that kind.
 *
 *  Errors: #StatusNullPointer (the arrays, ppState[0]), #StatusBadLength, #StatusChannelsBelowOne_P or
 *  #StatusChannelsBelowOne_PSfs, #StatusWrongContextKind, and then per channel as it is reached #StatusNullPointer or
 *  #StatusWrongContextKind: the channels before it have been filtered.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksIIR_32f_P(const Float32** ppSrc, Float32** ppDst, int len, int nChannels,
                                            IIRState** ppState);
VRKS_API StatusCode VRKS_CALL vrksIIR_32f_IP(Float32** ppSrcDst, int len, int nChannels, IIRState** ppState);
VRKS_API StatusCode VRKS_CALL vrksIIR64f_32s_PSfs(const Int32** ppSrc, Int32** ppDst, int len, int nChannels,
                                                  IIRState** ppState, const int* pScaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIR64f_32s_IPSfs(Int32** ppSrcDst, int len, int nChannels, IIRState** ppState,
                                                   const int* pScaleFactor);
/** @} */

/** @name Single sample
 *  Filters one sample through the state, as a block of one would; *pDstVal receives the output under the rules of the
 *  block forms. The DF1 kinds are not accepted.
 *
 *  Errors: #StatusNullPointer (pState, pDstVal), #StatusWrongContextKind.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksIIROne_32f(Float32 src, Float32* pDstVal, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIROne_32fc(ComplexFloat32 src, ComplexFloat32* pDstVal, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIROne_64f(Float64 src, Float64* pDstVal, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIROne_64fc(ComplexFloat64 src, ComplexFloat64* pDstVal, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIROne32f_16s_Sfs(Int16 src, Int16* pDstVal, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIROne32fc_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal, IIRState* pState,
                                                      int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIROne32s_16s_Sfs(Int16 src, Int16* pDstVal, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIROne32sc_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal, IIRState* pState,
                                                      int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIROne64f_16s_Sfs(Int16 src, Int16* pDstVal, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIROne64f_32f(Float32 src, Float32* pDstVal, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIROne64f_32s_Sfs(Int32 src, Int32* pDstVal, IIRState* pState, int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIROne64fc_16sc_Sfs(ComplexInt16 src, ComplexInt16* pDstVal, IIRState* pState,
                                                      int scaleFactor);
VRKS_API StatusCode VRKS_CALL vrksIIROne64fc_32fc(ComplexFloat32 src, ComplexFloat32* pDstVal, IIRState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIROne64fc_32sc_Sfs(ComplexInt32 src, ComplexInt32* pDstVal, IIRState* pState,
                                                      int scaleFactor);
/** @} */

/** @name Stateless 16-bit forms
 *  Int16 taps in the layout above, but with a shift sh >= 0 in the place of a0 (of each section): every other tap
 *  stands for its value·2^-sh, and a0 is 1. The caller keeps the delay line, the TDF-II d values in units of 2^-sh, as
 *  N (or 2 per section) Int32 words; zeros start the filter at rest.
 *
 *  The block forms scale taps and words by 2^-sh in double precision, round them to Float32, filter as a 32f_16s state
 *  with scaleFactor 0, and round the words back: half away from zero for arbitrary order, half to even for cascades,
 *  saturated, a NaN as 0. The single-sample forms compute in 32-bit integers, which wrap (products, sums and the
 *  rounding bias alike): v = b0·x + d0, y = v/2^sh rounded half to even (0 for sh >= 32), then the d updates; the
 *  output is y saturated to Int16, and within a cascade each section passes the unsaturated y on.
 *
 *  Errors: #StatusIIROrderBelowOne first (before any pointer), #StatusNullPointer, #StatusNoMemory (the temporary would
 *  exceed 2^31 - 1 bytes), #StatusNegativeTapsScale (arbitrary order: before the length), #StatusBadLength,
 *  #StatusNoMemory. A single-sample cascade that meets a negative sh in a later section returns
 *  #StatusNegativeTapsScale with the earlier sections' words already advanced and *pDstVal unwritten. The _I
 *  single-sample forms test pSrcDst first.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksIIR_Direct_16s(const Int16* pSrc, Int16* pDst, int len, const Int16* pTaps, int order,
                                                 Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIR_Direct_16s_I(Int16* pSrcDst, int len, const Int16* pTaps, int order,
                                                   Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIROne_Direct_16s(Int16 src, Int16* pDstVal, const Int16* pTaps, int order,
                                                    Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIROne_Direct_16s_I(Int16* pSrcDst, const Int16* pTaps, int order, Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIR_BiQuadDirect_16s(const Int16* pSrc, Int16* pDst, int len, const Int16* pTaps,
                                                       int numBq, Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIR_BiQuadDirect_16s_I(Int16* pSrcDst, int len, const Int16* pTaps, int numBq,
                                                         Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIROne_BiQuadDirect_16s(Int16 src, Int16* pDstVal, const Int16* pTaps, int numBq,
                                                          Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksIIROne_BiQuadDirect_16s_I(Int16* pSrcDst, const Int16* pTaps, int numBq,
                                                            Int32* pDlyLine);
/** @} */

/** @name Design
 *  Butterworth (designType 0) or Chebyshev type I (1) low- or high-pass filter of order 1 to 12 with the cut-off rFreq
 *  relative to the sampling rate (0 < rFreq < 0.5), by the bilinear transform of the analog prototype pre-warped to
 *  rFreq. pTaps receives 2·order + 2 values: b0..bN, a0 = 1, a1..aN, ready for the arbitrary-order Init calls. The gain
 *  is 1 at DC (low-pass) or at half the sampling rate (high-pass), except for even-order Chebyshev filters, where it is
 *  10^(-ripple/20); ripple is the Chebyshev passband deviation in dB (0 < ripple <= 29), ignored by Butterworth. The
 *  gain is set from the sum of the computed denominator, which loses precision for narrow bands of high order.
 *
 *  Errors, in this order: #StatusNullPointer, #StatusBadCutoff, #StatusBadDesignOrder, #StatusBadArgument (another
 *  designType), #StatusBadPassbandDeviation (Chebyshev only). NaN arguments fail their range checks.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksIIRGenLowpass_64f(Float64 rFreq, Float64 ripple, int order, Float64* pTaps,
                                                    int designType);
VRKS_API StatusCode VRKS_CALL vrksIIRGenHighpass_64f(Float64 rFreq, Float64 ripple, int order, Float64* pTaps,
                                                     int designType);
/** @} */

#endif

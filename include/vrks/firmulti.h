/** @file
 *  FIR filters beyond the single-rate state: window-method design, LMS and spaced-tap LMS adaptive filters, and sparse
 *  FIR and IIR filters. */
#ifndef VRKS_FIRMULTI_H
#define VRKS_FIRMULTI_H

#include "fir.h"
#include "status.h"

/** @name Window-method FIR design
 *  Writes the N taps (time order, centre at (N-1)/2) of the ideal low-pass, high-pass, band-pass or band-stop response
 *  truncated to N taps, in double precision. A tap at distance m from the centre (m = 1, 2, ... for odd N, m = 0.5,
 *  1.5, ... for even N) is, with s(f) = sin(2π·f·m):
 *  - low-pass: s(f)/(π·m), centre 2f;
 *  - high-pass: -s(f)/(π·m), centre 1 - 2f for odd N; cos(2π·f·m)/(π·m) for even N, where the filter is
 *    antisymmetric (t[N-1-i] = -t[i], so its taps sum to 0);
 *  - band-pass: (s(f2) - s(f1))/(π·m), centre 2(f2 - f1);
 *  - band-stop: (s(f1) - s(f2))/(π·m), centre 1 - 2(f2 - f1) for odd N; (sin(π·m) + s(f1) - s(f2))/(π·m) for even N,
 *    the half-sample-shifted all-pass minus the band-pass (so the response has a zero at 0.5).
 *  Every other design is symmetric. The taps are then multiplied by a window: 0 Bartlett, 1 optimal Blackman,
 *  2 Hamming, 3 Hann; any other code applies none, and is no error. A nonzero normalise flag scales the taps by 1/|G|,
 *  G the response at 0 (low-pass, band-stop), at 0.5 (high-pass) or at (f1 + f2)/2 (band-pass), taken from the windowed
 *  taps; if 1/|G| is not finite the taps stay unscaled.
 *
 *  Frequencies are relative to the sampling rate. Checks, in this order: a null pTaps (#StatusNullPointer); N < 5, a
 *  frequency outside (0, 0.5) or NaN, or rLowFreq >= rHighFreq (#StatusBadLength). Nothing is written on an error.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRGenLowpass_64f(Float64 rFreq, Float64* pTaps, int tapsLen, int window,
                                                    int normalise);
VRKS_API StatusCode VRKS_CALL vrksFIRGenHighpass_64f(Float64 rFreq, Float64* pTaps, int tapsLen, int window,
                                                     int normalise);
VRKS_API StatusCode VRKS_CALL vrksFIRGenBandpass_64f(Float64 rLowFreq, Float64 rHighFreq, Float64* pTaps, int tapsLen,
                                                     int window, int normalise);
VRKS_API StatusCode VRKS_CALL vrksFIRGenBandstop_64f(Float64 rLowFreq, Float64 rHighFreq, Float64* pTaps, int tapsLen,
                                                     int window, int normalise);
/** @} */

/** The state of an LMS filter, made by vrksFIRLMSInitAlloc_32f or vrksFIRLMSInitAlloc32f_16s. */
typedef struct FIRLMSContext FIRLMSContext;

/** @name LMS adaptive filters
 *  For every input sample x with reference d: push x into the delay ring, compute y = Σ t[k]·w[k] over the window w of
 *  the N most recent samples (oldest first, x last) with the reversed taps t (t[k] is tap N-1-k of the impulse
 *  response), in double precision in increasing k; output y; then move every tap by t[k] += w[k]·e, e = (d - y)·2·mu,
 *  each tap stored in single precision. The output is computed from the taps before this sample's update.
 *
 *  The delay line is a ring of N positions with an index: the index is where the next sample goes, and so the oldest
 *  sample of the window; the newest sample lies just before it, cyclically. Get/SetDlyLine take the N samples in
 *  position order (position 0 first) and the index, which must lie in [0, N) (#StatusBadDelayIndex, nothing
 *  changed). A null line in InitAlloc or SetDlyLine gives a zero ring; null taps in InitAlloc give zero taps. GetTaps
 *  writes the taps in the caller's order.
 *
 *  Rounding: _32f outputs y rounded to single precision, and its error uses the unrounded y. 32f_16s rounds y to single
 *  precision first, outputs it limited to [-32768, 32767] and truncated toward zero (2.7 gives 2, -2.7 gives -2, NaN
 *  gives 0), and forms its error from that single-precision y before limiting and from 2·mu in single precision. The
 *  16-bit _Direct form outputs the double-precision y limited and truncated alike, and its error uses that y.
 *
 *  The _Direct forms take the reversed taps, a ring of 2·N samples (every sample stored at j and j + N; a zeroed ring
 *  does) and the index, and update all three. vrksFIRLMSOne_DirectQ15_16s is the normalised rule in integers, with
 *  Q15 taps and step and no factor 2: acc = Σ t[k]·w[k] in 64 bits (exact products; the sum wraps only beyond
 *  2^17 full-scale taps), y = acc/2^15 rounded half to
 *  even, output y saturated to 16 bits; then, unless every window sample is 0, t[k] += mu·(d - y)·w[k] / Σ w² with the
 *  unsaturated y, the division truncating toward zero, products that leave 64 bits saturated keeping their sign, and
 *  the taps saturated to 32 bits.
 *
 *  Checks, in this order. InitAlloc: a null ppState, N < 1 (#StatusBadLength), a bad index, then #StatusNoMemory (also
 *  for a state above 2^31 - 1 bytes); *ppState is written only on success. The filters: a null pointer, len < 1, the
 *  kind (#StatusWrongContextKind: each call takes only the states of its own type). Free, GetTaps, GetDlyLine,
 *  SetDlyLine: a null pointer, the kind, (SetDlyLine) the index. _Direct: a null pointer, N < 1, the index.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRLMSInitAlloc_32f(FIRLMSContext** ppState, const Float32* pTaps, int tapsLen,
                                                      const Float32* pDlyLine, int dlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSInitAlloc32f_16s(FIRLMSContext** ppState, const Float32* pTaps, int tapsLen,
                                                         const Int16* pDlyLine, int dlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSFree_32f(FIRLMSContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSFree32f_16s(FIRLMSContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSGetTaps_32f(const FIRLMSContext* pState, Float32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSGetTaps32f_16s(const FIRLMSContext* pState, Float32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSGetDlyLine_32f(const FIRLMSContext* pState, Float32* pDlyLine,
                                                       int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSGetDlyLine32f_16s(const FIRLMSContext* pState, Int16* pDlyLine,
                                                          int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSSetDlyLine_32f(FIRLMSContext* pState, const Float32* pDlyLine,
                                                       int dlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSSetDlyLine32f_16s(FIRLMSContext* pState, const Int16* pDlyLine,
                                                          int dlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMS_32f(const Float32* pSrc, const Float32* pRef, Float32* pDst, int len,
                                             Float32 mu, FIRLMSContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMS32f_16s(const Int16* pSrc, const Int16* pRef, Int16* pDst, int len, Float32 mu,
                                                FIRLMSContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSOne_Direct_32f(Float32 src, Float32 refVal, Float32* pDstVal, Float32* pTaps,
                                                       int tapsLen, Float32 mu, Float32* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSOne_Direct32f_16s(Int16 src, Int16 refVal, Int16* pDstVal, Float32* pTaps,
                                                          int tapsLen, Float32 mu, Int16* pDlyLine, int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSOne_DirectQ15_16s(Int16 src, Int16 refVal, Int16* pDstVal, Int32* pTaps,
                                                          int tapsLen, Int32 mu, Int16* pDlyLine, int* pDlyLineIndex);
/** @} */

/** The state of a spaced-tap integer LMS filter, made by vrksFIRLMSMRInitAlloc32s_16s or
 *  vrksFIRLMSMRInitAlloc32sc_16sc. */
typedef struct FIRLMSMRContext FIRLMSMRContext;

/** @name Spaced-tap integer LMS filters
 *  N taps of 32 bits, S samples apart, adapting with an update that may arrive U samples after the output it corrects.
 *  The caller pushes samples one at a time (PutVal, or OneVal which then outputs), asks for outputs (One) and hands in
 *  errors (UpdateTaps).
 *
 *  The delay line is a ring of L = N·S + U samples with an index: the index is where the next sample goes, and so the
 *  oldest sample. The output is y = Σ h_j·x(newest - j·S) over the caller's taps h_j, of which only the upper 16 bits
 *  filter (h >> 16, arithmetic), so that small updates accumulate below them; the sum wraps in 32 bits and is not
 *  scaled. Complex forms multiply without conjugation. UpdateTaps with error e: g = (e·mu + 2^14) >> 15 (e·mu wraps;
 *  halves round upward; complex: each part alike), then each tap moves by g times the sample it met U pushes earlier
 *  (complex: by g·conj(x)), all wrapping in 32 bits; nothing saturates.
 *
 *  GetTaps and SetTaps take the caller's order (SetTaps with null zeroes them); GetTapsPointer gives the state's own
 *  array, which holds them reversed (element k is tap N-1-k) and may be written. Get/SetDlyLine take the L samples in
 *  ring position order and the index (SetDlyLine with a null line zeroes the ring). GetDlyVal(index) gives the sample
 *  that stored tap 0 meets for index 0, the newest for (N-1)·S, and, above that, the oldest samples from the ring's
 *  index on.
 *
 *  Checks, in this order. InitAlloc: a null ppState; N < 1, S < 1, U < 0, L above 2^31 - 1, or an index outside
 *  [0, L) (#StatusBadLength); then #StatusNoMemory; *ppState is written only on success. The others: a null pointer,
 *  the kind (#StatusWrongContextKind; each call takes only its own type), then SetDlyLine an index outside [0, L)
 *  (#StatusBadLength) and GetDlyVal one outside [0, L) (#StatusBadArgument). Nothing changes on an error.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRInitAlloc32s_16s(FIRLMSMRContext** ppState, const Int32* pTaps, int tapsLen,
                                                           const Int16* pDlyLine, int dlyLineIndex, int tapSpacing,
                                                           int updateDelay, Int32 mu);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRFree32s_16s(FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRSetTaps32s_16s(FIRLMSMRContext* pState, const Int32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRGetTaps32s_16s(const FIRLMSMRContext* pState, Int32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRGetTapsPointer32s_16s(FIRLMSMRContext* pState, Int32** ppTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRSetDlyLine32s_16s(FIRLMSMRContext* pState, const Int16* pDlyLine,
                                                            int dlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRGetDlyLine32s_16s(const FIRLMSMRContext* pState, Int16* pDlyLine,
                                                            int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRGetDlyVal32s_16s(const FIRLMSMRContext* pState, Int16* pVal, int index);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRPutVal32s_16s(Int16 val, FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMROne32s_16s(Int32* pDstVal, const FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMROneVal32s_16s(Int16 val, Int32* pDstVal, FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRUpdateTaps32s_16s(Int32 errVal, FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRSetMu32s_16s(FIRLMSMRContext* pState, Int32 mu);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRInitAlloc32sc_16sc(FIRLMSMRContext** ppState, const ComplexInt32* pTaps,
                                                             int tapsLen, const ComplexInt16* pDlyLine,
                                                             int dlyLineIndex, int tapSpacing, int updateDelay,
                                                             Int32 mu);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRFree32sc_16sc(FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRSetTaps32sc_16sc(FIRLMSMRContext* pState, const ComplexInt32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRGetTaps32sc_16sc(const FIRLMSMRContext* pState, ComplexInt32* pTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRGetTapsPointer32sc_16sc(FIRLMSMRContext* pState, ComplexInt32** ppTaps);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRSetDlyLine32sc_16sc(FIRLMSMRContext* pState, const ComplexInt16* pDlyLine,
                                                              int dlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRGetDlyLine32sc_16sc(const FIRLMSMRContext* pState, ComplexInt16* pDlyLine,
                                                              int* pDlyLineIndex);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRGetDlyVal32sc_16sc(const FIRLMSMRContext* pState, ComplexInt16* pVal,
                                                             int index);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRPutVal32sc_16sc(ComplexInt16 val, FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMROne32sc_16sc(ComplexInt32* pDstVal, const FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMROneVal32sc_16sc(ComplexInt16 val, ComplexInt32* pDstVal,
                                                          FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRUpdateTaps32sc_16sc(ComplexInt32 errVal, FIRLMSMRContext* pState);
VRKS_API StatusCode VRKS_CALL vrksFIRLMSMRSetMu32sc_16sc(FIRLMSMRContext* pState, Int32 mu);
/** @} */

/** The state of a sparse FIR filter, built by vrksFIRSparseInit_32f in the caller's memory. */
typedef struct FIRSparseState FIRSparseState;
/** The state of a sparse IIR filter, built by vrksIIRSparseInit_32f in the caller's memory. */
typedef struct IIRSparseState IIRSparseState;

/** @name Sparse FIR and IIR filters
 *  y(n) = Σ a[m]·x(n - p[m]) for the FIR filter, and y(n) = Σ a[m]·x(n - p[m]) + Σ b[m]·y(n - q[m]) for the IIR
 *  filter (the feedback is added), over the nonzero taps a, b and their positions p, q (delays in samples), given in
 *  strictly increasing order: forward positions from 0, feedback positions from 1. The order of a part is its largest
 *  position. The work is in proportion to the number of taps, not to the span.
 *
 *  Rounding: each forward output is rounded to single precision after every tap, largest position first (from a
 *  double product and sum); the feedback terms are added to it in double precision, largest position first, and
 *  rounded once. Blocks may be of any length: however a stream is cut, the outputs are the same.
 *
 *  Size, then Init into a buffer of at least that size (for the counts and the largest positions that Init gets),
 *  which Init rounds up to 16 bytes; there is no Free. The states have no kind and are not checked. The delay lines
 *  hold the past values newest first: the FIR filter the last Q inputs; the IIR filter the last Q1 inputs, then the
 *  last Q2 outputs. A null line gives zeros. Init for the IIR filter takes the forward taps and then the feedback taps
 *  in one array, and their positions alike. pSrc and pDst must not overlap.
 *
 *  The size queries and Init disagree on purpose: vrksFIRSparseGetStateSize_32f refuses order 0 while Init accepts a
 *  single tap at position 0 (size it with order 1), and vrksIIRSparseGetStateSize_32f answers for no feedback taps,
 *  which Init refuses.
 *
 *  Checks, in this order. FIR size: a null pointer; a count or order below 1 (#StatusTapsLengthBelowOne); a size above
 *  2^31 - 1 (#StatusNoMemory). FIR Init: a null pointer (the line may be null); a count below 1
 *  (#StatusTapsLengthBelowOne); a negative or not increasing position (#StatusBadSparsePositions). IIR size: a null
 *  pointer; a forward count below 1 or a negative feedback count (#StatusIIROrderBelowOne); a negative order
 *  (#StatusBadSparsePositions); #StatusNoMemory as above. IIR Init: a null pointer; a count below 1
 *  (#StatusIIROrderBelowOne); positions out of order, negative, or a feedback position of 0
 *  (#StatusBadSparsePositions). The filters: a null pointer, then len < 1.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRSparseGetStateSize_32f(int nzTapsLen, int order, int* pStateSize);
VRKS_API StatusCode VRKS_CALL vrksFIRSparseInit_32f(FIRSparseState** ppState, const Float32* pNZTaps,
                                                    const Int32* pNZTapPos, int nzTapsLen, const Float32* pDlyLine,
                                                    UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRSparseGetDlyLine_32f(const FIRSparseState* pState, Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSparseSetDlyLine_32f(FIRSparseState* pState, const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRSparse_32f(const Float32* pSrc, Float32* pDst, int len, FIRSparseState* pState);
VRKS_API StatusCode VRKS_CALL vrksIIRSparseGetStateSize_32f(int nzTapsLen1, int nzTapsLen2, int order1, int order2,
                                                            int* pStateSize);
VRKS_API StatusCode VRKS_CALL vrksIIRSparseInit_32f(IIRSparseState** ppState, const Float32* pNZTaps,
                                                    const Int32* pNZTapPos, int nzTapsLen1, int nzTapsLen2,
                                                    const Float32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksIIRSparse_32f(const Float32* pSrc, Float32* pDst, int len, IIRSparseState* pState);
/** @} */

/** @name Multi-rate FIR states
 *  A multi-rate state raises the rate by U = upFactor, filters with N taps and lowers the rate by D = downFactor:
 *  for m = 0 .. U·numIters - 1, y[m] = sum over n of h[m·D + downPhase - upPhase - n·U]·x[n] over the taps in
 *  [0, N), added from the oldest input to the newest, x[-1], x[-2], ... being the history of H = ceil(N/U) samples
 *  that the state keeps. One iteration takes D inputs and gives U outputs. The state is filtered by the single-rate
 *  block calls of its types (vrksFIR_32f, vrksFIR64f_16s_Sfs, ...), and read and changed by their GetTaps, SetTaps,
 *  GetDlyLine (H samples, newest first), SetDlyLine and Free calls.
 *  - The Float32 and Float64 real-tap states and vrksFIRMRInit64fc_32sc build the single-rate state when U = D = 1;
 *    their size query then reports its size (for 64fc_32sc the larger of the two).
 *  - Sums: in double precision, rounded once (Float32 results to nearest, beyond the range an infinity); Int16 and
 *    Int32 results of the float-tap states are multiplied by a single-precision 2^-scaleFactor built from the low
 *    seven bits of |scaleFactor|, rounded half away from zero and saturated; the integer-tap states (32s_16s,
 *    32sc_16sc, 16s) sum in 32 bits that wrap and take the integer rule of the single-rate filters.
 *  - Integer taps are reduced as for the single-rate states; float taps of 32s_16s32f and 32sc_16sc32fc are scaled
 *    by the float rule (tiny taps stop at the exponent -32) and then reduced by the Int32 rule.
 *  - In place, U <= D works through the state (the outputs never overtake the inputs); otherwise the inputs are copied
 *    to a temporary block first, whose failure gives #StatusNoMemory with nothing written.
 *  Checks: ppState, pTaps, pBuffer (-8); tapsLen (#StatusTapsLengthBelowOne); a factor below 1 (#StatusBadMRFactor);
 *  a phase outside [0, factor) (#StatusBadMRPhase). Sizes above 2^31 - 1 bytes, and 4·D·U + downPhase reaching
 *  2^31 - 1, give #StatusNoMemory (the latter from Init with a null state stored).
 *  @retval StatusNullPointer, StatusTapsLengthBelowOne, StatusBadMRFactor, StatusBadMRPhase, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize_32f(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize32f_16s(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize_64f(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize64f_16s(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize64f_32f(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize64f_32s(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize_32fc(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize32fc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize_64fc(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize64fc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize64fc_32fc(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize64fc_32sc(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize32s_16s(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize_16s(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize32s_16s32f(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize32sc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetStateSize32sc_16sc32fc(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit_32f(FIRState** ppState, const Float32* pTaps, int tapsLen, int upFactor,
                                                int upPhase, int downFactor, int downPhase, const Float32* pDlyLine,
                                                UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc_32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                     int upFactor, int upPhase, int downFactor, int downPhase,
                                                     const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit32f_16s(FIRState** ppState, const Float32* pTaps, int tapsLen, int upFactor,
                                                   int upPhase, int downFactor, int downPhase, const Int16* pDlyLine,
                                                   UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc32f_16s(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                        int upFactor, int upPhase, int downFactor, int downPhase,
                                                        const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit_32fc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                 int upFactor, int upPhase, int downFactor, int downPhase,
                                                 const ComplexFloat32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc_32fc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                      int upFactor, int upPhase, int downFactor, int downPhase,
                                                      const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit32fc_16sc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                     int upFactor, int upPhase, int downFactor, int downPhase,
                                                     const ComplexInt16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc32fc_16sc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                          int upFactor, int upPhase, int downFactor, int downPhase,
                                                          const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit_64f(FIRState** ppState, const Float64* pTaps, int tapsLen, int upFactor,
                                                int upPhase, int downFactor, int downPhase, const Float64* pDlyLine,
                                                UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc_64f(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                     int upFactor, int upPhase, int downFactor, int downPhase,
                                                     const Float64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit64f_32f(FIRState** ppState, const Float64* pTaps, int tapsLen, int upFactor,
                                                   int upPhase, int downFactor, int downPhase, const Float32* pDlyLine,
                                                   UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc64f_32f(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                        int upFactor, int upPhase, int downFactor, int downPhase,
                                                        const Float32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit64f_32s(FIRState** ppState, const Float64* pTaps, int tapsLen, int upFactor,
                                                   int upPhase, int downFactor, int downPhase, const Int32* pDlyLine,
                                                   UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc64f_32s(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                        int upFactor, int upPhase, int downFactor, int downPhase,
                                                        const Int32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit64f_16s(FIRState** ppState, const Float64* pTaps, int tapsLen, int upFactor,
                                                   int upPhase, int downFactor, int downPhase, const Int16* pDlyLine,
                                                   UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc64f_16s(FIRState** ppState, const Float64* pTaps, int tapsLen,
                                                        int upFactor, int upPhase, int downFactor, int downPhase,
                                                        const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit_64fc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                 int upFactor, int upPhase, int downFactor, int downPhase,
                                                 const ComplexFloat64* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc_64fc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                      int upFactor, int upPhase, int downFactor, int downPhase,
                                                      const ComplexFloat64* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit64fc_32fc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                     int upFactor, int upPhase, int downFactor, int downPhase,
                                                     const ComplexFloat32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc64fc_32fc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                          int upFactor, int upPhase, int downFactor, int downPhase,
                                                          const ComplexFloat32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit64fc_32sc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                     int upFactor, int upPhase, int downFactor, int downPhase,
                                                     const ComplexInt32* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc64fc_32sc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                          int upFactor, int upPhase, int downFactor, int downPhase,
                                                          const ComplexInt32* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit64fc_16sc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                     int upFactor, int upPhase, int downFactor, int downPhase,
                                                     const ComplexInt16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc64fc_16sc(FIRState** ppState, const ComplexFloat64* pTaps, int tapsLen,
                                                          int upFactor, int upPhase, int downFactor, int downPhase,
                                                          const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit32s_16s(FIRState** ppState, const Int32* pTaps, int tapsLen, int tapsFactor,
                                                   int upFactor, int upPhase, int downFactor, int downPhase,
                                                   const Int16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc32s_16s(FIRState** ppState, const Int32* pTaps, int tapsLen,
                                                        int tapsFactor, int upFactor, int upPhase, int downFactor,
                                                        int downPhase, const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit32s_16s32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                      int upFactor, int upPhase, int downFactor, int downPhase,
                                                      const Int16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc32s_16s32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                           int upFactor, int upPhase, int downFactor, int downPhase,
                                                           const Int16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit32sc_16sc(FIRState** ppState, const ComplexInt32* pTaps, int tapsLen,
                                                     int tapsFactor, int upFactor, int upPhase, int downFactor,
                                                     int downPhase, const ComplexInt16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc32sc_16sc(FIRState** ppState, const ComplexInt32* pTaps, int tapsLen,
                                                          int tapsFactor, int upFactor, int upPhase, int downFactor,
                                                          int downPhase, const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit32sc_16sc32fc(FIRState** ppState, const ComplexFloat32* pTaps, int tapsLen,
                                                         int upFactor, int upPhase, int downFactor, int downPhase,
                                                         const ComplexInt16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc32sc_16sc32fc(FIRState** ppState, const ComplexFloat32* pTaps,
                                                              int tapsLen, int upFactor, int upPhase, int downFactor,
                                                              int downPhase, const ComplexInt16* pDlyLine);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInit_16s(FIRState** ppState, const Int16* pTaps, int tapsLen, int tapsFactor,
                                                int upFactor, int upPhase, int downFactor, int downPhase,
                                                const Int16* pDlyLine, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRInitAlloc_16s(FIRState** ppState, const Int16* pTaps, int tapsLen,
                                                     int tapsFactor, int upFactor, int upPhase, int downFactor,
                                                     int downPhase, const Int16* pDlyLine);
/** @} */

/** @name Multi-rate FIR streams
 *  Streams keep no history: each out-of-place call reads every sample it needs from pSrc. Output m at the time
 *  p = downPhase + m·D starts at the first input n with upPhase + n·U >= p, o = upPhase + n·U - p, and is the sum
 *  over i of h[N-1-(o + i·U)]·x[n+i] while o + i·U < N. The 32f stream is filtered by vrksFIR_32f (double sums,
 *  rounded once), the 16s stream by vrksFIR_16s_Sfs with the rounding mode given here (0 toward minus infinity,
 *  1 half to even, 2 half away; another value is #StatusBadRoundMode). In place they are refused.
 *  @retval StatusNullPointer, StatusTapsLengthBelowOne, StatusBadMRFactor, StatusBadMRPhase, StatusBadRoundMode,
 *  StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRMRStreamGetStateSize_32f(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRStreamInit_32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                      int upFactor, int upPhase, int downFactor, int downPhase,
                                                      UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRStreamInitAlloc_32f(FIRState** ppState, const Float32* pTaps, int tapsLen,
                                                           int upFactor, int upPhase, int downFactor, int downPhase);
VRKS_API StatusCode VRKS_CALL vrksFIRMRStreamGetStateSize_16s(int tapsLen, int upFactor, int downFactor, int* pSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMRStreamInit_16s(FIRState** ppState, const Int16* pTaps, int tapsLen,
                                                      int tapsFactor, int upFactor, int upPhase, int downFactor,
                                                      int downPhase, int rndMode, UInt8* pBuffer);
VRKS_API StatusCode VRKS_CALL vrksFIRMRStreamInitAlloc_16s(FIRState** ppState, const Int16* pTaps, int tapsLen,
                                                           int tapsFactor, int upFactor, int upPhase, int downFactor,
                                                           int downPhase, int rndMode);
/** @} */

/** @name FIR specification calls
 *  The specification holds the taps (and for multi-rate factors a multi-rate state) in caller memory of the size
 *  that vrksFIRSRGetSize or vrksFIRMRGetSize gives, at any alignment; no filter call writes it, so calls on several
 *  threads may share it. The history travels in pDlySrc (null: zeros) and pDlyDst (null: not returned), oldest
 *  first; the scratch is pBuf, of the queried size at any alignment.
 *  - Single rate: y[i] = sum over j of h[j]·x[i-j]; the delay line holds N - 1 samples. Float32 and Float64 sums in
 *    double precision rounded once; ComplexFloat32 with single-precision running sums; ComplexFloat64 in double.
 *    The 16s and 16sc forms filter through a Float32 (ComplexFloat32) specification and round each result, first
 *    to single precision and then to nearest even, saturated. Filtering is always direct: algType 0, 1 and 2 are
 *    accepted, another value is #StatusBadAlgorithm.
 *  - Multi-rate: the filter of the multi-rate states, with a delay line of H = ceil(N/U) samples. With U = D = 1 it
 *    is the single-rate filter, with a public line of N samples of which the newest N - 1 are used; the line given
 *    back repeats element 1 in element 0. In place with U > D the inputs are copied to a temporary block first.
 *  - Data type codes of the size queries: 13 Float32, 14 ComplexFloat32, 19 Float64, 20 ComplexFloat64; another is
 *    #StatusBadDataType. Sizes above 2^31 - 1 bytes give #StatusNoMemory.
 *  Checks: vrksFIRSRGetSize: tapsLen (#StatusBadLength), dataType, pointers; vrksFIRSRInit: tapsLen (-6), pointers,
 *  algType; vrksFIRMRGetSize: tapsLen (-26), dataType, pointers, then with a factor not 1 the factors (-29);
 *  vrksFIRMR_Init: tapsLen (-26), a negative factor (-29), the phases (-28; a factor of 0 gives -28), pointers;
 *  filter calls: pSpec, pSrc, pDst, pBuf (-8), numIters (-6).
 *  @retval StatusNullPointer, StatusBadLength, StatusTapsLengthBelowOne, StatusBadDataType, StatusBadAlgorithm,
 *  StatusBadMRFactor, StatusBadMRPhase, StatusNoMemory
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksFIRSRGetSize(int tapsLen, int dataType, int* pSpecSize, int* pBufSize);
VRKS_API StatusCode VRKS_CALL vrksFIRSRInit_32f(const Float32* pTaps, int tapsLen, int algType, UInt8* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFIRSRInit_32fc(const ComplexFloat32* pTaps, int tapsLen, int algType, UInt8* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFIRSRInit_64f(const Float64* pTaps, int tapsLen, int algType, UInt8* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFIRSRInit_64fc(const ComplexFloat64* pTaps, int tapsLen, int algType, UInt8* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFIRSR_32f(const Float32* pSrc, Float32* pDst, int numIters, const UInt8* pSpec,
                                            const Float32* pDlySrc, Float32* pDlyDst, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRSR_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int numIters,
                                             const UInt8* pSpec, const ComplexFloat32* pDlySrc, ComplexFloat32* pDlyDst,
                                             UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRSR_64f(const Float64* pSrc, Float64* pDst, int numIters, const UInt8* pSpec,
                                            const Float64* pDlySrc, Float64* pDlyDst, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRSR_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int numIters,
                                             const UInt8* pSpec, const ComplexFloat64* pDlySrc, ComplexFloat64* pDlyDst,
                                             UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRSR_16s(const Int16* pSrc, Int16* pDst, int numIters, const UInt8* pSpec,
                                            const Int16* pDlySrc, Int16* pDlyDst, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRSR_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                             const UInt8* pSpec, const ComplexInt16* pDlySrc, ComplexInt16* pDlyDst,
                                             UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRMRGetSize(int tapsLen, int upFactor, int downFactor, int dataType, int* pSpecSize,
                                               int* pBufSize);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Init_32f(const Float32* pTaps, int tapsLen, int upFactor, int upPhase,
                                                 int downFactor, int downPhase, UInt8* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Init_32fc(const ComplexFloat32* pTaps, int tapsLen, int upFactor, int upPhase,
                                                  int downFactor, int downPhase, UInt8* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Init_64f(const Float64* pTaps, int tapsLen, int upFactor, int upPhase,
                                                 int downFactor, int downPhase, UInt8* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_Init_64fc(const ComplexFloat64* pTaps, int tapsLen, int upFactor, int upPhase,
                                                  int downFactor, int downPhase, UInt8* pSpec);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_32f(const Float32* pSrc, Float32* pDst, int numIters, const UInt8* pSpec,
                                            const Float32* pDlySrc, Float32* pDlyDst, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int numIters,
                                             const UInt8* pSpec, const ComplexFloat32* pDlySrc, ComplexFloat32* pDlyDst,
                                             UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_64f(const Float64* pSrc, Float64* pDst, int numIters, const UInt8* pSpec,
                                            const Float64* pDlySrc, Float64* pDlyDst, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int numIters,
                                             const UInt8* pSpec, const ComplexFloat64* pDlySrc, ComplexFloat64* pDlyDst,
                                             UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_16s(const Int16* pSrc, Int16* pDst, int numIters, const UInt8* pSpec,
                                            const Int16* pDlySrc, Int16* pDlyDst, UInt8* pBuf);
VRKS_API StatusCode VRKS_CALL vrksFIRMR_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int numIters,
                                             const UInt8* pSpec, const ComplexInt16* pDlySrc, ComplexInt16* pDlyDst,
                                             UInt8* pBuf);
/** @} */

#endif

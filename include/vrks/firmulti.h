/** @file
 *  FIR filters beyond the single-rate state: window-method design, LMS and spaced-tap LMS adaptive filters, and sparse
 *  FIR and IIR filters. */
#ifndef VRKS_FIRMULTI_H
#define VRKS_FIRMULTI_H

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

#endif

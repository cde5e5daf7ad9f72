// The fixed-point path of 16 complex points (complex order 4, real order 5) held in registers from the load to the
// rounding store: the stages, checks and roundings of the lanes' arrays route, in the same order, so the same bits
// and the same fall-backs. Each gives false, having written nothing, where a value could leave 32 bits. Out of line,
// in a translation unit of their own, so that the longer transforms' code stays as it is.
#pragma once

#include "fft/fixed_vector.h"

namespace vrks::fft::quad {

/// 16 points of interleaved Int16 pairs, times 2^shift; with `reversed`, points 1 to 15 taken in reverse order.
bool SixteenInterleaved(const Int16* src, bool reversed, int shift, const Rounding& round, Int16* dst);

/// The same from and into separate arrays.
bool SixteenSplit(const Int16* srcRe, const Int16* srcIm, bool reversed, int shift, const Rounding& round, Int16* dstRe,
                  Int16* dstIm);

/// The forward real transform of 32 values: points 1 to 15 into the spectrum, R0 and R(N/2) given back.
bool SixteenRealForward(const Int16* src, int shift, const Rounding& round, const SpectrumPoints& out, Int16& r0,
                        Int16& nyquist);

/// The inverse real transform into 32 values, from points 1 to 15 of the spectrum and point 0 in lane 0 of `zero` as
/// QuadRealInverse forms it; `bound` bounds the pre-processing's results.
bool SixteenRealInverse(const SourcePoints& in, int shift, Points zero, Int64 bound, const Rounding& round, Int16* dst);

}  // namespace vrks::fft::quad

// The fixed-point path of 16 complex points (complex order 4, real order 5) held in registers from the load to the
// rounding store: the stages, checks and roundings of the lanes' route through arrays, in the same order, so the same
// bits and the same fall-backs. Each gives false, having written nothing, where a value could leave 32 bits. Out of
// line, in a translation unit of their own, so that the code of the longer transforms stays as it is.
#pragma once

#include "fft/fixed_vector.h"
#include "fft/integer.h"

namespace vrks::fft::quad {

/// 16 points of interleaved Int16 pairs; the inverse takes points 1 to 15 in reverse order.
bool SixteenInterleaved(const Spec16& spec, bool inverse, const Int16* src, Int16* dst, int sf);

/// The same from and into separate arrays.
bool SixteenSplit(const Spec16& spec, bool inverse, const Int16* srcRe, const Int16* srcIm, Int16* dstRe, Int16* dstIm,
                  int sf);

/// The forward real transform of 32 values: points 1 to 15 into the spectrum, R0 and R(N/2) given back.
bool SixteenRealForward(const Spec16& spec, const Int16* src, const SpectrumPoints& out, int sf, Int16& r0,
                        Int16& nyquist);

/// The inverse real transform into 32 values, from points 1 to 15 of the spectrum, R0 and R(N/2).
bool SixteenRealInverse(const Spec16& spec, const SourcePoints& in, Int16 r0, Int16 nyquist, Int16* dst, int sf);

}  // namespace vrks::fft::quad

// The real transforms of 16 values (order 4), 8 complex points held in registers from the load to the rounding store:
// the stages, checks and roundings of the lanes' route through arrays, in the same order, so the same bits and the same
// fall-backs, with what order 4 fixes folded at compile time. R0 and R(N/2) are rounded with the other points and
// stored where the layout puts them. Out of line, in a translation unit of their own, so that the code of the longer
// transforms stays as it is.
#pragma once

#include "fft/fixed_vector.h"
#include "fft/integer.h"
#include "fft/transforms.h"

namespace vrks::fft::quad {

/// Whether a call of order 4 has its work buffer: the caller's, or a temporary one, released at once. The kernels
/// below need none, but a call without one takes it all the same, and reports StatusNoMemory where that fails.
bool HasWorkBuffer(const Spec16& spec, UInt8* buffer);

/// The forward real transform of 16 values into the whole spectrum of `layout`. 16-bit input keeps every value within
/// 32 bits, so this path never gives up on the data.
template <Layout layout>
void EightRealForward(const Spec16& spec, const Int16* src, Int16* dst, int sf);

/// The inverse real transform of the spectrum of `layout` into 16 values; false, having written nothing, where a value
/// could leave 32 bits, for the 64-bit loop.
template <Layout layout>
bool EightRealInverse(const Spec16& spec, const Int16* src, Int16* dst, int sf);

}  // namespace vrks::fft::quad

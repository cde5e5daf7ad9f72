// The real transforms of 16 values (order 4), 8 complex points held in registers from the load to the rounding store:
// the stages, checks and roundings of the lanes' route through arrays, in the same order, so the same bits and the same
// fall-backs, with what order 4 fixes folded at compile time. R0 and R(N/2) are rounded with the other points and
// stored where the layout puts them. Out of line, in a translation unit of their own, so that the code of the longer
// transforms stays as it is.
#pragma once

#include <optional>

#include "fft/fixed_vector.h"
#include "fft/integer.h"
#include "fft/transforms.h"

namespace vrks::fft::quad {

// Both need no work buffer, but a call without one takes a temporary one all the same, which can fail: they then
// report it, having written nothing.

/// The forward real transform of 16 values into the whole spectrum of `layout`. 16-bit input keeps every value within
/// 32 bits, so this path never gives up on the data: StatusOk, or StatusNoMemory.
template <Layout layout>
StatusCode EightRealForward(const Spec16& spec, const Int16* src, Int16* dst, int sf, UInt8* buffer);

/// The inverse real transform of the spectrum of `layout` into 16 values: StatusOk, StatusNoMemory, or nothing where a
/// value could leave 32 bits, having written nothing, for the 64-bit loop.
template <Layout layout>
std::optional<StatusCode> EightRealInverse(const Spec16& spec, const Int16* src, Int16* dst, int sf, UInt8* buffer);

}  // namespace vrks::fft::quad

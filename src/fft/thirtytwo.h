// The forward real transform of 64 values (order 6), 32 complex points held in registers from the load to the rounding
// store: the stages and roundings of the lanes' route through arrays, in the same order, so the same bits, with what
// order 6 fixes folded at compile time. Out of line, in a translation unit of their own, so that the code of the other
// transforms stays as it is.
#pragma once

#include "fft/fixed_vector.h"
#include "fft/integer.h"
#include "fft/transforms.h"

namespace vrks::fft::quad {

/// The forward real transform of 64 values into the whole spectrum of `layout`. 16-bit input keeps every value within
/// 32 bits, so this path never gives up on the data; it needs no work buffer, but a call without one takes a temporary
/// one all the same, which can fail: it then gives false, having written nothing, and the steps of the other orders
/// take the call over and report it.
template <Layout layout>
bool ThirtyTwoRealForward(const Spec16& spec, const Int16* src, Int16* dst, int sf, UInt8* buffer);

}  // namespace vrks::fft::quad

// What the FIR folder lends to the multi-rate set-up: the state header (state.h), the tap reductions (taps.h), the
// sliding and polyphase kernels with their output rules, and the single-rate set-up that a multi-rate state with both
// factors 1 falls back to. Unchecked but for what the single-rate calls check themselves.
#pragma once

#include "fir/kernels.h"
#include "fir/outputs.h"
#include "fir/polyphase.h"
#include "fir/state.h"
#include "fir/taps.h"
#include "vrks/status.h"

namespace vrks::fir {

/// Bytes of a single-rate state of the Float32, Float64 and ComplexFloat64 families.
Int64 SingleRateStateBytes32f(Int64 taps);
Int64 SingleRateStateBytes64f(Int64 taps);
Int64 SingleRateStateBytes64fc(Int64 taps);

/// The single-rate state of the taps and data types: as the single-rate Init and InitAlloc calls of those types.
StatusCode InitSingleRate(FIRState** state, const Float32* taps, int n, const Float32* dly, UInt8* buffer);
StatusCode InitSingleRate(FIRState** state, const Float32* taps, int n, const Int16* dly, UInt8* buffer);
StatusCode InitSingleRate(FIRState** state, const Float64* taps, int n, const Float64* dly, UInt8* buffer);
StatusCode InitSingleRate(FIRState** state, const Float64* taps, int n, const Float32* dly, UInt8* buffer);
StatusCode InitSingleRate(FIRState** state, const Float64* taps, int n, const Int32* dly, UInt8* buffer);
StatusCode InitSingleRate(FIRState** state, const Float64* taps, int n, const Int16* dly, UInt8* buffer);
StatusCode InitSingleRate(FIRState** state, const ComplexFloat64* taps, int n, const ComplexInt32* dly, UInt8* buffer);
StatusCode InitAllocSingleRate(FIRState** state, const Float32* taps, int n, const Float32* dly);
StatusCode InitAllocSingleRate(FIRState** state, const Float32* taps, int n, const Int16* dly);
StatusCode InitAllocSingleRate(FIRState** state, const Float64* taps, int n, const Float64* dly);
StatusCode InitAllocSingleRate(FIRState** state, const Float64* taps, int n, const Float32* dly);
StatusCode InitAllocSingleRate(FIRState** state, const Float64* taps, int n, const Int32* dly);
StatusCode InitAllocSingleRate(FIRState** state, const Float64* taps, int n, const Int16* dly);
StatusCode InitAllocSingleRate(FIRState** state, const ComplexFloat64* taps, int n, const ComplexInt32* dly);

}  // namespace vrks::fir

// What the generators of this folder share: constants, the phase write-back, the stores of a double sample, the
// range checks of the Q15 parameters and the life cycle of a state.
#pragma once

#include <cmath>

#include "common/memory.h"
#include "common/rounding.h"
#include "vrks/status.h"

namespace vrks::gen {

inline constexpr Float64 Pi = 3.141592653589793;
inline constexpr Float64 TwoPi = 6.283185307179586;
inline constexpr Float64 InverseTwoPi = 0.15915494309189535;
/// 2^-15, the value of one unit of a Q15 parameter.
inline constexpr Float64 Q15Unit = 3.0517578125e-05;

/// The phase of the sample after `len` samples of a wave that starts at `start`, reduced to [0, 2π) and rounded to the
/// caller's type P. A phase that leaves the range, or rounds up to 2π as a Float32 can, becomes 0, so that the next
/// call accepts it.
template <class P>
void AdvancePhase(P* phase, int len, Float64 rFreq, Float64 start) {
  const Float64 x = (Float64(len) * TwoPi) * rFreq + start;
  const Float64 k = std::floor(x * InverseTwoPi);  // In a double: it can reach 2^31.
  const Float64 p = x - k * TwoPi;
  P next = P(0);
  if (!(p < 0 || p >= TwoPi)) {
    next = P(p);
    if (Float64(next) >= TwoPi) next = P(0);
  }
  *phase = next;
}

/// A double sample as an element part of type T: rounded to a float, or saturated and truncated toward zero to Int16
/// (a NaN gives 0).
template <class T>
T StoreTruncated(Float64 v) {
  if constexpr (std::floating_point<T>) {
    return T(v);
  } else {
    return RoundSaturate<T, TowardZero>(v);
  }
}

/// ±0.5 and truncation, keeping the low 16 bits: the rounding of the Q15 generators, whose values lie within ±32767.
inline Int16 RoundHalfAwayLow16(Float64 v) { return Int16(AddHalfAndTruncate::ToInt32(v)); }

/// The checks of a Q15 magnitude, frequency and phase, with the statuses of one family.
struct Q15Statuses {
  StatusCode magnitude, frequency, phase;
};
inline StatusCode CheckQ15(Q15Statuses statuses, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15) {
  if (magn < 1) return statuses.magnitude;
  if (rFreqQ15 < 0 || rFreqQ15 > 16383) return statuses.frequency;
  if (phaseQ15 < 0 || phaseQ15 > 205886) return statuses.phase;
  return StatusOk;
}

/// A state of type S read from any address, or StatusWrongContextKind when its first word is not `kind`.
template <class S>
StatusCode ReadState(const void* state, UInt32 kind, S& into) {
  if (ReadUnaligned<UInt32>(state) != kind) return StatusWrongContextKind;
  into = ReadUnaligned<S>(state);
  return StatusOk;
}

/// Writes a state whose first member is its kind word, the kind last.
template <class S>
void WriteState(void* state, const S& from) {
  std::memcpy(AsBytes(state) + sizeof(UInt32), AsBytes(&from) + sizeof(UInt32), sizeof(S) - sizeof(UInt32));
  std::memcpy(state, &from, sizeof(UInt32));
}

// The life cycle of a state: `make(madeByInitAlloc)` builds its value, which is written with WriteState.

/// The size query of a state of `bytes`.
template <int bytes>
StatusCode StateSize(int* size) {
  if (size == nullptr) return StatusNullPointer;
  *size = bytes;
  return StatusOk;
}

/// Init: the pointer, then the parameters' status, then the state.
template <class S, class Make>
StatusCode InitState(S* state, StatusCode parameters, Make make) {
  if (state == nullptr) return StatusNullPointer;
  if (parameters != StatusOk) return parameters;
  WriteState(state, make(false));
  return StatusOk;
}

/// InitAlloc: the pointer, then the parameters' status, then a block of `bytes` holding the state.
template <class S, class Make>
StatusCode InitAllocState(S** state, Int64 bytes, StatusCode parameters, Make make) {
  if (state == nullptr) return StatusNullPointer;
  if (parameters != StatusOk) return parameters;
  Owned<UInt8> block(bytes);
  if (!block) return StatusNoMemory;
  WriteState(block.Get(), make(true));
  *state = reinterpret_cast<S*>(block.Release());
  return StatusOk;
}

/// Free: the pointer, then the kind. A state of type S with a madeByInitAlloc word is released only when InitAlloc
/// made it; one without is always released.
template <class S>
StatusCode ReleaseState(void* state, UInt32 kind) {
  if (state == nullptr) return StatusNullPointer;
  S value;
  if (StatusCode status = ReadState(state, kind, value)) return status;
  if constexpr (requires { value.madeByInitAlloc; }) {
    if (value.madeByInitAlloc != 1) return StatusOk;
  }
  vrkFree(state);
  return StatusOk;
}

}  // namespace vrks::gen

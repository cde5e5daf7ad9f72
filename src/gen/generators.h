// What the generators of this folder share: constants, the phase write-back, the stores of a double sample and the
// range checks of the Q15 parameters.
#pragma once

#include <cmath>

#include "common/complex.h"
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

/// Init, or InitAlloc's allocation of `bytes` and Init: the whole of a state's InitAlloc after its checks.
template <class S, class Build>
StatusCode InitAllocState(S** state, Int64 bytes, Build build) {
  Owned<UInt8> block(bytes);
  if (!block) return StatusNoMemory;
  build(block.Get());
  *state = reinterpret_cast<S*>(block.Release());
  return StatusOk;
}

}  // namespace vrks::gen

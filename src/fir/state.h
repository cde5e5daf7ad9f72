// The FIR state: its kinds, its header and the regions that follow it. Every state-based FIR call reads it through
// this header; the multi-rate set-up builds its kinds on the same header.
#pragma once

#include <cstddef>

#include "common/complex.h"
#include "common/memory.h"
#include "vrks/types.h"

struct FIRState;

namespace vrks::fir {

/// The kind word FInn: the letters F and I and two decimal digits, from the most significant byte down.
constexpr UInt32 Kind(int n) { return 0x46490000u | UInt32('0' + n / 10) << 8 | UInt32('0' + n % 10); }

/// One header for every kind. Regions are offsets from their field, so the header takes the same bytes on every
/// target; what a kind does not use stays zero.
struct Header {
  UInt32 kind;
  Int32 tapCount;
  Int32 upFactor, downFactor;
  Int32 upPhase, downPhase;
  Int32 delayIndex;   ///< Start of the history in the delay buffer.
  Int32 delayLength;  ///< History samples that the delay-line calls move.
  Int32 fftLength;    ///< L when the state filters long blocks by overlap-save, else -1.
  Int32 tapsExponent;
  Int32 roundMode;
  UInt32 allocated;        ///< 1 when InitAlloc made the block, which Free then releases.
  Offset<UInt8> taps;      ///< The taps reversed: taps[j] multiplies the sample j places after the oldest.
  Offset<UInt8> delay;     ///< The history, oldest first, from delayIndex on; also the ring of single-sample calls.
  Offset<UInt8> spectrum;  ///< The transform of the taps, zero-padded to L.
  Offset<UInt8> fftContext;
  Offset<UInt8> fftWork;
  Offset<UInt8> block;   ///< L values for one overlap-save block.
  Offset<UInt8> work;    ///< Room for the outputs of one in-place block.
  Offset<UInt8> taps16;  ///< The reversed taps again as Int16, for the integer kinds with 32-bit tap words.

  template <class T>
  T* Taps() {
    return reinterpret_cast<T*>(taps.Get());
  }
  template <class T>
  const T* Taps() const {
    return reinterpret_cast<const T*>(taps.Get());
  }
  template <class T>
  T* Delay() {
    return reinterpret_cast<T*>(delay.Get());
  }
  template <class T>
  const T* Delay() const {
    return reinterpret_cast<const T*>(delay.Get());
  }
  template <class T>
  T* Spectrum() {
    return reinterpret_cast<T*>(spectrum.Get());
  }
  template <class T>
  const T* Spectrum() const {
    return reinterpret_cast<const T*>(spectrum.Get());
  }
  template <class T>
  T* Block() {
    return reinterpret_cast<T*>(block.Get());
  }
  template <class T>
  const T* Taps16() const {
    return reinterpret_cast<const T*>(taps16.Get());
  }
  template <class T>
  T* Work() {
    return reinterpret_cast<T*>(work.Get());
  }
};
static_assert(sizeof(Header) <= 80);

inline Header* HeaderOf(FIRState* state) { return reinterpret_cast<Header*>(state); }
inline const Header* HeaderOf(const FIRState* state) { return reinterpret_cast<const Header*>(state); }

/// Whether the state's kind is one of `kinds`.
template <class... K>
bool IsKind(const FIRState* state, K... kinds) {
  const UInt32 kind = HeaderOf(state)->kind;
  return (... || (kind == UInt32(kinds)));
}

/// Samples of one in-place block.
inline constexpr size_t InPlaceBlock = 4096;

}  // namespace vrks::fir

// The multi-rate FIR states: sizes, set-up and the fall-back to a single-rate state when both factors are 1. The
// states share the header of the single-rate ones; the polyphase loop of the block calls needs only the reversed
// taps, the factors, the phases and a history of ceil(N/U) data samples. The size rules also pay for tables and
// staging areas that this layout does without; the slack stays unused.
#include <cstring>

#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/fir.h"
#include "vrks/firmulti.h"

namespace vrks::firmulti {
namespace {

using fir::Header;
using fir::Kind;

constexpr Int64 R16(Int64 bytes) { return (bytes + 15) & ~Int64{15}; }

/// The counts that the size rules use, from N, U and D.
struct Counts {
  Int64 n, up, down;
  Int64 History() const { return (n + up - 1) / up; }
  Int64 Span() const { return (3 * down + n + up - 1) / up * up; }
  Int64 Window() const { return Span() / up; }
  /// The buffer input limit: the first multiple of 4D above `bound`, plus 1, grown with the output count until that
  /// is a multiple of 4U (the float layouts), or without that step (the integer layouts).
  Int64 InputLimit(Int64 bound, bool grow) const {
    Int64 limit = (bound / (4 * down) + 1) * (4 * down) + 1;
    if (!grow) return limit;
    for (Int64 q = (History() + down - 1) / down * up; q % (4 * up) != 0; q += up) limit += down;
    return limit;
  }
  /// Whether the real float kinds take the phase-grouped layout: N / (3D + N) above 0.5 for U = 1, 0.3 otherwise.
  bool PhaseGrouped() const {
    const Float64 ratio = Float64(n) / Float64(3 * down + n);
    return ratio > (up == 1 ? 0.5 : 0.3);
  }
};

enum class Family { Real32, Real64, Complex32, Complex64, Int16Taps, ComplexInt16Taps };

Int64 MultiRateBytes(Family family, const Counts& c) {
  const Int64 n = c.n, u = c.up, l = c.Span(), h = c.History();
  switch (family) {
    case Family::Real32:
      if (c.PhaseGrouped()) {
        const Int64 limit = c.InputLimit(c.Window(), true);
        return R16(4 * n) + R16(4 * u + 4) + 16 * l + 4 * std::max<Int64>(4 * l, 4096) + R16(4 * (h + limit) + 4) + 128;
      } else {
        const Int64 limit = c.InputLimit(h, true);
        return R16(4 * n) + R16(16 * u + 4) + 16 * l + 4 * std::max<Int64>(8 * l, 4096) + R16(4 * (h + limit) + 4) +
               127;
      }
    case Family::Real64:
      if (c.PhaseGrouped()) {
        const Int64 limit = c.InputLimit(c.Window(), true);
        return R16(8 * n) + R16(4 * u + 4) + 32 * l + 8 * std::max<Int64>(4 * l, 4096) + R16(8 * (h + limit) + 8) + 127;
      } else {
        const Int64 limit = c.InputLimit(h, true);
        return R16(8 * n) + R16(16 * u + 4) + 32 * l + std::max<Int64>(32 * l, 32768) + R16(8 * (h + limit) + 8) + 127;
      }
    case Family::Complex32: {
      const Int64 limit = c.InputLimit(h, true);
      return R16(8 * n) + R16(16 * u + 4) + 32 * l + std::max<Int64>(32 * l, 32768) + R16(8 * (h + limit) + 8) + 127;
    }
    case Family::Complex64: {
      const Int64 limit = c.InputLimit(h, true);
      return 16 * n + R16(16 * u + 4) + 64 * l + std::max<Int64>(32 * l, 65536) + R16(16 * (h + limit) + 16) + 127;
    }
    case Family::Int16Taps: {
      const Int64 limit = c.InputLimit(h, false);
      return R16(4 * n) + R16(16 * u + 4) + 32 * l + R16(8 * l) + R16(2 * (h + limit) + 2) + 96;
    }
    case Family::ComplexInt16Taps: {
      const Int64 limit = c.InputLimit(h, false);
      return R16(8 * n) + R16(16 * u + 4) + 48 * l + R16(4 * (h + limit) + 4) + 96;
    }
  }
  return 0;
}

/// What a size query of a family reports; the real float families fall back to the single-rate size when both
/// factors are 1, and the 64fc state of Int32 data reports the larger of its two sizes then, since its Init builds
/// the single-rate state.
enum class Fallback { None, Real32, Real64, Complex64Larger };

Int64 QueryBytes(Family family, Fallback fallback, const Counts& c) {
  const bool single = c.up == 1 && c.down == 1;
  if (single && fallback == Fallback::Real32) return fir::SingleRateStateBytes32f(c.n);
  if (single && fallback == Fallback::Real64) return fir::SingleRateStateBytes64f(c.n);
  const Int64 bytes = MultiRateBytes(family, c);
  if (single && fallback == Fallback::Complex64Larger) return std::max(bytes, fir::SingleRateStateBytes64fc(c.n));
  return bytes;
}

template <Family F, Fallback B, Int64 Extra = 0>
StatusCode GetStateSize(int tapsLen, int upFactor, int downFactor, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (upFactor < 1 || downFactor < 1) return StatusBadMRFactor;
  const Int64 extra = Extra * tapsLen + (Extra != 0 ? 16 : 0);
  return ReportSize(QueryBytes(F, B, {tapsLen, upFactor, downFactor}) + extra, size);
}

/// The family, fall-back and element types of one multi-rate kind.
template <int K>
struct KindOf;
template <>
struct KindOf<3> {
  static constexpr Family F = Family::Real32;
  static constexpr Fallback B = Fallback::Real32;
};
template <>
struct KindOf<7> : KindOf<3> {};
template <>
struct KindOf<4> {
  static constexpr Family F = Family::Complex32;
  static constexpr Fallback B = Fallback::None;
};
template <>
struct KindOf<8> : KindOf<4> {};
template <>
struct KindOf<15> {
  static constexpr Family F = Family::Real64;
  static constexpr Fallback B = Fallback::Real64;
};
template <>
struct KindOf<19> : KindOf<15> {};
template <>
struct KindOf<23> : KindOf<15> {};
template <>
struct KindOf<27> : KindOf<15> {};
template <>
struct KindOf<16> {
  static constexpr Family F = Family::Complex64;
  static constexpr Fallback B = Fallback::None;
};
template <>
struct KindOf<20> : KindOf<16> {};
template <>
struct KindOf<28> : KindOf<16> {};
template <>
struct KindOf<24> {
  static constexpr Family F = Family::Complex64;
  static constexpr Fallback B = Fallback::Complex64Larger;
};
template <>
struct KindOf<11> {
  static constexpr Family F = Family::Int16Taps;
  static constexpr Fallback B = Fallback::None;
};
template <>
struct KindOf<30> : KindOf<11> {};
template <>
struct KindOf<32> : KindOf<11> {};
template <>
struct KindOf<12> {
  static constexpr Family F = Family::ComplexInt16Taps;
  static constexpr Fallback B = Fallback::None;
};

StatusCode CheckRates(int tapsLen, int up, int upPhase, int down, int downPhase) {
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (up < 1 || down < 1) return StatusBadMRFactor;
  if (upPhase < 0 || upPhase >= up || downPhase < 0 || downPhase >= down) return StatusBadMRPhase;
  return StatusOk;
}

/// The tables of the size rules address positions up to 4·D·U + Pd in 32 bits; a state beyond them is refused.
bool PositionsFit(int up, int down, int downPhase) { return 4 * Int64{down} * up + downPhase < 0x7fffffff; }

/// Lays out a multi-rate state at `memory` rounded up to 16: header, reversed taps of TapBytes each, a history of H
/// data samples, and a work area of InPlaceBlock data samples for the float kinds. The kind is written last, by
/// the caller.
Header* Lay(UInt8* memory, size_t tapBytes, size_t sampleBytes, bool work, int n, int up, int upPhase, int down,
            int downPhase, bool allocated) {
  UInt8* start = AlignedAs<UInt8>(memory, 16);
  std::memset(start, 0, sizeof(Header));
  Header* header = reinterpret_cast<Header*>(start);
  const Int64 history = (Int64{n} + up - 1) / up;
  UInt8* at = start + sizeof(Header);
  header->taps.Set(at);
  at += R16(Int64(tapBytes) * n);
  header->delay.Set(at);
  Zero(at, size_t(Int64(sampleBytes) * history));
  at += R16(Int64(sampleBytes) * history);
  if (work) header->work.Set(at);
  header->tapCount = n;
  header->upFactor = up;
  header->downFactor = down;
  header->upPhase = upPhase;
  header->downPhase = downPhase;
  header->delayLength = Int32(history);
  header->fftLength = -1;
  header->allocated = allocated;
  return header;
}

/// The caller's delay line, newest first, into the history, oldest first.
template <class D>
void LoadHistory(Header* header, const D* dly) {
  if (dly == nullptr) return;
  D* history = header->Delay<D>();
  const int h = header->delayLength;
  for (int k = 0; k < h; ++k) history[k] = dly[h - 1 - k];
}

/// Builds a float or complex multi-rate state of kind K with taps of type W (stored reversed).
template <int K, class W, class D>
void BuildFloat(FIRState** state, UInt8* memory, const W* taps, int n, int up, int upPhase, int down, int downPhase,
                const D* dly, bool allocated) {
  Header* header = Lay(memory, sizeof(W), sizeof(D), true, n, up, upPhase, down, downPhase, allocated);
  W* r = header->Taps<W>();
  for (int k = 0; k < n; ++k) r[k] = taps[n - 1 - k];
  LoadHistory(header, dly);
  header->kind = Kind(K);
  *state = reinterpret_cast<FIRState*>(header);
}

template <int K, class W, class D>
StatusCode Init(FIRState** state, const W* taps, int tapsLen, int up, int upPhase, int down, int downPhase,
                const D* dly, UInt8* buffer) {
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  using Info = KindOf<K>;
  if (QueryBytes(Info::F, Info::B, {tapsLen, up, down}) > MaxBytes) return StatusNoMemory;
  if constexpr (Info::B != Fallback::None) {
    if (up == 1 && down == 1) return fir::InitSingleRate(state, taps, tapsLen, dly, buffer);
  }
  if (!PositionsFit(up, down, downPhase)) {
    *state = nullptr;
    return StatusNoMemory;
  }
  BuildFloat<K>(state, buffer, taps, tapsLen, up, upPhase, down, downPhase, dly, false);
  return StatusOk;
}

template <int K, class W, class D>
StatusCode InitAlloc(FIRState** state, const W* taps, int tapsLen, int up, int upPhase, int down, int downPhase,
                     const D* dly) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  using Info = KindOf<K>;
  const Int64 bytes = QueryBytes(Info::F, Info::B, {tapsLen, up, down});
  if (bytes > MaxBytes) return StatusNoMemory;
  if constexpr (Info::B != Fallback::None) {
    if (up == 1 && down == 1) return fir::InitAllocSingleRate(state, taps, tapsLen, dly);
  }
  if (!PositionsFit(up, down, downPhase)) {
    *state = nullptr;
    return StatusNoMemory;
  }
  Owned<UInt8> block(bytes);
  if (!block) {
    *state = nullptr;
    return StatusNoMemory;
  }
  BuildFloat<K>(state, block.Release(), taps, tapsLen, up, upPhase, down, downPhase, dly, true);
  return StatusOk;
}

/// The integer kinds: Int16 taps (FI30, FI32) by the Int16 rule, Int32 and float taps into 32-bit words by the
/// multi-rate rules; the history in Int16 or ComplexInt16 samples.
template <int K, class Tap, class D>
void BuildInt(FIRState** state, UInt8* memory, const Tap* taps, int n, int tapsFactor, int up, int upPhase, int down,
              int downPhase, const D* dly, bool allocated, int roundMode = 0) {
  constexpr size_t TapBytes = std::is_same_v<Tap, Int16> ? 2 : 4 * PartCount<Tap>;
  Header* header = Lay(memory, TapBytes, sizeof(D), false, n, up, upPhase, down, downPhase, allocated);
  if constexpr (std::is_same_v<Tap, Int16>) {
    const int shift = fir::ReduceInt16(taps, size_t(n), header->Taps<Int16>() + (n - 1), -1);
    header->tapsExponent = fir::AddExponent(tapsFactor, shift);
  } else {
    header->tapsExponent = fir::ReduceToWords(taps, size_t(n), tapsFactor, 32, true, header->Taps<Int32>());
  }
  header->roundMode = roundMode;
  LoadHistory(header, dly);
  if (K == 32) header->delayLength = 0;
  header->kind = Kind(K);
  *state = reinterpret_cast<FIRState*>(header);
}

/// The float-tap forms of the integer kinds size their state with room for the converted taps.
template <class Tap>
constexpr Int64 ExtraBytes() {
  return std::floating_point<Part<Tap>> ? 4 * Int64{PartCount<Tap>} : 0;
}

template <int K, class Tap, class D>
StatusCode InitIntBody(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, int up, int upPhase, int down,
                       int downPhase, const D* dly, UInt8* buffer) {
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  const Int64 extra = ExtraBytes<Tap>() * tapsLen + (ExtraBytes<Tap>() != 0 ? 16 : 0);
  if (MultiRateBytes(KindOf<K>::F, {tapsLen, up, down}) + extra > MaxBytes) return StatusNoMemory;
  if (!PositionsFit(up, down, downPhase)) {
    *state = nullptr;
    return StatusNoMemory;
  }
  BuildInt<K>(state, buffer, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, dly, false);
  return StatusOk;
}

template <int K, class Tap, class D>
StatusCode InitInt(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, int up, int upPhase, int down,
                   int downPhase, const D* dly, UInt8* buffer) {
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  return InitIntBody<K>(state, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, dly, buffer);
}

template <int K, class Tap, class D>
StatusCode InitIntFloat(FIRState** state, const Tap* taps, int tapsLen, int up, int upPhase, int down, int downPhase,
                        const D* dly, UInt8* buffer) {
  if (AnyNull(state, buffer, taps)) return StatusNullPointer;
  return InitIntBody<K>(state, taps, tapsLen, 0, up, upPhase, down, downPhase, dly, buffer);
}

template <int K, class Tap, class D>
StatusCode InitAllocIntBody(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, int up, int upPhase,
                            int down, int downPhase, const D* dly) {
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  const Int64 extra = ExtraBytes<Tap>() * tapsLen + (ExtraBytes<Tap>() != 0 ? 16 : 0);
  const Int64 bytes = MultiRateBytes(KindOf<K>::F, {tapsLen, up, down}) + extra;
  if (bytes > MaxBytes) return StatusNoMemory;
  if (!PositionsFit(up, down, downPhase)) {
    *state = nullptr;
    return StatusNoMemory;
  }
  Owned<UInt8> block(bytes);
  if (!block) {
    *state = nullptr;
    return StatusNoMemory;
  }
  BuildInt<K>(state, block.Release(), taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, dly, true);
  return StatusOk;
}

template <int K, class Tap, class D>
StatusCode InitAllocInt(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, int up, int upPhase, int down,
                        int downPhase, const D* dly) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  return InitAllocIntBody<K>(state, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, dly);
}

/// The float-tap InitAlloc forms size first, then check the taps and the state pointer.
template <int K, class Tap, class D>
StatusCode InitAllocIntFloat(FIRState** state, const Tap* taps, int tapsLen, int up, int upPhase, int down,
                             int downPhase, const D* dly) {
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (up < 1 || down < 1) return StatusBadMRFactor;
  if (AnyNull(taps, state)) return StatusNullPointer;
  return InitAllocIntBody<K>(state, taps, tapsLen, 0, up, upPhase, down, downPhase, dly);
}

// Streams, which keep no history.

StatusCode StreamGetStateSize32f(int tapsLen, int upFactor, int downFactor, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (upFactor < 1 || downFactor < 1) return StatusBadMRFactor;
  return ReportSize(fir::SingleRateStateBytes32f(tapsLen), size);
}

/// The single-rate 32f state of the taps, with the stream kind, factors and phases written over it.
StatusCode StreamInit32f(FIRState** state, const Float32* taps, int tapsLen, int up, int upPhase, int down,
                         int downPhase, UInt8* buffer) {
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  if (StatusCode status = fir::InitSingleRate(state, taps, tapsLen, static_cast<const Float32*>(nullptr), buffer)) {
    return status;
  }
  Header* header = fir::HeaderOf(*state);
  header->upFactor = up;
  header->downFactor = down;
  header->upPhase = upPhase;
  header->downPhase = downPhase;
  header->kind = Kind(34);
  return StatusOk;
}

StatusCode StreamInitAlloc32f(FIRState** state, const Float32* taps, int tapsLen, int up, int upPhase, int down,
                              int downPhase) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  const Int64 bytes = fir::SingleRateStateBytes32f(tapsLen);
  if (bytes > MaxBytes) return StatusNoMemory;
  Owned<UInt8> block(bytes);
  if (!block) return StatusNoMemory;
  if (StatusCode status = StreamInit32f(state, taps, tapsLen, up, upPhase, down, downPhase, block.Get())) {
    return status;
  }
  fir::HeaderOf(*state)->allocated = 1;
  block.Release();
  return StatusOk;
}

/// The Int16 stream is sized as the integer layout with 16-bit taps.
Int64 Stream16sBytes(const Counts& c) { return MultiRateBytes(Family::Int16Taps, c) - R16(4 * c.n) + R16(2 * c.n); }

StatusCode StreamGetStateSize16s(int tapsLen, int upFactor, int downFactor, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (upFactor < 1 || downFactor < 1) return StatusBadMRFactor;
  return ReportSize(Stream16sBytes({tapsLen, upFactor, downFactor}), size);
}

StatusCode StreamInit16sBody(FIRState** state, const Int16* taps, int tapsLen, int tapsFactor, int up, int upPhase,
                             int down, int downPhase, int rndMode, UInt8* buffer, bool allocate) {
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  if (rndMode < 0 || rndMode > 2) return StatusBadRoundMode;
  const Int64 bytes = Stream16sBytes({tapsLen, up, down});
  if (bytes > MaxBytes) return StatusNoMemory;
  if (!PositionsFit(up, down, downPhase)) {
    *state = nullptr;
    return StatusNoMemory;
  }
  Owned<UInt8> block(allocate ? bytes : 0);
  if (allocate && !block) return StatusNoMemory;
  BuildInt<32>(state, allocate ? block.Release() : buffer, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase,
               static_cast<const Int16*>(nullptr), allocate, rndMode);
  return StatusOk;
}

StatusCode StreamInit16s(FIRState** state, const Int16* taps, int tapsLen, int tapsFactor, int up, int upPhase,
                         int down, int downPhase, int rndMode, UInt8* buffer) {
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  return StreamInit16sBody(state, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, rndMode, buffer, false);
}

StatusCode StreamInitAlloc16s(FIRState** state, const Int16* taps, int tapsLen, int tapsFactor, int up, int upPhase,
                              int down, int downPhase, int rndMode) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  return StreamInit16sBody(state, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, rndMode, nullptr, true);
}

}  // namespace
}  // namespace vrks::firmulti

using namespace vrks::firmulti;

VRKS_ENTRY(vrksFIRMRGetStateSize_32f, GetStateSize<Family::Real32, Fallback::Real32>);
VRKS_ENTRY(vrksFIRMRGetStateSize32f_16s, GetStateSize<Family::Real32, Fallback::Real32>);
VRKS_ENTRY(vrksFIRMRGetStateSize_64f, GetStateSize<Family::Real64, Fallback::Real64>);
VRKS_ENTRY(vrksFIRMRGetStateSize64f_16s, GetStateSize<Family::Real64, Fallback::Real64>);
VRKS_ENTRY(vrksFIRMRGetStateSize64f_32f, GetStateSize<Family::Real64, Fallback::Real64>);
VRKS_ENTRY(vrksFIRMRGetStateSize64f_32s, GetStateSize<Family::Real64, Fallback::Real64>);
VRKS_ENTRY(vrksFIRMRGetStateSize_32fc, GetStateSize<Family::Complex32, Fallback::None>);
VRKS_ENTRY(vrksFIRMRGetStateSize32fc_16sc, GetStateSize<Family::Complex32, Fallback::None>);
VRKS_ENTRY(vrksFIRMRGetStateSize_64fc, GetStateSize<Family::Complex64, Fallback::None>);
VRKS_ENTRY(vrksFIRMRGetStateSize64fc_16sc, GetStateSize<Family::Complex64, Fallback::None>);
VRKS_ENTRY(vrksFIRMRGetStateSize64fc_32fc, GetStateSize<Family::Complex64, Fallback::None>);
VRKS_ENTRY(vrksFIRMRGetStateSize64fc_32sc, GetStateSize<Family::Complex64, Fallback::Complex64Larger>);
VRKS_ENTRY(vrksFIRMRGetStateSize32s_16s, GetStateSize<Family::Int16Taps, Fallback::None>);
VRKS_ENTRY(vrksFIRMRGetStateSize_16s, GetStateSize<Family::Int16Taps, Fallback::None>);
VRKS_ENTRY(vrksFIRMRGetStateSize32s_16s32f, GetStateSize<Family::Int16Taps, Fallback::None, 4>);
VRKS_ENTRY(vrksFIRMRGetStateSize32sc_16sc, GetStateSize<Family::ComplexInt16Taps, Fallback::None>);
VRKS_ENTRY(vrksFIRMRGetStateSize32sc_16sc32fc, GetStateSize<Family::ComplexInt16Taps, Fallback::None, 8>);

VRKS_ENTRY(vrksFIRMRInit_32f, Init<3>);
VRKS_ENTRY(vrksFIRMRInitAlloc_32f, InitAlloc<3>);
VRKS_ENTRY(vrksFIRMRInit32f_16s, Init<7>);
VRKS_ENTRY(vrksFIRMRInitAlloc32f_16s, InitAlloc<7>);
VRKS_ENTRY(vrksFIRMRInit_32fc, Init<4>);
VRKS_ENTRY(vrksFIRMRInitAlloc_32fc, InitAlloc<4>);
VRKS_ENTRY(vrksFIRMRInit32fc_16sc, Init<8>);
VRKS_ENTRY(vrksFIRMRInitAlloc32fc_16sc, InitAlloc<8>);
VRKS_ENTRY(vrksFIRMRInit_64f, Init<15>);
VRKS_ENTRY(vrksFIRMRInitAlloc_64f, InitAlloc<15>);
VRKS_ENTRY(vrksFIRMRInit64f_32f, Init<19>);
VRKS_ENTRY(vrksFIRMRInitAlloc64f_32f, InitAlloc<19>);
VRKS_ENTRY(vrksFIRMRInit64f_32s, Init<23>);
VRKS_ENTRY(vrksFIRMRInitAlloc64f_32s, InitAlloc<23>);
VRKS_ENTRY(vrksFIRMRInit64f_16s, Init<27>);
VRKS_ENTRY(vrksFIRMRInitAlloc64f_16s, InitAlloc<27>);
VRKS_ENTRY(vrksFIRMRInit_64fc, Init<16>);
VRKS_ENTRY(vrksFIRMRInitAlloc_64fc, InitAlloc<16>);
VRKS_ENTRY(vrksFIRMRInit64fc_32fc, Init<20>);
VRKS_ENTRY(vrksFIRMRInitAlloc64fc_32fc, InitAlloc<20>);
VRKS_ENTRY(vrksFIRMRInit64fc_32sc, Init<24>);
VRKS_ENTRY(vrksFIRMRInitAlloc64fc_32sc, InitAlloc<24>);
VRKS_ENTRY(vrksFIRMRInit64fc_16sc, Init<28>);
VRKS_ENTRY(vrksFIRMRInitAlloc64fc_16sc, InitAlloc<28>);
VRKS_ENTRY(vrksFIRMRInit32s_16s, InitInt<11>);
VRKS_ENTRY(vrksFIRMRInitAlloc32s_16s, InitAllocInt<11>);
VRKS_ENTRY(vrksFIRMRInit32s_16s32f, InitIntFloat<11>);
VRKS_ENTRY(vrksFIRMRInitAlloc32s_16s32f, InitAllocIntFloat<11>);
VRKS_ENTRY(vrksFIRMRInit32sc_16sc, InitInt<12>);
VRKS_ENTRY(vrksFIRMRInitAlloc32sc_16sc, InitAllocInt<12>);
VRKS_ENTRY(vrksFIRMRInit32sc_16sc32fc, InitIntFloat<12>);
VRKS_ENTRY(vrksFIRMRInitAlloc32sc_16sc32fc, InitAllocIntFloat<12>);
VRKS_ENTRY(vrksFIRMRInit_16s, InitInt<30>);
VRKS_ENTRY(vrksFIRMRInitAlloc_16s, InitAllocInt<30>);

VRKS_ENTRY(vrksFIRMRStreamGetStateSize_32f, StreamGetStateSize32f);
VRKS_ENTRY(vrksFIRMRStreamInit_32f, StreamInit32f);
VRKS_ENTRY(vrksFIRMRStreamInitAlloc_32f, StreamInitAlloc32f);
VRKS_ENTRY(vrksFIRMRStreamGetStateSize_16s, StreamGetStateSize16s);
VRKS_ENTRY(vrksFIRMRStreamInit_16s, StreamInit16s);
VRKS_ENTRY(vrksFIRMRStreamInitAlloc_16s, StreamInitAlloc16s);

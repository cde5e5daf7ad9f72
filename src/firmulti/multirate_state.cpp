// The multi-rate FIR states: sizes, set-up and the fall-back to a single-rate state when both factors are 1. The
// states share the header of the single-rate ones; the polyphase loop of the block calls needs only the reversed
// taps, the factors, the phases and a history of ceil(N/U) data samples. The size rules also pay for tables and
// staging areas that this layout does without; the slack stays unused.
#include <cstring>

#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/fir.h"
#include "firmulti/multirate.h"
#include "vrks/firmulti.h"

namespace vrks::firmulti {
namespace {

/// Calls `build(memory, allocated)` on the caller's buffer, or on a block of `bytes` of its own when `buffer` is null
/// (InitAlloc). Positions beyond 32 bits, or a block that cannot be had, leave *state null.
template <class Build>
StatusCode Place(FIRState** state, Int64 bytes, int up, int down, int downPhase, UInt8* buffer, Build build) {
  // The test comes before the choice of memory, so a caller's buffer is refused as well. With U =
  // D = 30000, 4·D·U is 3.6e9, above 0x7fffffff, even for a single tap. The size queries make no
  // such test, so a reported size does not promise that the set-up succeeds.
  if (!PositionsFit(up, down, downPhase)) {
    *state = nullptr;
    return StatusNoMemory;
  }
  // A block is only wanted when there is no caller's buffer; the zero goes with the test below,
  // which looks at the block only in the other case.
  Owned<UInt8> block(buffer ? 0 : bytes);
  if (!buffer && !block) {
    *state = nullptr;
    return StatusNoMemory;
  }
  // Release hands the block over to the state, so it must come after the last check that can fail;
  // `build` reports no status. The second argument ends up in the header's `allocated` field and
  // tells an own block from a caller's buffer.
  build(buffer ? buffer : block.Release(), buffer == nullptr);
  return StatusOk;
}

/// The float kinds after the pointer checks, into `buffer` or (null) a block of their own.
template <int K, class W, class D>
StatusCode SetUpFloat(FIRState** state, const W* taps, int tapsLen, int up, int upPhase, int down, int downPhase,
                      const D* dly, UInt8* buffer) {
  // Length and factors are checked first because the size rules divide by U and D.
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  using Info = KindOf<K>;
  // The same rule as in GetStateSize, so a buffer of the reported size matches what is built here.
  // With a caller's buffer the value serves only for the limit test below; the buffer's real
  // length is not known here.
  const Int64 bytes = QueryBytes(Info::F, Info::B, {tapsLen, up, down});
  // Unlike the refusals in Place, this return leaves *state as it was.
  if (bytes > MaxBytes) return StatusNoMemory;
  // A compile-time choice: kinds without a fall-back never instantiate the single-rate calls and
  // build a multi-rate state even for U = D = 1. Kind 24 is the one 64fc kind that takes this
  // branch, which is why its size query covers both layouts.
  if constexpr (Info::B != Fallback::None) {
    if (up == 1 && down == 1) {
      return buffer ? fir::InitSingleRate(state, taps, tapsLen, dly, buffer)
                    : fir::InitAllocSingleRate(state, taps, tapsLen, dly);
    }
  }
  // Capturing by reference is fine, since Place runs the lambda before it returns and does not
  // keep it.
  return Place(state, bytes, up, down, downPhase, buffer, [&](UInt8* memory, bool allocated) {
    BuildFloat<K>(state, memory, taps, tapsLen, up, upPhase, down, downPhase, dly, allocated);
  });
}

template <int K, class W, class D>
StatusCode Init(FIRState** state, const W* taps, int tapsLen, int up, int upPhase, int down, int downPhase,
                const D* dly, UInt8* buffer) {
  // The null test on `buffer` is more than an argument check: SetUpFloat takes a null buffer as
  // the request to allocate. `dly` is left out on purpose, because a null delay line is accepted
  // and leaves the multi-rate history at zero.
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  return SetUpFloat<K>(state, taps, tapsLen, up, upPhase, down, downPhase, dly, buffer);
}

template <int K, class W, class D>
StatusCode InitAlloc(FIRState** state, const W* taps, int tapsLen, int up, int upPhase, int down, int downPhase,
                     const D* dly) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  // The null buffer selects the allocating path.
  return SetUpFloat<K>(state, taps, tapsLen, up, upPhase, down, downPhase, dly, nullptr);
}

/// The integer kinds: Int16 taps (FI30, FI32) by the Int16 rule, Int32 and float taps into 32-bit words by the
/// multi-rate rules; the history in Int16 or ComplexInt16 samples.
template <int K, class Tap, class D>
void BuildInt(FIRState** state, UInt8* memory, const Tap* taps, int n, int tapsFactor, int up, int upPhase, int down,
              int downPhase, const D* dly, bool allocated, int roundMode = 0) {
  // Bytes per stored tap, not per given tap: Int16 taps stay at 2, all others become one 32-bit
  // word per part, whatever type they came in.
  constexpr size_t TapBytes = std::is_same_v<Tap, Int16> ? 2 : 4 * PartCount<Tap>;
  // The integer kinds get no work area, hence the false.
  Header* header = Lay(memory, TapBytes, sizeof(D), false, n, up, upPhase, down, downPhase, allocated);
  if constexpr (std::is_same_v<Tap, Int16>) {
    // The output starts at the last slot and runs with step -1, which stores the taps reversed: of
    // four taps, tap 0 lands in slot 3 and tap 3 in slot 0.
    const int shift = fir::ReduceInt16(taps, size_t(n), header->Taps<Int16>() + (n - 1), -1);
    // The shift made while reducing the taps is combined with the caller's factor, so the stored
    // exponent belongs to the stored taps and not to the given ones.
    header->tapsExponent = fir::AddExponent(tapsFactor, shift);
  } else {
    header->tapsExponent = fir::ReduceToWords(taps, size_t(n), tapsFactor, 32, true, header->Taps<Int32>());
  }
  header->roundMode = roundMode;
  // Needs the delayLength that Lay has set. With N = 10 and U = 4 the history holds 3 samples, and
  // dly[0], the newest, goes to history[2].
  LoadHistory(header, dly);
  // Kind 32 is the Int16 stream. Lay has still reserved and zeroed the history, so the layout
  // stays that of the other integer kinds; only the length is cleared, and only after LoadHistory
  // has read it.
  if (K == 32) header->delayLength = 0;
  header->kind = Kind(K);
  *state = reinterpret_cast<FIRState*>(header);
}

/// The float-tap forms of the integer kinds size their state with room for the converted taps.
template <class Tap>
constexpr Int64 ExtraBytes() {
  // Must agree with the `Extra` argument of the matching GetStateSize entries: 4 for real float
  // taps, 8 for complex ones.
  return std::floating_point<Part<Tap>> ? 4 * Int64{PartCount<Tap>} : 0;
}

/// The integer kinds after the pointer checks, into `buffer` or (null) a block of their own.
template <int K, class Tap, class D>
StatusCode SetUpInt(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, int up, int upPhase, int down,
                    int downPhase, const D* dly, UInt8* buffer) {
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  // The same sum as in GetStateSize: 10 real float taps add 4·10 + 16 = 56 bytes, and integer taps
  // add none.
  const Int64 extra = ExtraBytes<Tap>() * tapsLen + (ExtraBytes<Tap>() != 0 ? 16 : 0);
  // No fall-back is consulted, since the integer kinds have none; U = D = 1 gives a multi-rate
  // state too.
  const Int64 bytes = MultiRateBytes(KindOf<K>::F, {tapsLen, up, down}) + extra;
  if (bytes > MaxBytes) return StatusNoMemory;
  return Place(state, bytes, up, down, downPhase, buffer, [&](UInt8* memory, bool allocated) {
    BuildInt<K>(state, memory, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, dly, allocated);
  });
}

template <int K, class Tap, class D>
StatusCode InitInt(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, int up, int upPhase, int down,
                   int downPhase, const D* dly, UInt8* buffer) {
  // As in Init, a null buffer must stop here, or SetUpInt would allocate.
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  return SetUpInt<K>(state, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, dly, buffer);
}

template <int K, class Tap, class D>
StatusCode InitIntFloat(FIRState** state, const Tap* taps, int tapsLen, int up, int upPhase, int down, int downPhase,
                        const D* dly, UInt8* buffer) {
  if (AnyNull(state, buffer, taps)) return StatusNullPointer;
  // Float taps come without a scale factor, so 0 is passed and the stored exponent comes from the
  // reduction alone.
  return SetUpInt<K>(state, taps, tapsLen, 0, up, upPhase, down, downPhase, dly, buffer);
}

template <int K, class Tap, class D>
StatusCode InitAllocInt(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, int up, int upPhase, int down,
                        int downPhase, const D* dly) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  return SetUpInt<K>(state, taps, tapsLen, tapsFactor, up, upPhase, down, downPhase, dly, nullptr);
}

/// The float-tap InitAlloc forms size first, then check the taps and the state pointer.
template <int K, class Tap, class D>
StatusCode InitAllocIntFloat(FIRState** state, const Tap* taps, int tapsLen, int up, int upPhase, int down,
                             int downPhase, const D* dly) {
  // These tests run before the null test, so null taps with a length of 0 report the length, where
  // InitAllocInt would report the null pointer. SetUpInt repeats them and adds the phases.
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (up < 1 || down < 1) return StatusBadMRFactor;
  if (AnyNull(taps, state)) return StatusNullPointer;
  return SetUpInt<K>(state, taps, tapsLen, 0, up, upPhase, down, downPhase, dly, nullptr);
}

// Streams, which keep no history.

StatusCode StreamGetStateSize32f(int tapsLen, int upFactor, int downFactor, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (upFactor < 1 || downFactor < 1) return StatusBadMRFactor;
  // The factors are checked but do not enter the size, because StreamInit32f builds a plain
  // single-rate state.
  return ReportSize(fir::SingleRateStateBytes32f(tapsLen), size);
}

/// The single-rate 32f state of the taps, with the stream kind, factors and phases written over it.
StatusCode StreamInit32f(FIRState** state, const Float32* taps, int tapsLen, int up, int upPhase, int down,
                         int downPhase, UInt8* buffer) {
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  // The typed null means no delay line and lets the sample type be deduced.
  if (StatusCode status = fir::InitSingleRate(state, taps, tapsLen, static_cast<const Float32*>(nullptr), buffer)) {
    return status;
  }
  // From here on only header fields change; taps and layout stay as the single-rate set-up left
  // them. The kind must be replaced after that call, which would otherwise overwrite it.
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
  // The block keeps ownership during the set-up, so a failure here releases the memory on return.
  if (StatusCode status = StreamInit32f(state, taps, tapsLen, up, upPhase, down, downPhase, block.Get())) {
    return status;
  }
  // StreamInit32f treats the block as a caller's buffer, so the mark for own memory has to be
  // added afterwards.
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
  // For 10 taps, U = 2 and D = 3 the integer layout takes 1040 bytes, of which R16(40) = 48 are
  // taps; 16-bit taps need R16(20) = 32, so 1024 is reported.
  return ReportSize(Stream16sBytes({tapsLen, upFactor, downFactor}), size);
}

StatusCode StreamInit16sBody(FIRState** state, const Int16* taps, int tapsLen, int tapsFactor, int up, int upPhase,
                             int down, int downPhase, int rndMode, UInt8* buffer, bool allocate) {
  if (StatusCode status = CheckRates(tapsLen, up, upPhase, down, downPhase)) return status;
  // Modes 0 to 2 are accepted, and the value is kept in the header's roundMode.
  if (rndMode < 0 || rndMode > 2) return StatusBadRoundMode;
  const Int64 bytes = Stream16sBytes({tapsLen, up, down});
  if (bytes > MaxBytes) return StatusNoMemory;
  if (!PositionsFit(up, down, downPhase)) {
    *state = nullptr;
    return StatusNoMemory;
  }
  Owned<UInt8> block(allocate ? bytes : 0);
  // *state keeps its old value here, whereas Place sets it to null when its allocation fails.
  if (allocate && !block) return StatusNoMemory;
  // `allocate` also serves as the header's ownership mark. The typed null fixes the sample type as
  // Int16.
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

// The arguments of each size query must match KindOf for the kind its Init uses, since one sizes
// the buffer that the other fills. The sample type does not enter the size, so entries that differ
// only in it share an instance.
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

// Only the kind is given; tap and sample types are deduced from the entry's signature. The number
// must be the one whose KindOf describes those types.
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
// Shares kind 11 with the Int32-tap form, because both store 32-bit words and differ only in how
// the taps are converted.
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

// The states with 16-bit integer taps and an exponent, and the two single-rate stream states: sizes, set-up, taps
// and history.
#include <cstring>

#include "common/checks.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "fir/family.h"
#include "fir/state.h"
#include "fir/taps.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

// Region sizes go through this: 10 bytes become 16, 32 stay 32. The header's 80 bytes are a
// multiple of 16 as well, so once the start of a state is aligned, every region in it starts on a
// 16-byte boundary.
constexpr Int64 Round16(Int64 bytes) { return AlignUp<Int64>(bytes, 16); }

/// The regions of a 16-bit-tap state after its 80-byte header: taps, delay buffer, 16-bit taps copy, work area.
struct IntLayout {
  // Sizes in bytes, in the order in which Lay places the regions; 0 means that the kind has no
  // such region and the header's reference to it stays unset.
  Int64 taps, delay, copy, work;
  // The 80 must match sizeof(Header), by which Lay steps over the header. With 5 taps, LayoutFI29
  // gives 16 + 48 + 48 + 16384 + 80 = 16576. The bytes lost in aligning the start are not
  // included; callers add 16 for them.
  Int64 Bytes() const { return taps + delay + copy + work + 80; }
};

/// The layouts of the kinds with Int16 taps (FI29), Int32 tap words (FI09), complex ones (FI10) and the stream.
IntLayout LayoutFI29(Int64 n) { return {Round16(2 * n), AlignUp<Int64>(6 * n + 8, 16), Round16(8 * n), 16384}; }
// The 6n + 8 delay bytes hold 3n + 4 Int16 samples, the count that Build<9> clears. Changing one
// means changing the other.
IntLayout LayoutFI09(Int64 n) { return {Round16(4 * n), AlignUp<Int64>(6 * n + 8, 16), Round16(8 * n), 16384}; }
// Each tap is a pair of Int32 words and each history sample a pair of Int16, hence 3n + 4 samples
// in 12n + 16 bytes. There is no 16-bit copy, so StoreWords skips that step for this kind.
IntLayout LayoutFI10(Int64 n) { return {Round16(8 * n), AlignUp<Int64>(12 * n + 16, 16), 0, 16384}; }
IntLayout LayoutFI31(Int64 n) { return {Round16(2 * n), 0, 0, 0}; }

/// Sets out the header and regions of a 16-bit-tap state at `memory` rounded up to 16. The kind is written last.
Header* Lay(UInt8* memory, const IntLayout& layout, int n, bool allocated) {
  // The start may move up by as much as 15 bytes, which the extra 16 in the size checks and
  // reported sizes covers.
  UInt8* start = AlignedAs<UInt8>(memory, 16);
  // Clearing comes first: fields not set below, such as delayIndex and the references to absent
  // regions, must read as zero. StoreTaps and StoreWords test taps16 to learn whether there is a
  // copy to fill.
  std::memset(start, 0, sizeof(Header));
  Header* header = reinterpret_cast<Header*>(start);
  UInt8* at = start + sizeof(Header);
  header->taps.Set(at);
  at += layout.taps;
  // An absent region has size 0, so stepping `at` past it moves nothing and the next region
  // follows directly.
  if (layout.delay != 0) header->delay.Set(at);
  at += layout.delay;
  if (layout.copy != 0) header->taps16.Set(at);
  at += layout.copy;
  if (layout.work != 0) header->work.Set(at);
  header->tapCount = n;
  header->delayLength = n;
  header->fftLength = -1;
  header->allocated = allocated;
  return header;
}

// Taps into a state, reversed: r[j] from the caller's tap N-1-j. Each returns the taps exponent.

Int32 StoreTaps(Header* header, const Int16* taps, int n, int tapsFactor) {
  // Writing starts at the last slot and goes down, so the caller's tap 0 lands in r[N-1] and tap
  // N-1 in r[0].
  const int shift = ReduceInt16(taps, size_t(n), header->Taps<Int16>() + (n - 1), -1);
  // The copy is made from the reduced, reversed taps, so both regions agree after a set-up and
  // after a later SetIntTaps. A stream state has no copy and skips this.
  if (header->taps16) Copy(header->Taps<Int16>(), const_cast<Int16*>(header->Taps16<Int16>()), size_t(n));
  // The shift taken out by the reduction joins the caller's factor, so the stored taps and the
  // returned exponent belong together and must be replaced together.
  return AddExponent(tapsFactor, shift);
}

/// Int32 words (FI09) or pairs of them (FI10) from integer parts by the Int32 rule, or from float parts by the float
/// rule with the given bound.
template <class T>
Int32 StoreWords(Header* header, const T* taps, int n, int tapsFactor, int bound) {
  Int32* r = header->Taps<Int32>();
  const Int32 exponent = ReduceToWords(taps, size_t(n), tapsFactor, bound, false, r);
  if (header->taps16) {
    Int16* copy = const_cast<Int16*>(header->Taps16<Int16>());
    // The conversion keeps the low 16 bits, so the copy equals the word only within the Int16
    // range: 300 stays 300, but 40000 becomes -25536.
    for (int j = 0; j < n; ++j) copy[j] = Int16(r[j]);
  }
  return exponent;
}

/// The multi-rate integer kinds: Int16 taps by the Int16 rule, other taps into 32-bit words.
inline Int32 StoreMultiRateTaps(Header* header, const Int16* taps, int n, int tapsFactor) {
  // Being no template, this overload wins for Int16 taps, and it refreshes the 16-bit copy if the
  // state has one.
  return StoreTaps(header, taps, n, tapsFactor);
}
template <class T>
Int32 StoreMultiRateTaps(Header* header, const T* taps, int n, int tapsFactor) {
  // Only the 32-bit words are written here; taps16 is left alone, unlike in StoreWords.
  return ReduceToWords(taps, size_t(n), tapsFactor, 32, true, header->Taps<Int32>());
}

// Lays the caller's n samples in reverse order at the front of the delay buffer. `zeroed` must be
// at least n, since with a null dly the clearing alone provides the starting history.
template <class D>
void StoreHistory(Header* header, const D* dly, int n, size_t zeroed) {
  D* history = header->Delay<D>();
  Zero(history, zeroed);
  if (dly != nullptr) {
    for (int j = 0; j < n; ++j) history[j] = dly[n - 1 - j];
  }
}

// The Int64 sum cannot overflow for any int tapsLen. The additional 15 + 1 bytes let the caller
// pass a buffer of any alignment: 5 taps of LayoutFI31 take 96 bytes and are reported as 112.
template <class... Args>
StatusCode SizeOf(IntLayout (*layout)(Int64), int tapsLen, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  return ReportSize(layout(tapsLen).Bytes() + 15 + 1, size);
}

StatusCode SizeFI29(int tapsLen, int* size) { return SizeOf(LayoutFI29, tapsLen, size); }
StatusCode SizeFI09(int tapsLen, int* size) { return SizeOf(LayoutFI09, tapsLen, size); }
StatusCode SizeFI10(int tapsLen, int* size) { return SizeOf(LayoutFI10, tapsLen, size); }
StatusCode SizeFI31(int tapsLen, int* size) { return SizeOf(LayoutFI31, tapsLen, size); }

/// What one set-up call builds: its kind, layout, how it reads its taps, and its history length to zero.
template <int K>
struct Build;

template <>
struct Build<29> {
  static IntLayout Layout(Int64 n) { return LayoutFI29(n); }
  static Int32 Taps(Header* h, const Int16* taps, int n, int factor) { return StoreTaps(h, taps, n, factor); }
  // The whole delay buffer, beyond the n samples of the starting history.
  static size_t Zeroed(int n) { return 3 * size_t(n) + 4; }
};
template <>
struct Build<9> {
  static IntLayout Layout(Int64 n) { return LayoutFI09(n); }
  template <class T>
  static Int32 Taps(Header* h, const T* taps, int n, int factor) {
    // T may be an integer or a float tap type; ReduceToWords picks the rule. The bound 33 differs
    // from the 32 of StoreMultiRateTaps, so the two are not interchangeable.
    return StoreWords(h, taps, n, factor, 33);
  }
  static size_t Zeroed(int n) { return 3 * size_t(n) + 4; }
};
template <>
struct Build<10> {
  static IntLayout Layout(Int64 n) { return LayoutFI10(n); }
  template <class T>
  static Int32 Taps(Header* h, const T* taps, int n, int factor) {
    return StoreWords(h, taps, n, factor, 33);
  }
  // Just the starting history is cleared; the other 2n + 4 samples of the region keep what the
  // memory held.
  static size_t Zeroed(int n) { return size_t(n); }
};

/// Builds the state in memory that is known to hold the layout (at any alignment when `aligned` is false).
template <int K, class Tap, class D>
void Construct(FIRState** state, UInt8* memory, const Tap* taps, int n, int tapsFactor, const D* dly, bool allocated) {
  // Lay clears the header, so it has to run before the taps and history are stored through it.
  Header* header = Lay(memory, Build<K>::Layout(n), n, allocated);
  header->tapsExponent = Build<K>::Taps(header, taps, n, tapsFactor);
  StoreHistory(header, dly, n, Build<K>::Zeroed(n));
  // Until this line the kind is still zero from Lay. Writing it, and then *state, after all else
  // means that the caller gets a handle only to a complete state.
  header->kind = Kind(K);
  *state = reinterpret_cast<FIRState*>(header);
}

template <int K, class Tap, class D>
StatusCode InitWithFactor(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, const D* dly, UInt8* buffer) {
  // A null dly is allowed and means a history of zeros, so it is not among the pointers tested.
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  // Checked before the buffer is touched, so a failing call leaves both buffer and *state
  // unchanged.
  if (Build<K>::Layout(tapsLen).Bytes() + 16 > MaxBytes) return StatusNoMemory;
  Construct<K>(state, buffer, taps, tapsLen, tapsFactor, dly, false);
  return StatusOk;
}

template <int K, class Tap, class D>
StatusCode InitAllocWithFactor(FIRState** state, const Tap* taps, int tapsLen, int tapsFactor, const D* dly) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  const Int64 bytes = Build<K>::Layout(tapsLen).Bytes() + 16;
  if (bytes > MaxBytes) return StatusNoMemory;
  Owned<UInt8> block(bytes);
  if (!block) return StatusNoMemory;
  // Construct cannot fail, so ownership may pass to the state here; the early returns above leave
  // the block, if any, to Owned. The `true` records in the header that the memory was allocated by
  // the call.
  Construct<K>(state, block.Release(), taps, tapsLen, tapsFactor, dly, true);
  return StatusOk;
}

template <int K, class Tap, class D>
StatusCode InitFloat(FIRState** state, const Tap* taps, int tapsLen, const D* dly, UInt8* buffer) {
  // Float taps come without a factor, so the exponent starts from 0 and is the one the reduction
  // finds.
  return InitWithFactor<K>(state, taps, tapsLen, 0, dly, buffer);
}

template <int K, class Tap, class D>
StatusCode InitAllocFloat(FIRState** state, const Tap* taps, int tapsLen, const D* dly) {
  return InitAllocWithFactor<K>(state, taps, tapsLen, 0, dly);
}

// A stream state holds taps, exponent and rounding mode but no history, so there is no dly
// argument.
StatusCode StreamInit16s(FIRState** state, const Int16* taps, int tapsLen, int tapsFactor, int rndMode, UInt8* buffer) {
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (rndMode < 0 || rndMode > 2) return StatusBadRoundMode;
  if (LayoutFI31(tapsLen).Bytes() + 16 > MaxBytes) return StatusNoMemory;
  Header* header = Lay(buffer, LayoutFI31(tapsLen), tapsLen, false);
  header->tapsExponent = StoreTaps(header, taps, tapsLen, tapsFactor);
  header->roundMode = rndMode;
  // Lay set this to the tap count; a state without a delay region must report a length of 0.
  header->delayLength = 0;
  header->kind = Kind(31);
  *state = reinterpret_cast<FIRState*>(header);
  return StatusOk;
}

StatusCode StreamInitAlloc16s(FIRState** state, const Int16* taps, int tapsLen, int tapsFactor, int rndMode) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (rndMode < 0 || rndMode > 2) return StatusBadRoundMode;
  const Int64 bytes = LayoutFI31(tapsLen).Bytes() + 16;
  if (bytes > MaxBytes) return StatusNoMemory;
  Owned<UInt8> block(bytes);
  if (!block) return StatusNoMemory;
  // The status needs no test: the checks above are the same ones that StreamInit16s makes. The
  // block stays owned until the header is finished.
  StreamInit16s(state, taps, tapsLen, tapsFactor, rndMode, block.Get());
  // StreamInit16s builds the header as for a caller's buffer, so the flag is set afterwards.
  HeaderOf(*state)->allocated = 1;
  block.Release();
  return StatusOk;
}

// Taps of the 16-bit kinds.

template <int... K, class Tap>
StatusCode GetIntTaps(const FIRState* state, Tap* taps, int* tapsFactor) {
  // What comes back is the reduced form: the stored taps, turned back into the caller's order,
  // with the exponent that goes with them. They can differ from the numbers passed in while
  // standing for the same values.
  if (AnyNull(state, taps, tapsFactor)) return StatusNullPointer;
  if (!IsKind(state, Kind(K)...)) return StatusWrongContextKind;
  const Header* header = HeaderOf(state);
  const int n = header->tapCount;
  if constexpr (std::is_same_v<Tap, Int16>) {
    const Int16* r = header->Taps<Int16>();
    for (int i = 0; i < n; ++i) taps[i] = r[n - 1 - i];
  } else {
    const Tap* r = header->Taps<Tap>();
    for (int i = 0; i < n; ++i) taps[i] = r[n - 1 - i];
  }
  *tapsFactor = header->tapsExponent;
  return StatusOk;
}

/// The float view: each stored tap times 2^e, formed in double and rounded once.
template <int KS, int KM, class Tap>
StatusCode GetFloatTaps(const FIRState* state, Tap* taps) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (!IsKind(state, Kind(KS), Kind(KM))) return StatusWrongContextKind;
  const Header* header = HeaderOf(state);
  const int n = header->tapCount;
  const Float64 scale = PowerOfTwo(header->tapsExponent);
  // Real and complex taps are both read as a flat run of Int32 parts; Count, 1 or 2, says how many
  // make a tap.
  const auto* r = AsParts(header->Taps<Complex<Int32>>());
  auto* out = AsParts(taps);
  constexpr size_t Count = PartCount<Tap>;
  for (int i = 0; i < n; ++i) {
    for (size_t c = 0; c < Count; ++c) {
      // Taps are reversed but the parts within a tap are not: with 3 complex taps, out[1] comes
      // from r[5], the imaginary part of the last stored tap. A stored 5 with exponent -3 gives
      // 0.625.
      out[Count * size_t(i) + c] = Float32(Float64(r[Count * size_t(n - 1 - i) + c]) * scale);
    }
  }
  return StatusOk;
}

/// The single-rate kind KS converts by its rule; the multi-rate kind KM converts float taps with the bound 32 and
/// then by the Int32 rule.
template <int KS, int KM, class Tap>
StatusCode SetIntTaps(const Tap* taps, FIRState* state, int tapsFactor) {
  // No length is passed: the caller must supply as many taps as the state was built with. The
  // history stays as it is.
  if (state == nullptr || taps == nullptr) return StatusNullPointer;
  if (!IsKind(state, Kind(KS), Kind(KM))) return StatusWrongContextKind;
  Header* header = HeaderOf(state);
  if (header->kind == Kind(KM)) {
    header->tapsExponent = StoreMultiRateTaps(header, taps, header->tapCount, tapsFactor);
  } else {
    header->tapsExponent = Build<KS>::Taps(header, taps, header->tapCount, tapsFactor);
  }
  return StatusOk;
}

template <int KS, int KM, class Tap>
StatusCode SetFloatTaps(const Tap* taps, FIRState* state) {
  return SetIntTaps<KS, KM>(taps, state, 0);
}

// History: Int16 or ComplexInt16 samples, stored as they are.

template <int KS, int KM, class D>
StatusCode GetIntDlyLine(const FIRState* state, D* dly) {
  if (state == nullptr || dly == nullptr) return StatusNullPointer;
  if (!IsKind(state, Kind(KS), Kind(KM))) return StatusWrongContextKind;
  const Header* header = HeaderOf(state);
  // The current history starts at delayIndex, not at the start of the region. It is read
  // backwards, undoing the reversal of StoreHistory and SetIntDlyLine.
  const D* history = header->Delay<D>() + header->delayIndex;
  const int len = header->delayLength;
  for (int i = 0; i < len; ++i) dly[i] = history[len - 1 - i];
  return StatusOk;
}

template <int KS, int KM, class D>
StatusCode SetIntDlyLine(FIRState* state, const D* dly) {
  if (state == nullptr) return StatusNullPointer;
  if (!IsKind(state, Kind(KS), Kind(KM))) return StatusWrongContextKind;
  Header* header = HeaderOf(state);
  // The new history is written at the front of the region, so the index must return to 0; a
  // following GetIntDlyLine then yields the same samples.
  header->delayIndex = 0;
  D* history = header->Delay<D>();
  const int len = header->delayLength;
  // Null clears the history here, whereas GetIntDlyLine rejects it.
  if (dly == nullptr) {
    Zero(history, size_t(len));
  } else {
    for (int j = 0; j < len; ++j) history[j] = dly[len - 1 - j];
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks::fir

using namespace vrks::fir;

VRKS_ENTRY(vrksFIRGetStateSize_16s, SizeFI29);
VRKS_ENTRY(vrksFIRGetStateSize32s_16s, SizeFI09);
// Sizes depend on the number of taps alone, so integer and float taps share one function.
VRKS_ENTRY(vrksFIRGetStateSize32s_16s32f, SizeFI09);
VRKS_ENTRY(vrksFIRGetStateSize32sc_16sc, SizeFI10);
VRKS_ENTRY(vrksFIRGetStateSize32sc_16sc32fc, SizeFI10);
VRKS_ENTRY(vrksFIRStreamGetStateSize_16s, SizeFI31);

VRKS_ENTRY(vrksFIRInit_16s, InitWithFactor<29>);
VRKS_ENTRY(vrksFIRInitAlloc_16s, InitAllocWithFactor<29>);
VRKS_ENTRY(vrksFIRInit32s_16s, InitWithFactor<9>);
VRKS_ENTRY(vrksFIRInitAlloc32s_16s, InitAllocWithFactor<9>);
VRKS_ENTRY(vrksFIRInit32s_16s32f, InitFloat<9>);
VRKS_ENTRY(vrksFIRInitAlloc32s_16s32f, InitAllocFloat<9>);
VRKS_ENTRY(vrksFIRInit32sc_16sc, InitWithFactor<10>);
VRKS_ENTRY(vrksFIRInitAlloc32sc_16sc, InitAllocWithFactor<10>);
VRKS_ENTRY(vrksFIRInit32sc_16sc32fc, InitFloat<10>);
VRKS_ENTRY(vrksFIRInitAlloc32sc_16sc32fc, InitAllocFloat<10>);
VRKS_ENTRY(vrksFIRStreamInit_16s, StreamInit16s);
VRKS_ENTRY(vrksFIRStreamInitAlloc_16s, StreamInitAlloc16s);

// Kinds 31 and 32 are accepted for reading taps only; the setter and the delay line calls take 29
// and 30.
VRKS_ENTRY(vrksFIRGetTaps_16s, GetIntTaps<29, 30, 31, 32>);
VRKS_ENTRY(vrksFIRGetTaps32s_16s, GetIntTaps<9, 11>);
VRKS_ENTRY(vrksFIRGetTaps32sc_16sc, GetIntTaps<10, 12>);
VRKS_ENTRY(vrksFIRGetTaps32s_16s32f, GetFloatTaps<9, 11>);
VRKS_ENTRY(vrksFIRGetTaps32sc_16sc32fc, GetFloatTaps<10, 12>);
VRKS_ENTRY(vrksFIRSetTaps_16s, SetIntTaps<29, 30>);
VRKS_ENTRY(vrksFIRSetTaps32s_16s, SetIntTaps<9, 11>);
VRKS_ENTRY(vrksFIRSetTaps32sc_16sc, SetIntTaps<10, 12>);
VRKS_ENTRY(vrksFIRSetTaps32s_16s32f, SetFloatTaps<9, 11>);
VRKS_ENTRY(vrksFIRSetTaps32sc_16sc32fc, SetFloatTaps<10, 12>);

VRKS_ENTRY(vrksFIRGetDlyLine_16s, GetIntDlyLine<29, 30>);
VRKS_ENTRY(vrksFIRSetDlyLine_16s, SetIntDlyLine<29, 30>);
VRKS_ENTRY(vrksFIRGetDlyLine32s_16s, GetIntDlyLine<9, 11>);
VRKS_ENTRY(vrksFIRSetDlyLine32s_16s, SetIntDlyLine<9, 11>);
VRKS_ENTRY(vrksFIRGetDlyLine32sc_16sc, GetIntDlyLine<10, 12>);
VRKS_ENTRY(vrksFIRSetDlyLine32sc_16sc, SetIntDlyLine<10, 12>);

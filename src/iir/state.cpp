// Building, releasing and inspecting states: size queries, Init, InitAlloc, Free, the delay line and SetTaps.
#include "iir/state.h"
#include "common/checks.h"
#include "common/entry.h"

namespace vrks::iir {
namespace {

// Creates filter states and gives access to their contents. A caller either asks for the size,
// supplies a buffer and calls Init, or lets InitAlloc obtain the memory; both ways meet in Build,
// which fills in the count, the ownership flag, the delay line, the taps and the kind word. Later
// calls find the layout through that kind word, so they need a state that Build has completed.
// They can replace the taps or the delay line separately, but the count stays as it was set. Free
// releases only memory that InitAlloc obtained.
template <class K>
StatusCode GetStateSize(int count, int* size) {
  if (!size) return StatusNullPointer;
  // The count is a filter order or a number of biquad sections, depending on K; both share this
  // status.
  if (count < 1) return StatusIIROrderBelowOne;
  // The size comes from the same Layout that Build fills, so K and count must match those of the
  // later Init call.
  return ReportSize(Layout<K>::Size(count), size);
}

/// The layout in `buffer`, then the taps; the kind word last.
template <class K, class Source>
StatusCode Build(IIRState** result, Source taps, int count, const typename K::Exchanged* delay, UInt8* buffer,
                 bool owned) {
  // Free hands the state pointer itself to vrkFree, so for an owned block this has to be the
  // address that the allocator gave.
  IIRState* state = PlaceState(buffer);
  *result = state;
  // Set before the next steps because LoadDelay and NormaliseTaps receive the state but no count
  // of their own.
  state->count = count;
  state->ownsMemory = owned;
  LoadDelay<K>(state, delay);
  // The spare element d(N). The kernels add it as the missing next delay value: at order 3 the
  // last step of ArbitraryStep reads delay[3]. They write only d(0) to d(N-1), so clearing it once
  // is enough; any other value would leak into every output that follows.
  if constexpr (K::structure == Structure::Arbitrary) Layout<K>::Delay(state)[count] = {};
  // The status is held back rather than returned at once, so the kind word is written even when
  // the taps are refused.
  const StatusCode status = NormaliseTaps<K>(state, taps);
  state->kind = K::Word;
  return status;
}

// Sets up a state in the caller's buffer. The buffer's length is not passed in, so nothing here
// can check it: it must have at least the bytes that GetStateSize reports for the same kind and
// count.
template <class K, class Source>
StatusCode InitFrom(IIRState** result, Source taps, int count, const typename K::Exchanged* delay, UInt8* buffer) {
  // The delay pointer is not among those checked; it goes to LoadDelay as given. The taps source
  // is built before this test, so its constructor can receive a null pointer and must not read
  // through it.
  if (AnyNull(taps.taps, result, buffer)) return StatusNullPointer;
  if (count < 1) return StatusIIROrderBelowOne;
  // The buffer already exists, so this status means that the layout exceeds the size limit, not
  // that an allocation failed.
  if (Layout<K>::Size(count) > MaxBytes) return StatusNoMemory;
  // The last argument marks the memory as the caller's, which makes Free leave it alone.
  return Build<K>(result, taps, count, delay, buffer, false);
}

// The counterpart of InitFrom for memory obtained here. On failure the caller receives a null
// state and has nothing to release.
template <class K, class Source>
StatusCode InitAllocFrom(IIRState** result, Source taps, int count, const typename K::Exchanged* delay) {
  if (AnyNull(taps.taps, result)) return StatusNullPointer;
  if (count < 1) return StatusIIROrderBelowOne;
  // Owned gives the block back when it goes out of scope, which covers the failing path below
  // without an explicit release.
  Owned<UInt8> block(Layout<K>::Size(count));
  if (!block) return StatusNoMemory;
  const StatusCode status = Build<K>(result, taps, count, delay, block.Get(), true);
  // Build stores the pointer in *result before it looks at the taps. After a failure the block is
  // about to be released, so the pointer has to be cleared or the caller would keep a dangling
  // one.
  if (status) {
    *result = nullptr;
  } else {
    // From here the state owns itself: its ownsMemory flag tells Free to release it.
    block.Release();
  }
  return status;
}

// The two overloads differ by the tapsFactor between count and delay. Both wrap the taps in a
// source object, so that InitFrom and Build need no separate path for scaled integer taps.
template <class K>
struct Init {
  template <class T>
  StatusCode operator()(IIRState** result, const T* taps, int count, const typename K::Exchanged* delay,
                        UInt8* buffer) const {
    // Without a factor the taps are passed on in the type T in which they came.
    return InitFrom<K>(result, GivenTaps<T>{taps}, count, delay, buffer);
  }
  template <class T>
  StatusCode operator()(IIRState** result, const T* taps, int count, int tapsFactor, const typename K::Exchanged* delay,
                        UInt8* buffer) const {
    return InitFrom<K>(result, ScaledIntegerTaps<T>(taps, tapsFactor), count, delay, buffer);
  }
};

// Follows the same overload scheme as Init, without the buffer argument.
template <class K>
struct InitAlloc {
  template <class T>
  StatusCode operator()(IIRState** result, const T* taps, int count, const typename K::Exchanged* delay) const {
    return InitAllocFrom<K>(result, GivenTaps<T>{taps}, count, delay);
  }
  template <class T>
  StatusCode operator()(IIRState** result, const T* taps, int count, int tapsFactor,
                        const typename K::Exchanged* delay) const {
    return InitAllocFrom<K>(result, ScaledIntegerTaps<T>(taps, tapsFactor), count, delay);
  }
};

// Takes all kinds of a family, since releasing does not depend on the layout. The state must not
// be used again after its memory has been released.
template <class... Kinds>
StatusCode Free(IIRState* state) {
  if (!state) return StatusNullPointer;
  // The kind word is matched before anything is released, so a state of another family is not
  // freed through this call.
  return WithKind<Kinds...>(state->kind, [state](auto) {
    // A state in the caller's buffer also returns StatusOk; its memory stays with the caller.
    if (state->ownsMemory == 1) vrkFree(state);
    return StatusOk;
  });
}

/// The delay line out: bit for bit, or II30's history rounded half to even and saturated.
template <class K, class D>
void StoreDelay(IIRState* state, D* delay) {
  // The number of values that the caller's array must hold; it depends on the structure as well as
  // on the state's count.
  const Int64 count = Layout<K>::ExchangedCount(state->count);
  if constexpr (IsII30<K>) {
    // The history is exported rather than the working values, because DF1FromHistory overwrites
    // the latter from the history on each block. A stored 2.5 comes out as 2 and 3.5 as 4.
    ConvertNearest(Layout<K>::History(state), delay, size_t(count), 0);
  } else {
    // The copy below measures bytes in units of D, so D and the stored tap type must have the same
    // size.
    static_assert(sizeof(D) == sizeof(typename K::Tap));
    std::memcpy(delay, Layout<K>::Delay(state), size_t(count) * sizeof(D));
  }
}

template <class... Kinds>
struct GetDlyLine {
  template <class D>
  StatusCode operator()(const IIRState* constState, D* delay) const {
    // Both pointers are required here, whereas SetDlyLine checks only the state.
    if (AnyNull(constState, delay)) return StatusNullPointer;
    // Only read.
    IIRState* state = const_cast<IIRState*>(constState);
    // StoreDelay is compiled for each listed kind with the same D, so the kinds of one entry must
    // agree on the type of their delay values.
    return WithKind<Kinds...>(state->kind, [&](auto kind) {
      StoreDelay<decltype(kind)>(state, delay);
      return StatusOk;
    });
  }
};

// Replaces the delay line and leaves taps and count alone, so the next filter call starts from the
// new values with the same coefficients.
template <class... Kinds>
struct SetDlyLine {
  template <class D>
  StatusCode operator()(IIRState* state, const D* delay) const {
    // A null delay is not refused here; what it means is left to LoadDelay, as in Init.
    if (!state) return StatusNullPointer;
    return WithKind<Kinds...>(state->kind, [&](auto kind) {
      using K = decltype(kind);
      // Catches at compile time an entry that groups kinds with different exchange types.
      static_assert(std::is_same_v<D, typename K::Exchanged>);
      LoadDelay<K>(state, delay);
      return StatusOk;
    });
  }
};

// Replaces the coefficients of an existing state. The delay line is not cleared, so a signal can
// continue across the change.
template <class... Kinds>
struct SetTaps {
  template <class T>
  StatusCode operator()(const T* taps, IIRState* state) const {
    return Set(GivenTaps<T>{taps}, state);
  }
  // The factor comes last here, after the state, whereas Init takes it directly after the count.
  template <class T>
  StatusCode operator()(const T* taps, IIRState* state, int tapsFactor) const {
    return Set(ScaledIntegerTaps<T>(taps, tapsFactor), state);
  }
  template <class Source>
  static StatusCode Set(Source taps, IIRState* state) {
    if (AnyNull(taps.taps, state)) return StatusNullPointer;
    // NormaliseTaps is the step that Build uses too, so new taps get the same treatment as the
    // first ones. No count is passed: the array must match the order or number of sections given
    // at set-up.
    return WithKind<Kinds...>(state->kind, [&](auto kind) { return NormaliseTaps<decltype(kind)>(state, taps); });
  }
};

}  // namespace
}  // namespace vrks::iir

using namespace vrks::iir;

// Each family: its set-up calls kind by kind, then the calls that take any kind of the family.

VRKS_ENTRY(vrksIIRGetStateSize_32f, GetStateSize<II01>);
// Init and InitAlloc are bound to one kind, because they decide which kind word the state gets;
// the three kinds of this family are set up by separate calls.
VRKS_ENTRY(vrksIIRInit_32f, Init<II01>{});
VRKS_ENTRY(vrksIIRInitAlloc_32f, InitAlloc<II01>{});
// For the BiQuad kinds the count is a number of sections, with five stored taps and two delay
// values for each.
VRKS_ENTRY(vrksIIRGetStateSize_BiQuad_32f, GetStateSize<II02>);
VRKS_ENTRY(vrksIIRInit_BiQuad_32f, Init<II02>{});
VRKS_ENTRY(vrksIIRInitAlloc_BiQuad_32f, InitAlloc<II02>{});
// The DF1 kind keeps four values per section instead of two: x(n-2), x(n-1), y(n-2), y(n-1).
VRKS_ENTRY(vrksIIRGetStateSize_BiQuad_DF1_32f, GetStateSize<II29>);
VRKS_ENTRY(vrksIIRInit_BiQuad_DF1_32f, Init<II29>{});
VRKS_ENTRY(vrksIIRInitAlloc_BiQuad_DF1_32f, InitAlloc<II29>{});
// From here one call serves the whole family and picks the layout from the kind word.
VRKS_ENTRY(vrksIIRFree_32f, Free<II01, II02, II29>);
// The length and meaning of the array depend on how the state was set up: for three sections a
// II02 state gives 6 values and a II29 state gives 12.
VRKS_ENTRY(vrksIIRGetDlyLine_32f, GetDlyLine<II01, II02, II29>{});
VRKS_ENTRY(vrksIIRSetDlyLine_32f, SetDlyLine<II01, II02, II29>{});
VRKS_ENTRY(vrksIIRSetTaps_32f, SetTaps<II01, II02, II29>{});

VRKS_ENTRY(vrksIIRGetStateSize_32fc, GetStateSize<II03>);
VRKS_ENTRY(vrksIIRInit_32fc, Init<II03>{});
VRKS_ENTRY(vrksIIRInitAlloc_32fc, InitAlloc<II03>{});
VRKS_ENTRY(vrksIIRGetStateSize_BiQuad_32fc, GetStateSize<II04>);
VRKS_ENTRY(vrksIIRInit_BiQuad_32fc, Init<II04>{});
VRKS_ENTRY(vrksIIRInitAlloc_BiQuad_32fc, InitAlloc<II04>{});
// The kinds listed here are those that vrksIIR_32fc accepts; a kind added to the family has to be
// added to both files.
VRKS_ENTRY(vrksIIRFree_32fc, Free<II03, II04>);
VRKS_ENTRY(vrksIIRGetDlyLine_32fc, GetDlyLine<II03, II04>{});
VRKS_ENTRY(vrksIIRSetDlyLine_32fc, SetDlyLine<II03, II04>{});
VRKS_ENTRY(vrksIIRSetTaps_32fc, SetTaps<II03, II04>{});

VRKS_ENTRY(vrksIIRGetStateSize_64f, GetStateSize<II13>);
VRKS_ENTRY(vrksIIRInit_64f, Init<II13>{});
VRKS_ENTRY(vrksIIRInitAlloc_64f, InitAlloc<II13>{});
VRKS_ENTRY(vrksIIRGetStateSize_BiQuad_64f, GetStateSize<II14>);
VRKS_ENTRY(vrksIIRInit_BiQuad_64f, Init<II14>{});
VRKS_ENTRY(vrksIIRInitAlloc_BiQuad_64f, InitAlloc<II14>{});
VRKS_ENTRY(vrksIIRFree_64f, Free<II13, II14>);
VRKS_ENTRY(vrksIIRGetDlyLine_64f, GetDlyLine<II13, II14>{});
VRKS_ENTRY(vrksIIRSetDlyLine_64f, SetDlyLine<II13, II14>{});
VRKS_ENTRY(vrksIIRSetTaps_64f, SetTaps<II13, II14>{});

VRKS_ENTRY(vrksIIRGetStateSize_64fc, GetStateSize<II15>);
VRKS_ENTRY(vrksIIRInit_64fc, Init<II15>{});
VRKS_ENTRY(vrksIIRInitAlloc_64fc, InitAlloc<II15>{});
VRKS_ENTRY(vrksIIRGetStateSize_BiQuad_64fc, GetStateSize<II16>);
VRKS_ENTRY(vrksIIRInit_BiQuad_64fc, Init<II16>{});
VRKS_ENTRY(vrksIIRInitAlloc_BiQuad_64fc, InitAlloc<II16>{});
VRKS_ENTRY(vrksIIRFree_64fc, Free<II15, II16>);
VRKS_ENTRY(vrksIIRGetDlyLine_64fc, GetDlyLine<II15, II16>{});
VRKS_ENTRY(vrksIIRSetDlyLine_64fc, SetDlyLine<II15, II16>{});
VRKS_ENTRY(vrksIIRSetTaps_64fc, SetTaps<II15, II16>{});

// States of this family are filtered by the calls that take a scale factor and round with StoreR1;
// the scale factor belongs to the filter call and is not kept in the state.
VRKS_ENTRY(vrksIIRGetStateSize32f_16s, GetStateSize<II05>);
VRKS_ENTRY(vrksIIRInit32f_16s, Init<II05>{});
VRKS_ENTRY(vrksIIRInitAlloc32f_16s, InitAlloc<II05>{});
VRKS_ENTRY(vrksIIRGetStateSize32f_BiQuad_16s, GetStateSize<II06>);
VRKS_ENTRY(vrksIIRInit32f_BiQuad_16s, Init<II06>{});
VRKS_ENTRY(vrksIIRInitAlloc32f_BiQuad_16s, InitAlloc<II06>{});
VRKS_ENTRY(vrksIIRFree32f_16s, Free<II05, II06>);
VRKS_ENTRY(vrksIIRGetDlyLine32f_16s, GetDlyLine<II05, II06>{});
VRKS_ENTRY(vrksIIRSetDlyLine32f_16s, SetDlyLine<II05, II06>{});
VRKS_ENTRY(vrksIIRSetTaps32f_16s, SetTaps<II05, II06>{});

VRKS_ENTRY(vrksIIRGetStateSize32fc_16sc, GetStateSize<II07>);
VRKS_ENTRY(vrksIIRInit32fc_16sc, Init<II07>{});
VRKS_ENTRY(vrksIIRInitAlloc32fc_16sc, InitAlloc<II07>{});
VRKS_ENTRY(vrksIIRGetStateSize32fc_BiQuad_16sc, GetStateSize<II08>);
VRKS_ENTRY(vrksIIRInit32fc_BiQuad_16sc, Init<II08>{});
VRKS_ENTRY(vrksIIRInitAlloc32fc_BiQuad_16sc, InitAlloc<II08>{});
VRKS_ENTRY(vrksIIRFree32fc_16sc, Free<II07, II08>);
VRKS_ENTRY(vrksIIRGetDlyLine32fc_16sc, GetDlyLine<II07, II08>{});
VRKS_ENTRY(vrksIIRSetDlyLine32fc_16sc, SetDlyLine<II07, II08>{});
VRKS_ENTRY(vrksIIRSetTaps32fc_16sc, SetTaps<II07, II08>{});

VRKS_ENTRY(vrksIIRGetStateSize32s_16s, GetStateSize<II09>);
// Both names give the same size, because it depends only on the kind and the count, not on the
// type in which the taps arrive.
VRKS_ENTRY(vrksIIRGetStateSize32s_16s32f, GetStateSize<II09>);
VRKS_ENTRY(vrksIIRInit32s_16s, Init<II09>{});
// One callable serves both names: its overloads leave the type of the taps, and whether a
// tapsFactor is present, to the call. The resulting states have the same kind and are
// interchangeable afterwards.
VRKS_ENTRY(vrksIIRInit32s_16s32f, Init<II09>{});
VRKS_ENTRY(vrksIIRInitAlloc32s_16s, InitAlloc<II09>{});
VRKS_ENTRY(vrksIIRInitAlloc32s_16s32f, InitAlloc<II09>{});
VRKS_ENTRY(vrksIIRGetStateSize32s_BiQuad_16s, GetStateSize<II10>);
VRKS_ENTRY(vrksIIRGetStateSize32s_BiQuad_16s32f, GetStateSize<II10>);
VRKS_ENTRY(vrksIIRInit32s_BiQuad_16s, Init<II10>{});
VRKS_ENTRY(vrksIIRInit32s_BiQuad_16s32f, Init<II10>{});
VRKS_ENTRY(vrksIIRInitAlloc32s_BiQuad_16s, InitAlloc<II10>{});
VRKS_ENTRY(vrksIIRInitAlloc32s_BiQuad_16s32f, InitAlloc<II10>{});
VRKS_ENTRY(vrksIIRFree32s_16s, Free<II09, II10>);
VRKS_ENTRY(vrksIIRGetDlyLine32s_16s, GetDlyLine<II09, II10>{});
VRKS_ENTRY(vrksIIRSetDlyLine32s_16s, SetDlyLine<II09, II10>{});
VRKS_ENTRY(vrksIIRSetTaps32s_16s, SetTaps<II09, II10>{});
// Either SetTaps name works on a state of this family, whichever Init name created it, since only
// the kind word is tested.
VRKS_ENTRY(vrksIIRSetTaps32s_16s32f, SetTaps<II09, II10>{});

VRKS_ENTRY(vrksIIRGetStateSize32sc_16sc, GetStateSize<II11>);
VRKS_ENTRY(vrksIIRGetStateSize32sc_16sc32fc, GetStateSize<II11>);
VRKS_ENTRY(vrksIIRInit32sc_16sc, Init<II11>{});
VRKS_ENTRY(vrksIIRInit32sc_16sc32fc, Init<II11>{});
VRKS_ENTRY(vrksIIRInitAlloc32sc_16sc, InitAlloc<II11>{});
VRKS_ENTRY(vrksIIRInitAlloc32sc_16sc32fc, InitAlloc<II11>{});
VRKS_ENTRY(vrksIIRGetStateSize32sc_BiQuad_16sc, GetStateSize<II12>);
VRKS_ENTRY(vrksIIRGetStateSize32sc_BiQuad_16sc32fc, GetStateSize<II12>);
VRKS_ENTRY(vrksIIRInit32sc_BiQuad_16sc, Init<II12>{});
VRKS_ENTRY(vrksIIRInit32sc_BiQuad_16sc32fc, Init<II12>{});
VRKS_ENTRY(vrksIIRInitAlloc32sc_BiQuad_16sc, InitAlloc<II12>{});
VRKS_ENTRY(vrksIIRInitAlloc32sc_BiQuad_16sc32fc, InitAlloc<II12>{});
// One Free covers the states from both sets of names above, as they differ only in how the taps
// were supplied.
VRKS_ENTRY(vrksIIRFree32sc_16sc, Free<II11, II12>);
VRKS_ENTRY(vrksIIRGetDlyLine32sc_16sc, GetDlyLine<II11, II12>{});
VRKS_ENTRY(vrksIIRSetDlyLine32sc_16sc, SetDlyLine<II11, II12>{});
VRKS_ENTRY(vrksIIRSetTaps32sc_16sc, SetTaps<II11, II12>{});
VRKS_ENTRY(vrksIIRSetTaps32sc_16sc32fc, SetTaps<II11, II12>{});

// The filter calls for these two kinds round with StoreR2, so ties go away from zero, unlike those
// for II05 and II06.
VRKS_ENTRY(vrksIIRGetStateSize64f_16s, GetStateSize<II25>);
VRKS_ENTRY(vrksIIRInit64f_16s, Init<II25>{});
VRKS_ENTRY(vrksIIRInitAlloc64f_16s, InitAlloc<II25>{});
VRKS_ENTRY(vrksIIRGetStateSize64f_BiQuad_16s, GetStateSize<II26>);
VRKS_ENTRY(vrksIIRInit64f_BiQuad_16s, Init<II26>{});
VRKS_ENTRY(vrksIIRInitAlloc64f_BiQuad_16s, InitAlloc<II26>{});
VRKS_ENTRY(vrksIIRFree64f_16s, Free<II25, II26>);
VRKS_ENTRY(vrksIIRGetDlyLine64f_16s, GetDlyLine<II25, II26>{});
VRKS_ENTRY(vrksIIRSetDlyLine64f_16s, SetDlyLine<II25, II26>{});
VRKS_ENTRY(vrksIIRSetTaps64f_16s, SetTaps<II25, II26>{});

// These kinds are filtered with StoreAsIs, so their filter calls take no scale factor.
VRKS_ENTRY(vrksIIRGetStateSize64f_32f, GetStateSize<II17>);
VRKS_ENTRY(vrksIIRInit64f_32f, Init<II17>{});
VRKS_ENTRY(vrksIIRInitAlloc64f_32f, InitAlloc<II17>{});
VRKS_ENTRY(vrksIIRGetStateSize64f_BiQuad_32f, GetStateSize<II18>);
VRKS_ENTRY(vrksIIRInit64f_BiQuad_32f, Init<II18>{});
VRKS_ENTRY(vrksIIRInitAlloc64f_BiQuad_32f, InitAlloc<II18>{});
VRKS_ENTRY(vrksIIRFree64f_32f, Free<II17, II18>);
VRKS_ENTRY(vrksIIRGetDlyLine64f_32f, GetDlyLine<II17, II18>{});
VRKS_ENTRY(vrksIIRSetDlyLine64f_32f, SetDlyLine<II17, II18>{});
VRKS_ENTRY(vrksIIRSetTaps64f_32f, SetTaps<II17, II18>{});

VRKS_ENTRY(vrksIIRGetStateSize64f_32s, GetStateSize<II21>);
VRKS_ENTRY(vrksIIRInit64f_32s, Init<II21>{});
VRKS_ENTRY(vrksIIRInitAlloc64f_32s, InitAlloc<II21>{});
VRKS_ENTRY(vrksIIRGetStateSize64f_BiQuad_32s, GetStateSize<II22>);
VRKS_ENTRY(vrksIIRInit64f_BiQuad_32s, Init<II22>{});
VRKS_ENTRY(vrksIIRInitAlloc64f_BiQuad_32s, InitAlloc<II22>{});
// II30 states hold a DF1 history as well as the TDF-II working values that DF1FromHistory derives
// from it, so their layout differs from that of II22.
VRKS_ENTRY(vrksIIRGetStateSize64f_BiQuad_DF1_32s, GetStateSize<II30>);
VRKS_ENTRY(vrksIIRInit64f_BiQuad_DF1_32s, Init<II30>{});
VRKS_ENTRY(vrksIIRInitAlloc64f_BiQuad_DF1_32s, InitAlloc<II30>{});
VRKS_ENTRY(vrksIIRFree64f_32s, Free<II21, II22, II30>);
// II30 is left out here and has its own pair of delay-line calls below, because its values are
// exchanged in rounded form; Free and SetTaps still include it.
VRKS_ENTRY(vrksIIRGetDlyLine64f_32s, GetDlyLine<II21, II22>{});
VRKS_ENTRY(vrksIIRSetDlyLine64f_32s, SetDlyLine<II21, II22>{});
VRKS_ENTRY(vrksIIRSetTaps64f_32s, SetTaps<II21, II22, II30>{});
// Reading the history out and setting it again is not exact for II30: fractions are rounded away,
// so the filter may continue slightly differently.
VRKS_ENTRY(vrksIIRGetDlyLine64f_DF1_32s, GetDlyLine<II30>{});
VRKS_ENTRY(vrksIIRSetDlyLine64f_DF1_32s, SetDlyLine<II30>{});

VRKS_ENTRY(vrksIIRGetStateSize64fc_16sc, GetStateSize<II27>);
VRKS_ENTRY(vrksIIRInit64fc_16sc, Init<II27>{});
VRKS_ENTRY(vrksIIRInitAlloc64fc_16sc, InitAlloc<II27>{});
VRKS_ENTRY(vrksIIRGetStateSize64fc_BiQuad_16sc, GetStateSize<II28>);
VRKS_ENTRY(vrksIIRInit64fc_BiQuad_16sc, Init<II28>{});
VRKS_ENTRY(vrksIIRInitAlloc64fc_BiQuad_16sc, InitAlloc<II28>{});
VRKS_ENTRY(vrksIIRFree64fc_16sc, Free<II27, II28>);
VRKS_ENTRY(vrksIIRGetDlyLine64fc_16sc, GetDlyLine<II27, II28>{});
VRKS_ENTRY(vrksIIRSetDlyLine64fc_16sc, SetDlyLine<II27, II28>{});
VRKS_ENTRY(vrksIIRSetTaps64fc_16sc, SetTaps<II27, II28>{});

VRKS_ENTRY(vrksIIRGetStateSize64fc_32fc, GetStateSize<II19>);
VRKS_ENTRY(vrksIIRInit64fc_32fc, Init<II19>{});
VRKS_ENTRY(vrksIIRInitAlloc64fc_32fc, InitAlloc<II19>{});
VRKS_ENTRY(vrksIIRGetStateSize64fc_BiQuad_32fc, GetStateSize<II20>);
VRKS_ENTRY(vrksIIRInit64fc_BiQuad_32fc, Init<II20>{});
VRKS_ENTRY(vrksIIRInitAlloc64fc_BiQuad_32fc, InitAlloc<II20>{});
VRKS_ENTRY(vrksIIRFree64fc_32fc, Free<II19, II20>);
VRKS_ENTRY(vrksIIRGetDlyLine64fc_32fc, GetDlyLine<II19, II20>{});
VRKS_ENTRY(vrksIIRSetDlyLine64fc_32fc, SetDlyLine<II19, II20>{});
VRKS_ENTRY(vrksIIRSetTaps64fc_32fc, SetTaps<II19, II20>{});

// The last family pairs an arbitrary-order kind with a biquad kind and has no DF1 variant, so both
// of its kinds also work with the single-sample call.
VRKS_ENTRY(vrksIIRGetStateSize64fc_32sc, GetStateSize<II23>);
VRKS_ENTRY(vrksIIRInit64fc_32sc, Init<II23>{});
VRKS_ENTRY(vrksIIRInitAlloc64fc_32sc, InitAlloc<II23>{});
VRKS_ENTRY(vrksIIRGetStateSize64fc_BiQuad_32sc, GetStateSize<II24>);
VRKS_ENTRY(vrksIIRInit64fc_BiQuad_32sc, Init<II24>{});
VRKS_ENTRY(vrksIIRInitAlloc64fc_BiQuad_32sc, InitAlloc<II24>{});
VRKS_ENTRY(vrksIIRFree64fc_32sc, Free<II23, II24>);
VRKS_ENTRY(vrksIIRGetDlyLine64fc_32sc, GetDlyLine<II23, II24>{});
VRKS_ENTRY(vrksIIRSetDlyLine64fc_32sc, SetDlyLine<II23, II24>{});
VRKS_ENTRY(vrksIIRSetTaps64fc_32sc, SetTaps<II23, II24>{});

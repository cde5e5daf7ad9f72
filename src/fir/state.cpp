// Sizes, set-up and release of the floating-point FIR states, and the calls that read and replace their taps and
// history.
#include <cstring>

#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/fir.h"
#include "fir/state.h"
#include "fir/transform.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

/// The transform of a state's taps: its order and length and the byte counts of its context, set-up buffer and
/// work buffer, from the transform's own size query. None below the family's tap threshold, or beyond the largest
/// order of the transform.
struct FftPlan {
  // A length of 0 stands for "no transform": BuildTransform returns at once on it, and the zero
  // byte counts then add nothing to the sum in StateBytes.
  int order = 0;
  Int64 length = 0;
  Int64 contextBytes = 0, setupBytes = 0, workBytes = 0;
};

// A pure function of the tap count. Sizing and building each call it on their own, and the state
// fits its block only because both calls give the same plan.
template <class W>
FftPlan PlanFor(Int64 taps) {
  using K = FftKind<W>;
  // Short filters get the empty plan, so their states hold only taps, history and the work buffer.
  if (taps < Family<W>::FftMinTaps) return {};
  // The loop finds the smallest k >= 2 with 2^k > taps, and the transform is one order larger, so
  // its length is more than twice the tap count. 100 taps stop at k = 7 (128) and give order 8,
  // length 256; 128 taps are not below 128, so they go on to k = 8 and give order 9, length 512.
  // The bound of 40 ends the loop for huge counts.
  int k = 2;
  while ((Int64{1} << k) <= taps && k < 40) ++k;
  // The limit is tested on k + 1, the order actually used, before the size query is made with it.
  if (k + 1 > K::limit) return {};
  int context = 0, setup = 0, work = 0;
  // A failed size query is no error for the caller: the state is merely planned without a
  // transform.
  if (fft::GetSize<K>(k + 1, 2, 0, &context, &setup, &work) != StatusOk) return {};
  return {k + 1, Int64{1} << (k + 1), context, setup, work};
}

/// The spectrum of the taps in natural order, zero-padded to L, transformed forward in place.
template <class W>
void TransformTaps(Header* header) {
  // Taps, tap count, spectrum region and fftLength must all be in the header by now. The plan's
  // length is more than twice the tap count, so length - n below cannot go negative.
  const size_t n = size_t(header->tapCount), length = size_t(header->fftLength);
  W* spectrum = header->Spectrum<W>();
  const W* r = header->Taps<W>();
  // The state holds its taps reversed, so reading them backwards restores natural order: stored
  // {c, b, a} becomes {a, b, c, 0, ...}.
  for (size_t i = 0; i < n; ++i) spectrum[i] = r[n - 1 - i];
  Zero(spectrum + n, length - n);
  ForwardInPlace(header, spectrum);
}

/// Builds the transform inside the state behind its work buffer, from `at`: context, set-up buffer, spectrum, work
/// buffer of the transform, block array. A transform that cannot be built leaves the state without it.
template <class W>
void BuildTransform(Header* header, UInt8* at, const FftPlan& plan) {
  using K = FftKind<W>;
  // fftLength keeps the -1 that Build wrote, by which SetTaps knows that there is no spectrum to
  // renew.
  if (plan.length == 0) return;
  UInt8* context = at;
  UInt8* setup = context + plan.contextBytes;
  UInt8* spectrum = setup + plan.setupBytes;
  // The spectrum and the block array are each this long, which is the 2 * array in StateBytes. A
  // Float32 plan of length 256 takes 1024 bytes for each.
  const Int64 array = AlignUp<Int64>(plan.length * Int64{sizeof(W)}, 16);
  UInt8* work = spectrum + array;
  UInt8* block = work + AlignUp<Int64>(plan.workBytes, 16);
  fft::Spec<Part<W>>* spec = nullptr;
  // This return comes before any header field is touched, so a failure leaves fftLength at -1 and
  // no region half registered. The bytes set aside for the transform then lie idle.
  if (fft::Init<K>(&spec, plan.order, 2, 0, context, setup) != StatusOk) return;
  // What is kept is the pointer that Init handed back through spec, not the start of the context
  // region.
  header->fftContext.Set(reinterpret_cast<UInt8*>(spec));
  header->spectrum.Set(spectrum);
  header->block.Set(block);
  // With no work bytes the field stays as the memset in Build left it.
  if (plan.workBytes > 0) header->fftWork.Set(AlignedAs<UInt8>(work, 64));
  // The length is set last of the fields but before TransformTaps, which reads it to know how far
  // to pad.
  header->fftLength = Int32(plan.length);
  TransformTaps<W>(header);
}

/// Where the regions of a state lie after its header.
struct Layout {
  // Applies to the start of the header, and to the taps behind it, since Build rounds the header
  // size up to the same alignment.
  size_t alignment;
  // Region sizes in the order in which Build lays them out; the gap lies between the history and
  // the work buffer.
  Int64 tapBytes, delayBytes, gapBytes;
};

// Must stay in step with StateBytes, which adds up the same TapBytes and DelayBytes.
template <class W>
Layout FamilyLayout(Int64 n) {
  using F = Family<W>;
  return {F::Alignment, F::TapBytes(n), F::DelayBytes(n), 16};
}

/// The layout of the Int32-tap state of vrksFIRInit_32s, which never has a spectrum.
Layout Int32TapsLayout(Int64 n) { return {16, AlignUp<Int64>(8 * n, 16), AlignUp<Int64>(24 * n + 32, 16), 0}; }

// Bytes for a whole state in working type W. The header, the padding that aligns it, the gap and
// the work buffer have no term of their own, so a larger one of these has to be weighed against
// F::Constant. Without a plan the transform terms are all 0.
template <class W>
Int64 StateBytes(Int64 n) {
  using F = Family<W>;
  const FftPlan plan = PlanFor<W>(n);
  const Int64 array = AlignUp<Int64>(plan.length * Int64{sizeof(W)}, 16);
  return F::TapBytes(n) + F::DelayBytes(n) + 2 * array + plan.contextBytes + plan.setupBytes +
         AlignUp<Int64>(plan.workBytes, 16) + F::Constant;
}

// The first two terms repeat Int32TapsLayout and have to change with it; the constant is the only
// share left for header, alignment and work buffer. For n = 5 that is 160 + 48 + 32911 = 33119
// bytes.
Int64 Int32TapsStateBytes(Int64 n) { return AlignUp<Int64>(24 * n + 32, 16) + AlignUp<Int64>(8 * n, 16) + 32911; }

/// Builds a state without a spectrum in `memory` and stores it through `state`. The taps and the caller's delay
/// line (newest first) are stored reversed, in the working type.
template <class W, class Tap, class D>
void Build(UInt32 kind, const Layout& layout, UInt8* memory, FIRState** state, const Tap* taps, int n, const D* dly,
           bool allocated, const FftPlan& plan = {}) {
  // The state begins at the aligned address, which may lie behind `memory`. The caller's handle is
  // this address, not the buffer it passed in.
  UInt8* start = AlignedAs<UInt8>(memory, layout.alignment);
  // Only the header is cleared. That sets the delay index to 0, where the history is written
  // below, and the kind to 0 until the state is complete.
  std::memset(start, 0, sizeof(Header));
  Header* header = reinterpret_cast<Header*>(start);
  UInt8* at = start + AlignUp(sizeof(Header), layout.alignment);
  header->taps.Set(at);
  at += layout.tapBytes;
  header->delay.Set(at);
  at += layout.delayBytes + layout.gapBytes;
  header->work.Set(at);
  // From here on `at` is the start of the transform's regions.
  at += AlignUp<Int64>(Family<W>::WorkBytes, 16);
  header->tapCount = n;
  // A single-rate state keeps as many history samples as it has taps.
  header->delayLength = n;
  // Marks a state without a spectrum; only a BuildTransform that succeeds replaces it.
  header->fftLength = -1;
  header->allocated = allocated;
  W* r = header->Taps<W>();
  // Reversed taps line up with a history stored oldest first, so a filter sum is a plain dot
  // product: of three taps, r[0] = taps[2] meets the oldest sample and r[2] = taps[0] the newest.
  for (int j = 0; j < n; ++j) r[j] = ToWork<W>(taps[n - 1 - j]);
  W* history = header->Delay<W>();
  // A null delay line is a valid argument and means a history of zeros.
  if (dly == nullptr) {
    Zero(history, size_t(n));
  } else {
    // dly[0], the newest sample, goes to history[n - 1].
    for (int j = 0; j < n; ++j) history[j] = ToWork<W>(dly[n - 1 - j]);
  }
  // Comes after the taps are stored and fftLength is -1, because it transforms those taps and
  // overwrites that mark. With the default plan it does nothing.
  BuildTransform<W>(header, at, plan);
  // Written once everything else is in place; it is what IsKind checks in every later call.
  header->kind = kind;
  *state = reinterpret_cast<FIRState*>(start);
}

// The size depends on the working type and tap count alone, not on the sample type. Arguments
// after `size` are accepted and ignored.
template <class W, class... Args>
StatusCode GetStateSize(int tapsLen, int* size, Args...) {
  if (size == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  return ReportSize(StateBytes<W>(tapsLen), size);
}

// Fits the layout of InitInt32Taps. InitAllocInt32Taps uses another layout and works out its own
// size.
StatusCode GetInt32TapsStateSize(int tapsLen, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  return ReportSize(Int32TapsStateBytes(tapsLen), size);
}

// K is the kind number stored in the state, W the type in which taps and history are kept. The
// caller keeps ownership of `buffer`, which has to outlive the state; dly may be null.
template <int K, class W, class Tap, class D>
StatusCode Init(FIRState** state, const Tap* taps, int tapsLen, const D* dly, UInt8* buffer) {
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  // The byte count is formed in 64 bits, so an oversized filter is caught here, before anything is
  // written to the buffer.
  if (StateBytes<W>(tapsLen) > MaxBytes) return StatusNoMemory;
  Build<W>(Kind(K), FamilyLayout<W>(tapsLen), buffer, state, taps, tapsLen, dly, false, PlanFor<W>(tapsLen));
  return StatusOk;
}

// As Init, but the state owns its block and has to be released through Free.
template <int K, class W, class Tap, class D>
StatusCode InitAlloc(FIRState** state, const Tap* taps, int tapsLen, const D* dly) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  const Int64 bytes = StateBytes<W>(tapsLen);
  if (bytes > MaxBytes) return StatusNoMemory;
  Owned<UInt8> block(bytes);
  if (!block) return StatusNoMemory;
  // Release passes the block from the guard to the state. Nothing after it can fail: Build returns
  // no status, and a transform that cannot be built is simply left out. The `true` is what lets
  // Free give the block back.
  Build<W>(Kind(K), FamilyLayout<W>(tapsLen), block.Release(), state, taps, tapsLen, dly, true, PlanFor<W>(tapsLen));
  return StatusOk;
}

/// The Float32 stream state: the 32f layout with a zero history that the stream never reads.
template <int K>
StatusCode StreamInit(FIRState** state, const Float32* taps, int tapsLen, UInt8* buffer) {
  // The cast gives the null pointer a type, from which D is deduced; a bare nullptr would not
  // compile here.
  return Init<K, Float32>(state, taps, tapsLen, static_cast<const Float32*>(nullptr), buffer);
}

template <int K>
StatusCode StreamInitAlloc(FIRState** state, const Float32* taps, int tapsLen) {
  return InitAlloc<K, Float32>(state, taps, tapsLen, static_cast<const Float32*>(nullptr));
}

// The taps are held as Float64, which represents every Int32 exactly, and the state gets the same
// kind 21 as vrksFIRInit64f_32s. It never has a spectrum, because Build is called without a plan.
StatusCode InitInt32Taps(FIRState** state, const Int32* taps, int tapsLen, const Int32* dly, UInt8* buffer) {
  if (AnyNull(state, taps, buffer)) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (Int32TapsStateBytes(tapsLen) > MaxBytes) return StatusNoMemory;
  Build<Float64>(Kind(21), Int32TapsLayout(tapsLen), buffer, state, taps, tapsLen, dly, false);
  return StatusOk;
}

/// The allocating twin builds the state of the Float64 family, transform included, in one block.
StatusCode InitAllocInt32Taps(FIRState** state, const Int32* taps, int tapsLen, const Int32* dly) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  // Sized as the Float64 family, to match the FamilyLayout and the plan passed to Build below;
  // Int32TapsStateBytes has no room for a transform.
  const Int64 bytes = StateBytes<Float64>(tapsLen);
  if (bytes > MaxBytes) return StatusNoMemory;
  Owned<UInt8> block(bytes);
  if (!block) return StatusNoMemory;
  Build<Float64>(Kind(21), FamilyLayout<Float64>(tapsLen), block.Release(), state, taps, tapsLen, dly, true,
                 PlanFor<Float64>(tapsLen));
  return StatusOk;
}

/// Free: a state made by Init stays intact and usable.
template <int... K>
StatusCode Free(FIRState* state) {
  if (state == nullptr) return StatusNullPointer;
  if (!IsKind(state, Kind(K)...)) return StatusWrongContextKind;
  // The memory belongs to the caller, so there is nothing to release and the call still succeeds.
  if (HeaderOf(state)->allocated == 0) return StatusOk;
  // Has to precede vrkFree, since the header lies inside the block being released.
  HeaderOf(state)->kind = 0;
  // The pointer passed is the aligned start of the state, so this relies on the allocated block
  // having met the layout's alignment from the outset.
  vrkFree(state);
  return StatusOk;
}

// Taps, in natural order at the interface: pTaps[i] multiplies the sample i places before the newest.

template <class W, int... K, class Tap>
StatusCode GetTaps(const FIRState* state, Tap* taps) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (!IsKind(state, Kind(K)...)) return StatusWrongContextKind;
  const Header* header = HeaderOf(state);
  const W* r = header->Taps<W>();
  const int n = header->tapCount;
  // Undoes the reversal of Build and converts from the working type to the caller's type.
  for (int i = 0; i < n; ++i) taps[i] = FromWork<Tap>(r[n - 1 - i]);
  return StatusOk;
}

// Replaces the taps but not their number: `taps` must hold as many as the state was built with.
// The history stays as it is.
template <class W, int... K, class Tap>
StatusCode SetTaps(const Tap* taps, FIRState* state) {
  if (state == nullptr || taps == nullptr) return StatusNullPointer;
  if (!IsKind(state, Kind(K)...)) return StatusWrongContextKind;
  Header* header = HeaderOf(state);
  W* r = header->Taps<W>();
  const int n = header->tapCount;
  for (int j = 0; j < n; ++j) r[j] = ToWork<W>(taps[n - 1 - j]);
  // The spectrum is a second copy of the taps. Without this step the transform would go on
  // filtering with the old ones.
  if (header->fftLength > 0) TransformTaps<W>(header);
  return StatusOk;
}

// History, newest first at the interface.

/// The history of kind KS in the working type W, or of the multi-rate kind KM in the data type D.
template <class W, int KS, int KM, class D>
StatusCode GetDlyLine(const FIRState* state, D* dly) {
  if (state == nullptr || dly == nullptr) return StatusNullPointer;
  if (!IsKind(state, Kind(KS), Kind(KM))) return StatusWrongContextKind;
  const Header* header = HeaderOf(state);
  // The delay length, not the tap count: the polyphase filter needs only ceil(N/U) samples, 3 for
  // 10 taps and an up factor of 4.
  const int len = header->delayLength;
  // The two kinds differ in sample type and in place: a multi-rate history is in D and starts at
  // the front of the region, a single-rate one is in W and starts at the delay index.
  if (header->kind == Kind(KM)) {
    const D* history = header->Delay<D>();
    for (int i = 0; i < len; ++i) dly[i] = history[len - 1 - i];
  } else {
    // Single-sample calls move the delay index, so the current window begins there; its last
    // sample is the newest and becomes dly[0].
    const W* history = header->Delay<W>() + header->delayIndex;
    for (int i = 0; i < len; ++i) dly[i] = FromWork<D>(history[len - 1 - i]);
  }
  return StatusOk;
}

// Unlike GetDlyLine, this takes a null dly, which clears the history.
template <class W, int KS, int KM, class D>
StatusCode SetDlyLine(FIRState* state, const D* dly) {
  if (state == nullptr) return StatusNullPointer;
  if (!IsKind(state, Kind(KS), Kind(KM))) return StatusWrongContextKind;
  Header* header = HeaderOf(state);
  // The new history is written from the front of the region, so the window has to start there
  // again. Left at its old value, the index would select a mix of new and stale samples.
  header->delayIndex = 0;
  const int len = header->delayLength;
  if (len < 1) return StatusOk;
  if (header->kind == Kind(KM)) {
    D* history = header->Delay<D>();
    if (dly == nullptr) {
      Zero(history, size_t(len));
    } else {
      for (int j = 0; j < len; ++j) history[j] = dly[len - 1 - j];
    }
    return StatusOk;
  }
  W* history = header->Delay<W>();
  if (dly == nullptr) {
    // Clearing len samples is enough, as they are the whole window at index 0.
    Zero(history, size_t(len));
  } else {
    for (int j = 0; j < len; ++j) history[j] = ToWork<W>(dly[len - 1 - j]);
  }
  return StatusOk;
}

}  // namespace

// These give code outside this file access to StateBytes, which is local to it.
Int64 SingleRateStateBytes32f(Int64 n) { return StateBytes<Float32>(n); }
Int64 SingleRateStateBytes64f(Int64 n) { return StateBytes<Float64>(n); }
Int64 SingleRateStateBytes64fc(Int64 n) { return StateBytes<ComplexFloat64>(n); }

// The overloads choose the kind from the types of taps and delay line: Float32 taps with an Int16
// line give kind 5. An absent delay line has to be passed as a typed null pointer, since a bare
// nullptr fits several overloads equally well.
StatusCode InitSingleRate(FIRState** s, const Float32* t, int n, const Float32* d, UInt8* b) {
  return Init<1, Float32>(s, t, n, d, b);
}
StatusCode InitSingleRate(FIRState** s, const Float32* t, int n, const Int16* d, UInt8* b) {
  return Init<5, Float32>(s, t, n, d, b);
}
StatusCode InitSingleRate(FIRState** s, const Float64* t, int n, const Float64* d, UInt8* b) {
  return Init<13, Float64>(s, t, n, d, b);
}
StatusCode InitSingleRate(FIRState** s, const Float64* t, int n, const Float32* d, UInt8* b) {
  return Init<17, Float64>(s, t, n, d, b);
}
StatusCode InitSingleRate(FIRState** s, const Float64* t, int n, const Int32* d, UInt8* b) {
  return Init<21, Float64>(s, t, n, d, b);
}
StatusCode InitSingleRate(FIRState** s, const Float64* t, int n, const Int16* d, UInt8* b) {
  return Init<25, Float64>(s, t, n, d, b);
}
StatusCode InitSingleRate(FIRState** s, const ComplexFloat64* t, int n, const ComplexInt32* d, UInt8* b) {
  return Init<22, ComplexFloat64>(s, t, n, d, b);
}

// The allocating overloads use the same pairs of types and the same kinds as those above.
StatusCode InitAllocSingleRate(FIRState** s, const Float32* t, int n, const Float32* d) {
  return InitAlloc<1, Float32>(s, t, n, d);
}
StatusCode InitAllocSingleRate(FIRState** s, const Float32* t, int n, const Int16* d) {
  return InitAlloc<5, Float32>(s, t, n, d);
}
StatusCode InitAllocSingleRate(FIRState** s, const Float64* t, int n, const Float64* d) {
  return InitAlloc<13, Float64>(s, t, n, d);
}
StatusCode InitAllocSingleRate(FIRState** s, const Float64* t, int n, const Float32* d) {
  return InitAlloc<17, Float64>(s, t, n, d);
}
StatusCode InitAllocSingleRate(FIRState** s, const Float64* t, int n, const Int32* d) {
  return InitAlloc<21, Float64>(s, t, n, d);
}
StatusCode InitAllocSingleRate(FIRState** s, const Float64* t, int n, const Int16* d) {
  return InitAlloc<25, Float64>(s, t, n, d);
}
StatusCode InitAllocSingleRate(FIRState** s, const ComplexFloat64* t, int n, const ComplexInt32* d) {
  return InitAlloc<22, ComplexFloat64>(s, t, n, d);
}

}  // namespace vrks::fir

using namespace vrks::fir;

VRKS_ENTRY(vrksFIRGetStateSize_32f, GetStateSize<Float32>);
VRKS_ENTRY(vrksFIRGetStateSize32f_16s, GetStateSize<Float32>);
VRKS_ENTRY(vrksFIRGetStateSize_32fc, GetStateSize<ComplexFloat32>);
VRKS_ENTRY(vrksFIRGetStateSize32fc_16sc, GetStateSize<ComplexFloat32>);
VRKS_ENTRY(vrksFIRGetStateSize_64f, GetStateSize<Float64>);
VRKS_ENTRY(vrksFIRGetStateSize64f_32f, GetStateSize<Float64>);
VRKS_ENTRY(vrksFIRGetStateSize64f_32s, GetStateSize<Float64>);
VRKS_ENTRY(vrksFIRGetStateSize64f_16s, GetStateSize<Float64>);
VRKS_ENTRY(vrksFIRGetStateSize_64fc, GetStateSize<ComplexFloat64>);
VRKS_ENTRY(vrksFIRGetStateSize64fc_32fc, GetStateSize<ComplexFloat64>);
VRKS_ENTRY(vrksFIRGetStateSize64fc_32sc, GetStateSize<ComplexFloat64>);
VRKS_ENTRY(vrksFIRGetStateSize64fc_16sc, GetStateSize<ComplexFloat64>);
// Belongs with vrksFIRInit_32s only; the other sizes are those of the family layouts.
VRKS_ENTRY(vrksFIRGetStateSize_32s, GetInt32TapsStateSize);

// The kind numbers have to agree with those the filter calls test: vrksFIROne_32f accepts kind 1
// alone, so a different number here would make it return StatusWrongContextKind.
VRKS_ENTRY(vrksFIRInit_32f, Init<1, Float32>);
VRKS_ENTRY(vrksFIRInit32f_16s, Init<5, Float32>);
VRKS_ENTRY(vrksFIRInit_32fc, Init<2, ComplexFloat32>);
VRKS_ENTRY(vrksFIRInit32fc_16sc, Init<6, ComplexFloat32>);
VRKS_ENTRY(vrksFIRInit_64f, Init<13, Float64>);
VRKS_ENTRY(vrksFIRInit64f_32f, Init<17, Float64>);
VRKS_ENTRY(vrksFIRInit64f_32s, Init<21, Float64>);
VRKS_ENTRY(vrksFIRInit64f_16s, Init<25, Float64>);
VRKS_ENTRY(vrksFIRInit_64fc, Init<14, ComplexFloat64>);
VRKS_ENTRY(vrksFIRInit64fc_32fc, Init<18, ComplexFloat64>);
VRKS_ENTRY(vrksFIRInit64fc_32sc, Init<22, ComplexFloat64>);
VRKS_ENTRY(vrksFIRInit64fc_16sc, Init<26, ComplexFloat64>);
VRKS_ENTRY(vrksFIRInit_32s, InitInt32Taps);
VRKS_ENTRY(vrksFIRStreamGetStateSize_32f, GetStateSize<Float32>);
// Kind 33 is in none of the tap or delay-line lists below, so those calls refuse a stream state.
// Only the free entry accepts it.
VRKS_ENTRY(vrksFIRStreamInit_32f, StreamInit<33>);
VRKS_ENTRY(vrksFIRStreamInitAlloc_32f, StreamInitAlloc<33>);

VRKS_ENTRY(vrksFIRInitAlloc_32f, InitAlloc<1, Float32>);
VRKS_ENTRY(vrksFIRInitAlloc32f_16s, InitAlloc<5, Float32>);
VRKS_ENTRY(vrksFIRInitAlloc_32fc, InitAlloc<2, ComplexFloat32>);
VRKS_ENTRY(vrksFIRInitAlloc32fc_16sc, InitAlloc<6, ComplexFloat32>);
VRKS_ENTRY(vrksFIRInitAlloc_64f, InitAlloc<13, Float64>);
VRKS_ENTRY(vrksFIRInitAlloc64f_32f, InitAlloc<17, Float64>);
VRKS_ENTRY(vrksFIRInitAlloc64f_32s, InitAlloc<21, Float64>);
VRKS_ENTRY(vrksFIRInitAlloc64f_16s, InitAlloc<25, Float64>);
VRKS_ENTRY(vrksFIRInitAlloc_64fc, InitAlloc<14, ComplexFloat64>);
VRKS_ENTRY(vrksFIRInitAlloc64fc_32fc, InitAlloc<18, ComplexFloat64>);
VRKS_ENTRY(vrksFIRInitAlloc64fc_32sc, InitAlloc<22, ComplexFloat64>);
VRKS_ENTRY(vrksFIRInitAlloc64fc_16sc, InitAlloc<26, ComplexFloat64>);
VRKS_ENTRY(vrksFIRInitAlloc_32s, InitAllocInt32Taps);

// Each entry lists every kind it may release. Free reads just the kind and the allocated mark, so
// it needs no working type.
VRKS_ENTRY(vrksFIRFree_32f, Free<1, 3, 33, 34>);
VRKS_ENTRY(vrksFIRFree32f_16s, Free<5, 7>);
VRKS_ENTRY(vrksFIRFree_32fc, Free<2, 4>);
VRKS_ENTRY(vrksFIRFree32fc_16sc, Free<6, 8>);
VRKS_ENTRY(vrksFIRFree_64f, Free<13, 15>);
VRKS_ENTRY(vrksFIRFree64f_32f, Free<17, 19>);
VRKS_ENTRY(vrksFIRFree64f_32s, Free<21, 23>);
VRKS_ENTRY(vrksFIRFree64f_16s, Free<25, 27>);
VRKS_ENTRY(vrksFIRFree_64fc, Free<14, 16>);
VRKS_ENTRY(vrksFIRFree64fc_32fc, Free<18, 20>);
VRKS_ENTRY(vrksFIRFree64fc_32sc, Free<22, 24>);
VRKS_ENTRY(vrksFIRFree64fc_16sc, Free<26, 28>);
VRKS_ENTRY(vrksFIRFree_32s, Free<21>);
VRKS_ENTRY(vrksFIRFree32s_16s, Free<9, 11>);
VRKS_ENTRY(vrksFIRFree32sc_16sc, Free<10, 12>);
VRKS_ENTRY(vrksFIRFree_16s, Free<29, 30, 31, 32>);

VRKS_ENTRY(vrksFIRGetTaps_32f, GetTaps<Float32, 1, 3>);
VRKS_ENTRY(vrksFIRGetTaps32f_16s, GetTaps<Float32, 5, 7>);
VRKS_ENTRY(vrksFIRGetTaps_32fc, GetTaps<ComplexFloat32, 2, 4>);
VRKS_ENTRY(vrksFIRGetTaps32fc_16sc, GetTaps<ComplexFloat32, 6, 8>);
VRKS_ENTRY(vrksFIRGetTaps_64f, GetTaps<Float64, 13, 15>);
VRKS_ENTRY(vrksFIRGetTaps64f_32f, GetTaps<Float64, 17, 19>);
VRKS_ENTRY(vrksFIRGetTaps64f_32s, GetTaps<Float64, 21, 23>);
VRKS_ENTRY(vrksFIRGetTaps64f_16s, GetTaps<Float64, 25, 27>);
VRKS_ENTRY(vrksFIRGetTaps_64fc, GetTaps<ComplexFloat64, 14, 16>);
VRKS_ENTRY(vrksFIRGetTaps64fc_32fc, GetTaps<ComplexFloat64, 18, 20>);
VRKS_ENTRY(vrksFIRGetTaps64fc_32sc, GetTaps<ComplexFloat64, 22, 24>);
VRKS_ENTRY(vrksFIRGetTaps64fc_16sc, GetTaps<ComplexFloat64, 26, 28>);
// The tap type is Int32 here, though kind 21 stores Float64; vrksFIRGetTaps64f_32s reads the same
// states as Float64.
VRKS_ENTRY(vrksFIRGetTaps_32s, GetTaps<Float64, 21>);

VRKS_ENTRY(vrksFIRSetTaps_32f, SetTaps<Float32, 1, 3>);
VRKS_ENTRY(vrksFIRSetTaps32f_16s, SetTaps<Float32, 5, 7>);
VRKS_ENTRY(vrksFIRSetTaps_32fc, SetTaps<ComplexFloat32, 2, 4>);
VRKS_ENTRY(vrksFIRSetTaps32fc_16sc, SetTaps<ComplexFloat32, 6, 8>);
VRKS_ENTRY(vrksFIRSetTaps_64f, SetTaps<Float64, 13, 15>);
VRKS_ENTRY(vrksFIRSetTaps64f_32f, SetTaps<Float64, 17, 19>);
VRKS_ENTRY(vrksFIRSetTaps64f_32s, SetTaps<Float64, 21, 23>);
VRKS_ENTRY(vrksFIRSetTaps64f_16s, SetTaps<Float64, 25, 27>);
VRKS_ENTRY(vrksFIRSetTaps_64fc, SetTaps<ComplexFloat64, 14, 16>);
VRKS_ENTRY(vrksFIRSetTaps64fc_32fc, SetTaps<ComplexFloat64, 18, 20>);
VRKS_ENTRY(vrksFIRSetTaps64fc_32sc, SetTaps<ComplexFloat64, 22, 24>);
VRKS_ENTRY(vrksFIRSetTaps64fc_16sc, SetTaps<ComplexFloat64, 26, 28>);
VRKS_ENTRY(vrksFIRSetTaps_32s, SetTaps<Float64, 21>);

// The order of the two kinds matters, unlike in the tap entries: the first is read in the working
// type from the delay index, the second in the sample type from the front.
VRKS_ENTRY(vrksFIRGetDlyLine_32f, GetDlyLine<Float32, 1, 3>);
VRKS_ENTRY(vrksFIRGetDlyLine32f_16s, GetDlyLine<Float32, 5, 7>);
VRKS_ENTRY(vrksFIRGetDlyLine_32fc, GetDlyLine<ComplexFloat32, 2, 4>);
VRKS_ENTRY(vrksFIRGetDlyLine32fc_16sc, GetDlyLine<ComplexFloat32, 6, 8>);
VRKS_ENTRY(vrksFIRGetDlyLine_64f, GetDlyLine<Float64, 13, 15>);
VRKS_ENTRY(vrksFIRGetDlyLine64f_32f, GetDlyLine<Float64, 17, 19>);
VRKS_ENTRY(vrksFIRGetDlyLine64f_32s, GetDlyLine<Float64, 21, 23>);
VRKS_ENTRY(vrksFIRGetDlyLine64f_16s, GetDlyLine<Float64, 25, 27>);
VRKS_ENTRY(vrksFIRGetDlyLine_64fc, GetDlyLine<ComplexFloat64, 14, 16>);
VRKS_ENTRY(vrksFIRGetDlyLine64fc_32fc, GetDlyLine<ComplexFloat64, 18, 20>);
VRKS_ENTRY(vrksFIRGetDlyLine64fc_32sc, GetDlyLine<ComplexFloat64, 22, 24>);
VRKS_ENTRY(vrksFIRGetDlyLine64fc_16sc, GetDlyLine<ComplexFloat64, 26, 28>);

VRKS_ENTRY(vrksFIRSetDlyLine_32f, SetDlyLine<Float32, 1, 3>);
VRKS_ENTRY(vrksFIRSetDlyLine32f_16s, SetDlyLine<Float32, 5, 7>);
VRKS_ENTRY(vrksFIRSetDlyLine_32fc, SetDlyLine<ComplexFloat32, 2, 4>);
VRKS_ENTRY(vrksFIRSetDlyLine32fc_16sc, SetDlyLine<ComplexFloat32, 6, 8>);
VRKS_ENTRY(vrksFIRSetDlyLine_64f, SetDlyLine<Float64, 13, 15>);
VRKS_ENTRY(vrksFIRSetDlyLine64f_32f, SetDlyLine<Float64, 17, 19>);
// Also serves the states of vrksFIRInit_32s, which share kind 21 and its Float64 history.
VRKS_ENTRY(vrksFIRSetDlyLine64f_32s, SetDlyLine<Float64, 21, 23>);
VRKS_ENTRY(vrksFIRSetDlyLine64f_16s, SetDlyLine<Float64, 25, 27>);
VRKS_ENTRY(vrksFIRSetDlyLine_64fc, SetDlyLine<ComplexFloat64, 14, 16>);
VRKS_ENTRY(vrksFIRSetDlyLine64fc_32fc, SetDlyLine<ComplexFloat64, 18, 20>);
VRKS_ENTRY(vrksFIRSetDlyLine64fc_32sc, SetDlyLine<ComplexFloat64, 22, 24>);
VRKS_ENTRY(vrksFIRSetDlyLine64fc_16sc, SetDlyLine<ComplexFloat64, 26, 28>);

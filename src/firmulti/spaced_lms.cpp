// Integer LMS filters whose taps are S samples apart and whose update may come U samples after the output it
// corrects. The caller pushes samples, asks for outputs and hands in errors; all sums wrap in 32 bits.
#include "common/checks.h"
#include "common/complex.h"
#include "common/entry.h"
#include "common/memory.h"
#include "vrks/firmulti.h"

/// One block: this header, the N reversed taps, then a ring of 2·L samples in which every sample sits at q and
/// q + L, so that positions index + a, a in [0, L), never wrap.
struct FIRLMSMRContext {
  // Set to Traits<Sample>::Kind as the last step of InitAlloc; CheckKind compares it, so a real
  // state handed to a complex call gives StatusWrongContextKind.
  UInt32 kind;
  Int32 tapsLen;      ///< N
  Int32 spacing;      ///< S
  Int32 delayLen;     ///< L = N·S + U
  Int32 updateDelay;  ///< U
  Int32 index;        ///< where the next sample goes; also the oldest sample
  Int32 mu;           ///< Q15
  Int32 unused;
};
// The taps start at state + 1, so the header size fixes their offset in the block.
static_assert(sizeof(FIRLMSMRContext) == 32);

namespace vrks {
namespace {

template <class Sample>
struct Traits;

template <>
struct Traits<Int16> {
  using Tap = Int32;
  static constexpr UInt32 Kind = 0x4C4D5352;
};
template <>
struct Traits<ComplexInt16> {
  using Tap = ComplexInt32;
  static constexpr UInt32 Kind = 0x4C4D5343;
};

/// The upper 16 bits of a tap, which are all that filter.
UInt32 High(Int32 tap) { return UInt32(tap >> 16); }

// Wrapping products and sums, in unsigned arithmetic.
template <class T>
Parts<UInt32> Wrapping(T z) {
  // Widening to Int32 first keeps the sign: an Int16 -1 becomes 0xFFFFFFFF, which multiplies as -1
  // modulo 2^32.
  return {UInt32(Int32{z.re}), UInt32(Int32{z.im})};
}
// A real product of two 16-bit values fits in 32 bits, so only the running sum can wrap. A tap of
// 0x00018000 filters as 1; its lower half is ignored here.
UInt32 Term(Int32 tap, Int16 x) { return High(tap) * UInt32(Int32{x}); }
// The sample is not conjugated here, unlike in Adapt. With all four parts at -32768 the imaginary
// part is 2^31 and wraps to -2^31.
ComplexInt32 Term(ComplexInt32 tap, ComplexInt16 x) {
  const Parts<UInt32> term = Parts<UInt32>{High(tap.re), High(tap.im)} * Wrapping(x);
  return {Int32(term.re), Int32(term.im)};
}
// The sum goes through UInt32 because signed overflow is undefined in C++.
void Add(Int32& sum, UInt32 term) { sum = Int32(UInt32(sum) + term); }
void Add(ComplexInt32& sum, ComplexInt32 term) {
  sum = {Int32(UInt32(sum.re) + UInt32(term.re)), Int32(UInt32(sum.im) + UInt32(term.im))};
}

/// (e·mu + 2^14) >> 15: the error scaled by the step, halves rounded upward; e·mu wraps.
Int32 ScaledError(Int32 error, Int32 mu) { return Int32(UInt32(error) * UInt32(mu) + 0x4000u) >> 15; }

// The whole 32-bit tap is updated, so small steps collect in the lower half until they reach the
// filter. With x = 1000 and g = 2, a tap starting at 0 holds 64000 after 32 updates and still
// filters as 0; the 33rd makes it 66000, which filters as 1.
void Adapt(Int32& tap, Int16 x, Int32 g) { tap = Int32(UInt32(tap) + UInt32(Int32{x}) * UInt32(g)); }
/// t += g·conj(x).
void Adapt(ComplexInt32& tap, ComplexInt16 x, ComplexInt32 g) {
  const Parts<UInt32> sum = Wrapping(tap) + Wrapping(g) * Conj(Wrapping(x));
  tap = {Int32(sum.re), Int32(sum.im)};
}
// The unnamed last argument only carries the sample type, so that UpdateTaps has one call for both
// forms. With mu = 0x4000 (one half), an error of 3 gives 2 and an error of -3 gives -1.
Int32 ScaledError(Int32 error, Int32 mu, Int16) { return ScaledError(error, mu); }
ComplexInt32 ScaledError(ComplexInt32 error, Int32 mu, ComplexInt16) {
  return {ScaledError(error.re, mu), ScaledError(error.im, mu)};
}

template <class Sample>
using TapOf = typename Traits<Sample>::Tap;

template <class Sample>
TapOf<Sample>* TapsOf(FIRLMSMRContext* state) {
  return reinterpret_cast<TapOf<Sample>*>(state + 1);
}
template <class Sample>
const TapOf<Sample>* TapsOf(const FIRLMSMRContext* state) {
  return reinterpret_cast<const TapOf<Sample>*>(state + 1);
}
template <class Sample, class S>
auto* RingOf(S* state) {
  using Ring = std::conditional_t<std::is_const_v<S>, const Sample, Sample>;
  // The ring follows the taps without padding, so tapsLen must be set before this is called. Three
  // Int32 taps put the ring at byte 32 + 12 = 44. A const state yields a const ring.
  return reinterpret_cast<Ring*>(TapsOf<Sample>(state) + state->tapsLen);
}

template <class Sample>
StatusCode CheckKind(const FIRLMSMRContext* state) {
  if (state == nullptr) return StatusNullPointer;
  return state->kind == Traits<Sample>::Kind ? StatusOk : StatusWrongContextKind;
}

template <class Sample>
void StoreTaps(FIRLMSMRContext* state, const TapOf<Sample>* taps) {
  const int len = state->tapsLen;
  // Null taps mean a filter that starts from all zeros.
  if (taps == nullptr) return Zero(TapsOf<Sample>(state), size_t(len));
  // The reversal lets Output walk taps and samples forward together, oldest sample first: the
  // caller's {a, b, c} is stored as {c, b, a}.
  for (int k = 0; k < len; ++k) TapsOf<Sample>(state)[k] = taps[len - 1 - k];
}

// The line is in ring order, not in order of age: line[index] is the oldest sample and the one
// before it, cyclically, the newest.
template <class Sample>
void StoreRing(FIRLMSMRContext* state, const Sample* line, int index) {
  const size_t len = size_t(state->delayLen);
  Sample* ring = RingOf<Sample>(state);
  state->index = index;
  if (line == nullptr) return Zero(ring, 2 * len);
  Copy(line, ring, len);
  // Both halves must be equal, since Output and UpdateTaps read across the boundary at L.
  Copy(line, ring + len, len);
}

template <class Sample>
StatusCode InitAlloc(FIRLMSMRContext** result, const TapOf<Sample>* taps, int len, const Sample* line, int index,
                     int spacing, int updateDelay, Int32 mu) {
  if (result == nullptr) return StatusNullPointer;
  // Computed in 64 bits so that the limit test below sees the true length. N = 4, S = 3, U = 2
  // give L = 14.
  const Int64 delayLen = Int64{len} * spacing + updateDelay;
  if (len < 1 || spacing < 1 || updateDelay < 0 || delayLen > INT32_MAX || index < 0 || index >= delayLen) {
    return StatusBadLength;
  }
  // For those numbers with Int16 samples: 32 + 4·4 + 2·14·2 = 104 bytes.
  const Int64 bytes =
      Int64{sizeof(FIRLMSMRContext)} + len * Int64{sizeof(TapOf<Sample>)} + 2 * delayLen * Int64{sizeof(Sample)};
  auto* state = reinterpret_cast<FIRLMSMRContext*>(Allocate<UInt8>(bytes));
  if (state == nullptr) return StatusNoMemory;
  *state = {0, len, spacing, Int32(delayLen), updateDelay, index, mu, 0};
  // The header has to be filled in by now: StoreTaps reads tapsLen, and StoreRing needs tapsLen
  // and delayLen to find and size the ring.
  StoreTaps<Sample>(state, taps);
  StoreRing(state, line, index);
  state->kind = Traits<Sample>::Kind;
  *result = state;
  return StatusOk;
}

template <class Sample>
StatusCode Free(FIRLMSMRContext* state) {
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  // Taps and ring share the header's block, so one call releases them all, and a pointer from
  // GetTapsPointer ends with it.
  vrkFree(state);
  return StatusOk;
}

template <class Sample>
StatusCode SetTaps(FIRLMSMRContext* state, const TapOf<Sample>* taps) {
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  StoreTaps<Sample>(state, taps);
  return StatusOk;
}

template <class Sample>
StatusCode GetTaps(const FIRLMSMRContext* state, TapOf<Sample>* taps) {
  if (taps == nullptr) return StatusNullPointer;
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  const int len = state->tapsLen;
  // Undoes the stored reversal, so the caller gets the taps in the order SetTaps takes them, with
  // all 32 bits.
  for (int k = 0; k < len; ++k) taps[len - 1 - k] = TapsOf<Sample>(state)[k];
  return StatusOk;
}

// Hands out the stored array itself, not a copy: element 0 is the caller's last tap, and later
// UpdateTaps calls show through the pointer.
template <class Sample>
StatusCode GetTapsPointer(FIRLMSMRContext* state, TapOf<Sample>** taps) {
  if (taps == nullptr) return StatusNullPointer;
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  *taps = TapsOf<Sample>(state);
  return StatusOk;
}

template <class Sample>
StatusCode SetDlyLine(FIRLMSMRContext* state, const Sample* line, int index) {
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  if (index < 0 || index >= state->delayLen) return StatusBadLength;
  StoreRing(state, line, index);
  return StatusOk;
}

template <class Sample>
StatusCode GetDlyLine(const FIRLMSMRContext* state, Sample* line, int* index) {
  if (AnyNull(line, index)) return StatusNullPointer;
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  // One half is the whole history. Together with the index it can go straight back into
  // SetDlyLine.
  Copy(RingOf<Sample>(state), line, size_t(state->delayLen));
  *index = state->index;
  return StatusOk;
}

/// Ring position p + U + S - 1 + index, modulo L: index 0 is the sample that stored tap 0 meets.
template <class Sample>
StatusCode GetDlyVal(const FIRLMSMRContext* state, Sample* value, int index) {
  if (value == nullptr) return StatusNullPointer;
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  const Int64 len = state->delayLen;
  if (index < 0 || index >= len) return StatusBadArgument;
  // The position can pass 2·L, so the doubled ring is not enough and the modulo is needed. With N
  // = 4, S = 3, U = 2 and p = 0, index 0 reads position 4 and index 9 reads 13, the newest sample.
  const Int64 position = (Int64{state->index} + state->updateDelay + state->spacing - 1 + index) % len;
  *value = RingOf<Sample>(state)[position];
  return StatusOk;
}

template <class Sample>
void Push(Sample value, FIRLMSMRContext* state) {
  const Int32 p = state->index;
  Sample* ring = RingOf<Sample>(state);
  // Overwrites the oldest sample in both halves, which keeps them equal.
  ring[p] = ring[Int64{p} + state->delayLen] = value;
  state->index = p + 1 == state->delayLen ? 0 : p + 1;
}

/// Σ x[p + U + S - 1 + k·S]·hi(t[k]): the caller's tap j meets the sample j·S older than the newest. Contiguous taps
/// (S = 1) have a loop of their own, which the compiler vectorises.
template <class Sample>
TapOf<Sample> Output(const FIRLMSMRContext* state) {
  const TapOf<Sample>* taps = TapsOf<Sample>(state);
  const int step = state->spacing, len = state->tapsLen;
  // The last tap reads p + U + S - 1 + (N - 1)·S = p + L - 1, the newest sample. As p < L, that
  // stays below 2·L.
  const Sample* x = RingOf<Sample>(state) + (Int64{state->index} + state->updateDelay + step - 1);
  TapOf<Sample> sum{};
  if (step == 1) {
    for (int k = 0; k < len; ++k) Add(sum, Term(taps[k], x[k]));
  } else {
    for (int k = 0; k < len; ++k) Add(sum, Term(taps[k], x[Int64{k} * step]));
  }
  return sum;
}

template <class Sample>
StatusCode PutVal(Sample value, FIRLMSMRContext* state) {
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  // No output is computed, so several samples can be pushed for each output asked for.
  Push(value, state);
  return StatusOk;
}

template <class Sample>
StatusCode One(TapOf<Sample>* dst, const FIRLMSMRContext* state) {
  if (AnyNull(state, dst)) return StatusNullPointer;
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  *dst = Output<Sample>(state);
  return StatusOk;
}

template <class Sample>
StatusCode OneVal(Sample value, TapOf<Sample>* dst, FIRLMSMRContext* state) {
  if (AnyNull(state, dst)) return StatusNullPointer;
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  // The push comes first so that the new value is the newest sample and meets the caller's tap 0
  // in this output.
  Push(value, state);
  *dst = Output<Sample>(state);
  return StatusOk;
}

/// Each stored tap k moves by g times the sample it met U pushes ago, at position p + S - 1 + k·S.
template <class Sample>
StatusCode UpdateTaps(TapOf<Sample> error, FIRLMSMRContext* state) {
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  const TapOf<Sample> g = ScaledError(error, state->mu, Sample{});
  TapOf<Sample>* taps = TapsOf<Sample>(state);
  const int step = state->spacing, len = state->tapsLen;
  // U is missing from the offset because U pushes have moved the index by U since the output. With
  // S = 3 and U = 2, an output at p = 0 starts reading at position 4; two pushes later p = 2 and 2
  // + 3 - 1 is 4 again. With any other number of pushes in between, the taps would be corrected
  // against the wrong samples.
  const Sample* x = RingOf<Sample>(state) + (Int64{state->index} + step - 1);
  if (step == 1) {
    for (int k = 0; k < len; ++k) Adapt(taps[k], x[k], g);
  } else {
    for (int k = 0; k < len; ++k) Adapt(taps[k], x[Int64{k} * step], g);
  }
  return StatusOk;
}

template <class Sample>
StatusCode SetMu(FIRLMSMRContext* state, Int32 mu) {
  if (StatusCode status = CheckKind<Sample>(state)) return status;
  // Counts from the next UpdateTaps on; taps and history stay as they are.
  state->mu = mu;
  return StatusOk;
}

}  // namespace
}  // namespace vrks

// The real forms: Int16 samples with Int32 taps, errors and outputs.
VRKS_ENTRY(vrksFIRLMSMRInitAlloc32s_16s, InitAlloc<Int16>);
VRKS_ENTRY(vrksFIRLMSMRFree32s_16s, Free<Int16>);
VRKS_ENTRY(vrksFIRLMSMRSetTaps32s_16s, SetTaps<Int16>);
VRKS_ENTRY(vrksFIRLMSMRGetTaps32s_16s, GetTaps<Int16>);
VRKS_ENTRY(vrksFIRLMSMRGetTapsPointer32s_16s, GetTapsPointer<Int16>);
VRKS_ENTRY(vrksFIRLMSMRSetDlyLine32s_16s, SetDlyLine<Int16>);
VRKS_ENTRY(vrksFIRLMSMRGetDlyLine32s_16s, GetDlyLine<Int16>);
VRKS_ENTRY(vrksFIRLMSMRGetDlyVal32s_16s, GetDlyVal<Int16>);
VRKS_ENTRY(vrksFIRLMSMRPutVal32s_16s, PutVal<Int16>);
VRKS_ENTRY(vrksFIRLMSMROne32s_16s, One<Int16>);
VRKS_ENTRY(vrksFIRLMSMROneVal32s_16s, OneVal<Int16>);
VRKS_ENTRY(vrksFIRLMSMRUpdateTaps32s_16s, UpdateTaps<Int16>);
VRKS_ENTRY(vrksFIRLMSMRSetMu32s_16s, SetMu<Int16>);
// The complex forms run the same templates; only the Term, Add, Adapt and ScaledError overloads
// and the kind differ.
VRKS_ENTRY(vrksFIRLMSMRInitAlloc32sc_16sc, InitAlloc<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRFree32sc_16sc, Free<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRSetTaps32sc_16sc, SetTaps<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRGetTaps32sc_16sc, GetTaps<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRGetTapsPointer32sc_16sc, GetTapsPointer<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRSetDlyLine32sc_16sc, SetDlyLine<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRGetDlyLine32sc_16sc, GetDlyLine<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRGetDlyVal32sc_16sc, GetDlyVal<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRPutVal32sc_16sc, PutVal<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMROne32sc_16sc, One<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMROneVal32sc_16sc, OneVal<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRUpdateTaps32sc_16sc, UpdateTaps<ComplexInt16>);
VRKS_ENTRY(vrksFIRLMSMRSetMu32sc_16sc, SetMu<ComplexInt16>);

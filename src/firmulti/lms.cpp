// LMS adaptive FIR filters: a state with reversed taps and a doubled delay ring, and single-step forms on the caller's
// arrays. Every step outputs from the current taps, then moves each tap by the error times the sample it met.
#include <cmath>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "vrks/firmulti.h"

/// One block from the allocator: this header, the reversed taps (padded to 16 bytes), then the delay area. Only the
/// first copy of the ring that the area has room for is used: 2·N samples, each stored at q and q + N, so that the N
/// most recent lie contiguous from the index on.
struct FIRLMSContext {
  UInt32 kind;
  Int32 index;  ///< where the next sample goes; also the oldest sample of the current window
  Int32 tapsLen;
  Int32 unused[5];
};
static_assert(sizeof(FIRLMSContext) == 32);

namespace vrks {
namespace {

constexpr UInt32 KindFloat = 0x4C4D5331;
constexpr UInt32 KindInt16 = 0x4C4D5300;

Float32* TapsOf(FIRLMSContext* state) { return reinterpret_cast<Float32*>(state + 1); }
const Float32* TapsOf(const FIRLMSContext* state) { return reinterpret_cast<const Float32*>(state + 1); }
template <class S>
auto* RingOf(S* state) {
  return TapsOf(state) + AlignUp<Int64>(state->tapsLen, 4);
}

int Advance(int index, int len) { return index + 1 == len ? 0 : index + 1; }

/// A 16-bit output: limited to the range, then truncated toward zero; NaN gives 0.
Int16 TruncateToInt16(Float64 y) { return RoundSaturate<Int16, TowardZero>(y); }

Float32 UpdatedTap(Float32 tap, Float64 sample, Float64 error) { return Float32(Float64(tap) + sample * error); }

// The three rules of output and error. `y` is the sum in double precision.
struct FloatRule {
  using Data = Float32;
  static Float32 Output(Float64 y) { return Float32(y); }
  static Float64 Error(Float32 ref, Float64 y, Float32 mu) { return (Float64(ref) - y) * (2.0 * Float64(mu)); }
};
struct Int16BlockRule {  // float ring; the sum is rounded to single precision first
  using Data = Int16;
  static Int16 Output(Float64 y) { return TruncateToInt16(Float64(Float32(y))); }
  static Float64 Error(Int16 ref, Float64 y, Float32 mu) {
    return (Float64(ref) - Float64(Float32(y))) * Float64(Float32(2.0 * Float64(mu)));
  }
};
struct Int16DirectRule {  // 16-bit ring
  using Data = Int16;
  static Int16 Output(Float64 y) { return TruncateToInt16(y); }
  static Float64 Error(Int16 ref, Float64 y, Float32 mu) { return (Float64(ref) - y) * Float64(mu + mu); }
};

template <class Ring>
Float64 Dot(const Float32* taps, const Ring* window, int len) {
  Float64 y = 0;
  for (int k = 0; k < len; ++k) y += Float64(taps[k]) * Float64(window[k]);
  return y;
}

/// One step on a ring of 2·len samples: push x, output, adapt.
template <class Rule, class Ring>
void Step(typename Rule::Data x, typename Rule::Data ref, typename Rule::Data* dst, Float32* taps, int len, Float32 mu,
          Ring* ring, int* index) {
  int p = *index;
  ring[p] = ring[p + len] = Ring(x);
  p = Advance(p, len);
  *index = p;
  const Ring* window = ring + p;
  const Float64 y = Dot(taps, window, len);
  *dst = Rule::Output(y);
  const Float64 error = Rule::Error(ref, y, mu);
  for (int k = 0; k < len; ++k) taps[k] = UpdatedTap(taps[k], Float64(window[k]), error);
}

/// Steps over a block. Each tap update is fused with the next sample's sum: the next window is this one moved by
/// one sample, so once the new sample is stored one past this window, tap k meets sample k + 1 of the same memory.
template <class Rule>
void Block(const typename Rule::Data* src, const typename Rule::Data* ref, typename Rule::Data* dst, int count,
           Float32 mu, FIRLMSContext* state) {
  const int len = state->tapsLen;
  Float32* taps = TapsOf(state);
  Float32* ring = RingOf(state);
  int p = state->index;
  ring[p] = ring[p + len] = Float32(src[0]);
  p = Advance(p, len);
  Float64 y = Dot(taps, ring + p, len);
  for (int n = 0;; ++n) {
    const Float32* window = ring + p;
    dst[n] = Rule::Output(y);
    const Float64 error = Rule::Error(ref[n], y, mu);
    if (n + 1 == count) {
      for (int k = 0; k < len; ++k) taps[k] = UpdatedTap(taps[k], Float64(window[k]), error);
      break;
    }
    const Float32 next = Float32(src[n + 1]);
    ring[p + len] = next;  // window[len]
    Float64 sum = 0;
    for (int k = 0; k < len; ++k) {
      taps[k] = UpdatedTap(taps[k], Float64(window[k]), error);
      sum += Float64(taps[k]) * Float64(window[k + 1]);
    }
    ring[p] = next;
    p = Advance(p, len);
    y = sum;
  }
  state->index = p;
}

template <class T>
Int64 StateBytes(Int64 len) {
  const Int64 copies = 4 * AlignUp<Int64>(8 * len + 12, 16);
  const Int64 area = std::is_same_v<T, Int16> ? std::max(copies, 8 * len + 8192) : copies;
  return Int64{sizeof(FIRLMSContext)} + AlignUp<Int64>(4 * len, 16) + area;
}

template <class T>
constexpr UInt32 KindOf = std::is_same_v<T, Int16> ? KindInt16 : KindFloat;

template <class T>
void FillRing(FIRLMSContext* state, const T* line, int index) {
  const int len = state->tapsLen;
  Float32* ring = RingOf(state);
  Zero(ring, 2 * size_t(len));
  if (line != nullptr) {
    for (int j = 0; j < len; ++j) ring[j] = ring[j + len] = Float32(line[j]);
  }
  state->index = index;
}

template <class T>
StatusCode InitAlloc(FIRLMSContext** result, const Float32* taps, int len, const T* line, int index) {
  if (result == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  if (index < 0 || index >= len) return StatusBadDelayIndex;
  const Int64 bytes = StateBytes<T>(len);
  if (bytes > MaxBytes) return StatusNoMemory;
  auto* state = reinterpret_cast<FIRLMSContext*>(Allocate<UInt8>(bytes));
  if (state == nullptr) return StatusNoMemory;
  Zero(AsBytes(state), size_t(bytes));
  state->tapsLen = len;
  if (taps != nullptr) {
    for (int k = 0; k < len; ++k) TapsOf(state)[k] = taps[len - 1 - k];
  }
  FillRing(state, line, index);
  state->kind = KindOf<T>;
  *result = state;
  return StatusOk;
}

template <class T>
StatusCode CheckKind(const FIRLMSContext* state) {
  return state->kind == KindOf<T> ? StatusOk : StatusWrongContextKind;
}

template <class T>
StatusCode Free(FIRLMSContext* state) {
  if (state == nullptr) return StatusNullPointer;
  if (StatusCode status = CheckKind<T>(state)) return status;
  vrkFree(state);
  return StatusOk;
}

template <class T>
StatusCode GetTaps(const FIRLMSContext* state, Float32* taps) {
  if (AnyNull(state, taps)) return StatusNullPointer;
  if (StatusCode status = CheckKind<T>(state)) return status;
  const int len = state->tapsLen;
  for (int k = 0; k < len; ++k) taps[k] = TapsOf(state)[len - 1 - k];
  return StatusOk;
}

template <class T>
StatusCode GetDlyLine(const FIRLMSContext* state, T* line, int* index) {
  if (AnyNull(state, line, index)) return StatusNullPointer;
  if (StatusCode status = CheckKind<T>(state)) return status;
  const Float32* ring = RingOf(state);
  for (int j = 0; j < state->tapsLen; ++j) {
    if constexpr (std::is_same_v<T, Int16>) {
      line[j] = Int16(TruncateToInt32(ring[j]));
    } else {
      line[j] = ring[j];
    }
  }
  *index = state->index;
  return StatusOk;
}

template <class T>
StatusCode SetDlyLine(FIRLMSContext* state, const T* line, int index) {
  if (state == nullptr) return StatusNullPointer;
  if (StatusCode status = CheckKind<T>(state)) return status;
  if (index < 0 || index >= state->tapsLen) return StatusBadDelayIndex;
  FillRing(state, line, index);
  return StatusOk;
}

template <class Rule>
StatusCode Filter(const typename Rule::Data* src, const typename Rule::Data* ref, typename Rule::Data* dst, int len,
                  Float32 mu, FIRLMSContext* state) {
  if (AnyNull(state, src, ref, dst)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  if (StatusCode status = CheckKind<typename Rule::Data>(state)) return status;
  Block<Rule>(src, ref, dst, len, mu, state);
  return StatusOk;
}

template <class Tap, class Ring>
StatusCode CheckDirect(const Tap* taps, int len, const Ring* ring, const int* index, const void* dst) {
  if (AnyNull(taps, ring, index, dst)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  return *index < 0 || *index >= len ? StatusBadDelayIndex : StatusOk;
}

template <class Rule, class Ring>
StatusCode OneDirect(typename Rule::Data x, typename Rule::Data ref, typename Rule::Data* dst, Float32* taps, int len,
                     Float32 mu, Ring* ring, int* index) {
  if (StatusCode status = CheckDirect(taps, len, ring, index, dst)) return status;
  Step<Rule>(x, ref, dst, taps, len, mu, ring, index);
  return StatusOk;
}

/// a·b, or the Int64 bound of its sign where it does not fit.
Int64 MultiplySaturated(Int64 a, Int64 b) {
  Int64 product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? Lowest<Int64> : Highest<Int64>;
}

/// The normalised step in Q15: t[k] += mu·(d - y)·w[k] / Σ w², with 64-bit products.
StatusCode OneDirectQ15(Int16 x, Int16 ref, Int16* dst, Int32* taps, int len, Int32 mu, Int16* ring, int* index) {
  if (StatusCode status = CheckDirect(taps, len, ring, index, dst)) return status;
  int p = *index;
  ring[p] = ring[p + len] = x;
  p = Advance(p, len);
  *index = p;
  const Int16* window = ring + p;
  UInt64 acc = 0;  // wraps only beyond 2^17 taps at full scale
  Int64 energy = 0;
  for (int k = 0; k < len; ++k) {
    acc += UInt64(Int64{taps[k]} * window[k]);
    energy += Int32{window[k]} * window[k];
  }
  const Int64 y = ShiftRightRounded<HalfToEven>(Int64(acc), 15);
  *dst = Saturate<Int16>(y);
  if (energy == 0) return StatusOk;
  const Int64 g = MultiplySaturated(mu, Int64{ref} - y);
  for (int k = 0; k < len; ++k) {
    const Int64 change = MultiplySaturated(g, window[k]) / energy;
    taps[k] = Saturate<Int32>(Int64{taps[k]} + std::clamp<Int64>(change, -(Int64{1} << 33), Int64{1} << 33));
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksFIRLMSInitAlloc_32f, InitAlloc<Float32>);
VRKS_ENTRY(vrksFIRLMSInitAlloc32f_16s, InitAlloc<Int16>);
VRKS_ENTRY(vrksFIRLMSFree_32f, Free<Float32>);
VRKS_ENTRY(vrksFIRLMSFree32f_16s, Free<Int16>);
VRKS_ENTRY(vrksFIRLMSGetTaps_32f, GetTaps<Float32>);
VRKS_ENTRY(vrksFIRLMSGetTaps32f_16s, GetTaps<Int16>);
VRKS_ENTRY(vrksFIRLMSGetDlyLine_32f, GetDlyLine<Float32>);
VRKS_ENTRY(vrksFIRLMSGetDlyLine32f_16s, GetDlyLine<Int16>);
VRKS_ENTRY(vrksFIRLMSSetDlyLine_32f, SetDlyLine<Float32>);
VRKS_ENTRY(vrksFIRLMSSetDlyLine32f_16s, SetDlyLine<Int16>);
VRKS_ENTRY(vrksFIRLMS_32f, Filter<FloatRule>);
VRKS_ENTRY(vrksFIRLMS32f_16s, Filter<Int16BlockRule>);
VRKS_ENTRY(vrksFIRLMSOne_Direct_32f, OneDirect<FloatRule, Float32>);
VRKS_ENTRY(vrksFIRLMSOne_Direct32f_16s, OneDirect<Int16DirectRule, Int16>);
VRKS_ENTRY(vrksFIRLMSOne_DirectQ15_16s, OneDirectQ15);

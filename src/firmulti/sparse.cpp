// Sparse FIR and IIR filters: few nonzero taps at given delays, at a cost in proportion to the number of taps.
#include <algorithm>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "vrks/firmulti.h"

/// At the caller's buffer rounded up to 16: this header, the reversed taps and their offsets (each padded to 16
/// bytes), then the delay buffer of 2·Q samples: the last Q inputs oldest first, and room for the start of a block.
/// The size rule also pays for a table of repeated taps behind it, which this layout leaves unused.
struct FIRSparseState {
  Int32 tapsLen;
  Int32 order;  ///< Q, the largest position
  Int32 unused[6];
};
static_assert(sizeof(FIRSparseState) == 32);

/// The same for both parts of an IIR filter: forward taps, feedback taps, forward offsets, feedback offsets, the input
/// delay buffer (2·Q1) and the output delay buffer (2·Q2).
struct IIRSparseState {
  Int32 tapsLen1, tapsLen2;
  Int32 order1, order2;
  Int32 unused[8];
};
static_assert(sizeof(IIRSparseState) == 48);

namespace vrks {
namespace {

constexpr size_t Alignment = 16;

/// One part of a filter. Stored tap i is caller tap count-1-i, and its offset is the order minus that tap's
/// position, so that reading an input extended by Q samples of history at offset + n gives x(n - position).
struct Part {
  Float32* taps;
  Int32* offsets;
  int count;
  int order;
  Float32* delay;
};

Int64 Padded(Int64 count) { return AlignUp<Int64>(4 * count, 16); }

UInt8* Skip(UInt8* at, Int64 bytes) { return at + size_t(bytes); }

template <class T>
T* As(UInt8* at) {
  return reinterpret_cast<T*>(at);
}

Part FirPart(FIRSparseState* state) {
  const int count = state->tapsLen;
  UInt8* taps = AsBytes(state + 1);
  UInt8* offsets = Skip(taps, Padded(count));
  UInt8* delay = Skip(offsets, Padded(count));
  return {As<Float32>(taps), As<Int32>(offsets), count, state->order, As<Float32>(delay)};
}

void IirParts(IIRSparseState* state, Part& forward, Part& feedback) {
  const int count1 = state->tapsLen1, count2 = state->tapsLen2;
  UInt8* taps1 = AsBytes(state + 1);
  UInt8* taps2 = Skip(taps1, Padded(count1));
  UInt8* offsets1 = Skip(taps2, Padded(count2));
  UInt8* offsets2 = Skip(offsets1, Padded(count1));
  UInt8* delay1 = Skip(offsets2, Padded(count2));
  UInt8* delay2 = Skip(delay1, 8 * Int64{state->order1});
  forward = {As<Float32>(taps1), As<Int32>(offsets1), count1, state->order1, As<Float32>(delay1)};
  feedback = {As<Float32>(taps2), As<Int32>(offsets2), count2, state->order2, As<Float32>(delay2)};
}

/// Positions from 0 (first >= least) on, strictly increasing.
bool Ascending(const Int32* positions, int count, Int32 least) {
  if (positions[0] < least) return false;
  for (int i = 1; i < count; ++i) {
    if (positions[i] <= positions[i - 1]) return false;
  }
  return true;
}

/// Stores the taps reversed with their offsets, and the history (newest first, or zeros) into the delay buffer.
void Fill(const Part& part, const Float32* taps, const Int32* positions, const Float32* line) {
  const int count = part.count, order = part.order;
  for (int i = 0; i < count; ++i) {
    part.taps[i] = taps[count - 1 - i];
    part.offsets[i] = order - positions[count - 1 - i];
  }
  Zero(part.delay, 2 * size_t(order));
  if (line != nullptr) {
    for (int i = 0; i < order; ++i) part.delay[i] = line[order - 1 - i];
  }
}

/// dst[n] = Σ taps[i]·base[offsets[i] + n] over increasing i (largest position first), rounded to single precision
/// after each tap from a double product and sum. A tile of outputs stays in registers across all taps.
void Accumulate(const Part& part, const Float32* base, Float32* dst, int outputs) {
  constexpr int Tile = 8;
  int n = 0;
  for (; n + Tile <= outputs; n += Tile) {
    Float32 sum[Tile] = {};
    for (int i = 0; i < part.count; ++i) {
      const Float64 tap = part.taps[i];
      const Float32* x = base + part.offsets[i] + n;
      for (int j = 0; j < Tile; ++j) sum[j] = Float32(Float64(sum[j]) + tap * Float64(x[j]));
    }
    for (int j = 0; j < Tile; ++j) dst[n + j] = sum[j];
  }
  for (; n < outputs; ++n) {
    Float32 sum = 0;
    for (int i = 0; i < part.count; ++i) {
      sum = Float32(Float64(sum) + Float64(part.taps[i]) * Float64(base[part.offsets[i] + n]));
    }
    dst[n] = sum;
  }
}

/// The forward sums of a block; afterwards the delay buffer holds the last Q inputs. src and dst must not overlap.
void Forward(const Part& part, const Float32* src, Float32* dst, int len) {
  const int order = part.order;
  Float32* delay = part.delay;
  if (len <= order) {
    Copy(src, delay + order, size_t(len));
    Accumulate(part, delay, dst, len);
    Copy(delay + len, delay, size_t(order));
    return;
  }
  Copy(src, delay + order, size_t(order));
  Accumulate(part, delay, dst, order);
  Copy(src + (len - order), delay, size_t(order));
  Accumulate(part, src, dst + order, len - order);
}

/// window[Q] += Σ b_j·window[offset_j], in double and rounded once; every term is an output already final, since
/// each feedback position is at least 1.
void Recur(const Part& part, Float32* window) {
  Float64 sum = window[part.order];
  for (int j = 0; j < part.count; ++j) sum += Float64(part.taps[j]) * Float64(window[part.offsets[j]]);
  window[part.order] = Float32(sum);
}

/// Turns the forward sums in dst into outputs; afterwards the output delay buffer holds the last Q2 outputs.
void Feedback(const Part& part, Float32* dst, int len) {
  const int order = part.order;
  Float32* delay = part.delay;
  const int staged = std::min(len, order);
  Copy(dst, delay + order, size_t(staged));
  for (int n = 0; n < staged; ++n) Recur(part, delay + n);
  Copy(delay + order, dst, size_t(staged));
  if (len <= order) {
    Copy(delay + len, delay, size_t(order));
    return;
  }
  for (int n = order; n < len; ++n) Recur(part, dst + (n - order));
  Copy(dst + (len - order), delay, size_t(order));
}

Int64 FirBytes(Int64 count, Int64 order) {
  return AlignUp<Int64>(8 * order, 16) + 2 * Padded(count) + 32 + 16 * count + 16;
}

Int64 IirBytes(Int64 count1, Int64 count2, Int64 order1, Int64 order2) {
  return 2 * (Padded(count1) + Padded(count2)) + 48 + AlignUp<Int64>(8 * (order1 + order2) + 8, 16) + 16;
}

StatusCode FirSize(int count, int order, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (count < 1 || order < 1) return StatusTapsLengthBelowOne;
  return ReportSize(FirBytes(count, order), size);
}

StatusCode FirInit(FIRSparseState** result, const Float32* taps, const Int32* positions, int count, const Float32* line,
                   UInt8* buffer) {
  if (AnyNull(result, taps, positions, buffer)) return StatusNullPointer;
  if (count < 1) return StatusTapsLengthBelowOne;
  if (!Ascending(positions, count, 0)) return StatusBadSparsePositions;
  auto* state = AlignedAs<FIRSparseState>(buffer, Alignment);
  *state = {count, positions[count - 1], {}};
  Fill(FirPart(state), taps, positions, line);
  *result = state;
  return StatusOk;
}

StatusCode FirGetDlyLine(const FIRSparseState* state, Float32* line) {
  if (AnyNull(state, line)) return StatusNullPointer;
  const Part part = FirPart(const_cast<FIRSparseState*>(state));
  for (int i = 0; i < part.order; ++i) line[i] = part.delay[part.order - 1 - i];
  return StatusOk;
}

StatusCode FirSetDlyLine(FIRSparseState* state, const Float32* line) {
  if (state == nullptr) return StatusNullPointer;
  const Part part = FirPart(state);
  for (int i = 0; i < part.order; ++i) part.delay[i] = line ? line[part.order - 1 - i] : 0.0f;
  return StatusOk;
}

StatusCode FirFilter(const Float32* src, Float32* dst, int len, FIRSparseState* state) {
  if (StatusCode status = CheckVectors(len, state, src, dst)) return status;
  Forward(FirPart(state), src, dst, len);
  return StatusOk;
}

StatusCode IirSize(int count1, int count2, int order1, int order2, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (count1 < 1 || count2 < 0) return StatusIIROrderBelowOne;
  if (order1 < 0 || order2 < 0) return StatusBadSparsePositions;
  return ReportSize(IirBytes(count1, count2, order1, order2), size);
}

StatusCode IirInit(IIRSparseState** result, const Float32* taps, const Int32* positions, int count1, int count2,
                   const Float32* line, UInt8* buffer) {
  if (AnyNull(result, taps, positions, buffer)) return StatusNullPointer;
  if (count1 < 1 || count2 < 1) return StatusIIROrderBelowOne;
  const Int32* feedback = positions + count1;
  if (feedback[0] == 0 || !Ascending(positions, count1, 0) || !Ascending(feedback, count2, 1)) {
    return StatusBadSparsePositions;
  }
  auto* state = AlignedAs<IIRSparseState>(buffer, Alignment);
  *state = {count1, count2, positions[count1 - 1], feedback[count2 - 1], {}};
  Part forwardPart, feedbackPart;
  IirParts(state, forwardPart, feedbackPart);
  Fill(forwardPart, taps, positions, line);
  Fill(feedbackPart, taps + count1, feedback, line ? line + forwardPart.order : nullptr);
  *result = state;
  return StatusOk;
}

StatusCode IirFilter(const Float32* src, Float32* dst, int len, IIRSparseState* state) {
  if (StatusCode status = CheckVectors(len, state, src, dst)) return status;
  Part forward, feedback;
  IirParts(state, forward, feedback);
  Forward(forward, src, dst, len);
  Feedback(feedback, dst, len);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksFIRSparseGetStateSize_32f, FirSize);
VRKS_ENTRY(vrksFIRSparseInit_32f, FirInit);
VRKS_ENTRY(vrksFIRSparseGetDlyLine_32f, FirGetDlyLine);
VRKS_ENTRY(vrksFIRSparseSetDlyLine_32f, FirSetDlyLine);
VRKS_ENTRY(vrksFIRSparse_32f, FirFilter);
VRKS_ENTRY(vrksIIRSparseGetStateSize_32f, IirSize);
VRKS_ENTRY(vrksIIRSparseInit_32f, IirInit);
VRKS_ENTRY(vrksIIRSparse_32f, IirFilter);

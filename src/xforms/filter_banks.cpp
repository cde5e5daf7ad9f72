// Two-band wavelet filter banks over a stream: analysis (filter, keep every second output) and synthesis (up-sample,
// filter, add the bands). Each band keeps the last samples it needs in a delay ring, which is also its public delay
// line, so every output is a closed sum over history and input, and cutting a stream into calls changes no bit.
#include <algorithm>

#include "common/checks.h"
#include "common/delay_ring.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/simd.h"
#include "convert/convert.h"
#include "vrks/xforms.h"

namespace vrks {
namespace {

enum : Int32 { FwdKind = 41, InvKind = 50 };

/// What the integer kinds convert at a time: 1,024 samples, half of them per band on the other side.
constexpr size_t WorkSamples = 1024;

/// One band: its taps, reversed and widened to double (forward: h[L-1] .. h[0]; inverse: the even taps reversed,
/// then the odd taps reversed), and its delay line, oldest first.
struct Band {
  Float64* taps = nullptr;
  Int32 len = 0;
  Int32 shift = 0;  ///< forward: the offset d; inverse: the effective delay e
  DelayRing<Float32> history;

  Int32 Even() const { return (len + 1) / 2; }
  Int32 Odd() const { return len / 2; }
};

struct Context {
  Int32 kind;
  Band low, high;
  Float32* work;
};

/// The band's block holds its taps and its ring. False if it is too large or cannot be had.
bool BandInit(Band& band, const Float32* taps, int len, Int64 shift, Int64 historyLen, bool inverse) {
  const Int64 bytes = Int64{8} * len + DelayRing<Float32>::BufferBytes(historyLen);
  if (bytes > MaxBytes) return false;
  band.taps = static_cast<Float64*>(static_cast<void*>(Allocate<UInt8>(bytes)));
  if (band.taps == nullptr) return false;
  band.len = len;
  band.shift = Int32(shift);
  if (inverse) {
    Float64* out = band.taps;
    for (Int32 j = 2 * (band.Even() - 1); j >= 0; j -= 2) *out++ = taps[j];
    for (Int32 j = 2 * band.Odd() - 1; j >= 1; j -= 2) *out++ = taps[j];
  } else {
    for (int i = 0; i < len; ++i) band.taps[i] = taps[len - 1 - i];
  }
  band.history.buffer = static_cast<Float32*>(static_cast<void*>(band.taps + len));
  band.history.len = size_t(historyLen);
  band.history.pos = 0;
  Zero(band.history.buffer, 2 * band.history.len);
  return true;
}

/// stream(q): the band's stream at q relative to the new samples, with the history at negative q.
struct Stream {
  const Float32* window;
  Int64 windowLen;
  const Float32* src;
  Float64 operator()(Int64 q) const { return q < 0 ? window[windowLen + q] : src[q]; }
};

/// Σ taps[i]·stream(first + i), oldest sample first, in double.
Float64 MixedSum(const Float64* taps, Int64 count, const Stream& stream, Int64 first) {
  Float64 sum = 0;
  for (Int64 i = 0; i < count; ++i) sum += taps[i] * stream(first + i);
  return sum;
}

// ---- Analysis ----

/// Outputs per chunk of the steady state, whose samples are widened to double and split into even and odd ones.
constexpr Int64 SplitChunk = 256;
constexpr Int32 SplitMaxTaps = 64;

/// Outputs q .. q + 2·Width - 1 of a chunk: two vectors, one output a lane, each summed in tap order. A fixed tap
/// count (Taps > 0) unrolls the sum.
template <Int32 Taps>
[[gnu::always_inline]] inline void DecimateBlock(const Float64* taps, Int32 len, const Float64* even,
                                                 const Float64* odd, Float32* dst) {
  using V = simd::Doubles;
  constexpr Int64 Width = Int64(simd::LaneCount<V>);
  const Int32 count = Taps > 0 ? Taps : len;
  V acc0 = {}, acc1 = {};
  for (Int32 i = 0; i < count; ++i) {
    const Float64* from = (i % 2 == 0 ? even : odd) + i / 2;
    const V h = simd::Broadcast<V>(taps[i]);
    acc0 += h * simd::LoadAs<V>(from);
    acc1 += h * simd::LoadAs<V>(from + Width);
  }
  for (Int64 lane = 0; lane < Width; ++lane) {
    dst[lane] = Float32(acc0[lane]);
    dst[Width + lane] = Float32(acc1[lane]);
  }
}

/// dst[t] = Σ taps[i]·x[2t + i], t < count, from the samples widened to double and split into even and odd ones.
template <Int32 Taps>
void DecimateSplit(const Float64* taps, Int32 len, const Float32* x, Float32* dst, Int64 count) {
  constexpr Int64 Width = Int64(simd::LaneCount<simd::Doubles>);
  constexpr Int64 Room = SplitChunk + SplitMaxTaps / 2 + 2 * Width;
  alignas(64) Float64 even[Room], odd[Room];
  for (Int64 t0 = 0; t0 < count; t0 += SplitChunk) {
    const Int64 n = std::min(SplitChunk, count - t0);
    const Float32* p = x + 2 * t0;
    // Samples 0 .. 2(n - 1) + len - 1 of this chunk: one odd sample fewer than even ones when len is odd.
    const Int64 evens = n + (len - 1) / 2, odds = n + len / 2 - 1;
    for (Int64 j = 0; j < evens; ++j) even[j] = p[2 * j];
    for (Int64 j = 0; j < odds; ++j) odd[j] = p[2 * j + 1];
    Int64 q = 0;
    for (; q + 2 * Width <= n; q += 2 * Width) DecimateBlock<Taps>(taps, len, even + q, odd + q, dst + t0 + q);
    for (; q < n; ++q) {
      Float64 sum = 0;
      for (Int32 i = 0; i < len; ++i) sum += taps[i] * (i % 2 == 0 ? even : odd)[q + i / 2];
      dst[t0 + q] = Float32(sum);
    }
  }
}

using Decimator = void (*)(const Float64*, Int32, const Float32*, Float32*, Int64);

/// Unrolled forms for the short filters that wavelets use, one loop for the rest.
template <Int32... L>
constexpr Decimator Decimators[] = {DecimateSplit<L>...};
constexpr auto& ShortDecimators = Decimators<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16>;

void DecimatePlain(const Float64* taps, Int32 len, const Float32* x, Float32* dst, Int64 count) {
  Int64 t = 0;
  for (; t + 4 <= count; t += 4) {
    const Float32* p = x + 2 * t;
    Float64 a0 = 0, a1 = 0, a2 = 0, a3 = 0;
    for (Int32 i = 0; i < len; ++i) {
      a0 += taps[i] * Float64(p[i]);
      a1 += taps[i] * Float64(p[i + 2]);
      a2 += taps[i] * Float64(p[i + 4]);
      a3 += taps[i] * Float64(p[i + 6]);
    }
    dst[t] = Float32(a0), dst[t + 1] = Float32(a1), dst[t + 2] = Float32(a2), dst[t + 3] = Float32(a3);
  }
  for (; t < count; ++t) {
    Float64 sum = 0;
    for (Int32 i = 0; i < len; ++i) sum += taps[i] * Float64(x[2 * t + i]);
    dst[t] = Float32(sum);
  }
}

/// y[m] = Σ h[j]·x[2m - d - j] for the next `count` outputs, from 2·count new samples; then the history moves on.
void Analyse(Band& band, const Float32* src, Float32* dst, Int64 count) {
  const Int64 len = band.len;
  const Int64 first = -band.shift - (len - 1);  // stream index of output 0's oldest sample
  const Stream stream{band.history.Window(), Int64(band.history.len), src};
  // The outputs that reach into the history.
  const Int64 mixed = std::clamp<Int64>((-first + 1) / 2, 0, count);
  for (Int64 t = 0; t < mixed; ++t) dst[t] = Float32(MixedSum(band.taps, len, stream, first + 2 * t));
  if (mixed < count) {
    const Float32* from = src + (first + 2 * mixed);
    if (len <= 16) {
      ShortDecimators[len](band.taps, band.len, from, dst + mixed, count - mixed);
    } else if (len <= SplitMaxTaps) {
      DecimateSplit<0>(band.taps, band.len, from, dst + mixed, count - mixed);
    } else {
      DecimatePlain(band.taps, band.len, from, dst + mixed, count - mixed);
    }
  }
  band.history.Advance(src, size_t(2 * count));
}

// ---- Synthesis ----

/// Output u (of 2·count) of a band gets Σ g[u - e - 2m]·a[m] over the inputs a that reach it, oldest first; the low
/// band stores its sum, the high band adds its own in double to the stored Float32 value.
template <bool Add>
void Synthesise(Band& band, const Float32* src, Float32* dst, Int64 count) {
  const Int64 even = band.Even(), odd = band.Odd();
  const Stream stream{band.history.Window(), Int64(band.history.len), src};
  for (Int64 u = 0; u < 2 * count; ++u) {
    const Int64 r = u - band.shift;
    const Int64 parity = r & 1;
    const Int64 terms = parity ? odd : even;
    const Float64* taps = band.taps + (parity ? even : 0);
    const Int64 oldest = (r - parity) / 2 - terms + 1;
    Float64 sum;
    if (oldest >= 0) {
      sum = 0;
      for (Int64 i = 0; i < terms; ++i) sum += taps[i] * Float64(src[oldest + i]);
    } else {
      sum = MixedSum(taps, terms, stream, oldest);
    }
    if constexpr (Add) {
      dst[u] = Float32(Float64(dst[u]) + sum);
    } else {
      dst[u] = Float32(sum);
    }
  }
  band.history.Advance(src, size_t(count));
}

// ---- Contexts ----

template <class T>
constexpr Int32 FwdKindOf = std::is_same_v<T, Float32>  ? FwdKind
                            : std::is_same_v<T, UInt8>  ? FwdKind + 1
                            : std::is_same_v<T, Int8>   ? FwdKind + 2
                            : std::is_same_v<T, UInt16> ? FwdKind + 3
                                                        : FwdKind + 4;
template <class T>
constexpr Int32 InvKindOf = FwdKindOf<T> - FwdKind + InvKind;

void BandFree(Band& band) { vrkFree(band.taps); }

void ContextFree(Context* context) {
  BandFree(context->low);
  BandFree(context->high);
  vrkFree(context->work);
  vrkFree(context);
}

/// History of a band with L taps: L - 1 + d samples forward (none below 0), (L + e - 1) div 2 inverse with an offset
/// of -1 acting as +1. Formed in 64 bits, since offsets and counts have no upper bound.
Int64 HistoryLen(bool inverse, Int64 len, Int64 offset) {
  if (inverse) return (len + (offset < 0 ? 1 : offset) - 1) / 2;
  return std::max<Int64>(0, len - 1 + offset);
}

template <bool Inverse, class T, class C>
StatusCode InitAlloc(C** state, const Float32* tapsLow, int lenLow, int offsLow, const Float32* tapsHigh, int lenHigh,
                     int offsHigh) {
  if (AnyNull(state, tapsLow)) return StatusNullPointer;
  if (lenLow < 1) return StatusBadLength;
  if (tapsHigh == nullptr) return StatusNullPointer;
  if (lenHigh < 1) return StatusBadLength;
  if (offsLow < -1 || offsHigh < -1) return StatusBadFilterOffset;
  Context* context = Allocate<Context>(1);
  const auto fail = [&] {
    if (context) ContextFree(context);
    *state = nullptr;
    return StatusNoMemory;
  };
  if (context == nullptr) return fail();
  *context = {};
  const auto shiftOf = [](int offset) { return Inverse && offset < 0 ? 1 : offset; };
  if (!BandInit(context->low, tapsLow, lenLow, shiftOf(offsLow), HistoryLen(Inverse, lenLow, offsLow), Inverse) ||
      !BandInit(context->high, tapsHigh, lenHigh, shiftOf(offsHigh), HistoryLen(Inverse, lenHigh, offsHigh), Inverse))
    return fail();
  if constexpr (!std::is_same_v<T, Float32>) {
    context->work = Allocate<Float32>(WorkSamples);
    if (context->work == nullptr) return fail();
  }
  context->kind = Inverse ? InvKindOf<T> : FwdKindOf<T>;
  *state = reinterpret_cast<C*>(context);
  return StatusOk;
}

/// The kind word is all that can be wrong with a context from InitAlloc.
template <class C>
StatusCode Check(const C* state, Int32 kind) {
  if (state == nullptr) return StatusNullPointer;
  return reinterpret_cast<const Context*>(state)->kind == kind ? StatusOk : StatusWrongContextKind;
}

template <class C>
Context* Open(C* state) {
  return reinterpret_cast<Context*>(state);
}
template <class C>
const Context* Open(const C* state) {
  return reinterpret_cast<const Context*>(state);
}

template <Int32 Kind, class C>
StatusCode Free(C* state) {
  if (StatusCode status = Check(state, Kind)) return status;
  ContextFree(Open(state));
  return StatusOk;
}

template <Int32 Kind, class C>
StatusCode GetDlyLine(const C* state, Float32* dlyLow, Float32* dlyHigh) {
  if (StatusCode status = Check(state, Kind)) return status;
  if (AnyNull(dlyLow, dlyHigh)) return StatusNullPointer;
  const Context* context = Open(state);
  Copy(context->low.history.Window(), dlyLow, context->low.history.len);
  Copy(context->high.history.Window(), dlyHigh, context->high.history.len);
  return StatusOk;
}

template <Int32 Kind, class C>
StatusCode SetDlyLine(C* state, const Float32* dlyLow, const Float32* dlyHigh) {
  if (StatusCode status = Check(state, Kind)) return status;
  if (AnyNull(dlyLow, dlyHigh)) return StatusNullPointer;
  Context* context = Open(state);
  context->low.history.Load(dlyLow, context->low.history.len);
  context->high.history.Load(dlyHigh, context->high.history.len);
  return StatusOk;
}

template <class T>
StatusCode Forward(const T* src, Float32* dstLow, Float32* dstHigh, int dstLen, WTFwdContext* state) {
  if (StatusCode status = Check(state, FwdKindOf<T>)) return status;
  if (AnyNull(src, dstLow, dstHigh)) return StatusNullPointer;
  if (dstLen < 1) return StatusBadLength;
  Context* context = Open(state);
  if constexpr (std::is_same_v<T, Float32>) {
    Analyse(context->low, src, dstLow, dstLen);
    Analyse(context->high, src, dstHigh, dstLen);
  } else {
    for (Int64 done = 0; done < dstLen; done += WorkSamples / 2) {
      const Int64 count = std::min<Int64>(WorkSamples / 2, dstLen - done);
      Convert(src + 2 * done, context->work, size_t(2 * count));
      Analyse(context->low, context->work, dstLow + done, count);
      Analyse(context->high, context->work, dstHigh + done, count);
    }
  }
  return StatusOk;
}

template <class T>
StatusCode Inverse(const Float32* srcLow, const Float32* srcHigh, int srcLen, T* dst, WTInvContext* state) {
  if (StatusCode status = Check(state, InvKindOf<T>)) return status;
  if (AnyNull(srcLow, srcHigh)) return StatusNullPointer;
  if (srcLen < 1) return StatusBadLength;
  if (dst == nullptr) return StatusNullPointer;
  Context* context = Open(state);
  if constexpr (std::is_same_v<T, Float32>) {
    Synthesise<false>(context->low, srcLow, dst, srcLen);
    Synthesise<true>(context->high, srcHigh, dst, srcLen);
  } else {
    for (Int64 done = 0; done < srcLen; done += WorkSamples / 2) {
      const Int64 count = std::min<Int64>(WorkSamples / 2, srcLen - done);
      Synthesise<false>(context->low, srcLow + done, context->work, count);
      Synthesise<true>(context->high, srcHigh + done, context->work, count);
      ConvertNearest(context->work, dst + 2 * done, size_t(2 * count), 0);
    }
  }
  return StatusOk;
}

template <class T>
StatusCode FwdInitAlloc(WTFwdContext** state, const Float32* tapsLow, int lenLow, int offsLow, const Float32* tapsHigh,
                        int lenHigh, int offsHigh) {
  return InitAlloc<false, T>(state, tapsLow, lenLow, offsLow, tapsHigh, lenHigh, offsHigh);
}

template <class T>
StatusCode InvInitAlloc(WTInvContext** state, const Float32* tapsLow, int lenLow, int offsLow, const Float32* tapsHigh,
                        int lenHigh, int offsHigh) {
  return InitAlloc<true, T>(state, tapsLow, lenLow, offsLow, tapsHigh, lenHigh, offsHigh);
}

}  // namespace
}  // namespace vrks

// The public names of the opaque contexts; both are the same object.
struct WTFwdContext : vrks::Context {};
struct WTInvContext : vrks::Context {};

using vrks::FwdKind, vrks::InvKind;

VRKS_ENTRY(vrksWTFwdInitAlloc_32f, FwdInitAlloc<Float32>);
VRKS_ENTRY(vrksWTFwdFree_32f, Free<FwdKind>);
VRKS_ENTRY(vrksWTFwd_32f, Forward);
VRKS_ENTRY(vrksWTFwdGetDlyLine_32f, GetDlyLine<FwdKind>);
VRKS_ENTRY(vrksWTFwdSetDlyLine_32f, SetDlyLine<FwdKind>);
VRKS_ENTRY(vrksWTFwdInitAlloc_8u32f, FwdInitAlloc<UInt8>);
VRKS_ENTRY(vrksWTFwdFree_8u32f, Free<FwdKind + 1>);
VRKS_ENTRY(vrksWTFwd_8u32f, Forward);
VRKS_ENTRY(vrksWTFwdGetDlyLine_8u32f, GetDlyLine<FwdKind + 1>);
VRKS_ENTRY(vrksWTFwdSetDlyLine_8u32f, SetDlyLine<FwdKind + 1>);
VRKS_ENTRY(vrksWTFwdInitAlloc_8s32f, FwdInitAlloc<Int8>);
VRKS_ENTRY(vrksWTFwdFree_8s32f, Free<FwdKind + 2>);
VRKS_ENTRY(vrksWTFwd_8s32f, Forward);
VRKS_ENTRY(vrksWTFwdGetDlyLine_8s32f, GetDlyLine<FwdKind + 2>);
VRKS_ENTRY(vrksWTFwdSetDlyLine_8s32f, SetDlyLine<FwdKind + 2>);
VRKS_ENTRY(vrksWTFwdInitAlloc_16u32f, FwdInitAlloc<UInt16>);
VRKS_ENTRY(vrksWTFwdFree_16u32f, Free<FwdKind + 3>);
VRKS_ENTRY(vrksWTFwd_16u32f, Forward);
VRKS_ENTRY(vrksWTFwdGetDlyLine_16u32f, GetDlyLine<FwdKind + 3>);
VRKS_ENTRY(vrksWTFwdSetDlyLine_16u32f, SetDlyLine<FwdKind + 3>);
VRKS_ENTRY(vrksWTFwdInitAlloc_16s32f, FwdInitAlloc<Int16>);
VRKS_ENTRY(vrksWTFwdFree_16s32f, Free<FwdKind + 4>);
VRKS_ENTRY(vrksWTFwd_16s32f, Forward);
VRKS_ENTRY(vrksWTFwdGetDlyLine_16s32f, GetDlyLine<FwdKind + 4>);
VRKS_ENTRY(vrksWTFwdSetDlyLine_16s32f, SetDlyLine<FwdKind + 4>);
VRKS_ENTRY(vrksWTInvInitAlloc_32f, InvInitAlloc<Float32>);
VRKS_ENTRY(vrksWTInvFree_32f, Free<InvKind>);
VRKS_ENTRY(vrksWTInv_32f, Inverse);
VRKS_ENTRY(vrksWTInvGetDlyLine_32f, GetDlyLine<InvKind>);
VRKS_ENTRY(vrksWTInvSetDlyLine_32f, SetDlyLine<InvKind>);
VRKS_ENTRY(vrksWTInvInitAlloc_32f8u, InvInitAlloc<UInt8>);
VRKS_ENTRY(vrksWTInvFree_32f8u, Free<InvKind + 1>);
VRKS_ENTRY(vrksWTInv_32f8u, Inverse);
VRKS_ENTRY(vrksWTInvGetDlyLine_32f8u, GetDlyLine<InvKind + 1>);
VRKS_ENTRY(vrksWTInvSetDlyLine_32f8u, SetDlyLine<InvKind + 1>);
VRKS_ENTRY(vrksWTInvInitAlloc_32f8s, InvInitAlloc<Int8>);
VRKS_ENTRY(vrksWTInvFree_32f8s, Free<InvKind + 2>);
VRKS_ENTRY(vrksWTInv_32f8s, Inverse);
VRKS_ENTRY(vrksWTInvGetDlyLine_32f8s, GetDlyLine<InvKind + 2>);
VRKS_ENTRY(vrksWTInvSetDlyLine_32f8s, SetDlyLine<InvKind + 2>);
VRKS_ENTRY(vrksWTInvInitAlloc_32f16u, InvInitAlloc<UInt16>);
VRKS_ENTRY(vrksWTInvFree_32f16u, Free<InvKind + 3>);
VRKS_ENTRY(vrksWTInv_32f16u, Inverse);
VRKS_ENTRY(vrksWTInvGetDlyLine_32f16u, GetDlyLine<InvKind + 3>);
VRKS_ENTRY(vrksWTInvSetDlyLine_32f16u, SetDlyLine<InvKind + 3>);
VRKS_ENTRY(vrksWTInvInitAlloc_32f16s, InvInitAlloc<Int16>);
VRKS_ENTRY(vrksWTInvFree_32f16s, Free<InvKind + 4>);
VRKS_ENTRY(vrksWTInv_32f16s, Inverse);
VRKS_ENTRY(vrksWTInvGetDlyLine_32f16s, GetDlyLine<InvKind + 4>);
VRKS_ENTRY(vrksWTInvSetDlyLine_32f16s, SetDlyLine<InvKind + 4>);

// The stateless 16-bit forms: Int16 taps whose a0 place holds a shift sh, and a caller-owned Int32 delay line in
// units of 2^-sh. The block forms run the Float32-taps kernels on a temporary copy; the single-sample forms stay in
// 32-bit integers, which wrap.
#include <algorithm>
#include <bit>
#include <concepts>
#include <cstring>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/scaling.h"
#include "common/simd.h"
#include "iir/kernels.h"
#include "vrks/iir.h"

namespace vrks::iir {
namespace {

/// Temporary taps and delay values: on the stack when they are few, else one allocated block.
class Scratch {
 public:
  static constexpr Int64 StackFloats = 256;

  explicit Scratch(Int64 floats) : block(floats > StackFloats ? floats : 0) {
    data = floats > StackFloats ? block.Get() : local;
  }
  explicit operator bool() const { return data != nullptr; }
  Float32* Get() const { return data; }

 private:
  Float32 local[StackFloats];
  Owned<Float32> block;
  Float32* data;
};

/// The bytes of the temporary state that the block forms stand for: a state's layout without its slack.
constexpr Int64 ArbitraryBytes(Int64 order) {
  return AlignUp<Int64>(4 * order + 4, 16) + AlignUp<Int64>(8 * order + 4, 16) + 48;
}
constexpr Int64 BiQuadBytes(Int64 numBq) { return AlignUp<Int64>(8 * numBq, 16) + AlignUp<Int64>(20 * numBq, 16) + 48; }

/// The factors between the words and taps of a shift sh >= 0 and their values. Down: a product with an Int32 is exact
/// while it is a normal double, and beyond sh = 1022 every value is below the Float32 range either way and rounds to a
/// zero of its sign. Up: a product with a Float32 is exact up to sh = 300, past which any value but zero saturates a
/// word either way.
struct Shift {
  Float64 down, up;
  explicit Shift(int sh) : down(PowerOfTwo(-std::min(sh, 1022))), up(PowerOfTwo(std::min(sh, 300))) {}
};

/// value · 2^-sh rounded to Float32.
inline Float32 ScaledDown(Int32 value, Shift shift) { return Float32(Float64(value) * shift.down); }

/// A Float32 delay value back to its word, value · 2^sh: saturated, a NaN as 0.
template <class Rounding>
Int32 ToWord(Float32 value, Shift shift) {
  const Float64 v = Float64(value) * shift.up;
  if (v != v) return 0;
  return RoundSaturate<Int32, Rounding>(v);
}

// One sample with no temporary: each tap and delay word is scaled where the step meets it, as the block loops would
// find it stored, and each new delay value goes back to its word at once. The delay words of arbitrary order are
// independent once the output is known, so they are formed in double lanes, each lane doing what the scalar step does.

/// N values from p as doubles: V is a double and N 1, or V the register and N values fill its first lanes, the others
/// being 0.
template <class V, size_t N, class T>
[[gnu::always_inline]] inline V Widened(const T* p) {
  if constexpr (std::floating_point<V>) {
    static_assert(N == 1);
    return Float64(*p);
  } else {
    static_assert(std::same_as<V, simd::Doubles> && N <= simd::Lanes<Float64>);
    simd::Vector<T> v{};
    for (size_t i = 0; i < N; ++i) v[i] = p[i];
    if constexpr (sizeof(T) == 2) {
      return simd::ToDoubles(simd::Widen(v).low).low;
    } else {
      return simd::ToDoubles(v).low;
    }
  }
}

/// Each lane rounded to Float32 and widened again.
template <class V>
[[gnu::always_inline]] inline V AsFloat32(V v) {
  if constexpr (std::floating_point<V>) {
    return Float64(Float32(v));
  } else {
    return simd::ToDoubles(simd::ToFloats(v, v)).low;
  }
}

/// The largest shift at which every scaled tap and word is a normal Float32 or zero, and below which a value too
/// small for a normal Float32 gives a word of 0 however it is rounded.
constexpr int NormalShift = 124;

/// The words of N delay values held as Float32 (ToWord, lane by lane), stored at dst: ±0.5 and truncation, or
/// rounding half to even.
template <class Rounding, size_t N, class V>
[[gnu::always_inline]] inline void StoreWords(Int32* dst, V value, Shift shift) {
  if constexpr (std::floating_point<V>) {
    *dst = ToWord<Rounding>(Float32(value), shift);
  } else {
    using Bits = simd::Vector<Int64>;
    const V v = AsFloat32(value) * shift.up;
    // Saturated, and a NaN as 0, as ToWord has it. Below the range the conversion gives INT32_MIN by itself.
    const V clamped =
        std::bit_cast<V>(std::bit_cast<Bits>(simd::Min(v, simd::Broadcast<V>(Float64(INT32_MAX)))) & Bits(v == v));
    simd::Ints words;
    if constexpr (std::same_as<Rounding, HalfToEven>) {
      words = simd::RoundToInts(clamped, clamped);
    } else {
      static_assert(std::same_as<Rounding, AddHalfAndTruncate>);
      const Bits sign = std::bit_cast<Bits>(clamped) & std::bit_cast<Int64>(-0.0);
      const V half = std::bit_cast<V>(sign | std::bit_cast<Int64>(0.5));
      words = simd::TruncateToInts(clamped + half, clamped + half);
    }
    std::memcpy(dst, &words, N * sizeof(Int32));
  }
}

/// N taps or words from p as the block forms store them, value · 2^-sh rounded to Float32, widened to doubles. Up to
/// NormalShift a scaled tap (15 bits) is exact in Float32, and a word may be rounded before it is scaled, which is
/// cheaper and gives the same value.
template <bool Normal, class V, size_t N, class T>
[[gnu::always_inline]] inline V Down(const T* p, Shift shift) {
  if constexpr (!Normal) {
    return AsFloat32(Widened<V, N>(p) * shift.down);
  } else if constexpr (sizeof(T) == 2) {
    return Widened<V, N>(p) * shift.down;
  } else if constexpr (std::floating_point<V>) {
    return Float64(Float32(*p)) * shift.down;
  } else {
    simd::Ints v{};
    for (size_t i = 0; i < N; ++i) v[i] = p[i];
    return simd::ToDoubles(simd::ToFloats(v)).low * shift.down;
  }
}

/// A double in every lane of V, or as it is.
template <class V>
[[gnu::always_inline]] inline V Spread(Float64 f) {
  if constexpr (std::floating_point<V>) {
    return f;
  } else {
    return simd::Broadcast<V>(f);
  }
}

/// Words k .. k + N - 1 of the next sample, from words k + 1 on.
template <bool Normal, class V, size_t N>
[[gnu::always_inline]] inline void NextWords(const Int16* b, const Int16* a, Int32* words, int k, Float64 x, Float64 y,
                                             Shift shift) {
  const V next = Times(Down<Normal, V, N>(b + k + 1, shift), Spread<V>(x)) -
                 Times(Down<Normal, V, N>(a + k + 1, shift), Spread<V>(y)) + Down<Normal, V, N>(words + k + 1, shift);
  StoreWords<AddHalfAndTruncate, N>(words + k, next, shift);
}

template <bool Normal>
Int16 DirectOneSample(Int16 src, const Int16* taps, int order, Int32* words, Shift shift) {
  constexpr size_t W = simd::Lanes<Float64>;
  const Int16* a = taps + order + 1;
  const auto down = [shift](const auto* p) { return Down<Normal, Float64, 1>(p, shift); };
  const Float64 x = src;
  const Float64 y = Times(down(taps), x) + down(words);
  int k = 0;
  for (; k + int(W) < order; k += int(W)) NextWords<Normal, simd::Doubles, W>(taps, a, words, k, x, y, shift);
  for (; k < order - 1; ++k) NextWords<Normal, Float64, 1>(taps, a, words, k, x, y, shift);
  Float64 last = Times(down(taps + order), x) - Times(down(a + order), y);
  if (order > 1) last = last + 0.0;  // the spare element
  StoreWords<AddHalfAndTruncate, 1>(words + order - 1, last, shift);
  Int16 out;
  StoreR1(0)(&out, y);
  return out;
}

/// One section of a cascade on one sample, its two words moved on together: lane 0 forms d0 = b1·x - a1·y + d1 and
/// lane 1 d1 = b2·x - a2·y, plus a zero that changes no word.
Float64 BiQuadSectionOneSample(const Int16* taps, Int32* words, Float64 x, Shift shift) {
  using V = simd::Doubles;
  const Float64 y = Times(Down<false, Float64, 1>(taps, shift), x) + Down<false, Float64, 1>(words, shift);
  const V next = Times(Down<false, V, 2>(taps + 1, shift), Spread<V>(x)) -
                 Times(Down<false, V, 2>(taps + 4, shift), Spread<V>(y)) + Down<false, V, 1>(words + 1, shift);
  StoreWords<HalfToEven, 2, V>(words, next, shift);
  return y;
}

/// The same up to NormalShift, with the new words summed in units of 2^-sh, the scaling that takes them back to
/// words: y = b0·x + d0 is also found as Y = (b0·x)·2^sh + d0, whose products with the a taps scaled are those of y
/// with the taps unscaled, so that the words' chain from one sample to the next holds no scaling. Each step is that
/// of the section above scaled by a power of two, which changes no rounding while every value is normal or exact.
/// Where a product leaves the range (a cascade shrinking its signal by up to 2^-124 a section), the terms so small
/// are below half a unit of any other, and below 2^-149 when alone, so that the words are the same again. Rounding
/// to Float32 in these units gives what rounding the value and scaling it gives, the one being normal where the
/// other is, so that half to even can round the Float32 itself.
Float64 BiQuadSectionInWords(const Int16* taps, Int32* words, Float64 x, Shift shift) {
  using V = simd::Doubles;
  const Float64 d0 = Float32(words[0]), d1 = Float32(words[1]);
  const Float64 product = Times(Down<true, Float64, 1>(taps, shift), x);
  const Float64 y = product + d0 * shift.down;
  const Float64 inWords = product * shift.up + d0;
  V carried{};
  carried[0] = d1;
  const V next = Times(Down<true, V, 2>(taps + 1, shift), Spread<V>(x)) * Spread<V>(shift.up) -
                 Times(Down<true, V, 2>(taps + 4, shift), Spread<V>(inWords)) + carried;
  const simd::Floats f = simd::ToFloats(next, next);
  // Every value is finite; from 2^31 on the conversion gives INT32_MIN, which the mask turns into INT32_MAX.
  const simd::Ints rounded = simd::RoundToInts(f) ^ simd::Ints(f >= 0x1p31f);
  words[0] = rounded[0];
  words[1] = rounded[1];
  return y;
}

/// The same for a cascade whose shifts have all been found valid.
Int16 BiQuadOneSample(Int16 src, const Int16* taps, int numBq, Int32* words) {
  Float64 x = src;
  for (int s = 0; s < numBq; ++s, taps += 6, words += 2) {
    const Shift shift(taps[3]);
    x = taps[3] <= NormalShift ? BiQuadSectionInWords(taps, words, x, shift)
                               : BiQuadSectionOneSample(taps, words, x, shift);
  }
  Int16 out;
  StoreR1(0)(&out, x);
  return out;
}

/// The block forms past their checks: on the stored taps and delay values. Apart from the calls of one sample, so
/// that those do not pay for the block loops' frame.
[[gnu::noinline]] StatusCode DirectBlock(const Int16* src, Int16* dst, int len, const Int16* taps, int order,
                                         Int32* delayWords, Shift shift) {
  const Int64 tapCount = 2 * Int64{order} + 1;
  Scratch scratch(tapCount + order + 1);
  if (!scratch) return StatusNoMemory;
  Float32* stored = scratch.Get();
  Float32* delay = stored + tapCount;
  for (int i = 0; i <= order; ++i) stored[i] = ScaledDown(taps[i], shift);
  for (int i = 1; i <= order; ++i) stored[order + i] = ScaledDown(taps[order + 1 + i], shift);
  for (int i = 0; i < order; ++i) delay[i] = ScaledDown(delayWords[i], shift);
  delay[order] = 0;
  ArbitraryOrder(stored, delay, order, src, dst, len, LoadWide{}, StoreR1(0));
  for (int i = 0; i < order; ++i) delayWords[i] = ToWord<AddHalfAndTruncate>(delay[i], shift);
  return StatusOk;
}

[[gnu::noinline]] StatusCode BiQuadBlock(const Int16* src, Int16* dst, int len, const Int16* taps, int numBq,
                                         Int32* delayWords) {
  const Int64 tapCount = 5 * Int64{numBq};
  Scratch scratch(tapCount + 2 * Int64{numBq});
  if (!scratch) return StatusNoMemory;
  Float32* stored = scratch.Get();
  Float32* delay = stored + tapCount;
  for (int s = 0; s < numBq; ++s) {
    const Int16* t = taps + 6 * s;
    const int sh = t[3];
    if (sh < 0) return StatusNegativeTapsScale;
    const Shift shift(sh);
    for (int i = 0; i < 3; ++i) stored[5 * s + i] = ScaledDown(t[i], shift);
    for (int i = 0; i < 2; ++i) stored[5 * s + 3 + i] = ScaledDown(t[4 + i], shift);
    for (int i = 0; i < 2; ++i) delay[2 * s + i] = ScaledDown(delayWords[2 * s + i], shift);
  }
  BiQuadCascade(stored, delay, numBq, src, dst, len, LoadWide{}, StoreR1(0));
  for (int s = 0; s < numBq; ++s) {
    for (int i = 0; i < 2; ++i) delayWords[2 * s + i] = ToWord<HalfToEven>(delay[2 * s + i], Shift(taps[6 * s + 3]));
  }
  return StatusOk;
}

StatusCode Direct(const Int16* src, Int16* dst, int len, const Int16* taps, int order, Int32* delayWords) {
  if (order < 1) return StatusIIROrderBelowOne;
  if (AnyNull(src, taps, delayWords, dst)) return StatusNullPointer;
  if (ArbitraryBytes(order) > MaxBytes) return StatusNoMemory;
  const int sh = taps[order + 1];
  if (sh < 0) return StatusNegativeTapsScale;
  if (len < 1) return StatusBadLength;
  if (len > 1) return DirectBlock(src, dst, len, taps, order, delayWords, Shift(sh));
  *dst = sh <= NormalShift ? DirectOneSample<true>(*src, taps, order, delayWords, Shift(sh))
                           : DirectOneSample<false>(*src, taps, order, delayWords, Shift(sh));
  return StatusOk;
}

StatusCode BiQuadDirect(const Int16* src, Int16* dst, int len, const Int16* taps, int numBq, Int32* delayWords) {
  if (numBq < 1) return StatusIIROrderBelowOne;
  if (AnyNull(src, taps, delayWords, dst)) return StatusNullPointer;
  if (BiQuadBytes(numBq) > MaxBytes) return StatusNoMemory;
  if (len < 1) return StatusBadLength;
  if (len > 1) return BiQuadBlock(src, dst, len, taps, numBq, delayWords);
  for (int s = 0; s < numBq; ++s) {
    if (taps[6 * s + 3] < 0) return StatusNegativeTapsScale;
  }
  *dst = BiQuadOneSample(*src, taps, numBq, delayWords);
  return StatusOk;
}

StatusCode DirectInPlace(Int16* srcDst, int len, const Int16* taps, int order, Int32* delay) {
  return Direct(srcDst, srcDst, len, taps, order, delay);
}

StatusCode BiQuadDirectInPlace(Int16* srcDst, int len, const Int16* taps, int numBq, Int32* delay) {
  return BiQuadDirect(srcDst, srcDst, len, taps, numBq, delay);
}

// 32-bit two's-complement arithmetic, wrapping.

inline Int32 Wrap(UInt32 x) { return Int32(x); }
inline UInt32 Product(Int32 a, Int32 b) { return UInt32(a) * UInt32(b); }

/// v / 2^sh rounded half to even, the bias added with wrapping; 0 for sh >= 32.
inline Int32 ShiftRounded(Int32 v, int sh) {
  if (sh == 0) return v;
  if (sh >= 32) return 0;
  const Int32 q = v >> sh;
  return Wrap(UInt32(v) + (UInt32{1} << (sh - 1)) - 1 + UInt32(q & 1)) >> sh;
}

StatusCode OneDirect(Int16 src, Int16* dstVal, const Int16* taps, int order, Int32* d) {
  if (order < 1) return StatusIIROrderBelowOne;
  if (AnyNull(dstVal, taps, d)) return StatusNullPointer;
  const int sh = taps[order + 1];
  if (sh < 0) return StatusNegativeTapsScale;
  const Int16* a = taps + order + 1;
  const Int32 x = src;
  const Int32 y = ShiftRounded(Wrap(Product(taps[0], x) + UInt32(d[0])), sh);
  for (int k = 0; k < order - 1; ++k) d[k] = Wrap(Product(taps[k + 1], x) - Product(a[k + 1], y) + UInt32(d[k + 1]));
  d[order - 1] = Wrap(Product(taps[order], x) - Product(a[order], y));
  *dstVal = Saturate<Int16>(y);
  return StatusOk;
}

StatusCode OneBiQuadDirect(Int16 src, Int16* dstVal, const Int16* taps, int numBq, Int32* d) {
  if (numBq < 1) return StatusIIROrderBelowOne;
  if (AnyNull(dstVal, taps, d)) return StatusNullPointer;
  Int32 x = src;
  for (int s = 0; s < numBq; ++s, taps += 6, d += 2) {
    const int sh = taps[3];
    if (sh < 0) return StatusNegativeTapsScale;
    const Int32 y = ShiftRounded(Wrap(Product(taps[0], x) + UInt32(d[0])), sh);
    d[0] = Wrap(Product(taps[1], x) + UInt32(d[1]) - Product(taps[4], y));
    d[1] = Wrap(Product(taps[2], x) - Product(taps[5], y));
    x = y;
  }
  *dstVal = Saturate<Int16>(x);
  return StatusOk;
}

template <auto Plain>
StatusCode OneInPlace(Int16* srcDst, const Int16* taps, int count, Int32* delay) {
  if (!srcDst) return StatusNullPointer;
  return Plain(*srcDst, srcDst, taps, count, delay);
}

}  // namespace
}  // namespace vrks::iir

using namespace vrks::iir;

VRKS_ENTRY(vrksIIR_Direct_16s, Direct);
VRKS_ENTRY(vrksIIR_Direct_16s_I, DirectInPlace);
VRKS_ENTRY(vrksIIR_BiQuadDirect_16s, BiQuadDirect);
VRKS_ENTRY(vrksIIR_BiQuadDirect_16s_I, BiQuadDirectInPlace);
VRKS_ENTRY(vrksIIROne_Direct_16s, OneDirect);
VRKS_ENTRY(vrksIIROne_Direct_16s_I, OneInPlace<OneDirect>);
VRKS_ENTRY(vrksIIROne_BiQuadDirect_16s, OneBiQuadDirect);
VRKS_ENTRY(vrksIIROne_BiQuadDirect_16s_I, OneInPlace<OneBiQuadDirect>);

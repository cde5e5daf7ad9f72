// The frame of every window: one weight per pair of mirrored elements, the middle element of an odd length copied.
// A window is a weight source, which hands out the weights of the pairs from the ends inwards, and a product rule.
#pragma once

#include <algorithm>

#include "common/complex.h"
#include "common/elementwise.h"
#include "common/rounding.h"
#include "common/scaling.h"

namespace vrks::gen {

// Product rules: a sample part times a weight, as the result's part.

/// Floating data: the double product, rounded once to the type.
struct FloatingProduct {
  template <std::floating_point P>
  static P Apply(P x, Float64 w) {
    return P(Float64(x) * w);
  }
};

/// Int16 data and a Q15 weight: x·w·2^-15, halves upward, saturated. |w| stays below 2^16, so x·w + 2^14 cannot
/// overflow. The plain add and shift is ShiftRightRounded<HalfUp> without its overflow guard, which in this
/// per-element loop made the Q15 Bartlett window 1.4 times slower.
struct Q15Product {
  static Int16 Apply(Int16 x, Int32 w) { return Saturate<Int16>((x * w + 16384) >> 15); }
};

/// Int16 data and a double weight: truncated toward zero.
struct TruncatingProduct {
  static Int16 Apply(Int16 x, Float64 w) { return Int16(TruncateToInt32(x * w)); }
};

/// Int16 data and a double weight: rounded half away from zero and saturated; a NaN gives 0.
struct HalfAwayProduct {
  static Int16 Apply(Int16 x, Float64 w) { return RoundSaturate<Int16, AddHalfAndTruncate>(x * w); }
};

inline constexpr int WeightBlock = 128;

/// dst[n] and dst[len-1-n] become the products of their sources with source.Next(), for n = 0 .. len/2 - 1; the middle
/// element of an odd length is copied. The weights of a block are computed first and then applied to the front and,
/// reversed, to the back. src may equal dst.
template <class Rule, class T, class Source>
void ApplyWindow(const T* src, T* dst, int len, Source source) {
  using Weight = decltype(source.Next());
  const auto product = [](T x, Weight w) { return EachPart([w](auto part) { return Rule::Apply(part, w); }, x); };
  const int half = len / 2;
  Weight weights[WeightBlock], reversed[WeightBlock];
  for (int start = 0; start < half; start += WeightBlock) {
    const int count = std::min(WeightBlock, half - start);
    for (int i = 0; i < count; ++i) weights[i] = source.Next();
    for (int i = 0; i < count; ++i) reversed[i] = weights[count - 1 - i];
    const int back = len - start - count;
    Transform(dst + start, size_t(count), product, src + start, +weights);
    Transform(dst + back, size_t(count), product, src + back, +reversed);
  }
  if (len % 2 != 0) dst[half] = src[half];
}

/// Both ends set to zero, whatever they held.
template <class T>
void ZeroEnds(T* dst, int len) {
  dst[0] = dst[len - 1] = T{};
}

}  // namespace vrks::gen

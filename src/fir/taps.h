// How taps given as Int16, Int32 or floating-point values become 16-bit integers with a power-of-two exponent: tap
// j of the filter is r[j]·2^e. The reduced taps are never -32768, so two products of them never overflow a pair sum.
#pragma once

#include <cmath>
#include <cstddef>

#include "common/complex.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "vrks/types.h"

namespace vrks::fir {

/// tapsFactor + shift, limited to the Int32 range.
inline Int32 AddExponent(Int32 tapsFactor, Int64 shift) { return Saturate<Int32>(Int64{tapsFactor} + shift); }

/// The Int16 rule: all values halved (toward minus infinity) when one is -32768. Returns the shift.
inline int ReduceInt16(const Int16* values, size_t count, Int16* out, ptrdiff_t step) {
  int shift = 0;
  for (size_t i = 0; i < count; ++i) shift |= values[i] == -32768;
  for (size_t i = 0; i < count; ++i) out[ptrdiff_t(i) * step] = Int16(values[i] >> shift);
  return shift;
}

/// The Int32 rule: the shift that brings the largest magnitude (that of -2^31 is 2^31) to at most 32766.
inline int Int32Shift(const Int32* values, size_t count) {
  Int64 largest = 0;
  for (size_t i = 0; i < count; ++i) largest = std::max(largest, values[i] < 0 ? -Int64{values[i]} : Int64{values[i]});
  int shift = 0;
  while ((largest >> shift) > 32766) ++shift;
  return shift;
}

/// The float rule: the exponent e such that the largest finite magnitude M, times 2^-e, lies in [16383.5, 32767].
/// Tiny taps stop at e = -bound (a zero filter gets it too); large ones shift as far as they need.
template <class T>
int FloatExponent(const T* values, size_t count, int bound) {
  Float64 largest = 0;
  for (size_t i = 0; i < count; ++i) {
    const Float64 x = values[i];
    if (std::isfinite(x)) largest = std::max(largest, std::fabs(x));
  }
  if (largest <= 32767) {
    int k = 0;
    while (k < bound && largest * PowerOfTwo(k + 1) < 32767) ++k;
    return -k;
  }
  int k = 1;
  while (largest * PowerOfTwo(-k) > 32767) ++k;
  return k;
}

/// One value under the float rule with exponent e: x·2^-e rounded half away from zero. A NaN is 0 and an infinity
/// ±32767.
inline Int32 FloatTap(Float64 x, int exponent) {
  if (x != x) return 0;
  if (std::isinf(x)) return x > 0 ? 32767 : -32767;
  return HalfAway::ToInt32(x * PowerOfTwo(-exponent));
}

/// Taps (real or complex, integer or float) into reversed 32-bit words, r[j] from tap N-1-j, part by part; returns
/// the exponent. Integer taps take the Int32 rule. Float taps take the float rule with `bound`, and then, for the
/// multi-rate kinds (`thenInt32Rule`), the Int32 rule as well.
template <class T>
Int32 ReduceToWords(const T* taps, size_t n, Int32 tapsFactor, int bound, bool thenInt32Rule, Int32* r) {
  const auto* parts = AsParts(taps);
  constexpr size_t Count = PartCount<T>;
  const size_t values = Count * n;
  const auto reversed = [&](auto convert) {
    for (size_t j = 0; j < n; ++j) {
      for (size_t c = 0; c < Count; ++c) r[Count * j + c] = convert(parts[Count * (n - 1 - j) + c]);
    }
  };
  if constexpr (std::floating_point<Part<T>>) {
    const int exponent = FloatExponent(parts, values, bound);
    reversed([exponent](Float64 x) { return FloatTap(x, exponent); });
    if (!thenInt32Rule) return exponent;
    const int shift = Int32Shift(r, values);
    for (size_t i = 0; i < values; ++i) r[i] >>= shift;
    return AddExponent(exponent, shift);
  } else {
    const int shift = Int32Shift(parts, values);
    reversed([shift](Int32 x) { return x >> shift; });
    return AddExponent(tapsFactor, shift);
  }
}

}  // namespace vrks::fir

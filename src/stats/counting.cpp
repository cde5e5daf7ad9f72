/*
 * Counts sign changes along a vector under three rules, and elements that lie between two bounds.
 * Both templates and plain functions check their arguments before they read an element, and write
 * the result once at the end. For the signal 1, 0, -1 the product rule finds 0 crossings, the sign
 * bit rule 1, and the sign difference rule half of 1 + 1, also 1.
 */
#include <bit>
#include <concepts>
#include <cstddef>

#include "common/checks.h"
#include "common/entry.h"
#include "vrks/stats.h"

namespace vrks {
namespace {

/// The sign bit of an element.
bool Negative(Int16 x) { return x < 0; }
// Unlike x < 0, the bit test takes -0.0, and a NaN with its sign bit set, as negative.
bool Negative(Float32 x) { return std::bit_cast<UInt32>(x) >> 31; }

/// +1, -1, or 0 for a zero of either sign and a NaN.
int Sign(auto x) { return (x > 0) - (x < 0); }

bool ProductNegative(Int16 a, Int16 b) { return Int32(a) * Int32(b) < 0; }
// In double the product of two tiny floats cannot underflow to zero and so lose its sign.
bool ProductNegative(Float32 a, Float32 b) { return Float64(a) * Float64(b) < 0; }

template <class T>
StatusCode ZeroCrossing(const T* src, int len, Float32* measure, int type) {
  if (AnyNull(src, measure)) return StatusNullPointer;
  if (len == 0) return StatusBadLength;
  if (type < ZeroCrossingProduct || type > ZeroCrossingSignDiff) return StatusBadCrossingType;
  // Up to twice 2^31 - 2 for the sign differences.
  UInt64 total = 0;
  // A negative length also comes this far; len > 1 keeps its huge size_t value from driving the
  // loop, and the result is 0.
  for (size_t i = 1; len > 1 && i < size_t(len); ++i) {
    const T a = src[i - 1], b = src[i];
    switch (type) {
      case ZeroCrossingProduct: total += ProductNegative(a, b); break;
      case ZeroCrossingSignBit: total += Negative(a) != Negative(b); break;
      default: total += UInt64(Sign(b) > Sign(a) ? Sign(b) - Sign(a) : Sign(a) - Sign(b)); break;
    }
  }
  if (type == ZeroCrossingSignDiff) {
    // The 16-bit form rounds the half down.
    *measure = std::same_as<T, Int16> ? Float32(total >> 1) : Float32(Float64(total) * 0.5);
  } else {
    *measure = Float32(total);
  }
  return StatusOk;
}

StatusCode CountInRange(const Int32* src, int len, int* count, Int32 lowerBound, Int32 upperBound) {
  if (StatusCode status = CheckVectors(len, src, count)) return status;
  int inside = 0;
  // Both bounds are excluded: 2 and 5 count only 3 and 4.
  for (size_t i = 0; i < size_t(len); ++i) inside += lowerBound < src[i] && src[i] < upperBound;
  *count = inside;
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksZeroCrossing_16s32f, ZeroCrossing);
VRKS_ENTRY(vrksZeroCrossing_32f, ZeroCrossing);
VRKS_ENTRY(vrksCountInRange_32s, CountInRange);

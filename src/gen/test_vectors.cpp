#include <algorithm>

#include "common/checks.h"
#include "common/entry.h"
#include "common/scaling.h"
#include "gen/generators.h"
#include "vrks/gen.h"

namespace vrks::gen {
namespace {

/// Toward zero, through 64 bits: the unsigned 32-bit results. A NaN gives 0, as the low bits of INT64_MIN.
UInt32 TruncateLow32(Float64 x) { return x == x ? UInt32(Int64(x)) : 0; }

/// v + 0.5 for v >= 0 and v - 0.5 below, truncated toward zero; |v| must lie below 2^62.
Int64 RoundHalfAway64(Float64 v) { return Int64(v >= 0 ? v + 0.5 : v - 0.5); }

// Jaehne: magn·sin(c·n·n), c = π/(2·len).

template <class T>
StatusCode Jaehne(T* dst, int len, T magn) {
  if (StatusCode status = CheckVectors(len, dst)) return status;
  if constexpr (std::is_signed_v<T>) {
    if (magn < 0) return StatusBadJaehneMagnitude;
  }
  if (len == 1) {
    dst[0] = T(0);
    return StatusOk;
  }
  const Float64 c = 1.5707963267948966 / len;
  const auto sine = [c](int n) { return std::sin((c * n) * n); };
  if constexpr (std::floating_point<T>) {
    for (int n = 0; n < len; ++n) dst[n] = T(sine(n) * Float64(magn));
  } else if constexpr (std::is_signed_v<T>) {
    for (int n = 0; n < len; ++n) dst[n] = T(RoundHalfAway64(sine(n) * Float64(magn)));
  } else {
    // Half the chirp, raised by its lowest value. At the largest magnitude a peak rounds to 2^(bits-1), so the
    // values and their lowest stay in 64 bits and the difference saturates.
    const Float64 half = Float64(magn) * 0.5;
    Int64 lowest = 0;
    for (int n = 0; n < len; ++n) lowest = std::min(lowest, RoundHalfAway64(sine(n) * half));
    for (int n = 0; n < len; ++n) dst[n] = Saturate<T>(RoundHalfAway64(sine(n) * half) - lowest);
  }
  return StatusOk;
}

// Ramp: offset + slope·n, each element rounded and saturated on its own.

template <class T>
T RampElement(Float64 v) {
  if constexpr (std::floating_point<T>) {
    return T(v);
  } else if constexpr (std::is_signed_v<T>) {
    const Float64 rounded = v > 0 ? v + 0.5 : v - 0.5;
    if (rounded >= Highest<T>) return Highest<T>;
    if (rounded <= Lowest<T>) return Lowest<T>;
    return T(TruncateToInt32(rounded));
  } else {
    if (v <= 0) return T(0);
    const Float64 rounded = v + 0.5;
    if (rounded >= Highest<T>) return Highest<T>;
    return T(TruncateLow32(rounded));
  }
}

template <class T>
StatusCode Ramp(T* dst, int len, Float32 offset, Float32 slope) {
  if (StatusCode status = CheckVectors(len, dst)) return status;
  const Float64 o = offset, s = slope;
  for (int n = 0; n < len; ++n) dst[n] = RampElement<T>(Float64(n) * s + o);
  return StatusOk;
}

StatusCode Slope64(Float64* dst, int len, Float64 offset, Float64 slope) {
  if (StatusCode status = CheckVectors(len, dst)) return status;
  for (int n = 0; n < len; ++n) dst[n] = Float64(n) * slope + offset;
  return StatusOk;
}

// Slope: the stretches beyond the bounds are filled at once, and only the middle is computed element by element.

/// The number of leading elements n of [0, len) for which `beyond(n)` holds, `beyond` holding for a head only.
template <class Beyond>
int LeadingCount(int len, Beyond beyond) {
  int low = 0, high = len;  // beyond holds below `low` and fails from `high` on.
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (beyond(mid)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

/// The middle of a slope, from its first unfilled element on: i·slope + o, rounded half away from zero (unsigned: with
/// the half added to o once, in P) and saturated.
template <class T, class P>
void SlopeMiddle(T* dst, int count, Float64 slope, Float64 o) {
  if constexpr (std::is_signed_v<T>) {
    for (int i = 0; i < count; ++i) {
      const Float64 v = Float64(i) * slope + o;
      dst[i] = RoundSaturate<T, TowardZero>(v > 0 ? v + 0.5 : v - 0.5);
    }
  } else {
    const Float64 half = P(o + 0.5);
    for (int i = 0; i < count; ++i) {
      dst[i] = T(TruncateLow32(std::clamp<Float64>(Float64(i) * slope + half, 0, Highest<T>)));
    }
  }
}

template <class T, class P>
StatusCode Slope(T* dst, int len, P offsetArgument, P slopeArgument) {
  if (StatusCode status = CheckVectors(len, dst)) return status;
  const Float64 offset = offsetArgument, slope = slopeArgument;
  constexpr Float64 Lo = Lowest<T>, Hi = Highest<T>;

  if (slope == 0) {
    Float64 o = offset;
    if (o > 0) o = P(o + 0.5);
    if (o < 0) o = P(o - 0.5);
    const Float64 clamped = std::clamp(o, Lo, Hi);
    Fill(std::is_signed_v<T> ? T(TruncateToInt32(clamped)) : T(TruncateLow32(clamped)), dst, len);
    return StatusOk;
  }

  const auto value = [&](int n) { return Float64(n) * slope + offset; };
  int head = 0, count = len;  // The middle.
  if (slope == slope && offset == offset) {
    // With a rising line: the leading elements at or below each bound; with a falling one, at or above.
    const bool rising = slope > 0;
    const int nLo = LeadingCount(len, [&](int n) { return rising ? value(n) <= Lo : value(n) >= Lo; });
    const int nHi = LeadingCount(len, [&](int n) { return rising ? value(n) <= Hi : value(n) >= Hi; });
    const int end = rising ? nHi : nLo;  // Beyond it, the line has passed the bound it moves to.
    Fill(T(rising ? Hi : Lo), dst + end, size_t(len - end));
    head = std::min(rising ? nLo : nHi, end);
    Fill(T(rising ? Lo : Hi), dst, size_t(head));
    count = end - head;
  }
  if (count == 0) return StatusOk;
  const Float64 o = head > 0 ? Float64(P(Float64(head) * slope + offset)) : offset;
  SlopeMiddle<T, P>(dst + head, count, slope, o);
  return StatusOk;
}

}  // namespace
}  // namespace vrks::gen

VRKS_ENTRY(vrksVectorJaehne_8u, gen::Jaehne);
VRKS_ENTRY(vrksVectorJaehne_8s, gen::Jaehne);
VRKS_ENTRY(vrksVectorJaehne_16u, gen::Jaehne);
VRKS_ENTRY(vrksVectorJaehne_16s, gen::Jaehne);
VRKS_ENTRY(vrksVectorJaehne_32u, gen::Jaehne);
VRKS_ENTRY(vrksVectorJaehne_32s, gen::Jaehne);
VRKS_ENTRY(vrksVectorJaehne_32f, gen::Jaehne);
VRKS_ENTRY(vrksVectorJaehne_64f, gen::Jaehne);

VRKS_ENTRY(vrksVectorRamp_8u, gen::Ramp);
VRKS_ENTRY(vrksVectorRamp_8s, gen::Ramp);
VRKS_ENTRY(vrksVectorRamp_16u, gen::Ramp);
VRKS_ENTRY(vrksVectorRamp_16s, gen::Ramp);
VRKS_ENTRY(vrksVectorRamp_32u, gen::Ramp);
VRKS_ENTRY(vrksVectorRamp_32s, gen::Ramp);
VRKS_ENTRY(vrksVectorRamp_32f, gen::Ramp);
VRKS_ENTRY(vrksVectorRamp_64f, gen::Ramp);

VRKS_ENTRY(vrksVectorSlope_8u, gen::Slope);
VRKS_ENTRY(vrksVectorSlope_8s, gen::Slope);
VRKS_ENTRY(vrksVectorSlope_16u, gen::Slope);
VRKS_ENTRY(vrksVectorSlope_16s, gen::Slope);
VRKS_ENTRY(vrksVectorSlope_32u, gen::Slope);
VRKS_ENTRY(vrksVectorSlope_32s, gen::Slope);
VRKS_ENTRY(vrksVectorSlope_32f, gen::Ramp);
VRKS_ENTRY(vrksVectorSlope_64f, gen::Slope64);

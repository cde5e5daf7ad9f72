// Window-method FIR design: the ideal response of a low-pass, high-pass, band-pass or band-stop filter truncated to N
// taps, optionally windowed and normalised to unit gain at a reference frequency.
#include <cmath>
#include <numbers>
#include <type_traits>

#include "common/entry.h"
#include "common/memory.h"
#include "gen/gen.h"
#include "vrks/firmulti.h"

namespace vrks {
namespace {

constexpr Float64 Pi = std::numbers::pi;

bool InsideBand(Float64 f) { return f > 0 && f < 0.5; }  // false for NaN

/// s(f) = sin(2π·f·m) at the distance m of a tap from the centre.
Float64 Sine(Float64 f, Float64 m) { return std::sin(2 * Pi * f * m); }

// One shape per design: the centre tap of odd N, the numerator of the tap at distance m (k counts the taps outwards
// from 0), the sign of the mirrored half, and the gain at the reference frequency of the taps' first half and centre.
struct Lowpass {
  Float64 f;
  Float64 Centre() const { return 2 * f; }
  Float64 Numerator(Float64 m, int) const { return Sine(f, m); }
  static constexpr bool Antisymmetric(bool) { return false; }
};

struct Highpass {
  Float64 f;
  Float64 Centre() const { return 1 - 2 * f; }
  // Odd N: the all-pass impulse minus the low-pass. Even N: an antisymmetric response that passes 0.5.
  Float64 Numerator(Float64 m, bool odd) const { return odd ? -Sine(f, m) : std::cos(2 * Pi * f * m); }
  static constexpr bool Antisymmetric(bool odd) { return !odd; }
};

struct Bandpass {
  Float64 f1, f2;
  Float64 Centre() const { return 2 * (f2 - f1); }
  Float64 Numerator(Float64 m, bool) const { return -Sine(f1, m) + Sine(f2, m); }
  static constexpr bool Antisymmetric(bool) { return false; }
};

struct Bandstop {
  Float64 f1, f2;
  Float64 Centre() const { return 1 - 2 * (f2 - f1); }
  // Even N: sin(π·m) = (-1)^k is the half-sample-shifted impulse, so the taps are the all-pass minus the band-pass.
  Float64 Numerator(Float64 m, bool odd) const {
    if (odd) return Sine(f1, m) - Sine(f2, m);
    const Float64 impulse = (Int64(m) % 2 == 0) ? 1.0 : -1.0;
    return impulse - -Sine(f1, m) - Sine(f2, m);
  }
  static constexpr bool Antisymmetric(bool) { return false; }
};

void ApplyWindow(Float64* taps, int len, int window) {
  switch (window) {
    case 0: gen::WinBartlett(taps, taps, len); break;
    case 1: gen::WinBlackmanOpt(taps, taps, len); break;
    case 2: gen::WinHamming(taps, taps, len); break;
    case 3: gen::WinHann(taps, taps, len); break;
    default: break;  // any other code applies no window
  }
}

/// The gain at the reference frequency from the first half t[0..h-1] and the centre (odd N), summed over increasing i
/// with the centre last.
template <class Shape>
Float64 Gain(const Shape& shape, const Float64* taps, int len) {
  const int half = len / 2;
  const bool odd = len % 2 != 0;
  const Float64 centre = odd ? taps[half] : 0;
  Float64 sum = 0;
  if constexpr (std::is_same_v<Shape, Highpass>) {
    for (int i = 0; i < half; ++i) sum += i % 2 == 0 ? taps[i] : -taps[i];
    return odd ? 2 * sum + (half % 2 == 0 ? centre : -centre) : 2 * sum;
  } else if constexpr (std::is_same_v<Shape, Bandpass>) {
    const Float64 fc = (shape.f1 + shape.f2) / 2;
    const Float64 phase = odd ? 2 * Pi * fc : Pi * fc;
    for (int i = 0; i < half; ++i) sum += taps[half - 1 - i] * std::cos(2 * Pi * fc * i + phase);
    return odd ? 2 * sum + centre : 2 * sum;
  } else {
    for (int i = 0; i < half; ++i) sum += taps[i];
    return odd ? 2 * sum + centre : 2 * sum;
  }
}

template <class Shape>
void Design(const Shape& shape, Float64* taps, int len, int window, int normalise) {
  const int half = len / 2;
  const bool odd = len % 2 != 0;
  if (odd) taps[half] = shape.Centre();
  const Float64 start = odd ? 1.0 : 0.5;
  for (int k = 0; k < half; ++k) {
    const Float64 m = start + k;
    taps[half - 1 - k] = shape.Numerator(m, odd) / (Pi * m);
  }
  Zero(taps + (len + 1) / 2, size_t(half));
  ApplyWindow(taps, len, window);
  if (normalise != 0) {
    const Float64 scale = 1.0 / std::fabs(Gain(shape, taps, len));
    // A gain of 0 (or one so small that its inverse overflows) leaves the taps as they are.
    if (std::isfinite(scale)) {
      for (int i = 0; i < half; ++i) taps[i] *= scale;
      if (odd) taps[half] *= scale;
    }
  }
  const Float64 sign = Shape::Antisymmetric(odd) ? -1.0 : 1.0;
  for (int i = 0; i < half; ++i) taps[len - 1 - i] = sign * taps[i];
}

template <class Shape>
StatusCode DesignOne(Float64 f, Float64* taps, int len, int window, int normalise) {
  if (taps == nullptr) return StatusNullPointer;
  if (len < 5 || !InsideBand(f)) return StatusBadLength;
  Design(Shape{f}, taps, len, window, normalise);
  return StatusOk;
}

template <class Shape>
StatusCode DesignBand(Float64 f1, Float64 f2, Float64* taps, int len, int window, int normalise) {
  if (taps == nullptr) return StatusNullPointer;
  if (len < 5 || !InsideBand(f1) || !InsideBand(f2) || !(f1 < f2)) return StatusBadLength;
  Design(Shape{f1, f2}, taps, len, window, normalise);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksFIRGenLowpass_64f, DesignOne<Lowpass>);
VRKS_ENTRY(vrksFIRGenHighpass_64f, DesignOne<Highpass>);
VRKS_ENTRY(vrksFIRGenBandpass_64f, DesignBand<Bandpass>);
VRKS_ENTRY(vrksFIRGenBandstop_64f, DesignBand<Bandstop>);

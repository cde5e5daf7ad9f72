/*
 * Generates triangle waves with adjustable asymmetry by adding a constant step per sample and
 * folding the value back at ±A. The slopes are derived once from magnitude, frequency and
 * asymmetry, and a stepper placed at the starting phase then yields the samples in order. The
 * direct calls build both anew each time and hand the phase on, a complex output running a second
 * stepper for its imaginary part. The Q15 stream keeps slopes and stepper in a state that an init
 * call must have filled.
 */
#include "common/checks.h"
#include "common/complex.h"
#include "common/entry.h"
#include "gen/generators.h"
#include "vrks/gen.h"

namespace vrks::gen {
namespace {

/// What a triangle of magnitude A, frequency f and asymmetry h derives from them. Over a period it falls for a phase of
/// P = π + h and rises for M = π - h.
struct TriangleSlopes {
  // Leaves the fields unset; it lets a TriangleQ15 be declared before ReadState fills it.
  TriangleSlopes() = default;
  TriangleSlopes(Float64 a, Float64 f, Float64 h)
      : magnitude(a), fallLength(Pi + h), riseLength(Pi - h), width(12.566370614359172 * a) {
    // A slope covers 2A over its share of the phase, and a sample advances the phase by 2πf, so a
    // step is 4πAf divided by the slope's length. With A = 100, f = 0.25 and h = 0 the steps are
    // -100 and +100.
    const Float64 d = f * width;
    fall = -d / fallLength;
    rise = d / riseLength;
    // An overshoot e above A took e·M/d samples on the rising slope, and the same time on the
    // falling slope covers e·M/P. The folded value is therefore A - e·M/P, written as
    // value·topFactor + topOffset; the bottom mirrors this with P/M.
    topFactor = -riseLength / fallLength;
    bottomFactor = -fallLength / riseLength;
    riseShift = width / riseLength;
    fallShift = width / fallLength;
    topOffset = a - a * topFactor;
    bottomOffset = a * bottomFactor - a;
  }

  Float64 magnitude, fallLength, riseLength, width;
  Float64 fall, rise;            ///< The steps per sample.
  Float64 topFactor, topOffset;  ///< Fold an overshoot of +A back onto the falling slope.
  Float64 bottomFactor, bottomOffset;
  Float64 riseShift, fallShift;  ///< A whole period, for a step that jumps over the other slope.
};

/// A running value that moves by a step per sample and is folded back beyond ±A.
struct TriangleStepper {
  // Maps a phase in [0, 2π) to a value and slope: phase 0 is the top +A, and phase P is the bottom
  // -A.
  static TriangleStepper Start(const TriangleSlopes& s, Float64 theta) {
    TriangleStepper wave;
    Float64 v;
    // Strict, so that theta = P starts the rise at exactly -1, and an empty falling slope (P = 0)
    // is never divided by.
    if (s.fallLength > theta) {
      v = 1 - (theta + theta) / s.fallLength;
      wave.step = s.fall;
    } else {
      v = ((theta - s.fallLength) * 2) / s.riseLength + (-1);
      wave.step = s.rise;
    }
    wave.value = v * s.magnitude;
    // At frequency 0 the step is 0 and rising is 0 on either slope; the value then stays constant.
    wave.rising = wave.step > 0;
    return wave;
  }

  /// The current value; then a step on.
  Float64 Next(const TriangleSlopes& s) {
    // Calls must follow sample order, since each one moves the state. With A = 100 and steps of
    // 100 from the top, the outputs are 100, 0, -100; the next sum, -200, folds to (-200)·(-1) -
    // 200 = 0 and the wave rises.
    const Float64 current = value;
    value += step;
    const Float64 a = s.magnitude;
    if (rising && value > a) {
      const Float64 r = value * s.topFactor + s.topOffset;
      // Written so that a NaN (h = -π, no falling slope) keeps the wave rising: a sawtooth.
      if (r >= -a) {
        value = r;
        step = s.fall;
        rising = false;
      } else {
        // The fold would land below -A, so the step skipped the whole falling slope. The wave goes
        // on rising, one period's climb lower.
        value -= s.riseShift;
      }
    } else if (!rising && value < -a) {
      const Float64 r = value * s.bottomFactor + s.bottomOffset;
      if (r <= a) {
        value = r;
        step = s.rise;
        rising = true;
      } else {
        value += s.fallShift;
      }
    }
    return current;
  }

  Float64 value, step;
  Int32 rising;
};

template <class T, class M, class P>
StatusCode TriangleDirect(T* dst, int len, M magn, P rFreq, P asym, P* pPhase) {
  if (pPhase == nullptr) return StatusNullPointer;
  if (magn <= 0) return StatusBadTriangleMagnitude;
  if (rFreq < 0 || rFreq >= 0.5) return StatusBadTriangleFreq;
  // Compared in double: the Float32 nearest to π lies slightly above π, so it is refused with
  // either sign.
  if (Float64(asym) < -Pi || Float64(asym) >= Pi) return StatusBadTriangleAsymmetry;
  const Float64 phase = *pPhase;
  if (phase < 0 || phase >= TwoPi) return StatusBadTrianglePhase;
  if (StatusCode status = CheckVectors(len, dst)) return status;

  // Comes after all the checks, so a failing call leaves the caller's phase alone; the steppers
  // use the copy taken above.
  AdvancePhase(pPhase, len, rFreq, phase);
  const TriangleSlopes slopes{Float64(magn), Float64(rFreq), Float64(asym)};
  TriangleStepper re = TriangleStepper::Start(slopes, phase);
  if constexpr (IsComplex<T>) {
    // The imaginary part starts at the middle of the rise, P + M/2 = (2π + P)/2, where the wave
    // crosses 0 upwards. With h = 0 that is 3π/2, the lag of a sine behind a cosine. The sum stays
    // below 4π, so one subtraction brings it into range.
    Float64 theta = (TwoPi + slopes.fallLength) * 0.5 + phase;
    if (theta >= TwoPi) theta -= TwoPi;
    TriangleStepper im = TriangleStepper::Start(slopes, theta);
    for (int i = 0; i < len; ++i) {
      dst[i].re = StoreTruncated<Part<T>>(re.Next(slopes));
      dst[i].im = StoreTruncated<Part<T>>(im.Next(slopes));
    }
  } else {
    for (int i = 0; i < len; ++i) dst[i] = StoreTruncated<T>(re.Next(slopes));
  }
  return StatusOk;
}

// The Q15 triangle.

constexpr UInt32 TriangleKind = 0x434D4149;
// Must hold TriangleQ15 and is the size callers are told: 8 bytes of integers, 96 of slopes and 24
// of stepper make 128 where doubles align to 8.
constexpr int TriangleStateBytes = 136;

struct TriangleQ15 {
  UInt32 kind;
  Int32 madeByInitAlloc;
  TriangleSlopes slopes;
  TriangleStepper wave;
};
static_assert(sizeof(TriangleQ15) <= TriangleStateBytes);

constexpr Q15Statuses TriangleStatuses = {StatusBadTriangleMagnitude, StatusBadTriangleFreq, StatusBadTrianglePhase};

StatusCode CheckTriangleQ15(Int16 magn, Int16 rFreqQ15, Int32 phaseQ15, Int32 asymQ15) {
  if (StatusCode status = CheckQ15(TriangleStatuses, magn, rFreqQ15, phaseQ15)) return status;
  // π·32768 is about 102943.7, so these are the outermost integers strictly inside ±π, and neither
  // slope can have length 0.
  return asymQ15 < -102943 || asymQ15 > 102943 ? StatusBadTriangleAsymmetry : StatusOk;
}

/// A state ready to run: its first call starts at the phase.
TriangleQ15 MakeTriangle(Int16 magn, Int16 rFreqQ15, Int32 phaseQ15, Int32 asymQ15, bool madeByInitAlloc) {
  const TriangleSlopes slopes(Float64(magn), rFreqQ15 * Q15Unit, asymQ15 * Q15Unit);
  return {TriangleKind, madeByInitAlloc, slopes, TriangleStepper::Start(slopes, phaseQ15 * Q15Unit)};
}

StatusCode TriangleQ15Direct(Int16* dst, int len, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15, Int32 asymQ15) {
  if (StatusCode status = CheckVectors(len, dst)) return status;
  if (StatusCode status = CheckTriangleQ15(magn, rFreqQ15, phaseQ15, asymQ15)) return status;
  // The products are exact in Float32.
  Float32 phase = Float32(phaseQ15 * Q15Unit);
  // The advanced phase goes to the local variable and is dropped. Samples are truncated here but
  // rounded in the stream, so the two can differ by one: 2.7 gives 2 here and 3 there.
  return TriangleDirect(dst, len, magn, Float32(rFreqQ15 * Q15Unit), Float32(asymQ15 * Q15Unit), &phase);
}

StatusCode TriangleInit(TriangleStateQ15* state, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15, Int32 asymQ15) {
  return InitState(state, CheckTriangleQ15(magn, rFreqQ15, phaseQ15, asymQ15), [&](bool madeByInitAlloc) {
    return MakeTriangle(magn, rFreqQ15, phaseQ15, asymQ15, madeByInitAlloc);
  });
}

StatusCode TriangleInitAlloc(TriangleStateQ15** state, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15, Int32 asymQ15) {
  return InitAllocState(
      state, TriangleStateBytes, CheckTriangleQ15(magn, rFreqQ15, phaseQ15, asymQ15),
      [&](bool madeByInitAlloc) { return MakeTriangle(magn, rFreqQ15, phaseQ15, asymQ15, madeByInitAlloc); });
}

StatusCode TriangleQ15Stream(Int16* dst, int len, TriangleStateQ15* state) {
  if (StatusCode status = CheckVectors(len, dst, state)) return status;
  TriangleQ15 triangle;
  if (StatusCode status = ReadState(state, TriangleKind, triangle)) return status;
  // The stepper carries its running value from block to block, so a split run continues exactly
  // where it stopped.
  for (int i = 0; i < len; ++i) dst[i] = RoundHalfAwayLow16(triangle.wave.Next(triangle.slopes));
  WriteState(state, triangle);
  return StatusOk;
}

StatusCode TriangleRelease(TriangleStateQ15* state) { return ReleaseState<TriangleQ15>(state, TriangleKind); }

}  // namespace
}  // namespace vrks::gen

VRKS_ENTRY(vrksTriangle_Direct_16s, gen::TriangleDirect);
VRKS_ENTRY(vrksTriangle_Direct_16sc, gen::TriangleDirect);
VRKS_ENTRY(vrksTriangle_Direct_32f, gen::TriangleDirect);
VRKS_ENTRY(vrksTriangle_Direct_32fc, gen::TriangleDirect);
VRKS_ENTRY(vrksTriangle_Direct_64f, gen::TriangleDirect);
VRKS_ENTRY(vrksTriangle_Direct_64fc, gen::TriangleDirect);
VRKS_ENTRY(vrksTriangleQ15_Direct_16s, gen::TriangleQ15Direct);
VRKS_ENTRY(vrksTriangleGetStateSizeQ15_16s, gen::StateSize<gen::TriangleStateBytes>);
VRKS_ENTRY(vrksTriangleInitQ15_16s, gen::TriangleInit);
VRKS_ENTRY(vrksTriangleInitAllocQ15_16s, gen::TriangleInitAlloc);
VRKS_ENTRY(vrksTriangleQ15_16s, gen::TriangleQ15Stream);
VRKS_ENTRY(vrksTriangleFree, gen::TriangleRelease);

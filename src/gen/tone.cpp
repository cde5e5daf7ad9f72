/*
 * Generates tones A·cos(n·w + φ), real or complex, in two ways. The direct calls check their
 * arguments, hand the caller's phase on for the next block and run a recurrence that needs cosines
 * and sines only for its first samples. The Q15 calls count samples instead and take a fresh
 * cosine for each one. Their one-shot form uses a temporary state, while the streaming form loads
 * a stored state, generates and saves it, so an init call must come first.
 */
#include "common/checks.h"
#include "common/complex.h"
#include "common/entry.h"
#include "common/simd.h"
#include "gen/gen.h"
#include "gen/generators.h"
#include "vrks/gen.h"

namespace vrks::gen {
namespace {

/// Two doubles in one register: the even and odd chains of a real tone, or the parts of a complex one.
using Pair = simd::Vector<Float64, 2>;

// Stores two neighbouring samples for a real T but a single sample for a complex T, so callers
// advance dst by two or by one accordingly.
template <class T>
void Put(T* dst, Pair v) {
  if constexpr (IsComplex<T>) {
    dst->re = StoreTruncated<Part<T>>(v[0]);
    dst->im = StoreTruncated<Part<T>>(v[1]);
  } else {
    dst[0] = StoreTruncated<T>(v[0]);
    dst[1] = StoreTruncated<T>(v[1]);
  }
}

/// A·cos(n·w + φ) from two cosines and the recurrence of step two, s(n) = (t² - 2)·s(n-2) - s(n-4) with t = 2·cos w,
/// which runs the even and the odd samples side by side.
template <class T>
void RealTone(T* dst, int len, Float64 a, Float64 w, Float64 phase) {
  // len must be at least 1, because sample 0 is stored before the length is looked at. The returns
  // below keep lengths 1 to 3 from being overrun by the four starting values.
  const Float64 s0 = a * std::cos(phase);
  dst[0] = StoreTruncated<T>(s0);
  if (len == 1) return;
  const Float64 s1 = a * std::cos(phase + w);
  dst[1] = StoreTruncated<T>(s1);
  if (len == 2) return;
  const Float64 t = std::cos(w) + std::cos(w);
  const Float64 s2 = t * s1 - s0;
  dst[2] = StoreTruncated<T>(s2);
  if (len == 3) return;
  const Float64 s3 = t * s2 - s1;
  dst[3] = StoreTruncated<T>(s3);
  // Applying s(n) = t·s(n-1) - s(n-2) twice gives the step-two form. For w = π/2 and φ = 0, t is 0
  // and the start is a, 0, -a, 0; then t2 = -2 gives s(4) = 2a - a = a.
  const Float64 t2 = t * t - 2;
  Pair older = {s0, s1}, old = {s2, s3};
  int n = 4;
  for (; n + 1 < len; n += 2) {
    const Pair next = t2 * old - older;
    Put(dst + n, next);
    older = old;
    old = next;
  }
  // An odd length leaves one even-indexed sample. With len = 7 the loop ended after samples 4 and
  // 5, so old[0] is s(4), older[0] is s(2) and this is s(6).
  if (n < len) dst[n] = StoreTruncated<T>(t2 * old[0] - older[0]);
}

/// A·(cos + j·sin)(n·w + φ), from the recurrence z(n) = 2·cos w·z(n-1) - z(n-2) on both parts at once.
template <class T>
void ComplexTone(T* dst, int len, Float64 a, Float64 w, Float64 phase) {
  // Here the register holds the two parts of one sample, so the recurrence goes one sample at a
  // time and two starting samples are enough.
  Pair older = {a * std::cos(phase), a * std::sin(phase)};
  Put(dst, older);
  if (len == 1) return;
  Pair old = {a * std::cos(phase + w), a * std::sin(phase + w)};
  Put(dst + 1, old);
  const Float64 t = std::cos(w) + std::cos(w);
  for (int n = 2; n < len; ++n) {
    const Pair next = t * old - older;
    Put(dst + n, next);
    older = old;
    old = next;
  }
}

template <class T, class P>
void ToneAndPhase(T* dst, int len, Float64 magn, Float64 rFreq, P* pPhase) {
  // The phase is copied before AdvancePhase receives the pointer, since this block has to start
  // from the old value.
  const Float64 phase = *pPhase;
  AdvancePhase(pPhase, len, rFreq, phase);
  const Float64 w = TwoPi * rFreq;
  if constexpr (IsComplex<T>) {
    ComplexTone(dst, len, magn, w, phase);
  } else {
    RealTone(dst, len, magn, w, phase);
  }
}

template <class T, class M, class P>
StatusCode ToneDirect(T* dst, int len, M magn, P rFreq, P* pPhase, int /*hint*/) {
  // The parameters are tested before len and dst, so a bad magnitude is reported even when dst is
  // null as well. A failing call returns before the phase is advanced.
  if (pPhase == nullptr) return StatusNullPointer;
  if (magn <= 0) return StatusBadToneMagnitude;
  // In cycles per sample, a complex tone is distinct over all of [0, 1), while a real one mirrors
  // itself from 0.5 on.
  if (rFreq < 0 || rFreq >= (IsComplex<T> ? 1.0 : 0.5)) return StatusBadToneFreq;
  if (*pPhase < 0 || *pPhase >= TwoPi) return StatusBadTonePhase;
  if (StatusCode status = CheckVectors(len, dst)) return status;
  ToneAndPhase(dst, len, Float64(magn), Float64(rFreq), pPhase);
  return StatusOk;
}

// The Q15 tone.

constexpr UInt32 ToneKind = 0x434D4148;
// Also the size given to StateSize and ToneInitAlloc, so it must cover ToneQ15: 12 bytes of
// integers, 4 of padding and 24 of doubles make 40 where doubles align to 8.
constexpr int ToneStateBytes = 48;

struct ToneQ15 {
  UInt32 kind;
  UInt32 next;  ///< The index of the next sample, modulo 2^31.
  Int32 madeByInitAlloc;
  Float64 magnitude, frequency, phase;
};
static_assert(sizeof(ToneQ15) <= ToneStateBytes);

constexpr Q15Statuses ToneStatuses = {StatusBadToneMagnitude, StatusBadToneFreq, StatusBadTonePhase};

ToneQ15 MakeTone(Int16 magn, Int16 rFreqQ15, Int32 phaseQ15, bool madeByInitAlloc) {
  return {ToneKind, 0, madeByInitAlloc, Float64(magn), rFreqQ15 * Q15Unit, phaseQ15 * Q15Unit};
}

/// Samples from the state's position on, each from the cosine. 2^31 samples are a whole number of periods, so the
/// index wraps there.
void Generate(Int16* dst, int len, ToneQ15& tone) {
  const Float64 w = tone.frequency * TwoPi;
  for (int i = 0; i < len; ++i) {
    // Both terms are below 2^31, so the unsigned sum cannot overflow before the mask. After index
    // 0x7FFFFFFF comes 0.
    const UInt32 n = (tone.next + UInt32(i)) & 0x7FFF'FFFF;
    dst[i] = RoundHalfAwayLow16(std::cos(Float64(n) * w + tone.phase) * tone.magnitude);
  }
  // Samples depend on the index alone, so splitting a run over several calls gives the same output
  // as one long call.
  tone.next = (tone.next + UInt32(len)) & 0x7FFF'FFFF;
}

// Unlike ToneDirect, this tests dst and len before the parameters, and the phase is passed by
// value, so nothing is handed back for a next block.
StatusCode ToneQ15Direct(Int16* dst, int len, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15) {
  if (StatusCode status = CheckVectors(len, dst)) return status;
  if (StatusCode status = CheckQ15(ToneStatuses, magn, rFreqQ15, phaseQ15)) return status;
  ToneQ15 tone = MakeTone(magn, rFreqQ15, phaseQ15, false);
  Generate(dst, len, tone);
  return StatusOk;
}

StatusCode ToneInit(ToneStateQ15* state, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15) {
  return InitState(state, CheckQ15(ToneStatuses, magn, rFreqQ15, phaseQ15),
                   [&](bool madeByInitAlloc) { return MakeTone(magn, rFreqQ15, phaseQ15, madeByInitAlloc); });
}

StatusCode ToneInitAlloc(ToneStateQ15** state, Int16 magn, Int16 rFreqQ15, Int32 phaseQ15) {
  return InitAllocState(state, ToneStateBytes, CheckQ15(ToneStatuses, magn, rFreqQ15, phaseQ15),
                        [&](bool madeByInitAlloc) { return MakeTone(magn, rFreqQ15, phaseQ15, madeByInitAlloc); });
}

StatusCode ToneQ15Stream(Int16* dst, int len, ToneStateQ15* state) {
  if (StatusCode status = CheckVectors(len, dst, state)) return status;
  ToneQ15 tone;
  if (StatusCode status = ReadState(state, ToneKind, tone)) return status;
  // Works on the local copy; without the WriteState after it, the next call would repeat this
  // block.
  Generate(dst, len, tone);
  WriteState(state, tone);
  return StatusOk;
}

StatusCode ToneRelease(ToneStateQ15* state) { return ReleaseState<ToneQ15>(state, ToneKind); }

}  // namespace

// Makes no checks: len must be at least 1, and dst and phase must point to valid storage.
void Tone(Float64* dst, int len, Float64 magn, Float64 rFreq, Float64* phase) {
  ToneAndPhase(dst, len, magn, rFreq, phase);
}

}  // namespace vrks::gen

VRKS_ENTRY(vrksTone_Direct_16s, gen::ToneDirect);
VRKS_ENTRY(vrksTone_Direct_16sc, gen::ToneDirect);
VRKS_ENTRY(vrksTone_Direct_32f, gen::ToneDirect);
VRKS_ENTRY(vrksTone_Direct_32fc, gen::ToneDirect);
VRKS_ENTRY(vrksTone_Direct_64f, gen::ToneDirect);
VRKS_ENTRY(vrksTone_Direct_64fc, gen::ToneDirect);
VRKS_ENTRY(vrksToneQ15_Direct_16s, gen::ToneQ15Direct);
VRKS_ENTRY(vrksToneGetStateSizeQ15_16s, gen::StateSize<gen::ToneStateBytes>);
VRKS_ENTRY(vrksToneInitQ15_16s, gen::ToneInit);
VRKS_ENTRY(vrksToneInitAllocQ15_16s, gen::ToneInitAlloc);
VRKS_ENTRY(vrksToneQ15_16s, gen::ToneQ15Stream);
VRKS_ENTRY(vrksToneFree, gen::ToneRelease);

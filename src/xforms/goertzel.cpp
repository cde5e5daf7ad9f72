// Goertzel transforms: the DTFT of a vector at one or two relative frequencies.
#include <cmath>

#include "common/checks.h"
#include "common/complex.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "common/simd.h"
#include "vrks/xforms.h"

namespace vrks {
namespace {

/// Only 0 <= f < 1; a NaN fails both comparisons and is refused with the rest.
template <class F>
bool InRange(F f) {
  return f >= F{0} && f < F{1};
}

struct Rotation {
  Float64 c, s;
  explicit Rotation(Float64 f) {
    const Float64 w = f * 6.283185307179586;
    c = std::cos(w);
    s = std::sin(w);
  }
};

struct Value {
  Float64 re, im;
};

template <class T>
Value Sample(const T& x) {
  if constexpr (IsComplex<T>) {
    return {Float64(x.re), Float64(x.im)};
  } else {
    return {Float64(x), 0.0};
  }
}

/// Backward rotation: z = z·exp(-iw) + x[n] from the last sample to the first, which is X(f) itself. Each (re, im)
/// is one vector, and the frequencies of the Two forms interleave, since the loop is bound by latency.
struct Backward {
  template <class T, int Count>
  static void Run(const T* src, int len, const Rotation (&rot)[Count], Value (&out)[Count]) {
    using V = simd::Vector<Float64, 2>;
    V z[Count], c[Count], s[Count];
    for (int f = 0; f < Count; ++f) {
      z[f] = V{0, 0};
      c[f] = V{rot[f].c, rot[f].c};
      s[f] = V{rot[f].s, -rot[f].s};
    }
    for (int n = len - 1; n >= 0; --n) {
      const Value x = Sample(src[n]);
      const V sample = {x.re, x.im};
      // (re·c + im·s + Re x, im·c - re·s + Im x), added in that order.
      for (int f = 0; f < Count; ++f) z[f] = z[f] * c[f] + simd::SwapPairs(z[f]) * s[f] + sample;
    }
    for (int f = 0; f < Count; ++f) out[f] = {z[f][0], z[f][1]};
  }
};

/// The second-order recurrence s[n] = x[n] + 2cos(w)·s[n-1] - s[n-2]; its result is exp(i·w·N)·X(f).
struct Forward {
  template <class T, int Count>
  static void Run(const T* src, int len, const Rotation (&rot)[Count], Value (&out)[Count]) {
    Value p1[Count] = {}, p2[Count] = {};
    for (int n = 0; n < len; ++n) {
      const Value x = Sample(src[n]);
      for (int f = 0; f < Count; ++f) {
        const Float64 c2 = 2.0 * rot[f].c;
        const Value next = p1[f] * c2 - p2[f] + x;
        p2[f] = p1[f];
        p1[f] = next;
      }
    }
    for (int f = 0; f < Count; ++f) {
      const Rotation& r = rot[f];
      out[f] = Value{r.c, r.s} * p1[f] - p2[f];
    }
  }
};

/// One part of an integer result: scaled in double, rounded half away from zero (±0.5, then truncation) and
/// saturated.
Int16 StoreScaled(Float64 v, Float64 factor) { return RoundSaturate<Int16, AddHalfAndTruncate>(v * factor); }

template <class D>
void Store(const Value& v, D* dst, Float64 factor) {
  if constexpr (std::is_same_v<D, ComplexInt16>) {
    *dst = {StoreScaled(v.re, factor), StoreScaled(v.im, factor)};
  } else {
    using P = Part<D>;
    *dst = {P(v.re), P(v.im)};
  }
}

/// Scale factors beyond ±1000 change no result, and within them 2^-s is a finite, non-zero double.
Float64 ScaleOf(int scaleFactor) { return PowerOfTwo(-std::clamp(scaleFactor, -1000, 1000)); }

template <class Recurrence, class T, class D, class F>
StatusCode Goertzel(const T* src, int len, D* dst, F relFreq, Float64 factor) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  if (!InRange(relFreq)) return StatusBadRelFreq;
  const Rotation rot[1] = {Rotation(Float64(relFreq))};
  Value out[1];
  Recurrence::Run(src, len, rot, out);
  Store(out[0], dst, factor);
  return StatusOk;
}

template <class Recurrence, class T, class D, class F>
StatusCode GoertzelTwo(const T* src, int len, D* dst, const F* relFreq, Float64 factor) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (relFreq == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  if (!InRange(relFreq[0]) || !InRange(relFreq[1])) return StatusBadRelFreq;
  const Rotation rot[2] = {Rotation(Float64(relFreq[0])), Rotation(Float64(relFreq[1]))};
  Value out[2];
  Recurrence::Run(src, len, rot, out);
  Store(out[0], dst, factor);
  Store(out[1], dst + 1, factor);
  return StatusOk;
}

template <class Recurrence>
constexpr auto Plain = [](const auto* src, int len, auto* dst, auto relFreq) {
  if constexpr (std::is_pointer_v<decltype(relFreq)>) {
    return GoertzelTwo<Recurrence>(src, len, dst, relFreq, 1.0);
  } else {
    return Goertzel<Recurrence>(src, len, dst, relFreq, 1.0);
  }
};

constexpr auto Scaled = [](const auto* src, int len, ComplexInt16* dst, auto relFreq, int scaleFactor) {
  if constexpr (std::is_pointer_v<decltype(relFreq)>) {
    return GoertzelTwo<Backward>(src, len, dst, relFreq, ScaleOf(scaleFactor));
  } else {
    return Goertzel<Backward>(src, len, dst, relFreq, ScaleOf(scaleFactor));
  }
};

Float32 FromQ15(Int16 q) { return Float32(q * 3.0517578125e-05); }

/// The Q15 forms test the frequency before anything else.
StatusCode GoertzelQ15(const ComplexInt16* src, int len, ComplexInt16* dst, Int16 relFreq, int scaleFactor) {
  if (relFreq < 0) return StatusBadRelFreq;
  return Scaled(src, len, dst, FromQ15(relFreq), scaleFactor);
}

StatusCode GoertzelTwoQ15(const ComplexInt16* src, int len, ComplexInt16* dst, const Int16* relFreq, int scaleFactor) {
  if (relFreq == nullptr) return StatusNullPointer;
  if (relFreq[0] < 0 || relFreq[1] < 0) return StatusBadRelFreq;
  const Float32 pair[2] = {FromQ15(relFreq[0]), FromQ15(relFreq[1])};
  return Scaled(src, len, dst, pair, scaleFactor);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksGoertz_32f, Plain<Backward>);
VRKS_ENTRY(vrksGoertz_32fc, Plain<Backward>);
VRKS_ENTRY(vrksGoertz_64f, Plain<Backward>);
VRKS_ENTRY(vrksGoertz_64fc, Plain<Forward>);
VRKS_ENTRY(vrksGoertz_16s_Sfs, Scaled);
VRKS_ENTRY(vrksGoertz_16sc_Sfs, Scaled);
VRKS_ENTRY(vrksGoertzQ15_16sc_Sfs, GoertzelQ15);
VRKS_ENTRY(vrksGoertzTwo_32f, Plain<Backward>);
VRKS_ENTRY(vrksGoertzTwo_32fc, Plain<Backward>);
VRKS_ENTRY(vrksGoertzTwo_64f, Plain<Forward>);
VRKS_ENTRY(vrksGoertzTwo_64fc, Plain<Forward>);
VRKS_ENTRY(vrksGoertzTwo_16sc_Sfs, Scaled);
VRKS_ENTRY(vrksGoertzTwoQ15_16sc_Sfs, GoertzelTwoQ15);

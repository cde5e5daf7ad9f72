// The stateless multi-rate direct forms: up by U, filter, down by D, with the caller's taps and a delay line of
// ceil(N/U) samples kept newest first. Output o sits at time o·D + Pd and input s at s·U + Pu; the output adds the
// taps of its phase, newest input first. Outputs are visited in order with phase and input index stepped by
// additions, and the delay line is read only by the first windows and rewritten once.
#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/outputs.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

/// The term t·x of one tap: a double product per part, or a wrapping 32-bit one for integer taps.
template <class Acc, class Tap, class D>
[[gnu::always_inline]] inline void AddTerm(Acc& acc, Tap t, D x) {
  if constexpr (std::integral<Part<Tap>>) {
    if constexpr (IsComplex<Tap>) {
      const UInt32 tr = UInt32(Int32(t.re)), ti = UInt32(Int32(t.im));
      const UInt32 xr = UInt32(Int32(x.re)), xi = UInt32(Int32(x.im));
      acc.re += xr * tr - xi * ti;
      acc.im += xr * ti + xi * tr;
    } else {
      acc += UInt32(Int32(t)) * UInt32(Int32(x));
    }
  } else if constexpr (IsComplex<Tap>) {
    const Float64 tr = t.re, ti = t.im, xr = x.re, xi = x.im;
    acc.re += xr * tr - xi * ti;
    acc.im += xr * ti + xi * tr;
  } else {
    acc += Float64(t) * Float64(x);
  }
}

template <class Tap>
using Accumulator =
    std::conditional_t<std::integral<Part<Tap>>, std::conditional_t<IsComplex<Tap>, Parts<UInt32>, UInt32>,
                       std::conditional_t<IsComplex<Tap>, Parts<Float64>, Float64>>;

template <class Acc>
auto Finish(Acc acc) {
  if constexpr (std::is_same_v<Acc, UInt32>) {
    return Int32(acc);
  } else if constexpr (std::is_same_v<Acc, Parts<UInt32>>) {
    return ComplexInt32{Int32(acc.re), Int32(acc.im)};
  } else if constexpr (std::is_same_v<Acc, Parts<Float64>>) {
    return ComplexFloat64{acc.re, acc.im};
  } else {
    return acc;
  }
}

/// The filter over one call. src holds inputs·D samples and dst receives inputs·U outputs (counts in 64 bits).
template <class Tap, class D, class Out>
void Polyphase(const D* src, D* dst, Int64 numIters, const Tap* taps, int n, int up, int upPhase, int down,
               int downPhase, D* line, Out out) {
  const Int64 inputs = numIters * down, outputs = numIters * up;
  const Int64 history = (Int64{n} + up - 1) / up;
  const Int64 q = n / up, rest = n % up;
  const Int64 stepIndex = down / up, stepPhase = down % up;
  // Output 0 at time Pd: its newest input s and phase p, with s·U + Pu + p = Pd.
  Int64 s = downPhase >= upPhase ? (downPhase - upPhase) / up : -1 - (upPhase - downPhase - 1) / up;
  Int64 p = Int64{downPhase} - (s * up + upPhase);
  for (Int64 o = 0; o < outputs; ++o) {
    const Int64 count = p < rest ? q + 1 : q;
    Accumulator<Tap> acc{};
    if (s >= count - 1) {
      const D* x = src + s;
      for (Int64 i = 0; i < count; ++i) AddTerm(acc, taps[p + i * up], x[-i]);
    } else {
      for (Int64 i = 0; i < count; ++i) {
        const Int64 k = s - i;
        AddTerm(acc, taps[p + i * up], k >= 0 ? src[k] : line[-k - 1]);
      }
    }
    dst[o] = out(Finish(acc));
    s += stepIndex;
    p += stepPhase;
    if (p >= up) p -= up, ++s;
  }
  // The last `history` inputs of history and block together, newest first.
  if (inputs >= history) {
    for (Int64 i = 0; i < history; ++i) line[i] = src[inputs - 1 - i];
  } else {
    Copy(line, line + inputs, size_t(history - inputs));
    for (Int64 i = 0; i < inputs; ++i) line[i] = src[inputs - 1 - i];
  }
}

StatusCode CheckFactors(int up, int upPhase, int down, int downPhase) {
  if (up < 1 || down < 1) return StatusBadMRFactor;
  if (upPhase < 0 || upPhase >= up || downPhase < 0 || downPhase >= down) return StatusBadMRPhase;
  return StatusOk;
}

template <class Out>
struct Plain {
  static Out Make() { return {}; }
};
template <class T, class F>
struct FloatScaled {
  static HalfAwayScaled<T, F> Make(int scaleFactor) { return HalfAwayScaled<T, F>::Make(scaleFactor); }
};

template <class Rule, class D, class Tap, class... S>
StatusCode Filter(const D* src, D* dst, int numIters, const Tap* taps, int tapsLen, int up, int upPhase, int down,
                  int downPhase, D* line, S... scale) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (taps == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (StatusCode status = CheckFactors(up, upPhase, down, downPhase)) return status;
  if (line == nullptr) return StatusNullPointer;
  Polyphase(src, dst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line, Rule::Make(scale...));
  return StatusOk;
}

/// In place: the inputs are copied first, since the outputs may run ahead of them.
template <class Rule, class D, class Tap, class... S>
StatusCode FilterInPlace(D* srcDst, int numIters, const Tap* taps, int tapsLen, int up, int upPhase, int down,
                         int downPhase, D* line, S... scale) {
  if (srcDst == nullptr) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (taps == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (StatusCode status = CheckFactors(up, upPhase, down, downPhase)) return status;
  if (line == nullptr) return StatusNullPointer;
  const Int64 inputs = Int64{numIters} * down;
  Owned<D> copy(inputs);
  if (!copy) return StatusNoMemory;
  Copy(srcDst, copy.Get(), size_t(inputs));
  Polyphase(copy.Get(), srcDst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line, Rule::Make(scale...));
  return StatusOk;
}

template <class D, class Tap>
StatusCode FilterFactor(const D* src, D* dst, int numIters, const Tap* taps, int tapsLen, int tapsFactor, int up,
                        int upPhase, int down, int downPhase, D* line, int scaleFactor) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (taps == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (StatusCode status = CheckFactors(up, upPhase, down, downPhase)) return status;
  if (line == nullptr) return StatusNullPointer;
  Polyphase(src, dst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line,
            IntShift<HalfToEven>::Make(tapsFactor, scaleFactor));
  return StatusOk;
}

template <class D, class Tap>
StatusCode FilterFactorInPlace(D* srcDst, int numIters, const Tap* taps, int tapsLen, int tapsFactor, int up,
                               int upPhase, int down, int downPhase, D* line, int scaleFactor) {
  if (srcDst == nullptr) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (taps == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (StatusCode status = CheckFactors(up, upPhase, down, downPhase)) return status;
  if (line == nullptr) return StatusNullPointer;
  const Int64 inputs = Int64{numIters} * down;
  Owned<D> copy(inputs);
  if (!copy) return StatusNoMemory;
  Copy(srcDst, copy.Get(), size_t(inputs));
  Polyphase(copy.Get(), srcDst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line,
            IntShift<HalfToEven>::Make(tapsFactor, scaleFactor));
  return StatusOk;
}

}  // namespace
}  // namespace vrks::fir

using namespace vrks::fir;

VRKS_ENTRY(vrksFIRMR_Direct_32f, Filter<Plain<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIRMR_Direct_32f_I, FilterInPlace<Plain<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIRMR_Direct_32fc, Filter<Plain<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIRMR_Direct_32fc_I, FilterInPlace<Plain<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIRMR_Direct_64f, Filter<Plain<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIRMR_Direct_64f_I, FilterInPlace<Plain<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIRMR_Direct_64fc, Filter<Plain<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIRMR_Direct_64fc_I, FilterInPlace<Plain<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_32f, Filter<Plain<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_32f_I, FilterInPlace<Plain<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_32fc, Filter<Plain<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_32fc_I, FilterInPlace<Plain<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIRMR32f_Direct_16s_Sfs, Filter<FloatScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIRMR32f_Direct_16s_ISfs, FilterInPlace<FloatScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIRMR32fc_Direct_16sc_Sfs, Filter<FloatScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIRMR32fc_Direct_16sc_ISfs, FilterInPlace<FloatScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_16s_Sfs, Filter<FloatScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_16s_ISfs, FilterInPlace<FloatScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_32s_Sfs, Filter<FloatScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_32s_ISfs, FilterInPlace<FloatScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_16sc_Sfs, Filter<FloatScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_16sc_ISfs, FilterInPlace<FloatScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_32sc_Sfs, Filter<FloatScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_32sc_ISfs, FilterInPlace<FloatScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIRMR32s_Direct_16s_Sfs, FilterFactor);
VRKS_ENTRY(vrksFIRMR32s_Direct_16s_ISfs, FilterFactorInPlace);
VRKS_ENTRY(vrksFIRMR32sc_Direct_16sc_Sfs, FilterFactor);
VRKS_ENTRY(vrksFIRMR32sc_Direct_16sc_ISfs, FilterFactorInPlace);

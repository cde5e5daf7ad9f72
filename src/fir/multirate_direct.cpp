// The stateless multi-rate direct forms: up by U, filter, down by D, with the caller's taps and a delay line of
// ceil(N/U) samples kept newest first. Output o sits at time o·D + Pd and input s at s·U + Pu; the output adds the
// taps of its phase, newest input first. The delay line is read only by the first windows and rewritten once.
#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/outputs.h"
#include "fir/polyphase.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

/// The filter over one call through the shared polyphase loop, newest input first.
template <class Tap, class D, class Out>
void Polyphase(const D* src, D* dst, Int64 numIters, const Tap* taps, int n, int up, int upPhase, int down,
               int downPhase, D* line, Out out) {
  PolyphaseDirect(Rates{n, up, down, upPhase, downPhase}, taps, line, src, dst, numIters, out);
}

/// The checks of every form, in their order; an in-place call passes its one array twice.
template <class D, class Tap>
StatusCode CheckCall(const D* src, const D* dst, int numIters, const Tap* taps, int tapsLen, int up, int upPhase,
                     int down, int downPhase, const D* line) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (taps == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (StatusCode status = CheckFactors(up, upPhase, down, downPhase)) return status;
  return line == nullptr ? StatusNullPointer : StatusOk;
}

/// The filter after the checks. In place, the inputs are copied first, since the outputs may run ahead of them.
template <bool InPlace, class D, class Tap, class Out>
StatusCode Run(const D* src, D* dst, int numIters, const Tap* taps, int tapsLen, int up, int upPhase, int down,
               int downPhase, D* line, Out out) {
  if (StatusCode status = CheckCall(src, dst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line)) {
    return status;
  }
  if constexpr (InPlace) {
    const Int64 inputs = Int64{numIters} * down;
    Owned<D> copy(inputs);
    if (!copy) return StatusNoMemory;
    Copy(src, copy.Get(), size_t(inputs));
    Polyphase(copy.Get(), dst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line, out);
  } else {
    Polyphase(src, dst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line, out);
  }
  return StatusOk;
}

template <class Rule, class D, class Tap, class... S>
StatusCode Filter(const D* src, D* dst, int numIters, const Tap* taps, int tapsLen, int up, int upPhase, int down,
                  int downPhase, D* line, S... scale) {
  return Run<false>(src, dst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line, Rule::Make(scale...));
}

template <class Rule, class D, class Tap, class... S>
StatusCode FilterInPlace(D* srcDst, int numIters, const Tap* taps, int tapsLen, int up, int upPhase, int down,
                         int downPhase, D* line, S... scale) {
  return Run<true>(srcDst, srcDst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line, Rule::Make(scale...));
}

template <class D, class Tap>
StatusCode FilterFactor(const D* src, D* dst, int numIters, const Tap* taps, int tapsLen, int tapsFactor, int up,
                        int upPhase, int down, int downPhase, D* line, int scaleFactor) {
  return Run<false>(src, dst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line,
                    IntShift<HalfToEven>::Make(tapsFactor, scaleFactor));
}

template <class D, class Tap>
StatusCode FilterFactorInPlace(D* srcDst, int numIters, const Tap* taps, int tapsLen, int tapsFactor, int up,
                               int upPhase, int down, int downPhase, D* line, int scaleFactor) {
  return Run<true>(srcDst, srcDst, numIters, taps, tapsLen, up, upPhase, down, downPhase, line,
                   IntShift<HalfToEven>::Make(tapsFactor, scaleFactor));
}

}  // namespace
}  // namespace vrks::fir

using namespace vrks::fir;

VRKS_ENTRY(vrksFIRMR_Direct_32f, Filter<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIRMR_Direct_32f_I, FilterInPlace<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIRMR_Direct_32fc, Filter<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIRMR_Direct_32fc_I, FilterInPlace<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIRMR_Direct_64f, Filter<Unscaled<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIRMR_Direct_64f_I, FilterInPlace<Unscaled<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIRMR_Direct_64fc, Filter<Unscaled<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIRMR_Direct_64fc_I, FilterInPlace<Unscaled<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_32f, Filter<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_32f_I, FilterInPlace<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_32fc, Filter<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_32fc_I, FilterInPlace<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIRMR32f_Direct_16s_Sfs, Filter<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIRMR32f_Direct_16s_ISfs, FilterInPlace<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIRMR32fc_Direct_16sc_Sfs, Filter<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIRMR32fc_Direct_16sc_ISfs, FilterInPlace<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_16s_Sfs, Filter<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_16s_ISfs, FilterInPlace<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_32s_Sfs, Filter<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIRMR64f_Direct_32s_ISfs, FilterInPlace<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_16sc_Sfs, Filter<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_16sc_ISfs, FilterInPlace<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_32sc_Sfs, Filter<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIRMR64fc_Direct_32sc_ISfs, FilterInPlace<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIRMR32s_Direct_16s_Sfs, FilterFactor);
VRKS_ENTRY(vrksFIRMR32s_Direct_16s_ISfs, FilterFactorInPlace);
VRKS_ENTRY(vrksFIRMR32sc_Direct_16sc_Sfs, FilterFactor);
VRKS_ENTRY(vrksFIRMR32sc_Direct_16sc_ISfs, FilterFactorInPlace);

// Single-sample filtering through a state: the history is a ring of 2N samples, each stored twice, so that the last
// N samples always lie contiguous from the delay index and block calls can follow at that index.
#include "common/checks.h"
#include "common/delay_ring.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/outputs.h"
#include "fir/state.h"
#include "fir/terms.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

/// Enters x into the state's ring at its delay index and returns the last N samples, oldest first.
template <class W>
const W* Enter(Header* header, W x) {
  DelayRing<W> ring{header->Delay<W>(), size_t(header->tapCount), size_t(header->delayIndex)};
  ring.Push(x);
  header->delayIndex = Int32(ring.pos);
  return ring.Window();
}

template <int K, class Tap, class D>
StatusCode OneInt(D src, D* dst, FIRState* state, int scaleFactor) {
  if (AnyNull(state, dst)) return StatusNullPointer;
  if (!IsKind(state, Kind(K))) return StatusWrongContextKind;
  Header* header = HeaderOf(state);
  const D* window = Enter(header, src);
  *dst = IntShift<HalfToEven>::Make(header->tapsExponent,
                                    scaleFactor)(Dot<Tap>(header->Taps<Tap>(), window, header->tapCount));
  return StatusOk;
}

template <int K, class W, class Rule, class D, class O, class... Scale>
StatusCode One(D src, O* dst, FIRState* state, Scale... scale) {
  if (AnyNull(state, dst)) return StatusNullPointer;
  if (!IsKind(state, Kind(K))) return StatusWrongContextKind;
  Header* header = HeaderOf(state);
  const W* window = Enter(header, ToWork<W>(src));
  *dst = Rule::Make(scale...)(Dot<W>(header->Taps<W>(), window, header->tapCount));
  return StatusOk;
}

}  // namespace
}  // namespace vrks::fir

using namespace vrks::fir;

VRKS_ENTRY(vrksFIROne_32f, One<1, Float32, Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIROne_32fc, One<2, ComplexFloat32, Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIROne_64f, One<13, Float64, Unscaled<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIROne_64fc, One<14, ComplexFloat64, Unscaled<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIROne64f_32f, One<17, Float64, Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIROne64fc_32fc, One<18, ComplexFloat64, Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIROne32f_16s_Sfs, One<5, Float32, HalfAwayScaled<Int16>>);
VRKS_ENTRY(vrksFIROne32fc_16sc_Sfs, One<6, ComplexFloat32, HalfAwayScaledSingleImaginary>);
VRKS_ENTRY(vrksFIROne64f_16s_Sfs, One<25, Float64, HalfAwayScaled<Int16>>);
VRKS_ENTRY(vrksFIROne64fc_16sc_Sfs, One<26, ComplexFloat64, HalfAwayScaled<Int16>>);
VRKS_ENTRY(vrksFIROne64f_32s_Sfs, One<21, Float64, HalfAwayScaled<Int32>>);
VRKS_ENTRY(vrksFIROne_32s_Sfs, One<21, Float64, HalfAwayScaled<Int32>>);
VRKS_ENTRY(vrksFIROne64fc_32sc_Sfs, One<22, ComplexFloat64, HalfAwayScaled<Int32>>);
VRKS_ENTRY(vrksFIROne_16s_Sfs, OneInt<29, Int16>);
VRKS_ENTRY(vrksFIROne32s_16s_Sfs, OneInt<9, Int32>);
VRKS_ENTRY(vrksFIROne32sc_16sc_Sfs, OneInt<10, ComplexInt32>);

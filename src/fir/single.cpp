// Single-sample filtering through a state: the history is a ring of 2N samples, each stored twice, so that the last
// N samples always lie contiguous from the delay index and block calls can follow at that index.
#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/outputs.h"
#include "fir/state.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

/// Enters x into the ring at index d and returns the new index: x goes to R[d+N] and R[d].
template <class W>
int RingStep(W* ring, int index, int n, W x) {
  ring[index + n] = x;
  ring[index] = x;
  return index + 1 >= n ? 0 : index + 1;
}

/// s = sum over j of r[j]·window[j], one running sum per part, in increasing j.
inline Float64 Sum(const Float64* r, const Float64* window, int n) {
  Float64 s = 0;
  for (int j = 0; j < n; ++j) s += r[j] * window[j];
  return s;
}
inline Float64 Sum(const Float32* r, const Float32* window, int n) {
  Float64 s = 0;
  for (int j = 0; j < n; ++j) s += Float64(r[j]) * Float64(window[j]);
  return s;
}
template <IsComplex W>
ComplexFloat64 Sum(const W* r, const W* window, int n) {
  Float64 re = 0, im = 0;
  for (int j = 0; j < n; ++j) {
    const Float64 tr = r[j].re, ti = r[j].im, xr = window[j].re, xi = window[j].im;
    re += Unfused(tr, xr) - Unfused(ti, xi);
    im += Unfused(tr, xi) + Unfused(ti, xr);
  }
  return {re, im};
}

/// The integer kinds: wrapping 32-bit sums of the sample times the tap word.
template <class Tap>
Int32 IntSum(const Tap* r, const Int16* window, int n) {
  UInt32 s = 0;
  for (int j = 0; j < n; ++j) s += UInt32(Int32(r[j])) * UInt32(Int32(window[j]));
  return Int32(s);
}
inline ComplexInt32 IntSum(const ComplexInt32* r, const ComplexInt16* window, int n) {
  UInt32 re = 0, im = 0;
  for (int j = 0; j < n; ++j) {
    const UInt32 tr = UInt32(r[j].re), ti = UInt32(r[j].im);
    const UInt32 xr = UInt32(Int32(window[j].re)), xi = UInt32(Int32(window[j].im));
    re += tr * xr - ti * xi;
    im += tr * xi + ti * xr;
  }
  return {Int32(re), Int32(im)};
}

template <int K, class Tap, class D>
StatusCode OneInt(D src, D* dst, FIRState* state, int scaleFactor) {
  if (AnyNull(state, dst)) return StatusNullPointer;
  if (!IsKind(state, Kind(K))) return StatusWrongContextKind;
  Header* header = HeaderOf(state);
  const int n = header->tapCount;
  D* ring = header->Delay<D>();
  const int index = RingStep(ring, header->delayIndex, n, src);
  header->delayIndex = index;
  *dst = IntShift<HalfToEven>::Make(header->tapsExponent, scaleFactor)(IntSum(header->Taps<Tap>(), ring + index, n));
  return StatusOk;
}

template <class Out>
struct Unscaled {
  static Out Make() { return {}; }
};

template <int K, class W, class Rule, class D, class O, class... Scale>
StatusCode One(D src, O* dst, FIRState* state, Scale... scale) {
  if (AnyNull(state, dst)) return StatusNullPointer;
  if (!IsKind(state, Kind(K))) return StatusWrongContextKind;
  Header* header = HeaderOf(state);
  const int n = header->tapCount;
  W* ring = header->Delay<W>();
  const int index = RingStep(ring, header->delayIndex, n, ToWork<W>(src));
  header->delayIndex = index;
  *dst = Rule::Make(scale...)(Sum(header->Taps<W>(), ring + index, n));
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

// Block filtering through a single-rate state: the history staged in front of the first outputs, the rest straight
// from the caller's samples, so that however a stream is cut into calls the outputs are the same.
#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/kernels.h"
#include "fir/outputs.h"
#include "fir/state.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

/// The kernel of a route: which sliding dot product, and whether the route counts as complex for the staging limit.
struct RealSums {
  static constexpr bool Complex = false;
  template <class... A>
  static void Slide(A... args) {
    SlideReal(args...);
  }
};
struct ComplexSums {
  static constexpr bool Complex = true;
  template <class... A>
  static void Slide(A... args) {
    SlideComplex(args...);
  }
};
struct ComplexSingleSums {
  static constexpr bool Complex = true;
  template <class... A>
  static void Slide(A... args) {
    SlideComplexSingle(args...);
  }
};

/// One direct block, dst not overlapping src. Output i is the sum over j of r[j]·X[i+1+j], X the N history samples
/// followed by the input. Only the first (N+3) & ~3 outputs need the history; they are computed from a copy of it
/// followed by the first inputs, the others from the caller's samples.
template <class W, class Sums, class D, class Out>
void DirectBlock(Header* header, const D* src, D* dst, size_t count, Out out) {
  const size_t n = size_t(header->tapCount);
  W* delay = header->Delay<W>();
  W* history = delay + header->delayIndex;
  header->delayIndex = 0;
  const W* r = header->Taps<W>();
  const size_t first = (n + 3) & ~size_t{3};
  const size_t staged = Sums::Complex ? first : first + 1;
  const auto store = [dst, out](size_t i, auto sum) { dst[i] = out(sum); };
  if (count <= staged) {
    for (size_t i = 0; i < count; ++i) history[n + i] = ToWork<W>(src[i]);
    Sums::Slide(r, history + 1, count, n, store);
    Copy(history + count, delay, n);
    return;
  }
  for (size_t i = 0; i < staged; ++i) history[n + i] = ToWork<W>(src[i]);
  Sums::Slide(r, history + 1, first, n, store);
  for (size_t i = 0; i < n; ++i) delay[i] = ToWork<W>(src[count - n + i]);
  Sums::Slide(r, src + first - n + 1, count - first, n,
              [dst = dst + first, out](size_t i, auto sum) { dst[i] = out(sum); });
}

/// In place: blocks of at most InPlaceBlock samples, each filtered into the state's work buffer and copied back.
template <class W, class Sums, class D, class Out>
void DirectInPlace(Header* header, D* data, size_t count, Out out) {
  D* work = header->Work<D>();
  for (size_t done = 0; done < count; done += InPlaceBlock) {
    const size_t part = std::min(InPlaceBlock, count - done);
    DirectBlock<W, Sums>(header, data + done, work, part, out);
    Copy(work, data + done, part);
  }
}

/// A route's output rule for the arguments after the state.
template <class Out>
struct Plain {
  static Out Make() { return Out{}; }
};
struct ScaledInt16 {
  static HalfAwayToInt16 Make(int scaleFactor) { return {ExponentFieldFactor64(scaleFactor)}; }
};

/// A block export of single-rate kind K. pSrc == pDst filters in place.
template <int K, class W, class Sums, class Rule, class D, class... Scale>
StatusCode Filter(const D* src, D* dst, int numIters, FIRState* state, Scale... scale) {
  if (AnyNull(state, src, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (!IsKind(state, Kind(K))) return StatusWrongContextKind;
  if (src == dst) {
    DirectInPlace<W, Sums>(HeaderOf(state), dst, size_t(numIters), Rule::Make(scale...));
  } else {
    DirectBlock<W, Sums>(HeaderOf(state), src, dst, size_t(numIters), Rule::Make(scale...));
  }
  return StatusOk;
}

template <int K, class W, class Sums, class Rule, class D, class... Scale>
StatusCode FilterInPlace(D* srcDst, int numIters, FIRState* state, Scale... scale) {
  if (AnyNull(state, srcDst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  return Filter<K, W, Sums, Rule>(srcDst, srcDst, numIters, state, scale...);
}

}  // namespace
}  // namespace vrks::fir

using namespace vrks::fir;

VRKS_ENTRY(vrksFIR_32f, Filter<1, Float32, RealSums, Plain<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIR_32f_I, FilterInPlace<1, Float32, RealSums, Plain<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIR_64f, Filter<13, Float64, RealSums, Plain<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIR_64f_I, FilterInPlace<13, Float64, RealSums, Plain<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIR_32fc, Filter<2, ComplexFloat32, ComplexSingleSums, Plain<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIR_32fc_I, FilterInPlace<2, ComplexFloat32, ComplexSingleSums, Plain<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIR_64fc, Filter<14, ComplexFloat64, ComplexSums, Plain<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIR_64fc_I, FilterInPlace<14, ComplexFloat64, ComplexSums, Plain<Narrow<ComplexFloat64>>>);

VRKS_ENTRY(vrksFIR64f_32f, Filter<17, Float64, RealSums, Plain<ClampToFloat32>>);
VRKS_ENTRY(vrksFIR64f_32f_I, FilterInPlace<17, Float64, RealSums, Plain<ClampToFloat32>>);
VRKS_ENTRY(vrksFIR64f_16s_Sfs, Filter<25, Float64, RealSums, ScaledInt16>);
VRKS_ENTRY(vrksFIR64f_16s_ISfs, FilterInPlace<25, Float64, RealSums, ScaledInt16>);
VRKS_ENTRY(vrksFIR32f_16s_Sfs, Filter<5, Float32, RealSums, NearestScaled<Int16, true>>);
VRKS_ENTRY(vrksFIR32f_16s_ISfs, FilterInPlace<5, Float32, RealSums, NearestScaled<Int16, true>>);
VRKS_ENTRY(vrksFIR32fc_16sc_Sfs, Filter<6, ComplexFloat32, ComplexSingleSums, NearestScaled<Int16, true>>);
VRKS_ENTRY(vrksFIR32fc_16sc_ISfs, FilterInPlace<6, ComplexFloat32, ComplexSingleSums, NearestScaled<Int16, true>>);
VRKS_ENTRY(vrksFIR_32s_Sfs, Filter<21, Float64, RealSums, NearestScaled<Int32, false>>);
VRKS_ENTRY(vrksFIR_32s_ISfs, FilterInPlace<21, Float64, RealSums, NearestScaled<Int32, false>>);
VRKS_ENTRY(vrksFIR64f_32s_Sfs, Filter<21, Float64, RealSums, NearestScaled<Int32, false>>);
VRKS_ENTRY(vrksFIR64f_32s_ISfs, FilterInPlace<21, Float64, RealSums, NearestScaled<Int32, false>>);
VRKS_ENTRY(vrksFIR64fc_32sc_Sfs, Filter<22, ComplexFloat64, ComplexSums, NearestScaled<Int32, false>>);
VRKS_ENTRY(vrksFIR64fc_32sc_ISfs, FilterInPlace<22, ComplexFloat64, ComplexSums, NearestScaled<Int32, false>>);
VRKS_ENTRY(vrksFIR64fc_32fc, Filter<18, ComplexFloat64, ComplexSums, Plain<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIR64fc_32fc_I, FilterInPlace<18, ComplexFloat64, ComplexSums, Plain<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIR64fc_16sc_Sfs, Filter<26, ComplexFloat64, ComplexSums, ScaledInt16>);
VRKS_ENTRY(vrksFIR64fc_16sc_ISfs, FilterInPlace<26, ComplexFloat64, ComplexSums, ScaledInt16>);

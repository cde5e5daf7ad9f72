// The stateless direct forms: the caller's taps and delay line. The line is a ring of 2N samples of the data type,
// each stored twice, so the last N samples always lie contiguous from the index, oldest first.
#include <algorithm>

#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/kernels.h"
#include "fir/outputs.h"
#include "fir/slide.h"
#include "fir/terms.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

/// Enters x into the caller's ring and returns the output before conversion: the sum over j of taps[N-1-j]·window[j],
/// from the oldest sample to the newest.
template <class Tap, class D>
[[gnu::always_inline]] inline auto Step(D x, const Tap* taps, int n, D* ring, int* index) {
  int p = *index;
  ring[p + n] = x;
  ring[p] = x;
  p = p + 1 >= n ? 0 : p + 1;
  *index = p;
  return Dot<Tap>(Reversed<Tap>{taps + (n - 1)}, ring + p, n);
}

/// The checks after the data pointers: taps, length, line, index.
template <class Tap, class D>
StatusCode CheckRing(const Tap* taps, int tapsLen, const D* ring, const int* index) {
  if (taps == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (ring == nullptr || index == nullptr) return StatusNullPointer;
  return *index < 0 || *index >= tapsLen ? StatusBadDelayIndex : StatusOk;
}

/// The integer rule of Q15 taps.
struct Q15Rule {
  static IntShift<HalfToEven> Make(int scaleFactor) { return IntShift<HalfToEven>::Make(-15, scaleFactor); }
};

// Block forms on the ring: every sample enters the line before its output is written, so in place is exact. Only
// the first N - 1 outputs of a call need the line, and a call longer than the line takes them from the block kernels
// too, over a copy of the line and the first inputs; the others are the sliding sums of the block kernels over the
// caller's samples, and the ring then receives the last inputs, slot by slot, as the steps would have left it. The
// kernels add the same terms in the same order as the steps, so every result has the steps' bits, except that where
// two NaNs meet in a sum the one that survives may differ: a NaN result stays a NaN, of some payload.

/// The sliding kernel of a taps type.
template <class Tap>
using SumsOf = std::conditional_t<
    std::is_same_v<Tap, ComplexInt32>, IntComplexSums,
    std::conditional_t<std::integral<Tap>, IntWordSums, std::conditional_t<IsComplex<Tap>, TermSums, RealSums>>>;

/// Outputs begin .. end - 1 one step at a time.
template <class D, class Tap, class Out>
void Steps(const D* src, D* dst, size_t begin, size_t end, const Tap* taps, int tapsLen, D* ring, int* index, Out out) {
  for (size_t i = begin; i < end; ++i) dst[i] = out(Step(src[i], taps, tapsLen, ring, index));
}

/// Inputs first .. first + count - 1 of a call into their slots of the ring, the index already at input `first`.
template <class D>
void EnterRing(const D* x, size_t count, size_t n, D* ring, int* index) {
  const size_t skipped = count > n ? count - n : 0;
  size_t p = (size_t(*index) + skipped) % n;
  for (size_t k = skipped; k < count; ++k) {
    ring[p] = ring[p + n] = x[k];
    p = p + 1 == n ? 0 : p + 1;
  }
  *index = int(p);
}

/// Outputs 0 .. N - 2 as the steps give them, and the ring and index as they leave them, with window room for
/// 2(N - 1) samples. Until the index wraps, a step reads the line from the index on; after it, the slots the call has
/// not reached yet from their first copy. Only a ring whose two copies differ tells the two apart. Out of line,
/// so that the block call, which a single sample passes through too, stays small.
template <class Sums, class D, class R, class Out>
[[gnu::noinline]] void Head(const D* src, D* dst, R r, size_t n, D* ring, int* index, Out out, D* window) {
  const size_t line = n - 1, first = size_t(*index), beforeWrap = line - first;
  Copy(ring + first + 1, window, line);
  Copy(src, window + line, line);
  if (beforeWrap > 0) SlideInto<Sums>(r, window, dst, beforeWrap, n, out);
  if (first > 0) {
    Copy(ring, window + beforeWrap, first);
    SlideInto<Sums>(r, window + beforeWrap, dst + beforeWrap, first, n, out);
  }
  EnterRing(window + line, line, n, ring, index);
}

template <class D, class Tap, class Out>
StatusCode RunBlock(const D* src, D* dst, int numIters, const Tap* taps, int tapsLen, D* ring, int* index, Out out) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (StatusCode status = CheckRing(taps, tapsLen, ring, index)) return status;
  const size_t n = size_t(tapsLen), count = size_t(numIters), head = std::min(count, n - 1);
  const Reversed<Tap> r{taps + (n - 1)};
  constexpr size_t Room = 16384 / sizeof(D);
  if (head > 0 && head < count && n - 1 <= Room / 2) {
    D window[Room];
    Head<SumsOf<Tap>>(src, dst, r, n, ring, index, out, window);
  } else {
    Steps(src, dst, 0, head, taps, tapsLen, ring, index, out);
  }
  if (head == count) return StatusOk;
  if (src != dst) {
    SlideInto<SumsOf<Tap>>(r, src + head - (n - 1), dst + head, count - head, n, out);
    EnterRing(src + head, count - head, n, ring, index);
    return StatusOk;
  }
  // In place: each piece of inputs is copied behind the N - 1 before it, which the ring holds at first.
  if (n - 1 > Room / 2) {
    Steps(src, dst, head, count, taps, tapsLen, ring, index, out);
    return StatusOk;
  }
  D window[Room];
  Copy(ring + *index + 1, window, n - 1);
  for (size_t done = head; done < count;) {
    const size_t piece = std::min(Room - (n - 1), count - done);
    Copy(src + done, window + (n - 1), piece);
    EnterRing(window + (n - 1), piece, n, ring, index);
    SlideInto<SumsOf<Tap>>(r, window, dst + done, piece, n, out);
    Copy(window + piece, window, n - 1);
    done += piece;
  }
  return StatusOk;
}

template <class Rule, class D, class Tap, class... S>
StatusCode Block(const D* src, D* dst, int numIters, const Tap* taps, int tapsLen, D* ring, int* index, S... scale) {
  return RunBlock(src, dst, numIters, taps, tapsLen, ring, index, Rule::Make(scale...));
}

template <class Rule, class D, class Tap, class... S>
StatusCode BlockInPlace(D* srcDst, int numIters, const Tap* taps, int tapsLen, D* ring, int* index, S... scale) {
  return Block<Rule>(srcDst, srcDst, numIters, taps, tapsLen, ring, index, scale...);
}

template <class D, class Tap>
StatusCode BlockFactor(const D* src, D* dst, int numIters, const Tap* taps, int tapsLen, int tapsFactor, D* ring,
                       int* index, int scaleFactor) {
  return RunBlock(src, dst, numIters, taps, tapsLen, ring, index, IntShift<HalfToEven>::Make(tapsFactor, scaleFactor));
}

template <class D, class Tap>
StatusCode BlockFactorInPlace(D* srcDst, int numIters, const Tap* taps, int tapsLen, int tapsFactor, D* ring,
                              int* index, int scaleFactor) {
  return BlockFactor(srcDst, srcDst, numIters, taps, tapsLen, tapsFactor, ring, index, scaleFactor);
}

/// The Q15 block form keeps its line newest first from the index and leaves it newest first at 0. The history and
/// the input are laid out oldest first in one temporary array behind the reversed taps.
StatusCode BlockQ15(const Int16* src, Int16* dst, int numIters, const Int16* taps, int tapsLen, Int16* line, int* index,
                    int scaleFactor) {
  if (AnyNull(src, taps, line, index, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (*index < 0 || *index >= tapsLen) return StatusBadDelayIndex;
  const size_t n = size_t(tapsLen), count = size_t(numIters);
  Owned<Int16> temporary(Int64{tapsLen} * 2 + numIters);
  if (!temporary) return StatusNoMemory;
  Int16* reversed = temporary.Get();
  Int16* x = reversed + n;
  for (size_t j = 0; j < n; ++j) reversed[j] = taps[n - 1 - j];
  for (size_t j = 0; j < n; ++j) x[j] = line[size_t(*index) + n - 1 - j];
  Copy(src, x + n, count);
  const auto out = Q15Rule::Make(scaleFactor);
  SlideInt16(reversed, x + 1, count, n, [dst, out](size_t i, Int32 sum) { dst[i] = out(sum); });
  for (size_t j = 0; j < n; ++j) line[j] = x[count + n - 1 - j];
  *index = 0;
  return StatusOk;
}

StatusCode BlockQ15InPlace(Int16* srcDst, int numIters, const Int16* taps, int tapsLen, Int16* line, int* index,
                           int scaleFactor) {
  if (AnyNull(srcDst, taps, line, index)) return StatusNullPointer;
  return BlockQ15(srcDst, srcDst, numIters, taps, tapsLen, line, index, scaleFactor);
}

// Single-sample forms.

template <class D, class O, class Tap, class Out>
StatusCode RunOne(D src, O* dst, const Tap* taps, int tapsLen, D* ring, int* index, Out out) {
  if (dst == nullptr) return StatusNullPointer;
  if (StatusCode status = CheckRing(taps, tapsLen, ring, index)) return status;
  *dst = out(Step(src, taps, tapsLen, ring, index));
  return StatusOk;
}

template <class Rule, class D, class O, class Tap, class... S>
StatusCode One(D src, O* dst, const Tap* taps, int tapsLen, D* ring, int* index, S... scale) {
  return RunOne(src, dst, taps, tapsLen, ring, index, Rule::Make(scale...));
}

template <class Rule, class D, class Tap, class... S>
StatusCode OneInPlace(D* srcDst, const Tap* taps, int tapsLen, D* ring, int* index, S... scale) {
  if (srcDst == nullptr) return StatusNullPointer;
  return One<Rule>(*srcDst, srcDst, taps, tapsLen, ring, index, scale...);
}

template <class D, class Tap>
StatusCode OneFactor(D src, D* dst, const Tap* taps, int tapsLen, int tapsFactor, D* ring, int* index,
                     int scaleFactor) {
  return RunOne(src, dst, taps, tapsLen, ring, index, IntShift<HalfToEven>::Make(tapsFactor, scaleFactor));
}

template <class D, class Tap>
StatusCode OneFactorInPlace(D* srcDst, const Tap* taps, int tapsLen, int tapsFactor, D* ring, int* index,
                            int scaleFactor) {
  if (srcDst == nullptr) return StatusNullPointer;
  return OneFactor(*srcDst, srcDst, taps, tapsLen, tapsFactor, ring, index, scaleFactor);
}

/// The Q15 forms test all four pointers first.
StatusCode OneQ15(Int16 src, Int16* dst, const Int16* taps, int tapsLen, Int16* ring, int* index, int scaleFactor) {
  if (AnyNull(dst, taps, ring, index)) return StatusNullPointer;
  return One<Q15Rule>(src, dst, taps, tapsLen, ring, index, scaleFactor);
}

StatusCode OneQ15InPlace(Int16* srcDst, const Int16* taps, int tapsLen, Int16* ring, int* index, int scaleFactor) {
  if (AnyNull(srcDst, taps, ring, index)) return StatusNullPointer;
  return One<Q15Rule>(*srcDst, srcDst, taps, tapsLen, ring, index, scaleFactor);
}

}  // namespace
}  // namespace vrks::fir

using namespace vrks::fir;

VRKS_ENTRY(vrksFIR_Direct_32f, Block<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIR_Direct_32f_I, BlockInPlace<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIR_Direct_32fc, Block<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIR_Direct_32fc_I, BlockInPlace<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIR_Direct_64f, Block<Unscaled<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIR_Direct_64f_I, BlockInPlace<Unscaled<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIR_Direct_64fc, Block<Unscaled<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIR_Direct_64fc_I, BlockInPlace<Unscaled<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIR64f_Direct_32f, Block<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIR64f_Direct_32f_I, BlockInPlace<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIR64fc_Direct_32fc, Block<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIR64fc_Direct_32fc_I, BlockInPlace<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIR32f_Direct_16s_Sfs, Block<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIR32f_Direct_16s_ISfs, BlockInPlace<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIR32fc_Direct_16sc_Sfs, Block<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIR32fc_Direct_16sc_ISfs, BlockInPlace<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIR64f_Direct_16s_Sfs, Block<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIR64f_Direct_16s_ISfs, BlockInPlace<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIR64fc_Direct_16sc_Sfs, Block<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIR64fc_Direct_16sc_ISfs, BlockInPlace<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIR64f_Direct_32s_Sfs, Block<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIR64f_Direct_32s_ISfs, BlockInPlace<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIR64fc_Direct_32sc_Sfs, Block<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIR64fc_Direct_32sc_ISfs, BlockInPlace<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIR32s_Direct_16s_Sfs, BlockFactor);
VRKS_ENTRY(vrksFIR32s_Direct_16s_ISfs, BlockFactorInPlace);
VRKS_ENTRY(vrksFIR32sc_Direct_16sc_Sfs, BlockFactor);
VRKS_ENTRY(vrksFIR32sc_Direct_16sc_ISfs, BlockFactorInPlace);
VRKS_ENTRY(vrksFIR_Direct_16s_Sfs, BlockQ15);
VRKS_ENTRY(vrksFIR_Direct_16s_ISfs, BlockQ15InPlace);

VRKS_ENTRY(vrksFIROne_Direct_32f, One<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIROne_Direct_32f_I, OneInPlace<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIROne_Direct_32fc, One<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIROne_Direct_32fc_I, OneInPlace<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIROne_Direct_64f, One<Unscaled<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIROne_Direct_64f_I, OneInPlace<Unscaled<Narrow<Float64>>>);
VRKS_ENTRY(vrksFIROne_Direct_64fc, One<Unscaled<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIROne_Direct_64fc_I, OneInPlace<Unscaled<Narrow<ComplexFloat64>>>);
VRKS_ENTRY(vrksFIROne64f_Direct_32f, One<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIROne64f_Direct_32f_I, OneInPlace<Unscaled<Narrow<Float32>>>);
VRKS_ENTRY(vrksFIROne64fc_Direct_32fc, One<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIROne64fc_Direct_32fc_I, OneInPlace<Unscaled<Narrow<ComplexFloat32>>>);
VRKS_ENTRY(vrksFIROne32f_Direct_16s_Sfs, One<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIROne32f_Direct_16s_ISfs, OneInPlace<HalfAwayScaled<Int16, Float32>>);
VRKS_ENTRY(vrksFIROne32fc_Direct_16sc_Sfs, One<HalfAwayScaledSingleImaginary>);
VRKS_ENTRY(vrksFIROne32fc_Direct_16sc_ISfs, OneInPlace<HalfAwayScaledSingleImaginary>);
VRKS_ENTRY(vrksFIROne64f_Direct_16s_Sfs, One<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIROne64f_Direct_16s_ISfs, OneInPlace<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIROne64fc_Direct_16sc_Sfs, One<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIROne64fc_Direct_16sc_ISfs, OneInPlace<HalfAwayScaled<Int16, Float64>>);
VRKS_ENTRY(vrksFIROne64f_Direct_32s_Sfs, One<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIROne64f_Direct_32s_ISfs, OneInPlace<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIROne64fc_Direct_32sc_Sfs, One<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIROne64fc_Direct_32sc_ISfs, OneInPlace<HalfAwayScaled<Int32, Float64>>);
VRKS_ENTRY(vrksFIROne32s_Direct_16s_Sfs, OneFactor);
VRKS_ENTRY(vrksFIROne32s_Direct_16s_ISfs, OneFactorInPlace);
VRKS_ENTRY(vrksFIROne32sc_Direct_16sc_Sfs, OneFactor);
VRKS_ENTRY(vrksFIROne32sc_Direct_16sc_ISfs, OneFactorInPlace);
VRKS_ENTRY(vrksFIROne_Direct_16s_Sfs, OneQ15);
VRKS_ENTRY(vrksFIROne_Direct_16s_ISfs, OneQ15InPlace);

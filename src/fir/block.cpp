// Block filtering through a single-rate state: the history staged in front of the first outputs, the rest straight
// from the caller's samples, so that however a stream is cut into calls the outputs are the same.
#include "common/checks.h"
#include "common/entry.h"
#include "fir/family.h"
#include "fir/kernels.h"
#include "fir/outputs.h"
#include "fir/polyphase.h"
#include "fir/slide.h"
#include "fir/state.h"
#include "fir/transform.h"
#include "vrks/fir.h"

namespace vrks::fir {
namespace {

/// One direct block, dst not overlapping src. Output i is the sum over j of r[j]·X[i+1+j], X the N history samples
/// followed by the input. Only the first (N+3) & ~3 outputs need the history; they are computed from a copy of it
/// followed by the first inputs, the others from the caller's samples.
template <class W, class Sums, class Tap, class D, class Out>
void DirectBlock(Header* header, const Tap* r, const D* src, D* dst, size_t count, Out out) {
  const size_t n = size_t(header->tapCount);
  W* delay = header->Delay<W>();
  W* history = delay + header->delayIndex;
  header->delayIndex = 0;
  const size_t first = AlignUp<size_t>(n, 4);
  const size_t staged = Sums::Complex ? first : first + 1;
  if (count <= staged) {
    for (size_t i = 0; i < count; ++i) history[n + i] = ToWork<W>(src[i]);
    SlideInto<Sums>(r, history + 1, dst, count, n, out);
    Copy(history + count, delay, n);
    return;
  }
  for (size_t i = 0; i < staged; ++i) history[n + i] = ToWork<W>(src[i]);
  SlideInto<Sums>(r, history + 1, dst, first, n, out);
  for (size_t i = 0; i < n; ++i) delay[i] = ToWork<W>(src[count - n + i]);
  SlideInto<Sums>(r, src + first - n + 1, dst + first, count - first, n, out);
}

/// Overlap-save through the state's transform of length L: each block of L samples (the N - 1 before its first
/// output, then M = L - N + 1 new ones) is convolved circularly with the taps, and its last M values are the outputs.
template <class W, class D, class Out>
void OverlapSave(Header* header, const D* src, D* dst, size_t count, Out out) {
  const size_t n = size_t(header->tapCount), length = size_t(header->fftLength), m = length - n + 1;
  W* delay = header->Delay<W>();
  W* block = header->Block<W>();
  Copy(delay + header->delayIndex + 1, block, n - 1);
  header->delayIndex = 0;
  const auto emit = [&](D* to, size_t outputs) {
    if constexpr (BulkRule<Out>) {
      out.Many(block + n - 1, to, outputs);
    } else {
      for (size_t i = 0; i < outputs; ++i) to[i] = out(block[n - 1 + i]);
    }
  };
  if (count <= m) {
    for (size_t i = 0; i < count; ++i) block[n - 1 + i] = ToWork<W>(src[i]);
    Copy(block + count - 1, delay, n);
    Zero(block + n - 1 + count, length - (n - 1 + count));
    ConvolveInPlace(header, block);
    emit(dst, count);
    return;
  }
  for (size_t i = 0; i < m; ++i) block[n - 1 + i] = ToWork<W>(src[i]);
  ConvolveInPlace(header, block);
  emit(dst, m);
  for (size_t i = 0; i < n; ++i) delay[i] = ToWork<W>(src[count - n + i]);
  const size_t rest = count - m;
  for (size_t k = 0; k < rest; k += m) {
    const D* window = src + m + k - (n - 1);
    const size_t filled = std::min(n - 1 + rest - k, length);
    for (size_t i = 0; i < filled; ++i) block[i] = ToWork<W>(window[i]);
    Zero(block + filled, length - filled);
    ConvolveInPlace(header, block);
    emit(dst + m + k, std::min(rest - k, m));
  }
}

/// Whether a call of `count` samples takes the overlap-save path: the state has the transform and the call is long
/// enough, 512 samples of real data or 256 of complex data.
template <class W>
bool UsesTransform(const Header* header, size_t count) {
  if constexpr (std::floating_point<Part<W>>) {
    return header->fftLength >= 1 && count >= (IsComplex<W> ? 256u : 512u);
  } else {
    return false;
  }
}

template <class W, class Sums, class Tap, class D, class Out>
void Block(Header* header, const Tap* r, const D* src, D* dst, size_t count, bool transform, Out out) {
  if constexpr (std::floating_point<Part<W>>) {
    if (transform) return OverlapSave<W>(header, src, dst, count, out);
  }
  DirectBlock<W, Sums>(header, r, src, dst, count, out);
}

/// Samples of one in-place overlap-save chunk. A state whose data type is narrower than its working type takes
/// chunks of 8192, whose outputs just fill its work buffer; the others, and every direct path, blocks of InPlaceBlock.
/// The direct outputs do not depend on the blocks; the transformed ones do, by the rounding of the transforms.
template <class W, class D>
constexpr size_t InPlaceChunk(bool transform) {
  if constexpr (std::is_same_v<W, D> || !std::floating_point<Part<W>>) {
    return InPlaceBlock;
  } else {
    constexpr size_t Chunk = 8192;
    static_assert(Chunk * sizeof(D) <= size_t(Family<W>::WorkBytes));
    return transform ? Chunk : InPlaceBlock;
  }
}

/// In place: chunks filtered into the state's work buffer and copied back; the path is chosen once, from the whole
/// count.
template <class W, class Sums, class Tap, class D, class Out>
void DirectInPlace(Header* header, const Tap* r, D* data, size_t count, Out out) {
  D* work = header->Work<D>();
  const bool transform = UsesTransform<W>(header, count);
  const size_t chunk = InPlaceChunk<W, D>(transform);
  for (size_t done = 0; done < count; done += chunk) {
    const size_t part = std::min(chunk, count - done);
    Block<W, Sums>(header, r, data + done, work, part, transform, out);
    Copy(work, data + done, part);
  }
}

/// Out of place, or in place through the work buffer when src is dst.
template <class W, class Sums, class Tap, class D, class Out>
void Run(Header* header, const Tap* r, const D* src, D* dst, size_t count, Out out) {
  if (src == dst) {
    DirectInPlace<W, Sums>(header, r, dst, count, out);
  } else {
    Block<W, Sums>(header, r, src, dst, count, UsesTransform<W>(header, count), out);
  }
}

/// The reversed taps that a route's kernel reads: the working type, or the Int16 copy of the integer kinds.
template <class W, class Sums>
auto TapsOf(const Header* header) {
  if constexpr (std::is_same_v<Sums, IntSums>) {
    return header->taps16 ? header->Taps16<Int16>() : header->Taps<Int16>();
  } else if constexpr (std::is_same_v<Sums, IntComplexSums>) {
    return header->Taps<ComplexInt32>();
  } else {
    return header->Taps<W>();
  }
}

/// A route's output rule from the state and the arguments after it.
template <class Out>
struct Plain {
  static Out Make(const Header*) { return Out{}; }
};
struct ScaledInt16 {
  static HalfAwayScaled<Int16, Float64> Make(const Header*, int scaleFactor) {
    return HalfAwayScaled<Int16, Float64>::Make(scaleFactor);
  }
};
template <class T, bool Single>
struct Nearest {
  static NearestScaled<T, Single> Make(const Header*, int scaleFactor) { return {scaleFactor}; }
};
struct IntEven {
  static IntShift<HalfToEven> Make(const Header* header, int scaleFactor) {
    return IntShift<HalfToEven>::Make(header->tapsExponent, scaleFactor);
  }
};

/// The rates of a multi-rate state.
inline Rates RatesOf(const Header* header) {
  return {header->tapCount, header->upFactor, header->downFactor, header->upPhase, header->downPhase};
}

/// A multi-rate state: its reversed taps (type Tap) and its history of data samples. The float kinds filter in place
/// through their work buffer of InPlaceBlock samples; the integer kinds copy their input.
template <class Tap, bool Chunked, class D, class Out>
StatusCode MultiRate(Header* header, const D* src, D* dst, int numIters, Out out) {
  const Rates rates = RatesOf(header);
  const Tap* r = header->Taps<Tap>();
  D* history = header->Delay<D>();
  if (src != dst) {
    Polyphase(rates, r, history, src, dst, numIters, out);
    return StatusOk;
  }
  D* work = Chunked ? header->Work<D>() : nullptr;
  return PolyphaseInPlace(rates, r, history, dst, numIters, work, Int64{InPlaceBlock}, out) ? StatusOk : StatusNoMemory;
}

/// No multi-rate kind.
struct NoMultiRate {
  static constexpr int Kind = 0;
};

/// The multi-rate kind KM of an export, its taps type and its output rule.
template <int KM, class Tap, class Rule, bool Chunked = true>
struct WithMultiRate {
  static constexpr int Kind = KM;
  template <class D, class... Scale>
  static StatusCode Run(Header* header, const D* src, D* dst, int numIters, Scale... scale) {
    return MultiRate<Tap, Chunked>(header, src, dst, numIters, Rule::Make(header, scale...));
  }
};

/// A block export of single-rate kind K and multi-rate kind MR::Kind. pSrc == pDst filters in place.
template <int K, class W, class Sums, class Rule, class MR = NoMultiRate, class D, class... Scale>
StatusCode Filter(const D* src, D* dst, int numIters, FIRState* state, Scale... scale) {
  if (AnyNull(state, src, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  Header* header = HeaderOf(state);
  if constexpr (MR::Kind != 0) {
    if (IsKind(state, Kind(MR::Kind))) return MR::Run(header, src, dst, numIters, scale...);
  }
  if (!IsKind(state, Kind(K))) return StatusWrongContextKind;
  Run<W, Sums>(header, TapsOf<W, Sums>(header), src, dst, size_t(numIters), Rule::Make(header, scale...));
  return StatusOk;
}

template <int K, class W, class Sums, class Rule, class MR = NoMultiRate, class D, class... Scale>
StatusCode FilterInPlace(D* srcDst, int numIters, FIRState* state, Scale... scale) {
  if (AnyNull(state, srcDst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  return Filter<K, W, Sums, Rule, MR>(srcDst, srcDst, numIters, state, scale...);
}

/// The half-away rule with a single-precision factor of the multi-rate typed kinds.
template <class T>
struct FloatFactor {
  static HalfAwayScaled<T, Float32> Make(const Header*, int scaleFactor) {
    return HalfAwayScaled<T, Float32>::Make(scaleFactor);
  }
};

using MR32f = WithMultiRate<3, Float32, Plain<Narrow<Float32>>>;
using MR16s = WithMultiRate<30, Int16, IntEven, false>;

/// vrksFIR_32f: the single-rate state, or the stream state, which takes its history in front of its input and is
/// only read.
StatusCode Filter32f(const Float32* src, Float32* dst, int numIters, FIRState* state) {
  if (AnyNull(state, src, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  if (src != dst && IsKind(state, Kind(34))) {
    const Header* header = HeaderOf(state);
    PolyphaseStream(RatesOf(header), header->Taps<Float32>(), src, dst, numIters, Narrow<Float32>{});
    return StatusOk;
  }
  if (src != dst && IsKind(state, Kind(33))) {
    const Header* header = HeaderOf(state);
    SlideReal(header->Taps<Float32>(), src, size_t(numIters), size_t(header->tapCount),
              [dst](size_t i, Float64 sum) { dst[i] = Float32(sum); });
    return StatusOk;
  }
  return Filter<1, Float32, RealSums, Plain<Narrow<Float32>>, MR32f>(src, dst, numIters, state);
}

/// vrksFIR_16s_Sfs: the single-rate state, or out of place the stream state with its own rounding of right shifts.
StatusCode Filter16s(const Int16* src, Int16* dst, int numIters, FIRState* state, int scaleFactor) {
  if (AnyNull(state, src, dst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  const bool multiRate = IsKind(state, Kind(32));
  if (src != dst && (multiRate || IsKind(state, Kind(31)))) {
    const Header* header = HeaderOf(state);
    const auto run = [&](auto rule) {
      const auto out = IntShift<decltype(rule)>::Make(header->tapsExponent, scaleFactor);
      if (multiRate) {
        PolyphaseStream(RatesOf(header), header->Taps<Int16>(), src, dst, numIters, out);
      } else {
        SlideInt16(header->Taps<Int16>(), src, size_t(numIters), size_t(header->tapCount),
                   [dst, out](size_t i, Int32 sum) { dst[i] = out(sum); });
      }
    };
    if (header->roundMode == RoundTowardZero) {
      run(Floor{});  // an arithmetic shift: toward minus infinity
    } else if (header->roundMode == RoundNearestEven) {
      run(HalfToEven{});
    } else {
      run(HalfAway{});
    }
    return StatusOk;
  }
  return Filter<29, Int16, IntSums, IntEven, MR16s>(src, dst, numIters, state, scaleFactor);
}

StatusCode Filter16sInPlace(Int16* srcDst, int numIters, FIRState* state, int scaleFactor) {
  if (AnyNull(state, srcDst)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  return Filter<29, Int16, IntSums, IntEven, MR16s>(srcDst, srcDst, numIters, state, scaleFactor);
}

}  // namespace
}  // namespace vrks::fir

using namespace vrks::fir;

VRKS_ENTRY(vrksFIR_32f, Filter32f);
VRKS_ENTRY(vrksFIR_32f_I, FilterInPlace<1, Float32, RealSums, Plain<Narrow<Float32>>, MR32f>);
VRKS_ENTRY(vrksFIR_64f,
           Filter<13, Float64, RealSums, Plain<Narrow<Float64>>, WithMultiRate<15, Float64, Plain<Narrow<Float64>>>>);
VRKS_ENTRY(
    vrksFIR_64f_I,
    FilterInPlace<13, Float64, RealSums, Plain<Narrow<Float64>>, WithMultiRate<15, Float64, Plain<Narrow<Float64>>>>);
VRKS_ENTRY(vrksFIR_32fc, Filter<2, ComplexFloat32, ComplexSingleSums, Plain<Narrow<ComplexFloat32>>,
                                WithMultiRate<4, ComplexFloat32, Plain<Narrow<ComplexFloat32>>>>);
VRKS_ENTRY(vrksFIR_32fc_I, FilterInPlace<2, ComplexFloat32, ComplexSingleSums, Plain<Narrow<ComplexFloat32>>,
                                         WithMultiRate<4, ComplexFloat32, Plain<Narrow<ComplexFloat32>>>>);
VRKS_ENTRY(vrksFIR_64fc, Filter<14, ComplexFloat64, ComplexSums, Plain<Narrow<ComplexFloat64>>,
                                WithMultiRate<16, ComplexFloat64, Plain<Narrow<ComplexFloat64>>>>);
VRKS_ENTRY(vrksFIR_64fc_I, FilterInPlace<14, ComplexFloat64, ComplexSums, Plain<Narrow<ComplexFloat64>>,
                                         WithMultiRate<16, ComplexFloat64, Plain<Narrow<ComplexFloat64>>>>);

VRKS_ENTRY(vrksFIR64f_32f,
           Filter<17, Float64, RealSums, Plain<ClampToFloat32>, WithMultiRate<19, Float64, Plain<Narrow<Float32>>>>);
VRKS_ENTRY(
    vrksFIR64f_32f_I,
    FilterInPlace<17, Float64, RealSums, Plain<ClampToFloat32>, WithMultiRate<19, Float64, Plain<Narrow<Float32>>>>);
VRKS_ENTRY(vrksFIR64f_16s_Sfs,
           Filter<25, Float64, RealSums, ScaledInt16, WithMultiRate<27, Float64, FloatFactor<Int16>>>);
VRKS_ENTRY(vrksFIR64f_16s_ISfs,
           FilterInPlace<25, Float64, RealSums, ScaledInt16, WithMultiRate<27, Float64, FloatFactor<Int16>>>);
VRKS_ENTRY(vrksFIR32f_16s_Sfs,
           Filter<5, Float32, RealSums, Nearest<Int16, true>, WithMultiRate<7, Float32, FloatFactor<Int16>>>);
VRKS_ENTRY(vrksFIR32f_16s_ISfs,
           FilterInPlace<5, Float32, RealSums, Nearest<Int16, true>, WithMultiRate<7, Float32, FloatFactor<Int16>>>);
VRKS_ENTRY(vrksFIR32fc_16sc_Sfs, Filter<6, ComplexFloat32, ComplexSingleSums, Nearest<Int16, true>,
                                        WithMultiRate<8, ComplexFloat32, FloatFactor<Int16>>>);
VRKS_ENTRY(vrksFIR32fc_16sc_ISfs, FilterInPlace<6, ComplexFloat32, ComplexSingleSums, Nearest<Int16, true>,
                                                WithMultiRate<8, ComplexFloat32, FloatFactor<Int16>>>);
VRKS_ENTRY(vrksFIR_32s_Sfs, Filter<21, Float64, RealSums, Nearest<Int32, false>>);
VRKS_ENTRY(vrksFIR_32s_ISfs, FilterInPlace<21, Float64, RealSums, Nearest<Int32, false>>);
VRKS_ENTRY(vrksFIR64f_32s_Sfs,
           Filter<21, Float64, RealSums, Nearest<Int32, false>, WithMultiRate<23, Float64, FloatFactor<Int32>>>);
VRKS_ENTRY(vrksFIR64f_32s_ISfs,
           FilterInPlace<21, Float64, RealSums, Nearest<Int32, false>, WithMultiRate<23, Float64, FloatFactor<Int32>>>);
VRKS_ENTRY(vrksFIR64fc_32sc_Sfs, Filter<22, ComplexFloat64, ComplexSums, Nearest<Int32, false>,
                                        WithMultiRate<24, ComplexFloat64, FloatFactor<Int32>>>);
VRKS_ENTRY(vrksFIR64fc_32sc_ISfs, FilterInPlace<22, ComplexFloat64, ComplexSums, Nearest<Int32, false>,
                                                WithMultiRate<24, ComplexFloat64, FloatFactor<Int32>>>);
VRKS_ENTRY(vrksFIR64fc_32fc, Filter<18, ComplexFloat64, ComplexSums, Plain<Narrow<ComplexFloat32>>,
                                    WithMultiRate<20, ComplexFloat64, Plain<Narrow<ComplexFloat32>>>>);
VRKS_ENTRY(vrksFIR64fc_32fc_I, FilterInPlace<18, ComplexFloat64, ComplexSums, Plain<Narrow<ComplexFloat32>>,
                                             WithMultiRate<20, ComplexFloat64, Plain<Narrow<ComplexFloat32>>>>);
VRKS_ENTRY(vrksFIR64fc_16sc_Sfs,
           Filter<26, ComplexFloat64, ComplexSums, ScaledInt16, WithMultiRate<28, ComplexFloat64, FloatFactor<Int16>>>);
VRKS_ENTRY(
    vrksFIR64fc_16sc_ISfs,
    FilterInPlace<26, ComplexFloat64, ComplexSums, ScaledInt16, WithMultiRate<28, ComplexFloat64, FloatFactor<Int16>>>);

VRKS_ENTRY(vrksFIR_16s_Sfs, Filter16s);
VRKS_ENTRY(vrksFIR_16s_ISfs, Filter16sInPlace);
VRKS_ENTRY(vrksFIR32s_16s_Sfs, Filter<9, Int16, IntSums, IntEven, WithMultiRate<11, Int32, IntEven, false>>);
VRKS_ENTRY(vrksFIR32s_16s_ISfs, FilterInPlace<9, Int16, IntSums, IntEven, WithMultiRate<11, Int32, IntEven, false>>);
VRKS_ENTRY(vrksFIR32sc_16sc_Sfs,
           Filter<10, ComplexInt16, IntComplexSums, IntEven, WithMultiRate<12, ComplexInt32, IntEven, false>>);
VRKS_ENTRY(vrksFIR32sc_16sc_ISfs,
           FilterInPlace<10, ComplexInt16, IntComplexSums, IntEven, WithMultiRate<12, ComplexInt32, IntEven, false>>);

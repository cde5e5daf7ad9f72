// The specification calls: the taps (and for the multi-rate form a multi-rate state) in caller memory that no
// filter call writes, the history in the caller's delay arrays and the scratch in the caller's work buffer. Both
// are raw memory: the specification is rounded up to 64 by every call, the work buffer to 16 within its slack.
#include <cstring>

#include "common/checks.h"
#include "common/entry.h"
#include "firmulti/multirate.h"
#include "vrks/firmulti.h"

namespace vrks::firmulti {
namespace {

constexpr Int64 R64(Int64 bytes) { return AlignUp<Int64>(bytes, 64); }

/// The words at the start of a specification; the taps follow 64 bytes after it.
struct Spec {
  Int32 tapCount;
  Int32 singleRate;  ///< 1 when the filter calls hand the work to the single-rate filter.
  Offset<UInt8> state;
  template <class T>
  const T* Taps() const {
    return reinterpret_cast<const T*>(reinterpret_cast<const UInt8*>(this) + 64);
  }
};
static_assert(sizeof(Spec) <= 64);

Spec* SpecAt(UInt8* memory) { return AlignedAs<Spec>(memory, 64); }
const Spec* SpecAt(const UInt8* memory) { return AlignedAs<const Spec>(memory, 64); }

/// The element size of a data-type code: 13 Float32, 14 ComplexFloat32, 19 Float64, 20 ComplexFloat64; else 0.
Int64 ElementBytes(int dataType) {
  return dataType == 13 ? 4 : dataType == 14 || dataType == 19 ? 8 : dataType == 20 ? 16 : 0;
}

struct Sizes {
  Int64 spec, buffer;
};

Sizes SingleRateSizes(Int64 n, int dataType) {
  switch (dataType) {
    case 13: return {R64(4 * n) + 127, R64(8 * n) + AlignUp<Int64>(8 * n - 8, 64) + 32768};
    case 20: return {R64(16 * n) + 127, R64(32 * n) + 64 * (n / 2) + 32768};
    default: return {R64(8 * n) + 127, R64(16 * n) + AlignUp<Int64>(16 * n - 16, 64) + 32768};
  }
}

StatusCode Report(const Sizes& sizes, int* specSize, int* bufSize) {
  if (sizes.spec > MaxBytes || sizes.buffer > MaxBytes) return StatusNoMemory;
  *specSize = int(sizes.spec);
  *bufSize = int(sizes.buffer);
  return StatusOk;
}

StatusCode SRGetSize(int tapsLen, int dataType, int* specSize, int* bufSize) {
  if (tapsLen < 1) return StatusBadLength;
  if (ElementBytes(dataType) == 0) return StatusBadDataType;
  if (AnyNull(specSize, bufSize)) return StatusNullPointer;
  return Report(SingleRateSizes(tapsLen, dataType), specSize, bufSize);
}

/// The taps reversed behind the words; the single-rate flag set.
template <class T>
void WriteSingleRate(Spec* spec, const T* taps, int n) {
  std::memset(static_cast<void*>(spec), 0, sizeof(Spec));
  T* r = const_cast<T*>(spec->Taps<T>());
  for (int k = 0; k < n; ++k) r[k] = taps[n - 1 - k];
  spec->tapCount = n;
  spec->singleRate = 1;
}

template <class T>
StatusCode SRInit(const T* taps, int tapsLen, int algType, UInt8* memory) {
  if (tapsLen < 1) return StatusBadLength;
  if (AnyNull(taps, memory)) return StatusNullPointer;
  if (algType < 0 || algType > 2) return StatusBadAlgorithm;
  WriteSingleRate(SpecAt(memory), taps, tapsLen);
  return StatusOk;
}

/// Where a filter call keeps its scratch, inside the work buffer of the size query at any alignment.
struct Scratch {
  UInt8* start;
  Int64 chunkBytes;  ///< The sample area for in-place chunks.
};

/// The sliding kernel of a specification type: Float32 and Float64 sums in double, ComplexFloat32 with
/// single-precision running sums, ComplexFloat64 in double.
template <class T, class X, class Store>
void Slide(const T* r, const X* x, size_t m, size_t n, Store store) {
  if constexpr (std::is_same_v<T, ComplexFloat32>) {
    fir::SlideComplexSingle(r, x, m, n, store);
  } else if constexpr (IsComplex<T>) {
    fir::SlideComplex(r, x, m, n, store);
  } else {
    fir::SlideReal(r, x, m, n, store);
  }
}

/// One single-rate pass over `count` samples: `history` (N-1 samples, oldest first) in, `next` out, outputs to dst,
/// which overlaps neither. The first outputs come from the history followed by the first inputs, staged in z.
template <class T, class D, class Out>
void SingleRatePass(const T* r, int taps, const D* history, D* next, const D* src, D* dst, size_t count, D* z,
                    Out out) {
  const size_t n = size_t(taps), h = n - 1, first = std::min(h, count);
  const auto store = [dst, out](size_t i, auto sum) { dst[i] = out(sum); };
  Copy(history, z, h);
  Copy(src, z + h, first);
  Slide(r, z, first, n, store);
  if (count > first) {
    Slide(r, src + first - h, count - first, n, [dst = dst + first, out](size_t i, auto sum) { dst[i] = out(sum); });
  }
  // The newest h samples of history and input.
  if (count >= h) {
    Copy(src + count - h, next, h);
  } else {
    Copy(history + count, next, h - count);
    Copy(src, next + h - count, count);
  }
}

/// The single-rate filter: the scratch z, then histories A and B, then the sample area for in-place chunks.
template <class T, class D, class Out>
StatusCode SingleRate(const D* src, D* dst, int numIters, const Spec* spec, const D* dlySrc, D* dlyDst, UInt8* buffer,
                      Int64 scratchBytes, Out out) {
  const int n = spec->tapCount;
  const size_t h = size_t(n - 1);
  UInt8* base = AlignedAs<UInt8>(buffer, 16);
  D* z = reinterpret_cast<D*>(base);
  D* a = reinterpret_cast<D*>(base + AlignUp<Int64>(scratchBytes, 16));
  D* b = a + h;
  D* area = b + h;
  const size_t chunk = (32768 - 16) / sizeof(D);
  if (dlySrc == nullptr) {
    Zero(a, h);
  } else {
    Copy(dlySrc, a, h);
  }
  const T* r = spec->Taps<T>();
  const bool inPlace = src == dst || static_cast<const void*>(dst) == static_cast<const void*>(dlySrc);
  const size_t count = size_t(numIters);
  for (size_t done = 0; done < count;) {
    const size_t part = inPlace ? std::min(chunk, count - done) : count;
    SingleRatePass(r, n, a, b, src + done, inPlace ? area : dst + done, part, z, out);
    if (inPlace) Copy(area, dst + done, part);
    Copy(b, a, h);
    done += part;
  }
  if (dlyDst != nullptr) Copy(a, dlyDst, h);
  return StatusOk;
}

template <class T>
constexpr Int64 ScratchBytes(Int64 n) {
  return sizeof(T) == 4 ? R64(8 * n) : sizeof(T) == 8 ? R64(16 * n) : R64(32 * n);
}

/// The output rule of data D filtered in the working type T: the 16-bit forms run the single-precision filter with
/// their outputs rounded to nearest even and saturated.
template <class T, class D>
auto OutputRule() {
  if constexpr (std::is_same_v<Part<D>, Int16>) {
    return fir::NearestScaled<Int16, true>{0};
  } else {
    return fir::Narrow<T>{};
  }
}

template <class T, class D>
StatusCode SR(const D* src, D* dst, int numIters, const UInt8* memory, const D* dlySrc, D* dlyDst, UInt8* buffer) {
  if (AnyNull(memory, src, dst, buffer)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  const Spec* spec = SpecAt(memory);
  return SingleRate<T>(src, dst, numIters, spec, dlySrc, dlyDst, buffer, ScratchBytes<T>(spec->tapCount),
                       OutputRule<T, D>());
}

// The multi-rate specification.

constexpr int MultiRateKind(size_t bytes, bool complex) {
  return complex ? (bytes == 8 ? 4 : 16) : (bytes == 4 ? 3 : 15);
}

Family FamilyOf(int dataType) {
  return dataType == 13   ? Family::Real32
         : dataType == 19 ? Family::Real64
         : dataType == 14 ? Family::Complex32
                          : Family::Complex64;
}

StatusCode MRGetSize(int tapsLen, int up, int down, int dataType, int* specSize, int* bufSize) {
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  const Int64 e = ElementBytes(dataType);
  if (e == 0) return StatusBadDataType;
  if (AnyNull(specSize, bufSize)) return StatusNullPointer;
  if (up == 1 && down == 1) return Report(SingleRateSizes(tapsLen, dataType), specSize, bufSize);
  if (up < 1 || down < 1) return StatusBadMRFactor;
  const Family family = FamilyOf(dataType);
  const Counts c{tapsLen, up, down};
  const bool grouped = (family == Family::Real32 || family == Family::Real64) && c.PhaseGrouped();
  const Int64 limit = c.InputLimit(grouped ? c.Window() : c.History(), true);
  const Int64 h = c.History();
  const Sizes sizes{64 + R64(e * tapsLen) + R64(MultiRateBytes(family, c)),
                    AlignUp<Int64>(32 * h - 1, 128) + R64(16 * std::max(h, limit)) + 32768};
  return Report(sizes, specSize, bufSize);
}

template <class T>
StatusCode MRInit(const T* taps, int tapsLen, int up, int upPhase, int down, int downPhase, UInt8* memory) {
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (up < 0 || down < 0) return StatusBadMRFactor;
  if (upPhase < 0 || upPhase >= up || downPhase < 0 || downPhase >= down) return StatusBadMRPhase;
  if (AnyNull(taps, memory)) return StatusNullPointer;
  Spec* spec = SpecAt(memory);
  if (up == 1 && down == 1) {
    WriteSingleRate(spec, taps, tapsLen);
    return StatusOk;
  }
  if (!PositionsFit(up, down, downPhase)) return StatusNoMemory;
  std::memset(static_cast<void*>(spec), 0, sizeof(Spec));
  T* copy = const_cast<T*>(spec->Taps<T>());
  Copy(taps, copy, size_t(tapsLen));
  UInt8* behind = reinterpret_cast<UInt8*>(copy) + R64(Int64(sizeof(T)) * tapsLen);
  FIRState* state = nullptr;
  BuildFloat<MultiRateKind(sizeof(T), IsComplex<T>)>(&state, behind, taps, tapsLen, up, upPhase, down, downPhase,
                                                     static_cast<const T*>(nullptr), false, false);
  spec->state.Set(reinterpret_cast<UInt8*>(state));
  spec->tapCount = tapsLen;
  return StatusOk;
}

/// The multi-rate filter of a specification: the history at the start of the work buffer, in-place chunks behind
/// it, the specification only read.
template <class T, class D, class Out>
StatusCode MultiRate(const D* src, D* dst, int numIters, const Spec* spec, const D* dlySrc, D* dlyDst, UInt8* buffer,
                     Out out) {
  const Header* header = fir::HeaderOf(reinterpret_cast<const FIRState*>(spec->state.Get()));
  const fir::Rates rates{header->tapCount, header->upFactor, header->downFactor, header->upPhase, header->downPhase};
  const Int64 h = rates.History();
  D* history = AlignedAs<D>(buffer, 16);
  D* area = history + h;
  const Int64 chunkCount = (32768 - 16) / Int64(sizeof(D));
  if (dlySrc == nullptr) {
    Zero(history, size_t(h));
  } else {
    Copy(dlySrc, history, size_t(h));
  }
  const T* r = header->Taps<T>();
  if (src != dst) {
    fir::Polyphase(rates, r, history, src, dst, numIters, out);
  } else if (!fir::PolyphaseInPlace(rates, r, history, dst, numIters, area, chunkCount, out)) {
    return StatusNoMemory;
  }
  if (dlyDst != nullptr) Copy(history, dlyDst, size_t(h));
  return StatusOk;
}

/// A single-rate specification behind a multi-rate call: its public line has N samples, of which the filter uses
/// the newest N - 1; the line given back repeats element 1 in element 0.
template <class T, class D, class Out>
StatusCode SingleRateOfMultiRate(const D* src, D* dst, int numIters, const Spec* spec, const D* dlySrc, D* dlyDst,
                                 UInt8* buffer, Out out) {
  const StatusCode status = SingleRate<T>(src, dst, numIters, spec, dlySrc ? dlySrc + 1 : nullptr, dlyDst, buffer,
                                          ScratchBytes<T>(spec->tapCount), out);
  const int n = spec->tapCount;
  if (dlyDst != nullptr && n >= 2) Copy(dlyDst, dlyDst + 1, size_t(n - 1));
  return status;
}

template <class T, class D>
StatusCode MR(const D* src, D* dst, int numIters, const UInt8* memory, const D* dlySrc, D* dlyDst, UInt8* buffer) {
  if (AnyNull(memory, src, dst, buffer)) return StatusNullPointer;
  if (numIters < 1) return StatusBadLength;
  const Spec* spec = SpecAt(memory);
  const auto out = OutputRule<T, D>();
  if (spec->singleRate) return SingleRateOfMultiRate<T>(src, dst, numIters, spec, dlySrc, dlyDst, buffer, out);
  return MultiRate<T>(src, dst, numIters, spec, dlySrc, dlyDst, buffer, out);
}

}  // namespace
}  // namespace vrks::firmulti

using namespace vrks::firmulti;

VRKS_ENTRY(vrksFIRSRGetSize, SRGetSize);
VRKS_ENTRY(vrksFIRSRInit_32f, SRInit<Float32>);
VRKS_ENTRY(vrksFIRSRInit_32fc, SRInit<ComplexFloat32>);
VRKS_ENTRY(vrksFIRSRInit_64f, SRInit<Float64>);
VRKS_ENTRY(vrksFIRSRInit_64fc, SRInit<ComplexFloat64>);
VRKS_ENTRY(vrksFIRSR_32f, SR<Float32>);
VRKS_ENTRY(vrksFIRSR_32fc, SR<ComplexFloat32>);
VRKS_ENTRY(vrksFIRSR_64f, SR<Float64>);
VRKS_ENTRY(vrksFIRSR_64fc, SR<ComplexFloat64>);
VRKS_ENTRY(vrksFIRSR_16s, SR<Float32>);
VRKS_ENTRY(vrksFIRSR_16sc, SR<ComplexFloat32>);
VRKS_ENTRY(vrksFIRMRGetSize, MRGetSize);
VRKS_ENTRY(vrksFIRMR_Init_32f, MRInit<Float32>);
VRKS_ENTRY(vrksFIRMR_Init_32fc, MRInit<ComplexFloat32>);
VRKS_ENTRY(vrksFIRMR_Init_64f, MRInit<Float64>);
VRKS_ENTRY(vrksFIRMR_Init_64fc, MRInit<ComplexFloat64>);
VRKS_ENTRY(vrksFIRMR_32f, MR<Float32>);
VRKS_ENTRY(vrksFIRMR_32fc, MR<ComplexFloat32>);
VRKS_ENTRY(vrksFIRMR_64f, MR<Float64>);
VRKS_ENTRY(vrksFIRMR_64fc, MR<ComplexFloat64>);
VRKS_ENTRY(vrksFIRMR_16s, MR<Float32>);
VRKS_ENTRY(vrksFIRMR_16sc, MR<ComplexFloat32>);

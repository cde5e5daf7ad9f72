// Resampling by any factor: each output is the sum of the inputs around its time, weighted by a table of one side of
// the prototype, interpolated linearly between entries.
#include <algorithm>
#include <cmath>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/rounding.h"
#include "convcorr/kaiser.h"
#include "vrks/convcorr.h"

namespace vrks {
namespace {

using namespace convcorr;

/// The first words of the state; the table follows at TableAt. The state has no alignment, so it is read by copies.
struct Header {
  Int32 nStep;
  Int32 entries;  // L
  Float32 outputFactor;
  UInt32 flags;  // 1 for hint 2, else 2; bit 0 set means a single-precision table
  Int32 tableAt;
};
constexpr Int64 TableAt = 24;
static_assert(sizeof(Header) <= TableAt);

constexpr Int64 MaxEntries = 0x0ffffffe;

/// L = trunc(window·nStep/2) + 1, or 0 when the window is too short, not a number or gives too many entries.
Int64 Entries(Float32 window, int nStep) {
  if (!(Float64(window) >= 2.0 / nStep)) return 0;
  const Float64 l = std::trunc(Float64(window) * 0.5 * nStep) + 1;
  return l <= Float64(MaxEntries) ? Int64(l) : 0;
}

template <class Form>
bool FloatTable(int hint) {
  return std::same_as<Form, Float32> || hint == HintPrecision;
}

/// The state's bytes: header region, table, scratch for the prototype; 0 when above the Int32 range.
Int64 StateBytes(Int64 entries, Int64 entryBytes) {
  const Int64 bytes = 64 + AlignUp<Int64>(entryBytes * (entries + 1), 64) + AlignUp<Int64>(8 * (entries + 1), 64);
  return bytes <= MaxBytes ? bytes : 0;
}

template <class Form>
StatusCode GetSize(Float32 window, int nStep, int* size, int hint) {
  if (!size) return StatusNullPointer;
  if (nStep < 1) return StatusBadLength;
  const Int64 entries = Entries(window, nStep);
  const Int64 bytes = entries ? StateBytes(entries, FloatTable<Form>(hint) ? 4 : 2) : 0;
  if (bytes == 0) return StatusBadArgument;
  *size = int(bytes);
  return StatusOk;
}

template <class Form>
StatusCode Init(Float32 window, int nStep, Float32 rollf, Float32 alpha, ResamplePolyphaseState* state, int hint) {
  if (!state) return StatusNullPointer;
  if (nStep < 1) return StatusBadLength;
  if (!(Float64(window) >= 2.0 / nStep)) return StatusBadArgument;
  if (!ValidPrototype(rollf, alpha)) return StatusBadArgument;
  const bool floatTable = FloatTable<Form>(hint);
  const Int64 L = Entries(window, nStep);
  if (L == 0 || StateBytes(L, floatTable ? 4 : 2) == 0) return StatusBadArgument;
  UInt8* base = reinterpret_cast<UInt8*>(state);
  UInt8* table = base + TableAt;
  const UnalignedDoubles h{base + 64 + AlignUp<Int64>((floatTable ? 4 : 2) * (L + 1), 64)};
  KaiserSinc(h, L - 1, nStep, rollf, alpha);
  Header header{nStep, Int32(L), 1.0f, hint == HintPrecision ? 1u : 2u, Int32(TableAt)};
  if (floatTable) {
    for (Int64 i = 0; i < L; ++i) WriteUnaligned(table + 4 * i, Float32(h[i]));
    WriteUnaligned(table + 4 * L, Float32(h[L - 1]));
  } else {
    Float64 largest = 0;
    for (Int64 i = 0; i < L; ++i) largest = std::max(largest, std::fabs(h[i]));
    header.outputFactor = Float32(largest / 16383);
    const Float64 toTable = 16383 / largest;
    for (Int64 i = 0; i < L; ++i) WriteUnaligned(table + 2 * i, ToInt16(h[i] * toTable));
    WriteUnaligned(table + 2 * L, ReadUnaligned<Int16>(table + 2 * (L - 1)));
  }
  WriteUnaligned(base, header);
  return StatusOk;
}

/// One side of an output's sum: samples x[at], x[at + dir], ... weighted by entries j, j + step, ... (or by the
/// positions p, p + s, ... when stretched), each interpolated with its fraction.
template <class Tap, class Sample>
struct Table {
  const UInt8* taps;
  Int64 entries;

  Float64 Entry(Int64 j) const { return Float64(ReadUnaligned<Tap>(taps + sizeof(Tap) * j)); }

  Float64 Weight(Int64 j, Float64 d) const { return (1 - d) * Entry(j) + d * Entry(j + 1); }

  Float64 Unstretched(const Sample* x, Int64 nStep, Float64 u, int dir) const {
    const Int64 j = Int64(u + 1e-5);
    const Float64 d = u - Float64(j);
    Float64 acc = 0;
    for (Int64 k = 0, at = j; at < entries; ++k, at += nStep) acc += Float64(x[dir * k]) * Weight(at, d);
    return acc;
  }

  Float64 Stretched(const Sample* x, Float64 s, Float64 p, int dir) const {
    const Float64 limit = Float64(entries) - 1e-5;
    Float64 acc = 0;
    for (Int64 k = 0; p < limit; ++k, p += s) {
      const Int64 j = Int64(p);
      acc += Float64(x[dir * k]) * Weight(j, p - Float64(j));
    }
    return acc;
  }
};

template <class Tap, class T>
void Run(const T* src, T* dst, Float64 factor, Float64 gain, Float64 t, Float64 end, Float64 step, Int64 count,
         const Header& header, const UInt8* state) {
  const Table<Tap, T> table{state + header.tableAt, header.entries};
  const Int64 nStep = header.nStep;
  const Float64 s = factor * Float64(nStep);
  for (Int64 i = 0; i < count && t < end; ++i, t += step) {
    const Int64 n = FloorToInt64(t);
    const Float64 f = t - Float64(n);
    const T* past = src + n;
    const T* future = src + n + 1;
    const Float64 acc = factor >= 1 ? table.Unstretched(past, nStep, Float64(nStep) * f, -1) +
                                          table.Unstretched(future, nStep, Float64(nStep) * (1 - f), 1)
                                    : table.Stretched(past, s, s * f, -1) + table.Stretched(future, s, s * (1 - f), 1);
    if constexpr (std::same_as<T, Float32>) {
      dst[i] = Float32(acc * gain);
    } else {
      dst[i] = ToInt16(acc * gain);
    }
  }
}

template <class T>
StatusCode Resample(const T* src, int len, T* dst, Float64 factor, Float32 norm, Float64* time, int* outLen,
                    const ResamplePolyphaseState* state) {
  if (AnyNull(state, time, src, dst, outLen)) return StatusNullPointer;
  if (!(factor > 0)) return StatusBadLength;
  if (len < 1) return StatusBadLength;
  const Float64 t0 = *time;
  if (!(t0 >= -2147483648.0 && t0 < 2147483648.0)) return StatusBadArgument;
  const Float64 step = 1 / factor, end = Float64(len) + std::trunc(t0);
  // T += step must move at both ends of the span, and the outputs must be countable.
  if (!(t0 + step > t0) || !(end + step > end) || (end - t0) * factor > 2147483647.0) return StatusBadLength;
  Header header;
  std::memcpy(&header, state, sizeof header);
  const UInt8* base = reinterpret_cast<const UInt8*>(state);
  Float64 gain = Float64(header.outputFactor) * Float64(norm);
  if (factor < 1) gain *= factor;
  // Count first: the outputs below the end, stepping exactly as the loop does.
  Int64 count = 0;
  Float64 t = t0;
  for (; t < end; t += step) ++count;
  if (count > INT32_MAX) return StatusBadLength;
  if (std::same_as<T, Float32> || (header.flags & 1)) {
    Run<Float32>(src, dst, factor, gain, t0, end, step, count, header, base);
  } else {
    Run<Int16>(src, dst, factor, gain, t0, end, step, count, header, base);
  }
  *time = t;
  *outLen = int(count);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksResamplePolyphaseGetSize_32f, GetSize<Float32>);
VRKS_ENTRY(vrksResamplePolyphaseGetSize_16s, GetSize<Int16>);
VRKS_ENTRY(vrksResamplePolyphaseInit_32f, Init<Float32>);
VRKS_ENTRY(vrksResamplePolyphaseInit_16s, Init<Int16>);
VRKS_ENTRY(vrksResamplePolyphase_32f, Resample);
VRKS_ENTRY(vrksResamplePolyphase_16s, Resample);

// Resampling by a fixed ratio up/down: the prototype is split into up rows of taps, one per output phase, and every
// output is one dot product of a row with consecutive inputs.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/rounding.h"
#include "convcorr/kaiser.h"
#include "vrks/convcorr.h"

namespace vrks {
namespace {

using namespace convcorr;

// How the taps are stored: as single-precision numbers, or as 16-bit integers holding the tap
// times 16384, so that 0.5 is kept as 8192.
enum RowType : Int32 { SingleRows = 0, Q14Rows = 1 };

/// The state's 36 header bytes. It has no alignment, so it is read and written by copies. Rows lie at rowsAt, `stride`
/// entries apart; the row of phase φ is found from φ, so no pointers are stored.
struct Header {
  // The two rates divided by their greatest common divisor: 48000 to 32000 gives down 3 and up 2.
  Int32 down, up;
  Float32 scale;  // 1 for single-precision rows, 1/16384 for Q14 rows
  Int32 half;
  UInt32 flags;  // 1 for hint 2, else 2
  // Fixed and ExchangeRows read the rows by this field and not by the sample type of the call, so
  // a state made for either form works with both.
  Int32 rowType;
  Int32 rowsAt;
  Int32 stride;
  Int32 last;  // H, the last prototype position
};
static_assert(sizeof(Header) == 36);

/// The sizes that GetSize and Init share.
struct Layout {
  Int64 down, up, len4, half, last, rowsAt, stride, bytes;
  bool q14;
};

// Sizes are handed out as int, so a state has to stay within that range.
constexpr Int64 MaxStateBytes = 0x7ffffffe;

/// False when the state would exceed MaxStateBytes.
bool Plan(int inRate, int outRate, int len, bool q14, Layout* out) {
  // Only the reduced ratio matters from here on. For 44100 to 48000 the divisor is 300, giving
  // down 147 and up 160, hence 160 rows rather than 48000.
  const Int64 g = std::gcd(inRate, outRate);
  Layout l{};
  l.down = inRate / g;
  l.up = outRate / g;
  l.q14 = q14;
  // Rounded up in 64 bits because a length near the top of the int range would leave it. The
  // multiple of 4 also makes half a whole number.
  l.len4 = AlignUp<Int64>(Int64{len}, 4);
  l.half = l.len4 / 2;
  // up·len4 reaches 2^62: test in floating point before any product that could leave 64 bits.
  if (Float64(l.up) * Float64(l.len4 + 8) > Float64(MaxStateBytes)) return false;
  const Float64 r = Float64(l.up) / Float64(l.down);
  // Both branches below aim at half·up, and the small addend keeps a product that lands just under
  // a whole number from being truncated to one less. With up 2, down 3 and len4 8 the second gives
  // 8.000015, so last is 8.
  const Float64 tiny = Float64(1e-5f);
  l.last = r >= 1 ? Int64((Float64(l.len4) + tiny) * 0.5 * Float64(l.up))
                  : Int64((Float64(l.len4) * r + tiny) * 0.5 * Float64(l.down));
  const Int64 p = AlignUp<Int64>(l.up + 1, 4);
  const Int64 head = (q14 ? 42 : 36) + 2 * AlignUp<Int64>(l.up, 8) + 4 * p;
  l.rowsAt = (q14 ? 36 : 36) + 2 * AlignUp<Int64>(l.up, 8) + 4 * p;
  // A row needs len4 + 1 entries for phase 0. Both strides are also at least len4 + 4, the most
  // that ExchangeRows touches in a row.
  l.stride = q14 ? AlignUp<Int64>(l.len4 + 1, 8) : l.len4 + 4;
  // The tail holds the prototype in doubles while FixedInit runs, which takes 8 bytes for each of
  // the last + 1 positions. For down 3, up 2 and len4 8 with single-precision rows this is 68 + 96
  // + 72 = 236 bytes.
  l.bytes = head + (q14 ? 2 : 4) * l.up * l.stride + (q14 ? 10 : 8) * (l.last + 1);
  *out = l;
  return l.bytes <= MaxStateBytes;
}

// Integer rows are chosen only for the 16-bit form without the precision hint. GetSize and Init
// must therefore be given the same hint, or the size and the layout disagree.
template <class Form>
bool Q14(int hint) {
  return std::same_as<Form, Int16> && hint != HintPrecision;
}

// Reports the size along with the real row shape: filterLen is len rounded up to a multiple of 4
// and height is the reduced up. All three outputs stay untouched on an error.
template <class Form>
StatusCode FixedGetSize(int inRate, int outRate, int len, int* size, int* filterLen, int* height, int hint) {
  if (AnyNull(size, filterLen, height)) return StatusNullPointer;
  if (inRate < 1 || outRate < 1 || len < 1) return StatusBadLength;
  Layout l;
  if (!Plan(inRate, outRate, len, Q14<Form>(hint), &l)) return StatusBadArgument;
  *size = int(l.bytes);
  *filterLen = int(l.len4);
  *height = int(l.up);
  return StatusOk;
}

// Computes the prototype into the tail of the state, then deals its samples out to the rows. The
// state must have the size FixedGetSize gave for the same rates, length and hint.
template <class Form>
StatusCode FixedInit(int inRate, int outRate, int len, Float32 rollf, Float32 alpha, ResamplePolyphaseFixedState* state,
                     int hint) {
  if (!state) return StatusNullPointer;
  if (inRate < 1 || outRate < 1 || len < 1) return StatusBadLength;
  if (!ValidPrototype(rollf, alpha)) return StatusBadArgument;
  Layout l;
  if (!Plan(inRate, outRate, len, Q14<Form>(hint), &l)) return StatusBadArgument;
  UInt8* base = reinterpret_cast<UInt8*>(state);
  UInt8* rows = base + l.rowsAt;
  const Int64 entryBytes = l.q14 ? 2 : 4;
  // The prototype lies directly behind the last row, so filling the rows cannot overwrite samples
  // still to be read.
  const UnalignedDoubles h{rows + entryBytes * l.up * l.stride};
  const Int64 spacing = l.up >= l.down ? l.up : l.down;
  KaiserSinc(h, l.last, spacing, rollf, alpha);
  const auto value = [&](Int64 pos) { return pos <= l.last ? h[pos] * (l.q14 ? 16384.0 : 1.0) : 0.0; };
  // Clears the entries past the taps too, so that GetFixedFilter returns zeros there.
  Zero(rows, size_t(entryBytes * l.up * l.stride));
  const auto put = [&](Int64 phase, Int64 entry, Float64 v) {
    UInt8* at = rows + entryBytes * (phase * l.stride + entry);
    if (l.q14) {
      WriteUnaligned(at, ToInt16(v));
    } else {
      WriteUnaligned(at, Float32(v));
    }
  };
  // Phase 0 falls exactly on an input, so its row is symmetric about entry half and has len4 + 1
  // taps. The loop stops short of both ends, which take the last prototype position below.
  for (Int64 i = 0; i < l.half; ++i) {
    put(0, l.half + i, value(i * l.up));
    put(0, l.half - i, value(i * l.up));
  }
  put(0, 0, value(l.last));
  put(0, l.len4, value(l.last));
  // Other phases lie between two inputs: entry half - 1 belongs to the input before the output and
  // entry half to the one after. With up 4 and phase 1 these are at distances 1 and 3, so they
  // take prototype positions 1 and 3, and each step outwards adds 4.
  for (Int64 phase = 1; phase < l.up; ++phase) {
    for (Int64 k = 0; k < l.half; ++k) {
      put(phase, l.half - 1 - k, value(phase + k * l.up));
      put(phase, l.half + k, value(l.up - phase + k * l.up));
    }
  }
  const Header header{Int32(l.down),
                      Int32(l.up),
                      l.q14 ? 1.0f / 16384 : 1.0f,
                      Int32(l.half),
                      hint == HintPrecision ? 1u : 2u,
                      l.q14 ? Q14Rows : SingleRows,
                      Int32(l.rowsAt),
                      Int32(l.stride),
                      Int32(l.last)};
  WriteUnaligned(base, header);
  return StatusOk;
}

Header ReadHeader(const void* state) { return ReadUnaligned<Header>(state); }

/// Σ row[i]·x[i] with four double accumulators: rows are read unaligned, Q14 rows on 16-bit samples summed exactly.
/// (Q14 rows on single-precision samples, a 16s state given to the 32f call, are summed in double like f32 rows.)
template <class Tap, class Sample>
auto Dot(const UInt8* row, const Sample* x, Int64 count) {
  if constexpr (std::same_as<Tap, Int16> && std::same_as<Sample, Int16>) {
    // A product of two 16-bit samples is at most 2^30 and fits Int32; only the sum needs 64 bits.
    Int64 sum = 0;
    for (Int64 i = 0; i < count; ++i) sum += Int32(ReadUnaligned<Int16>(row + 2 * i)) * Int32(x[i]);
    return sum;
  } else {
    const auto tap = [row](Int64 i) { return Float64(ReadUnaligned<Tap>(row + Int64(sizeof(Tap)) * i)); };
    Float64 sums[4] = {};
    Int64 i = 0;
    for (; i + 4 <= count; i += 4) {
      for (int k = 0; k < 4; ++k) sums[k] += tap(i + k) * Float64(x[i + k]);
    }
    // Leftover taps join the first sum. This occurs for phase 0, whose len4 + 1 taps leave one
    // over.
    for (; i < count; ++i) sums[0] += tap(i) * Float64(x[i]);
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
  }
}

// Output i lies at input time q + phase/up. It reads from src[q - half] to src[q + half], so src
// needs readable samples before the start time and beyond the block.
template <class Tap, bool SingleDot, class T>
void FixedRun(const T* src, T* dst, Int64 count, Int64 q, Int64 phase, Float64 gain, const Header& header,
              const UInt8* base) {
  const Int64 up = header.up, half = header.half, len4 = 2 * half, entry = Int64(sizeof(Tap));
  // One output moves on by down/up inputs, split into whole inputs and a remainder in phases. For
  // 3/2 that is 1 and 1: from q 0, phase 0 the next outputs are at q 1, phase 1 and q 3, phase 0.
  const Int64 advance = header.down / up, carry = header.down % up;
  const UInt8* rows = base + header.rowsAt;
  for (Int64 i = 0; i < count; ++i) {
    const UInt8* row = rows + entry * phase * header.stride;
    // Phase 0 starts one input earlier and has one tap more, which puts its centre tap on src[q].
    const auto sum = phase == 0 ? Dot<Tap>(row, src + q - half, len4 + 1) : Dot<Tap>(row, src + q + 1 - half, len4);
    if constexpr (std::same_as<T, Float32>) {
      // SingleDot rounds the sum to single precision before the gain is applied, so the two
      // settings can differ in the last bits.
      dst[i] = SingleDot ? Float32(Float64(Float32(sum)) * gain) : Float32(Float64(sum) * gain);
    } else {
      dst[i] = ToInt16(Float64(sum) * gain);
    }
    q += advance;
    phase += carry;
    // Both phase and carry are below up, so one subtraction is enough to bring phase back into
    // range.
    if (phase >= up) {
      phase -= up;
      ++q;
    }
  }
}

// Turns the start time into a whole position in units of 1/up, so the run steps in integers and
// gathers no rounding error. Time returns as the first output time not yet produced, ready for the
// next call.
template <class T>
StatusCode Fixed(const T* src, int len, T* dst, Float32 norm, Float64* time, int* outLen,
                 const ResamplePolyphaseFixedState* state) {
  if (AnyNull(state, src, dst, outLen, time)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  const Float64 t0 = *time;
  // Written as a negated range test so that a NaN fails as well.
  if (!(t0 >= -2147483648.0 && t0 < 2147483648.0)) return StatusBadArgument;
  const Header header = ReadHeader(state);
  const Int64 up = header.up, down = header.down;
  const Int64 n = TruncateToInt32(t0);
  const Float64 f = t0 - Float64(n);
  // Rounds to the nearest phase. With up 2, down 3, len 9 and time 5.5: j is 1, pos 11, end 28 and
  // count 6, and time becomes 14.5. A fraction near 1 can give j equal to up, which simply moves
  // pos to the next input.
  const Int64 j = FloorToInt64(f * Float64(up) + 0.5);
  const Int64 pos = n * up + j, end = (Int64{len} + n) * up;
  const Int64 count = pos < end ? (end - pos + down - 1) / down : 0;
  // Tested before anything is written, so time and outLen keep their values.
  if (count > INT32_MAX) return StatusBadLength;
  // Floor division: a negative time is ordinary in a stream.
  const Int64 q = pos >= 0 ? pos / up : -((-pos + up - 1) / up);
  const Float64 r = Float64(up) / Float64(down);
  // When down exceeds up the prototype is stretched over more inputs, and the factor r offsets the
  // larger sum of taps. The scale undoes the 16384 of integer rows.
  const Float64 gain = std::min(r, 1.0) * Float64(norm) * Float64(header.scale);
  const UInt8* base = reinterpret_cast<const UInt8*>(state);
  const bool precise = header.flags & 1;
  if (header.rowType == Q14Rows) {
    FixedRun<Int16, false>(src, dst, count, q, pos - q * up, gain, header, base);
  } else if (std::same_as<T, Float32> && !precise) {
    FixedRun<Float32, true>(src, dst, count, q, pos - q * up, gain, header, base);
  } else {
    FixedRun<Float32, false>(src, dst, count, q, pos - q * up, gain, header, base);
  }
  *time = f + Float64(pos + count * down - j) / Float64(up);
  *outLen = int(count);
  return StatusOk;
}

/// Rows exchanged as min(step, len4 + 4) entries each, converted where the state keeps the other type.
template <bool Get, class T, class State, class Array>
StatusCode ExchangeRows(Array* array, int step, int height, State* state) {
  if (AnyNull(state, array)) return StatusNullPointer;
  if (step < 1 || height < 1) return StatusBadLength;
  const Header header = ReadHeader(state);
  // Fewer rows than up may be exchanged; the remaining ones are left alone.
  if (height > header.up) return StatusBadLength;
  auto* base = reinterpret_cast<std::conditional_t<Get, const UInt8, UInt8>*>(state);
  // Rows in the array are step entries apart, and entries beyond this count are neither read nor
  // written.
  const Int64 count = std::min<Int64>(step, 2 * header.half + 4);
  const bool q14 = header.rowType == Q14Rows;
  const Int64 entry = q14 ? 2 : 4;
  for (Int64 row = 0; row < height; ++row) {
    auto* at = base + header.rowsAt + entry * row * header.stride;
    for (Int64 i = 0; i < count; ++i) {
      if constexpr (Get) {
        const Float64 v = q14 ? Float64(ReadUnaligned<Int16>(at + 2 * i)) : Float64(ReadUnaligned<Float32>(at + 4 * i));
        if constexpr (std::same_as<T, Float32>) {
          array[row * step + i] = Float32(q14 ? v / 16384 : v);
        } else {
          array[row * step + i] = q14 ? Int16(v) : ToInt16(v * 16384);
        }
      } else {
        const Float64 v = Float64(array[row * step + i]);
        const bool fromQ14 = std::same_as<T, Int16>;
        // Matching types are copied without scaling, so rows that are read and set again in the
        // state's own type come back unchanged.
        if (q14) {
          WriteUnaligned(at + 2 * i, fromQ14 ? Int16(array[row * step + i]) : ToInt16(v * 16384));
        } else {
          WriteUnaligned(at + 4 * i, Float32(fromQ14 ? v / 16384 : v));
        }
      }
    }
  }
  return StatusOk;
}

template <class T>
StatusCode GetFixedFilter(T* dst, int step, int height, const ResamplePolyphaseFixedState* state) {
  return ExchangeRows<true, T>(dst, step, height, state);
}

template <class T>
StatusCode SetFixedFilter(const T* src, int step, int height, ResamplePolyphaseFixedState* state) {
  return ExchangeRows<false, T>(src, step, height, state);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksResamplePolyphaseFixedGetSize_32f, FixedGetSize<Float32>);
VRKS_ENTRY(vrksResamplePolyphaseFixedGetSize_16s, FixedGetSize<Int16>);
VRKS_ENTRY(vrksResamplePolyphaseFixedInit_32f, FixedInit<Float32>);
VRKS_ENTRY(vrksResamplePolyphaseFixedInit_16s, FixedInit<Int16>);
VRKS_ENTRY(vrksResamplePolyphaseFixed_32f, Fixed);
VRKS_ENTRY(vrksResamplePolyphaseFixed_16s, Fixed);
VRKS_ENTRY(vrksResamplePolyphaseGetFixedFilter_32f, GetFixedFilter);
VRKS_ENTRY(vrksResamplePolyphaseGetFixedFilter_16s, GetFixedFilter);
VRKS_ENTRY(vrksResamplePolyphaseSetFixedFilter_32f, SetFixedFilter);
VRKS_ENTRY(vrksResamplePolyphaseSetFixedFilter_16s, SetFixedFilter);

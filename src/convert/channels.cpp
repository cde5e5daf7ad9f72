// Separate float channels to one interleaved integer stream and back, and the packing of bit fields.
#include <algorithm>

#include "common/checks.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "convert/three_bytes.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

/// An interleaved sample type: -1.0 maps to Lowest and 1.0 to Highest through x·H - 0.5.
struct Linear16 {
  using Stored = Int16;
  // Half of 65535, the distance between the lowest and highest sample. Zero maps to -0.5, which
  // rounds to the even integer 0.
  static constexpr Float64 H = 32767.5;
  static constexpr Int32 Lowest = -32768, Highest = 32767;
  /// The map rounded to single precision, then to the nearest integer.
  static Float64 Map(Float32 x) { return Float32(x * H - 0.5); }
  static Stored Store(Int32 value) { return Int16(value); }
  static Int32 Load(Stored sample) { return sample; }
  // Single-precision values of 1/H and 0.5/H.
  static constexpr Float64 A = Float32(1 / H), B = Float32(0.5 / H);
};

struct Linear24 {
  using Stored = Int24;
  static constexpr Float64 H = 8388607.5;
  static constexpr Int32 Lowest = Int24::Lowest, Highest = Int24::Highest;
  // Stays in double precision: from 2^22 upwards single-precision values are 0.5 apart, and
  // rounding to them first could change the nearest integer.
  static Float64 Map(Float32 x) { return x * H - 0.5; }
  static Stored Store(Int32 value) { return Int24::From(value); }
  static Int32 Load(Stored sample) { return sample.Value(); }
  static constexpr Float64 A = 1.19209296656209e-07, B = 5.96046483281045e-08;
};

// The counts are tested before the channel list is walked, since the walk relies on nChannels.
template <class Channels>
StatusCode CheckChannels(const void* interleaved, Channels channels, int nChannels, int chanLen) {
  if (interleaved == nullptr) return StatusNullPointer;
  if (nChannels < 1 || chanLen < 1) return StatusBadLength;
  if (channels == nullptr || std::any_of(channels, channels + nChannels, [](auto c) { return c == nullptr; })) {
    return StatusNullPointer;
  }
  return StatusOk;
}

// Sample j of channel c goes to index j·count + c, computed in size_t so that large blocks do not
// overflow an int.
template <class Format>
StatusCode JoinScaled(const Float32** channels, int nChannels, int chanLen, void* dstBytes) {
  if (StatusCode status = CheckChannels(dstBytes, channels, nChannels, chanLen)) return status;
  auto* dst = static_cast<typename Format::Stored*>(dstBytes);
  const size_t frames = chanLen, count = nChannels;
  for (size_t j = 0; j < frames; ++j) {
    for (size_t c = 0; c < count; ++c) {
      const Float32 x = channels[c][j];
      Int32 value = 0;  // A NaN gives 0.
      // Values outside the range, infinities included, are clamped before the map, so its result
      // always fits the stored type.
      if (x > 1) {
        value = Format::Highest;
      } else if (x < -1) {
        value = Format::Lowest;
      } else if (x == x) {
        value = HalfToEven::ToInt32(Format::Map(x));
      }
      dst[j * count + c] = Format::Store(value);
    }
  }
  return StatusOk;
}

// Undoes the map of JoinScaled as (v + 0.5)/H, with both factors computed beforehand. The half
// step means a stored 16-bit 0 comes back as about 0.000015 and not as 0.
template <class Format>
StatusCode SplitScaled(const void* srcBytes, Float32** channels, int nChannels, int chanLen) {
  if (StatusCode status = CheckChannels(srcBytes, channels, nChannels, chanLen)) return status;
  const auto* src = static_cast<const typename Format::Stored*>(srcBytes);
  const size_t frames = chanLen, count = nChannels;
  for (size_t c = 0; c < count; ++c) {
    for (size_t j = 0; j < frames; ++j) {
      channels[c][j] = Float32(Format::Load(src[j * count + c]) * Format::A + Format::B);
    }
  }
  return StatusOk;
}

StatusCode JoinScaled16(const Float32** channels, int nChannels, int chanLen, Int16* dst) {
  return JoinScaled<Linear16>(channels, nChannels, chanLen, dst);
}
// The 24-bit stream is passed as bytes, and the template views it as Int24 samples.
StatusCode JoinScaled24(const Float32** channels, int nChannels, int chanLen, UInt8* dst) {
  return JoinScaled<Linear24>(channels, nChannels, chanLen, dst);
}
StatusCode SplitScaled16(const Int16* src, Float32** channels, int nChannels, int chanLen) {
  return SplitScaled<Linear16>(src, channels, nChannels, chanLen);
}
StatusCode SplitScaled24(const UInt8* src, Float32** channels, int nChannels, int chanLen) {
  return SplitScaled<Linear24>(src, channels, nChannels, chanLen);
}

/// The bits go out most significant first through an accumulator that never holds more than 39 of them, so no byte
/// beyond the last one that the stream reaches is touched.
StatusCode PackBits(const UInt32* src, const Int32* widths, int len, UInt8* dst, int dstBitOffset, int* bitCount) {
  if (AnyNull(src, widths, dst, bitCount)) return StatusNullPointer;
  if (len < 1 || dstBitOffset < 0) return StatusBadLength;
  const int skip = dstBitOffset & 7;
  // The bits already in the first byte are taken into the accumulator and written back with the
  // first new ones. With offset 3 its top three bits survive. Only the offset modulo 8 counts, so
  // dst must point at the byte where the stream goes on.
  UInt64 pending = skip == 0 ? 0 : dst[0] >> (8 - skip);
  int pendingBits = skip;
  UInt32 total = 0;
  bool clamped = false;
  size_t out = 0;
  for (size_t i = 0; i < size_t(len); ++i) {
    // A width outside 0 to 32 is clamped and packing goes on; the caller learns of it from the
    // warning status.
    const int width = std::clamp(widths[i], 0, 32);
    clamped |= width != widths[i];
    total += UInt32(width);
    // The mask is built in 64 bits because a width of 32 would shift a 32-bit one out of range.
    // Source bits above the width are dropped.
    pending = pending << width | (src[i] & ((UInt64{1} << width) - 1));
    pendingBits += width;
    for (; pendingBits >= 8; pendingBits -= 8) dst[out++] = UInt8(pending >> (pendingBits - 8));
    // At most 7 bits remain here, and 7 + 32 gives the limit of 39.
    pending &= (UInt64{1} << pendingBits) - 1;
  }
  // The last partial byte keeps its lower bits: with 3 bits pending, the low 5 of dst[out] are
  // preserved. If the stream ended on a byte boundary, dst[out] is not touched.
  if (pendingBits > 0) {
    const unsigned kept = (1u << (8 - pendingBits)) - 1;
    dst[out] = UInt8(pending << (8 - pendingBits) | (dst[out] & kept));
  }
  *bitCount = Int32(total);
  // The bit count covers only the packed widths, without the starting offset, and is set even when
  // the warning is returned.
  return clamped ? StatusWarnBitWidth : StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksJoinScaled_32f16s_D2L, JoinScaled16);
VRKS_ENTRY(vrksSplitScaled_16s32f_D2L, SplitScaled16);
VRKS_ENTRY(vrksJoinScaled_32f24s_D2L, JoinScaled24);
VRKS_ENTRY(vrksSplitScaled_24s32f_D2L, SplitScaled24);
VRKS_ENTRY(vrksPackBits_32u8u, PackBits);

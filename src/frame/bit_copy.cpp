/*
 * Copies a run of bits between byte arrays whose start offsets may differ, for either order of
 * bits within a byte. Single bits bring the destination to a byte boundary, whole bytes or 64-bit
 * words carry the middle, and single bits finish the tail. Destination bits outside the run keep
 * their values.
 */
#include <algorithm>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "vrks/frame.h"

namespace vrks {
namespace {

// A numbering gives the mask of a bit within its byte, and the 64 bits that start `skip` bits (1 to 7) into nine bytes,
// ready to be stored.

struct MostSignificantFirst {
  static unsigned Mask(size_t bit) { return 0x80u >> bit % 8; }
  static UInt64 Word(const UInt8* bytes, size_t skip) {
    return __builtin_bswap64(__builtin_bswap64(ReadUnaligned<UInt64>(bytes)) << skip | bytes[8] >> (8 - skip));
  }
};

struct LeastSignificantFirst {
  static unsigned Mask(size_t bit) { return 1u << bit % 8; }
  static UInt64 Word(const UInt8* bytes, size_t skip) {
    // With skip 3 the shift leaves 61 bits, and the low 3 bits of the ninth byte fill the top. A
    // skip of 0 would shift by 64, which is undefined, so CopyBits comes here only for an
    // unaligned source.
    return ReadUnaligned<UInt64>(bytes) >> skip | UInt64{bytes[8]} << (64 - skip);
  }
};

template <class Numbering>
StatusCode CopyBits(const UInt8* src, int srcBitOffset, UInt8* dst, int dstBitOffset, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (srcBitOffset < 0 || dstBitOffset < 0) return StatusBadLength;

  size_t from = srcBitOffset % 8;
  size_t to = dstBitOffset % 8;
  const size_t end = to + len;
  const auto copySinglyUpTo = [&](size_t stop) {
    for (; to < stop; ++from, ++to) {
      const unsigned mask = Numbering::Mask(to);
      dst[to / 8] = UInt8(src[from / 8] & Numbering::Mask(from) ? dst[to / 8] | mask : dst[to / 8] & ~mask);
    }
  };

  copySinglyUpTo(std::min(AlignUp(to, 8), end));
  if (from % 8 == 0) {
    const size_t bytes = (end - to) / 8;
    Copy(src + from / 8, dst + to / 8, bytes);
    from += 8 * bytes;
    to += 8 * bytes;
  } else {
    // The destination is byte-aligned here, and steps of 64 keep from % 8 fixed. As that is at
    // least 1, the ninth byte holds wanted bits and the read stays within the run.
    for (; end - to >= 64; from += 64, to += 64)
      WriteUnaligned(dst + to / 8, Numbering::Word(src + from / 8, from % 8));
  }
  copySinglyUpTo(end);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksCopy_1u, CopyBits<MostSignificantFirst>);
VRKS_ENTRY(vrksCopyLE_1u, CopyBits<MostSignificantFirst>);
VRKS_ENTRY(vrksCopyBE_1u, CopyBits<LeastSignificantFirst>);

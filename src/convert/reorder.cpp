// Reversal of the element order, and of the bytes within each element.
#include <utility>

#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "convert/convert.h"
#include "convert/three_bytes.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

// Handles either one array reversed onto itself or two that do not overlap. With partial overlap
// the copy loop would read elements it had already overwritten. A count of zero does nothing.
template <class T>
void Reverse(const T* src, T* dst, size_t count) {
  if (src == dst) {
    // Stops at the middle, since going on would swap each pair back. With count 5 it swaps 0 with
    // 4 and 1 with 3, and element 2 stays.
    for (size_t k = 0; k < count / 2; ++k) std::swap(dst[k], dst[count - 1 - k]);
  } else {
    for (size_t k = 0; k < count; ++k) dst[k] = src[count - 1 - k];
  }
}

// The check runs before len becomes a size_t, where a negative value would turn into a huge count.
template <class T>
StatusCode FlipInPlace(T* vector, int len) {
  if (StatusCode status = CheckVectors(len, vector)) return status;
  Reverse<T>(vector, vector, len);
  return StatusOk;
}

/// Equal pointers, null included, are the in-place form.
template <class T>
StatusCode FlipVector(const T* src, T* dst, int len) {
  if (src == dst) return FlipInPlace(dst, len);
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  Reverse(src, dst, len);
  return StatusOk;
}

template <class T>
T ReverseBytes(T x) {
  if constexpr (sizeof(T) == 2) {
    // The shifts work on x promoted to int, and the cast drops what lies above 16 bits: 0x1234
    // gives 0x123412, then 0x3412. T must be unsigned, or the right shift would smear the sign.
    return T(x >> 8 | x << 8);
  } else if constexpr (sizeof(T) == 3) {
    return T{{x.bytes[2], x.bytes[1], x.bytes[0]}};
  } else if constexpr (sizeof(T) == 4) {
    return __builtin_bswap32(x);
  } else {
    return __builtin_bswap64(x);
  }
}

template <class T>
StatusCode SwapBytesOf(const T* src, T* dst, int len) {
  return CheckedTransform(dst, len, ReverseBytes<T>, src);
}

// Each result depends only on the element at the same position, so one pointer serves as source
// and destination without the pairwise swaps that Reverse needs.
template <class T>
StatusCode SwapBytesInPlace(T* vector, int len) {
  return SwapBytesOf<T>(vector, vector, len);
}

// len counts three-byte elements, not bytes: a len of 2 covers 6 bytes. The casts make T UInt24,
// which selects the three-byte branch of ReverseBytes.
StatusCode SwapBytes24(const UInt8* src, UInt8* dst, int len) {
  return SwapBytesOf(reinterpret_cast<const UInt24*>(src), reinterpret_cast<UInt24*>(dst), len);
}

StatusCode SwapBytes24InPlace(UInt8* vector, int len) { return SwapBytes24(vector, vector, len); }

}  // namespace

// These overloads check nothing and report no status, so pointers and count must already be valid.
// Equal pointers reverse in place.
void Flip(const UInt8* src, UInt8* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const UInt16* src, UInt16* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const Int16* src, Int16* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const Int32* src, Int32* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const Float32* src, Float32* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const Float64* src, Float64* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const ComplexInt16* src, ComplexInt16* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const ComplexInt32* src, ComplexInt32* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const ComplexFloat32* src, ComplexFloat32* dst, size_t count) { Reverse(src, dst, count); }
void Flip(const ComplexFloat64* src, ComplexFloat64* dst, size_t count) { Reverse(src, dst, count); }

}  // namespace vrks

VRKS_ENTRY(vrksFlip_8u, FlipVector);
VRKS_ENTRY(vrksFlip_8u_I, FlipInPlace);
VRKS_ENTRY(vrksFlip_16u, FlipVector);
VRKS_ENTRY(vrksFlip_16u_I, FlipInPlace);
VRKS_ENTRY(vrksFlip_32f, FlipVector);
VRKS_ENTRY(vrksFlip_32f_I, FlipInPlace);
VRKS_ENTRY(vrksFlip_64f, FlipVector);
VRKS_ENTRY(vrksFlip_64f_I, FlipInPlace);
VRKS_ENTRY(vrksFlip_32fc, FlipVector);
VRKS_ENTRY(vrksFlip_32fc_I, FlipInPlace);
VRKS_ENTRY(vrksFlip_64fc, FlipVector);
VRKS_ENTRY(vrksFlip_64fc_I, FlipInPlace);

VRKS_ENTRY(vrksSwapBytes_16u, SwapBytesOf);
VRKS_ENTRY(vrksSwapBytes_16u_I, SwapBytesInPlace);
VRKS_ENTRY(vrksSwapBytes_24u, SwapBytes24);
VRKS_ENTRY(vrksSwapBytes_24u_I, SwapBytes24InPlace);
VRKS_ENTRY(vrksSwapBytes_32u, SwapBytesOf);
VRKS_ENTRY(vrksSwapBytes_32u_I, SwapBytesInPlace);
VRKS_ENTRY(vrksSwapBytes_64u, SwapBytesOf);
VRKS_ENTRY(vrksSwapBytes_64u_I, SwapBytesInPlace);

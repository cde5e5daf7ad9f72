/*
 * Copies, moves, fills and clears typed vectors for the exported entries. Each template first runs
 * CheckAddressable, so a failing status returns before any element is written, and then hands the
 * work to a memory helper. Copying and moving differ only in how they treat overlap: one goes
 * through CopyAscending, the other straight to Copy.
 */
#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "vrks/frame.h"

namespace vrks {
namespace {

/// On the 32-bit targets a length can stand for more bytes than there are addresses.
template <class T, class... Others>
StatusCode CheckAddressable(int len, const T* vector, const Others*... others) {
  if (StatusCode status = CheckVectors(len, vector, others...)) return status;
  // Dividing avoids the overflow that len * sizeof(T) could have. With a 32-bit size_t and 16-byte
  // elements the limit is 268435455, so a len of 268435456 is refused.
  return size_t(len) > SIZE_MAX / sizeof(T) ? StatusBadLength : StatusOk;
}

/// Copies as an ascending byte loop would. Only a destination inside the source tells that from memmove.
void CopyAscending(const UInt8* src, UInt8* dst, size_t bytes) {
  // In this overlap the loop reads bytes it has already written, so the leading bytes repeat:
  // source bytes 1 2 3 copied one byte up leave 1 1 1 2 3 only with a memmove, but 1 1 1 1 here.
  if (Address(dst) > Address(src) && Address(dst) - Address(src) < bytes) {
    for (size_t i = 0; i < bytes; ++i) dst[i] = src[i];
  } else {
    // A destination that starts below an overlapping source also comes here, so this relies on
    // Copy to accept overlap.
    Copy(src, dst, bytes);
  }
}

template <class T>
StatusCode CopyVector(const T* src, T* dst, int len) {
  if (StatusCode status = CheckAddressable(len, src, dst)) return status;
  // The length is turned into bytes here, and the check above keeps the product from wrapping.
  CopyAscending(AsBytes(src), AsBytes(dst), len * sizeof(T));
  return StatusOk;
}

// Leaves any overlap to Copy, which takes a count of elements here, so the repeating pattern of
// CopyAscending does not arise from a byte loop.
template <class T>
StatusCode MoveVector(const T* src, T* dst, int len) {
  if (StatusCode status = CheckAddressable(len, src, dst)) return status;
  Copy(src, dst, len);
  return StatusOk;
}

template <class T>
StatusCode SetVector(const T& value, T* dst, int len) {
  if (StatusCode status = CheckAddressable(len, dst)) return status;
  Fill(value, dst, len);
  return StatusOk;
}

template <class T>
StatusCode ZeroVector(T* dst, int len) {
  if (StatusCode status = CheckAddressable(len, dst)) return status;
  Zero(dst, len);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksCopy_8u, CopyVector);
VRKS_ENTRY(vrksCopy_16s, CopyVector);
VRKS_ENTRY(vrksCopy_32f, CopyVector);
VRKS_ENTRY(vrksCopy_32s, CopyVector);
VRKS_ENTRY(vrksCopy_16sc, CopyVector);
VRKS_ENTRY(vrksCopy_64f, CopyVector);
VRKS_ENTRY(vrksCopy_64s, CopyVector);
VRKS_ENTRY(vrksCopy_32fc, CopyVector);
VRKS_ENTRY(vrksCopy_32sc, CopyVector);
VRKS_ENTRY(vrksCopy_64fc, CopyVector);
VRKS_ENTRY(vrksCopy_64sc, CopyVector);

VRKS_ENTRY(vrksMove_8u, MoveVector);
VRKS_ENTRY(vrksMove_16s, MoveVector);
VRKS_ENTRY(vrksMove_32f, MoveVector);
VRKS_ENTRY(vrksMove_32s, MoveVector);
VRKS_ENTRY(vrksMove_16sc, MoveVector);
VRKS_ENTRY(vrksMove_64f, MoveVector);
VRKS_ENTRY(vrksMove_64s, MoveVector);
VRKS_ENTRY(vrksMove_32fc, MoveVector);
VRKS_ENTRY(vrksMove_32sc, MoveVector);
VRKS_ENTRY(vrksMove_64fc, MoveVector);
VRKS_ENTRY(vrksMove_64sc, MoveVector);

VRKS_ENTRY(vrksSet_8u, SetVector);
VRKS_ENTRY(vrksSet_16s, SetVector);
VRKS_ENTRY(vrksSet_32f, SetVector);
VRKS_ENTRY(vrksSet_32s, SetVector);
VRKS_ENTRY(vrksSet_16sc, SetVector);
VRKS_ENTRY(vrksSet_64f, SetVector);
VRKS_ENTRY(vrksSet_64s, SetVector);
VRKS_ENTRY(vrksSet_32fc, SetVector);
VRKS_ENTRY(vrksSet_32sc, SetVector);
VRKS_ENTRY(vrksSet_64fc, SetVector);
VRKS_ENTRY(vrksSet_64sc, SetVector);

VRKS_ENTRY(vrksZero_8u, ZeroVector);
VRKS_ENTRY(vrksZero_16s, ZeroVector);
VRKS_ENTRY(vrksZero_32f, ZeroVector);
VRKS_ENTRY(vrksZero_32s, ZeroVector);
VRKS_ENTRY(vrksZero_16sc, ZeroVector);
VRKS_ENTRY(vrksZero_64f, ZeroVector);
VRKS_ENTRY(vrksZero_64s, ZeroVector);
VRKS_ENTRY(vrksZero_32fc, ZeroVector);
VRKS_ENTRY(vrksZero_32sc, ZeroVector);
VRKS_ENTRY(vrksZero_64fc, ZeroVector);
VRKS_ENTRY(vrksZero_64sc, ZeroVector);

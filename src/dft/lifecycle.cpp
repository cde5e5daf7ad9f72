// The life-cycle exports of every kind.
#include "common/entry.h"
#include "dft/setup.h"
#include "vrks/dft.h"

namespace vrks::dft {
namespace {

// A 16-bit context is a small wrapper around a Float32 context of kind K32, which it owns. Both
// are allocated here, and `*out` is written only once everything has succeeded, so an error leaves
// the caller's pointer as it was.
template <class K32, class Out>
StatusCode InitAlloc16(Out** out, int N, int flag, int hint, KindWord kind) {
  if (!out) return StatusNullPointer;
  if (N < 1) return StatusBadLength;
  Owned<Context16s> block(1);
  if (!block) return StatusNoMemory;
  Context16s* ctx = block.Get();
  // For N = 1 the zeros stand: no inner context is built, `inner` stays null and `workBytes` stays
  // 0, which Free16 and GetBufSize16 both accept.
  Zero(ctx, 1);
  ctx->length = N;
  ctx->hint = hint;
  if (N > 1) {
    Context<Float32>* inner;
    // The inner context always gets hint 1; the caller's hint is only recorded in the wrapper. On
    // failure `inner` is never assigned, and the early return comes before `block` is released.
    if (StatusCode status = InitAlloc<K32>(&inner, N, flag, 1)) return status;
    ctx->inner = inner;
    // The buffer holds the inner transform's work area plus N Float32 values and 72 bytes for a
    // real kind, or N complex ones and 64 bytes otherwise. N = 100 adds 472 or 864 bytes.
    ctx->workBytes = Int32(inner->workBytes + (K32::real ? 4 * Int64(N) + 72 : 8 * Int64(N) + 64));
  }
  ctx->kind = kind;
  *out = reinterpret_cast<Out*>(block.Release());
  return StatusOk;
}

// K32 must be the kind given to InitAlloc16, since Free compares it with the kind word of the
// inner context.
template <class K32>
StatusCode Free16(Context16s* ctx, KindWord kind) {
  if (!ctx) return StatusNullPointer;
  if (ctx->kind != kind) return StatusWrongContextKind;
  // The inner context goes first, as the only pointer to it lies in the wrapper.
  if (ctx->inner) Free<K32>(ctx->inner);
  ctx->kind = KindNone;
  vrkFree(ctx);
  return StatusOk;
}

// `*bytes` is written only after both checks pass.
inline StatusCode GetBufSize16(const Context16s* ctx, int* bytes, KindWord kind) {
  if (!bytes || !ctx) return StatusNullPointer;
  if (ctx->kind != kind) return StatusWrongContextKind;
  *bytes = ctx->workBytes;
  return StatusOk;
}

// Fixes the kind and leaves the handle type to be deduced from the signature of each export.
template <class K>
StatusCode InitAllocExport(auto** out, int N, int flag, int hint) {
  return InitAlloc<K>(out, N, flag, hint);
}

}  // namespace
}  // namespace vrks::dft

using namespace vrks::dft;

// The counts are written even when the plan's status, returned after them, is an error.
VRKS_ENTRY(vrksDFTGetSize_C_32fc, dft::GetSize<C32fc>);
VRKS_ENTRY(vrksDFTGetSize_C_32f, dft::GetSize<C32f>);
VRKS_ENTRY(vrksDFTGetSize_R_32f, dft::GetSize<R32f>);
VRKS_ENTRY(vrksDFTGetSize_C_64fc, dft::GetSize<C64fc>);
VRKS_ENTRY(vrksDFTGetSize_C_64f, dft::GetSize<C64f>);
VRKS_ENTRY(vrksDFTGetSize_R_64f, dft::GetSize<R64f>);

VRKS_ENTRY(vrksDFTInit_C_32fc, dft::InitExport<C32fc>);
VRKS_ENTRY(vrksDFTInit_C_32f, dft::InitExport<C32f>);
VRKS_ENTRY(vrksDFTInit_R_32f, dft::InitExport<R32f>);
VRKS_ENTRY(vrksDFTInit_C_64fc, dft::InitExport<C64fc>);
VRKS_ENTRY(vrksDFTInit_C_64f, dft::InitExport<C64f>);
VRKS_ENTRY(vrksDFTInit_R_64f, dft::InitExport<R64f>);

VRKS_ENTRY(vrksDFTInitAlloc_C_32fc, dft::InitAllocExport<C32fc>);
VRKS_ENTRY(vrksDFTInitAlloc_C_32f, dft::InitAllocExport<C32f>);
VRKS_ENTRY(vrksDFTInitAlloc_R_32f, dft::InitAllocExport<R32f>);
VRKS_ENTRY(vrksDFTInitAlloc_C_64fc, dft::InitAllocExport<C64fc>);
VRKS_ENTRY(vrksDFTInitAlloc_C_64f, dft::InitAllocExport<C64f>);
VRKS_ENTRY(vrksDFTInitAlloc_R_64f, dft::InitAllocExport<R64f>);
// The out-of-order kinds are built only by allocation here, so their handles are already the
// aligned context address.
VRKS_ENTRY(vrksDFTOutOrdInitAlloc_C_32fc, dft::InitAllocExport<OutOrd32fc>);
VRKS_ENTRY(vrksDFTOutOrdInitAlloc_C_64fc, dft::InitAllocExport<OutOrd64fc>);
// Each 16-bit kind pairs a Float32 kind with a kind word; the same pair must appear in its Free
// export, and the same word in its buffer query.
VRKS_ENTRY(vrksDFTInitAlloc_C_16sc,
           [](auto** out, int N, int flag, int hint) { return InitAlloc16<C32fc>(out, N, flag, hint, KindC16sc); });
VRKS_ENTRY(vrksDFTInitAlloc_C_16s,
           [](auto** out, int N, int flag, int hint) { return InitAlloc16<C32f>(out, N, flag, hint, KindC16s); });
VRKS_ENTRY(vrksDFTInitAlloc_R_16s,
           [](auto** out, int N, int flag, int hint) { return InitAlloc16<R32f>(out, N, flag, hint, KindR16s); });

VRKS_ENTRY(vrksDFTFree_C_32fc, dft::Free<C32fc>);
VRKS_ENTRY(vrksDFTFree_C_32f, dft::Free<C32f>);
VRKS_ENTRY(vrksDFTFree_R_32f, dft::Free<R32f>);
VRKS_ENTRY(vrksDFTFree_C_64fc, dft::Free<C64fc>);
VRKS_ENTRY(vrksDFTFree_C_64f, dft::Free<C64f>);
VRKS_ENTRY(vrksDFTFree_R_64f, dft::Free<R64f>);
VRKS_ENTRY(vrksDFTOutOrdFree_C_32fc, dft::Free<OutOrd32fc>);
VRKS_ENTRY(vrksDFTOutOrdFree_C_64fc, dft::Free<OutOrd64fc>);
// The cast undoes the one InitAlloc16 applied to the handle.
VRKS_ENTRY(vrksDFTFree_C_16sc, [](auto* ctx) { return Free16<C32fc>(reinterpret_cast<Context16s*>(ctx), KindC16sc); });
VRKS_ENTRY(vrksDFTFree_C_16s, [](auto* ctx) { return Free16<C32f>(reinterpret_cast<Context16s*>(ctx), KindC16s); });
VRKS_ENTRY(vrksDFTFree_R_16s, [](auto* ctx) { return Free16<R32f>(reinterpret_cast<Context16s*>(ctx), KindR16s); });

VRKS_ENTRY(vrksDFTGetBufSize_C_32fc, dft::GetBufSize<C32fc>);
VRKS_ENTRY(vrksDFTGetBufSize_C_32f, dft::GetBufSize<C32f>);
VRKS_ENTRY(vrksDFTGetBufSize_R_32f, dft::GetBufSize<R32f>);
VRKS_ENTRY(vrksDFTGetBufSize_C_64fc, dft::GetBufSize<C64fc>);
VRKS_ENTRY(vrksDFTGetBufSize_C_64f, dft::GetBufSize<C64f>);
VRKS_ENTRY(vrksDFTGetBufSize_R_64f, dft::GetBufSize<R64f>);
// The outer parentheses keep the comma of the template arguments from splitting the macro's
// argument.
VRKS_ENTRY(vrksDFTOutOrdGetBufSize_C_32fc, (dft::GetBufSize<OutOrd32fc, false>));
VRKS_ENTRY(vrksDFTOutOrdGetBufSize_C_64fc, (dft::GetBufSize<OutOrd64fc, false>));
VRKS_ENTRY(vrksDFTGetBufSize_C_16sc, [](auto* ctx, int* bytes) {
  return GetBufSize16(reinterpret_cast<const Context16s*>(ctx), bytes, KindC16sc);
});
VRKS_ENTRY(vrksDFTGetBufSize_C_16s, [](auto* ctx, int* bytes) {
  return GetBufSize16(reinterpret_cast<const Context16s*>(ctx), bytes, KindC16s);
});
VRKS_ENTRY(vrksDFTGetBufSize_R_16s, [](auto* ctx, int* bytes) {
  return GetBufSize16(reinterpret_cast<const Context16s*>(ctx), bytes, KindR16s);
});

#include "common/entry.h"
#include "fft/lifecycle.h"
#include "vrks/fft.h"

namespace vrks::fft {
namespace {

template <class K, class Context>
auto* AsSpec(Context* context) {
  using P = typename K::Part;
  if constexpr (std::is_const_v<Context>) {
    return reinterpret_cast<const Spec<P>*>(context);
  } else {
    return reinterpret_cast<Spec<P>*>(context);
  }
}

template <class K, class Context>
StatusCode InitAs(Context** out, int order, int flag, int hint, UInt8* specMem, UInt8* initBuf) {
  return Init<K>(reinterpret_cast<Spec<typename K::Part>**>(out), order, flag, hint, specMem, initBuf);
}

template <class K, class Context>
StatusCode InitAllocAs(Context** out, int order, int flag, int hint) {
  return InitAlloc<K>(reinterpret_cast<Spec<typename K::Part>**>(out), order, flag, hint);
}

template <class K, class Context>
StatusCode FreeAs(Context* context) {
  return Free<K>(AsSpec<K>(context));
}

template <class K, class Context>
StatusCode GetBufSizeAs(const Context* context, int* bytes) {
  return GetBufSize<K>(AsSpec<K>(context), bytes);
}

}  // namespace
}  // namespace vrks::fft

using namespace vrks::fft;

VRKS_ENTRY(vrksFFTGetSize_C_32fc, GetSize<C32fc>);
VRKS_ENTRY(vrksFFTInit_C_32fc, InitAs<C32fc>);
VRKS_ENTRY(vrksFFTInitAlloc_C_32fc, InitAllocAs<C32fc>);
VRKS_ENTRY(vrksFFTFree_C_32fc, FreeAs<C32fc>);
VRKS_ENTRY(vrksFFTGetBufSize_C_32fc, GetBufSizeAs<C32fc>);
VRKS_ENTRY(vrksFFTGetSize_C_32f, GetSize<C32f>);
VRKS_ENTRY(vrksFFTInit_C_32f, InitAs<C32f>);
VRKS_ENTRY(vrksFFTInitAlloc_C_32f, InitAllocAs<C32f>);
VRKS_ENTRY(vrksFFTFree_C_32f, FreeAs<C32f>);
VRKS_ENTRY(vrksFFTGetBufSize_C_32f, GetBufSizeAs<C32f>);
VRKS_ENTRY(vrksFFTGetSize_R_32f, GetSize<R32f>);
VRKS_ENTRY(vrksFFTInit_R_32f, InitAs<R32f>);
VRKS_ENTRY(vrksFFTInitAlloc_R_32f, InitAllocAs<R32f>);
VRKS_ENTRY(vrksFFTFree_R_32f, FreeAs<R32f>);
VRKS_ENTRY(vrksFFTGetBufSize_R_32f, GetBufSizeAs<R32f>);
VRKS_ENTRY(vrksFFTGetSize_C_64fc, GetSize<C64fc>);
VRKS_ENTRY(vrksFFTInit_C_64fc, InitAs<C64fc>);
VRKS_ENTRY(vrksFFTInitAlloc_C_64fc, InitAllocAs<C64fc>);
VRKS_ENTRY(vrksFFTFree_C_64fc, FreeAs<C64fc>);
VRKS_ENTRY(vrksFFTGetBufSize_C_64fc, GetBufSizeAs<C64fc>);
VRKS_ENTRY(vrksFFTGetSize_C_64f, GetSize<C64f>);
VRKS_ENTRY(vrksFFTInit_C_64f, InitAs<C64f>);
VRKS_ENTRY(vrksFFTInitAlloc_C_64f, InitAllocAs<C64f>);
VRKS_ENTRY(vrksFFTFree_C_64f, FreeAs<C64f>);
VRKS_ENTRY(vrksFFTGetBufSize_C_64f, GetBufSizeAs<C64f>);
VRKS_ENTRY(vrksFFTGetSize_R_64f, GetSize<R64f>);
VRKS_ENTRY(vrksFFTInit_R_64f, InitAs<R64f>);
VRKS_ENTRY(vrksFFTInitAlloc_R_64f, InitAllocAs<R64f>);
VRKS_ENTRY(vrksFFTFree_R_64f, FreeAs<R64f>);
VRKS_ENTRY(vrksFFTGetBufSize_R_64f, GetBufSizeAs<R64f>);

/*
 * Ties the exported context calls of the floating-point power-of-two transforms to the shared
 * lifecycle templates, with the kind as template argument. Name and argument must agree, because
 * transforms compare the kind in the context's first word: kind 5 (C32f) where 4 (C32fc) is
 * expected gives StatusWrongContextKind.
 */
#include "common/entry.h"
#include "fft/lifecycle.h"
#include "vrks/fft.h"

using namespace vrks::fft;

VRKS_ENTRY(vrksFFTGetSize_C_32fc, GetSize<C32fc>);
VRKS_ENTRY(vrksFFTInit_C_32fc, BuildAs<Init<C32fc>>);
VRKS_ENTRY(vrksFFTInitAlloc_C_32fc, BuildAs<InitAlloc<C32fc>>);
VRKS_ENTRY(vrksFFTFree_C_32fc, FreeAs<C32fc>);
VRKS_ENTRY(vrksFFTGetBufSize_C_32fc, GetBufSizeAs<C32fc>);
VRKS_ENTRY(vrksFFTGetSize_C_32f, GetSize<C32f>);
VRKS_ENTRY(vrksFFTInit_C_32f, BuildAs<Init<C32f>>);
VRKS_ENTRY(vrksFFTInitAlloc_C_32f, BuildAs<InitAlloc<C32f>>);
VRKS_ENTRY(vrksFFTFree_C_32f, FreeAs<C32f>);
VRKS_ENTRY(vrksFFTGetBufSize_C_32f, GetBufSizeAs<C32f>);
// OrderLimit allows order 28 here, one above the complex kinds: 2^28 real values pair into 2^27
// complex points.
VRKS_ENTRY(vrksFFTGetSize_R_32f, GetSize<R32f>);
VRKS_ENTRY(vrksFFTInit_R_32f, BuildAs<Init<R32f>>);
VRKS_ENTRY(vrksFFTInitAlloc_R_32f, BuildAs<InitAlloc<R32f>>);
VRKS_ENTRY(vrksFFTFree_R_32f, FreeAs<R32f>);
VRKS_ENTRY(vrksFFTGetBufSize_R_32f, GetBufSizeAs<R32f>);
// Double precision lowers each limit by one: 2^26 points of 16 bytes fill 2^30 bytes, as 2^27 of 8
// do.
VRKS_ENTRY(vrksFFTGetSize_C_64fc, GetSize<C64fc>);
VRKS_ENTRY(vrksFFTInit_C_64fc, BuildAs<Init<C64fc>>);
VRKS_ENTRY(vrksFFTInitAlloc_C_64fc, BuildAs<InitAlloc<C64fc>>);
VRKS_ENTRY(vrksFFTFree_C_64fc, FreeAs<C64fc>);
VRKS_ENTRY(vrksFFTGetBufSize_C_64fc, GetBufSizeAs<C64fc>);
VRKS_ENTRY(vrksFFTGetSize_C_64f, GetSize<C64f>);
VRKS_ENTRY(vrksFFTInit_C_64f, BuildAs<Init<C64f>>);
VRKS_ENTRY(vrksFFTInitAlloc_C_64f, BuildAs<InitAlloc<C64f>>);
VRKS_ENTRY(vrksFFTFree_C_64f, FreeAs<C64f>);
VRKS_ENTRY(vrksFFTGetBufSize_C_64f, GetBufSizeAs<C64f>);
VRKS_ENTRY(vrksFFTGetSize_R_64f, GetSize<R64f>);
VRKS_ENTRY(vrksFFTInit_R_64f, BuildAs<Init<R64f>>);
VRKS_ENTRY(vrksFFTInitAlloc_R_64f, BuildAs<InitAlloc<R64f>>);
VRKS_ENTRY(vrksFFTFree_R_64f, FreeAs<R64f>);
VRKS_ENTRY(vrksFFTGetBufSize_R_64f, GetBufSizeAs<R64f>);

// What the power-of-two transforms lend to the DFT, the DCT, the FIR filters and the convolutions: unchecked, typed
// C++ over the same contexts that the exports build.
//
// - Contexts: Spec<P> is the header of the float kinds (P = Float32 or Float64); the kinds C32fc, C32f, R32f, C64fc,
//   C64f, R64f are the template arguments of GetSize, Init, InitAlloc, Free and GetBufSize (lifecycle.h), which behave
//   as the exports do, statuses included. DecodeNorm turns a NormFlag into its two directions and its scale.
// - Transforms, on a live context of the right kind, with `buffer` the aligned work buffer (TransformBuffer):
//   TransformComplex<Dir>(spec, src, dst, buffer) and TransformSplit<Dir>(...) for complex data,
//   RealForwardTo<Layout::Perm|Pack|CCS>(spec, src, dst, buffer) and RealInverseFromLayout<...>(...) for real data.
//   Dir is Forward or Inverse (dftkernels/steps.h). Source and destination are the same array or disjoint.
// - Spectrum layouts for any element type and length: PermToPack, PackToPerm, PermToCCS, CCSToPerm.
// - StoreSfs_32s16s(src, dst, count, shift): the final store of the 16-bit transforms, halves rounded up and
//   saturated, for any shift (fixed.h).
#pragma once

#include "fft/exports.h"
#include "fft/fixed.h"
#include "fft/lifecycle.h"
#include "fft/transforms.h"

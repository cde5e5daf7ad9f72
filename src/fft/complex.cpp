/*
 * Puts the complex transforms, forward and inverse, in single and double precision, behind plain
 * entry points. Each call runs the same path: check the context and pointers, view the context as
 * a Spec, obtain work memory, then transform. Data is either one array of {re, im} values or two
 * separate arrays of parts. The in-place forms go through the same path with source and
 * destination equal.
 */
#include "common/entry.h"
#include "fft/exports.h"
#include "fft/transforms.h"
#include "vrks/fft.h"

namespace vrks::fft {
namespace {

template <class Dir, Kind kind, class C, class Context>
StatusCode CToC(const C* src, C* dst, const Context* context, UInt8* buffer) {
  using P = Part<C>;
  // Must come before the cast below, which itself verifies nothing. Any nonzero status goes
  // straight back to the caller, with dst not yet written.
  if (StatusCode status = CheckTransform<P>(context, kind, src, dst)) return status;
  // Spec<P> depends on the precision alone, so interleaved and split contexts are read as the same
  // type; only kind tells the check which one is expected.
  const Spec<P>& spec = *reinterpret_cast<const Spec<P>*>(context);
  const WorkBuffer work = TransformBuffer(spec, buffer);
  // Failure here also leaves dst unwritten, since the transform has not started.
  if (!work) return StatusNoMemory;
  // Dir enters only at this call; neither the check nor the buffer step receives it.
  TransformComplex<Dir>(spec, src, dst, work.Get<P>());
  return StatusOk;
}

template <class Dir, Kind kind, class C, class Context>
StatusCode CToCInPlace(C* data, const Context* context, UInt8* buffer) {
  return CToC<Dir, kind>(data, data, context, buffer);
}

template <class Dir, Kind kind, class P, class Context>
StatusCode SplitCToC(const P* srcRe, const P* srcIm, P* dstRe, P* dstIm, const Context* context, UInt8* buffer) {
  if (StatusCode status = CheckTransform<P>(context, kind, srcRe, srcIm, dstRe, dstIm)) return status;
  const Spec<P>& spec = *reinterpret_cast<const Spec<P>*>(context);
  const WorkBuffer work = TransformBuffer(spec, buffer);
  if (!work) return StatusNoMemory;
  // work is a named local so that it outlives this call, which uses its memory.
  TransformSplit<Dir>(spec, srcRe, srcIm, dstRe, dstIm, work.Get<P>());
  return StatusOk;
}

template <class Dir, Kind kind, class P, class Context>
StatusCode SplitCToCInPlace(P* re, P* im, const Context* context, UInt8* buffer) {
  // Each part array is its own destination: re and im are passed twice, in the order srcRe, srcIm,
  // dstRe, dstIm.
  return SplitCToC<Dir, kind>(re, im, re, im, context, buffer);
}

}  // namespace
}  // namespace vrks::fft

using namespace vrks::fft;

// The direction and kind are fixed per entry at compile time. The fc names take interleaved
// values, the plain f names separate parts, and _I marks in place.
VRKS_ENTRY(vrksFFTFwd_CToC_32fc, CToC<Forward, KindC32fc>);
VRKS_ENTRY(vrksFFTFwd_CToC_32fc_I, CToCInPlace<Forward, KindC32fc>);
VRKS_ENTRY(vrksFFTInv_CToC_32fc, CToC<Inverse, KindC32fc>);
VRKS_ENTRY(vrksFFTInv_CToC_32fc_I, CToCInPlace<Inverse, KindC32fc>);
VRKS_ENTRY(vrksFFTFwd_CToC_32f, SplitCToC<Forward, KindC32f>);
VRKS_ENTRY(vrksFFTFwd_CToC_32f_I, SplitCToCInPlace<Forward, KindC32f>);
VRKS_ENTRY(vrksFFTInv_CToC_32f, SplitCToC<Inverse, KindC32f>);
VRKS_ENTRY(vrksFFTInv_CToC_32f_I, SplitCToCInPlace<Inverse, KindC32f>);
VRKS_ENTRY(vrksFFTFwd_CToC_64fc, CToC<Forward, KindC64fc>);
VRKS_ENTRY(vrksFFTFwd_CToC_64fc_I, CToCInPlace<Forward, KindC64fc>);
VRKS_ENTRY(vrksFFTInv_CToC_64fc, CToC<Inverse, KindC64fc>);
VRKS_ENTRY(vrksFFTInv_CToC_64fc_I, CToCInPlace<Inverse, KindC64fc>);
VRKS_ENTRY(vrksFFTFwd_CToC_64f, SplitCToC<Forward, KindC64f>);
VRKS_ENTRY(vrksFFTFwd_CToC_64f_I, SplitCToCInPlace<Forward, KindC64f>);
VRKS_ENTRY(vrksFFTInv_CToC_64f, SplitCToC<Inverse, KindC64f>);
VRKS_ENTRY(vrksFFTInv_CToC_64f_I, SplitCToCInPlace<Inverse, KindC64f>);

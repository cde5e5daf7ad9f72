/*
 * Runs the forward and inverse real transforms between a signal and its spectrum, whose layout is
 * a template argument. Both directions check the arguments, read the context as a Spec, obtain a
 * work buffer and hand over to the layout's routine. The in-place forms reuse them with one
 * pointer as source and destination. The exports at the end bind the public names to
 * instantiations for both precisions.
 */
#include "common/entry.h"
#include "fft/exports.h"
#include "fft/transforms.h"
#include "vrks/fft.h"

namespace vrks::fft {
namespace {

template <Layout layout, Kind kind, class P, class Context>
StatusCode RealFwd(const P* src, P* dst, const Context* context, UInt8* buffer) {
  // Comes before the cast: the context may be read as Spec<P> only once it has passed the check
  // against this kind.
  if (StatusCode status = CheckTransform<P>(context, kind, src, dst)) return status;
  const Spec<P>& spec = *reinterpret_cast<const Spec<P>*>(context);
  const WorkBuffer work = TransformBuffer(spec, buffer);
  // Tested before the transform starts, so that on this failure an in-place caller still has its
  // input.
  if (!work) return StatusNoMemory;
  RealForwardTo<layout>(spec, src, dst, work.Get<P>());
  return StatusOk;
}

template <Layout layout, Kind kind, class P, class Context>
StatusCode RealInv(const P* src, P* dst, const Context* context, UInt8* buffer) {
  if (StatusCode status = CheckTransform<P>(context, kind, src, dst)) return status;
  const Spec<P>& spec = *reinterpret_cast<const Spec<P>*>(context);
  const WorkBuffer work = TransformBuffer(spec, buffer);
  // The work buffer is a local object, so it lives until the transform below has returned.
  if (!work) return StatusNoMemory;
  RealInverseFromLayout<layout>(spec, src, dst, work.Get<P>());
  return StatusOk;
}

template <Layout layout, Kind kind, class P, class Context>
StatusCode RealFwdInPlace(P* data, const Context* context, UInt8* buffer) {
  // Source and destination coincide here, so RealForwardTo has to allow full overlap in every
  // layout.
  return RealFwd<layout, kind>(data, data, context, buffer);
}

template <Layout layout, Kind kind, class P, class Context>
StatusCode RealInvInPlace(P* data, const Context* context, UInt8* buffer) {
  return RealInv<layout, kind>(data, data, context, buffer);
}

}  // namespace
}  // namespace vrks::fft

using namespace vrks::fft;

// P and Context are left to deduction. The kind must fit P, KindR32f with Float32, because the
// check goes by the kind and the cast by P.
VRKS_ENTRY(vrksFFTFwd_RToCCS_32f, RealFwd<Layout::CCS, KindR32f>);
VRKS_ENTRY(vrksFFTFwd_RToCCS_32f_I, RealFwdInPlace<Layout::CCS, KindR32f>);
VRKS_ENTRY(vrksFFTFwd_RToPack_32f, RealFwd<Layout::Pack, KindR32f>);
VRKS_ENTRY(vrksFFTFwd_RToPack_32f_I, RealFwdInPlace<Layout::Pack, KindR32f>);
VRKS_ENTRY(vrksFFTFwd_RToPerm_32f, RealFwd<Layout::Perm, KindR32f>);
VRKS_ENTRY(vrksFFTFwd_RToPerm_32f_I, RealFwdInPlace<Layout::Perm, KindR32f>);
VRKS_ENTRY(vrksFFTInv_CCSToR_32f, RealInv<Layout::CCS, KindR32f>);
VRKS_ENTRY(vrksFFTInv_CCSToR_32f_I, RealInvInPlace<Layout::CCS, KindR32f>);
VRKS_ENTRY(vrksFFTInv_PackToR_32f, RealInv<Layout::Pack, KindR32f>);
VRKS_ENTRY(vrksFFTInv_PackToR_32f_I, RealInvInPlace<Layout::Pack, KindR32f>);
VRKS_ENTRY(vrksFFTInv_PermToR_32f, RealInv<Layout::Perm, KindR32f>);
VRKS_ENTRY(vrksFFTInv_PermToR_32f_I, RealInvInPlace<Layout::Perm, KindR32f>);
VRKS_ENTRY(vrksFFTFwd_RToCCS_64f, RealFwd<Layout::CCS, KindR64f>);
VRKS_ENTRY(vrksFFTFwd_RToCCS_64f_I, RealFwdInPlace<Layout::CCS, KindR64f>);
VRKS_ENTRY(vrksFFTFwd_RToPack_64f, RealFwd<Layout::Pack, KindR64f>);
VRKS_ENTRY(vrksFFTFwd_RToPack_64f_I, RealFwdInPlace<Layout::Pack, KindR64f>);
VRKS_ENTRY(vrksFFTFwd_RToPerm_64f, RealFwd<Layout::Perm, KindR64f>);
VRKS_ENTRY(vrksFFTFwd_RToPerm_64f_I, RealFwdInPlace<Layout::Perm, KindR64f>);
VRKS_ENTRY(vrksFFTInv_CCSToR_64f, RealInv<Layout::CCS, KindR64f>);
VRKS_ENTRY(vrksFFTInv_CCSToR_64f_I, RealInvInPlace<Layout::CCS, KindR64f>);
VRKS_ENTRY(vrksFFTInv_PackToR_64f, RealInv<Layout::Pack, KindR64f>);
VRKS_ENTRY(vrksFFTInv_PackToR_64f_I, RealInvInPlace<Layout::Pack, KindR64f>);
VRKS_ENTRY(vrksFFTInv_PermToR_64f, RealInv<Layout::Perm, KindR64f>);
VRKS_ENTRY(vrksFFTInv_PermToR_64f_I, RealInvInPlace<Layout::Perm, KindR64f>);

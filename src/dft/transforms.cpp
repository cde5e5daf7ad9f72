// The transform exports: checks, work buffer, dispatch by length class, normalisation and spectrum layouts.
#include "dft/transforms.h"

#include "common/checks.h"
#include "common/entry.h"
#include "convert/convert.h"
#include "vrks/dft.h"

namespace vrks::dft {
namespace {

/// The checks of every transform: the context, its kind, then the data pointers.
template <class K, class... T>
const Context<typename K::Part>* Checked(const void* pointer, StatusCode& status, const T*... data) {
  using P = typename K::Part;
  // Out-of-order kinds take the caller's pointer as the context itself, while the other kinds
  // reach it through ContextAt; the null test below applies to whichever result comes out.
  const Context<P>* ctx = K::outOfOrder ? static_cast<const Context<P>*>(pointer) : ContextAt<P>(pointer);
  // The order matters: the kind can be read only once the context is known not to be null, and a
  // wrong kind is reported ahead of a null data pointer.
  status = !ctx                   ? StatusNullPointer
           : ctx->kind != K::kind ? StatusWrongContextKind
           : AnyNull(data...)     ? StatusNullPointer
                                  : StatusOk;
  // The pointer comes back on failure too and may then be null, so callers test `status` before
  // they touch it.
  return ctx;
}

// The two directions have separate flags, so a context may normalise one direction, both or
// neither.
template <class Dir, class P>
bool ScaledFor(const Context<P>& ctx) {
  return (IsInverse<Dir> ? ctx.scaleInverse : ctx.scaleForward) == 1;
}

/// The caller's buffer, or a temporary one; none where the context needs no work area.
template <class P>
WorkBuffer BufferFor(const Context<P>& ctx, UInt8* given) {
  return WorkBuffer(ctx.workBytes > 0 ? given : nullptr, ctx.workBytes);
}

// Picks the first path that fits: small kernel, FFT, out-of-order plan, then the general classes.
// The first two deal with the scale themselves and return early; the last two leave it to the
// ScaleBy at the end.
template <class K, class Dir>
StatusCode Interleaved(const Complex<typename K::Part>* src, Complex<typename K::Part>* dst, const void* spec,
                       UInt8* buffer) {
  using P = typename K::Part;
  using C = Complex<P>;
  StatusCode status;
  const Context<P>* ctx = Checked<K>(spec, status, src, dst);
  if (status != StatusOk) return status;
  const Int64 n = ctx->length;
  const bool scaled = ScaledFor<Dir>(*ctx);
  // This comes before the power-of-two test, so lengths 2, 4, 8 and 16 also end here. No work
  // buffer has been made yet, so these lengths cannot fail for lack of memory.
  if (n <= 16) {
    scaled ? DFTSmallScaledKernelFor<Dir, C>(int(n))(src, dst, ctx->scale)
           : DFTSmallKernelFor<Dir, C>(int(n))(src, dst);
    return StatusOk;
  }
  const WorkBuffer work = BufferFor(*ctx, buffer);
  if (!work) return StatusNoMemory;
  // The FFT applies its own normalisation; falling through to ScaleBy would scale the result
  // twice.
  if (ctx->isPow2) {
    fft::TransformComplex<Dir>(*ctx->innerFFT.Get(), src, dst, work.Get<P>());
    return StatusOk;
  }
  // An out-of-order plan has row-by-row twiddles and no digit-reversal table, so it must not reach
  // the ordinary Factor in RunClass. An out-of-order context that is not factorized has no such
  // plan and takes the general classes. `status` is still StatusOk from the checks on this branch.
  if (K::outOfOrder && ctx->isOutOfOrder && ctx->isFactorized) {
    OutOrdFactor<Dir>(*ctx, src, dst);
  } else {
    // The const_cast is there because one view type serves both ends.
    status = RunClass<Dir, P>(*ctx, n, InterleavedView<P>{const_cast<C*>(src)}, InterleavedView<P>{dst}, work.Get());
  }
  // n complex values are scaled as 2n reals.
  if (status == StatusOk && scaled) ScaleBy(ctx->scale, AsParts(dst), 2 * n);
  return status;
}

// Follows the same path order as Interleaved, without an out-of-order branch, on separate real and
// imaginary arrays.
template <class K, class Dir>
StatusCode SplitForm(const typename K::Part* srcRe, const typename K::Part* srcIm, typename K::Part* dstRe,
                     typename K::Part* dstIm, const void* spec, UInt8* buffer) {
  using P = typename K::Part;
  StatusCode status;
  const Context<P>* ctx = Checked<K>(spec, status, srcRe, srcIm, dstRe, dstIm);
  if (status != StatusOk) return status;
  const Int64 n = ctx->length;
  const bool scaled = ScaledFor<Dir>(*ctx);
  if (n <= 16) {
    scaled ? DFTSmallScaledKernelFor<Dir, P>(int(n))(srcRe, srcIm, dstRe, dstIm, ctx->scale)
           : DFTSmallKernelFor<Dir, P>(int(n))(srcRe, srcIm, dstRe, dstIm);
    return StatusOk;
  }
  const WorkBuffer work = BufferFor(*ctx, buffer);
  if (!work) return StatusNoMemory;
  if (ctx->isPow2) {
    fft::TransformSplit<Dir>(*ctx->innerFFT.Get(), srcRe, srcIm, dstRe, dstIm, work.Get<P>());
    return StatusOk;
  }
  status = RunClass<Dir, P>(*ctx, n, SplitView<P>{const_cast<P*>(srcRe), const_cast<P*>(srcIm)},
                            SplitView<P>{dstRe, dstIm}, work.Get());
  // Each of the two arrays holds n values and is scaled on its own.
  if (status == StatusOk && scaled) ScaleBy(ctx->scale, dstRe, n), ScaleBy(ctx->scale, dstIm, n);
  return status;
}

// Every path but the FFT leaves a Perm spectrum of n values in `dst`, which the last lines
// rearrange in place. For CCS `dst` must therefore have room for more than n values: 22 for n =
// 20, 22 for n = 21.
template <class K, fft::Layout layout>
StatusCode RealForward(const typename K::Part* src, typename K::Part* dst, const void* spec, UInt8* buffer) {
  using P = typename K::Part;
  using C = Complex<P>;
  StatusCode status;
  const Context<P>* ctx = Checked<K>(spec, status, src, dst);
  if (status != StatusOk) return status;
  const Int64 n = ctx->length;
  const bool scaled = ScaledFor<Forward>(*ctx);
  // Unlike the complex forms this branch does not return, because the kernel's Perm output may
  // still need the layout step at the end.
  if (n <= 16) {
    scaled ? DFTSmallRealScaledKernelFor<Forward, P>(int(n))(src, dst, ctx->scale)
           : DFTSmallRealKernelFor<Forward, P>(int(n))(src, dst);
  } else {
    const WorkBuffer work = BufferFor(*ctx, buffer);
    if (!work) return StatusNoMemory;
    if (ctx->isPow2) {
      // The FFT writes the requested layout directly, so the return must skip the Perm conversions
      // below.
      fft::RealForwardTo<layout>(*ctx->innerFFT.Get(), src, dst, work.Get<P>());
      return StatusOk;
    }
    if (n % 2 == 1) {
      // RunClass gets here only for the factorized and chirp-z classes: it treats the signal as n
      // complex values with zero imaginary parts, and PermOut drops the mirrored half. With a
      // direct table the real form does the work on real records instead.
      if (ctx->isFactorized || !ctx->directTable) {
        status = RunClass<Forward, P>(*ctx, n, RealIn<P>{src}, PermOut<P>{dst, n}, work.Get());
      } else {
        RealDirectForward(src, dst, n, ctx->directTable.Get(), work.Get());
      }
    } else {
      // Neighbouring reals are read as one complex value, so n = 36 becomes a complex transform of
      // length 18 with no copying.
      const Int64 h = n / 2;
      const C* z = reinterpret_cast<const C*>(src);
      C* out = reinterpret_cast<C*>(dst);
      // Reached for even n from 18 to 30, for example n = 18 with h = 9. The unscaled kernel is
      // used since the scale is applied once, further down.
      if (h <= 16) {
        DFTSmallKernelFor<Forward, C>(int(h))(z, out);
      } else {
        status =
            RunClass<Forward, P>(*ctx, h, InterleavedView<P>{const_cast<C*>(z)}, InterleavedView<P>{out}, work.Get());
      }
      // Untangles the half-length transform into the Perm spectrum in place, with X[0] and X[h] in
      // the first two slots.
      if (status == StatusOk) RealPostForward(dst, h, ctx->realFwdTable.Get());
    }
    if (status != StatusOk) return status;
    // Scaling before the layout step means exactly n values to scale, whatever the layout.
    if (scaled) ScaleBy(ctx->scale, dst, n);
  }
  if constexpr (layout == fft::Layout::Pack) fft::PermToPack(dst, size_t(n));
  if constexpr (layout == fft::Layout::CCS) fft::PermToCCS(dst, size_t(n));
  return StatusOk;
}

// Perm input is passed through without a copy; the other layouts are rewritten into `dst`, leaving
// a separate source untouched. Callers must read from the returned pointer, which may be `dst`
// itself, so whatever follows has to work in place.
template <fft::Layout layout, class P>
const P* ToPerm(const P* src, P* dst, Int64 n) {
  if constexpr (layout == fft::Layout::Pack) {
    fft::PackToPerm(src, dst, size_t(n));
    return dst;
  } else if constexpr (layout == fft::Layout::CCS) {
    fft::CCSToPerm(src, dst, size_t(n));
    return dst;
  } else {
    return src;
  }
}

// Mirrors RealForward: the layout is brought to Perm first, then the path is chosen by length.
template <class K, fft::Layout layout>
StatusCode RealInverse(const typename K::Part* src, typename K::Part* dst, const void* spec, UInt8* buffer) {
  using P = typename K::Part;
  using C = Complex<P>;
  StatusCode status;
  const Context<P>* ctx = Checked<K>(spec, status, src, dst);
  if (status != StatusOk) return status;
  const Int64 n = ctx->length;
  const bool scaled = ScaledFor<Inverse>(*ctx);
  if (n <= 16) {
    const P* perm = ToPerm<layout>(src, dst, n);
    scaled ? DFTSmallRealScaledKernelFor<Inverse, P>(int(n))(perm, dst, ctx->scale)
           : DFTSmallRealKernelFor<Inverse, P>(int(n))(perm, dst);
    return StatusOk;
  }
  const WorkBuffer work = BufferFor(*ctx, buffer);
  if (!work) return StatusNoMemory;
  if (ctx->isPow2) {
    // The FFT reads the caller's layout itself, so it gets `src` and not a Perm copy.
    fft::RealInverseFromLayout<layout>(*ctx->innerFFT.Get(), src, dst, work.Get<P>());
    return StatusOk;
  }
  const P* perm = ToPerm<layout>(src, dst, n);
  if (n % 2 == 1) {
    // PermIn supplies the missing half by conjugate symmetry: for n = 21, X[15] is read as the
    // conjugate of X[6], from x[11] and x[12]. RealOut keeps the real parts only.
    if (ctx->isFactorized || !ctx->directTable) {
      status = RunClass<Inverse, P>(*ctx, n, PermIn<P>{perm, n}, RealOut<P>{dst}, work.Get());
    } else {
      RealDirectInverse(perm, dst, n, ctx->directTable.Get(), work.Get());
    }
  } else {
    const Int64 h = n / 2;
    // The h values built here are twice the half-length spectrum: with X[0] = r + i and X[h] = r −
    // i, the first is 2r. Together with the factor h of the unscaled inverse this gives n, so the
    // same scale fits as on the odd path.
    RealPreInverse(perm, dst, h, ctx->realInvTable.Get());
    // The transform runs in place, and its h complex results, read as reals, are already the
    // signal in order.
    C* z = reinterpret_cast<C*>(dst);
    if (h <= 16) {
      DFTSmallKernelFor<Inverse, C>(int(h))(z, z);
    } else {
      status = RunClass<Inverse, P>(*ctx, h, InterleavedView<P>{z}, InterleavedView<P>{z}, work.Get());
    }
  }
  if (status == StatusOk && scaled) ScaleBy(ctx->scale, dst, n);
  return status;
}

// The 16-bit forms: a float copy at the start of the work buffer, the float transform in place on it, and the scaled
// conversion back. One point is only shifted.

template <class... T>
const Context16s* Checked16(const void* pointer, KindWord kind, StatusCode& status, const T*... data) {
  // One context type serves all the 16-bit forms, so the expected kind is an argument here.
  const Context16s* ctx = static_cast<const Context16s*>(pointer);
  status = !ctx                ? StatusNullPointer
           : ctx->kind != kind ? StatusWrongContextKind
           : AnyNull(data...)  ? StatusNullPointer
                               : StatusOk;
  return ctx;
}

inline Int16 StoreOne(Int32 value, int scaleFactor) {
  Int16 out;
  fft::StoreSfs_32s16s(&value, &out, 1, scaleFactor);
  return out;
}

template <class Dir>
StatusCode Interleaved16(const ComplexInt16* src, ComplexInt16* dst, const void* spec, int scaleFactor, UInt8* buffer) {
  StatusCode status;
  const Context16s* ctx = Checked16(spec, KindC16sc, status, src, dst);
  if (status != StatusOk) return status;
  const Int64 n = ctx->length;
  if (n == 1) {
    // Both parts are copied out before `dst` is written, so the source may be the destination.
    const Int32 pair[2] = {src->re, src->im};
    Int16 out[2];
    fft::StoreSfs_32s16s(pair, out, 2, scaleFactor);
    dst->re = out[0], dst->im = out[1];
    return StatusOk;
  }
  // The buffer is needed even for short lengths, since the float copy lives in it.
  const WorkBuffer work(buffer, ctx->workBytes);
  if (!work) return StatusNoMemory;
  Float32* x = work.Get<Float32>();
  Convert(AsParts(src), x, size_t(2 * n));
  ComplexFloat32* z = reinterpret_cast<ComplexFloat32*>(x);
  // The inner transform's work area starts right behind the 2n floats. Its own normalisation
  // happens in float; `scaleFactor` acts only in the conversion back, which is skipped on failure
  // so that `dst` stays unwritten.
  status = Interleaved<C32fc, Dir>(z, z, ctx->inner, AsBytes(x + 2 * n));
  if (status == StatusOk) ConvertNearest(x, AsParts(dst), size_t(2 * n), scaleFactor);
  return status;
}

template <class Dir>
StatusCode Split16(const Int16* srcRe, const Int16* srcIm, Int16* dstRe, Int16* dstIm, const void* spec,
                   int scaleFactor, UInt8* buffer) {
  StatusCode status;
  const Context16s* ctx = Checked16(spec, KindC16s, status, srcRe, srcIm, dstRe, dstIm);
  if (status != StatusOk) return status;
  const Int64 n = ctx->length;
  if (n == 1) {
    dstRe[0] = StoreOne(srcRe[0], scaleFactor);
    dstIm[0] = StoreOne(srcIm[0], scaleFactor);
    return StatusOk;
  }
  const WorkBuffer work(buffer, ctx->workBytes);
  if (!work) return StatusNoMemory;
  Float32* re = work.Get<Float32>();
  // The two float arrays lie back to back, n values each, and the inner work area follows at re +
  // 2n.
  Float32* im = re + n;
  Convert(srcRe, re, size_t(n));
  Convert(srcIm, im, size_t(n));
  status = SplitForm<C32f, Dir>(re, im, re, im, ctx->inner, AsBytes(re + 2 * n));
  if (status == StatusOk) {
    ConvertNearest(re, dstRe, size_t(n), scaleFactor);
    ConvertNearest(im, dstIm, size_t(n), scaleFactor);
  }
  return status;
}

// CCS stores n/2 + 1 complex values: 10 reals for n = 8, 8 reals for n = 7. Perm and Pack need
// only n.
template <fft::Layout layout>
Int64 SpectrumValues(Int64 n) {
  return layout == fft::Layout::CCS ? (n % 2 == 0 ? n + 2 : n + 1) : n;
}

/// The spectrum holds SpectrumValues values and the signal n; the float transform runs in place on its copy.
template <class Dir, fft::Layout layout>
StatusCode Real16(const Int16* src, Int16* dst, const void* spec, int scaleFactor, UInt8* buffer) {
  StatusCode status;
  const Context16s* ctx = Checked16(spec, KindR16s, status, src, dst);
  if (status != StatusOk) return status;
  const Int64 n = ctx->length;
  if (n == 1) {
    dst[0] = StoreOne(src[0], scaleFactor);
    // A one-point CCS spectrum has two values, the second being the zero imaginary part.
    if (!IsInverse<Dir> && layout == fft::Layout::CCS) dst[1] = 0;
    return StatusOk;
  }
  const WorkBuffer work(buffer, ctx->workBytes);
  if (!work) return StatusNoMemory;
  Float32* x = work.Get<Float32>();
  const Int64 values = SpectrumValues<layout>(n);
  Convert(src, x, size_t(IsInverse<Dir> ? values : n));
  // The offset is in bytes, 4 a float. CCS adds room for two more floats, so n = 20 puts the inner
  // work area at byte 88; without them the end of the spectrum would overlap it. Odd lengths need
  // one extra float but get the same 8 bytes.
  UInt8* rest = AsBytes(x) + 4 * n + (layout == fft::Layout::CCS ? 8 : 0);
  if constexpr (IsInverse<Dir>) {
    status = RealInverse<R32f, layout>(x, x, ctx->inner, rest);
  } else {
    status = RealForward<R32f, layout>(x, x, ctx->inner, rest);
  }
  // The count is the reverse of the one read: the inverse writes n samples, the forward the whole
  // spectrum.
  if (status == StatusOk) ConvertNearest(x, dst, size_t(IsInverse<Dir> ? n : values), scaleFactor);
  return status;
}

}  // namespace
}  // namespace vrks::dft

using namespace vrks::dft;

// The extra parentheses keep the comma between template arguments from splitting the macro
// argument.
VRKS_ENTRY(vrksDFTFwd_CToC_32fc, (Interleaved<C32fc, Forward>));
VRKS_ENTRY(vrksDFTInv_CToC_32fc, (Interleaved<C32fc, Inverse>));
VRKS_ENTRY(vrksDFTFwd_CToC_64fc, (Interleaved<C64fc, Forward>));
VRKS_ENTRY(vrksDFTInv_CToC_64fc, (Interleaved<C64fc, Inverse>));
VRKS_ENTRY(vrksDFTOutOrdFwd_CToC_32fc, (Interleaved<OutOrd32fc, Forward>));
VRKS_ENTRY(vrksDFTOutOrdInv_CToC_32fc, (Interleaved<OutOrd32fc, Inverse>));
VRKS_ENTRY(vrksDFTOutOrdFwd_CToC_64fc, (Interleaved<OutOrd64fc, Forward>));
VRKS_ENTRY(vrksDFTOutOrdInv_CToC_64fc, (Interleaved<OutOrd64fc, Inverse>));
VRKS_ENTRY(vrksDFTFwd_CToC_32f, (SplitForm<C32f, Forward>));
VRKS_ENTRY(vrksDFTInv_CToC_32f, (SplitForm<C32f, Inverse>));
VRKS_ENTRY(vrksDFTFwd_CToC_64f, (SplitForm<C64f, Forward>));
VRKS_ENTRY(vrksDFTInv_CToC_64f, (SplitForm<C64f, Inverse>));

// Layout and direction are fixed at compile time, one instantiation for each export.
VRKS_ENTRY(vrksDFTFwd_RToPerm_32f, (RealForward<R32f, vrks::fft::Layout::Perm>));
VRKS_ENTRY(vrksDFTFwd_RToPack_32f, (RealForward<R32f, vrks::fft::Layout::Pack>));
VRKS_ENTRY(vrksDFTFwd_RToCCS_32f, (RealForward<R32f, vrks::fft::Layout::CCS>));
VRKS_ENTRY(vrksDFTInv_PermToR_32f, (RealInverse<R32f, vrks::fft::Layout::Perm>));
VRKS_ENTRY(vrksDFTInv_PackToR_32f, (RealInverse<R32f, vrks::fft::Layout::Pack>));
VRKS_ENTRY(vrksDFTInv_CCSToR_32f, (RealInverse<R32f, vrks::fft::Layout::CCS>));
VRKS_ENTRY(vrksDFTFwd_RToPerm_64f, (RealForward<R64f, vrks::fft::Layout::Perm>));
VRKS_ENTRY(vrksDFTFwd_RToPack_64f, (RealForward<R64f, vrks::fft::Layout::Pack>));
VRKS_ENTRY(vrksDFTFwd_RToCCS_64f, (RealForward<R64f, vrks::fft::Layout::CCS>));
VRKS_ENTRY(vrksDFTInv_PermToR_64f, (RealInverse<R64f, vrks::fft::Layout::Perm>));
VRKS_ENTRY(vrksDFTInv_PackToR_64f, (RealInverse<R64f, vrks::fft::Layout::Pack>));
VRKS_ENTRY(vrksDFTInv_CCSToR_64f, (RealInverse<R64f, vrks::fft::Layout::CCS>));

VRKS_ENTRY(vrksDFTFwd_CToC_16sc_Sfs, Interleaved16<Forward>);
VRKS_ENTRY(vrksDFTInv_CToC_16sc_Sfs, Interleaved16<Inverse>);
VRKS_ENTRY(vrksDFTFwd_CToC_16s_Sfs, Split16<Forward>);
VRKS_ENTRY(vrksDFTInv_CToC_16s_Sfs, Split16<Inverse>);
VRKS_ENTRY(vrksDFTFwd_RToPerm_16s_Sfs, (Real16<Forward, vrks::fft::Layout::Perm>));
VRKS_ENTRY(vrksDFTFwd_RToPack_16s_Sfs, (Real16<Forward, vrks::fft::Layout::Pack>));
VRKS_ENTRY(vrksDFTFwd_RToCCS_16s_Sfs, (Real16<Forward, vrks::fft::Layout::CCS>));
VRKS_ENTRY(vrksDFTInv_PermToR_16s_Sfs, (Real16<Inverse, vrks::fft::Layout::Perm>));
VRKS_ENTRY(vrksDFTInv_PackToR_16s_Sfs, (Real16<Inverse, vrks::fft::Layout::Pack>));
VRKS_ENTRY(vrksDFTInv_CCSToR_16s_Sfs, (Real16<Inverse, vrks::fft::Layout::CCS>));

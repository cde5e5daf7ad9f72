/*
 * Runs the integer Fourier transforms and binds them, with the context lifecycle functions, to the
 * exported entry points. A transform checks its context and pointers, limits the scale factor,
 * takes a work buffer and then picks a path by kind, order and floatPath. The 16-bit kinds with
 * floatPath 0 try 32-bit vector lanes first and fall back to 64-bit scalar fixed point when the
 * lanes decline. The remaining cases convert to floating point, run the inner context stored
 * behind the header, and convert back with the scale factor. In-place entries call the
 * out-of-place ones with equal pointers, so a path must finish reading its source before it
 * overwrites it.
 */
#include "fft/integer.h"

#include "common/entry.h"
#include "fft/eight.h"
#include "fft/exports.h"
#include "fft/fixed_vector.h"
#include "fft/sixteen.h"
#include "vrks/fft.h"

namespace vrks::fft {
namespace {

// Valid only for a header on which BuildInner has run: the 32-bit kinds, or a 16-bit kind with
// floatPath 1. A fixed-point context never sets `inner`.
template <class K>
const InnerSpec<K>& InnerOf(const typename K::Header& header) {
  return *reinterpret_cast<const InnerSpec<K>*>(header.inner.Get());
}

// The fixed-point path. At most 256 complex working values, on the stack.

inline size_t Headroom(int order) { return size_t(std::max(15 - order, 0)); }

/// The factor 1/√2 of NormBothBySqrtN at odd orders; the shifts do the rest.
inline void Finish(const Spec16& spec, Fixed* x, size_t n) {
  // Set only for flag 4 at an odd order. At order 3 the shift is 3 / 2 = 1, a factor of 1/2, and
  // 1/2 · 1/√2 = 1/√8 completes the norm.
  if (spec.mulInvSqrt2 == 1) {
    for (size_t i = 0; i < n; ++i) x[i] = {MulInvSqrt2(x[i].re), MulInvSqrt2(x[i].im)};
  }
}

// Loads all points before it stores the first, so source and destination may be the same memory.
// `load` gets the headroom s and has to shift its values by it.
template <class Dir, class In, class Out>
void FixedComplex(const Spec16& spec, In load, Out store, int sf) {
  // A larger order leaves less headroom: 12 bits at order 3, 7 bits at order 8.
  const size_t n = size_t{1} << spec.order, s = Headroom(spec.order);
  // Enough because FixedPath admits orders up to 8 only, and 2^8 = 256.
  Fixed x[256];
  for (size_t i = 0; i < n; ++i) x[i] = load(i, s);
  // The twiddle offset stays unset below four points, hence the null pointer there.
  FixedRadix4(x, n, Swaps<Dir> ? -1 : 1, spec.twiddlesQ14 ? spec.twiddlesQ14.Get() : nullptr);
  Finish(spec, x, n);
  // FixedRadix4 leaves its results in bit-reversed order. Finish treats each point alone, so it
  // may run on either side of this step.
  BitRevInplace(x, n, spec.bitRevPairs.Get());
  // One shift removes the norm, the caller's scale and the headroom together, so rounding happens
  // once. Forward at order 3 with flag 4 and sf 0 gives 1 + 0 + 12 = 13. A negative sf can make
  // the sum negative.
  const Int64 shift = Int64(Swaps<Dir> ? spec.shiftInverse : spec.shiftForward) + sf + Int64(s);
  for (size_t i = 0; i < n; ++i) store(i, StoreRoundedUp(x[i].re, shift), StoreRoundedUp(x[i].im, shift));
}

/// The forward real transform into Perm order.
inline void FixedRealForward(const Spec16& spec, const Int16* src, Int16* dst, int sf) {
  // The n real values run as m = n / 2 complex points. That transform is one order smaller, so it
  // has one more bit of headroom: at order 5, 10 + 1 = 11 = 15 - 4.
  const size_t n = size_t{1} << spec.order, m = n / 2, s = Headroom(spec.order) + 1;
  // Half of the largest fixed-point size, 256 / 2.
  Fixed x[128];
  // Even samples become real parts and odd samples imaginary parts; the post step later separates
  // the two interwoven spectra.
  for (size_t k = 0; k < m; ++k) x[k] = {Int64{src[2 * k]} << s, Int64{src[2 * k + 1]} << s};
  // At order 1 there is a single complex point, which needs neither a transform nor twiddles; the
  // sum and difference below are then the whole result.
  if (m > 1) {
    FixedRadix4(x, m, 1, spec.twiddlesQ14 ? spec.twiddlesQ14.Get() : nullptr);
    BitRevInplace(x, m, spec.bitRevPairs.Get());
    // Needs natural order, so it follows the bit reversal. Its table exists from order 2 on, which
    // is just where m > 1.
    FixedRealPostForward(x, m, spec.realTwiddlesQ14 ? spec.realTwiddlesQ14.Get() : nullptr);
  }
  // Point 0 carries both purely real ends of the spectrum: R0 is the sum and R(N/2) the
  // difference. For the samples 3 and 5 at N = 2, {3, 5} becomes {8, -2}, before headroom is
  // counted.
  x[0] = {x[0].re + x[0].im, x[0].re - x[0].im};
  Finish(spec, x, m);
  const Int64 shift = Int64(spec.shiftForward) + sf + Int64(s);
  // Writing the pairs in sequence gives Perm order, as x[0] holds R0 and R(N/2) side by side.
  for (size_t k = 0; k < m; ++k)
    dst[2 * k] = StoreRoundedUp(x[k].re, shift), dst[2 * k + 1] = StoreRoundedUp(x[k].im, shift);
}

/// The inverse real transform from Perm order (or CCS, whose R(N/2) is `nyquist`).
inline void FixedRealInverse(const Spec16& spec, const Int16* src, Int16 nyquist, Int16* dst, int sf) {
  // Uses the same half-length scheme and headroom as FixedRealForward, with the steps in opposite
  // order.
  const size_t n = size_t{1} << spec.order, m = n / 2, s = Headroom(spec.order) + 1;
  Fixed x[128];
  // Perm and CCS both keep points 1 to m - 1 from index 2 on, so one loop serves both. What it
  // puts into x[0] is replaced below, since src[1] is not R(N/2) in CCS.
  for (size_t k = 0; k < m; ++k) x[k] = {Int64{src[2 * k]} << s, Int64{src[2 * k + 1]} << s};
  const Int64 y0 = Int64{src[0]} << s, yp = Int64{nyquist} << s;
  // Undoes the sum and difference of the forward side without halving: {8, -2} gives {6, 10},
  // which is N = 2 times {3, 5}. Only the norm's shift takes out that factor.
  x[0] = {y0 + yp, y0 - yp};
  if (m > 1) {
    // Must come before the transform, as it rebuilds the half-length complex spectrum from the
    // real one. The transform then takes direction 1, as in the forward case.
    FixedRealPreInverse(x, m, spec.realTwiddlesQ14.Get());
    FixedRadix4(x, m, 1, spec.twiddlesQ14 ? spec.twiddlesQ14.Get() : nullptr);
  }
  Finish(spec, x, m);
  BitRevInplace(x, m, spec.bitRevPairs.Get());
  const Int64 shift = Int64(spec.shiftInverse) + sf + Int64(s);
  for (size_t k = 0; k < m; ++k)
    dst[2 * k] = StoreRoundedUp(x[k].re, shift), dst[2 * k + 1] = StoreRoundedUp(x[k].im, shift);
}

// The same on four 32-bit lanes, from 8 points on; each gives false where the values could leave 32 bits, and the
// caller then runs the functions above from the source, which nothing has written yet.

/// The arrays of the vector path: room for 256 points and the point after them.
struct alignas(16) QuadWork {
  // 264 is a multiple of four lanes, so each array starts on a 16-byte boundary like the struct
  // itself.
  Int32 re[264], im[264], re2[264], im2[264];
};

// Gives true once the results are stored. Besides the range refusal, it declines sizes below 8
// points, and FixedComplex then does the work.
template <class Dir, class Data>
bool QuadComplex(const Spec16& spec, const Data& data, int sf) {
  if (spec.order == 4) return data.Sixteen(spec, Swaps<Dir>, sf);
  const size_t n = size_t{1} << spec.order;
  if (n < 8) return false;
  const int s = int(Headroom(spec.order));
  QuadWork w;
  // The direction enters the lanes here, through the reversed load, and again in the choice of
  // shift; Transform itself is not told it.
  data.LoadQuads(n, s, Swaps<Dir>, w.re, w.im);
  // Has to be settled before StoreQuads: with equal source and destination, a store would destroy
  // the input that the fallback reads again.
  if (!quad::Transform(w.re, w.im, w.re2, w.im2, n, spec.order, quad::InputBound(s))) return false;
  const Int64 shift = Int64(Swaps<Dir> ? spec.shiftInverse : spec.shiftForward) + sf + s;
  // Rounding takes the 1/√2 flag along with the shift, so there is no separate Finish step as in
  // the scalar path.
  data.StoreQuads(w.re2, w.im2, n, quad::Rounding(shift, spec.mulInvSqrt2 == 1));
  return true;
}

/// Into points 1 to m - 1 of the spectrum, R0 and R(N/2) given back.
inline bool QuadRealForward(const Spec16& spec, const Int16* src, const quad::SpectrumPoints& out, int sf, Int16& r0,
                            Int16& nyquist) {
  // Order 5 means 16 complex points, the size that has its own routine in registers.
  if (spec.order == 5) return quad::SixteenRealForward(spec, src, out, sf, r0, nyquist);
  const size_t m = size_t{1} << (spec.order - 1);
  if (m < 8) return false;
  const int s = int(Headroom(spec.order)) + 1;
  const quad::Rounding round(Int64(spec.shiftForward) + sf + s, spec.mulInvSqrt2 == 1);
  // R0 and R(N/2) from point 0 of the transform, then the other points.
  const auto finish = [&](Int32 re, Int32 im, const auto& others) {
    // Each addend fits 32 bits but the sum may not, for example 2^30 + 2^30 = 2^31. It is
    // therefore formed in 64 bits and compared with its narrowed value.
    const Int64 sum = Int64{re} + im, difference = Int64{re} - im;
    if (Int32(sum) != sum || Int32(difference) != difference) return false;
    // Runs only after the range check, because it writes to the output and a later refusal would
    // come too late.
    others();
    // Rounding packs two quads into eight results: lanes 0 to 3 come from the first and 4 to 7
    // from the second. R0 is thus at 0 and R(N/2) at 4.
    const quad::Pairs ends = round(quad::Quad{Int32(sum)}, quad::Quad{Int32(difference)});
    r0 = ends[0], nyquist = ends[4];
    return true;
  };
  if (m == 8) {
    quad::Points y0, y1;
    const auto keep = [&](size_t at, quad::Points p) { (at == 0 ? y0 : y1) = p; };
    const quad::Points x0 = quad::Widened(simd::LoadAs<quad::Quad>(src), s),
                       x1 = quad::Widened(simd::LoadAs<quad::Quad>(src + 8), s);
    if (!quad::EightInRegisters(x0, x1, quad::InputBound(s), 0, keep)) return false;
    return finish(y0.re[0], y0.im[0], [&] { quad::RealPostForwardEight(y0, y1, round, out); });
  }
  QuadWork w;
  quad::LoadInterleaved(src, m, s, false, w.re, w.im);
  // The transform is over m points, hence order - 1, while the shift and the headroom still follow
  // the full order.
  if (!quad::Transform(w.re, w.im, w.re2, w.im2, m, spec.order - 1, quad::InputBound(s))) return false;
  return finish(w.re2[0], w.im2[0], [&] { quad::RealPostForward(w.re2, w.im2, m, round, out); });
}

/// From points 1 to m - 1 of the spectrum, R0 and R(N/2) given.
inline bool QuadRealInverse(const Spec16& spec, const quad::SourcePoints& in, Int16 r0, Int16 nyquist, Int16* dst,
                            int sf) {
  if (spec.order == 5) return quad::SixteenRealInverse(spec, in, r0, nyquist, dst, sf);
  const size_t m = size_t{1} << (spec.order - 1);
  if (m < 8) return false;
  const int s = int(Headroom(spec.order)) + 1;
  // Fits 32 bits: the smallest order to get here is 4, where s = 11 + 1 = 12, so a product is at
  // most 2^15 · 2^12 = 2^27 in size and the sum below at most 2^28.
  const Int32 y0 = Int32(r0) * (1 << s), yp = Int32(nyquist) * (1 << s);
  // Point 0 is built here because the layouts keep R0 and R(N/2) in different places; the pre step
  // receives it ready made.
  const quad::Points zero{quad::Quad{y0 + yp, 0, 0, 0}, quad::Quad{y0 - yp, 0, 0, 0}};
  const Int64 bound = quad::PreInverseBound(s);
  const quad::Rounding round(Int64(spec.shiftInverse) + sf + s, spec.mulInvSqrt2 == 1);
  // Reached at order 4 when EightRealInverse has declined.
  if (m == 8) {
    quad::Points x0, x1;
    quad::RealPreInverseEight(in, s, zero, x0, x1);
    return quad::EightInRegisters(x0, x1, bound, 0, quad::ToInterleaved{round, dst});
  }
  QuadWork w;
  // Where the bound of the results is too loose for the first stage, their largest part is taken on the way.
  const bool measure = !quad::Bounds{bound, bound}.Keep(m);
  const Int64 largest = quad::RealPreInverse(in, s, zero, w.re2, w.im2, m, measure);
  // The two array pairs swap roles compared with the forward case: the pre step fills re2 and im2,
  // and the transform leaves its results in re and im.
  if (!quad::Transform(w.re2, w.im2, w.re, w.im, m, spec.order - 1, bound, largest)) return false;
  quad::StoreInterleaved(w.re, w.im, m, round, dst);
  return true;
}

// The transforms. Each checks the context before the data, limits the scale factor and takes its work buffer.

template <class K, class Context, class... Data>
StatusCode Check(const Context* context, const Data*... data) {
  if (!context) return StatusNullPointer;
  // The kind word ties a context to one family of entries. A wrong kind is reported even when a
  // data pointer is null too, since the data comes last.
  if (HeaderOf<K>(context)->kind != K::kind) return StatusWrongContextKind;
  return AnyNull(data...) ? StatusNullPointer : StatusOk;
}

// Complex data as the complex transforms see it: Load(i, s) widens element i with s bits of headroom, Store(i, re, im)
// writes a result, LoadQuads and StoreQuads do both for the lanes, Sixteen runs 16 points in registers, and Float runs
// the inner float context in the work buffer, converting on the way in and out.

template <class T>
struct Interleaved {
  // The two may be equal, which is how the in-place entries arrive here.
  const T* src;
  T* dst;

  // This and the members down to Sixteen are used only by the 16-bit kinds: IntComplex names them
  // under `if constexpr`, so 32-bit elements never instantiate them.
  Fixed Load(size_t i, size_t s) const { return {Int64{src[i].re} << s, Int64{src[i].im} << s}; }
  void Store(size_t i, Int16 re, Int16 im) const { dst[i] = {re, im}; }
  void LoadQuads(size_t n, int s, bool reversed, Int32* re, Int32* im) const {
    quad::LoadInterleaved(AsParts(src), n, s, reversed, re, im);
  }
  void StoreQuads(const Int32* re, const Int32* im, size_t n, const quad::Rounding& round) const {
    quad::StoreInterleaved(re, im, n, round, AsParts(dst));
  }
  bool Sixteen(const Spec16& spec, bool inverse, int sf) const {
    return quad::SixteenInterleaved(spec, inverse, AsParts(src), AsParts(dst), sf);
  }

  template <class Dir, class P>
  void Float(const Spec<P>& inner, P* values, size_t n, int sf) const {
    // A complex element counts as two parts. The 2n converted values fill the 8·N bytes (16·N for
    // doubles) that IntKind reserves, and the inner scratch begins right after them, at values + 2
    // * n.
    Convert(AsParts(src), values, 2 * n);
    TransformComplex<Dir>(inner, reinterpret_cast<Complex<P>*>(values), reinterpret_cast<Complex<P>*>(values),
                          values + 2 * n);
    // The inner context has already applied the norm, as it was built with the same flag; only sf
    // is left for this conversion.
    ConvertNearest(values, AsParts(dst), 2 * n, sf);
  }
};

template <class T>
struct Split {
  // Real and imaginary parts in separate arrays; the members answer the same calls as those of
  // Interleaved, so IntComplex needs no knowledge of the layout.
  const T *srcRe, *srcIm;
  T *dstRe, *dstIm;

  Fixed Load(size_t i, size_t s) const { return {Int64{srcRe[i]} << s, Int64{srcIm[i]} << s}; }
  void Store(size_t i, Int16 re, Int16 im) const { dstRe[i] = re, dstIm[i] = im; }
  void LoadQuads(size_t n, int s, bool reversed, Int32* re, Int32* im) const {
    quad::LoadSplit(srcRe, srcIm, n, s, reversed, re, im);
  }
  void StoreQuads(const Int32* re, const Int32* im, size_t n, const quad::Rounding& round) const {
    quad::StoreSplit(re, im, n, round, dstRe, dstIm);
  }
  bool Sixteen(const Spec16& spec, bool inverse, int sf) const {
    return quad::SixteenSplit(spec, inverse, srcRe, srcIm, dstRe, dstIm, sf);
  }

  // Puts the real parts in the first n values, the imaginary ones in the next n and the scratch at
  // im + n. Both sources are converted before either destination is written.
  template <class Dir, class P>
  void Float(const Spec<P>& inner, P* values, size_t n, int sf) const {
    P* re = values;
    P* im = re + n;
    Convert(srcRe, re, n);
    Convert(srcIm, im, n);
    TransformSplit<Dir>(inner, re, im, re, im, im + n);
    ConvertNearest(re, dstRe, n, sf);
    ConvertNearest(im, dstIm, n, sf);
  }
};

/// A complex transform after the checks.
template <class K, class Dir, class Data>
StatusCode IntComplex(const typename K::Header& header, int sf, UInt8* buffer, Data data) {
  sf = LimitScale(sf);
  if constexpr (K::sixteen) {
    // A one-point transform is the input scaled by sf. BuildSixteen makes no tables and no inner
    // context at order 0, so this case must return before either is used.
    if (header.order == 0) {
      const Fixed x = data.Load(0, 0);
      data.Store(0, StoreRoundedUp(x.re, sf), StoreRoundedUp(x.im, sf));
      return StatusOk;
    }
  }
  // Taken before the path is chosen, so a fixed-point transform can also answer StatusNoMemory
  // although its values live on the stack.
  const WorkBuffer work = TransformBuffer(header, buffer);
  if (!work) return StatusNoMemory;
  if constexpr (K::sixteen) {
    if (header.floatPath == 0) {
      // False means that the destination is still untouched, so the scalar path may start again
      // from the source.
      if (QuadComplex<Dir>(header, data, sf)) return StatusOk;
      FixedComplex<Dir>(
          header, [&](size_t i, size_t s) { return data.Load(i, s); },
          [&](size_t i, Int16 re, Int16 im) { data.Store(i, re, im); }, sf);
      return StatusOk;
    }
  }
  using P = typename K::P;
  // The inner context exists on this branch only. The 32-bit kinds come here at every order,
  // including 0.
  data.template Float<Dir>(InnerOf<K>(header), work.template Get<P>(), size_t{1} << header.order, sf);
  return StatusOk;
}

template <class K, class Dir, class T, class Context>
StatusCode IntCToC(const T* src, T* dst, const Context* context, int sf, UInt8* buffer) {
  if (StatusCode status = Check<K>(context, src, dst)) return status;
  return IntComplex<K, Dir>(*HeaderOf<K>(context), sf, buffer, Interleaved<T>{src, dst});
}

template <class K, class Dir, class T, class Context>
StatusCode IntCToCInPlace(T* data, const Context* context, int sf, UInt8* buffer) {
  // Equal pointers are enough, because each path reads its input before storing over it.
  return IntCToC<K, Dir>(data, data, context, sf, buffer);
}

// All four arrays are required; one null among them gives StatusNullPointer.
template <class K, class Dir, class T, class Context>
StatusCode IntSplit(const T* srcRe, const T* srcIm, T* dstRe, T* dstIm, const Context* context, int sf, UInt8* buffer) {
  if (StatusCode status = Check<K>(context, srcRe, srcIm, dstRe, dstIm)) return status;
  return IntComplex<K, Dir>(*HeaderOf<K>(context), sf, buffer, Split<T>{srcRe, srcIm, dstRe, dstIm});
}

template <class K, class Dir, class T, class Context>
StatusCode IntSplitInPlace(T* re, T* im, const Context* context, int sf, UInt8* buffer) {
  return IntSplit<K, Dir>(re, im, re, im, context, sf, buffer);
}

// S and D differ for R16s32s, which reads 16-bit samples and writes 32-bit results. It is not one
// of the `sixteen` kinds, so its fixed-point branches are compiled out.
template <Layout layout, class K, class S, class D, class Context>
StatusCode IntRealFwd(const S* src, D* dst, const Context* context, int sf, UInt8* buffer) {
  if (StatusCode status = Check<K>(context, src, dst)) return status;
  const auto& header = *HeaderOf<K>(context);
  sf = LimitScale(sf);
  const size_t n = size_t{1} << header.order;
  using P = typename K::P;
  // For the paths that leave Perm order in dst. At N = 8, Perm starts R0, R4; Pack moves R4 to
  // index 7; CCS puts it at index 8, so there dst needs N + 2 = 10 values.
  const auto finish = [&] {
    if constexpr (layout == Layout::Pack) PermToPack(dst, n);
    if constexpr (layout == Layout::CCS) PermToCCS(dst, n);
  };
  if constexpr (K::sixteen) {
    if (header.order == 0) {
      dst[0] = StoreRoundedUp(src[0], sf);
      finish();
      return StatusOk;
    }
    // 16 real points are 8 complex ones. The routine is given the layout and writes it directly,
    // so finish must not run after it.
    if (header.order == 4 && header.floatPath == 0) {
      if (!quad::HasWorkBuffer(header, buffer)) return StatusNoMemory;
      quad::EightRealForward<layout>(header, src, dst, sf);
      return StatusOk;
    }
  }
  const WorkBuffer work = TransformBuffer(header, buffer);
  if (!work) return StatusNoMemory;
  if constexpr (K::sixteen) {
    if (header.floatPath == 0) {
      Int16 r0, nyquist;
      // FirstPoint makes the lanes write points 1 to m - 1 straight to their final places; finish
      // would rearrange them a second time.
      if (QuadRealForward(header, src, {dst, FirstPoint(layout)}, sf, r0, nyquist)) {
        // The two ends are placed by layout. For n = 64, R(N/2) goes to index 1 in Perm, 63 in
        // Pack and 64 in CCS.
        dst[0] = r0, dst[NyquistAt(layout, n)] = nyquist;
        // CCS stores R0 and R(N/2) as complex values, whose imaginary parts are zero.
        if constexpr (layout == Layout::CCS) dst[1] = dst[n + 1] = 0;
        return StatusOk;
      }
      FixedRealForward(header, src, dst, sf);
      finish();
      return StatusOk;
    }
  }
  P* values = work.template Get<P>();
  Convert(src, values, n);
  // The scratch starts after n + 2 values, matching the 4·N + 8 bytes that IntKind reserves for
  // floats and 8·N + 16 for doubles. With Perm as the result, n values are converted whatever the
  // final layout.
  RealForwardTo<Layout::Perm>(InnerOf<K>(header), values, values, values + n + 2);
  ConvertNearest(values, dst, n, sf);
  finish();
  return StatusOk;
}

template <Layout layout, class K, class S, class D, class Context>
StatusCode IntRealInv(const S* src, D* dst, const Context* context, int sf, UInt8* buffer) {
  if (StatusCode status = Check<K>(context, src, dst)) return status;
  const auto& header = *HeaderOf<K>(context);
  sf = LimitScale(sf);
  const size_t n = size_t{1} << header.order;
  using P = typename K::P;
  if constexpr (K::sixteen) {
    // A single point is R0 alone, found at index 0, so the layout needs no attention.
    if (header.order == 0) {
      dst[0] = StoreRoundedUp(src[0], sf);
      return StatusOk;
    }
    if (header.order == 4 && header.floatPath == 0) {
      if (!quad::HasWorkBuffer(header, buffer)) return StatusNoMemory;
      // This routine may decline. Control then goes on to the general path, which tries
      // QuadRealInverse and at last the scalar code.
      if (quad::EightRealInverse<layout>(header, src, dst, sf)) return StatusOk;
    }
  }
  const WorkBuffer work = TransformBuffer(header, buffer);
  if (!work) return StatusNoMemory;
  if constexpr (K::sixteen) {
    if (header.floatPath == 0) {
      // Both ends are passed by value and so survive writes to dst in place. The lanes read each
      // layout directly, with no rearrangement beforehand.
      if (QuadRealInverse(header, {src, FirstPoint(layout)}, src[0], src[NyquistAt(layout, n)], dst, sf)) {
        return StatusOk;
      }
      const Int16* perm = src;
      // FixedRealInverse reads Perm or CCS only, so Pack is first rearranged into dst. That leaves
      // a separate source unchanged, and dst can then serve as input because all points are loaded
      // before the first store.
      if constexpr (layout == Layout::Pack) {
        PackToPerm(src, dst, n);
        perm = dst;
      }
      const Int16 nyquist = layout == Layout::CCS ? perm[n] : perm[1];
      FixedRealInverse(header, perm, nyquist, dst, sf);
      return StatusOk;
    }
  }
  P* values = work.template Get<P>();
  // CCS needs one value more, for R(N/2) at index n. The imaginary part after it is not read.
  Convert(src, values, layout == Layout::CCS ? n + 1 : n);
  RealInverseFromLayout<layout>(InnerOf<K>(header), values, values, values + n + 2);
  ConvertNearest(values, dst, n, sf);
  return StatusOk;
}

// One type T serves both sides, so this form suits only kinds whose samples and spectrum have
// equal width.
template <Layout layout, class K, class T, class Context>
StatusCode IntRealFwdInPlace(T* data, const Context* context, int sf, UInt8* buffer) {
  return IntRealFwd<layout, K>(data, data, context, sf, buffer);
}

template <Layout layout, class K, class T, class Context>
StatusCode IntRealInvInPlace(T* data, const Context* context, int sf, UInt8* buffer) {
  return IntRealInv<layout, K>(data, data, context, sf, buffer);
}

}  // namespace
}  // namespace vrks::fft

using namespace vrks::fft;

// Five lifecycle entries per kind. The kind must agree with that of the transform entries below,
// since Check refuses others: a C16sc context does not work for the split C16s transforms, though
// both are 16-bit complex.
VRKS_ENTRY(vrksFFTGetSize_C_16sc, IntGetSize<C16sc>);
VRKS_ENTRY(vrksFFTInit_C_16sc, BuildAs<IntInit<C16sc>>);
VRKS_ENTRY(vrksFFTInitAlloc_C_16sc, BuildAs<IntInitAlloc<C16sc>>);
VRKS_ENTRY(vrksFFTFree_C_16sc, FreeAs<C16sc>);
VRKS_ENTRY(vrksFFTGetBufSize_C_16sc, GetBufSizeAs<C16sc>);
VRKS_ENTRY(vrksFFTGetSize_C_16s, IntGetSize<C16s>);
VRKS_ENTRY(vrksFFTInit_C_16s, BuildAs<IntInit<C16s>>);
VRKS_ENTRY(vrksFFTInitAlloc_C_16s, BuildAs<IntInitAlloc<C16s>>);
VRKS_ENTRY(vrksFFTFree_C_16s, FreeAs<C16s>);
VRKS_ENTRY(vrksFFTGetBufSize_C_16s, GetBufSizeAs<C16s>);
VRKS_ENTRY(vrksFFTGetSize_R_16s, IntGetSize<R16s>);
VRKS_ENTRY(vrksFFTInit_R_16s, BuildAs<IntInit<R16s>>);
VRKS_ENTRY(vrksFFTInitAlloc_R_16s, BuildAs<IntInitAlloc<R16s>>);
VRKS_ENTRY(vrksFFTFree_R_16s, FreeAs<R16s>);
VRKS_ENTRY(vrksFFTGetBufSize_R_16s, GetBufSizeAs<R16s>);
// The 32-bit kinds hold a double-precision inner context at every order; the hint does not choose
// a path for them.
VRKS_ENTRY(vrksFFTGetSize_C_32sc, IntGetSize<C32sc>);
VRKS_ENTRY(vrksFFTInit_C_32sc, BuildAs<IntInit<C32sc>>);
VRKS_ENTRY(vrksFFTInitAlloc_C_32sc, BuildAs<IntInitAlloc<C32sc>>);
VRKS_ENTRY(vrksFFTFree_C_32sc, FreeAs<C32sc>);
VRKS_ENTRY(vrksFFTGetBufSize_C_32sc, GetBufSizeAs<C32sc>);
VRKS_ENTRY(vrksFFTGetSize_C_32s, IntGetSize<C32s>);
VRKS_ENTRY(vrksFFTInit_C_32s, BuildAs<IntInit<C32s>>);
VRKS_ENTRY(vrksFFTInitAlloc_C_32s, BuildAs<IntInitAlloc<C32s>>);
VRKS_ENTRY(vrksFFTFree_C_32s, FreeAs<C32s>);
VRKS_ENTRY(vrksFFTGetBufSize_C_32s, GetBufSizeAs<C32s>);
VRKS_ENTRY(vrksFFTGetSize_R_32s, IntGetSize<R32s>);
VRKS_ENTRY(vrksFFTInit_R_32s, BuildAs<IntInit<R32s>>);
VRKS_ENTRY(vrksFFTInitAlloc_R_32s, BuildAs<IntInitAlloc<R32s>>);
VRKS_ENTRY(vrksFFTFree_R_32s, FreeAs<R32s>);
VRKS_ENTRY(vrksFFTGetBufSize_R_32s, GetBufSizeAs<R32s>);
// The mixed kind uses a single-precision inner context, unlike R32s.
VRKS_ENTRY(vrksFFTGetSize_R_16s32s, IntGetSize<R16s32s>);
VRKS_ENTRY(vrksFFTInit_R_16s32s, BuildAs<IntInit<R16s32s>>);
VRKS_ENTRY(vrksFFTInitAlloc_R_16s32s, BuildAs<IntInitAlloc<R16s32s>>);
VRKS_ENTRY(vrksFFTFree_R_16s32s, FreeAs<R16s32s>);
VRKS_ENTRY(vrksFFTGetBufSize_R_16s32s, GetBufSizeAs<R16s32s>);

// Direction, layout and kind are fixed here as template arguments; the element and context types
// are left to the binding. The ISfs names map to the in-place wrappers.
VRKS_ENTRY(vrksFFTFwd_CToC_16sc_Sfs, IntCToC<C16sc, Forward>);
VRKS_ENTRY(vrksFFTFwd_CToC_16sc_ISfs, IntCToCInPlace<C16sc, Forward>);
VRKS_ENTRY(vrksFFTInv_CToC_16sc_Sfs, IntCToC<C16sc, Inverse>);
VRKS_ENTRY(vrksFFTInv_CToC_16sc_ISfs, IntCToCInPlace<C16sc, Inverse>);
VRKS_ENTRY(vrksFFTFwd_CToC_16s_Sfs, IntSplit<C16s, Forward>);
VRKS_ENTRY(vrksFFTFwd_CToC_16s_ISfs, IntSplitInPlace<C16s, Forward>);
VRKS_ENTRY(vrksFFTInv_CToC_16s_Sfs, IntSplit<C16s, Inverse>);
VRKS_ENTRY(vrksFFTInv_CToC_16s_ISfs, IntSplitInPlace<C16s, Inverse>);
VRKS_ENTRY(vrksFFTFwd_RToCCS_16s_Sfs, IntRealFwd<Layout::CCS, R16s>);
VRKS_ENTRY(vrksFFTFwd_RToCCS_16s_ISfs, IntRealFwdInPlace<Layout::CCS, R16s>);
VRKS_ENTRY(vrksFFTFwd_RToPack_16s_Sfs, IntRealFwd<Layout::Pack, R16s>);
VRKS_ENTRY(vrksFFTFwd_RToPack_16s_ISfs, IntRealFwdInPlace<Layout::Pack, R16s>);
VRKS_ENTRY(vrksFFTFwd_RToPerm_16s_Sfs, IntRealFwd<Layout::Perm, R16s>);
VRKS_ENTRY(vrksFFTFwd_RToPerm_16s_ISfs, IntRealFwdInPlace<Layout::Perm, R16s>);
// The inverse entries use the same kind as the forward ones, so one context serves both directions
// and holds a shift for each.
VRKS_ENTRY(vrksFFTInv_CCSToR_16s_Sfs, IntRealInv<Layout::CCS, R16s>);
VRKS_ENTRY(vrksFFTInv_CCSToR_16s_ISfs, IntRealInvInPlace<Layout::CCS, R16s>);
VRKS_ENTRY(vrksFFTInv_PackToR_16s_Sfs, IntRealInv<Layout::Pack, R16s>);
VRKS_ENTRY(vrksFFTInv_PackToR_16s_ISfs, IntRealInvInPlace<Layout::Pack, R16s>);
VRKS_ENTRY(vrksFFTInv_PermToR_16s_Sfs, IntRealInv<Layout::Perm, R16s>);
VRKS_ENTRY(vrksFFTInv_PermToR_16s_ISfs, IntRealInvInPlace<Layout::Perm, R16s>);
VRKS_ENTRY(vrksFFTFwd_CToC_32sc_Sfs, IntCToC<C32sc, Forward>);
VRKS_ENTRY(vrksFFTFwd_CToC_32sc_ISfs, IntCToCInPlace<C32sc, Forward>);
VRKS_ENTRY(vrksFFTInv_CToC_32sc_Sfs, IntCToC<C32sc, Inverse>);
VRKS_ENTRY(vrksFFTInv_CToC_32sc_ISfs, IntCToCInPlace<C32sc, Inverse>);
VRKS_ENTRY(vrksFFTFwd_CToC_32s_Sfs, IntSplit<C32s, Forward>);
VRKS_ENTRY(vrksFFTFwd_CToC_32s_ISfs, IntSplitInPlace<C32s, Forward>);
VRKS_ENTRY(vrksFFTInv_CToC_32s_Sfs, IntSplit<C32s, Inverse>);
VRKS_ENTRY(vrksFFTInv_CToC_32s_ISfs, IntSplitInPlace<C32s, Inverse>);
VRKS_ENTRY(vrksFFTFwd_RToCCS_32s_Sfs, IntRealFwd<Layout::CCS, R32s>);
VRKS_ENTRY(vrksFFTFwd_RToCCS_32s_ISfs, IntRealFwdInPlace<Layout::CCS, R32s>);
VRKS_ENTRY(vrksFFTFwd_RToPack_32s_Sfs, IntRealFwd<Layout::Pack, R32s>);
VRKS_ENTRY(vrksFFTFwd_RToPack_32s_ISfs, IntRealFwdInPlace<Layout::Pack, R32s>);
VRKS_ENTRY(vrksFFTFwd_RToPerm_32s_Sfs, IntRealFwd<Layout::Perm, R32s>);
VRKS_ENTRY(vrksFFTFwd_RToPerm_32s_ISfs, IntRealFwdInPlace<Layout::Perm, R32s>);
VRKS_ENTRY(vrksFFTInv_CCSToR_32s_Sfs, IntRealInv<Layout::CCS, R32s>);
VRKS_ENTRY(vrksFFTInv_CCSToR_32s_ISfs, IntRealInvInPlace<Layout::CCS, R32s>);
VRKS_ENTRY(vrksFFTInv_PackToR_32s_Sfs, IntRealInv<Layout::Pack, R32s>);
VRKS_ENTRY(vrksFFTInv_PackToR_32s_ISfs, IntRealInvInPlace<Layout::Pack, R32s>);
VRKS_ENTRY(vrksFFTInv_PermToR_32s_Sfs, IntRealInv<Layout::Perm, R32s>);
VRKS_ENTRY(vrksFFTInv_PermToR_32s_ISfs, IntRealInvInPlace<Layout::Perm, R32s>);
// One kind covers both directions: 16-bit samples to a 32-bit spectrum, and back. The widths
// differ, so there are no in-place forms.
VRKS_ENTRY(vrksFFTFwd_RToCCS_16s32s_Sfs, IntRealFwd<Layout::CCS, R16s32s>);
VRKS_ENTRY(vrksFFTInv_CCSToR_32s16s_Sfs, IntRealInv<Layout::CCS, R16s32s>);

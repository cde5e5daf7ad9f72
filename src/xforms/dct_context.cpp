// DCT contexts: size rules, set-up of each method with its tables, and the life cycle.
#include <cmath>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "vrks/xforms.h"
#include "xforms/dct.h"

namespace vrks::dct {
namespace {

// Sizes, builds and frees the contexts that the DCT transforms read. A caller either runs a size
// query, supplies memory and calls an init, or uses the allocating init, which runs the same query
// and init itself. Query and init both choose the method from the length through MethodOf, and the
// byte counts of the one have to cover the layout that the other writes. A 16s context wraps a 32f
// context placed right behind it. The kind is stored last, so the buffer-size and free calls
// refuse a context whose set-up failed.
constexpr int NormNoneFlag = 8;

struct Sizes {
  // Byte counts of the context with its tables, the temporary set-up buffer and the work buffer of
  // one transform. They are summed in Int64 and narrowed to int only in Store.
  Int64 context, setup, work;
};

template <class P>
constexpr Kind KindOf(bool inverse) {
  return sizeof(P) == 4 ? (inverse ? Inv32f : Fwd32f) : (inverse ? Inv64f : Fwd64f);
}

/// The size rule of the float kinds, after the length and pointer checks.
template <class P>
StatusCode FloatSizes(Int64 n, Sizes& sizes) {
  constexpr Int64 e = sizeof(P);
  int spec, init, work;
  switch (MethodOf(n)) {
    // Kernels need neither tables nor a work area. The 64 bytes are slack for aligning the context
    // inside the block.
    case Method::Kernel: sizes = {64 + Int64(sizeof(Context<P>)), 0, 0}; return StatusOk;
    case Method::Pow2:
      if (n > Pow2Limit<P>) return StatusBadLength;
      if (StatusCode status =
              fft::GetSize<RealFFT<P>>(std::countr_zero(UInt64(n)), NormNoneFlag, 0, &spec, &init, &work))
        return status;
      // The twiddles are n/2 complex values, so e * n bytes: 64 for n = 16 in single precision.
      // The work buffer holds the n reordered samples and, behind them, the work area of the FFT.
      sizes = {spec + e * n + 192, init > 0 ? init + 64 : 0, work + e * n + 64};
      return StatusOk;
    // The context takes 4n cosines and the work buffer n elements. For n = 3 in single precision
    // that is 48 + 192 and 12 + 64 bytes.
    case Method::Direct: sizes = {4 * e * n + 192, 0, e * n + 64}; return StatusOk;
    case Method::ChirpZ: break;
  }
  if (n > ChirpLimit<P>) return StatusBadLength;
  const ChirpLengths c = ChirpOf(n);
  if (StatusCode status = fft::GetSize<ComplexFFT<P>>(c.order, NormNoneFlag, 0, &spec, &init, &work)) return status;
  // One set-up buffer serves twice, first fft::Init and then the transform of the filter in
  // InitChirpZ, so the larger need counts.
  const Int64 setup = std::max(init, work);
  // A, C and D have h complex values each and B has m, at 2e bytes apiece. For n = 100, h is 50
  // and m is 128, which makes 278 values or 2224 bytes in single precision, besides the inner
  // context.
  sizes = {spec + 2 * e * (3 * c.h + c.m) + 192, setup > 0 ? setup + 64 : 0, work + 2 * e * c.m + 64};
  return StatusOk;
}

StatusCode Store(const Sizes& sizes, int* context, int* setup, int* work) {
  *context = int(sizes.context);
  *setup = int(sizes.setup);
  *work = int(sizes.work);
  return StatusOk;
}

// The length is checked before the pointers, and the outputs are written only when the whole query
// succeeds. The hint has no effect on the sizes.
template <class P>
StatusCode GetSize(int len, int /*hint*/, int* context, int* setup, int* work) {
  if (len < 1) return StatusBadLength;
  if (AnyNull(context, setup, work)) return StatusNullPointer;
  Sizes sizes;
  if (StatusCode status = FloatSizes<P>(len, sizes)) return status;
  return Store(sizes, context, setup, work);
}

StatusCode GetSize16s(int len, int /*hint*/, int* context, int* setup, int* work) {
  if (len < 1) return StatusBadLength;
  if (AnyNull(context, setup, work)) return StatusNullPointer;
  // Length 1 needs the wrapper alone, 64 + 24 bytes, because Entry16s handles it without an inner
  // context.
  if (len == 1) return Store({88, 0, 0}, context, setup, work);
  Sizes sizes;
  if (StatusCode status = FloatSizes<Float32>(len, sizes)) return status;
  // The work buffer grows by the samples as floats and by a second 64 bytes, since the inner
  // buffer is aligned separately. For len = 12 this gives 112 + 48 + 64 = 224.
  return Store({sizes.context + 88, sizes.setup, sizes.work + 4 * Int64{len} + 64}, context, setup, work);
}

/// The factor of the twiddles: √2/√N forward, (1/√2)/√N inverse.
Float64 TwiddleGain(Int64 n, bool inverse) {
  // The inverse factor is half the forward one: an unnormalised inverse real FFT adds a bin and
  // its mirrored conjugate, which doubles every bin but the first and the middle one.
  return 1.0 / std::sqrt(Float64(n)) * (inverse ? 0.7071067811865476 : 1.4142135623730951);
}

/// T0 = (1/√N, 0), Tk = (-g·cos(kπ/2N), g·sin(kπ/2N)) for k < N/2.
template <class P>
StatusCode InitPow2(Context<P>& context, bool inverse, UInt8* tables, UInt8* setup) {
  const Int64 n = context.len;
  const int order = std::countr_zero(UInt64(n));
  int spec, init, work;
  if (StatusCode status = fft::GetSize<RealFFT<P>>(order, NormNoneFlag, 0, &spec, &init, &work)) return status;
  context.workBytes = Int32(work + Int64{sizeof(P)} * n);
  auto* t = reinterpret_cast<Complex<P>*>(tables);
  context.twiddles.Set(t);
  const Float64 g = TwiddleGain(n, inverse), step = 3.141592653589793 / Float64(2 * n);
  // Entry 0 has no √2 because it serves outputs 0 and n/2 alike, and at n/2 the full factor
  // √2·cos(π/4) is 1.
  t[0] = {P(1.0 / std::sqrt(Float64(n))), P(0)};
  for (Int64 k = 1; k < n / 2; ++k) {
    const Float64 angle = Float64(k) * step;
    t[k] = {P(-g * std::cos(angle)), P(g * std::sin(angle))};
  }
  fft::Spec<P>* inner;
  const StatusCode status = fft::Init<RealFFT<P>>(&inner, order, NormNoneFlag, 0, tables + Int64{sizeof(P)} * n, setup);
  if (status == StatusOk) context.inner.Set(AsBytes(inner));
  return status;
}

/// E_j = exp(-2πij/P) for j < P = 2h, from cosines and sines of one octant (one quadrant when 4 does not divide P).
template <class P>
void CircleTable(Complex<P>* e, Int64 p) {
  const Float64 step = 6.283185307179586 / Float64(p);
  // For p = 100 the sines and cosines are computed for j = 0..12. The reflections then fill 13..25
  // from e[12..0] and 26..50 from e[24..0], and conjugation fills 51..99 from e[49..1]. Each step
  // reads entries that the earlier ones filled, so their order matters.
  const Int64 direct = p % 4 == 0 ? p / 8 : p / 4;
  for (Int64 j = 0; j <= direct; ++j) {
    const Float64 angle = Float64(j) * step;
    e[j] = {P(std::cos(angle)), P(-std::sin(angle))};
  }
  Int64 j = direct + 1;
  // Reflection about the eighth turn swaps cosine and sine. It needs a quarter turn to fall on a
  // whole index, hence the test.
  if (p % 4 == 0)
    for (; j <= p / 4; ++j) e[j] = {-e[p / 4 - j].im, -e[p / 4 - j].re};
  for (; j <= p / 2; ++j) e[j] = {-e[p / 2 - j].re, e[p / 2 - j].im};
  for (; j < p; ++j) e[j] = Conj(e[p - j]);
}

// Lays out A, B, C, D and the inner FFT context one after the other, then uses that FFT to turn
// the filter into its spectrum. The identity jk = (j² + k² - (k - j)²) / 2 makes the h-point DFT a
// convolution, with A as the outer factors and its conjugate as the filter.
template <class P>
StatusCode InitChirpZ(Context<P>& context, bool inverse, UInt8* tables, UInt8* setup) {
  const Int64 n = context.len;
  const ChirpLengths c = ChirpOf(n);
  const Int64 h = c.h, m = c.m;
  context.chirpLen = Int32(m);
  int spec, init, work;
  if (StatusCode status = fft::GetSize<ComplexFFT<P>>(c.order, NormNoneFlag, 0, &spec, &init, &work)) return status;
  context.workBytes = Int32(work + 2 * Int64{sizeof(P)} * m);
  auto* a = reinterpret_cast<Complex<P>*>(tables);
  Complex<P>* b = a + h;
  Complex<P>* split = b + m;
  Complex<P>* d = split + h;
  context.chirpA.Set(a);
  context.filter.Set(b);
  context.split.Set(split);
  context.twiddles.Set(d);
  // The chirp A_j = E(j² mod 2h), from the circle table held in the filter's place.
  CircleTable<P>(b, 2 * h);
  // The circle table of 2h entries fits in B, as m is a power of two not below the odd number 2h -
  // 1 and so at least 2h. The index follows j² by adding 2j + 1: for h = 50 it is 81 at j = 9, 0
  // at j = 10 and 21 at j = 11.
  for (Int64 j = 0, index = 0; j < h; ++j) {
    a[j] = b[index];
    index = (index + 2 * j + 1) % (2 * h);
  }
  for (Int64 j = 0; j < h; ++j) b[j] = Conj(a[j]);
  Zero(b + h, size_t(m - h));
  // The chirp is even in j, so its negative lags wrap to the end. With h = 50 and m = 128 the
  // values fill 0..49 and 79..127, with zeros between.
  for (Int64 j = 1; j < h; ++j) b[m - j] = b[j];
  fft::Spec<P>* inner;
  if (StatusCode status = fft::Init<ComplexFFT<P>>(&inner, c.order, NormNoneFlag, 0, AsBytes(d + h), setup))
    return status;
  context.inner.Set(AsBytes(inner));
  // The filter's spectrum, divided by M, with the set-up buffer as the transform's work area.
  if (inner->workBytes > 0 && setup == nullptr) return StatusNullPointer;
  fft::TransformComplex<Forward>(*inner, b, b, inner->workBytes > 0 ? AlignedAs<P>(setup) : nullptr);
  // Both FFTs run without normalisation, so the 1/M of the convolution goes into the filter once
  // and costs the transforms nothing.
  const P scale = P(1.0 / Float64(m));
  for (Int64 j = 0; j < m; ++j) b[j] = b[j] * scale;
  const Float64 step = 6.283185307179586 / Float64(2 * h);
  for (Int64 j = 0; j < h; ++j) {
    const Float64 angle = Float64(j) * step;
    const Float64 cosine = std::cos(angle), sine = std::sin(angle);
    // The forward factors include the halving of the split and the inverse ones do not, so this
    // table, like the gain below, fits one direction only.
    split[j] = inverse ? Complex<P>{P(cosine), P(-sine)} : Complex<P>{P(0.5 * cosine), P(0.5 - 0.5 * sine)};
  }
  const Float64 g = TwiddleGain(n, inverse), quarter = 3.141592653589793 / Float64(2 * n);
  d[0] = {P(1.0 / std::sqrt(Float64(n))), P(0)};
  for (Int64 j = 1; j < h; ++j) {
    const Float64 angle = Float64(j) * quarter;
    d[j] = {P(g * std::cos(angle)), P(g * std::sin(angle))};
  }
  return StatusOk;
}

template <class P>
StatusCode InitFloat(bool inverse, Context<P>** out, int len, int hint, UInt8* memory, UInt8* setup) {
  if (len < 1) return StatusBadLength;
  if (AnyNull(out, memory)) return StatusNullPointer;
  Context<P>& context = *AlignedAs<Context<P>>(memory);
  // Clears the method flags, the offsets and the ownership mark. Transform takes a context with
  // none of the flags set as the direct method.
  Zero(AsBytes(&context), sizeof context);
  context.len = len;
  context.hint = hint;
  const Method method = MethodOf(len);
  if (method == Method::Kernel) {
    // The kernels have the scaling in their constants, so scale0 and scale1 stay 0.
    context.kernel = 1;
  } else {
    const Float64 root = std::sqrt(Float64(len));
    context.scale0 = P(1.0 / root);
    context.scale1 = P(1.0 / root * 1.4142135623730951);
    UInt8* tables = AlignedAs<UInt8>(AsBytes(&context) + sizeof context + 1);
    if (method == Method::Pow2) {
      if (len > Pow2Limit<P>) return StatusBadLength;
      if (StatusCode status = InitPow2(context, inverse, tables, setup)) return status;
      context.fft = 1;
    } else if (method == Method::Direct) {
      auto* t = reinterpret_cast<P*>(tables);
      context.cosines.Set(t);
      const Float64 step = 6.283185307179586 / Float64(4 * len);
      // The cosines repeat after 4 * len entries, so an index k(2j + 1) can be reduced modulo that
      // length.
      for (Int64 j = 0; j < 4 * Int64{len}; ++j) t[j] = P(std::cos(Float64(j) * step));
      context.workBytes = Int32(sizeof(P)) * len;
    } else {
      // The size query's limit, so that every length accepted here has a size.
      if (len > ChirpLimit<P>) return StatusBadLength;
      if (StatusCode status = InitChirpZ(context, inverse, tables, setup)) return status;
      context.chirp = 1;
    }
  }
  // Until this point the kind is 0, which equals no Kind, so a half-built context is not accepted
  // elsewhere.
  context.kind = KindOf<P>(inverse);
  *out = &context;
  return StatusOk;
}

// Reports the stored need plus 64 bytes for alignment, or 0 when the context uses no buffer.
template <class C>
StatusCode GetBufSizeOf(const C* context, Int32 kind, int* bytes) {
  if (AnyNull(context, bytes)) return StatusNullPointer;
  if (context->kind != kind) return StatusWrongContextKind;
  *bytes = context->workBytes > 0 ? context->workBytes + 64 : 0;
  return StatusOk;
}

StatusCode Init16s(bool inverse, Context16s** out, int len, int hint, UInt8* memory, UInt8* setup) {
  if (out == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  if (memory == nullptr) return StatusNullPointer;
  Context16s& context = *AlignedAs<Context16s>(memory);
  Zero(AsBytes(&context), sizeof context);
  context.len = len;
  context.hint = hint;
  if (len > 1) {
    Context<Float32>* inner;
    // The inner context starts directly behind the wrapper and gets hint 1, whatever hint the
    // caller gave.
    if (StatusCode status = InitFloat(inverse, &inner, len, 1, AsBytes(&context + 1), setup)) return status;
    context.inner.Set(inner);
    int innerBytes;
    GetBufSizeOf(inner, inner->kind, &innerBytes);
    // innerBytes already contains the inner 64 bytes, so the inner buffer can be aligned behind
    // the floats. For len = 12 this is 112 + 48 = 160, and the buffer query then reports 224, as
    // GetSize16s does.
    context.workBytes = Int32(innerBytes + 4 * Int64{len});
  }
  context.kind = inverse ? Inv16s : Fwd16s;
  *out = &context;
  return StatusOk;
}

/// The size rule, one block for the context and a temporary one for the set-up.
template <class C, class Query, class Build>
StatusCode InitAlloc(C** out, int len, int hint, Query query, Build build) {
  if (out == nullptr) return StatusNullPointer;
  int contextBytes, setupBytes, workBytes;
  if (StatusCode status = query(len, hint, &contextBytes, &setupBytes, &workBytes)) return status;
  Owned<UInt8> block(contextBytes);
  if (!block) return StatusNoMemory;
  Owned<UInt8> setup(setupBytes);
  // With a set-up size of 0 a null buffer is no failure.
  if (setupBytes > 0 && !setup) return StatusNoMemory;
  C* context;
  if (StatusCode status = build(&context, len, hint, block.Get(), setup.Get())) return status;
  // The mark tells Free to release the block. It is set only here, after the build, which zeroes
  // the context.
  context->owned = 1;
  block.Release();
  *out = context;
  return StatusOk;
}

template <Kind kind, class C>
StatusCode Free(C* context) {
  if (context == nullptr) return StatusNullPointer;
  if (context->kind != kind) return StatusWrongContextKind;
  // Clearing the kind makes later calls refuse a context in caller memory, which is not released
  // here. It has to precede vrkFree, after which the context must not be touched.
  context->kind = 0;
  if (context->owned == 1) vrkFree(context);
  return StatusOk;
}

// The public contexts are opaque; each export knows which typed context it is given.

template <bool Inverse, class P>
StatusCode Init(DCTContext** out, int len, int hint, UInt8* memory, UInt8* setup) {
  return InitFloat(Inverse, reinterpret_cast<Context<P>**>(out), len, hint, memory, setup);
}

template <bool Inverse, class P>
StatusCode Alloc(DCTContext** out, int len, int hint) {
  return InitAlloc(reinterpret_cast<Context<P>**>(out), len, hint, GetSize<P>,
                   [](Context<P>** o, int n, int h, UInt8* m, UInt8* s) { return InitFloat(Inverse, o, n, h, m, s); });
}

template <Kind kind, class P>
StatusCode FreeFloat(DCTContext* context) {
  return Free<kind>(reinterpret_cast<Context<P>*>(context));
}

template <Kind kind, class P>
StatusCode BufSizeFloat(const DCTContext* context, int* bytes) {
  return GetBufSizeOf(reinterpret_cast<const Context<P>*>(context), kind, bytes);
}

template <bool Inverse>
StatusCode Init16(DCTContext16s** out, int len, int hint, UInt8* memory, UInt8* setup) {
  return Init16s(Inverse, reinterpret_cast<Context16s**>(out), len, hint, memory, setup);
}

template <bool Inverse>
StatusCode Alloc16(DCTContext16s** out, int len, int hint) {
  return InitAlloc(reinterpret_cast<Context16s**>(out), len, hint, GetSize16s,
                   [](Context16s** o, int n, int h, UInt8* m, UInt8* s) { return Init16s(Inverse, o, n, h, m, s); });
}

template <Kind kind>
StatusCode Free16(DCTContext16s* context) {
  return Free<kind>(reinterpret_cast<Context16s*>(context));
}

template <Kind kind>
StatusCode BufSize16(const DCTContext16s* context, int* bytes) {
  return GetBufSizeOf(reinterpret_cast<const Context16s*>(context), kind, bytes);
}

}  // namespace
}  // namespace vrks::dct

using namespace vrks::dct;  // NOLINT(google-build-using-namespace)

// Both directions export the same size queries, since the sizes depend on length and element type
// alone. The free and buffer-size exports fix the kind, so a context of another kind gives
// StatusWrongContextKind.
VRKS_ENTRY(vrksDCTFwdGetSize_16s, GetSize16s);
VRKS_ENTRY(vrksDCTFwdInit_16s, Init16<false>);
VRKS_ENTRY(vrksDCTFwdInitAlloc_16s, Alloc16<false>);
VRKS_ENTRY(vrksDCTFwdFree_16s, Free16<Fwd16s>);
VRKS_ENTRY(vrksDCTFwdGetBufSize_16s, BufSize16<Fwd16s>);
VRKS_ENTRY(vrksDCTFwdGetSize_32f, GetSize<Float32>);
VRKS_ENTRY(vrksDCTFwdInit_32f, Init<false, Float32>);
VRKS_ENTRY(vrksDCTFwdInitAlloc_32f, Alloc<false, Float32>);
VRKS_ENTRY(vrksDCTFwdFree_32f, FreeFloat<Fwd32f, Float32>);
VRKS_ENTRY(vrksDCTFwdGetBufSize_32f, BufSizeFloat<Fwd32f, Float32>);
VRKS_ENTRY(vrksDCTFwdGetSize_64f, GetSize<Float64>);
VRKS_ENTRY(vrksDCTFwdInit_64f, Init<false, Float64>);
VRKS_ENTRY(vrksDCTFwdInitAlloc_64f, Alloc<false, Float64>);
VRKS_ENTRY(vrksDCTFwdFree_64f, FreeFloat<Fwd64f, Float64>);
VRKS_ENTRY(vrksDCTFwdGetBufSize_64f, BufSizeFloat<Fwd64f, Float64>);
VRKS_ENTRY(vrksDCTInvGetSize_16s, GetSize16s);
VRKS_ENTRY(vrksDCTInvInit_16s, Init16<true>);
VRKS_ENTRY(vrksDCTInvInitAlloc_16s, Alloc16<true>);
VRKS_ENTRY(vrksDCTInvFree_16s, Free16<Inv16s>);
VRKS_ENTRY(vrksDCTInvGetBufSize_16s, BufSize16<Inv16s>);
VRKS_ENTRY(vrksDCTInvGetSize_32f, GetSize<Float32>);
VRKS_ENTRY(vrksDCTInvInit_32f, Init<true, Float32>);
VRKS_ENTRY(vrksDCTInvInitAlloc_32f, Alloc<true, Float32>);
VRKS_ENTRY(vrksDCTInvFree_32f, FreeFloat<Inv32f, Float32>);
VRKS_ENTRY(vrksDCTInvGetBufSize_32f, BufSizeFloat<Inv32f, Float32>);
VRKS_ENTRY(vrksDCTInvGetSize_64f, GetSize<Float64>);
VRKS_ENTRY(vrksDCTInvInit_64f, Init<true, Float64>);
VRKS_ENTRY(vrksDCTInvInitAlloc_64f, Alloc<true, Float64>);
VRKS_ENTRY(vrksDCTInvFree_64f, FreeFloat<Inv64f, Float64>);
VRKS_ENTRY(vrksDCTInvGetBufSize_64f, BufSizeFloat<Inv64f, Float64>);

// Size query, construction, release and buffer query of the float kinds, the out-of-order kinds and the 16-bit
// wrappers.
#pragma once

#include "dft/context.h"
#include "dft/tables.h"
#include "dft/transforms.h"

namespace vrks::dft {

/// Writes the counts of the size query, each positive one with its 64-byte margin.
inline void WriteCounts(const Plan& plan, int* spec, int* init, int* work) {
  *spec = int(plan.spec > 0 ? plan.spec + 64 : 0);
  *init = int(plan.init > 0 ? plan.init + 64 : 0);
  *work = int(plan.work > 0 ? plan.work + 64 : 0);
}

template <class K>
StatusCode GetSize(int N, int flag, int hint, int* spec, int* init, int* work) {
  if (!spec || !init || !work) return StatusNullPointer;
  if (N < 1) return StatusBadLength;
  const Plan plan = MakePlan<K>(N, flag, hint);
  WriteCounts(plan, spec, init, work);
  return plan.status;
}

template <class K>
StatusCode Init(Context<typename K::Part>* ctx, Int64 N, int flag, int hint, UInt8* initBuf);

/// The chirp w[k] = W_2n^(k²), the transformed kernel H = DFT_M(g)/M with g the conjugate chirp laid out circularly,
/// and the inner M-point context, built at `at` with `init` as its scratch.
template <class P>
StatusCode BuildChirp(Context<P>& ctx, Int64 n, const Complex<P>* t, Int64 nt, Int64 M, UInt8*& at, UInt8* init) {
  using C = Complex<P>;
  ctx.chirpLength = Int32(M);
  C* w = TableAt<C>(at, n);
  C* h = TableAt<C>(at, M);
  ctx.chirp.Set(w);
  ctx.chirpSpectrum.Set(h);
  const C* u = t;
  if (nt == n) {
    C* twice = TableAt<C>(init, 2 * n);
    FillTwiddles<P>(2 * n, twice);
    u = twice;
  }
  Int64 index = 0;
  for (Int64 k = 0; k < n; ++k) {
    w[k] = u[index];
    index += 2 * k + 1;
    if (index >= 2 * n) index -= 2 * n;
  }
  for (Int64 j = 0; j < n; ++j) h[j] = Conj(w[j]);
  Zero(h + n, size_t(M - n));
  for (Int64 j = 1; j < n; ++j) h[M - j] = h[j];
  Context<P>* inner = AlignedAs<Context<P>>(at, 64);
  if (StatusCode status = Init<InnerKind<P>>(inner, M, 8, 0, init)) return status;
  ctx.innerDFT.Set(inner);
  if (StatusCode status = ComplexTransform<Forward>(*inner, h, h, init)) return status;
  const P scale = P(1.0 / Float64(M));
  for (Int64 j = 0; j < M; ++j) h[j] = h[j] * scale;
  ctx.workBytes = Int32(inner->workBytes + 2 * Int64(sizeof(P)) * M + 64);
  return StatusOk;
}

/// Builds a context of kind K at `ctx` (aligned). The kind word is written last, so a failure leaves none.
template <class K>
StatusCode Init(Context<typename K::Part>* ctx, Int64 N, int flag, int hint, UInt8* initBuf) {
  using P = typename K::Part;
  using C = Complex<P>;
  Zero(AsBytes(ctx), size_t(HeaderBytes));
  ctx->length = Int32(N);
  ctx->hint = hint;
  const fft::Norm norm = fft::DecodeNorm(flag, 0);
  if (!norm.valid) return StatusBadNormFlag;
  ctx->scaleForward = norm.forward;
  ctx->scaleInverse = norm.inverse;
  ctx->scale = P(flag == 4 ? 1.0 / std::sqrt(Float64(N)) : flag == 8 ? 0.0 : 1.0 / Float64(N));
  UInt8* at = AsBytes(ctx) + HeaderBytes;
  if (N > 16 && IsPowerOfTwo(N)) {
    if (N > (Int64{1} << 30)) return StatusOrderOutOfRange;
    fft::Spec<P>* inner;
    if (StatusCode status = fft::Init<typename K::FFT>(&inner, Log2(N), flag, hint, at, initBuf)) return status;
    ctx->isPow2 = 1;
    ctx->innerFFT.Set(inner);
    int bytes = 0;
    fft::GetBufSize<typename K::FFT>(inner, &bytes);
    ctx->workBytes = bytes;
  } else if (N > 16) {
    if (N > LimitFactor<P>) return StatusBadLength;
    if (!initBuf) return StatusNullPointer;
    const Plan plan = MakePlan<K>(N, flag, hint);
    if (plan.status != StatusOk) return plan.status;
    if (K::outOfOrder && N >= OutOrdFrom<P>) ctx->isOutOfOrder = 1;
    UInt8* init = initBuf;
    C* t = TableAt<C>(init, N);
    FillTwiddles<P>(N, t);
    if (plan.realEven) BuildRealTables(*ctx, N, t, at);
    const Int64 n = plan.n;
    switch (plan.cls) {
      case Class::Factor:
        BuildFactor(*ctx, n, plan.factors, t, N, ctx->isOutOfOrder == 1, at);
        ctx->isOddRealPlan = K::real && !plan.realEven;
        ctx->workBytes = Int32(plan.workBytes);
        break;
      case Class::Direct:
        ctx->directTable.Set(SubTable<P>(n, t, N, at));
        ctx->workBytes = Int32(plan.workBytes);
        break;
      case Class::Chirp:
        if (StatusCode status = BuildChirp(*ctx, n, t, N, plan.chirpLength, at, init)) return status;
        break;
      default: break;
    }
  }
  ctx->kind = K::kind;
  return StatusOk;
}

template <class K>
StatusCode InitExport(int N, int flag, int hint, void* spec, UInt8* initBuf) {
  if (!spec) return StatusNullPointer;
  if (N < 1) return StatusBadLength;
  return Init<K>(ContextAt<typename K::Part>(spec), N, flag, hint, initBuf);
}

/// The size rule, one block, and Init with a temporary init buffer.
template <class K, class Out>
StatusCode InitAlloc(Out** out, int N, int flag, int hint) {
  using P = typename K::Part;
  if (!out) return StatusNullPointer;
  if (N < 1) return StatusBadLength;
  const Plan plan = MakePlan<K>(N, flag, hint);
  int specBytes, initBytes, workBytes;
  WriteCounts(plan, &specBytes, &initBytes, &workBytes);
  Owned<UInt8> block(specBytes);
  if (!block) return StatusNoMemory;
  if (plan.status != StatusOk) return plan.status;
  Owned<UInt8> scratch(initBytes);
  if (initBytes > 0 && !scratch) return StatusNoMemory;
  Context<P>* ctx = ContextAt<P>(block.Get());
  if (StatusCode status = Init<K>(ctx, N, flag, hint, scratch.Get())) return status;
  ctx->madeByInitAlloc = 1;
  block.Release();
  *out = reinterpret_cast<Out*>(ctx);
  return StatusOk;
}

/// A context from InitAlloc is released; one from Init only loses its kind word, the memory staying the caller's.
/// Free takes the context's own address: a pointer off a 64-byte boundary (the memory that Init was given, before
/// rounding) is no context and is refused before anything is read through it.
template <class K>
StatusCode Free(void* pointer) {
  using P = typename K::Part;
  if (!pointer) return StatusNullPointer;
  if (Address(pointer) % 64 != 0) return StatusWrongContextKind;
  Context<P>* ctx = static_cast<Context<P>*>(pointer);
  if (ctx->kind != K::kind) return StatusWrongContextKind;
  ctx->kind = KindNone;
  if (ctx->madeByInitAlloc == 1) vrkFree(ctx);
  return StatusOk;
}

/// `aligned`: the float kinds round the pointer up to 64, the out-of-order kinds take it as it is.
template <class K, bool aligned = true>
StatusCode GetBufSize(const void* pointer, int* bytes) {
  using P = typename K::Part;
  if (!bytes) return StatusNullPointer;
  const Context<P>* ctx = aligned ? ContextAt<P>(pointer) : static_cast<const Context<P>*>(pointer);
  if (!ctx) return StatusNullPointer;
  if (ctx->kind != K::kind) return StatusWrongContextKind;
  *bytes = ctx->workBytes;
  return StatusOk;
}

}  // namespace vrks::dft

// The analytic signal x + i·y of a real sequence: its spectrum with the negative frequencies removed, transformed back.
#include <cmath>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/rounding.h"
#include "convert/convert.h"
#include "dft/setup.h"
#include "dft/transforms.h"
#include "vrks/xforms.h"

namespace vrks {
namespace {

enum : Int32 { Kind32f32fc = 0x434D4145, Kind16s32fc = 0x434D4146, Kind16s16sc = 0x434D4147 };

struct Context {
  Int32 kind;
  Int32 len;
  Int32 hint;
  Int32 workBytes;
  dft::Context<Float32>* inner;  ///< complex DFT of length N, the inverse divided by N
};

template <Int32 Kind>
StatusCode InitAlloc(HilbertContext** out, int len, int hint) {
  if (out == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  Owned<Context> block(1);
  if (!block) return StatusNoMemory;
  Context& context = *block.Get();
  context = {0, len, hint, 0, nullptr};
  if (StatusCode status = dft::InitAlloc<dft::C32fc>(&context.inner, len, NormInverseByN, hint)) return status;
  int bytes = 0;
  dft::GetBufSize<dft::C32fc>(context.inner, &bytes);
  context.workBytes = bytes;
  context.kind = Kind;
  *out = reinterpret_cast<HilbertContext*>(block.Release());
  return StatusOk;
}

template <Int32 Kind>
StatusCode Free(HilbertContext* spec) {
  if (spec == nullptr) return StatusNullPointer;
  auto* context = reinterpret_cast<Context*>(spec);
  if (context->kind != Kind) return StatusWrongContextKind;
  if (StatusCode status = dft::Free<dft::C32fc>(context->inner)) return status;
  vrkFree(context);
  return StatusOk;
}

template <Int32 Kind>
const Context* Checked(const void* src, const void* dst, const HilbertContext* spec, StatusCode& status) {
  const auto* context = reinterpret_cast<const Context*>(spec);
  status = AnyNull(src, dst, spec) ? StatusNullPointer : context->kind != Kind ? StatusWrongContextKind : StatusOk;
  return context;
}

/// z holds (x, 0) for N >= 3; it becomes x + i·y. `work` is the DFT's aligned work area.
StatusCode Analytic(const Context& c, ComplexFloat32* z, UInt8* work) {
  const Int64 n = c.len, q = (n + 1) / 2 - 1;
  const auto& inner = *c.inner;
  if (StatusCode status = dft::ComplexTransform<Forward>(inner, z, z, work)) return status;
  for (Int64 k = 1; k <= q; ++k) z[k] = z[k] + z[k];
  Zero(z + n / 2 + 1, size_t(q));
  if (StatusCode status = dft::ComplexTransform<Inverse>(inner, z, z, work)) return status;
  // The inner FFT of a power of two above 16 divides by N itself; every other path leaves it to the caller.
  if (inner.isPow2 && n > 16) return StatusOk;
  dft::ScaleBy(inner.scale, AsParts(z), 2 * n);
  return StatusOk;
}

/// One block per call: the DFT's work area, then (for 16-bit output) the complex values.
struct Scratch {
  Owned<UInt8> block;
  UInt8* work;
  ComplexFloat32* values;
  Scratch(const Context& c, bool withValues)
      : block(AlignUp<Int64>(c.workBytes, 64) + (withValues ? 8 * Int64{c.len} : 0) + 64),
        work(block.Get()),
        values(block ? reinterpret_cast<ComplexFloat32*>(block.Get() + AlignUp<Int64>(c.workBytes, 64)) : nullptr) {}
};

template <class T>
StatusCode ToComplex32(const T* src, ComplexFloat32* dst, const HilbertContext* spec) {
  constexpr Int32 Kind = std::is_same_v<T, Float32> ? Kind32f32fc : Kind16s32fc;
  StatusCode status;
  const Context* checked = Checked<Kind>(src, dst, spec, status);
  if (status != StatusOk) return status;
  const Context& c = *checked;
  for (Int64 i = 0; i < c.len; ++i) dst[i] = {Float32(src[i]), 0.0f};
  if (c.len <= 2) return StatusOk;
  const Scratch scratch(c, false);
  if (!scratch.block) return StatusNoMemory;
  return Analytic(c, dst, scratch.work);
}

/// x·2^-scaleFactor, the factor in single precision, saturated first and then truncated: zero stays zero.
Int16 ScaleTruncate(Int16 x, int scaleFactor) {
  if (scaleFactor == 0 || x == 0) return x;
  const Float32 factor = Float32(PowerOfTwo(-std::clamp(scaleFactor, -1000, 1000)));
  return RoundSaturate<Int16, TowardZero>(Float64(x) * Float64(factor));
}

StatusCode ToComplex16(const Int16* src, ComplexInt16* dst, const HilbertContext* spec, int scaleFactor) {
  StatusCode status;
  const Context* checked = Checked<Kind16s16sc>(src, dst, spec, status);
  if (status != StatusOk) return status;
  const Context& c = *checked;
  if (c.len <= 2) {
    for (Int64 i = 0; i < c.len; ++i) dst[i] = {ScaleTruncate(src[i], scaleFactor), 0};
    return StatusOk;
  }
  const Scratch scratch(c, true);
  if (!scratch.block) return StatusNoMemory;
  for (Int64 i = 0; i < c.len; ++i) scratch.values[i] = {Float32(src[i]), 0.0f};
  if (StatusCode failed = Analytic(c, scratch.values, scratch.work)) return failed;
  ConvertNearest(AsParts(scratch.values), AsParts(dst), size_t(2 * c.len), scaleFactor);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

using vrks::Kind32f32fc, vrks::Kind16s32fc, vrks::Kind16s16sc;

VRKS_ENTRY(vrksHilbertInitAlloc_32f32fc, InitAlloc<Kind32f32fc>);
VRKS_ENTRY(vrksHilbertFree_32f32fc, Free<Kind32f32fc>);
VRKS_ENTRY(vrksHilbert_32f32fc, ToComplex32);
VRKS_ENTRY(vrksHilbertInitAlloc_16s32fc, InitAlloc<Kind16s32fc>);
VRKS_ENTRY(vrksHilbertFree_16s32fc, Free<Kind16s32fc>);
VRKS_ENTRY(vrksHilbert_16s32fc, ToComplex32);
VRKS_ENTRY(vrksHilbertInitAlloc_16s16sc, InitAlloc<Kind16s16sc>);
VRKS_ENTRY(vrksHilbertFree_16s16sc, Free<Kind16s16sc>);
VRKS_ENTRY(vrksHilbert_16s16sc_Sfs, ToComplex16);

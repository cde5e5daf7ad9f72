// The stateless 16-bit forms: Int16 taps whose a0 place holds a shift sh, and a caller-owned Int32 delay line in
// units of 2^-sh. The block forms run the Float32-taps kernels on a temporary copy; the single-sample forms stay in
// 32-bit integers, which wrap.
#include <algorithm>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/scaling.h"
#include "iir/kernels.h"
#include "vrks/iir.h"

namespace vrks::iir {
namespace {

/// Temporary taps and delay values: on the stack when they are few, else one allocated block.
class Scratch {
 public:
  static constexpr Int64 StackFloats = 256;

  explicit Scratch(Int64 floats) : block(floats > StackFloats ? floats : 0) {
    data = floats > StackFloats ? block.Get() : local;
  }
  explicit operator bool() const { return data != nullptr; }
  Float32* Get() const { return data; }

 private:
  Float32 local[StackFloats];
  Owned<Float32> block;
  Float32* data;
};

/// The bytes of the temporary state that the block forms stand for: a state's layout without its slack.
constexpr Int64 ArbitraryBytes(Int64 order) {
  return AlignUp<Int64>(4 * order + 4, 16) + AlignUp<Int64>(8 * order + 4, 16) + 48;
}
constexpr Int64 BiQuadBytes(Int64 numBq) { return AlignUp<Int64>(8 * numBq, 16) + AlignUp<Int64>(20 * numBq, 16) + 48; }

/// The factors between the words and taps of a shift sh >= 0 and their values. Down: a product with an Int32 is exact
/// while it is a normal double, and beyond sh = 1022 every value is below the Float32 range either way and rounds to a
/// zero of its sign. Up: a product with a Float32 is exact up to sh = 300, past which any value but zero saturates a
/// word either way.
struct Shift {
  Float64 down, up;
  explicit Shift(int sh) : down(PowerOfTwo(-std::min(sh, 1022))), up(PowerOfTwo(std::min(sh, 300))) {}
};

/// value · 2^-sh rounded to Float32.
inline Float32 ScaledDown(Int32 value, Shift shift) { return Float32(Float64(value) * shift.down); }

/// A Float32 delay value back to its word, value · 2^sh: saturated, a NaN as 0.
template <class Rounding>
Int32 ToWord(Float32 value, Shift shift) {
  const Float64 v = Float64(value) * shift.up;
  if (v != v) return 0;
  return RoundSaturate<Int32, Rounding>(v);
}

StatusCode Direct(const Int16* src, Int16* dst, int len, const Int16* taps, int order, Int32* delayWords) {
  if (order < 1) return StatusIIROrderBelowOne;
  if (AnyNull(src, taps, delayWords, dst)) return StatusNullPointer;
  if (ArbitraryBytes(order) > MaxBytes) return StatusNoMemory;
  const int sh = taps[order + 1];
  if (sh < 0) return StatusNegativeTapsScale;
  if (len < 1) return StatusBadLength;
  const Int64 tapCount = 2 * Int64{order} + 1;
  Scratch scratch(tapCount + order + 1);
  if (!scratch) return StatusNoMemory;
  Float32* stored = scratch.Get();
  Float32* delay = stored + tapCount;
  const Shift shift(sh);
  for (int i = 0; i <= order; ++i) stored[i] = ScaledDown(taps[i], shift);
  for (int i = 1; i <= order; ++i) stored[order + i] = ScaledDown(taps[order + 1 + i], shift);
  for (int i = 0; i < order; ++i) delay[i] = ScaledDown(delayWords[i], shift);
  delay[order] = 0;
  if (len == 1) {
    // One sample by the step that the block loops take for their last one.
    StoreR1(0)(dst, ArbitraryStep(stored, delay, order, Float64(*src)));
  } else {
    ArbitraryOrder(stored, delay, order, src, dst, len, LoadWide{}, StoreR1(0));
  }
  for (int i = 0; i < order; ++i) delayWords[i] = ToWord<AddHalfAndTruncate>(delay[i], shift);
  return StatusOk;
}

StatusCode BiQuadDirect(const Int16* src, Int16* dst, int len, const Int16* taps, int numBq, Int32* delayWords) {
  if (numBq < 1) return StatusIIROrderBelowOne;
  if (AnyNull(src, taps, delayWords, dst)) return StatusNullPointer;
  if (BiQuadBytes(numBq) > MaxBytes) return StatusNoMemory;
  if (len < 1) return StatusBadLength;
  const Int64 tapCount = 5 * Int64{numBq};
  Scratch scratch(tapCount + 2 * Int64{numBq});
  if (!scratch) return StatusNoMemory;
  Float32* stored = scratch.Get();
  Float32* delay = stored + tapCount;
  for (int s = 0; s < numBq; ++s) {
    const Int16* t = taps + 6 * s;
    const int sh = t[3];
    if (sh < 0) return StatusNegativeTapsScale;
    const Shift shift(sh);
    for (int i = 0; i < 3; ++i) stored[5 * s + i] = ScaledDown(t[i], shift);
    for (int i = 0; i < 2; ++i) stored[5 * s + 3 + i] = ScaledDown(t[4 + i], shift);
    for (int i = 0; i < 2; ++i) delay[2 * s + i] = ScaledDown(delayWords[2 * s + i], shift);
  }
  if (len == 1) {
    StoreR1(0)(dst, BiQuadStep(stored, delay, numBq, Float64(*src), RecordNothing));
  } else {
    BiQuadCascade(stored, delay, numBq, src, dst, len, LoadWide{}, StoreR1(0));
  }
  for (int s = 0; s < numBq; ++s) {
    for (int i = 0; i < 2; ++i) delayWords[2 * s + i] = ToWord<HalfToEven>(delay[2 * s + i], Shift(taps[6 * s + 3]));
  }
  return StatusOk;
}

StatusCode DirectInPlace(Int16* srcDst, int len, const Int16* taps, int order, Int32* delay) {
  return Direct(srcDst, srcDst, len, taps, order, delay);
}

StatusCode BiQuadDirectInPlace(Int16* srcDst, int len, const Int16* taps, int numBq, Int32* delay) {
  return BiQuadDirect(srcDst, srcDst, len, taps, numBq, delay);
}

// 32-bit two's-complement arithmetic, wrapping.

inline Int32 Wrap(UInt32 x) { return Int32(x); }
inline UInt32 Product(Int32 a, Int32 b) { return UInt32(a) * UInt32(b); }

/// v / 2^sh rounded half to even, the bias added with wrapping; 0 for sh >= 32.
inline Int32 ShiftRounded(Int32 v, int sh) {
  if (sh == 0) return v;
  if (sh >= 32) return 0;
  const Int32 q = v >> sh;
  return Wrap(UInt32(v) + (UInt32{1} << (sh - 1)) - 1 + UInt32(q & 1)) >> sh;
}

StatusCode OneDirect(Int16 src, Int16* dstVal, const Int16* taps, int order, Int32* d) {
  if (order < 1) return StatusIIROrderBelowOne;
  if (AnyNull(dstVal, taps, d)) return StatusNullPointer;
  const int sh = taps[order + 1];
  if (sh < 0) return StatusNegativeTapsScale;
  const Int16* a = taps + order + 1;
  const Int32 x = src;
  const Int32 y = ShiftRounded(Wrap(Product(taps[0], x) + UInt32(d[0])), sh);
  for (int k = 0; k < order - 1; ++k) d[k] = Wrap(Product(taps[k + 1], x) - Product(a[k + 1], y) + UInt32(d[k + 1]));
  d[order - 1] = Wrap(Product(taps[order], x) - Product(a[order], y));
  *dstVal = Saturate<Int16>(y);
  return StatusOk;
}

StatusCode OneBiQuadDirect(Int16 src, Int16* dstVal, const Int16* taps, int numBq, Int32* d) {
  if (numBq < 1) return StatusIIROrderBelowOne;
  if (AnyNull(dstVal, taps, d)) return StatusNullPointer;
  Int32 x = src;
  for (int s = 0; s < numBq; ++s, taps += 6, d += 2) {
    const int sh = taps[3];
    if (sh < 0) return StatusNegativeTapsScale;
    const Int32 y = ShiftRounded(Wrap(Product(taps[0], x) + UInt32(d[0])), sh);
    d[0] = Wrap(Product(taps[1], x) + UInt32(d[1]) - Product(taps[4], y));
    d[1] = Wrap(Product(taps[2], x) - Product(taps[5], y));
    x = y;
  }
  *dstVal = Saturate<Int16>(x);
  return StatusOk;
}

template <auto Plain>
StatusCode OneInPlace(Int16* srcDst, const Int16* taps, int count, Int32* delay) {
  if (!srcDst) return StatusNullPointer;
  return Plain(*srcDst, srcDst, taps, count, delay);
}

}  // namespace
}  // namespace vrks::iir

using namespace vrks::iir;

VRKS_ENTRY(vrksIIR_Direct_16s, Direct);
VRKS_ENTRY(vrksIIR_Direct_16s_I, DirectInPlace);
VRKS_ENTRY(vrksIIR_BiQuadDirect_16s, BiQuadDirect);
VRKS_ENTRY(vrksIIR_BiQuadDirect_16s_I, BiQuadDirectInPlace);
VRKS_ENTRY(vrksIIROne_Direct_16s, OneDirect);
VRKS_ENTRY(vrksIIROne_Direct_16s_I, OneInPlace<OneDirect>);
VRKS_ENTRY(vrksIIROne_BiQuadDirect_16s, OneBiQuadDirect);
VRKS_ENTRY(vrksIIROne_BiQuadDirect_16s_I, OneInPlace<OneBiQuadDirect>);

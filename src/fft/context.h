// The context of the floating-point power-of-two transforms: a header at a 64-byte boundary, followed in the same block
// by the tables that the kernels read.
#pragma once

#include "common/memory.h"
#include "fft/tables.h"
#include "vrks/types.h"

namespace vrks::fft {

/// The first word of every context.
enum Kind : Int32 {
  KindNone = 0,
  KindC16sc = 1,
  KindC16s = 2,
  KindR16s = 3,
  KindC32fc = 4,
  KindC32f = 5,
  KindR32f = 6,
  KindC64fc = 7,
  KindC64f = 8,
  KindR64f = 9,
  KindC32sc = 0x434D414C,
  KindC32s = 0x434D414D,
  KindR32s = 0x434D414E,
  KindR16s32s = 0x434D414F,
};

template <class P>
struct Spec {
  Int32 kind;
  Int32 order;
  Int32 scaleForward;
  Int32 scaleInverse;
  P scale;
  Int32 hint;
  Int32 workBytes;
  Int32 madeByInitAlloc;
  Offset<Int32> bitRevPairs;
  Offset<P> radix4Twiddles;
  Offset<P> combineTwiddles;
  Offset<P> realForwardTwiddles;
  Offset<P> realInverseTwiddles;
  Offset<P> columnTwiddles[3];
  Offset<P> stepMultipliers[3];

  /// The scale of a direction, or 0 when it is not scaled.
  bool Scaled(bool inverse) const { return (inverse ? scaleInverse : scaleForward) == 1; }
};

// The header and the unaligned pair table after it fit the 128 bytes that the size rule leaves before the first
// aligned table, and the header alone fits the bytes of the orders without tables.
static_assert(sizeof(Spec<Float32>) == 76 && sizeof(Spec<Float64>) == 80);

/// The highest order of each float kind.
constexpr int OrderLimit(Kind kind) {
  switch (kind) {
    case KindC32fc:
    case KindC32f:
    case KindR64f: return 27;
    case KindR32f: return 28;
    default: return 26;
  }
}

}  // namespace vrks::fft

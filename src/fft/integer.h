// The integer kinds: the 16-bit ones compute small orders in fixed point, and every other case converts to floating
// point and runs a float context held in the same block, at the first 64-byte boundary after the header.
#pragma once

#include <algorithm>

#include "convert/convert.h"
#include "fft/fixed.h"
#include "fft/lifecycle.h"
#include "fft/transforms.h"

namespace vrks::fft {

/// The header of the 16-bit kinds.
struct Spec16 {
  Int32 kind;
  Int32 order;
  Int32 shiftForward;
  Int32 shiftInverse;
  Int32 mulInvSqrt2;
  Int32 hint;
  Int32 workBytes;
  Int32 floatPath;
  Int32 madeByInitAlloc;
  Offset<Int32> bitRevPairs;
  Offset<Int16> twiddlesQ14;
  Offset<Int16> realTwiddlesQ14;
  Offset<UInt8> inner;
};

/// The header of the kinds that always run on floats.
struct Wrapper {
  Int32 kind;
  Int32 order;
  Int32 hint;
  Int32 workBytes;
  Int32 madeByInitAlloc;
  Offset<UInt8> inner;
};

static_assert(sizeof(Spec16) == 52 && sizeof(Wrapper) == 24);

enum class Shape { Interleaved, Split, Real };

/// An integer kind: its word, the float kind inside, the shape of its data, and the bytes a·N + b that its work
/// buffer holds before the inner one.
template <Kind kindWord, class InnerKind, Shape dataShape, int a, int b>
struct IntKind {
  static constexpr Kind kind = kindWord;
  using Inner = InnerKind;
  using P = typename InnerKind::Part;
  static constexpr Shape shape = dataShape;
  static constexpr bool sixteen = kindWord == KindC16sc || kindWord == KindC16s || kindWord == KindR16s;
  using Header = std::conditional_t<sixteen, Spec16, Wrapper>;
  static constexpr Int64 Extra(Int64 n) { return a * n + b; }
};

using C16sc = IntKind<KindC16sc, C32fc, Shape::Interleaved, 8, 0>;
using C16s = IntKind<KindC16s, C32f, Shape::Split, 8, 0>;
using R16s = IntKind<KindR16s, R32f, Shape::Real, 4, 8>;
using C32sc = IntKind<KindC32sc, C64fc, Shape::Interleaved, 16, 0>;
using C32s = IntKind<KindC32s, C64f, Shape::Split, 16, 0>;
using R32s = IntKind<KindR32s, R64f, Shape::Real, 8, 16>;
using R16s32s = IntKind<KindR16s32s, R32f, Shape::Real, 4, 8>;

/// Whether a 16-bit context of this order and hint computes in fixed point.
constexpr bool FixedPath(int order, int hint) { return order >= 1 && order <= 8 && (hint == 0 || hint == 1); }

template <class K>
StatusCode IntSizes(int order, int flag, int hint, Sizes& sizes) {
  const Int64 n = Int64{1} << order;
  if constexpr (K::sixteen) {
    if (order == 0) {
      sizes = {116, 0, 0};
      return StatusOk;
    }
    if (FixedPath(order, hint)) {
      const Int64 points = K::shape == Shape::Real ? n / 2 : n;
      const Int64 tables = A64(8 * points) + A64(4 * (points / 4) + 4) + (K::shape == Shape::Real ? A64(8 * n) : 0);
      const Int64 work = K::shape == Shape::Interleaved ? 8 * n : K::shape == Shape::Split ? 12 * n : 4 * n + 8;
      sizes = {tables + 128, A64(2 * (n / 4) + 2) + 64, work + 64};
      return StatusOk;
    }
  }
  int spec, init, work;
  if (StatusCode status = GetSize<typename K::Inner>(order, flag, 0, &spec, &init, &work)) return status;
  const bool initNeeded = K::sixteen || init > 0;
  sizes = {spec + 128, initNeeded ? init + 64 : 0, work + K::Extra(n) + 64};
  return StatusOk;
}

template <class K>
StatusCode IntGetSize(int order, int flag, int hint, int* specBytes, int* initBytes, int* workBytes) {
  return QuerySizes(order, flag, specBytes, initBytes, workBytes,
                    [&](Sizes& sizes) { return IntSizes<K>(order, flag, hint, sizes); });
}

template <class K>
using InnerSpec = Spec<typename K::P>;

/// Builds the inner float context after the header; its work bytes follow.
template <class K>
StatusCode BuildInner(typename K::Header& header, int order, int flag, UInt8* initBuf) {
  InnerSpec<K>* inner = nullptr;
  if (StatusCode status = Init<typename K::Inner>(&inner, order, flag, 0, AsBytes(&header + 1), initBuf)) {
    return status;
  }
  header.inner.Set(AsBytes(inner));
  int bytes = 0;
  GetBufSize<typename K::Inner>(inner, &bytes);
  header.workBytes = Int32(bytes + K::Extra(Int64{1} << order));
  return StatusOk;
}

/// The 16-bit kinds' tables of the fixed-point path, or their inner float context.
template <class K>
StatusCode BuildSixteen(Spec16& header, int order, int flag, int hint, UInt8* initBuf) {
  const Norm norm = DecodeNorm(flag, order);
  if (!norm.valid) return StatusBadNormFlag;
  header.shiftForward = flag == 1 ? order : flag == 4 ? order / 2 : 0;
  header.shiftInverse = flag == 2 ? order : flag == 4 ? order / 2 : 0;
  header.mulInvSqrt2 = flag == 4 && order % 2 == 1;
  if (order == 0) return StatusOk;
  // Also where the path needs no scratch.
  if (!initBuf) return StatusNullPointer;
  UInt8* scratch = AlignedAs<UInt8>(initBuf);
  if (!FixedPath(order, hint)) {
    header.floatPath = 1;
    return BuildInner<K>(header, order, flag, scratch);
  }
  const int p = K::shape == Shape::Real ? order - 1 : order;
  Int16* sine = reinterpret_cast<Int16*>(scratch);
  FillSineQ14(order, sine);
  Int32* pairs = reinterpret_cast<Int32*>(&header + 1);
  header.bitRevPairs.Set(pairs);
  UInt8* at = FillBitRevPairs(p, pairs);
  // Tables of fewer than four points would never be read.
  if (p >= 2) {
    header.twiddlesQ14.Set(reinterpret_cast<Int16*>(at));
    FillTwiddleQ14(p, sine, order, reinterpret_cast<Int16*>(at));
    at = NextTable<Int16>(at + 8 * (size_t{1} << p));
  }
  if (K::shape == Shape::Real && order >= 2) {
    at = AlignedAs<UInt8>(at);
    header.realTwiddlesQ14.Set(reinterpret_cast<Int16*>(at));
    FillTwiddleQ14(order, sine, order, reinterpret_cast<Int16*>(at));
  }
  const Int64 n = Int64{1} << order;
  header.workBytes = Int32(K::shape == Shape::Interleaved ? 8 * n : K::shape == Shape::Split ? 12 * n : 4 * n + 8);
  return StatusOk;
}

template <class K>
StatusCode IntInit(typename K::Header** out, int order, int flag, int hint, UInt8* specMem, UInt8* initBuf) {
  return InitHeader<K>(out, unsigned(order) <= 30, order, hint, specMem, [&](typename K::Header& header) {
    if constexpr (K::sixteen) {
      return BuildSixteen<K>(header, order, flag, hint, initBuf);
    } else {
      return BuildInner<K>(header, order, flag, initBuf);
    }
  });
}

template <class K>
StatusCode IntInitAlloc(typename K::Header** out, int order, int flag, int hint) {
  return AllocateAndInit<IntGetSize<K>, IntInit<K>>(out, order, flag, hint);
}

/// Where points 1 to m - 1 of a real spectrum begin: Pack holds R0 alone before them.
constexpr size_t FirstPoint(Layout layout) { return layout == Layout::Pack ? 1 : 2; }

/// Where R(N/2) lies in a real spectrum of n values.
constexpr size_t NyquistAt(Layout layout, size_t n) {
  return layout == Layout::Perm ? 1 : layout == Layout::Pack ? n - 1 : n;
}

/// The scale factor as the transforms use it: beyond ±1000 no result changes, and no shift or factor overflows.
constexpr int LimitScale(int sf) { return std::clamp(sf, -1000, 1000); }

}  // namespace vrks::fft

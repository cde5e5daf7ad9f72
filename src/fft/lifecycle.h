// Size query, construction, release and buffer query of the floating-point kinds, the frame that the integer kinds
// share with them, and the forms of the exports.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "common/complex.h"
#include "common/memory.h"
#include "fft/context.h"
#include "fft/tables.h"
#include "math/math.h"

namespace vrks::fft {

/// What tells the float kinds apart.
template <class P, Kind kindWord, bool realKind>
struct FloatKind {
  using Part = P;
  using Header = Spec<P>;
  static constexpr Kind kind = kindWord;
  static constexpr bool real = realKind;
  static constexpr int limit = OrderLimit(kindWord);
};

using C32fc = FloatKind<Float32, KindC32fc, false>;
using C32f = FloatKind<Float32, KindC32f, false>;
using R32f = FloatKind<Float32, KindR32f, true>;
using C64fc = FloatKind<Float64, KindC64fc, false>;
using C64f = FloatKind<Float64, KindC64f, false>;
using R64f = FloatKind<Float64, KindR64f, true>;

/// The kind that transforms data of type E (real or interleaved complex), as convolution and filtering use it.
template <class E>
using KindFor = std::conditional_t<IsComplex<E>, std::conditional_t<std::is_same_v<Part<E>, Float32>, C32fc, C64fc>,
                                   std::conditional_t<std::is_same_v<E, Float32>, R32f, R64f>>;

/// The normalisation flag as the context stores it. False for a value that is not a flag.
struct Norm {
  bool valid, forward, inverse;
  Float64 scale;  // before rounding to the context's precision; 0 without scaling
};

inline Norm DecodeNorm(int flag, int order) {
  const Float64 n = std::ldexp(1.0, order);
  switch (flag) {
    case 1: return {true, true, false, 1.0 / n};
    case 2: return {true, false, true, 1.0 / n};
    case 4: return {true, true, true, std::sqrt(1.0 / n)};
    case 8: return {true, false, false, 0.0};
    default: return {false, false, false, 0.0};
  }
}

constexpr Int64 A64(Int64 bytes) { return AlignUp(bytes, 64); }

struct Sizes {
  Int64 spec, init, work;
};

/// The large-order terms of a complex transform of order p >= 11: its tables, the init scratch, the work bytes.
template <class P>
constexpr Sizes LargeSizes(int p) {
  constexpr Int64 e = 2 * sizeof(P);
  const Int64 n = Int64{1} << p;
  const int m = FourStepSplit<P>(p);
  if (m == 0) return {A64(e * n / 4) + A64(1024 * e + e), 0, 0};
  const int q = p - m;
  const Int64 columns = Int64{1} << m;
  const Sizes rows = q <= 10 ? Sizes{A64(e * (Int64{1} << q) + e), 0, 0} : LargeSizes<P>(q);
  return {rows.spec + A64(e * columns + e) + e * n, rows.init + A64(columns + 4) + 4 * e * columns,
          std::max(4 * e * columns, rows.work)};
}

template <class K>
constexpr Sizes FloatSizes(int order) {
  using P = typename K::Part;
  constexpr Int64 e = 2 * sizeof(P);
  const Int64 n = Int64{1} << order;
  const Int64 header = sizeof(P) == 4 ? 152 : 160;
  // The sine table of a computed order, with the margin for aligning the init buffer.
  const Int64 sine = (sizeof(P) == 4 ? A64(n + 4) : A64(2 * n + 8)) + 64;
  if (order <= 5) return {header, 0, 0};
  if constexpr (!K::real) {
    if (order <= 10) return {192 + A64(n + 4) + A64(e * n + e), 0, 0};
    const Sizes large = LargeSizes<P>(order);
    return {192 + A64(n + 4) + large.spec, sine + large.init, large.work > 0 ? large.work + 64 : 0};
  } else {
    const Int64 h = n / 2;
    const Int64 real = sizeof(P) == 4 ? (order <= 18 ? 4 * n : 16 * (Int64{1} << (order - 12)) + 16384)
                                      : (order <= 17 ? 8 * n : 32 * (Int64{1} << (order - 11)) + 16384);
    if (order == 6) return {192 + (sizeof(P) == 4 ? 4 : 8) * n, 0, 0};
    if (order <= 11) return {192 + A64(h + 4) + A64(e * h + e) + real, order == 11 ? sine : 0, 0};
    const Sizes large = LargeSizes<P>(order - 1);
    return {192 + A64(h + 4) + large.spec + real, sine + large.init, large.work > 0 ? large.work + 64 : 0};
  }
}

/// The frame of every size query: the order, the pointers and the flag, in this order, then `sizes`, which fills in
/// the kind's sizes or refuses.
template <class Sizer>
StatusCode QuerySizes(int order, int flag, int* specBytes, int* initBytes, int* workBytes, Sizer sizes) {
  if (unsigned(order) > 30) return StatusOrderOutOfRange;
  if (!specBytes || !initBytes || !workBytes) return StatusNullPointer;
  if (!DecodeNorm(flag, 0).valid) return StatusBadNormFlag;
  Sizes result;
  if (StatusCode status = sizes(result)) return status;
  *specBytes = int(result.spec);
  *initBytes = int(result.init);
  *workBytes = int(result.work);
  return StatusOk;
}

template <class K>
StatusCode GetSize(int order, int flag, int /*hint*/, int* specBytes, int* initBytes, int* workBytes) {
  return QuerySizes(order, flag, specBytes, initBytes, workBytes, [order](Sizes& sizes) {
    if (order > K::limit) return StatusOrderOutOfRange;
    sizes = FloatSizes<K>(order);
    return StatusOk;
  });
}

// Table builders. Each writes at `at` and returns the first 64-byte boundary after what it wrote.

template <class P>
UInt8* NextTable(const void* end) {
  return AlignedAs<UInt8>(const_cast<void*>(end));
}

/// The quarter-wave sine table of order p >= 11 by the vector sine and cosine. No angle above π/4 is evaluated: the
/// upper half of the table comes from cosines of the complements.
template <class P>
UInt8* FillSine(int p, P* s) {
  const Int64 quarter = Int64{1} << (p - 2), eighth = quarter / 2;
  const Float64 step = 6.283185307179586 / Float64(Int64{1} << p);
  for (Int64 k = 0; k <= quarter; ++k) s[k] = P(Float64(k <= eighth ? k : quarter - k) * step);
  VecSin(s, s, int(eighth + 1));
  VecCos(s + eighth + 1, s + eighth + 1, int(quarter - eighth));
  return NextTable<P>(s + quarter + 1);
}

template <class P>
UInt8* FillRadix4Table(int p, SineTable<P> sine, UInt8* at) {
  P* table = reinterpret_cast<P*>(at);
  FillRadix4(p, sine, table);
  return NextTable<P>(table + Radix4TableValues(p));
}

/// w_n^k for k < n/4, n = 2^p.
template <class P>
UInt8* FillCombine(int p, SineTable<P> sine, UInt8* at) {
  P* table = reinterpret_cast<P*>(at);
  const Int64 count = (Int64{1} << p) / 4;
  for (Int64 k = 0; k < count; ++k) {
    const Complex<P> w = Twiddle(sine, p, k);
    table[2 * k] = w.re;
    table[2 * k + 1] = w.im;
  }
  return NextTable<P>(table + 2 * count);
}

/// One four-step level of order p and everything below it.
template <class P>
UInt8* FillFourStep(Spec<P>& spec, int p, SineTable<P> sine, int level, UInt8* at) {
  const int m = FourStepSplit<P>(p), q = p - m;
  if (q <= 10) {
    spec.radix4Twiddles.Set(reinterpret_cast<P*>(at));
    at = FillRadix4Table(q, sine, at);
  } else if (FourStepSplit<P>(q) != 0) {
    at = FillFourStep(spec, q, sine, level + 1, at);
  } else {
    spec.radix4Twiddles.Set(reinterpret_cast<P*>(at));
    at = FillRadix4Table(10, sine, at);
    spec.combineTwiddles.Set(reinterpret_cast<P*>(at));
    at = FillCombine(q, sine, at);
  }
  spec.columnTwiddles[std::min(level, 2)].Set(reinterpret_cast<P*>(at));
  at = FillRadix4Table(m, sine, at);
  spec.stepMultipliers[std::min(level, 2)].Set(reinterpret_cast<P*>(at));
  P* table = reinterpret_cast<P*>(at);
  const Int64 rows = Int64{1} << m, columns = Int64{1} << q, mask = (Int64{1} << p) - 1;
  // In the order of the column gather: four columns at a time, each row r in bit-reversed order.
  for (Int64 c0 = 0; c0 < columns; c0 += 4) {
    for (Int64 r = 0; r < rows; ++r) {
      Int64 reversed = 0;
      for (int b = 0; b < m; ++b) reversed |= ((r >> b) & 1) << (m - 1 - b);
      for (Int64 c = 0; c < 4; ++c) {
        const Complex<P> w = Twiddle(sine, p, ((c0 + c) * reversed) & mask);
        *table++ = w.re;
        *table++ = w.im;
      }
    }
  }
  spec.workBytes = std::max(spec.workBytes, Int32(4 * 2 * sizeof(P) * rows));
  return NextTable<P>(table);
}

/// The tables of a complex transform of order p >= 6 from the pair table on.
template <class P>
UInt8* FillComplexTables(Spec<P>& spec, int p, SineTable<P> sine, UInt8* at) {
  spec.bitRevPairs.Set(reinterpret_cast<Int32*>(at));
  at = FillBitRevPairs(p, reinterpret_cast<Int32*>(at));
  if (p <= 10) {
    spec.radix4Twiddles.Set(reinterpret_cast<P*>(at));
    return FillRadix4Table(p, sine, at);
  }
  if (FourStepSplit<P>(p) != 0) return FillFourStep(spec, p, sine, 0, at);
  spec.radix4Twiddles.Set(reinterpret_cast<P*>(at));
  at = FillRadix4Table(10, sine, at);
  spec.combineTwiddles.Set(reinterpret_cast<P*>(at));
  return FillCombine(p, sine, at);
}

/// The real post-processing (forward) or pre-processing (inverse) table of order p.
template <class P>
UInt8* FillRealTable(int p, SineTable<P> sine, bool forward, UInt8* at) {
  P* table = reinterpret_cast<P*>(at);
  const Int64 n = Int64{1} << p;
  if (p < TwoLevelOrder<P>) {
    for (Int64 k = 0; k < n / 4; ++k) {
      const Complex<P> w = Twiddle(sine, p, k);
      *table++ = forward ? P(0.5) * w.re : w.re;
      *table++ = forward ? P(0.5) + P(0.5) * w.im : w.im;
    }
  } else {
    for (Int64 k = 0; k < FineEntries<P>; ++k) {
      const Complex<P> w = Twiddle(sine, p, k);
      *table++ = w.re;
      *table++ = w.im;
    }
    for (Int64 j = 0; j < n / (4 * FineEntries<P>); ++j) {
      const Complex<P> w = Twiddle(sine, p, FineEntries<P> * j);
      *table++ = w.re;
      *table++ = w.im;
    }
  }
  return NextTable<P>(table);
}

// The frame of every kind's life cycle. A header starts with the kind word and has `order`, `hint`, `workBytes` and
// `madeByInitAlloc`.

/// The frame of every Init: the checks of `out`, the order and the memory, in this order; a zeroed header at the
/// first 64-byte boundary; `build`, which fills in the rest or refuses; and the kind word, written last. A refusal
/// leaves the kind word 0, so that no earlier context of this memory seems to survive.
template <class K, class Build>
StatusCode InitHeader(typename K::Header** out, bool orderInRange, int order, int hint, UInt8* specMem, Build build) {
  if (!out) return StatusNullPointer;
  if (!orderInRange) return StatusOrderOutOfRange;
  if (!specMem) return StatusNullPointer;
  auto& header = *AlignedAs<typename K::Header>(specMem);
  Zero(AsBytes(&header), sizeof header);
  header.order = order;
  header.hint = hint;
  if (StatusCode status = build(header)) return status;
  header.kind = K::kind;
  *out = &header;
  return StatusOk;
}

/// InitAlloc from a kind's size query and its Init: one block for the context, a temporary init buffer for the
/// duration of the call, and the mark by which Free releases the block.
template <auto getSize, auto init, class Header>
StatusCode AllocateAndInit(Header** out, int order, int flag, int hint) {
  if (!out) return StatusNullPointer;
  int specBytes, initBytes, workBytes;
  if (StatusCode status = getSize(order, flag, hint, &specBytes, &initBytes, &workBytes)) return status;
  Owned<UInt8> block(specBytes);
  if (!block) return StatusNoMemory;
  Owned<UInt8> scratch(initBytes > 0 ? initBytes : 0);
  if (initBytes > 0 && !scratch) return StatusNoMemory;
  Header* header;
  if (StatusCode status = init(&header, order, flag, hint, block.Get(), scratch.Get())) return status;
  header->madeByInitAlloc = 1;
  block.Release();
  *out = header;
  return StatusOk;
}

/// Any kind's Free.
template <class K>
StatusCode Free(typename K::Header* header) {
  if (!header) return StatusNullPointer;
  if (header->kind != K::kind) return StatusWrongContextKind;
  header->kind = KindNone;
  if (header->madeByInitAlloc == 1) vrkFree(header);
  return StatusOk;
}

/// Any kind's buffer query: the work bytes and the margin for aligning the caller's buffer, or 0 when none is used.
template <class K>
StatusCode GetBufSize(const typename K::Header* header, int* bytes) {
  if (!header || !bytes) return StatusNullPointer;
  if (header->kind != K::kind) return StatusWrongContextKind;
  *bytes = header->workBytes > 0 ? header->workBytes + 64 : 0;
  return StatusOk;
}

template <class K>
StatusCode Init(Spec<typename K::Part>** out, int order, int flag, int hint, UInt8* specMem, UInt8* initBuf) {
  using P = typename K::Part;
  const bool orderInRange = unsigned(order) <= 30 && order <= K::limit;
  return InitHeader<K>(out, orderInRange, order, hint, specMem, [&](Spec<P>& spec) {
    const Norm norm = DecodeNorm(flag, order);
    if (!norm.valid) return StatusBadNormFlag;
    spec.scaleForward = norm.forward;
    spec.scaleInverse = norm.inverse;
    spec.scale = P(norm.scale);
    if (order < 6) return StatusOk;
    SineTable<P> sine = Sine1024<P>();
    if (order >= 11) {
      if (!initBuf) return StatusNullPointer;
      P* s = AlignedAs<P>(initBuf);
      FillSine(order, s);
      sine = {s, order};
    }
    UInt8* at = AsBytes(&spec + 1);
    if constexpr (K::real) {
      at = order == 6 ? NextTable<P>(at) : FillComplexTables(spec, order - 1, sine, at);
      spec.realForwardTwiddles.Set(reinterpret_cast<P*>(at));
      at = FillRealTable(order, sine, true, at);
      spec.realInverseTwiddles.Set(reinterpret_cast<P*>(at));
      FillRealTable(order, sine, false, at);
    } else {
      FillComplexTables(spec, order, sine, at);
    }
    return StatusOk;
  });
}

template <class K>
StatusCode InitAlloc(Spec<typename K::Part>** out, int order, int flag, int hint) {
  return AllocateAndInit<GetSize<K>, Init<K>>(out, order, flag, hint);
}

// The forms of the exports, whose context pointer is the kind's header.

namespace detail {
template <class Header, class... Rest>
Header HeaderArgument(StatusCode (*)(Header, Rest...));
}  // namespace detail

/// An Init or InitAlloc export: `build` is the kind's Init or InitAlloc.
template <auto build, class Context, class... Args>
StatusCode BuildAs(Context** out, Args... args) {
  return build(reinterpret_cast<decltype(detail::HeaderArgument(build))>(out), args...);
}

/// The header of kind K behind a public context pointer.
template <class K, class Context>
auto* HeaderOf(Context* context) {
  using H = std::conditional_t<std::is_const_v<Context>, const typename K::Header, typename K::Header>;
  return reinterpret_cast<H*>(context);
}

template <class K, class Context>
StatusCode FreeAs(Context* context) {
  return Free<K>(HeaderOf<K>(context));
}

template <class K, class Context>
StatusCode GetBufSizeAs(const Context* context, int* bytes) {
  return GetBufSize<K>(HeaderOf<K>(context), bytes);
}

}  // namespace vrks::fft

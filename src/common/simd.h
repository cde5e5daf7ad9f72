// Vectors as wide as the compiler's target allows. They are the compiler's own vector types: arithmetic, comparisons,
// shifts, `?:`, `[]` and std::bit_cast work on them directly, with a scalar standing for every lane. A comparison gives
// a mask of 0 or -1 per lane. This header adds what the operators cannot say, and is the only place for intrinsics.
//
// A kernel must give the same bits at every width: lanes are independent outputs, never pieces of one floating sum.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "vrks/types.h"

// VRKS_MM(name) is the intrinsic of that name at the register's width.
#if defined(__AVX512BW__) && defined(__AVX512DQ__)
// GCC 12 warns of the deliberately undefined operands inside its own AVX-512 intrinsics.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop
#define VRKS_REGISTER_BYTES 64
#define VRKS_MM(name) _mm512_##name
#elif defined(__AVX2__)
#include <immintrin.h>
#define VRKS_REGISTER_BYTES 32
#define VRKS_MM(name) _mm256_##name
#else
#include <emmintrin.h>
#define VRKS_REGISTER_BYTES 16
#define VRKS_MM(name) _mm_##name
#endif

namespace vrks::simd {

inline constexpr size_t RegisterBytes = VRKS_REGISTER_BYTES;

/// How many T a register holds.
template <class T>
inline constexpr size_t Lanes = RegisterBytes / sizeof(T);

template <class T, size_t N>
struct VectorOf {
  using Type [[gnu::vector_size(sizeof(T) * N)]] = T;
};

/// N lanes of T: a whole register by default, and never more. Fewer than 16 bytes are slow on the 32-bit targets.
template <class T, size_t N = Lanes<T>>
using Vector = typename VectorOf<T, N>::Type;

using Floats = Vector<Float32>;
using Doubles = Vector<Float64>;
using Ints = Vector<Int32>;
using Shorts = Vector<Int16>;

template <class V>
concept IsVector = !std::is_class_v<V> && !std::is_pointer_v<V> && requires(V v) {
  v[0];
};

template <IsVector V>
using Lane = std::remove_cvref_t<decltype(std::declval<V>()[0])>;

template <IsVector V>
inline constexpr size_t LaneCount = sizeof(V) / sizeof(Lane<V>);

// Memory. No address needs to be aligned.

template <IsVector V>
[[gnu::always_inline]] inline V LoadAs(const void* src) {
  V v;
  std::memcpy(&v, src, sizeof v);
  return v;
}

/// A whole register of T.
template <class T>
[[gnu::always_inline]] inline Vector<T> Load(const T* src) {
  return LoadAs<Vector<T>>(src);
}

template <IsVector V>
[[gnu::always_inline]] inline void Store(void* dst, V v) {
  std::memcpy(dst, &v, sizeof v);
}

template <IsVector V>
[[gnu::always_inline]] inline V Broadcast(Lane<V> value) {
  return value - V{};  // Unlike a sum, this keeps the sign of a zero.
}

// Shuffles, at any width.

template <class Pick, IsVector V, size_t... I>
[[gnu::always_inline]] inline auto ShuffleLanes(V a, V b, std::index_sequence<I...>) {
  return __builtin_shufflevector(a, b, Pick{}(I, sizeof...(I))...);
}

/// Lane i of the result is lane pick(i, n) of a followed by b, n being the lane count. `pick` captures nothing.
template <IsVector V, class Pick>
[[gnu::always_inline]] inline V Shuffle(V a, V b, Pick /*pick*/) {
  return ShuffleLanes<Pick>(a, b, std::make_index_sequence<LaneCount<V>>{});
}

template <IsVector V>
[[gnu::always_inline]] inline V Reverse(V v) {
  return Shuffle(v, v, [](size_t i, size_t n) { return n - 1 - i; });
}

/// v1 v0 v3 v2 ...
template <IsVector V>
[[gnu::always_inline]] inline V SwapPairs(V v) {
  return Shuffle(v, v, [](size_t i, size_t) { return i ^ 1; });
}

/// a0 a2 ... b0 b2 ...: the real parts of interleaved complex data.
template <IsVector V>
[[gnu::always_inline]] inline V Evens(V a, V b) {
  return Shuffle(a, b, [](size_t i, size_t) { return 2 * i; });
}

/// a1 a3 ... b1 b3 ...
template <IsVector V>
[[gnu::always_inline]] inline V Odds(V a, V b) {
  return Shuffle(a, b, [](size_t i, size_t) { return 2 * i + 1; });
}

/// a0 b0 a1 b1 ... from the lower halves.
template <IsVector V>
[[gnu::always_inline]] inline V InterleaveLow(V a, V b) {
  return Shuffle(a, b, [](size_t i, size_t n) { return i / 2 + i % 2 * n; });
}

/// The same from the upper halves.
template <IsVector V>
[[gnu::always_inline]] inline V InterleaveHigh(V a, V b) {
  return Shuffle(a, b, [](size_t i, size_t n) { return n / 2 + i / 2 + i % 2 * n; });
}

/// Lanes of T in each 16 bytes of a register.
template <class T>
inline constexpr size_t BlockLanes = 16 / sizeof(T);

namespace detail {

/// Where lane i of the real parts finds its value in two registers of interleaved ones; the imaginary part is next.
template <class T>
constexpr size_t RealPartOfLane(size_t i, size_t n) {
  const size_t block = i / BlockLanes<T>, w = i % BlockLanes<T>, half = BlockLanes<T> / 2;
  return (w < half ? 0 : n) + block * BlockLanes<T> + 2 * (w % half);
}

/// Where lane i of the first register of interleaved parts finds its value in the real and imaginary registers.
template <class T>
constexpr size_t InterleavedPartOfLane(size_t i, size_t n) {
  return i / BlockLanes<T> * BlockLanes<T> + i % BlockLanes<T> / 2 + i % 2 * n;
}

}  // namespace detail

/// The real parts of two registers of interleaved complex data, and their imaginary parts, taken within each 16
/// bytes so that no value crosses a wider boundary: for Floats, a0 a2 b0 b2 and a1 a3 b1 b3 in the first 16 bytes.
/// With eight lanes, lanes 0 to 7 hold values 0, 1, 4, 5, 2, 3, 6, 7. JoinParts puts them back.
template <IsVector V>
[[gnu::always_inline]] inline void SplitParts(V a, V b, V& re, V& im) {
  re = Shuffle(a, b, [](size_t i, size_t n) { return detail::RealPartOfLane<Lane<V>>(i, n); });
  im = Shuffle(a, b, [](size_t i, size_t n) { return detail::RealPartOfLane<Lane<V>>(i, n) + 1; });
}

/// Which of the complex elements in two whole registers of interleaved parts SplitParts puts in lane i.
template <class T>
constexpr size_t ElementOfLane(size_t i) {
  return detail::RealPartOfLane<T>(i, Lanes<T>) / 2;
}

/// The parts interleaved again: the first half of the values in a, the second in b.
template <IsVector V>
[[gnu::always_inline]] inline void JoinParts(V re, V im, V& a, V& b) {
  a = Shuffle(re, im, [](size_t i, size_t n) { return detail::InterleavedPartOfLane<Lane<V>>(i, n); });
  b = Shuffle(re, im, [](size_t i, size_t n) {
    return detail::InterleavedPartOfLane<Lane<V>>(i, n) + BlockLanes<Lane<V>> / 2;
  });
}

/// Four registers as four rows of runs of G lanes (a complex point is a run of 2), K = LaneCount / G <= 4 runs to a
/// row, become their columns: read in turn, a b c d then hold run 0 of a, b, c and d, then run 1 of each, and so on.
/// With K = 4 that is the transposition of a 4 by 4 matrix of runs; with K = 1 nothing moves.
template <size_t G, IsVector V>
[[gnu::always_inline]] inline void TransposeRuns(V& a, V& b, V& c, V& d) {
  constexpr size_t K = LaneCount<V> / G;
  static_assert(K >= 1 && K <= 4 && K * G == LaneCount<V>);
  if constexpr (K >= 2) {
    // Runs 0 and 2 of a and b, then runs 1 and 3: pairs of runs that stay in their half of the register.
    const auto evens = [](size_t i, size_t n) { return (i / G / 2 * 2 + i / G % 2 * (n / G)) * G + i % G; };
    const auto odds = [](size_t i, size_t n) { return (i / G / 2 * 2 + 1 + i / G % 2 * (n / G)) * G + i % G; };
    const V ab0 = Shuffle(a, b, evens), ab1 = Shuffle(a, b, odds);
    const V cd0 = Shuffle(c, d, evens), cd1 = Shuffle(c, d, odds);
    if constexpr (K == 2) {
      a = ab0, b = cd0, c = ab1, d = cd1;
    } else {
      // Whole halves: the lower of the first operand, then the lower of the second (or the upper of each).
      const auto low = [](size_t i, size_t n) { return i < n / 2 ? i : i - n / 2 + n; };
      const auto high = [](size_t i, size_t n) { return i < n / 2 ? i + n / 2 : i + n; };
      a = Shuffle(ab0, cd0, low), b = Shuffle(ab1, cd1, low);
      c = Shuffle(ab0, cd0, high), d = Shuffle(ab1, cd1, high);
    }
  }
}

// Arithmetic on whole registers. Min and Max give b if either operand is a NaN.

/// The type in which the intrinsics take integers of any size.
using Bits = Vector<long long>;

inline Floats Min(Floats a, Floats b) { return VRKS_MM(min_ps)(a, b); }
inline Floats Max(Floats a, Floats b) { return VRKS_MM(max_ps)(a, b); }
inline Doubles Min(Doubles a, Doubles b) { return VRKS_MM(min_pd)(a, b); }
inline Doubles Max(Doubles a, Doubles b) { return VRKS_MM(max_pd)(a, b); }
inline Floats Sqrt(Floats v) { return VRKS_MM(sqrt_ps)(v); }
inline Doubles Sqrt(Doubles v) { return VRKS_MM(sqrt_pd)(v); }

/// The smaller and the larger lane of each pair, for integer lanes.
template <IsVector V>
requires std::integral<Lane<V>>
[[gnu::always_inline]] inline V Min(V a, V b) { return a < b ? a : b; }
template <IsVector V>
requires std::integral<Lane<V>>
[[gnu::always_inline]] inline V Max(V a, V b) { return a < b ? b : a; }

namespace detail {

/// The intrinsic for lanes of 8 or 16 bits, signed or not.
template <IsVector V, class Signed8, class Unsigned8, class Signed16, class Unsigned16>
[[gnu::always_inline]] inline V BySize(V a, V b, Signed8 s8, Unsigned8 u8, Signed16 s16, Unsigned16 u16) {
  using T = Lane<V>;
  static_assert(sizeof(T) <= 2);
  if constexpr (sizeof(T) == 1) {
    return V(std::is_signed_v<T> ? s8(Bits(a), Bits(b)) : u8(Bits(a), Bits(b)));
  } else {
    return V(std::is_signed_v<T> ? s16(Bits(a), Bits(b)) : u16(Bits(a), Bits(b)));
  }
}

}  // namespace detail

/// a + b and a - b limited to the range of the lanes, which have 8 or 16 bits.
template <IsVector V>
[[gnu::always_inline]] inline V AddSaturated(V a, V b) {
  return detail::BySize(
      a, b, [](Bits x, Bits y) { return Bits(VRKS_MM(adds_epi8)(x, y)); },
      [](Bits x, Bits y) { return Bits(VRKS_MM(adds_epu8)(x, y)); },
      [](Bits x, Bits y) { return Bits(VRKS_MM(adds_epi16)(x, y)); },
      [](Bits x, Bits y) { return Bits(VRKS_MM(adds_epu16)(x, y)); });
}
template <IsVector V>
[[gnu::always_inline]] inline V SubtractSaturated(V a, V b) {
  return detail::BySize(
      a, b, [](Bits x, Bits y) { return Bits(VRKS_MM(subs_epi8)(x, y)); },
      [](Bits x, Bits y) { return Bits(VRKS_MM(subs_epu8)(x, y)); },
      [](Bits x, Bits y) { return Bits(VRKS_MM(subs_epi16)(x, y)); },
      [](Bits x, Bits y) { return Bits(VRKS_MM(subs_epu16)(x, y)); });
}

/// The upper 16 bits of each exact product of 16-bit lanes; the lower ones are the wrapping product a * b.
template <IsVector V>
requires(sizeof(Lane<V>) == 2) [[gnu::always_inline]] inline V MultiplyHigh(V a, V b) {
  if constexpr (std::is_signed_v<Lane<V>>) {
    return V(VRKS_MM(mulhi_epi16)(Bits(a), Bits(b)));
  } else {
    return V(VRKS_MM(mulhi_epu16)(Bits(a), Bits(b)));
  }
}

/// a0·b0 + a1·b1, a2·b2 + a3·b3, ... of 16 bytes or a whole register of Int16. Wraps only when all four factors are
/// -32768.
template <IsVector V>
requires(std::same_as<Lane<V>, Int16>) [[gnu::always_inline]] inline auto MultiplyAddPairs(V a, V b) {
  using R = Vector<Int32, LaneCount<V> / 2>;
  if constexpr (sizeof(V) == 16) {
    using B = Vector<long long, 2>;
    return R(_mm_madd_epi16(B(a), B(b)));
  } else {
    static_assert(sizeof(V) == RegisterBytes);
    return R(VRKS_MM(madd_epi16)(Bits(a), Bits(b)));
  }
}

/// Whether any lane of a mask is set: of 16 bytes or a whole register.
template <IsVector Mask>
bool Any(Mask mask) {
  if constexpr (sizeof(Mask) == 16) {
    return _mm_movemask_epi8(Vector<long long, 2>(mask)) != 0;
  } else {
    static_assert(sizeof(Mask) == RegisterBytes);
#if VRKS_REGISTER_BYTES == 64
    return _mm512_movepi8_mask(Bits(mask)) != 0;
#else
    return VRKS_MM(movemask_epi8)(Bits(mask)) != 0;
#endif
  }
}

// Conversions of whole registers. Out of range and for a NaN, a conversion to Int32 gives INT32_MIN.

inline Floats ToFloats(Ints v) { return VRKS_MM(cvtepi32_ps)(Bits(v)); }
inline Ints TruncateToInts(Floats v) { return Ints(VRKS_MM(cvttps_epi32)(v)); }
inline Ints RoundToInts(Floats v) { return Ints(VRKS_MM(cvtps_epi32)(v)); }

/// A register's lanes at twice their size.
template <class V>
struct Halves {
  V low, high;
};

namespace detail {

// What the conversions to and from double take and give: half a register, which at 16 bytes is held in a whole one.
inline constexpr size_t HalfBytes = RegisterBytes == 16 ? 16 : RegisterBytes / 2;
template <class T>
using Half = Vector<T, HalfBytes / sizeof(T)>;

template <size_t First, IsVector V>
[[gnu::always_inline]] inline Half<Lane<V>> HalfFrom(V v) {
  const auto pick = [](size_t i, size_t) { return (First + i) % LaneCount<V>; };
  return ShuffleLanes<decltype(pick)>(v, v, std::make_index_sequence<LaneCount<Half<Lane<V>>>>{});
}

template <IsVector H>
[[gnu::always_inline]] inline Vector<Lane<H>> Join(H low, H high) {
  const auto pick = [](size_t i, size_t n) { return i < n / 2 ? i : i - n / 2 + LaneCount<H>; };
  return ShuffleLanes<decltype(pick)>(low, high, std::make_index_sequence<Lanes<Lane<H>>>{});
}

inline Doubles ToDoubles(Half<Float32> v) { return VRKS_MM(cvtps_pd)(v); }
inline Doubles ToDoubles(Half<Int32> v) { return VRKS_MM(cvtepi32_pd)(Half<long long>(v)); }

/// The packing instructions work within each 16 bytes of a register; this restores the order of the lanes.
inline Bits InOrder(Bits packed) {
  return Shuffle(packed, packed, [](size_t i, size_t n) { return i * 2 % n + i * 2 / n; });
}

}  // namespace detail

/// Exactly, from Floats or Ints.
template <IsVector V>
[[gnu::always_inline]] inline Halves<Doubles> ToDoubles(V v) {
  return {detail::ToDoubles(detail::HalfFrom<0>(v)), detail::ToDoubles(detail::HalfFrom<Lanes<Float64>>(v))};
}

inline Floats ToFloats(Doubles low, Doubles high) {
  return detail::Join<detail::Half<Float32>>(VRKS_MM(cvtpd_ps)(low), VRKS_MM(cvtpd_ps)(high));
}

inline Ints TruncateToInts(Doubles low, Doubles high) {
  return detail::Join(detail::Half<Int32>(VRKS_MM(cvttpd_epi32)(low)),
                      detail::Half<Int32>(VRKS_MM(cvttpd_epi32)(high)));
}

inline Ints RoundToInts(Doubles low, Doubles high) {
  return detail::Join(detail::Half<Int32>(VRKS_MM(cvtpd_epi32)(low)), detail::Half<Int32>(VRKS_MM(cvtpd_epi32)(high)));
}

/// Lanes<Float64> elements, as doubles.
inline Doubles LoadDoubles(const Float64* src) { return Load(src); }
inline Doubles LoadDoubles(const Float32* src) {
#if VRKS_REGISTER_BYTES == 16
  return _mm_cvtps_pd(Floats(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src))));
#else
  return detail::ToDoubles(LoadAs<detail::Half<Float32>>(src));
#endif
}

/// Lanes<Float64> elements, rounded to their type.
inline void StoreDoubles(Float64* dst, Doubles v) { Store(dst, v); }
inline void StoreDoubles(Float32* dst, Doubles v) {
  const auto rounded = VRKS_MM(cvtpd_ps)(v);
  std::memcpy(dst, &rounded, RegisterBytes / 2);
}

/// Integer lanes as the signed integers of twice their size, with the same values.
template <IsVector V>
[[gnu::always_inline]] inline auto Widen(V v) {
  constexpr size_t Size = sizeof(Lane<V>);
  using Wide = Vector<std::conditional_t<Size == 1, Int16, std::conditional_t<Size == 2, Int32, Int64>>>;
  V extension{};
  if constexpr (std::is_signed_v<Lane<V>>) extension = V(v < 0);
  return Halves<Wide>{Wide(InterleaveLow(v, extension)), Wide(InterleaveHigh(v, extension))};
}

/// The exact products of the Int32 lanes of a and b as Int64 lanes, in order: low holds those of the first half.
template <IsVector V>
requires(std::same_as<Lane<V>, Int32> && sizeof(V) == RegisterBytes)
    [[gnu::always_inline]] inline Halves<Vector<Int64>> MultiplyWide(V a, V b) {
  using W = Vector<Int64>;
  using U = Vector<UInt64>;
  // The instruction multiplies the even lanes; the odd ones are moved down into them.
  const Bits x = Bits(a), y = Bits(b), xOdd = Bits(U(a) >> 32), yOdd = Bits(U(b) >> 32);
#if VRKS_REGISTER_BYTES > 16
  // AVX2 and AVX-512 have the signed form.
  const W even = W(VRKS_MM(mul_epi32)(x, y)), odd = W(VRKS_MM(mul_epi32)(xOdd, yOdd));
#else
  // SSE2 multiplies them as unsigned. Modulo 2^64 the signed product is that less 2^32 times b where a < 0 and a
  // where b < 0, of which only the lower 32 bits matter.
  using Words = Vector<UInt32, LaneCount<V>>;
  const U correction = U(Words((a >> 31) & b) + Words((b >> 31) & a));
  const W even = W(U(VRKS_MM(mul_epu32)(x, y)) - (correction << 32));
  const W odd = W(U(VRKS_MM(mul_epu32)(xOdd, yOdd)) - (correction >> 32 << 32));
#endif
  return {InterleaveLow(even, odd), InterleaveHigh(even, odd)};
}

/// a0·b0 + a1·b1, a2·b2 + a3·b3, ... of Int32 lanes as Int64 lanes, or with Subtract a0·b0 - a1·b1, ...: exact, but
/// for the one sum 2^63 (all four factors -2^31), which wraps to -2^63.
template <bool Subtract = false, IsVector V>
requires(std::same_as<Lane<V>, Int32> && sizeof(V) == RegisterBytes)
    [[gnu::always_inline]] inline Vector<Int64> MultiplyAddPairs(V a, V b) {
  using W = Vector<Int64>;
  using U = Vector<UInt64>;
  // The instruction multiplies the even lanes; the odd ones are moved down into them.
  const Bits x = Bits(a), y = Bits(b), xOdd = Bits(U(a) >> 32), yOdd = Bits(U(b) >> 32);
#if VRKS_REGISTER_BYTES > 16
  const W even = W(VRKS_MM(mul_epi32)(x, y)), odd = W(VRKS_MM(mul_epi32)(xOdd, yOdd));
  return Subtract ? even - odd : even + odd;
#else
  // As in MultiplyWide: each signed product is the unsigned one less 2^32 times its correction, whose lower 32 bits
  // the even lanes of correction hold for the even product and the odd lanes for the odd one. Both corrections are
  // taken together, in the upper halves.
  using Words = Vector<UInt32, LaneCount<V>>;
  const U correction = U(Words((a >> 31) & b) + Words((b >> 31) & a));
  const U even = U(_mm_mul_epu32(x, y)), odd = U(_mm_mul_epu32(xOdd, yOdd));
  const U evenCorrection = correction << 32, oddCorrection = correction >> 32 << 32;
  return Subtract ? W((even - odd) - (evenCorrection - oddCorrection))
                  : W((even + odd) - (evenCorrection + oddCorrection));
#endif
}

/// Sixteen-byte vectors of four 32-bit lanes, the unit of the three-byte layout below at every width.
using Words = Vector<UInt32, 4>;

/// 16 integers of three bytes each, least significant first, from 48 bytes: four vectors of four lanes in order, each
/// value in the upper 24 bits of its lane, so that a shift right by 8 with or without the sign gives the value. Only
/// SSE2's byte shifts of whole 16-byte vectors and 64-bit shifts are used.
[[gnu::always_inline]] inline std::array<Words, 4> UnpackThreeBytes(const void* src) {
  using B = Vector<long long, 2>;
  const B a = LoadAs<B>(src), b = LoadAs<B>(static_cast<const char*>(src) + 16),
          c = LoadAs<B>(static_cast<const char*>(src) + 32);
  // Four values in the lower 12 bytes of each group.
  const B groups[4] = {a, _mm_or_si128(_mm_srli_si128(a, 12), _mm_slli_si128(b, 4)),
                       _mm_or_si128(_mm_srli_si128(b, 8), _mm_slli_si128(c, 8)), _mm_srli_si128(c, 4)};
  std::array<Words, 4> words;
  for (size_t k = 0; k < 4; ++k) {
    // Two values in each 64-bit half, at bits 0 and 24, moved to bits 8 and 40.
    const Vector<UInt64, 2> pairs = Vector<UInt64, 2>(_mm_unpacklo_epi64(groups[k], _mm_srli_si128(groups[k], 6)));
    const auto low = Broadcast<Vector<UInt64, 2>>(0xFFFFFFFF);
    words[k] = Words(((pairs << 8) & low) | ((pairs << 16) & ~low));
  }
  return words;
}

/// The lower 24 bits of the 16 lanes of four vectors, in order, as 48 bytes of three-byte integers.
[[gnu::always_inline]] inline void PackThreeBytes(void* dst, const std::array<Words, 4>& words) {
  using B = Vector<long long, 2>;
  B groups[4];
  for (size_t k = 0; k < 4; ++k) {
    // The two values of each 64-bit half at bits 0 and 24, then the upper half's six bytes after the lower's.
    const Vector<UInt64, 2> pairs = Vector<UInt64, 2>(words[k]);
    const B packed = B((pairs & 0xFFFFFF) | ((pairs >> 8) & (UInt64{0xFFFFFF} << 24)));
    const B lower = B(Vector<UInt64, 2>{0xFFFFFFFFFFFF, 0});
    groups[k] = (packed & lower) | (_mm_srli_si128(packed, 2) & ~lower & B{-1, 0xFFFFFFFF});
  }
  Store(dst, B(_mm_or_si128(groups[0], _mm_slli_si128(groups[1], 12))));
  Store(static_cast<char*>(dst) + 16, B(_mm_or_si128(_mm_srli_si128(groups[1], 4), _mm_slli_si128(groups[2], 8))));
  Store(static_cast<char*>(dst) + 32, B(_mm_or_si128(_mm_srli_si128(groups[2], 8), _mm_slli_si128(groups[3], 4))));
}

namespace detail {

/// pack(low, high) by the 16-byte instruction narrow for 16-byte vectors, or by the register's, wide, in order.
template <class R, IsVector V, class Narrow, class Wide>
[[gnu::always_inline]] inline R Packed(V low, V high, Narrow narrow, Wide wide) {
  if constexpr (sizeof(V) == 16) {
    using B = Vector<long long, 2>;
    return R(narrow(B(low), B(high)));
  } else {
    static_assert(sizeof(V) == RegisterBytes);
    return R(InOrder(wide(Bits(low), Bits(high))));
  }
}

}  // namespace detail

/// Two vectors of Shorts or Ints, of 16 bytes or a whole register each, as one of T, an integer of half their size,
/// with saturation. NonNegative says that no lane is negative, which saves a step for UInt16.
template <class T, bool NonNegative = false, IsVector V>
[[gnu::always_inline]] inline Vector<T, 2 * LaneCount<V>> PackSaturated(V low, V high) {
  static_assert(sizeof(Lane<V>) == 2 * sizeof(T));
  using R = Vector<T, 2 * LaneCount<V>>;
  if constexpr (std::same_as<T, UInt8>) {
    return detail::Packed<R>(
        low, high, [](auto a, auto b) { return _mm_packus_epi16(a, b); },
        [](auto a, auto b) { return VRKS_MM(packus_epi16)(a, b); });
  } else if constexpr (std::same_as<T, Int8>) {
    return detail::Packed<R>(
        low, high, [](auto a, auto b) { return _mm_packs_epi16(a, b); },
        [](auto a, auto b) { return VRKS_MM(packs_epi16)(a, b); });
  } else if constexpr (std::same_as<T, Int16>) {
    return detail::Packed<R>(
        low, high, [](auto a, auto b) { return _mm_packs_epi32(a, b); },
        [](auto a, auto b) { return VRKS_MM(packs_epi32)(a, b); });
  } else {
    // SSE2 has no unsigned form: move the range onto the signed one and back.
    if constexpr (NonNegative) {
      return R(PackSaturated<Int16>(low - 0x8000, high - 0x8000)) ^ 0x8000;
    } else {
      return R(PackSaturated<Int16>((low & (low > 0)) - 0x8000, (high & (high > 0)) - 0x8000)) ^ 0x8000;
    }
  }
}

}  // namespace vrks::simd

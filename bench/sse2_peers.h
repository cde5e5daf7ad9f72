// The pieces of the plain SSE2 loops that the integer forms are held against: what a user who wants the same bits
// would write by hand, region by region of the scale factor.
#pragma once

#include <emmintrin.h>

#include <string>

#include "common/rounding.h"
#include "harness.h"

namespace vrks::bench::sse2 {

using V = __m128i;

inline V Load(const void* p) { return _mm_loadu_si128(static_cast<const V*>(p)); }
inline void Store(void* p, V v) { _mm_storeu_si128(static_cast<V*>(p), v); }

/// dst gets body(k), the k-th 16 bytes of results, for n elements of T (a multiple of 32 bytes); two registers a
/// step, which takes the loop's own work off the critical path.
template <class T, class Body>
void Loop(T* dst, int n, Body body) {
  const int registers = Opaque(n) * int(sizeof(T)) / 16;
  for (int k = 0; k < registers; k += 2) {
    const V first = body(k), second = body(k + 1);
    Store(dst + k * int(16 / sizeof(T)), first);
    Store(dst + (k + 1) * int(16 / sizeof(T)), second);
  }
}

/// The k-th 16 bytes of an array.
template <class T>
V At(const T* p, int k) {
  return Load(p + k * int(16 / sizeof(T)));
}

/// 16-bit lanes as two registers of Int32.
inline void Widen16(V v, V& low, V& high) {
  low = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
  high = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
}
inline void WidenUnsigned16(V v, V& low, V& high) {
  low = _mm_unpacklo_epi16(v, _mm_setzero_si128());
  high = _mm_unpackhi_epi16(v, _mm_setzero_si128());
}

/// The exact products of 16-bit lanes as Int32 (or UInt32 with Unsigned).
template <bool Unsigned = false>
void Products16(V x, V y, V& low, V& high) {
  const V lo = _mm_mullo_epi16(x, y), hi = Unsigned ? _mm_mulhi_epu16(x, y) : _mm_mulhi_epi16(x, y);
  low = _mm_unpacklo_epi16(lo, hi);
  high = _mm_unpackhi_epi16(lo, hi);
}

/// v / 2^bits rounded half to even, where v + 2^(bits - 1) does not overflow.
struct RoundEven32 {
  explicit RoundEven32(int bits)
      : count(_mm_cvtsi32_si128(bits)), bias(_mm_set1_epi32((1 << (bits - 1)) - 1)), one(_mm_set1_epi32(1)) {}
  V operator()(V v) const {
    return _mm_sra_epi32(_mm_add_epi32(_mm_add_epi32(v, bias), _mm_and_si128(_mm_sra_epi32(v, count), one)), count);
  }
  V Unsigned(V v) const {
    return _mm_srl_epi32(_mm_add_epi32(_mm_add_epi32(v, bias), _mm_and_si128(_mm_srl_epi32(v, count), one)), count);
  }
  V count, bias, one;
};

/// The same for any v, in lanes of 32 or 16 bits.
template <int LaneBits>
struct RoundEvenExact {
  explicit RoundEvenExact(int bits)
      : count(_mm_cvtsi32_si128(bits)),
        countLess1(_mm_cvtsi32_si128(bits - 1)),
        rest(LaneBits == 32 ? _mm_set1_epi32((1 << (bits - 1)) - 1) : _mm_set1_epi16(short((1 << (bits - 1)) - 1))),
        one(LaneBits == 32 ? _mm_set1_epi32(1) : _mm_set1_epi16(1)) {}
  V operator()(V v) const {
    const V zero = _mm_setzero_si128();
    if constexpr (LaneBits == 32) {
      const V floor = _mm_sra_epi32(v, count), half = _mm_and_si128(_mm_sra_epi32(v, countLess1), one);
      const V below = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(v, rest), zero), one);
      return _mm_add_epi32(floor, _mm_and_si128(half, _mm_or_si128(below, floor)));
    } else {
      const V floor = _mm_sra_epi16(v, count), half = _mm_and_si128(_mm_sra_epi16(v, countLess1), one);
      const V below = _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(v, rest), zero), one);
      return _mm_add_epi16(floor, _mm_and_si128(half, _mm_or_si128(below, floor)));
    }
  }
  V count, countLess1, rest, one;
};

/// Int16 lanes already saturated, times 2^bits with saturation, for bits from 1 to 14; with Limit = 127, the same
/// for the Int8 range held in Int16 lanes.
struct ShiftLeft16 {
  explicit ShiftLeft16(int bits, int limit = 32767)
      : count(_mm_cvtsi32_si128(bits)),
        high(_mm_set1_epi16(short(limit >> bits))),
        low(_mm_set1_epi16(short(-(limit + 1) >> bits))),
        fill(_mm_set1_epi16(short((1 << bits) - 1))) {}
  V operator()(V s) const {
    const V over = _mm_cmpgt_epi16(s, high);
    return _mm_or_si128(_mm_sll_epi16(_mm_min_epi16(_mm_max_epi16(s, low), high), count), _mm_and_si128(over, fill));
  }
  V count, high, low, fill;
};

/// The limits of Int16 by the sign of each lane, and 0 for 0.
inline V SignLimits16(V s) {
  const V zero = _mm_setzero_si128();
  return _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi16(s, zero), _mm_set1_epi16(32767)),
                      _mm_and_si128(_mm_cmpgt_epi16(zero, s), _mm_set1_epi16(-32768)));
}

/// UInt32 lanes below 2^31 as UInt16 with saturation.
inline V PackUnsigned32(V low, V high) {
  const V bias = _mm_set1_epi32(32768);
  return _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(low, bias), _mm_sub_epi32(high, bias)), _mm_set1_epi16(-32768));
}

/// The exact products of Int32 lanes as Int64 ones: even holds those of lanes 0 and 2, odd those of 1 and 3. SSE2
/// multiplies unsigned lanes; the signed product is that less 2^32 times y where x < 0 and x where y < 0.
inline void Products32(V x, V y, V& even, V& odd) {
  const V correction = _mm_add_epi32(_mm_and_si128(_mm_srai_epi32(x, 31), y), _mm_and_si128(_mm_srai_epi32(y, 31), x));
  even = _mm_sub_epi64(_mm_mul_epu32(x, y), _mm_slli_epi64(correction, 32));
  odd = _mm_sub_epi64(_mm_mul_epu32(_mm_srli_epi64(x, 32), _mm_srli_epi64(y, 32)),
                      _mm_and_si128(correction, _mm_set_epi32(-1, 0, -1, 0)));
}

/// Two registers of Int64 lanes saturated to Int32, in order.
inline V Saturated64InOrder(V a, V b) {
  const auto pick = [](V x, V y, int order) {
    return _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(x), _mm_castsi128_ps(y), order));
  };
  const V low = pick(a, b, _MM_SHUFFLE(2, 0, 2, 0)), high = pick(a, b, _MM_SHUFFLE(3, 1, 3, 1));
  const V fits = _mm_cmpeq_epi32(high, _mm_srai_epi32(low, 31));
  const V limit = _mm_xor_si128(_mm_srai_epi32(high, 31), _mm_set1_epi32(0x7FFFFFFF));
  return _mm_or_si128(_mm_and_si128(fits, low), _mm_andnot_si128(fits, limit));
}

/// Int64 lanes of even and odd, as Products32 gives them, saturated to Int32 in order.
inline V Saturated64(V even, V odd) {
  return _mm_shuffle_epi32(Saturated64InOrder(even, odd), _MM_SHUFFLE(3, 1, 2, 0));
}

/// Int64 lanes shifted right arithmetically: SSE2 shifts them only without the sign.
inline V ShiftRight64(V v, V count) {
  const V sign = _mm_shuffle_epi32(_mm_srai_epi32(v, 31), _MM_SHUFFLE(3, 3, 1, 1));
  return _mm_xor_si128(_mm_srl_epi64(_mm_xor_si128(v, sign), count), sign);
}

/// The same as RoundEven64 for any v: the quotient rounded down, and one more where the first bit shifted out is set
/// and any later one or the quotient's lowest bit is.
struct RoundEvenExact64 {
  explicit RoundEvenExact64(int bits)
      : count(_mm_cvtsi32_si128(bits)),
        countLess1(_mm_cvtsi32_si128(bits - 1)),
        rest(_mm_set1_epi64x((Int64{1} << (bits - 1)) - 1)),
        one(_mm_set1_epi64x(1)) {}
  V operator()(V v) const {
    const V floor = ShiftRight64(v, count), half = _mm_and_si128(_mm_srl_epi64(v, countLess1), one);
    const V below = _mm_and_si128(v, rest);
    const V any = _mm_srli_epi64(_mm_or_si128(below, _mm_sub_epi64(_mm_setzero_si128(), below)), 63);
    return _mm_add_epi64(floor, _mm_and_si128(half, _mm_or_si128(any, floor)));
  }
  V count, countLess1, rest, one;
};

/// Int64 lanes divided by 2^bits, rounded half to even, where v + 2^(bits - 1) does not overflow.
struct RoundEven64 {
  explicit RoundEven64(int bits)
      : count(_mm_cvtsi32_si128(bits)), bias(_mm_set1_epi64x((Int64{1} << (bits - 1)) - 1)), one(_mm_set1_epi64x(1)) {}
  V operator()(V v) const {
    return ShiftRight64(_mm_add_epi64(_mm_add_epi64(v, bias), _mm_and_si128(_mm_srl_epi64(v, count), one)), count);
  }
  V count, bias, one;
};

/// 1 in the Int64 lanes that are not 0, and 0 in the others.
inline V NonZero64(V v) { return _mm_srli_epi64(_mm_or_si128(v, _mm_sub_epi64(_mm_setzero_si128(), v)), 63); }

/// y + x of Int64 lanes with saturation, or of UInt64 lanes with Unsigned.
template <bool Unsigned = false>
V AddSaturated64(V x, V y) {
  const V sum = _mm_add_epi64(y, x);
  if constexpr (Unsigned) {
    const V carry = _mm_or_si128(_mm_and_si128(x, y), _mm_andnot_si128(sum, _mm_or_si128(x, y)));
    return _mm_or_si128(sum, _mm_sub_epi64(_mm_setzero_si128(), _mm_srli_epi64(carry, 63)));
  } else {
    const auto sign = [](V v) { return _mm_shuffle_epi32(_mm_srai_epi32(v, 31), _MM_SHUFFLE(3, 3, 1, 1)); };
    const V overflowed = sign(_mm_and_si128(_mm_xor_si128(x, sum), _mm_xor_si128(y, sum)));
    const V limit = _mm_xor_si128(sign(y), _mm_set1_epi64x(Highest<Int64>));
    return _mm_or_si128(_mm_andnot_si128(overflowed, sum), _mm_and_si128(overflowed, limit));
  }
}

/// (y + x) / 2^bits of Int64 lanes, or UInt64 ones with Unsigned, rounded half to even, for bits from 1 to 64: the
/// sum is 2h + l, h the halves summed with what both lose, and the bits below the first one shifted out are those
/// of the wrapped sum.
template <bool Unsigned = false>
struct ScaledSum64 {
  explicit ScaledSum64(int bits)
      : count(_mm_cvtsi32_si128(bits - 1)), rest(_mm_set1_epi64x(Int64((UInt64{1} << (bits - 1)) - 1))) {}
  V operator()(V x, V y) const {
    const V one = _mm_set1_epi64x(1), count1 = _mm_cvtsi32_si128(1);
    const auto halve = [&](V v) { return Unsigned ? _mm_srli_epi64(v, 1) : ShiftRight64(v, count1); };
    const V h = _mm_add_epi64(_mm_add_epi64(halve(x), halve(y)), _mm_and_si128(_mm_and_si128(x, y), one));
    const V wrapped = _mm_add_epi64(x, y);
    const V floor = Unsigned ? _mm_srl_epi64(h, count) : ShiftRight64(h, count);
    const V half = _mm_and_si128(_mm_srl_epi64(wrapped, count), one);
    const V below = NonZero64(_mm_and_si128(wrapped, rest));
    return _mm_add_epi64(floor, _mm_and_si128(half, _mm_or_si128(below, floor)));
  }
  V count, rest;
};

/// Int64 lanes, or UInt64 ones with Unsigned, already saturated, times 2^bits with saturation, for bits from 1 to
/// the digits less one: the value stays where the bits shifted out and the first one kept all equal its sign.
template <bool Unsigned = false>
struct ShiftLeft64 {
  explicit ShiftLeft64(int bits)
      : count(_mm_cvtsi32_si128(bits)), outCount(_mm_cvtsi32_si128(Unsigned ? 64 - bits : 63 - bits)) {}
  V operator()(V s) const {
    const V sign = Unsigned ? _mm_setzero_si128() : _mm_shuffle_epi32(_mm_srai_epi32(s, 31), _MM_SHUFFLE(3, 3, 1, 1));
    const V zero = _mm_cmpeq_epi32(_mm_srl_epi64(_mm_xor_si128(s, sign), outCount), _mm_setzero_si128());
    const V fits = _mm_and_si128(zero, _mm_shuffle_epi32(zero, _MM_SHUFFLE(2, 3, 0, 1)));
    const V limit = _mm_xor_si128(sign, Unsigned ? _mm_set1_epi32(-1) : _mm_set1_epi64x(Highest<Int64>));
    return _mm_or_si128(_mm_and_si128(fits, _mm_sll_epi64(s, count)), _mm_andnot_si128(fits, limit));
  }
  V count, outCount;
};

/// The limits of Int64 by the sign of each lane, and 0 for 0.
inline V SignLimits64(V s) {
  const V zero = _mm_cmpeq_epi32(s, _mm_setzero_si128());
  const V nonZero =
      _mm_andnot_si128(_mm_and_si128(zero, _mm_shuffle_epi32(zero, _MM_SHUFFLE(2, 3, 0, 1))), _mm_set1_epi32(-1));
  const V sign = _mm_shuffle_epi32(_mm_srai_epi32(s, 31), _MM_SHUFFLE(3, 3, 1, 1));
  return _mm_and_si128(nonZero, _mm_xor_si128(sign, _mm_set1_epi64x(Highest<Int64>)));
}

/// The parts of complex products of interleaved Int16 values as Int32, re = ar·br - ai·bi and im = ar·bi + ai·br,
/// with the one imaginary part of 2^31 held as 2^31 - 1.
inline void ComplexProducts16(V x, V y, V& re, V& im) {
  const V reals = _mm_set1_epi32(0xFFFF);
  re = _mm_sub_epi32(_mm_madd_epi16(x, _mm_and_si128(y, reals)), _mm_madd_epi16(x, _mm_andnot_si128(reals, y)));
  const V swapped = _mm_shufflehi_epi16(_mm_shufflelo_epi16(y, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1));
  const V wrapped = _mm_madd_epi16(x, swapped);
  im = _mm_xor_si128(wrapped, _mm_cmpeq_epi32(wrapped, _mm_set1_epi32(Lowest<Int32>)));
}

/// The same products as Int16 parts: saturated with bits 0, else rounded first.
inline V ComplexProducts16(V x, V y, int bits) {
  V re, im;
  ComplexProducts16(x, y, re, im);
  V low = _mm_unpacklo_epi32(re, im), high = _mm_unpackhi_epi32(re, im);
  if (bits != 0) {
    const RoundEvenExact<32> round(bits);
    low = round(low), high = round(high);
  }
  return _mm_packs_epi32(low, high);
}

/// The parts of complex products of interleaved Int32 values as Int64 lanes, re = ar·br - ai·bi and im = ar·bi +
/// ai·br of both elements, with the one imaginary part of 2^63 held as 2^63 - 1. As in Products32, each signed
/// product is the unsigned one less 2^32 times a correction, here taken for both products of a part at once.
inline void ComplexProducts32(V x, V y, V& re, V& im) {
  const V xOdd = _mm_srli_epi64(x, 32), yOdd = _mm_srli_epi64(y, 32), xSign = _mm_srai_epi32(x, 31);
  const V swapped = _mm_shuffle_epi32(y, _MM_SHUFFLE(2, 3, 0, 1)), upper = _mm_set_epi32(-1, 0, -1, 0);
  const V c = _mm_add_epi32(_mm_and_si128(xSign, y), _mm_and_si128(_mm_srai_epi32(y, 31), x));
  const V d = _mm_add_epi32(_mm_and_si128(xSign, swapped), _mm_and_si128(_mm_srai_epi32(swapped, 31), x));
  const V reCorrection = _mm_sub_epi32(_mm_slli_epi64(c, 32), _mm_and_si128(c, upper));
  const V imCorrection = _mm_add_epi32(_mm_slli_epi64(d, 32), _mm_and_si128(d, upper));
  re = _mm_sub_epi64(_mm_sub_epi64(_mm_mul_epu32(x, y), _mm_mul_epu32(xOdd, yOdd)), reCorrection);
  const V wrapped = _mm_sub_epi64(_mm_add_epi64(_mm_mul_epu32(x, yOdd), _mm_mul_epu32(xOdd, y)), imCorrection);
  im = _mm_sub_epi64(wrapped, _mm_srli_epi64(_mm_cmpeq_epi32(wrapped, _mm_set1_epi32(Lowest<Int32>)), 63));
}

// Three-byte integers, four to the lower 12 bytes of a register.

/// The four values of a group, each in the upper 24 bits of its lane.
inline V UnpackGroup(V group) {
  const V pairs = _mm_unpacklo_epi64(group, _mm_srli_si128(group, 6)), low = _mm_set_epi32(0, -1, 0, -1);
  return _mm_or_si128(_mm_and_si128(_mm_slli_epi64(pairs, 8), low), _mm_andnot_si128(low, _mm_slli_epi64(pairs, 16)));
}

/// each(k, values) for the k-th 4 of every 16 elements at src, n a multiple of 16.
template <class Each>
void ReadGroups(const UInt8* src, int n, Each each) {
  for (int i = 0; i < Opaque(n); i += 16) {
    const V a = Load(src + 3 * i), b = Load(src + 3 * i + 16), c = Load(src + 3 * i + 32);
    each(i / 4, UnpackGroup(a));
    each(i / 4 + 1, UnpackGroup(_mm_or_si128(_mm_srli_si128(a, 12), _mm_slli_si128(b, 4))));
    each(i / 4 + 2, UnpackGroup(_mm_or_si128(_mm_srli_si128(b, 8), _mm_slli_si128(c, 8))));
    each(i / 4 + 3, UnpackGroup(_mm_srli_si128(c, 4)));
  }
}

/// The lower 24 bits of four lanes in the lower 12 bytes, and 0 above.
inline V PackGroup(V values) {
  const V packed = _mm_or_si128(_mm_and_si128(values, _mm_set1_epi64x(0xFFFFFF)),
                                _mm_and_si128(_mm_srli_epi64(values, 8), _mm_set1_epi64x(0xFFFFFF000000)));
  return _mm_or_si128(_mm_and_si128(packed, _mm_set_epi32(0, 0, 0xFFFF, -1)),
                      _mm_and_si128(_mm_srli_si128(packed, 2), _mm_set_epi32(0, -1, static_cast<int>(0xFFFF0000), 0)));
}

/// dst gets the values of group(k), four elements each, for n elements, a multiple of 16.
template <class Group>
void WriteGroups(UInt8* dst, int n, Group group) {
  for (int i = 0; i < Opaque(n); i += 16) {
    const V g0 = PackGroup(group(i / 4)), g1 = PackGroup(group(i / 4 + 1));
    const V g2 = PackGroup(group(i / 4 + 2)), g3 = PackGroup(group(i / 4 + 3));
    Store(dst + 3 * i, _mm_or_si128(g0, _mm_slli_si128(g1, 12)));
    Store(dst + 3 * i + 16, _mm_or_si128(_mm_srli_si128(g1, 4), _mm_slli_si128(g2, 8)));
    Store(dst + 3 * i + 32, _mm_or_si128(_mm_srli_si128(g2, 8), _mm_slli_si128(g3, 4)));
  }
}

/// y + x and y - x of Int32 lanes with saturation: the wrapped result, and the limit on the side of y in the lanes
/// that overflowed, whose sign differs from that of both terms (y and -x for a difference).
inline V AddSaturated32(V x, V y) {
  const V sum = _mm_add_epi32(y, x);
  const V overflowed = _mm_srai_epi32(_mm_and_si128(_mm_xor_si128(x, sum), _mm_xor_si128(y, sum)), 31);
  const V limit = _mm_xor_si128(_mm_srai_epi32(y, 31), _mm_set1_epi32(Highest<Int32>));
  return _mm_or_si128(_mm_andnot_si128(overflowed, sum), _mm_and_si128(overflowed, limit));
}
inline V SubtractSaturated32(V x, V y) {
  const V difference = _mm_sub_epi32(y, x);
  const V overflowed = _mm_srai_epi32(_mm_and_si128(_mm_xor_si128(x, y), _mm_xor_si128(y, difference)), 31);
  const V limit = _mm_xor_si128(_mm_srai_epi32(y, 31), _mm_set1_epi32(Highest<Int32>));
  return _mm_or_si128(_mm_andnot_si128(overflowed, difference), _mm_and_si128(overflowed, limit));
}

/// y + x or y - x of Int32 lanes as 2h + l, which needs 33 bits: h, the halves summed (or subtracted) in 32 bits with
/// what halving loses, and l, the bit lost.
struct Halved32 {
  static Halved32 Sum(V x, V y) {
    const V one = _mm_set1_epi32(1);
    return {_mm_add_epi32(_mm_add_epi32(_mm_srai_epi32(x, 1), _mm_srai_epi32(y, 1)),
                          _mm_and_si128(_mm_and_si128(x, y), one)),
            _mm_and_si128(_mm_xor_si128(x, y), one)};
  }
  static Halved32 Difference(V x, V y) {
    const V one = _mm_set1_epi32(1);
    return {_mm_sub_epi32(_mm_sub_epi32(_mm_srai_epi32(y, 1), _mm_srai_epi32(x, 1)),
                          _mm_and_si128(_mm_andnot_si128(y, x), one)),
            _mm_and_si128(_mm_xor_si128(x, y), one)};
  }

  /// At scale factor 1, rounded half to even: h, and 1 more where l and h are odd. With Limited, that carry is not
  /// added to h = 2^31 - 1, which saturates; only a difference reaches it with l set.
  template <bool Limited>
  V Halved() const {
    V carry = _mm_and_si128(l, h);
    if (Limited) carry = _mm_andnot_si128(_mm_cmpeq_epi32(h, _mm_set1_epi32(Highest<Int32>)), carry);
    return _mm_add_epi32(h, carry);
  }

  /// At bits from 2 to 32, rounded half to even.
  V Scaled(int bits) const {
    const V one = _mm_set1_epi32(1);
    const V floor = _mm_sra_epi32(h, _mm_cvtsi32_si128(bits - 1));
    const V half = _mm_and_si128(_mm_sra_epi32(h, _mm_cvtsi32_si128(bits - 2)), one);
    const V below = _mm_or_si128(
        _mm_andnot_si128(
            _mm_cmpeq_epi32(_mm_and_si128(h, _mm_set1_epi32(int((1u << (bits - 2)) - 1))), _mm_setzero_si128()), one),
        l);
    return _mm_add_epi32(floor, _mm_and_si128(half, _mm_or_si128(below, floor)));
  }

  V h, l;
};

/// Int32 lanes limited to low..high, by comparisons, which is all SSE2 has for them.
inline V Limited32(V x, V low, V high) {
  const V over = _mm_cmpgt_epi32(x, high), under = _mm_cmpgt_epi32(low, x);
  return _mm_or_si128(_mm_andnot_si128(_mm_or_si128(over, under), x),
                      _mm_or_si128(_mm_and_si128(over, high), _mm_and_si128(under, low)));
}

// The integer divisions through double precision: 16-bit lanes to doubles and back, the biased rounding with the
// single tie test, and the rounding to single precision that some rules take first.

/// Int32 lanes as two registers of doubles.
inline void ToDoubles(V v, __m128d& low, __m128d& high) {
  low = _mm_cvtepi32_pd(v);
  high = _mm_cvtepi32_pd(_mm_unpackhi_epi64(v, v));
}

/// y = (q + offset) + 0.5 for four lanes in two registers, truncated to n, less one where n is odd and y in single
/// precision equals n; then less the offset.
template <int Offset>
V BiasedRound(__m128d q0, __m128d q1) {
  const __m128d half = _mm_set1_pd(0.5);
  __m128d y0 = q0, y1 = q1;
  if (Offset != 0) y0 = _mm_add_pd(y0, _mm_set1_pd(Offset)), y1 = _mm_add_pd(y1, _mm_set1_pd(Offset));
  y0 = _mm_add_pd(y0, half), y1 = _mm_add_pd(y1, half);
  const V n = _mm_unpacklo_epi64(_mm_cvttpd_epi32(y0), _mm_cvttpd_epi32(y1));
  const __m128 single = _mm_movelh_ps(_mm_cvtpd_ps(y0), _mm_cvtpd_ps(y1));
  const V tie = _mm_castps_si128(_mm_cmpeq_ps(single, _mm_cvtepi32_ps(n)));
  return _mm_sub_epi32(_mm_sub_epi32(n, _mm_set1_epi32(Offset)),
                       _mm_and_si128(_mm_and_si128(n, tie), _mm_set1_epi32(1)));
}

/// Four doubles rounded to single precision and limited to [low, high].
inline void ThroughSingle(__m128d& q0, __m128d& q1, float low, float high) {
  __m128 s = _mm_movelh_ps(_mm_cvtpd_ps(q0), _mm_cvtpd_ps(q1));
  s = _mm_min_ps(_mm_max_ps(s, _mm_set1_ps(low)), _mm_set1_ps(high));
  q0 = _mm_cvtps_pd(s);
  q1 = _mm_cvtps_pd(_mm_movehl_ps(s, s));
}

/// The nearest integers to the roots of re² + im² of the four pairs of interleaved Int16 parts in v, times factor,
/// limited to 32767, in Int32 lanes: the exact sum by madd (which wraps only 2^31, to -2^31, set right by the absolute
/// value), the double root, and the rounding by adding and taking away 2^52.
inline V NearestRoots16(V v, __m128d factor) {
  const V sums = _mm_madd_epi16(v, v);
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
  const auto root = [&](V s) {
    const __m128d d = _mm_and_pd(_mm_cvtepi32_pd(s), magnitude);
    const __m128d shift = _mm_set1_pd(4503599627370496.0);
    const __m128d r = _mm_min_pd(_mm_mul_pd(_mm_sqrt_pd(d), factor), _mm_set1_pd(32767.0));
    return _mm_cvttpd_epi32(_mm_sub_pd(_mm_add_pd(r, shift), shift));
  };
  return _mm_unpacklo_epi64(root(sums), root(_mm_srli_si128(sums, 8)));
}

}  // namespace vrks::bench::sse2

namespace vrks::bench {

using sse2::Loop, sse2::V;

/// The pieces of the peers' loops that depend on the element type T: the saturating shift to the left by 1 to the
/// digits of T less one, and the limits by the sign.
template <class T>
struct Limits;

template <>
struct Limits<Int16> {
  using Left = sse2::ShiftLeft16;
  static V Sign(V s) { return sse2::SignLimits16(s); }
};

template <>
struct Limits<UInt16> {
  struct Left {
    explicit Left(int bits)
        : count(_mm_cvtsi32_si128(bits)),
          high(_mm_set1_epi16(short(65535 >> bits))),
          biasedHigh(_mm_set1_epi16(short((65535 >> bits) - 32768))),
          fill(_mm_set1_epi16(short((1 << bits) - 1))) {}
    V operator()(V s) const {
      const V over = _mm_cmpgt_epi16(_mm_xor_si128(s, _mm_set1_epi16(-32768)), biasedHigh);
      const V limited = _mm_or_si128(_mm_and_si128(over, high), _mm_andnot_si128(over, s));
      return _mm_or_si128(_mm_sll_epi16(limited, count), _mm_and_si128(over, fill));
    }
    V count, high, biasedHigh, fill;
  };
  static V Sign(V s) { return _mm_andnot_si128(_mm_cmpeq_epi16(s, _mm_setzero_si128()), _mm_set1_epi16(-1)); }
};

template <>
struct Limits<UInt8> {
  /// In Int16 lanes, packed again.
  struct Left {
    explicit Left(int bits) : shift(bits, 255) {}
    V operator()(V s) const {
      const V zero = _mm_setzero_si128();
      return _mm_packus_epi16(shift(_mm_unpacklo_epi8(s, zero)), shift(_mm_unpackhi_epi8(s, zero)));
    }
    sse2::ShiftLeft16 shift;
  };
  static V Sign(V s) { return _mm_andnot_si128(_mm_cmpeq_epi8(s, _mm_setzero_si128()), _mm_set1_epi8(-1)); }
};

template <>
struct Limits<Int32> {
  /// SSE2 has no limits of 32-bit lanes: comparisons and selections.
  struct Left {
    explicit Left(int bits)
        : count(_mm_cvtsi32_si128(bits)),
          high(_mm_set1_epi32(Highest<Int32> >> bits)),
          low(_mm_set1_epi32(Lowest<Int32> >> bits)),
          fill(_mm_set1_epi32((1 << bits) - 1)) {}
    V operator()(V s) const {
      const V over = _mm_cmpgt_epi32(s, high), under = _mm_cmpgt_epi32(low, s);
      const V limited = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(over, under), s),
                                     _mm_or_si128(_mm_and_si128(over, high), _mm_and_si128(under, low)));
      return _mm_or_si128(_mm_sll_epi32(limited, count), _mm_and_si128(over, fill));
    }
    V count, high, low, fill;
  };
  static V Sign(V s) {
    const V zero = _mm_setzero_si128();
    return _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi32(s, zero), _mm_set1_epi32(Highest<Int32>)),
                        _mm_and_si128(_mm_cmpgt_epi32(zero, s), _mm_set1_epi32(Lowest<Int32>)));
  }
};

template <>
struct Limits<Int8> {
  /// Doubled with saturation once per bit: SSE2 has no shifts or limits of 8-bit lanes.
  struct Left {
    explicit Left(int bits) : count(bits) {}
    V operator()(V s) const {
      for (int i = 0; i < count; ++i) s = _mm_adds_epi8(s, s);
      return s;
    }
    int count;
  };
  static V Sign(V s) {
    const V zero = _mm_setzero_si128();
    return _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi8(s, zero), _mm_set1_epi8(127)),
                        _mm_and_si128(_mm_cmpgt_epi8(zero, s), _mm_set1_epi8(-128)));
  }
};

/// The plain SSE2 loops of the Haar transforms of Int8 and Int16, whose sums and differences are exact in lanes of
/// twice their width: forward, a pair is one such lane, split by two shifts; inverse, the low and high values are
/// widened, or added and subtracted with saturation where the rule saturates first; the results are packed, and
/// interleaved for the inverse.
template <class T>
struct Haar {
  static constexpr bool Bytes = sizeof(T) == 1;
  static constexpr int N = 16 / int(sizeof(T));
  static V First(V v) {
    return Bytes ? _mm_srai_epi16(_mm_slli_epi16(v, 8), 8) : _mm_srai_epi32(_mm_slli_epi32(v, 16), 16);
  }
  static V Second(V v) { return Bytes ? _mm_srai_epi16(v, 8) : _mm_srai_epi32(v, 16); }
  static V Add(V a, V b) { return Bytes ? _mm_add_epi16(a, b) : _mm_add_epi32(a, b); }
  static V Sub(V a, V b) { return Bytes ? _mm_sub_epi16(a, b) : _mm_sub_epi32(a, b); }
  static V Pack(V a, V b) { return Bytes ? _mm_packs_epi16(a, b) : _mm_packs_epi32(a, b); }
  static V AddSaturated(V a, V b) { return Bytes ? _mm_adds_epi8(a, b) : _mm_adds_epi16(a, b); }
  static V SubSaturated(V a, V b) { return Bytes ? _mm_subs_epi8(a, b) : _mm_subs_epi16(a, b); }
  static V Low(V a, V b) { return Bytes ? _mm_unpacklo_epi8(a, b) : _mm_unpacklo_epi16(a, b); }
  static V High(V a, V b) { return Bytes ? _mm_unpackhi_epi8(a, b) : _mm_unpackhi_epi16(a, b); }
  static void Widen(V v, V& low, V& high) {
    if constexpr (Bytes) {
      low = _mm_srai_epi16(_mm_unpacklo_epi8(v, v), 8), high = _mm_srai_epi16(_mm_unpackhi_epi8(v, v), 8);
    } else {
      sse2::Widen16(v, low, high);
    }
  }
  /// v / 2^bits rounded half to even in the wide lanes, where nothing overflows.
  struct Round {
    explicit Round(int bits)
        : count(_mm_cvtsi32_si128(bits)),
          bias(Bytes ? _mm_set1_epi16(short((1 << (bits - 1)) - 1)) : _mm_set1_epi32((1 << (bits - 1)) - 1)),
          one(Bytes ? _mm_set1_epi16(1) : _mm_set1_epi32(1)) {}
    V operator()(V v) const {
      if constexpr (Bytes) {
        return _mm_sra_epi16(_mm_add_epi16(_mm_add_epi16(v, bias), _mm_and_si128(_mm_sra_epi16(v, count), one)), count);
      } else {
        return _mm_sra_epi32(_mm_add_epi32(_mm_add_epi32(v, bias), _mm_and_si128(_mm_sra_epi32(v, count), one)), count);
      }
    }
    V count, bias, one;
  };

  /// finish(e0, e1): a register of results from two of exact ones.
  template <class Finish>
  static void ForwardLoop(const T* src, T* low, T* high, int pairs, Finish finish) {
    for (int k = 0; k < pairs / N; ++k) {
      const V v0 = sse2::At(src, 2 * k), v1 = sse2::At(src, 2 * k + 1);
      const V a0 = First(v0), b0 = Second(v0), a1 = First(v1), b1 = Second(v1);
      const V sums = finish(Add(b0, a0), Add(b1, a1)), differences = finish(Sub(b0, a0), Sub(b1, a1));
      sse2::Store(low + k * N, sums);
      sse2::Store(high + k * N, differences);
    }
  }

  /// low = (x0 + x1)·2^-(sf+1) and high = (x1 - x0)·2^-(sf+1) for whole registers of pairs.
  static void Forward(const T* src, T* low, T* high, int pairs, int sf) {
    const int bits = Opaque(sf) + 1;
    if (bits > 8 * int(sizeof(T))) {
      for (int k = 0; k < pairs / N; ++k) sse2::Store(low + k * N, _mm_setzero_si128());
      for (int k = 0; k < pairs / N; ++k) sse2::Store(high + k * N, _mm_setzero_si128());
    } else if (bits > 0) {
      const Round round(bits);
      ForwardLoop(src, low, high, pairs, [&](V e0, V e1) { return Pack(round(e0), round(e1)); });
    } else if (bits == 0) {
      ForwardLoop(src, low, high, pairs, [](V e0, V e1) { return Pack(e0, e1); });
    } else if (-bits < 8 * int(sizeof(T)) - 1) {
      const typename Limits<T>::Left left(-bits);
      ForwardLoop(src, low, high, pairs, [&](V e0, V e1) { return left(Pack(e0, e1)); });
    } else {
      ForwardLoop(src, low, high, pairs, [](V e0, V e1) { return Limits<T>::Sign(Pack(e0, e1)); });
    }
  }

  /// results(L, H, differences, sums) for each register of pairs.
  template <class Results>
  static void InverseLoop(const T* low, const T* high, T* dst, int pairs, Results results) {
    for (int k = 0; k < pairs / N; ++k) {
      V differences, sums;
      results(sse2::At(low, k), sse2::At(high, k), differences, sums);
      sse2::Store(dst + 2 * k * N, Low(differences, sums));
      sse2::Store(dst + (2 * k + 1) * N, High(differences, sums));
    }
  }

  /// dst[2k] = (L - H)·2^-sf and dst[2k + 1] = (L + H)·2^-sf for whole registers of pairs.
  static void Inverse(const T* low, const T* high, T* dst, int pairs, int sf) {
    const int bits = Opaque(sf);
    const auto saturatedFirst = [&](auto finish) {
      InverseLoop(low, high, dst, pairs, [&](V l, V h, V& differences, V& sums) {
        differences = finish(SubSaturated(l, h)), sums = finish(AddSaturated(l, h));
      });
    };
    if (bits > 8 * int(sizeof(T)) + 1) {
      for (int k = 0; k < 2 * pairs / N; ++k) sse2::Store(dst + k * N, _mm_setzero_si128());
    } else if (bits > 0) {
      const Round round(bits);
      InverseLoop(low, high, dst, pairs, [&](V l, V h, V& differences, V& sums) {
        V l0, l1, h0, h1;
        Widen(l, l0, l1), Widen(h, h0, h1);
        differences = Pack(round(Sub(l0, h0)), round(Sub(l1, h1)));
        sums = Pack(round(Add(l0, h0)), round(Add(l1, h1)));
      });
    } else if (bits == 0) {
      saturatedFirst([](V v) { return v; });
    } else if (-bits < 8 * int(sizeof(T)) - 1) {
      const typename Limits<T>::Left left(-bits);
      saturatedFirst([&](V v) { return left(v); });
    } else {
      saturatedFirst([](V v) { return Limits<T>::Sign(v); });
    }
  }
};

/// A family of T at every region of the scale factor: ours(sf) against plain SSE2 loops built from narrow(k), the
/// saturated results of the k-th register, and scaled(k, bits), the results at a positive scale factor. An allZero of
/// 0 says that the family has no region where every result is 0.
template <class T, class Ours, class Narrow, class Scaled>
void Regions(const std::string& name, int positive, int allZero, T* dst, Ours ours, Narrow narrow, Scaled scaled) {
  const std::string peer = "SSE2 loop";
  Compare(name + ", sf 0", Timed([=] { ours(0); }), peer, Timed([=] { Loop(dst, Len, narrow); }));
  Compare(name + ", sf " + std::to_string(positive), Timed([=] { ours(positive); }), peer, Timed([=] {
            const int bits = Opaque(positive);
            Loop(dst, Len, [&](int k) { return scaled(k, bits); });
          }));
  Compare(name + ", sf -1", Timed([=] { ours(-1); }), peer, Timed([=] {
            const typename Limits<T>::Left left(Opaque(1));
            Loop(dst, Len, [&](int k) { return left(narrow(k)); });
          }));
  Compare(name + ", sf -31 (saturated)", Timed([=] { ours(-31); }), peer,
          Timed([=] { Loop(dst, Len, [&](int k) { return Limits<T>::Sign(narrow(k)); }); }));
  if (allZero == 0) return;
  Compare(name + ", sf " + std::to_string(allZero) + " (all 0)", Timed([=] { ours(allZero); }), peer,
          Timed([=] { Loop(dst, Len, [](int) { return _mm_setzero_si128(); }); }));
}

/// One more positive scale factor of a family that Regions times.
template <class T, class Ours, class Scaled>
void AlsoAt(const std::string& name, int positive, T* dst, Ours ours, Scaled scaled) {
  Compare(name + ", sf " + std::to_string(positive), Timed([=] { ours(positive); }), "SSE2 loop", Timed([=] {
            const int bits = Opaque(positive);
            Loop(dst, Len, [&](int k) { return scaled(k, bits); });
          }));
}

}  // namespace vrks::bench

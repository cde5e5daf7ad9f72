// The pieces of the plain SSE2 loops that the integer forms are held against: what a user who wants the same bits
// would write by hand, region by region of the scale factor.
#pragma once

#include <emmintrin.h>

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

}  // namespace vrks::bench::sse2

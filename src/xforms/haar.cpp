// One level of the Haar transform: pairwise means and half-differences, and back.
#include <array>
#include <cmath>
#include <cstring>

#include "common/checks.h"
#include "common/entry.h"
#include "common/int128.h"
#include "common/integer_loop.h"
#include "common/memory.h"
#include "common/scaling.h"
#include "vrks/xforms.h"

namespace vrks {
namespace {

/// Wide enough for the exact sum or difference of two elements, for the odd last sample.
template <class T>
using Exact = std::conditional_t<sizeof(T) <= 2, Int32, std::conditional_t<sizeof(T) == 4, Int64, Int128>>;

/// Scale factors beyond ±70 change no result; within them s + 1 and -s cannot overflow.
Int64 Limited(int scaleFactor) { return std::clamp(scaleFactor, -70, 70); }

// Each pair (a, b) of operands gives a sum b + a and a difference b - a: the forward's (x0, x1), whose sum is low
// and whose difference is high, and the inverse's (H, L), whose difference is the even sample and whose sum the odd
// one. Both are scaled by 2^-bits (bits = s + 1 forward and s inverse), rounded half to even and saturated, a register
// of pairs at a time. The 8- and 16-bit types hold the exact results in lanes of twice their width; the 32- and
// 64-bit types, whose results need one bit more than their lanes, as halves and wrapped bits.

template <class T>
inline constexpr bool IsHalved = sizeof(T) >= 4;

template <class T>
using Lanes = simd::Vector<T>;
/// The lanes of twice the width of the 8- and 16-bit types.
template <class T>
using Wide = simd::Vector<std::conditional_t<sizeof(T) == 1, Int16, Int32>>;

/// Operands in registers of their own type.
template <class T>
struct Operands {
  Lanes<T> a, b;
};

/// Operands of the 8- and 16-bit types in lanes of twice their width, two registers of each.
template <class T>
struct WideOperands {
  std::array<Wide<T>, 2> a, b;
};

/// The forward's pairs from 2·Lanes<T> samples: in the wide types each pair is one lane, whose lower half is x0 and
/// upper half x1, so that two shifts split and widen it.
template <class T>
[[gnu::always_inline]] inline auto Pairs(const T* src) {
  constexpr size_t N = simd::Lanes<T>;
  if constexpr (IsHalved<T>) {
    const Lanes<T> first = simd::Load(src), second = simd::Load(src + N);
    return Operands<T>{simd::Evens(first, second), simd::Odds(first, second)};
  } else {
    constexpr int Half = 8 * sizeof(T);
    WideOperands<T> pairs;
    for (size_t r = 0; r < 2; ++r) {
      const Wide<T> v = simd::LoadAs<Wide<T>>(src + r * N);
      pairs.a[r] = (v << Half) >> Half;
      pairs.b[r] = v >> Half;
    }
    return pairs;
  }
}

/// The exact sums (IsSum) or differences: registers of wide lanes, or the halves and wrapped bits of the 32- and
/// 64-bit types.
template <bool IsSum, class T>
[[gnu::always_inline]] inline auto ExactOf(const WideOperands<T>& p) {
  std::array<Wide<T>, 2> exact;
  for (size_t r = 0; r < 2; ++r) exact[r] = IsSum ? p.b[r] + p.a[r] : p.b[r] - p.a[r];
  return exact;
}
template <bool IsSum, class T>
[[gnu::always_inline]] inline auto ExactOf(const Operands<T>& p) {
  if constexpr (IsHalved<T>) {
    return std::array{HalvedSum<IsSum>(p.b, p.a)};
  } else {
    const auto a = simd::Widen(p.a), b = simd::Widen(p.b);
    return ExactOf<IsSum>(WideOperands<T>{{a.low, a.high}, {b.low, b.high}});
  }
}

/// The same limited to T, for the regions that saturate first.
template <bool IsSum, class T>
[[gnu::always_inline]] inline Lanes<T> SaturatedOf(const WideOperands<T>& p) {
  const auto exact = ExactOf<IsSum>(p);
  return simd::PackSaturated<T>(exact[0], exact[1]);
}
template <bool IsSum, class T>
[[gnu::always_inline]] inline Lanes<T> SaturatedOf(const Operands<T>& p) {
  if constexpr (IsHalved<T>) {
    return SaturatedSum<IsSum>(p.b, p.a);
  } else {
    return IsSum ? simd::AddSaturated(p.b, p.a) : simd::SubtractSaturated(p.b, p.a);
  }
}

/// A negative scale factor of the 8-bit type, from -1 to -6: the saturated results doubled with saturation once for
/// each bit, which is cheaper than the limits and shift that SSE2 lacks for 8-bit lanes.
struct Doubled {
  static constexpr bool Narrowable = true;
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(V x) const {
    for (int i = 0; i < bits; ++i) x = simd::AddSaturated(x, x);
    return x;
  }
  int bits;
};

// Negative scale factors of the 32- and 64-bit types, taken from the wrapped results without saturating them first:
// the top bit of value ^ overflowed is the sign of the exact result. SSE2 has neither limits nor comparisons of 64-bit
// lanes, and no limits of 32-bit ones.

/// From -1 to the digits less one: the exact result keeps its shift where the bits shifted out and the first one kept
/// all equal its sign, which a wrapped one never does, and saturates to the limit of its sign otherwise.
struct WrappedShiftedLeft {
  static constexpr bool FromWrapped = true;
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(V value, V overflowed) const {
    using U = simd::Vector<std::make_unsigned_t<simd::Lane<V>>, simd::LaneCount<V>>;
    const V sign = detail::SignMask(value ^ overflowed);
    // Below 2^(width - 1), so that its negation has the top bit set unless it is 0.
    const U out = U(value ^ sign) >> (BitWidth<V> - 1 - bits);
    const V over = detail::SignMask(V(0 - out)), shifted = V(U(value) << bits);
    return shifted ^ ((shifted ^ (sign ^ Highest<D>)) & over);
  }
  int bits;
};

/// Where every nonzero result saturates: the limit of its sign, and 0 where the result is 0, which wraps to 0 only
/// from -2^width.
struct WrappedBySign {
  static constexpr bool FromWrapped = true;
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(V value, V overflowed) const {
    using U = simd::Vector<std::make_unsigned_t<simd::Lane<V>>, simd::LaneCount<V>>;
    const V sign = detail::SignMask(value ^ overflowed),
            nonZero = detail::SignMask(value | V(0 - U(value)) | overflowed);
    return nonZero & (sign ^ Highest<D>);
  }
};

/// A register of T of the rule's results for the sums or differences of the pairs.
template <bool IsSum, class T, class Region, class P>
[[gnu::always_inline]] inline Lanes<T> Results(const Region& region, const P& pairs) {
  if constexpr (requires { Region::FromWrapped; }) {
    const auto w = WrappedSum<IsSum>(pairs.b, pairs.a);
    return region.template Apply<T>(w.value, w.overflowed);
  } else if constexpr (Region::Narrowable) {
    return region.template Apply<T>(SaturatedOf<IsSum>(pairs));
  } else if constexpr (IsHalved<T>) {
    return region.template Apply<T>(ExactOf<IsSum>(pairs)[0]);
  } else {
    const auto exact = ExactOf<IsSum>(pairs);
    return simd::PackSaturated<T>(region.template Apply<T>(exact[0]), region.template Apply<T>(exact[1]));
  }
}

/// Calls body with the region of 2^-bits: the sums and differences lie between 2·min and max - min, so every result
/// is 0 for bits above the width of T, where body is not called and false returned.
template <class T, class Body>
[[gnu::always_inline]] inline bool WithRegion(Int64 bits, Body body) {
  if (bits == 0) {
    body(Unscaled{});
  } else if (bits < 0 && -bits < std::numeric_limits<T>::digits) {
    if constexpr (sizeof(T) == 1) {
      body(Doubled{int(-bits)});
    } else if constexpr (IsHalved<T>) {
      body(WrappedShiftedLeft{int(-bits)});
    } else {
      body(ShiftedLeft{int(-bits)});
    }
  } else if (bits < 0) {
    if constexpr (IsHalved<T>) {
      body(WrappedBySign{});
    } else {
      body(BySign<true>{Int64(Highest<T>), Int64(Lowest<T>)});
    }
  } else if (bits > BitWidth<T>) {
    return false;
  } else if constexpr (IsHalved<T>) {
    // Only the difference 2^width - 1 at bits 1 leaves the range, which it saturates to the maximum.
    if (bits == 1) {
      body(HalvedShiftedRight<HalfToEven, false, true, true>{1});
    } else {
      body(HalvedShiftedRight<HalfToEven>{int(bits)});
    }
  } else {
    body(ShiftedRightNearEven<>{int(bits)});
  }
  return true;
}

/// step(first) for each register of pairs, and for the last fewer pairs tail(first, count).
template <class T, class Step, class Tail>
[[gnu::always_inline]] inline void ForEachRegister(size_t pairs, Step step, Tail tail) {
  constexpr size_t N = simd::Lanes<T>;
  const size_t whole = pairs - pairs % N;
  for (size_t k = 0; k < whole; k += N) step(k);
  if (whole != pairs) tail(whole, pairs - whole);
}

/// low = (x0 + x1)·2^-(s+1), high = (x1 - x0)·2^-(s+1), an odd last sample times 2^-s: exact, rounded half to even and
/// saturated.
template <std::integral T>
[[gnu::flatten]] StatusCode HaarFwd(const T* src, int len, T* low, T* high, int scaleFactor) {
  if (AnyNull(src, low, high)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  constexpr size_t N = simd::Lanes<T>;
  const Int64 s = Limited(scaleFactor);
  const size_t pairs = size_t(len) / 2;
  const bool computed = WithRegion<T>(s + 1, [&](auto region) {
    const auto step = [&](const T* x, T* l, T* h) {
      const auto p = Pairs(x);
      const Lanes<T> sums = Results<true, T>(region, p), differences = Results<false, T>(region, p);
      simd::Store(l, sums);
      simd::Store(h, differences);
    };
    ForEachRegister<T>(
        pairs, [&](size_t k) { step(src + 2 * k, low + k, high + k); },
        [&](size_t k, size_t count) {
          T x[2 * N] = {}, l[N], h[N];
          std::memcpy(x, src + 2 * k, 2 * count * sizeof(T));
          step(x, l, h);
          std::memcpy(low + k, l, count * sizeof(T));
          std::memcpy(high + k, h, count * sizeof(T));
        });
  });
  if (!computed) Zero(low, pairs), Zero(high, pairs);
  if (len % 2 != 0) low[pairs] = Scale<T>(Exact<T>(src[len - 1]), s);
  return StatusOk;
}

/// x[2k] = (L - H)·2^-s, x[2k + 1] = (L + H)·2^-s, an odd last sample low·2^-s.
template <std::integral T>
[[gnu::flatten]] StatusCode HaarInv(const T* low, const T* high, T* dst, int len, int scaleFactor) {
  if (AnyNull(low, high, dst)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  constexpr size_t N = simd::Lanes<T>;
  const Int64 s = Limited(scaleFactor);
  const size_t pairs = size_t(len) / 2;
  const bool computed = WithRegion<T>(s, [&](auto region) {
    const auto step = [&](const T* l, const T* h, T* x) {
      const Operands<T> p{simd::Load(h), simd::Load(l)};
      const Lanes<T> differences = Results<false, T>(region, p), sums = Results<true, T>(region, p);
      simd::Store(x, simd::InterleaveLow(differences, sums));
      simd::Store(x + N, simd::InterleaveHigh(differences, sums));
    };
    ForEachRegister<T>(
        pairs, [&](size_t k) { step(low + k, high + k, dst + 2 * k); },
        [&](size_t k, size_t count) {
          T l[N] = {}, h[N] = {}, x[2 * N];
          std::memcpy(l, low + k, count * sizeof(T));
          std::memcpy(h, high + k, count * sizeof(T));
          step(l, h, x);
          std::memcpy(dst + 2 * k, x, 2 * count * sizeof(T));
        });
  });
  if (!computed) Zero(dst, 2 * pairs);
  if (len % 2 != 0) dst[len - 1] = Scale<T>(Exact<T>(low[pairs]), s);
  return StatusOk;
}

/// high = (x1 - x0)/2 and low = x0 + high in double; no √2. A difference of finite values that overflows is taken
/// as x1/2 - x0/2, which is finite.
template <std::floating_point T>
StatusCode HaarFwdFloat(const T* src, int len, T* low, T* high) {
  if (AnyNull(src, low, high)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  const int pairs = len / 2;
  for (int k = 0; k < pairs; ++k) {
    const Float64 x0 = src[2 * k], x1 = src[2 * k + 1];
    Float64 half = (x1 - x0) * 0.5;
    if (std::isinf(half) && std::isfinite(x0) && std::isfinite(x1)) half = 0.5 * x1 - 0.5 * x0;
    high[k] = T(half);
    low[k] = T(x0 + half);
  }
  if (len % 2 != 0) low[pairs] = src[len - 1];
  return StatusOk;
}

template <std::floating_point T>
StatusCode HaarInvFloat(const T* low, const T* high, T* dst, int len) {
  if (AnyNull(low, high, dst)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  const int pairs = len / 2;
  for (int k = 0; k < pairs; ++k) {
    const Float64 l = low[k], h = high[k];
    dst[2 * k] = T(l - h);
    dst[2 * k + 1] = T(l + h);
  }
  if (len % 2 != 0) dst[len - 1] = low[pairs];
  return StatusOk;
}

template <class T>
StatusCode HaarFwdPlain(const T* src, int len, T* low, T* high) {
  if constexpr (std::floating_point<T>) {
    return HaarFwdFloat(src, len, low, high);
  } else {
    return HaarFwd(src, len, low, high, 0);
  }
}

template <class T>
StatusCode HaarInvPlain(const T* low, const T* high, T* dst, int len) {
  if constexpr (std::floating_point<T>) {
    return HaarInvFloat(low, high, dst, len);
  } else {
    return HaarInv(low, high, dst, len, 0);
  }
}

constexpr auto Fwd = [](const auto* src, int len, auto* low, auto* high, auto... scale) {
  if constexpr (sizeof...(scale) == 0) {
    return HaarFwdPlain(src, len, low, high);
  } else {
    return HaarFwd(src, len, low, high, scale...);
  }
};

constexpr auto Inv = [](const auto* low, const auto* high, auto* dst, int len, auto... scale) {
  if constexpr (sizeof...(scale) == 0) {
    return HaarInvPlain(low, high, dst, len);
  } else {
    return HaarInv(low, high, dst, len, scale...);
  }
};

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksWTHaarFwd_32f, Fwd);
VRKS_ENTRY(vrksWTHaarInv_32f, Inv);
VRKS_ENTRY(vrksWTHaarFwd_64f, Fwd);
VRKS_ENTRY(vrksWTHaarInv_64f, Inv);
VRKS_ENTRY(vrksWTHaarFwd_8s, Fwd);
VRKS_ENTRY(vrksWTHaarInv_8s, Inv);
VRKS_ENTRY(vrksWTHaarFwd_8s_Sfs, Fwd);
VRKS_ENTRY(vrksWTHaarInv_8s_Sfs, Inv);
VRKS_ENTRY(vrksWTHaarFwd_16s, Fwd);
VRKS_ENTRY(vrksWTHaarInv_16s, Inv);
VRKS_ENTRY(vrksWTHaarFwd_16s_Sfs, Fwd);
VRKS_ENTRY(vrksWTHaarInv_16s_Sfs, Inv);
VRKS_ENTRY(vrksWTHaarFwd_32s, Fwd);
VRKS_ENTRY(vrksWTHaarInv_32s, Inv);
VRKS_ENTRY(vrksWTHaarFwd_32s_Sfs, Fwd);
VRKS_ENTRY(vrksWTHaarInv_32s_Sfs, Inv);
VRKS_ENTRY(vrksWTHaarFwd_64s, Fwd);
VRKS_ENTRY(vrksWTHaarInv_64s, Inv);
VRKS_ENTRY(vrksWTHaarFwd_64s_Sfs, Fwd);
VRKS_ENTRY(vrksWTHaarInv_64s_Sfs, Inv);

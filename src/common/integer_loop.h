// The element-wise loop of the integer forms, on whole registers: each result is an exact integer in lanes wide enough
// to hold it, taken through the scaling rule of scaling.h lane by lane, and narrowed with saturation. The scale factor
// picks one of a few regions once, before the loop, so that no lane tests it.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "common/elementwise.h"
#include "common/scaling.h"
#include "common/simd.h"

namespace vrks {

// An operation of this loop, for D results of N = simd::Lanes<D> elements at the pointers it is given, has:
//   Wide, the lane type (Int16, Int32, UInt32 or Int64) that holds every exact result;
//   MaxMagnitude, which no exact result exceeds in magnitude, and it may have Least, the lowest exact result where
//   that is -MaxMagnitude - 1;
//   Exact(sources...), the exact results as sizeof(Wide) / sizeof(D) registers of Wide for each register of D that
//   it covers, in order;
//   it may have Registers, the number of registers of D that one call of Exact covers (1 unless given), which is
//   more than one where the sources are narrower than D;
//   it may have Saturated(sources...), the exact results limited to D, as one register of D: the loop uses it
//   wherever the rule saturates before it scales, which it does for scale factors of 0 and below;
//   and NonNegative, true where no exact result is negative.
// An operation whose exact results need one bit more than the lanes of D, which is Int32, Int64 or UInt64 (the sums
// or differences of two of them), has Halved instead of MaxMagnitude: Exact gives each result t as HalvedLanes of D;
// Largest and Least bound t as Int128; and Saturated is required.

namespace detail {

/// The lanes of v in registers of W, in order: two from lanes of half the size, four from a quarter.
template <class W, simd::IsVector V>
[[gnu::always_inline]] inline std::array<simd::Vector<W>, sizeof(W) / sizeof(simd::Lane<V>)> WidenTo(V v) {
  if constexpr (sizeof(W) == sizeof(simd::Lane<V>)) {
    return {simd::Vector<W>(v)};
  } else {
    const auto halves = simd::Widen(v);
    const auto low = WidenTo<W>(halves.low), high = WidenTo<W>(halves.high);
    std::array<simd::Vector<W>, 2 * low.size()> all;
    for (size_t i = 0; i < low.size(); ++i) all[i] = low[i], all[low.size() + i] = high[i];
    return all;
  }
}

/// Registers of wide lanes packed into one register of D with saturation. Unsigned lanes must be below 2^(width - 1)
/// unless Large is set; with NonNegative, no lane is negative, and with InRange, every lane lies within D.
template <class D, bool Large, bool InRange = false, bool NonNegative = InRange&& std::is_unsigned_v<D>,
          simd::IsVector V, size_t R>
[[gnu::always_inline]] inline simd::Vector<D> Narrowed(std::array<V, R> wide) {
  using W = simd::Lane<V>;
  if constexpr (R == 1) {
    return simd::Vector<D>(wide[0]);
  } else if constexpr (std::is_unsigned_v<W>) {
    // The packing instructions read signed lanes.
    using Signed = simd::Vector<std::make_signed_t<W>>;
    std::array<Signed, R> limited;
    for (size_t i = 0; i < R; ++i)
      limited[i] = Signed(Large ? simd::Min(wide[i], simd::Broadcast<V>(Highest<D>)) : wide[i]);
    return Narrowed<D, false, false, true>(limited);
  } else if constexpr (sizeof(W) == 8) {
    // No instruction packs or compares 64-bit lanes on SSE2: a lane lies within D where its upper half is the sign
    // of its lower one, and otherwise the sign of the upper half picks the limit.
    static_assert(std::same_as<D, Int32> && R == 2);
    using Halves = simd::Vector<Int32>;
    const Halves low = simd::Evens(Halves(wide[0]), Halves(wide[1]));
    if constexpr (InRange) {
      return low;
    } else {
      const Halves high = simd::Odds(Halves(wide[0]), Halves(wide[1]));
      return high == (low >> 31) ? low : (high >> 31) ^ Highest<D>;
    }
  } else if constexpr (R == 2) {
    return simd::PackSaturated<D, NonNegative>(wide[0], wide[1]);
  } else {
    static_assert(R == 4 && sizeof(D) == 1);
    return simd::PackSaturated<D>(simd::PackSaturated<Int16>(wide[0], wide[1]),
                                  simd::PackSaturated<Int16>(wide[2], wide[3]));
  }
}

template <simd::IsVector V>
using UnsignedLanes = simd::Vector<std::make_unsigned_t<simd::Lane<V>>, simd::LaneCount<V>>;

/// 1 in the lanes of v that are not 0, and 0 in the others, without the comparisons of 64-bit lanes that SSE2 lacks:
/// either v or -v has its sign bit set unless v is 0.
template <simd::IsVector V>
[[gnu::always_inline]] inline UnsignedLanes<V> NonZero(V v) {
  const UnsignedLanes<V> u = UnsignedLanes<V>(v);
  return (u | (0 - u)) >> (BitWidth<V> - 1);
}

/// All ones in the lanes of a negative v, and 0 in the others; for 64-bit lanes without the signed shift that SSE2
/// lacks.
template <simd::IsVector V>
[[gnu::always_inline]] inline V SignMask(V v) {
  if constexpr (BitWidth<V> == 64) {
    return V(0 - (UnsignedLanes<V>(v) >> 63));
  } else {
    return v >> (BitWidth<V> - 1);
  }
}

/// v shifted right by n (0 to 63) with its sign, which SSE2 does for 64-bit lanes only without it: the sign bit
/// shifted into place, m, is extended by (x XOR m) - m.
template <simd::IsVector V>
[[gnu::always_inline]] inline V ShiftedDown(V v, int n) {
  if constexpr (BitWidth<V> == 64 && std::is_signed_v<simd::Lane<V>>) {
    using U = UnsignedLanes<V>;
    const UInt64 m = UInt64{1} << (63 - n);
    return V(((U(v) >> n) ^ m) - m);
  } else {
    return v >> n;
  }
}

}  // namespace detail

/// Results t one bit wider than the lanes: floor(t / 2), and t modulo 2^width, whose lowest bit completes t.
template <simd::IsVector V>
struct HalvedLanes {
  V halves, wrapped;
};

/// y + x (IsSum) or y - x, which may need one bit more than the lanes, as HalvedLanes: with x = 2·hx + lx and y = 2·hy
/// + ly, the floor of half the sum is hy + hx + (lx AND ly), and of half the difference hy - hx - (lx AND NOT ly).
template <bool IsSum, simd::IsVector V>
[[gnu::always_inline]] inline HalvedLanes<V> HalvedSum(V y, V x) {
  using U = detail::UnsignedLanes<V>;
  const V hx = detail::ShiftedDown(x, 1), hy = detail::ShiftedDown(y, 1);
  if constexpr (IsSum) {
    return {hy + hx + (x & y & 1), V(U(y) + U(x))};
  } else {
    return {hy - hx - (x & ~y & 1), V(U(y) - U(x))};
  }
}

/// y + x (IsSum) or y - x of signed lanes modulo 2^width, and a word whose top bit is set where it wrapped: where the
/// sign of the result differs from that of y and of x (a sum) or -x (a difference).
template <simd::IsVector V>
struct WrappedLanes {
  V value, overflowed;
};
template <bool IsSum, simd::IsVector V>
[[gnu::always_inline]] inline WrappedLanes<V> WrappedSum(V y, V x) {
  static_assert(std::is_signed_v<simd::Lane<V>>);
  using U = detail::UnsignedLanes<V>;
  const V value = V(IsSum ? U(y) + U(x) : U(y) - U(x));
  return {value, (IsSum ? x ^ value : x ^ y) & (y ^ value)};
}

/// y + x (IsSum) or y - x limited to the range of the lanes, for lanes that have no saturating instruction: the
/// wrapped result, and where it wrapped the limit on the side of y (signed) or the maximum (an unsigned sum).
template <bool IsSum, simd::IsVector V>
[[gnu::always_inline]] inline V SaturatedSum(V y, V x) {
  using L = simd::Lane<V>;
  if constexpr (std::is_signed_v<L>) {
    const WrappedLanes<V> w = WrappedSum<IsSum>(y, x);
    const V overflowed = detail::SignMask(w.overflowed), limit = detail::SignMask(y) ^ Highest<L>;
    return (w.value & ~overflowed) | (limit & overflowed);
  } else {
    static_assert(IsSum);
    using U = detail::UnsignedLanes<V>;
    const U a = U(x), b = U(y), sum = a + b;
    // A carry out of the top bit: both top bits set, or one and not the sum's.
    return V(sum | (0 - (((a & b) | ((a | b) & ~sum)) >> (BitWidth<V> - 1))));
  }
}

// The regions of the scale factor. Apply<D>(exact) takes lanes of any integer type that holds D's range and gives
// values that narrowing to D saturates to the rule's result; a Narrowable region also takes results already limited
// to D, in D's own lanes.

/// Scale factor 0: narrowing saturates.
struct Unscaled {
  static constexpr bool Narrowable = true;
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(V exact) const {
    return exact;
  }
};

/// A scale factor from 1 to the width of the lanes.
template <class Rounding>
struct ShiftedRight {
  static constexpr bool Narrowable = false;
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(V exact) const {
    using L = simd::Lane<V>;
    if constexpr (sizeof(L) == 8) {
      // The rule's bits without comparisons of 64-bit lanes, which SSE2 lacks: whether any bit below the first one
      // shifted out is set is the sign bit of r | -r. A shift by 64 rounds down to what one by 63 gives, the sign.
      using U = detail::UnsignedLanes<V>;
      using B = std::make_unsigned_t<L>;
      const V floor = exact >> std::min(bits, 63);
      const U u = U(exact), rest = u & ((B{1} << (bits - 1)) - 1);
      const U carry = Rounding::Carry(U(floor), u >> (bits - 1), (rest | (0 - rest)) >> 63, u >> 63);
      return floor + V(carry & 1);
    } else {
      return ShiftRightRounded<Rounding>(exact, bits);
    }
  }
  int bits;
};

/// The same, half to even, where exact + 2^(bits - 1) cannot overflow: the half less one and the lowest bit of the
/// quotient are added, and the sum shifted. With InRange, every result lies within D and bits is at most 32.
template <bool InRange = false>
struct ShiftedRightNearEven {
  static constexpr bool Narrowable = false;
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(V exact) const {
    using L = simd::Lane<V>;
    if constexpr (InRange && sizeof(L) == 8) {
      // Only the lower half of each lane is kept, where shifts without the sign give what shifts with it would:
      // SSE2 has only the former for 64-bit lanes.
      using U = detail::UnsignedLanes<V>;
      const U u = U(exact);
      return V((u + std::make_unsigned_t<L>((L{1} << (bits - 1)) - 1) + ((u >> bits) & 1)) >> bits);
    } else if constexpr (sizeof(L) == 8) {
      // The bit of the quotient is the same by either shift, and SSE2 shifts 64-bit lanes only without the sign.
      using U = detail::UnsignedLanes<V>;
      return (exact + L((L{1} << (bits - 1)) - 1) + V((U(exact) >> bits) & 1)) >> bits;
    } else {
      return (exact + L((L{1} << (bits - 1)) - 1) + ((exact >> bits) & 1)) >> bits;
    }
  }
  int bits;
};

/// A negative scale factor whose shift, from 1 to the digits of D less one, leaves some results unsaturated.
struct ShiftedLeft {
  static constexpr bool Narrowable = true;
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(V x) const {
    using L = simd::Lane<V>;
    if constexpr (sizeof(L) == 8) {
      // x lies within D, and keeps its value where the bits shifted out and the first one kept all equal its sign.
      using U = detail::UnsignedLanes<V>;
      const U sign = std::is_signed_v<L> ? U(x >> 63) : U{};
      const U out = (U(x) ^ sign) >> (std::is_signed_v<L> ? 63 - bits : 64 - bits);
      const U over = 0 - detail::NonZero(out);
      return V(((U(x) << bits) & ~over) | ((sign ^ std::make_unsigned_t<L>(Highest<D>)) & over));
    } else {
      const V low = simd::Broadcast<V>(L(Lowest<D> >> bits)), high = simd::Broadcast<V>(L(Highest<D> >> bits));
      // Limited to the values that do not overflow, shifted, and the bits below filled where the value was larger.
      const V shifted = V(detail::UnsignedLanes<V>(simd::Min(simd::Max(x, low), high)) << bits);
      return shifted | (V(x > high) & L((L{1} << bits) - 1));
    }
  }
  int bits;
};

/// A scale factor whose results depend only on the sign of the exact ones, 0 giving 0: the limits of D, with a shift
/// to the left by its digits or more (Saturating, as the rule saturates first), or a rounded quarter, beyond the width
/// of the lanes.
template <bool Saturating>
struct BySign {
  static constexpr bool Narrowable = Saturating;
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(V x) const {
    using L = simd::Lane<V>;
    if constexpr (sizeof(L) == 8) {
      // By the sign bit and NonZero: SSE2 has no comparisons of 64-bit lanes.
      using U = detail::UnsignedLanes<V>;
      const U nonZero = 0 - detail::NonZero(x), below = std::is_signed_v<L> ? U(x >> 63) : U{};
      using B = std::make_unsigned_t<L>;
      return V(nonZero & ((below & B(negative)) | (~below & B(positive))));
    } else {
      const V high = V(x > 0) & L(positive);
      if constexpr (std::is_signed_v<L>) {
        return high | (V(x < 0) & L(negative));
      } else {
        return high;
      }
    }
  }
  /// t has the sign of its halves with its lowest bit set in them, and is 0 where that is.
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(HalvedLanes<V> t) const {
    return Apply<D>(t.halves | (t.wrapped & 1));
  }
  Int64 positive, negative;
};

/// A scale factor from 1 to the width of the lanes for results one bit wider than them, whose wrapped values hold every
/// bit below the first one shifted out; with Beyond, a scale factor of one more, where that first one is the top bit of
/// the halves. With Halving, the scale factor is 1, which shifts out that first bit alone; and with Limited too, a
/// result may pass the top of D by the carry of its rounding, and is held there.
template <class Rounding, bool Beyond = false, bool Halving = false, bool Limited = false>
struct HalvedShiftedRight {
  static constexpr bool Narrowable = false;
  static_assert(!(Beyond && Halving) && (Halving || !Limited));
  explicit HalvedShiftedRight(int bits) : shift(bits - 1), rest(Beyond ? ~UInt64{0} : (UInt64{1} << shift) - 1) {}
  template <class D, simd::IsVector V>
  [[gnu::always_inline]] V Apply(HalvedLanes<V> t) const {
    using L = simd::Lane<V>;
    using U = detail::UnsignedLanes<V>;
    constexpr bool Signed = std::is_signed_v<L>;
    constexpr int Top = BitWidth<V> - 1;
    const U halves = U(t.halves), wrapped = U(t.wrapped);
    // Beyond, the quotient rounded down is the sign.
    const V floor = Halving   ? t.halves
                    : !Beyond ? detail::ShiftedDown(t.halves, shift)
                    : Signed  ? t.halves >> Top
                              : V{};
    const U half = Halving ? wrapped : Beyond ? halves >> Top : (wrapped >> shift) & 1;
    const U negative = Signed ? halves >> Top : U{};
    const U below = Halving ? U{} : detail::NonZero(wrapped & std::make_unsigned_t<L>(rest));
    U carry = Rounding::Carry(U(floor), half, below, negative) & 1;
    if constexpr (Limited) {
      static_assert(std::same_as<D, L>);
      carry &= U(floor != Highest<D>);
    }
    return floor + V(carry);
  }
  int shift;
  UInt64 rest;
};

namespace detail {

/// Whether an operation says that no exact result is negative.
template <class Op>
inline constexpr bool NonNegative = requires {
  requires Op::NonNegative;
};

/// Whether a region gives only values within D.
template <class Region>
inline constexpr bool InRange = false;
template <>
inline constexpr bool InRange<ShiftedRightNearEven<true>> = true;

/// How many registers of D one call of an operation's Exact covers: more than one where its sources are narrower than
/// D, so that it loads whole registers of them.
template <class Op>
inline constexpr size_t RegistersPerCall = [] {
  if constexpr (requires { Op::Registers; }) {
    return size_t{Op::Registers};
  } else {
    return size_t{1};
  }
}();

/// Two registers of D a call, which halves the loop's overhead.
template <class D, class Op, class Region>
struct ScaledKernel {
  static constexpr size_t Registers = 2;
  static constexpr size_t Count = Registers * simd::Lanes<D>;
  static constexpr size_t PerCall = RegistersPerCall<Op>;
  static_assert(Registers % PerCall == 0);

  template <class... Sources>
  [[gnu::always_inline]] void operator()(D* dst, const Sources*... sources) const {
    simd::Vector<D> results[Registers];
    for (size_t r = 0; r < Registers; r += PerCall) {
      if constexpr (PerCall == 1) {
        results[r] = Register(sources + r * simd::Lanes<D>...);
      } else {
        const auto exact = op.Exact(sources + r * simd::Lanes<D>...);
        constexpr size_t Each = exact.size() / PerCall;
        for (size_t p = 0; p < PerCall; ++p) {
          std::array<typename decltype(exact)::value_type, Each> part;
          for (size_t i = 0; i < Each; ++i) part[i] = exact[p * Each + i];
          results[r + p] = Finished(part);
        }
      }
    }
    for (size_t r = 0; r < Registers; ++r) simd::Store(dst + r * simd::Lanes<D>, results[r]);
  }

  template <class... Sources>
  [[gnu::always_inline]] simd::Vector<D> Register(const Sources*... sources) const {
    if constexpr (Region::Narrowable && requires { op.Saturated(sources...); }) {
      // The rule saturates first: in D's own lanes, which are the fewest.
      return region.template Apply<D>(op.Saturated(sources...));
    } else {
      return Finished(op.Exact(sources...));
    }
  }

  /// One register of D from the exact results of its lanes.
  template <class V, size_t R>
  [[gnu::always_inline]] simd::Vector<D> Finished(std::array<V, R> exact) const {
    if constexpr (Region::Narrowable) {
      return region.template Apply<D>(Narrowed<D, true>(exact));
    } else {
      std::array<decltype(region.template Apply<D>(exact[0])), R> scaled;
      for (size_t i = 0; i < R; ++i) scaled[i] = region.template Apply<D>(exact[i]);
      return Narrowed<D, false, InRange<Region>>(scaled);
    }
  }

  Op op;
  Region region;
};

}  // namespace detail

/// dst[i] = the exact result of op at i multiplied by 2^-scaleFactor, rounded by Rounding and saturated to D, for any
/// scale factor: Scale<D, Rounding>(exact, scaleFactor) in every lane. Each source is a pointer or a Constant.
template <class D, class Rounding = HalfToEven, class Op, class... Sources>
[[gnu::flatten]] void TransformScaled(D* dst, size_t count, Int64 scaleFactor, Op op, Sources... sources) {
  using W = typename Op::Wide;
  const auto run = [&](auto region) {
    using Kernel = detail::ScaledKernel<D, Op, decltype(region)>;
    TransformBlocks<Kernel::Count>(dst, count, Kernel{op, region}, sources...);
  };
  if (scaleFactor == 0) return run(Unscaled{});
  if (scaleFactor < 0) {
    const int bits = int(std::min<Int64>(-scaleFactor, 64));
    if (bits < std::numeric_limits<D>::digits) return run(ShiftedLeft{bits});
    return run(BySign<true>{Int64(Highest<D>), Int64(Lowest<D>)});
  }
  const auto bySign = [&] {
    run(BySign<false>{Int64(Scale<D, Rounding>(Int64{1}, scaleFactor)),
                      Int64(Scale<D, Rounding>(Int64{-1}, scaleFactor))});
  };
  // Rounding is monotonic, so the results of the largest exact values bound all others.
  if constexpr (requires { Op::Halved; }) {
    if (Scale<D, Rounding>(Op::Largest, scaleFactor) == 0 && Scale<D, Rounding>(Op::Least, scaleFactor) == 0)
      return Zero(dst, count);
    if (scaleFactor > BitWidth<W> + 1) return bySign();
    if (scaleFactor > BitWidth<W>) return run(HalvedShiftedRight<Rounding, true>{int(scaleFactor)});
    if (scaleFactor == 1) {
      // Only halving leaves results that the carry of the rounding can take past D.
      constexpr bool Limited = ShiftRightRounded<Rounding>(Op::Largest, 1) > Int128(Highest<D>);
      return run(HalvedShiftedRight<Rounding, false, true, Limited>{1});
    }
    return run(HalvedShiftedRight<Rounding>{int(scaleFactor)});
  } else {
    constexpr Int64 Max = Op::MaxMagnitude;
    constexpr Int64 Least = [] {
      if constexpr (requires { Op::Least; }) {
        return Op::Least;
      } else {
        return -Max;
      }
    }();
    if (Scale<D, Rounding>(Max, scaleFactor) == 0 && Scale<D, Rounding>(Least, scaleFactor) == 0)
      return Zero(dst, count);
    if (scaleFactor > BitWidth<W>) return bySign();
    const int bits = int(scaleFactor);
    if constexpr (std::same_as<Rounding, HalfToEven>) {
      if (bits < BitWidth<W> && (Int64{1} << (bits - 1)) <= Int64{Highest<W>} - Max) {
        // Where no result leaves D, and the exact values of an unsigned D are not negative.
        const Int64 largest = (Max + (Int64{1} << (bits - 1))) >> bits;
        const bool inRange = bits <= 32 && largest <= Highest<D> && (detail::NonNegative<Op> || -largest >= Lowest<D>);
        return inRange ? run(ShiftedRightNearEven<true>{bits}) : run(ShiftedRightNearEven<false>{bits});
      }
    }
    run(ShiftedRight<Rounding>{bits});
  }
}

/// dst[i] = op(src[i]) for an op on whole registers of T, two registers a step.
template <class T, class Op>
[[gnu::flatten]] void TransformLanes(T* dst, size_t count, Op op, const T* src) {
  constexpr size_t N = simd::Lanes<T>;
  TransformBlocks<2 * N>(
      dst, count,
      [op](T* d, const T* s) {
        const simd::Vector<T> first = op(simd::Load(s)), second = op(simd::Load(s + N));
        simd::Store(d, first);
        simd::Store(d + N, second);
      },
      src);
}

}  // namespace vrks

// A double with an unbounded exponent, for the rare element whose intermediates leave the range of a double. Every
// operation rounds to 53 bits as a double would; only the conversion back can overflow or become subnormal.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "common/complex.h"
#include "common/elementwise.h"
#include "common/simd.h"
#include "vrks/types.h"

namespace vrks {

class ExtendedFloat {
 public:
  constexpr ExtendedFloat() = default;
  ExtendedFloat(Float64 x) { significand = std::frexp(x, &exponent); }  // NOLINT(google-explicit-constructor)

  explicit operator Float64() const { return std::ldexp(significand, Clamped(exponent)); }

  friend ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b) {
    return Normal(a.significand * b.significand, Int64{a.exponent} + b.exponent);
  }
  friend ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b) {
    return Normal(a.significand / b.significand, Int64{a.exponent} - b.exponent);
  }
  friend ExtendedFloat operator-(ExtendedFloat a) { return {-a.significand, a.exponent}; }
  friend ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b) {
    // A zero, an infinity or a NaN has exponent 0 and no exponent to align: its significand is its value, and that of
    // any finite value lies in [0.5, 1), which cannot change an infinite sum.
    if (b.significand == 0) return a.significand == 0 ? ExtendedFloat{a.significand + b.significand, 0} : a;
    if (a.significand == 0) return b;
    if (!std::isfinite(a.significand) || !std::isfinite(b.significand)) return {a.significand + b.significand, 0};
    const int top = std::max(a.exponent, b.exponent);
    return Normal(std::ldexp(a.significand, Clamped(Int64{a.exponent} - top)) +
                      std::ldexp(b.significand, Clamped(Int64{b.exponent} - top)),
                  top);
  }
  friend ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b) { return a + -b; }

  /// The root of the significand, or of twice it for an odd exponent, is rounded once; halving the exponent is exact.
  friend ExtendedFloat Sqrt(ExtendedFloat a) {
    if (a.significand <= 0 || !std::isfinite(a.significand)) return {std::sqrt(a.significand), 0};
    const bool odd = (a.exponent & 1) != 0;
    return Normal(std::sqrt(odd ? 2 * a.significand : a.significand), (Int64{a.exponent} - odd) / 2);
  }
  friend ExtendedFloat Abs(ExtendedFloat a) { return {std::fabs(a.significand), a.exponent}; }
  /// The sign and zero tests of the value, which are those of its significand.
  friend bool IsZero(ExtendedFloat a) { return a.significand == 0; }
  friend bool IsNegative(ExtendedFloat a) { return a.significand < 0; }

 private:
  constexpr ExtendedFloat(Float64 s, int e) : significand(s), exponent(e) {}

  /// Beyond this, ldexp gives 0 or infinity for any significand in [0.5, 1).
  static int Clamped(Int64 exponent) { return int(std::clamp<Int64>(exponent, -1200, 1200)); }

  static ExtendedFloat Normal(Float64 s, Int64 e) {
    int more = 0;
    const Float64 normal = std::frexp(s, &more);
    if (normal == 0 || !std::isfinite(normal)) return {normal, 0};
    return {normal, int(std::clamp<Int64>(e + more, -(Int64{1} << 30), Int64{1} << 30))};
  }

  Float64 significand = 0;
  int exponent = 0;
};

// The exponent range in bulk: a Float64 element held as a double scaled by 2^-e, e an integer held in a double too,
// so that a loop over whole registers redoes every element of a block without a call or a branch. Scaling by a power
// of two is exact wherever it gives a normal number, so a formula on scaled parts rounds every step as it would
// without limits on the exponent, as long as none of its intermediates is subnormal. Each function takes a Float64 or
// a register of them.

namespace detail {

template <class V>
struct WordsOf {
  using Type = UInt64;
};
template <simd::IsVector V>
struct WordsOf<V> {
  using Type = simd::Vector<UInt64, simd::LaneCount<V>>;
};

}  // namespace detail

/// The bits of V.
template <class V>
using Words = typename detail::WordsOf<V>::Type;

/// The larger and the smaller of two values that are not NaN.
template <class V>
[[gnu::always_inline]] inline V Larger(V a, V b) {
  if constexpr (simd::IsVector<V>) {
    return simd::Max(a, b);
  } else {
    return a > b ? a : b;
  }
}
template <class V>
[[gnu::always_inline]] inline V Smaller(V a, V b) {
  if constexpr (simd::IsVector<V>) {
    return simd::Min(a, b);
  } else {
    return a < b ? a : b;
  }
}

template <class V>
[[gnu::always_inline]] inline V Magnitude(V x) {
  return std::bit_cast<V>(std::bit_cast<Words<V>>(x) & 0x7FFF'FFFF'FFFF'FFFF);
}

/// mask ? a : b, in whole registers: under SSE2 GCC 12 tests a mask that is not itself a comparison lane by lane.
template <class M, class V>
[[gnu::always_inline]] inline V Select(M mask, V a, V b) {
  if constexpr (simd::IsVector<M>) {
    using W = Words<V>;
    const W m = std::bit_cast<W>(mask);
    return std::bit_cast<V>((m & std::bit_cast<W>(a)) | (~m & std::bit_cast<W>(b)));
  } else {
    return mask ? a : b;
  }
}

/// 2^k for an integer k in [-1022, 1023]: k + 1023 is the low word of k + 2^52 + 1023.
template <class V>
[[gnu::always_inline]] inline V TwoTo(V k) {
  return std::bit_cast<V>(std::bit_cast<Words<V>>(k + (0x1p52 + 1023)) << 52);
}

/// The exponent of x's binade, floor(log2 |x|) for a normal x; -1023 for zeros and subnormal numbers, 1024 for
/// infinities and NaNs.
template <class V>
[[gnu::always_inline]] inline V BinadeOf(V x) {
  const Words<V> field = std::bit_cast<Words<V>>(x) >> 52 & 0x7FF;
  return std::bit_cast<V>(field | std::bit_cast<UInt64>(0x1p52)) - (0x1p52 + 1023);
}

/// r · 2^e rounded once, for any integer e: the first factor keeps the product normal, the second rounds it. No step
/// is subnormal unless the result is, which matters since a subnormal result costs some processors a microcode
/// assist.
template <class V>
[[gnu::always_inline]] inline V TimesTwoTo(V r, V e) {
  const V binade = BinadeOf(r);
  const V lowest = V{} - 1022, highest = V{} + 1023;
  const V first = Smaller(Larger(Smaller(Larger(e, lowest - binade), highest - binade), lowest), highest);
  // Below 2^-1080 the result is a zero of r's sign; it is given so, since even an underflow to 0 costs an assist.
  const auto gone = binade + e < V{} - 1080;
  const V second = Select(gone, V{}, Smaller(Larger(e - first, lowest), highest));
  return Select(gone, r * 0, r * TwoTo(first) * TwoTo(second));
}

/// The mask type of V's comparisons.
template <class V>
using MaskOf = decltype(V{} < V{});

/// Whether both masks are set, in whole registers: GCC 12 takes `&` of two vector comparisons apart lane by lane.
template <class M>
[[gnu::always_inline]] inline M Both(M a, M b) {
  if constexpr (simd::IsVector<M>) {
    return std::bit_cast<M>(std::bit_cast<simd::Vector<UInt64, simd::LaneCount<M>>>(a) &
                            std::bit_cast<simd::Vector<UInt64, simd::LaneCount<M>>>(b));
  } else {
    return a && b;
  }
}
template <class M>
[[gnu::always_inline]] inline M Either(M a, M b) {
  if constexpr (simd::IsVector<M>) {
    return std::bit_cast<M>(std::bit_cast<simd::Vector<UInt64, simd::LaneCount<M>>>(a) |
                            std::bit_cast<simd::Vector<UInt64, simd::LaneCount<M>>>(b));
  } else {
    return a || b;
  }
}

/// Whether any lane of a mask is set.
template <class M>
[[gnu::always_inline]] inline bool AnyOf(M mask) {
  if constexpr (simd::IsVector<M>) {
    return simd::Any(mask);
  } else {
    return mask;
  }
}

/// The power of two of x's binade, limited to [2^-1022, 2^1022] (so the lower bound for zeros and subnormal numbers,
/// the upper one for infinities and NaNs), and its reciprocal, both exact.
template <class V>
[[gnu::always_inline]] inline V PowerOfBinade(V x) {
  const V power = std::bit_cast<V>(std::bit_cast<Words<V>>(x) & 0x7FF0'0000'0000'0000);
  return Smaller(Larger(power, V{} + 0x1p-1022), V{} + 0x1p1022);
}
template <class V>
[[gnu::always_inline]] inline V ReciprocalPower(V power) {
  return std::bit_cast<V>(0x7FE0'0000'0000'0000 - std::bit_cast<Words<V>>(power));
}

/// x · 2^1022 for x subnormal, 0 or not finite. A product with a subnormal factor costs some processors a microcode
/// assist, so such a part becomes 2^-1022 + |x| by its bits, whose product with 2^1022 less 1 is |x| · 2^1022 exactly.
template <class V>
[[gnu::always_inline]] inline V Lifted(V x) {
  const V lifted = std::bit_cast<V>(std::bit_cast<Words<V>>(Magnitude(x)) | 0x0010'0000'0000'0000) * 0x1p1022 - 1;
  return std::bit_cast<V>(std::bit_cast<Words<V>>(lifted) | (std::bit_cast<Words<V>>(x) & 0x8000'0000'0000'0000));
}
/// |x| · 2^1074 for a subnormal or zero x, an integer below 2^52, from its bits: 2^52 plus it, less 2^52. Like
/// Lifted, it scales such a part without a product of a subnormal number.
template <class V>
[[gnu::always_inline]] inline V Integral(V x) {
  return std::bit_cast<V>(std::bit_cast<Words<V>>(Magnitude(x)) | std::bit_cast<UInt64>(0x1p52)) - 0x1p52;
}

/// x · down, or where `tiny` marks an element whose parts are all subnormal or 0, x · 2^1022 (which down then is).
template <class V, class M>
[[gnu::always_inline]] inline V ScaledPart(V x, V down, M tiny) {
  return Select(tiny, Lifted(x), Select(tiny, V{} + 1, x) * down);
}

/// A complex operand brought to the binade of 1 by the power of two of its larger part. It is doubtful where its
/// smaller part is not 0 and falls more than 2^500 below the larger: a product of such parts may be subnormal. Parts
/// that are both subnormal or 0 are scaled by 2^1022 without a product of a subnormal number; they are within 2^52 of
/// each other and never doubtful.
template <class V>
struct ScaledOperand {
  [[gnu::always_inline]] explicit ScaledOperand(Parts<V> z) {
    const V re = Magnitude(z.re), im = Magnitude(z.im), least = Smaller(re, im), most = Larger(re, im);
    power = PowerOfBinade(most);
    exponent = BinadeOf(power);
    const V down = ReciprocalPower(power);
    const auto tiny = most < V{} + 0x1p-1022;
    bool anyTiny = false;
    if constexpr (simd::IsVector<V>) {
      anyTiny = simd::Any(tiny);
    } else {
      anyTiny = tiny;
    }
    // The bits less one turn a zero into a NaN, which no comparison holds.
    const auto farBelow = [](V smaller, V larger) {
      return std::bit_cast<V>(std::bit_cast<Words<V>>(smaller) - 1) * 0x1p500 < larger;
    };
    if (anyTiny) [[unlikely]] {
      parts = {ScaledPart(z.re, down, tiny), ScaledPart(z.im, down, tiny)};
      doubtful = farBelow(Select(tiny, V{} + 1, least), Select(tiny, V{} + 1, most));
    } else {
      parts = {z.re * down, z.im * down};
      doubtful = farBelow(least, most);
    }
  }

  Parts<V> parts;
  V power, exponent;  // the power of two that was divided out, and its exponent
  MaskOf<V> doubtful;
};

/// r · 2^e rounded once, for |r| < 8 and an integer e in [-2044, 2046], as factors that the parts of a complex element
/// share. Where 2^e is a double, one product rounds. Above, r · 2^1023 is exact or overflows as r · 2^e does, and the
/// second factor rounds. Below, r · 2^(e+64) is exact unless r · 2^e is under 2^-1086, where both roundings give the
/// zero of r's sign. Under 2^-1078 the first factor is 0, which gives that zero at once: even an underflow to 0 costs
/// some processors a microcode assist.
template <class V>
struct Rescaling {
  [[gnu::always_inline]] explicit Rescaling(V e) {
    const V raised = Select(e < V{} - 1022, V{} + 64, V{});
    const V k = Larger(Smaller(e, V{} + 1023) + raised, V{} - 1022);
    first = Select(e < V{} - 1078, V{}, TwoTo(k));
    second = TwoTo(e - k);
  }

  [[gnu::always_inline]] V Times(V r) const { return r * first * second; }

  V first, second;
};

/// The least magnitude above 0 and the largest finite magnitude among some parts: infinity and 0 where there is none.
struct Span {
  Float64 least = std::numeric_limits<Float64>::infinity(), most = 0;
};

/// The span of the parts of count elements; without Least, only its largest magnitude. The smallest magnitude is found
/// among the bits less one, which turns a zero into a NaN that the minimum passes over; the largest among the finite
/// magnitudes.
template <bool Least = true, class T>
Span SpanOf(const T* elements, size_t count) {
  using simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>, Unrolled = 4 * L;
  const Float64* parts = AsParts(elements);
  const size_t n = count * PartCount<T>;
  const auto lessOne = [](auto m) { return std::bit_cast<decltype(m)>(std::bit_cast<Words<decltype(m)>>(m) - 1); };
  const Doubles infinity = simd::Broadcast<Doubles>(std::numeric_limits<Float64>::infinity());
  Doubles largest[4] = {}, smallest[4];
  for (Doubles& v : smallest) v = lessOne(infinity);
  const auto take = [&](const Float64* from) {
    for (size_t k = 0; k < 4; ++k) {
      const Doubles m = Magnitude(simd::Load(from + k * L));
      // A NaN m leaves the accumulators as they are, and an infinity counts as 0.
      largest[k] = simd::Max(Select(m != infinity, m, Doubles{}), largest[k]);
      if (Least) smallest[k] = simd::Min(lessOne(m), smallest[k]);
    }
  };
  size_t i = 0;
  for (; i + Unrolled <= n; i += Unrolled) take(parts + i);
  if (i < n) {
    // The last parts among zeros, which leave both accumulators as they are.
    Float64 last[Unrolled] = {};
    std::copy(parts + i, parts + n, last);
    take(last);
  }
  const Doubles most = simd::Max(simd::Max(largest[0], largest[1]), simd::Max(largest[2], largest[3]));
  const Doubles least = simd::Min(simd::Min(smallest[0], smallest[1]), simd::Min(smallest[2], smallest[3]));
  Span span;
  for (size_t lane = 0; lane < L; ++lane) {
    span.most = std::max(span.most, Float64(most[lane]));
    if (Least)
      span.least = std::min(span.least, std::bit_cast<Float64>(std::bit_cast<UInt64>(Float64(least[lane])) + 1));
  }
  return span;
}

template <bool Least = true, class T>
Span SpanOf(Constant<T> source, size_t /*count*/) {
  return SpanOf<Least>(&source.value, 1);
}

/// Whether every part of count elements is 0 or has a magnitude in [low, high] (at most high, without Lower), or is not
/// finite. Where every finite part is in range, no finite intermediate of these formulas leaves the range of a double,
/// and an infinity or a NaN goes through double precision as through the extended range: what it meets is the same.
template <bool Lower = true, class S>
bool PartsWithin(S elements, size_t count, Float64 low, Float64 high) {
  const Span span = SpanOf<Lower>(elements, count);
  return span.most <= high && (!Lower || span.least >= low);
}

/// The binades of a span's parts, low to high, and the exponent k of a common scaling by 2^-k that brings them about 1,
/// limited to [-1022, 1022] so that 2^-k is a double. Scaling by a power of two is exact wherever it gives a normal
/// number (or 0), so a formula on the scaled parts of a block rounds every step as the extended range would, as long
/// as each of its intermediates is normal, 0, or an exact sum.
struct SpanScaling {
  explicit SpanScaling(Span span) : empty(span.most == 0) {
    if (empty) return;
    low = std::ilogb(span.least), high = std::ilogb(span.most);
    k = std::clamp((low + high + 1) / 2, -1022, 1022);
    subnormal = high < -1022;
  }

  /// Whether every scaled part is normal, 0 or not finite, and below 2^1022.
  bool Normal() const { return empty || (low - k >= -1022 && high - k <= 1021); }
  Float64 Factor() const { return std::ldexp(1.0, -k); }

  /// x · 2^-k. Where every part is subnormal or 0, k is -1022, and with Lift the parts are scaled by their bits
  /// (Lifted) rather than by a product with a subnormal factor. Which is faster depends on the loop around it: on the
  /// processor measured, the quotients' with Lift, the products' and sums' without.
  template <bool Lift = false, class V>
  [[gnu::always_inline]] V Of(V x, Float64 factor) const {
    if (Lift && subnormal) return Lifted(x);
    return x * factor;
  }

  bool empty;  // no part is finite and not 0
  bool subnormal = false;
  int low = 0, high = 0, k = 0;
};

/// Whether every product of a part of x and one of y, scaled, is normal or 0 and below 2^1021, so that sums of two
/// and an addend below 2^1022 stay finite. A part under 2^(h+1) for its binade h bounds the products.
inline bool ProductsNormal(const SpanScaling& x, const SpanScaling& y) {
  return x.empty || y.empty || (x.low - x.k + y.low - y.k >= -1022 && (x.high - x.k + 1) + (y.high - y.k + 1) <= 1021);
}

/// r · 2^e rounded once, for an integer e in [-2044, 2044] that a block's elements share and |r| < 2^bound. Where
/// 2^e is a double, one product rounds. Above, r · 2^1023 is exact or overflows as r · 2^e does, and the second
/// factor rounds. Below, r · 2^max(e+64, -1022) is exact unless r · 2^e is under 2^-1086, where both roundings give
/// the zero of r's sign. Where every r · 2^e is under 2^-1078, each finite r gives that zero at once, a product with
/// 0: even an underflow to 0 costs some processors a microcode assist.
struct CommonRescaling {
  CommonRescaling(int e, int bound) : zero(e + bound <= -1078) {
    const int k = e >= -1022 ? std::min(e, 1023) : std::max(e + 64, -1022);
    first = std::ldexp(1.0, k), second = std::ldexp(1.0, e - k);
  }

  template <class V>
  [[gnu::always_inline]] V Times(V r) const {
    if (zero) {
      // r · 0 is a NaN for an infinite r, which stays as it is.
      const V z = r * 0;
      const auto notFinite = z != z;
      if (AnyOf(notFinite)) [[unlikely]]
        return Select(notFinite, r, z);
      return z;
    }
    return r * first * second;
  }

  bool zero;
  Float64 first, second;
};

/// PartsWithin for the Step elements at `elements`, a whole number of registers, without a loop or a reduction.
template <bool Lower, size_t Step, class T>
[[gnu::always_inline]] inline bool StepWithin(const T* elements, Float64 low, Float64 high) {
  using simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>, N = Step * PartCount<T>;
  static_assert(N % L == 0);
  const Float64* parts = AsParts(elements);
  const Doubles infinity = simd::Broadcast<Doubles>(std::numeric_limits<Float64>::infinity());
  MaskOf<Doubles> outside{};
  for (size_t i = 0; i < N; i += L) {
    const Doubles m = Magnitude(simd::Load(parts + i));
    // A NaN is outside neither bound, an infinity not the upper one, a zero not the lower one.
    outside = Either(outside, Both(m > high, m != infinity));
    if (Lower) outside = Either(outside, Both(m < low, m != Doubles{}));
  }
  return !simd::Any(outside);
}

namespace detail {

template <class T>
const T* From(const T* source, size_t first) {
  return source + first;
}
template <class T>
Constant<T> From(Constant<T> source, size_t /*first*/) {
  return source;
}

}  // namespace detail

/// dst = op(sources...) a block of 256 elements at a time, through kernels of TransformBlocks that take Step elements:
/// ordinary(dst, sources...) where every part of the block's sources is 0 or has a magnitude in [low, high] (the
/// sources from the Bounded-th on need only be at most high), so that double precision rounds as the extended range
/// would, and wide(dst, sources...) elsewhere. Where a Scaled type is given, Scaled(spans), from the Span of each
/// source in the block, comes before wide: its `valid` says whether it gives the extended range's results for every
/// element within those spans, and it is then the kernel. Sources are pointers or Constants; dst may be one of them.
template <size_t Step, size_t Bounded = size_t(-1), class Scaled = void, class T, class Ordinary, class Wide,
          class... Sources>
void TransformInRange(T* dst, size_t count, Float64 low, Float64 high, Ordinary ordinary, Wide wide,
                      Sources... sources) {
  constexpr size_t Block = 256, Few = 32;
  if (count < Few) {
    // A short vector is screened a step at a time, in the registers that the kernels load.
    TransformBlocks<Step>(
        dst, count,
        [=]<class... P>(T* out, const P*... in) {
          const auto within = [&]<size_t... I>(std::index_sequence<I...>) {
            return (... && StepWithin<(I < Bounded), Step>(in, low, high));
          };
          if (within(std::index_sequence_for<P...>{})) {
            ordinary(out, in...);
          } else {
            wide(out, in...);
          }
        },
        sources...);
    return;
  }
  const auto within = [&]<size_t... I>(size_t first, size_t n, std::index_sequence<I...>) {
    return (... && PartsWithin<(I < Bounded)>(detail::From(sources, first), n, low, high));
  };
  // The spans in order, and whether the block is in range so far. The least parts of the sources from the Bounded-th
  // on are found only where an earlier source is out of range (Scaled will be asked), or again where they themselves
  // are.
  struct Screened {
    std::array<Span, sizeof...(Sources)> spans;
    bool inRange = true, partial = false;  // partial: some span was found without its least part
  };
  const auto screen = [&]<size_t... I>(size_t first, size_t n, std::index_sequence<I...>) {
    Screened r;
    const auto take = [&](auto source, size_t i) {
      const bool least = i < Bounded || !r.inRange;
      r.spans[i] = least ? SpanOf(source, n) : SpanOf<false>(source, n);
      r.inRange = r.inRange && r.spans[i].most <= high && (i >= Bounded || r.spans[i].least >= low);
      r.partial = r.partial || !least;
    };
    (take(detail::From(sources, first), I), ...);
    return r;
  };
  const auto completed = [&]<size_t... I>(Screened r, size_t first, size_t n, std::index_sequence<I...>) {
    if (r.partial) ((I >= Bounded ? void(r.spans[I] = SpanOf(detail::From(sources, first), n)) : void()), ...);
    return r.spans;
  };
  for (size_t first = 0; first < count; first += Block) {
    const size_t n = std::min(Block, count - first);
    if constexpr (std::is_void_v<Scaled>) {
      if (within(first, n, std::index_sequence_for<Sources...>{})) {
        TransformBlocks<Step>(dst + first, n, ordinary, detail::From(sources, first)...);
      } else {
        TransformBlocks<Step>(dst + first, n, wide, detail::From(sources, first)...);
      }
    } else {
      const Screened r = screen(first, n, std::index_sequence_for<Sources...>{});
      if (r.inRange) {
        TransformBlocks<Step>(dst + first, n, ordinary, detail::From(sources, first)...);
      } else if (const Scaled scaled(completed(r, first, n, std::index_sequence_for<Sources...>{})); scaled.valid) {
        TransformBlocks<Step>(dst + first, n, scaled, detail::From(sources, first)...);
      } else {
        TransformBlocks<Step>(dst + first, n, wide, detail::From(sources, first)...);
      }
    }
  }
}

/// Lanes<Float64> complex elements as registers of real and imaginary parts, and back.
[[gnu::always_inline]] inline Parts<simd::Doubles> LoadSplit(const ComplexFloat64* src) {
  Parts<simd::Doubles> z;
  simd::SplitParts(simd::Load(AsParts(src)), simd::Load(AsParts(src) + simd::Lanes<Float64>), z.re, z.im);
  return z;
}
[[gnu::always_inline]] inline void StoreSplit(ComplexFloat64* dst, Parts<simd::Doubles> z) {
  simd::Doubles low, high;
  simd::JoinParts(z.re, z.im, low, high);
  simd::Store(AsParts(dst), low);
  simd::Store(AsParts(dst) + simd::Lanes<Float64>, high);
}

}  // namespace vrks

// The threshold family: elements beyond a level are clamped, replaced by a value, or inverted.
//
// Each rule is written as its condition reads, so that a comparison with a NaN (always false) gives the stated result:
// the forms with a destination and the in-place forms state some conditions the other way round, and differ there.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

#include "common/checks.h"
#include "common/complex.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/extended.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

/// A complex element and a level in double, with their squares. Where a square of ComplexFloat64 parts or level would
/// leave the normal range, all three are first scaled by 2^-shift, shift being the exponent of the larger part, and
/// the formulas that follow are those of scaled values, even where shift is 0 (a level far from an element in [1, 2)).
/// The squares of Float32 parts never leave it (nor do their sums, but for zero), so those skip the test, and their
/// loops vectorise. For doubles the magnitudes settle the test wherever they can, and the scaling takes no library
/// call, so that no square or scaled value is formed subnormal unless the result needs it: a subnormal result costs
/// some processors a microcode assist.
struct Measured {
  template <std::floating_point P>
  Measured(P real, P imag, P level) : re(real), im(imag) {
    const auto squares = [&] {
      m2 = re * re + im * im;
      l2 = Float64(level) * level;
    };
    if constexpr (std::same_as<P, Float32>) {
      squares();
    } else {
      const Float64 larger = std::max(std::fabs(re), std::fabs(im));
      const bool finite = std::isfinite(re) && std::isfinite(im) && std::isfinite(level);
      if (!finite || larger == 0 ||
          (SquareIsNormal(larger, [&] { return re * re + im * im; }) &&
           (level == 0 || SquareIsNormal(std::fabs(level), [&] { return level * level; })))) {
        squares();
        // The squares compare as in an unbounded exponent range where the level's leaves that of a double: a zero
        // element lies below any level but 0, an infinite one above any finite level.
        if (larger == 0 && l2 == 0 && level != 0) l2 = DBL_MIN;
        if (std::isinf(larger) && std::isfinite(level)) l2 = std::min(l2, DBL_MAX);
        return;
      }
      scaled = true;
      shift = ExponentOf(larger);
      re = Scaled(re, -shift);
      im = Scaled(im, -shift);
      m2 = re * re + im * im;
      // m2 lies in [1, 8): a level squared below 2^-1022 compares with it as 0 does.
      const bool tiny = level == 0 || ExponentOf(std::fabs(level)) - shift < -600;
      const Float64 scaledLevel = tiny ? 0 : Scaled(level, -shift);
      l2 = scaledLevel * scaledLevel;
    }
  }

  /// Whether a sum of squares whose larger root is `larger` (or the square of `larger` itself) is a normal number:
  /// settled by the magnitude except in a narrow band, where the square is formed.
  template <class Square>
  static bool SquareIsNormal(Float64 larger, Square square) {
    if (larger >= 0x1p-511 && larger <= 0x1p511) return true;
    if (larger < 0x1p-512 || larger > 0x1p512) return false;
    return Normal(square());
  }

  /// ilogb of a finite nonzero x, without a call: for a subnormal x, from the leading zeros of its bits.
  static int ExponentOf(Float64 x) {
    if (x >= DBL_MIN) return int(BinadeOf(x));
    return 63 - std::countl_zero(std::bit_cast<UInt64>(x) << 1 >> 1) - 1074;
  }

  /// ldexp(x, e), rounded once in the same way: exact in the exponent field where both x and the result are normal.
  /// A subnormal x is first read exactly as its fraction times 2^-1074.
  static Float64 Scaled(Float64 x, int e) {
    const UInt64 bits = std::bit_cast<UInt64>(x);
    const int field = int(bits >> 52 & 0x7FF);
    if (field == 0 && x != 0) {
      const Float64 fraction = Float64(Int64(bits & 0x000F'FFFF'FFFF'FFFF));
      return Scaled(bits >> 63 != 0 ? -fraction : fraction, e - 1074);
    }
    if (field != 0 && field != 0x7FF && field + e >= 1 && field + e <= 0x7FE) [[likely]]
      return std::bit_cast<Float64>(bits + (UInt64(Int64(e)) << 52));
    return TimesTwoTo(x, Float64(e));
  }

  static bool Normal(Float64 x) { return x >= DBL_MIN && x <= DBL_MAX; }

  /// The element brought to magnitude `level` with its phase kept.
  Parts<Float64> ToLevel(Float64 level) const {
    if (!scaled) {
      const Float64 s = std::sqrt(l2 / m2);
      return {re * s, im * s};
    }
    const Float64 magnitude = std::sqrt(m2);
    return {re / magnitude * level, im / magnitude * level};
  }

  /// 1/z.
  Parts<Float64> Inverse() const {
    const Float64 inverse = 1 / m2;
    if (!scaled) return {re * inverse, -(im * inverse)};
    return {Scaled(re * inverse, -shift), -Scaled(im * inverse, -shift)};
  }

  /// conj(z)/(|z|·level): the inverse with its magnitude brought to 1/level.
  Parts<Float64> ClampedInverse(Float64 level) const {
    if (!scaled) {
      const Float64 d = std::sqrt(m2) * level;
      return {re / d, -im / d};
    }
    const Float64 magnitude = std::sqrt(m2);
    return {re / magnitude / level, -(im / magnitude) / level};
  }

  Float64 re, im, m2, l2;
  int shift = 0;
  bool scaled = false;
};

/// A magnitude with the sign of x.
template <class V>
[[gnu::always_inline]] inline V WithSignOf(V magnitude, V x) {
  return std::bit_cast<V>(std::bit_cast<Words<V>>(magnitude) | (std::bit_cast<Words<V>>(x) & 0x8000'0000'0000'0000));
}

/// Measured for Lanes<Float64> ComplexFloat64 elements and a finite level, on registers: the same choice between
/// the squares as they are and the scaled ones, and the same scaled values, element by element, so that every result
/// has Measured's bits. The scaling rounds as Scaled does; a subnormal larger part gives its exponent from its
/// product with 2^52.
struct MeasuredLanes {
  using V = simd::Doubles;

  [[gnu::always_inline]] MeasuredLanes(Parts<V> z, Float64 level) : re(z.re), im(z.im) {
    const V largest = V{} + DBL_MAX, smallest = V{} + DBL_MIN;
    const V mre = Magnitude(re), mim = Magnitude(im), larger = Larger(mre, mim);
    l2 = V{} + level * level;
    // The level's test is the same in every lane: a mask of all lanes or none.
    const auto levelNormal = V{} < V{} + (level == 0 || Measured::Normal(level * level) ? 1 : -1);
    const auto finite = Both(mre <= largest, mim <= largest);
    // As Measured has it, an infinite element lies above the level, whose square is then held at the largest double.
    l2 = Select(larger > largest, Smaller(l2, largest), l2);
    // A square whose larger root is below 2^-512 or above 2^512 is not normal, and is formed only beside one that
    // may be: a subnormal result costs some processors a microcode assist.
    const auto outside = Both(finite, Either(larger<V{} + 0x1p-512, larger> V{} + 0x1p512));
    m2 = V{};
    if (simd::Any(~outside)) m2 = re * re + im * im;
    const auto normal = Both(Both(~outside, Both(m2 >= smallest, m2 <= largest)), levelNormal);
    unscaled = Either(Either(~finite, larger == V{}), normal);
    some = simd::Any(unscaled);
    every = !simd::Any(~unscaled);
    if (every) return;
    const auto subnormal = larger < smallest;
    shift = Select(subnormal, BinadeOf(Integral(Select(subnormal, larger, V{}))) - 1074, BinadeOf(larger));
    down = Factors(V{} - shift);
    const V sre = down.Times(re), sim = down.Times(im);
    const auto tiny = Either(V{} + level == V{}, V{} + Float64(Measured::ExponentOf(level)) - shift < V{} - 600);
    const V scaledLevel = Select(tiny, V{}, down.Times(V{} + level));
    re = Select(unscaled, re, sre);
    im = Select(unscaled, im, sim);
    m2 = Select(unscaled, m2, sre * sre + sim * sim);
    l2 = Select(unscaled, l2, scaledLevel * scaledLevel);
  }

  /// Measured::ToLevel.
  [[gnu::always_inline]] Parts<V> ToLevel(Float64 level) const {
    return Formula(
        [&] {
          const V s = simd::Sqrt(l2 / m2);
          return Parts<V>{re * s, im * s};
        },
        [&] {
          const V magnitude = simd::Sqrt(m2);
          return Parts<V>{re / magnitude * level, im / magnitude * level};
        });
  }

  /// Measured::Inverse.
  [[gnu::always_inline]] Parts<V> Inverse() const {
    const V inverse = 1 / m2;
    return Formula(
        [&] {
          return Parts<V>{re * inverse, -(im * inverse)};
        },
        [&] {
          return Parts<V>{down.Times(re * inverse), -down.Times(im * inverse)};
        });
  }

  /// Measured::ClampedInverse.
  [[gnu::always_inline]] Parts<V> ClampedInverse(Float64 level) const {
    const V magnitude = simd::Sqrt(m2);
    return Formula(
        [&] {
          const V d = magnitude * level;
          return Parts<V>{re / d, -im / d};
        },
        [&] {
          return Parts<V>{re / magnitude / level, -(im / magnitude) / level};
        });
  }

  /// x · 2^k for an integer k in [-1023, 1074], rounded once, as Scaled rounds it: where 2^k is not a normal double,
  /// a first factor of 2^-1 or 2^52 is exact for every x whose result is not 0. A result under 2^-1079 is the zero
  /// of x's sign at once, as TimesTwoTo gives it: even an underflow to 0 costs some processors a microcode assist,
  /// and so does a product of a subnormal x, which is therefore taken as ±Integral(x) · 2^-200 · 2^(k-874), the first
  /// product exact.
  struct Factors {
    Factors() = default;
    [[gnu::always_inline]] explicit Factors(V power) : k(power) {
      first = Select(k > V{} + 1022, V{} + 0x1p52, Select(k < V{} - 1022, V{} + 0.5, V{} + 1));
      second = TwoTo(k - Select(k > V{} + 1022, V{} + 52, Select(k < V{} - 1022, V{} - 1, V{})));
    }
    [[gnu::always_inline]] V Times(V x) const {
      const auto subnormal = Both(Magnitude(x) < V{} + DBL_MIN, x != V{});
      if (!simd::Any(subnormal)) [[likely]]
        return x * Select(BinadeOf(x) + k < V{} - 1080, V{}, first) * second;
      const V sign = std::bit_cast<V>(std::bit_cast<Words<V>>(x) & 0x8000'0000'0000'0000);
      const V integral = Integral(Select(subnormal, x, V{}));
      const V binade = Select(subnormal, BinadeOf(integral) - 1074, BinadeOf(x));
      const auto gone = binade + k < V{} - 1080;
      const V y =
          Select(subnormal, std::bit_cast<V>(std::bit_cast<Words<V>>(integral) | std::bit_cast<Words<V>>(sign)), x);
      const V f1 = Select(subnormal, V{} + 0x1p-200, first), f2 = Select(subnormal, TwoTo(k - 874), second);
      return Select(gone, sign, y * f1 * f2);
    }
    V k{}, first{}, second{};
  };

  V re, im, m2, l2, shift{};
  Factors down;  // 2^-shift
  MaskOf<V> unscaled;
  bool some, every;  // whether some or every element is unscaled

 private:
  /// The formula of the unscaled elements where they are, that of the scaled ones where they are; each only if needed.
  template <class Unscaled, class Scaled>
  [[gnu::always_inline]] Parts<V> Formula(Unscaled asIs, Scaled scaled) const {
    if (every) return asIs();
    if (!some) return scaled();
    const Parts<V> a = asIs(), b = scaled();
    return {Select(unscaled, a.re, b.re), Select(unscaled, a.im, b.im)};
  }
};

template <class C>
C Rounded(Parts<Float64> z) {
  return {Part<C>(z.re), Part<C>(z.im)};
}

/// A finite level, its square, and whether Measured squares it as it is. A level under 2^-900 is also held raised by
/// 2^200, so that a product or quotient with it is formed from normal factors and rounded once: a subnormal factor
/// costs some processors a microcode assist.
struct LevelSquare {
  explicit LevelSquare(Float64 l) : level(l), square(l * l), normal(l == 0 || Measured::Normal(l * l)) {
    if (l < 0x1p-900) raised = l * 0x1p200, raising = 0x1p200, lowering = 0x1p-200;
  }
  Float64 level, square;
  bool normal;
  /// Whether a scaled part over its magnitude (at least 2^-501) times the level may be subnormal or underflow.
  static bool Underflows(Float64 l) { return l > 0 && l < 0x1p-521; }
  Float64 raised = level, raising = 1, lowering = 1;  // level · raising, raising, 1/raising
};

/// Which of Lanes<Float64> ComplexFloat64 elements a threshold replaces, decided from registers without leaving
/// the range of a double: each element and the level scaled by the power of two of the element's larger part, as
/// Measured scales them, so that the squares compare as in an unbounded exponent range. A scaled level whose square
/// overflows outweighs any finite element (an infinite one is scaled down by 2^1022 with the level); one too small to
/// square normally is far below the element's square, which is at least 1 unless the element is 0, where the level
/// is scaled up by 2^1022. The level is finite.
template <bool Less, bool InPlace>
struct ReplacedLanes {
  using V = simd::Doubles;

  [[gnu::always_inline]] static auto Of(Parts<V> z, const LevelSquare& level) {
    const ScaledOperand<V> x(z);
    return Decided(x.parts.re * x.parts.re + x.parts.im * x.parts.im, ScaledSquare(x, level));
  }

  /// The square of the level scaled as the element. A scaled level under 2^-511 is squared as 0, which compares with
  /// the element's square as its own square does: it is that far below an element that is not 0, and a zero element
  /// scales the level up. A square that underflows costs some processors a microcode assist. Where the level is
  /// raised, the scaled level is exact unless it is below 2^-511.
  [[gnu::always_inline]] static V ScaledSquare(const ScaledOperand<V>& x, const LevelSquare& level) {
    const V scaled = level.raised * ReciprocalPower(x.power) * level.lowering;
    const V kept = Select(scaled < V{} + 0x1p-511, V{}, scaled);
    return kept * kept;
  }

  /// As Replaced and Clamped state it, so that a NaN element is replaced where they replace it.
  [[gnu::always_inline]] static auto Decided(V m2, V l2) {
    if constexpr (InPlace) {
      return Less ? m2 < l2 : m2 > l2;
    } else {
      return ~(Less ? m2 >= l2 : m2 <= l2);
    }
  }
};

/// Measured on Lanes<Float64> ComplexFloat64 elements where the magnitudes alone tell how it takes each of them, with
/// no square formed to decide. It squares the parts and the level as they are (`plain`) where the level's square is
/// normal or the level 0, and the larger part is 0, not finite, or in [2^-511, 2^511]. It scales them where the
/// element is finite and not 0, and its larger part lies outside [2^-512, 2^512] or the level's square is not normal;
/// where the smaller part is also 0 or within 2^500 of the larger, ScaledOperand's parts are Measured's scaled ones
/// times a power of two, with every square, sum, root and quotient of the formulas normal, so that each step rounds
/// as Measured's own and the results have its bits. A register that holds such elements only, and zeros (which every
/// form gives a result of its own), is `covered`; the others are left to MeasuredLanes.
struct ScreenedLanes {
  using V = simd::Doubles;

  [[gnu::always_inline]] ScreenedLanes(Parts<V> element, const LevelSquare& level)
      : z(element), l(level), l2(V{} + level.square) {
    const V mre = Magnitude(z.re), mim = Magnitude(z.im), larger = Larger(mre, mim);
    // The level's test is the same in every lane: a mask of all lanes or none.
    levelNormal = V{} < V{} + (level.normal ? 1 : -1);
    plain = Both(levelNormal, ~Either(Both(larger < V{} + 0x1p-511, larger != V{}),
                                      Both(larger > V{} + 0x1p511, larger <= V{} + DBL_MAX)));
    everyPlain = !simd::Any(~plain);
    if (everyPlain) {
      m2 = z.re * z.re + z.im * z.im;
      return;
    }
    somePlain = simd::Any(plain);
    const ScaledOperand<V> x(z);
    scaled = x.parts;
    power = x.power;
    m2 = scaled.re * scaled.re + scaled.im * scaled.im;
    deciding = ReplacedLanes<false, false>::ScaledSquare(x, level);
    doubtful = x.doubtful;
  }

  /// Whether every element is plain, 0, or scaled far from the bands with its parts within 2^500 of each other.
  [[gnu::always_inline]] bool Covered() const {
    if (everyPlain) return true;
    // A zero element is plain where the level's square is normal, and apart where it is not.
    const V mre = Magnitude(z.re), mim = Magnitude(z.im), larger = Larger(mre, mim);
    const auto finite = Both(mre <= V{} + DBL_MAX, mim <= V{} + DBL_MAX);
    const auto outside = Either(~levelNormal, Either(larger<V{} + 0x1p-512, larger> V{} + 0x1p512));
    return !simd::Any(~Either(plain, Both(Both(finite, ~doubtful), outside)));
  }

  /// Which elements a threshold replaces.
  template <bool Less, bool InPlace>
  [[gnu::always_inline]] auto Replaces() const {
    // The scaled squares decide as Measured for every element; GCC 12 fails to compile a choice between the two
    // squares of the level before the comparison.
    if (everyPlain) return ReplacedLanes<Less, InPlace>::Decided(m2, l2);
    return ReplacedLanes<Less, InPlace>::Decided(m2, deciding);
  }

  /// Measured::ToLevel. A scaled part over the magnitude is at least 2^-501, so that it is exact lowered by the
  /// factor by which the level is raised, and the product with the raised level rounds once. Without Raised, the
  /// scaled formula stops before that product, which the caller forms.
  template <bool Raised = true>
  [[gnu::always_inline]] Parts<V> ToLevel() const {
    return Formula(
        [&](V m2plain) {
          const V s = simd::Sqrt(l2 / m2plain);
          return Parts<V>{z.re * s, z.im * s};
        },
        [&] {
          const V magnitude = simd::Sqrt(m2);
          const Parts<V> lowered = {scaled.re / magnitude * l.lowering, scaled.im / magnitude * l.lowering};
          if constexpr (!Raised) return lowered;
          return Parts<V>{lowered.re * l.raised, lowered.im * l.raised};
        });
  }

  /// Measured::Inverse: on scaled parts, 1/z divided by the power of two that scaled them, a product rounded once. A
  /// product under 2^-1080 is the zero of its sign at once, a product with 0: even an underflow to 0 costs some
  /// processors a microcode assist.
  [[gnu::always_inline]] Parts<V> Inverse() const {
    return Formula(
        [&](V m2plain) {
          const V inverse = 1 / m2plain;
          return Parts<V>{z.re * inverse, -(z.im * inverse)};
        },
        [&] {
          const V inverse = 1 / m2, down = ReciprocalPower(power), binade = BinadeOf(down);
          const auto times = [&](V x) { return x * Select(BinadeOf(x) + binade < V{} - 1080, V{}, down); };
          return Parts<V>{times(scaled.re * inverse), -times(scaled.im * inverse)};
        });
  }

  /// Measured::ClampedInverse. A scaled part over the magnitude is at most 1, so that it is exact raised by the
  /// factor by which the level is raised, and the quotient by the raised level rounds once.
  [[gnu::always_inline]] Parts<V> ClampedInverse() const {
    return Formula(
        [&](V m2plain) {
          const V d = simd::Sqrt(m2plain) * l.level;
          return Parts<V>{z.re / d, -z.im / d};
        },
        [&] {
          const V magnitude = simd::Sqrt(m2);
          return Parts<V>{scaled.re / magnitude * l.raising / l.raised,
                          -(scaled.im / magnitude * l.raising) / l.raised};
        });
  }

  Parts<V> z;
  const LevelSquare& l;
  bool everyPlain = false, somePlain = false;

 private:
  /// The plain formula where every element is plain; the scaled one where none is; else each where it holds. The
  /// plain squares are formed only for a register with a plain element.
  template <class Plain, class Scaled>
  [[gnu::always_inline]] Parts<V> Formula(Plain asIs, Scaled scaledFormula) const {
    if (everyPlain) return asIs(m2);
    if (!somePlain) return scaledFormula();
    const Parts<V> a = asIs(z.re * z.re + z.im * z.im), b = scaledFormula();
    return {Select(plain, a.re, b.re), Select(plain, a.im, b.im)};
  }

  // The plain squares of the element and level where every element is plain, else the scaled ones.
  V l2, m2{}, deciding{}, power{};
  Parts<V> scaled{};
  MaskOf<V> plain{}, levelNormal{}, doubtful{};
};

// Clamping to the level.

/// ComplexInt16, exactly: each part c becomes ±sqrt(L²c²/|z|²), rounded up for LT and down for GT.
template <bool Less>
ComplexInt16 ClampInt16(ComplexInt16 z, Int16 level) {
  const Int64 m2 = Int64{z.re} * z.re + Int64{z.im} * z.im, l2 = Int64{level} * level;
  if (!(Less ? m2 < l2 : m2 > l2)) return z;
  if (Less && m2 == 0) return {level, 0};
  const auto part = [&](Int16 c) {
    const Int64 p = l2 * c * c, q = p / m2;
    Int64 t = Int64(std::sqrt(Float64(q)));
    if ((t + 1) * (t + 1) <= q) ++t;
    const Int64 r = Less && !(q * m2 == p && t * t == q) ? t + 1 : t;
    return Int16(c < 0 ? -r : r);
  };
  return {part(z.re), part(z.im)};
}

template <bool Less, bool InPlace, class T>
T Clamped(T x, Part<T> level) {
  if constexpr (std::integral<T>) {
    return Less ? std::max(x, level) : std::min(x, level);
  } else if constexpr (std::floating_point<T>) {
    if constexpr (InPlace) return Less ? (x < level ? level : x) : (x > level ? level : x);
    return Less ? (x > level ? x : level) : (x < level ? x : level);
  } else if constexpr (std::same_as<T, ComplexInt16>) {
    return ClampInt16<Less>(x, level);
  } else {
    const Measured m(x.re, x.im, level);
    const bool replace = InPlace ? (Less ? m.m2 < m.l2 : m.m2 > m.l2) : !(Less ? m.m2 >= m.l2 : m.m2 <= m.l2);
    if (!replace) return x;
    if (Less && x.re == 0 && x.im == 0) return {level, InPlace ? x.im : Part<T>{0}};
    return Rounded<T>(m.ToLevel(level));
  }
}

/// MeasuredLanes::ToLevel, out of line: GCC 12 fails to compile it inlined beside that of ScreenedLanes.
[[gnu::noinline]] Parts<simd::Doubles> MeasuredToLevel(Parts<simd::Doubles> z, Float64 level) {
  return MeasuredLanes(z, level).ToLevel(level);
}

/// The elements of a block that a costly formula is needed for, gathered with their positions, so that the formula
/// is formed for whole registers of them: in place, a register forms it for every lane where one lane needs it.
struct Gathered {
  using V = simd::Doubles;
  /// Gathering pays for itself from about eight registers on.
  static constexpr size_t L = simd::Lanes<Float64>, Block = 256, Least = 8 * L;

  /// The elements at src + i whose lanes of LoadSplit are set in `mask`.
  [[gnu::always_inline]] void Take(const ComplexFloat64* src, size_t i, MaskOf<V> mask) {
    for (size_t k = 0; k < L; ++k) {
      const size_t e = i + simd::ElementOfLane<Float64>(k);
      elements[count] = src[e];
      at[count] = UInt32(e);
      count += mask[k] != 0;
    }
  }

  /// formula(z) for each register of the gathered elements, stored at their positions in dst; then none is held.
  template <class Formula>
  [[gnu::always_inline]] void Put(ComplexFloat64* dst, Formula formula) {
    if (count == 0) return;
    // The last register is filled with copies of the last element, which are formed and not stored.
    for (size_t k = count; k % L != 0; ++k) elements[k] = elements[count - 1];
    for (size_t j = 0; j < count; j += L) {
      const Parts<V> t = formula(LoadSplit(elements + j));
      for (size_t k = 0; k < L; ++k) {
        const size_t e = j + simd::ElementOfLane<Float64>(k);
        if (e < count) dst[at[e]] = {t.re[k], t.im[k]};
      }
    }
    count = 0;
  }

  ComplexFloat64 elements[Block + L];
  UInt32 at[Block + L];
  size_t count = 0;
};

/// The replaced elements of a screened register brought to the level (all of its elements are formed).
template <bool Less, bool InPlace>
[[gnu::always_inline]] inline Parts<simd::Doubles> ClampedLanes(const ScreenedLanes& s, Float64 level) {
  using V = simd::Doubles;
  const Parts<V> z = s.z;
  Parts<V> t = s.Covered() ? s.ToLevel() : MeasuredToLevel(z, level);
  if constexpr (Less) {
    const auto zero = Both(z.re == V{}, z.im == V{});
    t = {Select(zero, V{} + level, t.re), Select(zero, InPlace ? z.im : V{}, t.im)};
  }
  return t;
}

/// The products with the raised level that the clamps under a level whose products may be subnormal leave to a loop
/// of their own, after a block of registers, for the registers where one may be subnormal or underflow: such a
/// product costs some processors a microcode assist, which waits for every instruction before it, in the clamps' loops
/// the square roots and quotients of the registers being formed. Here little is in flight. Each register taken holds in
/// `dst` the lowered parts where its mask is set, and elsewhere its results, which are kept; a product of 0 stands in
/// for those, since a product of 0 is no underflow.
struct RaisedLanes {
  using V = simd::Doubles;
  static constexpr size_t L = simd::Lanes<Float64>, Most = Gathered::Block / L;

  [[gnu::always_inline]] void Take(size_t i, MaskOf<V> mask) {
    at[count] = UInt32(i);
    masks[count++] = mask;
  }

  /// Forms the products of the registers taken, at dst + their positions; then none is held.
  [[gnu::always_inline]] void Put(ComplexFloat64* dst, const LevelSquare& level) {
    for (size_t j = 0; j < count; ++j) {
      const Parts<V> z = LoadSplit(dst + at[j]);
      const MaskOf<V> m = masks[j];
      StoreSplit(dst + at[j], {Select(m, Select(m, z.re, V{}) * level.raised, z.re),
                               Select(m, Select(m, z.im, V{}) * level.raised, z.im)});
    }
    count = 0;
  }

  MaskOf<V> masks[Most];
  UInt32 at[Most];
  size_t count = 0;
};

/// ClampLanes without gathering: a register forms the formula where it needs it, which costs less where nearly all
/// elements are replaced, or where the call is too short for gathering to pay. The last few elements are taken one
/// at a time, each in every lane of a register. Gives the count of elements replaced. Out of line, so that its loop
/// leaves the layout of the gathering one alone.
template <bool Less, bool InPlace>
[[gnu::noinline]] size_t ClampEach(const ComplexFloat64* src, ComplexFloat64* dst, size_t len, Float64 level) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>;
  const LevelSquare square(level);
  MaskOf<V> lanes{};  // less the count of the elements replaced in each lane
  size_t i = 0;
  for (; i + L <= len; i += L) {
    const ScreenedLanes s(LoadSplit(src + i), square);
    const auto replace = s.Replaces<Less, InPlace>();
    if (!simd::Any(replace)) {
      StoreSplit(dst + i, s.z);
      continue;
    }
    lanes += replace;
    const Parts<V> t = ClampedLanes<Less, InPlace>(s, level);
    StoreSplit(dst + i, {Select(replace, t.re, s.z.re), Select(replace, t.im, s.z.im)});
  }
  size_t count = 0;
  for (size_t k = 0; k < L; ++k) count -= size_t(lanes[k]);
  for (; i < len; ++i) {
    const ScreenedLanes s({simd::Broadcast<V>(src[i].re), simd::Broadcast<V>(src[i].im)}, square);
    const bool replace = simd::Any(s.Replaces<Less, InPlace>());
    const Parts<V> t = replace ? ClampedLanes<Less, InPlace>(s, level) : s.z;
    dst[i] = {t.re[0], t.im[0]};
    count += replace;
  }
  return count;
}

/// ClampEach under a level whose products may be subnormal (LevelSquare::Underflows). A lowered part at
/// least `least` has a normal product with the raised level; a register with a smaller one leaves its products to
/// RaisedLanes, the others form them here; the last few elements as ClampEach takes them. Gives the count of the
/// elements replaced. Apart, so that ClampEach keeps its layout.
template <bool Less, bool InPlace>
[[gnu::noinline]] size_t ClampRaisingApart(const ComplexFloat64* src, ComplexFloat64* dst, size_t len, Float64 level) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>;
  const LevelSquare square(level);
  const V least = V{} + 0x1p-1021 / square.raised;
  RaisedLanes raised;
  MaskOf<V> lanes{};  // less the count of the elements replaced in each lane
  size_t i = 0;
  while (i + L <= len) {
    for (; i + L <= len && raised.count < RaisedLanes::Most; i += L) {
      const ScreenedLanes s(LoadSplit(src + i), square);
      const auto replace = s.Replaces<Less, InPlace>();
      if (!simd::Any(replace)) {
        StoreSplit(dst + i, s.z);
        continue;
      }
      lanes += replace;
      const Parts<V> z = s.z;
      // No element is plain under such a level: a covered register's elements are all scaled.
      const bool covered = s.Covered();
      Parts<V> t = covered ? s.ToLevel<false>() : MeasuredToLevel(z, level);
      const bool later = covered && simd::Any(Either(Magnitude(t.re) < least, Magnitude(t.im) < least));
      if (covered && !later) t = {t.re * square.raised, t.im * square.raised};
      MaskOf<V> lowered = replace;
      if constexpr (Less) {
        // A zero element clamped to the level is its own result.
        const auto zero = Both(z.re == V{}, z.im == V{});
        t = {Select(zero, V{} + level, t.re), Select(zero, InPlace ? z.im : V{}, t.im)};
        lowered = Both(replace, ~zero);
      }
      if (later) raised.Take(i, lowered);
      StoreSplit(dst + i, {Select(replace, t.re, s.z.re), Select(replace, t.im, s.z.im)});
    }
    raised.Put(dst, square);
  }
  size_t count = ClampEach<Less, InPlace>(src + i, dst + i, len - i, level);
  for (size_t k = 0; k < L; ++k) count -= size_t(lanes[k]);
  return count;
}

/// Clamp for ComplexFloat64 with a finite level, on registers, a block at a time: the elements kept a register at a
/// time, those replaced gathered; a block that follows one whose elements were nearly all replaced is taken by
/// ClampEach, or with Apart by ClampRaisingApart. The last few elements as Clamped takes them.
template <bool Less, bool InPlace, bool Apart = false>
void ClampLanes(const ComplexFloat64* src, ComplexFloat64* dst, size_t len, Float64 level) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>;
  const LevelSquare square(level);
  const auto toLevel = [&](Parts<V> z) { return ClampedLanes<Less, InPlace>(ScreenedLanes(z, square), level); };
  Gathered replaced;
  // In a call of more than a block, the first few registers tell how the first block is taken.
  const bool probe = len > Gathered::Block;
  bool each = probe;
  size_t i = 0;
  for (size_t end = len / L * L; i < end;) {
    const size_t stop = std::min(end, i + (probe && i == 0 ? Gathered::Least : Gathered::Block)), block = stop - i;
    size_t count = 0;
    if (each) {
      if constexpr (Apart) {
        count = ClampRaisingApart<Less, InPlace>(src + i, dst + i, block, level);
      } else {
        count = ClampEach<Less, InPlace>(src + i, dst + i, block, level);
      }
      i = stop;
    } else {
      for (; i < stop; i += L) {
        const ScreenedLanes s(LoadSplit(src + i), square);
        replaced.Take(src, i, s.Replaces<Less, InPlace>());
        StoreSplit(dst + i, s.z);
      }
      count = replaced.count;
      replaced.Put(dst, toLevel);
    }
    each = count >= block / 2 || end - i < Gathered::Least;
  }
  for (; i < len; ++i) dst[i] = Clamped<Less, InPlace>(src[i], level);
}

/// Inverted of registers of ComplexFloat64 elements whose parts are all subnormal or 0, at a level under 2^-1024.
/// ScreenedLanes scales such parts by 2^1022 and the level with them, and forms its scaled formulas from normal
/// squares, roots and quotients; here each part is read exactly as the integer |x| · 2^1074 from its bits, and the
/// level as level · 2^1074 (an integer in [1, 2^50)), which are the same values times 2^52. Every step rounds as its
/// own, so that the results have the same bits, without the screen. The clamped inverse, a square root and four
/// quotients, is formed only for a register with an element below the level.
struct SubnormalInverse {
  using V = simd::Doubles;

  explicit SubnormalInverse(const LevelSquare& l) : square(l) {
    const Float64 integral = l.level * 0x1p1000 * 0x1p74;
    levelSquare = integral * integral;
  }

  /// Whether a level allows it, and whether a register's parts are all subnormal or 0.
  static bool For(Float64 level) { return level < 0x1p-1024; }
  [[gnu::always_inline]] static bool Takes(Parts<V> z) {
    const V smallest = V{} + DBL_MIN;
    return !simd::Any(~Both(Magnitude(z.re) < smallest, Magnitude(z.im) < smallest));
  }

  [[gnu::always_inline]] Parts<V> operator()(Parts<V> z) const {
    const V re = WithSignOf(Integral(z.re), z.re), im = WithSignOf(Integral(z.im), z.im);
    const V m2 = re * re + im * im;
    // The inverse, scaled back by 2^1074 as 2^52 (exact) and 2^1022 (rounded once); the clamped inverse, whose
    // quotients are those of ScreenedLanes, the level raised by 2^200 as there.
    const V inverse = 1 / m2;
    const auto back = [](V x) { return x * 0x1p52 * 0x1p1022; };
    const auto clamped = [&](V x) { return x / simd::Sqrt(m2) * square.raising / square.raised; };
    const auto clamp = m2 < V{} + levelSquare, zero = Both(z.re == V{}, z.im == V{});
    V rre, rim;
    if (!simd::Any(clamp)) {
      rre = back(re * inverse), rim = -back(im * inverse);
    } else {
      rre = Select(clamp, clamped(re), back(re * inverse)), rim = Select(clamp, clamped(-im), -back(im * inverse));
    }
    return {Select(zero, V{} + 1 / square.level, rre), Select(zero, V{}, rim)};
  }

  const LevelSquare& square;
  Float64 levelSquare;  // (level · 2^1074)²
};

/// The clamps of registers of ComplexFloat64 elements whose parts are all subnormal or 0, to a level above 0 and
/// under 2^-1024, as SubnormalInverse takes the inversion: each part read exactly as the integer |x| · 2^1074 from its
/// bits, and the level as level · 2^1074, the values that ScreenedLanes scales and decides on times 2^52, so that
/// the decisions are its own and each part over the magnitude has the bits of its scaled one. Other registers are
/// screened. A register forms the formula where it replaces an element, as ClampEach does, and leaves the products
/// with the raised level, all subnormal or 0, to RaisedLanes.
template <bool Less, bool InPlace>
[[gnu::noinline]] void ClampSubnormalLevel(const ComplexFloat64* src, ComplexFloat64* dst, size_t len, Float64 level) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>;
  const LevelSquare square(level);
  const Float64 integral = level * 0x1p1000 * 0x1p74, levelSquare = integral * integral;
  RaisedLanes raised;
  size_t i = 0;
  while (i + L <= len) {
    for (; i + L <= len && raised.count < RaisedLanes::Most; i += L) {
      const Parts<V> z = LoadSplit(src + i);
      if (SubnormalInverse::Takes(z)) {
        const V re = WithSignOf(Integral(z.re), z.re), im = WithSignOf(Integral(z.im), z.im);
        const V m2 = re * re + im * im;
        const auto replace = ReplacedLanes<Less, InPlace>::Decided(m2, V{} + levelSquare);
        if (!simd::Any(replace)) {
          StoreSplit(dst + i, z);
          continue;
        }
        // The products with the raised level, all subnormal or 0, are left to RaisedLanes.
        const V magnitude = simd::Sqrt(m2);
        Parts<V> t = {re / magnitude * square.lowering, im / magnitude * square.lowering};
        MaskOf<V> lowered = replace;
        if constexpr (Less) {
          const auto zero = Both(z.re == V{}, z.im == V{});
          t = {Select(zero, V{} + level, t.re), Select(zero, InPlace ? z.im : V{}, t.im)};
          lowered = Both(replace, ~zero);
        }
        raised.Take(i, lowered);
        StoreSplit(dst + i, {Select(replace, t.re, z.re), Select(replace, t.im, z.im)});
      } else {
        const ScreenedLanes s(z, square);
        const auto replace = s.Replaces<Less, InPlace>();
        if (!simd::Any(replace)) {
          StoreSplit(dst + i, z);
          continue;
        }
        const Parts<V> t = ClampedLanes<Less, InPlace>(s, level);
        StoreSplit(dst + i, {Select(replace, t.re, z.re), Select(replace, t.im, z.im)});
      }
    }
    raised.Put(dst, square);
  }
  for (; i < len; ++i) dst[i] = Clamped<Less, InPlace>(src[i], level);
}

/// A level below 0 is refused where it stands for a magnitude.
template <class T>
bool NegativeLevel(T level) {
  return level < 0;
}

template <bool Less, bool InPlace, class T>
StatusCode Clamp(const T* src, T* dst, int len, Part<T> level) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (IsComplex<T> && NegativeLevel(level)) return StatusNegativeLevel;
  if constexpr (std::same_as<T, ComplexFloat64>) {
    // Fewer elements than a register are taken one at a time, without the set-up of the registers (so below).
    if (std::isfinite(level) && size_t(len) >= simd::Lanes<Float64>) {
      if (size_t(len) < Gathered::Least) {
        ClampEach<Less, InPlace>(src, dst, size_t(len), level);
      } else if (level > 0 && SubnormalInverse::For(level)) {
        ClampSubnormalLevel<Less, InPlace>(src, dst, size_t(len), level);
      } else if (LevelSquare::Underflows(level)) {
        // A copy of the loop of its own, so that the other levels' keeps its layout.
        ClampLanes<Less, InPlace, true>(src, dst, size_t(len), level);
      } else {
        ClampLanes<Less, InPlace>(src, dst, size_t(len), level);
      }
      return StatusOk;
    }
  }
  Transform(
      dst, len, [level](T x) { return Clamped<Less, InPlace>(x, level); }, src);
  return StatusOk;
}

template <bool Less, class T>
StatusCode ClampInPlace(T* vector, int len, Part<T> level) {
  return Clamp<Less, true, T>(vector, vector, len, level);
}

template <bool InPlace, class T>
StatusCode ClampRelOp(const T* src, T* dst, int len, Part<T> level, int relOp) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (relOp == ThresholdLess) return Clamp<true, InPlace, T>(src, dst, len, level);
  if (relOp == ThresholdGreater) return Clamp<false, InPlace, T>(src, dst, len, level);
  return StatusBadArgument;
}

template <class T>
StatusCode ClampRelOpInPlace(T* vector, int len, Part<T> level, int relOp) {
  return ClampRelOp<true, T>(vector, vector, len, level, relOp);
}

// Replacement by a value.

template <bool Less, bool InPlace, class T>
T Replaced(T x, Part<T> level, T value) {
  if constexpr (std::same_as<T, ComplexInt16>) {
    const UInt32 m2 = UInt32(x.re * x.re) + UInt32(x.im * x.im), l2 = UInt32(level * level);
    return (Less ? m2 < l2 : m2 > l2) ? value : x;
  } else if constexpr (IsComplex<T>) {
    const Measured m(x.re, x.im, level);
    if constexpr (InPlace) return (Less ? m.m2 < m.l2 : m.m2 > m.l2) ? value : x;
    return (Less ? m.m2 >= m.l2 : m.m2 <= m.l2) ? x : value;
  } else if constexpr (std::floating_point<T> && !InPlace) {
    return (Less ? x >= level : x <= level) ? x : value;
  } else {
    return (Less ? x < level : x > level) ? value : x;
  }
}

/// Replace for ComplexFloat64 with a finite level: the decision on registers, the value or the element chosen there;
/// the last few elements as Replaced takes them.
template <bool Less, bool InPlace>
void ReplaceLanes(const ComplexFloat64* src, ComplexFloat64* dst, size_t len, Float64 level, ComplexFloat64 value) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>;
  const Parts<V> v = {V{} + value.re, V{} + value.im};
  const LevelSquare square(level);
  size_t i = 0;
  const auto replace = [&](auto replaces) {
    for (; i + L <= len; i += L) {
      const Parts<V> z = LoadSplit(src + i);
      const auto r = replaces(z);
      StoreSplit(dst + i, {Select(r, v.re, z.re), Select(r, v.im, z.im)});
    }
  };
  // Where the level's square is not normal, no element is plain.
  if (square.normal) {
    replace([&](Parts<V> z) { return ScreenedLanes(z, square).Replaces<Less, InPlace>(); });
  } else {
    replace([&](Parts<V> z) { return ReplacedLanes<Less, InPlace>::Of(z, square); });
  }
  for (; i < len; ++i) dst[i] = Replaced<Less, InPlace>(src[i], level, value);
}

/// ReplaceLanes under a level above 0 and under 2^-1024: a register whose parts are all subnormal or 0 decides on the
/// integers |x| · 2^1074 of its parts and on level · 2^1074, as ClampSubnormalLevel does, with the screen's decisions
/// and none of its scaling; other registers as ReplaceLanes takes them. Apart, so that the loop of other levels keeps
/// its layout.
template <bool Less, bool InPlace>
[[gnu::noinline]] void ReplaceSubnormalLevel(const ComplexFloat64* src, ComplexFloat64* dst, size_t len, Float64 level,
                                             ComplexFloat64 value) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>;
  const Parts<V> v = {V{} + value.re, V{} + value.im};
  const LevelSquare square(level);
  const Float64 integral = level * 0x1p1000 * 0x1p74, levelSquare = integral * integral;
  size_t i = 0;
  for (; i + L <= len; i += L) {
    const Parts<V> z = LoadSplit(src + i);
    MaskOf<V> r;
    if (SubnormalInverse::Takes(z)) {
      const V re = Integral(z.re), im = Integral(z.im);
      r = ReplacedLanes<Less, InPlace>::Decided(re * re + im * im, V{} + levelSquare);
    } else {
      r = ReplacedLanes<Less, InPlace>::Of(z, square);
    }
    StoreSplit(dst + i, {Select(r, v.re, z.re), Select(r, v.im, z.im)});
  }
  for (; i < len; ++i) dst[i] = Replaced<Less, InPlace>(src[i], level, value);
}

template <bool Less, bool InPlace, class T>
StatusCode Replace(const T* src, T* dst, int len, Part<T> level, T value) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (IsComplex<T> && NegativeLevel(level)) return StatusNegativeLevel;
  if constexpr (std::same_as<T, ComplexFloat64>) {
    if (std::isfinite(level) && size_t(len) >= simd::Lanes<Float64>) {
      if (level > 0 && SubnormalInverse::For(level)) {
        ReplaceSubnormalLevel<Less, InPlace>(src, dst, size_t(len), level, value);
      } else {
        ReplaceLanes<Less, InPlace>(src, dst, size_t(len), level, value);
      }
      return StatusOk;
    }
  }
  Transform(
      dst, len, [level, value](T x) { return Replaced<Less, InPlace>(x, level, value); }, src);
  return StatusOk;
}

template <bool Less, class T>
StatusCode ReplaceInPlace(T* vector, int len, Part<T> level, T value) {
  return Replace<Less, true, T>(vector, vector, len, level, value);
}

template <bool InPlace, class T>
StatusCode ReplaceBoth(const T* src, T* dst, int len, T levelLT, T valueLT, T levelGT, T valueGT) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (levelGT < levelLT) return StatusLevelsOutOfOrder;
  Transform(
      dst, len,
      [=](T x) {
        if (std::integral<T> || InPlace) return x < levelLT ? valueLT : x > levelGT ? valueGT : x;
        // A NaN fails the first test, and then the second: it becomes valueGT.
        if (x >= levelLT) return x <= levelGT ? x : valueGT;
        return x <= levelGT ? valueLT : valueGT;
      },
      src);
  return StatusOk;
}

template <class T>
StatusCode ReplaceBothInPlace(T* vector, int len, T levelLT, T valueLT, T levelGT, T valueGT) {
  return ReplaceBoth<true, T>(vector, vector, len, levelLT, valueLT, levelGT, valueGT);
}

// Thresholds on magnitudes: the replacement keeps the element's sign.

template <bool Less, class T>
T AbsClamped(T x, T level) {
  if constexpr (std::integral<T>) {
    const Int64 v = x, l = level;
    const bool replace = Less ? -l < v && v < l : v > l || v < -l;
    return replace ? T(v >= 0 ? l : -l) : x;
  } else if constexpr (Less) {
    return std::fabs(x) < level ? (x < 0 ? -level : level) : x;
  } else if constexpr (std::same_as<T, Float32>) {
    const T y = x < level ? x : level;
    return y > -level ? y : -level;
  } else {
    const T y = x < -level ? -level : x;
    return y > level ? level : y;
  }
}

template <bool Less, class T>
StatusCode AbsClamp(const T* src, T* dst, int len, T level) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (NegativeLevel(level)) return StatusNegativeLevel;
  Transform(
      dst, len, [level](T x) { return AbsClamped<Less>(x, level); }, src);
  return StatusOk;
}

template <bool Less, class T>
StatusCode AbsClampInPlace(T* vector, int len, T level) {
  return AbsClamp<Less, T>(vector, vector, len, level);
}

// Inversion, with magnitudes below the level clamped.

/// 1/x, with |x| clamped to at least the level; at level 0 a zero element is infinite and noted.
template <class T>
T Inverted(FirstWarning& warning, T x, Part<T> level) {
  if constexpr (std::floating_point<T>) {
    if (level == 0) {
      if (warning.NoteIf(x == 0, StatusWarnInverseOfZero)) return std::numeric_limits<T>::infinity();
      return 1 / x;
    }
    if (std::fabs(x) > level) return 1 / x;
    return x >= 0 ? 1 / level : -1 / level;
  } else {
    const bool isZero = x.re == 0 && x.im == 0;
    if (level == 0 && warning.NoteIf(isZero, StatusWarnInverseOfZero)) {
      return T{std::numeric_limits<Part<T>>::infinity(), 0};
    }
    if (isZero) return {Part<T>(1 / Float64{level}), 0};
    const Measured m(x.re, x.im, level);
    return Rounded<T>(level != 0 && m.m2 < m.l2 ? m.ClampedInverse(level) : m.Inverse());
  }
}

/// The clamped inverse where `clamp` is set, the inverse elsewhere, each formed only if needed.
template <class Clamped, class Inverse>
[[gnu::always_inline]] inline Parts<simd::Doubles> InvertedLanes(MaskOf<simd::Doubles> clamp, Clamped clampedInverse,
                                                                 Inverse inverse) {
  if (!simd::Any(clamp)) return inverse();
  if (!simd::Any(~clamp)) return clampedInverse();
  const Parts<simd::Doubles> c = clampedInverse(), i = inverse();
  return {Select(clamp, c.re, i.re), Select(clamp, c.im, i.im)};
}

/// InvertedLanes of MeasuredLanes, out of line: GCC 12 fails to compile it inlined beside that of ScreenedLanes.
[[gnu::noinline]] Parts<simd::Doubles> MeasuredInverse(Parts<simd::Doubles> z, MaskOf<simd::Doubles> clamp,
                                                       Float64 level) {
  const MeasuredLanes m(z, level);
  return InvertedLanes(
      clamp, [&] { return m.ClampedInverse(level); }, [&] { return m.Inverse(); });
}

/// Inverted of a register of ComplexFloat64 elements with a finite level other than 0.
[[gnu::always_inline]] inline Parts<simd::Doubles> InvertedRegister(Parts<simd::Doubles> z, const LevelSquare& square,
                                                                    Float64 level) {
  using V = simd::Doubles;
  const ScreenedLanes s(z, square);
  const auto clamp = s.Replaces<true, true>();
  const Parts<V> r = s.Covered() ? InvertedLanes(
                                       clamp, [&] { return s.ClampedInverse(); }, [&] { return s.Inverse(); })
                                 : MeasuredInverse(z, clamp, level);
  const auto zero = Both(z.re == V{}, z.im == V{});
  return {Select(zero, V{} + 1 / level, r.re), Select(zero, V{}, r.im)};
}

/// Inverted for ComplexFloat64 with a finite level other than 0, which notes nothing, on registers; the last few
/// elements as Inverted takes them.
void InvertLanes(const ComplexFloat64* src, ComplexFloat64* dst, size_t len, Float64 level) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>;
  const LevelSquare square(level);
  size_t i = 0;
  for (; i + L <= len; i += L) {
    const ScreenedLanes s(LoadSplit(src + i), square);
    const Parts<V> z = s.z;
    const auto clamp = s.Replaces<true, true>();
    const Parts<V> r = s.Covered() ? InvertedLanes(
                                         clamp, [&] { return s.ClampedInverse(); }, [&] { return s.Inverse(); })
                                   : MeasuredInverse(z, clamp, level);
    const auto zero = Both(z.re == V{}, z.im == V{});
    StoreSplit(dst + i, {Select(zero, V{} + 1 / level, r.re), Select(zero, V{}, r.im)});
  }
  FirstWarning unused;
  for (; i < len; ++i) dst[i] = Inverted(unused, src[i], level);
}

/// InvertLanes under a level below 2^-1024, whose registers of subnormal parts SubnormalInverse takes; apart, so that
/// the loop of other levels keeps its layout.
void InvertSubnormalLevel(const ComplexFloat64* src, ComplexFloat64* dst, size_t len, Float64 level) {
  using V = simd::Doubles;
  constexpr size_t L = simd::Lanes<Float64>;
  const LevelSquare square(level);
  const SubnormalInverse subnormal(square);
  size_t i = 0;
  for (; i + L <= len; i += L) {
    const Parts<V> z = LoadSplit(src + i);
    StoreSplit(dst + i, SubnormalInverse::Takes(z) ? subnormal(z) : InvertedRegister(z, square, level));
  }
  FirstWarning unused;
  for (; i < len; ++i) dst[i] = Inverted(unused, src[i], level);
}

template <class T>
StatusCode Invert(const T* src, T* dst, int len, Part<T> level) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (NegativeLevel(level)) return StatusNegativeLevel;
  if constexpr (std::same_as<T, ComplexFloat64>) {
    if (std::isfinite(level) && level != 0 && size_t(len) >= simd::Lanes<Float64>) {
      if (size_t(len) >= Gathered::Least && SubnormalInverse::For(level)) {
        InvertSubnormalLevel(src, dst, size_t(len), level);
      } else {
        InvertLanes(src, dst, size_t(len), level);
      }
      return StatusOk;
    }
  }
  return CheckedTransformWithWarning(
      dst, len, [level](FirstWarning& warning, T x) { return Inverted(warning, x, level); }, src);
}

template <class T>
StatusCode InvertInPlace(T* vector, int len, Part<T> level) {
  return Invert<T>(vector, vector, len, level);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksThreshold_16s, ClampRelOp<false>);
VRKS_ENTRY(vrksThreshold_16s_I, ClampRelOpInPlace);
VRKS_ENTRY(vrksThreshold_16sc, ClampRelOp<false>);
VRKS_ENTRY(vrksThreshold_16sc_I, ClampRelOpInPlace);
VRKS_ENTRY(vrksThreshold_32f, ClampRelOp<false>);
VRKS_ENTRY(vrksThreshold_32f_I, ClampRelOpInPlace);
VRKS_ENTRY(vrksThreshold_32fc, ClampRelOp<false>);
VRKS_ENTRY(vrksThreshold_32fc_I, ClampRelOpInPlace);
VRKS_ENTRY(vrksThreshold_64f, ClampRelOp<false>);
VRKS_ENTRY(vrksThreshold_64f_I, ClampRelOpInPlace);
VRKS_ENTRY(vrksThreshold_64fc, ClampRelOp<false>);
VRKS_ENTRY(vrksThreshold_64fc_I, ClampRelOpInPlace);

VRKS_ENTRY(vrksThreshold_LT_16s, Clamp<true, false>);
VRKS_ENTRY(vrksThreshold_LT_16s_I, ClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_LT_16sc, Clamp<true, false>);
VRKS_ENTRY(vrksThreshold_LT_16sc_I, ClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_LT_32f, Clamp<true, false>);
VRKS_ENTRY(vrksThreshold_LT_32f_I, ClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_LT_32fc, Clamp<true, false>);
VRKS_ENTRY(vrksThreshold_LT_32fc_I, ClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_LT_64f, Clamp<true, false>);
VRKS_ENTRY(vrksThreshold_LT_64f_I, ClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_LT_64fc, Clamp<true, false>);
VRKS_ENTRY(vrksThreshold_LT_64fc_I, ClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_LT_32s, Clamp<true, false>);
VRKS_ENTRY(vrksThreshold_LT_32s_I, ClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_GT_16s, Clamp<false, false>);
VRKS_ENTRY(vrksThreshold_GT_16s_I, ClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_GT_16sc, Clamp<false, false>);
VRKS_ENTRY(vrksThreshold_GT_16sc_I, ClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_GT_32f, Clamp<false, false>);
VRKS_ENTRY(vrksThreshold_GT_32f_I, ClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_GT_32fc, Clamp<false, false>);
VRKS_ENTRY(vrksThreshold_GT_32fc_I, ClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_GT_64f, Clamp<false, false>);
VRKS_ENTRY(vrksThreshold_GT_64f_I, ClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_GT_64fc, Clamp<false, false>);
VRKS_ENTRY(vrksThreshold_GT_64fc_I, ClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_GT_32s, Clamp<false, false>);
VRKS_ENTRY(vrksThreshold_GT_32s_I, ClampInPlace<false>);

VRKS_ENTRY(vrksThreshold_LTVal_16s, Replace<true, false>);
VRKS_ENTRY(vrksThreshold_LTVal_16s_I, ReplaceInPlace<true>);
VRKS_ENTRY(vrksThreshold_LTVal_16sc, Replace<true, false>);
VRKS_ENTRY(vrksThreshold_LTVal_16sc_I, ReplaceInPlace<true>);
VRKS_ENTRY(vrksThreshold_LTVal_32f, Replace<true, false>);
VRKS_ENTRY(vrksThreshold_LTVal_32f_I, ReplaceInPlace<true>);
VRKS_ENTRY(vrksThreshold_LTVal_32fc, Replace<true, false>);
VRKS_ENTRY(vrksThreshold_LTVal_32fc_I, ReplaceInPlace<true>);
VRKS_ENTRY(vrksThreshold_LTVal_64f, Replace<true, false>);
VRKS_ENTRY(vrksThreshold_LTVal_64f_I, ReplaceInPlace<true>);
VRKS_ENTRY(vrksThreshold_LTVal_64fc, Replace<true, false>);
VRKS_ENTRY(vrksThreshold_LTVal_64fc_I, ReplaceInPlace<true>);
VRKS_ENTRY(vrksThreshold_GTVal_16s, Replace<false, false>);
VRKS_ENTRY(vrksThreshold_GTVal_16s_I, ReplaceInPlace<false>);
VRKS_ENTRY(vrksThreshold_GTVal_16sc, Replace<false, false>);
VRKS_ENTRY(vrksThreshold_GTVal_16sc_I, ReplaceInPlace<false>);
VRKS_ENTRY(vrksThreshold_GTVal_32f, Replace<false, false>);
VRKS_ENTRY(vrksThreshold_GTVal_32f_I, ReplaceInPlace<false>);
VRKS_ENTRY(vrksThreshold_GTVal_32fc, Replace<false, false>);
VRKS_ENTRY(vrksThreshold_GTVal_32fc_I, ReplaceInPlace<false>);
VRKS_ENTRY(vrksThreshold_GTVal_64f, Replace<false, false>);
VRKS_ENTRY(vrksThreshold_GTVal_64f_I, ReplaceInPlace<false>);
VRKS_ENTRY(vrksThreshold_GTVal_64fc, Replace<false, false>);
VRKS_ENTRY(vrksThreshold_GTVal_64fc_I, ReplaceInPlace<false>);
VRKS_ENTRY(vrksThreshold_LTValGTVal_16s, ReplaceBoth<false>);
VRKS_ENTRY(vrksThreshold_LTValGTVal_16s_I, ReplaceBothInPlace);
VRKS_ENTRY(vrksThreshold_LTValGTVal_32f, ReplaceBoth<false>);
VRKS_ENTRY(vrksThreshold_LTValGTVal_32f_I, ReplaceBothInPlace);
VRKS_ENTRY(vrksThreshold_LTValGTVal_32s, ReplaceBoth<false>);
VRKS_ENTRY(vrksThreshold_LTValGTVal_32s_I, ReplaceBothInPlace);
VRKS_ENTRY(vrksThreshold_LTValGTVal_64f, ReplaceBoth<false>);
VRKS_ENTRY(vrksThreshold_LTValGTVal_64f_I, ReplaceBothInPlace);

VRKS_ENTRY(vrksThreshold_LTAbs_16s, AbsClamp<true>);
VRKS_ENTRY(vrksThreshold_LTAbs_16s_I, AbsClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_GTAbs_16s, AbsClamp<false>);
VRKS_ENTRY(vrksThreshold_GTAbs_16s_I, AbsClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_LTAbs_32f, AbsClamp<true>);
VRKS_ENTRY(vrksThreshold_LTAbs_32f_I, AbsClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_GTAbs_32f, AbsClamp<false>);
VRKS_ENTRY(vrksThreshold_GTAbs_32f_I, AbsClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_LTAbs_32s, AbsClamp<true>);
VRKS_ENTRY(vrksThreshold_LTAbs_32s_I, AbsClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_GTAbs_32s, AbsClamp<false>);
VRKS_ENTRY(vrksThreshold_GTAbs_32s_I, AbsClampInPlace<false>);
VRKS_ENTRY(vrksThreshold_LTAbs_64f, AbsClamp<true>);
VRKS_ENTRY(vrksThreshold_LTAbs_64f_I, AbsClampInPlace<true>);
VRKS_ENTRY(vrksThreshold_GTAbs_64f, AbsClamp<false>);
VRKS_ENTRY(vrksThreshold_GTAbs_64f_I, AbsClampInPlace<false>);

VRKS_ENTRY(vrksThreshold_LTInv_32f, Invert);
VRKS_ENTRY(vrksThreshold_LTInv_32f_I, InvertInPlace);
VRKS_ENTRY(vrksThreshold_LTInv_32fc, Invert);
VRKS_ENTRY(vrksThreshold_LTInv_32fc_I, InvertInPlace);
VRKS_ENTRY(vrksThreshold_LTInv_64f, Invert);
VRKS_ENTRY(vrksThreshold_LTInv_64f_I, InvertInPlace);
VRKS_ENTRY(vrksThreshold_LTInv_64fc, Invert);
VRKS_ENTRY(vrksThreshold_LTInv_64fc_I, InvertInPlace);

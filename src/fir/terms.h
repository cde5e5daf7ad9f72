// One term of a FIR sum, a tap times a sample, and the plain dot product made of such terms. Every path that sums one
// output at a time adds its terms by this rule, so they all give the same bits.
#pragma once

#include <concepts>
#include <type_traits>

#include "common/complex.h"

namespace vrks::fir {

/// One term: a double product per part, or a wrapping 32-bit product for integer taps. Complex products are plain:
/// re = x.re·t.re - x.im·t.im, im = x.re·t.im + x.im·t.re.
template <class Tap>
struct Terms {
  static constexpr bool Integer = std::integral<Part<Tap>>;
  using Wide = std::conditional_t<Integer, UInt32, Float64>;
  using Acc = std::conditional_t<IsComplex<Tap>, Parts<Wide>, Wide>;

  /// A tap or a sample in the type of the sum: integers through Int32, so that they wrap as signed values.
  template <class T>
  [[gnu::always_inline]] static Acc Widen(T v) {
    const auto part = [](auto p) {
      if constexpr (Integer) {
        return UInt32(Int32(p));
      } else {
        return Float64(p);
      }
    };
    if constexpr (IsComplex<T>) {
      return {part(v.re), part(v.im)};
    } else {
      return part(v);
    }
  }

  template <class D>
  [[gnu::always_inline]] static void Add(Acc& acc, Tap t, D x) {
    acc += Widen(x) * Widen(t);
  }

  static auto Finish(Acc acc) {
    if constexpr (Integer && IsComplex<Tap>) {
      return ComplexInt32{Int32(acc.re), Int32(acc.im)};
    } else if constexpr (Integer) {
      return Int32(acc);
    } else if constexpr (IsComplex<Tap>) {
      return ComplexFloat64{acc.re, acc.im};
    } else {
      return acc;
    }
  }
};

/// A strided view of taps or samples: at(i) = base[offset + i·step].
template <class T>
struct View {
  const T* base;
  Int64 offset, step;
  [[gnu::always_inline]] T operator[](Int64 i) const { return base[offset + i * step]; }
};

/// Taps read from the last one back: at(i) = last[-i].
template <class T>
struct Reversed {
  const T* last;
  [[gnu::always_inline]] T operator[](Int64 i) const { return last[-i]; }
};

/// Σ r[j]·x[j] over j = 0 .. n - 1, in increasing j, by the rule of Terms. `r` is an array of taps or a view of them.
template <class Tap, class R, class D>
[[gnu::always_inline]] inline auto Dot(R r, const D* x, Int64 n) {
  using T = Terms<Tap>;
  if constexpr (IsComplex<Tap>) {
    // Two running sums rather than one pair, which GCC may keep in memory across the loop.
    typename T::Wide re{}, im{};
    for (Int64 j = 0; j < n; ++j) {
      const typename T::Acc term = T::Widen(x[j]) * T::Widen(r[j]);
      re += term.re;
      im += term.im;
    }
    return T::Finish({re, im});
  } else {
    typename T::Acc acc{};
    for (Int64 j = 0; j < n; ++j) T::Add(acc, r[j], x[j]);
    return T::Finish(acc);
  }
}

}  // namespace vrks::fir

// The steps that every small transform is built from, on local values: the 2-point and 4-point steps and the
// odd-prime step (M = 3, 5, 7, 11, 13), each unrolled at compile time and forced inline.
//
// A value is real (a float, a double or a vector of them) or complex (any {re, im} struct of such parts, so that
// Parts<simd::Floats> runs one transform per lane). An M-point step maps y[0 .. M-1] to Y[0 .. M-1] in natural order:
//   forward  Y[k] = sum over n of y[n]·exp(−2πi·nk/M),
//   inverse  Y[k] = sum over n of y[n]·exp(+2πi·nk/M), not divided by M.
// A step given a scale multiplies the values of its first stage by it, once each, as soon as they are formed: the
// lone y[0] and the pair sums and differences of the odd-prime step, P, Q, R and S of the 4-point step, the two
// outputs of the 2-point step. Composite transforms pass the scale to their first stage only.
//
// Sums of three or more terms are formed left to right as written here, in every layout, direction and form.
// Every product is rounded before it is added (see Unfused in common/complex.h).
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "common/complex.h"
#include "common/simd.h"
#include "dftkernels/constants.h"

namespace vrks {

/// Directions of a transform: the sign of the exponent, − forward and + inverse.
struct Forward {};
struct Inverse {};

template <class D>
concept IsDirection = std::same_as<D, Forward> || std::same_as<D, Inverse>;

/// The plain form: nothing is multiplied.
struct NoScale {
  template <class V>
  [[gnu::always_inline]] constexpr V operator()(V value) const {
    return value;
  }
};

/// The scaled form: each first-stage value, real or complex, is multiplied by `factor`.
template <class P>
struct ScaleBy {
  P factor;
  template <class V>
  [[gnu::always_inline]] constexpr V operator()(V value) const;
};

namespace dftsmall {

/// The scalar of a real part: the part itself, or the lane of a vector.
template <class P>
struct ScalarOf {
  using Type = P;
};
template <simd::IsVector P>
struct ScalarOf<P> {
  using Type = simd::Lane<P>;
};
template <class V>
using Scalar = typename ScalarOf<Part<V>>::Type;

/// The constant `value` in the precision of V.
template <class V>
[[gnu::always_inline]] constexpr Scalar<V> Constant(Float64 value) {
  return Scalar<V>(value);
}

/// a·k for a real a and a real constant k, rounded before it is used.
template <class P, class K>
[[gnu::always_inline]] constexpr P Product(P a, K k) {
#if defined(__FMA__) && !defined(__clang__)
  return __builtin_assoc_barrier(a * k);
#else
  return a * k;
#endif
}

/// v·k for a real or complex v: each part multiplied by the real k.
template <class V, class K>
[[gnu::always_inline]] constexpr V Times(V v, K k) {
  if constexpr (IsComplex<V>) {
    return V{Product(v.re, k), Product(v.im, k)};
  } else {
    return Product(v, k);
  }
}

template <class F, size_t... i>
[[gnu::always_inline]] constexpr void UnrollOver(F& f, std::index_sequence<i...>) {
  (f(std::integral_constant<size_t, i>{}), ...);
}

/// Calls f(std::integral_constant<size_t, i>) for i = 0 .. N−1, in order. The lambdas given to it are marked
/// always_inline (GCC leaves some out of line otherwise, even under flatten) and take the index into a constexpr
/// size_t at once: arithmetic on the integral_constant would offer it to the complex operators, which Clang 14
/// rejects instead of passing over.
template <size_t N, class F>
[[gnu::always_inline]] constexpr void Unroll(F&& f) {
  UnrollOver(f, std::make_index_sequence<N>{});
}

template <size_t M>
inline constexpr size_t Half = (M - 1) / 2;

template <size_t M>
inline constexpr bool IsOddPrime = M == 3 || M == 5 || M == 7 || M == 11 || M == 13;

/// The term j of sum k (both 1 .. h) of an odd-prime step: the constant index m (1 .. h) and its sign.
template <size_t M, size_t j, size_t k>
struct Term {
  static constexpr size_t f = j * k % M;
  static constexpr size_t m = f <= Half<M> ? f : M - f;
  static constexpr bool added = f <= Half<M>;
};

/// What an odd-prime step forms from its first-stage values: the sum Y[0] and, for k = 1 .. h at index k − 1,
/// C[k] = y0 + Σ_j cos(2π·jk/M)·a[j] and T[k] = Σ_j −sin(2π·jk/M)·b[j].
template <size_t M, class V>
struct OddPrimeSums {
  V sum;
  std::array<V, Half<M>> c, t;
};

/// The sums of the odd-prime rule from y0 and the pair sums a[j] and differences b[j] (j = 1 .. h at index j − 1).
/// The same for complex values, for the real forward rule (C and T are Re X[k] and Im X[k]) and for the real
/// inverse rule (y0 the centre, a and b the doubled real and imaginary parts; x[n] = C ± T).
template <size_t M, class V>
[[gnu::always_inline]] constexpr OddPrimeSums<M, V> OddPrimeRule(V y0, const std::array<V, Half<M>>& a,
                                                                 const std::array<V, Half<M>>& b) {
  using K = dftconst::OddPrime<M>;
  constexpr size_t h = Half<M>;
  OddPrimeSums<M, V> out;
  out.sum = y0;
  Unroll<h>([&](auto jIndex) __attribute__((always_inline)) {
    constexpr size_t j = decltype(jIndex)::value;
    out.sum = out.sum + a[j];
  });
  Unroll<h>([&](auto kIndex) __attribute__((always_inline)) {
    constexpr size_t k = decltype(kIndex)::value + 1;
    V c = y0;
    Unroll<h>([&](auto jIndex) __attribute__((always_inline)) {
      constexpr size_t j = decltype(jIndex)::value + 1;
      using Tk = Term<M, j, k>;
      c = c + Times(a[j - 1], Constant<V>(K::cos[Tk::m - 1]));
    });
    V t = Times(b[0], Constant<V>(K::negSin[k - 1]));
    Unroll<h - 1>([&](auto jIndex) __attribute__((always_inline)) {
      constexpr size_t j = decltype(jIndex)::value + 2;
      using Tk = Term<M, j, k>;
      const V term = Times(b[j - 1], Constant<V>(K::negSin[Tk::m - 1]));
      if constexpr (Tk::added) {
        t = t + term;
      } else {
        t = t - term;
      }
    });
    out.c[k - 1] = c;
    out.t[k - 1] = t;
  });
  return out;
}

/// The first stage of the odd-prime rule on y[0 .. M−1]: y0, a[j] = y[j] + y[M−j] and b[j] = y[j] − y[M−j], each
/// scaled as it is formed; then the sums.
template <size_t M, class V, class Scale>
[[gnu::always_inline]] constexpr OddPrimeSums<M, V> OddPrimeSumsOf(const std::array<V, M>& y, Scale scale) {
  std::array<V, Half<M>> a, b;
  const V y0 = scale(y[0]);
  Unroll<Half<M>>([&](auto jIndex) __attribute__((always_inline)) {
    constexpr size_t j = decltype(jIndex)::value + 1;
    a[j - 1] = scale(y[j] + y[M - j]);
    b[j - 1] = scale(y[j] - y[M - j]);
  });
  return OddPrimeRule<M>(y0, a, b);
}

}  // namespace dftsmall

template <class P>
template <class V>
[[gnu::always_inline]] constexpr V ScaleBy<P>::operator()(V value) const {
  return dftsmall::Times(value, factor);
}

/// i·z = (−im, re).
template <IsComplex C>
[[gnu::always_inline]] constexpr C TimesI(C z) {
  return C{-z.im, z.re};
}

/// −i·z = (im, −re).
template <IsComplex C>
[[gnu::always_inline]] constexpr C TimesMinusI(C z) {
  return C{z.im, -z.re};
}

/// z with its parts exchanged, (im, re). A forward transform of exchanged values, exchanged back, is the inverse
/// transform of the same values, operation for operation: the kernels run every inverse this way.
template <IsComplex C>
[[gnu::always_inline]] constexpr C Exchanged(C z) {
  return C{z.im, z.re};
}

/// C + i·T forward, C − i·T inverse: (C.re − T.im, C.im + T.re) and (C.re + T.im, C.im − T.re).
template <IsDirection Dir, IsComplex C>
[[gnu::always_inline]] constexpr C PlusRotated(C c, C t) {
  if constexpr (std::same_as<Dir, Forward>) {
    return C{c.re - t.im, c.im + t.re};
  } else {
    return C{c.re + t.im, c.im - t.re};
  }
}

/// z·w forward and z·conj(w) inverse, with w = (cos, negSin): (cos·re − negSin·im, cos·im + negSin·re) forward,
/// (cos·re + negSin·im, cos·im − negSin·re) inverse. Four products.
template <IsDirection Dir, IsComplex C, class K>
[[gnu::always_inline]] constexpr C Rotated(C z, K cos, K negSin) {
  using dftsmall::Product;
  if constexpr (std::same_as<Dir, Forward>) {
    return C{Product(z.re, cos) - Product(z.im, negSin), Product(z.im, cos) + Product(z.re, negSin)};
  } else {
    return C{Product(z.re, cos) + Product(z.im, negSin), Product(z.im, cos) - Product(z.re, negSin)};
  }
}

/// The 2-point step: Y[0] = y0 + y1, Y[1] = y0 − y1, each scaled. Both directions.
template <class V, class Scale = NoScale>
[[gnu::always_inline]] constexpr std::array<V, 2> DFTStep2(V y0, V y1, Scale scale = {}) {
  return {scale(y0 + y1), scale(y0 - y1)};
}

/// The 4-point step: P = y0 + y2, Q = y0 − y2, R = y1 + y3, S = y1 − y3 (each scaled); Y[0] = P + R, Y[2] = P − R,
/// forward Y[1] = Q − i·S and Y[3] = Q + i·S, inverse Y[1] = Q + i·S and Y[3] = Q − i·S. No multiplication.
template <IsDirection Dir = Forward, IsComplex C, class Scale = NoScale>
[[gnu::always_inline]] constexpr std::array<C, 4> DFTStep4(C y0, C y1, C y2, C y3, Scale scale = {}) {
  const C p = scale(y0 + y2), q = scale(y0 - y2), r = scale(y1 + y3), s = scale(y1 - y3);
  if constexpr (std::same_as<Dir, Forward>) {
    return {p + r, C{q.re + s.im, q.im - s.re}, p - r, C{q.re - s.im, q.im + s.re}};
  } else {
    return {p + r, C{q.re - s.im, q.im + s.re}, p - r, C{q.re + s.im, q.im - s.re}};
  }
}

/// The odd-prime step, M = 3, 5, 7, 11 or 13, h = (M − 1)/2: a[j] = y[j] + y[M−j], b[j] = y[j] − y[M−j] and y0
/// scaled; Y[0] = y0 + a[1] + ... + a[h]; C[k] = y0 + Σ_j cos(2π·jk/M)·a[j], T[k] = Σ_j −sin(2π·jk/M)·b[j], the
/// angle folded into 1 .. h (a term whose angle folds from above h is subtracted); forward Y[k] = C + i·T and
/// Y[M−k] = C − i·T, inverse the other way round. 4h² real multiplications.
template <size_t M, IsDirection Dir = Forward, IsComplex C, class Scale = NoScale>
requires(dftsmall::IsOddPrime<M>)
    [[gnu::always_inline]] constexpr std::array<C, M> DFTOddPrimeStep(const std::array<C, M>& y, Scale scale = {}) {
  const auto sums = dftsmall::OddPrimeSumsOf<M>(y, scale);
  std::array<C, M> out;
  out[0] = sums.sum;
  dftsmall::Unroll<dftsmall::Half<M>>([&](auto kIndex) __attribute__((always_inline)) {
    constexpr size_t k = decltype(kIndex)::value + 1;
    out[k] = PlusRotated<Dir>(sums.c[k - 1], sums.t[k - 1]);
    out[M - k] =
        PlusRotated<std::conditional_t<std::same_as<Dir, Forward>, Inverse, Forward>>(sums.c[k - 1], sums.t[k - 1]);
  });
  return out;
}

/// The M-point step for M = 2, 4 or an odd prime.
template <size_t M, IsDirection Dir = Forward, IsComplex C, class Scale = NoScale>
[[gnu::always_inline]] constexpr std::array<C, M> DFTStep(const std::array<C, M>& y, Scale scale = {}) {
  if constexpr (M == 2) {
    return DFTStep2(y[0], y[1], scale);
  } else if constexpr (M == 4) {
    return DFTStep4<Dir>(y[0], y[1], y[2], y[3], scale);
  } else {
    return DFTOddPrimeStep<M, Dir>(y, scale);
  }
}

}  // namespace vrks

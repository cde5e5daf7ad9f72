// The real inverse transforms of 3 to 16 points, on local values: a spectrum in Perm order in, L reals out,
// x(n) = Σ X(k)·exp(+2πi·nk/L) over the conjugate-symmetric spectrum that the Perm values define (unnormalised).
// A bin X(k) with 0 < k < L/2 stands for itself and its conjugate X(L − k): it enters through its doubled parts
// 2·Re X(k) and 2·Im X(k), each the value added to itself, or through a first sum and difference with another bin.
// The first stage forms exactly L values and the scale multiplies those.
#pragma once

#include "dftkernels/real_forward.h"

namespace vrks::dftsmall {

/// The doubled value v + v.
template <class T>
[[gnu::always_inline]] constexpr T Twice(T v) {
  return v + v;
}

/// The odd-prime inverse rule from the centre Z0 and the doubled parts A(j), B(j): x(0) = Z0 + ΣA(j),
/// x(n) = C[n] + T[n], x(M − n) = C[n] − T[n].
template <size_t M, class T>
[[gnu::always_inline]] constexpr std::array<T, M> OddPrimeInverse(T centre, const std::array<T, Half<M>>& a,
                                                                  const std::array<T, Half<M>>& b) {
  const auto sums = OddPrimeRule<M>(centre, a, b);
  std::array<T, M> out;
  out[0] = sums.sum;
  Unroll<Half<M>>([&](auto nIndex) __attribute__((always_inline)) {
    constexpr size_t n = decltype(nIndex)::value + 1;
    out[n] = sums.c[n - 1] + sums.t[n - 1];
    out[M - n] = sums.c[n - 1] - sums.t[n - 1];
  });
  return out;
}

/// 3 points: x0 = P0 + 2·P1, u = P0 − P1 (c3·2·P1 is −P1 exactly), v = s3·2·P2, x1 = u + v, x2 = u − v.
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 3> RealInverse3(const std::array<T, 3>& p, Scale scale) {
  const T p0 = scale(p[0]), p1 = scale(p[1]), b = scale(Twice(p[2]));
  const T u = p0 - p1, v = Product(b, Constant<T>(dftconst::OddPrime<3>::negSin[0]));
  return {p0 + Twice(p1), u + v, u - v};
}

/// Odd prime L from 5: the odd-prime inverse rule with Z0 = P0, A(j) = 2·P[2j−1], B(j) = 2·P[2j].
template <size_t L, class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, L> RealInverseOddPrime(const std::array<T, L>& p, Scale scale) {
  std::array<T, Half<L>> a, b;
  const T centre = scale(p[0]);
  Unroll<Half<L>>([&](auto jIndex) __attribute__((always_inline)) {
    constexpr size_t j = decltype(jIndex)::value;
    a[j] = scale(Twice(p[2 * j + 1]));
    b[j] = scale(Twice(p[2 * j + 2]));
  });
  return OddPrimeInverse<L>(centre, a, b);
}

/// 4 points: a = P0 + P1, b = P0 − P1, A = 2·P2, B = 2·P3; x = (a + A, b − B, a − A, b + B).
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 4> RealInverse4(const std::array<T, 4>& p, Scale scale) {
  const T a = scale(p[0] + p[1]), b = scale(p[0] - p[1]), twiceRe = scale(Twice(p[2])), twiceIm = scale(Twice(p[3]));
  return {a + twiceRe, b - twiceIm, a - twiceRe, b + twiceIm};
}

/// L = 2M, M = 3, 5, 7: e is the inverse rule on the even bins X(2j) and o on the odd bins X((M + 2j) mod L), whose
/// bin j is conj X(M − 2j); x(n) = e(n mod M) + (−1)^n·o(n mod M).
template <size_t L, class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, L> RealInverseEvenOdd(const std::array<T, L>& p, Scale scale) {
  constexpr size_t M = L / 2, h = Half<M>;
  const T evenCentre = scale(p[0]), oddCentre = scale(p[1]);
  std::array<T, h> evenA, evenB, oddA, oddB;
  Unroll<h>([&](auto jIndex) __attribute__((always_inline)) {
    constexpr size_t j = decltype(jIndex)::value + 1;
    evenA[j - 1] = scale(Twice(p[4 * j]));
    evenB[j - 1] = scale(Twice(p[4 * j + 1]));
    oddA[j - 1] = scale(Twice(p[2 * (M - 2 * j)]));
    oddB[j - 1] = -scale(Twice(p[2 * (M - 2 * j) + 1]));
  });
  const auto e = OddPrimeInverse<M>(evenCentre, evenA, evenB);
  const auto o = OddPrimeInverse<M>(oddCentre, oddA, oddB);
  std::array<T, L> out;
  Unroll<L>([&](auto nIndex) __attribute__((always_inline)) {
    constexpr size_t n = decltype(nIndex)::value;
    if constexpr (n % 2 == 0) {
      out[n] = e[n % M] + o[n % M];
    } else {
      out[n] = e[n % M] - o[n % M];
    }
  });
  return out;
}

/// 8 points from the first-stage values a = X0 + X4, b = X0 − X4, A = 2·Re X2, B = 2·Im X2, R± = Re X1 ± Re X3,
/// I± = Im X1 ± Im X3, already scaled: even part f = (a + A, b − B, a − A, b + B), odd part
/// g = (2R+, √2·(R− − I+), −2I−, (−√2)·(R− + I+)); x(n) = f(n) + g(n), x(n+4) = f(n) − g(n).
template <class T>
[[gnu::always_inline]] constexpr std::array<T, 8> RealInverse8From(T a, T b, T twiceRe, T twiceIm, T rPlus, T rMinus,
                                                                   T iPlus, T iMinus) {
  const T sqrt2 = Constant<T>(dftconst::Sqrt2), minusSqrt2 = Constant<T>(-dftconst::Sqrt2);
  const T f0 = a + twiceRe, f1 = b - twiceIm, f2 = a - twiceRe, f3 = b + twiceIm;
  const T g0 = Twice(rPlus), g1 = Product(rMinus - iPlus, sqrt2), g2 = Twice(iMinus);
  const T g3 = Product(rMinus + iPlus, minusSqrt2);
  return {f0 + g0, f1 + g1, f2 - g2, f3 + g3, f0 - g0, f1 - g1, f2 + g2, f3 - g3};
}

template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 8> RealInverse8(const std::array<T, 8>& p, Scale scale) {
  return RealInverse8From(scale(p[0] + p[1]), scale(p[0] - p[1]), scale(Twice(p[4])), scale(Twice(p[5])),
                          scale(p[2] + p[6]), scale(p[2] - p[6]), scale(p[3] + p[7]), scale(p[3] - p[7]));
}

/// 9 points, 3 × 3 with twiddle factors: row Y0 of the real bins 0, 3, 6 and row Y1 of X1, X4, conj X2; the twiddles
/// W(n) = Y1(n)·exp(+2πi·n/9); then x(n), x(n+3), x(n+6) from Y0(n) and 2·W(n) by the 3-point rule.
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 9> RealInverse9(const std::array<T, 9>& p, Scale scale) {
  using C = Pair<T>;
  const T c3 = Constant<T>(dftconst::OddPrime<3>::cos[0]), s3 = Constant<T>(dftconst::OddPrime<3>::negSin[0]);
  const T p0 = scale(p[0]), p1 = scale(p[1]), p2 = scale(p[2]);
  const T twice5 = scale(Twice(p[5])), twice6 = scale(Twice(p[6]));
  const T sumRe = scale(p[7] + p[3]), differenceRe = scale(p[7] - p[3]);
  const T sumIm = scale(p[8] + p[4]), differenceIm = scale(p[8] - p[4]);
  const T centre = p0 + Product(twice5, c3), side = Product(twice6, s3);
  const std::array<T, 3> y0 = {p0 + twice5, centre + side, centre - side};
  const T ur = p1 + Product(sumRe, c3), ui = p2 + Product(differenceIm, c3);
  const T vr = Product(sumIm, s3), vi = Product(differenceRe, s3);
  std::array<C, 3> w = {C{p1 + sumRe, p2 + differenceIm}, C{ur + vr, ui - vi}, C{ur - vr, ui + vi}};
  w[1] = Rotated<Inverse>(w[1], Constant<T>(dftconst::Cos9[0]), Constant<T>(dftconst::NegSin9[0]));
  w[2] = Rotated<Inverse>(w[2], Constant<T>(dftconst::Cos9[1]), Constant<T>(dftconst::NegSin9[1]));
  std::array<T, 9> out;
  Unroll<3>([&](auto nIndex) __attribute__((always_inline)) {
    constexpr size_t n = decltype(nIndex)::value;
    const T twiceRe = Twice(w[n].re), twiceIm = Twice(w[n].im);
    const T base = y0[n] + Product(twiceRe, c3), term = Product(twiceIm, s3);
    out[n] = y0[n] + twiceRe;
    out[n + 3] = base + term;
    out[n + 6] = base - term;
  });
  return out;
}

/// 12 points, three-point inverses on the bin groups (X0, X4, X8), (X9, X1, X5), (X6, X10, X2), (X3, X7, X11):
/// K0 and K2 real by the inverse rule, K1 complex, K3 = conj K1; x((3q + 4m) mod 12) = K0(m) + (−1)^q·K2(m) +
/// 2·Re(i^q·K1(m)).
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 12> RealInverse12(const std::array<T, 12>& p, Scale scale) {
  using C = Pair<T>;
  const T c3 = Constant<T>(dftconst::OddPrime<3>::cos[0]), s3 = Constant<T>(dftconst::OddPrime<3>::negSin[0]);
  const T p0 = scale(p[0]), p1 = scale(p[1]), p6 = scale(p[6]), p7 = scale(p[7]);
  const T twice4 = scale(Twice(p[4])), twice5 = scale(Twice(p[5]));
  const T twice8 = scale(Twice(p[8])), twice9 = scale(Twice(p[9]));
  const C a = {scale(p[2] + p[10]), scale(p[3] + p[11])}, b = {scale(p[2] - p[10]), scale(p[3] - p[11])};
  const auto k0 = OddPrimeInverse<3>(p0, std::array<T, 1>{twice8}, std::array<T, 1>{twice9});
  const auto k2 = OddPrimeInverse<3>(p1, std::array<T, 1>{twice4}, std::array<T, 1>{-twice5});
  const C conj3 = {p6, -p7};
  const C u = conj3 + Times(a, c3), v = Times(b, s3);
  const std::array<C, 3> k1 = {conj3 + a, PlusRotated<Inverse>(u, v), PlusRotated<Forward>(u, v)};
  std::array<T, 12> out;
  Unroll<3>([&](auto mIndex) __attribute__((always_inline)) {
    constexpr size_t m = decltype(mIndex)::value;
    const T twiceRe = Twice(k1[m].re), twiceIm = Twice(k1[m].im);
    const T sum = k0[m] + k2[m], difference = k0[m] - k2[m];
    out[(4 * m) % 12] = sum + twiceRe;
    out[(3 + 4 * m) % 12] = difference - twiceIm;
    out[(6 + 4 * m) % 12] = sum - twiceRe;
    out[(9 + 4 * m) % 12] = difference + twiceIm;
  });
  return out;
}

/// 15 points, five-point inverses on the bin groups (X0, X6, X12, X3, X9), (X10, X1, X7, X13, X4),
/// (X5, X11, X2, X8, X14): K0 real by the inverse rule, K1 complex, K2 = conj K1;
/// x((5q + 3m) mod 15) = K0(m) + 2·Re(w^q·K1(m)), w = exp(+2πi/3).
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 15> RealInverse15(const std::array<T, 15>& p, Scale scale) {
  using C = Pair<T>;
  const T c3 = Constant<T>(dftconst::OddPrime<3>::cos[0]), s3 = Constant<T>(dftconst::OddPrime<3>::negSin[0]);
  const T p0 = scale(p[0]), p9 = scale(p[9]), p10 = scale(p[10]);
  const T twice5 = scale(Twice(p[5])), twice6 = scale(Twice(p[6]));
  const T twice11 = scale(Twice(p[11])), twice12 = scale(Twice(p[12]));
  // K1 is the 5-point inverse of (conj X5, X1, X7, conj X2, X4).
  const std::array<C, 2> a = {C{scale(p[1] + p[7]), scale(p[2] + p[8])}, C{scale(p[13] + p[3]), scale(p[14] - p[4])}};
  const std::array<C, 2> b = {C{scale(p[1] - p[7]), scale(p[2] - p[8])}, C{scale(p[13] - p[3]), scale(p[14] + p[4])}};
  const auto k0 = OddPrimeInverse<5>(p0, std::array<T, 2>{twice11, twice5}, std::array<T, 2>{twice12, -twice6});
  const auto sums = OddPrimeRule<5>(C{p9, -p10}, a, b);
  const std::array<C, 5> k1 = {sums.sum, PlusRotated<Inverse>(sums.c[0], sums.t[0]),
                               PlusRotated<Inverse>(sums.c[1], sums.t[1]), PlusRotated<Forward>(sums.c[1], sums.t[1]),
                               PlusRotated<Forward>(sums.c[0], sums.t[0])};
  std::array<T, 15> out;
  Unroll<5>([&](auto mIndex) __attribute__((always_inline)) {
    constexpr size_t m = decltype(mIndex)::value;
    const T twiceRe = Twice(k1[m].re), twiceIm = Twice(k1[m].im);
    const T base = k0[m] + Product(twiceRe, c3), term = Product(twiceIm, s3);
    out[(3 * m) % 15] = k0[m] + twiceRe;
    out[(5 + 3 * m) % 15] = base + term;
    out[(10 + 3 * m) % 15] = base - term;
  });
  return out;
}

/// 16 points: x(n) = e(n) + o(n), x(n+8) = e(n) − o(n), where e is the 8-point rule on the even bins and o is
/// evaluated directly from sums and differences of the odd bins.
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 16> RealInverse16(const std::array<T, 16>& p, Scale scale) {
  const T h = Constant<T>(dftconst::Sqrt1_2);
  const T c = Constant<T>(dftconst::Cos1_8), minusC = Constant<T>(-dftconst::Cos1_8);
  const T s = Constant<T>(dftconst::Sin1_8), minusS = Constant<T>(-dftconst::Sin1_8);
  const auto e = RealInverse8From(scale(p[0] + p[1]), scale(p[0] - p[1]), scale(Twice(p[8])), scale(Twice(p[9])),
                                  scale(p[4] + p[12]), scale(p[4] - p[12]), scale(p[5] + p[13]), scale(p[5] - p[13]));
  // Re X(k) = p[2k], Im X(k) = p[2k + 1].
  const T alpha = scale(p[2] + p[14]), beta = scale(p[6] + p[10]), gamma = scale(p[2] - p[14]);
  const T delta = scale(p[10] - p[6]), epsilon = scale(p[3] + p[15]), zeta = scale(p[7] + p[11]);
  const T eta = scale(p[3] - p[15]), theta = scale(p[11] - p[7]);
  const T gz = gamma - zeta, de = delta + epsilon, ab = alpha - beta, et = eta - theta;
  const T gzPlus = gamma + zeta, ed = epsilon - delta;
  // o(0 .. 3), and −o(4 .. 7).
  const std::array<T, 4> plus = {Twice(alpha + beta), Twice(Product(gz, c) + Product(de, minusS)),
                                 Twice(Product(ab - et, h)), Twice(Product(gzPlus, s) + Product(ed, minusC))};
  const std::array<T, 4> minus = {Twice(eta + theta), Twice(Product(de, c) - Product(gz, minusS)),
                                  Twice(Product(ab + et, h)), Twice(Product(ed, s) - Product(gzPlus, minusC))};
  std::array<T, 16> out;
  Unroll<4>([&](auto nIndex) __attribute__((always_inline)) {
    constexpr size_t n = decltype(nIndex)::value;
    out[n] = e[n] + plus[n];
    out[n + 8] = e[n] - plus[n];
    out[n + 4] = e[n + 4] - minus[n];
    out[n + 12] = e[n + 4] + minus[n];
  });
  return out;
}

/// The real inverse transform of L = 1 .. 16 points from Perm order. Lengths 1 and 2 are those of the forward
/// transform, which carry no direction.
template <size_t L, class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, L> RealInverse(const std::array<T, L>& p, Scale scale) {
  if constexpr (L <= 2) {
    return RealForward<L>(p, scale);
  } else if constexpr (L == 3) {
    return RealInverse3(p, scale);
  } else if constexpr (IsOddPrime<L>) {
    return RealInverseOddPrime(p, scale);
  } else if constexpr (L == 6 || L == 10 || L == 14) {
    return RealInverseEvenOdd(p, scale);
  } else if constexpr (L == 4) {
    return RealInverse4(p, scale);
  } else if constexpr (L == 8) {
    return RealInverse8(p, scale);
  } else if constexpr (L == 9) {
    return RealInverse9(p, scale);
  } else if constexpr (L == 12) {
    return RealInverse12(p, scale);
  } else if constexpr (L == 15) {
    return RealInverse15(p, scale);
  } else {
    static_assert(L == 16);
    return RealInverse16(p, scale);
  }
}

}  // namespace vrks::dftsmall

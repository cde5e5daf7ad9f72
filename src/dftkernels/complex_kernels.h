// The complex transforms of 1 to 16 points, forward, on local values. The inverse is the same arithmetic on values
// whose parts are exchanged on load and store (see Exchanged in steps.h).
//
//   1, 2, 3, 4, 5, 7, 11, 13  one step
//   6, 10, 12, 14, 15         prime factor: N1·N2 with N1, N2 coprime, no twiddle factors
//   8                         two 4-point steps and one radix-2 pass
//   9                         3 × 3 with twiddle factors
//   16                        4 × 4 with twiddle factors
#pragma once

#include "dftkernels/steps.h"

namespace vrks::dftsmall {

/// The k in 0 .. N1·N2 − 1 with k mod N1 = k1 and k mod N2 = k2.
template <size_t N1, size_t N2>
constexpr size_t Crt(size_t k1, size_t k2) {
  for (size_t k = 0;; ++k) {
    if (k % N1 == k1 && k % N2 == k2) return k;
  }
}

/// Prime factor, L = N1·N2: N2 steps of N1 points on the groups x[(N1·g + N2·j) mod L], j = 0 .. N1 − 1 (the first
/// stage, which takes the scale), then N1 steps of N2 points across the groups, whose output k2 of column k1 is
/// X[k] with k mod N1 = k1 and k mod N2 = k2.
template <size_t N1, size_t N2, IsComplex C, class Scale>
[[gnu::always_inline]] constexpr std::array<C, N1 * N2> PrimeFactor(const std::array<C, N1 * N2>& x, Scale scale) {
  constexpr size_t L = N1 * N2;
  std::array<std::array<C, N1>, N2> groups;
  Unroll<N2>([&](auto gIndex) __attribute__((always_inline)) {
    constexpr size_t g = decltype(gIndex)::value;
    std::array<C, N1> group;
    Unroll<N1>([&](auto jIndex) __attribute__((always_inline)) {
      constexpr size_t j = decltype(jIndex)::value;
      group[j] = x[(N1 * g + N2 * j) % L];
    });
    groups[g] = DFTStep<N1>(group, scale);
  });
  std::array<C, L> out;
  Unroll<N1>([&](auto k1Index) __attribute__((always_inline)) {
    constexpr size_t k1 = decltype(k1Index)::value;
    std::array<C, N2> column;
    Unroll<N2>([&](auto gIndex) __attribute__((always_inline)) {
      constexpr size_t g = decltype(gIndex)::value;
      column[g] = groups[g][k1];
    });
    const std::array<C, N2> y = DFTStep<N2>(column);
    Unroll<N2>([&](auto k2Index) __attribute__((always_inline)) {
      constexpr size_t k2 = decltype(k2Index)::value;
      constexpr size_t k = Crt<N1, N2>(k1, k2);
      out[k] = y[k2];
    });
  });
  return out;
}

/// 8 points: 4-point steps of the even and the odd elements, then X[k] = E[k] + w^k·O[k], X[k+4] = E[k] − w^k·O[k]
/// with w = exp(−2πi/8); w·O[1] and w³·O[3] take two products each, by cos(π/4) and by its negation.
template <IsComplex C, class Scale>
[[gnu::always_inline]] constexpr std::array<C, 8> Radix2Of8(const std::array<C, 8>& x, Scale scale) {
  const auto r = Constant<C>(dftconst::Sqrt1_2);
  const auto minusR = Constant<C>(-dftconst::Sqrt1_2);
  const std::array<C, 4> e = DFTStep4(x[0], x[2], x[4], x[6], scale);
  const std::array<C, 4> o = DFTStep4(x[1], x[3], x[5], x[7], scale);
  const C p = Times(o[1], r), q = Times(o[3], minusR);
  const std::array<C, 4> t = {o[0], C{p.re + p.im, p.im - p.re}, TimesMinusI(o[2]), C{q.re - q.im, q.re + q.im}};
  std::array<C, 8> out;
  Unroll<4>([&](auto kIndex) __attribute__((always_inline)) {
    constexpr size_t k = decltype(kIndex)::value;
    out[k] = e[k] + t[k];
    out[k + 4] = e[k] - t[k];
  });
  return out;
}

/// v·w^m for w = exp(−2πi/9).
template <size_t m, IsComplex C>
[[gnu::always_inline]] constexpr C Twiddle9(C v) {
  return Rotated<Forward>(v, Constant<C>(dftconst::Cos9[m - 1]), Constant<C>(dftconst::NegSin9[m - 1]));
}

/// 9 points: 3-point steps of (x[r], x[r+3], x[r+6]) give U_r; U_1[1]·w, U_1[2]·w², U_2[1]·w², U_2[2]·w⁴ with
/// w = exp(−2πi/9); then 3-point steps of (U_0[k1], U_1[k1], U_2[k1]) give X[k1], X[k1+3], X[k1+6].
template <IsComplex C, class Scale>
[[gnu::always_inline]] constexpr std::array<C, 9> ThreeByThree(const std::array<C, 9>& x, Scale scale) {
  std::array<std::array<C, 3>, 3> u;
  Unroll<3>([&](auto rIndex) __attribute__((always_inline)) {
    constexpr size_t r = decltype(rIndex)::value;
    u[r] = DFTOddPrimeStep<3>(std::array<C, 3>{x[r], x[r + 3], x[r + 6]}, scale);
  });
  u[1][1] = Twiddle9<1>(u[1][1]);
  u[1][2] = Twiddle9<2>(u[1][2]);
  u[2][1] = Twiddle9<2>(u[2][1]);
  u[2][2] = Twiddle9<4>(u[2][2]);
  std::array<C, 9> out;
  Unroll<3>([&](auto k1Index) __attribute__((always_inline)) {
    constexpr size_t k1 = decltype(k1Index)::value;
    const auto y = DFTOddPrimeStep<3>(std::array<C, 3>{u[0][k1], u[1][k1], u[2][k1]});
    out[k1] = y[0];
    out[k1 + 3] = y[1];
    out[k1 + 6] = y[2];
  });
  return out;
}

/// v·w^e for w = exp(−2πi/16), e = n1·q in 1, 2, 3, 4, 6, 9: four products for w, w³ and w⁹, two for w² and w⁶
/// (the sum and the difference of the parts times ±cos(π/4)), none for w⁴.
template <size_t e, IsComplex C>
[[gnu::always_inline]] constexpr C Twiddle16(C v) {
  const auto c = Constant<C>(dftconst::Cos1_8), s = Constant<C>(dftconst::Sin1_8);
  const auto r = Constant<C>(dftconst::Sqrt1_2), minusR = Constant<C>(-dftconst::Sqrt1_2);
  const auto minusC = Constant<C>(-dftconst::Cos1_8);
  if constexpr (e == 0) {
    return v;
  } else if constexpr (e == 1) {
    return C{Product(v.re, c) + Product(v.im, s), Product(v.im, c) - Product(v.re, s)};
  } else if constexpr (e == 2) {
    return C{Product(v.re + v.im, r), Product(v.im - v.re, r)};
  } else if constexpr (e == 3) {
    return C{Product(v.re, s) + Product(v.im, c), Product(v.im, s) - Product(v.re, c)};
  } else if constexpr (e == 4) {
    return TimesMinusI(v);
  } else if constexpr (e == 6) {
    return C{Product(v.im - v.re, r), Product(v.re + v.im, minusR)};
  } else {
    static_assert(e == 9);
    return C{Product(v.re, minusC) - Product(v.im, s), Product(v.re, s) - Product(v.im, c)};
  }
}

/// 16 points: 4-point steps of (x[n1], x[n1+4], x[n1+8], x[n1+12]) give V_n1; D_n1[q] = V_n1[q]·w^(n1·q); then
/// 4-point steps of (D_0[q], .., D_3[q]) give X[q + 4p], p = 0 .. 3.
template <IsComplex C, class Scale>
[[gnu::always_inline]] constexpr std::array<C, 16> FourByFour(const std::array<C, 16>& x, Scale scale) {
  std::array<std::array<C, 4>, 4> v;
  Unroll<4>([&](auto n1Index) __attribute__((always_inline)) {
    constexpr size_t n1 = decltype(n1Index)::value;
    v[n1] = DFTStep4(x[n1], x[n1 + 4], x[n1 + 8], x[n1 + 12], scale);
    Unroll<4>([&](auto qIndex) __attribute__((always_inline)) {
      constexpr size_t q = decltype(qIndex)::value;
      v[n1][q] = Twiddle16<n1 * q>(v[n1][q]);
    });
  });
  std::array<C, 16> out;
  Unroll<4>([&](auto qIndex) __attribute__((always_inline)) {
    constexpr size_t q = decltype(qIndex)::value;
    const auto y = DFTStep4(v[0][q], v[1][q], v[2][q], v[3][q]);
    Unroll<4>([&](auto pIndex) __attribute__((always_inline)) {
      constexpr size_t p = decltype(pIndex)::value;
      out[q + 4 * p] = y[p];
    });
  });
  return out;
}

/// The forward transform of L = 1 .. 16 points, scaled in its first stage.
template <size_t L, IsComplex C, class Scale>
[[gnu::always_inline]] constexpr std::array<C, L> ComplexForward(const std::array<C, L>& x, Scale scale) {
  if constexpr (L == 1) {
    return {scale(x[0])};
  } else if constexpr (L == 2 || L == 4 || IsOddPrime<L>) {
    return DFTStep<L>(x, scale);
  } else if constexpr (L == 6 || L == 10 || L == 14) {
    return PrimeFactor<L / 2, 2>(x, scale);
  } else if constexpr (L == 12) {
    return PrimeFactor<3, 4>(x, scale);
  } else if constexpr (L == 15) {
    return PrimeFactor<5, 3>(x, scale);
  } else if constexpr (L == 8) {
    return Radix2Of8(x, scale);
  } else if constexpr (L == 9) {
    return ThreeByThree(x, scale);
  } else {
    static_assert(L == 16);
    return FourByFour(x, scale);
  }
}

}  // namespace vrks::dftsmall

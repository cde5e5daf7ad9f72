// The real forward transforms of 1 to 16 points, on local values: L reals in, the spectrum out in Perm order,
//   even L: X0, X(L/2), Re X1, Im X1, ..., Re X(L/2 − 1), Im X(L/2 − 1);
//   odd L:  X0, Re X1, Im X1, ..., Re X((L − 1)/2), Im X((L − 1)/2).
// Only what Perm holds is computed. The first stage forms exactly L values (the samples that enter unpaired and the
// sums and differences of the pairs that the first butterflies combine), and the scale multiplies those.
// x0, and x(L/2) for even L, never enter an imaginary part: a NaN there stays out of them.
#pragma once

#include "dftkernels/steps.h"

namespace vrks::dftsmall {

/// A complex value of real parts, for the few places where a real transform keeps one.
template <class T>
using Pair = WithPart<ComplexFloat32, T>;

/// Writes X(k), 0 < k < L/2, to its two Perm positions.
template <size_t L, class T>
[[gnu::always_inline]] constexpr void SetBin(std::array<T, L>& out, size_t k, Pair<T> value) {
  const size_t i = L % 2 == 0 ? 2 * k : 2 * k - 1;
  out[i] = value.re;
  out[i + 1] = value.im;
}

/// Odd prime L: the odd-prime rule, Re X(k) = C[k], Im X(k) = T[k].
template <size_t L, class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, L> RealForwardOddPrime(const std::array<T, L>& x, Scale scale) {
  const auto sums = OddPrimeSumsOf<L>(x, scale);
  std::array<T, L> out;
  out[0] = sums.sum;
  Unroll<Half<L>>([&](auto kIndex) __attribute__((always_inline)) {
    constexpr size_t k = decltype(kIndex)::value;
    out[2 * k + 1] = sums.c[k];
    out[2 * k + 2] = sums.t[k];
  });
  return out;
}

/// L = 2M, M = 3, 5, 7: the odd-prime rule on the even samples x(2t) gives E and on x((M + 2t) mod L) gives O;
/// X(k) = E(k mod M) + (−1)^k·O(k mod M), where E(j) and O(j) for j above (M − 1)/2 are conjugates of E(M − j) and
/// O(M − j).
template <size_t L, class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, L> RealForwardEvenOdd(const std::array<T, L>& x, Scale scale) {
  constexpr size_t M = L / 2, h = Half<M>;
  std::array<T, M> even, odd;
  Unroll<M>([&](auto tIndex) __attribute__((always_inline)) {
    constexpr size_t t = decltype(tIndex)::value;
    even[t] = x[2 * t];
    odd[t] = x[(M + 2 * t) % L];
  });
  const auto e = OddPrimeSumsOf<M>(even, scale);
  const auto o = OddPrimeSumsOf<M>(odd, scale);
  std::array<T, L> out;
  out[0] = e.sum + o.sum;
  out[1] = e.sum - o.sum;
  Unroll<M - 1>([&](auto kIndex) __attribute__((always_inline)) {
    constexpr size_t k = decltype(kIndex)::value + 1;
    constexpr size_t j = k <= h ? k : M - k;
    const T re = k % 2 == 0 ? e.c[j - 1] + o.c[j - 1] : e.c[j - 1] - o.c[j - 1];
    const T im = k % 2 == 0 ? e.t[j - 1] + o.t[j - 1] : e.t[j - 1] - o.t[j - 1];
    out[2 * k] = re;
    out[2 * k + 1] = k <= h ? im : -im;
  });
  return out;
}

/// 4 points: u0 = x0 + x2, u1 = x1 + x3, d0 = x0 − x2, d1 = x3 − x1; X0 = u0 + u1, X2 = u0 − u1, X1 = d0 + i·d1.
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 4> RealForward4(const std::array<T, 4>& x, Scale scale) {
  const T u0 = scale(x[0] + x[2]), u1 = scale(x[1] + x[3]), d0 = scale(x[0] - x[2]), d1 = scale(x[3] - x[1]);
  return {u0 + u1, u0 - u1, d0, d1};
}

/// 8 points: u(k) = x(k) + x(k+4), d(k) = x(k) − x(k+4); X0 and X4 from the u, X2 = (u0 − u2) + i·(u3 − u1), and
/// with t = h·(d1 − d3), t' = (−h)·(d1 + d3): X1 = (d0 + t) + i·(t' − d2), X3 = (d0 − t) + i·(d2 + t').
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 8> RealForward8(const std::array<T, 8>& x, Scale scale) {
  std::array<T, 4> u, d;
  Unroll<4>([&](auto kIndex) __attribute__((always_inline)) {
    constexpr size_t k = decltype(kIndex)::value;
    u[k] = scale(x[k] + x[k + 4]);
    d[k] = scale(x[k] - x[k + 4]);
  });
  const T u02 = u[0] + u[2], u13 = u[1] + u[3];
  const T t = Product(d[1] - d[3], Constant<T>(dftconst::Sqrt1_2));
  const T tPrime = Product(d[1] + d[3], Constant<T>(-dftconst::Sqrt1_2));
  return {u02 + u13, u02 - u13, d[0] + t, tPrime - d[2], u[0] - u[2], u[3] - u[1], d[0] - t, d[2] + tPrime};
}

/// 9 points, 3 × 3 with twiddle factors: columns C(r, 0) = x(r) + g(r) and C(r, 1) = (x(r) + c3·g(r)) + i·s3·e(r)
/// with g(r) = x(r+3) + x(r+6), e(r) = x(r+3) − x(r+6); T1 = C(1, 1)·w, T2 = C(2, 1)·w², w = exp(−2πi/9); rows
/// of 3 points give X0, X3 and X1, X4, X2.
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 9> RealForward9(const std::array<T, 9>& x, Scale scale) {
  using C = Pair<T>;
  const T c3 = Constant<T>(dftconst::OddPrime<3>::cos[0]), s3 = Constant<T>(dftconst::OddPrime<3>::negSin[0]);
  std::array<T, 3> c0;
  std::array<C, 3> c1;
  Unroll<3>([&](auto rIndex) __attribute__((always_inline)) {
    constexpr size_t r = decltype(rIndex)::value;
    const auto column = OddPrimeSumsOf<3>(std::array<T, 3>{x[r], x[r + 3], x[r + 6]}, scale);
    c0[r] = column.sum;
    c1[r] = C{column.c[0], column.t[0]};
  });
  const C t1 = Rotated<Forward>(c1[1], Constant<T>(dftconst::Cos9[0]), Constant<T>(dftconst::NegSin9[0]));
  const C t2 = Rotated<Forward>(c1[2], Constant<T>(dftconst::Cos9[1]), Constant<T>(dftconst::NegSin9[1]));
  const T sum12 = c0[1] + c0[2];
  const C s = t1 + t2, d = t1 - t2;
  const C q = c1[0] + Times(s, c3);
  const C sd = Times(d, s3);
  std::array<T, 9> out;
  out[0] = c0[0] + sum12;
  SetBin(out, 1, c1[0] + s);
  SetBin(out, 2, C{q.re + sd.im, -(q.im - sd.re)});  // conj(Q − i·s3·D)
  SetBin(out, 3, C{c0[0] + Product(sum12, c3), Product(c0[1] - c0[2], s3)});
  SetBin(out, 4, C{q.re - sd.im, q.im + sd.re});  // Q + i·s3·D
  return out;
}

/// 12 points, four groups of three without twiddles: G(q) is the 3-point rule on (x(3q), x(3q+4), x(3q+8)), with
/// A(q) = G(q)(0) real and B(q) = G(q)(1); X(k) = Σ_q (−i)^(qk)·G(q)(k mod 3).
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 12> RealForward12(const std::array<T, 12>& x, Scale scale) {
  using C = Pair<T>;
  std::array<T, 4> a;
  std::array<C, 4> b;
  Unroll<4>([&](auto qIndex) __attribute__((always_inline)) {
    constexpr size_t q = decltype(qIndex)::value;
    const auto group = OddPrimeSumsOf<3>(std::array<T, 3>{x[3 * q], x[(3 * q + 4) % 12], x[(3 * q + 8) % 12]}, scale);
    a[q] = group.sum;
    b[q] = C{group.c[0], group.t[0]};
  });
  const T a02 = a[0] + a[2], a13 = a[1] + a[3];
  const C b02 = b[0] + b[2], b13 = b[1] + b[3], d02 = b[0] - b[2], d13 = b[1] - b[3];
  const C x2 = b02 - b13;
  std::array<T, 12> out;
  out[0] = a02 + a13;
  out[1] = a02 - a13;
  SetBin(out, 1, C{d02.re + d13.im, d02.im - d13.re});  // (B0 − B2) − i·(B1 − B3)
  SetBin(out, 2, C{x2.re, -x2.im});
  SetBin(out, 3, C{a[0] - a[2], a[1] - a[3]});
  SetBin(out, 4, b02 + b13);
  SetBin(out, 5, C{d02.re - d13.im, -(d02.im + d13.re)});  // conj((B0 − B2) + i·(B1 − B3))
  return out;
}

/// 15 points, three groups of five without twiddles: F(q) is the 5-point rule on x(5q + 3j), j = 0 .. 4, indices
/// mod 15; for each residue j the values F(0)(j), F(1)(j), F(2)(j) combine by the 3-point rule into the X(k) with
/// k mod 5 = j.
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 15> RealForward15(const std::array<T, 15>& x, Scale scale) {
  using C = Pair<T>;
  const T c3 = Constant<T>(dftconst::OddPrime<3>::cos[0]), s3 = Constant<T>(dftconst::OddPrime<3>::negSin[0]);
  std::array<T, 3> f0;
  std::array<C, 3> f1, f2;
  Unroll<3>([&](auto qIndex) __attribute__((always_inline)) {
    constexpr size_t q = decltype(qIndex)::value;
    std::array<T, 5> group;
    Unroll<5>([&](auto jIndex) __attribute__((always_inline)) {
      constexpr size_t j = decltype(jIndex)::value;
      group[j] = x[(5 * q + 3 * j) % 15];
    });
    const auto sums = OddPrimeSumsOf<5>(group, scale);
    f0[q] = sums.sum;
    f1[q] = C{sums.c[0], sums.t[0]};
    f2[q] = C{sums.c[1], sums.t[1]};
  });
  const T a = f0[1] + f0[2], b = f0[1] - f0[2];
  const T c = f0[0] + Product(a, c3);
  const auto y1 = DFTOddPrimeStep<3>(f1);  // X6, X1, conj X4
  const auto y2 = DFTOddPrimeStep<3>(f2);  // conj X3, X7, X2
  std::array<T, 15> out;
  out[0] = f0[0] + a;
  SetBin(out, 1, y1[1]);
  SetBin(out, 2, y2[2]);
  SetBin(out, 3, Conj(y2[0]));
  SetBin(out, 4, Conj(y1[2]));
  SetBin(out, 5, C{c, -Product(b, s3)});
  SetBin(out, 6, y1[0]);
  SetBin(out, 7, y2[1]);
  return out;
}

/// 16 points: u(k) = x(k) + x(k+8), d(k) = x(k) − x(k+8); the 8-point rule on u gives the even bins, and the odd
/// bins are evaluated directly from d.
template <class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, 16> RealForward16(const std::array<T, 16>& x, Scale scale) {
  const T h = Constant<T>(dftconst::Sqrt1_2), minusH = Constant<T>(-dftconst::Sqrt1_2);
  const T c = Constant<T>(dftconst::Cos1_8), s = Constant<T>(dftconst::Sin1_8);
  std::array<T, 8> u, d;
  Unroll<8>([&](auto kIndex) __attribute__((always_inline)) {
    constexpr size_t k = decltype(kIndex)::value;
    u[k] = scale(x[k] + x[k + 8]);
    d[k] = scale(x[k] - x[k + 8]);
  });
  // Even bins X0, X8, X4, X2, X6: the 8-point rule on u, with δ(k) = u(k) − u(k+4).
  std::array<T, 4> sum, delta;
  Unroll<4>([&](auto kIndex) __attribute__((always_inline)) {
    constexpr size_t k = decltype(kIndex)::value;
    sum[k] = u[k] + u[k + 4];
    delta[k] = u[k] - u[k + 4];
  });
  const T s02 = sum[0] + sum[2], s13 = sum[1] + sum[3];
  const T p1 = Product(delta[1], h), p3 = Product(delta[3], minusH);
  const T t = p1 + p3, tPrime = p3 - p1;
  // Odd bins.
  const T m26 = Product(d[2] - d[6], h), p26 = Product(d[2] + d[6], h);
  const T ePlus = d[0] + m26, eMinus = d[0] - m26;
  const T fPlus = -d[4] - p26, fMinus = p26 - d[4];
  const T rho1 = Product(d[1], c) - Product(d[5], s), rho3 = Product(d[3], s) - Product(d[7], c);
  const T mu1 = -(Product(d[1], s) + Product(d[5], c)), mu3 = -(Product(d[3], c) + Product(d[7], s));
  const T rhoSum = rho1 + rho3, muSum = mu1 + mu3, muDifference = mu1 - mu3, rhoDifference = rho3 - rho1;
  std::array<T, 16> out;
  out[0] = s02 + s13;
  out[1] = s02 - s13;
  SetBin(out, 1, Pair<T>{ePlus + rhoSum, fPlus + muSum});
  SetBin(out, 2, Pair<T>{delta[0] + t, tPrime - delta[2]});
  SetBin(out, 3, Pair<T>{eMinus - muDifference, rhoDifference - fMinus});
  SetBin(out, 4, Pair<T>{sum[0] - sum[2], sum[3] - sum[1]});
  SetBin(out, 5, Pair<T>{eMinus + muDifference, rhoDifference + fMinus});
  SetBin(out, 6, Pair<T>{delta[0] - t, delta[2] + tPrime});
  SetBin(out, 7, Pair<T>{ePlus - rhoSum, muSum - fPlus});
  return out;
}

/// The real forward transform of L = 1 .. 16 points in Perm order.
template <size_t L, class T, class Scale>
[[gnu::always_inline]] constexpr std::array<T, L> RealForward(const std::array<T, L>& x, Scale scale) {
  if constexpr (L == 1) {
    return {scale(x[0])};
  } else if constexpr (L == 2) {
    return DFTStep2(x[0], x[1], scale);
  } else if constexpr (IsOddPrime<L>) {
    return RealForwardOddPrime(x, scale);
  } else if constexpr (L == 6 || L == 10 || L == 14) {
    return RealForwardEvenOdd(x, scale);
  } else if constexpr (L == 4) {
    return RealForward4(x, scale);
  } else if constexpr (L == 8) {
    return RealForward8(x, scale);
  } else if constexpr (L == 9) {
    return RealForward9(x, scale);
  } else if constexpr (L == 12) {
    return RealForward12(x, scale);
  } else if constexpr (L == 15) {
    return RealForward15(x, scale);
  } else {
    static_assert(L == 16);
    return RealForward16(x, scale);
  }
}

}  // namespace vrks::dftsmall

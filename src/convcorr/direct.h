// The direct sums that the convolution and correlation families share.
#pragma once

#include <algorithm>

#include "common/complex.h"
#include "common/memory.h"
#include "common/simd.h"

namespace vrks::convcorr {

/// Outputs n of the product of a block lb (count values) with s (taps values) added into out[0 .. count+taps-2], each
/// output adding its products by increasing index of s in its own precision T (16-bit data: Float32 values summed as
/// float(double(acc) + exact product)).
template <bool ExactProducts, class In, class T>
void AccumulateBlock(const In* lb, Int64 count, const In* s, Int64 taps, T* out) {
  const auto term = [](T acc, In a, In b) {
    if constexpr (ExactProducts) {
      return T(Float64(acc) + Float64(a) * Float64(b));
    } else {
      return acc + Unfused(a, b);
    }
  };
  const auto one = [&](Int64 n) {
    T acc = out[n];
    for (Int64 m = std::max<Int64>(0, n - count + 1), end = std::min(taps - 1, n); m <= end; ++m) {
      acc = term(acc, s[m], lb[n - m]);
    }
    out[n] = acc;
  };
  Int64 n = 0;
  // Where every tap has a sample, a tile of outputs is held in registers over all taps.
  if constexpr (!ExactProducts) {
    using V = simd::Vector<T>;
    constexpr Int64 W = Int64(simd::Lanes<T>), Tile = 4 * W;
    for (; n < taps - 1; ++n) one(n);
    for (; n + Tile <= count; n += Tile) {
      V acc[4];
      for (int k = 0; k < 4; ++k) acc[k] = simd::LoadAs<V>(out + n + k * W);
      for (Int64 m = 0; m < taps; ++m) {
        const V tap = simd::Broadcast<V>(s[m]);
        for (int k = 0; k < 4; ++k) acc[k] += tap * simd::LoadAs<V>(lb + n + k * W - m);
      }
      for (int k = 0; k < 4; ++k) simd::Store(out + n + k * W, acc[k]);
    }
  }
  for (; n < count + taps - 1; ++n) one(n);
}

/// The full linear convolution of l (longer, L values) and s (S values) into dst (L+S-1 values): the long input in
/// blocks of 4,096 samples once it has that many, each block's outputs zeroed before its products are added.
template <bool ExactProducts, class In, class T>
void DirectConvolution(const In* l, Int64 L, const In* s, Int64 S, T* dst) {
  constexpr Int64 Block = 4096;
  if (L < Block) {
    Zero(dst, size_t(L + S - 1));
    AccumulateBlock<ExactProducts>(l, L, s, S, dst);
    return;
  }
  Zero(dst, size_t(S - 1));
  for (Int64 start = 0; start < L; start += Block) {
    const Int64 count = std::min(Block, L - start);
    Zero(dst + start + S - 1, size_t(count));
    AccumulateBlock<ExactProducts>(l + start, count, s, S, dst + start);
  }
}

/// The lags of a cross-correlation window that have products: z leading lags without, then n with products from lag
/// k0 on, then the rest without. Formed in 64 bits, so any lowLag works.
struct LagWindow {
  Int64 z, k0, n;
};

inline LagWindow LagsWithProducts(Int64 len1, Int64 len2, Int64 dstLen, Int64 lowLag) {
  const Int64 z = std::min(std::max<Int64>(1 - len1 - lowLag, 0), dstLen);
  const Int64 k0 = std::max(lowLag, 1 - len1);
  const Int64 n = std::min(dstLen - z, std::max<Int64>(len2 - k0, 0));
  return {z, k0, n};
}

/// Σ conj(a[m])·b[m+k] over the overlap, for lags k = k0 ... k0+n-1 that all have products, in the accumulator type
/// Acc (a double, or for 16-bit integers an exact Int64), by increasing m. Four real or two complex lags per pass share
/// each load of b.
template <class Acc, class A, class R>
void CorrelateLags(const A* a, Int64 len1, const A* b, Int64 len2, R* dst, Int64 n, Int64 k0) {
  using Sum = WithPart<A, Acc>;
  // Real float lags go four registers of double lanes at a time, each lane one lag's sum.
  constexpr bool Lanes = std::floating_point<A> && std::same_as<Acc, Float64>;
  constexpr Int64 W = Int64(simd::Lanes<Float64>);
  constexpr Int64 Group = Lanes ? 4 * W : IsComplex<A> ? 2 : 4;
  const auto term = [](A x, A y) {
    if constexpr (IsComplex<A>) {
      const Acc xr = Acc(x.re), xi = Acc(x.im), yr = Acc(y.re), yi = Acc(y.im);
      return Sum{Unfused(xr, yr) + Unfused(xi, yi), Unfused(xr, yi) - Unfused(xi, yr)};
    } else {
      return Sum(Acc(x) * Acc(y));
    }
  };
  const auto deliver = [](Sum sum) {
    if constexpr (IsComplex<A>) {
      return R{Part<R>(sum.re), Part<R>(sum.im)};
    } else {
      return R(sum);
    }
  };
  Int64 i = 0;
  for (; i + Group <= n; i += Group) {
    const Int64 k = k0 + i;
    // m runs over the indices that have a partner for every lag of the group, then each lag finishes its own.
    const Int64 first = std::max<Int64>(0, -k), last = std::min(len1, len2 - k - Group + 1);
    Sum sums[Group] = {};
    for (Int64 g = 0; g < Group; ++g) {
      const Int64 head = std::min({first, len1, len2 - k - g});
      for (Int64 m = std::max<Int64>(0, -(k + g)); m < head; ++m) sums[g] += term(a[m], b[m + k + g]);
    }
    if constexpr (Lanes) {
      // Each lane starts from its lag's head terms, so every sum still runs by increasing index.
      simd::Doubles acc[4];
      for (int v = 0; v < 4; ++v) acc[v] = simd::LoadAs<simd::Doubles>(sums + v * W);
      for (Int64 m = first; m < last; ++m) {
        const simd::Doubles x = simd::Broadcast<simd::Doubles>(Float64(a[m]));
        for (int v = 0; v < 4; ++v) acc[v] += x * simd::LoadDoubles(b + m + k + v * W);
      }
      for (int v = 0; v < 4; ++v) simd::Store(sums + v * W, acc[v]);
    } else {
      for (Int64 m = first; m < last; ++m) {
        const A x = a[m];
        for (Int64 g = 0; g < Group; ++g) sums[g] += term(x, b[m + k + g]);
      }
    }
    for (Int64 g = 0; g < Group; ++g) {
      const Int64 end = std::min(len1, len2 - k - g);
      for (Int64 m = std::max(last, std::max(first, std::max<Int64>(0, -(k + g)))); m < end; ++m) {
        sums[g] += term(a[m], b[m + k + g]);
      }
      dst[i + g] = deliver(sums[g]);
    }
  }
  for (; i < n; ++i) {
    const Int64 k = k0 + i;
    Sum sum{};
    for (Int64 m = std::max<Int64>(0, -k), end = std::min(len1, len2 - k); m < end; ++m) sum += term(a[m], b[m + k]);
    dst[i] = deliver(sum);
  }
}

}  // namespace vrks::convcorr

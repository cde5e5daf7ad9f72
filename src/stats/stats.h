// The dot products and extremes behind the exports, unchecked, for any folder to the right that needs the same
// results: DotProduct of Int16 is vrksDotProd_16s64s; DotProduct of Float32 is the double sum that vrksDotProd_32f
// rounds to single and vrksDotProd_32f64f stores; Extreme<Greatest> and Extreme<Least> of Float64 are vrksMax_64f and
// vrksMin_64f. Counts are at least 1 for the extremes and may be 0 for the dot products.
#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "common/complex.h"
#include "common/simd.h"

namespace vrks::stats {

// Dot products. Sources of 16-bit integers are summed exactly in 64 bits, all others in double precision with one
// running sum per part, strictly in index order. Complex products are plain products: nothing is conjugated.

/// The type in which the products of A and B are summed.
template <class A, class B>
using DotAccumulator = std::conditional_t<std::same_as<Part<A>, Int16> && std::same_as<Part<B>, Int16>, Int64, Float64>;

/// a·b as a term of the sum: 16-bit products exact in 32 bits, complex terms combined in the accumulator's type.
template <class Acc, class A, class B>
[[gnu::always_inline]] inline auto DotTerm(A a, B b) {
  const auto product = [](auto x, auto y) {
    if constexpr (std::integral<Acc>) {
      return Acc(Int32(x) * Int32(y));
    } else {
      return Unfused(Acc(x), Acc(y));
    }
  };
  if constexpr (!IsComplex<A> && !IsComplex<B>) {
    return product(a, b);
  } else if constexpr (!IsComplex<A>) {
    return Complex<Acc>{product(a, b.re), product(a, b.im)};
  } else {
    return Complex<Acc>{product(a.re, b.re) - product(a.im, b.im), product(a.re, b.im) + product(a.im, b.re)};
  }
}

/// Σ a[i]·b[i] for any pair of element types.
template <class A, class B>
auto DotProduct(const A* a, const B* b, size_t count) {
  using Acc = DotAccumulator<A, B>;
  decltype(DotTerm<Acc>(a[0], b[0])) sum{};
  for (size_t i = 0; i < count; ++i) sum += DotTerm<Acc>(a[i], b[i]);
  return sum;
}

/// Σ a[i]·b[i] of 16-bit integers, exact. Each pair of products is formed by one multiply-add, which wraps only for
/// 2^31 (all four factors -32768); taking 1 from every pair keeps it in range, and the count is added back.
inline Int64 DotProduct(const Int16* a, const Int16* b, size_t count) {
  constexpr size_t N = simd::Lanes<Int16>;
  simd::Vector<Int64> sums{};
  size_t i = 0;
  for (; i + N <= count; i += N) {
    const auto [low, high] = simd::Widen(simd::MultiplyAddPairs(simd::Load(a + i), simd::Load(b + i)) - 1);
    sums += low + high;
  }
  Int64 sum = Int64(i / 2);
  for (size_t lane = 0; lane < simd::Lanes<Int64>; ++lane) sum += sums[lane];
  for (; i < count; ++i) sum += Int32(a[i]) * Int32(b[i]);
  return sum;
}

/// Σ a[i]·b[i] of single-precision values in double, in index order. The products, exact in double, are formed a
/// register at a time; only the additions are sequential.
inline Float64 DotProduct(const Float32* a, const Float32* b, size_t count) {
  constexpr size_t N = simd::Lanes<Float64>;
  Float64 sum = 0;
  size_t i = 0;
  for (; i + N <= count; i += N) {
    const simd::Doubles products = simd::LoadDoubles(a + i) * simd::LoadDoubles(b + i);
    for (size_t lane = 0; lane < N; ++lane) sum += products[lane];
  }
  for (; i < count; ++i) sum += Float64(a[i]) * Float64(b[i]);
  return sum;
}

// Extremes. The running extreme starts at element 0 and is replaced only by a key that compares strictly better, so
// the result is the key of the first best element, and a floating NaN never replaces it unless it is element 0.

/// The key of an element: the element itself.
struct Itself {
  template <class V>
  [[gnu::always_inline]] static V Of(V x) {
    return x;
  }
};

/// The key of a signed integer: its magnitude, saturated to the type (|-32768| is 32767).
struct Magnitude {
  template <class V>
  [[gnu::always_inline]] static V Of(V x) {
    if constexpr (simd::IsVector<V>) {
      using U = simd::Vector<std::make_unsigned_t<simd::Lane<V>>, simd::LaneCount<V>>;
      const U sign = U(x >> (8 * sizeof(simd::Lane<V>) - 1));
      const U magnitude = (U(x) ^ sign) - sign;
      const U highest = simd::Broadcast<U>(std::numeric_limits<simd::Lane<V>>::max());
      return V(magnitude > highest ? highest : magnitude);
    } else {
      using U = std::make_unsigned_t<V>;
      const U magnitude = x < 0 ? U(U(0) - U(x)) : U(x);
      return V(magnitude > U(std::numeric_limits<V>::max()) ? std::numeric_limits<V>::max() : magnitude);
    }
  }
};

/// Picks x over the running value when it compares strictly greater, lane by lane.
struct Greatest {
  template <class V>
  [[gnu::always_inline]] static V Pick(V x, V running) {
    if constexpr (std::same_as<V, simd::Floats> || std::same_as<V, simd::Doubles>) {
      return simd::Max(x, running);  // Exactly x > running ? x : running.
    } else {
      return x > running ? x : running;
    }
  }
};

/// Picks x over the running value when it compares strictly smaller.
struct Least {
  template <class V>
  [[gnu::always_inline]] static V Pick(V x, V running) {
    if constexpr (std::same_as<V, simd::Floats> || std::same_as<V, simd::Doubles>) {
      return simd::Min(x, running);
    } else {
      return x < running ? x : running;
    }
  }
};

/// The index of the first element whose key equals `key`, for a key that some element has. A NaN is element 0's.
template <class Key = Itself, class T>
size_t FirstWithKey(const T* src, size_t count, T key) {
  if (key != key) return 0;
  constexpr size_t N = simd::Lanes<T>;
  size_t i = 0;
  for (; i + N <= count; i += N) {
    if (simd::Any(Key::Of(simd::Load(src + i)) == simd::Broadcast<simd::Vector<T>>(key))) break;
  }
  for (; Key::Of(src[i]) != key; ++i) {
  }
  return i;
}

/// The best key of count >= 1 elements. Every lane starts with element 0, which, being in every lane, wins the ties
/// and a NaN there stays. Lanes hold the same values as the sequential scan; only the zero's sign may differ, and the
/// first zero settles it.
template <class Rule, class Key = Itself, class T>
T Extreme(const T* src, size_t count) {
  using V = simd::Vector<T>;
  constexpr size_t N = simd::Lanes<T>;
  T best = Key::Of(src[0]);
  size_t i = 1;
  if (count > N) {
    // Four registers, so that four comparisons are in flight.
    V lanes[4];
    for (V& v : lanes) v = simd::Broadcast<V>(best);
    for (; i + 4 * N <= count; i += 4 * N) {
      for (size_t r = 0; r < 4; ++r) lanes[r] = Rule::Pick(Key::Of(simd::Load(src + i + r * N)), lanes[r]);
    }
    for (; i + N <= count; i += N) lanes[0] = Rule::Pick(Key::Of(simd::Load(src + i)), lanes[0]);
    for (const V& v : lanes) {
      for (size_t lane = 0; lane < N; ++lane) best = Rule::Pick(T(v[lane]), best);
    }
  }
  for (; i < count; ++i) best = Rule::Pick(Key::Of(src[i]), best);
  if constexpr (std::floating_point<T>) {
    if (best == 0) best = src[FirstWithKey(src, count, best)];
  }
  return best;
}

}  // namespace vrks::stats

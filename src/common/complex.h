// The public {re, im} structs, seen from templates.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "vrks/types.h"

namespace vrks {

template <class T>
concept IsComplex = requires(T z) {
  z.re;
  z.im;
};

/// A complex number of any other part type: a wide integer, or a vector holding one number per lane.
template <class T>
struct Parts {
  T re, im;
};

namespace detail {

template <class T>
Parts<T> ComplexFor(T);
ComplexInt16 ComplexFor(Int16);
ComplexInt32 ComplexFor(Int32);
ComplexInt64 ComplexFor(Int64);
ComplexFloat32 ComplexFor(Float32);
ComplexFloat64 ComplexFor(Float64);

template <class T>
T PartFor(T);
template <IsComplex T>
decltype(T::re) PartFor(T);

}  // namespace detail

/// The complex type whose parts are T.
template <class T>
using Complex = decltype(detail::ComplexFor(std::declval<T>()));

/// The type of an element's parts; a real type is its own.
template <class T>
using Part = decltype(detail::PartFor(std::declval<T>()));

template <class T>
inline constexpr size_t PartCount = IsComplex<T> ? 2 : 1;

/// The type with parts P that is complex if T is: WithPart<T, Float64> is T in double precision.
template <class T, class P>
using WithPart = std::conditional_t<IsComplex<T>, Complex<P>, P>;

/// An array of elements as PartCount<T> times as many parts.
template <class T>
auto AsParts(T* elements) {
  return reinterpret_cast<std::conditional_t<std::is_const_v<T>, const Part<T>, Part<T>>*>(elements);
}

/// `op` applied to real operands, or to each part of complex ones.
template <class Op, class T, class... Others>
[[gnu::always_inline]] constexpr auto EachPart(Op op, T x, Others... others) {
  if constexpr (IsComplex<T>) {
    return Complex<decltype(op(x.re, others.re...))>{op(x.re, others.re...), op(x.im, others.im...)};
  } else {
    return op(x, others...);
  }
}

/// A real or complex value with its parts cast to P.
template <class P, class T>
[[gnu::always_inline]] constexpr WithPart<T, P> PartsTo(T x) {
  return EachPart([](auto part) { return P(part); }, x);
}

/// The conjugate; a real value is its own.
template <class T>
[[gnu::always_inline]] constexpr T Conj(T x) {
  if constexpr (IsComplex<T>) x.im = -x.im;
  return x;
}

/// a·b, rounded before it is used. Where the target has fused multiply-adds, GCC's vectoriser fuses the terms of a
/// scalar complex product in spite of -ffp-contract=off.
template <class T>
[[gnu::always_inline]] constexpr T Unfused(T a, T b) {
#if defined(__FMA__) && !defined(__clang__)
  if constexpr (std::floating_point<T>) return __builtin_assoc_barrier(a * b);
#endif
  return a * b;
}

// Arithmetic in the type of the parts: widen first where that could round or overflow. There is no NaN recovery.

template <IsComplex C>
[[gnu::always_inline]] constexpr C operator+(C a, C b) {
  return {a.re + b.re, a.im + b.im};
}

template <IsComplex C>
[[gnu::always_inline]] constexpr C operator-(C a, C b) {
  return {a.re - b.re, a.im - b.im};
}

template <IsComplex C>
[[gnu::always_inline]] constexpr C operator-(C a) {
  return {-a.re, -a.im};
}

template <IsComplex C>
[[gnu::always_inline]] constexpr C operator*(C a, C b) {
  return {Unfused(a.re, b.re) - Unfused(a.im, b.im), Unfused(a.re, b.im) + Unfused(a.im, b.re)};
}

// The factor's type is deduced, not named as Part<C>: otherwise, for C = int, Clang 14 rejects the declaration itself
// before it weighs the constraint, and every int times a class type in this namespace fails to compile.
template <IsComplex C, std::same_as<Part<C>> P>
[[gnu::always_inline]] constexpr C operator*(C a, P factor) {
  return {Unfused(a.re, factor), Unfused(a.im, factor)};
}

template <IsComplex C>
[[gnu::always_inline]] constexpr C& operator+=(C& a, C b) {
  return a = a + b;
}

template <IsComplex C>
[[gnu::always_inline]] constexpr C& operator-=(C& a, C b) {
  return a = a - b;
}

}  // namespace vrks

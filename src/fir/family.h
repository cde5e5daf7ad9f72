// What the four layout families of the floating-point states differ in, and the exact conversions between a data
// type and its working type.
#pragma once

#include <algorithm>
#include <cstddef>

#include "common/complex.h"
#include "common/rounding.h"
#include "fir/state.h"

namespace vrks::fir {

/// The layout family of a working type: header alignment, region sizes, the constant of the size rule, the tap count
/// from which a state keeps the spectrum of its taps, and the bytes of the in-place work buffer.
template <class W>
struct Family;

template <>
struct Family<Float32> {
  static constexpr size_t Alignment = 16;
  static constexpr Int64 TapBytes(Int64 n) { return AlignUp<Int64>(4 * n, 16); }
  static constexpr Int64 DelayBytes(Int64 n) { return AlignUp<Int64>(12 * n + 16, 16); }
  static constexpr Int64 Constant = 16528;
  static constexpr Int64 FftMinTaps = 64;
  static constexpr Int64 WorkBytes = 16384;
};

template <>
struct Family<ComplexFloat32> {
  static constexpr size_t Alignment = 16;
  static constexpr Int64 TapBytes(Int64 n) { return AlignUp<Int64>(8 * n, 16); }
  static constexpr Int64 DelayBytes(Int64 n) { return AlignUp<Int64>(24 * n + 32, 16); }
  static constexpr Int64 Constant = 32912;
  static constexpr Int64 FftMinTaps = 16;
  static constexpr Int64 WorkBytes = 32768;
};

template <>
struct Family<Float64> {
  static constexpr size_t Alignment = 32;
  static constexpr Int64 TapBytes(Int64 n) { return AlignUp<Int64>(8 * n, 32); }
  static constexpr Int64 DelayBytes(Int64 n) { return AlignUp<Int64>(24 * n + 32, 32); }
  static constexpr Int64 Constant = 32960;
  static constexpr Int64 FftMinTaps = 32;
  static constexpr Int64 WorkBytes = 16400 + 16384;
};

template <>
struct Family<ComplexFloat64> {
  static constexpr size_t Alignment = 32;
  static constexpr Int64 TapBytes(Int64 n) { return AlignUp<Int64>(16 * n, 32); }
  static constexpr Int64 DelayBytes(Int64 n) { return AlignUp<Int64>(48 * n + 64, 32); }
  static constexpr Int64 Constant = 65712;
  static constexpr Int64 FftMinTaps = 16;
  static constexpr Int64 WorkBytes = 65536;
};

/// A sample of the data type D in the working type W: always exact.
template <class W, class D>
[[gnu::always_inline]] inline W ToWork(D x) {
  return PartsTo<Part<W>>(x);
}

/// A value of the working type back in the data type: integers truncated toward zero (a 16-bit part keeps the low
/// bits), Float32 rounded to nearest. Values that came from D come back unchanged.
template <class D, class W>
[[gnu::always_inline]] inline D FromWork(W x) {
  return EachPart(
      [](auto part) {
        using P = Part<D>;
        if constexpr (std::floating_point<P>) {
          return P(part);
        } else {
          return P(TruncateToInt32(Float64(part)));
        }
      },
      x);
}

}  // namespace vrks::fir

#include <bit>

#include "arith/forms.h"
#include "common/entry.h"
#include "common/integer_loop.h"
#include "vrks/arith.h"

namespace vrks {
namespace {

/// |x|, with the most negative value raised to the largest.
template <std::signed_integral T>
T Magnitude(T x) {
  return T(x < -Highest<T> ? Highest<T> : x < 0 ? -x : x);
}

/// The sign cleared; a signalling NaN comes out quiet, as the floating-point unit would give it.
template <std::floating_point T>
T Magnitude(T x) {
  using Bits = std::conditional_t<sizeof(T) == 4, UInt32, UInt64>;
  constexpr Bits Sign = Bits{1} << (8 * sizeof(T) - 1);
  constexpr Bits Infinite = std::bit_cast<Bits>(std::numeric_limits<T>::infinity());
  constexpr Bits Quiet = Bits{1} << (std::numeric_limits<T>::digits - 2);
  const Bits magnitude = std::bit_cast<Bits>(x) & ~Sign;
  return std::bit_cast<T>(magnitude > Infinite ? magnitude | Quiet : magnitude);
}

/// The same on whole registers.
template <simd::IsVector V>
[[gnu::always_inline]] inline V Magnitude(V x) {
  using L = simd::Lane<V>;
  if constexpr (sizeof(L) <= 2) {
    return simd::Max(x, simd::SubtractSaturated(V{}, x));
  } else {
    // x or its two's complement by the sign; the most negative value stays negative, and one less is the largest.
    using Bits = simd::Vector<std::make_unsigned_t<L>, simd::LaneCount<V>>;
    const V sign = x >> (8 * sizeof(L) - 1);
    const V magnitude = V((Bits(x) ^ Bits(sign)) - Bits(sign));
    return V(Bits(magnitude) + Bits(magnitude >> (8 * sizeof(L) - 1)));
  }
}

template <class T>
StatusCode Abs(const T* src, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if constexpr (std::integral<T>) {
    TransformLanes(
        dst, size_t(len), [](simd::Vector<T> x) { return Magnitude(x); }, src);
  } else {
    Transform(
        dst, size_t(len), [](T x) { return Magnitude(x); }, src);
  }
  return StatusOk;
}

template <class T>
StatusCode Abs(T* srcDst, int len) {
  return Abs(srcDst, srcDst, len);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksAbs_16s, Abs);
VRKS_ENTRY(vrksAbs_16s_I, Abs);
VRKS_ENTRY(vrksAbs_32s, Abs);
VRKS_ENTRY(vrksAbs_32s_I, Abs);
VRKS_ENTRY(vrksAbs_32f, Abs);
VRKS_ENTRY(vrksAbs_32f_I, Abs);
VRKS_ENTRY(vrksAbs_64f, Abs);
VRKS_ENTRY(vrksAbs_64f_I, Abs);

#include <bit>

#include "arith/forms.h"
#include "common/entry.h"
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

template <class T>
StatusCode Abs(const T* src, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  Transform(
      dst, size_t(len), [](T x) { return Magnitude(x); }, src);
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

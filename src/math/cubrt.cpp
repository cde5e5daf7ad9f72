// Cube roots: of floats by a rational approximation on [1/8, 1), of integers exactly and truncated.
#include <bit>
#include <cmath>

#include "common/elementwise.h"
#include "common/entry.h"
#include "vrks/math.h"

namespace vrks {
namespace {

Float32 CubeRoot(Float32 value) {
  const Float64 x = value;
  if (std::isinf(x)) return value;
  if (std::isnan(x)) return std::bit_cast<Float32>(std::bit_cast<UInt32>(value) | 0x0040'0000);
  if (std::fabs(x) <= 1.1754943508222875e-38) return 0.0f;  // 2^-126 and below, of either sign
  int e;
  Float64 m = std::frexp(std::fabs(x), &e);
  // e to a multiple of 3, m into [1/8, 1).
  const int r = e - 3 * (e / 3);
  if (r > 0) {
    m = std::ldexp(m, r - 3);
    e = e - r + 3;
  } else if (r < 0) {
    m = std::ldexp(m, r);
    e = e - r;
  }
  constexpr Float64 P4 = 45.2548339756803, P3 = 192.2798368355061, P2 = 119.16548242855816, P1 = 13.432501390862399,
                    P0 = 0.16361612265857542;
  constexpr Float64 Q4 = 14.808840932191346, Q3 = 151.97140510444356, Q2 = 168.52544141015682, Q1 = 33.99059413502156;
  const Float64 n = (((P4 * m + P3) * m + P2) * m + P1) * m + P0;
  const Float64 d = (((Q4 * m + Q3) * m + Q2) * m + Q1) * m + 1;
  const Float64 y = std::ldexp(n / d, e / 3);
  return Float32(std::signbit(x) ? -y : y);
}

StatusCode FloatCubeRoots(const Float32* src, Float32* dst, int len) {
  return CheckedTransform(dst, len, CubeRoot, src);
}

/// ⌊cbrt(v)⌋ for v below 2^46, from the double root corrected by exact cubes.
UInt64 FloorCubeRoot(UInt64 v) {
  UInt64 y = UInt64(std::cbrt(Float64(v)));
  while (y * y * y > v) --y;
  while ((y + 1) * (y + 1) * (y + 1) <= v) ++y;
  return y;
}

/// The cube root of |x|, truncated, with the sign of x, times 2^-s: a negative s multiplies before the truncation
/// and saturates, a positive one shifts right toward minus infinity.
Int16 IntegerCubeRoot(Int32 x, int scaleFactor) {
  if (x == 0) return 0;
  const UInt64 v = x < 0 ? UInt64(-Int64(x)) : UInt64(x);
  const Int16 saturated = x > 0 ? Int16{32767} : Int16{-32768};
  if (scaleFactor <= -15) return saturated;
  if (scaleFactor < 0) {
    const int k = -scaleFactor;
    if (v >= UInt64{1} << (45 - 3 * k)) return saturated;  // the root reaches 32768
    const Int32 y = Int32(FloorCubeRoot(v << (3 * k)));
    return Int16(x < 0 ? -y : y);
  }
  const Int32 y = Int32(FloorCubeRoot(v));
  return Int16((x < 0 ? -y : y) >> std::min(scaleFactor, 31));
}

StatusCode IntegerCubeRoots(const Int32* src, Int16* dst, int len, int scaleFactor) {
  return CheckedTransform(
      dst, len, [scaleFactor](Int32 x) { return IntegerCubeRoot(x, scaleFactor); }, src);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksCubrt_32f, FloatCubeRoots);
VRKS_ENTRY(vrksCubrt_32s16s_Sfs, IntegerCubeRoots);

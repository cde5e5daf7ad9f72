// Cube roots: of floats by a rational approximation on [1/8, 1), of integers exactly and truncated.
#include <algorithm>
#include <bit>
#include <cmath>

#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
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

/// ⌊cbrt(v)⌋ for an integer v from 0 to 2^45 held in a double. The estimate y, a third of the upper word of v with two
/// thirds of the exponent bias added back, lies within 6% of the root, and each Halley step y·(y³ + 2v)/(2y³ + v)
/// cubes the relative error. Two steps, written over one division (after the first, y becomes y·n/d), leave it below
/// 10^-11, and y within 10^-6 of the root: its integer part is the root or one below or above, which exact cubes
/// settle. 0 is taken as 1/2, whose root truncates to 0 as well. In doubles and 32-bit integers and without a branch,
/// so that the loop vectorises.
Float64 FloorCubeRoot(Float64 v) {
  const Float64 value = std::max(v, 0.5);
  const UInt32 upper = UInt32(std::bit_cast<UInt64>(value) >> 32) / 3 + (UInt32{682} << 20);
  const Float64 y = std::bit_cast<Float64>(UInt64{upper} << 32);
  const Float64 c = y * y * y, n = c + 2 * value, d = 2 * c + value;
  const Float64 d3 = d * d * d, cn3 = c * (n * n * n);
  Float64 root = Float64(Int32((y * n) * (cn3 + 2 * value * d3) / (d * (2 * cn3 + value * d3))));
  root -= root * root * root > value ? 1 : 0;
  root += (root + 1) * (root + 1) * (root + 1) <= value ? 1 : 0;
  return root;
}

/// The cube root of |x|, truncated, with the sign of x, times 2^-s: a negative s multiplies before the truncation
/// (|x|·8^-s is exact in a double) and saturates where the root reaches 32768, a positive one shifts right toward
/// minus infinity. The region of the scale factor is chosen once.
StatusCode IntegerCubeRoots(const Int32* src, Int16* dst, int len, int scaleFactor) {
  constexpr Float64 Saturating = 0x1p45;  // 32768³
  const auto saturated = [](Int32 x) { return x > 0 ? Int16{32767} : x < 0 ? Int16{-32768} : Int16{0}; };
  if (scaleFactor <= -15) return CheckedTransform(dst, len, saturated, src);
  const int shift = std::clamp(scaleFactor, 0, 31);
  const Float64 factor = PowerOfTwo(3 * std::max(-scaleFactor, 0));
  return CheckedTransform(
      dst, len,
      [=](Int32 x) {
        const Float64 v = std::fabs(Float64(x)) * factor;
        const Int32 y = Int32(FloorCubeRoot(std::min(v, Saturating)));
        const Int32 root = v >= Saturating ? (x < 0 ? -32768 : 32767) : (x < 0 ? -y : y) >> shift;
        return Int16(root);
      },
      src);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksCubrt_32f, FloatCubeRoots);
VRKS_ENTRY(vrksCubrt_32s16s_Sfs, IntegerCubeRoots);

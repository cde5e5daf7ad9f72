// Half-precision and 3-byte integer conversions. The half-precision ones work on the bit patterns.
#include <algorithm>
#include <bit>
#include <cmath>

#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "convert/three_bytes.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

/// The one NaN that is written, with the source's sign.
constexpr UInt16 HalfNaN = 0x7DFF;

Float32 HalfToFloat(Float16 h) {
  const UInt32 sign = UInt32(h & 0x8000) << 16;
  const UInt32 exponent = h >> 10 & 0x1F;
  const UInt32 fraction = h & 0x3FF;
  if (exponent == 0) {
    const Float32 magnitude = Float32(fraction) * 0x1p-24f;
    return sign ? -magnitude : magnitude;
  }
  if (exponent == 0x1F) return std::bit_cast<Float32>(sign | 0x7F800000 | (fraction ? 0x400000 | fraction << 13 : 0));
  return std::bit_cast<Float32>(sign | (exponent + 112) << 23 | fraction << 13);
}

/// x rounded to binary16 to nearest even, or toward zero. Every case is formed and one is chosen, without a branch,
/// so that the loop vectorises.
template <bool Nearest>
Float16 FloatToHalf(Float32 x) {
  const UInt32 bits = std::bit_cast<UInt32>(x);
  const UInt32 sign = bits >> 16 & 0x8000;
  const Int32 magnitude = Int32(bits & 0x7FFFFFFF);
  // Normal halves: the exponent rebased from 127 to 15 and 13 bits dropped; a carry may reach infinity, as it should.
  const UInt32 rebased = UInt32(magnitude) - 0x38000000u;
  const UInt32 normal = Nearest ? (rebased + 0xFFFu + (rebased >> 13 & 1)) >> 13 : rebased >> 13;
  // Subnormal halves count units of 2^-24: the magnitude times 2^24 (exact, and below 2^10) rounded to an integer by
  // the addition of 2^23, or truncated. Float32 subnormals give 0.
  const Float32 units = magnitude < 0x38800000 ? std::bit_cast<Float32>(magnitude) * 0x1p24f : 0.0f;
  const UInt32 subnormal = UInt32(Int32(Nearest ? (units + 0x1p23f) - 0x1p23f : units));
  const UInt32 half = magnitude > 0x7F800000    ? HalfNaN
                      : magnitude == 0x7F800000 ? 0x7C00u
                      : magnitude >= 0x47800000 ? (Nearest ? 0x7C00u : 0x7BFFu)
                      : magnitude >= 0x38800000 ? normal
                                                : subnormal;
  return Float16(sign | half);
}

template <class Body>
StatusCode WithHalfMode(int mode, Body body) {
  if (mode == RoundHalfAway) return StatusBadRoundMode;
  if (mode == RoundNearestEven) {
    body(std::true_type{});
  } else {
    body(std::false_type{});
  }
  return StatusOk;
}

StatusCode HalfToFloats(const Float16* src, Float32* dst, int len) {
  return CheckedTransform(dst, len, HalfToFloat, src);
}

template <class S>
StatusCode ToHalves(const S* src, Float16* dst, int len, int mode) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  return WithHalfMode(mode, [&](auto nearest) {
    Transform(
        dst, len, [](S x) { return FloatToHalf<decltype(nearest)::value>(Float32(x)); }, src);
  });
}

/// sign·significand·2^exponent, rounded to an integer and saturated.
template <class Rounding>
Int16 ScaleHalf(Float16 h, Int64 exponentShift) {
  const bool negative = h & 0x8000;
  const int exponent = h >> 10 & 0x1F;
  const Int64 fraction = h & 0x3FF;
  if (exponent == 0x1F) return fraction ? 0 : negative ? Lowest<Int16> : Highest<Int16>;
  const Int64 significand = exponent ? fraction | 0x400 : fraction;
  const Int64 power = (exponent ? exponent - 25 : -24) + exponentShift;
  Int64 magnitude;
  if (power >= 0) {
    magnitude = significand << std::min<Int64>(power, 20);
  } else {
    magnitude = ShiftRightRounded<Rounding>(significand, int(std::min<Int64>(-power, 62)));
  }
  return Saturate<Int16>(negative ? -magnitude : magnitude);
}

StatusCode HalfToInt16Scaled(const Float16* src, Int16* dst, int len, int mode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  return WithHalfMode(mode, [&](auto nearest) {
    using Rounding = std::conditional_t<decltype(nearest)::value, HalfToEven, Floor>;
    Transform(
        dst, len, [shift = -Int64{scaleFactor}](Float16 h) { return ScaleHalf<Rounding>(h, shift); }, src);
  });
}

// 3-byte integers.

template <class T, class D>
StatusCode ReadThreeBytes(const UInt8* src, D* dst, int len) {
  return CheckedTransform(
      dst, len, [](T x) { return D(x.Value()); }, reinterpret_cast<const T*>(src));
}

template <class T, class S>
StatusCode WriteScaledThreeBytes(const S* src, UInt8* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  const int s = std::clamp(scaleFactor, -31, 31);
  Transform(
      reinterpret_cast<T*>(dst), len,
      [s](S x) {
        const Int64 wide = x;
        return T::Saturated(s > 0 ? ShiftRightRounded(wide, s) : wide << -s);
      },
      src);
  return StatusOk;
}

template <class T>
StatusCode WriteFloatThreeBytes(const Float32* src, UInt8* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // The exponent field 127 - s: 2^-s, but 0 at s = 127, so that every result is 0 there.
  const int s = std::clamp(scaleFactor, -127, 127);
  const Float64 factor = s == 127 ? 0.0 : PowerOfTwo(-s);
  Transform(
      reinterpret_cast<T*>(dst), len,
      [factor](Float32 x) {
        const Float64 y = x * factor;
        if (y != y) return T::From(0);
        return T::From(HalfToEven::ToInt32(std::clamp<Float64>(y, T::Lowest, T::Highest)));
      },
      src);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksConvert_16f32f, HalfToFloats);
VRKS_ENTRY(vrksConvert_32f16f, ToHalves);
VRKS_ENTRY(vrksConvert_16s16f, ToHalves);
VRKS_ENTRY(vrksConvert_16f16s_Sfs, HalfToInt16Scaled);

VRKS_ENTRY(vrksConvert_24s32s, ReadThreeBytes<Int24>);
VRKS_ENTRY(vrksConvert_24u32u, ReadThreeBytes<UInt24>);
VRKS_ENTRY(vrksConvert_24s32f, ReadThreeBytes<Int24>);
VRKS_ENTRY(vrksConvert_24u32f, ReadThreeBytes<UInt24>);
VRKS_ENTRY(vrksConvert_32s24s_Sfs, WriteScaledThreeBytes<Int24>);
VRKS_ENTRY(vrksConvert_32u24u_Sfs, WriteScaledThreeBytes<UInt24>);
VRKS_ENTRY(vrksConvert_32f24s_Sfs, WriteFloatThreeBytes<Int24>);
VRKS_ENTRY(vrksConvert_32f24u_Sfs, WriteFloatThreeBytes<UInt24>);

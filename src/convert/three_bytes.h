// The 3-byte integers: little-endian, no padding, so that an array of them lies over the caller's bytes.
#pragma once

#include <algorithm>

#include "vrks/types.h"

namespace vrks {

template <bool Signed>
struct ThreeBytes {
  static constexpr Int32 Lowest = Signed ? -0x800000 : 0;
  static constexpr Int32 Highest = Signed ? 0x7FFFFF : 0xFFFFFF;

  /// The value, sign-extended from the third byte if Signed.
  constexpr Int32 Value() const {
    const UInt32 bits = UInt32(bytes[0]) | UInt32(bytes[1]) << 8 | UInt32(bytes[2]) << 16;
    return Signed ? Int32(bits << 8) >> 8 : Int32(bits);
  }

  /// The low 24 bits of `value`.
  static constexpr ThreeBytes From(Int64 value) { return {{UInt8(value), UInt8(value >> 8), UInt8(value >> 16)}}; }

  /// `value` limited to the range.
  static constexpr ThreeBytes Saturated(Int64 value) { return From(std::clamp<Int64>(value, Lowest, Highest)); }

  UInt8 bytes[3];
};

using Int24 = ThreeBytes<true>;
using UInt24 = ThreeBytes<false>;
static_assert(sizeof(Int24) == 3 && alignof(Int24) == 1);

}  // namespace vrks

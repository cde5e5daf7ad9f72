// Half-precision and 3-byte integer conversions. The half-precision ones work on the bit patterns.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "common/simd.h"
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

/// h·2^-s rounded to an integer and saturated, a register of halves a step. A half's magnitude is exact as a float,
/// and so is its product with a factor from 2^-40 to 2^41: the scale factor is limited to that range, beyond which
/// every result is already 0 or saturated. The magnitude is limited to 32768 (an infinity takes that, a NaN 0),
/// rounded, given its sign as an integer and packed with saturation, which takes 32768 to 32767.
template <bool Nearest>
struct ScaledHalves {
  static constexpr size_t Count = simd::Lanes<Int16>;
  using Floats = simd::Floats;
  using Ints = simd::Ints;

  Ints Magnitudes(Ints h) const {
    const Ints magnitude = h & 0x7FFF, subnormal = Ints(magnitude < 0x400);
    // The magnitude's bits moved into a float with the exponent rebased from 15 to 127. A subnormal half is given
    // the exponent of the smallest normal one, 2^-14, so that it reads as 2^-14 plus its value, and 2^-14 is taken
    // away exactly.
    const Floats rebased = std::bit_cast<Floats>((magnitude << 13) + (112 << 23) + (subnormal & (1 << 23)));
    const Floats value = rebased - std::bit_cast<Floats>(subnormal & (113 << 23));
    Floats v = simd::Min(value * factor, simd::Broadcast<Floats>(32768.0f));
    v = magnitude >= 0x7C00 ? (magnitude == 0x7C00 ? simd::Broadcast<Floats>(32768.0f) : Floats{}) : v;
    // Below 2^22, adding and taking away 1.5·2^23 rounds to an integer, ties to even.
    if constexpr (Nearest) v = (v + 0x1.8p23f) - 0x1.8p23f;
    const Ints sign = (h << 16) >> 31;  // 0 or -1
    return (simd::TruncateToInts(v) ^ sign) - sign;
  }

  void operator()(Int16* dst, const Float16* src) const {
    const auto [low, high] = simd::Widen(simd::Load(src));
    simd::Store(dst, simd::PackSaturated<Int16>(Magnitudes(low), Magnitudes(high)));
  }

  Floats factor;
};

StatusCode HalfToInt16Scaled(const Float16* src, Int16* dst, int len, int mode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  const auto factor = simd::Broadcast<simd::Floats>(Float32(PowerOfTwo(-std::clamp(scaleFactor, -41, 40))));
  return WithHalfMode(mode, [&](auto nearest) {
    using Kernel = ScaledHalves<decltype(nearest)::value>;
    TransformBlocks<Kernel::Count>(dst, size_t(len), Kernel{factor}, src);
  });
}

// 3-byte integers.

/// 16 values a step, through the vector layout of the three-byte integers; shorter vectors through padded copies.
template <class T, class D>
StatusCode ReadThreeBytes(const UInt8* src, D* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  TransformBlocks<16>(
      dst, size_t(len),
      [](D* d, const T* s) {
        const auto words = simd::UnpackThreeBytes(s);
        for (size_t k = 0; k < words.size(); ++k) {
          using Values = simd::Vector < std::conditional_t<T::Lowest<0, Int32, UInt32>, 4>;
          const Values values = Values(words[k]) >> 8;
          if constexpr (std::floating_point<D>) {
            // Every value is below 2^24, so the signed conversion, the one SSE2 has, takes the unsigned ones too.
            simd::Store(d + 4 * k, __builtin_convertvector(simd::Vector<Int32, 4>(values), simd::Vector<D, 4>));
          } else {
            simd::Store(d + 4 * k, values);
          }
        }
      },
      reinterpret_cast<const T*>(src));
  return StatusOk;
}

/// The 12 bytes of the four three-byte integers in the lanes of `values` from `first` (a multiple of 4) on: eight in
/// the first word, four in the second.
template <class Ints>
std::pair<UInt64, UInt32> ThreeByteWords(Ints values, size_t first) {
  // Each 64-bit lane holds two values, whose six bytes are gathered to its bottom; two lanes make 12 bytes.
  using Pairs = simd::Vector<UInt64, sizeof(Ints) / 8>;
  const Pairs pairs = Pairs(values);
  const Pairs packed = (pairs & 0xFF'FFFF) | ((pairs >> 8) & (UInt64{0xFF'FFFF} << 24));
  const size_t k = first / 2;
  return {packed[k] | packed[k + 1] << 48, UInt32(packed[k + 1] >> 16)};
}

/// The first `bytes` (3, 6, 9 or 12) of those 12 bytes, from `begin` on.
inline void WriteFirstBytes(UInt8* begin, UInt64 low, UInt32 high, size_t bytes) {
  if (bytes >= 9) {
    std::memcpy(begin, &low, 8);
    if (bytes == 12) {
      std::memcpy(begin + 8, &high, 4);
    } else {
      begin[8] = UInt8(high);
    }
  } else if (bytes == 6) {
    std::memcpy(begin, &low, 4);
    const UInt16 rest = UInt16(low >> 32);
    std::memcpy(begin + 4, &rest, 2);
  } else {
    std::memcpy(begin, &low, 2);
    begin[2] = UInt8(low >> 16);
  }
}

/// 16 values a step: each register of Int32 or UInt32 results in the range of T goes through `values` and is packed.
/// What remains goes a register a step, its bytes formed in words: a short call costs what its few registers do, not
/// a padded block of 16 and a copy of it. Where the count is no multiple of a register, two registers overlap and the
/// second writes some values again, the same; both are read before either is written.
template <class T, class S, class Values>
void PackedThreeBytes(const S* src, UInt8* dst, size_t count, Values values) {
  constexpr size_t N = simd::Lanes<Int32>;
  const size_t whole = count - count % 16;
  TransformBlocks<16>(
      reinterpret_cast<T*>(dst), whole,
      [values](T* d, const S* s) {
        alignas(16) Int32 results[16];
        for (size_t i = 0; i < 16; i += N) simd::Store(results + i, simd::Ints(values(s + i)));
        std::array<simd::Words, 4> words;
        for (size_t k = 0; k < words.size(); ++k) words[k] = simd::LoadAs<simd::Words>(results + 4 * k);
        simd::PackThreeBytes(d, words);
      },
      src);
  // The first n values of a register (n at most N), written from element `at` on.
  const auto write = [dst](size_t at, simd::Ints results, size_t n) {
    for (size_t k = 0; k < n; k += 4) {
      const auto [low, high] = ThreeByteWords(results, k);
      WriteFirstBytes(dst + 3 * (at + k), low, high, 3 * std::min<size_t>(n - k, 4));
    }
  };
  size_t i = whole;
  if (i == count) return;
  if (count < N) {
    // A call shorter than a register: a padded copy.
    write(0, simd::Ints(values(detail::PaddedBlock<N>(src, count).data())), count);
    return;
  }
  const size_t rest = count - i, odd = rest % N;
  if (rest < N) {
    // After whole blocks: the register that ends with the last element.
    write(count - N, simd::Ints(values(src + count - N)), N);
    return;
  }
  if (odd != 0) {
    // The first register of what remains and the one that starts `odd` elements later.
    const simd::Ints a = simd::Ints(values(src + i)), b = simd::Ints(values(src + i + odd));
    write(i, a, N);
    write(i + odd, b, N);
    i += odd + N;
  }
  for (; i < count; i += N) write(i, simd::Ints(values(src + i)), N);
}

/// x·2^-s rounded half to even and limited to T, for s from -31 to 31, in lanes of S, which is Int32 or UInt32.
template <class T, class S>
StatusCode WriteScaledThreeBytes(const S* src, UInt8* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  using V = simd::Vector<S>;
  const int s = std::clamp(scaleFactor, -31, 31);
  const V low = simd::Broadcast<V>(S(T::Lowest)), high = simd::Broadcast<V>(S(T::Highest));
  const auto limited = [=](V x) {
    if constexpr (std::is_signed_v<S>) {
      return simd::Min(simd::Max(x, low), high);
    } else {
      return simd::Min(x, high);
    }
  };
  const auto run = [&](auto values) { PackedThreeBytes<T>(src, dst, size_t(len), values); };
  if (s > 0) {
    run([=](const S* x) { return limited(ShiftRightRounded(simd::Load(x), s)); });
  } else if (s == 0) {
    run([=](const S* x) { return limited(simd::Load(x)); });
  } else if (s <= -24) {
    // Every value but 0 saturates.
    run([=](const S* p) {
      const V x = simd::Load(p);
      if constexpr (std::is_signed_v<S>) {
        return (V(x > 0) & high) | (V(x < 0) & low);
      } else {
        return V(x > 0) & high;
      }
    });
  } else {
    // The values that stay in range shifted, the others at the limits: from -(2^23 >> -s) to (2^23 - 1) >> -s.
    const V below = simd::Broadcast<V>(S(-(-T::Lowest >> -s))), above = simd::Broadcast<V>(S(T::Highest >> -s));
    run([=](const S* p) {
      const V x = simd::Load(p);
      const V shifted = V(simd::Vector<UInt32>(x) << -s);
      return x > above ? high : x < below ? low : shifted;
    });
  }
  return StatusOk;
}

template <class T>
StatusCode WriteFloatThreeBytes(const Float32* src, UInt8* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // The exponent field 127 - s: 2^-s, but 0 at s = 127, so that every result is 0 there.
  const int s = std::clamp(scaleFactor, -127, 127);
  const simd::Doubles factor = simd::Broadcast<simd::Doubles>(s == 127 ? 0.0 : PowerOfTwo(-s));
  const simd::Doubles low = simd::Broadcast<simd::Doubles>(T::Lowest);
  const simd::Doubles high = simd::Broadcast<simd::Doubles>(T::Highest);
  // The product is exact in double; a NaN gives 0, and the rest is limited and rounded to nearest even.
  const auto rounded = [=](const Float32* x) {
    const simd::Doubles y = simd::LoadDoubles(x) * factor;
    using Bits = simd::Vector<Int64, simd::Lanes<Float64>>;
    const simd::Doubles ordered = simd::Doubles(Bits(y) & Bits(y == y));
    return simd::Min(simd::Max(ordered, low), high);
  };
  PackedThreeBytes<T>(src, dst, size_t(len), [rounded](const Float32* x) {
    return simd::RoundToInts(rounded(x), rounded(x + simd::Lanes<Float64>));
  });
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

// Conversions between the integer and floating-point element types, with rounding modes and scale factors.
#include "convert/convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/integer_loop.h"
#include "common/rounding.h"
#include "common/scaling.h"
#include "common/simd.h"
#include "convert/nearest.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

/// 2^-scaleFactor rounded to P: 0 and infinity beyond P's range. No scale factor overflows on the way.
template <class P>
P Factor(Int64 scaleFactor) {
  return P(PowerOfTwo(-scaleFactor));
}

/// dst[i] = src[i]·factor in double, limited to T and rounded; a NaN product gives the low bits of INT32_MIN.
template <class T, class Rounding, class S>
void ScaleAndRound(const S* src, T* dst, size_t count, Float64 factor) {
  Transform(
      dst, count, [factor](S x) { return RoundSaturate<T, Rounding>(Float64(x) * factor); }, src);
}

/// The same for any factor: where it is 0 or infinite, a zero still gives 0 and an infinity saturates by its sign.
template <class T, class Rounding, class S>
void ScaleAndRoundAnyFactor(const S* src, T* dst, size_t count, Float64 factor) {
  if (factor != 0 && !std::isinf(factor)) return ScaleAndRound<T, Rounding>(src, dst, count, factor);
  for (size_t i = 0; i < count; ++i) {
    const Float64 x = src[i];
    if (x == 0) {
      dst[i] = 0;
    } else if (std::isinf(x)) {
      dst[i] = x > 0 ? Highest<T> : Lowest<T>;
    } else {
      dst[i] = RoundSaturate<T, Rounding>(x * factor);
    }
  }
}

// The nearest-even kernels. A float product is exact wherever the result is neither saturated nor 0, so it may stay
// single. The processor's conversions round to nearest even and give INT32_MIN out of range and for a NaN.

/// Float32 to an 8- or 16-bit type: NearestInts, then packed with saturation, which also takes care of the bottom.
/// Four registers a step, or one, whose results are packed with copies of themselves and the first of them stored.
template <class T, size_t Registers = 4>
struct NearestNarrow {
  static_assert(Registers == 4 || Registers == 1);
  static constexpr size_t Count = simd::Lanes<Float32> * Registers;

  void operator()(T* dst, const Float32* src) const {
    simd::Ints ints[4];
    for (size_t r = 0; r < Registers; ++r) ints[r] = NearestInts<T>(simd::Load(src + r * simd::Lanes<Float32>), factor);
    for (size_t r = Registers; r < 4; ++r) ints[r] = ints[0];
    if constexpr (sizeof(T) == 2) {
      const auto low = simd::PackSaturated<T>(ints[0], ints[1]);
      if constexpr (Registers == 1) {
        std::memcpy(dst, &low, Count * sizeof(T));
        return;
      }
      simd::Store(dst, low);
      simd::Store(dst + Count / 2, simd::PackSaturated<T>(ints[2], ints[3]));
    } else {
      const auto all = simd::PackSaturated<T>(simd::PackSaturated<Int16>(ints[0], ints[1]),
                                              simd::PackSaturated<Int16>(ints[2], ints[3]));
      if constexpr (Registers == 1) {
        std::memcpy(dst, &all, Count * sizeof(T));
      } else {
        simd::Store(dst, all);
      }
    }
  }

  Float32 factor;
};

/// Float32 to Int32: the conversion gives INT32_MIN from 2^31 on, and the mask of those lanes turns it into INT32_MAX.
struct NearestInt32 {
  static constexpr size_t Count = simd::Lanes<Float32>;

  void operator()(Int32* dst, const Float32* src) const {
    const simd::Floats y = simd::Load(src) * factor;
    simd::Store(dst, simd::RoundToInts(y) ^ simd::Ints(y >= 0x1p31f));
  }

  Float32 factor;
};

/// Float64 to Int32: limited in double, where a NaN passes the limits and converts to INT32_MIN.
struct NearestInt32FromDouble {
  static constexpr size_t Count = simd::Lanes<Float32>;

  void operator()(Int32* dst, const Float64* src) const {
    using simd::Doubles;
    const Doubles low = simd::Broadcast<Doubles>(-0x1p31), high = simd::Broadcast<Doubles>(0x1p31 - 1);
    const auto limited = [&](const Float64* p) { return simd::Min(high, simd::Max(low, simd::Load(p) * factor)); };
    simd::Store(dst, simd::RoundToInts(limited(src), limited(src + simd::Lanes<Float64>)));
  }

  Float64 factor;
};

template <class Kernel, class T, class S>
void RunKernel(Kernel kernel, const S* src, T* dst, size_t count) {
  TransformBlocks<Kernel::Count>(dst, count, kernel, src);
}

/// Whether a Float32 factor makes every non-saturated product exact: from 2^-149 to 2^127.
bool FloatFactorIsExact(Int64 scaleFactor) { return scaleFactor >= -127 && scaleFactor <= 149; }

// Exports with a rounding mode. Mode 1 runs the kernels, every other value the export's own loop.

template <class T>
StatusCode ConvertFloat32Narrow(const Float32* src, T* dst, int len, int mode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (mode == RoundNearestEven) {
    ConvertNearest(src, dst, len, scaleFactor);
  } else {
    // 0·infinity is a NaN, which gives 0 here.
    WithRoundMode(mode, [&]<class R>(R) { ScaleAndRound<T, R>(src, dst, len, Factor<Float32>(scaleFactor)); });
  }
  return StatusOk;
}

/// From Float32 with the factor in single precision, from Float64 in double.
template <class S>
StatusCode ConvertToInt32(const S* src, Int32* dst, int len, int mode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (mode == RoundNearestEven) {
    ConvertNearest(src, dst, len, scaleFactor);
  } else {
    WithRoundMode(mode, [&]<class R>(R) { ScaleAndRoundAnyFactor<Int32, R>(src, dst, len, Factor<S>(scaleFactor)); });
  }
  return StatusOk;
}

StatusCode ConvertFloat64Int16(const Float64* src, Int16* dst, int len, int mode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  const Float64 factor = PowerOfTwo(-std::clamp(scaleFactor, -1008, 1022));
  WithRoundMode(mode, [&]<class R>(R) { ScaleAndRound<Int16, R>(src, dst, len, factor); });
  return StatusOk;
}

/// y, of magnitude below 2^63, rounded by the mode.
Int64 RoundToInt64(Float64 y, int mode) {
  const Float64 whole = std::trunc(y);
  if (mode == RoundTowardZero) return Int64(whole);
  if (mode == RoundNearestEven) return Int64(std::nearbyint(y));
  return Int64(whole) + (std::fabs(y - whole) >= 0.5 ? (y < 0 ? -1 : 1) : 0);
}

StatusCode ConvertFloat64Int64(const Float64* src, Int64* dst, int len, int mode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  const Float64 factor = Factor<Float64>(scaleFactor);
  for (int i = 0; i < len; ++i) {
    const Float64 x = src[i];
    if (IsNaN64(x)) {
      dst[i] = Lowest<Int64>;
      continue;
    }
    // Beyond the exponent range the factor is 0 or infinite; a zero still gives 0 and an infinity saturates.
    const Float64 y = x == 0 || std::isinf(x) ? x : scaleFactor == 0 ? x : x * factor;
    dst[i] = y >= 0x1p63 ? Highest<Int64> : y <= -0x1p63 ? Lowest<Int64> : RoundToInt64(y, mode);
  }
  return StatusOk;
}

// Integer narrowing with a scale factor, and widening.

template <class S, class T>
void ConvertExact(const S* src, T* dst, size_t count) {
  Transform(
      dst, count, [](S x) { return T(x); }, src);
}

template <class S, class T>
StatusCode ConvertChecked(const S* src, T* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if constexpr (std::floating_point<T>) {
    Convert(src, dst, len);
  } else {
    Transform(
        dst, len, [](S x) { return Saturate<T>(x); }, src);
  }
  return StatusOk;
}

/// Int64 to Int32, Int32 to Int16 or Int16 to Int8, for TransformScaled: the exact values are the sources.
template <class S, class D>
struct Narrowing {
  using Wide = S;
  static constexpr Int64 Least = Lowest<S>;
  static constexpr Int64 MaxMagnitude = sizeof(S) < 8 ? -Least : Highest<S>;

  [[gnu::always_inline]] std::array<simd::Vector<S>, 2> Exact(const S* src) const {
    return {simd::Load(src), simd::Load(src + simd::Lanes<S>)};
  }
  [[gnu::always_inline]] simd::Vector<D> Saturated(const S* src) const requires(sizeof(S) < 8) {
    const auto exact = Exact(src);
    return simd::PackSaturated<D>(exact[0], exact[1]);
  }
};

StatusCode ConvertInt32Int16Scaled(const Int32* src, Int16* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  TransformScaled<Int16>(dst, size_t(len), std::min(scaleFactor, 31), Narrowing<Int32, Int16>{}, src);
  return StatusOk;
}

/// Every rounding mode is symmetric about zero, so rounding the value is rounding its magnitude.
StatusCode ConvertInt16Int8Scaled(const Int16* src, Int8* dst, int len, int mode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  WithRoundMode(mode, [&]<class R>(R) {
    TransformScaled<Int8, R>(dst, size_t(len), scaleFactor, Narrowing<Int16, Int8>{}, src);
  });
  return StatusOk;
}

StatusCode ConvertInt64Int32Scaled(const Int64* src, Int32* dst, int len, int mode, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // Scale factors above 63 act as 63.
  WithRoundMode(mode, [&]<class R>(R) {
    TransformScaled<Int32, R>(dst, size_t(len), std::min(scaleFactor, 63), Narrowing<Int64, Int32>{}, src);
  });
  return StatusOk;
}

/// x·2^-s, s limited to Low..High; P is the type in which the product is formed exactly.
template <class P, int Low, int High, class S, class T>
void ConvertScaledImpl(const S* src, T* dst, size_t count, int scaleFactor) {
  const int s = std::clamp(scaleFactor, Low, High);
  if (s == 0) return ConvertExact(src, dst, count);
  const P factor = P(PowerOfTwo(-s));
  Transform(
      dst, count, [factor](S x) { return T(P(x) * factor); }, src);
}

template <class S, class T>
StatusCode ConvertScaledChecked(const S* src, T* dst, int len, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  ConvertScaled(src, dst, len, scaleFactor);
  return StatusOk;
}

template <class T>
void ConvertNearestNarrow(const Float32* src, T* dst, size_t count, int scaleFactor) {
  const Float32 factor = NearestFactor(scaleFactor);
  using Kernel = NearestNarrow<T>;
  using Small = NearestNarrow<T, 1>;
  TransformBlocks<Kernel::Count, Small::Count>(dst, count, Kernel{factor}, Small{factor}, src);
}

}  // namespace

void ConvertNearest(const Float32* src, UInt8* dst, size_t count, int scaleFactor) {
  ConvertNearestNarrow(src, dst, count, scaleFactor);
}
void ConvertNearest(const Float32* src, Int8* dst, size_t count, int scaleFactor) {
  ConvertNearestNarrow(src, dst, count, scaleFactor);
}
void ConvertNearest(const Float32* src, UInt16* dst, size_t count, int scaleFactor) {
  ConvertNearestNarrow(src, dst, count, scaleFactor);
}
void ConvertNearest(const Float32* src, Int16* dst, size_t count, int scaleFactor) {
  ConvertNearestNarrow(src, dst, count, scaleFactor);
}

void ConvertNearest(const Float32* src, Int32* dst, size_t count, int scaleFactor) {
  if (FloatFactorIsExact(scaleFactor)) return RunKernel(NearestInt32{Factor<Float32>(scaleFactor)}, src, dst, count);
  // The exact factor; beyond 2^±300 every non-zero float product is 0 or saturates anyway.
  ScaleAndRound<Int32, HalfToEven>(src, dst, count, PowerOfTwo(-std::clamp(scaleFactor, -300, 300)));
}

void ConvertNearest(const Float64* src, Int32* dst, size_t count, int scaleFactor) {
  const Float64 factor = Factor<Float64>(scaleFactor);
  if (factor == 0 || std::isinf(factor)) return ScaleAndRoundAnyFactor<Int32, HalfToEven>(src, dst, count, factor);
  RunKernel(NearestInt32FromDouble{factor}, src, dst, count);
}

void Convert(const UInt8* src, Float32* dst, size_t count) { ConvertExact(src, dst, count); }
void Convert(const Int8* src, Float32* dst, size_t count) { ConvertExact(src, dst, count); }
void Convert(const UInt16* src, Float32* dst, size_t count) { ConvertExact(src, dst, count); }
void Convert(const Int16* src, Float32* dst, size_t count) { ConvertExact(src, dst, count); }
void Convert(const Int32* src, Float32* dst, size_t count) { ConvertExact(src, dst, count); }
void Convert(const Int32* src, Float64* dst, size_t count) { ConvertExact(src, dst, count); }
void Convert(const Int64* src, Float64* dst, size_t count) { ConvertExact(src, dst, count); }
void Convert(const Float32* src, Float64* dst, size_t count) { ConvertExact(src, dst, count); }
void Convert(const Float64* src, Float32* dst, size_t count) {
  // A NaN fails both comparisons and passes.
  constexpr Float64 Largest = Highest<Float32>;
  Transform(
      dst, count, [](Float64 x) { return Float32(x < -Largest  ? -Largest
                                                 : x > Largest ? Largest
                                                               : x); }, src);
}

void ConvertScaled(const Int16* src, Float32* dst, size_t count, int scaleFactor) {
  ConvertScaledImpl<Float32, -112, 126>(src, dst, count, scaleFactor);
}
void ConvertScaled(const Int32* src, Float32* dst, size_t count, int scaleFactor) {
  ConvertScaledImpl<Float64, -96, 126>(src, dst, count, scaleFactor);
}
void ConvertScaled(const Int16* src, Float64* dst, size_t count, int scaleFactor) {
  ConvertScaledImpl<Float64, -1008, 1022>(src, dst, count, scaleFactor);
}
void ConvertScaled(const Int32* src, Float64* dst, size_t count, int scaleFactor) {
  ConvertScaledImpl<Float64, -992, 1022>(src, dst, count, scaleFactor);
}

}  // namespace vrks

VRKS_ENTRY(vrksConvert_32f8u_Sfs, ConvertFloat32Narrow);
VRKS_ENTRY(vrksConvert_32f8s_Sfs, ConvertFloat32Narrow);
VRKS_ENTRY(vrksConvert_32f16u_Sfs, ConvertFloat32Narrow);
VRKS_ENTRY(vrksConvert_32f16s_Sfs, ConvertFloat32Narrow);
VRKS_ENTRY(vrksConvert_32f32s_Sfs, ConvertToInt32);
VRKS_ENTRY(vrksConvert_64f16s_Sfs, ConvertFloat64Int16);
VRKS_ENTRY(vrksConvert_64f32s_Sfs, ConvertToInt32);
VRKS_ENTRY(vrksConvert_64f64s_Sfs, ConvertFloat64Int64);

VRKS_ENTRY(vrksConvert_8s16s, ConvertChecked);
VRKS_ENTRY(vrksConvert_16s32s, ConvertChecked);
VRKS_ENTRY(vrksConvert_32s16s, ConvertChecked);
VRKS_ENTRY(vrksConvert_8u32f, ConvertChecked);
VRKS_ENTRY(vrksConvert_8s32f, ConvertChecked);
VRKS_ENTRY(vrksConvert_16u32f, ConvertChecked);
VRKS_ENTRY(vrksConvert_16s32f, ConvertChecked);
VRKS_ENTRY(vrksConvert_32s32f, ConvertChecked);
VRKS_ENTRY(vrksConvert_32s64f, ConvertChecked);
VRKS_ENTRY(vrksConvert_64s64f, ConvertChecked);
VRKS_ENTRY(vrksConvert_32f64f, ConvertChecked);
VRKS_ENTRY(vrksConvert_64f32f, ConvertChecked);
VRKS_ENTRY(vrksConvert_32s16s_Sfs, ConvertInt32Int16Scaled);
VRKS_ENTRY(vrksConvert_16s32f_Sfs, ConvertScaledChecked);
VRKS_ENTRY(vrksConvert_32s32f_Sfs, ConvertScaledChecked);
VRKS_ENTRY(vrksConvert_16s64f_Sfs, ConvertScaledChecked);
VRKS_ENTRY(vrksConvert_32s64f_Sfs, ConvertScaledChecked);
VRKS_ENTRY(vrksConvert_16s8s_Sfs, ConvertInt16Int8Scaled);
VRKS_ENTRY(vrksConvert_64s32s_Sfs, ConvertInt64Int32Scaled);

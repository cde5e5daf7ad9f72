// One level of the Haar transform: pairwise means and half-differences, and back.
#include <cmath>

#include "common/checks.h"
#include "common/entry.h"
#include "common/int128.h"
#include "common/scaling.h"
#include "vrks/xforms.h"

namespace vrks {
namespace {

/// Wide enough for the exact sum or difference of two elements; 32-bit lanes for the 8- and 16-bit types.
template <class T>
using Exact = std::conditional_t<sizeof(T) <= 2, Int32, std::conditional_t<sizeof(T) == 4, Int64, Int128>>;

/// Scale factors beyond ±70 change no result; within them s + 1 and -s cannot overflow.
Int64 Limited(int scaleFactor) { return std::clamp(scaleFactor, -70, 70); }

/// low = (x0 + x1)·2^-(s+1), high = (x1 - x0)·2^-(s+1), an odd last sample times 2^-s: exact, rounded half to even and
/// saturated.
template <std::integral T>
[[gnu::flatten]] StatusCode HaarFwd(const T* src, int len, T* low, T* high, int scaleFactor) {
  if (AnyNull(src, low, high)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  using W = Exact<T>;
  const Int64 s = Limited(scaleFactor);
  const int pairs = len / 2;
  WithScaling<T, W>(s + 1, [&](auto scale) {
    for (int k = 0; k < pairs; ++k) {
      const W x0 = src[2 * k], x1 = src[2 * k + 1];
      low[k] = scale(x0 + x1);
      high[k] = scale(x1 - x0);
    }
  });
  if (len % 2 != 0) low[pairs] = Scale<T>(W(src[len - 1]), s);
  return StatusOk;
}

template <std::integral T>
[[gnu::flatten]] StatusCode HaarInv(const T* low, const T* high, T* dst, int len, int scaleFactor) {
  if (AnyNull(low, high, dst)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  using W = Exact<T>;
  const Int64 s = Limited(scaleFactor);
  const int pairs = len / 2;
  WithScaling<T, W>(s, [&](auto scale) {
    for (int k = 0; k < pairs; ++k) {
      const W l = low[k], h = high[k];
      dst[2 * k] = scale(l - h);
      dst[2 * k + 1] = scale(l + h);
    }
  });
  if (len % 2 != 0) dst[len - 1] = Scale<T>(W(low[pairs]), s);
  return StatusOk;
}

/// high = (x1 - x0)/2 and low = x0 + high in double; no √2. A difference of finite values that overflows is taken
/// as x1/2 - x0/2, which is finite.
template <std::floating_point T>
StatusCode HaarFwdFloat(const T* src, int len, T* low, T* high) {
  if (AnyNull(src, low, high)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  const int pairs = len / 2;
  for (int k = 0; k < pairs; ++k) {
    const Float64 x0 = src[2 * k], x1 = src[2 * k + 1];
    Float64 half = (x1 - x0) * 0.5;
    if (std::isinf(half) && std::isfinite(x0) && std::isfinite(x1)) half = 0.5 * x1 - 0.5 * x0;
    high[k] = T(half);
    low[k] = T(x0 + half);
  }
  if (len % 2 != 0) low[pairs] = src[len - 1];
  return StatusOk;
}

template <std::floating_point T>
StatusCode HaarInvFloat(const T* low, const T* high, T* dst, int len) {
  if (AnyNull(low, high, dst)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  const int pairs = len / 2;
  for (int k = 0; k < pairs; ++k) {
    const Float64 l = low[k], h = high[k];
    dst[2 * k] = T(l - h);
    dst[2 * k + 1] = T(l + h);
  }
  if (len % 2 != 0) dst[len - 1] = low[pairs];
  return StatusOk;
}

template <class T>
StatusCode HaarFwdPlain(const T* src, int len, T* low, T* high) {
  if constexpr (std::floating_point<T>) {
    return HaarFwdFloat(src, len, low, high);
  } else {
    return HaarFwd(src, len, low, high, 0);
  }
}

template <class T>
StatusCode HaarInvPlain(const T* low, const T* high, T* dst, int len) {
  if constexpr (std::floating_point<T>) {
    return HaarInvFloat(low, high, dst, len);
  } else {
    return HaarInv(low, high, dst, len, 0);
  }
}

constexpr auto Fwd = [](const auto* src, int len, auto* low, auto* high, auto... scale) {
  if constexpr (sizeof...(scale) == 0) {
    return HaarFwdPlain(src, len, low, high);
  } else {
    return HaarFwd(src, len, low, high, scale...);
  }
};

constexpr auto Inv = [](const auto* low, const auto* high, auto* dst, int len, auto... scale) {
  if constexpr (sizeof...(scale) == 0) {
    return HaarInvPlain(low, high, dst, len);
  } else {
    return HaarInv(low, high, dst, len, scale...);
  }
};

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksWTHaarFwd_32f, Fwd);
VRKS_ENTRY(vrksWTHaarInv_32f, Inv);
VRKS_ENTRY(vrksWTHaarFwd_64f, Fwd);
VRKS_ENTRY(vrksWTHaarInv_64f, Inv);
VRKS_ENTRY(vrksWTHaarFwd_8s, Fwd);
VRKS_ENTRY(vrksWTHaarInv_8s, Inv);
VRKS_ENTRY(vrksWTHaarFwd_8s_Sfs, Fwd);
VRKS_ENTRY(vrksWTHaarInv_8s_Sfs, Inv);
VRKS_ENTRY(vrksWTHaarFwd_16s, Fwd);
VRKS_ENTRY(vrksWTHaarInv_16s, Inv);
VRKS_ENTRY(vrksWTHaarFwd_16s_Sfs, Fwd);
VRKS_ENTRY(vrksWTHaarInv_16s_Sfs, Inv);
VRKS_ENTRY(vrksWTHaarFwd_32s, Fwd);
VRKS_ENTRY(vrksWTHaarInv_32s, Inv);
VRKS_ENTRY(vrksWTHaarFwd_32s_Sfs, Fwd);
VRKS_ENTRY(vrksWTHaarInv_32s_Sfs, Inv);
VRKS_ENTRY(vrksWTHaarFwd_64s, Fwd);
VRKS_ENTRY(vrksWTHaarInv_64s, Inv);
VRKS_ENTRY(vrksWTHaarFwd_64s_Sfs, Fwd);
VRKS_ENTRY(vrksWTHaarInv_64s_Sfs, Inv);

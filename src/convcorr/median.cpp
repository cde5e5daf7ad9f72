// Median filters: small windows by comparisons across outputs, larger ones by a sorted copy of the window that one
// removal and one insertion keep up to date.
#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "vrks/convcorr.h"

namespace vrks {
namespace {

/// The order of the sorted window: the usual one, with every NaN above every number.
template <class T>
bool Below(T a, T b) {
  if constexpr (std::floating_point<T>) {
    if (a != a) return false;
    if (b != b) return true;
  }
  return a < b;
}

template <class T>
T Median3(T a, T b, T c) {
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

/// Exact for any five values, ties included.
template <class T>
T Median5(T r0, T r1, T r2, T r3, T r4) {
  return Median3(std::max(std::min(r0, r1), std::min(r2, r3)), std::min(std::max(r0, r1), std::max(r2, r3)), r4);
}

/// Windows of 3 and 5: each chunk of outputs is computed from a copy of the values it needs, taken before the chunk is
/// written, so the loop over outputs has no edge tests and no dependence between outputs.
template <int Half, class T>
void MedianSmall(T* x, int len) {
  constexpr int Chunk = 256;
  T window[Chunk + 2 * Half];
  const auto at = [&](Int64 i) { return x[std::clamp<Int64>(i, 0, len - 1)]; };
  // The first 2·Half values of a chunk's window are originals that the chunk before has overwritten: they are carried.
  for (int k = 0; k < 2 * Half; ++k) window[k] = at(Int64{1} + k - Half);
  for (int first = 1; first < len - 1; first += Chunk) {
    const int count = std::min(Chunk, len - 1 - first);
    for (int k = 2 * Half; k < count + 2 * Half; ++k) window[k] = at(Int64{first} + k - Half);
    for (int k = 0; k < count; ++k) {
      if constexpr (Half == 1) {
        x[first + k] = Median3(window[k], window[k + 1], window[k + 2]);
      } else {
        x[first + k] = Median5(window[k], window[k + 1], window[k + 3], window[k + 4], window[k + 2]);
      }
    }
    for (int k = 0; k < 2 * Half; ++k) window[k] = window[count + k];
  }
}

/// Bit equality, which tells a stored NaN or zero from the others.
template <class T>
bool SameBits(T a, T b) {
  if constexpr (std::floating_point<T>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else {
    return a == b;
  }
}

/// Windows of 7 and more, with `held` the type of the temporary (Int32 for the integer forms).
template <class Held, class T>
StatusCode MedianSorted(T* x, int len, int half) {
  const int w = 2 * half + 1;
  const Int64 place = 8 * ((Int64{w} + 7) / 8);
  Owned<Held> memory(2 * place);
  if (!memory) return StatusNoMemory;
  Held* sorted = memory.Get();
  Held* ring = sorted + place;
  const auto at = [&](Int64 i) { return Held(x[std::min<Int64>(i, len - 1)]); };
  for (int k = 0; k < w; ++k) ring[k] = at(std::max(k - half, 0));
  Copy(ring, sorted, size_t(w));
  std::sort(sorted, sorted + w, Below<Held>);
  int oldest = 0;
  for (int i = 1; i < len - 1; ++i) {
    const Held removed = ring[oldest];
    const Held added = at(Int64{i} + half);
    ring[oldest] = added;
    oldest = oldest + 1 == w ? 0 : oldest + 1;
    int r = int(std::lower_bound(sorted, sorted + w, removed, Below<Held>) - sorted);
    while (!SameBits(sorted[r], removed)) ++r;
    if (Below(added, removed)) {
      const int p = int(std::upper_bound(sorted, sorted + r, added, Below<Held>) - sorted);
      std::memmove(sorted + p + 1, sorted + p, size_t(r - p) * sizeof(Held));
      sorted[p] = added;
    } else {
      const int q = int(std::upper_bound(sorted + r + 1, sorted + w, added, Below<Held>) - sorted);
      std::memmove(sorted + r, sorted + r + 1, size_t(q - r - 1) * sizeof(Held));
      sorted[q - 1] = added;
    }
    x[i] = T(sorted[half]);
  }
  return StatusOk;
}

template <class T>
using HeldAs = std::conditional_t<std::floating_point<T>, T, Int32>;

template <class T>
StatusCode FilterMedianInPlace(T* x, int len, int mask) {
  if (StatusCode status = CheckVectors(len, x)) return status;
  if (mask < 1) return StatusBadLength;
  const StatusCode warning = mask % 2 == 0 ? StatusWarnEvenMask : StatusOk;
  // A window wider than 2·len - 1 gives the medians of that window: the extra pairs of edge values lie on either side
  // of the median, or are the median already.
  const int half = std::min((mask - 1) / 2, len - 1);
  if (half == 0 || len < 3) return warning;
  if (half == 1) {
    MedianSmall<1>(x, len);
  } else if (half == 2) {
    MedianSmall<2>(x, len);
  } else if (StatusCode status = MedianSorted<HeldAs<T>>(x, len, half)) {
    return status;
  }
  return warning;
}

template <class T>
StatusCode FilterMedian(const T* src, T* dst, int len, int mask) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (len < 1 || mask < 1) return StatusBadLength;
  Copy(src, dst, size_t(len));
  return FilterMedianInPlace(dst, len, mask);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksFilterMedian_8u_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_16s_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_32s_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_32f_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_64f_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_8u, FilterMedian);
VRKS_ENTRY(vrksFilterMedian_16s, FilterMedian);
VRKS_ENTRY(vrksFilterMedian_32s, FilterMedian);
VRKS_ENTRY(vrksFilterMedian_32f, FilterMedian);
VRKS_ENTRY(vrksFilterMedian_64f, FilterMedian);

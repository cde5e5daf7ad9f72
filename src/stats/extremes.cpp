/*
 * Finds the smallest and largest elements of vectors, picks the smaller or larger of two vectors
 * element by element, and measures how many bits or which binary exponent the largest magnitude
 * needs. A Rule type (Least or Greatest) says which element wins and a Key type (Itself or
 * Magnitude) says what is compared, so one template covers a family of entries. Index forms work
 * in two steps: Extreme yields the winning value, then FirstWithKey looks up its position.
 * Arguments are checked before any element is read, and a nonzero status ends the call at that
 * point.
 */
#include <bit>
#include <cmath>

#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "stats/stats.h"
#include "vrks/stats.h"

namespace vrks {
namespace {

using stats::Extreme;
using stats::FirstWithKey;
using stats::Greatest;
using stats::Itself;
using stats::Least;
using stats::Magnitude;

template <class Rule, class Key, class T>
StatusCode FindExtreme(const T* src, int len, T* value) {
  if (StatusCode status = CheckVectors(len, src, value)) return status;
  *value = Extreme<Rule, Key>(src, size_t(len));
  return StatusOk;
}

/// Without an index pointer, as the form without the index.
template <class Rule, class Key, class T>
StatusCode FindExtreme(const T* src, int len, T* value, int* index) {
  // The index pointer is left out of the check because null is allowed for it.
  if (StatusCode status = CheckVectors(len, src, value)) return status;
  const T best = Extreme<Rule, Key>(src, size_t(len));
  *value = best;
  // The search must use the same Key as Extreme did. With Magnitude it compares magnitudes, so the
  // sign of an element does not keep it from matching.
  if (index) *index = int(FirstWithKey<Key>(src, size_t(len), best));
  return StatusOk;
}

template <class T>
StatusCode FindMinMax(const T* src, int len, T* min, T* max) {
  // An empty vector has no extreme to report, so the length has to be settled before Extreme runs.
  if (StatusCode status = CheckVectors(len, src, min, max)) return status;
  *min = Extreme<Least>(src, size_t(len));
  *max = Extreme<Greatest>(src, size_t(len));
  return StatusOk;
}

template <class T>
StatusCode FindMinMax(const T* src, int len, T* min, int* minIndex, T* max, int* maxIndex) {
  // Here both index pointers are required, unlike the optional one of FindExtreme.
  if (StatusCode status = CheckVectors(len, src, min, minIndex, max, maxIndex)) return status;
  // Both extremes are held in locals before the first output is written, and the locals also serve
  // as the values to search for.
  const T least = Extreme<Least>(src, size_t(len));
  const T greatest = Extreme<Greatest>(src, size_t(len));
  *min = least;
  *minIndex = int(FirstWithKey(src, size_t(len), least));
  *max = greatest;
  *maxIndex = int(FirstWithKey(src, size_t(len), greatest));
  return StatusOk;
}

/// dst[i] = Rule's pick of a[i] over b[i]. An unsigned length refuses only 0.
template <class Rule, class T, class Length>
StatusCode Every(const T* a, const T* b, T* dst, Length len) {
  // Pointers are tested before the length, so a null pointer with a length of 0 gives
  // StatusNullPointer. MaxOrder tests in the opposite order.
  if (AnyNull(a, b, dst)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  Transform(
      dst, size_t(len), [](T x, T y) { return Rule::Pick(x, y); }, a, b);
  return StatusOk;
}

// The in-place form: src stands for a, and srcDst for both b and dst. Pick therefore gets the
// element of src first and the one about to be overwritten second.
template <class Rule, class T, class Length>
StatusCode Every(const T* src, T* srcDst, Length len) {
  return Every<Rule>(src, srcDst, srcDst, len);
}

/// The bit length of the largest magnitude. The length is checked first.
template <std::integral T>
StatusCode MaxOrder(const T* src, int len, int* order) {
  if (len < 1) return StatusBadLength;
  if (AnyNull(src, order)) return StatusNullPointer;
  using U = std::make_unsigned_t<T>;
  // The OR of the magnitudes has the same top bit as the largest of them, so no comparison is
  // needed. For 5 (binary 101) and -8 (magnitude 1000) it is 1101, whose width 4 is that of 8. A
  // vector of zeros gives 0.
  U bits = 0;
  // Negating in the unsigned type keeps the most negative value right: -32768 becomes 32768, of
  // order 16, which Int16 cannot hold.
  for (size_t i = 0; i < size_t(len); ++i) bits |= src[i] < 0 ? U(U(0) - U(src[i])) : U(src[i]);
  *order = int(std::bit_width(bits));
  return StatusOk;
}

/// The binary exponent of the largest finite magnitude. Infinities and NaNs are left out, with a warning.
template <std::floating_point T>
StatusCode MaxOrder(const T* src, int len, int* order) {
  if (len < 1) return StatusBadLength;
  if (AnyNull(src, order)) return StatusNullPointer;
  T max = 0;
  bool skipped = false;
  for (size_t i = 0; i < size_t(len); ++i) {
    T magnitude = std::fabs(src[i]);
    // Written as a negated <= so that a NaN, for which every comparison is false, is caught along
    // with the infinities. Such an element then counts as 0 and cannot raise the maximum.
    if (!(magnitude <= Highest<T>)) {
      magnitude = 0;
      skipped = true;
    }
    max = magnitude > max ? magnitude : max;
  }
  // Reached with zeros only, or when nothing finite was found. The second case still ends in the
  // warning, through skipped.
  if (max == 0) {
    *order = 0;
  } else if (max < std::numeric_limits<T>::min()) {
    *order = std::numeric_limits<T>::min_exponent - 1;
    // Subnormal maxima share one order, a step below that of the smallest normal number: for
    // Float32 that is -126, where 2^-126 itself has order -125.
    return StatusWarnBelowNormal;
  } else {
    // frexp takes the mantissa from [0.5, 1), so 8 = 0.5·2^4 has order 4 and 1 has order 1.
    std::frexp(max, order);
  }
  // The warning does not void the result: *order already holds the exponent of the finite
  // elements.
  return skipped ? StatusWarnBelowNormal : StatusOk;
}

}  // namespace
}  // namespace vrks

// The plain and the Indx entries name the same template; the extra index parameter selects the
// overload.
VRKS_ENTRY(vrksMax_16s, FindExtreme<Greatest, Itself>);
VRKS_ENTRY(vrksMaxIndx_16s, FindExtreme<Greatest, Itself>);
VRKS_ENTRY(vrksMax_32s, FindExtreme<Greatest, Itself>);
VRKS_ENTRY(vrksMaxIndx_32s, FindExtreme<Greatest, Itself>);
VRKS_ENTRY(vrksMax_32f, FindExtreme<Greatest, Itself>);
VRKS_ENTRY(vrksMaxIndx_32f, FindExtreme<Greatest, Itself>);
VRKS_ENTRY(vrksMax_64f, FindExtreme<Greatest, Itself>);
VRKS_ENTRY(vrksMaxIndx_64f, FindExtreme<Greatest, Itself>);
VRKS_ENTRY(vrksMin_16s, FindExtreme<Least, Itself>);
VRKS_ENTRY(vrksMinIndx_16s, FindExtreme<Least, Itself>);
VRKS_ENTRY(vrksMin_32s, FindExtreme<Least, Itself>);
VRKS_ENTRY(vrksMinIndx_32s, FindExtreme<Least, Itself>);
VRKS_ENTRY(vrksMin_32f, FindExtreme<Least, Itself>);
VRKS_ENTRY(vrksMinIndx_32f, FindExtreme<Least, Itself>);
VRKS_ENTRY(vrksMin_64f, FindExtreme<Least, Itself>);
VRKS_ENTRY(vrksMinIndx_64f, FindExtreme<Least, Itself>);
VRKS_ENTRY(vrksMaxAbs_16s, FindExtreme<Greatest, Magnitude>);
VRKS_ENTRY(vrksMaxAbsIndx_16s, FindExtreme<Greatest, Magnitude>);
VRKS_ENTRY(vrksMaxAbs_32s, FindExtreme<Greatest, Magnitude>);
VRKS_ENTRY(vrksMaxAbsIndx_32s, FindExtreme<Greatest, Magnitude>);
VRKS_ENTRY(vrksMinAbs_16s, FindExtreme<Least, Magnitude>);
VRKS_ENTRY(vrksMinAbsIndx_16s, FindExtreme<Least, Magnitude>);
VRKS_ENTRY(vrksMinAbs_32s, FindExtreme<Least, Magnitude>);
VRKS_ENTRY(vrksMinAbsIndx_32s, FindExtreme<Least, Magnitude>);

VRKS_ENTRY(vrksMinMax_8u, FindMinMax);
VRKS_ENTRY(vrksMinMaxIndx_8u, FindMinMax);
VRKS_ENTRY(vrksMinMax_16s, FindMinMax);
VRKS_ENTRY(vrksMinMaxIndx_16s, FindMinMax);
VRKS_ENTRY(vrksMinMax_16u, FindMinMax);
VRKS_ENTRY(vrksMinMaxIndx_16u, FindMinMax);
VRKS_ENTRY(vrksMinMax_32s, FindMinMax);
VRKS_ENTRY(vrksMinMaxIndx_32s, FindMinMax);
VRKS_ENTRY(vrksMinMax_32u, FindMinMax);
VRKS_ENTRY(vrksMinMaxIndx_32u, FindMinMax);
VRKS_ENTRY(vrksMinMax_32f, FindMinMax);
VRKS_ENTRY(vrksMinMaxIndx_32f, FindMinMax);
VRKS_ENTRY(vrksMinMax_64f, FindMinMax);
VRKS_ENTRY(vrksMinMaxIndx_64f, FindMinMax);

// Names ending in _I are the in-place ones and take the overload with two pointers.
VRKS_ENTRY(vrksMaxEvery_8u, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_16u, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_32f, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_64f, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_8u_I, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_16u_I, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_16s_I, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_32s_I, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_32f_I, Every<Greatest>);
VRKS_ENTRY(vrksMaxEvery_64f_I, Every<Greatest>);
VRKS_ENTRY(vrksMinEvery_8u, Every<Least>);
VRKS_ENTRY(vrksMinEvery_16u, Every<Least>);
VRKS_ENTRY(vrksMinEvery_32f, Every<Least>);
VRKS_ENTRY(vrksMinEvery_64f, Every<Least>);
VRKS_ENTRY(vrksMinEvery_8u_I, Every<Least>);
VRKS_ENTRY(vrksMinEvery_16u_I, Every<Least>);
VRKS_ENTRY(vrksMinEvery_16s_I, Every<Least>);
VRKS_ENTRY(vrksMinEvery_32s_I, Every<Least>);
VRKS_ENTRY(vrksMinEvery_32f_I, Every<Least>);
VRKS_ENTRY(vrksMinEvery_64f_I, Every<Least>);

// The element type picks the overload: bit length for integers, binary exponent for floating
// types.
VRKS_ENTRY(vrksMaxOrder_16s, MaxOrder);
VRKS_ENTRY(vrksMaxOrder_32s, MaxOrder);
VRKS_ENTRY(vrksMaxOrder_32f, MaxOrder);
VRKS_ENTRY(vrksMaxOrder_64f, MaxOrder);

/*
 * Computes dot products of real and complex vectors for many pairs of element and result types.
 * DotProd checks the arguments, lets stats::DotProduct form the whole sum, and hands that to
 * Deliver, which converts it to the result type. Scaling and the final rounding therefore act once
 * on the sum, not on the single products.
 */
#include <algorithm>

#include "common/checks.h"
#include "common/entry.h"
#include "common/scaling.h"
#include "stats/stats.h"
#include "vrks/stats.h"

namespace vrks {
namespace {

/// An exact 64-bit sum, or a double one, as the result type R: stored, rounded to single, or scaled to an integer.
template <class R, class Sum>
R Deliver(Sum sum, int scaleFactor) {
  // The lambda sees one part at a time, so the real and imaginary parts of a complex sum are
  // scaled and saturated independently.
  return EachPart(
      [&](auto part) {
        using P = Part<R>;
        // Floating and Int64 results ignore scaleFactor. For the other integers a factor s means
        // 2^-s: in the double branch a sum of 20 with s = 3 becomes 2.5 and rounds to the even 2.
        if constexpr (std::floating_point<P> || std::same_as<P, Int64>) {
          return P(part);
        } else if constexpr (std::same_as<decltype(part), Int64>) {
          // A scale factor above 31 acts as 31.
          return Scale<P>(part, std::min(scaleFactor, 31));
        } else {
          // Sums of 32-bit integers: through a double factor 2^-s with s in [-31, 93].
          return RoundSaturate<P, HalfToEven>(part * PowerOfTwo(-std::clamp(scaleFactor, -31, 93)));
        }
      },
      sum);
}

template <class A, class B, class R>
StatusCode DotProd(const A* a, const B* b, int len, R* result, int scaleFactor) {
  // A nonzero status returns before the sum is formed, and *result is not assigned.
  if (StatusCode status = CheckVectors(len, a, b, result)) return status;
  *result = Deliver<R>(stats::DotProduct(a, b, size_t(len)), scaleFactor);
  return StatusOk;
}

template <class A, class B, class R>
StatusCode DotProd(const A* a, const B* b, int len, R* result) {
  return DotProd(a, b, len, result, 0);
}

}  // namespace
}  // namespace vrks

// No template arguments are given, so the element types and the overload, with or without a scale
// factor, have to follow from the parameters of the entry.
VRKS_ENTRY(vrksDotProd_16s64s, DotProd);
VRKS_ENTRY(vrksDotProd_16s32f, DotProd);
VRKS_ENTRY(vrksDotProd_16s32s_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_16s_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_16s16sc64sc, DotProd);
VRKS_ENTRY(vrksDotProd_16s16sc32fc, DotProd);
VRKS_ENTRY(vrksDotProd_16s16sc32sc_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_16s16sc_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_16sc64sc, DotProd);
VRKS_ENTRY(vrksDotProd_16sc32fc, DotProd);
VRKS_ENTRY(vrksDotProd_16sc32sc_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_16sc_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_32f, DotProd);
VRKS_ENTRY(vrksDotProd_32f64f, DotProd);
VRKS_ENTRY(vrksDotProd_32f32fc, DotProd);
VRKS_ENTRY(vrksDotProd_32f32fc64fc, DotProd);
VRKS_ENTRY(vrksDotProd_32fc, DotProd);
VRKS_ENTRY(vrksDotProd_32fc64fc, DotProd);
VRKS_ENTRY(vrksDotProd_64f, DotProd);
VRKS_ENTRY(vrksDotProd_64f64fc, DotProd);
VRKS_ENTRY(vrksDotProd_64fc, DotProd);
VRKS_ENTRY(vrksDotProd_16s32s32s_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_32s_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_32s32sc_Sfs, DotProd);
VRKS_ENTRY(vrksDotProd_32sc_Sfs, DotProd);

/*
 * Computes the maximum, L1, L2 and squared L2 norms of a vector or of the difference of two
 * vectors. ElementOf wraps the input as a function of the index, so the kinds Inf, L1, L2Sqr and
 * L2 need not know whether they see elements or differences. NormOf then splits by element type:
 * 16-bit data goes through the kind's Exact() and is scaled and rounded in Deliver16, while other
 * data goes through Floating() in double and is converted directly. Norm and NormDiff check the
 * arguments first, since the element source reads the pointers without any test.
 */
#include <algorithm>
#include <bit>
#include <cmath>

#include "common/checks.h"
#include "common/complex.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "vrks/stats.h"

namespace vrks {
namespace {

// The element of a norm: x[i], or the difference a[i] - b[i], exact for 16-bit data and in double otherwise.

template <class T>
auto ElementOf(const T* x) {
  // Only the pointer is captured; elements are converted when asked for, so no temporary vector is
  // needed. The Int32 return type is also what NormOf looks at to choose the exact path.
  return [x](size_t i) {
    if constexpr (std::same_as<T, Int16>) {
      return Int32(x[i]);
    } else {
      return PartsTo<Float64>(x[i]);
    }
  };
}

template <class T>
auto ElementOf(const T* a, const T* b) {
  return [a, b](size_t i) {
    if constexpr (std::same_as<T, Int16>) {
      // Differences of 16-bit values reach ±65535, which Int16 cannot hold. The 32-bit
      // accumulation in L1 and L2Sqr relies on this limit.
      return Int32(a[i]) - Int32(b[i]);
    } else {
      return PartsTo<Float64>(a[i]) - PartsTo<Float64>(b[i]);
    }
  };
}

// Subtracting in unsigned arithmetic avoids the signed overflow that negating the lowest Int32
// would cause.
UInt32 Magnitude(Int32 e) { return e < 0 ? 0 - UInt32(e) : UInt32(e); }
Float64 SquaredMagnitude(Float64 e) { return e * e; }
Float64 SquaredMagnitude(ComplexFloat64 e) { return e.re * e.re + e.im * e.im; }

// The kinds. Exact() takes a 16-bit element source and gives an exact integer: the value of Inf and L1, the sum of
// squares of L2 and L2Sqr. Floating() takes a double one and gives the norm.

struct Inf {
  // Root tells Deliver16 whether the integer from Exact() is the norm itself or still needs a
  // square root.
  static constexpr bool Root = false;
  template <class E>
  static UInt64 Exact(E e, size_t count) {
    UInt32 max = 0;
    for (size_t i = 0; i < count; ++i) max = std::max(max, Magnitude(e(i)));
    return max;
  }
  /// A NaN never compares greater, so it never enters the maximum.
  template <class E>
  static Float64 Floating(E e, size_t count) {
    Float64 max = 0;
    for (size_t i = 0; i < count; ++i) {
      const auto x = e(i);
      Float64 key;
      if constexpr (IsComplex<decltype(x)>) {
        // Complex elements are compared by squared magnitude, which has the same order as the
        // magnitude, so one square root after the loop replaces one per element.
        key = SquaredMagnitude(x);
      } else {
        key = std::fabs(x);
      }
      max = key > max ? key : max;
    }
    return IsComplex<decltype(e(0))> ? std::sqrt(max) : max;
  }
};

struct L1 {
  static constexpr bool Root = false;
  /// In 32 bits over blocks that cannot overflow them.
  template <class E>
  static UInt64 Exact(E e, size_t count) {
    // 65536 magnitudes of at most 65535 add up to at most 4294901760, just below 2^32. A larger
    // block could wrap the 32-bit sum.
    constexpr size_t Block = 65536;
    UInt64 sum = 0;
    for (size_t first = 0; first < count; first += Block) {
      UInt32 block = 0;
      const size_t last = std::min(count, first + Block);
      for (size_t i = first; i < last; ++i) block += Magnitude(e(i));
      sum += block;
    }
    return sum;
  }
  template <class E>
  static Float64 Floating(E e, size_t count) {
    Float64 sum = 0;
    for (size_t i = 0; i < count; ++i) {
      const auto x = e(i);
      if constexpr (IsComplex<decltype(x)>) {
        // The root belongs inside the loop here, because L1 adds the magnitudes themselves: 3+4i
        // adds 5, not 25.
        sum += std::sqrt(SquaredMagnitude(x));
      } else {
        sum += std::fabs(x);
      }
    }
    return sum;
  }
};

// The sum of squares without a root. It has no Floating(), so it can serve 16-bit elements only.
struct L2Sqr {
  static constexpr bool Root = false;
  /// Each square, of at most 65535², fits 32 bits unsigned.
  template <class E>
  static UInt64 Exact(E e, size_t count) {
    // Fewer than 2^31 squares, each below 2^32, stay under 2^63, so the sum cannot wrap.
    UInt64 sum = 0;
    for (size_t i = 0; i < count; ++i) {
      const UInt32 m = Magnitude(e(i));
      sum += m * m;
    }
    return sum;
  }
};

// Takes Exact() from L2Sqr unchanged and hides its Root with true, which leaves the square root of
// the exact sum to Deliver16. Floating() takes the root itself.
struct L2 : L2Sqr {
  static constexpr bool Root = true;
  template <class E>
  static Float64 Floating(E e, size_t count) {
    Float64 sum = 0;
    for (size_t i = 0; i < count; ++i) sum += SquaredMagnitude(e(i));
    return std::sqrt(sum);
  }
};

/// v·2^-s for s >= 0 by a truncating shift, else with saturation, as T.
template <class T>
T ShiftTruncated(UInt64 v, int scaleFactor) {
  constexpr UInt64 High = UInt64(Highest<T>);
  // Shifting a 64-bit value by 64 or more is undefined, hence the separate 0. The result is cut,
  // not rounded: 7 with a factor of 1 gives 3.
  if (scaleFactor >= 0) return T(std::min(scaleFactor >= 64 ? 0 : v >> scaleFactor, High));
  // Widening before the negation keeps the lowest int from overflowing, and the cap of 63 keeps
  // the left shift defined.
  const int n = int(std::min<Int64>(-Int64(scaleFactor), 63));
  // Zero must leave first, as the width test below would saturate it for a large n.
  if (v == 0) return 0;
  // Comparing widths detects overflow before the shift can lose bits. For Int32, High has 31 bits:
  // 5 has 3, so n = 28 still fits as 1342177280, while n = 29 gives the highest value.
  return std::bit_width(v) + n > std::bit_width(High) ? Highest<T> : T(v << n);
}

/// The norm of 16-bit elements as R, scaled where R is an integer.
template <class Kind, class R, class E>
R Deliver16(E e, size_t count, int scaleFactor) {
  const UInt64 exact = Kind::Exact(e, count);
  if constexpr (std::floating_point<R>) {
    // Floating results ignore scaleFactor. Elements 3 and 4 give an exact sum of 25 and an L2 norm
    // of 5.
    return Kind::Root ? R(std::sqrt(Float64(exact))) : R(exact);
  } else if constexpr (Kind::Root) {
    // By ldexp, so that a zero root never meets an infinite factor.
    const Float64 scaled = std::ldexp(std::sqrt(Float64(exact)), -std::clamp(scaleFactor, -2200, 2200));
    // Truncates like the shift of the other kinds: elements 1 and 1 with a factor of -3 give
    // 1.414·8 = 11.3, stored as 11. The clamp lets any int factor be negated without overflow.
    return RoundSaturate<Int32, TowardZero>(scaled);
  } else {
    return ShiftTruncated<R>(exact, scaleFactor);
  }
}

template <class Kind, class R, class E>
StatusCode NormOf(E e, int len, R* result, int scaleFactor) {
  // The return type of the element source decides, so 16-bit input takes the exact path whatever R
  // is. On the other path scaleFactor is unused.
  if constexpr (std::same_as<decltype(e(0)), Int32>) {
    *result = Deliver16<Kind, R>(e, size_t(len), scaleFactor);
  } else {
    *result = R(Kind::Floating(e, size_t(len)));
  }
  return StatusOk;
}

template <class Kind, class T, class R>
StatusCode Norm(const T* src, int len, R* result, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  return NormOf<Kind>(ElementOf(src), len, result, scaleFactor);
}

// A factor of 0 means no scaling, so the entries without a factor can share the full form.
template <class Kind, class T, class R>
StatusCode Norm(const T* src, int len, R* result) {
  return Norm<Kind>(src, len, result, 0);
}

template <class Kind, class T, class R>
StatusCode NormDiff(const T* src1, const T* src2, int len, R* result, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src1, src2, result)) return status;
  return NormOf<Kind>(ElementOf(src1, src2), len, result, scaleFactor);
}

template <class Kind, class T, class R>
StatusCode NormDiff(const T* src1, const T* src2, int len, R* result) {
  return NormDiff<Kind>(src1, src2, len, result, 0);
}

}  // namespace
}  // namespace vrks

// The kind is named here, while T and R, and the overload with or without a scale factor, have to
// follow from the entry's parameters.
VRKS_ENTRY(vrksNorm_Inf_16s32f, Norm<Inf>);
VRKS_ENTRY(vrksNormDiff_Inf_16s32f, NormDiff<Inf>);
VRKS_ENTRY(vrksNorm_Inf_16s32s_Sfs, Norm<Inf>);
VRKS_ENTRY(vrksNormDiff_Inf_16s32s_Sfs, NormDiff<Inf>);
VRKS_ENTRY(vrksNorm_Inf_32f, Norm<Inf>);
VRKS_ENTRY(vrksNormDiff_Inf_32f, NormDiff<Inf>);
VRKS_ENTRY(vrksNorm_Inf_32fc32f, Norm<Inf>);
VRKS_ENTRY(vrksNormDiff_Inf_32fc32f, NormDiff<Inf>);
VRKS_ENTRY(vrksNorm_Inf_64f, Norm<Inf>);
VRKS_ENTRY(vrksNormDiff_Inf_64f, NormDiff<Inf>);
VRKS_ENTRY(vrksNorm_Inf_64fc64f, Norm<Inf>);
VRKS_ENTRY(vrksNormDiff_Inf_64fc64f, NormDiff<Inf>);
VRKS_ENTRY(vrksNorm_L1_16s32f, Norm<L1>);
VRKS_ENTRY(vrksNormDiff_L1_16s32f, NormDiff<L1>);
VRKS_ENTRY(vrksNorm_L1_16s32s_Sfs, Norm<L1>);
VRKS_ENTRY(vrksNormDiff_L1_16s32s_Sfs, NormDiff<L1>);
VRKS_ENTRY(vrksNorm_L1_16s64s_Sfs, Norm<L1>);
VRKS_ENTRY(vrksNormDiff_L1_16s64s_Sfs, NormDiff<L1>);
VRKS_ENTRY(vrksNorm_L1_32f, Norm<L1>);
VRKS_ENTRY(vrksNormDiff_L1_32f, NormDiff<L1>);
VRKS_ENTRY(vrksNorm_L1_32fc64f, Norm<L1>);
VRKS_ENTRY(vrksNormDiff_L1_32fc64f, NormDiff<L1>);
VRKS_ENTRY(vrksNorm_L1_64f, Norm<L1>);
VRKS_ENTRY(vrksNormDiff_L1_64f, NormDiff<L1>);
VRKS_ENTRY(vrksNorm_L1_64fc64f, Norm<L1>);
VRKS_ENTRY(vrksNormDiff_L1_64fc64f, NormDiff<L1>);
VRKS_ENTRY(vrksNorm_L2_16s32f, Norm<L2>);
VRKS_ENTRY(vrksNormDiff_L2_16s32f, NormDiff<L2>);
VRKS_ENTRY(vrksNorm_L2_16s32s_Sfs, Norm<L2>);
VRKS_ENTRY(vrksNormDiff_L2_16s32s_Sfs, NormDiff<L2>);
VRKS_ENTRY(vrksNorm_L2_32f, Norm<L2>);
VRKS_ENTRY(vrksNormDiff_L2_32f, NormDiff<L2>);
VRKS_ENTRY(vrksNorm_L2_32fc64f, Norm<L2>);
VRKS_ENTRY(vrksNormDiff_L2_32fc64f, NormDiff<L2>);
VRKS_ENTRY(vrksNorm_L2_64f, Norm<L2>);
VRKS_ENTRY(vrksNormDiff_L2_64f, NormDiff<L2>);
VRKS_ENTRY(vrksNorm_L2_64fc64f, Norm<L2>);
VRKS_ENTRY(vrksNormDiff_L2_64fc64f, NormDiff<L2>);
// The squared norm is offered for 16-bit input with a scaled 64-bit result, the case that Exact()
// and ShiftTruncated cover without any floating step.
VRKS_ENTRY(vrksNorm_L2Sqr_16s64s_Sfs, Norm<L2Sqr>);
VRKS_ENTRY(vrksNormDiff_L2Sqr_16s64s_Sfs, NormDiff<L2Sqr>);

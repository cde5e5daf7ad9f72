// The sliding kernels by the kind of their sums, and the loop that turns their sums into outputs by a rule: one loop
// for the state forms and the stateless ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "common/complex.h"
#include "fir/kernels.h"
#include "fir/outputs.h"

namespace vrks::fir {
// Local to each file that includes it, as its own code would be, so that the compiler may fold each route's loop
// into its one caller.
namespace {

/// The kernel of a route: which sliding dot product, the type of its sums, and whether the route counts as complex
/// for the staging limit of a state.
struct RealSums {
  using Sum = Float64;
  static constexpr bool Complex = false;
  template <class... A>
  static void Slide(A... args) {
    SlideReal(args...);
  }
};
struct ComplexSums {
  using Sum = ComplexFloat64;
  static constexpr bool Complex = true;
  template <class... A>
  static void Slide(A... args) {
    SlideComplex(args...);
  }
};
struct ComplexSingleSums {
  using Sum = ComplexFloat64;
  static constexpr bool Complex = true;
  template <class... A>
  static void Slide(A... args) {
    SlideComplexSingle(args...);
  }
};
/// Complex sums a block at a time, real and imaginary parts apart, which a bulk rule takes as they lie.
struct TermSums {
  using Sum = ComplexFloat64;
  static constexpr bool Complex = true;
  template <class... A>
  static void Slide(A... args) {
    SlideTerms(args...);
  }
};
struct IntSums {
  using Sum = Int32;
  static constexpr bool Complex = false;
  template <class... A>
  static void Slide(A... args) {
    SlideInt16(args...);
  }
};
struct IntWordSums {
  using Sum = Int32;
  static constexpr bool Complex = false;
  template <class... A>
  static void Slide(A... args) {
    SlideInt16Words(args...);
  }
};
struct IntComplexSums {
  using Sum = ComplexInt32;
  static constexpr bool Complex = false;
  template <class... A>
  static void Slide(A... args) {
    SlideIntComplex(args...);
  }
};

/// dst[i] = out(sum i) for the m sums of Sums::Slide on x, r the reversed taps or a view of them. A rule that
/// converts in bulk gets the sums in pieces, or, from a kernel that keeps complex sums apart, its blocks as they are.
template <class Sums, class R, class X, class D, class Out>
void SlideInto(R r, const X* x, D* dst, size_t m, size_t n, Out out) {
  if constexpr (BulkRule<Out> && std::is_same_v<Sums, TermSums>) {
    Sums::Slide(r, x, m, n, [dst, out](size_t i, const Float64* re, const Float64* im, size_t count) {
      out.ManyParts(re, im, dst + i, count);
    });
  } else if constexpr (BulkRule<Out>) {
    constexpr size_t Piece = 256;
    typename Sums::Sum sums[Piece];
    for (size_t k = 0; k < m; k += Piece) {
      const size_t len = std::min(Piece, m - k);
      Sums::Slide(r, x + k, len, n, [&sums](size_t i, typename Sums::Sum sum) { sums[i] = sum; });
      out.Many(sums, dst + k, len);
    }
  } else {
    Sums::Slide(r, x, m, n, [dst, out](size_t i, auto sum) { dst[i] = out(sum); });
  }
}

}  // namespace
}  // namespace vrks::fir

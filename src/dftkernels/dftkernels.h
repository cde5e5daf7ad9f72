// The small discrete Fourier transforms: straight-line kernels of 1 to 16 points for every layout, precision,
// direction and form, and the tables that list them by length. This header is what the other folders use; the
// steps that the kernels are made of (2-point, 4-point, odd-prime) come with it, for transforms built on them.
//
// What a kernel of L points computes, for k = 0 .. L − 1:
//   forward  X[k] = Σ_n x[n]·exp(−2πi·nk/L),
//   inverse  X[k] = Σ_n x[n]·exp(+2πi·nk/L), not divided by L;
//   scaled   the same times the scale, which multiplies the values of the first stage (never the outputs), so that a
//            pair sum that overflows does so before the scale is applied.
//
// Families, by the element type E of the template arguments:
//   interleaved complex  E = ComplexFloat32, ComplexFloat64: (src, dst), scaled (src, dst, scale)
//   split complex        E = Float32, Float64: (srcRe, srcIm, dstRe, dstIm), scaled (..., scale)
//   real                 T = Float32, Float64: (src, dst), scaled (src, dst, scale); the forward kernels write the
//                        spectrum in Perm order, the inverse kernels read it:
//                          even L: X0, X(L/2), Re X1, Im X1, ..., Re X(L/2 − 1), Im X(L/2 − 1)
//                          odd L:  X0, Re X1, Im X1, ..., Re X((L − 1)/2), Im X((L − 1)/2)
//                        The inverse reads those L values as the conjugate-symmetric spectrum of a real signal.
// The scale has the precision of the family (Float32 or Float64). Lengths 1 and 2 carry no direction: their Forward
// member serves both, and the tables list it in the inverse rows as well. The plain real kernel of length 1 is
// CopyOne.
//
// Contract of every kernel: it checks nothing, returns nothing, keeps no state and allocates nothing. It reads all
// its input before its first store, so any destination array may be any source array: dst == src, or in the split
// family dstRe == srcRe and dstIm == srcIm together or either alone. Other partial overlaps are not supported.
// The 32-bit kernels compute wholly in single precision. The constants are fixed literals (constants.h), so every
// target gives the same bits; a split kernel and the interleaved one of the same precision give the same bits for
// the same values, and an inverse kernel gives the conjugate of the forward kernel on the conjugated source (equal
// as numbers; a zero may differ in sign).
//
// Naming: DFTSmallFwd7Scaled_64f is DFTSmallScaled<7, Forward, Float64>, DFTSmallInv9_32fc is
// DFTSmall<9, Inverse, ComplexFloat32>, DFTSmallRealFwd5_32f is DFTSmallReal<5, Forward, Float32>,
// DFTSmall2_32fc is DFTSmall<2, Forward, ComplexFloat32>, CopyOne_64f is CopyOne<Float64>.
//
// The kernels are defined in kernels.cpp, which instantiates every member through the tables; taking the address
// of any member for L = 1 .. 16 with Forward or Inverse (lengths 1 and 2: Forward) and the four element types is
// a constant expression, so a caller may build constexpr tables of its own from them.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "common/complex.h"
#include "dftkernels/steps.h"

namespace vrks {

/// A kernel of the interleaved family (E complex) or of the split family (E real).
template <class E>
using DFTSmallKernel = std::conditional_t<IsComplex<E>, void (*)(const E*, E*), void (*)(const E*, const E*, E*, E*)>;
template <class E>
using DFTSmallScaledKernel =
    std::conditional_t<IsComplex<E>, void (*)(const E*, E*, Part<E>), void (*)(const E*, const E*, E*, E*, Part<E>)>;
/// A kernel of the real family.
template <std::floating_point T>
using DFTSmallRealKernel = void (*)(const T*, T*);
template <std::floating_point T>
using DFTSmallRealScaledKernel = void (*)(const T*, T*, T);

// The kernels, L = 1 .. 16.

template <size_t L, IsDirection Dir, class E>
requires(IsComplex<E>) void DFTSmall(const E* src, E* dst);
template <size_t L, IsDirection Dir, class E>
requires(IsComplex<E>) void DFTSmallScaled(const E* src, E* dst, Part<E> scale);
template <size_t L, IsDirection Dir, class E>
requires(std::floating_point<E>) void DFTSmall(const E* srcRe, const E* srcIm, E* dstRe, E* dstIm);
template <size_t L, IsDirection Dir, class E>
requires(std::floating_point<E>) void DFTSmallScaled(const E* srcRe, const E* srcIm, E* dstRe, E* dstIm, E scale);
template <size_t L, IsDirection Dir, std::floating_point T>
void DFTSmallReal(const T* src, T* dst);
template <size_t L, IsDirection Dir, std::floating_point T>
void DFTSmallRealScaled(const T* src, T* dst, T scale);
/// dst[0] = src[0]: the plain real kernel of one point, in both directions.
template <std::floating_point T>
void CopyOne(const T* src, T* dst);

/// The complex kernels of one direction and element type, at index L − 1 (L = 1 .. 16). Split and interleaved
/// tables exist for Float32, Float64, ComplexFloat32 and ComplexFloat64, in both directions. The half-length
/// complex step of a real transform of even length 18 to 30 takes the interleaved plain table of its precision.
template <IsDirection Dir, class E>
struct DFTSmallKernelTable {
  static const std::array<DFTSmallKernel<E>, 16> plain;
  static const std::array<DFTSmallScaledKernel<E>, 16> scaled;
};

/// The real kernels of one direction and precision, at index L − 1: CopyOne and DFTSmallReal<2, Forward, T> head
/// both directions.
template <IsDirection Dir, std::floating_point T>
struct DFTSmallRealKernelTable {
  static const std::array<DFTSmallRealKernel<T>, 16> plain;
  static const std::array<DFTSmallRealScaledKernel<T>, 16> scaled;
};

/// The kernel of `length` points, 1 to 16.
template <IsDirection Dir, class E>
DFTSmallKernel<E> DFTSmallKernelFor(int length) {
  return DFTSmallKernelTable<Dir, E>::plain[size_t(length - 1)];
}
template <IsDirection Dir, class E>
DFTSmallScaledKernel<E> DFTSmallScaledKernelFor(int length) {
  return DFTSmallKernelTable<Dir, E>::scaled[size_t(length - 1)];
}
template <IsDirection Dir, std::floating_point T>
DFTSmallRealKernel<T> DFTSmallRealKernelFor(int length) {
  return DFTSmallRealKernelTable<Dir, T>::plain[size_t(length - 1)];
}
template <IsDirection Dir, std::floating_point T>
DFTSmallRealScaledKernel<T> DFTSmallRealScaledKernelFor(int length) {
  return DFTSmallRealKernelTable<Dir, T>::scaled[size_t(length - 1)];
}

extern template struct DFTSmallKernelTable<Forward, Float32>;
extern template struct DFTSmallKernelTable<Inverse, Float32>;
extern template struct DFTSmallKernelTable<Forward, Float64>;
extern template struct DFTSmallKernelTable<Inverse, Float64>;
extern template struct DFTSmallKernelTable<Forward, ComplexFloat32>;
extern template struct DFTSmallKernelTable<Inverse, ComplexFloat32>;
extern template struct DFTSmallKernelTable<Forward, ComplexFloat64>;
extern template struct DFTSmallKernelTable<Inverse, ComplexFloat64>;
extern template struct DFTSmallRealKernelTable<Forward, Float32>;
extern template struct DFTSmallRealKernelTable<Inverse, Float32>;
extern template struct DFTSmallRealKernelTable<Forward, Float64>;
extern template struct DFTSmallRealKernelTable<Inverse, Float64>;

}  // namespace vrks

// The numerical routines of the IIR design, all in double precision on at most MaxDesignOrder poles. Matrices are
// row-major with a row stride of n. They are internal, declared here for the tests.
#pragma once

#include "vrks/status.h"
#include "vrks/types.h"

namespace vrks::iir {

inline constexpr int MaxDesignOrder = 12;

/// The n poles of the normalised Butterworth prototype, in conjugate pairs, upper half plane first; for odd n the
/// last is -1. `work` is scratch for n values.
void ButterworthPrototype(ComplexFloat64* poles, ComplexFloat64* work, int n);

/// The n poles of the normalised Chebyshev type I prototype for a passband deviation of `ripple` dB.
void ChebyshevIPrototype(ComplexFloat64* poles, Float64 ripple, int n);

/// The state matrix of a cascade realisation of the all-pole prototype with these poles, which are reordered: the
/// complex ones first, sorted by real part, then the real ones.
void PolesToStateSpace(ComplexFloat64* poles, Float64* a, int n);

/// The inverse of an n·n matrix whose element (i, j) lies at i·srcStride1 + j·srcStride2 bytes, into pDst likewise.
/// StatusSingularMatrix when a pivot or the determinant is within 2^-52 of zero; nothing is written then.
StatusCode MatrixInvert(const Float64* pSrc, int srcStride1, int srcStride2, Float64* pBuffer, Float64* pDst,
                        int dstStride1, int dstStride2, int n);

/// A replaced by (I - A/(2·fs))^-1 · (I + A/(2·fs)).
void BilinearStateSpace(Float64* a, Float64 fs, int n);

/// The n eigenvalues of A, which is destroyed, by reduction to Hessenberg form and double-shift QR steps, at most 30
/// per eigenvalue; the eigenvalue found first goes last.
void MatrixEigenvalues(Float64* a, int n, Float64* re, Float64* im);

}  // namespace vrks::iir

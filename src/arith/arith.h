// What the element-wise arithmetic lends to the other folders: unchecked forms of the exports that transforms and
// filters build on. Counts are element counts (complex elements for complex types, values for the packed spectra);
// a destination may be the same array as a source.
#pragma once

#include <cstddef>

#include "vrks/types.h"

namespace vrks {

/// dst = src · val, each product rounded once. A val of exactly 1 copies the bits; a val of +0 or -0 writes +0.
void MulC(const Float32* src, Float32 val, Float32* dst, size_t count);
void MulC(const Float64* src, Float64 val, Float64* dst, size_t count);

/// dst = a · b, complex. Float32 products are formed in double precision; Float64 intermediates keep 53 bits with no
/// limit on the exponent, so that only the stored result overflows or is subnormal.
void Mul(const ComplexFloat32* a, const ComplexFloat32* b, ComplexFloat32* dst, size_t count);
void Mul(const ComplexFloat64* a, const ComplexFloat64* b, ComplexFloat64* dst, size_t count);

/// dst = a · b, bin by bin, for spectra of len values in the Perm layout.
void MulPerm(const Float32* a, const Float32* b, Float32* dst, size_t len);
void MulPerm(const Float64* a, const Float64* b, Float64* dst, size_t len);

/// srcDst = src · conj(srcDst), bin by bin, for spectra of len values in the Pack layout. src may be srcDst.
void MulPackConj(const Float32* src, Float32* srcDst, size_t len);
void MulPackConj(const Float64* src, Float64* srcDst, size_t len);

/// srcDst += src · val, each sum formed in double precision from the exact product and rounded once.
void AddProductC(const Float32* src, Float32 val, Float32* srcDst, size_t count);

/// dst = dividends / divisors. A zero divisor gives +inf, -inf, or the negative default NaN for a zero or NaN
/// dividend. Returns whether a divisor was zero.
bool Div(const Float32* divisors, const Float32* dividends, Float32* dst, size_t count);
bool Div(const Float64* divisors, const Float64* dividends, Float64* dst, size_t count);

/// dst = a + b.
void Add(const ComplexFloat32* a, const ComplexFloat32* b, ComplexFloat32* dst, size_t count);

}  // namespace vrks

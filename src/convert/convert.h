// What the conversions lend to the transforms and filters: unchecked, typed, for any count (0 does nothing).
#pragma once

#include <cstddef>

#include "vrks/types.h"

namespace vrks {

/// dst[i] = src[i]·2^-scaleFactor rounded to the nearest integer, ties to even, and saturated; a NaN gives 0, and
/// INT32_MIN in an Int32. The results of the exports in rounding mode 1.
void ConvertNearest(const Float32* src, UInt8* dst, size_t count, int scaleFactor);
void ConvertNearest(const Float32* src, Int8* dst, size_t count, int scaleFactor);
void ConvertNearest(const Float32* src, UInt16* dst, size_t count, int scaleFactor);
void ConvertNearest(const Float32* src, Int16* dst, size_t count, int scaleFactor);
void ConvertNearest(const Float32* src, Int32* dst, size_t count, int scaleFactor);
void ConvertNearest(const Float64* src, Int32* dst, size_t count, int scaleFactor);

/// dst[i] = src[i], exact but for Int32 to Float32 and Int64 to Float64 (nearest, ties to even) and Float64 to
/// Float32 (limited to the finite range first, so never infinite).
void Convert(const UInt8* src, Float32* dst, size_t count);
void Convert(const Int8* src, Float32* dst, size_t count);
void Convert(const UInt16* src, Float32* dst, size_t count);
void Convert(const Int16* src, Float32* dst, size_t count);
void Convert(const Int32* src, Float32* dst, size_t count);
void Convert(const Int32* src, Float64* dst, size_t count);
void Convert(const Int64* src, Float64* dst, size_t count);
void Convert(const Float32* src, Float64* dst, size_t count);
void Convert(const Float64* src, Float32* dst, size_t count);

/// dst[i] = src[i]·2^-scaleFactor, the scale factor limited so that the factor is normal and no product overflows.
/// Exact, but for Int32 to Float32, which rounds once.
void ConvertScaled(const Int16* src, Float32* dst, size_t count, int scaleFactor);
void ConvertScaled(const Int32* src, Float32* dst, size_t count, int scaleFactor);
void ConvertScaled(const Int16* src, Float64* dst, size_t count, int scaleFactor);
void ConvertScaled(const Int32* src, Float64* dst, size_t count, int scaleFactor);

/// dst[i] = conj(src[i]); dst may be src. A ComplexInt16 imaginary part of -32768 becomes 32767.
void Conj(const ComplexInt16* src, ComplexInt16* dst, size_t count);
void Conj(const ComplexFloat32* src, ComplexFloat32* dst, size_t count);
void Conj(const ComplexFloat64* src, ComplexFloat64* dst, size_t count);

/// dst[k] = src[count-1-k]; with dst equal to src the array is reversed in place. Other overlaps are not allowed.
void Flip(const UInt8* src, UInt8* dst, size_t count);
void Flip(const UInt16* src, UInt16* dst, size_t count);
void Flip(const Int16* src, Int16* dst, size_t count);
void Flip(const Int32* src, Int32* dst, size_t count);
void Flip(const Float32* src, Float32* dst, size_t count);
void Flip(const Float64* src, Float64* dst, size_t count);
void Flip(const ComplexInt16* src, ComplexInt16* dst, size_t count);
void Flip(const ComplexInt32* src, ComplexInt32* dst, size_t count);
void Flip(const ComplexFloat32* src, ComplexFloat32* dst, size_t count);
void Flip(const ComplexFloat64* src, ComplexFloat64* dst, size_t count);

}  // namespace vrks

/** @file
 *  Element types, and the modes and flags that several families take. Modes and flags are passed as `int`. */
#ifndef VRKS_TYPES_H
#define VRKS_TYPES_H

#include <stdint.h>

/** @cond */
#ifdef __cplusplus
#define VRKS_LINKAGE extern "C"
#else
#define VRKS_LINKAGE extern
#endif

#ifdef _WIN32
#define VRKS_API VRKS_LINKAGE
#define VRKS_CALL __stdcall
#else
#define VRKS_API VRKS_LINKAGE __attribute__((visibility("default")))
#define VRKS_CALL
#endif
/** @endcond */

/** @name Element types
 *  Each with the suffix that stands for it in function names. Two more have no C type and are passed as bytes: 24s and
 *  24u are 3-byte little-endian integers, and 1u is a string of bits.
 *  @{ */
typedef uint8_t UInt8;    /**< 8u */
typedef int8_t Int8;      /**< 8s */
typedef uint16_t UInt16;  /**< 16u */
typedef int16_t Int16;    /**< 16s */
typedef uint32_t UInt32;  /**< 32u */
typedef int32_t Int32;    /**< 32s */
typedef uint64_t UInt64;  /**< 64u */
typedef int64_t Int64;    /**< 64s */
typedef uint16_t Float16; /**< 16f: the bits of an IEEE half-precision number, for conversions only */
typedef float Float32;    /**< 32f */
typedef double Float64;   /**< 64f */

/* clang-format off */
typedef struct ComplexInt8 { Int8 re, im; } ComplexInt8;          /**< 8sc */
typedef struct ComplexInt16 { Int16 re, im; } ComplexInt16;       /**< 16sc */
typedef struct ComplexInt32 { Int32 re, im; } ComplexInt32;       /**< 32sc */
typedef struct ComplexInt64 { Int64 re, im; } ComplexInt64;       /**< 64sc */
typedef struct ComplexFloat32 { Float32 re, im; } ComplexFloat32; /**< 32fc */
typedef struct ComplexFloat64 { Float64 re, im; } ComplexFloat64; /**< 64fc */
/* clang-format on */
/** @} */

/** How a result that falls between two integers is rounded. */
enum RoundMode {
  RoundTowardZero = 0,  /**< The fraction is dropped. */
  RoundNearestEven = 1, /**< To the nearest integer; a half goes to the even one. */
  RoundHalfAway = 2     /**< To the nearest integer; a half goes away from zero. */
};

/** Which direction of a Fourier transform of N points is scaled. */
enum NormFlag {
  NormForwardByN = 1,  /**< The forward transform is divided by N. */
  NormInverseByN = 2,  /**< The inverse transform is divided by N. */
  NormBothBySqrtN = 4, /**< Both are divided by the square root of N. */
  NormNone = 8         /**< Neither is scaled. */
};

/** A preference between speed and precision. Any value is accepted; the few families that act on it say so. */
enum ComputeHint {
  HintDefault = 0,  /**< No preference. */
  HintSpeed = 1,    /**< Prefer speed. */
  HintPrecision = 2 /**< Prefer precision. */
};

/** The low byte of an `algType` argument: how a convolution or correlation is computed. */
enum AlgorithmChoice {
  AlgorithmBySize = 0, /**< The lengths decide. */
  AlgorithmDirect = 1, /**< By direct sums. */
  AlgorithmFFT = 2     /**< Through the FFT. */
};

/** The second byte of an `algType` argument: how a correlation is normalised. */
enum CorrNormMode {
  CorrNormNone = 0,  /**< Raw sums. */
  CorrNormA = 0x100, /**< Biased: every lag is divided by the length of the (shorter) input. */
  CorrNormB = 0x200  /**< Unbiased: every lag is divided by the number of products in its sum. */
};

/** The element type that a size query is asked about. */
enum DataTypeCode {
  DataType32f = 13,  /**< Float32 */
  DataType32fc = 14, /**< ComplexFloat32 */
  DataType64f = 19,  /**< Float64 */
  DataType64fc = 20  /**< ComplexFloat64 */
};

#endif

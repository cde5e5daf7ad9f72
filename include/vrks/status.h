/** @file
 *  The statuses that the functions return. */
#ifndef VRKS_STATUS_H
#define VRKS_STATUS_H

#include "types.h"

/** Zero is success. An error is negative and is found before any output is written. A warning is positive: the whole
 *  output has been written, and the status tells of the first irregular element. */
typedef Int32 StatusCode;

/** The values of a #StatusCode. */
enum StatusValue {
  StatusOk = 0, /**< Success. */

  StatusBadArgument = -5,            /**< A selector or an index is outside its set. */
  StatusBadLength = -6,              /**< A count is below 1, or outside what the operation accepts. */
  StatusBadCrossingType = -7,        /**< Unknown kind of zero crossing. */
  StatusNullPointer = -8,            /**< A pointer is null. */
  StatusNoMemory = -9,               /**< An allocation failed, or a size would exceed 2^31 - 1 bytes. */
  StatusZeroDivisor = -10,           /**< A constant divisor or a leading filter coefficient is zero. */
  StatusBadCauchyParam = -11,        /**< The parameter of a Cauchy function is not positive. */
  StatusBadDataType = -12,           /**< Not a #DataTypeCode that the query accepts. */
  StatusNegativeTapsScale = -13,     /**< The shift stored among integer IIR taps is negative. */
  StatusOrderOutOfRange = -15,       /**< The order of an FFT is negative or too large. */
  StatusBadNormFlag = -16,           /**< Not a #NormFlag. */
  StatusWrongContextKind = -17,      /**< The context is of another kind, or is not set up. */
  StatusLevelsOutOfOrder = -18,      /**< The lower threshold level is above the upper one. */
  StatusNegativeLevel = -19,         /**< A threshold on magnitudes is negative. */
  StatusBadDelayIndex = -24,         /**< An index lies outside the delay line. */
  StatusIIROrderBelowOne = -25,      /**< The order or section count of an IIR filter is too small. */
  StatusTapsLengthBelowOne = -26,    /**< A filter has no taps. */
  StatusBadRelFreq = -27,            /**< A relative frequency is out of range. */
  StatusBadMRPhase = -28,            /**< A multi-rate phase is negative or not below its factor. */
  StatusBadMRFactor = -29,           /**< A multi-rate factor is below 1. */
  StatusBadSamplePhase = -30,        /**< A sampling phase is negative or not below its factor. */
  StatusBadSampleFactor = -31,       /**< A sampling factor is below 1. */
  StatusNegativeShift = -32,         /**< A shift count is negative. */
  StatusBadWindowLength = -33,       /**< The length of a sliding window is below 1. */
  StatusBadFilterOffset = -35,       /**< The offset of a wavelet filter is below -1. */
  StatusBadJaehneMagnitude = -38,    /**< The magnitude of a Jaehne vector is negative. */
  StatusKaiserAlphaTooLarge = -39,   /**< The alpha of a Kaiser window is too large for its length. */
  StatusBadTriangleAsymmetry = -40,  /**< The asymmetry of a triangle is out of range. */
  StatusBadTrianglePhase = -41,      /**< The phase of a triangle is out of range. */
  StatusBadTriangleFreq = -42,       /**< The frequency of a triangle is out of range. */
  StatusBadTriangleMagnitude = -43,  /**< The magnitude of a triangle is not positive. */
  StatusBadTonePhase = -44,          /**< The phase of a tone is out of range. */
  StatusBadToneFreq = -45,           /**< The frequency of a tone is out of range. */
  StatusBadToneMagnitude = -46,      /**< The magnitude of a tone is not positive. */
  StatusChannelsBelowOne_PSfs = -47, /**< A scaled multi-channel call has no channels. */
  StatusChannelsBelowOne_P = -53,    /**< A multi-channel call has no channels. */
  StatusBadMatrixStride = -182,      /**< A matrix stride is invalid. Used inside IIR design; never returned. */
  StatusBadSparsePositions = -194,   /**< The positions of sparse taps are negative or do not ascend. */
  StatusSingularMatrix = -195,       /**< A matrix has no inverse. Used inside IIR design; never returned. */
  StatusBadDesignOrder = -206,       /**< The order of an IIR design is out of range. */
  StatusBadCutoff = -208,            /**< The cut-off frequency of an IIR design is out of range. */
  StatusBadPassbandDeviation = -209, /**< The ripple of a Chebyshev design is out of range. */
  StatusBadRoundMode = -213,         /**< Not a #RoundMode that the operation accepts. */
  StatusBadAlgorithm = -228,         /**< Not an #AlgorithmChoice or not a #CorrNormMode. */

  StatusWarnSqrtNegative = 3,      /**< The square root of a negative element was asked for. */
  StatusWarnInverseOfZero = 4,     /**< The inverse of a zero element was asked for. */
  StatusWarnEvenMask = 5,          /**< A median mask was even and was reduced by one. */
  StatusWarnZeroDivisor = 6,       /**< An element was divided by zero. */
  StatusWarnLogOfZero = 7,         /**< The logarithm of a zero element was asked for. */
  StatusWarnLogOfNegative = 8,     /**< The logarithm of a negative element was asked for. */
  StatusWarnBelowNormal = 9,       /**< The largest magnitude was subnormal, or an element was not finite. */
  StatusWarnInfiniteArgument = 19, /**< An angle was infinite. */
  StatusWarnBitWidth = 27          /**< A bit width was out of range and was clamped. */
};

#endif

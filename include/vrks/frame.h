/** @file
 *  Version, allocation, and the operations that copy and fill vectors. */
#ifndef VRKS_FRAME_H
#define VRKS_FRAME_H

#include "status.h"

/** The library's version. */
typedef struct LibraryVersionRecord {
  Int32 versionMajor;        /**< Changes when the interface does. */
  Int32 versionMinor;        /**< The second number of the version. */
  Int32 updateNumber;        /**< The third number of the version. */
  Int32 revisionNumber;      /**< The revision that was built. */
  char variantCode[4];       /**< The processor variant, a zero-terminated text. */
  const char* libraryName;   /**< The library's name and variant. */
  const char* versionText;   /**< The four numbers as a text. */
  const char* buildDateText; /**< The date of this version. */
} LibraryVersionRecord;

/** Returns the one constant version record, which the caller neither writes nor releases. */
VRKS_API const LibraryVersionRecord* VRKS_CALL vrksGetLibVersion(void);

/** @name Allocation
 *  vrksMalloc returns an uninitialised block of len elements, aligned to 64 bytes. It returns null if len is below 1,
 *  if the block would exceed 2^31 - 1 bytes, or if there is no memory. vrksFree releases a block of any type and
 *  accepts null.
 *  @{ */
VRKS_API UInt8* VRKS_CALL vrksMalloc_8u(int len);
VRKS_API Int8* VRKS_CALL vrksMalloc_8s(int len);
VRKS_API Int16* VRKS_CALL vrksMalloc_16s(int len);
VRKS_API UInt16* VRKS_CALL vrksMalloc_16u(int len);
VRKS_API ComplexInt8* VRKS_CALL vrksMalloc_8sc(int len);
VRKS_API Float32* VRKS_CALL vrksMalloc_32f(int len);
VRKS_API Int32* VRKS_CALL vrksMalloc_32s(int len);
VRKS_API UInt32* VRKS_CALL vrksMalloc_32u(int len);
VRKS_API ComplexInt16* VRKS_CALL vrksMalloc_16sc(int len);
VRKS_API Float64* VRKS_CALL vrksMalloc_64f(int len);
VRKS_API Int64* VRKS_CALL vrksMalloc_64s(int len);
VRKS_API ComplexFloat32* VRKS_CALL vrksMalloc_32fc(int len);
VRKS_API ComplexInt32* VRKS_CALL vrksMalloc_32sc(int len);
VRKS_API ComplexFloat64* VRKS_CALL vrksMalloc_64fc(int len);
VRKS_API ComplexInt64* VRKS_CALL vrksMalloc_64sc(int len);
VRKS_API void VRKS_CALL vrksFree(void* ptr);
/** @} */

/** @name Copy
 *  pDst[i] = pSrc[i], bit for bit. Bytes are copied in ascending order, so a destination that starts d bytes above the
 *  source and inside it receives the first d bytes over and over; use Move for arrays that overlap.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksCopy_8u(const UInt8* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_16s(const Int16* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_32s(const Int32* pSrc, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_64s(const Int64* pSrc, Int64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_32sc(const ComplexInt32* pSrc, ComplexInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksCopy_64sc(const ComplexInt64* pSrc, ComplexInt64* pDst, int len);
/** @} */

/** @name Move
 *  pDst[i] = pSrc[i], bit for bit, however the arrays overlap.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksMove_8u(const UInt8* pSrc, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_16s(const Int16* pSrc, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_32f(const Float32* pSrc, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_32s(const Int32* pSrc, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_16sc(const ComplexInt16* pSrc, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_64f(const Float64* pSrc, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_64s(const Int64* pSrc, Int64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_32fc(const ComplexFloat32* pSrc, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_32sc(const ComplexInt32* pSrc, ComplexInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_64fc(const ComplexFloat64* pSrc, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksMove_64sc(const ComplexInt64* pSrc, ComplexInt64* pDst, int len);
/** @} */

/** @name Set
 *  pDst[i] = val, bit for bit: -0.0 and signalling NaNs arrive unchanged.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksSet_8u(UInt8 val, UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_16s(Int16 val, Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_32f(Float32 val, Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_32s(Int32 val, Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_16sc(ComplexInt16 val, ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_64f(Float64 val, Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_64s(Int64 val, Int64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_32fc(ComplexFloat32 val, ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_32sc(ComplexInt32 val, ComplexInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_64fc(ComplexFloat64 val, ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksSet_64sc(ComplexInt64 val, ComplexInt64* pDst, int len);
/** @} */

/** @name Zero
 *  Clears every byte of len elements.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength.
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksZero_8u(UInt8* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_16s(Int16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_32f(Float32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_32s(Int32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_16sc(ComplexInt16* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_64f(Float64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_64s(Int64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_32fc(ComplexFloat32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_32sc(ComplexInt32* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_64fc(ComplexFloat64* pDst, int len);
VRKS_API StatusCode VRKS_CALL vrksZero_64sc(ComplexInt64* pDst, int len);
/** @} */

/** @name Bit copy
 *  Copies len bits from bit srcBitOffset of pSrc to bit dstBitOffset of pDst, keeping all other destination bits. The
 *  two runs must not overlap. No byte outside them is touched, not even read.
 *
 *  Whatever the names suggest, vrksCopy_1u and vrksCopyLE_1u number the bits of a byte from the most significant
 *  (bit 0 is 0x80) and vrksCopyBE_1u from the least (bit 0 is 0x01). An offset counts modulo 8 and never advances the
 *  pointer.
 *
 *  Errors: #StatusNullPointer, #StatusBadLength (also for a negative offset).
 *  @{ */
VRKS_API StatusCode VRKS_CALL vrksCopy_1u(const UInt8* pSrc, int srcBitOffset, UInt8* pDst, int dstBitOffset, int len);
VRKS_API StatusCode VRKS_CALL vrksCopyLE_1u(const UInt8* pSrc, int srcBitOffset, UInt8* pDst, int dstBitOffset,
                                            int len);
VRKS_API StatusCode VRKS_CALL vrksCopyBE_1u(const UInt8* pSrc, int srcBitOffset, UInt8* pDst, int dstBitOffset,
                                            int len);
/** @} */

#endif

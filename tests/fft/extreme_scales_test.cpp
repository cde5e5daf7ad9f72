/*
 * Runs integer FFTs of eight zeros through the scaled entry points of seven context kinds. The
 * contexts are allocated first, then each function is paired with its context by TransformOfZeros,
 * and the whole list goes to ExpectZerosStayZero before the contexts are freed. The transform of
 * zeros is zero whatever the scale factor, so a nonzero output could come from nothing but the
 * arithmetic around the scaling.
 */
#include "support/transform_zeros.h"

namespace vrks::test {
namespace {

// InitAlloc takes the order and TransformOfZeros the number of points, so N is derived from Order
// (1 << 3 = 8) to keep the two in step.
constexpr int Order = 3, N = 1 << Order;

TEST(ExtremeScaleFactors, IntegerTransformsOfZerosStayZero) {
  FFTContext_C_16sc* c16sc = nullptr;
  FFTContext_C_16s* c16s = nullptr;
  FFTContext_R_16s* r16s = nullptr;
  FFTContext_C_32sc* c32sc = nullptr;
  FFTContext_C_32s* c32s = nullptr;
  FFTContext_R_32s* r32s = nullptr;
  FFTContext_R_16s32s* r16s32s = nullptr;
  // ASSERT ends the test at the first failed allocation, so no transform is reached with a context
  // pointer that is still null. NormNone leaves the scale factor of the call as the scaling under
  // test.
  ASSERT_EQ(vrksFFTInitAlloc_C_16sc(&c16sc, Order, NormNone, 0), StatusOk);
  ASSERT_EQ(vrksFFTInitAlloc_C_16s(&c16s, Order, NormNone, 0), StatusOk);
  ASSERT_EQ(vrksFFTInitAlloc_R_16s(&r16s, Order, NormNone, 0), StatusOk);
  ASSERT_EQ(vrksFFTInitAlloc_C_32sc(&c32sc, Order, NormNone, 0), StatusOk);
  ASSERT_EQ(vrksFFTInitAlloc_C_32s(&c32s, Order, NormNone, 0), StatusOk);
  ASSERT_EQ(vrksFFTInitAlloc_R_32s(&r32s, Order, NormNone, 0), StatusOk);
  ASSERT_EQ(vrksFFTInitAlloc_R_16s32s(&r16s32s, Order, NormNone, 0), StatusOk);
  ExpectZerosStayZero({
      TransformOfZeros("FFTFwd_CToC_16sc_Sfs", vrksFFTFwd_CToC_16sc_Sfs, c16sc, N),
      TransformOfZeros("FFTFwd_CToC_16sc_ISfs", vrksFFTFwd_CToC_16sc_ISfs, c16sc, N),
      TransformOfZeros("FFTInv_CToC_16sc_Sfs", vrksFFTInv_CToC_16sc_Sfs, c16sc, N),
      TransformOfZeros("FFTInv_CToC_16sc_ISfs", vrksFFTInv_CToC_16sc_ISfs, c16sc, N),
      TransformOfZeros("FFTFwd_CToC_16s_Sfs", vrksFFTFwd_CToC_16s_Sfs, c16s, N),
      TransformOfZeros("FFTFwd_CToC_16s_ISfs", vrksFFTFwd_CToC_16s_ISfs, c16s, N),
      TransformOfZeros("FFTInv_CToC_16s_Sfs", vrksFFTInv_CToC_16s_Sfs, c16s, N),
      TransformOfZeros("FFTInv_CToC_16s_ISfs", vrksFFTInv_CToC_16s_ISfs, c16s, N),
      TransformOfZeros("FFTFwd_RToCCS_16s_Sfs", vrksFFTFwd_RToCCS_16s_Sfs, r16s, N),
      TransformOfZeros("FFTFwd_RToCCS_16s_ISfs", vrksFFTFwd_RToCCS_16s_ISfs, r16s, N),
      TransformOfZeros("FFTFwd_RToPack_16s_Sfs", vrksFFTFwd_RToPack_16s_Sfs, r16s, N),
      TransformOfZeros("FFTFwd_RToPack_16s_ISfs", vrksFFTFwd_RToPack_16s_ISfs, r16s, N),
      TransformOfZeros("FFTFwd_RToPerm_16s_Sfs", vrksFFTFwd_RToPerm_16s_Sfs, r16s, N),
      TransformOfZeros("FFTFwd_RToPerm_16s_ISfs", vrksFFTFwd_RToPerm_16s_ISfs, r16s, N),
      TransformOfZeros("FFTInv_CCSToR_16s_Sfs", vrksFFTInv_CCSToR_16s_Sfs, r16s, N),
      TransformOfZeros("FFTInv_CCSToR_16s_ISfs", vrksFFTInv_CCSToR_16s_ISfs, r16s, N),
      TransformOfZeros("FFTInv_PackToR_16s_Sfs", vrksFFTInv_PackToR_16s_Sfs, r16s, N),
      TransformOfZeros("FFTInv_PackToR_16s_ISfs", vrksFFTInv_PackToR_16s_ISfs, r16s, N),
      TransformOfZeros("FFTInv_PermToR_16s_Sfs", vrksFFTInv_PermToR_16s_Sfs, r16s, N),
      TransformOfZeros("FFTInv_PermToR_16s_ISfs", vrksFFTInv_PermToR_16s_ISfs, r16s, N),
      TransformOfZeros("FFTFwd_CToC_32sc_Sfs", vrksFFTFwd_CToC_32sc_Sfs, c32sc, N),
      TransformOfZeros("FFTFwd_CToC_32sc_ISfs", vrksFFTFwd_CToC_32sc_ISfs, c32sc, N),
      TransformOfZeros("FFTInv_CToC_32sc_Sfs", vrksFFTInv_CToC_32sc_Sfs, c32sc, N),
      TransformOfZeros("FFTInv_CToC_32sc_ISfs", vrksFFTInv_CToC_32sc_ISfs, c32sc, N),
      TransformOfZeros("FFTFwd_CToC_32s_Sfs", vrksFFTFwd_CToC_32s_Sfs, c32s, N),
      TransformOfZeros("FFTFwd_CToC_32s_ISfs", vrksFFTFwd_CToC_32s_ISfs, c32s, N),
      TransformOfZeros("FFTInv_CToC_32s_Sfs", vrksFFTInv_CToC_32s_Sfs, c32s, N),
      TransformOfZeros("FFTInv_CToC_32s_ISfs", vrksFFTInv_CToC_32s_ISfs, c32s, N),
      TransformOfZeros("FFTFwd_RToCCS_32s_Sfs", vrksFFTFwd_RToCCS_32s_Sfs, r32s, N),
      TransformOfZeros("FFTFwd_RToCCS_32s_ISfs", vrksFFTFwd_RToCCS_32s_ISfs, r32s, N),
      TransformOfZeros("FFTFwd_RToPack_32s_Sfs", vrksFFTFwd_RToPack_32s_Sfs, r32s, N),
      TransformOfZeros("FFTFwd_RToPack_32s_ISfs", vrksFFTFwd_RToPack_32s_ISfs, r32s, N),
      TransformOfZeros("FFTFwd_RToPerm_32s_Sfs", vrksFFTFwd_RToPerm_32s_Sfs, r32s, N),
      TransformOfZeros("FFTFwd_RToPerm_32s_ISfs", vrksFFTFwd_RToPerm_32s_ISfs, r32s, N),
      TransformOfZeros("FFTInv_CCSToR_32s_Sfs", vrksFFTInv_CCSToR_32s_Sfs, r32s, N),
      TransformOfZeros("FFTInv_CCSToR_32s_ISfs", vrksFFTInv_CCSToR_32s_ISfs, r32s, N),
      TransformOfZeros("FFTInv_PackToR_32s_Sfs", vrksFFTInv_PackToR_32s_Sfs, r32s, N),
      TransformOfZeros("FFTInv_PackToR_32s_ISfs", vrksFFTInv_PackToR_32s_ISfs, r32s, N),
      TransformOfZeros("FFTInv_PermToR_32s_Sfs", vrksFFTInv_PermToR_32s_Sfs, r32s, N),
      TransformOfZeros("FFTInv_PermToR_32s_ISfs", vrksFFTInv_PermToR_32s_ISfs, r32s, N),
      TransformOfZeros("FFTFwd_RToCCS_16s32s_Sfs", vrksFFTFwd_RToCCS_16s32s_Sfs, r16s32s, N),
      TransformOfZeros("FFTInv_CCSToR_32s16s_Sfs", vrksFFTInv_CCSToR_32s16s_Sfs, r16s32s, N),
  });
  // Each context goes back through the Free function of its own kind. EXPECT is used here so that
  // one failure does not keep the remaining contexts from being released.
  EXPECT_EQ(vrksFFTFree_C_16sc(c16sc), StatusOk);
  EXPECT_EQ(vrksFFTFree_C_16s(c16s), StatusOk);
  EXPECT_EQ(vrksFFTFree_R_16s(r16s), StatusOk);
  EXPECT_EQ(vrksFFTFree_C_32sc(c32sc), StatusOk);
  EXPECT_EQ(vrksFFTFree_C_32s(c32s), StatusOk);
  EXPECT_EQ(vrksFFTFree_R_32s(r32s), StatusOk);
  EXPECT_EQ(vrksFFTFree_R_16s32s(r16s32s), StatusOk);
}

}  // namespace
}  // namespace vrks::test

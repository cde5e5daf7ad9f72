#include "support/transform_zeros.h"

namespace vrks::test {
namespace {

TEST(ExtremeScaleFactors, IntegerTransformsOfZerosStayZero) {
  for (const int n : {12, 16}) {  // any length, and a power of two
    DFTContext16s *c16sc = nullptr, *c16s = nullptr, *r16s = nullptr;
    ASSERT_EQ(vrksDFTInitAlloc_C_16sc(&c16sc, n, NormNone, 0), StatusOk);
    ASSERT_EQ(vrksDFTInitAlloc_C_16s(&c16s, n, NormNone, 0), StatusOk);
    ASSERT_EQ(vrksDFTInitAlloc_R_16s(&r16s, n, NormNone, 0), StatusOk);
    ExpectZerosStayZero({
        TransformOfZeros("DFTFwd_CToC_16sc_Sfs", vrksDFTFwd_CToC_16sc_Sfs, c16sc, n),
        TransformOfZeros("DFTInv_CToC_16sc_Sfs", vrksDFTInv_CToC_16sc_Sfs, c16sc, n),
        TransformOfZeros("DFTFwd_CToC_16s_Sfs", vrksDFTFwd_CToC_16s_Sfs, c16s, n),
        TransformOfZeros("DFTInv_CToC_16s_Sfs", vrksDFTInv_CToC_16s_Sfs, c16s, n),
        TransformOfZeros("DFTFwd_RToCCS_16s_Sfs", vrksDFTFwd_RToCCS_16s_Sfs, r16s, n),
        TransformOfZeros("DFTInv_CCSToR_16s_Sfs", vrksDFTInv_CCSToR_16s_Sfs, r16s, n),
        TransformOfZeros("DFTFwd_RToPack_16s_Sfs", vrksDFTFwd_RToPack_16s_Sfs, r16s, n),
        TransformOfZeros("DFTInv_PackToR_16s_Sfs", vrksDFTInv_PackToR_16s_Sfs, r16s, n),
        TransformOfZeros("DFTFwd_RToPerm_16s_Sfs", vrksDFTFwd_RToPerm_16s_Sfs, r16s, n),
        TransformOfZeros("DFTInv_PermToR_16s_Sfs", vrksDFTInv_PermToR_16s_Sfs, r16s, n),
    });
    EXPECT_EQ(vrksDFTFree_C_16sc(c16sc), StatusOk);
    EXPECT_EQ(vrksDFTFree_C_16s(c16s), StatusOk);
    EXPECT_EQ(vrksDFTFree_R_16s(r16s), StatusOk);
  }
}

}  // namespace
}  // namespace vrks::test

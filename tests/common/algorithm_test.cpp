/*
 * Checks which values the selector predicates accept and where the size rules change their answer,
 * mostly with arguments just beside a threshold.
 */
#include "common/algorithm.h"

#include "support/support.h"

namespace vrks::test {
namespace {

TEST(AlgorithmSelectors, ReadTheirOwnFieldsOnly) {
  EXPECT_TRUE(IsAlgorithm(0x0302));  // the normalisation byte is another field
  EXPECT_FALSE(IsCorrNorm(0x0302));
  // Bits above the low 16 belong to neither field, so both checks pass.
  EXPECT_TRUE(IsAlgorithm(0x10002) && IsCorrNorm(0x10002));
  EXPECT_FALSE(IsAlgorithm(3));
  EXPECT_FALSE(IsAlgorithm(-1));
  EXPECT_TRUE(IsCorrNorm(CorrNormA) && IsCorrNorm(CorrNormB) && !IsCorrNorm(0x300));
  EXPECT_TRUE(IsWholeAlgorithm(2));
  EXPECT_FALSE(IsWholeAlgorithm(0x100));
  EXPECT_FALSE(IsDataTypeCode(DataType32fc, true));
  EXPECT_TRUE(IsDataTypeCode(DataType64fc) && !IsDataTypeCode(15));
}

TEST(AlgorithmSelectors, SizeRulesSwitchAtTheirThresholds) {
  EXPECT_FALSE(ConvBySizeFFT(100, 50));
  // 119 + 32 - 1 = 150 outputs choose the FFT, the 149 of the call above do not, and a shorter
  // input of 31 keeps even 1000 samples off it.
  EXPECT_TRUE(ConvBySizeFFT(119, 32));
  EXPECT_FALSE(ConvBySizeFFT(1000, 31));
  EXPECT_EQ(ConvOrder(3000, 40), 8);
  EXPECT_EQ(ConvOrder(200, 100), 9);
  EXPECT_EQ(ConvOrder(1, 1), 0);
  EXPECT_FALSE(AutoCorrBySizeFFT(599, false));
  EXPECT_TRUE(AutoCorrBySizeFFT(600, false));
  EXPECT_TRUE(AutoCorrBySizeFFT(96, true));
  EXPECT_EQ(AutoCorrOrder(1000), 11);
  EXPECT_EQ(CrossCorrMeasure(384, 500, 500), 384);
  EXPECT_EQ(CrossCorrMeasure(4399, 4000, 400), 439);
  EXPECT_EQ(CeilLog2(Int64{1} << 40), 40);
  EXPECT_EQ(CeilLog2((Int64{1} << 40) + 1), 41);
}

}  // namespace
}  // namespace vrks::test

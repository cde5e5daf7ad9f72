#include <random>

#include "support/support.h"

namespace vrks::test {
namespace {

const UInt8 Labels[16] = {0, 1, 4, 5, 2, 3, 6, 7, 4, 5, 0, 1, 6, 7, 2, 3};

/// Where each tag's candidate lies, in lattice steps of columns and rows from the base point.
const int TagColumn[12] = {0, 1, 1, 0, 0, 1, 2, 1, 2, -1, 0, -1};
const int TagRow[12] = {0, 0, 1, 1, 2, 2, 1, -1, 0, 0, -1, 1};

TEST(GetVarPoint, WorkedValues) {
  const ComplexInt16 received = {128, 128};
  ComplexInt16 base, variants[8] = {};
  ASSERT_EQ(vrksGetVarPointDV_16sc(&received, &base, variants, Labels, 16), StatusOk);
  EXPECT_EQ(base, received);
  const ComplexInt16 four[] = {{0, 0}, {4096, 1}, {4096, 3}, {8192, 2}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(variants[i], four[i]) << i;

  ASSERT_EQ(vrksGetVarPointDV_16sc(&received, &base, variants, Labels, 32), StatusOk);
  const ComplexInt16 eight[] = {{0, 0}, {4096, 1}, {4096, 3}, {8192, 2}, {16384, 8}, {4096, 9}, {4096, 10}, {8192, 11}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(variants[i], eight[i]) << i;

  const ComplexInt16 origin = {0, 0};
  ASSERT_EQ(vrksGetVarPointDV_16sc(&origin, &base, variants, Labels, 16), StatusOk);
  EXPECT_EQ(base, (ComplexInt16{-128, -128}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(variants[i].re, 2048) << i;
  ExpectRefusesNulls(vrksGetVarPointDV_16sc, &origin, &base, variants, Labels, 16);
}

TEST(GetVarPoint, WritesEachSubsetAPointOfItsOwn) {
  std::mt19937 bits(5);
  for (int trial = 0; trial < 2000; ++trial) {
    const ComplexInt16 received = {Int16(bits()), Int16(bits())};
    const int numStates = trial % 2 ? 16 : 64;
    const int subsets = numStates == 16 ? 4 : 8;
    ComplexInt16 base, variants[8];
    std::fill(variants, variants + 8, ComplexInt16{-1, -1});
    ASSERT_EQ(vrksGetVarPointDV_16sc(&received, &base, variants, Labels, numStates), StatusOk);
    const int fx = (UInt16(received.re) & 255) ^ 128, fy = (UInt16(received.im) & 255) ^ 128;
    const int column = ((UInt16(base.re) - 128) >> 8) & 3, row = ((UInt16(base.im) - 128) >> 8) & 3;
    for (int label = 0; label < subsets; ++label) {
      const int tag = variants[label].im;
      ASSERT_TRUE(tag >= 0 && tag < 12) << "subset " << label << " was not written";
      const int c = TagColumn[tag], r = TagRow[tag];
      EXPECT_EQ(Labels[4 * ((row + 2 + r) & 3) + ((column + 2 + c) & 3)] & (subsets - 1), label) << "tag " << tag;
      const int dx = fx - 256 * c, dy = fy - 256 * r;
      EXPECT_EQ(UInt16(variants[label].re), (dx * dx >> 4) + (dy * dy >> 4)) << "tag " << tag;
    }
  }
}

/// A pre-distance table whose entry i has the given distance and the tag 16 + i.
std::vector<ComplexInt16> PreDistances(std::vector<int> distances) {
  std::vector<ComplexInt16> pre(16);
  for (int i = 0; i < 16; ++i) pre[i] = {Int16(UInt16(distances[i])), Int16(16 + i)};
  return pre;
}

TEST(BuildSymblTable, ChoosesTheNearestCandidatePair) {
  // With 16 states and mask 0, entry 0 weighs (0, 0) against (2, 2), entry 5 (1, 2) against (3, 0).
  std::vector<int> d = {50, 7, 10, 1, 0, 0, 0, 0, 50, 0, 10, 0, 0, 0, 0, 0};
  const std::vector<ComplexInt16> pre = PreDistances(d);
  std::vector<ComplexInt16> symbols(8);
  ASSERT_EQ(vrksBuildSymblTableDV4D_16sc(pre.data(), symbols.data(), 16, 0), StatusOk);
  EXPECT_EQ(symbols[0], (ComplexInt16{Int16(18 | 26 << 8), 20}));
  EXPECT_EQ(symbols[5], (ComplexInt16{Int16(17 | 26 << 8), 17}));  // 7 + 10 against 1 + 50.

  // Distances of 2^15 and more are unsigned: they never look like the best.
  d[0] = 40000;
  d[8] = 40000;
  d[2] = 30000;
  d[10] = 30000;
  ASSERT_EQ(vrksBuildSymblTableDV4D_16sc(PreDistances(d).data(), symbols.data(), 16, 0), StatusOk);
  EXPECT_EQ(symbols[0], (ComplexInt16{Int16(18 | 26 << 8), Int16(UInt16(60000))}));

  // A tie goes to the earlier candidate.
  const std::vector<ComplexInt16> flat = PreDistances(std::vector<int>(16, 3));
  ASSERT_EQ(vrksBuildSymblTableDV4D_16sc(flat.data(), symbols.data(), 16, 0), StatusOk);
  EXPECT_EQ(symbols[0], (ComplexInt16{Int16(16 | 24 << 8), 6}));
}

TEST(BuildSymblTable, RefusesMasksThatReachBeyondTheTable) {
  const std::vector<ComplexInt16> pre = PreDistances(std::vector<int>(16, 1));
  std::vector<ComplexInt16> symbols(32, ComplexInt16{9, 9});
  for (const auto& [states, mask] : {std::pair{16, 64}, {16, -1}, {32, 48}, {64, 64}, {8, INT_MIN}}) {
    EXPECT_EQ(vrksBuildSymblTableDV4D_16sc(pre.data(), symbols.data(), states, mask), StatusBadArgument);
  }
  EXPECT_EQ(symbols, std::vector<ComplexInt16>(32, ComplexInt16{9, 9}));
  for (const auto& [states, mask] : {std::pair{16, 63}, {32, 47}, {64, 63}, {64, 0}}) {
    EXPECT_EQ(vrksBuildSymblTableDV4D_16sc(pre.data(), symbols.data(), states, mask), StatusOk);
  }
  ExpectRefusesNulls(vrksBuildSymblTableDV4D_16sc, pre.data(), symbols.data(), 16, 0);
}

TEST(CalcStates, KeepsTheStrictlyBetterBranch) {
  for (const int numStates : {16, 32, 64}) {
    const size_t branches = numStates == 16 ? 4 : numStates == 32 ? 8 : 16;
    std::mt19937 bits(numStates);
    std::vector<UInt16> metrics(numStates), fresh(numStates, 65535), expectedMetrics = fresh;
    std::vector<UInt8> next(branches * numStates);
    std::vector<ComplexInt16> symbols(2 * branches);
    std::vector<UInt32> survivors(numStates + 3, 7), expectedSurvivors = survivors;
    for (auto& m : metrics) m = UInt16(bits() % 30000);
    for (auto& t : next) t = UInt8(bits() % numStates);
    for (auto& s : symbols) s = {Int16(bits()), Int16(UInt16(bits() % 40000))};
    // The add, compare and select of the definition.
    for (size_t s = 0; s < size_t(numStates); ++s) {
      for (size_t k = 0; k < branches; ++k) {
        const ComplexInt16 symbol = symbols[(s & 1) + 2 * k];
        const UInt32 m = metrics[s] + UInt32(UInt16(symbol.im));
        const size_t t = next[branches * s + k];
        if (m < expectedMetrics[t]) {
          expectedMetrics[t] = UInt16(m);
          expectedSurvivors[3 + t] = UInt32(s << 16) | UInt16(symbol.re);
        }
      }
    }
    ASSERT_EQ(vrksCalcStatesDV_16sc(metrics.data(), next.data(), fresh.data(), symbols.data(), survivors.data(),
                                    numStates, 3),
              StatusOk);
    EXPECT_EQ(fresh, expectedMetrics);
    EXPECT_EQ(survivors, expectedSurvivors);
  }

  // An equal candidate does not replace the metric; no states, no work.
  std::vector<UInt16> metrics(16, 60000);
  metrics[0] = 10;
  const std::vector<UInt8> next(64, 0);
  std::vector<ComplexInt16> symbols(8);
  for (int k = 0; k < 4; ++k) {
    symbols[2 * k] = {Int16(k + 1), 5};
    symbols[2 * k + 1] = {Int16(k + 9), 70};
  }
  std::vector<UInt16> fresh(16, 65535);
  std::vector<UInt32> survivors(16);
  ASSERT_EQ(vrksCalcStatesDV_16sc(metrics.data(), next.data(), fresh.data(), symbols.data(), survivors.data(), 16, 0),
            StatusOk);
  EXPECT_EQ(fresh[0], 15);
  EXPECT_EQ(survivors[0], 1u);
  fresh[0] = 99;
  ASSERT_EQ(vrksCalcStatesDV_16sc(metrics.data(), next.data(), fresh.data(), symbols.data(), survivors.data(), 0, 0),
            StatusOk);
  EXPECT_EQ(fresh[0], 99);
  ExpectRefusesNulls(vrksCalcStatesDV_16sc, metrics.data(), next.data(), fresh.data(), symbols.data(), survivors.data(),
                     16, 0);
}

TEST(UpdatePathMetrics, RenormalisesAndResets) {
  std::vector<UInt16> fresh = {7, 3, 3, 9}, metrics(4);
  UInt16 min = 0;
  UInt8 index = 9;
  ASSERT_EQ(vrksUpdatePathMetricsDV_16u(fresh.data(), &min, &index, metrics.data(), 4), StatusOk);
  EXPECT_EQ(min, 3);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(metrics, (std::vector<UInt16>{4, 0, 0, 6}));
  EXPECT_EQ(fresh, std::vector<UInt16>(4, 65535));

  ASSERT_EQ(vrksUpdatePathMetricsDV_16u(fresh.data(), &min, &index, metrics.data(), 4), StatusOk);
  EXPECT_EQ(min, 65535);
  EXPECT_EQ(index, 0);
  fresh = {1, 2, 3, 4};
  ASSERT_EQ(vrksUpdatePathMetricsDV_16u(fresh.data(), &min, &index, metrics.data(), 0), StatusOk);
  EXPECT_EQ(min, 65535);
  EXPECT_EQ(fresh, (std::vector<UInt16>{1, 2, 3, 4}));
  ExpectRefusesNulls(vrksUpdatePathMetricsDV_16u, fresh.data(), &min, &index, metrics.data(), 4);
}

}  // namespace
}  // namespace vrks::test

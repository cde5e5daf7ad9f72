#include <gtest/gtest.h>

#include "support/test_core.h"

namespace {

using vrks::test::core;

/// Fails any test that leaves a block of the library's behind.
class LeakCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    core.failingRequest = 0;
    EXPECT_EQ(core.liveBlocks.exchange(0), 0) << "blocks were not released";
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
  return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include "support/test_core.h"

extern "C" int lifecycle_main(void);

namespace {

using vrks::test::core;

// Every byte that the example's contexts use is the caller's: the library must not ask for a single block.
TEST(LifecycleExample, RunsWithoutAnAllocationByTheLibrary) {
  const int before = core.requests;
  EXPECT_EQ(lifecycle_main(), 0);
  EXPECT_EQ(core.requests - before, 0);
}

}  // namespace

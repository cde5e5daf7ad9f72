/*
 * Checks that WorkBuffer allocates only when a nonempty request comes without a buffer, and that
 * Offset reaches targets on both sides of itself.
 */
#include "common/memory.h"

#include "support/support.h"

namespace vrks::test {
namespace {

TEST(WorkBuffer, AlignsTheCallersBufferOrAllocatesItsOwn) {
  alignas(64) UInt8 given[128];
  const int requests = core.requests;
  EXPECT_EQ(WorkBuffer(given, 100).Get(), given);
  // One byte past a boundary moves up to the next multiple of 64.
  EXPECT_EQ(WorkBuffer(given + 1, 100).Get(), given + 64);
  EXPECT_TRUE(WorkBuffer(nullptr, 0));
  EXPECT_EQ(core.requests, requests);
  EXPECT_EQ(ExpectSurvivesFailedAllocations([] { return WorkBuffer(nullptr, 100) ? StatusOk : StatusNoMemory; }), 1);
}

TEST(Offset, PointsEitherWayWithinItsBlock) {
  struct {
    Int32 before;
    Offset<Int32> offset;
    Int32 after;
  } block{};
  // A zeroed offset counts as unset.
  EXPECT_FALSE(block.offset);
  for (Int32* target : {&block.before, &block.after}) {
    block.offset.Set(target);
    EXPECT_EQ(block.offset.Get(), target);
  }
}

}  // namespace
}  // namespace vrks::test

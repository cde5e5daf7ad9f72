/*
 * Checks the version record, the entry hook and the typed allocators, using the counters of the
 * test core to see what the library asked of it.
 */
#include "platform/loader.h"
#include "support/support.h"

namespace vrks::test {
namespace {

TEST(Version, IsTheOneConstantRecord) {
  const LibraryVersionRecord* v = vrksGetLibVersion();
  EXPECT_EQ(v, vrksGetLibVersion());
  EXPECT_EQ(std::tie(v->versionMajor, v->versionMinor, v->updateNumber, v->revisionNumber), std::tuple(8, 2, 1, 44077));
  // The literal's own terminator is the fourth byte, so both bytes after "zq" must be zero.
  EXPECT_EQ(std::memcmp(v->variantCode, "zq\0", 4), 0);
  EXPECT_STREQ(v->libraryName, "vrkSP ZQ (zq)");
  EXPECT_STREQ(v->versionText, "8.2.1 (r44077)");
  EXPECT_STREQ(v->buildDateText, "Oct  9 2014");
}

TEST(EntryHook, AlwaysSucceedsAndAsksTheCoreOnlyOnAttach) {
  for (unsigned reason = 0; reason < 4; ++reason) {
    core.featureQueries = 0;
    EXPECT_EQ(LibraryEntryHook(nullptr, reason, nullptr), 1);
    EXPECT_EQ(core.featureQueries, reason == 1);
  }
}

template <class T>
void ExpectAllocates(T* (*allocate)(int), size_t elementSize) {
  const int requests = core.requests;
  EXPECT_EQ(allocate(0), nullptr);
  EXPECT_EQ(allocate(-5), nullptr);
  if (elementSize > 1) {
    // The first count whose bytes exceed INT_MAX: for 8-byte elements 268435456, or 2^31 bytes.
    // One-byte elements have no such int, hence the condition.
    EXPECT_EQ(allocate(int(INT_MAX / elementSize + 1)), nullptr);
  }
  // Refused counts must not reach the core at all.
  EXPECT_EQ(core.requests, requests);

  T* block = allocate(3);
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(core.lastBytes, 3 * elementSize);
  vrksFree(block);

  // The request is made to fail, so the largest count can be checked by its byte size without that
  // much memory being taken.
  FailAllocation(1);
  EXPECT_EQ(allocate(int(INT_MAX / elementSize)), nullptr);
  EXPECT_EQ(core.lastBytes, INT_MAX / elementSize * elementSize);
}

TEST(Malloc, AsksTheCoreForTheBytesOfAnyCountThatFits) {
  const auto expectAll = [](size_t size, auto... allocators) { (ExpectAllocates(allocators, size), ...); };
  expectAll(1, vrksMalloc_8u, vrksMalloc_8s);
  expectAll(2, vrksMalloc_16u, vrksMalloc_16s, vrksMalloc_8sc);
  expectAll(4, vrksMalloc_32u, vrksMalloc_32s, vrksMalloc_32f, vrksMalloc_16sc);
  expectAll(8, vrksMalloc_64s, vrksMalloc_64f, vrksMalloc_32sc, vrksMalloc_32fc);
  expectAll(16, vrksMalloc_64sc, vrksMalloc_64fc);
  EXPECT_EQ(vrksMalloc_64fc(0x10000001), nullptr);  // 16 bytes, modulo 2^32.
  vrksFree(nullptr);
}

}  // namespace
}  // namespace vrks::test

#include "support/test_core.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core.h"

namespace vrks {

using test::core;

void* vrkMalloc(size_t bytes) {
  core.lastBytes = bytes;
  void* block = nullptr;
  if (++core.requests == core.failingRequest || posix_memalign(&block, BlockAlignment, bytes) != 0) return nullptr;
  ++core.liveBlocks;
  // NaNs in either precision, so that a use of uninitialised memory shows.
  return std::memset(block, 0xFF, std::min<size_t>(bytes, 1 << 24));
}

void vrkFree(void* block) {
  if (block) --core.liveBlocks;
  std::free(block);
}

uint64_t vrkGetEnabledCpuFeatures() { return ++core.featureQueries; }

}  // namespace vrks

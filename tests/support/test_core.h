// The tests' stand-in for the core services: it counts blocks and can make an allocation fail.
#pragma once

#include <atomic>
#include <cstddef>

namespace vrks::test {

struct CoreState {
  std::atomic<int> requests;        ///< Calls of vrkMalloc so far.
  std::atomic<int> failingRequest;  ///< The value of `requests` whose call fails, or 0.
  std::atomic<int> liveBlocks;
  std::atomic<size_t> lastBytes;
  std::atomic<int> featureQueries;
};

inline CoreState core;

/// Makes the n-th allocation from now fail, counting from 1, and no other.
inline void FailAllocation(int n) { core.failingRequest = core.requests + n; }

}  // namespace vrks::test

#include "platform/core.h"

#include <cpuid.h>
#include <cstdint>
#include <cstdlib>

#ifdef _WIN32
#include <malloc.h>
#endif

namespace vrks {

#ifdef _WIN32

void* vrkMalloc(size_t bytes) { return _aligned_malloc(bytes, BlockAlignment); }

void vrkFree(void* block) { _aligned_free(block); }

#else

// An aligned allocation costs several times a plain one in the C library, which matters to the calls that take a
// temporary each: the block is a plain one with room for the alignment, and the address that malloc gave is kept in
// the word below the aligned start.
void* vrkMalloc(size_t bytes) {
  if (bytes > SIZE_MAX - BlockAlignment) return nullptr;
  void* const block = std::malloc(bytes + BlockAlignment);
  if (!block) return nullptr;
  void** const start =
      reinterpret_cast<void**>((reinterpret_cast<uintptr_t>(block) + BlockAlignment) & ~uintptr_t{BlockAlignment - 1});
  start[-1] = block;
  return start;
}

void vrkFree(void* block) {
  if (block) std::free(static_cast<void**>(block)[-1]);
}

#endif

uint64_t vrkGetEnabledCpuFeatures() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  __get_cpuid(1, &eax, &ebx, &ecx, &edx);
  return uint64_t{ecx} << 32 | edx;
}

}  // namespace vrks

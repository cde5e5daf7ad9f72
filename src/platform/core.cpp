#include "platform/core.h"

#include <cpuid.h>
#include <cstdlib>

#ifdef _WIN32
#include <malloc.h>
#endif

namespace vrks {

#ifdef _WIN32

void* vrkMalloc(size_t bytes) { return _aligned_malloc(bytes, BlockAlignment); }

void vrkFree(void* block) { _aligned_free(block); }

#else

void* vrkMalloc(size_t bytes) {
  void* block = nullptr;
  return posix_memalign(&block, BlockAlignment, bytes) == 0 ? block : nullptr;
}

void vrkFree(void* block) { std::free(block); }

#endif

uint64_t vrkGetEnabledCpuFeatures() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  __get_cpuid(1, &eax, &ebx, &ecx, &edx);
  return uint64_t{ecx} << 32 | edx;
}

}  // namespace vrks

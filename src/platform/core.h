// The core services: all that the library needs from the system besides mathematics. They are linked in and not
// exported; the tests link a core of their own instead.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vrks {

/// The alignment of every allocated block, and of the contexts and work buffers of the transforms.
inline constexpr size_t BlockAlignment = 64;

/// A block aligned to BlockAlignment, or null.
void* vrkMalloc(size_t bytes);

/// Releases a block from vrkMalloc; accepts null.
void vrkFree(void* block);

/// The first address from `pointer` on that is a multiple of `alignment`, a power of two.
inline void* vrkAlignPtr(const void* pointer, size_t alignment) {
  return static_cast<char*>(const_cast<void*>(pointer)) + (-reinterpret_cast<uintptr_t>(pointer) & (alignment - 1));
}

/// The processor's feature flags: CPUID leaf 1, with ECX in the upper half and EDX in the lower.
uint64_t vrkGetEnabledCpuFeatures();

}  // namespace vrks

// Unchecked copies and fills, alignment, allocation, and the pieces that contexts are built from.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "common/simd.h"
#include "platform/core.h"
#include "vrks/status.h"

namespace vrks {

inline uintptr_t Address(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }
inline UInt8* AsBytes(void* pointer) { return static_cast<UInt8*>(pointer); }
inline const UInt8* AsBytes(const void* pointer) { return static_cast<const UInt8*>(pointer); }

template <class T>
T ReadUnaligned(const void* src) {
  T value;
  std::memcpy(&value, src, sizeof value);
  return value;
}

template <class T>
void WriteUnaligned(void* dst, const T& value) {
  std::memcpy(dst, &value, sizeof value);
}

/// memcpy for a few bytes, in words where it can: loads of the bytes no wider than the stores that wrote them take
/// them from those stores, where loads of single elements would each wait for them, and a call to copy
/// memory costs a short vector more than the words.
inline void CopyShort(void* dst, const void* src, size_t bytes) {
  UInt8* to = AsBytes(dst);
  const UInt8* from = AsBytes(src);
  if (bytes >= 8) {
    // Whole words, the last of them ending with the bytes.
    for (size_t at = 0; at + 8 < bytes; at += 8) std::memcpy(to + at, from + at, 8);
    std::memcpy(to + bytes - 8, from + bytes - 8, 8);
    return;
  }
  size_t at = 0;
  if (bytes & 4) std::memcpy(to, from, 4), at = 4;
  if (bytes & 2) std::memcpy(to + at, from + at, 2), at += 2;
  if (bytes & 1) to[at] = from[at];
}

// Copy, Zero and Fill move bit patterns, and do nothing for a count of 0.

/// The arrays may overlap.
template <class T>
void Copy(const T* src, T* dst, size_t count) {
  if (count != 0 && src != dst) std::memmove(AsBytes(dst), AsBytes(src), count * sizeof(T));
}

template <class T>
void Zero(T* dst, size_t count) {
  if (count != 0) std::memset(AsBytes(dst), 0, count * sizeof(T));
}

template <class T>
void Fill(const T& value, T* dst, size_t count) {
  constexpr size_t Step = simd::Lanes<T>;
  UInt8 block[simd::RegisterBytes];
  for (size_t i = 0; i < Step; ++i) WriteUnaligned(block + i * sizeof(T), value);
  const size_t whole = count - count % Step;
  for (size_t i = 0; i < whole; i += Step) WriteUnaligned(dst + i, block);
  for (size_t i = whole; i < count; ++i) WriteUnaligned(dst + i, value);
}

/// The first multiple of `alignment`, a power of two, from `size` on.
template <class T>
constexpr T AlignUp(T size, std::type_identity_t<T> alignment) {
  return (size + alignment - 1) & ~(alignment - 1);
}

/// The first aligned address from `memory` on, as the place of a T.
template <class T>
T* AlignedAs(std::conditional_t<std::is_const_v<T>, const void, void>* memory, size_t alignment = BlockAlignment) {
  return static_cast<T*>(vrkAlignPtr(memory, alignment));
}

/// The most bytes that a size query can report or an allocation can hold, the same on every target.
inline constexpr Int64 MaxBytes = INT32_MAX;

/// Ends a size query: stores `bytes`, unless no int can hold them.
inline StatusCode ReportSize(Int64 bytes, int* size) {
  if (bytes > MaxBytes) return StatusNoMemory;
  *size = int(bytes);
  return StatusOk;
}

/// An aligned, uninitialised array for vrkFree to release; null for a count below 1 or beyond MaxBytes.
template <class T>
T* Allocate(Int64 count) {
  if (count < 1 || count > MaxBytes / Int64{sizeof(T)}) return nullptr;
  return static_cast<T*>(vrkMalloc(size_t(count) * sizeof(T)));
}

/// An allocated array that is released with its owner. False if the allocation failed.
template <class T>
class Owned {
 public:
  explicit Owned(Int64 count) : data(Allocate<T>(count)) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { vrkFree(data); }

  explicit operator bool() const { return data != nullptr; }
  T* Get() const { return data; }

  /// Hands the array over, as InitAlloc does once nothing can fail any more.
  T* Release() { return std::exchange(data, nullptr); }

 private:
  T* data;
};

/// Scratch memory of one call: the caller's buffer, aligned, or else a temporary one. `bytes` is what the buffer-size
/// query reports, margin included. False if the allocation failed.
class WorkBuffer {
 public:
  WorkBuffer(UInt8* given, Int64 bytes)
      : temporary(given ? 0 : bytes), start(given ? AlignedAs<UInt8>(given) : temporary.Get()), needed(bytes > 0) {}

  explicit operator bool() const { return start != nullptr || !needed; }

  template <class T = UInt8>
  T* Get() const {
    return static_cast<T*>(static_cast<void*>(start));
  }

 private:
  Owned<UInt8> temporary;
  UInt8* start;
  bool needed;
};

/// A context's pointer to another place in its own block. It takes 32 bits on every target, so a header fits the same
/// byte count everywhere. It counts from its own address, so it cannot be copied; zeroed memory reads as null.
template <class T>
class Offset {
 public:
  Offset() = default;
  Offset(const Offset&) = delete;
  Offset& operator=(const Offset&) = delete;

  void Set(const T* target) { distance = target ? Int32(Address(target) - Address(this)) : 0; }
  explicit operator bool() const { return distance != 0; }

  /// Only for an offset that is set.
  T* Get() { return const_cast<T*>(std::as_const(*this).Get()); }
  const T* Get() const {
    // Through an integer, since the target lies outside this object.
    return reinterpret_cast<const T*>(Address(this) + distance);  // NOLINT(performance-no-int-to-ptr)
  }

 private:
  Int32 distance;
};

}  // namespace vrks

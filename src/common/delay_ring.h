// A filter's history of the last `len` samples, kept so that they are always contiguous.
#pragma once

#include <cstddef>

#include "common/memory.h"

namespace vrks {

/// Every sample is stored twice, at pos and at pos + len, so the window buffer[pos .. pos + len - 1] always holds the
/// last len samples pushed, oldest first. The buffer of 2·len values belongs to the owner; len may be 0.
template <class T>
struct DelayRing {
  T* buffer = nullptr;
  size_t len = 0;
  size_t pos = 0;

  /// The bytes of a buffer for `len` samples, formed in 64 bits.
  static constexpr Int64 BufferBytes(Int64 len) { return 2 * len * Int64{sizeof(T)}; }

  const T* Window() const { return buffer + pos; }

  void Push(T value) {
    buffer[pos] = value;
    buffer[pos + len] = value;
    if (++pos == len) pos = 0;
  }

  /// The window becomes the last len values of src[0 .. count - 1], or zeros where count is shorter.
  void Load(const T* src, size_t count) {
    if (count >= len) {
      Copy(src + (count - len), buffer, len);
      Copy(src + (count - len), buffer + len, len);
      pos = 0;
    } else {
      Zero(buffer, 2 * len);
      pos = 0;
      for (size_t i = 0; i < count; ++i) Push(src[i]);
    }
  }

  /// Pushes src[0 .. count - 1]: one bulk copy when they fill the window, else one at a time.
  void Advance(const T* src, size_t count) {
    if (count >= len) {
      Load(src, count);
    } else {
      for (size_t i = 0; i < count; ++i) Push(src[i]);
    }
  }
};

}  // namespace vrks

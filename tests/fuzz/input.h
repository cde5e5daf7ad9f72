// What the fuzz targets share: a reader that turns the fuzzer's bytes into lengths, scalars and buffers, biased
// toward the values that break arithmetic (zeros, ones, the ends of each range, NaNs, infinities, subnormals).
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "common/complex.h"

namespace vrks::fuzz {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data(data), size(size) {}

  bool Empty() const { return size == 0; }

  /// The next sizeof(T) bytes as a T, zeros once the input is spent.
  template <class T>
  T Raw() {
    T value{};
    const size_t n = size < sizeof(T) ? size : sizeof(T);
    if (n != 0) std::memcpy(&value, data, n);
    data += n, size -= n;
    return value;
  }

  /// A number in [0, n).
  unsigned Below(unsigned n) { return n == 0 ? 0 : Raw<uint16_t>() % n; }

  /// A length: mostly small, sometimes zero, negative or one of the ends of the range. Never above `max`.
  int Length(int max) {
    switch (Below(16)) {
      case 0: return 0;
      case 1: return -1;
      case 2: return INT_MIN;
      case 3: return int(Below(8));
      default: return int(Below(unsigned(max) + 1));
    }
  }

  /// A scalar argument of type T: one of the values at the edges of its type, or any bit pattern.
  template <class T>
  T Value() {
    if constexpr (IsComplex<T>) {
      T z;
      z.re = Value<Part<T>>();
      z.im = Below(4) == 0 ? z.re : Value<Part<T>>();
      return z;
    } else if constexpr (std::is_enum_v<T>) {
      return T(Value<int>());
    } else if constexpr (std::is_floating_point_v<T>) {
      using L = std::numeric_limits<T>;
      switch (Below(20)) {
        case 0: return T(0);
        case 1: return -T(0);
        case 2: return T(1);
        case 3: return T(-1);
        case 4: return L::quiet_NaN();
        case 5: return -L::quiet_NaN();
        case 6: return L::infinity();
        case 7: return -L::infinity();
        case 8: return L::denorm_min();
        case 9: return L::max();
        case 10: return L::lowest();
        case 11: return L::min();
        case 12: return T(0.5);
        case 13: return T(int(Raw<int8_t>()));
        case 14: return T(Raw<int16_t>()) / T(1024);
        default: return Raw<T>();
      }
    } else {
      using L = std::numeric_limits<T>;
      switch (Below(16)) {
        case 0: return T(0);
        case 1: return T(1);
        case 2: return T(-1);
        case 3: return L::max();
        case 4: return L::min();
        case 5: return T(L::min() + 1);
        case 6: return T(L::max() - 1);
        case 7: return T(Raw<int8_t>());
        case 8: return T(Below(64));
        default: return Raw<T>();
      }
    }
  }

  /// Fills `count` elements: with bit patterns, with values of Value<T>, or with one repeated value.
  template <class T>
  void Fill(T* elements, size_t count) {
    const unsigned how = Below(4);
    const T one = Value<T>();
    for (size_t i = 0; i < count; ++i) {
      if (how == 0) {
        elements[i] = one;
      } else if (how == 1) {
        elements[i] = Value<T>();
      } else {
        elements[i] = Raw<T>();
      }
    }
  }

 private:
  const uint8_t* data;
  size_t size;
};

/// A heap block of exactly `count` elements, placed at an offset of whole parts from the allocator's alignment so
/// that both aligned and unaligned vector paths run, and ending where the allocation ends so that the address
/// sanitizer sees one element too many.
template <class T>
class Buffer {
 public:
  Buffer(Input& in, size_t count) : count(count) {
    constexpr size_t part = alignof(T);
    const size_t offset = part * in.Below(64 / part);
    block = static_cast<unsigned char*>(std::malloc(offset + count * sizeof(T)));
    data = reinterpret_cast<T*>(block + offset);
    in.Fill(data, count);
  }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() { std::free(block); }

  T* Get() const { return data; }
  size_t Count() const { return count; }

 private:
  unsigned char* block;
  T* data;
  size_t count;
};

}  // namespace vrks::fuzz

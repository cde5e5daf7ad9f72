// The loops of the element-wise operations. In all of them the destination may be one of the sources.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "common/checks.h"
#include "common/memory.h"
#include "common/simd.h"

namespace vrks {

/// A source whose elements are all the same.
template <class T>
struct Constant {
  T value;
  constexpr T operator[](size_t /*index*/) const { return value; }
};
template <class T>
Constant(T) -> Constant<T>;

/// A source of the parts of complex elements that are all the same: re, im, re, im, ...
template <class C>
struct ConstantParts {
  C value;
  constexpr auto operator[](size_t index) const { return index % 2 == 0 ? value.re : value.im; }
};

/// dst[i] = op(sources[i]...), left to the compiler to vectorise. A source is a pointer or a Constant.
template <class T, class Op, class... Sources>
[[gnu::always_inline]] inline void Transform(T* dst, size_t count, Op op, Sources... sources) {
  // Elements are independent. Unless told so, the compiler tests for overlap and leaves in-place calls to a scalar
  // loop.
#ifdef __clang__
#pragma clang loop vectorize(assume_safety)
#else
#pragma GCC ivdep
#endif
  for (size_t i = 0; i < count; ++i) dst[i] = op(sources[i]...);
}

/// The in-place form of an operation whose first two arguments are its source and its destination.
template <auto outOfPlace, class T, class... Rest>
StatusCode InPlace(T* srcDst, Rest... rest) {
  return outOfPlace(srcDst, srcDst, rest...);
}

/// Transform behind the usual checks: the whole of a simple export.
template <class T, class Op, class... Sources>
StatusCode CheckedTransform(T* dst, int len, Op op, const Sources*... sources) {
  if (StatusCode status = CheckVectors(len, dst, sources...)) return status;
  Transform(dst, len, op, sources...);
  return StatusOk;
}

namespace detail {

/// A source of TransformBlocks, which hands out N elements at a time.
template <size_t N, class Source>
struct BlockSource;

/// The `count` (1 to N) elements at `elements`, then copies of the first of them: the last few elements of a loop,
/// padded with nothing irregular. The block is written a register at a time, each composed of 64-bit words read
/// from the elements, so that the kernel's loads take their bytes from one store each: loads of a block built by
/// stores of single elements would wait for all of those to reach the cache, longer than the kernel takes.
template <size_t N, class T>
[[gnu::always_inline]] inline std::array<T, N> PaddedBlock(const T* elements, size_t count) {
  constexpr size_t S = sizeof(T), Bytes = N * S, Words = Bytes / 8;
  constexpr size_t Chunk = Bytes % simd::RegisterBytes == 0 ? simd::RegisterBytes : 16;
  std::array<T, N> block;
  if constexpr ((8 % S != 0 && S != 16) || Bytes % Chunk != 0) {
    block.fill(elements[0]);
    for (size_t i = 1; i < N; ++i)
      if (i < count) block[i] = elements[i];
  } else {
    const UInt8* src = AsBytes(elements);
    using Element = std::conditional_t<S == 8, UInt64,
                                       std::conditional_t<S == 4, UInt32, std::conditional_t<S == 2, UInt16, UInt8>>>;
    const size_t valid = count * S;
    // The padding word at an even and at an odd word: the first element repeated.
    UInt64 pattern[2];
    if constexpr (S == 16) {
      pattern[0] = ReadUnaligned<UInt64>(src), pattern[1] = ReadUnaligned<UInt64>(src + 8);
    } else {
      constexpr UInt64 repeat = S == 8   ? 1
                                : S == 4 ? 0x0000'0001'0000'0001
                                : S == 2 ? 0x0001'0001'0001'0001
                                         : 0x0101'0101'0101'0101;
      pattern[0] = pattern[1] = ReadUnaligned<Element>(src) * repeat;
    }
    using Register = typename simd::VectorOf<UInt64, Chunk / 8>::Type;
    [&]<size_t... C>(std::index_sequence<C...>) {
      const auto word = [&](size_t w) -> UInt64 {
        const size_t at = 8 * w;
        if (at + 8 <= valid) return ReadUnaligned<UInt64>(src + at);
        const UInt64 pad = pattern[w % 2];
        if (at >= valid) return pad;
        // The word holds the last r elements' bytes, then padding: valid is a whole number of elements.
        const size_t r = valid - at;
        UInt64 low;
        if (valid >= 8) {
          low = ReadUnaligned<UInt64>(src + valid - 8) >> (8 * (8 - r));
        } else {
          size_t k = 0;
          low = 0;
          if (r & 4) low = ReadUnaligned<UInt32>(src), k = 4;
          if (r & 2) low |= UInt64{ReadUnaligned<UInt16>(src + k)} << (8 * k), k += 2;
          if (r & 1) low |= UInt64{src[k]} << (8 * k);
        }
        const UInt64 mask = (UInt64{1} << (8 * r)) - 1;
        return low | (pad & ~mask);
      };
      (
          [&] {
            Register chunk{};
            for (size_t j = 0; j < Chunk / 8; ++j) chunk[j] = word(C * (Chunk / 8) + j);
            WriteUnaligned(AsBytes(block.data()) + C * Chunk, chunk);
          }(),
          ...);
    }
    (std::make_index_sequence<Words / (Chunk / 8)>{});
  }
  return block;
}

template <size_t N, class T>
struct BlockSource<N, T*> {
  explicit BlockSource(const T* source) : elements(source) {}
  const T* Whole(size_t first) const { return elements + first; }
  std::array<std::remove_const_t<T>, N> Padded(size_t first, size_t count) const {
    return PaddedBlock<N, std::remove_const_t<T>>(elements + first, count);
  }

  const T* elements;
};

template <size_t N, class T>
struct BlockSource<N, Constant<T>> {
  explicit BlockSource(Constant<T> source) { block.fill(source.value); }
  const T* Whole(size_t /*first*/) const { return block.data(); }
  const std::array<T, N>& Padded(size_t /*first*/, size_t /*count*/) const { return block; }

  std::array<T, N> block;
};

/// Blocks start at even positions, where a real part stands.
template <size_t N, class C>
struct BlockSource<N, ConstantParts<C>> {
  static_assert(N % 2 == 0);
  using P = decltype(C{}.re);
  explicit BlockSource(ConstantParts<C> source) {
    for (size_t i = 0; i < N; ++i) block[i] = source[i];
  }
  const P* Whole(size_t /*first*/) const { return block.data(); }
  const std::array<P, N>& Padded(size_t /*first*/, size_t /*count*/) const { return block; }

  std::array<P, N> block;
};

}  // namespace detail

/// For operations written on vector types: kernel(dst, sources...) takes pointers to N elements and loads before it
/// stores. The last elements go through the same kernel in padded copies, so it needs no scalar twin.
template <size_t N, class T, class Kernel, class... Sources>
[[gnu::flatten]] void TransformBlocks(T* dst, size_t count, Kernel kernel, Sources... sources) {
  [&](const auto&... blocks) {
    const size_t rest = count % N;
    const size_t whole = count - rest;
    for (size_t i = 0; i < whole; i += N) kernel(dst + i, blocks.Whole(i)...);
    if (rest == 0) return;
    T last[N];
    kernel(last, blocks.Padded(whole, rest).data()...);
    CopyShort(dst + whole, last, rest * sizeof(T));
  }(detail::BlockSource<N, Sources>(sources)...);
}

namespace detail {

template <class T>
T* Advanced(T* source, size_t offset) {
  return source + offset;
}
template <class T>
Constant<T> Advanced(Constant<T> source, size_t /*offset*/) {
  return source;
}

}  // namespace detail

/// The same with a kernel of N elements for the whole blocks and one of M, a divisor of N, for what remains, so that a
/// short vector costs a few blocks of M rather than a padded block of N.
template <size_t N, size_t M, class T, class Kernel, class SmallKernel, class... Sources>
[[gnu::flatten]] void TransformBlocks(T* dst, size_t count, Kernel kernel, SmallKernel small, Sources... sources) {
  static_assert(N % M == 0);
  const size_t whole = count - count % N;
  if (whole != 0) TransformBlocks<N>(dst, whole, kernel, sources...);
  TransformBlocks<M>(dst + whole, count - whole, small, detail::Advanced(sources, whole)...);
}

}  // namespace vrks

namespace vrks {

/// The warning of an element-wise operation: the first one noted, so the one of the lowest index in an ascending loop.
class FirstWarning {
 public:
  void Note(StatusCode warning) {
    if (status == StatusOk) status = warning;
  }
  /// Notes `warning` when `condition` holds, and passes the condition on.
  bool NoteIf(bool condition, StatusCode warning) {
    if (condition) Note(warning);
    return condition;
  }
  StatusCode Status() const { return status; }

 private:
  StatusCode status = StatusOk;
};

/// dst[i] = op(warning, sources[i]...) in ascending order behind the usual checks; returns the first warning that op
/// noted, once the whole output is written.
template <class T, class Op, class... Sources>
StatusCode CheckedTransformWithWarning(T* dst, int len, Op op, const Sources*... sources) {
  if (StatusCode status = CheckVectors(len, dst, sources...)) return status;
  FirstWarning warning;
  for (size_t i = 0; i < size_t(len); ++i) dst[i] = op(warning, sources[i]...);
  return warning.Status();
}

}  // namespace vrks

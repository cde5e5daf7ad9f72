// The loops of the element-wise operations. In all of them the destination may be one of the sources.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

#include "common/checks.h"
#include "common/memory.h"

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

template <size_t N, class T>
struct BlockSource<N, T*> {
  explicit BlockSource(const T* source) : elements(source) {}
  const T* Whole(size_t first) const { return elements + first; }

  /// The last few elements, padded with the first of them so that the padding is nothing irregular. A loop of fixed
  /// length, which the compiler unrolls, costs a short vector less than a call to copy memory.
  std::array<std::remove_const_t<T>, N> Padded(size_t first, size_t count) const {
    std::array<std::remove_const_t<T>, N> block;
    block.fill(elements[first]);
    for (size_t i = 1; i < N; ++i)
      if (i < count) block[i] = elements[first + i];
    return block;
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
    // One copy of the bytes: stores of single elements from the block would each wait for the kernel's stores.
    std::memcpy(static_cast<void*>(dst + whole), last, rest * sizeof(T));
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

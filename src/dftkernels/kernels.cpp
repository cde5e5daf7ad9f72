// Every small kernel, instantiated once through the tables.
#include "dftkernels/complex_kernels.h"
#include "dftkernels/dftkernels.h"
#include "dftkernels/real_inverse.h"

namespace vrks {
namespace {

using dftsmall::Unroll;

/// The values as the forward arithmetic sees them: an inverse exchanges the parts on load and on store.
template <class Dir, IsComplex C>
[[gnu::always_inline]] inline C Oriented(C z) {
  // Exchanging the parts of z gives i·conj(z). The forward sum of i·conj(x) is i times the
  // conjugate of the inverse sum of x, so a second exchange on the output leaves exactly the
  // inverse. With 4 points and x[1] = 1 the only nonzero input, the load yields i, the forward
  // X[1] is i·(−i) = 1, and the store turns that into i = exp(+2πi/4). Both exchanges are needed;
  // one alone gives neither direction.
  if constexpr (std::same_as<Dir, Inverse>) {
    return Exchanged(z);
  } else {
    return z;
  }
}

/// Loads all L points, transforms them, then stores all L.
template <size_t L, class Dir, class C, class Load, class Store, class Scale>
[[gnu::always_inline]] inline void RunComplex(Load load, Store store, Scale scale) {
  std::array<C, L> x;
  Unroll<L>([&](auto iIndex) __attribute__((always_inline)) {
    constexpr size_t i = decltype(iIndex)::value;
    x[i] = Oriented<Dir>(load(i));
  });
  const std::array<C, L> y = dftsmall::ComplexForward<L>(x, scale);
  // Every output depends on every input, so storing starts only once x is full and y is complete.
  // From here on the source may already be overwritten when dst == src, and nothing may load
  // again.
  Unroll<L>([&](auto iIndex) __attribute__((always_inline)) {
    constexpr size_t i = decltype(iIndex)::value;
    store(i, Oriented<Dir>(y[i]));
  });
}

// The real counterpart, with the same load, transform, store order. Nothing is exchanged here:
// direction lies wholly in the transform passed in.
template <size_t L, class T, class Transform>
[[gnu::always_inline]] inline void RunReal(const T* src, T* dst, Transform transform) {
  std::array<T, L> x;
  Unroll<L>([&](auto iIndex) __attribute__((always_inline)) {
    constexpr size_t i = decltype(iIndex)::value;
    x[i] = src[i];
  });
  const std::array<T, L> y = transform(x);
  Unroll<L>([&](auto iIndex) __attribute__((always_inline)) {
    constexpr size_t i = decltype(iIndex)::value;
    dst[i] = y[i];
  });
}

// For L = 1 and 2 the factors exp(±2πi·nk/L) are 1 or −1 whatever the sign, so the Inverse rows
// reuse the Forward instance: length 2 maps to Forward, length 3 keeps Dir.
template <size_t L, class Dir>
using DirectionOf = std::conditional_t<(L <= 2), Forward, Dir>;

// The pack i = 0 .. 15 puts length i + 1 at index i. E settles which overload each address names,
// since the constraints of the interleaved and split forms exclude each other.
template <class Dir, class E, size_t... i>
constexpr std::array<DFTSmallKernel<E>, 16> PlainKernels(std::index_sequence<i...>) {
  return {&DFTSmall<i + 1, DirectionOf<i + 1, Dir>, E>...};
}

template <class Dir, class E, size_t... i>
constexpr std::array<DFTSmallScaledKernel<E>, 16> ScaledKernels(std::index_sequence<i...>) {
  return {&DFTSmallScaled<i + 1, DirectionOf<i + 1, Dir>, E>...};
}

// CopyOne takes index 0, so the pack must have 15 members, i = 0 .. 14: length i + 2 lands at
// index i + 1, as length 2 at index 1 and length 16 at index 15.
template <class Dir, class T, size_t... i>
constexpr std::array<DFTSmallRealKernel<T>, 16> PlainRealKernels(std::index_sequence<i...>) {
  return {&CopyOne<T>, &DFTSmallReal<i + 2, DirectionOf<i + 2, Dir>, T>...};
}

// Length 1 still has to multiply by the scale, so it has a kernel of its own here and the pack
// runs over all 16 lengths.
template <class Dir, class T, size_t... i>
constexpr std::array<DFTSmallRealScaledKernel<T>, 16> ScaledRealKernels(std::index_sequence<i...>) {
  return {&DFTSmallRealScaled<i + 1, DirectionOf<i + 1, Dir>, T>...};
}

}  // namespace

template <size_t L, IsDirection Dir, class E>
requires(IsComplex<E>) void DFTSmall(const E* src, E* dst) {
  RunComplex<L, Dir, E>([=](size_t i) { return src[i]; }, [=](size_t i, E z) { dst[i] = z; }, NoScale{});
}

template <size_t L, IsDirection Dir, class E>
requires(IsComplex<E>) void DFTSmallScaled(const E* src, E* dst, Part<E> scale) {
  RunComplex<L, Dir, E>([=](size_t i) { return src[i]; }, [=](size_t i, E z) { dst[i] = z; }, ScaleBy<Part<E>>{scale});
}

template <size_t L, IsDirection Dir, class E>
requires(std::floating_point<E>) void DFTSmall(const E* srcRe, const E* srcIm, E* dstRe, E* dstIm) {
  // Joining the two arrays into Complex values on load sends the split form through the same
  // arithmetic as the interleaved one, which is why their bits agree.
  RunComplex<L, Dir, Complex<E>>(
      [=](size_t i) {
        return Complex<E>{srcRe[i], srcIm[i]};
      },
      [=](size_t i, Complex<E> z) { dstRe[i] = z.re, dstIm[i] = z.im; }, NoScale{});
}

template <size_t L, IsDirection Dir, class E>
requires(std::floating_point<E>) void DFTSmallScaled(const E* srcRe, const E* srcIm, E* dstRe, E* dstIm, E scale) {
  RunComplex<L, Dir, Complex<E>>(
      [=](size_t i) {
        return Complex<E>{srcRe[i], srcIm[i]};
      },
      [=](size_t i, Complex<E> z) { dstRe[i] = z.re, dstIm[i] = z.im; }, ScaleBy<E>{scale});
}

template <size_t L, IsDirection Dir, std::floating_point T>
void DFTSmallReal(const T* src, T* dst) {
  RunReal<L>(src, dst, [](const std::array<T, L>& x) {
    // The two directions are separate algorithms, because one side is L reals and the other a
    // packed spectrum; the part exchange of the complex kernels has no equivalent.
    if constexpr (std::same_as<Dir, Forward>) {
      return dftsmall::RealForward<L>(x, NoScale{});
    } else {
      return dftsmall::RealInverse<L>(x, NoScale{});
    }
  });
}

template <size_t L, IsDirection Dir, std::floating_point T>
void DFTSmallRealScaled(const T* src, T* dst, T scale) {
  RunReal<L>(src, dst, [scale](const std::array<T, L>& x) {
    if constexpr (std::same_as<Dir, Forward>) {
      return dftsmall::RealForward<L>(x, ScaleBy<T>{scale});
    } else {
      return dftsmall::RealInverse<L>(x, ScaleBy<T>{scale});
    }
  });
}

template <std::floating_point T>
void CopyOne(const T* src, T* dst) {
  dst[0] = src[0];
}

// constinit makes the build fail unless the table is a compile-time constant, so static
// initializers in other source files can read it whatever their order.
template <IsDirection Dir, class E>
constinit const std::array<DFTSmallKernel<E>, 16> DFTSmallKernelTable<Dir, E>::plain =
    PlainKernels<Dir, E>(std::make_index_sequence<16>{});
template <IsDirection Dir, class E>
constinit const std::array<DFTSmallScaledKernel<E>, 16> DFTSmallKernelTable<Dir, E>::scaled =
    ScaledKernels<Dir, E>(std::make_index_sequence<16>{});
template <IsDirection Dir, std::floating_point T>
constinit const std::array<DFTSmallRealKernel<T>, 16> DFTSmallRealKernelTable<Dir, T>::plain =
    PlainRealKernels<Dir, T>(std::make_index_sequence<15>{});
template <IsDirection Dir, std::floating_point T>
constinit const std::array<DFTSmallRealScaledKernel<T>, 16> DFTSmallRealKernelTable<Dir, T>::scaled =
    ScaledRealKernels<Dir, T>(std::make_index_sequence<16>{});

// These lines emit the tables that the header declares extern, and the addresses in them
// instantiate the kernels. A new element type needs a line both here and there.
template struct DFTSmallKernelTable<Forward, Float32>;
template struct DFTSmallKernelTable<Inverse, Float32>;
template struct DFTSmallKernelTable<Forward, Float64>;
template struct DFTSmallKernelTable<Inverse, Float64>;
template struct DFTSmallKernelTable<Forward, ComplexFloat32>;
template struct DFTSmallKernelTable<Inverse, ComplexFloat32>;
template struct DFTSmallKernelTable<Forward, ComplexFloat64>;
template struct DFTSmallKernelTable<Inverse, ComplexFloat64>;
template struct DFTSmallRealKernelTable<Forward, Float32>;
template struct DFTSmallRealKernelTable<Inverse, Float32>;
template struct DFTSmallRealKernelTable<Forward, Float64>;
template struct DFTSmallRealKernelTable<Inverse, Float64>;

}  // namespace vrks

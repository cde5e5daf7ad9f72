// The orthonormal DCT-II (forward) and DCT-III (inverse) of one length, through a context laid out in caller memory.
#pragma once

#include <bit>

#include "common/complex.h"
#include "common/memory.h"
#include "fft/fft.h"

namespace vrks::dct {

enum Kind : Int32 { Fwd16s = 19, Inv16s = 20, Fwd32f = 21, Inv32f = 22, Fwd64f = 23, Inv64f = 24 };

/// How a length is computed: straight-line code (1, 2, 4, 8), a real FFT (other powers of two), direct sums (other
/// lengths up to 85) or a chirp-z convolution.
enum class Method { Kernel, Pow2, Direct, ChirpZ };

constexpr bool IsPowerOfTwo(Int64 n) { return n > 0 && (n & (n - 1)) == 0; }

constexpr Method MethodOf(Int64 n) {
  if (IsPowerOfTwo(n)) return n <= 8 ? Method::Kernel : Method::Pow2;
  return n <= 85 ? Method::Direct : Method::ChirpZ;
}

/// The chirp-z lengths: h points of packed values, M the power of two of the convolution.
struct ChirpLengths {
  Int64 h, m;
  int order;
};
constexpr ChirpLengths ChirpOf(Int64 n) {
  const Int64 h = n % 2 ? n : n / 2;
  const Int64 m = std::bit_ceil(UInt64(2 * h - 1));
  return {h, m, std::countr_zero(UInt64(m))};
}

/// The longest accepted lengths: powers of two, and chirp-z lengths (both by the size query's rule).
template <class P>
inline constexpr Int64 Pow2Limit = sizeof(P) == 4 ? 0xfffffff : 0x7ffffff;
template <class P>
inline constexpr Int64 ChirpLimit = sizeof(P) == 4 ? 0x1ffffff : 0xffffff;

template <class P>
struct Context {
  Int32 kind;
  Int32 len;
  Int32 hint;
  Int32 workBytes;
  Int32 owned;
  alignas(sizeof(P)) P scale0;  // at 24 in the 64f kinds on every target
  P scale1;
  Int32 kernel;
  Int32 fft;
  Int32 chirp;
  Int32 chirpLen;
  Offset<P> cosines;
  Offset<Complex<P>> twiddles;  ///< T of the power-of-two method, D of the chirp-z method
  Offset<Complex<P>> split;     ///< C
  Offset<Complex<P>> chirpA;    ///< A
  Offset<Complex<P>> filter;    ///< B
  Offset<UInt8> inner;          ///< the inner FFT context
};
// The same bytes on every target, as the size rule counts them.
static_assert(sizeof(Context<Float32>) == 68 && sizeof(Context<Float64>) == 80);

struct Context16s {
  Int32 kind;
  Int32 len;
  Int32 hint;
  Int32 workBytes;
  Int32 owned;
  Offset<Context<Float32>> inner;
};
static_assert(sizeof(Context16s) == 24);

template <class P>
using RealFFT = std::conditional_t<sizeof(P) == 4, fft::R32f, fft::R64f>;
template <class P>
using ComplexFFT = std::conditional_t<sizeof(P) == 4, fft::C32fc, fft::C64fc>;

template <class P>
const fft::Spec<P>& InnerFFT(const Context<P>& context) {
  return *reinterpret_cast<const fft::Spec<P>*>(context.inner.Get());
}

}  // namespace vrks::dct

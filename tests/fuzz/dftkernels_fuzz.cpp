// The small Fourier kernels, on buffers of exactly their length: every kernel of every table, plain and scaled, out
// of place and in place, which must give the same bits since a kernel reads all its input before its first store.
#include "dftkernels/dftkernels.h"
#include "fuzz/driver.h"

namespace vrks::fuzz {
namespace {

template <class T>
bool SameBits(const Buffer<T>& a, const Buffer<T>& b) {
  return std::memcmp(a.Get(), b.Get(), a.Count() * sizeof(T)) == 0;
}

/// The interleaved (E complex) or split (E real) kernel of `length` points.
template <class Dir, class E>
void Complex(Input& in, int length, bool scaled) {
  const size_t n = size_t(length);
  // Drawn even when `scaled` is false, so the buffers that follow start from the same point of the
  // input in both modes.
  const Part<E> scale = in.Value<Part<E>>();
  if constexpr (IsComplex<E>) {
    Buffer<E> src(in, n), dst(in, n), same(in, n);
    // This must come before the kernels run: the in-place call overwrites `same`, and the results
    // are comparable only if both calls start from the same samples.
    std::memcpy(same.Get(), src.Get(), n * sizeof(E));
    if (scaled) {
      // The looked-up kernel is called without a null check, so the tables must hold one for each
      // length drawn, 1 to 16.
      DFTSmallScaledKernelFor<Dir, E>(length)(src.Get(), dst.Get(), scale);
      DFTSmallScaledKernelFor<Dir, E>(length)(same.Get(), same.Get(), scale);
    } else {
      DFTSmallKernelFor<Dir, E>(length)(src.Get(), dst.Get());
      DFTSmallKernelFor<Dir, E>(length)(same.Get(), same.Get());
    }
    if (!SameBits(dst, same)) Finding("an interleaved kernel", "in place differs", length);
  } else {
    Buffer<E> re(in, n), im(in, n), dstRe(in, n), dstIm(in, n), sameRe(in, n), sameIm(in, n);
    std::memcpy(sameRe.Get(), re.Get(), n * sizeof(E));
    std::memcpy(sameIm.Get(), im.Get(), n * sizeof(E));
    if (scaled) {
      DFTSmallScaledKernelFor<Dir, E>(length)(re.Get(), im.Get(), dstRe.Get(), dstIm.Get(), scale);
      // Each half is its own destination: real onto real, imaginary onto imaginary.
      DFTSmallScaledKernelFor<Dir, E>(length)(sameRe.Get(), sameIm.Get(), sameRe.Get(), sameIm.Get(), scale);
    } else {
      DFTSmallKernelFor<Dir, E>(length)(re.Get(), im.Get(), dstRe.Get(), dstIm.Get());
      DFTSmallKernelFor<Dir, E>(length)(sameRe.Get(), sameIm.Get(), sameRe.Get(), sameIm.Get());
    }
    if (!SameBits(dstRe, sameRe) || !SameBits(dstIm, sameIm)) Finding("a split kernel", "in place differs", length);
  }
}

template <class Dir, class T>
void Real(Input& in, int length, bool scaled) {
  const size_t n = size_t(length);
  const T scale = in.Value<T>();
  // Input and output both hold `length` real values, so the in-place call needs no extra room.
  Buffer<T> src(in, n), dst(in, n), same(in, n);
  std::memcpy(same.Get(), src.Get(), n * sizeof(T));
  if (scaled) {
    DFTSmallRealScaledKernelFor<Dir, T>(length)(src.Get(), dst.Get(), scale);
    DFTSmallRealScaledKernelFor<Dir, T>(length)(same.Get(), same.Get(), scale);
  } else {
    DFTSmallRealKernelFor<Dir, T>(length)(src.Get(), dst.Get());
    DFTSmallRealKernelFor<Dir, T>(length)(same.Get(), same.Get());
  }
  if (!SameBits(dst, same)) Finding("a real kernel", "in place differs", length);
}

template <class Dir>
void OneKernel(Input& in, int length, bool scaled) {
  switch (in.Below(6)) {
    case 0: return Complex<Dir, ComplexFloat32>(in, length, scaled);
    case 1: return Complex<Dir, ComplexFloat64>(in, length, scaled);
    case 2: return Complex<Dir, Float32>(in, length, scaled);
    case 3: return Complex<Dir, Float64>(in, length, scaled);
    case 4: return Real<Dir, Float32>(in, length, scaled);
    default: return Real<Dir, Float64>(in, length, scaled);
  }
}

}  // namespace
}  // namespace vrks::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  while (!in.Empty()) {
    // A draw of 0 to 15 becomes a length of 1 to 16, so 4 gives 5 points and zero never occurs.
    const int length = int(in.Below(16)) + 1;
    // Input that runs out within a pass draws zeros, which select the scaled inverse kernel.
    const bool scaled = in.Below(2) == 0, inverse = in.Below(2) == 0;
    if (inverse) {
      vrks::fuzz::OneKernel<vrks::Inverse>(in, length, scaled);
    } else {
      vrks::fuzz::OneKernel<vrks::Forward>(in, length, scaled);
    }
  }
  return 0;
}

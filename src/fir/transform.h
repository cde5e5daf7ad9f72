// The transforms of the overlap-save path: which kind serves a working type, and forward, product and inverse on
// the state's own context, spectrum and work buffer.
#pragma once

#include "arith/arith.h"
#include "fft/fft.h"
#include "fir/state.h"

namespace vrks::fir {

template <class W>
using FftKind = fft::KindFor<W>;

template <class W>
const fft::Spec<Part<W>>& ContextOf(const Header* header) {
  return *reinterpret_cast<const fft::Spec<Part<W>>*>(header->fftContext.Get());
}

template <class W>
Part<W>* FftWorkOf(Header* header) {
  return header->fftWork ? reinterpret_cast<Part<W>*>(header->fftWork.Get()) : nullptr;
}

template <class W>
void ForwardInPlace(Header* header, W* data) {
  const auto& spec = ContextOf<W>(header);
  if constexpr (IsComplex<W>) {
    fft::TransformComplex<Forward>(spec, data, data, FftWorkOf<W>(header));
  } else {
    fft::RealForwardTo<fft::Layout::Perm>(spec, data, data, FftWorkOf<W>(header));
  }
}

/// data = inverse(spectrum · forward(data)), the inverse divided by L: one circular convolution with the taps.
template <class W>
void ConvolveInPlace(Header* header, W* data) {
  const auto& spec = ContextOf<W>(header);
  const size_t length = size_t(header->fftLength);
  const W* spectrum = header->Spectrum<W>();
  if constexpr (IsComplex<W>) {
    fft::TransformComplex<Forward>(spec, data, data, FftWorkOf<W>(header));
    Mul(spectrum, data, data, length);
    fft::TransformComplex<Inverse>(spec, data, data, FftWorkOf<W>(header));
  } else {
    fft::RealForwardTo<fft::Layout::Perm>(spec, data, data, FftWorkOf<W>(header));
    MulPerm(spectrum, data, data, length);
    fft::RealInverseFromLayout<fft::Layout::Perm>(spec, data, data, FftWorkOf<W>(header));
  }
}

}  // namespace vrks::fir

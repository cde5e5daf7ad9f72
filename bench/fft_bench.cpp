#include <fftw3.h>

#include <string>

#include "harness.h"

namespace vrks::bench {
namespace {

template <class C, class Context, class GetSize, class InitAlloc, class Transform>
Side Ours(int order, GetSize getSize, InitAlloc initAlloc, Transform transform) {
  return [=](benchmark::State& state) {
    const size_t n = size_t{1} << order;
    Context* context = nullptr;
    int spec, init, work;
    getSize(order, NormNone, 0, &spec, &init, &work);
    initAlloc(&context, order, NormNone, 0);
    const C* src = Array<C>(n);
    C* dst = Array<C>(n);
    UInt8* buffer = Allocate<UInt8>(work > 0 ? work : 1);
    Time(state, [=] { transform(src, dst, context, buffer); });
  };
}

/// FFTW planned with FFTW_MEASURE, with its vector code (`flags` 0) or without it (FFTW_NO_SIMD).
Side Fftw32(int order, unsigned flags) {
  return [=](benchmark::State& state) {
    const int n = 1 << order;
    auto* in = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * size_t(n)));
    auto* out = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * size_t(n)));
    fftwf_plan plan = fftwf_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE | flags);
    const auto noise = test::Noise<ComplexFloat32>(size_t(n));
    std::memcpy(in, noise.data(), sizeof(fftwf_complex) * size_t(n));
    Time(state, [=] { fftwf_execute(plan); });
  };
}

Side Fftw64(int order, unsigned flags) {
  return [=](benchmark::State& state) {
    const int n = 1 << order;
    auto* in = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * size_t(n)));
    auto* out = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * size_t(n)));
    fftw_plan plan = fftw_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE | flags);
    const auto noise = test::Noise<ComplexFloat64>(size_t(n));
    std::memcpy(in, noise.data(), sizeof(fftw_complex) * size_t(n));
    Time(state, [=] { fftw_execute(plan); });
  };
}

}  // namespace

void AddCases() {
  for (int order = 8; order <= 16; ++order) {
    const std::string suffix = "/order:" + std::to_string(order);
    Compare("FFTFwd_CToC_32fc" + suffix,
            Ours<ComplexFloat32, FFTContext_C_32fc>(order, vrksFFTGetSize_C_32fc, vrksFFTInitAlloc_C_32fc,
                                                    vrksFFTFwd_CToC_32fc),
            "FFTW, no SIMD", Fftw32(order, FFTW_NO_SIMD));
    Compare("FFTFwd_CToC_32fc" + suffix,
            Ours<ComplexFloat32, FFTContext_C_32fc>(order, vrksFFTGetSize_C_32fc, vrksFFTInitAlloc_C_32fc,
                                                    vrksFFTFwd_CToC_32fc),
            "FFTW, SIMD", Fftw32(order, 0));
    Compare("FFTFwd_CToC_64fc" + suffix,
            Ours<ComplexFloat64, FFTContext_C_64fc>(order, vrksFFTGetSize_C_64fc, vrksFFTInitAlloc_C_64fc,
                                                    vrksFFTFwd_CToC_64fc),
            "FFTW, no SIMD", Fftw64(order, FFTW_NO_SIMD));
    Compare("FFTFwd_CToC_64fc" + suffix,
            Ours<ComplexFloat64, FFTContext_C_64fc>(order, vrksFFTGetSize_C_64fc, vrksFFTInitAlloc_C_64fc,
                                                    vrksFFTFwd_CToC_64fc),
            "FFTW, SIMD", Fftw64(order, 0));
    Compare(
        "FFTFwd_RToPerm_32f" + suffix,
        Ours<Float32, FFTContext_R_32f>(order, vrksFFTGetSize_R_32f, vrksFFTInitAlloc_R_32f, vrksFFTFwd_RToPerm_32f),
        "our complex transform of the same order",
        Ours<ComplexFloat32, FFTContext_C_32fc>(order, vrksFFTGetSize_C_32fc, vrksFFTInitAlloc_C_32fc,
                                                vrksFFTFwd_CToC_32fc));
  }
}

}  // namespace vrks::bench

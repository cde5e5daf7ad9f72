/*
 * Times the library's forward complex transform against FFTW, in single and double precision, for
 * lengths that need not be powers of two. AddCases gives Compare a Side from Ours and one from
 * Fftw32 or Fftw64 for each length. A Side does its setup when it is called with the benchmark
 * state: the context or plan, the arrays and any work buffer come first, and Time gets just the
 * call to the transform.
 */
#include <fftw3.h>

#include <string>

#include "harness.h"

namespace vrks::bench {
namespace {

template <class C, class Context, class InitAlloc, class GetBufSize, class Transform>
Side Ours(int n, InitAlloc initAlloc, GetBufSize getBufSize, Transform transform) {
  // Captures by value, because the Side is called after Ours has returned and its parameters are
  // gone.
  return [=](benchmark::State& state) {
    Context* context = nullptr;
    initAlloc(&context, n, NormNone, 0);
    int work = 0;
    // The work size is read from the context, so this has to follow initAlloc.
    getBufSize(context, &work);
    const C* src = Array<C>(size_t(n));
    C* dst = Array<C>(size_t(n));
    // A work size of 0 becomes a request for one byte.
    UInt8* buffer = Allocate<UInt8>(work > 0 ? work : 1);
    Time(state, [=] { transform(src, dst, context, buffer); });
  };
}

Side Fftw32(int n, unsigned flags = FFTW_MEASURE | FFTW_NO_SIMD) {
  return [=](benchmark::State& state) {
    auto* in = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * size_t(n)));
    auto* out = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * size_t(n)));
    fftwf_plan plan = fftwf_plan_dft_1d(n, in, out, FFTW_FORWARD, flags);
    const auto noise = test::Noise<ComplexFloat32>(size_t(n));
    // Planning with FFTW_MEASURE runs trial transforms in these arrays and overwrites them, so the
    // noise goes in after the plan is made.
    std::memcpy(in, noise.data(), sizeof(fftwf_complex) * size_t(n));
    Time(state, [=] { fftwf_execute(plan); });
  };
}

Side Fftw64(int n) {
  return [=](benchmark::State& state) {
    auto* in = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * size_t(n)));
    auto* out = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * size_t(n)));
    fftw_plan plan = fftw_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE | FFTW_NO_SIMD);
    const auto noise = test::Noise<ComplexFloat64>(size_t(n));
    std::memcpy(in, noise.data(), sizeof(fftw_complex) * size_t(n));
    Time(state, [=] { fftw_execute(plan); });
  };
}

}  // namespace

void AddCases() {
  // Smooth lengths through the mixed-radix plan, and a prime through the chirp-z convolution.
  for (int n : {480, 1000, 1920, 3989}) {
    const std::string suffix = "/n:" + std::to_string(n);
    Compare("DFTFwd_CToC_32fc" + suffix,
            Ours<ComplexFloat32, DFTContext_C_32fc>(n, vrksDFTInitAlloc_C_32fc, vrksDFTGetBufSize_C_32fc,
                                                    vrksDFTFwd_CToC_32fc),
            "FFTW", Fftw32(n));
    Compare("DFTFwd_CToC_64fc" + suffix,
            Ours<ComplexFloat64, DFTContext_C_64fc>(n, vrksDFTInitAlloc_C_64fc, vrksDFTGetBufSize_C_64fc,
                                                    vrksDFTFwd_CToC_64fc),
            "FFTW", Fftw64(n));
  }
  // Smooth lengths near 1000 against FFTW at its fastest, vector code included.
  for (int n : {960, 1000, 1008, 1080, 1100}) {
    // The explicit flags replace the default as a whole, and leaving out FFTW_NO_SIMD lets the
    // vector code in. Length 1000 is also in the loop above under the same name, so the peer's
    // label is what tells the two apart.
    Compare("DFTFwd_CToC_32fc/n:" + std::to_string(n),
            Ours<ComplexFloat32, DFTContext_C_32fc>(n, vrksDFTInitAlloc_C_32fc, vrksDFTGetBufSize_C_32fc,
                                                    vrksDFTFwd_CToC_32fc),
            "FFTW with SIMD", Fftw32(n, FFTW_MEASURE));
  }
}

}  // namespace vrks::bench

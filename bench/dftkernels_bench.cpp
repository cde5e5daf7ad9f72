/*
 * Times the fixed-length DFT kernels against FFTW plans of the same length held to scalar code.
 * Each template makes its arrays and its plan as soon as AddCases calls it, then passes Compare
 * two closures that hold only pointers and the plan, so both sides work on the same input values
 * in separate arrays.
 */
#include <fftw3.h>

#include <string>

#include "dftkernels/dftkernels.h"
#include "harness.h"

namespace vrks::bench {
namespace {

constexpr unsigned PeerFlags = FFTW_MEASURE | FFTW_NO_SIMD;

template <size_t L>
void Complex32() {
  const ComplexFloat32* src = Array<ComplexFloat32>(L);
  ComplexFloat32* dst = Array<ComplexFloat32>(L);
  fftwf_complex* in = fftwf_alloc_complex(L);
  fftwf_complex* out = fftwf_alloc_complex(L);
  const fftwf_plan plan = fftwf_plan_dft_1d(int(L), in, out, FFTW_FORWARD, PeerFlags);
  // Comes after planning, which overwrites in and out. One copy is enough, since an out-of-place
  // forward plan leaves its input intact.
  Copy(src, reinterpret_cast<ComplexFloat32*>(in), L);
  Compare("DFTSmallFwd" + std::to_string(L) + "_32fc", Timed([=] { DFTSmall<L, Forward, ComplexFloat32>(src, dst); }),
          "FFTW, no SIMD", Timed([=] { fftwf_execute(plan); }));
}

template <size_t L>
void Complex64() {
  const ComplexFloat64* src = Array<ComplexFloat64>(L);
  ComplexFloat64* dst = Array<ComplexFloat64>(L);
  fftw_complex* in = fftw_alloc_complex(L);
  fftw_complex* out = fftw_alloc_complex(L);
  const fftw_plan plan = fftw_plan_dft_1d(int(L), in, out, FFTW_FORWARD, PeerFlags);
  Copy(src, reinterpret_cast<ComplexFloat64*>(in), L);
  Compare("DFTSmallFwd" + std::to_string(L) + "_64fc", Timed([=] { DFTSmall<L, Forward, ComplexFloat64>(src, dst); }),
          "FFTW, no SIMD", Timed([=] { fftw_execute(plan); }));
}

template <size_t L>
void Real32() {
  const Float32* src = Array<Float32>(L);
  Float32* dst = Array<Float32>(L);
  float* in = fftwf_alloc_real(L);
  // The spectrum of real input is conjugate-symmetric, so FFTW stores only L / 2 + 1 bins: 9 for L
  // = 16, 8 for L = 15.
  fftwf_complex* out = fftwf_alloc_complex(L / 2 + 1);
  const fftwf_plan plan = fftwf_plan_dft_r2c_1d(int(L), in, out, PeerFlags);
  Copy(src, in, L);
  Compare("DFTSmallRealFwd" + std::to_string(L) + "_32f", Timed([=] { DFTSmallReal<L, Forward, Float32>(src, dst); }),
          "FFTW r2c, no SIMD", Timed([=] { fftwf_execute(plan); }));
}

}  // namespace

// The length is a template argument of the kernels, so a loop variable cannot supply it and each
// length needs its own line.
void AddCases() {
  Complex32<4>();
  Complex32<8>();
  Complex32<16>();
  Complex32<5>();
  Complex32<12>();
  Complex32<15>();
  Complex64<8>();
  Complex64<16>();
  Complex64<13>();
  Real32<8>();
  Real32<16>();
  Real32<15>();
}

}  // namespace vrks::bench

#include <fftw3.h>

#include "harness.h"

namespace vrks::bench {
namespace {

void DctForward() {
  constexpr int N = 1024;
  const Float32* src = Array<Float32>(N);
  Float32* dst = Array<Float32>(N);
  DCTContext* context = nullptr;
  vrksDCTFwdInitAlloc_32f(&context, N, 0);
  int bytes = 0;
  vrksDCTFwdGetBufSize_32f(context, &bytes);
  UInt8* work = Allocate<UInt8>(bytes);
  float* in = fftwf_alloc_real(N);
  float* out = fftwf_alloc_real(N);
  const fftwf_plan plan = fftwf_plan_r2r_1d(N, in, out, FFTW_REDFT10, FFTW_MEASURE | FFTW_NO_SIMD);
  Copy(src, in, N);
  Compare("DCTFwd_32f 1024", Timed([=] { vrksDCTFwd_32f(src, dst, context, work); }),  //
          "FFTW REDFT10, no SIMD", Timed([=] { fftwf_execute(plan); }));
}

void WaveletForward() {
  constexpr int Taps = 8;
  const Float32* src = Array<Float32>(Len);
  const Float32* taps = Array<Float32>(Taps, 2);
  Float32* low = Array<Float32>(Len / 2);
  Float32* high = Array<Float32>(Len / 2);
  WTFwdContext* context = nullptr;
  vrksWTFwdInitAlloc_32f(&context, taps, Taps, 0, taps, Taps, 0);
  // Both bands over the same samples, each output a sum of eight products in double.
  const auto scalar = [=] {
    const int outputs = Opaque(Len / 2);
    for (Float32* dst : {low, high}) {
      for (int t = Taps / 2; t < outputs; ++t) {
        Float64 sum = 0;
        for (int j = 0; j < Taps; ++j) sum += Float64(taps[j]) * Float64(src[2 * t - j]);
        dst[t] = Float32(sum);
      }
    }
  };
  Compare("WTFwd_32f 8 taps", Timed([=] { vrksWTFwd_32f(src, low, high, Len / 2, context); }),  //
          "scalar loop in double", Timed(scalar));
}

}  // namespace

void AddCases() {
  DctForward();
  WaveletForward();
}

}  // namespace vrks::bench

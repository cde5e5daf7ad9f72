#include <fftw3.h>

#include <algorithm>
#include <vector>

#include "harness.h"

namespace vrks::bench {
namespace {

/// The same convolution through FFTW: plans made on each call, as our FFT path builds its context on each call.
void FFTWConvolution(const Float32* a, int la, const Float32* b, int lb, Float32* y) {
  int n = 1;
  while (n < la + lb - 1) n *= 2;
  float* x = fftwf_alloc_real(size_t(2 * n));
  fftwf_complex* s = fftwf_alloc_complex(size_t(2 * (n / 2 + 1)));
  fftwf_plan forward = fftwf_plan_many_dft_r2c(1, &n, 2, x, nullptr, 1, n, s, nullptr, 1, n / 2 + 1, FFTW_ESTIMATE);
  fftwf_plan inverse = fftwf_plan_dft_c2r_1d(n, s, x, FFTW_ESTIMATE);
  std::fill(x, x + 2 * n, 0.0f);
  std::copy(a, a + la, x);
  std::copy(b, b + lb, x + n);
  fftwf_execute(forward);
  const float scale = 1.0f / float(n);
  for (int k = 0; k <= n / 2; ++k) {
    const float re = s[k][0] * s[n / 2 + 1 + k][0] - s[k][1] * s[n / 2 + 1 + k][1];
    const float im = s[k][0] * s[n / 2 + 1 + k][1] + s[k][1] * s[n / 2 + 1 + k][0];
    s[k][0] = re * scale;
    s[k][1] = im * scale;
  }
  fftwf_execute(inverse);
  std::copy(x, x + la + lb - 1, y);
  fftwf_destroy_plan(forward);
  fftwf_destroy_plan(inverse);
  fftwf_free(x);
  fftwf_free(s);
}

}  // namespace

void AddCases() {
  const Float32* x = Array<Float32>();
  const Float32* taps = Array<Float32>(20, 2);
  Float32* y = Allocate<Float32>(Len + 19);
  Compare("Conv_32f 4096 by 20", Timed([=] { vrksConv_32f(x, Len, taps, 20, y); }), "scalar loop", Timed([=] {
            const int len = Opaque(Len), n = Opaque(20);
            for (int i = 0; i < len + n - 1; ++i) y[i] = 0;
            for (int m = 0; m < n; ++m) {
              for (int j = 0; j < len; ++j) y[m + j] += taps[m] * x[j];
            }
            benchmark::DoNotOptimize(y[0]);
          }));

  Float32* median = Allocate<Float32>(Len);
  Compare("FilterMedian_32f mask 31", Timed([=] { vrksFilterMedian_32f(x, median, Len, 31); }),
          "std::nth_element per window", Timed([=] {
            const int len = Opaque(Len), half = Opaque(15);
            Float32 window[31];
            median[0] = x[0];
            median[len - 1] = x[len - 1];
            for (int i = 1; i < len - 1; ++i) {
              for (int k = 0; k < 2 * half + 1; ++k) window[k] = x[std::clamp(i - half + k, 0, len - 1)];
              std::nth_element(window, window + half, window + 2 * half + 1);
              median[i] = window[half];
            }
            benchmark::DoNotOptimize(median[1]);
          }));

  const Float32* other = Array<Float32>(Len, 5);
  Float32* lags = Allocate<Float32>(383);
  Compare("CrossCorr_32f 4096 by 4096, 383 lags", Timed([=] { vrksCrossCorr_32f(x, Len, other, Len, lags, 383, 0); }),
          "scalar loop", Timed([=] {
            const int len = Opaque(Len), n = Opaque(383);
            for (int k = 0; k < n; ++k) {
              Float64 sum = 0;
              for (int m = 0; m + k < len; ++m) sum += Float64(x[m]) * Float64(other[m + k]);
              lags[k] = Float32(sum);
            }
            benchmark::DoNotOptimize(lags[0]);
          }));

  // Equal lengths take one transform of the whole result: the time should grow as N log N.
  for (int n : {1 << 10, 1 << 13, 1 << 16, 1 << 19}) {
    const Float32* a = Array<Float32>(size_t(n), 3);
    const Float32* b = Array<Float32>(size_t(n), 4);
    Float32* c = Allocate<Float32>(2 * n - 1);
    Compare("Conv_32f " + std::to_string(n) + " by " + std::to_string(n), Timed([=] { vrksConv_32f(a, n, b, n, c); }),
            "FFTW r2c/c2r, estimated plans", Timed([=] { FFTWConvolution(a, n, b, n, c); }));
  }
}

}  // namespace vrks::bench

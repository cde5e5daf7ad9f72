/*
 * Pairs convolution, correlation, median-filter and resampling calls with a peer to time them
 * against: a scalar loop, FFTW, std::nth_element, or the same or a sibling call on other settings
 * or data. AddCases prepares arrays, work buffers and filter states first, then passes two
 * closures to Compare, so setup stays out of the timed bodies. The closures capture raw pointers
 * and lengths by value, so the arrays have to outlive them. Cases with NaN or infinity go through
 * specialCases, which asks a factory for a new closure, with its own arrays, for each side of a
 * pair.
 */
#include <fftw3.h>

#include <algorithm>
#include <vector>

#include "harness.h"

namespace vrks::bench {
namespace {

/// The same convolution through FFTW: plans made on each call, as our FFT path builds its context on each call.
void FFTWConvolution(const Float32* a, int la, const Float32* b, int lb, Float32* y) {
  // The smallest power of two that holds the whole result of la + lb - 1 samples, so the circular
  // convolution of the transform doesn't wrap onto itself. Two inputs of 1024 give 2047 samples
  // and n = 2048.
  int n = 1;
  while (n < la + lb - 1) n *= 2;
  // One block holds both padded inputs, the first at x and the second at x + n, which lets a
  // single batched plan transform the two.
  float* x = fftwf_alloc_real(size_t(2 * n));
  // A real transform of n samples yields n / 2 + 1 complex bins. The second spectrum follows the
  // first, at offset n / 2 + 1.
  fftwf_complex* s = fftwf_alloc_complex(size_t(2 * (n / 2 + 1)));
  // Two transforms of rank 1, n floats apart on input and n / 2 + 1 bins apart on output.
  // FFTW_ESTIMATE chooses a plan without timing trial transforms. The inputs are written after
  // planning, because planning may in general overwrite the arrays.
  fftwf_plan forward = fftwf_plan_many_dft_r2c(1, &n, 2, x, nullptr, 1, n, s, nullptr, 1, n / 2 + 1, FFTW_ESTIMATE);
  // The inverse covers just the first spectrum, where the product is formed, and writes over x. It
  // may destroy s, which isn't read afterwards.
  fftwf_plan inverse = fftwf_plan_dft_c2r_1d(n, s, x, FFTW_ESTIMATE);
  // Clears both halves, so the tail behind each input is zero padding.
  std::fill(x, x + 2 * n, 0.0f);
  std::copy(a, a + la, x);
  std::copy(b, b + lb, x + n);
  fftwf_execute(forward);
  // FFTW's transforms are unnormalised: forward then inverse multiplies the data by n, which this
  // factor takes back.
  const float scale = 1.0f / float(n);
  for (int k = 0; k <= n / 2; ++k) {
    // The product of bin k of both spectra. Both parts are computed before s[k] is overwritten,
    // since each needs the old real and imaginary values.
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

// These overloads map the element type to the typed call, so that the generic lambda in AddCases
// can use one name for all five types.
StatusCode Median(const Float32* src, Float32* dst, int len, int mask) {
  return vrksFilterMedian_32f(src, dst, len, mask);
}
StatusCode Median(const Float64* src, Float64* dst, int len, int mask) {
  return vrksFilterMedian_64f(src, dst, len, mask);
}
StatusCode Median(const Int32* src, Int32* dst, int len, int mask) { return vrksFilterMedian_32s(src, dst, len, mask); }
StatusCode Median(const Int16* src, Int16* dst, int len, int mask) { return vrksFilterMedian_16s(src, dst, len, mask); }
StatusCode Median(const UInt8* src, UInt8* dst, int len, int mask) { return vrksFilterMedian_8u(src, dst, len, mask); }

/// Data with a NaN or an infinity every `every` elements from every/2 on: none for every = 0.
template <class T>
T* WithSpecials(T* data, size_t count, size_t every, bool infinity) {
  // The test of `every` ends the loop at once for 0, where i would otherwise never advance. With
  // every = 64 and count = 4096 the places are 32, 96, 160 and so on, 64 in all. Returning data
  // lets a caller wrap the allocation.
  for (size_t i = every / 2; every && i < count; i += every) data[i] = infinity ? T(1) / T(0) : T(0) / T(0);
  return data;
}

}  // namespace

void AddCases() {
  const Float32* x = Array<Float32>();
  const Float32* taps = Array<Float32>(20, 2);
  // A full convolution with 20 taps has Len + 20 - 1 outputs.
  Float32* y = Allocate<Float32>(Len + 19);
  Compare("Conv_32f 4096 by 20", Timed([=] { vrksConv_32f(x, Len, taps, 20, y); }), "scalar loop", Timed([=] {
            const int len = Opaque(Len), n = Opaque(20);
            // The loops below add into y, so each run has to clear what the last one left.
            for (int i = 0; i < len + n - 1; ++i) y[i] = 0;
            for (int m = 0; m < n; ++m) {
              // With the taps outside, the inner loop updates successive outputs and doesn't carry
              // one running sum.
              for (int j = 0; j < len; ++j) y[m + j] += taps[m] * x[j];
            }
            benchmark::DoNotOptimize(y[0]);
          }));

  Float32* median = Allocate<Float32>(Len);
  Compare("FilterMedian_32f mask 31", Timed([=] { vrksFilterMedian_32f(x, median, Len, 31); }),
          "std::nth_element per window", Timed([=] {
            const int len = Opaque(Len), half = Opaque(15);
            Float32 window[31];
            // The first and last samples pass through unchanged, and the loop covers the places
            // between them.
            median[0] = x[0];
            median[len - 1] = x[len - 1];
            for (int i = 1; i < len - 1; ++i) {
              // Clamping the index repeats the end samples beyond the borders: at i = 1 with half
              // = 15, k = 0 gives -14, which reads x[0].
              for (int k = 0; k < 2 * half + 1; ++k) window[k] = x[std::clamp(i - half + k, 0, len - 1)];
              // Puts the middle of the 31 values at window[15] without a full sort. It reorders
              // the window, which is therefore filled anew for each output.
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
              // The product of two Float32 values is exact in Float64, and the sum is rounded to
              // single precision once, at the end.
              Float64 sum = 0;
              // Lag k pairs x[m] with other[m + k], so the sum loses one term per lag: the last
              // lag, 382, has len - 382 terms.
              for (int m = 0; m + k < len; ++m) sum += Float64(x[m]) * Float64(other[m + k]);
              lags[k] = Float32(sum);
            }
            benchmark::DoNotOptimize(lags[0]);
          }));

  // Windows of 7 to 15 against the comparison network of 5, per type.
  const auto medians = [&]<class T>(T, const char* type) {
    // The unnamed argument serves just to deduce T. Both sides of a pair read data and write out,
    // so they differ in the mask alone.
    const T* data = Array<T>(Len, 6);
    T* out = Allocate<T>(Len);
    for (int mask : {7, 9, 11, 13, 15}) {
      Compare(std::string("FilterMedian_") + type + " mask " + std::to_string(mask),
              Timed([=] { Median(data, out, Len, mask); }), "the same call at mask 5",
              Timed([=] { Median(data, out, Len, 5); }));
    }
  };
  medians(Float32{}, "32f");
  medians(Int32{}, "32s");
  medians(Int16{}, "16s");
  medians(UInt8{}, "8u");
  medians(Float64{}, "64f");
  // In place, where each chunk's window is a copy. A median filter only picks values of its input, so the data that
  // repeated calls leave behind stay finite and free of zeros.
  Float32* inPlace = Array<Float32>(Len, 6);
  // Each side filters its own buffer, as the result of one run is the input of the next. Both
  // start from the same values.
  Float32* inPlace5 = Array<Float32>(Len, 6);
  for (int mask : {7, 15}) {
    Compare("FilterMedian_32f_I mask " + std::to_string(mask),
            Timed([=] { vrksFilterMedian_32f_I(inPlace, Len, mask); }), "the same call at mask 5",
            Timed([=] { vrksFilterMedian_32f_I(inPlace5, Len, 5); }));
  }

  // The 16-bit convolution sums in single precision with exact products, as the Float32 one does with rounded ones.
  for (int n : {1, 2, 4, 8, 16, 32, 64, 75, 76, 128, 1024}) {
    const Int16* a16 = Array<Int16>(size_t(n), 7);
    const Int16* b16 = Array<Int16>(size_t(n), 8);
    const Float32* a = Array<Float32>(size_t(n), 7);
    const Float32* b = Array<Float32>(size_t(n), 8);
    // Room for the full result of n + n - 1 samples: 1 for n = 1, 2047 for n = 1024.
    Int16* c16 = Allocate<Int16>(2 * n - 1);
    Float32* c = Allocate<Float32>(2 * n - 1);
    const std::string size = std::to_string(n) + " by " + std::to_string(n);
    Compare("Conv_16s_Sfs " + size, Timed([=] { vrksConv_16s_Sfs(a16, n, b16, n, c16, 8); }), "Conv_32f " + size,
            Timed([=] { vrksConv_32f(a, n, b, n, c); }));
  }
  // 12-bit data, whose products are exact in single precision.
  for (int n : {4, 8, 16, 32, 64, 75}) {
    Int16* a16 = Array<Int16>(size_t(n), 7);
    Int16* b16 = Array<Int16>(size_t(n), 8);
    // The shift maps the Int16 range to -2048..2047, so a product is at most 2^22 in magnitude and
    // fits the 24-bit significand of a float. It's done once, before the cases are made.
    for (int k = 0; k < n; ++k) a16[k] = Int16(a16[k] >> 4), b16[k] = Int16(b16[k] >> 4);
    const Float32* a = Array<Float32>(size_t(n), 7);
    const Float32* b = Array<Float32>(size_t(n), 8);
    Int16* c16 = Allocate<Int16>(2 * n - 1);
    Float32* c = Allocate<Float32>(2 * n - 1);
    const std::string size = std::to_string(n) + " by " + std::to_string(n);
    Compare("Conv_16s_Sfs " + size + ", 12-bit data", Timed([=] { vrksConv_16s_Sfs(a16, n, b16, n, c16, 8); }),
            "Conv_32f " + size, Timed([=] { vrksConv_32f(a, n, b, n, c); }));
  }

  // A NaN or an infinity in the data, once or 1 in 64, against the same call on finite data.
  struct Special {
    // Distance between special values; the finite side is requested with 0.
    size_t every;
    bool infinity;
    const char* label;
  };
  const auto specialCases = [&](const std::string& name, auto call) {
    // 2^40 exceeds the array lengths used here. The factories limit it to the length, which leaves
    // one NaN in the middle: for 4096 elements the index is 2048, and the next, 6144, is past the
    // end.
    for (const Special s : {Special{size_t(1) << 40, false, "one NaN"}, Special{64, false, "1 in 64 NaN"},
                            Special{64, true, "1 in 64 inf"}}) {
      // The finite baseline is built again for each kind of special value.
      Compare(name + ", " + s.label, call(s.every, s.infinity), name + ", finite", call(size_t(0), false));
    }
  };
  for (const auto& [n1, n2] : {std::pair{64, 64}, std::pair{4096, 20}, std::pair{1024, 1024}}) {
    const std::string size = std::to_string(n1) + " by " + std::to_string(n2);
    // Works in two steps: the outer call fixes the element type and the function, and the inner
    // one, which specialCases calls, allocates the data and returns the timed closure.
    const auto conv = [=]<class T>(T, auto function) {
      return [=](size_t every, bool inf) {
        // For n1 = 64 both spacings come to 64, so there is a single special value, at index 32.
        T* a = WithSpecials(Array<T>(size_t(n1), 9), size_t(n1), std::min(every, size_t(n1)), inf);
        const T* b = Array<T>(size_t(n2), 10);
        T* c = Allocate<T>(n1 + n2 - 1);
        return Timed([=] { function(a, n1, b, n2, c); });
      };
    };
    specialCases("Conv_64f " + size, conv(Float64{}, vrksConv_64f));
    specialCases("Conv_32f " + size, conv(Float32{}, vrksConv_32f));
  }
  specialCases("CrossCorr_64f 4096 by 4096, 383 lags", [=](size_t every, bool inf) {
    Float64* a = Array<Float64>(Len, 9);
    WithSpecials(a, size_t(Len), std::min(every, size_t(Len)), inf);
    const Float64* b = Array<Float64>(Len, 10);
    Float64* c = Allocate<Float64>(383);
    return Timed([=] { vrksCrossCorr_64f(a, Len, b, Len, c, 383, 0); });
  });
  specialCases("AutoCorr_64f 4096, 64 lags", [=](size_t every, bool inf) {
    Float64* a = Array<Float64>(Len, 9);
    WithSpecials(a, size_t(Len), std::min(every, size_t(Len)), inf);
    Float64* c = Allocate<Float64>(64);
    return Timed([=] { vrksAutoCorr_64f(a, Len, c, 64); });
  });

  specialCases("FilterMedian_32f mask 15", [=](size_t every, bool inf) {
    Float32* a = WithSpecials(Array<Float32>(Len, 9), size_t(Len), std::min(every, size_t(Len)), inf);
    Float32* c = Allocate<Float32>(Len);
    return Timed([=] { vrksFilterMedian_32f(a, c, Len, 15); });
  });
  specialCases("Convolve_64f 1024 by 1024, FFT", [=](size_t every, bool inf) {
    Float64* a = WithSpecials(Array<Float64>(1024, 9), 1024, std::min(every, size_t(1024)), inf);
    const Float64* b = Array<Float64>(1024, 10);
    Float64* c = Allocate<Float64>(2047);
    int bytes = 0;
    // The size query takes the same lengths, type and algorithm as the timed call, since the
    // buffer is made to its answer.
    vrksConvolveGetBufferSize(1024, 1024, DataType64f, AlgorithmFFT, &bytes);
    UInt8* buffer = Allocate<UInt8>(bytes);
    return Timed([=] { vrksConvolve_64f(a, 1024, b, 1024, c, AlgorithmFFT, buffer); });
  });
  specialCases("CrossCorr_64fc 1024 by 1024, 2047 lags", [=](size_t every, bool inf) {
    ComplexFloat64* a = Array<ComplexFloat64>(1024, 9);
    // The complex array is treated as 2048 reals. Starting at 32 in steps of 64 gives even
    // indices, so the special values land in real parts, in one of 32 complex elements.
    WithSpecials(&a[0].re, 2048, std::min(every, size_t(2048)), inf);
    const ComplexFloat64* b = Array<ComplexFloat64>(1024, 10);
    ComplexFloat64* c = Allocate<ComplexFloat64>(2047);
    // Lags -1023 to 1023, the 2047 at which two signals of 1024 overlap.
    return Timed([=] { vrksCrossCorr_64fc(a, 1024, b, 1024, c, 2047, -1023); });
  });
  specialCases("CrossCorrNorm_64f 4096 by 4096, 383 lags, FFT", [=](size_t every, bool inf) {
    Float64* a = WithSpecials(Array<Float64>(Len, 9), size_t(Len), std::min(every, size_t(Len)), inf);
    const Float64* b = Array<Float64>(Len, 10);
    Float64* c = Allocate<Float64>(383);
    int bytes = 0;
    vrksCrossCorrNormGetBufferSize(Len, Len, 383, 0, DataType64f, AlgorithmFFT, &bytes);
    UInt8* buffer = Allocate<UInt8>(bytes);
    return Timed([=] { vrksCrossCorrNorm_64f(a, Len, b, Len, c, 383, 0, AlgorithmFFT, buffer); });
  });
  specialCases("AutoCorrNorm_64f 4096, 64 lags, FFT", [=](size_t every, bool inf) {
    Float64* a = WithSpecials(Array<Float64>(Len, 9), size_t(Len), std::min(every, size_t(Len)), inf);
    Float64* c = Allocate<Float64>(64);
    int bytes = 0;
    vrksAutoCorrNormGetBufferSize(Len, 64, DataType64f, AlgorithmFFT, &bytes);
    UInt8* buffer = Allocate<UInt8>(bytes);
    return Timed([=] { vrksAutoCorrNorm_64f(a, Len, c, 64, AlgorithmFFT, buffer); });
  });
  specialCases("AutoCorr_64fc 4096, 64 lags", [=](size_t every, bool inf) {
    ComplexFloat64* a = Array<ComplexFloat64>(Len, 9);
    WithSpecials(&a[0].re, size_t(2 * Len), std::min(every, size_t(2 * Len)), inf);
    ComplexFloat64* c = Allocate<ComplexFloat64>(64);
    return Timed([=] { vrksAutoCorr_64fc(a, Len, c, 64); });
  });
  specialCases("ConvBiased_32f 4096 by 31", [=](size_t every, bool inf) {
    Float32* a = WithSpecials(Array<Float32>(Len, 9), size_t(Len), std::min(every, size_t(Len)), inf);
    const Float32* b = Array<Float32>(31 + Len, 10);
    Float32* c = Allocate<Float32>(Len);
    // The special values go into the second operand, the long one; the 31 elements of b stay
    // finite.
    return Timed([=] { vrksConvBiased_32f(b, 31, a, Len, c, Len - 40, 30); });
  });
  // The resamplers read a margin on either side of the samples.
  specialCases("ResamplePolyphase_32f 4096 by 0.75", [=](size_t every, bool inf) {
    // The array has 128 extra samples at either end, and the timed call starts at a + 128.
    // Limiting the spacing to Len still leaves one NaN, at index 2048 of 4352.
    Float32* a = WithSpecials(Array<Float32>(Len + 256, 9), size_t(Len + 256), std::min(every, size_t(Len)), inf);
    Float32* c = Allocate<Float32>(2 * Len);
    int bytes = 0;
    // The size query comes first, then the allocation, then the initialisation in that memory; the
    // query and the initialisation have to agree on 8 and 64.
    vrksResamplePolyphaseGetSize_32f(8, 64, &bytes, 0);
    auto* state = reinterpret_cast<ResamplePolyphaseState*>(Allocate<UInt8>(bytes));
    vrksResamplePolyphaseInit_32f(8, 64, 0.95f, 9, state, 0);
    return Timed([=] {
      // Both are passed by address, so they are set inside the timed body and each run starts from
      // the same time.
      Float64 time = 8;
      int outLen = 0;
      vrksResamplePolyphase_32f(a + 128, Len - 32, c, 0.75, 1, &time, &outLen, state);
    });
  });
  specialCases("ResamplePolyphaseFixed_32f 4096, 3 to 2", [=](size_t every, bool inf) {
    Float32* a = WithSpecials(Array<Float32>(Len + 256, 9), size_t(Len + 256), std::min(every, size_t(Len)), inf);
    Float32* c = Allocate<Float32>(2 * Len);
    int bytes = 0, filterLen = 0, height = 0;
    vrksResamplePolyphaseFixedGetSize_32f(3, 2, 32, &bytes, &filterLen, &height, 0);
    auto* state = reinterpret_cast<ResamplePolyphaseFixedState*>(Allocate<UInt8>(bytes));
    vrksResamplePolyphaseFixedInit_32f(3, 2, 32, 0.95f, 9, state, 0);
    return Timed([=] {
      // Set on each run for the same reason as in the case above.
      Float64 time = 64;
      int outLen = 0;
      vrksResamplePolyphaseFixed_32f(a + 128, Len - 128, c, 1, &time, &outLen, state);
    });
  });

  // Equal lengths take one transform of the whole result: the time should grow as N log N.
  for (int n : {1 << 10, 1 << 13, 1 << 16, 1 << 19}) {
    const Float32* a = Array<Float32>(size_t(n), 3);
    const Float32* b = Array<Float32>(size_t(n), 4);
    Float32* c = Allocate<Float32>(2 * n - 1);
    // The peer's time includes allocation and planning on each run. For n = 2^19 it transforms
    // 2^20 points.
    Compare("Conv_32f " + std::to_string(n) + " by " + std::to_string(n), Timed([=] { vrksConv_32f(a, n, b, n, c); }),
            "FFTW r2c/c2r, estimated plans", Timed([=] { FFTWConvolution(a, n, b, n, c); }));
  }
}

}  // namespace vrks::bench

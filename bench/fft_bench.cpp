/*
 * Times the power-of-two FFTs. The floating-point complex transforms run against FFTW with and
 * without its vector code, the real one against the library's own complex transform, and the
 * 16-bit kinds against a detour through Float32. Each helper returns a Side that sets up its
 * context or plan, arrays and buffers when called and then gives Time the work to measure.
 * AddCases registers the 16-bit pairs first, then the floating-point ones.
 */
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
    // The size call fills all three, but only work is used here, because initAlloc allocates the
    // context itself.
    int spec, init, work;
    // Takes the same order and flag as initAlloc below, so that the work size fits the context.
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
    // Has to precede the copy of the noise, because measuring overwrites both arrays. The plan
    // remembers the arrays, so fftwf_execute needs no other argument.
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

// The 16-bit kinds against what a caller would write instead: convert to Float32, the Float32 transform of the same
// order and flag, and the conversion back with rounding to nearest and the same scale factor.

/// One side: `run` gets the source, the destination, the context, the work buffer and room for 2N + 2 floats.
template <class Context, class GetSize, class InitAlloc, class Run>
Side Sixteen(int order, int flag, GetSize getSize, InitAlloc initAlloc, Run run) {
  return [=](benchmark::State& state) {
    const size_t n = size_t{1} << order;
    Context* context = nullptr;
    int spec, init, work;
    getSize(order, flag, 0, &spec, &init, &work);
    initAlloc(&context, order, flag, 0);
    // Large enough for each layout in use: 2N values for complex data and N + 2 for CCS. At order
    // 4 that is 34 values, against needs of 32 and 18.
    const Int16* src = Array<Int16>(2 * n + 2);
    Int16* dst = Array<Int16>(2 * n + 2);
    // Scratch for the Float32 detour. The 16-bit transforms are handed it as well and ignore it.
    Float32* values = Allocate<Float32>(2 * n + 2);
    UInt8* buffer = Allocate<UInt8>(work > 0 ? size_t(work) : 1);
    Time(state, [=] { run(src, dst, context, buffer, values); });
  };
}

/// The same job on floats: `count` converted values (2N complex parts, N or N + 2 real ones) in and out.
template <class Context, class GetSize, class InitAlloc, class Run>
Side ConvertedFloat(int order, int flag, int count, GetSize getSize, InitAlloc initAlloc, Run run) {
  return Sixteen<Context>(order, flag, getSize, initAlloc,
                          [=](const Int16* src, Int16* dst, const Context* context, UInt8* buffer, Float32* values) {
                            // Refills `values` on every call. The transform works in place, so
                            // without this the next call would start from the previous result.
                            vrksConvert_16s32f(src, values, count);
                            run(values, context, buffer);
                            // The scale factor 0 matches the one given to the 16-bit transforms;
                            // normalisation is left to `flag`, which went into the context.
                            vrksConvert_32f16s_Sfs(values, dst, count, RoundNearestEven, 0);
                          });
}

// Registers ten comparisons per order. Three lambdas build the Float32 side for interleaved, split
// and real data, and three more pair such a side with the matching 16-bit transform and pass both
// to Compare.
void AddSixteenBitCases() {
  using C16 = ComplexInt16;
  using C32 = ComplexFloat32;
  // Lengths from 16 to 4096.
  for (int order = 4; order <= 12; ++order) {
    const int n = 1 << order;
    const std::string suffix = "/order:" + std::to_string(order);
    // The helper lambdas may capture by reference because they are called only within this
    // iteration. The closures they return live on in a Side, so those capture by value.
    const auto complexFloat = [&](int flag, auto transform) {
      return ConvertedFloat<FFTContext_C_32fc>(order, flag, 2 * n, vrksFFTGetSize_C_32fc, vrksFFTInitAlloc_C_32fc,
                                               [=](Float32* v, const FFTContext_C_32fc* c, UInt8* b) {
                                                 // The same pointer is source and destination. N
                                                 // complex values are 2N floats, hence the count of 2
                                                 // * n above.
                                                 transform(reinterpret_cast<C32*>(v), reinterpret_cast<C32*>(v), c, b);
                                               });
    };
    // Real parts fill the first N floats and imaginary parts the next N, the layout that `split`
    // uses for the 16-bit side, so one conversion of 2N values covers both halves.
    const auto splitFloat = [&](int flag, auto transform) {
      return ConvertedFloat<FFTContext_C_32f>(
          order, flag, 2 * n, vrksFFTGetSize_C_32f, vrksFFTInitAlloc_C_32f,
          [=](Float32* v, const FFTContext_C_32f* c, UInt8* b) { transform(v, v + n, v, v + n, c, b); });
    };
    // `values` is the count for both conversions, so it has to cover the longer of the input and
    // the output.
    const auto realFloat = [&](int flag, int values, auto transform) {
      return ConvertedFloat<FFTContext_R_32f>(
          order, flag, values, vrksFFTGetSize_R_32f, vrksFFTInitAlloc_R_32f,
          [=](Float32* v, const FFTContext_R_32f* c, UInt8* b) { transform(v, v, c, b); });
    };
    const std::string peer = "Convert + Float32 FFT + Convert";
    const auto interleaved = [&](const std::string& name, int flag, auto ours, auto theirs) {
      Compare(name + suffix,
              Sixteen<FFTContext_C_16sc>(order, flag, vrksFFTGetSize_C_16sc, vrksFFTInitAlloc_C_16sc,
                                         [=](const Int16* s, Int16* d, const FFTContext_C_16sc* c, UInt8* b, Float32*) {
                                           // The 0 is the scale factor, as in the conversion back
                                           // to Int16 on the other side.
                                           ours(reinterpret_cast<const C16*>(s), reinterpret_cast<C16*>(d), c, 0, b);
                                         }),
              peer, complexFloat(flag, theirs));
    };
    const auto split = [&](const std::string& name, int flag, auto ours, auto theirs) {
      Compare(name + suffix,
              Sixteen<FFTContext_C_16s>(order, flag, vrksFFTGetSize_C_16s, vrksFFTInitAlloc_C_16s,
                                        [=](const Int16* s, Int16* d, const FFTContext_C_16s* c, UInt8* b, Float32*) {
                                          ours(s, s + n, d, d + n, c, 0, b);
                                        }),
              peer, splitFloat(flag, theirs));
    };
    const auto real = [&](const std::string& name, int flag, int values, auto ours, auto theirs) {
      Compare(name + suffix,
              Sixteen<FFTContext_R_16s>(order, flag, vrksFFTGetSize_R_16s, vrksFFTInitAlloc_R_16s,
                                        [=](const Int16* s, Int16* d, const FFTContext_R_16s* c, UInt8* b, Float32*) {
                                          ours(s, d, c, 0, b);
                                        }),
              peer, realFloat(flag, values, theirs));
    };
    // Each row gives one flag to both sides, so the two transforms normalise alike. The transform
    // pairs must agree in direction and packing, or the times would be for different jobs.
    interleaved("FFTFwd_CToC_16sc_Sfs", NormForwardByN, vrksFFTFwd_CToC_16sc_Sfs, vrksFFTFwd_CToC_32fc);
    interleaved("FFTInv_CToC_16sc_Sfs", NormInverseByN, vrksFFTInv_CToC_16sc_Sfs, vrksFFTInv_CToC_32fc);
    split("FFTFwd_CToC_16s_Sfs", NormForwardByN, vrksFFTFwd_CToC_16s_Sfs, vrksFFTFwd_CToC_32f);
    split("FFTInv_CToC_16s_Sfs", NormInverseByN, vrksFFTInv_CToC_16s_Sfs, vrksFFTInv_CToC_32f);
    real("FFTFwd_RToPerm_16s_Sfs", NormForwardByN, n, vrksFFTFwd_RToPerm_16s_Sfs, vrksFFTFwd_RToPerm_32f);
    real("FFTFwd_RToPack_16s_Sfs", NormForwardByN, n, vrksFFTFwd_RToPack_16s_Sfs, vrksFFTFwd_RToPack_32f);
    // CCS stores N / 2 + 1 complex bins, which is N + 2 values: 18 at order 4. The time-domain
    // side has just N values, but the shared count converts N + 2 there too, within the room that
    // Sixteen allocates.
    real("FFTFwd_RToCCS_16s_Sfs", NormForwardByN, n + 2, vrksFFTFwd_RToCCS_16s_Sfs, vrksFFTFwd_RToCCS_32f);
    real("FFTInv_PermToR_16s_Sfs", NormInverseByN, n, vrksFFTInv_PermToR_16s_Sfs, vrksFFTInv_PermToR_32f);
    real("FFTInv_PackToR_16s_Sfs", NormInverseByN, n, vrksFFTInv_PackToR_16s_Sfs, vrksFFTInv_PackToR_32f);
    real("FFTInv_CCSToR_16s_Sfs", NormInverseByN, n + 2, vrksFFTInv_CCSToR_16s_Sfs, vrksFFTInv_CCSToR_32f);
  }
}

}  // namespace

void AddCases() {
  AddSixteenBitCases();
  // Lengths from 256 to 65536.
  for (int order = 8; order <= 16; ++order) {
    const std::string suffix = "/order:" + std::to_string(order);
    Compare("FFTFwd_CToC_32fc" + suffix,
            Ours<ComplexFloat32, FFTContext_C_32fc>(order, vrksFFTGetSize_C_32fc, vrksFFTInitAlloc_C_32fc,
                                                    vrksFFTFwd_CToC_32fc),
            "FFTW, no SIMD", Fftw32(order, FFTW_NO_SIMD));
    // Same name and same transform as the case above; the peer's label tells the two apart.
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
    // The peer is the library's own transform of N complex values, twice as much input as N reals,
    // so the ratio shows how much the real transform gains from having half the data.
    Compare(
        "FFTFwd_RToPerm_32f" + suffix,
        Ours<Float32, FFTContext_R_32f>(order, vrksFFTGetSize_R_32f, vrksFFTInitAlloc_R_32f, vrksFFTFwd_RToPerm_32f),
        "our complex transform of the same order",
        Ours<ComplexFloat32, FFTContext_C_32fc>(order, vrksFFTGetSize_C_32fc, vrksFFTInitAlloc_C_32fc,
                                                vrksFFTFwd_CToC_32fc));
  }
}

}  // namespace vrks::bench

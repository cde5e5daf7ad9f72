#include <algorithm>
#include <vector>

#include "harness.h"

// The peer's SSE2 kernel itself, and the kernel that its dispatcher picks for this processor.
#ifndef LV_HAVE_SSE2
#define LV_HAVE_SSE2
#endif
#include <volk/volk.h>
#include <volk/volk_32f_s32f_convert_16i.h>

void vrks::bench::AddCases() {
  const Int16* shorts = Array<Int16>();
  Float32* floats = Array<Float32>();
  Compare("Convert_16s32f", Timed([=] { vrksConvert_16s32f(shorts, floats, Len); }),  //
          "scalar loop", Timed([=] {
            const int n = Opaque(Len);
            for (int i = 0; i < n; ++i) floats[i] = shorts[i];
          }));

  // Samples that fill the 16-bit range once scaled by 2^15.
  const Float32* samples = Array<Float32>();
  Int16* out = Array<Int16>();
  Compare("Convert_32f16s_Sfs mode 1", Timed([=] { vrksConvert_32f16s_Sfs(samples, out, Len, RoundNearestEven, -15); }),
          "volk_32f_s32f_convert_16i_a_sse2",
          Timed([=] { volk_32f_s32f_convert_16i_a_sse2(out, samples, 32768.0f, unsigned(Opaque(Len))); }));
  Compare("Convert_32f16s_Sfs mode 1", Timed([=] { vrksConvert_32f16s_Sfs(samples, out, Len, RoundNearestEven, -15); }),
          "volk_32f_s32f_convert_16i",
          Timed([=] { volk_32f_s32f_convert_16i(out, samples, 32768.0f, unsigned(Opaque(Len))); }));

  // The phase in single precision against the double one, on the same values.
  const ComplexFloat32* pairs = Array<ComplexFloat32>();
  ComplexFloat64* widePairs = Array<ComplexFloat64>();
  for (int i = 0; i < Len; ++i) widePairs[i] = {pairs[i].re, pairs[i].im};
  Float32* phases = Array<Float32>();
  Float64* widePhases = Array<Float64>();
  Compare("Phase_32fc", Timed([=] { vrksPhase_32fc(pairs, phases, Len); }),  //
          "Phase_64fc", Timed([=] { vrksPhase_64fc(widePairs, widePhases, Len); }));

  constexpr int SortLen = 100000;
  const Float32* unsorted = Array<Float32>(SortLen);
  Float32* keys = Array<Float32>(SortLen);
  UInt8* buffer = Array<UInt8>(SortLen * sizeof(Float32));
  const auto sortCase = [=](auto sort) {
    return [=](benchmark::State& state) {
      for (auto _ : state) {
        state.PauseTiming();
        Copy(unsorted, keys, SortLen);
        state.ResumeTiming();
        sort();
        benchmark::ClobberMemory();
      }
    };
  };
  Compare("SortRadixAscend_32f_I 100000", sortCase([=] { vrksSortRadixAscend_32f_I(keys, buffer, SortLen); }),
          "std::sort", sortCase([=] { std::sort(keys, keys + Opaque(SortLen)); }));
}

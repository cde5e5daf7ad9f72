/*
 * Sets library DCT, wavelet and integer Haar transforms against FFTW, a scalar loop, SSE2 loops or
 * the library's own 16-bit Haar form. Buffers, contexts and plans are made before the lambdas that
 * use them, so set-up stays outside the callables given to Timed. AddCases runs the groups in
 * turn.
 */
#include <fftw3.h>

#include "harness.h"
#include "sse2_peers.h"

namespace vrks::bench {
namespace {

void DctForward() {
  constexpr int N = 1024;
  const Float32* src = Array<Float32>(N);
  Float32* dst = Array<Float32>(N);
  DCTContext* context = nullptr;
  vrksDCTFwdInitAlloc_32f(&context, N, 0);
  int bytes = 0;
  // The work size is read from the context, so the context has to be initialised first.
  vrksDCTFwdGetBufSize_32f(context, &bytes);
  UInt8* work = Allocate<UInt8>(bytes);
  float* in = fftwf_alloc_real(N);
  float* out = fftwf_alloc_real(N);
  const fftwf_plan plan = fftwf_plan_r2r_1d(N, in, out, FFTW_REDFT10, FFTW_MEASURE | FFTW_NO_SIMD);
  // The copy must follow planning, because FFTW_MEASURE overwrites both arrays while it tries out
  // plans.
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
      // Starting at Taps / 2 keeps every read inside src: t = 4 reads src[8] down to src[1],
      // whereas t = 3 would reach src[-1]. Outputs 0 to 3 of each band are not written here.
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

/// The integer Haar forms at 0, a positive scale factor, -1, and where every result is 0 or saturated: Int8 and Int16
/// against plain SSE2 loops of the same bits, Int32 and Int64 against the Int16 form on as many bytes.
template <class T, class Fwd, class Inv>
void HaarInteger(const std::string& type, Fwd fwd, Inv inv) {
  const T* src = Array<T>(Len);
  T* low = Array<T>(Len / 2);
  T* high = Array<T>(Len / 2);
  T* dst = Array<T>(Len);
  // Int16 elements filling the same bytes as Len values of T: 2 * Len for Int32, 4 * Len for
  // Int64.
  constexpr int Shorts = Len * int(sizeof(T)) / 2;
  const Int16* shorts = Array<Int16>(Shorts);
  Int16* shortLow = Array<Int16>(Shorts / 2);
  Int16* shortHigh = Array<Int16>(Shorts / 2);
  Int16* shortDst = Array<Int16>(Shorts);
  for (const int sf : {0, 1, 3, -1, -8, 100, -100}) {
    const std::string at = ", sf " + std::to_string(sf);
    const Side forward = Timed([=] { fwd(src, Len, low, high, sf); });
    // The two halves of src stand in as the low and high bands, so the inverse doesn't depend on
    // forward having filled its outputs.
    const Side inverse = Timed([=] { inv(src, src + Len / 2, dst, Len, sf); });
    // Being constexpr, the branch instantiates Haar<T> for the one- and two-byte types only.
    if constexpr (sizeof(T) <= 2) {
      // The library call takes the full sample count Len, while the SSE2 loop takes Len / 2, the
      // length of one band.
      Compare("WTHaarFwd_" + type + "_Sfs" + at, forward, "SSE2 loop",
              Timed([=] { Haar<T>::Forward(src, low, high, Len / 2, sf); }));
      Compare("WTHaarInv_" + type + "_Sfs" + at, inverse, "SSE2 loop",
              Timed([=] { Haar<T>::Inverse(src, src + Len / 2, dst, Len / 2, sf); }));
    } else {
      const std::string peer = "WTHaar_16s_Sfs on as many bytes";
      Compare("WTHaarFwd_" + type + "_Sfs" + at, forward, peer,
              Timed([=] { vrksWTHaarFwd_16s_Sfs(shorts, Shorts, shortLow, shortHigh, sf); }));
      Compare("WTHaarInv_" + type + "_Sfs" + at, inverse, peer,
              Timed([=] { vrksWTHaarInv_16s_Sfs(shorts, shorts + Shorts / 2, shortDst, Shorts, sf); }));
    }
  }
}

}  // namespace

void AddCases() {
  DctForward();
  WaveletForward();
  // T is given explicitly and sizes the buffers; the function types are deduced. Label, T and both
  // functions must change together.
  HaarInteger<Int8>("8s", vrksWTHaarFwd_8s_Sfs, vrksWTHaarInv_8s_Sfs);
  HaarInteger<Int16>("16s", vrksWTHaarFwd_16s_Sfs, vrksWTHaarInv_16s_Sfs);
  HaarInteger<Int32>("32s", vrksWTHaarFwd_32s_Sfs, vrksWTHaarInv_32s_Sfs);
  HaarInteger<Int64>("64s", vrksWTHaarFwd_64s_Sfs, vrksWTHaarInv_64s_Sfs);
}

}  // namespace vrks::bench

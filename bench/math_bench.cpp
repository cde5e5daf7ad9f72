#include <cmath>

#include "harness.h"

namespace vrks::bench {
namespace {

/// An array of noise scaled by `scale`, its absolute value if `positive`.
template <class T>
T* Scaled(T scale, bool positive = false) {
  T* array = Array<T>();
  for (int i = 0; i < Len; ++i) array[i] = (positive ? std::fabs(array[i]) : array[i]) * scale;
  return array;
}

}  // namespace

void AddCases() {
  {
    const Float32* src = Scaled<Float32>(1000, true);
    Float32* dst = Array<Float32>();
    Compare("Sqrt_32f", Timed([=] { vrksSqrt_32f(src, dst, Len); }),  //
            "scalar loop", Timed([=] {
              for (int i = 0, n = Opaque(Len); i < n; ++i) dst[i] = std::sqrt(src[i]);
            }));
  }
  {
    const Float64* src = Scaled<Float64>(50);
    Float64* dst = Array<Float64>();
    Compare("Exp_64f", Timed([=] { vrksExp_64f(src, dst, Len); }),  //
            "loop over C exp", Timed([=] {
              for (int i = 0, n = Opaque(Len); i < n; ++i) dst[i] = std::exp(src[i]);
            }));
  }
  {
    const Float32* src = Scaled<Float32>(10);
    Float32* dst = Array<Float32>();
    Compare("Arctan_32f", Timed([=] { vrksArctan_32f(src, dst, Len); }),  //
            "loop over C atan (double)", Timed([=] {
              for (int i = 0, n = Opaque(Len); i < n; ++i) dst[i] = Float32(std::atan(Float64(src[i])));
            }));
  }
}

}  // namespace vrks::bench

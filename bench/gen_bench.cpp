/*
 * Times a Hann window and a cosine tone against loops that call std::cos per sample.
 */
#include <cmath>

#include "harness.h"

void vrks::bench::AddCases() {
  const Float32* src = Array<Float32>();
  Float32* dst = Array<Float32>();
  constexpr Float64 TwoPi = 6.283185307179586;
  Compare("WinHann_32f", Timed([=] { vrksWinHann_32f(src, dst, Len); }),  //
          "scalar loop calling cos", Timed([=] {
            const int len = Opaque(Len);
            // Dividing by len - 1 brings the window back to zero at the last sample.
            for (int n = 0; n < len; ++n) dst[n] = Float32(src[n] * (0.5 - 0.5 * std::cos(TwoPi * n / (len - 1))));
          }));
  Compare("Tone_Direct_32f", Timed([=] {
            // Set inside the work, so that each call starts at 0.5, the phase the peer's loop
            // adds.
            Float32 phase = 0.5f;
            vrksTone_Direct_32f(dst, Len, 1.0f, 0.0123f, &phase, 0);
          }),
          "scalar loop calling cos", Timed([=] {
            const int len = Opaque(Len);
            const Float64 w = TwoPi * Opaque(0.0123f);
            for (int n = 0; n < len; ++n) dst[n] = Float32(std::cos(w * n + 0.5));
          }));
}

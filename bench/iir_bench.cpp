#include <liquid/liquid.h>

#include "harness.h"

void vrks::bench::AddCases() {
  // Four sections of a stable low-pass cascade: b0, b1, b2, a0, a1, a2 each.
  static const Float32 sections[4][6] = {{0.02f, 0.04f, 0.02f, 1, -1.56f, 0.64f},
                                         {1, 2, 1, 1, -1.4f, 0.53f},
                                         {1, 2, 1, 1, -1.3f, 0.45f},
                                         {1, 2, 1, 1, -1.2f, 0.38f}};
  const Float32* src = Array<Float32>();
  Float32* dst = Array<Float32>();

  Compare(
      "IIR_32f, 4 biquads",
      [=](benchmark::State& state) {
        UInt8* block = Allocate<UInt8>(512);
        IIRState* iir = nullptr;
        vrksIIRInit_BiQuad_32f(&iir, &sections[0][0], 4, nullptr, block);
        Time(state, [=] { vrksIIR_32f(src, dst, Len, iir); });
        vrkFree(block);
      },
      "liquid iirfilt_rrrf (sos)",
      [=](benchmark::State& state) {
        float b[12], a[12];
        for (int s = 0; s < 4; ++s) {
          for (int k = 0; k < 3; ++k) {
            b[3 * s + k] = sections[s][k];
            a[3 * s + k] = sections[s][3 + k];
          }
        }
        iirfilt_rrrf filter = iirfilt_rrrf_create_sos(b, a, 4);
        Time(state, [=] { iirfilt_rrrf_execute_block(filter, const_cast<float*>(src), Opaque(unsigned(Len)), dst); });
        iirfilt_rrrf_destroy(filter);
      });
}

#include <liquid/liquid.h>

#include "harness.h"

namespace {

void FilterCase(int taps) {
  using namespace vrks::bench;
  const Float32* x = Array<Float32>();
  Float32* y = Array<Float32>(Len, 2);
  const Float32* h = Array<Float32>(size_t(taps), 3);
  FIRState* state = nullptr;
  vrksFIRInitAlloc_32f(&state, h, taps, nullptr);
  firfilt_rrrf peer = firfilt_rrrf_create(const_cast<Float32*>(h), unsigned(taps));
  Compare("FIR_32f, " + std::to_string(taps) + " taps", Timed([=] { vrksFIR_32f(x, y, Len, state); }),
          "liquid-dsp firfilt_rrrf", Timed([=] { firfilt_rrrf_execute_block(peer, const_cast<Float32*>(x), Len, y); }));
}

/// 16-bit taps and data with 32 taps against a plain loop of the same arithmetic.
void Int16Case() {
  using namespace vrks::bench;
  constexpr int Taps = 32;
  const Int16* x = Array<Int16>(Len + Taps);
  Int16* y = Array<Int16>(Len, 2);
  Int16* h = Array<Int16>(Taps, 3);
  for (int j = 0; j < Taps; ++j) h[j] = Int16(h[j] / 2);
  FIRState* state = nullptr;
  vrksFIRInitAlloc_16s(&state, h, Taps, 0, nullptr);
  Compare("FIR_16s_Sfs, 32 taps", Timed([=] { vrksFIR_16s_Sfs(x + Taps, y, Len, state, 16); }), "scalar loop",
          Timed([=] {
            const int len = Opaque(Len);
            for (int i = 0; i < len; ++i) {
              Int32 sum = 0;
              for (int j = 0; j < Taps; ++j) sum += Int32(h[j]) * x[Taps + i - j];
              const Int32 v = (sum + 32767 + ((sum >> 16) & 1)) >> 16;
              y[i] = Int16(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
            }
          }));
}

}  // namespace

void vrks::bench::AddCases() {
  FilterCase(32);
  FilterCase(256);
  Int16Case();
}

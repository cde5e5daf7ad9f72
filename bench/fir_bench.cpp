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

}  // namespace

void vrks::bench::AddCases() {
  FilterCase(32);
  FilterCase(256);
}

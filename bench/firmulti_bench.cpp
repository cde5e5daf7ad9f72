/*
 * Times multi-rate, sparse and adaptive vrks filters against liquid-dsp, a scalar loop, or the
 * same call on finite data. The two helper cases build their states at registration and their
 * sides reuse them. The sides in AddCases build theirs on entry, so adaptation and history start
 * afresh there and then carry over between timed calls.
 */
#include <liquid/liquid.h>

#include <limits>

#include "harness.h"

namespace {

using namespace vrks;

/// The plain LMS step: a sum over the window, then a separate pass that updates the taps.
void PlainLms(const Float32* src, const Float32* ref, Float32* dst, int len, Float32 mu, Float32* taps, Float32* ring,
              int tapsLen, int& index) {
  for (int n = 0; n < len; ++n) {
    // Writing each sample twice, tapsLen apart, keeps the last tapsLen samples contiguous from
    // ring + index, oldest first, with no wrap in the inner loops. With 32 taps and index 31 the
    // sample goes to 31 and 63, index returns to 0 and the window is ring[0] to ring[31].
    ring[index] = ring[index + tapsLen] = src[n];
    index = index + 1 == tapsLen ? 0 : index + 1;
    const Float32* window = ring + index;
    Float64 y = 0;
    for (int k = 0; k < tapsLen; ++k) y += Float64(taps[k]) * Float64(window[k]);
    dst[n] = Float32(y);
    // Uses y before it is narrowed to Float32. The taps change after each sample, so the next sum
    // depends on this update and the outputs cannot be computed as one block.
    const Float64 e = (Float64(ref[n]) - y) * (2.0 * Float64(mu));
    for (int k = 0; k < tapsLen; ++k) taps[k] = Float32(Float64(taps[k]) + Float64(window[k]) * e);
  }
}

/// Decimation by 4 with 64 taps: a multi-rate state against the peer's decimator.
void DecimationCase() {
  using namespace vrks::bench;
  constexpr int Taps = 64, Factor = 4;
  const Float32* x = Array<Float32>();
  Float32* y = Array<Float32>(Len / Factor, 2);
  const Float32* h = Array<Float32>(Taps, 3);
  FIRState* state = nullptr;
  vrksFIRMRInitAlloc_32f(&state, h, Taps, 1, 0, Factor, 0, nullptr);
  firdecim_rrrf peer = firdecim_rrrf_create(Factor, const_cast<Float32*>(h), Taps);
  // Both calls take the count of outputs: 4096 / 4 = 1024 results from 4096 inputs.
  Compare("FIR_32f, down by 4, 64 taps", Timed([=] { vrksFIR_32f(x, y, Len / Factor, state); }),
          "liquid-dsp firdecim_rrrf",
          Timed([=] { firdecim_rrrf_execute_block(peer, const_cast<Float32*>(x), Len / Factor, y); }));
}

/// Float64 data with one NaN in 64 samples against the same call on finite data, 32 taps.
void NaNCases() {
  using namespace vrks::bench;
  constexpr int Taps = 32;
  Float64* finite = Array<Float64>(Len, 7);
  Float64* some = Array<Float64>(Len, 7);
  for (int i = 0; i < Len; i += 64) some[i] = std::numeric_limits<Float64>::quiet_NaN();
  Float64* y = Array<Float64>(2 * Len, 2);
  const Float64* h = Array<Float64>(Taps, 3);
  FIRState* state = nullptr;
  // Each iteration takes 3 inputs and gives 2 outputs, so Len / 3 = 1365 iterations read 4095
  // samples and write 2730, within the 2 * Len of y.
  vrksFIRMRInitAlloc_64f(&state, h, Taps, 2, 0, 3, 0, nullptr);
  Compare("FIR_64f, up 2 down 3, 1 in 64 NaN", Timed([=] { vrksFIR_64f(some, y, Len / 3, state); }),
          "the same on finite data", Timed([=] { vrksFIR_64f(finite, y, Len / 3, state); }));
  int specBytes = 0, bufBytes = 0;
  vrksFIRSRGetSize(Taps, 19, &specBytes, &bufBytes);
  UInt8* spec = Allocate<UInt8>(size_t(specBytes));
  UInt8* buf = Allocate<UInt8>(size_t(bufBytes));
  vrksFIRSRInit_64f(h, Taps, AlgorithmBySize, spec);
  Compare("FIRSR_64f, 1 in 64 NaN", Timed([=] { vrksFIRSR_64f(some, y, Len, spec, nullptr, nullptr, buf); }),
          "the same on finite data", Timed([=] { vrksFIRSR_64f(finite, y, Len, spec, nullptr, nullptr, buf); }));
}

}  // namespace

void vrks::bench::AddCases() {
  DecimationCase();
  NaNCases();
  const Float32* src = Array<Float32>();
  const Float32* ref = Array<Float32>(Len, 2);
  Float32* dst = Array<Float32>();

  for (const int tapsLen : {32, 256}) {
    Compare(
        "FIRLMS_32f/" + std::to_string(tapsLen),
        [=](benchmark::State& state) {
          FIRLMSContext* lms = nullptr;
          vrksFIRLMSInitAlloc_32f(&lms, nullptr, tapsLen, nullptr, 0);
          Time(state, [&] { vrksFIRLMS_32f(src, ref, dst, Len, 1e-6f, lms); });
          vrksFIRLMSFree_32f(lms);
        },
        "scalar loop",
        [=](benchmark::State& state) {
          std::vector<Float32> taps(static_cast<size_t>(tapsLen)), ring(2 * static_cast<size_t>(tapsLen));
          int index = 0;
          Time(state, [&] { PlainLms(src, ref, dst, Opaque(Len), 1e-6f, taps.data(), ring.data(), tapsLen, index); });
        });
  }

  // Eight taps over 2000 samples of delay.
  const std::vector<Int32> positions = {0, 3, 40, 41, 300, 999, 1500, 2000};
  const std::vector<Float32> taps = test::Noise<Float32>(8, 3);
  // The last position has to be the largest delay, since it sizes both the state and the loop's
  // history: 2000 + 4096 = 6096 samples.
  const int order = positions.back();
  Compare(
      "FIRSparse_32f/8 of 2000",
      [=](benchmark::State& state) {
        int size = 0;
        vrksFIRSparseGetStateSize_32f(8, order, &size);
        std::vector<UInt8> buffer(static_cast<size_t>(size));
        FIRSparseState* sparse = nullptr;
        vrksFIRSparseInit_32f(&sparse, taps.data(), positions.data(), 8, nullptr, buffer.data());
        Time(state, [&] { vrksFIRSparse_32f(src, dst, Len, sparse); });
      },
      "scalar loop",
      [=](benchmark::State& state) {
        std::vector<Float32> history(size_t(order) + Len);
        Time(state, [&] {
          const int len = Opaque(Len);
          // Moves the last 2000 samples, 4096 to 6095, to the front before new input replaces
          // them. The two ranges do not overlap as long as Len is at least order.
          Copy(history.data() + len, history.data(), size_t(order));
          Copy(src, history.data() + order, size_t(len));
          for (int n = 0; n < len; ++n) {
            Float32 sum = 0;
            for (int m = 7; m >= 0; --m) {
              sum = Float32(Float64(sum) + Float64(taps[m]) * Float64(history[size_t(order + n - positions[m])]));
            }
            dst[n] = sum;
          }
        });
      });

  const Int16* samples = Array<Int16>();
  Compare(
      "FIRLMSMROneVal+UpdateTaps32s_16s/32",
      [=](benchmark::State& state) {
        FIRLMSMRContext* lms = nullptr;
        vrksFIRLMSMRInitAlloc32s_16s(&lms, nullptr, 32, nullptr, 0, 1, 0, 100);
        Time(state, [&] {
          for (int n = 0; n < Len; ++n) {
            Int32 y;
            // The error handed to the update comes from the output just computed, so the two calls
            // must alternate sample by sample.
            vrksFIRLMSMROneVal32s_16s(samples[n], &y, lms);
            vrksFIRLMSMRUpdateTaps32s_16s(samples[n] - y, lms);
          }
        });
        vrksFIRLMSMRFree32s_16s(lms);
      },
      "scalar loop",
      [=](benchmark::State& state) {
        std::vector<Int32> taps32(32);
        std::vector<Int16> ring(64);
        int index = 0;
        Time(state, [&] {
          const int len = Opaque(Len);
          for (int n = 0; n < len; ++n) {
            ring[size_t(index)] = ring[size_t(index) + 32] = samples[n];
            index = index + 1 == 32 ? 0 : index + 1;
            const Int16* w = ring.data() + index;
            UInt32 y = 0;
            // Only a tap's upper 16 bits enter the sum, and unsigned arithmetic lets it wrap
            // without undefined behaviour.
            for (int k = 0; k < 32; ++k) y += UInt32(taps32[size_t(k)] >> 16) * UInt32(Int32{w[k]});
            // Scales the error by 100 / 32768 with rounding: an error of 1000 gives 116384 >> 15 =
            // 3. The cast to Int32 comes before the shift, so a negative error keeps its sign.
            const Int32 g = Int32((UInt32(samples[n] - Int32(y)) * 100u + 0x4000u)) >> 15;
            for (int k = 0; k < 32; ++k)
              taps32[size_t(k)] = Int32(UInt32(taps32[size_t(k)]) + UInt32(w[k]) * UInt32(g));
          }
        });
      });
}

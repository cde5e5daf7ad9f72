#include <liquid/liquid.h>

#include <algorithm>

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

  // One sample a call: the block forms on a length of 1 against the integer single-sample forms.
  static Int16 direct[2][19];
  static Int32 words[4][16];
  static Int16 cascade[24];
  // block(src, dst, len, taps, count, delay) on one sample against one(src, dst, taps, count, delay).
  const auto oneSample = [](const std::string& name, auto block, const std::string& peer, auto one, const Int16* taps,
                            int count, Int32* dly) {
    Compare(name + ", one sample a call", Timed([=] {
              const Int16 x = Opaque(Int16(1234));
              Int16 y;
              block(&x, &y, 1, taps, count, dly);
              benchmark::DoNotOptimize(y);
            }),
            peer, Timed([=] {
              Int16 y;
              one(Opaque(Int16(1234)), &y, taps, count, dly);
              benchmark::DoNotOptimize(y);
            }));
  };
  for (int order : {2, 8}) {
    Int16* t = direct[order == 8];
    for (int k = 0; k <= order; ++k) t[k] = Int16(1000 + 37 * k);
    t[order + 1] = 14;
    t[order + 2] = -8192;  // a1 = -0.5
    oneSample("IIR_Direct_16s order " + std::to_string(order), vrksIIR_Direct_16s, "IIROne_Direct_16s",
              vrksIIROne_Direct_16s, t, order, words[order == 8]);
  }
  for (int s = 0; s < 4; ++s) {
    const Int16 section[6] = {328, 655, 328, 14, -25559, 10486};
    std::copy(section, section + 6, cascade + 6 * s);
  }
  for (int numBq : {1, 4}) {
    oneSample("IIR_BiQuadDirect_16s " + std::to_string(numBq) + (numBq == 1 ? " biquad" : " biquads"),
              vrksIIR_BiQuadDirect_16s, "IIROne_BiQuadDirect_16s", vrksIIROne_BiQuadDirect_16s, cascade, numBq,
              words[2 + (numBq == 4)]);
  }

  // A NaN or an infinity in the data, 1 in 64, against finite data.
  static const Float64 wide[4][6] = {
      {0.02, 0.04, 0.02, 1, -1.56, 0.64}, {1, 2, 1, 1, -1.4, 0.53}, {1, 2, 1, 1, -1.3, 0.45}, {1, 2, 1, 1, -1.2, 0.38}};
  for (bool infinity : {false, true}) {
    const auto run = [](bool special, bool inf) {
      return [=](benchmark::State& state) {
        Float64* x = Allocate<Float64>(Len);
        Copy(test::Noise<Float64>(Len, 3).data(), x, Len);
        for (int i = 32; special && i < Len; i += 64) x[i] = inf ? 1 / 0.0 : 0 / 0.0;
        Float64* y = Allocate<Float64>(Len);
        UInt8* block = Allocate<UInt8>(1024);
        IIRState* iir = nullptr;
        vrksIIRInit_BiQuad_64f(&iir, &wide[0][0], 4, nullptr, block);
        Time(state, [=] { vrksIIR_64f(x, y, Len, iir); });
      };
    };
    Compare(std::string("IIR_64f, 4 biquads, 1 in 64 ") + (infinity ? "inf" : "NaN"), run(true, infinity),
            "IIR_64f, finite", run(false, false));
  }
}

#include <liquid/liquid.h>

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "harness.h"
#include "regimes.h"

namespace {

// A plain loop of the recursion of the state forms, one sample a step, as a user would write it: TDF-II in double
// precision, each delay value kept in the precision of the taps, each 16-bit output scaled by 2^-sf, rounded (half to
// even for the Float32 taps, half away from zero for the Float64 taps) and saturated.
struct Wide {
  double re, im;
};
Wide operator*(Wide a, Wide b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
Wide operator+(Wide a, Wide b) { return {a.re + b.re, a.im + b.im}; }
Wide operator-(Wide a, Wide b) { return {a.re - b.re, a.im - b.im}; }

template <bool Single>
double Kept(double x) {
  return Single ? double(float(x)) : x;
}
template <bool Single>
Int16 ToInt16(double y) {
  const double clamped = std::clamp(y, -32768.0, 32767.0);
  if (Single) return Int16(_mm_cvtsd_si32(_mm_set_sd(clamped)));
  return Int16(int(clamped + (clamped < 0 ? -0.5 : 0.5)));
}

/// Order 4 (taps b0..b4, a1..a4) or `sections` biquads (b0, b1, b2, a1, a2 each); the delay line is d.
template <bool Single>
struct PlainIir {
  Wide b[5], a[5], d[8] = {};
  int sections = 0;  // 0: order 4

  Wide Step(Wide x) {
    if (sections == 0) {
      const Wide y = b[0] * x + d[0];
      for (int k = 0; k < 3; ++k) d[k] = Keep(b[k + 1] * x - a[k + 1] * y + d[k + 1]);
      d[3] = Keep(b[4] * x - a[4] * y);
      return y;
    }
    for (int s = 0; s < sections; ++s) {
      const Wide y = b[0] * x + d[2 * s];
      d[2 * s] = Keep(b[1] * x - a[1] * y + d[2 * s + 1]);
      d[2 * s + 1] = Keep(b[2] * x - a[2] * y);
      x = y;
    }
    return x;
  }
  static Wide Keep(Wide v) { return {Kept<Single>(v.re), Kept<Single>(v.im)}; }
  void Block(const ComplexInt16* src, ComplexInt16* dst, int len) {
    for (int i = 0; i < len; ++i) {
      const Wide y = Step({double(src[i].re), double(src[i].im)});
      dst[i] = {ToInt16<Single>(y.re), ToInt16<Single>(y.im)};
    }
  }
  [[gnu::noinline]] void One(ComplexInt16 x, ComplexInt16* out) {
    const Wide y = Step({double(x.re), double(x.im)});
    *out = {ToInt16<Single>(y.re), ToInt16<Single>(y.im)};
  }
};

/// The sweep's taps: order 4, b0..b4 then a0..a4, or a biquad (all four sections alike here), b0, b1, b2, a0, a1, a2;
/// complex taps have the imaginary part value / 16.
constexpr double OrderTaps[10] = {0.2, 0.1, 0.05, 0.1, 0.2, 1.0, -0.5, 0.3, -0.1, 0.05};
constexpr double BiquadTaps[6] = {0.3, 0.2, 0.1, 1.0, -0.6, 0.2};

template <bool Single>
PlainIir<Single> Plain(int sections) {
  PlainIir<Single> plain;
  plain.sections = sections;
  const auto part = [](double v) { return Kept<Single>(v); };
  const auto wide = [&](double v) { return Wide{part(v), part(v / 16)}; };
  if (sections == 0) {
    for (int k = 0; k < 5; ++k) plain.b[k] = wide(OrderTaps[k]), plain.a[k] = wide(OrderTaps[5 + k]);
  } else {
    for (int k = 0; k < 3; ++k) plain.b[k] = wide(BiquadTaps[k]), plain.a[k] = wide(BiquadTaps[3 + k]);
  }
  return plain;
}

template <class Tap>
std::vector<Tap> TapsOf(int sections) {
  std::vector<Tap> taps;
  using P = decltype(Tap{}.re);
  if (sections == 0) {
    for (const double t : OrderTaps) taps.push_back({P(t), P(t / 16)});
  } else {
    for (int s = 0; s < sections; ++s) {
      for (const double t : BiquadTaps) taps.push_back({P(t), P(t / 16)});
    }
  }
  return taps;
}

}  // namespace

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

  // The complex 16-bit forms, which the cliff sweep prints beside their 32-bit siblings on a loaded machine (their
  // work is per sample, the sweep's comparison per byte), against the plain loop of the same recursion on the same
  // data, scale factor 0: block forms on 4,096 samples, and the single-sample forms 4,096 calls.
  const ComplexInt16* data = Array<ComplexInt16>();
  ComplexInt16* out = Array<ComplexInt16>();
  const auto complexCase = [=](const std::string& name, auto init, auto filter, auto one, auto plain, auto taps,
                               int count) {
    const auto state = [=] {
      IIRState* iir = nullptr;
      init(&iir, taps.data(), count);
      return iir;
    };
    Compare(name, Timed([=, iir = state()] { filter(data, out, Len, iir, 0); }), "plain loop",
            Timed([=]() mutable { plain.Block(data, out, Len); }));
    Compare(name + ", one sample a call", Timed([=, iir = state()] {
              for (int i = 0; i < Len; ++i) one(data[i], out + i, iir, 0);
            }),
            "plain step a call", Timed([=]() mutable {
              for (int i = 0; i < Len; ++i) plain.One(data[i], out + i);
            }));
  };
  complexCase(
      "IIR32fc_16sc_Sfs, order 4",
      [](IIRState** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32fc_16sc(s, t, n, nullptr); },
      vrksIIR32fc_16sc_Sfs, vrksIIROne32fc_16sc_Sfs, Plain<true>(0), TapsOf<ComplexFloat32>(0), 4);
  complexCase(
      "IIR32fc_16sc_Sfs, 4 biquads",
      [](IIRState** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32fc_BiQuad_16sc(s, t, n, nullptr); },
      vrksIIR32fc_16sc_Sfs, vrksIIROne32fc_16sc_Sfs, Plain<true>(4), TapsOf<ComplexFloat32>(4), 4);
  complexCase(
      "IIR64fc_16sc_Sfs, order 4",
      [](IIRState** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_16sc(s, t, n, nullptr); },
      vrksIIR64fc_16sc_Sfs, vrksIIROne64fc_16sc_Sfs, Plain<false>(0), TapsOf<ComplexFloat64>(0), 4);

  // Subnormal data, on which the sweep finds the Float64 filters 1.1 to 1.4 times their ordinary time: order 4 against
  // the plain loop of the same recursion, both on the same data, the price that the processor puts on the operands.
  for (const Regime& regime : {Regimes[0], Regimes[3]}) {
    const Float64* x = RegimeArray<Float64>(regime);
    Float64* y = Allocate<Float64>(Len);
    IIRState* iir = nullptr;
    vrksIIRInitAlloc_64f(&iir, OrderTaps, 4, nullptr);
    Compare(Named("IIR_64f, order 4", regime), Timed([=] { vrksIIR_64f(x, y, Len, iir); }), "plain loop",
            Timed([=, d = std::array<double, 4>{}]() mutable {
              const double* b = OrderTaps;
              const double* a = OrderTaps + 5;
              for (int i = 0; i < Len; ++i) {
                const double v = x[i], w = b[0] * v + d[0];
                for (int k = 0; k < 3; ++k) d[k] = b[k + 1] * v - a[k + 1] * w + d[k + 1];
                d[3] = b[4] * v - a[4] * w;
                y[i] = w;
              }
            }));
  }
}

/*
 * Times the vrks FIR filters against liquid-dsp, a scalar loop, or another vrks filter that does
 * comparable work. The helpers fill arrays, build states where they need them and hand two sides
 * to Compare. The sides run only after AddCases has returned, so they capture pointers and counts
 * by value, and what those pointers reach has to stay alive until then. Seeds give each array its
 * role: 1 or 7 for input, 2 for output, 3 for taps, 4 for delay rings. Two sides that ask for the
 * same type, length and seed therefore filter the same values.
 */
#include <liquid/liquid.h>

#include <cmath>
#include <limits>

#include "common/complex.h"
#include "harness.h"

namespace {

using namespace vrks;
using namespace vrks::bench;

void FilterCase(int taps) {
  const Float32* x = Array<Float32>();
  Float32* y = Array<Float32>(Len, 2);
  const Float32* h = Array<Float32>(size_t(taps), 3);
  // One state and one peer are built at registration and serve all repetitions, so set-up never
  // enters the timed loop.
  FIRState* state = nullptr;
  vrksFIRInitAlloc_32f(&state, h, taps, nullptr);
  firfilt_rrrf peer = firfilt_rrrf_create(const_cast<Float32*>(h), unsigned(taps));
  Compare("FIR_32f, " + std::to_string(taps) + " taps", Timed([=] { vrksFIR_32f(x, y, Len, state); }),
          "liquid-dsp firfilt_rrrf", Timed([=] { firfilt_rrrf_execute_block(peer, const_cast<Float32*>(x), Len, y); }));
}

/// 16-bit taps and data against a plain loop of the same arithmetic: 31 taps should cost no more per tap than 32.
void Int16Case(int taps) {
  // The extra samples in front of the block let the loop reach back from x[taps] without a delay
  // line. With 32 taps it reads x[32 + i - j], from x[1] at i = 0, j = 31 up to x[4127] at i =
  // 4095, j = 0, which is the last element.
  const Int16* x = Array<Int16>(size_t(Len + taps));
  Int16* y = Array<Int16>(Len, 2);
  Int16* h = Array<Int16>(size_t(taps), 3);
  // Halving bounds a tap by 16384 and so a product by 2^29, which gives the Int32 sum one more bit
  // of headroom.
  for (int j = 0; j < taps; ++j) h[j] = Int16(h[j] / 2);
  FIRState* state = nullptr;
  vrksFIRInitAlloc_16s(&state, h, taps, 0, nullptr);
  Compare("FIR_16s_Sfs, " + std::to_string(taps) + " taps",
          Timed([=] { vrksFIR_16s_Sfs(x + taps, y, Len, state, 16); }), "scalar loop", Timed([=] {
            const int len = Opaque(Len), n = Opaque(taps);
            for (int i = 0; i < len; ++i) {
              Int32 sum = 0;
              for (int j = 0; j < n; ++j) sum += Int32(h[j]) * x[n + i - j];
              // Rounds sum / 65536 to nearest with ties to even: the added bit is 1 when the
              // quotient is odd. 32768 (0.5) gives 65535 >> 16 = 0, while 98304 (1.5) gives 131072
              // >> 16 = 2. The shift by 16 matches the scale factor passed to the library call.
              const Int32 v = (sum + 32767 + ((sum >> 16) & 1)) >> 16;
              y[i] = Int16(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
            }
          }));
}

/// Taps of type T: integer ones within 16 bits, as a state keeps them.
template <class T>
const T* TapArray(int taps) {
  T* h = Array<T>(size_t(taps), 3);
  if constexpr (std::is_same_v<Part<T>, Int32>) {
    // AsParts presents a complex tap as two integers, hence PartCount in the bound. The arithmetic
    // shift brings a full-range Int32 into -16384..16383, as 2147483647 >> 17 = 16383.
    for (size_t j = 0; j < size_t(taps) * PartCount<T>; ++j) AsParts(h)[j] >>= 17;
  }
  return h;
}

/// A block filter of state type Tap/D through its InitAlloc, count samples a call.
template <class Tap, class D, class InitAlloc, class Filter>
Side StateSide(InitAlloc initAlloc, Filter filter, int taps, int count, const D* x, D* y) {
  return [=](benchmark::State& timing) {
    const Tap* h = TapArray<Tap>(taps);
    // Built each time the side is entered, so a run does not inherit history from an earlier one,
    // and the cost of building stays outside Time.
    FIRState* state = nullptr;
    initAlloc(&state, h, taps, nullptr);
    Time(timing, [&] { filter(x, y, count, state); });
  };
}

/// The filters with integer data against their floating-point twins of the same taps type, 32 taps, 4096 samples.
void IntegerTwins() {
  constexpr int Taps = 32;
  const Int16* s16 = Array<Int16>();
  Int16* d16 = Array<Int16>(Len, 2);
  const ComplexInt16* sc16 = Array<ComplexInt16>();
  ComplexInt16* dc16 = Array<ComplexInt16>(Len, 2);
  const Int32* s32 = Array<Int32>();
  Int32* d32 = Array<Int32>(Len, 2);
  const Float32* s32f = Array<Float32>();
  Float32* d32f = Array<Float32>(Len, 2);
  const ComplexFloat32* sc32f = Array<ComplexFloat32>();
  ComplexFloat32* dc32f = Array<ComplexFloat32>(Len, 2);
  const auto fir32f = [](const Float32* x, Float32* y, int n, FIRState* s) { return vrksFIR_32f(x, y, n, s); };
  // The calls with floating-point taps pass scale factor 0 and those with integer taps pass 16, a
  // division by 65536 as the loop in Int16Case shows.
  Compare(
      "FIR32f_16s_Sfs, 32 taps",
      StateSide<Float32>(
          vrksFIRInitAlloc32f_16s,
          [](const Int16* x, Int16* y, int n, FIRState* s) { vrksFIR32f_16s_Sfs(x, y, n, s, 0); }, Taps, Len, s16, d16),
      "FIR_32f", StateSide<Float32>(vrksFIRInitAlloc_32f, fir32f, Taps, Len, s32f, d32f));
  Compare("FIR32fc_16sc_Sfs, 32 taps",
          StateSide<ComplexFloat32>(
              vrksFIRInitAlloc32fc_16sc,
              [](const ComplexInt16* x, ComplexInt16* y, int n, FIRState* s) { vrksFIR32fc_16sc_Sfs(x, y, n, s, 0); },
              Taps, Len, sc16, dc16),
          "FIR_32fc",
          StateSide<ComplexFloat32>(
              vrksFIRInitAlloc_32fc,
              [](const ComplexFloat32* x, ComplexFloat32* y, int n, FIRState* s) { vrksFIR_32fc(x, y, n, s); }, Taps,
              Len, sc32f, dc32f));
  // A complex product written out takes four real ones, so one call here stands for 4 * 32 * 4096
  // = 524288 of them, against 262144 in the peer's two real calls. A ratio of 2 would therefore
  // mean equal cost per product.
  Compare(
      "FIR32sc_16sc_Sfs, 32 taps",
      [=](benchmark::State& timing) {
        const ComplexInt32* h = Array<ComplexInt32>(Taps, 3);
        FIRState* state = nullptr;
        vrksFIRInitAlloc32sc_16sc(&state, h, Taps, 0, nullptr);
        Time(timing, [&] { vrksFIR32sc_16sc_Sfs(sc16, dc16, Len, state, 16); });
      },
      "twice FIR32s_16s_Sfs",
      [=](benchmark::State& timing) {
        const Int32* h = Array<Int32>(Taps, 3);
        FIRState* state = nullptr;
        vrksFIRInitAlloc32s_16s(&state, h, Taps, 0, nullptr);
        Time(timing, [&] {
          vrksFIR32s_16s_Sfs(s16, d16, Len, state, 16);
          vrksFIR32s_16s_Sfs(s16, d16, Len, state, 16);
        });
      });
  // Serves as the peer of two cases. Compare puts the case name into the peer's key as well, so
  // the two registrations stay apart and each is timed on its own.
  const auto fir64f16s = StateSide<Float64>(
      vrksFIRInitAlloc64f_16s, [](const Int16* x, Int16* y, int n, FIRState* s) { vrksFIR64f_16s_Sfs(x, y, n, s, 0); },
      Taps, Len, s16, d16);
  Compare(
      "FIR_32s_Sfs, 32 taps",
      [=](benchmark::State& timing) {
        // Taken from Array and not TapArray, so these taps keep their full noise range instead of
        // being shifted down by 17 bits.
        Int32* h = Array<Int32>(Taps, 3);
        FIRState* state = nullptr;
        vrksFIRInitAlloc_32s(&state, h, Taps, nullptr);
        Time(timing, [&] { vrksFIR_32s_Sfs(s32, d32, Len, state, 16); });
      },
      "FIR64f_16s_Sfs", fir64f16s);
  Compare(
      "FIR64f_32s_Sfs, 32 taps",
      StateSide<Float64>(
          vrksFIRInitAlloc64f_32s,
          [](const Int32* x, Int32* y, int n, FIRState* s) { vrksFIR64f_32s_Sfs(x, y, n, s, 0); }, Taps, Len, s32, d32),
      "FIR64f_16s_Sfs", fir64f16s);
  Compare("FIR64fc_32sc_Sfs, 32 taps",
          StateSide<ComplexFloat64>(
              vrksFIRInitAlloc64fc_32sc,
              [](const ComplexInt32* x, ComplexInt32* y, int n, FIRState* s) { vrksFIR64fc_32sc_Sfs(x, y, n, s, 0); },
              Taps, Len, Array<ComplexInt32>(), Array<ComplexInt32>(Len, 2)),
          "FIR64fc_16sc_Sfs",
          StateSide<ComplexFloat64>(
              vrksFIRInitAlloc64fc_16sc,
              [](const ComplexInt16* x, ComplexInt16* y, int n, FIRState* s) { vrksFIR64fc_16sc_Sfs(x, y, n, s, 0); },
              Taps, Len, sc16, dc16));
}

/// A stateless form against its state form, 32 taps, at `count` samples a call.
template <class Tap, class D, class Direct, class InitAlloc, class Filter>
void DirectCase(const std::string& name, Direct direct, InitAlloc initAlloc, Filter filter, int count) {
  constexpr int Taps = 32;
  const D* x = Array<D>();
  D* y = Array<D>(Len, 2);
  const Tap* h = TapArray<Tap>(Taps);
  // The caller owns the history of a stateless form: 2 * 32 = 64 elements here, zeroed once at
  // registration. The ring keeps its contents between runs of the side, while index returns to 0
  // on entry and then carries over from call to call.
  D* ring = Array<D>(2 * Taps, 4);
  Zero(ring, 2 * Taps);
  // Names are keys in the harness, so a count of 1 needs its own suffix. Without it the block case
  // and the one-sample case of a filter would share an entry and mix their times.
  const std::string suffix = count == 1 ? ", one sample" : ", 32 taps";
  Compare(
      name + suffix,
      [=](benchmark::State& timing) {
        int index = 0;
        Time(timing, [&] { direct(x, y, count, h, Taps, ring, &index); });
      },
      "the state form", StateSide<Tap>(initAlloc, filter, Taps, count, x, y));
}

// The reported time is per call and not per sample, so a count of 1 shows what one sample costs
// together with the work of entering the filter.
void DirectCases(int count) {
  DirectCase<Float32, Float32>(
      "FIR_Direct_32f", vrksFIR_Direct_32f, vrksFIRInitAlloc_32f,
      [](const Float32* x, Float32* y, int n, FIRState* s) { vrksFIR_32f(x, y, n, s); }, count);
  DirectCase<Float64, Float64>(
      "FIR_Direct_64f", vrksFIR_Direct_64f, vrksFIRInitAlloc_64f,
      [](const Float64* x, Float64* y, int n, FIRState* s) { vrksFIR_64f(x, y, n, s); }, count);
  DirectCase<ComplexFloat64, ComplexFloat64>(
      "FIR_Direct_64fc", vrksFIR_Direct_64fc, vrksFIRInitAlloc_64fc,
      [](const ComplexFloat64* x, ComplexFloat64* y, int n, FIRState* s) { vrksFIR_64fc(x, y, n, s); }, count);
  DirectCase<Float64, Int16>(
      "FIR64f_Direct_16s_Sfs",
      [](const Int16* x, Int16* y, int n, const Float64* h, int taps, Int16* ring, int* index) {
        vrksFIR64f_Direct_16s_Sfs(x, y, n, h, taps, ring, index, 0);
      },
      vrksFIRInitAlloc64f_16s, [](const Int16* x, Int16* y, int n, FIRState* s) { vrksFIR64f_16s_Sfs(x, y, n, s, 0); },
      count);
  DirectCase<Float32, Int16>(
      "FIR32f_Direct_16s_Sfs",
      [](const Int16* x, Int16* y, int n, const Float32* h, int taps, Int16* ring, int* index) {
        vrksFIR32f_Direct_16s_Sfs(x, y, n, h, taps, ring, index, 0);
      },
      vrksFIRInitAlloc32f_16s, [](const Int16* x, Int16* y, int n, FIRState* s) { vrksFIR32f_16s_Sfs(x, y, n, s, 0); },
      count);
  DirectCase<ComplexFloat32, ComplexFloat32>(
      "FIR_Direct_32fc", vrksFIR_Direct_32fc, vrksFIRInitAlloc_32fc,
      [](const ComplexFloat32* x, ComplexFloat32* y, int n, FIRState* s) { vrksFIR_32fc(x, y, n, s); }, count);
  DirectCase<Float64, Float32>(
      "FIR64f_Direct_32f", vrksFIR64f_Direct_32f, vrksFIRInitAlloc64f_32f,
      [](const Float32* x, Float32* y, int n, FIRState* s) { vrksFIR64f_32f(x, y, n, s); }, count);
  DirectCase<ComplexFloat64, ComplexFloat32>(
      "FIR64fc_Direct_32fc", vrksFIR64fc_Direct_32fc, vrksFIRInitAlloc64fc_32fc,
      [](const ComplexFloat32* x, ComplexFloat32* y, int n, FIRState* s) { vrksFIR64fc_32fc(x, y, n, s); }, count);
  DirectCase<ComplexFloat32, ComplexInt16>(
      "FIR32fc_Direct_16sc_Sfs",
      [](const ComplexInt16* x, ComplexInt16* y, int n, const ComplexFloat32* h, int taps, ComplexInt16* ring,
         int* index) { vrksFIR32fc_Direct_16sc_Sfs(x, y, n, h, taps, ring, index, 0); },
      vrksFIRInitAlloc32fc_16sc,
      [](const ComplexInt16* x, ComplexInt16* y, int n, FIRState* s) { vrksFIR32fc_16sc_Sfs(x, y, n, s, 0); }, count);
  DirectCase<ComplexFloat64, ComplexInt16>(
      "FIR64fc_Direct_16sc_Sfs",
      [](const ComplexInt16* x, ComplexInt16* y, int n, const ComplexFloat64* h, int taps, ComplexInt16* ring,
         int* index) { vrksFIR64fc_Direct_16sc_Sfs(x, y, n, h, taps, ring, index, 0); },
      vrksFIRInitAlloc64fc_16sc,
      [](const ComplexInt16* x, ComplexInt16* y, int n, FIRState* s) { vrksFIR64fc_16sc_Sfs(x, y, n, s, 0); }, count);
  DirectCase<ComplexFloat64, ComplexInt32>(
      "FIR64fc_Direct_32sc_Sfs",
      [](const ComplexInt32* x, ComplexInt32* y, int n, const ComplexFloat64* h, int taps, ComplexInt32* ring,
         int* index) { vrksFIR64fc_Direct_32sc_Sfs(x, y, n, h, taps, ring, index, 0); },
      vrksFIRInitAlloc64fc_32sc,
      [](const ComplexInt32* x, ComplexInt32* y, int n, FIRState* s) { vrksFIR64fc_32sc_Sfs(x, y, n, s, 0); }, count);
  DirectCase<Float64, Int32>(
      "FIR64f_Direct_32s_Sfs",
      [](const Int32* x, Int32* y, int n, const Float64* h, int taps, Int32* ring, int* index) {
        vrksFIR64f_Direct_32s_Sfs(x, y, n, h, taps, ring, index, 0);
      },
      vrksFIRInitAlloc64f_32s, [](const Int32* x, Int32* y, int n, FIRState* s) { vrksFIR64f_32s_Sfs(x, y, n, s, 0); },
      count);
  DirectCase<ComplexInt32, ComplexInt16>(
      "FIR32sc_Direct_16sc_Sfs",
      [](const ComplexInt16* x, ComplexInt16* y, int n, const ComplexInt32* h, int taps, ComplexInt16* ring,
         int* index) { vrksFIR32sc_Direct_16sc_Sfs(x, y, n, h, taps, 0, ring, index, 16); },
      [](FIRState** s, const ComplexInt32* h, int taps, const ComplexInt16* line) {
        // StateSide calls an initialiser with four arguments, so the lambda supplies the 0 that
        // this one takes before the delay line, which itself arrives as nullptr.
        return vrksFIRInitAlloc32sc_16sc(s, h, taps, 0, line);
      },
      [](const ComplexInt16* x, ComplexInt16* y, int n, FIRState* s) { vrksFIR32sc_16sc_Sfs(x, y, n, s, 16); }, count);
  DirectCase<Int32, Int16>(
      "FIR32s_Direct_16s_Sfs",
      [](const Int16* x, Int16* y, int n, const Int32* h, int taps, Int16* ring, int* index) {
        vrksFIR32s_Direct_16s_Sfs(x, y, n, h, taps, 0, ring, index, 16);
      },
      [](FIRState** s, const Int32* h, int taps, const Int16* line) {
        return vrksFIRInitAlloc32s_16s(s, h, taps, 0, line);
      },
      [](const Int16* x, Int16* y, int n, FIRState* s) { vrksFIR32s_16s_Sfs(x, y, n, s, 16); }, count);
}

/// Data with one NaN (or one infinity) in 64 samples, or with none, through a filter: the same time.
template <class D, class Run>
void NaNCase(const std::string& name, Run run) {
  for (const bool infinite : {false, true}) {
    // Both arrays come from seed 7 and are equal until the loop plants a value at 0, 64, ...,
    // 4032, in 64 of 4096 samples. A 32-tap filter then has a planted value in its window for
    // outputs 0 to 31, 64 to 95 and so on, half of them; with 64 taps it is there for every
    // output.
    D* finite = Array<D>(Len, 7);
    D* some = Array<D>(Len, 7);
    // The last planted sample is 4032, so the 63 samples that a 64-tap filter needs from one call
    // for the next, 4033 to 4095, are finite. This matters because the finite side can share a
    // state or ring with the other; more taps would carry a planted value across.
    for (int i = 0; i < Len; i += 64) {
      // Only the first part is set, so a complex sample keeps a finite second part.
      AsParts(some + i)[0] =
          infinite ? std::numeric_limits<Part<D>>::infinity() : std::numeric_limits<Part<D>>::quiet_NaN();
    }
    D* y = Array<D>(Len, 2);
    Compare(name + (infinite ? ", 1 in 64 infinite" : ", 1 in 64 NaN"), Timed([=] { run(some, y); }),
            "the same on finite data", Timed([=] { run(finite, y); }));
  }
}

/// A stateless form with D data and Tap taps, 32 taps, through NaNCase.
template <class D, class Tap, class Filter>
void DirectNaNCase(const std::string& name, Filter filter) {
  constexpr int Taps = 32;
  const Tap* h = Array<Tap>(Taps, 3);
  D* ring = Array<D>(2 * Taps, 4);
  NaNCase<D>(name + ", 32 taps", [=](const D* x, D* y) {
    // Starts at 0 on each call, unlike in DirectCase, where the index carries over. The ring is
    // shared by all four sides that NaNCase registers.
    int index = 0;
    filter(x, y, Len, h, Taps, ring, &index);
  });
}

void NaNCases() {
  constexpr int Taps = 32;
  // Each state in this function is made once and used by all four sides of its NaNCase: two with
  // planted values and two finite.
  FIRState* real = nullptr;
  vrksFIRInitAlloc_64f(&real, Array<Float64>(Taps, 3), Taps, nullptr);
  NaNCase<Float64>("FIR_64f, 32 taps", [=](const Float64* x, Float64* y) { vrksFIR_64f(x, y, Len, real); });
  FIRState* small = nullptr;
  // With 8 taps only 8 outputs in 64 see a planted value, against 32 in the case above.
  vrksFIRInitAlloc_64f(&small, Array<Float64>(8, 3), 8, nullptr);
  NaNCase<Float64>("FIR_64f, 8 taps", [=](const Float64* x, Float64* y) { vrksFIR_64f(x, y, Len, small); });
  FIRState* complex = nullptr;
  vrksFIRInitAlloc_64fc(&complex, Array<ComplexFloat64>(Taps, 3), Taps, nullptr);
  NaNCase<ComplexFloat64>("FIR_64fc, 32 taps",
                          [=](const ComplexFloat64* x, ComplexFloat64* y) { vrksFIR_64fc(x, y, Len, complex); });
  FIRState* narrow = nullptr;
  vrksFIRInitAlloc64f_32f(&narrow, Array<Float64>(Taps, 3), Taps, nullptr);
  NaNCase<Float32>("FIR64f_32f, 32 taps", [=](const Float32* x, Float32* y) { vrksFIR64f_32f(x, y, Len, narrow); });
  FIRState* narrowComplex = nullptr;
  vrksFIRInitAlloc64fc_32fc(&narrowComplex, Array<ComplexFloat64>(Taps, 3), Taps, nullptr);
  NaNCase<ComplexFloat32>("FIR64fc_32fc, 32 taps", [=](const ComplexFloat32* x, ComplexFloat32* y) {
    vrksFIR64fc_32fc(x, y, Len, narrowComplex);
  });
  FIRState* single = nullptr;
  vrksFIRInitAlloc_32f(&single, Array<Float32>(64, 3), 64, nullptr);
  NaNCase<Float32>("FIR_32f, 64 taps", [=](const Float32* x, Float32* y) { vrksFIR_32f(x, y, Len, single); });
  FIRState* singleComplex = nullptr;
  vrksFIRInitAlloc_32fc(&singleComplex, Array<ComplexFloat32>(Taps, 3), Taps, nullptr);
  NaNCase<ComplexFloat32>("FIR_32fc, 32 taps",
                          [=](const ComplexFloat32* x, ComplexFloat32* y) { vrksFIR_32fc(x, y, Len, singleComplex); });
  DirectNaNCase<Float64, Float64>("FIR_Direct_64f", vrksFIR_Direct_64f);
  const Float64* h = Array<Float64>(Taps, 3);
  Float64* ring = Array<Float64>(2 * Taps, 4);
  NaNCase<Float64>("FIR_Direct_64f_I, 32 taps", [=](const Float64* x, Float64* y) {
    int index = 0;
    // The in-place filter overwrites its input, so y is refilled on each call; otherwise the
    // second call would filter the results of the first. Both sides pay for the copy.
    vrksCopy_64f(x, y, Len);
    vrksFIR_Direct_64f_I(y, Len, h, Taps, ring, &index);
  });
  DirectNaNCase<ComplexFloat64, ComplexFloat64>("FIR_Direct_64fc", vrksFIR_Direct_64fc);
  DirectNaNCase<Float32, Float32>("FIR_Direct_32f", vrksFIR_Direct_32f);
  DirectNaNCase<ComplexFloat32, ComplexFloat32>("FIR_Direct_32fc", vrksFIR_Direct_32fc);
  // The template arguments are data first and taps second, the reverse of DirectCase: here Float32
  // data with Float64 taps.
  DirectNaNCase<Float32, Float64>("FIR64f_Direct_32f", vrksFIR64f_Direct_32f);
  DirectNaNCase<ComplexFloat32, ComplexFloat64>("FIR64fc_Direct_32fc", vrksFIR64fc_Direct_32fc);
}

}  // namespace

void vrks::bench::AddCases() {
  FilterCase(32);
  FilterCase(256);
  Int16Case(32);
  Int16Case(31);
  IntegerTwins();
  DirectCases(Len);
  DirectCases(1);
  NaNCases();
}

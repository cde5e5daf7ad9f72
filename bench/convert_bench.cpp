/*
 * Pairs conversion, threshold, phase, magnitude, polar and radix-sort calls with peers to time
 * them against: scalar loops, VOLK kernels, SSE2 loops, std::sort, or a related call or setting.
 * The exported AddCases fills the inputs, hands pairs of closures to Compare, and ends with four
 * helpers for threshold regimes, small counts, three-byte writers and tiny polar data. The SSE2
 * peers mostly pass a lambda to a driver such as Loop or WriteGroups, which calls it with a block
 * index and stores the vector it returns. Output buffers are reused between cases, so an array
 * that one case reads must not be another's output.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "harness.h"
#include "regimes.h"
#include "sse2_peers.h"

// The peer's SSE2 kernel itself, and the kernel that its dispatcher picks for this processor.
#ifndef LV_HAVE_SSE2
#define LV_HAVE_SSE2
#endif
#include <volk/volk.h>
#include <volk/volk_32f_s32f_convert_16i.h>

namespace vrks::bench {
namespace {

/// The Float64 thresholds in each regime, against plain loops of the same formulas on the same data; the level lies
/// in the middle of the data's magnitudes, so that about half the elements are replaced.
void AddThresholdRegimeCases() {
  for (const Regime& regime : Regimes) {
    const ComplexFloat64* z = RegimeArray<ComplexFloat64>(regime, Len, 3);
    ComplexFloat64* out = Array<ComplexFloat64>();
    // ldexp(0.5, e) is 2^(e - 1). For exponents from -10 to 10 the mean is 0 and the level is 0.5.
    const Float64 level = std::ldexp(0.5, (regime.lowest + regime.highest) / 2);
    Compare(Named("Threshold_LT_64fc", regime), Timed([=] { vrksThreshold_LT_64fc(z, out, Len, level); }), "plain loop",
            Timed([=] {
              const int n = Opaque(Len);
              // Squared magnitudes are compared with the squared level, so elements that pass
              // unchanged need no square root.
              const Float64 l2 = level * level;
              for (int i = 0; i < n; ++i) {
                const Float64 m2 = z[i].re * z[i].re + z[i].im * z[i].im;
                if (m2 >= l2) {
                  out[i] = z[i];
                } else if (m2 == 0) {
                  // Zero has no direction to keep, so it becomes the level on the positive real
                  // axis. Without this branch l2 / m2 would divide by zero.
                  out[i] = {level, 0};
                } else {
                  // s is level / |z|, which moves z to the level and keeps its direction. For z =
                  // (0.6, 0.8) and level 2, m2 is 1 and s is 2, giving (1.2, 1.6).
                  const Float64 s = std::sqrt(l2 / m2);
                  out[i] = {z[i].re * s, z[i].im * s};
                }
              }
            }));
    Compare(Named("Threshold_GT_64fc", regime), Timed([=] { vrksThreshold_GT_64fc(z, out, Len, level); }), "plain loop",
            Timed([=] {
              const int n = Opaque(Len);
              const Float64 l2 = level * level;
              for (int i = 0; i < n; ++i) {
                const Float64 m2 = z[i].re * z[i].re + z[i].im * z[i].im;
                // No test for zero is needed here: the other branch has m2 > l2 >= 0, so its
                // division has a nonzero denominator.
                if (m2 <= l2) {
                  out[i] = z[i];
                } else {
                  const Float64 s = std::sqrt(l2 / m2);
                  out[i] = {z[i].re * s, z[i].im * s};
                }
              }
            }));
    Compare(Named("Threshold_GTVal_64fc", regime), Timed([=] {
              vrksThreshold_GTVal_64fc(z, out, Len, level, ComplexFloat64{1, 2});
            }),  //
            "plain loop", Timed([=] {
              const int n = Opaque(Len);
              const Float64 l2 = level * level;
              for (int i = 0; i < n; ++i) {
                const Float64 m2 = z[i].re * z[i].re + z[i].im * z[i].im;
                // Replaced elements take a fixed value, so neither root nor division is needed.
                out[i] = m2 <= l2 ? z[i] : ComplexFloat64{1, 2};
              }
            }));
    Compare(Named("Threshold_LTInv_64fc", regime), Timed([=] { vrksThreshold_LTInv_64fc(z, out, Len, level); }),
            "plain loop", Timed([=] {
              const int n = Opaque(Len);
              const Float64 l2 = level * level;
              for (int i = 0; i < n; ++i) {
                const Float64 m2 = z[i].re * z[i].re + z[i].im * z[i].im;
                if (m2 < l2) {
                  // Raising z to the level and then inverting it gives conj(z) / (|z| * level),
                  // and d is that denominator. For z = (0.3, 0.4) and level 1, d is 0.5 and the
                  // result (0.6, -0.8) has magnitude 1 / level.
                  const Float64 d = std::sqrt(m2) * level;
                  out[i] = {z[i].re / d, -z[i].im / d};
                } else {
                  // 1 / z is conj(z) / |z|^2. For z = (0, 2), m2 is 4, r is 0.25 and the result is
                  // (0, -0.5).
                  const Float64 r = 1 / m2;
                  out[i] = {z[i].re * r, -(z[i].im * r)};
                }
              }
            }));

    const Float64* x = AsParts(z);
    Float64* y = AsParts(out);
    Compare(Named("Threshold_LTInv_64f at level 0", regime), Timed([=] { vrksThreshold_LTInv_64f(x, y, Len, 0); }),
            "plain loop", Timed([=] {
              const int n = Opaque(Len);
              // The comparison is also true for -0.0, which therefore gives +infinity, where 1 / x
              // would give -infinity.
              for (int i = 0; i < n; ++i) y[i] = x[i] == 0 ? std::numeric_limits<Float64>::infinity() : 1 / x[i];
            }));
    Compare(Named("Threshold_LTInv_64f", regime), Timed([=] { vrksThreshold_LTInv_64f(x, y, Len, level); }),
            "plain loop", Timed([=] {
              const int n = Opaque(Len);
              // Values within the level on either side are moved out to it with their sign, then
              // inverted; zero of either sign counts as positive. At level 0.5, 0.25 gives 2,
              // -0.25 gives -2 and 1 gives 1.
              for (int i = 0; i < n; ++i)
                y[i] = std::fabs(x[i]) > level ? 1 / x[i] : x[i] >= 0 ? 1 / level : -1 / level;
            }));
  }
}

/// The complex Float64 clamps and inversion at small counts, against plain loops of the same formulas: each side makes
/// 64 calls of `count` elements at successive places in noise of parts in [-1, 1), so that the branches see fresh data
/// in every call; about a quarter of the elements lie below the level.
void AddThresholdCountCases() {
  constexpr int Calls = 64;
  const ComplexFloat64* z = Array<ComplexFloat64>();
  ComplexFloat64* out = Array<ComplexFloat64>();
  // The disc of radius 0.6 has an area of about 1.13 in a square of area 4, so about 28% of the
  // elements lie below the level.
  const Float64 level = 0.6, l2 = level * level;
  const auto calls = [=](auto call) {
    return Timed([=] {
      // The step is 64 whatever the count, so the calls start at the same places for all counts,
      // and the largest count, 64, fills the step without overlap.
      for (int c = 0; c < Calls; ++c) call(z + c * 64, out + c * 64);
    });
  };
  for (const int count : {1, 2, 3, 4, 6, 8, 12, 15, 16, 24, 32, 64}) {
    const std::string of = ", " + std::to_string(Calls) + " calls of " + std::to_string(count);
    const auto plain = [=](auto element) {
      return calls([=](const ComplexFloat64* src, ComplexFloat64* dst) {
        const int n = Opaque(count);
        // The shared loop passes an element and its squared magnitude to a lambda that holds just
        // the formula, so the three plain peers below differ only in that formula.
        for (int i = 0; i < n; ++i) dst[i] = element(src[i], src[i].re * src[i].re + src[i].im * src[i].im);
      });
    };
    Compare("Threshold_LT_64fc" + of, calls([=](auto src, auto dst) { vrksThreshold_LT_64fc(src, dst, count, level); }),
            "plain loop", plain([=](ComplexFloat64 x, Float64 m2) {
              if (m2 >= l2) return x;
              if (m2 == 0) return ComplexFloat64{level, 0};
              const Float64 s = std::sqrt(l2 / m2);
              return ComplexFloat64{x.re * s, x.im * s};
            }));
    Compare("Threshold_GT_64fc" + of, calls([=](auto src, auto dst) { vrksThreshold_GT_64fc(src, dst, count, level); }),
            "plain loop", plain([=](ComplexFloat64 x, Float64 m2) {
              if (m2 <= l2) return x;
              const Float64 s = std::sqrt(l2 / m2);
              return ComplexFloat64{x.re * s, x.im * s};
            }));
    Compare("Threshold_LTInv_64fc" + of,
            calls([=](auto src, auto dst) { vrksThreshold_LTInv_64fc(src, dst, count, level); }), "plain loop",
            plain([=](ComplexFloat64 x, Float64 m2) {
              if (m2 < l2) {
                // The same denominator |x| * level as in the regime cases.
                const Float64 d = std::sqrt(m2) * level;
                return ComplexFloat64{x.re / d, -x.im / d};
              }
              const Float64 r = 1 / m2;
              return ComplexFloat64{x.re * r, -(x.im * r)};
            }));
  }
}

/// The three-byte writers at small counts against themselves at 16: each side makes 64 calls at successive places.
void AddThreeByteCountCases() {
  constexpr int Calls = 64;
  const Float32* reals = Array<Float32>(Calls * 16, 21);
  const Int32* ints = Array<Int32>(Calls * 16, 22);
  const UInt32* uints = Array<UInt32>(Calls * 16, 23);
  // 16 elements of three bytes take 48 bytes per call.
  UInt8* bytes = Array<UInt8>(Calls * 48);
  const auto calls = [=](auto call, int count) {
    return Timed([=] {
      // Call c starts at element c * 16 and byte c * 48 for any count. Shorter calls leave the
      // rest of their slot alone, so the baseline of 16 visits the same places.
      for (int c = 0; c < Calls; ++c) call(c * 16, bytes + c * 48, count);
    });
  };
  const auto cases = [&](const std::string& name, auto call) {
    // All four counts are below the baseline's 16, so a ratio near 1 means that a short call costs
    // as much as one of 16.
    for (const int count : {1, 4, 8, 15}) {
      Compare(name + ", 64 calls of " + std::to_string(count), calls(call, count), "ours, 64 calls of 16",
              calls(call, 16));
    }
  };
  // A scale factor sf stands for a multiplication by 2^-sf, as in the SSE2 peers: -4 multiplies
  // the floats by 16, and 8 divides the integers by 256, which takes 32-bit values down to about
  // 24 bits.
  cases("Convert_32f24s_Sfs", [=](int at, UInt8* d, int n) { vrksConvert_32f24s_Sfs(reals + at, d, n, -4); });
  cases("Convert_32f24u_Sfs", [=](int at, UInt8* d, int n) { vrksConvert_32f24u_Sfs(reals + at, d, n, -4); });
  cases("Convert_32s24s_Sfs", [=](int at, UInt8* d, int n) { vrksConvert_32s24s_Sfs(ints + at, d, n, 8); });
  cases("Convert_32u24u_Sfs", [=](int at, UInt8* d, int n) { vrksConvert_32u24u_Sfs(uints + at, d, n, 8); });
}

/// Single-precision polar data whose products with the sine and cosine round to subnormals or to zero, against the
/// same call on ordinary data: magnitudes and phases from 2^-126 to 2^-65, and subnormal ones.
void AddPolarRegimeCases() {
  const auto regime = [](unsigned seed, int lowest, int highest) {
    Float32* x = Array<Float32>(Len, seed);
    // The exponents come from a generator of their own, so the shift of an element doesn't depend
    // on its value.
    std::mt19937 exponents(seed + 100);
    std::uniform_int_distribution<int> shift(lowest, highest);
    // The smallest normal Float32 is 2^-126 and the smallest subnormal 2^-149. A value below 1 in
    // magnitude, shifted by -127 or less, therefore ends as a subnormal or as zero.
    for (int i = 0; i < Len; ++i) x[i] = std::ldexp(x[i], shift(exponents));
    return x;
  };
  const Float32 *m = Array<Float32>(Len, 31), *p = Array<Float32>(Len, 32);
  Float32 *re = Array<Float32>(), *im = Array<Float32>();
  ComplexFloat32* z = Array<ComplexFloat32>();
  struct Kind {
    const char* name;
    // Bounds of the power of two applied to each element, both inclusive.
    int lowest, highest;
  };
  for (const Kind kind : {Kind{"tiny", -125, -65}, Kind{"subnormal", -149, -127}}) {
    // Magnitudes and phases have different seeds, so the two arrays are not copies of each other.
    const Float32 *mk = regime(33, kind.lowest, kind.highest), *pk = regime(34, kind.lowest, kind.highest);
    // Both sides run the same function into the same outputs, so a difference in time comes from
    // the data. Arithmetic on subnormals can be much slower on x86 processors.
    Compare(std::string("PolarToCart_32f, ") + kind.name, Timed([=] { vrksPolarToCart_32f(mk, pk, re, im, Len); }),
            "ours, ordinary", Timed([=] { vrksPolarToCart_32f(m, p, re, im, Len); }));
    Compare(std::string("PolarToCart_32fc, ") + kind.name, Timed([=] { vrksPolarToCart_32fc(mk, pk, z, Len); }),
            "ours, ordinary", Timed([=] { vrksPolarToCart_32fc(m, p, z, Len); }));
  }
}

}  // namespace
}  // namespace vrks::bench

// Inputs are prepared here before the cases that read them are made, and derived arrays such as
// widened and widePairs are filled once, outside the timed bodies.
void vrks::bench::AddCases() {
  const Int16* shorts = Array<Int16>();
  Float32* floats = Array<Float32>();
  Compare("Convert_16s32f", Timed([=] { vrksConvert_16s32f(shorts, floats, Len); }),  //
          "scalar loop", Timed([=] {
            const int n = Opaque(Len);
            for (int i = 0; i < n; ++i) floats[i] = shorts[i];
          }));

  // Samples that fill the 16-bit range once scaled by 2^15.
  const Float32* samples = Array<Float32>();
  Int16* out = Array<Int16>();
  // Scale factor -15 multiplies by 2^15, the 32768 that the peer gets as its scale. The peer's _a_
  // variant requires pointers aligned to 16 bytes.
  Compare("Convert_32f16s_Sfs mode 1", Timed([=] { vrksConvert_32f16s_Sfs(samples, out, Len, RoundNearestEven, -15); }),
          "volk_32f_s32f_convert_16i_a_sse2",
          Timed([=] { volk_32f_s32f_convert_16i_a_sse2(out, samples, 32768.0f, unsigned(Opaque(Len))); }));
  Compare("Convert_32f16s_Sfs mode 1", Timed([=] { vrksConvert_32f16s_Sfs(samples, out, Len, RoundNearestEven, -15); }),
          "volk_32f_s32f_convert_16i",
          Timed([=] { volk_32f_s32f_convert_16i(out, samples, 32768.0f, unsigned(Opaque(Len))); }));

  // Finite halves of every magnitude scaled to Int16, against the same values as floats.
  Float16* halfValues = Array<Float16>();
  for (int i = 0; i < Len; ++i) {
    const Float16 h = Float16(shorts[i]);
    // An exponent field of all ones marks an infinity or a NaN. Clearing bit 0x4000 makes it
    // finite and keeps sign and fraction: 0x7E00, a NaN, becomes 0x3E00, which is 1.5.
    halfValues[i] = (h & 0x7C00) == 0x7C00 ? Float16(h & 0xBFFF) : h;
  }
  Float32* widened = Array<Float32>();
  // Has to follow the loop above, so that both sides convert the same finite values. A half widens
  // to a float exactly.
  vrksConvert_16f32f(halfValues, widened, Len);
  Compare("Convert_16f16s_Sfs mode 1",
          Timed([=] { vrksConvert_16f16s_Sfs(halfValues, out, Len, RoundNearestEven, -8); }),
          "Convert_32f16s_Sfs mode 1", Timed([=] { vrksConvert_32f16s_Sfs(widened, out, Len, RoundNearestEven, -8); }));

  // The phase in single precision against the double one, on the same values.
  const ComplexFloat32* pairs = Array<ComplexFloat32>();
  ComplexFloat64* widePairs = Array<ComplexFloat64>();
  // Widening is exact, so both phase calls see equal inputs.
  for (int i = 0; i < Len; ++i) widePairs[i] = {pairs[i].re, pairs[i].im};
  Float32* phases = Array<Float32>();
  Float64* widePhases = Array<Float64>();
  Compare("Phase_32fc", Timed([=] { vrksPhase_32fc(pairs, phases, Len); }),  //
          "Phase_64fc", Timed([=] { vrksPhase_64fc(widePairs, widePhases, Len); }));

  // Narrowing with a scale factor, at each region of it.
  using sse2::At, sse2::Loop, sse2::V;
  const Int32* words = Array<Int32>();
  Int16* halves = Array<Int16>();
  // Block k packs vectors 2k and 2k + 1, eight Int32 values, into eight Int16 lanes. The pack
  // saturates, so 70000 becomes 32767.
  const auto packedWords = [=](int k) { return _mm_packs_epi32(At(words, 2 * k), At(words, 2 * k + 1)); };
  const std::string peer = "SSE2 loop";
  Compare("Convert_32s16s_Sfs, sf 0", Timed([=] { vrksConvert_32s16s_Sfs(words, halves, Len, 0); }), peer,
          Timed([=] { Loop(halves, Len, packedWords); }));
  for (const int sf : {3, 20, 31}) {
    Compare("Convert_32s16s_Sfs, sf " + std::to_string(sf),
            Timed([=] { vrksConvert_32s16s_Sfs(words, halves, Len, sf); }), peer, Timed([=] {
              // Built inside the timed body, so the peer pays for its setup on each run.
              const sse2::RoundEvenExact<32> round(Opaque(sf));
              Loop(halves, Len,
                   [&](int k) { return _mm_packs_epi32(round(At(words, 2 * k)), round(At(words, 2 * k + 1))); });
            }));
  }
  Compare("Convert_32s16s_Sfs, sf -1", Timed([=] { vrksConvert_32s16s_Sfs(words, halves, Len, -1); }), peer, Timed([=] {
            // Packing to 16 bits before the shift loses nothing: a word already clipped to 32767,
            // such as 40000, would end at the limit after doubling anyway.
            const sse2::ShiftLeft16 left(Opaque(1));
            Loop(halves, Len, [&](int k) { return left(packedWords(k)); });
          }));
  Compare("Convert_32s16s_Sfs, sf -31 (saturated)", Timed([=] { vrksConvert_32s16s_Sfs(words, halves, Len, -31); }),
          peer, Timed([=] { Loop(halves, Len, [&](int k) { return sse2::SignLimits16(packedWords(k)); }); }));

  // The 16-bit magnitudes at each region of the scale factor, interleaved and split.
  const Int16* parts = Array<Int16>(2 * Len);
  // The Int16 data is read as successive pairs of real and imaginary part.
  const auto* complexShorts = reinterpret_cast<const ComplexInt16*>(parts);
  const Int16* imaginary = Array<Int16>(Len, 2);
  for (const int sf : {0, 5, -5, -15, 17}) {
    const auto magnitudes = [=](const Int16* interleaved) {
      // The scale factor becomes a multiplier of 2^-sf: 1/32 for sf = 5 and 32 for sf = -5.
      const __m128d factor = _mm_set1_pd(PowerOfTwo(-Opaque(sf)));
      Loop(halves, Len, [&](int k) {
        // One vector of interleaved data holds four pairs and gives four 32-bit roots, so two
        // vectors are needed to fill eight Int16 results.
        return _mm_packs_epi32(sse2::NearestRoots16(At(interleaved, 2 * k), factor),
                               sse2::NearestRoots16(At(interleaved, 2 * k + 1), factor));
      });
    };
    Compare("Magnitude_16sc_Sfs, sf " + std::to_string(sf),
            Timed([=] { vrksMagnitude_16sc_Sfs(complexShorts, halves, Len, sf); }), peer,
            Timed([=] { magnitudes(parts); }));
    Compare("Magnitude_16s_Sfs, sf " + std::to_string(sf),
            Timed([=] { vrksMagnitude_16s_Sfs(shorts, imaginary, halves, Len, sf); }), peer, Timed([=] {
              const __m128d factor = _mm_set1_pd(PowerOfTwo(-Opaque(sf)));
              Loop(halves, Len, [&](int k) {
                const V re = At(shorts, k), im = At(imaginary, k);
                // Unpacking the low and high halves interleaves re and im into pairs, the layout
                // that the same root function gets in the interleaved case.
                return _mm_packs_epi32(sse2::NearestRoots16(_mm_unpacklo_epi16(re, im), factor),
                                       sse2::NearestRoots16(_mm_unpackhi_epi16(re, im), factor));
              });
            }));
  }

  // The 32-bit magnitude above scale factor 0 rounds halves to even, against its own region at 0, which rounds them
  // up after the same root.
  const auto* complexWords = reinterpret_cast<const ComplexInt32*>(Array<Int32>(2 * Len, 3));
  Int32* roots = Array<Int32>();
  for (const int sf : {1, 16}) {
    Compare("Magnitude_32sc_Sfs, sf " + std::to_string(sf),
            Timed([=] { vrksMagnitude_32sc_Sfs(complexWords, roots, Len, sf); }), "the same at sf 0",
            Timed([=] { vrksMagnitude_32sc_Sfs(complexWords, roots, Len, 0); }));
  }

  Int8* bytes = Array<Int8>();
  // Sixteen Int16 values from two vectors, packed with saturation into sixteen Int8 lanes.
  const auto packedHalves = [=](int k) { return _mm_packs_epi16(At(shorts, 2 * k), At(shorts, 2 * k + 1)); };
  Compare("Convert_16s8s_Sfs, sf 0", Timed([=] { vrksConvert_16s8s_Sfs(shorts, bytes, Len, RoundNearestEven, 0); }),
          peer, Timed([=] { Loop(bytes, Len, packedHalves); }));
  Compare("Convert_16s8s_Sfs, sf 3", Timed([=] { vrksConvert_16s8s_Sfs(shorts, bytes, Len, RoundNearestEven, 3); }),
          peer, Timed([=] {
            const sse2::RoundEvenExact<16> round(Opaque(3));
            Loop(bytes, Len,
                 [&](int k) { return _mm_packs_epi16(round(At(shorts, 2 * k)), round(At(shorts, 2 * k + 1))); });
          }));
  Compare("Convert_16s8s_Sfs, sf -1", Timed([=] { vrksConvert_16s8s_Sfs(shorts, bytes, Len, RoundNearestEven, -1); }),
          peer, Timed([=] {
            // In Int16 lanes, where SSE2 has the limits and the shifts.
            const sse2::ShiftLeft16 left(Opaque(1), 127);
            Loop(bytes, Len, [&](int k) {
              // The comparison gives 0xFF for negative bytes and 0 for the others. Unpacked as the
              // upper byte, that extends the sign: -3 is 0xFD and becomes 0xFFFD.
              const V zero = _mm_setzero_si128(), packed = packedHalves(k);
              return _mm_packs_epi16(left(_mm_unpacklo_epi8(packed, _mm_cmpgt_epi8(zero, packed))),
                                     left(_mm_unpackhi_epi8(packed, _mm_cmpgt_epi8(zero, packed))));
            });
          }));
  Compare("Convert_16s8s_Sfs, sf -31 (saturated)",
          Timed([=] { vrksConvert_16s8s_Sfs(shorts, bytes, Len, RoundNearestEven, -31); }), peer, Timed([=] {
            Loop(bytes, Len, [&](int k) {
              const V zero = _mm_setzero_si128();
              const auto sign = [&](V h) {
                // Subtracting the two masked comparisons gives 1, 0 or -1 for a positive, zero or
                // negative lane.
                return _mm_sub_epi16(_mm_and_si128(_mm_cmpgt_epi16(h, zero), _mm_set1_epi16(1)),
                                     _mm_and_si128(_mm_cmpgt_epi16(zero, h), _mm_set1_epi16(1)));
              };
              // The shift turns 1 and -1 into 256 and -256, which the saturating pack brings to
              // 127 and -128; zero stays 0.
              return _mm_packs_epi16(_mm_slli_epi16(sign(At(shorts, 2 * k)), 8),
                                     _mm_slli_epi16(sign(At(shorts, 2 * k + 1)), 8));
            });
          }));
  Compare("Convert_16s8s_Sfs, sf 17 (all 0)",
          Timed([=] { vrksConvert_16s8s_Sfs(shorts, bytes, Len, RoundNearestEven, 17); }), peer,
          Timed([=] { Loop(bytes, Len, [](int) { return _mm_setzero_si128(); }); }));

  const Int64* longs = Array<Int64>(Len, 12);
  Int32* words32 = Array<Int32>();
  // A vector holds two Int64 values, so block k takes vectors 2k and 2k + 1 to fill four Int32
  // lanes.
  const auto narrowedLongs = [=](int k) { return sse2::Saturated64InOrder(At(longs, 2 * k), At(longs, 2 * k + 1)); };
  const auto longsRounded = [=](int k, int bits) {
    const sse2::RoundEvenExact64 round(bits);
    return sse2::Saturated64InOrder(round(At(longs, 2 * k)), round(At(longs, 2 * k + 1)));
  };
  const auto longsConverted = [=](int sf) { vrksConvert_64s32s_Sfs(longs, words32, Len, RoundNearestEven, sf); };
  // The scale factor is limited to 63, where the largest values still give ±1.
  Regions("Convert_64s32s_Sfs", 3, 0, words32, longsConverted, narrowedLongs, longsRounded);
  for (const int sf : {40, 63}) AlsoAt("Convert_64s32s_Sfs", sf, words32, longsConverted, longsRounded);

  // Three-byte integers: the peers pack and unpack with the same byte shifts, having no byte shuffle in SSE2.
  const UInt8* triples = Array<UInt8>(3 * Len, 13);
  UInt8* packed = Array<UInt8>(3 * Len);
  UInt32* unsignedWords = Array<UInt32>();
  Float32* singles = Array<Float32>();
  Compare("Convert_24s32s", Timed([=] { vrksConvert_24s32s(triples, words32, Len); }), peer, Timed([=] {
            // The group reader leaves each value in the upper 24 bits of its lane. The arithmetic
            // shift brings it down and copies the sign: 0xFFFFFF00 becomes -1.
            sse2::ReadGroups(triples, Len, [=](int k, V v) { sse2::Store(words32 + 4 * k, _mm_srai_epi32(v, 8)); });
          }));
  Compare("Convert_24u32u", Timed([=] { vrksConvert_24u32u(triples, unsignedWords, Len); }), peer, Timed([=] {
            // The logical shift fills with zeros instead, so 0xFFFFFF00 becomes 16777215.
            sse2::ReadGroups(triples, Len,
                             [=](int k, V v) { sse2::Store(unsignedWords + 4 * k, _mm_srli_epi32(v, 8)); });
          }));
  Compare("Convert_24s32f", Timed([=] { vrksConvert_24s32f(triples, singles, Len); }), peer, Timed([=] {
            sse2::ReadGroups(triples, Len, [=](int k, V v) {
              // A 24-bit integer fits the significand of a float, so this conversion doesn't
              // round.
              _mm_storeu_ps(singles + 4 * k, _mm_cvtepi32_ps(_mm_srai_epi32(v, 8)));
            });
          }));
  Compare("Convert_24u32f", Timed([=] { vrksConvert_24u32f(triples, singles, Len); }), peer, Timed([=] {
            sse2::ReadGroups(triples, Len, [=](int k, V v) {
              // After the logical shift the lanes are at most 16777215, so the signed conversion
              // is right for these unsigned values.
              _mm_storeu_ps(singles + 4 * k, _mm_cvtepi32_ps(_mm_srli_epi32(v, 8)));
            });
          }));

  const Int32* ints = Array<Int32>(Len, 14);
  // The ends of the signed 24-bit range, -8388608 and 8388607.
  const V low24 = _mm_set1_epi32(-0x800000), high24 = _mm_set1_epi32(0x7FFFFF);
  Compare("Convert_32s24s_Sfs, sf 0", Timed([=] { vrksConvert_32s24s_Sfs(ints, packed, Len, 0); }), peer, Timed([=] {
            sse2::WriteGroups(packed, Len, [=](int k) { return sse2::Limited32(At(ints, k), low24, high24); });
          }));
  Compare("Convert_32s24s_Sfs, sf 10", Timed([=] { vrksConvert_32s24s_Sfs(ints, packed, Len, 10); }), peer, Timed([=] {
            const sse2::RoundEvenExact<32> round(Opaque(10));
            // The limits come after the rounding, since rounding up can step past the upper one.
            sse2::WriteGroups(packed, Len, [=](int k) { return sse2::Limited32(round(At(ints, k)), low24, high24); });
          }));
  Compare("Convert_32s24s_Sfs, sf -1", Timed([=] { vrksConvert_32s24s_Sfs(ints, packed, Len, -1); }), peer, Timed([=] {
            const int bits = Opaque(1);
            const V count = _mm_cvtsi32_si128(bits);
            // The limits are tested on x before the shift, because the shift drops upper bits. For
            // bits = 1 the upper bound is 4194303, which doubles to 8388606; 4194304 would double
            // to 8388608, past the range.
            const V below = _mm_set1_epi32(-(0x800000 >> bits)), above = _mm_set1_epi32(0x7FFFFF >> bits);
            sse2::WriteGroups(packed, Len, [=](int k) {
              const V x = At(ints, k), over = _mm_cmpgt_epi32(x, above), under = _mm_cmpgt_epi32(below, x);
              const V shifted = _mm_sll_epi32(x, count);
              // Takes the shifted value where neither mask is set, and otherwise the limit on the
              // side that was passed.
              return _mm_or_si128(_mm_andnot_si128(_mm_or_si128(over, under), shifted),
                                  _mm_or_si128(_mm_and_si128(over, high24), _mm_and_si128(under, low24)));
            });
          }));
  Compare("Convert_32s24s_Sfs, sf -31 (saturated)", Timed([=] { vrksConvert_32s24s_Sfs(ints, packed, Len, -31); }),
          peer, Timed([=] {
            const V zero = _mm_setzero_si128();
            sse2::WriteGroups(packed, Len, [=](int k) {
              const V x = At(ints, k);
              // After a multiplication by 2^31 any nonzero value is out of the 24-bit range, so
              // the two comparisons pick a limit by sign and leave zero as 0.
              return _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi32(x, zero), high24),
                                  _mm_and_si128(_mm_cmpgt_epi32(zero, x), low24));
            });
          }));
  const UInt32* uints = reinterpret_cast<const UInt32*>(ints);
  const auto unsignedLimited = [](V x) {
    // The mask is set where the top byte is zero, that is, where x fits in 24 bits and is kept;
    // the other lanes become 0xFFFFFF. Testing the byte avoids an unsigned comparison, which SSE2
    // lacks.
    const V over = _mm_cmpeq_epi32(_mm_srli_epi32(x, 24), _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(over, x), _mm_andnot_si128(over, _mm_set1_epi32(0xFFFFFF)));
  };
  Compare("Convert_32u24u_Sfs, sf 0", Timed([=] { vrksConvert_32u24u_Sfs(uints, packed, Len, 0); }), peer,
          Timed([=] { sse2::WriteGroups(packed, Len, [=](int k) { return unsignedLimited(At(uints, k)); }); }));
  Compare("Convert_32u24u_Sfs, sf 10", Timed([=] { vrksConvert_32u24u_Sfs(uints, packed, Len, 10); }), peer, Timed([=] {
            const int bits = Opaque(10);
            const V count = _mm_cvtsi32_si128(bits), countLess1 = _mm_cvtsi32_si128(bits - 1);
            // For 10 bits, rest is 511: the nine bits below the half bit, which tell an exact half
            // from more than a half.
            const V one = _mm_set1_epi32(1), rest = _mm_set1_epi32((1 << (bits - 1)) - 1), zero = _mm_setzero_si128();
            sse2::WriteGroups(packed, Len, [=](int k) {
              const V x = At(uints, k), floor = _mm_srl_epi32(x, count);
              const V half = _mm_and_si128(_mm_srl_epi32(x, countLess1), one);
              const V below = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(x, rest), zero), one);
              // Rounds halves to even: adds 1 if the half bit is set and either lower bits remain
              // or floor is odd. As half is 0 or 1, just the lowest bit of floor counts. 1536 is
              // 1.5 * 1024 and gives 1 + 1 = 2; 512 is an exact half and gives 0; 513 gives 1.
              return unsignedLimited(_mm_add_epi32(floor, _mm_and_si128(half, _mm_or_si128(below, floor))));
            });
          }));
  const Float32* reals = Array<Float32>(Len, 15);
  const auto roundedFloats = [](const Float32* x, V factorBits, bool isSigned) {
    const __m128d factor = _mm_castsi128_pd(factorBits);
    const __m128d low = _mm_set1_pd(isSigned ? -8388608.0 : 0.0), high = _mm_set1_pd(isSigned ? 8388607.0 : 16777215.0);
    const __m128 v = _mm_loadu_ps(x);
    const auto half = [&](__m128d y) {
      // The ordered comparison of y with itself is false for a NaN, so the mask turns a NaN into
      // 0.
      y = _mm_and_pd(_mm_mul_pd(y, factor), _mm_cmpord_pd(y, y));
      // Limits are applied while the value is still a double, because the conversion returns
      // 0x80000000 for values outside Int32. The conversion rounds by the current mode, to nearest
      // even by default.
      return _mm_cvtpd_epi32(_mm_min_pd(_mm_max_pd(y, low), high));
    };
    // Each half converts two doubles and leaves its integers in the low 64 bits; the unpack joins
    // the two pairs in order.
    return _mm_unpacklo_epi64(half(_mm_cvtps_pd(v)), half(_mm_cvtps_pd(_mm_movehl_ps(v, v))));
  };
  for (const int sf : {0, -10}) {
    Compare("Convert_32f24s_Sfs, sf " + std::to_string(sf),
            Timed([=] { vrksConvert_32f24s_Sfs(reals, packed, Len, sf); }), peer, Timed([=] {
              // Computed once per run: sf = -10 gives a factor of 1024.
              const V factor = _mm_castpd_si128(_mm_set1_pd(std::ldexp(1.0, -Opaque(sf))));
              sse2::WriteGroups(packed, Len, [=](int k) { return roundedFloats(reals + 4 * k, factor, true); });
            }));
    Compare("Convert_32f24u_Sfs, sf " + std::to_string(sf),
            Timed([=] { vrksConvert_32f24u_Sfs(reals, packed, Len, sf); }), peer, Timed([=] {
              const V factor = _mm_castpd_si128(_mm_set1_pd(std::ldexp(1.0, -Opaque(sf))));
              // With isSigned false the range is 0 to 16777215, so negative values become 0.
              sse2::WriteGroups(packed, Len, [=](int k) { return roundedFloats(reals + 4 * k, factor, false); });
            }));
  }

  constexpr int SortLen = 100000;
  const Float32* unsorted = Array<Float32>(SortLen);
  Float32* keys = Array<Float32>(SortLen);
  // The radix sort gets a work buffer as large as the keys themselves.
  UInt8* buffer = Array<UInt8>(SortLen * sizeof(Float32));
  const auto sortCase = [=](auto sort) {
    // Sorting in place destroys its input, so each iteration copies the unsorted keys back first,
    // with the timer stopped. Without the copy, later iterations would sort sorted data.
    return [=](benchmark::State& state) {
      for (auto _ : state) {
        state.PauseTiming();
        Copy(unsorted, keys, SortLen);
        state.ResumeTiming();
        sort();
        // Makes the compiler treat the sorted keys as read, so it can't drop the writes to them.
        benchmark::ClobberMemory();
      }
    };
  };
  Compare("SortRadixAscend_32f_I 100000", sortCase([=] { vrksSortRadixAscend_32f_I(keys, buffer, SortLen); }),
          "std::sort", sortCase([=] { std::sort(keys, keys + Opaque(SortLen)); }));

  AddThresholdRegimeCases();
  AddThresholdCountCases();
  AddThreeByteCountCases();
  AddPolarRegimeCases();
}

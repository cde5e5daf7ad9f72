#include <algorithm>
#include <cmath>

#include "harness.h"
#include "sse2_peers.h"

namespace vrks::bench {
namespace {

/// An array of noise scaled by `scale`, its absolute value if `positive`.
template <class T>
T* Scaled(T scale, bool positive = false) {
  T* array = Array<T>();
  for (int i = 0; i < Len; ++i) array[i] = (positive ? std::fabs(array[i]) : array[i]) * scale;
  return array;
}

using sse2::At;

/// The integer squares at every region of the scale factor, against plain SSE2 loops of the same bits.
void SquareCases() {
  const Int16* x = Array<Int16>(Len, 3);
  Int16* y = Array<Int16>();
  const auto squares = [=](int k, V& low, V& high) { sse2::Products16(At(x, k), At(x, k), low, high); };
  Regions(
      "Sqr_16s_Sfs", 3, 32, y, [=](int sf) { vrksSqr_16s_Sfs(x, y, Len, sf); },
      [=](int k) {
        V low, high;
        squares(k, low, high);
        return _mm_packs_epi32(low, high);
      },
      [=](int k, int bits) {
        V low, high;
        squares(k, low, high);
        const sse2::RoundEven32 round(bits);
        return _mm_packs_epi32(round(low), round(high));
      });

  // Complex squares: the products of each value with itself, parts interleaved.
  const auto* xc = reinterpret_cast<const ComplexInt16*>(x);
  auto* yc = reinterpret_cast<ComplexInt16*>(y);
  const auto complexSquares = [=](int sf) { vrksSqr_16sc_Sfs(xc, yc, Len / 2, sf); };
  const auto complexPeer = [=](int k, int bits) { return sse2::ComplexProducts16(At(x, k), At(x, k), bits); };
  Regions(
      "Sqr_16sc_Sfs", 3, 32, y, complexSquares, [=](int k) { return complexPeer(k, 0); }, complexPeer);
  AlsoAt("Sqr_16sc_Sfs", 16, y, complexSquares, complexPeer);

  const UInt16* u = Array<UInt16>(Len, 5);
  UInt16* w = Array<UInt16>();
  Regions(
      "Sqr_16u_Sfs", 3, 34, w, [=](int sf) { vrksSqr_16u_Sfs(u, w, Len, sf); },
      [=](int k) {
        const V a = At(u, k);
        const V over = _mm_xor_si128(_mm_cmpeq_epi16(_mm_mulhi_epu16(a, a), _mm_setzero_si128()), _mm_set1_epi16(-1));
        return _mm_or_si128(_mm_mullo_epi16(a, a), over);
      },
      [=](int k, int bits) {
        V low, high;
        sse2::Products16<true>(At(u, k), At(u, k), low, high);
        const sse2::RoundEven32 round(bits);
        return sse2::PackUnsigned32(round.Unsigned(low), round.Unsigned(high));
      });

  // Squares of bytes fit 16-bit lanes; from 16 on they saturate, which the peer's limit to 16 gives.
  const UInt8* p = Array<UInt8>(Len, 7);
  UInt8* r = Array<UInt8>();
  const auto bytesSquared = [](V a, auto each) {
    const V zero = _mm_setzero_si128(), low = _mm_unpacklo_epi8(a, zero), high = _mm_unpackhi_epi8(a, zero);
    return _mm_packus_epi16(each(_mm_mullo_epi16(low, low)), each(_mm_mullo_epi16(high, high)));
  };
  Regions(
      "Sqr_8u_Sfs", 3, 18, r, [=](int sf) { vrksSqr_8u_Sfs(p, r, Len, sf); },
      [=](int k) { return bytesSquared(_mm_min_epu8(At(p, k), _mm_set1_epi8(16)), [](V s) { return s; }); },
      [=](int k, int bits) {
        const V count = _mm_cvtsi32_si128(bits), bias = _mm_set1_epi16(short((1 << (bits - 1)) - 1));
        return bytesSquared(At(p, k), [&](V s) {
          return _mm_srl_epi16(
              _mm_add_epi16(_mm_add_epi16(s, bias), _mm_and_si128(_mm_srl_epi16(s, count), _mm_set1_epi16(1))), count);
        });
      });
}

/// SumLn_64f at small counts on positive data, against itself at 16: 64 calls at successive places. The cost of a call
/// grows with its count, one product an element, with one logarithm at the end.
void SumLnCountCases() {
  constexpr int Calls = 64;
  Float64* x = Array<Float64>(Calls * 16, 41);
  for (int i = 0; i < Calls * 16; ++i) x[i] = std::fabs(x[i]) + 0.25;
  const auto calls = [=](int count) {
    return Timed([=] {
      Float64 sum;
      for (int c = 0; c < Calls; ++c) vrksSumLn_64f(x + c * 16, count, &sum);
      benchmark::DoNotOptimize(sum);
    });
  };
  for (const int count : {1, 4, 8, 15})
    Compare("SumLn_64f, 64 calls of " + std::to_string(count), calls(count), "ours, 64 calls of 16", calls(16));
}

}  // namespace

void AddCases() {
  SquareCases();
  SumLnCountCases();
  {
    const Float32* src = Scaled<Float32>(1000, true);
    Float32* dst = Array<Float32>();
    Compare("Sqrt_32f", Timed([=] { vrksSqrt_32f(src, dst, Len); }),  //
            "scalar loop", Timed([=] {
              for (int i = 0, n = Opaque(Len); i < n; ++i) dst[i] = std::sqrt(src[i]);
            }));
  }
  {
    // Bytes look their roots up in a table made once a call, against a plain loop of the double root, which gives the
    // same bits at scale factor 0 (no root of an integer lies halfway between two).
    const UInt8* src = Array<UInt8>(Len, 4);
    UInt8* dst = Array<UInt8>();
    Compare("Sqrt_8u_Sfs, sf 0", Timed([=] { vrksSqrt_8u_Sfs(src, dst, Len, 0); }),  //
            "scalar loop", Timed([=] {
              for (int i = 0, n = Opaque(Len); i < n; ++i)
                dst[i] = UInt8(std::min(255.0, std::nearbyint(std::sqrt(Float64(src[i])))));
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
    // Full-range Int16 data, where nearly every result is 0 or saturated, against a plain loop over the C exp that
    // gives the same bits.
    const Int16* src = Array<Int16>();
    Int16* dst = Array<Int16>();
    Compare("Exp_16s_Sfs sf 8", Timed([=] { vrksExp_16s_Sfs(src, dst, Len, 8); }),  //
            "loop over C exp", Timed([=] {
              const Float64 factor = std::ldexp(1.0, -Opaque(8));
              for (int i = 0, n = Opaque(Len); i < n; ++i) {
                const Float64 y = std::exp(Float64(src[i])) * factor;
                dst[i] = y < 32767 ? Int16(y + 0.5) : Int16{32767};
              }
            }));
  }
  {
    // The truncated cube root against a loop over the C cbrt corrected by exact cubes.
    const Int32* src = Array<Int32>();
    Int16* dst = Array<Int16>();
    Compare("Cubrt_32s16s_Sfs", Timed([=] { vrksCubrt_32s16s_Sfs(src, dst, Len, 0); }),  //
            "loop over C cbrt", Timed([=] {
              for (int i = 0, n = Opaque(Len); i < n; ++i) {
                const Int64 v = src[i] < 0 ? -Int64{src[i]} : Int64{src[i]};
                Int64 y = Int64(std::cbrt(Float64(v)));
                while (y * y * y > v) --y;
                while ((y + 1) * (y + 1) * (y + 1) <= v) ++y;
                dst[i] = Int16(src[i] < 0 ? -y : y);
              }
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

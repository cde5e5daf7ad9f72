// The trigonometric tables of the power-of-two transforms. Every value comes from one quarter-wave sine table, by index
// arithmetic and changes of sign, so that a factor that occurs in several tables is the same number in all of them.
#pragma once

#include <array>
#include <cstddef>

#include "common/complex.h"
#include "common/memory.h"
#include "fft/sine_table.h"

namespace vrks::fft {

/// A quarter-wave sine table of order `order`: s[k] = sin(2πk/2^order) for k = 0 to 2^order/4.
template <class P>
struct SineTable {
  const P* s;
  int order;
};

/// w^t = (cos θ, -sin θ), θ = 2πt/2^p, for 0 <= t < 2^p, from a sine table of order L >= p.
template <class P>
constexpr Complex<P> Twiddle(SineTable<P> table, int p, Int64 t) {
  const Int64 quarter = Int64{1} << (p - 2 < 0 ? 0 : p - 2);
  const int d = table.order - p;
  const auto s = [&](Int64 k) { return table.s[k << d]; };
  if (p < 2) return t == 0 ? Complex<P>{1, 0} : Complex<P>{-1, 0};  // w_1 = 1, w_2 = -1
  if (t <= quarter) return {s(quarter - t), -s(t)};
  if (t <= 2 * quarter) return {-s(t - quarter), -s(2 * quarter - t)};
  if (t <= 3 * quarter) return {-s(3 * quarter - t), s(t - 2 * quarter)};
  return {s(t - 3 * quarter), s(4 * quarter - t)};
}

template <class P>
struct StaticSine {
  static constexpr std::array<P, 257> values = [] {
    std::array<P, 257> table{};
    for (size_t k = 0; k < 257; ++k) table[k] = P(QuarterSine1024[k]);
    return table;
  }();
};

/// The static table of order 10.
template <class P>
constexpr SineTable<P> Sine1024() {
  return {StaticSine<P>::values.data(), 10};
}

// Radix-4 table of order p. The in-cache kernel on n = 2^p points runs a radix-4 pass without factors (radix 2 when
// n = 2), radix-4 passes of span S = 4, 16, ..., and for an odd order a last radix-2 pass of span n/2. Each radix-4
// pass reads its factors w_4S^k, w_4S^2k, w_4S^3k for k = 0 to S-1 as six runs of S values: the real parts of w^k,
// their imaginary parts, then the same for w^2k and w^3k; the radix-2 pass reads w_n^k for k < n/2 as two runs. The
// passes follow each other, so the table holds fewer than 2n values, within the n + 1 complex values reserved.

/// Radix-4 passes of span S run while 4S is at most this.
constexpr size_t Radix4End(int p) { return (size_t{1} << p) >> (p % 2); }

constexpr bool EndsWithRadix2(int p) { return p % 2 == 1 && p >= 3; }

constexpr size_t Radix4TableValues(int p) {
  size_t count = 0;
  for (size_t span = 4; 4 * span <= Radix4End(p); span *= 4) count += 6 * span;
  return count + (EndsWithRadix2(p) ? size_t{1} << p : 0);
}

template <class P>
constexpr void FillRadix4(int p, SineTable<P> sine, P* table) {
  const size_t n = size_t{1} << p;
  for (size_t span = 4; 4 * span <= Radix4End(p); span *= 4) {
    const Int64 stride = Int64(n / (4 * span));
    for (size_t k = 0; k < span; ++k) {
      for (int m = 1; m <= 3; ++m) {
        const Complex<P> w = Twiddle(sine, p, Int64(k) * m * stride);
        table[(2 * m - 2) * span + k] = w.re;
        table[(2 * m - 1) * span + k] = w.im;
      }
    }
    table += 6 * span;
  }
  if (EndsWithRadix2(p)) {
    for (size_t k = 0; k < n / 2; ++k) {
      const Complex<P> w = Twiddle(sine, p, Int64(k));
      table[k] = w.re;
      table[n / 2 + k] = w.im;
    }
  }
}

/// The column order of the four-step scheme for each order from 11 to 30; 0 selects the blocked scheme.
inline constexpr int FourStepSplit32[31] = {0, 0, 0, 0,  0,  0,  0,  0, 0, 0,  0,  0,  0,  5,  6, 7,
                                            8, 8, 8, 10, 10, 10, 10, 8, 8, 10, 10, 10, 10, 10, 10};
inline constexpr int FourStepSplit64[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 7,
                                            7, 8, 9, 9, 9, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9};

template <class P>
constexpr int FourStepSplit(int order) {
  return sizeof(P) == 4 ? FourStepSplit32[order] : FourStepSplit64[order];
}

/// The real-spectrum tables switch from one level to two at this order.
template <class P>
constexpr int TwoLevelOrder = sizeof(P) == 4 ? 19 : 18;

/// Fine entries of a two-level real table.
template <class P>
constexpr Int64 FineEntries = sizeof(P) == 4 ? 1024 : 512;

/// The pair table of the bit reversal of order p >= 2 (N/4 + 1 words): pairs 4j, 4·rev(j) for j < rev(j), a 0, then
/// the fixed points from the end backwards, and a final 0. Returns the first 64-byte boundary after it.
UInt8* FillBitRevPairs(int p, Int32* table);

}  // namespace vrks::fft

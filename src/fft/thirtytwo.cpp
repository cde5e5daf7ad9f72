#include "fft/thirtytwo.h"

#include <cstring>
#include <utility>

#include "fft/exports.h"

namespace vrks::fft::quad {
namespace {

/// The headroom of the real transforms of order 6: 16 - order.
constexpr int Shift = 10;

// The bounds. The points are 16-bit values times 2^10, within InputBound, which keeps the stage of 32, the stage of 8
// after it and the stage of 2 after that without a look at the values, so the forward never measures and never gives
// up; and the parts of point 0 are the sums of the 32 even and the 32 odd values, times 2^10, so that R0 and R(N/2),
// their sum and difference, stay within 32 bits as well.
constexpr Bounds Loaded{InputBound(Shift), InputBound(Shift)};
static_assert(Loaded.Keep(32) && Loaded.After(32).Keep(8) && Loaded.After(32).After(8).Keep(2));
static_assert((Int64{32767} * 64 << Shift) <= Bounds::Limit && (Int64{-32768} * 64 << Shift) >= -Bounds::Limit - 1);

/// The factors of the post-processing of points k = 4g to 4g + 3 with 32 - k: (C, S) and (-S, C) of k/64 turns, then
/// each twice over (lane 0 of the first group, whose results are replaced, wraps).
constexpr std::array<std::array<Pairs, 4>, 4> PostFactors = [] {
  std::array<std::array<Pairs, 4>, 4> table{};
  for (size_t g = 0; g < 4; ++g) {
    std::array<Int16, 32> e{};
    for (size_t lane = 0; lane < 4; ++lane) {
      const auto [c, s] = FactorQ14(4 * g + lane, 64);
      e[2 * lane] = c, e[2 * lane + 1] = s, e[8 + 2 * lane] = Int16(-s), e[9 + 2 * lane] = c;
    }
    for (size_t i = 0; i < 16; ++i) e[16 + i] = Int16(2 * e[i]);
    for (size_t r = 0; r < 4; ++r) {
      const Int16* f = e.data() + 8 * r;
      table[g][r] = Pairs{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    }
  }
  return table;
}();

/// The 32 points, four to a quad.
using ThirtyTwo = std::array<Points, 8>;

/// Four butterflies of the stage of 32 at p, p + 8, p + 16 and p + 24, as WideButterflies gives them, from registers.
template <Special special>
[[gnu::always_inline]] inline std::array<Points, 4> Butterflies(Points a0, Points a1, Points a2, Points a3,
                                                                const Int16* t, Quad first, Quad eighth) {
  constexpr bool hasFirst = special == Special::First, hasEighth = special == Special::Eighth;
  const Points u0 = a0 + a2, u1 = a0 - a2, w0 = a1 + a3, w1 = a1 - a3;
  std::array<Points, 4> o;
  o[0] = u0 + w0;
  const Points y2 = u0 - w0;
  o[1] = Rotate(y2, simd::LoadAs<Pairs>(t + 16), simd::LoadAs<Pairs>(t + 24));
  if constexpr (hasFirst) o[1] = Select(first, y2, o[1]);
  if constexpr (hasEighth) o[1] = Select(eighth, {y2.im, -y2.re}, o[1]);
  Outputs e{};
  if constexpr (hasEighth) e = EighthTurn(Butterfly{{}, {}, {}, {}, u1, w1});
  const Points y1{u1.re + w1.im, u1.im - w1.re};
  o[2] = Rotate(y1, simd::LoadAs<Pairs>(t), simd::LoadAs<Pairs>(t + 8));
  if constexpr (hasFirst) o[2] = Select(first, y1, o[2]);
  if constexpr (hasEighth) o[2] = Select(eighth, e.p2, o[2]);
  const Points y3{u1.re - w1.im, u1.im + w1.re};
  o[3] = Rotate(y3, simd::LoadAs<Pairs>(t + 32), simd::LoadAs<Pairs>(t + 40));
  if constexpr (hasFirst) o[3] = Select(first, y3, o[3]);
  if constexpr (hasEighth) o[3] = Select(eighth, e.p3, o[3]);
  // Outputs k are points p to p + 3 of block of 8 k: into rows of lanes, blocks 0, 2, 1 and 3.
  Transpose(o[0], o[2], o[1], o[3]);
  return {o[0], o[2], o[1], o[3]};
}

/// FixedRadix4 forward and the bit-reversal permutation of 32 points, as InRegisters32 gives them: the stage of 32,
/// then its four blocks of 8 in lanes for the last stages; the results in natural order.
[[gnu::always_inline]] inline ThirtyTwo Transform(const ThirtyTwo& x) {
  const Int16* factors = StageFactors<32>::values.data();
  const Quad lane{0, 1, 2, 3}, none{}, first = lane == 0;
  const std::array<Points, 4> low = Butterflies<Special::First>(x[0], x[2], x[4], x[6], factors, first, none),
                              high = Butterflies<Special::Eighth>(x[1], x[3], x[5], x[7], factors + 48, none, first);
  Points c[8] = {low[0], low[1], low[2], low[3], high[0], high[1], high[2], high[3]};
  EightInLanes(c);
  for (size_t t = 0; t < 8; t += 2) TwoInLanes(c + t);
  // Row i holds points 4·rev(i) to 4·rev(i) + 3.
  return {c[0], c[4], c[2], c[6], c[1], c[5], c[3], c[7]};
}

/// Whether the call has its work buffer: the caller's, or a temporary one, which is released at once.
bool HasBuffer(const Spec16& spec, UInt8* buffer) { return buffer || TransformBuffer(spec, buffer); }

}  // namespace

template <Layout layout>
bool ThirtyTwoRealForward(const Spec16& spec, const Int16* src, Int16* dst, int sf, UInt8* buffer) {
  if (!HasBuffer(spec, buffer)) return false;
  ThirtyTwo x;
  for (size_t i = 0; i < 8; ++i) x[i] = Widened(simd::LoadAs<Quad>(src + 8 * i), Shift);
  const ThirtyTwo y = Transform(x);
  // Order 6 is even, so no normalisation takes the factor 1/√2.
  const Rounding round(Int64(spec.shiftForward) + sf + Shift, false);
  // FixedRealPostForward on points k = 4g to 4g + 3 and 32 - k, point 32 being point 0; lane 0 of the first group then
  // takes R0 and R(N/2) in the first four and point 16, conjugated, in the second.
  Pairs low[4], high[4];
  const Quad first = Quad{0, 1, 2, 3} == 0;
  const auto group = [&]<size_t g>(std::integral_constant<size_t, g>) {
    const Points a = y[g], b = Following(y[(8 - g) % 8], y[7 - g]);
    const Quad er = HalfSum(a.re, b.re), ei = HalfDifference(a.im, b.im), d = HalfDifference(a.re, b.re);
    const Quad e = -HalfSum(a.im, b.im);
    const Halved h = HalveByMasks(e, d);
    const std::array<Pairs, 4>& f = PostFactors[g];
    const Quad p = Q14(f[0], f[2], h), q = Q14(f[1], f[3], h);
    Points l{er - p, ei - q}, u{er + p, -(ei + q)};
    if constexpr (g == 0) l = Select(first, {a.re + a.im, a.re - a.im}, l), u = Select(first, {y[4].re, -y[4].im}, u);
    const Pairs re = round(l.re, u.re), im = round(l.im, u.im);
    // Points 4g to 4g + 3; 29 - 4g to 32 - 4g, put in order.
    low[g] = simd::InterleaveLow(re, im), high[g] = Pairs(simd::Reverse(Quad(simd::InterleaveHigh(re, im))));
  };
  [&]<size_t... g>(std::index_sequence<g...>) { (group(std::integral_constant<size_t, g>{}), ...); }
  (std::make_index_sequence<4>{});
  const SpectrumPoints out{dst, FirstPoint(layout)};
  for (size_t g = 1; g < 4; ++g) simd::Store(out.At(4 * g), low[g]), simd::Store(out.At(29 - 4 * g), high[g]);
  // Points 28 to 31 from the last lane of the second group's and the first three of the first's; point 16 alone.
  const Quad last = Quad{0, 1, 2, 3} == 3, ends = Quad(high[0]);
  const Quad top =
      simd::Shuffle(Quad(last ? Quad(high[1]) : ends), Quad{}, [](size_t i, size_t) { return (i + 3) % 4; });
  simd::Store(out.At(28), Pairs(top));
  const Int32 half = ends[3];
  std::memcpy(out.At(16), &half, sizeof half);
  if constexpr (layout == Layout::Perm) {
    simd::Store(dst, low[0]);
  } else if constexpr (layout == Layout::Pack) {
    const Pairs zero = low[0];
    simd::Store(dst, simd::Shuffle(zero, Pairs{}, [](size_t i, size_t) { return i + 1; }));
    simd::Store(dst + 7, low[1]);
    dst[0] = zero[0], dst[63] = zero[1];
  } else {
    const Pairs zero = low[0];
    simd::Store(dst, zero & Pairs{-1, 0, -1, -1, -1, -1, -1, -1});
    dst[64] = zero[1], dst[65] = 0;
  }
  return true;
}

template bool ThirtyTwoRealForward<Layout::Perm>(const Spec16&, const Int16*, Int16*, int, UInt8*);
template bool ThirtyTwoRealForward<Layout::Pack>(const Spec16&, const Int16*, Int16*, int, UInt8*);
template bool ThirtyTwoRealForward<Layout::CCS>(const Spec16&, const Int16*, Int16*, int, UInt8*);

}  // namespace vrks::fft::quad

#include "fft/eight.h"

#include "fft/exports.h"

namespace vrks::fft::quad {
namespace {

/// The headroom of the real transforms of order 4: 16 - order.
constexpr int Shift = 12;

/// The rounding store of a transform whose shift before the scale factor is `shift`. Order 4 is even, so no
/// normalisation takes the factor 1/√2.
Rounding RoundingOf(Int32 shift, int sf) { return {Int64(shift) + sf + Shift, false}; }

// The forward's bounds. Its points are 16-bit values times 2^12, within InputBound, which keeps the stage of 8 and the
// stage of 2 after it without a look at the values, so the forward never measures and never gives up; and the parts of
// point 0 are the sums of the eight even and the eight odd values, times 2^12, so that R0 and R(N/2), their sum and
// difference, stay within 32 bits as well.
constexpr Bounds Loaded{InputBound(Shift), InputBound(Shift)};
static_assert(Loaded.Keep(8) && Loaded.After(8).Keep(2));
static_assert((Int64{32767} * 16 << Shift) <= Bounds::Limit && (Int64{-32768} * 16 << Shift) >= -Bounds::Limit - 1);

// The inverse's bounds. Its points after the pre-processing are within PreInverseBound, which is too loose for the
// stage of 8: the lanes' route takes the largest part P of the eight points (LargestPart), tightens the bounds by it,
// gives up where they still do not keep the stage, and looks at the values between the two stages where they do not
// keep the second. Both decisions grow with P, so each is a limit on P, found here once.
constexpr Bounds PreInverse{PreInverseBound(Shift), PreInverseBound(Shift)};
static_assert(!PreInverse.Keep(8));

/// The largest P >= 1 at which `holds(P)` does, for a condition that holds at 1 and, once false, stays false.
template <class Holds>
constexpr Int64 LargestHolding(Holds holds) {
  Int64 low = 1, high = Int64{1} << 32;
  while (high - low > 1) {
    const Int64 middle = (low + high) / 2;
    (holds(middle) ? low : high) = middle;
  }
  return low;
}

/// The bounds of the eight points as Tighten leaves them for their largest part, and whether it keeps the stage of 8.
constexpr std::pair<Bounds, bool> Measured(Int64 part) {
  Bounds bounds = PreInverse;
  const bool kept = Tighten(bounds, 8, [part] { return part; });
  return {bounds, kept};
}

/// The largest part at which the inverse keeps the stage of 8, and that at which it needs no look between the stages.
constexpr Int64 KeptPart = LargestHolding([](Int64 part) { return Measured(part).second; });
constexpr Int64 UnmeasuredPart = LargestHolding([](Int64 part) { return Measured(part).first.After(8).Keep(2); });
static_assert(UnmeasuredPart < KeptPart && KeptPart <= Bounds::Limit);

/// Whether any part of the eight points exceeds `limit` as LargestPart takes them: |v| for v >= 0, |v| - 1 below.
[[gnu::always_inline]] inline bool Above(const Points (&magnitudes)[2], Int32 limit) {
  const Quad l = simd::Broadcast<Quad>(limit);
  return simd::Any((magnitudes[0].re > l) | (magnitudes[0].im > l) | (magnitudes[1].re > l) | (magnitudes[1].im > l));
}

/// The factors of the forward post-processing of points k = 0 to 3 with 8 - k: (C, S) and (-S, C) of k/16 turns, then
/// each twice over (lane 0, whose results are replaced, wraps).
constexpr std::array<Pairs, 4> PostFactors = [] {
  std::array<Int16, 32> e{};
  for (size_t k = 0; k < 4; ++k) {
    const auto [c, s] = FactorQ14(k, 16);
    e[2 * k] = c, e[2 * k + 1] = s, e[8 + 2 * k] = Int16(-s), e[9 + 2 * k] = c;
  }
  for (size_t i = 0; i < 16; ++i) e[16 + i] = Int16(2 * e[i]);
  std::array<Pairs, 4> table{};
  for (size_t r = 0; r < 4; ++r) {
    const Int16* f = e.data() + 8 * r;
    table[r] = Pairs{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
  }
  return table;
}();

}  // namespace

bool HasWorkBuffer(const Spec16& spec, UInt8* buffer) { return buffer || TransformBuffer(spec, buffer); }

template <Layout layout>
void EightRealForward(const Spec16& spec, const Int16* src, Int16* dst, int sf) {
  Points y0, y1;
  EightPoints(Widened(simd::LoadAs<Quad>(src), Shift), Widened(simd::LoadAs<Quad>(src + 8), Shift), false,
              [&](size_t at, Points p) { (at == 0 ? y0 : y1) = p; });
  // FixedRealPostForward on points k = 0 to 3 and 8 - k, point 8 being point 0; lane 0 then takes R0 and R(N/2) in
  // the first four and point 4, conjugated, in the second, so that they come out in the order of the spectrum.
  const Points b = Following(y0, y1);
  const Quad er = HalfSum(y0.re, b.re), ei = HalfDifference(y0.im, b.im), d = HalfDifference(y0.re, b.re);
  const Quad e = -HalfSum(y0.im, b.im);
  const Halved h = HalveByMasks(e, d);
  const Quad p = Q14(PostFactors[0], PostFactors[2], h), q = Q14(PostFactors[1], PostFactors[3], h);
  const Quad first = Quad{0, 1, 2, 3} == 0;
  const Points low = Select(first, {y0.re + y0.im, y0.re - y0.im}, {er - p, ei - q});
  const Points high = Select(first, {y1.re, -y1.im}, {er + p, -(ei + q)});
  const Rounding round = RoundingOf(spec.shiftForward, sf);
  const Pairs re = round(low.re, high.re), im = round(low.im, high.im);
  // R0, R(N/2) and points 1 to 3; points 4, 7, 6 and 5, put in order.
  const Pairs ends = simd::InterleaveLow(re, im);
  const Quad mirrored = Quad(simd::InterleaveHigh(re, im));
  const Pairs last = Pairs(simd::Shuffle(mirrored, mirrored, [](size_t i, size_t) { return (4 - i) % 4; }));
  if constexpr (layout == Layout::Perm) {
    simd::Store(dst, ends);
    simd::Store(dst + 8, last);
  } else if constexpr (layout == Layout::Pack) {
    simd::Store(dst, simd::Shuffle(ends, Pairs{}, [](size_t i, size_t) { return i + 1; }));
    simd::Store(dst + 7, last);
    dst[0] = re[0], dst[15] = im[0];
  } else {
    simd::Store(dst, ends & Pairs{-1, 0, -1, -1, -1, -1, -1, -1});
    simd::Store(dst + 8, last);
    dst[16] = im[0], dst[17] = 0;
  }
}

template <Layout layout>
bool EightRealInverse(const Spec16& spec, const Int16* src, Int16* dst, int sf) {
  // Point 0 as (R0 + R(N/2), R0 - R(N/2)), then the group of RealPreInverse, k = 1. Its lane of k = 4 = m/2 gives
  // that point's (2·re, -2·im) as FixedRealPreInverse does, exactly: the difference of the point with itself is 0 and
  // the sum of its imaginary parts even, which the factor 16384 of the quarter turn takes without a rounding.
  const Int32 r0 = Int32(src[0]) * (1 << Shift), nyquist = Int32(src[NyquistAt(layout, 16)]) * (1 << Shift);
  const Points zero{Quad{r0 + nyquist, 0, 0, 0}, Quad{r0 - nyquist, 0, 0, 0}};
  const Mirrored y = PreInverseGroup({src, FirstPoint(layout)}, Shift, 1, 8, RealFactors<8>::values[0]);
  const Points x0 = Following(zero, y.a), x1 = y.b;
  const auto magnitude = [](Points v) { return Points{Magnitude(v.re), Magnitude(v.im)}; };
  const Points magnitudes[2] = {magnitude(x0), magnitude(x1)};
  if (Above(magnitudes, Int32(KeptPart - 1))) return false;
  const bool measure = Above(magnitudes, Int32(UnmeasuredPart - 1));
  return EightPoints(x0, x1, measure, ToInterleaved{RoundingOf(spec.shiftInverse, sf), dst});
}

template void EightRealForward<Layout::Perm>(const Spec16&, const Int16*, Int16*, int);
template void EightRealForward<Layout::Pack>(const Spec16&, const Int16*, Int16*, int);
template void EightRealForward<Layout::CCS>(const Spec16&, const Int16*, Int16*, int);
template bool EightRealInverse<Layout::Perm>(const Spec16&, const Int16*, Int16*, int);
template bool EightRealInverse<Layout::Pack>(const Spec16&, const Int16*, Int16*, int);
template bool EightRealInverse<Layout::CCS>(const Spec16&, const Int16*, Int16*, int);

}  // namespace vrks::fft::quad

#include "fft/sixteen.h"

namespace vrks::fft::quad {
namespace {

/// Sixteen points in registers, points 4i to 4i + 3 in quad i.
using Sixteen = std::array<Points, 4>;

/// The headroom of 16 points: 15 - order for the complex transforms of order 4, 16 - order for the real ones of
/// order 5.
constexpr int Shift = 11;

/// The rounding store of a transform whose shift before the scale factor is `shift`.
Rounding RoundingOf(const Spec16& spec, Int32 shift, int sf) {
  return {Int64(shift) + sf + Shift, spec.mulInvSqrt2 == 1};
}

/// The radix-4 stage of a single block of 16 points: the butterflies of j = 0 to 3 side by side in the lanes, lane 0
/// without factors and lane 2 at an eighth of a turn, as WideButterflies gives them.
[[gnu::always_inline]] inline Sixteen FirstStage(const Sixteen& x) {
  const Int16* t = StageFactors<16>::values.data();
  const Quad lane{0, 1, 2, 3}, first = lane == 0, eighth = lane == 2;
  const Points u0 = x[0] + x[2], u1 = x[0] - x[2], w0 = x[1] + x[3], w1 = x[1] - x[3];
  const Points y1{u1.re + w1.im, u1.im - w1.re}, y2 = u0 - w0, y3{u1.re - w1.im, u1.im + w1.re};
  const Outputs e = EighthTurn(Butterfly{{}, {}, {}, {}, u1, w1});
  const auto turned = [&](Points y, size_t at, Points special) {
    const Points o = Rotate(y, simd::LoadAs<Pairs>(t + at), simd::LoadAs<Pairs>(t + at + 8));
    return Select(eighth, special, Select(first, y, o));
  };
  return {u0 + w0, turned(y2, 16, {y2.im, -y2.re}), turned(y1, 0, e.p2), turned(y3, 32, e.p3)};
}

/// The radix-4 stage of the four blocks of 4 points and the bit-reversal permutation: blocks 0, 2, 1 and 3 into the
/// lanes, so that the results come in natural order.
[[gnu::always_inline]] inline Sixteen LastStage(const Sixteen& x) {
  Points c0 = x[0], c1 = x[2], c2 = x[1], c3 = x[3];
  Transpose(c0, c1, c2, c3);
  const Butterfly f = Combine(c0, c1, c2, c3);
  return {f.y0, f.y1, f.y2, f.y3};
}

/// FixedRadix4 forward and the bit-reversal permutation of 16 points within `magnitude`, with the checks of Transform
/// before each stage; false where a value could leave 32 bits.
[[gnu::always_inline]] inline bool Transform(Sixteen& x, Int64 magnitude) {
  Bounds bounds{magnitude, magnitude};
  const auto largest = [&x] { return LargestPart(x.data(), 4); };
  if (!Tighten(bounds, 16, largest)) return false;
  x = FirstStage(x);
  bounds = bounds.After(16);
  if (!Tighten(bounds, 4, largest)) return false;
  x = LastStage(x);
  return true;
}

/// Points 0, 15, 14, ..., 1 of x: an inverse transform's input, taken by the forward one.
[[gnu::always_inline]] inline Sixteen Reversed(const Sixteen& x) {
  return {Following(x[0], x[3]), Following(x[3], x[2]), Following(x[2], x[1]), Following(x[1], x[0])};
}

[[gnu::always_inline]] inline Sixteen LoadInterleaved(const Int16* src, int shift) {
  Sixteen x;
  for (size_t i = 0; i < 4; ++i) x[i] = Widened(simd::LoadAs<Quad>(src + 8 * i), shift);
  return x;
}

[[gnu::always_inline]] inline void StoreInterleaved(const Sixteen& x, const Rounding& round, Int16* dst) {
  const ToInterleaved to{round, dst};
  for (size_t i = 0; i < 4; ++i) to(4 * i, x[i]);
}

}  // namespace

bool SixteenInterleaved(const Spec16& spec, bool inverse, const Int16* src, Int16* dst, int sf) {
  Sixteen x = LoadInterleaved(src, Shift);
  if (inverse) x = Reversed(x);
  if (!Transform(x, InputBound(Shift))) return false;
  StoreInterleaved(x, RoundingOf(spec, inverse ? spec.shiftInverse : spec.shiftForward, sf), dst);
  return true;
}

bool SixteenSplit(const Spec16& spec, bool inverse, const Int16* srcRe, const Int16* srcIm, Int16* dstRe, Int16* dstIm,
                  int sf) {
  Sixteen x;
  for (size_t half = 0; half < 2; ++half) {
    const Pairs r = simd::LoadAs<Pairs>(srcRe + 8 * half), m = simd::LoadAs<Pairs>(srcIm + 8 * half);
    x[2 * half] = Widened(Quad(simd::InterleaveLow(r, m)), Shift);
    x[2 * half + 1] = Widened(Quad(simd::InterleaveHigh(r, m)), Shift);
  }
  if (inverse) x = Reversed(x);
  if (!Transform(x, InputBound(Shift))) return false;
  const Rounding round = RoundingOf(spec, inverse ? spec.shiftInverse : spec.shiftForward, sf);
  for (size_t half = 0; half < 2; ++half) {
    simd::Store(dstRe + 8 * half, round(x[2 * half].re, x[2 * half + 1].re));
    simd::Store(dstIm + 8 * half, round(x[2 * half].im, x[2 * half + 1].im));
  }
  return true;
}

bool SixteenRealForward(const Spec16& spec, const Int16* src, const SpectrumPoints& out, int sf, Int16& r0,
                        Int16& nyquist) {
  Sixteen y = LoadInterleaved(src, Shift);
  if (!Transform(y, InputBound(Shift))) return false;
  // R0 and R(N/2) from point 0, checked before anything is stored.
  const Int64 sum = Int64{y[0].re[0]} + y[0].im[0], difference = Int64{y[0].re[0]} - y[0].im[0];
  if (Int32(sum) != sum || Int32(difference) != difference) return false;
  const Rounding round = RoundingOf(spec, spec.shiftForward, sf);
  // The groups of RealPostForward: points 1 to 4 with 15 down to 12, and 5 to 8 with 11 down to 8.
  constexpr auto FromOne = [](size_t i, size_t n) { return i == 3 ? n : i + 1; };
  const auto group = [&](size_t k, Points a, Points next, Points mirror) {
    const Mirrored x{{simd::Shuffle(a.re, next.re, FromOne), simd::Shuffle(a.im, next.im, FromOne)},
                     {simd::Reverse(mirror.re), simd::Reverse(mirror.im)}};
    PostForwardGroup(x, k, 16, RealFactors<16>::values[k / 4], y[2].re[0], y[2].im[0], round, out);
  };
  group(1, y[0], y[1], y[3]);
  group(5, y[1], y[2], y[2]);
  const Pairs ends = round(Quad{Int32(sum)}, Quad{Int32(difference)});
  r0 = ends[0], nyquist = ends[4];
  return true;
}

bool SixteenRealInverse(const Spec16& spec, const SourcePoints& in, Int16 r0, Int16 nyquist, Int16* dst, int sf) {
  // Point 0 as (R0 + R(N/2), R0 - R(N/2)), then the groups of RealPreInverse, k = 1 and 5; point 8 is the first lane
  // of the second half of the last.
  const Int32 y0 = Int32(r0) * (1 << Shift), yp = Int32(nyquist) * (1 << Shift);
  const Points zero{Quad{y0 + yp, 0, 0, 0}, Quad{y0 - yp, 0, 0, 0}};
  const std::array<Int32, 2> half = PreInverseHalf(in, Shift, 16);
  const Mirrored low = PreInverseGroup(in, Shift, 1, 16, RealFactors<16>::values[0]),
                 high = PreInverseGroup(in, Shift, 5, 16, RealFactors<16>::values[1]);
  Sixteen x{Following(zero, low.a), Following(low.a, high.a), WithLane<0>(high.b, half[0], half[1]), low.b};
  if (!Transform(x, PreInverseBound(Shift))) return false;
  StoreInterleaved(x, RoundingOf(spec, spec.shiftInverse, sf), dst);
  return true;
}

}  // namespace vrks::fft::quad

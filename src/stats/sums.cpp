#include <algorithm>
#include <cmath>

#include "common/checks.h"
#include "common/complex.h"
#include "common/entry.h"
#include "common/scaling.h"
#include "vrks/stats.h"

namespace vrks {
namespace {

// Exact integer sums.

/// The exact sum, per part. 16-bit parts are summed in 32 bits over blocks short enough not to overflow.
template <class T>
WithPart<T, Int64> ExactSum(const T* src, size_t count) {
  using Inner = WithPart<T, std::conditional_t<sizeof(Part<T>) == 2, Int32, Int64>>;
  constexpr size_t Block = 65536;
  WithPart<T, Int64> sum{};
  for (size_t first = 0; first < count; first += Block) {
    Inner block{};
    const size_t last = std::min(count, first + Block);
    for (size_t i = first; i < last; ++i) block += PartsTo<Part<Inner>>(src[i]);
    sum += PartsTo<Int64>(block);
  }
  return sum;
}

/// The exact sum times 2^-scaleFactor, rounded half to even and saturated to R, by way of 32 bits.
template <class T, class R>
StatusCode IntegerSum(const T* src, int len, R* result, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  *result = EachPart([scaleFactor](Int64 sum) { return Saturate<Part<R>>(Scale<Int32>(sum, scaleFactor)); },
                     ExactSum(src, size_t(len)));
  return StatusOk;
}

// Floating sums: the orders that fix the last bit. A term is a double, a complex double, or a pair of moments.

template <class Term>
auto SumInOrder(size_t first, size_t last, Term term) {
  decltype(term(0)) sum{};
  for (size_t i = first; i < last; ++i) sum = sum + term(i);
  return sum;
}

/// Blocks of 1,024 summed apart and added in order; the short last block is added last.
template <class Term>
auto SumInBlocks(size_t count, Term term) {
  constexpr size_t Block = 1024;
  const size_t whole = count - count % Block;
  decltype(term(0)) total{};
  for (size_t first = 0; first < whole; first += Block) total = total + SumInOrder(first, first + Block, term);
  return total + SumInOrder(whole, count, term);
}

/// Where the elements after the last whole quadruple go: onto the total, or onto the even sum before it is formed.
enum class Tail { OnTotal, OnEven };

/// odd + even, with the elements from `whole` to `count` added one by one in index order onto the total or onto the
/// even sum first.
template <Tail Rest, class Sum, class Term>
Sum WithTail(Sum even, Sum odd, size_t whole, size_t count, Term term) {
  if (Rest == Tail::OnEven) {
    for (size_t i = whole; i < count; ++i) even = even + term(i);
    return odd + even;
  }
  Sum total = odd + even;
  for (size_t i = whole; i < count; ++i) total = total + term(i);
  return total;
}

/// Even and odd positions of the whole quadruples summed apart.
template <Tail Rest, class Term>
auto SumEvenOdd(size_t count, Term term) {
  decltype(term(0)) even{}, odd{};
  const size_t whole = count - count % 4;
  for (size_t i = 0; i < whole; i += 2) {
    even = even + term(i);
    odd = odd + term(i + 1);
  }
  return WithTail<Rest>(even, odd, whole, count, term);
}

/// As SumEvenOdd, but the two terms of each quadruple that go to one sum are added first.
template <Tail Rest, class Term>
auto SumQuadruples(size_t count, Term term) {
  decltype(term(0)) even{}, odd{};
  const size_t whole = count - count % 4;
  for (size_t i = 0; i < whole; i += 4) {
    even = even + (term(i) + term(i + 2));
    odd = odd + (term(i + 1) + term(i + 3));
  }
  return WithTail<Rest>(even, odd, whole, count, term);
}

/// Element i in double precision.
template <class T>
auto Element(const T* src) {
  return [src](size_t i) { return PartsTo<Float64>(src[i]); };
}

template <class T, class R>
StatusCode FloatSum(const T* src, int len, R* result, int hint) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  // Only the single-precision real sum reads the hint.
  const bool inBlocks = std::same_as<T, Float32> && hint == HintSpeed;
  const auto sum = inBlocks ? SumInBlocks(size_t(len), Element(src)) : SumInOrder(0, size_t(len), Element(src));
  *result = PartsTo<Part<R>>(sum);
  return StatusOk;
}

template <class T, class R>
StatusCode FloatSum(const T* src, int len, R* result) {
  return FloatSum(src, len, result, HintDefault);
}

// Means.

/// The quotient of a by b > 0 rounded half to even.
Int64 RoundedQuotient(Int64 a, Int64 b) {
  const UInt64 magnitude = a < 0 ? 0 - UInt64(a) : UInt64(a);
  UInt64 quotient = magnitude / UInt64(b);
  const UInt64 twice = 2 * (magnitude % UInt64(b));
  quotient += twice > UInt64(b) || (twice == UInt64(b) && (quotient & 1));
  return a < 0 ? -Int64(quotient) : Int64(quotient);
}

/// A 16-bit mean: the exact S/len times 2^-scaleFactor, rounded half to even and saturated, from any scale factor.
Int16 ScaledMean16(Int64 sum, Int64 len, int scaleFactor) {
  if (scaleFactor >= 16) return 0;  // The mean times 2^-16 is at most a half.
  const Float64 magnitude = Float64(sum < 0 ? -sum : sum);
  // Beyond 2^-64 any sum but 0 saturates.
  const Float64 q = std::min(scaleFactor < 0 ? std::ldexp(magnitude, -std::max(scaleFactor, -64)) / Float64(len)
                                             : magnitude / std::ldexp(Float64(len), scaleFactor),
                             65536.0);
  Int32 rounded = TruncateToInt32(q + 0.5);
  if ((rounded & 1) && Float64(rounded) == q + 0.5) --rounded;
  return Saturate<Int16>(sum < 0 ? -rounded : rounded);
}

template <class T, class R>
StatusCode Mean16(const T* src, int len, R* result, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  *result = EachPart([&](Int64 sum) { return ScaledMean16(sum, len, scaleFactor); }, ExactSum(src, size_t(len)));
  return StatusOk;
}

/// The 32-bit mean rounds S/len to an integer M first, then scales M, except where the scale factor is negative and
/// either S fits 32 bits or M is 0: then S·2^n/len is rounded once.
Int32 ScaledMean32(Int64 sum, Int64 len, int scaleFactor) {
  const Int64 mean = RoundedQuotient(sum, len);
  if (scaleFactor >= 0) {
    if (scaleFactor == 0) return Saturate<Int32>(mean);
    return scaleFactor > 31 ? 0 : Saturate<Int32>(ShiftRightRounded(mean, scaleFactor));
  }
  const int n = -std::max(scaleFactor, -64);
  if (n < 32 && sum == Saturate<Int32>(sum)) return Saturate<Int32>(RoundedQuotient(sum * (Int64{1} << n), len));
  if (n < 32 || mean != 0) return ShiftLeftSaturated<Int32>(mean, n);
  // |S| <= len/2 here, so S·2^n/len saturates exactly when |S|·2^(n-31) >= len, and otherwise S·2^n fits 64 bits.
  const Int64 magnitude = sum < 0 ? -sum : sum;
  if (sum == 0) return 0;
  if (n - 31 >= 31 || (magnitude << (n - 31)) >= len) return sum < 0 ? Lowest<Int32> : Highest<Int32>;
  return Saturate<Int32>(RoundedQuotient(sum * (Int64{1} << n), len));
}

StatusCode Mean32(const Int32* src, int len, Int32* result, int scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  *result = ScaledMean32(ExactSum(src, size_t(len)), len, scaleFactor);
  return StatusOk;
}

StatusCode MeanFloat(const Float32* src, int len, Float32* result, int /*hint*/) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  *result = Float32(SumEvenOdd<Tail::OnTotal>(size_t(len), Element(src)) / Float64(len));
  return StatusOk;
}

StatusCode MeanFloat(const Float64* src, int len, Float64* result) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  *result = SumEvenOdd<Tail::OnEven>(size_t(len), Element(src)) / Float64(len);
  return StatusOk;
}

StatusCode MeanFloat(const ComplexFloat32* src, int len, ComplexFloat32* result, int /*hint*/) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  const ComplexFloat64 sum = SumInOrder(0, size_t(len), Element(src));
  *result = {Float32(sum.re / Float64(len)), Float32(sum.im / Float64(len))};
  return StatusOk;
}

/// By the reciprocal, not a division.
StatusCode MeanFloat(const ComplexFloat64* src, int len, ComplexFloat64* result) {
  if (StatusCode status = CheckVectors(len, src, result)) return status;
  const Float64 reciprocal = 1.0 / Float64(len);
  const ComplexFloat64 sum = SumInOrder(0, size_t(len), Element(src));
  *result = {sum.re * reciprocal, sum.im * reciprocal};
  return StatusOk;
}

// Standard deviations.

/// The sum and the sum of squares.
struct Moments {
  Float64 sum, squares;
  friend Moments operator+(Moments a, Moments b) { return {a.sum + b.sum, a.squares + b.squares}; }
};

template <class T>
auto MomentsOf(const T* src) {
  return [src](size_t i) {
    const Float64 x = src[i];
    return Moments{x, x * x};
  };
}

/// In the quadruple order. 16-bit data up to 2^23 elements have exact sums in any order, here integer ones.
template <Tail Rest, class T>
Moments QuadrupleMoments(const T* src, size_t count) {
  if constexpr (std::same_as<T, Int16>) {
    if (count <= size_t{1} << 23) {
      Int64 sum = 0, squares = 0;
      for (size_t i = 0; i < count; ++i) {
        sum += src[i];
        squares += Int32(src[i]) * Int32(src[i]);
      }
      return {Float64(sum), Float64(squares)};
    }
  }
  return SumQuadruples<Rest>(count, MomentsOf(src));
}

/// sqrt(D / (n·(n-1))) with D = n·Q - S², or 0 unless D > 0.
Float64 Deviation(Moments m, int len) {
  const Float64 n = len;
  const Float64 d = n * m.squares - m.sum * m.sum;
  return d > 0 ? std::sqrt(d / (n * (n - 1))) : 0.0;
}

/// 2^-scaleFactor·x, without an infinite factor meeting a zero.
Float64 Scaled(Float64 x, int scaleFactor) { return std::ldexp(x, -std::clamp(scaleFactor, -2200, 2200)); }

/// Half to even; 2147483646.5 and above give 2147483647.
Int32 DeviationToInt32(Float64 deviation, int scaleFactor) {
  const Float64 biased = Scaled(deviation, scaleFactor) + 0.5;
  if (biased >= 2147483647.0) return Highest<Int32>;
  const Int32 rounded = TruncateToInt32(biased);
  return (rounded & 1) && Float64(rounded) == biased ? rounded - 1 : rounded;
}

/// Half away from zero.
Int32 MeanToInt32(Float64 mean, int scaleFactor) {
  const Float64 x = Scaled(mean, scaleFactor);
  const Float64 biased = x >= 0 ? x + 0.5 : x - 0.5;
  if (biased >= 2147483647.0) return Highest<Int32>;
  if (biased <= -2147483648.0) return Lowest<Int32>;
  return TruncateToInt32(biased);
}

template <class... R>
StatusCode CheckDeviation(int len, const void* src, R*... results) {
  if (AnyNull(src, results...)) return StatusNullPointer;
  return len < 2 ? StatusBadLength : StatusOk;
}

StatusCode StdDev(const Float32* src, int len, Float32* deviation, int /*hint*/) {
  if (StatusCode status = CheckDeviation(len, src, deviation)) return status;
  *deviation = Float32(Deviation(QuadrupleMoments<Tail::OnTotal>(src, size_t(len)), len));
  return StatusOk;
}

StatusCode StdDev(const Float64* src, int len, Float64* deviation) {
  if (StatusCode status = CheckDeviation(len, src, deviation)) return status;
  *deviation = Deviation(QuadrupleMoments<Tail::OnEven>(src, size_t(len)), len);
  return StatusOk;
}

template <class T>
StatusCode MeanStdDev(const T* src, int len, T* mean, T* deviation) {
  if (StatusCode status = CheckDeviation(len, src, mean, deviation)) return status;
  const Moments m = SumInOrder(0, size_t(len), MomentsOf(src));
  *mean = T(m.sum / Float64(len));
  *deviation = T(Deviation(m, len));
  return StatusOk;
}

StatusCode MeanStdDev(const Float32* src, int len, Float32* mean, Float32* deviation, int /*hint*/) {
  return MeanStdDev<Float32>(src, len, mean, deviation);
}

template <class R>
StatusCode StdDev(const Int16* src, int len, R* deviation, int scaleFactor) {
  if (StatusCode status = CheckDeviation(len, src, deviation)) return status;
  const Int32 value = DeviationToInt32(Deviation(QuadrupleMoments<Tail::OnTotal>(src, size_t(len)), len), scaleFactor);
  *deviation = Saturate<R>(value);
  return StatusOk;
}

template <class R>
StatusCode MeanStdDev(const Int16* src, int len, R* mean, R* deviation, int scaleFactor) {
  if (StatusCode status = CheckDeviation(len, src, mean, deviation)) return status;
  const Moments m = QuadrupleMoments<Tail::OnTotal>(src, size_t(len));
  *mean = Saturate<R>(MeanToInt32(m.sum / Float64(len), scaleFactor));
  *deviation = Saturate<R>(DeviationToInt32(Deviation(m, len), scaleFactor));
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksSum_16s32s_Sfs, IntegerSum);
VRKS_ENTRY(vrksSum_16s_Sfs, IntegerSum);
VRKS_ENTRY(vrksSum_16sc32sc_Sfs, IntegerSum);
VRKS_ENTRY(vrksSum_16sc_Sfs, IntegerSum);
VRKS_ENTRY(vrksSum_32s_Sfs, IntegerSum);
VRKS_ENTRY(vrksSum_32f, FloatSum);
VRKS_ENTRY(vrksSum_32fc, FloatSum);
VRKS_ENTRY(vrksSum_64f, FloatSum);
VRKS_ENTRY(vrksSum_64fc, FloatSum);

VRKS_ENTRY(vrksMean_16s_Sfs, Mean16);
VRKS_ENTRY(vrksMean_16sc_Sfs, Mean16);
VRKS_ENTRY(vrksMean_32s_Sfs, Mean32);
VRKS_ENTRY(vrksMean_32f, MeanFloat);
VRKS_ENTRY(vrksMean_32fc, MeanFloat);
VRKS_ENTRY(vrksMean_64f, MeanFloat);
VRKS_ENTRY(vrksMean_64fc, MeanFloat);

VRKS_ENTRY(vrksStdDev_32f, StdDev);
VRKS_ENTRY(vrksMeanStdDev_32f, MeanStdDev);
VRKS_ENTRY(vrksStdDev_64f, StdDev);
VRKS_ENTRY(vrksMeanStdDev_64f, MeanStdDev);
VRKS_ENTRY(vrksStdDev_16s32s_Sfs, StdDev);
VRKS_ENTRY(vrksMeanStdDev_16s32s_Sfs, MeanStdDev);
VRKS_ENTRY(vrksStdDev_16s_Sfs, StdDev);
VRKS_ENTRY(vrksMeanStdDev_16s_Sfs, MeanStdDev);

/*
 * Compares sums, means and standard deviations with references computed here. Rounding makes a
 * floating sum depend on its order, so InOrder, InBlocks, EvenOdd and Quadruples each write out
 * one order, Deviation turns a sum and a sum of squares into a result, and the tests ask for exact
 * equality with them. Integer sums and means are checked against a long double sum that is scaled,
 * rounded and then clamped. Cancelling, Offset and CancellingTail build inputs on which a changed
 * order is likely to show.
 */
#include <random>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

// Clamping must come before the cast, since converting a floating value that T cannot hold is
// undefined. Callers round x first, as the cast would drop a fraction.
template <class T>
T Clamped(long double x) {
  return T(std::clamp<long double>(x, Lowest<T>, Highest<T>));
}

/// Large values that cancel in pairs, placed at random, among small ones: the small ones that survive depend on the
/// order of summation, so that another order changes even a single-precision result.
template <class T>
std::vector<T> Cancelling(int len, unsigned seed) {
  std::mt19937 bits(seed);
  std::vector<T> data = Noise<T>(len, seed);
  for (int i = 0; i + 1 < len; i += 4) {
    // An integer up to 1000 times a power of two from 2^20 to 2^31 is exact even in Float32, so a
    // pair cancels without remainder.
    const Float64 big = std::ldexp(Float64(bits() % 1000 + 1), 20 + int(bits() % 12));
    if constexpr (IsComplex<T>) {
      data[i] = {Part<T>(big), Part<T>(-big)};
      data[i + 1] = {Part<T>(-big), Part<T>(big)};
    } else {
      data[i] = T(big);
      data[i + 1] = T(-big);
    }
  }
  std::shuffle(data.begin(), data.end(), bits);
  return data;
}

/// Noise about an offset, whose deviation the one-pass formula finds only after much cancellation.
template <class T>
std::vector<T> Offset(int len, unsigned seed) {
  std::vector<T> data = Noise<T>(len, seed);
  for (T& x : data) x += T(300000);
  return data;
}

// The lengths surround the places where the orders change: whole quadruples at 4 and 8, blocks at
// 1024 and 2048.
const int Lengths[] = {1, 2, 3, 4, 5, 7, 8, 9, 1023, 1024, 1025, 2048, 3000};

// The orders of summation, written out.
Float64 InOrder(const Float64* x, size_t first, size_t last) {
  Float64 sum = 0;
  for (size_t i = first; i < last; ++i) sum += x[i];
  return sum;
}
Float64 InBlocks(const std::vector<Float64>& x) {
  Float64 total = 0;
  size_t i = 0;
  // Each block starts from 0, so its small values meet each other before they meet the total. For
  // 3000 elements that is two blocks and a tail of 952.
  for (; i + 1024 <= x.size(); i += 1024) total += InOrder(x.data(), i, i + 1024);
  return total + InOrder(x.data(), i, x.size());
}
/// Even and odd positions of the whole quadruples apart; the rest one by one onto the total, or onto the even sum
/// first.
Float64 EvenOdd(const std::vector<Float64>& x, bool restOnEven) {
  // For 7 elements whole is 4, and x[4] to x[6] form the rest whatever their parity.
  const size_t whole = x.size() / 4 * 4;
  Float64 even = 0, odd = 0;
  for (size_t i = 0; i < whole; i += 2) {
    even += x[i];
    odd += x[i + 1];
  }
  if (restOnEven) {
    for (size_t i = whole; i < x.size(); ++i) even += x[i];
    return even + odd;
  }
  Float64 total = even + odd;
  for (size_t i = whole; i < x.size(); ++i) total += x[i];
  return total;
}

Int16 Saturate16(Int32 x) { return Int16(std::clamp(x, -32768, 32767)); }

template <class T>
std::vector<Float64> Doubles(const std::vector<T>& x) {
  return std::vector<Float64>(x.begin(), x.end());
}

TEST(Sum, IntegerSumsScaleTheExactSum) {
  for (int len : {1, 3, 17, 1000, 70000}) {
    std::vector<Int16> a = Noise<Int16>(len, len);
    std::vector<ComplexInt16> c = Noise<ComplexInt16>(len, len);
    std::vector<Int32> w = Noise<Int32>(len, len);
    // 70000 values of magnitude up to 2^31 stay below 2^48, so these sums are exact.
    long double s16 = 0, re = 0, im = 0, s32 = 0;
    for (int i = 0; i < len; ++i) {
      s16 += a[i];
      re += c[i].re;
      im += c[i].im;
      s32 += w[i];
    }
    for (int sf : {INT_MIN, -40, -31, -16, -1, 0, 1, 2, 5, 16, 31, 40, 60, 64, 65, 100, INT_MAX}) {
      // Negating INT_MIN would overflow. The bounds change no result: at -64 a nonzero sum
      // saturates, and at 100 a sum below 2^48 rounds to 0.
      const int applied = std::clamp(sf, -64, 100);
      const auto expect = [&](long double sum) { return Clamped<Int32>(nearbyintl(std::ldexp(sum, -applied))); };
      Int32 r32;
      Int16 r16;
      ComplexInt32 c32;
      ComplexInt16 c16;
      ASSERT_EQ(vrksSum_16s32s_Sfs(a.data(), len, &r32, sf), StatusOk);
      EXPECT_EQ(r32, expect(s16)) << len << " at " << sf;
      ASSERT_EQ(vrksSum_16s_Sfs(a.data(), len, &r16, sf), StatusOk);
      EXPECT_EQ(r16, Saturate16(expect(s16)));
      ASSERT_EQ(vrksSum_16sc32sc_Sfs(c.data(), len, &c32, sf), StatusOk);
      EXPECT_EQ(c32, (ComplexInt32{expect(re), expect(im)}));
      ASSERT_EQ(vrksSum_16sc_Sfs(c.data(), len, &c16, sf), StatusOk);
      EXPECT_EQ(c16, (ComplexInt16{Saturate16(expect(re)), Saturate16(expect(im))}));
      ASSERT_EQ(vrksSum_32s_Sfs(w.data(), len, &r32, sf), StatusOk);
      EXPECT_EQ(r32, expect(s32)) << len << " at " << sf;
    }
  }
}

TEST(Sum, IntegerWorkedValues) {
  Int32 r;
  const std::vector<Int16> mins(65536, -32768), maxes(65539, 32767);
  // 65536 * -32768 is exactly -2^31 and fits. Upwards, 65538 elements of 32767 would still fit
  // with 2147483646, so 65539 is the first length to saturate.
  ASSERT_EQ(vrksSum_16s32s_Sfs(mins.data(), 65536, &r, 0), StatusOk);
  EXPECT_EQ(r, INT_MIN);
  ASSERT_EQ(vrksSum_16s32s_Sfs(maxes.data(), 65537, &r, 0), StatusOk);
  EXPECT_EQ(r, 2147450879);  // Still below 2^31.
  ASSERT_EQ(vrksSum_16s32s_Sfs(maxes.data(), 65539, &r, 0), StatusOk);
  EXPECT_EQ(r, INT_MAX);
  // Halves go to even: 3 / 2 = 1.5 and 5 / 2 = 2.5 both give 2.
  const Int16 oneTwo[] = {1, 2}, oneFour[] = {1, 4};
  ASSERT_EQ(vrksSum_16s32s_Sfs(oneTwo, 2, &r, 1), StatusOk);
  EXPECT_EQ(r, 2);
  ASSERT_EQ(vrksSum_16s32s_Sfs(oneFour, 2, &r, 1), StatusOk);
  EXPECT_EQ(r, 2);
  // The sum 4294967294 is past Int32, but its half is INT_MAX, and its quarter, 1073741823.5, goes
  // to the even 1073741824.
  const Int32 big[] = {INT_MAX, INT_MAX};
  ASSERT_EQ(vrksSum_32s_Sfs(big, 2, &r, 1), StatusOk);
  EXPECT_EQ(r, INT_MAX);
  ASSERT_EQ(vrksSum_32s_Sfs(big, 2, &r, 2), StatusOk);
  EXPECT_EQ(r, 1073741824);
  ExpectRefusesNulls(vrksSum_32s_Sfs, big, 1, &r, 0);
  EXPECT_EQ(vrksSum_32s_Sfs(big, 0, &r, 0), StatusBadLength);
}

TEST(Sum, FloatingSumsKeepTheirOrder) {
  for (int len : Lengths) {
    const std::vector<Float32> x = Cancelling<Float32>(len, len);
    const std::vector<Float64> d = Cancelling<Float64>(len, len);
    const std::vector<ComplexFloat32> z = Cancelling<ComplexFloat32>(len, len);
    const std::vector<ComplexFloat64> w = Cancelling<ComplexFloat64>(len, len);
    // Single-precision input is added in Float64 and rounded to Float32 once, at the end.
    const std::vector<Float64> wide = Doubles(x);
    Float32 f;
    for (int hint : {0, 1, 2, -7}) {
      ASSERT_EQ(vrksSum_32f(x.data(), len, &f, hint), StatusOk);
      // Hint 1 selects the block order; the other values tried, even -7, give the plain order. The
      // complex sum below gets hint 1 and still adds in plain order.
      EXPECT_EQ(f, Float32(hint == 1 ? InBlocks(wide) : InOrder(wide.data(), 0, len))) << len << " hint " << hint;
    }
    Float64 g;
    ASSERT_EQ(vrksSum_64f(d.data(), len, &g), StatusOk);
    EXPECT_EQ(g, InOrder(d.data(), 0, len));

    std::vector<Float64> re32, im32, re64, im64;
    for (int i = 0; i < len; ++i) {
      re32.push_back(z[i].re);
      im32.push_back(z[i].im);
      re64.push_back(w[i].re);
      im64.push_back(w[i].im);
    }
    ComplexFloat32 cf;
    ComplexFloat64 cd;
    ASSERT_EQ(vrksSum_32fc(z.data(), len, &cf, 1), StatusOk);
    EXPECT_EQ(cf, (ComplexFloat32{Float32(InOrder(re32.data(), 0, len)), Float32(InOrder(im32.data(), 0, len))}));
    ASSERT_EQ(vrksSum_64fc(w.data(), len, &cd), StatusOk);
    EXPECT_EQ(cd, (ComplexFloat64{InOrder(re64.data(), 0, len), InOrder(im64.data(), 0, len)}));

    const Float64 n = len;
    ASSERT_EQ(vrksMean_32f(x.data(), len, &f, 1), StatusOk);
    // The real means do not share the order of the sums: they keep even and odd sums, with the
    // rest on the total here and on the even sum for Float64.
    EXPECT_EQ(f, Float32(EvenOdd(wide, false) / n)) << len;
    ASSERT_EQ(vrksMean_64f(d.data(), len, &g), StatusOk);
    EXPECT_EQ(g, EvenOdd(d, true) / n) << len;
    ASSERT_EQ(vrksMean_32fc(z.data(), len, &cf, 0), StatusOk);
    EXPECT_EQ(cf,
              (ComplexFloat32{Float32(InOrder(re32.data(), 0, len) / n), Float32(InOrder(im32.data(), 0, len) / n)}));
    ASSERT_EQ(vrksMean_64fc(w.data(), len, &cd), StatusOk);
    // Multiplying by 1 / n rounds twice and can differ in the last bit from the division used for
    // the single-precision complex mean.
    EXPECT_EQ(cd, (ComplexFloat64{InOrder(re64.data(), 0, len) * (1 / n), InOrder(im64.data(), 0, len) * (1 / n)}));
  }

  // Each 1 is lost against 2^53 in one running sum, but not within its block.
  std::vector<Float32> blocks(2048);
  // In plain order 2^53 + 1 rounds back to 2^53, 1023 times over, and -2^53 then leaves 0. The
  // second block by itself is 1023 - 2^53, which is exact, so adding it to the first gives 1023.
  blocks[0] = 0x1p53f;
  std::fill(blocks.begin() + 1024, blocks.end() - 1, 1.0f);
  blocks[2047] = -0x1p53f;
  Float32 f;
  ASSERT_EQ(vrksSum_32f(blocks.data(), 2048, &f, 0), StatusOk);
  EXPECT_EQ(f, 0);
  ASSERT_EQ(vrksSum_32f(blocks.data(), 2048, &f, 1), StatusOk);
  EXPECT_EQ(f, 1023);
}

TEST(Mean, SixteenBitMeansRoundTheExactMeanOnceAtAnyScale) {
  for (int len : {1, 2, 3, 10, 1000, 100000}) {
    const std::vector<Int16> a = Noise<Int16>(len, len);
    const std::vector<ComplexInt16> c = Noise<ComplexInt16>(len, len);
    long double sum = 0, re = 0, im = 0;
    for (int i = 0; i < len; ++i) {
      sum += a[i];
      re += c[i].re;
      im += c[i].im;
    }
    for (int sf = -70; sf <= 20; ++sf) {
      const auto expect = [&](long double s) {
        // Scaling by a power of two comes before the division, so rounding to an integer happens
        // once. Below -64 nothing changes, as even 2^64 / 100000 is past the Int16 range.
        return Clamped<Int16>(nearbyintl(std::ldexp(s, -std::max(sf, -64)) / len));
      };
      Int16 m;
      ComplexInt16 z;
      ASSERT_EQ(vrksMean_16s_Sfs(a.data(), len, &m, sf), StatusOk);
      ASSERT_EQ(m, expect(sum)) << len << " at " << sf;
      ASSERT_EQ(vrksMean_16sc_Sfs(c.data(), len, &z, sf), StatusOk);
      ASSERT_EQ(z, (ComplexInt16{expect(re), expect(im)})) << len << " at " << sf;
    }
  }
}

TEST(Mean, WorkedValues) {
  const auto mean16 = [](std::vector<Int16> v, int sf) {
    Int16 m;
    EXPECT_EQ(vrksMean_16s_Sfs(v.data(), Length(v), &m, sf), StatusOk);
    return m;
  };
  EXPECT_EQ(mean16({1, 2}, 0), 2);
  EXPECT_EQ(mean16({-1, -2}, 0), -2);
  EXPECT_EQ(mean16({32767}, -1), 32767);
  EXPECT_EQ(mean16({32767}, 16), 0);
  // A mean below 1 still fits at -15 and beyond.
  EXPECT_EQ(mean16({1, 0}, -15), 16384);
  std::vector<Int16> sparse(100000);
  sparse[0] = 1;
  // The mean 1/100000 times 2^15 is 0.33 and rounds to 0; times 2^30 it is 10737.4. A mean rounded
  // before scaling would give 0 for both.
  EXPECT_EQ(mean16(sparse, -15), 0);
  EXPECT_EQ(mean16(sparse, -30), 10737);
  EXPECT_EQ(mean16(sparse, INT_MIN), 32767);

  const auto mean32 = [](std::vector<Int32> v, int sf) {
    Int32 m;
    EXPECT_EQ(vrksMean_32s_Sfs(v.data(), Length(v), &m, sf), StatusOk);
    return m;
  };
  EXPECT_EQ(mean32({1, 2}, 0), 2);
  EXPECT_EQ(mean32({3, 4}, 1), 2);  // The integer mean 4, halved.
  EXPECT_EQ(mean32({1, 2}, 40), 0);
  EXPECT_EQ(mean32({-3}, 32), 0);
  // Rounding 5.5 before doubling would give 12.
  EXPECT_EQ(mean32({5, 6}, -1), 11);  // Rounded once where the sum fits 32 bits.
  EXPECT_EQ(mean32({INT_MAX, INT_MAX, 3}, -1), INT_MAX);
  EXPECT_EQ(mean32({INT_MAX, 1, 0, 0}, -1), 1073741824);  // Outside 32 bits: round(2^31/4) shifted.
  EXPECT_EQ(mean32({INT_MIN, -1, 0, 0}, -1), -1073741824);
  EXPECT_EQ(mean32({-5}, -40), INT_MIN);
  // Where the rounded mean is 0, the exact one.
  EXPECT_EQ(mean32({1, 0, 0}, -32), 1431655765);
  EXPECT_EQ(mean32({1, 0}, -32), INT_MAX);
  EXPECT_EQ(mean32({-1, 0, 0}, -33), INT_MIN);
  EXPECT_EQ(mean32({1, 0, 0, 0, 0, 0, 0, 0}, -33), 1073741824);
  EXPECT_EQ(mean32({1, 0, 0}, INT_MIN), INT_MAX);
  EXPECT_EQ(mean32({0, 0, 0}, INT_MIN), 0);

  const ComplexFloat64 z = {3, -6};
  ComplexFloat64 m;
  ASSERT_EQ(vrksMean_64fc(&z, 1, &m), StatusOk);
  EXPECT_EQ(m, z);
  Int16 r;
  ExpectRefusesNulls(vrksMean_16s_Sfs, &r, 1, &r, 0);
  EXPECT_EQ(vrksMean_16s_Sfs(&r, 0, &r, 0), StatusBadLength);
}

/// S and Q of the quadruple order, with the rest onto S and Q or onto the even sums first.
std::pair<Float64, Float64> Quadruples(const std::vector<Float64>& x, bool restOnEven) {
  const size_t whole = x.size() / 4 * 4;
  Float64 even = 0, odd = 0, evenSquares = 0, oddSquares = 0;
  for (size_t i = 0; i < whole; i += 4) {
    // The two elements are added to each other first and then join the running sum. EvenOdd adds
    // its elements singly, which can round differently, so the two helpers are not
    // interchangeable.
    even += x[i] + x[i + 2];
    odd += x[i + 1] + x[i + 3];
    evenSquares += x[i] * x[i] + x[i + 2] * x[i + 2];
    oddSquares += x[i + 1] * x[i + 1] + x[i + 3] * x[i + 3];
  }
  Float64 s = odd + even, q = oddSquares + evenSquares;
  for (size_t i = whole; i < x.size(); ++i) {
    // Here s and q are formed anew after each element, so the last pass leaves the full totals;
    // with no rest, those from above stand.
    if (restOnEven) {
      even += x[i];
      evenSquares += x[i] * x[i];
      s = odd + even;
      q = oddSquares + evenSquares;
    } else {
      s += x[i];
      q += x[i] * x[i];
    }
  }
  return {s, q};
}

Float64 Deviation(std::pair<Float64, Float64> sq, size_t len) {
  const Float64 n = Float64(len), d = n * sq.second - sq.first * sq.first;
  // For {1, 3} the sums are 4 and 10, d = 2 * 10 - 16 = 4, and the root of 4 / 2 is 1.4142.
  // Cancellation can make d negative and the input can make it NaN; both fail d > 0 and give 0.
  return d > 0 ? std::sqrt(d / (n * (n - 1))) : 0;
}

/// Ones, with 2^62 at index 0 and -2^62 at len - 2: each 1 that meets 2^62 in a running sum is lost, so the mean
/// tells where the elements after the last whole quadruple were added.
std::vector<Float64> CancellingTail(int len) {
  // len must be at least 3: at 2 the second extreme would overwrite the first.
  std::vector<Float64> x(size_t(len), 1.0);
  x[0] = 0x1p62;
  x[size_t(len) - 2] = -0x1p62;
  return x;
}

TEST(Mean, TheElementsAfterTheQuadruplesAreAddedOneByOne) {
  for (int k : {1, 2, 5, 100}) {
    for (int len : {4 * k + 1, 4 * k + 2, 4 * k + 3}) {
      const std::vector<Float64> d = CancellingTail(len);
      const std::vector<Float32> x(d.begin(), d.end());
      const Float64 n = len;
      // The double mean: the 2k ones at odd positions survive in P; the even sum Q meets -2^62 in the tail at 4k + 2
      // and 4k + 3 and keeps the one after it, while at 4k + 1 both extremes cancel against whole sums.
      const Float64 ones = len % 4 == 1 ? 0 : 2 * k + 1;
      Float64 g;
      ASSERT_EQ(vrksMean_64f(d.data(), len, &g), StatusOk);
      EXPECT_EQ(g, ones / n) << len;
      // The count made by hand also tests EvenOdd itself, on which FloatingSumsKeepTheirOrder
      // relies.
      EXPECT_EQ(g, EvenOdd(d, true) / n) << len;
      // The single mean adds the tail onto B + A, in which only the last 1 survives.
      Float32 f;
      ASSERT_EQ(vrksMean_32f(x.data(), len, &f, 0), StatusOk);
      EXPECT_EQ(f, Float32(1 / n)) << len;
      ASSERT_EQ(vrksStdDev_32f(x.data(), len, &f, 0), StatusOk);
      EXPECT_EQ(f, Float32(Deviation(Quadruples(d, false), size_t(len)))) << len;
      ASSERT_EQ(vrksStdDev_64f(d.data(), len, &g), StatusOk);
      EXPECT_EQ(g, Deviation(Quadruples(d, true), size_t(len))) << len;
    }
  }
}

TEST(StdDev, FollowsItsSummationOrders) {
  for (int len : {2, 3, 4, 5, 6, 7, 8, 9, 100, 1001}) {
    const std::vector<Float32> x = Offset<Float32>(len, len);
    const std::vector<Float64> d = Offset<Float64>(len, len), wide = Doubles(x);
    Float32 f, mf;
    Float64 g, mg;
    ASSERT_EQ(vrksStdDev_32f(x.data(), len, &f, 0), StatusOk);
    EXPECT_EQ(f, Float32(Deviation(Quadruples(wide, false), len))) << len;
    ASSERT_EQ(vrksStdDev_64f(d.data(), len, &g), StatusOk);
    EXPECT_EQ(g, Deviation(Quadruples(d, true), len)) << len;

    // MeanStdDev adds one element after another, unlike StdDev above, so it needs reference sums
    // of its own.
    Float64 s = 0, q = 0, s64 = 0, q64 = 0;
    for (int i = 0; i < len; ++i) {
      s += wide[i];
      q += wide[i] * wide[i];
      s64 += d[i];
      q64 += d[i] * d[i];
    }
    ASSERT_EQ(vrksMeanStdDev_32f(x.data(), len, &mf, &f, 0), StatusOk);
    EXPECT_EQ(mf, Float32(s / len));
    EXPECT_EQ(f, Float32(Deviation({s, q}, len))) << len;
    ASSERT_EQ(vrksMeanStdDev_64f(d.data(), len, &mg, &g), StatusOk);
    EXPECT_EQ(mg, s64 / len);
    EXPECT_EQ(g, Deviation({s64, q64}, len)) << len;
  }
}

TEST(StdDev, IntegerResults) {
  for (int len : {2, 3, 7, 1000}) {
    const std::vector<Int16> x = Noise<Int16>(len, len);
    // 16-bit values at these lengths give integer sums far below 2^53, exact in any order, so the
    // choice of false has no effect.
    const auto sq = Quadruples(Doubles(x), false);
    const Float64 deviation = Deviation(sq, len), mean = sq.first / len;
    for (int sf : {-40, -16, -2, 0, 1, 3, 20}) {
      // The two roundings differ: the deviation takes halves to even, the mean takes them away
      // from zero.
      const Int32 dev = Clamped<Int32>(nearbyintl(std::ldexp((long double)deviation, -sf)));
      const Int32 avg = Clamped<Int32>(roundl(std::ldexp((long double)mean, -sf)));
      Int32 d32, m32;
      Int16 d16, m16;
      ASSERT_EQ(vrksStdDev_16s32s_Sfs(x.data(), len, &d32, sf), StatusOk);
      EXPECT_EQ(d32, dev) << len << " at " << sf;
      ASSERT_EQ(vrksStdDev_16s_Sfs(x.data(), len, &d16, sf), StatusOk);
      EXPECT_EQ(d16, std::min(dev, 32767));
      ASSERT_EQ(vrksMeanStdDev_16s32s_Sfs(x.data(), len, &m32, &d32, sf), StatusOk);
      EXPECT_EQ(m32, avg) << len << " at " << sf;
      EXPECT_EQ(d32, dev);
      ASSERT_EQ(vrksMeanStdDev_16s_Sfs(x.data(), len, &m16, &d16, sf), StatusOk);
      EXPECT_EQ(m16, Saturate16(avg));
      EXPECT_EQ(d16, std::min(dev, 32767));
    }
  }
}

TEST(StdDev, WorkedValues) {
  const Float32 two[] = {1, 3}, nan[] = {1, NaN<Float32>, 2};
  Float32 f, m;
  ASSERT_EQ(vrksStdDev_32f(two, 2, &f, 0), StatusOk);
  EXPECT_EQ(f, 1.4142135f);
  // The NaN makes d NaN, so the deviation is 0, while the mean further down passes the NaN on.
  ASSERT_EQ(vrksStdDev_32f(nan, 3, &f, 0), StatusOk);
  EXPECT_EQ(f, 0);
  ASSERT_EQ(vrksMeanStdDev_32f(nan, 3, &m, &f, 0), StatusOk);
  EXPECT_TRUE(std::isnan(m));
  EXPECT_EQ(f, 0);
  const Float64 ramp[] = {1, 2, 3, 4}, cancels[] = {1e9, 1e9 + 1, 1e9 + 2}, sevens[] = {0.7, 0.7, 0.7};
  Float64 g;
  ASSERT_EQ(vrksStdDev_64f(sevens, 3, &g), StatusOk);
  EXPECT_NEAR(g, 1.2e-8, 0.1e-8);  // The one-pass formula leaves a little.
  ASSERT_EQ(vrksStdDev_64f(ramp, 4, &g), StatusOk);
  EXPECT_EQ(g, 1.2909944487358056);
  // In exact arithmetic d is 6, but doubles near 9e18 lie 1024 apart, so it is lost and 0 comes
  // out.
  ASSERT_EQ(vrksStdDev_64f(cancels, 3, &g), StatusOk);
  EXPECT_EQ(g, 0);

  Int32 d, mean;
  const Int16 zeroThree[] = {0, 3}, alternate[] = {0, 1, 0, 1}, twoThree[] = {2, 3}, minus[] = {-2, -3};
  // The deviation of {0, 3} is 2.12 and gives 2; four times that is 8.49 and gives 8. For the
  // alternating input 0.577 gives 1, and its half, 0.289, gives 0.
  const std::tuple<const Int16*, int, int, Int32> deviations[] = {
      {zeroThree, 2, 0, 2}, {zeroThree, 2, -2, 8}, {alternate, 4, 0, 1}, {alternate, 4, 1, 0}};
  for (const auto& [src, len, sf, expected] : deviations) {
    ASSERT_EQ(vrksStdDev_16s32s_Sfs(src, len, &d, sf), StatusOk);
    EXPECT_EQ(d, expected);
  }
  // The mean 2.5 gives 3 and -2.5 gives -3; halves to even would give 2 and -2.
  ASSERT_EQ(vrksMeanStdDev_16s32s_Sfs(twoThree, 2, &mean, &d, 0), StatusOk);
  EXPECT_EQ(mean, 3);
  ASSERT_EQ(vrksMeanStdDev_16s32s_Sfs(minus, 2, &mean, &d, 0), StatusOk);
  EXPECT_EQ(mean, -3);
  const Int16 extremes[] = {32767, 32767, -32768, -32768};
  Int16 m16, d16;
  // The mean -0.5 times 4 is exactly -2. The deviation, about 37837, is past Int16 even before
  // scaling.
  ASSERT_EQ(vrksMeanStdDev_16s_Sfs(extremes, 4, &m16, &d16, -2), StatusOk);
  EXPECT_EQ(m16, -2);
  EXPECT_EQ(d16, 32767);

  ExpectRefusesNulls(vrksMeanStdDev_16s_Sfs, extremes, 4, &m16, &d16, 0);
  // One element is refused here, though the means accept it: the formula divides by n - 1.
  EXPECT_EQ(vrksStdDev_32f(two, 1, &f, 0), StatusBadLength);
  EXPECT_EQ(vrksMeanStdDev_64f(ramp, 1, &g, &g), StatusBadLength);
  EXPECT_EQ(vrksStdDev_16s_Sfs(extremes, 1, &d16, 0), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

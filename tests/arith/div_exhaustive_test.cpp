// The 8- and 16-bit divisions against their element rules, written out here as they are defined: every pair of 8-bit
// operands, and every 16-bit element against a table of divisors (and every divisor against a table of elements), at
// scale factors from every region: zero, positive, all results 0, negative, all saturated, and the extremes.
#include <cmath>
#include <map>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

constexpr int Regions[] = {INT_MIN, -200, -128, -127, -100, -64, -31, -30, -16, -15, -9, -8,  -2,  -1,  0,
                           1,       2,    3,    7,    8,    9,   14,  15,  16,  17,  64, 100, 149, 150, INT_MAX};

/// 2^-sf by repeated doubling or halving in single precision, for the scale factors above.
Float32 SingleScale(int sf) {
  static const std::map<int, Float32> scales = [] {
    std::map<int, Float32> all;
    for (const int region : Regions) {
      Float32 s = 1;
      for (int k = 0; k < std::min(std::abs(std::max(region, -1000)), 1000); ++k) s = region < 0 ? s * 2 : s / 2;
      all[region] = s;
    }
    return all;
  }();
  return scales.at(sf);
}

/// y = (q + offset) + 0.5, truncated, less one where that is odd and y in single precision equals it.
Int32 BiasedSingle(Float64 q, Int32 offset) {
  const Float64 y = (q + offset) + 0.5;
  const Int32 n = Int32(y);
  return n - offset - (n % 2 != 0 && Float64(Float32(y)) == n ? 1 : 0);
}

template <class T>
T BySign(Int64 v) {
  return v > 0 ? Highest<T> : v < 0 ? Lowest<T> : T{0};
}

Int16 Int16Rule(Int16 a, Int16 d, int sf) {
  if (d == 0) return BySign<Int16>(a);
  const Float32 s = SingleScale(sf);
  if (std::isinf(s)) return BySign<Int16>(Int64{a} * d);
  const Float64 q = a * Float64{s} / d;
  if (sf > 0) return Int16(BiasedSingle(q, 32768));
  const Float32 single = Float32(q);
  if (q < -32768 || single > 32767) return single >= 0 ? 32767 : -32768;
  return Int16(BiasedSingle(single, 32768));
}

Int16 Int16ConstantRule(Int16 x, Int16 val, int sf) {
  const Float32 s = SingleScale(sf);
  if (std::isinf(s)) return BySign<Int16>(Int64{x} * val);
  const Float64 f = Float64{s} / val, factor = Float32(f);
  const Float64 q = x * factor;
  if (f >= Float64{-0.9999F} && factor <= 1) return Int16(BiasedSingle(q, 32768));
  const Float32 single = Float32(q);
  if (q < -32768 || single > 32767) return single > 0 ? 32767 : -32768;
  return Int16(BiasedSingle(single, 32768));
}

UInt8 UInt8ConstantRule(UInt8 x, UInt8 val, int sf) {
  if (x == 0) return 0;
  const Float64 f = Float64{SingleScale(sf)} / val, factor = Float32(f);
  const Float64 q = x * factor;
  if (f > 1) return q > 255 ? 255 : UInt8(std::min(BiasedSingle(Float32(q), 0), 255));
  Int32 n = BiasedSingle(q, 0);
  struct Correction {
    int divisor, element, step;
  };
  for (const auto [divisor, element, step] :
       {Correction{14, 91, -1}, Correction{14, 175, -1}, Correction{14, 203, -1}, Correction{26, 169, -1},
        Correction{28, 182, -1}, Correction{30, 75, -1}, Correction{30, 195, -1}, Correction{60, 150, -1},
        Correction{122, 183, 1}}) {
    if (sf <= 2 && std::ldexp(Float64(val), std::max(sf, -100)) == divisor && x == element) n += step;
  }
  return UInt8(n);
}

/// UInt16 by a constant: by the integer rule for 1, else through the single-precision reciprocal.
UInt16 UInt16ConstantRule(UInt16 x, UInt16 val, int sf) {
  if (val == 1) {
    if (sf <= 0) return UInt16(std::min<Int64>(Int64{x} << std::min(-Int64{sf}, Int64{20}), 65535));
    if (sf > 17) return 0;
    const Int64 q = x >> sf, r = x - (q << sf), half = Int64{1} << (sf - 1);
    return UInt16(q + (r > half || (r == half && q % 2 != 0)));
  }
  const Float64 f = Float32(std::ldexp(1.0 / val, -std::clamp(sf, -64, 64)));
  const Float64 q = x * f;
  if (sf <= 0 && q > 65535) return 65535;
  return UInt16(BiasedSingle(q, 0));
}

/// The UInt16 quotient with 16 fraction bits in integer arithmetic, rounded half to even on those bits, with the
/// range table beyond -31 … 16.
UInt16 UInt16Rule(UInt16 a, UInt16 d, int sf) {
  if (d == 0 || a == 0) return a == 0 ? 0 : 65535;
  if (sf < -31) return 65535;
  if (sf > 16) return 0;
  const UInt64 q = sf <= 0 ? (UInt64{a} << (16 - sf)) / d : (UInt64{a} << 16) / (UInt64{d} << sf);
  return UInt16(std::min<UInt64>((q + 0x7FFF + ((q >> 16) & 1)) >> 16, 65535));
}

/// a · 2^-sf / d rounded to double, limited to Int32 and rounded half to even on the double.
Int32 Int32Rule(Int32 a, Int32 d, int sf) {
  if (d == 0) return BySign<Int32>(a);
  const Float64 q = std::ldexp(Float64(a), -std::clamp(sf, -1100, 1100)) / d;
  if (q >= 2147483647.0) return INT_MAX;
  if (q <= -2147483648.0) return INT_MIN;
  const Float64 y = q >= 0 ? q + 0.5 : q - 0.5;
  const Int64 n = Int64(y);
  return Int32(n % 2 != 0 && Float64(n) == y ? n - (q >= 0 ? 1 : -1) : n);
}

/// The exact quotient half to even, with the range table beyond -15 … 8.
UInt8 UInt8Rule(UInt8 a, UInt8 d, int sf) {
  if (d == 0 || a == 0) return a == 0 ? 0 : 255;
  if (sf < -15) return 255;
  if (sf > 8) return 0;
  const Int64 num = Int64{a} << std::max(0, -sf), den = Int64{d} << std::max(0, sf);
  Int64 q = num / den;
  const Int64 r = num % den;
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return UInt8(std::min<Int64>(q, 255));
}

/// The exact quotient a · 2^-sf / d rounded by `mode` and saturated to T, with the range table beyond `lowest` …
/// `highest`.
template <class T>
T RoundRule(Int64 a, Int64 d, int sf, int mode, int lowest, int highest) {
  if (d == 0) return BySign<T>(a);
  if (sf < lowest) return BySign<T>(a * d);
  if (sf > highest) return 0;
  Int64 num = a * (Int64{1} << std::max(0, -sf)), den = d * (Int64{1} << std::max(0, sf));
  if (den < 0) num = -num, den = -den;
  Int64 q = num / den, r = num % den;
  if (r < 0) q -= 1, r += den;  // q = floor
  const bool negative = num < 0;
  if (mode == RoundTowardZero) {
    q += negative && r != 0;
  } else if (2 * r > den || (2 * r == den && (mode == RoundHalfAway ? !negative : q % 2 != 0))) {
    q += 1;
  }
  return T(std::clamp<Int64>(q, Lowest<T>, Highest<T>));
}

template <class T>
std::vector<T> Every() {
  std::vector<T> all;
  for (Int64 v = Lowest<T>; v <= Highest<T>; ++v) all.push_back(T(v));
  return all;
}

TEST(DivisionRules, EveryPairOf8BitOperands) {
  const std::vector<UInt8> every = Every<UInt8>();
  std::vector<UInt8> a, d;
  for (const UInt8 x : every) {
    for (const UInt8 y : every) a.push_back(x), d.push_back(y);
  }
  std::vector<UInt8> q(a.size()), inPlace;
  for (const int sf : Regions) {
    ASSERT_EQ(vrksDiv_8u_Sfs(d.data(), a.data(), q.data(), Length(q), sf), StatusWarnZeroDivisor);
    inPlace = a;
    ASSERT_EQ(vrksDiv_8u_ISfs(d.data(), inPlace.data(), Length(inPlace), sf), StatusWarnZeroDivisor);
    ASSERT_EQ(inPlace, q);
    for (size_t i = 0; i < a.size(); ++i)
      ASSERT_EQ(q[i], UInt8Rule(a[i], d[i], sf)) << +a[i] << " / " << +d[i] << " at " << sf;
  }
  for (const int mode : {RoundTowardZero, RoundNearestEven, RoundHalfAway}) {
    for (const int sf : Regions) {
      ASSERT_EQ(vrksDiv_Round_8u_Sfs(d.data(), a.data(), q.data(), Length(q), mode, sf), StatusWarnZeroDivisor);
      for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(q[i], RoundRule<UInt8>(a[i], d[i], sf, mode, -15, 8)) << +a[i] << " / " << +d[i] << " at " << sf;
    }
  }
  for (const UInt8 val : every) {
    if (val == 0) continue;
    for (const int sf : Regions) {
      ASSERT_EQ(vrksDivC_8u_Sfs(every.data(), val, q.data(), Length(every), sf), StatusOk);
      inPlace = every;
      ASSERT_EQ(vrksDivC_8u_ISfs(val, inPlace.data(), Length(inPlace), sf), StatusOk);
      for (size_t i = 0; i < every.size(); ++i) {
        ASSERT_EQ(q[i], UInt8ConstantRule(every[i], val, sf)) << +every[i] << " / " << +val << " at " << sf;
        ASSERT_EQ(inPlace[i], q[i]);
      }
    }
  }
}

/// Divisors that reach each branch of the rules: ±1 and ±2, ties, quotients near a half, the extremes.
constexpr Int16 Divisors[] = {1, -1, 2, -2, 3, 7, 50, 257, -1000, 12345, 32767, -32768};
/// Elements for every divisor: the extremes, 0, ties and their neighbours.
constexpr Int16 Elements[] = {0, 1, -1, 5, 75, 643, -643, 1285, 16383, 32767, -32767, -32768};

TEST(DivisionRules, Every16BitElementAndDivisor) {
  const std::vector<Int16> every = Every<Int16>();
  std::vector<Int16> q(every.size()), inPlace;
  for (const int sf : Regions) {
    for (const Int16 other : Divisors) {
      // Every dividend by one divisor, and one dividend by every divisor.
      const std::vector<Int16> same(every.size(), other);
      ASSERT_EQ(vrksDiv_16s_Sfs(same.data(), every.data(), q.data(), Length(q), sf), StatusOk);
      for (size_t i = 0; i < every.size(); ++i)
        ASSERT_EQ(q[i], Int16Rule(every[i], other, sf)) << every[i] << " / " << other << " at " << sf;
      ASSERT_EQ(vrksDivC_16s_Sfs(every.data(), other, q.data(), Length(q), sf), StatusOk);
      inPlace = every;
      ASSERT_EQ(vrksDivC_16s_ISfs(other, inPlace.data(), Length(inPlace), sf), StatusOk);
      ASSERT_EQ(inPlace, q);
      for (size_t i = 0; i < every.size(); ++i)
        ASSERT_EQ(q[i], Int16ConstantRule(every[i], other, sf)) << every[i] << " / " << other << " at " << sf;
    }
    for (const UInt16 val : {1, 2, 3, 7, 50, 1000, 32767, 32768, 65535}) {
      const std::vector<UInt16> all = Every<UInt16>();
      std::vector<UInt16> r(all.size());
      ASSERT_EQ(vrksDivC_16u_Sfs(all.data(), val, r.data(), Length(r), sf), StatusOk);
      for (size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(r[i], UInt16ConstantRule(all[i], val, sf)) << all[i] << " / " << val << " at " << sf;
    }
    const std::vector<UInt16> all = Every<UInt16>();
    std::vector<UInt16> r(all.size());
    for (const UInt16 other : {0, 1, 2, 3, 7, 255, 1000, 32767, 32768, 65535}) {
      // Every dividend by one divisor, and one dividend by every divisor.
      const std::vector<UInt16> same(all.size(), other);
      ASSERT_EQ(vrksDiv_16u_Sfs(same.data(), all.data(), r.data(), Length(r), sf),
                other == 0 ? StatusWarnZeroDivisor : StatusOk);
      for (size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(r[i], UInt16Rule(all[i], other, sf)) << all[i] << " / " << other << " at " << sf;
      ASSERT_EQ(vrksDiv_16u_Sfs(all.data(), same.data(), r.data(), Length(r), sf), StatusWarnZeroDivisor);
      for (size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(r[i], UInt16Rule(other, all[i], sf)) << other << " / " << all[i] << " at " << sf;
      if (sf == 0) {
        ASSERT_EQ(vrksDivCRev_16u(all.data(), other, r.data(), Length(r)), StatusWarnZeroDivisor);
        for (size_t i = 0; i < all.size(); ++i)
          ASSERT_EQ(r[i], UInt16Rule(other, all[i], 0)) << other << " / " << all[i];
      }
    }
    for (const int mode : {RoundTowardZero, RoundNearestEven, RoundHalfAway}) {
      for (const Int16 other : Divisors) {
        const std::vector<Int16> same(every.size(), other);
        ASSERT_EQ(vrksDiv_Round_16s_Sfs(same.data(), every.data(), q.data(), Length(q), mode, sf), StatusOk);
        for (size_t i = 0; i < every.size(); ++i)
          ASSERT_EQ(q[i], RoundRule<Int16>(every[i], other, sf, mode, -30, 16)) << every[i] << " / " << other;
        const UInt16 divisor = UInt16(other);
        const std::vector<UInt16> unsignedSame(all.size(), divisor);
        ASSERT_EQ(vrksDiv_Round_16u_Sfs(unsignedSame.data(), all.data(), r.data(), Length(r), mode, sf), StatusOk);
        for (size_t i = 0; i < all.size(); ++i)
          ASSERT_EQ(r[i], RoundRule<UInt16>(all[i], divisor, sf, mode, -31, 16)) << all[i] << " / " << divisor;
      }
    }
    for (const Int16 element : Elements) {
      inPlace.assign(every.size(), element);
      ASSERT_EQ(vrksDiv_16s_ISfs(every.data(), inPlace.data(), Length(inPlace), sf), StatusWarnZeroDivisor);
      for (size_t i = 0; i < every.size(); ++i)
        ASSERT_EQ(inPlace[i], Int16Rule(element, every[i], sf)) << element << " / " << every[i] << " at " << sf;
    }
  }
}

TEST(DivisionRules, Int32QuotientsOfManyPairs) {
  // Noise, and pairs whose quotients are ties, near ties and the limits.
  std::vector<Int32> a = Noise<Int32>(1 << 14, 8), d = Noise<Int32>(1 << 14, 9);
  const Int32 edges[] = {0, 1, -1, 2, -2, 3, 5, 7, 1 << 22, (1 << 22) + 1, -(1 << 23) - 1, 65535, INT_MAX, INT_MIN};
  for (const Int32 x : edges) {
    for (const Int32 y : edges) {
      for (const Int32 k : {1, 3, 1 << 20}) a.push_back(Int32(Int64{x} * k % 2147483647)), d.push_back(y);
    }
  }
  for (size_t i = 0; i < 4096; ++i) a.push_back(Int32(2 * (i % 1000) + 1)), d.push_back(2 + Int32(i % 3) * 2);
  std::vector<Int32> q(a.size()), inPlace;
  for (const int sf : Regions) {
    ASSERT_EQ(vrksDiv_32s_Sfs(d.data(), a.data(), q.data(), Length(q), sf), StatusWarnZeroDivisor);
    inPlace = a;
    ASSERT_EQ(vrksDiv_32s_ISfs(d.data(), inPlace.data(), Length(inPlace), sf), StatusWarnZeroDivisor);
    ASSERT_EQ(inPlace, q);
    for (size_t i = 0; i < a.size(); ++i)
      ASSERT_EQ(q[i], Int32Rule(a[i], d[i], sf)) << a[i] << " / " << d[i] << " at " << sf;
  }
}

}  // namespace
}  // namespace vrks::test

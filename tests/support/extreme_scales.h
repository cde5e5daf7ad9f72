// Zero elements at the scale factors where 2^-scaleFactor leaves the double range (or the factor reaches the ends of
// an int): a result that is exactly 0 must stay 0 there, while a non-zero one saturates or vanishes.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {

inline constexpr int ExtremeScaleFactors[] = {-1023, -1024, -1025, INT_MIN + 1, INT_MIN,
                                              1023,  1024,  1025,  INT_MAX - 1, INT_MAX};

/// The parts of the elements as integers: a float truncated and limited to Int64, a NaN as a value no case expects.
template <class T>
std::vector<Int64> Widened(const std::vector<T>& values) {
  std::vector<Int64> out;
  const auto widen = [&out](auto part) {
    if constexpr (std::floating_point<decltype(part)>) {
      const Float64 x = part;
      out.push_back(x != x ? Lowest<Int64> + 1 : x >= 0x1p63 ? Highest<Int64> : x < -0x1p63 ? Lowest<Int64> : Int64(x));
    } else {
      out.push_back(Int64(part));
    }
  };
  for (const T& x : values) {
    if constexpr (IsComplex<T>) {
      widen(x.re);
      widen(x.im);
    } else {
      widen(x);
    }
  }
  return out;
}

/// One family: its outputs at a scale factor, widened, and what they must be at the negative and positive extremes.
struct ZeroCase {
  std::string name;
  std::function<std::vector<Int64>(int)> run;
  std::vector<Int64> belowZero, aboveZero;
};

/// f(src, dst, len, scaleFactor) on the given source.
template <class S, class D>
std::function<std::vector<Int64>(int)> OutOfPlace(StatusCode (*f)(const S*, D*, int, int), std::vector<S> src) {
  return [f, src](int s) {
    std::vector<D> dst(src.size());
    EXPECT_GE(f(src.data(), dst.data(), Length(src), s), 0);
    return Widened(dst);
  };
}

/// f(srcDst, len, scaleFactor) on a copy of the given vector.
template <class T>
std::function<std::vector<Int64>(int)> InPlace(StatusCode (*f)(T*, int, int), std::vector<T> src) {
  return [f, src](int s) {
    std::vector<T> data = src;
    EXPECT_GE(f(data.data(), Length(data), s), 0);
    return Widened(data);
  };
}

inline void ExpectZerosStayZero(const std::vector<ZeroCase>& cases) {
  for (const ZeroCase& c : cases) {
    for (int s : ExtremeScaleFactors) {
      EXPECT_EQ(c.run(s), s < 0 ? c.belowZero : c.aboveZero) << c.name << " at scale factor " << s;
    }
  }
}

}  // namespace vrks::test

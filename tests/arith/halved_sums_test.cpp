// The sums and differences of Int32 data at the positive scale factors, where the loop holds them halved: every pair
// of values at the ends of the range, around zero and around the bits that the rounding reads, against the rule worked
// out here in Int64.
#include <algorithm>
#include <functional>

#include "common/rounding.h"

#include "support/support.h"

namespace vrks::test {
namespace {

/// t · 2^-sf rounded half to even and saturated to Int32, for |t| below 2^33 and sf from 1 to 62.
Int32 Rule(Int64 t, int sf) {
  const Int64 floor = t >> sf, rest = t - floor * (Int64{1} << sf), half = Int64{1} << (sf - 1);
  const Int64 rounded = floor + (rest > half || (rest == half && (floor & 1) != 0));
  return Int32(std::clamp<Int64>(rounded, Lowest<Int32>, Highest<Int32>));
}

/// y + x, y - x and x - y, x being the first operand.
enum class Kind { Sum, Difference, Reversed };

Int64 Exact(Kind kind, Int32 x, Int32 y) {
  switch (kind) {
    case Kind::Sum: return Int64{y} + x;
    case Kind::Difference: return Int64{y} - x;
    case Kind::Reversed: return Int64{x} - y;
  }
  return 0;
}

/// An export on parts: run(x, y, dst, parts, sf), x the first operand, whose parts x[0] and x[1] are the value of a
/// form with a constant, and y the second, which the in-place forms copy to dst first.
using Run = std::function<StatusCode(const Int32*, const Int32*, Int32*, int, int)>;

template <class T>
const T* As(const Int32* p) {
  return reinterpret_cast<const T*>(p);
}
template <class T>
T* As(Int32* p) {
  return reinterpret_cast<T*>(p);
}
template <class T>
T ValueOf(const Int32* x) {
  if constexpr (IsComplex<T>) {
    return {x[0], x[1]};
  } else {
    return x[0];
  }
}

template <class T>
Run Vectors(StatusCode (*f)(const T*, const T*, T*, int, int)) {
  return [f](const Int32* x, const Int32* y, Int32* d, int parts, int sf) {
    return f(As<T>(x), As<T>(y), As<T>(d), parts / PartCount<T>, sf);
  };
}
template <class T>
Run InPlace(StatusCode (*f)(const T*, T*, int, int)) {
  return [f](const Int32* x, const Int32* y, Int32* d, int parts, int sf) {
    std::copy(y, y + parts, d);
    return f(As<T>(x), As<T>(d), parts / PartCount<T>, sf);
  };
}
template <class T>
Run ByConstant(StatusCode (*f)(const T*, T, T*, int, int)) {
  return [f](const Int32* x, const Int32* y, Int32* d, int parts, int sf) {
    return f(As<T>(y), ValueOf<T>(x), As<T>(d), parts / PartCount<T>, sf);
  };
}
template <class T>
Run ByConstantInPlace(StatusCode (*f)(T, T*, int, int)) {
  return [f](const Int32* x, const Int32* y, Int32* d, int parts, int sf) {
    std::copy(y, y + parts, d);
    return f(ValueOf<T>(x), As<T>(d), parts / PartCount<T>, sf);
  };
}

struct Case {
  const char* name;
  Kind kind;
  bool constant, complex;
  Run run;
};

TEST(HalvedSums, Int32SumsAndDifferencesRoundAndSaturateAtEveryPositiveScaleFactor) {
  using C = ComplexInt32;
  const Case cases[] = {
      {"Add_32s_Sfs", Kind::Sum, false, false, Vectors<Int32>(vrksAdd_32s_Sfs)},
      {"Add_32s_ISfs", Kind::Sum, false, false, InPlace<Int32>(vrksAdd_32s_ISfs)},
      {"Sub_32s_Sfs", Kind::Difference, false, false, Vectors<Int32>(vrksSub_32s_Sfs)},
      {"Sub_32s_ISfs", Kind::Difference, false, false, InPlace<Int32>(vrksSub_32s_ISfs)},
      {"Add_32sc_Sfs", Kind::Sum, false, true, Vectors<C>(vrksAdd_32sc_Sfs)},
      {"Add_32sc_ISfs", Kind::Sum, false, true, InPlace<C>(vrksAdd_32sc_ISfs)},
      {"Sub_32sc_Sfs", Kind::Difference, false, true, Vectors<C>(vrksSub_32sc_Sfs)},
      {"Sub_32sc_ISfs", Kind::Difference, false, true, InPlace<C>(vrksSub_32sc_ISfs)},
      {"AddC_32s_Sfs", Kind::Sum, true, false, ByConstant<Int32>(vrksAddC_32s_Sfs)},
      {"AddC_32s_ISfs", Kind::Sum, true, false, ByConstantInPlace<Int32>(vrksAddC_32s_ISfs)},
      {"SubC_32s_Sfs", Kind::Difference, true, false, ByConstant<Int32>(vrksSubC_32s_Sfs)},
      {"SubC_32s_ISfs", Kind::Difference, true, false, ByConstantInPlace<Int32>(vrksSubC_32s_ISfs)},
      {"SubCRev_32s_Sfs", Kind::Reversed, true, false, ByConstant<Int32>(vrksSubCRev_32s_Sfs)},
      {"SubCRev_32s_ISfs", Kind::Reversed, true, false, ByConstantInPlace<Int32>(vrksSubCRev_32s_ISfs)},
      {"AddC_32sc_Sfs", Kind::Sum, true, true, ByConstant<C>(vrksAddC_32sc_Sfs)},
      {"AddC_32sc_ISfs", Kind::Sum, true, true, ByConstantInPlace<C>(vrksAddC_32sc_ISfs)},
      {"SubC_32sc_Sfs", Kind::Difference, true, true, ByConstant<C>(vrksSubC_32sc_Sfs)},
      {"SubC_32sc_ISfs", Kind::Difference, true, true, ByConstantInPlace<C>(vrksSubC_32sc_ISfs)},
      {"SubCRev_32sc_Sfs", Kind::Reversed, true, true, ByConstant<C>(vrksSubCRev_32sc_Sfs)},
      {"SubCRev_32sc_ISfs", Kind::Reversed, true, true, ByConstantInPlace<C>(vrksSubCRev_32sc_ISfs)},
  };
  // Both limits and their neighbours, ±1 and small values of both parities, and values around 2^30, whose sums and
  // differences land on the halves and near the ties of scale factors 31 and 32.
  constexpr Int32 Low = Lowest<Int32>, High = Highest<Int32>;
  const Int32 values[] = {Low, Low + 1, -0x40000001, -0x40000000, -3,         -2,         -1,       0,   1,
                          2,   3,       0x3FFFFFFF,  0x40000000,  0x40000001, 0x60000000, High - 1, High};
  // Every ordered pair, and once more the one whose difference, 2^32 - 1, halves to a tie that rounds past the limit.
  std::vector<Int32> xs, ys;
  for (const Int32 a : values) {
    for (const Int32 b : values) xs.push_back(a), ys.push_back(b);
  }
  xs.push_back(Low), ys.push_back(High);
  ASSERT_EQ(xs.size() % 2, 0u);

  std::vector<Int32> dst(ys.size());
  for (const Case& c : cases) {
    // The constant forms take each value in turn, a complex one with another as its imaginary part.
    std::vector<std::array<Int32, 2>> constants;
    if (c.constant) {
      for (size_t i = 0; i < std::size(values); ++i)
        constants.push_back({values[i], c.complex ? values[(i + 5) % std::size(values)] : values[i]});
    } else {
      constants.push_back({});
    }
    for (const std::array<Int32, 2>& constant : constants) {
      for (const int sf : {1, 2, 31, 32, 33, 34}) {
        const Int32* x = c.constant ? constant.data() : xs.data();
        ASSERT_EQ(c.run(x, ys.data(), dst.data(), Length(dst), sf), StatusOk) << c.name;
        for (size_t j = 0; j < dst.size(); ++j) {
          const Int32 first = c.constant ? constant[j % 2] : xs[j];
          const Int32 expected = Rule(Exact(c.kind, first, ys[j]), sf);
          if (dst[j] != expected) {
            ADD_FAILURE() << c.name << " of " << first << " and " << ys[j] << " at sf " << sf << ": " << dst[j]
                          << ", not " << expected;
            break;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vrks::test

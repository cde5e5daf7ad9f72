#include <type_traits>

#include "support/support.h"

namespace vrks::test {
namespace {

// The complex operators of this namespace leave other arithmetic alone, an int times a class type included.
static_assert(4 * std::integral_constant<int, 2>{} == 8);

TEST(Complex, OperatorsFollowTheDefinitions) {
  const ComplexFloat64 a{1, 2}, b{3, -4};
  EXPECT_EQ(a * b, (ComplexFloat64{11, 2}));
  EXPECT_EQ(a * 0.5, (ComplexFloat64{0.5, 1}));
  EXPECT_EQ(a + b, (ComplexFloat64{4, -2}));
  EXPECT_EQ(a - b, (ComplexFloat64{-2, 6}));
  EXPECT_EQ(-a, (ComplexFloat64{-1, -2}));
  EXPECT_EQ(Conj(a), (ComplexFloat64{1, -2}));
  EXPECT_EQ(PartsTo<Int32>(ComplexFloat32{2.9f, -2.9f}), (ComplexInt32{2, -2}));
}

}  // namespace
}  // namespace vrks::test

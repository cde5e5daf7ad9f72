#include "common/simd.h"

#include "common/elementwise.h"
#include "common/scaling.h"
#include "support/support.h"

namespace vrks::test {
namespace {

template <class T>
void ExpectWidensAndPacks() {
  const std::vector<T> values = Noise<T>(simd::Lanes<T>);
  const auto [low, high] = simd::Widen(simd::Load(values.data()));
  const auto packed = simd::PackSaturated<T>(low * 3 - 200, high * 3 - 200);
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(packed[i], Saturate<T>(values[i] * 3 - 200)) << i;
}

TEST(Simd, IntegerLanesKeepTheirOrderAndSaturate) {
  ExpectWidensAndPacks<UInt8>();
  ExpectWidensAndPacks<Int8>();
  ExpectWidensAndPacks<UInt16>();
  ExpectWidensAndPacks<Int16>();
}

TEST(Simd, ConversionsThroughDoubleKeepTheOrderOfTheLanes) {
  const std::vector<Float32> values = Noise<Float32>(simd::Lanes<Float32>);
  const auto [low, high] = simd::ToDoubles(simd::Load(values.data()));
  const simd::Ints rounded = simd::RoundToInts(low * 1000, high * 1000);
  const simd::Floats back = simd::ToFloats(low, simd::LoadDoubles(values.data() + simd::Lanes<Float64>));
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(rounded[i], std::lrint(values[i] * 1000.0));
    EXPECT_EQ(back[i], values[i]);
  }
}

TEST(TransformBlocks, ServesEveryLengthInPlace) {
  const auto add = [](Float32* dst, const Float32* a, const Float32* b) {
    simd::Store(dst, simd::Load(a) + simd::Load(b));
  };
  for (size_t count = 1; count <= 3 * simd::Lanes<Float32>; ++count) {
    std::vector<Float32> values = Noise<Float32>(count), expected = values;
    for (Float32& x : expected) x += 2;
    TransformBlocks<simd::Lanes<Float32>>(values.data(), count, add, values.data(), Constant{2.0f});
    ASSERT_EQ(values, expected);
  }
}

}  // namespace
}  // namespace vrks::test

/*
 * Compares the vector helpers lane by lane with scalar arithmetic on noise, then runs
 * TransformBlocks and the padding and copying helpers over short lengths. Lane order matters
 * throughout: halves split by a widening step must rejoin in the order they left, so lanes are
 * compared at their own index. The block tests sweep the lengths one by one, to reach whole blocks
 * as well as the remainders between them.
 */
#include "common/simd.h"

#include <array>
#include <cstring>

#include "common/elementwise.h"
#include "common/scaling.h"
#include "support/support.h"

namespace vrks::test {
namespace {

template <class T>
void ExpectWidensAndPacks() {
  const std::vector<T> values = Noise<T>(simd::Lanes<T>);
  const auto [low, high] = simd::Widen(simd::Load(values.data()));
  // For UInt8 the scaled values can span -200 to 565, so packing can meet both limits, 0 and 255,
  // as well as values that fit.
  const auto packed = simd::PackSaturated<T>(low * 3 - 200, high * 3 - 200);
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(packed[i], Saturate<T>(values[i] * 3 - 200)) << i;
}

TEST(Simd, IntegerLanesKeepTheirOrderAndSaturate) {
  ExpectWidensAndPacks<UInt8>();
  ExpectWidensAndPacks<Int8>();
  ExpectWidensAndPacks<UInt16>();
  ExpectWidensAndPacks<Int16>();
}

template <class T>
void ExpectSaturatingArithmetic() {
  const std::vector<T> a = Noise<T>(simd::Lanes<T>, 1), b = Noise<T>(simd::Lanes<T>, 2);
  const simd::Vector<T> x = simd::Load(a.data()), y = simd::Load(b.data());
  const simd::Vector<T> sum = simd::AddSaturated(x, y), difference = simd::SubtractSaturated(x, y);
  for (size_t i = 0; i < a.size(); ++i) {
    // Int32 holds the sum of two narrow lanes exactly, so the reference saturates once, at the
    // end.
    EXPECT_EQ(sum[i], Saturate<T>(Int32{a[i]} + b[i])) << i;
    EXPECT_EQ(difference[i], Saturate<T>(Int32{a[i]} - b[i])) << i;
    if constexpr (sizeof(T) == 2) {
      // Two UInt16 lanes multiply to as much as 65535 * 65535 = 4294836225, past Int32, hence
      // Int64 before the shift.
      EXPECT_EQ(simd::MultiplyHigh(x, y)[i], T((Int64{a[i]} * b[i]) >> 16)) << i;
    }
  }
}

TEST(Simd, SaturatingSumsAndHighProductsOfNarrowLanes) {
  ExpectSaturatingArithmetic<UInt8>();
  ExpectSaturatingArithmetic<Int8>();
  ExpectSaturatingArithmetic<UInt16>();
  ExpectSaturatingArithmetic<Int16>();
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
    // Source and destination are the same array, so an element processed twice would gain 4
    // instead of 2.
    TransformBlocks<simd::Lanes<Float32>>(values.data(), count, add, values.data(), Constant{2.0f});
    ASSERT_EQ(values, expected);
  }
}

TEST(TransformBlocks, ServesEveryLengthWithASmallerKernelForTheRest) {
  constexpr size_t Small = simd::Lanes<Float32>, Large = 4 * Small;
  const auto add = [](auto step) {
    // The step is carried by the argument's type, so the returned kernel captures nothing and its
    // loop bound is a constant.
    return [](Float32* dst, const Float32* a, const Float32* b) {
      for (size_t i = 0; i < decltype(step)::value; i += Small)
        simd::Store(dst + i, simd::Load(a + i) + simd::Load(b + i) * 2);
    };
  };
  for (size_t count = 1; count <= 3 * Large; ++count) {
    std::vector<Float32> values = Noise<Float32>(count), expected = values;
    const std::vector<Float32> other = Noise<Float32>(count, 2);
    for (size_t i = 0; i < count; ++i) expected[i] += other[i] * 2;
    // Both kernels compute the same sum, so the result must not depend on which of them served an
    // element.
    TransformBlocks<Large, Small>(values.data(), count, add(std::integral_constant<size_t, Large>{}),
                                  add(std::integral_constant<size_t, Small>{}), values.data(), other.data());
    ASSERT_EQ(values, expected) << count;
  }
}

/// The last elements of a loop padded to a block: the elements, then the first of them, read from no byte beyond
/// them (the sources are exactly as long, which the sanitizer build checks), for every width of element and count.
template <class T, size_t N>
void ExpectPaddedBlocks() {
  for (size_t count = 1; count < N; ++count) {
    const std::vector<T> values = Noise<T>(count);
    const std::array<T, N> block = detail::PaddedBlock<N>(values.data(), count);
    for (size_t i = 0; i < N; ++i)
      ASSERT_EQ(std::memcmp(&block[i], &values[i < count ? i : 0], sizeof(T)), 0)
          << sizeof(T) << " " << count << " " << i;
    // And the copy of a block's first bytes back.
    for (size_t bytes = 0; bytes < N * sizeof(T); ++bytes) {
      // The extra last byte is a guard: it must keep 0xA5 after the copy, also when zero bytes are
      // copied.
      std::vector<unsigned char> copied(bytes + 1, 0xA5);
      CopyShort(copied.data(), block.data(), bytes);
      ASSERT_EQ(std::memcmp(copied.data(), block.data(), bytes), 0) << bytes;
      ASSERT_EQ(copied[bytes], 0xA5) << bytes;
    }
  }
}

TEST(TransformBlocks, PadsTheLastElementsOfEveryWidth) {
  ExpectPaddedBlocks<UInt8, 2 * simd::Lanes<UInt8>>();
  ExpectPaddedBlocks<Int16, simd::Lanes<Int16>>();
  ExpectPaddedBlocks<Int16, 2 * simd::Lanes<Int16>>();
  ExpectPaddedBlocks<Float32, 4 * simd::Lanes<Float32>>();
  ExpectPaddedBlocks<Float64, 2 * simd::Lanes<Float64>>();
  ExpectPaddedBlocks<ComplexFloat64, 4>();
  // Three bytes an element: built element by element.
  struct Three {
    UInt8 bytes[3];
  };
  static_assert(sizeof(Three) == 3);
  std::vector<Three> three(2);
  three[0] = {{1, 2, 3}}, three[1] = {{4, 5, 6}};
  // Two elements fill the five places as 0, 1, 0, 0, 0, so the last place holds element 0 again.
  const auto block = detail::PaddedBlock<5>(three.data(), 2);
  EXPECT_EQ(block[1].bytes[2], 6);
  EXPECT_EQ(block[4].bytes[0], 1);
}

}  // namespace
}  // namespace vrks::test

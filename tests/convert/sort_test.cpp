/*
 * Checks two families of sorts, in place and with an index: comparison sorts, whose order of equal
 * elements is pinned case by case, and radix sorts, which are stable and order floating-point keys
 * by their bits. Small helpers allocate the index or work arrays, run a sort and hand back the
 * result, so that a test reads as input against expected output. Hand-worked cases fix ties,
 * signed zeros and NaNs, while noise of several lengths is compared with std::sort and
 * std::stable_sort. An index always names positions in the input as it was before sorting.
 */
#include <algorithm>
#include <bit>
#include <numeric>

#include "support/support.h"

namespace vrks::test {
namespace {

template <class T>
std::pair<std::vector<T>, std::vector<int>> SortedIndex(StatusCode (*sort)(T*, int*, int), std::vector<T> values) {
  // The index starts at -1, which is no position, so a slot the sort leaves unwritten shows up in
  // the comparison. T follows from the signature of the sort, which lets callers pass a bare
  // braced list as the values.
  std::vector<int> index(values.size(), -1);
  // ASSERT returns without a value, so a helper that has a result must use EXPECT.
  EXPECT_EQ(sort(values.data(), index.data(), Length(values)), StatusOk);
  return {values, index};
}

template <class T>
std::vector<T> SortedPlain(StatusCode (*sort)(T*, int), std::vector<T> values) {
  EXPECT_EQ(sort(values.data(), Length(values)), StatusOk);
  return values;
}

TEST(ComparisonSort, OrdersEqualElementsAsItsStepsDo) {
  EXPECT_EQ(SortedPlain(vrksSortAscend_16s_I, {3, -1, 2}), (std::vector<Int16>{-1, 2, 3}));
  EXPECT_EQ(SortedPlain(vrksSortDescend_16s_I, {3, -1, 2}), (std::vector<Int16>{3, 2, -1}));
  using Index = std::vector<int>;
  // A stable sort would give {1, 2, 0}; the order expected here takes the later of the two equal
  // elements first. Ties are part of what is tested, so a change to the steps of the sort can fail
  // here even though the values still come out sorted.
  EXPECT_EQ(SortedIndex(vrksSortIndexAscend_32s_I, {2, 1, 1}),
            (std::pair{std::vector<Int32>{1, 1, 2}, Index{2, 1, 0}}));
  EXPECT_EQ(SortedIndex(vrksSortIndexDescend_32s_I, {1, 2, 2}),
            (std::pair{std::vector<Int32>{2, 2, 1}, Index{2, 1, 0}}));
  EXPECT_EQ(SortedIndex(vrksSortIndexAscend_32f_I, {2, 1, 1}),
            (std::pair{std::vector<Float32>{1, 1, 2}, Index{2, 1, 0}}));
  // The 3s come out later one first (3, 1) but the 5s earlier one first (0, 2), so no single rule
  // for ties could stand in for the listed indices.
  EXPECT_EQ(SortedIndex(vrksSortIndexAscend_16s_I, {5, 3, 5, 3}),
            (std::pair{std::vector<Int16>{3, 3, 5, 5}, Index{3, 1, 0, 2}}));
  // The value 5 sits at positions 4, 10 and 11, which come out in the order 10, 4, 11.
  EXPECT_EQ(
      SortedIndex(vrksSortIndexAscend_8u_I, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 5, 5}),
      (std::pair{std::vector<UInt8>{0, 1, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9}, Index{9, 8, 7, 6, 5, 10, 4, 11, 3, 2, 1, 0}}));
  Index identity(12);
  std::iota(identity.begin(), identity.end(), 0);
  // Where all elements are equal nothing moves, with twelve elements as with three.
  EXPECT_EQ(SortedIndex(vrksSortIndexAscend_32s_I, std::vector<Int32>(12, 4)).second, identity);
  EXPECT_EQ(SortedIndex(vrksSortIndexAscend_32s_I, {4, 4, 4}).second, (Index{0, 1, 2}));
  // 0.0 and -0.0 compare equal, so only their bits show whether the two changed places. The plain
  // sorts exchange them in both directions; the index sort further down leaves them where they
  // were.
  EXPECT_TRUE(SameBits(SortedPlain(vrksSortAscend_32f_I, {0.0f, -0.0f}), {-0.0f, 0.0f}));
  EXPECT_TRUE(SameBits(SortedPlain(vrksSortAscend_32f_I, {-0.0f, 0.0f}), {0.0f, -0.0f}));
  EXPECT_TRUE(SameBits(SortedPlain(vrksSortDescend_32f_I, {0.0f, -0.0f}), {-0.0f, 0.0f}));
  EXPECT_TRUE(SameBits(SortedPlain(vrksSortDescend_32f_I, {-0.0f, 0.0f}), {0.0f, -0.0f}));
  const auto [zeros, zeroIndex] = SortedIndex(vrksSortIndexAscend_32f_I, {0.0f, -0.0f});
  EXPECT_TRUE(SameBits(zeros, {0.0f, -0.0f}));
  EXPECT_EQ(zeroIndex, (Index{0, 1}));
  EXPECT_EQ(SortedIndex(vrksSortIndexDescend_64f_I, {7.0}), (std::pair{std::vector<Float64>{7}, Index{0}}));
}

template <class T>
void ExpectSortsNoise(StatusCode (*ascend)(T*, int), StatusCode (*descend)(T*, int),
                      StatusCode (*ascendIndex)(T*, int*, int), StatusCode (*descendIndex)(T*, int*, int)) {
  // A negative length marks a shape: 5003 elements already sorted, 4000 in reverse order, 3000 all
  // equal. The size is its magnitude, and the sign stays visible in the failure message.
  for (const int len : {1, 9, 10, 11, 127, 128, 1000, 5003, -5003, -4000, -3000}) {
    std::vector<T> noise = Noise<T>(std::abs(len), std::abs(len));
    // Many repeats, to exercise the runs of elements equal to the pivot; then sorted, reversed and constant arrays.
    for (size_t i = 0; i < noise.size(); i += 3) noise[i] = noise[i / 7];
    if (len == -5003) std::sort(noise.begin(), noise.end());
    // Sorting through reverse iterators leaves the largest element first.
    if (len == -4000) std::sort(noise.rbegin(), noise.rend());
    if (len == -3000) std::fill(noise.begin(), noise.end(), noise[0]);
    std::vector<T> ascending = noise;
    std::sort(ascending.begin(), ascending.end());
    const std::vector<T> descending(ascending.rbegin(), ascending.rend());
    ASSERT_EQ(SortedPlain(ascend, noise), ascending) << len;
    ASSERT_EQ(SortedPlain(descend, noise), descending) << len;
    for (const auto& [sort, expected] : {std::pair{ascendIndex, ascending}, std::pair{descendIndex, descending}}) {
      const auto [values, index] = SortedIndex(sort, noise);
      ASSERT_EQ(values, expected) << len;
      // Each value must come from the position its index names, and each position must be named.
      // The repeats make the second check necessary: an index that named one of two equal elements
      // twice would still pass the first.
      std::vector<bool> seen(noise.size());
      for (int k = 0; k < Length(noise); ++k) {
        ASSERT_EQ(noise[index[k]], values[k]);
        seen[index[k]] = true;
      }
      ASSERT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
    }
  }
}

TEST(ComparisonSort, SortsEveryType) {
  ExpectSortsNoise(vrksSortAscend_8u_I, vrksSortDescend_8u_I, vrksSortIndexAscend_8u_I, vrksSortIndexDescend_8u_I);
  ExpectSortsNoise(vrksSortAscend_16s_I, vrksSortDescend_16s_I, vrksSortIndexAscend_16s_I, vrksSortIndexDescend_16s_I);
  ExpectSortsNoise(vrksSortAscend_16u_I, vrksSortDescend_16u_I, vrksSortIndexAscend_16u_I, vrksSortIndexDescend_16u_I);
  ExpectSortsNoise(vrksSortAscend_32s_I, vrksSortDescend_32s_I, vrksSortIndexAscend_32s_I, vrksSortIndexDescend_32s_I);
  ExpectSortsNoise(vrksSortAscend_32f_I, vrksSortDescend_32f_I, vrksSortIndexAscend_32f_I, vrksSortIndexDescend_32f_I);
  ExpectSortsNoise(vrksSortAscend_64f_I, vrksSortDescend_64f_I, vrksSortIndexAscend_64f_I, vrksSortIndexDescend_64f_I);
}

TEST(ComparisonSort, PutsNaNsLastAndFinishes) {
  std::vector<Float32> values = Noise<Float32>(300);
  // Positions 0, 4 and so on up to 296 make 75 NaNs, the number cut off the end below.
  for (int i = 0; i < 300; i += 4) values[i] = NaN<Float32>;
  // NaNs go to the end in both directions, so a descending result is not the reverse of the
  // ascending one.
  for (const auto sort : {vrksSortAscend_32f_I, vrksSortDescend_32f_I}) {
    const std::vector<Float32> sorted = SortedPlain(sort, values);
    EXPECT_TRUE(std::all_of(sorted.end() - 75, sorted.end(), [](Float32 x) { return std::isnan(x); }));
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end() - 75,
                               [&](Float32 a, Float32 b) { return sort == vrksSortAscend_32f_I ? a < b : a > b; }));
  }
  const auto [sorted, index] = SortedIndex(vrksSortIndexAscend_64f_I, {NaN<Float64>, 2, NaN<Float64>, 1});
  // The two numbers and their positions are compared (1 from position 3, 2 from position 1), and
  // the tail is not: a NaN equals nothing, and the order among NaNs stays open.
  EXPECT_EQ((std::vector<Float64>(sorted.begin(), sorted.begin() + 2)), (std::vector<Float64>{1, 2}));
  EXPECT_EQ((std::vector<int>(index.begin(), index.begin() + 2)), (std::vector<int>{3, 1}));
}

TEST(ComparisonSort, ChecksPointersThenLength) {
  Int16 x = 0;
  int i = 0;
  EXPECT_EQ(vrksSortAscend_16s_I(nullptr, 0), StatusNullPointer);
  EXPECT_EQ(vrksSortAscend_16s_I(&x, 0), StatusBadLength);
  EXPECT_EQ(vrksSortIndexDescend_16s_I(&x, nullptr, 3), StatusNullPointer);
  EXPECT_EQ(vrksSortIndexDescend_16s_I(&x, &i, -3), StatusBadLength);
}

template <class T>
std::vector<T> RadixSorted(StatusCode (*sort)(T*, UInt8*, int), std::vector<T> values) {
  // The work buffer is counted in bytes and is as large as the values: 100 Float64 elements get
  // 800.
  std::vector<UInt8> buffer(values.size() * sizeof(T));
  EXPECT_EQ(sort(values.data(), buffer.data(), Length(values)), StatusOk);
  return values;
}

template <class T>
std::vector<int> RadixIndex(StatusCode (*sort)(const T*, int, int*, int*, int), const std::vector<T>& keys) {
  // The radix index sorts leave the keys in place and need a second int array as long as the
  // index. The stride is in bytes, so sizeof(T) means keys packed without gaps.
  std::vector<int> index(keys.size()), work(keys.size());
  EXPECT_EQ(sort(keys.data(), sizeof(T), index.data(), work.data(), Length(keys)), StatusOk);
  return index;
}

TEST(RadixSort, OrdersFloatsByTheirBits) {
  const Float32 positiveNaN = std::bit_cast<Float32>(0x7FC00001u), negativeNaN = std::bit_cast<Float32>(0xFFC00001u);
  const Float32 inf = Infinity<Float32>;
  const std::vector<Float32> values = {1, -0.0f, 0.0f, -1, inf, -inf, positiveNaN, negativeNaN};
  // The sign bit decides where a NaN goes: the negative one comes before -inf and the positive one
  // after inf. The same rule puts -0.0 before 0.0.
  const std::vector<Float32> ascending = {negativeNaN, -inf, -1, -0.0f, 0.0f, 1, inf, positiveNaN};
  EXPECT_TRUE(SameBits(RadixSorted(vrksSortRadixAscend_32f_I, values), ascending));
  EXPECT_TRUE(SameBits(RadixSorted(vrksSortRadixDescend_32f_I, values), {ascending.rbegin(), ascending.rend()}));
  std::vector<Float64> wide(values.begin(), values.end());
  // Set again from bits, so that sign and payload of the NaNs do not depend on the conversion from
  // Float32.
  wide[6] = std::bit_cast<Float64>(0x7FF8000000000001ull);
  wide[7] = std::bit_cast<Float64>(0xFFF8000000000001ull);
  std::vector<Float64> wideAscending = {wide[7], -Infinity<Float64>, -1, -0.0, 0.0, 1, Infinity<Float64>, wide[6]};
  EXPECT_TRUE(SameBits(RadixSorted(vrksSortRadixAscend_64f_I, wide), wideAscending));
  EXPECT_TRUE(SameBits(RadixSorted(vrksSortRadixDescend_64f_I, wide), {wideAscending.rbegin(), wideAscending.rend()}));

  EXPECT_EQ(RadixIndex(vrksSortRadixIndexAscend_32f, {2.0f, -0.0f, 0.0f, 2.0f, -5.0f}),
            (std::vector<int>{4, 1, 2, 0, 3}));
  // The equal 2.0s keep the order 0, 3 in both directions, while the two zeros are different keys
  // and trade places: 1, 2 going up and 2, 1 going down.
  EXPECT_EQ(RadixIndex(vrksSortRadixIndexDescend_32f, {2.0f, -0.0f, 0.0f, 2.0f, -5.0f}),
            (std::vector<int>{0, 3, 2, 1, 4}));
}

TEST(RadixSort, IsStableInBothDirections) {
  EXPECT_EQ(RadixSorted(vrksSortRadixAscend_16s_I, {3, -1, 3, -1, -32768, 32767}),
            (std::vector<Int16>{-32768, -1, -1, 3, 3, 32767}));
  EXPECT_EQ(RadixSorted(vrksSortRadixDescend_16s_I, {3, -1, 3, -1, -32768, 32767}),
            (std::vector<Int16>{32767, 3, 3, -1, -1, -32768}));
  EXPECT_EQ(RadixIndex(vrksSortRadixIndexAscend_16s, {3, -1, 3, -1}), (std::vector<int>{1, 3, 0, 2}));
  // Reversing the ascending index would give {2, 0, 3, 1}. Stability asks for equal keys in input
  // order here as well, so 0 precedes 2 and 1 precedes 3.
  EXPECT_EQ(RadixIndex(vrksSortRadixIndexDescend_16s, {3, -1, 3, -1}), (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(RadixIndex(vrksSortRadixIndexAscend_8u, {7}), (std::vector<int>{0}));
  EXPECT_EQ(RadixSorted(vrksSortRadixAscend_32s_I, {5}), (std::vector<Int32>{5}));

  // Noise with few distinct keys in the low digits, against a stable sort.
  const auto check = [](auto ascend, auto descend, auto indexAscend, auto indexDescend, auto sample) {
    using T = decltype(sample);
    for (const int len : {2, 100, 4099}) {
      std::vector<T> keys = Noise<T>(len, len);
      for (int i = 0; i < len; i += 2) keys[i] = keys[i / 5];
      std::vector<int> order(len);
      std::iota(order.begin(), order.end(), 0);
      for (const bool up : {true, false}) {
        // Positions are sorted rather than keys, which gives the one right order of ties.
        // Descending swaps the operands instead of negating the result, since a negated < would
        // call equal keys ordered and break the sort.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return up ? keys[a] < keys[b] : keys[b] < keys[a]; });
        std::vector<T> expected(len);
        for (int k = 0; k < len; ++k) expected[k] = keys[order[k]];
        ASSERT_EQ(RadixSorted(up ? ascend : descend, keys), expected);
        // Float64 passes nullptr for the index sorts, and this branch is then dropped at compile
        // time; RadixIndex could not deduce its types from nullptr.
        if constexpr (!std::is_same_v<decltype(indexAscend), std::nullptr_t>) {
          ASSERT_EQ(RadixIndex(up ? indexAscend : indexDescend, keys), order);
        }
        std::iota(order.begin(), order.end(), 0);
      }
    }
  };
  check(vrksSortRadixAscend_8u_I, vrksSortRadixDescend_8u_I, vrksSortRadixIndexAscend_8u, vrksSortRadixIndexDescend_8u,
        UInt8{});
  check(vrksSortRadixAscend_16s_I, vrksSortRadixDescend_16s_I, vrksSortRadixIndexAscend_16s,
        vrksSortRadixIndexDescend_16s, Int16{});
  check(vrksSortRadixAscend_16u_I, vrksSortRadixDescend_16u_I, vrksSortRadixIndexAscend_16u,
        vrksSortRadixIndexDescend_16u, UInt16{});
  check(vrksSortRadixAscend_32s_I, vrksSortRadixDescend_32s_I, vrksSortRadixIndexAscend_32s,
        vrksSortRadixIndexDescend_32s, Int32{});
  check(vrksSortRadixAscend_32u_I, vrksSortRadixDescend_32u_I, vrksSortRadixIndexAscend_32u,
        vrksSortRadixIndexDescend_32u, UInt32{});
  check(vrksSortRadixAscend_32f_I, vrksSortRadixDescend_32f_I, vrksSortRadixIndexAscend_32f,
        vrksSortRadixIndexDescend_32f, Float32{});
  check(vrksSortRadixAscend_64f_I, vrksSortRadixDescend_64f_I, nullptr, nullptr, Float64{});
}

TEST(RadixSort, ReadsKeysAtAnyStride) {
  // Keys of 32 bits, 6 bytes apart and unaligned, with the bytes between them left alone.
  std::vector<UInt8> bytes(1 + 6 * 4, 0xEE);
  // The keys start at offsets 1, 7, 13 and 19, each followed by two filler bytes, and 7 occurs
  // twice to show the order of ties.
  const Int32 keys[] = {7, -2, 7, 0};
  for (int k = 0; k < 4; ++k) std::memcpy(&bytes[1 + 6 * k], &keys[k], 4);
  const std::vector<UInt8> before = bytes;
  std::vector<int> index(4), work(4);
  const auto* first = reinterpret_cast<const Int32*>(&bytes[1]);
  ASSERT_EQ(vrksSortRadixIndexAscend_32s(first, 6, index.data(), work.data(), 4), StatusOk);
  EXPECT_EQ(index, (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(bytes, before);
  // A negative stride walks backwards from the key given.
  const auto* last = reinterpret_cast<const Int32*>(&bytes[1 + 18]);
  // Read from the last key the sequence is 0, 7, -2, 7, and positions count from that key, hence
  // {2, 0, 1, 3}.
  ASSERT_EQ(vrksSortRadixIndexAscend_32s(last, -6, index.data(), work.data(), 4), StatusOk);
  EXPECT_EQ(index, (std::vector<int>{2, 0, 1, 3}));

  const Int16 shorts[] = {1, 2};
  // A stride shorter than the key is refused even for a single key, where no step is ever taken. A
  // stride equal to the size of the key is accepted.
  EXPECT_EQ(vrksSortRadixIndexAscend_32s(first, 3, index.data(), work.data(), 1), StatusBadLength);
  EXPECT_EQ(vrksSortRadixIndexAscend_32s(first, 4, index.data(), work.data(), 1), StatusOk);
  EXPECT_EQ(vrksSortRadixIndexAscend_16s(shorts, 1, index.data(), work.data(), 1), StatusBadLength);
  EXPECT_EQ(vrksSortRadixIndexAscend_16s(shorts, 2, index.data(), work.data(), 2), StatusOk);
  EXPECT_EQ(vrksSortRadixIndexAscend_8u(bytes.data(), 0, index.data(), work.data(), 1), StatusBadLength);
  EXPECT_EQ(vrksSortRadixIndexAscend_8u(bytes.data(), 1, index.data(), work.data(), 1), StatusOk);
  EXPECT_EQ(vrksSortRadixIndexAscend_8u(bytes.data(), 1, index.data(), nullptr, 1), StatusNullPointer);
  EXPECT_EQ(vrksSortRadixIndexAscend_8u(bytes.data(), 1, index.data(), work.data(), 0), StatusBadLength);
  UInt8 x = 0;
  EXPECT_EQ(vrksSortRadixAscend_8u_I(&x, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(vrksSortRadixAscend_8u_I(&x, &x, 0), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

/*
 * Runs set, zero, copy and move for each element type over lengths 1 to 140, so that short vectors
 * and leftover tails of any size are met. Separate tests cover overlapping buffers, bit patterns
 * that must survive unchanged, and byte counts beyond 32-bit limits.
 */
#include <bit>
#include <memory>
#include <numeric>

#include "support/support.h"

namespace vrks::test {
namespace {

template <class T>
void ExpectBasics(StatusCode (*set)(T, T*, int), StatusCode (*zero)(T*, int), StatusCode (*copy)(const T*, T*, int),
                  StatusCode (*move)(const T*, T*, int)) {
  for (int len = 1; len <= 140; ++len) {
    const std::vector<T> src = Noise<T>(len, len);
    std::vector<T> dst(len);
    for (const auto transfer : {copy, move}) {
      // Refilling before each transfer removes the previous result; otherwise move would find the
      // right values already left by copy.
      ASSERT_EQ(set(src[0], dst.data(), len), StatusOk);
      ASSERT_TRUE(SameBits(dst, std::vector<T>(len, src[0])));
      ASSERT_EQ(transfer(src.data(), dst.data(), len), StatusOk);
      ASSERT_TRUE(SameBits(dst, src));
    }
    ASSERT_EQ(zero(dst.data(), len), StatusOk);
    ASSERT_TRUE(SameBits(dst, std::vector<T>(len)));
  }

  T x{};
  // The length 0 is invalid too, so these calls also show that null pointers are reported before a
  // bad length.
  ExpectRefusesNulls(set, x, &x, 0);
  ExpectRefusesNulls(zero, &x, 0);
  ExpectRefusesNulls(copy, &x, &x, 0);
  ExpectRefusesNulls(move, &x, &x, 0);
  for (const StatusCode status : {set(x, &x, 0), zero(&x, -1), copy(&x, &x, 0), move(&x, &x, INT_MIN)}) {
    EXPECT_EQ(status, StatusBadLength);
  }
}

TEST(VectorBasics, WorkForEveryTypeAndLength) {
  ExpectBasics(vrksSet_8u, vrksZero_8u, vrksCopy_8u, vrksMove_8u);
  ExpectBasics(vrksSet_16s, vrksZero_16s, vrksCopy_16s, vrksMove_16s);
  ExpectBasics(vrksSet_32s, vrksZero_32s, vrksCopy_32s, vrksMove_32s);
  ExpectBasics(vrksSet_32f, vrksZero_32f, vrksCopy_32f, vrksMove_32f);
  ExpectBasics(vrksSet_16sc, vrksZero_16sc, vrksCopy_16sc, vrksMove_16sc);
  ExpectBasics(vrksSet_64s, vrksZero_64s, vrksCopy_64s, vrksMove_64s);
  ExpectBasics(vrksSet_64f, vrksZero_64f, vrksCopy_64f, vrksMove_64f);
  ExpectBasics(vrksSet_32sc, vrksZero_32sc, vrksCopy_32sc, vrksMove_32sc);
  ExpectBasics(vrksSet_32fc, vrksZero_32fc, vrksCopy_32fc, vrksMove_32fc);
  ExpectBasics(vrksSet_64sc, vrksZero_64sc, vrksCopy_64sc, vrksMove_64sc);
  ExpectBasics(vrksSet_64fc, vrksZero_64fc, vrksCopy_64fc, vrksMove_64fc);
}

TEST(VectorBasics, OnlyCopyRepeatsWhenTheDestinationLiesInsideTheSource) {
  const auto shifted = [](auto transfer, int from, int to) {
    std::vector<UInt8> bytes(8);
    std::iota(bytes.begin(), bytes.end(), 0);
    transfer(&bytes[from], &bytes[to], 6);
    return bytes;
  };
  // Copying forwards reads bytes it has just written, so the pair 0, 1 repeats. Move must act as
  // if the source had been saved first.
  EXPECT_EQ(shifted(vrksCopy_8u, 0, 2), (std::vector<UInt8>{0, 1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(shifted(vrksMove_8u, 0, 2), (std::vector<UInt8>{0, 1, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(shifted(vrksCopy_8u, 2, 0), (std::vector<UInt8>{2, 3, 4, 5, 6, 7, 6, 7}));
}

TEST(VectorBasics, SetCarriesASignallingNaNToAnyAddress) {
  // The quiet bit, 0x400000, is clear. Passing the value through an operation that quiets NaNs
  // would give 0x7FC00001, so the bytes are compared rather than the floats.
  constexpr UInt32 Signalling = 0x7F800001;
  constexpr int Len = 19;
  std::vector<UInt8> bytes(1 + 4 * Len);
  ASSERT_EQ(vrksSet_32f(std::bit_cast<Float32>(Signalling), reinterpret_cast<Float32*>(&bytes[1]), Len), StatusOk);
  for (int i = 0; i < Len; ++i) EXPECT_EQ(std::memcmp(&bytes[1 + 4 * i], &Signalling, 4), 0) << i;
}

TEST(VectorBasics, ByteCountsDoNotWrap) {
#if SIZE_MAX == UINT32_MAX
  // 0x10000001 elements of 16 bytes come to 2^32 + 16, which would wrap to 16 in 32 bits, so the
  // length must be refused.
  ComplexFloat64 x{};
  EXPECT_EQ(vrksZero_64fc(&x, 0x10000001), StatusBadLength);
#else
  constexpr int Len = 134217729;  // 2 GiB and 16 bytes.
  const std::unique_ptr<ComplexFloat64[]> vector(new ComplexFloat64[Len]);
  // Both ends start non-zero. If the byte count lost its high bit, only 16 bytes would be cleared
  // and the last element would keep its ones.
  vector[0] = vector[Len - 1] = {1, 1};
  ASSERT_EQ(vrksZero_64fc(vector.get(), Len), StatusOk);
  EXPECT_EQ(vector[0], ComplexFloat64{});
  EXPECT_EQ(vector[Len - 1], ComplexFloat64{});
#endif
}

}  // namespace
}  // namespace vrks::test

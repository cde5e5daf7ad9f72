/*
 * Checks that flipping reverses the order of elements and that swapping reverses the bytes inside
 * each element, for the forms with a destination and for the _I forms that work in place. Both
 * operations undo themselves, so a second call on a result has to give back the input, and many of
 * the checks lean on that. Refusals of null pointers and bad lengths follow each group.
 */
#include <numeric>

#include "support/support.h"

namespace vrks::test {
namespace {

TEST(Flip, ReversesIntoADestinationOrInPlace) {
  // An odd length has a middle element that stays put, an even one has none, and a length of 1 is
  // its own reverse.
  for (const int len : {1, 2, 5, 64}) {
    std::vector<Float32> src(len);
    std::iota(src.begin(), src.end(), 1.0f);
    const std::vector<Float32> reversed(src.rbegin(), src.rend());
    std::vector<Float32> dst(len);
    ASSERT_EQ(vrksFlip_32f(src.data(), dst.data(), len), StatusOk);
    EXPECT_EQ(dst, reversed);
    ASSERT_EQ(vrksFlip_32f_I(dst.data(), len), StatusOk);
    EXPECT_EQ(dst, src);
    // Source and destination may be the same array. The result must then match the _I form, so no
    // element may be overwritten before it has been read.
    ASSERT_EQ(vrksFlip_32f(dst.data(), dst.data(), len), StatusOk);
    EXPECT_EQ(dst, reversed);
  }
  std::vector<ComplexFloat32> z = {{1, 2}, {3, 4}};
  ASSERT_EQ(vrksFlip_32fc_I(z.data(), 2), StatusOk);
  EXPECT_EQ(z, (std::vector<ComplexFloat32>{{3, 4}, {1, 2}}));
  std::vector<ComplexFloat32> zf(2);
  // z is already reversed at this point, so flipping it once more gives the starting order.
  ASSERT_EQ(vrksFlip_32fc(z.data(), zf.data(), 2), StatusOk);
  EXPECT_EQ(zf, (std::vector<ComplexFloat32>{{1, 2}, {3, 4}}));
  std::vector<ComplexFloat64> w = {{1, 2}, {3, 4}, {5, 6}}, v(3);
  ASSERT_EQ(vrksFlip_64fc(w.data(), v.data(), 3), StatusOk);
  EXPECT_EQ(v, (std::vector<ComplexFloat64>{{5, 6}, {3, 4}, {1, 2}}));
  std::vector<UInt8> b = {9};
  EXPECT_EQ(vrksFlip_8u_I(b.data(), 1), StatusOk);
  EXPECT_EQ(b[0], 9);
  std::vector<UInt8> bytes = {1, 2, 3, 4, 5}, bf(5);
  EXPECT_EQ(vrksFlip_8u(bytes.data(), bf.data(), 5), StatusOk);
  EXPECT_EQ(bf, (std::vector<UInt8>{5, 4, 3, 2, 1}));
  std::vector<UInt16> h = {1, 2, 3}, g(3);
  EXPECT_EQ(vrksFlip_16u(h.data(), g.data(), 3), StatusOk);
  EXPECT_EQ(g, (std::vector<UInt16>{3, 2, 1}));
  EXPECT_EQ(vrksFlip_16u_I(h.data(), 3), StatusOk);
  EXPECT_EQ(h, g);
  std::vector<Float64> d = {1, 2, 3, 4};
  EXPECT_EQ(vrksFlip_64f_I(d.data(), 4), StatusOk);
  EXPECT_EQ(d, (std::vector<Float64>{4, 3, 2, 1}));
  std::vector<Float64> df(4);
  EXPECT_EQ(vrksFlip_64f(d.data(), df.data(), 4), StatusOk);
  EXPECT_EQ(df, (std::vector<Float64>{1, 2, 3, 4}));
}

TEST(Flip, ChecksPointersThenLength) {
  Float32 x = 1;
  // The length of 3 is valid, so the pointers alone decide the status.
  EXPECT_EQ(vrksFlip_32f(nullptr, nullptr, 3), StatusNullPointer);
  ExpectRefusesNulls(vrksFlip_32f, &x, &x + 0, 1);
  EXPECT_EQ(vrksFlip_32f(&x, &x, 0), StatusBadLength);
  EXPECT_EQ(vrksFlip_32f_I(&x, -1), StatusBadLength);
  EXPECT_EQ(vrksFlip_64fc_I(nullptr, 1), StatusNullPointer);
}

TEST(SwapBytes, ReversesTheBytesOfEachElement) {
  std::vector<UInt8> bytes = {1, 2, 3, 4, 5, 6}, out(6);
  // The length counts elements of three bytes, so 2 covers all six: 1 2 3 becomes 3 2 1, and 4 5 6
  // becomes 6 5 4.
  ASSERT_EQ(vrksSwapBytes_24u(bytes.data(), out.data(), 2), StatusOk);
  EXPECT_EQ(out, (std::vector<UInt8>{3, 2, 1, 6, 5, 4}));
  ASSERT_EQ(vrksSwapBytes_24u_I(out.data(), 2), StatusOk);
  EXPECT_EQ(out, bytes);
  std::vector<UInt16> h = {0x3412, 0x0102}, h2(2);
  ASSERT_EQ(vrksSwapBytes_16u(h.data(), h2.data(), 2), StatusOk);
  EXPECT_EQ(h2, (std::vector<UInt16>{0x1234, 0x0201}));
  ASSERT_EQ(vrksSwapBytes_16u_I(h2.data(), 2), StatusOk);
  EXPECT_EQ(h2, h);
  std::vector<UInt32> w = {0x01020304}, w2(1);
  ASSERT_EQ(vrksSwapBytes_32u(w.data(), w2.data(), 1), StatusOk);
  EXPECT_EQ(w2[0], 0x04030201u);
  ASSERT_EQ(vrksSwapBytes_32u_I(w2.data(), 1), StatusOk);
  EXPECT_EQ(w2, w);
  std::vector<UInt64> q = {0x0807060504030201}, q2(1);
  ASSERT_EQ(vrksSwapBytes_64u(q.data(), q2.data(), 1), StatusOk);
  EXPECT_EQ(q2[0], 0x0102030405060708u);
  ASSERT_EQ(vrksSwapBytes_64u_I(q2.data(), 1), StatusOk);
  EXPECT_EQ(q2, q);
  EXPECT_EQ(vrksSwapBytes_24u(bytes.data(), out.data(), 0), StatusBadLength);
  ExpectRefusesNulls(vrksSwapBytes_24u, bytes.data(), out.data(), 1);
}

}  // namespace
}  // namespace vrks::test

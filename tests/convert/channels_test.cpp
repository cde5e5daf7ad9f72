#include "support/support.h"

namespace vrks::test {
namespace {

TEST(ChannelJoin, MapsFullScaleToTheIntegerRange) {
  const std::vector<Float32> a = {0.0f, 1.0f, -1.0f, 2.0f, NaN<Float32>, 0.5f, -2.0f},
                             b = {0.25f, -0.25f, 0, 0, 0, 0, 0};
  const Float32* channels[] = {a.data(), b.data()};
  std::vector<Int16> joined(14);
  ASSERT_EQ(vrksJoinScaled_32f16s_D2L(channels, 2, 7, joined.data()), StatusOk);
  EXPECT_EQ(joined, (std::vector<Int16>{0, 8191, 32767, -8192, -32768, 0, 32767, 0, 0, 0, 16383, 0, -32768, 0}));

  std::vector<UInt8> bytes(9);
  ASSERT_EQ(vrksJoinScaled_32f24s_D2L(channels, 1, 3, bytes.data()), StatusOk);
  EXPECT_EQ(bytes, (std::vector<UInt8>{0, 0, 0, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80}));

  std::vector<Float32> x(2), y(2);
  Float32* out[] = {x.data(), y.data()};
  const std::vector<Int16> stream = {32767, -32768, 0, 1};
  ASSERT_EQ(vrksSplitScaled_16s32f_D2L(stream.data(), out, 2, 2), StatusOk);
  EXPECT_EQ(x, (std::vector<Float32>{1.0f, 1.5259022e-05f}));
  EXPECT_EQ(y[0], -1.0f);
  ASSERT_EQ(vrksSplitScaled_24s32f_D2L(bytes.data(), out, 1, 2), StatusOk);
  EXPECT_EQ(x, (std::vector<Float32>{Float32(5.96046483281045e-08), 1.0f}));

  // Joining what was split gives the stream back.
  const std::vector<Int16> noise = Noise<Int16>(300);
  std::vector<Float32> c0(100), c1(100), c2(100);
  Float32* split[] = {c0.data(), c1.data(), c2.data()};
  ASSERT_EQ(vrksSplitScaled_16s32f_D2L(noise.data(), split, 3, 100), StatusOk);
  const Float32* join[] = {c0.data(), c1.data(), c2.data()};
  std::vector<Int16> back(300);
  ASSERT_EQ(vrksJoinScaled_32f16s_D2L(join, 3, 100, back.data()), StatusOk);
  EXPECT_EQ(back, noise);
}

TEST(ChannelJoin, ChecksInOrder) {
  Float32 sample = 0;
  const Float32* channels[] = {&sample, nullptr};
  Int16 dst[2];
  EXPECT_EQ(vrksJoinScaled_32f16s_D2L(channels, 1, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksJoinScaled_32f16s_D2L(nullptr, 0, 1, dst), StatusBadLength);
  EXPECT_EQ(vrksJoinScaled_32f16s_D2L(nullptr, 1, 0, dst), StatusBadLength);
  EXPECT_EQ(vrksJoinScaled_32f16s_D2L(nullptr, 1, 1, dst), StatusNullPointer);
  EXPECT_EQ(vrksJoinScaled_32f16s_D2L(channels, 2, 1, dst), StatusNullPointer);
  EXPECT_EQ(vrksJoinScaled_32f16s_D2L(channels, 1, 1, dst), StatusOk);
  Float32* out[] = {&sample};
  EXPECT_EQ(vrksSplitScaled_24s32f_D2L(nullptr, out, 1, 1), StatusNullPointer);
  EXPECT_EQ(vrksSplitScaled_24s32f_D2L(reinterpret_cast<UInt8*>(dst), out, 1, -1), StatusBadLength);
}

TEST(PackBits, WritesFieldsMostSignificantFirst) {
  const std::vector<UInt32> values = {5, 17};
  const std::vector<Int32> widths = {3, 5};
  std::vector<UInt8> dst = {0x00, 0x3F};
  int bits = -1;
  ASSERT_EQ(vrksPackBits_32u8u(values.data(), widths.data(), 2, dst.data(), 0, &bits), StatusOk);
  EXPECT_EQ(dst, (std::vector<UInt8>{0xB1, 0x3F}));
  EXPECT_EQ(bits, 8);
  for (const int offset : {2, 10}) {
    dst = {0xC0, 0x3F, 0x55};
    ASSERT_EQ(vrksPackBits_32u8u(values.data(), widths.data(), 2, dst.data(), offset, &bits), StatusOk);
    EXPECT_EQ(dst, (std::vector<UInt8>{0xEC, 0x7F, 0x55}));
    EXPECT_EQ(bits, 8);
  }
  const std::vector<UInt32> wide = {0xDEADBEEF, 0xFFFFFFFF};
  const std::vector<Int32> bad = {40, -3};
  std::vector<UInt8> four(4);
  ASSERT_EQ(vrksPackBits_32u8u(wide.data(), bad.data(), 2, four.data(), 0, &bits), StatusWarnBitWidth);
  EXPECT_EQ(four, (std::vector<UInt8>{0xDE, 0xAD, 0xBE, 0xEF}));
  EXPECT_EQ(bits, 32);
  const std::vector<Int32> none = {0, 0};
  dst = {0xA5};
  ASSERT_EQ(vrksPackBits_32u8u(values.data(), none.data(), 2, dst.data(), 3, &bits), StatusOk);
  EXPECT_EQ(dst[0], 0xA5);
  EXPECT_EQ(bits, 0);
  // Fields that straddle several bytes.
  const std::vector<UInt32> odd = {1, 0x1FFFF, 0};
  const std::vector<Int32> oddWidths = {1, 17, 7};
  std::vector<UInt8> out(4, 0x0F);
  ASSERT_EQ(vrksPackBits_32u8u(odd.data(), oddWidths.data(), 3, out.data(), 7, &bits), StatusOk);
  EXPECT_EQ(out, (std::vector<UInt8>{0x0F, 0xFF, 0xFF, 0x80}));
  EXPECT_EQ(bits, 25);

  EXPECT_EQ(vrksPackBits_32u8u(values.data(), widths.data(), 0, dst.data(), 0, &bits), StatusBadLength);
  EXPECT_EQ(vrksPackBits_32u8u(values.data(), widths.data(), 1, dst.data(), -1, &bits), StatusBadLength);
  ExpectRefusesNulls(vrksPackBits_32u8u, values.data(), widths.data(), 1, dst.data(), 0, &bits);
}

TEST(FindNearest, TakesTheLowerEntryOnATie) {
  const std::vector<UInt16> table = {10, 20, 30, 40};
  const std::vector<UInt16> values = {25, 26, 24, 35, 36, 0, 5, 10, 40, 45, 65535};
  std::vector<UInt16> found(values.size());
  std::vector<int> positions(values.size());
  ASSERT_EQ(vrksFindNearest_16u(values.data(), found.data(), positions.data(), Length(values), table.data(), 4),
            StatusOk);
  EXPECT_EQ(found, (std::vector<UInt16>{20, 30, 20, 30, 40, 10, 10, 10, 40, 40, 40}));
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 1, 2, 3, 0, 0, 0, 3, 3, 3}));

  const auto one = [](UInt16 value, std::vector<UInt16> t) {
    UInt16 entry = 0;
    int position = -1;
    EXPECT_EQ(vrksFindNearestOne_16u(value, &entry, &position, t.data(), Length(t)), StatusOk);
    EXPECT_EQ(entry, t[position]);
    return position;
  };
  EXPECT_EQ(one(5, {0, 5, 5, 5, 10}), 3);
  EXPECT_EQ(one(5, {5, 5, 5, 10}), 0);
  EXPECT_EQ(one(5, {0, 5, 5}), 2);
  EXPECT_EQ(one(1234, {7}), 0);
  // Against a linear scan over every value, with a table of repeated and spread entries.
  const std::vector<UInt16> t = {3, 3, 100, 101, 5000, 5000, 5000, 40000, 65534};
  for (int v = 0; v < 65536; v += 7) {
    const int p = one(UInt16(v), t);
    int best = 0;
    for (int i = 1; i < Length(t); ++i)
      if (std::abs(v - t[i]) < std::abs(v - t[best])) best = i;
    ASSERT_EQ(std::abs(v - t[p]), std::abs(v - t[best])) << v;
    ASSERT_LE(t[p], t[best]) << v;
  }

  UInt16 entry = 0;
  int position = 0;
  EXPECT_EQ(vrksFindNearestOne_16u(1, &entry, &position, table.data(), 0), StatusBadLength);
  ExpectRefusesNulls(vrksFindNearestOne_16u, UInt16{1}, &entry, &position, table.data(), 4);
  EXPECT_EQ(vrksFindNearest_16u(values.data(), found.data(), positions.data(), 0, table.data(), 4), StatusBadLength);
  EXPECT_EQ(vrksFindNearest_16u(values.data(), found.data(), positions.data(), 1, table.data(), 0), StatusBadLength);
  EXPECT_EQ(vrksFindNearest_16u(nullptr, found.data(), positions.data(), 0, table.data(), 0), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

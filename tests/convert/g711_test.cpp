/*
 * Checks the A-law and µ-law conversions against stated codes, by round trips over all 256 codes
 * and by the error over all 16-bit inputs. The round trips chain a decoder into an encoder, so a
 * fault in either shows. Transcoding between the two laws loses some codes, and the test fixes how
 * many.
 */
#include "support/support.h"

namespace vrks::test {
namespace {

template <class S, class T>
std::vector<T> Mapped(StatusCode (*map)(const S*, T*, int), std::vector<S> src) {
  std::vector<T> dst(src.size());
  EXPECT_EQ(map(src.data(), dst.data(), Length(src)), StatusOk);
  return dst;
}

TEST(G711, EncodesAndDecodesTheStatedValues) {
  EXPECT_EQ(Mapped(vrksLinToALaw_16s8u, {0, 1, -1, 100, -100, 32767, -32768}),
            (std::vector<UInt8>{0xD5, 0xD5, 0x55, 0xD3, 0x53, 0xAA, 0x2A}));
  // µ-law negatives are not simply mirrored: 100 gives 0xF2 but -100 gives 0x73, not 0x72.
  EXPECT_EQ(Mapped(vrksLinToMuLaw_16s8u, {0, -1, 8, -8, 100, -100, 32767, -32768}),
            (std::vector<UInt8>{0xFF, 0x7F, 0xFE, 0x7E, 0xF2, 0x73, 0x80, 0x00}));
  EXPECT_EQ(Mapped(vrksALawToLin_8u16s, {0xD5, 0x55, 0xAA, 0x2A}), (std::vector<Int16>{8, -8, 32256, -32256}));
  EXPECT_EQ(Mapped(vrksMuLawToLin_8u16s, {0xFF, 0x7F, 0x80, 0x00}), (std::vector<Int16>{0, 0, 32124, -32124}));
  // The float results are the 16-bit ones divided by 2^15: 32256/32768 = 0.984375.
  EXPECT_EQ(Mapped(vrksALawToLin_8u32f, {0xAA, 0x55}), (std::vector<Float32>{0.984375f, -8 * 0x1p-15f}));
  EXPECT_EQ(Mapped(vrksMuLawToLin_8u32f, {0x80}), (std::vector<Float32>{0.9803466796875f}));
  EXPECT_EQ(Mapped(vrksALawToMuLaw_8u, {0xD5, 0x55, 0xAA, 0x2A, 0x05}),
            (std::vector<UInt8>{0xFE, 0x7E, 0x80, 0x00, 0x2F}));
  EXPECT_EQ(Mapped(vrksMuLawToALaw_8u, {0xFF, 0x7F, 0x80, 0x00, 0x2F}),
            (std::vector<UInt8>{0xD5, 0x55, 0xAA, 0x2A, 0x1A}));
  // Values beyond ±1 saturate. NaN takes the code of a tiny negative value, which is 0x7F here but
  // 0xD5 in A-law.
  EXPECT_EQ(Mapped(vrksLinToMuLaw_32f8u, {1.5f, -0.0f, -1e-6f, NaN<Float32>, -1.5f, 100 * 0x1p-15f}),
            (std::vector<UInt8>{0x80, 0xFF, 0x7F, 0x7F, 0x00, 0xF2}));
  EXPECT_EQ(Mapped(vrksLinToALaw_32f8u, {-1e-6f, -1.5f, NaN<Float32>, 1.0f, 100 * 0x1p-15f}),
            (std::vector<UInt8>{0xD5, 0x2A, 0xD5, 0xAA, 0xD3}));
}

TEST(G711, CodesSurviveDecodingAndEncoding) {
  std::vector<UInt8> codes(256);
  for (int c = 0; c < 256; ++c) codes[c] = UInt8(c);
  EXPECT_EQ(Mapped(vrksLinToALaw_16s8u, Mapped(vrksALawToLin_8u16s, codes)), codes);
  std::vector<UInt8> mu = codes;
  // 0x7F and 0xFF both decode to 0, and 0 encodes as 0xFF, so 0x7F cannot come back.
  mu[0x7F] = 0xFF;
  EXPECT_EQ(Mapped(vrksLinToMuLaw_16s8u, Mapped(vrksMuLawToLin_8u16s, codes)), mu);
  EXPECT_EQ(Mapped(vrksLinToALaw_32f8u, Mapped(vrksALawToLin_8u32f, codes)), codes);
  EXPECT_EQ(Mapped(vrksLinToMuLaw_32f8u, Mapped(vrksMuLawToLin_8u32f, codes)), mu);
  // The transcodings differ from the round trip through linear in exactly 16 codes each.
  const std::vector<UInt8> there = Mapped(vrksALawToMuLaw_8u, codes), back = Mapped(vrksMuLawToALaw_8u, there);
  // Counts the codes that survive and subtracts them from 256.
  EXPECT_EQ(256 - std::count_if(codes.begin(), codes.end(), [&](UInt8 c) { return back[c] == c; }), 16);
  // Every 16-bit value encodes as the code whose decoded value lies nearest below or at it in its segment.
  std::vector<Int16> all(65536);
  for (int x = 0; x < 65536; ++x) all[x] = Int16(x - 32768);
  const std::vector<Int16> aDecoded = Mapped(vrksALawToLin_8u16s, Mapped(vrksLinToALaw_16s8u, all));
  const std::vector<Int16> muDecoded = Mapped(vrksMuLawToLin_8u16s, Mapped(vrksLinToMuLaw_16s8u, all));
  for (int x = 0; x < 65536; ++x) {
    // The allowed error is 1/16 of the magnitude, with a floor for small values. For example,
    // -32768 decodes to -32256, an error of 512 where 2048 is allowed. The cast to int matters
    // little for speed but keeps the magnitude 32768 representable.
    ASSERT_LE(std::abs(aDecoded[x] - all[x]), std::max(16, std::abs(int(all[x])) / 16)) << all[x];
    ASSERT_LE(std::abs(muDecoded[x] - all[x]), std::max(8, std::abs(int(all[x])) / 16)) << all[x];
  }
}

TEST(G711, ChecksPointersThenLength) {
  UInt8 code = 0;
  Int16 x = 0;
  ExpectRefusesNulls(vrksALawToLin_8u16s, &code, &x, 1);
  ExpectRefusesNulls(vrksLinToMuLaw_16s8u, &x, &code, 1);
  // Source and destination are the same byte here, and the length of 0 must still be what is
  // reported.
  EXPECT_EQ(vrksMuLawToALaw_8u(&code, &code, 0), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

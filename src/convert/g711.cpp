// G.711 A-law and µ-law companding. The tables are computed by the compiler from the G.711 formulas.
#include <algorithm>
#include <array>
#include <bit>

#include "common/elementwise.h"
#include "common/entry.h"
#include "common/rounding.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

template <class T, class Rule>
constexpr std::array<T, 256> Tabulate(Rule rule) {
  std::array<T, 256> table{};
  for (unsigned code = 0; code < 256; ++code) table[code] = rule(code);
  return table;
}

/// A-law codes invert the even bits; bit 7 is set for positive values.
constexpr auto ALawToLinear = Tabulate<Int16>([](unsigned a) {
  const unsigned t = a ^ 0x55, segment = t >> 4 & 7, mantissa = t & 0xF;
  const int magnitude = segment == 0 ? int(16 * mantissa + 8) : int((16 * mantissa + 0x108) << (segment - 1));
  return Int16(t & 0x80 ? magnitude : -magnitude);
});

/// µ-law codes are stored inverted; bit 7 of the inverted code is set for negative values.
constexpr auto MuLawToLinear = Tabulate<Int16>([](unsigned u) {
  const unsigned t = ~u & 0xFF;
  const int magnitude = int((8 * (t & 0xF) + 0x84) << (t >> 4 & 7));
  return Int16(t & 0x80 ? 0x84 - magnitude : magnitude - 0x84);
});

/// The magnitude indices of one law that the G.711 conversion tables give for each of the other, up to 79; from 80 on
/// (81 on for the second) an index maps to itself but for 80, which maps to 80 and 79 respectively.
constexpr UInt8 ALawToMuLawIndex[80] = {1,  3,  5,  7,  9,  11, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                        28, 29, 30, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                                        44, 45, 46, 47, 48, 48, 49, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
                                        62, 63, 64, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
constexpr UInt8 MuLawToALawIndex[80] = {0,  0,  1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  9,  10, 11,
                                        12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 28, 30, 32, 33, 34, 35,
                                        36, 37, 38, 39, 40, 41, 42, 43, 45, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
                                        58, 59, 60, 61, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};

constexpr UInt8 MapIndex(const UInt8 (&map)[80], unsigned index, UInt8 at80) {
  return index < 80 ? map[index] : index == 80 ? at80 : UInt8(index);
}

constexpr auto ALawToMuLawTable = Tabulate<UInt8>(
    [](unsigned a) { return UInt8((a & 0x80 ? 0xFF : 0x7F) ^ MapIndex(ALawToMuLawIndex, (a ^ 0x55) & 0x7F, 80)); });
constexpr auto MuLawToALawTable = Tabulate<UInt8>(
    [](unsigned u) { return UInt8((u & 0x80 ? 0xD5 : 0x55) ^ MapIndex(MuLawToALawIndex, (u ^ 0x7F) & 0x7F, 79)); });

/// The segment is the bit length of the magnitude beyond five bits.
constexpr UInt8 EncodeALaw(Int16 x) {
  int v = x >> 3;
  const unsigned mask = v >= 0 ? 0xD5 : 0x55;
  if (v < 0) v = -v - 1;
  const int segment = std::max(int(std::bit_width(unsigned(v))) - 5, 0);
  const int mantissa = v >> (segment < 2 ? 1 : segment) & 0xF;
  return UInt8((segment << 4 | mantissa) ^ mask);
}

/// The µ-law code without its sign bit.
constexpr UInt8 EncodeMuLawMagnitude(Int16 x) {
  const int a = std::min((x >= 0 ? x >> 2 : ~x >> 2) + 33, 0x1FFF);
  const int s = 1 + int(std::bit_width(unsigned(a >> 6)));
  return UInt8((8 - s) << 4 | (15 - (a >> s & 0xF)));
}

constexpr UInt8 EncodeMuLaw(Int16 x) { return EncodeMuLawMagnitude(x) | (x >= 0 ? 0x80 : 0); }

/// x·32768 saturated and rounded half away from zero; a NaN gives 0.
Int16 FloatToLinear(Float32 x) { return RoundSaturate<Int16, AddHalfAndTruncate>(x * 32768); }

template <const auto& Table>
StatusCode Decode(const UInt8* src, std::remove_cvref_t<decltype(Table[0])>* dst, int len) {
  return CheckedTransform(
      dst, len, [](UInt8 code) { return Table[code]; }, src);
}

template <const auto& Table>
StatusCode DecodeToFloat(const UInt8* src, Float32* dst, int len) {
  return CheckedTransform(
      dst, len, [](UInt8 code) { return Float32(Table[code]) * 0x1p-15f; }, src);
}

template <UInt8 Encode(Int16)>
StatusCode EncodeLinear(const Int16* src, UInt8* dst, int len) {
  return CheckedTransform(dst, len, Encode, src);
}

StatusCode FloatToALaw(const Float32* src, UInt8* dst, int len) {
  return CheckedTransform(
      dst, len, [](Float32 x) { return EncodeALaw(FloatToLinear(x)); }, src);
}

/// The sign comes from the input, so a small negative input that rounds to 0 is coded as negative.
StatusCode FloatToMuLaw(const Float32* src, UInt8* dst, int len) {
  return CheckedTransform(
      dst, len, [](Float32 x) { return UInt8(EncodeMuLawMagnitude(FloatToLinear(x)) | (x >= 0 ? 0x80 : 0)); }, src);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksALawToLin_8u16s, Decode<ALawToLinear>);
VRKS_ENTRY(vrksLinToALaw_16s8u, EncodeLinear<EncodeALaw>);
VRKS_ENTRY(vrksALawToLin_8u32f, DecodeToFloat<ALawToLinear>);
VRKS_ENTRY(vrksLinToALaw_32f8u, FloatToALaw);
VRKS_ENTRY(vrksMuLawToLin_8u16s, Decode<MuLawToLinear>);
VRKS_ENTRY(vrksLinToMuLaw_16s8u, EncodeLinear<EncodeMuLaw>);
VRKS_ENTRY(vrksMuLawToLin_8u32f, DecodeToFloat<MuLawToLinear>);
VRKS_ENTRY(vrksLinToMuLaw_32f8u, FloatToMuLaw);
VRKS_ENTRY(vrksALawToMuLaw_8u, Decode<ALawToMuLawTable>);
VRKS_ENTRY(vrksMuLawToALaw_8u, Decode<MuLawToALawTable>);

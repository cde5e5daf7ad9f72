/*
 * Compares the bit copies with a bit-by-bit loop, over every pair of start bits and lengths on
 * both sides of byte and 64-bit boundaries.
 */
#include "support/support.h"

namespace vrks::test {
namespace {

using BitCopy = StatusCode (*)(const UInt8*, int, UInt8*, int, int);

/// Bit k of a string is bit (k mod 8) ^ flip of byte k / 8.
void ExpectCopiesBits(BitCopy copy, int flip) {
  for (const int len : {1, 5, 8, 15, 16, 63, 64, 65, 71, 72, 128, 333}) {
    for (int from = 0; from < 8; ++from) {
      for (int to = 0; to < 8; ++to) {
        const std::vector<UInt8> src = Noise<UInt8>((from + len + 7) / 8, 1);
        // The destination starts as noise and is compared whole, so a bit changed before or after
        // the copied range is noticed.
        std::vector<UInt8> dst = Noise<UInt8>((to + len + 7) / 8, 2), expected = dst;
        for (int s = from, d = to; s < from + len; ++s, ++d) {
          expected[d / 8] &= ~(1 << (d % 8 ^ flip));
          expected[d / 8] |= (src[s / 8] >> (s % 8 ^ flip) & 1) << (d % 8 ^ flip);
        }
        // Whole bytes in an offset count for nothing.
        ASSERT_EQ(copy(src.data(), from + 8 * (len % 2), dst.data(), to + 8 * (len % 3), len), StatusOk);
        ASSERT_EQ(dst, expected) << len << " bits from " << from << " to " << to;
      }
    }
  }
}

TEST(BitCopy, MatchesTheBitByBitDefinition) {
  ExpectCopiesBits(vrksCopy_1u, 7);
  // With flip 7, bit 0 is the top bit of a byte. The LE form counts this way, like the plain one,
  // and the BE form counts from the lowest bit.
  ExpectCopiesBits(vrksCopyLE_1u, 7);
  ExpectCopiesBits(vrksCopyBE_1u, 0);
}

TEST(BitCopy, ChecksItsArguments) {
  UInt8 byte = 0;
  // The offsets and the length are wrong as well, so a null pointer must be reported first.
  ExpectRefusesNulls(vrksCopy_1u, &byte, -1, &byte, -1, 0);
  EXPECT_EQ(vrksCopy_1u(&byte, -1, &byte, 0, 1), StatusBadLength);
  EXPECT_EQ(vrksCopyLE_1u(&byte, 0, &byte, -1, 1), StatusBadLength);
  EXPECT_EQ(vrksCopyBE_1u(&byte, 0, &byte, 0, 0), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

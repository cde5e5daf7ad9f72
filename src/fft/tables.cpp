/*
 * Builds the bit-reversal table in one pass over j, swap pairs growing from the front and fixed
 * points from the back.
 */
#include "fft/tables.h"

namespace vrks::fft {

UInt8* FillBitRevPairs(int p, Int32* table) {
  if (p < 2) return AsBytes(table);
  const Int32 n = Int32{1} << (p - 2);
  Int32 r = 0, front = 0, back = n - 1;
  for (Int32 j = 1; j < n; ++j) {
    // The reversed increment: r becomes rev(j) from rev(j - 1).
    Int32 bit = n / 2;
    while (bit <= r && bit > 0) {
      r -= bit;
      bit /= 2;
    }
    r += bit;
    if (j < r) {
      table[front] = 4 * j;
      table[front + 1] = 4 * r;
      front += 2;
    } else if (j == r) {
      table[back--] = 4 * j;
    }
  }
  // For p = 5, n = 8: pairs (4, 16), (12, 24), this 0, then 28, 20, 8 and the final 0.
  table[front] = 0;
  table[n] = 0;
  return AlignedAs<UInt8>(table + n + 1);
}

}  // namespace vrks::fft

// The entry of an ascending table nearest to a value.
#include "common/checks.h"
#include "common/entry.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

/// The position of the nearest entry; on equal distances the lower one. Only the ends are found without a search.
int NearestPosition(UInt16 value, const UInt16* table, int tblLen) {
  if (tblLen < 2 || value <= table[0]) return 0;
  if (value >= table[tblLen - 1]) return tblLen - 1;
  int base = 0;
  for (int n = tblLen - 1; n > 1;) {
    const int half = n / 2;
    if (value >= table[base + half]) {
      base += half;
      n -= half;
    } else {
      n = half;
    }
  }
  return int{value} - table[base] > int{table[base + 1]} - value ? base + 1 : base;
}

StatusCode FindNearestOne(UInt16 value, UInt16* dstValue, int* dstIndex, const UInt16* table, int tblLen) {
  if (StatusCode status = CheckVectors(tblLen, dstValue, dstIndex, table)) return status;
  const int position = NearestPosition(value, table, tblLen);
  *dstValue = table[position];
  *dstIndex = position;
  return StatusOk;
}

StatusCode FindNearest(const UInt16* src, UInt16* dstValues, int* dstIndex, int len, const UInt16* table, int tblLen) {
  if (AnyNull(src, dstValues, dstIndex, table)) return StatusNullPointer;
  if (len < 1 || tblLen < 1) return StatusBadLength;
  for (int k = 0; k < len; ++k) {
    const int position = NearestPosition(src[k], table, tblLen);
    dstValues[k] = table[position];
    dstIndex[k] = position;
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksFindNearestOne_16u, FindNearestOne);
VRKS_ENTRY(vrksFindNearest_16u, FindNearest);

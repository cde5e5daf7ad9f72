// The scan of the exponential and the arctangent, which share one division among four elements.
#pragma once

#include <cstddef>

#include "vrks/types.h"

namespace vrks {

/// Scans src from the last element to the first. An element that policy.Special(x, result) answers is written when
/// met. The others are collected, in that descending order, into groups of four, each evaluated by
/// policy.Group(x, results) with x[0] of the highest index. The one to three collected last, those of lowest index,
/// get policy.Single(x). Every element is read before its result is written, so src may be dst. A policy may also
/// have Four(x, results), which evaluates x[0 … 3] as one group when none of them is special and says whether it did.
template <class Policy, class S, class D>
void GroupedScan(const S* src, D* dst, size_t len, const Policy& policy) {
  S held[4];
  size_t where[4];
  int count = 0;
  for (size_t i = len; i-- > 0;) {
    // Four ordinary neighbours with nothing pending form the same group as the scan would.
    if constexpr (requires { policy.Four(src, dst); }) {
      if (count == 0 && i >= 3 && policy.Four(src + i - 3, dst + i - 3)) {
        i -= 3;
        continue;
      }
    }
    const S x = src[i];
    D result;
    if (policy.Special(x, result)) {
      dst[i] = result;
      continue;
    }
    held[count] = x;
    where[count] = i;
    if (++count < 4) continue;
    D results[4];
    policy.Group(held, results);
    for (int k = 0; k < 4; ++k) dst[where[k]] = results[k];
    count = 0;
  }
  for (int k = 0; k < count; ++k) dst[where[k]] = policy.Single(held[k]);
}

}  // namespace vrks

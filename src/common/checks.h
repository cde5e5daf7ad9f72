// Argument checks. A status converts to true unless it is StatusOk, so an export begins:
//
//   if (StatusCode status = CheckVectors(len, src, dst)) return status;
#pragma once

#include "vrks/status.h"

namespace vrks {

template <class... T>
constexpr bool AnyNull(const T*... pointers) {
  return (... || (pointers == nullptr));
}

/// The usual first two checks: the pointers, then the length.
template <class... T>
constexpr StatusCode CheckVectors(int len, const T*... pointers) {
  if (AnyNull(pointers...)) return StatusNullPointer;
  return len < 1 ? StatusBadLength : StatusOk;
}

}  // namespace vrks

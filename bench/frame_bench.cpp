/*
 * Times vrksCopy_32f against memcpy over Len floats, both sides sharing one source and
 * destination.
 */
#include <cstring>

#include "harness.h"

void vrks::bench::AddCases() {
  const Float32* src = Array<Float32>();
  Float32* dst = Array<Float32>();
  Compare("Copy_32f", Timed([=] { vrksCopy_32f(src, dst, Len); }),  //
          "memcpy", Timed([=] { std::memcpy(dst, src, Opaque(Len) * sizeof(Float32)); }));
}

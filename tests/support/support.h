// What the tests of every folder share. Vectors are std::vectors of exactly the stated size, so that the address
// sanitizer sees one byte too many.
#pragma once

#include <gtest/gtest.h>
#include <vrks.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <tuple>
#include <vector>

#include "common/complex.h"
#include "support/noise.h"
#include "support/test_core.h"

template <vrks::IsComplex C>
bool operator==(const C& a, const C& b) {
  return a.re == b.re && a.im == b.im;
}

template <vrks::IsComplex C>
std::ostream& operator<<(std::ostream& out, const C& z) {
  return out << '(' << +z.re << ", " << +z.im << ')';
}

namespace vrks::test {

template <class T>
inline constexpr T Infinity = std::numeric_limits<T>::infinity();
template <class T>
inline constexpr T NaN = std::numeric_limits<T>::quiet_NaN();

template <class T>
int Length(const std::vector<T>& vector) {
  return int(vector.size());
}

/// Equality of the bit patterns, which tells the zeros apart and finds a NaN equal to itself.
template <class T>
testing::AssertionResult SameBits(const std::vector<T>& actual, const std::vector<T>& expected) {
  if (actual.size() != expected.size()) return testing::AssertionFailure() << "the lengths differ";
  for (size_t i = 0; i < actual.size(); ++i) {
    if (std::memcmp(&actual[i], &expected[i], sizeof(T)) == 0) continue;
    return testing::AssertionFailure() << "element " << i << " is " << testing::PrintToString(actual[i]) << ", not "
                                       << testing::PrintToString(expected[i]);
  }
  return testing::AssertionSuccess();
}

/// Calls `function` with each pointer among `args` null in turn, expecting StatusNullPointer.
template <class... A>
void ExpectRefusesNulls(StatusCode (*function)(A...), std::type_identity_t<A>... args) {
  const auto tryNull = [&](auto& arg, int position) {
    if constexpr (std::is_pointer_v<std::remove_reference_t<decltype(arg)>>) {
      const auto kept = std::exchange(arg, nullptr);
      EXPECT_EQ(function(args...), StatusNullPointer) << "argument " << position;
      arg = kept;
    }
  };
  int position = 0;
  (tryNull(args, ++position), ...);
}

/// Fails each allocation of `call` in turn, expecting StatusNoMemory and no block left behind, until the call succeeds.
/// Returns the number of allocations that it then made.
template <class Call>
int ExpectSurvivesFailedAllocations(Call call) {
  for (int n = 1;; ++n) {
    const int live = core.liveBlocks;
    FailAllocation(n);
    const StatusCode status = call();
    if (core.failingRequest.exchange(0) > core.requests) {
      EXPECT_EQ(status, StatusOk);
      return n - 1;
    }
    EXPECT_EQ(status, StatusNoMemory) << "allocation " << n;
    EXPECT_EQ(core.liveBlocks, live) << "allocation " << n;
  }
}

}  // namespace vrks::test

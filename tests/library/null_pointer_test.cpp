#include <array>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "support/support.h"

// Exports that the headers declare but the library lacks are found by other checks; here they are skipped.
#define VRKS_WEAK(name) _Pragma(VRKS_WEAK_TEXT(weak name))
#define VRKS_WEAK_TEXT(text) #text
#define VRKS_EXPORT(name) VRKS_WEAK(name)
#include "exports.inc"
#undef VRKS_EXPORT

namespace vrks::test {
namespace {

/// One of a few extreme values of a scalar argument, all of the same kind in one call.
template <class T>
T Extreme(int kind) {
  if constexpr (IsComplex<T>) {
    return {Extreme<Part<T>>(kind), Extreme<Part<T>>(kind)};
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::array<T, 5>{1, 0, -1, Infinity<T>, NaN<T>}[kind];
  } else {
    return std::array<T, 5>{1, 0, T(-1), std::numeric_limits<T>::max(), std::numeric_limits<T>::lowest()}[kind];
  }
}

template <class T>
T Argument(int kind) {
  if constexpr (std::is_pointer_v<T>) {
    return nullptr;
  } else {
    return Extreme<T>(kind);
  }
}

/// A function that returns a status and takes a pointer refuses to run with all its pointers null, whatever else it
/// is given.
template <class R, class... A>
void ExpectRefusesNulls(const char* name, R(VRKS_CALL* function)(A...)) {
  if constexpr (std::is_same_v<R, StatusCode> && (std::is_pointer_v<A> || ...)) {
    for (int kind = 0; kind < 5; ++kind) {
      EXPECT_LT(function(Argument<A>(kind)...), 0) << name << " with scalars of kind " << kind;
    }
  }
}

TEST(EveryExport, RefusesNullPointers) {
  int swept = 0;
#define VRKS_EXPORT(name) \
  if (name != nullptr) (ExpectRefusesNulls(#name, name), ++swept);
#include "exports.inc"
#undef VRKS_EXPORT
  EXPECT_GT(swept, 60);
  std::printf("%d exports swept\n", swept);
}

}  // namespace
}  // namespace vrks::test

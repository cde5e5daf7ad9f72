// A driver that calls any export from its prototype alone: every pointer gets a heap buffer of exactly the length
// that the call is given, every other argument a value from the edges of its type. A target lists its exports as
// rows of a table, one row a function, so that a family of any size costs nothing more to cover.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "fuzz/input.h"
#include "support/test_core.h"
#include "vrks.h"

namespace vrks::fuzz {

template <class T>
concept Element = std::is_arithmetic_v<T> || IsComplex<T>;

template <class A>
concept Scalar = Element<A> || std::is_enum_v<A>;

template <class A>
concept ElementPointer = std::is_pointer_v<A> && Element<std::remove_cv_t<std::remove_pointer_t<A>>>;

/// How the buffers of one export are sized, where that is not simply `len` elements: buffer i holds
/// factor[i] * len + extra[i] elements.
struct Layout {
  int factor[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int extra[12] = {};
};

/// One argument, drawn for parameter `index` of type A.
template <class A>
class Argument {
 public:
  Argument(Input& in, bool isLength, long long len, const Layout& layout, int index) {
    if constexpr (ElementPointer<A>) {
      using T = std::remove_cv_t<std::remove_pointer_t<A>>;
      long long count = layout.factor[index] * (len > 1 ? len : 1) + layout.extra[index];
      buffer = std::make_unique<Buffer<T>>(in, size_t(count > 0 ? count : 0));
      if constexpr (!std::is_const_v<std::remove_pointer_t<A>>) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer->Get());
        before.assign(bytes, bytes + buffer->Count() * sizeof(T));
      }
    } else {
      if constexpr (std::is_integral_v<A>) {
        if (isLength) {
          value = A(len);
          return;
        }
      }
      value = in.Value<A>();
    }
  }

  A Get() const {
    if constexpr (ElementPointer<A>) {
      return buffer->Get();
    } else {
      return value;
    }
  }

  /// Whether an output buffer still holds what it held before the call.
  bool Unchanged() const {
    if constexpr (ElementPointer<A> && !std::is_const_v<std::remove_pointer_t<A>>) {
      return before.empty() || std::memcmp(before.data(), buffer->Get(), before.size()) == 0;
    } else {
      return true;
    }
  }

 private:
  A value{};
  std::unique_ptr<Buffer<std::remove_cv_t<std::remove_pointer_t<A>>>> buffer;
  std::vector<unsigned char> before;
};

/// Fails the process with a message that names the export, as the fuzzer expects of a finding.
[[noreturn]] inline void Finding(const char* name, const char* what, long long status) {
  std::fprintf(stderr, "%s: %s (status %lld)\n", name, what, status);
  std::abort();
}

/// Calls `function` once with drawn arguments; `lengthIndex` is the position of its length, or -1. Returns false,
/// drawing nothing, for an export whose prototype the driver cannot fill (contexts, arrays of pointers).
template <class R, class... A>
bool Drive(Input& in, const char* name, R(VRKS_CALL* function)(A...), int lengthIndex, const Layout& layout,
           int maxLength) {
  if constexpr (!((Scalar<A> || ElementPointer<A>)&&...)) {
    return false;
  } else {
    constexpr bool isSigned[] = {std::is_signed_v<A>..., true};
    long long len = 0;
    if (lengthIndex >= 0) {
      len = in.Length(maxLength);
      // An unsigned length cannot be negative; it is drawn from the small ones.
      if (len < 0 && !isSigned[lengthIndex]) len = in.Below(unsigned(maxLength) + 1);
    }
    const int live = test::core.liveBlocks;
    [&]<size_t... I>(std::index_sequence<I...>) {
      // Braced initialisation evaluates left to right, so an input always draws the same arguments.
      std::tuple<Argument<A>...> args{Argument<A>(in, int(I) == lengthIndex, len, layout, int(I))...};
      if constexpr (std::is_same_v<R, StatusCode>) {
        const StatusCode status = function(std::get<I>(args).Get()...);
        if (status < 0 && !(std::get<I>(args).Unchanged() && ...)) Finding(name, "an error after output", status);
      } else if constexpr (std::is_pointer_v<R> && !std::is_const_v<std::remove_pointer_t<R>>) {
        vrksFree(function(std::get<I>(args).Get()...));  // A block for the caller.
      } else {
        function(std::get<I>(args).Get()...);
      }
    }
    (std::index_sequence_for<A...>{});
    if (test::core.liveBlocks != live) Finding(name, "a block left behind", test::core.liveBlocks - live);
    return true;
  }
}

/// A row of a target's table.
struct Row {
  const char* name;
  bool (*drive)(Input& in, const Row& row);
  int lengthIndex;
  Layout layout;
  int maxLength;
};

/// The row of `name`, to give it a layout or a bound of its own.
inline Row& Find(Row* rows, size_t count, const char* name) {
  for (size_t i = 0; i < count; ++i) {
    if (std::strcmp(rows[i].name, name) == 0) return rows[i];
  }
  std::fprintf(stderr, "no row %s\n", name);
  std::abort();
}

/// Calls a few rows chosen by the input, one after another, while input remains.
inline void Run(Input& in, const Row* rows, size_t count) {
  for (int call = 0; call < 4 && !in.Empty(); ++call) {
    const Row& row = rows[in.Raw<uint16_t>() % count];
    row.drive(in, row);
  }
}

/// Prints, once, how many rows the driver can fill, and which it cannot.
inline void Report(const char* target, const Row* rows, size_t count) {
  size_t driven = 0;
  for (size_t i = 0; i < count; ++i) {
    Input none(nullptr, 0);
    // A spent input draws zeros: a zero length, which every export refuses or treats as empty.
    if (rows[i].drive(none, rows[i])) {
      ++driven;
    } else if (std::getenv("VRKS_FUZZ_LIST")) {
      std::fprintf(stderr, "%s: not driven: %s\n", target, rows[i].name);
    }
  }
  std::fprintf(stderr, "%s: %zu of %zu exports driven\n", target, driven, count);
}

}  // namespace vrks::fuzz

/// A row for `function` whose length is parameter `index` (from 0), -1 for none, or -2 where some other parameter
/// is a size too, which the generic driver cannot relate to the buffers (such an export needs a row of its own).
#define VRKS_FUZZ_ROW(function, index)                                                                            \
  vrks::fuzz::Row{#function,                                                                                      \
                  [](vrks::fuzz::Input& in, const vrks::fuzz::Row& row) {                                         \
                    return row.lengthIndex != -2 &&                                                               \
                           vrks::fuzz::Drive(in, row.name, function, row.lengthIndex, row.layout, row.maxLength); \
                  },                                                                                              \
                  index, vrks::fuzz::Layout{}, 300},

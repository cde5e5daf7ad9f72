// Filters of zeros at the extreme scale factors, for the FIR and IIR state forms: each gives zeros.
#pragma once

#include <initializer_list>

#include "support/extreme_scales.h"

namespace vrks::test {

/// 1, or (1, 1): what a destination holds before a call, so that an element left unwritten shows.
template <class T>
T Ones() {
  if constexpr (IsComplex<T>) {
    return {1, 1};
  } else {
    return T(1);
  }
}

/// The block and in-place forms of one state at each length, and its single-sample form, each filtering zeros.
template <class T, class State>
std::vector<ZeroCase> FormsOf(const std::string& name, State* state,
                              StatusCode (*block)(const T*, T*, int, State*, int),
                              StatusCode (*inPlace)(T*, int, State*, int), StatusCode (*one)(T, T*, State*, int),
                              std::initializer_list<int> lengths) {
  const auto zeros = [](int len) { return std::vector<Int64>((IsComplex<T> ? 2 : 1) * size_t(len), 0); };
  std::vector<ZeroCase> cases;
  for (int len : lengths) {
    const std::string at = " of " + std::to_string(len);
    cases.push_back({name + at,
                     [=](int s) {
                       const std::vector<T> src(size_t(len), T{});
                       std::vector<T> dst(size_t(len), Ones<T>());
                       EXPECT_EQ(block(src.data(), dst.data(), len, state, s), StatusOk);
                       return Widened(dst);
                     },
                     zeros(len), zeros(len)});
    cases.push_back({name + " in place" + at,
                     [=](int s) {
                       std::vector<T> srcDst(size_t(len), T{});
                       EXPECT_EQ(inPlace(srcDst.data(), len, state, s), StatusOk);
                       return Widened(srcDst);
                     },
                     zeros(len), zeros(len)});
  }
  cases.push_back({name + " one sample",
                   [=](int s) {
                     std::vector<T> dst(1, Ones<T>());
                     EXPECT_EQ(one(T{}, dst.data(), state, s), StatusOk);
                     return Widened(dst);
                   },
                   zeros(1), zeros(1)});
  return cases;
}

}  // namespace vrks::test

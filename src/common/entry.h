#pragma once

#include "vrks/types.h"

/// Defines the export `name`, already declared by the public header, as a call of the function or template that
/// follows. The argument types come from that declaration, so no signature is written twice. Used at global scope. The
/// last line takes the function's address, which makes the compiler emit it.
#define VRKS_ENTRY(name, ...)                  \
  template <class>                             \
  struct name##Entry;                          \
  template <class R, class... A>               \
  struct name##Entry<R VRKS_CALL(A...)> {      \
    friend R VRKS_CALL name(A... args) {       \
      using namespace vrks;                    \
      return __VA_ARGS__(args...);             \
    }                                          \
  };                                           \
  template struct name##Entry<decltype(name)>; \
  [[gnu::used]] static constexpr auto name##Slot = &name

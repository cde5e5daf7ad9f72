// Calls whose every argument is drawn from the name of its parameter. The table fuzz/<name>_calls.inc, generated
// from the headers, gives each export with its parameter names; a target supplies one environment that knows what
// the names of its families mean (how many elements a buffer holds, which value an integer takes, which pointer is
// a context) and so covers a family of any size without a function per export. Buffers are heap blocks of exactly
// the stated number of elements, so that the address sanitizer sees any access past them.
//
// An environment E provides:
//   void Begin(const Call<E>& call, Input& in)          before the arguments of a call are drawn;
//   long long Int(std::string_view name, Input& in)     the value of an int parameter;
//   std::optional<double> Real(std::string_view name, Input& in)   a floating scalar, or none for any value;
//   void* Given(std::string_view name)                  a pointer that the environment owns (a context, a slot for
//                                                       one, an array of channels), or null to let the call decide;
//   long long Count(std::string_view name)              the elements of a buffer, or -1 for a null pointer;
//   template <class T> void Filled(std::string_view name, T* data, size_t count, Input& in)
//                                                       after a buffer is filled, to make indices or positions valid;
//   bool MayWriteOnError(const Call<E>& call, StatusCode status)   whether an error may follow output.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/driver.h"

namespace vrks::fuzz {

/// One address per context type: the rows say by it which contexts they take and which they build.
template <class S>
inline const char contextTag = 0;
using Tag = const void*;

template <class A>
using Pointee = std::remove_cv_t<std::remove_pointer_t<A>>;

template <class A>
concept ContextPointer = std::is_pointer_v<A> && std::is_class_v<Pointee<A>> && !Element<Pointee<A>>;

template <class A>
concept PointerPointer = std::is_pointer_v<A> && std::is_pointer_v<Pointee<A>>;

template <class A>
Tag TakenTag() {
  if constexpr (ContextPointer<A>) {
    return &contextTag<Pointee<A>>;
  } else {
    return nullptr;
  }
}

template <class A>
Tag BuiltTag() {
  if constexpr (PointerPointer<A> && ContextPointer<Pointee<A>>) {
    return &contextTag<Pointee<Pointee<A>>>;
  } else {
    return nullptr;
  }
}

template <class E>
struct Call {
  const char* name;
  const char* parameterList;
  StatusCode (*invoke)(Input& in, const Call& call, E& env);
  Tag takes = nullptr;   ///< The context of its first S* parameter.
  Tag builds = nullptr;  ///< The context of its first S** parameter.
  std::vector<std::string_view> parameters{};

  std::string_view Name() const { return name; }
  bool Has(std::string_view part) const { return Name().find(part) != std::string_view::npos; }
};

/// Bytes of a fixed pseudo-random sequence: the values of most buffers.
inline const std::vector<uint8_t>& Pool() {
  static const std::vector<uint8_t> pool = [] {
    std::vector<uint8_t> bytes(size_t{1} << 17);
    uint32_t x = 12345;
    for (auto& byte : bytes) {
      x = x * 1664525u + 1013904223u;
      byte = uint8_t(x >> 24);
    }
    return bytes;
  }();
  return pool;
}

/// One argument of type A for the parameter `name`.
template <class E, class A>
class Slot {
 public:
  Slot(Input& in, E& env, std::string_view name, long long integer) {
    if constexpr (std::is_same_v<A, int>) {
      value = int(integer);
    } else if constexpr (std::is_floating_point_v<A>) {
      const std::optional<double> real = env.Real(name, in);
      value = real ? A(*real) : in.Value<A>();
    } else if constexpr (Scalar<A>) {
      value = in.Value<A>();
    } else if constexpr (ElementPointer<A>) {
      using T = Pointee<A>;
      if (void* given = env.Given(name)) {
        value = static_cast<A>(given);
        return;
      }
      const long long count = env.Count(name);
      if (std::getenv("VRKS_FUZZ_TRACE")) std::fprintf(stderr, "  %.*s: %lld\n", int(name.size()), name.data(), count);
      // Now and then a null pointer, which the call must refuse or, where it is allowed, accept.
      if (count < 0 || in.Below(64) == 63) {
        value = nullptr;
        return;
      }
      // Mostly filled from a fixed pool of bytes, at an offset the input chooses, so that a short input still
      // reaches the calls after a set-up; sometimes from the input itself, so that the fuzzer steers the values.
      const bool steered = in.Below(4) == 3;
      const size_t at = in.Raw<uint16_t>() % (Pool().size() / 2);
      Input pooled(Pool().data() + at, Pool().size() - at);
      buffer = std::make_unique<Buffer<T>>(steered ? in : pooled, size_t(count));
      env.Filled(name, buffer->Get(), buffer->Count(), in);
      value = buffer->Get();
      if constexpr (!std::is_const_v<std::remove_pointer_t<A>>) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer->Get());
        before.assign(bytes, bytes + buffer->Count() * sizeof(T));
      }
    } else {
      // A context, a slot for one, or an array that the environment owns.
      value = static_cast<A>(env.Given(name));
    }
  }

  A Get() const { return value; }

  bool Unchanged() const { return before.empty() || std::memcmp(before.data(), buffer->Get(), before.size()) == 0; }

 private:
  A value{};
  std::unique_ptr<Buffer<std::remove_cv_t<std::remove_pointer_t<std::conditional_t<ElementPointer<A>, A, int*>>>>>
      buffer;
  std::vector<unsigned char> before;
};

template <class E, class R, class... A>
StatusCode InvokeWith(Input& in, const Call<E>& call, E& env, R(VRKS_CALL* function)(A...)) {
  if constexpr (!std::is_same_v<R, StatusCode>) {
    return StatusOk;
  } else {
    if (call.parameters.size() != sizeof...(A)) Finding(call.name, "parameters not named", 0);
    env.Begin(call, in);
    return [&]<size_t... I>(std::index_sequence<I...>) {
      long long integers[sizeof...(A) + 1] = {};
      // Integers first, so that the buffers before a length already know it.
      // The sizes of the geometry (tap counts, factors, lengths) come first, whatever their position.
      ((std::is_same_v<A, int> && env.Early(call.parameters[I]) ? void(integers[I] = env.Int(call.parameters[I], in))
                                                                : void()),
       ...);
      ((std::is_same_v<A, int> && !env.Early(call.parameters[I]) ? void(integers[I] = env.Int(call.parameters[I], in))
                                                                 : void()),
       ...);
      if (std::getenv("VRKS_FUZZ_TRACE")) {
        std::fprintf(stderr, "%s", call.name);
        for (size_t i = 0; i < sizeof...(A); ++i) std::fprintf(stderr, " %lld", integers[i]);
        std::fprintf(stderr, "\n");
      }
      std::tuple<Slot<E, A>...> args{Slot<E, A>(in, env, call.parameters[I], integers[I])...};
      const StatusCode status = function(std::get<I>(args).Get()...);
      if (std::getenv("VRKS_FUZZ_TRACE")) std::fprintf(stderr, "  -> %d\n", int(status));
      if (status < 0 && !env.MayWriteOnError(call, status) && !(std::get<I>(args).Unchanged() && ...)) {
        Finding(call.name, "an error after output", status);
      }
      return status;
    }
    (std::index_sequence_for<A...>{});
  }
}

template <class E, auto function>
StatusCode Invoke(Input& in, const Call<E>& call, E& env) {
  return InvokeWith(in, call, env, function);
}

template <class R, class... A>
std::pair<Tag, Tag> TagsOf(R(VRKS_CALL*)(A...)) {
  Tag takes = nullptr, builds = nullptr;
  ((takes = takes ? takes : TakenTag<A>()), ...);
  ((builds = builds ? builds : BuiltTag<A>()), ...);
  return {takes, builds};
}

/// The calls of a target, with their parameter names split and their contexts known.
template <class E>
class Table {
 public:
  explicit Table(std::vector<Call<E>> list) : calls(std::move(list)) {
    for (auto& call : calls) {
      std::string_view rest = call.parameterList;
      while (!rest.empty()) {
        const size_t end = rest.find(' ');
        call.parameters.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      }
    }
  }

  const Call<E>* Find(std::string_view name) const {
    for (const auto& call : calls) {
      if (call.Name() == name) return &call;
    }
    return nullptr;
  }

  /// The calls for which `keep` holds.
  template <class P>
  std::vector<const Call<E>*> Select(P keep) const {
    std::vector<const Call<E>*> chosen;
    for (const auto& call : calls) {
      if (keep(call)) chosen.push_back(&call);
    }
    return chosen;
  }

  const std::vector<Call<E>>& All() const { return calls; }

 private:
  std::vector<Call<E>> calls;
};

/// `name` with the first `from` replaced by `to`.
inline std::string Renamed(std::string_view name, std::string_view from, std::string_view to) {
  std::string result(name);
  const size_t at = result.find(from);
  if (at != std::string::npos) result.replace(at, from.size(), to);
  return result;
}

/// Picks one of `choices` (which must not be empty).
template <class T>
const T& Pick(Input& in, const std::vector<T>& choices) {
  return choices[in.Below(unsigned(choices.size()))];
}

/// Runs `call` with the n-th allocation from now failing (n from 1 to 3) one time in four, and checks that a
/// failure reached is reported as StatusNoMemory.
template <class E>
StatusCode WithFailingAllocation(Input& in, const Call<E>& call, E& env) {
  const bool failing = in.Below(4) == 3;  // not on a spent input
  const int target = test::core.requests + 1 + int(in.Below(3));
  if (failing) test::core.failingRequest = target;
  const StatusCode status = call.invoke(in, call, env);
  const bool reached = test::core.requests >= target;
  test::core.failingRequest = 0;
  if (failing && reached && status != StatusNoMemory) Finding(call.name, "a failed allocation not reported", status);
  return status;
}

/// What every environment keeps: the values that hold for the whole life of a context, the context itself, the
/// memory it was built in and the sizes that the queries stored.
struct Common {
  enum class Phase { Query, Build, Use };
  Phase phase = Phase::Use;
  std::vector<std::pair<std::string, long long>> fixed;
  void* state = nullptr;   ///< Given to S* parameters.
  void* slot = nullptr;    ///< Where S** parameters store a context.
  UInt8* block = nullptr;  ///< The memory of Init.
  int sizes[4] = {};       ///< What size queries store.
  void* source = nullptr;  ///< The source buffer of the current call, for in-place calls through pDst.
  bool inPlace = false;
  std::string_view current;  ///< The name of the current export.

  /// A value drawn once per life: the same on every call until Reset.
  template <class F>
  long long Fixed(std::string_view name, F draw) {
    for (const auto& [key, value] : fixed) {
      if (key == name) return value;
    }
    const long long value = draw();
    fixed.emplace_back(std::string(name), value);
    return value;
  }

  /// A value for the current call only, replacing an earlier one.
  long long Set(std::string_view name, long long value) {
    for (auto& [key, old] : fixed) {
      if (key == name) return old = value;
    }
    fixed.emplace_back(std::string(name), value);
    return value;
  }

  std::optional<long long> Known(std::string_view name) const {
    for (const auto& [key, value] : fixed) {
      if (key == name) return value;
    }
    return std::nullopt;
  }

  void Reset() {
    fixed.clear();
    state = slot = nullptr;
    block = nullptr;
    for (int& size : sizes) size = 0;
  }
};

/// The life of one context: built by `maker` (Init into exactly the queried bytes, or InitAlloc with an allocation
/// that may fail), then a few calls of the exports that take it, chosen by the input, then released. A failed
/// build stores no context and leaves no block behind; the release frees every block.
template <class E>
void Life(Input& in, const Table<E>& table, E& env, const Call<E>& maker, int calls) {
  const Tag tag = maker.builds ? maker.builds : maker.takes;
  const int live = test::core.liveBlocks;
  alignas(8) static unsigned char elsewhere[8];
  env.Reset();
  env.slot = elsewhere;
  const bool allocated = maker.Has("InitAlloc");
  std::unique_ptr<Buffer<UInt8>> memory;
  if (allocated) {
    env.phase = Common::Phase::Build;
    const StatusCode status = WithFailingAllocation(in, maker, env);
    if (status < 0) {
      if (env.slot != elsewhere && env.slot != nullptr)
        Finding(maker.name, "a context stored by a failed build", status);
      if (test::core.liveBlocks != live) Finding(maker.name, "a block left behind", status);
      return;
    }
    if (env.slot == elsewhere || env.slot == nullptr) Finding(maker.name, "no context stored", status);
    env.state = env.slot;
  } else {
    const Call<E>* query = nullptr;
    for (const char* name : {"GetStateSize", "GetSize"}) {
      if (!query) query = table.Find(Renamed(maker.Name(), "Init", name));
    }
    if (!query) Finding(maker.name, "no size query", 0);
    env.phase = Common::Phase::Query;
    const StatusCode sized = query->invoke(in, *query, env);
    // Init must refuse what its query refused, where it takes the same arguments; some derive them from data.
    for (std::string_view parameter : query->parameters) {
      if (sized != StatusOk && !parameter.starts_with('p') &&
          std::find(maker.parameters.begin(), maker.parameters.end(), parameter) == maker.parameters.end()) {
        return;
      }
    }
    // A size that was refused must be refused by Init as well, which then may not write a byte of this block.
    const int bytes = sized == StatusOk ? env.sizes[0] : 64;
    if (sized == StatusOk && bytes <= 0) Finding(query->name, "no size", bytes);
    if (bytes > (1 << 26)) return;
    memory = std::make_unique<Buffer<UInt8>>(in, size_t(bytes));
    env.block = memory->Get();
    env.phase = Common::Phase::Build;
    const StatusCode status = maker.invoke(in, maker, env);
    if (status >= 0 && sized != StatusOk) Finding(maker.name, "built where its size was refused", status);
    if (test::core.liveBlocks != live) Finding(maker.name, "a block left behind", status);
    if (status < 0) return;
    env.state = maker.builds ? env.slot : static_cast<void*>(env.block);
  }
  env.phase = Common::Phase::Use;
  // The calls that take it: as S*, or in an array S** that is no set-up (several channels).
  auto users = table.Select([&](const Call<E>& call) {
    // Another set-up would need memory of its own size.
    return (call.takes == tag || call.builds == tag) && !call.Has("Init");
  });
  // Free last, so that a short input, which picks the first, filters rather than ends the life.
  std::stable_partition(users.begin(), users.end(), [](const Call<E>* call) { return !call->Has("Free"); });
  // Mostly the calls of the context's own types (the type codes after "Init", in order), sometimes any other.
  std::vector<std::string> types;
  const std::string_view after = maker.Name().substr(maker.Name().find("Init") + 4);
  for (size_t i = 0; i < after.size() && types.size() < 2; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(after[i])) ||
        (i > 0 && std::isdigit(static_cast<unsigned char>(after[i - 1]))))
      continue;
    size_t end = i;
    while (end < after.size() && std::isdigit(static_cast<unsigned char>(after[end]))) ++end;
    while (end < after.size() && std::islower(static_cast<unsigned char>(after[end]))) ++end;
    types.emplace_back(after.substr(i, end - i));
  }
  std::vector<const Call<E>*> own;
  for (const Call<E>* user : users) {
    size_t at = 0;
    bool all = true;
    for (const std::string& type : types) {
      at = user->Name().find(type, at);
      if (at == std::string_view::npos) {
        all = false;
        break;
      }
      at += type.size();
    }
    if (all) own.push_back(user);
  }
  // Filtering first, then changes, then queries: a spent input walks through them in this order.
  const auto rank = [](const Call<E>* call) {
    return call->Has("Free") ? 3 : call->Has("Get") ? 2 : call->Has("Set") ? 1 : 0;
  };
  std::stable_sort(own.begin(), own.end(), [&](const Call<E>* a, const Call<E>* b) { return rank(a) < rank(b); });
  bool released = false;
  for (int call = 0; call < calls && (call < 2 || !in.Empty()) && !released && !users.empty(); ++call) {
    const auto& from = own.empty() || in.Below(4) == 3 ? users : own;
    const Call<E>& user = *from[(in.Below(unsigned(from.size())) + unsigned(call)) % from.size()];
    const StatusCode status = user.invoke(in, user, env);
    released = allocated && user.Has("Free") && status == StatusOk;
  }
  if (allocated && !released) {
    // The Free calls of other kinds refuse it; the one of its kind releases it.
    for (const Call<E>* user : users) {
      if (!user->Has("Free")) continue;
      if (user->invoke(in, *user, env) == StatusOk) {
        released = true;
        break;
      }
    }
    if (!released) Finding(maker.name, "no Free accepts the context", 0);
  }
  if (test::core.liveBlocks != live) Finding(maker.name, "a block left behind", test::core.liveBlocks - live);
}

}  // namespace vrks::fuzz

/// A row of a calls table for an environment named Env in the including file.
#define VRKS_FUZZ_CALL(function, names)                                               \
  [] {                                                                                \
    vrks::fuzz::Call<Env> call{#function, names, &vrks::fuzz::Invoke<Env, function>}; \
    std::tie(call.takes, call.builds) = vrks::fuzz::TagsOf(function);                 \
    return call;                                                                      \
  }(),

// Runs the exports on seeded data and prints one line per export: its name, its status and a digest of every buffer it
// may write. Two builds of the library give the same bits exactly when they print the same lines, NaNs aside.
//
// The calls are table-driven: each pointer parameter gets a buffer of its element type, filled from a seed that depends
// on the export's name and the parameter's place, and each other parameter gets the value listed with the call. The
// rows of exports.inc come from rows.py, run over the folders' public headers; a folder adds its exports by adding its
// name to that command (the first line of exports.inc), and its calls that carry a state, or need values in a range,
// as cases in StateCases below.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "sweep.h"
#include "vrks.h"

namespace {

/// The element count of a call; every case runs at several.
int N = 0;
/// The element count that a timed call is given in place of N, where it is not 0.
int CountOverride = 0;
/// With --time, the program prints the time of each out-of-place export per element at three lengths instead, on data
/// without special values; a further argument times only the exports whose names contain it. With --sweep, it times
/// the exports with a scale factor at each scale-factor region and the float exports on each kind of data and at small
/// counts, and prints the calls that fall off a cliff (sweep.h); --sweep-all prints every call.
bool Timing = false;
bool Sweeping = false;
const char* Only = "";
/// Floats without the special values, for the transforms and filters, where one NaN would spread over every output.
bool Plain = false;
/// Only positive sources, for the sweep's rows of the logarithms, whose calls stop at the first negative element.
bool Positive = false;
/// The element counts at which each row runs.
std::vector<int> Counts = {13, 1027};
/// Stands for the element count N (or a part of it) in a list of arguments.
struct Count {
  int divisor = 1;
  Count operator/(int d) const { return {divisor * d}; }
};
constexpr Count Length;
/// Stands for the tap count of the current case of the direct FIR forms (every FIR case sets it, for the names of the
/// sweep's rows).
struct TapCount {};
constexpr TapCount TapsLength;
int Taps = 1;
/// Stands for the sample of a single-sample filter call: `value` in the digest; in the sweep a value drawn as a
/// buffer's elements are, and a NaN in its data with NaNs, which such a filter's recursion then keeps as a block
/// filter's would.
struct SampleValue {
  double value = 0.25;
  constexpr SampleValue operator()(double v) const { return {v}; }
};
constexpr SampleValue Sample;
/// The scale factor of the scaled forms: 2, or the region that the sweep times.
int Scale = 2;
struct ScaleFactor {
  operator int() const { return Scale; }
};
constexpr ScaleFactor SF{};
/// The factor of integer taps.
constexpr int TF = 2;
/// The floating-point data of a timed call: moderate values, or the rare kinds that may take slower paths.
enum class Regime { Ordinary, Large, Tiny, Subnormal, Special };
Regime Data = Regime::Ordinary;
/// Elements in every buffer: enough for a count given in parts, or for the longest output of a call of N.
size_t Capacity() { return (Timing && !Plain ? 1 : 4) * size_t(N) + 64; }

class Digest {
 public:
  /// Elements of type T; every NaN counts as one pattern, since which NaN survives where two meet is not fixed.
  template <class T>
  void AddElements(const T* data, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      T element = data[i];
      if constexpr (requires { element.re; }) {
        Canonical(element.re);
        Canonical(element.im);
      } else {
        Canonical(element);
      }
      Add(&element, sizeof element);
    }
  }
  template <class T>
  void Add(const std::vector<T>& elements) {
    AddElements(elements.data(), elements.size());
  }
  void Add(const void* data, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) hash_ = (hash_ ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001b3u;
  }
  template <class T>
  void Add(const T& value) {
    Add(&value, sizeof value);
  }
  uint64_t Value() const { return hash_; }

 private:
  template <class P>
  static void Canonical(P& part) {
    if constexpr (std::is_floating_point_v<P>) {
      if (part != part) part = std::numeric_limits<P>::quiet_NaN();
    }
  }

  uint64_t hash_ = 0xcbf29ce484222325u;
};

/// splitmix64: the same words on every target.
class Seeded {
 public:
  explicit Seeded(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

template <class T>
concept Complex = requires(T t) {
  t.re;
};

/// Integers of every magnitude; floats of moderate size in both signs, with now and then a zero, an infinity, a NaN, a
/// subnormal or a large value, so that the rare paths are taken as well.
template <class T>
void FillPart(T& part, Seeded& seeded) {
  const uint64_t word = seeded.Next();
  if constexpr (std::is_floating_point_v<T>) {
    if (word % 61 == 0 && !Timing && !Plain) {
      constexpr T specials[] = {T(0),
                                -T(0),
                                std::numeric_limits<T>::infinity(),
                                -std::numeric_limits<T>::infinity(),
                                std::numeric_limits<T>::quiet_NaN(),
                                std::numeric_limits<T>::denorm_min() * 3,
                                T(1e30),
                                T(-3e-30)};
      part = specials[(word >> 8) % std::size(specials)];
    } else {
      const T mantissa = T(1) + T(double(word >> 12 & 0xFFFFFF) * 0x1p-24);
      const T sign = word >> 63 && !Positive ? T(-1) : T(1);
      // Large and tiny values span the upper and the lower half of the exponent range; subnormals all their scales.
      using Limits = std::numeric_limits<T>;
      const int spread = int(word >> 40 & 0xFFFF), half = Limits::max_exponent / 2;
      switch (Data) {
        case Regime::Large: part = sign * std::ldexp(mantissa, half + spread % half - 1); break;
        case Regime::Tiny: part = sign * std::ldexp(mantissa, Limits::min_exponent - 1 + spread % (half - 2)); break;
        case Regime::Subnormal:
          part = sign * std::ldexp(mantissa, Limits::min_exponent - 2 - spread % (Limits::digits - 2));
          break;
        case Regime::Special:
          if (word % 64 == 0) {
            constexpr T specials[] = {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()};
            part = specials[spread % 3];
            break;
          }
          [[fallthrough]];
        case Regime::Ordinary: part = sign * std::ldexp(mantissa, int(word >> 40 & 7) - 4); break;
      }
    }
  } else if (Sweeping) {
    // Magnitudes of every size in both signs, so that the scale factor decides which results round to 0 or saturate.
    using U = std::make_unsigned_t<T>;
    if constexpr (std::is_signed_v<T>) {
      const U magnitude = U(U(word) >> ((word >> 58) % (8 * sizeof(T) - 1) + 1));
      part = word >> 57 & 1 && !Positive ? T(-T(magnitude)) : T(magnitude);
    } else {
      part = T(U(U(word) >> (word >> 58) % (8 * sizeof(T))));
    }
  } else {
    using U = std::make_unsigned_t<T>;
    part = T(U(word >> (word >> 58) % (8 * sizeof(T))));
  }
}

template <class T>
void Fill(T* data, size_t count, Seeded& seeded) {
  for (size_t i = 0; i < count; ++i) {
    if constexpr (Complex<T>) {
      FillPart(data[i].re, seeded);
      FillPart(data[i].im, seeded);
    } else {
      FillPart(data[i], seeded);
    }
  }
}

/// A constant argument of type T; the imaginary part of a complex one is -value / 2.
template <class T>
T Scalar(double value) {
  if constexpr (Complex<T>) {
    using P = decltype(T{}.re);
    return T{P(value), P(-value / 2)};
  } else {
    return T(value);
  }
}

uint64_t NameSeed(const char* name) {
  Digest d;
  d.Add(name, std::strlen(name));
  return d.Value();
}

template <class... A>
constexpr std::array<size_t, sizeof...(A)> ScalarPlaces() {
  size_t k = 0;
  return {(std::is_pointer_v<A> ? 0 : k++)...};
}

struct Buffer {
  std::vector<unsigned char> bytes;
  void (*digest)(Digest&, const std::vector<unsigned char>&) = nullptr;
  size_t element = 0;
};
using Buffers = std::vector<Buffer>;

template <class E>
void DigestAs(Digest& digest, const std::vector<unsigned char>& bytes) {
  std::vector<E> elements(bytes.size() / sizeof(E));
  std::memcpy(elements.data(), bytes.data(), elements.size() * sizeof(E));
  digest.Add(elements);
}

/// The numeric element types; a pointer to any other class is a context, which the call is given as it stands.
template <class P>
constexpr bool IsElement =
    std::is_arithmetic_v<P> || std::is_void_v<P> || std::is_same_v<P, ComplexInt8> || std::is_same_v<P, ComplexInt16> ||
    std::is_same_v<P, ComplexInt32> || std::is_same_v<P, ComplexInt64> || std::is_same_v<P, ComplexFloat32> ||
    std::is_same_v<P, ComplexFloat64>;

/// A floating-point value, real or complex.
template <class A>
constexpr bool FloatValue =
    std::is_floating_point_v<A> || std::is_same_v<A, ComplexFloat32> || std::is_same_v<A, ComplexFloat64>;

template <class A, size_t I, size_t K, class Scalars>
A MakeArgument(Buffers& buffers, const Scalars& scalars, uint64_t seed, void* context, size_t contextPlace) {
  if constexpr (std::is_pointer_v<A> && !IsElement<std::remove_cv_t<std::remove_pointer_t<A>>>) {
    return static_cast<A>(context);
  } else if constexpr (std::is_pointer_v<A>) {
    if (I == contextPlace) return static_cast<A>(context);
    using P = std::remove_cv_t<std::remove_pointer_t<A>>;
    using E = std::conditional_t<std::is_void_v<P>, UInt8, P>;
    auto& buffer = buffers[I];
    // Work buffers declared as bytes may hold elements of up to 16 bytes, and those of the transforms several
    // arrays of twice the length, rounded up to a power of two.
    buffer.bytes.assign(Capacity() * (Plain && sizeof(E) == 1 ? 128 : 16), 0);
    buffer.digest = DigestAs<E>;
    buffer.element = sizeof(E);
    Seeded seeded(seed + I);
    Fill(reinterpret_cast<E*>(buffer.bytes.data()), buffer.bytes.size() / sizeof(E), seeded);
    return reinterpret_cast<A>(buffer.bytes.data());
  } else if constexpr (std::is_same_v<std::tuple_element_t<K, Scalars>, Count>) {
    return static_cast<A>((CountOverride ? CountOverride : N) / std::get<K>(scalars).divisor);
  } else if constexpr (std::is_same_v<std::tuple_element_t<K, Scalars>, TapCount>) {
    return static_cast<A>(Taps);
  } else if constexpr (std::is_same_v<std::tuple_element_t<K, Scalars>, SampleValue>) {
    if (!Sweeping) return Scalar<A>(std::get<K>(scalars).value);
    A sample{};
    Seeded seeded(seed + I);
    Fill(&sample, 1, seeded);
    if constexpr (FloatValue<A>) {
      if (Data == Regime::Special) sample = Scalar<A>(std::numeric_limits<double>::quiet_NaN());
    }
    return sample;
  } else {
    return static_cast<A>(std::get<K>(scalars));
  }
}

/// The sweep's maker of a context: builds one, points `context` at it and returns what keeps it, or null on failure.
using Maker = std::function<std::shared_ptr<void>(void*& context)>;
/// What the sweep appends to the names of the calls on a context: its length, or its tap count.
std::string Label;

/// A pointer to floating-point data that the call reads.
template <class A>
constexpr bool FloatSource = false;
template <class P>
constexpr bool FloatSource<const P*> =
    std::is_floating_point_v<P> || std::is_same_v<P, ComplexFloat32> || std::is_same_v<P, ComplexFloat64>;

template <class F>
struct Export;

template <class R, class... A>
struct Export<R VRKS_CALL(A...)> {
  template <class... S>
  static void Run(const char* name, R(VRKS_CALL* function)(A...), S... scalars) {
    if (Sweeping) return Sweep(name, function, Maker(), sizeof...(A), scalars...);
    if (Timing) return Time(name, function, scalars...);
    Digest digest;
    R status{};
    for (const int count : Counts) {
      N = count;
      status = Once(digest, NameSeed(name), function, nullptr, sizeof...(A), scalars...);
    }
    std::printf("%-40s %4d %016llx\n", name, int(status), static_cast<unsigned long long>(digest.Value()));
    std::fflush(stdout);
  }

  /// One call of N elements on fresh buffers, with `context` for the context parameter (and for the parameter at
  /// `contextPlace`, a specification held in bytes); adds the status and every
  /// buffer that the call may write to the digest, and returns the status.
  template <class... S>
  static R Once(Digest& digest, uint64_t seed, R(VRKS_CALL* function)(A...), void* context, size_t contextPlace,
                S... scalars) {
    Buffers buffers(sizeof...(A));
    const auto arguments =
        Arguments(buffers, std::tuple<S...>(scalars...), seed, context, contextPlace, std::index_sequence_for<A...>{});
    const R status = std::apply(function, arguments);
    digest.Add(status);
    // A byte pointer in last place is the call's work buffer, whose contents are no result.
    using Last = std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>;
    const size_t work = Plain && std::is_same_v<Last, UInt8*> ? sizeof...(A) - 1 : sizeof...(A);
    size_t i = 0;
    for (const bool written : {(std::is_pointer_v<A> && !std::is_const_v<std::remove_pointer_t<A>>)...}) {
      if (written && buffers[i].digest && i != work) buffers[i].digest(digest, buffers[i].bytes);
      ++i;
    }
    return status;
  }

  /// The best of five batches, in nanoseconds per element, at 16, 4,096 and 2^20 elements.
  template <class... S>
  static void Time(const char* name, R(VRKS_CALL* function)(A...), S... scalars) {
    const char* suffix = std::strrchr(name, '_');
    if (suffix && suffix[1] == 'I' && std::strncmp(suffix, "_Inf", 4) != 0) return;  // The same code as out of place.
    if (!std::strstr(name, Only)) return;
    std::printf("%-40s", name);
    for (const int count : {16, 4096, 1 << 20}) {
      // Filters, convolutions and correlations grow with the product of two lengths: their last column is left out.
      if (Plain && count == 1 << 20) {
        std::printf(" %9s", "-");
        continue;
      }
      N = count;
      Buffers buffers(sizeof...(A));
      const auto arguments = Arguments(buffers, std::tuple<S...>(scalars...), NameSeed(name), nullptr, sizeof...(A),
                                       std::index_sequence_for<A...>{});
      const int calls = std::max(1, (1 << 16) / count);
      double best = 1e300;
      for (int batch = 0; batch < 5; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < calls; ++call) std::apply(function, arguments);
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / calls / count);
      }
      std::printf(" %9.3f", best);
    }
    std::printf("\n");
    std::fflush(stdout);
  }

  /// Buffers filled for a call of N elements, the arguments that point into them, and what keeps the call's context.
  struct Prepared {
    std::unique_ptr<Buffers> buffers;
    std::tuple<A...> arguments;
    std::shared_ptr<void> context;
  };
  /// A call of the sweep: on its own context from `make` (N set by it) or, without one, on N elements; with `count`
  /// elements in place of N where it is not 0.
  template <class... S>
  static bool Prepare(std::vector<Prepared>& runs, const char* name, const Maker& make, size_t contextPlace, int count,
                      S... scalars) {
    void* context = nullptr;
    std::shared_ptr<void> keep;
    if (make && !(keep = make(context))) return false;
    if (!make) N = sweep::Elements(Plain);
    CountOverride = count;
    auto buffers = std::make_unique<Buffers>(sizeof...(A));
    auto arguments = Arguments(*buffers, std::tuple<S...>(scalars...), NameSeed(name), context, contextPlace,
                               std::index_sequence_for<A...>{});
    CountOverride = 0;
    runs.push_back({std::move(buffers), arguments, keep});
    return true;
  }
  static std::vector<double> PerCall(R(VRKS_CALL* function)(A...), const std::vector<Prepared>& runs, int calls) {
    return sweep::BestPerCall(runs.size(), calls, [&](size_t i, int count) {
      for (int call = 0; call < count; ++call) std::apply(function, runs[i].arguments);
    });
  }

  /// Whether the call wrote one value over the first quarter of an output of `count` elements (all zero, say).
  static bool Constant(const Buffers& buffers, int count) {
    constexpr std::array<bool, sizeof...(A)> written = {
        (std::is_pointer_v<A> && !std::is_const_v<std::remove_pointer_t<A>>)...};
    for (size_t i = 0; i < buffers.size(); ++i) {
      const Buffer& buffer = buffers[i];
      const size_t size = buffer.element, values = size_t(count) / 4;
      if (!written[i] || size == 0 || values * size > buffer.bytes.size()) continue;
      bool same = true;
      for (size_t k = 1; k < values && same; ++k)
        same = std::memcmp(buffer.bytes.data(), buffer.bytes.data() + k * size, size) == 0;
      if (same) return true;
    }
    return false;
  }

  /// The cliff sweep: an export with a scale factor at each region, one with a floating-point source on each kind of
  /// data and at 1 to 16 elements. Each variant gets its own buffers, and its own context where the call has one.
  template <class... S>
  static void Sweep(const char* name, R(VRKS_CALL* function)(A...), const Maker& make, size_t contextPlace,
                    S... scalars) {
    const char* suffix = std::strrchr(name, '_');
    if (suffix && suffix[1] == 'I' && std::strncmp(suffix, "_Inf", 4) != 0) return;  // The same code as out of place.
    if (!std::strstr(name, Only)) return;
    Positive = std::strstr(name, "Ln_") || std::strstr(name, "Log10_");
    // A call of one sample (FIROne, IIROne) is timed per call, the others per element of N.
    const bool single = !(std::is_same_v<S, Count> || ...) && std::strstr(name, "One");
    const std::string row = name + Label + (single ? " (per call)" : "");
    std::vector<Prepared> runs;
    const auto perElement = [&](std::vector<double> ns) {
      for (double& t : ns) t /= single ? 1 : N;
      return ns;
    };
    if constexpr ((std::is_same_v<S, ScaleFactor> || ...)) {
      for (const int region : sweep::Regions) {
        Scale = region;
        if (!Prepare(runs, name, make, contextPlace, 0, scalars...)) return;
      }
      Scale = 2;
      sweep::Row scaled{row, perElement(PerCall(function, runs, sweep::Calls))};
      for (const Prepared& run : runs) scaled.constant.push_back(Constant(*run.buffers, N));
      for (const Buffer& buffer : *runs[0].buffers) scaled.bytes = std::max(scaled.bytes, buffer.element);
      sweep::Scaled.push_back(scaled);
      runs.clear();
    }
    // Floating-point data: a source array, or the sample of a single-sample filter.
    if constexpr ((FloatSource<A> || ...) || ((FloatValue<A> || ...) && (std::is_same_v<S, SampleValue> || ...))) {
      for (const Regime data : {Regime::Ordinary, Regime::Large, Regime::Tiny, Regime::Subnormal, Regime::Special}) {
        Data = data;
        if (!Prepare(runs, name, make, contextPlace, 0, scalars...)) return;
      }
      Data = Regime::Ordinary;
      sweep::Regimes.push_back({row, perElement(PerCall(function, runs, sweep::Calls))});
      runs.clear();
      if constexpr ((std::is_same_v<S, Count> || ...)) {
        for (int count = 1; count <= sweep::SmallCounts; ++count) {
          if (!Prepare(runs, name, make, contextPlace, count, scalars...)) return;
        }
        sweep::Counts.push_back({row, PerCall(function, runs, sweep::SmallCalls)});
      }
    }
  }

  template <class Scalars, size_t... I>
  static std::tuple<A...> Arguments(Buffers& buffers, const Scalars& scalars, uint64_t seed, void* context,
                                    size_t contextPlace, std::index_sequence<I...>) {
    constexpr auto places = ScalarPlaces<A...>();
    return {MakeArgument<A, I, places[I]>(buffers, scalars, seed, context, contextPlace)...};
  }
};

template <class F, class... S>
void Run(const char* name, F* function, S... scalars) {
  Export<F>::Run(name, function, scalars...);
}

// Calls that carry state, or whose parameters must lie in a range: each case is a function of the digest that
// returns the status of its last call.

void Print(const char* name, StatusCode status, const Digest& digest) {
  std::printf("%-40s %4d %016llx\n", name, int(status), static_cast<unsigned long long>(digest.Value()));
  std::fflush(stdout);
}

template <class Body>
void RunCase(const char* name, Body body) {
  Digest digest;
  StatusCode status = 0;
  for (const int count : {13, 1027}) {
    N = count;
    status = body(digest);
    digest.Add(status);
  }
  Print(name, status, digest);
}

/// A signal without special values: floating parts in [-1, 1), integer parts of a few thousand.
template <class T>
std::vector<T> Signal(size_t count, uint64_t seed) {
  std::vector<T> signal(count);
  Seeded seeded(seed);
  const auto part = [&](auto& p) {
    const auto word = int64_t(seeded.Next() >> 1);
    if constexpr (std::is_floating_point_v<std::remove_reference_t<decltype(p)>>) {
      p = std::remove_reference_t<decltype(p)>(double(word >> 10) * 0x1p-52 - 1);
    } else {
      p = std::remove_reference_t<decltype(p)>(word % 4001 - 2000);
    }
  };
  for (T& element : signal) {
    if constexpr (Complex<T>) {
      part(element.re);
      part(element.im);
    } else {
      part(element);
    }
  }
  return signal;
}

template <class P, class D, class M, class F>
void ToneCase(const char* name, StatusCode(VRKS_CALL* tone)(D*, int, M, F, P*, int)) {
  RunCase(name, [&](Digest& digest) {
    std::vector<D> dst(static_cast<size_t>(N) + 1);
    P phase = P(0.7);
    StatusCode status = tone(dst.data(), N, M(1000), F(0.0123), &phase, 0);
    status |= tone(dst.data() + N / 3, N - N / 3, M(1000), F(0.0123), &phase, 0);
    digest.Add(dst);
    digest.AddElements(&phase, 1);
    return status;
  });
}

template <class P, class D, class M, class F>
void TriangleCase(const char* name, StatusCode(VRKS_CALL* triangle)(D*, int, M, F, F, P*)) {
  RunCase(name, [&](Digest& digest) {
    std::vector<D> dst(static_cast<size_t>(N) + 1);
    P phase = P(0.7);
    StatusCode status = triangle(dst.data(), N, M(1000), F(0.0123), F(0.3), &phase);
    status |= triangle(dst.data() + N / 3, N - N / 3, M(1000), F(0.0123), F(0.3), &phase);
    digest.Add(dst);
    digest.AddElements(&phase, 1);
    return status;
  });
}

template <class D, class C, class P>
void NoiseCase(const char* name, StatusCode(VRKS_CALL* initAlloc)(C**, P, P, UInt32),
               StatusCode(VRKS_CALL* generate)(D*, int, C*), StatusCode(VRKS_CALL* release)(C*), P a, P b) {
  RunCase(name, [&](Digest& digest) {
    C* state = nullptr;
    StatusCode status = initAlloc(&state, a, b, 12345u);
    std::vector<D> dst(static_cast<size_t>(N));
    status |= generate(dst.data(), N / 3, state);
    status |= generate(dst.data() + N / 3, N - N / 3, state);
    digest.Add(dst);
    release(state);
    return status;
  });
}

void StateCases() {
  ToneCase("vrksTone_Direct_16s", vrksTone_Direct_16s);
  ToneCase("vrksTone_Direct_16sc", vrksTone_Direct_16sc);
  ToneCase("vrksTone_Direct_32f", vrksTone_Direct_32f);
  ToneCase("vrksTone_Direct_32fc", vrksTone_Direct_32fc);
  ToneCase("vrksTone_Direct_64f", vrksTone_Direct_64f);
  ToneCase("vrksTone_Direct_64fc", vrksTone_Direct_64fc);
  TriangleCase("vrksTriangle_Direct_16s", vrksTriangle_Direct_16s);
  TriangleCase("vrksTriangle_Direct_16sc", vrksTriangle_Direct_16sc);
  TriangleCase("vrksTriangle_Direct_32f", vrksTriangle_Direct_32f);
  TriangleCase("vrksTriangle_Direct_32fc", vrksTriangle_Direct_32fc);
  TriangleCase("vrksTriangle_Direct_64f", vrksTriangle_Direct_64f);
  TriangleCase("vrksTriangle_Direct_64fc", vrksTriangle_Direct_64fc);

  RunCase("vrksToneQ15_16s", [](Digest& digest) {
    ToneStateQ15* state = nullptr;
    StatusCode status = vrksToneInitAllocQ15_16s(&state, 12000, 403, 1234);
    std::vector<Int16> dst(static_cast<size_t>(N));
    status |= vrksToneQ15_16s(dst.data(), N / 3, state);
    status |= vrksToneQ15_16s(dst.data() + N / 3, N - N / 3, state);
    digest.Add(dst);
    vrksToneFree(state);
    return status;
  });
  RunCase("vrksTriangleQ15_16s", [](Digest& digest) {
    TriangleStateQ15* state = nullptr;
    StatusCode status = vrksTriangleInitAllocQ15_16s(&state, 12000, 403, 1234, 2000);
    std::vector<Int16> dst(static_cast<size_t>(N));
    status |= vrksTriangleQ15_16s(dst.data(), N / 3, state);
    status |= vrksTriangleQ15_16s(dst.data() + N / 3, N - N / 3, state);
    digest.Add(dst);
    vrksTriangleFree(state);
    return status;
  });
  NoiseCase("vrksRandUniform_8u", vrksRandUniformInitAlloc_8u, vrksRandUniform_8u, vrksRandUniformFree_8u, UInt8(10),
            UInt8(200));
  NoiseCase("vrksRandUniform_16s", vrksRandUniformInitAlloc_16s, vrksRandUniform_16s, vrksRandUniformFree_16s,
            Int16(-3000), Int16(20000));
  NoiseCase("vrksRandUniform_32f", vrksRandUniformInitAlloc_32f, vrksRandUniform_32f, vrksRandUniformFree_32f, -1.5f,
            2.5f);
  NoiseCase("vrksRandGauss_8u", vrksRandGaussInitAlloc_8u, vrksRandGauss_8u, vrksRandGaussFree_8u, UInt8(100),
            UInt8(30));
  NoiseCase("vrksRandGauss_16s", vrksRandGaussInitAlloc_16s, vrksRandGauss_16s, vrksRandGaussFree_16s, Int16(5),
            Int16(3000));
  NoiseCase("vrksRandGauss_32f", vrksRandGaussInitAlloc_32f, vrksRandGauss_32f, vrksRandGaussFree_32f, 0.25f, 2.0f);
}

// Transforms and filters with contexts: each context is built at several lengths (through Init into caller memory
// where the family has it) and handed to every call of its kind, on data without special values.

/// A context and the memory that holds it; `release` frees one made by InitAlloc.
struct Built {
  StatusCode status = 0;
  void* context = nullptr;
  std::vector<unsigned char> memory, init;
  std::function<void()> release;
  Built() = default;
  Built(const Built&) = delete;
  Built& operator=(const Built&) = delete;
  ~Built() {
    if (release) release();
  }
  /// memory of `bytes`, starting on 64 bytes plus one, so that an Init that rounds its start up is seen to.
  unsigned char* Memory(int bytes) {
    memory.assign(size_t(bytes) + 128, 0);
    const auto address = reinterpret_cast<uintptr_t>(memory.data());
    return memory.data() + ((64 - address % 64) % 64 + 1);
  }
};

template <size_t I, class F>
struct ParamOf;
template <size_t I, class R, class... A>
struct ParamOf<I, R(VRKS_CALL*)(A...)> {
  using Type = std::remove_pointer_t<std::tuple_element_t<I, std::tuple<A...>>>;
};
/// The context type of a set-up call whose parameter I is a pointer to (a pointer to) it.
template <size_t I, class F>
using ContextAt = std::remove_pointer_t<typename ParamOf<I, F>::Type>;

/// A call of a context case: its name, `run(digest, context)`, which makes it once, and `sweep(maker)`, which times it.
template <class Run, class Sweep>
struct CallCase {
  const char* name;
  Run run;
  Sweep sweep;
  /// Whether the digest makes the call too, or only the sweep times it.
  bool digested = true;
};
template <class Run, class Sweep>
CallCase(const char*, Run, Sweep) -> CallCase<Run, Sweep>;
/// A call of a context case: its name, the export, the place of a specification held in bytes (or none), and the
/// values of the parameters that are neither arrays nor the context.
template <class F, class... S>
auto CallSpecAt(size_t place, const char* name, F* function, S... scalars) {
  return CallCase{name,
                  [=](Digest& digest, void* context) {
                    return StatusCode(Export<F>::Once(digest, NameSeed(name), function, context, place, scalars...));
                  },
                  [=](const Maker& make) { Export<F>::Sweep(name, function, make, place, scalars...); }};
}
template <class F, class... S>
auto Call(const char* name, F* function, S... scalars) {
  return CallSpecAt(size_t(-1), name, function, scalars...);
}
template <class F>
struct SampleCall;
template <class T, class State, class... Scale>
struct SampleCall<StatusCode VRKS_CALL(T, T*, State*, Scale...)> {
  using Sample = T;
  using Context = State;
};
/// A single-sample call on a state (src, dst, state[, scale factor]): the digest feeds it the N samples of a signal one
/// call at a time, so that its outputs come from the state's delay line and taps, and digests them, scaled by
/// `scaleFactor` where the call has one; the sweep times it as `Call` does, on the sample and the scale factor among
/// `scalars`.
template <class F, class... S>
auto CallEachScaled(int scaleFactor, const char* name, F* function, S... scalars) {
  using T = typename SampleCall<F>::Sample;
  using State = typename SampleCall<F>::Context;
  return CallCase{name,
                  [=](Digest& digest, void* context) {
                    const std::vector<T> src = Signal<T>(size_t(N), NameSeed(name));
                    std::vector<T> dst(src.size());
                    StatusCode status = 0;
                    for (size_t i = 0; i < src.size(); ++i) {
                      if constexpr ((std::is_same_v<S, ScaleFactor> || ...)) {
                        status |= function(src[i], &dst[i], static_cast<State*>(context), scaleFactor);
                      } else {
                        status |= function(src[i], &dst[i], static_cast<State*>(context));
                      }
                    }
                    digest.Add(dst);
                    return status;
                  },
                  [=](const Maker& make) { Export<F>::Sweep(name, function, make, size_t(-1), scalars...); }};
}
template <class F, class... S>
auto CallEach(const char* name, F* function, S... scalars) {
  return CallEachScaled(Scale, name, function, scalars...);
}
/// A call that only the sweep makes: the digest neither makes it nor prints a line for it.
template <class Case>
Case SweepOnly(Case call) {
  call.digested = false;
  return call;
}

/// The sweep of the calls of a context case, each on contexts of the length whose N lies nearest 1,024 and of the
/// longest; the names of the rows say the N, or the tap count of a filter.
template <class Make, class... Calls>
void SweepContexts(std::initializer_list<int> lengths, Make make, Calls... calls) {
  if (!Sweeping) return;
  Plain = true;
  int nearest = *lengths.begin(), longest = nearest, best = std::numeric_limits<int>::max(), most = 0;
  for (const int length : lengths) {
    Built built;
    make(length, built);
    if (built.status != 0) continue;
    if (std::abs(N - 1024) < best) best = std::abs(N - 1024), nearest = length;
    if (N > most) most = N, longest = length;
  }
  for (const int length : {nearest, longest}) {
    {
      Built probe;
      Taps = 0;
      make(length, probe);
      Label = Taps ? "/" + std::to_string(Taps) + " taps" : "/N " + std::to_string(N);
    }
    const Maker maker = [&](void*& context) -> std::shared_ptr<void> {
      auto built = std::make_shared<Built>();
      make(length, *built);
      context = built->context;
      return built->status == 0 ? built : nullptr;
    };
    (calls.sweep(maker), ...);
    if (longest == nearest) break;
  }
  Label.clear();
  Taps = 1;
  Plain = false;
}

/// `make(length, built)` sets N and builds the context; each call then runs once on it. Prints a line for the set-up
/// and one for each call, whose digest spans every length.
template <class Make, class... Calls>
void ContextCase(const char* name, std::initializer_list<int> lengths, Make make, Calls... calls) {
  if (Timing) return SweepContexts(lengths, make, calls...);
  Plain = true;
  Digest setup;
  StatusCode setupStatus = 0;
  std::array<Digest, sizeof...(Calls)> digests{};
  std::array<StatusCode, sizeof...(Calls)> statuses{};
  for (const int length : lengths) {
    Built built;
    make(length, built);
    setupStatus = built.status;
    setup.Add(setupStatus);
    if (setupStatus != 0) continue;
    size_t j = 0;
    ((statuses[j] = calls.digested ? calls.run(digests[j], built.context) : 0, ++j), ...);
  }
  Print(name, setupStatus, setup);
  size_t j = 0;
  ((calls.digested ? Print(calls.name, statuses[j], digests[j]) : void(), ++j), ...);
  Plain = false;
}

// IIR filters: each kind of state, arbitrary order and cascades, built once for the digest's calls and for the sweep's.

/// Taps of a stable filter: four biquads, or one filter of order four, in the layout of the Init calls. Complex taps
/// get a small imaginary part; integer taps stand for value·2^-14 (or 2^-12 in the 16-bit stateless forms, whose
/// shift takes the place of a0).
constexpr int Sections = 4;
constexpr int Order = 4;
constexpr int TapsFactor = 14;

std::vector<double> BiquadTaps() {
  std::vector<double> taps;
  for (int k = 0; k < Sections; ++k) {
    for (const double tap : {0.3, 0.2 + 0.01 * k, 0.1, 1.0, -0.6 + 0.1 * k, 0.2}) taps.push_back(tap);
  }
  return taps;
}

std::vector<double> OrderTaps() { return {0.2, 0.1, 0.05, 0.1, 0.2, 1.0, -0.5, 0.3, -0.1, 0.05}; }

template <class T>
std::vector<T> TapsAs(const std::vector<double>& taps) {
  std::vector<T> converted;
  for (const double tap : taps) {
    if constexpr (Complex<T>) {
      using P = decltype(T{}.re);
      if constexpr (std::is_integral_v<P>) {
        converted.push_back(
            {P(std::lround(std::ldexp(tap, TapsFactor))), P(std::lround(std::ldexp(tap, TapsFactor - 4)))});
      } else {
        converted.push_back({P(tap), P(tap / 16)});
      }
    } else if constexpr (std::is_integral_v<T>) {
      converted.push_back(T(std::lround(std::ldexp(tap, TapsFactor))));
    } else {
      converted.push_back(T(tap));
    }
  }
  return converted;
}

/// A state of one kind: `init(&state, taps, count)` on `taps` as Tap, released by `release`, for calls of `length`.
template <class Tap, class Init, class Free>
auto IirMake(const std::vector<double>& taps, int count, Init init, Free release) {
  return [=](int length, Built& built) {
    N = length;
    IIRState* state = nullptr;
    const std::vector<Tap> converted = TapsAs<Tap>(taps);
    built.status = init(&state, converted.data(), count);
    built.context = state;
    if (built.status == 0) built.release = [=] { release(state); };
  };
}

/// The rows of the single-sample and multi-channel IIR forms, whose digests span every state kind that they run on:
/// printed after the rows of the kinds, in the order of their first calls.
struct IirCallRow {
  const char* name;
  Digest digest;
  StatusCode status = 0;
};
std::vector<IirCallRow> IirCallRows;

/// `call` on fresh states of `make`, once at each length, into its row.
template <class Make, class Case>
void IirCallDigest(Make make, const Case& call) {
  if (!call.digested) return;
  auto row = std::find_if(IirCallRows.begin(), IirCallRows.end(),
                          [&](const IirCallRow& r) { return std::strcmp(r.name, call.name) == 0; });
  if (row == IirCallRows.end()) row = IirCallRows.insert(row, IirCallRow{call.name, Digest()});
  Plain = true;
  for (const int count : {13, 1027}) {
    Built built;
    make(count, built);
    row->status = built.status == 0 ? call.run(row->digest, built.context) : built.status;
    row->digest.Add(row->status);
  }
  Plain = false;
}

/// One state kind from `make`, filtered in two calls by the block form `filter` (src, dst, len, state[, scale
/// factor]); the outputs are digested, and the further `calls` (the single-sample and multi-channel forms) each on its
/// own state of the kind into their rows. The sweep times the block form and the `calls`, 1,024 samples a block, with
/// `label` after their names.
template <class Make, class R, class... A, class... Calls>
void IirCase(const char* name, const char* label, Make make, const char* exportName, R(VRKS_CALL* filter)(A...),
             Calls... calls) {
  constexpr bool scaled = sizeof...(A) == 5;
  if (Timing) {
    if (!Sweeping) return;
    Plain = true;
    Label = label;
    const Maker maker = [&](void*& context) -> std::shared_ptr<void> {
      auto built = std::make_shared<Built>();
      make(sweep::Elements(true), *built);
      context = built->context;
      return built->status == 0 ? built : nullptr;
    };
    if constexpr (scaled) {
      Call(exportName, filter, Length, SF).sweep(maker);
    } else {
      Call(exportName, filter, Length).sweep(maker);
    }
    (calls.sweep(maker), ...);
    Label.clear();
    Plain = false;
    return;
  }
  using D = std::remove_cv_t<std::remove_pointer_t<std::tuple_element_t<0, std::tuple<A...>>>>;
  RunCase(name, [&](Digest& digest) {
    Built built;
    make(N, built);
    if (built.status != 0) return built.status;
    auto* state = static_cast<IIRState*>(built.context);
    const std::vector<D> src = Signal<D>(size_t(N), NameSeed(name));
    std::vector<D> dst(static_cast<size_t>(N));
    const auto block = [&](int from, int len) {
      if constexpr (scaled) {
        return filter(src.data() + from, dst.data() + from, len, state, SF);
      } else {
        return filter(src.data() + from, dst.data() + from, len, state);
      }
    };
    StatusCode status = block(0, N / 3);
    status |= block(N / 3, N - N / 3);
    digest.Add(dst);
    return status;
  });
  (IirCallDigest(make, calls), ...);
}

/// The multi-channel forms on one channel, in the shape of the block forms, for the sweep.
StatusCode VRKS_CALL OneChannel_32f(const Float32* src, Float32* dst, int len, IIRState* state) {
  const Float32* sources[] = {src};
  Float32* destinations[] = {dst};
  return vrksIIR_32f_P(sources, destinations, len, 1, &state);
}
StatusCode VRKS_CALL OneChannel64f_32s(const Int32* src, Int32* dst, int len, IIRState* state, int scaleFactor) {
  const Int32* sources[] = {src};
  Int32* destinations[] = {dst};
  return vrksIIR64f_32s_PSfs(sources, destinations, len, 1, &state, &scaleFactor);
}

/// The stateless 16-bit forms: taps in units of 2^-12 with the shift 12 in the place of a0, the delay line kept here.
template <class Filter, class One>
void DirectCase(const char* name, const std::vector<double>& taps, int count, Filter filter, One one) {
  RunCase(name, [&](Digest& digest) {
    std::vector<Int16> converted;
    for (size_t i = 0; i < taps.size(); ++i) {
      const bool isA0 = count == Order ? i == size_t(Order) + 1 : i % 6 == 3;
      converted.push_back(isA0 ? Int16(12) : Int16(std::lround(std::ldexp(taps[i], 12))));
    }
    std::vector<Int32> delay(2 * size_t(count));
    const std::vector<Int16> src = Signal<Int16>(size_t(N), NameSeed(name));
    std::vector<Int16> dst(static_cast<size_t>(N) + 1);
    StatusCode status = filter(src.data(), dst.data(), N / 3, converted.data(), count, delay.data());
    status |= filter(src.data() + N / 3, dst.data() + N / 3, N - N / 3, converted.data(), count, delay.data());
    status |= one(src[0], &dst[size_t(N)], converted.data(), count, delay.data());
    digest.Add(dst);
    digest.Add(delay);
    return status;
  });
}

/// The digest's IIR calls, and in the sweep every filtering form but the in-place ones and the stateless 16-bit forms,
/// which have neither a scale factor nor floating-point data.
void IirCases() {
  using S = IIRState;
  const auto bq = BiquadTaps();
  const auto order = OrderTaps();
  const char* const byOrder = "/order 4";
  const char* const biquads = "/4 biquads";
  // vrksIIROne_32f has a case of its own below, on a biquad state: on the kinds' states the sweep alone calls it.
  const auto one32f = SweepOnly(Call("vrksIIROne_32f", vrksIIROne_32f, Sample));
  if (!Timing) {
    DirectCase("vrksIIR_Direct_16s", order, Order, vrksIIR_Direct_16s, vrksIIROne_Direct_16s);
    DirectCase("vrksIIR_BiQuadDirect_16s", bq, Sections, vrksIIR_BiQuadDirect_16s, vrksIIROne_BiQuadDirect_16s);
    RunCase("vrksIIROne_32f", [&](Digest& digest) {
      IIRState* state = nullptr;
      const std::vector<Float32> taps = TapsAs<Float32>(bq);
      StatusCode status = vrksIIRInitAlloc_BiQuad_32f(&state, taps.data(), Sections, nullptr);
      const std::vector<Float32> src = Signal<Float32>(size_t(N), 99);
      std::vector<Float32> dst(static_cast<size_t>(N));
      for (int i = 0; i < N; ++i) status |= vrksIIROne_32f(src[size_t(i)], &dst[size_t(i)], state);
      digest.Add(dst);
      vrksIIRFree_32f(state);
      return status;
    });
  }
  IirCase("vrksIIR_32f", byOrder,
          IirMake<Float32>(
              order, Order, [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc_32f(s, t, n, nullptr); },
              vrksIIRFree_32f),
          "vrksIIR_32f", vrksIIR_32f, one32f);
  IirCase(
      "vrksIIR_BiQuad_32f", biquads,
      IirMake<Float32>(
          bq, Sections, [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc_BiQuad_32f(s, t, n, nullptr); },
          vrksIIRFree_32f),
      "vrksIIR_32f", vrksIIR_32f, one32f, Call("vrksIIR_32f_P", OneChannel_32f, Length));
  IirCase("vrksIIR_BiQuad_DF1_32f", "/4 DF1 biquads",
          IirMake<Float32>(
              bq, Sections,
              [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc_BiQuad_DF1_32f(s, t, n, nullptr); },
              vrksIIRFree_32f),
          "vrksIIR_32f", vrksIIR_32f, Call("vrksIIR_32f_P", OneChannel_32f, Length));
  IirCase(
      "vrksIIR_32fc", byOrder,
      IirMake<ComplexFloat32>(
          order, Order, [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc_32fc(s, t, n, nullptr); },
          vrksIIRFree_32fc),
      "vrksIIR_32fc", vrksIIR_32fc, CallEach("vrksIIROne_32fc", vrksIIROne_32fc, Sample));
  IirCase("vrksIIR_BiQuad_32fc", biquads,
          IirMake<ComplexFloat32>(
              bq, Sections,
              [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc_BiQuad_32fc(s, t, n, nullptr); },
              vrksIIRFree_32fc),
          "vrksIIR_32fc", vrksIIR_32fc, CallEach("vrksIIROne_32fc", vrksIIROne_32fc, Sample));
  IirCase("vrksIIR_64f", byOrder,
          IirMake<Float64>(
              order, Order, [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc_64f(s, t, n, nullptr); },
              vrksIIRFree_64f),
          "vrksIIR_64f", vrksIIR_64f, CallEach("vrksIIROne_64f", vrksIIROne_64f, Sample));
  IirCase(
      "vrksIIR_BiQuad_64f", biquads,
      IirMake<Float64>(
          bq, Sections, [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc_BiQuad_64f(s, t, n, nullptr); },
          vrksIIRFree_64f),
      "vrksIIR_64f", vrksIIR_64f, CallEach("vrksIIROne_64f", vrksIIROne_64f, Sample));
  IirCase(
      "vrksIIR_64fc", byOrder,
      IirMake<ComplexFloat64>(
          order, Order, [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc_64fc(s, t, n, nullptr); },
          vrksIIRFree_64fc),
      "vrksIIR_64fc", vrksIIR_64fc, CallEach("vrksIIROne_64fc", vrksIIROne_64fc, Sample));
  IirCase("vrksIIR_BiQuad_64fc", biquads,
          IirMake<ComplexFloat64>(
              bq, Sections,
              [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc_BiQuad_64fc(s, t, n, nullptr); },
              vrksIIRFree_64fc),
          "vrksIIR_64fc", vrksIIR_64fc, CallEach("vrksIIROne_64fc", vrksIIROne_64fc, Sample));
  IirCase("vrksIIR32f_16s", byOrder,
          IirMake<Float32>(
              order, Order, [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc32f_16s(s, t, n, nullptr); },
              vrksIIRFree32f_16s),
          "vrksIIR32f_16s_Sfs", vrksIIR32f_16s_Sfs,
          CallEach("vrksIIROne32f_16s_Sfs", vrksIIROne32f_16s_Sfs, Sample, SF));
  IirCase(
      "vrksIIR32f_BiQuad_16s", biquads,
      IirMake<Float32>(
          bq, Sections, [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc32f_BiQuad_16s(s, t, n, nullptr); },
          vrksIIRFree32f_16s),
      "vrksIIR32f_16s_Sfs", vrksIIR32f_16s_Sfs, CallEach("vrksIIROne32f_16s_Sfs", vrksIIROne32f_16s_Sfs, Sample, SF));
  IirCase("vrksIIR32fc_16sc", byOrder,
          IirMake<ComplexFloat32>(
              order, Order,
              [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32fc_16sc(s, t, n, nullptr); },
              vrksIIRFree32fc_16sc),
          "vrksIIR32fc_16sc_Sfs", vrksIIR32fc_16sc_Sfs,
          CallEach("vrksIIROne32fc_16sc_Sfs", vrksIIROne32fc_16sc_Sfs, Sample, SF));
  IirCase("vrksIIR32fc_BiQuad_16sc", biquads,
          IirMake<ComplexFloat32>(
              bq, Sections,
              [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32fc_BiQuad_16sc(s, t, n, nullptr); },
              vrksIIRFree32fc_16sc),
          "vrksIIR32fc_16sc_Sfs", vrksIIR32fc_16sc_Sfs,
          CallEach("vrksIIROne32fc_16sc_Sfs", vrksIIROne32fc_16sc_Sfs, Sample, SF));
  IirCase("vrksIIR32s_16s", byOrder,
          IirMake<Int32>(
              order, Order,
              [](S** s, const Int32* t, int n) { return vrksIIRInitAlloc32s_16s(s, t, n, TapsFactor, nullptr); },
              vrksIIRFree32s_16s),
          "vrksIIR32s_16s_Sfs", vrksIIR32s_16s_Sfs,
          CallEach("vrksIIROne32s_16s_Sfs", vrksIIROne32s_16s_Sfs, Sample, SF));
  IirCase("vrksIIR32s_BiQuad_16s", biquads,
          IirMake<Int32>(
              bq, Sections,
              [](S** s, const Int32* t, int n) { return vrksIIRInitAlloc32s_BiQuad_16s(s, t, n, TapsFactor, nullptr); },
              vrksIIRFree32s_16s),
          "vrksIIR32s_16s_Sfs", vrksIIR32s_16s_Sfs,
          CallEach("vrksIIROne32s_16s_Sfs", vrksIIROne32s_16s_Sfs, Sample, SF));
  IirCase("vrksIIR32s_16s32f", "/32f taps, order 4",
          IirMake<Float32>(
              order, Order, [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc32s_16s32f(s, t, n, nullptr); },
              vrksIIRFree32s_16s),
          "vrksIIR32s_16s_Sfs", vrksIIR32s_16s_Sfs,
          CallEach("vrksIIROne32s_16s_Sfs", vrksIIROne32s_16s_Sfs, Sample, SF));
  IirCase("vrksIIR32s_BiQuad_16s32f", "/32f taps, 4 biquads",
          IirMake<Float32>(
              bq, Sections,
              [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc32s_BiQuad_16s32f(s, t, n, nullptr); },
              vrksIIRFree32s_16s),
          "vrksIIR32s_16s_Sfs", vrksIIR32s_16s_Sfs,
          CallEach("vrksIIROne32s_16s_Sfs", vrksIIROne32s_16s_Sfs, Sample, SF));
  IirCase(
      "vrksIIR32sc_16sc", byOrder,
      IirMake<ComplexInt32>(
          order, Order,
          [](S** s, const ComplexInt32* t, int n) { return vrksIIRInitAlloc32sc_16sc(s, t, n, TapsFactor, nullptr); },
          vrksIIRFree32sc_16sc),
      "vrksIIR32sc_16sc_Sfs", vrksIIR32sc_16sc_Sfs,
      CallEach("vrksIIROne32sc_16sc_Sfs", vrksIIROne32sc_16sc_Sfs, Sample, SF));
  IirCase("vrksIIR32sc_BiQuad_16sc", biquads,
          IirMake<ComplexInt32>(
              bq, Sections,
              [](S** s, const ComplexInt32* t, int n) {
                return vrksIIRInitAlloc32sc_BiQuad_16sc(s, t, n, TapsFactor, nullptr);
              },
              vrksIIRFree32sc_16sc),
          "vrksIIR32sc_16sc_Sfs", vrksIIR32sc_16sc_Sfs,
          CallEach("vrksIIROne32sc_16sc_Sfs", vrksIIROne32sc_16sc_Sfs, Sample, SF));
  IirCase("vrksIIR32sc_16sc32fc", "/32fc taps, order 4",
          IirMake<ComplexFloat32>(
              order, Order,
              [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32sc_16sc32fc(s, t, n, nullptr); },
              vrksIIRFree32sc_16sc),
          "vrksIIR32sc_16sc_Sfs", vrksIIR32sc_16sc_Sfs,
          CallEach("vrksIIROne32sc_16sc_Sfs", vrksIIROne32sc_16sc_Sfs, Sample, SF));
  IirCase(
      "vrksIIR32sc_BiQuad_16sc32fc", "/32fc taps, 4 biquads",
      IirMake<ComplexFloat32>(
          bq, Sections,
          [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32sc_BiQuad_16sc32fc(s, t, n, nullptr); },
          vrksIIRFree32sc_16sc),
      "vrksIIR32sc_16sc_Sfs", vrksIIR32sc_16sc_Sfs,
      CallEach("vrksIIROne32sc_16sc_Sfs", vrksIIROne32sc_16sc_Sfs, Sample, SF));
  IirCase("vrksIIR64f_16s", byOrder,
          IirMake<Float64>(
              order, Order, [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_16s(s, t, n, nullptr); },
              vrksIIRFree64f_16s),
          "vrksIIR64f_16s_Sfs", vrksIIR64f_16s_Sfs,
          CallEach("vrksIIROne64f_16s_Sfs", vrksIIROne64f_16s_Sfs, Sample, SF));
  IirCase(
      "vrksIIR64f_BiQuad_16s", biquads,
      IirMake<Float64>(
          bq, Sections, [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_BiQuad_16s(s, t, n, nullptr); },
          vrksIIRFree64f_16s),
      "vrksIIR64f_16s_Sfs", vrksIIR64f_16s_Sfs, CallEach("vrksIIROne64f_16s_Sfs", vrksIIROne64f_16s_Sfs, Sample, SF));
  IirCase("vrksIIR64f_32f", byOrder,
          IirMake<Float64>(
              order, Order, [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_32f(s, t, n, nullptr); },
              vrksIIRFree64f_32f),
          "vrksIIR64f_32f", vrksIIR64f_32f, CallEach("vrksIIROne64f_32f", vrksIIROne64f_32f, Sample));
  IirCase(
      "vrksIIR64f_BiQuad_32f", biquads,
      IirMake<Float64>(
          bq, Sections, [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_BiQuad_32f(s, t, n, nullptr); },
          vrksIIRFree64f_32f),
      "vrksIIR64f_32f", vrksIIR64f_32f, CallEach("vrksIIROne64f_32f", vrksIIROne64f_32f, Sample));
  IirCase("vrksIIR64f_32s", byOrder,
          IirMake<Float64>(
              order, Order, [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_32s(s, t, n, nullptr); },
              vrksIIRFree64f_32s),
          "vrksIIR64f_32s_Sfs", vrksIIR64f_32s_Sfs,
          CallEach("vrksIIROne64f_32s_Sfs", vrksIIROne64f_32s_Sfs, Sample, SF),
          Call("vrksIIR64f_32s_PSfs", OneChannel64f_32s, Length, SF));
  IirCase(
      "vrksIIR64f_BiQuad_32s", biquads,
      IirMake<Float64>(
          bq, Sections, [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_BiQuad_32s(s, t, n, nullptr); },
          vrksIIRFree64f_32s),
      "vrksIIR64f_32s_Sfs", vrksIIR64f_32s_Sfs, CallEach("vrksIIROne64f_32s_Sfs", vrksIIROne64f_32s_Sfs, Sample, SF),
      Call("vrksIIR64f_32s_PSfs", OneChannel64f_32s, Length, SF));
  IirCase("vrksIIR64fc_16sc", byOrder,
          IirMake<ComplexFloat64>(
              order, Order,
              [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_16sc(s, t, n, nullptr); },
              vrksIIRFree64fc_16sc),
          "vrksIIR64fc_16sc_Sfs", vrksIIR64fc_16sc_Sfs,
          CallEach("vrksIIROne64fc_16sc_Sfs", vrksIIROne64fc_16sc_Sfs, Sample, SF));
  IirCase("vrksIIR64fc_BiQuad_16sc", biquads,
          IirMake<ComplexFloat64>(
              bq, Sections,
              [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_BiQuad_16sc(s, t, n, nullptr); },
              vrksIIRFree64fc_16sc),
          "vrksIIR64fc_16sc_Sfs", vrksIIR64fc_16sc_Sfs,
          CallEach("vrksIIROne64fc_16sc_Sfs", vrksIIROne64fc_16sc_Sfs, Sample, SF));
  IirCase("vrksIIR64fc_32fc", byOrder,
          IirMake<ComplexFloat64>(
              order, Order,
              [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_32fc(s, t, n, nullptr); },
              vrksIIRFree64fc_32fc),
          "vrksIIR64fc_32fc", vrksIIR64fc_32fc, CallEach("vrksIIROne64fc_32fc", vrksIIROne64fc_32fc, Sample));
  IirCase("vrksIIR64fc_BiQuad_32fc", biquads,
          IirMake<ComplexFloat64>(
              bq, Sections,
              [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_BiQuad_32fc(s, t, n, nullptr); },
              vrksIIRFree64fc_32fc),
          "vrksIIR64fc_32fc", vrksIIR64fc_32fc, CallEach("vrksIIROne64fc_32fc", vrksIIROne64fc_32fc, Sample));
  IirCase("vrksIIR64fc_32sc", byOrder,
          IirMake<ComplexFloat64>(
              order, Order,
              [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_32sc(s, t, n, nullptr); },
              vrksIIRFree64fc_32sc),
          "vrksIIR64fc_32sc_Sfs", vrksIIR64fc_32sc_Sfs,
          CallEach("vrksIIROne64fc_32sc_Sfs", vrksIIROne64fc_32sc_Sfs, Sample, SF));
  IirCase("vrksIIR64fc_BiQuad_32sc", biquads,
          IirMake<ComplexFloat64>(
              bq, Sections,
              [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_BiQuad_32sc(s, t, n, nullptr); },
              vrksIIRFree64fc_32sc),
          "vrksIIR64fc_32sc_Sfs", vrksIIR64fc_32sc_Sfs,
          CallEach("vrksIIROne64fc_32sc_Sfs", vrksIIROne64fc_32sc_Sfs, Sample, SF));
  IirCase("vrksIIR64f_BiQuad_DF1_32s", "/4 DF1 biquads",
          IirMake<Float64>(
              bq, Sections,
              [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_BiQuad_DF1_32s(s, t, n, nullptr); },
              vrksIIRFree64f_32s),
          "vrksIIR64f_32s_Sfs", vrksIIR64f_32s_Sfs, Call("vrksIIR64f_32s_PSfs", OneChannel64f_32s, Length, SF));
  for (const IirCallRow& row : IirCallRows) Print(row.name, row.status, row.digest);
  IirCallRows.clear();
}

/// FFT and DCT contexts: GetSize(order, [flag,] hint, spec, init, work), then Init(&context, order, [flag,] hint,
/// memory, init).
template <class GetSize, class Init>
auto FftMake(GetSize getSize, Init init, int flag) {
  return [=](int order, Built& built) {
    N = 1 << order;
    int specBytes = 0, initBytes = 0, workBytes = 0;
    built.status = getSize(order, flag, 0, &specBytes, &initBytes, &workBytes);
    if (built.status != 0) return;
    unsigned char* memory = built.Memory(specBytes);
    built.init.assign(size_t(initBytes) + 1, 0);
    ContextAt<0, Init>* context = nullptr;
    built.status = init(&context, order, flag, 0, memory, built.init.data());
    built.context = context;
  };
}

template <class GetSize, class Init>
auto DctMake(GetSize getSize, Init init) {
  return [=](int length, Built& built) {
    N = length;
    int specBytes = 0, initBytes = 0, workBytes = 0;
    built.status = getSize(length, 0, &specBytes, &initBytes, &workBytes);
    if (built.status != 0) return;
    unsigned char* memory = built.Memory(specBytes);
    built.init.assign(size_t(initBytes) + 1, 0);
    ContextAt<0, Init>* context = nullptr;
    built.status = init(&context, length, 0, memory, built.init.data());
    built.context = context;
  };
}

/// DFT contexts: GetSize(length, flag, hint, ...), then Init(length, flag, hint, memory, init).
template <class GetSize, class Init>
auto DftMake(GetSize getSize, Init init, int flag) {
  return [=](int length, Built& built) {
    N = length;
    int specBytes = 0, initBytes = 0, workBytes = 0;
    built.status = getSize(length, flag, 0, &specBytes, &initBytes, &workBytes);
    if (built.status != 0) return;
    auto* context = reinterpret_cast<typename ParamOf<3, Init>::Type*>(built.Memory(specBytes));
    built.init.assign(size_t(initBytes) + 1, 0);
    built.status = init(length, flag, 0, context, built.init.data());
    built.context = context;
  };
}

/// Contexts that only InitAlloc builds: InitAlloc(&context, length, args...), released by Free.
template <class InitAlloc, class Free, class... S>
auto AllocMake(InitAlloc initAlloc, Free release, S... args) {
  return [=](int length, Built& built) {
    N = length;
    ContextAt<0, InitAlloc>* context = nullptr;
    built.status = initAlloc(&context, length, args...);
    built.context = context;
    if (built.status == 0) built.release = [=] { release(context); };
  };
}

/// FIR states of Taps[k] taps filtering Iterations[k] samples a call: from one tap to those that filter through the
/// transform of their taps, at counts below and above the one where that starts.
constexpr int FirTaps[] = {1, 3, 16, 31, 64, 130};
constexpr int FirIterations[] = {50, 700, 300, 1100, 600, 1500};

/// GetStateSize(taps, size), then Init(&state, taps, count, [tapsFactor,] null delay line, memory).
template <class Tap, class GetSize, class Init, class... S>
auto FirMake(GetSize getSize, Init init, S... tapsFactor) {
  return [=](int k, Built& built) {
    const int taps = FirTaps[k];
    Taps = taps;
    N = FirIterations[k];
    int bytes = 0;
    built.status = getSize(taps, &bytes);
    if (built.status != 0) return;
    unsigned char* memory = built.Memory(bytes);
    const std::vector<Tap> tapValues = Signal<Tap>(size_t(taps), 77 + uint64_t(k));
    FIRState* state = nullptr;
    built.status = init(&state, tapValues.data(), taps, tapsFactor..., nullptr, memory);
    built.context = state;
  };
}

/// Multi-rate states of Taps[k] taps, up by 3 and down by 2 (then by 2 and 5), phases 1: GetStateSize(taps, up, down,
/// size), then Init(&state, taps, count, up, upPhase, down, downPhase, null delay line, memory). A call runs N / 5
/// iterations, each taking `down` samples and giving `up`.
template <class Tap, class GetSize, class Init>
auto FirMrMake(GetSize getSize, Init init) {
  return [=](int k, Built& built) {
    const int taps = FirTaps[k], up = k % 2 ? 2 : 3, down = k % 2 ? 5 : 2;
    Taps = taps;
    N = FirIterations[k];
    int bytes = 0;
    built.status = getSize(taps, up, down, &bytes);
    if (built.status != 0) return;
    unsigned char* memory = built.Memory(bytes);
    const std::vector<Tap> tapValues = Signal<Tap>(size_t(taps), 55 + uint64_t(k));
    FIRState* state = nullptr;
    built.status = init(&state, tapValues.data(), taps, up, 1, down, 1, nullptr, memory);
    built.context = state;
  };
}

/// The direct FIR forms: Taps[k] taps and a ring of twice as many samples, both seeded, with the ring's index held
/// here and handed to every call in the place of its pointer.
auto FirDirectMake() {
  return [](int k, Built& built) {
    Taps = FirTaps[k];
    N = FirIterations[k];
    built.init.assign(sizeof(int), 0);
    const int index = k % Taps;
    std::memcpy(built.init.data(), &index, sizeof index);
    built.context = built.init.data();
  };
}

/// Wavelet filter banks of `length` samples a call, from InitAlloc(&context, low taps, 5, offset 1, high taps, 3,
/// offset 0), released by Free.
template <class InitAlloc, class Free>
auto WaveletMake(InitAlloc initAlloc, Free release) {
  return [=](int length, Built& built) {
    N = length;
    const std::vector<Float32> low = Signal<Float32>(5, 31), high = Signal<Float32>(3, 37);
    ContextAt<0, InitAlloc>* context = nullptr;
    built.status = initAlloc(&context, low.data(), 5, 1, high.data(), 3, 0);
    built.context = context;
    if (built.status == 0) built.release = [=] { release(context); };
  };
}

/// A specification of the FIR calls in caller bytes: FIRSRGetSize, then FIRSRInit(taps, count, algType, spec).
template <class Tap, class Init>
auto FirSrMake(int dataType, Init init) {
  return [=](int k, Built& built) {
    const int taps = FirTaps[k];
    Taps = taps;
    N = FirIterations[k];
    int specBytes = 0, bufBytes = 0;
    built.status = vrksFIRSRGetSize(taps, dataType, &specBytes, &bufBytes);
    if (built.status != 0) return;
    unsigned char* memory = built.Memory(specBytes);
    const std::vector<Tap> tapValues = Signal<Tap>(size_t(taps), 91 + uint64_t(k));
    built.status = init(tapValues.data(), taps, AlgorithmBySize, memory);
    built.context = memory;
  };
}

/// The two-frequency Goertzel forms at the relative frequencies 0.123 and 0.3 (in Q15 4,030 and 9,830), which the
/// sweep would otherwise fill with its data.
template <auto Two, class Src, class Dst, class Freq, class... Scale>
StatusCode VRKS_CALL GoertzTwoAt(const Src* src, int len, Dst* dst, Scale... scaleFactor) {
  static const Freq frequencies[2] = {std::is_integral_v<Freq> ? Freq(4030) : Freq(0.123),
                                      std::is_integral_v<Freq> ? Freq(9830) : Freq(0.3)};
  return Two(src, len, dst, frequencies, scaleFactor...);
}

/// Sparse filters of 3 forward taps at 0, 3, 7 and 2 feedback taps at 2, 9: GetStateSize, then Init into a buffer.
template <bool Feedback>
auto SparseMake() {
  return [](int length, Built& built) {
    N = length;
    static const Float32 taps[] = {0.3f, 0.2f, 0.1f, 0.5f, -0.2f};
    static const Int32 positions[] = {0, 3, 7, 2, 9};
    int bytes = 0;
    built.status =
        Feedback ? vrksIIRSparseGetStateSize_32f(3, 2, 7, 9, &bytes) : vrksFIRSparseGetStateSize_32f(3, 7, &bytes);
    if (built.status != 0) return;
    unsigned char* memory = built.Memory(bytes);
    if constexpr (Feedback) {
      IIRSparseState* state = nullptr;
      built.status = vrksIIRSparseInit_32f(&state, taps, positions, 3, 2, nullptr, memory);
      built.context = state;
    } else {
      FIRSparseState* state = nullptr;
      built.status = vrksFIRSparseInit_32f(&state, taps, positions, 3, nullptr, memory);
      built.context = state;
    }
  };
}

/// A multi-rate specification in caller bytes of Taps[k] taps, up by 3 and down by 2, phases 1: FIRMRGetSize, then
/// FIRMR_Init; a call runs N / 5 iterations.
template <class Tap, class Init>
auto FirMrSpecMake(int dataType, Init init) {
  return [=](int k, Built& built) {
    const int taps = FirTaps[k];
    Taps = taps;
    N = FirIterations[k];
    int specBytes = 0, bufBytes = 0;
    built.status = vrksFIRMRGetSize(taps, 3, 2, dataType, &specBytes, &bufBytes);
    if (built.status != 0) return;
    unsigned char* memory = built.Memory(specBytes);
    const std::vector<Tap> tapValues = Signal<Tap>(size_t(taps), 93 + uint64_t(k));
    built.status = init(tapValues.data(), taps, 3, 1, 2, 1, memory);
    built.context = memory;
  };
}

/// Up- and down-sampling by 3 from phase 1, the phase held here.
template <auto Sample, class T>
StatusCode VRKS_CALL SampledBy3(const T* src, int len, T* dst) {
  int dstLen = 0, phase = 1;
  return Sample(src, len, dst, &dstLen, 3, &phase);
}

/// The two-frequency Goertzel forms, up- and down-sampling, the multi-rate FIR filters on a specification and the
/// sparse filters, on data without special values: their rows follow those of the context cases, and their sweep
/// follows that of the IIR filters.
void FilterCases() {
  Plain = true;
  Run("vrksGoertzTwo_32f", GoertzTwoAt<vrksGoertzTwo_32f, Float32, ComplexFloat32, Float32>, Length);
  Run("vrksGoertzTwo_32fc", GoertzTwoAt<vrksGoertzTwo_32fc, ComplexFloat32, ComplexFloat32, Float32>, Length);
  Run("vrksGoertzTwo_64f", GoertzTwoAt<vrksGoertzTwo_64f, Float64, ComplexFloat64, Float64>, Length);
  Run("vrksGoertzTwo_64fc", GoertzTwoAt<vrksGoertzTwo_64fc, ComplexFloat64, ComplexFloat64, Float64>, Length);
  Run("vrksGoertzTwo_16sc_Sfs", GoertzTwoAt<vrksGoertzTwo_16sc_Sfs, ComplexInt16, ComplexInt16, Float32, int>, Length,
      SF);
  Run("vrksGoertzTwoQ15_16sc_Sfs", GoertzTwoAt<vrksGoertzTwoQ15_16sc_Sfs, ComplexInt16, ComplexInt16, Int16, int>,
      Length, SF);
  Run("vrksSampleUp_32f", SampledBy3<vrksSampleUp_32f, Float32>, Length);
  Run("vrksSampleUp_32fc", SampledBy3<vrksSampleUp_32fc, ComplexFloat32>, Length);
  Run("vrksSampleUp_64f", SampledBy3<vrksSampleUp_64f, Float64>, Length);
  Run("vrksSampleUp_64fc", SampledBy3<vrksSampleUp_64fc, ComplexFloat64>, Length);
  Run("vrksSampleDown_32f", SampledBy3<vrksSampleDown_32f, Float32>, Length);
  Run("vrksSampleDown_32fc", SampledBy3<vrksSampleDown_32fc, ComplexFloat32>, Length);
  Run("vrksSampleDown_64f", SampledBy3<vrksSampleDown_64f, Float64>, Length);
  Run("vrksSampleDown_64fc", SampledBy3<vrksSampleDown_64fc, ComplexFloat64>, Length);
  const auto firKinds = {0, 1, 2, 3, 4, 5};
  ContextCase("vrksFIRMR_Init_32f", firKinds, FirMrSpecMake<Float32>(DataType32f, vrksFIRMR_Init_32f),
              CallSpecAt(3, "vrksFIRMR_32f", vrksFIRMR_32f, Length / 5));
  ContextCase("vrksFIRMR_Init_32fc", firKinds, FirMrSpecMake<ComplexFloat32>(DataType32fc, vrksFIRMR_Init_32fc),
              CallSpecAt(3, "vrksFIRMR_32fc", vrksFIRMR_32fc, Length / 5));
  ContextCase("vrksFIRMR_Init_64f", firKinds, FirMrSpecMake<Float64>(DataType64f, vrksFIRMR_Init_64f),
              CallSpecAt(3, "vrksFIRMR_64f", vrksFIRMR_64f, Length / 5));
  ContextCase("vrksFIRMR_Init_64fc", firKinds, FirMrSpecMake<ComplexFloat64>(DataType64fc, vrksFIRMR_Init_64fc),
              CallSpecAt(3, "vrksFIRMR_64fc", vrksFIRMR_64fc, Length / 5));
  // The sweep times the longest, 1,024 samples.
  const auto sparseLengths = {13, 150, 1024};
  ContextCase("vrksFIRSparseInit_32f", sparseLengths, SparseMake<false>(),
              Call("vrksFIRSparse_32f", vrksFIRSparse_32f, Length));
  ContextCase("vrksIIRSparseInit_32f", sparseLengths, SparseMake<true>(),
              Call("vrksIIRSparse_32f", vrksIIRSparse_32f, Length));
  Plain = false;
}

void ContextCases() {
  const auto orders = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
  constexpr int ByN = 2;
  constexpr int BySqrt = 4;
  ContextCase("vrksFFTInit_C_32fc", orders, FftMake(vrksFFTGetSize_C_32fc, vrksFFTInit_C_32fc, ByN),
              Call("vrksFFTFwd_CToC_32fc", vrksFFTFwd_CToC_32fc), Call("vrksFFTInv_CToC_32fc", vrksFFTInv_CToC_32fc),
              Call("vrksFFTFwd_CToC_32fc_I", vrksFFTFwd_CToC_32fc_I),
              Call("vrksFFTInv_CToC_32fc_I", vrksFFTInv_CToC_32fc_I));
  ContextCase("vrksFFTInit_C_32fc/sqrt", orders, FftMake(vrksFFTGetSize_C_32fc, vrksFFTInit_C_32fc, BySqrt),
              Call("vrksFFTFwd_CToC_32fc/sqrt", vrksFFTFwd_CToC_32fc),
              Call("vrksFFTInv_CToC_32fc/sqrt", vrksFFTInv_CToC_32fc));
  ContextCase("vrksFFTInit_C_64fc", orders, FftMake(vrksFFTGetSize_C_64fc, vrksFFTInit_C_64fc, ByN),
              Call("vrksFFTFwd_CToC_64fc", vrksFFTFwd_CToC_64fc), Call("vrksFFTInv_CToC_64fc", vrksFFTInv_CToC_64fc),
              Call("vrksFFTFwd_CToC_64fc_I", vrksFFTFwd_CToC_64fc_I),
              Call("vrksFFTInv_CToC_64fc_I", vrksFFTInv_CToC_64fc_I));
  ContextCase("vrksFFTInit_C_64fc/sqrt", orders, FftMake(vrksFFTGetSize_C_64fc, vrksFFTInit_C_64fc, BySqrt),
              Call("vrksFFTFwd_CToC_64fc/sqrt", vrksFFTFwd_CToC_64fc),
              Call("vrksFFTInv_CToC_64fc/sqrt", vrksFFTInv_CToC_64fc));
  ContextCase("vrksFFTInit_C_32f", orders, FftMake(vrksFFTGetSize_C_32f, vrksFFTInit_C_32f, ByN),
              Call("vrksFFTFwd_CToC_32f", vrksFFTFwd_CToC_32f), Call("vrksFFTInv_CToC_32f", vrksFFTInv_CToC_32f),
              Call("vrksFFTFwd_CToC_32f_I", vrksFFTFwd_CToC_32f_I),
              Call("vrksFFTInv_CToC_32f_I", vrksFFTInv_CToC_32f_I));
  ContextCase("vrksFFTInit_C_64f", orders, FftMake(vrksFFTGetSize_C_64f, vrksFFTInit_C_64f, ByN),
              Call("vrksFFTFwd_CToC_64f", vrksFFTFwd_CToC_64f), Call("vrksFFTInv_CToC_64f", vrksFFTInv_CToC_64f),
              Call("vrksFFTFwd_CToC_64f_I", vrksFFTFwd_CToC_64f_I),
              Call("vrksFFTInv_CToC_64f_I", vrksFFTInv_CToC_64f_I));
  ContextCase(
      "vrksFFTInit_R_32f", orders, FftMake(vrksFFTGetSize_R_32f, vrksFFTInit_R_32f, ByN),
      Call("vrksFFTFwd_RToCCS_32f", vrksFFTFwd_RToCCS_32f), Call("vrksFFTFwd_RToPack_32f", vrksFFTFwd_RToPack_32f),
      Call("vrksFFTFwd_RToPerm_32f", vrksFFTFwd_RToPerm_32f), Call("vrksFFTInv_CCSToR_32f", vrksFFTInv_CCSToR_32f),
      Call("vrksFFTInv_PackToR_32f", vrksFFTInv_PackToR_32f), Call("vrksFFTInv_PermToR_32f", vrksFFTInv_PermToR_32f),
      Call("vrksFFTFwd_RToPerm_32f_I", vrksFFTFwd_RToPerm_32f_I),
      Call("vrksFFTInv_PermToR_32f_I", vrksFFTInv_PermToR_32f_I));
  ContextCase(
      "vrksFFTInit_R_64f", orders, FftMake(vrksFFTGetSize_R_64f, vrksFFTInit_R_64f, ByN),
      Call("vrksFFTFwd_RToCCS_64f", vrksFFTFwd_RToCCS_64f), Call("vrksFFTFwd_RToPack_64f", vrksFFTFwd_RToPack_64f),
      Call("vrksFFTFwd_RToPerm_64f", vrksFFTFwd_RToPerm_64f), Call("vrksFFTInv_CCSToR_64f", vrksFFTInv_CCSToR_64f),
      Call("vrksFFTInv_PackToR_64f", vrksFFTInv_PackToR_64f), Call("vrksFFTInv_PermToR_64f", vrksFFTInv_PermToR_64f),
      Call("vrksFFTFwd_RToPerm_64f_I", vrksFFTFwd_RToPerm_64f_I),
      Call("vrksFFTInv_PermToR_64f_I", vrksFFTInv_PermToR_64f_I));
  ContextCase("vrksFFTInit_C_16sc", orders, FftMake(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, ByN),
              Call("vrksFFTFwd_CToC_16sc_Sfs", vrksFFTFwd_CToC_16sc_Sfs, SF),
              Call("vrksFFTInv_CToC_16sc_Sfs", vrksFFTInv_CToC_16sc_Sfs, SF));
  ContextCase("vrksFFTInit_C_16s", orders, FftMake(vrksFFTGetSize_C_16s, vrksFFTInit_C_16s, ByN),
              Call("vrksFFTFwd_CToC_16s_Sfs", vrksFFTFwd_CToC_16s_Sfs, SF),
              Call("vrksFFTInv_CToC_16s_Sfs", vrksFFTInv_CToC_16s_Sfs, SF));
  ContextCase("vrksFFTInit_R_16s", orders, FftMake(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, ByN),
              Call("vrksFFTFwd_RToCCS_16s_Sfs", vrksFFTFwd_RToCCS_16s_Sfs, SF),
              Call("vrksFFTFwd_RToPerm_16s_Sfs", vrksFFTFwd_RToPerm_16s_Sfs, SF),
              Call("vrksFFTInv_CCSToR_16s_Sfs", vrksFFTInv_CCSToR_16s_Sfs, SF),
              Call("vrksFFTInv_PackToR_16s_Sfs", vrksFFTInv_PackToR_16s_Sfs, SF));
  ContextCase("vrksFFTInit_C_32sc", orders, FftMake(vrksFFTGetSize_C_32sc, vrksFFTInit_C_32sc, ByN),
              Call("vrksFFTFwd_CToC_32sc_Sfs", vrksFFTFwd_CToC_32sc_Sfs, SF),
              Call("vrksFFTInv_CToC_32sc_Sfs", vrksFFTInv_CToC_32sc_Sfs, SF));
  ContextCase("vrksFFTInit_C_32s", orders, FftMake(vrksFFTGetSize_C_32s, vrksFFTInit_C_32s, ByN),
              Call("vrksFFTFwd_CToC_32s_Sfs", vrksFFTFwd_CToC_32s_Sfs, SF),
              Call("vrksFFTInv_CToC_32s_Sfs", vrksFFTInv_CToC_32s_Sfs, SF));
  ContextCase("vrksFFTInit_R_32s", orders, FftMake(vrksFFTGetSize_R_32s, vrksFFTInit_R_32s, ByN),
              Call("vrksFFTFwd_RToCCS_32s_Sfs", vrksFFTFwd_RToCCS_32s_Sfs, SF),
              Call("vrksFFTInv_PermToR_32s_Sfs", vrksFFTInv_PermToR_32s_Sfs, SF));
  ContextCase("vrksFFTInit_R_16s32s", orders, FftMake(vrksFFTGetSize_R_16s32s, vrksFFTInit_R_16s32s, ByN),
              Call("vrksFFTFwd_RToCCS_16s32s_Sfs", vrksFFTFwd_RToCCS_16s32s_Sfs, SF),
              Call("vrksFFTInv_CCSToR_32s16s_Sfs", vrksFFTInv_CCSToR_32s16s_Sfs, SF));

  // Lengths of one factor and of many, odd primes, powers of two and lengths without small factors.
  const auto lengths = {1, 2, 3, 5, 7, 8, 12, 15, 16, 17, 31, 64, 77, 97, 120, 250, 1000, 1024, 1031};
  ContextCase("vrksDFTInit_C_32fc", lengths, DftMake(vrksDFTGetSize_C_32fc, vrksDFTInit_C_32fc, ByN),
              Call("vrksDFTFwd_CToC_32fc", vrksDFTFwd_CToC_32fc), Call("vrksDFTInv_CToC_32fc", vrksDFTInv_CToC_32fc));
  ContextCase("vrksDFTInit_C_64fc", lengths, DftMake(vrksDFTGetSize_C_64fc, vrksDFTInit_C_64fc, ByN),
              Call("vrksDFTFwd_CToC_64fc", vrksDFTFwd_CToC_64fc), Call("vrksDFTInv_CToC_64fc", vrksDFTInv_CToC_64fc));
  ContextCase("vrksDFTInit_C_64fc/sqrt", lengths, DftMake(vrksDFTGetSize_C_64fc, vrksDFTInit_C_64fc, BySqrt),
              Call("vrksDFTFwd_CToC_64fc/sqrt", vrksDFTFwd_CToC_64fc),
              Call("vrksDFTInv_CToC_64fc/sqrt", vrksDFTInv_CToC_64fc));
  ContextCase("vrksDFTInit_C_32f", lengths, DftMake(vrksDFTGetSize_C_32f, vrksDFTInit_C_32f, ByN),
              Call("vrksDFTFwd_CToC_32f", vrksDFTFwd_CToC_32f), Call("vrksDFTInv_CToC_32f", vrksDFTInv_CToC_32f));
  ContextCase("vrksDFTInit_C_64f", lengths, DftMake(vrksDFTGetSize_C_64f, vrksDFTInit_C_64f, ByN),
              Call("vrksDFTFwd_CToC_64f", vrksDFTFwd_CToC_64f), Call("vrksDFTInv_CToC_64f", vrksDFTInv_CToC_64f));
  ContextCase(
      "vrksDFTInit_R_32f", lengths, DftMake(vrksDFTGetSize_R_32f, vrksDFTInit_R_32f, ByN),
      Call("vrksDFTFwd_RToCCS_32f", vrksDFTFwd_RToCCS_32f), Call("vrksDFTInv_CCSToR_32f", vrksDFTInv_CCSToR_32f),
      Call("vrksDFTFwd_RToPack_32f", vrksDFTFwd_RToPack_32f), Call("vrksDFTInv_PackToR_32f", vrksDFTInv_PackToR_32f),
      Call("vrksDFTFwd_RToPerm_32f", vrksDFTFwd_RToPerm_32f), Call("vrksDFTInv_PermToR_32f", vrksDFTInv_PermToR_32f));
  ContextCase(
      "vrksDFTInit_R_64f", lengths, DftMake(vrksDFTGetSize_R_64f, vrksDFTInit_R_64f, ByN),
      Call("vrksDFTFwd_RToCCS_64f", vrksDFTFwd_RToCCS_64f), Call("vrksDFTInv_CCSToR_64f", vrksDFTInv_CCSToR_64f),
      Call("vrksDFTFwd_RToPack_64f", vrksDFTFwd_RToPack_64f), Call("vrksDFTInv_PackToR_64f", vrksDFTInv_PackToR_64f),
      Call("vrksDFTFwd_RToPerm_64f", vrksDFTFwd_RToPerm_64f), Call("vrksDFTInv_PermToR_64f", vrksDFTInv_PermToR_64f));
  ContextCase("vrksDFTInitAlloc_C_16sc", lengths, AllocMake(vrksDFTInitAlloc_C_16sc, vrksDFTFree_C_16sc, ByN, 0),
              Call("vrksDFTFwd_CToC_16sc_Sfs", vrksDFTFwd_CToC_16sc_Sfs, SF),
              Call("vrksDFTInv_CToC_16sc_Sfs", vrksDFTInv_CToC_16sc_Sfs, SF));
  ContextCase("vrksDFTInitAlloc_C_16s", lengths, AllocMake(vrksDFTInitAlloc_C_16s, vrksDFTFree_C_16s, ByN, 0),
              Call("vrksDFTFwd_CToC_16s_Sfs", vrksDFTFwd_CToC_16s_Sfs, SF),
              Call("vrksDFTInv_CToC_16s_Sfs", vrksDFTInv_CToC_16s_Sfs, SF));
  ContextCase("vrksDFTInitAlloc_R_16s", lengths, AllocMake(vrksDFTInitAlloc_R_16s, vrksDFTFree_R_16s, ByN, 0),
              Call("vrksDFTFwd_RToCCS_16s_Sfs", vrksDFTFwd_RToCCS_16s_Sfs, SF),
              Call("vrksDFTInv_PackToR_16s_Sfs", vrksDFTInv_PackToR_16s_Sfs, SF),
              Call("vrksDFTFwd_RToPack_16s_Sfs", vrksDFTFwd_RToPack_16s_Sfs, SF),
              Call("vrksDFTFwd_RToPerm_16s_Sfs", vrksDFTFwd_RToPerm_16s_Sfs, SF),
              Call("vrksDFTInv_CCSToR_16s_Sfs", vrksDFTInv_CCSToR_16s_Sfs, SF),
              Call("vrksDFTInv_PermToR_16s_Sfs", vrksDFTInv_PermToR_16s_Sfs, SF));
  ContextCase("vrksDFTOutOrdInitAlloc_C_32fc", lengths,
              AllocMake(vrksDFTOutOrdInitAlloc_C_32fc, vrksDFTOutOrdFree_C_32fc, ByN, 0),
              Call("vrksDFTOutOrdFwd_CToC_32fc", vrksDFTOutOrdFwd_CToC_32fc),
              Call("vrksDFTOutOrdInv_CToC_32fc", vrksDFTOutOrdInv_CToC_32fc));
  ContextCase("vrksDFTOutOrdInitAlloc_C_64fc", lengths,
              AllocMake(vrksDFTOutOrdInitAlloc_C_64fc, vrksDFTOutOrdFree_C_64fc, ByN, 0),
              Call("vrksDFTOutOrdFwd_CToC_64fc", vrksDFTOutOrdFwd_CToC_64fc),
              Call("vrksDFTOutOrdInv_CToC_64fc", vrksDFTOutOrdInv_CToC_64fc));
  ContextCase("vrksDFTOutOrdInitAlloc_C_64fc/sqrt", lengths,
              AllocMake(vrksDFTOutOrdInitAlloc_C_64fc, vrksDFTOutOrdFree_C_64fc, BySqrt, 0),
              Call("vrksDFTOutOrdFwd_CToC_64fc/sqrt", vrksDFTOutOrdFwd_CToC_64fc),
              Call("vrksDFTOutOrdInv_CToC_64fc/sqrt", vrksDFTOutOrdInv_CToC_64fc));

  const auto dctLengths = {1, 2, 3, 4, 5, 8, 16, 31, 32, 100, 256, 1000, 1024};
  ContextCase("vrksDCTFwdInit_32f", dctLengths, DctMake(vrksDCTFwdGetSize_32f, vrksDCTFwdInit_32f),
              Call("vrksDCTFwd_32f", vrksDCTFwd_32f), Call("vrksDCTFwd_32f_I", vrksDCTFwd_32f_I));
  ContextCase("vrksDCTInvInit_32f", dctLengths, DctMake(vrksDCTInvGetSize_32f, vrksDCTInvInit_32f),
              Call("vrksDCTInv_32f", vrksDCTInv_32f), Call("vrksDCTInv_32f_I", vrksDCTInv_32f_I));
  ContextCase("vrksDCTFwdInit_64f", dctLengths, DctMake(vrksDCTFwdGetSize_64f, vrksDCTFwdInit_64f),
              Call("vrksDCTFwd_64f", vrksDCTFwd_64f), Call("vrksDCTFwd_64f_I", vrksDCTFwd_64f_I));
  ContextCase("vrksDCTInvInit_64f", dctLengths, DctMake(vrksDCTInvGetSize_64f, vrksDCTInvInit_64f),
              Call("vrksDCTInv_64f", vrksDCTInv_64f), Call("vrksDCTInv_64f_I", vrksDCTInv_64f_I));
  ContextCase("vrksDCTFwdInit_16s", dctLengths, DctMake(vrksDCTFwdGetSize_16s, vrksDCTFwdInit_16s),
              Call("vrksDCTFwd_16s_Sfs", vrksDCTFwd_16s_Sfs, SF));
  ContextCase("vrksDCTInvInit_16s", dctLengths, DctMake(vrksDCTInvGetSize_16s, vrksDCTInvInit_16s),
              Call("vrksDCTInv_16s_Sfs", vrksDCTInv_16s_Sfs, SF));
  const auto hilbertLengths = {1, 2, 7, 16, 100, 1024, 1031};
  ContextCase("vrksHilbertInitAlloc_32f32fc", hilbertLengths,
              AllocMake(vrksHilbertInitAlloc_32f32fc, vrksHilbertFree_32f32fc, 0),
              Call("vrksHilbert_32f32fc", vrksHilbert_32f32fc));
  ContextCase("vrksHilbertInitAlloc_16s32fc", hilbertLengths,
              AllocMake(vrksHilbertInitAlloc_16s32fc, vrksHilbertFree_16s32fc, 0),
              Call("vrksHilbert_16s32fc", vrksHilbert_16s32fc));
  ContextCase("vrksHilbertInitAlloc_16s16sc", hilbertLengths,
              AllocMake(vrksHilbertInitAlloc_16s16sc, vrksHilbertFree_16s16sc, 0),
              Call("vrksHilbert_16s16sc_Sfs", vrksHilbert_16s16sc_Sfs, SF));

  const auto waveletLengths = {2, 16, 100, 1026};
  ContextCase("vrksWTFwdInitAlloc_32f", waveletLengths, WaveletMake(vrksWTFwdInitAlloc_32f, vrksWTFwdFree_32f),
              Call("vrksWTFwd_32f", vrksWTFwd_32f, Length / 2));
  ContextCase("vrksWTFwdInitAlloc_8u32f", waveletLengths, WaveletMake(vrksWTFwdInitAlloc_8u32f, vrksWTFwdFree_8u32f),
              Call("vrksWTFwd_8u32f", vrksWTFwd_8u32f, Length / 2));
  ContextCase("vrksWTFwdInitAlloc_8s32f", waveletLengths, WaveletMake(vrksWTFwdInitAlloc_8s32f, vrksWTFwdFree_8s32f),
              Call("vrksWTFwd_8s32f", vrksWTFwd_8s32f, Length / 2));
  ContextCase("vrksWTFwdInitAlloc_16u32f", waveletLengths, WaveletMake(vrksWTFwdInitAlloc_16u32f, vrksWTFwdFree_16u32f),
              Call("vrksWTFwd_16u32f", vrksWTFwd_16u32f, Length / 2));
  ContextCase("vrksWTFwdInitAlloc_16s32f", waveletLengths, WaveletMake(vrksWTFwdInitAlloc_16s32f, vrksWTFwdFree_16s32f),
              Call("vrksWTFwd_16s32f", vrksWTFwd_16s32f, Length / 2));
  ContextCase("vrksWTInvInitAlloc_32f", waveletLengths, WaveletMake(vrksWTInvInitAlloc_32f, vrksWTInvFree_32f),
              Call("vrksWTInv_32f", vrksWTInv_32f, Length / 2));
  ContextCase("vrksWTInvInitAlloc_32f8u", waveletLengths, WaveletMake(vrksWTInvInitAlloc_32f8u, vrksWTInvFree_32f8u),
              Call("vrksWTInv_32f8u", vrksWTInv_32f8u, Length / 2));
  ContextCase("vrksWTInvInitAlloc_32f8s", waveletLengths, WaveletMake(vrksWTInvInitAlloc_32f8s, vrksWTInvFree_32f8s),
              Call("vrksWTInv_32f8s", vrksWTInv_32f8s, Length / 2));
  ContextCase("vrksWTInvInitAlloc_32f16u", waveletLengths, WaveletMake(vrksWTInvInitAlloc_32f16u, vrksWTInvFree_32f16u),
              Call("vrksWTInv_32f16u", vrksWTInv_32f16u, Length / 2));
  ContextCase("vrksWTInvInitAlloc_32f16s", waveletLengths, WaveletMake(vrksWTInvInitAlloc_32f16s, vrksWTInvFree_32f16s),
              Call("vrksWTInv_32f16s", vrksWTInv_32f16s, Length / 2));

  const auto firKinds = {0, 1, 2, 3, 4, 5};
  ContextCase("vrksFIRInit_32f", firKinds, FirMake<Float32>(vrksFIRGetStateSize_32f, vrksFIRInit_32f),
              Call("vrksFIR_32f", vrksFIR_32f, Length), Call("vrksFIR_32f_I", vrksFIR_32f_I, Length),
              Call("vrksFIROne_32f", vrksFIROne_32f, Sample));
  ContextCase("vrksFIRInit_32fc", firKinds, FirMake<ComplexFloat32>(vrksFIRGetStateSize_32fc, vrksFIRInit_32fc),
              Call("vrksFIR_32fc", vrksFIR_32fc, Length), Call("vrksFIR_32fc_I", vrksFIR_32fc_I, Length),
              CallEach("vrksFIROne_32fc", vrksFIROne_32fc, Sample));
  ContextCase("vrksFIRInit_64f", firKinds, FirMake<Float64>(vrksFIRGetStateSize_64f, vrksFIRInit_64f),
              Call("vrksFIR_64f", vrksFIR_64f, Length), Call("vrksFIR_64f_I", vrksFIR_64f_I, Length),
              CallEach("vrksFIROne_64f", vrksFIROne_64f, Sample));
  ContextCase("vrksFIRInit_64fc", firKinds, FirMake<ComplexFloat64>(vrksFIRGetStateSize_64fc, vrksFIRInit_64fc),
              Call("vrksFIR_64fc", vrksFIR_64fc, Length), Call("vrksFIR_64fc_I", vrksFIR_64fc_I, Length),
              CallEach("vrksFIROne_64fc", vrksFIROne_64fc, Sample));
  ContextCase("vrksFIRInit64f_32f", firKinds, FirMake<Float64>(vrksFIRGetStateSize64f_32f, vrksFIRInit64f_32f),
              Call("vrksFIR64f_32f", vrksFIR64f_32f, Length), Call("vrksFIR64f_32f_I", vrksFIR64f_32f_I, Length),
              CallEach("vrksFIROne64f_32f", vrksFIROne64f_32f, Sample));
  ContextCase(
      "vrksFIRInit64fc_32fc", firKinds, FirMake<ComplexFloat64>(vrksFIRGetStateSize64fc_32fc, vrksFIRInit64fc_32fc),
      Call("vrksFIR64fc_32fc", vrksFIR64fc_32fc, Length), CallEach("vrksFIROne64fc_32fc", vrksFIROne64fc_32fc, Sample));
  ContextCase("vrksFIRInit32f_16s", firKinds, FirMake<Float32>(vrksFIRGetStateSize32f_16s, vrksFIRInit32f_16s),
              Call("vrksFIR32f_16s_Sfs", vrksFIR32f_16s_Sfs, Length, SF),
              CallEach("vrksFIROne32f_16s_Sfs", vrksFIROne32f_16s_Sfs, Sample, SF));
  ContextCase("vrksFIRInit32fc_16sc", firKinds,
              FirMake<ComplexFloat32>(vrksFIRGetStateSize32fc_16sc, vrksFIRInit32fc_16sc),
              Call("vrksFIR32fc_16sc_Sfs", vrksFIR32fc_16sc_Sfs, Length, SF),
              CallEach("vrksFIROne32fc_16sc_Sfs", vrksFIROne32fc_16sc_Sfs, Sample, SF));
  ContextCase("vrksFIRInit64f_16s", firKinds, FirMake<Float64>(vrksFIRGetStateSize64f_16s, vrksFIRInit64f_16s),
              Call("vrksFIR64f_16s_Sfs", vrksFIR64f_16s_Sfs, Length, SF),
              CallEach("vrksFIROne64f_16s_Sfs", vrksFIROne64f_16s_Sfs, Sample, SF));
  ContextCase("vrksFIRInit64f_32s", firKinds, FirMake<Float64>(vrksFIRGetStateSize64f_32s, vrksFIRInit64f_32s),
              Call("vrksFIR64f_32s_Sfs", vrksFIR64f_32s_Sfs, Length, SF),
              CallEach("vrksFIROne64f_32s_Sfs", vrksFIROne64f_32s_Sfs, Sample, SF));
  ContextCase("vrksFIRInit64fc_16sc", firKinds,
              FirMake<ComplexFloat64>(vrksFIRGetStateSize64fc_16sc, vrksFIRInit64fc_16sc),
              Call("vrksFIR64fc_16sc_Sfs", vrksFIR64fc_16sc_Sfs, Length, SF),
              CallEach("vrksFIROne64fc_16sc_Sfs", vrksFIROne64fc_16sc_Sfs, Sample, SF));
  ContextCase("vrksFIRInit64fc_32sc", firKinds,
              FirMake<ComplexFloat64>(vrksFIRGetStateSize64fc_32sc, vrksFIRInit64fc_32sc),
              Call("vrksFIR64fc_32sc_Sfs", vrksFIR64fc_32sc_Sfs, Length, SF),
              CallEach("vrksFIROne64fc_32sc_Sfs", vrksFIROne64fc_32sc_Sfs, Sample, SF));
  // The integer taps of these states stand for value·2^tapsFactor: their single-sample rows scale by 2^-25 or 2^-27,
  // where the outputs of the signal lie in the hundreds rather than at saturation.
  ContextCase("vrksFIRInit_32s", firKinds, FirMake<Int32>(vrksFIRGetStateSize_32s, vrksFIRInit_32s),
              Call("vrksFIR_32s_Sfs", vrksFIR_32s_Sfs, Length, SF),
              CallEach("vrksFIROne_32s_Sfs", vrksFIROne_32s_Sfs, Sample, SF));
  ContextCase("vrksFIRInit_16s", firKinds, FirMake<Int16>(vrksFIRGetStateSize_16s, vrksFIRInit_16s, 12),
              Call("vrksFIR_16s_Sfs", vrksFIR_16s_Sfs, Length, SF),
              CallEachScaled(25, "vrksFIROne_16s_Sfs", vrksFIROne_16s_Sfs, Sample, SF));
  ContextCase("vrksFIRInit32s_16s", firKinds, FirMake<Int32>(vrksFIRGetStateSize32s_16s, vrksFIRInit32s_16s, 14),
              Call("vrksFIR32s_16s_Sfs", vrksFIR32s_16s_Sfs, Length, SF),
              CallEachScaled(27, "vrksFIROne32s_16s_Sfs", vrksFIROne32s_16s_Sfs, Sample, SF));
  ContextCase("vrksFIRInit32s_16s32f", firKinds, FirMake<Float32>(vrksFIRGetStateSize32s_16s32f, vrksFIRInit32s_16s32f),
              Call("vrksFIR32s_16s_Sfs/32f", vrksFIR32s_16s_Sfs, Length, SF),
              CallEach("vrksFIROne32s_16s_Sfs/32f", vrksFIROne32s_16s_Sfs, Sample, SF));
  ContextCase("vrksFIRInit32sc_16sc", firKinds,
              FirMake<ComplexInt32>(vrksFIRGetStateSize32sc_16sc, vrksFIRInit32sc_16sc, 14),
              Call("vrksFIR32sc_16sc_Sfs", vrksFIR32sc_16sc_Sfs, Length, SF),
              CallEachScaled(27, "vrksFIROne32sc_16sc_Sfs", vrksFIROne32sc_16sc_Sfs, Sample, SF));
  ContextCase("vrksFIRInit32sc_16sc32fc", firKinds,
              FirMake<ComplexFloat32>(vrksFIRGetStateSize32sc_16sc32fc, vrksFIRInit32sc_16sc32fc),
              Call("vrksFIR32sc_16sc_Sfs/32fc", vrksFIR32sc_16sc_Sfs, Length, SF),
              CallEach("vrksFIROne32sc_16sc_Sfs/32fc", vrksFIROne32sc_16sc_Sfs, Sample, SF));

  ContextCase(
      "vrksFIR_Direct", firKinds, FirDirectMake(),
      CallSpecAt(6, "vrksFIR_Direct_32f", vrksFIR_Direct_32f, Length, TapsLength),
      CallSpecAt(5, "vrksFIR_Direct_32f_I", vrksFIR_Direct_32f_I, Length, TapsLength),
      CallSpecAt(6, "vrksFIR_Direct_32fc", vrksFIR_Direct_32fc, Length, TapsLength),
      CallSpecAt(5, "vrksFIR_Direct_32fc_I", vrksFIR_Direct_32fc_I, Length, TapsLength),
      CallSpecAt(6, "vrksFIR_Direct_64f", vrksFIR_Direct_64f, Length, TapsLength),
      CallSpecAt(5, "vrksFIR_Direct_64f_I", vrksFIR_Direct_64f_I, Length, TapsLength),
      CallSpecAt(6, "vrksFIR_Direct_64fc", vrksFIR_Direct_64fc, Length, TapsLength),
      CallSpecAt(5, "vrksFIR_Direct_64fc_I", vrksFIR_Direct_64fc_I, Length, TapsLength),
      CallSpecAt(6, "vrksFIR64f_Direct_32f", vrksFIR64f_Direct_32f, Length, TapsLength),
      CallSpecAt(5, "vrksFIR64f_Direct_32f_I", vrksFIR64f_Direct_32f_I, Length, TapsLength),
      CallSpecAt(6, "vrksFIR64fc_Direct_32fc", vrksFIR64fc_Direct_32fc, Length, TapsLength),
      CallSpecAt(5, "vrksFIR64fc_Direct_32fc_I", vrksFIR64fc_Direct_32fc_I, Length, TapsLength),
      CallSpecAt(6, "vrksFIR32f_Direct_16s_Sfs", vrksFIR32f_Direct_16s_Sfs, Length, TapsLength, SF),
      CallSpecAt(5, "vrksFIR32f_Direct_16s_ISfs", vrksFIR32f_Direct_16s_ISfs, Length, TapsLength, SF),
      CallSpecAt(6, "vrksFIR32fc_Direct_16sc_Sfs", vrksFIR32fc_Direct_16sc_Sfs, Length, TapsLength, SF),
      CallSpecAt(5, "vrksFIR32fc_Direct_16sc_ISfs", vrksFIR32fc_Direct_16sc_ISfs, Length, TapsLength, SF),
      CallSpecAt(6, "vrksFIR64f_Direct_16s_Sfs", vrksFIR64f_Direct_16s_Sfs, Length, TapsLength, SF),
      CallSpecAt(5, "vrksFIR64f_Direct_16s_ISfs", vrksFIR64f_Direct_16s_ISfs, Length, TapsLength, SF),
      CallSpecAt(6, "vrksFIR64fc_Direct_16sc_Sfs", vrksFIR64fc_Direct_16sc_Sfs, Length, TapsLength, SF),
      CallSpecAt(5, "vrksFIR64fc_Direct_16sc_ISfs", vrksFIR64fc_Direct_16sc_ISfs, Length, TapsLength, SF),
      CallSpecAt(6, "vrksFIR64f_Direct_32s_Sfs", vrksFIR64f_Direct_32s_Sfs, Length, TapsLength, SF),
      CallSpecAt(5, "vrksFIR64f_Direct_32s_ISfs", vrksFIR64f_Direct_32s_ISfs, Length, TapsLength, SF),
      CallSpecAt(6, "vrksFIR64fc_Direct_32sc_Sfs", vrksFIR64fc_Direct_32sc_Sfs, Length, TapsLength, SF),
      CallSpecAt(5, "vrksFIR64fc_Direct_32sc_ISfs", vrksFIR64fc_Direct_32sc_ISfs, Length, TapsLength, SF),
      CallSpecAt(7, "vrksFIR32s_Direct_16s_Sfs", vrksFIR32s_Direct_16s_Sfs, Length, TapsLength, 14, SF),
      CallSpecAt(6, "vrksFIR32s_Direct_16s_ISfs", vrksFIR32s_Direct_16s_ISfs, Length, TapsLength, 14, SF),
      CallSpecAt(7, "vrksFIR32sc_Direct_16sc_Sfs", vrksFIR32sc_Direct_16sc_Sfs, Length, TapsLength, 14, SF),
      CallSpecAt(6, "vrksFIR32sc_Direct_16sc_ISfs", vrksFIR32sc_Direct_16sc_ISfs, Length, TapsLength, 14, SF),
      CallSpecAt(6, "vrksFIR_Direct_16s_Sfs", vrksFIR_Direct_16s_Sfs, Length, TapsLength, SF),
      CallSpecAt(5, "vrksFIR_Direct_16s_ISfs", vrksFIR_Direct_16s_ISfs, Length, TapsLength, SF),
      CallSpecAt(5, "vrksFIROne_Direct_32f", vrksFIROne_Direct_32f, Sample, TapsLength),
      CallSpecAt(4, "vrksFIROne_Direct_32f_I", vrksFIROne_Direct_32f_I, TapsLength),
      CallSpecAt(5, "vrksFIROne_Direct_32fc", vrksFIROne_Direct_32fc, Sample, TapsLength),
      CallSpecAt(4, "vrksFIROne_Direct_32fc_I", vrksFIROne_Direct_32fc_I, TapsLength),
      CallSpecAt(5, "vrksFIROne_Direct_64f", vrksFIROne_Direct_64f, Sample, TapsLength),
      CallSpecAt(4, "vrksFIROne_Direct_64f_I", vrksFIROne_Direct_64f_I, TapsLength),
      CallSpecAt(5, "vrksFIROne_Direct_64fc", vrksFIROne_Direct_64fc, Sample, TapsLength),
      CallSpecAt(4, "vrksFIROne_Direct_64fc_I", vrksFIROne_Direct_64fc_I, TapsLength),
      CallSpecAt(5, "vrksFIROne64f_Direct_32f", vrksFIROne64f_Direct_32f, Sample, TapsLength),
      CallSpecAt(4, "vrksFIROne64f_Direct_32f_I", vrksFIROne64f_Direct_32f_I, TapsLength),
      CallSpecAt(5, "vrksFIROne64fc_Direct_32fc", vrksFIROne64fc_Direct_32fc, Sample, TapsLength),
      CallSpecAt(4, "vrksFIROne64fc_Direct_32fc_I", vrksFIROne64fc_Direct_32fc_I, TapsLength),
      CallSpecAt(5, "vrksFIROne32f_Direct_16s_Sfs", vrksFIROne32f_Direct_16s_Sfs, Scalar<Int16>(1000), TapsLength, SF),
      CallSpecAt(4, "vrksFIROne32f_Direct_16s_ISfs", vrksFIROne32f_Direct_16s_ISfs, TapsLength, SF),
      CallSpecAt(5, "vrksFIROne32fc_Direct_16sc_Sfs", vrksFIROne32fc_Direct_16sc_Sfs, Scalar<ComplexInt16>(1000),
                 TapsLength, SF),
      CallSpecAt(4, "vrksFIROne32fc_Direct_16sc_ISfs", vrksFIROne32fc_Direct_16sc_ISfs, TapsLength, SF),
      CallSpecAt(5, "vrksFIROne64f_Direct_16s_Sfs", vrksFIROne64f_Direct_16s_Sfs, Scalar<Int16>(1000), TapsLength, SF),
      CallSpecAt(4, "vrksFIROne64f_Direct_16s_ISfs", vrksFIROne64f_Direct_16s_ISfs, TapsLength, SF),
      CallSpecAt(5, "vrksFIROne64fc_Direct_16sc_Sfs", vrksFIROne64fc_Direct_16sc_Sfs, Scalar<ComplexInt16>(1000),
                 TapsLength, SF),
      CallSpecAt(4, "vrksFIROne64fc_Direct_16sc_ISfs", vrksFIROne64fc_Direct_16sc_ISfs, TapsLength, SF),
      CallSpecAt(5, "vrksFIROne64f_Direct_32s_Sfs", vrksFIROne64f_Direct_32s_Sfs, Scalar<Int32>(1000), TapsLength, SF),
      CallSpecAt(4, "vrksFIROne64f_Direct_32s_ISfs", vrksFIROne64f_Direct_32s_ISfs, TapsLength, SF),
      CallSpecAt(5, "vrksFIROne64fc_Direct_32sc_Sfs", vrksFIROne64fc_Direct_32sc_Sfs, Scalar<ComplexInt32>(1000),
                 TapsLength, SF),
      CallSpecAt(4, "vrksFIROne64fc_Direct_32sc_ISfs", vrksFIROne64fc_Direct_32sc_ISfs, TapsLength, SF),
      CallSpecAt(6, "vrksFIROne32s_Direct_16s_Sfs", vrksFIROne32s_Direct_16s_Sfs, Scalar<Int16>(1000), TapsLength, 14,
                 SF),
      CallSpecAt(5, "vrksFIROne32s_Direct_16s_ISfs", vrksFIROne32s_Direct_16s_ISfs, TapsLength, 14, SF),
      CallSpecAt(6, "vrksFIROne32sc_Direct_16sc_Sfs", vrksFIROne32sc_Direct_16sc_Sfs, Scalar<ComplexInt16>(1000),
                 TapsLength, 14, SF),
      CallSpecAt(5, "vrksFIROne32sc_Direct_16sc_ISfs", vrksFIROne32sc_Direct_16sc_ISfs, TapsLength, 14, SF),
      CallSpecAt(5, "vrksFIROne_Direct_16s_Sfs", vrksFIROne_Direct_16s_Sfs, Scalar<Int16>(1000), TapsLength, SF),
      CallSpecAt(4, "vrksFIROne_Direct_16s_ISfs", vrksFIROne_Direct_16s_ISfs, TapsLength, SF));
  ContextCase("vrksFIRMRInit_32f", firKinds, FirMrMake<Float32>(vrksFIRMRGetStateSize_32f, vrksFIRMRInit_32f),
              Call("vrksFIR_32f/MR", vrksFIR_32f, Length / 5));
  ContextCase("vrksFIRMRInit_32fc", firKinds, FirMrMake<ComplexFloat32>(vrksFIRMRGetStateSize_32fc, vrksFIRMRInit_32fc),
              Call("vrksFIR_32fc/MR", vrksFIR_32fc, Length / 5));
  ContextCase("vrksFIRMRInit_64f", firKinds, FirMrMake<Float64>(vrksFIRMRGetStateSize_64f, vrksFIRMRInit_64f),
              Call("vrksFIR_64f/MR", vrksFIR_64f, Length / 5));
  ContextCase("vrksFIRMRInit_64fc", firKinds, FirMrMake<ComplexFloat64>(vrksFIRMRGetStateSize_64fc, vrksFIRMRInit_64fc),
              Call("vrksFIR_64fc/MR", vrksFIR_64fc, Length / 5));
  ContextCase("vrksFIRMRInit64f_32f", firKinds, FirMrMake<Float64>(vrksFIRMRGetStateSize64f_32f, vrksFIRMRInit64f_32f),
              Call("vrksFIR64f_32f/MR", vrksFIR64f_32f, Length / 5));
  ContextCase("vrksFIRMRInit32f_16s", firKinds, FirMrMake<Float32>(vrksFIRMRGetStateSize32f_16s, vrksFIRMRInit32f_16s),
              Call("vrksFIR32f_16s_Sfs/MR", vrksFIR32f_16s_Sfs, Length / 5, SF));

  ContextCase("vrksFIRSRInit_32f", firKinds, FirSrMake<Float32>(DataType32f, vrksFIRSRInit_32f),
              CallSpecAt(3, "vrksFIRSR_32f", vrksFIRSR_32f, Length));
  ContextCase("vrksFIRSRInit_32fc", firKinds, FirSrMake<ComplexFloat32>(DataType32fc, vrksFIRSRInit_32fc),
              CallSpecAt(3, "vrksFIRSR_32fc", vrksFIRSR_32fc, Length));
  ContextCase("vrksFIRSRInit_64f", firKinds, FirSrMake<Float64>(DataType64f, vrksFIRSRInit_64f),
              CallSpecAt(3, "vrksFIRSR_64f", vrksFIRSR_64f, Length));
  ContextCase("vrksFIRSRInit_64fc", firKinds, FirSrMake<ComplexFloat64>(DataType64fc, vrksFIRSRInit_64fc),
              CallSpecAt(3, "vrksFIRSR_64fc", vrksFIRSR_64fc, Length));
  ContextCase("vrksFIRSRInit_32f/16s", firKinds, FirSrMake<Float32>(DataType32f, vrksFIRSRInit_32f),
              CallSpecAt(3, "vrksFIRSR_16s", vrksFIRSR_16s, Length));
  ContextCase("vrksFIRSRInit_32fc/16sc", firKinds, FirSrMake<ComplexFloat32>(DataType32fc, vrksFIRSRInit_32fc),
              CallSpecAt(3, "vrksFIRSR_16sc", vrksFIRSR_16sc, Length));
}

}  // namespace

int main(int argc, char** argv) {
  sweep::All = argc > 1 && std::strcmp(argv[1], "--sweep-all") == 0;
  Sweeping = sweep::All || (argc > 1 && std::strcmp(argv[1], "--sweep") == 0);
  Timing = Sweeping || (argc > 1 && std::strcmp(argv[1], "--time") == 0);
  if (Timing && argc > 2) Only = argv[2];
#include "exports.inc"
  Plain = true;
  Counts = {13, 150, 1027};
#include "filters.inc"
  Plain = false;
  if (Sweeping) {
    ContextCases();
    IirCases();
    FilterCases();
    sweep::Print();
  }
  if (Timing) return 0;
  StateCases();
  IirCases();
  ContextCases();
  FilterCases();
}

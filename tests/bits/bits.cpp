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
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "vrks.h"

namespace {

/// The element count of a call; every case runs at several.
int N = 0;
/// With --time, the program prints the time of each out-of-place export per element at three lengths instead, on data
/// without special values; a further argument times only the exports whose names contain it.
bool Timing = false;
const char* Only = "";
/// Stands for the element count N (or a part of it) in a list of arguments.
struct Count {
  int divisor = 1;
  Count operator/(int d) const { return {divisor * d}; }
};
constexpr Count Length;
/// The scale factor of the scaled forms.
constexpr int SF = 2;
/// Elements in every buffer: enough for a count given in parts, or for the longest output of a call of N.
size_t Capacity() { return (Timing ? 1 : 4) * size_t(N) + 64; }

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
    if (word % 61 == 0 && !Timing) {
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
      part = std::ldexp(word >> 63 ? -mantissa : mantissa, int(word >> 40 & 7) - 4);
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
};
using Buffers = std::vector<Buffer>;

template <class E>
void DigestAs(Digest& digest, const std::vector<unsigned char>& bytes) {
  std::vector<E> elements(bytes.size() / sizeof(E));
  std::memcpy(elements.data(), bytes.data(), elements.size() * sizeof(E));
  digest.Add(elements);
}

template <class A, size_t I, size_t K, class Scalars>
A MakeArgument(Buffers& buffers, const Scalars& scalars, uint64_t seed) {
  if constexpr (std::is_pointer_v<A>) {
    using P = std::remove_cv_t<std::remove_pointer_t<A>>;
    using E = std::conditional_t<std::is_void_v<P>, UInt8, P>;
    auto& buffer = buffers[I];
    // Work buffers declared as bytes may hold elements of up to 16 bytes.
    buffer.bytes.assign(Capacity() * 16, 0);
    buffer.digest = DigestAs<E>;
    Seeded seeded(seed + I);
    Fill(reinterpret_cast<E*>(buffer.bytes.data()), buffer.bytes.size() / sizeof(E), seeded);
    return reinterpret_cast<A>(buffer.bytes.data());
  } else if constexpr (std::is_same_v<std::tuple_element_t<K, Scalars>, Count>) {
    return static_cast<A>(N / std::get<K>(scalars).divisor);
  } else {
    return static_cast<A>(std::get<K>(scalars));
  }
}

template <class F>
struct Export;

template <class R, class... A>
struct Export<R VRKS_CALL(A...)> {
  template <class... S>
  static void Run(const char* name, R(VRKS_CALL* function)(A...), S... scalars) {
    if (Timing) return Time(name, function, scalars...);
    Digest digest;
    R status{};
    for (const int count : {13, 1027}) {
      N = count;
      Buffers buffers(sizeof...(A));
      const auto arguments =
          Arguments(buffers, std::tuple<S...>(scalars...), NameSeed(name), std::index_sequence_for<A...>{});
      status = std::apply(function, arguments);
      digest.Add(status);
      size_t i = 0;
      for (const bool written : {(std::is_pointer_v<A> && !std::is_const_v<std::remove_pointer_t<A>>)...}) {
        if (written) buffers[i].digest(digest, buffers[i].bytes);
        ++i;
      }
    }
    std::printf("%-40s %4d %016llx\n", name, int(status), static_cast<unsigned long long>(digest.Value()));
    std::fflush(stdout);
  }

  /// The best of five batches, in nanoseconds per element, at 16, 4,096 and 2^20 elements.
  template <class... S>
  static void Time(const char* name, R(VRKS_CALL* function)(A...), S... scalars) {
    const char* suffix = std::strrchr(name, '_');
    if (suffix && suffix[1] == 'I' && std::strncmp(suffix, "_Inf", 4) != 0) return;  // The same code as out of place.
    if (!std::strstr(name, Only)) return;
    std::printf("%-40s", name);
    for (const int count : {16, 4096, 1 << 20}) {
      N = count;
      Buffers buffers(sizeof...(A));
      const auto arguments =
          Arguments(buffers, std::tuple<S...>(scalars...), NameSeed(name), std::index_sequence_for<A...>{});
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

  template <class Scalars, size_t... I>
  static std::tuple<A...> Arguments(Buffers& buffers, const Scalars& scalars, uint64_t seed,
                                    std::index_sequence<I...>) {
    constexpr auto places = ScalarPlaces<A...>();
    return {MakeArgument<A, I, places[I]>(buffers, scalars, seed)...};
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

/// One state kind: set up by `init` (taps, count), filtered in two calls by `filter` (src, dst, len, state), in place
/// by `inPlace`, and sample by sample by `one` where the kind has it. Outputs and the final delay line are digested.
template <class Tap, class D, class Init, class Filter, class Free>
void IirCase(const char* name, const std::vector<double>& taps, int count, Init init, Filter filter, Free release) {
  RunCase(name, [&](Digest& digest) {
    IIRState* state = nullptr;
    const std::vector<Tap> converted = TapsAs<Tap>(taps);
    StatusCode status = init(&state, converted.data(), count);
    if (status != 0) return status;
    const std::vector<D> src = Signal<D>(size_t(N), NameSeed(name));
    std::vector<D> dst(static_cast<size_t>(N));
    status |= filter(src.data(), dst.data(), N / 3, state);
    status |= filter(src.data() + N / 3, dst.data() + N / 3, N - N / 3, state);
    digest.Add(dst);
    release(state);
    return status;
  });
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

  // Block filtering through each kind of state, arbitrary order and cascades.
  using S = IIRState;
  const auto bq = BiquadTaps();
  const auto order = OrderTaps();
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
  IirCase<Float32, Float32>(
      "vrksIIR_32f", order, Order,
      [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc_32f(s, t, n, nullptr); }, vrksIIR_32f,
      vrksIIRFree_32f);
  IirCase<Float32, Float32>(
      "vrksIIR_BiQuad_32f", bq, Sections,
      [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc_BiQuad_32f(s, t, n, nullptr); }, vrksIIR_32f,
      vrksIIRFree_32f);
  IirCase<Float32, Float32>(
      "vrksIIR_BiQuad_DF1_32f", bq, Sections,
      [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc_BiQuad_DF1_32f(s, t, n, nullptr); }, vrksIIR_32f,
      vrksIIRFree_32f);
  IirCase<ComplexFloat32, ComplexFloat32>(
      "vrksIIR_32fc", order, Order,
      [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc_32fc(s, t, n, nullptr); }, vrksIIR_32fc,
      vrksIIRFree_32fc);
  IirCase<ComplexFloat32, ComplexFloat32>(
      "vrksIIR_BiQuad_32fc", bq, Sections,
      [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc_BiQuad_32fc(s, t, n, nullptr); },
      vrksIIR_32fc, vrksIIRFree_32fc);
  IirCase<Float64, Float64>(
      "vrksIIR_64f", order, Order,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc_64f(s, t, n, nullptr); }, vrksIIR_64f,
      vrksIIRFree_64f);
  IirCase<Float64, Float64>(
      "vrksIIR_BiQuad_64f", bq, Sections,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc_BiQuad_64f(s, t, n, nullptr); }, vrksIIR_64f,
      vrksIIRFree_64f);
  IirCase<ComplexFloat64, ComplexFloat64>(
      "vrksIIR_64fc", order, Order,
      [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc_64fc(s, t, n, nullptr); }, vrksIIR_64fc,
      vrksIIRFree_64fc);
  IirCase<ComplexFloat64, ComplexFloat64>(
      "vrksIIR_BiQuad_64fc", bq, Sections,
      [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc_BiQuad_64fc(s, t, n, nullptr); },
      vrksIIR_64fc, vrksIIRFree_64fc);
  IirCase<Float32, Int16>(
      "vrksIIR32f_16s", order, Order,
      [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc32f_16s(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32f_16s_Sfs(x, y, n, s, SF); }, vrksIIRFree32f_16s);
  IirCase<Float32, Int16>(
      "vrksIIR32f_BiQuad_16s", bq, Sections,
      [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc32f_BiQuad_16s(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32f_16s_Sfs(x, y, n, s, SF); }, vrksIIRFree32f_16s);
  IirCase<ComplexFloat32, ComplexInt16>(
      "vrksIIR32fc_16sc", order, Order,
      [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32fc_16sc(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32fc_16sc_Sfs(x, y, n, s, SF); }, vrksIIRFree32fc_16sc);
  IirCase<ComplexFloat32, ComplexInt16>(
      "vrksIIR32fc_BiQuad_16sc", bq, Sections,
      [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32fc_BiQuad_16sc(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32fc_16sc_Sfs(x, y, n, s, SF); }, vrksIIRFree32fc_16sc);
  IirCase<Int32, Int16>(
      "vrksIIR32s_16s", order, Order,
      [](S** s, const Int32* t, int n) { return vrksIIRInitAlloc32s_16s(s, t, n, TapsFactor, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32s_16s_Sfs(x, y, n, s, SF); }, vrksIIRFree32s_16s);
  IirCase<Int32, Int16>(
      "vrksIIR32s_BiQuad_16s", bq, Sections,
      [](S** s, const Int32* t, int n) { return vrksIIRInitAlloc32s_BiQuad_16s(s, t, n, TapsFactor, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32s_16s_Sfs(x, y, n, s, SF); }, vrksIIRFree32s_16s);
  IirCase<Float32, Int16>(
      "vrksIIR32s_16s32f", order, Order,
      [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc32s_16s32f(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32s_16s_Sfs(x, y, n, s, SF); }, vrksIIRFree32s_16s);
  IirCase<Float32, Int16>(
      "vrksIIR32s_BiQuad_16s32f", bq, Sections,
      [](S** s, const Float32* t, int n) { return vrksIIRInitAlloc32s_BiQuad_16s32f(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32s_16s_Sfs(x, y, n, s, SF); }, vrksIIRFree32s_16s);
  IirCase<ComplexInt32, ComplexInt16>(
      "vrksIIR32sc_16sc", order, Order,
      [](S** s, const ComplexInt32* t, int n) { return vrksIIRInitAlloc32sc_16sc(s, t, n, TapsFactor, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32sc_16sc_Sfs(x, y, n, s, SF); }, vrksIIRFree32sc_16sc);
  IirCase<ComplexInt32, ComplexInt16>(
      "vrksIIR32sc_BiQuad_16sc", bq, Sections,
      [](S** s, const ComplexInt32* t, int n) {
        return vrksIIRInitAlloc32sc_BiQuad_16sc(s, t, n, TapsFactor, nullptr);
      },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32sc_16sc_Sfs(x, y, n, s, SF); }, vrksIIRFree32sc_16sc);
  IirCase<ComplexFloat32, ComplexInt16>(
      "vrksIIR32sc_16sc32fc", order, Order,
      [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32sc_16sc32fc(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32sc_16sc_Sfs(x, y, n, s, SF); }, vrksIIRFree32sc_16sc);
  IirCase<ComplexFloat32, ComplexInt16>(
      "vrksIIR32sc_BiQuad_16sc32fc", bq, Sections,
      [](S** s, const ComplexFloat32* t, int n) { return vrksIIRInitAlloc32sc_BiQuad_16sc32fc(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR32sc_16sc_Sfs(x, y, n, s, SF); }, vrksIIRFree32sc_16sc);
  IirCase<Float64, Int16>(
      "vrksIIR64f_16s", order, Order,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_16s(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64f_16s_Sfs(x, y, n, s, SF); }, vrksIIRFree64f_16s);
  IirCase<Float64, Int16>(
      "vrksIIR64f_BiQuad_16s", bq, Sections,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_BiQuad_16s(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64f_16s_Sfs(x, y, n, s, SF); }, vrksIIRFree64f_16s);
  IirCase<Float64, Float32>(
      "vrksIIR64f_32f", order, Order,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_32f(s, t, n, nullptr); }, vrksIIR64f_32f,
      vrksIIRFree64f_32f);
  IirCase<Float64, Float32>(
      "vrksIIR64f_BiQuad_32f", bq, Sections,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_BiQuad_32f(s, t, n, nullptr); }, vrksIIR64f_32f,
      vrksIIRFree64f_32f);
  IirCase<Float64, Int32>(
      "vrksIIR64f_32s", order, Order,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_32s(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64f_32s_Sfs(x, y, n, s, SF); }, vrksIIRFree64f_32s);
  IirCase<Float64, Int32>(
      "vrksIIR64f_BiQuad_32s", bq, Sections,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_BiQuad_32s(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64f_32s_Sfs(x, y, n, s, SF); }, vrksIIRFree64f_32s);
  IirCase<ComplexFloat64, ComplexInt16>(
      "vrksIIR64fc_16sc", order, Order,
      [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_16sc(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64fc_16sc_Sfs(x, y, n, s, SF); }, vrksIIRFree64fc_16sc);
  IirCase<ComplexFloat64, ComplexInt16>(
      "vrksIIR64fc_BiQuad_16sc", bq, Sections,
      [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_BiQuad_16sc(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64fc_16sc_Sfs(x, y, n, s, SF); }, vrksIIRFree64fc_16sc);
  IirCase<ComplexFloat64, ComplexFloat32>(
      "vrksIIR64fc_32fc", order, Order,
      [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_32fc(s, t, n, nullptr); },
      vrksIIR64fc_32fc, vrksIIRFree64fc_32fc);
  IirCase<ComplexFloat64, ComplexFloat32>(
      "vrksIIR64fc_BiQuad_32fc", bq, Sections,
      [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_BiQuad_32fc(s, t, n, nullptr); },
      vrksIIR64fc_32fc, vrksIIRFree64fc_32fc);
  IirCase<ComplexFloat64, ComplexInt32>(
      "vrksIIR64fc_32sc", order, Order,
      [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_32sc(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64fc_32sc_Sfs(x, y, n, s, SF); }, vrksIIRFree64fc_32sc);
  IirCase<ComplexFloat64, ComplexInt32>(
      "vrksIIR64fc_BiQuad_32sc", bq, Sections,
      [](S** s, const ComplexFloat64* t, int n) { return vrksIIRInitAlloc64fc_BiQuad_32sc(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64fc_32sc_Sfs(x, y, n, s, SF); }, vrksIIRFree64fc_32sc);
  IirCase<Float64, Int32>(
      "vrksIIR64f_BiQuad_DF1_32s", bq, Sections,
      [](S** s, const Float64* t, int n) { return vrksIIRInitAlloc64f_BiQuad_DF1_32s(s, t, n, nullptr); },
      [](auto* x, auto* y, int n, S* s) { return vrksIIR64f_32s_Sfs(x, y, n, s, SF); }, vrksIIRFree64f_32s);
}

}  // namespace

int main(int argc, char** argv) {
  Timing = argc > 1 && std::strcmp(argv[1], "--time") == 0;
  if (Timing && argc > 2) Only = argv[2];
#include "exports.inc"
  if (!Timing) StateCases();
}

// Fourier, DCT, Hilbert and Goertzel transforms. A context of each kind is sized, built by Init in exactly the
// queried bytes at any address (the set-up buffer released as soon as Init returns) or by InitAlloc with a failing
// allocation, then serves a sequence of transforms in place and not, with a null work buffer or one of exactly the
// queried size, is perhaps rebuilt in the same memory, and is released. Orders and lengths also take the values that
// must be refused (negative, INT_MIN, INT_MAX, the ends of each limit), and are otherwise kept small (FFT orders up to
// the first four-step ones, a few thousand points elsewhere), so that an input runs in milliseconds.
#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <string_view>

#include "fuzz/driver.h"

namespace vrks::fuzz {
namespace {

/// An array of a transform, of any element type, with what is needed to compare two of them.
struct Array {
  // Stays null for parameters that are not data and for an output that lies on an input, since
  // those own no array.
  unsigned char* data = nullptr;
  size_t count = 0;
  // Zero marks an entry that owns nothing. Apply tests this before it copies or compares, so an
  // aliased output is checked through the entry of its source.
  size_t bytes = 0;
  // The address of typeTag<T>, which serves as the identity of the element type.
  const void* type = nullptr;
  // Set to SameElements<T> when the array is made, so that Apply can compare outputs after the
  // element type has been erased.
  bool (*same)(const void*, const void*, size_t) = nullptr;
  // Keeps the Buffer<T> behind `data` alive. A shared_ptr<void> remembers how to destroy what it
  // was made from, so copies of an Array may be handed about freely.
  std::shared_ptr<void> owner;
};

// Only the address matters, not the value: each T gives its own variable, so two equal addresses
// mean the same element type.
template <class T>
inline constexpr char typeTag = 0;

/// Equal elements, where two NaNs are equal whatever their bits.
template <class T>
bool SameElements(const void* a, const void* b, size_t count) {
  // An element made of several floating-point parts is compared part by part, so that a NaN in one
  // part does not excuse a difference in another.
  if constexpr (std::is_floating_point_v<Part<T>>) {
    const auto* x = static_cast<const Part<T>*>(a);
    const auto* y = static_cast<const Part<T>*>(b);
    const size_t parts = count * sizeof(T) / sizeof(Part<T>);
    for (size_t i = 0; i < parts; ++i) {
      // A value differs from itself only when it is a NaN, so this skips the parts that are NaN on
      // both sides. A NaN on one side alone goes on to the memcmp and fails.
      if (x[i] != x[i] && y[i] != y[i]) continue;
      // Bits are compared, not values: +0 and -0 count as different here although == would take
      // them as equal.
      if (std::memcmp(x + i, y + i, sizeof(Part<T>)) != 0) return false;
    }
    return true;
  } else {
    // Elements without floating-point parts have no NaN to excuse, so the plain bytes decide.
    return std::memcmp(a, b, count * sizeof(T)) == 0;
  }
}

// Makes a typed buffer of exactly `count` elements and hides its type. What is needed later, the
// comparison and the type tag, is recorded here because T is known only at this point.
template <class T>
Array MakeArray(Input& in, size_t count) {
  auto buffer = std::make_shared<Buffer<T>>(in, count);
  return {
      reinterpret_cast<unsigned char*>(buffer->Get()), count, count * sizeof(T), &typeTag<T>, SameElements<T>, buffer};
}

/// What a transform step needs to know of the context it runs on.
struct Shape {
  // Transform length, not order: an FFT context of order 3 has 8 points here. Apply sizes the data
  // arrays from it.
  long long points = 0;
  int workBytes = 0;        ///< What GetBufSize reported.
  int queryWorkBytes = 0;   ///< What the size query reported, which is also enough; 0 where there is none.
  bool splitApart = false;  ///< Whether one split array may be in place while the other is not.
  bool compare = false;     ///< Whether in-place and out-of-place calls, with any work buffer, agree bit for bit.
  bool refused = false;     ///< The context is released or of another kind: every call must say so.
  bool partialOnNoMemory = false;  ///< A failed allocation may come after the destination was written.
};

/// How many elements a data array holds: N, or a CCS spectrum of 2·floor(N/2) + 2.
enum Count { N, Ccs };

// A plain UInt8* is the work buffer and so not data. Apply tells the roles of the parameters apart
// by type alone, so a transform with UInt8 output could not be run through it.
template <class A>
constexpr bool IsData = ElementPointer<A> && !std::is_same_v<A, UInt8*>;

/// One call of `function` on `spec`: data arrays of exactly `counts`, outputs perhaps on their inputs, the scale
/// factor from the edges of int, a null, exact or query-sized work buffer; then the checks.
template <class... A>
void Apply(Input& in, const char* name, StatusCode(VRKS_CALL* function)(A...), const void* spec, const Shape& shape,
           std::span<const Count> counts) {
  // The tables below have one entry for each parameter of the function, and all share the
  // parameter's index.
  constexpr size_t arity = sizeof...(A);
  constexpr std::array<bool, arity> data{IsData<A>...};
  // A data pointer to non-const counts as an output. For an in-place function this is its single
  // array, or its two split ones, which then have no input beside them.
  constexpr std::array<bool, arity> output{(IsData<A> && !std::is_const_v<std::remove_pointer_t<A>>)...};
  std::array<size_t, arity> count{};
  std::array<int, arity> partner{};
  // -1 means that the parameter has storage of its own; otherwise the entry is the index of the
  // input that the output lies on.
  partner.fill(-1);
  for (size_t i = 0, k = 0; i < arity; ++i) {
    // `k` moves on only at data parameters, so `counts` lists the data arrays in parameter order
    // and needs an entry for each of them.
    if (!data[i]) continue;
    // At least one element, so that no array is empty even if a context reports no points.
    const long long n = shape.points < 1 ? 1 : shape.points;
    // With 7 points an N array has 7 elements and a Ccs array 2·3 + 2 = 8; with 8 points they have
    // 8 and 10.
    count[i] = size_t(counts[k++] == Ccs ? 2 * (n / 2) + 2 : n);
  }
  // The m-th output may lie on the m-th input.
  const unsigned alias = in.Below(4);
  std::array<const void*, arity> type{};
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((type[I] = IsData<A> ? &typeTag<std::remove_cv_t<std::remove_pointer_t<A>>> : nullptr), ...);
  }
  (std::index_sequence_for<A...>{});
  // 0 keeps the arrays apart. 1 lets each pair be drawn separately where the shape allows split
  // arrays to differ. The other values put each output of matching type on its input.
  if (alias != 0) {
    // Parameter indices of the inputs and outputs, each list in parameter order, so that entry m
    // of one belongs to entry m of the other: real part with real part, imaginary with imaginary.
    int inputs[arity], outputs[arity], nIn = 0, nOut = 0;
    for (size_t i = 0; i < arity; ++i) {
      if (data[i]) (output[i] ? outputs[nOut++] : inputs[nIn++]) = int(i);
    }
    // An in-place function has outputs but no inputs, so the counts differ and nothing is paired.
    if (nIn == nOut) {
      for (int m = 0; m < nIn; ++m) {
        // Sharing memory makes sense only for one element type. A transform from real to complex
        // elements, or from 16 to 32 bits, therefore stays out of place.
        if (type[size_t(inputs[m])] != type[size_t(outputs[m])]) continue;
        // Apart: each array by itself; otherwise all together.
        if (shape.splitApart && alias == 1 && in.Below(2) == 0) continue;
        partner[size_t(outputs[m])] = inputs[m];
      }
    }
  }
  // A shared array must hold the longer of its two uses. For 8 real points turned into a CCS
  // spectrum, the input needs 8 elements and the output 10, so the one array gets 10.
  for (size_t i = 0; i < arity; ++i) {
    if (partner[i] >= 0) count[size_t(partner[i])] = std::max(count[size_t(partner[i])], count[i]);
  }

  // The arguments, drawn in the order of the parameters.
  std::array<Array, arity> arrays;
  // Declared outside the lambda that fills it, because the buffer must live until the function has
  // been called.
  std::unique_ptr<Buffer<UInt8>> work;
  const int sf = in.Value<int>();
  // 0 passes a null work buffer, 1 one of the size the context reported, 2 one of the size the
  // query reported. Choice 2 falls back to the context's size where the query gave nothing above
  // zero.
  const unsigned workChoice = in.Below(3);
  const int workBytes = workChoice == 2 && shape.queryWorkBytes > 0 ? shape.queryWorkBytes : shape.workBytes;
  // Builds one argument from its type: data array, work buffer, scale factor, and anything else is
  // taken to be the context. A transform with a second int parameter would get the scale factor in
  // both.
  const auto argument = [&]<class P>(size_t i) -> P {
    if constexpr (IsData<P>) {
      using T = std::remove_cv_t<std::remove_pointer_t<P>>;
      // The input's array must exist by now, which relies on sources standing before destinations
      // in the parameter list.
      if (partner[i] >= 0) return reinterpret_cast<P>(arrays[size_t(partner[i])].data);
      // count[i] may already have been raised to fit an output that will lie on this array.
      arrays[i] = MakeArray<T>(in, count[i]);
      return reinterpret_cast<P>(arrays[i].data);
    } else if constexpr (std::is_same_v<P, UInt8*>) {
      if (workChoice == 0) return nullptr;
      work = std::make_unique<Buffer<UInt8>>(in, size_t(workBytes));
      return work->Get();
    } else if constexpr (std::is_same_v<P, int>) {
      return sf;
    } else {
      // The context travels as const void* and gets its real type back here. The cast does not
      // check the kind, which is what lets a foreign context be passed on purpose.
      return reinterpret_cast<P>(const_cast<void*>(spec));
    }
  };
  // The braces matter: initialisers in a braced list are evaluated from left to right, while
  // function arguments have no fixed order. Without them the fuzz input would be consumed in an
  // unspecified order, and an output could look for its input's array before it was made.
  std::tuple<A...> args = [&]<size_t... I>(std::index_sequence<I...>) {
    return std::tuple<A...>{argument.template operator()<A>(I)...};
  }
  (std::index_sequence_for<A...>{});

  // What the arrays held, to see that an error or a source is left as it was, and to repeat the call.
  std::array<std::vector<unsigned char>, arity> before;
  // Only arrays that own memory are saved. For an aliased output the snapshot stays empty, and its
  // source's snapshot holds the contents from before the call.
  for (size_t i = 0; i < arity; ++i) {
    if (arrays[i].bytes != 0) before[i].assign(arrays[i].data, arrays[i].data + arrays[i].bytes);
  }

  // Read just before the call, so the difference afterwards belongs to this call alone.
  const int live = test::core.liveBlocks;
  // A failing allocation is tried only with a null work buffer, as that is when the function has
  // to get its scratch memory itself.
  const bool failing = workChoice == 0 && in.Below(8) == 0;
  if (failing) test::FailAllocation(1);
  const int failingRequest = test::core.failingRequest;
  const StatusCode status = std::apply(function, args);
  // Arming a failure is not enough: the function may succeed without asking for memory at all. The
  // failure counts only if the request number was reached.
  const bool failed = failing && test::core.requests >= failingRequest;
  // Disarmed at once, so that the buffers and the repeated call below do not run into it.
  test::core.failingRequest = 0;
  if (test::core.liveBlocks != live) Finding(name, "a block left behind", test::core.liveBlocks - live);
  // This also holds where other arguments are unusual, such as a null work buffer: a wrong context
  // kind must be the answer given.
  if (shape.refused && status != StatusWrongContextKind) Finding(name, "a released or foreign context used", status);
  // Errors are negative, so a warning, which is positive, would not do for a failed allocation.
  if (failed && status >= 0) Finding(name, "a failed allocation not reported", status);
  for (size_t i = 0; i < arity; ++i) {
    const bool changed = arrays[i].bytes != 0 && std::memcmp(before[i].data(), arrays[i].data, arrays[i].bytes) != 0;
    // A call that fails must leave its arrays untouched. The one exception is a lack of memory in
    // a kind whose shape says that it writes before it allocates.
    if (changed && status < 0 && !(status == StatusNoMemory && shape.partialOnNoMemory)) {
      Finding(name, "an error after output", status);
    }
    // A const input must survive the call unless some output was laid on it; `partner` holds the
    // index of each input used that way.
    if (changed && data[i] && !output[i] && !std::count(partner.begin(), partner.end(), int(i))) {
      Finding(name, "a source written", status);
    }
  }
  // Only a plain success is repeated. After an error there is no output to compare, and a warning
  // is left out as well.
  if (!shape.compare || status != StatusOk) return;

  // The same call out of place, with the other kind of work buffer, at other addresses: the same bits.
  std::array<Array, arity> again;
  std::unique_ptr<Buffer<UInt8>> otherWork;
  // A copy keeps the context and the scale factor. The arrays and the work buffer are then
  // replaced.
  std::tuple<A...> otherArgs = args;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          using P = std::tuple_element_t<I, std::tuple<A...>>;
          if constexpr (IsData<P>) {
            using T = std::remove_cv_t<std::remove_pointer_t<P>>;
            // New memory for each data parameter, aliased outputs included, which is what turns an
            // in-place call into one out of place. A function with only in-place arrays still
            // works in place here, on a copy of its original contents.
            again[I] = MakeArray<T>(in, count[I]);
            // An output that lay on its input starts anew; every other array as the first call found it.
            if (partner[I] < 0 && again[I].bytes != 0) std::memcpy(again[I].data, before[I].data(), again[I].bytes);
            std::get<I>(otherArgs) = reinterpret_cast<P>(again[I].data);
          } else if constexpr (std::is_same_v<P, UInt8*>) {
            // The work buffer is switched: null the first time means a supplied one now, and a
            // supplied one means null now. One repeat thus checks both the placement and the
            // source of the scratch memory.
            if (workChoice == 0) {
              otherWork = std::make_unique<Buffer<UInt8>>(in, size_t(shape.workBytes));
              std::get<I>(otherArgs) = otherWork->Get();
            } else {
              std::get<I>(otherArgs) = nullptr;
            }
          }
        }(),
        ...);
  }
  (std::index_sequence_for<A...>{});
  // No failure is armed here and the context is the same, so the status has to be the same too.
  const StatusCode repeated = std::apply(function, otherArgs);
  if (repeated != status) Finding(name, "a status that depends on the buffers", repeated);
  for (size_t i = 0; i < arity; ++i) {
    if (!output[i]) continue;
    // The result of an aliased output lies in the array of its input, since its own entry holds no
    // data.
    const unsigned char* first = partner[i] >= 0 ? arrays[size_t(partner[i])].data : arrays[i].data;
    // Compares the output's own count and not the size of the shared array. For 8 points from CCS
    // to real, the shared array has 10 elements but only the 8 of the output are compared.
    if (!again[i].same(first, again[i].data, count[i])) Finding(name, "in place or buffered differs", status);
  }
}

using StepFunction = void (*)(Input& in, const char* name, const void* spec, const Shape& shape);
// A transform with its signature hidden: `run` rebuilds the typed call, so kinds with very
// different functions can share one table type.
struct Step {
  const char* name;
  StepFunction run;
};

// The function is a template argument and not a parameter, so each transform gets its own RunStep
// with the one signature that StepFunction needs.
template <auto function, Count... counts>
void RunStep(Input& in, const char* name, const void* spec, const Shape& shape) {
  // The number of entries must match the number of data pointers of `function`. Apply walks this
  // list without a bounds check.
  constexpr Count list[] = {counts...};
  Apply(in, name, function, spec, shape, list);
}

// The name is taken from the same token as the function, so findings report the full name even
// where FFT_REAL or DFT_REAL pasted it together.
#define STEP(function, ...) \
  Step { #function, RunStep < function, __VA_ARGS__> }

/// A kind of context, behind adapters of one signature.
struct Kind {
  const char* name;
  int group;     ///< Kinds of one group refuse each other's contexts.
  bool byOrder;  ///< Sized by an order, N = 2^order; otherwise by N.
  int largest;   ///< The largest order or N that is built here.
  // Null where the library offers no building in the caller's memory. In the tables below it is
  // null exactly where `init` is, and Life relies on that when it builds a context again.
  StatusCode (*getSize)(int n, int flag, int hint, int* spec, int* init, int* work);
  StatusCode (*init)(void** context, int n, int flag, int hint, UInt8* specMem, UInt8* initBuf);
  // Present in each kind, as the only way to build those without `init`.
  StatusCode (*initAlloc)(void** context, int n, int flag, int hint);
  StatusCode (*release)(void* context);
  // Null for the Hilbert kinds; callers test it before use.
  StatusCode (*getBufSize)(const void* context, int* bytes);
  bool splitApart;
  bool compare;
  std::span<const Step> steps;
};

// Expands to the five function pointers of Kind, in the order of its members from getSize to
// getBufSize. Lambdas without captures convert to plain function pointers, and the casts restore
// the context type that Kind hides.
#define FFT_LIFE(K)                                                                                 \
  [](int n, int f, int h, int* s, int* i, int* w) { return vrksFFTGetSize_##K(n, f, h, s, i, w); }, \
      [](void** c, int n, int f, int h, UInt8* m, UInt8* b) {                                       \
        return vrksFFTInit_##K(reinterpret_cast<FFTContext_##K**>(c), n, f, h, m, b);               \
      },                                                                                            \
      [](void** c, int n, int f, int h) {                                                           \
        return vrksFFTInitAlloc_##K(reinterpret_cast<FFTContext_##K**>(c), n, f, h);                \
      },                                                                                            \
      [](void* c) { return vrksFFTFree_##K(static_cast<FFTContext_##K*>(c)); },                     \
      [](const void* c, int* b) { return vrksFFTGetBufSize_##K(static_cast<const FFTContext_##K*>(c), b); }

// DFT Init takes the caller's memory as the context and returns no pointer, so the adapter stores
// the address itself, and only on success. The release adapter rounds up to 64: address 4104
// becomes 4160, while 4096 stays. Where rounding moves the address, the unrounded one is tried
// first and must be refused.
#define DFT_LIFE(K)                                                                                        \
  [](int n, int f, int h, int* s, int* i, int* w) { return vrksDFTGetSize_##K(n, f, h, s, i, w); },        \
      [](void** c, int n, int f, int h, UInt8* m, UInt8* b) {                                              \
        const StatusCode status = vrksDFTInit_##K(n, f, h, reinterpret_cast<DFTContext_##K*>(m), b);       \
        if (status >= 0) *c = m;                                                                           \
        return status;                                                                                     \
      },                                                                                                   \
      [](void** c, int n, int f, int h) {                                                                  \
        return vrksDFTInitAlloc_##K(reinterpret_cast<DFTContext_##K**>(c), n, f, h);                       \
      },                                                                                                   \
      [](void* c) {                                                                                        \
        /* Free takes the context's address, the memory of Init rounded up, and refuses any other. */      \
        const auto at = reinterpret_cast<uintptr_t>(c), aligned = (at + 63) / 64 * 64;                     \
        if (at != aligned && vrksDFTFree_##K(static_cast<DFTContext_##K*>(c)) != StatusWrongContextKind) { \
          Finding("vrksDFTFree_" #K, "a context taken off its boundary", 0);                               \
        }                                                                                                  \
        return vrksDFTFree_##K(reinterpret_cast<DFTContext_##K*>(aligned));                                \
      },                                                                                                   \
      [](const void* c, int* b) { return vrksDFTGetBufSize_##K(static_cast<const DFTContext_##K*>(c), b); }

// The two nulls make Life use InitAlloc alone. The three 16-bit kinds share one context type, so
// only a check at run time can tell them apart.
#define DFT16_LIFE(K)                                                               \
  nullptr, nullptr,                                                                 \
      [](void** c, int n, int f, int h) {                                           \
        return vrksDFTInitAlloc_##K(reinterpret_cast<DFTContext16s**>(c), n, f, h); \
      },                                                                            \
      [](void* c) { return vrksDFTFree_##K(static_cast<DFTContext16s*>(c)); },      \
      [](const void* c, int* b) { return vrksDFTGetBufSize_##K(static_cast<const DFTContext16s*>(c), b); }

// Built by InitAlloc only, as the two nulls say. The context type differs by K, but both kinds are
// in one group and are tried on each other's contexts.
#define OUTORD_LIFE(K)                                                                           \
  nullptr, nullptr,                                                                              \
      [](void** c, int n, int f, int h) {                                                        \
        return vrksDFTOutOrdInitAlloc_##K(reinterpret_cast<DFTOutOrdContext_##K**>(c), n, f, h); \
      },                                                                                         \
      [](void* c) { return vrksDFTOutOrdFree_##K(static_cast<DFTOutOrdContext_##K*>(c)); },      \
      [](const void* c, int* b) {                                                                \
        return vrksDFTOutOrdGetBufSize_##K(static_cast<const DFTOutOrdContext_##K*>(c), b);      \
      }

// The flag is dropped, since these functions take only a length and a hint. Forward and inverse
// share the context type C, and so do 32f and 64f, so passing the wrong one compiles and must be
// refused at run time.
#define DCT_LIFE(D, T, C)                                                                                    \
  [](int n, int, int h, int* s, int* i, int* w) { return vrksDCT##D##GetSize_##T(n, h, s, i, w); },          \
      [](void** c, int n, int, int h, UInt8* m, UInt8* b) {                                                  \
        return vrksDCT##D##Init_##T(reinterpret_cast<C**>(c), n, h, m, b);                                   \
      },                                                                                                     \
      [](void** c, int n, int, int h) { return vrksDCT##D##InitAlloc_##T(reinterpret_cast<C**>(c), n, h); }, \
      [](void* c) { return vrksDCT##D##Free_##T(static_cast<C*>(c)); },                                      \
      [](const void* c, int* b) { return vrksDCT##D##GetBufSize_##T(static_cast<const C*>(c), b); }

// Neither flag nor work size exists here. The closing null is getBufSize, which makes BufSize
// report 0 for these kinds.
#define HILBERT_LIFE(K)                                                               \
  nullptr, nullptr,                                                                   \
      [](void** c, int n, int, int h) {                                               \
        return vrksHilbertInitAlloc_##K(reinterpret_cast<HilbertContext**>(c), n, h); \
      },                                                                              \
      [](void* c) { return vrksHilbertFree_##K(static_cast<HilbertContext*>(c)); }, nullptr

// The transforms of each kind, with the count of each of their data arrays.
constexpr Step fft32fc[] = {STEP(vrksFFTFwd_CToC_32fc, N, N), STEP(vrksFFTFwd_CToC_32fc_I, N),
                            STEP(vrksFFTInv_CToC_32fc, N, N), STEP(vrksFFTInv_CToC_32fc_I, N)};
// Split data: the out-of-place functions have four arrays, two sources and two destinations, and
// the in-place ones two.
constexpr Step fft32f[] = {STEP(vrksFFTFwd_CToC_32f, N, N, N, N), STEP(vrksFFTFwd_CToC_32f_I, N, N),
                           STEP(vrksFFTInv_CToC_32f, N, N, N, N), STEP(vrksFFTInv_CToC_32f_I, N, N)};
constexpr Step fft64fc[] = {STEP(vrksFFTFwd_CToC_64fc, N, N), STEP(vrksFFTFwd_CToC_64fc_I, N),
                            STEP(vrksFFTInv_CToC_64fc, N, N), STEP(vrksFFTInv_CToC_64fc_I, N)};
constexpr Step fft64f[] = {STEP(vrksFFTFwd_CToC_64f, N, N, N, N), STEP(vrksFFTFwd_CToC_64f_I, N, N),
                           STEP(vrksFFTInv_CToC_64f, N, N, N, N), STEP(vrksFFTInv_CToC_64f_I, N, N)};
// S and IS are the suffixes of the out-of-place and in-place names. An in-place CCS array is Ccs
// in both directions, because the one array must hold the longer spectrum: 10 elements for 8
// points. Pack and Perm fit a spectrum into N elements.
#define FFT_REAL(T, S, IS)                                                                                             \
  STEP(vrksFFTFwd_RToCCS_##T##S, N, Ccs), STEP(vrksFFTFwd_RToCCS_##T##IS, Ccs), STEP(vrksFFTFwd_RToPack_##T##S, N, N), \
      STEP(vrksFFTFwd_RToPack_##T##IS, N), STEP(vrksFFTFwd_RToPerm_##T##S, N, N), STEP(vrksFFTFwd_RToPerm_##T##IS, N), \
      STEP(vrksFFTInv_CCSToR_##T##S, Ccs, N), STEP(vrksFFTInv_CCSToR_##T##IS, Ccs),                                    \
      STEP(vrksFFTInv_PackToR_##T##S, N, N), STEP(vrksFFTInv_PackToR_##T##IS, N),                                      \
      STEP(vrksFFTInv_PermToR_##T##S, N, N), STEP(vrksFFTInv_PermToR_##T##IS, N)
// The empty second argument pastes nothing, which gives names such as vrksFFTFwd_RToCCS_32f,
// without a scale factor.
constexpr Step fftR32f[] = {FFT_REAL(32f, , _I)};
constexpr Step fftR64f[] = {FFT_REAL(64f, , _I)};
constexpr Step fft16sc[] = {STEP(vrksFFTFwd_CToC_16sc_Sfs, N, N), STEP(vrksFFTFwd_CToC_16sc_ISfs, N),
                            STEP(vrksFFTInv_CToC_16sc_Sfs, N, N), STEP(vrksFFTInv_CToC_16sc_ISfs, N)};
constexpr Step fft16s[] = {STEP(vrksFFTFwd_CToC_16s_Sfs, N, N, N, N), STEP(vrksFFTFwd_CToC_16s_ISfs, N, N),
                           STEP(vrksFFTInv_CToC_16s_Sfs, N, N, N, N), STEP(vrksFFTInv_CToC_16s_ISfs, N, N)};
constexpr Step fft32sc[] = {STEP(vrksFFTFwd_CToC_32sc_Sfs, N, N), STEP(vrksFFTFwd_CToC_32sc_ISfs, N),
                            STEP(vrksFFTInv_CToC_32sc_Sfs, N, N), STEP(vrksFFTInv_CToC_32sc_ISfs, N)};
constexpr Step fft32s[] = {STEP(vrksFFTFwd_CToC_32s_Sfs, N, N, N, N), STEP(vrksFFTFwd_CToC_32s_ISfs, N, N),
                           STEP(vrksFFTInv_CToC_32s_Sfs, N, N, N, N), STEP(vrksFFTInv_CToC_32s_ISfs, N, N)};
constexpr Step fftR16s[] = {FFT_REAL(16s, _Sfs, _ISfs)};
constexpr Step fftR32s[] = {FFT_REAL(32s, _Sfs, _ISfs)};
// Samples and spectrum have different element types, so there is no in-place form, and Apply does
// not lay one on the other.
constexpr Step fftR16s32s[] = {STEP(vrksFFTFwd_RToCCS_16s32s_Sfs, N, Ccs), STEP(vrksFFTInv_CCSToR_32s16s_Sfs, Ccs, N)};

constexpr Step dft32fc[] = {STEP(vrksDFTFwd_CToC_32fc, N, N), STEP(vrksDFTInv_CToC_32fc, N, N)};
constexpr Step dft32f[] = {STEP(vrksDFTFwd_CToC_32f, N, N, N, N), STEP(vrksDFTInv_CToC_32f, N, N, N, N)};
constexpr Step dft64fc[] = {STEP(vrksDFTFwd_CToC_64fc, N, N), STEP(vrksDFTInv_CToC_64fc, N, N)};
constexpr Step dft64f[] = {STEP(vrksDFTFwd_CToC_64f, N, N, N, N), STEP(vrksDFTInv_CToC_64f, N, N, N, N)};
// These have no separate in-place functions. In-place calls arise only when Apply lays the output
// on the input.
#define DFT_REAL(T, S)                                                              \
  STEP(vrksDFTFwd_RToCCS_##T##S, N, Ccs), STEP(vrksDFTInv_CCSToR_##T##S, Ccs, N),   \
      STEP(vrksDFTFwd_RToPack_##T##S, N, N), STEP(vrksDFTInv_PackToR_##T##S, N, N), \
      STEP(vrksDFTFwd_RToPerm_##T##S, N, N), STEP(vrksDFTInv_PermToR_##T##S, N, N)
constexpr Step dftR32f[] = {DFT_REAL(32f, )};
constexpr Step dftR64f[] = {DFT_REAL(64f, )};
constexpr Step dft16sc[] = {STEP(vrksDFTFwd_CToC_16sc_Sfs, N, N), STEP(vrksDFTInv_CToC_16sc_Sfs, N, N)};
constexpr Step dft16s[] = {STEP(vrksDFTFwd_CToC_16s_Sfs, N, N, N, N), STEP(vrksDFTInv_CToC_16s_Sfs, N, N, N, N)};
constexpr Step dftR16s[] = {DFT_REAL(16s, _Sfs)};
constexpr Step outOrd32fc[] = {STEP(vrksDFTOutOrdFwd_CToC_32fc, N, N), STEP(vrksDFTOutOrdInv_CToC_32fc, N, N)};
constexpr Step outOrd64fc[] = {STEP(vrksDFTOutOrdFwd_CToC_64fc, N, N), STEP(vrksDFTOutOrdInv_CToC_64fc, N, N)};

// Each direction is a kind of its own, because a DCT context is built for one direction. RunSteps
// also tries the other direction on it and expects a refusal.
constexpr Step dctFwd16s[] = {STEP(vrksDCTFwd_16s_Sfs, N, N), STEP(vrksDCTFwd_16s_ISfs, N)};
constexpr Step dctInv16s[] = {STEP(vrksDCTInv_16s_Sfs, N, N), STEP(vrksDCTInv_16s_ISfs, N)};
constexpr Step dctFwd32f[] = {STEP(vrksDCTFwd_32f, N, N), STEP(vrksDCTFwd_32f_I, N)};
constexpr Step dctInv32f[] = {STEP(vrksDCTInv_32f, N, N), STEP(vrksDCTInv_32f_I, N)};
constexpr Step dctFwd64f[] = {STEP(vrksDCTFwd_64f, N, N), STEP(vrksDCTFwd_64f_I, N)};
constexpr Step dctInv64f[] = {STEP(vrksDCTInv_64f, N, N), STEP(vrksDCTInv_64f_I, N)};
// Real elements in and complex ones out, N of each. The types differ, so Apply keeps the arrays
// apart.
constexpr Step hilbert32f[] = {STEP(vrksHilbert_32f32fc, N, N)};
constexpr Step hilbert16s32fc[] = {STEP(vrksHilbert_16s32fc, N, N)};
constexpr Step hilbert16s16sc[] = {STEP(vrksHilbert_16s16sc_Sfs, N, N)};

// RunSteps passes a context only to other kinds of its own group.
enum Group { FFTGroup, DFTGroup, DFT16Group, OutOrdGroup, DCTGroup, HilbertGroup };
// The first is an order, the others are lengths: order 14 means 16384 points.
constexpr int fftOrders = 14, dftLength = 3000, dctLength = 2000, hilbertLength = 2000;

// The initialisers are positional: name, group, byOrder, largest, the five functions, splitApart,
// compare, steps. Only the FFT kinds let split arrays differ in placement. For the DCT and Hilbert
// kinds `compare` is false, so their calls are checked for status, leaks and stray writes but not
// repeated.
const Kind kinds[] = {
    {"FFT C_32fc", FFTGroup, true, fftOrders, FFT_LIFE(C_32fc), true, true, fft32fc},
    {"FFT C_32f", FFTGroup, true, fftOrders, FFT_LIFE(C_32f), true, true, fft32f},
    {"FFT R_32f", FFTGroup, true, fftOrders, FFT_LIFE(R_32f), true, true, fftR32f},
    {"FFT C_64fc", FFTGroup, true, fftOrders, FFT_LIFE(C_64fc), true, true, fft64fc},
    {"FFT C_64f", FFTGroup, true, fftOrders, FFT_LIFE(C_64f), true, true, fft64f},
    {"FFT R_64f", FFTGroup, true, fftOrders, FFT_LIFE(R_64f), true, true, fftR64f},
    {"FFT C_16sc", FFTGroup, true, fftOrders, FFT_LIFE(C_16sc), true, true, fft16sc},
    {"FFT C_16s", FFTGroup, true, fftOrders, FFT_LIFE(C_16s), true, true, fft16s},
    {"FFT R_16s", FFTGroup, true, fftOrders, FFT_LIFE(R_16s), true, true, fftR16s},
    {"FFT C_32sc", FFTGroup, true, fftOrders, FFT_LIFE(C_32sc), true, true, fft32sc},
    {"FFT C_32s", FFTGroup, true, fftOrders, FFT_LIFE(C_32s), true, true, fft32s},
    {"FFT R_32s", FFTGroup, true, fftOrders, FFT_LIFE(R_32s), true, true, fftR32s},
    {"FFT R_16s32s", FFTGroup, true, fftOrders, FFT_LIFE(R_16s32s), true, true, fftR16s32s},
    {"DFT C_32fc", DFTGroup, false, dftLength, DFT_LIFE(C_32fc), false, true, dft32fc},
    {"DFT C_32f", DFTGroup, false, dftLength, DFT_LIFE(C_32f), false, true, dft32f},
    {"DFT R_32f", DFTGroup, false, dftLength, DFT_LIFE(R_32f), false, true, dftR32f},
    {"DFT C_64fc", DFTGroup, false, dftLength, DFT_LIFE(C_64fc), false, true, dft64fc},
    {"DFT C_64f", DFTGroup, false, dftLength, DFT_LIFE(C_64f), false, true, dft64f},
    {"DFT R_64f", DFTGroup, false, dftLength, DFT_LIFE(R_64f), false, true, dftR64f},
    {"DFT C_16sc", DFT16Group, false, dftLength, DFT16_LIFE(C_16sc), false, true, dft16sc},
    {"DFT C_16s", DFT16Group, false, dftLength, DFT16_LIFE(C_16s), false, true, dft16s},
    {"DFT R_16s", DFT16Group, false, dftLength, DFT16_LIFE(R_16s), false, true, dftR16s},
    {"DFT out of order C_32fc", OutOrdGroup, false, 6000, OUTORD_LIFE(C_32fc), false, true, outOrd32fc},
    {"DFT out of order C_64fc", OutOrdGroup, false, 6000, OUTORD_LIFE(C_64fc), false, true, outOrd64fc},
    {"DCT forward 16s", DCTGroup, false, dctLength, DCT_LIFE(Fwd, 16s, DCTContext16s), false, false, dctFwd16s},
    {"DCT inverse 16s", DCTGroup, false, dctLength, DCT_LIFE(Inv, 16s, DCTContext16s), false, false, dctInv16s},
    {"DCT forward 32f", DCTGroup, false, dctLength, DCT_LIFE(Fwd, 32f, DCTContext), false, false, dctFwd32f},
    {"DCT inverse 32f", DCTGroup, false, dctLength, DCT_LIFE(Inv, 32f, DCTContext), false, false, dctInv32f},
    {"DCT forward 64f", DCTGroup, false, dctLength, DCT_LIFE(Fwd, 64f, DCTContext), false, false, dctFwd64f},
    {"DCT inverse 64f", DCTGroup, false, dctLength, DCT_LIFE(Inv, 64f, DCTContext), false, false, dctInv64f},
    {"Hilbert 32f32fc", HilbertGroup, false, hilbertLength, HILBERT_LIFE(32f32fc), false, false, hilbert32f},
    {"Hilbert 16s32fc", HilbertGroup, false, hilbertLength, HILBERT_LIFE(16s32fc), false, false, hilbert16s32fc},
    {"Hilbert 16s16sc", HilbertGroup, false, hilbertLength, HILBERT_LIFE(16s16sc), false, false, hilbert16s16sc},
};

/// An order or a length: mostly one that is built here, sometimes one at an end of what may be asked.
int Size(Input& in, const Kind& kind) {
  // Negative and very large orders, and a run of consecutive ones far above the largest that is
  // built here.
  static constexpr int orders[] = {-1, INT_MIN, INT_MAX, 26, 27, 28, 29, 30, 31, 32, 1000};
  // Zero, negatives, the ends of int, and the neighbours of several powers of two, where a limit
  // or a size computed in int would go wrong by one.
  static constexpr int lengths[] = {0,         -1,        INT_MIN,   INT_MAX,   16777215, 16777217,  33554431,
                                    33554432,  33554433,  67108863,  67108864,  67108866, 134217727, 134217728,
                                    134217729, 268435456, 268435457, 536870913, 1 << 30,  2147483646};
  switch (in.Below(8)) {
    // One draw in eight takes an edge value, two take anything up to the largest that is built,
    // and the other five stay small: orders 0 to 7, so at most 128 points, or lengths 0 to 64.
    case 0: return kind.byOrder ? orders[in.Below(std::size(orders))] : lengths[in.Below(std::size(lengths))];
    case 1:
    case 2: return int(in.Below(unsigned(kind.largest) + 1));
    default: return kind.byOrder ? int(in.Below(8)) : int(in.Below(65));
  }
}

/// A flag: mostly a NormFlag, sometimes anything.
int Flag(Input& in) {
  static constexpr int flags[] = {NormForwardByN, NormInverseByN, NormBothBySqrtN, NormNone};
  // Any int now and then, so that flags outside the four named ones are tried as well.
  return in.Below(8) == 0 ? in.Value<int>() : flags[in.Below(4)];
}

/// The memory that Init is given where the size query refused: more than any header.
constexpr size_t refusedBytes = 2048;

// Called only with an `n` that a context was built from, since shifting by a negative or huge
// order would be undefined. The shift is done in long long.
long long Points(const Kind& kind, int n) { return kind.byOrder ? 1LL << n : n; }

/// Whether InitAlloc may be asked for `n` without a size query: small enough to build, or surely refused.
bool Askable(const Kind& kind, int n) { return n <= kind.largest || n > (1 << 28); }

void RunSteps(Input& in, const Kind& kind, const void* context, const Shape& shape) {
  // Stops early when the input is used up, as further calls would add no new choices.
  for (int call = 0; call < 4 && !in.Empty(); ++call) {
    if (in.Below(8) == 0) {
      // A kind of the same group refuses the context.
      const Kind& other = kinds[in.Below(std::size(kinds))];
      // Drawing the same kind or one of another group simply uses up this call.
      if (&other == &kind || other.group != kind.group) continue;
      Shape foreign = shape;
      // `refused` makes Apply demand StatusWrongContextKind. The sizes are kept from the real
      // context, so the arrays remain valid even if the foreign function wrongly went on to use
      // them.
      foreign.refused = true, foreign.compare = false;
      const Step& step = other.steps[in.Below(unsigned(other.steps.size()))];
      step.run(in, step.name, context, foreign);
      int bytes = -1;
      if (other.getBufSize && other.getBufSize(context, &bytes) != StatusWrongContextKind) {
        Finding(other.name, "GetBufSize takes a context of another kind", bytes);
      }
      continue;
    }
    const Step& step = kind.steps[in.Below(unsigned(kind.steps.size()))];
    // The context is used again from call to call, so a transform that altered it would show in a
    // later one.
    step.run(in, step.name, context, shape);
  }
}

/// The work bytes of a built context, checked against the size query.
int BufSize(const Kind& kind, const void* context, int queried) {
  if (!kind.getBufSize) return 0;
  // -1 shows a function that reports success without storing a size.
  int bytes = -1;
  const StatusCode status = kind.getBufSize(context, &bytes);
  if (status != StatusOk || bytes < 0) Finding(kind.name, "no work size", status);
  // The context may need less than the query said but never more. Callers size the work buffer
  // from the query before a context exists, and Apply does the same for one of its choices.
  if (kind.getSize && bytes > queried) Finding(kind.name, "more work than the size query said", bytes);
  return bytes;
}

void Life(Input& in, const Kind& kind) {
  const int n = Size(in, kind), flag = Flag(in), hint = in.Value<int>();
  // The baseline for each leak check below, read before anything is built.
  const int live = test::core.liveBlocks;
  int specBytes = -1, initBytes = -1, workBytes = -1;
  // Stays StatusOk for kinds without a size query, so the checks that compare against a refusal do
  // not fire for them.
  StatusCode sized = StatusOk;
  if (kind.getSize) {
    // One of the three result pointers is null. The call must fail whatever the other arguments
    // are, and the run ends there because no sizes are known.
    if (in.Below(16) == 0) {
      // A null result pointer is refused.
      int* counts[3] = {&specBytes, &initBytes, &workBytes};
      counts[in.Below(3)] = nullptr;
      const StatusCode status = kind.getSize(n, flag, hint, counts[0], counts[1], counts[2]);
      if (status >= 0) Finding(kind.name, "GetSize takes a null pointer", status);
      return;
    }
    sized = kind.getSize(n, flag, hint, &specBytes, &initBytes, &workBytes);
    // A context needs at least one byte, while the set-up and work buffers may be empty.
    if (sized >= 0 && (specBytes <= 0 || initBytes < 0 || workBytes < 0)) Finding(kind.name, "a bad size", sized);
    // A refused size does not return here: Init or InitAlloc is still tried with it below and must
    // refuse it too.
    if (sized >= 0 && n > kind.largest) return;  // Valid, but too large to build here.
  } else if (!Askable(kind, n)) {
    return;
  }

  // Kinds without `init` have no choice; the others use either way about equally often.
  const bool allocated = !kind.init || in.Below(2) == 0;
  // Holds the context when it is built by `init`, so it must outlive all use of `context`,
  // including the calls after release.
  std::unique_ptr<Buffer<UInt8>> memory;
  void* context = nullptr;
  if (allocated) {
    const bool failing = in.Below(4) == 0;
    // Fails the first, second or third request, to reach the cleanup of a context that is already
    // partly built.
    if (failing) test::FailAllocation(1 + int(in.Below(3)));
    const int failingRequest = test::core.failingRequest;
    alignas(64) static unsigned char elsewhere[64];
    // A recognisable address that is neither null nor a context. If InitAlloc fails, the pointer
    // must still be this one or have become null.
    context = elsewhere;
    const StatusCode status = kind.initAlloc(&context, n, flag, hint);
    // InitAlloc may make fewer requests than the number that was to fail, in which case it is
    // right for it to succeed.
    const bool failed = failing && test::core.requests >= failingRequest;
    test::core.failingRequest = 0;
    if (failed && status >= 0) Finding(kind.name, "a failed allocation not reported", status);
    if (sized < 0 && status >= 0) Finding(kind.name, "InitAlloc takes what GetSize refuses", status);
    if (status < 0) {
      if (context != elsewhere && context != nullptr)
        Finding(kind.name, "a pointer stored by a failed InitAlloc", status);
      // A failure half way through must give back what was already allocated.
      if (test::core.liveBlocks != live) Finding(kind.name, "a block left behind", status);
      return;
    }
  } else {
    // Exactly the queried bytes, or a few where the query refused.
    const size_t bytes = sized >= 0 ? size_t(specBytes) : refusedBytes;
    // Exactly the bytes that the query asked for, so that a context needing more would write past
    // the end.
    memory = std::make_unique<Buffer<UInt8>>(in, bytes);
    // A null set-up buffer is passed at times; either status is accepted, but no block may be left
    // behind.
    const bool noInitBuf = in.Below(8) == 0;
    auto initBuf = std::make_unique<Buffer<UInt8>>(in, sized >= 0 ? size_t(initBytes) : refusedBytes);
    const StatusCode status = kind.init(&context, n, flag, hint, memory->Get(), noInitBuf ? nullptr : initBuf->Get());
    // Released before the context is used, so that a context still pointing into the set-up buffer
    // would be caught reading freed memory.
    initBuf.reset();
    if (sized < 0 && status >= 0) Finding(kind.name, "Init takes what GetSize refuses", status);
    // Init works in the caller's memory and so must keep no block of its own, whether it succeeds
    // or fails.
    if (test::core.liveBlocks != live) Finding(kind.name, "a block left behind by Init", status);
    if (status < 0) return;
    const auto* at = static_cast<const UInt8*>(context);
    // The context may start further in than the memory does, for instance on an aligned address,
    // but must lie inside it.
    if (at < memory->Get() || at >= memory->Get() + bytes) Finding(kind.name, "a context outside its memory", status);
  }

  Shape shape;
  shape.points = Points(kind, n);
  shape.splitApart = kind.splitApart;
  shape.compare = kind.compare;
  // The Hilbert transform writes its destination before its scratch memory is had.
  shape.partialOnNoMemory = kind.group == HilbertGroup;
  shape.queryWorkBytes = kind.getSize ? workBytes : 0;
  // Taken from the context itself, and checked against the query on the way.
  shape.workBytes = BufSize(kind, context, workBytes);
  RunSteps(in, kind, context, shape);

  if (!allocated && in.Below(4) == 0) {
    // Built again in the same memory, perhaps with arguments that are refused: the context is then either the old
    // one, untouched, or refused.
    const int again = in.Below(2) == 0 ? n : Size(in, kind);
    const int otherFlag = in.Below(2) == 0 ? flag : Flag(in);
    int s = -1, i = -1, w = -1;
    // The new header must fit in the memory of the first one, and the size must be one that is
    // built here. `kind.getSize` needs no null check, as a context in the caller's memory implies
    // that the kind has it.
    if (kind.getSize(again, otherFlag, hint, &s, &i, &w) >= 0 && s <= specBytes && again <= kind.largest) {
      auto initBuf = std::make_unique<Buffer<UInt8>>(in, size_t(i));
      void* rebuilt = nullptr;
      const StatusCode status =
          kind.init(&rebuilt, again, otherFlag, hint, memory->Get(), in.Below(4) == 0 ? nullptr : initBuf->Get());
      initBuf.reset();
      if (status >= 0) {
        // The sizes in `shape` have to follow the new context; with the old ones the next calls
        // would get arrays of the wrong length.
        context = rebuilt;
        shape.points = Points(kind, again);
        shape.queryWorkBytes = w;
        shape.workBytes = BufSize(kind, context, w);
      } else {
        int bytes = -1;
        const StatusCode kept = kind.getBufSize(context, &bytes);
        // A context that still answers after a failed Init must be the old one, and so must report
        // the old work size.
        if (kept == StatusOk && bytes != shape.workBytes)
          Finding(kind.name, "a failed Init left a live context", bytes);
        if (kept != StatusOk && kept != StatusWrongContextKind) Finding(kind.name, "a failed Init", kept);
        // If the failed Init destroyed the old context, it is neither transformed nor released as
        // a live one from here on.
        shape.refused = kept != StatusOk;
      }
      if (!shape.refused) RunSteps(in, kind, context, shape);
    }
  }

  // A context that a failed rebuild made invalid owns nothing to release; its bytes belong to
  // `memory`.
  if (!shape.refused) {
    const StatusCode status = kind.release(context);
    if (status != StatusOk) Finding(kind.name, "a context not released", status);
  }
  // Only for the caller's memory, which is still there after the release. A context from InitAlloc
  // is gone by then and must not be touched.
  if (!allocated) {
    // Free only cleared the kind word: every later call is refused.
    shape.refused = true, shape.compare = false;
    // This also covers a context that a failed rebuild left invalid: here too the kind must not be
    // accepted.
    if (kind.release(context) != StatusWrongContextKind) Finding(kind.name, "released twice", 0);
    const Step& step = kind.steps[in.Below(unsigned(kind.steps.size()))];
    step.run(in, step.name, context, shape);
  }
  // The balance over the whole life: building, transforms, rebuilding and release together must
  // leave the count as it was.
  if (test::core.liveBlocks != live) Finding(kind.name, "a block left behind", test::core.liveBlocks - live);
}

/// Goertzel: one value, or two, of a signal of any length; the generic driver sizes its buffers from `len`.
Row goertzel[] = {VRKS_FUZZ_ROW(vrksGoertz_32f, 1) VRKS_FUZZ_ROW(vrksGoertz_32fc, 1) VRKS_FUZZ_ROW(vrksGoertz_64f, 1)
                      VRKS_FUZZ_ROW(vrksGoertz_64fc, 1) VRKS_FUZZ_ROW(vrksGoertz_16s_Sfs, 1)
                          VRKS_FUZZ_ROW(vrksGoertz_16sc_Sfs, 1) VRKS_FUZZ_ROW(vrksGoertzQ15_16sc_Sfs, 1)
                              VRKS_FUZZ_ROW(vrksGoertzTwo_32f, 1) VRKS_FUZZ_ROW(vrksGoertzTwo_32fc, 1) VRKS_FUZZ_ROW(
                                  vrksGoertzTwo_64f, 1) VRKS_FUZZ_ROW(vrksGoertzTwo_64fc, 1)
                                  VRKS_FUZZ_ROW(vrksGoertzTwo_16sc_Sfs, 1) VRKS_FUZZ_ROW(vrksGoertzTwoQ15_16sc_Sfs, 1)};

// Gives the results a fixed size instead of one that grows with `len`: argument 2 holds one value,
// or two for the GoertzTwo functions, whose argument 3 also holds two. The prefix test takes in
// the TwoQ15 function as well.
void SetLayouts() {
  for (auto& row : goertzel) {
    const bool two = std::string_view(row.name).starts_with("vrksGoertzTwo");
    row.layout.factor[2] = 0, row.layout.extra[2] = two ? 2 : 1;
    if (two) row.layout.factor[3] = 0, row.layout.extra[3] = 2;
  }
}

}  // namespace
}  // namespace vrks::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The layouts must be set before the first input runs, because Run takes its buffer sizes from
  // these rows. libFuzzer calls this function once, ahead of all inputs.
  vrks::fuzz::SetLayouts();
  vrks::fuzz::Report("transforms", vrks::fuzz::goertzel, std::size(vrks::fuzz::goertzel));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  // One input in eight goes to the Goertzel rows; the others take one context kind through its
  // whole life.
  if (in.Below(8) == 0) {
    vrks::fuzz::Run(in, vrks::fuzz::goertzel, std::size(vrks::fuzz::goertzel));
  } else {
    vrks::fuzz::Life(in, vrks::fuzz::kinds[in.Below(std::size(vrks::fuzz::kinds))]);
  }
  return 0;
}

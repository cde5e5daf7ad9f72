// Every call that allocates, with each of its allocations failing in turn: it reports StatusNoMemory, leaves no block
// behind and stores no pointer (or null, where its documentation says so); once nothing fails it succeeds, and its
// release returns every block. A folder whose calls allocate adds its rows to the table.
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "support/support.h"

/// The name of an export and the export.
#define ROW(function) #function, function

namespace vrks::test {
namespace {

// Runs a table of library calls under failing allocations and checks the status, the pointer left
// behind and the number of live blocks. Small templates turn an exported function and its
// arguments into a row, holding the arguments afresh for each attempt, so one row can be called
// many times. The row functions choose sizes and options so that the wanted allocating path is
// taken, and Calls joins their rows. Contexts that rows run on are made while the table is built
// and shared by those rows, so they live as long as the table does.
struct AllocatingCall {
  // Traced around every check on the row, so it should tell the row apart from others of the same
  // function.
  std::string name;
  /// Makes the object at *made, or fails and leaves it alone.
  std::function<StatusCode(void** made)> make;
  /// Releases what `make` made; empty for a call that keeps nothing, such as one that takes a null work buffer.
  std::function<StatusCode(void* made)> release;
  /// The call writes null to *made when an allocation fails, as its documentation says.
  bool nullOnFailure = false;
};

/// A given argument that stands for a zeroed array, new for every call, of whatever type the parameter points to.
struct Zeros {
  // 131072 bytes must cover the largest array that a row passes. The CCS output of the order 13
  // real transform in double precision, 8194 elements, takes 65552 of them. A row with larger data
  // needs a larger value here.
  size_t bytes = size_t{1} << 17;
};

/// Zeroed memory, aligned for any element: chunks of plain bytes, since a copied max_align_t need not copy its
/// padding.
struct alignas(std::max_align_t) Chunk {
  unsigned char bytes[alignof(std::max_align_t)];
};
using Memory = std::vector<Chunk>;

// These two traits steer Pass and Describe: a vector, which includes Memory, is handed over as its
// data, a shared pointer as the context it points to, and anything else by value.
template <class T>
inline constexpr bool IsVector = false;
template <class T>
inline constexpr bool IsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool IsShared = false;
template <class T>
inline constexpr bool IsShared<std::shared_ptr<T>> = true;

/// What a given argument is held as for one call: a zeroed array for Zeros, a copy of anything else.
inline Memory Hold(Zeros zeros) { return Memory((zeros.bytes + sizeof(Chunk) - 1) / sizeof(Chunk)); }
// A Zeros argument goes to the plain function above, which is preferred to a template for an equal
// match. A vector is copied, so a call that writes into its arguments cannot change the next
// attempt; a copied shared pointer still names the same context.
template <class G>
G Hold(const G& given) {
  return given;
}

/// A held argument as the parameter type A: an array as its first element, a context as its address.
template <class A, class H>
A Pass(H& held) {
  // The step through void* lets the same code turn chunks of zeroed memory or typed elements into
  // whatever pointer the parameter needs. The result points into the held object, which must
  // therefore outlive the call.
  if constexpr (IsVector<H>) {
    return static_cast<A>(static_cast<void*>(held.data()));
  } else if constexpr (IsShared<H>) {
    return held.get();
  } else {
    // Covers numbers and null: an int such as -1 becomes the parameter's own number type, and
    // nullptr becomes a null of its pointer type.
    return static_cast<A>(held);
  }
}

/// Calls `function` with the given arguments, held afresh.
template <class... A, class... G>
StatusCode CallWith(StatusCode(VRKS_CALL* function)(A...), const std::tuple<G...>& given) {
  // Stops a row with a missing or surplus argument here, with a readable message, before the two
  // packs are expanded together below.
  static_assert(sizeof...(A) == sizeof...(G), "one given argument for each parameter");
  // The copies sit in a named tuple so that they stay alive until the call has returned. They are
  // made anew each time, so every attempt starts from the same contents.
  auto held = std::apply([](const auto&... g) { return std::make_tuple(Hold(g)...); }, given);
  // The parameter types and the held arguments expand side by side: the first argument is
  // converted to the first parameter type, and so on.
  return std::apply([&](auto&... h) { return function(Pass<A>(h)...); }, held);
}

// Gives the kind of an argument, not its contents, except for numbers, which are what tells the
// rows of one function apart.
template <class G>
std::string Describe(const G& given) {
  if constexpr (std::is_same_v<G, Zeros> || IsVector<G>) {
    return "array";
  } else if constexpr (IsShared<G>) {
    return "context";
  } else if constexpr (std::is_null_pointer_v<G>) {
    return "null";
  } else {
    return std::to_string(given);
  }
}

// Joins the arguments as in a call: three taps, their count and no delay line give
// vrksFIRInitAlloc_32f(array, 3, null).
template <class... G>
std::string Named(const char* name, const G&... given) {
  std::string text = std::string(name) + "(";
  ((text += Describe(given) + ", "), ...);
  // Each argument was followed by a comma and a space, so the last two characters go. Without
  // arguments only the bracket is there, and it must stay.
  if (sizeof...(G) > 0) text.resize(text.size() - 2);
  return text + ")";
}

/// A row for an InitAlloc that takes a typed pointer to the context pointer first, and the Free of that context.
/// `given` holds the other arguments: values, vectors, or Zeros.
template <class S, class... P, class... G>
AllocatingCall InitAlloc(const char* name, StatusCode(VRKS_CALL* initAlloc)(S**, P...),
                         StatusCode(VRKS_CALL* release)(S*), G... given) {
  // Both closures capture by copy, as the row outlives this function and its parameters.
  return {Named(name, given...),
          [=, given = std::make_tuple(given...)](void** made) {
            // The call starts from the pointer it finds in *made, and whatever it leaves there is
            // copied back even after a failure. The test can then tell an untouched pointer from a
            // stored null. The incoming value is only compared, never followed.
            S* state = static_cast<S*>(*made);
            // The tuple in the closure stays as given; the call works on copies that last until it
            // returns.
            auto held = std::apply([](const auto&... g) { return std::make_tuple(Hold(g)...); }, given);
            const StatusCode status = std::apply([&](auto&... h) { return initAlloc(&state, Pass<P>(h)...); }, held);
            *made = state;
            return status;
          },
          [=](void* made) { return release(static_cast<S*>(made)); }};
}

/// A row for a call that allocates only while it runs.
template <class... A, class... G>
AllocatingCall Temporary(const char* name, StatusCode(VRKS_CALL* function)(A...), G... given) {
  // The closure ignores its pointer argument, so the test finds the pointer untouched after a
  // failure, as nullOnFailure = false demands. The empty release tells the test that there is no
  // object to give back.
  return {
      Named(name, given...), [=, given = std::make_tuple(given...)](void**) { return CallWith(function, given); }, {}};
}

/// A context made by its InitAlloc, for the rows that run on it; Free releases it with the table.
template <class S, class... P, class... G>
std::shared_ptr<S> Made(StatusCode(VRKS_CALL* initAlloc)(S**, P...), StatusCode(VRKS_CALL* release)(S*), G... given) {
  // Runs while the table is being built, before any allocation is made to fail, so the set-up is
  // expected to succeed. The held arguments last only for this call.
  S* state = nullptr;
  auto held = std::make_tuple(Hold(given)...);
  const StatusCode status = std::apply([&](auto&... h) { return initAlloc(&state, Pass<P>(h)...); }, held);
  EXPECT_EQ(status, StatusOk) << "a context for the table";
  // A shared pointer with its own deleter calls it even for a null pointer, hence the test in the
  // deleter when the set-up has failed. Each row that uses the context keeps a copy, and the last
  // one to go releases it.
  return std::shared_ptr<S>(state, [release](S* made) {
    if (made) release(made);
  });
}

/// A row for a transform on `context` given no work buffer, so that it takes one of its own: the context goes to
/// the parameter of its type, a null pointer to a trailing work buffer, zeroed arrays to the other pointers and 0 to
/// the scale factor.
template <class C, class... A>
AllocatingCall OnContext(const char* name, StatusCode(VRKS_CALL* transform)(A...), std::shared_ptr<C> context) {
  // The name gives neither size nor options, so callers that run the same function at several
  // lengths add a label.
  return {std::string(name) + " without a buffer",
          [=](void**) {
            // Keeps the zeroed arrays alive until the transform returns. Growing this outer vector
            // moves the inner ones, which keep their storage, so pointers already handed out stay
            // valid.
            std::vector<Memory> arrays;
            const auto argument = [&]<class T>(std::type_identity<T>) -> T {
              // The order of these tests matters: the context and the work buffer are pointers
              // too, and would otherwise get a zeroed array. Constness is dropped before the
              // comparison, so a parameter that points to a const context also matches.
              if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, C>) {
                return context.get();
              } else if constexpr (std::is_same_v<T, UInt8*>) {
                // Null makes the transform allocate for itself, which is the point of these rows.
                // It is chosen by type alone, so this helper does not suit a transform whose data
                // is UInt8.
                return nullptr;
              } else if constexpr (std::is_pointer_v<T>) {
                // Every data pointer gets its own array, so the real and imaginary parts of a
                // split transform never overlap.
                arrays.push_back(Hold(Zeros{}));
                return static_cast<T>(static_cast<void*>(arrays.back().data()));
              } else {
                return T{};
              }
            };
            // Makes one argument for each parameter from its type. The order in which they are
            // made does not matter, since none depends on another.
            return transform(argument(std::type_identity<A>{})...);
          },
          {}};
}

/// A row for a multi-rate specification call in place, 3 outputs for every 2 inputs, on a specification built in
/// memory of the queried size.
template <class T, class D>
AllocatingCall SpecInPlace(const char* name,
                           StatusCode(VRKS_CALL* filter)(const D*, D*, int, const UInt8*, const D*, D*, UInt8*),
                           StatusCode(VRKS_CALL* init)(const T*, int, int, int, int, int, UInt8*),
                           const std::vector<T>& taps, int dataType) {
  // These sizes are queried once, while the table is built, and then captured by value. T is the
  // type of the taps and D that of the data; they differ in the 16-bit rows, which run on a
  // specification with float taps.
  int specSize = 0, bufSize = 0;
  EXPECT_EQ(vrksFIRMRGetSize(Length(taps), 3, 2, dataType, &specSize, &bufSize), StatusOk);
  // Shared, so that copies of the row use the same specification memory instead of duplicating it,
  // and its address stays the same as long as any copy lives.
  auto spec = std::make_shared<std::vector<UInt8>>(size_t(specSize));
  // The factors must agree with those of the size query: up by 3 and down by 2, here with a phase
  // of 1 for each.
  EXPECT_EQ(init(taps.data(), Length(taps), 3, 1, 2, 1, spec->data()), StatusOk);
  return {std::string(name) + " in place",
          [=](void**) {
            // Ten iterations read 20 values and write 30, so the array has to have room for the
            // outputs. With the same array as source and destination, outputs would overrun inputs
            // still to be read.
            std::vector<D> data(30);
            // A full work buffer is given, so an allocation counted for this row is not a
            // replacement for a missing one.
            std::vector<UInt8> buffer(static_cast<size_t>(bufSize));
            return filter(data.data(), data.data(), 10, spec->data(), nullptr, nullptr, buffer.data());
          },
          {}};
}

/// The row of a call that stores null in the context pointer when an allocation fails, if `stores`.
AllocatingCall StoringNull(AllocatingCall row, bool stores = true) {
  // Marks the row after it is built, so the same InitAlloc helper serves both conventions. With
  // `stores` false the row is returned unchanged in meaning, and the pointer must survive a
  // failure.
  row.nullOnFailure = stores;
  return row;
}

/// `count` taps or coefficients of 1.
template <class T>
std::vector<T> Ones(int count) {
  // A complex one has a zero imaginary part. Taps of one also serve as valid divisors wherever a
  // filter normalises by one of them.
  if constexpr (IsComplex<T>) {
    return std::vector<T>(size_t(count), T{1, 0});
  } else {
    return std::vector<T>(size_t(count), T(1));
  }
}

/// Appends `more` to `rows`, each name followed by `label`.
void Add(std::vector<AllocatingCall>& rows, std::vector<AllocatingCall> more, const std::string& label = "") {
  // The rows arrive by value, so they can be renamed and moved into the table without touching the
  // caller's.
  for (AllocatingCall& row : more) {
    row.name += label;
    rows.push_back(std::move(row));
  }
}

// The arguments are plain ints whatever the parameter types, as Pass converts them: the -1 and 1
// of the float generator are cast just as the 0 and 255 of the 8-bit one are.
void GeneratorRows(std::vector<AllocatingCall>& rows) {
  Add(rows, {
                InitAlloc(ROW(vrksToneInitAllocQ15_16s), vrksToneFree, 1000, 2000, 3000),
                InitAlloc(ROW(vrksTriangleInitAllocQ15_16s), vrksTriangleFree, 1000, 2000, 3000, 0),
                InitAlloc(ROW(vrksRandUniformInitAlloc_8u), vrksRandUniformFree_8u, 0, 255, 1),
                InitAlloc(ROW(vrksRandUniformInitAlloc_16s), vrksRandUniformFree_16s, -9, 9, 1),
                InitAlloc(ROW(vrksRandUniformInitAlloc_32f), vrksRandUniformFree_32f, -1, 1, 1),
                InitAlloc(ROW(vrksRandGaussInitAlloc_8u), vrksRandGaussFree_8u, 128, 10, 1),
                InitAlloc(ROW(vrksRandGaussInitAlloc_16s), vrksRandGaussFree_16s, 0, 100, 1),
                InitAlloc(ROW(vrksRandGaussInitAlloc_32f), vrksRandGaussFree_32f, 0, 1, 1),
            });
}

/// Orders 0 to 14: the small kernels, the first table orders, the large orders and the four-step sizes (order 12
/// in double, 13 in single precision, one more for the real kinds). Those beyond a kind's limit are left out.
template <class S>
void FFTLifeRows(std::vector<AllocatingCall>& rows, const char* name,
                 StatusCode(VRKS_CALL* initAlloc)(S**, int, int, int), StatusCode(VRKS_CALL* release)(S*),
                 StatusCode(VRKS_CALL* getSize)(int, int, int, int*, int*, int*),
                 std::initializer_list<int> hints = {0}) {
  for (int order = 0; order <= 14; ++order) {
    for (int hint : hints) {
      // The size query serves only as a filter here, and its results are dropped. An order that
      // the kind does not support would make the set-up fail even with all allocations working,
      // which the test would count as an error.
      int spec, init, work;
      if (getSize(order, 2, hint, &spec, &init, &work) != StatusOk) continue;
      // The order and the hint become part of the row's name, for instance
      // vrksFFTInitAlloc_C_32fc(13, 2, 0).
      rows.push_back(InitAlloc(name, initAlloc, release, order, 2, hint));
    }
  }
}

// First come rows that make and free a context for each order, then rows that run a transform
// without a work buffer. ROW supplies two arguments at once, the name and the function, so each
// line has one argument fewer than the helper it calls.
void FFTRows(std::vector<AllocatingCall>& rows) {
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_C_32fc), vrksFFTFree_C_32fc, vrksFFTGetSize_C_32fc);
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_C_32f), vrksFFTFree_C_32f, vrksFFTGetSize_C_32f);
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_R_32f), vrksFFTFree_R_32f, vrksFFTGetSize_R_32f);
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_C_64fc), vrksFFTFree_C_64fc, vrksFFTGetSize_C_64fc);
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_C_64f), vrksFFTFree_C_64f, vrksFFTGetSize_C_64f);
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_R_64f), vrksFFTFree_R_64f, vrksFFTGetSize_R_64f);
  // The 16-bit kinds take their fixed-point path for hints 0 and 1 up to order 8, and the float path otherwise.
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_C_16sc), vrksFFTFree_C_16sc, vrksFFTGetSize_C_16sc, {0, 2});
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_C_16s), vrksFFTFree_C_16s, vrksFFTGetSize_C_16s, {0, 2});
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_R_16s), vrksFFTFree_R_16s, vrksFFTGetSize_R_16s, {0, 2});
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_C_32sc), vrksFFTFree_C_32sc, vrksFFTGetSize_C_32sc);
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_C_32s), vrksFFTFree_C_32s, vrksFFTGetSize_C_32s);
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_R_32s), vrksFFTFree_R_32s, vrksFFTGetSize_R_32s);
  FFTLifeRows(rows, ROW(vrksFFTInitAlloc_R_16s32s), vrksFFTFree_R_16s32s, vrksFFTGetSize_R_16s32s);

  // The float kinds need work memory only at the four-step orders; the integer kinds at every order above 0.
  const auto fftC32fc = Made(vrksFFTInitAlloc_C_32fc, vrksFFTFree_C_32fc, 13, 2, 0);
  // The orders of the float contexts are the smallest at which their transforms need work memory.
  // At a lower one the call would allocate nothing, and its row would fail the check for at least
  // one allocation.
  const auto fftC32f = Made(vrksFFTInitAlloc_C_32f, vrksFFTFree_C_32f, 13, 2, 0);
  // Order 14, where the complex kinds of the same precision use 13; in double precision the pair
  // is 13 and 12.
  const auto fftR32f = Made(vrksFFTInitAlloc_R_32f, vrksFFTFree_R_32f, 14, 2, 0);
  const auto fftC64fc = Made(vrksFFTInitAlloc_C_64fc, vrksFFTFree_C_64fc, 12, 2, 0);
  const auto fftC64f = Made(vrksFFTInitAlloc_C_64f, vrksFFTFree_C_64f, 12, 2, 0);
  const auto fftR64f = Made(vrksFFTInitAlloc_R_64f, vrksFFTFree_R_64f, 13, 2, 0);
  // For the integer kinds a small order is enough to make them allocate. With hint 0, order 6
  // keeps the 16-bit contexts on the fixed-point path.
  const auto fftC16sc = Made(vrksFFTInitAlloc_C_16sc, vrksFFTFree_C_16sc, 6, 2, 0);
  const auto fftC16s = Made(vrksFFTInitAlloc_C_16s, vrksFFTFree_C_16s, 6, 2, 0);
  const auto fftR16s = Made(vrksFFTInitAlloc_R_16s, vrksFFTFree_R_16s, 6, 2, 0);
  const auto fftC32sc = Made(vrksFFTInitAlloc_C_32sc, vrksFFTFree_C_32sc, 6, 2, 0);
  const auto fftC32s = Made(vrksFFTInitAlloc_C_32s, vrksFFTFree_C_32s, 6, 2, 0);
  const auto fftR32s = Made(vrksFFTInitAlloc_R_32s, vrksFFTFree_R_32s, 6, 2, 0);
  const auto fftR16s32s = Made(vrksFFTInitAlloc_R_16s32s, vrksFFTFree_R_16s32s, 6, 2, 0);
  // The rows of one context run one after the other on the same object. They differ in direction,
  // in output layout and in working from one array or two, and each of these entry points has to
  // handle a failed allocation itself.
  Add(rows, {
                OnContext(ROW(vrksFFTFwd_CToC_32fc), fftC32fc),
                OnContext(ROW(vrksFFTFwd_CToC_32fc_I), fftC32fc),
                OnContext(ROW(vrksFFTInv_CToC_32fc), fftC32fc),
                OnContext(ROW(vrksFFTInv_CToC_32fc_I), fftC32fc),
                OnContext(ROW(vrksFFTFwd_CToC_32f), fftC32f),
                OnContext(ROW(vrksFFTFwd_CToC_32f_I), fftC32f),
                OnContext(ROW(vrksFFTInv_CToC_32f), fftC32f),
                OnContext(ROW(vrksFFTInv_CToC_32f_I), fftC32f),
                OnContext(ROW(vrksFFTFwd_CToC_64fc), fftC64fc),
                OnContext(ROW(vrksFFTFwd_CToC_64fc_I), fftC64fc),
                OnContext(ROW(vrksFFTInv_CToC_64fc), fftC64fc),
                OnContext(ROW(vrksFFTInv_CToC_64fc_I), fftC64fc),
                OnContext(ROW(vrksFFTFwd_CToC_64f), fftC64f),
                OnContext(ROW(vrksFFTFwd_CToC_64f_I), fftC64f),
                OnContext(ROW(vrksFFTInv_CToC_64f), fftC64f),
                OnContext(ROW(vrksFFTInv_CToC_64f_I), fftC64f),
                OnContext(ROW(vrksFFTFwd_RToCCS_32f), fftR32f),
                OnContext(ROW(vrksFFTFwd_RToCCS_32f_I), fftR32f),
                OnContext(ROW(vrksFFTFwd_RToPack_32f), fftR32f),
                OnContext(ROW(vrksFFTFwd_RToPack_32f_I), fftR32f),
                OnContext(ROW(vrksFFTFwd_RToPerm_32f), fftR32f),
                OnContext(ROW(vrksFFTFwd_RToPerm_32f_I), fftR32f),
                OnContext(ROW(vrksFFTInv_CCSToR_32f), fftR32f),
                OnContext(ROW(vrksFFTInv_CCSToR_32f_I), fftR32f),
                OnContext(ROW(vrksFFTInv_PackToR_32f), fftR32f),
                OnContext(ROW(vrksFFTInv_PackToR_32f_I), fftR32f),
                OnContext(ROW(vrksFFTInv_PermToR_32f), fftR32f),
                OnContext(ROW(vrksFFTInv_PermToR_32f_I), fftR32f),
                OnContext(ROW(vrksFFTFwd_RToCCS_64f), fftR64f),
                OnContext(ROW(vrksFFTFwd_RToCCS_64f_I), fftR64f),
                OnContext(ROW(vrksFFTFwd_RToPack_64f), fftR64f),
                OnContext(ROW(vrksFFTFwd_RToPack_64f_I), fftR64f),
                OnContext(ROW(vrksFFTFwd_RToPerm_64f), fftR64f),
                OnContext(ROW(vrksFFTFwd_RToPerm_64f_I), fftR64f),
                OnContext(ROW(vrksFFTInv_CCSToR_64f), fftR64f),
                OnContext(ROW(vrksFFTInv_CCSToR_64f_I), fftR64f),
                OnContext(ROW(vrksFFTInv_PackToR_64f), fftR64f),
                OnContext(ROW(vrksFFTInv_PackToR_64f_I), fftR64f),
                OnContext(ROW(vrksFFTInv_PermToR_64f), fftR64f),
                OnContext(ROW(vrksFFTInv_PermToR_64f_I), fftR64f),
                OnContext(ROW(vrksFFTFwd_CToC_16sc_Sfs), fftC16sc),
                OnContext(ROW(vrksFFTFwd_CToC_16sc_ISfs), fftC16sc),
                OnContext(ROW(vrksFFTInv_CToC_16sc_Sfs), fftC16sc),
                OnContext(ROW(vrksFFTInv_CToC_16sc_ISfs), fftC16sc),
                OnContext(ROW(vrksFFTFwd_CToC_16s_Sfs), fftC16s),
                OnContext(ROW(vrksFFTFwd_CToC_16s_ISfs), fftC16s),
                OnContext(ROW(vrksFFTInv_CToC_16s_Sfs), fftC16s),
                OnContext(ROW(vrksFFTInv_CToC_16s_ISfs), fftC16s),
                OnContext(ROW(vrksFFTFwd_RToCCS_16s_Sfs), fftR16s),
                OnContext(ROW(vrksFFTFwd_RToCCS_16s_ISfs), fftR16s),
                OnContext(ROW(vrksFFTFwd_RToPack_16s_Sfs), fftR16s),
                OnContext(ROW(vrksFFTFwd_RToPack_16s_ISfs), fftR16s),
                OnContext(ROW(vrksFFTFwd_RToPerm_16s_Sfs), fftR16s),
                OnContext(ROW(vrksFFTFwd_RToPerm_16s_ISfs), fftR16s),
                OnContext(ROW(vrksFFTInv_CCSToR_16s_Sfs), fftR16s),
                OnContext(ROW(vrksFFTInv_CCSToR_16s_ISfs), fftR16s),
                OnContext(ROW(vrksFFTInv_PackToR_16s_Sfs), fftR16s),
                OnContext(ROW(vrksFFTInv_PackToR_16s_ISfs), fftR16s),
                OnContext(ROW(vrksFFTInv_PermToR_16s_Sfs), fftR16s),
                OnContext(ROW(vrksFFTInv_PermToR_16s_ISfs), fftR16s),
                OnContext(ROW(vrksFFTFwd_CToC_32sc_Sfs), fftC32sc),
                OnContext(ROW(vrksFFTFwd_CToC_32sc_ISfs), fftC32sc),
                OnContext(ROW(vrksFFTInv_CToC_32sc_Sfs), fftC32sc),
                OnContext(ROW(vrksFFTInv_CToC_32sc_ISfs), fftC32sc),
                OnContext(ROW(vrksFFTFwd_CToC_32s_Sfs), fftC32s),
                OnContext(ROW(vrksFFTFwd_CToC_32s_ISfs), fftC32s),
                OnContext(ROW(vrksFFTInv_CToC_32s_Sfs), fftC32s),
                OnContext(ROW(vrksFFTInv_CToC_32s_ISfs), fftC32s),
                OnContext(ROW(vrksFFTFwd_RToCCS_32s_Sfs), fftR32s),
                OnContext(ROW(vrksFFTFwd_RToCCS_32s_ISfs), fftR32s),
                OnContext(ROW(vrksFFTFwd_RToPack_32s_Sfs), fftR32s),
                OnContext(ROW(vrksFFTFwd_RToPack_32s_ISfs), fftR32s),
                OnContext(ROW(vrksFFTFwd_RToPerm_32s_Sfs), fftR32s),
                OnContext(ROW(vrksFFTFwd_RToPerm_32s_ISfs), fftR32s),
                OnContext(ROW(vrksFFTInv_CCSToR_32s_Sfs), fftR32s),
                OnContext(ROW(vrksFFTInv_CCSToR_32s_ISfs), fftR32s),
                OnContext(ROW(vrksFFTInv_PackToR_32s_Sfs), fftR32s),
                OnContext(ROW(vrksFFTInv_PackToR_32s_ISfs), fftR32s),
                OnContext(ROW(vrksFFTInv_PermToR_32s_Sfs), fftR32s),
                OnContext(ROW(vrksFFTInv_PermToR_32s_ISfs), fftR32s),
                OnContext(ROW(vrksFFTFwd_RToCCS_16s32s_Sfs), fftR16s32s),
                OnContext(ROW(vrksFFTInv_CCSToR_32s16s_Sfs), fftR16s32s),
            });
}

/// Lengths of every way: the short kernels, direct primes (complex to 75, odd real to 100), mixed radix, powers of
/// two through the FFT (8192 at its four-step order), chirp-z, and even real lengths whose half takes each way.
constexpr int DFTLengths[] = {1, 7, 16, 17, 34, 60, 64, 97, 101, 202, 1009, 2000, 8192};

// The first loop only makes and frees specifications, so it can cover lengths whose transforms
// would need no work memory. The last part runs transforms, and its lengths are chosen to
// allocate.
void DFTRows(std::vector<AllocatingCall>& rows) {
  for (int len : DFTLengths) {
    // The length is an argument of each call and so appears in its name; no label is needed here.
    Add(rows, {
                  InitAlloc(ROW(vrksDFTInitAlloc_C_32fc), vrksDFTFree_C_32fc, len, 2, 0),
                  InitAlloc(ROW(vrksDFTInitAlloc_C_32f), vrksDFTFree_C_32f, len, 2, 0),
                  InitAlloc(ROW(vrksDFTInitAlloc_R_32f), vrksDFTFree_R_32f, len, 2, 0),
                  InitAlloc(ROW(vrksDFTInitAlloc_C_64fc), vrksDFTFree_C_64fc, len, 2, 0),
                  InitAlloc(ROW(vrksDFTInitAlloc_C_64f), vrksDFTFree_C_64f, len, 2, 0),
                  InitAlloc(ROW(vrksDFTInitAlloc_R_64f), vrksDFTFree_R_64f, len, 2, 0),
                  InitAlloc(ROW(vrksDFTInitAlloc_C_16sc), vrksDFTFree_C_16sc, len, 2, 0),
                  InitAlloc(ROW(vrksDFTInitAlloc_C_16s), vrksDFTFree_C_16s, len, 2, 0),
                  InitAlloc(ROW(vrksDFTInitAlloc_R_16s), vrksDFTFree_R_16s, len, 2, 0),
                  InitAlloc(ROW(vrksDFTOutOrdInitAlloc_C_32fc), vrksDFTOutOrdFree_C_32fc, len, 2, 0),
                  InitAlloc(ROW(vrksDFTOutOrdInitAlloc_C_64fc), vrksDFTOutOrdFree_C_64fc, len, 2, 0),
              });
  }
  // The out-of-order kinds permute from 2000 (single) and 5000 (double) points on.
  Add(rows, {InitAlloc(ROW(vrksDFTOutOrdInitAlloc_C_64fc), vrksDFTOutOrdFree_C_64fc, 5000, 2, 0)});

  // Direct, mixed radix and chirp-z lengths all take work memory; so do the 16-bit kinds at any length above 1.
  for (int len : {17, 60, 1009}) {
    // A context of each kind is made for each length and stays alive in the rows that use it after
    // this pass of the loop ends. A small power of two is not among the lengths: it would go
    // through the FFT, which for the float kinds needs work memory only at large orders.
    const auto c32fc = Made(vrksDFTInitAlloc_C_32fc, vrksDFTFree_C_32fc, len, 2, 0);
    const auto c32f = Made(vrksDFTInitAlloc_C_32f, vrksDFTFree_C_32f, len, 2, 0);
    const auto r32f = Made(vrksDFTInitAlloc_R_32f, vrksDFTFree_R_32f, len, 2, 0);
    const auto c64fc = Made(vrksDFTInitAlloc_C_64fc, vrksDFTFree_C_64fc, len, 2, 0);
    const auto c64f = Made(vrksDFTInitAlloc_C_64f, vrksDFTFree_C_64f, len, 2, 0);
    const auto r64f = Made(vrksDFTInitAlloc_R_64f, vrksDFTFree_R_64f, len, 2, 0);
    const auto c16sc = Made(vrksDFTInitAlloc_C_16sc, vrksDFTFree_C_16sc, len, 2, 0);
    const auto c16s = Made(vrksDFTInitAlloc_C_16s, vrksDFTFree_C_16s, len, 2, 0);
    const auto r16s = Made(vrksDFTInitAlloc_R_16s, vrksDFTFree_R_16s, len, 2, 0);
    const auto outOrd32fc = Made(vrksDFTOutOrdInitAlloc_C_32fc, vrksDFTOutOrdFree_C_32fc, len, 2, 0);
    const auto outOrd64fc = Made(vrksDFTOutOrdInitAlloc_C_64fc, vrksDFTOutOrdFree_C_64fc, len, 2, 0);
    // Names from OnContext do not show the length, so the label adds it: the same function appears
    // once for each of the three.
    Add(rows,
        {
            OnContext(ROW(vrksDFTFwd_CToC_32fc), c32fc),
            OnContext(ROW(vrksDFTInv_CToC_32fc), c32fc),
            OnContext(ROW(vrksDFTFwd_CToC_32f), c32f),
            OnContext(ROW(vrksDFTInv_CToC_32f), c32f),
            OnContext(ROW(vrksDFTFwd_RToCCS_32f), r32f),
            OnContext(ROW(vrksDFTInv_CCSToR_32f), r32f),
            OnContext(ROW(vrksDFTFwd_RToPack_32f), r32f),
            OnContext(ROW(vrksDFTInv_PackToR_32f), r32f),
            OnContext(ROW(vrksDFTFwd_RToPerm_32f), r32f),
            OnContext(ROW(vrksDFTInv_PermToR_32f), r32f),
            OnContext(ROW(vrksDFTFwd_CToC_64fc), c64fc),
            OnContext(ROW(vrksDFTInv_CToC_64fc), c64fc),
            OnContext(ROW(vrksDFTFwd_CToC_64f), c64f),
            OnContext(ROW(vrksDFTInv_CToC_64f), c64f),
            OnContext(ROW(vrksDFTFwd_RToCCS_64f), r64f),
            OnContext(ROW(vrksDFTInv_CCSToR_64f), r64f),
            OnContext(ROW(vrksDFTFwd_RToPack_64f), r64f),
            OnContext(ROW(vrksDFTInv_PackToR_64f), r64f),
            OnContext(ROW(vrksDFTFwd_RToPerm_64f), r64f),
            OnContext(ROW(vrksDFTInv_PermToR_64f), r64f),
            OnContext(ROW(vrksDFTFwd_CToC_16sc_Sfs), c16sc),
            OnContext(ROW(vrksDFTInv_CToC_16sc_Sfs), c16sc),
            OnContext(ROW(vrksDFTFwd_CToC_16s_Sfs), c16s),
            OnContext(ROW(vrksDFTInv_CToC_16s_Sfs), c16s),
            OnContext(ROW(vrksDFTFwd_RToCCS_16s_Sfs), r16s),
            OnContext(ROW(vrksDFTInv_CCSToR_16s_Sfs), r16s),
            OnContext(ROW(vrksDFTFwd_RToPack_16s_Sfs), r16s),
            OnContext(ROW(vrksDFTInv_PackToR_16s_Sfs), r16s),
            OnContext(ROW(vrksDFTFwd_RToPerm_16s_Sfs), r16s),
            OnContext(ROW(vrksDFTInv_PermToR_16s_Sfs), r16s),
            OnContext(ROW(vrksDFTOutOrdFwd_CToC_32fc), outOrd32fc),
            OnContext(ROW(vrksDFTOutOrdInv_CToC_32fc), outOrd32fc),
            OnContext(ROW(vrksDFTOutOrdFwd_CToC_64fc), outOrd64fc),
            OnContext(ROW(vrksDFTOutOrdInv_CToC_64fc), outOrd64fc),
        },
        " at " + std::to_string(len));
  }
}

// Three families are added in turn: DCT, Hilbert and wavelet. For the first two, rows that only
// create a context use a wide range of lengths, and rows that run one use a few that reach an
// allocation.
void TransformRows(std::vector<AllocatingCall>& rows) {
  // The DCT: kernels (1 to 8), powers of two, direct (to 85) and chirp-z lengths, with a set-up block from 2048
  // points and at 3001.
  for (int len : {1, 2, 4, 8, 16, 1024, 2048, 3, 85, 86, 1000, 3001}) {
    // Forward and inverse contexts have separate set-up functions, so each is tried at every
    // length.
    Add(rows, {
                  InitAlloc(ROW(vrksDCTFwdInitAlloc_32f), vrksDCTFwdFree_32f, len, 0),
                  InitAlloc(ROW(vrksDCTInvInitAlloc_32f), vrksDCTInvFree_32f, len, 0),
                  InitAlloc(ROW(vrksDCTFwdInitAlloc_64f), vrksDCTFwdFree_64f, len, 0),
                  InitAlloc(ROW(vrksDCTInvInitAlloc_64f), vrksDCTInvFree_64f, len, 0),
                  InitAlloc(ROW(vrksDCTFwdInitAlloc_16s), vrksDCTFwdFree_16s, len, 0),
                  InitAlloc(ROW(vrksDCTInvInitAlloc_16s), vrksDCTInvFree_16s, len, 0),
              });
  }
  for (int len : {16, 20, 100}) {
    // The three lengths take different ways: 16 is a power of two, 20 is within the direct range,
    // and 100 is neither and goes through chirp-z. Each direction needs its own context, since
    // forward and inverse are different types of call.
    const auto fwd32f = Made(vrksDCTFwdInitAlloc_32f, vrksDCTFwdFree_32f, len, 0);
    const auto inv32f = Made(vrksDCTInvInitAlloc_32f, vrksDCTInvFree_32f, len, 0);
    const auto fwd64f = Made(vrksDCTFwdInitAlloc_64f, vrksDCTFwdFree_64f, len, 0);
    const auto inv64f = Made(vrksDCTInvInitAlloc_64f, vrksDCTInvFree_64f, len, 0);
    const auto fwd16s = Made(vrksDCTFwdInitAlloc_16s, vrksDCTFwdFree_16s, len, 0);
    const auto inv16s = Made(vrksDCTInvInitAlloc_16s, vrksDCTInvFree_16s, len, 0);
    Add(rows,
        {
            OnContext(ROW(vrksDCTFwd_32f), fwd32f),
            OnContext(ROW(vrksDCTFwd_32f_I), fwd32f),
            OnContext(ROW(vrksDCTInv_32f), inv32f),
            OnContext(ROW(vrksDCTInv_32f_I), inv32f),
            OnContext(ROW(vrksDCTFwd_64f), fwd64f),
            OnContext(ROW(vrksDCTFwd_64f_I), fwd64f),
            OnContext(ROW(vrksDCTInv_64f), inv64f),
            OnContext(ROW(vrksDCTInv_64f_I), inv64f),
            OnContext(ROW(vrksDCTFwd_16s_Sfs), fwd16s),
            OnContext(ROW(vrksDCTFwd_16s_ISfs), fwd16s),
            OnContext(ROW(vrksDCTInv_16s_Sfs), inv16s),
            OnContext(ROW(vrksDCTInv_16s_ISfs), inv16s),
        },
        " at " + std::to_string(len));
  }

  // The Hilbert transform: the short forms of 1 and 2 points, a power of two and a chirp-z length of its DFT.
  for (int len : {1, 2, 3, 64, 1009}) {
    // The three kinds differ in input and output types but take the same arguments, so one length
    // list covers them.
    Add(rows, {
                  InitAlloc(ROW(vrksHilbertInitAlloc_32f32fc), vrksHilbertFree_32f32fc, len, 0),
                  InitAlloc(ROW(vrksHilbertInitAlloc_16s32fc), vrksHilbertFree_16s32fc, len, 0),
                  InitAlloc(ROW(vrksHilbertInitAlloc_16s16sc), vrksHilbertFree_16s16sc, len, 0),
              });
  }
  for (int len : {3, 64, 1009}) {
    // Lengths 1 and 2 are only created, not run, because a row here must allocate. Each context
    // has a single user, so it is made in place and passed straight to its row.
    Add(rows,
        {
            OnContext(ROW(vrksHilbert_32f32fc), Made(vrksHilbertInitAlloc_32f32fc, vrksHilbertFree_32f32fc, len, 0)),
            OnContext(ROW(vrksHilbert_16s32fc), Made(vrksHilbertInitAlloc_16s32fc, vrksHilbertFree_16s32fc, len, 0)),
            OnContext(ROW(vrksHilbert_16s16sc_Sfs),
                      Made(vrksHilbertInitAlloc_16s16sc, vrksHilbertFree_16s16sc, len, 0)),
        },
        " at " + std::to_string(len));
  }

  // Wavelet filter banks write null to the context pointer when an allocation fails.
  const auto taps = Ones<Float32>(8);
  for (int offset : {-1, 0, 5}) {
    // The first filter has 8 taps and the varying offset; the second takes the first 4 of the same
    // ones, with offset 1. Each row is marked as storing null, so a pointer left untouched by a
    // failure would be an error here, unlike in the other set-ups of this function.
    Add(rows,
        {
            StoringNull(InitAlloc(ROW(vrksWTFwdInitAlloc_32f), vrksWTFwdFree_32f, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTFwdInitAlloc_8u32f), vrksWTFwdFree_8u32f, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTFwdInitAlloc_8s32f), vrksWTFwdFree_8s32f, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTFwdInitAlloc_16u32f), vrksWTFwdFree_16u32f, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTFwdInitAlloc_16s32f), vrksWTFwdFree_16s32f, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTInvInitAlloc_32f), vrksWTInvFree_32f, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTInvInitAlloc_32f8u), vrksWTInvFree_32f8u, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTInvInitAlloc_32f8s), vrksWTInvFree_32f8s, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTInvInitAlloc_32f16u), vrksWTInvFree_32f16u, taps, 8, offset, taps, 4, 1)),
            StoringNull(InitAlloc(ROW(vrksWTInvInitAlloc_32f16s), vrksWTInvFree_32f16s, taps, 8, offset, taps, 4, 1)),
        });
  }
}

// Covers three groups: single-rate and multi-rate set-ups for two tap counts, the adaptive
// filters, and the calls that allocate while they filter in place.
void FIRRows(std::vector<AllocatingCall>& rows) {
  // Short taps filter directly, long ones also keep the spectrum of their taps.
  for (int n : {3, 300}) {
    // One array for each tap type, all of n ones, shared by the rows below. Each row stores its
    // own copy, so the arrays may go at the end of this pass.
    const auto f32 = Ones<Float32>(n);
    const auto f64 = Ones<Float64>(n);
    const auto c32 = Ones<ComplexFloat32>(n);
    const auto c64 = Ones<ComplexFloat64>(n);
    const auto i16 = Ones<Int16>(n);
    const auto i32 = Ones<Int32>(n);
    const auto ci32 = Ones<ComplexInt32>(n);
    // Integer taps come with a scale factor, 0 here, between the count and the delay line. Several
    // set-ups share a Free: the 32s_16s state made from float taps is released by the same call as
    // the one made from integers, and a stream by that of the ordinary filter.
    Add(rows, {
                  InitAlloc(ROW(vrksFIRInitAlloc_32f), vrksFIRFree_32f, f32, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc32f_16s), vrksFIRFree32f_16s, f32, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc_32fc), vrksFIRFree_32fc, c32, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc32fc_16sc), vrksFIRFree32fc_16sc, c32, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc_64f), vrksFIRFree_64f, f64, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc64f_32f), vrksFIRFree64f_32f, f64, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc64f_32s), vrksFIRFree64f_32s, f64, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc64f_16s), vrksFIRFree64f_16s, f64, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc_64fc), vrksFIRFree_64fc, c64, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc64fc_32fc), vrksFIRFree64fc_32fc, c64, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc64fc_32sc), vrksFIRFree64fc_32sc, c64, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc64fc_16sc), vrksFIRFree64fc_16sc, c64, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc_32s), vrksFIRFree_32s, i32, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc32s_16s), vrksFIRFree32s_16s, i32, n, 0, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc32sc_16sc), vrksFIRFree32sc_16sc, ci32, n, 0, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc_16s), vrksFIRFree_16s, i16, n, 0, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc32s_16s32f), vrksFIRFree32s_16s, f32, n, nullptr),
                  InitAlloc(ROW(vrksFIRInitAlloc32sc_16sc32fc), vrksFIRFree32sc_16sc, c32, n, nullptr),
                  InitAlloc(ROW(vrksFIRStreamInitAlloc_16s), vrksFIRFree_16s, i16, n, 0, 1),
                  InitAlloc(ROW(vrksFIRStreamInitAlloc_32f), vrksFIRFree_32f, f32, n),
              });
    // Factors of 1 fall back to the single-rate set-up for the real-tap float kinds and 64fc_32sc, which leave the
    // state pointer alone on a failure; a multi-rate set-up stores null, the streams do not.
    for (auto [up, upPhase, down, downPhase] : {std::tuple{1, 0, 1, 0}, std::tuple{3, 1, 2, 1}}) {
      // True for the first tuple, 1, 0, 1, 0, and false for the second, which goes up by 3 and
      // down by 2 with phases of 1. It decides below which rows expect null after a failure.
      const bool single = up == 1 && down == 1;
      // Rows given !single expect an untouched pointer for factors of 1 and null otherwise. Rows
      // without the second argument expect null for both sets, and the two streams for neither.
      Add(rows,
          {
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc_32f), vrksFIRFree_32f, f32, n, up, upPhase, down, downPhase,
                                    nullptr),
                          !single),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc32f_16s), vrksFIRFree32f_16s, f32, n, up, upPhase, down,
                                    downPhase, nullptr),
                          !single),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc_32fc), vrksFIRFree_32fc, c32, n, up, upPhase, down,
                                    downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc32fc_16sc), vrksFIRFree32fc_16sc, c32, n, up, upPhase, down,
                                    downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc_64f), vrksFIRFree_64f, f64, n, up, upPhase, down, downPhase,
                                    nullptr),
                          !single),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc64f_32f), vrksFIRFree64f_32f, f64, n, up, upPhase, down,
                                    downPhase, nullptr),
                          !single),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc64f_32s), vrksFIRFree64f_32s, f64, n, up, upPhase, down,
                                    downPhase, nullptr),
                          !single),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc64f_16s), vrksFIRFree64f_16s, f64, n, up, upPhase, down,
                                    downPhase, nullptr),
                          !single),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc_64fc), vrksFIRFree_64fc, c64, n, up, upPhase, down,
                                    downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc64fc_32fc), vrksFIRFree64fc_32fc, c64, n, up, upPhase, down,
                                    downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc64fc_32sc), vrksFIRFree64fc_32sc, c64, n, up, upPhase, down,
                                    downPhase, nullptr),
                          !single),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc64fc_16sc), vrksFIRFree64fc_16sc, c64, n, up, upPhase, down,
                                    downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc32s_16s), vrksFIRFree32s_16s, i32, n, 0, up, upPhase, down,
                                    downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc32s_16s32f), vrksFIRFree32s_16s, f32, n, up, upPhase, down,
                                    downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc32sc_16sc), vrksFIRFree32sc_16sc, ci32, n, 0, up, upPhase,
                                    down, downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc32sc_16sc32fc), vrksFIRFree32sc_16sc, c32, n, up, upPhase,
                                    down, downPhase, nullptr)),
              StoringNull(InitAlloc(ROW(vrksFIRMRInitAlloc_16s), vrksFIRFree_16s, i16, n, 0, up, upPhase, down,
                                    downPhase, nullptr)),
              InitAlloc(ROW(vrksFIRMRStreamInitAlloc_32f), vrksFIRFree_32f, f32, n, up, upPhase, down, downPhase),
              InitAlloc(ROW(vrksFIRMRStreamInitAlloc_16s), vrksFIRFree_16s, i16, n, 0, up, upPhase, down, downPhase, 1),
          });
    }
    // These set-ups get a zeroed array where those above pass null; it is held afresh for every
    // attempt.
    Add(rows,
        {
            InitAlloc(ROW(vrksFIRLMSInitAlloc_32f), vrksFIRLMSFree_32f, f32, n, Zeros{}, 0),
            InitAlloc(ROW(vrksFIRLMSInitAlloc32f_16s), vrksFIRLMSFree32f_16s, f32, n, Zeros{}, 0),
            InitAlloc(ROW(vrksFIRLMSMRInitAlloc32s_16s), vrksFIRLMSMRFree32s_16s, i32, n, Zeros{}, 0, 1, 1, 1),
            InitAlloc(ROW(vrksFIRLMSMRInitAlloc32sc_16sc), vrksFIRLMSMRFree32sc_16sc, ci32, n, Zeros{}, 0, 1, 1, 1),
        });
  }

  // In place, a float multi-rate filter that makes more outputs than it reads (3 for 2 here) copies its input first.
  const auto taps = Ones<Float32>(6);
  // The tap sets below differ only in type. Six ones suit both factor sets used further down, 3
  // for 2 and 2 for 3.
  const auto wide = Ones<Float64>(6);
  const auto complex = Ones<ComplexFloat32>(6);
  const auto complexWide = Ones<ComplexFloat64>(6);
  const auto factored = Ones<Int32>(6);
  const auto complexFactored = Ones<ComplexInt32>(6);
  // The number 10 counts iterations, so factors of 3 and 2 read 20 values and write 30. The
  // integer states use 2 and 3 the other way round, 30 in and 20 out, so their outputs never
  // outnumber their inputs and an allocation there shows that they copy regardless. The filters
  // are made here, since each has one user.
  Add(rows,
      {
          Temporary(ROW(vrksFIR_32f_I), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc_32f, vrksFIRFree_32f, taps, 6, 3, 1, 2, 1, nullptr)),
          Temporary(ROW(vrksFIR32f_16s_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc32f_16s, vrksFIRFree32f_16s, taps, 6, 3, 1, 2, 1, nullptr), 0),
          Temporary(ROW(vrksFIR_32fc_I), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc_32fc, vrksFIRFree_32fc, complex, 6, 3, 1, 2, 1, nullptr)),
          Temporary(ROW(vrksFIR32fc_16sc_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc32fc_16sc, vrksFIRFree32fc_16sc, complex, 6, 3, 1, 2, 1, nullptr), 0),
          Temporary(ROW(vrksFIR_64f_I), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc_64f, vrksFIRFree_64f, wide, 6, 3, 1, 2, 1, nullptr)),
          Temporary(ROW(vrksFIR64f_32f_I), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc64f_32f, vrksFIRFree64f_32f, wide, 6, 3, 1, 2, 1, nullptr)),
          Temporary(ROW(vrksFIR64f_32s_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc64f_32s, vrksFIRFree64f_32s, wide, 6, 3, 1, 2, 1, nullptr), 0),
          Temporary(ROW(vrksFIR64f_16s_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc64f_16s, vrksFIRFree64f_16s, wide, 6, 3, 1, 2, 1, nullptr), 0),
          Temporary(ROW(vrksFIR_64fc_I), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc_64fc, vrksFIRFree_64fc, complexWide, 6, 3, 1, 2, 1, nullptr)),
          Temporary(ROW(vrksFIR64fc_32fc_I), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc64fc_32fc, vrksFIRFree64fc_32fc, complexWide, 6, 3, 1, 2, 1, nullptr)),
          Temporary(ROW(vrksFIR64fc_32sc_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc64fc_32sc, vrksFIRFree64fc_32sc, complexWide, 6, 3, 1, 2, 1, nullptr), 0),
          Temporary(ROW(vrksFIR64fc_16sc_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc64fc_16sc, vrksFIRFree64fc_16sc, complexWide, 6, 3, 1, 2, 1, nullptr), 0),
          // The integer kinds copy their input whatever the factors.
          Temporary(ROW(vrksFIR32s_16s_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc32s_16s, vrksFIRFree32s_16s, factored, 6, 0, 2, 1, 3, 1, nullptr), 0),
          Temporary(ROW(vrksFIR32sc_16sc_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc32sc_16sc, vrksFIRFree32sc_16sc, complexFactored, 6, 0, 2, 1, 3, 1, nullptr),
                    0),
          Temporary(ROW(vrksFIR_16s_ISfs), Zeros{}, 10,
                    Made(vrksFIRMRInitAlloc_16s, vrksFIRFree_16s, Ones<Int16>(6), 6, 0, 2, 1, 3, 1, nullptr), 0),
          // So do the specification calls, although they take a work buffer.
          SpecInPlace(ROW(vrksFIRMR_32f), vrksFIRMR_Init_32f, taps, 13),
          SpecInPlace(ROW(vrksFIRMR_32fc), vrksFIRMR_Init_32fc, complex, 14),
          SpecInPlace(ROW(vrksFIRMR_64f), vrksFIRMR_Init_64f, wide, 19),
          SpecInPlace(ROW(vrksFIRMR_64fc), vrksFIRMR_Init_64fc, complexWide, 20),
          SpecInPlace(ROW(vrksFIRMR_16s), vrksFIRMR_Init_32f, taps, 13),
          SpecInPlace(ROW(vrksFIRMR_16sc), vrksFIRMR_Init_32fc, complex, 14),
          Temporary(ROW(vrksFIRMR_Direct_32f_I), Zeros{}, 10, taps, 6, 3, 1, 2, 1, Zeros{}),
          Temporary(ROW(vrksFIRMR_Direct_32fc_I), Zeros{}, 10, complex, 6, 3, 1, 2, 1, Zeros{}),
          Temporary(ROW(vrksFIRMR_Direct_64f_I), Zeros{}, 10, wide, 6, 3, 1, 2, 1, Zeros{}),
          Temporary(ROW(vrksFIRMR_Direct_64fc_I), Zeros{}, 10, complexWide, 6, 3, 1, 2, 1, Zeros{}),
          Temporary(ROW(vrksFIRMR64f_Direct_32f_I), Zeros{}, 10, wide, 6, 3, 1, 2, 1, Zeros{}),
          Temporary(ROW(vrksFIRMR64fc_Direct_32fc_I), Zeros{}, 10, complexWide, 6, 3, 1, 2, 1, Zeros{}),
          Temporary(ROW(vrksFIRMR32f_Direct_16s_ISfs), Zeros{}, 10, taps, 6, 3, 1, 2, 1, Zeros{}, 0),
          Temporary(ROW(vrksFIRMR32fc_Direct_16sc_ISfs), Zeros{}, 10, complex, 6, 3, 1, 2, 1, Zeros{}, 0),
          Temporary(ROW(vrksFIRMR64f_Direct_16s_ISfs), Zeros{}, 10, wide, 6, 3, 1, 2, 1, Zeros{}, 0),
          Temporary(ROW(vrksFIRMR64f_Direct_32s_ISfs), Zeros{}, 10, wide, 6, 3, 1, 2, 1, Zeros{}, 0),
          Temporary(ROW(vrksFIRMR64fc_Direct_16sc_ISfs), Zeros{}, 10, complexWide, 6, 3, 1, 2, 1, Zeros{}, 0),
          Temporary(ROW(vrksFIRMR64fc_Direct_32sc_ISfs), Zeros{}, 10, complexWide, 6, 3, 1, 2, 1, Zeros{}, 0),
          Temporary(ROW(vrksFIRMR32s_Direct_16s_ISfs), Zeros{}, 10, factored, 6, 0, 3, 1, 2, 1, Zeros{}, 0),
          Temporary(ROW(vrksFIRMR32sc_Direct_16sc_ISfs), Zeros{}, 10, complexFactored, 6, 0, 3, 1, 2, 1, Zeros{}, 0),
          // The Q15 direct form lays its history and input out in one temporary array.
          Temporary(ROW(vrksFIR_Direct_16s_Sfs), Zeros{}, Zeros{}, 10, Ones<Int16>(6), 6, Zeros{}, std::vector<int>{0},
                    0),
          Temporary(ROW(vrksFIR_Direct_16s_ISfs), Zeros{}, 10, Ones<Int16>(6), 6, Zeros{}, std::vector<int>{0}, 0),
      });
}

// Creates every state kind at three orders, then adds the block direct forms. Those get sizes
// beyond their stack limit of 256 values: order 200 has 2·201 = 402 coefficients, and 60 biquads
// have 360.
void IIRRows(std::vector<AllocatingCall>& rows) {
  for (int order : {1, 2, 12}) {
    // The same number is used as the order of a plain filter, which has 2(n + 1) taps, and as a
    // count of biquads with 6 taps each. For order 1 that is 4 against 6, for order 12 it is 26
    // against 72.
    const int count = 2 * (order + 1), biquads = 6 * order;
    // The larger size lets one array serve both layouts. All taps are 1, so wherever a0 falls it
    // is a valid divisor, and b0 is not 0 either, which the DF1 kind for 32s would refuse.
    const auto f32 = Ones<Float32>(std::max(count, biquads));
    const auto f64 = Ones<Float64>(std::max(count, biquads));
    const auto c32 = Ones<ComplexFloat32>(std::max(count, biquads));
    const auto c64 = Ones<ComplexFloat64>(std::max(count, biquads));
    const auto i32 = Ones<Int32>(std::max(count, biquads));
    const auto ci32 = Ones<ComplexInt32>(std::max(count, biquads));
    // None of these rows is marked as storing null, so after a failed allocation the pointer must
    // be as it was. Refused taps are a different case: there vrksIIRInitAlloc_32f does store null.
    Add(rows, {
                  InitAlloc(ROW(vrksIIRInitAlloc_32f), vrksIIRFree_32f, f32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc_BiQuad_32f), vrksIIRFree_32f, f32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc_32fc), vrksIIRFree_32fc, c32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc_BiQuad_32fc), vrksIIRFree_32fc, c32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc_64f), vrksIIRFree_64f, f64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc_BiQuad_64f), vrksIIRFree_64f, f64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc_64fc), vrksIIRFree_64fc, c64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc_BiQuad_64fc), vrksIIRFree_64fc, c64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32f_16s), vrksIIRFree32f_16s, f32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32f_BiQuad_16s), vrksIIRFree32f_16s, f32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32fc_16sc), vrksIIRFree32fc_16sc, c32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32fc_BiQuad_16sc), vrksIIRFree32fc_16sc, c32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32s_16s), vrksIIRFree32s_16s, i32, order, 0, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32s_16s32f), vrksIIRFree32s_16s, f32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32s_BiQuad_16s), vrksIIRFree32s_16s, i32, order, 0, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32s_BiQuad_16s32f), vrksIIRFree32s_16s, f32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32sc_16sc), vrksIIRFree32sc_16sc, ci32, order, 0, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32sc_16sc32fc), vrksIIRFree32sc_16sc, c32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32sc_BiQuad_16sc), vrksIIRFree32sc_16sc, ci32, order, 0, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc32sc_BiQuad_16sc32fc), vrksIIRFree32sc_16sc, c32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64f_16s), vrksIIRFree64f_16s, f64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64f_BiQuad_16s), vrksIIRFree64f_16s, f64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64f_32f), vrksIIRFree64f_32f, f64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64f_BiQuad_32f), vrksIIRFree64f_32f, f64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64f_32s), vrksIIRFree64f_32s, f64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64f_BiQuad_32s), vrksIIRFree64f_32s, f64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64fc_16sc), vrksIIRFree64fc_16sc, c64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64fc_BiQuad_16sc), vrksIIRFree64fc_16sc, c64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64fc_32fc), vrksIIRFree64fc_32fc, c64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64fc_BiQuad_32fc), vrksIIRFree64fc_32fc, c64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64fc_32sc), vrksIIRFree64fc_32sc, c64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64fc_BiQuad_32sc), vrksIIRFree64fc_32sc, c64, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc_BiQuad_DF1_32f), vrksIIRFree_32f, f32, order, nullptr),
                  InitAlloc(ROW(vrksIIRInitAlloc64f_BiQuad_DF1_32s), vrksIIRFree64f_32s, f64, order, nullptr),
              });
  }
  // The block direct forms keep their coefficients on the stack up to 256 values, and allocate beyond.
  Add(rows, {
                Temporary(ROW(vrksIIR_Direct_16s), Zeros{}, Zeros{}, 10, Zeros{}, 200, Zeros{}),
                Temporary(ROW(vrksIIR_Direct_16s_I), Zeros{}, 10, Zeros{}, 200, Zeros{}),
                Temporary(ROW(vrksIIR_BiQuadDirect_16s), Zeros{}, Zeros{}, 10, Zeros{}, 60, Zeros{}),
                Temporary(ROW(vrksIIR_BiQuadDirect_16s_I), Zeros{}, 10, Zeros{}, 60, Zeros{}),
            });
}

// Many of these functions allocate only beyond some size, so the lengths decide whether a row
// tests anything. Changing one can move a call to a path without an allocation, and the test then
// reports the row.
void ConvCorrRows(std::vector<AllocatingCall>& rows) {
  // Convolution takes the FFT from 150 outputs with a shorter input of 32 or more, by overlap-add once the longer
  // one is three times as long; the 16-bit form also allocates its sums on the direct path beyond 150 of them.
  for (auto [len1, len2] : {std::pair{200, 64}, std::pair{64, 1000}}) {
    // The pairs give 200 + 64 - 1 = 263 and 64 + 1000 - 1 = 1063 outputs, both with a shorter
    // input of 64, so both are past the limits for the FFT. The second pair has its longer input
    // in second place.
    Add(rows, {
                  Temporary(ROW(vrksConv_32f), Zeros{}, len1, Zeros{}, len2, Zeros{}),
                  Temporary(ROW(vrksConv_64f), Zeros{}, len1, Zeros{}, len2, Zeros{}),
                  Temporary(ROW(vrksConv_16s_Sfs), Zeros{}, len1, Zeros{}, len2, Zeros{}, 0),
              });
  }
  // The shorter input of 5 keeps this one on the direct path, but its 400 + 5 - 1 = 404 outputs
  // are more than 150, so the sums still need an allocated array.
  Add(rows, {Temporary(ROW(vrksConv_16s_Sfs), Zeros{}, 400, Zeros{}, 5, Zeros{}, 0)});
  // Correlation of many lags through the FFT; the 16-bit forms allocate their sums at any size.
  for (int len : {10, 2000}) {
    // The source length is also the number of lags. The cross-correlation starts at lag -len / 2,
    // so 10 lags run from -5 to 4 and both signs are covered.
    Add(rows, {
                  Temporary(ROW(vrksAutoCorr_16s_Sfs), Zeros{}, len, Zeros{}, len, 0),
                  Temporary(ROW(vrksAutoCorr_NormA_16s_Sfs), Zeros{}, len, Zeros{}, len, 0),
                  Temporary(ROW(vrksAutoCorr_NormB_16s_Sfs), Zeros{}, len, Zeros{}, len, 0),
                  Temporary(ROW(vrksCrossCorr_16s_Sfs), Zeros{}, len, Zeros{}, len, Zeros{}, len, -len / 2, 0),
              });
  }
  // The floating-point forms appear only at the large size, where they go through the FFT and need
  // memory for it. The cross-correlations start at lag -1000, half the number of lags below zero.
  Add(rows, {
                Temporary(ROW(vrksAutoCorr_32f), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_32fc), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_64f), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_64fc), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_NormA_32f), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_NormA_32fc), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_NormA_64f), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_NormA_64fc), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_NormB_32f), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_NormB_32fc), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_NormB_64f), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksAutoCorr_NormB_64fc), Zeros{}, 2000, Zeros{}, 2000),
                Temporary(ROW(vrksCrossCorr_32f), Zeros{}, 2000, Zeros{}, 2000, Zeros{}, 2000, -1000),
                Temporary(ROW(vrksCrossCorr_32fc), Zeros{}, 2000, Zeros{}, 2000, Zeros{}, 2000, -1000),
                Temporary(ROW(vrksCrossCorr_64f), Zeros{}, 2000, Zeros{}, 2000, Zeros{}, 2000, -1000),
                Temporary(ROW(vrksCrossCorr_64fc), Zeros{}, 2000, Zeros{}, 2000, Zeros{}, 2000, -1000),
            });
  // The median of windows of 7 and more sorts in a temporary array.
  for (int mask : {7, 31}) {
    // 7 is the smallest window that needs the temporary array, so it catches a change of that
    // limit. The calls with two arrays and those in place are separate entry points.
    Add(rows, {
                  Temporary(ROW(vrksFilterMedian_8u), Zeros{}, Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_16s), Zeros{}, Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_32s), Zeros{}, Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_32f), Zeros{}, Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_64f), Zeros{}, Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_8u_I), Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_16s_I), Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_32s_I), Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_32f_I), Zeros{}, 100, mask),
                  Temporary(ROW(vrksFilterMedian_64f_I), Zeros{}, 100, mask),
              });
  }
}

// The order of the groups only sets the order of the run. The contexts that some groups make stay
// allocated until the returned table is destroyed.
std::vector<AllocatingCall> Calls() {
  std::vector<AllocatingCall> rows;
  GeneratorRows(rows);
  FFTRows(rows);
  DFTRows(rows);
  FIRRows(rows);
  IIRRows(rows);
  ConvCorrRows(rows);
  TransformRows(rows);
  return rows;
}

// For each row, makes every allocation fail in turn, checks the pointer after each failed attempt,
// then releases what the final successful attempt made and compares the live blocks with the count
// taken before.
TEST(EveryAllocatingCall, SurvivesEachFailedAllocation) {
  // The whole table is built before the first count is taken, so the blocks of its shared contexts
  // are in both counts and do not look like leaks.
  const std::vector<AllocatingCall> calls = Calls();
  int failed = 0;
  for (const AllocatingCall& call : calls) {
    SCOPED_TRACE(call.name);
    const int live = core.liveBlocks;
    int unchanged = 0;
    // The address of a local variable cannot be a new object's address, nor null, so it shows
    // whether the call has written the pointer.
    void* const untouched = &unchanged;
    void* made = nullptr;
    const int allocations = ExpectSurvivesFailedAllocations([&] {
      // The closure runs once for each attempt, so the marker has to be put back each time;
      // otherwise a pointer stored by an earlier attempt would be blamed on a later one.
      made = untouched;
      const StatusCode status = call.make(&made);
      if (status != StatusOk) {
        // The pointer is checked after every failed attempt, so a call that clears it for its
        // first allocation but not for its second is caught.
        EXPECT_EQ(made, call.nullOnFailure ? nullptr : untouched) << "the pointer left by a failed call";
      }
      return status;
    });
    // A row without any allocation would pass all other checks without testing anything. This
    // catches sizes that no longer reach the allocating path.
    EXPECT_GE(allocations, 1);
    failed += allocations;
    if (call.release) {
      // Release must not be given the marker, which is not a library object. Stopping here also
      // avoids a second, misleading error.
      ASSERT_NE(made, untouched);
      EXPECT_EQ(call.release(made), StatusOk);
    }
    // Applies to rows without a release too: a call that allocated only for its own use must have
    // returned everything by now.
    EXPECT_EQ(core.liveBlocks, live) << "blocks kept after the release";
  }
  // The totals make it visible when rows or allocation paths have dropped out although the test
  // still passes.
  std::printf("%zu calls, %d allocations failed in turn\n", calls.size(), failed);
}

}  // namespace
}  // namespace vrks::test

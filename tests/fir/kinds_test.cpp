// Every kind of state and every direct form through one table: filtering against the definition in long double, in
// place, sample by sample and through the single-rate multi-rate form, and the exchange of taps and delay line.
#include <functional>

#include "support/filter_cases.h"

namespace vrks::test {
namespace {

// Puts every row of two filter tables through the same checks. The macros build a row by pasting
// type suffixes into function names and wrapping calls whose arguments differ, which gives the
// functions of a table one signature. StateKinds and DirectKinds hold the rows in tuples, and the
// tests unfold each tuple into one call per row. State rows keep taps and history inside an
// FIRState; direct rows get taps, ring and index from the caller on every call, so the checks must
// clear these between runs. Outputs are compared with Reference, or bit by bit between block and
// single-sample calls.
template <class Tap, class Data>
struct StateKind {
  using TapType = Tap;
  using DataType = Data;
  // Shown by SCOPED_TRACE, the only hint at which row of the table failed.
  const char* name;
  int factor;  // the exponent of integer taps
  // Writes the bytes a state of the given tap count needs; init then builds the state inside a
  // buffer of that size.
  StatusCode (*size)(int, int*);
  // Builds the state in the caller's memory, so such a state is not passed to release. The fourth
  // argument is the starting delay line; the checks expect null to mean zeros.
  std::function<StatusCode(FIRState**, const Tap*, int, const Data*, UInt8*)> init;
  // Allocates the state itself, so the result has to go back through release.
  std::function<StatusCode(FIRState**, const Tap*, int, const Data*)> initAlloc;
  std::function<StatusCode(const FIRState*, Tap*, int*)> getTaps;  // stores the exponent
  // Has no exponent argument: the integer rows bind -12 in a lambda, so replaced taps are read at
  // the same scale as the first ones.
  std::function<StatusCode(const Tap*, FIRState*)> setTaps;
  std::function<StatusCode(const FIRState*, Data*)> getDelay;  // empty where the kind has none
  std::function<StatusCode(FIRState*, const Data*)> setDelay;
  // The last int is the scale factor of the output. Float rows accept it and drop it, which lets
  // one check call all rows alike.
  std::function<StatusCode(const Data*, Data*, int, FIRState*, int)> block;
  std::function<StatusCode(Data*, int, FIRState*, int)> blockInPlace;
  std::function<StatusCode(Data, Data*, FIRState*, int)> one;
  StatusCode (*release)(FIRState*);
};

// T is the tap part of the function name and may be empty: FLOAT_STATE(, 32f, ...) yields
// vrksFIR_32f and the name "_32f", while FLOAT_STATE(64f, 32f, ...) yields vrksFIR64f_32f. The
// values are positional and must follow the field order of StateKind. In the getTaps lambda the
// comma expression stores exponent 0 first and then returns the status of the call.
#define FLOAT_STATE(T, D, TapType, DataType)                                                                 \
  StateKind<TapType, DataType> {                                                                             \
#T "_" #D, 0, vrksFIRGetStateSize##T##_##D, vrksFIRInit##T##_##D, vrksFIRInitAlloc##T##_##D,               \
        [](const FIRState* s, TapType* t, int* f) { return *f = 0, vrksFIRGetTaps##T##_##D(s, t); },           \
        vrksFIRSetTaps##T##_##D, vrksFIRGetDlyLine##T##_##D, vrksFIRSetDlyLine##T##_##D,                       \
        [](const DataType* x, DataType* y, int n, FIRState* s, int) { return vrksFIR##T##_##D(x, y, n, s); }, \
        [](DataType* x, int n, FIRState* s, int) { return vrksFIR##T##_##D##_I(x, n, s); },                   \
        [](DataType x, DataType* y, FIRState* s, int) { return vrksFIROne##T##_##D(x, y, s); },               \
        vrksFIRFree##T##_##D \
  }

// Float taps over integer data. The filter functions already end in a scale factor, so they go in
// unwrapped; only getTaps needs a lambda, to report exponent 0 for taps that carry their own
// scale.
#define SCALED_STATE(T, D, TapType, DataType)                                                                          \
  StateKind<TapType, DataType> {                                                                                       \
#T "_" #D, 0, vrksFIRGetStateSize##T##_##D, vrksFIRInit##T##_##D, vrksFIRInitAlloc##T##_##D,                       \
        [](const FIRState* s, TapType* t,                                                                              \
           int* f) { return *f = 0, vrksFIRGetTaps##T##_##D(s, t); }, vrksFIRSetTaps##T##_##D,                         \
                                                                   vrksFIRGetDlyLine##T##_##D,                         \
                                                                   vrksFIRSetDlyLine##T##_##D, vrksFIR##T##_##D##_Sfs, \
                                                                   vrksFIR##T##_##D##_ISfs, vrksFIROne##T##_##D##_Sfs, \
                                                                   vrksFIRFree##T##_##D                                \
  }

// Integer taps with a fixed exponent of -12, under which a tap of 4096 counts as 4096·2^-12 = 1.
// The same -12 has to stand in the factor field and in the init, initAlloc and setTaps lambdas, or
// the reference would scale the taps differently from the filter. getTaps needs no lambda, as the
// library call itself returns the exponent.
#define INTEGER_STATE(T, D, TapType, DataType)                                                                    \
  StateKind<TapType, DataType> {                                                                                  \
#T "_" #D, -12, vrksFIRGetStateSize##T##_##D,                                                                   \
        [](FIRState** s, const TapType* t, int n, const DataType* d, UInt8* b) {                                    \
          return vrksFIRInit##T##_##D(s, t, n, -12, d, b);                                                          \
        },                                                                                                          \
        [](FIRState** s, const TapType* t, int n, const DataType* d) {                                              \
          return vrksFIRInitAlloc##T##_##D(s, t, n, -12, d);                                                        \
        },                                                                                                          \
        vrksFIRGetTaps##T##_##D, [](const TapType* t, FIRState* s) { return vrksFIRSetTaps##T##_##D(t, s, -12); }, \
        vrksFIRGetDlyLine##T##_##D, vrksFIRSetDlyLine##T##_##D, vrksFIR##T##_##D##_Sfs, vrksFIR##T##_##D##_ISfs,   \
        vrksFIROne##T##_##D##_Sfs, vrksFIRFree##T##_##D \
  }

/// Float taps held as 16-bit integers: the taps come back as floats.
#define CONVERTED_STATE(T, D, F, TapType, DataType)                                                                    \
  StateKind<TapType, DataType> {                                                                                       \
#T "_" #D #F, 0, vrksFIRGetStateSize##T##_##D##F, vrksFIRInit##T##_##D##F, vrksFIRInitAlloc##T##_##D##F,           \
        [](const FIRState* s, TapType* t,                                                                              \
           int* f) { return *f = 0, vrksFIRGetTaps##T##_##D##F(s, t); }, vrksFIRSetTaps##T##_##D##F,                   \
                                                                      vrksFIRGetDlyLine##T##_##D,                      \
                                                                      vrksFIRSetDlyLine##T##_##D,                      \
                                                                      vrksFIR##T##_##D##_Sfs, vrksFIR##T##_##D##_ISfs, \
                                                                      vrksFIROne##T##_##D##_Sfs, vrksFIRFree##T##_##D  \
  }

// A tuple, because each pair of tap and data types makes a different StateKind type. It is built
// on the first call and lives until the program ends, so the returned reference stays valid. The
// last row is written out by hand: its two empty functions mark a kind without delay line access,
// and ExpectState tests for that before calling them.
const auto& StateKinds() {
  static const auto kinds = std::make_tuple(
      FLOAT_STATE(, 32f, Float32, Float32), FLOAT_STATE(, 32fc, ComplexFloat32, ComplexFloat32),
      FLOAT_STATE(, 64f, Float64, Float64), FLOAT_STATE(, 64fc, ComplexFloat64, ComplexFloat64),
      FLOAT_STATE(64f, 32f, Float64, Float32), FLOAT_STATE(64fc, 32fc, ComplexFloat64, ComplexFloat32),
      SCALED_STATE(32f, 16s, Float32, Int16), SCALED_STATE(32fc, 16sc, ComplexFloat32, ComplexInt16),
      SCALED_STATE(64f, 16s, Float64, Int16), SCALED_STATE(64fc, 16sc, ComplexFloat64, ComplexInt16),
      SCALED_STATE(64f, 32s, Float64, Int32), SCALED_STATE(64fc, 32sc, ComplexFloat64, ComplexInt32),
      INTEGER_STATE(, 16s, Int16, Int16), INTEGER_STATE(32s, 16s, Int32, Int16),
      INTEGER_STATE(32sc, 16sc, ComplexInt32, ComplexInt16), CONVERTED_STATE(32s, 16s, 32f, Float32, Int16),
      CONVERTED_STATE(32sc, 16sc, 32fc, ComplexFloat32, ComplexInt16),
      StateKind<Int32, Int32>{"_32s",
                              0,
                              vrksFIRGetStateSize_32s,
                              vrksFIRInit_32s,
                              vrksFIRInitAlloc_32s,
                              [](const FIRState* s, Int32* t, int* f) { return *f = 0, vrksFIRGetTaps_32s(s, t); },
                              vrksFIRSetTaps_32s,
                              {},
                              {},
                              vrksFIR_32s_Sfs,
                              vrksFIR_32s_ISfs,
                              vrksFIROne_32s_Sfs,
                              vrksFIRFree_32s});
  return kinds;
}

// Turns taps into numbers with their exponent applied, so that taps read back are compared by
// value together with the exponent the getter reported.
template <class Tap>
std::vector<LongComplex> Values(const std::vector<Tap>& taps, int factor) {
  std::vector<LongComplex> values;
  for (const Tap& t : taps) values.push_back(TapValue(t, factor));
  return values;
}

// Checks one row from start to end. One buffer is initialised three times, and each new init
// discards the taps and history left by the steps before it. A failed ASSERT leaves only this
// function, so the remaining rows still run.
template <class K>
void ExpectState(const K& kind) {
  using Tap = typename K::TapType;
  using Data = typename K::DataType;
  SCOPED_TRACE(kind.name);
  // Scale factor 1 halves the output of integer kinds, so a function that ignores the factor shows
  // up; float kinds have none to apply.
  const int n = 5, len = 50, sf = std::integral<Part<Data>> ? 1 : 0;
  const std::vector<Tap> taps = Taps<Tap>(n, 1), others = Taps<Tap>(n, 2);
  const std::vector<Data> x = Signal<Data>(len), history = Signal<Data>(n + 3);
  const std::vector<LongComplex> expected = Reference(taps, kind.factor, x, sf);
  int size = 0;
  ASSERT_EQ(kind.size(n, &size), StatusOk);
  // The spare byte makes room for starting the state at data() + 1. This offset gives init a
  // buffer without the alignment the vector provides, and still leaves the full size behind it.
  std::vector<UInt8> buffer(static_cast<size_t>(size) + 1);
  FIRState* state = nullptr;

  ASSERT_EQ(kind.init(&state, taps.data(), n, nullptr, buffer.data() + 1), StatusOk);
  std::vector<Data> y(len);
  ASSERT_EQ(kind.block(x.data(), y.data(), len, state, sf), StatusOk);
  ExpectNear(y, expected, "block");
  std::vector<Tap> got(n);
  // Neither 0 nor -12, the exponents in use, so a getter that fails to store one makes the next
  // comparison fail.
  int factor = 99;
  ASSERT_EQ(kind.getTaps(state, got.data(), &factor), StatusOk);
  EXPECT_EQ(Values(got, factor), Values(taps, kind.factor));
  // New taps, and a cleared line, filter as a new state.
  ASSERT_EQ(kind.setTaps(others.data(), state), StatusOk);
  ASSERT_EQ(kind.getTaps(state, got.data(), &factor), StatusOk);
  EXPECT_EQ(Values(got, factor), Values(others, kind.factor));
  // False for a row whose function is empty. Its new taps are then only read back, not filtered
  // with, as the old samples could not be cleared from its line.
  if (kind.setDelay) {
    // The state still holds the last samples of the first block, while the reference starts from
    // silence; without this reset the first outputs would differ.
    const std::vector<Data> zeros(n);
    ASSERT_EQ(kind.setDelay(state, zeros.data()), StatusOk);
    ASSERT_EQ(kind.block(x.data(), y.data(), len, state, sf), StatusOk);
    ExpectNear(y, Reference(others, kind.factor, x, sf), "block after SetTaps");
    // The line comes back as it was set or given.
    std::vector<Data> line(history.begin(), history.begin() + n), back(n);
    ASSERT_EQ(kind.setDelay(state, line.data()), StatusOk);
    ASSERT_EQ(kind.getDelay(state, back.data()), StatusOk);
    EXPECT_EQ(back, line);
    ASSERT_EQ(kind.init(&state, taps.data(), n, line.data(), buffer.data() + 1), StatusOk);
    // Wipes the line read a moment ago, which equals the expected one and would let a getter that
    // writes nothing pass.
    std::fill(back.begin(), back.end(), Data{});
    ASSERT_EQ(kind.getDelay(state, back.data()), StatusOk);
    EXPECT_EQ(back, line);
  }

  // Brings back the first taps as well as a silent line: the state holds the second set by now in
  // a row without delay access, and expected was computed for the first.
  ASSERT_EQ(kind.init(&state, taps.data(), n, nullptr, buffer.data() + 1), StatusOk);
  for (int i = 0; i < len; ++i) ASSERT_EQ(kind.one(x[i], &y[i], state, sf), StatusOk);
  ExpectNear(y, expected, "one by one");

  FIRState* allocated = nullptr;
  ASSERT_EQ(kind.initAlloc(&allocated, taps.data(), n, nullptr), StatusOk);
  // The in-place call overwrites its input, so it works on a copy and x stays intact.
  y = x;
  ASSERT_EQ(kind.blockInPlace(y.data(), len, allocated, sf), StatusOk);
  ExpectNear(y, expected, "in place");
  // Only the allocated state is released; the other one lives in buffer and ends with the vector.
  EXPECT_EQ(kind.release(allocated), StatusOk);
}

// The fold over the comma operator calls ExpectState once per row, in tuple order.
TEST(FirKinds, EveryStateFiltersAsTheDefinitionAndExchangesItsTapsAndDelayLine) {
  std::apply([](const auto&... kinds) { (ExpectState(kinds), ...); }, StateKinds());
}

// The direct counterpart of StateKind, with no state object. The caller passes the taps, a ring of
// 2n samples and the index into it on each call, and both ring and index carry the history over to
// the next one.
template <class Tap, class Data>
struct DirectKind {
  using TapType = Tap;
  using DataType = Data;
  const char* name;
  // Exponent of integer taps as in StateKind; the value -15 also marks the Q15 row, which the bit
  // comparison leaves out.
  int factor;
  std::function<StatusCode(const Data*, Data*, int, const Tap*, int, Data*, int*, int)> block;
  std::function<StatusCode(Data*, int, const Tap*, int, Data*, int*, int)> blockInPlace;
  std::function<StatusCode(Data, Data*, const Tap*, int, Data*, int*, int)> one;
  std::function<StatusCode(Data*, const Tap*, int, Data*, int*, int)> oneInPlace;
  // After the taps and their count come the up factor and its phase, the down factor and its
  // phase, then the delay line and the scale factor. Empty in a row without a multi-rate form.
  std::function<StatusCode(const Data*, Data*, int, const Tap*, int, int, int, int, int, Data*, int)> multiRate;
  std::function<StatusCode(Data*, int, const Tap*, int, int, int, int, int, Data*, int)> multiRateInPlace;
};

// As with FLOAT_STATE, T may be empty and the lambdas drop the unused scale factor. Six functions
// are bound, in the field order of DirectKind.
#define FLOAT_DIRECT(T, D, TapType, DataType)                                                                    \
  DirectKind<TapType, DataType> {                                                                                \
#T "_" #D, 0,                                                                                                  \
        [](const DataType* x, DataType* y, int len, const TapType* h, int n, DataType* r, int* i, int) {           \
          return vrksFIR##T##_Direct_##D(x, y, len, h, n, r, i);                                                   \
        },                                                                                                         \
        [](DataType* x, int len, const TapType* h, int n, DataType* r, int* i, int) {                              \
          return vrksFIR##T##_Direct_##D##_I(x, len, h, n, r, i);                                                  \
        },                                                                                                         \
        [](DataType x, DataType* y, const TapType* h, int n, DataType* r, int* i, int) {                           \
          return vrksFIROne##T##_Direct_##D(x, y, h, n, r, i);                                                     \
        },                                                                                                         \
        [](DataType* x, const TapType* h, int n, DataType* r, int* i, int) {                                       \
          return vrksFIROne##T##_Direct_##D##_I(x, h, n, r, i);                                                    \
        },                                                                                                         \
        [](const DataType* x, DataType* y, int len, const TapType* h, int n, int u, int up, int d, int dp,         \
           DataType* line, int) { return vrksFIRMR##T##_Direct_##D(x, y, len, h, n, u, up, d, dp, line); },        \
        [](DataType* x, int len, const TapType* h, int n, int u, int up, int d, int dp, DataType* line, int) {     \
          return vrksFIRMR##T##_Direct_##D##_I(x, len, h, n, u, up, d, dp, line);                                  \
        } \
  }

// The library functions already have the argument order of DirectKind, with the scale factor last,
// so no wrapping is needed.
#define SCALED_DIRECT(T, D, TapType, DataType)                                                                     \
  DirectKind<TapType, DataType> {                                                                                  \
#T "_" #D, 0, vrksFIR##T##_Direct_##D##_Sfs, vrksFIR##T##_Direct_##D##_ISfs, vrksFIROne##T##_Direct_##D##_Sfs, \
        vrksFIROne##T##_Direct_##D##_ISfs, vrksFIRMR##T##_Direct_##D##_Sfs, vrksFIRMR##T##_Direct_##D##_ISfs       \
  }

// The lambdas insert the exponent -12 straight after the tap count, where the integer functions
// expect it. The factor field repeats the number for the reference, so the two must change
// together.
#define INTEGER_DIRECT(T, D, TapType, DataType)                                                                \
  DirectKind<TapType, DataType> {                                                                              \
#T "_" #D, -12,                                                                                              \
        [](const DataType* x, DataType* y, int len, const TapType* h, int n, DataType* r, int* i, int sf) {      \
          return vrksFIR##T##_Direct_##D##_Sfs(x, y, len, h, n, -12, r, i, sf);                                  \
        },                                                                                                       \
        [](DataType* x, int len, const TapType* h, int n, DataType* r, int* i, int sf) {                         \
          return vrksFIR##T##_Direct_##D##_ISfs(x, len, h, n, -12, r, i, sf);                                    \
        },                                                                                                       \
        [](DataType x, DataType* y, const TapType* h, int n, DataType* r, int* i, int sf) {                      \
          return vrksFIROne##T##_Direct_##D##_Sfs(x, y, h, n, -12, r, i, sf);                                    \
        },                                                                                                       \
        [](DataType* x, const TapType* h, int n, DataType* r, int* i, int sf) {                                  \
          return vrksFIROne##T##_Direct_##D##_ISfs(x, h, n, -12, r, i, sf);                                      \
        },                                                                                                       \
        [](const DataType* x, DataType* y, int len, const TapType* h, int n, int u, int up, int d, int dp,       \
           DataType* line, int sf) {                                                                             \
          return vrksFIRMR##T##_Direct_##D##_Sfs(x, y, len, h, n, -12, u, up, d, dp, line, sf);                  \
        },                                                                                                       \
        [](DataType* x, int len, const TapType* h, int n, int u, int up, int d, int dp, DataType* line, int sf) { \
          return vrksFIRMR##T##_Direct_##D##_ISfs(x, len, h, n, -12, u, up, d, dp, line, sf);                    \
        } \
  }

// Built once on first use, like StateKinds. The Q15 row is written by hand because its functions
// take no exponent argument, and its two empty functions tell ExpectDirect to stop before the
// multi-rate part.
const auto& DirectKinds() {
  static const auto kinds = std::make_tuple(
      FLOAT_DIRECT(, 32f, Float32, Float32), FLOAT_DIRECT(, 32fc, ComplexFloat32, ComplexFloat32),
      FLOAT_DIRECT(, 64f, Float64, Float64), FLOAT_DIRECT(, 64fc, ComplexFloat64, ComplexFloat64),
      FLOAT_DIRECT(64f, 32f, Float64, Float32), FLOAT_DIRECT(64fc, 32fc, ComplexFloat64, ComplexFloat32),
      SCALED_DIRECT(32f, 16s, Float32, Int16), SCALED_DIRECT(32fc, 16sc, ComplexFloat32, ComplexInt16),
      SCALED_DIRECT(64f, 16s, Float64, Int16), SCALED_DIRECT(64fc, 16sc, ComplexFloat64, ComplexInt16),
      SCALED_DIRECT(64f, 32s, Float64, Int32), SCALED_DIRECT(64fc, 32sc, ComplexFloat64, ComplexInt32),
      INTEGER_DIRECT(32s, 16s, Int32, Int16), INTEGER_DIRECT(32sc, 16sc, ComplexInt32, ComplexInt16),
      // Q15 taps, with no multi-rate form.
      DirectKind<Int16, Int16>{"_16s",
                               -15,
                               vrksFIR_Direct_16s_Sfs,
                               vrksFIR_Direct_16s_ISfs,
                               vrksFIROne_Direct_16s_Sfs,
                               vrksFIROne_Direct_16s_ISfs,
                               {},
                               {}});
  return kinds;
}

// Runs the same signal through each form of one row and compares every result with one reference.
// No state object resets the history here, so ring and index are put back to zero before each
// form.
template <class K>
void ExpectDirect(const K& kind) {
  using Tap = typename K::TapType;
  using Data = typename K::DataType;
  SCOPED_TRACE(kind.name);
  const int n = 5, len = 50, sf = std::integral<Part<Data>> ? 1 : 0;
  const std::vector<Tap> taps = Taps<Tap>(n, 3);
  const std::vector<Data> x = Signal<Data>(len);
  const std::vector<LongComplex> expected = Reference(taps, kind.factor, x, sf);
  // Twice the tap count, as the ring keeps two copies of each sample: ten elements for five taps.
  // The vector starts zeroed, which is the silence the reference assumes.
  std::vector<Data> ring(2 * n), y(len);
  int index = 0;
  ASSERT_EQ(kind.block(x.data(), y.data(), len, taps.data(), n, ring.data(), &index, sf), StatusOk);
  ExpectNear(y, expected, "block");
  // The block call left its last samples here; they would leak into the first outputs of the next
  // form.
  std::fill(ring.begin(), ring.end(), Data{});
  index = 0;
  y = x;
  ASSERT_EQ(kind.blockInPlace(y.data(), len, taps.data(), n, ring.data(), &index, sf), StatusOk);
  ExpectNear(y, expected, "in place");
  std::fill(ring.begin(), ring.end(), Data{});
  index = 0;
  // The index moves on inside each call, so the same variable has to be passed through the whole
  // loop.
  for (int i = 0; i < len; ++i) ASSERT_EQ(kind.one(x[i], &y[i], taps.data(), n, ring.data(), &index, sf), StatusOk);
  ExpectNear(y, expected, "one by one");
  std::fill(ring.begin(), ring.end(), Data{});
  index = 0;
  y = x;
  for (int i = 0; i < len; ++i) ASSERT_EQ(kind.oneInPlace(&y[i], taps.data(), n, ring.data(), &index, sf), StatusOk);
  ExpectNear(y, expected, "one by one in place");
  // An empty function converts to false, and calling it would throw.
  if (!kind.multiRate) return;
  // The multi-rate form takes a plain line rather than a doubled ring, so with an up factor of 1
  // it needs just n samples and no index.
  std::vector<Data> line(n);
  // Factors 1 and 1 with phases 0 and 0 give one output for each input, which is the ordinary
  // filter, so the same reference applies.
  ASSERT_EQ(kind.multiRate(x.data(), y.data(), len, taps.data(), n, 1, 0, 1, 0, line.data(), sf), StatusOk);
  ExpectNear(y, expected, "multi-rate");
  // The call above left the end of x in the line, and this one must start from silence too.
  std::fill(line.begin(), line.end(), Data{});
  y = x;
  ASSERT_EQ(kind.multiRateInPlace(y.data(), len, taps.data(), n, 1, 0, 1, 0, line.data(), sf), StatusOk);
  ExpectNear(y, expected, "multi-rate in place");
}

TEST(FirKinds, EveryDirectFormFiltersAsTheDefinition) {
  std::apply([](const auto&... kinds) { (ExpectDirect(kinds), ...); }, DirectKinds());
}

/// Equality of the bit patterns part by part, except that a NaN part matches any NaN: which of two NaNs survives a
/// sum is the compiler's choice.
template <class T>
testing::AssertionResult SameBitsOrNaN(const std::vector<T>& actual, const std::vector<T>& expected) {
  // Has to come first, since the loop indexes both vectors by the length of actual.
  if (actual.size() != expected.size()) return testing::AssertionFailure() << "the lengths differ";
  for (size_t i = 0; i < actual.size(); ++i) {
    for (size_t k = 0; k < PartCount<T>; ++k) {
      const Part<T> a = AsParts(&actual[i])[k], e = AsParts(&expected[i])[k];
      if constexpr (std::floating_point<Part<T>>) {
        // Only a NaN differs from itself. Both parts must be NaN to be skipped; a NaN against a
        // number goes on to the byte comparison and fails there.
        if (e != e && a != a) continue;
      }
      // Compares bytes rather than values, so 0.0 and -0.0 count as different.
      if (std::memcmp(&a, &e, sizeof a) == 0) continue;
      return testing::AssertionFailure() << "element " << i << " is " << testing::PrintToString(actual[i]) << ", not "
                                         << testing::PrintToString(expected[i]);
    }
  }
  return testing::AssertionSuccess();
}

/// The block forms, in place or not, in calls of several lengths, give the bits of the single-sample steps and leave
/// the same ring and index, also from a ring whose two copies of a sample differ. Integer taps are wide for odd tap
/// counts and fit in 16 bits for even ones; from 600 taps of the complex double forms in-place calls step one by one.
/// Float data hold NaNs and infinities: every output part that is not a NaN keeps its bits, a NaN stays a NaN of
/// some payload, and the ring keeps the inputs' own bits.
template <class K>
void ExpectDirectBlocksAsSteps(const K& kind) {
  using Tap = typename K::TapType;
  using Data = typename K::DataType;
  if (kind.factor == -15) return;  // the Q15 forms keep their line in another order
  SCOPED_TRACE(kind.name);
  // Covers a single tap, odd and even counts, and neighbours such as 32 and 33, up to the 600 at
  // which complex double in-place calls change their method.
  for (int n : {1, 2, 5, 7, 32, 33, 131, 600}) {
    std::vector<Tap> taps = Noise<Tap>(size_t(n), 41);
    if constexpr (std::is_same_v<Part<Tap>, Int32>) {
      if (n % 2 == 0) {
        // Shifting a 32-bit value right by 17 leaves it within -16384 to 16383, inside the 16-bit
        // range. Odd counts keep their full width, so both sizes of taps get tested.
        for (size_t k = 0; k < taps.size() * PartCount<Tap>; ++k) AsParts(taps.data())[k] >>= 17;
      }
    }
    std::vector<Data> x = Noise<Data>(5000, 42);
    // Independent noise over all 2n elements, so the two copies of a sample disagree at the start.
    // A block form that reads the other copy than the single step does then gives different bits.
    const std::vector<Data> start = Noise<Data>(2 * size_t(n), 43);
    if constexpr (std::floating_point<Part<Data>>) {
      // NaNs of both signs and two payloads, and infinities, in one part or in both.
      const Part<Data> quiet = NaN<Part<Data>>,
                       other = std::bit_cast<Part<Data>>(
                           std::bit_cast<std::conditional_t<sizeof(Part<Data>) == 8, UInt64, UInt32>>(quiet) | 1);
      // Views the samples as a flat array of parts, where sample i starts at i * PartCount: a
      // complex sample takes two entries, a real one a single entry.
      Part<Data>* parts = AsParts(x.data());
      const size_t at[] = {100, 101, 103, 1700, 2600, 2601, 4000, 4003};
      const Part<Data> values[] = {quiet,  -other, Infinity<Part<Data>>, -quiet, other, -Infinity<Part<Data>>,
                                   -other, quiet};
      // Writes the first part of all eight positions, which is the real part of complex data.
      for (size_t k = 0; k < std::size(at); ++k) parts[at[k] * PartCount<Data>] = values[k];
      // Writes the last part of every second position. Complex sample 103 becomes infinity with an
      // imaginary part of -quiet. For real data first and last part are the same, so sample 100
      // ends as -other instead of quiet.
      for (size_t k = 0; k < std::size(at); k += 2)
        parts[at[k] * PartCount<Data> + PartCount<Data> - 1] = values[k + 1];
    }
    // The index starts inside the ring for longer filters, at 200 for 600 taps, so the wrap does
    // not fall on a multiple of n samples. It is below n for every count, 0 for one or two taps.
    const int sf = std::integral<Part<Data>> ? 9 : 0, first = n / 3;
    std::vector<Data> ring = start, y(x.size());
    int index = first;
    // The single steps set the standard: their outputs, final ring and final index are what both
    // block forms must reproduce.
    for (size_t i = 0; i < x.size(); ++i) ASSERT_EQ(kind.one(x[i], &y[i], taps.data(), n, ring.data(), &index, sf), 0);
    for (bool inPlace : {false, true}) {
      // Each pass starts from the same ring, index and data as the steps did, so the in-place pass
      // sees nothing of the pass before it.
      std::vector<Data> blockRing = start, z(x.size()), data = x;
      int blockIndex = first;
      size_t done = 0;
      // The first call is longer than the line, and meets the ring as it started.
      for (int len : {n + 3, 1, n - 1, n, 2500, 7, 3000}) {
        // Raises the n - 1 of a single tap from 0 to 1 and cuts the last call to what is left.
        // With five taps the first six calls take 2525 samples, so the 3000 becomes 2475.
        len = std::clamp(len, 1, int(x.size() - done));
        const StatusCode status =
            inPlace
                ? kind.blockInPlace(data.data() + done, len, taps.data(), n, blockRing.data(), &blockIndex, sf)
                : kind.block(x.data() + done, z.data() + done, len, taps.data(), n, blockRing.data(), &blockIndex, sf);
        ASSERT_EQ(status, StatusOk);
        done += size_t(len);
        // The listed lengths add up to more than x holds for every tap count, so the loop ends
        // here with all samples filtered.
        if (done == x.size()) break;
      }
      EXPECT_TRUE(SameBitsOrNaN(inPlace ? data : z, y)) << n << " " << inPlace;
      // Strict, unlike the outputs: the ring only stores samples and does no arithmetic on them,
      // so even NaNs must keep their bits.
      EXPECT_TRUE(SameBits(blockRing, ring)) << n << " " << inPlace;
      EXPECT_EQ(blockIndex, index) << n << " " << inPlace;
    }
  }
}

// Uses the table of direct kinds again; the Q15 row returns at once.
TEST(FirKinds, DirectBlocksGiveTheBitsOfTheSteps) {
  std::apply([](const auto&... kinds) { (ExpectDirectBlocksAsSteps(kinds), ...); }, DirectKinds());
}

}  // namespace
}  // namespace vrks::test

// Every kind of multi-rate state and every data type of the specification calls through one table, against the
// definition in long double.
#include <functional>

#include "support/filter_cases.h"

namespace vrks::test {
namespace {

// Each iteration reads kDown samples and writes kUp, so 20 iterations turn 60 inputs into 40
// outputs. Both phases are nonzero and differ, which makes a swapped or ignored phase visible in
// the output.
constexpr int kTaps = 7, kUp = 2, kUpPhase = 1, kDown = 3, kDownPhase = 2, kIters = 20;

// One row of the table: the calls of a single state family brought to common signatures, so that
// ExpectMultiRate can drive every family with the same code. The macros below fill the rows and
// hide where the families differ.
template <class Tap, class Data>
struct MultiRateKind {
  using TapType = Tap;
  using DataType = Data;
  const char* name;
  int factor;  // the exponent of integer taps
  StatusCode (*size)(int, int, int, int*);
  // The five integers are the tap count, the up factor and its phase, then the down factor and its
  // phase. After them come the delay line, which may be null, and the caller's buffer.
  std::function<StatusCode(FIRState**, const Tap*, int, int, int, int, int, const Data*, UInt8*)> init;
  std::function<StatusCode(FIRState**, const Tap*, int, int, int, int, int, const Data*)> initAlloc;
  // The last argument is the output scale factor. Families without one take it and drop it.
  std::function<StatusCode(const Data*, Data*, int, FIRState*, int)> block;
  StatusCode (*release)(FIRState*);
};

// T may be empty: pasting then yields names such as vrksFIRMRInit_32f, while T = 64f and D = 32f
// yields vrksFIRMRInit64f_32f. The float filters have no scale argument, so a lambda swallows it
// to fit the block signature.
#define FLOAT_MR(T, D, TapType, DataType)                                                              \
  MultiRateKind<TapType, DataType> {                                                                   \
#T "_" #D, 0, vrksFIRMRGetStateSize##T##_##D, vrksFIRMRInit##T##_##D, vrksFIRMRInitAlloc##T##_##D, \
        [](const DataType* x, DataType* y, int n, FIRState* s,                                         \
           int) { return vrksFIR##T##_##D(x, y, n, s); }, vrksFIRFree##T##_##D                         \
  }

// For float taps on integer data the filter call already ends in a scale factor and fits the block
// signature without a wrapper.
#define SCALED_MR(T, D, TapType, DataType)                                                             \
  MultiRateKind<TapType, DataType> {                                                                   \
#T "_" #D, 0, vrksFIRMRGetStateSize##T##_##D, vrksFIRMRInit##T##_##D, vrksFIRMRInitAlloc##T##_##D, \
        vrksFIR##T##_##D##_Sfs, vrksFIRFree##T##_##D                                                   \
  }

// Integer taps come with an exponent that the creating calls expect right after the tap count. The
// lambdas insert -12 there, and the factor field carries the same -12 to the reference; the two
// must stay equal or every row of this kind fails.
#define INTEGER_MR(T, D, TapType, DataType)                                                                  \
  MultiRateKind<TapType, DataType> {                                                                         \
#T "_" #D, -12, vrksFIRMRGetStateSize##T##_##D,                                                            \
        [](FIRState** s, const TapType* t, int n, int u, int up, int d, int dp, const DataType* l, UInt8* b) { \
          return vrksFIRMRInit##T##_##D(s, t, n, -12, u, up, d, dp, l, b);                                     \
        },                                                                                                     \
        [](FIRState** s, const TapType* t, int n, int u, int up, int d, int dp, const DataType* l) {           \
          return vrksFIRMRInitAlloc##T##_##D(s, t, n, -12, u, up, d, dp, l);                                   \
        },                                                                                                     \
        vrksFIR##T##_##D##_Sfs, vrksFIRFree##T##_##D \
  }

// The taps are passed as floats to a state of an integer family. Only the size and creating calls
// carry the suffix F; filtering and release use the plain names of the family, as in
// vrksFIRMRInit32s_16s32f followed by vrksFIR32s_16s_Sfs. The factor stays 0 because the reference
// works on the float taps as given.
#define CONVERTED_MR(T, D, F, TapType, DataType)                                                                   \
  MultiRateKind<TapType, DataType> {                                                                               \
#T "_" #D #F, 0, vrksFIRMRGetStateSize##T##_##D##F, vrksFIRMRInit##T##_##D##F, vrksFIRMRInitAlloc##T##_##D##F, \
        vrksFIR##T##_##D##_Sfs, vrksFIRFree##T##_##D                                                               \
  }

// The rows have different tap and data types, so they sit in a tuple, not an array. The tuple is
// static, which keeps the returned reference valid.
const auto& MultiRateKinds() {
  static const auto kinds =
      std::make_tuple(FLOAT_MR(, 32f, Float32, Float32), FLOAT_MR(, 32fc, ComplexFloat32, ComplexFloat32),
                      FLOAT_MR(, 64f, Float64, Float64), FLOAT_MR(, 64fc, ComplexFloat64, ComplexFloat64),
                      FLOAT_MR(64f, 32f, Float64, Float32), FLOAT_MR(64fc, 32fc, ComplexFloat64, ComplexFloat32),
                      SCALED_MR(32f, 16s, Float32, Int16), SCALED_MR(32fc, 16sc, ComplexFloat32, ComplexInt16),
                      SCALED_MR(64f, 16s, Float64, Int16), SCALED_MR(64fc, 16sc, ComplexFloat64, ComplexInt16),
                      SCALED_MR(64f, 32s, Float64, Int32), SCALED_MR(64fc, 32sc, ComplexFloat64, ComplexInt32),
                      INTEGER_MR(, 16s, Int16, Int16), INTEGER_MR(32s, 16s, Int32, Int16),
                      INTEGER_MR(32sc, 16sc, ComplexInt32, ComplexInt16), CONVERTED_MR(32s, 16s, 32f, Float32, Int16),
                      CONVERTED_MR(32sc, 16sc, 32fc, ComplexFloat32, ComplexInt16));
  return kinds;
}

// Runs one row twice over the same input, first with a state in the caller's buffer and then with
// an allocated one, and holds both outputs against one reference.
template <class K>
void ExpectMultiRate(const K& kind) {
  using Tap = typename K::TapType;
  using Data = typename K::DataType;
  SCOPED_TRACE(kind.name);
  // Integer data is filtered with scale factor 1 so that the scaling is exercised too; the
  // reference gets the same value.
  const int sf = std::integral<Part<Data>> ? 1 : 0;
  const std::vector<Tap> taps = Taps<Tap>(kTaps, 4);
  const std::vector<Data> x = Signal<Data>(kIters * kDown);
  const std::vector<LongComplex> expected =
      MultiRateReference(taps, kind.factor, kUp, kUpPhase, kDown, kDownPhase, x, sf);
  int size = 0;
  ASSERT_EQ(kind.size(kTaps, kUp, kDown, &size), StatusOk);
  // The spare byte lets the state start at an odd address and still have exactly the queried size
  // behind it.
  std::vector<UInt8> buffer(static_cast<size_t>(size) + 1);
  FIRState* state = nullptr;
  ASSERT_EQ(kind.init(&state, taps.data(), kTaps, kUp, kUpPhase, kDown, kDownPhase, nullptr, buffer.data() + 1),
            StatusOk);
  std::vector<Data> y(kIters * kUp);
  ASSERT_EQ(kind.block(x.data(), y.data(), kIters, state, sf), StatusOk);
  ExpectNear(y, expected, "state in the caller's buffer");
  // A second state is needed because filtering moves the history on. This one starts again from a
  // null delay line, so the same expected values apply. Only this state is released, since the
  // first lives in the vector.
  FIRState* allocated = nullptr;
  ASSERT_EQ(kind.initAlloc(&allocated, taps.data(), kTaps, kUp, kUpPhase, kDown, kDownPhase, nullptr), StatusOk);
  ASSERT_EQ(kind.block(x.data(), y.data(), kIters, allocated, sf), StatusOk);
  ExpectNear(y, expected, "allocated state");
  EXPECT_EQ(kind.release(allocated), StatusOk);
}

TEST(FirMultiRateKinds, EveryStateFiltersAsTheDefinition) {
  // The fold visits the rows in order. A failed ASSERT leaves only the call for its own row, so
  // the remaining rows still run.
  std::apply([](const auto&... kinds) { (ExpectMultiRate(kinds), ...); }, MultiRateKinds());
}

/// The specification calls of one data type; the 16-bit types filter through the float specification.
template <class Tap, class Data>
struct SpecKind {
  const char* name;
  // This is the type of the taps, not of the samples: the 16s row passes DataType32f, and the
  // sizes follow from that.
  int dataType;
  StatusCode (*srInit)(const Tap*, int, int, UInt8*);
  // The specification is const here and the history travels through the two delay-line pointers
  // instead. The third argument counts samples; in mr below it counts iterations.
  StatusCode (*sr)(const Data*, Data*, int, const UInt8*, const Data*, Data*, UInt8*);
  StatusCode (*mrInit)(const Tap*, int, int, int, int, int, UInt8*);
  StatusCode (*mr)(const Data*, Data*, int, const UInt8*, const Data*, Data*, UInt8*);
};

template <class Tap, class Data>
void ExpectSpec(const SpecKind<Tap, Data>& kind) {
  SCOPED_TRACE(kind.name);
  const std::vector<Tap> taps = Taps<Tap>(kTaps, 5);
  const std::vector<Data> x = Signal<Data>(kIters * kDown);
  int specSize = 0, bufSize = 0;
  // Two sizes come back: one for the specification, which init fills, and one for the work buffer,
  // which only the filter call receives.
  ASSERT_EQ(vrksFIRSRGetSize(kTaps, kind.dataType, &specSize, &bufSize), StatusOk);
  std::vector<UInt8> spec(static_cast<size_t>(specSize) + 1), buffer(static_cast<size_t>(bufSize) + 1);
  ASSERT_EQ(kind.srInit(taps.data(), kTaps, 0, spec.data() + 1), StatusOk);
  std::vector<Data> y(x.size());
  ASSERT_EQ(kind.sr(x.data(), y.data(), Length(x), spec.data() + 1, nullptr, nullptr, buffer.data() + 1), StatusOk);
  ExpectNear(y, Reference(taps, 0, x, 0), "single rate");

  ASSERT_EQ(vrksFIRMRGetSize(kTaps, kUp, kDown, kind.dataType, &specSize, &bufSize), StatusOk);
  // The multi-rate sizes may differ from the single-rate ones, so both buffers are resized and
  // cleared. That may move them, which is why data() + 1 is taken afresh in each call.
  spec.assign(static_cast<size_t>(specSize) + 1, 0);
  buffer.assign(static_cast<size_t>(bufSize) + 1, 0);
  ASSERT_EQ(kind.mrInit(taps.data(), kTaps, kUp, kUpPhase, kDown, kDownPhase, spec.data() + 1), StatusOk);
  // The output shrinks from 60 values to 40, the length of the multi-rate reference.
  y.assign(kIters * kUp, Data{});
  ASSERT_EQ(kind.mr(x.data(), y.data(), kIters, spec.data() + 1, nullptr, nullptr, buffer.data() + 1), StatusOk);
  ExpectNear(y, MultiRateReference(taps, 0, kUp, kUpPhase, kDown, kDownPhase, x, 0), "multi-rate");
}

TEST(FirSpecKinds, EveryDataTypeFiltersAsTheDefinition) {
  ExpectSpec(SpecKind<Float32, Float32>{"32f", DataType32f, vrksFIRSRInit_32f, vrksFIRSR_32f, vrksFIRMR_Init_32f,
                                        vrksFIRMR_32f});
  ExpectSpec(SpecKind<ComplexFloat32, ComplexFloat32>{"32fc", DataType32fc, vrksFIRSRInit_32fc, vrksFIRSR_32fc,
                                                      vrksFIRMR_Init_32fc, vrksFIRMR_32fc});
  ExpectSpec(SpecKind<Float64, Float64>{"64f", DataType64f, vrksFIRSRInit_64f, vrksFIRSR_64f, vrksFIRMR_Init_64f,
                                        vrksFIRMR_64f});
  ExpectSpec(SpecKind<ComplexFloat64, ComplexFloat64>{"64fc", DataType64fc, vrksFIRSRInit_64fc, vrksFIRSR_64fc,
                                                      vrksFIRMR_Init_64fc, vrksFIRMR_64fc});
  // The taps are Float32 and the specification is built by the 32f calls; only the two filter
  // calls are those for 16-bit samples.
  ExpectSpec(SpecKind<Float32, Int16>{"16s", DataType32f, vrksFIRSRInit_32f, vrksFIRSR_16s, vrksFIRMR_Init_32f,
                                      vrksFIRMR_16s});
  ExpectSpec(SpecKind<ComplexFloat32, ComplexInt16>{"16sc", DataType32fc, vrksFIRSRInit_32fc, vrksFIRSR_16sc,
                                                    vrksFIRMR_Init_32fc, vrksFIRMR_16sc});
}

}  // namespace
}  // namespace vrks::test

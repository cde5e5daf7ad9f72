// What every kind of state must do: its layout in a block of exactly the queried size, the delay exchange, filtering
// that matches the reference, in place, in pieces and sample by sample, and the refusals.
#include <tuple>

#include "iir/cases.h"

namespace vrks::test {
namespace {

// The adapters give the calls without scaling the five-argument shape of the _Sfs functions, so
// that a test can treat the kinds alike. The last int is dropped, so a scale factor has no effect
// on the kinds that use them. D is deduced from the function passed in.
template <class D>
auto Plain(StatusCode (*f)(const D*, D*, int, IIRState*)) {
  return [f](const D* src, D* dst, int len, IIRState* state, int) { return f(src, dst, len, state); };
}
template <class D>
auto PlainInPlace(StatusCode (*f)(D*, int, IIRState*)) {
  return [f](D* srcDst, int len, IIRState* state, int) { return f(srcDst, len, state); };
}
template <class D>
auto PlainOne(StatusCode (*f)(D, D*, IIRState*)) {
  return [f](D src, D* dst, IIRState* state, int) { return f(src, dst, state); };
}

// One row per kind, in the order name, biquad, DF1, size, Init, InitAlloc, filter, in place, one
// sample, get delay, set delay, free, a flag and set taps. The rows form a tuple because their
// KindApi types differ. Kinds of one family share their filter and free functions, as II01, II02
// and II29 do; II30 shares those of II21 and II22 but has its own delay functions. The two DF1
// rows leave the one-sample call empty, so a test must check kind.one before it uses it.
const auto& Kinds() {
  // clang-format off
  static const auto kinds = std::make_tuple(
    KindApi<Float32, Float32>{"II01", false, false, vrksIIRGetStateSize_32f, vrksIIRInit_32f, vrksIIRInitAlloc_32f, Plain(vrksIIR_32f), PlainInPlace(vrksIIR_32f_I), PlainOne(vrksIIROne_32f), vrksIIRGetDlyLine_32f, vrksIIRSetDlyLine_32f, vrksIIRFree_32f, false, vrksIIRSetTaps_32f},
    KindApi<Float32, Float32>{"II02", true, false, vrksIIRGetStateSize_BiQuad_32f, vrksIIRInit_BiQuad_32f, vrksIIRInitAlloc_BiQuad_32f, Plain(vrksIIR_32f), PlainInPlace(vrksIIR_32f_I), PlainOne(vrksIIROne_32f), vrksIIRGetDlyLine_32f, vrksIIRSetDlyLine_32f, vrksIIRFree_32f, false, vrksIIRSetTaps_32f},
    KindApi<ComplexFloat32, ComplexFloat32>{"II03", false, false, vrksIIRGetStateSize_32fc, vrksIIRInit_32fc, vrksIIRInitAlloc_32fc, Plain(vrksIIR_32fc), PlainInPlace(vrksIIR_32fc_I), PlainOne(vrksIIROne_32fc), vrksIIRGetDlyLine_32fc, vrksIIRSetDlyLine_32fc, vrksIIRFree_32fc, false, vrksIIRSetTaps_32fc},
    KindApi<ComplexFloat32, ComplexFloat32>{"II04", true, false, vrksIIRGetStateSize_BiQuad_32fc, vrksIIRInit_BiQuad_32fc, vrksIIRInitAlloc_BiQuad_32fc, Plain(vrksIIR_32fc), PlainInPlace(vrksIIR_32fc_I), PlainOne(vrksIIROne_32fc), vrksIIRGetDlyLine_32fc, vrksIIRSetDlyLine_32fc, vrksIIRFree_32fc, false, vrksIIRSetTaps_32fc},
    KindApi<Float32, Int16>{"II05", false, false, vrksIIRGetStateSize32f_16s, vrksIIRInit32f_16s, vrksIIRInitAlloc32f_16s, vrksIIR32f_16s_Sfs, vrksIIR32f_16s_ISfs, vrksIIROne32f_16s_Sfs, vrksIIRGetDlyLine32f_16s, vrksIIRSetDlyLine32f_16s, vrksIIRFree32f_16s, true, vrksIIRSetTaps32f_16s},
    KindApi<Float32, Int16>{"II06", true, false, vrksIIRGetStateSize32f_BiQuad_16s, vrksIIRInit32f_BiQuad_16s, vrksIIRInitAlloc32f_BiQuad_16s, vrksIIR32f_16s_Sfs, vrksIIR32f_16s_ISfs, vrksIIROne32f_16s_Sfs, vrksIIRGetDlyLine32f_16s, vrksIIRSetDlyLine32f_16s, vrksIIRFree32f_16s, true, vrksIIRSetTaps32f_16s},
    KindApi<ComplexFloat32, ComplexInt16>{"II07", false, false, vrksIIRGetStateSize32fc_16sc, vrksIIRInit32fc_16sc, vrksIIRInitAlloc32fc_16sc, vrksIIR32fc_16sc_Sfs, vrksIIR32fc_16sc_ISfs, vrksIIROne32fc_16sc_Sfs, vrksIIRGetDlyLine32fc_16sc, vrksIIRSetDlyLine32fc_16sc, vrksIIRFree32fc_16sc, true, vrksIIRSetTaps32fc_16sc},
    KindApi<ComplexFloat32, ComplexInt16>{"II08", true, false, vrksIIRGetStateSize32fc_BiQuad_16sc, vrksIIRInit32fc_BiQuad_16sc, vrksIIRInitAlloc32fc_BiQuad_16sc, vrksIIR32fc_16sc_Sfs, vrksIIR32fc_16sc_ISfs, vrksIIROne32fc_16sc_Sfs, vrksIIRGetDlyLine32fc_16sc, vrksIIRSetDlyLine32fc_16sc, vrksIIRFree32fc_16sc, true, vrksIIRSetTaps32fc_16sc},
    KindApi<Float32, Int16, Int32>{"II09", false, false, vrksIIRGetStateSize32s_16s32f, vrksIIRInit32s_16s32f, vrksIIRInitAlloc32s_16s32f, vrksIIR32s_16s_Sfs, vrksIIR32s_16s_ISfs, vrksIIROne32s_16s_Sfs, vrksIIRGetDlyLine32s_16s, vrksIIRSetDlyLine32s_16s, vrksIIRFree32s_16s, true, vrksIIRSetTaps32s_16s32f},
    KindApi<Float32, Int16, Int32>{"II10", true, false, vrksIIRGetStateSize32s_BiQuad_16s32f, vrksIIRInit32s_BiQuad_16s32f, vrksIIRInitAlloc32s_BiQuad_16s32f, vrksIIR32s_16s_Sfs, vrksIIR32s_16s_ISfs, vrksIIROne32s_16s_Sfs, vrksIIRGetDlyLine32s_16s, vrksIIRSetDlyLine32s_16s, vrksIIRFree32s_16s, true, vrksIIRSetTaps32s_16s32f},
    KindApi<ComplexFloat32, ComplexInt16, ComplexInt32>{"II11", false, false, vrksIIRGetStateSize32sc_16sc32fc, vrksIIRInit32sc_16sc32fc, vrksIIRInitAlloc32sc_16sc32fc, vrksIIR32sc_16sc_Sfs, vrksIIR32sc_16sc_ISfs, vrksIIROne32sc_16sc_Sfs, vrksIIRGetDlyLine32sc_16sc, vrksIIRSetDlyLine32sc_16sc, vrksIIRFree32sc_16sc, true, vrksIIRSetTaps32sc_16sc32fc},
    KindApi<ComplexFloat32, ComplexInt16, ComplexInt32>{"II12", true, false, vrksIIRGetStateSize32sc_BiQuad_16sc32fc, vrksIIRInit32sc_BiQuad_16sc32fc, vrksIIRInitAlloc32sc_BiQuad_16sc32fc, vrksIIR32sc_16sc_Sfs, vrksIIR32sc_16sc_ISfs, vrksIIROne32sc_16sc_Sfs, vrksIIRGetDlyLine32sc_16sc, vrksIIRSetDlyLine32sc_16sc, vrksIIRFree32sc_16sc, true, vrksIIRSetTaps32sc_16sc32fc},
    KindApi<Float64, Float64>{"II13", false, false, vrksIIRGetStateSize_64f, vrksIIRInit_64f, vrksIIRInitAlloc_64f, Plain(vrksIIR_64f), PlainInPlace(vrksIIR_64f_I), PlainOne(vrksIIROne_64f), vrksIIRGetDlyLine_64f, vrksIIRSetDlyLine_64f, vrksIIRFree_64f, false, vrksIIRSetTaps_64f},
    KindApi<Float64, Float64>{"II14", true, false, vrksIIRGetStateSize_BiQuad_64f, vrksIIRInit_BiQuad_64f, vrksIIRInitAlloc_BiQuad_64f, Plain(vrksIIR_64f), PlainInPlace(vrksIIR_64f_I), PlainOne(vrksIIROne_64f), vrksIIRGetDlyLine_64f, vrksIIRSetDlyLine_64f, vrksIIRFree_64f, false, vrksIIRSetTaps_64f},
    KindApi<ComplexFloat64, ComplexFloat64>{"II15", false, false, vrksIIRGetStateSize_64fc, vrksIIRInit_64fc, vrksIIRInitAlloc_64fc, Plain(vrksIIR_64fc), PlainInPlace(vrksIIR_64fc_I), PlainOne(vrksIIROne_64fc), vrksIIRGetDlyLine_64fc, vrksIIRSetDlyLine_64fc, vrksIIRFree_64fc, false, vrksIIRSetTaps_64fc},
    KindApi<ComplexFloat64, ComplexFloat64>{"II16", true, false, vrksIIRGetStateSize_BiQuad_64fc, vrksIIRInit_BiQuad_64fc, vrksIIRInitAlloc_BiQuad_64fc, Plain(vrksIIR_64fc), PlainInPlace(vrksIIR_64fc_I), PlainOne(vrksIIROne_64fc), vrksIIRGetDlyLine_64fc, vrksIIRSetDlyLine_64fc, vrksIIRFree_64fc, false, vrksIIRSetTaps_64fc},
    KindApi<Float64, Float32>{"II17", false, false, vrksIIRGetStateSize64f_32f, vrksIIRInit64f_32f, vrksIIRInitAlloc64f_32f, Plain(vrksIIR64f_32f), PlainInPlace(vrksIIR64f_32f_I), PlainOne(vrksIIROne64f_32f), vrksIIRGetDlyLine64f_32f, vrksIIRSetDlyLine64f_32f, vrksIIRFree64f_32f, false, vrksIIRSetTaps64f_32f},
    KindApi<Float64, Float32>{"II18", true, false, vrksIIRGetStateSize64f_BiQuad_32f, vrksIIRInit64f_BiQuad_32f, vrksIIRInitAlloc64f_BiQuad_32f, Plain(vrksIIR64f_32f), PlainInPlace(vrksIIR64f_32f_I), PlainOne(vrksIIROne64f_32f), vrksIIRGetDlyLine64f_32f, vrksIIRSetDlyLine64f_32f, vrksIIRFree64f_32f, false, vrksIIRSetTaps64f_32f},
    KindApi<ComplexFloat64, ComplexFloat32>{"II19", false, false, vrksIIRGetStateSize64fc_32fc, vrksIIRInit64fc_32fc, vrksIIRInitAlloc64fc_32fc, Plain(vrksIIR64fc_32fc), PlainInPlace(vrksIIR64fc_32fc_I), PlainOne(vrksIIROne64fc_32fc), vrksIIRGetDlyLine64fc_32fc, vrksIIRSetDlyLine64fc_32fc, vrksIIRFree64fc_32fc, false, vrksIIRSetTaps64fc_32fc},
    KindApi<ComplexFloat64, ComplexFloat32>{"II20", true, false, vrksIIRGetStateSize64fc_BiQuad_32fc, vrksIIRInit64fc_BiQuad_32fc, vrksIIRInitAlloc64fc_BiQuad_32fc, Plain(vrksIIR64fc_32fc), PlainInPlace(vrksIIR64fc_32fc_I), PlainOne(vrksIIROne64fc_32fc), vrksIIRGetDlyLine64fc_32fc, vrksIIRSetDlyLine64fc_32fc, vrksIIRFree64fc_32fc, false, vrksIIRSetTaps64fc_32fc},
    KindApi<Float64, Int32>{"II21", false, false, vrksIIRGetStateSize64f_32s, vrksIIRInit64f_32s, vrksIIRInitAlloc64f_32s, vrksIIR64f_32s_Sfs, vrksIIR64f_32s_ISfs, vrksIIROne64f_32s_Sfs, vrksIIRGetDlyLine64f_32s, vrksIIRSetDlyLine64f_32s, vrksIIRFree64f_32s, false, vrksIIRSetTaps64f_32s},
    KindApi<Float64, Int32>{"II22", true, false, vrksIIRGetStateSize64f_BiQuad_32s, vrksIIRInit64f_BiQuad_32s, vrksIIRInitAlloc64f_BiQuad_32s, vrksIIR64f_32s_Sfs, vrksIIR64f_32s_ISfs, vrksIIROne64f_32s_Sfs, vrksIIRGetDlyLine64f_32s, vrksIIRSetDlyLine64f_32s, vrksIIRFree64f_32s, false, vrksIIRSetTaps64f_32s},
    KindApi<ComplexFloat64, ComplexInt32>{"II23", false, false, vrksIIRGetStateSize64fc_32sc, vrksIIRInit64fc_32sc, vrksIIRInitAlloc64fc_32sc, vrksIIR64fc_32sc_Sfs, vrksIIR64fc_32sc_ISfs, vrksIIROne64fc_32sc_Sfs, vrksIIRGetDlyLine64fc_32sc, vrksIIRSetDlyLine64fc_32sc, vrksIIRFree64fc_32sc, false, vrksIIRSetTaps64fc_32sc},
    KindApi<ComplexFloat64, ComplexInt32>{"II24", true, false, vrksIIRGetStateSize64fc_BiQuad_32sc, vrksIIRInit64fc_BiQuad_32sc, vrksIIRInitAlloc64fc_BiQuad_32sc, vrksIIR64fc_32sc_Sfs, vrksIIR64fc_32sc_ISfs, vrksIIROne64fc_32sc_Sfs, vrksIIRGetDlyLine64fc_32sc, vrksIIRSetDlyLine64fc_32sc, vrksIIRFree64fc_32sc, false, vrksIIRSetTaps64fc_32sc},
    KindApi<Float64, Int16>{"II25", false, false, vrksIIRGetStateSize64f_16s, vrksIIRInit64f_16s, vrksIIRInitAlloc64f_16s, vrksIIR64f_16s_Sfs, vrksIIR64f_16s_ISfs, vrksIIROne64f_16s_Sfs, vrksIIRGetDlyLine64f_16s, vrksIIRSetDlyLine64f_16s, vrksIIRFree64f_16s, false, vrksIIRSetTaps64f_16s},
    KindApi<Float64, Int16>{"II26", true, false, vrksIIRGetStateSize64f_BiQuad_16s, vrksIIRInit64f_BiQuad_16s, vrksIIRInitAlloc64f_BiQuad_16s, vrksIIR64f_16s_Sfs, vrksIIR64f_16s_ISfs, vrksIIROne64f_16s_Sfs, vrksIIRGetDlyLine64f_16s, vrksIIRSetDlyLine64f_16s, vrksIIRFree64f_16s, false, vrksIIRSetTaps64f_16s},
    KindApi<ComplexFloat64, ComplexInt16>{"II27", false, false, vrksIIRGetStateSize64fc_16sc, vrksIIRInit64fc_16sc, vrksIIRInitAlloc64fc_16sc, vrksIIR64fc_16sc_Sfs, vrksIIR64fc_16sc_ISfs, vrksIIROne64fc_16sc_Sfs, vrksIIRGetDlyLine64fc_16sc, vrksIIRSetDlyLine64fc_16sc, vrksIIRFree64fc_16sc, false, vrksIIRSetTaps64fc_16sc},
    KindApi<ComplexFloat64, ComplexInt16>{"II28", true, false, vrksIIRGetStateSize64fc_BiQuad_16sc, vrksIIRInit64fc_BiQuad_16sc, vrksIIRInitAlloc64fc_BiQuad_16sc, vrksIIR64fc_16sc_Sfs, vrksIIR64fc_16sc_ISfs, vrksIIROne64fc_16sc_Sfs, vrksIIRGetDlyLine64fc_16sc, vrksIIRSetDlyLine64fc_16sc, vrksIIRFree64fc_16sc, false, vrksIIRSetTaps64fc_16sc},
    KindApi<Float32, Float32>{"II29", true, true, vrksIIRGetStateSize_BiQuad_DF1_32f, vrksIIRInit_BiQuad_DF1_32f, vrksIIRInitAlloc_BiQuad_DF1_32f, Plain(vrksIIR_32f), PlainInPlace(vrksIIR_32f_I), {}, vrksIIRGetDlyLine_32f, vrksIIRSetDlyLine_32f, vrksIIRFree_32f, false, vrksIIRSetTaps_32f},
    KindApi<Float64, Int32, Int32>{"II30", true, true, vrksIIRGetStateSize64f_BiQuad_DF1_32s, vrksIIRInit64f_BiQuad_DF1_32s, vrksIIRInitAlloc64f_BiQuad_DF1_32s, vrksIIR64f_32s_Sfs, vrksIIR64f_32s_ISfs, {}, vrksIIRGetDlyLine64f_DF1_32s, vrksIIRSetDlyLine64f_DF1_32s, vrksIIRFree64f_32s, false, vrksIIRSetTaps64f_32s});
  // clang-format on
  return kinds;
}

// Calls body once per row, in table order. body has to be generic, as it is compiled for each
// distinct kind type. A failed ASSERT in it returns from that one call, so the remaining kinds
// still run.
template <class Body>
void ForEachKind(Body body) {
  std::apply([&](const auto&... kind) { (body(kind), ...); }, Kinds());
}

// How many values the delay functions exchange. df1 is asked first because the DF1 rows are marked
// as biquad too: for count 3 the answers are 12 for DF1, 6 for other cascades and 3 for an
// arbitrary order.
template <class K>
int ExchangedCount(const K& kind, int count) {
  return kind.df1 ? 4 * count : kind.biquad ? 2 * count : count;
}

template <class Data>
constexpr bool IsIntegerData = std::integral<Part<Data>>;

/// A test signal: noise in [-1, 1) for float data, small integers for integer data.
template <class Data>
std::vector<Data> Signal(int len, unsigned seed) {
  // The noise is drawn as complex for real data as well, so for a given seed the real parts come
  // from the same numbers whether Data is complex or not.
  const std::vector<ComplexFloat64> noise = Noise<ComplexFloat64>(len, seed);
  std::vector<Data> x(len);
  // An amplitude of 200 leaves Int16 outputs a gain of about 160 before they saturate.
  const Float64 amplitude = std::is_same_v<Part<Data>, Int16> ? 200 : std::is_same_v<Part<Data>, Int32> ? 1e6 : 1;
  // Float samples are rounded to multiples of 1/64, which Float32 and Float64 both hold exactly:
  // noise of 0.3 becomes 19/64 = 0.296875, while for Int16 it becomes 60.
  const Float64 grid = IsIntegerData<Data> ? 1 : 64;
  for (int i = 0; i < len; ++i) {
    x[i] = FromLong<Data>(
        {std::round(noise[i].re * amplitude * grid) / grid, std::round(noise[i].im * amplitude * grid) / grid});
  }
  // Sample 0 is fixed at the full amplitude, so even a very short signal is not silent; complex
  // data also get a non-zero imaginary part of the other sign.
  if (len > 0) x[0] = FromLong<Data>(LongComplex(amplitude, IsComplex<Data> ? -amplitude / 2 : 0));
  return x;
}

/// A state built by Init in a block of exactly the queried size that starts `offset` bytes into an allocation.
template <class K>
struct Built {
  // Owns the bytes that state points into, so a Built must outlive the use of its state.
  std::vector<UInt8> block;
  IIRState* state = nullptr;
  // Kept for the caller to check, since some tests expect Init to refuse the taps.
  StatusCode status;

  Built(const K& kind, const std::vector<typename K::TapType>& taps, int count,
        const typename K::Exchanged* delay = nullptr, int offset = 0) {
    int size = 0;
    EXPECT_EQ(kind.size(count, &size), StatusOk);
    // Nothing is added beyond the offset and the queried size, so a layout that needed more would
    // run past the vector's end.
    block.resize(size_t(offset + size));
    status = kind.init(&state, taps.data(), count, delay, block.data() + offset);
  }
};

TEST(IIRKinds, LayOutInsideTheQueriedSizeAndExchangeTheirDelayLine) {
  ForEachKind([](const auto& kind) {
    using K = std::decay_t<decltype(kind)>;
    using Ex = typename K::Exchanged;
    using Data = typename K::DataType;
    SCOPED_TRACE(kind.name);
    for (const int count : {1, 2, 3, 5, 9}) {
      // Offsets 8 and 31 shift the start by amounts that are not multiples of 32, so the queried
      // size has to cover the padding up to the next boundary.
      for (const int offset : {0, 8, 31}) {
        const auto taps = StableTaps<typename K::TapType>(count, kind.biquad, count);
        std::vector<Ex> delay = Noise<Ex>(ExchangedCount(kind, count), count + offset);
        // Singles out II30, the kind with Float64 taps that exchanges Int32 values. Division by
        // 4096 brings any Int32 to at most 524288 in magnitude, within the 1e6 amplitude of
        // Signal. II09 and II10 also exchange Int32 but have Float32 taps and keep the noise as
        // drawn.
        if constexpr (std::is_same_v<typename K::TapType, Float64> && std::is_same_v<Ex, Int32>) {
          for (Ex& h : delay) h /= 4096;  // DF1 history of an Int32 signal
        }
        Built<K> built(kind, taps, count, delay.data(), offset);
        ASSERT_EQ(built.status, StatusOk);
        const uintptr_t start = Address(built.block.data() + offset);
        // The state starts at the first multiple of 32 at or after the start of its block: 1000
        // gives 1031 with the low five bits cleared, 1024, and 1024 stays where it is.
        EXPECT_EQ(Address(built.state), (start + 31) & ~uintptr_t{31});

        std::vector<Ex> out(delay.size());
        ASSERT_EQ(kind.getDelay(built.state, out.data()), StatusOk);
        EXPECT_TRUE(SameBits(out, delay));

        // Taken before the filter and free calls: freeing a state that Init placed in the caller's
        // memory must succeed and change no allocation count.
        const int live = core.liveBlocks;
        std::vector<Data> y(300);
        ASSERT_EQ(kind.setDelay(built.state, nullptr), StatusOk);
        // This run leaves values of its own in the delay line, so the reads after it show that
        // setDelay replaces them.
        ASSERT_EQ(kind.filter(Signal<Data>(300, 3).data(), y.data(), 300, built.state, 0), StatusOk);
        ASSERT_EQ(kind.setDelay(built.state, delay.data()), StatusOk);
        ASSERT_EQ(kind.getDelay(built.state, out.data()), StatusOk);
        EXPECT_TRUE(SameBits(out, delay));
        ASSERT_EQ(kind.setDelay(built.state, nullptr), StatusOk);
        ASSERT_EQ(kind.getDelay(built.state, out.data()), StatusOk);
        EXPECT_TRUE(SameBits(out, std::vector<Ex>(delay.size())));
        EXPECT_EQ(kind.free(built.state), StatusOk);
        EXPECT_EQ(core.liveBlocks, live);
      }
    }
  });
}

TEST(IIRKinds, FilterAsTheTransferFunctionSays) {
  ForEachKind([](const auto& kind) {
    using K = std::decay_t<decltype(kind)>;
    using Tap = typename K::TapType;
    using Data = typename K::DataType;
    SCOPED_TRACE(kind.name);
    const bool singleTaps = std::is_same_v<Part<Tap>, Float32>;
    const bool singleData = std::is_same_v<Part<Data>, Float32>;
    for (const int count : {1, 2, 3, 4, 5, 7, 12}) {
      // A section has order 2, so the cascades stop at 5 sections, order 10, while the arbitrary
      // orders go up to 12.
      if (kind.biquad && count > 6) continue;
      SCOPED_TRACE(count);
      const auto taps = StableTaps<Tap>(count, kind.biquad, 7 * count);
      const int len = 700;
      const std::vector<Data> x = Signal<Data>(len, count);
      std::vector<LongComplex> wide(len);
      for (int i = 0; i < len; ++i) wide[i] = ToLong(x[i]);
      const std::vector<LongComplex> expected = Reference(taps, kind.biquad, wide);

      Built<K> built(kind, taps, count), single(kind, taps, count);
      ASSERT_EQ(built.status, StatusOk);
      std::vector<Data> y(len), z(len);
      ASSERT_EQ(kind.filter(x.data(), y.data(), len, built.state, 0), StatusOk);
      if (kind.one) {
        for (int i = 0; i < len; ++i) ASSERT_EQ(kind.one(x[i], &z[i], single.state, 0), StatusOk);
      }
      long double peak = 0;
      for (const LongComplex& e : expected) peak = std::max(peak, std::abs(e));
      // Integer outputs may be off by 1 whatever their size, which covers rounding. Float outputs
      // are judged against the largest reference value, as feedback carries an error on into small
      // samples: with a peak of 3 the limit is 3e-4 if taps or data are single precision,
      // otherwise 3e-11.
      const long double tolerance = IsIntegerData<Data> ? 1.0L : (singleTaps || singleData ? 1e-4L : 1e-11L) * peak;
      for (int i = 0; i < len; ++i) {
        LongComplex e = expected[i];
        if constexpr (IsIntegerData<Data>) {
          // Integer outputs saturate, so the reference is cut to the same range before the
          // comparison: 40000 counts as 32767 for Int16.
          const long double low = Lowest<Part<Data>>, high = Highest<Part<Data>>;
          e = {std::clamp(e.real(), low, high), std::clamp(e.imag(), low, high)};
        }
        const LongComplex error = ToLong(y[i]) - e;
        ASSERT_LE(std::max(std::fabs(error.real()), std::fabs(error.imag())), tolerance) << "sample " << i;
        if (kind.one) {
          const LongComplex oneError = ToLong(z[i]) - e;
          ASSERT_LE(std::max(std::fabs(oneError.real()), std::fabs(oneError.imag())), tolerance) << "one " << i;
        }
      }
    }
  });
}

TEST(IIRKinds, GiveTheSameBitsInPlaceInPiecesAndSampleBySample) {
  ForEachKind([](const auto& kind) {
    using K = std::decay_t<decltype(kind)>;
    using Tap = typename K::TapType;
    using Data = typename K::DataType;
    SCOPED_TRACE(kind.name);
    for (const int count : {1, 2, 3, 4, 5, 6}) {
      SCOPED_TRACE(count);
      const auto taps = StableTaps<Tap>(count, kind.biquad, 11 * count);
      const int len = 601;
      const std::vector<Data> x = Signal<Data>(len, 5 * count);
      // No scaling, a division by 4 and a doubling. The float kinds drop the factor in their
      // adapters, so they repeat the same run three times.
      for (const int scaleFactor : {0, 2, -1}) {
        Built<K> whole(kind, taps, count), inPlace(kind, taps, count), pieces(kind, taps, count);
        std::vector<Data> expected(len), y = x, z(len);
        ASSERT_EQ(kind.filter(x.data(), expected.data(), len, whole.state, scaleFactor), StatusOk);
        ASSERT_EQ(kind.filterInPlace(y.data(), len, inPlace.state, scaleFactor), StatusOk);
        EXPECT_TRUE(SameBits(y, expected));
        // Ends the round for the DF1 kinds, which also have no one-sample call, so kind.one below
        // needs no check.
        if (kind.df1) continue;  // their history is rounded between calls
        // A pair of samples never straddles the cut at an even position.
        for (const auto& [from, to] : {std::pair{0, 2}, {2, 258}, {258, 260}, {260, len}}) {
          // pieces carries the delay line from one range to the next: 2, 256, 2 and 341 samples,
          // 601 together.
          ASSERT_EQ(kind.filter(x.data() + from, z.data() + from, to - from, pieces.state, scaleFactor), StatusOk);
        }
        // An arbitrary order above 1 can round its delay values once per pair in a block call, so
        // a sample-by-sample run may differ in its last bits. For those orders the pieces are run
        // for their status but not compared.
        if (count == 1 || kind.biquad) {
          EXPECT_TRUE(SameBits(z, expected));
          Built<K> single(kind, taps, count);
          std::vector<Data> w(len);
          for (int i = 0; i < len; ++i) ASSERT_EQ(kind.one(x[i], &w[i], single.state, scaleFactor), StatusOk);
          EXPECT_TRUE(SameBits(w, expected));
        }
      }
    }
  });
}

// New taps on a state filter as a state built with them, from a cleared delay line.
TEST(IIRKinds, SetTapsGivesWhatInitGives) {
  ForEachKind([](const auto& kind) {
    using K = std::decay_t<decltype(kind)>;
    using Tap = typename K::TapType;
    using Data = typename K::DataType;
    SCOPED_TRACE(kind.name);
    for (const int count : {1, 3}) {
      const auto before = StableTaps<Tap>(count, kind.biquad, 3 * count),
                 after = StableTaps<Tap>(count, kind.biquad, 7);
      const std::vector<Data> x = Signal<Data>(64, 9);
      Built<K> changed(kind, before, count), fresh(kind, after, count);
      std::vector<Data> y(64), expected(64);
      // This run puts values into the delay line of changed, so the comparison at the end would
      // show it if clearing did not work.
      ASSERT_EQ(kind.filter(x.data(), y.data(), 64, changed.state, 0), StatusOk);
      // setTaps takes no count, so after must hold as many taps as the state was built for.
      ASSERT_EQ(kind.setTaps(after.data(), changed.state), StatusOk);
      // fresh starts from zeros, so changed has to be cleared as well before the outputs can
      // agree.
      ASSERT_EQ(kind.setDelay(changed.state, nullptr), StatusOk);
      ASSERT_EQ(kind.filter(x.data(), y.data(), 64, changed.state, 0), StatusOk);
      ASSERT_EQ(kind.filter(x.data(), expected.data(), 64, fresh.state, 0), StatusOk);
      EXPECT_TRUE(SameBits(y, expected));
    }
  });
}

TEST(IIRKinds, RefuseZeroLeadingTaps) {
  ForEachKind([](const auto& kind) {
    using K = std::decay_t<decltype(kind)>;
    using Tap = typename K::TapType;
    SCOPED_TRACE(kind.name);
    for (const bool zeroB0 : {false, true}) {
      auto taps = StableTaps<Tap>(2, kind.biquad, 1);
      const size_t second = kind.biquad ? 6 : 0;  // a later section, for the cascades
      // The zero goes into b0 or a0. In a cascade of two sections it hits the second one, at index
      // 6 or 9, so a check of section 0 alone would miss it. For arbitrary order 2 the taps are b0
      // b1 b2 a0 a1 a2, and a0 is at index 3 as well.
      taps[second + (zeroB0 ? 0 : kind.biquad ? 3 : 3)] = Tap{};
      // A zero a0 is refused by every kind, as the taps are divided by it. A zero b0 is refused by
      // the cascades except II29; the other DF1 kind, II30, does refuse it.
      const bool refused = !zeroB0 || (kind.biquad && kind.name != "II29");
      if (zeroB0 && !kind.biquad) continue;  // b0 == 0 is a valid arbitrary-order filter
      Built<K> built(kind, taps, 2);
      EXPECT_EQ(built.status, refused ? StatusZeroDivisor : StatusOk);

      const int live = core.liveBlocks;
      // A non-null start value shows that a refused InitAlloc stores null instead of leaving the
      // pointer as it was.
      IIRState* state = reinterpret_cast<IIRState*>(&built);
      EXPECT_EQ(kind.initAlloc(&state, taps.data(), 2, nullptr), refused ? StatusZeroDivisor : StatusOk);
      if (refused) {
        EXPECT_EQ(state, nullptr);
      } else {
        EXPECT_EQ(kind.free(state), StatusOk);
      }
      // Holds for both outcomes: a refusal must give back what it allocated, and a success is
      // freed above.
      EXPECT_EQ(core.liveBlocks, live);
    }
  });
}

TEST(IIRKinds, CheckTheirArguments) {
  ForEachKind([](const auto& kind) {
    using K = std::decay_t<decltype(kind)>;
    using Tap = typename K::TapType;
    using Data = typename K::DataType;
    using Ex = typename K::Exchanged;
    SCOPED_TRACE(kind.name);
    const auto taps = StableTaps<Tap>(1, kind.biquad, 2);
    // -1 is a marker: the refused queries must not write a size.
    int size = -1;
    EXPECT_EQ(kind.size(1, nullptr), StatusNullPointer);
    EXPECT_EQ(kind.size(0, &size), StatusIIROrderBelowOne);
    EXPECT_EQ(kind.size(200000000, &size), StatusNoMemory);
    EXPECT_EQ(size, -1);
    // Each Init call on this buffer is meant to be refused, so 512 bytes need not fit any state.
    UInt8 block[512];
    IIRState* state = nullptr;
    EXPECT_EQ(kind.init(nullptr, taps.data(), 1, nullptr, block), StatusNullPointer);
    EXPECT_EQ(kind.init(&state, nullptr, 1, nullptr, block), StatusNullPointer);
    EXPECT_EQ(kind.init(&state, taps.data(), 1, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(kind.init(&state, taps.data(), 0, nullptr, block), StatusIIROrderBelowOne);
    // Refused before a tap is read: these taps would not do for such a count.
    EXPECT_EQ(kind.init(&state, taps.data(), 400000000, nullptr, block), StatusNoMemory);
    EXPECT_EQ(kind.initAlloc(&state, taps.data(), 400000000, nullptr), StatusNoMemory);
    EXPECT_EQ(kind.initAlloc(&state, nullptr, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(kind.initAlloc(nullptr, taps.data(), 1, nullptr), StatusNullPointer);
    EXPECT_EQ(kind.initAlloc(&state, taps.data(), -3, nullptr), StatusIIROrderBelowOne);
    EXPECT_EQ(ExpectSurvivesFailedAllocations([&] { return kind.initAlloc(&state, taps.data(), 1, nullptr); }), 1);
    EXPECT_EQ(kind.free(state), StatusOk);

    Built<K> built(kind, taps, 1);
    const std::vector<Ex> delay = Noise<Ex>(ExchangedCount(kind, 1), 9);
    // A known delay line, read back after the refusals below, so that a call which filtered or
    // cleared before checking its arguments is found out.
    ASSERT_EQ(kind.setDelay(built.state, delay.data()), StatusOk);
    Data x{}, y{};
    EXPECT_EQ(kind.filter(&x, &y, 1, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(kind.filter(nullptr, &y, 1, built.state, 0), StatusNullPointer);
    EXPECT_EQ(kind.filter(&x, nullptr, 1, built.state, 0), StatusNullPointer);
    EXPECT_EQ(kind.filter(&x, &y, 0, built.state, 0), StatusBadLength);
    EXPECT_EQ(kind.filterInPlace(nullptr, 1, built.state, 0), StatusNullPointer);
    EXPECT_EQ(kind.filterInPlace(&x, -1, built.state, 0), StatusBadLength);
    if (kind.one) {
      EXPECT_EQ(kind.one(x, nullptr, built.state, 0), StatusNullPointer);
      EXPECT_EQ(kind.one(x, &y, nullptr, 0), StatusNullPointer);
    }
    EXPECT_EQ(kind.getDelay(nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(kind.getDelay(built.state, nullptr), StatusNullPointer);
    // Only a null state is an error for setDelay: a null delay line with a good state means zeros.
    // getDelay needs a destination and refuses null for both.
    EXPECT_EQ(kind.setDelay(nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(kind.free(nullptr), StatusNullPointer);
    std::vector<Ex> out(delay.size());
    ASSERT_EQ(kind.getDelay(built.state, out.data()), StatusOk);
    EXPECT_TRUE(SameBits(out, delay)) << "a refused call changed the delay line";
  });
}

/// Every call refuses a state of a kind outside its family with StatusWrongContextKind, and leaves it alone.
TEST(IIRKinds, RefuseTheKindsOfOtherFamilies) {
  // The nested loops pair each owner with each caller, itself included, 30 by 30.
  ForEachKind([](const auto& owner) {
    using K = std::decay_t<decltype(owner)>;
    Built<K> built(owner, StableTaps<typename K::TapType>(1, owner.biquad, 4), 1);
    ASSERT_EQ(built.status, StatusOk);
    const UInt32 word = ReadUnaligned<UInt32>(built.state);
    // The first word of a state identifies its kind. The last two digits of the name go in as
    // characters: II01 gives 0x49490000 + 0x3000 + 0x31 = 0x49493031. The names in Kinds are
    // therefore part of the check and cannot be renumbered freely.
    EXPECT_EQ(word, 0x49490000u + (UInt32(owner.name[2]) << 8) + UInt32(owner.name[3]));
    ForEachKind([&](const auto& caller) {
      using C = std::decay_t<decltype(caller)>;
      using Data = typename C::DataType;
      SCOPED_TRACE(caller.name + " given " + owner.name);
      // Two kinds are of one family if they share the free function. The function types can differ
      // between kinds and then cannot be compared directly, so the addresses are.
      const bool sameFamily =
          Address(reinterpret_cast<const void*>(caller.free)) == Address(reinterpret_cast<const void*>(owner.free));
      // Asked separately from the family: II30 is freed like II21 and II22 but exchanges its
      // history through functions of its own.
      const bool sameDelay = Address(reinterpret_cast<const void*>(caller.getDelay)) ==
                             Address(reinterpret_cast<const void*>(owner.getDelay));
      std::vector<Data> x(3), y(3, Data{});
      if (!sameFamily) {
        EXPECT_EQ(caller.filter(x.data(), y.data(), 3, built.state, 0), StatusWrongContextKind);
        // A refused free must leave the state intact, as the remaining callers go on using the
        // same one.
        EXPECT_EQ(caller.free(built.state), StatusWrongContextKind);
      }
      // A DF1 state is refused by the one-sample call of its own family too, as when II01's call
      // is given a state of II29. caller.one is tested first because the DF1 rows leave it empty.
      if (caller.one && (!sameFamily || owner.df1)) {
        EXPECT_EQ(caller.one(x[0], y.data(), built.state, 0), StatusWrongContextKind);
      }
      if (!sameDelay) {
        typename C::Exchanged out[8];
        EXPECT_EQ(caller.getDelay(built.state, out), StatusWrongContextKind);
        EXPECT_EQ(caller.setDelay(built.state, nullptr), StatusWrongContextKind);
      }
      // y must still be zero for every pair: the refused calls may not write, and within a family
      // the accepted ones are not made here.
      EXPECT_TRUE(SameBits(y, std::vector<Data>(3, Data{})));
    });
  });
}

}  // namespace
}  // namespace vrks::test

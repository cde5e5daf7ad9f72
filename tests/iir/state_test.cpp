// Sizes, set-up and inspection of states, by worked values.
#include "common/memory.h"
#include "iir/cases.h"
#include "support/support.h"

namespace vrks::test {
namespace {

// Checks how filter states are sized, placed, retapped and saved, with filters small enough to
// work out by hand. Most tests build a state in a local byte array through an Init call, run a few
// samples and read back the outputs or the delay line; for the allocating form, the live block
// count in core is compared before and after. A refused call is judged by its status and by what
// it left in place, so some outputs are preset to a value that would show a write. One template
// compares integer-tap states with float-tap states of the same filter.
TEST(IIRState, SizesFollowTheLayouts) {
  struct Case {
    StatusCode (*size)(int, int*);
    std::vector<int> expected;  // for counts 1, 2, 3, 4
  };
  // The 32f row fits a 48-byte header, 2n + 1 taps and n + 1 delay elements, each array rounded up
  // to 16 bytes, plus 32 bytes for alignment. For n = 4 that is 48 + 48 + 32 + 32 = 160; for n = 2
  // and 3 the rounding gives 128 both times.
  const Case cases[] = {
      {vrksIIRGetStateSize_32f, {112, 128, 128, 160}},
      {vrksIIRGetStateSize_BiQuad_32f, {128, 144, 176, 192}},
      {vrksIIRGetStateSize_32fc, {160, 192, 192, 256}},
      {vrksIIRGetStateSize_BiQuad_32fc, {224, 256, 320, 352}},
      {vrksIIRGetStateSize_64f, {128, 160, 176, 208}},
      {vrksIIRGetStateSize_BiQuad_64f, {144, 192, 256, 304}},
      {vrksIIRGetStateSize64f_BiQuad_DF1_32s, {176, 256, 352, 432}},
      {vrksIIRGetStateSize_64fc, {160, 208, 256, 304}},
      {vrksIIRGetStateSize_BiQuad_64fc, {192, 304, 416, 528}},
      {vrksIIRGetStateSize_BiQuad_DF1_32f, {128, 160, 192, 224}},
      {vrksIIRGetStateSize32s_16s, {112, 128, 128, 160}},
      {vrksIIRGetStateSize32sc_BiQuad_16sc32fc, {224, 256, 320, 352}},
  };
  for (const Case& c : cases) {
    for (int count = 1; count <= 4; ++count) {
      int size = 0;
      EXPECT_EQ(c.size(count, &size), StatusOk);
      EXPECT_EQ(size, c.expected[count - 1]) << "count " << count;
    }
  }
  // The preset 7 shows that a refused size is not stored.
  int size = 7;
  EXPECT_EQ(vrksIIRGetStateSize_32f(200000000, &size), StatusNoMemory);  // 2,400,000,112 bytes
  EXPECT_EQ(size, 7);
  // The limit is the range of int: 2147483632 is its largest multiple of 16, and one order more
  // needs 16 bytes too many.
  EXPECT_EQ(vrksIIRGetStateSize_32f(178956961, &size), StatusOk);
  EXPECT_EQ(size, 2147483632);
  EXPECT_EQ(vrksIIRGetStateSize_32f(178956962, &size), StatusNoMemory);  // 2^31 bytes
}

TEST(IIRState, InitPlacesTheStateAtTheNext32ByteBoundary) {
  // The 8 extra bytes allow a start that is 8 past a 32-byte boundary with the full 112 bytes of
  // an order 1 state still behind it. Init then skips 24 bytes.
  alignas(32) UInt8 block[8 + 112];
  const Float32 taps[] = {1, 0, 1, -0.5f};
  IIRState* state = nullptr;
  ASSERT_EQ(vrksIIRInit_32f(&state, taps, 1, nullptr, block + 8), StatusOk);
  EXPECT_EQ(reinterpret_cast<UInt8*>(state), block + 32);
  EXPECT_EQ(ReadUnaligned<UInt32>(state), 0x49493031u);
  // This state lives in the caller's block, so Free must succeed without giving any block back.
  const int live = core.liveBlocks;
  EXPECT_EQ(vrksIIRFree_32f(state), StatusOk);
  EXPECT_EQ(core.liveBlocks, live);
  // The memory is still the local array, so the pointer may be passed again; the Free of another
  // kind refuses it.
  EXPECT_EQ(vrksIIRFree32f_16s(state), StatusWrongContextKind);
}

TEST(IIRState, GetDlyLineLeavesOutTheSpareElement) {
  const Float64 taps[] = {1, 0.5, 0.25, 0.125, 2, 0.5, 0, 0};
  std::vector<UInt8> block(192);
  IIRState* state = nullptr;
  ASSERT_EQ(vrksIIRInit_64f(&state, taps, 3, nullptr, block.data()), StatusOk);
  // The vector has exactly as many elements as the order and starts at 9, so zeros prove a write
  // and a fourth value would have no room.
  std::vector<Float64> delay(3, 9);
  ASSERT_EQ(vrksIIRGetDlyLine_64f(state, delay.data()), StatusOk);
  EXPECT_EQ(delay, std::vector<Float64>(3, 0));
  // An impulse through 0.5·(1 + 0.5z^-1 + 0.25z^-2 + 0.125z^-3) / (1 + 0.25z^-1).
  Float64 x[2] = {1, 0}, y[2];
  ASSERT_EQ(vrksIIR_64f(x, y, 2, state), StatusOk);
  EXPECT_EQ(y[0], 0.5);
  // After the impulse the line holds 0.25 - 0.25·0.5 = 0.125, then 0.125 and 0.0625; the second
  // input is 0, so the first of these comes out as it is.
  EXPECT_EQ(y[1], 0.25 - 0.25 * 0.5);
  ASSERT_EQ(vrksIIRGetDlyLine_64f(state, delay.data()), StatusOk);
  // The second output, 0.125, feeds back through the normalised a1 of 0.25: 0.125 - 0.03125 =
  // 0.09375. The other elements move up one place and a zero follows.
  EXPECT_EQ(delay, (std::vector<Float64>{0.125 - 0.25 * 0.125, 0.0625, 0}));
}

TEST(IIRState, NormalisesByA0) {
  // II29 keeps taps bit for bit when a0 is 1, NaNs included, and accepts b0 == 0.
  const Float32 nan = std::bit_cast<Float32>(0x7FC00123u);
  // The order is b0, b1, b2, a0, a1, a2, so the 1 in fourth place is the divisor.
  const Float32 kept[] = {0, nan, 0.1f, 1, 0.3f, 0.7f};
  std::vector<UInt8> block(128);
  IIRState* state = nullptr;
  ASSERT_EQ(vrksIIRInit_BiQuad_DF1_32f(&state, kept, 1, nullptr, block.data()), StatusOk);
  // The stored taps follow the header; nothing else in the block is the caller's business.
  const UInt8* stored = reinterpret_cast<UInt8*>(state) + 48;
  // The bytes are compared because a NaN is unequal to itself. The stored section has five values:
  // b0 to b2 fill 12 bytes, and a1 and a2 follow at once, without a0.
  EXPECT_EQ(std::memcmp(stored, kept, 12), 0);
  EXPECT_EQ(std::memcmp(stored + 12, kept + 4, 8), 0);

  // Dividing by a0 = 2 gives 0.25, 0.5, -1.5 and 0.125, 3. These and the outputs below are sums of
  // powers of two that fit a float, so exact comparison holds.
  const Float32 doubled[] = {0.5f, 1, -3, 2, 0.25f, 6};
  ASSERT_EQ(vrksIIRSetTaps_32f(doubled, state), StatusOk);
  std::vector<Float32> x = {1, 0, 0, 0}, y(4);
  ASSERT_EQ(vrksIIR_32f(x.data(), y.data(), 4, state), StatusOk);
  // y = 0.25x + 0.5x1 - 1.5x2 - 0.125y1 - 3y2
  const Float32 y1 = 0.5f - 0.125f * 0.25f, y2 = -1.5f - 0.125f * y1 - 3 * 0.25f;
  EXPECT_EQ(y, (std::vector<Float32>{0.25f, y1, y2, -0.125f * y2 - 3 * y1}));

  // A complex a0 whose p² + q² leaves the double range: 2e200 / ((1 + i)·1e200) = 1 - i.
  const ComplexFloat64 huge[] = {{2e200, 0}, {0, 0}, {1e200, 1e200}, {0, 0}};
  // The new state takes over the pointer; the old one needs no release, since its memory belongs
  // to the vector.
  std::vector<UInt8> complexBlock(160);
  ASSERT_EQ(vrksIIRInit_64fc(&state, huge, 1, nullptr, complexBlock.data()), StatusOk);
  ComplexFloat64 out{}, in{1, 0};
  ASSERT_EQ(vrksIIROne_64fc(in, &out, state), StatusOk);
  EXPECT_NEAR(out.re, 1, 1e-15);
  EXPECT_NEAR(out.im, -1, 1e-15);
  // The opposite end of the range: the squares, near 1e-400, vanish to 0, so a plain division by
  // p² + q² would fail although the quotient is again 1 - i.
  const ComplexFloat64 tiny[] = {{2e-200, 0}, {0, 0}, {1e-200, 1e-200}, {0, 0}};
  ASSERT_EQ(vrksIIRSetTaps_64fc(tiny, state), StatusOk);
  ASSERT_EQ(vrksIIROne_64fc(in, &out, state), StatusOk);
  EXPECT_NEAR(out.re, 1, 1e-15);
  EXPECT_NEAR(out.im, -1, 1e-15);
}

TEST(IIRState, InitAllocReleasesARefusedBlock) {
  // For order 1 the taps are b0, b1, a0, a1, so a0 is 0 here and the block is already allocated
  // when the taps are refused.
  const Float32 taps[] = {1, 0, 0, 1};
  const int live = core.liveBlocks;
  int notAState = 0;
  // A pointer that is neither null nor a state makes the null stored by the refused call visible.
  IIRState* state = reinterpret_cast<IIRState*>(&notAState);
  EXPECT_EQ(vrksIIRInitAlloc_32f(&state, taps, 1, nullptr), StatusZeroDivisor);
  EXPECT_EQ(state, nullptr);
  EXPECT_EQ(core.liveBlocks, live);
  const Float32 good[] = {1, 0, 1, 0};
  ASSERT_EQ(vrksIIRInitAlloc_32f(&state, good, 1, nullptr), StatusOk);
  EXPECT_EQ(core.liveBlocks, live + 1);
  EXPECT_EQ(core.lastBytes, 112u);
  EXPECT_EQ(vrksIIRFree_32f(state), StatusOk);
  EXPECT_EQ(core.liveBlocks, live);
}

TEST(IIRState, SetTapsKeepsWhatARefusalLeaves) {
  std::vector<UInt8> block(144);
  IIRState* state = nullptr;
  const Float32 first[] = {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0};
  const Float32 identity[] = {1, 0, 1, 0};
  ASSERT_EQ(vrksIIRInit_BiQuad_32f(&state, first, 2, nullptr, block.data()), StatusOk);
  // The first section is a valid gain of 3; the second has a0 = 0. Sections are taken in turn, so
  // the refusal comes after the first has been replaced.
  const Float32 refused[] = {3, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(vrksIIRSetTaps_32f(refused, state), StatusZeroDivisor);
  Float32 x = 1, y = 0;
  ASSERT_EQ(vrksIIR_32f(&x, &y, 1, state), StatusOk);
  EXPECT_EQ(y, 3);  // the first section is replaced, the second kept

  // With one arbitrary-order section of order 1, only the first four values are read: b0 = 3, b1 =
  // 0, a0 = 0, a1 = 1.
  std::vector<UInt8> arbitrary(112);
  ASSERT_EQ(vrksIIRInit_32f(&state, identity, 1, nullptr, arbitrary.data()), StatusOk);
  EXPECT_EQ(vrksIIRSetTaps_32f(refused, state), StatusZeroDivisor);  // a0 = 0: nothing replaced
  ASSERT_EQ(vrksIIR_32f(&x, &y, 1, state), StatusOk);
  EXPECT_EQ(y, 1);
}

TEST(IIRState, IntegerTapsStandForTheirScaledValues) {
  // With a factor of 3 each integer counts as itself times 2^-3, so 3, 1, 4, -2 are the four
  // floats below. At 2^-126 the smallest, 1, is still a normal float and loses nothing.
  const Int32 taps[] = {3, 1, 4, -2};
  const Float32 scaled[] = {0.375f, 0.125f, 0.5f, -0.25f};
  std::vector<UInt8> a(112), b(112), c(112);
  IIRState *fromInt = nullptr, *fromFloat = nullptr, *clamped = nullptr;
  ASSERT_EQ(vrksIIRInit32s_16s(&fromInt, taps, 1, 3, nullptr, a.data()), StatusOk);
  ASSERT_EQ(vrksIIRInit32s_16s32f(&fromFloat, scaled, 1, nullptr, b.data()), StatusOk);
  // A factor beyond 126 counts as 126: every tap is tiny, but b0/a0 stays 0.75.
  ASSERT_EQ(vrksIIRInit32s_16s(&clamped, taps, 1, 1000, nullptr, c.data()), StatusOk);
  const Int16 x[] = {1000, -2000, 300, 4};
  Int16 y1[4], y2[4], y3[4];
  ASSERT_EQ(vrksIIR32s_16s_Sfs(x, y1, 4, fromInt, 0), StatusOk);
  ASSERT_EQ(vrksIIR32s_16s_Sfs(x, y2, 4, fromFloat, 0), StatusOk);
  ASSERT_EQ(vrksIIR32s_16s_Sfs(x, y3, 4, clamped, 0), StatusOk);
  EXPECT_EQ(std::vector<Int16>(y1, y1 + 4), std::vector<Int16>(y2, y2 + 4));
  EXPECT_EQ(std::vector<Int16>(y1, y1 + 4), std::vector<Int16>(y3, y3 + 4));
  EXPECT_EQ(y1[0], 750);

  // Both unit taps carry the same factor, so the gain is 1. The delay line must be cleared first:
  // the four samples above leave d = -138.125, which would turn 1000 into about 862.
  const Int32 replacing[] = {1, 0, 1, 0};
  ASSERT_EQ(vrksIIRSetTaps32s_16s(replacing, fromInt, 126), StatusOk);
  ASSERT_EQ(vrksIIRSetDlyLine32s_16s(fromInt, nullptr), StatusOk);
  ASSERT_EQ(vrksIIR32s_16s_Sfs(x, y1, 1, fromInt, 0), StatusOk);
  EXPECT_EQ(y1[0], 1000);

  // The words of the delay line restore it, through SetDlyLine or Init.
  ASSERT_EQ(vrksIIRSetDlyLine32s_16s(fromFloat, nullptr), StatusOk);
  ASSERT_EQ(vrksIIR32s_16s_Sfs(x, y1, 3, fromFloat, 0), StatusOk);
  // The delay line is a float kept in an Int32 as its bit pattern, not as a rounded number, so the
  // fraction survives the exchange.
  Int32 words[1], again[1];
  ASSERT_EQ(vrksIIRGetDlyLine32s_16s(fromFloat, words), StatusOk);
  ASSERT_EQ(vrksIIRInit32s_16s32f(&clamped, scaled, 1, words, c.data()), StatusOk);
  // The words go in before the real taps do, so the equal output below also shows that SetTaps
  // leaves the delay line alone.
  ASSERT_EQ(vrksIIRSetDlyLine32s_16s(fromInt, words), StatusOk);
  ASSERT_EQ(vrksIIRSetTaps32s_16s(taps, fromInt, 3), StatusOk);
  ASSERT_EQ(vrksIIRGetDlyLine32s_16s(clamped, again), StatusOk);
  EXPECT_EQ(again[0], words[0]);
  ASSERT_EQ(vrksIIR32s_16s_Sfs(x + 3, y1, 1, fromFloat, 0), StatusOk);
  ASSERT_EQ(vrksIIR32s_16s_Sfs(x + 3, y2, 1, clamped, 0), StatusOk);
  ASSERT_EQ(vrksIIR32s_16s_Sfs(x + 3, y3, 1, fromInt, 0), StatusOk);
  EXPECT_EQ(y1[0], y2[0]);
  EXPECT_EQ(y1[0], y3[0]);
  // y = 0.75x + d, d = 0.25x + 0.5y: the outputs 750, -875, -712.5 leave d = -281.25.
  EXPECT_EQ(std::bit_cast<Float32>(words[0]), -281.25f);
}

/// An integer-tap kind and the float-tap kind of the same layout, whose taps are the integers times 2^-12.
template <class IntTap, class FloatTap, class Data, class Ex>
struct IntegerTapKind {
  const char* name;
  bool biquad;
  StatusCode (*size)(int, int*);
  // The arguments are the state, the taps, the count, the scale factor of the taps, the initial
  // delay line and the caller's memory; the twin's Init has no scale factor.
  StatusCode (*init)(IIRState**, const IntTap*, int, int, const Ex*, UInt8*);
  StatusCode (*initAlloc)(IIRState**, const IntTap*, int, int, const Ex*);
  StatusCode (*twinSize)(int, int*);
  StatusCode (*twinInit)(IIRState**, const FloatTap*, int, const Ex*, UInt8*);
  StatusCode (*filter)(const Data*, Data*, int, IIRState*, int);
  StatusCode (*release)(IIRState*);
};

// Builds one filter three ways, from integers in caller memory, from floats in caller memory and
// from integers by the allocating call, then requires the same output from all three for the same
// input.
template <class IntTap, class FloatTap, class Data, class Ex>
void ExpectTheFloatTapTwin(const IntegerTapKind<IntTap, FloatTap, Data, Ex>& kind) {
  SCOPED_TRACE(kind.name);
  const int count = 2;
  std::vector<FloatTap> taps = StableTaps<FloatTap>(count, kind.biquad, 17);
  std::vector<IntTap> integers(taps.size());
  // The taps are rounded to steps of 1/4096 and the floats rebuilt from the integers, so both sets
  // stand for the same numbers. For example 0.3 gives 1229, which gives back 0.300048828125.
  // Without the second step the twins would be different filters.
  for (size_t i = 0; i < taps.size(); ++i) {
    if constexpr (IsComplex<FloatTap>) {
      integers[i] = {Int32(std::lround(taps[i].re * 4096)), Int32(std::lround(taps[i].im * 4096))};
      taps[i] = {Float32(integers[i].re) / 4096, Float32(integers[i].im) / 4096};
    } else {
      integers[i] = Int32(std::lround(taps[i] * 4096));
      taps[i] = Float32(integers[i]) / 4096;
    }
  }
  int size = 0, twinSize = 0;
  ASSERT_EQ(kind.size(count, &size), StatusOk);
  ASSERT_EQ(kind.twinSize(count, &twinSize), StatusOk);
  EXPECT_EQ(size, twinSize);
  // The integer state starts 3 bytes into its array, so Init must cope with an unaligned address
  // within the reported size.
  std::vector<UInt8> a(static_cast<size_t>(size) + 3), b(static_cast<size_t>(size));
  IIRState *fromIntegers = nullptr, *fromFloats = nullptr, *allocated = nullptr;
  ASSERT_EQ(kind.init(&fromIntegers, integers.data(), count, 12, nullptr, a.data() + 3), StatusOk);
  ASSERT_EQ(kind.twinInit(&fromFloats, taps.data(), count, nullptr, b.data()), StatusOk);
  ASSERT_EQ(kind.initAlloc(&allocated, integers.data(), count, 12, nullptr), StatusOk);
  std::vector<Data> x(40);
  for (size_t i = 0; i < x.size(); ++i) {
    // The remainder is between 0 and 400, which gives inputs from -200 to 200; the first two are
    // -200 and 100.
    const Int16 v = Int16((i * 7919 % 401) - 200);
    if constexpr (IsComplex<Data>) {
      x[i] = {v, Int16(-v / 2)};
    } else {
      x[i] = v;
    }
  }
  std::vector<Data> y1(x.size()), y2(x.size()), y3(x.size());
  ASSERT_EQ(kind.filter(x.data(), y1.data(), Length(x), fromIntegers, 0), StatusOk);
  ASSERT_EQ(kind.filter(x.data(), y2.data(), Length(x), fromFloats, 0), StatusOk);
  ASSERT_EQ(kind.filter(x.data(), y3.data(), Length(x), allocated, 0), StatusOk);
  EXPECT_EQ(y1, y2);
  EXPECT_EQ(y3, y2);
  // Only this state owns a library block; the other two end with their vectors.
  EXPECT_EQ(kind.release(allocated), StatusOk);
}

// The plain and biquad kinds of one data type share the filter and Free functions, so those calls
// must tell the layouts apart from the state itself.
TEST(IIRState, EveryIntegerTapKindFiltersAsItsFloatTapTwin) {
  ExpectTheFloatTapTwin(IntegerTapKind<Int32, Float32, Int16, Int32>{
      "32s_16s", false, vrksIIRGetStateSize32s_16s, vrksIIRInit32s_16s, vrksIIRInitAlloc32s_16s,
      vrksIIRGetStateSize32s_16s32f, vrksIIRInit32s_16s32f, vrksIIR32s_16s_Sfs, vrksIIRFree32s_16s});
  ExpectTheFloatTapTwin(IntegerTapKind<Int32, Float32, Int16, Int32>{
      "32s_BiQuad_16s", true, vrksIIRGetStateSize32s_BiQuad_16s, vrksIIRInit32s_BiQuad_16s,
      vrksIIRInitAlloc32s_BiQuad_16s, vrksIIRGetStateSize32s_BiQuad_16s32f, vrksIIRInit32s_BiQuad_16s32f,
      vrksIIR32s_16s_Sfs, vrksIIRFree32s_16s});
  ExpectTheFloatTapTwin(IntegerTapKind<ComplexInt32, ComplexFloat32, ComplexInt16, ComplexInt32>{
      "32sc_16sc", false, vrksIIRGetStateSize32sc_16sc, vrksIIRInit32sc_16sc, vrksIIRInitAlloc32sc_16sc,
      vrksIIRGetStateSize32sc_16sc32fc, vrksIIRInit32sc_16sc32fc, vrksIIR32sc_16sc_Sfs, vrksIIRFree32sc_16sc});
  ExpectTheFloatTapTwin(IntegerTapKind<ComplexInt32, ComplexFloat32, ComplexInt16, ComplexInt32>{
      "32sc_BiQuad_16sc", true, vrksIIRGetStateSize32sc_BiQuad_16sc, vrksIIRInit32sc_BiQuad_16sc,
      vrksIIRInitAlloc32sc_BiQuad_16sc, vrksIIRGetStateSize32sc_BiQuad_16sc32fc, vrksIIRInit32sc_BiQuad_16sc32fc,
      vrksIIR32sc_16sc_Sfs, vrksIIRFree32sc_16sc});
}

TEST(IIRState, ComplexIntegerTapsHaveTheirOwnSetTaps) {
  const ComplexFloat32 taps[] = {{1, 0}, {0, 0}, {1, 0}, {0, 0}};
  // With a factor of 1 the 2s stand for 1, the same identity filter as the float taps.
  const ComplexInt32 intTaps[] = {{2, 0}, {0, 0}, {2, 0}, {0, 0}};
  std::vector<UInt8> a(256), b(256), c(256), d(256);
  IIRState *ii11 = nullptr, *ii12 = nullptr, *ii03 = nullptr, *ii04 = nullptr;
  const ComplexFloat32 bq[] = {{1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}};
  ASSERT_EQ(vrksIIRInit32sc_16sc32fc(&ii11, taps, 1, nullptr, a.data()), StatusOk);
  ASSERT_EQ(vrksIIRInit32sc_BiQuad_16sc32fc(&ii12, bq, 1, nullptr, b.data()), StatusOk);
  ASSERT_EQ(vrksIIRInit_32fc(&ii03, taps, 1, nullptr, c.data()), StatusOk);
  ASSERT_EQ(vrksIIRInit_BiQuad_32fc(&ii04, bq, 1, nullptr, d.data()), StatusOk);
  for (IIRState* integer : {ii11, ii12}) {
    const bool biquad = integer == ii12;
    // The array holds four values but a biquad section needs six, so the biquad state gets null
    // and must report that instead.
    EXPECT_EQ(vrksIIRSetTaps32sc_16sc(biquad ? nullptr : intTaps, integer, 1), biquad ? StatusNullPointer : StatusOk);
    EXPECT_EQ(vrksIIRSetTaps32sc_16sc32fc(biquad ? bq : taps, integer), StatusOk);
    EXPECT_EQ(vrksIIRSetTaps_32fc(taps, integer), StatusWrongContextKind);
  }
  for (IIRState* floating : {ii03, ii04}) {
    // The kind must be checked before the taps are read, as these four values are too few for the
    // biquad state.
    EXPECT_EQ(vrksIIRSetTaps32sc_16sc(intTaps, floating, 1), StatusWrongContextKind);
    EXPECT_EQ(vrksIIRSetTaps32sc_16sc32fc(taps, floating), StatusWrongContextKind);
    EXPECT_EQ(vrksIIRSetTaps_32fc(floating == ii04 ? bq : taps, floating), StatusOk);
  }
}

TEST(IIRState, TheInt32DF1KindExchangesItsHistory) {
  // One section y = b0·x (b0 = 0.5, 0.5, 15 in turn) leaves x and y in the history.
  const Float64 taps[] = {0.5, 0, 0, 1, 0, 0};
  std::vector<UInt8> block(176);
  IIRState* state = nullptr;
  // The history is the older and newer input, then the older and newer output, as the values after
  // the next samples show.
  const Int32 start[] = {1, 2, 3, 4};
  ASSERT_EQ(vrksIIRInit64f_BiQuad_DF1_32s(&state, taps, 1, start, block.data()), StatusOk);
  Int32 history[4];
  ASSERT_EQ(vrksIIRGetDlyLine64f_DF1_32s(state, history), StatusOk);
  EXPECT_EQ(std::vector<Int32>(history, history + 4), (std::vector<Int32>{1, 2, 3, 4}));
  // A state that keeps past inputs and outputs has no Float64 delay line to hand out, so this
  // getter refuses the kind.
  Float64 tdf2[4];
  EXPECT_EQ(vrksIIRGetDlyLine64f_32s(state, tdf2), StatusWrongContextKind);

  ASSERT_EQ(vrksIIRSetDlyLine64f_DF1_32s(state, nullptr), StatusOk);
  Int32 x = 5, y = 0;
  ASSERT_EQ(vrksIIR64f_32s_Sfs(&x, &y, 1, state, 0), StatusOk);  // y = 2.5, rounded away: 3
  EXPECT_EQ(y, 3);
  x = 7;
  ASSERT_EQ(vrksIIR64f_32s_Sfs(&x, &y, 1, state, 0), StatusOk);  // 3.5
  ASSERT_EQ(vrksIIRGetDlyLine64f_DF1_32s(state, history), StatusOk);
  // The history rounds ties to even, so 2.5 reads as 2 and 3.5 as 4, while the filter returned 3
  // for the same 2.5.
  EXPECT_EQ(std::vector<Int32>(history, history + 4), (std::vector<Int32>{5, 7, 2, 4}));
  const Float64 gain[] = {15, 0, 0, 1, 0, 0};
  ASSERT_EQ(vrksIIRSetTaps64f_32s(gain, state), StatusOk);
  x = 2000000000;
  ASSERT_EQ(vrksIIR64f_32s_Sfs(&x, &y, 1, state, 0), StatusOk);  // 3.0e10
  EXPECT_EQ(y, INT32_MAX);
  ASSERT_EQ(vrksIIRGetDlyLine64f_DF1_32s(state, history), StatusOk);
  // The saturated output enters the history, not the 3.0e10 behind it, and SetTaps has kept the
  // earlier 7 and 4.
  EXPECT_EQ(std::vector<Int32>(history, history + 4), (std::vector<Int32>{7, 2000000000, 4, INT32_MAX}));

  // Here a0 is 1 and b0 is 0, and that is enough for a refusal, unlike in the 32f DF1 kind above.
  const Float64 zeroB0[] = {0, 1, 0, 1, 0, 0};
  EXPECT_EQ(vrksIIRSetTaps64f_32s(zeroB0, state), StatusZeroDivisor);
  Int32 y0 = 0;
  EXPECT_EQ(vrksIIROne64f_32s_Sfs(1, &y0, state, 0), StatusWrongContextKind);
  EXPECT_EQ(y0, 0);
}

}  // namespace
}  // namespace vrks::test

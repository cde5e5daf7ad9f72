/*
 * Checks single-rate FIR states through the public calls: how many bytes a state takes, what it
 * gives back, and which calls refuse it. The size tests rebuild the expected byte count from
 * rounded parts: the taps, the delay line, a constant and, for longer filters, a transform. The
 * state tests create a state with Init in a caller's buffer or with InitAlloc, read or replace its
 * taps and history, and end with the Free call of the same family where the library owns the
 * memory.
 */
#include "support/support.h"

namespace vrks::test {
namespace {

// Most sums read as tap bytes, delay-line bytes and a constant. For vrksFIRGetStateSize32f_16s
// with 5 taps, 4·5 + 15 = 35 rounds down to 32 and 12·5 + 31 = 91 rounds down to 80, both
// multiples of 16. No transform bytes enter here.
TEST(FirStateSize, FamilyRulesWithoutSpectrum) {
  struct Case {
    StatusCode (*query)(int, int*);
    int taps, bytes;
  };
  const Case cases[] = {
      {vrksFIRGetStateSize_32f, 1, 16 + 32 + 16528},   {vrksFIRGetStateSize32f_16s, 5, 32 + 80 + 16528},
      {vrksFIRGetStateSize_32fc, 1, 16 + 64 + 32912},  {vrksFIRGetStateSize32fc_16sc, 3, 32 + 112 + 32912},
      {vrksFIRGetStateSize_64f, 1, 32 + 64 + 32960},   {vrksFIRGetStateSize64f_16s, 5, 64 + 160 + 32960},
      {vrksFIRGetStateSize_64fc, 1, 32 + 128 + 65712}, {vrksFIRGetStateSize64fc_32sc, 3, 64 + 224 + 65712},
      {vrksFIRGetStateSize_32s, 1, 64 + 16 + 32911},
  };
  for (const Case& c : cases) {
    int size = -1;
    EXPECT_EQ(c.query(c.taps, &size), StatusOk);
    EXPECT_EQ(size, c.bytes) << c.taps;
  }
}

/// From the family's threshold a state holds the transform of its taps: two arrays of L values and the transform's
/// three byte counts.
TEST(FirStateSize, TransformFromTheThreshold) {
  struct Case {
    StatusCode (*query)(int, int*);
    StatusCode (*fftSize)(int, int, int, int*, int*, int*);
    int taps, order, valueBytes;
    // The rounding differs by family: 16 bytes for the 32-bit taps, 32 bytes for the 64-bit ones.
    // The lambdas capture nothing, so they convert to these plain function pointers.
    int (*tapBytes)(int), (*delayBytes)(int);
    int constant;
  };
  const Case cases[] = {
      {vrksFIRGetStateSize_32f, vrksFFTGetSize_R_32f, 64, 8, 4, [](int n) { return (4 * n + 15) & ~15; },
       [](int n) { return (12 * n + 31) & ~15; }, 16528},
      {vrksFIRGetStateSize_32fc, vrksFFTGetSize_C_32fc, 16, 6, 8, [](int n) { return (8 * n + 15) & ~15; },
       [](int n) { return (24 * n + 47) & ~15; }, 32912},
      {vrksFIRGetStateSize64f_16s, vrksFFTGetSize_R_64f, 32, 7, 8, [](int n) { return (8 * n + 31) & ~31; },
       [](int n) { return (24 * n + 63) & ~31; }, 32960},
      {vrksFIRGetStateSize_64fc, vrksFFTGetSize_C_64fc, 16, 6, 16, [](int n) { return (16 * n + 31) & ~31; },
       [](int n) { return (48 * n + 95) & ~31; }, 65712},
  };
  for (const Case& c : cases) {
    int below = 0, at = 0, context = 0, setup = 0, work = 0;
    // One tap short of the threshold the size is still the three plain parts: 63 taps of 32f give
    // 256 + 784 + 16528.
    ASSERT_EQ(c.query(c.taps - 1, &below), StatusOk);
    EXPECT_EQ(below, c.tapBytes(c.taps - 1) + c.delayBytes(c.taps - 1) + c.constant);
    ASSERT_EQ(c.query(c.taps, &at), StatusOk);
    ASSERT_EQ(c.fftSize(c.order, 2, 0, &context, &setup, &work), StatusOk);
    // In each row the transform is four times as long as the threshold: 64 taps go with order 8,
    // so one array holds 256 values of 4 bytes, 1024 in all. Of the transform's three counts, only
    // the work bytes are rounded up before they are added.
    const int array = ((c.valueBytes << c.order) + 15) & ~15;
    EXPECT_EQ(
        at, c.tapBytes(c.taps) + c.delayBytes(c.taps) + 2 * array + context + setup + ((work + 15) & ~15) + c.constant)
        << c.taps;
  }
}

TEST(FirStateSize, ChecksAndSizesBeyondAnInt) {
  // The 7 is a marker: each later call on this variable must fail, and the last check on it shows
  // that none of them wrote to it.
  int size = 7;
  EXPECT_EQ(vrksFIRGetStateSize_32f(0, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksFIRGetStateSize_32f(0, &size), StatusTapsLengthBelowOne);
  // 2^25 taps pass 2^31 bytes with their transform, and 2^28 and 2^30 taps too: no size is stored.
  EXPECT_EQ(vrksFIRGetStateSize_32f(1 << 25, &size), StatusNoMemory);
  EXPECT_EQ(vrksFIRGetStateSize_32f(1 << 28, &size), StatusNoMemory);
  EXPECT_EQ(vrksFIRGetStateSize64fc_16sc(1 << 30, &size), StatusNoMemory);
  EXPECT_EQ(vrksFIRGetStateSize_32s(1 << 30, &size), StatusNoMemory);
  EXPECT_EQ(size, 7);
  FIRState* state = nullptr;
  const Float32 tap = 1;
  UInt8 byte;
  // Only one tap and one byte really exist behind the claimed 2^30 taps, so the size has to be
  // refused before either pointer is followed.
  EXPECT_EQ(vrksFIRInit_32f(&state, &tap, 1 << 30, nullptr, &byte), StatusNoMemory);
  // A null taps pointer is reported ahead of the impossible size.
  EXPECT_EQ(vrksFIRInitAlloc_64f(&state, nullptr, 1 << 30, nullptr), StatusNullPointer);
  const Float64 wide = 1;
  EXPECT_EQ(vrksFIRInitAlloc_64f(&state, &wide, 1 << 30, nullptr), StatusNoMemory);
  EXPECT_EQ(state, nullptr);
}

/// A state of each float family built in a buffer of exactly the queried size at an odd address: taps and delay
/// line come back as given, and filtering stays inside the buffer (the sanitizer watches its end).
TEST(FirState, InitInExactBufferKeepsTapsAndHistory) {
  // 37 taps lie above 32, where the test before this one finds the transform added for Float64
  // taps with 16-bit data.
  const int n = 37;
  int size = 0;
  ASSERT_EQ(vrksFIRGetStateSize_64f(n, &size), StatusOk);
  std::vector<UInt8> buffer(size_t(size) + 1);
  std::vector<Float64> taps = Noise<Float64>(n, 1), dly = Noise<Float64>(n, 2), back(n);
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRInit_64f(&state, taps.data(), n, dly.data(), buffer.data() + 1), StatusOk);
  // The buffer starts one byte past the vector's start, yet the state is aligned to 32. Init
  // therefore moves it up inside the buffer, and the queried size has to include that slack.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(state) % 32, 0u);
  EXPECT_EQ(vrksFIRGetTaps_64f(state, back.data()), StatusOk);
  EXPECT_TRUE(SameBits(back, taps));
  EXPECT_EQ(vrksFIRGetDlyLine_64f(state, back.data()), StatusOk);
  EXPECT_TRUE(SameBits(back, dly));
  std::vector<Float64> data(5000, 1.0);
  EXPECT_EQ(vrksFIR_64f_I(data.data(), 5000, state), StatusOk);
  EXPECT_EQ(vrksFIRFree_64f(state), StatusOk);
  // Free leaves a state from Init usable.
  EXPECT_EQ(vrksFIRGetTaps_64f(state, back.data()), StatusOk);
  EXPECT_TRUE(SameBits(back, taps));
}

TEST(FirState, ConvertedTapsAndHistory) {
  FIRState* state = nullptr;
  const Float64 taps[] = {2.7, -2.7};
  const Int32 dly[] = {INT32_MIN, INT32_MAX};
  // Reading Float64 taps as integers truncates toward zero: 2.7 gives 2 and -2.7 gives -2, where
  // rounding to nearest would give 3 and -3. The extreme history values must survive exactly; a
  // Float32 copy would turn INT32_MAX into 2^31.
  ASSERT_EQ(vrksFIRInitAlloc64f_32s(&state, taps, 2, dly), StatusOk);
  Int32 ints[2];
  EXPECT_EQ(vrksFIRGetTaps_32s(state, ints), StatusOk);
  EXPECT_EQ(ints[0], 2);
  EXPECT_EQ(ints[1], -2);
  EXPECT_EQ(vrksFIRGetDlyLine64f_32s(state, ints), StatusOk);
  EXPECT_EQ(ints[0], INT32_MIN);
  EXPECT_EQ(ints[1], INT32_MAX);
  EXPECT_EQ(vrksFIRFree64f_32s(state), StatusOk);

  const Float32 floats[] = {0.5f, -0.25f};
  const Int16 shorts[] = {-32768, 32767};
  ASSERT_EQ(vrksFIRInitAlloc32f_16s(&state, floats, 2, nullptr), StatusOk);
  // Starting from 1 shows that a null delay line really reads back as 0.
  Int16 back[2] = {1, 1};
  EXPECT_EQ(vrksFIRGetDlyLine32f_16s(state, back), StatusOk);
  EXPECT_EQ(back[0], 0);
  EXPECT_EQ(vrksFIRSetDlyLine32f_16s(state, shorts), StatusOk);
  EXPECT_EQ(vrksFIRGetDlyLine32f_16s(state, back), StatusOk);
  EXPECT_EQ(back[0], -32768);
  EXPECT_EQ(back[1], 32767);
  EXPECT_EQ(vrksFIRFree32f_16s(state), StatusOk);

  const Int32 intTaps[] = {-7, 1 << 30, 5};
  ASSERT_EQ(vrksFIRInitAlloc_32s(&state, intTaps, 3, nullptr), StatusOk);
  Int32 got[3];
  EXPECT_EQ(vrksFIRGetTaps_32s(state, got), StatusOk);
  EXPECT_EQ(std::vector<Int32>(got, got + 3), std::vector<Int32>(intTaps, intTaps + 3));
  // The refused Free must leave the state alive, because the matching call on the next line still
  // has to release it.
  EXPECT_EQ(vrksFIRFree_64f(state), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRFree_32s(state), StatusOk);
}

TEST(FirState, InitAllocReleasesOnFailure) {
  const std::vector<ComplexFloat64> taps(20, ComplexFloat64{1, 2});
  FIRState* state = nullptr;
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] {
              const StatusCode status = vrksFIRInitAlloc64fc_16sc(&state, taps.data(), 20, nullptr);
              // The lambda releases the state only after success, so an attempt that gets its
              // memory leaves nothing allocated.
              if (status == StatusOk) vrksFIRFree64fc_16sc(state);
              return status;
            }),
            1);
}

TEST(FirState, ChecksInOrder) {
  const Float32 taps[] = {1, 2};
  // Two taps need 16 + 48 + 16528 = 16592 bytes by the size rule above, so the array is large
  // enough.
  UInt8 buffer[17000];
  FIRState* state = nullptr;
  EXPECT_EQ(vrksFIRInit_32f(nullptr, taps, 0, nullptr, buffer), StatusNullPointer);
  EXPECT_EQ(vrksFIRInit_32f(&state, nullptr, 0, nullptr, buffer), StatusNullPointer);
  EXPECT_EQ(vrksFIRInit_32f(&state, taps, 0, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksFIRInit_32f(&state, taps, 0, nullptr, buffer), StatusTapsLengthBelowOne);
  ASSERT_EQ(vrksFIRInit_32f(&state, taps, 2, nullptr, buffer), StatusOk);
  Float32 out[2];
  ComplexFloat32 wrong[2];
  EXPECT_EQ(vrksFIRGetTaps_32fc(state, wrong), StatusWrongContextKind);
  // Equal tap types are not enough: a 32f state is refused by the 32f_16s calls too.
  EXPECT_EQ(vrksFIRGetTaps32f_16s(state, out), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRSetTaps_32f(nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksFIRSetTaps_32f(taps, nullptr), StatusNullPointer);
  // The kind of the state is checked before the data pointer, so the null line is not what gets
  // reported here; the next call, with the right kind, does report it.
  EXPECT_EQ(vrksFIRSetDlyLine_64f(state, nullptr), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRGetDlyLine_32f(state, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksFIRFree32f_16s(state), StatusWrongContextKind);
  EXPECT_EQ(vrksFIRFree_32f(nullptr), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

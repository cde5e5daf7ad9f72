/*
 * Tests the contexts behind the FFTs: the sizes they report, the order of argument checks, their
 * creation and release, and when a transform allocates. Contexts are made in two ways, in the
 * caller's memory through GetSize and Init (wrapped by Built), and in a block of the library
 * through InitAlloc. The counters in core show the requests and live blocks, so tests that read
 * them compare with a value taken just before. Several tests rely on the kind word at the start of
 * a context, which is zero once the context has been refused or freed.
 */
#include "fft/fft_support.h"

namespace vrks::test {
namespace {

// The word is copied out with memcpy, so the read needs neither alignment nor an Int32 object at
// that address.
Int32 FirstWord(const void* memory) {
  Int32 word;
  std::memcpy(&word, memory, sizeof word);
  return word;
}

using GetSize = StatusCode (*)(int, int, int, int*, int*, int*);

// One row of the table below: the function, the order, and the expected byte counts in the order
// in which GetSize returns them.
struct SizeCase {
  GetSize getSize;
  int order, spec, init, work;
};

// The size rule at the orders where a scheme or a table changes, and at the limits.
TEST(FFTContext, ReportsTheSizesOfTheRule) {
  // The steps show where a scheme begins to need more. For C_32fc the init size leaves zero
  // between orders 10 and 11 (0 to 2176), and the work size between 12 and 13 (0 to 1088). A
  // change of the context's layout or tables changes these numbers.
  const SizeCase cases[] = {
      {vrksFFTGetSize_C_32fc, 0, 152, 0, 0},
      {vrksFFTGetSize_C_32fc, 5, 152, 0, 0},
      {vrksFFTGetSize_C_32fc, 6, 896, 0, 0},
      {vrksFFTGetSize_C_32fc, 10, 9536, 0, 0},
      {vrksFFTGetSize_C_32fc, 11, 14656, 2176, 0},
      {vrksFFTGetSize_C_32fc, 12, 20800, 4224, 0},
      {vrksFFTGetSize_C_32fc, 13, 76416, 9408, 1088},
      {vrksFFTGetSize_C_32fc, 18, 2369920, 270784, 8256},
      {vrksFFTGetSize_C_32f, 19, 4731264, 558272, 32832},
      {vrksFFTGetSize_C_32fc, 21, 18895232, 2131136, 32832},
      {vrksFFTGetSize_C_32fc, 27, 1209022912, 134260224, 32832},
      {vrksFFTGetSize_R_32f, 6, 448, 0, 0},
      {vrksFFTGetSize_R_32f, 10, 9024, 0, 0},
      {vrksFFTGetSize_R_32f, 11, 17728, 2176, 0},
      {vrksFFTGetSize_R_32f, 12, 31040, 4224, 0},
      {vrksFFTGetSize_R_32f, 13, 53568, 8320, 0},
      {vrksFFTGetSize_R_32f, 18, 2234752, 270784, 8256},
      {vrksFFTGetSize_R_32f, 19, 2388352, 532928, 8256},
      {vrksFFTGetSize_R_32f, 21, 9478528, 2131136, 32832},
      {vrksFFTGetSize_R_32f, 27, 605057472, 134260224, 32832},
      {vrksFFTGetSize_R_32f, 28, 1210087872, 268477952, 32832},
      {vrksFFTGetSize_C_64fc, 0, 160, 0, 0},
      {vrksFFTGetSize_C_64fc, 6, 1408, 0, 0},
      {vrksFFTGetSize_C_64fc, 10, 17728, 0, 0},
      {vrksFFTGetSize_C_64fc, 11, 26944, 4224, 0},
      {vrksFFTGetSize_C_64f, 12, 74368, 9408, 1088},
      {vrksFFTGetSize_C_64fc, 13, 144256, 18624, 2112},
      {vrksFFTGetSize_C_64fc, 18, 4473216, 557760, 32832},
      {vrksFFTGetSize_C_64fc, 19, 8937856, 1082048, 32832},
      {vrksFFTGetSize_C_64fc, 21, 35791808, 4213248, 16448},
      {vrksFFTGetSize_R_64f, 6, 704, 0, 0},
      {vrksFFTGetSize_R_64f, 10, 17216, 0, 0},
      {vrksFFTGetSize_R_64f, 11, 34112, 4224, 0},
      {vrksFFTGetSize_R_64f, 12, 59712, 8320, 0},
      {vrksFFTGetSize_R_64f, 13, 139904, 17600, 1088},
      {vrksFFTGetSize_R_64f, 18, 2261376, 541120, 16448},
      {vrksFFTGetSize_R_64f, 19, 4497792, 1082048, 32832},
      {vrksFFTGetSize_R_64f, 21, 17908096, 4227776, 32832},
      {vrksFFTGetSize_R_64f, 27, 1145082304, 268485632, 32832},
  };
  for (const SizeCase& c : cases) {
    // The outputs start at −1 because 0 is an expected value in many rows, and a variable left
    // unwritten would otherwise pass.
    int spec = -1, init = -1, work = -1;
    ASSERT_EQ(c.getSize(c.order, NormInverseByN, 12345, &spec, &init, &work), StatusOk) << c.order;
    EXPECT_EQ(spec, c.spec) << c.order;
    EXPECT_EQ(init, c.init) << c.order;
    EXPECT_EQ(work, c.work) << c.order;
  }
}

TEST(FFTContext, ChecksInTheirOrder) {
  int a, b, c;
  // Many of these calls are wrong in more than one way, and the status tells which check came
  // first. Here the order is negative, the flag is bad and the pointers are null, and the order
  // wins.
  EXPECT_EQ(vrksFFTGetSize_C_32fc(-1, 3, 0, nullptr, nullptr, nullptr), StatusOrderOutOfRange);
  EXPECT_EQ(vrksFFTGetSize_C_32fc(31, NormNone, 0, &a, &b, &c), StatusOrderOutOfRange);
  EXPECT_EQ(vrksFFTGetSize_C_32fc(3, NormNone, 0, &a, nullptr, &c), StatusNullPointer);
  // Order 28 is inside the general range but above the limit of this kind, and the bad flag is
  // reported first; the next call, with a good flag, gets to the limit. The real kind accepts 28,
  // and C_64fc already refuses 27.
  EXPECT_EQ(vrksFFTGetSize_C_32fc(28, 3, 0, &a, &b, &c), StatusBadNormFlag);
  EXPECT_EQ(vrksFFTGetSize_C_32fc(28, NormNone, 0, &a, &b, &c), StatusOrderOutOfRange);
  EXPECT_EQ(vrksFFTGetSize_R_32f(28, NormNone, 0, &a, &b, &c), StatusOk);
  EXPECT_EQ(vrksFFTGetSize_C_64fc(27, NormNone, 0, &a, &b, &c), StatusOrderOutOfRange);

  FFTContext_C_32fc* context = nullptr;
  alignas(64) UInt8 memory[256];
  EXPECT_EQ(vrksFFTInit_C_32fc(nullptr, 3, NormNone, 0, memory, nullptr), StatusNullPointer);
  // Init checks in another order than GetSize: the same pair of order 28 and flag 3 gives the
  // order error here. A null spec pointer also comes before the flag, as the next call shows.
  EXPECT_EQ(vrksFFTInit_C_32fc(&context, 28, 3, 0, memory, nullptr), StatusOrderOutOfRange);
  EXPECT_EQ(vrksFFTInit_C_32fc(&context, 3, 3, 0, nullptr, nullptr), StatusNullPointer);
  // A refused flag leaves a zero kind word, which every later call refuses.
  std::memset(memory, 0xff, sizeof memory);
  // The context is placed at the next 64-byte boundary, so memory + 1 puts it at memory + 64,
  // which is where the kind word is looked for below.
  EXPECT_EQ(vrksFFTInit_C_32fc(&context, 3, 3, 0, memory + 1, nullptr), StatusBadNormFlag);
  EXPECT_EQ(context, nullptr);
  const auto* left = reinterpret_cast<FFTContext_C_32fc*>(memory + 64);
  EXPECT_EQ(FirstWord(memory + 64), 0);
  EXPECT_EQ(vrksFFTFree_C_32fc(const_cast<FFTContext_C_32fc*>(left)), StatusWrongContextKind);
  ComplexFloat32 x[8] = {};
  EXPECT_EQ(vrksFFTFwd_CToC_32fc(x, x, left, nullptr), StatusWrongContextKind);
}

// A refusal for the missing init buffer clears the kind word, so that a context kept from earlier use of the memory
// does not pass the kind check over tables that are not there.
TEST(FFTContext, RefusedInitBufferClearsTheKindWord) {
  // Order 11 is chosen because it needs an init buffer (2176 bytes in the size table), so the
  // second Init with null must be refused.
  Built<FFTContext_C_32fc> earlier(vrksFFTGetSize_C_32fc, vrksFFTInit_C_32fc, 11, NormNone);
  FFTContext_C_32fc* kept = earlier.context;
  FFTContext_C_32fc* context = nullptr;
  EXPECT_EQ(vrksFFTInit_C_32fc(&context, 11, NormNone, 0, earlier.spec.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(context, nullptr);
  EXPECT_EQ(FirstWord(kept), 0);
  std::vector<ComplexFloat32> x(2048);
  EXPECT_EQ(vrksFFTFwd_CToC_32fc(x.data(), x.data(), kept, nullptr), StatusWrongContextKind);
  FFTContext_R_64f* real = nullptr;
  // At order 10 the table gives R_64f 17216 spec bytes and no init bytes, so a null init buffer is
  // accepted.
  std::vector<UInt8> memory(17216);
  EXPECT_EQ(vrksFFTInit_R_64f(&real, 10, NormNone, 0, memory.data(), nullptr), StatusOk);
}

TEST(FFTContext, LivesAndDies) {
  FFTContext_C_32f* split = nullptr;
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] { return vrksFFTInitAlloc_C_32f(&split, 13, NormNone, 0); }), 2);
  int bytes = -1;
  EXPECT_EQ(vrksFFTGetBufSize_C_32f(split, &bytes), StatusOk);
  EXPECT_EQ(bytes, 1088);
  // Free through the wrong kind must leave the context usable: the proper Free after it still
  // succeeds and lowers the number of live blocks by one.
  EXPECT_EQ(vrksFFTFree_C_32fc(reinterpret_cast<FFTContext_C_32fc*>(split)), StatusWrongContextKind);
  const int live = core.liveBlocks;
  EXPECT_EQ(vrksFFTFree_C_32f(split), StatusOk);
  EXPECT_EQ(core.liveBlocks, live - 1);

  FFTContext_R_32f* real = nullptr;
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] { return vrksFFTInitAlloc_R_32f(&real, 6, NormNone, 0); }), 1);
  EXPECT_EQ(vrksFFTFree_R_32f(real), StatusOk);
  EXPECT_EQ(vrksFFTInitAlloc_R_32f(&real, 6, 5, 0), StatusBadNormFlag);

  Built<FFTContext_C_64fc> built(vrksFFTGetSize_C_64fc, vrksFFTInit_C_64fc, 12, NormNone);
  EXPECT_EQ(vrksFFTGetBufSize_C_64fc(built.context, &bytes), StatusOk);
  EXPECT_EQ(bytes, 1088);
  EXPECT_EQ(vrksFFTGetBufSize_C_64fc(built.context, nullptr), StatusNullPointer);
  // This context lies in the caller's memory. Free accepts it and ends its life, so a second Free
  // and a size query are both refused.
  EXPECT_EQ(vrksFFTFree_C_64fc(built.context), StatusOk);
  EXPECT_EQ(vrksFFTFree_C_64fc(built.context), StatusWrongContextKind);
  EXPECT_EQ(vrksFFTGetBufSize_C_64fc(built.context, &bytes), StatusWrongContextKind);
}

/// InitAlloc makes one block, whose work buffer has the size that GetSize reports, and Free releases it.
template <class Context>
void ExpectLifeCycle(GetSize getSize, StatusCode (*initAlloc)(Context**, int, int, int),
                     StatusCode (*bufSize)(const Context*, int*), StatusCode (*release)(Context*), const char* name) {
  // Order 3 is a small transform, and order 13 is one where C_32fc, for one, needs both an init
  // and a work buffer.
  for (const int order : {3, 13}) {
    // The work and bytes variables start at different values, so their comparison cannot pass
    // because neither was written.
    int spec = 0, init = 0, work = -1, bytes = -2;
    ASSERT_EQ(getSize(order, NormForwardByN, 0, &spec, &init, &work), StatusOk) << name;
    const int live = core.liveBlocks;
    Context* context = nullptr;
    ASSERT_EQ(initAlloc(&context, order, NormForwardByN, 0), StatusOk) << name;
    // One block more means that a temporary init buffer, where the order needs one, has been
    // released by the time InitAlloc returns.
    EXPECT_EQ(core.liveBlocks, live + 1) << name;
    EXPECT_EQ(bufSize(context, &bytes), StatusOk) << name;
    EXPECT_EQ(bytes, work) << name << " at order " << order;
    EXPECT_EQ(release(context), StatusOk) << name;
    EXPECT_EQ(core.liveBlocks, live) << name;
  }
}

TEST(FFTContext, EveryKindAllocatesReportsItsBufferAndFrees) {
  // The four functions of a call must belong to one kind; the context type is deduced from the
  // last three, so a mix of types among them does not compile.
  ExpectLifeCycle(vrksFFTGetSize_C_32fc, vrksFFTInitAlloc_C_32fc, vrksFFTGetBufSize_C_32fc, vrksFFTFree_C_32fc,
                  "C_32fc");
  ExpectLifeCycle(vrksFFTGetSize_C_32f, vrksFFTInitAlloc_C_32f, vrksFFTGetBufSize_C_32f, vrksFFTFree_C_32f, "C_32f");
  ExpectLifeCycle(vrksFFTGetSize_C_64fc, vrksFFTInitAlloc_C_64fc, vrksFFTGetBufSize_C_64fc, vrksFFTFree_C_64fc,
                  "C_64fc");
  ExpectLifeCycle(vrksFFTGetSize_C_64f, vrksFFTInitAlloc_C_64f, vrksFFTGetBufSize_C_64f, vrksFFTFree_C_64f, "C_64f");
  ExpectLifeCycle(vrksFFTGetSize_R_32f, vrksFFTInitAlloc_R_32f, vrksFFTGetBufSize_R_32f, vrksFFTFree_R_32f, "R_32f");
  ExpectLifeCycle(vrksFFTGetSize_R_64f, vrksFFTInitAlloc_R_64f, vrksFFTGetBufSize_R_64f, vrksFFTFree_R_64f, "R_64f");
  ExpectLifeCycle(vrksFFTGetSize_C_16sc, vrksFFTInitAlloc_C_16sc, vrksFFTGetBufSize_C_16sc, vrksFFTFree_C_16sc,
                  "C_16sc");
  ExpectLifeCycle(vrksFFTGetSize_C_16s, vrksFFTInitAlloc_C_16s, vrksFFTGetBufSize_C_16s, vrksFFTFree_C_16s, "C_16s");
  ExpectLifeCycle(vrksFFTGetSize_C_32sc, vrksFFTInitAlloc_C_32sc, vrksFFTGetBufSize_C_32sc, vrksFFTFree_C_32sc,
                  "C_32sc");
  ExpectLifeCycle(vrksFFTGetSize_C_32s, vrksFFTInitAlloc_C_32s, vrksFFTGetBufSize_C_32s, vrksFFTFree_C_32s, "C_32s");
  ExpectLifeCycle(vrksFFTGetSize_R_16s, vrksFFTInitAlloc_R_16s, vrksFFTGetBufSize_R_16s, vrksFFTFree_R_16s, "R_16s");
  ExpectLifeCycle(vrksFFTGetSize_R_32s, vrksFFTInitAlloc_R_32s, vrksFFTGetBufSize_R_32s, vrksFFTFree_R_32s, "R_32s");
  ExpectLifeCycle(vrksFFTGetSize_R_16s32s, vrksFFTInitAlloc_R_16s32s, vrksFFTGetBufSize_R_16s32s, vrksFFTFree_R_16s32s,
                  "R_16s32s");
}

// A transform allocates its work buffer only when it needs one and is given none, and releases it.
TEST(FFTContext, TransformsAllocateOnlyWithoutABuffer) {
  Built<FFTContext_C_32fc> fourStep(vrksFFTGetSize_C_32fc, vrksFFTInit_C_32fc, 13, NormNone);
  std::vector<ComplexFloat32> x = Noise<ComplexFloat32>(8192), y(8192), z(8192);
  const int requests = core.requests;
  ASSERT_EQ(vrksFFTFwd_CToC_32fc(x.data(), y.data(), fourStep.context, nullptr), StatusOk);
  EXPECT_EQ(core.requests, requests + 1);
  // The transform asks for 1024 bytes, 64 fewer than the 1088 that GetSize reports to a caller,
  // whose buffer may start at an odd address such as the one below.
  EXPECT_EQ(core.lastBytes, 1024u);
  std::vector<UInt8> buffer(1088);
  ASSERT_EQ(vrksFFTFwd_CToC_32fc(x.data(), z.data(), fourStep.context, buffer.data() + 5), StatusOk);
  EXPECT_EQ(core.requests, requests + 1);
  EXPECT_TRUE(SameBits(y, z));
  // The next request is made to fail, and the transform must report that as a status. Setting
  // failingRequest back to 0 ends the simulated failure before the later calls.
  FailAllocation(1);
  EXPECT_EQ(vrksFFTFwd_CToC_32fc(x.data(), y.data(), fourStep.context, nullptr), StatusNoMemory);
  core.failingRequest = 0;

  Built<FFTContext_C_32fc> blocked(vrksFFTGetSize_C_32fc, vrksFFTInit_C_32fc, 12, NormNone);
  // At order 12 the work size is 0, so a one-byte buffer is enough.
  UInt8 tiny[1];
  ASSERT_EQ(vrksFFTFwd_CToC_32fc(x.data(), y.data(), blocked.context, tiny), StatusOk);
  ASSERT_EQ(vrksFFTFwd_CToC_32fc(x.data(), y.data(), blocked.context, nullptr), StatusOk);
  // The two requests are the one served for the first transform and the one that was made to fail.
  // The order 12 context and its two transforms add none.
  EXPECT_EQ(core.requests, requests + 2);
}

TEST(FFTContext, StoresTheScaleAndIgnoresTheHint) {
  for (const int hint : {1, 12345}) {
    Built<FFTContext_C_32fc> a(vrksFFTGetSize_C_32fc, vrksFFTInit_C_32fc, 9, NormBothBySqrtN, 0);
    Built<FFTContext_C_32fc> b(vrksFFTGetSize_C_32fc, vrksFFTInit_C_32fc, 9, NormBothBySqrtN, hint);
    const std::vector<ComplexFloat32> x = Noise<ComplexFloat32>(512);
    // The two contexts differ in the hint alone, so equal bits in their outputs show that it has
    // no influence on the result.
    std::vector<ComplexFloat32> ya(512), yb(512);
    ASSERT_EQ(vrksFFTFwd_CToC_32fc(x.data(), ya.data(), a.context, nullptr), StatusOk);
    ASSERT_EQ(vrksFFTFwd_CToC_32fc(x.data(), yb.data(), b.context, nullptr), StatusOk);
    EXPECT_TRUE(SameBits(ya, yb));
  }
  // One point of order 1 with 1/sqrt(2) in both directions.
  Built<FFTContext_C_64fc> two(vrksFFTGetSize_C_64fc, vrksFFTInit_C_64fc, 1, NormBothBySqrtN);
  // With the input (1, 0) both outputs equal the stored scale itself. They are compared for
  // equality with sqrt(0.5), so a scale that is off in its last bit would fail.
  const std::vector<ComplexFloat64> x{{1, 0}, {0, 0}};
  std::vector<ComplexFloat64> y(2);
  ASSERT_EQ(vrksFFTInv_CToC_64fc(x.data(), y.data(), two.context, nullptr), StatusOk);
  EXPECT_EQ(y[0].re, std::sqrt(0.5));
  EXPECT_EQ(y[1].re, std::sqrt(0.5));
}

}  // namespace
}  // namespace vrks::test

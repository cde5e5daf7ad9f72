/*
 * Checks the FIR forms that keep the filter in a specification, while the caller passes the delay
 * lines and the work buffer to each call. The size queries and the order of argument checks come
 * first. Then long noise inputs are filtered and compared bit for bit with a reference: the direct
 * form for single rate, the state form for multi-rate. Calls are chained by passing one call's
 * output delay line as the next one's input. The specification's bytes are compared before and
 * after, since filtering must not write to it.
 */
#include <algorithm>

#include "support/support.h"

namespace vrks::test {
namespace {

TEST(FirSpec, SingleRateSizesAndChecks) {
  // Type code 13 goes with the _32f Init and 19 with the _64f one in these tests.
  int spec = 0, buf = 0;
  ASSERT_EQ(vrksFIRSRGetSize(8, 13, &spec, &buf), StatusOk);
  EXPECT_EQ(spec, 64 + 127);
  EXPECT_EQ(buf, 64 + 64 + 32768);
  ASSERT_EQ(vrksFIRSRGetSize(3, 20, &spec, &buf), StatusOk);
  EXPECT_EQ(spec, 64 + 127);
  EXPECT_EQ(buf, 128 + 64 + 32768);
  // These three calls fix the order of the checks: length before type, and type before null
  // pointers.
  EXPECT_EQ(vrksFIRSRGetSize(0, 99, nullptr, nullptr), StatusBadLength);
  EXPECT_EQ(vrksFIRSRGetSize(1, 15, nullptr, nullptr), StatusBadDataType);
  EXPECT_EQ(vrksFIRSRGetSize(1, 13, nullptr, &buf), StatusNullPointer);
  EXPECT_EQ(vrksFIRSRGetSize(1 << 28, 13, &spec, &buf), StatusNoMemory);
  const Float32 tap = 1;
  UInt8 memory[256];
  EXPECT_EQ(vrksFIRSRInit_32f(&tap, 1, 3, memory), StatusBadAlgorithm);
  // Algorithms 0, 1 and 2 are accepted in this file. The low byte of 0x102 is 2, so this fails if
  // only that byte is looked at.
  EXPECT_EQ(vrksFIRSRInit_32f(&tap, 1, 0x102, memory), StatusBadAlgorithm);
  // The zero length is reported ahead of the null taps.
  EXPECT_EQ(vrksFIRSRInit_32f(nullptr, 0, 0, memory), StatusBadLength);
  EXPECT_EQ(vrksFIRSRInit_32f(&tap, 1, 2, memory), StatusOk);
  EXPECT_EQ(vrksFIRMRGetSize(1, 1, 1, 15, &spec, &buf), StatusBadDataType);
  EXPECT_EQ(vrksFIRMRGetSize(0, 1, 1, 13, &spec, &buf), StatusTapsLengthBelowOne);
  EXPECT_EQ(vrksFIRMRGetSize(2, 0, 1, 13, &spec, &buf), StatusBadMRFactor);
  // An up factor of 0 is reported by Init as a bad phase, whereas the size query above calls it a
  // bad factor. A negative factor is a bad factor here too.
  EXPECT_EQ(vrksFIRMR_Init_32f(&tap, 1, 0, 0, 1, 0, memory), StatusBadMRPhase);
  EXPECT_EQ(vrksFIRMR_Init_32f(&tap, 1, -1, 0, 1, 0, memory), StatusBadMRFactor);
  EXPECT_EQ(vrksFIRMR_Init_32f(nullptr, 0, 1, 0, 1, 0, memory), StatusTapsLengthBelowOne);
}

/// Builds a specification in an exact buffer at an odd address.
template <class Init>
std::vector<UInt8> SpecOf(int size, Init init) {
  // Returning the vector keeps its heap block, so the specification stays at the address where
  // Init built it. Callers must add the same one byte to reach it.
  std::vector<UInt8> memory(size_t(size) + 1);
  EXPECT_EQ(init(memory.data() + 1), StatusOk);
  return memory;
}

TEST(FirSpec, SingleRateEqualsTheStateInAnySplitAndInPlace) {
  for (int n : {1, 2, 9, 40}) {
    const std::vector<Float64> h = Noise<Float64>(size_t(n), 60), x = Noise<Float64>(10000, 61);
    // The direct form is the reference: the same sums in the same order, never through a transform.
    std::vector<Float64> expected(x.size()), ring(static_cast<size_t>(2 * n));
    int index = 0;
    ASSERT_EQ(vrksFIR_Direct_64f(x.data(), expected.data(), Length(x), h.data(), n, ring.data(), &index), StatusOk);
    int specSize = 0, bufSize = 0;
    ASSERT_EQ(vrksFIRSRGetSize(n, 19, &specSize, &bufSize), StatusOk);
    std::vector<UInt8> spec = SpecOf(specSize, [&](UInt8* p) { return vrksFIRSRInit_64f(h.data(), n, 0, p); });
    std::vector<UInt8> buffer(size_t(bufSize) + 1);
    std::vector<Float64> y(x.size()), dlyA(static_cast<size_t>(n)), dlyB(static_cast<size_t>(n));
    const std::vector<UInt8> before = spec;
    size_t done = 0;
    for (int k = 0; done < x.size(); ++k) {
      // The 10000 samples split into pieces of 4999, 3 and 4998. The short middle piece holds
      // fewer samples than 9 or 40 taps reach back, so its outgoing delay line must combine old
      // history with new input.
      const size_t part = std::min<size_t>(k % 2 ? 3 : 4999, x.size() - done);
      // Alternate the delay arrays, and work in place every third piece.
      const Float64* in = k == 0 ? nullptr : (k % 2 ? dlyA.data() : dlyB.data());
      // Each call writes the array that the next one reads: the first starts from null and fills
      // dlyA, the second goes from dlyA to dlyB, the third back again.
      Float64* out = k % 2 ? dlyB.data() : dlyA.data();
      if (k % 3 == 2) {
        // For the in-place piece the input is first copied to where the output belongs, and the
        // filter then overwrites it.
        std::copy(x.begin() + ptrdiff_t(done), x.begin() + ptrdiff_t(done + part), y.begin() + ptrdiff_t(done));
        ASSERT_EQ(
            vrksFIRSR_64f(y.data() + done, y.data() + done, int(part), spec.data() + 1, in, out, buffer.data() + 1),
            StatusOk);
      } else {
        ASSERT_EQ(
            vrksFIRSR_64f(x.data() + done, y.data() + done, int(part), spec.data() + 1, in, out, buffer.data() + 1),
            StatusOk);
      }
      done += part;
    }
    EXPECT_TRUE(SameBits(y, expected)) << n;
    EXPECT_EQ(spec, before);
  }
}

TEST(FirSpec, SixteenBitFormsRoundToEven) {
  const Float32 tap = 0.5f;
  int specSize = 0, bufSize = 0;
  ASSERT_EQ(vrksFIRSRGetSize(1, 13, &specSize, &bufSize), StatusOk);
  std::vector<UInt8> spec(static_cast<size_t>(specSize)), buffer(static_cast<size_t>(bufSize));
  ASSERT_EQ(vrksFIRSRInit_32f(&tap, 1, 1, spec.data()), StatusOk);
  // Halved, these are 2.5, 3.5, -2.5 and 16383.5. All are ties and go to the even neighbour: 2, 4,
  // -2 and 16384.
  const std::vector<Int16> in = {5, 7, -5, 32767};
  std::vector<Int16> out(4);
  ASSERT_EQ(vrksFIRSR_16s(in.data(), out.data(), 4, spec.data(), nullptr, nullptr, buffer.data()), StatusOk);
  EXPECT_EQ(out, (std::vector<Int16>{2, 4, -2, 16384}));
  // 4 * 32767 = 131068 does not fit 16 bits, so the output must saturate at 32767 instead of
  // wrapping.
  const Float32 big = 4.0f;
  ASSERT_EQ(vrksFIRSRInit_32f(&big, 1, 1, spec.data()), StatusOk);
  ASSERT_EQ(vrksFIRSR_16s(in.data(), out.data(), 4, spec.data(), nullptr, nullptr, buffer.data()), StatusOk);
  EXPECT_EQ(out[3], 32767);
}

TEST(FirSpec, MultiRateEqualsTheStateAndKeepsTheSpecification) {
  // Each iteration takes `down` inputs and gives `up` outputs, so 9000 iterations turn 18000
  // samples into 9000.
  const int n = 8, up = 1, down = 2, iters = 9000;
  const std::vector<Float32> h = Noise<Float32>(n, 62), x = Noise<Float32>(size_t(iters * down), 63);
  FIRState* state = nullptr;
  ASSERT_EQ(vrksFIRMRInitAlloc_32f(&state, h.data(), n, up, 0, down, 1, nullptr), StatusOk);
  std::vector<Float32> expected(size_t(iters * up));
  ASSERT_EQ(vrksFIR_32f(x.data(), expected.data(), iters, state), StatusOk);
  vrksFIRFree_32f(state);
  int specSize = 0, bufSize = 0;
  ASSERT_EQ(vrksFIRMRGetSize(n, up, down, 13, &specSize, &bufSize), StatusOk);
  EXPECT_EQ(specSize, 17024);
  std::vector<UInt8> spec =
      SpecOf(specSize, [&](UInt8* p) { return vrksFIRMR_Init_32f(h.data(), n, up, 0, down, 1, p); });
  const std::vector<UInt8> before = spec;
  std::vector<UInt8> buffer(size_t(bufSize) + 1);
  // The run is in place: the 9000 outputs overwrite the front of the 18000 inputs, and the resize
  // afterwards drops the leftover input.
  std::vector<Float32> data = x, dly(8);
  ASSERT_EQ(vrksFIRMR_32f(data.data(), data.data(), iters, spec.data() + 1, nullptr, dly.data(), buffer.data() + 1),
            StatusOk);
  data.resize(expected.size());
  EXPECT_TRUE(SameBits(data, expected));
  EXPECT_EQ(spec, before);
  EXPECT_EQ(dly[7], x.back());  // H = 8 samples, oldest first

  // The work buffer's old contents never reach an output.
  const Float32 ones[] = {1, 1, 1, 1};
  ASSERT_EQ(vrksFIRMRGetSize(4, 2, 1, 13, &specSize, &bufSize), StatusOk);
  // Bytes of 0xFF make every Float32 in the buffer a NaN, which would spoil any sum it entered.
  std::vector<UInt8> spec2(static_cast<size_t>(specSize)), dirty(size_t(bufSize), 0xFF);
  ASSERT_EQ(vrksFIRMR_Init_32f(ones, 4, 2, 0, 1, 0, spec2.data()), StatusOk);
  std::vector<Float32> out(8);
  ASSERT_EQ(vrksFIRMR_32f(ones, out.data(), 4, spec2.data(), nullptr, nullptr, dirty.data()), StatusOk);
  // With two outputs per input, four taps of one span two inputs. Before the first input there is
  // only zero history, so the first pair is 1 and the rest are 2.
  EXPECT_EQ(out, (std::vector<Float32>{1, 1, 2, 2, 2, 2, 2, 2}));
}

TEST(FirSpec, MultiRateWithBothFactorsOne) {
  const int n = 5;
  const std::vector<Float32> h = Noise<Float32>(n, 64), x = Noise<Float32>(40, 65);
  int specSize = 0, bufSize = 0, srSpec = 0, srBuf = 0;
  ASSERT_EQ(vrksFIRMRGetSize(n, 1, 1, 13, &specSize, &bufSize), StatusOk);
  ASSERT_EQ(vrksFIRSRGetSize(n, 13, &srSpec, &srBuf), StatusOk);
  EXPECT_EQ(specSize, srSpec);
  EXPECT_EQ(bufSize, srBuf);
  // One size serves both specifications, because the queries were just found to agree.
  std::vector<UInt8> mr(static_cast<size_t>(specSize)), sr(static_cast<size_t>(specSize)),
      buffer(static_cast<size_t>(bufSize));
  ASSERT_EQ(vrksFIRMR_Init_32f(h.data(), n, 1, 0, 1, 0, mr.data()), StatusOk);
  ASSERT_EQ(vrksFIRSRInit_32f(h.data(), n, 0, sr.data()), StatusOk);
  std::vector<Float32> a(40), b(40), line(static_cast<size_t>(n)), line2(static_cast<size_t>(n));
  ASSERT_EQ(vrksFIRMR_32f(x.data(), a.data(), 20, mr.data(), nullptr, line.data(), buffer.data()), StatusOk);
  // Five taps need only four past samples but the line has five entries, so the first holds no
  // sample of its own and repeats the second.
  EXPECT_EQ(line[0], line[1]);
  ASSERT_EQ(vrksFIRMR_32f(x.data() + 20, a.data() + 20, 20, mr.data(), line.data(), line2.data(), buffer.data()),
            StatusOk);
  ASSERT_EQ(vrksFIRSR_32f(x.data(), b.data(), 40, sr.data(), nullptr, nullptr, buffer.data()), StatusOk);
  EXPECT_TRUE(SameBits(a, b));
}

TEST(FirSpec, MultiRateSixteenBitsWithLargeFactors) {
  const Float32 taps[] = {1, 1, 1, 1, 1};
  int specSize = 0, bufSize = 0;
  ASSERT_EQ(vrksFIRMRGetSize(5, 1, 5000, 13, &specSize, &bufSize), StatusOk);
  std::vector<UInt8> spec(static_cast<size_t>(specSize)), buffer(static_cast<size_t>(bufSize));
  ASSERT_EQ(vrksFIRMR_Init_32f(taps, 5, 1, 0, 5000, 0, spec.data()), StatusOk);
  // Output 0 sees one input, 3. Output 1 stands at input 5000, where all five taps meet a 3,
  // giving 15. The -1 in y would reveal an output that was not written.
  std::vector<Int16> x(10000, 3), y(2, -1);
  ASSERT_EQ(vrksFIRMR_16s(x.data(), y.data(), 2, spec.data(), nullptr, nullptr, buffer.data()), StatusOk);
  EXPECT_EQ(y, (std::vector<Int16>{3, 15}));
  // The same run in place must give the same two values, though the input it reads for the second
  // lies 5000 samples on.
  ASSERT_EQ(vrksFIRMR_16s(x.data(), x.data(), 2, spec.data(), nullptr, nullptr, buffer.data()), StatusOk);
  EXPECT_EQ(x[0], 3);
  EXPECT_EQ(x[1], 15);
}

}  // namespace
}  // namespace vrks::test

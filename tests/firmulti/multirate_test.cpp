/*
 * Runs the multi-rate FIR functions, which turn every D inputs into U outputs, and compares them
 * with sums written out directly, hand-worked values or a second run. A state comes either from an
 * InitAlloc call or from a size query followed by Init in the caller's buffer; blocks then run
 * through it, and its delay line carries the newest inputs from one call to the next. Several
 * comparisons are bit for bit, so the order of summation matters as much as the values. Stream
 * states differ: they read ahead in the input instead of keeping history, and they refuse in-place
 * calls.
 */
#include <algorithm>

#include "support/support.h"

namespace vrks::test {
namespace {

/// The definition: y[m] = sum over n of h[m·D + Pd - Pu - n·U]·x[n], oldest input first, x[-1 - k] = history[k]
/// (newest first), in double precision.
template <class T>
std::vector<Float64> Reference(const std::vector<T>& h, int up, int upPhase, int down, int downPhase,
                               const std::vector<T>& history, const std::vector<T>& x) {
  // Only whole iterations count: each takes `down` inputs and gives `up` outputs, so a remainder
  // of x produces nothing.
  const Int64 n = Int64(h.size()), iters = Int64(x.size()) / down;
  std::vector<Float64> y;
  for (Int64 m = 0; m < iters * up; ++m) {
    Float64 sum = 0;
    // Floating-point sums depend on their order, and the Float64 test compares bits, so s must run
    // from the oldest history entry to the newest input. With n = 4, U = 1, D = 3, Pd = 2, output
    // 0 has t = 2 - s and adds h[3]·history[0], h[2]·x[0], h[1]·x[1], h[0]·x[2].
    for (Int64 s = -Int64(history.size()); s < Int64(x.size()); ++s) {
      const Int64 t = m * down + downPhase - upPhase - s * up;
      if (t < 0 || t >= n) continue;
      sum += Float64(h[size_t(t)]) * Float64(s < 0 ? history[size_t(-s - 1)] : x[size_t(s)]);
    }
    y.push_back(sum);
  }
  return y;
}

// Each phase must lie between 0 and its factor minus 1.
struct Rates {
  int n, up, upPhase, down, downPhase;
};
// With 2 taps up by 5, some outputs meet no tap and must be zero: output 0 has t = -3 - 5s, which
// is 2 at s = -1 and negative from s = 0 on.
const Rates kRates[] = {{4, 1, 0, 3, 2}, {16, 1, 0, 3, 0}, {16, 2, 1, 3, 2}, {3, 2, 0, 3, 1},
                        {7, 6, 0, 1, 0}, {2, 5, 4, 3, 1},  {31, 3, 2, 4, 3}, {64, 1, 0, 4, 0}};

TEST(FirMultiRate, Float64StatesEqualTheDefinitionInAnySplit) {
  for (const Rates& c : kRates) {
    // The delay line holds ceil(n / U) samples, since one input meets every U-th tap: 31 taps up
    // by 3 need 11, 2 taps up by 5 need 1.
    const int h = (c.n + c.up - 1) / c.up, iters = 100;
    const std::vector<Float64> taps = Noise<Float64>(size_t(c.n), 50), dly = Noise<Float64>(size_t(h), 51);
    const std::vector<Float64> x = Noise<Float64>(size_t(iters * c.down), 52);
    const std::vector<Float64> expected = Reference(taps, c.up, c.upPhase, c.down, c.downPhase, dly, x);
    int size = 0;
    ASSERT_EQ(vrksFIRMRGetStateSize_64f(c.n, c.up, c.down, &size), StatusOk);
    // The extra byte lets the state start at an odd offset, so Init has to cope with an unaligned
    // buffer within the size it reported.
    std::vector<UInt8> buffer(size_t(size) + 1);
    FIRState* state = nullptr;
    ASSERT_EQ(vrksFIRMRInit_64f(&state, taps.data(), c.n, c.up, c.upPhase, c.down, c.downPhase, dly.data(),
                                buffer.data() + 1),
              StatusOk);
    std::vector<Float64> y(size_t(iters * c.up));
    // The blocks are 45, 1, 45, 1 and 8 iterations long. Single iterations between long blocks
    // make the result depend on the history being carried over correctly.
    for (int done = 0, k = 0; done < iters; ++k) {
      const int part = std::min(k % 2 ? 1 : 45, iters - done);
      ASSERT_EQ(vrksFIR_64f(x.data() + done * c.down, y.data() + done * c.up, part, state), StatusOk);
      done += part;
    }
    EXPECT_TRUE(SameBits(y, expected)) << c.n << " " << c.up << " " << c.down;
    // The history: the newest H inputs, newest first.
    std::vector<Float64> line(static_cast<size_t>(h)), newest(x.end() - h, x.end());
    std::reverse(newest.begin(), newest.end());
    ASSERT_EQ(vrksFIRGetDlyLine_64f(state, line.data()), StatusOk);
    EXPECT_TRUE(SameBits(line, newest));
    // In place from the same start, through the state's work area or a copy.
    ASSERT_EQ(vrksFIRSetDlyLine_64f(state, dly.data()), StatusOk);
    // One array holds input and output, so it needs room for the larger of the two; the resize
    // below then drops what lies past the last output.
    std::vector<Float64> data(size_t(iters * std::max(c.up, c.down)));
    std::copy(x.begin(), x.end(), data.begin());
    ASSERT_EQ(vrksFIR_64f_I(data.data(), iters, state), StatusOk);
    data.resize(y.size());
    EXPECT_TRUE(SameBits(data, expected));
    // Free must also accept a state that lives in the caller's buffer; the vector still owns that
    // memory.
    EXPECT_EQ(vrksFIRFree_64f(state), StatusOk);
  }
}

TEST(FirMultiRate, TypedAndComplexStates) {
  const Rates c = {9, 2, 1, 3, 0};
  const int iters = 30;
  FIRState* state = nullptr;
  // Float32 taps on Int16 data: half away from zero with a single-precision factor.
  const std::vector<Float32> taps = {0.5f, 0.25f, -0.5f, 1, 2, 0.125f, -1, 0.75f, 0.5f};
  std::vector<Int16> x(size_t(iters * c.down));
  // The remainder becomes signed before 100 is subtracted, as size_t would wrap below zero. The
  // samples run from -100 to 99.
  for (size_t i = 0; i < x.size(); ++i) x[i] = Int16(Int32(i * 37 % 200) - 100);
  ASSERT_EQ(vrksFIRMRInitAlloc32f_16s(&state, taps.data(), c.n, c.up, c.upPhase, c.down, c.downPhase, nullptr),
            StatusOk);
  std::vector<Int16> y(size_t(iters * c.up));
  ASSERT_EQ(vrksFIR32f_16s_Sfs(x.data(), y.data(), iters, state, 1), StatusOk);
  // Nine taps up by 2 need five history samples, here zeros to match the null delay line. The taps
  // are multiples of 1/8, so these sums are exact and the rounding below sees true halves.
  const std::vector<Float64> sums =
      Reference(std::vector<Float64>(taps.begin(), taps.end()), c.up, c.upPhase, c.down, c.downPhase,
                std::vector<Float64>(5), std::vector<Float64>(x.begin(), x.end()));
  for (size_t m = 0; m < y.size(); ++m) {
    // Scale factor 1 divides by 2. Halves then move away from zero: 2.5 gives floor(3.0) = 3 and
    // -2.5 gives ceil(-3.0) = -3.
    const Float64 v = sums[m] / 2;
    EXPECT_EQ(y[m], Int16(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5))) << m;
  }
  vrksFIRFree32f_16s(state);

  // Complex Float64 taps on complex Float32 data, rounded once.
  const std::vector<ComplexFloat64> ctaps = Noise<ComplexFloat64>(7, 53);
  const std::vector<ComplexFloat32> cx = Noise<ComplexFloat32>(size_t(iters * 2), 54);
  ASSERT_EQ(vrksFIRMRInitAlloc64fc_32fc(&state, ctaps.data(), 7, 3, 2, 2, 1, nullptr), StatusOk);
  std::vector<ComplexFloat32> cy(size_t(iters * 3));
  ASSERT_EQ(vrksFIR64fc_32fc(cx.data(), cy.data(), iters, state), StatusOk);
  for (size_t m = 0; m < cy.size(); ++m) {
    Float64 re = 0, im = 0;
    // The null delay line stands for zeros, so s can start at 0. Output 0 has t = -1 - 3s, meets
    // no input and must be zero.
    for (Int64 s = 0; s < Int64(cx.size()); ++s) {
      const Int64 t = Int64(m) * 2 + 1 - 2 - s * 3;
      if (t < 0 || t >= 7) continue;
      const ComplexFloat64 tap = ctaps[size_t(t)];
      const Float64 xr = cx[size_t(s)].re, xi = cx[size_t(s)].im;
      re += xr * tap.re - xi * tap.im;
      im += xr * tap.im + xi * tap.re;
    }
    // The sums stay in double precision until this one conversion; rounding each product to
    // Float32 could change the last bits.
    EXPECT_EQ(cy[m], (ComplexFloat32{Float32(re), Float32(im)})) << m;
  }
  vrksFIRFree64fc_32fc(state);
}

TEST(FirMultiRate, IntegerStatesAndTheirTaps) {
  FIRState* state = nullptr;
  int factor = 0;
  // Both taps fit one shared exponent: 16384·2^56 = 2^70 and -8192·2^56 = -2^69.
  const Float32 big[] = {0x1p70f, -0x1p69f};
  ASSERT_EQ(vrksFIRMRInitAlloc32s_16s32f(&state, big, 2, 2, 0, 3, 0, nullptr), StatusOk);
  Int32 words[2];
  EXPECT_EQ(vrksFIRGetTaps32s_16s(state, words, &factor), StatusOk);
  EXPECT_EQ(words[0], 16384);
  EXPECT_EQ(words[1], -8192);
  EXPECT_EQ(factor, 56);
  // Multi-rate float taps pass the Int32 rule afterwards.
  const Float32 near[] = {32767.0f, 3.0f};
  EXPECT_EQ(vrksFIRSetTaps32s_16s32f(near, state), StatusOk);
  EXPECT_EQ(vrksFIRGetTaps32s_16s(state, words, &factor), StatusOk);
  // With factor 1 the taps are halved, and the halves are dropped: 16383.5 gives 16383 and 1.5
  // gives 1.
  EXPECT_EQ(words[0], 16383);
  EXPECT_EQ(words[1], 1);
  EXPECT_EQ(factor, 1);
  vrksFIRFree32s_16s(state);

  // SetTaps writes nothing outside a state from the integer-tap set-up.
  const std::vector<Int32> taps(60, 1000);
  int size = 0;
  ASSERT_EQ(vrksFIRMRGetStateSize32s_16s(60, 2, 3, &size), StatusOk);
  // The 64 bytes past the queried size are a guard pattern; the count below fails if SetTaps
  // changes one of them.
  std::vector<UInt8> buffer(size_t(size) + 64, 0x5A);
  ASSERT_EQ(vrksFIRMRInit32s_16s(&state, taps.data(), 60, 0, 2, 1, 3, 2, nullptr, buffer.data()), StatusOk);
  const std::vector<Float32> floats(60, 0.25f);
  ASSERT_EQ(vrksFIRSetTaps32s_16s32f(floats.data(), state), StatusOk);
  EXPECT_EQ(std::count(buffer.begin() + size, buffer.end(), 0x5A), 64);

  // Seven taps up by 6: only the call's own inputs are read (the sanitizer watches the end of an exact vector).
  const Int32 seven[] = {1, 2, 3, 4, 5, 6, 7};
  ASSERT_EQ(vrksFIRMRInitAlloc32s_16s(&state, seven, 7, 0, 6, 0, 1, 0, nullptr), StatusOk);
  // A single 1 followed by zeros makes the output list the taps themselves. Output 6 takes tap 6
  // from x[0] and tap 0 from x[1], which is zero.
  const std::vector<Int16> x = {1, 0, 0, 0, 0, 0};
  std::vector<Int16> y(36);
  ASSERT_EQ(vrksFIR32s_16s_Sfs(x.data(), y.data(), 6, state, 0), StatusOk);
  EXPECT_EQ(std::vector<Int16>(y.begin(), y.begin() + 8), (std::vector<Int16>{1, 2, 3, 4, 5, 6, 7, 0}));
  vrksFIRFree32s_16s(state);

  // The taps come back rescaled, not as given: -16384·2^4 equals -32768·2^3.
  const Int16 shorts[] = {-32768, 4};
  ASSERT_EQ(vrksFIRMRInitAlloc_16s(&state, shorts, 2, 3, 1, 0, 2, 1, nullptr), StatusOk);
  Int16 back[2];
  EXPECT_EQ(vrksFIRGetTaps_16s(state, back, &factor), StatusOk);
  EXPECT_EQ(back[0], -16384);
  EXPECT_EQ(factor, 4);
  vrksFIRFree_16s(state);
}

TEST(FirMultiRate, MendedBoundaries) {
  FIRState* state = nullptr;
  // Four unit taps up by 2, no history: only real taps are summed.
  const Float32 ones[] = {1, 1, 1, 1};
  ASSERT_EQ(vrksFIRMRInitAlloc_32f(&state, ones, 4, 2, 0, 1, 0, nullptr), StatusOk);
  std::vector<Float32> y(8);
  ASSERT_EQ(vrksFIR_32f(ones, y.data(), 4, state), StatusOk);
  // Outputs 0 and 1 meet only x[0]; from output 2 on, two taps meet two inputs, as in y[2] =
  // h[2]·x[0] + h[0]·x[1].
  EXPECT_EQ(y, (std::vector<Float32>{1, 1, 2, 2, 2, 2, 2, 2}));
  vrksFIRFree_32f(state);

  // A NaN behind the block never meets a tap again.
  const Float64 two[] = {1, 1};
  ASSERT_EQ(vrksFIRMRInitAlloc_64f(&state, two, 2, 2, 0, 1, 0, nullptr), StatusOk);
  // After the first call the NaN is the newest history sample. In the next call it would need tap
  // m + 2, which a two-tap filter does not have; even a zero tap in its place would give NaN.
  std::vector<Float64> in = {0, 0, 0, 0, NaN<Float64>}, out(10);
  ASSERT_EQ(vrksFIR_64f(in.data(), out.data(), 5, state), StatusOk);
  in = {1, 1, 1, 1};
  ASSERT_EQ(vrksFIR_64f(in.data(), out.data(), 4, state), StatusOk);
  // Only the second call's eight outputs count; out[8] and out[9] still come from the NaN input.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(std::isfinite(out[size_t(i)])) << i;
  vrksFIRFree_64f(state);

  // In place with 4096 < U <= D.
  const std::vector<Float32> taps = Noise<Float32>(9, 55);
  ASSERT_EQ(vrksFIRMRInitAlloc_32f(&state, taps.data(), 9, 4099, 3, 4100, 7, nullptr), StatusOk);
  const std::vector<Float32> x = Noise<Float32>(3 * 4100, 56);
  std::vector<Float32> expected(3 * 4099), data = x;
  ASSERT_EQ(vrksFIR_32f(x.data(), expected.data(), 3, state), StatusOk);
  // A null delay line clears the history, so the in-place run starts where the first run did.
  ASSERT_EQ(vrksFIRSetDlyLine_32f(state, nullptr), StatusOk);
  ASSERT_EQ(vrksFIR_32f_I(data.data(), 3, state), StatusOk);
  data.resize(expected.size());
  EXPECT_TRUE(SameBits(data, expected));
  vrksFIRFree_32f(state);

  // Positions beyond 32 bits: no state.
  state = reinterpret_cast<FIRState*>(&state);
  EXPECT_EQ(vrksFIRMRInitAlloc_64f(&state, two, 2, 23171, 0, 23171, 0, nullptr), StatusNoMemory);
  EXPECT_EQ(state, nullptr);
}

TEST(FirMultiRate, SizesFallBackAndChecks) {
  int size = 0, single = 0;
  // N = 4, U = 1, D = 3: the gathered layout, H = 4, L = 13, C grown to 19.
  ASSERT_EQ(vrksFIRMRGetStateSize_32f(4, 1, 3, &size), StatusOk);
  EXPECT_EQ(size, 16 + 32 + 208 + 16384 + 96 + 127);
  // At U = D = 1 the Float32 query must agree with the single-rate one.
  ASSERT_EQ(vrksFIRMRGetStateSize_32f(5, 1, 1, &size), StatusOk);
  ASSERT_EQ(vrksFIRGetStateSize_32f(5, &single), StatusOk);
  EXPECT_EQ(size, single);
  // The 64fc state of Int32 data builds the single-rate state at U = D = 1 and reports the larger size.
  int complex = 0, wide = 0;
  ASSERT_EQ(vrksFIRMRGetStateSize_64fc(16, 1, 1, &complex), StatusOk);
  EXPECT_EQ(complex, 67775);
  ASSERT_EQ(vrksFIRGetStateSize64fc_32sc(16, &single), StatusOk);
  ASSERT_EQ(vrksFIRMRGetStateSize64fc_32sc(16, 1, 1, &wide), StatusOk);
  // Here the single-rate state is the larger: the multi-rate size is 67775, so 70256 must come
  // from `single`.
  EXPECT_EQ(wide, std::max(complex, single));
  EXPECT_EQ(wide, 70256);
  EXPECT_EQ(vrksFIRMRGetStateSize_32f(8, 1, 1 << 30, &size), StatusNoMemory);
  // The null pointer is reported ahead of the zero tap count, which is an error of its own in the
  // next call.
  EXPECT_EQ(vrksFIRMRGetStateSize_32f(0, 1, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksFIRMRGetStateSize_32f(0, 1, 1, &size), StatusTapsLengthBelowOne);
  EXPECT_EQ(vrksFIRMRGetStateSize_32f(1, 0, 1, &size), StatusBadMRFactor);

  FIRState* state = nullptr;
  const Float32 taps[] = {1, 2, 3};
  ASSERT_EQ(vrksFIRMRInitAlloc_32f(&state, taps, 3, 1, 0, 1, 0, nullptr), StatusOk);
  Float32 out = 0;
  EXPECT_EQ(vrksFIROne_32f(1, &out, state), StatusOk);  // a single-rate state
  vrksFIRFree_32f(state);
  EXPECT_EQ(vrksFIRMRInitAlloc_32f(&state, taps, 3, 2, 2, 1, 0, nullptr), StatusBadMRPhase);
  // Both the down factor 0 and the phase 5 are invalid; the factor is reported first.
  EXPECT_EQ(vrksFIRMRInitAlloc_32f(&state, taps, 3, 2, 5, 0, 0, nullptr), StatusBadMRFactor);
  // The three floats are only reinterpreted: one complex tap reads the first two.
  ASSERT_EQ(vrksFIRMRInitAlloc_32fc(&state, reinterpret_cast<const ComplexFloat32*>(taps), 1, 1, 0, 1, 0, nullptr),
            StatusOk);
  ComplexFloat32 one{};
  EXPECT_EQ(vrksFIROne_32fc(one, &one, state), StatusWrongContextKind);  // stays multi-rate
  vrksFIRFree_32fc(state);
}

TEST(FirMultiRate, Streams) {
  const std::vector<Float32> taps = {0.5f, 2, -1};
  const std::vector<Float32> x = Noise<Float32>(64, 57);
  FIRState* stream = nullptr;
  FIRState* single = nullptr;
  ASSERT_EQ(vrksFIRMRStreamInitAlloc_32f(&stream, taps.data(), 3, 1, 0, 1, 0), StatusOk);
  ASSERT_EQ(vrksFIRStreamInitAlloc_32f(&single, taps.data(), 3), StatusOk);
  // A stream reads N - 1 inputs past the block, so 64 inputs and 3 taps allow 62 outputs.
  std::vector<Float32> a(62), b(62);
  ASSERT_EQ(vrksFIR_32f(x.data(), a.data(), 62, stream), StatusOk);
  ASSERT_EQ(vrksFIR_32f(x.data(), b.data(), 62, single), StatusOk);
  EXPECT_TRUE(SameBits(a, b));
  EXPECT_EQ(vrksFIR_32f_I(a.data(), 2, stream), StatusWrongContextKind);
  vrksFIRFree_32f(stream);
  // The same stream in a buffer of exactly the queried size.
  int size = 0;
  ASSERT_EQ(vrksFIRMRStreamGetStateSize_32f(3, 1, 1, &size), StatusOk);
  std::vector<UInt8> exact(static_cast<size_t>(size) + 1);
  ASSERT_EQ(vrksFIRMRStreamInit_32f(&stream, taps.data(), 3, 1, 0, 1, 0, exact.data() + 1), StatusOk);
  ASSERT_EQ(vrksFIR_32f(x.data(), a.data(), 62, stream), StatusOk);
  EXPECT_TRUE(SameBits(a, b));
  vrksFIRFree_32f(single);

  // Up by 2: output m starts at input ceil(m / 2) with the reversed taps from offset (m odd).
  const Int16 shortTaps[] = {1, 10, 100};
  // After the tap count come the tap factor 0, U = 2 with phase 0, D = 1 with phase 0, and the
  // round mode 1.
  ASSERT_EQ(vrksFIRMRStreamInitAlloc_16s(&stream, shortTaps, 3, 0, 2, 0, 1, 0, 1), StatusOk);
  const Int16 in[] = {1, 2, 3, 4};
  Int16 out[4];
  ASSERT_EQ(vrksFIR_16s_Sfs(in, out, 2, stream, 0), StatusOk);
  // r = {100, 10, 1}: y0 = 100·1 + 1·2, y1 = 10·2, y2 = 100·2 + 1·3, y3 = 10·3.
  EXPECT_EQ(std::vector<Int16>(out, out + 4), (std::vector<Int16>{102, 20, 203, 30}));
  EXPECT_EQ(vrksFIR_16s_ISfs(out, 1, stream, 0), StatusWrongContextKind);
  vrksFIRFree_16s(stream);
  ASSERT_EQ(vrksFIRMRStreamGetStateSize_16s(3, 2, 1, &size), StatusOk);
  // assign may move the storage and overwrites the earlier stream state, so the state must be
  // built again before it is used.
  exact.assign(static_cast<size_t>(size) + 1, 0);
  ASSERT_EQ(vrksFIRMRStreamInit_16s(&stream, shortTaps, 3, 0, 2, 0, 1, 0, 1, exact.data() + 1), StatusOk);
  ASSERT_EQ(vrksFIR_16s_Sfs(in, out, 2, stream, 0), StatusOk);
  EXPECT_EQ(std::vector<Int16>(out, out + 4), (std::vector<Int16>{102, 20, 203, 30}));
  std::vector<UInt8> buffer(1024);
  // Round mode 3 is refused, and so, in the next call, is an up phase equal to U.
  EXPECT_EQ(vrksFIRMRStreamInit_16s(&stream, shortTaps, 3, 0, 2, 0, 1, 0, 3, buffer.data()), StatusBadRoundMode);
  EXPECT_EQ(vrksFIRMRStreamInit_16s(&stream, shortTaps, 3, 0, 2, 2, 1, 0, 1, buffer.data()), StatusBadMRPhase);
}

}  // namespace
}  // namespace vrks::test

/*
 * Checks that scaled IIR filtering of zeros gives zeros, for eight pairings of tap and sample
 * type. One first-order state is created for each pairing, and its block, in-place and
 * single-sample functions are gathered into a list of cases. A case pairs a callable, which takes
 * a scale factor and returns the widened outputs, with the expected zeros. Nothing is judged until
 * ExpectZerosStayZero receives the list, so the states must stay alive until then and are freed
 * afterwards.
 */
#include "support/filter_zeros.h"

namespace vrks::test {
namespace {

TEST(ExtremeScaleFactors, FilteredZerosStayZero) {
  // First order: b0, b1, a0, a1.
  const Float32 taps32[] = {0.5f, 0.25f, 1, -0.5f};
  const Float64 taps64[] = {0.5, 0.25, 1, -0.5};
  const ComplexFloat32 tapsC32[] = {{0.5f, 0.25f}, {0.25f, 0}, {1, 0}, {-0.5f, 0.25f}};
  const ComplexFloat64 tapsC64[] = {{0.5, 0.25}, {0.25, 0}, {1, 0}, {-0.5, 0.25}};
  // With the tap shift of 15 passed at creation, 32768 stands for 1.0, so these are the same taps
  // as above: 0.5, 0.25, 1 and -0.5.
  const Int32 tapsInt[] = {16384, 8192, 32768, -16384};
  const ComplexInt32 tapsCInt[] = {{16384, 8192}, {8192, 0}, {32768, 0}, {-16384, 8192}};
  IIRState *f32 = nullptr, *fc32 = nullptr, *i32 = nullptr, *ic32 = nullptr, *f64 = nullptr, *f64to32 = nullptr,
           *fc64 = nullptr, *fc64to32 = nullptr;
  ASSERT_EQ(vrksIIRInitAlloc32f_16s(&f32, taps32, 1, nullptr), StatusOk);
  ASSERT_EQ(vrksIIRInitAlloc32fc_16sc(&fc32, tapsC32, 1, nullptr), StatusOk);
  ASSERT_EQ(vrksIIRInitAlloc32s_16s(&i32, tapsInt, 1, 15, nullptr), StatusOk);
  ASSERT_EQ(vrksIIRInitAlloc32sc_16sc(&ic32, tapsCInt, 1, 15, nullptr), StatusOk);
  ASSERT_EQ(vrksIIRInitAlloc64f_16s(&f64, taps64, 1, nullptr), StatusOk);
  ASSERT_EQ(vrksIIRInitAlloc64f_32s(&f64to32, taps64, 1, nullptr), StatusOk);
  ASSERT_EQ(vrksIIRInitAlloc64fc_16sc(&fc64, tapsC64, 1, nullptr), StatusOk);
  ASSERT_EQ(vrksIIRInitAlloc64fc_32sc(&fc64to32, tapsC64, 1, nullptr), StatusOk);
  std::vector<ZeroCase> cases;
  const auto add = [&cases](std::vector<ZeroCase> more) { cases.insert(cases.end(), more.begin(), more.end()); };
  add(FormsOf("IIR32f_16s_Sfs", f32, vrksIIR32f_16s_Sfs, vrksIIR32f_16s_ISfs, vrksIIROne32f_16s_Sfs, {16}));
  add(FormsOf("IIR32fc_16sc_Sfs", fc32, vrksIIR32fc_16sc_Sfs, vrksIIR32fc_16sc_ISfs, vrksIIROne32fc_16sc_Sfs, {16}));
  add(FormsOf("IIR32s_16s_Sfs", i32, vrksIIR32s_16s_Sfs, vrksIIR32s_16s_ISfs, vrksIIROne32s_16s_Sfs, {16}));
  add(FormsOf("IIR32sc_16sc_Sfs", ic32, vrksIIR32sc_16sc_Sfs, vrksIIR32sc_16sc_ISfs, vrksIIROne32sc_16sc_Sfs, {16}));
  add(FormsOf("IIR64f_16s_Sfs", f64, vrksIIR64f_16s_Sfs, vrksIIR64f_16s_ISfs, vrksIIROne64f_16s_Sfs, {16}));
  add(FormsOf("IIR64f_32s_Sfs", f64to32, vrksIIR64f_32s_Sfs, vrksIIR64f_32s_ISfs, vrksIIROne64f_32s_Sfs, {16}));
  add(FormsOf("IIR64fc_16sc_Sfs", fc64, vrksIIR64fc_16sc_Sfs, vrksIIR64fc_16sc_ISfs, vrksIIROne64fc_16sc_Sfs, {16}));
  add(FormsOf("IIR64fc_32sc_Sfs", fc64to32, vrksIIR64fc_32sc_Sfs, vrksIIR64fc_32sc_ISfs, vrksIIROne64fc_32sc_Sfs,
              {16}));
  // Two channels of the 64f_32s state, each with its own scale factor.
  const auto channels = [&f64to32](int s) {
    // Both channels can use the same state because zero input leaves zero delay values at zero, so
    // neither channel disturbs the other.
    IIRState* states[2] = {f64to32, f64to32};
    const int factors[2] = {s, s};
    // The outputs start at 1, so a call that writes nothing fails the check instead of passing on
    // leftover zeros.
    std::vector<Int32> a(8, 0), b(8, 0), outA(8, 1), outB(8, 1);
    const Int32* src[2] = {a.data(), b.data()};
    Int32* dst[2] = {outA.data(), outB.data()};
    EXPECT_EQ(vrksIIR64f_32s_PSfs(src, dst, 8, 2, states, factors), StatusOk);
    Int32* srcDst[2] = {a.data(), b.data()};
    // The in-place call comes second because it overwrites a and b, the sources of the call before
    // it.
    EXPECT_EQ(vrksIIR64f_32s_IPSfs(srcDst, 8, 2, states, factors), StatusOk);
    // Joins both outputs and both in-place buffers, 4 · 8 = 32 values, which is the length of the
    // expected vectors below.
    outA.insert(outA.end(), outB.begin(), outB.end());
    outA.insert(outA.end(), a.begin(), a.end());
    outA.insert(outA.end(), b.begin(), b.end());
    return Widened(outA);
  };
  cases.push_back({"IIR64f_32s_PSfs and IPSfs", channels, std::vector<Int64>(32, 0), std::vector<Int64>(32, 0)});
  ExpectZerosStayZero(cases);
  // Each state goes back through the free function of its own type pairing.
  EXPECT_EQ(vrksIIRFree32f_16s(f32), StatusOk);
  EXPECT_EQ(vrksIIRFree32fc_16sc(fc32), StatusOk);
  EXPECT_EQ(vrksIIRFree32s_16s(i32), StatusOk);
  EXPECT_EQ(vrksIIRFree32sc_16sc(ic32), StatusOk);
  EXPECT_EQ(vrksIIRFree64f_16s(f64), StatusOk);
  EXPECT_EQ(vrksIIRFree64f_32s(f64to32), StatusOk);
  EXPECT_EQ(vrksIIRFree64fc_16sc(fc64), StatusOk);
  EXPECT_EQ(vrksIIRFree64fc_32sc(fc64to32), StatusOk);
}

}  // namespace
}  // namespace vrks::test

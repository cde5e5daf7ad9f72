/*
 * Filters zero samples through FIR forms with integer output and hands each form to
 * ExpectZerosStayZero as a case that depends on the scale factor. The first test covers filters
 * that keep their taps and history in a state, the second the direct forms with a delay line of
 * the caller. A zero sum must give zero however large the shift, which a scale computed as
 * infinity would spoil, since 0·infinity is NaN.
 */
#include "support/filter_zeros.h"

namespace vrks::test {
namespace {

TEST(ExtremeScaleFactors, FilteredZerosStayZero) {
  // The tap sets are non-zero, so a zero result comes from the samples and the empty history, not
  // from the taps.
  const Float32 taps32[] = {0.5f, -0.25f, 1.0f};
  const Float64 taps64[] = {0.5, -0.25, 1.0};
  const ComplexFloat32 tapsC32[] = {{0.5f, 0.25f}, {-0.25f, 1}, {1, 0}};
  const ComplexFloat64 tapsC64[] = {{0.5, 0.25}, {-0.25, 1}, {1, 0}};
  const Int16 taps16[] = {16384, -8192, 32767};
  const Int32 tapsInt[] = {16384, -8192, 32767};
  const ComplexInt32 tapsCInt[] = {{16384, 8192}, {-8192, 32767}, {32767, 0}};
  FIRState *f32 = nullptr, *fc32 = nullptr, *f64 = nullptr, *fc64 = nullptr, *f64to32 = nullptr, *fc64to32 = nullptr,
           *i32 = nullptr, *i16 = nullptr, *i32to16 = nullptr, *ic32 = nullptr;
  ASSERT_EQ(vrksFIRInitAlloc32f_16s(&f32, taps32, 3, nullptr), StatusOk);
  ASSERT_EQ(vrksFIRInitAlloc32fc_16sc(&fc32, tapsC32, 3, nullptr), StatusOk);
  ASSERT_EQ(vrksFIRInitAlloc64f_16s(&f64, taps64, 3, nullptr), StatusOk);
  ASSERT_EQ(vrksFIRInitAlloc64fc_16sc(&fc64, tapsC64, 3, nullptr), StatusOk);
  ASSERT_EQ(vrksFIRInitAlloc64f_32s(&f64to32, taps64, 3, nullptr), StatusOk);
  ASSERT_EQ(vrksFIRInitAlloc64fc_32sc(&fc64to32, tapsC64, 3, nullptr), StatusOk);
  ASSERT_EQ(vrksFIRInitAlloc_32s(&i32, tapsInt, 3, nullptr), StatusOk);
  // The integer sums are shifted left by the taps factor minus the scale factor, so a factor of 15
  // moves the shift 15 places further up than the scale factor alone would.
  ASSERT_EQ(vrksFIRInitAlloc_16s(&i16, taps16, 3, 15, nullptr), StatusOk);
  // The tap 32767 is above the 32766 that an Int32-tap state stores unchanged, so this state holds
  // halved taps and a factor of 16.
  ASSERT_EQ(vrksFIRInitAlloc32s_16s(&i32to16, tapsInt, 3, 15, nullptr), StatusOk);
  ASSERT_EQ(vrksFIRInitAlloc32sc_16sc(&ic32, tapsCInt, 3, 15, nullptr), StatusOk);
  std::vector<ZeroCase> cases;
  // Short blocks, and long ones that may go by way of transforms.
  const auto add = [&cases](std::vector<ZeroCase> more) { cases.insert(cases.end(), more.begin(), more.end()); };
  // Each state is paired with its own out-of-place, in-place and single-sample functions. They
  // must match the kind of the state, because a function of another kind is refused with
  // StatusWrongContextKind.
  add(FormsOf("FIR32f_16s_Sfs", f32, vrksFIR32f_16s_Sfs, vrksFIR32f_16s_ISfs, vrksFIROne32f_16s_Sfs, {16, 600}));
  add(FormsOf("FIR32fc_16sc_Sfs", fc32, vrksFIR32fc_16sc_Sfs, vrksFIR32fc_16sc_ISfs, vrksFIROne32fc_16sc_Sfs,
              {16, 600}));
  add(FormsOf("FIR64f_16s_Sfs", f64, vrksFIR64f_16s_Sfs, vrksFIR64f_16s_ISfs, vrksFIROne64f_16s_Sfs, {16, 600}));
  add(FormsOf("FIR64fc_16sc_Sfs", fc64, vrksFIR64fc_16sc_Sfs, vrksFIR64fc_16sc_ISfs, vrksFIROne64fc_16sc_Sfs,
              {16, 600}));
  add(FormsOf("FIR64f_32s_Sfs", f64to32, vrksFIR64f_32s_Sfs, vrksFIR64f_32s_ISfs, vrksFIROne64f_32s_Sfs, {16, 600}));
  add(FormsOf("FIR64fc_32sc_Sfs", fc64to32, vrksFIR64fc_32sc_Sfs, vrksFIR64fc_32sc_ISfs, vrksFIROne64fc_32sc_Sfs,
              {16, 600}));
  add(FormsOf("FIR_32s_Sfs", i32, vrksFIR_32s_Sfs, vrksFIR_32s_ISfs, vrksFIROne_32s_Sfs, {16, 600}));
  add(FormsOf("FIR_16s_Sfs", i16, vrksFIR_16s_Sfs, vrksFIR_16s_ISfs, vrksFIROne_16s_Sfs, {16, 600}));
  add(FormsOf("FIR32s_16s_Sfs", i32to16, vrksFIR32s_16s_Sfs, vrksFIR32s_16s_ISfs, vrksFIROne32s_16s_Sfs, {16, 600}));
  add(FormsOf("FIR32sc_16sc_Sfs", ic32, vrksFIR32sc_16sc_Sfs, vrksFIR32sc_16sc_ISfs, vrksFIROne32sc_16sc_Sfs,
              {16, 600}));
  ExpectZerosStayZero(cases);
  // The cases were built from these state pointers, so the states are released only after
  // ExpectZerosStayZero has returned.
  EXPECT_EQ(vrksFIRFree32f_16s(f32), StatusOk);
  EXPECT_EQ(vrksFIRFree32fc_16sc(fc32), StatusOk);
  EXPECT_EQ(vrksFIRFree64f_16s(f64), StatusOk);
  EXPECT_EQ(vrksFIRFree64fc_16sc(fc64), StatusOk);
  EXPECT_EQ(vrksFIRFree64f_32s(f64to32), StatusOk);
  EXPECT_EQ(vrksFIRFree64fc_32sc(fc64to32), StatusOk);
  EXPECT_EQ(vrksFIRFree_32s(i32), StatusOk);
  EXPECT_EQ(vrksFIRFree_16s(i16), StatusOk);
  EXPECT_EQ(vrksFIRFree32s_16s(i32to16), StatusOk);
  EXPECT_EQ(vrksFIRFree32sc_16sc(ic32), StatusOk);
}

/// The direct forms, one for each output rule (those of the Float32, Float64 and integer taps, Int32 samples, the
/// Q15 taps and the multi-rate loop), on zeros with a zero delay line.
TEST(ExtremeScaleFactors, DirectlyFilteredZerosStayZero) {
  constexpr int Len = 16;
  const Float32 taps32[] = {0.5f, -0.25f, 1.0f};
  const Float64 taps64[] = {0.5, -0.25, 1.0};
  const Int32 tapsInt[] = {16384, -8192, 32767};
  const Int16 tapsQ15[] = {16384, -8192, 32767};
  // Turns a 16-bit direct form into a function of the scale factor. Each run gets its own zero
  // line and index, and dst starts as ones so that an output left unwritten shows up. The inner
  // lambda copies filter, since the parameter is gone once run returns; the taps are captured by
  // reference and outlive the cases.
  const auto run = [](auto filter) {
    return [filter](int s) {
      std::vector<Int16> line(16, 0), dst(Len, 1);
      const std::vector<Int16> src(Len, 0);
      int index = 0;
      EXPECT_EQ(filter(src.data(), dst.data(), line.data(), &index, s), StatusOk);
      return Widened(dst);
    };
  };
  // Results are widened to Int64, so the 16-bit and 32-bit forms can share one vector of zeros.
  const std::vector<Int64> zeros(Len, 0);
  ExpectZerosStayZero({
      {"FIR32f_Direct_16s_Sfs", run([&](const Int16* x, Int16* y, Int16* line, int* index, int s) {
         return vrksFIR32f_Direct_16s_Sfs(x, y, Len, taps32, 3, line, index, s);
       }),
       zeros, zeros},
      {"FIR64f_Direct_16s_Sfs", run([&](const Int16* x, Int16* y, Int16* line, int* index, int s) {
         return vrksFIR64f_Direct_16s_Sfs(x, y, Len, taps64, 3, line, index, s);
       }),
       zeros, zeros},
      {"FIR32s_Direct_16s_Sfs", run([&](const Int16* x, Int16* y, Int16* line, int* index, int s) {
         return vrksFIR32s_Direct_16s_Sfs(x, y, Len, tapsInt, 3, 15, line, index, s);
       }),
       zeros, zeros},
      {"FIR_Direct_16s_Sfs", run([&](const Int16* x, Int16* y, Int16* line, int* index, int s) {
         return vrksFIR_Direct_16s_Sfs(x, y, Len, tapsQ15, 3, line, index, s);
       }),
       zeros, zeros},
      {"FIRMR32f_Direct_16s_Sfs", run([&](const Int16* x, Int16* y, Int16* line, int*, int s) {
         // The multi-rate form takes a delay line but no index, so that parameter stays unnamed.
         // The count passed is Len / 2 = 8, while dst has 16 ones that must come back as zeros.
         return vrksFIRMR32f_Direct_16s_Sfs(x, y, Len / 2, taps32, 3, 2, 0, 2, 0, line, s);
       }),
       zeros, zeros},
      {"FIR64f_Direct_32s_Sfs",
       [&](int s) {
         // run is written for Int16 buffers, so the Int32 form sets up its own line, index and
         // output in the same way.
         std::vector<Int32> line(16, 0), dst(Len, 1);
         const std::vector<Int32> src(Len, 0);
         int index = 0;
         EXPECT_EQ(vrksFIR64f_Direct_32s_Sfs(src.data(), dst.data(), Len, taps64, 3, line.data(), &index, s), StatusOk);
         return Widened(dst);
       },
       zeros, zeros},
  });
}

}  // namespace
}  // namespace vrks::test

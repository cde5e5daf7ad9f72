/*
 * Checks the integer FFT kinds through their public calls and, for the 16-bit fixed-point kinds,
 * through the internal four-lane kernels. A test usually builds a context with Built, makes input
 * with Noise or by hand, runs the transform out of place and in place, and compares the result
 * with a model. There are two models: Expected gives the exact normalised DFT, against which
 * results may differ by a tolerance, and FixedReference repeats the fixed-point steps on 64-bit
 * values, against which each bit must agree. The kernels return false where their values could
 * leave 32 bits, so several tests steer data to both sides of that limit and count the outcomes.
 * The rest covers buffer sizes, the order in which arguments are refused, saturation, and calls
 * whose allocations fail.
 */
#include "fft/eight.h"
#include "fft/fft_support.h"
#include "fft/fixed.h"
#include "fft/fixed_vector.h"
#include "fft/sixteen.h"

namespace vrks::test {
namespace {

// One row of the size table: the query to call, the order and hint to pass, and the three byte
// counts it must return. The normalisation flag has no field because the loop passes NormNone for
// each row.
struct SizeCase {
  StatusCode (*getSize)(int, int, int, int*, int*, int*);
  int order, hint, spec, init, work;
};

TEST(IntegerFFT, ReportsTheSizesOfTheRule) {
  // The rows cover both ways of working as well as the edges. At order 0 the 16-bit kinds need
  // neither an init nor a work buffer, and a hint of 7 is accepted, while the 32-bit kinds still
  // ask for 80 work bytes. At order 8 the split kind needs 3136 work bytes against 2112 for the
  // interleaved one: 1024 more, which is 256 points of 4 bytes.
  const SizeCase cases[] = {
      {vrksFFTGetSize_C_16sc, 0, 0, 116, 0, 0},      {vrksFFTGetSize_R_16s, 0, 7, 116, 0, 0},
      {vrksFFTGetSize_C_16sc, 1, 0, 256, 128, 80},   {vrksFFTGetSize_C_16sc, 8, 0, 2496, 256, 2112},
      {vrksFFTGetSize_C_16s, 8, 1, 2496, 256, 3136}, {vrksFFTGetSize_R_16s, 8, 0, 3392, 256, 1096},
      {vrksFFTGetSize_C_16sc, 9, 0, 5056, 64, 4160}, {vrksFFTGetSize_C_16sc, 5, 2, 280, 64, 320},
      {vrksFFTGetSize_C_32sc, 0, 0, 288, 0, 80},     {vrksFFTGetSize_C_32s, 0, 0, 288, 0, 80},
  };
  for (const SizeCase& c : cases) {
    // The sizes start at -1, a value no row expects, so an output that the query leaves unwritten
    // fails the comparison even where the expected size is 0.
    int spec = -1, init = -1, work = -1;
    ASSERT_EQ(c.getSize(c.order, NormNone, c.hint, &spec, &init, &work), StatusOk) << c.order;
    EXPECT_EQ(spec, c.spec) << c.order;
    EXPECT_EQ(init, c.init) << c.order;
    EXPECT_EQ(work, c.work) << c.order;
  }
  // The order in which bad arguments are reported is part of the contract. Order 28 is too large
  // for the complex kind but allowed for the real kinds, which work on half as many complex
  // points. A negative order is reported ahead of both the bad flag 3 and the null size pointer,
  // whereas order 28 with flag 3 reports the flag.
  int a, b, c;
  EXPECT_EQ(vrksFFTGetSize_C_16sc(28, NormNone, 0, &a, &b, &c), StatusOrderOutOfRange);
  EXPECT_EQ(vrksFFTGetSize_R_16s(28, NormNone, 0, &a, &b, &c), StatusOk);
  EXPECT_EQ(vrksFFTGetSize_R_16s32s(28, NormNone, 0, &a, &b, &c), StatusOk);
  EXPECT_EQ(vrksFFTGetSize_C_16s(28, 3, 0, &a, &b, &c), StatusBadNormFlag);
  EXPECT_EQ(vrksFFTGetSize_C_16s(-1, 3, 0, nullptr, &b, &c), StatusOrderOutOfRange);

  // A bad flag with an order above the inner limit: the size queries and the 16-bit Init see the flag first, the
  // wrapper's Init the order (through the inner kind).
  std::vector<UInt8> memory(512);
  FFTContext_C_16sc* c16 = nullptr;
  FFTContext_C_32sc* c32 = nullptr;
  EXPECT_EQ(vrksFFTGetSize_C_32sc(27, 3, 0, &a, &b, &c), StatusBadNormFlag);
  EXPECT_EQ(vrksFFTInitAlloc_C_16sc(&c16, 28, 3, 0), StatusBadNormFlag);
  EXPECT_EQ(vrksFFTInit_C_16sc(&c16, 28, 3, 0, memory.data(), memory.data()), StatusBadNormFlag);
  EXPECT_EQ(vrksFFTInit_C_32sc(&c32, 27, 3, 0, memory.data(), memory.data()), StatusOrderOutOfRange);
  EXPECT_EQ(vrksFFTInitAlloc_C_32sc(&c32, 27, 3, 0), StatusBadNormFlag);

  // The built context must report the same 2112 work bytes that the size query gives in the table
  // for order 8 with hint 0, since callers may size their buffer from either.
  Built<FFTContext_C_16sc> fixed(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, 8, NormNone);
  EXPECT_EQ(vrksFFTGetBufSize_C_16sc(fixed.context, &a), StatusOk);
  EXPECT_EQ(a, 2112);
}

TEST(IntegerFFT, StoresWithHalvesRoundedUp) {
  using fft::StoreSfs_32s16s;
  // With shift 1 the first four values are halved and a half goes up, towards plus infinity: 1.5
  // gives 2, -1.5 gives -1, 0.5 gives 1 and -0.5 gives 0. Rounding away from zero would give -2
  // and -1 for the negative ones. The later values are there for saturation.
  const Int32 src[] = {3, -3, 1, -1, 40000, 100, 20000, -16385, 0};
  Int16 dst[9];
  StoreSfs_32s16s(src, dst, 4, 1);
  EXPECT_EQ(std::vector<Int16>(dst, dst + 4), (std::vector<Int16>{2, -1, 1, 0}));
  StoreSfs_32s16s(src + 4, dst, 1, 0);
  EXPECT_EQ(dst[0], 32767);
  // A negative shift multiplies, and the result is limited after that: 100 becomes 200, 20000
  // becomes 40000 and is stored as 32767, and -16385 becomes -32770 and is stored as -32768.
  StoreSfs_32s16s(src + 5, dst, 3, -1);
  EXPECT_EQ(std::vector<Int16>(dst, dst + 3), (std::vector<Int16>{200, 32767, -32768}));
  // At -16 even 1 and -1 leave the 16-bit range and saturate by their sign, but 0 has to stay 0.
  StoreSfs_32s16s(src, dst, 9, -16);
  EXPECT_EQ(dst[2], 32767);
  EXPECT_EQ(dst[3], -32768);
  EXPECT_EQ(dst[8], 0);
  const Int32 extremes[] = {INT32_MAX, INT32_MIN, 12345};
  // From shift 32 on, a 32-bit value is at most half a unit in magnitude. INT32_MIN divided by
  // 2^32 is exactly -0.5, which rounds up to 0, and INT32_MAX stays just below 0.5. A plain shift
  // by the operand's width or more is undefined in C++, so these distances need handling of their
  // own.
  for (const Int64 shift : {Int64{32}, Int64{40}, Int64{INT32_MAX}}) {
    StoreSfs_32s16s(extremes, dst, 3, shift);
    EXPECT_EQ(std::vector<Int16>(dst, dst + 3), (std::vector<Int16>{0, 0, 0})) << shift;
  }
  StoreSfs_32s16s(extremes, dst, 3, INT32_MIN);
  EXPECT_EQ(std::vector<Int16>(dst, dst + 3), (std::vector<Int16>{32767, -32768, 32767}));
}

// The worked values: the two ways round a half differently; small real transforms; a full-scale input.
TEST(IntegerFFT, GivesTheWorkedValues) {
  // The input 1, 0 has the spectrum 1, 1, and scale factor 1 halves it to exactly 0.5. With hint 0
  // the fixed-point way stores 1, with hint 2 the float way stores 0. An exact half is thus the
  // one kind of value on which the two ways must differ here.
  for (const int hint : {0, 2}) {
    Built<FFTContext_C_16sc> c(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, 1, NormNone, hint);
    const std::vector<ComplexInt16> x{{1, 0}, {0, 0}};
    std::vector<ComplexInt16> y(2);
    ASSERT_EQ(vrksFFTFwd_CToC_16sc_Sfs(x.data(), y.data(), c.context, 1, nullptr), StatusOk);
    const Int16 v = hint == 0 ? 1 : 0;
    EXPECT_EQ(y, (std::vector<ComplexInt16>{{v, 0}, {v, 0}})) << hint;
  }
  // Perm holds R(0), R(N/2) and then the pairs of bins 1 to N/2 - 1. For the ramp 1 to 8 these are
  // the sum 36, the alternating sum -4, and -4 + 9.66i, -4 + 4i and -4 + 1.66i, whose imaginary
  // parts round to 10, 4 and 2.
  Built<FFTContext_R_16s> r3(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, 3, NormNone);
  const std::vector<Int16> ramp{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<Int16> perm(8);
  ASSERT_EQ(vrksFFTFwd_RToPerm_16s_Sfs(ramp.data(), perm.data(), r3.context, 0, nullptr), StatusOk);
  EXPECT_EQ(perm, (std::vector<Int16>{36, -4, -4, 10, -4, 4, -4, 2}));
  Built<FFTContext_R_16s> r2(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, 2, NormInverseByN);
  // Read as Perm this is R(0) = 10, R(2) = -2 and bin 1 = -2 + 2i. The first sample is (10 - 2 + 2
  // * -2) / 4 = 1, and the others follow as 2, 3 and 4 without rounding.
  std::vector<Int16> spectrum{10, -2, -2, 2}, signal(4);
  ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(spectrum.data(), signal.data(), r2.context, 0, nullptr), StatusOk);
  EXPECT_EQ(signal, (std::vector<Int16>{1, 2, 3, 4}));

  Built<FFTContext_C_16sc> c8(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, 8, NormForwardByN);
  Built<FFTContext_R_16s> r8(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, 8, NormForwardByN);
  // The loudest constant there is: the sum of 256 values of -32768 is -2^23, and division by 256
  // brings it back to exactly -32768. The other bins cancel to 0. A wrap or an early saturation on
  // the way would show up in bin 0.
  std::vector<ComplexInt16> loud(256, ComplexInt16{-32768, -32768}), out(256);
  ASSERT_EQ(vrksFFTFwd_CToC_16sc_Sfs(loud.data(), out.data(), c8.context, 0, nullptr), StatusOk);
  std::vector<ComplexInt16> expected(256, ComplexInt16{0, 0});
  expected[0] = {-32768, -32768};
  EXPECT_EQ(out, expected);
  std::vector<Int16> loudReal(256, -32768), outReal(256), expectedReal(256);
  expectedReal[0] = -32768;
  ASSERT_EQ(vrksFFTFwd_RToPerm_16s_Sfs(loudReal.data(), outReal.data(), r8.context, 0, nullptr), StatusOk);
  EXPECT_EQ(outReal, expectedReal);
}

// Mends: a loud real spectrum no longer wraps on the fixed-point inverse, and extreme scale factors are limited.
TEST(IntegerFFT, LoudSpectraAndExtremeScaleFactors) {
  Built<FFTContext_R_16s> r3(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, 3, NormInverseByN);
  // The unscaled results pass the 16-bit range. Sample 1 is (60000 + 229706) / 8, about 36213, so
  // it must saturate to 32767, and sample 5 is about -6213. With scale factor 1 the halves fit,
  // and sample 1 comes out as 18106, which shows that the limit is applied after the scaling and
  // not to a value already cut off.
  const std::vector<Int16> spectrum{30000, -30000, 30000, -30000, 0, -30000, -30000, -30000};
  std::vector<Int16> signal(8);
  ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(spectrum.data(), signal.data(), r3.context, 0, nullptr), StatusOk);
  EXPECT_EQ(signal, (std::vector<Int16>{0, 32767, 0, 0, 0, -6213, 0, 0}));
  ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(spectrum.data(), signal.data(), r3.context, 1, nullptr), StatusOk);
  EXPECT_EQ(signal, (std::vector<Int16>{0, 18106, 0, 0, 0, -3106, 0, 0}));

  Built<FFTContext_C_16sc> c1(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, 1, NormNone);
  std::vector<ComplexInt16> x{{5, 0}, {0, 0}}, y(2);
  // The ends of the scale factor's range: the largest one shifts 5 down to 0, the smallest one
  // saturates it to 32767. The imaginary parts, which are 0, must stay 0 in both cases. INT32_MIN
  // has no positive counterpart in 32 bits, so code that negates the scale factor must do it in a
  // wider type.
  ASSERT_EQ(vrksFFTFwd_CToC_16sc_Sfs(x.data(), y.data(), c1.context, INT32_MAX, nullptr), StatusOk);
  EXPECT_EQ(y, (std::vector<ComplexInt16>{{0, 0}, {0, 0}}));
  ASSERT_EQ(vrksFFTFwd_CToC_16sc_Sfs(x.data(), y.data(), c1.context, INT32_MIN, nullptr), StatusOk);
  EXPECT_EQ(y, (std::vector<ComplexInt16>{{32767, 0}, {32767, 0}}));
  Built<FFTContext_C_32sc> c0(vrksFFTGetSize_C_32sc, vrksFFTInit_C_32sc, 0, NormNone);
  const std::vector<ComplexInt32> one{{5, 0}};
  std::vector<ComplexInt32> out(1);
  // 2^2000 is beyond the range of float and double alike, so a factor computed directly would be
  // infinite. The nonzero value has to saturate to the largest Int32.
  ASSERT_EQ(vrksFFTFwd_CToC_32sc_Sfs(one.data(), out.data(), c0.context, -2000, nullptr), StatusOk);
  EXPECT_EQ(out[0], (ComplexInt32{2147483647, 0}));
  Built<FFTContext_R_16s32s> r0(vrksFFTGetSize_R_16s32s, vrksFFTInit_R_16s32s, 2, NormNone);
  // Zero times an infinite factor would be a NaN, so zero input with the same extreme scale factor
  // must still give zeros. The output starts at 1 to show that all N + 2 = 6 CCS values are
  // written.
  const std::vector<Int16> zeros(4);
  std::vector<Int32> ccs(6, 1);
  ASSERT_EQ(vrksFFTFwd_RToCCS_16s32s_Sfs(zeros.data(), ccs.data(), r0.context, -2000, nullptr), StatusOk);
  EXPECT_EQ(ccs, std::vector<Int32>(6, 0));
}

// A refused init buffer leaves a zero kind word, also where the path needs no scratch.
TEST(IntegerFFT, InitWantsAnInitBuffer) {
  // An order-1 context takes 256 bytes, and 63 more leave room to move its start up to a 64-byte
  // boundary. The memory is filled with 0x55 so that the zero word read at the aligned start must
  // have been written by the refused Init.
  std::vector<UInt8> memory(256 + 63);
  std::memset(memory.data(), 0x55, memory.size());
  FFTContext_C_16sc* context = nullptr;
  EXPECT_EQ(vrksFFTInit_C_16sc(&context, 1, NormNone, 0, memory.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(context, nullptr);
  const UInt8* aligned = static_cast<const UInt8*>(AlignedAs<const UInt8>(memory.data()));
  Int32 word;
  std::memcpy(&word, aligned, sizeof word);
  EXPECT_EQ(word, 0);
  // Order 0 needs 0 init bytes, so a null init buffer is accepted there. At order 1 the bad flag
  // is reported ahead of the missing buffer, which gives StatusBadNormFlag and not
  // StatusNullPointer.
  EXPECT_EQ(vrksFFTInit_C_16sc(&context, 0, NormNone, 0, memory.data(), nullptr), StatusOk);
  EXPECT_EQ(vrksFFTInit_C_16sc(&context, 1, 3, 0, memory.data(), nullptr), StatusBadNormFlag);

  FFTContext_R_32s* wrapper = nullptr;
  // Repeats the call with failing allocations until it succeeds, and expects two allocations in
  // all. The context then left in wrapper is real, and the next call passes it to the Free of
  // another kind. That call must refuse it by its kind word and leave it whole, because the
  // matching Free has to succeed afterwards.
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] { return vrksFFTInitAlloc_R_32s(&wrapper, 12, NormNone, 0); }), 2);
  EXPECT_EQ(vrksFFTFree_R_16s(reinterpret_cast<FFTContext_R_16s*>(wrapper)), StatusWrongContextKind);
  EXPECT_EQ(vrksFFTFree_R_32s(wrapper), StatusOk);
  FFTContext_C_16s* split = nullptr;
  EXPECT_EQ(ExpectSurvivesFailedAllocations([&] { return vrksFFTInitAlloc_C_16s(&split, 5, NormNone, 0); }), 2);
  EXPECT_EQ(vrksFFTFree_C_16s(split), StatusOk);
  EXPECT_EQ(vrksFFTInitAlloc_C_16s(&split, 28, NormNone, 2), StatusOrderOutOfRange);
}

/// The exact normalised transform of integer data, times 2^-sf.
std::vector<Exact> Expected(const std::vector<Exact>& x, bool inverse, int flag, int sf) {
  std::vector<Exact> y = ReferenceDft(x, inverse);
  const long double n = (long double)x.size();
  // The factor 1/N applies in the one direction that the flag names, 1/√N in both, and otherwise
  // there is none. For N = 16, NormBothBySqrtN and sf = 1 the total factor is 1/4 * 1/2 = 1/8. A
  // negative sf multiplies.
  const bool scaled = (flag == NormForwardByN && !inverse) || (flag == NormInverseByN && inverse);
  const long double norm = flag == NormBothBySqrtN ? 1 / std::sqrt(n) : scaled ? 1 / n : 1;
  for (auto& v : y) v *= norm * std::ldexp(1.0L, -sf);
  return y;
}

// The exact value is limited to the Int16 range before the comparison, because a saturated result
// is the right one for a value outside it: an exact 36213 against a stored 32767 counts as
// distance 0.
long double Distance(long double actual, long double exact) {
  return std::fabs(actual - std::clamp(exact, -32768.0L, 32767.0L));
}

// Random signals at every order and flag, both ways of the 16-bit kinds: within 4 units of the exact transform in
// fixed point, within half a unit on the float way.
TEST(IntegerFFT, AgreesWithTheExactTransform) {
  for (int order = 1; order <= 10; ++order) {
    const size_t n = size_t{1} << order;
    for (const int flag : {NormForwardByN, NormInverseByN, NormBothBySqrtN, NormNone}) {
      for (const int hint : {0, 2}) {
        // With hint 0 the fixed-point way serves orders up to 8; above that, and with hint 2, the
        // transform runs on floats. The 1e-3 added to half a unit allows for float error next to a
        // tie.
        const bool fixed = hint == 0 && order <= 8;
        const double tolerance = fixed ? 4 : 0.5 + 1e-3;
        SCOPED_TRACE(testing::Message() << "order " << order << ", flag " << flag << ", hint " << hint);
        Built<FFTContext_C_16sc> c(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, order, flag, hint);
        Built<FFTContext_C_16s> split(vrksFFTGetSize_C_16s, vrksFFTInit_C_16s, order, flag, hint);
        std::vector<ComplexInt16> x = Noise<ComplexInt16>(n, unsigned(order * 7 + flag));
        // A quarter of the amplitude leaves headroom, since under NormBothBySqrtN a single bin can
        // grow larger than any input sample.
        for (auto& v : x) v.re = Int16(v.re / 4), v.im = Int16(v.im / 4);
        std::vector<Exact> exact(n);
        for (size_t i = 0; i < n; ++i) exact[i] = Exact(x[i].re, x[i].im);
        for (const bool inverse : {false, true}) {
          // Unscaled directions are divided by N through the scale factor, so that results stay in range.
          const bool unscaled = flag == NormNone || flag == (inverse ? NormForwardByN : NormInverseByN);
          const int sf = unscaled ? order : 0;
          const std::vector<Exact> expected = Expected(exact, inverse, flag, sf);
          std::vector<ComplexInt16> y(n);
          const auto transform = inverse ? vrksFFTInv_CToC_16sc_Sfs : vrksFFTFwd_CToC_16sc_Sfs;
          ASSERT_EQ(transform(x.data(), y.data(), c.context, sf, nullptr), StatusOk);
          std::vector<Int16> re(n), im(n), outRe(n), outIm(n);
          // The parts are copied anew for each direction, because the in-place split call further
          // down overwrites re and im with its results.
          for (size_t i = 0; i < n; ++i) re[i] = x[i].re, im[i] = x[i].im;
          const auto splitTransform = inverse ? vrksFFTInv_CToC_16s_Sfs : vrksFFTFwd_CToC_16s_Sfs;
          ASSERT_EQ(splitTransform(re.data(), im.data(), outRe.data(), outIm.data(), split.context, sf, nullptr),
                    StatusOk);
          std::vector<ComplexInt16> yInPlace = x;
          const auto inPlace = inverse ? vrksFFTInv_CToC_16sc_ISfs : vrksFFTFwd_CToC_16sc_ISfs;
          ASSERT_EQ(inPlace(yInPlace.data(), c.context, sf, nullptr), StatusOk);
          ASSERT_EQ(yInPlace, y);
          const auto splitInPlace = inverse ? vrksFFTInv_CToC_16s_ISfs : vrksFFTFwd_CToC_16s_ISfs;
          ASSERT_EQ(splitInPlace(re.data(), im.data(), split.context, sf, nullptr), StatusOk);
          ASSERT_EQ(re, outRe);
          ASSERT_EQ(im, outIm);
          for (size_t i = 0; i < n; ++i) {
            ASSERT_LE(Distance(y[i].re, expected[i].real()), tolerance) << i << (inverse ? " inverse" : "");
            ASSERT_LE(Distance(y[i].im, expected[i].imag()), tolerance) << i << (inverse ? " inverse" : "");
            ASSERT_EQ(outRe[i], y[i].re) << i;
            ASSERT_EQ(outIm[i], y[i].im) << i;
          }
        }

        // The real kind: forward into each layout, inverse from each.
        const int sf = flag == NormNone || flag == NormInverseByN ? order : 0;
        const int sfInverse = flag == NormNone || flag == NormForwardByN ? order : 0;
        Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, order, flag, hint);
        std::vector<Exact> realExact(n);
        for (size_t i = 0; i < n; ++i) realExact[i] = x[i].re;
        const std::vector<Exact> spectrum = Expected(realExact, false, flag, sf);
        std::vector<Int16> signal(n), ccs(n + 2), perm(n), pack(n);
        for (size_t i = 0; i < n; ++i) signal[i] = x[i].re;
        ASSERT_EQ(vrksFFTFwd_RToCCS_16s_Sfs(signal.data(), ccs.data(), r.context, sf, nullptr), StatusOk);
        ASSERT_EQ(vrksFFTFwd_RToPerm_16s_Sfs(signal.data(), perm.data(), r.context, sf, nullptr), StatusOk);
        ASSERT_EQ(vrksFFTFwd_RToPack_16s_Sfs(signal.data(), pack.data(), r.context, sf, nullptr), StatusOk);
        std::vector<Int16> ccsInPlace(signal), permInPlace(signal), packInPlace(signal);
        // CCS stores N/2 + 1 full pairs and so needs N + 2 values, two more than the signal it
        // replaces in place. Perm and Pack fit in N.
        ccsInPlace.resize(n + 2);
        ASSERT_EQ(vrksFFTFwd_RToCCS_16s_ISfs(ccsInPlace.data(), r.context, sf, nullptr), StatusOk);
        ASSERT_EQ(vrksFFTFwd_RToPerm_16s_ISfs(permInPlace.data(), r.context, sf, nullptr), StatusOk);
        ASSERT_EQ(vrksFFTFwd_RToPack_16s_ISfs(packInPlace.data(), r.context, sf, nullptr), StatusOk);
        ASSERT_EQ(ccsInPlace, ccs);
        ASSERT_EQ(permInPlace, perm);
        ASSERT_EQ(packInPlace, pack);
        for (size_t k = 0; k <= n / 2; ++k) {
          ASSERT_LE(Distance(ccs[2 * k], spectrum[k].real()), tolerance) << k;
          ASSERT_LE(Distance(ccs[2 * k + 1], spectrum[k].imag()), tolerance) << k;
        }
        // The layouts hold the same numbers in other places. For N = 8 CCS is R0 0 R1 I1 R2 I2 R3
        // I3 R4 0, Perm moves R4 into the second place, and Pack drops both zeros, which puts its
        // values one place earlier than in CCS.
        EXPECT_EQ(perm[1], ccs[n]);
        for (size_t i = 2; i < n; ++i) ASSERT_EQ(perm[i], ccs[i]);
        for (size_t i = 1; i + 1 < n; ++i) ASSERT_EQ(pack[i], ccs[i + 1]);
        std::vector<Exact> fullSpectrum(n);
        for (size_t k = 0; k < n; ++k) {
          // The inverse is judged against the exact inverse of the rounded spectrum it is given,
          // not against the first signal, so the forward rounding doesn't count against it. The
          // upper bins are the conjugates of the lower ones: for N = 8, bin 5 is the conjugate of
          // bin 3. Bins 0 and N/2 of a real signal have no imaginary part.
          fullSpectrum[k] =
              k <= n / 2 ? Exact(ccs[2 * k], ccs[2 * k + 1]) : std::conj(Exact(ccs[2 * (n - k)], ccs[2 * (n - k) + 1]));
        }
        fullSpectrum[0].imag(0);
        fullSpectrum[n / 2].imag(0);
        const std::vector<Exact> back = Expected(fullSpectrum, true, flag, sfInverse);
        std::vector<Int16> fromPerm(n), fromCCS(n), fromPack(n);
        ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(perm.data(), fromPerm.data(), r.context, sfInverse, nullptr), StatusOk);
        ASSERT_EQ(vrksFFTInv_CCSToR_16s_Sfs(ccs.data(), fromCCS.data(), r.context, sfInverse, nullptr), StatusOk);
        std::vector<Int16> fromPackOut(n);
        ASSERT_EQ(vrksFFTInv_PackToR_16s_Sfs(pack.data(), fromPackOut.data(), r.context, sfInverse, nullptr), StatusOk);
        // The in-place calls come after the out-of-place ones because they destroy the spectra.
        // The CCS vector keeps its N + 2 entries, of which the first N now hold the signal.
        ASSERT_EQ(vrksFFTInv_PackToR_16s_ISfs(pack.data(), r.context, sfInverse, nullptr), StatusOk);
        ASSERT_EQ(vrksFFTInv_CCSToR_16s_ISfs(ccs.data(), r.context, sfInverse, nullptr), StatusOk);
        ASSERT_EQ(vrksFFTInv_PermToR_16s_ISfs(perm.data(), r.context, sfInverse, nullptr), StatusOk);
        for (size_t i = 0; i < n; ++i) {
          ASSERT_LE(Distance(fromPerm[i], back[i].real()), tolerance) << i;
          ASSERT_EQ(fromCCS[i], fromPerm[i]) << i;
          ASSERT_EQ(pack[i], fromPerm[i]) << i;
          ASSERT_EQ(fromPackOut[i], fromPerm[i]) << i;
          ASSERT_EQ(ccs[i], fromPerm[i]) << i;
          ASSERT_EQ(perm[i], fromPerm[i]) << i;
        }
      }
    }
  }
}

// Spectra at full scale, constant or of random signs, whose working values can leave 32 bits on the way back: still
// the exact inverse, saturated, in fixed point.
TEST(IntegerFFT, FullScaleSpectraComeBackExactly) {
  for (int order = 3; order <= 8; ++order) {
    const size_t n = size_t{1} << order;
    Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, order, NormInverseByN);
    for (unsigned seed = 0; seed < 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "order " << order << ", seed " << seed);
      std::vector<Int16> perm = Noise<Int16>(n, seed);
      // Seed 0 sets each part to 32767 and seed 1 sets each to -32768. From seed 2 on the sign of
      // the noise picks one of the two, so the magnitude is full throughout and the signs alone
      // vary.
      for (Int16& v : perm) v = seed == 0 || (seed > 1 && v >= 0) ? Int16(32767) : Int16(-32768);
      std::vector<Exact> spectrum(n);
      // Unfolds Perm into the full spectrum for the exact model: the first two values are the real
      // bins 0 and N/2, and each later pair fills bin k and, conjugated, bin N - k.
      spectrum[0] = perm[0], spectrum[n / 2] = perm[1];
      for (size_t k = 1; k < n / 2; ++k) {
        spectrum[k] = Exact(perm[2 * k], perm[2 * k + 1]);
        spectrum[n - k] = std::conj(spectrum[k]);
      }
      const std::vector<Exact> expected = Expected(spectrum, true, NormInverseByN, 0);
      std::vector<Int16> signal(n);
      ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(perm.data(), signal.data(), r.context, 0, nullptr), StatusOk);
      for (size_t i = 0; i < n; ++i) ASSERT_LE(Distance(signal[i], expected[i].real()), 4) << i;
    }
  }
}

// The 16-bit kinds in fixed point against the formulas on 64-bit values, step by step: the same bits, whichever way
// the transform takes, for quiet and loud data, every order, both normalisations that shift and several scale factors.
struct FixedReference {
  // The order of declaration matters: n is computed from order, and the table sizes from n, and
  // C++ initialises members in the order they are declared. Moving order below n would size the
  // tables from an indeterminate value.
  int order, flag, sf;
  size_t n = size_t{1} << order;
  std::vector<Int16> sine = std::vector<Int16>(n / 4 + 1), twiddles = std::vector<Int16>(4 * n),
                     halfTwiddles = std::vector<Int16>(2 * n);

  FixedReference(int order_, int flag_, int sf_) : order(order_), flag(flag_), sf(sf_) {
    // One sine table of the full order feeds both twiddle tables, the second for the half-length
    // transform inside the real kinds. Below orders 2 and 3 the respective table stays zero,
    // because the transform it would serve has at most two points, and those need just a sum and a
    // difference.
    fft::FillSineQ14(order, sine.data());
    if (order >= 2) fft::FillTwiddleQ14(order, sine.data(), order, twiddles.data());
    if (order >= 3) fft::FillTwiddleQ14(order - 1, sine.data(), order, halfTwiddles.data());
  }

  // The right shift at the store gathers all powers of two: the normalisation, the scale factor,
  // and s, which undoes the scaling by Widened. For order 8 with the direction's 1/N, sf = 0 and s
  // = 7 it is 15. Under NormBothBySqrtN an odd order leaves a factor 1/√2 for Store: 1/√32 is 2^-2
  // * 1/√2. The sum is formed in int, so sf must stay well inside its range.
  Int64 Shift(bool inverse, int s) const {
    const bool byN = flag == (inverse ? NormInverseByN : NormForwardByN);
    return (byN ? order : flag == NormBothBySqrtN ? order / 2 : 0) + sf + s;
  }

  /// x in bit-reversed order, after the factor 1/√2 where the flag asks for it, stored.
  std::vector<ComplexInt16> Store(const std::vector<fft::Fixed>& x, bool inverse, int s) const {
    std::vector<ComplexInt16> y;
    for (fft::Fixed v : Reversed(x)) {
      if (flag == NormBothBySqrtN && order % 2 == 1) v = {fft::MulInvSqrt2(v.re), fft::MulInvSqrt2(v.im)};
      y.push_back({fft::StoreRoundedUp(v.re, Shift(inverse, s)), fft::StoreRoundedUp(v.im, Shift(inverse, s))});
    }
    return y;
  }

  /// The input times 2^s.
  static std::vector<fft::Fixed> Widened(const std::vector<ComplexInt16>& x, int s) {
    std::vector<fft::Fixed> v;
    for (const ComplexInt16& p : x) v.push_back({Int64{p.re} << s, Int64{p.im} << s});
    return v;
  }

  std::vector<ComplexInt16> Complex(const std::vector<ComplexInt16>& x, bool inverse) const {
    // The scaling uses the headroom without passing 32 bits in the sum: a part of at most 2^15,
    // times 2^(15 - order), summed over 2^order points, stays within 2^30. For order 8 that is
    // 32768 * 128 * 256. The input is widened before the transform, so the rounding inside it
    // falls on low bits that the final shift removes.
    const int s = 15 - order;
    std::vector<fft::Fixed> v = Widened(x, s);
    fft::FixedRadix4(v.data(), n, inverse ? -1 : 1, twiddles.data());
    return Store(v, inverse, s);
  }

  /// Real signals and Perm spectra as pairs.
  std::vector<ComplexInt16> RealForward(const std::vector<ComplexInt16>& x) const {
    // One more bit than in Complex, because the transform runs over N/2 points: 2^15 * 2^(16 -
    // order) * 2^(order - 1) is again 2^30.
    const int s = 16 - order;
    const size_t m = n / 2;
    std::vector<fft::Fixed> v = Widened(x, s);
    if (m > 1) {
      fft::FixedRadix4(v.data(), m, 1, halfTwiddles.data());
      // FixedRadix4 leaves its result in bit-reversed order, while the post-processing pairs bins
      // k and m - k and works on natural order. The second reversal puts the points back, since
      // Store reverses once more. Leaving out either one would scramble the spectrum from four
      // points up.
      v = Reversed(v);
      fft::FixedRealPostForward(v.data(), m, twiddles.data());
      v = Reversed(v);
    }
    // Point 0 carries R(0) and R(N/2) together as the sum and the difference of its parts. Index 0
    // reverses to itself, so this may be done after the reordering. For order 1 this step is the
    // entire transform.
    v[0] = {v[0].re + v[0].im, v[0].re - v[0].im};
    return Store(v, false, s);
  }

  std::vector<ComplexInt16> RealInverse(const std::vector<ComplexInt16>& x) const {
    const int s = 16 - order;
    const size_t m = n / 2;
    std::vector<fft::Fixed> v = Widened(x, s);
    // Mirrors RealForward with the steps in the opposite order: first R(0) and R(N/2) are combined
    // into point 0, then come the pre-processing and the half-length transform. That transform
    // runs with sign 1 as in the forward case, unlike the inverse in Complex, so the change of
    // direction comes from FixedRealPreInverse. Its bit-reversed output is what Store expects.
    v[0] = {v[0].re + v[0].im, v[0].re - v[0].im};
    if (m > 1) {
      fft::FixedRealPreInverse(v.data(), m, twiddles.data());
      fft::FixedRadix4(v.data(), m, 1, halfTwiddles.data());
    }
    return Store(v, true, s);
  }

  /// The bit-reversal permutation, which is its own inverse.
  static std::vector<fft::Fixed> Reversed(const std::vector<fft::Fixed>& x) {
    std::vector<fft::Fixed> y(x.size());
    for (size_t k = 0; k < x.size(); ++k) {
      size_t r = 0;
      // Takes the bits of k from the lowest up and appends each to r. For eight points k = 3,
      // binary 011, gives r = 1, 3, 6, binary 110. The size has to be a power of two; a single
      // point maps to itself.
      for (size_t bit = 1; bit < x.size(); bit *= 2) r = r * 2 + (k / bit % 2);
      y[k] = x[r];
    }
    return y;
  }
};

TEST(IntegerFFT, FixedPointGivesTheBitsOfTheFormulas) {
  for (int order = 1; order <= 8; ++order) {
    const size_t n = size_t{1} << order;
    for (const int flag : {NormForwardByN, NormBothBySqrtN}) {
      Built<FFTContext_C_16sc> c(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, order, flag);
      Built<FFTContext_C_16s> split(vrksFFTGetSize_C_16s, vrksFFTInit_C_16s, order, flag);
      Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, order, flag);
      for (int loudness = 0; loudness < 5; ++loudness) {
        // Quiet noise, full-scale noise, a full-scale constant, full scale with random signs, and zeros.
        std::vector<ComplexInt16> x = Noise<ComplexInt16>(n, unsigned(31 * order + loudness));
        for (auto& v : x) {
          const auto loud = [&](Int16 part) {
            // Cases 2 and 3 share a branch: in case 2 each part becomes -32768, in case 3 just the
            // negative ones do and the others become 32767.
            return loudness == 0               ? Int16(part / 64)
                   : loudness == 1             ? part
                   : loudness == 4             ? Int16(0)
                   : loudness == 2 || part < 0 ? Int16(-32768)
                                               : Int16(32767);
          };
          v = {loud(v.re), loud(v.im)};
        }
        for (const int sf : {-2, 0, 3}) {
          SCOPED_TRACE(testing::Message()
                       << "order " << order << ", flag " << flag << ", data " << loudness << ", sf " << sf);
          const FixedReference reference(order, flag, sf);
          for (const bool inverse : {false, true}) {
            std::vector<ComplexInt16> y(n);
            ASSERT_EQ((inverse ? vrksFFTInv_CToC_16sc_Sfs : vrksFFTFwd_CToC_16sc_Sfs)(x.data(), y.data(), c.context, sf,
                                                                                      nullptr),
                      StatusOk);
            ASSERT_EQ(y, reference.Complex(x, inverse)) << inverse;
            std::vector<Int16> re(n), im(n);
            for (size_t i = 0; i < n; ++i) re[i] = x[i].re, im[i] = x[i].im;
            const auto transform = inverse ? vrksFFTInv_CToC_16s_ISfs : vrksFFTFwd_CToC_16s_ISfs;
            ASSERT_EQ(transform(re.data(), im.data(), split.context, sf, nullptr), StatusOk);
            for (size_t i = 0; i < n; ++i) ASSERT_EQ((ComplexInt16{re[i], im[i]}), y[i]) << i;
          }
          // The same data as a real signal and as a Perm spectrum.
          std::vector<ComplexInt16> perm(n / 2);
          ASSERT_EQ(vrksFFTFwd_RToPerm_16s_Sfs(AsParts(x.data()), AsParts(perm.data()), r.context, sf, nullptr),
                    StatusOk);
          // The real calls see the first N Int16 values of x through AsParts, which are the first
          // N/2 complex points. The model takes those same points as pairs, so one set of data
          // serves as a real signal and as a Perm spectrum.
          const std::vector<ComplexInt16> half(x.begin(), x.begin() + std::ptrdiff_t(n / 2));
          ASSERT_EQ(perm, reference.RealForward(half));
          std::vector<ComplexInt16> signal(n / 2);
          ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(AsParts(x.data()), AsParts(signal.data()), r.context, sf, nullptr),
                    StatusOk);
          ASSERT_EQ(signal, reference.RealInverse(half));
          // In place, where the lanes read the source before they write the destination and the 64-bit loop can
          // still start from it.
          const Int16* parts = AsParts(x.data());
          std::vector<Int16> inPlace(parts, parts + n);
          ASSERT_EQ(vrksFFTFwd_RToPerm_16s_ISfs(inPlace.data(), r.context, sf, nullptr), StatusOk);
          ASSERT_TRUE(std::equal(inPlace.begin(), inPlace.end(), AsParts(perm.data())));
          inPlace.assign(parts, parts + n);
          ASSERT_EQ(vrksFFTInv_PermToR_16s_ISfs(inPlace.data(), r.context, sf, nullptr), StatusOk);
          ASSERT_TRUE(std::equal(inPlace.begin(), inPlace.end(), AsParts(signal.data())));
          // Pack and CCS: the values of Perm with R(N/2) moved, both ways, in place too.
          const auto layouts = [n](const Int16* values) {
            std::vector<Int16> pack{values[0]}, ccs{values[0], 0};
            pack.insert(pack.end(), values + 2, values + n), ccs.insert(ccs.end(), values + 2, values + n);
            pack.push_back(values[1]), ccs.push_back(values[1]), ccs.push_back(0);
            return std::pair{pack, ccs};
          };
          const auto [pack, ccs] = layouts(AsParts(perm.data()));
          std::vector<Int16> out(n + 2);
          ASSERT_EQ(vrksFFTFwd_RToPack_16s_Sfs(parts, out.data(), r.context, sf, nullptr), StatusOk);
          ASSERT_TRUE(std::equal(pack.begin(), pack.end(), out.begin()));
          ASSERT_EQ(vrksFFTFwd_RToCCS_16s_Sfs(parts, out.data(), r.context, sf, nullptr), StatusOk);
          ASSERT_EQ(out, ccs);
          out.assign(parts, parts + n), out.resize(n + 2);
          ASSERT_EQ(vrksFFTFwd_RToCCS_16s_ISfs(out.data(), r.context, sf, nullptr), StatusOk);
          ASSERT_EQ(out, ccs);
          // The same input, read as a Perm spectrum and rewritten as Pack and CCS, must lead to
          // the same signal as the Perm call did, bit for bit.
          const auto [packIn, ccsIn] = layouts(parts);
          const Int16* expected = AsParts(signal.data());
          ASSERT_EQ(vrksFFTInv_PackToR_16s_Sfs(packIn.data(), out.data(), r.context, sf, nullptr), StatusOk);
          ASSERT_TRUE(std::equal(expected, expected + n, out.begin()));
          ASSERT_EQ(vrksFFTInv_CCSToR_16s_Sfs(ccsIn.data(), out.data(), r.context, sf, nullptr), StatusOk);
          ASSERT_TRUE(std::equal(expected, expected + n, out.begin()));
          out = packIn;
          ASSERT_EQ(vrksFFTInv_PackToR_16s_ISfs(out.data(), r.context, sf, nullptr), StatusOk);
          ASSERT_TRUE(std::equal(expected, expected + n, out.begin()));
        }
      }
    }
  }
}

// Every full-scale spectrum of order 4 whose values differ only in sign: the values between the last two stages
// decide whether 32 bits hold them.
TEST(IntegerFFT, FullScaleSpectraOfOrderFourGiveTheBitsOfTheFormulas) {
  Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, 4, NormInverseByN);
  const FixedReference reference(4, NormInverseByN, 0);
  std::vector<ComplexInt16> perm(8), signal(8);
  for (unsigned signs = 0; signs < 1u << 16; ++signs) {
    // Bit i of signs decides part i: set gives -32768, clear gives 32767. The loop covers all
    // 65536 patterns, and the number printed on failure is enough to rebuild the spectrum.
    for (unsigned i = 0; i < 16; ++i) AsParts(perm.data())[i] = signs >> i & 1 ? Int16(-32768) : Int16(32767);
    ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(AsParts(perm.data()), AsParts(signal.data()), r.context, 0, nullptr),
              StatusOk);
    ASSERT_EQ(signal, reference.RealInverse(perm)) << signs;
  }
}

// The real transforms of one order on the lanes: every layout both ways, in place and not, every normalisation and
// every region of the scale factor, on quiet, random, full-scale, constant and impulse data.
void RealTransformsGiveTheBitsOfTheFormulasAtEveryScale(int order) {
  const size_t n = size_t{1} << order;
  const auto layouts = [n](const Int16* perm) {
    std::vector<Int16> pack{perm[0]}, ccs{perm[0], 0};
    pack.insert(pack.end(), perm + 2, perm + n), ccs.insert(ccs.end(), perm + 2, perm + n);
    pack.push_back(perm[1]), ccs.push_back(perm[1]), ccs.push_back(0);
    return std::array<std::vector<Int16>, 3>{std::vector<Int16>(perm, perm + n), pack, ccs};
  };
  using Call = StatusCode (*)(const Int16*, Int16*, const FFTContext_R_16s*, int, UInt8*);
  using InPlace = StatusCode (*)(Int16*, const FFTContext_R_16s*, int, UInt8*);
  // The index into these four tables has to match the array that layouts returns: 0 is Perm, 1
  // Pack and 2 CCS.
  const Call forward[3] = {vrksFFTFwd_RToPerm_16s_Sfs, vrksFFTFwd_RToPack_16s_Sfs, vrksFFTFwd_RToCCS_16s_Sfs},
             inverse[3] = {vrksFFTInv_PermToR_16s_Sfs, vrksFFTInv_PackToR_16s_Sfs, vrksFFTInv_CCSToR_16s_Sfs};
  const InPlace forwardInPlace[3] = {vrksFFTFwd_RToPerm_16s_ISfs, vrksFFTFwd_RToPack_16s_ISfs,
                                     vrksFFTFwd_RToCCS_16s_ISfs},
                inverseInPlace[3] = {vrksFFTInv_PermToR_16s_ISfs, vrksFFTInv_PackToR_16s_ISfs,
                                     vrksFFTInv_CCSToR_16s_ISfs};
  for (const int flag : {NormNone, NormForwardByN, NormInverseByN, NormBothBySqrtN}) {
    Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, order, flag);
    // Holds the work size the context asks for. The calls below pass it or a null pointer
    // depending on the layout, so both a given and a temporary buffer are used in the out-of-place
    // and the in-place calls.
    std::vector<UInt8> buffer(size_t(r.workBytes));
    for (int data = 0; data < 6; ++data) {
      // Quiet noise, noise, full-scale noise of random signs, all -32768, all 32767, and an impulse.
      std::vector<ComplexInt16> x = Noise<ComplexInt16>(n / 2, unsigned(7 * flag + data));
      Int16* parts = AsParts(x.data());
      for (size_t i = 0; i < n; ++i) {
        const Int16 v = parts[i];
        parts[i] = data == 0   ? Int16(v / 256)
                   : data == 1 ? v
                   : data == 2 ? (v < 0 ? Int16(-32768) : Int16(32767))
                   : data == 3 ? Int16(-32768)
                   : data == 4 ? Int16(32767)
                               : Int16(i == 3 ? 32767 : 0);
      }
      for (const int sf : {std::numeric_limits<int>::min(), -1001, -40, -17, -16, -3, -1, 0, 1, 4, 11, 16, 17, 28, 29,
                           31, 40, 1000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(testing::Message() << "flag " << flag << ", data " << data << ", sf " << sf);
        // Beyond ±1000 no result changes (and the reference's shifts stay within int).
        const FixedReference reference(order, flag, std::clamp(sf, -1000, 1000));
        const std::vector<ComplexInt16> perm = reference.RealForward(x), signal = reference.RealInverse(x);
        const auto spectra = layouts(AsParts(perm.data())), sources = layouts(parts);
        const Int16* expected = AsParts(signal.data());
        for (size_t layout = 0; layout < 3; ++layout) {
          SCOPED_TRACE(layout);
          // A given buffer and none, and in place.
          std::vector<Int16> out(n + 2, 7);
          ASSERT_EQ(forward[layout](parts, out.data(), r.context, sf, layout == 1 ? nullptr : buffer.data()), StatusOk);
          ASSERT_TRUE(std::equal(spectra[layout].begin(), spectra[layout].end(), out.begin()));
          ASSERT_TRUE(std::all_of(out.begin() + std::ptrdiff_t(spectra[layout].size()), out.end(),
                                  [](Int16 value) { return value == 7; }));
          out.assign(parts, parts + n), out.resize(n + 2, 7);
          ASSERT_EQ(forwardInPlace[layout](out.data(), r.context, sf, layout == 0 ? nullptr : buffer.data()), StatusOk);
          ASSERT_TRUE(std::equal(spectra[layout].begin(), spectra[layout].end(), out.begin()));
          std::vector<Int16> back(n + 2, 7);
          ASSERT_EQ(inverse[layout](sources[layout].data(), back.data(), r.context, sf,
                                    layout == 2 ? nullptr : buffer.data()),
                    StatusOk);
          ASSERT_TRUE(std::equal(expected, expected + n, back.begin()));
          ASSERT_EQ(back[n], 7);
          back = sources[layout];
          ASSERT_EQ(inverseInPlace[layout](back.data(), r.context, sf, layout == 1 ? nullptr : buffer.data()),
                    StatusOk);
          ASSERT_TRUE(std::equal(expected, expected + n, back.begin()));
        }
      }
    }
  }
}

// Order 4: eight points in registers, both ways.
TEST(IntegerFFT, EightPointsGiveTheBitsOfTheFormulasAtEveryScale) {
  RealTransformsGiveTheBitsOfTheFormulasAtEveryScale(4);
}

// Order 6: 32 points, whose forward can neither measure nor give up on 16-bit input.
TEST(IntegerFFT, ThirtyTwoRealPointsGiveTheBitsOfTheFormulasAtEveryScale) {
  RealTransformsGiveTheBitsOfTheFormulasAtEveryScale(6);
}

// Loud spectra of order 4: where the eight points in registers give up, the lanes' route through arrays gives up too,
// and where they keep the transform, they give the bits of the formulas; every layout, in place, gives them either way.
TEST(IntegerFFT, EightPointsGiveUpWhereTheArraysDo) {
  Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, 4, NormInverseByN);
  const auto& header = *fft::HeaderOf<fft::R16s>(r.context);
  const FixedReference reference(4, NormInverseByN, 0);
  std::mt19937_64 bits(8);
  size_t kept = 0, given = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    // Full scale with random signs, in most trials with some parts scaled down, which crosses the limits.
    std::vector<ComplexInt16> x(8);
    Int16* parts = AsParts(x.data());
    // Full-scale parts alone would settle on a small set of magnitudes. Dividing about a third of
    // them by 1 to 4 in seven of eight trials spreads the intermediate values around the limit.
    for (size_t i = 0; i < 16; ++i) {
      parts[i] = bits() & 1 ? Int16(-32768) : Int16(32767);
      if (trial % 8 != 0 && bits() % 3 == 0) parts[i] = Int16(parts[i] / Int16(1 + bits() % 4));
    }
    SCOPED_TRACE(trial);
    // The arrays' route from FixedRealPreInverse's points, which 32 bits hold.
    std::vector<fft::Fixed> v = FixedReference::Widened(x, 12);
    v[0] = {v[0].re + v[0].im, v[0].re - v[0].im};
    fft::FixedRealPreInverse(v.data(), 8, reference.twiddles.data());
    alignas(16) Int32 re[12], im[12], outRe[12], outIm[12];
    for (size_t k = 0; k < 8; ++k) re[k] = Int32(v[k].re), im[k] = Int32(v[k].im);
    const bool arrays = fft::quad::Transform(re, im, outRe, outIm, 8, 3, fft::quad::PreInverseBound(12));
    std::vector<Int16> lanes(16, 7);
    const bool keeps = fft::quad::EightRealInverse<fft::Layout::Perm>(header, parts, lanes.data(), 0);
    // The register kernel and the array route must take the same decision, not just give the same
    // values when both go on.
    ASSERT_EQ(keeps, arrays);
    (keeps ? kept : given)++;
    const std::vector<ComplexInt16> signal = reference.RealInverse(x);
    const Int16* expected = AsParts(signal.data());
    if (keeps) {
      ASSERT_TRUE(std::equal(lanes.begin(), lanes.end(), expected));
    } else {
      // A kernel that gives up must not have written anything: in place the destination is the
      // source, and the 64-bit loop has to start again from the unchanged input.
      ASSERT_TRUE(std::all_of(lanes.begin(), lanes.end(), [](Int16 value) { return value == 7; }));
    }
    std::vector<Int16> perm(parts, parts + 16), pack{parts[0]}, ccs{parts[0], 0};
    pack.insert(pack.end(), parts + 2, parts + 16), ccs.insert(ccs.end(), parts + 2, parts + 16);
    pack.push_back(parts[1]), ccs.push_back(parts[1]), ccs.push_back(0);
    ASSERT_EQ(vrksFFTInv_PermToR_16s_ISfs(perm.data(), r.context, 0, nullptr), StatusOk);
    ASSERT_TRUE(std::equal(expected, expected + 16, perm.begin()));
    ASSERT_EQ(vrksFFTInv_PackToR_16s_ISfs(pack.data(), r.context, 0, nullptr), StatusOk);
    ASSERT_TRUE(std::equal(expected, expected + 16, pack.begin()));
    ASSERT_EQ(vrksFFTInv_CCSToR_16s_ISfs(ccs.data(), r.context, 0, nullptr), StatusOk);
    ASSERT_TRUE(std::equal(expected, expected + 16, ccs.begin()));
  }
  // Makes sure that the random data reaches both outcomes often enough. Without these counts a
  // change in the limit or in the data could leave one branch untested and the test would still
  // pass.
  EXPECT_GT(kept, 1000u);
  EXPECT_GT(given, 1000u);
}

// The transforms of 32, 64 and 128 points, complex and inside the real ones of orders 6 to 8, on spectra from quiet to
// full scale: the inverse real measures its values before the last stage of 4 or 8 and between the last two stages,
// and gives up to the 64-bit loop where they could leave 32 bits, so loudness moves these calls from one side of each
// limit to the other. In place as well, where the lanes must read the whole source before they write.
TEST(IntegerFFT, ThirtyTwoToOneHundredTwentyEightPointsGiveTheBitsOfTheFormulas) {
  for (const int order : {5, 6, 7}) {
    Built<FFTContext_C_16sc> c(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, order, NormInverseByN);
    // The real context is one order higher, so that its inner complex transform has the same n
    // points as the complex one. The vectors of n complex values then hold its 2n real samples as
    // well.
    Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, order + 1, NormInverseByN);
    const FixedReference complex(order, NormInverseByN, 0), real(order + 1, NormInverseByN, 0);
    const size_t n = size_t{1} << order;
    for (unsigned seed = 0; seed < 64; ++seed) {
      // Noise with random signs at 1/64 to all of full scale.
      std::vector<ComplexInt16> x = Noise<ComplexInt16>(n, seed + 977 * unsigned(order));
      // The amplitude rises in 16 steps from 2048 at seed 0 to 32768 at seed 15, and then repeats.
      // The first 32 seeds keep just the signs of the noise and use the amplitude as magnitude,
      // where the positive 32768 is limited to 32767. The others scale the noise itself. The
      // product is at most 2^15 * 2^15 = 2^30, which Int32 holds.
      const Int32 loudness = Int32(seed % 16 + 1) * 2048;
      for (auto& v : x) {
        const auto loud = [&](Int16 part) {
          return Int16(std::clamp<Int32>(part < 0 ? -loudness : loudness, -32768, 32767));
        };
        v = seed < 32 ? ComplexInt16{loud(v.re), loud(v.im)}
                      : ComplexInt16{Int16(v.re * loudness / 32768), Int16(v.im * loudness / 32768)};
      }
      SCOPED_TRACE(testing::Message() << "order " << order << ", seed " << seed);
      for (const bool inverse : {false, true}) {
        std::vector<ComplexInt16> y(n);
        ASSERT_EQ(
            (inverse ? vrksFFTInv_CToC_16sc_Sfs : vrksFFTFwd_CToC_16sc_Sfs)(x.data(), y.data(), c.context, 0, nullptr),
            StatusOk);
        ASSERT_EQ(y, complex.Complex(x, inverse)) << inverse;
        std::vector<ComplexInt16> inPlace = x;
        ASSERT_EQ(
            (inverse ? vrksFFTInv_CToC_16sc_ISfs : vrksFFTFwd_CToC_16sc_ISfs)(inPlace.data(), c.context, 0, nullptr),
            StatusOk);
        ASSERT_EQ(inPlace, y) << inverse;
      }
      std::vector<ComplexInt16> signal(n), spectrum(n);
      ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(AsParts(x.data()), AsParts(signal.data()), r.context, 0, nullptr), StatusOk);
      ASSERT_EQ(signal, real.RealInverse(x));
      std::vector<ComplexInt16> inPlace = x;
      ASSERT_EQ(vrksFFTInv_PermToR_16s_ISfs(AsParts(inPlace.data()), r.context, 0, nullptr), StatusOk);
      ASSERT_EQ(inPlace, signal);
      ASSERT_EQ(vrksFFTFwd_RToPerm_16s_Sfs(AsParts(x.data()), AsParts(spectrum.data()), r.context, 0, nullptr),
                StatusOk);
      ASSERT_EQ(spectrum, real.RealForward(x));
      inPlace = x;
      ASSERT_EQ(vrksFFTFwd_RToPerm_16s_ISfs(AsParts(inPlace.data()), r.context, 0, nullptr), StatusOk);
      ASSERT_EQ(inPlace, spectrum);
    }
  }
}

// The same transforms on constant data, whose sums double at every radix-2 step: where the values before the last
// stage reach 2^30, 32 bits could not hold its sums, and the lanes give up; a unit below, they give the exact sum.
TEST(IntegerFFT, ThirtyTwoToOneHundredTwentyEightPointsGiveUpAtTheLimit) {
  for (const int p : {5, 6, 7}) {
    const size_t n = size_t{1} << p;
    // The smallest value whose sum over n points reaches 2^31. For n = 32 it is 2^26: 32 * 2^26 is
    // one more than Int32 can hold, whereas 32 * (2^26 - 1) = 2^31 - 32 still fits. The real and
    // imaginary parts get opposite signs, so at the edge one of the two would overflow whichever
    // sign is chosen.
    const Int32 edge = Int32((Int64{1} << 31) / Int64(n));
    for (const Int32 sign : {1, -1}) {
      for (const Int32 value : {edge - 1, edge}) {
        alignas(16) Int32 re[264], im[264], outRe[264], outIm[264];
        std::fill(re, re + n, sign * value), std::fill(im, im + n, -sign * value);
        const bool kept = fft::quad::Transform(re, im, outRe, outIm, n, p, Int64{value} * 2);
        ASSERT_EQ(kept, value < edge) << n << " " << sign;
        if (!kept) continue;
        // A constant puts everything into bin 0, as n times the value, and the other bins must be
        // exactly 0. The bitwise OR below is 0 just when both parts are.
        ASSERT_EQ(outRe[0], Int64{sign} * value * Int64(n)) << n;
        ASSERT_EQ(outIm[0], -Int64{sign} * value * Int64(n)) << n;
        for (size_t k = 1; k < n; ++k) ASSERT_EQ(outRe[k] | outIm[k], 0) << n << " " << k;
      }
    }
  }
}

// Loud spectra of order 5, whose values after the first of the two stages of 16 points decide whether 32 bits hold
// the second: on both sides of that limit, every inverse layout, in place and not, gives the bits of the formulas. The
// forward kinds of 16 points, complex and real, in place and not, on the same loud data.
TEST(IntegerFFT, SixteenPointsGiveTheBitsOfTheFormulasOnBothSidesOfTheLimit) {
  Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, 5, NormInverseByN);
  Built<FFTContext_C_16sc> c(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, 4, NormInverseByN);
  Built<FFTContext_C_16s> split(vrksFFTGetSize_C_16s, vrksFFTInit_C_16s, 4, NormInverseByN);
  const FixedReference real(5, NormInverseByN, 0), complex(4, NormInverseByN, 0);
  std::mt19937_64 bits(16);
  size_t kept = 0, given = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    // Full scale with random signs, in a quarter of the trials with a few parts scaled down.
    std::vector<ComplexInt16> x(16);
    Int16* parts = AsParts(x.data());
    for (size_t i = 0; i < 32; ++i) {
      parts[i] = bits() & 1 ? Int16(-32768) : Int16(32767);
      if (trial % 4 == 0 && bits() % 4 == 0) parts[i] = Int16(parts[i] / Int16(1 + bits() % 8));
    }
    SCOPED_TRACE(trial);
    // Whether the lanes keep the inverse.
    std::vector<Int16> lanes(32);
    // R(0) and R(N/2) are handed over apart from the pairs, because their places are what differs
    // between the three layouts. The result tells whether the lanes kept the transform; if so,
    // their output must already be the final signal.
    const bool keeps = fft::quad::SixteenRealInverse(*fft::HeaderOf<fft::R16s>(r.context), {parts, 2}, parts[0],
                                                     parts[1], lanes.data(), 0);
    (keeps ? kept : given)++;
    const std::vector<ComplexInt16> signal = real.RealInverse(x);
    const Int16* expected = AsParts(signal.data());
    if (keeps) {
      ASSERT_TRUE(std::equal(lanes.begin(), lanes.end(), expected));
    }
    std::vector<Int16> pack{parts[0]}, ccs{parts[0], 0};
    pack.insert(pack.end(), parts + 2, parts + 32), ccs.insert(ccs.end(), parts + 2, parts + 32);
    pack.push_back(parts[1]), ccs.push_back(parts[1]), ccs.push_back(0);
    // Two values more than the signal, for the CCS layout that is transformed in place below. The
    // comparisons look at the first 32.
    std::vector<Int16> out(34);
    ASSERT_EQ(vrksFFTInv_PermToR_16s_Sfs(parts, out.data(), r.context, 0, nullptr), StatusOk);
    ASSERT_TRUE(std::equal(expected, expected + 32, out.begin()));
    ASSERT_EQ(vrksFFTInv_PackToR_16s_Sfs(pack.data(), out.data(), r.context, 0, nullptr), StatusOk);
    ASSERT_TRUE(std::equal(expected, expected + 32, out.begin()));
    ASSERT_EQ(vrksFFTInv_CCSToR_16s_Sfs(ccs.data(), out.data(), r.context, 0, nullptr), StatusOk);
    ASSERT_TRUE(std::equal(expected, expected + 32, out.begin()));
    for (std::vector<Int16>* layout : {&pack, &ccs}) {
      out = *layout;
      const auto inverse = layout == &pack ? vrksFFTInv_PackToR_16s_ISfs : vrksFFTInv_CCSToR_16s_ISfs;
      ASSERT_EQ(inverse(out.data(), r.context, 0, nullptr), StatusOk);
      ASSERT_TRUE(std::equal(expected, expected + 32, out.begin()));
    }
    out.assign(parts, parts + 32);
    ASSERT_EQ(vrksFFTInv_PermToR_16s_ISfs(out.data(), r.context, 0, nullptr), StatusOk);
    ASSERT_TRUE(std::equal(expected, expected + 32, out.begin()));
    // The forward real and the complex kinds, which 16-bit input keeps within 32 bits.
    std::vector<ComplexInt16> perm(16);
    ASSERT_EQ(vrksFFTFwd_RToPerm_16s_Sfs(parts, AsParts(perm.data()), r.context, 0, nullptr), StatusOk);
    ASSERT_EQ(perm, real.RealForward(x));
    for (const bool inverse : {false, true}) {
      const std::vector<ComplexInt16> y = complex.Complex(x, inverse);
      std::vector<ComplexInt16> inPlace = x;
      ASSERT_EQ(
          (inverse ? vrksFFTInv_CToC_16sc_ISfs : vrksFFTFwd_CToC_16sc_ISfs)(inPlace.data(), c.context, 0, nullptr),
          StatusOk);
      ASSERT_EQ(inPlace, y) << inverse;
      std::vector<Int16> re(16), im(16), outRe(16), outIm(16);
      for (size_t i = 0; i < 16; ++i) re[i] = x[i].re, im[i] = x[i].im;
      ASSERT_EQ((inverse ? vrksFFTInv_CToC_16s_Sfs : vrksFFTFwd_CToC_16s_Sfs)(re.data(), im.data(), outRe.data(),
                                                                              outIm.data(), split.context, 0, nullptr),
                StatusOk);
      for (size_t i = 0; i < 16; ++i) ASSERT_EQ((ComplexInt16{outRe[i], outIm[i]}), y[i]) << inverse << " " << i;
    }
  }
  EXPECT_GT(kept, 100u);
  EXPECT_GT(given, 100u);
}

// The lanes' check before a stage without factors gives the answer of the bounds from the largest part that it
// replaced, on both sides of the limit, for a part of either sign in any lane.
TEST(IntegerFFT, LaneCheckKeepsTheLimitOfTheBounds) {
  using fft::quad::Bounds;
  for (const size_t l : {size_t{2}, size_t{4}}) {
    for (Int64 delta = -2; delta <= 1; ++delta) {
      // The magnitude that LargestPart takes, v ^ (v >> 31), at the edge of the limit.
      const Int64 magnitude = Bounds::Limit / Int64(l) - 1 + delta;
      for (const bool negative : {false, true}) {
        for (size_t at = 0; at < 16; ++at) {
          // Everything is zero except one part, and at walks it through the 16 places: at / 8
          // picks the point group, the next bit re or im, and at % 4 the lane. For at = 13 that is
          // c[1].im in lane 1. A check that overlooks one lane fails at that place.
          fft::quad::Points c[2]{};
          fft::quad::Quad& part = at / 4 % 2 == 0 ? c[at / 8].re : c[at / 8].im;
          // The negative case uses ~magnitude, not -magnitude, because v ^ (v >> 31) folds ~m back
          // to m. Both signs then sit at exactly the same distance from the limit.
          part[at % 4] = Int32(negative ? ~magnitude : magnitude);
          const Int64 largest = fft::quad::LargestPart(c, 2);
          const bool kept = Bounds{largest + ((largest * 27146) >> 16) + 1, largest}.Keep(l);
          ASSERT_EQ(fft::quad::KeepInLanes(c, 2, l), kept) << l << " " << delta << " " << negative << " " << at;
          ASSERT_EQ(kept, delta <= 0);
        }
      }
    }
  }
}

// The lane helpers of the real post- and pre-processing give the values of their 64-bit formulas at the edges of
// 32 bits: the halved sums and differences, the widening of Int16 pairs at every shift, and the halves by masks.
TEST(IntegerFFT, LaneHelpersGiveTheirFormulas) {
  using fft::quad::Quad;
  const std::vector<Int32> edges{INT32_MIN, INT32_MIN + 1, -65536, -65535, -32769,        -3,       -2, -1, 0, 1, 2,
                                 3,         32767,         65535,  65536,  INT32_MAX - 1, INT32_MAX};
  for (const Int32 a : edges) {
    for (size_t from = 0; from < edges.size(); from += 4) {
      // Subtracting a zero vector from a scalar spreads the scalar over the four lanes. The 17
      // edge values are taken four at a time for y, and the index wraps round in the last group,
      // so each pair of edges is met.
      Quad x = a - Quad{}, y{};
      for (size_t lane = 0; lane < 4; ++lane) y[lane] = edges[(from + lane) % edges.size()];
      const Quad sum = fft::quad::HalfSum(x, y), difference = fft::quad::HalfDifference(x, y);
      const fft::quad::Halved masks = fft::quad::HalveByMasks(x, y), shuffles = fft::quad::Halve(x, y);
      for (size_t lane = 0; lane < 4; ++lane) {
        // The model is computed in 64 bits because sums such as INT32_MIN + INT32_MIN don't fit in
        // 32, although the halved result does. The right shift rounds down: -3 and 0 give -2.
        const Int64 u = a, w = y[lane];
        ASSERT_EQ(sum[lane], (u + w) >> 1) << u << " " << w;
        ASSERT_EQ(difference[lane], (u - w) >> 1) << u << " " << w;
      }
      for (size_t k = 0; k < 8; ++k) {
        ASSERT_EQ(masks.lo[k], shuffles.lo[k]) << a << " " << k;
        ASSERT_EQ(masks.hi[k], shuffles.hi[k]) << a << " " << k;
      }
    }
  }
  for (int shift = 0; shift <= 16; ++shift) {
    for (const Int16 re : {Int16(-32768), Int16(-1), Int16(0), Int16(1), Int16(32767)}) {
      for (const Int16 im : {Int16(-32768), Int16(-2), Int16(0), Int16(3), Int16(32767)}) {
        // Builds a pair the way two neighbouring Int16 values lie in a little-endian word, with re
        // in the low half and im in the high half. Going through the unsigned types keeps the sign
        // of re from spilling into im. At shift 16 the extremes are -2^31 and 32767 * 65536, which
        // Int32 still holds.
        const Int32 pair = Int32(UInt32(UInt16(re)) | UInt32(UInt16(im)) << 16);
        const fft::quad::Points p = fft::quad::Widened(pair - Quad{}, shift);
        ASSERT_EQ(p.re[0], Int64{re} << shift) << shift;
        ASSERT_EQ(p.im[3], Int64{im} << shift) << shift;
      }
    }
  }
}

// The kinds that always run on floats round to nearest: within half a unit, every layout.
TEST(IntegerFFT, WrappersRoundToNearest) {
  for (int order = 0; order <= 12; order += 3) {
    const size_t n = size_t{1} << order;
    SCOPED_TRACE(testing::Message() << "order " << order);
    Built<FFTContext_C_32sc> c(vrksFFTGetSize_C_32sc, vrksFFTInit_C_32sc, order, NormForwardByN);
    Built<FFTContext_C_32s> split(vrksFFTGetSize_C_32s, vrksFFTInit_C_32s, order, NormForwardByN);
    std::vector<ComplexInt32> x = Noise<ComplexInt32>(n, 5);
    // Brings the noise down to at most 2^19 in magnitude. The 16-bit signal below divides this by
    // another 16, and -524288 / 16 = -32768 just fits in Int16.
    for (auto& v : x) v.re /= 4096, v.im /= 4096;
    std::vector<Exact> exact(n);
    for (size_t i = 0; i < n; ++i) exact[i] = Exact(x[i].re, x[i].im);
    // Scale factor -1 doubles the normalised result, so a negative factor is covered here as well.
    const std::vector<Exact> expected = Expected(exact, false, NormForwardByN, -1);
    std::vector<ComplexInt32> y(x);
    ASSERT_EQ(vrksFFTFwd_CToC_32sc_ISfs(y.data(), c.context, -1, nullptr), StatusOk);
    std::vector<Int32> re(n), im(n);
    for (size_t i = 0; i < n; ++i) re[i] = x[i].re, im[i] = x[i].im;
    std::vector<Int32> outRe(n), outIm(n);
    ASSERT_EQ(vrksFFTFwd_CToC_32s_Sfs(re.data(), im.data(), outRe.data(), outIm.data(), split.context, -1, nullptr),
              StatusOk);
    // Runs after the out-of-place call, since it replaces re and im with the result. They are
    // filled again before the inverse calls.
    ASSERT_EQ(vrksFFTFwd_CToC_32s_ISfs(re.data(), im.data(), split.context, -1, nullptr), StatusOk);
    for (size_t i = 0; i < n; ++i) {
      ASSERT_LE(std::fabs(y[i].re - expected[i].real()), 0.5 + 1e-6) << i;
      ASSERT_LE(std::fabs(y[i].im - expected[i].imag()), 0.5 + 1e-6) << i;
      ASSERT_EQ(re[i], y[i].re);
      ASSERT_EQ(im[i], y[i].im);
      ASSERT_EQ(outRe[i], y[i].re);
      ASSERT_EQ(outIm[i], y[i].im);
    }
    // The inverse is not scaled: divided by N through the scale factor.
    const std::vector<Exact> inverse = Expected(exact, true, NormForwardByN, order);
    std::vector<ComplexInt32> z(n), zInPlace(x);
    ASSERT_EQ(vrksFFTInv_CToC_32sc_Sfs(x.data(), z.data(), c.context, order, nullptr), StatusOk);
    ASSERT_EQ(vrksFFTInv_CToC_32sc_ISfs(zInPlace.data(), c.context, order, nullptr), StatusOk);
    for (size_t i = 0; i < n; ++i) re[i] = x[i].re, im[i] = x[i].im;
    ASSERT_EQ(vrksFFTInv_CToC_32s_Sfs(re.data(), im.data(), outRe.data(), outIm.data(), split.context, order, nullptr),
              StatusOk);
    ASSERT_EQ(vrksFFTInv_CToC_32s_ISfs(re.data(), im.data(), split.context, order, nullptr), StatusOk);
    for (size_t i = 0; i < n; ++i) {
      ASSERT_LE(std::fabs(z[i].re - inverse[i].real()), 0.5 + 1e-6) << i;
      ASSERT_LE(std::fabs(z[i].im - inverse[i].imag()), 0.5 + 1e-6) << i;
      ASSERT_EQ(zInPlace[i], z[i]);
      ASSERT_EQ(outRe[i], z[i].re);
      ASSERT_EQ(outIm[i], z[i].im);
      ASSERT_EQ(re[i], z[i].re);
      ASSERT_EQ(im[i], z[i].im);
    }

    Built<FFTContext_R_32s> r(vrksFFTGetSize_R_32s, vrksFFTInit_R_32s, order, NormInverseByN);
    Built<FFTContext_R_16s32s> r16(vrksFFTGetSize_R_16s32s, vrksFFTInit_R_16s32s, order, NormInverseByN);
    std::vector<Exact> realExact(n);
    std::vector<Int32> signal(n);
    std::vector<Int16> signal16(n);
    for (size_t i = 0; i < n; ++i) signal[i] = x[i].re, signal16[i] = Int16(x[i].re / 16), realExact[i] = x[i].re;
    // NormInverseByN leaves the forward transform unscaled, and scale factor 3 then divides it by
    // 8. The inverse calls below pass -3 to make up for it.
    const std::vector<Exact> spectrum = Expected(realExact, false, NormInverseByN, 3);
    std::vector<Int32> ccs(n + 2), perm(n), pack(n);
    ASSERT_EQ(vrksFFTFwd_RToCCS_32s_Sfs(signal.data(), ccs.data(), r.context, 3, nullptr), StatusOk);
    ASSERT_EQ(vrksFFTFwd_RToPerm_32s_Sfs(signal.data(), perm.data(), r.context, 3, nullptr), StatusOk);
    ASSERT_EQ(vrksFFTFwd_RToPack_32s_Sfs(signal.data(), pack.data(), r.context, 3, nullptr), StatusOk);
    std::vector<Int32> ccsInPlace(signal), permInPlace(signal), packInPlace(signal);
    ccsInPlace.resize(n + 2);
    ASSERT_EQ(vrksFFTFwd_RToCCS_32s_ISfs(ccsInPlace.data(), r.context, 3, nullptr), StatusOk);
    ASSERT_EQ(vrksFFTFwd_RToPerm_32s_ISfs(permInPlace.data(), r.context, 3, nullptr), StatusOk);
    ASSERT_EQ(vrksFFTFwd_RToPack_32s_ISfs(packInPlace.data(), r.context, 3, nullptr), StatusOk);
    EXPECT_EQ(ccsInPlace, ccs);
    EXPECT_EQ(permInPlace, perm);
    EXPECT_EQ(packInPlace, pack);
    for (size_t k = 0; k <= n / 2; ++k) {
      ASSERT_LE(std::fabs(ccs[2 * k] - spectrum[k].real()), 0.5 + 1e-6) << k;
      ASSERT_LE(std::fabs(ccs[2 * k + 1] - spectrum[k].imag()), 0.5 + 1e-6) << k;
    }
    std::vector<Int32> back(n), back2(n);
    ASSERT_EQ(vrksFFTInv_CCSToR_32s_Sfs(ccs.data(), back.data(), r.context, -3, nullptr), StatusOk);
    ASSERT_EQ(vrksFFTInv_PermToR_32s_Sfs(perm.data(), back2.data(), r.context, -3, nullptr), StatusOk);
    EXPECT_EQ(back, back2);
    std::vector<Int32> back3(n);
    ASSERT_EQ(vrksFFTInv_PackToR_32s_Sfs(pack.data(), back3.data(), r.context, -3, nullptr), StatusOk);
    EXPECT_EQ(back3, back);
    ASSERT_EQ(vrksFFTInv_PackToR_32s_ISfs(pack.data(), r.context, -3, nullptr), StatusOk);
    EXPECT_EQ(pack, back);
    ASSERT_EQ(vrksFFTInv_CCSToR_32s_ISfs(ccs.data(), r.context, -3, nullptr), StatusOk);
    // The in-place inverse leaves the signal in the first N entries. The two extra CCS entries are
    // cut off so that the vectors can be compared as wholes.
    ccs.resize(n);
    EXPECT_EQ(ccs, back);
    ASSERT_EQ(vrksFFTInv_PermToR_32s_ISfs(perm.data(), r.context, -3, nullptr), StatusOk);
    EXPECT_EQ(perm, back);
    // The way back multiplies the spectrum's rounding error by 8. At order 0 a signal of 5 is
    // stored as 0.625 rounded to 1 and comes back as 8, which is 3 off. The bound grows with N and
    // is loose for long transforms.
    for (size_t i = 0; i < n; ++i) ASSERT_LE(std::fabs(back[i] - signal[i]), 8.0 * double(n)) << i;

    // Here the spectrum keeps its full size in 32 bits: at most 4096 * 2^15 = 2^27. With nothing
    // shifted away, the half unit lost in each bin averages out in the inverse, and the signal
    // returns to within 1.
    std::vector<Int32> ccs16(n + 2);
    std::vector<Int16> back16(n);
    ASSERT_EQ(vrksFFTFwd_RToCCS_16s32s_Sfs(signal16.data(), ccs16.data(), r16.context, 0, nullptr), StatusOk);
    ASSERT_EQ(vrksFFTInv_CCSToR_32s16s_Sfs(ccs16.data(), back16.data(), r16.context, 0, nullptr), StatusOk);
    for (size_t i = 0; i < n; ++i) ASSERT_LE(std::abs(back16[i] - signal16[i]), 1) << i;
  }
}

// A call without a work buffer takes a temporary one, at every order and in every kind: where that allocation fails,
// the call says so and leaves the destination as it was, whichever route would have run (the order-4 real kernels
// take it before the other orders' steps, and the inverse, on a spectrum too loud for its lanes, again after them).
TEST(IntegerFFT, EveryKindReportsAFailedTemporaryBuffer) {
  for (int order = 0; order <= 10; ++order) {
    const size_t n = size_t{1} << order;
    Built<FFTContext_C_16sc> c(vrksFFTGetSize_C_16sc, vrksFFTInit_C_16sc, order, NormInverseByN);
    Built<FFTContext_C_16s> split(vrksFFTGetSize_C_16s, vrksFFTInit_C_16s, order, NormInverseByN);
    Built<FFTContext_R_16s> r(vrksFFTGetSize_R_16s, vrksFFTInit_R_16s, order, NormInverseByN);
    for (const Int16 loudness : {Int16(100), Int16(32767)}) {
      // 2N + 2 values suffice for each use below: N interleaved complex points, two split arrays
      // of N, or N + 2 CCS values.
      std::vector<Int16> x = Noise<Int16>(2 * n + 2, unsigned(order * 3 + loudness));
      // The remainder limits the noise to -100 to 100 in the quiet case. In the loud case it
      // leaves values as they are, apart from -32768, which becomes 0.
      for (Int16& v : x) v = Int16(v % (loudness + 1));
      std::vector<Int16> y(2 * n + 2);
      const auto expect = [&](const char* name, int workBytes, auto call) {
        const std::vector<Int16> before(y.size(), 7);
        // The call is run again with allocations failing, so the destination is reset to 7 at the
        // start of each attempt; otherwise a later failure would be compared with the results of
        // an earlier run. After StatusNoMemory it must still be all 7.
        const int allocations = ExpectSurvivesFailedAllocations([&] {
          y = before;
          const StatusCode status = call();
          if (status == StatusNoMemory) {
            EXPECT_EQ(y, before) << name << " order " << order;
          }
          return status;
        });
        // A temporary buffer must be taken exactly when the context asks for work memory and the
        // order is above 0. This catches a route that skips the allocation as well as one that
        // allocates without need.
        EXPECT_EQ(allocations > 0, order > 0 && workBytes > 0) << name << " order " << order;
      };
      Int16* src = x.data();
      Int16* dst = y.data();
      const auto* csrc = reinterpret_cast<const ComplexInt16*>(src);
      auto* cdst = reinterpret_cast<ComplexInt16*>(dst);
      expect("FFTFwd_CToC_16sc", c.workBytes,
             [&] { return vrksFFTFwd_CToC_16sc_Sfs(csrc, cdst, c.context, 0, nullptr); });
      expect("FFTInv_CToC_16sc", c.workBytes,
             [&] { return vrksFFTInv_CToC_16sc_Sfs(csrc, cdst, c.context, 0, nullptr); });
      expect("FFTFwd_CToC_16s", split.workBytes,
             [&] { return vrksFFTFwd_CToC_16s_Sfs(src, src + n, dst, dst + n, split.context, 0, nullptr); });
      expect("FFTInv_CToC_16s", split.workBytes,
             [&] { return vrksFFTInv_CToC_16s_Sfs(src, src + n, dst, dst + n, split.context, 0, nullptr); });
      expect("FFTFwd_RToPerm", r.workBytes,
             [&] { return vrksFFTFwd_RToPerm_16s_Sfs(src, dst, r.context, 0, nullptr); });
      expect("FFTFwd_RToPack", r.workBytes,
             [&] { return vrksFFTFwd_RToPack_16s_Sfs(src, dst, r.context, 0, nullptr); });
      expect("FFTFwd_RToCCS", r.workBytes, [&] { return vrksFFTFwd_RToCCS_16s_Sfs(src, dst, r.context, 0, nullptr); });
      expect("FFTInv_PermToR", r.workBytes,
             [&] { return vrksFFTInv_PermToR_16s_Sfs(src, dst, r.context, 0, nullptr); });
      expect("FFTInv_PackToR", r.workBytes,
             [&] { return vrksFFTInv_PackToR_16s_Sfs(src, dst, r.context, 0, nullptr); });
      expect("FFTInv_CCSToR", r.workBytes, [&] { return vrksFFTInv_CCSToR_16s_Sfs(src, dst, r.context, 0, nullptr); });
    }
  }
}

}  // namespace
}  // namespace vrks::test

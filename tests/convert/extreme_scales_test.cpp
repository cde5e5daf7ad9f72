/*
 * Feeds 0, 1, 0 or a matching complex input to scaled conversions and complex functions and states
 * what must come out at extreme scale factors. The 1 either saturates or vanishes, while the zeros
 * must remain zero in both directions. Adapters wrap each function, whatever its signature, as a
 * callable that takes a scale factor and returns all outputs as Int64. One table hands these
 * callables and their two expected results to ExpectZerosStayZero.
 */
#include "support/extreme_scales.h"

namespace vrks::test {
namespace {

// All limits are Int64 because the outputs are widened to that type before they are compared. The
// rows with a floating-point destination use Max64s, so a huge result counts as the top of Int64.
constexpr Int64 Max8u = 255, Max8s = 127, Max16u = 65535, Max16s = 32767, Max32s = INT_MAX, Max64s = Highest<Int64>;

// The expected output when 1 saturates. The zeros on both sides would reveal a result that spills
// into its neighbours.
std::vector<Int64> Unit(Int64 max) { return {0, max, 0}; }
const std::vector<Int64> Zeros(3, 0);

/// The outputs of the rounding modes, one after the other: all three, or the first two.
template <class S, class D>
std::function<std::vector<Int64>(int)> InEveryMode(StatusCode (*f)(const S*, D*, int, int, int), std::vector<S> src,
                                                   int modes = 3) {
  // Captures by value, since the returned function outlives this call and its src argument. Modes
  // run from 0 upwards, so three elements give nine outputs in three modes and six in two.
  return [f, src, modes](int s) {
    std::vector<Int64> out;
    for (int mode = 0; mode < modes; ++mode) {
      std::vector<D> dst(src.size());
      EXPECT_EQ(f(src.data(), dst.data(), Length(src), mode, s), StatusOk);
      const std::vector<Int64> wide = Widened(dst);
      out.insert(out.end(), wide.begin(), wide.end());
    }
    return out;
  };
}

// The default of 3 matches the default number of modes in InEveryMode. A row that passes fewer
// modes must pass the same number here for both expected lists, or their lengths will differ from
// the output.
std::vector<Int64> Repeated(const std::vector<Int64>& x, int times = 3) {
  std::vector<Int64> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), x.begin(), x.end());
  return out;
}

/// A 3-byte conversion, read back by the matching widening one.
template <class S, class W>
std::function<std::vector<Int64>(int)> ThreeBytes(StatusCode (*f)(const S*, UInt8*, int, int),
                                                  StatusCode (*back)(const UInt8*, W*, int), std::vector<S> src) {
  // Each element takes three bytes, packed without padding, so the destination has no element type
  // that could be compared directly. Reading back applies no scale factor, which leaves the scaled
  // value as it was stored. An error in the widening conversion would therefore also show up in
  // these rows.
  return [f, back, src](int s) {
    std::vector<UInt8> bytes(3 * src.size());
    EXPECT_EQ(f(src.data(), bytes.data(), Length(src), s), StatusOk);
    std::vector<W> values(src.size());
    EXPECT_EQ(back(bytes.data(), values.data(), Length(src)), StatusOk);
    return Widened(values);
  };
}

TEST(ExtremeScaleFactors, ZeroResultsOfTheConversionsStayZero) {
  const std::vector<Int16> re = {0, 1, 0}, im = {0, 0, 0};
  const std::vector<ComplexInt16> pairs = {{0, 0}, {1, 0}, {0, 0}};
  const std::vector<ComplexInt32> widePairs = {{0, 0}, {1, 0}, {0, 0}};
  // Phase 0 at (0, 0) and (1, 0), π/2 at (0, 1).
  const std::vector<Int16> phaseRe = {0, 0, 1}, phaseIm = {0, 1, 0};
  const std::vector<ComplexInt16> phasePairs = {{0, 0}, {0, 1}, {1, 0}};
  const std::vector<ComplexInt32> widePhasePairs = {{0, 0}, {0, 1}, {1, 0}};
  // Adapts the functions that take real and imaginary parts in separate arrays. The arrays are
  // copied into the inner lambda, so it does not depend on the references it was given.
  const auto split = [](auto f, const std::vector<Int16>& a, const std::vector<Int16>& b) {
    return [f, a, b](int s) {
      std::vector<Int16> dst(a.size());
      EXPECT_EQ(f(a.data(), b.data(), dst.data(), Length(a), s), StatusOk);
      return Widened(dst);
    };
  };
  // Magnitudes then phases, both at the same scale factor.
  const auto cartToPolar = [&pairs](int s) {
    // The middle point (1, 0) has magnitude 1 and phase 0. Scaled up, the six outputs are 0, max,
    // 0 for the magnitudes and 0, 0, 0 for the phases. The pairs are captured by reference, which
    // holds because the callable is used within this test.
    std::vector<Int16> magnitude(3), phase(3);
    EXPECT_EQ(vrksCartToPolar_16sc_Sfs(pairs.data(), magnitude.data(), phase.data(), 3, s, s), StatusOk);
    magnitude.insert(magnitude.end(), phase.begin(), phase.end());
    return Widened(magnitude);
  };
  // Here re serves as the magnitudes and im as the phases. Magnitude 1 at phase 0 is the point (1,
  // 0), so with real and imaginary parts interleaved only the third of the six outputs can
  // saturate.
  const auto polarToCart = [&re, &im](int s) {
    std::vector<ComplexInt16> dst(3);
    EXPECT_EQ(vrksPolarToCart_16sc_Sfs(re.data(), im.data(), dst.data(), 3, s, s), StatusOk);
    return Widened(dst);
  };
  const std::vector<Float32> floats = {0, 1, 0};
  const std::vector<Float64> doubles = {0, 1, 0};
  const std::vector<Int16> shorts = {0, 1, 0};
  const std::vector<Int32> ints = {0, 1, 0};
  const std::vector<UInt32> unsignedInts = {0, 1, 0};
  const std::vector<Int64> longs = {0, 1, 0};
  // These are bit patterns: 0x3C00 is 1.0 in half precision, whereas the integer 1 would be the
  // smallest subnormal.
  const std::vector<Float16> halves = {0, 0x3C00, 0};  // 0, 1, 0
  // The limits are 8388607 for signed and 16777215 for unsigned three-byte values.
  constexpr Int64 Max24s = (1 << 23) - 1, Max24u = (1 << 24) - 1;
  // Each row holds a name, the callable, the outputs once 1 has saturated and the outputs once it
  // has been scaled away to 0.
  ExpectZerosStayZero({
      {"Magnitude_16s_Sfs", split(vrksMagnitude_16s_Sfs, re, im), Unit(Max16s), Zeros},
      {"Magnitude_16sc_Sfs", OutOfPlace(vrksMagnitude_16sc_Sfs, pairs), Unit(Max16s), Zeros},
      {"Magnitude_32sc_Sfs", OutOfPlace(vrksMagnitude_32sc_Sfs, widePairs), Unit(Max32s), Zeros},
      {"MagSquared_32sc32s_Sfs", OutOfPlace(vrksMagSquared_32sc32s_Sfs, widePairs), Unit(Max32s), Zeros},
      {"PowerSpectr_16s_Sfs", split(vrksPowerSpectr_16s_Sfs, re, im), Unit(Max16s), Zeros},
      {"PowerSpectr_16sc_Sfs", OutOfPlace(vrksPowerSpectr_16sc_Sfs, pairs), Unit(Max16s), Zeros},
      {"Phase_16s_Sfs", split(vrksPhase_16s_Sfs, phaseRe, phaseIm), Unit(Max16s), Zeros},
      {"Phase_16sc_Sfs", OutOfPlace(vrksPhase_16sc_Sfs, phasePairs), Unit(Max16s), Zeros},
      {"Phase_32sc_Sfs", OutOfPlace(vrksPhase_32sc_Sfs, widePhasePairs), Unit(Max32s), Zeros},
      {"CartToPolar_16sc_Sfs", cartToPolar, {0, Max16s, 0, 0, 0, 0}, std::vector<Int64>(6, 0)},
      {"PolarToCart_16sc_Sfs", polarToCart, {0, 0, Max16s, 0, 0, 0}, std::vector<Int64>(6, 0)},
      {"Convert_32f8u_Sfs", InEveryMode(vrksConvert_32f8u_Sfs, floats), Repeated(Unit(Max8u)), Repeated(Zeros)},
      {"Convert_32f8s_Sfs", InEveryMode(vrksConvert_32f8s_Sfs, floats), Repeated(Unit(Max8s)), Repeated(Zeros)},
      {"Convert_32f16u_Sfs", InEveryMode(vrksConvert_32f16u_Sfs, floats), Repeated(Unit(Max16u)), Repeated(Zeros)},
      {"Convert_32f16s_Sfs", InEveryMode(vrksConvert_32f16s_Sfs, floats), Repeated(Unit(Max16s)), Repeated(Zeros)},
      {"Convert_32f32s_Sfs", InEveryMode(vrksConvert_32f32s_Sfs, floats), Repeated(Unit(Max32s)), Repeated(Zeros)},
      {"Convert_64f16s_Sfs", InEveryMode(vrksConvert_64f16s_Sfs, doubles), Repeated(Unit(Max16s)), Repeated(Zeros)},
      {"Convert_64f32s_Sfs", InEveryMode(vrksConvert_64f32s_Sfs, doubles), Repeated(Unit(Max32s)), Repeated(Zeros)},
      {"Convert_64f64s_Sfs", InEveryMode(vrksConvert_64f64s_Sfs, doubles), Repeated(Unit(Max64s)), Repeated(Zeros)},
      {"Convert_16s8s_Sfs", InEveryMode(vrksConvert_16s8s_Sfs, shorts), Repeated(Unit(Max8s)), Repeated(Zeros)},
      {"Convert_64s32s_Sfs", InEveryMode(vrksConvert_64s32s_Sfs, longs), Repeated(Unit(Max32s)), Repeated(Zeros)},
      // Rounding mode 2 is refused here.
      {"Convert_16f16s_Sfs", InEveryMode(vrksConvert_16f16s_Sfs, halves, 2), Repeated(Unit(Max16s), 2),
       Repeated(Zeros, 2)},
      {"Convert_32s16s_Sfs", OutOfPlace(vrksConvert_32s16s_Sfs, ints), Unit(Max16s), Zeros},
      {"Convert_16s32f_Sfs", OutOfPlace(vrksConvert_16s32f_Sfs, shorts), Unit(Max64s), Zeros},
      {"Convert_32s32f_Sfs", OutOfPlace(vrksConvert_32s32f_Sfs, ints), Unit(Max64s), Zeros},
      {"Convert_16s64f_Sfs", OutOfPlace(vrksConvert_16s64f_Sfs, shorts), Unit(Max64s), Zeros},
      {"Convert_32s64f_Sfs", OutOfPlace(vrksConvert_32s64f_Sfs, ints), Unit(Max64s), Zeros},
      {"Convert_32s24s_Sfs", ThreeBytes(vrksConvert_32s24s_Sfs, vrksConvert_24s32s, ints), Unit(Max24s), Zeros},
      {"Convert_32u24u_Sfs", ThreeBytes(vrksConvert_32u24u_Sfs, vrksConvert_24u32u, unsignedInts), Unit(Max24u), Zeros},
      {"Convert_32f24s_Sfs", ThreeBytes(vrksConvert_32f24s_Sfs, vrksConvert_24s32s, floats), Unit(Max24s), Zeros},
      {"Convert_32f24u_Sfs", ThreeBytes(vrksConvert_32f24u_Sfs, vrksConvert_24u32u, floats), Unit(Max24u), Zeros},
  });
}

}  // namespace
}  // namespace vrks::test

/*
 * Checks the spaced LMS filter functions, real and complex, against a plain model that keeps its
 * history newest first. Each combination's functions sit in a traits struct, so the typed tests
 * run the same body for both. In the main test a sample is pushed, the output compared and the
 * taps then updated from an error, with state and model in step throughout; that order matters,
 * because an update uses the delay line as the last push left it. The other tests cover circular
 * indexing, refused arguments, allocation failures and the rounding of the tap update.
 */
#include "support/support.h"

namespace vrks::test {
namespace {

// The shift rounds toward minus infinity: 65535 gives 0, but -1 and -40000 both give -1.
Int64 High(Int32 tap) { return tap >> 16; }
// Keeps the low 32 bits, so overflow wraps around and does not saturate.
Int32 Wrap(Int64 v) { return Int32(UInt32(UInt64(v))); }
// The rounded product wraps to 32 bits before the shift, so its upper bits are lost: e = mu =
// 65536 gives 2^32 + 0x4000, which wraps to 0x4000 and yields 0.
Int32 Scaled(Int32 e, Int32 mu) { return Wrap(Int64{e} * mu + 0x4000) >> 15; }

/// The filter by its definition, on the caller's taps h and a history of ages 0 (newest) to L-1.
template <class Sample, class Tap>
struct Model {
  // The history must hold N·S + U samples. Output reads ages j·S and Update reads ages j·S + U:
  // with N = 3, S = 2, U = 1, those are 0, 2, 4 and 1, 3, 5 out of seven.
  int S, U;
  std::vector<Tap> h;
  std::vector<Sample> history;

  Tap Output() const {
    // The sum is kept in 64 bits and wrapped once at the end, which gives the same result as
    // wrapping after each addition.
    Int64 re = 0, im = 0;
    for (size_t j = 0; j < h.size(); ++j) {
      const Sample& x = history[j * S];
      if constexpr (std::is_same_v<Sample, Int16>) {
        re += High(h[j]) * x;
      } else {
        re += High(h[j].re) * x.re - High(h[j].im) * x.im;
        im += High(h[j].re) * x.im + High(h[j].im) * x.re;
      }
    }
    if constexpr (std::is_same_v<Sample, Int16>) {
      return Wrap(re);
    } else {
      return {Wrap(re), Wrap(im)};
    }
  }
  // Dropping the oldest sample first keeps the length constant and makes every remaining sample
  // one step older.
  void Push(Sample x) {
    history.pop_back();
    history.insert(history.begin(), x);
  }
  void Update(Tap e, Int32 mu) {
    for (size_t j = 0; j < h.size(); ++j) {
      // The tap moves by a sample U steps older than the one Output pairs it with, so an error may
      // belong to an output computed U pushes ago.
      const Sample& x = history[j * S + U];
      if constexpr (std::is_same_v<Sample, Int16>) {
        h[j] = Wrap(h[j] + Int64{x} * Scaled(e, mu));
      } else {
        const Int64 gr = Scaled(e.re, mu), gi = Scaled(e.im, mu);
        // This adds g times the conjugate of x: the real part gains x.re·gr + x.im·gi, the
        // imaginary part x.re·gi - x.im·gr.
        h[j] = {Wrap(h[j].re + x.re * gr + x.im * gi), Wrap(h[j].im + x.re * gi - x.im * gr)};
      }
    }
  }
};

// The exports of one combination.
struct Real {
  using Sample = Int16;
  using Tap = Int32;
  static constexpr auto InitAlloc = vrksFIRLMSMRInitAlloc32s_16s;
  static constexpr auto Free = vrksFIRLMSMRFree32s_16s;
  static constexpr auto SetTaps = vrksFIRLMSMRSetTaps32s_16s;
  static constexpr auto GetTaps = vrksFIRLMSMRGetTaps32s_16s;
  static constexpr auto GetTapsPointer = vrksFIRLMSMRGetTapsPointer32s_16s;
  static constexpr auto SetDlyLine = vrksFIRLMSMRSetDlyLine32s_16s;
  static constexpr auto GetDlyLine = vrksFIRLMSMRGetDlyLine32s_16s;
  static constexpr auto GetDlyVal = vrksFIRLMSMRGetDlyVal32s_16s;
  static constexpr auto PutVal = vrksFIRLMSMRPutVal32s_16s;
  static constexpr auto One = vrksFIRLMSMROne32s_16s;
  static constexpr auto OneVal = vrksFIRLMSMROneVal32s_16s;
  static constexpr auto UpdateTaps = vrksFIRLMSMRUpdateTaps32s_16s;
  static constexpr auto SetMu = vrksFIRLMSMRSetMu32s_16s;
};
struct Complex {
  using Sample = ComplexInt16;
  using Tap = ComplexInt32;
  static constexpr auto InitAlloc = vrksFIRLMSMRInitAlloc32sc_16sc;
  static constexpr auto Free = vrksFIRLMSMRFree32sc_16sc;
  static constexpr auto SetTaps = vrksFIRLMSMRSetTaps32sc_16sc;
  static constexpr auto GetTaps = vrksFIRLMSMRGetTaps32sc_16sc;
  static constexpr auto GetTapsPointer = vrksFIRLMSMRGetTapsPointer32sc_16sc;
  static constexpr auto SetDlyLine = vrksFIRLMSMRSetDlyLine32sc_16sc;
  static constexpr auto GetDlyLine = vrksFIRLMSMRGetDlyLine32sc_16sc;
  static constexpr auto GetDlyVal = vrksFIRLMSMRGetDlyVal32sc_16sc;
  static constexpr auto PutVal = vrksFIRLMSMRPutVal32sc_16sc;
  static constexpr auto One = vrksFIRLMSMROne32sc_16sc;
  static constexpr auto OneVal = vrksFIRLMSMROneVal32sc_16sc;
  static constexpr auto UpdateTaps = vrksFIRLMSMRUpdateTaps32sc_16sc;
  static constexpr auto SetMu = vrksFIRLMSMRSetMu32sc_16sc;
};

template <class F>
class SpacedLms : public testing::Test {};
using Combinations = testing::Types<Real, Complex>;
TYPED_TEST_SUITE(SpacedLms, Combinations);

TYPED_TEST(SpacedLms, OutputsAndDelayedUpdatesFollowTheDefinition) {
  using F = TypeParam;
  using Sample = typename F::Sample;
  using Tap = typename F::Tap;
  struct Shape {
    int N, S, U;
  };
  // The last shape has U = 7 with only four taps at spacing 1, so updates use samples that no
  // longer take part in the output.
  for (const Shape shape : {Shape{1, 1, 0}, Shape{3, 2, 1}, Shape{5, 3, 4}, Shape{4, 1, 7}}) {
    const int L = shape.N * shape.S + shape.U, index = L / 3;
    const std::vector<Tap> taps = Noise<Tap>(shape.N, 1);
    const std::vector<Sample> line = Noise<Sample>(L, 2), src = Noise<Sample>(100, 3);
    const std::vector<Tap> errors = Noise<Tap>(100, 4);
    Model<Sample, Tap> model{shape.S, shape.U, taps, {}};
    // The slot at `index` holds the oldest sample and the one before it, going round, the newest.
    // With L = 7 and index = 2, ages 0, 1 and 2 are line[1], line[0] and line[6], and age 6 is
    // line[2].
    for (int a = 0; a < L; ++a) model.history.push_back(line[(index - 1 - a + L) % L]);

    FIRLMSMRContext* state = nullptr;
    Int32 mu = 12345;
    ASSERT_EQ(F::InitAlloc(&state, taps.data(), shape.N, line.data(), index, shape.S, shape.U, mu), StatusOk);
    for (int n = 0; n < 100; ++n) {
      Tap y{}, again{};
      // Even steps push and filter in one call, odd steps in two; both ways must leave the same
      // state behind.
      if (n % 2 == 0) {
        ASSERT_EQ(F::OneVal(src[n], &y, state), StatusOk);
      } else {
        ASSERT_EQ(F::PutVal(src[n], state), StatusOk);
        ASSERT_EQ(F::One(&y, state), StatusOk);
      }
      model.Push(src[n]);
      ASSERT_EQ(y, model.Output()) << "N " << shape.N << ", sample " << n;
      ASSERT_EQ(F::One(&again, state), StatusOk);  // One pushes nothing
      ASSERT_EQ(again, y);
      // The new, negative mu is set between the output and the update, so it already applies to
      // the update of step 50.
      if (n == 50) {
        mu = -777;
        ASSERT_EQ(F::SetMu(state, mu), StatusOk);
      }
      ASSERT_EQ(F::UpdateTaps(errors[n], state), StatusOk);
      model.Update(errors[n], mu);
    }
    std::vector<Tap> got(shape.N);
    ASSERT_EQ(F::GetTaps(state, got.data()), StatusOk);
    EXPECT_EQ(got, model.h);
    Tap* stored = nullptr;
    ASSERT_EQ(F::GetTapsPointer(state, &stored), StatusOk);
    // The state stores its taps in reverse, so the raw pointer shows the last tap first, while
    // GetTaps returns the caller's order.
    for (int k = 0; k < shape.N; ++k) EXPECT_EQ(stored[k], model.h[shape.N - 1 - k]);
    // GetDlyVal counts from the sample that stored tap 0 meets, and wraps to the oldest.
    for (int i = 0; i < L; ++i) {
      Sample x{};
      ASSERT_EQ(F::GetDlyVal(state, &x, i), StatusOk);
      // With N = 3, S = 2, L = 7, i = 0 gives age 4, i = 4 the newest sample, and i = 5 wraps to
      // age 6, the oldest.
      EXPECT_EQ(x, model.history[((shape.N - 1) * shape.S - i + L) % L]) << i;
    }
    ASSERT_EQ(F::Free(state), StatusOk);
  }
}

TYPED_TEST(SpacedLms, DelayLineTapsAndRefusals) {
  using F = TypeParam;
  using Sample = typename F::Sample;
  using Tap = typename F::Tap;
  const int N = 2, S = 3, U = 1, L = 7;
  const std::vector<Tap> taps = Noise<Tap>(N, 5);
  const std::vector<Sample> line = Noise<Sample>(L, 6), pushed = Noise<Sample>(L, 7);
  FIRLMSMRContext* state = nullptr;
  ASSERT_EQ(F::InitAlloc(&state, taps.data(), N, line.data(), 4, S, U, 1), StatusOk);
  std::vector<Sample> got(L);
  int index = -1;
  ASSERT_EQ(F::GetDlyLine(state, got.data(), &index), StatusOk);
  // The line comes back slot for slot with its index, not rotated into age order.
  EXPECT_EQ(got, line);
  EXPECT_EQ(index, 4);
  std::vector<Tap> gotTaps(N);
  ASSERT_EQ(F::GetTaps(state, gotTaps.data()), StatusOk);
  EXPECT_EQ(gotTaps, taps);

  // After L pushes the line holds them from the first index on.
  for (const Sample& x : pushed) ASSERT_EQ(F::PutVal(x, state), StatusOk);
  ASSERT_EQ(F::GetDlyLine(state, got.data(), &index), StatusOk);
  EXPECT_EQ(index, 4);
  for (int j = 0; j < L; ++j) EXPECT_EQ(got[(4 + j) % L], pushed[j]);
  Sample newest{};
  // Offset (N - 1)·S is age 0, the sample pushed last.
  ASSERT_EQ(F::GetDlyVal(state, &newest, (N - 1) * S), StatusOk);
  EXPECT_EQ(newest, pushed[L - 1]);

  // Bad indexes and factors change nothing.
  EXPECT_EQ(F::GetDlyVal(state, &newest, L), StatusBadArgument);
  EXPECT_EQ(F::GetDlyVal(state, &newest, -1), StatusBadArgument);
  // A valid index lies between 0 and L - 1, so both neighbours of that range are tried.
  for (const int bad : {-1, L}) EXPECT_EQ(F::SetDlyLine(state, line.data(), bad), StatusBadLength);
  ASSERT_EQ(F::GetDlyLine(state, got.data(), &index), StatusOk);
  EXPECT_EQ(index, 4);
  // A null line clears the samples, yet the index passed with it still takes effect.
  ASSERT_EQ(F::SetDlyLine(state, nullptr, 6), StatusOk);
  ASSERT_EQ(F::GetDlyLine(state, got.data(), &index), StatusOk);
  EXPECT_EQ(got, std::vector<Sample>(L));
  EXPECT_EQ(index, 6);
  ASSERT_EQ(F::SetTaps(state, nullptr), StatusOk);
  ASSERT_EQ(F::GetTaps(state, gotTaps.data()), StatusOk);
  EXPECT_EQ(gotTaps, std::vector<Tap>(N));

  FIRLMSMRContext* other = nullptr;
  const struct {
    int N, S, U, index;
  } bad[] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, -1, 0}, {65536, 65536, 1, 0}, {2, 2, 0, 4}, {2, 2, 0, -1}};
  for (const auto& b : bad) {
    EXPECT_EQ(F::InitAlloc(&other, nullptr, b.N, nullptr, b.index, b.S, b.U, 0), StatusBadLength)
        << b.N << " " << b.S << " " << b.U << " " << b.index;
  }
  EXPECT_EQ(F::InitAlloc(nullptr, nullptr, 1, nullptr, 0, 1, 0, 0), StatusNullPointer);
  // Taken while `state` is still allocated, so the count after the final Free must be one lower.
  const int blocks = core.liveBlocks;
  EXPECT_EQ(F::InitAlloc(&other, nullptr, 1 << 14, nullptr, 0, 1 << 15, 0, 0), StatusNoMemory);  // 2^31 samples
  // One tap at spacing 1 is a valid request, so the refusal here comes from the forced allocation
  // failure alone.
  FailAllocation(1);
  EXPECT_EQ(F::InitAlloc(&other, nullptr, 1, nullptr, 0, 1, 0, 0), StatusNoMemory);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(core.liveBlocks, blocks);

  Tap y{};
  Tap* pointer = nullptr;
  EXPECT_EQ(F::One(nullptr, state), StatusNullPointer);
  EXPECT_EQ(F::OneVal(Sample{}, nullptr, state), StatusNullPointer);
  EXPECT_EQ(F::One(&y, nullptr), StatusNullPointer);
  EXPECT_EQ(F::PutVal(Sample{}, nullptr), StatusNullPointer);
  EXPECT_EQ(F::UpdateTaps(Tap{}, nullptr), StatusNullPointer);
  EXPECT_EQ(F::SetMu(nullptr, 0), StatusNullPointer);
  EXPECT_EQ(F::GetTaps(state, nullptr), StatusNullPointer);
  EXPECT_EQ(F::GetTapsPointer(state, nullptr), StatusNullPointer);
  EXPECT_EQ(F::GetDlyLine(state, got.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(F::GetDlyVal(state, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(F::Free(nullptr), StatusNullPointer);

  // A state of the other combination, or of another family, is refused.
  UInt32 wrong[64] = {std::is_same_v<F, Real> ? 0x4C4D5343u : 0x4C4D5352u};
  auto* alien = reinterpret_cast<FIRLMSMRContext*>(wrong);
  EXPECT_EQ(F::One(&y, alien), StatusWrongContextKind);
  EXPECT_EQ(F::OneVal(Sample{}, &y, alien), StatusWrongContextKind);
  EXPECT_EQ(F::PutVal(Sample{}, alien), StatusWrongContextKind);
  EXPECT_EQ(F::UpdateTaps(Tap{}, alien), StatusWrongContextKind);
  EXPECT_EQ(F::SetMu(alien, 0), StatusWrongContextKind);
  EXPECT_EQ(F::SetTaps(alien, nullptr), StatusWrongContextKind);
  EXPECT_EQ(F::GetTaps(alien, gotTaps.data()), StatusWrongContextKind);
  EXPECT_EQ(F::GetTapsPointer(alien, &pointer), StatusWrongContextKind);
  EXPECT_EQ(F::SetDlyLine(alien, nullptr, 0), StatusWrongContextKind);
  EXPECT_EQ(F::GetDlyLine(alien, got.data(), &index), StatusWrongContextKind);
  EXPECT_EQ(F::GetDlyVal(alien, &newest, 0), StatusWrongContextKind);
  // The array lies on the stack, so Free has to refuse it before releasing anything.
  EXPECT_EQ(F::Free(alien), StatusWrongContextKind);
  // The refused calls must not have written behind the first word.
  EXPECT_EQ(std::count(wrong + 1, wrong + 64, 0u), 63);
  ASSERT_EQ(F::Free(state), StatusOk);
  EXPECT_EQ(core.liveBlocks, blocks - 1);
}

TEST(SpacedLmsReal, OnlyTheUpperHalfOfATapFiltersAndHalvesRoundUp) {
  // The upper halves of `low` are all 0, so nonzero samples still give 0. Those of `negative` are
  // all -1, so the output is the negated sum, -3093.
  const Int32 low[3] = {0, 65535, 12345}, negative[3] = {-65536, -1, -40000};
  const Int16 line[3] = {100, -7, 3000};
  FIRLMSMRContext* state = nullptr;
  // Starting from 1 shows that the zero output is really written.
  Int32 y = 1;
  ASSERT_EQ(vrksFIRLMSMRInitAlloc32s_16s(&state, low, 3, line, 0, 1, 0, 1), StatusOk);
  ASSERT_EQ(vrksFIRLMSMROne32s_16s(&y, state), StatusOk);
  EXPECT_EQ(y, 0);
  ASSERT_EQ(vrksFIRLMSMRSetTaps32s_16s(state, negative), StatusOk);
  ASSERT_EQ(vrksFIRLMSMROne32s_16s(&y, state), StatusOk);
  EXPECT_EQ(y, -(100 - 7 + 3000));
  vrksFIRLMSMRFree32s_16s(state);

  // e·mu = ±0x4000 gives g = 1 and g = 0; each stored tap then moves by g times its sample.
  const Int16 ones[1] = {1};
  const Int32 zero[1] = {0};
  // With mu = 1, -0x4001 + 0x4000 is -1, and shifting that right by 15 leaves -1. The sample is 1,
  // so the tap ends up equal to g.
  for (const auto& [error, change] : {std::pair{0x4000, 1}, {-0x4000, 0}, {0x4001, 1}, {-0x4001, -1}}) {
    ASSERT_EQ(vrksFIRLMSMRInitAlloc32s_16s(&state, zero, 1, ones, 0, 1, 0, 1), StatusOk);
    // Nothing has been pushed: with U = 0 the update uses the sample given at set-up.
    ASSERT_EQ(vrksFIRLMSMRUpdateTaps32s_16s(error, state), StatusOk);
    Int32 tap = 99;
    ASSERT_EQ(vrksFIRLMSMRGetTaps32s_16s(state, &tap), StatusOk);
    EXPECT_EQ(tap, change) << error;
    vrksFIRLMSMRFree32s_16s(state);
  }
}

TEST(SpacedLmsComplex, TheUpdateConjugatesTheSample) {
  const ComplexInt16 line[1] = {{0, 1}};
  const ComplexInt32 taps[1] = {{5, 7}};
  FIRLMSMRContext* state = nullptr;
  // With mu = 2^15 the error passes through unchanged: 40·32768 + 0x4000, shifted right by 15, is
  // 40.
  ASSERT_EQ(vrksFIRLMSMRInitAlloc32sc_16sc(&state, taps, 1, line, 0, 1, 0, 1 << 15), StatusOk);
  ASSERT_EQ(vrksFIRLMSMRUpdateTaps32sc_16sc({40, 0}, state), StatusOk);  // g = (40, 0)
  ComplexInt32 got{};
  ASSERT_EQ(vrksFIRLMSMRGetTaps32sc_16sc(state, &got), StatusOk);
  // The sample is i, its conjugate -i, so g adds -40 to the imaginary part and gives -33; without
  // the conjugate it would be 47.
  EXPECT_EQ(got, (ComplexInt32{5, 7 - 40}));
  vrksFIRLMSMRFree32sc_16sc(state);
}

}  // namespace
}  // namespace vrks::test

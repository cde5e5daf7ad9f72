/*
 * Checks the uniform and Gaussian random generators in their two forms: direct calls that read and
 * update a caller's seed, and contexts that hold the sequence between calls. Fixed seeds make the
 * results repeatable, so the tests compare exact values, compare split calls with one whole call,
 * and bound the mean and spread of 100,000 draws. Contexts are set up either in the caller's
 * memory or by an allocating Init, and using or freeing one through a function of another element
 * type must be refused.
 */
#include <numeric>

#include "support/support.h"

namespace vrks::test {
namespace {

// Both calls start from seed 0, so the integers can be traced to the Float64 draws: 0.000956 · 200
// - 100 = -99.8 gives -99 and 0.1302 · 200 - 100 = -73.97 gives -73. The fraction is dropped
// toward zero, not rounded.
TEST(RandUniform, DirectFormsGiveTheWorkedValues) {
  std::vector<Float64> dst(3);
  UInt32 seed = 0;
  ASSERT_EQ(vrksRandUniform_Direct_64f(dst.data(), 3, 0, 1, &seed), StatusOk);
  EXPECT_EQ(dst, (std::vector<Float64>{0.0009562335908405162, 0.13015933847054784, 0.21170626417733684}));
  std::vector<Int16> ints(5);
  seed = 0;
  ASSERT_EQ(vrksRandUniform_Direct_16s(ints.data(), 5, -100, 100, &seed), StatusOk);
  EXPECT_EQ(ints, (std::vector<Int16>{-99, -73, -57, -19, -29}));
}

/// Calls of 3 and 5 values continue the 8 values of one call; a new Init restarts them.
template <class T>
void ExpectOneSequence(StatusCode (*init)(RandUniformContext*, T, T, UInt32),
                       StatusCode (*generate)(T*, int, RandUniformContext*), T low, T high) {
  int size = 0;
  ASSERT_EQ(vrksRandUniformGetSize_8u(&size), StatusOk);
  ASSERT_EQ(size, 56);
  ASSERT_EQ(vrksRandUniformGetSize_16s(&size), StatusOk);
  ASSERT_EQ(size, 56);
  // The spare byte lets the context start at an odd address, so the functions must not rely on the
  // alignment of the caller's memory.
  std::vector<UInt8> memory(size + 1);
  auto* state = reinterpret_cast<RandUniformContext*>(memory.data() + 1);
  std::vector<T> whole(8), parts(8), many(100'000);
  ASSERT_EQ(init(state, low, high, 77), StatusOk);
  ASSERT_EQ(generate(whole.data(), 8, state), StatusOk);
  ASSERT_EQ(init(state, low, high, 77), StatusOk);
  ASSERT_EQ(generate(parts.data(), 3, state), StatusOk);
  ASSERT_EQ(generate(parts.data() + 3, 5, state), StatusOk);
  EXPECT_EQ(parts, whole);

  // These draws continue the context after the first eight values, without a new Init.
  ASSERT_EQ(generate(many.data(), Length(many), state), StatusOk);
  const auto [lowest, highest] = std::minmax_element(many.begin(), many.end());
  EXPECT_GE(*lowest, low);
  EXPECT_LE(*highest, high);
  // The long double start value makes the whole sum run in long double; an integer start would
  // accumulate in that integer type.
  const long double mean = std::accumulate(many.begin(), many.end(), 0.0L) / many.size();
  // The allowed error is 1% of the range, for example 2.4 around 130 for the bounds 10 and 250.
  // The standard error of 100,000 uniform draws is about 0.09% of the range, so the margin is
  // wide.
  EXPECT_NEAR(mean, (low + Float64(high)) / 2, (high - Float64(low)) * 0.01);
}

TEST(RandUniform, AContextContinuesOneSequenceWithinTheBounds) {
  ExpectOneSequence<UInt8>(vrksRandUniformInit_8u, vrksRandUniform_8u, 10, 250);
  ExpectOneSequence<Int16>(vrksRandUniformInit_16s, vrksRandUniform_16s, -32768, 32767);
  ExpectOneSequence<Float32>(vrksRandUniformInit_32f, vrksRandUniform_32f, -2, 5);
}

TEST(RandUniform, EqualBoundsGiveTheBoundAndDirectCallsLeaveANewSeed) {
  std::vector<Float32> dst(10);
  UInt32 seed = 5;
  ASSERT_EQ(vrksRandUniform_Direct_32f(dst.data(), 10, 3.5f, 3.5f, &seed), StatusOk);
  EXPECT_EQ(dst, std::vector<Float32>(10, 3.5f));
  // The seed advances even though every value equals the bound. The second call uses other bounds
  // with the same count and must leave the same seed, so the bounds play no part in how far it
  // moves.
  EXPECT_NE(seed, 5u);
  std::vector<Float32> again(10);
  UInt32 same = 5;
  ASSERT_EQ(vrksRandUniform_Direct_32f(again.data(), 10, 0, 1, &same), StatusOk);
  EXPECT_EQ(same, seed);
}

TEST(RandUniform, RefusesNullsLengthsAndOtherKinds) {
  RandUniformContext* state = nullptr;
  ASSERT_EQ(vrksRandUniformInitAlloc_16s(&state, 0, 1, 0), StatusOk);
  Int16 x[2];
  Float32 y[2];
  UInt8 z[2];
  UInt32 seed = 0;
  EXPECT_EQ(vrksRandUniform_32f(y, 2, state), StatusWrongContextKind);
  EXPECT_EQ(vrksRandUniform_8u(z, 2, state), StatusWrongContextKind);
  // A refused free must leave the context alive, since the calls below go on using it and release
  // it through the matching function.
  EXPECT_EQ(vrksRandUniformFree_32f(state), StatusWrongContextKind);
  EXPECT_EQ(vrksRandUniform_16s(x, 0, state), StatusBadLength);
  ExpectRefusesNulls(vrksRandUniform_16s, x, 2, state);
  ExpectRefusesNulls(vrksRandUniform_Direct_16s, x, 2, 0, 1, &seed);
  EXPECT_EQ(vrksRandUniform_Direct_64f(reinterpret_cast<Float64*>(x), -1, 0, 1, &seed), StatusBadLength);
  EXPECT_EQ(vrksRandUniformFree_16s(state), StatusOk);
  EXPECT_EQ(vrksRandUniformFree_16s(nullptr), StatusNullPointer);
  EXPECT_EQ(vrksRandUniformInit_8u(nullptr, 0, 1, 0), StatusNullPointer);
  EXPECT_EQ(vrksRandUniformInitAlloc_32f(nullptr, 0, 1, 0), StatusNullPointer);
  EXPECT_EQ(vrksRandUniformGetSize_32f(nullptr), StatusNullPointer);
  FailAllocation(1);
  // The pointer still holds the address freed above. Clearing it first lets the check after the
  // failed allocation show that no pointer was stored.
  state = nullptr;
  EXPECT_EQ(vrksRandUniformInitAlloc_8u(&state, 0, 1, 0), StatusNoMemory);
  EXPECT_EQ(state, nullptr);
  // Only one allocation was told to fail, so the same call is expected to succeed now.
  ASSERT_EQ(vrksRandUniformInitAlloc_8u(&state, 0, 1, 0), StatusOk);
  EXPECT_EQ(vrksRandUniformFree_16s(state), StatusWrongContextKind);
  EXPECT_EQ(vrksRandUniformFree_8u(state), StatusOk);
}

TEST(RandGauss, DirectAndContextFormsGiveTheWorkedValues) {
  const std::vector<Float64> expected = {-0.44898426055482143, -1.3368521445719597, 1.290918919568431,
                                         -0.7880173491603035};
  std::vector<Float64> dst(4);
  UInt32 seed = 0;
  ASSERT_EQ(vrksRandGauss_Direct_64f(dst.data(), 4, 0, 1, &seed), StatusOk);
  EXPECT_EQ(dst, expected);

  std::vector<Float32> single(4);
  // 72 bytes is the size reported for a Float32 context. The Int16 context set up here later needs
  // only 64, so it can reuse the same memory.
  UInt8 memory[72];
  auto* state = reinterpret_cast<RandGaussContext*>(memory);
  ASSERT_EQ(vrksRandGaussInit_32f(state, 0, 1, 0), StatusOk);
  ASSERT_EQ(vrksRandGauss_32f(single.data(), 4, state), StatusOk);
  // The Float32 form must give the Float64 value rounded once, so the comparison is exact.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(single[i], Float32(expected[i])) << i;
  std::vector<Float32> direct(4);
  seed = 0;
  ASSERT_EQ(vrksRandGauss_Direct_32f(direct.data(), 4, 0, 1, &seed), StatusOk);
  EXPECT_EQ(direct, single);

  // The allocated Int16 context draws what one in the caller's memory does.
  RandGaussContext* allocated = nullptr;
  ASSERT_EQ(vrksRandGaussInitAlloc_16s(&allocated, 100, 30, 5), StatusOk);
  ASSERT_EQ(vrksRandGaussInit_16s(state, 100, 30, 5), StatusOk);
  std::vector<Int16> fromAllocated(16), fromCaller(16);
  ASSERT_EQ(vrksRandGauss_16s(fromAllocated.data(), 16, allocated), StatusOk);
  ASSERT_EQ(vrksRandGauss_16s(fromCaller.data(), 16, state), StatusOk);
  EXPECT_EQ(fromAllocated, fromCaller);
  EXPECT_EQ(vrksRandGaussFree_16s(allocated), StatusOk);
}

TEST(RandGauss, AContextHoldsTheSecondValueOfAPairOver) {
  int size = 0;
  ASSERT_EQ(vrksRandGaussGetSize_16s(&size), StatusOk);
  EXPECT_EQ(size, 64);
  ASSERT_EQ(vrksRandGaussGetSize_8u(&size), StatusOk);
  EXPECT_EQ(size, 64);
  ASSERT_EQ(vrksRandGaussGetSize_32f(&size), StatusOk);
  EXPECT_EQ(size, 72);

  // Here size holds the Float32 answer, the last one asked for; the 64 bytes of the integer kinds
  // would be too few. The extra byte again gives an odd address.
  std::vector<UInt8> memory(size + 1);
  auto* state = reinterpret_cast<RandGaussContext*>(memory.data() + 1);
  std::vector<Float32> whole(9), parts(9);
  ASSERT_EQ(vrksRandGaussInit_32f(state, 10, 2, 99), StatusOk);
  ASSERT_EQ(vrksRandGauss_32f(whole.data(), 9, state), StatusOk);
  ASSERT_EQ(vrksRandGaussInit_32f(state, 10, 2, 99), StatusOk);
  // The calls start at 0, 1, 2 and 5. Those at 1 and 5 begin with the second value of a pair,
  // which the context must have kept from the call before.
  for (const auto& [first, count] : {std::pair{0, 1}, {1, 1}, {2, 3}, {5, 4}}) {
    ASSERT_EQ(vrksRandGauss_32f(parts.data() + first, count, state), StatusOk);
  }
  EXPECT_EQ(parts, whole);

  std::vector<Float32> many(100'000);
  ASSERT_EQ(vrksRandGauss_32f(many.data(), Length(many), state), StatusOk);
  long double sum = 0, squares = 0;
  // The squares are taken around the requested mean of 10, not the mean of the sample, so a
  // shifted mean would show up in the deviation as well.
  for (const Float32 v : many) sum += v, squares += (v - 10.0L) * (v - 10.0L);
  // The standard error of the mean is 2 / √100000, about 0.006, so 0.03 leaves room for nearly
  // five of them.
  EXPECT_NEAR(sum / many.size(), 10, 0.03);
  EXPECT_NEAR(std::sqrt(squares / many.size()), 2, 0.03);
}

// The seed left behind shows how many pairs were drawn: three values need two pairs, while four
// values draw a third pair as five do. Code that chains direct calls by their seed depends on this
// count.
TEST(RandGauss, AnEvenDirectCountDrawsASparePair) {
  std::vector<Float64> dst(5);
  UInt32 three = 7, four = 7, five = 7;
  ASSERT_EQ(vrksRandGauss_Direct_64f(dst.data(), 3, 0, 1, &three), StatusOk);
  ASSERT_EQ(vrksRandGauss_Direct_64f(dst.data(), 4, 0, 1, &four), StatusOk);
  ASSERT_EQ(vrksRandGauss_Direct_64f(dst.data(), 5, 0, 1, &five), StatusOk);
  EXPECT_EQ(four, five);
  EXPECT_NE(three, four);
}

TEST(RandGauss, IntegersSaturateAndAZeroDeviationGivesTheMean) {
  std::vector<Int16> ints(1000);
  UInt32 seed = 3;
  ASSERT_EQ(vrksRandGauss_Direct_16s(ints.data(), 1000, 32767, 30000, &seed), StatusOk);
  EXPECT_EQ(*std::max_element(ints.begin(), ints.end()), 32767);
  // With the mean at the upper bound, about half of the 1000 values would lie above it and must be
  // held at 32767.
  EXPECT_GT(std::count(ints.begin(), ints.end(), 32767), 300);
  UInt8 memory[64];
  auto* state = reinterpret_cast<RandGaussContext*>(memory);
  std::vector<UInt8> bytes(1000);
  ASSERT_EQ(vrksRandGaussInit_8u(state, 0, 100, 3), StatusOk);
  ASSERT_EQ(vrksRandGauss_8u(bytes.data(), 1000, state), StatusOk);
  // With a mean of 0, about half of the draws are negative and become 0 in UInt8, joined by the
  // small positive ones.
  EXPECT_GT(std::count(bytes.begin(), bytes.end(), 0), 400);
  ASSERT_EQ(vrksRandGaussInit_16s(state, -7, 0, 3), StatusOk);
  ASSERT_EQ(vrksRandGauss_16s(ints.data(), 1000, state), StatusOk);
  EXPECT_EQ(ints, std::vector<Int16>(1000, -7));
}

TEST(RandGauss, RefusesNullsLengthsAndOtherKinds) {
  RandGaussContext* state = nullptr;
  ASSERT_EQ(vrksRandGaussInitAlloc_8u(&state, 0, 1, 0), StatusOk);
  UInt8 x[2];
  Int16 y[2];
  UInt32 seed = 0;
  // The context was made for UInt8, so the Int16 calls must refuse it; the UInt8 free further down
  // still has to succeed.
  EXPECT_EQ(vrksRandGauss_16s(y, 2, state), StatusWrongContextKind);
  EXPECT_EQ(vrksRandGaussFree_16s(state), StatusWrongContextKind);
  EXPECT_EQ(vrksRandGauss_8u(x, 0, state), StatusBadLength);
  ExpectRefusesNulls(vrksRandGauss_8u, x, 2, state);
  ExpectRefusesNulls(vrksRandGauss_Direct_16s, y, 2, 0, 1, &seed);
  EXPECT_EQ(vrksRandGaussFree_8u(state), StatusOk);
  EXPECT_EQ(vrksRandGaussFree_32f(nullptr), StatusNullPointer);
  EXPECT_EQ(vrksRandGaussInit_16s(nullptr, 0, 1, 0), StatusNullPointer);
  EXPECT_EQ(vrksRandGaussGetSize_8u(nullptr), StatusNullPointer);
  FailAllocation(1);
  state = nullptr;
  EXPECT_EQ(vrksRandGaussInitAlloc_32f(&state, 0, 1, 0), StatusNoMemory);
  EXPECT_EQ(state, nullptr);
}

}  // namespace
}  // namespace vrks::test

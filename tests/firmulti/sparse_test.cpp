/*
 * Checks the sparse FIR and IIR filters against a slow model that evaluates their sums one sample
 * at a time. Each filter test queries a state size, has Init build the state in a deliberately
 * misaligned buffer, then runs the input in blocks of several lengths. The state carries the
 * history from block to block, so the cuts must not change the output. The definition tests
 * compare through SameBits, so the model's order of summation and its rounding matter as much as
 * its formula. The last test covers sizes, refused arguments and which status wins when several
 * are wrong.
 */
#include "support/support.h"

namespace vrks::test {
namespace {

/// A buffer of exactly the queried size, starting one byte past an aligned address, so that Init must round it up.
struct Buffer {
  std::vector<UInt8> bytes;
  // The extra byte makes up for the one that Get skips, so exactly `size` bytes follow the
  // returned address.
  explicit Buffer(int size) : bytes(size_t(size) + 1) {}
  UInt8* Get() { return bytes.data() + 1; }
};

/// The filter by its definition, on a history of inputs and outputs indexed by time (negative: the given lines).
struct Model {
  // a[m] weights the input p[m] samples back, and b[m] the output q[m] samples back. Positions
  // ascend, so the last of each list is its order.
  std::vector<Float32> a, b;
  std::vector<Int32> p, q;
  std::vector<Float64> x, y;  // x[t + offset], y[t + offset]
  int offset = 0;

  // `line` holds the q1 latest inputs, newest first, then the q2 latest outputs, newest first; an
  // empty one means zeros. With p = {2, 4} and q = {1, 2, 3, 11}, offset is 11, line[0] goes to
  // x[10] and line[4] to y[10]. `positions` must not be empty, but `delays` may be, which leaves a
  // plain FIR.
  Model(std::vector<Float32> forward, std::vector<Int32> positions, std::vector<Float32> back,
        std::vector<Int32> delays, const std::vector<Float32>& line)
      : a(std::move(forward)), b(std::move(back)), p(std::move(positions)), q(std::move(delays)) {
    const int q1 = p.back(), q2 = q.empty() ? 0 : q.back();
    offset = std::max(q1, q2);
    // Both histories get the longer length so that one index t serves both. The extra old entries
    // of the shorter one stay zero and are not read.
    x.assign(offset, 0);
    y.assign(offset, 0);
    for (int i = 0; i < q1; ++i) x[offset - 1 - i] = line.empty() ? 0 : line[i];
    for (int i = 0; i < q2; ++i) y[offset - 1 - i] = line.empty() ? 0 : line[q1 + i];
  }

  Float32 Step(Float32 input) {
    // Taken before the push, t is the index of the new sample. The input must be stored before the
    // sum, because position 0 reads x[t], while y[t] does not exist until the end, so delays must
    // be at least 1.
    const int t = int(x.size());
    x.push_back(input);
    Float32 sum = 0;
    // The forward sum runs from the last tap to the first and is rounded to Float32 after each
    // one. Another order or a wider sum could change the last bits.
    for (int m = int(a.size()) - 1; m >= 0; --m) sum = Float32(sum + Float64(a[m]) * x[t - p[m]]);
    // The feedback part is summed in Float64 and rounded once. The history keeps that rounded
    // value, so later outputs build on what the caller received.
    Float64 out = sum;
    for (int m = int(b.size()) - 1; m >= 0; --m) out += Float64(b[m]) * y[t - q[m]];
    y.push_back(Float32(out));
    return Float32(out);
  }
};

/// Runs `filter` over `src` in blocks of the given lengths, cycling through them.
template <class Filter>
std::vector<Float32> RunBlocks(Filter filter, const std::vector<Float32>& src, const std::vector<int>& cuts) {
  std::vector<Float32> dst(src.size());
  size_t at = 0;
  for (size_t c = 0; at < src.size(); ++c) {
    // The last block is clipped to what is left: 300 samples cut by {19, 21, 3} end with 19, 21
    // and 2. Cuts must be positive, or the loop would not advance.
    const int len = std::min(cuts[c % cuts.size()], int(src.size() - at));
    // EXPECT rather than ASSERT, since ASSERT returns without a value and so cannot be used in a
    // function that returns a vector.
    EXPECT_EQ(filter(src.data() + at, dst.data() + at, len), StatusOk);
    at += size_t(len);
  }
  return dst;
}

TEST(SparseFir, WorkedExampleInAnyBlocks) {
  // These taps mean y[n] = x[n] + 0.5 x[n - 3], so an impulse comes back at once and, halved,
  // three samples later.
  const Float32 taps[] = {1, 0.5f};
  const Int32 positions[] = {0, 3};
  int size = 0;
  ASSERT_EQ(vrksFIRSparseGetStateSize_32f(2, 3, &size), StatusOk);
  // Blocks of one or two samples are shorter than the order 3, so the echo arrives only if the
  // state remembers the impulse across several calls.
  for (const std::vector<int>& cuts : {std::vector<int>{5}, {2, 2, 1}, {1}}) {
    // A new buffer and Init for each cut restart the history from zero.
    Buffer buffer(size);
    FIRSparseState* state = nullptr;
    ASSERT_EQ(vrksFIRSparseInit_32f(&state, taps, positions, 2, nullptr, buffer.Get()), StatusOk);
    const auto filter = [&](const Float32* s, Float32* d, int n) { return vrksFIRSparse_32f(s, d, n, state); };
    EXPECT_EQ(RunBlocks(filter, {1, 0, 0, 0, 0}, cuts), (std::vector<Float32>{1, 0, 0, 0.5f, 0}));
  }
}

TEST(SparseFir, FollowsTheDefinitionHoweverCut) {
  // The layouts cover order 0, a single delayed tap, gaps, a first position above 0, and a dense
  // run followed by a distant tap.
  const std::vector<std::vector<Int32>> layouts = {{0}, {4}, {0, 2, 7, 20}, {3, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 40}};
  for (const std::vector<Int32>& positions : layouts) {
    const int count = Length(positions), order = positions.back();
    const std::vector<Float32> taps = Noise<Float32>(count, 1), line = Noise<Float32>(order, 2);
    const std::vector<Float32> src = Noise<Float32>(300, 3);
    Model model(taps, positions, {}, {}, line);
    std::vector<Float32> expected;
    for (const Float32 v : src) expected.push_back(model.Step(v));

    int size = 0;
    // The query refuses an order of 0, so the layout {0} asks for 1.
    ASSERT_EQ(vrksFIRSparseGetStateSize_32f(count, std::max(order, 1), &size), StatusOk);
    // Block lengths are chosen around the order, to fall on both sides of it: order 4 gives {3, 5,
    // 3} and {11, 1, 5}.
    for (const std::vector<int>& cuts :
         {std::vector<int>{300}, {1}, {std::max(order - 1, 1), order + 1, 3}, {order + 7, 1, order + 1}}) {
      Buffer buffer(size);
      FIRSparseState* state = nullptr;
      ASSERT_EQ(vrksFIRSparseInit_32f(&state, taps.data(), positions.data(), count, line.data(), buffer.Get()),
                StatusOk);
      // At least one element keeps data() usable when the order is 0, as the call refuses a null
      // destination. The vector is then cut to the order for the comparison.
      std::vector<Float32> got(std::max(order, 1));
      ASSERT_EQ(vrksFIRSparseGetDlyLine_32f(state, got.data()), StatusOk);
      got.resize(order);
      EXPECT_EQ(got, line);
      const auto filter = [&](const Float32* s, Float32* d, int n) { return vrksFIRSparse_32f(s, d, n, state); };
      EXPECT_TRUE(SameBits(RunBlocks(filter, src, cuts), expected)) << "order " << order << ", first cut " << cuts[0];
      // After the whole run the delay line must hold the last `order` inputs, newest first,
      // however the input was cut. This works because no order exceeds the 300 samples.
      got.resize(std::max(order, 1));
      ASSERT_EQ(vrksFIRSparseGetDlyLine_32f(state, got.data()), StatusOk);
      got.resize(order);
      EXPECT_EQ(got, std::vector<Float32>(src.rbegin(), src.rbegin() + order));
    }
  }
}

TEST(SparseFir, SetDlyLine) {
  const Float32 taps[] = {2, 3};
  const Int32 positions[] = {1, 2};
  // Newest first: 5 is the input one sample back and 7 the one two back. So the first output is 2
  // * 5 + 3 * 7 = 31 and the second 2 * 1 + 3 * 5 = 17.
  const std::vector<Float32> line = {5, 7};
  int size = 0;
  ASSERT_EQ(vrksFIRSparseGetStateSize_32f(2, 2, &size), StatusOk);
  Buffer buffer(size);
  FIRSparseState* state = nullptr;
  ASSERT_EQ(vrksFIRSparseInit_32f(&state, taps, positions, 2, nullptr, buffer.Get()), StatusOk);
  ASSERT_EQ(vrksFIRSparseSetDlyLine_32f(state, line.data()), StatusOk);
  std::vector<Float32> got(2), dst(2);
  ASSERT_EQ(vrksFIRSparseGetDlyLine_32f(state, got.data()), StatusOk);
  EXPECT_EQ(got, line);
  const Float32 src[2] = {1, 1};
  ASSERT_EQ(vrksFIRSparse_32f(src, dst.data(), 2, state), StatusOk);
  EXPECT_EQ(dst, (std::vector<Float32>{2 * 5 + 3 * 7, 2 * 1 + 3 * 5}));
  // A null line clears the history. The two filtered samples left ones in it, so the zeros read
  // back can only come from this call.
  ASSERT_EQ(vrksFIRSparseSetDlyLine_32f(state, nullptr), StatusOk);
  ASSERT_EQ(vrksFIRSparseGetDlyLine_32f(state, got.data()), StatusOk);
  EXPECT_EQ(got, std::vector<Float32>(2, 0));
}

TEST(SparseIir, WorkedImpulseInAnyBlocks) {
  // One array holds the forward taps and then the back taps, and positions follow the same layout.
  // Here y[n] = x[n] + 0.5 y[n - 1], so an impulse halves at every step.
  const Float32 taps[] = {1, 0.5f};
  const Int32 positions[] = {0, 1};
  int size = 0;
  ASSERT_EQ(vrksIIRSparseGetStateSize_32f(1, 1, 0, 1, &size), StatusOk);
  for (const std::vector<int>& cuts : {std::vector<int>{4}, {1}, {3, 1}}) {
    Buffer buffer(size);
    IIRSparseState* state = nullptr;
    ASSERT_EQ(vrksIIRSparseInit_32f(&state, taps, positions, 1, 1, nullptr, buffer.Get()), StatusOk);
    const auto filter = [&](const Float32* s, Float32* d, int n) { return vrksIIRSparse_32f(s, d, n, state); };
    EXPECT_EQ(RunBlocks(filter, {1, 0, 0, 0}, cuts), (std::vector<Float32>{1, 0.5f, 0.25f, 0.125f}));
  }
}

TEST(SparseIir, FollowsTheDefinitionHoweverCut) {
  struct Layout {
    std::vector<Int32> p, q;
  };
  // Either order may be the larger one, and the first layout has no input history at all.
  const Layout layouts[] = {{{0}, {1}}, {{0, 3, 9}, {2, 5}}, {{2, 4}, {1, 2, 3, 11}}, {{0, 1, 30}, {4}}};
  for (const Layout& layout : layouts) {
    const int count1 = Length(layout.p), count2 = Length(layout.q);
    const int order1 = layout.p.back(), order2 = layout.q.back();
    const std::vector<Float32> forward = Noise<Float32>(count1, 4), line = Noise<Float32>(order1 + order2, 5);
    std::vector<Float32> back = Noise<Float32>(count2, 6);
    // Dividing by twice the count keeps the sum of the magnitudes within half the largest one
    // drawn; four back taps are each divided by 8.
    for (Float32& v : back) v /= Float32(2 * count2);  // stable
    const std::vector<Float32> src = Noise<Float32>(250, 7);
    Model model(forward, layout.p, back, layout.q, line);
    std::vector<Float32> expected;
    for (const Float32 v : src) expected.push_back(model.Step(v));

    std::vector<Float32> taps = forward;
    taps.insert(taps.end(), back.begin(), back.end());
    std::vector<Int32> positions = layout.p;
    positions.insert(positions.end(), layout.q.begin(), layout.q.end());
    int size = 0;
    ASSERT_EQ(vrksIIRSparseGetStateSize_32f(count1, count2, order1, order2, &size), StatusOk);
    // One less than the smaller order, but at least 1. Orders 9 and 5 give blocks of 4, 5, 6 and
    // 10; orders 0 and 1 would give -1 without the lower bound.
    const int shortest = std::max(1, std::min(order1, order2) - 1);
    for (const std::vector<int>& cuts : {std::vector<int>{250}, {1}, {shortest, order2, order2 + 1, order1 + 1}}) {
      Buffer buffer(size);
      IIRSparseState* state = nullptr;
      ASSERT_EQ(vrksIIRSparseInit_32f(&state, taps.data(), positions.data(), count1, count2, line.data(), buffer.Get()),
                StatusOk);
      const auto filter = [&](const Float32* s, Float32* d, int n) { return vrksIIRSparse_32f(s, d, n, state); };
      EXPECT_TRUE(SameBits(RunBlocks(filter, src, cuts), expected)) << "orders " << order1 << ", " << order2;
    }
  }
}

TEST(Sparse, SizesAndRefusals) {
  int size = -1;
  // The size rules, and sizes beyond 2^31 - 1.
  ASSERT_EQ(vrksFIRSparseGetStateSize_32f(3, 5, &size), StatusOk);
  EXPECT_EQ(size, 48 + 2 * 16 + 32 + 48 + 16);
  // The size query accepts zero back taps, although Init refuses them further down.
  ASSERT_EQ(vrksIIRSparseGetStateSize_32f(5, 0, 3, 0, &size), StatusOk);
  EXPECT_EQ(size, 2 * 32 + 48 + 32 + 16);
  ASSERT_EQ(vrksIIRSparseGetStateSize_32f(1, 2, 0, 4, &size), StatusOk);
  EXPECT_EQ(size, 2 * 32 + 48 + 48 + 16);
  // The marker shows that a refused query leaves the caller's size alone.
  size = -1;
  // 2^29 Float32 values take 2^31 bytes, one more than an int can hold. In the IIR case below,
  // each order fits by itself and only their sum reaches that size.
  EXPECT_EQ(vrksFIRSparseGetStateSize_32f(2, 1 << 29, &size), StatusNoMemory);
  EXPECT_EQ(vrksIIRSparseGetStateSize_32f(1, 1, 1 << 28, 1 << 28, &size), StatusNoMemory);
  EXPECT_EQ(vrksFIRSparseGetStateSize_32f(INT_MAX, 1, &size), StatusNoMemory);
  EXPECT_EQ(size, -1);

  EXPECT_EQ(vrksFIRSparseGetStateSize_32f(1, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(vrksFIRSparseGetStateSize_32f(0, 1, &size), StatusTapsLengthBelowOne);
  EXPECT_EQ(vrksFIRSparseGetStateSize_32f(1, 0, &size), StatusTapsLengthBelowOne);
  EXPECT_EQ(vrksIIRSparseGetStateSize_32f(1, 1, 1, 1, nullptr), StatusNullPointer);
  // Both the count 0 and the order -1 are wrong here, and the count is reported.
  EXPECT_EQ(vrksIIRSparseGetStateSize_32f(0, 1, -1, 1, &size), StatusIIROrderBelowOne);
  EXPECT_EQ(vrksIIRSparseGetStateSize_32f(1, -1, 1, 1, &size), StatusIIROrderBelowOne);
  EXPECT_EQ(vrksIIRSparseGetStateSize_32f(1, 1, -1, 1, &size), StatusBadSparsePositions);
  EXPECT_EQ(vrksIIRSparseGetStateSize_32f(1, 1, 1, -1, &size), StatusBadSparsePositions);

  // The two contexts get separate memory because both are still needed for the filter calls at the
  // end.
  alignas(16) UInt8 memory[1024] = {}, memory2[1024] = {};
  const Float32 taps[4] = {1, 1, 1, 1};
  FIRSparseState* fir = nullptr;
  IIRSparseState* iir = nullptr;
  const struct {
    std::vector<Int32> positions;
    // Positions must be non-negative and strictly ascending. The accepted case comes last, so that
    // `fir` is left with a context.
    StatusCode status;
  } firCases[] = {{{-1, 2}, StatusBadSparsePositions},
                  {{2, 2}, StatusBadSparsePositions},
                  {{3, 1}, StatusBadSparsePositions},
                  {{0, 1}, StatusOk}};
  for (const auto& c : firCases) {
    EXPECT_EQ(vrksFIRSparseInit_32f(&fir, taps, c.positions.data(), 2, nullptr, memory), c.status);
  }
  const Int32 positions[4] = {0, 1, 2, 3};
  EXPECT_EQ(vrksFIRSparseInit_32f(&fir, taps, positions, 0, nullptr, memory), StatusTapsLengthBelowOne);
  EXPECT_EQ(vrksFIRSparseInit_32f(nullptr, taps, positions, 2, nullptr, memory), StatusNullPointer);
  EXPECT_EQ(vrksFIRSparseInit_32f(&fir, nullptr, positions, 2, nullptr, memory), StatusNullPointer);
  EXPECT_EQ(vrksFIRSparseInit_32f(&fir, taps, nullptr, 2, nullptr, memory), StatusNullPointer);
  EXPECT_EQ(vrksFIRSparseInit_32f(&fir, taps, positions, 2, nullptr, nullptr), StatusNullPointer);

  const struct {
    std::vector<Int32> positions;
    // The first two positions are forward, the last two back, and each pair must ascend by itself:
    // in {0, 2, 1, 3} the 1 may follow the 2. A back delay of 0 is refused, as an output cannot
    // depend on itself.
    StatusCode status;
  } iirCases[] = {{{0, 2, 0, 3}, StatusBadSparsePositions},  {{0, 2, 2, 2}, StatusBadSparsePositions},
                  {{-1, 2, 1, 3}, StatusBadSparsePositions}, {{2, 2, 1, 3}, StatusBadSparsePositions},
                  {{0, 2, -1, 3}, StatusBadSparsePositions}, {{0, 2, 1, 3}, StatusOk}};
  for (const auto& c : iirCases) {
    EXPECT_EQ(vrksIIRSparseInit_32f(&iir, taps, c.positions.data(), 2, 2, nullptr, memory2), c.status);
  }
  EXPECT_EQ(vrksIIRSparseInit_32f(&iir, taps, positions, 0, 2, nullptr, memory2), StatusIIROrderBelowOne);
  EXPECT_EQ(vrksIIRSparseInit_32f(&iir, taps, positions, 2, 0, nullptr, memory2), StatusIIROrderBelowOne);
  EXPECT_EQ(vrksIIRSparseInit_32f(nullptr, taps, positions, 2, 2, nullptr, memory2), StatusNullPointer);
  EXPECT_EQ(vrksIIRSparseInit_32f(&iir, nullptr, positions, 2, 2, nullptr, memory2), StatusNullPointer);
  EXPECT_EQ(vrksIIRSparseInit_32f(&iir, taps, nullptr, 2, 2, nullptr, memory2), StatusNullPointer);
  EXPECT_EQ(vrksIIRSparseInit_32f(&iir, taps, positions, 2, 2, nullptr, nullptr), StatusNullPointer);

  Float32 x[2] = {}, y[2] = {};
  ExpectRefusesNulls(vrksFIRSparse_32f, x, y, 2, fir);
  ExpectRefusesNulls(vrksIIRSparse_32f, x, y, 2, iir);
  EXPECT_EQ(vrksFIRSparse_32f(x, y, 0, fir), StatusBadLength);
  EXPECT_EQ(vrksIIRSparse_32f(x, y, 0, iir), StatusBadLength);
  ExpectRefusesNulls(vrksFIRSparseGetDlyLine_32f, fir, y);
  // Only the state is tried as null here, because a null line is a valid request to clear the
  // history.
  EXPECT_EQ(vrksFIRSparseSetDlyLine_32f(nullptr, x), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

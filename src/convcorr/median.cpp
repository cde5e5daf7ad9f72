// Median filters: windows up to 15 by comparisons across outputs, larger ones by a sorted copy of the window that one
// removal and one insertion keep up to date.
#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "common/simd.h"
#include "vrks/convcorr.h"

namespace vrks {
namespace {

/// The order of the sorted window: the usual one, with every NaN above every number.
template <class T>
bool Below(T a, T b) {
  if constexpr (std::floating_point<T>) {
    if (a != a) return false;
    if (b != b) return true;
  }
  return a < b;
}

/// The same with every comparison made, so that a count of them takes no branch.
template <class T>
bool BelowAtOnce(T a, T b) {
  if constexpr (std::floating_point<T>) {
    return (a == a) & ((b != b) | (a < b));
  } else {
    return a < b;
  }
}

template <class T>
T Median3(T a, T b, T c) {
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

/// Exact for any five values, ties included.
template <class T>
T Median5(T r0, T r1, T r2, T r3, T r4) {
  return Median3(std::max(std::min(r0, r1), std::min(r2, r3)), std::min(std::max(r0, r1), std::max(r2, r3)), r4);
}

/// w[k] = x[clamp(from + k, 0, len - 1)] for from + k < to: the edge rule, with the values inside the vector copied as
/// a block, which later whole-register loads of w read at full speed.
template <class T>
void FillWindow(T* w, const T* x, Int64 from, Int64 to, Int64 len) {
  Int64 i = from;
  for (; i < to && i < 0; ++i) *w++ = x[0];
  const Int64 inside = std::min(to, len) - i;
  if (inside > 0) {
    Copy(x + i, w, size_t(inside));
    w += inside;
    i += inside;
  }
  for (; i < to; ++i) *w++ = x[len - 1];
}

/// Runs `kernel(window, count, out)` over chunks of up to Chunk outputs of x, where out[k] must become the median of
/// window[k] ... window[k + 2·Half], from the values of src, which is x or lies apart from it. Each chunk's window is
/// a copy of the values it needs, taken before the chunk is written, so the kernels have no edge tests and no
/// dependence between outputs; where src is not x and holds the whole window, it is src itself. It holds the values of
/// a whole chunk and Extra more under the edge rule, also where fewer outputs remain, so that a kernel may compute
/// outputs past the end without reading past the window.
template <int Half, int Chunk, int Extra, class T, class Kernel>
void MedianChunks(const T* src, T* x, int len, Kernel kernel) {
  T window[Chunk + 2 * Half + Extra];
  // The first 2·Half values of a chunk's window are originals that the chunk before may have overwritten: they are
  // carried.
  FillWindow(window, src, 1 - Half, 1 + Half, len);
  for (int first = 1; first < len - 1; first += Chunk) {
    const int count = std::min(Chunk, len - 1 - first);
    const T* w = window;
    if (src != x && first >= Half && Int64{first} + Chunk + Half + Extra <= len) {
      w = src + (first - Half);
    } else {
      FillWindow(window + 2 * Half, src, Int64{first} + Half, Int64{first} + Chunk + Half + Extra, len);
    }
    kernel(w, count, x + first);
    for (int k = 0; k < 2 * Half; ++k) window[k] = w[count + k];
  }
}

/// Windows of 3 and 5: each chunk of outputs is computed from a copy of the values it needs, taken before the chunk is
/// written, so the loop over outputs has no edge tests and no dependence between outputs.
template <int Half, class T>
void MedianSmall(T* x, int len) {
  constexpr int Chunk = 256;
  T window[Chunk + 2 * Half];
  // The first 2·Half values of a chunk's window are originals that the chunk before has overwritten: they are carried.
  FillWindow(window, x, 1 - Half, 1 + Half, len);
  for (int first = 1; first < len - 1; first += Chunk) {
    const int count = std::min(Chunk, len - 1 - first);
    FillWindow(window + 2 * Half, x, Int64{first} + Half, Int64{first} + count + Half, len);
    for (int k = 0; k < count; ++k) {
      if constexpr (Half == 1) {
        x[first + k] = Median3(window[k], window[k + 1], window[k + 2]);
      } else {
        x[first + k] = Median5(window[k], window[k + 1], window[k + 3], window[k + 4], window[k + 2]);
      }
    }
    for (int k = 0; k < 2 * Half; ++k) window[k] = window[count + k];
  }
}

// Windows of 7 to 15 by quads of neighbouring outputs in a lane: outputs k ... k + 3 share the 2·Half - 2 values from
// k + 3 on, of which only the four middle ones can become one of their medians. Those values are blocks of four and
// at most one pair; each block is sorted once, when it first comes in, and kept for the quads that follow. The middle
// four of the merged blocks, with the two values that each pair of outputs shares beyond them and the one value that
// each output has alone, give the medians. At a window of 15, and of 13 where a register holds at most 8 lanes, two
// neighbouring quads form a group, which merges the values that both share once. The network is built at compile
// time, pruned to the comparisons that reach what is needed, and given registers as a compiler would.

/// One step of a network: register `low` takes input `input`, or registers `low` and `high` take the smaller and the
/// larger of registers a and b (either may be -1: not needed).
struct NetworkStep {
  int input = -1;
  int a = 0, b = 0, low = -1, high = -1;
};

struct Network {
  NetworkStep steps[256] = {};
  int count = 0, registers = 0;
  int outputs[16] = {};     ///< the registers of the outputs, in order
  int madeAt[16] = {};      ///< the step that makes each output
  int madeBy[256][2] = {};  ///< the outputs that each step makes, -1 past the last
};

/// Comparisons of values, each value written once. Low and High stand for values known to lie below and above all
/// others, whose comparisons need no step.
class NetworkBuilder {
 public:
  static constexpr int Low = -1, High = -2;

  constexpr explicit NetworkBuilder(int inputs) : values_(inputs) {}

  /// out = the n values sorted, by Batcher's odd-even merge sort.
  constexpr void Sort(const int* values, int n, int* out) {
    int wires[16] = {};
    const int P = PowerOfTwo(n);
    for (int i = 0; i < P; ++i) wires[i] = i < n ? values[i] : High;
    for (int p = 1; p < P; p *= 2) {
      for (int k = p; k >= 1; k /= 2) {
        for (int j = k % p; j + k < P; j += 2 * k) {
          for (int i = 0; i < std::min(k, P - j - k); ++i) {
            if ((i + j) / (2 * p) == (i + j + k) / (2 * p)) Exchange(wires, i + j, i + j + k);
          }
        }
      }
    }
    for (int i = 0; i < n; ++i) out[i] = wires[i];
  }

  /// out = the sorted lists a and b merged, by Batcher's odd-even merge; neither holds Low or High.
  constexpr void Merge(const int* a, int na, const int* b, int nb, int* out) {
    int wires[32] = {};
    const int P = PowerOfTwo(std::max(na, nb));
    for (int i = 0; i < P; ++i) {
      wires[i] = i < na ? a[i] : High;
      wires[P + i] = i < nb ? b[i] : High;
    }
    MergeWires(wires, 2 * P, 0, 1);
    for (int i = 0; i < na + nb; ++i) out[i] = wires[i];
  }

  /// The same by a bitonic merge, a followed by b reversed: more comparisons for a whole merge than Batcher's, but
  /// fewer where only the middle of it is needed.
  constexpr void MergeBitonic(const int* a, int na, const int* b, int nb, int* out) {
    int wires[32] = {};
    const int P = PowerOfTwo(na + nb);
    for (int i = 0; i < P; ++i) wires[i] = i < na ? a[i] : i >= P - nb ? b[P - 1 - i] : High;
    for (int k = P / 2; k >= 1; k /= 2) {
      for (int i = 0; i < P; ++i) {
        if ((i & k) == 0) Exchange(wires, i, i + k);
      }
    }
    for (int i = 0; i < na + nb; ++i) out[i] = wires[i];
  }

  /// The steps that lead to `outputs`, with registers: an input takes a register at its first use, any other value
  /// when it is made, and each gives it back after its last use.
  constexpr Network Finish(const int* outputs, int n) const {
    bool needed[1024] = {}, kept[512] = {};
    int lastUse[1024] = {}, reg[1024] = {}, madeAt[1024] = {};
    for (int i = 0; i < n; ++i) needed[outputs[i]] = true;
    for (int c = count_ - 1; c >= 0; --c) {
      const Compare& s = compares_[c];
      if (needed[s.low] || needed[s.high]) kept[c] = needed[s.a] = needed[s.b] = true;
    }
    for (int v = 0; v < values_; ++v) lastUse[v] = reg[v] = -1;
    for (int c = 0; c < count_; ++c) {
      if (kept[c]) lastUse[compares_[c].a] = lastUse[compares_[c].b] = c;
    }
    for (int i = 0; i < n; ++i) lastUse[outputs[i]] = count_;
    Network network;
    int free[64] = {}, freeCount = 0;
    const auto take = [&] { return freeCount > 0 ? free[--freeCount] : network.registers++; };
    for (int c = 0; c < count_; ++c) {
      if (!kept[c]) continue;
      const Compare& s = compares_[c];
      for (const int v : {s.a, s.b}) {
        if (reg[v] >= 0) continue;
        reg[v] = take();
        madeAt[v] = network.count;
        network.steps[network.count++] = {v, 0, 0, reg[v], -1};
      }
      NetworkStep step{-1, reg[s.a], reg[s.b], -1, -1};
      if (lastUse[s.a] == c) free[freeCount++] = reg[s.a];
      if (lastUse[s.b] == c) free[freeCount++] = reg[s.b];
      if (needed[s.low]) step.low = reg[s.low] = take();
      if (needed[s.high]) step.high = reg[s.high] = take();
      madeAt[s.low] = madeAt[s.high] = network.count;
      network.steps[network.count++] = step;
    }
    for (auto& made : network.madeBy) made[0] = made[1] = -1;
    for (int i = 0; i < n; ++i) {
      network.outputs[i] = reg[outputs[i]];
      network.madeAt[i] = madeAt[outputs[i]];
      int* made = network.madeBy[madeAt[outputs[i]]];
      made[made[0] < 0 ? 0 : 1] = i;
    }
    return network;
  }

 private:
  struct Compare {
    int a, b, low, high;
  };

  static constexpr int PowerOfTwo(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
  }

  constexpr void Exchange(int* wires, int i, int j) {
    int &x = wires[i], &y = wires[j];
    if (y == High || x == Low) return;
    if (x == High || y == Low) {
      std::swap(x, y);
      return;
    }
    compares_[count_++] = {x, y, values_, values_ + 1};
    x = values_++;
    y = values_++;
  }

  /// Merges the sorted halves of the n wires from `first` on that are r apart.
  constexpr void MergeWires(int* wires, int n, int first, int r) {
    if (2 * r < n) {
      MergeWires(wires, n, first, 2 * r);
      MergeWires(wires, n, first + r, 2 * r);
      for (int i = first + r; i + r < first + n; i += 2 * r) Exchange(wires, i, i + r);
    } else {
      Exchange(wires, first, first + r);
    }
  }

  Compare compares_[512] = {};
  int count_ = 0, values_ = 0;
};

/// How many neighbouring quads of outputs a group takes: two where the values that they share are more than a block.
/// At a window of 13 that pays only where its eight outputs are whole squares of lanes, which leave from registers.
template <int Half, class T>
inline constexpr int GroupQuads = Half == 7 || (Half == 6 && 8 % simd::Lanes<T> == 0) ? 2 : 1;

/// The shape of a group's network: Quads neighbouring quads of outputs, which share what all of them take. Input j <
/// Positions is the value at position j of the group's windows (output t takes positions t ... t + 2·Half), and then
/// come the Kept · 4 values of the sorted blocks at positions 3, 7, ... that the groups before have sorted.
template <int Half, int Q>
struct QuadShape {
  static constexpr int Quads = Q;
  static constexpr int Outputs = 4 * Quads;
  static constexpr int Positions = 2 * Half + Outputs;
  /// Then come the Quads blocks that the group sorts for the groups after.
  static constexpr int Kept = Quads == 2 ? 2 : (2 * Half - 2) / 4 - 1;
};

/// The merges that keep only some of their values, as bits of the set of those that QuadNetwork makes bitonic: the
/// one of what a quad shares, and each pair's.
enum BitonicMerges : int { QuadMerge = 1, PairMerge = 2, EveryMerge = 3 };

/// The medians of the group's outputs, then the new blocks, sorted, where the groups after keep any. Values are sorted
/// in pairs at odd positions, each pair once; blocks of four are merged from two pairs once, where the group keeps
/// them or takes them in.
template <int Half, int Q>
constexpr Network QuadNetwork(int bitonicMerges) {
  using Shape = QuadShape<Half, Q>;
  constexpr int Blocks = Shape::Kept + Shape::Quads;
  NetworkBuilder builder(Shape::Positions + 4 * Shape::Kept);
  int pairs[Shape::Positions][2] = {};
  bool sorted[Shape::Positions] = {};
  const auto pair = [&](int p) -> const int* {
    if (!sorted[p]) {
      const int raw[2] = {p, p + 1};
      builder.Sort(raw, 2, pairs[p]);
      sorted[p] = true;
    }
    return pairs[p];
  };
  const auto mergeInto = [&](int* list, int& n, const int* next, int nNext, bool bitonic = false) {
    if (n == 0) {
      for (int i = 0; i < nNext; ++i) list[i] = next[i];
    } else {
      int merged[16] = {};
      if (bitonic) {
        builder.MergeBitonic(list, n, next, nNext, merged);
      } else {
        builder.Merge(list, n, next, nNext, merged);
      }
      for (int i = 0; i < n + nNext; ++i) list[i] = merged[i];
    }
    n += nNext;
  };
  int blocks[Blocks][4] = {};
  for (int b = 0; b < Blocks; ++b) {
    for (int i = 0; i < 4; ++i) blocks[b][i] = Shape::Positions + 4 * b + i;
    if (b >= Shape::Kept) builder.Merge(pair(3 + 4 * b), 2, pair(5 + 4 * b), 2, blocks[b]);
  }
  // The values at positions from ... to (an odd one, and an even count of them), sorted, from blocks where they lie
  // whole and from pairs elsewhere.
  const auto range = [&](int from, int to, int* list, int& n) {
    for (int p = from; p <= to;) {
      if ((p - 3) % 4 == 0 && p + 3 <= to && (p - 3) / 4 < Blocks) {
        mergeInto(list, n, blocks[(p - 3) / 4], 4);
        p += 4;
      } else {
        mergeInto(list, n, pair(p), 2);
        p += 2;
      }
    }
  };
  // What all outputs of the group share, then what each quad shares beyond it.
  int common[16] = {}, nCommon = 0;
  range(Shape::Outputs - 1, 2 * Half, common, nCommon);
  int outputs[16] = {};
  for (int q = 0; q < Shape::Quads; ++q) {
    const int base = 4 * q;
    int shared[16] = {}, n = 0, extra[4] = {}, nExtra = 0;
    mergeInto(shared, n, common, nCommon);
    range(base + 3, Shape::Outputs - 2, extra, nExtra);
    range(2 * Half + 1, base + 2 * Half, extra, nExtra);
    if (nExtra > 0) mergeInto(shared, n, extra, nExtra, (bitonicMerges & QuadMerge) != 0);
    // Each pair of outputs: the middle four with its two shared values give its middle two; each output: those with
    // its own value give its median.
    for (int side = 0; side < 2; ++side) {
      int six[6] = {};
      if (bitonicMerges & PairMerge) {
        builder.MergeBitonic(shared + (n - 4) / 2, 4, pair(base + (side == 0 ? 1 : 2 * Half + 1)), 2, six);
      } else {
        builder.Merge(shared + (n - 4) / 2, 4, pair(base + (side == 0 ? 1 : 2 * Half + 1)), 2, six);
      }
      for (int t = 0; t < 2; ++t) {
        const int own = base + (side == 0 ? (t == 0 ? 0 : 2 * Half + 1) : (t == 0 ? 2 : 2 * Half + 3));
        int three[3] = {};
        builder.Merge(six + 2, 2, &own, 1, three);
        outputs[base + 2 * side + t] = three[1];
      }
    }
  }
  for (int b = Shape::Kept; b < Blocks; ++b) {
    for (int i = 0; i < 4; ++i) outputs[Shape::Outputs + 4 * (b - Shape::Kept) + i] = blocks[b][i];
  }
  return builder.Finish(outputs, Shape::Kept > 0 ? 2 * Shape::Outputs : Shape::Outputs);
}

/// The network with the fewest comparisons of those that take a bitonic merge or Batcher's at each of the merges that
/// keep only some of their values.
template <int Half, int Q>
constexpr Network CheapestQuadNetwork() {
  const auto cost = [](const Network& network) {
    int count = 0;
    for (const NetworkStep& s : network.steps) count += s.input < 0 ? (s.low >= 0) + (s.high >= 0) : 0;
    return count;
  };
  Network best = QuadNetwork<Half, Q>(0);
  for (int bitonicMerges = 1; bitonicMerges <= EveryMerge; ++bitonicMerges) {
    const Network network = QuadNetwork<Half, Q>(bitonicMerges);
    if (cost(network) < cost(best)) best = network;
  }
  return best;
}

/// A window of 13 in single quads (bytes, whose registers hold 16 lanes) keeps Batcher's merges: the bitonic pair
/// merges, four comparisons fewer, run slower there.
template <int Half, int Q>
inline constexpr Network MedianQuadNetwork = Half == 6 && Q == 1 ? QuadNetwork<Half, Q>(0)
                                                                 : CheapestQuadNetwork<Half, Q>();

/// A block of four, sorted: outputs 0 ... 3 of inputs 0 ... 3.
constexpr Network BlockNetwork() {
  NetworkBuilder builder(4);
  const int raw[4] = {0, 1, 2, 3};
  int block[4] = {};
  builder.Sort(raw, 4, block);
  return builder.Finish(block, 4);
}

inline constexpr Network SortedBlockNetwork = BlockNetwork();

/// The larger of two values (Larger) or the smaller, of registers: the second where they are equal.
template <bool Larger, class U>
[[gnu::always_inline]] inline U Extreme(U a, U b) {
  return Larger ? simd::Max(a, b) : simd::Min(a, b);  // equal integer lanes have equal bits
}

/// Runs the network with input j from in(j), and hands each of its Outputs outputs to out(i, value) as soon as it is
/// made, with i as an integral constant, which frees its register. Exact wherever equal values have equal bits.
template <const Network& N, int Outputs, class In, class Out, size_t... I>
[[gnu::always_inline]] inline void RunNetwork(In in, Out out, std::index_sequence<I...>) {
  using U = decltype(in(0));
  U r[N.registers];
  const auto step = [&]<size_t S>(std::integral_constant<size_t, S>) {
    constexpr NetworkStep s = N.steps[S];
    if constexpr (s.input >= 0) {
      r[s.low] = in(s.input);
    } else {
      const U a = r[s.a], b = r[s.b];
      if constexpr (s.low >= 0) r[s.low] = Extreme<false>(a, b);
      if constexpr (s.high >= 0) r[s.high] = Extreme<true>(a, b);
    }
    const auto hand = [&]<int O>(std::integral_constant<int, O> output) {
      if constexpr (O >= 0 && O < Outputs) out(output, r[N.outputs[O]]);
    };
    hand(std::integral_constant<int, N.madeBy[S][0]>{});
    hand(std::integral_constant<int, N.madeBy[S][1]>{});
  };
  (step(std::integral_constant<size_t, I>{}), ...);
}

template <const Network& N, int Outputs, class In, class Out>
[[gnu::always_inline]] inline void RunNetwork(In in, Out out) {
  RunNetwork<N, Outputs>(in, out, std::make_index_sequence<size_t(N.count)>{});
}

/// Whether output I of the network is the last made of the W from I / W · W on.
template <const Network& N, int W, int I>
constexpr bool LastOfItsSquare() {
  for (int i = I / W * W; i < I / W * W + W; ++i) {
    if (N.madeAt[i] > N.madeAt[I] || (N.madeAt[i] == N.madeAt[I] && i > I)) return false;
  }
  return true;
}

/// W registers of W lanes as the rows of a square, which become its columns: afterwards register c holds lane c of
/// each row, in order.
template <class V>
[[gnu::always_inline]] inline void TransposeSquare(V* v) {
  constexpr int W = int(simd::LaneCount<V>);
  for (int level = 1; level < W; level *= 2) {
    V next[W];
    for (int i = 0; i < W / 2; ++i) {
      next[2 * i] = simd::InterleaveLow(v[i], v[i + W / 2]);
      next[2 * i + 1] = simd::InterleaveHigh(v[i], v[i + W / 2]);
    }
    for (int i = 0; i < W; ++i) v[i] = next[i];
  }
}

/// How the outputs of a chunk are dealt to the lanes of a register: each lane takes a run of neighbouring outputs, up
/// to Run of them, so that the values of a window are columns of a transposed copy.
template <class T>
struct LaneRuns {
  static constexpr int W = int(simd::Lanes<T>);
  static constexpr int Step = std::max(8, W);  ///< runs are whole groups and whole squares
  static constexpr int Run = std::max(128, W);
  static constexpr int Chunk = W * Run;
  /// Beyond the windows of the chunk, what the transposition reads of the last run.
  static constexpr int Extra = W + 4;
};

/// A comparison's mask as plain bytes. GCC 12 takes a mask of 64-bit lanes apart where it is combined in its own type.
template <class Mask>
[[gnu::always_inline]] inline simd::Vector<UInt8> Plain(Mask mask) {
  return std::bit_cast<simd::Vector<UInt8>>(mask);
}

/// The product of v[i]·∞ for i < N, as a tree.
template <int N, class V>
[[gnu::always_inline]] inline V ProductTimesInfinity(const V* v) {
  if constexpr (N == 1) {
    return v[0] * std::numeric_limits<simd::Lane<V>>::infinity();
  } else {
    return ProductTimesInfinity<N / 2>(v) * ProductTimesInfinity<N - N / 2>(v + N / 2);
  }
}

/// out[k] = the median of window[k] ... window[k + 2·Half] for k < count <= LaneRuns<T>::Chunk; reads up to
/// window[LaneRuns<T>::Chunk + 2·Half + LaneRuns<T>::Extra - 1]. Gives whether what it read held a NaN or a zero,
/// where the medians of floating-point data may need the sorted window.
template <int Half, class T>
bool MedianLanes(const T* window, int count, T* out) {
  using V = simd::Vector<T>;
  using Runs = LaneRuns<T>;
  constexpr int W = Runs::W;
  // Lane i takes outputs i·run ... i·run + run - 1, whose windows are columns i·run + c of columns[c·W + i].
  const int run = ((count + W - 1) / W + Runs::Step - 1) / Runs::Step * Runs::Step;
  constexpr int Columns = (Runs::Run + 2 * Half + 4 + W - 1) / W * W;
  alignas(64) T columns[Columns * W], medians[Runs::Chunk];
  // A NaN or a zero in any value read, which the transposition that follows looks for on the way: v·∞ is a NaN
  // exactly where v is a NaN or a zero, and ±∞ elsewhere, so the product of such registers is a NaN where any is.
  V screen = simd::Broadcast<V>(1);
  for (int c = 0; c < run + 2 * Half + 4; c += W) {
    V v[W];
    for (int i = 0; i < W; ++i) v[i] = simd::Load(window + i * run + c);
    if constexpr (std::floating_point<T>) {
      screen *= ProductTimesInfinity<W>(v);
    }
    TransposeSquare(v);
    for (int t = 0; t < W; ++t) simd::Store(columns + (c + t) * W, v[t]);
  }
  // The groups of each lane in turn. A block of four values is sorted once, when it comes in, into `blocks` at the
  // columns it came from, where the groups after take it from.
  using Shape = QuadShape<Half, GroupQuads<Half, T>>;
  constexpr int NewBlocks = Shape::Kept > 0 ? Shape::Quads : 0;
  alignas(64) T blocks[Columns * W];
  for (int b = 0; b < Shape::Kept; ++b) {
    RunNetwork<SortedBlockNetwork, 4>(
        [&](int j) { return simd::Load(columns + (3 + 4 * b + j) * W); },
        [&]<int I>(std::integral_constant<int, I>, V value) { simd::Store(blocks + (3 + 4 * b + I) * W, value); });
  }
  // Straight to the destination where the runs fill it. Where a group's outputs are whole squares, they are
  // transposed from registers.
  T* to = count == W * run ? out : medians;
  constexpr bool Squares = Shape::Outputs % W == 0;
  for (int k = 0; k < run; k += Shape::Outputs) {
    constexpr const Network& N = MedianQuadNetwork<Half, Shape::Quads>;
    V square[Shape::Outputs];
    RunNetwork<N, Shape::Outputs + 4 * NewBlocks>(
        [&](int j) {
          return simd::Load(j < Shape::Positions ? columns + (k + j) * W : blocks + (k + 3 + j - Shape::Positions) * W);
        },
        [&]<int I>(std::integral_constant<int, I>, V value) {
          if constexpr (I >= Shape::Outputs) {
            simd::Store(blocks + (k + 4 * Shape::Kept + 3 + I - Shape::Outputs) * W, value);
          } else {
            square[I] = value;
            // A square of medians leaves as soon as its last is made.
            if constexpr (Squares && LastOfItsSquare<N, W, I>()) {
              constexpr int C = I / W * W;
              TransposeSquare(square + C);
              for (int i = 0; i < W; ++i) simd::Store(to + i * run + k + C, square[C + i]);
            }
          }
        });
    // Other medians wait in columns that the network has read.
    for (int t = 0; !Squares && t < Shape::Outputs; ++t) simd::Store(columns + (k + t) * W, square[t]);
  }
  for (int c = 0; !Squares && c < run; c += W) {
    V v[W];
    for (int t = 0; t < W; ++t) v[t] = simd::Load(columns + (c + t) * W);
    TransposeSquare(v);
    for (int i = 0; i < W; ++i) simd::Store(to + i * run + c, v[i]);
  }
  if (to != out) Copy(medians, out, size_t(count));
  return simd::Any(Plain(screen != screen));
}

/// Bit equality, which tells a stored NaN or zero from the others.
template <class T>
bool SameBits(T a, T b) {
  if constexpr (std::floating_point<T>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else {
    return a == b;
  }
}

template <class T>
using HeldAs = std::conditional_t<std::floating_point<T>, T, Int32>;

/// One step of the sorted window: `removed` leaves it and `added` comes in, after the values equal to it. Values that
/// compare equal therefore stay in the order in which they came, and the sorted window is always the stable sort of
/// the window. A short window is searched by counting, which takes no branch that the data decides.
template <class Held>
void Slide(Held* sorted, int w, Held removed, Held added) {
  constexpr int Short = 16;
  int r = 0;
  if (w > Short) r = int(std::lower_bound(sorted, sorted + w, removed, Below<Held>) - sorted);
  while (!SameBits(sorted[r], removed)) ++r;
  // The number of values from `from` to `to` that `added` goes after.
  const auto after = [&](int from, int to) {
    int p = from;
    for (int i = from; i < to; ++i) p += int(!BelowAtOnce(added, sorted[i]));
    return p;
  };
  if (Below(added, removed)) {
    const int p = w > Short ? int(std::upper_bound(sorted, sorted + r, added, Below<Held>) - sorted) : after(0, r);
    std::memmove(sorted + p + 1, sorted + p, size_t(r - p) * sizeof(Held));
    sorted[p] = added;
  } else {
    const int q =
        w > Short ? int(std::upper_bound(sorted + r + 1, sorted + w, added, Below<Held>) - sorted) : after(r + 1, w);
    std::memmove(sorted + r, sorted + r + 1, size_t(q - r - 1) * sizeof(Held));
    sorted[q - 1] = added;
  }
}

/// The stable sort of a few values.
template <class Held>
void InsertionSort(Held* v, int n) {
  for (int i = 1; i < n; ++i) {
    const Held value = v[i];
    int j = i;
    for (; j > 0 && Below(value, v[j - 1]); --j) v[j] = v[j - 1];
    v[j] = value;
  }
}

/// The sorted window over a chunk's copy of its window (see MedianChunks).
template <int Half, class T>
void SortedRun(const T* window, int count, T* sorted, T* out) {
  constexpr int W = 2 * Half + 1;
  Copy(window, sorted, size_t(W));
  InsertionSort(sorted, W);
  out[0] = sorted[Half];
  for (int k = 1; k < count; ++k) {
    Slide(sorted, W, window[k - 1], window[k - 1 + W]);
    out[k] = sorted[Half];
  }
}

/// f(register) over the n values of v, the last register overlapping the one before.
template <class T, class F>
[[gnu::always_inline]] inline void ForRegisters(const T* v, int n, F f) {
  constexpr int W = int(simd::Lanes<T>);
  if (n < W) {
    T last[W];
    for (int i = 0; i < W; ++i) last[i] = v[std::min(i, n - 1)];
    f(simd::Load(last));
  } else {
    for (int i = 0; i + W < n; i += W) f(simd::Load(v + i));
    f(simd::Load(v + n - W));
  }
}

/// Whether comparisons could tell these values from the sorted window's: a NaN, or zeros of both signs, which compare
/// equal but differ in their bits.
template <class T>
bool NeedsSortedWindow(const T* v, int n) {
  using V = simd::Vector<T>;
  simd::Vector<UInt8> nan{}, negativeZero{}, positiveZero{};
  ForRegisters(v, n, [&](V x) {
    const auto bits = Plain(x), zero = Plain(x == V{});
    nan |= Plain(x != x);
    negativeZero |= zero & bits;  // the sign bit of a zero
    positiveZero |= zero & ~bits;
  });
  return simd::Any(nan) || (simd::Any(negativeZero) && simd::Any(positiveZero));
}

/// Windows of 7 to 15 by comparison networks; a chunk whose window holds a NaN, or zeros of both signs, by the sorted
/// window in `sorted`.
template <int Half, class T>
void MedianNetwork(const T* src, T* x, int len, HeldAs<T>* sorted) {
  using Runs = LaneRuns<T>;
  x[0] = src[0];
  x[len - 1] = src[len - 1];
  MedianChunks<Half, Runs::Chunk, Runs::Extra>(src, x, len, [&](const T* window, int count, T* out) {
    const bool doubtful = MedianLanes<Half>(window, count, out);
    if constexpr (std::floating_point<T>) {
      // Parts of 64 outputs whose windows the networks may get wrong are done again, so that a NaN slows only the
      // part it is in.
      constexpr int Part = 64;
      if (!doubtful) return;
      for (int k = 0; k < count; k += Part) {
        const int n = std::min(Part, count - k);
        if (NeedsSortedWindow(window + k, n + 2 * Half)) SortedRun<Half>(window + k, n, sorted, out + k);
      }
    }
  });
}

/// Windows of 7 and more into x from the values of src, which is x or lies apart from it, with `Held` the type of the
/// temporary (Int32 for the integer forms).
template <class Held, class T>
StatusCode MedianSorted(const T* src, T* x, int len, int half) {
  const int w = 2 * half + 1;
  const Int64 place = 8 * ((Int64{w} + 7) / 8);
  Owned<Held> memory(2 * place);
  if (!memory) return Copy(src, x, size_t(len)), StatusNoMemory;
  Held* sorted = memory.Get();
  switch (half) {
    case 3: return MedianNetwork<3>(src, x, len, sorted), StatusOk;
    case 4: return MedianNetwork<4>(src, x, len, sorted), StatusOk;
    case 5: return MedianNetwork<5>(src, x, len, sorted), StatusOk;
    case 6: return MedianNetwork<6>(src, x, len, sorted), StatusOk;
    case 7: return MedianNetwork<7>(src, x, len, sorted), StatusOk;
    default: break;
  }
  Copy(src, x, size_t(len));
  Held* ring = sorted + place;
  const auto at = [&](Int64 i) { return Held(x[std::min<Int64>(i, len - 1)]); };
  for (int k = 0; k < w; ++k) ring[k] = at(std::max(k - half, 0));
  Copy(ring, sorted, size_t(w));
  std::sort(sorted, sorted + w, Below<Held>);
  int oldest = 0;
  for (int i = 1; i < len - 1; ++i) {
    const Held removed = ring[oldest];
    const Held added = at(Int64{i} + half);
    ring[oldest] = added;
    oldest = oldest + 1 == w ? 0 : oldest + 1;
    Slide(sorted, w, removed, added);
    x[i] = T(sorted[half]);
  }
  return StatusOk;
}

/// x from the values of src, which is x or lies apart from it.
template <class T>
StatusCode MedianFilter(const T* src, T* x, int len, int mask) {
  const StatusCode warning = mask % 2 == 0 ? StatusWarnEvenMask : StatusOk;
  // A window wider than 2·len - 1 gives the medians of that window: the extra pairs of edge values lie on either side
  // of the median, or are the median already.
  const int half = std::min((mask - 1) / 2, len - 1);
  if (half >= 3) {
    if (StatusCode status = MedianSorted<HeldAs<T>>(src, x, len, half)) return status;
    return warning;
  }
  Copy(src, x, size_t(len));
  if (len < 3) return warning;
  if (half == 1) MedianSmall<1>(x, len);
  if (half == 2) MedianSmall<2>(x, len);
  return warning;
}

template <class T>
StatusCode FilterMedianInPlace(T* x, int len, int mask) {
  if (StatusCode status = CheckVectors(len, x)) return status;
  if (mask < 1) return StatusBadLength;
  return MedianFilter(static_cast<const T*>(x), x, len, mask);
}

/// Whether n values from a and n from b share a byte.
template <class T>
bool Overlap(const T* a, const T* b, int n) {
  const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
  const std::uintptr_t bytes = std::uintptr_t(n) * sizeof(T);
  return x < y + bytes && y < x + bytes;
}

template <class T>
StatusCode FilterMedian(const T* src, T* dst, int len, int mask) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (len < 1 || mask < 1) return StatusBadLength;
  // Arrays that overlap are filtered where the copy lands, as the header has it; others straight from the source.
  if (Overlap(src, dst, len)) {
    Copy(src, dst, size_t(len));
    src = dst;
  }
  return MedianFilter(src, dst, len, mask);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksFilterMedian_8u_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_16s_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_32s_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_32f_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_64f_I, FilterMedianInPlace);
VRKS_ENTRY(vrksFilterMedian_8u, FilterMedian);
VRKS_ENTRY(vrksFilterMedian_16s, FilterMedian);
VRKS_ENTRY(vrksFilterMedian_32s, FilterMedian);
VRKS_ENTRY(vrksFilterMedian_32f, FilterMedian);
VRKS_ENTRY(vrksFilterMedian_64f, FilterMedian);

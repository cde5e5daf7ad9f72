// Median filters: windows up to 15 by comparisons across outputs, larger ones by a sorted copy of the window that one
// removal and one insertion keep up to date.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>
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
    return (a == a) & ((b != b) | (a < b));  // every comparison made, so that the compiler need not branch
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

/// Runs `kernel(window, count, out)` over chunks of up to Chunk outputs, where out[k] must become the median of
/// window[k] ... window[k + 2·Half]. Each chunk's window is a copy of the values it needs, taken before the chunk is
/// written, so the kernels have no edge tests and no dependence between outputs. It holds the values of a whole chunk
/// and Extra more under the edge rule, also where fewer outputs remain, so that a kernel may compute outputs past the
/// end without reading past the window.
template <int Half, int Chunk, int Extra, class T, class Kernel>
void MedianChunks(T* x, int len, Kernel kernel) {
  T window[Chunk + 2 * Half + Extra];
  // The first 2·Half values of a chunk's window are originals that the chunk before has overwritten: they are carried.
  FillWindow(window, x, 1 - Half, 1 + Half, len);
  for (int first = 1; first < len - 1; first += Chunk) {
    const int count = std::min(Chunk, len - 1 - first);
    FillWindow(window + 2 * Half, x, Int64{first} + Half, Int64{first} + Chunk + Half + Extra, len);
    kernel(static_cast<const T*>(window), count, x + first);
    for (int k = 0; k < 2 * Half; ++k) window[k] = window[count + k];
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

// Windows of 7 to 15 as quads of outputs: outputs k ... k + 3 share 2·Half - 2 values, whose four middle ones with
// the three values that each output has alone give its median (the fourth smallest of those seven). The four middle
// values come from a sorting network pruned to them, found at compile time.

/// low = min(low, high) and high = max(low, high), or only the one that is needed.
struct CompareStep {
  int low, high;
  bool min, max;
};

struct Selection {
  CompareStep steps[160] = {};
  int count = 0, operations = 0;
  int first = 0;       ///< the register of input 0; inputs take the registers from there on
  int middle[4] = {};  ///< the registers of the four middle values at the end, in order
};

/// The four middle values of n inputs (n even, at least 4) through Batcher's odd-even merge sort of P = 2^k >= n
/// registers, the `below` registers under the inputs standing for values below all of them, the rest above: the
/// comparisons with those are known, and only the comparisons that lead to the two outputs are kept.
constexpr Selection MiddleNetwork(int n, int below) {
  int P = 1;
  while (P < n) P *= 2;
  enum Kind { Low, Value, High };
  Kind kind[16] = {};
  int reg[16] = {};  // the register that each wire of the sorting network holds now
  for (int w = 0; w < P; ++w) {
    kind[w] = w < below ? Low : w < below + n ? Value : High;
    reg[w] = w;
  }
  CompareStep all[80] = {};
  int total = 0;
  for (int p = 1; p < P; p *= 2) {
    for (int k = p; k >= 1; k /= 2) {
      for (int j = k % p; j + k < P; j += 2 * k) {
        for (int i = 0; i < std::min(k, P - j - k); ++i) {
          const int a = i + j, b = i + j + k;
          if ((a / (2 * p)) != (b / (2 * p))) continue;
          if (kind[b] == High || kind[a] == Low) continue;  // already in order
          if (kind[a] == High || kind[b] == Low) {
            // Out of order: the wires exchange what they hold.
            std::swap(kind[a], kind[b]);
            std::swap(reg[a], reg[b]);
            continue;
          }
          all[total++] = {reg[a], reg[b], true, true};
        }
      }
    }
  }
  Selection s;
  s.first = below;
  bool needed[16] = {};
  for (int i = 0; i < 4; ++i) needed[s.middle[i] = reg[below + n / 2 - 2 + i]] = true;
  CompareStep kept[80] = {};
  int count = 0;
  for (int i = total - 1; i >= 0; --i) {
    CompareStep step = all[i];
    step.min = needed[step.low];
    step.max = needed[step.high];
    if (!step.min && !step.max) continue;
    needed[step.low] = needed[step.high] = true;
    kept[count++] = step;
    s.operations += int(step.min) + int(step.max);
  }
  for (int i = 0; i < count; ++i) s.steps[i] = kept[count - 1 - i];
  s.count = count;
  return s;
}

/// The cheapest choice of the values below.
constexpr Selection CheapestMiddle(int n) {
  Selection best = MiddleNetwork(n, 0);
  int P = 1;
  while (P < n) P *= 2;
  for (int below = 1; below <= P - n; ++below) {
    const Selection s = MiddleNetwork(n, below);
    if (s.operations < best.operations) best = s;
  }
  return best;
}

/// The larger of two values (Larger) or the smaller, of a register or one element: the second where they are equal.
template <bool Larger, class U>
[[gnu::always_inline]] inline U Extreme(U a, U b) {
  if constexpr (std::is_arithmetic_v<U>) {
    return Larger ? std::max(b, a) : std::min(b, a);
  } else {
    return Larger ? simd::Max(a, b) : simd::Min(a, b);  // equal integer lanes have equal bits
  }
}

template <class U>
[[gnu::always_inline]] inline U Smaller(U a, U b) {
  return Extreme<false>(a, b);
}

template <class U>
[[gnu::always_inline]] inline U Larger(U a, U b) {
  return Extreme<true>(a, b);
}

template <int Half>
inline constexpr Selection QuadNetwork = CheapestMiddle(2 * Half - 2);

/// The network's steps, each with its registers known to the compiler.
template <int Half, class U, size_t... I>
[[gnu::always_inline]] inline void RunNetwork(U* r, std::index_sequence<I...>) {
  const auto step = [r]<size_t S>(std::integral_constant<size_t, S>) {
    constexpr CompareStep s = QuadNetwork<Half>.steps[S];
    const U a = r[s.low], b = r[s.high];
    if constexpr (s.min) r[s.low] = Smaller(a, b);
    if constexpr (s.max) r[s.high] = Larger(a, b);
  };
  (step(std::integral_constant<size_t, I>{}), ...);
}

/// The medians of four neighbouring windows, e(t) ... e(t + 2·Half) for t = 0 ... 3, of one output each or of a
/// register of them. Exact wherever equal values have equal bits.
template <int Half, class E>
[[gnu::always_inline]] inline auto MedianQuad(E e) {
  using U = decltype(e(0));
  constexpr Selection network = QuadNetwork<Half>;
  U r[16];
  for (int k = 0; k < 2 * Half - 2; ++k) r[network.first + k] = e(k + 3);
  RunNetwork<Half>(r, std::make_index_sequence<size_t(network.count)>{});
  const U a0 = r[network.middle[0]], a1 = r[network.middle[1]], a2 = r[network.middle[2]], a3 = r[network.middle[3]];
  // The fourth smallest of a0 <= a1 <= a2 <= a3 and x, p <= q: the least, over the ways to take four of them, of the
  // largest taken.
  const auto fourth = [&](U x, U p, U q) {
    const U b0 = Smaller(x, p), t = Larger(x, p), b1 = Smaller(t, q), b2 = Larger(t, q);
    return Smaller(Smaller(Larger(a0, b2), Larger(a1, b1)), Smaller(Larger(a2, b0), a3));
  };
  const U left = e(1), right = e(2 * Half + 1), nearRight = e(2 * Half + 2);
  const U p = Smaller(left, e(2)), q = Larger(left, e(2));
  const U pr = Smaller(right, nearRight), qr = Larger(right, nearRight);
  return std::array<U, 4>{fourth(e(0), p, q), fourth(right, p, q), fourth(e(2), pr, qr),
                          fourth(e(2 * Half + 3), pr, qr)};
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
  static constexpr int Step = std::max(4, W);  ///< runs are whole quads and whole squares
  static constexpr int Run = std::max(64, W);
  static constexpr int Chunk = W * Run;
  /// Beyond the windows of the chunk, what the transposition reads of the last run.
  static constexpr int Extra = W + 4;
};

/// out[k] = the median of window[k] ... window[k + 2·Half] for k < count <= LaneRuns<T>::Chunk; reads up to
/// window[LaneRuns<T>::Chunk + 2·Half + LaneRuns<T>::Extra - 1].
template <int Half, class T>
void MedianLanes(const T* window, int count, T* out) {
  using V = simd::Vector<T>;
  using Runs = LaneRuns<T>;
  constexpr int W = Runs::W;
  // Lane i takes outputs i·run ... i·run + run - 1, whose windows are columns i·run + c of columns[c·W + i].
  const int run = ((count + W - 1) / W + Runs::Step - 1) / Runs::Step * Runs::Step;
  constexpr int Columns = (Runs::Run + 2 * Half + 4 + W - 1) / W * W;
  alignas(64) T columns[Columns * W], medians[Runs::Chunk];
  for (int c = 0; c < run + 2 * Half + 4; c += W) {
    V v[W];
    for (int i = 0; i < W; ++i) v[i] = simd::Load(window + i * run + c);
    TransposeSquare(v);
    for (int t = 0; t < W; ++t) simd::Store(columns + (c + t) * W, v[t]);
  }
  for (int k = 0; k < run; k += 4) {
    const auto m = MedianQuad<Half>([&](int j) { return simd::Load(columns + (k + j) * W); });
    for (int t = 0; t < 4; ++t) simd::Store(columns + (k + t) * W, m[size_t(t)]);
  }
  // Straight to the destination where the runs fill it.
  T* to = count == W * run ? out : medians;
  for (int c = 0; c < run; c += W) {
    V v[W];
    for (int t = 0; t < W; ++t) v[t] = simd::Load(columns + (c + t) * W);
    TransposeSquare(v);
    for (int i = 0; i < W; ++i) simd::Store(to + i * run + c, v[i]);
  }
  if (to != out) Copy(medians, out, size_t(count));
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
  // The number of values from `from` to `to` that `added` goes after.
  const auto after = [&](int from, int to) {
    if (w > Short) return int(std::upper_bound(sorted + from, sorted + to, added, Below<Held>) - sorted);
    int p = from;
    for (int i = from; i < to; ++i) p += int(!Below(added, sorted[i]));
    return p;
  };
  int r = w > Short ? int(std::lower_bound(sorted, sorted + w, removed, Below<Held>) - sorted) : 0;
  while (!SameBits(sorted[r], removed)) ++r;
  if (Below(added, removed)) {
    const int p = after(0, r);
    std::memmove(sorted + p + 1, sorted + p, size_t(r - p) * sizeof(Held));
    sorted[p] = added;
  } else {
    const int q = after(r + 1, w);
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
/// A comparison's mask as plain bytes. GCC 12 takes a mask of 64-bit lanes apart where it is combined in its own type.
template <class Mask>
[[gnu::always_inline]] inline simd::Vector<UInt8> Plain(Mask mask) {
  return std::bit_cast<simd::Vector<UInt8>>(mask);
}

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

/// Whether there is a NaN or a zero at all: the quicker test that comes first.
template <class T>
bool MayNeedSortedWindow(const T* v, int n) {
  using V = simd::Vector<T>;
  simd::Vector<UInt8> doubtful{};
  ForRegisters(v, n, [&](V x) { doubtful |= Plain(x != x) | Plain(x == V{}); });
  return simd::Any(doubtful);
}

/// Windows of 7 to 15 by comparison networks; a chunk whose window holds a NaN, or zeros of both signs, by the sorted
/// window in `sorted`.
template <int Half, class T>
void MedianNetwork(T* x, int len, HeldAs<T>* sorted) {
  using Runs = LaneRuns<T>;
  MedianChunks<Half, Runs::Chunk, Runs::Extra>(x, len, [&](const T* window, int count, T* out) {
    MedianLanes<Half>(window, count, out);
    if constexpr (std::floating_point<T>) {
      // Parts of 64 outputs whose windows the networks may get wrong are done again, so that a NaN slows only the
      // part it is in.
      constexpr int Part = 64;
      if (!MayNeedSortedWindow(window, count + 2 * Half)) return;
      for (int k = 0; k < count; k += Part) {
        const int n = std::min(Part, count - k);
        if (NeedsSortedWindow(window + k, n + 2 * Half)) SortedRun<Half>(window + k, n, sorted, out + k);
      }
    }
  });
}

/// Windows of 7 and more, with `Held` the type of the temporary (Int32 for the integer forms).
template <class Held, class T>
StatusCode MedianSorted(T* x, int len, int half) {
  const int w = 2 * half + 1;
  const Int64 place = 8 * ((Int64{w} + 7) / 8);
  Owned<Held> memory(2 * place);
  if (!memory) return StatusNoMemory;
  Held* sorted = memory.Get();
  switch (half) {
    case 3: return MedianNetwork<3>(x, len, sorted), StatusOk;
    case 4: return MedianNetwork<4>(x, len, sorted), StatusOk;
    case 5: return MedianNetwork<5>(x, len, sorted), StatusOk;
    case 6: return MedianNetwork<6>(x, len, sorted), StatusOk;
    case 7: return MedianNetwork<7>(x, len, sorted), StatusOk;
    default: break;
  }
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

template <class T>
StatusCode FilterMedianInPlace(T* x, int len, int mask) {
  if (StatusCode status = CheckVectors(len, x)) return status;
  if (mask < 1) return StatusBadLength;
  const StatusCode warning = mask % 2 == 0 ? StatusWarnEvenMask : StatusOk;
  // A window wider than 2·len - 1 gives the medians of that window: the extra pairs of edge values lie on either side
  // of the median, or are the median already.
  const int half = std::min((mask - 1) / 2, len - 1);
  if (half == 0 || len < 3) return warning;
  if (half == 1) {
    MedianSmall<1>(x, len);
  } else if (half == 2) {
    MedianSmall<2>(x, len);
  } else if (StatusCode status = MedianSorted<HeldAs<T>>(x, len, half)) {
    return status;
  }
  return warning;
}

template <class T>
StatusCode FilterMedian(const T* src, T* dst, int len, int mask) {
  if (AnyNull(src, dst)) return StatusNullPointer;
  if (len < 1 || mask < 1) return StatusBadLength;
  Copy(src, dst, size_t(len));
  return FilterMedianInPlace(dst, len, mask);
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

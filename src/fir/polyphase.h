// The polyphase loop of every multi-rate path: up by U, filter with N taps, down by D. Output m sits at time
// T = m·D + Pd - Pu of the up-sampled line and adds h[T - n·U]·x[n] over the inputs n that meet a tap, oldest first;
// x[n] for n < 0 is the history, which the state keeps oldest first. Only real taps are summed, so nothing beyond
// the call's last input, and nothing stale, is ever read. Phase and input index move by additions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "common/complex.h"
#include "common/memory.h"
#include "common/simd.h"
#include "fir/family.h"
#include "fir/terms.h"
#include "vrks/status.h"

namespace vrks::fir {

struct Rates {
  Int64 taps, up, down, upPhase, downPhase;
  Int64 History() const { return (taps + up - 1) / up; }
};

/// Both factors at least 1, then each phase below its factor.
inline StatusCode CheckFactors(int up, int upPhase, int down, int downPhase) {
  if (up < 1 || down < 1) return StatusBadMRFactor;
  if (upPhase < 0 || upPhase >= up || downPhase < 0 || downPhase >= down) return StatusBadMRPhase;
  return StatusOk;
}

/// The outputs of the polyphase filter. Output m sits at T = m·D + Pd - Pu + lag and adds r[k]·x[s] over the
/// inputs s that meet a tap, k = N - 1 - T + s·U being the tap in reversed order (r[k] = h[N-1-k]); x[s] for s < 0
/// is older[s]. The terms are added oldest first, or newest first. Phase and input index move by additions; four
/// real outputs U apart, which share their taps, run side by side once their windows lie in the source.
template <bool NewestFirst, class Tap, class D, class Out>
void Sweep(const Rates& rates, Int64 lag, View<Tap> r, const D* src, View<D> older, D* dst, Int64 numIters, Out out) {
  using T = Terms<Tap>;
  const Int64 n = rates.taps, up = rates.up, down = rates.down, outputs = numIters * up;
  const Int64 stepIndex = down / up, stepPhase = down % up;
  // For output 0: the oldest input that meets a tap is ceil((T - N + 1) / U), and it meets the reversed tap
  // first·U - (T - N + 1), in [0, U).
  const Int64 t0 = rates.downPhase - rates.upPhase + lag - n + 1;
  Int64 first = t0 >= 0 ? (t0 + up - 1) / up : -((-t0) / up);
  Int64 k0 = first * up - t0;
  const auto sum = [&](auto& acc, Int64 start, Int64 phase, auto sample) {
    if (phase >= n) return;
    const Int64 count = (n - 1 - phase) / up + 1;
    if constexpr (NewestFirst) {
      for (Int64 i = count; i-- > 0;) T::Add(acc, r[phase + i * up], sample(start + i));
    } else {
      for (Int64 i = 0; i < count; ++i) T::Add(acc, r[phase + i * up], sample(start + i));
    }
  };
  Int64 m = 0;
  // One output, then the next one's input index and phase.
  const auto single = [&] {
    typename T::Acc acc{};
    if (first >= 0) {
      sum(acc, first, k0, [src](Int64 s) { return src[s]; });
    } else {
      sum(acc, first, k0, [src, older](Int64 s) { return s < 0 ? older[s] : src[s]; });
    }
    dst[m] = out(T::Finish(acc));
    first += stepIndex;
    k0 -= stepPhase;
    if (k0 < 0) k0 += up, ++first;
  };
  // The first outputs, whose windows reach into the history.
  for (; m < outputs && first < 0; ++m) single();
  if constexpr (std::is_same_v<typename T::Acc, Float64>) {
    using V = simd::Vector<Float64, 2>;
    // Down-sampling alone: all outputs share one tap row, and consecutive outputs read windows D apart. A block of
    // inputs is widened and de-interleaved by D once, so that eight consecutive outputs read contiguous doubles.
    constexpr Int64 Block = 32, Room = 2048;
    const Int64 rows = Block + (n + down - 1) / down + 1;
    if (up == 1 && rows * down <= Room) {
      Float64 wide[Room];
      for (; m + Block <= outputs && first >= 0; m += Block, first += Block * down) {
        const Int64 last = first + (Block - 1) * down + n - 1;
        for (Int64 ph = 0; ph < down; ++ph) {
          for (Int64 j = 0; first + j * down + ph <= last; ++j)
            wide[ph * rows + j] = Float64(src[first + j * down + ph]);
        }
        for (Int64 g = 0; g < Block; g += 8) {
          V a0{}, a1{}, a2{}, a3{};
          const auto term = [&](Int64 i) {
            const Float64* x = wide + (i % down) * rows + i / down + g;
            const V t = simd::Broadcast<V>(Float64(r[i]));
            a0 += t * simd::LoadAs<V>(x);
            a1 += t * simd::LoadAs<V>(x + 2);
            a2 += t * simd::LoadAs<V>(x + 4);
            a3 += t * simd::LoadAs<V>(x + 6);
          };
          if constexpr (NewestFirst) {
            for (Int64 i = n; i-- > 0;) term(i);
          } else {
            for (Int64 i = 0; i < n; ++i) term(i);
          }
          dst[m + g] = out(a0[0]), dst[m + g + 1] = out(a0[1]), dst[m + g + 2] = out(a1[0]);
          dst[m + g + 3] = out(a1[1]), dst[m + g + 4] = out(a2[0]), dst[m + g + 5] = out(a2[1]);
          dst[m + g + 6] = out(a3[0]), dst[m + g + 7] = out(a3[1]);
        }
      }
    }
    for (; m + 4 * up <= outputs && first >= 0; m += 4 * up) {
      Int64 start = first, phase = k0;
      for (Int64 j = 0; j < up; ++j) {
        V a01{}, a23{};
        const D* x = src + start;
        const auto pair = [&](Int64 i) {
          const V t = simd::Broadcast<V>(Float64(r[phase + i * up]));
          a01 += t * V{Float64(x[i]), Float64(x[i + down])};
          a23 += t * V{Float64(x[i + 2 * down]), Float64(x[i + 3 * down])};
        };
        if (phase < n) {
          const Int64 count = (n - 1 - phase) / up + 1;
          if constexpr (NewestFirst) {
            for (Int64 i = count; i-- > 0;) pair(i);
          } else {
            for (Int64 i = 0; i < count; ++i) pair(i);
          }
        }
        dst[m + j] = out(a01[0]);
        dst[m + j + up] = out(a01[1]);
        dst[m + j + 2 * up] = out(a23[0]);
        dst[m + j + 3 * up] = out(a23[1]);
        start += stepIndex;
        phase -= stepPhase;
        if (phase < 0) phase += up, ++start;
      }
      first += 4 * down;
    }
  }
  for (; m < outputs; ++m) single();
}

/// The last `keep` samples of `older` (oldest first) followed by `inputs` new ones, written back oldest first.
template <class D>
void KeepNewest(D* older, Int64 keep, const D* src, Int64 inputs) {
  if (inputs >= keep) {
    Copy(src + inputs - keep, older, size_t(keep));
  } else {
    Copy(older + inputs, older, size_t(keep - inputs));
    Copy(src, older + keep - inputs, size_t(inputs));
  }
}

/// A multi-rate state: numIters·D inputs from src, numIters·U outputs to dst, the H history samples oldest first in
/// `history`, then left holding the H newest samples. r holds the taps reversed. dst overlaps neither.
template <class Tap, class D, class Out>
void Polyphase(const Rates& rates, const Tap* r, D* history, const D* src, D* dst, Int64 numIters, Out out) {
  const Int64 h = rates.History();
  Sweep<false>(rates, 0, View<Tap>{r, 0, 1}, src, View<D>{history, h, 1}, dst, numIters, out);
  KeepNewest(history, h, src, numIters * rates.down);
}

/// A multi-rate stream, which keeps no history: output m at p = Pd + m·D starts at the first input n with
/// Pu + n·U >= p, o = Pu + n·U - p, and adds r[o + i·U]·x[n + i] while o + i·U < N, in increasing i. That is the
/// filter of a state N - 1 positions later, whose windows never reach behind the source.
template <class Tap, class D, class Out>
void PolyphaseStream(const Rates& rates, const Tap* r, const D* src, D* dst, Int64 numIters, Out out) {
  Sweep<false>(rates, rates.taps - 1, View<Tap>{r, 0, 1}, src, View<D>{src, 0, 1}, dst, numIters, out);
}

/// The direct form: taps in natural order, the caller's line newest first (x[-1] = line[0]), the terms added newest
/// first; the line is left holding the newest ceil(N/U) samples, newest first.
template <class Tap, class D, class Out>
void PolyphaseDirect(const Rates& rates, const Tap* h, D* line, const D* src, D* dst, Int64 numIters, Out out) {
  const Int64 keep = rates.History(), inputs = numIters * rates.down;
  Sweep<true>(rates, 0, View<Tap>{h, rates.taps - 1, -1}, src, View<D>{line, -1, -1}, dst, numIters, out);
  if (inputs >= keep) {
    for (Int64 i = 0; i < keep; ++i) line[i] = src[inputs - 1 - i];
  } else {
    Copy(line, line + inputs, size_t(keep - inputs));
    for (Int64 i = 0; i < inputs; ++i) line[i] = src[inputs - 1 - i];
  }
}

/// In place. With U <= D the iterations go in chunks through `work` (room for `workCount` outputs): each chunk's
/// outputs land behind its inputs only, and its history is taken before they are copied back. Otherwise, or when
/// one iteration does not fit, the inputs are copied first. False if that copy cannot be allocated.
template <class Tap, class D, class Out>
bool PolyphaseInPlace(const Rates& rates, const Tap* r, D* history, D* data, Int64 numIters, D* work, Int64 workCount,
                      Out out) {
  if (rates.up <= rates.down && rates.up <= workCount && work != nullptr) {
    const Int64 chunk = workCount / rates.up;
    for (Int64 done = 0; done < numIters; done += chunk) {
      const Int64 part = std::min(chunk, numIters - done);
      Polyphase(rates, r, history, data + done * rates.down, work, part, out);
      Copy(work, data + done * rates.up, size_t(part * rates.up));
    }
    return true;
  }
  Owned<D> copy(numIters * rates.down);
  if (!copy) return false;
  Copy(data, copy.Get(), size_t(numIters * rates.down));
  Polyphase(rates, r, history, copy.Get(), data, numIters, out);
  return true;
}

}  // namespace vrks::fir

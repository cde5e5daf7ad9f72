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

namespace vrks::fir {

struct Rates {
  Int64 taps, up, down, upPhase, downPhase;
  Int64 History() const { return (taps + up - 1) / up; }
};

/// One term: a double product per part, or a wrapping 32-bit product for integer taps. Complex products are plain:
/// re = x.re·t.re - x.im·t.im, im = x.re·t.im + x.im·t.re.
template <class Tap>
struct Terms {
  static constexpr bool Integer = std::integral<Part<Tap>>;
  using Acc = std::conditional_t<Integer, std::conditional_t<IsComplex<Tap>, Parts<UInt32>, UInt32>,
                                 std::conditional_t<IsComplex<Tap>, Parts<Float64>, Float64>>;

  template <class D>
  [[gnu::always_inline]] static void Add(Acc& acc, Tap t, D x) {
    if constexpr (Integer && IsComplex<Tap>) {
      const UInt32 tr = UInt32(Int32(t.re)), ti = UInt32(Int32(t.im));
      const UInt32 xr = UInt32(Int32(x.re)), xi = UInt32(Int32(x.im));
      acc.re += xr * tr - xi * ti;
      acc.im += xr * ti + xi * tr;
    } else if constexpr (Integer) {
      acc += UInt32(Int32(t)) * UInt32(Int32(x));
    } else if constexpr (IsComplex<Tap>) {
      const Float64 tr = t.re, ti = t.im, xr = x.re, xi = x.im;
      acc.re += xr * tr - xi * ti;
      acc.im += xr * ti + xi * tr;
    } else {
      acc += Float64(t) * Float64(x);
    }
  }

  static auto Finish(Acc acc) {
    if constexpr (Integer && IsComplex<Tap>) {
      return ComplexInt32{Int32(acc.re), Int32(acc.im)};
    } else if constexpr (Integer) {
      return Int32(acc);
    } else if constexpr (IsComplex<Tap>) {
      return ComplexFloat64{acc.re, acc.im};
    } else {
      return acc;
    }
  }
};

/// Filters numIters iterations: numIters·D inputs from src, numIters·U outputs to dst, with the H history samples
/// (oldest first) in `history`; r holds the taps reversed, r[k] = h[N-1-k]. Then leaves the H newest samples of
/// history and input in `history`. dst must not overlap src or history.
template <class Tap, class D, class Out>
void Polyphase(const Rates& rates, const Tap* r, D* history, const D* src, D* dst, Int64 numIters, Out out) {
  using T = Terms<Tap>;
  const Int64 n = rates.taps, up = rates.up, h = rates.History();
  const Int64 inputs = numIters * rates.down, outputs = numIters * up;
  const Int64 stepIndex = rates.down / up, stepPhase = rates.down % up;
  // For output 0, T = Pd - Pu: the oldest input that meets a tap is n0 = ceil((T - N + 1) / U), and it meets the
  // reversed tap k0 = N - 1 - T + n0·U, in [0, U).
  const Int64 t0 = rates.downPhase - rates.upPhase - n + 1;
  Int64 first = t0 >= 0 ? (t0 + up - 1) / up : -((-t0) / up);
  Int64 k0 = first * up - t0;
  const auto one = [&](Int64 m, Int64 start, Int64 phase) {
    typename T::Acc acc{};
    if (phase < n) {
      const Int64 count = (n - 1 - phase) / up + 1;
      if (start >= 0) {
        const D* x = src + start;
        for (Int64 i = 0; i < count; ++i) T::Add(acc, r[phase + i * up], x[i]);
      } else {
        for (Int64 i = 0; i < count; ++i) {
          const Int64 s = start + i;
          T::Add(acc, r[phase + i * up], s < 0 ? history[h + s] : src[s]);
        }
      }
    }
    dst[m] = out(T::Finish(acc));
  };
  Int64 m = 0;
  if constexpr (std::is_same_v<typename T::Acc, Float64>) {
    // Outputs U apart share their taps, with windows D apart: four of them run side by side, each sum in its own
    // lane and in its own order, once every window lies in the source.
    using V = simd::Vector<Float64, 2>;
    const Int64 down = rates.down;
    for (; m + 4 * up <= outputs && first >= 0; m += 4 * up) {
      Int64 start = first, phase = k0;
      for (Int64 j = 0; j < up; ++j) {
        V a01{}, a23{};
        if (phase < n) {
          const Int64 count = (n - 1 - phase) / up + 1;
          const D* x = src + start;
          for (Int64 i = 0; i < count; ++i) {
            const V t = simd::Broadcast<V>(Float64(r[phase + i * up]));
            a01 += t * V{Float64(x[i]), Float64(x[i + down])};
            a23 += t * V{Float64(x[i + 2 * down]), Float64(x[i + 3 * down])};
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
  for (; m < outputs; ++m) {
    one(m, first, k0);
    first += stepIndex;
    k0 -= stepPhase;
    if (k0 < 0) k0 += up, ++first;
  }
  if (inputs >= h) {
    Copy(src + inputs - h, history, size_t(h));
  } else {
    Copy(history + inputs, history, size_t(h - inputs));
    Copy(src, history + h - inputs, size_t(inputs));
  }
}

/// A multi-rate stream, which keeps no history: output m at p = Pd + m·D starts at the first input n with
/// Pu + n·U >= p, o = Pu + n·U - p, and adds r[o + i·U]·x[n + i] while o + i·U < N, in increasing i.
template <class Tap, class D, class Out>
void PolyphaseStream(const Rates& rates, const Tap* r, const D* src, D* dst, Int64 numIters, Out out) {
  using T = Terms<Tap>;
  const Int64 n = rates.taps, up = rates.up, outputs = numIters * up;
  const Int64 stepIndex = rates.down / up, stepPhase = rates.down % up;
  // For output 0: the first n with Pu + n·U >= Pd.
  const Int64 gap = rates.downPhase - rates.upPhase;
  Int64 first = gap > 0 ? (gap + up - 1) / up : 0;
  Int64 offset = rates.upPhase + first * up - rates.downPhase;
  for (Int64 m = 0; m < outputs; ++m) {
    typename T::Acc acc{};
    for (Int64 i = 0; offset + i * up < n; ++i) T::Add(acc, r[offset + i * up], src[first + i]);
    dst[m] = out(T::Finish(acc));
    first += stepIndex;
    offset -= stepPhase;
    if (offset < 0) offset += up, ++first;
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

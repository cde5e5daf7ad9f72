// The direct sums that the convolution and correlation families share.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <utility>

#include "common/complex.h"
#include "common/memory.h"
#include "common/simd.h"

namespace vrks::convcorr {

/// The most taps that the 16-bit direct sums take in registers; the direct path has at most 75.
inline constexpr Int64 MaxExactTaps = 128;

/// Below this many products the 16-bit direct sums are formed one output at a time.
inline constexpr Int64 FewProducts = 16;

/// From this many products the 16-bit direct sums see whether their inputs allow single-precision lanes: below it the
/// look costs full-scale data some 10 % of the call.
inline constexpr Int64 ScreenedProducts = 128;

/// The 16-bit form of AccumulateBlock for up to 128 taps: tiles of outputs in lanes of F over all taps, each sum
/// rounded to single precision after every product as the scalar loop does. The products are exact and so are the
/// double sums of an integer-valued Float32 and one, so only the rounding to single precision acts. In Float32 lanes
/// (F = Float32), which the caller takes only where every product is at most 2^24 in magnitude and so exact in
/// single precision, one single-precision addition gives that same rounding of the exact sum. The samples of the
/// block are taken in chunks, with zeros outside the block: a zero product leaves a sum as it is, since a sum of
/// integers that starts from +0 is never -0. A tile holds Registers registers of outputs. With `fresh` the sums start
/// from +0 and out is only written. With `padded` as well, out has room for whole registers of Float32 past its last
/// output, which then take the +0 of the lanes past it.
template <Int64 Registers, class F>
void AccumulateExactTiles(const Int16* lb, Int64 count, const Int16* s, Int64 taps, Float32* out, bool fresh,
                          bool padded) {
  using V = simd::Vector<F>;
  constexpr bool Double = std::same_as<F, Float64>;
  constexpr Int64 W = Int64(simd::Lanes<F>), Tile = Registers * W, Chunk = 256 / Tile * Tile;
  constexpr Int64 Shorts = Int64(simd::Lanes<Int16>);
  static_assert(Chunk % Tile == 0 && Shorts == Int64(sizeof(F)) / 2 * W && Registers % 2 == 0);
  using Rounded = simd::Vector<Float32, size_t(W)>;
  F tap[MaxExactTaps];
  for (Int64 m = 0; m < taps; ++m) tap[m] = s[m];
  F samples[256 + MaxExactTaps + Shorts];
  const Int64 total = count + taps - 1;
  for (Int64 first = 0; first < total; first += Chunk) {
    const Int64 end = std::min(total, first + Chunk);
    // samples[k] is lb[first - (taps - 1) + k].
    const Int64 span = (end - first + Tile - 1) / Tile * Tile + taps - 1;
    const Int64 j0 = first - (taps - 1);
    // Zeros before the block, its samples a register of Int16 at a time, and zeros after it a register at a time.
    const Int64 lead = std::clamp<Int64>(-j0, 0, span), inside = std::clamp<Int64>(count - j0, lead, span);
    Zero(samples, size_t(lead));
    Int64 k = lead;
    for (; k + Shorts <= inside; k += Shorts) {
      const auto ints = simd::Widen(simd::Load(lb + j0 + k));
      if constexpr (Double) {
        const auto low = simd::ToDoubles(ints.low), high = simd::ToDoubles(ints.high);
        simd::Store(samples + k, low.low);
        simd::Store(samples + k + W, low.high);
        simd::Store(samples + k + 2 * W, high.low);
        simd::Store(samples + k + 3 * W, high.high);
      } else {
        simd::Store(samples + k, simd::ToFloats(ints.low));
        simd::Store(samples + k + W, simd::ToFloats(ints.high));
      }
    }
    for (; k < inside; ++k) samples[k] = lb[j0 + k];
    for (; k < span; k += W) simd::Store(samples + k, V{});
    for (Int64 t = first; t < end; t += Tile) {
      // The outputs of a last tile that is not full go in and out lane by lane past the last whole register.
      const Int64 valid = std::min(Tile, end - t);
      V acc[Registers];
      for (Int64 r = 0; r < Registers; ++r) {
        acc[r] = V{};
        if (fresh) continue;
        if (r * W + W <= valid) {
          if constexpr (Double) {
            acc[r] = simd::LoadDoubles(out + t + r * W);
          } else {
            acc[r] = simd::Load(out + t + r * W);
          }
        } else {
          for (Int64 j = 0; j < W; ++j) {
            if (r * W + j < valid) acc[r][j] = out[t + r * W + j];
          }
        }
      }
      // Only the taps that meet a sample of the block in some lane.
      for (Int64 m = std::max<Int64>(0, t - count + 1), last = std::min(taps - 1, t + Tile - 1); m <= last; ++m) {
        const V factor = simd::Broadcast<V>(tap[m]);
        const F* x = samples + (t - first) + (taps - 1) - m;
        // Register r holds outputs t + r·W + j, which meet tap m where 0 <= t + r·W + j - m < count for some lane j.
        const Int64 below = m - t - (W - 1), above = m - t + count - 1;
        for (Int64 r = 0; r < Registers; ++r) {
          if (r * W < below || r * W > above) continue;
          const V sum = acc[r] + factor * simd::LoadAs<V>(x + r * W);
          if constexpr (Double) {
            acc[r] = __builtin_convertvector(__builtin_convertvector(sum, Rounded), V);
          } else {
            acc[r] = sum;
          }
        }
      }
      for (Int64 r = 0; r < Registers; ++r) {
        if constexpr (Double) {
          if (padded && r % 2 == 0 && r * W < valid) {
            // Two registers as one of Float32, which a load of the whole register can then take from the store.
            simd::Store(out + t + r * W, simd::ToFloats(acc[r], acc[r + 1]));
            ++r;
            continue;
          }
          if (r * W + W <= valid) {
            simd::StoreDoubles(out + t + r * W, acc[r]);
            continue;
          }
        } else if (r * W + W <= valid || (padded && r * W < valid)) {
          simd::Store(out + t + r * W, acc[r]);
          continue;
        }
        for (Int64 j = 0; j < W; ++j) {
          if (r * W + j < valid) out[t + r * W + j] = Float32(acc[r][j]);
        }
      }
    }
  }
}

/// A bound b on the bits of n Int16 values, |v[k]| <= 2^b: the bit length of the OR of v for v >= 0 and of -v - 1
/// below, at most 15.
inline int MagnitudeBits(const Int16* v, Int64 n) {
  constexpr Int64 L = Int64(simd::Lanes<Int16>);
  simd::Shorts any{};
  Int64 k = 0;
  for (; k + L <= n; k += L) {
    const simd::Shorts x = simd::Load(v + k);
    any |= x ^ (x >> 15);
  }
  const auto words = std::bit_cast<simd::Vector<UInt64>>(any);
  UInt64 word = 0;
  for (size_t j = 0; j < simd::Lanes<UInt64>; ++j) word |= words[j];
  word |= word >> 32, word |= word >> 16;
  Int32 bits = Int32(word & 0xFFFF);
  for (; k < n; ++k) bits |= v[k] ^ (v[k] >> 15);
  return std::bit_width(UInt32(bits));
}

/// Whether every one of n Int16 values has at most `bits` bits by the bound of MagnitudeBits (bits below 15), from
/// the first register that has one beyond on.
inline bool WithinBits(const Int16* v, Int64 n, int bits) {
  constexpr Int64 L = Int64(simd::Lanes<Int16>);
  const Int16 most = Int16((1 << bits) - 1);
  const simd::Shorts limit = simd::Broadcast<simd::Shorts>(most);
  Int64 k = 0;
  for (; k + L <= n; k += L) {
    const simd::Shorts x = simd::Load(v + k);
    if (simd::Any((x ^ (x >> 15)) > limit)) return false;
  }
  for (; k < n; ++k) {
    if ((v[k] ^ (v[k] >> 15)) > most) return false;
  }
  return true;
}

/// Tiles of four, six or eight registers, the least that holds all outputs; in Float32 lanes where every product is
/// exact in single precision, for blocks of ScreenedProducts products or more.
inline void AccumulateExact(const Int16* lb, Int64 count, const Int16* s, Int64 taps, Float32* out, bool fresh,
                            bool padded) {
  const auto run = [&]<class F>(F) {
    constexpr Int64 W = Int64(simd::Lanes<F>);
    const Int64 registers = (count + taps - 1 + W - 1) / W;
    if (registers <= 4) return AccumulateExactTiles<4, F>(lb, count, s, taps, out, fresh, padded);
    if (registers <= 6) return AccumulateExactTiles<6, F>(lb, count, s, taps, out, fresh, padded);
    AccumulateExactTiles<8, F>(lb, count, s, taps, out, fresh, padded);
  };
  if (count * taps >= ScreenedProducts) {
    const int room = 24 - MagnitudeBits(s, taps);
    if (room >= 15 || WithinBits(lb, count, room)) return run(Float32{});
  }
  run(Float64{});
}

/// Outputs n of the product of a block lb (count values) with s (taps values) added into out[0 .. count+taps-2], each
/// output adding its products by increasing index of s in its own precision T (16-bit data: Float32 values summed as
/// float(double(acc) + exact product)). With `fresh` each output starts from +0 instead, and out is only written.
/// `padded` allows the 16-bit sums to write whole registers of +0 past the last output, for which out has room.
template <bool ExactProducts, class In, class T>
void AccumulateBlock(const In* lb, Int64 count, const In* s, Int64 taps, T* out, bool fresh, bool padded = false) {
  const auto term = [](T acc, In a, In b) {
    if constexpr (ExactProducts) {
      return T(Float64(acc) + Float64(a) * Float64(b));
    } else {
      return acc + Unfused(a, b);
    }
  };
  const auto one = [&](Int64 n) {
    T acc = fresh ? T{} : out[n];
    for (Int64 m = std::max<Int64>(0, n - count + 1), end = std::min(taps - 1, n); m <= end; ++m) {
      acc = term(acc, s[m], lb[n - m]);
    }
    out[n] = acc;
  };
  if constexpr (ExactProducts && std::same_as<In, Int16> && std::same_as<T, Float32>) {
    // A few products cost less one by one than the set-up of a tile.
    if (taps <= MaxExactTaps && count * taps > FewProducts)
      return AccumulateExact(lb, count, s, taps, out, fresh, fresh && padded);
  }
  Int64 n = 0;
  // Where every tap has a sample, a tile of outputs is held in registers over all taps.
  if constexpr (!ExactProducts) {
    using V = simd::Vector<T>;
    constexpr Int64 W = Int64(simd::Lanes<T>), Tile = 4 * W;
    for (; n < taps - 1; ++n) one(n);
    for (; n + Tile <= count; n += Tile) {
      V acc[4];
      for (int k = 0; k < 4; ++k) acc[k] = fresh ? V{} : simd::LoadAs<V>(out + n + k * W);
      for (Int64 m = 0; m < taps; ++m) {
        const V tap = simd::Broadcast<V>(s[m]);
        for (int k = 0; k < 4; ++k) acc[k] += tap * simd::LoadAs<V>(lb + n + k * W - m);
      }
      for (int k = 0; k < 4; ++k) simd::Store(out + n + k * W, acc[k]);
    }
  }
  for (; n < count + taps - 1; ++n) one(n);
}

/// The full linear convolution of l (longer, L values) and s (S values) into dst (L+S-1 values): the long input in
/// blocks of 4,096 samples once it has that many, each block's outputs zeroed before its products are added.
template <bool ExactProducts, class In, class T>
void DirectConvolution(const In* l, Int64 L, const In* s, Int64 S, T* dst) {
  constexpr Int64 Block = 4096;
  if (L < Block) {
    AccumulateBlock<ExactProducts>(l, L, s, S, dst, true);
    return;
  }
  Zero(dst, size_t(S - 1));
  for (Int64 start = 0; start < L; start += Block) {
    const Int64 count = std::min(Block, L - start);
    Zero(dst + start + S - 1, size_t(count));
    AccumulateBlock<ExactProducts>(l + start, count, s, S, dst + start, false);
  }
}

/// The lags of a cross-correlation window that have products: z leading lags without, then n with products from lag
/// k0 on, then the rest without. Formed in 64 bits, so any lowLag works.
struct LagWindow {
  Int64 z, k0, n;
};

inline LagWindow LagsWithProducts(Int64 len1, Int64 len2, Int64 dstLen, Int64 lowLag) {
  const Int64 z = std::min(std::max<Int64>(1 - len1 - lowLag, 0), dstLen);
  const Int64 k0 = std::max(lowLag, 1 - len1);
  const Int64 n = std::min(dstLen - z, std::max<Int64>(len2 - k0, 0));
  return {z, k0, n};
}

/// The sums of a group of lags K = k0 ... k0+n-1: lag K adds term(a[m], b[K + Step·m]) for the m of bounds(K) = [lo,
/// hi) by increasing m, from zero, in the accumulator type Acc (a double, or for 16-bit integers an exact Int64). lo
/// and hi must move with K as b's index does (both fall as K rises when Step is +1, both rise when it is -1), so that
/// within a group of lags the terms that every lag has form one run of m. For float data those runs go in double lanes,
/// each lane one lag's sum; each lag adds its own first and last terms one at a time, so every sum keeps its order.
template <class Acc, int Step, class A, class R, class Bounds>
void LagSums(const A* a, const A* b, Bounds bounds, R* dst, Int64 n, Int64 k0) {
  using Sum = WithPart<A, Acc>;
  constexpr bool Lanes = std::floating_point<Part<A>> && std::same_as<Acc, Float64>;
  constexpr Int64 W = Int64(simd::Lanes<Float64>);
  // A complex lag takes two registers: its real and its imaginary part.
  constexpr int Registers = IsComplex<A> ? 2 : 4;
  constexpr Int64 Group = Lanes ? Registers * W : IsComplex<A> ? 2 : 4;
  const auto term = [](A x, A y) {
    if constexpr (IsComplex<A>) {
      const Acc xr = Acc(x.re), xi = Acc(x.im), yr = Acc(y.re), yi = Acc(y.im);
      return Sum{Unfused(xr, yr) + Unfused(xi, yi), Unfused(xr, yi) - Unfused(xi, yr)};
    } else {
      return Sum(Acc(x) * Acc(y));
    }
  };
  const auto deliver = [](Sum sum) {
    if constexpr (IsComplex<A>) {
      return R{Part<R>(sum.re), Part<R>(sum.im)};
    } else {
      return R(sum);
    }
  };
  const auto at = [&](Int64 K, Int64 m) { return K + Step * m; };
  const auto single = [&](Int64 K) {
    const auto [lo, hi] = bounds(K);
    Sum sum{};
    for (Int64 m = lo; m < hi; ++m) sum += term(a[m], b[at(K, m)]);
    return deliver(sum);
  };
  Int64 i = 0;
  for (; i + Group <= n; i += Group) {
    const Int64 k = k0 + i;
    const auto [lo0, hi0] = bounds(k);
    const auto [loG, hiG] = bounds(k + Group - 1);
    // m runs over [first, last) for every lag of the group, then each lag finishes its own.
    const Int64 first = std::max(lo0, loG), last = std::min(hi0, hiG);
    if (last - first < Group) {
      // Too few shared terms to pay for the group.
      for (Int64 g = 0; g < Group; ++g) dst[i + g] = single(k + g);
      continue;
    }
    Sum sums[Group] = {};
    for (Int64 g = 0; g < Group; ++g) {
      const auto [lo, hi] = bounds(k + g);
      for (Int64 m = lo, head = std::min(first, hi); m < head; ++m) sums[g] += term(a[m], b[at(k + g, m)]);
    }
    if constexpr (!Lanes) {
      for (Int64 m = first; m < last; ++m) {
        const A x = a[m];
        for (Int64 g = 0; g < Group; ++g) sums[g] += term(x, b[at(k + g, m)]);
      }
    } else {
      using simd::Doubles;
      Doubles acc[Registers], accIm[Registers];
      for (int v = 0; v < Registers; ++v) {
        if constexpr (IsComplex<A>) {
          // The real parts of W lags' sums in one register, their imaginary parts in another.
          const Doubles low = simd::LoadAs<Doubles>(sums + v * W), high = simd::LoadAs<Doubles>(sums + v * W + W / 2);
          acc[v] = simd::Evens(low, high);
          accIm[v] = simd::Odds(low, high);
        } else {
          acc[v] = simd::LoadAs<Doubles>(sums + v * W);
        }
      }
      for (Int64 m = first; m < last; ++m) {
        const Part<A>* y = AsParts(b + at(k, m));
        if constexpr (IsComplex<A>) {
          // Each lag forms xr·yr + xi·yi and xr·yi - xi·yr, as the single term does.
          const Doubles xr = simd::Broadcast<Doubles>(Float64(a[m].re)),
                        xi = simd::Broadcast<Doubles>(Float64(a[m].im));
          for (int v = 0; v < Registers; ++v) {
            const Doubles low = simd::LoadDoubles(y + 2 * v * W), high = simd::LoadDoubles(y + 2 * v * W + W);
            const Doubles yr = simd::Evens(low, high), yi = simd::Odds(low, high);
            acc[v] += xr * yr + xi * yi;
            accIm[v] += xr * yi - xi * yr;
          }
        } else {
          const Doubles x = simd::Broadcast<Doubles>(Float64(a[m]));
          for (int v = 0; v < Registers; ++v) acc[v] += x * simd::LoadDoubles(y + v * W);
        }
      }
      for (int v = 0; v < Registers; ++v) {
        if constexpr (IsComplex<A>) {
          simd::Store(sums + v * W, simd::InterleaveLow(acc[v], accIm[v]));
          simd::Store(sums + v * W + W / 2, simd::InterleaveHigh(acc[v], accIm[v]));
        } else {
          simd::Store(sums + v * W, acc[v]);
        }
      }
    }
    for (Int64 g = 0; g < Group; ++g) {
      const auto [lo, hi] = bounds(k + g);
      for (Int64 m = std::max({last, first, lo}); m < hi; ++m) sums[g] += term(a[m], b[at(k + g, m)]);
      dst[i + g] = deliver(sums[g]);
    }
  }
  for (; i < n; ++i) dst[i] = single(k0 + i);
}

/// Σ conj(a[m])·b[m+k] over the overlap, for lags k = k0 ... k0+n-1 that all have products, in the accumulator type
/// Acc, by increasing m.
template <class Acc, class A, class R>
void CorrelateLags(const A* a, Int64 len1, const A* b, Int64 len2, R* dst, Int64 n, Int64 k0) {
  const auto bounds = [=](Int64 k) { return std::pair{std::max<Int64>(0, -k), std::min(len1, len2 - k)}; };
  LagSums<Acc, 1>(a, b, bounds, dst, n, k0);
}

}  // namespace vrks::convcorr

// The multi-rate state layout and its size rules, shared by the state and specification calls.
#pragma once

#include <algorithm>
#include <cstring>

#include "common/memory.h"
#include "fir/fir.h"

namespace vrks::firmulti {

using fir::Header;
using fir::Kind;

constexpr Int64 R16(Int64 bytes) { return AlignUp<Int64>(bytes, 16); }

/// The counts that the size rules use, from N, U and D.
struct Counts {
  Int64 n, up, down;
  Int64 History() const { return (n + up - 1) / up; }
  Int64 Span() const { return (3 * down + n + up - 1) / up * up; }
  Int64 Window() const { return Span() / up; }
  /// The buffer input limit: the first multiple of 4D above `bound`, plus 1, grown with the output count until that
  /// is a multiple of 4U (the float layouts), or without that step (the integer layouts).
  Int64 InputLimit(Int64 bound, bool grow) const {
    Int64 limit = (bound / (4 * down) + 1) * (4 * down) + 1;
    if (!grow) return limit;
    for (Int64 q = (History() + down - 1) / down * up; q % (4 * up) != 0; q += up) limit += down;
    return limit;
  }
  /// Whether the real float kinds take the phase-grouped layout: N / (3D + N) above 0.5 for U = 1, 0.3 otherwise.
  bool PhaseGrouped() const {
    const Float64 ratio = Float64(n) / Float64(3 * down + n);
    return ratio > (up == 1 ? 0.5 : 0.3);
  }
};

enum class Family { Real32, Real64, Complex32, Complex64, Int16Taps, ComplexInt16Taps };

inline Int64 MultiRateBytes(Family family, const Counts& c) {
  const Int64 n = c.n, u = c.up, l = c.Span(), h = c.History();
  switch (family) {
    case Family::Real32:
      if (c.PhaseGrouped()) {
        const Int64 limit = c.InputLimit(c.Window(), true);
        return R16(4 * n) + R16(4 * u + 4) + 16 * l + 4 * std::max<Int64>(4 * l, 4096) + R16(4 * (h + limit) + 4) + 128;
      } else {
        const Int64 limit = c.InputLimit(h, true);
        return R16(4 * n) + R16(16 * u + 4) + 16 * l + 4 * std::max<Int64>(8 * l, 4096) + R16(4 * (h + limit) + 4) +
               127;
      }
    case Family::Real64:
      if (c.PhaseGrouped()) {
        const Int64 limit = c.InputLimit(c.Window(), true);
        return R16(8 * n) + R16(4 * u + 4) + 32 * l + 8 * std::max<Int64>(4 * l, 4096) + R16(8 * (h + limit) + 8) + 127;
      } else {
        const Int64 limit = c.InputLimit(h, true);
        return R16(8 * n) + R16(16 * u + 4) + 32 * l + std::max<Int64>(32 * l, 32768) + R16(8 * (h + limit) + 8) + 127;
      }
    case Family::Complex32: {
      const Int64 limit = c.InputLimit(h, true);
      return R16(8 * n) + R16(16 * u + 4) + 32 * l + std::max<Int64>(32 * l, 32768) + R16(8 * (h + limit) + 8) + 127;
    }
    case Family::Complex64: {
      const Int64 limit = c.InputLimit(h, true);
      return 16 * n + R16(16 * u + 4) + 64 * l + std::max<Int64>(32 * l, 65536) + R16(16 * (h + limit) + 16) + 127;
    }
    case Family::Int16Taps: {
      const Int64 limit = c.InputLimit(h, false);
      return R16(4 * n) + R16(16 * u + 4) + 32 * l + R16(8 * l) + R16(2 * (h + limit) + 2) + 96;
    }
    case Family::ComplexInt16Taps: {
      const Int64 limit = c.InputLimit(h, false);
      return R16(8 * n) + R16(16 * u + 4) + 48 * l + R16(4 * (h + limit) + 4) + 96;
    }
  }
  return 0;
}

/// What a size query of a family reports; the real float families fall back to the single-rate size when both
/// factors are 1, and the 64fc state of Int32 data reports the larger of its two sizes then, since its Init builds
/// the single-rate state.
enum class Fallback { None, Real32, Real64, Complex64Larger };

inline Int64 QueryBytes(Family family, Fallback fallback, const Counts& c) {
  const bool single = c.up == 1 && c.down == 1;
  if (single && fallback == Fallback::Real32) return fir::SingleRateStateBytes32f(c.n);
  if (single && fallback == Fallback::Real64) return fir::SingleRateStateBytes64f(c.n);
  const Int64 bytes = MultiRateBytes(family, c);
  if (single && fallback == Fallback::Complex64Larger) return std::max(bytes, fir::SingleRateStateBytes64fc(c.n));
  return bytes;
}

template <Family F, Fallback B, Int64 Extra = 0>
StatusCode GetStateSize(int tapsLen, int upFactor, int downFactor, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  if (upFactor < 1 || downFactor < 1) return StatusBadMRFactor;
  const Int64 extra = Extra * tapsLen + (Extra != 0 ? 16 : 0);
  return ReportSize(QueryBytes(F, B, {tapsLen, upFactor, downFactor}) + extra, size);
}

/// The family, fall-back and element types of one multi-rate kind.
template <int K>
struct KindOf;
template <>
struct KindOf<3> {
  static constexpr Family F = Family::Real32;
  static constexpr Fallback B = Fallback::Real32;
};
template <>
struct KindOf<7> : KindOf<3> {};
template <>
struct KindOf<4> {
  static constexpr Family F = Family::Complex32;
  static constexpr Fallback B = Fallback::None;
};
template <>
struct KindOf<8> : KindOf<4> {};
template <>
struct KindOf<15> {
  static constexpr Family F = Family::Real64;
  static constexpr Fallback B = Fallback::Real64;
};
template <>
struct KindOf<19> : KindOf<15> {};
template <>
struct KindOf<23> : KindOf<15> {};
template <>
struct KindOf<27> : KindOf<15> {};
template <>
struct KindOf<16> {
  static constexpr Family F = Family::Complex64;
  static constexpr Fallback B = Fallback::None;
};
template <>
struct KindOf<20> : KindOf<16> {};
template <>
struct KindOf<28> : KindOf<16> {};
template <>
struct KindOf<24> {
  static constexpr Family F = Family::Complex64;
  static constexpr Fallback B = Fallback::Complex64Larger;
};
template <>
struct KindOf<11> {
  static constexpr Family F = Family::Int16Taps;
  static constexpr Fallback B = Fallback::None;
};
template <>
struct KindOf<30> : KindOf<11> {};
template <>
struct KindOf<32> : KindOf<11> {};
template <>
struct KindOf<12> {
  static constexpr Family F = Family::ComplexInt16Taps;
  static constexpr Fallback B = Fallback::None;
};

inline StatusCode CheckRates(int tapsLen, int up, int upPhase, int down, int downPhase) {
  if (tapsLen < 1) return StatusTapsLengthBelowOne;
  return fir::CheckFactors(up, upPhase, down, downPhase);
}

/// The tables of the size rules address positions up to 4·D·U + Pd in 32 bits; a state beyond them is refused.
inline bool PositionsFit(int up, int down, int downPhase) { return 4 * Int64{down} * up + downPhase < 0x7fffffff; }

/// Lays out a multi-rate state at `memory` rounded up to 16: header, reversed taps of TapBytes each, a history of H
/// data samples, and a work area of InPlaceBlock data samples for the float kinds. The kind is written last, by
/// the caller.
inline Header* Lay(UInt8* memory, size_t tapBytes, size_t sampleBytes, bool work, int n, int up, int upPhase, int down,
                   int downPhase, bool allocated) {
  UInt8* start = AlignedAs<UInt8>(memory, 16);
  std::memset(start, 0, sizeof(Header));
  Header* header = reinterpret_cast<Header*>(start);
  const Int64 history = (Int64{n} + up - 1) / up;
  UInt8* at = start + sizeof(Header);
  header->taps.Set(at);
  at += R16(Int64(tapBytes) * n);
  header->delay.Set(at);
  Zero(at, size_t(Int64(sampleBytes) * history));
  at += R16(Int64(sampleBytes) * history);
  if (work) header->work.Set(at);
  header->tapCount = n;
  header->upFactor = up;
  header->downFactor = down;
  header->upPhase = upPhase;
  header->downPhase = downPhase;
  header->delayLength = Int32(history);
  header->fftLength = -1;
  header->allocated = allocated;
  return header;
}

/// The caller's delay line, newest first, into the history, oldest first.
template <class D>
void LoadHistory(Header* header, const D* dly) {
  if (dly == nullptr) return;
  D* history = header->Delay<D>();
  const int h = header->delayLength;
  for (int k = 0; k < h; ++k) history[k] = dly[h - 1 - k];
}

/// Builds a float or complex multi-rate state of kind K with taps of type W (stored reversed).
template <int K, class W, class D>
void BuildFloat(FIRState** state, UInt8* memory, const W* taps, int n, int up, int upPhase, int down, int downPhase,
                const D* dly, bool allocated, bool work = true) {
  Header* header = Lay(memory, sizeof(W), sizeof(D), work, n, up, upPhase, down, downPhase, allocated);
  W* r = header->Taps<W>();
  for (int k = 0; k < n; ++k) r[k] = taps[n - 1 - k];
  LoadHistory(header, dly);
  header->kind = Kind(K);
  *state = reinterpret_cast<FIRState*>(header);
}

}  // namespace vrks::firmulti

// The IIR state: its kinds, the layout of its block, the size rules, and the normalisation of taps by a0.
#pragma once

#include <cmath>
#include <cstring>

#include "common/complex.h"
#include "common/memory.h"
#include "common/rounding.h"
#include "convert/convert.h"
#include "vrks/iir.h"

/// The header at the start of the block. The regions behind it are found from the kind and the count, so the header
/// holds no pointers; the bytes up to the header size of the layout stay unused.
struct IIRState {
  UInt32 kind;
  Int32 count;       ///< The order, or the number of sections.
  Int32 ownsMemory;  ///< 1 when InitAlloc made the block.
};

namespace vrks::iir {

enum class Structure { Arbitrary, BiQuad, BiQuadDF1 };

/// "II" and two decimal digits, the first character in the most significant byte.
constexpr UInt32 KindWord(int number) {
  return 0x49490000u | UInt32(0x30 + number / 10) << 8 | UInt32(0x30 + number % 10);
}

/// One kind of state. `Tap` is the stored taps' type, `Data` the samples', `Exchanged` the type of the delay elements
/// that Init, GetDlyLine and SetDlyLine take.
template <int Number, Structure S, class TapT, class DataT, class ExchangedT = TapT>
struct Kind {
  static constexpr UInt32 Word = KindWord(Number);
  static constexpr Structure structure = S;
  using Tap = TapT;
  using Data = DataT;
  using Exchanged = ExchangedT;
};

using II01 = Kind<1, Structure::Arbitrary, Float32, Float32>;
using II02 = Kind<2, Structure::BiQuad, Float32, Float32>;
using II03 = Kind<3, Structure::Arbitrary, ComplexFloat32, ComplexFloat32>;
using II04 = Kind<4, Structure::BiQuad, ComplexFloat32, ComplexFloat32>;
using II05 = Kind<5, Structure::Arbitrary, Float32, Int16>;
using II06 = Kind<6, Structure::BiQuad, Float32, Int16>;
using II07 = Kind<7, Structure::Arbitrary, ComplexFloat32, ComplexInt16>;
using II08 = Kind<8, Structure::BiQuad, ComplexFloat32, ComplexInt16>;
using II09 = Kind<9, Structure::Arbitrary, Float32, Int16, Int32>;
using II10 = Kind<10, Structure::BiQuad, Float32, Int16, Int32>;
using II11 = Kind<11, Structure::Arbitrary, ComplexFloat32, ComplexInt16, ComplexInt32>;
using II12 = Kind<12, Structure::BiQuad, ComplexFloat32, ComplexInt16, ComplexInt32>;
using II13 = Kind<13, Structure::Arbitrary, Float64, Float64>;
using II14 = Kind<14, Structure::BiQuad, Float64, Float64>;
using II15 = Kind<15, Structure::Arbitrary, ComplexFloat64, ComplexFloat64>;
using II16 = Kind<16, Structure::BiQuad, ComplexFloat64, ComplexFloat64>;
using II17 = Kind<17, Structure::Arbitrary, Float64, Float32>;
using II18 = Kind<18, Structure::BiQuad, Float64, Float32>;
using II19 = Kind<19, Structure::Arbitrary, ComplexFloat64, ComplexFloat32>;
using II20 = Kind<20, Structure::BiQuad, ComplexFloat64, ComplexFloat32>;
using II21 = Kind<21, Structure::Arbitrary, Float64, Int32>;
using II22 = Kind<22, Structure::BiQuad, Float64, Int32>;
using II23 = Kind<23, Structure::Arbitrary, ComplexFloat64, ComplexInt32>;
using II24 = Kind<24, Structure::BiQuad, ComplexFloat64, ComplexInt32>;
using II25 = Kind<25, Structure::Arbitrary, Float64, Int16>;
using II26 = Kind<26, Structure::BiQuad, Float64, Int16>;
using II27 = Kind<27, Structure::Arbitrary, ComplexFloat64, ComplexInt16>;
using II28 = Kind<28, Structure::BiQuad, ComplexFloat64, ComplexInt16>;
using II29 = Kind<29, Structure::BiQuadDF1, Float32, Float32>;
/// Its delay region is a TDF-II working area that each block call derives from the DF1 history behind it.
using II30 = Kind<30, Structure::BiQuadDF1, Float64, Int32, Int32>;

template <class K>
inline constexpr bool IsII30 = K::Word == II30::Word;

/// Where everything lies in the block of a kind, and how big it is, for a count n (order or sections).
template <class K>
struct Layout {
  using Tap = typename K::Tap;
  static constexpr bool Arbitrary = K::structure == Structure::Arbitrary;
  static constexpr bool SingleComplex = std::is_same_v<Tap, ComplexFloat32>;
  static constexpr Int64 HeaderBytes = SingleComplex ? 64 : 48;
  static constexpr Int64 RegionAlignment = SingleComplex ? 32 : 16;
  static constexpr Int64 Slack = SingleComplex && !Arbitrary ? 64 : 32;
  static_assert(sizeof(IIRState) <= 48);

  static constexpr Int64 TapCount(Int64 n) { return Arbitrary ? 2 * n + 1 : 5 * n; }
  /// The stored delay elements: the arbitrary order's spare element included, the DF1 history of II29 in place.
  static constexpr Int64 DelayCount(Int64 n) {
    return Arbitrary ? n + 1 : K::structure == Structure::BiQuadDF1 && !IsII30<K> ? 4 * n : 2 * n;
  }
  /// What GetDlyLine and SetDlyLine exchange, and what Init loads.
  static constexpr Int64 ExchangedCount(Int64 n) { return Arbitrary ? n : IsII30<K> ? 4 * n : DelayCount(n); }
  static constexpr Int64 TapBytes(Int64 n) { return AlignUp(TapCount(n) * Int64{sizeof(Tap)}, RegionAlignment); }
  static constexpr Int64 DelayBytes(Int64 n) { return AlignUp(DelayCount(n) * Int64{sizeof(Tap)}, RegionAlignment); }
  static constexpr Int64 HistoryBytes(Int64 n) { return IsII30<K> ? 32 * n : 0; }
  static constexpr Int64 Size(Int64 n) { return HeaderBytes + TapBytes(n) + DelayBytes(n) + HistoryBytes(n) + Slack; }

  static Tap* Taps(IIRState* state) { return reinterpret_cast<Tap*>(AsBytes(state) + HeaderBytes); }
  static Tap* Delay(IIRState* state) { return reinterpret_cast<Tap*>(AsBytes(Taps(state)) + TapBytes(state->count)); }
  /// II30's DF1 history, 4 values per section: x(n-2), x(n-1), y(n-2), y(n-1).
  static Float64* History(IIRState* state) {
    return reinterpret_cast<Float64*>(AsBytes(Delay(state)) + DelayBytes(state->count));
  }
};

/// The state in a block of the caller's, 32-byte aligned.
inline IIRState* PlaceState(UInt8* buffer) { return AlignedAs<IIRState>(buffer, 32); }

// Taps as the normalisation reads them: each value in double precision (both parts of a complex one).

template <class T>
struct GivenTaps {
  const T* taps;
  auto operator[](Int64 i) const { return PartsTo<Float64>(taps[i]); }
};

/// Int32 taps standing for value · 2^-tapsFactor, the factor limited to -96..126, each rounded to Float32 as it is
/// read.
template <class T>
struct ScaledIntegerTaps {
  const T* taps;
  Float64 scale;

  ScaledIntegerTaps(const T* given, int tapsFactor)
      : taps(given), scale(PowerOfTwo(-std::clamp(tapsFactor, -96, 126))) {}
  auto operator[](Int64 i) const {
    return EachPart([this](Int32 part) { return Float64(Float32(Float64(part) * scale)); }, taps[i]);
  }
};

/// 1/a0 in double precision. A complex a0 is first scaled by a power of two, so that p² + q² neither overflows nor
/// vanishes; the scale is then applied to the reciprocal, which changes no result that does not overflow anyway.
inline Float64 Reciprocal(Float64 a0) { return 1.0 / a0; }
inline ComplexFloat64 Reciprocal(ComplexFloat64 a0) {
  const Float64 larger = std::max(std::fabs(a0.re), std::fabs(a0.im));
  int exponent = 0;
  if (std::isfinite(larger) && larger > 0) std::frexp(larger, &exponent);
  const Float64 down = PowerOfTwo(-exponent);
  const Float64 p = a0.re * down, q = a0.im * down;
  const Float64 norm = p * p + q * q;
  return {p / norm * down, -q / norm * down};
}

inline bool IsZero(Float64 x) { return x == 0; }
inline bool IsZero(ComplexFloat64 z) { return z.re == 0 && z.im == 0; }

template <class Tap, class W>
Tap Narrow(W x) {
  return EachPart([](Float64 part) { return Part<Tap>(part); }, x);
}

/// Stores the taps divided by a0 into `state`, whose kind and count are set.
template <class K, class Source>
StatusCode NormaliseTaps(IIRState* state, Source taps) {
  using Tap = typename K::Tap;
  Tap* stored = Layout<K>::Taps(state);
  const Int64 n = state->count;
  if constexpr (K::structure == Structure::Arbitrary) {
    const auto a0 = taps[n + 1];
    if (IsZero(a0)) return StatusZeroDivisor;
    const auto r = Reciprocal(a0);
    for (Int64 i = 0; i <= n; ++i) stored[i] = Narrow<Tap>(taps[i] * r);
    for (Int64 i = 1; i <= n; ++i) stored[n + i] = Narrow<Tap>(taps[n + 1 + i] * r);
  } else {
    for (Int64 s = 0; s < n; ++s, stored += 5) {
      const auto a0 = taps[6 * s + 3];
      if constexpr (K::Word == II29::Word) {
        if (a0 == 1.0) {
          // Bit for bit, NaNs included.
          const Float32* given = &taps.taps[6 * s];
          std::memcpy(stored, given, 3 * sizeof(Float32));
          std::memcpy(stored + 3, given + 4, 2 * sizeof(Float32));
          continue;
        }
        if (IsZero(a0)) return StatusZeroDivisor;
      } else {
        if (IsZero(a0) || IsZero(taps[6 * s])) return StatusZeroDivisor;
      }
      const auto r = Reciprocal(a0);
      for (int i = 0; i < 3; ++i) stored[i] = Narrow<Tap>(taps[6 * s + i] * r);
      for (int i = 0; i < 2; ++i) stored[3 + i] = Narrow<Tap>(taps[6 * s + 4 + i] * r);
    }
  }
  return StatusOk;
}

/// II30's history from Int32 values, exactly, or zeros.
inline void LoadHistory(Float64* history, const Int32* given, Int64 count) {
  if (given) {
    Convert(given, history, size_t(count));
  } else {
    Zero(history, size_t(count));
  }
}

/// The delay line from the caller's elements, bit for bit, or zeros. The spare element stays as it is.
template <class K>
void LoadDelay(IIRState* state, const typename K::Exchanged* given) {
  const Int64 count = Layout<K>::ExchangedCount(state->count);
  if constexpr (IsII30<K>) {
    LoadHistory(Layout<K>::History(state), given, count);
  } else {
    static_assert(sizeof(typename K::Exchanged) == sizeof(typename K::Tap));
    auto* delay = Layout<K>::Delay(state);
    if (given) {
      std::memcpy(delay, given, size_t(count) * sizeof *given);
    } else {
      Zero(delay, size_t(count));
    }
  }
}

/// Calls `body(K{})` for the kind among Kinds whose word is `kind` and returns its status; StatusWrongContextKind if
/// there is none.
template <class... Kinds, class Body>
StatusCode WithKind(UInt32 kind, Body body) {
  StatusCode status = StatusWrongContextKind;
  (void)((kind == Kinds::Word ? (status = body(Kinds{}), true) : false) || ...);
  return status;
}

}  // namespace vrks::iir

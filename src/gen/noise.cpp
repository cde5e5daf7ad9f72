/*
 * Fills vectors with uniform or Gaussian pseudo-random values. RandGenerator supplies 32-bit
 * words, which UniformLine maps linearly onto a range and PolarPair turns into pairs of normal
 * values. The stream functions take a context that an Init or InitAlloc of the same element type
 * has built, work on a copy of it and write it back, so the next call continues the sequence. The
 * direct functions keep no context: they seed a fresh generator from the caller's seed and replace
 * that seed at the end.
 */
#include "common/checks.h"
#include "common/entry.h"
#include "common/scaling.h"
#include "gen/generators.h"
#include "vrks/gen.h"

namespace vrks::gen {
namespace {

/// A subtract-with-borrow sequence of lag three over 32-bit words, added to a linear congruential sequence.
struct RandGenerator {
  static RandGenerator Seeded(UInt32 seed) {
    const UInt32 s2 = 69069 * seed + 1013904243;
    // The values follow the member order x, s1, s2, s3, borrow. The seed reaches only the three
    // lagged words; x and the borrow start the same for every seed.
    return {1131199209, seed, s2, 69069 * s2 + 1013904243, 1};
  }

  Int32 Next() {
    // Unsigned arithmetic wraps, and the top bit of the difference becomes the next borrow, which
    // takes off 18 more. For s2 = 5, s3 = 7 and no borrow, t is 4294967294, the borrow becomes 1
    // and y is 4294967276.
    const UInt32 t = s2 - s3 - borrow;
    borrow = t >> 31;
    const UInt32 y = t - 18 * borrow;
    // The shift runs from the oldest word to the newest; in another order a word would be
    // overwritten before it has moved on.
    s3 = s2;
    s2 = s1;
    s1 = y;
    x = 69069 * x + 1013904243;
    return Int32(y + x);
  }

  UInt32 x;
  UInt32 s1, s2, s3;  ///< Newest first.
  UInt32 borrow;      ///< 0 or 1.
};

/// The seed that a direct call leaves: the newest subtract-with-borrow word.
void LeaveSeed(const RandGenerator& generator, UInt32* seed) { *seed = generator.s1; }

// Uniform noise: r·scale + mean.

struct UniformLine {
  template <class T>
  static UniformLine Between(T low, T high) {
    constexpr Float64 Scale = 2.3283064365387e-10;
    if constexpr (std::integral<T>) {
      // Going through Int32 keeps the sum and the difference of 8-bit and 16-bit bounds exact.
      // Bounds 10 and 20 give mean 15 and a scale of about 10/2^32, so r = 2^30 yields 17.5,
      // stored as 17.
      return {Float64(Int32(low) + Int32(high)) * 0.5, Float64(Int32(high) - Int32(low)) * Scale};
    } else {
      return {(Float64(low) + Float64(high)) * 0.5, (Float64(high) - Float64(low)) * Scale};
    }
  }

  /// Integers are truncated toward zero and lie between the bounds.
  template <class T>
  T At(Int32 r) const {
    const Float64 v = r * scale + mean;
    if constexpr (std::floating_point<T>) {
      return T(v);
    } else {
      // Truncation toward zero favours 0 when the range spans it: with bounds -3 and 3, 0 covers
      // the values in (-1, 1), twice the width that 1 or -1 gets.
      return T(TruncateToInt32(v));
    }
  }

  Float64 mean, scale;
};

template <class T>
void Uniform(T* dst, int len, const UniformLine& line, RandGenerator& state) {
  RandGenerator generator = state;  // In registers for the loop.
  for (int i = 0; i < len; ++i) dst[i] = line.template At<T>(generator.Next());
  // Without this write-back the caller's generator would stay where it was and the next call would
  // repeat the same values.
  state = generator;
}

// The kind ties a context to its element type, so a stream of another type refuses it. Float64
// would share 37 with Float32, but it is exported only in the direct form, which has no kind.
template <class T>
constexpr UInt32 UniformKind = std::same_as<T, UInt8>   ? 35
                               : std::same_as<T, Int16> ? 36
                                                        : 37;
constexpr int UniformStateBytes = 56;

struct UniformState {
  // Must stay the first member: ReadState tests the first word of the memory, and WriteState
  // treats that word apart from the rest.
  UInt32 kind;
  RandGenerator generator;
  UniformLine line;
};
// The size query reports UniformStateBytes, so the state has to fit in it: 4 + 20 + 16 = 40 bytes
// of 56.
static_assert(sizeof(UniformState) <= UniformStateBytes);

template <class T>
UniformState MakeUniform(T low, T high, UInt32 seed) {
  return {UniformKind<T>, RandGenerator::Seeded(seed), UniformLine::Between(low, high)};
}

template <class T>
StatusCode UniformInit(RandUniformContext* state, T low, T high, UInt32 seed) {
  // No parameter is checked, hence the fixed StatusOk. A low above high just gives a negative
  // scale. The flag passed to the lambda is ignored, as the state has no word for it.
  return InitState(state, StatusOk, [&](bool) { return MakeUniform(low, high, seed); });
}

template <class T>
StatusCode UniformInitAlloc(RandUniformContext** state, T low, T high, UInt32 seed) {
  return InitAllocState(state, UniformStateBytes, StatusOk, [&](bool) { return MakeUniform(low, high, seed); });
}

template <class T>
StatusCode UniformStream(T* dst, int len, RandUniformContext* state) {
  if (StatusCode status = CheckVectors(len, dst, state)) return status;
  UniformState uniform;
  // A wrong kind returns before dst is touched. Each element takes one word, so calls for 3 and
  // then 5 elements give the same values as one call for 8.
  if (StatusCode status = ReadState(state, UniformKind<T>, uniform)) return status;
  Uniform(dst, len, uniform.line, uniform.generator);
  WriteState(state, uniform);
  return StatusOk;
}

template <class T>
StatusCode UniformDirect(T* dst, int len, T low, T high, UInt32* seed) {
  if (StatusCode status = CheckVectors(len, dst, seed)) return status;
  RandGenerator generator = RandGenerator::Seeded(*seed);
  Uniform(dst, len, UniformLine::Between(low, high), generator);
  // The next call seeds a whole new generator from this word, so two direct calls in a row do not
  // match one longer call.
  LeaveSeed(generator, seed);
  return StatusOk;
}

/// Also a context that Init built in the caller's memory.
template <class T>
StatusCode UniformRelease(RandUniformContext* state) {
  return ReleaseState<UniformState>(state, UniformKind<T>);
}

// Gaussian noise by the polar method.

/// Two uniform values in (-1, 1) whose squares sum to s in (0, 1), and the factor sqrt(-2·ln s / s) that makes normal
/// values of both.
struct PolarPair {
  static PolarPair Draw(RandGenerator& generator) {
    constexpr Float64 Unit = 4.656612873077e-10;
    for (;;) {
      const Float64 u1 = generator.Next() * Unit;
      const Float64 u2 = generator.Next() * Unit;
      const Float64 s = u1 * u1 + u2 * u2;
      // Rejects points outside the unit circle, and the origin, where the logarithm and the
      // division would fail. The number of words taken from the generator therefore varies from
      // pair to pair.
      if (s >= 1 || s == 0) continue;
      // With u1 = 0.6 and u2 = 0.3, s is 0.45 and the factor about 1.884, so the normal values are
      // about 1.13 and 0.565.
      return {u1, u2, std::sqrt((std::log(s) * -2) / s)};
    }
  }

  Float64 u1, u2, factor;
};

/// A normal value as an element: integers truncated toward zero, then saturated.
template <class T>
T Normal(Float64 v) {
  if constexpr (std::floating_point<T>) {
    return T(v);
  } else {
    // For UInt8, 300.7 becomes 300 and then 255, while -0.9 becomes 0.
    return Saturate<T>(TruncateToInt32(v));
  }
}

template <class T>
constexpr UInt32 GaussKind = std::same_as<T, UInt8>   ? 38
                             : std::same_as<T, Int16> ? 39
                                                      : 40;
template <class T>
constexpr int GaussStateBytes = std::same_as<T, Float32> ? 72 : 64;

struct GaussState {
  UInt32 kind;
  Int32 waiting;  ///< 1 when the second value of a pair is still to come.
  RandGenerator generator;
  Float64 mean, deviation;
  Float64 factor, u;  ///< The pair of the waiting value.
};
// With doubles aligned to 8 bytes the members take 28 bytes, 4 of padding and 32 more, which fills
// the 64 exactly. A new member would need a larger size in GaussStateBytes too.
static_assert(sizeof(GaussState) <= 64);

template <class T>
GaussState MakeGauss(T mean, T deviation, UInt32 seed) {
  // The last two values are placeholders, as they are read only while waiting is 1.
  return {GaussKind<T>, 0, RandGenerator::Seeded(seed), Float64(mean), Float64(deviation), 0, 0};
}

template <class T>
StatusCode GaussInit(RandGaussContext* state, T mean, T deviation, UInt32 seed) {
  return InitState(state, StatusOk, [&](bool) { return MakeGauss(mean, deviation, seed); });
}

template <class T>
StatusCode GaussInitAlloc(RandGaussContext** state, T mean, T deviation, UInt32 seed) {
  return InitAllocState(state, GaussStateBytes<T>, StatusOk, [&](bool) { return MakeGauss(mean, deviation, seed); });
}

/// The context's sequence continues across calls: the second value of the last pair waits for the next call.
template <class T>
StatusCode GaussStream(T* dst, int len, RandGaussContext* state) {
  if (StatusCode status = CheckVectors(len, dst, state)) return status;
  GaussState gauss;
  if (StatusCode status = ReadState(state, GaussKind<T>, gauss)) return status;
  RandGenerator generator = gauss.generator;
  const Float64 m = gauss.mean, d = gauss.deviation;
  int i = 0;
  if (gauss.waiting) {
    // This store comes before any test of i against len, so it relies on CheckVectors to have
    // refused an empty vector.
    dst[i++] = Normal<T>(gauss.u * (d * gauss.factor) + m);
    gauss.waiting = 0;
  }
  while (i < len) {
    const PolarPair pair = PolarPair::Draw(generator);
    // The second uniform value is used first, and the first one is what may wait. From a fresh
    // context, 3 elements take both values of one pair and u2 of the next, whose u1 opens the
    // following call.
    dst[i++] = Normal<T>(pair.u2 * (d * pair.factor) + m);
    if (i < len) {
      dst[i++] = Normal<T>(pair.u1 * (d * pair.factor) + m);
    } else {
      gauss.waiting = 1;
      gauss.factor = pair.factor;
      gauss.u = pair.u1;
    }
  }
  // The loop advanced a local copy, which must go back into the state before it is written.
  gauss.generator = generator;
  WriteState(state, gauss);
  return StatusOk;
}

/// Each call starts from the seed; a pair is drawn ahead of its use, so an even count draws one that it leaves unused.
template <class T>
StatusCode GaussDirect(T* dst, int len, T mean, T deviation, UInt32* seed) {
  if (StatusCode status = CheckVectors(len, dst, seed)) return status;
  RandGenerator generator = RandGenerator::Seeded(*seed);
  const Float64 m = Float64(mean), d = Float64(deviation);
  // A call draws len / 2 + 1 pairs: 3 for 4 elements and also 3 for 5. Drawing only on demand
  // would change the seed that even counts leave.
  PolarPair pair = PolarPair::Draw(generator);
  int i = 0;
  for (; len - i >= 2; i += 2) {
    // The stream function multiplies deviation and factor first; the grouping here can round
    // differently, so sharing one expression could change the last bits of the results.
    dst[i] = Normal<T>((pair.u2 * d) * pair.factor + m);
    dst[i + 1] = Normal<T>((pair.u1 * d) * pair.factor + m);
    pair = PolarPair::Draw(generator);
  }
  // An odd last element uses u2 alone, and u1 is dropped because nothing carries it to another
  // call.
  if (i < len) dst[i] = Normal<T>((pair.u2 * d) * pair.factor + m);
  LeaveSeed(generator, seed);
  return StatusOk;
}

/// Also a context that Init built in the caller's memory.
template <class T>
StatusCode GaussRelease(RandGaussContext* state) {
  return ReleaseState<GaussState>(state, GaussKind<T>);
}

}  // namespace
}  // namespace vrks::gen

VRKS_ENTRY(vrksRandUniformGetSize_8u, gen::StateSize<gen::UniformStateBytes>);
VRKS_ENTRY(vrksRandUniformInit_8u, gen::UniformInit<UInt8>);
VRKS_ENTRY(vrksRandUniformInitAlloc_8u, gen::UniformInitAlloc<UInt8>);
VRKS_ENTRY(vrksRandUniform_8u, gen::UniformStream<UInt8>);
VRKS_ENTRY(vrksRandUniformFree_8u, gen::UniformRelease<UInt8>);
VRKS_ENTRY(vrksRandUniformGetSize_16s, gen::StateSize<gen::UniformStateBytes>);
VRKS_ENTRY(vrksRandUniformInit_16s, gen::UniformInit<Int16>);
VRKS_ENTRY(vrksRandUniformInitAlloc_16s, gen::UniformInitAlloc<Int16>);
VRKS_ENTRY(vrksRandUniform_16s, gen::UniformStream<Int16>);
VRKS_ENTRY(vrksRandUniformFree_16s, gen::UniformRelease<Int16>);
VRKS_ENTRY(vrksRandUniformGetSize_32f, gen::StateSize<gen::UniformStateBytes>);
VRKS_ENTRY(vrksRandUniformInit_32f, gen::UniformInit<Float32>);
VRKS_ENTRY(vrksRandUniformInitAlloc_32f, gen::UniformInitAlloc<Float32>);
VRKS_ENTRY(vrksRandUniform_32f, gen::UniformStream<Float32>);
VRKS_ENTRY(vrksRandUniformFree_32f, gen::UniformRelease<Float32>);
VRKS_ENTRY(vrksRandUniform_Direct_16s, gen::UniformDirect<Int16>);
VRKS_ENTRY(vrksRandUniform_Direct_32f, gen::UniformDirect<Float32>);
VRKS_ENTRY(vrksRandUniform_Direct_64f, gen::UniformDirect<Float64>);

VRKS_ENTRY(vrksRandGaussGetSize_8u, gen::StateSize<gen::GaussStateBytes<UInt8>>);
VRKS_ENTRY(vrksRandGaussInit_8u, gen::GaussInit<UInt8>);
VRKS_ENTRY(vrksRandGaussInitAlloc_8u, gen::GaussInitAlloc<UInt8>);
VRKS_ENTRY(vrksRandGauss_8u, gen::GaussStream<UInt8>);
VRKS_ENTRY(vrksRandGaussFree_8u, gen::GaussRelease<UInt8>);
VRKS_ENTRY(vrksRandGaussGetSize_16s, gen::StateSize<gen::GaussStateBytes<Int16>>);
VRKS_ENTRY(vrksRandGaussInit_16s, gen::GaussInit<Int16>);
VRKS_ENTRY(vrksRandGaussInitAlloc_16s, gen::GaussInitAlloc<Int16>);
VRKS_ENTRY(vrksRandGauss_16s, gen::GaussStream<Int16>);
VRKS_ENTRY(vrksRandGaussFree_16s, gen::GaussRelease<Int16>);
// The Float32 query reports 72 bytes where the other two report 64, though the state written is
// the same struct.
VRKS_ENTRY(vrksRandGaussGetSize_32f, gen::StateSize<gen::GaussStateBytes<Float32>>);
VRKS_ENTRY(vrksRandGaussInit_32f, gen::GaussInit<Float32>);
VRKS_ENTRY(vrksRandGaussInitAlloc_32f, gen::GaussInitAlloc<Float32>);
VRKS_ENTRY(vrksRandGauss_32f, gen::GaussStream<Float32>);
VRKS_ENTRY(vrksRandGaussFree_32f, gen::GaussRelease<Float32>);
VRKS_ENTRY(vrksRandGauss_Direct_16s, gen::GaussDirect<Int16>);
VRKS_ENTRY(vrksRandGauss_Direct_32f, gen::GaussDirect<Float32>);
VRKS_ENTRY(vrksRandGauss_Direct_64f, gen::GaussDirect<Float64>);

// The context of the transforms of any length: a header at a 64-byte boundary, followed in the same block by the
// tables and inner contexts that the transforms read, and the pure plan that sizes and classes a length.
#pragma once

#include <algorithm>
#include <cmath>

#include "common/complex.h"
#include "common/memory.h"
#include "fft/fft.h"

namespace vrks::dft {

/// The first word of every context.
enum KindWord : Int32 {
  KindNone = 0,
  KindC16sc = 10,
  KindC16s = 11,
  KindR16s = 12,
  KindC32fc = 13,
  KindC32f = 14,
  KindR32f = 15,
  KindC64fc = 16,
  KindC64f = 17,
  KindR64f = 18,
  KindOutOrd32fc = 0x434D414A,
  KindOutOrd64fc = 0x434D414B,
};

enum class Layout { Interleaved, Split, Real };

/// What tells the float kinds apart. FFTKind is the power-of-two kind of the same layout and precision.
template <class P, KindWord kindWord, Layout layoutOf, class FFTKind, bool outOfOrderKind = false>
struct FloatKind {
  using Part = P;
  using FFT = FFTKind;
  static constexpr KindWord kind = kindWord;
  static constexpr Layout layout = layoutOf;
  static constexpr bool real = layoutOf == Layout::Real;
  static constexpr bool outOfOrder = outOfOrderKind;
};

using C32fc = FloatKind<Float32, KindC32fc, Layout::Interleaved, fft::C32fc>;
using C32f = FloatKind<Float32, KindC32f, Layout::Split, fft::C32f>;
using R32f = FloatKind<Float32, KindR32f, Layout::Real, fft::R32f>;
using C64fc = FloatKind<Float64, KindC64fc, Layout::Interleaved, fft::C64fc>;
using C64f = FloatKind<Float64, KindC64f, Layout::Split, fft::C64f>;
using R64f = FloatKind<Float64, KindR64f, Layout::Real, fft::R64f>;
using OutOrd32fc = FloatKind<Float32, KindOutOrd32fc, Layout::Interleaved, fft::C32fc, true>;
using OutOrd64fc = FloatKind<Float64, KindOutOrd64fc, Layout::Interleaved, fft::C64fc, true>;

/// The interleaved kind of the same precision, which the chirp-z convolution runs on.
template <class P>
using InnerKind = std::conditional_t<sizeof(P) == 4, C32fc, C64fc>;

/// The records of a mixed-radix plan. The longest plan that the length limits admit has 17 records (3^17).
inline constexpr int MaxRecords = 20;

template <class P>
struct Stage {
  Int32 radix, subLength, stride, blockCount;
  Offset<Complex<P>> roots, twiddles;
};

template <class P>
struct Context {
  Int32 kind;
  Int32 length;
  Int32 scaleForward, scaleInverse;
  P scale;
  Int32 hint;
  Int32 workBytes;
  Int32 isPow2;
  Int32 isOutOfOrder;
  Int32 isOddRealPlan;
  Int32 chirpLength;
  Int32 isFactorized;
  Int32 lastRadixStage;
  Int32 madeByInitAlloc;
  Offset<Complex<P>> directTable, realFwdTable, realInvTable, chirp, chirpSpectrum;
  Offset<fft::Spec<P>> innerFFT;
  Offset<Context> innerDFT;
  Offset<Int32> digitRevTable;
  Stage<P> stages[MaxRecords];
};

/// The bytes that the size rule counts for a header.
inline constexpr Int64 HeaderBytes = 576;
static_assert(sizeof(Context<Float32>) <= HeaderBytes && sizeof(Context<Float64>) <= HeaderBytes);

/// The header of the 16-bit kinds, around a float context of the same layout.
struct Context16s {
  Int32 kind;
  Int32 length;
  Int32 hint;
  Int32 workBytes;
  void* inner;
};

constexpr Int64 A64(Int64 bytes) { return AlignUp(bytes, 64); }

/// Length limits: L1 the largest length that is not a power of two, L2 the largest of the chirp-z class (the top
/// octave of chirp-z lengths would need more than 2^31 - 1 bytes of context), D the largest direct length.
template <class P>
inline constexpr Int64 LimitFactor = sizeof(P) == 4 ? 0x7ffffff : 0x3ffffff;
template <class P>
inline constexpr Int64 LimitChirp = sizeof(P) == 4 ? 0x1ffffff : 0xffffff;
inline constexpr Int64 DirectComplex = 75, DirectReal = 100;
/// Sub-transforms longer than this are split depth first.
template <class P>
inline constexpr Int64 Threshold = sizeof(P) == 4 ? 2000 : 500;
/// The out-of-order kinds permute their spectra from this length on.
template <class P>
inline constexpr Int64 OutOrdFrom = sizeof(P) == 4 ? 2000 : 5000;

/// The radices of a length in plan order (a single 2, the 4s, the odd primes ascending) and the cofactor q.
struct Factors {
  int count = 0;  // K + 1
  Int32 radix[MaxRecords] = {};
  Int32 q = 0;
};

/// False when the length has no mixed-radix plan: a prime, or a prime factor above 73.
inline bool Factorize(Int64 v, Factors& f) {
  f = Factors{};
  while (v % 4 == 0) v /= 4, f.radix[f.count++] = 4;
  if (v % 2 == 0) {
    v /= 2;
    f.radix[f.count++] = 4;
    f.radix[0] = 2;
  }
  if (v >= 9) {
    Int64 d = 3;
    do {
      if (v % d == 0) {
        f.radix[f.count++] = Int32(d);
        v /= d;
      } else {
        d += 2;
        if (d > 75) return false;
      }
    } while (v >= d * d);
  }
  f.q = Int32(v);
  return f.count >= 1 && v <= 75;
}

/// The record values of a plan of length n: sub-lengths, strides and the breadth-first block counts.
struct Records {
  Int64 len[MaxRecords], stride[MaxRecords], blocks[MaxRecords];
  int firstSmall;  // p: the records before it have sub-transforms above the threshold
};

template <class P>
Records RecordsOf(Int64 n, const Factors& f) {
  Records r{};
  const int K = f.count - 1;
  Int64 s = 1;
  r.firstSmall = 0;
  for (int k = 0; k <= K; ++k) {
    r.stride[k] = s;
    s *= f.radix[k];
    r.len[k] = n / s;
  }
  Int64 c = 1;
  for (int k = 0; k <= K; ++k) {
    r.blocks[k] = c;
    if (n / r.stride[k] > Threshold<P>) {
      c = 1;
      r.firstSmall = k + 1;
    } else {
      c *= f.radix[k];
    }
  }
  return r;
}

/// The largest odd radix or cofactor of at least 7, or 0.
inline Int64 OddMax(const Factors& f) {
  Int64 qmax = f.q >= 7 ? f.q : 0;
  for (int k = 0; k < f.count; ++k)
    if (f.radix[k] >= 7) qmax = std::max<Int64>(qmax, f.radix[k]);
  return qmax;
}

/// The bytes of the tables of a plan, each started at a 64-byte boundary: roots (shared by equal neighbours), stage
/// twiddles and, for the ordinary plan, the digit-reversal table.
template <class P>
Int64 FactorTableBytes(Int64 n, const Factors& f, bool outOfOrder) {
  constexpr Int64 e = 2 * sizeof(P);
  const Records r = RecordsOf<P>(n, f);
  const int K = f.count - 1;
  Int64 bytes = 0, lastRoots = 0;
  for (int k = 0; k <= K; ++k) {
    if (f.radix[k] >= 7 && f.radix[k] != lastRoots) bytes += A64(e * f.radix[k]), lastRoots = f.radix[k];
    if (k == K && f.q >= 7 && f.q != lastRoots) bytes += A64(e * f.q), lastRoots = f.q;
    bytes += A64(e * f.radix[k] * r.len[k]);
  }
  if (!outOfOrder) bytes += A64(4 * r.blocks[K]);
  return bytes;
}

enum class Class { Small, Pow2, Factor, Direct, Chirp };

/// Everything that the size query, Init and InitAlloc decide about a length.
struct Plan {
  StatusCode status = StatusOk;
  Class cls = Class::Small;
  bool realEven = false;
  Int64 n = 0;  // the length that the class transforms: N, or N/2 for even real N
  int order = 0;
  Factors factors;
  Int64 chirpLength = 0;
  Int64 spec = HeaderBytes, init = 0, work = 0;  // the counts of the size query, before the final margins
  Int64 workBytes = 0;                           // what the context stores (powers of two: from the FFT)
};

inline constexpr Int32 ChirpLengths[31] = {128,  144,  160,  192,  200,  256,  288,  320,  384,  400,  512,
                                           576,  640,  768,  800,  1024, 1152, 1280, 1536, 1600, 2048, 2304,
                                           2560, 3072, 3200, 4096, 4608, 5120, 6144, 6400, 8192};

inline Int64 ChirpLengthFor(Int64 n) {
  const Int64 least = 2 * n - 1;
  if (least > 8192) {
    Int64 m = 8192;
    while (m < least) m *= 2;
    return m;
  }
  for (Int32 m : ChirpLengths)
    if (m >= least) return m;
  return 8192;
}

inline bool IsPowerOfTwo(Int64 n) { return (n & (n - 1)) == 0; }

inline int Log2(Int64 n) {
  int p = 0;
  while ((Int64{1} << p) < n) ++p;
  return p;
}

template <class K>
Plan MakePlan(Int64 N, int flag, int hint);

/// Adds the chirp-z terms of length n to the plan.
template <class P>
void AddChirp(Plan& plan, Int64 n) {
  constexpr Int64 e = 2 * sizeof(P);
  const Int64 M = ChirpLengthFor(n);
  const Plan inner = MakePlan<InnerKind<P>>(M, 8, 0);
  if (inner.status != StatusOk) {
    plan.status = inner.status;
    return;
  }
  const Int64 sM = inner.spec + 64, iM = inner.init > 0 ? inner.init + 64 : 0,
              wM = inner.work > 0 ? inner.work + 64 : 0;
  const Int64 v = A64(wM) + e * M + 64;
  plan.cls = Class::Chirp;
  plan.chirpLength = M;
  plan.spec += A64(e * n) + A64(e * M) + A64(sM);
  plan.init += A64(e * 2 * n) + A64(iM) + A64(v);
  plan.work += A64(wM) + A64(v);
  plan.workBytes = inner.workBytes + e * M + 64;
}

/// The size rule and the class of a length: the counts are those before the 64-byte margins.
template <class K>
Plan MakePlan(Int64 N, int flag, int hint) {
  using P = typename K::Part;
  constexpr Int64 e = 2 * sizeof(P), f = sizeof(P);
  Plan plan;
  plan.n = N;
  if (!fft::DecodeNorm(flag, 0).valid) {
    plan.status = StatusBadNormFlag;
    return plan;
  }
  if (N <= 16) return plan;
  if (IsPowerOfTwo(N)) {
    plan.cls = Class::Pow2;
    plan.order = Log2(N);
    int s, i, w;
    if (N > (Int64{1} << 30)) {
      plan.status = StatusOrderOutOfRange;
      return plan;
    }
    plan.status = fft::GetSize<typename K::FFT>(plan.order, flag, hint, &s, &i, &w);
    if (plan.status != StatusOk) return plan;
    plan.spec += A64(s), plan.init += A64(i), plan.work += A64(w);
    plan.workBytes = w;
    return plan;
  }
  if (N > LimitFactor<P>) {
    plan.status = StatusBadLength;
    return plan;
  }
  plan.init += A64(e * N);
  Int64 n = N;
  if (K::real && N % 2 == 0) {
    plan.realEven = true;
    n = N / 2;
    plan.n = n;
    plan.spec += 2 * A64(e * ((N + 3) / 4));
    if (n <= 16) return plan;
  }
  if (Factorize(n, plan.factors)) {
    plan.cls = Class::Factor;
    const Int64 qmax = OddMax(plan.factors);
    const bool permuted = K::outOfOrder && N >= OutOrdFrom<P>;
    plan.spec += A64(FactorTableBytes<P>(n, plan.factors, permuted));
    plan.workBytes = permuted ? (qmax > 0 ? qmax * e + 128 : 0) : (n + qmax) * e + 128;
    plan.work += A64(plan.workBytes);
    return plan;
  }
  const bool oddReal = K::real && !plan.realEven;
  if (n <= (oddReal ? DirectReal : DirectComplex)) {
    plan.cls = Class::Direct;
    plan.spec += A64(e * n);
    plan.workBytes = (oddReal ? f : e) * n + 64;
    plan.work += A64((oddReal ? f : e) * n);
    return plan;
  }
  if (n > LimitChirp<P>) {
    plan.status = StatusBadLength;
    return plan;
  }
  AddChirp<P>(plan, n);
  return plan;
}

/// The context at a caller's pointer: rounded up to 64 bytes, as every operation but Free does.
template <class P, class T>
Context<P>* ContextAt(T* pointer) {
  if (!pointer) return nullptr;
  return AlignedAs<Context<P>>(const_cast<void*>(static_cast<const void*>(pointer)), 64);
}

}  // namespace vrks::dft

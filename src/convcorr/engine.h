// The FFT paths of convolution and correlation: positions [p, p + n) of the linear convolution of two operands, in one
// transform or by overlap-save blocks, in memory handed in. A correlation is the convolution of its first input,
// reversed and conjugated as it is loaded, with its second; position p then holds lag p - (len1 - 1). The
// auto-correlation has its own single forward transform. Contexts use NormFlag 2 (the inverse divides by N) and hint 0.
#pragma once

#include <algorithm>

#include "arith/arith.h"
#include "common/algorithm.h"
#include "common/complex.h"
#include "common/memory.h"
#include "convert/convert.h"
#include "fft/fft.h"

namespace vrks::convcorr {

using fft::KindFor;
template <class E>
using SpecFor = fft::Spec<Part<E>>;

/// The type a source is computed in: 16-bit data in single precision.
template <class S>
using Computed = std::conditional_t<std::same_as<S, Int16>, Float32, S>;

/// An operand as a transform loads it: element i is src[i] (or conj(src[len - 1 - i]) when reversed) converted to E,
/// and 0 outside [0, len).
template <class E, class S, bool Reversed>
struct Operand {
  const S* src;
  Int64 len;

  void Load(E* dst, Int64 start, Int64 count) const {
    const Int64 first = std::clamp<Int64>(-start, 0, count), end = std::clamp<Int64>(len - start, first, count);
    Zero(dst, size_t(first));
    for (Int64 j = first; j < end; ++j) {
      const Int64 i = start + j;
      if constexpr (Reversed) {
        dst[j] = Conj(E(Convert(src[len - 1 - i])));
      } else {
        dst[j] = E(Convert(src[i]));
      }
    }
    Zero(dst + end, size_t(count - end));
  }

  static Computed<S> Convert(S x) {
    if constexpr (std::same_as<S, Int16>) {
      return Float32(x);
    } else {
      return x;
    }
  }
};

template <class E>
void Forward(const SpecFor<E>& spec, E* x, Part<E>* work) {
  if constexpr (IsComplex<E>) {
    fft::TransformComplex<vrks::Forward>(spec, x, x, work);
  } else {
    fft::RealForwardTo<fft::Layout::Perm>(spec, x, x, work);
  }
}

template <class E>
void Inverse(const SpecFor<E>& spec, E* x, Part<E>* work) {
  if constexpr (IsComplex<E>) {
    fft::TransformComplex<vrks::Inverse>(spec, x, x, work);
  } else {
    fft::RealInverseFromLayout<fft::Layout::Perm>(spec, x, x, work);
  }
}

/// b = a·b, bin by bin.
template <class E>
void Product(const E* a, E* b, size_t n) {
  if constexpr (IsComplex<E>) {
    vrks::Mul(a, b, b, n);
  } else {
    vrks::MulPerm(a, b, b, n);
  }
}

/// Where the data of one FFT path lie: the context, two arrays of N values, the aligned work buffer.
template <class E>
struct Workspace {
  const SpecFor<E>* spec;
  E* a;
  E* b;
  Part<E>* work;
};

/// Positions [p, p + n) of x * y into store(values, outputIndex, count). One transform holds the whole result unless
/// `blocked`; then the shorter operand is transformed once and the longer one read in overlapping segments.
template <class E, class X, class Y, class Store>
void ConvolveRange(const Workspace<E>& w, bool blocked, const X& x, const Y& y, Int64 p, Int64 n, Store store) {
  const SpecFor<E>& spec = *w.spec;
  const Int64 N = Int64{1} << spec.order;
  if (!blocked) {
    x.Load(w.a, 0, N);
    y.Load(w.b, 0, N);
    Forward(spec, w.a, w.work);
    Forward(spec, w.b, w.work);
    Product(w.a, w.b, size_t(N));
    Inverse(spec, w.b, w.work);
    store(w.b + p, 0, n);
    return;
  }
  const auto run = [&](const auto& fixed, const auto& streamed) {
    const Int64 S = fixed.len, step = N - S + 1;
    fixed.Load(w.a, 0, N);
    Forward(spec, w.a, w.work);
    for (Int64 q = p; q < p + n; q += step) {
      streamed.Load(w.b, q - S + 1, N);
      Forward(spec, w.b, w.work);
      Product(w.a, w.b, size_t(N));
      Inverse(spec, w.b, w.work);
      store(w.b + S - 1, q - p, std::min(step, p + n - q));
    }
  };
  if (x.len <= y.len) {
    run(x, y);
  } else {
    run(y, x);
  }
}

/// The three byte counts of a context of order `order`, each rounded up to 64.
template <class E>
StatusCode ContextBytes(int order, Int64* bytes) {
  int spec, init, work;
  if (StatusCode status = fft::GetSize<KindFor<E>>(order, 2, 0, &spec, &init, &work)) return status;
  *bytes = fft::A64(spec) + fft::A64(init) + fft::A64(work);
  return StatusOk;
}

/// A caller's buffer: context, set-up buffer, work buffer, then the data arrays, from its first 64-byte boundary.
template <class E>
StatusCode InBuffer(UInt8* buffer, int order, Workspace<E>* w) {
  int specBytes, initBytes, workBytes;
  if (StatusCode status = fft::GetSize<KindFor<E>>(order, 2, 0, &specBytes, &initBytes, &workBytes)) return status;
  UInt8* at = AlignedAs<UInt8>(buffer);
  UInt8* init = at + fft::A64(specBytes);
  UInt8* work = init + fft::A64(initBytes);
  SpecFor<E>* spec;
  if (StatusCode status = fft::Init<KindFor<E>>(&spec, order, 2, 0, at, initBytes > 0 ? init : nullptr)) return status;
  const Int64 N = Int64{1} << order;
  w->spec = spec;
  w->work = reinterpret_cast<Part<E>*>(work);
  w->a = reinterpret_cast<E*>(work + fft::A64(workBytes));
  w->b = w->a + N;
  return StatusOk;
}

/// An allocated context, with one block for the two arrays and the work buffer; released with it.
template <class E>
class Allocated {
 public:
  explicit Allocated(int order)
      : status(Start(order)), block(status ? 0 : 2 * Length(order) + (workBytes + Size - 1) / Size) {
    if (status) return;
    if (!block) {
      status = StatusNoMemory;
      return;
    }
    const Int64 N = Length(order);
    space = {spec, block.Get(), block.Get() + N, AlignedAs<Part<E>>(block.Get() + 2 * N)};
  }
  Allocated(const Allocated&) = delete;
  Allocated& operator=(const Allocated&) = delete;
  ~Allocated() {
    if (spec) fft::Free<KindFor<E>>(spec);
  }

 private:
  static constexpr Int64 Size = Int64(sizeof(E));
  static Int64 Length(int order) { return Int64{1} << order; }

  StatusCode Start(int order) {
    if (StatusCode s = fft::InitAlloc<KindFor<E>>(&spec, order, 2, 0)) {
      spec = nullptr;
      return s;
    }
    return fft::GetBufSize<KindFor<E>>(spec, &workBytes);
  }

  SpecFor<E>* spec = nullptr;
  int workBytes = 0;

 public:
  StatusCode status;

 private:
  Owned<E> block;

 public:
  Workspace<E> space{};
};

template <class E>
auto CopyTo(E* dst) {
  return [=](const E* values, Int64 at, Int64 count) { Copy(values, dst + at, size_t(count)); };
}

// Convolution.

template <class E, class S, class Store>
StatusCode ConvolveWith(const Workspace<E>& w, const S* l, Int64 L, const S* s, Int64 S_, Store store) {
  ConvolveRange(w, ConvBlocked(L, S_), Operand<E, S, false>{l, L}, Operand<E, S, false>{s, S_}, 0, L + S_ - 1, store);
  return StatusOk;
}

template <class T>
StatusCode ConvolveFFTAllocating(const T* l, Int64 L, const T* s, Int64 S, T* dst) {
  Allocated<T> context(ConvOrder(L, S));
  if (context.status) return context.status;
  return ConvolveWith(context.space, l, L, s, S, CopyTo(dst));
}

inline StatusCode ConvolveFFTAllocating16s(const Int16* l, Int64 L, const Int16* s, Int64 S, Int16* dst,
                                           int scaleFactor) {
  Allocated<Float32> context(ConvOrder(L, S));
  if (context.status) return context.status;
  return ConvolveWith(context.space, l, L, s, S, [&](const Float32* values, Int64 at, Int64 count) {
    ConvertNearest(values, dst + at, size_t(count), scaleFactor);
  });
}

template <class T>
StatusCode ConvolveFFTInBuffer(const T* l, Int64 L, const T* s, Int64 S, T* dst, UInt8* buffer) {
  Workspace<T> w;
  if (StatusCode status = InBuffer(buffer, ConvOrder(L, S), &w)) return status;
  return ConvolveWith(w, l, L, s, S, CopyTo(dst));
}

/// Context, set-up and work bytes, data arrays of `dataBytes`, and 64 for aligning the caller's pointer.
template <class E>
StatusCode BufferBytes(int order, Int64 dataBytes, int* size) {
  Int64 bytes;
  if (StatusCode status = ContextBytes<E>(order, &bytes)) return status;
  return ReportSize(bytes + fft::A64(dataBytes) + 64, size);
}

template <class P>
StatusCode ConvolveBufferBytes(int order, int* size) {
  return BufferBytes<P>(order, 2 * (Int64{1} << order) * Int64(sizeof(P)), size);
}

/// Calls `body` with a value of the computation type of a DataTypeCode.
template <class Body>
StatusCode WithDataType(int dataType, Body body) {
  switch (dataType) {
    case DataType32f: return body(Float32{});
    case DataType64f: return body(Float64{});
    case DataType32fc: return body(ComplexFloat32{});
    default: return body(ComplexFloat64{});
  }
}

// Auto-correlation.

/// The first m lags of src into dst: |X|² of the zero-extended input, transformed back.
template <class E, class S, class R>
void AutoCorrelate(const Workspace<E>& w, const S* src, Int64 len, R* dst, Int64 m) {
  const Int64 N = Int64{1} << w.spec->order;
  Operand<E, S, false>{src, len}.Load(w.a, 0, N);
  Forward(*w.spec, w.a, w.work);
  if constexpr (IsComplex<E>) {
    for (Int64 i = 0; i < N; ++i) w.a[i] = {w.a[i].re * w.a[i].re + w.a[i].im * w.a[i].im, 0};
  } else {
    // In the Perm layout: the two real bins, then pairs.
    w.a[0] *= w.a[0];
    if (N > 1) w.a[1] *= w.a[1];
    for (Int64 i = 2; i + 1 < N; i += 2) {
      w.a[i] = w.a[i] * w.a[i] + w.a[i + 1] * w.a[i + 1];
      w.a[i + 1] = 0;
    }
  }
  Inverse(*w.spec, w.a, w.work);
  Copy(w.a, dst, size_t(m));
}

/// In the caller's buffer, or allocated when there is none.
template <class S, class R>
StatusCode AutoCorrFFT(const S* src, Int64 len, R* dst, Int64 m, UInt8* buffer) {
  using E = Computed<S>;
  const int order = AutoCorrOrder(len);
  if (buffer) {
    Workspace<E> w;
    if (StatusCode status = InBuffer(buffer, order, &w)) return status;
    AutoCorrelate(w, src, len, dst, m);
    return StatusOk;
  }
  Allocated<E> context(order);
  if (context.status) return context.status;
  AutoCorrelate(context.space, src, len, dst, m);
  return StatusOk;
}

inline StatusCode AutoCorrBufferBytes(int dataType, int order, int* size) {
  return WithDataType(dataType, [&]<class E>(E) {
    return BufferBytes<E>(order, (IsComplex<E> ? 2 : 1) * (Int64{1} << order) * Int64(sizeof(E)), size);
  });
}

// Cross-correlation.

inline bool CrossCorrNormBlocked(Int64 len1, Int64 len2) { return std::max(len1, len2) >= 3 * std::min(len1, len2); }
inline int CrossCorrNormOrder(Int64 len1, Int64 len2) {
  return CrossCorrNormBlocked(len1, len2) ? CeilLog2(2 * std::min(len1, len2)) + 1 : CeilLog2(len1 + len2 - 1);
}

template <class E, class S, class Store>
void Correlate(const Workspace<E>& w, bool blocked, const S* src1, Int64 len1, const S* src2, Int64 len2, Int64 n,
               Int64 k0, Store store) {
  ConvolveRange(w, blocked, Operand<E, S, true>{src1, len1}, Operand<E, S, false>{src2, len2}, k0 + len1 - 1, n, store);
}

template <class T>
StatusCode CrossCorrNormFFT(const T* src1, Int64 len1, const T* src2, Int64 len2, T* dst, Int64 n, Int64 k0,
                            UInt8* buffer) {
  const int order = CrossCorrNormOrder(len1, len2);
  Int64 bytes;
  if (StatusCode status = ContextBytes<T>(order, &bytes)) return status;
  if (!buffer) return StatusNullPointer;
  Workspace<T> w;
  if (StatusCode status = InBuffer(buffer, order, &w)) return status;
  Correlate(w, CrossCorrNormBlocked(len1, len2), src1, len1, src2, len2, n, k0, CopyTo(dst));
  return StatusOk;
}

inline StatusCode CrossCorrNormBufferBytes(int dataType, int order, int* size) {
  return WithDataType(
      dataType, [&]<class E>(E) { return BufferBytes<E>(order, 2 * (Int64{1} << order) * Int64(sizeof(E)), size); });
}

/// The plain family: blocks when the longer source is at least three times the shorter and the window starts within
/// the shorter's length (never for 16-bit data), else one transform of at least order 1.
template <class S, class R>
StatusCode CrossCorrFFT(const S* src1, Int64 len1, const S* src2, Int64 len2, R* dst, Int64 n, Int64 k0) {
  using E = Computed<S>;
  const Int64 shorter = std::min(len1, len2), start = k0 + len1 - 1;
  const bool blocked = !std::same_as<S, Int16> && std::max(len1, len2) >= 3 * shorter && start <= shorter;
  const int order = blocked ? std::max(1, CeilLog2(2 * shorter)) + 1 : std::max(1, CeilLog2(len1 + len2 - 1));
  Allocated<E> context(order);
  if (context.status) return context.status;
  Correlate(context.space, blocked, src1, len1, src2, len2, n, k0, CopyTo(dst));
  return StatusOk;
}

}  // namespace vrks::convcorr

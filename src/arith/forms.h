// The shapes that most element-wise exports share: an operation on two vectors, or on a vector and a constant, out of
// place or in place, with or without a scale factor. An operation works on exact values in a holding type wide enough
// that nothing rounds or overflows before the result is stored.
#pragma once

#include <concepts>
#include <type_traits>

#include "common/checks.h"
#include "common/complex.h"
#include "common/elementwise.h"
#include "common/extended.h"
#include "common/int128.h"
#include "common/integer_loop.h"
#include "common/scaling.h"

namespace vrks {

/// The checks of the forms with an unsigned count, which refuse only 0.
template <class... T>
constexpr StatusCode CheckVectorsUnsigned(UInt32 len, const T*... pointers) {
  if (AnyNull(pointers...)) return StatusNullPointer;
  return len == 0 ? StatusBadLength : StatusOk;
}

namespace detail {

template <class S>
struct ElementOf;
template <class T>
struct ElementOf<T*> {
  using Type = std::remove_const_t<T>;
};
template <class T>
struct ElementOf<Constant<T>> {
  using Type = T;
};
template <class C>
struct ElementOf<ConstantParts<C>> {
  using Type = Part<C>;
};

/// The integer that holds every sum or difference of two parts.
template <class A, class B>
using SumHolding = std::conditional_t<std::max(sizeof(A), sizeof(B)) <= 2, Int32,
                                      std::conditional_t<std::max(sizeof(A), sizeof(B)) == 4, Int64, Int128>>;

/// The integer that holds every product of two parts; complex products, a sum of two, need one more bit.
template <class A, class B, bool Complex>
using ProductHolding =
    std::conditional_t<(sizeof(A) + sizeof(B) <= 3 || (std::same_as<A, Int16> && std::same_as<B, Int16>)) && !Complex,
                       Int32, std::conditional_t<sizeof(A) + sizeof(B) <= (Complex ? 4 : 8), Int64, Int128>>;

}  // namespace detail

template <class S>
using ElementOf = typename detail::ElementOf<S>::Type;

// The operations. Each has Holding<A, B>, the type in which the parts of operands A and B are combined, and
// Apply<W>(x, y) for x of A and y of B. Integer parts are held exactly; floats in their own type unless the operation
// says otherwise. The second operand is the left one, as the exports' order of sources has it.

struct Sum {
  template <class A, class B>
  using Holding = std::conditional_t<std::floating_point<Part<A>>, Part<A>, detail::SumHolding<Part<A>, Part<B>>>;

  template <class W, class A, class B>
  [[gnu::always_inline]] static auto Apply(A x, B y) {
    return PartsTo<W>(y) + PartsTo<W>(x);
  }
};

struct Difference {
  template <class A, class B>
  using Holding = Sum::Holding<A, B>;

  template <class W, class A, class B>
  [[gnu::always_inline]] static auto Apply(A x, B y) {
    return PartsTo<W>(y) - PartsTo<W>(x);
  }
};

/// x·y, x·y re and im, or the complex product; Float32 complex products in double precision.
struct Product {
  template <class A, class B>
  using Holding = std::conditional_t<std::floating_point<Part<A>>,
                                     std::conditional_t<IsComplex<A> && IsComplex<B>, Float64, Part<B>>,
                                     detail::ProductHolding<Part<A>, Part<B>, IsComplex<A> && IsComplex<B>>>;

  template <class W, class A, class B>
  [[gnu::always_inline]] static auto Apply(A x, B y) {
    if constexpr (std::same_as<A, ComplexFloat64>) {
      return Redone(x, y);  // one element exactly; the loops over Float64 products take CombineUnchecked's below
    } else if constexpr (IsComplex<A> && IsComplex<B> && std::same_as<W, Int128> && sizeof(Part<A>) == 4 &&
                         sizeof(Part<B>) == 4) {
      // Each product of 32-bit parts is exact in 64 bits; only their sums need the wide type.
      const auto product = [](Int64 p, Int64 q) { return Int128(p * q); };
      return Parts<Int128>{product(x.re, y.re) - product(x.im, y.im), product(x.re, y.im) + product(x.im, y.re)};
    } else if constexpr (IsComplex<A> && IsComplex<B>) {
      return PartsTo<W>(x) * PartsTo<W>(y);
    } else if constexpr (IsComplex<B>) {
      return PartsTo<W>(y) * W(x);
    } else {
      return Unfused(W(x), W(y));
    }
  }

  /// The complex Float64 product in ExtendedFloat, with 53-bit rounding and no limit on the exponent.
  [[gnu::noinline]] static ComplexFloat64 Redone(ComplexFloat64 a, ComplexFloat64 b) {
    const Parts<ExtendedFloat> p = Parts<ExtendedFloat>{a.re, a.im} * Parts<ExtendedFloat>{b.re, b.im};
    return {Float64(p.re), Float64(p.im)};
  }
};

/// The product with the conjugate of the second operand.
struct ConjugateProduct {
  template <class A, class B>
  using Holding = Product::Holding<A, B>;

  template <class W, class A, class B>
  [[gnu::always_inline]] static auto Apply(A x, B y) {
    return Product::Apply<W>(x, Conj(PartsTo<Part<A>>(y)));
  }
};

/// The Float64 complex product, or the product with the conjugate of b, of Lanes<Float64> elements as registers of
/// split parts. Ordinary: in double precision, for parts within 2^±511, where every product is normal and every sum
/// finite. Wide: each operand scaled to the binade of 1, the product of the scaled parts, and one rounding into the
/// range of a double; a doubtful element is redone in ExtendedFloat.
template <bool Conjugated>
struct ComplexFloat64Product {
  using V = simd::Doubles;

  [[gnu::always_inline]] static Parts<V> Second(const ComplexFloat64* b) {
    Parts<V> y = LoadSplit(b);
    if (Conjugated) y.im = -y.im;
    return y;
  }
  [[gnu::always_inline]] static Parts<V> Of(Parts<V> x, Parts<V> y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
  }

  static constexpr auto Ordinary = [](ComplexFloat64* dst, const ComplexFloat64* a, const ComplexFloat64* b) {
    StoreSplit(dst, Of(LoadSplit(a), Second(b)));
  };

  static constexpr auto Wide = [](ComplexFloat64* dst, const ComplexFloat64* a, const ComplexFloat64* b) {
    const ScaledOperand<V> x(LoadSplit(a)), y(Second(b));
    if (simd::Any(Either(x.doubtful, y.doubtful))) [[unlikely]] {
      for (size_t k = 0; k < simd::Lanes<Float64>; ++k) dst[k] = Product::Redone(a[k], Conjugated ? Conj(b[k]) : b[k]);
      return;
    }
    const Parts<V> product = Of(x.parts, y.parts);
    const Rescaling<V> scale(x.exponent + y.exponent);
    StoreSplit(dst, {scale.Times(product.re), scale.Times(product.im)});
  };

  /// A block whose operands each take one scaling (SpanScaling): the product of the scaled parts, rounded once into
  /// the range of a double by the power of two that the scalings divided out.
  struct Scaled {
    explicit Scaled(const std::array<Span, 2>& spans)
        : x(spans[0]),
          y(spans[1]),
          valid(x.Normal() && y.Normal() && ProductsNormal(x, y)),
          xFactor(x.Factor()),
          yFactor(y.Factor()),
          scale(x.k + y.k, (x.high - x.k + 1) + (y.high - y.k + 1) + 1) {}

    [[gnu::always_inline]] void operator()(ComplexFloat64* dst, const ComplexFloat64* a,
                                           const ComplexFloat64* b) const {
      const Parts<V> p = LoadSplit(a), q = Second(b);
      const Parts<V> product =
          Of({x.Of(p.re, xFactor), x.Of(p.im, xFactor)}, {y.Of(q.re, yFactor), y.Of(q.im, yFactor)});
      StoreSplit(dst, {scale.Times(product.re), scale.Times(product.im)});
    }

    SpanScaling x, y;
    bool valid;
    Float64 xFactor, yFactor;
    CommonRescaling scale;
  };
};

/// The Float64 complex products, in the extended range.
template <class Op, class Rounding = HalfToEven, class D, class SA, class SB, class... Scaling>
requires(std::same_as<D, ComplexFloat64> &&
         (std::same_as<Op, Product> || std::same_as<Op, ConjugateProduct>)&&IsComplex<ElementOf<SA>> &&
         IsComplex<ElementOf<SB>> &&
         sizeof...(Scaling) == 0) void CombineUnchecked(SA a, SB b, D* dst, size_t count, Scaling... /*scaleFactor*/) {
  using Kernel = ComplexFloat64Product<std::same_as<Op, ConjugateProduct>>;
  TransformInRange<simd::Lanes<Float64>, size_t(-1), typename Kernel::Scaled>(dst, count, 0x1p-511, 0x1p511,
                                                                              Kernel::Ordinary, Kernel::Wide, a, b);
}

/// The stored form of an exact value: saturated if D is an integer type, else rounded to D.
template <class D, class V>
[[gnu::always_inline]] inline D Stored(V exact) {
  if constexpr (std::integral<Part<D>>) {
    return EachPart([](auto part) { return Saturate<Part<D>>(part); }, exact);
  } else {
    return PartsTo<Part<D>>(exact);
  }
}

/// The Float32 complex product, or the product with the conjugate of b, on whole registers: each operand is widened
/// to double as it is loaded (widening a register instead costs a shuffle across its halves on AVX), its real and
/// imaginary parts are split into registers of their own, and each part of the result is a sum of two products,
/// exact in double, rounding once there and once to single precision: ar·br − ai·bi and ai·br + ar·bi (ar·br + ai·bi
/// and ai·br − ar·bi for the conjugate). Loads every operand before it stores.
///
/// Count is 16 elements a call at every width, which is enough to fill the pipelines, or as few as one pair of
/// registers of doubles holds, for short vectors and the last elements.
template <bool Conjugated, size_t Count = 16>
struct ComplexFloat32Product {
  static_assert(Count % simd::Lanes<Float64> == 0);

  [[gnu::always_inline]] static simd::Doubles Real(simd::Doubles ar, simd::Doubles ai, simd::Doubles br,
                                                   simd::Doubles bi) {
    return Conjugated ? ar * br + ai * bi : ar * br - ai * bi;
  }
  [[gnu::always_inline]] static simd::Doubles Imag(simd::Doubles ar, simd::Doubles ai, simd::Doubles br,
                                                   simd::Doubles bi) {
    return Conjugated ? ai * br - ar * bi : ai * br + ar * bi;
  }

  /// The product of one element, with the same operations in a lane of each register.
  [[gnu::always_inline]] static ComplexFloat32 One(ComplexFloat32 a, ComplexFloat32 b) {
    const auto widened = [](Float32 part) { return simd::Broadcast<simd::Doubles>(Float64(part)); };
    const simd::Doubles ar = widened(a.re), ai = widened(a.im), br = widened(b.re), bi = widened(b.im);
    return {Float32(Real(ar, ai, br, bi)[0]), Float32(Imag(ar, ai, br, bi)[0])};
  }

  [[gnu::always_inline]] void operator()(ComplexFloat32* dst, const ComplexFloat32* a, const ComplexFloat32* b) const {
    using simd::Doubles;
    constexpr size_t Parts = simd::Lanes<Float64>;  // parts in a register of doubles
    constexpr size_t Pairs = Count / Parts;         // pairs of registers of doubles for Count elements
    const Float32* x = AsParts(a);
    const Float32* y = AsParts(b);
    Doubles out[2 * Pairs];
    for (size_t k = 0; k < Pairs; ++k) {
      Doubles ar, ai, br, bi;
      simd::SplitParts(simd::LoadDoubles(x + 2 * k * Parts), simd::LoadDoubles(x + (2 * k + 1) * Parts), ar, ai);
      simd::SplitParts(simd::LoadDoubles(y + 2 * k * Parts), simd::LoadDoubles(y + (2 * k + 1) * Parts), br, bi);
      simd::JoinParts(Real(ar, ai, br, bi), Imag(ar, ai, br, bi), out[2 * k], out[2 * k + 1]);
    }
    for (size_t k = 0; k < 2 * Pairs; ++k) simd::StoreDoubles(AsParts(dst) + k * Parts, out[k]);
  }
};

/// Sum, Difference and Product of two vectors of one integer type of 8 or 16 bits, and Product of two Int32 ones, for
/// TransformScaled.
template <class Op, class T>
struct LikeLanes {
  static constexpr bool IsProduct = std::same_as<Op, Product>;
  static constexpr Int64 Largest = std::max<Int64>(-Int64{Lowest<T>}, Highest<T>);
  using Wide =
      std::conditional_t<IsProduct && sizeof(T) <= 2, std::conditional_t<std::same_as<T, UInt16>, UInt32, Int32>,
                         std::conditional_t<sizeof(T) == 1, Int16, std::conditional_t<sizeof(T) == 2, Int32, Int64>>>;
  static constexpr Int64 MaxMagnitude = IsProduct ? Largest * Largest : 2 * Largest;
  static constexpr bool NonNegative = std::is_unsigned_v<T> && !std::same_as<Op, Difference>;
  using Lanes = simd::Vector<T>;
  using Bits = simd::Vector<std::make_unsigned_t<T>>;

  /// The exact results; a is the first operand, b the second, which is the left one.
  [[gnu::always_inline]] auto Exact(const T* a, const T* b) const {
    const Lanes x = simd::Load(a), y = simd::Load(b);
    if constexpr (IsProduct && sizeof(T) == 4) {
      const auto products = simd::MultiplyWide(x, y);
      return std::array{products.low, products.high};
    } else if constexpr (IsProduct && sizeof(T) == 2) {
      const Lanes low = Lanes(Bits(x) * Bits(y)), high = simd::MultiplyHigh(x, y);
      using V = simd::Vector<Wide>;
      return std::array<V, 2>{V(simd::InterleaveLow(low, high)), V(simd::InterleaveHigh(low, high))};
    } else if constexpr (IsProduct) {
      // Products of 8-bit values are exact in 16 bits, unsigned ones in unsigned lanes.
      using P = simd::Vector<std::conditional_t<std::is_signed_v<T>, Int16, UInt16>>;
      using U = simd::Vector<UInt16>;
      const auto xs = simd::Widen(x), ys = simd::Widen(y);
      const auto low = detail::WidenTo<Wide>(P(U(xs.low) * U(ys.low)));
      const auto high = detail::WidenTo<Wide>(P(U(xs.high) * U(ys.high)));
      return std::array{low[0], low[1], high[0], high[1]};
    } else {
      const auto xs = detail::WidenTo<Wide>(x), ys = detail::WidenTo<Wide>(y);
      auto exact = ys;
      for (size_t i = 0; i < exact.size(); ++i) exact[i] = std::same_as<Op, Sum> ? ys[i] + xs[i] : ys[i] - xs[i];
      return exact;
    }
  }

  /// The exact results limited to T, where one instruction gives them.
  [[gnu::always_inline]] Lanes Saturated(const T* a, const T* b) const requires(!IsProduct || std::same_as<T, UInt16>) {
    const Lanes x = simd::Load(a), y = simd::Load(b);
    if constexpr (IsProduct) {
      return Lanes(x * y) | Lanes(simd::MultiplyHigh(x, y) != 0);
    } else if constexpr (std::same_as<Op, Sum>) {
      return simd::AddSaturated(y, x);
    } else {
      return simd::SubtractSaturated(y, x);
    }
  }
};

/// Sums of two Int32, Int64 or UInt64 vectors, or differences of two Int32 ones, each source a pointer or a Constant,
/// for TransformScaled: they need one bit more than the lanes, and are given halved.
template <class Op, class T>
struct HalvedSums {
  static constexpr bool IsSum = std::same_as<Op, Sum>;
  static_assert(IsSum || std::is_signed_v<T>);
  static constexpr bool Halved = true;
  using Wide = T;
  static constexpr Int128 Largest =
      IsSum ? Int128(Highest<T>) + Int128(Highest<T>) : Int128(Highest<T>) - Int128(Lowest<T>);
  static constexpr Int128 Least =
      IsSum ? Int128(Lowest<T>) + Int128(Lowest<T>) : Int128(Lowest<T>) - Int128(Highest<T>);
  using Lanes = simd::Vector<T>;

  /// y ± x as halves and wrapped values; a is the first operand, b the second, which is the left one.
  [[gnu::always_inline]] auto Exact(const T* a, const T* b) const {
    return std::array{HalvedSum<IsSum>(simd::Load(b), simd::Load(a))};
  }

  [[gnu::always_inline]] Lanes Saturated(const T* a, const T* b) const {
    return SaturatedSum<IsSum>(simd::Load(b), simd::Load(a));
  }
};

namespace detail {

template <class Op, class A, class B, class D>
inline constexpr bool OnLikeLanes = std::integral<A>&& std::same_as<A, B>&& std::same_as<A, D> &&
                                    ((sizeof(A) <= 2 && (std::same_as<Op, Sum> || std::same_as<Op, Difference> ||
                                                         std::same_as<Op, Product>)) ||
                                     (std::same_as<A, Int32> && std::same_as<Op, Product>));

template <class Op, class A, class B, class D>
inline constexpr bool OnHalvedSums = std::same_as<A, B>&& std::same_as<A, D> &&
                                     ((std::same_as<Op, Sum> &&
                                       (std::same_as<A, Int32> || std::same_as<A, Int64> || std::same_as<A, UInt64>)) ||
                                      (std::same_as<Op, Difference> && std::same_as<A, Int32>));

}  // namespace detail

/// Complex products of interleaved Int16 parts, for TransformScaled on the parts. Each part of a product is a sum of
/// two exact products and fits Int32, but for one: the imaginary part 2^31 of two factors (-32768, -32768). That one is
/// held as 2^31 - 1, which every scale factor rounds half to even to the same result: the limit up to 16, 2^(31 - sf)
/// from 17 to 31, and 0 beyond (rounding down would differ).
struct ComplexInt16Lanes {
  using Wide = Int32;
  static constexpr Int64 MaxMagnitude = Highest<Int32>;
  using Lanes = simd::Vector<Int16>;
  using Sums = simd::Vector<Int32>;

  /// What the products take of the second factor (br, bi): its real parts alone and its imaginary parts alone, since
  /// -bi would overflow for bi = -32768, and its parts swapped.
  struct Factor {
    explicit Factor(Lanes y)
        : reals(y & Lanes(simd::Broadcast<Sums>(0xFFFF))),
          imaginaries(y & ~Lanes(simd::Broadcast<Sums>(0xFFFF))),
          swapped(simd::SwapPairs(y)) {}
    Lanes reals, imaginaries, swapped;
  };

  /// ar·br - ai·bi and ar·bi + ai·br, in order, for x = (ar, ai) and y = (br, bi).
  [[gnu::always_inline]] static auto Of(Lanes x, const Factor& y) {
    const Sums re = simd::MultiplyAddPairs(x, y.reals) - simd::MultiplyAddPairs(x, y.imaginaries);
    const Sums wrapped = simd::MultiplyAddPairs(x, y.swapped);
    const Sums im = wrapped ^ Sums(wrapped == Lowest<Int32>);  // 2^31 wrapped to -2^31, which no sum reaches
    return std::array{simd::InterleaveLow(re, im), simd::InterleaveHigh(re, im)};
  }

  [[gnu::always_inline]] auto Exact(const Int16* a, const Int16* b) const {
    return Of(simd::Load(a), Factor(simd::Load(b)));
  }
};

/// The same by one constant, taken apart once.
struct ComplexInt16ByConstant : ComplexInt16Lanes {
  explicit ComplexInt16ByConstant(ComplexInt16 value)
      : factor(Lanes(simd::Broadcast<Sums>(std::bit_cast<Int32>(value)))) {}
  [[gnu::always_inline]] auto Exact(const Int16* a) const { return Of(simd::Load(a), factor); }
  Factor factor;
};

/// Complex products of interleaved Int32 parts, for TransformScaled on the parts. Each part of a product is a sum of
/// two exact products and fits Int64, but for one: the imaginary part 2^63 of two factors (-2^31, -2^31). That one is
/// held as 2^63 - 1, which every scale factor rounds half to even to the same result: the limit up to 32, 2^(63 - sf)
/// from 33 to 63, and 0 beyond.
struct ComplexInt32Lanes {
  using Wide = Int64;
  static constexpr Int64 MaxMagnitude = Highest<Int64>;
  using Lanes = simd::Vector<Int32>;
  using Sums = simd::Vector<Int64>;

  /// What the products take of the second factor (br, bi): its parts, and its parts swapped.
  struct Factor {
    explicit Factor(Lanes y) : parts(y), swapped(simd::SwapPairs(y)) {}
    Lanes parts, swapped;
  };

  /// ar·br - ai·bi and ar·bi + ai·br, in order, for x = (ar, ai) and y = (br, bi).
  [[gnu::always_inline]] static auto Of(Lanes x, const Factor& y) {
    using Bits = simd::Vector<UInt64>;
    const Sums re = simd::MultiplyAddPairs<true>(x, y.parts);
    const Sums wrapped = simd::MultiplyAddPairs(x, y.swapped);
    // 2^63 wrapped to -2^63, the only sum whose upper half is -2^31.
    const Sums im = wrapped - Sums(Bits(Lanes(wrapped) == Lowest<Int32>) >> 63);
    return std::array{simd::InterleaveLow(re, im), simd::InterleaveHigh(re, im)};
  }

  [[gnu::always_inline]] auto Exact(const Int32* a, const Int32* b) const {
    return Of(simd::Load(a), Factor(simd::Load(b)));
  }
};

/// The same by one constant, taken apart once.
struct ComplexInt32ByConstant : ComplexInt32Lanes {
  explicit ComplexInt32ByConstant(ComplexInt32 value)
      : factor(Lanes(simd::Broadcast<Sums>(std::bit_cast<Int64>(value)))) {}
  [[gnu::always_inline]] auto Exact(const Int32* a) const { return Of(simd::Load(a), factor); }
  Factor factor;
};

/// A source of the loops whose elements each stand for two positions in a row: the real factor of both parts of a
/// complex element.
template <class T>
struct EachTwice {
  const T* elements;
};

namespace detail {

/// Blocks start at even positions.
template <size_t N, class T>
struct BlockSource<N, EachTwice<T>> {
  static_assert(N % 2 == 0);
  explicit BlockSource(EachTwice<T> source) : elements(source.elements) {}
  const T* Whole(size_t first) const { return elements + first / 2; }
  std::array<T, N / 2> Padded(size_t first, size_t count) const {
    return PaddedBlock<N / 2>(elements + first / 2, (count + 1) / 2);
  }
  const T* elements;
};

}  // namespace detail

/// Int32 real factors times the parts of ComplexInt32 elements, exact in Int64, for TransformScaled on the parts: a
/// register of real factors covers two of parts.
struct RealByComplexInt32Lanes {
  using Wide = Int64;
  static constexpr size_t Registers = 2;
  static constexpr Int64 MaxMagnitude = Int64{1} << 62;

  [[gnu::always_inline]] auto Exact(const Int32* reals, const Int32* parts) const {
    const simd::Ints x = simd::Load(reals);
    const auto low = simd::MultiplyWide(simd::InterleaveLow(x, x), simd::Load(parts));
    const auto high = simd::MultiplyWide(simd::InterleaveHigh(x, x), simd::Load(parts + simd::Lanes<Int32>));
    return std::array{low.low, low.high, high.low, high.high};
  }
};

/// Products of two Int16 vectors stored as Int32, for TransformScaled: a register of each source covers two of Int32.
struct WideningProductLanes : LikeLanes<Product, Int16> {
  static constexpr size_t Registers = 2;
};

/// Sums or products of two UInt8 vectors stored as UInt16, which holds them exactly, for TransformScaled: a register
/// of each source covers two of UInt16.
template <class Op>
struct WideningUInt8Lanes {
  using Wide = UInt16;
  static constexpr size_t Registers = 2;
  static constexpr Int64 MaxMagnitude = std::same_as<Op, Product> ? 255 * 255 : 2 * 255;
  static constexpr bool NonNegative = true;

  [[gnu::always_inline]] auto Exact(const UInt8* a, const UInt8* b) const {
    using V = simd::Vector<UInt16>;
    const auto xs = simd::Widen(simd::Load(a)), ys = simd::Widen(simd::Load(b));
    const auto combined = [](V x, V y) { return std::same_as<Op, Product> ? V(y * x) : V(y + x); };
    return std::array{combined(V(xs.low), V(ys.low)), combined(V(xs.high), V(ys.high))};
  }
};

/// Products of a UInt16 and an Int16 vector, for TransformScaled: exact in Int32.
struct UnsignedBySignedLanes {
  using Wide = Int32;
  static constexpr Int64 MaxMagnitude = 65535 * 32768;
  using Lanes = simd::Vector<Int16>;
  using Bits = simd::Vector<UInt16>;

  [[gnu::always_inline]] auto Exact(const UInt16* a, const Int16* b) const {
    const Lanes x = Lanes(simd::Load(a)), y = simd::Load(b);
    // The upper half of x·y with x read as signed, plus y where that reading is negative (by 2^16 too little).
    const Lanes low = Lanes(Bits(x) * Bits(y)), high = Lanes(Bits(simd::MultiplyHigh(x, y)) + Bits(y & (x >> 15)));
    using V = simd::Vector<Wide>;
    return std::array<V, 2>{V(simd::InterleaveLow(low, high)), V(simd::InterleaveHigh(low, high))};
  }
};

/// dst[i] = Op(a[i], b[i]), each source a pointer or a Constant, stored through the scaling rule if a scale factor is
/// given. No checks.
template <class Op, class Rounding = HalfToEven, class D, class SA, class SB, class... Scaling>
void CombineUnchecked(SA a, SB b, D* dst, size_t count, Scaling... scaleFactor) {
  using A = ElementOf<SA>;
  using B = ElementOf<SB>;
  using W = typename Op::template Holding<A, B>;
  constexpr bool Conjugated = std::same_as<Op, ConjugateProduct>;
  if constexpr ((std::same_as<Op, Product> || Conjugated) && std::same_as<D, ComplexFloat32> && IsComplex<A> &&
                IsComplex<B>) {
    // Blocks of 16, then of 8 and of as few as a pair of registers holds, and an odd last element alone, which costs
    // less than a padded pair: so that no count costs more than the next. One element needs none of the loops.
    constexpr size_t Few = simd::Lanes<Float64>;
    if (count == 1) {
      dst[0] = ComplexFloat32Product<Conjugated>::One(a[0], b[0]);
      return;
    }
    const size_t even = count - count % 2, whole = even - even % 16;
    if (even != count) dst[even] = ComplexFloat32Product<Conjugated>::One(a[even], b[even]);
    if (whole != 0) TransformBlocks<16>(dst, whole, ComplexFloat32Product<Conjugated>{}, a, b);
    TransformBlocks<8, Few>(dst + whole, even - whole, ComplexFloat32Product<Conjugated, 8>{},
                            ComplexFloat32Product<Conjugated, Few>{}, detail::Advanced(a, whole),
                            detail::Advanced(b, whole));
  } else if constexpr (detail::OnHalvedSums<Op, A, B, D>) {
    TransformScaled<D, Rounding>(dst, count, Int64{scaleFactor...}, HalvedSums<Op, D>{}, a, b);
  } else if constexpr (detail::OnLikeLanes<Op, A, B, D>) {
    TransformScaled<D, Rounding>(dst, count, Int64{scaleFactor...}, LikeLanes<Op, A>{}, a, b);
  } else if constexpr (std::same_as<Op, Product> && std::same_as<A, Int32> && std::same_as<B, ComplexInt32> &&
                       std::same_as<D, ComplexInt32> && std::same_as<SA, const Int32*>) {
    TransformScaled<Int32, Rounding>(AsParts(dst), 2 * count, Int64{scaleFactor...}, RealByComplexInt32Lanes{},
                                     EachTwice<Int32>{a}, AsParts(b));
  } else if constexpr (std::same_as<Op, Product> && std::same_as<A, Int16> && std::same_as<B, Int16> &&
                       std::same_as<D, Int32>) {
    TransformScaled<D, Rounding>(dst, count, Int64{scaleFactor...}, WideningProductLanes{}, a, b);
  } else if constexpr ((std::same_as<Op, Sum> || std::same_as<Op, Product>)&&std::same_as<A, UInt8> &&
                       std::same_as<B, UInt8> && std::same_as<D, UInt16>) {
    TransformScaled<D, Rounding>(dst, count, Int64{scaleFactor...}, WideningUInt8Lanes<Op>{}, a, b);
  } else if constexpr (std::same_as<Op, Product> && std::same_as<A, UInt16> && std::same_as<B, Int16> &&
                       std::same_as<D, Int16>) {
    TransformScaled<D, Rounding>(dst, count, Int64{scaleFactor...}, UnsignedBySignedLanes{}, a, b);
  } else if constexpr (std::same_as<Op, Product> && std::same_as<A, ComplexInt16> && std::same_as<B, ComplexInt16> &&
                       std::same_as<D, ComplexInt16> && std::same_as<Rounding, HalfToEven>) {
    if constexpr (std::same_as<SA, Constant<ComplexInt16>>) {
      TransformScaled<Int16>(AsParts(dst), 2 * count, Int64{scaleFactor...}, ComplexInt16ByConstant(a.value),
                             AsParts(b));
    } else {
      TransformScaled<Int16>(AsParts(dst), 2 * count, Int64{scaleFactor...}, ComplexInt16Lanes{}, AsParts(a),
                             AsParts(b));
    }
  } else if constexpr (std::same_as<Op, Product> && std::same_as<A, ComplexInt32> && std::same_as<B, ComplexInt32> &&
                       std::same_as<D, ComplexInt32> && std::same_as<Rounding, HalfToEven>) {
    if constexpr (std::same_as<SA, Constant<ComplexInt32>>) {
      TransformScaled<Int32>(AsParts(dst), 2 * count, Int64{scaleFactor...}, ComplexInt32ByConstant(a.value),
                             AsParts(b));
    } else {
      TransformScaled<Int32>(AsParts(dst), 2 * count, Int64{scaleFactor...}, ComplexInt32Lanes{}, AsParts(a),
                             AsParts(b));
    }
  } else if constexpr (sizeof...(Scaling) == 0) {
    Transform(
        dst, count, [](A x, B y) { return Stored<D>(Op::template Apply<W>(x, y)); }, a, b);
  } else {
    WithScaling<Part<D>, W, Rounding>(Int64{scaleFactor...}, [&](auto scale) {
      Transform(
          dst, count, [scale](A x, B y) { return EachPart(scale, Op::template Apply<W>(x, y)); }, a, b);
    });
  }
}

/// Two vectors: (a, b, dst, len[, scaleFactor]).
template <class Op, class A, class B, class D, class... Scaling>
StatusCode Combine(const A* a, const B* b, D* dst, int len, Scaling... scaleFactor) {
  if (StatusCode status = CheckVectors(len, a, b, dst)) return status;
  CombineUnchecked<Op>(a, b, dst, size_t(len), scaleFactor...);
  return StatusOk;
}

/// In place: (a, srcDst, len[, scaleFactor]), srcDst being the second operand.
template <class Op, class A, class D, class... Scaling>
StatusCode Combine(const A* a, D* srcDst, int len, Scaling... scaleFactor) {
  return Combine<Op>(a, srcDst, srcDst, len, scaleFactor...);
}

/// A vector and a constant that is the first operand: (src, val, dst, len[, scaleFactor]).
namespace detail {

/// Sums and differences of complex integers with a constant, which run on the parts.
template <class Op, class T, class D>
inline constexpr bool ConstantOnParts = IsComplex<T>&& std::integral<Part<T>>&& std::same_as<T, D> &&
                                        (std::same_as<Op, Sum> || std::same_as<Op, Difference>);

}  // namespace detail

template <class Op, class T, class D, class... Scaling>
StatusCode CombineC(const T* src, T val, D* dst, int len, Scaling... scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if constexpr (detail::ConstantOnParts<Op, T, D>) {
    CombineUnchecked<Op>(ConstantParts<T>{val}, AsParts(src), AsParts(dst), 2 * size_t(len), scaleFactor...);
  } else {
    CombineUnchecked<Op>(Constant{val}, src, dst, size_t(len), scaleFactor...);
  }
  return StatusOk;
}

/// In place: (val, srcDst, len[, scaleFactor]).
template <class Op, class T, class... Scaling>
StatusCode CombineC(T val, T* srcDst, int len, Scaling... scaleFactor) {
  return CombineC<Op>(srcDst, val, srcDst, len, scaleFactor...);
}

/// The constant as the second operand.
template <class Op, class T, class D, class... Scaling>
StatusCode CombineCRev(const T* src, T val, D* dst, int len, Scaling... scaleFactor) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if constexpr (detail::ConstantOnParts<Op, T, D>) {
    CombineUnchecked<Op>(AsParts(src), ConstantParts<T>{val}, AsParts(dst), 2 * size_t(len), scaleFactor...);
  } else {
    CombineUnchecked<Op>(src, Constant{val}, dst, size_t(len), scaleFactor...);
  }
  return StatusOk;
}

template <class Op, class T, class... Scaling>
StatusCode CombineCRev(T val, T* srcDst, int len, Scaling... scaleFactor) {
  return CombineCRev<Op>(srcDst, val, srcDst, len, scaleFactor...);
}

/// x · val · 2^-scaleFactor for Int64 x, exactly rounded and saturated, for any scale factor. The Int64 division
/// ends in it too.
void MulCInt64(Int64 val, Int64* srcDst, UInt32 len, Int64 scaleFactor);

}  // namespace vrks

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "arith/arith.h"
#include "arith/forms.h"
#include "common/entry.h"
#include "vrks/arith.h"

namespace vrks {
namespace {

template <class T>
[[gnu::noinline]] T Redone(T x, T y, T acc) {
  if constexpr (IsComplex<T>) {
    using E = Parts<ExtendedFloat>;
    const E sum = E{x.re, x.im} * E{y.re, y.im} + E{acc.re, acc.im};
    return {Float64(sum.re), Float64(sum.im)};
  } else {
    return Float64(ExtendedFloat(x) * y + acc);
  }
}

/// acc + x·y: exact for integers, else formed in double precision and rounded once to the accumulator's type.
template <class W, class A, class D>
[[gnu::always_inline]] inline auto Accumulated(A x, A y, D acc) {
  return PartsTo<W>(acc) + Product::Apply<W>(x, y);
}

/// An accumulator against a product scaled by 2^-e. Negligible where it is below 2^-1000 of the scale while the
/// product is not 0 (and so at least 2^-104): it cannot change the sum. Dominant where it is more than 2^1000 above
/// it: the product, at most 8, is below a quarter of its last place and leaves it as it is, unless the product is
/// infinite or a NaN. The binade of a subnormal accumulator is taken as -1023, which leaves both bounds far from
/// what they guard. Neither is formed scaled: a product with a subnormal factor or result costs some processors a
/// microcode assist.
template <class V>
struct Accumulator {
  [[gnu::always_inline]] Accumulator(V value, V e, V product) : acc(value) {
    const V binade = BinadeOf(value) - e;
    negligible = Both(binade < V{} - 1000, product != V{});
    dominant = Both(binade > V{} + 1000, value != V{});
    scaled = TimesTwoTo(Select(Either(negligible, dominant), V{}, value), V{} - e);
  }

  /// acc + product · 2^e, rounded once into the range of a double.
  [[gnu::always_inline]] V Plus(V product, V e) const {
    const V left = Select(Magnitude(product) <= V{} + 8, product * 0, product);
    return Select(dominant, acc + left, TimesTwoTo(product + scaled, e));
  }

  V acc, scaled;
  MaskOf<V> negligible, dominant;
};

/// acc + x·y for Float64 parts in the extended range, on registers. Ordinary: in double precision, for parts within
/// 2^±511. Wide, real: the factors are scaled to the binade of 1 and the accumulator with them. A product of scaled
/// factors is at least 2^-104 unless it is 0, which an accumulator rounded by its scaling cannot change, and the
/// scaling of a zero factor only raises the accumulator. Wide, complex: the product as Mul forms it, stored as a
/// double, then the sum where that is exact (Stays); an element where it is not, or whose operand is doubtful, is
/// redone in ExtendedFloat.
/// Whether acc + p, p the product r · 2^e stored as a double, is what the extended range gives, judged from the
/// binade b of the product (that of r, plus e), which puts it in [2^b, 2^(b+1)), or under 2^(b+1) for a subnormal
/// r. It is where the product is normal (b within [-1021, 1022] and r normal), or exactly 0; where it is at least
/// 2^1026 beside a finite accumulator, which it then outweighs; and where it is under 2^-1022 and cannot move the
/// accumulator, being below half its last place (an accumulator of at least 2^-968) or below 2^-1077 beside one that is
/// not 0.
template <class V>
[[gnu::always_inline]] inline auto Stays(V r, V e, V acc) {
  const V ma = Magnitude(acc), own = BinadeOf(r), binade = own + e;
  const auto normal = Either(Both(Both(binade >= V{} - 1021, binade <= V{} + 1022), own > V{} - 1023), r == V{});
  const auto outweighs = Both(binade >= V{} + 1026, ma <= V{} + std::numeric_limits<Float64>::max());
  const auto unmoved = Either(Both(binade <= V{} - 1023, ma >= V{} + 0x1p-968), Both(binade <= V{} - 1078, acc != V{}));
  return Either(normal, Either(outweighs, unmoved));
}

template <class T>
struct Float64Accumulation {
  using V = simd::Doubles;
  static constexpr size_t Count = simd::Lanes<Float64>;  // elements a step: registers of split parts, or of values

  static constexpr auto Ordinary = [](T* dst, const T* a, const T* b, const T* acc) {
    if constexpr (IsComplex<T>) {
      const Parts<V> x = LoadSplit(a), y = LoadSplit(b), z = LoadSplit(acc);
      StoreSplit(dst, {(x.re * y.re - x.im * y.im) + z.re, (x.re * y.im + x.im * y.re) + z.im});
    } else {
      simd::Store(dst, simd::Load(a) * simd::Load(b) + simd::Load(acc));
    }
  };

  static constexpr auto Wide = [](T* dst, const T* a, const T* b, const T* acc) {
    if constexpr (IsComplex<T>) {
      const ScaledOperand<V> x(LoadSplit(a)), y(LoadSplit(b));
      const Parts<V> z = LoadSplit(acc);
      const V e = x.exponent + y.exponent;
      const Parts<V> r = {x.parts.re * y.parts.re - x.parts.im * y.parts.im,
                          x.parts.re * y.parts.im + x.parts.im * y.parts.re};
      const Rescaling<V> scale(e);
      const Parts<V> product = {scale.Times(r.re), scale.Times(r.im)};
      if (simd::Any(Either(Either(x.doubtful, y.doubtful), ~Both(Stays(r.re, e, z.re), Stays(r.im, e, z.im)))))
          [[unlikely]] {
        for (size_t k = 0; k < Count; ++k) dst[k] = Redone(a[k], b[k], acc[k]);
        return;
      }
      StoreSplit(dst, product + z);
    } else {
      const V x = simd::Load(a), y = simd::Load(b);
      const V mx = Magnitude(x), my = Magnitude(y);
      const V px = PowerOfBinade(mx), py = PowerOfBinade(my);
      const V smallest = V{} + 0x1p-1022;
      const V product =
          ScaledPart(x, ReciprocalPower(px), mx < smallest) * ScaledPart(y, ReciprocalPower(py), my < smallest);
      const V e = BinadeOf(px) + BinadeOf(py);
      simd::Store(dst, Accumulator<V>(simd::Load(acc), e, product).Plus(product, e));
    }
  };

  /// A block whose factors each take one scaling (SpanScaling) and whose accumulators, divided by both, are normal or
  /// 0 and below 2^1022: the sums of the scaled values, rounded once into the range of a double.
  struct Scaled {
    explicit Scaled(const std::array<Span, 3>& spans)
        : x(spans[0]),
          y(spans[1]),
          acc(spans[2]),
          e(x.k + y.k),
          valid(x.Normal() && y.Normal() && ProductsNormal(x, y) &&
                (acc.empty || (acc.low - e >= -1022 && acc.high - e <= 1021))),
          xFactor(x.Factor()),
          yFactor(y.Factor()),
          // 2^-e in two factors of one sign: the first product lies between the accumulator and its scaled value.
          accFirst(std::ldexp(1.0, -(e / 2))),
          accSecond(std::ldexp(1.0, e / 2 - e)),
          scale(e, std::max((x.high - x.k + 1) + (y.high - y.k + 1) + 1, acc.high - e + 1) + 1) {}

    [[gnu::always_inline]] void operator()(T* dst, const T* a, const T* b, const T* sum) const {
      if constexpr (IsComplex<T>) {
        const Parts<V> p = LoadSplit(a), q = LoadSplit(b), z = LoadSplit(sum);
        const Parts<V> u = {x.Of(p.re, xFactor), x.Of(p.im, xFactor)}, v = {y.Of(q.re, yFactor), y.Of(q.im, yFactor)};
        const Parts<V> w = {z.re * accFirst * accSecond, z.im * accFirst * accSecond};
        const Parts<V> r = {(u.re * v.re - u.im * v.im) + w.re, (u.re * v.im + u.im * v.re) + w.im};
        StoreSplit(dst, {scale.Times(r.re), scale.Times(r.im)});
      } else {
        const V r =
            x.Of(simd::Load(a), xFactor) * y.Of(simd::Load(b), yFactor) + simd::Load(sum) * accFirst * accSecond;
        simd::Store(dst, scale.Times(r));
      }
    }

    SpanScaling x, y, acc;
    int e;
    bool valid;
    Float64 xFactor, yFactor, accFirst, accSecond;
    CommonRescaling scale;
  };

  /// Real elements in double precision where it gives what the extended range gives, and through Wide elsewhere. It
  /// does where the product is normal; where a factor is 0, infinite or a NaN; where the product overflows by more
  /// than twice (the binades of its factors add up to 1025 or more) and the accumulator is finite, which it then
  /// outweighs; and where the product is under 2^-1022 and cannot move the accumulator, being below half its last
  /// place (an accumulator of at least 2^-968) or below 2^-1076 beside one that is not 0. A double is under 2^(b+1)
  /// for its binade b, a subnormal one too, so the binades bound the product.
  static constexpr auto Checked = [](T* dst, const T* a, const T* b, const T* acc) {
    if constexpr (!IsComplex<T>) {
      const V x = simd::Load(a), y = simd::Load(b), z = simd::Load(acc);
      const V p = x * y, mp = Magnitude(p), mz = Magnitude(z);
      const V largest = V{} + std::numeric_limits<Float64>::max(), smallest = V{} + 0x1p-1022;
      const V bx = BinadeOf(x), by = BinadeOf(y), binades = bx + by;
      const auto normal = Both(mp > smallest, mp <= largest);
      const auto special = Either(Either(x == V{}, y == V{}), Larger(bx, by) == V{} + 1024);
      const auto outweighs = Both(binades >= V{} + 1025, mz <= largest);
      const auto unmoved = Both(mp <= smallest, Either(mz >= V{} + 0x1p-968, Both(binades <= V{} - 1078, z != V{})));
      if (simd::Any(~Either(Either(normal, special), Either(outweighs, unmoved)))) [[unlikely]] {
        Wide(dst, a, b, acc);
        return;
      }
      simd::Store(dst, p + z);
    }
  };
};

/// acc + x·y of Int16 or Int32, for TransformScaled.
template <class T>
struct AccumulatedLanes {
  using Products = LikeLanes<Product, T>;
  using Wide = typename Products::Wide;
  static constexpr Int64 MaxMagnitude = Products::MaxMagnitude + Products::Largest;

  [[gnu::always_inline]] auto Exact(const T* a, const T* b, const T* acc) const {
    auto exact = Products{}.Exact(a, b);
    const auto accumulators = detail::WidenTo<Wide>(simd::Load(acc));
    for (size_t i = 0; i < exact.size(); ++i) exact[i] += accumulators[i];
    return exact;
  }
};

/// acc + x·y of Int16 into an Int32 accumulator, exact in Int64, for TransformScaled: a register of each Int16 source
/// covers two of the accumulator.
struct WideningAccumulatedLanes {
  using Wide = Int64;
  static constexpr size_t Registers = 2;
  static constexpr Int64 MaxMagnitude = (Int64{1} << 30) + (Int64{1} << 31);

  [[gnu::always_inline]] auto Exact(const Int16* a, const Int16* b, const Int32* acc) const {
    const auto products = LikeLanes<Product, Int16>{}.Exact(a, b);
    std::array<simd::Vector<Int64>, 2 * products.size()> exact;
    for (size_t r = 0; r < products.size(); ++r) {
      const auto p = detail::WidenTo<Int64>(products[r]);
      const auto c = detail::WidenTo<Int64>(simd::Load(acc + r * simd::Lanes<Int32>));
      exact[2 * r] = p[0] + c[0], exact[2 * r + 1] = p[1] + c[1];
    }
    return exact;
  }
};

template <class A, class D, class... Scaling>
void AddProductUnchecked(const A* a, const A* b, D* srcDst, size_t count, Scaling... scaleFactor) {
  using W = std::conditional_t<std::floating_point<Part<D>>, Float64, std::conditional_t<sizeof(D) == 2, Int32, Int64>>;
  if constexpr (std::same_as<Part<D>, Float64>) {
    using Kernel = Float64Accumulation<D>;
    // The accumulator need only be at most 2^511: sums with any smaller one are exact where subnormal.
    if constexpr (IsComplex<D>) {
      TransformInRange<Kernel::Count, 2, typename Kernel::Scaled>(srcDst, count, 0x1p-511, 0x1p511, Kernel::Ordinary,
                                                                  Kernel::Wide, a, b, srcDst);
    } else {
      TransformInRange<Kernel::Count, 2, typename Kernel::Scaled>(srcDst, count, 0x1p-511, 0x1p511, Kernel::Ordinary,
                                                                  Kernel::Checked, a, b, srcDst);
    }
  } else if constexpr (std::same_as<A, Int16> && std::same_as<D, Int32>) {
    TransformScaled<D>(srcDst, count, Int64{scaleFactor...}, WideningAccumulatedLanes{}, a, b, srcDst);
  } else if constexpr (std::same_as<A, D> && (std::same_as<A, Int16> || std::same_as<A, Int32>)) {
    TransformScaled<D>(srcDst, count, Int64{scaleFactor...}, AccumulatedLanes<A>{}, a, b, srcDst);
  } else if constexpr (sizeof...(Scaling) == 0) {
    Transform(
        srcDst, count, [](A x, A y, D acc) { return Stored<D>(Accumulated<W>(x, y, acc)); }, a, b, srcDst);
  } else {
    WithScaling<D, W>(scaleFactor..., [&](auto scale) {
      Transform(
          srcDst, count, [scale](A x, A y, D acc) { return scale(Accumulated<W>(x, y, acc)); }, a, b, srcDst);
    });
  }
}

template <class A, class D, class... Scaling>
StatusCode AddProduct(const A* a, const A* b, D* srcDst, int len, Scaling... scaleFactor) {
  if (StatusCode status = CheckVectors(len, a, b, srcDst)) return status;
  // Sums of Int32 products are 0 from scale factor 63 on, where the rule would still give 1 for a few.
  if constexpr (std::same_as<A, Int32>) {
    if ((... || (scaleFactor >= 63))) {
      Zero(srcDst, size_t(len));
      return StatusOk;
    }
  }
  AddProductUnchecked(a, b, srcDst, size_t(len), scaleFactor...);
  return StatusOk;
}

StatusCode CheckedAddProductC(const Float32* src, Float32 val, Float32* srcDst, int len) {
  if (StatusCode status = CheckVectors(len, src, srcDst)) return status;
  AddProductC(src, val, srcDst, size_t(len));
  return StatusOk;
}

}  // namespace

void AddProductC(const Float32* src, Float32 val, Float32* srcDst, size_t count) {
  Transform(
      srcDst, count, [](Float32 x, Float32 v, Float32 acc) { return Float32(Unfused(Float64{x}, Float64{v}) + acc); },
      src, Constant{val}, srcDst);
}

}  // namespace vrks

VRKS_ENTRY(vrksAddProductC_32f, CheckedAddProductC);
VRKS_ENTRY(vrksAddProduct_32f, AddProduct);
VRKS_ENTRY(vrksAddProduct_64f, AddProduct);
VRKS_ENTRY(vrksAddProduct_32fc, AddProduct);
VRKS_ENTRY(vrksAddProduct_64fc, AddProduct);
VRKS_ENTRY(vrksAddProduct_16s_Sfs, AddProduct);
VRKS_ENTRY(vrksAddProduct_16s32s_Sfs, AddProduct);
VRKS_ENTRY(vrksAddProduct_32s_Sfs, AddProduct);

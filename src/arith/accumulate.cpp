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

/// acc + x·y: exact for integers, else formed in double precision and rounded once to the accumulator's type. Float64
/// sums whose intermediates leave the range of a double are redone without limits.
template <class W, class A, class D>
[[gnu::always_inline]] inline auto Accumulated(A x, A y, D acc) {
  if constexpr (std::same_as<Part<A>, Float64>) {
    D sum{};
    if constexpr (IsComplex<D>) {
      sum = x * y + acc;  // whose products are unfused
    } else {
      sum = Unfused(x, y) + acc;
    }
    if constexpr (IsComplex<D>) {
      if (std::isfinite(sum.re) && std::isfinite(sum.im)) [[likely]]
        return sum;
    } else {
      if (std::isfinite(sum)) [[likely]]
        return sum;
    }
    return Redone(x, y, acc);
  } else {
    return PartsTo<W>(acc) + Product::Apply<W>(x, y);
  }
}

/// acc + x·y in lanes of Int16, for TransformScaled.
struct AccumulatedLanes {
  using Wide = Int32;
  static constexpr Int64 MaxMagnitude = (Int64{1} << 30) + (Int64{1} << 15);

  [[gnu::always_inline]] auto Exact(const Int16* a, const Int16* b, const Int16* acc) const {
    auto exact = LikeLanes<Product, Int16>{}.Exact(a, b);
    const auto accumulators = detail::WidenTo<Int32>(simd::Load(acc));
    for (size_t i = 0; i < exact.size(); ++i) exact[i] += accumulators[i];
    return exact;
  }
};

template <class A, class D, class... Scaling>
void AddProductUnchecked(const A* a, const A* b, D* srcDst, size_t count, Scaling... scaleFactor) {
  using W = std::conditional_t<std::floating_point<Part<D>>, Float64, std::conditional_t<sizeof(D) == 2, Int32, Int64>>;
  if constexpr (std::same_as<A, Int16> && std::same_as<D, Int16>) {
    TransformScaled<D>(srcDst, count, Int64{scaleFactor...}, AccumulatedLanes{}, a, b, srcDst);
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

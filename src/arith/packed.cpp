/*
 * Multiplies two spectra of real signals stored in packed form, where one or two bins are real
 * numbers and the rest are complex pairs. Pack and Perm turn a length into the positions of these
 * bins, and PackedProduct then treats both layouts alike. PackedMul adds the argument checks for
 * the exports, while MulPerm and MulPackConj go straight to the product and need len of at least
 * 1.
 */
#include "arith/arith.h"
#include "arith/forms.h"
#include "common/entry.h"
#include "vrks/arith.h"

namespace vrks {
namespace {

/// Where a packed spectrum of len values keeps its real bins and its (re, im) pairs.
struct Bins {
  size_t secondReal;  // len if there is none
  size_t firstPair;
  size_t pairs;
};

// For len = 8 the reals are at 0 and 7 and three pairs fill 1 to 6; for len = 7 only 0 is real. A
// len of 0 would wrap around in len - 2.
Bins Pack(size_t len) { return len % 2 == 0 ? Bins{len - 1, 1, (len - 2) / 2} : Bins{len, 1, (len - 1) / 2}; }
// For len = 8 the reals are at 0 and 1 and the pairs start at 2. Odd lengths have the same layout
// as Pack.
Bins Perm(size_t len) { return len % 2 == 0 ? Bins{1, 2, (len - 2) / 2} : Pack(len); }

template <class T>
const Complex<T>* PairsOf(const T* values, Bins bins) {
  // firstPair counts single values, so it is added before the cast.
  return reinterpret_cast<const Complex<T>*>(values + bins.firstPair);
}

template <class T>
Complex<T>* PairsOf(T* values, Bins bins) {
  return reinterpret_cast<Complex<T>*>(values + bins.firstPair);
}

/// dst = a · b bin by bin, or a · conj(b). The 16s forms round toward minus infinity.
template <class PairOp, class T, class... Scaling>
void PackedProduct(Bins bins, const T* a, const T* b, T* dst, size_t len, Scaling... scaleFactor) {
  // Real bins have no imaginary part, so the plain product also serves the conjugate form. Each
  // bin reads only its own position, which lets dst be a or b.
  const auto real = [=](size_t k) {
    if constexpr (std::integral<T>) {
      dst[k] = Scale<T, Floor>(Int64{a[k]} * b[k], scaleFactor...);
    } else {
      dst[k] = a[k] * b[k];
    }
  };
  real(0);
  if (bins.secondReal < len) real(bins.secondReal);
  CombineUnchecked<PairOp, Floor>(PairsOf(a, bins), PairsOf(b, bins), PairsOf(dst, bins), bins.pairs, scaleFactor...);
}

template <Bins (*Layout)(size_t), class PairOp = Product, class T, class... Scaling>
StatusCode PackedMul(const T* a, const T* b, T* dst, int len, Scaling... scaleFactor) {
  if (StatusCode status = CheckVectors(len, a, b, dst)) return status;
  PackedProduct<PairOp>(Layout(size_t(len)), a, b, dst, size_t(len), scaleFactor...);
  return StatusOk;
}

// Here srcDst is the second operand, so the conjugate form conjugates its old contents, not a.
template <Bins (*Layout)(size_t), class PairOp = Product, class T, class... Scaling>
StatusCode PackedMul(const T* a, T* srcDst, int len, Scaling... scaleFactor) {
  return PackedMul<Layout, PairOp>(a, srcDst, srcDst, len, scaleFactor...);
}

}  // namespace

void MulPerm(const Float32* a, const Float32* b, Float32* dst, size_t len) {
  PackedProduct<Product>(Perm(len), a, b, dst, len);
}
void MulPerm(const Float64* a, const Float64* b, Float64* dst, size_t len) {
  PackedProduct<Product>(Perm(len), a, b, dst, len);
}
void MulPackConj(const Float32* src, Float32* srcDst, size_t len) {
  PackedProduct<ConjugateProduct>(Pack(len), src, srcDst, srcDst, len);
}
void MulPackConj(const Float64* src, Float64* srcDst, size_t len) {
  PackedProduct<ConjugateProduct>(Pack(len), src, srcDst, srcDst, len);
}

}  // namespace vrks

VRKS_ENTRY(vrksMulPack_16s_Sfs, PackedMul<Pack>);
VRKS_ENTRY(vrksMulPack_16s_ISfs, PackedMul<Pack>);
VRKS_ENTRY(vrksMulPack_32f, PackedMul<Pack>);
VRKS_ENTRY(vrksMulPack_32f_I, PackedMul<Pack>);
VRKS_ENTRY(vrksMulPack_64f, PackedMul<Pack>);
VRKS_ENTRY(vrksMulPack_64f_I, PackedMul<Pack>);
// For odd len these give the same results as the MulPack entries.
VRKS_ENTRY(vrksMulPerm_16s_Sfs, PackedMul<Perm>);
VRKS_ENTRY(vrksMulPerm_16s_ISfs, PackedMul<Perm>);
VRKS_ENTRY(vrksMulPerm_32f, PackedMul<Perm>);
VRKS_ENTRY(vrksMulPerm_32f_I, PackedMul<Perm>);
VRKS_ENTRY(vrksMulPerm_64f, PackedMul<Perm>);
VRKS_ENTRY(vrksMulPerm_64f_I, PackedMul<Perm>);
VRKS_ENTRY(vrksMulPackConj_32f_I, PackedMul<Pack, ConjugateProduct>);
VRKS_ENTRY(vrksMulPackConj_64f_I, PackedMul<Pack, ConjugateProduct>);

// Complex parts, conjugation, and the expansion of half spectra to their conjugate-symmetric whole.
#include "common/complex.h"
#include "common/checks.h"
#include "common/elementwise.h"
#include "common/entry.h"
#include "common/scaling.h"
#include "convert/convert.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

/// -x, where an Int16 of -32768 becomes 32767.
template <class T>
constexpr T Negated(T x) {
  if constexpr (std::integral<T>) {
    // The negation happens in Int32, where 32768 exists, so Saturate receives the true value to
    // limit and not one that has already wrapped.
    return Saturate<T>(-Int32{x});
  } else {
    // A floating zero changes sign too: conjugating a value with Im = +0 gives Im = -0.
    return -x;
  }
}

template <class C>
constexpr C Conjugate(C z) {
  return {z.re, Negated(z.im)};
}

template <class C>
StatusCode RealPart(const C* src, Part<C>* dst, int len) {
  return CheckedTransform(
      dst, len, [](C z) { return z.re; }, src);
}

template <class C>
StatusCode ImagPart(const C* src, Part<C>* dst, int len) {
  return CheckedTransform(
      dst, len, [](C z) { return z.im; }, src);
}

template <class C>
StatusCode ComplexToParts(const C* src, Part<C>* re, Part<C>* im, int len) {
  if (StatusCode status = CheckVectors(len, src, re, im)) return status;
  for (int i = 0; i < len; ++i) {
    re[i] = src[i].re;
    im[i] = src[i].im;
  }
  return StatusOk;
}

template <class P>
StatusCode PartsToComplex(const P* re, const P* im, Complex<P>* dst, int len) {
  // Only dst and len are checked here, because either input may be null. A failure of this check
  // is returned ahead of the one for two missing inputs.
  if (StatusCode status = CheckVectors(len, dst)) return status;
  if (re == nullptr && im == nullptr) return StatusNullPointer;
  // A missing part is +0.
  if (im == nullptr) {
    // Each case has its own loop, so a null input is never read and no element pays for the test.
    Transform(
        dst, len,
        [](P x) {
          return Complex<P>{x, 0};
        },
        re);
  } else if (re == nullptr) {
    Transform(
        dst, len,
        [](P y) {
          return Complex<P>{0, y};
        },
        im);
  } else {
    Transform(
        dst, len,
        [](P x, P y) {
          return Complex<P>{x, y};
        },
        re, im);
  }
  return StatusOk;
}

template <class C>
StatusCode ConjOf(const C* src, C* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // Each result depends only on the element at the same index, which is why ConjInPlace can pass
  // one pointer as both arguments.
  Conj(src, dst, len);
  return StatusOk;
}

template <class C>
StatusCode ConjInPlace(C* vector, int len) {
  return ConjOf<C>(vector, vector, len);
}

template <class C>
StatusCode ConjFlipOf(const C* src, C* dst, int len) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  // For len = 3, dst receives the conjugates of src[2], src[1], src[0] in that order. The two
  // arrays must not overlap: in place, k = 2 would read src[0] after k = 0 had replaced it.
  for (int k = 0; k < len; ++k) dst[k] = Conjugate(src[len - 1 - k]);
  return StatusOk;
}

// Where a half-spectrum layout keeps element k (1 <= k < n/2, or <= (n-1)/2 for odd n) and the ends, in values. An
// end whose imaginary part is not stored has Im = -1.

struct CcsLayout {
  // Each element, ends included, is a full pair, so an even n takes n + 2 values: n = 4 is R0 I0
  // R1 I1 R2 I2.
  static constexpr int Re(int k, int /*n*/) { return 2 * k; }
  static constexpr int Im(int k, int /*n*/) { return 2 * k + 1; }
  static constexpr int LastRe(int n) { return n; }
  static constexpr int LastIm(int n) { return n + 1; }
  static constexpr bool StoresFirstIm = true;
};

// The imaginary parts of the ends are left out, so n values suffice and the rest moves down by
// one: n = 6 is R0 R1 I1 R2 I2 R3.
struct PackLayout {
  static constexpr int Re(int k, int /*n*/) { return 2 * k - 1; }
  static constexpr int Im(int k, int /*n*/) { return 2 * k; }
  static constexpr int LastRe(int n) { return n - 1; }
  static constexpr int LastIm(int /*n*/) { return -1; }
  static constexpr bool StoresFirstIm = false;
};

/// Pack for odd lengths.
struct PermLayout {
  // For even n the real part of element n/2 takes index 1 and the pairs start at 2: n = 6 is R0 R3
  // R1 I1 R2 I2.
  static constexpr int Re(int k, int n) { return n % 2 == 0 ? 2 * k : 2 * k - 1; }
  static constexpr int Im(int k, int n) { return n % 2 == 0 ? 2 * k + 1 : 2 * k; }
  // Valid for even n only, as Expand asks for it only then; for odd n index 1 holds the real part
  // of element 1.
  static constexpr int LastRe(int /*n*/) { return 1; }
  static constexpr int LastIm(int /*n*/) { return -1; }
  static constexpr bool StoresFirstIm = false;
};

/// dst[k] = X_k and dst[n-k] = conj(X_k). It runs downward and reads each value before any write can reach it, so
/// dst may hold the layout itself: element n/2 first, then k from the top, element 0 last.
template <class Layout, class C>
void Expand(const Part<C>* src, C* dst, int n) {
  using P = Part<C>;
  if (n % 2 == 0) {
    const int im = Layout::LastIm(n);
    // Element n/2 is its own mirror image, so symmetry makes it real and a layout may omit its
    // imaginary part. One that CCS stores is copied as it is, not forced to 0.
    dst[n / 2] = {src[Layout::LastRe(n)], im < 0 ? P{0} : src[im]};
  }
  // n = 6 starts at k = 2 and fills 2 and 4, then 1 and 5. For n of 1 or 2 the loop does not run.
  for (int k = (n - 1) / 2; k >= 1; --k) {
    // Both parts must be read before dst[k] is written. In place, dst[k] covers values 2k and
    // 2k+1, and Pack keeps Im of k at 2k. What is still unread for smaller k lies below 2k, and
    // dst[n-k] lies higher still.
    const C z = {src[Layout::Re(k, n)], src[Layout::Im(k, n)]};
    dst[k] = z;
    dst[n - k] = Conjugate(z);
  }
  // In place this overwrites values 0 and 1, and in Pack value 1 is the real part of element 1, so
  // it has to come after the loop.
  dst[0] = {src[0], Layout::StoresFirstIm ? src[1] : P{0}};
}

template <class Layout, class C>
StatusCode ExpandInPlace(C* vector, int len) {
  if (StatusCode status = CheckVectors(len, vector)) return status;
  // The half spectrum lies at the front of the vector, which must have room for len complex
  // elements.
  Expand<Layout>(AsParts(vector), vector, len);
  return StatusOk;
}

/// Pack and Perm hand equal pointers, null included, to the in-place form; CCS needs no such care.
template <class Layout, class C>
StatusCode ExpandOf(const Part<C>* src, C* dst, int len) {
  if (!Layout::StoresFirstIm && src == AsParts(dst)) return ExpandInPlace<Layout>(dst, len);
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  Expand<Layout>(src, dst, len);
  return StatusOk;
}

}  // namespace

void Conj(const ComplexInt16* src, ComplexInt16* dst, size_t count) {
  // The element type is spelled out because the bare template name would not identify one function
  // to pass.
  Transform(dst, count, Conjugate<ComplexInt16>, src);
}
void Conj(const ComplexFloat32* src, ComplexFloat32* dst, size_t count) {
  Transform(dst, count, Conjugate<ComplexFloat32>, src);
}
void Conj(const ComplexFloat64* src, ComplexFloat64* dst, size_t count) {
  Transform(dst, count, Conjugate<ComplexFloat64>, src);
}

}  // namespace vrks

VRKS_ENTRY(vrksReal_16sc, RealPart);
VRKS_ENTRY(vrksImag_16sc, ImagPart);
VRKS_ENTRY(vrksCplxToReal_16sc, ComplexToParts);
VRKS_ENTRY(vrksRealToCplx_16s, PartsToComplex);
VRKS_ENTRY(vrksConj_16sc, ConjOf);
VRKS_ENTRY(vrksConj_16sc_I, ConjInPlace);
VRKS_ENTRY(vrksConjFlip_16sc, ConjFlipOf);
VRKS_ENTRY(vrksReal_32fc, RealPart);
VRKS_ENTRY(vrksImag_32fc, ImagPart);
VRKS_ENTRY(vrksCplxToReal_32fc, ComplexToParts);
VRKS_ENTRY(vrksRealToCplx_32f, PartsToComplex);
VRKS_ENTRY(vrksConj_32fc, ConjOf);
VRKS_ENTRY(vrksConj_32fc_I, ConjInPlace);
VRKS_ENTRY(vrksConjFlip_32fc, ConjFlipOf);
VRKS_ENTRY(vrksReal_64fc, RealPart);
VRKS_ENTRY(vrksImag_64fc, ImagPart);
VRKS_ENTRY(vrksCplxToReal_64fc, ComplexToParts);
VRKS_ENTRY(vrksRealToCplx_64f, PartsToComplex);
VRKS_ENTRY(vrksConj_64fc, ConjOf);
VRKS_ENTRY(vrksConj_64fc_I, ConjInPlace);
VRKS_ENTRY(vrksConjFlip_64fc, ConjFlipOf);

// Layout comes first in the template parameters, so it can be given alone here and the element
// type left to deduction.
VRKS_ENTRY(vrksConjCcs_16sc, ExpandOf<CcsLayout>);
VRKS_ENTRY(vrksConjCcs_16sc_I, ExpandInPlace<CcsLayout>);
VRKS_ENTRY(vrksConjCcs_32fc, ExpandOf<CcsLayout>);
VRKS_ENTRY(vrksConjCcs_32fc_I, ExpandInPlace<CcsLayout>);
VRKS_ENTRY(vrksConjCcs_64fc, ExpandOf<CcsLayout>);
VRKS_ENTRY(vrksConjCcs_64fc_I, ExpandInPlace<CcsLayout>);
VRKS_ENTRY(vrksConjPack_16sc, ExpandOf<PackLayout>);
VRKS_ENTRY(vrksConjPack_16sc_I, ExpandInPlace<PackLayout>);
VRKS_ENTRY(vrksConjPack_32fc, ExpandOf<PackLayout>);
VRKS_ENTRY(vrksConjPack_32fc_I, ExpandInPlace<PackLayout>);
VRKS_ENTRY(vrksConjPack_64fc, ExpandOf<PackLayout>);
VRKS_ENTRY(vrksConjPack_64fc_I, ExpandInPlace<PackLayout>);
VRKS_ENTRY(vrksConjPerm_16sc, ExpandOf<PermLayout>);
VRKS_ENTRY(vrksConjPerm_16sc_I, ExpandInPlace<PermLayout>);
VRKS_ENTRY(vrksConjPerm_32fc, ExpandOf<PermLayout>);
VRKS_ENTRY(vrksConjPerm_32fc_I, ExpandInPlace<PermLayout>);
VRKS_ENTRY(vrksConjPerm_64fc, ExpandOf<PermLayout>);
VRKS_ENTRY(vrksConjPerm_64fc_I, ExpandInPlace<PermLayout>);

// The peers of the float sums are VOLK's SSE kernel for unaligned arrays, called directly, and the kernel that VOLK's
// dispatcher picks for this processor, which is what its users get.
#define LV_HAVE_SSE
#include <volk/volk.h>
#include <volk/volk_32f_x2_add_32f.h>

#include <algorithm>

#include "harness.h"
#include "regimes.h"

namespace vrks::bench {
namespace {

/// The rule at a positive scale factor, written plainly: round half to even, then saturate.
Int16 ScaledPlainly(Int32 exact, int scaleFactor) {
  const Int32 floor = exact >> scaleFactor;
  const Int32 rest = exact - (floor << scaleFactor), half = Int32{1} << (scaleFactor - 1);
  const Int32 rounded = floor + (rest > half || (rest == half && (floor & 1)));
  return Int16(std::clamp(rounded, -32768, 32767));
}

/// The Float64 products and quotients in each regime, against plain loops of the same formula on the same data. The
/// accumulating forms start each call from the same accumulator, on both sides.
void AddFloat64RegimeCases() {
  for (const Regime& regime : Regimes) {
    const ComplexFloat64* a = RegimeArray<ComplexFloat64>(regime, Len, 7);
    const ComplexFloat64* b = RegimeArray<ComplexFloat64>(regime, Len, 8);
    const ComplexFloat64* acc = RegimeArray<ComplexFloat64>(regime, Len, 9);
    ComplexFloat64* c = Array<ComplexFloat64>();
    Compare(Named("Mul_64fc", regime), Timed([=] { vrksMul_64fc(a, b, c, Len); }),  //
            "plain loop", Timed([=] {
              const int n = Opaque(Len);
              for (int i = 0; i < n; ++i) {
                c[i] = {a[i].re * b[i].re - a[i].im * b[i].im, a[i].re * b[i].im + a[i].im * b[i].re};
              }
            }));
    Compare(Named("AddProduct_64fc", regime), Timed([=] {
              Copy(acc, c, Len);
              vrksAddProduct_64fc(a, b, c, Len);
            }),
            "plain loop", Timed([=] {
              Copy(acc, c, Len);
              const int n = Opaque(Len);
              for (int i = 0; i < n; ++i) {
                c[i] = {(a[i].re * b[i].re - a[i].im * b[i].im) + c[i].re,
                        (a[i].re * b[i].im + a[i].im * b[i].re) + c[i].im};
              }
            }));
    Compare(Named("Div_64fc", regime), Timed([=] { vrksDiv_64fc(a, b, c, Len); }),  //
            "plain loop", Timed([=] {
              const int n = Opaque(Len);
              for (int i = 0; i < n; ++i) {
                const ComplexFloat64 d = a[i], x = b[i];
                const Float64 r = 1.0 / (d.re * d.re + d.im * d.im);
                c[i] = {(d.re * x.re + d.im * x.im) * r, (d.re * x.im - d.im * x.re) * r};
              }
            }));

    const Float64* x = AsParts(a);
    const Float64* y = AsParts(b);
    const Float64* sum = AsParts(acc);
    Float64* z = AsParts(c);
    constexpr int Values = 2 * Len;
    Compare(Named("AddProduct_64f", regime), Timed([=] {
              Copy(sum, z, Values);
              vrksAddProduct_64f(x, y, z, Values);
            }),
            "plain loop", Timed([=] {
              Copy(sum, z, Values);
              const int n = Opaque(Values);
              for (int i = 0; i < n; ++i) z[i] += x[i] * y[i];
            }));
    // Pack: real bins at 0 and len - 1, pairs between; Perm: real bins at 0 and 1, pairs after.
    const auto packed = [=](int firstPair, int secondReal) {
      return [=] {
        const int n = Opaque(Values);
        z[0] = x[0] * y[0];
        z[secondReal] = x[secondReal] * y[secondReal];
        for (int i = firstPair; i + 1 < n; i += 2) {
          const Float64 ar = x[i], ai = x[i + 1], br = y[i], bi = y[i + 1];
          z[i] = ar * br - ai * bi;
          z[i + 1] = ar * bi + ai * br;
        }
      };
    };
    Compare(Named("MulPack_64f", regime), Timed([=] { vrksMulPack_64f(x, y, z, Values); }),  //
            "plain loop", Timed(packed(1, Values - 1)));
    Compare(Named("MulPerm_64f", regime), Timed([=] { vrksMulPerm_64f(x, y, z, Values); }),  //
            "plain loop", Timed(packed(2, 1)));
  }
}

}  // namespace

void AddCases() {
  const Float32* a = Array<Float32>(Len, 1);
  const Float32* b = Array<Float32>(Len, 2);
  Float32* c = Array<Float32>();
  Compare("Add_32f", Timed([=] { vrksAdd_32f(a, b, c, Len); }),  //
          "volk_32f_x2_add_32f_u_sse", Timed([=] { volk_32f_x2_add_32f_u_sse(c, a, b, Opaque(Len)); }));
  Compare("Add_32f_I", Timed([=] { vrksAdd_32f_I(a, c, Len); }),  //
          "volk_32f_x2_add_32f_u_sse", Timed([=] { volk_32f_x2_add_32f_u_sse(c, c, a, Opaque(Len)); }));
  Compare("Add_32f", Timed([=] { vrksAdd_32f(a, b, c, Len); }),  //
          "volk_32f_x2_add_32f", Timed([=] { volk_32f_x2_add_32f(c, a, b, Opaque(Len)); }));

  const Int16* x = Array<Int16>(Len, 3);
  const Int16* y = Array<Int16>(Len, 4);
  Int16* z = Array<Int16>();
  constexpr int ScaleFactor = 3;
  Compare("Add_16s_Sfs, scale factor 3", Timed([=] { vrksAdd_16s_Sfs(x, y, z, Len, ScaleFactor); }),  //
          "scalar loop", Timed([=] {
            const int n = Opaque(Len), sf = Opaque(ScaleFactor);
            for (int i = 0; i < n; ++i) z[i] = ScaledPlainly(Int32{x[i]} + y[i], sf);
          }));
  Compare("Mul_16s_Sfs, scale factor 3", Timed([=] { vrksMul_16s_Sfs(x, y, z, Len, ScaleFactor); }),  //
          "scalar loop", Timed([=] {
            const int n = Opaque(Len), sf = Opaque(ScaleFactor);
            for (int i = 0; i < n; ++i) z[i] = ScaledPlainly(Int32{x[i]} * y[i], sf);
          }));

  const ComplexFloat32* p = Array<ComplexFloat32>(Len, 5);
  const ComplexFloat32* q = Array<ComplexFloat32>(Len, 6);
  ComplexFloat32* r = Array<ComplexFloat32>();
  Compare("Mul_32fc", Timed([=] { vrksMul_32fc(p, q, r, Len); }),  //
          "scalar loop in double", Timed([=] {
            const int n = Opaque(Len);
            for (int i = 0; i < n; ++i) {
              const Float64 ar = p[i].re, ai = p[i].im, br = q[i].re, bi = q[i].im;
              r[i] = {Float32(ar * br - ai * bi), Float32(ar * bi + ai * br)};
            }
          }));
  // VOLK's product is formed in single precision, ours in double.
  Compare("Mul_32fc", Timed([=] { vrksMul_32fc(p, q, r, Len); }),  //
          "volk_32fc_x2_multiply_32fc", Timed([=] {
            volk_32fc_x2_multiply_32fc(reinterpret_cast<lv_32fc_t*>(r), reinterpret_cast<const lv_32fc_t*>(p),
                                       reinterpret_cast<const lv_32fc_t*>(q), unsigned(Opaque(Len)));
          }));

  AddFloat64RegimeCases();
}

}  // namespace vrks::bench

// The peers of the float sums are VOLK's SSE kernel for unaligned arrays, called directly, and the kernel that VOLK's
// dispatcher picks for this processor, which is what its users get.
#define LV_HAVE_SSE
#include <volk/volk.h>
#include <volk/volk_32f_x2_add_32f.h>

#include <algorithm>

#include "common/rounding.h"
#include "harness.h"
#include "regimes.h"
#include "sse2_peers.h"

namespace vrks::bench {
namespace {

using sse2::At, sse2::Load, sse2::Loop, sse2::V;

/// The scaled results of 16-bit lanes from their exact values in two registers of Int32.
V Rounded16(V low, V high, int bits) {
  // Rounding comes before the pack, so the signed saturation of _mm_packs_epi32 acts on the scaled
  // value. An exact 40000 at bits 3 gives 5000, where packing first would clamp it to 32767 and
  // end at 4096.
  const sse2::RoundEven32 round(bits);
  return _mm_packs_epi32(round(low), round(high));
}

// Each Regions call takes our function by scale factor, a peer for unscaled registers that
// receives only k, and a peer for scaled ones that receives k and bits. The lambdas capture
// pointers and constants by value, while the buffers behind the pointers are shared: the cases
// with Int16 results write z in turn, and the accumulating ones also read what it holds.
void IntegerCases() {
  const Int16* x = Array<Int16>(Len, 3);
  const Int16* y = Array<Int16>(Len, 4);
  Int16* z = Array<Int16>();
  const Int16 c = x[0];
  // The first operand is x, the second (left) one y.
  const auto sums = [=](int k, V& low, V& high) {
    V x0, x1, y0, y1;
    sse2::Widen16(At(x, k), x0, x1), sse2::Widen16(At(y, k), y0, y1);
    // Two Int16 sum to a value in -65536..65534, so the 32-bit lanes hold it exactly and nothing
    // is lost before the scaling.
    low = _mm_add_epi32(y0, x0), high = _mm_add_epi32(y1, x1);
  };
  const auto differences = [=](int k, V& low, V& high) {
    V x0, x1, y0, y1;
    sse2::Widen16(At(x, k), x0, x1), sse2::Widen16(At(y, k), y0, y1);
    // The first operand is subtracted from the second, in the same order as the _mm_subs_epi16
    // peer below. The result stays within ±65535.
    low = _mm_sub_epi32(y0, x0), high = _mm_sub_epi32(y1, x1);
  };
  // Adapts a function that writes exact values into two registers of Int32 to the (k, bits) form
  // that Regions takes for scaled peers. The returned lambda holds its own copy of exact, because
  // the parameter is gone by the time the peer runs.
  const auto scaledBy = [](auto exact) {
    return [=](int k, int bits) {
      V low, high;
      exact(k, low, high);
      return Rounded16(low, high, bits);
    };
  };
  // Without scaling, a 16-bit saturating sum already equals the widened and packed one: 30000 +
  // 10000 gives 32767 either way. Widening is needed only when bits are shifted out, since the
  // part above 32767 then still counts.
  Regions(
      "Add_16s_Sfs", 3, 19, z, [=](int sf) { vrksAdd_16s_Sfs(x, y, z, Len, sf); },
      [=](int k) { return _mm_adds_epi16(At(y, k), At(x, k)); }, scaledBy(sums));
  Regions(
      "Sub_16s_Sfs", 3, 19, z, [=](int sf) { vrksSub_16s_Sfs(x, y, z, Len, sf); },
      [=](int k) { return _mm_subs_epi16(At(y, k), At(x, k)); }, scaledBy(differences));
  Compare("Add_16s", Timed([=] { vrksAdd_16s(x, y, z, Len); }), "SSE2 loop",
          Timed([=] { Loop(z, Len, [=](int k) { return _mm_adds_epi16(At(y, k), At(x, k)); }); }));

  const auto constantSums = [=](int k, V& low, V& high) {
    V x0, x1;
    sse2::Widen16(At(x, k), x0, x1);
    // The Int16 constant is sign-extended by its conversion to int, so a negative c stays negative
    // in the 32-bit lanes.
    const V v = _mm_set1_epi32(c);
    low = _mm_add_epi32(x0, v), high = _mm_add_epi32(x1, v);
  };
  const auto reversedDifferences = [=](int k, V& low, V& high) {
    V x0, x1;
    sse2::Widen16(At(x, k), x0, x1);
    const V v = _mm_set1_epi32(c);
    // The constant is the minuend here, which matches the narrow peer below: _mm_subs_epi16 with c
    // first and x second.
    low = _mm_sub_epi32(v, x0), high = _mm_sub_epi32(v, x1);
  };
  Regions(
      "AddC_16s_Sfs", 3, 19, z, [=](int sf) { vrksAddC_16s_Sfs(x, c, z, Len, sf); },
      [=](int k) { return _mm_adds_epi16(At(x, k), _mm_set1_epi16(c)); }, scaledBy(constantSums));
  Regions(
      "SubCRev_16s_Sfs", 3, 19, z, [=](int sf) { vrksSubCRev_16s_Sfs(x, c, z, Len, sf); },
      [=](int k) { return _mm_subs_epi16(_mm_set1_epi16(c), At(x, k)); }, scaledBy(reversedDifferences));

  // A complex constant: its parts alternate in each register.
  const ComplexInt16 cc = {x[0], x[1]};
  // The complex views alias the Int16 arrays, with re at even and im at odd positions. Len values
  // therefore make Len / 2 complex elements, which is the count our complex functions receive,
  // while the peers go on indexing the plain Int16 arrays.
  const auto* xc = reinterpret_cast<const ComplexInt16*>(x);
  auto* zc = reinterpret_cast<ComplexInt16*>(z);
  const auto* yc = reinterpret_cast<const ComplexInt16*>(y);
  // Holds the constant as four (re, im) pairs for the complex product peer further down.
  const V ccParts = _mm_setr_epi16(cc.re, cc.im, cc.re, cc.im, cc.re, cc.im, cc.re, cc.im);
  const auto complexSums = [=](int k, V& low, V& high) {
    V x0, x1;
    sse2::Widen16(At(x, k), x0, x1);
    // After widening, each register holds two complex values, so the same (re, im, re, im)
    // register serves the low and the high half.
    const V v = _mm_setr_epi32(cc.re, cc.im, cc.re, cc.im);
    low = _mm_add_epi32(x0, v), high = _mm_add_epi32(x1, v);
  };
  Regions(
      "AddC_16sc_Sfs", 3, 19, z, [=](int sf) { vrksAddC_16sc_Sfs(xc, cc, zc, Len / 2, sf); },
      [=](int k) {
        return _mm_adds_epi16(At(x, k), _mm_setr_epi16(cc.re, cc.im, cc.re, cc.im, cc.re, cc.im, cc.re, cc.im));
      },
      scaledBy(complexSums));

  // The product of two Int16 is at most 2^30 in magnitude, so it is exact in Int32 and leaves
  // headroom for a rounding term.
  const auto products = [=](int k, V& low, V& high) { sse2::Products16(At(x, k), At(y, k), low, high); };
  const auto constantProducts = [=](int k, V& low, V& high) {
    sse2::Products16(At(x, k), _mm_set1_epi16(c), low, high);
  };
  // The unscaled counterpart of scaledBy: the exact Int32 values go straight to the saturating
  // pack, so 200 * 200 = 40000 becomes 32767.
  const auto packed = [](auto exact) {
    return [=](int k) {
      V low, high;
      exact(k, low, high);
      return _mm_packs_epi32(low, high);
    };
  };
  Regions(
      "Mul_16s_Sfs", 3, 32, z, [=](int sf) { vrksMul_16s_Sfs(x, y, z, Len, sf); }, packed(products),
      scaledBy(products));
  Regions(
      "MulC_16s_Sfs", 3, 32, z, [=](int sf) { vrksMulC_16s_Sfs(x, c, z, Len, sf); }, packed(constantProducts),
      scaledBy(constantProducts));

  // The accumulator is the destination: both sides rewrite it on each call.
  const auto accumulated = [=](int k, V& low, V& high) {
    V p0, p1, a0, a1;
    sse2::Products16(At(x, k), At(y, k), p0, p1);
    // The accumulator is read from z before the result for the same k is stored there, so a
    // register never sees its own new value. A product of at most 2^30 plus an Int16 still fits
    // Int32.
    sse2::Widen16(At(z, k), a0, a1);
    low = _mm_add_epi32(p0, a0), high = _mm_add_epi32(p1, a1);
  };
  Regions(
      "AddProduct_16s_Sfs", 3, 32, z, [=](int sf) { vrksAddProduct_16s_Sfs(x, y, z, Len, sf); }, packed(accumulated),
      scaledBy(accumulated));

  const UInt16* u = Array<UInt16>(Len, 5);
  const UInt16* v = Array<UInt16>(Len, 6);
  UInt16* w = Array<UInt16>();
  Regions(
      "Add_16u_Sfs", 3, 19, w, [=](int sf) { vrksAdd_16u_Sfs(u, v, w, Len, sf); },
      [=](int k) { return _mm_adds_epu16(At(v, k), At(u, k)); },
      [=](int k, int bits) {
        V u0, u1, v0, v1;
        sse2::WidenUnsigned16(At(u, k), u0, u1), sse2::WidenUnsigned16(At(v, k), v0, v1);
        const sse2::RoundEven32 round(bits);
        // Sums of two UInt16 reach 131070, and even a halved one can exceed 32767, so the signed
        // pack used for Int16 would clamp too early. SSE2 has no unsigned pack from 32 to 16 bits,
        // hence the helper.
        return sse2::PackUnsigned32(round(_mm_add_epi32(v0, u0)), round(_mm_add_epi32(v1, u1)));
      });
  const auto unsignedProducts = [](V a, V b) {
    return [=](int bits) {
      V low, high;
      sse2::Products16<true>(a, b, low, high);
      const sse2::RoundEven32 round(bits);
      // Products of UInt16 reach 65535 * 65535 = 4294836225, above the largest Int32. The lanes
      // must therefore be rounded as unsigned values; read as signed, the large products would be
      // negative.
      return sse2::PackUnsigned32(round.Unsigned(low), round.Unsigned(high));
    };
  };
  const auto unsignedSaturated = [](V a, V b) {
    // A product exceeds 65535 exactly when its high half is not zero. The comparison marks the
    // lanes whose high half is zero, the xor inverts that mask, and the or then sets every bit of
    // the overflowing lanes. For 256 * 256 the low half is 0 and the high half 1, giving 65535;
    // for 255 * 257 the high half is 0 and the low half, 65535, stands.
    return _mm_or_si128(_mm_mullo_epi16(a, b),
                        _mm_xor_si128(_mm_cmpeq_epi16(_mm_mulhi_epu16(a, b), _mm_setzero_si128()), _mm_set1_epi16(-1)));
  };
  Regions(
      "Mul_16u_Sfs", 3, 34, w, [=](int sf) { vrksMul_16u_Sfs(u, v, w, Len, sf); },
      [=](int k) { return unsignedSaturated(At(u, k), At(v, k)); },
      [=](int k, int bits) { return unsignedProducts(At(u, k), At(v, k))(bits); });
  // The cast to short in the peers below keeps the bit pattern: a divisorless constant of 40000
  // turns into a negative short, but the unsigned multiplications read the same 16 bits as 40000
  // again.
  const UInt16 d = u[0];
  Regions(
      "MulC_16u_Sfs", 3, 34, w, [=](int sf) { vrksMulC_16u_Sfs(u, d, w, Len, sf); },
      [=](int k) { return unsignedSaturated(At(u, k), _mm_set1_epi16(short(d))); },
      [=](int k, int bits) { return unsignedProducts(At(u, k), _mm_set1_epi16(short(d)))(bits); });

  // UInt16 by Int16: the signed high half, corrected where the unsigned operand reads as negative.
  const auto mixedProducts = [=](int k, V& low, V& high) {
    const V a = At(u, k), b = At(y, k);
    // Where a is 32768 or more, the signed multiplication reads it as a - 65536 and the product
    // comes out 65536 * b too small, so b is added to the high half. With a = 40000 and b = 2, the
    // signed product -51072 has high half -1 and low half 14464; adding 2 makes the high half 1,
    // and 65536 + 14464 = 80000.
    const V hi = _mm_add_epi16(_mm_mulhi_epi16(a, b), _mm_and_si128(b, _mm_srai_epi16(a, 15)));
    const V lo = _mm_mullo_epi16(a, b);
    // Interleaving the halves forms Int32 products in element order. The extremes, 65535 * 32767
    // and 65535 * -32768, both fit Int32.
    low = _mm_unpacklo_epi16(lo, hi), high = _mm_unpackhi_epi16(lo, hi);
  };
  Regions(
      "Mul_16u16s_Sfs", 3, 32, z, [=](int sf) { vrksMul_16u16s_Sfs(u, y, z, Len, sf); }, packed(mixedProducts),
      [=](int k, int bits) {
        V low, high;
        mixedProducts(k, low, high);
        const sse2::RoundEven32 round(bits);  // |x·y| + 2^(bits - 1) fits Int32 up to 16 bits
        return _mm_packs_epi32(round(low), round(high));
      });

  // Int16 products stored as Int32, and summed into an Int32 accumulator (the destination, rewritten on each call).
  Int32* w32 = Array<Int32>();
  // The products of four Int16 at a time, from 8-byte loads, for each register of Int32.
  const auto products4 = [=](int k) {
    // Here k counts registers of the Int32 destination, four elements each, so the sources advance
    // by four Int16 per step. The 8-byte load takes just those four, and the upper half of the
    // register is not used.
    const V a = _mm_loadl_epi64(reinterpret_cast<const V*>(x + 4 * k));
    const V b = _mm_loadl_epi64(reinterpret_cast<const V*>(y + 4 * k));
    return _mm_unpacklo_epi16(_mm_mullo_epi16(a, b), _mm_mulhi_epi16(a, b));
  };
  const auto widenedProducts = [=](int k, int bits) {
    const V p = products4(k);
    // Zero bits return the products untouched, because a rounding term of 2^(bits - 1) has no
    // meaning there. This also lets the same lambda serve as the unscaled peer.
    return bits == 0 ? p : sse2::RoundEven32(bits)(p);  // |x·y| + 2^(bits - 1) fits Int32 up to 30 bits
  };
  Regions(
      "Mul_16s32s_Sfs", 3, 31, w32, [=](int sf) { vrksMul_16s32s_Sfs(x, y, w32, Len, sf); },
      [=](int k) { return widenedProducts(k, 0); }, widenedProducts);
  const auto accumulated16 = [=](int k, int bits) {
    const V p = products4(k), acc = At(w32, k);
    // The sums as Int64, in order.
    const V pSign = _mm_srai_epi32(p, 31), aSign = _mm_srai_epi32(acc, 31);
    // A product plus an Int32 accumulator can exceed 32 bits, so both are widened first: the
    // arithmetic shift by 31 yields the upper half of each Int64, which SSE2 has no single
    // instruction for. Despite their names, even holds elements 0 and 1 and odd elements 2 and 3,
    // which is why the result goes through Saturated64InOrder and not Saturated64.
    V even = _mm_add_epi64(_mm_unpacklo_epi32(p, pSign), _mm_unpacklo_epi32(acc, aSign));
    V odd = _mm_add_epi64(_mm_unpackhi_epi32(p, pSign), _mm_unpackhi_epi32(acc, aSign));
    // Rounding works on the Int64 sums, before saturation, so a sum beyond Int32 that scales back
    // into range keeps its exact value.
    if (bits != 0) {
      const sse2::RoundEven64 round(bits);
      even = round(even), odd = round(odd);
    }
    return sse2::Saturated64InOrder(even, odd);
  };
  Regions(
      "AddProduct_16s32s_Sfs", 3, 33, w32, [=](int sf) { vrksAddProduct_16s32s_Sfs(x, y, w32, Len, sf); },
      [=](int k) { return accumulated16(k, 0); }, accumulated16);

  const UInt8* p = Array<UInt8>(Len, 7);
  const UInt8* q = Array<UInt8>(Len, 8);
  UInt8* r = Array<UInt8>();
  Regions(
      "Add_8u_Sfs", 3, 11, r, [=](int sf) { vrksAdd_8u_Sfs(p, q, r, Len, sf); },
      [=](int k) { return _mm_adds_epu8(At(q, k), At(p, k)); },
      [=](int k, int bits) {
        // Sums of bytes, and their rounding, fit 16-bit lanes.
        const V zero = _mm_setzero_si128(), a = At(p, k), b = At(q, k);
        // The bias is one less than half the divisor, and the low bit of the truncated quotient is
        // added to it, so ties go to the even neighbour. At bits 3 the bias is 3: 12 (1.5) has
        // quotient bit 1 and gives (12 + 3 + 1) >> 3 = 2, and 20 (2.5) has quotient bit 0 and
        // gives 23 >> 3 = 2. The shift by bits - 1 requires bits to be at least 1.
        const V count = _mm_cvtsi32_si128(bits), bias = _mm_set1_epi16(short((1 << (bits - 1)) - 1));
        const auto round = [&](V s) {
          return _mm_srl_epi16(
              _mm_add_epi16(_mm_add_epi16(s, bias), _mm_and_si128(_mm_srl_epi16(s, count), _mm_set1_epi16(1))), count);
        };
        // From one bit upwards the rounded sum is at most 255, as 510 at bits 1 shows, so this
        // pack narrows the lanes without clamping them.
        return _mm_packus_epi16(round(_mm_add_epi16(_mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(a, zero))),
                                round(_mm_add_epi16(_mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(a, zero))));
      });

  const Int32* i32 = Array<Int32>(Len, 10);
  const Int32* j32 = Array<Int32>(Len, 11);
  Int32* k32 = Array<Int32>();
  // Sums and differences of Int32 need 33 bits: the peers hold them halved, in 32-bit lanes, at every positive scale
  // factor.
  using sse2::Halved32;
  // factor; at 1, only a difference can saturate, so only its peer limits (std::true_type).
  const auto int32Sums = [=](const std::string& name, auto limited, auto ours, auto narrow, auto halved) {
    // Only the type of limited matters: its value becomes a template argument, so the choice is
    // made at compile time. A sum halved lies in -2^31..2^31 - 1 and fits, but INT32_MAX -
    // INT32_MIN is 2^32 - 1, and its half rounds to 2^31, one too many for Int32.
    Regions(name, 3, 34, k32, ours, narrow, [=](int k, int bits) { return halved(k).Scaled(bits); });
    AlsoAt(name, 1, k32, ours, [=](int k, int) { return halved(k).template Halved<decltype(limited)::value>(); });
    AlsoAt(name, 16, k32, ours, [=](int k, int bits) { return halved(k).Scaled(bits); });
  };
  int32Sums(
      "Add_32s_Sfs", std::false_type{}, [=](int sf) { vrksAdd_32s_Sfs(i32, j32, k32, Len, sf); },
      [=](int k) { return sse2::AddSaturated32(At(i32, k), At(j32, k)); },
      [=](int k) { return Halved32::Sum(At(i32, k), At(j32, k)); });
  int32Sums(
      "Sub_32s_Sfs", std::true_type{}, [=](int sf) { vrksSub_32s_Sfs(i32, j32, k32, Len, sf); },
      [=](int k) { return sse2::SubtractSaturated32(At(i32, k), At(j32, k)); },
      [=](int k) { return Halved32::Difference(At(i32, k), At(j32, k)); });
  // One constant serves both the AddC and the SubC case; the register of four copies is built once
  // here and captured by the peers.
  const Int32 sumConstant = i32[0];
  const V sumConstants = _mm_set1_epi32(sumConstant);
  int32Sums(
      "AddC_32s_Sfs", std::false_type{}, [=](int sf) { vrksAddC_32s_Sfs(j32, sumConstant, k32, Len, sf); },
      [=](int k) { return sse2::AddSaturated32(sumConstants, At(j32, k)); },
      [=](int k) { return Halved32::Sum(sumConstants, At(j32, k)); });
  int32Sums(
      "SubC_32s_Sfs", std::true_type{}, [=](int sf) { vrksSubC_32s_Sfs(j32, sumConstant, k32, Len, sf); },
      [=](int k) { return sse2::SubtractSaturated32(sumConstants, At(j32, k)); },
      [=](int k) { return Halved32::Difference(sumConstants, At(j32, k)); });
  // Complex sums are sums of their parts.
  int32Sums(
      "Add_32sc_Sfs", std::false_type{},
      [=](int sf) {
        vrksAdd_32sc_Sfs(reinterpret_cast<const ComplexInt32*>(i32), reinterpret_cast<const ComplexInt32*>(j32),
                         reinterpret_cast<ComplexInt32*>(k32), Len / 2, sf);
      },
      [=](int k) { return sse2::AddSaturated32(At(i32, k), At(j32, k)); },
      [=](int k) { return Halved32::Sum(At(i32, k), At(j32, k)); });

  // Int32 products are exact in 64 bits; on noise, scale factor 3 saturates most of them and 40 few.
  const auto products32 = [](V a, V b) {
    // Takes the operands first and the bits afterwards, so the same code serves array by array,
    // array by constant and real by complex products. Products32 leaves products 0 and 2 in even
    // and 1 and 3 in odd, the layout that Saturated64 takes back. At most 2^62 in magnitude, they
    // leave room in Int64 for rounding.
    return [=](int bits) {
      V even, odd;
      sse2::Products32(a, b, even, odd);
      if (bits == 0) return sse2::Saturated64(even, odd);
      const sse2::RoundEven64 round(bits);
      return sse2::Saturated64(round(even), round(odd));
    };
  };
  const Int32 c32 = i32[0];
  // Our call and its peer are named because both Regions and AlsoAt use them; at other scale
  // factors the mix of saturated and unsaturated results differs on the same data.
  const auto mul32 = [=](int sf) { vrksMul_32s_Sfs(i32, j32, k32, Len, sf); };
  const auto mul32Peer = [=](int k, int bits) { return products32(At(i32, k), At(j32, k))(bits); };
  const auto mulC32 = [=](int sf) { vrksMulC_32s_Sfs(i32, c32, k32, Len, sf); };
  const auto mulC32Peer = [=](int k, int bits) { return products32(At(i32, k), _mm_set1_epi32(c32))(bits); };
  Regions(
      "Mul_32s_Sfs", 3, 63, k32, mul32, [=](int k) { return mul32Peer(k, 0); }, mul32Peer);
  AlsoAt("Mul_32s_Sfs", 40, k32, mul32, mul32Peer);
  Regions(
      "MulC_32s_Sfs", 3, 63, k32, mulC32, [=](int k) { return mulC32Peer(k, 0); }, mulC32Peer);
  AlsoAt("MulC_32s_Sfs", 40, k32, mulC32, mulC32Peer);
  // A real Int32 factor for both parts of a complex one: each real value twice.
  const auto* complex32 = reinterpret_cast<const ComplexInt32*>(j32);
  auto* complexOut = reinterpret_cast<ComplexInt32*>(k32);
  const auto realByComplex = [=](int k, int bits) {
    // One register of j32 holds two complex values, so only two reals are loaded per step, from
    // i32 + 2 * k. Unpacking them with themselves gives r0, r0, r1, r1, which lines up with re0,
    // im0, re1, im1.
    const V reals = _mm_loadl_epi64(reinterpret_cast<const V*>(i32 + 2 * k));
    return products32(_mm_unpacklo_epi32(reals, reals), At(j32, k))(bits);
  };
  const auto realByComplexOurs = [=](int sf) { vrksMul_32s32sc_Sfs(i32, complex32, complexOut, Len / 2, sf); };
  Regions(
      "Mul_32s32sc_Sfs", 3, 63, k32, realByComplexOurs, [=](int k) { return realByComplex(k, 0); }, realByComplex);
  AlsoAt("Mul_32s32sc_Sfs", 40, k32, realByComplexOurs, realByComplex);

  // The accumulator is the destination, rewritten on each call by both sides, and the sum is taken in order.
  const auto accumulated32 = [=](int k, int bits) {
    V even, odd;
    sse2::Products32(At(i32, k), At(j32, k), even, odd);
    const V acc = At(k32, k), sign = _mm_srai_epi32(acc, 31);
    // The products arrive as elements 0 and 2 in even and 1 and 3 in odd, while the widened
    // accumulator comes out in order. The 64-bit unpack brings products 0 and 1 together here, and
    // 2 and 3 on the next line, so that each meets its own accumulator. A magnitude of 2^62 + 2^31
    // still fits Int64.
    const V low = _mm_add_epi64(_mm_unpacklo_epi64(even, odd), _mm_unpacklo_epi32(acc, sign));
    const V high = _mm_add_epi64(_mm_unpackhi_epi64(even, odd), _mm_unpackhi_epi32(acc, sign));
    // Saturated64 expects the even and odd layout, so the ordered sums are separated again into
    // elements 0 and 2, and 1 and 3.
    if (bits == 0) return sse2::Saturated64(_mm_unpacklo_epi64(low, high), _mm_unpackhi_epi64(low, high));
    const sse2::RoundEven64 round(bits);
    return sse2::Saturated64(_mm_unpacklo_epi64(round(low), round(high)), _mm_unpackhi_epi64(round(low), round(high)));
  };
  Regions(
      "AddProduct_32s_Sfs", 40, 63, k32, [=](int sf) { vrksAddProduct_32s_Sfs(i32, j32, k32, Len, sf); },
      [=](int k) { return accumulated32(k, 0); }, accumulated32);

  // Complex Int16 products: each part is a sum of two products, which pmaddwd forms.
  const auto complexFamily = [=](const std::string& name, auto ours, auto peer) {
    // The peer receives bits 0 for the unscaled region and has to handle that value itself, so
    // each member of the family needs only one peer function.
    Regions(
        name, 3, 32, z, ours, [=](int k) { return peer(k, 0); }, peer);
    AlsoAt(name, 16, z, ours, peer);
  };
  complexFamily(
      "Mul_16sc_Sfs", [=](int sf) { vrksMul_16sc_Sfs(xc, yc, zc, Len / 2, sf); },
      [=](int k, int bits) { return sse2::ComplexProducts16(At(x, k), At(y, k), bits); });
  complexFamily(
      "MulC_16sc_Sfs", [=](int sf) { vrksMulC_16sc_Sfs(xc, cc, zc, Len / 2, sf); },
      [=](int k, int bits) { return sse2::ComplexProducts16(At(x, k), ccParts, bits); });

  // Complex Int32 products: each part is a sum of two exact 64-bit products, rounded and saturated in 64-bit lanes.
  const auto* c32a = reinterpret_cast<const ComplexInt32*>(i32);
  const auto* c32b = reinterpret_cast<const ComplexInt32*>(j32);
  const ComplexInt32 cc32 = {i32[0], i32[1]};
  const auto complexProducts32 = [](V a, V b) {
    return [=](int bits) {
      V re, im;
      sse2::ComplexProducts32(a, b, re, im);
      if (bits == 0) return sse2::Saturated64(re, im);
      const sse2::RoundEvenExact64 round(bits);
      // Each of re and im carries two Int64 parts, for the two complex values in a register.
      // Passing re as the even and im as the odd lanes makes Saturated64 interleave them back into
      // re, im order.
      return sse2::Saturated64(round(re), round(im));
    };
  };
  const auto complex32Family = [=](const std::string& name, auto ours, auto peer) {
    Regions(
        name, 3, 64, k32, ours, [=](int k) { return peer(k, 0); }, peer);
    AlsoAt(name, 40, k32, ours, peer);
  };
  complex32Family(
      "Mul_32sc_Sfs", [=](int sf) { vrksMul_32sc_Sfs(c32a, c32b, complexOut, Len / 2, sf); },
      [=](int k, int bits) { return complexProducts32(At(i32, k), At(j32, k))(bits); });
  complex32Family(
      "MulC_32sc_Sfs", [=](int sf) { vrksMulC_32sc_Sfs(c32a, cc32, complexOut, Len / 2, sf); },
      [=](int k, int bits) {
        // _mm_set_epi32 takes the highest lane first, so this argument order puts re in lane 0 and
        // im in lane 1, as in memory.
        return complexProducts32(At(i32, k), _mm_set_epi32(cc32.im, cc32.re, cc32.im, cc32.re))(bits);
      });

  // Sums of 64-bit integers need 65 bits: saturated at sf 0 and below, halved above.
  const Int64* i64 = Array<Int64>(Len / 2, 12);
  const Int64* j64 = Array<Int64>(Len / 2, 13);
  Int64* k64 = Array<Int64>(Len / 2);
  const Int64 c64 = i64[0];
  const UInt64* u64 = Array<UInt64>(Len / 2, 14);
  UInt64* w64 = Array<UInt64>(Len / 2);
  const UInt64 d64 = u64[0];
  const auto sums64 = [=](const std::string& name, auto ours, auto* dst, auto first, auto second, int allZero,
                          auto unsignedness) {
    // The tag argument carries signedness as a type, so it can select the helper templates and the
    // if constexpr branch below. The functions first and second give the operand registers, which
    // lets an array and a repeated constant share this code.
    constexpr bool Unsigned = decltype(unsignedness)::value;
    const auto sat = [=](int k) { return sse2::AddSaturated64<Unsigned>(first(k), second(k)); };
    const std::string peer = "SSE2 loop";
    Compare(name + ", sf 0", Timed([=] { ours(0); }), peer, Timed([=] { Loop(dst, Len / 2, sat); }));
    for (const int positive : {3, 40}) {
      Compare(name + ", sf " + std::to_string(positive), Timed([=] { ours(positive); }), peer, Timed([=] {
                // Positive factors need the sum before any clamping, so the helper takes both
                // operands. INT64_MAX + INT64_MAX at 3 is 2^61 after rounding, while saturating
                // first would give 2^60. The helper is built once per timed call, ahead of the
                // loop, so its setup counts in the peer's time but is not repeated per register.
                const sse2::ScaledSum64<Unsigned> scaled(Opaque(positive));
                Loop(dst, Len / 2, [&](int k) { return scaled(first(k), second(k)); });
              }));
    }
    for (const int negative : {1, 40}) {
      Compare(name + ", sf -" + std::to_string(negative), Timed([=] { ours(-negative); }), peer, Timed([=] {
                // Scaling up may start from the saturated sum: one that is already out of range
                // only moves further out when multiplied by a power of two. That is not true of
                // the positive factors above.
                const sse2::ShiftLeft64<Unsigned> left(Opaque(negative));
                Loop(dst, Len / 2, [&](int k) { return left(sat(k)); });
              }));
    }
    if constexpr (!Unsigned) {
      // Multiplied by 2^64, any nonzero integer leaves the Int64 range, so the result depends only
      // on whether the sum is negative, zero or positive. Saturating the sum preserves exactly
      // that.
      Compare(name + ", sf -64 (saturated)", Timed([=] { ours(-64); }), peer,
              Timed([=] { Loop(dst, Len / 2, [&](int k) { return sse2::SignLimits64(sat(k)); }); }));
    }
    Compare(name + ", sf " + std::to_string(allZero) + " (all 0)", Timed([=] { ours(allZero); }), peer,
            Timed([=] { Loop(dst, Len / 2, [](int) { return _mm_setzero_si128(); }); }));
  };
  sums64(
      "Add_64s_Sfs", [=](int sf) { vrksAdd_64s_Sfs(i64, j64, k64, Len / 2, sf); }, k64,
      [=](int k) { return At(i64, k); }, [=](int k) { return At(j64, k); }, 64, std::false_type{});
  sums64(
      "AddC_64s_Sfs", [=](int sf) { vrksAddC_64s_Sfs(i64, c64, k64, Len / 2, sf, RoundNearestEven); }, k64,
      [=](int k) { return At(i64, k); }, [=](int) { return _mm_set1_epi64x(c64); }, 66, std::false_type{});
  // The cast to Int64 only satisfies the intrinsic's parameter type; the bits of d64 are
  // unchanged. An unsigned sum is below 2^65, so at scale factor 66 it is less than one half and
  // rounds to 0.
  sums64(
      "AddC_64u_Sfs", [=](int sf) { vrksAddC_64u_Sfs(u64, d64, w64, Len / 2, sf, RoundNearestEven); }, w64,
      [=](int k) { return At(u64, k); }, [=](int) { return _mm_set1_epi64x(Int64(d64)); }, 66, std::true_type{});

  // Bytes widened to UInt16, where their sums and products are exact.
  UInt16* w16 = Array<UInt16>();
  // Builds a complete timed loop from an operation on two registers of UInt16. The destination is
  // twice as wide as the sources, so each step reads 16 bytes and stores two registers.
  const auto widened = [=](auto combine) {
    return [=] {
      const V zero = _mm_setzero_si128();
      // The loop has no tail, so Len has to be a multiple of 16; otherwise the last step would
      // reach past the requested count.
      for (int i = 0; i < Opaque(Len); i += 16) {
        const V a = Load(p + i), b = Load(q + i);
        const V low = combine(_mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(a, zero));
        const V high = combine(_mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(a, zero));
        sse2::Store(w16 + i, low);
        sse2::Store(w16 + i + 8, high);
      }
    };
  };
  Compare("Add_8u16u", Timed([=] { vrksAdd_8u16u(p, q, w16, Len); }), "SSE2 loop",
          Timed(widened([](V b, V a) { return _mm_add_epi16(b, a); })));
  // The largest product, 255 * 255 = 65025, fits UInt16, so the low half from _mm_mullo_epi16 is
  // the whole result.
  Compare("Mul_8u16u", Timed([=] { vrksMul_8u16u(p, q, w16, Len); }), "SSE2 loop",
          Timed(widened([](V b, V a) { return _mm_mullo_epi16(b, a); })));

  Compare("Abs_16s", Timed([=] { vrksAbs_16s(x, z, Len); }), "SSE2 loop", Timed([=] {
            Loop(z, Len, [=](int k) {
              const V a = At(x, k);
              // The saturating negation turns -32768 into 32767, so the maximum gives 32767 for
              // it; a wrapping subtraction would leave -32768 in both operands.
              return _mm_max_epi16(a, _mm_subs_epi16(_mm_setzero_si128(), a));
            });
          }));
  Compare("LShiftC_16s", Timed([=] { vrksLShiftC_16s(x, 3, z, Len); }), "SSE2 loop", Timed([=] {
            const V count = _mm_cvtsi32_si128(Opaque(3));
            Loop(z, Len, [=](int k) { return _mm_sll_epi16(At(x, k), count); });
          }));
  Compare("RShiftC_16s", Timed([=] { vrksRShiftC_16s(x, 3, z, Len); }), "SSE2 loop", Timed([=] {
            const V count = _mm_cvtsi32_si128(Opaque(3));
            // The arithmetic shift copies the sign bit and so rounds towards minus infinity: -5
            // shifted by 3 gives -1, not 0.
            Loop(z, Len, [=](int k) { return _mm_sra_epi16(At(x, k), count); });
          }));
  const Int32* i = Array<Int32>(Len, 9);
  Int32* j = Array<Int32>();
  Compare("Abs_32s", Timed([=] { vrksAbs_32s(i, j, Len); }), "SSE2 loop", Timed([=] {
            Loop(j, Len, [=](int k) {
              const V a = At(i, k), sign = _mm_srai_epi32(a, 31);
              // With a sign mask of -1 for negative lanes, xor and subtraction negate them, and a
              // mask of 0 leaves the others alone: -5 becomes 4, then 5. INT32_MIN wraps back to
              // itself and is still negative, which the next line uses to step it down by one.
              const V magnitude = _mm_sub_epi32(_mm_xor_si128(a, sign), sign);
              return _mm_add_epi32(magnitude, _mm_srai_epi32(magnitude, 31));  // INT32_MIN becomes INT32_MAX
            });
          }));
}

/// The 8- and 16-bit divisions at each region of the scale factor, against plain SSE2 loops that give the same bits:
/// the UInt8 quotients in single precision, the Int16 ones in double (single up to scale factor 0); the UInt8
/// constant divisor against its UInt16 sibling. The peers compute every element: where every result is 0 or
/// saturated, ours take short cuts that theirs could take too.
void DivisionCases() {
  constexpr int Factors[] = {0, 1, 8, 100, -1, -8, -31, -100};
  const Int16* x = Array<Int16>(Len, 3);
  const Int16* y = Array<Int16>(Len, 4);
  Int16* z = Array<Int16>();
  const UInt8* a8 = Array<UInt8>(Len, 5);
  const UInt8* d8 = Array<UInt8>(Len, 6);
  UInt8* q8 = Array<UInt8>();
  const UInt16* u = Array<UInt16>(Len, 7);
  UInt16* w = Array<UInt16>();
  const Int16 val = 3;
  // Spreads eight Int16 over four registers of two doubles, in element order. biased relies on
  // that order when it packs them back.
  const auto doubles = [](V lanes, __m128d q[4]) {
    V low, high;
    sse2::Widen16(lanes, low, high);
    sse2::ToDoubles(low, q[0], q[1]);
    sse2::ToDoubles(high, q[2], q[3]);
  };
  const auto biased = [](__m128d q[4]) {
    return _mm_packs_epi32(sse2::BiasedRound<32768>(q[0], q[1]), sse2::BiasedRound<32768>(q[2], q[3]));
  };
  // Limits the quotients in place to the Int16 range, for callers whose values may lie outside it
  // before biased converts them.
  const auto single = [](__m128d q[4]) {
    sse2::ThroughSingle(q[0], q[1], -32768.0F, 32767.0F);
    sse2::ThroughSingle(q[2], q[3], -32768.0F, 32767.0F);
  };
  for (const int sf : Factors) {
    const std::string at = ", sf " + std::to_string(sf);
    Compare("Div_8u_Sfs" + at, Timed([=] { vrksDiv_8u_Sfs(d8, a8, q8, Len, sf); }), "SSE2 loop", Timed([=] {
              // Our function takes the divisor first, so d8 is the divisor and a8 the dividend, as
              // in the peer. The clamp keeps the scale finite and above zero in Float32 without
              // changing results: 255 * 2^-64 still rounds to 0, and 2^64 / 255 is still far
              // beyond 255.
              const __m128 scale = _mm_set1_ps(std::ldexp(1.0F, -std::clamp(Opaque(sf), -64, 64)));
              Loop(q8, Len, [=](int k) {
                const V zero = _mm_setzero_si128();
                const V a16[2] = {_mm_unpacklo_epi8(At(a8, k), zero), _mm_unpackhi_epi8(At(a8, k), zero)};
                const V d16[2] = {_mm_unpacklo_epi8(At(d8, k), zero), _mm_unpackhi_epi8(At(d8, k), zero)};
                V r[4];
                for (int h = 0; h < 4; ++h) {
                  // The index h walks the four quarters of the 16 bytes: h / 2 picks the low or
                  // high eight, h % 2 the low or high four of those.
                  const V a = h % 2 == 0 ? _mm_unpacklo_epi16(a16[h / 2], zero) : _mm_unpackhi_epi16(a16[h / 2], zero);
                  const V d = h % 2 == 0 ? _mm_unpacklo_epi16(d16[h / 2], zero) : _mm_unpackhi_epi16(d16[h / 2], zero);
                  const __m128 q = _mm_div_ps(_mm_mul_ps(_mm_cvtepi32_ps(a), scale), _mm_cvtepi32_ps(d));
                  // The limit must come before the conversion, because _mm_cvtps_epi32 turns
                  // values beyond Int32 into 0x80000000, which would pack to 0 instead of 255. The
                  // conversion follows the current rounding mode, by default to nearest even: 5 /
                  // 2 gives 2 and 7 / 2 gives 4.
                  const V rounded = _mm_cvtps_epi32(_mm_min_ps(q, _mm_set1_ps(255)));
                  const V zeroDivisor = _mm_cmpeq_epi32(d, zero);
                  // A zero divisor yields 255 for a nonzero dividend and 0 for 0 / 0. The next
                  // line takes these lanes from here and drops whatever the division produced
                  // there.
                  const V bySign = _mm_andnot_si128(_mm_cmpeq_epi32(a, zero), _mm_set1_epi32(255));
                  r[h] = _mm_or_si128(_mm_and_si128(zeroDivisor, bySign), _mm_andnot_si128(zeroDivisor, rounded));
                }
                return _mm_packus_epi16(_mm_packs_epi32(r[0], r[1]), _mm_packs_epi32(r[2], r[3]));
              });
            }));
    // Up to scale factor 0 the single-precision quotient is the double-precision one rounded to single.
    Compare("Div_16s_Sfs" + at, Timed([=] { vrksDiv_16s_Sfs(y, x, z, Len, sf); }), "SSE2 loop", Timed([=] {
              // The lower limit keeps 2^-bits finite in Float32. Towards 200 the power underflows
              // to 0, which makes every quotient with a nonzero divisor 0, the result such a large
              // factor calls for anyway.
              const int bits = std::clamp(Opaque(sf), -64, 200);
              // The parameter is a type tag, so the test inside the loop body is on a constant and
              // each instantiation runs one of the two branches. The zero divisor handling after
              // them is shared.
              const auto loop = [&](auto positive) {
                const __m128d scale = _mm_set1_pd(std::ldexp(1.0F, -bits));
                const __m128 singleScale = _mm_set1_ps(std::ldexp(1.0F, -bits));
                Loop(z, Len, [=](int k) {
                  const V a = At(x, k), d = At(y, k);
                  __m128d q[4];
                  if (positive) {
                    __m128d e[4];
                    doubles(a, q), doubles(d, e);
                    for (int h = 0; h < 4; ++h) q[h] = _mm_div_pd(_mm_mul_pd(q[h], scale), e[h]);
                  } else {
                    V a32[2], d32[2];
                    sse2::Widen16(a, a32[0], a32[1]), sse2::Widen16(d, d32[0], d32[1]);
                    for (int h = 0; h < 2; ++h) {
                      __m128 s = _mm_div_ps(_mm_mul_ps(_mm_cvtepi32_ps(a32[h]), singleScale), _mm_cvtepi32_ps(d32[h]));
                      // Limiting in single precision also brings the infinities from zero divisors
                      // into range before the widening. The widening itself converts only the two
                      // lower lanes, so _mm_movehl_ps moves the upper two down for the second
                      // half.
                      s = _mm_min_ps(_mm_max_ps(s, _mm_set1_ps(-32768.0F)), _mm_set1_ps(32767.0F));
                      q[2 * h] = _mm_cvtps_pd(s), q[2 * h + 1] = _mm_cvtps_pd(_mm_movehl_ps(s, s));
                    }
                  }
                  const V zeroDivisor = _mm_cmpeq_epi16(d, _mm_setzero_si128());
                  // Lanes with a zero divisor discard the computed quotient and take a result that
                  // depends on the dividend alone.
                  return _mm_or_si128(_mm_andnot_si128(zeroDivisor, biased(q)),
                                      _mm_and_si128(zeroDivisor, sse2::SignLimits16(a)));
                });
              };
              if (sf > 0) {
                loop(std::true_type{});
              } else {
                loop(std::false_type{});
              }
            }));
    Compare("DivC_16s_Sfs" + at, Timed([=] { vrksDivC_16s_Sfs(x, val, z, Len, sf); }), "SSE2 loop", Timed([=] {
              const Float32 scale = std::ldexp(1.0F, -std::clamp(Opaque(sf), -200, 200));
              // The factor is rounded to single precision but kept in a Float64. An Int16 times a
              // 24-bit significand needs at most 40 bits, so the products in the loop are exact in
              // double and the only later rounding is the one to an integer.
              const Float64 f = Float64{scale} / val, factor = Float32(f);
              const __m128d m = _mm_set1_pd(factor);
              const auto loop = [&](auto inRange) {
                Loop(z, Len, [=](int k) {
                  __m128d q[4];
                  doubles(At(x, k), q);
                  for (auto& v : q) v = _mm_mul_pd(v, m);
                  if (!inRange) single(q);
                  return biased(q);
                });
              };
              // Within these bounds no product leaves the Int16 range, so the limiting step can be
              // skipped: -32768 * -0.9999 is about 32765, whereas a factor of -1 would give 32768.
              // With the divisor 3, factor 0 gives 1/3 and qualifies, and -8 gives about 85.3 and
              // does not.
              if (f >= Float64{-0.9999F} && factor <= 1) {
                loop(std::true_type{});
              } else {
                loop(std::false_type{});
              }
            }));
    Compare("DivC_8u_Sfs" + at, Timed([=] { vrksDivC_8u_Sfs(a8, 7, q8, Len, sf); }), "DivC_16u_Sfs",
            Timed([=] { vrksDivC_16u_Sfs(u, 7, w, Len, sf); }));
  }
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
              // Copying the accumulator on both sides keeps the data in its regime, as repeated
              // accumulation would move it away. The copy is part of both times, so it draws their
              // ratio towards 1.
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
                // The first operand is the divisor, so this forms b / a as x times the conjugate
                // of d over the squared magnitude of d, with one division for both parts. For d =
                // 3 + 4i and x = 1, r is 1/25 and the result 0.12 - 0.16i.
                const Float64 r = 1.0 / (d.re * d.re + d.im * d.im);
                c[i] = {(d.re * x.re + d.im * x.im) * r, (d.re * x.im - d.im * x.re) * r};
              }
            }));

    const Float64* x = AsParts(a);
    const Float64* y = AsParts(b);
    const Float64* sum = AsParts(acc);
    Float64* z = AsParts(c);
    // The same buffers are now read as plain Float64 values, two per complex element, so counts
    // double and z overwrites what the complex cases left in c.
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
        // The bound i + 1 < n keeps a pair from running past the end. With n = 8, Pack has pairs
        // at 1, 3 and 5 and stops before the real bin at 7; Perm has them at 2, 4 and 6. This
        // needs an even n, which 2 * Len always is.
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

// The only function here with external linkage; it runs the integer, division and Float64 cases
// from the unnamed namespace between its own Float32 ones.
void AddCases() {
  const Float32* a = Array<Float32>(Len, 1);
  const Float32* b = Array<Float32>(Len, 2);
  Float32* c = Array<Float32>();
  Compare("Add_32f", Timed([=] { vrksAdd_32f(a, b, c, Len); }),  //
          "volk_32f_x2_add_32f_u_sse", Timed([=] { volk_32f_x2_add_32f_u_sse(c, a, b, Opaque(Len)); }));
  // In place, c is both source and destination and is not reset, so each call adds a to it once
  // more and the values carry over from one call to the next.
  Compare("Add_32f_I", Timed([=] { vrksAdd_32f_I(a, c, Len); }),  //
          "volk_32f_x2_add_32f_u_sse", Timed([=] { volk_32f_x2_add_32f_u_sse(c, c, a, Opaque(Len)); }));
  Compare("Add_32f", Timed([=] { vrksAdd_32f(a, b, c, Len); }),  //
          "volk_32f_x2_add_32f", Timed([=] { volk_32f_x2_add_32f(c, a, b, Opaque(Len)); }));

  IntegerCases();
  DivisionCases();

  const ComplexFloat32* p = Array<ComplexFloat32>(Len, 5);
  const ComplexFloat32* q = Array<ComplexFloat32>(Len, 6);
  ComplexFloat32* r = Array<ComplexFloat32>();
  Compare("Mul_32fc", Timed([=] { vrksMul_32fc(p, q, r, Len); }),  //
          "scalar loop in double", Timed([=] {
            const int n = Opaque(Len);
            for (int i = 0; i < n; ++i) {
              // The product of two Float32 values needs at most 48 bits, so it is exact in
              // Float64. Each part is then rounded once by the addition or subtraction and once
              // more by the conversion, and no product error is magnified when the two terms
              // nearly cancel.
              const Float64 ar = p[i].re, ai = p[i].im, br = q[i].re, bi = q[i].im;
              r[i] = {Float32(ar * br - ai * bi), Float32(ar * bi + ai * br)};
            }
          }));
  // Short vectors: the Float32 complex products against the Float64 one of the same count, per call.
  for (int n = 1; n <= 17; ++n) {
    // The Float64 arrays are created for each n, while the Float32 side reuses the first n
    // elements of the long arrays, so Len must be at least 17.
    const ComplexFloat64* f = Array<ComplexFloat64>(n, 7);
    const ComplexFloat64* g = Array<ComplexFloat64>(n, 8);
    ComplexFloat64* h = Array<ComplexFloat64>(n);
    const std::string count = ", " + std::to_string(n) + (n == 1 ? " element" : " elements");
    Compare("Mul_32fc" + count, Timed([=] { vrksMul_32fc(p, q, r, n); }), "Mul_64fc" + count,
            Timed([=] { vrksMul_64fc(f, g, h, n); }));
    Compare("MulC_32fc" + count, Timed([=] { vrksMulC_32fc(p, q[0], r, n); }), "MulC_64fc" + count,
            Timed([=] { vrksMulC_64fc(f, g[0], h, n); }));
  }
  // VOLK's product is formed in single precision, ours in double.
  Compare("Mul_32fc", Timed([=] { vrksMul_32fc(p, q, r, Len); }),  //
          "volk_32fc_x2_multiply_32fc", Timed([=] {
            // VOLK takes the destination first and an unsigned count. The casts rely on re and im
            // lying next to each other as two Float32, the layout of its complex type.
            volk_32fc_x2_multiply_32fc(reinterpret_cast<lv_32fc_t*>(r), reinterpret_cast<const lv_32fc_t*>(p),
                                       reinterpret_cast<const lv_32fc_t*>(q), unsigned(Opaque(Len)));
          }));

  AddFloat64RegimeCases();
}

}  // namespace vrks::bench

/*
 * Bitwise AND, OR, XOR, NOT and constant shifts over arrays of integers, each exported in an
 * out-of-place form and an in-place one. The two-operand operations are small policy types handed
 * to the shared Combine and CombineC templates, and NOT is routed through the XOR policy. Shifts
 * have their own loop because the count needs checking and counts at or above the element width
 * need separate handling. In-place overloads pass the same pointer as source and destination.
 */
#include <functional>

#include "arith/forms.h"
#include "common/entry.h"
#include "vrks/arith.h"

namespace vrks {
namespace {

template <class Bitwise>
struct Logic {
  // Bitwise results need no more bits than the operands have, so the first operand's type is
  // enough and B is ignored.
  template <class A, class B>
  using Holding = A;

  template <class W, class A, class B>
  [[gnu::always_inline]] static W Apply(A x, B y) {
    // The transparent functor deduces its operand types. Narrow scalars are promoted to int by the
    // operator, and the cast brings the result back to W.
    return W(Bitwise{}(x, y));
  }
};

using And = Logic<std::bit_and<>>;
using Or = Logic<std::bit_or<>>;
using Xor = Logic<std::bit_xor<>>;

// XOR with all ones flips every bit: for 8u, 0x0F ^ 0xFF gives 0xF0. The outer T cast is needed
// because ~ promotes narrow types to int.
template <class T>
StatusCode Not(const T* src, T* dst, int len) {
  return CombineC<Xor>(src, T(~T{0}), dst, len);
}

template <class T>
StatusCode Not(T* srcDst, int len) {
  return Not(srcDst, srcDst, len);
}

/// Shifts by a count that is never reduced modulo the width: from the width on, every bit is shifted out.
template <bool Left, class T>
StatusCode Shift(const T* src, int count, T* dst, int len) {
  // Both checks run before anything is written, and a vector error takes precedence over a
  // negative count.
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (count < 0) return StatusNegativeShift;
  constexpr int Width = 8 * sizeof(T);
  using Bits = std::make_unsigned_t<T>;
  if constexpr (Left) {
    if (count >= Width) {
      Zero(dst, size_t(len));
    } else {
      using Lanes = simd::Vector<Bits, simd::Lanes<T>>;
      // Shifting unsigned lanes treats the sign as an ordinary bit: 16s 16385 (0x4001) shifted by
      // 1 becomes 0x8002, which reads back as -32766.
      TransformLanes(
          dst, size_t(len), [count](simd::Vector<T> x) { return simd::Vector<T>(Lanes(x) << count); }, src);
    }
  } else {
    // The clamp keeps the lane shift below the width. For 16s, a count of 20 becomes 15, turning
    // -5 into -1 and 5 into 0.
    const int bits = std::min(count, Width - 1);
    // Unsigned elements can't use the clamped count: 8u 200 >> 7 would leave 1 where 0 is due.
    if (std::is_unsigned_v<T> && count >= Width) {
      Zero(dst, size_t(len));
    } else {
      // Signed elements shifted by the width or more keep only copies of the sign.
      TransformLanes(
          dst, size_t(len), [bits](simd::Vector<T> x) { return x >> bits; }, src);
    }
  }
  return StatusOk;
}

template <bool Left, class T>
StatusCode Shift(int count, T* srcDst, int len) {
  return Shift<Left>(srcDst, count, srcDst, len);
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksAnd_8u, Combine<And>);
VRKS_ENTRY(vrksAnd_8u_I, Combine<And>);
VRKS_ENTRY(vrksAnd_16u, Combine<And>);
VRKS_ENTRY(vrksAnd_16u_I, Combine<And>);
VRKS_ENTRY(vrksAnd_32u, Combine<And>);
VRKS_ENTRY(vrksAnd_32u_I, Combine<And>);
VRKS_ENTRY(vrksAndC_8u, CombineC<And>);
VRKS_ENTRY(vrksAndC_8u_I, CombineC<And>);
VRKS_ENTRY(vrksAndC_16u, CombineC<And>);
VRKS_ENTRY(vrksAndC_16u_I, CombineC<And>);
VRKS_ENTRY(vrksAndC_32u, CombineC<And>);
VRKS_ENTRY(vrksAndC_32u_I, CombineC<And>);
VRKS_ENTRY(vrksOr_8u, Combine<Or>);
VRKS_ENTRY(vrksOr_8u_I, Combine<Or>);
VRKS_ENTRY(vrksOr_16u, Combine<Or>);
VRKS_ENTRY(vrksOr_16u_I, Combine<Or>);
VRKS_ENTRY(vrksOr_32u, Combine<Or>);
VRKS_ENTRY(vrksOr_32u_I, Combine<Or>);
VRKS_ENTRY(vrksOrC_8u, CombineC<Or>);
VRKS_ENTRY(vrksOrC_8u_I, CombineC<Or>);
VRKS_ENTRY(vrksOrC_16u, CombineC<Or>);
VRKS_ENTRY(vrksOrC_16u_I, CombineC<Or>);
VRKS_ENTRY(vrksOrC_32u, CombineC<Or>);
VRKS_ENTRY(vrksOrC_32u_I, CombineC<Or>);
VRKS_ENTRY(vrksXor_8u, Combine<Xor>);
VRKS_ENTRY(vrksXor_8u_I, Combine<Xor>);
VRKS_ENTRY(vrksXor_16u, Combine<Xor>);
VRKS_ENTRY(vrksXor_16u_I, Combine<Xor>);
VRKS_ENTRY(vrksXor_32u, Combine<Xor>);
VRKS_ENTRY(vrksXor_32u_I, Combine<Xor>);
VRKS_ENTRY(vrksXorC_8u, CombineC<Xor>);
VRKS_ENTRY(vrksXorC_8u_I, CombineC<Xor>);
VRKS_ENTRY(vrksXorC_16u, CombineC<Xor>);
VRKS_ENTRY(vrksXorC_16u_I, CombineC<Xor>);
VRKS_ENTRY(vrksXorC_32u, CombineC<Xor>);
VRKS_ENTRY(vrksXorC_32u_I, CombineC<Xor>);
VRKS_ENTRY(vrksNot_8u, Not);
VRKS_ENTRY(vrksNot_8u_I, Not);
VRKS_ENTRY(vrksNot_16u, Not);
VRKS_ENTRY(vrksNot_16u_I, Not);
VRKS_ENTRY(vrksNot_32u, Not);
VRKS_ENTRY(vrksNot_32u_I, Not);

VRKS_ENTRY(vrksLShiftC_8u, Shift<true>);
VRKS_ENTRY(vrksLShiftC_8u_I, Shift<true>);
VRKS_ENTRY(vrksLShiftC_16u, Shift<true>);
VRKS_ENTRY(vrksLShiftC_16u_I, Shift<true>);
VRKS_ENTRY(vrksLShiftC_16s, Shift<true>);
VRKS_ENTRY(vrksLShiftC_16s_I, Shift<true>);
VRKS_ENTRY(vrksLShiftC_32s, Shift<true>);
VRKS_ENTRY(vrksLShiftC_32s_I, Shift<true>);
// Right shifts depend on signedness: the 8u and 16u entries fill with zeros, the 16s and 32s
// entries with the sign.
VRKS_ENTRY(vrksRShiftC_8u, Shift<false>);
VRKS_ENTRY(vrksRShiftC_8u_I, Shift<false>);
VRKS_ENTRY(vrksRShiftC_16u, Shift<false>);
VRKS_ENTRY(vrksRShiftC_16u_I, Shift<false>);
VRKS_ENTRY(vrksRShiftC_16s, Shift<false>);
VRKS_ENTRY(vrksRShiftC_16s_I, Shift<false>);
VRKS_ENTRY(vrksRShiftC_32s, Shift<false>);
VRKS_ENTRY(vrksRShiftC_32s_I, Shift<false>);

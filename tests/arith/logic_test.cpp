// Absolute values, bitwise logic and shifts.
#include <bit>

#include "common/rounding.h"
#include "support/support.h"

namespace vrks::test {
namespace {

// Runs the library's absolute value, bitwise and shift functions on small literal vectors whose
// results are written out by hand, then on wider sweeps whose results are worked out here by plain
// operators. The logic sweep bundles the four forms of an operation with its reference operator
// and hands them to one template for each element width. The long shift and absolute value sweeps
// draw their input from the same generator, which adds the ends of the type to noise. The tests
// share no state, but inside a test the in-place calls overwrite their operand, so their order
// matters. Status codes for null pointers, bad lengths and negative counts are checked beside the
// results.
TEST(AbsoluteValue, SaturatesTheMostNegativeInteger) {
  std::vector<Int16> x = {-32768, -32767, -1, 0, 32767};
  std::vector<Int16> y(5);
  ASSERT_EQ(vrksAbs_16s(x.data(), y.data(), 5), StatusOk);
  EXPECT_EQ(y, (std::vector<Int16>{32767, 32767, 1, 0, 32767}));
  std::vector<Int32> z = {INT_MIN, -5, INT_MAX};
  ASSERT_EQ(vrksAbs_32s_I(z.data(), 3), StatusOk);
  EXPECT_EQ(z, (std::vector<Int32>{INT_MAX, 5, INT_MAX}));
  const std::vector<Int32> w = {INT_MIN, INT_MIN + 1, -7, 0};
  std::vector<Int32> v(4);
  ASSERT_EQ(vrksAbs_32s(w.data(), v.data(), 4), StatusOk);
  EXPECT_EQ(v, (std::vector<Int32>{INT_MAX, INT_MAX, 7, 0}));
  // The in-place call comes last because it overwrites x, the source of the first call.
  ASSERT_EQ(vrksAbs_16s_I(x.data(), 5), StatusOk);
  EXPECT_EQ(x, (std::vector<Int16>{32767, 32767, 1, 0, 32767}));
}

TEST(AbsoluteValue, ClearsTheSignAndQuietsSignallingNaNs) {
  // Sign cleared, payload kept: 0xFF812345 loses its top bit and, being a signalling NaN, gains
  // the quiet bit 0x00400000, giving 0x7FC12345. 0xFFC01234 is quiet already and loses only its
  // sign.
  const std::vector<UInt32> x = {0x80000000, 0xFF800000, 0x80000001, 0xFFC01234, 0x7F800001, 0xFF812345, 0xC0400000};
  const std::vector<UInt32> y = {0x00000000, 0x7F800000, 0x00000001, 0x7FC01234, 0x7FC00001, 0x7FC12345, 0x40400000};
  std::vector<Float32> f(x.size()), g(x.size());
  for (size_t i = 0; i < x.size(); ++i) f[i] = std::bit_cast<Float32>(x[i]);
  ASSERT_EQ(vrksAbs_32f(f.data(), g.data(), Length(f)), StatusOk);
  ASSERT_EQ(vrksAbs_32f_I(f.data(), Length(f)), StatusOk);
  // Compared as integers, since a NaN equals nothing as a float and -0 would pass for +0.
  for (size_t i = 0; i < x.size(); ++i) EXPECT_EQ(std::bit_cast<UInt32>(f[i]), y[i]) << i;
  EXPECT_TRUE(SameBits(g, f));

  std::vector<Float64> d = {std::bit_cast<Float64>(0xFFF0000000000001), -0.0, -2.5};
  std::vector<Float64> e(3);
  ASSERT_EQ(vrksAbs_64f(d.data(), e.data(), 3), StatusOk);
  EXPECT_EQ(std::bit_cast<UInt64>(e[0]), 0x7FF8000000000001U);
  EXPECT_TRUE(SameBits(std::vector(e.begin() + 1, e.end()), {0.0, 2.5}));

  // A zero length is an error here, not an empty success, and the element must stay as it was.
  Float64 one = -1;
  EXPECT_EQ(vrksAbs_64f_I(&one, 0), StatusBadLength);
  EXPECT_EQ(one, -1);
  const Int16 s = -1;
  EXPECT_EQ(vrksAbs_16s(&s, nullptr, 1), StatusNullPointer);
}

TEST(Logic, CombinesBitsInTheElementWidth) {
  const std::vector<UInt8> a = {0x0F, 0xF0, 0xAA}, b = {0xFF, 0x3C, 0x55};
  std::vector<UInt8> d(3);
  ASSERT_EQ(vrksAnd_8u(a.data(), b.data(), d.data(), 3), StatusOk);
  EXPECT_EQ(d, (std::vector<UInt8>{0x0F, 0x30, 0x00}));
  ASSERT_EQ(vrksOr_8u(a.data(), b.data(), d.data(), 3), StatusOk);
  EXPECT_EQ(d, (std::vector<UInt8>{0xFF, 0xFC, 0xFF}));
  // Exclusive or with all ones is the complement, so this and the Not below expect the same bytes.
  ASSERT_EQ(vrksXorC_8u(a.data(), 0xFF, d.data(), 3), StatusOk);
  EXPECT_EQ(d, (std::vector<UInt8>{0xF0, 0x0F, 0x55}));
  ASSERT_EQ(vrksNot_8u(a.data(), d.data(), 3), StatusOk);
  EXPECT_EQ(d, (std::vector<UInt8>{0xF0, 0x0F, 0x55}));

  std::vector<UInt16> w = {0x1234, 0xFFFF};
  // The in-place constant forms take the constant first, the others take it after the source.
  ASSERT_EQ(vrksAndC_16u_I(0x0FF0, w.data(), 2), StatusOk);
  EXPECT_EQ(w, (std::vector<UInt16>{0x0230, 0x0FF0}));
  // Source and destination are the same buffer, so the out-of-place form must also work when they
  // coincide: 0x0230 | 0x8001 = 0x8231.
  ASSERT_EQ(vrksOrC_16u(w.data(), 0x8001, w.data(), 2), StatusOk);
  EXPECT_EQ(w, (std::vector<UInt16>{0x8231, 0x8FF1}));
  std::vector<UInt32> u = {0, 0xDEADBEEF};
  ASSERT_EQ(vrksNot_32u_I(u.data(), 2), StatusOk);
  EXPECT_EQ(u, (std::vector<UInt32>{0xFFFFFFFF, 0x21524110}));
  // Both operands are one buffer, and each element cancels itself.
  ASSERT_EQ(vrksXor_32u_I(u.data(), u.data(), 2), StatusOk);
  EXPECT_EQ(u, (std::vector<UInt32>{0, 0}));

  EXPECT_EQ(vrksAndC_16u(nullptr, 0, w.data(), 2), StatusNullPointer);
  EXPECT_EQ(vrksOr_32u_I(u.data(), u.data(), 0), StatusBadLength);
}

// Every width and form of each operation against the language's own operator, in place and out of place.
template <class T>
struct LogicForms {
  StatusCode (*two)(const T*, const T*, T*, int);
  // The second operand is also the destination.
  StatusCode (*twoInPlace)(const T*, T*, int);
  StatusCode (*constant)(const T*, T, T*, int);
  StatusCode (*constantInPlace)(T, T*, int);
  // The reference result; a plain function pointer, so only lambdas without captures convert to
  // it.
  T (*op)(T, T);
};

// Expected values come from op, one element at a time, before any library call, and each form is
// then compared with them.
template <class T>
void ExpectLogicForms(const LogicForms<T>& f) {
  // The 32-bit patterns are cut to the width of T: 0x12345678 becomes 0x5678 in 16 bits and 0x78
  // in 8.
  const std::vector<T> a = {T(0), T(~T(0)), T(0x5A5A5A5A), T(0x12345678), T(0x80000001)};
  const std::vector<T> b = {T(0xFFFF0000), T(0x0F0F0F0F), T(0x3C3C3C3C), T(0), T(0x7FFFFFFF)};
  const T c = T(0xA5C3F00F);
  std::vector<T> two(a.size()), withC(a.size());
  for (size_t i = 0; i < a.size(); ++i) two[i] = f.op(a[i], b[i]), withC[i] = f.op(a[i], c);
  // e starts as b because the two-operand in-place form replaces its second operand; it is
  // reloaded with a for the constant form.
  std::vector<T> d(a.size()), e = b;
  ASSERT_EQ(f.two(a.data(), b.data(), d.data(), Length(a)), StatusOk);
  EXPECT_EQ(d, two);
  ASSERT_EQ(f.twoInPlace(a.data(), e.data(), Length(a)), StatusOk);
  EXPECT_EQ(e, two);
  ASSERT_EQ(f.constant(a.data(), c, d.data(), Length(a)), StatusOk);
  EXPECT_EQ(d, withC);
  e = a;
  ASSERT_EQ(f.constantInPlace(c, e.data(), Length(a)), StatusOk);
  EXPECT_EQ(e, withC);
}

template <class T>
void ExpectNot(StatusCode (*out)(const T*, T*, int), StatusCode (*inPlace)(T*, int)) {
  std::vector<T> a = {T(0), T(~T(0)), T(0x5A5A5A5A), T(0x12345678)}, d(4);
  ASSERT_EQ(out(a.data(), d.data(), 4), StatusOk);
  // The operand of ~ is promoted to int, so ~0 would be -1 rather than 255 for UInt8 without the
  // cast back.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(d[i], T(~a[i]));
  // d has been checked by now and serves as the expected result once a is overwritten.
  ASSERT_EQ(inPlace(a.data(), 4), StatusOk);
  EXPECT_EQ(a, d);
}

TEST(Logic, EveryWidthAndFormMatchesTheOperator) {
  // T is named explicitly because it cannot be deduced from a braced list. The narrow lambdas cast
  // back, as & on UInt8 or UInt16 yields int.
  ExpectLogicForms<UInt8>(
      {vrksAnd_8u, vrksAnd_8u_I, vrksAndC_8u, vrksAndC_8u_I, [](UInt8 x, UInt8 y) { return UInt8(x & y); }});
  ExpectLogicForms<UInt16>(
      {vrksAnd_16u, vrksAnd_16u_I, vrksAndC_16u, vrksAndC_16u_I, [](UInt16 x, UInt16 y) { return UInt16(x & y); }});
  ExpectLogicForms<UInt32>(
      {vrksAnd_32u, vrksAnd_32u_I, vrksAndC_32u, vrksAndC_32u_I, [](UInt32 x, UInt32 y) { return x & y; }});
  ExpectLogicForms<UInt8>(
      {vrksOr_8u, vrksOr_8u_I, vrksOrC_8u, vrksOrC_8u_I, [](UInt8 x, UInt8 y) { return UInt8(x | y); }});
  ExpectLogicForms<UInt16>(
      {vrksOr_16u, vrksOr_16u_I, vrksOrC_16u, vrksOrC_16u_I, [](UInt16 x, UInt16 y) { return UInt16(x | y); }});
  ExpectLogicForms<UInt32>(
      {vrksOr_32u, vrksOr_32u_I, vrksOrC_32u, vrksOrC_32u_I, [](UInt32 x, UInt32 y) { return x | y; }});
  ExpectLogicForms<UInt8>(
      {vrksXor_8u, vrksXor_8u_I, vrksXorC_8u, vrksXorC_8u_I, [](UInt8 x, UInt8 y) { return UInt8(x ^ y); }});
  ExpectLogicForms<UInt16>(
      {vrksXor_16u, vrksXor_16u_I, vrksXorC_16u, vrksXorC_16u_I, [](UInt16 x, UInt16 y) { return UInt16(x ^ y); }});
  ExpectLogicForms<UInt32>(
      {vrksXor_32u, vrksXor_32u_I, vrksXorC_32u, vrksXorC_32u_I, [](UInt32 x, UInt32 y) { return x ^ y; }});
  ExpectNot(vrksNot_8u, vrksNot_8u_I);
  ExpectNot(vrksNot_16u, vrksNot_16u_I);
  ExpectNot(vrksNot_32u, vrksNot_32u_I);
}

TEST(Shifts, CountsOfTheWidthOrMoreShiftEverythingOut) {
  // Shifts a single element. EXPECT_EQ is used because ASSERT_EQ returns without a value, which a
  // lambda returning y cannot do.
  const auto shift = [](auto f, auto x, int count) {
    decltype(x) y{};
    EXPECT_EQ(f(&x, count, &y, 1), StatusOk);
    return y;
  };
  // 0x81 << 1 is 0x102, and the bit beyond the eighth is dropped.
  EXPECT_EQ(shift(vrksLShiftC_8u, UInt8{0x81}, 1), 0x02);
  EXPECT_EQ(shift(vrksLShiftC_8u, UInt8{0x81}, 8), 0);
  EXPECT_EQ(shift(vrksLShiftC_8u, UInt8{0x81}, 100), 0);
  EXPECT_EQ(shift(vrksLShiftC_16s, Int16{-1}, 15), -32768);
  EXPECT_EQ(shift(vrksLShiftC_16s, Int16{-1}, 16), 0);
  EXPECT_EQ(shift(vrksLShiftC_32s, Int32{3}, 31), INT_MIN);
  EXPECT_EQ(shift(vrksLShiftC_16u, UInt16{0x8001}, 0), 0x8001);
  EXPECT_EQ(shift(vrksRShiftC_16s, Int16{-32768}, 15), -1);
  // From the width upwards a signed right shift leaves only copies of the sign, -1 or 0, whereas
  // the language leaves a shift by the operand's width or more undefined.
  EXPECT_EQ(shift(vrksRShiftC_16s, Int16{-32768}, 16), -1);
  EXPECT_EQ(shift(vrksRShiftC_16s, Int16{-32768}, 1000), -1);
  EXPECT_EQ(shift(vrksRShiftC_16s, Int16{32767}, 16), 0);
  EXPECT_EQ(shift(vrksRShiftC_16u, UInt16{0x8000}, 15), 1);
  EXPECT_EQ(shift(vrksRShiftC_16u, UInt16{0x8000}, 16), 0);
  EXPECT_EQ(shift(vrksRShiftC_8u, UInt8{0x80}, 7), 1);
  // The shift rounds towards minus infinity: -5 / 2 is -2.5 and gives -3, not the -2 of integer
  // division.
  EXPECT_EQ(shift(vrksRShiftC_32s, Int32{-5}, 1), -3);
  EXPECT_EQ(shift(vrksRShiftC_32s, Int32{-1}, 31), -1);
  EXPECT_EQ(shift(vrksRShiftC_32s, Int32{-7}, 32), -1);
  EXPECT_EQ(shift(vrksRShiftC_32s, Int32{INT_MAX}, INT_MAX), 0);

  std::vector<Int32> x = {1, -2, 3, -4, 5, 6, 7, 8, 9};
  ASSERT_EQ(vrksRShiftC_32s_I(16, x.data(), 9), StatusOk);
  EXPECT_EQ(x, (std::vector<Int32>{0, -1, 0, -1, 0, 0, 0, 0, 0}));
  std::vector<UInt16> u = {7};
  ASSERT_EQ(vrksLShiftC_16u_I(0, u.data(), 1), StatusOk);
  EXPECT_EQ(u[0], 7);
  std::vector<Int16> s = {-1, 3};
  ASSERT_EQ(vrksLShiftC_16s_I(15, s.data(), 2), StatusOk);
  // Only bit 0 survives a shift by 15, as the new sign bit, so -1 and 3 both end as 0x8000. The
  // next call starts from these values.
  EXPECT_EQ(s, (std::vector<Int16>{-32768, -32768}));
  ASSERT_EQ(vrksRShiftC_16s_I(16, s.data(), 2), StatusOk);
  EXPECT_EQ(s, (std::vector<Int16>{-1, -1}));
  std::vector<Int32> w = {3, -1};
  ASSERT_EQ(vrksLShiftC_32s_I(31, w.data(), 2), StatusOk);
  EXPECT_EQ(w, (std::vector<Int32>{INT_MIN, INT_MIN}));
  std::vector<UInt8> b = {0x81, 0x01};
  ASSERT_EQ(vrksLShiftC_8u_I(7, b.data(), 2), StatusOk);
  EXPECT_EQ(b, (std::vector<UInt8>{0x80, 0x80}));
  u = {0x8000, 0x00FF};
  ASSERT_EQ(vrksRShiftC_16u_I(4, u.data(), 2), StatusOk);
  EXPECT_EQ(u, (std::vector<UInt16>{0x0800, 0x000F}));
}

/// Noise and the ends of T, at a length that leaves a tail at every register width.
template <class T>
std::vector<T> Elements() {
  // 90 noise values and the 7 below make 97, an odd length.
  std::vector<T> x = Noise<T>(90, 11);
  // The last value is -1 for a signed T and the highest value for an unsigned one. The casts undo
  // the promotion to int, since the list needs a single type.
  x.insert(x.end(), {Lowest<T>, T(Lowest<T> + 1), T(Highest<T> - 1), Highest<T>, T{0}, T{1}, T(T{0} - 1)});
  return x;
}

TEST(Shifts, EveryCountOnLongVectors) {
  // The third argument only carries the element type; its value is not used.
  const auto check = [](auto left, auto right, auto type) {
    using T = decltype(type);
    constexpr int Width = 8 * sizeof(T);
    const std::vector<T> x = Elements<T>();
    std::vector<T> y(x.size());
    // Runs one past the width, so the last in-range count, the width itself and a count beyond it
    // are all met.
    for (int count = 0; count <= Width + 1; ++count) {
      ASSERT_EQ(left(x.data(), count, y.data(), Length(y)), StatusOk);
      for (size_t i = 0; i < x.size(); ++i) {
        // Widened to 64 bits, the shift stays defined for every count below the width; larger
        // counts are set to 0 by hand.
        const UInt64 bits = count >= Width ? 0 : UInt64(x[i]) << count;
        // The mask keeps the low Width bits: for Width 8 it is ~0 >> 56 = 0xFF.
        ASSERT_EQ(y[i], T(bits & (~UInt64{0} >> (64 - Width)))) << x[i] << " << " << count;
      }
      ASSERT_EQ(right(x.data(), count, y.data(), Length(y)), StatusOk);
      for (size_t i = 0; i < x.size(); ++i) {
        // Int64 holds every value of the four types, so unsigned elements stay non-negative and
        // one expression serves both the arithmetic and the logical shift.
        const Int64 value = x[i];
        const Int64 expected = count >= Width ? (value < 0 ? -1 : 0) : value >> count;
        ASSERT_EQ(y[i], T(expected)) << x[i] << " >> " << count;
      }
    }
  };
  check(vrksLShiftC_8u, vrksRShiftC_8u, UInt8{});
  check(vrksLShiftC_16u, vrksRShiftC_16u, UInt16{});
  check(vrksLShiftC_16s, vrksRShiftC_16s, Int16{});
  check(vrksLShiftC_32s, vrksRShiftC_32s, Int32{});
}

TEST(AbsoluteValue, SaturatesOnLongVectors) {
  const auto check = [](auto abs, auto type) {
    using T = decltype(type);
    const std::vector<T> x = Elements<T>();
    std::vector<T> y(x.size());
    ASSERT_EQ(abs(x.data(), y.data(), Length(y)), StatusOk);
    // Negated in Int64, where the lowest value has a counterpart: -32768 becomes 32768, which the
    // minimum brings to 32767.
    for (size_t i = 0; i < x.size(); ++i)
      ASSERT_EQ(y[i], T(std::min<Int64>(Highest<T>, x[i] < 0 ? -Int64{x[i]} : x[i]))) << x[i];
  };
  check(vrksAbs_16s, Int16{});
  check(vrksAbs_32s, Int32{});
}

TEST(Shifts, CheckPointersLengthThenCount) {
  UInt8 x = 1;
  EXPECT_EQ(vrksLShiftC_8u(&x, -1, &x, 1), StatusNegativeShift);
  EXPECT_EQ(vrksRShiftC_8u_I(-1, &x, 1), StatusNegativeShift);
  // The refused in-place shift must not have written to its operand.
  EXPECT_EQ(x, 1);
  // With two faults in one call, the null pointer is reported ahead of the negative count.
  EXPECT_EQ(vrksLShiftC_8u(nullptr, -1, &x, 1), StatusNullPointer);
  // A count of 20 is valid for 8-bit data, so only the length is at fault.
  EXPECT_EQ(vrksRShiftC_8u(&x, 20, &x, 0), StatusBadLength);
  // A null destination is reported ahead of the zero length.
  EXPECT_EQ(vrksLShiftC_8u(&x, 20, nullptr, 0), StatusNullPointer);
}

}  // namespace
}  // namespace vrks::test

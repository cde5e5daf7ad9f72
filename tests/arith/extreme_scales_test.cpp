/*
 * Runs the scaled arithmetic at extreme scale factors and checks that a result of 0 stays 0 while
 * a non-zero one saturates or vanishes. Small builders turn a function pointer and three elements
 * per operand into a ZeroCase: a closure from scale factor to results widened to Int64, with the
 * values expected at either extreme. The operands give a zero, a non-zero and a zero result and
 * contain no zero divisor, so the closures can demand StatusOk. The test gathers the cases in one
 * vector and hands it to ExpectZerosStayZero as its last step.
 */
#include "support/extreme_scales.h"

namespace vrks::test {
namespace {

/// v as an element: the real part of a complex one.
template <class T>
T Of(int v) {
  // The choice is made at compile time, so the braces with Part<T> are not instantiated for real
  // types, nor the cast from int for complex ones.
  if constexpr (IsComplex<T>) {
    return {Part<T>(v), 0};
  } else {
    return T(v);
  }
}

template <class T>
std::vector<T> Elements(std::initializer_list<int> values) {
  std::vector<T> out;
  for (int v : values) out.push_back(Of<T>(v));
  return out;
}

/// Operands whose results are 0 (from a zero operand), 1 and 0 (from non-zero ones where the operation allows).
enum class Op { Sum, Difference, Product, Square, Quotient };

// Returns the operands in the order of the functions' parameters. For differences and quotients
// the first vector is therefore the subtrahend or divisor, and the second is the one an in-place
// form overwrites.
template <class A, class B>
std::pair<std::vector<A>, std::vector<B>> Operands(Op op) {
  switch (op) {
    case Op::Sum: return {Elements<A>({0, 1, 0}), Elements<B>({0, 0, 0})};
    case Op::Difference: return {Elements<A>({0, 0, 1}), Elements<B>({0, 1, 1})};  // the second minus the first
    // The zeros come from one zero operand beside a non-zero one, on either side: 0 · 5 and 7 · 0.
    case Op::Product: return {Elements<A>({0, 1, 7}), Elements<B>({5, 1, 0})};
    // The packed products treat the last two elements as one complex number, so both operands must
    // hold (1, 0) there. The Product operands would give (1 + 7i) · 1 = 1 + 7i, whose last element
    // is not 0.
    case Op::Square: return {Elements<A>({0, 1, 0}), Elements<B>({0, 1, 0})};
    // The divisors 3, 1 and 5 are non-zero, so the quotients 0 / 3, 1 / 1 and 0 / 5 raise no
    // zero-divisor warning.
    case Op::Quotient: return {Elements<A>({3, 1, 5}), Elements<B>({0, 1, 0})};  // the second over the first
  }
  // Reached only by a value outside the enumerators, for which the function must still return
  // something.
  return {};
}

/// The saturated unit among zeros below the range, zeros above; `times` over for the rounding modes in turn.
template <class D>
ZeroCase Expecting(std::string name, std::function<std::vector<Int64>(int)> run, int times = 1) {
  std::vector<Int64> saturated, zeros;
  for (int t = 0; t < times; ++t) {
    // Going through Widened gives the expectations the same layout as the results. For a complex D
    // the limit is that of its part type, and the zero imaginary part of the unit is expected to
    // stay 0.
    for (Int64 x : Widened(Elements<D>({0, 1, 0}))) {
      saturated.push_back(x == 0 ? 0 : Int64(Highest<Part<D>>));
      zeros.push_back(0);
    }
  }
  return {std::move(name), std::move(run), saturated, zeros};
}

// A, B and D are deduced from the function pointer, so a table entry needs no more than a name, a
// function and an operation.
template <class A, class B, class D>
ZeroCase Two(std::string name, StatusCode (*f)(const A*, const B*, D*, int, int), Op op) {
  const auto operands = Operands<A, B>(op);
  // The closure owns copies of the operands, because it runs after this function and its local
  // pair are gone.
  return Expecting<D>(std::move(name), [f, a = operands.first, b = operands.second](int s) {
    // A fresh destination of zeros for each run also serves the AddProduct functions, which add to
    // what is there: 0 + 1 · 1 is still 1.
    std::vector<D> dst(3);
    EXPECT_EQ(f(a.data(), b.data(), dst.data(), 3, s), StatusOk);
    return Widened(dst);
  });
}

template <class A, class D>
ZeroCase TwoInPlace(std::string name, StatusCode (*f)(const A*, D*, int, int), Op op) {
  const auto operands = Operands<A, D>(op);
  return Expecting<D>(std::move(name), [f, a = operands.first, b = operands.second](int s) {
    // The call overwrites its second operand, so each run starts from a new copy; otherwise the
    // next scale factor would see the results of the last.
    std::vector<D> srcDst = b;
    EXPECT_EQ(f(a.data(), srcDst.data(), 3, s), StatusOk);
    return Widened(srcDst);
  });
}

/// Quotients in the rounding modes 0 to 2 in turn; divide(divisors, dividends, mode, s) gives those of one mode.
template <class T, class Divide>
ZeroCase InEveryMode(std::string name, Divide divide) {
  // The closure returns nine values for real T, three for each mode. The 3 passed to Expecting
  // below must match the number of modes in the loop, or the expected vectors differ in length
  // from the results.
  const auto operands = Operands<T, T>(Op::Quotient);
  return Expecting<T>(
      std::move(name),
      [divide, a = operands.first, b = operands.second](int s) {
        std::vector<Int64> out;
        for (int mode = 0; mode < 3; ++mode) {
          const std::vector<Int64> wide = Widened(divide(a, b, mode, s));
          out.insert(out.end(), wide.begin(), wide.end());
        }
        return out;
      },
      3);
}

// The two overloads of Rounded are told apart by the pointer type: six parameters with a separate
// destination here, five for the in-place form below.
template <class T>
ZeroCase Rounded(std::string name, StatusCode (*f)(const T*, const T*, T*, int, int, int)) {
  return InEveryMode<T>(std::move(name), [f](const std::vector<T>& a, const std::vector<T>& b, int mode, int s) {
    std::vector<T> dst(3);
    EXPECT_EQ(f(a.data(), b.data(), dst.data(), 3, mode, s), StatusOk);
    return dst;
  });
}

template <class T>
ZeroCase Rounded(std::string name, StatusCode (*f)(const T*, T*, int, int, int)) {
  // srcDst is taken by value, so InEveryMode can pass the same dividends again for the next mode.
  return InEveryMode<T>(std::move(name), [f](const std::vector<T>& a, std::vector<T> srcDst, int mode, int s) {
    EXPECT_EQ(f(a.data(), srcDst.data(), 3, mode, s), StatusOk);
    return srcDst;
  });
}

/// A constant: (src, val) with results 0, 1, 0; SubCRev takes val - src.
template <class T, class V, class D>
ZeroCase Constant(std::string name, StatusCode (*f)(const T*, V, D*, int, int), std::vector<T> src, V val) {
  // V is deduced both from the function and from val, so the two must agree exactly. That is why
  // callers write UInt8{1} or 1.0f: a plain 1 would be deduced as int and not compile.
  return Expecting<D>(std::move(name), [f, src, val](int s) {
    std::vector<D> dst(3);
    EXPECT_EQ(f(src.data(), val, dst.data(), 3, s), StatusOk);
    return Widened(dst);
  });
}

// The in-place functions take the constant first and the data second, the reverse of the form
// above, and have one type T for both.
template <class T>
ZeroCase ConstantInPlace(std::string name, StatusCode (*f)(T, T*, int, int), std::vector<T> src, T val) {
  return Expecting<T>(std::move(name), [f, src, val](int s) {
    std::vector<T> srcDst = src;
    EXPECT_EQ(f(val, srcDst.data(), 3, s), StatusOk);
    return Widened(srcDst);
  });
}

// The eight functions are passed by position, each form followed by its in-place partner. Add and
// Sub have the same signature, so the compiler would not notice if they were swapped.
template <class T>
std::vector<ZeroCase> ConstantForms(const std::string& type, auto add, auto addI, auto sub, auto subI, auto rev,
                                    auto revI, auto mul, auto mulI) {
  // The reversed subtraction takes one minus the element, so {1, 0, 1} gives 0, 1, 0. The other
  // forms take {0, 1, 0} with a constant that leaves it unchanged: 0 for sums and differences, 1
  // for products.
  const std::vector<T> unit = Elements<T>({0, 1, 0}), complement = Elements<T>({1, 0, 1});
  const T zero = Of<T>(0), one = Of<T>(1);
  return {Constant("AddC_" + type, add, unit, zero),
          ConstantInPlace("AddC_" + type + " in place", addI, unit, zero),
          Constant("SubC_" + type, sub, unit, zero),
          ConstantInPlace("SubC_" + type + " in place", subI, unit, zero),
          Constant("SubCRev_" + type, rev, complement, one),
          ConstantInPlace("SubCRev_" + type + " in place", revI, complement, one),
          Constant("MulC_" + type, mul, unit, one),
          ConstantInPlace("MulC_" + type + " in place", mulI, unit, one)};
}

TEST(ExtremeScaleFactors, ZeroResultsOfTheArithmeticStayZero) {
  using C16 = ComplexInt16;
  using C32 = ComplexInt32;
  std::vector<ZeroCase> cases = {
      Two("Add_8u_Sfs", vrksAdd_8u_Sfs, Op::Sum),
      Two("Sub_8u_Sfs", vrksSub_8u_Sfs, Op::Difference),
      Two("Mul_8u_Sfs", vrksMul_8u_Sfs, Op::Product),
      Two("Div_8u_Sfs", vrksDiv_8u_Sfs, Op::Quotient),
      TwoInPlace("Add_8u_ISfs", vrksAdd_8u_ISfs, Op::Sum),
      TwoInPlace("Sub_8u_ISfs", vrksSub_8u_ISfs, Op::Difference),
      TwoInPlace("Mul_8u_ISfs", vrksMul_8u_ISfs, Op::Product),
      TwoInPlace("Div_8u_ISfs", vrksDiv_8u_ISfs, Op::Quotient),
      Two("Add_16s_Sfs", vrksAdd_16s_Sfs, Op::Sum),
      Two("Sub_16s_Sfs", vrksSub_16s_Sfs, Op::Difference),
      Two("Mul_16s_Sfs", vrksMul_16s_Sfs, Op::Product),
      Two("MulPack_16s_Sfs", vrksMulPack_16s_Sfs, Op::Square),  // bin 0 real, then the pair (1, 0)·(1, 0)
      Two("MulPerm_16s_Sfs", vrksMulPerm_16s_Sfs, Op::Square),
      Two("AddProduct_16s_Sfs", vrksAddProduct_16s_Sfs, Op::Product),
      Two("Div_16s_Sfs", vrksDiv_16s_Sfs, Op::Quotient),
      TwoInPlace("MulPack_16s_ISfs", vrksMulPack_16s_ISfs, Op::Square),
      TwoInPlace("MulPerm_16s_ISfs", vrksMulPerm_16s_ISfs, Op::Square),
      TwoInPlace("Add_16s_ISfs", vrksAdd_16s_ISfs, Op::Sum),
      TwoInPlace("Sub_16s_ISfs", vrksSub_16s_ISfs, Op::Difference),
      TwoInPlace("Mul_16s_ISfs", vrksMul_16s_ISfs, Op::Product),
      TwoInPlace("Div_16s_ISfs", vrksDiv_16s_ISfs, Op::Quotient),
      Two("Add_16sc_Sfs", vrksAdd_16sc_Sfs, Op::Sum),
      Two("Sub_16sc_Sfs", vrksSub_16sc_Sfs, Op::Difference),
      Two("Mul_16sc_Sfs", vrksMul_16sc_Sfs, Op::Product),
      Two("Div_16sc_Sfs", vrksDiv_16sc_Sfs, Op::Quotient),
      TwoInPlace("Add_16sc_ISfs", vrksAdd_16sc_ISfs, Op::Sum),
      TwoInPlace("Sub_16sc_ISfs", vrksSub_16sc_ISfs, Op::Difference),
      TwoInPlace("Mul_16sc_ISfs", vrksMul_16sc_ISfs, Op::Product),
      TwoInPlace("Div_16sc_ISfs", vrksDiv_16sc_ISfs, Op::Quotient),
      Two("Add_16u_Sfs", vrksAdd_16u_Sfs, Op::Sum),
      Two("Sub_16u_Sfs", vrksSub_16u_Sfs, Op::Difference),
      Two("Mul_16u_Sfs", vrksMul_16u_Sfs, Op::Product),
      Two("Div_16u_Sfs", vrksDiv_16u_Sfs, Op::Quotient),
      TwoInPlace("Add_16u_ISfs", vrksAdd_16u_ISfs, Op::Sum),
      TwoInPlace("Sub_16u_ISfs", vrksSub_16u_ISfs, Op::Difference),
      TwoInPlace("Mul_16u_ISfs", vrksMul_16u_ISfs, Op::Product),
      TwoInPlace("Div_16u_ISfs", vrksDiv_16u_ISfs, Op::Quotient),
      Two("Add_32s_Sfs", vrksAdd_32s_Sfs, Op::Sum),
      Two("Sub_32s_Sfs", vrksSub_32s_Sfs, Op::Difference),
      Two("Mul_32s_Sfs", vrksMul_32s_Sfs, Op::Product),
      Two("Mul_Low_32s_Sfs", vrksMul_Low_32s_Sfs, Op::Product),
      Two("AddProduct_32s_Sfs", vrksAddProduct_32s_Sfs, Op::Product),
      Two("Div_32s_Sfs", vrksDiv_32s_Sfs, Op::Quotient),
      TwoInPlace("Add_32s_ISfs", vrksAdd_32s_ISfs, Op::Sum),
      TwoInPlace("Sub_32s_ISfs", vrksSub_32s_ISfs, Op::Difference),
      TwoInPlace("Mul_32s_ISfs", vrksMul_32s_ISfs, Op::Product),
      TwoInPlace("Div_32s_ISfs", vrksDiv_32s_ISfs, Op::Quotient),
      Two("Add_32sc_Sfs", vrksAdd_32sc_Sfs, Op::Sum),
      Two("Sub_32sc_Sfs", vrksSub_32sc_Sfs, Op::Difference),
      Two("Mul_32sc_Sfs", vrksMul_32sc_Sfs, Op::Product),
      TwoInPlace("Add_32sc_ISfs", vrksAdd_32sc_ISfs, Op::Sum),
      TwoInPlace("Sub_32sc_ISfs", vrksSub_32sc_ISfs, Op::Difference),
      TwoInPlace("Mul_32sc_ISfs", vrksMul_32sc_ISfs, Op::Product),
      Two("Add_64s_Sfs", vrksAdd_64s_Sfs, Op::Sum),
      Two("Mul_16s32s_Sfs", vrksMul_16s32s_Sfs, Op::Product),
      Two("AddProduct_16s32s_Sfs", vrksAddProduct_16s32s_Sfs, Op::Product),
      Two("Mul_16u16s_Sfs", vrksMul_16u16s_Sfs, Op::Product),
      Two("Mul_32s32sc_Sfs", vrksMul_32s32sc_Sfs, Op::Product),
      TwoInPlace("Mul_32s32sc_ISfs", vrksMul_32s32sc_ISfs, Op::Product),
      Two("Div_32s16s_Sfs", vrksDiv_32s16s_Sfs, Op::Quotient),
      Rounded("Div_Round_8u_Sfs", vrksDiv_Round_8u_Sfs),
      Rounded("Div_Round_16s_Sfs", vrksDiv_Round_16s_Sfs),
      Rounded("Div_Round_16u_Sfs", vrksDiv_Round_16u_Sfs),
      Rounded("Div_Round_8u_ISfs", vrksDiv_Round_8u_ISfs),
      Rounded("Div_Round_16s_ISfs", vrksDiv_Round_16s_ISfs),
      Rounded("Div_Round_16u_ISfs", vrksDiv_Round_16u_ISfs),
  };
  // Later families have types or signatures that the table above does not cover, so they are added
  // to the same vector.
  const auto append = [&cases](std::vector<ZeroCase> more) { cases.insert(cases.end(), more.begin(), more.end()); };
  append(ConstantForms<UInt8>("8u", vrksAddC_8u_Sfs, vrksAddC_8u_ISfs, vrksSubC_8u_Sfs, vrksSubC_8u_ISfs,
                              vrksSubCRev_8u_Sfs, vrksSubCRev_8u_ISfs, vrksMulC_8u_Sfs, vrksMulC_8u_ISfs));
  append(ConstantForms<Int16>("16s", vrksAddC_16s_Sfs, vrksAddC_16s_ISfs, vrksSubC_16s_Sfs, vrksSubC_16s_ISfs,
                              vrksSubCRev_16s_Sfs, vrksSubCRev_16s_ISfs, vrksMulC_16s_Sfs, vrksMulC_16s_ISfs));
  append(ConstantForms<C16>("16sc", vrksAddC_16sc_Sfs, vrksAddC_16sc_ISfs, vrksSubC_16sc_Sfs, vrksSubC_16sc_ISfs,
                            vrksSubCRev_16sc_Sfs, vrksSubCRev_16sc_ISfs, vrksMulC_16sc_Sfs, vrksMulC_16sc_ISfs));
  append(ConstantForms<UInt16>("16u", vrksAddC_16u_Sfs, vrksAddC_16u_ISfs, vrksSubC_16u_Sfs, vrksSubC_16u_ISfs,
                               vrksSubCRev_16u_Sfs, vrksSubCRev_16u_ISfs, vrksMulC_16u_Sfs, vrksMulC_16u_ISfs));
  append(ConstantForms<Int32>("32s", vrksAddC_32s_Sfs, vrksAddC_32s_ISfs, vrksSubC_32s_Sfs, vrksSubC_32s_ISfs,
                              vrksSubCRev_32s_Sfs, vrksSubCRev_32s_ISfs, vrksMulC_32s_Sfs, vrksMulC_32s_ISfs));
  append(ConstantForms<C32>("32sc", vrksAddC_32sc_Sfs, vrksAddC_32sc_ISfs, vrksSubC_32sc_Sfs, vrksSubC_32sc_ISfs,
                            vrksSubCRev_32sc_Sfs, vrksSubCRev_32sc_ISfs, vrksMulC_32sc_Sfs, vrksMulC_32sc_ISfs));
  const std::vector<UInt8> bytes = Elements<UInt8>({0, 1, 0});
  const std::vector<Int16> shorts = Elements<Int16>({0, 1, 0});
  const std::vector<C16> pairs = Elements<C16>({0, 1, 0});
  const std::vector<UInt16> words = Elements<UInt16>({0, 1, 0});
  // With a divisor of 3 the middle quotient is 1/3 rather than 1, which serves equally well: it is
  // non-zero, so it saturates at one extreme and rounds to 0 at the other.
  append({Constant("DivC_8u_Sfs", vrksDivC_8u_Sfs, bytes, UInt8{1}),
          ConstantInPlace("DivC_8u_ISfs", vrksDivC_8u_ISfs, bytes, UInt8{1}),
          Constant("DivC_16s_Sfs", vrksDivC_16s_Sfs, shorts, Int16{1}),
          ConstantInPlace("DivC_16s_ISfs", vrksDivC_16s_ISfs, shorts, Int16{1}),
          Constant("DivC_16sc_Sfs", vrksDivC_16sc_Sfs, pairs, C16{1, 0}),
          ConstantInPlace("DivC_16sc_ISfs", vrksDivC_16sc_ISfs, pairs, C16{1, 0}),
          Constant("DivC_16u_Sfs", vrksDivC_16u_Sfs, words, UInt16{3}),  // not the integer rule of a divisor of 1
          ConstantInPlace("DivC_16u_ISfs", vrksDivC_16u_ISfs, words, UInt16{3}),
          Constant("MulC_32f16s_Sfs", vrksMulC_32f16s_Sfs, Elements<Float32>({0, 1, 0}), 1.0f)});
  // The 64-bit forms with an unsigned count, and those with a rounding mode after the scale factor.
  const auto wide = [](auto f, auto val) {
    // These functions work in place on Int64 and take the count as unsigned, hence 3u. The results
    // already have the type that a ZeroCase compares, so they are returned without Widened.
    return [f, val](int s) {
      std::vector<Int64> srcDst = {0, 1, 0};
      EXPECT_EQ(f(val, srcDst.data(), 3u, s), StatusOk);
      return srcDst;
    };
  };
  const auto withMode = [](auto f, auto src) {
    return [f, src](int s) {
      std::vector<Int64> out;
      // Collects the three modes in turn, like InEveryMode, which does not fit here because the
      // mode follows the scale factor and the operand is a constant.
      for (int mode = 0; mode < 3; ++mode) {
        // Copying src gives dst the right type and length for both Int64 and UInt64.
        auto dst = src;
        EXPECT_EQ(f(src.data(), 0, dst.data(), 3u, s, mode), StatusOk);
        const std::vector<Int64> w = Widened(dst);
        out.insert(out.end(), w.begin(), w.end());
      }
      return out;
    };
  };
  const std::vector<Int64> unit = {0, 1, 0}, zeros(3, 0);
  // Repeats an expectation once for each of the three modes that withMode runs.
  const auto thrice = [](std::vector<Int64> x) {
    std::vector<Int64> out;
    for (int i = 0; i < 3; ++i) out.insert(out.end(), x.begin(), x.end());
    return out;
  };
  // The highest UInt64, 2^64 - 1, becomes -1 when converted to Int64, so that is the saturated
  // value to expect from the unsigned form.
  const Int64 max64 = Highest<Int64>, maxU64 = -1;  // UInt64's highest, widened
  // These entries fill a ZeroCase directly, in the order name, closure, saturated values, zeros,
  // because the builders above accept neither an unsigned count nor a trailing mode.
  append({{"MulC_64s_ISfs", wide(vrksMulC_64s_ISfs, Int64{1}), {0, max64, 0}, zeros},
          {"DivC_64s_ISfs", wide(vrksDivC_64s_ISfs, Int64{1}), {0, max64, 0}, zeros},
          {"MulC_64f64s_ISfs", wide(vrksMulC_64f64s_ISfs, 1.0), {0, max64, 0}, zeros},
          {"AddC_64s_Sfs", withMode(vrksAddC_64s_Sfs, std::vector<Int64>(unit)), thrice({0, max64, 0}), thrice(zeros)},
          {"AddC_64u_Sfs", withMode(vrksAddC_64u_Sfs, std::vector<UInt64>{0, 1, 0}), thrice({0, maxU64, 0}),
           thrice(zeros)}});
  ExpectZerosStayZero(cases);
}

}  // namespace
}  // namespace vrks::test

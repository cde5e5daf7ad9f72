#include "support/support.h"

namespace vrks::test {
namespace {

TEST(ComplexParts, SplitAndJoin) {
  const std::vector<ComplexFloat64> z = {{1, -1}, {2, -2}, {3, -3}, {4, -4}, {5, -5}};
  std::vector<Float64> re(5), im(5);
  ASSERT_EQ(vrksCplxToReal_64fc(z.data(), re.data(), im.data(), 5), StatusOk);
  EXPECT_EQ(re, (std::vector<Float64>{1, 2, 3, 4, 5}));
  EXPECT_EQ(im, (std::vector<Float64>{-1, -2, -3, -4, -5}));
  std::vector<Float64> part(5);
  ASSERT_EQ(vrksReal_64fc(z.data(), part.data(), 5), StatusOk);
  EXPECT_EQ(part, re);
  ASSERT_EQ(vrksImag_64fc(z.data(), part.data(), 5), StatusOk);
  EXPECT_EQ(part, im);
  std::vector<ComplexFloat64> joined(5);
  ASSERT_EQ(vrksRealToCplx_64f(re.data(), im.data(), joined.data(), 5), StatusOk);
  EXPECT_EQ(joined, z);

  const std::vector<Float32> x = {1, -2};
  std::vector<ComplexFloat32> w(2);
  ASSERT_EQ(vrksRealToCplx_32f(x.data(), nullptr, w.data(), 2), StatusOk);
  EXPECT_TRUE(SameBits(w, {{1, 0.0f}, {-2, 0.0f}}));
  ASSERT_EQ(vrksRealToCplx_32f(nullptr, x.data(), w.data(), 2), StatusOk);
  EXPECT_TRUE(SameBits(w, {{0.0f, 1}, {0.0f, -2}}));
  EXPECT_EQ(vrksRealToCplx_32f(nullptr, nullptr, w.data(), 2), StatusNullPointer);
  EXPECT_EQ(vrksRealToCplx_32f(nullptr, nullptr, w.data(), 0), StatusBadLength);
  EXPECT_EQ(vrksRealToCplx_32f(x.data(), x.data(), nullptr, 0), StatusNullPointer);

  const std::vector<ComplexInt16> s = {{1, 2}, {-32768, 32767}};
  std::vector<Int16> sre(2), sim(2);
  ASSERT_EQ(vrksCplxToReal_16sc(s.data(), sre.data(), sim.data(), 2), StatusOk);
  EXPECT_EQ(sre, (std::vector<Int16>{1, -32768}));
  EXPECT_EQ(sim, (std::vector<Int16>{2, 32767}));
  std::vector<Int16> spart(2);
  ASSERT_EQ(vrksReal_16sc(s.data(), spart.data(), 2), StatusOk);
  EXPECT_EQ(spart, sre);
  ASSERT_EQ(vrksImag_16sc(s.data(), spart.data(), 2), StatusOk);
  EXPECT_EQ(spart, sim);
  std::vector<ComplexInt16> sjoined(2);
  ASSERT_EQ(vrksRealToCplx_16s(sre.data(), sim.data(), sjoined.data(), 2), StatusOk);
  EXPECT_EQ(sjoined, s);
  const std::vector<ComplexFloat32> c = {{1.5f, -0.0f}, {NaN<Float32>, -3}};
  std::vector<Float32> cre(2), cim(2), cpart(2);
  ASSERT_EQ(vrksCplxToReal_32fc(c.data(), cre.data(), cim.data(), 2), StatusOk);
  EXPECT_TRUE(SameBits(cre, {1.5f, NaN<Float32>}));
  EXPECT_TRUE(SameBits(cim, {-0.0f, -3}));
  ASSERT_EQ(vrksReal_32fc(c.data(), cpart.data(), 2), StatusOk);
  EXPECT_TRUE(SameBits(cpart, cre));
  ASSERT_EQ(vrksImag_32fc(c.data(), cpart.data(), 2), StatusOk);
  EXPECT_TRUE(SameBits(cpart, cim));
  ExpectRefusesNulls(vrksCplxToReal_16sc, s.data(), sre.data(), sim.data(), 1);
  EXPECT_EQ(vrksReal_64fc(z.data(), nullptr, 0), StatusNullPointer);
  EXPECT_EQ(vrksImag_64fc(z.data(), part.data(), 0), StatusBadLength);
}

TEST(Conj, NegatesTheImaginaryPartWithSaturation) {
  std::vector<ComplexInt16> s = {{7, -32768}, {7, 32767}, {-32768, 5}}, t(3);
  ASSERT_EQ(vrksConj_16sc(s.data(), t.data(), 3), StatusOk);
  EXPECT_EQ(t, (std::vector<ComplexInt16>{{7, 32767}, {7, -32767}, {-32768, -5}}));
  ASSERT_EQ(vrksConj_16sc_I(s.data(), 3), StatusOk);
  EXPECT_EQ(s, t);

  std::vector<ComplexFloat32> f = Noise<ComplexFloat32>(37);
  f[0] = {1, 0.0f};
  std::vector<ComplexFloat32> expected = f;
  for (auto& z : expected) z.im = -z.im;
  ASSERT_EQ(vrksConj_32fc(f.data(), f.data(), 37), StatusOk);
  EXPECT_TRUE(SameBits(f, expected));
  ASSERT_EQ(vrksConj_32fc_I(f.data(), 37), StatusOk);
  ASSERT_EQ(vrksConj_32fc_I(f.data(), 37), StatusOk);
  EXPECT_TRUE(SameBits(f, expected));
  std::vector<ComplexFloat64> d = {{1, 2}}, e(1);
  ASSERT_EQ(vrksConj_64fc(d.data(), e.data(), 1), StatusOk);
  EXPECT_EQ(e[0], (ComplexFloat64{1, -2}));
  ASSERT_EQ(vrksConj_64fc_I(e.data(), 1), StatusOk);
  EXPECT_EQ(e, d);

  const std::vector<ComplexFloat32> c = {{1, 2}, {3, 4}, {5, 6}};
  std::vector<ComplexFloat32> flipped(3);
  ASSERT_EQ(vrksConjFlip_32fc(c.data(), flipped.data(), 3), StatusOk);
  EXPECT_EQ(flipped, (std::vector<ComplexFloat32>{{5, -6}, {3, -4}, {1, -2}}));
  std::vector<ComplexInt16> one(1);
  ASSERT_EQ(vrksConjFlip_16sc(t.data(), one.data(), 1), StatusOk);
  EXPECT_EQ(one[0], (ComplexInt16{7, -32767}));
  std::vector<ComplexFloat64> g(1);
  ASSERT_EQ(vrksConjFlip_64fc(d.data(), g.data(), 1), StatusOk);
  EXPECT_EQ(g[0], (ComplexFloat64{1, -2}));

  EXPECT_EQ(vrksConj_32fc(f.data(), f.data(), 0), StatusBadLength);
  EXPECT_EQ(vrksConj_32fc(nullptr, f.data(), 0), StatusNullPointer);
  EXPECT_EQ(vrksConj_64fc_I(nullptr, 1), StatusNullPointer);
  ExpectRefusesNulls(vrksConjFlip_32fc, c.data(), flipped.data(), 1);
}

template <class C>
using ExpandFunction = StatusCode (*)(const Part<C>*, C*, int);

template <class C>
std::vector<C> Expanded(ExpandFunction<C> expand, std::vector<Part<C>> src, int n) {
  std::vector<C> dst(n);
  EXPECT_EQ(expand(src.data(), dst.data(), n), StatusOk);
  return dst;
}

/// The in-place form on an array of n elements that starts with the layout.
template <class C>
std::vector<C> ExpandedInPlace(StatusCode (*expand)(C*, int), std::vector<Part<C>> src, int n) {
  std::vector<C> array(n, C{99, 99});
  std::copy(src.begin(), src.end(), AsParts(array.data()));
  EXPECT_EQ(expand(array.data(), n), StatusOk);
  return array;
}

TEST(ConjExpansion, ExpandsEachLayout) {
  using C = ComplexFloat32;
  const std::vector<C> four = {{1, 0}, {2, 3}, {4, 0}, {2, -3}};
  EXPECT_EQ(Expanded<C>(vrksConjCcs_32fc, {1, 5, 2, 3, 4, 6}, 4), (std::vector<C>{{1, 5}, {2, 3}, {4, 6}, {2, -3}}));
  EXPECT_EQ(ExpandedInPlace<C>(vrksConjCcs_32fc_I, {1, 5, 2, 3, 4, 6}, 4),
            (std::vector<C>{{1, 5}, {2, 3}, {4, 6}, {2, -3}}));
  EXPECT_EQ(Expanded<C>(vrksConjPack_32fc, {1, 2, 3, 4}, 4), four);
  EXPECT_EQ(ExpandedInPlace<C>(vrksConjPack_32fc_I, {1, 2, 3, 4}, 4), four);
  EXPECT_EQ(Expanded<C>(vrksConjPerm_32fc, {1, 4, 2, 3}, 4), four);
  EXPECT_EQ(ExpandedInPlace<C>(vrksConjPerm_32fc_I, {1, 4, 2, 3}, 4), four);

  using D = ComplexFloat64;
  const std::vector<D> five = {{1, 0}, {2, 3}, {4, 5}, {4, -5}, {2, -3}};
  EXPECT_EQ(Expanded<D>(vrksConjPack_64fc, {1, 2, 3, 4, 5}, 5), five);
  EXPECT_EQ(Expanded<D>(vrksConjPerm_64fc, {1, 2, 3, 4, 5}, 5), five);
  EXPECT_EQ(ExpandedInPlace<D>(vrksConjPerm_64fc_I, {1, 2, 3, 4, 5}, 5), five);
  EXPECT_EQ(ExpandedInPlace<D>(vrksConjPack_64fc_I, {1, 2, 3, 4, 5}, 5), five);
  EXPECT_EQ(Expanded<D>(vrksConjCcs_64fc, {1, 7, 2, 3, 4, 5}, 5),
            (std::vector<D>{{1, 7}, {2, 3}, {4, 5}, {4, -5}, {2, -3}}));
  EXPECT_EQ(ExpandedInPlace<D>(vrksConjCcs_64fc_I, {1, 7, 2, 3, 4, 5}, 5),
            (std::vector<D>{{1, 7}, {2, 3}, {4, 5}, {4, -5}, {2, -3}}));

  // The shortest lengths.
  EXPECT_EQ(Expanded<D>(vrksConjCcs_64fc, {1, 2}, 1), (std::vector<D>{{1, 2}}));
  EXPECT_EQ(Expanded<D>(vrksConjPack_64fc, {1}, 1), (std::vector<D>{{1, 0}}));
  EXPECT_EQ(Expanded<D>(vrksConjCcs_64fc, {1, 2, 3, 4}, 2), (std::vector<D>{{1, 2}, {3, 4}}));
  EXPECT_EQ(Expanded<D>(vrksConjPack_64fc, {1, 2}, 2), (std::vector<D>{{1, 0}, {2, 0}}));
  EXPECT_EQ(Expanded<D>(vrksConjPerm_64fc, {1, 2}, 2), (std::vector<D>{{1, 0}, {2, 0}}));

  using S = ComplexInt16;
  EXPECT_EQ(ExpandedInPlace<S>(vrksConjPerm_16sc_I, {1, 4, 2, -32768}, 4),
            (std::vector<S>{{1, 0}, {2, -32768}, {4, 0}, {2, 32767}}));
  EXPECT_EQ(Expanded<S>(vrksConjPack_16sc, {1, 2, -32768}, 3), (std::vector<S>{{1, 0}, {2, -32768}, {2, 32767}}));
  EXPECT_EQ(Expanded<S>(vrksConjCcs_16sc, {1, 0, 2, -32768}, 3), (std::vector<S>{{1, 0}, {2, -32768}, {2, 32767}}));
  EXPECT_EQ(ExpandedInPlace<S>(vrksConjPack_16sc_I, {1, 2, -32768}, 3),
            (std::vector<S>{{1, 0}, {2, -32768}, {2, 32767}}));
  EXPECT_EQ(ExpandedInPlace<S>(vrksConjCcs_16sc_I, {1, 0, 2, -32768}, 3),
            (std::vector<S>{{1, 0}, {2, -32768}, {2, 32767}}));
  EXPECT_EQ(Expanded<S>(vrksConjPerm_16sc, {1, 2, 3, 4, 5, 6}, 6),
            (std::vector<S>{{1, 0}, {3, 4}, {5, 6}, {2, 0}, {5, -6}, {3, -4}}));
  EXPECT_EQ(Expanded<C>(vrksConjPerm_32fc, {1, 2, 3}, 3), (std::vector<C>{{1, 0}, {2, 3}, {2, -3}}));
}

TEST(ConjExpansion, EqualPointersAreTheInPlaceForm) {
  for (const int n : {1, 2, 7, 8, 33}) {
    std::vector<ComplexFloat32> noise = Noise<ComplexFloat32>(n, n);
    std::vector<ComplexFloat32> a = noise, b = noise;
    ASSERT_EQ(vrksConjPack_32fc(AsParts(a.data()), a.data(), n), StatusOk);
    ASSERT_EQ(vrksConjPack_32fc_I(b.data(), n), StatusOk);
    EXPECT_TRUE(SameBits(a, b));
    a = b = noise;
    ASSERT_EQ(vrksConjPerm_32fc(AsParts(a.data()), a.data(), n), StatusOk);
    ASSERT_EQ(vrksConjPerm_32fc_I(b.data(), n), StatusOk);
    EXPECT_TRUE(SameBits(a, b));
    a = b = noise;
    ASSERT_EQ(vrksConjCcs_32fc(AsParts(a.data()), a.data(), n), StatusOk);
    ASSERT_EQ(vrksConjCcs_32fc_I(b.data(), n), StatusOk);
    EXPECT_TRUE(SameBits(a, b));
  }
  EXPECT_EQ(vrksConjPack_32fc(nullptr, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(vrksConjPerm_64fc_I(nullptr, 4), StatusNullPointer);
  ComplexFloat32 z{};
  EXPECT_EQ(vrksConjPack_32fc(&z.re, &z, 0), StatusBadLength);
  EXPECT_EQ(vrksConjCcs_32fc(nullptr, &z, 0), StatusNullPointer);
  EXPECT_EQ(vrksConjCcs_16sc_I(reinterpret_cast<ComplexInt16*>(&z), 0), StatusBadLength);
}

}  // namespace
}  // namespace vrks::test

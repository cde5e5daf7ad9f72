// Transforms of zeros at the extreme scale factors, for the FFT and DFT forms of every layout: each gives zeros.
#pragma once

#include "support/extreme_scales.h"

namespace vrks::test {

/// Room for any layout of a transform of n points: n + 2 elements.
template <class T>
std::vector<T> TransformZeros(int n) {
  return std::vector<T>(size_t(n) + 2, T{});
}

template <class T>
std::vector<Int64> WidenedZeros(int n) {
  return std::vector<Int64>((IsComplex<T> ? 2 : 1) * (size_t(n) + 2), 0);
}

/// f(src, dst, spec, scaleFactor, buffer) of zeros.
template <class S, class D, class Spec>
ZeroCase TransformOfZeros(std::string name, StatusCode (*f)(const S*, D*, const Spec*, int, UInt8*), const Spec* spec,
                          int n) {
  return {std::move(name),
          [f, spec, n](int s) {
            const std::vector<S> src = TransformZeros<S>(n);
            std::vector<D> dst = TransformZeros<D>(n);
            EXPECT_EQ(f(src.data(), dst.data(), spec, s, nullptr), StatusOk);
            return Widened(dst);
          },
          WidenedZeros<D>(n), WidenedZeros<D>(n)};
}

/// f(srcDst, spec, scaleFactor, buffer).
template <class T, class Spec>
ZeroCase TransformOfZeros(std::string name, StatusCode (*f)(T*, const Spec*, int, UInt8*), const Spec* spec, int n) {
  return {std::move(name),
          [f, spec, n](int s) {
            std::vector<T> srcDst = TransformZeros<T>(n);
            EXPECT_EQ(f(srcDst.data(), spec, s, nullptr), StatusOk);
            return Widened(srcDst);
          },
          WidenedZeros<T>(n), WidenedZeros<T>(n)};
}

/// f(srcRe, srcIm, dstRe, dstIm, spec, scaleFactor, buffer): both parts, one after the other.
template <class T, class Spec>
ZeroCase TransformOfZeros(std::string name, StatusCode (*f)(const T*, const T*, T*, T*, const Spec*, int, UInt8*),
                          const Spec* spec, int n) {
  return {std::move(name),
          [f, spec, n](int s) {
            const std::vector<T> re = TransformZeros<T>(n), im = TransformZeros<T>(n);
            std::vector<T> outRe = TransformZeros<T>(n), outIm = TransformZeros<T>(n);
            EXPECT_EQ(f(re.data(), im.data(), outRe.data(), outIm.data(), spec, s, nullptr), StatusOk);
            outRe.insert(outRe.end(), outIm.begin(), outIm.end());
            return Widened(outRe);
          },
          WidenedZeros<T>(2 * n + 2), WidenedZeros<T>(2 * n + 2)};
}

/// f(srcDstRe, srcDstIm, spec, scaleFactor, buffer).
template <class T, class Spec>
ZeroCase TransformOfZeros(std::string name, StatusCode (*f)(T*, T*, const Spec*, int, UInt8*), const Spec* spec,
                          int n) {
  return {std::move(name),
          [f, spec, n](int s) {
            std::vector<T> re = TransformZeros<T>(n), im = TransformZeros<T>(n);
            EXPECT_EQ(f(re.data(), im.data(), spec, s, nullptr), StatusOk);
            re.insert(re.end(), im.begin(), im.end());
            return Widened(re);
          },
          WidenedZeros<T>(2 * n + 2), WidenedZeros<T>(2 * n + 2)};
}

}  // namespace vrks::test

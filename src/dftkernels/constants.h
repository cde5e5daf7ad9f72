// The constants of the small transforms. They are written once, as Float64 literals, and used exactly as written:
// several lie a few units in the last place from the double nearest to the cosine or sine they stand for, and the
// kernels must give the same bits wherever they run, so none is ever computed. The single-precision kernels use each
// literal rounded to Float32, which is the float nearest to the exact value in every case.
#pragma once

#include <cstddef>

#include "vrks/types.h"

namespace vrks::dftconst {

/// cos(2πm/M) and −sin(2πm/M), the negated sine, for m = 1 .. (M − 1)/2, at index m − 1.
template <size_t M>
struct OddPrime;

template <>
struct OddPrime<3> {
  static constexpr Float64 cos[] = {-0.5};
  static constexpr Float64 negSin[] = {-0.8660254037844386};
};

template <>
struct OddPrime<5> {
  static constexpr Float64 cos[] = {0.30901699437494745, -0.8090169943749473};
  static constexpr Float64 negSin[] = {-0.9510565162951535, -0.5877852522924732};
};

template <>
struct OddPrime<7> {
  static constexpr Float64 cos[] = {0.6234898018587336, -0.22252093395631434, -0.900968867902419};
  static constexpr Float64 negSin[] = {-0.7818314824680298, -0.9749279121818236, -0.43388373911755823};
};

template <>
struct OddPrime<11> {
  static constexpr Float64 cos[] = {0.8412535328311812, 0.41541501300188644, -0.142314838273285, -0.654860733945285,
                                    -0.9594929736144974};
  static constexpr Float64 negSin[] = {-0.5406408174555976, -0.9096319953545183, -0.9898214418809328,
                                       -0.7557495743542583, -0.28173255684142967};
};

template <>
struct OddPrime<13> {
  static constexpr Float64 cos[] = {0.8854560256532099,   0.5680647467311559,  0.120536680255323,
                                    -0.35460488704253545, -0.7485107481711012, -0.970941817426052};
  static constexpr Float64 negSin[] = {-0.4647231720437685, -0.8229838658936564, -0.992708874098054,
                                       -0.9350162426854148, -0.6631226582407952, -0.23931566428755768};
};

/// cos(π/4), which the 8- and 16-point transforms use with either sign.
inline constexpr Float64 Sqrt1_2 = 0.7071067811865476;
/// √2: twice cos(π/4), the factor of the doubled odd parts of the real inverse transforms of 8 and 16 points.
inline constexpr Float64 Sqrt2 = 1.4142135623730951;
/// cos(π/8) and sin(π/8), for 16 points.
inline constexpr Float64 Cos1_8 = 0.9238795325112867;
inline constexpr Float64 Sin1_8 = 0.3826834323650898;

/// cos(2πm/9) and −sin(2πm/9) for m = 1, 2, 4, the twiddle factors of 9 points, at index m − 1 (index 2 unused).
inline constexpr Float64 Cos9[] = {0.766044443118978, 0.17364817766693036, 0, -0.9396926207859084};
inline constexpr Float64 NegSin9[] = {-0.6427876096865394, -0.984807753012208, 0, -0.3420201433256687};

}  // namespace vrks::dftconst

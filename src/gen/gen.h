// What this folder lends to the others: unchecked typed forms of the tone and the windows, with the results of the
// exports of the same names.
#pragma once

#include "vrks/types.h"

namespace vrks::gen {

/// vrksTone_Direct_64f after its checks: len >= 1, magn > 0, rFreq in [0, 0.5) and *phase in [0, 2π).
void Tone(Float64* dst, int len, Float64 magn, Float64 rFreq, Float64* phase);

// The windows on len >= 3 elements (BlackmanOpt: len >= 4). src may equal dst.
void WinBartlett(const Float64* src, Float64* dst, int len);
void WinHann(const Float64* src, Float64* dst, int len);
void WinHamming(const Float64* src, Float64* dst, int len);
void WinBlackman(const Float64* src, Float64* dst, int len, Float64 alpha);
void WinBlackmanOpt(const Float64* src, Float64* dst, int len);

}  // namespace vrks::gen

// The inner steps of a Viterbi decoder for 4D trellis-coded modulation. A 2D point lies on the lattice of odd
// multiples of 128; distances are squared distances divided by 16, held as unsigned 16-bit values.
#include <cstddef>

#include "common/checks.h"
#include "common/entry.h"
#include "vrks/stats.h"

namespace vrks {
namespace {

/// A 2D candidate: its distance and the tag that names it.
struct Candidate {
  UInt32 distance;
  UInt16 tag;
};

/// The nearer candidate; a tie goes to the higher tag.
Candidate Nearer(Candidate a, Candidate b) {
  if (a.distance != b.distance) return a.distance < b.distance ? a : b;
  return a.tag > b.tag ? a : b;
}

/// The squared distances / 16 from a coordinate at offset f above its lattice point to the points at -256, 0, 256
/// and 512 from that point.
struct AxisDistances {
  explicit AxisDistances(UInt32 f)
      : minus256((f + 256) * (f + 256) >> 4),
        zero(f * f >> 4),
        plus256((256 - f) * (256 - f) >> 4),
        plus512((512 - f) * (512 - f) >> 4) {}
  UInt32 minus256, zero, plus256, plus512;
};

StatusCode GetVarPoint(const ComplexInt16* received, ComplexInt16* base, ComplexInt16* variants, const UInt8* labels,
                       int numStates) {
  if (AnyNull(received, base, variants, labels)) return StatusNullPointer;
  const UInt32 x = UInt16(received->re), y = UInt16(received->im);
  const UInt32 fx = (x & 255) ^ 128, fy = (y & 255) ^ 128;
  const UInt32 bx = x - fx, by = y - fy;  // Wraps below 0, as the coordinates do.
  *base = {Int16(bx), Int16(by)};
  const UInt32 column = (((bx - 128) >> 8) + 2) & 3, row = (((by - 128) >> 8) + 2) & 3;
  const UInt8 labelMask = numStates == 16 ? 3 : 7;
  const auto put = [&](UInt32 dc, UInt32 dr, Candidate candidate) {
    const UInt32 label = labels[4 * ((row + dr) & 3) + ((column + dc) & 3)] & labelMask;
    variants[label] = {Int16(UInt16(candidate.distance)), Int16(candidate.tag)};
  };
  const AxisDistances dx(fx), dy(fy);
  put(0, 0, {dx.zero + dy.zero, 0});
  put(1, 0, {dx.plus256 + dy.zero, 1});
  put(1, 1, {dx.plus256 + dy.plus256, 2});
  put(0, 1, {dx.zero + dy.plus256, 3});
  if (numStates == 16) return StatusOk;
  // Each subset of the eight has a second nearest candidate among the points two steps away.
  put(0, 2, Nearer({dx.zero + dy.plus512, 4}, {dx.plus512 + dy.zero, 8}));
  put(1, 2, Nearer({dx.plus256 + dy.plus512, 5}, {dx.minus256 + dy.zero, 9}));
  put(0, 3, Nearer({dx.plus512 + dy.plus256, 6}, {dx.zero + dy.minus256, 10}));
  put(1, 3, Nearer({dx.minus256 + dy.plus256, 11}, {dx.plus256 + dy.minus256, 7}));
  return StatusOk;
}

/// The subsets (a, b) of the first and second 2D points that make up the 4D subsets.
struct Pair {
  int first, second;
};

StatusCode BuildSymblTable(const ComplexInt16* preDistances, ComplexInt16* symbols, int numStates, int mask) {
  if (AnyNull(preDistances, symbols)) return StatusNullPointer;
  // Larger masks would name entries beyond the 16 of the pre-distance table.
  if (mask < 0 || mask > (numStates == 32 ? 47 : 63)) return StatusBadArgument;
  const auto distance = [&](Pair pair) {
    return UInt32(UInt16(preDistances[pair.first].re)) + UInt16(preDistances[8 + pair.second].re);
  };
  const auto pairAt = [](int j) { return Pair{j >> 2, (j + (j >> 2)) & 3}; };
  const int count = numStates == 16 ? 8 : numStates == 32 ? 16 : 32;
  for (int i = 0; i < count; ++i) {
    Pair candidates[4];
    int n = 0;
    if (numStates == 16) {
      const Pair p = pairAt(i ^ mask);
      candidates[n++] = p;
      candidates[n++] = {(p.first + 2) & 3, (p.second + 2) & 3};
    } else if (numStates == 32) {
      const int j = (i ^ mask) + 2 * (i & 8);
      const Pair p = pairAt(j), q = pairAt(j ^ 8);
      candidates[n++] = q;
      candidates[n++] = {(q.first + 4) & 7, q.second + 4};
      candidates[n++] = p;
      candidates[n++] = {(p.first + 4) & 7, p.second + 4};
    } else {
      const Pair p = pairAt(i ^ mask);
      candidates[n++] = p;
      candidates[n++] = {(p.first + 4) & 7, p.second + 4};
    }
    Pair best = candidates[0];
    for (int c = 1; c < n; ++c) {
      if (distance(candidates[c]) < distance(best)) best = candidates[c];
    }
    const int code = (preDistances[best.first].im & 255) | (preDistances[8 + best.second].im & 255) << 8;
    symbols[i] = {Int16(code), Int16(UInt16(distance(best)))};
  }
  return StatusOk;
}

/// Add, compare, select: each state's metric extended along each branch, kept where strictly better.
StatusCode CalcStates(const UInt16* pathMetrics, const UInt8* nextStates, UInt16* newMetrics,
                      const ComplexInt16* symbols, UInt32* survivors, int numStates, int offset) {
  if (AnyNull(pathMetrics, nextStates, newMetrics, symbols, survivors)) return StatusNullPointer;
  const size_t branches = numStates == 16 ? 4 : numStates == 32 ? 8 : 16;
  for (size_t s = 0; numStates > 0 && s < size_t(numStates); ++s) {
    for (size_t k = 0; k < branches; ++k) {
      const size_t t = nextStates[branches * s + k];
      const ComplexInt16 symbol = symbols[(s & 1) + 2 * k];
      const UInt32 metric = UInt32(pathMetrics[s]) + UInt16(symbol.im);
      if (metric < newMetrics[t]) {
        newMetrics[t] = UInt16(metric);
        survivors[ptrdiff_t{offset} + ptrdiff_t(t)] = UInt32(s) << 16 | UInt16(symbol.re);
      }
    }
  }
  return StatusOk;
}

/// Renormalises by the smallest new metric and resets the new metrics for the next step.
StatusCode UpdatePathMetrics(UInt16* newMetrics, UInt16* min, UInt8* minIndex, UInt16* pathMetrics, int numStates) {
  if (AnyNull(newMetrics, min, minIndex, pathMetrics)) return StatusNullPointer;
  constexpr UInt16 Unreached = 65535;
  UInt16 least = Unreached;
  size_t best = 0;
  const size_t count = numStates > 0 ? size_t(numStates) : 0;
  for (size_t i = 0; i < count; ++i) {
    if (newMetrics[i] < least) {
      least = newMetrics[i];
      best = i;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    pathMetrics[i] = UInt16(newMetrics[i] - least);
    newMetrics[i] = Unreached;
  }
  *min = least;
  *minIndex = UInt8(best);
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksGetVarPointDV_16sc, GetVarPoint);
VRKS_ENTRY(vrksBuildSymblTableDV4D_16sc, BuildSymblTable);
VRKS_ENTRY(vrksCalcStatesDV_16sc, CalcStates);
VRKS_ENTRY(vrksUpdatePathMetricsDV_16u, UpdatePathMetrics);

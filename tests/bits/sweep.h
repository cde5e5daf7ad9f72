// The cliff sweep of bits_digest: the times it takes and the tables it prints. Each export is timed in several variants
// of one call (scale factors, kinds of data, counts) on the same seeded buffers, the variants interleaved in every
// round so that the load of the machine spreads over all of them, and the best round of each kept. A variant that
// costs more than `Cliff` times the export's own best variant, or its siblings', is printed as a markdown row.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace sweep {

/// More than this many times slower is a cliff; counts below 16 have the smaller `CountCliff`.
constexpr double Cliff = 3;
constexpr double CountCliff = 1.5;
constexpr int Rounds = 7;
/// Print every row, not only those with a cliff.
inline bool All = false;

/// Elements of one call, and calls in one round: filters and transforms, whose cost grows with two lengths, get fewer.
inline int Elements(bool plain) { return plain ? 1024 : 4096; }
constexpr int Calls = 16;
constexpr int SmallCalls = 2048;

/// The scale-factor regions: zero, positive, large enough that every result is 0, negative, and so negative that
/// every nonzero result saturates.
constexpr std::array<int, 8> Regions = {0, 1, 8, 100, -1, -8, -31, -100};
constexpr std::array<const char*, 5> RegimeNames = {"ordinary", "large", "tiny", "subnormal", "NaN, ±inf 1/64"};
constexpr int SmallCounts = 16;

struct Row {
  std::string name;
  std::vector<double> ns;
  /// Scale factors: the regions where an output came out constant, and the widest element of the call in bytes.
  std::vector<bool> constant = {};
  size_t bytes = 1;
};
inline std::vector<Row> Scaled, Regimes, Counts;

/// The best time per call of each variant: `batch(i, calls)` makes `calls` calls of variant i.
template <class Batch>
std::vector<double> BestPerCall(size_t variants, int calls, Batch batch) {
  std::vector<double> best(variants, 1e300);
  for (int round = 0; round < Rounds; ++round) {
    for (size_t i = 0; i < variants; ++i) {
      const auto start = std::chrono::steady_clock::now();
      batch(i, calls);
      const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
      best[i] = std::min(best[i], elapsed.count() / calls);
    }
  }
  return best;
}

/// The family of an export: its name with each run of element types replaced by their kinds, integer or float, so that
/// vrksAdd_16s_Sfs and vrksAdd_8u_Sfs are siblings, and vrksConvert_32s16s_Sfs and vrksConvert_64s32s_Sfs, but not
/// vrksConvert_16s32f_Sfs; complex forms stand apart from real ones.
inline std::string Family(const std::string& name) {
  // A call of a context case may carry the context's variant after a slash: vrksFIR_32f/MR.
  if (const size_t slash = name.find('/'); slash != std::string::npos)
    return Family(name.substr(0, slash)) + name.substr(slash);
  // The kinds of a run of <bits><u|s|f>[c] from `from` to the end of the token, or "" if the rest is no such run.
  const auto kinds = [](const std::string& token, size_t from, bool& complex) {
    std::string pattern;
    size_t i = from;
    while (i < token.size()) {
      const size_t digits = i;
      while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
      if (i == digits || i == token.size() || !std::strchr("usf", token[i])) return std::string();
      pattern += token[i] == 'f' ? 'f' : 'i';
      if (++i < token.size() && token[i] == 'c') ++i, complex = true;
    }
    return pattern;
  };
  std::string family;
  bool complex = false;
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find('_', start);
    if (end == std::string::npos) end = name.size();
    const std::string token = name.substr(start, end - start);
    std::string part = token;
    for (size_t i = 0; i < token.size(); ++i) {
      const bool digitStart =
          token[i] >= '0' && token[i] <= '9' && (i == 0 || token[i - 1] < '0' || token[i - 1] > '9');
      bool c = false;
      const std::string pattern = digitStart ? kinds(token, i, c) : std::string();
      if (!pattern.empty()) {
        part = token.substr(0, i) + "<" + pattern + ">";
        complex = complex || c;
        break;
      }
    }
    family += (family.empty() ? "" : "_") + part;
    start = end + 1;
  }
  return complex ? family + " (complex)" : family;
}

inline void Cell(double ns, bool flagged) {
  if (flagged) {
    std::printf(" **%.2f** |", ns);
  } else {
    std::printf(" %.2f |", ns);
  }
}

/// Scale factors: a region more than `Cliff` times the export's best region, or than the best sibling at that region
/// per byte of the widest element. A region whose output came out constant (every result 0, say) may take a short
/// cut: it is judged, but is nobody's best.
inline void PrintScaled() {
  std::map<std::string, std::vector<const Row*>> families;
  for (const Row& row : Scaled) families[Family(row.name)].push_back(&row);
  std::printf("\n### Scale-factor regions: ns per element, %d elements a call (filters and transforms %d)\n\n",
              Elements(false), Elements(true));
  std::printf(
      "In parentheses: an output came out constant. Sibling: the same family in other types, compared per byte "
      "of the widest element.\n\n| export |");
  for (const int region : Regions) std::printf(" %d |", region);
  std::printf(" × own best | × sibling | sibling |\n|---|");
  for (size_t r = 0; r < Regions.size(); ++r) std::printf("---:|");
  std::printf("---:|---:|---|\n");
  int flagged = 0;
  for (const Row& row : Scaled) {
    double own = 1e300, fallback = 1e300;
    for (size_t r = 0; r < row.ns.size(); ++r) {
      fallback = std::min(fallback, row.ns[r]);
      if (!row.constant[r]) own = std::min(own, row.ns[r]);
    }
    if (own == 1e300) own = fallback;
    double worstOwn = 0, worstSibling = 0;
    const Row* sibling = nullptr;
    std::vector<bool> cliff(row.ns.size());
    const auto perByte = [](const Row* of, size_t region) { return of->ns[region] / double(of->bytes); };
    for (size_t r = 0; r < row.ns.size(); ++r) {
      const Row* best = nullptr;
      for (const Row* other : families[Family(row.name)]) {
        if (other != &row && !other->constant[r] && (!best || perByte(other, r) < perByte(best, r))) best = other;
      }
      worstOwn = std::max(worstOwn, row.ns[r] / own);
      const double overSibling = best ? perByte(&row, r) / perByte(best, r) : 0;
      if (overSibling > worstSibling) worstSibling = overSibling, sibling = best;
      cliff[r] = row.ns[r] > Cliff * own || overSibling > Cliff;
    }
    const bool any = std::find(cliff.begin(), cliff.end(), true) != cliff.end();
    flagged += any;
    if (!any && !All) continue;
    std::printf("| `%s` |", row.name.c_str());
    for (size_t r = 0; r < row.ns.size(); ++r) {
      const char* mark = cliff[r] ? "**" : "";
      std::printf(row.constant[r] ? " %s(%.2f)%s |" : " %s%.2f%s |", mark, row.ns[r], mark);
    }
    if (sibling) {
      std::printf(" %.1f | %.1f | `%s` |\n", worstOwn, worstSibling, sibling->name.c_str());
    } else {
      std::printf(" %.1f | | |\n", worstOwn);
    }
  }
  std::printf("\n%d of %zu exports with a scale factor have a cliff.\n", flagged, Scaled.size());
}

/// Kinds of data: a kind more than `Cliff` times the ordinary time.
inline void PrintRegimes() {
  std::printf("\n### Kinds of floating-point data: ns per element, %d elements a call (filters and transforms %d)\n\n",
              Elements(false), Elements(true));
  std::printf("| export |");
  for (const char* regime : RegimeNames) std::printf(" %s |", regime);
  std::printf(" × ordinary |\n|---|");
  for (size_t r = 0; r < RegimeNames.size(); ++r) std::printf("---:|");
  std::printf("---:|\n");
  int flagged = 0;
  for (const Row& row : Regimes) {
    const double worst = *std::max_element(row.ns.begin() + 1, row.ns.end()) / row.ns[0];
    flagged += worst > Cliff;
    if (worst <= Cliff && !All) continue;
    std::printf("| `%s` |", row.name.c_str());
    for (size_t r = 0; r < row.ns.size(); ++r) Cell(row.ns[r], r > 0 && row.ns[r] > Cliff * row.ns[0]);
    std::printf(" %.1f |\n", worst);
  }
  std::printf("\n%d of %zu float exports have a cliff.\n", flagged, Regimes.size());
}

/// Small counts: a call of 1 to 15 elements that costs more than `CountCliff` times a call of 16.
inline void PrintCounts() {
  constexpr int shown[] = {1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16};
  std::printf("\n### Small counts: ns per call\n\n| export |");
  for (const int count : shown) std::printf(" %d |", count);
  std::printf(" worst count | × 16 |\n|---|");
  for (size_t i = 0; i < std::size(shown); ++i) std::printf("---:|");
  std::printf("---:|---:|\n");
  int flagged = 0;
  for (const Row& row : Counts) {
    const double at16 = row.ns[SmallCounts - 1];
    const auto worst = std::max_element(row.ns.begin(), row.ns.end() - 1);
    flagged += *worst > CountCliff * at16;
    if (*worst <= CountCliff * at16 && !All) continue;
    std::printf("| `%s` |", row.name.c_str());
    for (const int count : shown) {
      const double ns = row.ns[size_t(count - 1)];
      std::printf(count < SmallCounts && ns > CountCliff * at16 ? " **%.1f** |" : " %.1f |", ns);
    }
    std::printf(" %d | %.1f |\n", int(worst - row.ns.begin()) + 1, *worst / at16);
  }
  std::printf("\n%d of %zu float exports cost more per call below 16 elements.\n", flagged, Counts.size());
}

inline void Print() {
  std::printf(
      "Cliffs: a scale-factor region or a kind of data more than %g times slower than the best, a count below "
      "16 more than %g times a call of 16 (best of %d interleaved rounds).\n",
      Cliff, CountCliff, Rounds);
  PrintScaled();
  PrintRegimes();
  PrintCounts();
}

}  // namespace sweep

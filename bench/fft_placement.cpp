// Where the arrays lie, against the 16-bit FFT's speed: two builds of the library loaded in one process, each of the
// 16-bit kinds timed over a grid of placements of the source and the destination modulo 4096 and of the stack, the
// builds alternating. The same data is copied to the source at every placement, so that every call takes the same path,
// and the placements are visited in a random order, two halves of passes apart, so that a burst of load on the machine
// does not pass for a slow placement: a placement is slow only where both halves say so.
//
// usage: fft_placement <libvrks of build A> <libvrks of build B> [lowest order] [highest order] [data step]
//        [stack step] [passes] [--cells]
// Prints, for each kind and order, the best and worst time of each build over the grid (ns), the median over the
// placements of B's time over A's with its 10th and 90th percentiles, and the placements at which either build is more
// than 12 % above its best in both halves; --cells prints every placement instead.

#include <alloca.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fft16_kinds.h"

namespace {

using namespace fft16;

/// The time of `calls` calls with the stack `depth` bytes further down, ns.
[[gnu::noinline]] double Batch(const Bound& call, const Int16* src, Int16* dst, int calls, size_t depth) {
  auto* below = static_cast<volatile char*>(alloca(depth + 16));
  below[0] = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) {
    call(src, dst);
    asm volatile("" ::: "memory");
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

struct Cell {
  size_t src, dst, stack;
  double best[2][2];  // [half][build]
};

double Best(const Cell& cell, int build) { return std::min(cell.best[0][build], cell.best[1][build]); }

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[size_t(q * double(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: %s <build A> <build B> [lowest order] [highest order] [data step] [stack step] "
                 "[passes] [--cells]\n",
                 argv[0]);
    return 2;
  }
  void* libraries[2] = {dlopen(argv[1], RTLD_NOW | RTLD_LOCAL), dlopen(argv[2], RTLD_NOW | RTLD_LOCAL)};
  if (!libraries[0] || !libraries[1]) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const auto number = [&](int at, int otherwise) {
    return argc > at && argv[at][0] != '-' ? std::atoi(argv[at]) : otherwise;
  };
  const int lowest = number(3, 4), highest = std::min(number(4, 9), 9);
  const size_t dataStep = size_t(std::max(number(5, 512), 16)), stackStep = size_t(std::max(number(6, 256), 16));
  const int passes = std::max(number(7, 3), 1);
  const bool cells = std::string(argv[argc - 1]) == "--cells";

  // Room for split data of order 9 at any offset, and the same noise copied to each placement of the source.
  constexpr size_t Room = 4096 + 4 * ImaginaryAt * sizeof(Int16);
  auto* srcPage = static_cast<Int16*>(std::aligned_alloc(4096, Room));
  auto* dstPage = static_cast<Int16*>(std::aligned_alloc(4096, Room));
  std::vector<Int16> noise(2 * ImaginaryAt);
  std::mt19937_64 bits(1);
  for (Int16& v : noise) v = Int16(bits());

  std::printf("%-24s %5s | %-17s | %-17s | %-20s | slow placements (src, dst, stack)\n", "kind", "order",
              "A best-worst, ns", "B best-worst, ns", "B/A median (p10-p90)");
  for (const Kind& kind : Kinds) {
    for (int order = lowest; order <= highest; ++order) {
      const Bound builds[2] = {Bind(libraries[0], kind, order), Bind(libraries[1], kind, order)};
      const int calls = std::max(4, 20000 >> order);
      std::vector<Cell> grid;
      for (size_t src = 0; src < 4096; src += dataStep)
        for (size_t dst = 0; dst < 4096; dst += dataStep)
          for (size_t stack = 0; stack < 4096; stack += stackStep)
            grid.push_back({src, dst, stack, {{1e300, 1e300}, {1e300, 1e300}}});
      std::vector<size_t> visits(grid.size());
      for (size_t i = 0; i < visits.size(); ++i) visits[i] = i;
      for (int pass = 0; pass < 2 * passes; ++pass) {
        std::shuffle(visits.begin(), visits.end(), bits);
        for (const size_t i : visits) {
          Cell& cell = grid[i];
          auto* src = reinterpret_cast<Int16*>(reinterpret_cast<char*>(srcPage) + cell.src);
          auto* dst = reinterpret_cast<Int16*>(reinterpret_cast<char*>(dstPage) + cell.dst);
          std::memcpy(src, noise.data(), noise.size() * sizeof(Int16));
          for (int turn = 0; turn < 2; ++turn) {
            const int build = (pass + turn) % 2;
            double& best = cell.best[pass < passes ? 0 : 1][build];
            best = std::min(best, Batch(builds[build], src, dst, calls, cell.stack) / calls);
          }
        }
      }
      double lowestTime[2] = {1e300, 1e300}, highestTime[2] = {0, 0};
      std::vector<double> ratios;
      for (const Cell& cell : grid) {
        for (int build = 0; build < 2; ++build) {
          lowestTime[build] = std::min(lowestTime[build], Best(cell, build));
          highestTime[build] = std::max(highestTime[build], Best(cell, build));
        }
        ratios.push_back(Best(cell, 1) / Best(cell, 0));
        if (cells) {
          std::printf("%s %d src %zu dst %zu stack %zu A %.1f %.1f B %.1f %.1f\n", kind.name, order, cell.src, cell.dst,
                      cell.stack, cell.best[0][0], cell.best[1][0], cell.best[0][1], cell.best[1][1]);
        }
      }
      if (cells) continue;
      std::printf("%-24s %5d | %7.1f - %7.1f | %7.1f - %7.1f | %.3f (%.3f - %.3f) |", kind.name, order, lowestTime[0],
                  highestTime[0], lowestTime[1], highestTime[1], Quantile(ratios, 0.5), Quantile(ratios, 0.1),
                  Quantile(ratios, 0.9));
      int shown = 0;
      for (const Cell& cell : grid) {
        bool slow = false;
        for (int build = 0; build < 2; ++build) {
          slow |= cell.best[0][build] > 1.12 * lowestTime[build] && cell.best[1][build] > 1.12 * lowestTime[build];
        }
        if (slow && shown++ < 8) std::printf(" (%zu, %zu, %zu)", cell.src, cell.dst, cell.stack);
      }
      std::printf(shown > 8 ? " and %d more\n" : "\n", shown - 8);
      std::fflush(stdout);
    }
  }
}

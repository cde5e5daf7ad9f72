// The 16-bit FFT with other code run beside each call. A program calls a transform among other work, whose code takes
// its share of the processor's cache of decoded instructions; a transform whose code fills that cache alone runs
// slower there than in a benchmark loop. Here each call is followed by a block of executed no-ops, 0 to 64 windows of
// 64 bytes, and the time of the block alone is taken off. Builds are loaded at run time, as fft_placement does, and
// alternate within each cell.
//
// usage: fft_beside <libvrks of build A> [<libvrks of build B>] [lowest order] [highest order]
// Prints, for each kind and order, the best ns a call of each build with 0, 4, 16 and 32 windows beside it, then each
// build's ratios per point of order k to order k + 1 (2·t(k) / t(k + 1)) with 0 and with 32 windows.
//
//        fft_beside --calls <libvrks> <kind, 0 to 9 in the order of fft16::Kinds> <order> <calls>
// Only calls the transform, untimed, for a count of the instructions it runs (scripts/fft-instructions).

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fft16_kinds.h"

#if !defined(__x86_64__) && !defined(__i386__)
#error "the block of no-ops is x86 code"
#endif

// 64 windows of 64 bytes, each of sixteen 4-byte no-ops, on a page of their own, then a return.
#define VRKS_NOP4 ".byte 0x0f, 0x1f, 0x40, 0x00\n"
#define VRKS_NOP16 VRKS_NOP4 VRKS_NOP4 VRKS_NOP4 VRKS_NOP4
#define VRKS_WINDOW VRKS_NOP16 VRKS_NOP16 VRKS_NOP16 VRKS_NOP16
#define VRKS_WINDOWS8 VRKS_WINDOW VRKS_WINDOW VRKS_WINDOW VRKS_WINDOW VRKS_WINDOW VRKS_WINDOW VRKS_WINDOW VRKS_WINDOW
extern "C" void fft_beside_block();
asm(".pushsection .text.fft_beside, \"ax\", @progbits\n.p2align 12\n.globl fft_beside_block\nfft_beside_block:\n"    //
    VRKS_WINDOWS8 VRKS_WINDOWS8 VRKS_WINDOWS8 VRKS_WINDOWS8 VRKS_WINDOWS8 VRKS_WINDOWS8 VRKS_WINDOWS8 VRKS_WINDOWS8  //
    "ret\n.popsection\n");

namespace {

using namespace fft16;

constexpr int Windows[] = {0, 4, 16, 32};
constexpr int Columns = sizeof(Windows) / sizeof(Windows[0]);

using Block = void (*)();

/// The last `windows` windows of the block, or nothing.
Block Beside(int windows) {
  if (windows == 0) return nullptr;
  return reinterpret_cast<Block>(reinterpret_cast<const char*>(&fft_beside_block) + (64 - windows) * 64);
}

/// The time of `calls` calls, each followed by `block` where there is one, and of the transform where `call` is set.
[[gnu::noinline]] double Batch(const Bound* call, Block block, const Int16* src, Int16* dst, int calls) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) {
    if (call) (*call)(src, dst);
    if (block) block();
    asm volatile("" ::: "memory");
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / calls;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--calls") {
    void* library = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
    const int kind = std::atoi(argv[3]), order = std::atoi(argv[4]);
    if (!library || kind < 0 || kind >= int(std::size(Kinds)) || order < 0 || order > 9) return 2;
    const Bound call = Bind(library, Kinds[kind], order);
    std::vector<Int16> src(4 * ImaginaryAt), dst(4 * ImaginaryAt);
    std::mt19937_64 bits(1);
    for (size_t i = 0; i < 2 * ImaginaryAt; ++i) src[i] = Int16(bits());
    for (long i = std::atol(argv[5]); i > 0; --i) call(src.data(), dst.data());
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <build A> [<build B>] [lowest order] [highest order]\n", argv[0]);
    return 2;
  }
  const bool two =
      argc > 2 && !std::all_of(argv[2], argv[2] + std::strlen(argv[2]), [](char c) { return c >= '0' && c <= '9'; });
  const int builds = two ? 2 : 1, first = two ? 3 : 2;
  void* libraries[2] = {};
  for (int b = 0; b < builds; ++b) {
    libraries[b] = dlopen(argv[1 + b], RTLD_NOW | RTLD_LOCAL);
    if (!libraries[b]) {
      std::fprintf(stderr, "%s\n", dlerror());
      return 1;
    }
  }
  const int lowest = argc > first ? std::atoi(argv[first]) : 4;
  const int highest = std::min(argc > first + 1 ? std::atoi(argv[first + 1]) : 9, 9);

  auto* src = static_cast<Int16*>(std::aligned_alloc(64, 4 * ImaginaryAt * sizeof(Int16)));
  auto* dst = static_cast<Int16*>(std::aligned_alloc(64, 4 * ImaginaryAt * sizeof(Int16)));
  std::mt19937_64 bits(1);
  for (size_t i = 0; i < 2 * ImaginaryAt; ++i) src[i] = Int16(bits());

  std::printf("%-24s %5s |", "kind", "order");
  for (int b = 0; b < builds; ++b) {
    for (const int w : Windows) std::printf(" %c w%-2d  ", 'A' + b, w);
    std::printf("|");
  }
  std::printf("\n");
  for (const Kind& kind : Kinds) {
    std::vector<std::array<double, Columns>> times[2];
    for (int order = lowest; order <= highest; ++order) {
      Bound calls[2];
      for (int b = 0; b < builds; ++b) calls[b] = Bind(libraries[b], kind, order);
      const int count = std::max(16, 32768 >> order);
      double best[2][Columns], alone[Columns];
      std::fill(&best[0][0], &best[0][0] + 2 * Columns, 1e300);
      std::fill(alone, alone + Columns, 1e300);
      for (int round = 0; round < 200; ++round) {
        for (int c = 0; c < Columns; ++c) {
          alone[c] = std::min(alone[c], Batch(nullptr, Beside(Windows[c]), src, dst, count));
          for (int turn = 0; turn < builds; ++turn) {
            const int b = (round + turn) % builds;
            best[b][c] = std::min(best[b][c], Batch(&calls[b], Beside(Windows[c]), src, dst, count));
          }
        }
      }
      std::printf("%-24s %5d |", kind.name, order);
      for (int b = 0; b < builds; ++b) {
        times[b].push_back({});
        for (int c = 0; c < Columns; ++c) {
          times[b].back()[c] = best[b][c] - (Windows[c] ? alone[c] : 0);
          std::printf(" %7.1f", times[b].back()[c]);
        }
        std::printf(" |");
      }
      std::printf("\n");
      std::fflush(stdout);
    }
    for (int b = 0; b < builds; ++b) {
      std::printf("%-24s %c per point k:k+1, w0 / w32:", kind.name, 'A' + b);
      for (size_t k = 0; k + 1 < times[b].size(); ++k) {
        std::printf(" %d:%d %.2f/%.2f", lowest + int(k), lowest + int(k) + 1, 2 * times[b][k][0] / times[b][k + 1][0],
                    2 * times[b][k][Columns - 1] / times[b][k + 1][Columns - 1]);
      }
      std::printf("\n");
    }
  }
}

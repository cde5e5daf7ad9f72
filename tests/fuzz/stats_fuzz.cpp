// Statistics: sums, extremes, norms, counts and the trellis steps.
#include <array>

#include "fuzz/driver.h"

namespace {

vrks::fuzz::Row rows[] = {
#include "fuzz/stats_rows.inc"
};

using vrks::fuzz::Buffer;

/// The trellis steps, with buffers of the sizes that numStates gives (16, 32 or 64 states, or any other count,
/// which takes the largest layout) and next states that stay within the trellis, as a decoder's tables do.
void Trellis(vrks::fuzz::Input& in) {
  const int states = std::array{16, 32, 64, in.Length(100)}[in.Below(4)];
  const size_t n = size_t(states < 1 ? 1 : states);
  const size_t branches = states == 16 ? 4 : states == 32 ? 8 : 16;
  switch (in.Below(4)) {
    case 0: {
      Buffer<ComplexInt16> received(in, 1), base(in, 1), variants(in, states == 16 ? 4 : 8);
      Buffer<UInt8> labels(in, 16);
      vrksGetVarPointDV_16sc(received.Get(), base.Get(), variants.Get(), labels.Get(), states);
      return;
    }
    case 1: {
      Buffer<ComplexInt16> pre(in, 16), symbols(in, states == 16 ? 8 : states == 32 ? 16 : 32);
      vrksBuildSymblTableDV4D_16sc(pre.Get(), symbols.Get(), states, in.Value<int>());
      return;
    }
    case 2: {
      const int offset = int(in.Below(65));
      Buffer<UInt16> path(in, n), metrics(in, n);
      Buffer<UInt8> next(in, branches * n);
      for (size_t i = 0; i < branches * n; ++i) next.Get()[i] = UInt8(next.Get()[i] % n);
      Buffer<ComplexInt16> symbols(in, 2 * branches);
      Buffer<UInt32> survivors(in, size_t(offset) + n);
      vrksCalcStatesDV_16sc(path.Get(), next.Get(), metrics.Get(), symbols.Get(), survivors.Get(), states, offset);
      return;
    }
    default: {
      Buffer<UInt16> metrics(in, n), min(in, 1), path(in, n);
      Buffer<UInt8> index(in, 1);
      vrksUpdatePathMetricsDV_16u(metrics.Get(), min.Get(), index.Get(), path.Get(), states);
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vrks::fuzz::Report("stats", rows, std::size(rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  if (in.Below(16) == 0) {
    Trellis(in);
  } else {
    vrks::fuzz::Run(in, rows, std::size(rows));
  }
  return 0;
}

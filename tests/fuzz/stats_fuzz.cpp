// Statistics: sums, extremes, norms, counts and the trellis steps.
#include "fuzz/driver.h"

namespace {

vrks::fuzz::Row rows[] = {
#include "fuzz/stats_rows.inc"
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vrks::fuzz::Report("stats", rows, std::size(rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  vrks::fuzz::Run(in, rows, std::size(rows));
  return 0;
}

// The scaled element-wise forms of arithmetic and the elementary functions, with every scale factor and rounding mode.
#include "fuzz/driver.h"

namespace {

vrks::fuzz::Row rows[] = {
#include "fuzz/elementwise_rows.inc"
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vrks::fuzz::Report("elementwise", rows, std::size(rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  vrks::fuzz::Run(in, rows, std::size(rows));
  return 0;
}

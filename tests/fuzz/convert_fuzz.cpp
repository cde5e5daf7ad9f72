// Conversions, reorderings and sorts.
#include <string_view>

#include "fuzz/driver.h"

namespace {

vrks::fuzz::Row rows[] = {
#include "fuzz/convert_rows.inc"
};

}  // namespace

/// Where a buffer is not len elements: three bytes an element in the 24-bit forms, the source of a CCS expansion, the
/// byte buffer of a radix sort, which holds len elements of its type.
void SetLayouts() {
  for (auto& row : rows) {
    const std::string_view name = row.name;
    const auto multiply = [&](int index, int factor) { row.layout.factor[index] = factor; };
    if (name.starts_with("vrksConvert_24") || name.starts_with("vrksSwapBytes_24")) multiply(0, 3);
    if (name.starts_with("vrksSwapBytes_24u") && !name.ends_with("_I")) multiply(1, 3);
    if (name.starts_with("vrksConvert_") && name.find("24", 14) != std::string_view::npos) multiply(1, 3);
    // A half spectrum in CCS holds two values more than its length.
    if (name.starts_with("vrksConjCcs_") && !name.ends_with("_I")) row.layout.extra[0] = 2;
    if (name.starts_with("vrksSortRadixAscend_") || name.starts_with("vrksSortRadixDescend_")) {
      multiply(1, name.find("16") != std::string_view::npos   ? 2
                  : name.find("64") != std::string_view::npos ? 8
                  : name.find("32") != std::string_view::npos ? 4
                                                              : 1);
    }
  }
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLayouts();
  vrks::fuzz::Report("convert", rows, std::size(rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  vrks::fuzz::Run(in, rows, std::size(rows));
  return 0;
}

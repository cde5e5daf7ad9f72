#include "common/entry.h"
#include "platform/core.h"
#include "platform/loader.h"
#include "vrks/frame.h"

namespace vrks {

int LibraryEntryHook(void* /*module*/, unsigned reason, void* /*reserved*/) {
  // The core learns that the library is loaded; no code path depends on its answer.
  if (reason == ProcessAttach) vrkGetEnabledCpuFeatures();
  return 1;
}

namespace {

constexpr LibraryVersionRecord Version = {8, 2, 1, 44077, "zq", "vrkSP ZQ (zq)", "8.2.1 (r44077)", "Oct  9 2014"};

const LibraryVersionRecord* GetVersion() { return &Version; }

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksGetLibVersion, GetVersion);

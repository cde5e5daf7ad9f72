// Every call that allocates, with each of its allocations failing in turn: it reports StatusNoMemory, leaves no block
// behind and stores no pointer; once nothing fails it succeeds, and its release returns every block. A folder whose
// calls allocate adds its rows to the table.
#include <functional>
#include <string>

#include "support/support.h"

namespace vrks::test {
namespace {

struct AllocatingCall {
  std::string name;
  /// Makes the object at *made, or fails and leaves it alone.
  std::function<StatusCode(void** made)> make;
  /// Releases what `make` made; empty for a call that keeps nothing, such as one that takes a null work buffer.
  std::function<StatusCode(void* made)> release;
};

/// A row for an InitAlloc that takes a typed pointer to the context pointer, and the Free of that context.
template <class S, class... P>
AllocatingCall InitAlloc(std::string name, StatusCode(VRKS_CALL* initAlloc)(S**, P...),
                         StatusCode(VRKS_CALL* release)(S*), std::type_identity_t<P>... parameters) {
  return {std::move(name),
          [=](void** made) {
            S* state = static_cast<S*>(*made);
            const StatusCode status = initAlloc(&state, parameters...);
            *made = state;
            return status;
          },
          [=](void* made) { return release(static_cast<S*>(made)); }};
}

std::vector<AllocatingCall> Calls() {
  return {
      InitAlloc("vrksToneInitAllocQ15_16s", vrksToneInitAllocQ15_16s, vrksToneFree, 1000, 2000, 3000),
      InitAlloc("vrksTriangleInitAllocQ15_16s", vrksTriangleInitAllocQ15_16s, vrksTriangleFree, 1000, 2000, 3000, 0),
      InitAlloc("vrksRandUniformInitAlloc_8u", vrksRandUniformInitAlloc_8u, vrksRandUniformFree_8u, 0, 255, 1),
      InitAlloc("vrksRandUniformInitAlloc_16s", vrksRandUniformInitAlloc_16s, vrksRandUniformFree_16s, -9, 9, 1),
      InitAlloc("vrksRandUniformInitAlloc_32f", vrksRandUniformInitAlloc_32f, vrksRandUniformFree_32f, -1, 1, 1),
      InitAlloc("vrksRandGaussInitAlloc_8u", vrksRandGaussInitAlloc_8u, vrksRandGaussFree_8u, 128, 10, 1),
      InitAlloc("vrksRandGaussInitAlloc_16s", vrksRandGaussInitAlloc_16s, vrksRandGaussFree_16s, 0, 100, 1),
      InitAlloc("vrksRandGaussInitAlloc_32f", vrksRandGaussInitAlloc_32f, vrksRandGaussFree_32f, 0, 1, 1),
  };
}

TEST(EveryAllocatingCall, SurvivesEachFailedAllocation) {
  for (const AllocatingCall& call : Calls()) {
    SCOPED_TRACE(call.name);
    const int live = core.liveBlocks;
    int unchanged = 0;
    void* const untouched = &unchanged;
    void* made = nullptr;
    const int allocations = ExpectSurvivesFailedAllocations([&] {
      made = untouched;
      const StatusCode status = call.make(&made);
      if (status != StatusOk) {
        EXPECT_EQ(made, untouched) << "a pointer stored by a failed call";
      }
      return status;
    });
    EXPECT_GE(allocations, 1);
    if (call.release) {
      ASSERT_NE(made, untouched);
      EXPECT_EQ(call.release(made), StatusOk);
    }
    EXPECT_EQ(core.liveBlocks, live) << "blocks kept after the release";
  }
}

}  // namespace
}  // namespace vrks::test

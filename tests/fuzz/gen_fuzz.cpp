// Generators: tones, triangles, noise, test vectors and windows, directly and through their states. A state is built
// by Init in a buffer of exactly the queried size, at any address, or by InitAlloc, whose allocation may fail; then it
// serves a sequence of calls, some of them of another element type, and is released.
#include <span>
#include <tuple>

#include "fuzz/driver.h"

namespace vrks::fuzz {
namespace {

Row rows[] = {
#include "fuzz/gen_rows.inc"
};

template <class S>
using Step = void (*)(Input& in, S* state);

/// One call that continues the sequence of `state`; an error leaves the output as it was.
template <class T, class S, StatusCode(VRKS_CALL* generate)(T*, int, S*)>
void Generate(Input& in, S* state) {
  const int len = in.Length(300);
  Buffer<T> dst(in, size_t(len > 1 ? len : 1));
  const auto* bytes = reinterpret_cast<const unsigned char*>(dst.Get());
  const std::vector<unsigned char> before(bytes, bytes + dst.Count() * sizeof(T));
  const StatusCode status = generate(dst.Get(), len, state);
  if (status < 0 && std::memcmp(before.data(), bytes, before.size()) != 0) {
    Finding("a state's generator", "an error after output", status);
  }
}

/// The life of one state: built, used by a few steps, released. `releasesInitOnes` tells whether Free accepts a state
/// that Init built.
template <class S, class... P>
void Life(Input& in, const char* name, StatusCode(VRKS_CALL* getSize)(int*), StatusCode(VRKS_CALL* init)(S*, P...),
          StatusCode(VRKS_CALL* initAlloc)(S**, P...), StatusCode(VRKS_CALL* release)(S*), bool releasesInitOnes,
          std::type_identity_t<std::span<const Step<S>>> steps) {
  const std::tuple<P...> parameters{in.Value<P>()...};
  const int live = test::core.liveBlocks;
  const bool allocated = in.Below(2) == 0;
  std::unique_ptr<Buffer<UInt8>> block;
  S* state = nullptr;
  StatusCode status;
  if (allocated) {
    const bool failing = in.Below(4) == 0;
    if (failing) test::FailAllocation(1);
    alignas(8) static unsigned char elsewhere[8];
    state = reinterpret_cast<S*>(elsewhere);
    status = std::apply([&](P... p) { return initAlloc(&state, p...); }, parameters);
    test::core.failingRequest = 0;
    if (failing && status != StatusNoMemory && status >= 0) Finding(name, "a failed allocation not reported", status);
    if (status < 0) {
      if (state != reinterpret_cast<S*>(elsewhere)) Finding(name, "a pointer stored by a failed InitAlloc", status);
      if (test::core.liveBlocks != live) Finding(name, "a block left behind", status);
      return;
    }
  } else {
    int size = -1;
    if (getSize(&size) != StatusOk || size <= 0) Finding(name, "no size", size);
    block = std::make_unique<Buffer<UInt8>>(in, size_t(size));
    state = reinterpret_cast<S*>(block->Get());
    status = std::apply([&](P... p) { return init(state, p...); }, parameters);
    if (status < 0) return;
  }
  for (int call = 0; call < 6 && !in.Empty(); ++call) steps[in.Below(unsigned(steps.size()))](in, state);
  if (allocated || releasesInitOnes) {
    status = release(state);
    if (status != StatusOk) Finding(name, "a state not released", status);
  }
  if (test::core.liveBlocks != live) Finding(name, "a block left behind", test::core.liveBlocks - live);
}

constexpr Step<ToneStateQ15> toneSteps[] = {Generate<Int16, ToneStateQ15, vrksToneQ15_16s>};
constexpr Step<TriangleStateQ15> triangleSteps[] = {Generate<Int16, TriangleStateQ15, vrksTriangleQ15_16s>};
constexpr Step<RandUniformContext> uniformSteps[] = {Generate<UInt8, RandUniformContext, vrksRandUniform_8u>,
                                                     Generate<Int16, RandUniformContext, vrksRandUniform_16s>,
                                                     Generate<Float32, RandUniformContext, vrksRandUniform_32f>};
constexpr Step<RandGaussContext> gaussSteps[] = {Generate<UInt8, RandGaussContext, vrksRandGauss_8u>,
                                                 Generate<Int16, RandGaussContext, vrksRandGauss_16s>,
                                                 Generate<Float32, RandGaussContext, vrksRandGauss_32f>};

void States(Input& in) {
  switch (in.Below(8)) {
    case 0:
      return Life(in, "tone", vrksToneGetStateSizeQ15_16s, vrksToneInitQ15_16s, vrksToneInitAllocQ15_16s, vrksToneFree,
                  true, toneSteps);
    case 1:
      return Life(in, "triangle", vrksTriangleGetStateSizeQ15_16s, vrksTriangleInitQ15_16s,
                  vrksTriangleInitAllocQ15_16s, vrksTriangleFree, true, triangleSteps);
    case 2:
      return Life(in, "uniform 8u", vrksRandUniformGetSize_8u, vrksRandUniformInit_8u, vrksRandUniformInitAlloc_8u,
                  vrksRandUniformFree_8u, false, uniformSteps);
    case 3:
      return Life(in, "uniform 16s", vrksRandUniformGetSize_16s, vrksRandUniformInit_16s, vrksRandUniformInitAlloc_16s,
                  vrksRandUniformFree_16s, false, uniformSteps);
    case 4:
      return Life(in, "uniform 32f", vrksRandUniformGetSize_32f, vrksRandUniformInit_32f, vrksRandUniformInitAlloc_32f,
                  vrksRandUniformFree_32f, false, uniformSteps);
    case 5:
      return Life(in, "gauss 8u", vrksRandGaussGetSize_8u, vrksRandGaussInit_8u, vrksRandGaussInitAlloc_8u,
                  vrksRandGaussFree_8u, false, gaussSteps);
    case 6:
      return Life(in, "gauss 16s", vrksRandGaussGetSize_16s, vrksRandGaussInit_16s, vrksRandGaussInitAlloc_16s,
                  vrksRandGaussFree_16s, false, gaussSteps);
    default:
      return Life(in, "gauss 32f", vrksRandGaussGetSize_32f, vrksRandGaussInit_32f, vrksRandGaussInitAlloc_32f,
                  vrksRandGaussFree_32f, false, gaussSteps);
  }
}

}  // namespace
}  // namespace vrks::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vrks::fuzz::Report("gen", vrks::fuzz::rows, std::size(vrks::fuzz::rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  if (in.Below(2) == 0) {
    vrks::fuzz::States(in);
  } else {
    vrks::fuzz::Run(in, vrks::fuzz::rows, std::size(vrks::fuzz::rows));
  }
  return 0;
}

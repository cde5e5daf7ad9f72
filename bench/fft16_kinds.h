// The 16-bit FFT kinds, looked up by name in a build of the library loaded at run time, so that a timing program can
// hold two builds side by side in one process.
#pragma once

#include <dlfcn.h>
#include <vrks.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fft16 {

// Selects the signature to which Bound casts its untyped function pointer.
enum class Shape { Interleaved, Split, Real };

struct Kind {
  // Without the "vrks" prefix, which Bind adds before the lookup.
  const char* name;
  Shape shape;
  int flag;
  // Ending of the names of the size and allocation functions: "C_16sc" leads to
  // vrksFFTGetSize_C_16sc and vrksFFTInitAlloc_C_16sc.
  const char* context;
};

// The shape has to match the real signature of the named function, as the compiler cannot check a
// symbol found at run time. The position of a row matters too: fft_beside --calls selects a kind
// by its index here.
constexpr Kind Kinds[] = {
    {"FFTFwd_CToC_16sc_Sfs", Shape::Interleaved, NormForwardByN, "C_16sc"},
    {"FFTInv_CToC_16sc_Sfs", Shape::Interleaved, NormInverseByN, "C_16sc"},
    {"FFTFwd_CToC_16s_Sfs", Shape::Split, NormForwardByN, "C_16s"},
    {"FFTInv_CToC_16s_Sfs", Shape::Split, NormInverseByN, "C_16s"},
    {"FFTFwd_RToPerm_16s_Sfs", Shape::Real, NormForwardByN, "R_16s"},
    {"FFTFwd_RToPack_16s_Sfs", Shape::Real, NormForwardByN, "R_16s"},
    {"FFTFwd_RToCCS_16s_Sfs", Shape::Real, NormForwardByN, "R_16s"},
    {"FFTInv_PermToR_16s_Sfs", Shape::Real, NormInverseByN, "R_16s"},
    {"FFTInv_PackToR_16s_Sfs", Shape::Real, NormInverseByN, "R_16s"},
    {"FFTInv_CCSToR_16s_Sfs", Shape::Real, NormInverseByN, "R_16s"},
};

using GetSize = StatusCode (*)(int, int, int, int*, int*, int*);
using InitAlloc = StatusCode (*)(void**, int, int, int);
using InterleavedCall = StatusCode (*)(const ComplexInt16*, ComplexInt16*, const void*, int, UInt8*);
using SplitCall = StatusCode (*)(const Int16*, const Int16*, Int16*, Int16*, const void*, int, UInt8*);
using RealCall = StatusCode (*)(const Int16*, Int16*, const void*, int, UInt8*);

/// Where the imaginary parts of split data begin, after the real ones.
constexpr size_t ImaginaryAt = 512 + 64;

/// One kind of one order in one build, ready to call.
struct Bound {
  // Points into the loaded library, which has to stay open while the Bound is in use. Copies of a
  // Bound share the context and the buffer, so they must not run at the same time.
  void* function;
  void* context;
  UInt8* buffer;
  Shape shape;

  void operator()(const Int16* src, Int16* dst) const {
    switch (shape) {
      case Shape::Interleaved:
        reinterpret_cast<InterleavedCall>(function)(reinterpret_cast<const ComplexInt16*>(src),
                                                    reinterpret_cast<ComplexInt16*>(dst), context, 0, buffer);
        break;
      case Shape::Split:
        // With the imaginary parts at 576, real parts up to order 9 (512 values) do not reach
        // them. Source and destination then each need 576 + 512 = 1088 values.
        reinterpret_cast<SplitCall>(function)(src, src + ImaginaryAt, dst, dst + ImaginaryAt, context, 0, buffer);
        break;
      case Shape::Real: reinterpret_cast<RealCall>(function)(src, dst, context, 0, buffer); break;
    }
  }
};

// Ends the program when the name is absent, so callers need no null check.
inline void* Symbol(void* library, const std::string& name) {
  void* symbol = dlsym(library, name.c_str());
  if (!symbol) {
    std::fprintf(stderr, "no %s\n", name.c_str());
    std::exit(1);
  }
  return symbol;
}

inline Bound Bind(void* library, const Kind& kind, int order) {
  // This function, the allocator and the transform all come from the same library handle, so a
  // context is not passed to the code of another build.
  const auto getSize = reinterpret_cast<GetSize>(Symbol(library, std::string("vrksFFTGetSize_") + kind.context));
  const auto initAlloc = reinterpret_cast<InitAlloc>(Symbol(library, std::string("vrksFFTInitAlloc_") + kind.context));
  int spec, init, work;
  void* context = nullptr;
  if (getSize(order, kind.flag, 0, &spec, &init, &work) != StatusOk ||
      initAlloc(&context, order, kind.flag, 0) != StatusOk) {
    std::fprintf(stderr, "no context for %s of order %d\n", kind.name, order);
    std::exit(1);
  }
  // Rounds the size up to a multiple of the 64-byte alignment, as aligned_alloc asks: 100 bytes
  // become 163 / 64 * 64 = 128, and a work size of 0 becomes 64.
  auto* buffer = static_cast<UInt8*>(std::aligned_alloc(64, size_t(std::max(work, 1) + 63) / 64 * 64));
  return {Symbol(library, std::string("vrks") + kind.name), context, buffer, kind.shape};
}

}  // namespace fft16

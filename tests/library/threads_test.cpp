// Contexts that the transforms and filters only read are shared by threads: several threads run on one context at
// once, each on its own data with its own work buffer (or none, so that the call allocates one), and each gets the
// bits that the same calls give on one thread. Built with the thread sanitizer, this also shows any write that two
// calls make to the same memory.
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/support.h"

namespace vrks::test {
namespace {

constexpr int ThreadCount = 4;
constexpr int Rounds = 12;

/// What the calls of one thread gave: the first status that is not StatusOk, and the bytes of every result.
struct Outcome {
  StatusCode status = StatusOk;
  std::vector<unsigned char> bytes;

  void Check(StatusCode code) {
    if (status == StatusOk) status = code;
  }
  template <class T>
  void Keep(const std::vector<T>& values) {
    const auto* first = reinterpret_cast<const unsigned char*>(values.data());
    bytes.insert(bytes.end(), first, first + values.size() * sizeof(T));
  }
  bool operator==(const Outcome&) const = default;
};

/// The work buffer of one call: the thread's own for even threads, none for odd ones.
struct WorkBuffer {
  std::vector<UInt8> bytes;
  WorkBuffer(int size, int thread) : bytes(thread % 2 == 0 ? static_cast<size_t>(size) : 0) {}
  UInt8* Get() { return bytes.empty() ? nullptr : bytes.data(); }
};

/// Runs `work(thread)` for every thread number on this thread, then `Rounds` times on each of the threads at once, and
/// expects every round to give what the first run of its number gave.
template <class Work>
void ExpectSameOnEveryThread(const std::string& what, const Work& work) {
  std::vector<Outcome> expected;
  for (int t = 0; t < ThreadCount; ++t) {
    expected.push_back(work(t));
    ASSERT_EQ(expected.back().status, StatusOk) << what << ", thread " << t;
    ASSERT_FALSE(expected.back().bytes.empty());
  }
  ASSERT_NE(expected[0], expected[1]) << what << ": the threads' data should differ";
  std::vector<int> differing(ThreadCount, 0);
  std::atomic<int> waiting = ThreadCount;
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t) {
    threads.emplace_back([&, t] {
      // All start together, so that their calls overlap.
      for (--waiting; waiting > 0;) std::this_thread::yield();
      for (int round = 0; round < Rounds; ++round) differing[t] += work(t) != expected[t];
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < ThreadCount; ++t)
    EXPECT_EQ(differing[t], 0) << what << ": rounds of thread " << t << " that differ";
}

template <class T>
std::vector<T> Data(size_t count, int thread) {
  return Noise<T>(count, unsigned(100 + thread));
}

// The memory of a context that Init builds, the work bytes that GetSize reports, and the context's address.
template <class Context>
struct Built {
  std::vector<UInt8> memory;
  Context* context = nullptr;
  int workBytes = 0;
};

// ---- FFT

template <class Context>
struct FftKind;

#define VRKS_FFT_KIND(Kind, T, isSplit, Fwd, Inv)          \
  template <>                                              \
  struct FftKind<FFTContext_##Kind> {                      \
    using Data = T;                                        \
    static constexpr bool split = isSplit;                 \
    static constexpr auto getSize = vrksFFTGetSize_##Kind; \
    static constexpr auto init = vrksFFTInit_##Kind;       \
    static constexpr auto forward = Fwd;                   \
    static constexpr auto inverse = Inv;                   \
  }
VRKS_FFT_KIND(C_32fc, ComplexFloat32, false, vrksFFTFwd_CToC_32fc, vrksFFTInv_CToC_32fc);
VRKS_FFT_KIND(C_64fc, ComplexFloat64, false, vrksFFTFwd_CToC_64fc, vrksFFTInv_CToC_64fc);
VRKS_FFT_KIND(C_32f, Float32, true, vrksFFTFwd_CToC_32f, vrksFFTInv_CToC_32f);
VRKS_FFT_KIND(C_64f, Float64, true, vrksFFTFwd_CToC_64f, vrksFFTInv_CToC_64f);
VRKS_FFT_KIND(R_32f, Float32, false, vrksFFTFwd_RToCCS_32f, vrksFFTInv_CCSToR_32f);
VRKS_FFT_KIND(R_64f, Float64, false, vrksFFTFwd_RToCCS_64f, vrksFFTInv_CCSToR_64f);
#undef VRKS_FFT_KIND

template <class Context>
Built<Context> BuildFft(int order, int flag) {
  using K = FftKind<Context>;
  Built<Context> built;
  int specBytes = 0, initBytes = 0;
  EXPECT_EQ(K::getSize(order, flag, 0, &specBytes, &initBytes, &built.workBytes), StatusOk);
  built.memory.resize(static_cast<size_t>(specBytes));
  std::vector<UInt8> initBuffer(static_cast<size_t>(initBytes) + 1);
  EXPECT_EQ(K::init(&built.context, order, flag, 0, built.memory.data(), initBuffer.data()), StatusOk);
  return built;
}

// Orders across the switches of path: the short kernels, the tabled orders, the large ones, and the four-step orders
// that need a work buffer.
TEST(SharedContext, Fft) {
  const auto run = []<class Context>(Context*, int order, int flag) {
    using K = FftKind<Context>;
    using T = typename K::Data;
    const Built<Context> built = BuildFft<Context>(order, flag);
    const size_t n = size_t{1} << order;
    ExpectSameOnEveryThread("order " + std::to_string(order), [&](int thread) {
      Outcome outcome;
      WorkBuffer buffer(built.workBytes, thread);
      if constexpr (K::split) {
        const std::vector<T> re = Data<T>(n, thread), im = Data<T>(n, thread + ThreadCount);
        std::vector<T> spectrumRe(n), spectrumIm(n), backRe(n), backIm(n);
        outcome.Check(
            K::forward(re.data(), im.data(), spectrumRe.data(), spectrumIm.data(), built.context, buffer.Get()));
        outcome.Check(K::inverse(spectrumRe.data(), spectrumIm.data(), backRe.data(), backIm.data(), built.context,
                                 buffer.Get()));
        for (const auto* result : {&spectrumRe, &spectrumIm, &backRe, &backIm}) outcome.Keep(*result);
      } else {
        const std::vector<T> signal = Data<T>(n, thread);
        // A real spectrum in CCS holds N + 2 values.
        std::vector<T> spectrum(IsComplex<T> ? n : n + 2), back(n);
        outcome.Check(K::forward(signal.data(), spectrum.data(), built.context, buffer.Get()));
        outcome.Check(K::inverse(spectrum.data(), back.data(), built.context, buffer.Get()));
        outcome.Keep(spectrum);
        outcome.Keep(back);
      }
      return outcome;
    });
  };
  for (const int order : {3, 9, 12, 14}) {
    run(static_cast<FFTContext_C_32fc*>(nullptr), order, 4);
    run(static_cast<FFTContext_C_64fc*>(nullptr), order, 1);
    run(static_cast<FFTContext_C_32f*>(nullptr), order, 2);
    run(static_cast<FFTContext_C_64f*>(nullptr), order, 4);
  }
  for (const int order : {4, 6, 11, 15}) {
    run(static_cast<FFTContext_R_32f*>(nullptr), order, 4);
    run(static_cast<FFTContext_R_64f*>(nullptr), order, 1);
  }
}

// ---- DFT

template <class Context>
struct DftKind;

#define VRKS_DFT_KIND(Kind, T, isSplit, Fwd, Inv)          \
  template <>                                              \
  struct DftKind<DFTContext_##Kind> {                      \
    using Data = T;                                        \
    static constexpr bool split = isSplit;                 \
    static constexpr auto getSize = vrksDFTGetSize_##Kind; \
    static constexpr auto init = vrksDFTInit_##Kind;       \
    static constexpr auto forward = Fwd;                   \
    static constexpr auto inverse = Inv;                   \
  }
VRKS_DFT_KIND(C_32fc, ComplexFloat32, false, vrksDFTFwd_CToC_32fc, vrksDFTInv_CToC_32fc);
VRKS_DFT_KIND(C_64fc, ComplexFloat64, false, vrksDFTFwd_CToC_64fc, vrksDFTInv_CToC_64fc);
VRKS_DFT_KIND(C_32f, Float32, true, vrksDFTFwd_CToC_32f, vrksDFTInv_CToC_32f);
VRKS_DFT_KIND(C_64f, Float64, true, vrksDFTFwd_CToC_64f, vrksDFTInv_CToC_64f);
VRKS_DFT_KIND(R_32f, Float32, false, vrksDFTFwd_RToCCS_32f, vrksDFTInv_CCSToR_32f);
VRKS_DFT_KIND(R_64f, Float64, false, vrksDFTFwd_RToCCS_64f, vrksDFTInv_CCSToR_64f);
#undef VRKS_DFT_KIND

// Lengths of each way of computing: the straight-line kernels, the FFT, a direct prime, mixed radix, chirp-z; for
// real data also odd lengths and the half-length complex transform.
TEST(SharedContext, Dft) {
  const auto run = []<class Context>(Context*, int n, int flag) {
    using K = DftKind<Context>;
    using T = typename K::Data;
    Built<Context> built;
    int specBytes = 0, initBytes = 0;
    ASSERT_EQ(K::getSize(n, flag, 0, &specBytes, &initBytes, &built.workBytes), StatusOk);
    built.memory.resize(static_cast<size_t>(specBytes));
    built.context = reinterpret_cast<Context*>(built.memory.data());
    std::vector<UInt8> initBuffer(static_cast<size_t>(initBytes) + 1);
    ASSERT_EQ(K::init(n, flag, 0, built.context, initBuffer.data()), StatusOk);
    initBuffer.clear();
    const size_t length = static_cast<size_t>(n);
    ExpectSameOnEveryThread("length " + std::to_string(n), [&](int thread) {
      Outcome outcome;
      WorkBuffer buffer(built.workBytes, thread);
      if constexpr (K::split) {
        const std::vector<T> re = Data<T>(length, thread), im = Data<T>(length, thread + ThreadCount);
        std::vector<T> spectrumRe(length), spectrumIm(length), backRe(length), backIm(length);
        outcome.Check(
            K::forward(re.data(), im.data(), spectrumRe.data(), spectrumIm.data(), built.context, buffer.Get()));
        outcome.Check(K::inverse(spectrumRe.data(), spectrumIm.data(), backRe.data(), backIm.data(), built.context,
                                 buffer.Get()));
        for (const auto* result : {&spectrumRe, &spectrumIm, &backRe, &backIm}) outcome.Keep(*result);
      } else {
        const std::vector<T> signal = Data<T>(length, thread);
        std::vector<T> spectrum(IsComplex<T> ? length : length + 2), back(length);
        outcome.Check(K::forward(signal.data(), spectrum.data(), built.context, buffer.Get()));
        outcome.Check(K::inverse(spectrum.data(), back.data(), built.context, buffer.Get()));
        outcome.Keep(spectrum);
        outcome.Keep(back);
      }
      return outcome;
    });
  };
  for (const int n : {12, 31, 64, 360, 101, 6720, 4099}) {
    run(static_cast<DFTContext_C_32fc*>(nullptr), n, 4);
    run(static_cast<DFTContext_C_64fc*>(nullptr), n, 1);
    run(static_cast<DFTContext_C_32f*>(nullptr), n, 2);
    run(static_cast<DFTContext_C_64f*>(nullptr), n, 8);
  }
  for (const int n : {12, 45, 128, 202, 720, 8198}) {
    run(static_cast<DFTContext_R_32f*>(nullptr), n, 4);
    run(static_cast<DFTContext_R_64f*>(nullptr), n, 1);
  }
}

// ---- DCT

template <class P>
struct DctKind;

#define VRKS_DCT_KIND(T, Context, Suffix, Call, ...)                                      \
  template <>                                                                             \
  struct DctKind<T> {                                                                     \
    using Type = Context;                                                                 \
    static constexpr auto getSizeFwd = vrksDCTFwdGetSize_##Suffix;                        \
    static constexpr auto getSizeInv = vrksDCTInvGetSize_##Suffix;                        \
    static constexpr auto initFwd = vrksDCTFwdInit_##Suffix;                              \
    static constexpr auto initInv = vrksDCTInvInit_##Suffix;                              \
    static StatusCode Forward(const T* src, T* dst, const Context* spec, UInt8* buffer) { \
      return vrksDCTFwd_##Call(src, dst, spec, __VA_ARGS__ buffer);                       \
    }                                                                                     \
    static StatusCode Inverse(const T* src, T* dst, const Context* spec, UInt8* buffer) { \
      return vrksDCTInv_##Call(src, dst, spec, __VA_ARGS__ buffer);                       \
    }                                                                                     \
  }
VRKS_DCT_KIND(Float32, DCTContext, 32f, 32f);
VRKS_DCT_KIND(Float64, DCTContext, 64f, 64f);
// The 16-bit forms scale their results by 2^-3.
VRKS_DCT_KIND(Int16, DCTContext16s, 16s, 16s_Sfs, 3, );
#undef VRKS_DCT_KIND

template <class K, class GetSize, class Init>
Built<typename K::Type> BuildDct(GetSize getSize, Init init, int n) {
  Built<typename K::Type> built;
  int specBytes = 0, initBytes = 0;
  EXPECT_EQ(getSize(n, 0, &specBytes, &initBytes, &built.workBytes), StatusOk);
  built.memory.resize(static_cast<size_t>(specBytes));
  std::vector<UInt8> initBuffer(static_cast<size_t>(initBytes) + 1);
  EXPECT_EQ(init(&built.context, n, 0, built.memory.data(), initBuffer.data()), StatusOk);
  return built;
}

// Lengths of each way of computing: straight-line code, a real FFT, direct sums and chirp-z. A forward and an inverse
// context are shared.
TEST(SharedContext, Dct) {
  const auto run = []<class T>(T, int n) {
    using K = DctKind<T>;
    const auto forward = BuildDct<K>(K::getSizeFwd, K::initFwd, n);
    const auto inverse = BuildDct<K>(K::getSizeInv, K::initInv, n);
    ExpectSameOnEveryThread("length " + std::to_string(n), [&](int thread) {
      Outcome outcome;
      const std::vector<T> signal = Data<T>(static_cast<size_t>(n), thread);
      std::vector<T> spectrum(static_cast<size_t>(n)), back(static_cast<size_t>(n));
      WorkBuffer forwardBuffer(forward.workBytes, thread), inverseBuffer(inverse.workBytes, thread);
      outcome.Check(K::Forward(signal.data(), spectrum.data(), forward.context, forwardBuffer.Get()));
      outcome.Check(K::Inverse(spectrum.data(), back.data(), inverse.context, inverseBuffer.Get()));
      outcome.Keep(spectrum);
      outcome.Keep(back);
      return outcome;
    });
  };
  for (const int n : {8, 64, 50, 300, 2048, 1000}) {
    run(Float32(), n);
    run(Float64(), n);
    run(Int16(), n);
  }
}

// ---- FIR specification

template <class T>
struct FirKind;

#define VRKS_FIR_KIND(T, Taps, code, initSuffix, suffix)     \
  template <>                                                \
  struct FirKind<T> {                                        \
    using TapType = Taps;                                    \
    static constexpr int dataType = code;                    \
    static constexpr auto init = vrksFIRSRInit_##initSuffix; \
    static constexpr auto filter = vrksFIRSR_##suffix;       \
  }
VRKS_FIR_KIND(Float32, Float32, 13, 32f, 32f);
VRKS_FIR_KIND(ComplexFloat32, ComplexFloat32, 14, 32fc, 32fc);
VRKS_FIR_KIND(Float64, Float64, 19, 64f, 64f);
VRKS_FIR_KIND(ComplexFloat64, ComplexFloat64, 20, 64fc, 64fc);
// The 16-bit forms filter through a single-precision specification.
VRKS_FIR_KIND(Int16, Float32, 13, 32f, 16s);
VRKS_FIR_KIND(ComplexInt16, ComplexFloat32, 14, 32fc, 16sc);
#undef VRKS_FIR_KIND

// Each thread filters its own signal in two calls, carrying its own delay line from the first to the second.
TEST(SharedContext, FirSpecification) {
  const auto run = []<class T>(T, int tapsLen) {
    using K = FirKind<T>;
    const std::vector<typename K::TapType> taps = Data<typename K::TapType>(static_cast<size_t>(tapsLen), 99);
    int specBytes = 0, bufferBytes = 0;
    ASSERT_EQ(vrksFIRSRGetSize(tapsLen, K::dataType, &specBytes, &bufferBytes), StatusOk);
    std::vector<UInt8> spec(static_cast<size_t>(specBytes));
    ASSERT_EQ(K::init(taps.data(), tapsLen, 0, spec.data()), StatusOk);
    constexpr int length = 600, first = 250;
    ExpectSameOnEveryThread("taps " + std::to_string(tapsLen), [&](int thread) {
      Outcome outcome;
      const std::vector<T> signal = Data<T>(length, thread),
                           lineIn = Data<T>(static_cast<size_t>(tapsLen), thread + ThreadCount);
      std::vector<T> filtered(length), line(static_cast<size_t>(tapsLen)), lineOut(static_cast<size_t>(tapsLen));
      std::vector<UInt8> buffer(static_cast<size_t>(bufferBytes) + 1);
      outcome.Check(
          K::filter(signal.data(), filtered.data(), first, spec.data(), lineIn.data(), line.data(), buffer.data()));
      outcome.Check(K::filter(signal.data() + first, filtered.data() + first, length - first, spec.data(), line.data(),
                              lineOut.data(), buffer.data()));
      outcome.Keep(filtered);
      outcome.Keep(lineOut);
      return outcome;
    });
  };
  for (const int tapsLen : {1, 7, 64, 257}) {
    run(Float32(), tapsLen);
    run(ComplexFloat32(), tapsLen);
    run(Float64(), tapsLen);
    run(ComplexFloat64(), tapsLen);
    run(Int16(), tapsLen);
    run(ComplexInt16(), tapsLen);
  }
}

}  // namespace
}  // namespace vrks::test

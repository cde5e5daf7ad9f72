// Convolution, correlation, sampling, resampling and median filtering. Every argument is drawn from its parameter's
// name; an operation with a work buffer first asks its query for the size, with the same arguments, and gets
// exactly that many bytes; the resamplers live through size, Init, calls and filter exchange, their sources holding
// exactly the samples around each output time that they may read.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>

#include "fuzz/calls.h"

namespace vrks::fuzz {
namespace {

/// A length of data that the call reads or writes whole: small, or one that must be refused.
long long DataLength(Input& in) {
  switch (15 - in.Below(16)) {  // a spent input draws the last case
    case 0: return 0;
    case 1: return -1;
    case 2: return INT_MIN;
    case 3: return 1 + (long long)in.Below(in.Below(8) == 0 ? 1500 : 300);
    default: return 1 + (long long)in.Below(40);
  }
}

/// A length that is only counted (a query, or a length of outputs that may have no products): any value.
long long AnyLength(Input& in) {
  switch (15 - in.Below(16)) {  // a spent input draws the last case
    case 0: return INT_MAX;
    case 1: return 1 << 27;
    case 2: return INT_MAX - 3;
    case 3: return 1 << 30;
    default: return DataLength(in);
  }
}

long long Lag(Input& in) {
  switch (7 - in.Below(8)) {  // a spent input draws the last case
    case 0: return INT_MIN;
    case 1: return INT_MAX;
    case 2: return in.Value<int>();
    default: return int(in.Below(120)) - 60;
  }
}

struct Env : Common {
  std::unique_ptr<Buffer<Float32>> source;  // a resampler's source, with its margins
  long long sourceBefore = 0;
  long long outputs = 0;  // what a resampler call will write
  int filterLen = 0, height = 0;
  unsigned phaseSelector = 0;
  std::vector<std::pair<std::string, double>> reals;
  std::unique_ptr<Buffer<Float32>> shifted;  // x of the windowed convolution

  bool Queried() const {
    return !keep && (current.find("GetSize") != std::string_view::npos ||
                     current.find("GetBufferSize") != std::string_view::npos);
  }
  bool Resampler() const { return current.find("Resample") != std::string_view::npos; }
  bool Process() const {
    return current.starts_with("vrksResamplePolyphase_") || current.starts_with("vrksResamplePolyphaseFixed_");
  }

  void Begin(const Call<Env>& call, Input& in) {
    current = call.Name();
    phaseSelector = in.Raw<uint16_t>();
    if (!call.takes && !call.builds && !keep) {
      fixed.clear();
      reals.clear();
    }
    source.reset();
    outputs = 0;
  }
  bool keep = false;  // a query for the operation after it, which shares its values

  static bool Early(std::string_view) { return true; }

  long long Int(std::string_view name, Input& in) {
    if (name == "src1Len" || name == "src2Len" || name == "srcLen" || name == "len1" || name == "len2") {
      return Fixed(name, [&] { return Queried() && in.Below(2) == 0 ? AnyLength(in) : DataLength(in); });
    }
    if (name == "dstLen") return Fixed(name, [&] { return DataLength(in); });
    if (name == "lowLag" || name == "bias") return Fixed(name, [&] { return Lag(in); });
    if (name == "len") {
      if (Process()) {
        Set("srcLen", DataLength(in));
        Prepare(in);
        return *Known("srcLen");
      }
      // The fixed resampler's filter length, or the length of a median or window sum.
      return Fixed(name,
                   [&] { return Resampler() ? 1 + (long long)in.Below(in.Below(8) == 0 ? 200 : 24) : DataLength(in); });
    }
    if (name == "algType") {
      return Fixed(name, [&] {
        return in.Below(6) == 0 ? in.Value<int>() : (long long)in.Below(3) | (long long)in.Below(4) << 8;
      });
    }
    if (name == "dataType")
      return Fixed(name, [&] { return std::array{13, 14, 19, 20, 13, in.Value<int>()}[in.Below(6)]; });
    if (name == "scaleFactor") return in.Below(3) == 0 ? in.Value<int>() : int(in.Below(64)) - 32;
    if (name == "factor") {
      // srcLen times the factor must fit the output unless it is refused.
      const long long n = std::clamp<long long>(Known("srcLen").value_or(1), 1, 4096);
      const unsigned how = 11 - in.Below(12);
      return Set(name, how == 0   ? 0
                       : how == 1 ? -1
                       : how == 2 ? INT_MIN
                       : how == 3 ? INT_MAX / n + 1
                                  : 1 + (long long)in.Below(9));
    }
    if (name == "maskSize") return Set(name, in.Below(8) == 7 ? int(in.Below(3)) - 1 : 1 + (long long)in.Below(40));
    if (name == "mask") return in.Below(8) == 0 ? in.Value<int>() : 1 + (long long)in.Below(40);
    if (name == "nStep") return Fixed(name, [&] { return in.Below(8) == 7 ? Lag(in) : 1 + (long long)in.Below(64); });
    if (name == "hint") return Fixed(name, [&] { return in.Below(8) == 7 ? in.Value<int>() : in.Below(3); });
    if (name == "inRate" || name == "outRate") {
      return Fixed(name, [&] {
        switch (in.Below(10)) {
          case 6: return (long long)in.Value<int>();
          case 7: return 40000LL;
          case 8: return 44100LL;
          case 9: return 48000LL;
          default: return 1 + (long long)in.Below(12);
        }
      });
    }
    // The filter calls read height rows at the step, so a larger step would only ask for a larger buffer.
    if (name == "step") {
      return Set(name,
                 in.Below(8) == 7 ? std::min<long long>(Lag(in), 1024) : filterLen + 4 + (long long)in.Below(3) - 1);
    }
    if (name == "height") {
      return Set(name, in.Below(8) == 7 ? Lag(in) : 1 + (long long)in.Below(unsigned(std::max(height, 1))));
    }
    return in.Value<int>();
  }

  template <class F>
  double FixedReal(std::string_view name, F draw) {
    for (const auto& [key, value] : reals) {
      if (key == name) return value;
    }
    const double value = draw();
    reals.emplace_back(std::string(name), value);
    return value;
  }

  std::optional<double> Real(std::string_view name, Input& in) {
    // A spent input draws zeros, which give the usual values here.
    const auto edge = [&](double usual) {
      switch (in.Below(12)) {
        case 7: return std::nan("");
        case 8: return HUGE_VAL;
        case 9: return 0.0;
        case 10: return -1.0;
        case 11: return in.Value<double>();
        default: return usual;
      }
    };
    if (name == "window") {
      return FixedReal(name, [&] { return in.Below(12) == 11 ? 4e8 : edge(2 + in.Below(32) / 2.0); });
    }
    if (name == "rollf") return FixedReal(name, [&] { return edge(0.95 - in.Below(50) / 100.0); });
    if (name == "alpha") {
      return FixedReal(name, [&] {
        return in.Below(12) == 11 ? std::array{700.0, 800.0}[in.Below(2)] : edge(1 + in.Below(20));
      });
    }
    if (name == "factor") return rate;
    return std::nullopt;
  }

  double rate = 1, time = 0;  // the factor and start time of the current resampler call

  /// Draws the factor and the start time of a resampler call, before its buffers.
  void Prepare(Input& in) {
    // Not below 0.05 when it is accepted: a smaller one stretches the filter over more source than any block has.
    rate = in.Below(10) == 9 ? std::array{0.0, -1.0, 1e30, std::nan(""), HUGE_VAL}[in.Below(5)]
                             : 0.05 + in.Below(160) / 40.0;
    const long long len = std::max<long long>(1, Known("srcLen").value_or(1));
    switch (in.Below(12)) {
      case 8: time = std::nan(""); break;
      case 9: time = 3e9; break;
      case 10: time = -3e9; break;
      case 11: time = in.Value<double>(); break;
      default: time = double(in.Below(unsigned(2 * len))) / 2 - double(in.Below(4)) + in.Below(8) / 8.0;
    }
    ResamplerSource(time, in);
  }

  /// The source of a resampler call, with the samples before and after it that the outputs may read, and the
  /// number of outputs. Returns the time to start at.
  void ResamplerSource(double t0, Input& in) {
    const long long len = std::max<long long>(1, Known("srcLen").value_or(1));
    long long lo = 0, hi = len;  // [lo, hi) relative to pSrc
    outputs = 0;
    if (current.starts_with("vrksResamplePolyphase_")) {
      const double factor = rate, window = FixedReal("window", [] { return 0.0; });
      const double nStep = double(Known("nStep").value_or(1));
      const double end = double(len) + std::trunc(t0), step = 1 / factor;
      if (factor > 0 && t0 >= -2147483648.0 && t0 < 2147483648.0 && t0 + step > t0 && end + step > end &&
          (end - t0) * factor <= 2147483647.0 && nStep > 0) {
        const double taps = std::trunc(window * nStep / 2) + 1;
        const long long k = (long long)std::ceil(taps / (std::min(factor, 1.0) * nStep));
        double t = t0, last = t0;
        for (; t < end; t += step) ++outputs, last = t;
        if (outputs > 0) {
          lo = std::min<long long>(lo, (long long)std::floor(t0) - k + 1);
          hi = std::max<long long>(hi, (long long)std::floor(last) + k + 1);
        }
      }
    } else if (filterLen > 0) {
      const long long inRate = Known("inRate").value_or(1), outRate = Known("outRate").value_or(1);
      if (inRate > 0 && outRate > 0 && t0 >= -2147483648.0 && t0 < 2147483648.0) {
        const long long g = std::gcd(inRate, outRate), up = outRate / g, down = inRate / g;
        const long long n = (long long)std::trunc(t0), j = (long long)std::floor((t0 - double(n)) * double(up) + 0.5);
        const long long pos = n * up + j, end = (len + n) * up;
        outputs = pos < end ? (end - pos + down - 1) / down : 0;
        const auto floorDiv = [](long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
        if (outputs > 0) {
          const long long half = filterLen / 2;
          lo = std::min(lo, floorDiv(pos, up) - half);
          hi = std::max(hi, floorDiv(pos + (outputs - 1) * down, up) + half + 1);
        }
      }
    }
    if (hi - lo > (1 << 22) || outputs > (1 << 22)) {
      // Too many outputs for one input's time: the call gets a NaN time, which it refuses before reading.
      outputs = 0;
      lo = 0, hi = len;
      time = std::nan("");
    }
    // Whole samples, so that the source is aligned as its type is.
    const size_t samples = size_t(hi - lo),
                 words = current.find("_16s") != std::string_view::npos ? (samples + 1) / 2 : samples;
    source = std::make_unique<Buffer<Float32>>(in, words);
    sourceBefore = -lo;
  }

  void* Given(std::string_view name) {
    if (name == "pState") return phase == Phase::Build ? static_cast<void*>(block) : state;
    if (name == "pSize" || name == "pBufferSize") return &sizes[0];
    if (name == "pFilterLen") return &filterLen;
    if (name == "pHeight") return &height;
    if (name == "pBuffer") return block;
    if (name == "pSrc2" && current.starts_with("vrksConvBiased")) {
      // pSrc2 points at element bias of the len2 samples of x: only x may be read, wherever that puts pSrc2.
      const long long len2 = std::clamp<long long>(Known("len2").value_or(1), 1, 1 << 22);
      Input none(nullptr, 0);
      shifted = std::make_unique<Buffer<Float32>>(none, size_t(len2));
      const auto address = reinterpret_cast<uintptr_t>(shifted->Get()) + uintptr_t(Known("bias").value_or(0) * 4);
      return reinterpret_cast<void*>(address);
    }
    if (name == "pSrc" && Process()) {
      const long long bytes = current.find("_16s") != std::string_view::npos ? 2 : 4;
      return reinterpret_cast<UInt8*>(source->Get()) + sourceBefore * bytes;
    }
    return nullptr;
  }

  long long Count(std::string_view name) const {
    const auto known = [&](std::string_view key) { return std::clamp<long long>(Known(key).value_or(0), 0, 1 << 22); };
    const std::string_view call = current;
    if (call.find("Cyclic") != std::string_view::npos) return call.find("4x4") != std::string_view::npos ? 4 : 8;
    if (name == "pSrc1") return std::max(known("src1Len"), known("len1"));
    if (name == "pSrc2") return std::max(known("src2Len"), known("len2"));
    if (name == "pDst" && call.starts_with("vrksConv")) {
      if (call.starts_with("vrksConvBiased")) return known("dstLen");
      return std::max<long long>(0, known("src1Len") + known("src2Len") - 1);
    }
    if (call.find("Corr") != std::string_view::npos) return name == "pSrc" ? known("srcLen") : known("dstLen");
    if (call.starts_with("vrksSampleDown")) {
      if (name == "pSrc") return known("srcLen");
      const long long factor = Known("factor").value_or(1);
      if (name == "pDst") return factor > 0 ? (known("srcLen") + factor - 1) / factor : 0;
      return 1;
    }
    if (call.starts_with("vrksSampleUp")) {
      if (name == "pSrc") return known("srcLen");
      const long long factor = Known("factor").value_or(1);
      if (name == "pDst") return factor > 0 && known("srcLen") * factor < INT_MAX ? known("srcLen") * factor : 0;
      return 1;
    }
    if (call.starts_with("vrksSumWindow")) {
      return name == "pSrc" ? std::max<long long>(0, known("len") + known("maskSize") - 1) : known("len");
    }
    if (call.find("FixedFilter") != std::string_view::npos) {
      const long long step = known("step"), rows = known("height");
      // A height above the state's is refused before anything is read.
      if (rows > height) return 1;
      return rows > 0 ? (rows - 1) * step + std::min<long long>(step, filterLen + 4) : 0;
    }
    if (Process() && name == "pDst") return outputs;
    if (name == "pSrc" || name == "pDst" || name == "pSrcDst") return known("len");
    return 1;
  }

  template <class T>
  void Filled(std::string_view name, T* data, size_t, Input& in) {
    if constexpr (std::is_same_v<T, int>) {
      if (name == "pPhase" && in.Below(8) != 7) {
        const long long factor = Known("factor").value_or(1);
        *data = factor > 0 ? int(phaseSelector % factor) : 0;
      }
    }
    if constexpr (std::is_same_v<T, Float64>) {
      if (name == "pTime") *data = time;
    }
  }

  bool MayWriteOnError(const Call<Env>& call, StatusCode status) const {
    // Lags without products are written first, and a bad normalisation is reported after the sums.
    return call.Has("CrossCorr") || status == StatusBadAlgorithm ||
           (call.Has("FilterMedian") && status == StatusNoMemory);
  }
};

std::vector<Call<Env>> List() {
  return {
#include "fuzz/convcorr_calls.inc"
  };
}

const Table<Env>& Calls() {
  static const Table<Env> table(List());
  return table;
}

/// An operation with a work buffer: its query with the same arguments, then exactly that many bytes.
void WithBuffer(Input& in, Env& env, const Call<Env>& call) {
  const auto& table = Calls();
  const std::string_view name = call.Name();
  const std::string family(name.substr(0, name.rfind('_')));
  const Call<Env>* query =
      table.Find(family == "vrksConvolve" ? "vrksConvolveGetBufferSize" : family + "GetBufferSize");
  if (!query) Finding(call.name, "no buffer query", 0);
  const std::string_view type = name.substr(name.rfind('_') + 1);
  env.Reset();
  env.fixed.emplace_back("dataType", type == "32f" ? 13 : type == "32fc" ? 14 : type == "64f" ? 19 : 20);
  env.keep = true;
  const StatusCode sized = query->invoke(in, *query, env);
  if (sized != StatusOk || env.sizes[0] > (1 << 26)) return;
  Buffer<UInt8> buffer(in, size_t(env.sizes[0]));
  env.block = env.sizes[0] == 0 && in.Below(2) == 0 ? nullptr : buffer.Get();
  call.invoke(in, call, env);
}

void One(Input& in) {
  const auto& table = Calls();
  static const auto makers = table.Select([](const Call<Env>& call) { return call.takes && call.Has("Init"); });
  static const auto direct = table.Select([](const Call<Env>& call) { return !call.takes && !call.builds; });
  Env env;
  const int live = test::core.liveBlocks;
  if (in.Below(3) == 0) {
    Life(in, table, env, *Pick(in, makers), 8);
  } else {
    const Call<Env>& call = *Pick(in, direct);
    const auto& p = call.parameters;
    if (std::find(p.begin(), p.end(), "pBuffer") != p.end()) {
      WithBuffer(in, env, call);
    } else {
      WithFailingAllocation(in, call, env);
    }
    if (test::core.liveBlocks != live) Finding(call.name, "a block left behind", test::core.liveBlocks - live);
  }
}

}  // namespace
}  // namespace vrks::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  vrks::fuzz::One(in);
  return 0;
}

// FIR filters: single-rate, multi-rate and stream states through their lives, the specification calls, the direct
// forms, design, the LMS filters and the sparse filters. Every argument is drawn from its parameter's name; buffers
// hold exactly the samples that the call may touch for the taps, factors and phases of the call or the state.
#include <algorithm>
#include <array>

#include "fuzz/calls.h"

namespace vrks::fuzz {
namespace {

constexpr long long kMostSamples = 20000;  // numIters times the larger factor stays below this

/// A tap count. The huge ones give sizes above 2^31 - 1 bytes, which every set-up must refuse before it reads a
/// tap; a call that takes the caller's taps as they are (`refused` false) gets only counts it can be given.
long long TapCount(Input& in, bool refused) {
  switch (19 - in.Below(20)) {  // a spent input draws the last case
    case 0: return 0;
    case 1: return -1;
    case 2: return INT_MIN;
    case 3: return refused ? INT_MAX : 1;
    case 4: return refused ? (1 << 30) + (1 << 29) : 64;
    case 5: return refused ? 1 << 30 : 4096;
    case 6: return 1 + (long long)in.Below(4096);
    case 7:
    case 8: return 1 + (long long)in.Below(300);
    default: return 1 + (long long)in.Below(24);
  }
}

/// A factor. The huge ones make states too large, which set-up must refuse; the direct forms, which accept any
/// factor, write numIters times it, so they get factors whose outputs a buffer can hold.
long long Factor(Input& in, bool refused) {
  switch (23 - in.Below(24)) {  // a spent input draws the last case
    case 0: return 0;
    case 1: return -1;
    case 2: return INT_MIN;
    case 3: return refused ? INT_MAX : kMostSamples;
    case 4: return refused ? 23171 : kMostSamples;
    case 5: return 4090 + in.Below(5000);
    case 6:
    case 7:
    case 8:
    case 9: return 1;
    default: return 1 + (long long)in.Below(7);
  }
}

long long DrawPhase(Input& in, long long factor) {
  switch (15 - in.Below(16)) {  // a spent input draws the last case
    case 0: return -1;
    case 1: return INT_MIN;
    case 2: return INT_MAX;
    case 3: return factor;
    case 4: return factor + 1;
    case 5:
    case 6:
    case 7: return 0;
    default: return factor > 0 ? in.Below(unsigned(std::min<long long>(factor, 65535))) : 0;
  }
}

/// A scale factor or taps factor: mostly one that keeps some bits, sometimes any value.
long long Shift(Input& in) { return in.Below(3) == 0 ? in.Value<int>() : int(in.Below(64)) - 32; }

long long Small(Input& in, unsigned below, bool huge = true) {
  switch (11 - in.Below(12)) {  // a spent input draws the last case
    case 0: return 0;
    case 1: return -1;
    case 2: return INT_MIN;
    case 3: return INT_MAX;
    case 4: return huge ? 1 << 29 : 2;
    default: return 1 + (long long)in.Below(below);
  }
}

struct Env : Common {
  // The kind of the current context, known from its set-up call.
  bool stream = false;
  bool spec = false;
  UInt8* buffer = nullptr;  // pBuf of the specification calls
  void* tapsPointer = nullptr;
  bool directTaps = false;  // the call reads the caller's taps without a size check

  long long N() const { return std::clamp<long long>(Known("tapsLen").value_or(1), 1, 4096); }
  long long Up() const { return std::clamp<long long>(Known("upFactor").value_or(1), 1, 1 << 25); }
  long long Down() const { return std::clamp<long long>(Known("downFactor").value_or(1), 1, 1 << 25); }
  long long History() const { return (N() + Up() - 1) / Up(); }
  bool MultiRate() const { return Known("upFactor").has_value(); }

  void Begin(const Call<Env>& call, Input& in) {
    current = call.Name();
    source = nullptr;
    inPlace = spec && in.Below(4) == 0;
    // A call without a context draws its own geometry.
    if (!call.takes && !call.builds && !spec) fixed.clear();
    const auto& p = call.parameters;
    directTaps = !call.builds && !call.Has("Init") && std::find(p.begin(), p.end(), "pTaps") != p.end();
  }

  static bool Early(std::string_view name) { return name != "numIters" && name != "len"; }

  long long Int(std::string_view name, Input& in) {
    if (name == "tapsLen") return Fixed(name, [&] { return TapCount(in, !directTaps); });
    if (name == "upFactor" || name == "downFactor")
      return Fixed(name, [&] { return Factor(in, !directTaps && !stream); });
    if (name == "upPhase" || name == "downPhase") {
      const long long factor = Known(name == "upPhase" ? "upFactor" : "downFactor").value_or(1);
      return Fixed(name, [&] { return DrawPhase(in, factor); });
    }
    if (name == "numIters" || name == "len") {
      const long long most = std::max<long long>(1, kMostSamples / std::max(Up(), Down()));
      const unsigned how = 15 - in.Below(16);  // a spent input draws a usual count
      return Set("numIters", how == 0   ? 0
                             : how == 1 ? -1
                             : how == 2
                                 ? INT_MIN
                                 : 1 + (long long)in.Below(unsigned(std::min<long long>(most, how == 3 ? 1200 : 160))));
    }
    if (name == "scaleFactor" || name == "tapsFactor") return Shift(in);
    if (name == "rndMode") return in.Below(4) == 0 ? in.Value<int>() : in.Below(3);
    if (name == "algType") return in.Below(4) == 0 ? in.Value<int>() : in.Below(3);
    if (name == "dataType") {
      return Fixed(name, [&] { return std::array{13, 14, 19, 20, 13, in.Value<int>()}[in.Below(6)]; });
    }
    if (name == "window") return int(in.Below(6)) - 1;
    if (name == "normalise") return in.Below(3) == 0 ? in.Value<int>() : in.Below(2);
    if (name == "dlyLineIndex" || name == "index") {
      const long long n = name == "index" || Known("tapSpacing") ? RingLength() : N();
      return in.Below(4) == 0 ? in.Value<int>() : in.Below(unsigned(std::min<long long>(n, 65535)));
    }
    if (name == "tapSpacing") return Fixed(name, [&] { return Small(in, 4, false); });
    if (name == "updateDelay") return Fixed(name, [&] { return in.Below(4) == 0 ? Small(in, 4, false) : in.Below(4); });
    if (name == "nzTapsLen" || name == "nzTapsLen1" || name == "nzTapsLen2") {
      return Fixed(name, [&] { return name == "nzTapsLen2" && in.Below(3) == 0 ? 0 : Small(in, 12); });
    }
    if (name == "order" || name == "order1" || name == "order2") {
      // Mostly an order that the drawn count of taps can reach.
      const long long taps = Known(name == "order"    ? "nzTapsLen"
                                   : name == "order1" ? "nzTapsLen1"
                                                      : "nzTapsLen2")
                                 .value_or(1);
      // Orders that the taps cannot reach are outside the contract of Init, so only refused ones are drawn.
      return Fixed(name, [&] {
        // (0 is refused only for the FIR filter.)
        return in.Below(6) == 5 ? std::array{0LL, -1LL, (long long)INT_MIN, (long long)INT_MAX,
                                             1LL << 29}[name == "order" ? in.Below(5) : 1 + in.Below(4)]
                                : std::max<long long>(taps, 1) + in.Below(40);
      });
    }
    return in.Value<int>();
  }

  std::optional<double> Real(std::string_view name, Input& in) {
    if (name.ends_with("Freq") && in.Below(2) == 0) return in.Below(1000) / 1000.0 * 0.5;
    return std::nullopt;
  }

  /// The ring of a spaced-tap LMS filter: N·S + U samples.
  long long RingLength() const {
    const long long length =
        Known("tapsLen").value_or(1) * Known("tapSpacing").value_or(1) + Known("updateDelay").value_or(0);
    return std::clamp<long long>(length, 1, 1 << 16);
  }

  long long SparseCount(std::string_view name) const {
    if (name == "pNZTaps" || name == "pNZTapPos") {
      const long long n = std::max<long long>(0, Known("nzTapsLen").value_or(0)) +
                          std::max<long long>(0, Known("nzTapsLen1").value_or(0)) +
                          std::max<long long>(0, Known("nzTapsLen2").value_or(0));
      return std::clamp<long long>(n, 1, 64);
    }
    const long long line = std::max<long long>(0, Known("order").value_or(0)) +
                           std::max<long long>(0, Known("order1").value_or(0)) +
                           std::max<long long>(0, Known("order2").value_or(0));
    return std::clamp<long long>(line, 1, 256);
  }

  void* Given(std::string_view name) {
    if (name == "ppState") return &slot;
    if (name == "pState") return state;
    if (name == "pBuffer") return phase == Phase::Build ? block : nullptr;
    if (name == "pSpec") return block;
    if (name == "pBuf") return buffer;
    if (name == "pSize" || name == "pStateSize" || name == "pSpecSize") return &sizes[0];
    if (name == "pBufSize") return &sizes[1];
    if (name == "ppTaps") return &tapsPointer;
    if (name == "pDst" && inPlace) return source;
    return nullptr;
  }

  long long Count(std::string_view name) const {
    const std::string_view call = current;
    const long long numIters = std::max<long long>(0, Known("numIters").value_or(0));
    const bool sparse = call.find("Sparse") != std::string_view::npos;
    const bool lms = call.find("LMS") != std::string_view::npos;
    const bool direct = call.find("Direct") != std::string_view::npos;
    if (sparse && (name == "pNZTaps" || name == "pNZTapPos" || name == "pDlyLine")) return SparseCount(name);
    if (lms && call.find("LMSMR") != std::string_view::npos) {
      if (name == "pDlyLine") return RingLength();
      if (name == "pTaps") return N();
      return 1;
    }
    if (name == "pTaps") return N();
    if (name == "pDlyLine") {
      if (lms) return direct ? 2 * N() : N();
      if (direct) return call.starts_with("vrksFIRMR") ? History() : 2 * N();
      return MultiRate() ? History() : N();
    }
    if (name == "pDlySrc" || name == "pDlyDst") {
      if (call.starts_with("vrksFIRSR")) return N() - 1;
      return Up() == 1 && Down() == 1 ? N() : History();
    }
    if (name == "pSrc" || name == "pRef") {
      if (lms || sparse) return numIters;
      if (stream) {
        // The stream reads every sample it needs from the source.
        const long long pu = Known("upPhase").value_or(0), pd = Known("downPhase").value_or(0);
        if (numIters == 0) return 0;
        return (pd + (numIters * Up() - 1) * Down() + N() - 1 - pu) / Up() + 1;
      }
      return numIters * (inPlace ? std::max(Up(), Down()) : Down());
    }
    if (name == "pDst") return numIters * Up();
    if (name == "pSrcDst") return numIters == 0 ? 1 : numIters * std::max(Up(), Down());
    return 1;
  }

  template <class T>
  void Filled(std::string_view name, T* data, size_t count, Input& in) {
    if (name == "pSrc") source = data;
    if constexpr (std::is_same_v<T, int>) {
      if (name == "pDlyLineIndex" && in.Below(4) != 3) {
        *data = int(in.Below(unsigned(std::min<long long>(N(), 65535))));
      } else if (name == "pNZTapPos" && in.Below(8) != 7) {
        // Ascending positions that end at the order: the forward ones from 0, the feedback ones from 1.
        const bool feedback = Known("nzTapsLen2").has_value();
        const long long forward = std::min<long long>(
            std::max<long long>(feedback ? *Known("nzTapsLen1") : Known("nzTapsLen").value_or(0), 0), count);
        Ascending(in, data, size_t(forward), 0, feedback ? Known("order1").value_or(0) : Known("order").value_or(0));
        Ascending(in, data + forward, count - size_t(forward), 1, Known("order2").value_or(0));
      } else if (name == "pNZTapPos") {
        // Positions beyond the order the state was sized for are outside the contract of Init, so the other draws
        // are only refused ones.
        data[0] = -1 - int(in.Below(1000));
      }
    }
  }

  static void Ascending(Input& in, int* data, size_t count, long long first, long long last) {
    long long room = std::clamp<long long>(last - first - (long long)count + 1, 0, 1 << 20);
    long long position = first;
    for (size_t i = 0; i < count; ++i) {
      if (i + 1 == count) position += room;
      data[i] = int(position);
      const long long gap = room > 0 ? in.Below(unsigned(std::min<long long>(room, 4) + 1)) : 0;
      room -= gap;
      position += 1 + gap;
    }
  }

  bool MayWriteOnError(const Call<Env>&, StatusCode) const { return false; }
};

std::vector<Call<Env>> List() {
  return {
#include "fuzz/fir_calls.inc"
  };
}

const Table<Env>& Calls() {
  static const Table<Env> table(List());
  return table;
}

/// A specification built for one data type and filtered by the calls of that type.
void Specification(Input& in, Env& env) {
  const auto& table = Calls();
  static const auto makers =
      table.Select([](const Call<Env>& call) { return call.Has("FIRSRInit_") || call.Has("FIRMR_Init_"); });
  const Call<Env>& maker = *Pick(in, makers);
  const bool single = maker.Has("FIRSR");
  const std::string_view type = maker.Name().substr(maker.Name().rfind('_') + 1);
  env.Reset();
  env.spec = true;
  env.fixed.emplace_back("dataType", type == "32f" ? 13 : type == "32fc" ? 14 : type == "64f" ? 19 : 20);
  const Call<Env>& query = *table.Find(single ? "vrksFIRSRGetSize" : "vrksFIRMRGetSize");
  // Init trusts the memory it is given: only a size that was granted can be built.
  if (query.invoke(in, query, env) != StatusOk) return;
  const int specBytes = env.sizes[0], bufBytes = env.sizes[1];
  if (specBytes <= 0 || bufBytes < 0) Finding(query.name, "no size", specBytes);
  if (specBytes > (1 << 26) || bufBytes > (1 << 26)) return;
  Buffer<UInt8> spec(in, size_t(specBytes)), buffer(in, size_t(bufBytes));
  env.block = spec.Get();
  env.buffer = buffer.Get();
  if (maker.invoke(in, maker, env) < 0) return;
  const std::string prefix = single ? "vrksFIRSR_" : "vrksFIRMR_";
  const std::string_view also = type == "32f" ? "16s" : type == "32fc" ? "16sc" : type;
  const auto filters = table.Select([&](const Call<Env>& call) {
    const std::string_view suffix = call.Name().substr(std::min(call.Name().size(), prefix.size()));
    return call.Name().starts_with(prefix) && (suffix == type || suffix == also);
  });
  const std::vector<unsigned char> before(spec.Get(), spec.Get() + specBytes);
  const int live = test::core.liveBlocks;
  for (int call = 0; call < 6 && !in.Empty(); ++call) {
    const Call<Env>& filter = *Pick(in, filters);
    filter.invoke(in, filter, env);
    if (std::memcmp(before.data(), spec.Get(), before.size()) != 0) Finding(filter.name, "a changed specification", 0);
    if (test::core.liveBlocks != live) Finding(filter.name, "a block left behind", test::core.liveBlocks - live);
  }
}

void One(Input& in) {
  const auto& table = Calls();
  static const auto makers = table.Select([](const Call<Env>& call) { return call.builds != nullptr; });
  static const auto direct = table.Select([](const Call<Env>& call) {
    const auto& p = call.parameters;
    return !call.takes && !call.builds && std::find(p.begin(), p.end(), "pSpec") == p.end();
  });
  Env env;
  switch (7 - in.Below(8)) {  // a spent input draws the last case
    case 0:
    case 1:
    case 2:
    case 3: {
      const Call<Env>& maker = *Pick(in, makers);
      env.stream = maker.Has("Stream");
      return Life(in, table, env, maker, 8);
    }
    case 4: return Specification(in, env);
    default: {
      const int live = test::core.liveBlocks;
      const Call<Env>& call = *Pick(in, direct);
      WithFailingAllocation(in, call, env);
      if (test::core.liveBlocks != live) Finding(call.name, "a block left behind", test::core.liveBlocks - live);
    }
  }
}

}  // namespace
}  // namespace vrks::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  vrks::fuzz::One(in);
  return 0;
}

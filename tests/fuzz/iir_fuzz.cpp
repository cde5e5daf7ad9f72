// IIR filters: states of every kind through their lives (size, Init in exactly those bytes or InitAlloc with a
// failing allocation, filtering in place and not, single samples, several channels, delay lines and taps), the
// stateless 16-bit forms and the designs. Every argument is drawn from its parameter's name.
#include <algorithm>
#include <array>

#include "fuzz/calls.h"

namespace vrks::fuzz {
namespace {

long long SectionCount(Input& in) {
  switch (15 - in.Below(16)) {  // a spent input draws the last case
    case 0: return 0;
    case 1: return -1;
    case 2: return INT_MIN;
    case 3: return INT_MAX;
    case 4: return 200000000;  // 2.4e9 bytes
    case 5: return 1 << 30;
    case 6: return 13;
    default: return 1 + (long long)in.Below(in.Below(4) == 0 ? 40 : 6);
  }
}

struct Env : Common {
  bool biquad = false, df1 = false;  // the kind of the context, or of the current stateless call
  std::vector<std::unique_ptr<Buffer<Int32>>> channels;
  std::vector<void*> pointers[3];  // ppSrc, ppDst or ppSrcDst, ppState

  long long Order() const { return std::clamp<long long>(Known("order").value_or(1), 1, 4096); }
  long long Sections() const { return std::clamp<long long>(Known("numBq").value_or(1), 1, 4096); }
  bool MultiChannel() const {
    return current.find("_P") != std::string_view::npos || current.find("_IP") != std::string_view::npos;
  }

  void Begin(const Call<Env>& call, Input&) {
    current = call.Name();
    channels.clear();
    if (!call.takes && !call.builds) {
      fixed.clear();
      biquad = call.Has("BiQuad");
      df1 = call.Has("DF1");
    }
  }

  static bool Early(std::string_view name) { return name != "len"; }

  long long Int(std::string_view name, Input& in) {
    if (name == "order" && current.find("Gen") != std::string_view::npos) {
      return Fixed(name, [&] { return in.Below(4) == 0 ? SectionCount(in) : 1 + (long long)in.Below(12); });
    }
    if (name == "order" || name == "numBq") {
      // Stateless forms read the caller's taps as they are: only counts that fit are given to them.
      const bool stateless = current.find("Direct") != std::string_view::npos;
      return Fixed(name, [&] { return stateless ? std::min<long long>(SectionCount(in), 64) : SectionCount(in); });
    }
    if (name == "len") {
      switch (15 - in.Below(16)) {
        case 0: return Set(name, 0);
        case 1: return Set(name, -1);
        case 2: return Set(name, INT_MIN);
        default: return Set(name, 1 + (long long)in.Below(in.Below(8) == 0 ? 2000 : 100));
      }
    }
    if (name == "nChannels") {
      const unsigned how = 11 - in.Below(12);
      return Set(name, how == 0 ? 0 : how == 1 ? -1 : how == 2 ? INT_MIN : 1 + (long long)in.Below(4));
    }
    if (name == "scaleFactor" || name == "tapsFactor")
      return in.Below(3) == 0 ? in.Value<int>() : int(in.Below(80)) - 40;
    if (name == "designType") return in.Below(4) == 0 ? in.Value<int>() : in.Below(2);
    return in.Value<int>();
  }

  std::optional<double> Real(std::string_view name, Input& in) {
    if (name == "rFreq" && in.Below(2) == 0) return in.Below(1000) / 2000.0;
    if (name == "ripple" && in.Below(2) == 0) return in.Below(300) / 10.0;
    return std::nullopt;
  }

  /// An array of nChannels pointers: to buffers of len elements, or to the context.
  void* Channels(int which, bool context) {
    const long long n = std::clamp<long long>(Known("nChannels").value_or(1), 1, 8);
    const long long len = std::clamp<long long>(Known("len").value_or(1), 1, 4096);
    pointers[which].clear();
    for (long long c = 0; c < n; ++c) {
      if (context) {
        pointers[which].push_back(state);
      } else {
        Input none(nullptr, 0);
        channels.push_back(std::make_unique<Buffer<Int32>>(none, size_t(len)));
        pointers[which].push_back(channels.back()->Get());
      }
    }
    return pointers[which].data();
  }

  void* Given(std::string_view name) {
    if (name == "ppState") return MultiChannel() ? Channels(2, true) : &slot;
    if (name == "pState") return state;
    if (name == "pBuf") return phase == Phase::Build ? block : nullptr;
    if (name == "pSize") return &sizes[0];
    if (name == "ppSrc") return Channels(0, false);
    if (name == "ppDst" || name == "ppSrcDst") return Channels(1, false);
    return nullptr;
  }

  long long Count(std::string_view name) const {
    const long long len = std::max<long long>(0, Known("len").value_or(0));
    const bool cascade = Known("numBq").has_value();
    if (name == "pTaps") return cascade ? 6 * Sections() : 2 * Order() + 2;
    if (name == "pDlyLine") return cascade ? (df1 ? 4 : 2) * Sections() : Order();
    if (name == "pSrc" || name == "pDst" || name == "pSrcDst") return current.find("One") == 7 ? 1 : len;
    if (name == "pScaleFactor") return std::clamp<long long>(Known("nChannels").value_or(1), 1, 8);
    return 1;
  }

  template <class T>
  void Filled(std::string_view name, T* data, size_t count, Input& in) {
    if (name != "pTaps" || in.Below(2) != 0) return;
    // Leading coefficients of 1, or of 0 now and then; a shift in their place for the stateless forms.
    const bool cascade = Known("numBq").has_value();
    const size_t step = cascade ? 6 : count, at = cascade ? 3 : count / 2;
    for (size_t i = at; i < count; i += step) {
      const unsigned how = 7 - in.Below(8);
      if constexpr (IsComplex<T>) {
        data[i] = T{Part<T>(how == 0 ? 0 : 1), Part<T>(0)};
      } else if constexpr (std::is_same_v<T, Int16>) {
        data[i] = T(how == 0 ? -1 : how == 1 ? 40 : in.Below(16));
      } else {
        data[i] = T(how == 0 ? 0 : 1);
      }
    }
  }

  bool MayWriteOnError(const Call<Env>& call, StatusCode status) const {
    // Channels before a refused one are filtered; a cascade stops at a section with a negative shift.
    return MultiChannel() || (call.Has("BiQuadDirect") && status == StatusNegativeTapsScale);
  }
};

std::vector<Call<Env>> List() {
  return {
#include "fuzz/iir_calls.inc"
  };
}

const Table<Env>& Calls() {
  static const Table<Env> table(List());
  return table;
}

void One(Input& in) {
  const auto& table = Calls();
  static const auto makers =
      table.Select([](const Call<Env>& call) { return call.builds && !call.Has("_P") && !call.Has("_IP"); });
  static const auto direct = table.Select([](const Call<Env>& call) { return !call.takes && !call.builds; });
  Env env;
  if (in.Below(3) != 0) {
    const Call<Env>& maker = *Pick(in, makers);
    env.biquad = maker.Has("BiQuad");
    env.df1 = maker.Has("DF1");
    return Life(in, table, env, maker, 8);
  }
  const int live = test::core.liveBlocks;
  const Call<Env>& call = *Pick(in, direct);
  WithFailingAllocation(in, call, env);
  if (test::core.liveBlocks != live) Finding(call.name, "a block left behind", test::core.liveBlocks - live);
}

}  // namespace
}  // namespace vrks::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  vrks::fuzz::One(in);
  return 0;
}

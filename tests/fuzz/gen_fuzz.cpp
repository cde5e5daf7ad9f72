// Generators: tones, triangles, noise, test vectors and windows, directly and through their states. A state is built
// by Init in a buffer of exactly the queried size, at any address, or by InitAlloc, whose allocation may fail; then it
// serves a sequence of calls, some of them of another element type, and is released. Wavelets: the filter banks of
// both directions through the same life, with delay lines read and loaded through exact buffers, and the Haar forms.
#include <algorithm>
#include <climits>
#include <span>
#include <tuple>

#include "fuzz/driver.h"

namespace vrks::fuzz {
namespace {

// Both uses take the table's length with std::size, so a row added to the include is reported and
// fuzzed without a count to update.
Row rows[] = {
#include "fuzz/gen_rows.inc"
};

template <class S>
using Step = void (*)(Input& in, S* state);

/// One call that continues the sequence of `state`; an error leaves the output as it was.
template <class T, class S, StatusCode(VRKS_CALL* generate)(T*, int, S*)>
void Generate(Input& in, S* state) {
  // The length may also come out as 0, -1 or INT_MIN, and the buffer then still holds one element,
  // so that the generator gets a real address along with the bad length.
  const int len = in.Length(300);
  Buffer<T> dst(in, size_t(len > 1 ? len : 1));
  const auto* bytes = reinterpret_cast<const unsigned char*>(dst.Get());
  // The picture is kept as bytes because the random fill can contain NaNs: compared as values they
  // would differ from themselves and look like output.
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
  // Braces make the draws run from left to right, so the same bytes give the same parameters under
  // any compiler; the arguments of a plain function call have no such order.
  const std::tuple<P...> parameters{in.Value<P>()...};
  // Taken before anything is built and compared again after a failed InitAlloc and at the end.
  // `block` is still held at that last comparison, so the count has to leave out the memory of a
  // Buffer.
  const int live = test::core.liveBlocks;
  const bool allocated = in.Below(2) == 0;
  // Declared out here because the state that Init builds lives inside it and has to last through
  // the steps and the release.
  std::unique_ptr<Buffer<UInt8>> block;
  S* state = nullptr;
  StatusCode status;
  if (allocated) {
    const bool failing = in.Below(4) == 0;
    if (failing) test::FailAllocation(1);
    // An address that InitAlloc has no reason to store, and not null, so that an untouched pointer
    // can be told from a cleared one. It is only compared, and a null left by a failed InitAlloc
    // counts as a finding here too.
    alignas(8) static unsigned char elsewhere[8];
    state = reinterpret_cast<S*>(elsewhere);
    status = std::apply([&](P... p) { return initAlloc(&state, p...); }, parameters);
    // Disarmed before anything else runs: if InitAlloc refused its parameters before asking for
    // memory, the failure would still be waiting for some later request.
    test::core.failingRequest = 0;
    // Any negative status will do, since a bad parameter may be refused before memory is
    // requested. Only a success or a warning means that the failure was swallowed.
    if (failing && status != StatusNoMemory && status >= 0) Finding(name, "a failed allocation not reported", status);
    if (status < 0) {
      if (state != reinterpret_cast<S*>(elsewhere)) Finding(name, "a pointer stored by a failed InitAlloc", status);
      if (test::core.liveBlocks != live) Finding(name, "a block left behind", status);
      return;
    }
  } else {
    // Starts at -1 so that a query which returns StatusOk without writing the size is caught as
    // well.
    int size = -1;
    if (getSize(&size) != StatusOk || size <= 0) Finding(name, "no size", size);
    // Elements of one byte let the block start at any offset from 0 to 63, for example 13, so Init
    // has to cope with an address of no alignment. The block is filled from the input, so Init
    // cannot count on zeros either.
    block = std::make_unique<Buffer<UInt8>>(in, size_t(size));
    state = reinterpret_cast<S*>(block->Get());
    status = std::apply([&](P... p) { return init(state, p...); }, parameters);
    // A refused Init leaves no state to use or release; the block goes with its owner.
    if (status < 0) return;
  }
  // Stops with the input, because a spent one reads as zeros: each further round would only pick
  // step 0 with length 0.
  for (int call = 0; call < 6 && !in.Empty(); ++call) steps[in.Below(unsigned(steps.size()))](in, state);
  // Where Free does not take a state built by Init, the state is simply dropped with its block.
  if (allocated || releasesInitOnes) {
    status = release(state);
    if (status != StatusOk) Finding(name, "a state not released", status);
  }
  if (test::core.liveBlocks != live) Finding(name, "a block left behind", test::core.liveBlocks - live);
}

constexpr Step<ToneStateQ15> toneSteps[] = {Generate<Int16, ToneStateQ15, vrksToneQ15_16s>};
constexpr Step<TriangleStateQ15> triangleSteps[] = {Generate<Int16, TriangleStateQ15, vrksTriangleQ15_16s>};
// The three random uniform kinds share this list, so a state initialized for 8u is also asked for
// 16s and 32f values in the same sequence. The Gaussian kinds do the same with theirs.
constexpr Step<RandUniformContext> uniformSteps[] = {Generate<UInt8, RandUniformContext, vrksRandUniform_8u>,
                                                     Generate<Int16, RandUniformContext, vrksRandUniform_16s>,
                                                     Generate<Float32, RandUniformContext, vrksRandUniform_32f>};
constexpr Step<RandGaussContext> gaussSteps[] = {Generate<UInt8, RandGaussContext, vrksRandGauss_8u>,
                                                 Generate<Int16, RandGaussContext, vrksRandGauss_16s>,
                                                 Generate<Float32, RandGaussContext, vrksRandGauss_32f>};

// Life deduces the state and parameter types from the functions passed in. The step arrays take no
// part in that deduction, which lets them convert to a span.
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

/// What the calls of a wavelet bank wrote, band by band (the inverse has one).
struct Streams {
  // Kept as bytes so that one type serves every output format. A forward bank puts low in 0 and
  // high in 1; an inverse one leaves 1 empty, and two empty bands compare equal.
  std::vector<unsigned char> band[2];
};

/// Whether two streams of Float32 (`floats`) or integers agree, any NaN equal to any other: the order in which a
/// NaN meets another operand decides its sign, and nothing else about it is meaningful.
bool Same(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, bool floats) {
  if (a.size() != b.size()) return false;
  if (!floats) return a == b;
  for (size_t i = 0; i + 4 <= a.size(); i += 4) {
    // Copied out because the bytes carry no promise of Float32 alignment.
    Float32 x, y;
    std::memcpy(&x, &a[i], 4), std::memcpy(&y, &b[i], 4);
    // Only a NaN differs from itself, so a pair of NaNs passes whatever its bits. A NaN against a
    // number, or -0 against +0, goes on to the byte comparison and fails.
    if (!(x != x && y != y) && std::memcmp(&x, &y, 4) != 0) return false;
  }
  return true;
}

/// A two-band wavelet bank of either direction, behind adapters of one signature.
struct Bank {
  const char* name;
  bool inverse;
  bool floats;     ///< Whether the outputs are Float32.
  size_t unit[2];  ///< Bytes of one step of the input in each of its arrays: 2 samples, or one value of each band.
  StatusCode (*initAlloc)(void** state, const Float32* low, int lenLow, int offsLow, const Float32* high, int lenHigh,
                          int offsHigh);
  StatusCode (*release)(void* state);
  StatusCode (*getDlyLine)(const void* state, Float32* low, Float32* high);
  StatusCode (*setDlyLine)(void* state, const Float32* low, const Float32* high);
  /// One call of `len` steps from `input` (one or two arrays of len units), in exact buffers; on success the
  /// outputs are appended to `out`.
  StatusCode (*transform)(Input& in, void* state, int len, const unsigned char* const input[2], Streams& out);
};

template <class T>
std::vector<unsigned char> Bytes(const Buffer<T>& buffer) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.Get());
  return {bytes, bytes + buffer.Count() * sizeof(T)};
}

// The buffer's count sets the size, not `len`: Analysis loads 2·len samples and Synthesis len
// values, and `bytes` must hold as many. For a length of 0 or less the buffer keeps its random
// fill.
template <class T>
void Load(Buffer<T>& buffer, const unsigned char* bytes, int len) {
  if (len > 0) std::memcpy(buffer.Get(), bytes, buffer.Count() * sizeof(T));
}

template <class T>
void Append(std::vector<unsigned char>& stream, const Buffer<T>& buffer) {
  const auto bytes = Bytes(buffer);
  stream.insert(stream.end(), bytes.begin(), bytes.end());
}

/// 2·len samples into len values of each band.
template <class T, class S, StatusCode(VRKS_CALL* forward)(const T*, Float32*, Float32*, int, S*)>
StatusCode Analysis(Input& in, void* state, int len, const unsigned char* const input[2], Streams& out) {
  const size_t n = size_t(len > 0 ? len : 1);
  // Each buffer draws its own offset, so the whole and the cut run of one stream usually meet
  // different alignments, and their outputs must still agree.
  Buffer<T> src(in, 2 * n);
  Load(src, input[0], len);
  Buffer<Float32> low(in, n), high(in, n);
  const auto lowBefore = Bytes(low), highBefore = Bytes(high);
  const StatusCode status = forward(src.Get(), low.Get(), high.Get(), len, static_cast<S*>(state));
  if (status < 0 && (Bytes(low) != lowBefore || Bytes(high) != highBefore)) {
    Finding("a forward wavelet bank", "an error after output", status);
  }
  // For a length of 0 or less the buffers are one-element placeholders; appending them would put
  // their random fill into the stream.
  if (status >= 0 && len > 0) Append(out.band[0], low), Append(out.band[1], high);
  return status;
}

/// len values of each band into 2·len samples.
template <class T, class S, StatusCode(VRKS_CALL* inverse)(const Float32*, const Float32*, int, T*, S*)>
StatusCode Synthesis(Input& in, void* state, int len, const unsigned char* const input[2], Streams& out) {
  const size_t n = size_t(len > 0 ? len : 1);
  Buffer<Float32> low(in, n), high(in, n);
  Load(low, input[0], len), Load(high, input[1], len);
  Buffer<T> dst(in, 2 * n);
  const auto before = Bytes(dst);
  const StatusCode status = inverse(low.Get(), high.Get(), len, dst.Get(), static_cast<S*>(state));
  if (status < 0 && Bytes(dst) != before) Finding("an inverse wavelet bank", "an error after output", status);
  if (status >= 0 && len > 0) Append(out.band[0], dst);
  return status;
}

// Lambdas without captures turn into the plain function pointers of Bank, and their casts give the
// context its type back. Forward outputs are Float32 whatever T is. Example of the units:
// Fwd_16s32f reads 2 · 2 = 4 bytes a step from one array and 0 from the second, while an inverse
// bank reads 4 bytes from each.
#define BANK(D, K, T, inverse, run)                                                                     \
  Bank {                                                                                                \
    "vrksWT" #D "_" #K, inverse, !inverse || std::is_same_v<T, Float32>,                                \
        {inverse ? 4 : 2 * sizeof(T), inverse ? 4u : 0u},                                               \
        [](void** s, const Float32* l, int ll, int ol, const Float32* h, int lh, int oh) {              \
          return vrksWT##D##InitAlloc_##K(reinterpret_cast<WT##D##Context**>(s), l, ll, ol, h, lh, oh); \
        },                                                                                              \
        [](void* s) { return vrksWT##D##Free_##K(static_cast<WT##D##Context*>(s)); },                   \
        [](const void* s, Float32* l, Float32* h) {                                                     \
          return vrksWT##D##GetDlyLine_##K(static_cast<const WT##D##Context*>(s), l, h);                \
        },                                                                                              \
        [](void* s, const Float32* l, const Float32* h) {                                               \
          return vrksWT##D##SetDlyLine_##K(static_cast<WT##D##Context*>(s), l, h);                      \
        },                                                                                              \
        run<T, WT##D##Context, vrksWT##D##_##K>                                                         \
  }

// The address of an entry is its identity: BankLife compares addresses to tell a bank from one of
// another kind.
const Bank banks[] = {
    BANK(Fwd, 32f, Float32, false, Analysis),   BANK(Fwd, 8u32f, UInt8, false, Analysis),
    BANK(Fwd, 8s32f, Int8, false, Analysis),    BANK(Fwd, 16u32f, UInt16, false, Analysis),
    BANK(Fwd, 16s32f, Int16, false, Analysis),  BANK(Inv, 32f, Float32, true, Synthesis),
    BANK(Inv, 32f8u, UInt8, true, Synthesis),   BANK(Inv, 32f8s, Int8, true, Synthesis),
    BANK(Inv, 32f16u, UInt16, true, Synthesis), BANK(Inv, 32f16s, Int16, true, Synthesis),
};

/// An offset: mostly small, sometimes one that is refused or whose delay line could not be had.
int BankOffset(Input& in) {
  static constexpr int edges[] = {-2, -1, INT_MIN, INT_MAX, (1 << 29) + 1, (1 << 30) + 2, INT_MAX - 1, 4096};
  // The draw becomes an int before 1 is taken away, so the common range is -1 to 38. A spent input
  // lands on the first edge, -2.
  return in.Below(8) == 0 ? edges[in.Below(std::size(edges))] : int(in.Below(40)) - 1;
}

/// The values that a band's delay line holds.
size_t DelayLength(const Bank& bank, long long taps, long long offset) {
  // An offset of -1 counts as 1 here: 5 taps give (5 + 1 - 1) / 2 = 2 values, and with offset 3
  // they give (5 + 3 - 1) / 2 = 3. Only meant for arguments that InitAlloc has accepted: 1 tap
  // with offset -2 would give -1 and wrap to a huge size.
  if (bank.inverse) return size_t((taps + (offset == -1 ? 1 : offset) - 1) / 2);
  // 4 taps with offset 3 hold 6 values; 1 tap with offset -1 would come to -1, so it is held at 0.
  return size_t(std::max(0LL, taps - 1 + offset));
}

/// The delay lines of a bank, through buffers of exactly their length.
Streams DelayLines(Input& in, const Bank& bank, const void* state, size_t low, size_t high) {
  // The buffers start with a fill from the input, different for each call while bytes last, so a
  // value that the getter fails to write can show up as a difference between two banks. A length
  // of 0 gives an empty buffer, where even one written value is out of bounds.
  Buffer<Float32> a(in, low), b(in, high);
  const StatusCode status = bank.getDlyLine(state, a.Get(), b.Get());
  if (status != StatusOk) Finding(bank.name, "no delay line", status);
  Streams lines;
  Append(lines.band[0], a), Append(lines.band[1], b);
  return lines;
}

/// Two banks built alike are fed the same stream, one in calls of the drawn lengths, the other with each call cut
/// in two: their outputs and delay lines agree bit for bit.
void BankLife(Input& in, const Bank& bank) {
  const int lenLow = in.Length(24), lenHigh = in.Length(24);
  // These taps serve both banks, so they have to stay unchanged until the second one is built.
  Buffer<Float32> tapsLow(in, size_t(lenLow > 0 ? lenLow : 1)), tapsHigh(in, size_t(lenHigh > 0 ? lenHigh : 1));
  const int offsLow = BankOffset(in), offsHigh = BankOffset(in);
  const int live = test::core.liveBlocks;
  const bool failing = in.Below(4) == 0;
  if (failing) test::FailAllocation(1 + int(in.Below(3)));
  const int failingRequest = test::core.failingRequest;
  alignas(8) static unsigned char elsewhere[8];
  void* whole = elsewhere;
  StatusCode status = bank.initAlloc(&whole, tapsLow.Get(), lenLow, offsLow, tapsHigh.Get(), lenHigh, offsHigh);
  // InitAlloc may make fewer requests than the one armed: a failure set for the third does not
  // happen if it asks only twice. It counts as hit only once the request count has reached it.
  const bool failed = failing && test::core.requests >= failingRequest;
  test::core.failingRequest = 0;
  if (failed && status >= 0) Finding(bank.name, "a failed allocation not reported", status);
  if (status < 0) {
    // Only a failed allocation writes a null state; every other refusal leaves the pointer alone.
    if (status == StatusNoMemory ? whole != nullptr : whole != elsewhere) {
      Finding(bank.name, "a failed InitAlloc left a pointer", status);
    }
    if (test::core.liveBlocks != live) Finding(bank.name, "a block left behind", status);
    return;
  }
  void* cut = nullptr;
  // The same arguments were accepted a moment ago and no failure is armed now, so nothing but
  // StatusOk is expected.
  status = bank.initAlloc(&cut, tapsLow.Get(), lenLow, offsLow, tapsHigh.Get(), lenHigh, offsHigh);
  if (status != StatusOk) Finding(bank.name, "a second bank not built", status);
  // Worked out only after InitAlloc has accepted the offsets; the edge values would give lengths
  // that no buffer can have.
  const size_t dlyLow = DelayLength(bank, lenLow, offsLow), dlyHigh = DelayLength(bank, lenHigh, offsHigh);

  Streams once, twice;
  for (int call = 0; call < 6 && !in.Empty(); ++call) {
    // Cases 0 to 2 get one draw in eight each, and the remaining five go to the transform.
    switch (in.Below(8)) {
      case 0: {
        const Streams a = DelayLines(in, bank, whole, dlyLow, dlyHigh), b = DelayLines(in, bank, cut, dlyLow, dlyHigh);
        if (!Same(a.band[0], b.band[0], true) || !Same(a.band[1], b.band[1], true)) {
          Finding(bank.name, "delay lines differ", 0);
        }
        break;
      }
      case 1: {
        // Both banks load the same values, which keeps them in step; loading only one would make
        // every later comparison meaningless.
        Buffer<Float32> low(in, dlyLow), high(in, dlyHigh);
        if (bank.setDlyLine(whole, low.Get(), high.Get()) != StatusOk ||
            bank.setDlyLine(cut, low.Get(), high.Get()) != StatusOk) {
          Finding(bank.name, "a delay line not loaded", 0);
        }
        break;
      }
      case 2: {
        // The calls of another kind refuse this bank.
        const Bank& other = banks[in.Below(std::size(banks))];
        if (&other == &bank) break;
        Buffer<Float32> low(in, dlyLow), high(in, dlyHigh);
        if (other.getDlyLine(whole, low.Get(), high.Get()) != StatusWrongContextKind) {
          Finding(other.name, "a bank of another kind taken", 0);
        }
        const int len = in.Length(64);
        // The input is sized by the units of the other bank, as its adapter does the copying. The
        // second array gets 4 bytes a step even where the unit is 0, and a forward adapter ignores
        // it.
        std::vector<unsigned char> a(size_t(std::max(len, 1)) * other.unit[0]), b(size_t(std::max(len, 1)) * 4);
        const unsigned char* const input[2] = {a.data(), b.data()};
        Streams ignored;
        // The length may be 0 or negative, and the wrong kind must still be what is reported, so
        // that check has to come before the one on the length. `cut` does not get this call, so a
        // change it made to `whole` can surface in the later comparisons.
        if (other.transform(in, whole, len, input, ignored) != StatusWrongContextKind) {
          Finding(other.name, "a bank of another kind taken", 1);
        }
        break;
      }
      default: {
        // A cut at 0 or at `len` leaves one part empty, and that part is skipped below. With len
        // 10 and first 3 the parts are 3 and 7 steps.
        const int len = in.Length(300), first = len > 0 ? int(in.Below(unsigned(len) + 1)) : 0;
        const size_t steps = size_t(std::max(len, 1));
        std::vector<unsigned char> a(steps * bank.unit[0]), b(steps * bank.unit[1]);
        // The samples are drawn once into plain vectors, because a Buffer fills itself with fresh
        // values and the two runs need identical ones.
        for (auto& byte : a) byte = in.Raw<UInt8>();
        for (auto& byte : b) byte = in.Raw<UInt8>();
        const unsigned char* const input[2] = {a.data(), b.data()};
        status = bank.transform(in, whole, len, input, once);
        // `cut` is not given an empty or negative call, so such a call must leave the state of
        // `whole` as it was, or the streams drift apart.
        if (len <= 0) break;
        if (status != StatusOk) Finding(bank.name, "a call refused", status);
        // The second part starts `first` steps in: for 3 steps that is 6 bytes of 8u samples
        // forward, or 12 bytes in each band for an inverse bank.
        const unsigned char* const rest[2] = {a.data() + size_t(first) * bank.unit[0],
                                              b.data() + size_t(first) * bank.unit[1]};
        // The first part has to run before the rest, since the delay lines it leaves behind are
        // the history that the second part continues from.
        if (first > 0 && bank.transform(in, cut, first, input, twice) != StatusOk)
          Finding(bank.name, "a cut refused", 0);
        if (first < len && bank.transform(in, cut, len - first, rest, twice) != StatusOk) {
          Finding(bank.name, "a cut refused", 1);
        }
        break;
      }
    }
  }
  if (!Same(once.band[0], twice.band[0], bank.floats) || !Same(once.band[1], twice.band[1], bank.floats)) {
    Finding(bank.name, "a cut changed the stream", 0);
  }
  // Read before the release, and compared even if the streams agree: a wrong history may not have
  // reached any output yet.
  const Streams lines = DelayLines(in, bank, whole, dlyLow, dlyHigh),
                cutLines = DelayLines(in, bank, cut, dlyLow, dlyHigh);
  // Delay lines are Float32 in both directions, whatever the bank puts out, hence the fixed
  // `true`.
  if (!Same(lines.band[0], cutLines.band[0], true) || !Same(lines.band[1], cutLines.band[1], true)) {
    Finding(bank.name, "delay lines differ", 1);
  }
  if (bank.release(whole) != StatusOk || bank.release(cut) != StatusOk) Finding(bank.name, "a bank not released", 0);
  if (test::core.liveBlocks != live) Finding(bank.name, "a block left behind", test::core.liveBlocks - live);
}

/// One level of the Haar transform, either way, into buffers of exactly (len + 1)/2 low and len/2 high values; the
/// plain integer forms are the scaled ones at scale factor 0.
template <class T, auto forward, auto inverse, auto forwardSfs, auto inverseSfs>
void Haar(Input& in) {
  // Types without scaled forms pass nullptr for both, and the `if constexpr` branches then drop
  // the calls that would go through it.
  constexpr bool scaled = !std::is_same_v<decltype(forwardSfs), std::nullptr_t>;
  const int len = in.Length(300);
  // With len 7 there are 4 low and 3 high values. With len 1 there is 1 low value and the high
  // buffer is empty, so any write to it is out of bounds.
  const size_t n = size_t(len > 0 ? len : 1), lows = len > 0 ? (n + 1) / 2 : 1, highs = len > 0 ? n / 2 : 1;
  // Zero is drawn half the time because the comparison with the plain form below runs only at
  // scale factor 0.
  const int sf = in.Below(2) == 0 ? 0 : in.Value<int>();
  const bool useSfs = scaled && in.Below(2) == 0;
  if (in.Below(2) == 0) {
    Buffer<T> src(in, n), low(in, lows), high(in, highs);
    const auto lowBefore = Bytes(low), highBefore = Bytes(high);
    StatusCode status;
    if constexpr (scaled) {
      status = useSfs ? forwardSfs(src.Get(), len, low.Get(), high.Get(), sf)
                      : forward(src.Get(), len, low.Get(), high.Get());
    } else {
      status = forward(src.Get(), len, low.Get(), high.Get());
    }
    if (status < 0 && (Bytes(low) != lowBefore || Bytes(high) != highBefore)) {
      Finding("a forward Haar transform", "an error after output", status);
    }
    if constexpr (scaled) {
      if (status == StatusOk && useSfs && sf == 0) {
        // Fresh buffers with their own offsets and fill, so the comparison also spans alignments
        // and can expose values that one form leaves unwritten.
        Buffer<T> plainLow(in, lows), plainHigh(in, highs);
        forward(src.Get(), len, plainLow.Get(), plainHigh.Get());
        if (Bytes(plainLow) != Bytes(low) || Bytes(plainHigh) != Bytes(high)) {
          Finding("a forward Haar transform", "the plain form is not scale factor 0", len);
        }
      }
    }
  } else {
    // The bands are arbitrary values and not the result of a forward transform, so the inverse
    // also meets pairs that no forward call would produce.
    Buffer<T> low(in, lows), high(in, highs), dst(in, n);
    const auto before = Bytes(dst);
    StatusCode status;
    if constexpr (scaled) {
      status = useSfs ? inverseSfs(low.Get(), high.Get(), dst.Get(), len, sf)
                      : inverse(low.Get(), high.Get(), dst.Get(), len);
    } else {
      status = inverse(low.Get(), high.Get(), dst.Get(), len);
    }
    if (status < 0 && Bytes(dst) != before) Finding("an inverse Haar transform", "an error after output", status);
    if constexpr (scaled) {
      if (status == StatusOk && useSfs && sf == 0) {
        Buffer<T> plain(in, n);
        inverse(low.Get(), high.Get(), plain.Get(), len);
        if (Bytes(plain) != Bytes(dst))
          Finding("an inverse Haar transform", "the plain form is not scale factor 0", len);
      }
    }
  }
}

/// Wavelet banks through their life, or one Haar transform.
void Wavelets(Input& in) {
  // Half of the draws go to the banks, whose lives take many calls, and the other half is shared
  // evenly by the six Haar types.
  switch (in.Below(12)) {
    case 0: return Haar<Float32, vrksWTHaarFwd_32f, vrksWTHaarInv_32f, nullptr, nullptr>(in);
    case 1: return Haar<Float64, vrksWTHaarFwd_64f, vrksWTHaarInv_64f, nullptr, nullptr>(in);
    case 2: return Haar<Int8, vrksWTHaarFwd_8s, vrksWTHaarInv_8s, vrksWTHaarFwd_8s_Sfs, vrksWTHaarInv_8s_Sfs>(in);
    case 3: return Haar<Int16, vrksWTHaarFwd_16s, vrksWTHaarInv_16s, vrksWTHaarFwd_16s_Sfs, vrksWTHaarInv_16s_Sfs>(in);
    case 4: return Haar<Int32, vrksWTHaarFwd_32s, vrksWTHaarInv_32s, vrksWTHaarFwd_32s_Sfs, vrksWTHaarInv_32s_Sfs>(in);
    case 5: return Haar<Int64, vrksWTHaarFwd_64s, vrksWTHaarInv_64s, vrksWTHaarFwd_64s_Sfs, vrksWTHaarInv_64s_Sfs>(in);
    default: return BankLife(in, banks[in.Below(std::size(banks))]);
  }
}

}  // namespace
}  // namespace vrks::fuzz

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vrks::fuzz::Report("gen", vrks::fuzz::rows, std::size(vrks::fuzz::rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vrks::fuzz::Input in(data, size);
  // Half of the inputs go to the table of rows and a quarter each to states and wavelets. An empty
  // input draws 0 and so runs a tone state with zeros.
  const unsigned what = in.Below(4);
  if (what == 0) {
    vrks::fuzz::States(in);
  } else if (what == 1) {
    vrks::fuzz::Wavelets(in);
  } else {
    vrks::fuzz::Run(in, vrks::fuzz::rows, std::size(vrks::fuzz::rows));
  }
  return 0;
}

// Block, multi-channel and single-sample filtering through a state.
#include "common/checks.h"
#include "common/entry.h"
#include "iir/kernels.h"
#include "iir/state.h"

namespace vrks::iir {
namespace {

// Runs filter states over sample data: a block, several channels or a single sample. An entry
// names a callable, a store policy and the kinds it accepts. The callable checks its arguments,
// builds the store policy and lets WithKind turn the state's kind word into a type; Run, or One
// itself, then calls the kernel for that type's structure. The kernel reads the taps and updates
// the delay line inside the state, so the state must have been built by Init or InitAlloc first,
// and the next call on it continues the same signal.
template <class Store, class... Scale>
Store MakeStore(Scale... scaleFactor) {
  // The choice has to be made at compile time: StoreScaled has no default constructor, and
  // StoreAsIs cannot be built from a scale factor.
  if constexpr (sizeof...(Scale) == 0) {
    return Store{};
  } else {
    // With scaleFactor 3 an output of 20 becomes 20 · 2^-3 = 2.5, which StoreR1 stores as 2 and
    // StoreR2 as 3.
    return Store(scaleFactor...);
  }
}

// Checks nothing at run time: the caller has already ruled out null pointers and a length below
// one.
template <class K, class T, class Store>
void Run(IIRState* state, const T* src, T* dst, int len, Store store) {
  // T comes from the call and K from the state, so an entry that lists a kind with another sample
  // type does not compile.
  static_assert(std::is_same_v<T, typename K::Data>);
  auto* taps = Layout<K>::Taps(state);
  auto* delay = Layout<K>::Delay(state);
  // The filter order for the Arbitrary structure, the number of sections for the cascades.
  const int count = state->count;
  if constexpr (K::structure == Structure::Arbitrary) {
    ArbitraryOrder(taps, delay, count, src, dst, len, LoadWide{}, store);
  } else if constexpr (K::structure == Structure::BiQuad) {
    BiQuadCascade(taps, delay, count, src, dst, len, LoadWide{}, store);
  } else if constexpr (IsII30<K>) {
    // Here the delay area is only working storage, recomputed from the history at the start of the
    // block; the history is what carries over to the next call.
    DF1FromHistory(taps, delay, Layout<K>::History(state), count, src, dst, len, store);
  } else {
    // No store policy is passed, because DF1Section rounds to Float32 itself and the later
    // sections read their input back from dst.
    DF1Cascade(taps, delay, count, src, dst, len);
  }
}

template <class Store, class... Kinds>
struct Block {
  template <class T, class... Scale>
  StatusCode operator()(const T* src, T* dst, int len, IIRState* state, Scale... scaleFactor) const {
    if (AnyNull(state, src, dst)) return StatusNullPointer;
    // DF1FromHistory relies on this: it treats len == 1 apart and otherwise filters samples len -
    // 2 and len - 1 on their own, so a length of 0 would index before the arrays.
    if (len < 1) return StatusBadLength;
    // Built once per call, so the powers of two behind a scale factor are not computed again for
    // each sample.
    const Store store = MakeStore<Store>(scaleFactor...);
    return WithKind<Kinds...>(state->kind, [&](auto kind) {
      Run<decltype(kind)>(state, src, dst, len, store);
      return StatusOk;
    });
  }
};

template <class Store, class... Kinds>
struct BlockInPlace {
  template <class T, class... Scale>
  StatusCode operator()(T* srcDst, int len, IIRState* state, Scale... scaleFactor) const {
    // Source and destination may coincide because the kernels load a sample, a pair or a chunk
    // before they store to the same positions.
    return Block<Store, Kinds...>{}(srcDst, srcDst, len, state, scaleFactor...);
  }
};

/// One state per channel, all of the kind of the first; a failing channel ends the call after the earlier ones.
template <StatusCode NoChannels, class Store, class... Kinds>
struct Channels {
  template <class T, class... Scales>
  StatusCode operator()(const T** src, T** dst, int len, int channels, IIRState** states,
                        const Scales*... scaleFactors) const {
    if (AnyNull(states, src, dst, scaleFactors...)) return StatusNullPointer;
    if (len < 1) return StatusBadLength;
    // The status is a template argument because the scaled and unscaled families report a bad
    // channel count differently.
    if (channels < 1) return NoChannels;
    // The first state is read before the loop, so it needs its own check; the other pointers are
    // checked as their channel comes up.
    if (!states[0]) return StatusNullPointer;
    const UInt32 kind = states[0]->kind;
    // Tested before the loop, so an unsupported first state is refused before a sample is written.
    if (!((kind == Kinds::Word) || ...)) return StatusWrongContextKind;
    for (int c = 0; c < channels; ++c) {
      if (AnyNull(states[c], src[c], dst[c])) return StatusNullPointer;
      // Stricter than Block, which would take any listed kind: a II21 state followed by a II22
      // state stops here, with channel 0 already filtered.
      if (states[c]->kind != kind) return StatusWrongContextKind;
      // Each channel advances its own state; a state listed twice would carry the first channel's
      // delay line into the second.
      const StatusCode status = Block<Store, Kinds...>{}(src[c], dst[c], len, states[c], scaleFactors[c]...);
      if (status) return status;
    }
    return StatusOk;
  }
};

template <StatusCode NoChannels, class Store, class... Kinds>
struct ChannelsInPlace {
  template <class T, class... Scales>
  StatusCode operator()(T** srcDst, int len, int channels, IIRState** states, const Scales*... scaleFactors) const {
    // The sources are the destinations, read before each is written.
    return Channels<NoChannels, Store, Kinds...>{}(const_cast<const T**>(srcDst), srcDst, len, channels, states,
                                                   scaleFactors...);
  }
};

template <class Store, class... Kinds>
struct One {
  template <class T, class... Scale>
  StatusCode operator()(T src, T* dst, IIRState* state, Scale... scaleFactor) const {
    // There is no length to check, and src is passed by value, so only two pointers can be null.
    if (AnyNull(state, dst)) return StatusNullPointer;
    const Store store = MakeStore<Store>(scaleFactor...);
    return WithKind<Kinds...>(state->kind, [&](auto kind) {
      using K = decltype(kind);
      static_assert(std::is_same_v<T, typename K::Data>);
      auto* taps = Layout<K>::Taps(state);
      auto* delay = Layout<K>::Delay(state);
      const auto x = PartsTo<Float64>(src);
      if constexpr (K::structure == Structure::Arbitrary) {
        store(dst, ArbitraryStep(taps, delay, state->count, x));
      } else {
        // The DF1 kinds have no single-sample path; listing II29 or II30 for One fails to compile
        // here.
        static_assert(K::structure == Structure::BiQuad);
        // BiQuadStep reports each section's input and output to its last argument; only
        // DF1FromHistory needs them, so they are dropped here.
        store(dst, BiQuadStep(taps, delay, state->count, x, RecordNothing));
      }
      return StatusOk;
    });
  }
};

}  // namespace
}  // namespace vrks::iir

using namespace vrks::iir;

VRKS_ENTRY(vrksIIR_32f, Block<StoreAsIs, II01, II02, II29>{});
VRKS_ENTRY(vrksIIR_32f_I, BlockInPlace<StoreAsIs, II01, II02, II29>{});
VRKS_ENTRY(vrksIIR_32fc, Block<StoreAsIs, II03, II04>{});
VRKS_ENTRY(vrksIIR_32fc_I, BlockInPlace<StoreAsIs, II03, II04>{});
VRKS_ENTRY(vrksIIR_64f, Block<StoreAsIs, II13, II14>{});
VRKS_ENTRY(vrksIIR_64f_I, BlockInPlace<StoreAsIs, II13, II14>{});
VRKS_ENTRY(vrksIIR_64fc, Block<StoreAsIs, II15, II16>{});
VRKS_ENTRY(vrksIIR_64fc_I, BlockInPlace<StoreAsIs, II15, II16>{});
// Narrower than vrksIIR_32f: II01 states are not accepted for several channels.
VRKS_ENTRY(vrksIIR_32f_P, Channels<StatusChannelsBelowOne_P, StoreAsIs, II02, II29>{});
VRKS_ENTRY(vrksIIR_32f_IP, ChannelsInPlace<StatusChannelsBelowOne_P, StoreAsIs, II02, II29>{});

// StoreR1 saturates out-of-range results, so 40000 with scaleFactor 0 is stored as 32767 in an
// Int16.
VRKS_ENTRY(vrksIIR32f_16s_Sfs, Block<StoreR1, II05, II06>{});
VRKS_ENTRY(vrksIIR32f_16s_ISfs, BlockInPlace<StoreR1, II05, II06>{});
VRKS_ENTRY(vrksIIR32s_16s_Sfs, Block<StoreR1, II09, II10>{});
VRKS_ENTRY(vrksIIR32s_16s_ISfs, BlockInPlace<StoreR1, II09, II10>{});
VRKS_ENTRY(vrksIIR32fc_16sc_Sfs, Block<StoreR1, II07, II08>{});
VRKS_ENTRY(vrksIIR32fc_16sc_ISfs, BlockInPlace<StoreR1, II07, II08>{});
VRKS_ENTRY(vrksIIR32sc_16sc_Sfs, Block<StoreR1, II11, II12>{});
VRKS_ENTRY(vrksIIR32sc_16sc_ISfs, BlockInPlace<StoreR1, II11, II12>{});
// From here the scaled entries use StoreR2, which takes ties away from zero: -2.5 becomes -3,
// where StoreR1 gives -2.
VRKS_ENTRY(vrksIIR64f_16s_Sfs, Block<StoreR2, II25, II26>{});
VRKS_ENTRY(vrksIIR64f_16s_ISfs, BlockInPlace<StoreR2, II25, II26>{});
VRKS_ENTRY(vrksIIR64fc_16sc_Sfs, Block<StoreR2, II27, II28>{});
VRKS_ENTRY(vrksIIR64fc_16sc_ISfs, BlockInPlace<StoreR2, II27, II28>{});
VRKS_ENTRY(vrksIIR64f_32s_Sfs, Block<StoreR2, II21, II22, II30>{});
VRKS_ENTRY(vrksIIR64f_32s_ISfs, BlockInPlace<StoreR2, II21, II22, II30>{});
VRKS_ENTRY(vrksIIR64fc_32sc_Sfs, Block<StoreR2, II23, II24>{});
VRKS_ENTRY(vrksIIR64fc_32sc_ISfs, BlockInPlace<StoreR2, II23, II24>{});
VRKS_ENTRY(vrksIIR64f_32f, Block<StoreAsIs, II17, II18>{});
VRKS_ENTRY(vrksIIR64f_32f_I, BlockInPlace<StoreAsIs, II17, II18>{});
VRKS_ENTRY(vrksIIR64fc_32fc, Block<StoreAsIs, II19, II20>{});
VRKS_ENTRY(vrksIIR64fc_32fc_I, BlockInPlace<StoreAsIs, II19, II20>{});
// Unlike the unscaled channel calls, these accept the arbitrary-order kind too, and read one scale
// factor per channel.
VRKS_ENTRY(vrksIIR64f_32s_PSfs, Channels<StatusChannelsBelowOne_PSfs, StoreR2, II21, II22, II30>{});
VRKS_ENTRY(vrksIIR64f_32s_IPSfs, ChannelsInPlace<StatusChannelsBelowOne_PSfs, StoreR2, II21, II22, II30>{});

VRKS_ENTRY(vrksIIROne_32f, One<StoreAsIs, II01, II02>{});
VRKS_ENTRY(vrksIIROne_32fc, One<StoreAsIs, II03, II04>{});
VRKS_ENTRY(vrksIIROne_64f, One<StoreAsIs, II13, II14>{});
VRKS_ENTRY(vrksIIROne_64fc, One<StoreAsIs, II15, II16>{});
VRKS_ENTRY(vrksIIROne32f_16s_Sfs, One<StoreR1, II05, II06>{});
VRKS_ENTRY(vrksIIROne32s_16s_Sfs, One<StoreR1, II09, II10>{});
VRKS_ENTRY(vrksIIROne32fc_16sc_Sfs, One<StoreR1, II07, II08>{});
VRKS_ENTRY(vrksIIROne32sc_16sc_Sfs, One<StoreR1, II11, II12>{});
VRKS_ENTRY(vrksIIROne64f_32f, One<StoreAsIs, II17, II18>{});
VRKS_ENTRY(vrksIIROne64fc_32fc, One<StoreAsIs, II19, II20>{});
VRKS_ENTRY(vrksIIROne64f_16s_Sfs, One<StoreR2, II25, II26>{});
VRKS_ENTRY(vrksIIROne64fc_16sc_Sfs, One<StoreR2, II27, II28>{});
// II30 is absent although the block call takes it, since One handles only the Arbitrary and BiQuad
// structures.
VRKS_ENTRY(vrksIIROne64f_32s_Sfs, One<StoreR2, II21, II22>{});
VRKS_ENTRY(vrksIIROne64fc_32sc_Sfs, One<StoreR2, II23, II24>{});

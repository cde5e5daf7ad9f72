// A speed case times one of our functions and a peer that does the same job, in the same run.
#pragma once

#include <benchmark/benchmark.h>
#include <vrks.h>

#include <functional>
#include <string>

#include "common/memory.h"
#include "support/noise.h"

namespace vrks::bench {

/// The length of a case unless its name says otherwise.
inline constexpr int Len = 4096;

/// One side of a case: it sets up what it needs and hands the work to Time.
using Side = std::function<void(benchmark::State&)>;

void Compare(const std::string& name, const Side& ours, const std::string& peerName, const Side& peer);

/// Defined by each executable: calls Compare for each of its cases.
void AddCases();

template <class Work>
void Time(benchmark::State& state, Work work) {
  for (auto _ : state) {
    work();
    benchmark::ClobberMemory();
  }
}

/// A side that needs no set-up.
template <class Work>
Side Timed(Work work) {
  return [work](benchmark::State& state) { Time(state, work); };
}

/// An aligned array of noise that lasts as long as the program.
template <class T>
T* Array(size_t count = Len, unsigned seed = 1) {
  T* array = Allocate<T>(count);
  Copy(test::Noise<T>(count, seed).data(), array, count);
  return array;
}

/// `value`, hidden from the optimiser, so that a peer's loop is not specialised for it.
template <class T>
T Opaque(T value) {
  const volatile T hidden = value;
  return hidden;
}

}  // namespace vrks::bench

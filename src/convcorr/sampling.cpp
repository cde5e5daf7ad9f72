// Down- and up-sampling without filtering, and sliding-window sums.
#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "vrks/convcorr.h"

namespace vrks {
namespace {

// Phase is the index of the first sample to keep and comes back as that index for the next block,
// so a stream can be cut anywhere. With factor 3, phase 1 and 5 samples it keeps 1 and 4, and
// returns 7 - 5 = 2. A block that ends before the phase yields no output and only lowers it.
template <class T>
StatusCode SampleDown(const T* src, int srcLen, T* dst, int* dstLen, int factor, int* phase) {
  if (AnyNull(src, dst, dstLen, phase)) return StatusNullPointer;
  if (srcLen < 1) return StatusBadLength;
  if (factor < 1) return StatusBadSampleFactor;
  const int start = *phase;
  if (start < 0 || start >= factor) return StatusBadSamplePhase;
  // Positions in 64 bits: with a factor near 2^31 the first one past the block lies beyond the Int32 range.
  Int64 position = start;
  int count = 0;
  if (factor == 1) {
    Copy(src, dst, size_t(srcLen));
    position = srcLen;
    count = srcLen;
  } else {
    for (; position < srcLen; position += factor) dst[count++] = src[position];
  }
  *dstLen = count;
  *phase = int(position - srcLen);
  return StatusOk;
}

// Each input is followed by factor - 1 zeros, shifted by phase: a, b with factor 3 and phase 1
// gives 0 a 0 0 b 0. The phase is only read, as every block fills whole groups.
template <class T>
StatusCode SampleUp(const T* src, int srcLen, T* dst, int* dstLen, int factor, const int* phase) {
  if (AnyNull(src, dst, dstLen, phase)) return StatusNullPointer;
  if (srcLen < 1) return StatusBadLength;
  if (factor < 1) return StatusBadSampleFactor;
  const int start = *phase;
  if (start < 0 || start >= factor) return StatusBadSamplePhase;
  const Int64 count = Int64{srcLen} * factor;
  if (count > INT32_MAX) return StatusBadLength;
  *dstLen = int(count);
  if (factor == 1) {
    Copy(src, dst, size_t(srcLen));
    return StatusOk;
  }
  // Clearing comes before the samples are placed, so src must not overlap dst.
  Zero(dst, size_t(count));
  T* at = dst + start;
  for (int j = 0; j < srcLen; ++j, at += factor) *at = src[j];
  return StatusOk;
}

// Output i is the sum of src[i] to src[i + maskSize - 1], so src must hold len + maskSize - 1
// samples. The running sum is an integer and does not drift.
template <class T>
StatusCode SumWindow(const T* src, Float32* dst, int len, int maskSize) {
  if (StatusCode status = CheckVectors(len, src, dst)) return status;
  if (maskSize < 1) return StatusBadWindowLength;
  Int64 sum = 0;
  for (int i = 0; i < maskSize; ++i) sum += src[i];
  for (int i = 0;; ++i) {
    dst[i] = Float32(sum);
    // Leaves before the update, which would read one sample past the last window.
    if (i == len - 1) break;
    sum += Int64{src[i + maskSize]} - Int64{src[i]};
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksSampleDown_16s, SampleDown);
VRKS_ENTRY(vrksSampleDown_16sc, SampleDown);
VRKS_ENTRY(vrksSampleDown_32f, SampleDown);
VRKS_ENTRY(vrksSampleDown_32fc, SampleDown);
VRKS_ENTRY(vrksSampleDown_64f, SampleDown);
VRKS_ENTRY(vrksSampleDown_64fc, SampleDown);
VRKS_ENTRY(vrksSampleUp_16s, SampleUp);
VRKS_ENTRY(vrksSampleUp_16sc, SampleUp);
VRKS_ENTRY(vrksSampleUp_32f, SampleUp);
VRKS_ENTRY(vrksSampleUp_32fc, SampleUp);
VRKS_ENTRY(vrksSampleUp_64f, SampleUp);
VRKS_ENTRY(vrksSampleUp_64fc, SampleUp);
VRKS_ENTRY(vrksSumWindow_8u32f, SumWindow);
VRKS_ENTRY(vrksSumWindow_16s32f, SumWindow);

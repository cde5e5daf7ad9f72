/* The life of a context in the caller's memory: ask for the sizes, build with Init, use, release, free the memory.
 *
 * A real FFT of 2^14 points and a fourth-order IIR filter run here without a single allocation by the library: the
 * program owns every byte that they use. (InitAlloc and Free do the same in memory that the library allocates.) The
 * program fails unless the transform finds its tone, gives its input back, and refuses its context once released,
 * and unless the filter's step response settles at the design's gain of 1. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <vrks.h>

enum { Order = 14, Len = 1 << Order, ToneBin = 1000, FilterOrder = 4, StepLen = 1000, BlockLen = 100 };

static void check(int ok, const char* what) {
  if (!ok) {
    fprintf(stderr, "failed: %s\n", what);
    exit(1);
  }
}

static void* allocate(int bytes) {
  void* block = malloc(bytes > 0 ? (size_t)bytes : 1);
  check(block != NULL, "out of memory");
  return block;
}

static void fft_in_own_memory(void) {
  int specBytes, initBytes, workBytes, peak;
  check(vrksFFTGetSize_R_32f(Order, NormInverseByN, HintDefault, &specBytes, &initBytes, &workBytes) == StatusOk,
        "FFT sizes");
  printf("FFT of %d points: %d bytes of context, %d to build it, %d of work buffer\n", Len, specBytes, initBytes,
         workBytes);
  UInt8* specMem = allocate(specBytes);
  UInt8* initBuf = allocate(initBytes);
  UInt8* work = allocate(workBytes);
  FFTContext_R_32f* fft;
  check(vrksFFTInit_R_32f(&fft, Order, NormInverseByN, HintDefault, specMem, initBuf) == StatusOk, "FFT set-up");
  free(initBuf); /* needed only while Init runs */

  Float32* signal = allocate(Len * sizeof(Float32));
  Float32* spectrum = allocate(Len * sizeof(Float32));
  Float32* magnitude = allocate(Len / 2 * sizeof(Float32));
  Float32 phase = 0, largest, error;
  check(vrksTone_Direct_32f(signal, Len, 1.0f, (Float32)ToneBin / Len, &phase, HintDefault) == StatusOk, "tone");
  check(vrksFFTFwd_RToPerm_32f(signal, spectrum, fft, work) == StatusOk, "forward FFT");
  /* Perm: R0, R(N/2), then bins 1 to N/2 - 1 as (re, im) pairs. */
  check(vrksMagnitude_32fc((const ComplexFloat32*)spectrum + 1, magnitude, Len / 2 - 1) == StatusOk, "magnitude");
  check(vrksMaxIndx_32f(magnitude, Len / 2 - 1, &largest, &peak) == StatusOk, "peak");
  check(vrksFFTInv_PermToR_32f_I(spectrum, fft, work) == StatusOk, "inverse FFT");
  check(vrksNormDiff_Inf_32f(signal, spectrum, Len, &error) == StatusOk, "difference");
  printf("The tone is at bin %d with magnitude %.0f; the round trip is off by at most %.1e\n", peak + 1, largest,
         error);
  check(peak + 1 == ToneBin && error < 1e-5f, "the tone's bin and the round trip");

  /* Free clears the kind word and leaves the memory to its owner; the context is refused from now on. */
  check(vrksFFTFree_R_32f(fft) == StatusOk, "FFT release");
  check(vrksFFTFwd_RToPerm_32f(signal, spectrum, fft, work) == StatusWrongContextKind, "refusal after release");
  free(specMem);
  free(work);
  free(signal);
  free(spectrum);
  free(magnitude);
}

static void iir_in_own_memory(void) {
  Float64 design[2 * FilterOrder + 2];
  Float32 taps[2 * FilterOrder + 2], step[StepLen], response[StepLen];
  int stateBytes;
  check(vrksIIRGenLowpass_64f(0.05, 0, FilterOrder, design, 0) == StatusOk, "Butterworth design");
  check(vrksConvert_64f32f(design, taps, 2 * FilterOrder + 2) == StatusOk, "taps");
  check(vrksIIRGetStateSize_32f(FilterOrder, &stateBytes) == StatusOk, "IIR size");
  printf("IIR of order %d: %d bytes of state\n", FilterOrder, stateBytes);
  UInt8* stateMem = allocate(stateBytes);
  IIRState* iir;
  check(vrksIIRInit_32f(&iir, taps, FilterOrder, NULL, stateMem) == StatusOk, "IIR set-up");
  check(vrksSet_32f(1.0f, step, StepLen) == StatusOk, "step");
  for (int start = 0; start < StepLen; start += BlockLen)
    check(vrksIIR_32f(step + start, response + start, BlockLen, iir) == StatusOk, "IIR");
  printf("Step response after %d samples: %.6f\n", StepLen, response[StepLen - 1]);
  check(fabsf(response[StepLen - 1] - 1.0f) < 1e-4f, "the step response's final value");
  free(stateMem); /* a state built by Init needs nothing else */
}

int main(void) {
  fft_in_own_memory();
  iir_in_own_memory();
  return 0;
}

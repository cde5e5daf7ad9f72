/* Two tones in noise through a low-pass filter, with the spectrum before and after.
 *
 * The tone at 0.0508 of the sampling rate lies in the pass band of a low-pass whose cut-off is 0.15; the tone at 0.2998
 * lies in its stop band. The signal is filtered in blocks, as if it arrived in pieces, and the spectrum of its last
 * 1024 samples is drawn before and after. The Hamming window of the design keeps the stop band more than 50 dB down,
 * so the program fails unless the stop-band tone has dropped by at least that much while the pass-band tone has kept
 * its level to within 1 dB. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <vrks.h>

enum { SignalLen = 8192, BlockLen = 256, TapsLen = 63, FFTOrder = 10, FFTLen = 1 << FFTOrder, Columns = 64, Rows = 13 };
enum { Hamming = 2 }; /* the window code of vrksFIRGenLowpass_64f */
static const Float32 PassTone = 52.0f / FFTLen, StopTone = 307.0f / FFTLen;
static const Float64 Cutoff = 0.15;

static void check(StatusCode status, const char* what) {
  if (status != StatusOk) {
    fprintf(stderr, "%s: status %d\n", what, (int)status);
    exit(2);
  }
}

/* Filters the signal BlockLen samples at a time; the state carries the last samples over from block to block. */
static void filter_in_blocks(const Float32* taps, const Float32* x, Float32* y) {
  FIRState* fir;
  check(vrksFIRInitAlloc_32f(&fir, taps, TapsLen, NULL), "FIR set-up");
  for (int start = 0; start < SignalLen; start += BlockLen)
    check(vrksFIR_32f(x + start, y + start, BlockLen, fir), "FIR");
  check(vrksFIRFree_32f(fir), "FIR release");
}

/* The power in dB of the last FFTLen samples of x through a Hann window, FFTLen/2 + 1 bins from 0 to half the rate. */
static void spectrum(const Float32* x, const FFTContext_R_32f* fft, Float32* db) {
  Float32 windowed[FFTLen], ccs[FFTLen + 2];
  check(vrksWinHann_32f(x + SignalLen - FFTLen, windowed, FFTLen), "window");
  check(vrksFFTFwd_RToCCS_32f(windowed, ccs, fft, NULL), "FFT");
  check(vrksPowerSpectr_32fc((const ComplexFloat32*)ccs, db, FFTLen / 2 + 1), "power");
  for (int k = 0; k <= FFTLen / 2; ++k) db[k] = 10 * log10f(db[k] + 1e-30f);
}

/* The level of a tone: the highest bin within two of its own. */
static Float32 level(const Float32* db, Float32 freq) {
  const int bin = (int)lroundf(freq * FFTLen);
  Float32 peak;
  check(vrksMax_32f(db + bin - 2, 5, &peak), "max");
  return peak;
}

/* One column per FFTLen/2/Columns bins, showing the highest; one row per 6 dB below top, each 3 dB either side. */
static void plot(const char* title, const Float32* db, Float32 top) {
  printf("\n%s\n", title);
  for (int row = 0; row < Rows; ++row) {
    printf("%4d dB |", -6 * row);
    for (int column = 0; column < Columns; ++column) {
      Float32 peak;
      check(vrksMax_32f(db + column * (FFTLen / 2 / Columns), FFTLen / 2 / Columns, &peak), "max");
      putchar(peak - top > -6.0f * row - 3.0f ? '#' : ' ');
    }
    putchar('\n');
  }
  printf("        +%.*s\n", Columns, "----------------------------------------------------------------");
  printf("        0%*s0.25%*s0.5 of the sampling rate\n", Columns / 2 - 2, "", Columns / 2 - 4, "");
}

int main(void) {
  static Float32 x[SignalLen], noise[SignalLen], y[SignalLen];
  Float32 phase = 0, before[FFTLen / 2 + 1], after[FFTLen / 2 + 1], taps[TapsLen];
  UInt32 seed = 1;
  check(vrksTone_Direct_32f(x, SignalLen, 1.0f, PassTone, &phase, HintDefault), "tone");
  phase = 0;
  check(vrksTone_Direct_32f(noise, SignalLen, 1.0f, StopTone, &phase, HintDefault), "tone");
  check(vrksAdd_32f_I(noise, x, SignalLen), "add");
  check(vrksRandGauss_Direct_32f(noise, SignalLen, 0.0f, 0.01f, &seed), "noise");
  check(vrksAdd_32f_I(noise, x, SignalLen), "add");

  Float64 design[TapsLen];
  check(vrksFIRGenLowpass_64f(Cutoff, design, TapsLen, Hamming, 1), "design");
  check(vrksConvert_64f32f(design, taps, TapsLen), "convert");
  filter_in_blocks(taps, x, y);

  FFTContext_R_32f* fft;
  check(vrksFFTInitAlloc_R_32f(&fft, FFTOrder, NormNone, HintDefault), "FFT set-up");
  spectrum(x, fft, before);
  spectrum(y, fft, after);
  check(vrksFFTFree_R_32f(fft), "FFT release");

  Float32 top;
  check(vrksMax_32f(before, FFTLen / 2 + 1, &top), "max");
  plot("Before: tones at 0.0508 and 0.2998, noise of deviation 0.01", before, top);
  plot("After a 63-tap low-pass cut off at 0.15", after, top);
  const Float32 passDrop = level(before, PassTone) - level(after, PassTone);
  const Float32 stopDrop = level(before, StopTone) - level(after, StopTone);
  printf("\nThe pass-band tone changed by %.2f dB, the stop-band tone dropped by %.1f dB.\n", -passDrop, stopDrop);
  return fabsf(passDrop) <= 1.0f && stopDrop >= 50.0f ? 0 : 1;
}

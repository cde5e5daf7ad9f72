/*
 * Pairs three library statistics calls with plain scalar loops over the same arrays. Each lambda
 * captures the input pointers by value and hands its result to DoNotOptimize, so the compiler
 * can't drop the work as unused.
 */
#include "harness.h"

void vrks::bench::AddCases() {
  const Int16* a16 = Array<Int16>();
  const Int16* b16 = Array<Int16>(Len, 2);
  Compare("DotProd_16s64s", Timed([=] {
            Int64 dot;
            vrksDotProd_16s64s(a16, b16, Len, &dot);
            benchmark::DoNotOptimize(dot);
          }),
          "scalar loop", Timed([=] {
            const int len = Opaque(Len);
            Int64 dot = 0;
            // Widening first keeps each product exact: the largest, -32768 * -32768 = 2^30, fits
            // Int32, and the sum grows in Int64.
            for (int i = 0; i < len; ++i) dot += Int32(a16[i]) * Int32(b16[i]);
            benchmark::DoNotOptimize(dot);
          }));

  const Float32* a32 = Array<Float32>();
  const Float32* b32 = Array<Float32>(Len, 2);
  Compare("Max_32f", Timed([=] {
            Float32 max;
            vrksMax_32f(a32, Len, &max);
            benchmark::DoNotOptimize(max);
          }),
          "scalar loop", Timed([=] {
            const int len = Opaque(Len);
            // Seeding from element 0 needs Len >= 1 and lets the loop start at 1.
            Float32 max = a32[0];
            for (int i = 1; i < len; ++i) max = a32[i] > max ? a32[i] : max;
            benchmark::DoNotOptimize(max);
          }));

  Compare("DotProd_32f", Timed([=] {
            Float32 dot;
            vrksDotProd_32f(a32, b32, Len, &dot);
            benchmark::DoNotOptimize(dot);
          }),
          "scalar loop", Timed([=] {
            const int len = Opaque(Len);
            // Sums in double and rounds to Float32 just once, at the end.
            Float64 dot = 0;
            for (int i = 0; i < len; ++i) dot += Float64(a32[i]) * Float64(b32[i]);
            benchmark::DoNotOptimize(Float32(dot));
          }));
}

/* Fills an aligned vector and prints the library's version. */
#include <stdio.h>
#include <vrks.h>

int main(void) {
  Float32* vector = vrksMalloc_32f(100);
  const int ok = vrksSet_32f(0.5f, vector, 100) == StatusOk && (uintptr_t)vector % 64 == 0;
  vrksFree(vector);
  printf("%s %s\n", vrksGetLibVersion()->libraryName, vrksGetLibVersion()->versionText);
  return !ok;
}

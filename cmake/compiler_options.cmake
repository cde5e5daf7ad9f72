# vrks_options: what the library, its tests and its benchmarks are all compiled with.
add_library(vrks_options INTERFACE)
target_include_directories(vrks_options INTERFACE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src)
target_compile_options(vrks_options INTERFACE
  -Wall -Wextra -Wshadow $<$<BOOL:${VRKS_WERROR}>:-Werror>
  # Every operation rounds once, to its own type, so that all targets give the same bits.
  -ffp-contract=off -fno-math-errno)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # MMX registers alias the x87 stack, which the C library's math functions use.
  target_compile_options(vrks_options INTERFACE -msse2 -mfpmath=sse -mno-mmx)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # The shared element-wise loop offers every operation to the vectoriser; some cannot be taken.
  target_compile_options(vrks_options INTERFACE -Wno-pass-failed)
endif()

if(VRKS_FUZZ)
  # Coverage for the fuzzer, in the library as in the targets.
  target_compile_options(vrks_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# vrks_library_options: what the library alone is compiled with.
add_library(vrks_library_options INTERFACE)
target_link_libraries(vrks_library_options INTERFACE vrks_options)
target_compile_options(vrks_library_options INTERFACE
  -Wconversion -Wno-sign-conversion -fno-exceptions -fno-rtti -fvisibility=hidden
  # Nothing reads the floating-point flags, and a loop with a comparison vectorises only if that is known.
  -fno-trapping-math)
if(WIN32)
  # Callers keep the stack aligned to four bytes only.
  target_compile_options(vrks_library_options INTERFACE -mstackrealign)
endif()

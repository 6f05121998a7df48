# 32-bit x86 Linux (Debian's g++-i686-linux-gnu). No 128-bit integer type
# here, so the core takes its portable two-word path, and long double is the
# x87 80-bit format again, so the x87 comparison runs too.
#
# Where this machine's kernel runs 32-bit programs, they run natively: the
# target's own dynamic loader starts them with the target's libraries, and
# the x87 comparison runs on the real x87 unit. Otherwise they run under
# qemu-i386. -DLCCALC_I686_RUN=qemu asks for qemu even where native runs
# work.
#
#   cmake -S . -B build/cross-i686 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=toolchains/i686-linux-gnu.cmake \
#     -DLCCALC_BUILD_UI=OFF -DLCCALC_BUILD_BENCHMARKS=OFF
set(CMAKE_SYSTEM_PROCESSOR i686)
set(LCCALC_CROSS_TRIPLE i686-linux-gnu)
set(LCCALC_CROSS_QEMU qemu-i386)

set(LCCALC_I686_RUN "auto" CACHE STRING "How to run the 32-bit programs: auto, native or qemu")
set(LCCALC_I686_LOADER /usr/${LCCALC_CROSS_TRIPLE}/lib/ld-linux.so.2)
if(NOT LCCALC_I686_RUN STREQUAL "qemu")
  execute_process(COMMAND ${LCCALC_I686_LOADER} --version RESULT_VARIABLE LCCALC_I686_LOADER_RESULT
                  OUTPUT_QUIET ERROR_QUIET)
  if(LCCALC_I686_LOADER_RESULT EQUAL 0)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LCCALC_I686_LOADER} --library-path /usr/${LCCALC_CROSS_TRIPLE}/lib)
  elseif(LCCALC_I686_RUN STREQUAL "native")
    message(FATAL_ERROR "This kernel does not run 32-bit x86 programs (${LCCALC_I686_LOADER} --version failed)")
  endif()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

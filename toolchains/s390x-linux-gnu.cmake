# IBM Z Linux (Debian's g++-s390x-linux-gnu), under qemu-s390x: the
# big-endian machine, so any byte-order assumption in the core or the
# command line would change an answer.
#
#   cmake -S . -B build/cross-s390x -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=toolchains/s390x-linux-gnu.cmake \
#     -DLCCALC_BUILD_UI=OFF -DLCCALC_BUILD_BENCHMARKS=OFF
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(LCCALC_CROSS_TRIPLE s390x-linux-gnu)
set(LCCALC_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

# 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu), run
# under qemu-aarch64.
#
#   cmake -S . -B build/cross-aarch64 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=toolchains/aarch64-linux-gnu.cmake \
#     -DLCCALC_BUILD_UI=OFF -DLCCALC_BUILD_BENCHMARKS=OFF
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LCCALC_CROSS_TRIPLE aarch64-linux-gnu)
set(LCCALC_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

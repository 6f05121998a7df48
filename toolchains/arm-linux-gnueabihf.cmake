# 32-bit ARM Linux with hardware floating point, as the 32-bit Raspberry Pi
# OS runs it (Debian's g++-arm-linux-gnueabihf), under qemu-arm. No 128-bit
# integer type here: the core takes its portable two-word path.
#
#   cmake -S . -B build/cross-armhf -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=toolchains/arm-linux-gnueabihf.cmake \
#     -DLCCALC_BUILD_UI=OFF -DLCCALC_BUILD_BENCHMARKS=OFF
set(CMAKE_SYSTEM_PROCESSOR arm)
set(LCCALC_CROSS_TRIPLE arm-linux-gnueabihf)
set(LCCALC_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

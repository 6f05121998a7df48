# 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu).
# The programs run on this machine through qemu-user; ctest and
# gtest_discover_tests start them through CMAKE_CROSSCOMPILING_EMULATOR.
#
#   cmake -S . -B build/cross-aarch64 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=toolchains/aarch64-linux-gnu.cmake \
#     -DLCCALC_BUILD_UI=OFF -DLCCALC_BUILD_BENCHMARKS=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(LCCALC_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${LCCALC_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${LCCALC_CROSS_TRIPLE}-g++)

# Debian keeps the target's C library and libstdc++ here.
set(LCCALC_CROSS_SYSROOT /usr/${LCCALC_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH ${LCCALC_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-aarch64 finds the dynamic loader and libraries under -L.
find_program(LCCALC_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(LCCALC_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LCCALC_QEMU_AARCH64} -L ${LCCALC_CROSS_SYSROOT})
endif()

# The part every Linux cross toolchain file here shares, with Debian's cross
# compilers (g++-<triple>). The including file sets CMAKE_SYSTEM_PROCESSOR,
# LCCALC_CROSS_TRIPLE and LCCALC_CROSS_QEMU (the qemu-user program for the
# target) first. The programs run on this machine through qemu-user; ctest
# and gtest_discover_tests start them through CMAKE_CROSSCOMPILING_EMULATOR.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${LCCALC_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${LCCALC_CROSS_TRIPLE}-g++)

# Debian keeps the target's C library and libstdc++ here.
set(LCCALC_CROSS_SYSROOT /usr/${LCCALC_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH ${LCCALC_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu finds the dynamic loader and libraries under -L.
find_program(LCCALC_QEMU_PROGRAM NAMES ${LCCALC_CROSS_QEMU} ${LCCALC_CROSS_QEMU}-static)
if(LCCALC_QEMU_PROGRAM AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LCCALC_QEMU_PROGRAM} -L ${LCCALC_CROSS_SYSROOT})
endif()

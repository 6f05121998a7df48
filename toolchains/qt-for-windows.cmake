# The Qt of the Windows build. Debian has no Qt for MinGW, so
# scripts/build-qt-windows.sh builds a static one from Debian's qtbase
# source into a cache outside the clone (built once per Qt version and set
# of options; a few minutes on many cores, about twelve on two) and prints
# its folder last. Included from the top CMakeLists.txt when a Windows
# cross build has windows.
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows.sh
  OUTPUT_VARIABLE lccalc_qt_windows_output
  ECHO_OUTPUT_VARIABLE
  RESULT_VARIABLE lccalc_qt_windows_result)
if(NOT lccalc_qt_windows_result EQUAL 0)
  message(FATAL_ERROR "scripts/build-qt-windows.sh failed; it needs the packages of: scripts/setup.sh windows")
endif()
string(STRIP "${lccalc_qt_windows_output}" lccalc_qt_windows_output)
string(REGEX REPLACE ".*\n" "" LCCALC_QT_WINDOWS "${lccalc_qt_windows_output}")
message(STATUS "Qt for Windows: ${LCCALC_QT_WINDOWS}")
# The toolchain file looks for packages under the MinGW root only.
list(APPEND CMAKE_FIND_ROOT_PATH ${LCCALC_QT_WINDOWS})
list(APPEND CMAKE_PREFIX_PATH ${LCCALC_QT_WINDOWS})
# The host's Qt tools (moc, rcc, uic) build the Windows code.
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools the Windows build runs")
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH OUTPUT_VARIABLE lccalc_host_multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${lccalc_host_multiarch}/cmake CACHE PATH "The host Qt's CMake files")
# A build folder configured with another Qt (an older key) forgets that one's
# package folders, so that a new key takes effect without a fresh folder:
# all of them, Qt6BundledPcre2_DIR too, or the program links the old key's
# PCRE2 beside the new Qt.
if(DEFINED CACHE{Qt6_DIR})
  string(FIND "${Qt6_DIR}" "${LCCALC_QT_WINDOWS}/" lccalc_qt_at)
  if(NOT lccalc_qt_at EQUAL 0)
    message(STATUS "Qt for Windows: this folder used ${Qt6_DIR}; taking ${LCCALC_QT_WINDOWS}")
    get_cmake_property(lccalc_cached CACHE_VARIABLES)
    foreach(variable IN LISTS lccalc_cached)
      if(variable MATCHES "^Qt6[A-Za-z0-9]*_DIR$")
        unset(${variable} CACHE)
      endif()
    endforeach()
  endif()
endif()

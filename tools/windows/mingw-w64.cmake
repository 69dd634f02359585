# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# thread model, which std::thread needs). MinGW keeps the x87 80-bit long
# double, which the calculation relies on; MSVC's long double is a double.
#
# KVO_WINDOWS_PREFIX (cache variable or environment) names the folder of the
# cross-built libraries (Qt, cairo, dxflib, GoogleTest); the programs' build
# finds its packages only there. Without it the file serves to build those
# libraries themselves.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KVO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KVO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KVO_MINGW}-windres)
set(CMAKE_AR ${KVO_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${KVO_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT KVO_WINDOWS_PREFIX AND DEFINED ENV{KVO_WINDOWS_PREFIX})
  set(KVO_WINDOWS_PREFIX "$ENV{KVO_WINDOWS_PREFIX}")
endif()
# Passed on to try_compile projects, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KVO_WINDOWS_PREFIX)

# M_PI and its kin, which MinGW's math.h gives only on request.
set(CMAKE_CXX_FLAGS_INIT "-D_USE_MATH_DEFINES")

set(CMAKE_FIND_ROOT_PATH /usr/${KVO_MINGW})
if(KVO_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${KVO_WINDOWS_PREFIX}")
  list(PREPEND CMAKE_PREFIX_PATH "${KVO_WINDOWS_PREFIX}")
  # pkg-config reads the cross-built libraries' .pc files only.
  set(ENV{PKG_CONFIG_LIBDIR} "${KVO_WINDOWS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)  # moc, lrelease, python: the host's
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under wine (Debian's wine64), with the libraries' DLLs: CTest
# prefixes each test command of a target file with this.
if(KVO_WINDOWS_PREFIX)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${KVO_WINDOWS_PREFIX})
endif()

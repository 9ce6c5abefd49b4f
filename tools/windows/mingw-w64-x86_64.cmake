# CMake toolchain for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64): the game's
# `windows` preset and the libraries of tools/windows/build_deps.sh build with it. Libraries and
# headers come from the mingw-w64 runtime and from ZW_WINDOWS_DEPS (build-windows/deps/prefix),
# never from the machine's own Linux libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

# The win32 thread model: the game starts no threads of its own, and this one needs no
# winpthread library beside the program.
set(ZW_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZW_MINGW}-gcc-win32)
set(CMAKE_CXX_COMPILER ${ZW_MINGW}-g++-win32)
set(CMAKE_RC_COMPILER ${ZW_MINGW}-windres)

if(NOT ZW_WINDOWS_DEPS)
  set(ZW_WINDOWS_DEPS ${CMAKE_CURRENT_LIST_DIR}/../../build-windows/deps/prefix)
endif()
get_filename_component(ZW_WINDOWS_DEPS ${ZW_WINDOWS_DEPS} ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/${ZW_MINGW} ${ZW_WINDOWS_DEPS})
set(CMAKE_PREFIX_PATH ${ZW_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZW_WINDOWS_DEPS)

# pkg-config reads only the libraries built for Windows, with what static linking needs.
set(ENV{PKG_CONFIG_LIBDIR} ${ZW_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)

# Everything, the compiler's own runtime included, is linked into the programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Windows programs run under Debian's wine where it is installed (tests, tools run at build time).
find_program(ZW_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(ZW_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZW_WINE64})
endif()

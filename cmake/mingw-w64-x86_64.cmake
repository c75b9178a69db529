# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLOWMARK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLOWMARK_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${TALLOWMARK_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${TALLOWMARK_MINGW_PREFIX}-windres)
find_program(CMAKE_DLLTOOL ${TALLOWMARK_MINGW_PREFIX}-dlltool REQUIRED)
find_program(CMAKE_OBJDUMP ${TALLOWMARK_MINGW_PREFIX}-objdump REQUIRED)
find_program(CMAKE_STRIP ${TALLOWMARK_MINGW_PREFIX}-strip REQUIRED)

# Windows programs of the build (the tests of the real binary) run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR bash "${CMAKE_CURRENT_LIST_DIR}/../scripts/build/wine-run.sh")

set(CMAKE_FIND_ROOT_PATH /usr/${TALLOWMARK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links with lld instead of GNU ld. mingw's default linker
# script keeps every .pdata and .xdata entry, which holds on to whole
# std::string instantiations that --gc-sections would drop; lld drops them.
# Debian's mingw g++ cannot be told to use lld (it names GNU ld by its full
# path and ignores -fuse-ld=lld), so -B points it at a collect2 that hands
# over to lld (cmake/lld/collect2, which runs ld.lld from the PATH: without
# it no program of this build links, so its absence stops the configure).
find_program(TALLOWMARK_LLD ld.lld REQUIRED)
set(TALLOWMARK_USE_LLD "\"-B${CMAKE_CURRENT_LIST_DIR}/lld/\"")

# The GCC and C++ runtimes (and winpthread, where the compiler uses it) are
# linked in, so that the binaries need no DLL that Windows does not ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ ${TALLOWMARK_USE_LLD}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ ${TALLOWMARK_USE_LLD}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ ${TALLOWMARK_USE_LLD}")

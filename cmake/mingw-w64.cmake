# Cross-compiles for 64-bit Windows with mingw-w64 (Debian's posix-thread variant); the
# executables are linked statically so Wine runs them without the compiler's runtime DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PILVO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PILVO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PILVO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PILVO_MINGW_TRIPLE}-windres)

# Headers, libraries and packages come from the Windows sysroot only; build tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PILVO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

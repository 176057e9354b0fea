# CMake toolchain for 64-bit Windows with Debian's MinGW-w64 compiler (g++-mingw-w64-x86-64-posix).
# The posix thread model: Qt needs the C++ library's threads, which the win32 model lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(WW_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WW_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WW_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${WW_MINGW}-windres)
# Libraries and headers come from the MinGW tree and from the prefixes given (the cross-built Qt),
# never from the host's /usr; programs (the host's moc, rcc, uic) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${WW_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

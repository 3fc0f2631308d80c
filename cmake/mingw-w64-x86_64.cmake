# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread model,
# which std::thread needs). The Qt prefix is found through CMAKE_PREFIX_PATH; the
# programs Qt runs while building (moc, rcc, uic, lrelease) are the host's, found
# through QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DEFINED ENV{RQ817_QT_PREFIX})
    list(APPEND CMAKE_FIND_ROOT_PATH $ENV{RQ817_QT_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# What runs a built program here (test discovery, custom commands): Wine. Debian's
# wine64 package has no `wine` on the PATH, only its loader in /usr/lib/wine.
find_program(RQ817_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(RQ817_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${RQ817_WINE})
endif()

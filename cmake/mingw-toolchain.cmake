# Cross build for Windows with the posix-thread variant of mingw-w64 (the
# win32 variant has no std::thread or std::mutex). The including file names
# the processor and the compilers' target triple.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${DEVMGR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DEVMGR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${DEVMGR_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${DEVMGR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)

# The same program built for 64-bit Windows, for hosts whose kernel runs no
# 32-bit code (see tools/wine-arch.sh).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DEVMGR_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)

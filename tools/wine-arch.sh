# Sourced by the scripts: picks the Windows architecture this machine can run.
# The program is a 32-bit Windows program; a host whose kernel runs no 32-bit
# code (Wine's 32-bit loader fails with "Exec format error") builds and tests
# the same sources as a 64-bit program under 64-bit Wine instead.
if [ -z "${DEVMGR_ARCH:-}" ]; then
  if /usr/lib/wine/wineserver32 --version >/dev/null 2>&1 || [ ! -x /usr/lib/wine/wine64 ]; then
    DEVMGR_ARCH=win32
  else
    DEVMGR_ARCH=win64
  fi
fi
export DEVMGR_ARCH
if [ "$DEVMGR_ARCH" = win64 ]; then
  DEVMGR_TOOLCHAIN=mingw64.cmake
  DEVMGR_WINE=/usr/lib/wine/wine64
  export WINELOADER=/usr/lib/wine/wine64
else
  DEVMGR_TOOLCHAIN=mingw32.cmake
  DEVMGR_WINE=wine
fi

#!/usr/bin/env bash
# Builds everything and runs every test executable under Wine, as many at a
# time as the machine has cores (DEVMGR_TEST_JOBS), each apart from the others (tools/test-apart.sh) with a
# copy of the prefix made here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DEVMGR_BUILD:-$root/build}
DEVMGR_BUILD=$build bash "$root/tools/build.sh"
source "$root/tools/wine-arch.sh"
# Where the tests run a 64-bit build, the shipped 32-bit program and the demo
# are built too (their targets only, warnings as errors), so a change that
# breaks the shipped architecture fails here.
if [ "$DEVMGR_ARCH" = win64 ]; then
  started=$SECONDS
  DEVMGR_ARCH=win32 DEVMGR_BUILD=$build/win32 DEVMGR_CMAKE_OPTIONS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    bash "$root/tools/build.sh" OxuBluetoothDeviceManager DeviceManagerDemo >"$build/win32.log" 2>&1 ||
    { tail -n 30 "$build/win32.log"; echo "The 32-bit build failed: $build/win32.log" >&2; exit 1; }
  echo "32-bit program and demo built in $((SECONDS - started)) s ($build/win32/)"
  shipped=$build/win32/bin/OxuBluetoothDeviceManager.exe
else
  shipped=$build/bin/OxuBluetoothDeviceManager.exe
fi
bash "$root/tools/check-shipped-program.sh" "$shipped" i686-w64-mingw32-objdump
export DEVMGR_WINEPREFIX=${DEVMGR_WINEPREFIX:-$build/wineprefix}
export TZ=UTC LANG=C.UTF-8
# Tests never reach the maker's server: a closed local port unless a test
# points the program at its own local server.
export DEVMGR_SERVER_URL=${DEVMGR_SERVER_URL:-http://127.0.0.1:9/}
run_tests() {
  "$root/tools/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true   # creates the prefix once
  bash "$root/tools/sign-test-installer.sh" "$build"
  # The copies are taken from the registry on disk: let the server write it and end.
  WINEPREFIX=$DEVMGR_WINEPREFIX wineserver -w
  # Each executable mostly waits on its own Wine server and display, so one a
  # core keeps a small machine busy without starving the windows; never fewer
  # than two, so the longest runs beside the rest.
  local cores
  cores=$(nproc)
  ctest --test-dir "$build" --output-on-failure -j"${DEVMGR_TEST_JOBS:-$((cores > 2 ? cores : 2))}" "$@"
}
export -f run_tests
export root build
bash "$root/tools/with-display.sh" bash -c 'run_tests "$@"' _ "$@"

#!/usr/bin/env bash
# Installs what the machine lacks, then configures and builds everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
build=${DEVMGR_BUILD:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw32.cmake" \
      -DCMAKE_BUILD_TYPE=${DEVMGR_BUILD_TYPE:-Release} >/dev/null
cmake --build "$build" -j"$(nproc)"

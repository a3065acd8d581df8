#!/usr/bin/env bash
# Installs what the machine lacks, then configures and builds everything, or
# only the targets named as arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
build=${DEVMGR_BUILD:-$root/build}
source "$root/tools/wine-arch.sh"
toolchain=$root/cmake/$DEVMGR_TOOLCHAIN
# A build folder configured for the other architecture starts again.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$toolchain\$" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=${DEVMGR_BUILD_TYPE:-Release} ${DEVMGR_CMAKE_OPTIONS:-} >/dev/null
cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}

#!/usr/bin/env bash
# Builds everything and runs every test executable under Wine, two at a time
# (DEVMGR_TEST_JOBS), each apart from the others (tools/test-apart.sh) with a
# copy of the prefix made here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DEVMGR_BUILD:-$root/build}
DEVMGR_BUILD=$build bash "$root/tools/build.sh"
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
  ctest --test-dir "$build" --output-on-failure -j"${DEVMGR_TEST_JOBS:-2}" "$@"
}
export -f run_tests
export root build
bash "$root/tools/with-display.sh" bash -c 'run_tests "$@"' _ "$@"

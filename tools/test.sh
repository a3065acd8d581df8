#!/usr/bin/env bash
# Builds everything and runs every test executable under Wine, with a display
# for the window tests and one wineserver kept up for the whole run.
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
  WINEPREFIX=$DEVMGR_WINEPREFIX wineserver -p
  # Wine's own services start with the first program and live as long as the
  # server: start them here, away from the output pipes ctest waits on.
  "$root/tools/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true
  rc=0
  ctest --test-dir "$build" --output-on-failure -j"${DEVMGR_TEST_JOBS:-2}" "$@" || rc=$?
  WINEPREFIX=$DEVMGR_WINEPREFIX wineserver -k 2>/dev/null || true
  return $rc
}
export -f run_tests
export root build
bash "$root/tools/with-display.sh" bash -c 'run_tests "$@"' _ "$@"

#!/usr/bin/env bash
# Runs one test executable apart from the others, so that ctest can run them
# side by side: test-apart.sh <room folder> <test executable> [arguments].
# The room holds
# - a program folder (bin/): the executable and the stand-in programs beside
#   it, linked from the build's sim-bin/ (the program's own build folder holds
#   no stand-in); the settings file, the IMG folder, logs and screenshots land
#   there;
# - a Wine prefix of its own, linked from the build's prefix: its own
#   registry, temporary folder and wineserver, which also keeps the
#   foreground window, the pointer and the keyboard focus;
# - a display of its own, for the windows and the real input of the tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
room=$1
program=$2
shift 2
built=$(dirname "$program")
base=${DEVMGR_WINEPREFIX:-$built/../wineprefix}
if [ ! -f "$base/system.reg" ]; then
  echo "no Wine prefix at $base: run the tests with tools/test.sh" >&2
  exit 1
fi

rm -rf "$room"
mkdir -p "$room/bin"
for exe in "$built"/*.exe; do
  case $exe in
    *_tests.exe) [ "$exe" = "$program" ] || continue ;;
  esac
  ln "$exe" "$room/bin/" 2>/dev/null || cp "$exe" "$room/bin/"
done
cp -al "$base" "$room/wineprefix"
# What is written stays in the room: the registry, which the server rewrites,
# and the users' folders with the temporary folder, which starts empty.
for registry in "$base"/*.reg; do
  cp --remove-destination "$registry" "$room/wineprefix/"
done
rm -rf "$room/wineprefix/drive_c/users"
cp -a "$base/drive_c/users" "$room/wineprefix/drive_c/"
rm -rf "$room"/wineprefix/drive_c/users/*/Temp/*

export DEVMGR_WINEPREFIX=$room/wineprefix
export room here
run_apart() {
  trap 'WINEPREFIX=$DEVMGR_WINEPREFIX wineserver -k 2>/dev/null || true' EXIT
  WINEPREFIX=$DEVMGR_WINEPREFIX wineserver -p
  # Wine's own services start with the first program and live as long as the
  # server: start them here, away from the output pipes ctest waits on.
  "$here/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true
  cd "$room/bin"
  "$here/wine-run.sh" "$@"
}
export -f run_apart
env -u DISPLAY bash "$here/with-display.sh" bash -c 'run_apart "$@"' _ "$room/bin/$(basename "$program")" "$@"

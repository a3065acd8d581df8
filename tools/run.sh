#!/usr/bin/env bash
# Builds the program and starts it under Wine; with no display it runs on a
# private Xvfb until the program exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DEVMGR_BUILD:-$root/build}
DEVMGR_BUILD=$build bash "$root/tools/build.sh"
export DEVMGR_WINEPREFIX=${DEVMGR_WINEPREFIX:-$build/wineprefix}
exec bash "$root/tools/with-display.sh" "$root/tools/wine-run.sh" "$build/bin/OxuBluetoothDeviceManager.exe"

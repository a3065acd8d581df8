#!/usr/bin/env bash
# Builds the program and starts it under Wine: by default through the demo
# launcher, on a simulated headset with the local firmware server (arguments
# go on to the launcher); with --real the program itself, from its own build
# folder, on the machine's own devices. The build's output goes to a log in
# the build folder. With no display it runs on a private Xvfb until the
# program exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DEVMGR_BUILD:-$root/build}
program=$build/sim-bin/DeviceManagerDemo.exe
if [[ ${1:-} == --real ]]; then
  program=$build/bin/OxuBluetoothDeviceManager.exe
  shift
fi
mkdir -p "$build"
log=$build/build.log
if ! DEVMGR_BUILD=$build bash "$root/tools/build.sh" >"$log" 2>&1; then
  tail -n 20 "$log"
  echo "The build failed; its whole output is in $log" >&2
  exit 1
fi
echo "Built (output in $log)"
export DEVMGR_WINEPREFIX=${DEVMGR_WINEPREFIX:-$build/wineprefix}
if [[ $program == */DeviceManagerDemo.exe ]]; then
  echo "Starting the device manager on a simulated headset with the local firmware server (options: $*; --real for a real device)"
else
  echo "Starting the device manager on this machine's own devices"
fi
cd "$(dirname "$program")"
exec bash "$root/tools/with-display.sh" "$root/tools/wine-run.sh" "$program" "$@"

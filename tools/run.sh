#!/usr/bin/env bash
# Builds the program and starts it under Wine: by default through the demo
# launcher, on a simulated headset with the local firmware server (arguments
# go on to the launcher); with --real the program itself, on the machine's own
# devices. With no display it runs on a private Xvfb until the program exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DEVMGR_BUILD:-$root/build}
program=DeviceManagerDemo.exe
if [[ ${1:-} == --real ]]; then
  program=OxuBluetoothDeviceManager.exe
  shift
fi
DEVMGR_BUILD=$build bash "$root/tools/build.sh"
export DEVMGR_WINEPREFIX=${DEVMGR_WINEPREFIX:-$build/wineprefix}
if [[ $program == DeviceManagerDemo.exe ]]; then
  echo "Starting the device manager on a simulated headset with the local firmware server (options: $*; --real for a real device)"
else
  echo "Starting the device manager on this machine's own devices"
fi
exec bash "$root/tools/with-display.sh" "$root/tools/wine-run.sh" "$build/bin/$program" "$@"

#!/usr/bin/env bash
# Runs a Windows program under Wine with the project's own prefix, which lives
# in the build folder and is created on first use.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-arch.sh"
export WINEPREFIX=${DEVMGR_WINEPREFIX:-$here/../build/wineprefix}
export WINEARCH=$DEVMGR_ARCH
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  "$DEVMGR_WINE" wineboot -i >/dev/null 2>&1
  # Without a window manager Wine waits two seconds for every top-level
  # window it hides; unmanaged windows are hidden at once.
  "$DEVMGR_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
fi
# Fonts for every UI language, also for a prefix made before they were set.
if [ ! -f "$WINEPREFIX/.fonts-linked" ]; then
  "$DEVMGR_WINE" regedit /S "$("$DEVMGR_WINE" winepath -w "$here/wine-fonts.reg" 2>/dev/null)" >/dev/null 2>&1 && touch "$WINEPREFIX/.fonts-linked"
fi
exec "$DEVMGR_WINE" "$@"

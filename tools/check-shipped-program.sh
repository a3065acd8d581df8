#!/usr/bin/env bash
# Checks the program that ships as Windows will start it: its import table
# names only the system libraries that Windows always takes from the system
# folder (the others are loaded at first use, from there), so no compiler
# runtime library or other dependency can creep in; and it carries the
# manifest Windows reads when it starts it.
#   check-shipped-program.sh <program.exe> <objdump of its toolchain>
set -euo pipefail
program=$1
objdump=$2
allowed="gdi32.dll kernel32.dll msvcrt.dll ole32.dll user32.dll"
headers=$("$objdump" -p "$program")
status=0
for library in $(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]'); do
  case " $allowed " in
    *" $library "*) ;;
    *) echo "$program imports $library; it may import only $allowed" >&2; status=1 ;;
  esac
done
# In the resource tree, resource type 24 (manifest) with id 1 (read at process start).
if ! awk '/^[0-9a-f]+   Entry: ID:/ { type = $4 }
          /^[0-9a-f]+     Entry: ID:/ && type == "0x000018," && $4 == "0x000001," { found = 1 }
          END { exit !found }' <<<"$headers"; then
  echo "$program carries no manifest" >&2
  status=1
fi
exit $status

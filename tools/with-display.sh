#!/usr/bin/env bash
# Runs a command with a display: the caller's, or a private Xvfb on a display
# number it picks itself (so that several start at once safely), stopped
# afterwards.
set -u
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do [ -s "$number" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$number")"
rm -f "$number"
"$@"
rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $rc

#!/usr/bin/env bash
# Our MD5 against the openssl command on the same file in the same run:
# prints both rates and the ratio of the times (ours / openssl; goal <= 1.2).
# "openssl dgst" includes reading the file; "openssl speed" digests a buffer
# of its own in memory, like ours, so both references are shown.
# Usage: tools/bench/md5-bench.sh [megabytes]   (after tools/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
megabytes=${1:-256}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
head -c $((megabytes << 20)) /dev/urandom >"$dir/data"
: >"$dir/empty"

# Best of three wall-clock runs, less the command's own start-up on an empty file.
best_seconds() {
  local best=
  for _ in 1 2 3; do
    local start end
    start=$(date +%s%N)
    openssl dgst -md5 -r "$1" >"$dir/openssl.out"
    end=$(date +%s%N)
    local took=$((end - start))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  echo "$best"
}
cat "$dir/data" >/dev/null  # into the page cache before anything is timed
startup=$(best_seconds "$dir/empty")
total=$(best_seconds "$dir/data")
openssl_digest=$(cut -c1-32 "$dir/openssl.out")
openssl_seconds=$(awk -v t="$total" -v s="$startup" 'BEGIN { printf "%.6f", (t - s) / 1e9 }')

# "md5  610474.22k": thousands of bytes a second for 1 MiB blocks.
speed=$(openssl speed -evp md5 -seconds 3 -bytes 1048576 2>/dev/null | tail -1 | awk '{ sub("k", "", $NF); print $NF }')
speed_seconds=$(awk -v k="$speed" -v mb="$megabytes" 'BEGIN { printf "%.6f", mb * 1048576 / (k * 1000) }')

ours=$(bash "$root/tools/wine-run.sh" "$root/build/bin/md5_bench.exe" "Z:$dir/data" | tr -d '\r')
awk -v mb="$megabytes" -v os="$openssl_seconds" -v od="$openssl_digest" -v ss="$speed_seconds" '
  { name[NR] = $1; secs[NR] = $2; digest[NR] = $3 }
  END {
    printf "openssl dgst -md5 (file):    %8.1f MB/s (%d MB in %.3f s)\n", mb / os, mb, os
    printf "openssl speed md5 (memory):  %8.1f MB/s\n", mb / ss
    for (i = 1; i <= NR; i++) {
      printf "ours, %-22s %8.1f MB/s; time ratio to dgst %.2f, to speed %.2f%s\n", name[i] ":", mb / secs[i],
             secs[i] / os, secs[i] / ss, digest[i] == od ? "" : "  DIGEST DIFFERS"
    }
  }' <<<"$ours"

#!/usr/bin/env bash
# The settings store's torture campaign (not part of ./test): kills during runs of 10,000
# writes, truncation at 25 offsets, 25 byte overwrites, overwritten pages, WAL damage, a lock
# held at open, a full and a read-only file system (tmpfs, so run as root), two processes on
# one folder, and with the game itself a 10-minute session's log size, a second game started on
# the folder of a running one and a damaged log after a long session killed mid-play. Prints a
# table of the cases: acknowledged writes and how many were lost, start-up aborts, damaged
# files, files moved aside, damaged files accepted silently and store files failing the
# integrity check afterwards. Exits non-zero when any of those is not 0 (lost writes of the
# WAL-damage cases excepted: the log ends at a damaged frame by design).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARMCROWD_TESTS=OFF >/dev/null
cmake --build build/bench --target store_torture farmcrowd
scratch="$(mktemp -d)"
cleanup() {
  for m in "$scratch"/full "$scratch"/ro; do mountpoint -q "$m" 2>/dev/null && umount "$m"; done
  rm -rf "$scratch"
}
trap cleanup EXIT
build/bench/store_torture "$scratch" build/bench/farmcrowd

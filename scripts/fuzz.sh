#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each target (host messages, recorded sessions, balancing
# runs' tables) for a bounded time. ./test runs them for a minute in all; this is for longer runs.
#   scripts/fuzz.sh [seconds per target]     default 600
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/fuzz
for target in host_message session_file balance_table; do
  fuzz/run.sh "build/fuzz/${target}_fuzz" "${1:-600}"
done

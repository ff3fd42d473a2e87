#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs the host-message target for a bounded time. ./test runs
# it for a minute; this is for longer runs.
#   scripts/fuzz.sh [seconds]     default 600
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/fuzz
fuzz/run.sh build/fuzz/host_message_fuzz "${1:-600}"

#!/usr/bin/env bash
# Runs a fuzz target for a bounded time on its seeds in fuzz/corpus/TARGET; what it finds new goes to a
# working corpus beside the target. Exits non-zero when the target crashes or breaks an oracle.
#   fuzz/run.sh TARGET SECONDS
set -euo pipefail
target="$1"
seconds="$2"
seeds="$(cd "$(dirname "$0")" && pwd)/corpus/$(basename "$target")"
work="$(dirname "$target")/corpus-$(basename "$target")"
mkdir -p "$work"
exec "$target" -max_total_time="$seconds" -max_len=1048576 -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 "$work" "$seeds"

#!/usr/bin/env bash
# Builds the Release benchmark tree, runs every benchmark and prints one table: figure, goal, verdict.
#
#   scripts/bench.sh            # every benchmark
#   BENCH_CPU=3 scripts/bench.sh  # pinned to one core (taskset), steadier on a busy machine
#
# The machine's load moves the figures by about 15 %; ratios taken in one run (the plain Bullet
# comparison) hold better than absolute times. Windowed benchmarks run under Xvfb with software GL.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
# The Release tree ./play and ./test share.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARMCROWD_TESTS=OFF -DFARMCROWD_BENCH=ON >/dev/null
cmake --build build/release

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
pin=()
[[ -n "${BENCH_CPU:-}" ]] && pin=(taskset -c "$BENCH_CPU")
display=(env LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x1024x24")

# run NAME [PREFIX...]: one benchmark executable, its console results in $out/NAME.txt
# ($out/$RUN_AS.txt when RUN_AS is set, for a second run of the same executable).
run() {
  local name=$1 file=${RUN_AS:-$1}
  shift
  echo "running $file" >&2
  if ! "$@" "${pin[@]}" "build/release/$name" --benchmark_color=false >"$out/$file.txt" 2>"$out/$file.log"; then
    echo "  $file failed:" >&2
    tail -3 "$out/$file.log" >&2
  fi
}

# value NAME ROW KEY: from the first result line whose name contains ROW, its wall time (KEY
# "time"), the time's unit ("unit") or a counter, with the console's k/M/G suffixes expanded.
value() {
  awk -v row="$2" -v key="$3" '
    !index($1, row) || $2 !~ /^[0-9.]+$/ { next }
    key == "time" { print $2; exit }
    key == "unit" { print $3; exit }
    {
      for (i = 4; i <= NF; ++i)
        if (index($i, key "=") == 1) {
          v = substr($i, length(key) + 2); m = 1
          if (v ~ /k$/) m = 1e3; else if (v ~ /M$/) m = 1e6; else if (v ~ /G$/) m = 1e9
          print v * m; exit
        }
    }
  ' "$out/$1.txt" 2>/dev/null || true
}

rows=()
# row FIGURE VALUE UNIT GOAL-OP GOAL: one line of the table; the verdict compares VALUE with GOAL.
row() {
  local what=$1 v=$2 unit=$3 op=$4 goal=$5 verdict
  if [[ -z "$v" ]]; then
    verdict="not measured"
    v="-"
    unit=""
  elif [[ "$op" == "info" ]]; then
    verdict="-"
    v=$(awk -v v="$v" 'BEGIN { printf "%.3g", v }')
  else
    verdict=$(awk -v v="$v" -v op="$op" -v g="$goal" 'BEGIN {
      if (op == "<=") ok = v <= g; else if (op == ">=") ok = v >= g; else { split(g, r, ":"); ok = v >= r[1] && v <= r[2] }
      print ok ? "met" : "NOT met" }')
    v=$(awk -v v="$v" 'BEGIN { printf "%.3g", v }')
  fi
  case "$op" in
    info) goal="-" ;;
    within) goal="${goal/:/ .. }" ;;
    *) goal="$op $goal" ;;
  esac
  rows+=("$(printf '| %s | %s %s | %s | %s |' "$what" "$v" "$unit" "$goal" "$verdict")")
}

for b in crowd_bench field_bench match_bench store_bench audio_mix_bench content_assets_bench; do run "$b"; done
run render_bench "${display[@]}"
# The busy-match window benchmark (see the render rows below): on two rasteriser threads, the
# phone-class budget, and on the machine's default.
if [[ -x build/release/window_bench ]]; then
  run window_bench "${display[@]}" env LP_NUM_THREADS=2
  RUN_AS=window_bench_default run window_bench "${display[@]}"
fi

# Simulation. The spread is the crowd's look: within 5 % of 3.395 m, its value before
# the speed work, taken at the same frame.
row "Crowd step, 10 leaders x 300 pets (crowd_bench/300)" "$(value crowd_bench /300 time)" ms "<=" 1.0
row "Same walk as plain Bullet bodies, same run" "$(value crowd_bench /300 plainBulletMs)" ms info ""
row "Gain over plain Bullet (crowd_bench/300 xPlainBullet)" "$(value crowd_bench /300 xPlainBullet)" x ">=" 6
row "Crowd spread, mean distance to centre (crowd_bench/300)" "$(value crowd_bench /300 meanDistToCentre)" m within 3.225:3.565
row "Whole 120 s match headless (match_bench)" "$(value match_bench FullMatch simulated_s_per_wall_s)" "x real time" ">=" 300
row "Field frame, ten full crowds (field_bench/10)" "$(value field_bench FieldFrameFullCrowds/10 time)" ms "<=" 1.5
row "Field frame, one full crowd (field_bench/1)" "$(value field_bench FieldFrameFullCrowds/1/ time)" ms info ""
row "Field build and set-up (field_bench)" "$(value field_bench FieldBuildAndSetUp time)" ms info ""
# Rendering: the busy match in a window, software GL.
row "Draw calls per frame, busy match (window_bench)" "$(value window_bench Busy draw_calls)" "" "<=" 10
row "Frame time, busy match, LP_NUM_THREADS=2 (window_bench)" "$(value window_bench Busy time)" ms "<=" 16.7
row "Frame time, busy match, default threads (window_bench)" "$(value window_bench_default Busy time)" ms info ""
row "Frame time, all crowds in view, LP_NUM_THREADS=2 (window_bench)" "$(value window_bench AllCrowdsInView time)" ms info ""
row "Draw list, 3000 objects (render_bench)" "$(value render_bench DrawList time)" "$(value render_bench DrawList unit)" info ""
row "GL frame, 3000 objects (render_bench)" "$(value render_bench GlFrame time)" "$(value render_bench GlFrame unit)" info ""
# The rest, for the record.
row "Settings write (store_bench)" "$(value store_bench StoreWrite time)" "$(value store_bench StoreWrite unit)" info ""
row "Mixer callback, 32 voices (audio_mix_bench)" "$(value audio_mix_bench /32 time)" "$(value audio_mix_bench /32 unit)" info ""
for part in BuildModels DrawSprites SynthesiseSounds SynthesiseMusic; do
  row "Cold build of generated assets: $part (content_assets_bench)" "$(value content_assets_bench "$part" time)" \
    "$(value content_assets_bench "$part" unit)" info ""
done

echo
echo "| Figure | Now | Goal | Verdict |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"

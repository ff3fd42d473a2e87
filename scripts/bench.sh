#!/usr/bin/env bash
# Builds the Release benchmark tree, runs every benchmark and prints one table: figure, goal, verdict.
#
#   scripts/bench.sh            # every benchmark
#   BENCH_CPU=3 scripts/bench.sh  # pinned to one core (taskset), steadier on a busy machine
#
# The machine's load moves absolute figures by a factor of three from one day to the next, so
# the goals are ratios against a reference run in the same minutes on the same core: the crowd
# workload on plain Bullet, kept beside the repository in ../shared/peers/bullet-crowd (or where
# BULLET_CROWD says). It is built here with g++ -O2 and run before and after the crowd and field
# benchmarks; without it the ratio rows read "not measured". Windowed benchmarks run under Xvfb
# with software GL, on a screen as large as a phone's.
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
display=(env LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x2600x24")
reference=${BULLET_CROWD:-../shared/peers/bullet-crowd}
referencePets=300  # per leader, as crowd_bench/300 and field_bench/10 (3000 pets)

# runReference: one run of the reference, its RESULT line appended to $out/reference.txt.
runReference() {
  [[ -x "$out/bullet-crowd" ]] || return 0
  echo "running the plain-Bullet reference" >&2
  "${pin[@]}" "$out/bullet-crowd" "$referencePets" 600 | grep '^RESULT' >>"$out/reference.txt" || true
}

# referenceValue KEY: the mean of KEY= over the reference's runs.
referenceValue() {
  awk -v key="$1" '{ for (i = 1; i <= NF; ++i) if (index($i, key "=") == 1) { s += substr($i, length(key) + 2); n++ } }
    END { if (n) print s / n }' "$out/reference.txt" 2>/dev/null || true
}

# ratio A B: A / B, empty when either is.
ratio() { [[ -n "$1" && -n "$2" ]] && awk -v a="$1" -v b="$2" 'BEGIN { print a / b }' || true; }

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

if [[ -f "$reference/crowd.cpp" ]]; then
  g++ -O2 -o "$out/bullet-crowd" "$reference/crowd.cpp" $(pkg-config --cflags --libs bullet)
else
  echo "The plain-Bullet reference is absent (no $reference/crowd.cpp): its ratios are not measured." >&2
fi
# Reference, ours, reference: the ratios stand against the mean of the two runs around ours.
runReference
for b in crowd_bench field_bench; do run "$b"; done
runReference
for b in match_bench store_bench audio_mix_bench content_assets_bench; do run "$b"; done
run render_bench "${display[@]}"
# The busy-match window benchmark (see the render rows below): on two rasteriser threads, the
# phone-class budget, and on the machine's default.
if [[ -x build/release/window_bench ]]; then
  run window_bench "${display[@]}" env LP_NUM_THREADS=2
  RUN_AS=window_bench_default run window_bench "${display[@]}"
fi

# Simulation, against the reference's 3000-pet frame. The spread is the crowd's look: the mean
# distance of a pet to its crowd's centre, within 5 % of the reference's.
crowdMs=$(value crowd_bench /300 time)
fieldMs=$(value field_bench FieldFrameFullCrowds/10 time)
referenceMs=$(referenceValue mean_ms)
row "Plain-Bullet reference, 10 x 300 pets, same core ($reference)" "$referenceMs" ms info ""
row "Crowd step, 10 leaders x 300 pets (crowd_bench/300)" "$crowdMs" ms info ""
row "Crowd step: times faster than the reference" "$(ratio "$referenceMs" "$crowdMs")" x ">=" 15
row "Crowd spread, mean distance to centre (crowd_bench/300)" "$(value crowd_bench /300 meanDistToCentre)" m info ""
row "Reference's crowd spread (blob_spread)" "$(referenceValue blob_spread)" m info ""
row "Crowd spread over the reference's" "$(ratio "$(value crowd_bench /300 meanDistToCentre)" "$(referenceValue blob_spread)")" "" within 0.95:1.05
row "Field frame, ten full crowds (field_bench/10)" "$fieldMs" ms info ""
row "Field frame: times the reference's frame" "$(ratio "$referenceMs" "$fieldMs")" x ">=" 8
row "Whole 120 s match headless (match_bench)" "$(value match_bench FullMatch simulated_s_per_wall_s)" "x real time" ">=" 300
row "Field frame, one full crowd (field_bench/1)" "$(value field_bench FieldFrameFullCrowds/1/ time)" ms info ""
row "Field build and set-up (field_bench)" "$(value field_bench FieldBuildAndSetUp time)" ms info ""
# Rendering: the busy match in a window, software GL.
row "Draw calls per frame, busy match (window_bench)" "$(value window_bench BusyMatch/ draw_calls)" "" "<=" 10
row "Frame time, busy match, all ten crowds in view, LP_NUM_THREADS=2 (window_bench)" "$(value window_bench BusyMatch/ time)" ms "<=" 16.7
row "Frame time, busy match, default threads (window_bench)" "$(value window_bench_default BusyMatch/ time)" ms info ""
row "Frame time, bots roaming, LP_NUM_THREADS=2 (window_bench)" "$(value window_bench RoamingMatch/ time)" ms info ""
# Fragments shaded per screen pixel at a phone's 1170 x 2532, all passes (shadow, opaque, sorted).
row "Fragments per pixel, busy match, 1170 x 2532 (window_bench)" "$(value window_bench BusyMatchPhoneFragments frag_px)" "" "<=" 2.0
for pass in opaque sorted shadow; do
  row "  of them in the $pass pass" "$(value window_bench BusyMatchPhoneFragments ${pass}_frag_px)" "" info ""
done
row "Fragments per pixel, bots roaming, 1170 x 2532 (window_bench)" "$(value window_bench RoamingMatchPhoneFragments frag_px)" "" "<=" 2.0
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

#!/usr/bin/env bash
# The web build's main-thread time per frame against the desktop build's, over the same busy
# match: bench/busy_match.input on seed 7 in the game scene, a fixed 1/60 s a frame, every
# frame timed around the world frame (the update and the building and submitting of the draw)
# by --frame-times on the desktop and window.farmcrowdRun.frameTimes in headless Chromium.
#
#   BENCH_CPU=12 OTHER_CPUS=13,14 scripts/web_bench.sh
#
# The measured main threads, the desktop's and the page's (the browser's renderer), both run on
# BENCH_CPU, one after the other in the same minutes (desktop, web, desktop, web, ...). The
# browser's other processes run on OTHER_CPUS: its GPU process takes the page's WebGL calls there,
# off the measured thread, as a phone's does. Both draw through Mesa with GALLIUM_NOOP=1 (the
# page through ANGLE): every GL call is made and checked, nothing is rasterised (software raster
# would swamp the figure and hold the page to a few frames a second), and both play their frames
# back to back, uncapped (FULL_GL=1 adds a desktop row with software GL, LP_NUM_THREADS=0, for
# comparison). Frames spaced out by a slow GPU run on cold caches and would not compare.
# Prints, per phone and host, the mean, median and 95th percentile of the frame after the
# warm-up, the update (the frame less its draw) and the draw, then the ratio web / desktop.
# Sizes are CSS pixels at a pixel ratio; the desktop's window has the same device pixels.
# Other settings: SIZES ("390x844@3 360x640@1"), ROUNDS (2), FRAMES (600), WARM_UP (240), and
# BEFORE, a folder with an earlier build's desktop game (farmcrowd) and web build (web/): each
# round then runs those too, in turn with this tree's, and their rows are printed alongside.
set -euo pipefail
cd "$(dirname "$0")/.."
allowed=$(taskset -cp $$ | sed 's/.*: //')
cpu=${BENCH_CPU:-${allowed%%[,-]*}}
others=${OTHER_CPUS:-$allowed}
sizes=${SIZES:-390x844@3 360x640@1}
rounds=${ROUNDS:-2}
frames=${FRAMES:-600}
warmUp=${WARM_UP:-240}
before=${BEFORE:+$(realpath "$BEFORE")}
seed=7
script=$PWD/bench/busy_match.input

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARMCROWD_TESTS=OFF >/dev/null
cmake --build build/release --target farmcrowd farmcrowd_web_icons
scripts/build_web.sh --native-build build/release
runner=build/web-test  # the browser test's runner: puppeteer-core, installed without a browser
if ! cmp -s tests/web/package.json "$runner/package.json" || [[ ! -d "$runner/node_modules/puppeteer-core" ]]; then
  mkdir -p "$runner"
  cp tests/web/package.json "$runner/"
  (cd "$runner" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error)
fi
cp scripts/web_bench.mjs "$runner/"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# desktop NAME GAME WIDTH HEIGHT ENV...: one timed desktop run of GAME into $out/NAME.jsonl.
desktop() {
  local name=$1 game=$2 width=$3 height=$4
  shift 4
  env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$@" taskset -c "$cpu" \
    xvfb-run -a -s "-screen 0 $((width + 16))x$((height + 16))x24" "$game" \
    --data-dir "$out/data-$name" --scene game --seed "$seed" --input "$script" --frames "$frames" \
    --window "${width}x$height" --frame-times "$out/$name.jsonl" --trace "$out/$name.trace" >/dev/null
}

# web NAME WEB_DIR CSS_WIDTH CSS_HEIGHT RATIO: one timed run in the browser into $out/NAME.jsonl.
web() {
  taskset -c "$others" node "$runner/web_bench.mjs" "$2" "$PWD/scripts/serve_web.py" "$script" \
    "$out/$1.jsonl" "$3x$4" "$5" "$seed" "$frames" "$cpu" | grep -v '^web state:' || true
  [[ -s "$out/$1.jsonl" ]]
}

for size in $sizes; do
  css=${size%@*} ratio=${size#*@}
  w=${css%x*} h=${css#*x}
  pw=$(awk -v a="$w" -v r="$ratio" 'BEGIN { printf "%d", a * r + 0.5 }')
  ph=$(awk -v a="$h" -v r="$ratio" 'BEGIN { printf "%d", a * r + 0.5 }')
  for round in $(seq "$rounds"); do
    echo "$size, round $round: desktop ${pw}x$ph, then the browser" >&2
    if [[ -n "$before" ]]; then
      desktop "$size-before-desktop.$round" "$before/farmcrowd" "$pw" "$ph" GALLIUM_NOOP=1
      web "$size-before-web.$round" "$before/web" "$w" "$h" "$ratio"
    fi
    desktop "$size-desktop.$round" build/release/farmcrowd "$pw" "$ph" GALLIUM_NOOP=1
    [[ -n "${FULL_GL:-}" ]] && desktop "$size-desktop-gl.$round" build/release/farmcrowd "$pw" "$ph" LP_NUM_THREADS=0
    web "$size-web.$round" "$PWD/build/web" "$w" "$h" "$ratio"
  done
done

/usr/bin/python3 - "$out" "$warmUp" "$sizes" <<'PY'
import glob, json, os, statistics, sys

out, warm_up, sizes = sys.argv[1], int(sys.argv[2]), sys.argv[3].split()

def frames(host, size):
    rows = []
    for f in sorted(glob.glob(os.path.join(out, f"{size}-{host}.*.jsonl"))):
        rows += [json.loads(line) for line in open(f)][warm_up:]
    return rows

def figures(values):
    v = sorted(values)
    return statistics.mean(v), statistics.median(v), v[int(0.95 * (len(v) - 1))]

def messages(path):
    return [(j["frame"], j["what"], j.get("detail")) for j in map(json.loads, open(path)) if j.get("kind") == "message"]

print(f"{'phone':11} {'host':22} {'frames':>6}  {'frame ms mean/median/p95':>25}  {'update ms':>22}  {'draw ms':>22}")
for size in sizes:
    hosts = {"before-desktop": "before: desktop", "before-web": "before: web", "desktop": "desktop (GL calls only)",
             "desktop-gl": "desktop (software GL)", "web": "web (wasm)"}
    means = {}
    for host, label in hosts.items():
        rows = frames(host, size)
        if not rows:
            continue
        f = figures(r["ms"] for r in rows)
        u = figures(r["ms"] - r["drawMs"] for r in rows)
        d = figures(r["drawMs"] for r in rows)
        means[host] = (f, u, d)
        show = lambda t: "%6.3f %6.3f %6.3f" % t
        print(f"{size:11} {label:22} {len(rows):6}  {show(f):>25}  {show(u):>22}  {show(d):>22}")
    for prefix in ("before-", ""):
        if prefix + "web" not in means or prefix + "desktop" not in means:
            continue
        (wf, wu, wd), (nf, nu, nd) = means[prefix + "web"], means[prefix + "desktop"]
        ratio = wf[0] / nf[0]
        label = "before: web / desktop" if prefix else "ratio web / desktop"
        print(f"{size:11} {label:22} {'':6}  {wf[0] / nf[0]:6.2f} {wf[1] / nf[1]:6.2f} {wf[2] / nf[2]:6.2f}"
              f"  {wu[0] / nu[0]:6.2f} {wu[1] / nu[1]:6.2f} {wu[2] / nu[2]:6.2f}  {wd[0] / nd[0]:6.2f} {wd[1] / nd[1]:6.2f}"
              f" {wd[2] / nd[2]:6.2f}   goal <= 1.5 on the frame mean: {'met' if ratio <= 1.5 else 'not met'}")
    # The same match on both: the named messages of the first rounds, frame by frame.
    a = messages(os.path.join(out, f"{size}-desktop.1.trace"))
    b = messages(os.path.join(out, f"{size}-web.1.jsonl.trace"))
    same = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    where = f"the first difference at frame {min(a[same][0], b[same][0])}" if same < min(len(a), len(b)) else "none differ"
    print(f"{size:11} same play: the first {same} of {len(a)} desktop and {len(b)} web messages alike, {where}")
PY

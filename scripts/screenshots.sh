#!/usr/bin/env bash
# Takes the README's screenshots again: every menu page and pop-up, the match from the tutorial
# to the end panel, in Chinese and in English, and the colour-safe marks, in a 390x844 window;
# a few of them again in 360x640 and 412x915 windows, and the play page and the end panel in
# every other language the game offers. Each is the game's own --screenshot of a scripted run
# under Xvfb with software GL.
#   scripts/screenshots.sh [BINARY] [OUT_DIR]     (defaults: build/release/farmcrowd, built first; docs)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/farmcrowd}
out=${2:-docs}
# The default binary is built here first, as ./play builds it, so the shots never show an old tree.
if [[ $# -eq 0 ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARMCROWD_TESTS=OFF -DFARMCROWD_BENCH=ON >/dev/null
  cmake --build build/release --target farmcrowd >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot NAME LANG SCENE SECONDS SETUP SCRIPT [OPTIONS]: SETUP lines run in a headless visit of
# the menu first (the store as the shot needs it), SCRIPT lines during the shot, in a window of
# $window (390x844 unless set).
shot() {
  local name=$1 lang=$2 scene=$3 seconds=$4 setup=$5 script=$6 options=${7:-} size=${window:-390x844}
  local dir="$work/$name"
  mkdir -p "$dir"
  printf '0 store firstStart 1\n%b' "$setup" >"$dir/setup.txt"
  "$bin" --headless --scene menu --seconds 0.2 --input "$dir/setup.txt" --data-dir "$dir" >/dev/null
  printf '%b' "$script" >"$dir/input.txt"
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x1024x24" "$bin" --scene "$scene" --lang "$lang" \
    --seed 7 --frames "$(awk "BEGIN { print int($seconds * 60) }")" --input "$dir/input.txt" \
    --data-dir "$dir" --screenshot "$dir/shot.png" --window "$size" $options >"$dir/log.txt" 2>&1 ||
    { echo "failed: $name" >&2; cat "$dir/log.txt" >&2; return 1; }
  cp "$dir/shot.png" "$out/$name.png"
  echo "$out/$name.png"
}

# A crowd big enough to last the whole clock (at this seed and steering), steered in a square;
# the other skills as a fresh store has them.
match_setup='0 store skill2 40\n0 store skill1 0\n0 store skill3 0\n0 store skill4 0\n'
steer=''
for k in $(seq 0 63); do
  steer+="$((k * 2)).5 joystick $(echo '1 0|0 1|-1 0|0 -1' | cut -d'|' -f$((k % 4 + 1)))\n"
done
# The clock starts with the first tap, anywhere on the field.
match_script="1.0 tap 195 500\n62 tap 195 500\n63 tap b_nocrowd\n125 tap b_nothx\n$steer"

menu_shots() {  # LANG SUFFIX
  local l=$1 s=$2
  shot "menu_play$s" "$l" menu 1.5 '' ''
  shot "menu_offer$s" "$l" menu 2 '' '1.0 tap b_play\n'
  # The simulated host with no video ready, and no other ads on the way.
  shot "menu_offer_no_video$s" "$l" menu 2.2 '' \
    '0 hostset videoReady 0\n0 hostset intersReady 0\n0 hostset bigNativeReady 0\n1.0 tap b_play\n1.5 tap b_crowd\n' \
    '--sdk sim'
  shot "menu_shop$s" "$l" menu 1.5 '' '1.0 tap b_shopmode\n'
  shot "menu_upgrades$s" "$l" menu 1.5 '' '1.0 tap b_upgrademode\n'
  shot "menu_no_coins$s" "$l" menu 2 '0 store gold 0\n' '1.0 tap b_upgrademode\n1.5 tap b_speed\n'
  shot "menu_skins$s" "$l" menu 2 '' '1.0 tap b_skinmode\n1.5 tap b_right\n'
  shot "menu_calendar$s" "$l" menu 1 '0 store weeklyStart 1\n0 store weekDay 3\n0 store newDay 40\n' ''
  shot "menu_achievements$s" "$l" menu 1.5 '0 store maxPet 60\n0 store achi1 1\n' '1.0 tap b_achiv\n'
  shot "menu_info$s" "$l" menu 1.5 '' '1.0 tap b_info\n'
  shot "menu_rate$s" "$l" menu 2 '' '1.0 tap b_info\n1.4 tap b_rateus\n'
}

match_shots() {  # LANG SUFFIX
  local l=$1 s=$2
  shot "match_tutorial$s" "$l" game 1 "$match_setup" "$match_script"
  shot "match_field$s" "$l" game 8 "$match_setup" "$match_script"
  shot "match_half_time$s" "$l" game 58 "$match_setup" "$match_script"
  shot "match_tap_to_continue$s" "$l" game 61.8 "$match_setup" "$match_script"
  shot "match_bonus_offer$s" "$l" game 62.6 "$match_setup" "$match_script"
  shot "match_extra_time$s" "$l" game 124 "$match_setup" "$match_script"
  shot "match_end$s" "$l" game 126.5 "$match_setup" "$match_script"
}

# The same screens on a smaller and a taller phone.
phone_shots() {  # WINDOW
  local window=$1 s=_$1
  shot "menu_play$s" en menu 1.5 '' ''
  shot "menu_skins$s" en menu 2 '' '1.0 tap b_skinmode\n1.5 tap b_right\n'
  shot "menu_achievements$s" en menu 1.5 '0 store maxPet 60\n0 store achi1 1\n' '1.0 tap b_achiv\n'
  shot "match_field$s" en game 8 "$match_setup" "$match_script"
  shot "match_bonus_offer$s" en game 62.6 "$match_setup" "$match_script"
  shot "match_end$s" en game 126.5 "$match_setup" "$match_script"
}

phone_shots 360x640 &
phone_shots 412x915 &

# The play page and the end panel in each further language the binary takes for --lang.
language_shots() {
  for l in ru ar fr vi pt; do
    "$bin" --headless --lang "$l" --frames 1 --data-dir "$work/probe-$l" >/dev/null 2>&1 || continue
    shot "menu_play_$l" "$l" menu 1.5 '' ''
    shot "match_end_$l" "$l" game 126.5 "$match_setup" "$match_script"
  done
}

menu_shots zh '' &
menu_shots en _en &
match_shots zh '' &
match_shots en _en &
shot match_colour_safe zh game 8 "$match_setup"'0 store colorSafe 1\n' "$match_script" &
shot menu_colour_safe en menu 1.5 '0 store colorSafe 1\n' '' &
language_shots &
wait

#!/usr/bin/env bash
# Builds build/web/: the page, farmcrowd.js/.wasm, a font for each language, the manifest with its icons and the
# service worker, each also precompressed (.br, .gz). build/web/ can go on any static host.
#   --native-build DIR  the desktop build tree that makes the icons (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
native=build/release
if [[ "${1:-}" == "--native-build" ]]; then native=$2; fi
export NODE_PATH=/usr/share/nodejs  # emscripten's JS optimiser finds Debian's acorn there

gen=build/web-gen
out=build/web
mkdir -p "$gen"
deps=$(scripts/web_deps.sh)

# One font a language, cut to the characters its screens use; the page fetches only its own.
# Shaping needs the fonts' layout tables (joining forms, mark positions), so those stay.
noto=/usr/share/fonts/truetype/noto
cut_font() {  # language, output, font files (merged when more than one: same units per em)
  local language=$1 output=$2
  shift 2
  /usr/bin/python3 scripts/web_glyphs.py src "$language" >"$gen/glyphs-$language.txt"
  [[ -f "$output" && "$output" -nt "$gen/glyphs-$language.txt" ]] && return 0
  local parts=() k=0
  for font in "$@"; do
    pyftsubset "$font" --font-number=0 --text-file="$gen/glyphs-$language.txt" --output-file="$gen/part-$k.ttf" \
      --no-hinting --desubroutinize --layout-features='*' --name-IDs='*' 2>/dev/null
    parts+=("$gen/part-$k.ttf")
    k=$((k + 1))
  done
  if [[ ${#parts[@]} -eq 1 ]]; then
    mv "${parts[0]}" "$output"
  else
    pyftmerge "${parts[@]}" --output-file="$output"
    rm -f "${parts[@]}"
  fi
}
mkdir -p "$gen/fonts"
cut_font zh "$gen/fonts/font-zh.ttf" /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
for language in en ru fr vi pt; do cut_font "$language" "$gen/fonts/font-$language.ttf" "$noto/NotoSans-Regular.ttf"; done
cut_font ar "$gen/fonts/font-ar.ttf" "$noto/NotoSansArabic-Regular.ttf" "$noto/NotoSans-Regular.ttf"

# The icons, drawn by the game's own sprite code in the desktop build.
if [[ ! -f "$native/build.ninja" ]]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARMCROWD_TESTS=OFF -DFARMCROWD_BENCH=OFF >/dev/null
fi
cmake --build "$native" --target farmcrowd_web_icons
"$native/farmcrowd_web_icons" "$gen"

emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DFARMCROWD_WEB_DEPS="$deps" >/dev/null
cmake --build build/web-cmake

rm -rf "$out"
mkdir -p "$out"
cp build/web-cmake/farmcrowd.js build/web-cmake/farmcrowd.wasm "$gen"/fonts/font-*.ttf "$out/"
cp src/app/web/page/index.html src/app/web/page/ad_slot.js src/app/web/page/manifest.webmanifest "$gen"/icon-*.png "$out/"
version=$(cat "$out"/* src/app/web/page/service-worker.js | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" src/app/web/page/service-worker.js >"$out/service-worker.js"
/usr/bin/python3 - "$out" <<'PY'
import brotli, gzip, pathlib, sys
for f in pathlib.Path(sys.argv[1]).iterdir():
    if f.suffix in (".png",):
        continue
    data = f.read_bytes()
    pathlib.Path(str(f) + ".br").write_bytes(brotli.compress(data, quality=11))
    pathlib.Path(str(f) + ".gz").write_bytes(gzip.compress(data, 9, mtime=0))
PY
echo "web build: $out ($(du -sh --apparent-size "$out" | cut -f1)), version $version"

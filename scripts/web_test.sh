#!/usr/bin/env bash
# The browser test of the web build, run by CTest from ./test: build/web in the system's headless
# Chromium at phones' sizes, driven by puppeteer-core (installed here, never with a browser).
#   scripts/web_test.sh [SCREENSHOT_DIR]   also writes every checked screen, web_menu.png,
#                                          web_match.png and each page's console there
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build/web/index.html ]]; then
  echo "no web build in build/web: run scripts/build_web.sh first"
  exit 1
fi
runner=build/web-test
mkdir -p "$runner"
if ! cmp -s tests/web/package.json "$runner/package.json" || [[ ! -d "$runner/node_modules/puppeteer-core" ]]; then
  cp tests/web/package.json "$runner/"
  (cd "$runner" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error)
fi
# Node resolves the test's imports next to the file, so it runs from the folder with the modules.
cp tests/web/phone_test.mjs "$runner/"
shots=()
if [[ $# -gt 0 ]]; then shots=("$(realpath "$1")"); fi
exec node "$runner/phone_test.mjs" "$PWD/build/web" "$PWD/scripts/serve_web.py" "${shots[@]}"

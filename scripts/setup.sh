#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are present.
# As root it installs what is missing; otherwise it prints the install line and fails.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libsdl2-dev libglm-dev
  libharfbuzz-dev libfribidi-dev libfreetype-dev fonts-noto-core fonts-wqy-microhei fonts-wqy-zenhei
  libsqlite3-dev libcurl4-openssl-dev zlib1g-dev libcli11-dev
)
# The web build: the compiler, the font cutter, and the tools that fetch Debian source packages
# (the web build's libraries are built from them).
WEB_PACKAGES=(emscripten fonttools python3-brotli dpkg-dev)
# Only the tests need a virtual display with software OpenGL, the browser for the web test,
# and clang with libFuzzer for the fuzz targets.
if [[ "${1:-}" == "--test" ]]; then
  PACKAGES+=(xvfb xauth libgl1-mesa-dri libegl-mesa0 "${WEB_PACKAGES[@]}" chromium)
  PACKAGES+=(clang libfuzzer-14-dev libclang-rt-14-dev)
  # The test run checks the formatting of the sources.
  PACKAGES+=(clang-format)
elif [[ "${1:-}" == "--web" ]]; then
  PACKAGES+=("${WEB_PACKAGES[@]}")
fi
# npm may come with a nodejs from elsewhere; only ask for Debian's when there is none.
if [[ "${1:-}" == "--test" ]] && ! command -v npm >/dev/null; then
  PACKAGES+=(npm)
fi

# apt-get source needs a deb-src entry for the archive the machine already uses.
add_deb_src() {
  grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      >/etc/apt/sources.list.d/farmcrowd-deb-src.sources
  elif [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/farmcrowd-deb-src.list
  fi
  apt-get update -qq
}

missing=()
if [[ "${1:-}" == "--test" || "${1:-}" == "--web" ]]; then
  if [[ $(id -u) -eq 0 ]]; then
    add_deb_src
  elif ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "apt-get source needs a deb-src entry: add 'deb-src' to the Types of your Debian sources, then apt-get update."
    exit 1
  fi
fi
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi

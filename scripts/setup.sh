#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are present.
# As root it installs what is missing; otherwise it prints the install line and fails.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libsdl2-dev libsdl2-ttf-dev fonts-wqy-microhei fonts-wqy-zenhei libglm-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev zlib1g-dev
)
# Only the tests need a virtual display with software OpenGL, and clang with libFuzzer for the
# fuzz targets.
if [[ "${1:-}" == "--test" ]]; then
  PACKAGES+=(xvfb xauth libgl1-mesa-dri libegl-mesa0 clang libfuzzer-14-dev libclang-rt-14-dev)
fi

missing=()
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

#!/usr/bin/env bash
# Builds the C++ libraries of the web build once, from Debian's source packages, into a cache
# outside the tree: ${XDG_CACHE_HOME:-~/.cache}/farmcrowd/web-deps/<emscripten version>.
# Prints the install prefix. Bullet is the only one: windows, input, sound and the store go
# through the browser, and glyphs through the header-only stb_truetype of libstb-dev.
# Builds on one machine share the cache: the first takes a lock (flock, util-linux) on it and
# the others wait, then find its result.
set -euo pipefail

version=$(emcc --version | head -1 | grep -o '[0-9][0-9.]*' | head -1)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/farmcrowd/web-deps/emscripten-$version"
prefix="$cache/prefix"
if [[ -f "$prefix/.built-bullet" ]]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9  # released when this script ends
if [[ -f "$prefix/.built-bullet" ]]; then  # another build made it while this one waited
  echo "$prefix"
  exit 0
fi

work="$cache/src"
rm -rf "$work"
mkdir -p "$work" "$prefix"
(
  cd "$work"
  apt-get source bullet >&2
  src=$(find . -maxdepth 1 -type d -name 'bullet-*' | head -1)
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S "$src" -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF >&2
  cmake --build build --target BulletDynamics BulletCollision LinearMath >&2
  mkdir -p "$prefix/lib" "$prefix/include/bullet"
  find build -name 'lib*.a' -exec cp {} "$prefix/lib/" \;
  (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
) 
rm -rf "$work"
touch "$prefix/.built-bullet"
echo "$prefix"

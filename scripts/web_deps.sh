#!/usr/bin/env bash
# Builds the C++ libraries of the web build once, from Debian's source packages, into a cache
# outside the tree: ${XDG_CACHE_HOME:-~/.cache}/farmcrowd/web-deps/<emscripten version>.
# Prints the install prefix. Bullet for physics, and for text FreeType, HarfBuzz and FriBidi
# (the desktop's text path); windows, input, sound and the store go through the browser.
# Builds on one machine share the cache: the first takes a lock (flock, util-linux) on it and
# the others wait, then find its result.
set -euo pipefail

version=$(emcc --version | sed -n 1p | grep -o '[0-9][0-9.]*' | sed -n 1p)  # sed reads on: emcc fails on a closed pipe
cache="${XDG_CACHE_HOME:-$HOME/.cache}/farmcrowd/web-deps/emscripten-$version"
prefix="$cache/prefix"

# One text library from its Debian source package, in a folder of its own, when its marker is
# missing. $1 the source package, $2 the build steps (run in the unpacked source).
build_text_library() {
  local package=$1 steps=$2
  [[ -f "$prefix/.built-$package" ]] && return 0
  local work="$cache/src-$package"
  rm -rf "$work"
  mkdir -p "$work" "$prefix/lib" "$prefix/include"
  (
    cd "$work"
    apt-get source "$package" >&2
    cd "$(find . -maxdepth 1 -type d -name "$package-*" | head -1)"
    export NODE_PATH=/usr/share/nodejs
    "$steps" >&2
  )
  rm -rf "$work"
  touch "$prefix/.built-$package"
}

# TrueType outlines only (the game's fonts), rendered smooth with the light auto-hinter: no
# other font formats, compressed fonts or bitmap fonts, which would only weigh on the download.
freetype_steps() {
  cat >include/freetype/config/ftmodule.h <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  emcmake cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build build
  cmake --install build
}

# The shaper alone, from its one-file build; fonts reach it as memory, not through FreeType.
# OpenType shaping of static TrueType fonts is all the game asks of it: the rest stays out.
harfbuzz_steps() {
  local without=(MT AAT BITMAP COLOR DRAW MATH META STYLE VAR BUFFER_SERIALIZE ERRNO GETENV
    SETLOCALE MMAP OPEN NAME LAYOUT_UNUSED LAYOUT_COLLECT_GLYPHS FACE_COLLECT_UNICODES)
  em++ -std=c++11 -Os -fno-exceptions -fno-rtti -DHB_DISABLE_DEPRECATED -DHB_NDEBUG "${without[@]/#/-DHB_NO_}" \
    -c src/harfbuzz.cc -o harfbuzz.o
  emar rcs "$prefix/lib/libharfbuzz.a" harfbuzz.o
  mkdir -p "$prefix/include/harfbuzz"
  cp src/hb.h src/hb-ot.h src/hb-aat.h src/hb-blob.h src/hb-buffer.h src/hb-common.h src/hb-deprecated.h \
    src/hb-draw.h src/hb-face.h src/hb-font.h src/hb-map.h src/hb-set.h src/hb-shape.h src/hb-shape-plan.h \
    src/hb-style.h src/hb-unicode.h src/hb-version.h src/hb-ot-*.h src/hb-aat-*.h "$prefix/include/harfbuzz/"
}

# Its autotools can't name an emscripten host; the library is plain C with its tables
# generated in the source, so it is compiled file by file.
fribidi_steps() {
  local version=${PWD##*/fribidi-} major minor micro interface
  IFS=. read -r major minor micro <<<"$version"
  interface=$(sed -n 's/^m4_define(fribidi_interface_version, \([0-9]*\)).*/\1/p' configure.ac)
  sed -e 's/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/; s/@PACKAGE_BUGREPORT@//' \
    -e "s/@FRIBIDI_VERSION@/$version/; s/@FRIBIDI_MAJOR_VERSION@/$major/; s/@FRIBIDI_MINOR_VERSION@/$minor/" \
    -e "s/@FRIBIDI_MICRO_VERSION@/$micro/; s/@FRIBIDI_INTERFACE_VERSION@/$interface/g; s/@SIZEOF_INT@/4/" \
    -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//' lib/fribidi-config.h.in >lib/fribidi-config.h
  local objects=()
  for c in lib/*.c; do
    emcc -O2 -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 -DHAVE_STRINGIZE=1 -Ilib -c "$c" -o "${c%.c}.o"
    objects+=("${c%.c}.o")
  done
  emar rcs "$prefix/lib/libfribidi.a" "${objects[@]}"
  mkdir -p "$prefix/include/fribidi"
  cp lib/fribidi*.h "$prefix/include/fribidi/"
}

text_libraries_built() {
  [[ -f "$prefix/.built-freetype" && -f "$prefix/.built-harfbuzz" && -f "$prefix/.built-fribidi" ]]
}

if [[ -f "$prefix/.built-bullet" ]] && text_libraries_built; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9  # released when this script ends
build_text_library freetype freetype_steps
build_text_library harfbuzz harfbuzz_steps
build_text_library fribidi fribidi_steps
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

#!/usr/bin/env bash
# Builds the host-message fuzz target with clang's libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time. Not part of ./test.
#   scripts/fuzz.sh [seconds]     default 60
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

packages=(clang libfuzzer-14-dev libclang-rt-14-dev pkg-config libbullet-dev libsqlite3-dev
          libcurl4-openssl-dev nlohmann-json3-dev libglm-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

out=build/fuzz
rm -rf "$out/obj"
mkdir -p "$out/obj" "$out/corpus"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer-no-link,address,undefined -Isrc $(pkg-config --cflags bullet))
sources=(src/platform/*.cpp $(find src/sdk -name '*.cpp' | sort) fuzz/host_message_fuzz.cpp)
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -I{} sh -c \
  'clang++ '"${flags[*]}"' -c "$2" -o "$1/obj/$(echo "$2" | tr / _).o"' _ "$out" {}
clang++ -fsanitize=fuzzer,address,undefined "$out"/obj/*.o -o "$out/host_message_fuzz" \
  $(pkg-config --libs bullet) -lsqlite3 -lcurl -lpthread

export ASAN_OPTIONS=detect_leaks=0
"$out/host_message_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$out/corpus" fuzz/corpus

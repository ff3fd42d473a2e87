#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it (.clang-format at the root)
# and names the lines. It checks every tracked or new C++ file rather than only the changed
# ones: the whole tree takes under a second, and a fresh clone needs no upstream branch.
#   scripts/check-format.sh [SOURCE_ROOT]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' '*.hpp' '*.cc'; }
else
  files() { find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print0; }
fi
# A tracked file deleted in the working tree has nothing left to check.
files | while IFS= read -r -d '' f; do [[ -f "$f" ]] && printf '%s\0' "$f"; done |
  xargs -0 -r clang-format --dry-run -Werror

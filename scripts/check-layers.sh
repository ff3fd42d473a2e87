#!/usr/bin/env bash
# Checks the include rules of src/ and prints every breach as "file:line: what is wrong".
#
# Modules depend downward only, in this order (the hosts sit beside app):
#   platform <- progress <- sdk <- match <- match_flow <- menu <- content <- app, hosts
# The game modules (progress to content) include only the engine's public headers, the files
# directly in src/platform/; a subfolder of src/platform/ is a backend or a host. No game module
# includes a third-party header (SDL, GL, Bullet, SQLite, curl, ...): only the engine
# and the executables do. The engine, src/platform/ with its subfolders, includes no game header.
#
# Usage: scripts/check-layers.sh [SOURCE_ROOT]   (exit status 1 when there is a breach)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

status=0
find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \
  -o -name '*.mm' -o -name '*.inc' \) -print0 | sort -z | xargs -0 awk '
BEGIN {
  n = split("platform progress sdk match match_flow menu content app", order, " ")
  for (i = 1; i <= n; ++i) rank[order[i]] = i
  rank["hosts"] = rank["app"]
  thirdParty = "^(SDL2?/|SDL[_.]|GL/|GLES[0-9]*/|EGL/|KHR/|btBullet|Bullet[A-Za-z]*/|LinearMath/|bullet/|" \
               "sqlite3|curl/|zlib\\.h|emscripten)"
  breaches = 0
}
function breach(what) {
  printf "%s:%d: %s\n", FILENAME, FNR, what
  ++breaches
}
FNR == 1 {
  split(FILENAME, part, "/")
  module = part[2]
  if (!(module in rank)) {
    printf "%s: in src/%s/, a folder the layer order does not know\n", FILENAME, module
    ++breaches
    nextfile
  }
  engine = module == "platform"
  game = (module in rank) && rank[module] > rank["platform"] && rank[module] < rank["app"]
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
  target = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", target)
  sub(/[>"].*$/, "", target)
  if (game && target ~ thirdParty) breach("includes the third-party header <" target ">; game code reaches it through src/platform/")
  if ($0 !~ /"/) next
  if (target ~ /(^|\/)\.\.\//) { breach("includes \"" target "\" by a relative path; include from src/"); next }
  if (target !~ /\//) next  # a neighbour in the same folder
  depth = split(target, tpart, "/")
  to = tpart[1]
  if (!(to in rank)) next
  if (engine && to != "platform") breach("the engine includes the game header \"" target "\"")
  else if (rank[to] > rank[module]) breach("includes \"" target "\" from above: " module " may use only modules below it")
  if (game && to == "platform" && depth > 2) breach("includes \"" target "\", a backend or host header; use the engine public headers in src/platform/")
}
END {
  if (breaches) printf "%d include rule breach(es); the order is platform <- progress <- sdk <- match <- match_flow <- menu <- content <- app\n", breaches
  exit (breaches > 0)
}' || status=1
exit "$status"

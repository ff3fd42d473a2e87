#!/usr/bin/env bash
# Checks that message names and store keys are written once, where they are declared, and prints
# every breach as "file:line: what is wrong".
#
# A message name is an eng::Message constant declared in its module's messages.h; anywhere else a
# string literal given to the message API (send, ENG_MESSAGE, Message::handled, an eng::Message
# made on the spot) is a breach, and so is a name declared twice. Store keys are declared in
# src/progress/progress_keys.h; anywhere else a string literal given to a store call, or one that
# spells a declared key, is a breach (comments aside).
#
# Usage: scripts/check-names.sh [SOURCE_ROOT]   (exit status 1 when there is a breach)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

keys=src/progress/progress_keys.h
status=0
find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk -v keys="$keys" '
BEGIN {
  # The keys are the literals of the key header above its prefix helpers (below them: prefixes,
  # which are common words, and the values of a first start).
  while ((getline line < keys) > 0 && line !~ /key\(const char\* prefix/) {
    sub(/\/\/.*$/, "", line)
    while (match(line, /"[^"]*"/)) {
      key[substr(line, RSTART + 1, RLENGTH - 2)] = 1
      line = substr(line, RSTART + RLENGTH)
    }
  }
  close(keys)
  breaches = 0
}
function breach(what) {
  printf "%s:%d: %s\n", FILENAME, FNR, what
  ++breaches
}
# The line without its comment: a "//" outside a string literal ends the code.
function code(s,    out, i, c, inString) {
  out = ""
  for (i = 1; i <= length(s); ++i) {
    c = substr(s, i, 1)
    if (inString && c == "\\") { out = out c substr(s, i + 1, 1); ++i; continue }
    if (c == "\"") inString = !inString
    if (!inString && substr(s, i, 2) == "//") break
    out = out c
  }
  return out
}
{
  line = code($0)
  declaring = FILENAME ~ /\/messages\.h$/ && line ~ /^inline constexpr eng::Message k[A-Za-z0-9_]+\{"[^"]*"\};/
  if (declaring) {
    name = line
    sub(/^[^"]*"/, "", name)
    sub(/".*$/, "", name)
    if (name in declared) breach("message \"" name "\" declared again; first at " declared[name])
    else declared[name] = FILENAME ":" FNR
  } else if (line ~ /(^|[^A-Za-z0-9_])(send|handled|Message)[({][ \t]*"/ || line ~ /ENG_MESSAGE\([^)]*"/) {
    breach("a message named by a string literal; use its constant from a messages.h")
  }
  if (FILENAME == keys) next
  if (line ~ /(^|[^A-Za-z0-9_])(getInt|setInt|getString|setString|hasKey)\([ \t]*"/)
    breach("a store key as a string literal; use its progress::k... constant")
  rest = line
  while (match(rest, /"([^"\\]|\\.)*"/)) {
    text = substr(rest, RSTART + 1, RLENGTH - 2)
    rest = substr(rest, RSTART + RLENGTH)
    if (text in key) breach("the store key \"" text "\" written out; use its progress::k... constant")
  }
}
END {
  if (breaches) printf "%d name rule breach(es)\n", breaches
  exit (breaches > 0)
}' || status=1
exit "$status"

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
# An object name (or tag) the code looks up is a constant declared in a named_objects.h, or the
# OBJECT_NAME of the SDK class whose object it is; names built with a number have a helper there.
# Anywhere else a string literal given to an object lookup (World::find, GameObject::findChild,
# menu::named, a tag call, a comparison with an object's name) is a breach, and so is a literal
# that spells a declared name and a name declared twice.
#
# Usage: scripts/check-names.sh [SOURCE_ROOT]   (exit status 1 when there is a breach)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

keys=src/progress/progress_keys.h
objects=$({ find src -type f -name named_objects.h; grep -rl --include='*.h' 'OBJECT_NAME = "' src || true; } | sort -u |
  tr '\n' ' ')
status=0
find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk -v keys="$keys" \
  -v objects="$objects" '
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
  n = split(objects, objectFiles, " ")
  for (i = 1; i <= n; ++i) {
    while ((getline line < objectFiles[i]) > 0)
      if (objectDeclaration(line)) object[quoted(line)] = 1
    close(objectFiles[i])
  }
  breaches = 0
}
function objectDeclaration(s) {
  return s ~ /^inline constexpr const char\* k[A-Za-z0-9_]+ = "[^"]*";/ ||
         s ~ /^ *static constexpr const char\* OBJECT_NAME = "[^"]*";/
}
# A lookup given a literal: World::find (on the usual names of a world), a child by name, a tag,
# the menu helper named(world, name), or the name of an object compared with one.
function objectLookup(s) {
  return s ~ /(^|[^A-Za-z0-9_])(world|world_|w|world\(\))(\.|->)find\([^;]*"/ ||
         s ~ /(^|[^A-Za-z0-9_])(findChild|findWithTag|findAllWithTag|compareTag|setTag)\([ \t]*"/ ||
         s ~ /(^|[^A-Za-z0-9_:])named\([^,;]*,[ \t]*"/ || s ~ /name\(\)[ \t]*[!=]=[ \t]*"/
}
# An ad placement may be named like the object it shows over.
function placement(before) {
  return before ~ /(ShowInters|ShowVideo|requestInters|requestVideo)\([ \t]*$/
}
function quoted(s) {
  sub(/^[^"]*"/, "", s)
  sub(/".*$/, "", s)
  return s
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
  if (FNR == 1) {
    objectHeader = index(" " objects, " " FILENAME " ") > 0
    # Clips and meshes have names of their own; the engine knows no game object.
    assets = FILENAME ~ /^src\/(content\/sounds|content\/models|platform)\//
  }
  if (objectHeader && objectDeclaration(line)) {
    name = quoted(line)
    if (name in objectAt) breach("object \"" name "\" declared again; first at " objectAt[name])
    else objectAt[name] = FILENAME ":" FNR
  } else if (!objectHeader && !assets && objectLookup(line)) {
    breach("an object named by a string literal; use its constant from a named_objects.h")
  }
  if (FILENAME == keys) next
  if (line ~ /(^|[^A-Za-z0-9_])(getInt|setInt|getString|setString|hasKey)\([ \t]*"/)
    breach("a store key as a string literal; use its progress::k... constant")
  rest = line
  while (match(rest, /"([^"\\]|\\.)*"/)) {
    prefix = substr(rest, 1, RSTART - 1)
    text = substr(rest, RSTART + 1, RLENGTH - 2)
    rest = substr(rest, RSTART + RLENGTH)
    if (text in key) breach("the store key \"" text "\" written out; use its progress::k... constant")
    else if ((text in object) && !objectHeader && !assets && !placement(prefix))
      breach("the object name \"" text "\" written out; use its constant from a named_objects.h")
  }
}
END {
  if (breaches) printf "%d name rule breach(es)\n", breaches
  exit (breaches > 0)
}' || status=1
exit "$status"

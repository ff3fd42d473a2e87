#!/usr/bin/env bash
# Runs scripts/check-names.sh on a small source tree with one breach of each object-name rule, and
# lines it must let pass, and compares what it prints with what it should.
#   tests/check_names_test.sh [SOURCE_ROOT]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p src/progress src/match src/menu src/content/sounds src/platform

echo 'inline std::string key(const char* prefix, int n);' > src/progress/progress_keys.h
cat > src/match/named_objects.h <<'CODE'
inline constexpr const char* kScoreText = "t_score";
CODE
cat > src/menu/named_objects.h <<'CODE'
inline constexpr const char* kBestText = "t_score";
inline std::string dayButton(int day) { return "b_day" + std::to_string(day); }
CODE
cat > src/menu/page.cpp <<'CODE'
setText(named(world(), "t_score"), "0");
if (w.find("t_new")) return;
o->findChild("label")->setActive(false);
if (o->compareTag("Food")) eat();
if (o->name() == "b_left") turn();
placeAt(world(), "t_score", {0, 0, 0});
setText(named(world(), match::kScoreText), "0");
const eng::Json* type = doc->find("type");
ShowInters("t_score");
moveUp(named(world(), dayButton(3)), 1);  // not named(w, "t_score")
CODE
echo 'return spoken("t_score", voice);' > src/content/sounds/clips.cpp
echo 'Ref r = w.find("t_score");' > src/platform/world.cpp

expected='src/menu/named_objects.h:1: object "t_score" declared again; first at src/match/named_objects.h:1
src/menu/page.cpp:1: an object named by a string literal; use its constant from a named_objects.h
src/menu/page.cpp:1: the object name "t_score" written out; use its constant from a named_objects.h
src/menu/page.cpp:2: an object named by a string literal; use its constant from a named_objects.h
src/menu/page.cpp:3: an object named by a string literal; use its constant from a named_objects.h
src/menu/page.cpp:4: an object named by a string literal; use its constant from a named_objects.h
src/menu/page.cpp:5: an object named by a string literal; use its constant from a named_objects.h
src/menu/page.cpp:6: the object name "t_score" written out; use its constant from a named_objects.h
8 name rule breach(es)'
status=0
actual=$("$root/scripts/check-names.sh" "$tree") || status=$?
if [[ $status -ne 1 || "$actual" != "$expected" ]]; then
  echo "exit status $status (1 expected); printed:"
  echo "$actual"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi

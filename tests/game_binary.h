#pragma once
// The game's own binary run from outside, as a shell runs it: for tests of whole runs.
#include <string>

namespace gametest {

struct GameRun {
  int status = -1;  // exit status; -1 when the binary could not be started
  std::string out;  // standard output and standard error, as they came
};

// Runs a whole shell line, its standard error joined to its output.
GameRun runShell(const std::string& line);
// Runs the binary with `args` appended on a shell line.
GameRun runGame(const std::string& args);

}  // namespace gametest

/*
 * Runs a shell line through a pipe, gathers what it prints until the pipe ends, then takes its
 * exit status.
 */
#include "game_binary.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace gametest {

GameRun runShell(const std::string& line) {
  GameRun run;
  const std::string cmd = line + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) run.out.append(buf.data(), n);
  const int status = pclose(p);
  // A shell ended by a signal has no exit code, hence -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

GameRun runGame(const std::string& args) { return runShell(std::string(FARMCROWD_BINARY) + " " + args); }

}  // namespace gametest

/*
 * Sends a debug line to the current world's log, or to standard error when no world is current.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/world.h"

namespace eng {

void debugLog(const std::string& line) {
  if (World* w = World::current()) {
    w->log(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace eng

/*
 * Reads the fields of a scripted run from the page, one call per field, and checks seed and frames
 * against the session limits; the first bad one ends the reading with a message in error.
 */
#include "platform/web/page_run.h"

#include <cstdlib>

#include "platform/session_limits.h"

extern "C" char* fc_page_run(const char* field);  // the field as text, or null when not set

namespace web {

namespace {

std::optional<std::string> field(const char* name) {
  char* text = fc_page_run(name);
  if (!text) return std::nullopt;
  std::string value(text);
  // The text is the caller's to free, once copied.
  std::free(text);
  return value;
}

}  // namespace

std::optional<PageRun> readPageRun(std::string& error) {
  namespace limit = eng::session;
  PageRun run;
  if (const auto seed = field("seed")) {
    const auto value = limit::kSeed.parse(*seed);
    if (!value) {
      error = "farmcrowdRun.seed wants " + limit::kSeed.wants() + ", got '" + *seed + "'";
      return std::nullopt;
    }
    run.seed = (unsigned long)*value;
  }
  if (const auto frames = field("frames")) {
    const auto value = limit::kFrames.parse(*frames);
    if (!value) {
      error = "farmcrowdRun.frames wants " + limit::kFrames.wants() + ", got '" + *frames + "'";
      return std::nullopt;
    }
    run.frames = long(*value);
  }
  run.scene = field("scene").value_or("");
  run.input = field("input").value_or("");
  // Just the exact text "true" turns this on; other text counts as false, without an error.
  run.frameTimes = field("frameTimes").value_or("false") == "true";
  return run;
}

}  // namespace web

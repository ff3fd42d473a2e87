/*
 * Formats the three counters as one line of space-separated key=value pairs.
 */
#include "platform/desktop/render_stats.h"

namespace desktop {

std::string RenderStats::describe() const {
  return "draw_calls=" + std::to_string(drawCalls) + " instances=" + std::to_string(instances) +
         " labels=" + std::to_string(labels);
}

}  // namespace desktop

/*
 * Puts the frame's call, instance and label counts into one line of text.
 */
#include "platform/render/render_stats.h"

namespace render {

std::string RenderStats::describe() const {
  return "draw_calls=" + std::to_string(drawCalls) + " instances=" + std::to_string(instances) +
         " labels=" + std::to_string(labels);
}

}  // namespace render

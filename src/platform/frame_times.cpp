/*
 * Keeps one sample per ended frame and prints them as JSON lines on request.
 */
#include "platform/frame_times.h"

#include <cstdio>

namespace eng {

void FrameTimes::endFrame() {
  samples_.push_back({msSince(frameStart_), drawMs_});
  drawMs_ = 0;
}

bool FrameTimes::write(const std::string& path) const {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  bool ok = true;
  for (size_t i = 0; i < samples_.size() && ok; ++i)
    ok = std::fprintf(f, "{\"kind\":\"frame\",\"frame\":%zu,\"ms\":%.4f,\"drawMs\":%.4f}\n", i,
                      samples_[i].ms, samples_[i].drawMs) > 0;
  // Closing comes first so it happens even after a failed print; a failed last flush also gives
  // false.
  return std::fclose(f) == 0 && ok;
}

}  // namespace eng

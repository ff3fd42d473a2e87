/*
 * Runs the start-up load as a small sequence spread over frames. onStart begins the load with
 * activation held back and notes both clocks. Each onFrame first lets the pace check block if it
 * must, then reads the fraction and shows it, and sets shownDone once the load is prepared. That
 * flag carries the hand-over to the next onFrame, which does nothing but allow the activation.
 */
#include "content/startup_loader.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <thread>

#include "platform/drawables.h"
#include "platform/log.h"
#include "platform/world.h"

namespace content {

namespace {
// The engine reports a background load as 0..0.9 while preparing and 1 once active.
constexpr float kPreparedProgress = 0.9f;
constexpr float kMaxAheadOfWallClock = 0.5f;  // seconds
}  // namespace

void StartupLoader::onStart() {
  load_ = world().loadSceneAsync(address);
  load_->allowActivation = false;
  wallStart_ = std::chrono::steady_clock::now();
  frameStart_ = world().time.unscaledTime;
}

void StartupLoader::keepPaceWithWallClock() {
  const float wall = std::chrono::duration<float>(std::chrono::steady_clock::now() - wallStart_).count();
  // With 3.0 s of frame time and 2.4 s of real time since the start, the lead is 0.6 s, so this
  // frame waits.
  if (world().time.unscaledTime - frameStart_ - wall <= kMaxAheadOfWallClock) return;
  if (world().prepareBetweenFrames) return;  // waiting here would stop the preparation too
  while (!load_->prepared) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

float StartupLoader::fraction() const {
  if (!load_) return 0;
  if (load_->prepared) return 1;
  // A raw progress of 0.45 shows as 0.5.
  return std::clamp(load_->progress.load() / kPreparedProgress, 0.0f, 1.0f);
}

std::string StartupLoader::percentText(float fraction) {
  return std::to_string(std::lround(fraction * 100)) + "%";
}

void StartupLoader::onFrame() {
  if (!load_) return;
  if (shownDone) {
    load_->allowActivation = true;
    return;
  }
  keepPaceWithWallClock();
  const float f = fraction();
  std::ostringstream line;
  line << "Startup Progress: " << f;
  eng::debugLog(line.str());
  if (auto* s = slider.get())
    if (auto* bar = s->get<eng::Slider>()) bar->value = f;
  auto* label = percent.get() ? percent->get<eng::TextLabel>() : nullptr;
  if (label) label->text = percentText(f);
  if (!load_->prepared) return;
  if (label) label->text = "100%";
  shownDone = true;
}

}  // namespace content

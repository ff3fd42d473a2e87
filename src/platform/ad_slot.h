#pragma once
// A rewarded-video slot that a host offers the game (the web page's ad placement). A host
// without one answers no slot; the phones' videos go through their own SDK bridges instead.
#include <atomic>
#include <memory>

namespace eng {

// One video being shown. Read watched once done is true.
struct AdShowing {
  std::atomic<bool> done{false};
  bool watched = false;  // seen to the end: only then is the reward earned
};

class AdSlot {
 public:
  virtual ~AdSlot() = default;
  virtual bool ready() = 0;  // a video can be shown now
  // Starts a video; the showing ends not watched at once when none is ready.
  virtual std::shared_ptr<AdShowing> show() = 0;
};

}  // namespace eng

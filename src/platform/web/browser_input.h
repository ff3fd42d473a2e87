#pragma once
// Touch, mouse and the back key from the page into the world's input. The first finger steers;
// fingers that come down while it is held are ignored. Points arrive in the canvas' CSS pixels
// and reach the world in game-view pixels with the origin at the bottom left.
#include <emscripten/html5.h>

#include <optional>
#include <utility>

#include "platform/input.h"
#include "platform/render/letterbox.h"

namespace web {

class BrowserInput {
 public:
  explicit BrowserInput(eng::Input& in) : in_(in) {}
  BrowserInput(const BrowserInput&) = delete;
  BrowserInput& operator=(const BrowserInput&) = delete;

  // Listens on the canvas (a CSS selector) and on the window for keys.
  void listen(const char* canvas);
  // The canvas' CSS size and the game's view inside it.
  void setMapping(eng::Vec2 css, eng::Vec2 game);
  // A finger went down (0), moved (1) or up (2), from the page's touch listener.
  void touch(int kind, long id, eng::Vec2 cssPoint);
  // The browser's back: a press of the back key, down and up within the frame.
  void back();
  // Whether the browser's back came since the last call.
  bool takeBrowserBack() { return std::exchange(browserBack_, false); }

 private:
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* user);
  void press(eng::Vec2 cssPoint);
  void move(eng::Vec2 cssPoint);

  eng::Input& in_;
  std::optional<long> finger_;
  bool mouseHeld_ = false;
  bool browserBack_ = false;
  eng::Vec2 css_{1}, game_{1};
  render::ViewRect view_;
};

}  // namespace web

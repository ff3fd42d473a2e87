/*
 * Turns the page's touch, mouse and back-key events into pointer and key state on the world's
 * input. listen() must come first, as it sets the pointer through which the exported C functions
 * find the object; setMapping() supplies the sizes that press() and move() convert with. Finger
 * and mouse share one pointer, so while one holds it the other is ignored.
 */
#include "platform/web/browser_input.h"

#include <emscripten.h>

#include <cstring>

extern "C" void fc_touch_start();

namespace web {

namespace {
BrowserInput* g_input = nullptr;  // the page's touch listener reaches the input through it
}  // namespace

void BrowserInput::listen(const char* canvas) {
  g_input = this;
  fc_touch_start();
  emscripten_set_mousedown_callback(canvas, this, true, onMouse);
  // Moves and releases are taken from the window, so a drag that leaves the canvas is still
  // followed and ended.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
}

void BrowserInput::setMapping(eng::Vec2 css, eng::Vec2 game) {
  css_ = css;
  game_ = game;
  view_ = render::letterbox(css, game);
}

void BrowserInput::touch(int kind, long id, eng::Vec2 cssPoint) {
  if (kind == 0 && !finger_ && !in_.pointerHeld) {
    press(cssPoint);
    // The finger is adopted once press() has put the pointer down: one landing on the bars is not,
    // so its later moves and its lift are ignored.
    if (in_.pointerHeld) finger_ = id;
  } else if (finger_ == id && kind == 1) {
    move(cssPoint);
  } else if (finger_ == id && kind == 2) {
    finger_.reset();
    in_.releasePointer();
  }
}

EM_BOOL BrowserInput::onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  auto& self = *static_cast<BrowserInput*>(user);
  if (self.finger_) return EM_FALSE;
  const eng::Vec2 at(float(e->targetX), float(e->targetY));
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) {
    self.press(at);
    self.mouseHeld_ = self.in_.pointerHeld;
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && self.mouseHeld_) {
    self.move(at);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && self.mouseHeld_) {
    self.mouseHeld_ = false;
    self.in_.releasePointer();
  }
  return EM_TRUE;
}

EM_BOOL BrowserInput::onKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
  auto& self = *static_cast<BrowserInput*>(user);
  if (std::strcmp(e->key, "Escape") != 0 && std::strcmp(e->key, "GoBack") != 0) return EM_FALSE;
  // Key repeats are dropped, so holding the key counts as one press.
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e->repeat) self.in_.pressKey(eng::Key::Back);
  if (type == EMSCRIPTEN_EVENT_KEYUP) self.in_.releaseKey(eng::Key::Back);
  return EM_TRUE;
}

void BrowserInput::back() {
  browserBack_ = true;
  in_.pressKey(eng::Key::Back);
  in_.releaseKey(eng::Key::Back);
}

void BrowserInput::press(eng::Vec2 cssPoint) {
  // view_ counts y from the bottom, CSS from the top: on a canvas 800 high, y = 100 becomes 700.
  const eng::Vec2 flipped(cssPoint.x, css_.y - cssPoint.y);
  if (!view_.contains(flipped)) return;  // a press on the bars beside the view is no tap
  in_.pressPointer(render::windowToGame(cssPoint, css_, view_, game_));
}

void BrowserInput::move(eng::Vec2 cssPoint) {
  const eng::Vec2 p = render::windowToGame(cssPoint, css_, view_, game_);
  // A drag may leave the view, so the point stops at its edge: x = -20 becomes 0.
  in_.pointer = glm::clamp(p, eng::Vec2(0), game_);
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void fc_back() {
  if (web::g_input) web::g_input->back();
}

extern "C" EMSCRIPTEN_KEEPALIVE void fc_touch(int kind, long id, float x, float y) {
  if (web::g_input) web::g_input->touch(kind, id, {x, y});
}

// The window-side helpers: fitting the view, turning window events into game input, PNG files.
#include <gtest/gtest.h>

#include "platform/desktop/input_pump.h"
#include "platform/render/letterbox.h"
#include "platform/render/particle_sim.h"
#include "platform/render/png_writer.h"
#include "platform/world.h"

namespace {

using eng::Vec2;
using render::ViewRect;

// The tighter axis sets the scale and the other is centred. For 1920 x 1080 that is min(1920/540,
// 1080/960) = 1.125, so the width is 607.5, expected as 608, and each side bar is (1920 - 608) / 2
// = 656.
TEST(Letterbox, KeepsTheGameAspectCentredInAnyWindow) {
  struct Case {
    Vec2 window;
    ViewRect expected;
  };
  const Vec2 game(540, 960);
  const Case cases[] = {
      {{540, 960}, {{0, 0}, {540, 960}}},       // exact fit
      {{1920, 1080}, {{656, 0}, {608, 1080}}},  // landscape: bars left and right
      {{540, 1200}, {{0, 120}, {540, 960}}},    // taller: bars top and bottom
      {{1080, 1920}, {{0, 0}, {1080, 1920}}},   // twice the size
  };
  for (const Case& c : cases) {
    const ViewRect r = render::letterbox(c.window, game);
    EXPECT_EQ(r.origin, c.expected.origin) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(r.size, c.expected.size) << c.window.x << "x" << c.window.y;
  }
  EXPECT_EQ(render::letterbox({0, 0}, game).size, Vec2(0));  // minimised
}

// Window y runs down from the top and game y up from the bottom, so the view's lower edge, 2400 -
// 240 = 2160, is game y 0. The scale is 2: window y 1200 lies 960 above that edge, giving 480.
TEST(Letterbox, WindowPointsBecomeGamePixelsFromTheBottomLeft) {
  const Vec2 window(1080, 2400), game(540, 960);
  const ViewRect view = render::letterbox(window, game);  // 1080 x 1920 with 240 above and below
  EXPECT_EQ(render::windowToGame({0, 2400 - 240}, window, view, game), Vec2(0, 0));
  EXPECT_EQ(render::windowToGame({1080, 240}, window, view, game), Vec2(540, 960));
  EXPECT_EQ(render::windowToGame({540, 1200}, window, view, game), Vec2(270, 480));
}

struct InputPumpTest : ::testing::Test {
  desktop::InputPump pump;
  eng::Input in;
  // A 1920 x 1080 window: the view is 608 wide from x = 656, full height.
  desktop::PointerMapping map{{1920, 1080}, render::letterbox({1920, 1080}, {540, 960}), {540, 960}};

  // Every event goes into the same in, so a test's later checks see the state its earlier events
  // left behind.
  desktop::HostAction send(SDL_Event e) { return pump.handle(e, in, map); }
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
};

// x 960 is 304 into the 608 wide view, half of it, hence 270 of 540. y 540 is half the height,
// hence 480 of 960.
TEST_F(InputPumpTest, LeftMouseIsThePointerInGamePixels) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 960, 540));
  EXPECT_TRUE(in.pointerDown);
  EXPECT_EQ(in.pointer, Vec2(270, 480));
  send(mouse(SDL_MOUSEBUTTONUP, 960, 540));
  EXPECT_TRUE(in.pointerUp);
  EXPECT_FALSE(in.pointerHeld);
}

TEST_F(InputPumpTest, PressesOnTheBarsAndTouchEchoesAreNoTaps) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 100, 540));  // left bar
  // This point is inside the view, so only its which value can rule it out: SDL marks mouse events
  // it makes from touches with that id.
  send(mouse(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(in.pointerHeld);
}

// SDL gives finger positions as fractions of the window, so 0.5, 0.5 is window point 960, 540. The
// second finger at 0.4 is x 768, still inside the view, so the pointer would visibly move if that
// finger counted.
TEST_F(InputPumpTest, FirstTouchOwnsThePointerUntilItLifts) {
  send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 2, 0.4f, 0.4f));  // a second finger changes nothing
  send(finger(SDL_FINGERMOTION, 2, 0.4f, 0.4f));
  EXPECT_EQ(in.pointer, Vec2(270, 480));
  send(finger(SDL_FINGERUP, 2, 0.4f, 0.4f));
  EXPECT_TRUE(in.pointerHeld);
  send(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  EXPECT_FALSE(in.pointerHeld);
}

TEST_F(InputPumpTest, KeysSteerPressAndAskTheHost) {
  send(key(SDL_KEYDOWN, SDLK_w));
  send(key(SDL_KEYDOWN, SDLK_RIGHT));
  EXPECT_EQ(in.keyAxes, Vec2(1, 1));
  send(key(SDL_KEYUP, SDLK_w));
  EXPECT_EQ(in.keyAxes, Vec2(1, 0));
  // Right is still held from above, so the two directions cancel to 0 instead of the newer key
  // winning.
  send(key(SDL_KEYDOWN, SDLK_a));  // A steers left and is the A key too
  EXPECT_EQ(in.keyAxes, Vec2(0, 0));
  EXPECT_TRUE(in.keyDown(eng::Key::A));
  send(key(SDL_KEYDOWN, SDLK_ESCAPE));
  EXPECT_TRUE(in.keyDown(eng::Key::Back));
  // A scripted direction stays while no steering key changes.
  in.keyAxes = Vec2(0.5f, 0);
  send(key(SDL_KEYDOWN, SDLK_SPACE));
  EXPECT_EQ(in.keyAxes, Vec2(0.5f, 0));
  EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_F11)), desktop::HostAction::ToggleFullscreen);
  EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_F3)), desktop::HostAction::ToggleCounter);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(send(quit), desktop::HostAction::Quit);
}

TEST(Png, WhatIsWrittenReadsBackPixelForPixel) {
  render::RgbImage img{5, 3, {}};
  // The values wrap at 256, and as 37 is odd all 45 bytes differ, so a swapped channel, pixel or
  // row can't go unnoticed.
  for (int i = 0; i < 5 * 3 * 3; ++i) img.rgb.push_back(uint8_t(i * 37));
  const auto back = render::decodePng(render::encodePng(img));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 5);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->rgb, img.rgb);
  auto broken = render::encodePng(img);
  // A file cut short must give no image at all, not a partly filled one.
  broken.resize(broken.size() / 2);
  EXPECT_FALSE(render::decodePng(broken));
}

// The time passed in is compared with startedAt, and the world is never stepped. Exact equality
// between two calls means a particle's path must depend on the burst and the time alone, not on
// earlier draws.
TEST(Particles, ABurstIsTheSameEveryDrawAndEndsWithItsLifetime) {
  eng::World w;
  auto* burst = w.create("burst")->add<eng::ParticleBurst>();  // plays at time 0
  std::vector<render::Particle> a, b;
  render::burstParticles(*burst, eng::Vec3(0), 0.3f, a);
  render::burstParticles(*burst, eng::Vec3(0), 0.3f, b);
  ASSERT_EQ(a.size(), size_t(burst->count));
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_NE(a[0].position, a[1].position);
  std::vector<render::Particle> over, before;
  render::burstParticles(*burst, eng::Vec3(0), burst->lifetime, over);
  burst->startedAt = 1;
  // Time 0.5 is before the new start at 1, so the age is negative and nothing may show.
  render::burstParticles(*burst, eng::Vec3(0), 0.5f, before);
  EXPECT_TRUE(over.empty());
  EXPECT_TRUE(before.empty());
}

}  // namespace

// Language text, the two pulsing helpers and the button press animation.
#include <gtest/gtest.h>

#include "match_flow/button_click_effect.h"
#include "match_flow/button_pulse.h"
#include "match_flow/scale_z_from_zero.h"
#include "match_flow/translate_languages.h"
#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct LanguageCase {
  const char* language;
  const char* rus;
  const char* france;
  const char* expected;
};

class TranslateLanguagesTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TranslateLanguagesTest, PicksTheSystemLanguageOrKeepsTheSceneText) {
  const LanguageCase& c = GetParam();
  eng::World world;
  eng::FakeDevice device;
  device.language = c.language;
  world.setDevice(&device);
  eng::Ref label = world.create("label");
  label->setActive(false);
  label->add<eng::TextLabel>()->text = "scene text";
  auto* t = label->add<match_flow::translateLanguages>();
  t->rus = c.rus;
  t->France = c.france;
  label->setActive(true);
  EXPECT_EQ(label->get<eng::TextLabel>()->text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslateLanguagesTest,
    ::testing::Values(LanguageCase{"Russian", "Привет", "", "Привет"},
                      LanguageCase{"Russian", "", "Salut", "scene text"},  // empty field keeps the scene text
                      LanguageCase{"German", "Привет", "Salut", "scene text"},  // outside the table
                      LanguageCase{"French", "", "A*B", "A\nB"}, LanguageCase{"French", "", "A\\nB", "A\nB"},
                      LanguageCase{"French", "", "A\\", "A\\"},  // a lone trailing backslash stays
                      LanguageCase{"French", "", "*\\n\\x", "\n\n\\x"}));

TEST(TranslateLanguages, TableCoversTheFiveLanguages) {
  match_flow::translateLanguages t;
  t.rus = "r";
  t.Oman = "o";
  t.France = "f";
  t.Vietnam = "v";
  t.Brazil = "b";
  EXPECT_EQ(t.chosenText("Russian"), "r");
  EXPECT_EQ(t.chosenText("Arabic"), "o");
  EXPECT_EQ(t.chosenText("French"), "f");
  EXPECT_EQ(t.chosenText("Vietnamese"), "v");
  EXPECT_EQ(t.chosenText("Portuguese"), "b");
  EXPECT_EQ(t.chosenText("English"), "");
}

// Builds an inactive object with a behaviour so scene values can be set before its creation.
template <class T>
T* makePulse(eng::World& world, eng::Ref& out) {
  out = world.create("pulse");
  out->setActive(false);
  return out->add<T>();
}

TEST(Pulses, ScaleZfromZeroMovesWhilePausedAndButtonZfixStandsStill) {
  eng::World world;
  eng::Ref a, b;
  makePulse<match_flow::ScaleZfromZero>(world, a);
  makePulse<match_flow::ButtonZfix>(world, b);
  a->setActive(true);
  b->setActive(true);
  EXPECT_EQ(a->localScale(), eng::Vec3(0));
  world.frame(kFrame);
  world.time.timeScale = 0;
  const eng::Vec3 before = a->localScale();
  const eng::Vec3 buttonBefore = b->localScale();
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  EXPECT_GT(a->localScale().x, before.x + 0.1f);
  EXPECT_EQ(a->localScale().z, 1);
  EXPECT_EQ(b->localScale(), buttonBefore);
}

TEST(Pulses, ScaleZfromZeroPopsInAtDefaultRateThenPulsesAtZoomSpeed) {
  eng::World world;
  eng::Ref a;
  auto* s = makePulse<match_flow::ScaleZfromZero>(world, a);
  s->zoomSpeed = 2;
  a->setActive(true);
  EXPECT_FLOAT_EQ(s->speed, 0.3f);
  EXPECT_FLOAT_EQ(s->scale, 1.2f);
  world.frame(0.1f);  // the first shrink ends at once: sc starts at 0.01
  EXPECT_EQ(s->step, 0);
  EXPECT_EQ(s->trig, 1);
  // Growing from about 0 to 1.2 at 0.3 per second takes about 4 seconds.
  int frames = 0;
  while (s->step == 0 && frames < 1000) world.frame(0.1f), ++frames;
  EXPECT_NEAR(frames * 0.1f, 1.2f / 0.3f, 0.15f);
  EXPECT_FLOAT_EQ(s->speed, 0.3f);
  while (s->step == 1 && frames < 2000) world.frame(0.1f), ++frames;
  EXPECT_EQ(s->trig, 2);
  EXPECT_FLOAT_EQ(s->speed, 2);
}

TEST(Pulses, ButtonZfixPulsesBetweenItsSizeAndThePeak) {
  eng::World world;
  eng::Ref b;
  auto* z = makePulse<match_flow::ButtonZfix>(world, b);
  z->speed = 1;
  b->setActive(true);
  float low = 10, high = 0;
  for (int i = 0; i < 300; ++i) {
    world.frame(kFrame);
    low = std::min(low, b->localScale().x);
    high = std::max(high, b->localScale().x);
  }
  EXPECT_NEAR(low, 1, 0.02f);
  EXPECT_NEAR(high, 1.2f, 0.02f);
  EXPECT_EQ(b->localScale().z, 1);
}

TEST(ButtonClickEffect, SquashesOvershootsAndSettles) {
  eng::World world;
  eng::Ref button = world.create("b_play");
  button->add<match_flow::ButtonClickEffect>();
  EXPECT_FLOAT_EQ(button->localScale().x, 0.8f);
  float peak = 0;
  for (int i = 0; i < 120 && button->get<match_flow::ButtonClickEffect>(); ++i) {
    world.frame(kFrame);
    peak = std::max(peak, button->localScale().x);
  }
  EXPECT_FLOAT_EQ(peak, 1.1f);
  EXPECT_EQ(button->localScale(), eng::Vec3(1));
  EXPECT_EQ(button->get<match_flow::ButtonClickEffect>(), nullptr);
}

TEST(ButtonClickEffect, FrozenWhileTheGameIsPaused) {
  eng::World world;
  eng::Ref button = world.create("b_getit");
  button->add<match_flow::ButtonClickEffect>();
  world.time.timeScale = 0;
  for (int i = 0; i < 60; ++i) world.frame(kFrame);
  EXPECT_FLOAT_EQ(button->localScale().x, 0.8f);
  ASSERT_NE(button->get<match_flow::ButtonClickEffect>(), nullptr);
}

TEST(ButtonClickEffect, SecondPressRestoresTheExactFormerScaleFirst) {
  eng::World world;
  eng::Ref button = world.create("b_crowd");
  button->setLocalScale({2, 1, 0.5f});
  match_flow::restartClickEffect(*button);
  for (int i = 0; i < 5; ++i) world.frame(kFrame);
  match_flow::restartClickEffect(*button);
  auto* effect = button->get<match_flow::ButtonClickEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->startedPos, eng::Vec3(2, 1, 0.5f));
  EXPECT_EQ(button->localScale(), eng::Vec3(2, 1, 0.5f) * 0.8f);
  for (int i = 0; i < 200; ++i) world.frame(kFrame);
  // Left to finish, all three axes carry the former x scale.
  EXPECT_EQ(button->localScale(), eng::Vec3(2));
}

}  // namespace

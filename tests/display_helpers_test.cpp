// Language text, the two pulsing helpers and the button press animation.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "match_flow/button_click_effect.h"
#include "match_flow/button_pulse.h"
#include "match_flow/scale_z_from_zero.h"
#include "match_flow/translate_languages.h"
#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The translations in the order rus, Oman, France, Vietnam, Brazil, English.
using Translations = std::array<const char*, 6>;

struct LanguageCase {
  const char* language;
  Translations texts;
  const char* expected;
};

// Runs one check per row of the table below, each with a world and device of its own.
class TranslateLanguagesTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TranslateLanguagesTest, PicksTheSystemLanguageOrKeepsTheSceneText) {
  const LanguageCase& c = GetParam();
  eng::World world;
  eng::FakeDevice device;
  device.language = c.language;
  world.setDevice(&device);
  eng::Ref label = world.create("label");
  // The object stays inactive while its fields are filled in. Switching it on afterwards runs the
  // behaviour's set-up, which reads the device language and replaces the text.
  label->setActive(false);
  label->add<eng::TextLabel>()->text = "scene text";
  auto* t = label->add<match_flow::translateLanguages>();
  t->rus = c.texts[0];
  t->Oman = c.texts[1];
  t->France = c.texts[2];
  t->Vietnam = c.texts[3];
  t->Brazil = c.texts[4];
  t->English = c.texts[5];
  label->setActive(true);
  EXPECT_EQ(label->get<eng::TextLabel>()->text, c.expected);
}

// One different letter per language, so a mixed-up field shows at once in the result.
constexpr Translations kAll = {"r", "o", "f", "v", "b", "e"};

// Beyond the choice of language, the rows fix the text rules: an asterisk and a typed backslash
// with n both turn into a line break, and other backslashes stay. The last row has all three: the
// asterisk and the typed \n give two breaks, then \x is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslateLanguagesTest,
    ::testing::Values(
        LanguageCase{"Russian", kAll, "r"}, LanguageCase{"Arabic", kAll, "o"},
        LanguageCase{"French", kAll, "f"}, LanguageCase{"Vietnamese", kAll, "v"},
        LanguageCase{"Portuguese", kAll, "b"}, LanguageCase{"English", kAll, "e"},
        LanguageCase{"German", kAll, "scene text"},  // outside the table
        LanguageCase{"Russian", {"Привет", "", "", "", "", ""}, "Привет"},
        LanguageCase{"Russian", {"", "", "Salut", "", "", ""}, "scene text"},  // empty keeps the scene
        LanguageCase{"German", {"Привет", "", "Salut", "", "", "Hi"}, "scene text"},
        LanguageCase{"French", {"", "", "A*B", "", "", ""}, "A\nB"},
        LanguageCase{"French", {"", "", "A\\nB", "", "", ""}, "A\nB"},
        LanguageCase{"French", {"", "", "A\\", "", "", ""}, "A\\"},  // a lone trailing backslash stays
        LanguageCase{"French", {"", "", "*\\n\\x", "", "", ""}, "\n\n\\x"}));

// The half-time countdown and the tip are written by code: their helpers translate a phrase.
TEST(TranslateLanguages, TextsWrittenLaterComeOutInTheSameLanguage) {
  // Chinese has no translation field here, so its text has to come out exactly as the code wrote
  // it.
  for (const auto& [language, expected] : {std::pair{"English", "4 s"}, std::pair{"Chinese", "4 秒"}}) {
    eng::World world;
    eng::FakeDevice device;
    device.language = language;
    world.setDevice(&device);
    eng::Ref label = world.create("t_timerHalf");
    label->setActive(false);
    label->add<eng::TextLabel>()->text = "5 秒";
    auto* t = label->add<match_flow::translateLanguages>();
    t->English = "s";
    // The part of the text to be swapped for the translation. The number around it survives, so "5
    // 秒" becomes "5 s" in English.
    t->phrase = "秒";
    label->setActive(true);
    // Building a std::string makes this compare characters; two bare C strings would compare
    // addresses.
    EXPECT_EQ(label->get<eng::TextLabel>()->text, language == std::string("English") ? "5 s" : "5 秒");
    // Text written after the set-up goes through this helper, since the translation made on
    // activation covered only the text present then.
    match_flow::setTranslatedText(label.get(), "4 秒");
    EXPECT_EQ(label->get<eng::TextLabel>()->text, expected) << language;
  }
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
  // One frame at normal speed lets both behaviours start before the game is paused.
  world.frame(kFrame);
  world.time.timeScale = 0;
  const eng::Vec3 before = a->localScale();
  const eng::Vec3 buttonBefore = b->localScale();
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  // Thirty frames are half a second of real time, and at the default 0.3 per second that adds
  // 0.15, above the 0.1 asked for.
  EXPECT_GT(a->localScale().x, before.x + 0.1f);
  EXPECT_EQ(a->localScale().z, 1);
  // The button helper follows the game clock, so a time scale of 0 holds it at exactly the same
  // size.
  EXPECT_EQ(b->localScale(), buttonBefore);
}

TEST(Pulses, ScaleZfromZeroPopsInAtDefaultRateThenPulsesAtZoomSpeed) {
  eng::World world;
  eng::Ref a;
  makePulse<match_flow::ScaleZfromZero>(world, a)->zoomSpeed = 2;
  a->setActive(true);
  EXPECT_EQ(a->localScale(), eng::Vec3(0));
  // The scale tops its peak of 1.2 for one frame per turn: note when.
  constexpr float kStep = 0.01f;
  std::vector<float> peaks;
  for (int i = 1; i <= 600; ++i) {
    world.frame(kStep);
    // Only a frame that goes past the peak is noted; the next one is already on the way down,
    // which gives one entry per turn.
    if (a->localScale().x > 1.2f) peaks.push_back(float(i) * kStep);
    EXPECT_EQ(a->localScale().z, 1);
  }
  // The checks below read up to peaks[3]. The run covers 6 s: the first peak comes near 4 s and
  // the next three within about 1.2 s more.
  ASSERT_GE(peaks.size(), 4u);
  // From nothing to 1.2 at 0.3 per second, then back to 1 at 0.3 and up again at 2.
  EXPECT_NEAR(peaks[0], 1.2f / 0.3f, 0.1f);
  // The way down from 1.2 to 1 still runs at the starting rate and takes 0.667 s; the way up at 2
  // takes 0.1 s, so the gap is 0.767 s.
  EXPECT_NEAR(peaks[1] - peaks[0], 0.2f / 0.3f + 0.2f / 2, 0.03f);
  // From then on both directions run at zoomSpeed, so a full turn of 0.4 takes 0.2 s.
  EXPECT_NEAR(peaks[3] - peaks[2], 0.4f / 2, 0.03f);
}

// A panel that pops in and rests comes out the same size whatever its frames were: long ones
// (a slow phone) once left it well below its size.
TEST(Pulses, ScaleZfromZeroRestsAtItsSizeWhateverTheFrames) {
  // At 6 per second a frame of 0.13 s moves the scale by 0.78, while the stretch between 1 and the
  // peak of 1.08 is only 0.08. One frame can therefore jump over both turning points, and the
  // scale has to be held at them.
  for (float frame : {1.0f / 60, 0.05f, 0.1f, 0.13f}) {
    eng::World world;
    eng::Ref a;
    auto* pop = makePulse<match_flow::ScaleZfromZero>(world, a);
    pop->startSpeed = 6;
    pop->scale = 1.08f;
    a->setActive(true);
    for (int i = 0; i < 60; ++i) {
      world.frame(frame);
      EXPECT_GE(a->localScale().x, 0) << "mirrored at " << frame << " s a frame";
    }
    // Exact equality is meant: a rest that is merely close would make the size of the panel depend
    // on the frame rate.
    EXPECT_EQ(a->localScale(), eng::Vec3(1)) << frame << " s a frame";
  }
}

TEST(Pulses, ButtonZfixPulsesBetweenItsSizeAndThePeak) {
  eng::World world;
  eng::Ref b;
  auto* z = makePulse<match_flow::ButtonZfix>(world, b);
  z->speed = 1;
  b->setActive(true);
  // Low starts above and high below the sizes expected, so the first frame replaces both.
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
  // The squash is applied as the effect is added, before a frame has run.
  EXPECT_FLOAT_EQ(button->localScale().x, 0.8f);
  float peak = 0;
  // The effect removes itself when done, which ends the loop; 120 frames, or 2 s, is the bound if
  // it doesn't.
  for (int i = 0; i < 120 && button->get<match_flow::ButtonClickEffect>(); ++i) {
    world.frame(kFrame);
    peak = std::max(peak, button->localScale().x);
  }
  // The overshoot must stop at exactly 1.1, so a frame that would carry it further has to be cut
  // back.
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
  // The effect runs on game time, so with a time scale of 0 it stays at its first squash and isn't
  // removed.
  EXPECT_FLOAT_EQ(button->localScale().x, 0.8f);
  ASSERT_NE(button->get<match_flow::ButtonClickEffect>(), nullptr);
}

TEST(ButtonClickEffect, SecondPressRestoresTheExactFormerScaleFirst) {
  eng::World world;
  eng::Ref button = world.create("b_crowd");
  // Three different axes show whether the whole former scale is remembered or only x.
  button->setLocalScale({2, 1, 0.5f});
  match_flow::restartClickEffect(*button);
  // Five frames leave the button in mid-animation. The second press must first put the former
  // scale back, or it would take the squashed size as the original and the button would shrink
  // press by press.
  for (int i = 0; i < 5; ++i) world.frame(kFrame);
  match_flow::restartClickEffect(*button);
  auto* effect = button->get<match_flow::ButtonClickEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->startedPos, eng::Vec3(2, 1, 0.5f));
  // The squash keeps the proportions: 0.8 of the former scale is 1.6, 0.8, 0.4.
  EXPECT_EQ(button->localScale(), eng::Vec3(2, 1, 0.5f) * 0.8f);
  for (int i = 0; i < 200; ++i) world.frame(kFrame);
  // Left to finish, all three axes carry the former x scale.
  EXPECT_EQ(button->localScale(), eng::Vec3(2));
}

}  // namespace

// Every screen of the game keeps its layout, in every language of the texts and in windows of
// three phone shapes: every menu page and pop-up, and the match from the tutorial to the end
// panel. What a screen draws is read from its draw items, as the screenshot's JSON lists them,
// and from its pixels, drawn by the renderer on software GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/menu_scene.h"
#include "content/named_objects.h"
#include "es_context.h"
#include "layout_check.h"
#include "match_flow/gui_rank_system.h"
#include "match_flow/named_objects.h"
#include "menu/menu_fixture.h"
#include "menu/menu_values.h"
#include "menu/text_contrast.h"
#include "platform/input_script.h"
#include "platform/locale_language.h"
#include "platform/physics.h"

namespace {

const std::vector<std::string> kMenuPanels = {
    "rewardCrowdUp", "NoEnoughTip", "Tip",  "8.RateGame", "buyPlane", "b_a1", "b_a2",
    "b_a3",          "b_a4",        "b_a5", "b_a6",       "b_a7",     "b_a8", "b_a9"};
const std::vector<std::string> kMatchPanels = {"halfTimerGobj", "tapToContinue", "rewardCrowdGame",
                                               "ExtraTime",     "EndLevel",      "Tip"};

// A CJK ideograph in UTF-8 starts with a lead byte from 0xE3 to 0xE9.
bool hasChinese(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0xE3 && c <= 0xE9) return true;
  return false;
}

struct Window {
  int width, height;
};
using Screen = std::tuple<const char*, Window>;  // language, window
// Chinese and English in all three shapes; every other language of the texts in the middle one,
// where its longer words must fit as well.
const auto kScreens = [] {
  std::vector<Screen> screens;
  for (const eng::GameLanguage& l : eng::kGameLanguages) {
    const bool first = std::string(l.code) == "zh" || std::string(l.code) == "en";
    for (const Window size : {Window{540, 960}, Window{390, 844}, Window{412, 915}})
      if (first || size.width == 390) screens.emplace_back(l.name, size);
  }
  return screens;
}();
std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
  const Window size = std::get<1>(info.param);
  return std::string(std::get<0>(info.param)) + "_" + std::to_string(size.width) + "x" +
         std::to_string(size.height);
}

// The renderer on a context big enough for every window; each frame is drawn into its corner.
struct Pixels {
  EsContext es;
  std::unique_ptr<render::GlRenderer> renderer;

  Pixels() {
    if (!es.open(540, 960)) {
      ADD_FAILURE() << "no OpenGL ES 3.0 context: " << SDL_GetError();
      return;
    }
    renderer = std::make_unique<render::GlRenderer>();
    std::string error;
    if (!renderer->init(error, render::kEsHeader)) {
      ADD_FAILURE() << error;
      renderer.reset();
    }
  }
  ~Pixels() { renderer.reset(); }
};

void printFigures(const eng::World& w, const layout::Checker::Figures& f, const char* language) {
  std::printf(
      "layout figures %s %.0fx%.0f: black %.1f %%, smallest target %.0f px (%s), smallest text %.1f px "
      "(%s), lowest contrast %.2f : 1 (%s)\n",
      language, w.screenSize.x, w.screenSize.y, f.black * 100, f.target, f.target_.c_str(), f.text,
      f.text_.c_str(), f.contrast, f.contrast_.c_str());
}

// Chinese left on a label of a screen in another language, names included.
std::vector<std::string> untranslated(const eng::World& w, render::TextLayoutCache& text) {
  std::vector<std::string> out;
  for (const render::DrawItem& i : render::listDrawItems(w, text))
    if (std::string(i.kind) == "label" && i.object && hasChinese(i.text))
      out.push_back(i.object->name() + " \"" + i.text + "\"");
  return out;
}

class MenuLayout : public menu_test::MenuFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  layout::Checker check;
  Pixels pixels;
  MenuLayout() {
    device.language = std::get<0>(GetParam());
    w.screenSize = {float(std::get<1>(GetParam()).width), float(std::get<1>(GetParam()).height)};
  }
  ~MenuLayout() override { printFigures(w, check.seen, std::get<0>(GetParam())); }

  void expectClean(const std::string& state) {
    const auto problems = check.problems(w, kMenuPanels);
    EXPECT_TRUE(problems.empty()) << state << ":\n" << ::testing::PrintToString(problems);
    if (pixels.renderer) {
      const auto seen = check.sizeAndContrast(w, kMenuPanels, layout::shoot(w, *pixels.renderer));
      EXPECT_TRUE(seen.empty()) << state << ":\n" << ::testing::PrintToString(seen);
    }
    if (device.language != "Chinese") {
      EXPECT_EQ(untranslated(w, check.text), std::vector<std::string>{}) << state;
    }
  }
  // Every text on these tiles, or on the lock over one, reads at 4.5 : 1 or better.
  void expectReadable(const std::vector<std::string>& tiles) {
    for (const std::string& name : tiles) {
      eng::GameObject* tile = &must(name);
      for (const eng::Ref& child : tile->children())
        if (child->name() == "b_a" + name.substr(4) && child->activeInHierarchy()) tile = child.get();
      const eng::Color shown = menu::shownColour(*tile, content::menu_colours::kPage);
      for (const eng::Ref& child : tile->children())
        if (auto* label = child->get<eng::TextLabel>(); label && !label->text.empty()) {
          EXPECT_GE(menu::contrastRatio(label->color, shown), menu::kReadableContrast)
              << name << "/" << child->name() << " \"" << label->text << "\"";
        }
    }
  }
};

TEST_P(MenuLayout, EveryPageAndPopUpKeepsItsLayout) {
  openMenu();
  EXPECT_GT(must("b_play").findChild("label")->get<eng::TextLabel>()->box.x, 0)
      << "a caption keeps to its button";
  expectClean("first visit");
  openMenu();
  expectClean("play page");
  for (const char* tab : {"b_shopmode", "b_upgrademode", "b_skinmode", "b_playmode", "b_achiv", "b_info"}) {
    press(tab);
    expectClean(tab);
  }
  tap("b_rateus");
  run(0.5f);
  ASSERT_EQ(must("8.RateGame").localPosition(), eng::Vec3(0));
  expectClean("rating prompt");
  press("b_norate");

  press("b_skinmode");
  expectClean("the skin worn");
  EXPECT_TRUE(must("t_worn").activeInHierarchy());
  EXPECT_FALSE(must("b_select").get<eng::Collider>()->enabled()) << "the skin worn is worn again";
  press("b_right");  // a skin not owned: the buy panel in front of the select button
  expectClean("skin buy panel");

  setStore("gold", 0);
  press("b_upgrademode");
  press("b_speed");
  ASSERT_TRUE(must("NoEnoughTip").activeSelf());
  expectClean("not enough coins");
  menu().CloseCoinEnough();

  videosReady(false);
  press("b_playmode");
  press("b_video");
  run(0.4f);
  expectClean("no-video tip");
  run(2);

  press("b_play");
  run(0.5f);
  expectClean("starting-crowd offer");
  press("b_crowd");
  run(0.4f);
  expectClean("no-video tip over the offer");
}

TEST_P(MenuLayout, CalendarAndAchievementsInEveryState) {
  returningPlayer();
  setStore("weeklyStart", 1);
  setStore("weekDay", 3);
  setStore("maxPet", 60);  // three ready, one of them collected, the rest locked
  setStore("achi1", 1);
  device.day = 9;
  openMenu();
  ASSERT_EQ(cameraX(), menu::kPageWeekly);
  run(0.1f);
  expectClean("calendar");
  expectReadable({"b_day1", "b_day2", "b_day3", "b_day4", "b_day7"});  // claimed, today, to come
  press("b_achiv");
  press("b_ach2");            // collected now: the tile turns green
  run(menu::kEffectSeconds);  // the coins have flown
  expectClean("achievements");
  expectReadable({"tile1", "tile2", "tile3", "tile4"});  // collected before, now, ready, locked
}

// The menu in one window, for checks of its text alone.
class MenuText : public menu_test::MenuFixture {
 protected:
  layout::Checker check;
};

TEST_F(MenuText, RightToLeftReadsTheCoinCounterFromTheRightAndMirrorsNothingElse) {
  for (const char* language : {"English", "Arabic"}) {
    device.language = language;
    openMenu();
    const float icon = must("coinIcon").position().x, count = must("t_coins").position().x;
    const float bar = must("coinBar").position().x, play = must("b_play").position().x;
    if (std::string(language) == "Arabic") {
      EXPECT_GT(icon, count) << "the icon first, on the right";
    } else {
      EXPECT_LT(icon, count);
    }
    EXPECT_GT(bar, play) << language << ": the bar stays where it is";
  }
}

TEST_F(MenuText, ACharacterNoFontHasIsReported) {
  device.language = "English";
  openMenu();
  must("b_play").findChild("label")->get<eng::TextLabel>()->text = "Play \U0010FFFD";
  const auto problems = check.problems(w, kMenuPanels);
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("has a character no font has"), std::string::npos) << problems[0];
}

TEST(TextContrast, RatiosAreWcags) {
  EXPECT_NEAR(menu::contrastRatio(eng::Color(1), eng::Color(0, 0, 0, 1)), 21, 1e-3);
  EXPECT_NEAR(menu::contrastRatio(eng::Color(0.4667f, 0.4667f, 0.4667f, 1), eng::Color(1)), 4.48f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout, ::testing::ValuesIn(kScreens), screenName);

// A match with a crowd big enough to see the whole clock, played through every panel.
class MatchLayout : public ::testing::TestWithParam<Screen> {
 protected:
  eng::World w;
  eng::FakeDevice device;
  layout::Checker check;
  Pixels pixels;

  MatchLayout() {
    sdk::SdkState::of(w).setup.config.SDK_ON = false;  // videos pay at once
    device.language = std::get<0>(GetParam());
    w.screenSize = {float(std::get<1>(GetParam()).width), float(std::get<1>(GetParam()).height)};
    check.shades = {"extraTime"};  // the clock's shade once time is up
    w.setDevice(&device);
    w.random.setSeed(7);
    w.settings().setInt("firstStart", 1);
    w.settings().setInt("skill2", 40);
    content::registerScenes(w);
    w.loadScene("game");
    w.frame(0);
  }
  ~MatchLayout() override { printFigures(w, check.seen, std::get<0>(GetParam())); }

  // The hints read from their first frame: at least 24 pixels a line at 540 x 960, 17 CSS px.
  void expectHintHeight(const std::string& hint) {
    for (const render::DrawItem& i : render::listDrawItems(w, check.text))
      if (i.object && i.object->name() == hint) {
        const float lines = float(1 + std::count(i.text.begin(), i.text.end(), '\n'));
        EXPECT_GE((i.rect.w - i.rect.y) / lines * layout::cssPerPixel(w.screenSize), 17) << hint;
        return;
      }
    ADD_FAILURE() << hint << " is not drawn";
  }

  void expectClean(const std::string& state, const char* panel) {
    if (panel) {
      ASSERT_TRUE(w.find(panel)) << state << ": no " << panel;
    }
    const auto problems = check.problems(w, kMatchPanels);
    EXPECT_TRUE(problems.empty()) << state << ":\n" << ::testing::PrintToString(problems);
    if (pixels.renderer) {
      const auto seen = check.sizeAndContrast(w, kMatchPanels, layout::shoot(w, *pixels.renderer));
      EXPECT_TRUE(seen.empty()) << state << ":\n" << ::testing::PrintToString(seen);
    }
    if (device.language != "Chinese") {
      EXPECT_EQ(untranslated(w, check.text), std::vector<std::string>{}) << state;
    }
  }
};

TEST_P(MatchLayout, TutorialBreakOffersAndEndPanelKeepTheirLayout) {
  // Taps on the field a little above the middle of the screen, whatever its size.
  const std::string field =
      std::to_string(int(w.screenSize.x / 2)) + " " + std::to_string(int(w.screenSize.y * 0.625f));
  std::string lines = "1.0 tap " + field + "\n62 tap " + field + "\n63 tap b_nocrowd\n125 tap b_nothx\n";
  const char* sides[] = {"1 0", "0 1", "-1 0", "0 -1"};
  for (int k = 0; k < 64; ++k)
    lines += std::to_string(0.5f + 2.0f * float(k)) + " joystick " + sides[k % 4] + "\n";
  std::string error;
  auto script = eng::InputScript::parse(lines, error);
  ASSERT_TRUE(script) << error;
  const std::pair<float, const char*> checks[] = {
      {0.05f, "tutorial"},        {30, nullptr},      {58, "halfTimerGobj"}, {61.8f, "tapToContinue"},
      {62.6f, "rewardCrowdGame"}, {124, "ExtraTime"}, {126.5f, "EndLevel"},
  };
  for (const auto& [at, panel] : checks) {
    while (w.time.unscaledTime < at) {
      script->apply(w, w.time.unscaledTime + menu_test::kFrame);
      w.frame(menu_test::kFrame);
    }
    expectClean(std::to_string(at) + " s", panel);
    if (panel && std::string(panel) == "tutorial") expectHintHeight("tutorial");
    if (panel && std::string(panel) == "tapToContinue") expectHintHeight("t_tap");
    if (panel && std::string(panel) == "rewardCrowdGame") {
      EXPECT_FALSE(w.find("t_tap")) << "answered with its buttons";
    }
  }
  // Once the match is over nothing steers: no joystick, no arrows.
  EXPECT_FALSE(w.find("Joystick"));
  for (const render::DrawItem& i : render::listDrawItems(w, check.text)) {
    EXPECT_STRNE(i.kind, "circle");
    EXPECT_NE(i.object->name(), "sprite") << "an arrow still shows";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchLayout, ::testing::ValuesIn(kScreens), screenName);

// The widest a row gets: a name of the "玩家" kind, ending in digits, beside a three-digit count,
// in the narrowest window. The two must not read as one number.
TEST(MatchLeaderboard, ANameEndingInDigitsKeepsAGapBeforeTheCount) {
  eng::World w;
  eng::FakeDevice device;
  device.language = "Chinese";
  w.screenSize = {360, 640};
  w.setDevice(&device);
  w.random.setSeed(7);
  content::registerScenes(w);
  w.loadScene("game");
  w.frame(0);
  eng::Ref board = w.find(content::kLeaderboardObject);
  ASSERT_TRUE(board);
  for (eng::Ref row : board->get<match_flow::guiRankSystem>()->unitsGUI) {
    row->findChild(match_flow::kRowName)->get<eng::TextLabel>()->text = "玩家98339";
    row->findChild(match_flow::kRowCount)->get<eng::TextLabel>()->text = "150";
  }
  layout::Checker check;
  std::map<const eng::GameObject*, eng::Vec4> names, counts;
  for (const render::DrawItem& i : render::listDrawItems(w, check.text)) {
    if (!i.object) continue;
    if (i.object->name() == match_flow::kRowName) names[&*i.object->parent()] = i.rect;
    if (i.object->name() == match_flow::kRowCount) counts[&*i.object->parent()] = i.rect;
  }
  ASSERT_EQ(names.size(), 10u);
  for (const auto& [row, name] : names) {
    ASSERT_TRUE(counts.count(row)) << row->name();
    const float gap = (counts[row].x - name.z) * layout::cssPerPixel(w.screenSize);
    EXPECT_GE(gap, 3) << row->name() << ": the name ends " << gap << " CSS px before the count";
  }
}

}  // namespace

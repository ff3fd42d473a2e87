// Nicknames given to bots when they are created, and the nickname tables of every language.
#include "match/names.h"

#include <gtest/gtest.h>

#include <set>

#include "content/scenes.h"
#include "field_test_support.h"
#include "match/nicknames.h"
#include "platform/device.h"
#include "platform/locale_language.h"
#include "platform/settings_store.h"
#include "text_checks.h"

namespace {

TEST(Nicknames, EveryLanguageHasItsOwnTableOfDistinctShortScreenNames) {
  for (const eng::GameLanguage& l : eng::kGameLanguages) {
    const match::NicknameTable& t = match::nicknameTable(l.code);
    ASSERT_EQ(t.nicknames.size(), size_t(match::kNicknameCount)) << l.code;
    // A set drops repeats, so its size equals the table's only if all entries differ.
    const std::set<std::string> unique(t.nicknames.begin(), t.nicknames.end());
    EXPECT_EQ(unique.size(), t.nicknames.size()) << l.code << ": a repeated entry is drawn twice as often";
    // The code is turned into a string so that the text is compared and not the address of a
    // literal.
    const bool chinese = std::string(l.code) == "zh";
    // Chinese names are 2 to 7 wide characters; the others fit the leaderboard's 11 whole.
    for (const std::string& name : t.nicknames) {
      EXPECT_GE(texts::characters(name), 2u) << l.code << " " << name;
      EXPECT_LE(texts::characters(name), chinese ? 7u : 11u) << l.code << " " << name;
    }
    EXPECT_FALSE(t.player.empty()) << l.code;
    // This is the word in front of a generated number; without it a bot would be called by a bare
    // number.
    EXPECT_FALSE(t.numbered.empty()) << l.code;
    // The remaining checks refuse Chinese characters, which this table is made of.
    if (chinese) continue;
    for (const std::string& name : t.nicknames) EXPECT_FALSE(texts::hasCjk(name)) << l.code << " " << name;
    EXPECT_FALSE(texts::hasCjk(t.player + t.numbered)) << l.code;
  }
  EXPECT_EQ(match::nicknameTable("zh").nicknames.front(), "尽我所能");
  EXPECT_EQ(match::nicknameTable("zh").nicknames.back(), "给我一个微笑");
  // A code without a table of its own, such as "de", gets the Chinese one.
  EXPECT_EQ(match::nicknameTable("de").nicknames, match::nicknameTable("zh").nicknames);
}

// Just the name stored at the first start is swapped for the language's own word when it is read.
// Other names, the empty one included, come back unchanged.
TEST(Nicknames, ThePlayerKeepsTheFirstStartNameInTheLanguageInUse) {
  EXPECT_EQ(match::playerName("君", "zh"), "君");
  EXPECT_EQ(match::playerName("君", "en"), "You");
  EXPECT_EQ(match::playerName("君", "ru"), "Вы");
  EXPECT_EQ(match::playerName("Mia", "fr"), "Mia") << "a name of the player's own stays";
  EXPECT_EQ(match::playerName("", "en"), "");
}

TEST(Names, FourInFiveBotsTakeANicknameTheRestAGeneratedName) {
  eng::World w;
  const eng::Ref tpl = w.createTemplate("4Bot");
  // The template carries both components, so each copy made from it is named while it is being
  // created.
  tpl->add<match::Controll>()->clonned = true;
  tpl->add<match::Names>();
  // The world is given no device here, and its bots are named from the Chinese table.
  const auto& nicknames = match::nicknameTable("zh").nicknames;
  const std::set<std::string> table(nicknames.begin(), nicknames.end());
  std::set<std::string> drawn;
  int generated = 0;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    const eng::Ref bot = w.instantiate(tpl);
    const std::string& name = bot->get<match::Controll>()->names;
    EXPECT_EQ(bot->get<match::Names>(), nullptr) << "Names removes itself after use";
    if (table.count(name)) {
      drawn.insert(name);
      continue;
    }
    ++generated;
    // An assertion that stops the test, because std::stoi throws on a name that doesn't go on with
    // a number.
    ASSERT_EQ(name.rfind("玩家", 0), 0u) << name;
    // The prefix is cut off by its length in bytes, as std::string counts: two characters, but six
    // bytes in UTF-8.
    const int number = std::stoi(name.substr(std::string("玩家").size()));
    EXPECT_GE(number, 1131);
    EXPECT_LT(number, 98340);
  }
  // About 400 of the 2000 names should be generated. The margin allows 340 to 460, more than three
  // standard deviations to either side.
  EXPECT_NEAR(double(generated) / n, 0.2, 0.03);
  EXPECT_EQ(drawn.size(), nicknames.size()) << "every entry, the first and the last included, is drawn";
}

// Ten leaders named one after another, as the match names its bots: 2,000 matches per language
// give many drawn collisions (about one match in five has one), none of them shown.
TEST(Names, NoTwoLeadersOfAMatchShareANameInAnyLanguage) {
  for (const eng::GameLanguage& l : eng::kGameLanguages) {
    eng::World w;
    eng::FakeDevice device;
    // The device reports a language by its name, while the tables are looked up by code.
    device.language = l.name;
    w.setDevice(&device);
    const eng::Ref tpl = w.createTemplate("4Bot");
    tpl->add<match::Controll>()->clonned = true;
    const match::NicknameTable& table = match::nicknameTable(l.code);
    for (unsigned long seed = 1; seed <= 2000; ++seed) {
      // Each match has its own fixed seed, so a failure can be repeated from the seed in its
      // message.
      w.random.setSeed(seed);
      std::vector<eng::Ref> leaders;
      std::set<std::string> names;
      for (int i = 0; i < 10; ++i) {
        const eng::Ref bot = w.instantiate(tpl);
        // Names does its work when it becomes active. The bot is switched off first so that the
        // list of earlier leaders is in place before a name is drawn; added to an active bot,
        // Names would draw without knowing them.
        bot->setActive(false);
        bot->add<match::Names>()->namedBefore = leaders;
        bot->setActive(true);
        const std::string& name = bot->get<match::Controll>()->names;
        // The insertion reports false for a name that is already in the set, which is the
        // collision looked for.
        EXPECT_TRUE(names.insert(name).second) << l.code << " seed " << seed << ": " << name << " twice";
        // A name must come from the language's table or start with its word for numbered players,
        // so avoiding a collision can't bring in a name from elsewhere.
        EXPECT_TRUE(std::find(table.nicknames.begin(), table.nicknames.end(), name) !=
                        table.nicknames.end() ||
                    name.rfind(table.numbered, 0) == 0)
            << l.code << ": " << name;
        leaders.push_back(bot);
      }
      // Clears away the ten bots before the next seed; otherwise 20,000 of them would gather in
      // each world.
      for (const eng::Ref& r : leaders) w.destroy(r);
      w.frame(0);
    }
  }
}

// The match scene itself: its bots and the player's leader are named in the language in use.
TEST(Names, TheMatchNamesItsLeadersInTheLanguageInUse) {
  for (const eng::GameLanguage& l : eng::kGameLanguages) {
    for (unsigned long seed : {3ul, 17ul}) {
      eng::World w;
      eng::FakeDevice device;
      device.language = l.name;
      w.setDevice(&device);
      w.random.setSeed(seed);
      // This is the first-start name, so the player's leader has to appear under the language's
      // own word. Another nickname would be shown as it is and prove nothing about the language.
      w.settings().setString("Nickname", "君");
      content::registerScenes(w);
      w.loadScene("game");
      w.frame(0);
      std::set<std::string> names;
      for (const char* leader :
           {"Hero", "1Bot", "2Bot", "3Bot", "4Bot", "5Bot", "6Bot", "7Bot", "8Bot", "9Bot"}) {
        const std::string& name = w.find(leader)->get<match::Controll>()->names;
        EXPECT_TRUE(names.insert(name).second) << l.code << ": " << name << " twice";
        if (std::string(l.code) != "zh") {
          EXPECT_FALSE(texts::hasCjk(name)) << l.code << " " << leader;
        }
      }
      EXPECT_EQ(w.find("Hero")->get<match::Controll>()->names, match::nicknameTable(l.code).player);
    }
  }
}

}  // namespace

// Nicknames given to bots when they are created.
#include "match/names.h"

#include <gtest/gtest.h>

#include <set>

#include "field_test_support.h"
#include "match/nicknames.h"

namespace {

// Characters, not bytes: the names are UTF-8.
size_t characters(std::string_view s) {
  size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(Nicknames, EveryEntryIsADistinctShortScreenName) {
  const std::set<std::string_view> unique(match::kNicknames.begin(), match::kNicknames.end());
  EXPECT_EQ(unique.size(), match::kNicknames.size()) << "a repeated entry is drawn twice as often";
  for (const std::string_view name : match::kNicknames) {
    EXPECT_GE(characters(name), 2u) << name;
    EXPECT_LE(characters(name), 7u) << name;
  }
}

TEST(Names, FourInFiveBotsTakeANicknameTheRestAGeneratedName) {
  eng::World w;
  const eng::Ref tpl = w.createTemplate("4Bot");
  tpl->add<match::Controll>()->clonned = true;
  tpl->add<match::Names>();
  const std::set<std::string_view> table(match::kNicknames.begin(), match::kNicknames.end());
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
    ASSERT_EQ(name.rfind("玩家", 0), 0u) << name;
    const int number = std::stoi(name.substr(std::string("玩家").size()));
    EXPECT_GE(number, 1131);
    EXPECT_LT(number, 98340);
  }
  EXPECT_NEAR(double(generated) / n, 0.2, 0.03);
  EXPECT_EQ(drawn.size(), match::kNicknames.size())
      << "every entry, the first and the last included, is drawn";
}

}  // namespace

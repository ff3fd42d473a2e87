// Nicknames given to bots when they are created.
#include "match/names.h"

#include <gtest/gtest.h>

#include <set>

#include "field_test_support.h"
#include "match/nicknames.h"

namespace {

TEST(Nicknames, TableHoldsItsFixedEntries) {
  EXPECT_EQ(match::kNicknames[0], "尽我所能");
  EXPECT_EQ(match::kNicknames[1], "重头再来");
  EXPECT_EQ(match::kNicknames[114], "给我一个微笑");
  const std::set<std::string_view> unique(match::kNicknames.begin(), match::kNicknames.end());
  EXPECT_EQ(unique.size(), 115u);
}

TEST(Names, FourInFiveBotsTakeANicknameTheRestAGeneratedName) {
  eng::World w;
  const eng::Ref tpl = w.createTemplate("4Bot");
  tpl->add<match::Controll>()->clonned = true;
  tpl->add<match::Names>();
  const std::set<std::string_view> table(match::kNicknames.begin(), match::kNicknames.end());
  int generated = 0;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    const eng::Ref bot = w.instantiate(tpl);
    const std::string& name = bot->get<match::Controll>()->names;
    EXPECT_EQ(bot->get<match::Names>(), nullptr) << "Names removes itself after use";
    if (table.count(name)) continue;
    ++generated;
    ASSERT_EQ(name.rfind("玩家", 0), 0u) << name;
    const int number = std::stoi(name.substr(std::string("玩家").size()));
    EXPECT_GE(number, 1131);
    EXPECT_LT(number, 98340);
  }
  EXPECT_NEAR(double(generated) / n, 0.2, 0.03);
}

}  // namespace

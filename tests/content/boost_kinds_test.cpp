// The boost table: every kind the match knows, each with a model, sound and burst of its own.
#include "content/boost_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(BoostKinds, EveryKindHasAModelSoundAndBurstOfItsOwn) {
  std::vector<std::string> names;
  std::set<const void*> models, sounds;
  std::set<std::vector<float>> bursts;
  for (const content::BoostKind& kind : content::kBoostKinds) {
    names.push_back(kind.name);
    ASSERT_TRUE(kind.model()) << kind.name;
    ASSERT_TRUE(kind.sound()) << kind.name;
    EXPECT_EQ(kind.model(), kind.model()) << kind.name << ": made once, shared after";
    models.insert(kind.model().get());
    sounds.insert(kind.sound().get());
    bursts.insert({kind.effect.r, kind.effect.g, kind.effect.b, kind.effect.a});
  }
  EXPECT_EQ(names, (std::vector<std::string>{"speedUp", "shield", "crowd"}));
  EXPECT_EQ(models.size(), names.size());
  EXPECT_EQ(sounds.size(), names.size());
  EXPECT_EQ(bursts.size(), names.size());
}

}  // namespace

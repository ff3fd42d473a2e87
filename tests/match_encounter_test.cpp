// Encounters: leaders take unshielded enemy pets and knock out smaller unshielded leaders.
#include <gtest/gtest.h>

#include "crowd_fixture.h"
#include "match/go_away_coordinate999.h"
#include "match/messages.h"
#include "platform/drawables.h"
#include "platform/message.h"
#include "progress/progress_keys.h"

using crowd_test::CrowdWorld;
using crowd_test::kFrame;
using eng::Vec3;
using match::Controll;
using match::Minion;

namespace {

// Stands in for the match controller: records "GameFinished" and what it could read then.
struct FinishProbe : eng::Behaviour {
  int calls = 0;
  bool heroPresent = false;
  int heroScoreAll = -1;
  void GameFinished() {
    ++calls;
    eng::GameObject* hero = world().find("Hero").get();
    heroPresent = hero != nullptr;
    if (hero) heroScoreAll = hero->get<Controll>()->scoreAll;
  }
};
ENG_MESSAGE(FinishProbe, GameFinished, match::kGameFinished);

eng::Contact touch(const Controll& other) {
  eng::Contact c;
  c.other = other.ref();
  c.collider = other.gameObject().get<eng::Collider>();
  return c;
}

eng::Contact touchPet(const eng::Ref& pet) {
  eng::Contact c;
  c.other = pet;
  c.collider = pet->get<eng::Collider>();
  return c;
}

// A field with the match controller stand-in, the sounds and two leaders set up and near.
struct Encounter : CrowdWorld {
  FinishProbe* finish;
  Controll* hero;
  Controll* bot;

  explicit Encounter(int skill4 = 0) {
    w.settings().setInt(progress::skillKey(4), skill4);
    finish = w.create("_MainSystem")->add<FinishProbe>();
    for (const char* name : {"ouch", "DefeatSound", "Music", "EndLevel"})
      w.create(name)->add<eng::AudioSource>();
    hero = &leader("Hero", 8);
    bot = &leader("1Bot", 8, Vec3(2, 0, 0));
    bot->gameObject().setTag("MainMinion");  // near the player
    w.frame(kFrame);
    // The player has tapped and both stand still: contacts come from the tests only.
    hero->StartedGame = true;
    hero->speed = 0;
    bot->StartedGame = false;
  }

  eng::Ref grownPet(Controll& owner) {
    owner.numMinion = 0;
    owner.CreateMinion();
    eng::Ref pet = owner.allMinions[0];
    run(1.05f);
    return pet;
  }

  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const eng::Ref& r : w.findAllWithTag("Untagged"))
      if (r->name() == "textCountPet" && r->position().y < 900) out.push_back(r->get<eng::TextLabel>()->text);
    return out;
  }
};

}  // namespace

TEST(CrowdEncounter, EqualCountsNeverFight) {
  Encounter f;
  f.hero->countPet = 7;
  f.bot->countPet = 7;
  f.hero->onContact(touch(*f.bot));
  f.bot->onContact(touch(*f.hero));
  f.w.frame(kFrame);
  EXPECT_TRUE(f.w.find("Hero"));
  EXPECT_TRUE(f.w.find("1Bot"));
  EXPECT_EQ(f.hero->scoreAll + f.bot->scoreAll, 0);
  EXPECT_EQ(f.finish->calls, 0);
}

TEST(CrowdEncounter, ShieldedLeaderCantBeKnockedOutUntilTheShieldEnds) {
  Encounter f;
  f.hero->countPet = 10;
  f.bot->countPet = 9;
  f.bot->iShield = 10;
  f.hero->onContact(touch(*f.bot));
  f.w.frame(kFrame);
  EXPECT_TRUE(f.w.find("1Bot"));
  f.run(10.1f);
  f.hero->onContact(touch(*f.bot));
  f.w.frame(kFrame);
  EXPECT_FALSE(f.w.find("1Bot"));
}

TEST(CrowdEncounter, PlayerKnockedOutFinishesTheMatchBeforeRemovalWithDefeatSounds) {
  Encounter f(1);
  f.hero->countPet = 3;
  f.hero->scoreAll = 450;
  f.bot->countPet = 10;
  f.w.find("Music")->get<eng::AudioSource>()->play();
  f.bot->onContact(touch(*f.hero));
  EXPECT_EQ(f.finish->calls, 1);
  EXPECT_TRUE(f.finish->heroPresent);
  EXPECT_EQ(f.finish->heroScoreAll, 450);
  EXPECT_EQ(f.bot->scoreAll, 500);  // 5 x "skill4" + 5 = 10 awards
  EXPECT_EQ(f.labels(), std::vector<std::string>{"+10"});
  EXPECT_EQ(f.plays("ouch"), 1);
  EXPECT_EQ(f.plays("DefeatSound"), 1);
  EXPECT_FALSE(f.w.find("Music")->get<eng::AudioSource>()->isPlaying());
  EXPECT_EQ(f.plays("1Bot"), 0);  // a bot's own win sound stays silent
  f.w.frame(kFrame);
  EXPECT_FALSE(f.w.find("Hero"));
  EXPECT_EQ(f.finish->calls, 1);
}

TEST(CrowdEncounter, KnockedOutLeaderCantBeKnockedOutAgainInTheSameFrame) {
  Encounter f;
  Controll& second = f.leader("2Bot", 8, Vec3(-2, 0, 0));
  f.w.frame(kFrame);
  second.gameObject().setTag("MainMinion");
  f.hero->countPet = 3;
  f.bot->countPet = 10;
  second.countPet = 12;
  f.bot->onContact(touch(*f.hero));
  second.onContact(touch(*f.hero));
  EXPECT_EQ(f.finish->calls, 1);
  EXPECT_EQ(second.scoreAll, 0);
}

TEST(CrowdEncounter, PlayerKnockingOutABotCheersWithItsOwnSoundOnly) {
  Encounter f;
  f.hero->countPet = 5;
  f.bot->countPet = 4;
  f.hero->onContact(touch(*f.bot));
  EXPECT_EQ(f.plays("Hero"), 1);
  EXPECT_EQ(f.hero->scoreAll, 250);
  EXPECT_EQ(f.labels(), std::vector<std::string>{"+5"});
  EXPECT_EQ(f.finish->calls, 0);
  EXPECT_EQ(f.plays("ouch") + f.plays("DefeatSound"), 0);
  const eng::Ref kill = f.w.find("killEffect");
  EXPECT_EQ(kill->position(), f.bot->gameObject().position() + Vec3(0, 0.5f, 0));
  EXPECT_EQ(kill->get<match::GoAwayCoordinate999>()->t, 0.5f);
  f.w.frame(kFrame);
  EXPECT_FALSE(f.w.find("1Bot"));
}

TEST(CrowdEncounter, BotAgainstBotHasNoMessageAndNoSound) {
  Encounter f;
  Controll& second = f.leader("2Bot", 8, Vec3(-2, 0, 0));
  f.w.frame(kFrame);
  second.gameObject().setTag("MainMinion");
  second.countPet = 30;
  f.bot->countPet = 4;
  second.onContact(touch(*f.bot));
  f.w.frame(kFrame);
  EXPECT_FALSE(f.w.find("1Bot"));
  EXPECT_EQ(second.scoreAll, 250);
  EXPECT_EQ(f.finish->calls, 0);
  EXPECT_TRUE(f.w.audio.plays.empty());
}

TEST(CrowdEncounter, LeaderTakesAnUnshieldedEnemyPetWhateverTheCounts) {
  Encounter f;
  eng::Ref pet = f.grownPet(*f.bot);
  f.hero->countPet = 0;
  f.bot->countPet = 9;
  const Vec3 where = pet->position();
  f.hero->onContact(touchPet(pet));
  EXPECT_FALSE(pet->activeSelf());
  EXPECT_EQ(pet->position(), Vec3(0, 999, 0));
  EXPECT_EQ(f.bot->countPet, 8);
  EXPECT_EQ(f.hero->scoreAll, 50);
  EXPECT_EQ(f.w.find("killEffect")->position(), where + Vec3(0, 0.5f, 0));
}

TEST(CrowdEncounter, PetsThatCantBeTaken) {
  struct Case {
    const char* what;
    bool shielded, young, own, leaderGone;
  };
  for (const Case c : {Case{"shielded within 0.7 s", true, false, false, false},
                       Case{"younger than a second", false, true, false, false},
                       Case{"the leader's own", false, false, true, false},
                       Case{"leader already gone", false, false, false, true}}) {
    Encounter f;
    Controll& owner = c.own ? *f.hero : *f.bot;
    eng::Ref pet = c.young ? eng::Ref() : f.grownPet(owner);
    if (c.young) {
      owner.CreateMinion();
      pet = owner.allMinions[0];
      f.run(0.5f);
    }
    if (c.shielded) {
      owner.iShield = 10;
      f.run(0.7f);
    }
    const int countBefore = owner.countPet;
    if (c.leaderGone) {
      f.w.destroy(owner.ref());
      f.w.frame(kFrame);
      pet->setActive(true);  // touched although it is about to vanish
    }
    f.hero->onContact(touchPet(pet));
    EXPECT_TRUE(pet->activeSelf()) << c.what;
    EXPECT_EQ(f.hero->scoreAll, 0) << c.what;
    if (!c.leaderGone) {
      EXPECT_EQ(owner.countPet, countBefore) << c.what;
    }
  }
}

TEST(CrowdEncounter, WalkingIntoASmallerCrowdKnocksItOutThroughPhysics) {
  Encounter f;
  f.bot->gameObject().setPosition(Vec3(0, 0, 5));
  f.hero->countPet = 10;
  f.bot->countPet = 3;
  f.hero->speed = 4;  // walks along +z into the bot
  f.run(1.5f);
  EXPECT_FALSE(f.w.find("1Bot"));
  EXPECT_EQ(f.hero->scoreAll, 250);
  EXPECT_EQ(f.plays("Hero"), 1);
}

// Until the first tap the player's crowd sits out: nobody takes its pets or knocks it out, and
// it wins nothing either; a bot not yet in the encounters (its start delay) neither wins nor loses.
TEST(CrowdEncounter, OnlyTwoLeadersInTheEncountersSettleOne) {
  struct Case {
    const char* what;
    bool heroWaiting, botUntagged;
  };
  for (const Case c :
       {Case{"player before the first tap", true, false}, Case{"bot in its start delay", false, true}}) {
    Encounter f;
    f.hero->StartedGame = !c.heroWaiting;
    if (c.botUntagged) f.bot->gameObject().setTag("Untagged");
    eng::Ref heroPet = f.grownPet(*f.hero);
    f.hero->countPet = 3;
    f.bot->countPet = 10;
    f.bot->onContact(touchPet(heroPet));
    f.bot->onContact(touch(*f.hero));
    f.w.frame(kFrame);
    EXPECT_TRUE(f.w.find("Hero")) << c.what;
    EXPECT_TRUE(heroPet->activeSelf()) << c.what;
    EXPECT_EQ(f.finish->calls, 0) << c.what;
    f.hero->countPet = 20;
    f.hero->onContact(touch(*f.bot));
    f.w.frame(kFrame);
    EXPECT_TRUE(f.w.find("1Bot")) << c.what;
    EXPECT_EQ(f.hero->scoreAll + f.bot->scoreAll, 0) << c.what;
  }
}

// Before the player's first tap the field only walks: two bots that meet settle nothing.
TEST(CrowdEncounter, BotsSettleNothingWhileThePlayerWaits) {
  Encounter f;
  Controll& other = f.leader("2Bot", 8, Vec3(-2, 0, 0));
  f.w.frame(kFrame);
  other.gameObject().setTag("MainMinion");
  other.StartedGame = false;
  f.hero->StartedGame = false;
  f.bot->countPet = 10;
  other.countPet = 3;
  eng::Ref pet = f.grownPet(other);
  f.bot->onContact(touchPet(pet));
  f.bot->onContact(touch(other));
  f.w.frame(kFrame);
  EXPECT_TRUE(f.w.find("2Bot"));
  EXPECT_TRUE(pet->activeSelf());
  f.hero->StartedGame = true;
  f.bot->onContact(touch(other));
  f.w.frame(kFrame);
  EXPECT_FALSE(f.w.find("2Bot")) << "once the field is in play the bigger crowd wins";
}

// From the first tap the player's crowd is safe for two seconds, under the shield effect: a
// bigger crowd pressed against it takes nothing. One still touching it when the safety ends
// (the player walked into it) settles the encounter then.
TEST(CrowdEncounter, TheFirstTapKeepsThePlayersCrowdSafeForTwoSeconds) {
  Encounter f;
  f.hero->StartedGame = false;
  eng::Ref heroPet = f.grownPet(*f.hero);
  f.bot->gameObject().setPosition(Vec3(1.2f, 0, 0));
  f.hero->countPet = 3;
  f.bot->countPet = 10;
  f.hero->StartPlaying(2);
  f.w.frame(kFrame);
  EXPECT_TRUE(f.hero->shieldEffect->activeSelf()) << "the shield shows at once";
  f.bot->onContact(touchPet(heroPet));
  f.bot->onContact(touch(*f.hero));
  f.run(1.8f);
  EXPECT_TRUE(f.w.find("Hero"));
  EXPECT_TRUE(heroPet->activeSelf());
  EXPECT_TRUE(f.hero->shieldEffect->activeSelf());
  f.hero->iShield = -1;  // a pet's speed boost cuts a shield short; the safety holds on
  f.bot->onContact(touch(*f.hero));
  f.w.frame(kFrame);
  EXPECT_EQ(f.finish->calls, 0);
  f.run(0.3f);
  EXPECT_EQ(f.finish->calls, 1);
}

// Two crowds pressed together with equal counts: when one grows, the encounter is settled while
// they still touch, without a new contact.
TEST(CrowdEncounter, TouchingLeadersAreCheckedAgainWhileTheyStayInContact) {
  Encounter f;
  f.bot->gameObject().setPosition(Vec3(1.2f, 0, 0));
  f.hero->countPet = 7;
  f.bot->countPet = 7;
  f.run(0.5f);
  ASSERT_TRUE(f.w.find("1Bot"));
  f.hero->countPet = 8;
  f.run(0.1f);
  EXPECT_FALSE(f.w.find("1Bot"));
  EXPECT_EQ(f.hero->scoreAll, 250);
}

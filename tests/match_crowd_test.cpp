// Leaders and their crowds: set-up, timers, steering, the pet pool, awards and pets.
#include <gtest/gtest.h>

#include <algorithm>

#include "crowd_fixture.h"
#include "match/go_away_coordinate999.h"
#include "match/match_assets.h"
#include "match/messages.h"
#include "platform/drawables.h"
#include "progress/clamped_reads.h"
#include "progress/progress_keys.h"

using crowd_test::CrowdWorld;
using crowd_test::kFrame;
using eng::Vec3;
using match::Controll;
using match::Minion;

namespace {

// The object must carry a TextLabel; there is no fallback for one without it.
std::string label(const eng::Ref& o) { return o->get<eng::TextLabel>()->text; }

}  // namespace

TEST(CrowdLeader, PlayerWithoutSkillsOrBonusStartsWithOnePetAtBaseSpeed) {
  CrowdWorld f;
  Controll& hero = f.leader("Hero");
  f.w.frame(kFrame);
  EXPECT_EQ(hero.countPet, 1);
  EXPECT_FLOAT_EQ(hero.speed, 4.0f);
  EXPECT_EQ(label(hero.text), "1");
  EXPECT_EQ(label(hero.textName), "");
  EXPECT_FALSE(hero.StartedGame);
}

// The count is skill 2 plus the crowd bonus plus one. Added up unclamped, two values of INT32_MAX
// would overflow, so each is held to its limit first. Negative values are held to zero, which
// leaves the single pet every player starts with.
TEST(CrowdLeader, StoredLevelsBeyondReachAreHeldToWhatTheGameCanWrite) {
  CrowdWorld f;
  auto& s = f.w.settings();
  s.setInt(progress::skillKey(1), INT32_MAX);
  s.setInt(progress::skillKey(2), INT32_MAX);
  s.setInt(progress::skillKey(4), INT32_MAX);
  s.setInt(progress::kCrowdBonus, INT32_MAX);
  Controll& hero = f.leader("Hero");
  f.w.frame(kFrame);
  EXPECT_EQ(hero.countPet, progress::kMaxSkillLevel + progress::kMaxCrowdBonus + 1);
  EXPECT_FLOAT_EQ(hero.speed, 4.0f + 0.06f * progress::kMaxSkillLevel);

  CrowdWorld g;
  g.w.settings().setInt(progress::skillKey(2), -5);
  g.w.settings().setInt(progress::kCrowdBonus, -5);
  Controll& low = g.leader("Hero");
  g.w.frame(kFrame);
  EXPECT_EQ(low.countPet, 1);
}

// Skill 2 and the bonus make 3 + 20 + 1 = 24 pets, and skill 1 makes 4.0 + 5 x 0.06 = 4.3 in
// speed. CreateMinionUpd is still set because one frame brings back only one pet.
TEST(CrowdLeader, PlayerReadsSkillsBonusNicknameAndSkin) {
  CrowdWorld f;
  auto& s = f.w.settings();
  s.setInt(progress::skillKey(1), 5);
  s.setInt(progress::skillKey(2), 3);
  s.setInt(progress::kCrowdBonus, 20);
  s.setInt(progress::kCurSkin, 2);
  s.setString(progress::kNickname, "君");
  Controll& hero = f.leader("Hero");
  f.w.frame(kFrame);
  EXPECT_EQ(hero.countPet, 24);
  EXPECT_FLOAT_EQ(hero.speed, 4.3f);
  EXPECT_EQ(label(hero.textName), "君");
  EXPECT_EQ(hero.skinnn->name(), "skin2");
  EXPECT_EQ(hero.skinnn->parent(), hero.ref());
  EXPECT_TRUE(hero.CreateMinionUpd);
}

// An index outside the skin list falls back to skin 0 instead of being used for the lookup.
TEST(CrowdLeader, DamagedSkinIndexDressesThePlayerInTheFirstSkin) {
  CrowdWorld f;
  f.w.settings().setInt(progress::kCurSkin, 77);
  Controll& hero = f.leader("Hero");
  f.w.frame(kFrame);
  EXPECT_EQ(hero.skinnn->name(), "skin0");
}

// The digit that starts a bot's name becomes its countRank. Speed grows more slowly than the
// player's: at level 2 a bot has 4.04, where the player's 0.06 a level would give 4.12.
TEST(CrowdLeader, BotsScaleWithThePlayersSkillsAndStartWithTwoToEighteen) {
  CrowdWorld f;
  f.w.settings().setInt(progress::skillKey(1), 2);
  f.w.settings().setInt(progress::skillKey(3), 2);
  // Both start outside the possible range, so the first bot replaces them. Sixty bots are drawn so
  // that both ends of the random range, 2 and 18, turn up.
  int lo = 99, hi = 0;
  for (int i = 0; i < 60; ++i) {
    Controll& bot = f.leader(std::to_string(i % 10) + "Bot" + std::to_string(i));
    f.w.frame(kFrame);
    EXPECT_EQ(bot.countRank, i % 10);
    EXPECT_EQ(bot.chanceDouble, 10);
    EXPECT_FLOAT_EQ(bot.speed, 4.04f);
    EXPECT_TRUE(bot.StartedGame);
    lo = std::min(lo, bot.countPet);
    hi = std::max(hi, bot.countPet);
  }
  EXPECT_EQ(lo, 2);
  EXPECT_EQ(hi, 18);
}

TEST(CrowdLeader, SpawnPointsAreNeverSharedAndGoAfterOneSecond) {
  CrowdWorld f;
  for (int i = 0; i < 2; ++i) {
    eng::Ref p = f.w.create("spawn");
    p->setTag("Respawn");
    p->setPosition(Vec3(10.0f * float(i + 1), 0, 0));
  }
  Controll& a = f.leader("1Bot", 4, Vec3(0, 0, -5));
  Controll& b = f.leader("2Bot", 4, Vec3(0, 0, -5));
  Controll& c = f.leader("3Bot", 4, Vec3(0, 0, -5));
  // A claimed point loses its tag at once, although the object itself stays for a second. That
  // keeps the next leader from finding it. With points at x = 10 and 20, a sum of 30 shows that
  // each was used once; the third leader finds none and stays where it was put.
  EXPECT_TRUE(f.w.findAllWithTag("Respawn").empty());
  EXPECT_NE(a.gameObject().position(), b.gameObject().position());
  EXPECT_EQ(a.gameObject().position().x + b.gameObject().position().x, 30.0f);
  EXPECT_EQ(c.gameObject().position(), Vec3(0, 0, -5));
  EXPECT_TRUE(f.w.find("spawn"));
  f.run(1.05f);
  EXPECT_FALSE(f.w.find("spawn"));
}

// A run-out shield is parked at -999, well away from the zero where a timer ends. The counter box
// is taken out of the leader's hierarchy, so it does not turn with it and has to be moved by code.
TEST(CrowdLeader, FirstFrameEndsTheIdleTimersAndParksTheShield) {
  CrowdWorld f;
  Controll& hero = f.leader("Hero");
  f.w.frame(kFrame);
  EXPECT_EQ(hero.iShield, -999);
  EXPECT_LT(hero.iSpeed, 0);
  EXPECT_EQ(hero.speedBonus, 1);
  EXPECT_FALSE(hero.shieldEffect->activeSelf());
  EXPECT_EQ(hero.boostIco->get<eng::SpriteRenderer>()->sprite, nullptr);
  EXPECT_EQ(hero.countPetsBox->parent(), eng::Ref());
}

TEST(CrowdLeader, ShieldShowsOnTheNextFrameAndHidesTenSecondsAfterPickup) {
  CrowdWorld f;
  Controll& hero = f.leader("Hero");
  f.w.frame(kFrame);
  hero.iShield = 10;
  f.w.frame(kFrame);
  EXPECT_TRUE(hero.shieldEffect->activeSelf());
  f.run(9.9f);
  // Counted with the frame above, 9.92 seconds have passed since the pickup. The next run brings
  // it to 10.07, just past the end.
  EXPECT_TRUE(hero.shieldEffect->activeSelf());
  f.run(0.15f);
  EXPECT_FALSE(hero.shieldEffect->activeSelf());
  EXPECT_LE(hero.iShield, -999);
}

// The boost holds while its timer is zero or more and ends only below zero. The frame that reaches
// 0 therefore still moves 4.0 x 1.5 / 60 = 0.1 units, and the one after it is back to normal
// speed.
TEST(CrowdLeader, SpeedBoostCountsFromExactlyZeroAndSpeedsTheAdvance) {
  CrowdWorld f;
  Controll& hero = f.leader("Hero");
  f.w.frame(kFrame);
  hero.StartedGame = true;
  hero.iSpeed = kFrame;  // reaches exactly 0 in this frame
  const Vec3 before = hero.gameObject().position();
  f.w.frame(kFrame);
  EXPECT_EQ(hero.iSpeed, 0);
  EXPECT_EQ(hero.speedBonus, 1.5f);
  EXPECT_NEAR(glm::length(hero.gameObject().position() - before), 4.0f * 1.5f * kFrame, 1e-5f);
  f.w.frame(kFrame);
  EXPECT_EQ(hero.speedBonus, 1);
}

TEST(CrowdLeader, BoostIconIsTheFirstBoostSpriteWhileTheBoostRuns) {
  CrowdWorld f;
  // The asset lists are found on "_MainSystem", which is set up before the leader.
  auto* ms = f.w.create("_MainSystem")->add<match::MatchAssets>();
  ms->Boots = {std::make_shared<eng::Image>(), std::make_shared<eng::Image>()};
  Controll& hero = f.leader("Hero");
  f.w.frame(kFrame);
  const auto* icon = hero.boostIco->get<eng::SpriteRenderer>();
  hero.iSpeed = 10;
  f.w.frame(kFrame);
  EXPECT_EQ(icon->sprite, ms->Boots[0]);
  f.run(10);
  EXPECT_EQ(icon->sprite, nullptr);
}

TEST(CrowdLeader, PlayerTurnsOnTheSpotBeforeStartAndKeepsHeadingWhenReleased) {
  CrowdWorld f;
  eng::Ref base = f.w.create("JoystickBase");
  eng::Ref stick = f.w.create("Stick");
  Controll& hero = f.leader("Hero");
  hero.JoystickBase = base;
  hero.Stick = stick;
  f.w.frame(kFrame);
  // The heading comes from the stick's position relative to its base, while the axis only tells
  // whether the stick is held. Both have to be set for a turn.
  stick->setPosition(Vec3(90, 0, 0));  // stick to the right: turn toward +x
  f.w.input.axes["Horizontal"] = 1;
  f.run(0.1f);
  const float turned = hero.gameObject().eulerAngles().y;
  EXPECT_NEAR(turned, 35.0f, 1.0f);  // 350 degrees per second
  EXPECT_LT(glm::length(hero.gameObject().position()), 0.01f);
  // Another 0.3 seconds would allow 105 more degrees, but the turn stops at the stick's direction
  // of 90.
  f.run(0.3f);
  EXPECT_NEAR(hero.gameObject().eulerAngles().y, 90.0f, 0.5f);
  // The stick object stays at x = 90 and only the axis drops to zero, so the heading is kept
  // because nothing is held. Half a second at speed 4 then gives 2 units along x.
  f.w.input.axes["Horizontal"] = 0;
  hero.StartedGame = true;
  f.run(0.5f);
  EXPECT_NEAR(hero.gameObject().eulerAngles().y, 90.0f, 0.5f);
  EXPECT_NEAR(hero.gameObject().position().x, 2.0f, 0.05f);
}

TEST(CrowdLeader, BotTurnsTowardItsTargetAtTwoHundredTwentyDegreesPerSecond) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot");
  f.w.frame(kFrame);
  // Keeps the bot on the spot, so the direction to its target does not change while it turns. In
  // 0.2 seconds it turns 44 degrees, the short way left toward 270, and reads 316.
  bot.StartedGame = false;
  bot.target = Vec3(-10, 3, 0);  // height plays no part
  f.run(0.2f);
  EXPECT_NEAR(bot.gameObject().eulerAngles().y, 360 - 44.0f, 1.0f);
}

// Only the stored colorPlayer gets the extra alpha, 0.7 + 1 = 1.7. The boxes are tinted with the
// colour as it arrived.
TEST(CrowdLeader, ColourFromTheArrowTintsTheBoxesAndGainsOneAlpha) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot");
  bot.gameObject().send(match::kSetColorPets, eng::Color(0.2f, 0.3f, 0.4f, 0.7f));
  EXPECT_EQ(bot.colorPlayer, eng::Color(0.2f, 0.3f, 0.4f, 1.7f));
  EXPECT_EQ(bot.countPetsBox->get<eng::SpriteRenderer>()->color, eng::Color(0.2f, 0.3f, 0.4f, 0.7f));
  EXPECT_EQ(bot.score_box->get<eng::SpriteRenderer>()->color, eng::Color(0.2f, 0.3f, 0.4f, 0.7f));
}

// The box has no parent, so it must be placed each frame after the leader has moved. Placed
// earlier, it would trail by one step and this exact comparison would not hold.
TEST(CrowdLeader, CounterBoxHoversAboveItsLeader) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot");
  f.run(0.5f);
  EXPECT_EQ(bot.countPetsBox->position(), bot.gameObject().position() + Vec3(0, 2, 0));
}

// A count changed directly (the bonus crowd, a far bot's drift) shows on the badge that frame.
TEST(CrowdLeader, BadgeShowsTheCountEveryFrame) {
  CrowdWorld f;
  Controll& hero = f.leader("Hero");
  f.run(0.2f);
  hero.countPet += 20;
  f.w.frame(kFrame);
  EXPECT_EQ(label(hero.text), std::to_string(hero.countPet));
}

// The fence holds: a leader walking into it slides along it, and its pets stay inside with it.
TEST(CrowdLeader, LeaderAndPetsStayInsideTheFence) {
  CrowdWorld f;
  content::LeaderSpec described = f.describe("1Bot", 8, Vec3(0));
  // The limit belongs to the description and has to be set before the leader is built and
  // activated.
  described.fieldLimit = 6;
  Controll& bot = content::makeLeader(f.w, described);
  bot.gameObject().setActive(true);
  f.w.frame(kFrame);
  bot.countPet = 7;
  bot.StartCreateMinion();
  bot.target = Vec3(30, 0, 100);  // beyond the fence, ahead and to the side
  float farthest = 0;
  for (int i = 0; i < 300; ++i) {
    f.w.frame(kFrame);
    farthest = std::max({farthest, std::abs(bot.gameObject().position().x), bot.gameObject().position().z});
    // Parked pets lie far outside the field on purpose, so only active ones are measured.
    for (const eng::Ref& pet : bot.allMinions)
      if (pet->activeSelf()) farthest = std::max({farthest, std::abs(pet->position().x), pet->position().z});
  }
  EXPECT_LE(farthest, 6);
  // Five seconds at speed 4 would cover 20 units, far beyond the limit. This line makes sure the
  // test does not pass merely because the bot stayed near the middle.
  EXPECT_GT(bot.gameObject().position().z, 5.9f) << "it walked up to the fence";
}

// ---- the pool ---------------------------------------------------------------------------------

// The leader's own pet template is only copied: it never lives as a pet without a leader (which
// would burst high above the field a second into every match).
TEST(CrowdPool, OwnPetTemplateStaysInactive) {
  CrowdWorld f;
  Controll& hero = f.leader("Hero");
  f.run(1.5f);
  ASSERT_TRUE(hero.minionLoad);
  EXPECT_FALSE(hero.minionLoad->activeSelf());
  EXPECT_EQ(hero.minionLoad->get<Minion>()->timer, 0) << "it never ran a frame";
}

// The leader itself counts toward the 20, so the pool holds 19 pets. They are made once at set-up
// and reused for the whole match, which is why their look, layer and mass are settled here.
TEST(CrowdPool, AllPetsAreMadeAtSetUpParkedInactiveInTheContainerWearingTheSkin) {
  CrowdWorld f;
  f.w.settings().setInt(progress::kCurSkin, 1);
  Controll& hero = f.leader("Hero", 20);
  f.w.frame(kFrame);
  ASSERT_EQ(hero.allMinions.size(), 19u);
  const auto* cube =
      f.w.find("Hero")->get<Controll>()->skinnn->findChild("Cube")->get<eng::SkinnedMeshRenderer>();
  for (size_t i = 0; i < hero.allMinions.size(); ++i) {
    eng::GameObject& pet = *hero.allMinions[i];
    EXPECT_EQ(pet.name(), "HeroMinion");
    EXPECT_EQ(pet.parent(), f.w.find("HeroMain"));
    EXPECT_EQ(pet.layer, 9);
    EXPECT_EQ(pet.get<eng::Rigidbody>()->mass, 0.1f);
    const auto* m = pet.get<Minion>();
    EXPECT_EQ(m->Hero, hero.ref());
    // The slots do not match by number: the body's slot 1 takes the skin cube's slot 2, and the
    // backpack's slot 0 takes slot 1.
    EXPECT_EQ(m->body->get<eng::MeshRenderer>()->materials[1], cube->materials[2]);
    EXPECT_EQ(m->backpack->get<eng::MeshRenderer>()->materials[0], cube->materials[1]);
    // Only the first 14 pets of a pool are animated.
    EXPECT_EQ(m->body->get<eng::Animation>()->enabled(), i < 14) << i;
  }
  // One comes back in the first frame; the rest stay far away.
  for (size_t i = 1; i < hero.allMinions.size(); ++i) {
    EXPECT_FALSE(hero.allMinions[i]->activeSelf());
    EXPECT_GE(hero.allMinions[i]->position().x, 4444);
  }
}

// Skill 2 at level 4 gives a count of 5 with 9 pets in the pool, so the count sets the limit.
// After three frames three are out; the next 0.2 seconds could bring a dozen more, but the run
// stops at 5 and clears its flag.
TEST(CrowdPool, ActivationRunBringsBackOnePetPerFrameUpToTheCount) {
  CrowdWorld f;
  f.w.settings().setInt(progress::skillKey(2), 4);
  Controll& hero = f.leader("Hero", 10);
  f.w.frame(kFrame);
  EXPECT_EQ(f.activePets(hero), 1);
  f.w.frame(kFrame);
  f.w.frame(kFrame);
  EXPECT_EQ(f.activePets(hero), 3);
  f.run(0.2f);
  EXPECT_EQ(f.activePets(hero), 5);
  EXPECT_FALSE(hero.CreateMinionUpd);
  EXPECT_LT(glm::length(hero.allMinions[0]->position() - hero.gameObject().position()),
            3.0f);  // near, not far away
}

// The count is 20 + 1 = 21, but a pool made for 5 holds 4 pets. Code that walks the pets must use
// the size of allMinions and not countPet.
TEST(CrowdPool, CountBeyondThePoolShowsAtMostThePool) {
  CrowdWorld f;
  f.w.settings().setInt(progress::kCrowdBonus, 20);
  Controll& hero = f.leader("Hero", 5);
  f.run(0.5f);
  EXPECT_EQ(hero.countPet, 21);
  EXPECT_EQ(label(hero.text), "21");
  EXPECT_EQ(f.activePets(hero), 4);
  hero.SetScore(20);
  hero.SetScore(20);
  hero.SetScore(20);  // a pet gained with the pool exhausted: only the count grows
  EXPECT_EQ(hero.countPet, 22);
  EXPECT_EQ(f.activePets(hero), 4);
}

// With one pet the cursor wraps back to 0 after every call, so it stays a valid index.
TEST(CrowdPool, PoolOfOneKeepsTheCursorAtZero) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot", 2);
  f.w.frame(kFrame);
  ASSERT_EQ(bot.allMinions.size(), 1u);
  for (int i = 0; i < 3; ++i) {
    bot.CreateMinion();
    EXPECT_EQ(bot.numMinion, 0);
  }
  EXPECT_EQ(f.activePets(bot), 1);
}

// There are three pets. Pets 0 and 1 come out first; with the cursor back at 0, the third call
// finds pet 0 active and only moves on to 1. The fourth is spent on pet 1 in the same way, and the
// fifth brings out pet 2.
TEST(CrowdPool, CallOnAnActivePetIsSpentWithoutSearching) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot", 4);
  f.w.frame(kFrame);
  bot.CreateMinion();
  bot.CreateMinion();
  bot.numMinion = 0;
  bot.CreateMinion();  // lands on pet 0, already active
  EXPECT_EQ(f.activePets(bot), 2);
  EXPECT_EQ(bot.numMinion, 1);
  bot.CreateMinion();
  bot.CreateMinion();  // pet 2, then the cursor wraps
  EXPECT_EQ(f.activePets(bot), 3);
  EXPECT_EQ(bot.numMinion, 0);
}

TEST(CrowdPool, LeaderThatSkippedItsSetUpHasNoPoolAndShowsNothing) {
  CrowdWorld f;
  match::Controll& c = content::makeLeader(f.w, f.describe("7Bot", 8, Vec3(0)));
  // Set before activation, so the set-up is skipped and no pet is made. The activation run then
  // has an empty pool and must end by clearing its flag, not by indexing into it.
  c.clonned = true;
  c.CreateMinionUpd = true;
  c.countPet = 3;
  c.gameObject().setActive(true);
  f.run(0.1f);
  EXPECT_TRUE(c.allMinions.empty());
  EXPECT_FALSE(c.CreateMinionUpd);
}

// ---- awards -----------------------------------------------------------------------------------

TEST(CrowdAwards, PetsComeOnTheThirdAndFourthAwardThenEverySecond) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot", 40);
  f.w.frame(kFrame);
  bot.chanceDouble = 0;
  bot.countPet = 0;
  const int petsAfter[] = {0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 5};  // index: awards so far
  for (int n = 1; n <= 10; ++n) {
    bot.SetScore(20);
    EXPECT_EQ(bot.countPet, petsAfter[n]) << n << " awards";
    EXPECT_EQ(bot.scoreAll, 50 * n);
  }
  for (int n = 11; n <= 400; ++n) {
    bot.SetScore(1);
    ASSERT_LE(bot.score, 100);
    // No point is lost between the two scores. At 20000 points this gives 202 pets with 2 left
    // over, since 202 x 99 = 19998.
    ASSERT_EQ(bot.scoreAll, 99 * bot.countPet + bot.score);  // one pet per 99 points
  }
  EXPECT_EQ(bot.scoreAll, 20000);
  EXPECT_EQ(label(bot.text), std::to_string(bot.countPet));
}

// Forty awards are 2000 points, so 20 pets are gained with 20 points left. At a chance of 101 or
// more every gain counts double, which makes 40; at 0 none does.
TEST(CrowdAwards, DoublingChanceNeverOrAlways) {
  struct Case {
    int chance;
    int perPet;
  };
  for (const Case c : {Case{0, 1}, Case{101, 2}, Case{150, 2}}) {
    CrowdWorld f;
    Controll& bot = f.leader("1Bot", 40);
    f.w.frame(kFrame);
    bot.chanceDouble = c.chance;
    bot.countPet = 0;
    for (int n = 0; n < 40; ++n) bot.SetScore(20);
    EXPECT_EQ(bot.countPet, 20 * c.perPet) << "chance " << c.chance;  // 40 awards bring 20 gains
  }
}

// The second call finds the count at zero and must leave it there, in the field as well as on the
// label.
TEST(CrowdAwards, MinusPetStopsAtZero) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot");
  f.w.frame(kFrame);
  bot.countPet = 1;
  bot.MinusPet();
  bot.MinusPet();
  EXPECT_EQ(bot.countPet, 0);
  EXPECT_EQ(label(bot.text), "0");
}

TEST(CrowdAwards, PlayersCheerSoundsOnTheSeventhAwardThenEverySevenToFourteen) {
  CrowdWorld f;
  Controll& hero = f.leader("Hero", 40);
  f.w.frame(kFrame);
  std::vector<int> cheers;
  for (int n = 1; n <= 400; ++n) {
    const int before = f.plays("wohoo");
    hero.SetScore(20);
    if (f.plays("wohoo") > before) cheers.push_back(n);
  }
  // Even at the widest gap of 14 awards, 400 awards hold 29 cheers, so 20 leaves room for any
  // draw.
  ASSERT_GE(cheers.size(), 20u);
  EXPECT_EQ(cheers[0], 7);
  for (size_t i = 1; i < cheers.size(); ++i) {
    EXPECT_GE(cheers[i] - cheers[i - 1], 7);
    EXPECT_LE(cheers[i] - cheers[i - 1], 14);
  }
  const float pitch = f.w.audio.plays.back().pitch;
  EXPECT_GE(pitch, 1.0f);
  EXPECT_LE(pitch, 1.221f);
}

TEST(CrowdAwards, BotsNeverCheer) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot");
  f.w.frame(kFrame);
  for (int n = 0; n < 30; ++n) bot.SetScore(20);
  EXPECT_EQ(f.plays("wohoo"), 0);
}

// ---- pets -------------------------------------------------------------------------------------

TEST(CrowdPets, TaggedAfterOneSecondOfActiveLifeEvenWhenDeactivatedEarly) {
  CrowdWorld f;
  Controll& hero = f.leader("Hero", 4);
  f.w.frame(kFrame);
  eng::GameObject& pet = *hero.allMinions[0];
  f.run(0.5f);
  EXPECT_EQ(pet.tag(), "Untagged");
  pet.get<Minion>()->DestroyMinion();
  EXPECT_EQ(pet.position(), Vec3(0, 999, 0));
  f.run(3);  // no ageing while back in the pool
  // Points the cursor at this pet, so that the next call brings back the same one and not its
  // neighbour.
  hero.numMinion = 0;
  hero.CreateMinion();
  f.run(0.4f);
  EXPECT_EQ(pet.tag(), "Untagged");
  f.run(0.15f);
  EXPECT_EQ(pet.tag(), "Minion");
  pet.get<Minion>()->DestroyMinion();
  hero.numMinion = 0;
  hero.CreateMinion();
  EXPECT_EQ(pet.tag(), "Minion");  // kept through later returns
}

// The target lies far ahead, so the bot keeps walking the whole time, about 12 units in three
// seconds. A pet that stayed behind would be well beyond the distance of 4.
TEST(CrowdPets, FollowTheLeaderAndTakeItsHeading) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot", 4);
  f.w.frame(kFrame);
  bot.CreateMinion();
  bot.target = Vec3(100, 0, 0);
  f.run(3);
  eng::GameObject& pet = *bot.allMinions[0];
  EXPECT_LT(glm::length(pet.position() - bot.gameObject().position()), 4.0f);
  EXPECT_LT(eng::angleBetween(pet.rotation(), bot.gameObject().rotation()), 0.01f);
}

TEST(CrowdPets, MirrorBoostAndShieldWithinSevenTenthsOfASecond) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot", 4);
  f.w.frame(kFrame);
  bot.CreateMinion();
  auto* m = bot.allMinions[0]->get<Minion>();
  f.run(0.1f);
  bot.iShield = 10;
  bot.iSpeed = 10;
  f.run(0.72f);
  EXPECT_TRUE(m->shieldEffect->activeSelf());
  EXPECT_FALSE(m->CheckKill());
  EXPECT_EQ(m->bonusSpeed, 1.75f);
  bot.iShield = -999;
  bot.iSpeed = -1;
  f.run(0.72f);
  EXPECT_TRUE(m->CheckKill());
  EXPECT_EQ(m->bonusSpeed, 1);
}

TEST(CrowdPets, VanishOnceTheirLeaderIsGoneYoungOnesWhenOneSecondOld) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot", 4);
  f.w.frame(kFrame);
  bot.CreateMinion();
  f.run(1.1f);
  bot.CreateMinion();
  // The references are taken before the leader is destroyed, because bot and its list of pets go
  // with it. The pets themselves remain and are only switched off.
  eng::GameObject& old = *bot.allMinions[0];
  eng::GameObject& young = *bot.allMinions[1];
  f.run(0.2f);
  f.w.destroy(bot.ref());
  f.w.frame(kFrame);
  f.w.frame(kFrame);
  EXPECT_FALSE(old.activeSelf());
  EXPECT_EQ(old.position(), Vec3(0, 999, 0));
  EXPECT_TRUE(young.activeSelf());
  // The young pet was about 0.23 seconds old when the older one vanished; 0.8 more takes it past
  // one second.
  f.run(0.8f);
  EXPECT_FALSE(young.activeSelf());
}

// The pet passes the award on to its leader, whose scoreAll grows by 50. Labels are picked by name
// and by position, 1.5 above the pet, so another label elsewhere does not count.
TEST(CrowdPets, EatingFoodIsOneAwardWithAPlusOneLabelAtThePet) {
  CrowdWorld f;
  Controll& bot = f.leader("1Bot", 4);
  f.w.frame(kFrame);
  bot.CreateMinion();
  eng::GameObject& pet = *bot.allMinions[0];
  pet.get<Minion>()->EatFood();
  EXPECT_EQ(bot.scoreAll, 50);
  size_t labels = 0;
  for (const eng::Ref& r : f.w.findAllWithTag("Untagged"))
    if (r->name() == "textCountPet" && r->position() == pet.position() + Vec3(0, 1.5f, 0)) {
      ++labels;
      EXPECT_EQ(label(r), "+1");
    }
  EXPECT_EQ(labels, 1u);
}

TEST(CrowdPets, ReturnAndDeathEffectsComeFromTheMatchAssetLists) {
  CrowdWorld f;
  eng::Ref death = f.w.createTemplate("death");
  eng::Ref back = f.w.createTemplate("back");
  eng::Ref system = f.w.create("_MainSystem");
  // The position in the list decides the use: index 0 is left where a pet dies, index 1 is
  // attached to each pet for its return. Changing the order would swap them.
  system->add<match::MatchAssets>()->Effects = {death, back};
  Controll& bot = f.leader("1Bot", 4, Vec3(3, 0, 3));
  f.w.frame(kFrame);
  bot.CreateMinion();
  eng::GameObject& pet = *bot.allMinions[0];
  ASSERT_TRUE(pet.findChild("back"));
  EXPECT_EQ(pet.findChild("back")->localPosition(), Vec3(0));
  // Saved first, because DestroyMinion moves the pet to (0, 999, 0), while the effect has to stay
  // at the place of death.
  const Vec3 where = pet.position();
  pet.get<Minion>()->DestroyMinion();
  EXPECT_EQ(f.w.find("death")->position(), where);
}

// ---- effect parking ---------------------------------------------------------------------------

TEST(EffectParking, EffectLeftInTheSceneParksAfterHalfASecond) {
  eng::World w;
  eng::Ref fx = w.create("fx");
  fx->setParent(w.create("holder"));
  fx->setPosition(Vec3(1, 2, 3));
  auto* park = fx->add<match::GoAwayCoordinate999>();
  EXPECT_EQ(park->t, 0.5f);
  for (int i = 0; i < 29; ++i) w.frame(kFrame);
  EXPECT_EQ(fx->position(), Vec3(1, 2, 3));
  for (int i = 0; i < 3; ++i) w.frame(kFrame);
  EXPECT_EQ(fx->position(), Vec3(999, 999, 999));
  EXPECT_EQ(fx->parent(), eng::Ref());
  EXPECT_FALSE(park->enabled());
}

// After 30 frames 0.25 seconds remain of the 0.75. The second call replaces that rest with a full
// 0.5; otherwise the effect would already be gone at the check 29 frames later.
TEST(EffectParking, RearmingRestartsTheCountdown) {
  eng::World w;
  eng::Ref fx = w.create("fx");
  auto* park = fx->add<match::GoAwayCoordinate999>();
  park->GoActive(0.75f);
  for (int i = 0; i < 30; ++i) w.frame(kFrame);
  park->GoActive(0.5f);
  fx->setPosition(Vec3(5, 0, 5));
  for (int i = 0; i < 29; ++i) w.frame(kFrame);
  EXPECT_EQ(fx->position(), Vec3(5, 0, 5));
  for (int i = 0; i < 3; ++i) w.frame(kFrame);
  EXPECT_EQ(fx->position(), Vec3(999, 999, 999));
}

// One effect is shared by the whole pool and handed to whichever pet comes back. Under an inactive
// pet it gets no frames, so two seconds there use up none of its countdown; it runs only once pet
// 0 brings it into the field.
TEST(EffectParking, NewPetEffectRidesTheReturningPetAndPausesInThePool) {
  CrowdWorld f;
  eng::Ref effect = f.w.find("newPetEffect");  // not found by name while under an inactive pet
  Controll& bot = f.leader("1Bot", 4);
  f.w.frame(kFrame);
  EXPECT_EQ(effect->parent(), bot.allMinions[2]);  // the last pet made at set-up
  f.run(2);
  EXPECT_EQ(effect->parent(), bot.allMinions[2]);  // paused under an inactive pet
  bot.CreateMinion();
  EXPECT_EQ(effect->parent(), bot.allMinions[0]);
  f.run(0.8f);
  EXPECT_EQ(effect->position(), Vec3(999, 999, 999));
  EXPECT_EQ(effect->parent(), eng::Ref());
}

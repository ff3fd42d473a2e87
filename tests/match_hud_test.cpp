// The on-field indicators and effects: floating texts, arrows, counter boxes, particle bursts,
// text layering and the final-place label.
#include <gtest/gtest.h>

#include "match/messages.h"
#include "match_flow/arrow_gui.h"
#include "match_flow/badge_fade.h"
#include "match_flow/camera_movement.h"
#include "match_flow/count_pets_box.h"
#include "match_flow/end_level.h"
#include "match_flow/on_text_layer.h"
#include "match_flow/particles_base.h"
#include "match_flow/rival_mark.h"
#include "match_flow/text_count_pet.h"
#include "match_flow/your_place.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/message.h"
#include "platform/world.h"

namespace {

// A tenth of a second per frame, so the ten-frame loops below let one second pass and the
// thirty-frame loop three.
constexpr float kFrame = 0.1f;

// The text lives 1.3 s from kStartText. After 0.25 s the template's colour still stands; at 0.5 s
// the label is orange and its alpha equals the 0.8 s left. At 1.2 s the object still exists, at
// 1.4 s it is gone. The blue start makes the change visible in red, green and blue alike.
TEST(FloatingText, KeepsItsColourThenTurnsOrangeAndFades) {
  eng::World world;
  eng::Ref templ = world.createTemplate("textCountPet");
  templ->add<eng::TextLabel>()->color = eng::Color(0, 0, 1, 1);
  templ->add<match_flow::textCountPet>();
  eng::Ref text = world.instantiate(templ);
  text->send(match::kStartText, "+3");
  auto* label = text->get<eng::TextLabel>();
  EXPECT_EQ(label->text, "+3");
  world.frame(0.25f);
  EXPECT_EQ(label->color, eng::Color(0, 0, 1, 1));
  world.frame(0.25f);  // 0.8 s left
  EXPECT_FLOAT_EQ(label->color.r, 1);
  EXPECT_FLOAT_EQ(label->color.g, 0.7f);
  EXPECT_FLOAT_EQ(label->color.b, 0);
  EXPECT_NEAR(label->color.a, 0.8f, 1e-5f);
  world.frame(0.7f);
  EXPECT_TRUE(text);
  // The object is gone after this frame, so label must not be read any more; the Ref itself can
  // still be tested.
  world.frame(0.2f);
  EXPECT_FALSE(text);
}

// Nothing sends kStartText here, and the countdown starts with that message. Three seconds, more
// than twice the life of a started text, must leave the object in place.
TEST(FloatingText, TheTemplateNeverStarts) {
  eng::World world;
  eng::Ref text = world.create("textCountPet");
  text->add<eng::TextLabel>();
  text->add<match_flow::textCountPet>();
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  EXPECT_TRUE(text);
}

// The player's leader, one bot and its arrow holder under the camera.
struct ArrowFixture : ::testing::Test {
  eng::World world;
  eng::Ref camera = world.create("Main Camera");
  eng::Ref hero = world.create("Hero");
  eng::Ref bot = world.create("1bot");
  eng::Ref holder;
  match_flow::ArrowGUI* arrow = nullptr;

  // Builds the holder as a template with the arrow under it, and metka and sprite under the arrow,
  // then works on an instantiated copy. A test may call it again: holder and arrow then refer to
  // the new copy.
  void SetUp() override {
    camera->add<eng::Camera>();
    eng::Ref templ = world.createTemplate("arrows");
    eng::Ref arrowObject = world.create("arrow", templ);
    eng::Ref metka = world.create("metka", arrowObject);
    eng::Ref sprite = world.create("sprite", arrowObject);
    sprite->add<eng::SpriteRenderer>();
    auto* a = arrowObject->add<match_flow::ArrowGUI>();
    a->metka = metka;
    a->sprite = sprite;
    holder = world.instantiate(templ, bot->position(), eng::Quat(1, 0, 0, 0));
    arrow = holder->findChild("arrow")->get<match_flow::ArrowGUI>();
    // Bot is set on the copy, before its first frame, because the template knows no particular
    // bot.
    arrow->Bot = bot;
  }
  // Hiding is a place, not an inactive state: the holder is parked at local height 999. The value
  // is assigned rather than computed, so an exact comparison holds.
  bool hidden() const { return holder->localPosition().y == 999; }
};

// The bot stands 3 from the leader, which is near enough to hide the arrow, yet the first frame
// must leave it visible. That frame also moves the holder under the camera and metka under the
// leader.
TEST_F(ArrowFixture, HidesNearTheBotOnlyAfterItsTimerPasses) {
  bot->setPosition({0, 0, 3});
  world.frame(kFrame);
  EXPECT_EQ(holder->parent(), camera);
  EXPECT_EQ(arrow->metka->parent(), hero);
  EXPECT_FALSE(hidden());
  // Moves the timer to just before its limit, so that one more frame of 0.1 s passes it and the
  // test need not step through two seconds.
  arrow->timer = 2.15f;
  world.frame(kFrame);
  EXPECT_TRUE(hidden());
  // Shown again, it points the way the bot lies now, not where it pointed when it hid.
  bot->setPosition({6.6f, 0, 0});
  world.frame(kFrame);
  EXPECT_FALSE(hidden());
  // The bot lies to the right, a turn of 90 about y. On the arrow this is -90 about z, which reads
  // back as 270.
  EXPECT_NEAR(arrow->gameObject().localEulerAngles().z, 270, 0.01f);
}

TEST_F(ArrowFixture, GivesItsColourAndPointsTheWayTheBotLies) {
  world.frame(kFrame);
  const eng::Color c = arrow->sprite->get<eng::SpriteRenderer>()->color;
  EXPECT_FLOAT_EQ(c.a, 0.82f);
  for (float v : {c.r, c.g, c.b}) {
    EXPECT_GE(v, 0.01f);
    EXPECT_LE(v, 0.79f);
  }
  bot->setPosition({10, 0, 0});  // to the right: a turn of 90 about y
  world.frame(kFrame);
  EXPECT_NEAR(arrow->gameObject().localEulerAngles().z, 270, 0.01f);
}

// The bot's symbol rides upright on the turning arrow; a bot without one leaves the mark off.
TEST_F(ArrowFixture, ShowsTheBotsSymbolUprightOrNoMarkAtAll) {
  // The mark goes onto the copy's sprite before the arrow's first frame, so the arrow already
  // finds it there when it first runs.
  auto addMark = [&] {
    arrow->mark = world.create("mark", arrow->sprite);
    arrow->mark->add<eng::SpriteRenderer>();
  };
  addMark();
  world.frame(kFrame);
  EXPECT_FALSE(arrow->mark->activeSelf());

  // An empty image is enough: the test asks whether there is a symbol, not what it shows.
  bot->add<match_flow::RivalMark>()->symbol = std::make_shared<eng::Image>();
  SetUp();  // a new arrow, for the bot now marked
  addMark();
  bot->setPosition({10, 0, 0});
  world.frame(kFrame);
  ASSERT_TRUE(arrow->mark->activeSelf());
  EXPECT_NEAR(arrow->gameObject().localEulerAngles().z, 270, 0.01f);
  // This is the world rotation, in radians. The arrow above the mark is turned to 270, so a result
  // near 0 means the mark's own rotation cancels that turn.
  EXPECT_NEAR(glm::angle(arrow->mark->rotation()), 0, 1e-3f);
}

// The holder hangs under the camera and not under the bot, so destroying the bot doesn't take it
// along; the arrow has to notice the loss and remove the holder. Two frames are allowed for that.
TEST_F(ArrowFixture, LeavesWithItsBot) {
  world.frame(kFrame);
  world.destroy(bot);
  world.frame(kFrame);
  world.frame(kFrame);
  EXPECT_FALSE(holder);
}

// The component is added while the box is still the leader's child, and the box is detached before
// the first frame. Destroying the leader therefore doesn't remove the box by itself. It outlives
// the first frame after the loss and is gone after the second.
TEST(CountPetsBox, GoesTheFrameAfterItsLeader) {
  eng::World world;
  eng::Ref leader = world.create("2bot");
  eng::Ref box = world.create("box", leader);
  box->add<match_flow::CountPetsBox>();
  box->detach();
  world.frame(kFrame);
  world.destroy(leader);
  world.frame(kFrame);
  EXPECT_TRUE(box);
  world.frame(kFrame);
  EXPECT_FALSE(box);
}

// Two badges on the same spot of the screen: the one farther from the camera fades until they part.
TEST(BadgeFade, TheNearerBadgeWinsUntilTheyPart) {
  eng::World world;
  world.create("camera")->add<eng::Camera>()->isMain = true;  // at the origin, looking along +z
  eng::Ref near = world.create("near"), far = world.create("far");
  near->setPosition({0, 0, 10});
  far->setPosition({0, 0, 14});
  auto* nearText = near->add<eng::TextLabel>();
  auto* farText = far->add<eng::TextLabel>();
  // An alpha below 1 shows that the fade multiplies the label's own alpha instead of replacing it,
  // and that 0.8 comes back once the badges part.
  farText->color = eng::Color(1, 1, 1, 0.8f);
  auto* nearFade = near->add<match_flow::BadgeFade>();
  auto* farFade = far->add<match_flow::BadgeFade>();
  // One second is enough for the fade to reach its end value and stop there, which is why nearFade
  // can be compared exactly with 1.
  for (int i = 0; i < 10; ++i) world.frame(kFrame);
  EXPECT_EQ(nearFade->fade, 1);
  EXPECT_FLOAT_EQ(farFade->fade, match_flow::BadgeFade::kFaded);
  EXPECT_NEAR(farText->color.a, 0.8f * match_flow::BadgeFade::kFaded, 1e-5f);
  EXPECT_EQ(nearText->color.a, 1);
  // The depth stays 14 and only x changes, so the badges part on the screen while their order by
  // distance remains the same.
  far->setPosition({8, 0, 14});
  for (int i = 0; i < 10; ++i) world.frame(kFrame);
  EXPECT_EQ(farFade->fade, 1);
  EXPECT_FLOAT_EQ(farText->color.a, 0.8f);
}

// A covered badge whose box changes while it is faded: a part that joins fades with it, one that
// goes is no longer written (the sanitizer build catches a write through a stale pointer).
TEST(BadgeFade, FollowsPartsThatJoinAndLeaveItsBox) {
  eng::World world;
  world.create("camera")->add<eng::Camera>()->isMain = true;
  eng::Ref near = world.create("near"), far = world.create("far");
  near->setPosition({0, 0, 10});
  far->setPosition({0, 0, 14});
  near->add<eng::TextLabel>();
  near->add<match_flow::BadgeFade>();
  eng::Ref count = world.create("count", far);
  count->add<eng::TextLabel>();
  far->add<match_flow::BadgeFade>();
  // The far badge must be fully faded, with count among its parts, before the box changes.
  for (int i = 0; i < 10; ++i) world.frame(kFrame);
  world.destroy(count);
  eng::Ref symbol = world.create("symbol", far);
  auto* symbolSprite = symbol->add<eng::SpriteRenderer>();
  // Three frames are enough for the new sprite because the badge is already at kFaded. The sprite
  // starts opaque, so its alpha becomes 1 times kFaded.
  for (int i = 0; i < 3; ++i) world.frame(kFrame);
  EXPECT_FLOAT_EQ(symbolSprite->color.a, match_flow::BadgeFade::kFaded);
}

// SetParent holds for one copy: the first kClonePart puts its burst under the pet, the second
// leaves its burst outside. The position from kSetPos must be sent before the copy that uses it.
// The number sent with kClonePart is an index into particles, so 1 picks "burst".
TEST(ParticlesBase, SetParentParentsOnlyTheNextCopy) {
  eng::World world;
  eng::Ref system = world.create("_MainSystem");
  auto* particles = system->add<match_flow::ParticlesBase>();
  particles->particles = {world.createTemplate("death"), world.createTemplate("burst")};
  eng::Ref parent = world.create("pet");
  particles->SetParent(parent);
  system->send(match::kSetPos, eng::Vec3(1, 2, 3));
  system->send(match::kClonePart, 1);
  system->send(match::kClonePart, 1);
  ASSERT_EQ(parent->children().size(), 1u);
  EXPECT_EQ(parent->children()[0]->position(), eng::Vec3(1, 2, 3));
  // The two templates exist in the world as well but are not found by tag, which keeps the count
  // at 4.
  EXPECT_EQ(world.findAllWithTag("Untagged").size(), 4u);  // system, pet and two bursts
}

TEST(OnTextLayer, ZeroMeansSixHundred) {
  eng::World world;
  for (auto [order, expected] : {std::pair{5, 5}, std::pair{0, 600}}) {
    eng::Ref o = world.create("label");
    // The object is inactive while it is put together, so Order has its value before the component
    // acts on activation. An Order of 0 then gives 600, and 5 stays 5.
    o->setActive(false);
    o->add<eng::TextLabel>();
    o->add<match_flow::OnTextLayer>()->Order = order;
    o->setActive(true);
    EXPECT_EQ(o->get<eng::TextLabel>()->order, expected);
  }
}

// Rows lie 0.5 apart going down from 0, so a height of -1 is two rows below the top and gives
// "3rd". Heights below the sixth row, between two rows or above the top give a dash. Multiples of
// 0.5 are exact in a float.
TEST(YourPlace, PlaceTextsByRowHeight) {
  const std::pair<float, const char*> cases[] = {
      {0, "1st"},     {-0.5f, "2nd"}, {-1, "3rd"},  {-1.5f, "4th"}, {-2, "5th"},
      {-2.5f, "6th"}, {-3, "-"},      {-4.5f, "-"}, {-0.25f, "-"},  {1.5f, "-"},
  };
  for (auto [height, text] : cases) EXPECT_EQ(match_flow::YourPlace::placeText(height), text) << height;
}

// An end panel with the place label, over a leaderboard holding the player's row.
struct EndPanelFixture : ::testing::Test {
  eng::World world;
  eng::Ref row = world.create("numHero");
  eng::Ref panel;

  // Returns the place label of the instantiated panel after one frame, by which time its text is
  // written. The leader and the row's height must be set up before the call, since the place is
  // read during that frame.
  eng::Ref openPanel() {
    eng::Ref templ = world.createTemplate("EndLevel");
    templ->add<match_flow::EndLevel>();
    eng::Ref place = world.create("t_place", templ);
    place->add<eng::TextLabel>();
    place->add<match_flow::YourPlace>();
    panel = world.instantiate(templ);
    world.frame(kFrame);
    return panel->findChild("t_place");
  }
  std::string placeShown(eng::Ref place) { return place->get<eng::TextLabel>()->text; }
};

// Height -1 is the third row. Moving the row to 0, the first place, must not change the text
// afterwards, because the place is read once.
TEST_F(EndPanelFixture, ShowsThePlaceOnceAndKeepsTheRow) {
  world.create("Hero");
  row->setLocalPosition({0, -1, 0});
  eng::Ref place = openPanel();
  EXPECT_EQ(placeShown(place), "3rd");
  EXPECT_TRUE(row);
  row->setLocalPosition({0, 0, 0});
  world.frame(kFrame);
  EXPECT_EQ(placeShown(place), "3rd");
}

// No "Hero" exists here. The row's height of 0 would read "1st", so the dash comes from the
// missing leader, and the row is removed with it.
TEST_F(EndPanelFixture, KnockedOutPlayerSeesADashAndLosesTheRow) {
  row->setLocalPosition({0, 0, 0});
  eng::Ref place = openPanel();
  EXPECT_EQ(placeShown(place), "-");
  EXPECT_FALSE(row);
}

// Opens the end panel and removes the player's leader inside a physics step, as a knock-out does.
struct KnockOut : eng::Behaviour {
  eng::Ref panel, hero;
  // Physics steps repeat, so the flag keeps a later step from opening a second panel.
  bool done = false;
  void onFixedStep() override {
    if (done) return;
    done = true;
    // The panel is created while the leader still exists, and the leader is destroyed right after.
    // The label must judge by the state after both.
    world().instantiate(panel);
    world().destroy(hero);
  }
};

TEST_F(EndPanelFixture, KnockOutInAPhysicsStepShowsADash) {
  eng::Ref hero = world.create("Hero");
  row->setLocalPosition({0, 0, 0});
  eng::Ref templ = world.createTemplate("EndLevel");
  eng::Ref place = world.create("t_place", templ);
  place->add<eng::TextLabel>();
  place->add<match_flow::YourPlace>();
  auto* knock = world.create("farmer")->add<KnockOut>();
  knock->panel = templ;
  knock->hero = hero;
  world.frame(0.05f);
  world.frame(0.05f);
  // The panel was made inside the step, so the test has no Ref to it and looks the label up by
  // name. The row at height 0 would give "1st" if the place had been read before the leader went.
  EXPECT_EQ(world.find("t_place")->get<eng::TextLabel>()->text, "-");
}

// The leader is present this time; the height of 1.5, above the first row at 0, is reason enough
// to remove the row.
TEST_F(EndPanelFixture, RowAboveTheBoardIsRemoved) {
  world.create("Hero");
  row->setLocalPosition({0, 1.5f, 0});
  openPanel();
  EXPECT_FALSE(row);
}

// The followed point stays inside its bounds: a leader walking along the fence doesn't take the
// view beyond it.
TEST(CameraMovement, FollowsTheLeaderOnlyWithinItsBounds) {
  eng::World w;
  const eng::Ref hero = w.create("Hero");
  auto* follow = w.create("camera")->add<match_flow::CameraMovement>();
  // The bounds are pairs of x and z. At (59, 59) x is held at 50 while z stays, being below 60; at
  // (-59, -59) both are held, giving (-50, -45).
  follow->followMin = {-50, -45};
  follow->followMax = {50, 60};
  for (const auto& [at, expected] : {std::pair{eng::Vec3(10, 0, 20), eng::Vec3(10, 0, 20)},
                                     std::pair{eng::Vec3(59, 0, 59), eng::Vec3(50, 0, 59)},
                                     std::pair{eng::Vec3(-59, 0, -59), eng::Vec3(-50, 0, -45)}}) {
    hero->setPosition(at);
    // Fifteen seconds per position give the camera time to settle to within 0.01.
    for (int i = 0; i < 300; ++i) w.frame(0.05f);
    // The bounds apply to the followed point. The camera itself stands kOffset away from it and
    // may lie outside them.
    EXPECT_NEAR(glm::distance(follow->gameObject().position(), expected + follow->kOffset), 0, 0.01f);
  }
}

}  // namespace

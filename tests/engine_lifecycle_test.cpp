// The engine's contracts: callback order, first-frame rules, deferred destruction, copies,
// weak handles, messages, find indexes and time.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/message.h"
#include "platform/world.h"

namespace {

// One log for all recorders, so the order of calls across different objects can be compared. Tests
// clear it just before the step they want to look at.
std::vector<std::string> g_calls;

// Records its callbacks as "<object name>.<callback>".
struct Recorder : eng::Behaviour {
  void note(const char* what) { g_calls.push_back(gameObject().name() + "." + what); }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onStart() override { note("start"); }
  void onFrame() override { note("frame"); }
  void onAfterFrame() override { note("after"); }
  void onFixedStep() override { note("fixed"); }
  void onDestroy() override { note("destroy"); }
};

// Serves two tests: the handles are there to be copied, and the counters show which messages
// arrived.
struct Linker : eng::Behaviour {
  eng::Ref target;
  std::vector<eng::Ref> list;
  int hits = 0;
  float got = 0;
  void Hit() { ++hits; }
  void Take(float v) { got = v; }
};
constexpr eng::Message kHit{"Hit"};
constexpr eng::Message kTake{"Take"};
// Deliberately given no ENG_MESSAGE line, so it stands for a message without a handler.
constexpr eng::Message kNobody{"Nobody"};
ENG_MESSAGE(Linker, Hit, kHit);
ENG_MESSAGE(Linker, Take, kTake);

struct Spawner : eng::Behaviour {
  void onFrame() override {
    // Without this guard each frame would create another "late" object and the second step would
    // log more than one set of callbacks.
    if (spawned) return;
    spawned = true;
    world().create("late")->add<Recorder>();
  }
  bool spawned = false;
};

class EngineTest : public ::testing::Test {
 protected:
  // The log is global and outlives each test's world, so it has to be emptied before the next test
  // starts.
  void SetUp() override { g_calls.clear(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(1.0f / 60);
  }
  eng::World world;
};

TEST_F(EngineTest, CallbacksRunInFrameOrder) {
  auto o = world.create("r");
  o->add<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
  g_calls.clear();
  // A frame of 0.02 s is exactly one fixed step long, so "fixed" appears once, between start and
  // frame.
  world.frame(0.02f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.start", "r.fixed", "r.frame", "r.after"}));
}

TEST_F(EngineTest, BehaviourMadeDuringFrameStartsNextFrame) {
  world.create("s")->add<Spawner>();
  step();
  EXPECT_TRUE(std::find(g_calls.begin(), g_calls.end(), "late.frame") == g_calls.end());
  EXPECT_TRUE(std::find(g_calls.begin(), g_calls.end(), "late.create") != g_calls.end());
  g_calls.clear();
  step();
  ASSERT_GE(g_calls.size(), 2u);
  // Creation ran inside the spawning frame, but start waits for the next one and comes before any
  // other callback there.
  EXPECT_EQ(g_calls[0], "late.start");
}

TEST_F(EngineTest, InactiveObjectsAndDisabledBehavioursGetNoFrames) {
  auto parent = world.create("parent");
  auto child = world.create("r", parent);
  auto* r = child->add<Recorder>();
  step();
  parent->setActive(false);
  g_calls.clear();
  step();
  EXPECT_TRUE(g_calls.empty());
  parent->setActive(true);
  r->setEnabled(false);
  step();
  // Both calls are logged as the switches are made. The step after them adds nothing, since the
  // behaviour is disabled by then.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.enable", "r.disable"}));
}

// Switches other behaviours on or off from its frame call.
struct Switcher : eng::Behaviour {
  // Holds plain pointers, so the listed behaviours must still exist when the next frame runs. The
  // list is emptied once applied, which makes each request last for one frame only.
  std::vector<std::pair<eng::Behaviour*, bool>> switches;
  void onFrame() override {
    g_calls.push_back(gameObject().name() + ".frame");
    for (auto [b, on] : switches) b->setEnabled(on);
    switches.clear();
  }
};

TEST_F(EngineTest, BehavioursSwitchedDuringTheFrameAreHeardAtTheirTurn) {
  // The order of creation matters: it is the order of the frame calls, and puts one recorder
  // before the switcher and two after it.
  auto* early = world.create("early")->add<Recorder>();
  auto* switcher = world.create("switcher")->add<Switcher>();
  auto* late = world.create("late")->add<Recorder>();
  auto* later = world.create("later")->add<Recorder>();
  step();
  early->setEnabled(false);
  late->setEnabled(false);
  step();  // the two switched off are out of the frame's list by now
  auto frames = [] {
    std::vector<std::string> out;
    for (const std::string& c : g_calls)
      if (c.ends_with(".frame")) out.push_back(c);
    return out;
  };
  // On before its turn: heard this frame; off before its turn: not; an earlier one waits.
  switcher->switches = {{early, true}, {late, true}, {later, false}};
  g_calls.clear();
  world.frame(0.001f);  // no fixed step
  EXPECT_EQ(frames(), (std::vector<std::string>{"switcher.frame", "late.frame"}));
  g_calls.clear();
  world.frame(0.001f);
  // The earlier one, switched on after its turn had passed, is heard from this frame on. The one
  // switched off stays silent.
  EXPECT_EQ(frames(), (std::vector<std::string>{"early.frame", "switcher.frame", "late.frame"}));
}

TEST_F(EngineTest, CreationWaitsForFirstActivation) {
  auto o = world.create("r");
  // Must come before the add: on an active object the add itself would run create and enable.
  o->setActive(false);
  o->add<Recorder>();
  EXPECT_TRUE(g_calls.empty());
  o->setActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
}

TEST_F(EngineTest, DestructionHappensAtEndOfFrame) {
  auto o = world.create("r");
  o->add<Recorder>();
  step();
  world.destroy(o);
  EXPECT_TRUE(o.get()) << "still there until the frame ends";
  g_calls.clear();
  step();
  EXPECT_FALSE(o.get());
  EXPECT_FALSE(world.find("r").get());
  ASSERT_GE(g_calls.size(), 3u);
  // The log is read from its end because the number of fixed steps earlier in the frame depends on
  // the time left over from the step before.
  EXPECT_EQ(g_calls[g_calls.size() - 3], "r.after") << "the object lives through its last frame";
  EXPECT_EQ(g_calls[g_calls.size() - 2], "r.disable");
  EXPECT_EQ(g_calls.back(), "r.destroy");
}

TEST_F(EngineTest, DelayedDestructionCountsGameSeconds) {
  auto o = world.create("o");
  world.destroy(o, 1.0f);
  // 59 frames are about 0.983 s and 61 about 1.017 s. Frame 60 falls on the limit itself, where
  // rounding could decide either way, so it isn't tested.
  step(59);
  EXPECT_TRUE(o.get());
  step(2);
  EXPECT_FALSE(o.get());
}

TEST_F(EngineTest, StaleHandleNeverAliasesANewObject) {
  auto a = world.create("a");
  world.destroy(a);
  step();
  auto b = world.create("b");
  // Both handles have the same index, yet the old one must stay empty, so a handle can't be
  // resolved by its index alone.
  EXPECT_EQ(a.index(), b.index()) << "the slot is reused";
  EXPECT_FALSE(a.get());
  EXPECT_TRUE(b.get());
}

TEST_F(EngineTest, CopyRemapsHandlesIntoTheCopy) {
  auto templ = world.createTemplate("templ");
  auto inner = world.create("inner", templ);
  auto outside = world.create("outside");
  auto* l = templ->add<Linker>();
  l->target = inner;
  // One handle points inside the template and one outside it, so the copy shows both outcomes: the
  // first is redirected to its own child and the second is left as it was.
  l->list = {inner, outside};
  auto copy = world.instantiate(templ, eng::Vec3(1, 2, 3), eng::Quat(1, 0, 0, 0));
  auto* cl = copy->get<Linker>();
  ASSERT_TRUE(cl);
  const eng::Ref copiedInner = copy->findChild("inner");
  EXPECT_EQ(cl->target, copiedInner);
  EXPECT_EQ(cl->list[0], copiedInner);
  EXPECT_EQ(cl->list[1], outside) << "handles outside the copied hierarchy stay";
  EXPECT_EQ(copy->position(), eng::Vec3(1, 2, 3));
  EXPECT_EQ(world.find("templ"), copy) << "templates are not in play; copies keep the name";
  // The template's own child isn't in play either, so the one found here belongs to the copy.
  EXPECT_TRUE(world.find("inner").get());
}

TEST_F(EngineTest, CopyRunsCreationDuringTheCall) {
  auto templ = world.createTemplate("t");
  templ->add<Recorder>();
  EXPECT_TRUE(g_calls.empty()) << "templates never run";
  world.instantiate(templ);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.create", "t.enable"}));
}

TEST_F(EngineTest, MessagesReachHandlersOnly) {
  auto o = world.create("o");
  auto* l = o->add<Linker>();
  o->add<Recorder>();
  o->send(kHit);
  o->send(kTake, 2);  // an int reaches a float parameter
  o->send(kNobody);
  o->send(kTake, "text");  // a text can't become a float: dropped
  // The unhandled message left no mark, and the dropped text didn't overwrite the 2 that came
  // before it.
  EXPECT_EQ(l->hits, 1);
  EXPECT_EQ(l->got, 2.0f);
  // A name given as text at run time is a message only when some behaviour handles it.
  EXPECT_EQ(eng::Message::handled("Take"), kTake);
  EXPECT_FALSE(eng::Message::handled("Nobody"));
}

TEST_F(EngineTest, FindFollowsRenameRetagActivationAndDestruction) {
  auto a = world.create("a");
  a->setTag("Food");
  EXPECT_EQ(world.find("a"), a);
  a->setName("b");
  EXPECT_FALSE(world.find("a").get());
  EXPECT_EQ(world.find("b"), a);
  EXPECT_EQ(world.findAllWithTag("Food").size(), 1u);
  a->setActive(false);
  EXPECT_FALSE(world.find("b").get());
  EXPECT_TRUE(world.findAllWithTag("Food").empty());
  a->setActive(true);
  a->setTag("Untagged");
  EXPECT_TRUE(world.findAllWithTag("Food").empty());
  auto second = world.create("b");
  // Age counts from creation, not from the rename: this object was made as "a", then renamed and
  // switched off and on, and still comes before the newer "b".
  EXPECT_EQ(world.find("b"), a) << "the oldest object of a name is found first";
  world.destroy(a);
  step();
  EXPECT_EQ(world.find("b"), second);
}

TEST_F(EngineTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  auto o = world.create("r");
  o->add<Recorder>();
  step();
  world.time.timeScale = 0;
  g_calls.clear();
  const double before = world.time.time;
  step(10);
  EXPECT_EQ(world.time.time, before);
  // Eleven frames have passed in all, about 0.183 s, counting the one before the scale was set to
  // zero.
  EXPECT_GT(world.time.unscaledTime, 0.15f);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.fixed"), 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.frame"), 10);
}

TEST_F(EngineTest, ClocksKeepCountingLongPastWhereSinglePrecisionStalls) {
  // 2^20 seconds: twelve days of play, where a float sum no longer moves by a frame.
  world.time.time = world.time.unscaledTime = 1 << 20;
  // At 2^20 neighbouring floats are 0.125 apart, so adding 1/60 would round back to the same
  // value. 600 frames must add the full 10 seconds.
  for (int i = 0; i < 600; ++i) world.frame(1.0f / 60);
  EXPECT_NEAR(world.time.unscaledTime, (1 << 20) + 10.0, 1e-6);
  EXPECT_NEAR(world.time.time, (1 << 20) + 10.0, 1e-6);
  bool rang = false;
  world.after(
      {}, 0.5f, [&] { rang = true; }, true);
  // Half a second is 30 frames; one more is allowed for rounding.
  for (int i = 0; i < 31 && !rang; ++i) world.frame(1.0f / 60);
  EXPECT_TRUE(rang) << "a timer set that late still comes due";
}

TEST_F(EngineTest, FixedStepsCatchUpWithABound) {
  auto o = world.create("r");
  o->add<Recorder>();
  world.frame(0.1f);
  // 0.1 s holds five fixed steps of 0.02 s.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.fixed"), 5);
  g_calls.clear();
  world.frame(10.0f);
  // Ten seconds would owe 500 steps. The cap keeps one long frame from causing an even longer one.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.fixed"), world.time.maxFixedStepsPerFrame);
}

TEST_F(EngineTest, TimersDieWithTheirOwner) {
  int ran = 0;
  auto owner = world.create("owner");
  world.after(owner, 0.1f, [&] { ++ran; });
  // An empty owner is not the same as a destroyed one: this timer must still run. Twelve frames,
  // 0.2 s, are well past the 0.1 s both were set for.
  world.after({}, 0.1f, [&] { ++ran; });
  world.destroy(owner);
  step(12);
  EXPECT_EQ(ran, 1);
}

TEST_F(EngineTest, SceneLoadKeepsPersistentObjects) {
  world.addScene("one", {[](eng::World& w) { w.create("fromOne"); }, {}});
  world.addScene("two", {[](eng::World& w) { w.create("fromTwo"); }, {}});
  world.loadScene("one");
  step();
  auto keeper = world.create("keeper");
  // Set before the next load, since the step after it clears out the objects that don't carry this
  // flag.
  keeper->dontDestroyOnLoad = true;
  world.loadScene("two");
  step();
  EXPECT_FALSE(world.find("fromOne").get());
  EXPECT_TRUE(world.find("fromTwo").get());
  EXPECT_TRUE(keeper.get());
  EXPECT_EQ(world.sceneName(), "two");
}

TEST_F(EngineTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
  world.addScene("big", {[](eng::World& w) { w.create("built"); }, {[] {}, [] {}}});
  auto load = world.loadSceneAsync("big");
  load->allowActivation = false;
  for (int i = 0; i < 2000 && !load->prepared; ++i) {
    step();
    // Gives the background jobs real time to finish; frames alone would run through the 2000 tries
    // too quickly. The limit keeps a stuck load from hanging the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(load->prepared);
  // Progress is held at 0.9 while the jobs are done but the scene isn't yet allowed to be built.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(world.find("built").get());
  load->allowActivation = true;
  step();
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(world.find("built").get());
}

TEST_F(EngineTest, RandomRangesFollowTheirEnds) {
  world.random.setSeed(7);
  for (int i = 0; i < 2000; ++i) {
    const int n = world.random.range(0, 3);
    // Whole numbers leave out the upper end, as when picking an index, while the float range below
    // may reach it.
    ASSERT_TRUE(n >= 0 && n < 3);
    const float f = world.random.range(1.0f, 2.0f);
    ASSERT_TRUE(f >= 1.0f && f <= 2.0f);
  }
  // With both ends equal no whole number fits below the upper one, so the lower end is returned.
  EXPECT_EQ(world.random.range(5, 5), 5);
  eng::Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.next(), b.next());
}

// A scene sets a source up after adding it: what it set counts, and every start is traced.
TEST_F(EngineTest, SourcesStartOnTheirFirstFrameWithTheSettingsMadeAfterAdding) {
  std::vector<std::string> sounds;
  world.trace = [&](const std::string& kind, const std::string& what, const std::string& detail) {
    if (kind == "sound") sounds.push_back(what + "/" + detail);
  };
  auto clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"tune", 100, std::vector<float>(100)});
  auto* music = world.create("music")->add<eng::AudioSource>();
  music->clip = clip;
  music->loop = true;
  music->playOnCreate = true;
  auto* idle = world.create("idle")->add<eng::AudioSource>();
  idle->clip = clip;
  const eng::Ref off = world.create("off");
  off->add<eng::AudioSource>()->playOnCreate = true;
  // Switched off before its first frame, so its request to play must not start anything.
  off->setActive(false);
  EXPECT_FALSE(music->isPlaying());
  step();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(idle->isPlaying());
  idle->play();
  // The looping source was started by the frame and the idle one only by the explicit play. Its
  // empty detail marks a start without looping.
  EXPECT_EQ(sounds, (std::vector<std::string>{"tune/loop", "tune/"}));
  ASSERT_EQ(world.audio.plays.size(), 2u);
  EXPECT_EQ(world.audio.plays[0].object, "music");
}

}  // namespace

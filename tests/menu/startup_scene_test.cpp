// The start-up scene: progress in the log, on the slider and as a percentage; the loaded scene
// takes over one frame after "100%" shows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "content/opening_scenes.h"
#include "content/scenes.h"
#include "content/startup_loader.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace {

TEST(StartupLoader, PercentIsTheRoundedFraction) {
  // The fraction is rounded to the nearest whole percent: 0.456 gives 45.6 and so 46, while 0.995
  // already reads as 100.
  for (auto [f, text] :
       {std::pair{0.0f, "0%"}, {0.004f, "0%"}, {0.456f, "46%"}, {0.995f, "100%"}, {1.0f, "100%"}})
    EXPECT_EQ(content::StartupLoader::percentText(f), text) << f;
}

TEST(StartupLoader, ReportsEveryFrameShows100AndActivatesOneFrameLater) {
  eng::World w;
  // The preparation runs on another thread, so both flags are atomic: halfway tells the test that
  // the second step has begun, and release lets that step end.
  std::atomic<bool> release{false};
  std::atomic<bool> halfway{false};
  bool built = false;
  // The first preparation step does nothing and the second blocks, which holds the progress at one
  // of two steps for as long as the test needs.
  w.addScene("first", {[&](eng::World&) { built = true; },
                       {[] {},
                        [&] {
                          halfway = true;
                          while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        }}});
  std::vector<std::string> log;
  w.logSink = [&](const std::string& line) { log.push_back(line); };
  const eng::Ref percent = w.create("t_percent");
  percent->add<eng::TextLabel>();
  const eng::Ref slider = w.create("loadSlider");
  slider->add<eng::Slider>();
  auto* loader = w.create("Startup")->add<content::StartupLoader>();
  // Set before the first frame, because that frame starts the load from this address.
  loader->address = "first";
  loader->percent = percent;
  loader->slider = slider;

  w.frame(0.016f);  // starts the load
  while (!halfway) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (int i = 0; i < 3; ++i) w.frame(0.016f);
  EXPECT_EQ(percent->get<eng::TextLabel>()->text, "50%");
  EXPECT_FLOAT_EQ(slider->get<eng::Slider>()->value, 0.5f);
  // Building belongs to the activation and not to the preparation, so nothing is built at 50%.
  EXPECT_FALSE(built);
  // The next frame must come after the fraction has reached 1. Otherwise it could still show 50%
  // and the frame counts below would shift.
  release = true;
  while (loader->fraction() < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  w.frame(0.016f);
  EXPECT_EQ(percent->get<eng::TextLabel>()->text, "100%");
  EXPECT_FALSE(built) << "the scene waits one frame after 100% shows";
  w.frame(0.016f);
  EXPECT_TRUE(built);
  EXPECT_EQ(w.sceneName(), "first");
  int progressLines = 0;
  // Counts just the lines that begin with the progress text, so other log output doesn't disturb
  // the sum.
  for (const std::string& line : log) progressLines += line.rfind("Startup Progress: ", 0) == 0;
  // One line from the starting frame, three at 50% and one at 100% make five; the frame that
  // activates the scene adds none.
  EXPECT_EQ(progressLines, 5) << "one line in every frame until 100%";
}

TEST(StartupLoader, FramesFasterThanTheWallClockWaitForThePreparationAtAFixedFrame) {
  // The two preparations take 150 and 250 milliseconds, yet the switch has to come at the same
  // frame in both.
  for (int run = 0; run < 2; ++run) {
    eng::World w;
    w.addScene("first", {[](eng::World&) {}, {[run] {
                           std::this_thread::sleep_for(std::chrono::milliseconds(150 + 100 * run));
                         }}});
    w.create("Startup")->add<content::StartupLoader>()->address = "first";
    int frames = 0;
    // The frames run without a pause between them, so their time gets ahead of the wall clock. The
    // limit of 1000 ends the loop if the scene never comes.
    while (w.sceneName() != "first" && frames < 1000) {
      w.frame(1.0f / 60);
      ++frames;
    }
    // Half a second of frames ahead of the wall clock, "100%", then the switch a frame later.
    EXPECT_EQ(frames, 33) << "run " << run;
  }
}

TEST(StartupLoader, WithoutThreadsThePreparationRunsStepByStepBetweenFrames) {
  eng::World w;
  w.prepareBetweenFrames = true;
  std::vector<std::thread::id> ranOn;
  // Each step outlasts a frame's budget, so one step runs a frame.
  const auto step = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Notes the thread of each step, for the comparison at the end.
    ranOn.push_back(std::this_thread::get_id());
  };
  bool built = false;
  w.addScene("first", {[&](eng::World&) { built = true; }, {step, step, step}});
  const eng::Ref percent = w.create("t_percent");
  percent->add<eng::TextLabel>();
  auto* loader = w.create("Startup")->add<content::StartupLoader>();
  loader->address = "first";
  loader->percent = percent;
  std::vector<std::string> shown;
  // The label is read only while the scene isn't built. Three steps give 0, 1/3, 2/3 and 1, so
  // four texts are expected before the switch in the fifth frame.
  for (int i = 0; i < 6 && !built; ++i) {
    w.frame(1.0f / 60);
    if (!built) shown.push_back(percent->get<eng::TextLabel>()->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0%", "33%", "67%", "100%"}));
  EXPECT_TRUE(built);
  // Comparing with three copies of this thread's id also proves that each step ran once.
  EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, std::this_thread::get_id()))
      << "all on the frame's thread";
}

TEST(StartupScene, GameStartsThereAndReachesTheMenuThroughTheOpeningScreen) {
  eng::World w;
  content::registerScenes(w);
  w.loadScene(content::firstScene());
  // A frame of no length carries out the requested scene change without moving the game's time.
  w.frame(0);
  EXPECT_EQ(w.sceneName(), "startup");
  // The preparation builds the shared models on a worker thread: give it real time.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The deadline is in wall-clock time, since the number of frames says nothing about how far the
  // worker thread has got.
  while (w.sceneName() != "main" && std::chrono::steady_clock::now() < giveUp) {
    w.frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(w.sceneName(), "main");
  // Three seconds of frames are more than the 2.5 that the opening screen lasts on a fresh
  // installation.
  for (int i = 0; i < 60 * 3 && w.sceneName() != "menu"; ++i) w.frame(1.0f / 60);
  EXPECT_EQ(w.sceneName(), "menu");
}

}  // namespace

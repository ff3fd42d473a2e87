// What the player hears: a second into the menu and into a match the music plays, looped, at
// the volume the sound toggle gives: heard with the sound on, silent with it off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "menu/main_menu.h"
#include "platform/audio_mixer.h"
#include "platform/device.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "sdk/sdk_state.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kRate = 44100;

class Sound : public ::testing::Test {
 protected:
  eng::World w;
  eng::FakeDevice device;
  eng::AudioMixer mixer;

  Sound() {
    sdk::SdkState::of(w).setup.config.SDK_ON = false;
    w.setDevice(&device);
    w.settings().setInt("firstStart", 1);
    content::registerScenes(w);
    mixer.attach(w, kRate, 2);
  }
  ~Sound() override { mixer.detach(); }

  // Frames and what the device would pull meanwhile; the loudness of the last of it.
  float play(float seconds) {
    std::vector<float> out;
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
      w.frame(kFrame);
      mixer.update();
      out.assign(size_t(kRate / 60) * 2, 0);
      mixer.render(out.data(), kRate / 60);
    }
    double sum = 0;
    for (float s : out) sum += double(s) * s;
    return float(std::sqrt(sum / double(out.size())));
  }

  void expectMusic(const char* object) {
    eng::GameObject* o = w.find(object).get();
    ASSERT_NE(o, nullptr) << object;
    auto* music = o->get<eng::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying()) << object;
    EXPECT_TRUE(music->loop);
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip->name, "Music");
    EXPECT_GT(music->volume, 0);
  }
};

TEST_F(Sound, MenuMusicPlaysLoopedAndTheToggleSilencesIt) {
  w.loadScene("menu");
  EXPECT_GT(play(1.1f), 0.005f);
  expectMusic("music");
  menu::MainMenu* menu = w.find("GUI")->get<menu::MainMenu>();
  menu->Press(*w.find("b_sound"));
  play(0.4f);
  EXPECT_EQ(w.audio.volume, 0);
  EXPECT_EQ(play(0.2f), 0);
  expectMusic("music");  // still running, only unheard
  menu->Press(*w.find("b_sound"));
  play(0.4f);
  EXPECT_GT(play(0.2f), 0.005f);
}

TEST_F(Sound, MatchMusicPlaysLoopedAtTheToggledVolume) {
  w.loadScene("game");
  EXPECT_GT(play(1.1f), 0.005f);
  expectMusic("Music");
  w.audio.volume = 0;  // as the menu's toggle left it
  EXPECT_EQ(play(0.2f), 0);
  expectMusic("Music");
}

}  // namespace

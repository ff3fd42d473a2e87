/*
 * Tests sound mixing at three levels. Voices are first mixed straight into a buffer, which makes
 * volume, pitch, looping, fading and limiting exact arithmetic. A fixture then attaches an
 * AudioMixer to a world and pulls single frames, so play, stop, destruction and late joining are
 * heard as they would be by a device. Last, a real device object is opened on SDL's dummy driver,
 * and on a driver that doesn't exist.
 */
#include "platform/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio_voices.h"
#include "platform/desktop/audio_device.h"

using eng::AudioMixer;
using eng::Voice;

namespace {

// At the default rate of 100 one sample lasts 10 ms, and mixing at the same rate with pitch 1
// reads one sample per frame.
eng::ClipRef clipOf(std::vector<float> samples, int rate = 100) {
  auto c = std::make_shared<eng::AudioClip>();
  c->name = "test";
  c->sampleRate = rate;
  c->samples = std::move(samples);
  return c;
}

// Sample i holds i / 100, so an output value tells which position was read: 0.02 is sample 2.
std::vector<float> ramp(int n) {
  std::vector<float> s;
  for (int i = 0; i < n; ++i) s.push_back(float(i) / 100);
  return s;
}

// The voices come in by reference because mixing advances them and removes those that have ended,
// which the tests look at afterwards.
std::vector<float> mix(std::vector<Voice>& voices, int frames, int channels = 1, int rate = 100,
                       float global = 1) {
  std::vector<float> out(size_t(frames * channels), 0);
  eng::mixVoices(voices, out.data(), frames, channels, rate, global);
  return out;
}

}  // namespace

TEST(AudioVoices, TwoSourcesAddUpScaledByTheirVolumesAndTheGlobalVolume) {
  std::vector<Voice> voices{{.clip = clipOf(std::vector<float>(10, 0.4f)), .volume = 0.5f},
                            {.clip = clipOf(std::vector<float>(10, 0.2f)), .volume = 1}};
  const std::vector<float> out = mix(voices, 4, 2, 100, 0.5f);
  // Both voices contribute 0.2 and the global volume halves the sum, so each of the 8 values, 4
  // frames of 2 channels, is 0.2.
  for (float v : out) EXPECT_FLOAT_EQ(v, (0.4f * 0.5f + 0.2f) * 0.5f);
  EXPECT_EQ(voices.size(), 2u);
}

TEST(AudioVoices, PitchAndSampleRateSetTheReadingSpeed) {
  struct Case {
    float pitch;
    int outRate;
    std::vector<float> expected;
  };
  // The step per frame is pitch times clip rate over output rate: 2 for the first case, 0.5 for
  // the next two. The last advances 0.01 samples a frame, the lowest pitch allowed.
  const std::vector<Case> cases{
      {2, 100, {0, 0.02f, 0.04f}},   // an octave up reads every other sample
      {1, 200, {0, 0.005f, 0.01f}},  // twice the device rate interpolates halfway
      {0.5f, 100, {0, 0.005f, 0.01f}},
      {-3, 100, {0, 0.0001f, 0.0002f}}};  // held at the lowest pitch, never backwards
  for (const Case& c : cases) {
    std::vector<Voice> voices{{.clip = clipOf(ramp(20)), .pitch = c.pitch}};
    const std::vector<float> out = mix(voices, 3, 1, c.outRate);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(out[i], c.expected[i], 1e-6f) << "pitch " << c.pitch << " frame " << i;
  }
}

TEST(AudioVoices, ClipsEndOrLoop) {
  std::vector<Voice> voices{{.clip = clipOf({0.1f, 0.2f, 0.3f}), .pitch = 1}};
  std::vector<float> out = mix(voices, 5);
  EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0, 0}));
  EXPECT_TRUE(voices.empty()) << "a finished clip leaves the mix";

  std::vector<Voice> looped{{.clip = clipOf({0.1f, 0.2f, 0.3f}), .loop = true}};
  out = mix(looped, 7);
  EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
  ASSERT_EQ(looped.size(), 1u);

  std::vector<Voice> fast{{.clip = clipOf(ramp(10)), .pitch = 2}};
  // Five frames read samples 0, 2, 4, 6 and 8 and leave the position at 10, the end of the clip.
  mix(fast, 5);
  EXPECT_TRUE(fast.empty()) << "twice the pitch ends in half the frames";
}

TEST(AudioVoices, AStoppedVoiceFadesOutInsteadOfClicking) {
  // The address of the list merely serves as a source that isn't null. The clip loops, so nothing
  // but the fade can end this voice.
  std::vector<Voice> voices{{.source = &voices, .clip = clipOf(std::vector<float>(100, 0.5f)), .loop = true}};
  eng::fadeOut(voices[0], 1000);  // 5 ms at 1000 Hz: five frames
  EXPECT_EQ(voices[0].source, nullptr) << "a fading voice belongs to no source";
  const std::vector<float> out = mix(voices, 7, 1, 1000);
  // The first frame is already one step down: 0.5 times 4/5 is 0.4, and the fifth reaches 0.
  const std::vector<float> expected{0.4f, 0.3f, 0.2f, 0.1f, 0, 0, 0};
  for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
  EXPECT_TRUE(voices.empty());
}

TEST(AudioVoices, LimitKeepsTheMixWithinFullScale) {
  // Values beyond full scale are cut to 1 or -1, and 0.3 passes unchanged; the rest is not scaled
  // down with them.
  std::vector<float> s{1.7f, -2, 0.3f};
  eng::limit(s.data(), 3);
  EXPECT_EQ(s, (std::vector<float>{1, -1, 0.3f}));
}

class AudioMixerWorld : public ::testing::Test {
 protected:
  eng::World world;
  AudioMixer mixer;
  // These initialisers use the world, so it has to stay declared above them: members are built in
  // declaration order.
  eng::Ref object = world.create("wohoo");
  eng::AudioSource* source = world.resolve(object)->add<eng::AudioSource>();

  void SetUp() override {
    source->clip = clipOf(std::vector<float>(50, 0.5f));
    // One channel at 100 Hz, the rate of the clips, so each call of next() renders one frame and
    // reads one sample at pitch 1.
    mixer.attach(world, 100, 1);
  }
  float next() {
    float v = 0;
    mixer.render(&v, 1);
    return v;
  }
};

TEST_F(AudioMixerWorld, PlayAndStopReachTheMixThroughTheWorldHooks) {
  EXPECT_EQ(next(), 0);
  source->play();
  EXPECT_FLOAT_EQ(next(), 0.5f);
  source->play();
  EXPECT_FLOAT_EQ(next(), 0.5f) << "playing again restarts, it doesn't stack";
  source->stop();
  // Silence comes at once because the 5 ms fade is shorter than one 10 ms frame at this rate.
  EXPECT_EQ(next(), 0);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioMixerWorld, UpdateFollowsChangesMadeAfterPlay) {
  source->clip = clipOf(ramp(50));
  source->play();
  source->pitch = 2;  // set after play, as a cheer does
  source->volume = 0.5f;
  mixer.update();
  // Throws away the frame that reads sample 0, so the next one shows the new pitch: sample 2 is
  // 0.02, halved to 0.01.
  next();
  EXPECT_FLOAT_EQ(next(), 0.01f) << "second frame reads sample 2 at half volume";
  world.audio.volume = 0;
  mixer.update();
  EXPECT_EQ(next(), 0) << "the global volume mutes everything";
}

TEST_F(AudioMixerWorld, ASourceDestroyedWhilePlayingFallsSilent) {
  // Looping keeps the sound from ending on its own, so the silence can only come from the
  // destroyed source.
  source->loop = true;
  source->play();
  world.destroy(object);
  world.frame(0.016f);
  mixer.update();
  EXPECT_EQ(next(), 0);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioMixerWorld, ASourceSwitchedOffStopsItsSound) {
  source->loop = true;
  source->play();
  world.resolve(object)->setActive(false);
  // Neither update() nor a world frame comes in between, so switching the object off must itself
  // stop the voice.
  EXPECT_EQ(next(), 0);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioMixerWorld, SoundsStartedBeforeTheDeviceJoinWhereTheyWouldBeByNow) {
  // SetUp has already attached the mixer, so it is taken off before anything plays.
  mixer.detach();  // as a page before its first touch
  source->clip = clipOf(ramp(50));
  source->loop = true;
  source->play();
  eng::AudioSource* shortSound = world.resolve(object)->add<eng::AudioSource>();
  shortSound->clip = clipOf(std::vector<float>(20, 0.5f));  // 0.2 s: over before the device opens
  shortSound->play();
  for (int i = 0; i < 6; ++i) world.frame(0.1f);
  mixer.attach(world, 100, 1);
  EXPECT_EQ(mixer.voiceCount(), 1u) << "only the looped music is still playing";
  // The tolerance allows for landing one sample early or late, since six steps of 0.1 don't add up
  // to exactly 0.6 in floating point.
  EXPECT_NEAR(next(), 0.10f, 0.011f) << "0.6 s into a 0.5 s loop reads sample 10";
  EXPECT_NEAR(next(), 0.11f, 0.011f);
}

// Picks the sound driver for one test, and leaves the environment as it was for the rest.
class AudioMixerDevice : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioMixerDevice, OpensTheDummyDeviceAndPlaysToTheEnd) {
  // Has to be set before the device opens, as SDL reads the variable when it starts its audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::World world;
  auto* source = world.resolve(world.create("click"))->add<eng::AudioSource>();
  source->clip = clipOf(std::vector<float>(441, 0.3f), 44100);
  AudioMixer mixer;
  // Declared after the world and the mixer, so it is destroyed before them, even when an assertion
  // leaves the test early.
  desktop::AudioDevice device;
  ASSERT_TRUE(device.open(world, mixer));
  EXPECT_TRUE(device.isOpen());
  source->play();
  // The dummy device pulls samples on its own thread at real speed; a 10 ms clip ends well
  // within the bound.
  for (int i = 0; i < 200 && mixer.voiceCount() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(mixer.voiceCount(), 0u);
  device.close();
  EXPECT_FALSE(world.audio.onPlay) << "closing unhooks the world";
}

TEST_F(AudioMixerDevice, WithoutADeviceTheGameGoesOnSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  eng::World world;
  AudioMixer mixer;
  desktop::AudioDevice device;
  // Only the output of the open call is captured, so the count of lines below covers that attempt
  // alone.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(device.open(world, mixer));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("playing silent"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one clear line";
  EXPECT_FALSE(device.isOpen());
  // A failed open must leave no hook behind, otherwise the play() below would reach for a device
  // that isn't there.
  EXPECT_FALSE(world.audio.onPlay);
  auto* source = world.resolve(world.create("music"))->add<eng::AudioSource>();
  source->clip = clipOf({0.5f});
  source->play();  // nothing to hear, nothing breaks
}

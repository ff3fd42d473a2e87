/*
 * Tests the generated clips and the synthesis tools behind them by reading samples, not by playing
 * them. Short effects and voices share one set of checks for level, length and quiet ends. The
 * music is kept apart because it is far longer and must join its own start. The buffer, noise,
 * speech and harmonic tests go below the clips, so a fault there can be told from one in a single
 * sound.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sounds/formant.h"
#include "content/sounds/synth.h"

using namespace content::sounds;

namespace {

std::vector<eng::ClipRef> effects() {
  return {wohoo(), ouch(), farmerShout(), click(), pop(),    blip(),        chime(),        whoosh(),
          eat(),   coin(), coins(),       win(),   defeat(), pickupSpeed(), pickupShield(), pickupCrowd()};
}

float rms(const std::vector<float>& s) {
  double sum = 0;
  // Summed in double so that long clips don't lose small squares to rounding. An empty list would
  // divide zero by zero, which is why expectPlayable rejects empty clips first.
  for (float v : s) sum += double(v) * v;
  return float(std::sqrt(sum / double(s.size())));
}

void expectPlayable(const eng::AudioClip& c) {
  ASSERT_FALSE(c.samples.empty()) << c.name;
  EXPECT_EQ(c.sampleRate, kRate);
  for (float v : c.samples) ASSERT_TRUE(std::isfinite(v) && std::abs(v) <= 1.0f) << c.name;
  EXPECT_GT(rms(c.samples), 0.02f) << c.name << " is nearly silent";
}

}  // namespace

TEST(Sounds, EveryClipIsAudibleWithoutClippingAndStartsAndEndsQuietly) {
  std::vector<eng::ClipRef> all = effects();
  for (int k = 1; k <= kVoiceCount; ++k) all.push_back(voice(k));
  for (const eng::ClipRef& c : all) {
    expectPlayable(*c);
    EXPECT_LT(std::abs(c->samples.front()), 0.05f) << c->name << " starts with a click";
    EXPECT_LT(std::abs(c->samples.back()), 0.05f) << c->name << " ends with a click";
    EXPECT_LT(c->length(), 2.5f) << c->name;
  }
  EXPECT_EQ(defeat()->name, "DefeatSound");
}

TEST(Sounds, ElevenDifferentVoicesThatWrap) {
  for (int a = 1; a <= kVoiceCount; ++a)
    for (int b = a + 1; b <= kVoiceCount; ++b)
      EXPECT_NE(voice(a)->samples, voice(b)->samples) << a << " and " << b;
  EXPECT_EQ(voice(1 + kVoiceCount), voice(1));
  // Voices count from 1, so 0 is the one before the first and wraps round to the last.
  EXPECT_EQ(voice(0), voice(kVoiceCount));
  EXPECT_EQ(voice(3)->name, "voice3");
}

TEST(Sounds, GenerationIsRepeatableAndSeeded) {
  auto noise = [](unsigned seed) {
    Buffer b(0.1f);
    addNoise(b, {.length = 0.1f, .seed = seed});
    return b.samples();
  };
  EXPECT_EQ(noise(4), noise(4));
  EXPECT_NE(noise(4), noise(5));
  auto speech = [] {
    Buffer b(0.5f);
    // No seed is given here, yet speech with breath in it must still repeat sample for sample.
    speak(b, 0, {.pitch = 200}, {{.from = Vowel::A, .to = Vowel::I, .length = 0.3f, .breath = 0.05f}});
    return b.samples();
  };
  EXPECT_EQ(speech(), speech());
}

TEST(Sounds, MusicLoopsWithoutASeam) {
  const eng::AudioClip& m = *music();
  expectPlayable(m);
  EXPECT_GE(m.length(), 8.0f);
  EXPECT_LE(m.length(), 16.0f);
  // Across the seam the wave must bend no more than it does just before it: a sound cut at the
  // end, or one starting at full strength, shows as a kink.
  const std::vector<float>& s = m.samples;
  const size_t n = s.size();
  // The second difference: zero on a straight line, large at a kink. Samples 0.1, 0.2, 0.3 give 0,
  // while 0.1, 0.2, 0.0 give 0.3.
  auto bend = [](float before, float at, float after) { return std::abs(after - 2 * at + before); };
  float nearby = 0;
  for (size_t i = n - 200; i < n - 1; ++i) nearby = std::max(nearby, bend(s[i - 1], s[i], s[i + 1]));
  // Two bends straddle the seam, one centred on the last sample and one on the first. The small
  // constant keeps a nearly silent ending from demanding an exact match.
  EXPECT_LE(std::max(bend(s[n - 2], s[n - 1], s[0]), bend(s[n - 1], s[0], s[1])), 2 * nearby + 1e-4f);
}

TEST(Sounds, WrappingBufferFoldsTheTailOntoTheStart) {
  Buffer b(0.01f, true);
  b.add(b.size() + 3, 0.5f);
  b.add(-1, 0.25f);
  EXPECT_EQ(b.samples()[3], 0.5f);
  EXPECT_EQ(b.samples().back(), 0.25f);
  Buffer plain(0.01f);
  plain.add(plain.size(), 1);
  plain.add(-1, 1);
  EXPECT_EQ(rms(plain.samples()), 0) << "without wrap, writes outside are dropped";
}

TEST(Sounds, HarmonicSinesFollowTheSineOfEachMultiple) {
  // Phases as tones and voices reach them: near zero, mid-turn and far along before the wrap;
  // up to the hundred or so harmonics of a deep voice, all of them or the odd ones alone.
  for (int stride : {1, 2})
    for (float phase : {1e-3f, 1.0f, 3.1f, 6.2f, 400.0f}) {
      HarmonicSines h(phase, stride);
      // The expected sine is worked out in double: at phase 400 and k = 120 the angle is 48000,
      // where neighbouring floats are about 0.004 apart, far coarser than the tolerance.
      for (int k = 1; k <= 120; k += stride, h.next())
        ASSERT_NEAR(h.sine(), std::sin(double(k) * double(phase)), 1e-5)
            << "phase " << phase << ", k " << k << ", stride " << stride;
    }
}

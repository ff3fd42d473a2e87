/*
 * Synthesises speech by summing sine harmonics whose loudness follows three vowel resonances.
 * speak walks the syllables with a running time and lays down an optional pop, an optional breath,
 * the voice and a layer of noise over it; voiced does the harmonic sum with gains from weight.
 * Everything is added into one buffer, so layers may overlap.
 */
#include "content/sounds/formant.h"

#include <array>
#include <cmath>

namespace content::sounds {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kBlock = 64;  // samples between recomputing the harmonic weights

struct Resonances {
  std::array<float, 3> hz;
};

// Adult vowel resonances, Hz.
Resonances vowel(Vowel v) {
  // Rows follow the order of the Vowel enum, because the enum value is the index.
  static constexpr std::array<Resonances, 5> kTable{{{{800, 1200, 2500}},
                                                     {{500, 1900, 2500}},
                                                     {{300, 2300, 3000}},
                                                     {{500, 850, 2500}},
                                                     {{320, 800, 2400}}}};
  return kTable[size_t(v)];
}

// Each resonance is a bump that falls to half its gain one width away. For vowel A at size 1, 930
// Hz is 130 above the first resonance, so d is 1 and that term gives 0.5.
float weight(float hz, const Resonances& r, float size) {
  static constexpr std::array<float, 3> kGain{1.0f, 0.6f, 0.25f};
  static constexpr std::array<float, 3> kWidth{130, 160, 220};
  float w = 0;
  for (int i = 0; i < 3; ++i) {
    const float d = (hz - r.hz[size_t(i)] / size) / kWidth[size_t(i)];
    w += kGain[size_t(i)] / (1 + d * d);
  }
  return w;
}

void voiced(Buffer& b, long first, const Speaker& who, const Syllable& s) {
  const long count = std::lround(s.length * kRate);
  std::vector<float> weights;
  float phase = 0;
  for (long i = 0; i < count; ++i) {
    const float t = float(i) / float(count);
    // The pitch glides by ratio, not by difference: from 1 to 4 it passes 2 halfway. s.pitch is a
    // divisor, so it must not be zero.
    const float f0 = who.pitch * s.pitch * std::pow(s.pitchEnd / s.pitch, t) *
                     (1 + who.vibrato * std::sin(kTwoPi * 5.5f * float(i) / kRate));
    // Keeps harmonics under 0.45 of the sample rate, below where they would alias: at 220 Hz,
    // 9922.5 / 220 gives 45.
    const int harmonics = std::max(1, int(float(kRate) * 0.45f / f0));
    if (i % kBlock == 0) {
      const Resonances from = vowel(s.from), to = vowel(s.to);
      Resonances now;
      for (int k = 0; k < 3; ++k)
        now.hz[size_t(k)] = from.hz[size_t(k)] + (to.hz[size_t(k)] - from.hz[size_t(k)]) * t;
      weights.assign(size_t(harmonics), 0);
      for (int h = 1; h <= harmonics; ++h)
        weights[size_t(h - 1)] = weight(f0 * float(h), now, who.size) / float(h);
    }
    // Phase is accumulated rather than computed from the time, so a changing pitch leaves no jumps
    // in the wave.
    phase = std::fmod(phase + kTwoPi * f0 / kRate, kTwoPi);
    HarmonicSines harmonic(phase);
    float v = 0;
    // The weights are up to 63 samples old. When the pitch falls, harmonics can outgrow them, and
    // the smaller count keeps the index in range.
    for (int h = 1; h <= std::min(harmonics, int(weights.size())); ++h, harmonic.next())
      v += weights[size_t(h - 1)] * float(harmonic.sine());
    b.add(first + i, s.loud * envelope(float(i) / kRate, s.length, 0.025f, 0, 0.07f) * v);
  }
}

}  // namespace

float speak(Buffer& b, float start, const Speaker& who, const std::vector<Syllable>& words) {
  float t = start;
  unsigned seed = who.seed;
  for (const Syllable& s : words) {
    // The pop does not advance t, so it sounds together with the onset of whatever follows.
    if (s.burst > 0)
      addNoise(b, {.start = t,
                   .length = 0.025f,
                   .amp = s.burst,
                   .centreHz = 600,
                   .centreEndHz = 300,
                   .resonance = 0.3f,
                   .decay = 60,
                   .seed = seed++});
    if (s.breath > 0) {
      // The breath lasts 0.03 s longer than t advances, so it fades out under the start of the
      // voice.
      addNoise(b, {.start = t,
                   .length = s.breath + 0.03f,
                   .amp = 0.5f * s.loud,
                   .centreHz = 1800 / who.size,
                   .resonance = 0.2f,
                   .attack = 0.02f,
                   .seed = seed++});
      t += s.breath;
    }
    voiced(b, std::lround(t * kRate), who, s);
    if (who.breathiness > 0)
      addNoise(b, {.start = t,
                   .length = s.length,
                   .amp = who.breathiness * s.loud,
                   .centreHz = 2500 / who.size,
                   .resonance = 0.1f,
                   .attack = 0.03f,
                   .release = 0.06f,
                   .seed = seed++});
    // The gap counts after the last syllable too: one default syllable from 0 returns 0.24.
    t += s.length + s.gap;
  }
  return t;
}

}  // namespace content::sounds

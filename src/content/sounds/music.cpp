// The match and menu music: a bouncy eight-bar farm tune. The buffer wraps, so sound that runs
// past the end plays at the start and the loop has no seam.
#include <array>
#include <cmath>
#include <utility>

#include "content/cache.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace content::sounds {

namespace {

constexpr float kBeat = 60.0f / 132.0f;
constexpr int kBars = 8;
constexpr int kRest = 99;

float note(int semitonesFromC4) { return 261.63f * std::pow(2.0f, float(semitonesFromC4) / 12.0f); }

struct Bar {
  int root;  // semitones above C
  bool minor;
  std::array<int, 8> melody;  // eighth notes above C5, kRest for silence
};

// I V vi IV I V IV V, with a pentatonic tune on top.
constexpr std::array<Bar, kBars> kSong{{
    {0, false, {7, kRest, 4, 7, 9, 7, 4, kRest}},
    {7, false, {2, kRest, 2, 4, 7, 4, 2, kRest}},
    {9, true, {0, kRest, 4, 9, 7, kRest, 4, 2}},
    {5, false, {0, 2, 4, kRest, 9, kRest, 7, kRest}},
    {0, false, {12, kRest, 9, 7, 9, 12, 14, kRest}},
    {7, false, {14, 12, 9, kRest, 7, kRest, 4, kRest}},
    {5, false, {9, kRest, 7, 9, 12, kRest, 9, 7}},
    {7, false, {7, kRest, 4, 2, 2, kRest, 4, kRest}},
}};

void drums(Buffer& b, float bar) {
  for (int beat = 0; beat < 4; ++beat) {
    const float t = bar + kBeat * float(beat);
    if (beat % 2 == 0)
      addTone(b, {.start = t,
                  .length = 0.2f,
                  .freq = 130,
                  .freqEnd = 45,
                  .amp = 0.7f,
                  .attack = 0.001f,
                  .decay = 12});
    else
      addNoise(b, {.start = t,
                   .length = 0.14f,
                   .amp = 0.5f,
                   .centreHz = 1800,
                   .resonance = 0.2f,
                   .decay = 25,
                   .seed = unsigned(100 + beat)});
    for (int half = 0; half < 2; ++half)
      addNoise(b, {.start = t + 0.5f * kBeat * float(half),
                   .length = 0.04f,
                   .amp = 0.12f,
                   .centreHz = 7000,
                   .resonance = 0.5f,
                   .decay = 80,
                   .seed = unsigned(200 + beat * 2 + half)});
  }
}

void accompaniment(Buffer& b, float bar, const Bar& chord) {
  const std::array<int, 3> triad{0, chord.minor ? 3 : 4, 7};
  // Bass on the beat, chord stabs on the off-beat: the oom-pah of a country dance.
  for (int beat = 0; beat < 4; ++beat) {
    const float t = bar + kBeat * float(beat);
    const int bass = chord.root - 24 + (beat % 2 ? 7 : 0);
    addTone(b, {.start = t,
                .length = kBeat * 0.8f,
                .freq = note(bass),
                .amp = 0.45f,
                .decay = 3,
                .release = 0.05f,
                .wave = Wave::Triangle});
    for (int step : triad)
      addTone(b, {.start = t + kBeat * 0.5f,
                  .length = kBeat * 0.35f,
                  .freq = note(chord.root + step),
                  .amp = 0.1f,
                  .decay = 8,
                  .release = 0.03f,
                  .wave = Wave::Square});
  }
}

// Each tune note comes back as a soft echo a dotted eighth later; the echoes of the last bar
// ring on into the first.
void tune(Buffer& b, float bar, const Bar& chord) {
  for (int i = 0; i < 8; ++i) {
    if (chord.melody[size_t(i)] == kRest) continue;
    for (const auto& [delay, amp] : {std::pair{0.0f, 0.3f}, std::pair{0.75f * kBeat, 0.1f}})
      addTone(b, {.start = bar + kBeat * 0.5f * float(i) + delay,
                  .length = kBeat * 0.48f,
                  .freq = note(12 + chord.melody[size_t(i)]),
                  .amp = amp,
                  .attack = 0.01f,
                  .decay = 2,
                  .release = 0.05f,
                  .wave = Wave::Triangle,
                  .vibratoHz = 5,
                  .vibratoDepth = 0.004f});
  }
}

}  // namespace

eng::ClipRef music() {
  return cached<eng::ClipRef>("clip:Music", [] {
    Buffer b(kBeat * 4 * kBars, true);
    for (int i = 0; i < kBars; ++i) {
      const float bar = kBeat * 4 * float(i);
      drums(b, bar);
      accompaniment(b, bar, kSong[size_t(i)]);
      tune(b, bar, kSong[size_t(i)]);
    }
    return finish("Music", b, 0.6f);
  });
}

}  // namespace content::sounds

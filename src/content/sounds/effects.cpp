// Interface and game effects: short, bright and clearly pitched, so they cut through the music.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "content/cache.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace content::sounds {

namespace {

// Equal-tempered note n semitones from A4.
float note(int n) { return 440.0f * std::pow(2.0f, float(n) / 12.0f); }

// Renders an effect under its name and reuses the clip, so names must be unique. finish scales the
// loudest sample to peak, which means the amplitudes inside paint set the balance between layers,
// not the final loudness. Samples painted past the given seconds are dropped.
eng::ClipRef made(const std::string& name, float seconds, const std::function<void(Buffer&)>& paint,
                  float peak = 0.8f) {
  return cached<eng::ClipRef>("clip:" + name, [&] {
    Buffer b(seconds);
    paint(b);
    return finish(name, b, peak);
  });
}

void bell(Buffer& b, float start, float freq, float amp) {
  // Inharmonic partials decaying at different rates give the metallic ring.
  static constexpr std::array<std::array<float, 3>, 4> kPartials{
      {{1.0f, 1.0f, 4}, {2.76f, 0.5f, 7}, {5.4f, 0.25f, 11}, {8.93f, 0.12f, 16}}};
  // The higher a partial, the weaker it starts and the sooner it fades: after a quarter second the
  // fundamental is near 37 percent of its start and the top partial near 2, so the strike is
  // bright and the tail mellow.
  for (const auto& [ratio, gain, decay] : kPartials)
    addTone(b, {.start = start,
                .length = 0.9f,
                .freq = freq * ratio,
                .amp = amp * gain,
                .attack = 0.002f,
                .decay = decay,
                .release = 0.1f});
}

// Two square notes back to back, B5 for 0.07 seconds and then E6, a fourth higher, which rings
// out. The pair takes 0.37 seconds, so a caller needs that much buffer after start.
void coinAt(Buffer& b, float start, float amp) {
  addTone(b, {.start = start,
              .length = 0.07f,
              .freq = note(14),
              .amp = amp,
              .attack = 0.002f,
              .release = 0.01f,
              .wave = Wave::Square});
  addTone(b, {.start = start + 0.07f,
              .length = 0.3f,
              .freq = note(19),
              .amp = amp,
              .attack = 0.002f,
              .decay = 9,
              .release = 0.05f,
              .wave = Wave::Square});
}

}  // namespace

eng::ClipRef click() {
  return made(
      "click", 0.05f,
      [](Buffer& b) {
        // The falling tone gives the body and ten milliseconds of noise the hard edge. At a decay
        // of 80 the tone loses about two thirds of its level every 12.5 milliseconds.
        addTone(b, {.length = 0.04f,
                    .freq = 1800,
                    .freqEnd = 1200,
                    .amp = 0.6f,
                    .attack = 0.001f,
                    .decay = 80,
                    .release = 0.01f});
        addNoise(
            b, {.length = 0.01f, .amp = 0.4f, .centreHz = 4000, .decay = 300, .release = 0.003f, .seed = 3});
      },
      0.6f);
}

eng::ClipRef pop() {
  return made("pop", 0.1f, [](Buffer& b) {
    addTone(b, {.length = 0.09f,
                .freq = 220,
                .freqEnd = 900,
                .amp = 0.8f,
                .attack = 0.002f,
                .decay = 25,
                .release = 0.02f});
  });
}

eng::ClipRef blip() {
  return made(
      "blip", 0.14f,
      [](Buffer& b) {
        addTone(b, {.length = 0.06f, .freq = note(12), .amp = 0.5f, .wave = Wave::Triangle});
        // The second note, a fifth higher, starts as the first ends and stops at the buffer's end,
        // 0.14 seconds.
        addTone(b, {.start = 0.06f, .length = 0.08f, .freq = note(19), .amp = 0.5f, .wave = Wave::Triangle});
      },
      0.6f);
}

eng::ClipRef chime() {
  return made("chime", 1.0f, [](Buffer& b) {
    // C6, then a softer G6; the second bell ends at 0.98 seconds, just inside the buffer.
    bell(b, 0, note(15), 0.5f);
    bell(b, 0.08f, note(22), 0.35f);
  });
}

eng::ClipRef whoosh() {
  return made("whoosh", 0.5f, [](Buffer& b) {
    // The filter sweeps upward while the level swells for 0.15 seconds and then, from 0.2 seconds
    // on, fades out.
    addNoise(b, {.length = 0.5f,
                 .amp = 1,
                 .centreHz = 400,
                 .centreEndHz = 3500,
                 .resonance = 0.6f,
                 .attack = 0.15f,
                 .release = 0.3f,
                 .seed = 5});
  });
}

// Bites start 0.1 seconds apart and last 0.08, leaving short silences; separate seeds keep them
// from being copies of the same noise.
eng::ClipRef eat() {
  return made(
      "eat", 0.32f,
      [](Buffer& b) {
        // Three bites, each a dry burst falling in brightness.
        for (int i = 0; i < 3; ++i)
          addNoise(b, {.start = 0.1f * float(i),
                       .length = 0.08f,
                       .amp = 1.0f - 0.2f * float(i),
                       .centreHz = 2600 - 500 * float(i),
                       .centreEndHz = 900,
                       .resonance = 0.3f,
                       .attack = 0.001f,
                       .decay = 35,
                       .release = 0.02f,
                       .seed = unsigned(40 + i)});
      },
      0.7f);
}

eng::ClipRef coin() {
  return made(
      "coin", 0.4f, [](Buffer& b) { coinAt(b, 0, 0.5f); }, 0.6f);
}

eng::ClipRef coins() {
  return made(
      "coins", 1.0f,
      [](Buffer& b) {
        static constexpr std::array<float, 6> kStarts{0, 0.09f, 0.16f, 0.27f, 0.35f, 0.5f};
        // Uneven starts avoid a mechanical rhythm. The coins overlap and fall from 0.5 to 0.25 in
        // level; the last ends at 0.87 seconds, inside the buffer.
        for (size_t i = 0; i < kStarts.size(); ++i) coinAt(b, kStarts[i], 0.5f - 0.05f * float(i));
      },
      0.7f);
}

eng::ClipRef win() {
  return made(
      "win", 0.7f,
      [](Buffer& b) {
        static constexpr std::array<int, 4> kArpeggio{3, 7, 10, 15};  // C major, rising
        // Notes start 0.09 seconds apart but the first three last 0.12, so they overlap slightly;
        // the top one is held until 0.67 seconds.
        for (size_t i = 0; i < kArpeggio.size(); ++i)
          addTone(b, {.start = 0.09f * float(i),
                      .length = i == 3 ? 0.4f : 0.12f,
                      .freq = note(kArpeggio[i]),
                      .amp = 0.5f,
                      .decay = 3,
                      .release = 0.05f,
                      .wave = Wave::Square});
      },
      0.7f);
}

eng::ClipRef defeat() {
  return made("DefeatSound", 2.0f, [](Buffer& b) {
    // "Wah, wah, wah, waaah": a falling brass line, the last note wobbling out.
    static constexpr std::array<int, 4> kLine{-2, -3, -4, -5};
    // The last note runs from 1.14 to 1.99 seconds, just within the buffer. It alone slides down a
    // semitone and wobbles: a freqEnd of 0 holds the pitch and a vibratoHz of 0 turns vibrato off.
    for (size_t i = 0; i < kLine.size(); ++i) {
      const bool last = i == 3;
      addTone(b, {.start = 0.38f * float(i),
                  .length = last ? 0.85f : 0.34f,
                  .freq = note(kLine[i]),
                  .freqEnd = last ? note(kLine[i] - 1) : 0,
                  .amp = 0.5f,
                  .attack = 0.03f,
                  .release = 0.1f,
                  .wave = Wave::Saw,
                  .vibratoHz = last ? 6.0f : 0.0f,
                  .vibratoDepth = 0.02f});
    }
  });
}

eng::ClipRef pickupSpeed() {
  return made("pickupSpeed", 0.5f, [](Buffer& b) {
    addNoise(b, {.length = 0.45f,
                 .amp = 0.8f,
                 .centreHz = 600,
                 .centreEndHz = 5000,
                 .resonance = 0.7f,
                 .attack = 0.05f,
                 .release = 0.25f,
                 .seed = 7});
    // The tone climbs two octaves, from C5 to C7, alongside the noise's upward sweep.
    addTone(b, {.length = 0.4f,
                .freq = note(3),
                .freqEnd = note(27),
                .amp = 0.3f,
                .release = 0.1f,
                .wave = Wave::Triangle});
  });
}

eng::ClipRef pickupShield() {
  return made("pickupShield", 1.0f, [](Buffer& b) {
    // Root, fifth and octave on G enter 0.1 seconds apart and ring over one another.
    bell(b, 0, note(10), 0.4f);
    bell(b, 0.1f, note(17), 0.3f);
    bell(b, 0.2f, note(22), 0.3f);
  });
}

eng::ClipRef pickupCrowd() {
  return made("pickupCrowd", 1.0f, [](Buffer& b) {
    // Over the bell, five notes climb four semitones at a time. A note begins 0.06 seconds after
    // the one before, just as that one starts its 0.04 second release, so they cross-fade.
    bell(b, 0, note(7), 0.5f);
    for (int i = 0; i < 5; ++i)
      addTone(b, {.start = 0.05f + 0.06f * float(i),
                  .length = 0.1f,
                  .freq = note(10 + 4 * i),
                  .amp = 0.25f,
                  .release = 0.04f,
                  .wave = Wave::Triangle});
  });
}

}  // namespace content::sounds

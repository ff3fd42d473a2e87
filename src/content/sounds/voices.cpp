// Short taunts and cheers. Each bot voice has its own speaker and its own words, so eleven bots
// sound like eleven characters.
#include <array>
#include <string>
#include <vector>

#include "content/cache.h"
#include "content/sounds/formant.h"
#include "content/sounds/sounds.h"

namespace content::sounds {

namespace {

using V = Vowel;

// One speaker and the syllables it says, in order. The tables and shouts below fill it with nested
// braces, so the speaker has to stay the first member and the words the second.
struct Line {
  Speaker who;
  std::vector<Syllable> words;
};

// Synthesises a line through the cache under "clip:" plus its name. The key holds the name alone,
// not the speaker or the words, so two different lines must never share a name: the second would
// get the clip of the first.
eng::ClipRef spoken(const std::string& name, const Line& line) {
  return cached<eng::ClipRef>("clip:" + name, [&] {
    // The buffer is not a wrapping one, so it has to be long enough for the whole line. It starts
    // with 0.1 s to spare, and each syllable adds its breath, sound and gap: the first "ha" of
    // voice 1 brings 0.04 + 0.11 s and its gap.
    float length = 0.1f;
    for (const Syllable& s : line.words) length += s.breath + s.length + s.gap;
    Buffer b(length);
    speak(b, 0.02f, line.who, line.words);
    // Spoken clips peak at 0.7, a little below the 0.8 that finish uses by default.
    return finish(name, b, 0.7f);
  });
}

// Entry 0 is voice 1, so the order of the rows is the numbering. The table is built on the first
// call and lives until the program ends, which keeps the returned reference valid. A row too many
// does not compile, but a missing one would leave an empty line at the end without any error. Each
// speaker has its own seed, 11 to 21 here and 31 to 33 for the shouts below.
const std::array<Line, kVoiceCount>& taunts() {
  static const std::array<Line, kVoiceCount> kLines{{
      // 1: "ha-ha-ha", a mocking laugh
      {{.pitch = 230, .size = 1.0f, .seed = 11},
       {{.from = V::A, .to = V::A, .length = 0.11f, .pitch = 1.1f, .pitchEnd = 1.0f, .breath = 0.04f},
        {.from = V::A, .to = V::A, .length = 0.11f, .pitch = 1.0f, .pitchEnd = 0.95f, .breath = 0.04f},
        {.from = V::A, .to = V::A, .length = 0.16f, .pitch = 0.95f, .pitchEnd = 0.8f, .breath = 0.04f}}},
      // 2: "yeah!"
      {{.pitch = 160, .size = 0.95f, .seed = 12},
       {{.from = V::I, .to = V::A, .length = 0.38f, .pitch = 1.0f, .pitchEnd = 1.35f}}},
      // 3: "yippee!"
      {{.pitch = 330, .size = 1.25f, .seed = 13},
       {{.from = V::I, .to = V::I, .length = 0.12f, .pitch = 1.0f, .pitchEnd = 1.1f, .gap = 0.02f},
        {.from = V::I, .to = V::I, .length = 0.3f, .pitch = 1.3f, .pitchEnd = 1.5f, .burst = 0.5f}}},
      // 4: "hey!"
      {{.pitch = 190, .size = 1.0f, .seed = 14},
       {{.from = V::E, .to = V::I, .length = 0.3f, .pitch = 1.2f, .pitchEnd = 1.0f, .breath = 0.06f}}},
      // 5: "na-na na-na", the sing-song taunt
      {{.pitch = 280, .size = 1.15f, .seed = 15},
       {{.from = V::A, .to = V::A, .length = 0.14f, .pitch = 1.19f, .pitchEnd = 1.19f, .gap = 0.03f},
        {.from = V::A, .to = V::A, .length = 0.12f, .pitch = 1.0f, .pitchEnd = 1.0f, .gap = 0.03f},
        {.from = V::A, .to = V::A, .length = 0.14f, .pitch = 1.26f, .pitchEnd = 1.26f, .gap = 0.03f},
        {.from = V::A, .to = V::A, .length = 0.18f, .pitch = 1.19f, .pitchEnd = 1.19f}}},
      // 6: "oh yeah"
      {{.pitch = 120, .size = 0.85f, .seed = 16},
       {{.from = V::O, .to = V::O, .length = 0.2f, .pitch = 1.0f, .pitchEnd = 1.1f, .gap = 0.05f},
        {.from = V::I, .to = V::A, .length = 0.32f, .pitch = 1.2f, .pitchEnd = 0.9f}}},
      // 7: "boo!"
      {{.pitch = 140, .size = 0.9f, .seed = 17},
       {{.from = V::U, .to = V::U, .length = 0.42f, .pitch = 1.1f, .pitchEnd = 0.8f, .burst = 0.8f}}},
      // 8: "a-ha!"
      {{.pitch = 200, .size = 1.0f, .seed = 18},
       {{.from = V::A, .to = V::A, .length = 0.12f, .pitch = 0.9f, .pitchEnd = 0.9f, .gap = 0.02f},
        {.from = V::A, .to = V::A, .length = 0.25f, .pitch = 1.3f, .pitchEnd = 1.15f, .breath = 0.05f}}},
      // 9: "hee-hee", a giggle
      {{.pitch = 380, .size = 1.3f, .seed = 19},
       {{.from = V::I, .to = V::I, .length = 0.09f, .pitch = 1.1f, .pitchEnd = 1.0f, .breath = 0.03f},
        {.from = V::I, .to = V::I, .length = 0.09f, .pitch = 1.15f, .pitchEnd = 1.05f, .breath = 0.03f},
        {.from = V::I, .to = V::I, .length = 0.14f, .pitch = 1.2f, .pitchEnd = 1.0f, .breath = 0.03f}}},
      // 10: "ho-ho", deep and smug
      {{.pitch = 95, .size = 0.8f, .seed = 20},
       {{.from = V::O, .to = V::O, .length = 0.16f, .pitch = 1.1f, .pitchEnd = 1.0f, .breath = 0.05f},
        {.from = V::O, .to = V::O, .length = 0.24f, .pitch = 1.0f, .pitchEnd = 0.85f, .breath = 0.05f}}},
      // 11: "wow!"
      {{.pitch = 250, .size = 1.1f, .seed = 21},
       {{.from = V::U, .to = V::A, .length = 0.18f, .pitch = 0.9f, .pitchEnd = 1.3f, .gap = 0},
        {.from = V::A, .to = V::U, .length = 0.22f, .pitch = 1.3f, .pitchEnd = 1.0f}}},
  }};
  return kLines;
}

}  // namespace

// Voices count from 1 and wrap in both directions, so every int picks a taunt.
eng::ClipRef voice(int k) {
  // The widening keeps k - 1 from overflowing at the smallest int. In C++ the remainder takes the
  // sign of the dividend, hence the added count and the second remainder. With eleven voices, 12
  // gives 0 (voice 1), and 0 gives -1, then 10 (voice 11).
  const int i = int(((static_cast<long long>(k) - 1) % kVoiceCount + kVoiceCount) % kVoiceCount);
  // The name is made from the wrapped number, not from k, so voice(12) and voice(1) share one
  // clip.
  return spoken("voice" + std::to_string(i + 1), taunts()[size_t(i)]);
}

// A rising call: the second syllable starts at 1.5, above the 1.2 where the first one ends.
eng::ClipRef wohoo() {
  return spoken(
      "wohoo",
      {{.pitch = 260, .size = 1.1f, .seed = 31},
       {{.from = V::U, .to = V::O, .length = 0.22f, .pitch = 1.0f, .pitchEnd = 1.2f, .gap = 0.02f},
        {.from = V::U, .to = V::U, .length = 0.4f, .pitch = 1.5f, .pitchEnd = 1.8f, .breath = 0.05f}}});
}

// A single syllable that slides from A to U while its pitch falls from 1.5 to 0.9. This is the one
// speaker here with its own vibrato.
eng::ClipRef ouch() {
  return spoken("ouch", {{.pitch = 240, .size = 1.05f, .vibrato = 0.04f, .seed = 32},
                         {{.from = V::A, .to = V::U, .length = 0.4f, .pitch = 1.5f, .pitchEnd = 0.9f}}});
}

// Uses the same size, 0.8, as the deep voice 10, and is the one speaker here with its own
// breathiness.
eng::ClipRef farmerShout() {
  return spoken(
      "farmerShout",
      {{.pitch = 110, .size = 0.8f, .breathiness = 0.12f, .seed = 33},
       {{.from = V::O, .to = V::I, .length = 0.35f, .pitch = 1.3f, .pitchEnd = 1.0f, .burst = 0.4f}}});
}

}  // namespace content::sounds

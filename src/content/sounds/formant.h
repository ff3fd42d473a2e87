#pragma once
// Cartoon speech: harmonics of a pitched source shaped by the resonances of a vowel, gliding
// from one vowel to the next, with breath or a burst at the onset of a syllable.
#include <vector>

#include "content/sounds/synth.h"

namespace content::sounds {

enum class Vowel { A, E, I, O, U };

struct Syllable {
  Vowel from = Vowel::A;
  Vowel to = Vowel::A;  // the vowel glides from `from` to `to`
  float length = 0.2f;  // seconds of voice
  float pitch = 1;      // multiple of the speaker's pitch at the start
  float pitchEnd = 1;   // and at the end
  float breath = 0;     // seconds of "h" before the voice
  float burst = 0;      // loudness of a "b"/"p" pop at the onset
  float gap = 0.04f;    // silence after
  float loud = 1;
};

struct Speaker {
  float pitch = 220;  // Hz
  float size = 1;     // resonances scale by 1 / size: small speakers sound brighter
  float breathiness = 0.05f;
  float vibrato = 0.02f;  // fraction of the pitch
  unsigned seed = 1;
};

// Speaks the syllables from start seconds on; returns the time after the last one.
float speak(Buffer& b, float start, const Speaker& who, const std::vector<Syllable>& words);

}  // namespace content::sounds

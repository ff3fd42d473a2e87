#pragma once
// Building blocks of the sound generator: a sample buffer, tones, filtered noise and the
// finishing step. Everything is computed from fixed seeds, so a clip is the same every run.
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace content::sounds {

inline constexpr int kRate = 22050;  // plenty for short game sounds, half the memory of CD rate

class Buffer {
 public:
  // wrap: samples written past the end land at the start, for loops that must meet at the seam.
  explicit Buffer(float seconds, bool wrap = false);
  void add(long index, float value);
  long size() const { return long(samples_.size()); }
  std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
  bool wrap_;
};

// sin(k * phase) for k = 1, 1 + stride, 1 + 2 * stride, ... in turn, by turning the first
// harmonic's point on the unit circle: one sine and one cosine for all the harmonics of a
// sample instead of one sine each. Stride 2 gives the odd harmonics alone. The turns are made
// in double: over a deep voice's hundred or so harmonics the sines stay within a few millionths.
class HarmonicSines {
 public:
  explicit HarmonicSines(float phase, int stride = 1) : cos_(std::cos(phase)), sin_(std::sin(phase)) {
    stepCos_ = cos_, stepSin_ = sin_;
    for (int k = 1; k < stride; ++k) turn(stepCos_, stepSin_, cos_, sin_);
  }
  double sine() const { return sin_; }  // of the current harmonic, the first to begin with
  void next() { turn(cos_, sin_, stepCos_, stepSin_); }

 private:
  // Turns the point (c, s) on by the angle whose point is (byCos, bySin).
  static void turn(double& c, double& s, double byCos, double bySin) {
    const double turned = s * byCos + c * bySin;
    c = c * byCos - s * bySin;
    s = turned;
  }
  double cos_, sin_, stepCos_, stepSin_;
};

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
  float start = 0;      // seconds
  float length = 0.1f;  // seconds, release included
  float freq = 440;     // Hz at the start
  float freqEnd = 0;    // Hz at the end; 0 keeps freq
  float amp = 0.5f;
  float attack = 0.005f;
  float decay = 0;  // exponential decay rate per second after the attack; 0 holds
  float release = 0.03f;
  Wave wave = Wave::Sine;
  float vibratoHz = 0;
  float vibratoDepth = 0;  // fraction of the frequency
};
void addTone(Buffer& b, const Tone& t);

struct Noise {
  float start = 0;
  float length = 0.1f;
  float amp = 0.5f;
  float centreHz = 2000;   // band-pass centre at the start
  float centreEndHz = 0;   // at the end; 0 keeps centreHz
  float resonance = 0.7f;  // 0 wide .. 1 narrow
  float attack = 0.002f;
  float decay = 0;
  float release = 0.02f;
  unsigned seed = 1;
};
void addNoise(Buffer& b, const Noise& n);

// Gain of an attack, hold or decay, and release shape at time t of a sound of length len.
float envelope(float t, float len, float attack, float decay, float release);

// Scales the buffer to the given peak and makes the shared clip.
eng::ClipRef finish(const std::string& name, Buffer& b, float peak = 0.8f);

}  // namespace content::sounds

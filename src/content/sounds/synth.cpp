#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace content::sounds {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Harmonics that stay below the Nyquist frequency over the whole tone. Fixed per tone: a count
// that changed with a glide or vibrato would click.
int harmonicLimit(float highestHz) {
  return std::clamp(int(float(kRate) * 0.45f / std::max(highestHz, 1.0f)), 1, 16);
}

// Band-limited by summing harmonics, so high notes don't alias: each harmonic's share of the
// wave, the first harmonic first, every stride-th after it (square and triangle waves have odd
// harmonics only). Fixed per tone, so worked out once.
struct Harmonics {
  std::vector<float> gains;
  int stride = 1;
};

Harmonics harmonics(Wave w, int limit) {
  if (w == Wave::Sine) return {{1}};
  if (w == Wave::Saw) {
    Harmonics saw;
    for (int k = 1; k <= limit; ++k) saw.gains.push_back(0.6f / float(k));
    return saw;
  }
  Harmonics odd{{}, 2};
  for (int k = 1; k <= limit; k += 2)
    odd.gains.push_back(w == Wave::Square ? 0.6f / float(k) : ((k / 2) % 2 ? -0.81f : 0.81f) / float(k * k));
  return odd;
}

float wave(float phase, const Harmonics& h) {
  HarmonicSines harmonic(phase, h.stride);
  float v = 0;
  for (float g : h.gains) {
    v += g * float(harmonic.sine());
    harmonic.next();
  }
  return v;
}

// Glides are exponential, as pitch is heard: from `from` at share 0 to `to` at share 1.
float glide(float from, float to, float share) {
  return to == from ? from : from * std::pow(to / from, share);
}

unsigned next(unsigned& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

}  // namespace

// Keeping at least one sample means the modulo in add has no zero divisor.
Buffer::Buffer(float seconds, bool wrap)
    : samples_(size_t(std::max(1L, std::lround(seconds * kRate))), 0.0f), wrap_(wrap) {}

void Buffer::add(long index, float value) {
  const long n = size();
  // The second modulo handles negative indices: with 100 samples, -1 becomes 99.
  if (wrap_) index = ((index % n) + n) % n;
  if (index < 0 || index >= n) return;
  samples_[size_t(index)] += value;
}

float envelope(float t, float len, float attack, float decay, float release) {
  if (t < 0 || t >= len) return 0;
  float g = attack > 0 && t < attack ? t / attack : 1.0f;
  // Decay counts from the end of the attack, and the release multiplies whatever level is left, so
  // the two can act at once.
  if (decay > 0 && t > attack) g *= std::exp(-decay * (t - attack));
  const float left = len - t;
  if (release > 0 && left < release) g *= left / release;
  return g;
}

void addTone(Buffer& b, const Tone& t) {
  const long first = std::lround(t.start * kRate);
  const long count = std::lround(t.length * kRate);
  const float end = t.freqEnd > 0 ? t.freqEnd : t.freq;
  const Harmonics partials = harmonics(t.wave, harmonicLimit(std::max(t.freq, end) * (1 + t.vibratoDepth)));
  float phase = 0;
  for (long i = 0; i < count; ++i) {
    const float time = float(i) / kRate;
    float f = glide(t.freq, end, time / t.length);
    if (t.vibratoHz > 0) f *= 1 + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time);
    phase = std::fmod(phase + kTwoPi * f / kRate, kTwoPi * 64);
    b.add(first + i, t.amp * envelope(time, t.length, t.attack, t.decay, t.release) * wave(phase, partials));
  }
}

void addNoise(Buffer& b, const Noise& n) {
  const long first = std::lround(n.start * kRate);
  const long count = std::lround(n.length * kRate);
  const float end = n.centreEndHz > 0 ? n.centreEndHz : n.centreHz;
  const float damping = 2.0f * (1.0f - std::clamp(n.resonance, 0.0f, 0.95f));
  unsigned state = n.seed * 2654435761u + 1;
  float low = 0, band = 0, fc = 0;
  for (long i = 0; i < count; ++i) {
    const float time = float(i) / kRate;
    // State-variable filter; the coefficient is kept below the range where it turns unstable.
    // Without a sweep the centre, and so the coefficient, holds for the whole burst.
    if (i == 0 || end != n.centreHz)
      fc = std::min(2.0f * std::sin(3.14159265f * glide(n.centreHz, end, time / n.length) / kRate), 1.2f);
    const float white = float(next(state) & 0xffff) / 32767.5f - 1.0f;
    const float high = white - low - damping * band;
    band += fc * high;
    low += fc * band;
    b.add(first + i, n.amp * envelope(time, n.length, n.attack, n.decay, n.release) * band);
  }
}

eng::ClipRef finish(const std::string& name, Buffer& b, float peak) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  clip->samples = std::move(b.samples());
  float top = 0;
  for (float s : clip->samples) top = std::max(top, std::abs(s));
  // Silence is left alone to avoid dividing by zero. A top of 1.6 with a peak of 0.8 halves the
  // samples; quiet sounds are raised in the same way.
  if (top > 0)
    for (float& s : clip->samples) s *= peak / top;
  return clip;
}

}  // namespace content::sounds

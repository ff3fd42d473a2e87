/*
 * Adds voices into interleaved output and drops the ones that have finished. mixVoices adds to
 * what the buffer holds, so the caller clears it first and calls limit on the sum afterwards. A
 * voice given to fadeOut sounds on through a short ramp and is then erased by the mixing.
 */
#include "platform/audio_voices.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Linear interpolation between neighbouring samples; past the end a loop reads its start.
float sampleAt(const std::vector<float>& s, double position, bool loop) {
  const size_t n = s.size();
  const size_t i = size_t(position);
  const float frac = float(position - double(i));
  const float a = i < n ? s[i] : 0.0f;
  const size_t j = i + 1;
  const float b = j < n ? s[j] : (loop ? s[j % n] : 0.0f);
  return a + (b - a) * frac;
}

// Mixes one voice; false once it has finished.
bool mixOne(Voice& v, float* out, int frames, int channels, int outRate, float globalVolume) {
  const std::vector<float>& s = v.clip->samples;
  const double length = double(s.size());
  // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output moves 0.5 at pitch 1 and 1
  // at pitch 2.
  const double step = double(v.clip->sampleRate) / double(outRate) * double(std::max(v.pitch, kLowestPitch));
  const float gain = std::clamp(v.volume, 0.0f, 1.0f) * globalVolume;
  for (int f = 0; f < frames; ++f) {
    // Below 0 means no fade, 0 a finished one, above 0 the frames left.
    if (v.fadeLeft == 0) return false;
    if (v.position >= length) {
      if (!v.loop) return false;
      // Keeps the overshoot so that the loop stays in time: 100.5 in a clip of 100 goes on at 0.5.
      v.position = std::fmod(v.position, length);
    }
    float value = gain * sampleAt(s, v.position, v.loop);
    // Counts down before scaling, so a fade of 4 frames gives 0.75, 0.5, 0.25 and 0.
    if (v.fadeLeft > 0) value *= float(--v.fadeLeft) / float(v.fadeLength);
    for (int c = 0; c < channels; ++c) out[f * channels + c] += value;
    v.position += step;
  }
  return v.fadeLeft != 0 && (v.loop || v.position < length);
}

}  // namespace

void mixVoices(std::vector<Voice>& voices, float* out, int frames, int channels, int outRate,
               float globalVolume) {
  const float global = std::clamp(globalVolume, 0.0f, 1.0f);
  std::erase_if(voices, [&](Voice& v) {
    // An empty clip must go here, as a loop of length 0 has no position to wrap to.
    if (!v.clip || v.clip->samples.empty() || v.clip->sampleRate <= 0) return true;
    return !mixOne(v, out, frames, channels, outRate, global);
  });
}

void fadeOut(Voice& v, int outRate) {
  // Cut from its source even if already fading, so later changes to the source no longer reach it.
  v.source = nullptr;
  // A second call must not start the ramp over, which would make the sound jump up again.
  if (v.fadeLeft >= 0) return;
  v.fadeLength = std::max(1, int(std::lround(kFadeSeconds * float(outRate))));
  v.fadeLeft = v.fadeLength;
}

void limit(float* out, int count) {
  for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng

#pragma once
// The mixing arithmetic of the sound device, free of any device so it can be tested directly.
#include <vector>

#include "platform/audio.h"

namespace desktop {

// One sound being played for one audio source.
struct Voice {
  const void* source = nullptr;  // the source it plays for; an identity only, never read through
  eng::ClipRef clip;             // held, so the samples outlive a source destroyed mid-play
  double position = 0;           // in clip samples
  float volume = 1;              // 0..1
  float pitch = 1;               // playback speed; at least kLowestPitch
  bool loop = false;
};

// Pitch is held at or above this, as AudioSource::isPlaying() assumes.
inline constexpr float kLowestPitch = 0.01f;

// Adds every voice into out (frames frames of `channels` interleaved samples at outRate),
// scaled by its volume and by globalVolume, resampled by clip rate and pitch, and advances the
// voices. Voices that reach the end of a non-looping clip are removed.
void mixVoices(std::vector<Voice>& voices, float* out, int frames, int channels, int outRate, float globalVolume);

// Keeps every sample of out within -1..1.
void limit(float* out, int count);

}  // namespace desktop

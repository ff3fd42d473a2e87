#pragma once
// The mixing arithmetic of the sound device, free of any device so it can be tested directly.
#include <vector>

#include "platform/audio.h"

namespace eng {

// One sound being played for one audio source.
struct Voice {
  const void* source = nullptr;  // the source it plays for; an identity only, never read through
  eng::ClipRef clip;             // held, so the samples outlive a source destroyed mid-play
  double position = 0;           // in clip samples
  float volume = 1;              // 0..1
  float pitch = 1;               // playback speed; at least kLowestPitch
  bool loop = false;
  int fadeLeft = -1;   // frames left of a fade-out; -1 plays on, 0 is silent and done
  int fadeLength = 0;  // frames of the whole fade-out
};

// Cutting a sound mid-wave clicks, so a stopped voice fades out over about this long.
inline constexpr float kFadeSeconds = 0.005f;

// Pitch is held at or above this, as AudioSource::isPlaying() assumes.
inline constexpr float kLowestPitch = 0.01f;

// Adds every voice into out (frames frames of `channels` interleaved samples at outRate),
// scaled by its volume and by globalVolume, resampled by clip rate and pitch, and advances the
// voices. Voices that reach the end of a non-looping clip or of their fade-out are removed.
void mixVoices(std::vector<Voice>& voices, float* out, int frames, int channels, int outRate,
               float globalVolume);

// Starts the fade-out of a voice, which then belongs to no source any more.
void fadeOut(Voice& v, int outRate);

// Keeps every sample of out within -1..1.
void limit(float* out, int count);

}  // namespace eng

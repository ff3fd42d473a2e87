/*
 * Starts and stops sources and tells whether one still sounds. That answer comes from the clock
 * and the clip's length, not from a mixer, so it also holds without a sound device.
 */
#include "platform/audio.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/recent_records.h"
#include "platform/world.h"

namespace eng {

// Copies the settings but not the playing or registered state, so a copy starts silent.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnCreate(o.playOnCreate) {}

// The lists hold plain pointers, which would dangle if the source stayed in them.
AudioSource::~AudioSource() {
  if (!registered_) return;
  std::erase(world().audio.sources, this);
  std::erase(world().audio.starting, this);
}

void AudioSource::play() {
  World& w = world();
  startedAt_ = w.time.unscaledTime;
  playing_ = true;
  keepRecent(w.audio.plays, AudioPlay{w.time.frameCount, gameObject().name(), clip ? clip->name : "", pitch});
  if (w.trace) w.trace("sound", clip ? clip->name : "", loop ? "loop" : "");
  if (w.audio.onPlay) w.audio.onPlay(*this);
}

void AudioSource::stop() {
  if (!playing_) return;
  playing_ = false;
  if (world().audio.onStop) world().audio.onStop(*this);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  const float p = std::max(pitch, 0.01f);
  // A clip of 88200 samples at 44100 lasts 2 seconds, or 1 at pitch 2.
  return world().time.unscaledTime - startedAt_ < clip->length() / p;
}

}  // namespace eng

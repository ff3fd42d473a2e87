#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioMixer::~AudioMixer() { detach(); }

void AudioMixer::attach(eng::World& world, int outRate, int channels) {
  detach();
  world_ = &world;
  rate_ = outRate;
  channels_ = channels;
  world.audio.onPlay = [this](eng::AudioSource& s) { play(s); };
  world.audio.onStop = [this](eng::AudioSource& s) { stop(s); };
  std::lock_guard lock(mutex_);
  volume_ = world.audio.volume;
  joinPlaying(world);
}

// A sound device may open late (a page gets sound only from the first touch): what is playing
// by then is heard from here on, where it would be had the device been there all along.
void AudioMixer::joinPlaying(const eng::World& world) {
  for (const eng::AudioSource* s : world.audio.sources) {
    if (!s->isPlaying() || !s->clip || s->clip->samples.empty()) continue;
    const double elapsed = world.time.unscaledTime - s->playedFrom();
    double position = elapsed * s->clip->sampleRate * std::max(s->pitch, kLowestPitch);
    if (s->loop) position = std::fmod(position, double(s->clip->samples.size()));
    voices_.push_back({s, s->clip, position, s->volume, s->pitch, s->loop});
  }
}

void AudioMixer::detach() {
  if (world_) {
    world_->audio.onPlay = nullptr;
    world_->audio.onStop = nullptr;
    world_ = nullptr;
  }
  std::lock_guard lock(mutex_);
  voices_.clear();
}

void AudioMixer::play(const eng::AudioSource& source) {
  std::lock_guard lock(mutex_);
  // One voice per source: playing again starts the sound over.
  fadeVoicesOf(&source);
  if (source.clip && !source.clip->samples.empty())
    voices_.push_back({&source, source.clip, 0, source.volume, source.pitch, source.loop});
}

void AudioMixer::stop(const eng::AudioSource& source) {
  std::lock_guard lock(mutex_);
  fadeVoicesOf(&source);
}

void AudioMixer::fadeVoicesOf(const void* source) {
  for (Voice& v : voices_)
    if (v.source == source) fadeOut(v, rate_);
}

void AudioMixer::update() {
  if (!world_) return;
  const std::vector<eng::AudioSource*>& sources = world_->audio.sources;
  std::lock_guard lock(mutex_);
  volume_ = world_->audio.volume;
  for (Voice& v : voices_) {
    if (!v.source) continue;  // fading out
    auto it = std::find(sources.begin(), sources.end(), v.source);
    if (it == sources.end()) {
      fadeOut(v, rate_);  // destroyed: its sound ends with it
      continue;
    }
    v.volume = (*it)->volume;
    v.pitch = (*it)->pitch;
    v.loop = (*it)->loop;
  }
}

void AudioMixer::render(float* out, int frames) {
  const int count = frames * channels_;
  std::fill(out, out + count, 0.0f);
  std::lock_guard lock(mutex_);
  mixVoices(voices_, out, frames, channels_, rate_, volume_);
  limit(out, count);
}

size_t AudioMixer::voiceCount() {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

}  // namespace eng

#pragma once
// The mixer: plays every eng::AudioSource of a world into interleaved float samples. The
// world's onPlay/onStop hooks hand sounds over; once a frame update() follows volume, pitch and
// loop changes and drops sounds whose source is gone. A host's sound device calls render(),
// possibly on its own thread; the two sides meet only under one lock.
#include <mutex>
#include <vector>

#include "platform/audio_voices.h"
#include "platform/world.h"

namespace eng {

class AudioMixer {
 public:
  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;
  ~AudioMixer();  // unhooks the world; the world must still exist

  // Hooks the world; render() then produces samples at outRate. Sounds already playing join
  // the mix at the place they have reached.
  void attach(eng::World& world, int outRate, int channels);
  void detach();
  // Once a frame on the main thread, after the world's frame.
  void update();
  // Mixes the next frames into out (frames x channels interleaved); what the device callback runs.
  void render(float* out, int frames);
  size_t voiceCount();                        // voices still sounding, fading ones included
  int channels() const { return channels_; }  // interleaved output channels

 private:
  void play(const eng::AudioSource& source);
  void stop(const eng::AudioSource& source);
  void fadeVoicesOf(const void* source);      // with the lock held
  void joinPlaying(const eng::World& world);  // with the lock held

  eng::World* world_ = nullptr;
  int rate_ = 44100;
  int channels_ = 2;
  std::mutex mutex_;  // guards voices_ and volume_, shared with the device thread
  std::vector<Voice> voices_;
  float volume_ = 1;
};

}  // namespace eng

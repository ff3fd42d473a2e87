#pragma once
// The sound device: plays every eng::AudioSource of a world through SDL2 audio. The world's
// onPlay/onStop hooks hand sounds over; once a frame update() follows volume, pitch and loop
// changes and drops sounds whose source is gone. The device callback mixes on its own thread;
// the two sides meet only under one lock. Without a sound device the game runs silent.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/desktop/audio_voices.h"
#include "platform/world.h"

namespace desktop {

class AudioMixer {
 public:
  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;
  ~AudioMixer();  // closes the device and unhooks the world; the world must still exist

  // Opens the default sound device and hooks the world. Without one, prints one line, hooks
  // nothing and returns false: the game goes on silent.
  bool open(eng::World& world);
  void close();
  bool isOpen() const { return device_ != 0; }

  // Hooks the world without a device; render() then produces the samples.
  void attach(eng::World& world, int outRate, int channels);
  // Once a frame on the main thread, after the world's frame.
  void update();
  // Mixes the next frames into out (frames x channels interleaved); what the device callback runs.
  void render(float* out, int frames);
  size_t voiceCount();                        // voices still sounding, fading ones included
  int channels() const { return channels_; }  // interleaved output channels

 private:
  void play(const eng::AudioSource& source);
  void stop(const eng::AudioSource& source);
  void fadeVoicesOf(const void* source);  // with the lock held
  void detach();

  eng::World* world_ = nullptr;
  uint32_t device_ = 0;
  int rate_ = 44100;
  int channels_ = 2;
  std::mutex mutex_;  // guards voices_ and volume_, shared with the device thread
  std::vector<Voice> voices_;
  float volume_ = 1;
};

}  // namespace desktop

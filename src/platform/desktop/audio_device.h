#pragma once
// The SDL2 sound device: its callback pulls samples from the mixer on the device's own thread.
// Without a sound device the game runs silent.
#include <cstdint>

#include "platform/audio_mixer.h"

namespace desktop {

class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();  // closes the device and unhooks the world; the world must still exist

  // Opens the default sound device and hooks the world to the mixer. Without one, prints one
  // line, hooks nothing and returns false: the game goes on silent.
  bool open(eng::World& world, eng::AudioMixer& mixer);
  void close();
  bool isOpen() const { return device_ != 0; }

 private:
  uint32_t device_ = 0;
  eng::AudioMixer* mixer_ = nullptr;
};

}  // namespace desktop

/*
 * Joins a mixer to an SDL output device that pulls samples through a callback on its own thread.
 * Opening first closes whatever was open, then attaches the mixer in the format the device granted
 * and lets playback start. When either SDL step fails, mixer_ stays null and the mixer isn't
 * attached.
 */
#include "platform/desktop/audio_device.h"

#include <SDL.h>

#include <cstdio>

#include "platform/desktop/alsa_quiet.h"

namespace desktop {

namespace {

void deviceCallback(void* user, Uint8* stream, int bytes) {
  auto* mixer = static_cast<eng::AudioMixer*>(user);
  // SDL counts bytes and the mixer frames: 8192 bytes / 4 / 2 channels = 1024 frames.
  mixer->render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)) / mixer->channels());
}

}  // namespace

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open(eng::World& world, eng::AudioMixer& mixer) {
  close();
  quietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "farmcrowd: no sound (%s); playing silent\n", SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough for a tap to sound at once
  want.callback = deviceCallback;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    std::fprintf(stderr, "farmcrowd: no sound device (%s); playing silent\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_ = &mixer;
  mixer.attach(world, have.freq, have.channels);
  // The device opens paused, so no callback asks for samples before attach() has set the rate and
  // channels.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback, so nothing mixes after this
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (mixer_) mixer_->detach();
  mixer_ = nullptr;
}

}  // namespace desktop

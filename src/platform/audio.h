#pragma once
// Sound clips, audio sources and the global volume. Headless, plays are only recorded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace eng {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1..1
  float length() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};
using ClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  ClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnCreate = false;  // read on the object's first frame, so it may be set after add()

  void play();
  void stop();
  bool isPlaying() const;
  double playedFrom() const { return startedAt_; }  // unscaled world time of the last play()

 private:
  friend class World;
  double startedAt_ = -1;
  bool playing_ = false;
  bool registered_ = false;
};

struct AudioPlay {
  long frame = 0;
  std::string object;  // name of the source's object
  std::string clip;
  float pitch = 1;
};

struct Audio {
  float volume = 1;                          // global volume, 0..1
  std::vector<AudioPlay> plays;              // the latest play() calls (keepRecent), for tests and traces
  std::vector<AudioSource*> sources;         // every source in the world; the mixer reads them
  std::vector<AudioSource*> starting;        // attached since the last start pass, see World
  std::function<void(AudioSource&)> onPlay;  // the host's mixer, when there is one
  std::function<void(AudioSource&)> onStop;
};

}  // namespace eng

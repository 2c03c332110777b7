#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio.h"
#include "platform/stereo.h"

namespace zv {

// A sound that is decoded as it is read. Both calls throw DataError when the file is damaged.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  virtual void seek(int sample) = 0;
  virtual void read(std::span<Stereo> samples) = 0;
};

// Null while the sound's file has not arrived.
using OpenSound = std::function<std::unique_ptr<SoundStream>(const Sound&)>;

// Turns what Audio says is playing into samples, a frame at a time. It decodes only the frame in hand, so
// a long theme starts as quickly as a click and takes no more memory. It may join a run at any frame, and
// so a sound whose file arrives late comes in where its channel has got to.
class Mixer {
 public:
  explicit Mixer(OpenSound open) : open_(std::move(open)) {}

  // The next `samples` of sound, from the channels as they stand at their start: a frame's, from
  // `Audio::lastFrame`. A channel that is gone fades out within the samples, unless there are fewer than
  // a fade takes.
  const Wave& mix(const std::vector<Playhead>& playing, int samples = samplesPerFrame);

 private:
  struct Voice {
    std::unique_ptr<SoundStream> stream;
    Playhead head;
    float gain = 0;
    int streamAt = 0;
  };

  Voice start(const Playhead& head) const;
  void add(Voice& voice, float gain, int samples);
  void limit();

  OpenSound open_;
  std::map<int, Voice> voices_;  // by channel
  Wave frame_;
  Wave decoded_;
  float limiterGain_ = 1;
};

}  // namespace zv

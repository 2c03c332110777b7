#pragma once

#include <cstdint>

#include "platform/mixer.h"
#include "platform/sdl/mp3_stream.h"
#include "platform/sound_queue.h"

namespace zv::sdl {

// The audio device. Where there is none it does nothing, and the game runs as it always does.
class Speaker {
 public:
  // A device asks for the sound `samplesPerRequest` at a time, and may take up to `largestPull` at one call
  // beyond what a frame brings (see SoundQueue).
  static constexpr std::uint16_t usualRequest = 512;

  explicit Speaker(std::shared_ptr<const DataFiles> data, std::uint16_t samplesPerRequest = usualRequest,
                   int largestPull = 0);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // Once after every frame.
  void play(const Audio& audio);

 private:
  Mixer mixer_;
  SoundQueue queue_;
  bool started_ = false;
  std::uint32_t device_ = 0;
};

}  // namespace zv::sdl

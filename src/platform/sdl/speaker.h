#pragma once

#include <cstdint>

#include "platform/mixer.h"
#include "platform/sdl/mp3_stream.h"
#include "platform/sound_queue.h"

namespace zv::sdl {

// The audio device. Where there is none it does nothing, and the game runs as it always does.
class Speaker {
 public:
  explicit Speaker(std::shared_ptr<const DataFiles> data);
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

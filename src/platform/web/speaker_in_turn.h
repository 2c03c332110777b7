#pragma once

#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/data_files.h"
#include "platform/sdl/speaker.h"

namespace zv::web {

// The page's sound where the game has no threads, as on a page that shares no memory: the browser asks the
// page for it on the page's one thread, between refreshes, from the sound that the frames before mixed. Its
// buffers are long, so that a refresh that decodes a scene's largest layer leaves no gap, and each frame is
// heard that much after it.
class Speaker {
 public:
  explicit Speaker(std::shared_ptr<const DataFiles> data);

  // Once after every frame. The frame's number and the time at which it began are for the sound on a thread
  // of its own, which tells when each frame is heard; here each is heard a buffer or two after it.
  void play(const Audio& audio, int frame, double began);
  // None: the sound is mixed as the frames run, and a beat clock keeps to the frames.
  const std::vector<Playhead>& heard() const;

 private:
  sdl::Speaker speaker_;
};

}  // namespace zv::web

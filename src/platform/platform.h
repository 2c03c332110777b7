#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/audio.h"
#include "platform/display.h"
#include "platform/library.h"
#include "platform/random.h"

namespace zv {

// All that the game gets from outside. A host, with a window or without, feeds it time and touches.
class Platform {
 public:
  struct Setup {
    std::filesystem::path dataFolder;    // the baked library and sounds
    std::filesystem::path recordFolder;  // where saved games are kept; none keeps nothing
    std::uint64_t seed = 0;
    // Where the data folder's files come from; the disk if none is given.
    std::shared_ptr<const DataFiles> data;
  };

  explicit Platform(const Setup& setup);

  const std::shared_ptr<const DataFiles> data;
  Library library;
  Audio audio;
  Display display{library};
  Random random;
  const std::filesystem::path recordFolder;

  Signal<> backKey;
  // The game went to the background, or its window was closed.
  Signal<> deactivated;

  // Milliseconds since launch: of the event being handled, or else of the frame.
  std::int64_t now() const { return now_; }
  void setTime(std::int64_t milliseconds) { now_ = milliseconds; }

  // One frame, after its pointer events and before it is drawn.
  void runFrame();

  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

 private:
  std::int64_t now_ = 0;
  bool quitting_ = false;
};

}  // namespace zv

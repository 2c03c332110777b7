#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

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

  // The large pictures that the scenes which the player may go to next show first, frame 1 of each symbol:
  // a host decodes them while the game waits for its frames, so that a switch finds them ready.
  std::vector<ArtName> foreseen;
  // How many of them, from the first, are those of the scene that comes next: the one that the player has
  // picked, as in the menu of replays. As the scene now shown is soon gone, they are decoded even beyond the
  // room it leaves.
  std::size_t foreseenComing = 0;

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

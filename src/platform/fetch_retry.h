#pragma once

#include <chrono>
#include <optional>

namespace zv {

// A file that the server failed to give is asked for again after a pause that doubles at each failure: a
// moment's loss of the network passes unnoticed, and a file that the server lacks stops the game within
// some seconds, named, as a missing file does on the desktop, rather than being asked for at every frame.
struct FetchRetry {
  static constexpr int tries = 5;
  static constexpr std::chrono::milliseconds firstPause{500};

  // How long to wait after the last of so many failures before asking again; nothing once it is time to
  // give up.
  static std::optional<std::chrono::milliseconds> pauseAfter(int failures);
};

}  // namespace zv

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/zelvane.h"

namespace zv {

// A number in its shortest form: "12", "41.27".
std::string scoreText(double score);

// One replay's best run, as the saved game keeps it: the highest count, or the lowest time in seconds.
class HighScore {
 public:
  HighScore(zelvane& world, MinigameId minigame);

  std::string_view key() const;
  bool timed() const;
  // Nothing before the first visit, or for a timed replay before the first win.
  std::optional<double> best() const;

  // Gives a counted replay its first score to beat.
  void open();
  // True if it is the new best, which is then written at once.
  bool submit(double score);

  // What the score label says of the best, if there is one.
  enum class Moment { BeforeRun, AfterRun };
  std::optional<std::string> label(Moment moment) const;

 private:
  void store(double score);

  zelvane& world_;
  MinigameId minigame_;
};

}  // namespace zv

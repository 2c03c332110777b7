#pragma once

#include <memory>
#include <optional>
#include <string>

#include "menus/high_scores.h"
#include "shell/scene.h"

namespace zv {

// What all replays share: the score label, the high score, and the retry panel with its two ways out.
// A replay's scene holds one as a member, and tells it when the run begins and when it is over.
class Replay {
 public:
  // The label's symbol has a text field `mdtext`.
  Replay(Scene& scene, ArtName labelArt, Point labelPlace);

  Clip label;  // stays above the balloons and the retry panel

  // In `sceneset`: puts up the label with the high score.
  void begin();
  // What the label says during the run.
  void show(std::string text) { label.field("mdtext").text = std::move(text); }

  // Ends the run. When `endsong` has played out, `atPanel` runs, the retry panel comes and the score is
  // settled: a count, or a timed replay's seconds, or nothing if that one was lost. Only the first call
  // counts.
  void gameOver(Channel endsong, std::optional<double> score, Action atPanel = {});
  // From `gameOver` on. The scene still gets its frames and presses, and should mostly ignore them.
  bool over() const { return over_; }

 private:
  void endsound(std::optional<double> score);
  void showBest(HighScore::Moment moment);
  void retryscreen(Point point);
  void retry();
  void goBack();

  Scene& scene_;
  zelvane& world_;
  const MinigameId minigame_;
  HighScore highScore_;
  std::unique_ptr<tryinfo> Info;
  bool over_ = false;
  Subscription balloonOpened_;
  Subscription next_;  // the one thing waited for: the sound's end, then a choice, then the menu's frame
};

}  // namespace zv

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/session.h"

// A ten-year-old at the game: a player who sees the screen a quarter of a second late and whose touches
// land up to `aim` points from where they were meant: 16 for a careful child, 32 for a fingertip on a phone,
// where 16 points are little more than two millimetres. Every minigame and battle has an entry in
// `childGames()` that says how such a child plays it, and `measure` counts how many of twenty children win
// it.

namespace zv {

// One clip as the child saw it.
struct Glance {
  std::string symbol;
  int frame = 1;
  Point place;
  Rect box;
  double rotation = 0;  // degrees clockwise
};

enum class Verdict { Undecided, Won, Lost };

class Child {
 public:
  static constexpr int lagFrames = 6;  // a quarter of a second
  static constexpr double carefulAim = 16;

  // Plays in the session's current scene until `verdict` says it is decided, or `framesAllowed` have run.
  Child(Session& session, std::uint64_t seed, std::function<Verdict(const Session&)> verdict,
        int framesAllowed, double aim = carefulAim);

  Session& session;
  const double aim;  // the farthest that a press lands from where it was aimed

  // What the screen showed `lagFrames` ago.
  std::vector<Glance> seen(ArtName symbol) const;
  std::optional<Glance> seenOne(ArtName symbol, std::size_t which = 0) const;
  // Every clip, bottom to top.
  const std::vector<Glance>& seenAll() const { return sights_.front().clips; }
  int balloonSeen() const { return sights_.front().balloon; }
  // What the text fields said, bottom to top.
  const std::vector<std::string>& textsSeen() const { return sights_.front().texts; }

  // While the try is undecided and there is time left.
  bool playing() const { return verdict() == Verdict::Undecided && framesLeft_ > 0; }
  Verdict verdict() const { return verdict_(session); }
  void frames(int count = 1);
  // Frames until the condition holds of what the child sees, or the try ends. False if the try ended.
  bool waitToSee(const std::function<bool(const Child&)>& condition);

  // Each press lands off by a new slip; moves of the same press keep it, as a finger on glass does.
  void press(Point aimedAt);
  void move(Point aimedAt);
  void release();
  void tap(Point aimedAt);
  // A balloon the child has seen open is closed with a tap at its button.
  void closeBalloonSeen();

  Random& dice() { return dice_; }

 private:
  struct Sight {
    std::vector<Glance> clips;
    std::vector<std::string> texts;
    int balloon = 0;
  };
  Sight look() const;

  std::function<Verdict(const Session&)> verdict_;
  int framesLeft_;
  Random dice_;
  Point slip_;
  std::deque<Sight> sights_;  // the oldest, the one the child acts on, first
};

// One minigame or battle, as a child meets it.
struct ChildGame {
  std::string name;
  SceneId scene;
  // True where the game ends by itself, so that doing nothing must lose; else doing nothing must never win.
  bool hasClock = true;
  // Sets up the world before each try; the scene is then entered at its first arrival.
  std::function<void(zelvane&)> arrange = [](zelvane&) {};
  std::function<Verdict(const Session&)> verdict;
  // Plays one try from the opening balloon, while `child.playing()`.
  std::function<void(Child&)> play;
  int framesAllowed = 5 * 60 * framesPerSecond;
};

const std::vector<ChildGame>& childGames();

struct ChildFigures {
  int winners = 0;   // of `children`, within `tries`
  int firstTry = 0;  // of them, at the first try
  int children = 0;
  Verdict idle = Verdict::Undecided;  // of one who only closes balloons
  // At least three children in four win; one who does nothing loses, or where there is no clock, never wins.
  bool fair(bool hasClock) const {
    return winners * 4 >= children * 3 && (hasClock ? idle == Verdict::Lost : idle != Verdict::Won);
  }
};

inline constexpr int childrenMeasured = 20;
inline constexpr int triesEach = 5;

Verdict playIdle(const ChildGame& game);
ChildFigures measure(const ChildGame& game, double aim = Child::carefulAim, int children = childrenMeasured,
                     int tries = triesEach);

}  // namespace zv

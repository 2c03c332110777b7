#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drive/session.h"

namespace zv {

// A stretch of play as the browser's test plays it back: the records that it starts from, the seed of the
// dice at the launch, and, frame by frame, every touch and the scene and place of the hero now and then.
struct Recording {
  // A finger on a page of exactly the play area's size, in whole CSS pixels: a start, a move or an end.
  // `routed` is how many pointer events the browser makes of it.
  struct Touch {
    std::string kind;
    int x = 0;
    int y = 0;
    int routed = 1;
  };
  // Where the game stands between two frames. The hero is nowhere outside a walk scene.
  struct Checkpoint {
    int scene = 0;
    std::optional<Point> hero;
    bool operator==(const Checkpoint&) const = default;
  };
  struct Step {
    int frame = 0;  // how many frames have run since the launch
    std::variant<Touch, Checkpoint> what;
  };

  std::uint64_t seed = 0;
  std::map<std::string, std::string> records;  // by file name
  std::vector<Step> steps;                     // the last is a checkpoint at the end
  std::map<std::string, std::string> recordsAtTheEnd;

  std::string json() const;
};

// The records in a folder, as their files hold them.
std::map<std::string, std::string> recordsIn(const std::filesystem::path& folder);

Recording::Checkpoint checkpoint(const Session& session);

// Touches the screen as the browser's SDL does, which makes pointer events of the first finger: at whole
// pixels of a window the size of the page, a press after a move to its place, unless the pointer is there
// already, and no move that does not change the place. A move while no finger is down cannot be made, nor
// a second press; those are dropped, and a press while one is down lifts the finger first. It passes what
// remains to the game and keeps it in the recording, with a checkpoint whenever the scene has changed.
class BrowserHand {
 public:
  BrowserHand(Session& session, Recording& recording) : session_(session), recording_(recording) {}

  void operator()(Session::Touch kind, Point point);

  // The whole CSS pixel nearest a point, on the page where a pixel is a point.
  static Point onPage(Point point);
  // The window's pixel that SDL makes of a touch at a CSS pixel.
  static Point inWindow(Point cssPixel);

 private:
  void keep(const Recording::Touch& touch);

  Session& session_;
  Recording& recording_;
  std::optional<Point> pointer_;
  bool down_ = false;
};

// Plays a recording back in the session, from its launch: a new session on the recording's records. Gives
// the checkpoints as they are found there, in the recording's order.
std::vector<Recording::Checkpoint> playBack(Session& session, const Recording& recording);

}  // namespace zv

#pragma once

#include <string>

#include "platform/clip.h"
#include "shell/ids.h"

// What lies over a scene while it speaks to the player.

namespace zv {

// The flat dark over a box, the play area unless it says otherwise.
class Dark : public Clip {
 public:
  explicit Dark(const Display& display, double opacity = 1, const Rect& box = playArea);
};

// The dimmed screen and the round close button that both kinds of balloon have.
class Balloon : public Node {
 public:
  static constexpr Rect closeArea{784, 32, 928, 168};

  Dark darkness;
  Clip PB;  // hidden on a balloon that is closed by an answer

 protected:
  explicit Balloon(const Display& display);
};

// What a character says.
class speech : public Balloon {
 public:
  // The two answers of a balloon that asks, edges included.
  static constexpr Rect leftAnswer{328, 208, 408, 288};
  static constexpr Rect rightAnswer{552, 208, 632, 288};

  speech(const Display& display, BalloonId words);

  Clip Leftballoon;
};

// What the game itself explains.
class info : public Balloon {
 public:
  info(const Display& display, InfoId words);

  Clip Infoballoon;
};

// The end of a replay: try again, or go back.
class tryinfo : public Node {
 public:
  // Edges excluded.
  static constexpr Rect retryArea{342, 320, 422, 400};
  static constexpr Rect backArea{538, 320, 618, 400};

  explicit tryinfo(const Display& display);
};

// Adds the flat dark to a window, a symbol of the dark with a hole in it, as children of its own beyond its
// edges: far enough to cover the play area wherever in it the window stands, at the scale it has now.
void surroundWithDark(const Display& display, Clip& window);

// The dark of a scene that is lit only about one point: everything but a window round the node's origin.
class Darkness : public Node {
 public:
  Darkness(const Display& display, ArtName window);

 private:
  Clip window_;
};

// A line of large text that flickers and sinks for two and a half seconds, then leaves the display.
class textblast : public Node {
 public:
  textblast(Display& display, const std::string& inputtext);

 private:
  void updateScene();

  TextField textc;  // the shadow
  TextField textb;
  int countdown = 60;
  int grey = 255;
  Subscription frame_;
};

}  // namespace zv

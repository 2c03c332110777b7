#pragma once

#include "shell/balloons.h"
#include "shell/zelvane.h"

namespace zv {

// A menu that slides up from below the play area as soon as it is made, and down again when it is done.
class SlidingScreen : public Node {
 public:
  struct Slide {
    int from;  // the y of the screen's top
    int to;
  };

  // `closed` is called when it has slid away, and may destroy it.
  SlidingScreen(zelvane& owner, ArtName art, Slide slide, Action closed);

 protected:
  enum class Phase { Opening, Open, Closing };
  Phase phase() const { return phase_; }
  void down();
  // In every frame of either slide.
  virtual void slid() {}

  // A clip on the screen.
  Clip& place(ArtName art, Point where) { return screen.make<Clip>(world.platform.display, art, where); }
  // The same, pressable while `armed`.
  Clip& addButton(ArtName art, Point where, Action action);
  void whenPressed(Node& node, std::function<void(Point)> handler);
  virtual bool armed() const { return phase_ == Phase::Open; }

  void click() { world.playEffect("buttonclick"_sound); }

  zelvane& world;
  Clip screen;

 private:
  void updateScene();

  const int restY_;
  Phase phase_ = Phase::Opening;
  Action closed_;
  Subscription frame_;
  std::vector<Subscription> presses_;
};

}  // namespace zv

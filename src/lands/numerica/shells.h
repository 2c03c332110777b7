#pragma once

#include "shell/scene.h"

namespace zv {

// The guns of the square fire north over the war zone until the Numerica song is won, and then fall silent
// in both places.
inline bool gunsFire(const zelvane& world) { return !world.wonnumsong; }

// One shell from the square's guns and its shadow on the ground, which fly north together. The scene that
// fires it says where each goes in its display; both leave it together when the shell lands or is gone.
class Shell {
 public:
  explicit Shell(const Display& display)
      : Bombani(display, "bombani"_art), Bombshadow(display, "bombshadow"_art) {}

  struct Launch {
    Point shell;
    Point shadow;
    Node& layer;
    const Node* shellUnder = nullptr;  // on top of the layer if none
    const Node* shadowUnder = nullptr;
  };
  // Puts the shadow, then the shell, on the display.
  void launch(const Launch& launch);
  // Both move north by `rise`; the shell alone also drifts by `drift`.
  void fly(double rise, Point drift = {});
  void land();

  bool flying() const { return Bombani.parent() != nullptr; }
  const Clip& body() const { return Bombani; }
  const Clip& shadow() const { return Bombshadow; }

 private:
  Clip Bombani;
  Clip Bombshadow;
};

}  // namespace zv

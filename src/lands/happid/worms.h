#pragma once

#include <functional>
#include <list>

#include "shell/scene.h"

namespace zv {

// A layer of rainboworms that all crawl one way, and the splashes of colour that they leave. Nothing in it
// moves on but by `crawl`, so a scene that stands still holds its splashes too.
class Worms : public Node {
 public:
  enum class Heading { North, West };
  using Test = std::function<bool(const Clip& worm)>;

  Worms(const Display& display, Heading heading) : display_(display), heading_(heading) {}

  static constexpr double speed = 8;
  // The worms of one wave set out up to this far apart.
  static constexpr double stagger = 128;

  bool empty() const { return wormstore.empty(); }
  void hatch(Point place);
  void crawl();
  void remove(const Test& gone) { wormstore.remove_if(gone); }
  // Leaves a splash in place of the newest worm that passes the test. False if none does.
  bool burst(const Test& caught);

 private:
  const Display& display_;
  const Heading heading_;
  std::list<Clip> wormstore;  // newest first
  std::list<Clip> wormsplatstore;
};

// The saved game counts every worm ever trodden on. Its first scene with worms starts the count.
void startSquishCount(zelvane& world);
void countSquish(zelvane& world);

}  // namespace zv

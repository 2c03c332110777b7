#pragma once

#include <array>
#include <deque>
#include <memory>

#include "platform/clip.h"
#include "platform/random.h"

namespace zv {

// The zants game as the gate and its replay share it: a swarm that wanders between the picnic cloth and
// the cheese rocks, four buns on a pile, and one bun at a time thrown to a tapped point, where it pulls
// every zant for two seconds and scares off those that reach it.
//
// Its parts go on the scene's display where the scene wants them: `swarm` below the player, `pile` where
// the food lies, the thrown `Food` and `Foodshad` on top, `fleeing` above all.
class ZantGame {
 public:
  static constexpr int buns = 4;
  static constexpr int timeslice = 22;  // frames of a bun's flight
  static constexpr int pull = 48;       // frames that a lying bun pulls the zants

  enum class Outcome { Going, Cleared, Lost };

  ZantGame(const Display& display, Random& random, const std::array<Point, buns>& pilePlaces);

  Node swarm;
  Node fleeing;
  std::array<Clip, buns> pile;
  Clip Food;
  Clip Foodshad;

  int numberfood = buns;    // buns not yet used up
  int foodpics = buns - 1;  // the pile's next bun to go
  bool fired = false;       // a bun is in the air or lying
  bool foodland = false;    // it lies, and pulls

  std::size_t live() const { return zants_.size(); }
  // Takes away every live zant, lays the pile again and brings `count` fresh ones. Fleeing zants fly on.
  void restock(int count);

  // A bun from the pile, from the thrower to the tapped point. Only while none is out.
  void throwBun(Point from, Point to);
  // The bun in play vanishes, in the air or lying.
  void takeBun();
  // One frame of a bun in the air.
  void fly();
  // One frame of the swarm: the pull of a lying bun, or the drift. Gives how many zants it scared.
  int step();
  // What the last pull, or an empty table, has decided.
  Outcome outcome() const { return outcome_; }
  // One frame of the zants that have been scared off.
  void flee();

 private:
  struct Zant {
    std::unique_ptr<Clip> clip;
    int zantdirection;  // which corner of the land it heads for
    int zantbrain;      // frames until it thinks again
  };

  void spawn();
  void think(Zant& zant);
  void drift(Zant& zant);
  void scare(std::size_t index);
  void endPull();

  const Display& display_;
  Random& random_;
  std::deque<Zant> zants_;  // oldest first
  std::deque<std::unique_ptr<Clip>> zantflystore;
  Point foodAt_;
  Point gotoStep_;
  int timecount = timeslice;
  int foodtime = pull;
  Outcome outcome_ = Outcome::Going;
};

}  // namespace zv

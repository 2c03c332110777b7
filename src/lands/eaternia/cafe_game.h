#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/scene.h"

namespace zv {

// The serving game of the cafe, which the cafe and its replay both play. The serving belt brings dishes out
// of the kitchen; the player takes the one that waits at its end, carries it to the customer who ordered
// that kind, or puts it on the return belt. When the waiting dishes back up to the kitchen door, the belt
// has overflowed.
//
// The hosting scene walks the figure, tells the game of each frame and shows what the game tells it of.
class CafeGame {
 public:
  static constexpr int numberoffood = 6;  // kinds of dish
  static constexpr int customers = 3;
  static constexpr int dishesOfAKind = 3;
  static constexpr int dishCount = numberoffood * dishesOfAKind;
  static constexpr double restX = -40;  // just left of the play area, in the kitchen
  static constexpr Point sentOut{-32, 216};
  static constexpr double dishWidth = 40;
  static constexpr int firstDelay = 32;

  // What one way of playing it makes of a course that has been served.
  struct Rules {
    std::optional<int> lastCourse;                        // won when it is served; none goes on for ever
    std::function<int(int course, int delay)> nextDelay;  // `delayfactor` for the course after `course`
  };
  static Rules story();
  static Rules replay();

  CafeGame(Scene& host, Rules rules);

  // In `sceneset`, each where it lies in the scene's order.
  void addCustomers(Node& scene);
  void addKitchen(Node& scene);  // the belts, the dishes and the order balloons

  // Runs the game from the next step on. The first step begins course 1.
  void start() { startgame = true; }
  // After a game that ended in the same visit: all dishes back in the kitchen, course 1 again.
  void restart();
  void quit();
  // A frame's step, after the figure's moves. `putBack` returns him to where this frame began.
  void step(const Node& player, const Action& putBack);
  // Every frame: a customer who has eaten sits back.
  void restCustomers();
  // After the step: the dish is carried on the side he walks to.
  void carryOnSide(const Node& player, double stepAcross);

  Clip* held() { return hasone ? &fstore[*hasone] : nullptr; }
  const Clip& dish(int index) const { return fstore[index]; }
  const Clip& customer(int which) const { return Eaternians[which]; }
  const Clip& order(int which) const { return bals[which]; }
  bool atRest(int index) const { return fstore[index].x == restX; }

  // What the host shows: a course has begun (1 at the start), a dish was served, the belt overflowed, the
  // last course is served. The game has stopped itself before the last two.
  std::function<void(int course)> onCourse;
  std::function<void()> onServed;
  std::function<void()> onOverflow;
  std::function<void()> onWon;

  std::deque<Clip> fstore;          // the dishes, kind by kind
  std::vector<std::string> tstore;  // their kinds, "f1" to "f6"
  std::optional<int> hasone;        // the dish in the player's hands
  std::array<std::string, customers> hunger;
  std::array<bool, customers> fed{};
  int course = 1;
  int delayfactor = firstDelay;
  int fooddelay = 0;  // belt steps until the next dish is sent
  bool beltoggle = true;
  bool startbelts = false;
  bool startgame = false;
  bool done = false;

 private:
  void beginFirstCourse();
  // False once it has overflowed.
  bool beltStep();
  void dispatch();
  void send(int index);
  void drawOrders();
  void serve();
  void serve(int which);
  void endCourse();
  void takeDish(const Node& player, const Action& putBack);
  // The belts stop and nothing is held.
  void stopGame();
  void play(SoundName name, int times = 1) { ordersound = world_.playEffect(name, times); }

  zelvane& world_;
  Random& random_;
  const Rules rules_;
  Channel ordersound;
  std::deque<Clip> Eaternians;
  Clip belt1, belt2;
  std::deque<Clip> bals;
};

}  // namespace zv

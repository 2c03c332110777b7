/*
 * Plays the cafe's serving game through touches. Every frame serveCourses records what can be
 * seen, takes the oldest sight it remembers, asks waiterGoal where to go and has Steering turn
 * that into finger movements. The functions after it wrap this into steps for tests: winning,
 * losing and taking the pass, with the balloons closed in between.
 */
#include "lands/eaternia/cafe_player.h"

#include <deque>

#include "drive/thumb.h"
#include "lands/eaternia/cafe_plan.h"
#include "lands/eaternia/eaternia5.h"
#include "lands/eaternia/mcafe.h"
#include "platform/random.h"

namespace zv {
namespace {

const CafeGame* gameOf(const Scene& scene) {
  if (const auto* cafe = dynamic_cast<const eaternia5*>(&scene)) return &cafe->game();
  if (const auto* replay = dynamic_cast<const mcafe*>(&scene)) return &replay->game();
  return nullptr;
}

const Clip& figureOf(Player& player) { return *player.find("guy"_art); }

CafeSight look(const CafeGame& game, const Clip& figure) {
  CafeSight seen;
  if (game.hasone) {
    // An empty heldKind is how waiterGoal knows the hands are free, so it is set only while a dish
    // is held.
    seen.heldKind = game.tstore[*game.hasone];
    // waiterGoal takes this off the row's height so that the dish, not his origin, meets the row:
    // with -60 and a row at 300 he heads for 360.
    seen.heldBelow = game.dish(*game.hasone).y - figure.y;
  }
  seen.orders = game.hunger;
  seen.fed = game.fed;
  return seen;
}

class Steering {
 public:
  static constexpr double nearEnough = 12;

  explicit Steering(Player& player) : player_(player), thumb_(player) {}
  // Lifts on every way out, so no finger stays down after the steering ends.
  ~Steering() { lift(); }

  // A finger held still on the figure would open the menu, so it lifts once he is there.
  void toward(Point goal) {
    const Point at = figureOf(player_).position();
    if (std::abs(goal.x - at.x) < nearEnough && std::abs(goal.y - at.y) < nearEnough) return lift();
    if (player_.world().dpadcontrol) {
      // A gap shorter than one step counts as none, or he would step back and forth across the
      // goal.
      const auto way = [](double gap) { return std::abs(gap) < walkingSpeed ? 0.0 : gap; };
      return thumb_.steer(at, {way(goal.x - at.x), way(goal.y - at.y)});
    }
    if (!pressed_) player_.press(goal);
    // On the first call pressed_ is still empty, so a move follows the press at once; later a move
    // is sent only when the goal changes.
    if (pressed_ != goal) player_.move(goal);
    pressed_ = goal;
  }
  void lift() {
    thumb_.lift();
    // The exchange clears pressed_, so repeated lifts release only once.
    if (std::exchange(pressed_, std::nullopt)) player_.release();
  }

 private:
  Player& player_;
  Thumb thumb_;
  std::optional<Point> pressed_;
};

bool ended(Player& player, const CafeGame& game) {
  return game.done || (player.world().scene != SceneId::Eaternia5 && player.world().scene != SceneId::MCafe);
}

void closeBalloons(Player& player) {
  while (player.listen() != 0) player.frames();
}

}  // namespace

bool serveCourses(Player& player, const Waiter& waiter, int most) {
  const CafeGame* game = gameOf(player.scene());
  if (!game) return false;
  Random random(waiter.seed);
  // Spreads 0 to 1 over both sides of zero: with an aimError of 10, a draw of 0.25 gives -5.
  const auto miss = [&] { return (random.uniform() * 2 - 1) * waiter.aimError; };
  std::deque<CafeSight> memory;
  Steering steering(player);
  // No goal has a negative x, so the first one always counts as new and gets its aim.
  Point lastGoal{-1, -1}, aimed;

  for (int frame = 0; frame < most && !ended(player, *game); ++frame) {
    if (player.balloon() != 0) {
      steering.lift();
      player.closeBalloon();
      continue;
    }
    memory.push_back(look(*game, figureOf(player)));
    // With a lag of 2 three sights are kept and the front one is two frames old. Until then he
    // acts on the very first.
    if (static_cast<int>(memory.size()) > waiter.lag + 1) memory.pop_front();
    const Point goal = waiterGoal(memory.front());
    // The miss is drawn once per goal; drawn every frame, it would make his aim tremble.
    if (goal != lastGoal) aimed = goal + Point{miss(), miss()};
    lastGoal = goal;
    steering.toward(aimed);
    player.frames();
  }
  steering.lift();
  return player.world().scene == SceneId::Eaternia5 ? player.world().woncafe && game->done : false;
}

void letTheBeltOverflow(Player& player) {
  const CafeGame* game = gameOf(player.scene());
  ASSERT_TRUE(game);
  ASSERT_TRUE(player.until([&] { return game->done; }, 20000));
}

void winServingGame(Player& player) {
  for (int game = 0; game < 5 && !player.world().woncafe; ++game) {
    // A lost game leaves its balloon open, and it must go before he can walk to the host again.
    if (player.balloon() == cafeOverflowed) player.closeBalloon();
    ASSERT_NE(player.walkOnto(cafeHost), Stopped::NoWay);
    player.listen();
    serveCourses(player);
  }
  ASSERT_TRUE(player.world().woncafe);
  EXPECT_EQ(player.listen(), cafeWellServed);
  player.frames();
}

void loseServingGame(Player& player) {
  ASSERT_NE(player.walkOnto(cafeHost), Stopped::NoWay);
  closeBalloons(player);
  letTheBeltOverflow(player);
  EXPECT_EQ(player.listen(), cafeOverflowed);
}

void takePass(Player& player) {
  ASSERT_NE(player.walkOnto("pass"_art), Stopped::NoWay);
  EXPECT_EQ(player.world().inventory, ItemId::Pass);
  if (player.infoBalloon() != 0) player.closeBalloon();
}

}  // namespace zv

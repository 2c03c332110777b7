#pragma once

#include <algorithm>

#include "drive/thumb.h"
#include "lands/happid/worms.h"
#include "support/game_test.h"

namespace zv {

// Gets past worms as a person does: waits in a safe place, watches for a gap and dashes to the next.
class WormDodger {
 public:
  WormDodger(Player& player, Point wormStep) : player_(player), wormStep_(wormStep) {}

  // In a straight line. It ends early at a balloon, or when the figure is taken elsewhere.
  void dashTo(Point goal) {
    const int switches = player_.switches();
    ASSERT_TRUE(player_.until([&] { return wayIsClear(goal); })) << "no gap on the way to " << goal;
    Thumb thumb(player_);
    for (Point at = figure().position(); at != goal; at = at + stepFrom(at, goal)) {
      thumb.steer(at, goal - at);
      player_.frames();
      if (player_.switches() != switches || player_.balloon() != 0) return;
      if (figure().position() != at + stepFrom(at, goal)) return;
    }
  }

 private:
  const Clip& figure() const { return *player_.find("guy"_art); }

  static Point stepFrom(Point at, Point goal) {
    const auto limit = [](double way) { return std::clamp(way, -walkingSpeed, walkingSpeed); };
    return {limit(goal.x - at.x), limit(goal.y - at.y)};
  }

  // With a frame to spare on either side of every worm.
  bool wayIsClear(Point goal) const {
    const std::vector<const Clip*> worms = player_.findAll("worm"_art);
    Point at = figure().position();
    for (int frame = 1; at != goal; ++frame) {
      at = at + stepFrom(at, goal);
      const Rect body = figure().bounds().moved(at - figure().position());
      for (const Clip* worm : worms) {
        for (const int slip : {-1, 1}) {
          if (worm->bounds().moved(wormStep_ * (frame + slip)).overlaps(body)) return false;
        }
      }
    }
    return true;
  }

  Player& player_;
  const Point wormStep_;
};

// Along the road from the bottom of the worm field into the top gap. That is also a lap of the replay.
inline void runTheLanes(Player& player) {
  WormDodger dodger(player, {-Worms::speed, 0});
  for (const Point rest :
       {Point{480, 544}, {480, 432}, {344, 432}, {344, 288}, {344, 144}, {480, 144}, {480, 64}})
    dodger.dashTo(rest);
}

// From the school's side of the worm crossing to Hapnar's path.
inline void crossWorms(Player& player) {
  runTheLanes(player);
  player.listen();
  EXPECT_TRUE(player.until([&] { return player.world().scene == SceneId::Happyland2; }, 2));
}

// From the east side of the running grinder to the river.
inline void crossTheBelts(Player& player) {
  constexpr double y = 488;
  ASSERT_EQ(player.walkTo({760, y}), Stopped::Arrived);
  WormDodger dodger(player, {0, -Worms::speed});
  for (const double x : {720, 640, 552, 472, 384, 304, 216, 136, 72}) dodger.dashTo({x, y});
}

// From the east side of the grinder, in whatever state it is, to the river.
inline void startGrinderAndCross(Player& player) {
  if (player.world().broke) player.talkTo("happidshadow"_art);
  if (!player.world().grinders) player.walkOnto("happymach"_art);
  crossTheBelts(player);
}

}  // namespace zv

/*
 * Plays the farm's two games through touches alone. For the flea combing a thumb steers the comb
 * towards the nearest fleak, and the direction is renewed every few frames to imitate human
 * reaction. For the peel toss a swipe starts on the turnip and its angle and duration shape the
 * throw. Both play functions close the opening balloon themselves and then the closing one, so the
 * caller ends up back in the farm scenes.
 */
#include "lands/home/farm_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drive/thumb.h"
#include "shell/steering.h"

namespace zv {
namespace {

constexpr int reactionFrames = 5;
constexpr Point onTurnip{96, 420};
constexpr Point turnipAtRest{16, 296};
constexpr double swipeLength = 140;
constexpr int allPeels = 25;

// The way to the nearest fleak, leaving out an axis on which the comb is level with it already.
Point wayToFleak(const Player& player) {
  const Point comb = player.find("comb"_art)->bounds().centre();
  const auto offset = [&](const Clip* fleak) { return fleak->position() - comb; };
  // The longer axis counts, as both are travelled at once: an offset of {30, -40} is 40 away, not
  // 70.
  const auto steps = [&](const Clip* fleak) {
    return std::max(std::abs(offset(fleak).x), std::abs(offset(fleak).y));
  };
  // Taking the minimum needs at least one fleak; the loop in chaseFleaks checks that before it
  // asks for a way.
  const Point way = offset(std::ranges::min(player.findAll("fleak"_art), {}, steps));
  // Half the distance covered between two decisions. Moving for a smaller offset would overshoot
  // and end farther away than before.
  constexpr double level = walkingSpeed * reactionFrames / 2;
  return {std::abs(way.x) > level ? way.x : 0, std::abs(way.y) > level ? way.y : 0};
}

}  // namespace

void chaseFleaks(Player& player, const Condition& done) {
  player.listen();
  Thumb thumb(player);
  Point way;
  for (int frame = 0; !done() && player.find("fleak"_art); ++frame) {
    // Frame 0 always chooses, so the way is set before it is first used; it then holds for five
    // frames.
    if (frame % reactionFrames == 0) way = wayToFleak(player);
    thumb.steer(player.find("comb"_art)->position(), way);
    player.frames();
  }
}

bool playFleaCombing(Player& player) {
  chaseFleaks(player, [&] { return player.world().fleakwin; });
  if (!player.world().fleakwin) player.listen();
  return player.world().fleakwin;
}

void flickPeel(Player& player, double degrees, int frames) {
  const double angle = degrees * std::numbers::pi / 180;
  player.press(onTurnip);
  player.frames(frames);
  // The sine is negated because y grows downwards. At 40 degrees the swipe ends about 107 right of
  // and 90 above its start, near {203, 330}.
  player.move(onTurnip + Point{std::cos(angle), -std::sin(angle)} * swipeLength);
  player.release();
}

void tossPeel(Player& player, double degrees, int frames) {
  const Clip& turnip = *player.find("turp"_art);
  // The outcome of this wait is not checked, so after the limit the flick is made regardless.
  player.until([&] { return turnip.position() == turnipAtRest && turnip.currentFrame() < 6; }, 100);
  flickPeel(player, degrees, frames);
  player.until([&] { return !player.find("peel"_art); });
}

void winPeelToss(Player& player) {
  player.listen();
  const auto musComes = [&] { return player.find("mushappy"_art)->x < playArea.right; };
  // Stops as soon as the mus shows inside the right edge, and after 25 peels at the latest, so a
  // losing run still ends.
  for (int peel = 0; peel < allPeels && !musComes(); ++peel) tossPeel(player);
  player.until([&] { return player.balloon() != 0; });
  player.listen();
}

}  // namespace zv

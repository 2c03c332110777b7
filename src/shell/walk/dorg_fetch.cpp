/*
 * Plays a fetch as one clip, stepped once a frame. The constructor claims the item and opens the
 * hole; `step` then follows the clip's frame number to lay the item down, fade it in, push the
 * player off and report the end.
 */
#include "shell/walk/dorg_fetch.h"

#include <algorithm>

#include "shell/scene.h"
#include "shell/steering.h"

namespace zv {
namespace {

constexpr int tossFrame = 35;
constexpr int lastFrame = 56;
constexpr double fadeInStep = 0.1;

void playDigging(zelvane& world) { world.playEffect("ordereat"_sound, 3); }

Direction awayFromNearestEdge(Point spot) {
  const std::pair<double, Direction> edges[] = {{spot.y, Direction::Down},
                                                {playArea.bottom - spot.y, Direction::Up},
                                                {spot.x, Direction::Right},
                                                {playArea.right - spot.x, Direction::Left}};
  // On a tie the earlier entry wins, so up and down go before left and right.
  return std::ranges::min_element(edges)->second;
}

}  // namespace

Point Dig::pushStep() const {
  constexpr Point ways[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // in the order of `Direction`
  // With no `push` set and the top edge nearest, the way is `Down`, index 1, which gives {0, 1} *
  // 8 = {0, 8} a frame.
  return ways[static_cast<int>(push.value_or(awayFromNearestEdge(spot)))] * walkingSpeed;
}

DorgFetch::DorgFetch(zelvane& world, FloorItems& items, Node& player, const Dig& dig)
    : world_(world),
      items_(items),
      player_(player),
      dig_(dig),
      Dorgdig(world.platform.display, "dorgdig"_art, dig.spot) {
  Node& scene = *player.parent();
  // The lower of the two places puts the hole beneath both the player and the floor items. Both
  // must already be children of the same node.
  scene.insert(Dorgdig, std::min(scene.indexOf(player), scene.indexOf(items.layer)));
  playDigging(world_);
  // The item is his from the moment he starts digging; it is laid where he tosses it up.
  items.claim(world.fetchthis);
}

bool DorgFetch::step() {
  if (Dorgdig.currentFrame() == tossFrame && items_.bring(world_.fetchthis, dig_.landing)) {
    fetched_ = &items_.clip(world_.fetchthis);
    // `bring` leaves the clip opaque, so this has to follow it. The line below adds the first
    // tenth in the same frame.
    fetched_->alpha = 0;
    playDigging(world_);
  }
  if (fetched_) fetched_->alpha = std::min(1.0, fetched_->alpha + fadeInStep);
  if (touching(Dorgdig, player_)) pushPlayer();
  return Dorgdig.currentFrame() < lastFrame;
}

void DorgFetch::pushPlayer() {
  const Point push = dig_.pushStep();
  player_.moveBy(push);
  if (Clip* carried = world_.carriedClip()) carried->moveBy(push);
  // The player has moved by now, so items he is pushed onto go along too, and their records with
  // them.
  for (const ItemId item : items_.here()) {
    if (touching(items_.clip(item), player_)) items_.move(item, items_.clip(item).position() + push);
  }
}

}  // namespace zv

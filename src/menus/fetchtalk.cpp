/*
 * Lists the items left in other scenes and lets the player leaf through them. The list is taken
 * once, when the panel is made; each click then either moves the index round it or ends the panel.
 * A confirmed order is written into the world before the callback hears of it.
 */
#include "menus/fetchtalk.h"

#include <ranges>

#include "shell/overlays.h"

namespace zv {
namespace {

constexpr double dimming = 0.7;

bool dorgCanDig(SceneId scene) {
  // Compares enum order, so the scenes from Feard1 to Feard7 must stay together in `SceneId`.
  const bool inFeardsDark = SceneId::Feard1 <= scene && scene <= SceneId::Feard7;
  return !inFeardsDark && !isReplay(scene) && scene != SceneId::HouseInt2 && scene != SceneId::Eaternia4;
}

}  // namespace

std::vector<ItemId> fetchableItems(const WorldState& state) {
  std::vector<ItemId> items;
  if (!dorgCanDig(state.scene)) return items;
  for (const DroppedItem& dropped : state.inventoryremember | std::views::reverse) {
    if (dropped.scene != state.scene) items.push_back(dropped.itemnumber);
  }
  return items;
}

fetchtalk::fetchtalk(zelvane& world, Closed closed)
    : world_(world),
      closed_(std::move(closed)),
      talkstore(fetchableItems(world)),
      Leftballoon(world.platform.display, "dorgtalk"_art, {480, 128}),
      press_(pressed.subscribe([this](Point point) { screenclick(point); })) {
  const Display& display = world.platform.display;
  make<Dark>(display, dimming);
  add(Leftballoon);
  make<Clip>(display, "controlleft"_art, previousArea.topLeft());
  make<Clip>(display, "controlright"_art, nextArea.topLeft());
  world.top.add(*this);
  browse(0);
}

void fetchtalk::screenclick(Point point) {
  if (previousArea.strictlyContains(point)) return browse(-1);
  if (nextArea.strictlyContains(point)) return browse(1);
  if (cancelArea.strictlyContains(point)) return close(false);
  if (confirmArea.strictlyContains(point)) return close(true);
}

void fetchtalk::browse(int step) {
  const int count = static_cast<int>(talkstore.size());
  // Adding `count` keeps a step back from going negative: with 3 items, index 0 goes to (0 - 1 +
  // 3) % 3 = 2. The list must not be empty, or this divides by zero.
  talkindex = (talkindex + step + count) % count;
  Leftballoon.gotoAndStop(static_cast<int>(talkstore[talkindex]));
  world_.playEffect("buttonclick"_sound);
}

void fetchtalk::close(bool ordered) {
  world_.playEffect(ordered ? "whistle"_sound : "buttonclick"_sound);
  if (ordered) {
    world_.fetchthis = talkstore[talkindex];
    world_.dorgfetchtime = true;
  }
  // Moved to a local because the call may destroy the panel, and `closed_` with it; touch no
  // member afterwards.
  const Closed closed = std::move(closed_);
  closed(ordered);
}

}  // namespace zv

/*
 * Keeps the clips of dropped items in step with their records in `inventoryremember`. An item lies
 * here if its record names this scene or `twin`. Restoring draws from the records, `move` writes
 * to both clip and record, and `take` ends the record as the item becomes the carried one.
 */
#include "shell/walk/floor_items.h"

#include <algorithm>

#include "shell/scene.h"

namespace zv {
namespace {

// On the side with more room.
Point beside(const Node& player) {
  // For a player at {100, 300}, left of the centre, this is {116, 284}; from the centre rightwards
  // it is 40 to his left instead.
  return player.position() + Point{player.x < playArea.centre().x ? 16 : -40, -16};
}

}  // namespace

void FloorItems::restore() {
  for (const ItemId item : here()) put(item, record(item)->place());
}

void FloorItems::restore(const Node& player) {
  restore();
  clearOf(player);
}

void FloorItems::clearOf(const Node& player) {
  for (const ItemId item : here()) {
    if (touching(clip(item), player)) move(item, beside(player));
  }
}

void FloorItems::standAside(const Node& player) {
  for (const ItemId item : here()) {
    if (touching(clip(item), player)) clip(item).moveTo(beside(player));
  }
}

void FloorItems::lay(ItemId item, Point place, std::string name) {
  // The item should have no record yet, since `record` finds only the first with its number.
  world_.inventoryremember.push_back({world_.scene, item, place.x, place.y, std::move(name)});
  put(item, place);
}

bool FloorItems::claim(ItemId item) {
  DroppedItem* dropped = record(item);
  // Only the scene changes here; the recorded place stays that of the old scene until `bring` sets
  // it.
  if (dropped) dropped->scene = world_.scene;
  return dropped != nullptr;
}

bool FloorItems::bring(ItemId item, Point place) {
  if (!claim(item)) return false;
  put(item, place);
  move(item, place);
  return true;
}

void FloorItems::move(ItemId item, Point place) {
  clip(item).moveTo(place);
  // The item must have a record, as those from `here` do.
  record(item)->objx = place.x;
  record(item)->objy = place.y;
}

std::string FloorItems::take(ItemId item) {
  // The text is moved out first, because the erasure below destroys the record that holds it.
  std::string name = std::move(record(item)->itemname);
  std::erase_if(world_.inventoryremember,
                [item](const DroppedItem& dropped) { return dropped.itemnumber == item; });
  world_.Inventory(item, clip(item).position());
  return name;
}

std::vector<ItemId> FloorItems::here() const {
  std::vector<ItemId> items;
  for (const DroppedItem& dropped : world_.inventoryremember) {
    // Records are appended as items are laid, so inserting at the front turns their order round.
    // The list holds ids only, so callers may move items while they loop over it.
    if (liesHere(dropped)) items.insert(items.begin(), dropped.itemnumber);
  }
  return items;
}

bool FloorItems::liesHere(ItemId item) const {
  const DroppedItem* dropped = record(item);
  return dropped && liesHere(*dropped);
}

bool FloorItems::liesHere(const DroppedItem& dropped) const {
  // An empty `twin` equals no scene, so it needs no test of its own.
  return dropped.scene == world_.scene || dropped.scene == twin;
}

bool FloorItems::anyTouches(const Node& node) const {
  return std::ranges::any_of(here(), [&](ItemId item) { return touching(clip(item), node); });
}

void FloorItems::updateShadows(std::span<const Node* const> foregrounds) {
  std::vector<ItemId> items = here();
  // The carried item has no record, so `here` leaves it out, but it casts a shadow as well.
  if (world_.carrying()) items.push_back(world_.inventory);
  for (const ItemId item : items) {
    Clip* shadow = world_.items.shadow(item);
    if (!shadow) continue;
    if (shadow->parent() != &shadows) shadows.add(*shadow);
    shadow->moveTo(clip(item).position());
    shadow->visible =
        std::ranges::any_of(foregrounds, [&](const Node* layer) { return touching(clip(item), *layer); });
  }
}

DroppedItem* FloorItems::record(ItemId item) const {
  // The pointer leads into the vector, so it must not be kept across a `lay` or `take`.
  const auto found = std::ranges::find(world_.inventoryremember, item, &DroppedItem::itemnumber);
  return found == world_.inventoryremember.end() ? nullptr : &*found;
}

void FloorItems::put(ItemId item, Point place) {
  clip(item).moveTo(place);
  // A fetch may have left the clip half faded in.
  clip(item).alpha = 1;
  layer.add(clip(item));
}

}  // namespace zv

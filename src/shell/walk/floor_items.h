#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "shell/zelvane.h"

namespace zv {

// The items of a walk scene on its display: the dropped ones that lie here, the carried one, and their
// shadows.
class FloorItems {
 public:
  explicit FloorItems(zelvane& world) : world_(world) {}

  Node layer;    // the dropped items
  Node shadows;  // goes above the foreground
  // Another id of the same place, whose items lie here too.
  std::optional<SceneId> twin;

  // Shows what was left here, each where it was left.
  void restore();
  // The same, but an item that would lie under `player` is moved beside him.
  void restore(const Node& player);
  // Moves beside him every item here that lies under `player`.
  void clearOf(const Node& player);
  // The same for this visit only: the records keep their places.
  void standAside(const Node& player);
  void lay(ItemId item, Point place, std::string name);
  // Records a dropped item as lying here, wherever it is still drawn. False if it lies nowhere.
  bool claim(ItemId item);
  // Brings a dropped item here from wherever it lies. False if it lies nowhere.
  bool bring(ItemId item, Point place);
  void move(ItemId item, Point place);
  // Makes it the carried item, where it lies, and gives its pick-up text.
  std::string take(ItemId item);

  // Newest first.
  std::vector<ItemId> here() const;
  bool liesHere(ItemId item) const;
  // It lies here and is drawn: one that the dorg is still digging up is here, but not yet to be seen.
  bool onFloor(ItemId item) const { return liesHere(item) && clip(item).parent() != nullptr; }
  Clip& clip(ItemId item) const { return world_.items.clip(item); }
  bool anyTouches(const Node& node) const;

  // Shows the shadows of the items that are behind `foreground`, and only those.
  void updateShadows(std::span<const Node* const> foregrounds);

 private:
  DroppedItem* record(ItemId item) const;
  bool liesHere(const DroppedItem& dropped) const;
  void put(ItemId item, Point place);

  zelvane& world_;
};

}  // namespace zv

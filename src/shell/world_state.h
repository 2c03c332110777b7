#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "shell/ids.h"

namespace zv {

// An item lying on the floor of some scene.
struct DroppedItem {
  SceneId scene;
  ItemId itemnumber;
  double objx = 0;
  double objy = 0;
  std::string itemname;  // floats up when it is picked up

  Point place() const { return {objx, objy}; }
  bool operator==(const DroppedItem&) const = default;
};

// Everything that the story remembers, as plain data. A fresh one is a new game.
struct WorldState {
#define KEY(life, type, name, ...) type name{__VA_ARGS__};
#include "shell/world_keys.inc"
#undef KEY

  std::vector<DroppedItem> inventoryremember;  // oldest first

  bool carrying() const { return isItem(inventory); }
  Point carryOffset() const { return {objposx, objposy}; }
  void setCarryOffset(Point offset);
  Point returnPoint() const { return {dudx, dudy}; }
  void setReturnPoint(Point place);

  void addQuest(QuestId quest);
  void completeQuest(QuestId quest);

  // The oracle speaks of a land from the first visit until its chalice is taken. True if the hint is new.
  bool addOracleHint(Land land);
  void addChalice(Land land);

  // Marks `song` as won. A rematch wins nothing.
  void Win();

  bool operator==(const WorldState&) const = default;
};

}  // namespace zv

/*
 * Holds the fixed facts about each item and builds the clips that scenes borrow. The table,
 * `entries_` and `ItemId` share one order, with the id one ahead of the index, which lets a lookup
 * go straight to its row.
 */
#include "shell/items.h"

#include <optional>

namespace zv {
namespace {

constexpr double itemshadowalpha = 0.4;

struct ItemInfo {
  ArtName art;
  // Empty for an item without a shadow, whose entry then keeps a null pointer.
  std::optional<ArtName> shadow;
  std::string_view droppedName;
};

// In the order of `ItemId`.
// clang-format off
constexpr ItemInfo items[itemCount] = {
    {"happyfruit"_art,      "happyfruitshad"_art,      "happyfruit!"},
    {"musjuice"_art,        "musjuiceshad"_art,        "musjuice!"},
    {"pass"_art,            "passshad"_art,            "partopia pass!"},
    {"dorgfood"_art,        std::nullopt,              "dorgfood!"},
    {"heart"_art,           "heartshad"_art,           "heart of peace!"},
    {"fashionmagazine"_art, "fashionmagazineshad"_art, "fashion magazine!"},
    {"flashlight"_art,      "flashlightshad"_art,      "flashlight!"},
    {"emblem"_art,          "emblemshad"_art,          "royal emblem!"},
    {"calc"_art,            "calcshad"_art,            "calculator!"},
    {"wrench"_art,          "wrenchshad"_art,          "wrench!"},
    {"doc"_art,             "docshad"_art,             "secret document!"},
    {"chunk"_art,           "chunkshad"_art,           "statue piece!"},
    {"census"_art,          "censusshad"_art,          "census data!"},
    {"magnet"_art,          "magnetshad"_art,          "magnet!"},
    {"battery"_art,         "batteryshad"_art,         "battery!"},
    {"trackpiece"_art,      "trackpieceshad"_art,      "piece of track!"},
};
// clang-format on

}  // namespace

// `NoneYet` is 0 and `None` is 99, both outside the table, so the caller must pass a real item, as
// `isItem` tells.
std::string_view droppedName(ItemId item) { return items[static_cast<int>(item) - 1].droppedName; }

ItemClips::ItemClips(const Display& display) {
  for (const ItemInfo& item : items) {
    // The reference `made` holds until the next `emplace_back`, which may move the entries.
    Entry& made = entries_.emplace_back(Entry{std::make_unique<Clip>(display, item.art)});
    if (!item.shadow) continue;
    made.shadow = std::make_unique<Clip>(display, *item.shadow);
    made.shadow->alpha = itemshadowalpha;
  }
}

void ItemClips::takeOffDisplay(ItemId item) const {
  clip(item).removeFromParent();
  if (Clip* behind = shadow(item)) behind->removeFromParent();
}

}  // namespace zv

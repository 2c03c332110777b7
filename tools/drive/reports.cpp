/*
 * Turns the state of the stage, the audio and the world into JSON without changing any of it. The
 * stage is walked recursively and flattened into one array, while the sounds and the world's lists
 * are copied entry by entry.
 */
#include "drive/reports.h"

#include "platform/clip.h"
#include "shell/chalices.h"

namespace zv {
namespace {

void list(const Node& node, bool parentVisible, double parentAlpha, Json& clips) {
  const bool visible = parentVisible && node.visible;
  const double alpha = parentAlpha * std::clamp(node.alpha, 0.0, 1.0);
  const auto add = [&](const std::string& symbol, int frame, const std::string& text) {
    // The node's own origin, carried through its world matrix.
    const Point place = node.worldMatrix()(Point{});
    const Rect box = node.bounds();
    clips.push_back({{"symbol", symbol},
                     {"frame", frame},
                     {"x", place.x},
                     {"y", place.y},
                     {"visible", visible},
                     {"alpha", alpha},
                     {"box", {box.left, box.top, box.right, box.bottom}},
                     {"text", text}});
  };
  if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
    add(clip->symbol().name, clip->currentFrame(), clip->frame().words);
  } else if (const auto* field = dynamic_cast<const TextField*>(&node)) {
    add("", 1, field->text);
  }
  // Outside the branches above, so a node that is neither clip nor text gets no entry but its
  // children still do. Parents come before their children.
  for (const Node* child : node.children()) list(*child, visible, alpha, clips);
}

}  // namespace

Json reportTree(const Node& stage) {
  Json clips = Json::array();
  list(stage, true, 1, clips);
  return {{"clips", clips}};
}

Json reportSounds(const Audio& audio) {
  Json channels = Json::array();
  for (const Playhead& channel : audio.channels()) {
    channels.push_back({{"name", channel.sound->name},
                        {"position", channel.position()},
                        {"length", channel.sound->length()},
                        {"volume", channel.volume * audio.globalVolume()}});
  }
  return {{"channels", channels}};
}

std::optional<Json> reportList(const zelvane& world, std::string_view name) {
  Json entries = Json::array();
  if (name == "inventoryremember") {
    for (const DroppedItem& item : world.inventoryremember) {
      entries.push_back({{"scene", static_cast<int>(item.scene)},
                         {"itemnumber", static_cast<int>(item.itemnumber)},
                         {"objx", item.objx},
                         {"objy", item.objy},
                         {"itemname", item.itemname}});
    }
  } else if (name == "inventorypic") {
    // Goes through the same items as "inventoryremember", so the entries of both lists match by
    // position.
    for (const DroppedItem& item : world.inventoryremember) {
      entries.push_back(world.items.clip(item.itemnumber).symbol().name);
    }
  } else if (name == "inventorystore") {
    if (const Clip* carried = world.carriedClip()) entries.push_back(carried->symbol().name);
  } else if (name == "Chalice") {
    for (const std::string& land : world.Chalicename) {
      // A name without a known chalice is left out, so this list can be shorter than the world's.
      if (const ChaliceInfo* chalice = findChalice(land)) entries.push_back(chalice->art.text);
    }
  } else {
    // Tells an unknown name from a known list that happens to be empty, which gives an empty
    // array.
    return std::nullopt;
  }
  return entries;
}

}  // namespace zv

#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/audio.h"
#include "platform/node.h"
#include "shell/zelvane.h"

namespace zv {

using Json = nlohmann::ordered_json;

// Every clip and text, bottom to top. Places, visibility and alpha take the ancestors into account.
Json reportTree(const Node& stage);
// What is playing. Volumes are as heard, so all are 0 while the sound is off.
Json reportSounds(const Audio& audio);
// One of the world's lists of dropped items or of clips, a clip by its symbol. Nothing for any other name.
std::optional<Json> reportList(const zelvane& world, std::string_view name);

}  // namespace zv

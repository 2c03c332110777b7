#pragma once

#include <nlohmann/json.hpp>

#include "platform/audio.h"
#include "platform/node.h"

namespace zv {

using Json = nlohmann::ordered_json;

// Every clip and text, bottom to top. Places, visibility and alpha take the ancestors into account.
Json reportTree(const Node& stage);
// What is playing. Volumes are as heard, so all are 0 while the sound is off.
Json reportSounds(const Audio& audio);

}  // namespace zv

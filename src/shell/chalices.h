#pragma once

#include <string_view>

#include "platform/names.h"
#include "shell/world_state.h"

namespace zv {

struct ChaliceInfo {
  std::string_view name;  // as `Chalicename` holds it
  ArtName art;
  std::string_view announcement;
  int hint;  // the oracle's balloon about its land
  bool WorldState::*taken;
};

const ChaliceInfo& chaliceInfo(Land land);
const ChaliceInfo* findChalice(std::string_view name);

}  // namespace zv

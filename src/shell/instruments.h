#pragma once

#include <span>
#include <string_view>

#include "platform/names.h"
#include "shell/world_state.h"

namespace zv {

struct InstrumentInfo {
  InstrumentId id;
  ArtName icon;
  std::string_view stem;          // its sounds in bank N are stem + N and stem + "blast" + N
  std::string_view announcement;  // floats up when it is found
  bool WorldState::*owned;
};

std::span<const InstrumentInfo> allInstruments();
const InstrumentInfo& instrumentInfo(InstrumentId id);

}  // namespace zv

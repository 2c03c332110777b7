#pragma once

#include <string>

#include "platform/clip.h"
#include "shell/world_state.h"

namespace zv {

// The balance that the Partopia walk scenes show at the top of the screen: "dacos = " and the number, with
// its minus sign when the burger toss has run it below nothing. A scene writes it as it is built and after
// whatever it does to the balance.
class DacosLabel : public Clip {
 public:
  static constexpr Point place{489, 8};

  DacosLabel(const Display& display, const WorldState& world, Point at = place)
      : Clip(display, "dacotext"_art, at), world_(world) {
    refresh();
  }

  void refresh() { field("mdtext").text = "dacos = " + std::to_string(world_.dacos); }

 private:
  const WorldState& world_;
};

}  // namespace zv

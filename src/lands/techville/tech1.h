#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The entrance of Techville, where Partopia's road runs onto the circuit board. A techlord greets whoever
// comes in, and a beam pad sends him on to the street.
class tech1 : public WalkScene {
 public:
  static constexpr Point fromPartopia{80, 320};
  static constexpr Point fromStreet{680, 320};  // where the street's pad beams him
  static constexpr Point arrivals[] = {fromPartopia, fromStreet};
  static constexpr Point padPlace{720, 264};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void afterStep() override;
  void afterWalk() override;

  Clip Tech = clip("techlord"_art, {616, 392});
  Clip Tech1spc = clip("tech1spc"_art, padPlace);
  bool beam = false;
};

}  // namespace zv

#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// A scene outside with a beam pad. When he, or the item he carries, steps onto the pad in a walking frame, it
// beams him away at the end of that frame, after the scene's other exits. The pad blocks nothing: it is only
// looked at.
//
// What stands on it as he arrives must leave it first, so that an item held out at any offset, or a landing
// point moved with the art, cannot send him straight back.
class BeamScene : public WalkScene {
 protected:
  struct Beam {
    Point pad;   // where the pad lies
    SceneId to;  // and where it beams him
    Point entry;
  };

  BeamScene(zelvane& owner, Point entryPoint, Beam beam)
      : WalkScene(owner, entryPoint), Pad(clip("tech1spc"_art, beam.pad)), way_(beam) {}

  Clip Pad;

 public:
  std::vector<SceneId> leadsTo() const override;

 private:
  void afterStep() final;
  void afterWalk() final;

  Beam way_;
  bool beam = false;   // he or his item has stepped onto the pad in this frame
  bool armed = false;  // since he came, there has been a frame in which neither he nor his item was on it
};

}  // namespace zv

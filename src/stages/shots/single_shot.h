#pragma once

#include <limits>

#include "stages/shots/shot.h"

namespace zv {

// A shot of one clip, which flies until its time is over or it strikes something. Most are.
class SingleShot : public Shot {
 public:
  struct Flight {
    ArtName art;
    Point offset = {};                               // from the hero, at the launch
    int endFrame = std::numeric_limits<int>::max();  // the first frame that is not seen
  };

 protected:
  SingleShot(FiringRange& battle, const Flight& flight);

  void restart() override;
  void fly() override;
  void strike() override;

  // One frame's movement.
  virtual void move() {}
  virtual bool over() const { return frame() >= flight_.endFrame; }
  virtual Point puffOn(const Clip& /*obstacle*/) const { return tipOf(clip); }
  virtual void struck(const Clip& /*obstacle*/) {}

  int frame() const { return clip.currentFrame(); }
  void finish();

  Clip clip;
  bool spent = false;  // it has struck the gem or a blocker

 private:
  Flight flight_;
};

}  // namespace zv

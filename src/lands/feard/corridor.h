#pragma once

#include "lands/feard/light.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// One of the five dark corridors between the Feard hall and the ghost maze, where a gorg gives chase. Once he
// has gone west of the corridor's trigger, its gorg comes in at the east edge and slides west along its own
// line, through walls and all, for as long as he stays west of the trigger. He has to reach the west edge
// before it reaches him. Whoever it catches is sent back to the hall.
//
// The chase runs only on walking frames, so the menu and every balloon hold the gorg where it is.
class Corridor : public WalkScene {
 public:
  static constexpr Point fromEast{880, 320};
  static constexpr Point fromWest{80, 320};
  static constexpr Point arrivals[] = {fromEast, fromWest};

  // What each corridor has of its own.
  struct Plan {
    ArtName floor;
    ArtName walls;
    ArtName gorg;
    double gorgY;     // of the gorg's top left corner; it starts just beyond the east edge
    double trigger;   // the gorg comes once he is west of this x
    double gorgStep;  // points west on each walking frame of the chase; he walks 8
    SceneId west;
    Point westEntry = fromEast;
    SceneId east;
  };

  Corridor(zelvane& owner, Point entry, const Plan& plan);

 protected:
  // A corridor's own things, between the walls and the figure, and over the figure but under the dark.
  virtual void addBeneathFigure() {}
  virtual void addAboveFigure() {}
  // The chase, after each of his steps and before his light follows him: where the light is stopped by a
  // wall and takes him back, the gorg has had its chance at him all the same.
  void afterFigureStep() override;

 private:
  enum class Phase {
    Running,  // the gorg is still to come, or on his heels
    Caught,   // the catch balloon is due
    Telling,  // it is open
    Told,     // it is closed: one more walking frame, and back to the hall
  };

  void sceneset() final;
  void beforeWalk() override;

  const Plan plan_;
  Clip Gorg;
  Light Lightmask{display, carriedLamp(*this)};
  Phase phase_ = Phase::Running;
};

}  // namespace zv

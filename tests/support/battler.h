#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "drive/thumb.h"
#include "stages/stage.h"
#include "support/aim.h"

namespace zv {

// A threat that keeps turning toward the hero's height, and catches him only when it is right on him.
struct Seeker {
  ArtName art;
  double climb;  // points a frame
  double reach;  // from its origin to his, on either axis
};

// What a player who has met a stage before knows about its hazards.
struct Tactics {
  std::vector<ArtName> blockers;
  Point chase;                    // how fast the blocker homes in on the hero, if it does
  std::vector<ArtName> threats;   // to step out of the way of
  std::optional<ArtName> slowed;  // what shows while he walks at half speed
  double threatPace = 0;          // of threats that file along the line of fire, to shoot between them
  std::optional<Seeker> seeker;
  bool blockersWearOut = false;  // each stops one shot, so a blocked shot is not wasted
};

// How late the player sees the stage, and how far from its goal each stance may end up. He always knows where
// his own figure is, as a thumb that drives it does.
struct Eyes {
  int lagFrames = 0;
  double aimError = 0;
  std::uint64_t seed = 1;
};

// A scripted player of rhythm battles. It watches the screen and does nothing but touch it.
class Battler {
 public:
  // The current scene is a stage.
  explicit Battler(Session& session, Eyes eyes = {});

  // Plays one frame, closing the briefing if it is up. False once the end balloon has opened.
  bool playFrame();
  // Plays to the end balloon and leaves it open. True for a win.
  bool play();

 private:
  Sighting look();
  Point dodge(Point goal);

  Session& session_;
  const Stage& stage_;
  Eyes eyes_;
  Random dice_{eyes_.seed};
  Point slip_;
  std::deque<Sighting> sightings_;  // the oldest, the one acted on, first
  Tactics tactics_;
  Thumb thumb_{session_};
  Aim aim_{session_.platform().library};
  Plan plan_;
  int beats_ = 0;
  int standStill_ = 0;  // frames for which the shot in flight still follows the hero
  Point gem_;
  Point gemStep_;
  Rect gemRange_{0, 220, playArea.right, 540};
  std::map<const Clip*, Point> threatsWere_;
};

// Plays the current stage, closes its end balloon and waits for the next scene. True for a win.
bool playBattle(Session& session);

}  // namespace zv

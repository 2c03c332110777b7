#pragma once

#include <deque>

#include "shell/input.h"
#include "shell/scene.h"

namespace zv {

// The letters that hide in X's vault, the Z first. X's room stands the one that was zapped on his machine.
inline constexpr ArtName zappableLetters[] = {"_z"_art, "_l"_art, "_k"_art, "_c"_art, "_b"_art,
                                              "_s"_art, "_u"_art, "_j"_art, "_v"_art, "_f"_art};

// The xtreye test: X's machine lights a small round of a dark vault, and the player steers it to find the Z
// among nine other letters, who run from the light. A tap on the light zaps whoever is under the crosshair.
// The first letter zapped, or the light going out, sends him back to X with the result.
class xtreye : public Scene {
 public:
  static constexpr int fullPower = 360;  // frames: fifteen seconds
  static constexpr int lowPower = 120;   // frames left when the sign goes up
  static constexpr int timedOut = 100;   // the result when nobody was zapped
  static constexpr Point start{480, 320};
  static constexpr Rect crosshairRange{8, 8, 952, 632};
  static constexpr Rect letterRange{0, 0, 880, 560};
  static constexpr double fleeSpeed = 3;
  static constexpr int zapFrames = 6;

  using Scene::Scene;

  // What a watcher can see of the search.
  const Clip& crosshair() const { return dood; }
  const Clip& light() const { return Light; }
  const std::deque<Clip>& letters() const { return letterstore; }
  int powerLeft() const { return powercounter; }

 private:
  void sceneset() override;
  void updateScene() override;
  void placeLetters();
  void hitz();
  void moveCrosshair();
  void followCrosshair();
  void flee(std::size_t index);
  bool againstWallOrEdge(const Clip& letter) const;
  void showPower();
  void endTest();

  Clip Xtreyesbg = clip("xtreyesbg"_art);
  Clip Xtreyesobj = clip("xtreyesobj"_art);
  Clip XtreyesUP = clip("xtreyesUP"_art);
  Darkness Lightmask{display, "lightmask"_art};
  Clip dood = clip("crosshair"_art, start);
  Clip Greenblast = clip("greenblast"_art, start);
  Clip Light = clip("light"_art, start);
  Clip Powermeter = clip("xtreyesmeter"_art, {960, 0});
  std::deque<Clip> letterstore;  // by index; 0 is the Z
  input Input{*this, dood};

  int powercounter = fullPower;
  bool blast = false;  // the zap effect plays
  bool gotz = false;   // a tap has found a letter
};

}  // namespace zv

#pragma once

#include "platform/bitmap.h"
#include "shell/scene.h"

namespace zv {

// The mud bath, as the bath keeper's story and its replay share it. Something lies hidden in the bath under
// a layer of warm mud; the player rubs the mud away with a finger, and the vacuum that sucks it up drains its
// battery with every rubbing frame. The mud is one picture that is erased in place and tested against the
// hidden thing each frame: the thing is found once no mud is left over any part of it that can be seen.
//
// There is no walking and no input controller: the scene takes the pointer itself.
class MudRubbing : public Scene {
 public:
  static constexpr int fullCharge = 250;  // 125 rubs
  static constexpr int rubCost = 2;
  static constexpr int cell = 8;       // the pointer is read on this grid
  static constexpr double reach = 24;  // a rub takes a square of twice this round the pointer's cell
  static constexpr Point gaugePlace{480, 0};
  // Mud hides the thing in a cell of the grid only where the thing fills this many of its points. Fewer is
  // the soft edge of its outline, which under the mud looks like mud beside it; so a thing is found once it
  // shows whole, with no mud left on a part of it that can be seen.
  static constexpr int seenInACell = 6;

  // The square that a rub with the pointer at `pointer` takes away, before it is cut to the mud.
  static Rect rubbedSquare(Point pointer);

  int charge() const { return gametime; }
  const Bitmap& mud() const { return Mudlayer; }
  // What lies under the mud now.
  virtual const Clip& hiddenThing() const = 0;

 protected:
  using Scene::Scene;

  // The bath from the bottom up: a plain copy of the mud under all, the bath, the hidden thing, the mud over
  // it and, once the scene has added its own buttons, the gauge (`addGauge`). The vacuum starts silent.
  void setBath(Node& thing);
  void addGauge();

  // The scene lets the finger rub: no balloon is up and the game runs.
  virtual bool rubbing() const = 0;
  // In the story every press during play rubs on the next frame, even one without a move; in the replay only
  // a finger that moves does. The tap that closes a balloon never rubs.
  virtual bool pressRubs() const { return false; }

  // Steps of every playing frame: the vacuum is heard while a stroke has begun, a due rub takes its square
  // and its charge, the gauge follows. True when the thing is found.
  bool rubFrame(const Node& thing);
  bool uncovered(const Node& thing) const;

  // The stroke goes on, but the vacuum falls silent until the next one.
  void hushVacuum();
  void stopVacuum() { vacsound.stop(); }
  void refill() { Mudlayer.restore(); }
  void showCharge();
  Bitmap& mudLayer() { return Mudlayer; }

  int gametime = fullCharge;

 private:
  void stroke(Point point);
  void onMove(Point) override;
  void onRelease(Point) override;

  Clip Mudcopy = clip("mudobj"_art);
  Clip Mudbg = clip("mudbg"_art);
  Bitmap Mudlayer{display, "mudobj"_art};
  Clip Mudbat = clip("mudbat"_art, gaugePlace);
  Channel vacsound;
  bool held = false;      // a rub is due on the coming frame
  bool vacon = false;     // the vacuum is to be heard
  bool tracking = false;  // a stroke is under way, so moves rub
};

}  // namespace zv

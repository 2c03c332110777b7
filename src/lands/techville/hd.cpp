#include "lands/techville/hd.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv {
namespace {

constexpr BalloonId firstIntro = 311_balloon;
constexpr BalloonId laterIntro = 313_balloon;
constexpr double coverFade = 0.05;

// Frames of a rod by its height: it is seen a little from above, so higher up it shows less of its top.
int rodFrame(double y) {
  if (y >= 446) return 1;
  if (y >= 374) return 2;
  return 3;
}

}  // namespace

void hd::sceneset() {
  add(Pointdood);
  add(Hdbg);
  add(Hdshade);
  add(Hdscreen);
  Hdscreen.gotoAndStop(screenOff);
  add(Hdexit);
  for (Clip* rod : {&Hdrb, &Hdrr, &Hdry}) {
    add(*rod);
    rod->gotoAndStop(1);
  }
  add(Sd);
  balloons.say(world.wonhd ? laterIntro : firstIntro, [this] { stopscene = false; });
}

void hd::onPress(Point point) {
  if (playing()) {
    Pointdood.moveTo(point);
    for (int which = Red; which <= Yellow; ++which) {
      Clip& held = *rods_[which];
      if (!touching(Pointdood, held)) continue;
      play("hdclick"_sound);
      grab = Point{std::trunc(point.x - held.x), std::trunc(point.y - held.y)};
      add(held);  // to the top
      clickedon = which;
      donescan = true;
      seatedIn_[which] = 0;
      break;
    }
    if (!donescan && powerSwitch.contains(Pointdood.position())) toggleComputer();
  }
  // The shade and the exit see the marker where it stands, which before play is where the last press left it.
  if (touching(Pointdood, Hdshade)) {
    play("hdwindow"_sound);
    if (shadeup) found1 = true;
    shadeup = !shadeup;
  }
  if (touching(Pointdood, Hdexit)) leaving = true;
}

void hd::onMove(Point point) {
  if (clickedon) rods_[*clickedon]->moveTo(point - grab);
}

// Every rod is tested, not only the one let go: one falling through a free slot at that moment is seated too.
void hd::onRelease(Point) {
  clickedon.reset();
  if (!std::exchange(donescan, false)) return;
  for (int which = Red; which <= Yellow; ++which) {
    Clip& rod = *rods_[which];
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
      const bool taken = std::ranges::find(seatedIn_, slot + 1) != seatedIn_.end();
      if (taken || !slots[slot].box.contains(rod.position())) continue;
      rod.moveTo(slots[slot].seat);
      play("hdsnap"_sound);
      seatedIn_[which] = slot + 1;
      break;
    }
  }
}

void hd::toggleComputer() {
  computer = !computer;
  if (computer) {
    found2 = true;
    Hum = playWhileHere("hdtv"_sound, loopForever);
  } else {
    Hum.stop();
  }
}

void hd::updateScene() {
  if (!stopscene && sdon) {
    Sd.alpha -= coverFade;
    if (Sd.alpha <= 0) {
      Sd.removeFromParent();
      sdon = false;
    }
  }
  if (playing()) {
    if (!computer) {
      Hdscreen.gotoAndStop(screenOff);
    } else if (Hdscreen.currentFrame() == screenOff || Hdscreen.currentFrame() >= screenPast) {
      Hdscreen.gotoAndPlay(screenFirst);
    }
    for (int which = Red; which <= Yellow; ++which) moveRod(static_cast<Rod>(which));
    updateHologram();
    if (!shadeup && Hdshade.y < shadeDown) Hdshade.y += shadeStep;
    if (shadeup && Hdshade.y > shadeUp) Hdshade.y -= shadeStep;
  }
  if (found1 && found2 && found3 && !world.wonhd) {
    world.wonhd = true;
    world.completeQuest(QuestId::SolveHdRoom);
  }
  if (leaving) leave();
}

// A rod that lies free falls faster each frame until it reaches the floor, and stays where that step put it.
// A rod's first fall starts slow; once it has landed, its next fall starts from rest.
void hd::moveRod(Rod which) {
  Clip& rod = *rods_[which];
  rod.gotoAndStop(rodFrame(rod.y));
  if (rod.y >= floorY || seatedIn_[which] != 0 || clickedon == which) return;
  double& speed = fallspeed_[which];
  rod.y += speed;
  speed += 2;
  if (rod.y >= floorY) speed = 0;
}

void hd::updateHologram() {
  const bool right = seatedIn_[Red] == 1 && seatedIn_[Blue] == 2 && seatedIn_[Yellow] == 3;
  if (holoon && !right) {
    Hdholo.removeFromParent();
    HoloHum.stop();
    holoon = false;
  } else if (!holoon && right) {
    add(Hdholo);
    Hdholo.gotoAndPlay(1);
    holoon = true;
    found3 = true;
    HoloHum = playWhileHere("holosound"_sound, loopForever);
  }
}

void hd::leave() {
  Hum.stop();
  HoloHum.stop();
  leaveTo(SceneId::Tech5, entry);
}

}  // namespace zv

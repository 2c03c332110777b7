#include "lands/glyphmoor/xtreye.h"

#include <cmath>

namespace zv {
namespace {

constexpr double lightAlpha = 0.2;
constexpr Rect placing{0, 0, 800, 540};  // where a letter may first be put, by its origin
constexpr Point lowPowerPlace{0, 32};

}  // namespace

void xtreye::sceneset() {
  add(Xtreyesbg);
  add(Xtreyesobj);
  add(XtreyesUP);
  add(Lightmask);
  add(dood);
  Greenblast.gotoAndStop(1);
  Greenblast.visible = false;
  add(Greenblast);
  Light.alpha = lightAlpha;
  add(Light);
  add(Powermeter);
  showPower();
  followCrosshair();
  placeLetters();
  whenPressed(Light, [this] { hitz(); });
  Input.inputstart();
}

// From the last to the Z, each just above the floor, wherever it is neither in a wall nor in the light.
void xtreye::placeLetters() {
  for (const ArtName name : zappableLetters) letterstore.emplace_back(display, name);
  for (std::size_t index = letterstore.size(); index-- > 0;) {
    Clip& letter = letterstore[index];
    do {
      letter.moveTo({placing.left + random.uniform() * placing.width(),
                     placing.top + random.uniform() * placing.height()});
      addAbove(letter, Xtreyesbg);
    } while (touching(letter, Xtreyesobj) || touching(letter, Light));
    letter.gotoAndPlay(1 + static_cast<int>(index) * 3);
  }
}

// The letter found is the lowest under the crosshair, so the Z wins over any other.
void xtreye::hitz() {
  Greenblast.moveTo(dood.position());
  if (!blast) {
    Greenblast.visible = true;
    Greenblast.gotoAndPlay(1);
    play("xtreyeszap"_sound);
    blast = true;
  }
  for (std::size_t index = letterstore.size(); index-- > 0;) {
    if (!dood.boxMeets(letterstore[index])) continue;
    gotz = true;
    world.xtreyegot = static_cast<int>(index);
    if (index == 0) world.wonxtreye = true;
  }
}

void xtreye::updateScene() {
  if (--powercounter == lowPower) {
    show("powerlow"_art, lowPowerPlace);
    play("lamplow"_sound);
  }
  showPower();
  moveCrosshair();
  followCrosshair();
  if (blast) {
    Greenblast.moveTo(dood.position());
    if (Greenblast.currentFrame() == zapFrames) {
      Greenblast.gotoAndStop(zapFrames);
      Greenblast.visible = false;
      blast = false;
    }
  }
  for (std::size_t index = letterstore.size(); index-- > 0;) flee(index);

  if (powercounter <= 0) {
    world.xtreyegot = timedOut;
    return endTest();
  }
  if (gotz && Greenblast.currentFrame() == zapFrames) endTest();
}

// Both ways at once; a step that would take it off the field is not taken at all.
void xtreye::moveCrosshair() {
  Input.moveit();
  const Point from = dood.position();
  dood.moveBy(Input.step());
  const Point at = dood.position();
  if (at.x < crosshairRange.left || at.x > crosshairRange.right || at.y < crosshairRange.top ||
      at.y > crosshairRange.bottom)
    dood.moveTo(from);
}

void xtreye::followCrosshair() {
  Light.moveTo(dood.position());
  Lightmask.moveTo(dood.position());
}

// A letter in the light runs from the crosshair, one axis at a time, and gives way to every lower letter.
void xtreye::flee(std::size_t index) {
  Clip& letter = letterstore[index];
  if (!Light.boxMeets(letter)) return;
  const Point from = letter.position();
  letter.x += letter.x > dood.x ? fleeSpeed : -fleeSpeed;
  if (againstWallOrEdge(letter)) letter.x = from.x;
  letter.y += letter.y > dood.y ? fleeSpeed : -fleeSpeed;
  if (againstWallOrEdge(letter)) letter.y = from.y;
  for (std::size_t lower = 0; lower < index; ++lower) {
    if (letter.boxMeets(letterstore[lower])) return letter.moveTo(from);
  }
}

bool xtreye::againstWallOrEdge(const Clip& letter) const {
  const Point at = letter.position();
  return touching(letter, Xtreyesobj) || at.x < letterRange.left || at.x > letterRange.right ||
         at.y < letterRange.top || at.y > letterRange.bottom;
}

// The meter drains from its last frame to its first.
void xtreye::showPower() {
  const int frames = Powermeter.totalFrames();
  const int frame = static_cast<int>(std::ceil(static_cast<double>(powercounter) * frames / fullPower));
  Powermeter.gotoAndStop(std::max(1, frame));
}

void xtreye::endTest() {
  Input.inputstop();
  world.fromxgame = true;
  leaveTo(SceneId::Xframe, entry);
}

}  // namespace zv

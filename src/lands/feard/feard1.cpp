#include "lands/feard/feard1.h"

namespace zv {

void feard1::sceneset() {
  world.addOracleHint(Land::Feard);
  show("feard1bg"_art);
  show("feard1floor"_art);
  show("feard1rug"_art, {560, 420});
  addWalls("feard1obj"_art);
  addStairs();
  addCharacter(Feard, {{.balloon = 234_balloon}});
  Feard1.gotoAndPlay(13);
  addCharacter(Feard1, {{.balloon = 229_balloon}});
  world.setCarryOffset(flashlightHeld);
  Input.allowsDrop = false;  // the light never leaves his hand down here
  dood.scaleX = -1;          // whichever way he comes in, he holds the light out before him into the hall
  addPlayer(Facing::Right);
  Lightmask.cover(*this);
  addExit({.zone = leftEdge(-farOut, farOut), .to = SceneId::Feard2, .entry = {880, 320}, .before = [this] {
             world.fromstairs = true;
           }});
}

// The stair up to the cellar stops him, and takes him up while he holds the light; the flashlight in his hand
// may pass over it.
void feard1::addStairs() {
  const auto goUp = [this](Contact touch) {
    if (touch.byItem || world.inventory != ItemId::Flashlight) return;
    world.fromstairs = true;
    leaveTo(SceneId::HapHouse3, {528, 328});
  };
  addBlocker(Feard1spc, {.onContact = goUp, .stopsItem = false});
}

}  // namespace zv

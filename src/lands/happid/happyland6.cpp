#include "lands/happid/happyland6.h"

#include "lands/happid/happid.h"

namespace zv {
namespace {

constexpr double dockedX = -72;
constexpr Point carriedAshore{16, -24};

}  // namespace

void happyland6::sceneset() {
  const bool byBoat = world.scene == SceneId::Happyland6ByBoat;
  items.twin = byBoat ? SceneId::Happyland6 : SceneId::Happyland6ByBoat;

  show("happy6bg"_art);
  addWalls("happy6obj"_art);
  addWalls("happy6spc"_art, {0, 200});
  if (!world.hapgateup) {
    Happ1gate.stop();
    addBlocker(Happ1gate, {.when = [this] { return !world.hapgateup; }});
  }
  addVillagers();
  add(Boat);
  addForeground("happy6UP"_art);
  show("happy6sails"_art, {660, 348});
  setDig({.spot = {856, 576}, .landing = {872, 592}, .push = Direction::Left});
  addExits();

  if (!byBoat) {
    Boat.x = dockedX;
    return;
  }
  hidePlayer();
  if (!world.hapgateup) world.completeQuest(QuestId::ReachVillage);
}

// Each is touched by the feet, so the player goes between their shadows and themselves.
void happyland6::addVillagers() {
  const bool gateWasOpen = world.hapgateup;
  const auto unlockGate = [this] {
    Qmark.removeFromParent();
    world.hapgateup = true;
  };
  addCharacter(
      show("happidshadow"_art, {632, 584}),
      {
          gateWasOpen ? Talk{.balloon = 44_balloon}
                      : Talk{.balloon = 17_balloon, .then = unlockGate, .afterClose = [this] { openGate(); }},
      });
  addCharacter(show("happidshadow"_art, {216, 136}),
               {{.balloon = world.wonhapsong ? 385_balloon : 18_balloon}});
  addCharacter(show("happidshadow"_art, {560, 232}),
               {{.balloon = world.foundharry ? 20_balloon : 19_balloon}});

  if (world.scene == SceneId::Happyland6ByBoat) {
    waitOnBoat();
  } else {
    addPlayer();
  }
  make<Happid>(display, Point{632, 574}, "happidcap"_art, 1);
  make<Happid>(display, Point{216, 128}, "happidsouwester"_art, 6);
  make<Happid>(display, Point{560, 224}, "happidbow"_art, 10);
  if (!gateWasOpen) add(Qmark);
}

// What lies on the quay is put aside only when he lands, and for this visit only, so the items are laid
// where they were left, and nothing is moved off him yet.
void happyland6::waitOnBoat() {
  add(items.layer);
  items.restore();
  Input.inputstart();
}

void happyland6::openGate() {
  Happ1gate.play();
  play("gclose"_sound);
}

void happyland6::addExits() {
  constexpr Point indoors{400, 552};
  addExit({.zone = doorLine(328, 408, 272), .to = SceneId::HapHouse1, .entry = indoors});
  addExit({.zone = doorLine(400, 480, 552), .to = SceneId::HapHouse2, .entry = indoors});
  addExit({.zone = doorLine(776, 856, 272), .to = SceneId::HapHouse3, .entry = indoors, .before = [this] {
             world.fromstairs = false;
           }});
  addExit({.zone = rightEdge(416, 576), .to = SceneId::Castle, .entry = {80, 120}});
}

// The boat drifts in, and the player steps ashore as it touches the quay.
void happyland6::beforeWalk() {
  if (Boat.x >= dockedX || ++Boat.x < dockedX) return;
  if (world.carrying()) world.setCarryOffset(carriedAshore);
  showPlayer();
  items.standAside(dood);
}

// The opened gate slides off the screen.
void happyland6::afterStep() {
  if (!world.hapgateup || !Happ1gate.parent() || balloons.open()) return;
  if (Happ1gate.x >= playArea.right) return Happ1gate.removeFromParent();
  Happ1gate.x += 2;
}

}  // namespace zv

#include "lands/techville/elevator.h"

#include <algorithm>

namespace zv {
namespace {

constexpr int locked = 4;
constexpr int ridePlays = 4;  // of `emove`
constexpr int doorLoop = 999;

constexpr ArtName buttonArt[] = {"eb1"_art,  "eb2"_art,  "eb3"_art,  "eb4"_art,  "eb5"_art,  "eb6"_art,
                                 "eb7"_art,  "eb8"_art,  "eb9"_art,  "eb10"_art, "eb11"_art, "eb12"_art,
                                 "eb13"_art, "eb14"_art, "eb15"_art, "eb16"_art};

constexpr SceneId floors[] = {SceneId::Tech4, SceneId::Tech5, SceneId::Tech6, SceneId::Tech7, SceneId::Tech8};

// The peeking lord of the lobby: when he slides in and out, counted down from his timer.
constexpr double peekIn = -96;  // he slides in while he is no further than this
constexpr int stayUntil = -50;
constexpr int leaveFrom = -75;
constexpr int peekPause = 300;

}  // namespace

elevator::elevator(zelvane& owner, Point entryPoint) : Scene(owner, entryPoint) {
  for (int n = 1; n <= buttons; ++n) Buttons.emplace_back(display, buttonArt[n - 1], buttonPlace(n));
}

void elevator::sceneset() {
  if (const auto stored = world.SAVEGAME.get<std::vector<int>>("elevatorstore")) {
    estore = *stored;
  } else {
    world.keep("elevatorstore", estore);
  }
  Microshadow.visible = false;
  add(Microshadow);
  add(Elevatorbg1);
  Elevatorbg1.gotoAndStop(world.fromfloor);
  add(Elevatortech);
  add(Elevatordoor);
  add(Elevatorbg2);
  for (Clip& button : Buttons) {
    button.gotoAndStop(1);
    add(button);
  }
  Elobby.gotoAndStop(1);
  add(Elobby);
}

Channel elevator::sound(SoundName name, int times) {
  return clicksound = world.platform.audio.play(name, {.times = times});
}

void elevator::onPress(Point point) {
  if (presscount >= 3 || doorclose) return;
  Microshadow.moveTo(point);
  for (int n = 1; n <= buttons; ++n) {
    Clip& button = Buttons[n - 1];
    if (!Microshadow.boxMeets(button) || button.currentFrame() != 1) continue;
    sound("ebclick"_sound);
    button.gotoAndStop(2);
    floorinput.push_back(std::to_string(n));
    ++presscount;
  }
  if (Microshadow.boxMeets(Elevatorbg1)) goout = true;
  if (Microshadow.boxMeets(Elobby)) {
    if (world.fromfloor != 1) {
      sound("ebclick"_sound);
      Elobby.gotoAndStop(2);
      doorclose = true;
      wingame = 1;
    } else {
      refuse();
    }
  }
}

void elevator::updateScene() {
  moveDoor();
  if (world.fromfloor == 1) peek();
  if (presscount == 3) testCode();
  if (moved) {
    if (wingame == castle) return arrive(0, castleArrival);
    return arrive(wingame, floorArrival);
  }
  if (goout) arrive(world.fromfloor, floorArrival);
}

// The door slides shut over the open doorway; once it meets the far side the cabin moves, and the bell
// rings when it stops.
void elevator::moveDoor() {
  if (!doorclose || Elevatordoor.x < 0) return;
  if (!std::exchange(edoorplay, true)) sound("edoorclose"_sound, doorLoop);
  Elevatordoor.x -= doorStep;
  if (Elevatordoor.x != 0 || std::exchange(esound, true)) return;
  clicksound.stop();
  hold(sound("emove"_sound, ridePlays).onEnd([this] {
    hold(sound("ebell"_sound).onEnd([this] { moved = true; }));
  }));
}

void elevator::peek() {
  --etime;
  if (etime > 0) return;
  if (Elevatortech.x <= peekIn && etime > stayUntil) Elevatortech.x += doorStep;
  if (etime <= leaveFrom) Elevatortech.x -= doorStep;
  if (Elevatortech.x == techPlace.x) etime = peekPause;
}

bool elevator::accepts(const Code& code) const {
  if (code.target == castle) return true;
  if (code.target == world.fromfloor) return false;
  return code.target != 5 || world.wonhd;
}

void elevator::testCode() {
  const auto matches = [this](const Code& code) {
    return std::ranges::equal(code.presses, floorinput,
                              [](int n, const std::string& label) { return std::to_string(n) == label; });
  };
  const auto found = std::ranges::find_if(codes, matches);
  if (found == std::ranges::end(codes) || !accepts(*found)) return refuse();
  if (found->target == castle) announce("CASTLE WARP!");
  ride(found->target);
}

void elevator::ride(int to) {
  presscount = locked;
  doorclose = true;
  wingame = to;
  record(to);
}

// Each target reached by code is kept once, for good: a new game keeps it too.
void elevator::record(int reached) {
  if (std::ranges::find(estore, reached) != estore.end()) return;
  estore.push_back(reached);
  world.keep("elevatorstore", estore);
}

// One buzz, the presses dropped at once, and the panel dark and ready again when the buzz ends.
void elevator::refuse() {
  presscount = locked;
  floorinput.clear();
  hold(sound("ebwrong"_sound).onEnd([this] {
    presscount = 0;
    for (Clip& button : Buttons) button.gotoAndStop(1);
  }));
}

// Every floor, and the castle that the warp leads to.
std::vector<SceneId> elevator::leadsTo() const {
  std::vector<SceneId> scenes(std::begin(floors), std::end(floors));
  scenes.push_back(SceneId::Castle);
  for (const SceneId id : Scene::leadsTo()) scenes.push_back(id);
  return scenes;
}

void elevator::arrive(int floor, Point at) {
  goout = moved = false;
  leaveTo(floor == 0 ? SceneId::Castle : floors[floor - 1], at);
}

}  // namespace zv

/*
 * Leads the player through a first room by a chain of info balloons, each opening the next when it
 * is done: welcome, dorg, control choice, walking lesson. After that his own actions drive it:
 * picking up the food, feeding the dorg, reaching the door. world.tutorial marks the feeding as
 * done; it opens the exit and keeps the welcome from being repeated.
 */
#include "story/houseint.h"

namespace zv {
namespace {

constexpr InfoId welcome = 3_info;
constexpr InfoId meetTheDorg = 5_info;
constexpr InfoId controlChoice = 10_info;
constexpr InfoId touchLesson = 22_info;
constexpr InfoId padLesson = 23_info;
constexpr InfoId carryLesson = 9_info;
constexpr InfoId stillHungry = 12_info;
constexpr InfoId farewell = 21_info;

constexpr Rect doorway = below(512);

}  // namespace

void houseint::sceneset() {
  world.addQuest(QuestId::MusicTest);

  show("houseintbg"_art);
  Dorg.stop();
  addCharacter(Dorg, {{.balloon = 68_balloon, .takes = ItemId::DorgFood, .then = [this] { feedDorg(); }}});
  addWalls("houseintobj"_art);
  addWalls("houseintspc"_art, {80, 0});
  show("houseintlife"_art);
  addPlayer();
  items.lay(ItemId::DorgFood, {704, 368}, "dorgfood!");
  // Until the dorg is fed the gate answers with stillHungry. The last condition keeps the exit out
  // of use while a balloon is open.
  addExit({.zone = doorway,
           .to = SceneId::Home,
           .entry = {120, 240},
           .gate = Gate{.open = [this] { return world.tutorial; }, .refusal = stillHungry},
           .when = [this] { return !balloons.open(); }});

  hold(touched.subscribe([this](Point press) { chooseControls(press); }));
  if (!world.tutorial) balloons.inform(welcome, [this] { introduceDorg(); });
}

void houseint::introduceDorg() {
  add(Arrow);
  balloons.inform(meetTheDorg, [this] { askForControls(); });
}

void houseint::askForControls() {
  const auto teachWalking = [this] { balloons.inform(world.dpadcontrol ? padLesson : touchLesson); };
  balloons.inform(controlChoice, teachWalking).PB.visible = false;
  // Walking stops here and only chooseControls starts it again, so a press outside both answers
  // leaves him standing.
  inputselect = true;
  Input.inputstop();
}

void houseint::chooseControls(Point press) {
  // The two answers meet at y 328, and as edges are excluded, a press exactly there picks neither.
  const bool pad = padChoice.strictlyContains(press);
  if (!inputselect || !(pad || touchChoice.strictlyContains(press))) return;
  inputselect = false;
  // The setting comes before the question closes, because teachWalking picks its lesson from
  // world.dpadcontrol when it runs.
  world.setPadControl(pad);
  balloons.closeInfo();
  play("buttonclick"_sound);
  Input.inputstart();
}

void houseint::pickedUp(ItemId, const std::string&) {
  balloons.inform(carryLesson, [this] { world.firstdrop = false; });
  point({{488, 280}, -90});  // up, at the dorg
}

void houseint::feedDorg() {
  play("ordereat"_sound, 2);
  // Only notes the meal; beforeWalk does the rest.
  fed = true;
}

// On the frame after the feeding, while his balloon may still be open, the door is opened and pointed out.
void houseint::beforeWalk() {
  // Setting world.tutorial below makes this run once, and an open info balloon puts it off.
  if (!fed || world.tutorial || balloons.Info) return;
  world.tutorial = true;
  point({{416, 576}, 90});  // down, out of the door
}

// The farewell holds the exit shut for as long as it is open.
void houseint::afterStep() {
  if (!world.tutorial || saidFarewell || !doorway.strictlyContains(dood.position())) return;
  saidFarewell = true;
  balloons.inform(farewell);
}

void houseint::point(Pointing pointing) {
  Arrow.moveTo(pointing.place);
  Arrow.rotation = pointing.rotation;
}

}  // namespace zv

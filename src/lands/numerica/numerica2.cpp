#include "lands/numerica/numerica2.h"

#include <utility>

namespace zv {
namespace {

constexpr BalloonId eightRemarks = 263_balloon;
constexpr BalloonId zeroAsksForCalculator = 264_balloon;
constexpr BalloonId zeroTakesCalculator = 265_balloon;
constexpr BalloonId outOfAir = 267_balloon;
constexpr BalloonId firstVatFixed = 268_balloon;
constexpr BalloonId secondVatFixed = 269_balloon;
constexpr BalloonId allVatsFixed = 270_balloon;
constexpr BalloonId zeroSendsToFirstVat = 280_balloon;
constexpr BalloonId zeroThanks = 281_balloon;

// At the left edge of each door's zone, at mid-height, pointing into it.
constexpr Pointing doorArrows[] = {{{176, 512}}, {{688, 440}}, {{408, 120}}};
constexpr Pointing celloArrow{{552, 408}, 180};

}  // namespace

numerica2::Phase numerica2::phase() const {
  if (world.vat3fix) return Phase::Fixed;
  if (world.vat2fix) return Phase::Door3;
  if (world.vat1fix) return Phase::Door2;
  if (world.gavecalc) return Phase::Door1;
  return Phase::Closed;
}

void numerica2::sceneset() {
  show("numerica2bg"_art);
  Walls = &addWalls("numerica2obj"_art);
  const Phase now = phase();
  Walls->gotoAndStop(now == Phase::Fixed ? static_cast<int>(Phase::Closed) : static_cast<int>(now));
  if (now >= Phase::Door1 && now <= Phase::Door3) addArrow(doorArrows[static_cast<int>(now) - 2]);
  addPlayer();

  Eight.gotoAndPlay(1);
  addCharacter(Eight, {{.balloon = eightRemarks}});
  addZero();
  layCello();

  addForeground("numerica2up"_art);
  if (!world.vat3fix) add(Qmark);
  showBrokenVats();
  greetReturn();

  setDig({.spot = {864, 256}, .landing = {880, 264}, .push = Direction::Left});
  addExit({.zone = rightEdge(208, 368), .to = SceneId::Numerica1, .entry = {80, 320}});
  addExit({.zone = leftEdge(208, 368), .to = SceneId::Numerica3, .entry = {880, 320}});
  addDoors();
}

void numerica2::addZero() {
  const auto asks = [this] {
    world.addQuest(QuestId::BringCalculator);
    Qmark.visible = false;
  };
  Zero.gotoAndPlay(1);
  const auto wantsIt = [this] { return !world.gavecalc; };
  const auto asksForIt = [this] { return !world.gavecalc && world.inventory != ItemId::Calculator; };
  addBlocker(Zero, {.talks = {{.balloon = zeroTakesCalculator,
                               .when = wantsIt,
                               .takes = ItemId::Calculator,
                               .then = [this] { takeCalculator(); }},
                              {.balloon = zeroAsksForCalculator, .when = asksForIt, .then = asks},
                              {.balloon = zeroThanks, .when = [this] { return world.vat3fix; }}},
                    .onContact = [this](Contact contact) {
                      if (!contact.byItem) remindOfTheVats();
                    }});
}

// While a vat waits to be fixed he says which, at every touch of the player; what he carries only bumps.
void numerica2::remindOfTheVats() {
  if (balloons.open()) return;
  const Phase now = phase();
  if (now == Phase::Door1) balloons.say(zeroSendsToFirstVat);
  if (now == Phase::Door2) balloons.say(firstVatFixed);
  if (now == Phase::Door3) balloons.say(secondVatFixed);
  if (balloons.open()) Qmark.visible = false;
}

// The first door opens at once.
void numerica2::takeCalculator() {
  Walls->gotoAndStop(static_cast<int>(Phase::Door1));
  world.gavecalc = true;
  Qmark.visible = false;
  world.completeQuest(QuestId::BringCalculator);
  world.addQuest(QuestId::FixVats);
  addArrow(doorArrows[0]);
}

void numerica2::layCello() {
  if (world.hascello || !world.vat3fix) return;
  std::optional<Pointing> arrow;
  if (!world.droppedcello) {
    world.droppedcello = true;
    arrow = celloArrow;
    world.completeQuest(QuestId::FixVats);
  }
  offerInstrument(InstrumentId::Cello, {.place = celloPlace, .arrow = arrow});
}

// Each vat that is not fixed yet sputters above its door.
void numerica2::showBrokenVats() {
  if (!world.vat1fix) show("vats1"_art, {192, 376}).gotoAndPlay(1);
  if (!world.vat2fix) show("vats2"_art, {696, 304}).gotoAndPlay(5);
  if (!world.vat3fix) show("vats3"_art, {416, -16}).gotoAndPlay(10);
}

// A vat leaves word of how it went. Only a fix or the air running out has anything to say.
void numerica2::greetReturn() {
  if (std::exchange(world.outofair, false)) balloons.say(outOfAir);
  if (!std::exchange(world.fromvat, false)) return;
  const Phase now = phase();
  if (now == Phase::Door2) balloons.say(firstVatFixed);
  if (now == Phase::Door3) balloons.say(secondVatFixed);
  if (now == Phase::Fixed) balloons.say(allVatsFixed);
}

// The walls shut every door but the one to enter, so only that one's zone can be reached.
void numerica2::addDoors() {
  constexpr Point belowHim{0, 16};
  const auto opens = [this](Phase door) { return [this, door] { return phase() == door; }; };
  addExit({.zone = door1, .to = SceneId::Vat1, .when = opens(Phase::Door1), .entryFromHere = belowHim});
  addExit({.zone = door3, .to = SceneId::Vat3, .when = opens(Phase::Door3), .entryFromHere = belowHim});
  addExit({.zone = door2, .to = SceneId::Vat2, .when = opens(Phase::Door2), .entryFromHere = belowHim});
}

}  // namespace zv

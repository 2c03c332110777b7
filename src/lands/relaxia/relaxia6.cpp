#include "lands/relaxia/relaxia6.h"

namespace zv {
namespace {

constexpr BalloonId firstOffer = 352_balloon;
constexpr BalloonId retryOffer = 353_balloon;  // after a lost battle, with a tip about the band
constexpr BalloonId contentAfterwards = 354_balloon;
constexpr BalloonId attendantBefore = 355_balloon;
constexpr BalloonId attendantAfterwards = 356_balloon;
constexpr BalloonId battleBalloon = 371_balloon;  // what the stage asks of him
constexpr BalloonId batteryLaid = 431_balloon;

constexpr Point markOverSupreme{472, 400};
constexpr Pointing atTheBattery{{544, 280}, 180};

}  // namespace

void relaxia6::sceneset() {
  show("relaxia6bg"_art);
  // Steam curls up off the pool, round the dais and behind the Supreme Relaxian.
  for (const Point curl :
       {Point{240, 500}, Point{716, 492}, Point{300, 588}, Point{652, 592}, Point{780, 556}})
    show("relaxiasteam"_art, curl).gotoAndPlay(1 + static_cast<int>(curl.x) % 36);
  show("relaxiabubbles"_art, {206, 548});
  show("relaxiabubbles"_art, {752, 520}).gotoAndPlay(24);
  // Two of his ducks, off duty.
  show("r6duck"_art, {250, 560});
  show("r6duck"_art, {724, 600}).gotoAndPlay(20);
  // Once the song is won the band's notes drift up off the pool with the steam.
  if (world.wonrelaxsong) {
    for (const Point rise : {Point{260, 470}, Point{700, 470}, Point{356, 600}, Point{610, 604}})
      show("r6note"_art, rise).gotoAndPlay(1 + static_cast<int>(rise.x) % 48);
  }
  addAttendant();
  addSupreme();
  addWalls("relaxia6obj"_art);
  // Lanterns hang from the cloud banks, each swaying in its own time.
  for (const Point hook : {Point{130, 16}, Point{280, 20}, Point{680, 20}, Point{830, 16}})
    show("r6lantern"_art, hook).gotoAndPlay(1 + static_cast<int>(hook.x) % 48);
  addPlayer();
  addPuffs();
  if (world.wonrelaxsong && !world.droppedbattery) layBattery();
  if (!world.wonrelaxsong) show("nmark"_art, markOverSupreme);
  add(items.shadows);

  setDig({.spot = {448, 32}, .landing = {472, 48}, .push = Direction::Down});
  addExit({.zone = topEdge(400, 560), .to = SceneId::Relaxia2, .entry = {720, 560}});
}

void relaxia6::addAttendant() {
  addCharacter(Relaxian, {
                             {.balloon = attendantBefore, .when = [this] { return !world.wonrelaxsong; }},
                             {.balloon = attendantAfterwards, .when = [this] { return world.wonrelaxsong; }},
                         });
}

// The hall is already silent before the win, so the offer needs no hush of its own.
void relaxia6::addSupreme() {
  const auto won = [this] { return world.wonrelaxsong; };
  const auto offerBattle = [this] { offerSong(SongId::Relaxia, battleBalloon); };
  addCharacter(Supreme, {
                            {.balloon = retryOffer,
                             .when = [this, won] { return !won() && world.relaxtries > 0; },
                             .then = offerBattle},
                            {.balloon = firstOffer,
                             .when = [this, won] { return !won() && world.relaxtries == 0; },
                             .then =
                                 [this, offerBattle] {
                                   world.addQuest(QuestId::RelaxiaSong);
                                   offerBattle();
                                 }},
                            {.balloon = contentAfterwards, .when = won},
                        });
}

// Once a game, on the first visit after the song is won; later visits find it wherever it was left.
void relaxia6::layBattery() {
  world.droppedbattery = true;
  layReward(ItemId::Battery, batteryPlace, "battery!", atTheBattery);
  balloons.say(batteryLaid);
  world.completeQuest(QuestId::RelaxiaSong);
}

}  // namespace zv

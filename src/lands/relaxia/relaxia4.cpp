/*
 * Sets up the record Relaxian's cloud from flags kept in `world`, which carry the quest between
 * visits. Talking to him leads to the Record scene once his balloon closes. A win there sets
 * `wonrecord`, and the next `sceneset` here lays out the trombone and completes the quest.
 */
#include "lands/relaxia/relaxia4.h"

namespace zv {
namespace {

constexpr BalloonId neighbourListens = 341_balloon;
constexpr BalloonId asksForCleaning = 342_balloon;
constexpr BalloonId asksAgain = 343_balloon;
constexpr BalloonId tromboneWaits = 344_balloon;
constexpr BalloonId thanksAgain = 345_balloon;

constexpr Pointing tromboneArrow{{880, 160}, 180};

}  // namespace

void relaxia4::sceneset() {
  show("relaxia4bg"_art);
  addRecordRelaxian();
  addCharacter(Relaxian2, {{.balloon = neighbourListens}});
  addWalls("relaxia4obj"_art);
  addPlayer();
  // He walks behind the gramophone's horn, and what he carries stays in sight before it.
  Recordplayer.gotoAndPlay(1);
  if (Clip* carried = carriedHere()) {
    addBelow(Recordplayer, *carried);
  } else {
    add(Recordplayer);
  }
  if (world.wonrecord && !world.hastrombone) layTrombone();
  // Stays up after the first talk too, until the records are won.
  if (!world.wonrecord) add(Qmark);
  addPuffs();

  setDig({.spot = {448, 552}, .landing = {472, 560}, .push = Direction::Up});
  // Lands on the hub's third arrival point, below the middle of its 640 to 800 top exit, which
  // leads back here.
  addExit({.zone = bottomEdge(400, 560), .to = SceneId::Relaxia2, .entry = {720, 80}});
}

void relaxia4::addRecordRelaxian() {
  const auto startsCleaning = [this] { startCleaning(); };
  const auto won = [this] { return world.talkedrecord && world.wonrecord; };
  // The four conditions exclude one another, so their order does not decide which balloon opens.
  addCharacter(Relaxian,
               {
                   {.balloon = asksAgain,
                    .when = [this] { return world.talkedrecord && !world.wonrecord && world.fromrecord; },
                    .afterClose = startsCleaning},
                   {.balloon = thanksAgain, .when = [=, this] { return won() && world.hastrombone; }},
                   {.balloon = tromboneWaits, .when = [=, this] { return won() && !world.hastrombone; }},
                   {.balloon = asksForCleaning,
                    .when = [this] { return !world.talkedrecord; },
                    .then = [this] { world.talkedrecord = true; },
                    .afterClose = startsCleaning},
               });
}

// Every visit while it lies there finds the quest done; only the first shows the arrow, and only the first
// win in any game unlocks the replay.
void relaxia4::layTrombone() {
  std::optional<Pointing> arrow;
  if (!world.trombonearrow) {
    world.trombonearrow = true;
    arrow = tromboneArrow;
  }
  offerInstrument(InstrumentId::Trombone, {.place = trombonePlace, .arrow = arrow});
  unlockMinigame(MinigameId::RecordCleaning, 0, this);
  world.completeQuest(QuestId::CleanRecords);
}

void relaxia4::startCleaning() {
  world.addQuest(QuestId::CleanRecords);
  // Set on leaving, win or not, so a player who quits or runs out of air gets `asksAgain` on his
  // return.
  world.fromrecord = true;
  // The way back is `record::backBy`, which must match the second of `arrivals`.
  leaveTo(SceneId::Record, {0, 0});
}

}  // namespace zv

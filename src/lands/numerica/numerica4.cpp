#include "lands/numerica/numerica4.h"

#include "shell/songs.h"

namespace zv {
namespace {

constexpr BalloonId heartless = 307_balloon;   // before the heart: what he has lost, and who has it
constexpr BalloonId firstOffer = 276_balloon;  // the heart given back, and the song offered
constexpr BalloonId retryOffer = 369_balloon;  // after a lost battle, with a tip about the band
constexpr BalloonId gladAfterwards = 279_balloon;
constexpr BalloonId battleBalloon = 282_balloon;
constexpr BalloonId statuePieceLaid = 278_balloon;

constexpr Point statuePiece{360, 432};
constexpr Pointing atTheStatuePiece{{424, 456}, 180};
constexpr Point markOverOne{464, 408};
constexpr double emberStep = 8;  // embers start on the hall's grid

}  // namespace

numerica4::Ember numerica4::ember(double x, int highestStart, double speed, double lowest, double mouth) {
  return {clip("n4slide"_art, {x, emberStep * random.below(highestStart + 1)}), speed, lowest, mouth};
}

void numerica4::sceneset() {
  show("numerica4bg"_art);
  addWalls("numerica4obj"_art);
  addPlayer();
  if (world.wonnumsong && !world.droppedchunk) layStatuePiece();
  addOne();
  addForeground("numerica4up"_art);
  for (Ember& ember : embers) add(ember.clip);
  if (!world.wonnumsong) show("nmark"_art, markOverOne);

  setDig({.spot = {448, 40}, .landing = {472, 48}, .push = Direction::Down});
  addExit({.zone = topEdge(392, 568), .to = SceneId::Numerica3, .entry = {480, 560}});
}

void numerica4::addOne() {
  const auto won = [this] { return world.wonnumsong; };
  const auto offerBattle = [this] {
    world.gamemusic.stop();
    offerSong(SongId::Numerica, battleBalloon);
  };
  One.moveTo(onesPlace);
  One.add(world.wonnumsong ? Happy : world.gaveheart ? Mid : Sad);
  addCharacter(
      One,
      {
          {.balloon = heartless,
           .when = [this, won] { return !won() && !world.gaveheart && world.inventory != ItemId::Heart; }},
          {.balloon = retryOffer,
           .when = [this, won] { return !won() && world.gaveheart; },
           .then = offerBattle},
          {.balloon = firstOffer,
           .when = [this, won] { return !won() && world.numtries == 0; },
           .takes = ItemId::Heart,
           .then =
               [this, offerBattle] {
                 takeHeart();
                 offerBattle();
               }},
          {.balloon = gladAfterwards, .when = won},
      });
}

void numerica4::takeHeart() {
  world.gaveheart = true;
  world.completeQuest(QuestId::DeliverHeart);
  world.addQuest(QuestId::NumericaSong);
  // He brightens as it goes back into its hatch.
  Sad.removeFromParent();
  One.add(Mid);
}

// Once a game, on the first visit after the song is won.
void numerica4::layStatuePiece() {
  world.droppedchunk = true;
  layReward(ItemId::StatuePiece, statuePiece, "statue piece!", atTheStatuePiece);
  world.completeQuest(QuestId::NumericaSong);
  balloons.say(statuePieceLaid);
}

void numerica4::beforeStep() {
  for (Ember& ember : embers) rise(ember);
}

void numerica4::rise(Ember& ember) {
  ember.clip.y -= ember.speed;
  if (ember.clip.y < ember.lowest) ember.clip.y = ember.mouth;
}

}  // namespace zv

// From the school yard through Happid, and home by its gate.

#include "lands/happid/houses_player.h"
#include "lands/happid/voyage_player.h"
#include "lands/happid/worms_player.h"
#include "playthrough/journey.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

// He ends this leg with the happy fruit in his hands, and carries it on into the next ones.
void getPastHapnar(Journey& journey) {
  STEP(journey.go({Happyland1}));
  STEP(crossWorms(journey));
  STEP(journey.arriveIn(Happyland2));
  STEP(journey.meet("hapnar"_art));
  STEP(fetchItem(journey, ItemId::Musjuice));
  STEP(journey.touch("musjuice"_art));
  STEP(journey.meet("hapnar"_art));
  ASSERT_TRUE(journey.until([&] { return journey.completed(QuestId::FeedHapnar); }));
  // Saving needs empty hands, so it waits until Hapnar's quest is completed and comes before the
  // fruit is picked up.
  STEP(journey.saveAndLoad());

  STEP(journey.touch("happy2SPC"_art));
  // The fruit may land in his hands or on the ground. Either ends the wait, and only a fruit on
  // the ground has to be walked onto.
  ASSERT_TRUE(
      journey.until([&] { return journey.world().carrying() || !journey.walkScene().items.here().empty(); }));
  if (!journey.world().carrying()) {
    STEP(journey.touch("happyfruit"_art));
  }
  ASSERT_EQ(journey.world().inventory, ItemId::HappyFruit);
}

void reachTheVillage(Journey& journey) {
  STEP(journey.go({Happyland3}));
  STEP(startGrinderAndCross(journey));
  STEP(journey.arriveIn(Happyland4));
  STEP(journey.touch("boat"_art));
  STEP(sailToTheVillage(journey));
  // Coming by boat has a scene id of its own, while the walks between the houses use plain
  // Happyland6.
  STEP(journey.arriveIn(Happyland6ByBoat));
  STEP(journey.meet("happidshadow"_art));
  ASSERT_TRUE(journey.world().hapgateup);
}

// The clarinet has to come first, because the band for the king's song in the second house
// includes it.
void callAtTheThreeHouses(Journey& journey) {
  STEP(journey.go({HapHouse1}));
  takeClarinet(journey);
  ASSERT_TRUE(journey.world().hasclarinet);

  STEP(journey.go({Happyland6, HapHouse2}));
  STEP(journey.winSong("happidking"_art, {Banjo, VideoGame, Clarinet}));
  STEP(journey.touch("hapc"_art));
  // An exact match: this is the first chalice of the journey, and the only one so far.
  ASSERT_THAT(journey.world().Chalicename, ElementsAre("Happid"));

  STEP(journey.go({Happyland6, HapHouse3}));
  STEP(journey.meet("harry"_art));
  ASSERT_TRUE(journey.world().foundharry);
}

void tradeTheFruitForTheHarp(Journey& journey) {
  STEP(journey.go({Happyland6, Castle, CastleInside}));
  STEP(journey.meet("gaurd"_art));
  STEP(journey.touch("harp"_art));
  ASSERT_TRUE(journey.world().hasharp);
}

// The rematch is won with a wholly different band, harp included, yet hapsongchoice must still
// hold the three instruments that won the first song.
void playARematch(Journey& journey) {
  STEP(journey.go({Castle, School, RematchHall}));
  STEP(journey.winSong("happidking"_art, {Harp, Xylophone, Voice}));
  EXPECT_THAT(journey.world().hapsongchoice, ElementsAre(Banjo, VideoGame, Clarinet));
}

}  // namespace

void crossHappid(Journey& journey) {
  STEP(getPastHapnar(journey));
  STEP(reachTheVillage(journey));
  STEP(callAtTheThreeHouses(journey));
  STEP(tradeTheFruitForTheHarp(journey));
  STEP(playARematch(journey));
  // ElementsAre checks the order too, so the newer cellar quest must stand ahead of the king's.
  EXPECT_THAT(journey.world().quests, ElementsAre(QuestId::LightTheCellar, QuestId::EightChalices));
}

}  // namespace zv

// From the rematch hall west into Glyphmoor: the words game and the flute, A's song and the track piece, the
// xtreye test and the heart, R's errand by way of the castle's boxing match, and the emblem that opens the
// road south.

#include "lands/glyphmoor/frames_player.h"
#include "lands/glyphmoor/words_player.h"
#include "lands/glyphmoor/xtreye_player.h"
#include "lands/home/sports_player.h"
#include "playthrough/journey.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

void winTheFlute(Journey& journey) {
  STEP(journey.go({School, Castle, Home, Alph1}));
  STEP(journey.meet("_n"_art));
  ASSERT_TRUE(journey.world().treeready);

  STEP(journey.touch("alph1spc"_art));
  ASSERT_EQ(journey.world().scene, Alphgame);
  STEP(loseWordsGame(journey));
  STEP(journey.arriveIn(Alph1));
  ASSERT_FALSE(journey.world().wonword);

  STEP(journey.touch("alph1spc"_art));
  STEP(winWordsGame(journey));
  STEP(journey.arriveIn(Alph1));
  STEP(journey.touch("flute"_art));
  ASSERT_TRUE(journey.world().hasflute);
  STEP(journey.saveAndLoad());
  EXPECT_TRUE(journey.completed(QuestId::WordsGame));
}

// A's lullaby, with the flute in the band; the track piece it lays is wanted in Techville.
void winTheLullaby(Journey& journey) {
  STEP(journey.go({Alph2, Aframe}));
  STEP(journey.winSong("_a"_art, {Flute, Piano, Sax}));
  ASSERT_TRUE(journey.world().isasleep);
  STEP(journey.touch("trackpiece"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::TrackPiece);
  EXPECT_TRUE(journey.completed(QuestId::GlyphmoorSong));
}

// He leaves the track piece at the crossroads, for the dorg to fetch when Techville wants it, since X's heart
// needs his hands.
void winTheHeart(Journey& journey) {
  STEP(journey.go({Alph2, Alph3}));
  STEP(journey.putDownItem());
  STEP(journey.go({Xframe}));
  STEP(loseXtreyeTest(journey));
  STEP(journey.arriveIn(Xframe));
  ASSERT_FALSE(journey.world().wonxtreye);
  ASSERT_TRUE(winXtreyeTest(journey));
  STEP(journey.arriveIn(Xframe));
  STEP(takeTheHeart(journey));
  ASSERT_EQ(journey.world().inventory, ItemId::Heart);
  EXPECT_TRUE(journey.completed(QuestId::ZapTheZ));
}

// R sends him home to the castle's knight, whose emblem W wants before he opens the road south. The heart
// stays in the courtyard meanwhile.
void openTheRoadSouth(Journey& journey) {
  STEP(journey.go({Alph3, Rframe}));
  STEP(journey.meet("_r"_art));
  ASSERT_TRUE(journey.world().spokewithr);

  STEP(journey.go({Alph3, Alph2, Alph1, Home, Castle}));
  STEP(journey.putDownItem());
  STEP(journey.meet("gaurd"_art));
  ASSERT_EQ(journey.world().scene, Duel);
  STEP(winBoxingMatch(journey));
  STEP(journey.arriveIn(Castle));
  ASSERT_TRUE(journey.world().wonboxing);
  STEP(journey.touch("emblem"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Emblem);

  STEP(journey.go({Home, Alph1, Alph2, Alph3, Wframe}));
  STEP(journey.meet("_w"_art));
  ASSERT_TRUE(journey.world().alphroadopen);
  EXPECT_TRUE(journey.completed(QuestId::BringEmblem) && journey.completed(QuestId::BeatKnight));
}

}  // namespace

void crossGlyphmoor(Journey& journey) {
  if (journey.world().carrying()) {
    STEP(journey.putDownItem());
  }
  STEP(winTheFlute(journey));
  STEP(winTheLullaby(journey));
  STEP(winTheHeart(journey));
  STEP(openTheRoadSouth(journey));
  STEP(journey.go({Alph3, Alph2, Alph1, Home, Castle}));
}

}  // namespace zv

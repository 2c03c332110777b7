// From the rematch hall west into Glyphmoor: the words game and the flute, A's song and the track piece, the
// xtreye test and the heart, R's errand by way of the castle's boxing match, and the emblem that opens the
// road south.

#include "lands/glyphmoor/frames_player.h"
#include "lands/glyphmoor/words_player.h"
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

}  // namespace

void crossGlyphmoor(Journey& journey) {
  if (journey.world().carrying()) {
    STEP(journey.putDownItem());
  }
  STEP(winTheFlute(journey));
  STEP(winTheLullaby(journey));
  STEP(journey.go({Alph2, Alph1, Home, Castle}));
  STEP(journey.putDownItem());
}

}  // namespace zv

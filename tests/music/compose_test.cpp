/*
 * Checks how a line-up scores against a song and where its picks are stored. One test walks the
 * score table for the songs from 1 to King; the other runs line-ups through a world and reads back
 * its points and stored picks.
 */
#include "music/compose.h"

#include "shell/instruments.h"
#include "support/battle_test.h"

namespace zv {
namespace {

using enum InstrumentId;

TEST(ScoreTable, EverySongHasItsThreeFavouritesAndTheSameSpreadOfScores) {
  using enum InstrumentId;
  const LineUp favourites[] = {
      {Banjo, Flute, VideoGame},  {Flute, Harp, Voice},      {Guitar, Synth, Voice},
      {Sax, Tuba, Trumpet},       {Flute, Harp, Voice},      {Guitar, Piano, Voice},
      {Guitar, Synth, VideoGame}, {Harp, Violin, Xylophone}, {Trombone, Tuba, VideoGame}};
  for (int number = 1; number <= static_cast<int>(SongId::King); ++number) {
    SCOPED_TRACE(number);
    const auto song = static_cast<SongId>(number);
    std::array<int, bestScore + 1> spread{};
    for (const InstrumentInfo& instrument : allInstruments()) ++spread.at(suitability(instrument.id, song));
    // Counts of the instruments that score 0, 1, 2, 3 and 4, sixteen in all; the three at the top
    // are the song's favourites.
    EXPECT_THAT(spread, ElementsAre(3, 4, 3, 3, 3));
    EXPECT_EQ(bestThree(song).lineUp, favourites[number - 1]);
  }
}

TEST(ScoreTable, AStoryLineUpReplacesTheSongsLastAndARematchLeavesItAlone) {
  WorldState world;
  world.song = SongId::Glyphmoor;
  runit(world, {Banjo, Tuba, Cello});
  EXPECT_THAT(runit(world, {Sax, VideoGame, Piano}).Name, ElementsAre("Sax", "Video Game", "Piano"));
  EXPECT_THAT(world.POINTS, ElementsAre(1, 0, 2));
  EXPECT_THAT(world.replaystore, IsEmpty());

  // A rematch writes its picks to replaystore, so alphsongchoice keeps the second story line-up
  // while POINTS is still replaced.
  world.song = rematchOf(SongId::Glyphmoor);
  runit(world, {Flute, Cello, Voice});
  EXPECT_THAT(world.POINTS, ElementsAre(4, 3, 4));
  EXPECT_THAT(world.replaystore, ElementsAre(Flute, Cello, Voice));
  EXPECT_THAT(world.alphsongchoice, ElementsAre(Sax, VideoGame, Piano));
}

}  // namespace
}  // namespace zv

/*
 * Scores a line-up from a fixed table of instruments against songs. `runit` looks up the name and
 * score of each pick, stores the picks and scores in the world, and returns the sheet. A rematch
 * is scored as the song it repeats, since `songInfo` gives the id used for the column.
 */
#include "music/compose.h"

#include <numeric>

#include "shell/songs.h"

namespace zv {
namespace {

// Rows stand in the order of `InstrumentId` and columns in that of `SongId`; both lookups subtract
// 1 from the id.
struct ScoreRow {
  std::string_view name;
  std::array<int, static_cast<std::size_t>(SongId::Tutorial)> bySong;
};

// clang-format off
constexpr ScoreRow scoreTable[instrumentCount] = {
    //              Hap  Gly  Par  Eat  Fea  Num  Tec  Rel  King Test
    {"Banjo",      {4,   0,   3,   0,   0,   0,   3,   1,   3,   1}},
    {"Trombone",   {3,   1,   2,   3,   1,   0,   1,   1,   4,   1}},
    {"Cello",      {1,   3,   1,   1,   3,   3,   2,   2,   1,   1}},
    {"Clarinet",   {3,   3,   0,   0,   3,   0,   2,   2,   3,   1}},
    {"Flute",      {4,   4,   0,   1,   4,   1,   0,   2,   2,   1}},
    {"Guitar",     {0,   0,   4,   3,   0,   4,   4,   0,   2,   4}},
    {"Harp",       {3,   4,   0,   0,   4,   2,   0,   4,   3,   1}},
    {"Piano",      {1,   2,   1,   2,   2,   4,   3,   3,   0,   3}},
    {"Sax",        {1,   1,   3,   4,   1,   2,   3,   0,   1,   1}},
    {"Synth",      {0,   2,   4,   2,   2,   3,   4,   3,   1,   1}},
    {"Tuba",       {2,   1,   1,   4,   1,   1,   1,   1,   4,   1}},
    {"Trumpet",    {2,   1,   2,   4,   1,   1,   1,   0,   2,   1}},
    {"Video Game", {4,   0,   3,   1,   0,   1,   4,   1,   4,   1}},
    {"Violin",     {1,   3,   1,   1,   3,   3,   2,   4,   0,   1}},
    {"Voice",      {0,   4,   4,   2,   4,   4,   1,   3,   0,   1}},
    {"Xylophone",  {2,   2,   2,   3,   2,   2,   0,   4,   1,   1}},
};
// clang-format on

const ScoreRow& rowOf(InstrumentId instrument) { return scoreTable[static_cast<int>(instrument) - 1]; }

}  // namespace

// Instrument 3 with song 2 reads row 2, column 1: the cello's 3.
int suitability(InstrumentId instrument, SongId song) {
  return rowOf(instrument).bySong[static_cast<std::size_t>(songInfo(song).id) - 1];
}

int compose::totalpoints() const { return std::accumulate(Points.begin(), Points.end(), 0); }

// Needs `world.song` to be set already. The picks go to `replaystore` for a rematch, and otherwise
// to the field that the song's `choice` points to. Banjo, Guitar and Flute for the first song
// score 4, 0 and 4, a total of 8 out of 12.
compose runit(WorldState& world, const LineUp& picks) {
  compose sheet{.song = songInfo(world.song).id, .instorder = picks};
  for (std::size_t pick = 0; pick < bandSize; ++pick) {
    sheet.Name[pick] = rowOf(picks[pick]).name;
    sheet.Points[pick] = suitability(picks[pick], sheet.song);
  }
  // A rematch must not change the band that plays on in the ruler's own room.
  (isRematch(world.song) ? world.replaystore : world.*songInfo(world.song).choice) = picks;
  world.POINTS.assign(sheet.Points.begin(), sheet.Points.end());
  return sheet;
}

}  // namespace zv

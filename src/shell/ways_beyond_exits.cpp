/*
 * Looks a scene up in a fixed list of one-way pairs and adds the stage of the song hosted there,
 * if there is one.
 */
#include "shell/ways_beyond_exits.h"

#include "shell/songs.h"

namespace zv {
namespace {

using enum SceneId;

// One direction only: the way back needs a line of its own, as Home to Feard9 and Feard9 to Home
// have.
struct Way {
  SceneId from, to;
};

// The playthrough's test names a line here that the story never takes, and a switch that no scene foresaw.
// clang-format off
constexpr Way table[] = {
    {Castle, Duel},
    {Happyland4, Happyland5},
    {Happyland5, Happyland6ByBoat},
    {HapHouse3, Feard1},
    {Farm, FleakScene},
    {Home, SingScreen}, {Home, Feard9},
    {School, GameDood}, {School, RematchHall},
    {Alph1, Alphgame},
    {Alph2, Statuegame},
    {Xframe, Xtreye},
    {Farmhouse, Peelin},
    {Oracle, DrawBox},
    {Clubext, Dumpgame},
    {Part2, Dacomachine},
    {Part3, Vipgame},
    {Part5, Burgerz},
    {Eaternia2, Spiceinvader},
    {Eaternia3, Ovenfix},
    {Eaternia4, Tbp},
    {Tbp, Relaxia1},
    {Feard1, HapHouse3},
    {Feard9, Bonepick}, {Feard9, Home},
    {Warzone, Alph3},
    {Numerica1, Mathtest},
    {Numerica3, Controlscreen},
    {Tech5, Hd},
    {Tech7, Race},
    {Relaxia3, Chamber},
    {Relaxia4, Record},
    {Relaxia5, Mudbath},
    {Cave, Oracle},
    {KingsRoom, EndScreen},
    {EndScreen, HouseInt},
};
// clang-format on

}  // namespace

// Ways come in the table's order, so Home gives SingScreen, then Feard9. A scene without a line or
// a song gives an empty list, and duplicates are not dropped here.
std::vector<SceneId> waysBeyondExits(SceneId from) {
  std::vector<SceneId> ways;
  for (const Way& way : table) {
    if (way.from == from) ways.push_back(way.to);
  }
  if (const SongInfo* song = songHostedBy(from)) ways.push_back(song->stage);
  return ways;
}

}  // namespace zv

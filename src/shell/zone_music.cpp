#include "shell/zone_music.h"

#include <algorithm>
#include <initializer_list>

namespace zv {
namespace {

using enum SceneId;

struct Zone {
  std::initializer_list<SceneId> scenes;
  int nowplaying;
  // Empty for silence, in which a scene may play its own. Not a checked name, because a land's track comes
  // with the land; the test that enters every scene finds one that is missing.
  std::string_view track;
};

constexpr int numericaGroup = 9;
constexpr int danceClubGroup = 41;

// A scene that is not here, like the tutorial stage, leaves the music as it finds it.
const Zone zones[] = {
    {{HouseInt, Castle, CastleInside, KingsRoom, Farm, Home, School, HouseInt2, Farmhouse, Oracle, OracleInt,
      Duel, Cave, DrawBox, MDuel, MDrawBox},
     1,
     "audio/homezone.mp3"},
    {{Happyland1, Happyland2, Happyland3, Happyland4, Happyland5, Happyland6ByBoat, HapHouse1, Happyland6,
      HapHouse3, MHappyland1},
     3,
     "audio/happzone.mp3"},
    {{Alphgame, Alph1, Alph2, Alph3, Wframe, Xframe, Rframe, Statuegame, MStatuegame, MAlphgame},
     2,
     "audio/alphzone.mp3"},
    {{Xtreye}, 0, "audio/xtreyes.mp3"},
    {{Part1, Part2, Part3, Part5, Part6}, 4, "audio/partopiatheme.mp3"},
    {{Clubext, Dumpgame, MDumpgame}, 33, "audio/partopiathemeout.mp3"},
    {{Part4}, 0, "crickets"},
    {{Eaternia1, Eaternia2, Eaternia3, Eaternia5, MCafe, MOvenfix, MEaternia1}, 5, "audio/eaterniatheme.mp3"},
    {{Feard1, Feard7, Feard8, Feard9, Bonepick, MBonepick, MFeard7}, 8, "audio/feardtheme.mp3"},
    {{Feard2, Feard3, Feard4, Feard5, Feard6}, 7, "audio/gorgaudio.mp3"},
    {{Warzone, Numerica1, Numerica2, Vat1, Vat2, Vat3, Numerica3, Controlscreen, Numerica4, MControlscreen,
      MMathtest},
     numericaGroup,
     "audio/numericatheme.mp3"},
    {{Tech1, Tech2, Tech4, Alley, Tech5, Tech6, Tech7, Tech8}, 11, "audio/techtheme.mp3"},
    {{Elevator}, 15, "audio/elevatortheme.mp3"},
    {{Relaxia1, Relaxia2, Relaxia3, Chamber, Relaxia4, Relaxia5, Mudbath, MChamber, MRecord, MMudbath},
     13,
     "audio/relaxiatheme.mp3"},
    {{Test1}, 99},
    {{Test2, Test3, Test4, Test5, Test6, Test7, Test8, Test9}, 200},
    // Rulers who wait in silence for their song.
    {{TestRoom, RematchHall, HapHouse2, Aframe, Eaternia4, Tech3, Relaxia6}, 0},
    {{FleakScene, SingScreen,  GameDood,  Dacomachine, Vipgame,       Burgerz,   Spiceinvader, Ovenfix,
      Tbp,        Mathtest,    Race,      Record,      Peelin,        EndScreen, MTbp,         MBurgerz,
      MJogging,   MFleakScene, MGameDood, MRace,       MSpiceinvader, MPeelin},
     0},
};

}  // namespace

std::optional<MusicChange> chooseMusic(const WorldState& state) {
  if (state.musicselect == state.nowplaying) return std::nullopt;

  const SongInfo* song = songHostedBy(state.scene == RematchHall ? TestRoom : state.scene);
  if (song && state.*song->won)
    return MusicChange{.nowplaying = state.scene == Part4 ? danceClubGroup : 0, .song = song};
  if (state.scene == Numerica4 && state.nowplaying == numericaGroup) return std::nullopt;

  for (const Zone& zone : zones) {
    if (std::ranges::count(zone.scenes, state.scene) == 0) continue;
    if (zone.track.empty()) return MusicChange{zone.nowplaying};
    return MusicChange{zone.nowplaying, SoundName{zone.track}};
  }
  return std::nullopt;
}

}  // namespace zv

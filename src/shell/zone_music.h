#pragma once

#include <optional>

#include "platform/names.h"
#include "shell/songs.h"

namespace zv {

// What a scene switch does about the music: stop what plays, then start the track or the song, if any.
struct MusicChange {
  int nowplaying = 0;
  std::optional<SoundName> track;
  const SongInfo* song = nullptr;  // a won song, played by the player's line-up
};

// For the scene and music group in `state`. Nothing when what plays should play on.
std::optional<MusicChange> chooseMusic(const WorldState& state);

}  // namespace zv

#pragma once

#include <span>

#include "shell/world_state.h"

namespace zv {

// Where a song is played, and where the world keeps what it knows of it.
struct SongInfo {
  SongId id;
  SceneId ruler;  // the scene that offers it, and plays the line-up once it is won
  SceneId stage;
  int bank;  // the N of the sound bank "testN" and of the sounds in it
  bool WorldState::*won;
  int WorldState::*tries;
  LineUp WorldState::*choice;
};

std::span<const SongInfo> allSongs();
// A rematch has its song's row.
const SongInfo* findSong(SongId song);
const SongInfo& songInfo(SongId song);
// The song that a scene hosts, if any.
const SongInfo* songHostedBy(SceneId scene);

constexpr bool isRematch(SongId song) { return song > SongId::Tutorial; }
SongId rematchOf(SongId song);

}  // namespace zv

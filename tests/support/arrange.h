#pragma once

#include "shell/songs.h"
#include "shell/world_keys.h"
#include "shell/zelvane.h"

namespace zv {

// Gives every song a line-up, as the line-up screen would have before any stage or won song.
inline void pickStartingLineUps(WorldState& world) {
  const LineUp starting{InstrumentId::Guitar, InstrumentId::Piano, InstrumentId::Sax};
  for (const SongInfo& song : allSongs()) world.*song.choice = starting;
  world.replaystore = starting;
  world.POINTS = {1, 1, 1};
}

// Turns each flag of the story over with that chance, which soon shows every face that a scene has.
inline void shuffleStory(zelvane& world, Random& random, double chance) {
  world.init();
  for (const WorldKey& key : worldKeys()) {
    const auto flag = valueAs<bool>(key.read(world));
    if (key.life == Life::Story && flag && random.uniform() < chance) key.write(world, !*flag);
  }
  pickStartingLineUps(world);
}

}  // namespace zv

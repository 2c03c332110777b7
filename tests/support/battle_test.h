#pragma once

#include <algorithm>

#include "music/compose.h"
#include "shell/instruments.h"
#include "support/battler.h"
#include "support/game_test.h"

namespace zv {

// Three instruments and their starting scores, in fifths.
struct Pick {
  LineUp lineUp;
  std::vector<int> scores;
};

inline Pick pickFor(SongId song, const LineUp& lineUp) {
  Pick pick{lineUp, {}};
  for (const InstrumentId instrument : lineUp) pick.scores.push_back(suitability(instrument, song));
  return pick;
}

inline Pick startingThree(SongId song) {
  return pickFor(song, {InstrumentId::Guitar, InstrumentId::Piano, InstrumentId::Sax});
}

// The tutorial has only the starting three, so they take their turns the other way round.
inline Pick bestThree(SongId song) {
  using enum InstrumentId;
  if (song == SongId::Tutorial) return pickFor(song, {Sax, Piano, Guitar});
  LineUp best;
  for (const InstrumentInfo& instrument : allInstruments()) {
    if (suitability(instrument.id, song) == bestScore) best.push_back(instrument.id);
  }
  return pickFor(song, best);
}

// The game's scenes, but with an empty, silent room wherever a battle returns to.
inline const SceneRegistry& stagesAlone() {
  struct EmptyRoom : Scene {
    EmptyRoom(zelvane& owner, Point place) : Scene(owner, place) { world.musicselect = world.nowplaying; }
    void sceneset() override {}
  };
  static const SceneRegistry registry = [] {
    SceneRegistry scenes = allScenes();
    scenes.add<EmptyRoom>(SceneId::RematchHall);
    for (const SongInfo& song : allSongs()) scenes.add<EmptyRoom>(song.ruler);
    return scenes;
  }();
  return registry;
}

// A session with what tests of battles say to it.
class BattlePlayer : public Player {
 public:
  static constexpr Point beforeTheRuler{440, 360};

  explicit BattlePlayer(Setup setup = {.scenes = &stagesAlone()}) : Player(std::move(setup)) {}

  const Stage& stage() const { return dynamic_cast<const Stage&>(scene()); }
  Point hero() const { return stage().hero().position(); }
  bool over() const { return stage().phase() == Stage::Phase::Won || stage().phase() == Stage::Phase::Lost; }

  // Enters the stage as the line-up screen leaves it to. `song` may be a `rematchOf`.
  void enterBattle(SongId song, const Pick& pick) {
    const SongInfo& info = songInfo(song);
    world().song = song;
    (isRematch(song) ? world().replaystore : world().*info.choice) = pick.lineUp;
    world().POINTS = pick.scores;
    enter(info.stage, beforeTheRuler);
  }

  // The same, and on through the count-in: the next frame is the first of play, or has the briefing up.
  void readyBattle(SongId song, const Pick& pick) {
    enterBattle(song, pick);
    ASSERT_TRUE(until([&] { return stage().phase() == Stage::Phase::Ready; }));
  }
  void readyBattle(SongId song) { readyBattle(song, startingThree(songInfo(song).id)); }

  // Through the frame in which that beat is taken.
  void playToBeat(int beat) {
    ASSERT_TRUE(until([&] { return stage().beatsTaken() >= beat; }, 3000));
  }

  // Holds a direction for so many frames.
  void walk(Point direction, int count) {
    for (Thumb thumb(*this); count > 0; --count) {
      thumb.steer(hero(), direction);
      frames();
    }
  }

  // -1 if it is not playing.
  double volumeOf(std::string_view sound) const {
    for (const Playhead& channel : platform().audio.channels()) {
      if (channel.sound->name == sound) return channel.volume;
    }
    return -1;
  }
};

class BattleTest : public testing::Test, public BattlePlayer {};

}  // namespace zv

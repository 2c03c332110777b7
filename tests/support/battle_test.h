#pragma once

#include <algorithm>
#include <array>

#include "support/battler.h"
#include "support/game_test.h"

namespace zv {

// Three instruments and their starting scores, in fifths.
struct Pick {
  LineUp lineUp;
  std::vector<int> scores;
};

inline Pick startingThree(SongId song) {
  constexpr std::array<std::array<int, 3>, 10> scores{{{0, 1, 1},
                                                       {0, 2, 1},
                                                       {4, 1, 3},
                                                       {3, 2, 4},
                                                       {0, 2, 1},
                                                       {4, 4, 2},
                                                       {4, 3, 3},
                                                       {0, 3, 0},
                                                       {2, 0, 1},
                                                       {4, 3, 1}}};
  const auto& row = scores.at(static_cast<std::size_t>(song) - 1);
  return {{InstrumentId::Guitar, InstrumentId::Piano, InstrumentId::Sax}, {row.begin(), row.end()}};
}

inline Pick bestThree(SongId song) {
  using enum InstrumentId;
  if (song == SongId::Tutorial) return {{Sax, Piano, Guitar}, {1, 3, 4}};
  const LineUp lineUps[] = {
      {Banjo, Flute, VideoGame},  {Flute, Harp, Voice},      {Guitar, Synth, Voice},
      {Sax, Tuba, Trumpet},       {Flute, Harp, Voice},      {Guitar, Piano, Voice},
      {Guitar, Synth, VideoGame}, {Harp, Violin, Xylophone}, {Trombone, Tuba, VideoGame}};
  return {lineUps[static_cast<std::size_t>(song) - 1], {4, 4, 4}};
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
    for (int song = 1; song <= static_cast<int>(SongId::Tutorial); ++song) {
      scenes.add<EmptyRoom>(songInfo(static_cast<SongId>(song)).ruler);
    }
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

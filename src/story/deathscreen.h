#pragma once

#include "story/music_room.h"

namespace zv {

// The music test room, where the prologue ends. On the first try the note explains the line-up screen and
// the result card as each comes up; after a loss he sends the player straight back to them.
class deathscreen : public MusicRoom {
 public:
  using MusicRoom::MusicRoom;

 private:
  // What the note is waiting for.
  enum class Awaiting { Nothing, LineUpScreen, ResultCard };

  void sceneset() override;
  void beforeWalk() override;
  void afterStep() override;
  void greet();
  void setTest();
  bool firstTry() const { return !world.musictest && world.testtries == 1; }

  Awaiting awaiting = Awaiting::Nothing;
  bool saidGoodbye = false;
};

}  // namespace zv

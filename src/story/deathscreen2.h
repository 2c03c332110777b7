#pragma once

#include "story/music_room.h"

namespace zv {

// The rematch hall. Each ruler whose song is won stands here and offers it again, with nothing at stake.
class deathscreen2 : public MusicRoom {
 public:
  using MusicRoom::MusicRoom;

 private:
  void sceneset() override;
  void addRulers();
};

}  // namespace zv

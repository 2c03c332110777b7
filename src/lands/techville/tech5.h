#pragma once

#include "lands/techville/tower_room.h"

namespace zv {

// The second floor of the tower, where the hd room is kept. Its techlord gives the hd room's quest, and
// each time his words are closed he shows the player into the room; once it is solved he tells floor 5's
// code. The lift waits by the west wall.
class tech5 : public TowerRoom {
 public:
  // From the lift; back from the hd room he comes in where he went.
  static constexpr Point arrivals[] = {fromLift};
  static constexpr Point techlordPlace{448, 280};

  tech5(zelvane& owner, Point entryPoint) : TowerRoom(owner, entryPoint, 2) {}

 private:
  void sceneset() override;
  void enterRoom();

  Clip Techlord = clip("techlord"_art, techlordPlace);
  Clip Qmark = clip("qmark"_art, {400, 280});
};

}  // namespace zv

#pragma once

#include "lands/techville/tower_room.h"

namespace zv {

// Floor 4 of the tower: a racing lord and his race board, which lacks one piece of track. Given the piece,
// he races the player for the Techville chalice; after the win the floor shows the chalice until it is
// taken, and the race opens as a replay. The lift is through the west edge.
class tech7 : public TowerRoom {
 public:
  static constexpr Point arrivals[] = {
      fromLift, {592, 296},  // back from the race
  };
  static constexpr Point lordPlace{472, 208};
  static constexpr Point pieceOnBoard{568, 344};
  static constexpr Point chalicePlace{592, 424};
  static constexpr int floorNumber = 4;

  tech7(zelvane& owner, Point entryPoint) : TowerRoom(owner, entryPoint, floorNumber) {}

 private:
  void sceneset() override;
  void addLord();
  void announceChalice();
  void takePiece();
  void toTheRace() { leaveTo(SceneId::Race, {0, 0}); }

  Clip Lord = clip("techlord"_art, lordPlace);
  Clip Qmark = clip("qmark"_art, {424, 208});
  Clip Trackpiece = clip("trackpiece"_art, pieceOnBoard);
};

}  // namespace zv
